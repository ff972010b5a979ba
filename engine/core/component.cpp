/*
 * Works out which life-cycle hooks a component is due by comparing isLive() with flags for the
 * hooks already run, and shortens compiler type names for display.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

std::string demangledTypeName(const char* mangled) {
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle returns malloc'd memory, or null on failure, which free accepts.
    std::free(plain);
    // Drop namespaces: the dump shows "scr_Cup", not "ruzar::scr_Cup".
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

bool Component::isLive() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy_ && !owner_->template_ &&
           !owner_->pending_ && !owner_->destroyed_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLifecycle();
}

void Component::refreshLifecycle() {
    if (isLive()) {
        if (!created_) {
            // Each flag is set before its hook runs, so a hook that re-enters through setEnabled
            // cannot trigger itself again.
            created_ = true;
            onCreate();
            if (!isLive()) return;  // the creation step may deactivate its own object
        }
        if (!enableCalled_) {
            enableCalled_ = true;
            onEnable();
        }
        // onEnable may have ended the live state, so it is tested again. onStart is only queued
        // here; the scene runs it at a start point.
        if (!started_ && !startQueued_ && isLive()) owner_->scene().queueStart(*this);
    } else if (enableCalled_) {
        // Tied to enableCalled_, so onDisable runs only after a matching onEnable.
        enableCalled_ = false;
        onDisable();
    }
}

}  // namespace eng
