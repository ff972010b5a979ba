/*
 * Decides a stage by the balls in its cup. While bl_check is set, balls entering and leaving
 * change the count; after one second CheckBridge either ends the run or sets bl_rotate.
 * BridgeRotate then turns the bridge frame by frame and, once it is open, raises
 * scr_Game::stageNow and readies the machine for the next stage or the finish. Results travel
 * through the statics of scr_Game, scr_Player and scr_Perm, while the bounce of the cup runs
 * separately in onAfterFrame.
 */
#include "game/play/scr_Cup.h"

#include <string>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/physics/volume.h"
#include "game/ground/physics_layers.h"
#include "game/ground/profile_count.h"
#include "game/ground/stage_layout.h"
#include "game/play/scr_Material.h"
#include "game/play/scr_Player.h"
#include "game/profile/scr_Perm.h"
#include "game/run/buzz.h"
#include "game/run/scr_Game.h"
#include "game/run/scr_LevelBar.h"
#include "game/run/scr_PlaySounds.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

namespace {
constexpr float kWindowSeconds = 1.0f;
constexpr float kBridgeTurnRate = 180.0f;  // degrees per second
constexpr float kBounceGrowRate = 2.0f;
constexpr float kBounceShrinkRate = 3.0f;
const eng::Vec3 kBridgeOpen{0, -90, 90};

// Hues are fractions of the colour circle: 0.3056 is 110 degrees, a green, and 0 is red.
const eng::Color kNeedMet = eng::hsvToRgb(0.30555555f, 0.75f, 1);
const eng::Color kNeedMetOutline = eng::hsvToRgb(0.44444445f, 1, 0.5f);
const eng::Color kBelowNeed = eng::hsvToRgb(0, 0.75f, 1);
const eng::Color kBelowNeedOutline = eng::hsvToRgb(0, 1, 0.5f);

// The steering reaches the edges of stage `stage`'s track, less the machine's size.
float steeringRange(int stage) {
    // On the first stage, with a machine scale of 1, this gives 30 / 2 - 2 = 13.
    return stageWidth(stage) / 2 - 2 * scr_Player::tr->localScale().x;
}
}  // namespace

void scr_Cup::fields(eng::FieldVisitor& v) {
    v.visit("tr_bridge", tr_bridge);
    v.visit("txt_ballCount", txt_ballCount);
    v.visit("ps", ps);
    v.visit("i_ballMax", i_ballMax);
    v.visit("i_ballNeed", i_ballNeed);
    v.visit("i_ballCount", i_ballCount);
    v.visit("bl_check", bl_check);
    v.visit("fl_delta", fl_delta);
    v.visit("bl_rotate", bl_rotate);
    v.visit("psHell", psHell);
    v.visit("bl_bonusLine", bl_bonusLine);
    v.visit("txt_gemsOut", txt_gemsOut);
    v.visit("txt_gems", txt_gems);
    v.visit("tr_L", tr_L);
    v.visit("tr_R", tr_R);
    v.visit("stop", stop);
    v.visit("red", red);
    v.visit("bl_bridgeBounceAnim", bl_bridgeBounceAnim);
    v.visit("v3_up", v3_up);
    v.visit("v3_down", v3_down);
    v.visit("bl_up", bl_up);
}

void scr_Cup::showCount() {
    txt_ballCount->text = std::to_string(i_ballCount) + "/" + std::to_string(i_ballNeed);
}

void scr_Cup::Init(int max) {
    // Half of the balls, rounded down: 25 balls need 12.
    i_ballNeed = static_cast<int>(static_cast<float>(max) * 0.5f);
    i_ballMax = max;
    showCount();
    if (bl_bonusLine) {
        psHell->startColor = eng::hsvToRgb(0.8333333f, 1, 1);
        txt_ballCount->text = "FINISH";
    }
    // The present scale becomes the rest size of the bounce, so Init must not run while a bounce
    // is under way.
    const eng::Vec3 p = tr_bridge->parent()->localScale();
    v3_up = {p.x * 1.1f, p.y * 1.1f, p.z};
    v3_down = p;
}

void scr_Cup::onStart() {
    // scr_Player::tr must be set by now, because the range depends on the machine's scale.
    scr_Player::rand = steeringRange(0);
    eng::Transform* gemTexts = scr_Game::obj_gemsS->transform().child(1);
    txt_gems = gemTexts->gameObject().getComponent<eng::Text>();
    txt_gemsOut = gemTexts->child(0)->gameObject().getComponent<eng::Text>();
}

void scr_Cup::onTriggerEnter(eng::Component& other) {
    eng::GameObject& ball = other.gameObject();
    if (!ball.compareTag("Ball") || !bl_check) return;
    ++i_ballCount;
    scr_PlaySounds::Plop(i_ballCount);
    if (bl_bonusLine) {
        scr_Perm::i_gems = addCount(scr_Perm::i_gems, 1);
        txt_gemsOut->text = txt_gems->text = std::to_string(scr_Perm::i_gems);
    }
    scr_Game::i_score = addCount(scr_Game::i_score, 1);  // the best score is raised to it
    ball.setLayer(kLayerCounted);
    scr_Game::scoreBounceAnim = true;
    showCount();
    // Tested for equality, so the colour changes as the count reaches the need. With a need of 12,
    // the 12th ball turns it green; if two then leave and one enters, 11 is below the need and
    // `red` lets the text turn back.
    if (i_ballNeed == i_ballCount) {
        txt_ballCount->color = kNeedMet;
        txt_ballCount->outlineColor = kNeedMetOutline;
        red = true;
    } else if (i_ballCount < i_ballNeed && red) {
        txt_ballCount->color = kBelowNeed;
        txt_ballCount->outlineColor = kBelowNeedOutline;
    }
    // showCount() above has just overwritten the word.
    if (bl_bonusLine) txt_ballCount->text = "FINISH";
    bl_up = true;
    bl_bridgeBounceAnim = true;
}

// Takes back the ball's count and score, and makes it loose so the machine and the pull zone act
// on it again. Once the window has closed, a leaving ball changes nothing and the result stands.
void scr_Cup::onTriggerLeave(eng::Component& other) {
    eng::GameObject& ball = other.gameObject();
    if (!ball.compareTag("Ball") || !bl_check) return;
    ball.setLayer(kLayerLoose);
    --i_ballCount;
    --scr_Game::i_score;
    if (bl_bonusLine)
        txt_ballCount->text = "FINISH";
    else
        showCount();
}

void scr_Cup::onFrame() {
    if (bl_check) {
        fl_delta += scene().engine().time().deltaTime;
        if (fl_delta >= kWindowSeconds) {
            CheckBridge();
            bl_check = false;
        }
    }
    if (bl_rotate) BridgeRotate();
}

// Runs once, as the window closes. With 25 balls and a need of 12, 11 balls end the run, 12 to 24
// open the bridge but lose the perfect streak, and 25 keep it. A bonus line opens its bridge
// whatever the count.
void scr_Cup::CheckBridge() {
    if (bl_bonusLine) {
        for (const auto& effect : ps) {
            effect->play();
            scr_Sounds::play(scr_Sounds::ac_nextStage);
        }
        if (i_ballCount >= i_ballMax) {
            scr_Sounds::play(scr_Sounds::ac_perfect);
            scr_Game::ChangePerfectText(true, scene().engine().random());
        } else {
            scr_Game::ChangePerfectText(false, scene().engine().random());
        }
        scr_Player::perfect = false;
    } else {
        if (i_ballCount < i_ballNeed) {
            scr_Game::bl_waitEnd = true;
            // Leaves bl_rotate unset, so the bridge stays shut and the stage does not advance.
            return;
        }
        scr_Sounds::play(scr_Sounds::ac_nextStage);
        // stageNow still means this cup's stage, as it rises only when the bridge has opened;
        // hence the + 1.
        if (scr_Game::CheckLastStage(scr_Game::stageNow + 1) && scr_Perm::i_level != 0)
            scr_Game::obj_bonusTextS->setActive(true);
        if (i_ballCount < i_ballMax) {
            scr_Player::perfect = false;
            scr_Game::ChangePerfectText(false, scene().engine().random());
            scr_Player::mr->material = scr_Player::mat_normal;
            scr_Material::bl_staranim = false;
        } else {
            for (const auto& effect : ps) effect->play();
            scr_Sounds::play(scr_Sounds::ac_perfect);
            scr_Player::perfect = true;
            scr_Game::ChangePerfectText(true, scene().engine().random());
            scr_Player::mr->material = scr_Material::mat_starplayer;
            scr_Material::bl_staranim = true;
        }
    }
    bl_rotate = true;
    buzz(scene().engine(), Buzz::BridgeOpens);
    psHell->play();
}

void scr_Cup::BridgeRotate() {
    const float dt = scene().engine().time().deltaTime;
    const eng::Quat open = eng::fromEuler(kBridgeOpen);
    tr_bridge->setLocalRotation(
        eng::rotateTowards(tr_bridge->localRotation(), open, kBridgeTurnRate * dt));
    // Everything below waits for the open position and runs once, since bl_rotate is cleared
    // there. At 180 degrees per second a quarter turn takes half a second.
    if (!eng::approxEqual(tr_bridge->localRotation(), open)) return;

    // Raised first, because the bar, the test below and the new steering range all go by the new
    // stage. With 5 stages the fifth cup raises it to 5 and takes the finish branch.
    ++scr_Game::stageNow;
    scr_LevelBar::ChangeStageColor();
    bl_rotate = false;
    scr_Player::box->setEnabled(true);
    if (scr_Game::stageNow < scr_Perm::i_stages) {
        scr_Player::fl_scale += scr_Player::kSizeUpStep;
        scr_Player::fl_camScale += scr_Player::kCameraBackStep;
        scr_Player::playerSpeed += scr_Player::kSpeedUpStep;
        scr_Player::rand = steeringRange(scr_Game::stageNow);
        scr_Player::bl_sizeUp = true;
        scr_Game::obj_sizeTextS->setActive(true);
        scr_Sounds::play(scr_Sounds::ac_sizeUp);
    } else {
        // bl_waitEnd is set for a lost run as well; `won` tells the two apart.
        scr_Game::won = true;
        scr_Player::done = true;
        scr_Player::bl_move = true;
        scr_Player::trailS->emitting = true;
        scr_Player::playerSpeed = scr_Player::kFinishSpeed;
        scr_Game::bl_waitEnd = true;
        scr_Perm::i_level = addCount(scr_Perm::i_level, 1);
    }
}

// Grows the cup to v3_up, then shrinks it to v3_down. A ball counted during the shrinking sets
// bl_up again, so the cup grows from its present size.
void scr_Cup::onAfterFrame() {
    if (!bl_bridgeBounceAnim) return;
    const float dt = scene().engine().time().deltaTime;
    eng::Transform* body = tr_bridge->parent();
    if (bl_up) {
        body->setLocalScale(eng::moveTowards(body->localScale(), v3_up, kBounceGrowRate * dt));
        // The exact comparison relies on moveTowards landing on its target; a step that only came
        // near would never end the phase.
        if (body->localScale().x == v3_up.x) bl_up = false;
    } else {
        body->setLocalScale(eng::moveTowards(body->localScale(), v3_down, kBounceShrinkRate * dt));
        if (body->localScale().x == v3_down.x) {
            bl_bridgeBounceAnim = false;
            bl_up = true;
        }
    }
}

}  // namespace ruzar
