#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sr {

// The gamepad buttons the game listens to, named by their place on a common pad.
enum class PadButton { South, East, West, Start, DpadLeft, DpadRight, DpadUp };

// One finger of one touch device, or the mouse.
struct PointerId {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    auto operator<=>(const PointerId&) const = default;
};

// Turns keys, gamepad buttons, the stick, fingers and the mouse into presses and releases of
// the scene's on-screen buttons, so every device acts exactly like a finger on the button.
// Keys and pad buttons find their button by name (docs/input.md lists the bindings); fingers
// and the mouse by hit-testing on the canvas. A button held by several sources at once is
// pressed when the first takes it and released when the last lets go.
//
// Handlers run inside these calls and may replace the scene: pass the game's current scene
// to every call rather than keeping one.
class InputRouter {
public:
    void keyDown(Key key, Scene& scene, Input& input);
    void keyUp(Key key, Input& input);

    void padDown(PadButton button, Scene& scene);
    void padUp(PadButton button);
    // The left stick's horizontal axis in -1..1; it holds "left" or "right" past a dead zone.
    void padStick(float x, Scene& scene);

    void pointerDown(PointerId pointer, Vec2 canvasPoint, Scene& scene);
    // A pointer that slides off its button releases it.
    void pointerMove(PointerId pointer, Vec2 canvasPoint);
    void pointerUp(PointerId pointer);

    // Lets go of everything, as when the window loses focus and no key-up will come.
    void releaseAll(Input& input);

    // The on-screen controls step back while a gamepad is in use, until the next touch.
    bool gamepadInUse() const { return gamepadInUse_; }

    // The button names a key or pad button presses, tried in order: the first reachable wins.
    static std::vector<std::string_view> namesFor(Key key);
    static std::vector<std::string_view> namesFor(PadButton button);

private:
    enum class SourceKind { Key, Pad, Stick, Pointer };
    struct Source {
        SourceKind kind;
        std::int64_t a = 0;
        std::int64_t b = 0;
        auto operator<=>(const Source&) const = default;
    };

    void take(Source source, Button* target);
    void letGo(Source source);
    void takeByName(Source source, const std::vector<std::string_view>& names, Scene& scene);

    std::map<Source, Ref<Button>> holds_;
    std::set<Key> keysDown_;
    int stickSide_ = 0;
    bool gamepadInUse_ = false;
};

}  // namespace sr
