// The difficulty counter that follows the player's results, and the enemy budget of a level.
#include "game/play/scr_Player.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

void scr_Perm::SetDifficulty(bool win) {
    // Unbounded here; the next run's GetDifficulty brings it back into range.
    difficulty += win ? 1 : -1;
}

void scr_Perm::GetDifficulty() {
    if (difficulty > kMaxDifficulty)
        difficulty = kMaxDifficulty;
    else if (difficulty < 0)
        difficulty = 0;
    scr_Player::playerSpeed += static_cast<float>(difficulty);
}

void scr_Perm::CalculateEnemies() {
    const int level = i_level;
    const int offset = i_levelabstand;
    if (level <= offset) {
        i_enemies = 0;
        return;
    }
    i_enemies = level / 5;
    // Each level's kinds are exactly its own band: emptied first, so a long session does not
    // keep the kinds of every level it has built eligible.
    type.clear();
    if (level < offset + 5) {
        type.push_back("Enemy1");
    } else if (level < offset + 10) {
        type.push_back("Enemy2");
    } else if (level < offset + 15) {
        type.push_back("Enemy3");
    } else if (level < offset + 20) {
        type.insert(type.end(), {"Enemy1", "Enemy2"});
    } else if (level < offset + 25) {
        type.insert(type.end(), {"Enemy1", "Enemy3"});
    } else if (level < offset + 30) {
        type.insert(type.end(), {"Enemy2", "Enemy3"});
    } else {
        type.insert(type.end(), {"Enemy1", "Enemy2", "Enemy3"});
    }
}

}  // namespace ruzar
