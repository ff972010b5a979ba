// The run's feedback: gem balance and its count-up, the score bounce, the one-by-one reveal of
// the result panel, the praise text, the map marker and the vibration toggle.
#include <string>

#include "engine/core/engine.h"
#include "game/menus/scr_Map.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

namespace {

// Counted from the previous reveal, since the timer restarts at zero each time: at 60 frames a
// second an entry appears every 8 frames (0.133 s), because 7 frames make only 0.117 s.
constexpr float kPanelItemInterval = 0.125f;
constexpr float kBounceGrowRate = 6.0f;  // scale units per second
constexpr float kBounceShrinkRate = 2.0f;
const eng::Vec3 kBounceTop{1.5f, 1.5f, 1.5f};
const eng::Vec3 kBounceRest{1, 1, 1};

}  // namespace

// Jumps straight to the saved balance, where Crystal counts up. Nothing here watches i_gems, so
// the texts stay stale until this is called after a change.
void scr_Game::ChangeCoins() {
    const std::string gems = std::to_string(scr_Perm::i_gems);
    txt_myCrystalS->text = gems;
    txt_myCrystalOutS->text = gems;
}

// ChangePerfectText writes through obj_perfectTextS, so this has to run before the first praise.
void scr_Game::SetText() {
    obj_perfectTextS = obj_perfectText;
    obj_bonusTextS = obj_bonusText;
    obj_sizeTextS = obj_sizeText;
}

// With start true the setting stays as it is and only the icon is brought in line with it; with
// false the setting flips first. Both paths save.
void scr_Game::ClickVib(bool start) {
    if (!start) scr_Perm::bl_setVibrate = !scr_Perm::bl_setVibrate;
    img_Vib->sprite = scr_Perm::bl_setVibrate ? spr_VibOn : spr_VibOff;
    scr_Perm::Save(scene().engine().platform());
}

void scr_Game::MapMark() {
    // The thresholds are the prices of the next map object. Decided once per scene load; the
    // marker is only ever shown.
    const int gems = scr_Perm::i_gems;
    // The comparisons are inclusive: a balance exactly equal to the price shows the marker.
    if ((scr_Map::index == 0 && gems >= scr_Map::cost(0)) ||
        (scr_Map::index == 1 && gems >= scr_Map::cost(1)) ||
        (!scr_Map::max && gems >= scr_Map::cost(2)))
        obj_mark->setActive(true);
}

// Counts one gem per call. With 3 pending and 10 shown, three calls show 11, 12 and 13 with a coin
// sound each, and a fourth clears bl_crystalAnim. The pending count must not start negative, as
// the end is tested against zero.
void scr_Game::Crystal() {
    if (i_getCrystal != 0) {
        scr_Sounds::play(scr_Sounds::ac_coin);
        --i_getCrystal;
        ++i_animCrystal;
        const std::string shown = std::to_string(i_animCrystal);
        txt_myCrystal->text = shown;
        txt_myCrystalOut->text = shown;
    } else {
        bl_crystalAnim = false;
    }
}

// Advances the bounce by one frame; scoreBounceTo is false while the score grows and true while it
// shrinks back.
void scr_Game::TextBounce() {
    eng::Transform& score = obj_scoreS->transform();
    const float dt = scene().engine().time().deltaTime;
    if (!scoreBounceTo) {
        score.setLocalScale(eng::moveTowards(score.localScale(), kBounceTop, kBounceGrowRate * dt));
        if (eng::approxEqual(score.localScale(), kBounceTop)) scoreBounceTo = true;
    }
    // A second test rather than an else, so the frame that reaches the top already starts
    // shrinking.
    if (scoreBounceTo) {
        score.setLocalScale(
            eng::moveTowards(score.localScale(), kBounceRest, kBounceShrinkRate * dt));
        if (eng::approxEqual(score.localScale(), kBounceRest)) {
            // Clearing the phase flag too makes the next bounce start with growth.
            scoreBounceTo = false;
            scoreBounceAnim = false;
        }
    }
}

// Reveals at most one entry per call. With 3 entries they appear after one, two and three
// intervals, and the fourth interval ends the animation; an empty list ends it after the first.
void scr_Game::AnimActivateEnd() {
    if (!bl_animPanelPopup) return;
    delta += scene().engine().time().deltaTime;
    if (delta < kPanelItemInterval) return;
    const auto& items = bl_animWin ? obj_winPanel : obj_losePanel;
    if (index < static_cast<int>(items.size())) {
        items[static_cast<size_t>(index)]->setActive(true);
        ++index;
        delta = 0;
    } else {
        bl_animPanelPopup = false;
    }
}

// The generator is drawn from only when perfect is false, so a perfect result leaves its sequence
// untouched. The other phrases must not be empty.
void scr_Game::ChangePerfectText(bool perfect, eng::Random& random) {
    const std::string& praise = perfect ? s_perfect
                                        : s_textother[static_cast<size_t>(random.range(
                                              0, static_cast<int>(s_textother.size())))];
    eng::GameObject& popup = *obj_perfectTextS;
    popup.getComponent<eng::Text>()->text = praise;
    // The popup's first child holds a second copy of the phrase, so both change before the popup
    // is shown.
    popup.transform().child(0)->gameObject().getComponent<eng::Text>()->text = praise;
    popup.setActive(true);
}

}  // namespace ruzar
