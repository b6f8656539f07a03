#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace sr {

// Screen-space placement of a user-interface object on the logical canvas (1280 x 720,
// y down). The anchor is a point of the canvas in 0..1 on each axis; `offset` moves the
// element's centre from it in canvas pixels, so layouts hold on any aspect ratio.
class UiRect : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};
    int sortingOrder = 0;
    // When set, the element is drawn only inside this rectangle of the canvas: text that
    // scrolls inside a panel.
    std::optional<Rect> clip;
};

class Image : public Component {
public:
    Sprite sprite;
    bool enabled = true;
    Color color;
    // 0..1: the share drawn from the left, for bars.
    float fillAmount = 1;
};

class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 32;
    Color color;
    // Drawn one font pixel around every glyph when opaque at all, so the text reads over
    // any backdrop.
    Color outline{0, 0, 0, 0};
    enum class Align { Left, Center, Right } align = Align::Center;
};

// A pressable area. Handlers run on press and on release; a button that is not interactable
// ignores both. `name` is what input bindings and replay files call it.
class Button : public Component {
public:
    std::string name;
    bool interactable = true;
    Sprite image;
    Sprite pressedImage;
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;
    // Touch area grows by this many canvas pixels on each side, for thumbs.
    float touchMargin = 12;

    // Both tell the game's button observer (recording) before running the handlers.
    void press();
    void release();
    bool held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace sr
