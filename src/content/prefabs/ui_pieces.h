#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sr::ui {

// Where a piece sits on the 1280 x 720 canvas: a point of the canvas (0..1 on each axis),
// the centre's distance from it in canvas pixels (y down), the size, and the drawing order.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};
    int order = 0;
};

// The interface is drawn at the world's pixel size: one art pixel is this many canvas pixels.
inline constexpr float kArtPixel = 2.5f;
// The place a picture of w x h art pixels fills.
constexpr Vec2 artSize(float w, float h) { return {w * kArtPixel, h * kArtPixel}; }
// The round buttons of panels and menu pages, in art pixels.
inline constexpr float kButtonArt = 38;
// The rows a panel picture's header takes, from its top (tools/art/ui.py draws them), and the
// canvas pixels from the panel's top edge to the header's middle.
inline constexpr float kHeaderTop = 3, kHeaderBottom = 25;
inline constexpr float kHeaderMiddle = (kHeaderTop + kHeaderBottom) / 2 * kArtPixel;

// An empty user-interface object at `place`.
Object& piece(Scene& scene, std::string name, Object* parent, const Place& place);
// A picture; an empty sprite draws a plain rectangle in `color`.
Image& picture(Scene& scene, std::string name, Object* parent, const Place& place, Sprite sprite, Color color = {});
TextLabel& label(Scene& scene, std::string name, Object* parent, const Place& place, std::string text,
                 float fontSize = 32);
// The edge of text drawn straight over a level, where the backdrop may be as light as the text.
TextLabel& levelLabel(Scene& scene, std::string name, Object* parent, const Place& place, std::string text,
                      float fontSize);
inline constexpr Color kTextEdge{0.1f, 0.12f, 0.2f, 0.85f};
// A pressable picture with an optional caption; `name` is what input and replays call it.
// A button picture ("ui/button/...") shows its held look while pressed.
Button& button(Scene& scene, std::string name, Object* parent, const Place& place, Sprite sprite,
               std::string caption = {}, Color color = {});

// A round button picture "ui/button/NAME", `offset` from the centre of its parent's place.
Button& iconButton(Scene& scene, const std::string& name, Object& parent, Vec2 offset, int order);

// The well under a panel picture's header, where its contents sit, on the canvas: the
// picture is `panelArt` art pixels in size and centred at `centre`.
Rect panelWell(Vec2 centre, Vec2 panelArt);

// A panel's title, centred on the header of a panel picture `panelArt` art pixels in size.
TextLabel& panelTitle(Scene& scene, Object& panel, Vec2 panelArt, std::string text, float fontSize, int order);

// Makes `panel` modal to look at: the world behind it dims, and it eases into its place each
// time it shows. `order` is the dimming's drawing order, under the panel's.
void modal(Scene& scene, Object& panel, int order);

// A covering picture swallows the taps meant for what lies under it: it is a button that does nothing.
void swallowTaps(Image& cover);

// Runs `target`'s handler `method` whenever the button is pressed.
void bind(Button& button, Behaviour& target, std::string_view method);
// Runs `handler` whenever the button on `buttonObject` is pressed; nothing without one.
void onPress(const Ref<Object>& buttonObject, std::function<void()> handler);

}  // namespace sr::ui
