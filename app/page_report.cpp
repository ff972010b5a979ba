/*
 * Turns what the interface shows after a frame into one JSON string and hands it to the page's
 * script. The page and this module share a single property: the page sets it to ask, and each
 * report overwrites it. A parsed report is itself a true value, so one request keeps the reports
 * coming until the page clears it.
 */
#include "app/page_report.h"

#include <emscripten.h>

#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/json_writer.h"
#include "engine/core/scene_dump.h"
#include "engine/ui/interface.h"
#include "engine/ui/shown_buttons.h"

namespace ruzar {

namespace {

EM_JS(int, reportWanted, (), { return Module.ruzarReport ? 1 : 0; });

EM_JS(void, publishReport, (const char* json),
      { Module.ruzarReport = JSON.parse(UTF8ToString(json)); });

}  // namespace

void PageReport::render(eng::Engine& engine) {
    eng::Interface* ui = engine.module<eng::Interface>();
    if (!ui || !reportWanted()) return;
    std::ostringstream out;
    eng::JsonWriter json(out);
    const eng::Input& input = engine.input();
    json.beginObject();
    json.key("screen").beginArray().value(input.screenWidth).value(input.screenHeight).endArray();
    json.key("taps").value(ui->pointerRouter().taps());
    json.key("lastTap");
    // The key is already written, so each branch must write exactly one value.
    if (const eng::GameObject* tapped = ui->pointerRouter().lastTapped())
        json.value(eng::objectPath(tapped));
    else
        json.null();
    json.key("buttons").beginArray();
    for (const eng::ShownButton& b : eng::shownButtons(ui->layout())) {
        json.beginObject();
        json.key("path").value(b.path);
        json.key("actions").beginArray();
        for (const std::string& a : b.actions) json.value(a);
        json.endArray();
        // Corners become a position and a size: min (10, 20) and max (110, 60) give [10, 20, 100,
        // 40].
        const eng::Vec2 size = b.max - b.min;
        json.key("rect").beginArray();
        json.value(double(b.min.x)).value(double(b.min.y)).value(double(size.x));
        json.value(double(size.y)).endArray();
        json.key("reachable").value(b.reachable);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    publishReport(out.str().c_str());
}

}  // namespace ruzar
