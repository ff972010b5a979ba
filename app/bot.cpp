#include "app/bot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/patterns/ball_patterns.h"
#include "engine/core/json_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "game/ground/physics_layers.h"
#include "game/ground/reference_screen.h"
#include "game/menus/Scr_Fade.h"
#include "game/play/scr_BOOM.h"
#include "game/play/scr_Cup.h"
#include "game/play/scr_Player.h"
#include "game/play/scr_wall.h"
#include "game/presentation/anim_button.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

namespace {
constexpr float kLookAhead = 70.0f;  // world units of track the bot plans over
// Half-width of the lane the machine sweeps, per unit of its scale: it grows with the machine.
constexpr float kCorridorPerScale = 2.2f;
constexpr float kTargetSlew = 1.2f;  // world units the target may move per frame
constexpr int kSettleFrames = 20;    // frames to wait after a scene loads
constexpr float kHazardCost = 8.0f;  // a hazard in the lane counts as this many balls lost

// The balls and the active hazards of the level as it was built.
void collectPlay(eng::Transform& t, std::vector<eng::Ref<eng::GameObject>>& balls,
                 std::vector<eng::Ref<eng::GameObject>>& hazards) {
    eng::GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (go.compareTag("Ball")) balls.emplace_back(&go);
    if (go.compareTag("Enemy") || go.compareTag("BOOM")) hazards.emplace_back(&go);
    for (eng::Transform* c : t.children()) collectPlay(*c, balls, hazards);
}

// How wide a hazard's reach is across the track: a sliding wall sweeps its whole slide.
float hazardHalfWidth(const eng::GameObject& hazard) {
    if (const auto* wall = hazard.getComponent<scr_wall>()) return wall->moveDist * 0.5f + 3.0f;
    if (hazard.getComponent<scr_BOOM>()) return 2.0f;
    return 1.5f;
}
}  // namespace

std::string RunReport::toJson() const {
    std::ostringstream out;
    eng::JsonWriter json(out);
    json.beginObject();
    json.key("level").value(level);
    json.key("stages").value(stages);
    json.key("cups").beginArray();
    for (const Cup& c : cups) {
        json.beginObject();
        json.key("counted").value(c.counted);
        json.key("needed").value(c.needed);
        json.key("max").value(c.max);
        json.key("pattern").value(c.pattern);
        json.endObject();
    }
    json.endArray();
    json.key("won").value(won);
    json.key("perfect").value(perfect);
    json.key("gems").value(gems);
    json.key("best").value(best);
    json.key("hazard_lost").value(hazardLost);
    json.key("sim_s").value(std::round(simSeconds * 100) / 100);
    json.key("wall_ms").value(std::round(wallMs));
    json.endObject();
    return out.str();
}

Bot::Bot(eng::Engine& engine, eng::PointerTracker& pointer, int runs)
    : engine_(engine), pointer_(pointer), runs_(runs) {}

void Bot::startScene() {
    sceneLoads_ = engine_.sceneLoadCount();
    phase_ = Phase::WaitTitle;
    waitFrames_ = 0;
    balls_.clear();
    levelPlayed_ = scr_Perm::i_level + 1;
    startFrame_ = engine_.time().frameCount;
    startWall_ = std::chrono::steady_clock::now();
}

void Bot::beforeFrame() {
    if (finished()) return;
    if (engine_.sceneLoadCount() != sceneLoads_) {
        // A new scene: let go and wait for it to settle and fade in.
        pointer_.release();
        startScene();
        return;
    }
    if (engine_.scene() == nullptr || engine_.scene()->buildIndex() != 0) return;

    switch (phase_) {
        case Phase::WaitTitle: {
            if (++waitFrames_ < kSettleFrames || Scr_Fade::bl_aktiv || !scr_Player::tr) return;
            const eng::Input& in = engine_.input();
            press_ = {in.screenWidth * 0.5f, in.screenHeight * 0.62f};
            machineXAtPress_ = scr_Player::tr->position().x;
            target_ = machineXAtPress_;
            pointer_.press(press_);
            balls_.clear();
            hazards_.clear();
            patterns_.clear();
            for (eng::Transform* root : engine_.scene()->roots()) {
                collectPlay(*root, balls_, hazards_);
                // The level builder copies one pattern per stage, in stage order.
                const std::string& name = root->gameObject().name();
                if (name.rfind(kPatternNamePrefix, 0) == 0)
                    patterns_.push_back(name.substr(kPatternNamePrefix.size()));
            }
            phase_ = Phase::Driving;
            return;
        }
        case Phase::Driving:
            if (!scr_Game::bl_start) return;  // the press has not started the run (yet)
            if (scr_Game::bl_animPanelPopup ||
                (scr_Game::obj_winS && scr_Game::obj_winS->activeSelf()) ||
                (scr_Game::obj_failS && scr_Game::obj_failS->activeSelf())) {
                report();
                pointer_.release();
                phase_ = Phase::WaitPanel;
                waitFrames_ = 0;
                return;
            }
            steer();
            return;
        case Phase::WaitPanel: {
            eng::Vec2 button;
            // The continue button appears as the panel builds itself; give it a moment.
            if (++waitFrames_ > 30 && !scr_Game::bl_animPanelPopup && findContinueButton(button)) {
                pointer_.press(button);
                press_ = button;
                phase_ = Phase::ReleaseContinue;
            }
            return;
        }
        case Phase::ReleaseContinue:
            pointer_.release();
            phase_ = Phase::WaitPanel;  // until the scene reloads
            waitFrames_ = 0;
            return;
    }
}

float Bot::chooseTarget(float machineZ, float machineX, float range) {
    // The lane with the most loose balls ahead, nearer balls counting more; ties keep to the
    // machine's current line so it does not wander.
    const float stageEnd =
        scr_Game::scr_cup.empty()
            ? machineZ + kLookAhead
            : scr_Game::scr_cup[static_cast<size_t>(
                                    std::min<int>(scr_Game::stageNow,
                                                  static_cast<int>(scr_Game::scr_cup.size()) - 1))]
                  ->transform()
                  .position()
                  .z;
    // The balls that count, found once for all lanes, in the same order for the same sums.
    ahead_.clear();
    for (const auto& ref : balls_) {
        const eng::GameObject* ball = ref.get();
        if (!ball || !ball->activeInHierarchy() || ball->layer() == kLayerCounted) continue;
        const eng::Vec3 p = ball->transform().position();
        const float dz = p.z - machineZ;
        if (dz < -1.0f || dz > kLookAhead || p.z > stageEnd || p.y < -1.0f) continue;
        ahead_.push_back({p.x, 1.0f / (1.0f + dz * 0.05f)});
    }
    // Hazards ahead cost the balls the machine would push into them.
    hazardsAhead_.clear();
    for (const auto& ref : hazards_) {
        const eng::GameObject* hazard = ref.get();
        if (!hazard || !hazard->activeInHierarchy()) continue;
        if (const auto* barrel = hazard->getComponent<scr_BOOM>(); barrel && !barrel->move)
            continue;  // already blown
        const eng::Vec3 p = hazard->transform().position();
        const float dz = p.z - machineZ;
        if (dz < -2.0f || dz > kLookAhead * 0.6f || p.z > stageEnd) continue;
        // A wall is judged by the middle of its slide, which it sweeps either way.
        const auto* wall = hazard->getComponent<scr_wall>();
        const float x = wall ? (wall->v30.x + wall->v31.x) * 0.5f : p.x;
        hazardsAhead_.push_back({x, hazardHalfWidth(*hazard), kHazardCost / (1.0f + dz * 0.03f)});
    }
    const float corridor = kCorridorPerScale * scr_Player::tr->localScale().x;
    const auto hazardCost = [&](float x) {
        float cost = 0;
        for (const HazardAhead& hazard : hazardsAhead_)
            if (std::fabs(hazard.x - x) < corridor + hazard.halfWidth) cost += hazard.weight;
        return cost;
    };
    float bestX = machineX;
    float bestScore = -hazardCost(machineX);
    for (float x = -range; x <= range; x += 0.5f) {
        float score = -hazardCost(x);
        for (const BallAhead& ball : ahead_)
            if (std::fabs(ball.x - x) < corridor) score += ball.weight;
        score -= std::fabs(x - machineX) * 0.002f;
        if (score > bestScore) {
            bestScore = score;
            bestX = x;
        }
    }
    return bestX;
}

void Bot::steer() {
    const eng::Vec3 machine = scr_Player::tr->position();
    const float range = std::max(0.0f, scr_Player::rand);
    if (scr_Player::bl_move) {
        const float wanted = chooseTarget(machine.z, machine.x, range);
        target_ += std::clamp(wanted - target_, -kTargetSlew, kTargetSlew);
    }
    // The controller maps a drag to a target relative to where the machine stood at the press.
    const eng::Input& in = engine_.input();
    const float sens = scr_Player::tr->gameObject().getComponent<scr_Player>()->sens;
    const float pixelsPerUnit = sens * in.screenWidth / static_cast<float>(kReferenceScreenWidth);
    const float x = press_.x + (target_ - machineXAtPress_) * pixelsPerUnit;
    pointer_.moveTo({std::clamp(x, 0.0f, static_cast<float>(in.screenWidth - 1)), press_.y});
}

void Bot::report() {
    RunReport r;
    r.level = levelPlayed_;
    r.stages = scr_Perm::i_stages;
    for (const auto& cupRef : scr_Game::scr_cup) {
        const scr_Cup* cup = cupRef.get();
        if (!cup) continue;
        const size_t stage = r.cups.size();
        r.cups.push_back({cup->i_ballCount, cup->i_ballNeed, cup->i_ballMax,
                          stage < patterns_.size() ? patterns_[stage] : std::string()});
        if (cup->fl_delta >= 1.0f && cup->i_ballCount >= cup->i_ballMax) ++r.perfect;
    }
    r.won = scr_Game::obj_winS && scr_Game::obj_winS->activeSelf();
    r.gems = scr_Perm::i_gems;
    r.best = scr_Game::i_best;
    for (const auto& ball : balls_)
        if (!ball || !ball->activeInHierarchy()) ++r.hazardLost;
    r.simSeconds =
        static_cast<double>(engine_.time().frameCount - startFrame_) * engine_.time().deltaTime;
    r.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startWall_)
            .count();
    ++reported_;
    if (onRun) onRun(r);
}

bool Bot::findContinueButton(eng::Vec2& pixels) const {
    // The result panel's continue button, where the interface lays it out now.
    auto* ui = engine_.module<eng::Interface>();
    if (!ui) return false;
    const eng::UiLayout& layout = ui->layout();
    for (const eng::UiElement& e : layout.elements()) {
        const auto* button = e.object->getComponent<eng::Button>();
        const auto* press = e.object->getComponent<anim_button>();
        if (!button || !press || !button->interactable || !button->isLive()) continue;
        const bool continues =
            std::any_of(press->methods.begin(), press->methods.end(),
                        [](const eng::Action& a) { return a.label == "scr_Game.GameRestart"; });
        if (!continues) continue;
        const eng::Vec2 centre = e.rectMin + e.rectSize * 0.5f;
        const eng::Vec4 p = e.toOutput * eng::Vec4(centre, 0, 1);
        pixels = {p.x, p.y};
        const eng::GameObject* hit = layout.hit(pixels);
        return hit && hit->transform().isChildOf(e.object->transform());
    }
    return false;
}

}  // namespace ruzar
