#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace eng {

// How the engine meets a call that breaks its contract (an object made its own ancestor, a
// second module of one type, a scene that was never registered, a layer out of range): the call
// checks the condition, says what was wrong with `misuse`, and returns a safe value. It changes
// nothing, keeps what it had, clamps to the nearest allowed value or returns null, as its
// comment says. So a mistake in content shows in the log and the game runs on; the engine
// neither asserts, nor throws, nor passes over a bad call in silence.
//
// Exceptions are kept for outside input that must be refused as a whole: the save file's reader
// throws, and the profile's loader catches it and sets the file aside.
inline void misuse(std::string_view call, std::string_view what) {
    log::error(std::string(call) + ": " + std::string(what));
}

}  // namespace eng
