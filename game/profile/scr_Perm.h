#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/launch_values.h"
#include "engine/core/platform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace ruzar {

// The player's profile: its statics hold what the save file keeps (with the owners elsewhere:
// the best score, the map and the shop), the difficulty and enemy budget of the runs, and the
// colours of the current beach. Every load of the game scene creates one, which reads the file
// back over the statics before any start step of the scene.
class scr_Perm final : public eng::Behaviour<scr_Perm> {
  public:
    // Saved.
    static inline int i_level = 0;  // levels won; the level played is shown as i_level + 1
    static inline int i_gems = 0;
    static inline bool bl_setVibrate = true;  // the player's vibration setting
    static inline bool pushnotstart = false;
    static inline bool accept = false;  // privacy consent given

    static inline int i_stages = 0;  // stages of the current level
    static inline bool bl_vibrate = true;
    static inline bool bl_iphone = false;

    // A save file that could be neither read nor moved aside is the player's only copy: saves
    // wait until a load finds the file readable or gone.
    static inline bool bl_keepUnreadableFile = false;
    // Set by the first save that fails (the only one reported) or that is held back for an
    // unreadable file; the executable exits with an error status after a run that could not
    // keep the profile.
    static inline bool bl_saveFailed = false;

    // Difficulty and enemy budget: kept while the application runs, never saved.
    static inline int difficulty = 0;
    static inline int i_enemies = 0;
    static inline std::vector<std::string> type;  // enemy kinds eligible on the stage being built
    static inline int i_levelabstand = 0;

    // The beach: it changes every kLevelsPerBeach levels.
    static constexpr int kLevelsPerBeach = 5;
    static inline int environment = 0;
    static inline eng::Color c_water{0, 0, 0, 0};
    static inline eng::Color c_ground{0, 0, 0, 0};
    static inline eng::Color c_bridge{0, 0, 0, 0};
    static inline eng::Color c_markierung{0, 0, 0, 0};

    // While set, a lost run shows no interstitial.
    bool revive = false;

    // The beach's textures, set on the shared scenery materials as the profile is created.
    using Textures = std::vector<std::shared_ptr<eng::Texture>>;
    std::shared_ptr<eng::Material> mat_objects;
    std::shared_ptr<eng::Texture> t_normal, t_orange, t_dark, t_pink, t_ice, t_blue;
    std::shared_ptr<eng::Material> mat_haus1, mat_haus2, mat_haus3;
    Textures txt_red, txt_orange, txt_yellow, txt_lila;  // house sets: element k for mat_haus(k+1)
    std::shared_ptr<eng::Material> mat_baum1, mat_baum2, mat_baum3;
    Textures txt_baum1, txt_baum2, txt_baum3;  // one per tree index 0..4

    void onCreate() override;

    // Reads "data2.dat" over the saved statics, if there is one. A file that cannot be used is
    // kept aside as "data2.dat.bad" (or ".bad.2", ...) and the values in memory stand.
    void Load();
    // Writes every saved value into the platform's data directory; the previous file stays whole
    // if the write fails.
    static void Save(eng::Platform& platform);

    // After each run: up for a win, down for a loss, unbounded.
    static void SetDifficulty(bool win);
    // As a run is set up: brings the counter back into 0..kMaxDifficulty, which it adds to the
    // machine's top speed.
    static constexpr int kMaxDifficulty = 10;
    static void GetDifficulty();
    // For each stage built: the enemies it activates and the kinds eligible on the level.
    static void CalculateEnemies();
    // House set i (0 red, 1 orange, 2 yellow, 3 lila) onto the three house materials.
    void SetHouseMaterial(int i);
    // Tree index i (0..4) onto the three tree materials.
    void SetBaumMaterial(int i);
    // The ball mesh of the level.
    static int CheckMesh();
    // The level is its beach's last: it ends in the bonus stage, and the next one is on a new
    // beach.
    static bool LastLevelOfBeach();

    // Advertising and analytics hooks: this build reports nothing.
    void BannerShow() {}
    void InfoInterstitial() {}
    void InfoNoNetworkInterstitial() {}
    void InfoBanner() {}
    void InfoRewardRevive() {}
    void InfoRewardGems() {}
    void InfoStart() {}
    void InfoWin() {}
    void InfoFail() {}

    void fields(eng::FieldVisitor& v) override;

  private:
    void SetLevel();
    void SetVibration();
    void SetEnvironment();

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(
        i_level, i_gems, bl_setVibrate, pushnotstart, accept, i_stages, bl_vibrate, bl_iphone,
        bl_keepUnreadableFile, bl_saveFailed, difficulty, i_enemies, type, i_levelabstand,
        environment, c_water, c_ground, c_bridge, c_markierung);
};

}  // namespace ruzar
