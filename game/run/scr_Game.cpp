/*
 * Carries one level from scene start to its result panel and on to the next scene. onStart builds
 * the level and fills the copies ending in S that End works on, so End needs onStart to have run.
 * onFrame watches bl_waitEnd and `won` and turns them into a call of End, which pays the reward or
 * clears the score. A win is saved inside End, a loss when GameRestart reloads the scene.
 */
#include "game/run/scr_Game.h"

#include <string>

#include "engine/core/engine.h"
#include "game/ground/frame_rate.h"
#include "game/ground/profile_count.h"
#include "game/menus/Scr_Fade.h"
#include "game/play/scr_Player.h"
#include "game/profile/scr_Perm.h"
#include "game/run/ad_service.h"
#include "game/run/buzz.h"
#include "game/run/scr_PlaySounds.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

namespace {

constexpr int kRewardMin = 25;
constexpr int kRewardMax = 50;
constexpr float kWinEndDelay = 1.0f;       // seconds between the last bridge and the win panel
constexpr float kCrystalStepTime = 0.05f;  // at most one gem counted per step
constexpr float kReviveTime = 3.0f;
constexpr int kInterstitialEvery = 3;  // levels
constexpr int kGameScene = 0;
constexpr int kMapScene = 1;

// Both texts get the same string, so the order of the two does not matter. Neither reference is
// checked: both must be set.
void setPair(const eng::Ref<eng::Text>& a, const eng::Ref<eng::Text>& b, const std::string& s) {
    a->text = s;
    b->text = s;
}

// Works on the current i_score, so it has to run before a loss clears the score.
void raiseBest() {
    if (scr_Game::i_best < scr_Game::i_score) scr_Game::i_best = scr_Game::i_score;
}

}  // namespace

void scr_Game::onStart() {
    requestGameFrameRate(scene().engine().time());

    // End writes its captions through these copies, which are refreshed at each scene start to
    // point at this scene's texts.
    txt_endScoreOutS = txt_endScoreOut;
    txt_endScoreS = txt_endScore;
    txt_endBestOutS = txt_endBestOut;
    txt_endBestS = txt_endBest;
    txt_FendScoreOutS = txt_FendScoreOut;
    txt_FendScoreS = txt_FendScore;
    txt_FendBestOutS = txt_FendBestOut;
    txt_FendBestS = txt_FendBest;

    // Drawn once per scene, so the "+" caption set below and the sum End pays are the same number.
    i_getCrystal = scene().engine().random().range(kRewardMin, kRewardMax + 1);

    // The captions name the level being played, also after a win has raised i_level.
    const std::string level = "Level " + std::to_string(scr_Perm::i_level + 1);
    setPair(EndLevelOut, EndLevel, level);
    setPair(FEndLevelOut, FEndLevel, level);

    txt_myCrystalS = txt_myCrystal;
    txt_myCrystalOutS = txt_myCrystalOut;

    Restart();
    Build();
    ChangeCoins();
    setPair(txt_endCrystal, txt_endCrystalOut, "+" + std::to_string(i_getCrystal));

    obj_gridLevelS = obj_gridLevel;
    // The score's object is reached through its text component; End hides it by this pointer.
    obj_scoreS = &txt_score->gameObject();
    obj_winS = obj_win;
    obj_failS = obj_fail;
    obj_gemsS = obj_gems;

    SetText();
    ClickVib(true);  // also saves: the file is written at every scene start
    // GameStart and End call through perm without a check, so it has to be set before either runs.
    perm = perm_;
    MapMark();
}

// Clears the run's state but leaves i_score alone: End zeroes it on a loss, while a win carries it
// into the next level.
void scr_Game::Restart() {
    bl_crystalAnim = false;
    stageNow = 0;
    i_animCrystal = 0;
    bl_start = false;
    bl_waitEnd = false;
    won = false;
    bl_animPanelPopup = false;
}

// Does nothing until privacy consent is given, so the title stays up and the machine does not
// move.
void scr_Game::GameStart() {
    if (!scr_Perm::accept) return;
    perm->BannerShow();
    perm->InfoStart();
    for (const auto* title : {&obj_titel, &obj_tts, &obj_shop, &obj_option, &obj_map})
        (*title)->setActive(false);
    // The only optional object here; the others are used unchecked and must be set.
    if (obj_NoAD) obj_NoAD->setActive(false);
    scr_Player::bl_move = true;
    bl_start = true;
    scr_PlaySounds::Tap();
    txt_score->gameObject().setActive(true);
    obj_gridLevel->setActive(true);
    img_start->raycastTarget = false;
}

void scr_Game::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    fillTime();
    // Rewritten every frame, so code that changes i_score need not touch the texts.
    setPair(txt_scoreOut, txt_score, std::to_string(i_score));

    // A win waits until the frame times add up to kWinEndDelay, while a loss ends in the same
    // frame. Clearing bl_waitEnd afterwards keeps End from running again on the next frame, which
    // would pay the reward twice.
    if (bl_waitEnd) {
        if (won) {
            fl_waitEndTime += dt;
            if (fl_waitEndTime >= kWinEndDelay) {
                End(won, scene().engine());
                bl_waitEnd = false;
            }
        } else {
            End(won, scene().engine());
            bl_waitEnd = false;
        }
    }
    if (bl_crystalAnim) {
        // Holds elapsed seconds, not a speed. With frames of 0.02 s it reaches 0.06 on the third,
        // which counts one gem and starts again from 0.
        fl_crystalSpeed += dt;
        if (fl_crystalSpeed >= kCrystalStepTime) {
            Crystal();
            fl_crystalSpeed = 0;  // the remainder is dropped: one gem a frame at most
        }
    }
    if (scoreBounceAnim) TextBounce();
    AnimActivateEnd();
}

// Runs only while the revive panel is visible. The fill goes from 0 to 1 over kReviveTime: after
// 1.5 s it stands at one half.
void scr_Game::fillTime() {
    if (!obj_Revive->activeInHierarchy()) return;
    t += scene().engine().time().deltaTime;
    img_fillRevive->fillAmount = t / kReviveTime;
    if (t >= kReviveTime) {
        // Hidden before End, so the visibility check above stops the next frame from ending the
        // run again.
        obj_Revive->setActive(false);
        End(won, scene().engine());
    }
}

// Shows the result panel and settles gems, best score and difficulty. Each call counts as a full
// result, so a run must reach it once.
void scr_Game::End(bool win, eng::Engine& engine) {
    if (win) {
        // i_level was raised when the last bridge opened.
        if (scr_Perm::i_level % kInterstitialEvery != 0) requestInterstitial(engine);
        perm->InfoWin();
        scr_Sounds::play(scr_Sounds::ac_win);
        obj_gridLevelS->setActive(false);
        obj_scoreS->setActive(false);
        obj_winS->setActive(true);
        obj_gemsS->setActive(true);
        // The balance takes the whole reward now; the count-up only animates the display.
        i_animCrystal = scr_Perm::i_gems;
        bl_crystalAnim = true;
        // Comes after the old balance went into i_animCrystal: with 100 gems and a reward of 30
        // the profile holds 130 while the display starts from 100.
        scr_Perm::i_gems = addCount(scr_Perm::i_gems, i_getCrystal);
        // Before the save, so that a new best score is part of the record written.
        raiseBest();
        scr_Perm::Save(engine.platform());
        setPair(txt_endScoreOutS, txt_endScoreS, "Score " + std::to_string(i_score));
        setPair(txt_endBestOutS, txt_endBestS, "Best " + std::to_string(i_best));
        scr_Perm::SetDifficulty(true);
    } else {
        // The revive flag holds the request back; GetGems clears it.
        if (!perm->revive) requestInterstitial(engine);
        perm->InfoFail();
        buzz(engine, Buzz::RunLost);
        setPair(txt_FendScoreOutS, txt_FendScoreS, "Score " + std::to_string(i_score));
        raiseBest();
        setPair(txt_FendBestOutS, txt_FendBestS, "Best " + std::to_string(i_best));
        // Only after the caption and raiseBest have used the score.
        i_score = 0;
        obj_gridLevelS->setActive(false);
        obj_scoreS->setActive(false);
        obj_failS->setActive(true);
        scr_Perm::SetDifficulty(false);
        // Nothing is saved here: GameRestart writes the raised best score.
    }
    bl_animPanelPopup = true;
    bl_animWin = win;
}

void scr_Game::GameRestart() {
    // Either way the caption number of the level just played: winning level 3 has raised i_level
    // to 3, while losing it leaves 2, and adding 1 gives 3 again.
    const int next = won ? scr_Perm::i_level : scr_Perm::i_level + 1;
    // bl_gems suppresses this request, whatever the level.
    if (next % kInterstitialEvery == 0 && !bl_gems) requestInterstitial(scene().engine());
    Scr_Fade::SetScene(kGameScene);
    scr_Perm::Save(scene().engine().platform());  // at once; the reloaded scene reads this file
}

void scr_Game::ClickMap() {
    Scr_Fade::SetScene(kMapScene);
}

// Adds no gems: it only drops the revive flag, so a later loss asks for an interstitial again.
void scr_Game::GetGems() {
    perm->revive = false;
}

// The copies ending in S and perm are left out, because onStart fills them from members visited
// here.
void scr_Game::fields(eng::FieldVisitor& v) {
    v.visit("obj_titel", obj_titel);
    v.visit("obj_tts", obj_tts);
    v.visit("obj_shop", obj_shop);
    v.visit("obj_option", obj_option);
    v.visit("obj_map", obj_map);
    v.visit("obj_NoAD", obj_NoAD);
    v.visit("img_start", img_start);
    v.visit("img_Vib", img_Vib);
    v.visit("spr_VibOn", spr_VibOn);
    v.visit("spr_VibOff", spr_VibOff);
    v.visit("obj_mark", obj_mark);
    v.visit("txt_score", txt_score);
    v.visit("txt_scoreOut", txt_scoreOut);
    v.visit("obj_gridLevel", obj_gridLevel);
    v.visit("obj_gems", obj_gems);
    v.visit("txt_myCrystal", txt_myCrystal);
    v.visit("txt_myCrystalOut", txt_myCrystalOut);
    v.visit("obj_perfectText", obj_perfectText);
    v.visit("obj_bonusText", obj_bonusText);
    v.visit("obj_sizeText", obj_sizeText);
    v.visit("obj_win", obj_win);
    v.visit("obj_fail", obj_fail);
    v.visit("obj_winPanel", obj_winPanel);
    v.visit("obj_losePanel", obj_losePanel);
    v.visit("txt_endScore", txt_endScore);
    v.visit("txt_endScoreOut", txt_endScoreOut);
    v.visit("txt_endBest", txt_endBest);
    v.visit("txt_endBestOut", txt_endBestOut);
    v.visit("txt_FendScore", txt_FendScore);
    v.visit("txt_FendScoreOut", txt_FendScoreOut);
    v.visit("txt_FendBest", txt_FendBest);
    v.visit("txt_FendBestOut", txt_FendBestOut);
    v.visit("EndLevel", EndLevel);
    v.visit("EndLevelOut", EndLevelOut);
    v.visit("FEndLevel", FEndLevel);
    v.visit("FEndLevelOut", FEndLevelOut);
    v.visit("txt_endCrystal", txt_endCrystal);
    v.visit("txt_endCrystalOut", txt_endCrystalOut);
    v.visit("obj_Revive", obj_Revive);
    v.visit("img_fillRevive", img_fillRevive);
    v.visit("perm_", perm_);
    v.visit("mat_water", mat_water);
    v.visit("mat_ground", mat_ground);
    v.visit("mat_bridge", mat_bridge);
    v.visit("mat_markierung", mat_markierung);
    v.visit("pref_stage", pref_stage);
    v.visit("pref_deko", pref_deko);
    v.visit("pref_haus", pref_haus);
    v.visit("pref_forest", pref_forest);
    v.visit("pref_end", pref_end);
    v.visit("pref_endHouse", pref_endHouse);
    v.visit("pref_endForest", pref_endForest);
    v.visit("mat_bonusLineGround", mat_bonusLineGround);
    v.visit("mat_bonusLineMarkierung", mat_bonusLineMarkierung);
    v.visit("obj_balls1", obj_balls1);
    v.visit("obj_balls2", obj_balls2);
    v.visit("obj_balls3", obj_balls3);
    v.visit("obj_balls4", obj_balls4);
    v.visit("obj_balls5", obj_balls5);
    v.visit("mesh", mesh);
    v.visit("ms_crystal", ms_crystal);
    v.visit("mat_crystal", mat_crystal);
    v.visit("tr_preStage", tr_preStage);
    v.visit("v3_spawnPos", v3_spawnPos);
    v.visit("tr_temp", tr_temp);
    v.visit("fl_ballSize", fl_ballSize);
    v.visit("tr", tr);
    v.visit("fl_waitEndTime", fl_waitEndTime);
    v.visit("fl_crystalSpeed", fl_crystalSpeed);
    v.visit("t", t);
    v.visit("delta", delta);
    v.visit("index", index);
    v.visit("scoreBounceTo", scoreBounceTo);
    v.visit("bl_gems", bl_gems);
}

}  // namespace ruzar
