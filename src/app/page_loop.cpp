#ifdef __EMSCRIPTEN__
#include "app/page_loop.h"

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/window_run.h"
#include "content/run_report.h"
#include "core/tags.h"
#include "platform/object.h"
#include "platform/ui_layout.h"

namespace sr {

namespace {

WindowRun* page = nullptr;

void pageFrame() {
    if (page->frame()) return;
    page->finish();
    emscripten_cancel_main_loop();
}

void appendNumber(std::string& out, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    out += text;
}

// Names and keys are plain ASCII without quotes or backslashes, but a stray one must not
// break the JSON.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) out += (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    out += '"';
}

std::string probe(WindowRun& run) {
    Game& game = run.game();
    const Rect shown = run.window().canvasInWindow();
    const float toWindow = shown.w / kCanvasWidth;
    std::string out = "{\"scene\":" + std::to_string(game.sceneIndex()) + ",\"frame\":" + std::to_string(game.frameCount());
    const RunReport report = reportOf(game);
    out += ",\"outcome\":";
    appendString(out, report.outcome);
    out += ",\"gold\":" + std::to_string(report.gold) + ",\"stars\":" + std::to_string(report.stars) +
           ",\"kills\":" + std::to_string(report.probe.kills);
    out += ",\"hacker\":";
    if (const Object* hacker = game.scene().findWithTag(tags::hacker)) {
        out += '[';
        appendNumber(out, hacker->position().x);
        out += ',';
        appendNumber(out, hacker->position().y);
        out += ']';
    } else {
        out += "null";
    }
    out += ",\"buttons\":[";
    bool first = true;
    for (const auto& object : game.scene().objects()) {
        const Button* button = object->get<Button>();
        const UiRect* rect = object->get<UiRect>();
        if (!button || !rect || !reachable(*button)) continue;
        const Rect r = canvasRect(*object, *rect);
        out += first ? "{" : ",{";
        first = false;
        out += "\"name\":";
        appendString(out, button->name);
        out += ",\"x\":";
        appendNumber(out, shown.x + r.centre().x * toWindow);
        out += ",\"y\":";
        appendNumber(out, shown.y + r.centre().y * toWindow);
        out += ",\"held\":";
        out += button->held() ? "true" : "false";
        out += ",\"interactable\":";
        out += button->interactable ? "true" : "false";
        out += '}';
    }
    out += "],\"prefs\":{";
    first = true;
    for (const auto& [key, value] : game.prefs().values()) {
        if (!first) out += ',';
        first = false;
        appendString(out, key);
        out += ':' + std::to_string(value);
    }
    out += "}}";
    return out;
}

}  // namespace

void playInPage(std::unique_ptr<WindowRun> run) {
    page = run.release();
    // 0 frames a second: one frame per animation frame of the page, at the display's rate.
    emscripten_set_main_loop(pageFrame, 0, true);
    __builtin_unreachable();
}

}  // namespace sr

// What the browser test reads of the running game: the scene, the frame count, the outcome,
// gold, stars and kills, the hacker's position, the reachable buttons' centres in page pixels
// of the canvas, and the saved values.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sparkrun_probe() {
    static std::string text;
    text = sr::page ? sr::probe(*sr::page) : "null";
    return text.c_str();
}

#endif
