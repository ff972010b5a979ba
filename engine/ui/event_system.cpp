/*
 * Registers an event system with its engine's interface while enabled.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/ui/interface.h"

namespace eng {

void EventSystem::onEnable() {
    if (Interface* ui = scene().engine().module<Interface>()) ui->setEventSystem(this);
}

void EventSystem::onDisable() {
    Interface* ui = scene().engine().module<Interface>();
    // Clears the slot only if still its holder, so a later registration survives.
    if (ui && ui->eventSystem() == this) ui->setEventSystem(nullptr);
}

}  // namespace eng
