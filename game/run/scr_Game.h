#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/launch_values.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ground/stage_layout.h"

namespace ruzar {

class scr_Cup;
class scr_Perm;

// The run controller, the spine of the game scene: sets the scene up, starts a run on the first
// tap, ends it as won or lost with its result panel, and reloads the scene for the next run (or
// goes to the map). The state other components share during a run lives in its statics; they
// outlive the scene, and the start step resets those a run starts from.
class scr_Game final : public eng::Behaviour<scr_Game> {
  public:
    // The run.
    static inline int stageNow = 0;                        // stage being played = bridges opened
    static inline std::vector<eng::Ref<scr_Cup>> scr_cup;  // one cup per stage, in stage order
    static inline int i_score = 0;  // grows over consecutive won levels, 0 after a loss
    static inline int i_best = 0;
    static inline bool bl_start = false;    // a run is under way
    static inline bool won = false;         // outcome, passed to End
    static inline bool bl_waitEnd = false;  // the run is over and End is due
    static inline eng::Ref<scr_Perm> perm;

    // Reward and feedback.
    static inline int i_getCrystal = 0;   // gem reward of this level
    static inline int i_animCrystal = 0;  // gem value shown during the count-up
    static inline bool bl_crystalAnim = false;
    static inline bool scoreBounceAnim = false;
    static inline bool bl_animPanelPopup = false;
    static inline bool bl_animWin = false;  // the reveal shows the win items, else the lose items
    static inline const std::string s_perfect = "PERFECT";
    static inline const std::array<std::string, 5> s_textother{"COOL", "GREAT", "GOOD JOB", "NICE",
                                                               "GOOD"};

    // Widgets for the static operations and other components, copied at the start step.
    static inline eng::Ref<eng::Text> txt_endScoreOutS, txt_endScoreS, txt_endBestOutS,
        txt_endBestS;
    static inline eng::Ref<eng::Text> txt_FendScoreOutS, txt_FendScoreS, txt_FendBestOutS,
        txt_FendBestS;
    static inline eng::Ref<eng::Text> txt_myCrystalS, txt_myCrystalOutS;
    static inline eng::Ref<eng::GameObject> obj_gridLevelS, obj_scoreS, obj_winS, obj_failS,
        obj_gemsS;
    static inline eng::Ref<eng::GameObject> obj_perfectTextS, obj_bonusTextS, obj_sizeTextS;

    // Title screen.
    eng::Ref<eng::GameObject> obj_titel, obj_tts, obj_shop, obj_option, obj_map;
    eng::Ref<eng::GameObject> obj_NoAD;  // optional
    eng::Ref<eng::Image> img_start;      // full screen, takes the start tap
    eng::Ref<eng::Image> img_Vib;
    std::shared_ptr<eng::Sprite> spr_VibOn, spr_VibOff;
    eng::Ref<eng::GameObject> obj_mark;  // on the map button: the next map object is affordable

    // HUD.
    eng::Ref<eng::Text> txt_score, txt_scoreOut;
    eng::Ref<eng::GameObject> obj_gridLevel;
    eng::Ref<eng::GameObject> obj_gems;
    eng::Ref<eng::Text> txt_myCrystal, txt_myCrystalOut;
    eng::Ref<eng::GameObject> obj_perfectText, obj_bonusText, obj_sizeText;

    // Result panels; the item lists appear one by one, in order.
    eng::Ref<eng::GameObject> obj_win, obj_fail;
    std::vector<eng::Ref<eng::GameObject>> obj_winPanel, obj_losePanel;
    eng::Ref<eng::Text> txt_endScore, txt_endScoreOut, txt_endBest, txt_endBestOut;
    eng::Ref<eng::Text> txt_FendScore, txt_FendScoreOut, txt_FendBest, txt_FendBestOut;
    eng::Ref<eng::Text> EndLevel, EndLevelOut, FEndLevel, FEndLevelOut;
    eng::Ref<eng::Text> txt_endCrystal, txt_endCrystalOut;

    // Revive panel.
    eng::Ref<eng::GameObject> obj_Revive;
    eng::Ref<eng::Image> img_fillRevive;

    eng::Ref<scr_Perm> perm_;

    // Shared track materials, coloured for the beach.
    std::shared_ptr<eng::Material> mat_water, mat_ground, mat_bridge, mat_markierung;

    void onStart() override;
    void onFrame() override;

    void GameStart();
    static void End(bool win, eng::Engine& engine);
    void GameRestart();
    void ClickMap();
    void Weiter() {}
    void GetGems();

    // Feedback.
    static void ChangeCoins();
    void ClickVib(bool start);
    void MapMark();
    void Crystal();
    void TextBounce();
    static void ChangePerfectText(bool perfect, eng::Random& random);

    // Level construction: templates and materials the builder copies and assigns.
    eng::Ref<eng::GameObject> pref_stage;
    std::vector<eng::Ref<eng::GameObject>> pref_deko, pref_haus, pref_forest;
    std::vector<eng::Ref<eng::GameObject>> pref_end, pref_endHouse, pref_endForest;
    std::shared_ptr<eng::Material> mat_bonusLineGround, mat_bonusLineMarkierung;
    // Ball patterns for stage index 0 .. 4.
    std::vector<eng::Ref<eng::GameObject>> obj_balls1, obj_balls2, obj_balls3, obj_balls4,
        obj_balls5;
    std::vector<std::shared_ptr<eng::Mesh>> mesh;  // ball shapes, by the level's mesh index
    std::shared_ptr<eng::Mesh> ms_crystal;
    std::shared_ptr<eng::Material> mat_crystal;

    void Build();
    static int SpawnHouse();
    static int SpawnForest();
    static bool CheckLastStage(int i);

    void fields(eng::FieldVisitor& v) override;

  private:
    void Restart();
    void fillTime();
    void SetText();
    void AnimActivateEnd();
    void SetEnvironment();
    void SpawnStage(int i);
    int SpawnCollectables(int i);
    void SpawnEndPiece();
    const std::vector<eng::Ref<eng::GameObject>>& patternsForStage(int i) const;

    // Working state of one build.
    eng::Ref<eng::Transform> tr_preStage;  // ground of the latest stage
    eng::Vec3 v3_spawnPos{0, kRootToGround, 0};
    eng::Ref<eng::Transform> tr_temp;  // the end piece
    float fl_ballSize = 1.25f;
    eng::Ref<eng::Transform> tr;  // root of the latest ball pattern

    float fl_waitEndTime = 0;    // seconds waited before a won run ends
    float fl_crystalSpeed = 0;   // count-up step timer
    float t = 0;                 // revive countdown
    float delta = 0;             // panel reveal timer
    int index = 0;               // next panel item
    bool scoreBounceTo = false;  // the score text is on its way back down
    bool bl_gems = false;

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(
        stageNow, scr_cup, i_score, i_best, bl_start, won, bl_waitEnd, perm, i_getCrystal,
        i_animCrystal, bl_crystalAnim, scoreBounceAnim, bl_animPanelPopup, bl_animWin,
        txt_endScoreOutS, txt_endScoreS, txt_endBestOutS, txt_endBestS, txt_FendScoreOutS,
        txt_FendScoreS, txt_FendBestOutS, txt_FendBestS, txt_myCrystalS, txt_myCrystalOutS,
        obj_gridLevelS, obj_scoreS, obj_winS, obj_failS, obj_gemsS, obj_perfectTextS,
        obj_bonusTextS, obj_sizeTextS);
};

}  // namespace ruzar
