/*
 * Connects the engine to the web page: it sizes the canvas's drawing buffer and hands saving,
 * vibration, sharing and copying to JavaScript. The EM_JS functions hold the script, and the
 * public functions wrap them, passing strings as C pointers and turning integer results into
 * bools. Saving and copying finish after the call has returned, so their errors reach only the
 * console.
 */
#include "engine/platform/browser_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace eng::browser {

namespace {

constexpr const char* kCanvas = "#canvas";

// IDBFS is mounted by the page before the game starts (its pre-run step).
EM_JS(void, persistFiles, (), {
    const state = Module.ruzarPersist || (Module.ruzarPersist = {running : false, again : false});
    const run = function() {
        state.running = true;
        // The false means from memory to storage; true would load the stored files over those in
        // memory.
        FS.syncfs(
            false, function(error) {
                if (error) console.error("ruzar: cannot keep the save in the browser: " + error);
                // Cleared after an error too, or one failed write would block all later ones.
                state.running = false;
                // One more run covers all calls made meanwhile: three calls in a row give two
                // writes.
                if (state.again) {
                    state.again = false;
                    run();
                }
            });
    };
    if (state.running)
        state.again = true;
    else
        run();
});

EM_JS(int, holding, (), { return Module.ruzarHold && Module.ruzarHold() ? 1 : 0; });

EM_JS(void, buzz, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// A result of 1 means the sheet was asked for, not that anything was shared; a rejection, as when
// the user closes it, is ignored.
EM_JS(int, shareSheet, (const char* subject, const char* text), {
    if (!navigator.share) return 0;
    navigator.share({title : UTF8ToString(subject), text : UTF8ToString(text)}).catch(function(){});
    return 1;
});

EM_JS(void, clipboardWrite, (const char* text), {
    const copied = UTF8ToString(text);
    if (!navigator.clipboard) {
        console.error("ruzar: this browser gives no clipboard");
        return;
    }
    navigator.clipboard.writeText(copied).catch(
        function(error) { console.error("ruzar: cannot copy to the clipboard: " + error); });
});

}  // namespace

void fitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const double ratio = emscripten_get_device_pixel_ratio();
    // A width of 360.5 at ratio 3 gives 1081; a collapsed canvas still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::floor(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::floor(cssHeight * ratio)));
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
    // Setting a canvas's size clears it, even to the same size, so only a real change goes
    // through.
    if (current[0] != width || current[1] != height)
        emscripten_set_canvas_element_size(kCanvas, width, height);
}

Vec2 canvasBufferSize() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    return {width, height};
}

bool pageHoldsGame() {
    return holding() != 0;
}

void vibrate(int milliseconds) {
    buzz(milliseconds);
}

void persistData() {
    persistFiles();
}

bool offerShareSheet(const std::string& subject, const std::string& text) {
    return shareSheet(subject.c_str(), text.c_str()) != 0;
}

void copyText(const std::string& text) {
    clipboardWrite(text.c_str());
}

}  // namespace eng::browser
