/*
 * Polls the platform each frame and shows the panel only while the notice is not empty.
 */
#include "engine/ui/platform_notice.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng {

void PlatformNotice::onFrame() {
    const std::string notice = scene().engine().platform().notice();
    if (!notice.empty()) text->text = notice;
    panel->setActive(!notice.empty());
}

}  // namespace eng
