/*
 * Whatever the device, a press ends in take() and a release in letGo(), and holds_ records which
 * button each source has hold of. Keys, pad buttons and the stick look their button up by name,
 * pointers by position on the canvas. The button itself is pressed or released only when the
 * entries in holds_ show that no other source has it. The entries are references that read as null
 * once the button is destroyed, because handlers run in the middle of these calls and may remove
 * buttons.
 */
#include "platform/input_router.h"

#include <cmath>

#include "platform/ui_layout.h"

namespace sr {

namespace {
// The stick takes a side past kStickOn and lets go below kStickOff, so a resting thumb near
// the edge does not chatter.
constexpr float kStickOn = 0.5f;
constexpr float kStickOff = 0.3f;
}  // namespace

std::vector<std::string_view> InputRouter::namesFor(Key key) {
    switch (key) {
        case Key::Left:
        case Key::A: return {"left"};
        case Key::Right:
        case Key::D: return {"right"};
        case Key::Space:
        case Key::W:
        case Key::Up: return {"jump"};
        case Key::J:
        case Key::X: return {"shock"};
        case Key::Escape:
        // Resume is tried first, so where both buttons can be reached this key resumes.
        case Key::P: return {"resume", "pause"};
        default: return {};
    }
}

std::vector<std::string_view> InputRouter::namesFor(PadButton button) {
    switch (button) {
        case PadButton::DpadLeft: return {"left"};
        case PadButton::DpadRight: return {"right"};
        case PadButton::South:
        case PadButton::DpadUp: return {"jump"};
        case PadButton::West:
        case PadButton::East: return {"shock"};
        case PadButton::Start: return {"resume", "pause"};
        default: return {};
    }
}

void InputRouter::take(Source source, Button* target) {
    // Letting go of the old hold runs handlers that may destroy the new target.
    const Ref<Button> ref(target);
    // A source holds one button at a time. With a null target, as when a finger lands on empty
    // canvas, this still drops the old hold and nothing new is taken.
    letGo(source);
    Button* button = ref.get();
    if (!button) return;
    bool alreadyHeld = false;
    for (auto& [s, held] : holds_)
        if (held.get() == button) alreadyHeld = true;
    // Stored after the scan above, which would otherwise find this very entry and never press the
    // button.
    holds_[source] = Ref<Button>(button);
    // Pressing comes last: its handlers may destroy the button or change the scene, and nothing
    // here uses either afterwards.
    if (!alreadyHeld) button->press();
}

void InputRouter::letGo(Source source) {
    auto it = holds_.find(source);
    if (it == holds_.end()) return;
    Button* button = it->second.get();
    // Erased before the scan, so the source does not count as its own rival. With A and Left both
    // on "left", letting go of A finds Left's entry and returns; letting go of Left finds none and
    // releases the button.
    holds_.erase(it);
    if (!button) return;
    for (auto& [s, held] : holds_)
        if (held.get() == button) return;
    button->release();
}

void InputRouter::takeByName(Source source, const std::vector<std::string_view>& names, Scene& scene) {
    for (std::string_view name : names)
        if (Button* b = buttonNamed(scene, name)) {
            take(source, b);
            return;
        }
}

void InputRouter::keyDown(Key key, Scene& scene, Input& input) {
    input.press(key);
    if (!keysDown_.insert(key).second) return;  // auto-repeat of a held key
    takeByName({SourceKind::Key, static_cast<std::int64_t>(key)}, namesFor(key), scene);
}

void InputRouter::keyUp(Key key, Input& input) {
    input.release(key);
    // A key already dropped by releaseAll() is no longer in the set, so its late key-up ends here.
    if (keysDown_.erase(key) == 0) return;
    letGo({SourceKind::Key, static_cast<std::int64_t>(key)});
}

void InputRouter::padDown(PadButton button, Scene& scene) {
    gamepadInUse_ = true;
    takeByName({SourceKind::Pad, static_cast<std::int64_t>(button)}, namesFor(button), scene);
}

void InputRouter::padUp(PadButton button) { letGo({SourceKind::Pad, static_cast<std::int64_t>(button)}); }

void InputRouter::padStick(float x, Scene& scene) {
    int side = stickSide_;
    // Between the two thresholds the side stays as it was: after 0.6 the stick still holds right
    // at 0.4 and lets go at 0.2, while a move from rest to 0.4 takes nothing.
    if (std::fabs(x) >= kStickOn)
        side = x < 0 ? -1 : 1;
    else if (std::fabs(x) < kStickOff)
        side = 0;
    // Axis reports that do not change the side stop here, so they neither press again nor mark the
    // gamepad as in use.
    if (side == stickSide_) return;
    stickSide_ = side;
    gamepadInUse_ = true;
    const Source stick{SourceKind::Stick};
    if (side == 0)
        letGo(stick);
    else
        takeByName(stick, {side < 0 ? "left" : "right"}, scene);
}

void InputRouter::pointerDown(PointerId pointer, Vec2 canvasPoint, Scene& scene) {
    gamepadInUse_ = false;
    take({SourceKind::Pointer, pointer.device, pointer.finger}, buttonAt(scene, canvasPoint));
}

// Sliding back on does not press again, since the entry is gone by then. The hold also ends if the
// button was destroyed, lost its rectangle or can no longer be reached.
void InputRouter::pointerMove(PointerId pointer, Vec2 canvasPoint) {
    const Source source{SourceKind::Pointer, pointer.device, pointer.finger};
    auto it = holds_.find(source);
    if (it == holds_.end()) return;
    Button* button = it->second.get();
    const UiRect* rect = button ? button->object().get<UiRect>() : nullptr;
    if (!rect || !reachable(*button) || !touchArea(*button, *rect).contains(canvasPoint)) letGo(source);
}

void InputRouter::pointerUp(PointerId pointer) { letGo({SourceKind::Pointer, pointer.device, pointer.finger}); }

// The loop asks for the first entry anew each time, because letGo() erases it and handlers may
// change the map. Source is passed by value, so it outlives the erased entry.
void InputRouter::releaseAll(Input& input) {
    while (!holds_.empty()) letGo(holds_.begin()->first);
    for (Key k : keysDown_) input.release(k);
    keysDown_.clear();
    stickSide_ = 0;
}

}  // namespace sr
