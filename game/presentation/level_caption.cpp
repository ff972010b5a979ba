/*
 * Fills the caption texts from the profile's level, which counts from 0: i_level 0 reads "LEVEL
 * 1".
 */
#include "game/presentation/level_caption.h"

#include <string>

#include "game/profile/scr_Perm.h"

namespace ruzar {

void LevelCaption::onStart() {
    const std::string caption = "LEVEL " + std::to_string(scr_Perm::i_level + 1);
    for (const eng::Ref<eng::Text>& t : texts) t->text = caption;
}

}  // namespace ruzar
