/*
 * Gathers a snapshot of the running game into one line of JSON text. Figures come from the run
 * report and the game, while buttons are found by walking the scene's objects and mapping their
 * canvas positions into the window.
 */
#include "app/run_probe.h"

#include <nlohmann/json.hpp>

#include "app/game_window.h"
#include "core/tags.h"
#include "platform/object.h"
#include "platform/prefs_store.h"
#include "platform/ui_layout.h"
#include "runs/run_report.h"

namespace sr {

std::string runProbe(GameWindow& run) {
    Game& game = run.game();
    const RunReport report = reportOf(game);
    nlohmann::json probe = {
        {"scene", game.sceneIndex()}, {"frame", game.frameCount()}, {"outcome", report.outcome},
        {"gold", report.gold},        {"stars", report.stars},      {"kills", report.probe.kills},
    };
    const Object* hacker = game.scene().findWithTag(tags::hacker);
    // With no hacker in the scene the key is still present, holding null.
    probe["hacker"] = hacker ? nlohmann::json::array({hacker->position().x, hacker->position().y}) : nlohmann::json();

    const Rect shown = run.window().canvasInWindow();
    // One scale serves both axes, so the canvas must be shown in its own proportions. Shown at
    // half width with its left edge at 30, a centre at canvas x 200 lands at 30 + 200 * 0.5 = 130.
    const float toWindow = shown.w / kCanvasWidth;
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& object : game.scene().objects()) {
        const Button* button = object->get<Button>();
        const UiRect* rect = object->get<UiRect>();
        if (!button || !rect || !reachable(*button)) continue;
        const Vec2 centre = canvasRect(*object, *rect).centre();
        buttons.push_back({{"name", button->name},
                           {"x", shown.x + centre.x * toWindow},
                           {"y", shown.y + centre.y * toWindow},
                           {"held", button->held()},
                           {"interactable", button->interactable}});
    }
    probe["buttons"] = std::move(buttons);
    probe["prefs"] = game.prefs().values();
    // Names come from our own code and data, but a stray byte must not make the text unreadable.
    return probe.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sr
