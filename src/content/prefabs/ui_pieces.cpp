/*
 * Builds interface objects in layers: piece makes an object with its rectangle, picture and label
 * add one component to it, and button adds a Button to a picture's object. Panels combine these
 * with positions worked out in art pixels and scaled to the canvas. The functions return the
 * component they added, and its object is reached through it. Handlers are attached afterwards
 * with bind or onPress, and they add up rather than replace one another.
 */
#include "content/prefabs/ui_pieces.h"

#include <utility>

#include "level/panel_ease.h"

namespace sr::ui {

namespace {
constexpr std::string_view kButtonPictures = "ui/button/";
// The font's capitals fill the top seven of its eleven-row lines, so a line is centred this
// share of its height below the middle of its capitals.
constexpr float kCapitalsAboveCentre = 2.0f / 11;
// Past the canvas on every side, for windows wider or taller than it.
constexpr Vec2 kBeyondTheCanvas{3840, 2160};
// The alpha is PanelEase's own constant, so the picture starts at the strength that class defines.
constexpr Color kDimming{0.02f, 0.02f, 0.08f, PanelEase::kDimAlpha};
}  // namespace

Object& piece(Scene& scene, std::string name, Object* parent, const Place& place) {
    Object& o = scene.create(std::move(name), parent);
    auto& rect = o.add<UiRect>();
    rect.anchor = place.anchor;
    rect.offset = place.offset;
    rect.size = place.size;
    rect.sortingOrder = place.order;
    return o;
}

Image& picture(Scene& scene, std::string name, Object* parent, const Place& place, Sprite sprite, Color color) {
    auto& image = piece(scene, std::move(name), parent, place).add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

TextLabel& label(Scene& scene, std::string name, Object* parent, const Place& place, std::string text, float fontSize) {
    auto& l = piece(scene, std::move(name), parent, place).add<TextLabel>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    return l;
}

TextLabel& levelLabel(Scene& scene, std::string name, Object* parent, const Place& place, std::string text,
                      float fontSize) {
    TextLabel& l = label(scene, std::move(name), parent, place, std::move(text), fontSize);
    l.outline = kTextEdge;
    return l;
}

Button& button(Scene& scene, std::string name, Object* parent, const Place& place, Sprite sprite, std::string caption,
               Color color) {
    // The name is copied here because the button takes it over below; moving it now would leave
    // the button nameless.
    Image& image = picture(scene, name, parent, place, std::move(sprite), color);
    Object& o = image.object();
    auto& b = o.add<Button>();
    b.name = std::move(name);
    // Every button picture of the art has its held look beside it.
    if (image.sprite.name.starts_with(kButtonPictures)) b.pressedImage = Sprite{image.sprite.name + "/pressed"};
    // The caption goes on the picture's own object, so it shares that rectangle and needs no place
    // of its own. Without a caption there is no TextLabel to find on the button.
    if (!caption.empty()) {
        auto& l = o.add<TextLabel>();
        l.text = std::move(caption);
    }
    return b;
}

// The name serves twice, as the button's name and as the last part of its picture's path, so
// renaming one renames the other.
Button& iconButton(Scene& scene, const std::string& name, Object& parent, Vec2 offset, int order) {
    return button(scene, name, &parent, {{0.5f, 0.5f}, offset, artSize(kButtonArt, kButtonArt), order},
                  Sprite{"ui/button/" + name});
}

// For a panel of 200 x 120 art pixels centred at (640, 360), the top-left corner is (390, 210) and
// the well starts at (407.5, 285), 465 wide and 202.5 high. A panel no higher than 39 art pixels
// would leave no height at all.
Rect panelWell(Vec2 centre, Vec2 panelArt) {
    // tools/art/ui.py leaves seven columns beside the well, five rows under the header and
    // nine under the well.
    constexpr float kSide = 7, kBelowHeader = 5, kBelow = 9;
    const Vec2 topLeft = centre - panelArt * (kArtPixel / 2);
    return {topLeft.x + kSide * kArtPixel, topLeft.y + (kHeaderBottom + kBelowHeader) * kArtPixel,
            (panelArt.x - 2 * kSide) * kArtPixel, (panelArt.y - kHeaderBottom - kBelowHeader - kBelow) * kArtPixel};
}

// The offset runs from the panel's centre with y down. With art 120 high and a font size of 22 it
// is -150 + 35 + 4 = -111: up to the top edge, down to the header's middle, then 4 more so that
// the capitals, not the whole line, sit in the middle.
TextLabel& panelTitle(Scene& scene, Object& panel, Vec2 panelArt, std::string text, float fontSize, int order) {
    const float y = -panelArt.y * kArtPixel / 2 + kHeaderMiddle + kCapitalsAboveCentre * fontSize;
    const Place place{{0.5f, 0.5f}, {0, y}, {panelArt.x * kArtPixel, (kHeaderBottom - kHeaderTop) * kArtPixel}, order};
    return label(scene, "title", &panel, place, std::move(text), fontSize);
}

// The dimming is a child of the panel but far larger than it, and PanelEase is handed the picture
// so that it can work on it. Call this once per panel, as each call adds another of both.
void modal(Scene& scene, Object& panel, int order) {
    Image& dim = picture(scene, "dim", &panel, {{0.5f, 0.5f}, {}, kBeyondTheCanvas, order}, Sprite{}, kDimming);
    panel.add<PanelEase>().dim = dim;
}

void swallowTaps(Image& cover) {
    auto& b = cover.object().add<Button>();
    b.name = cover.object().name;
    // With no margin the cover claims no more than its own area.
    b.touchMargin = 0;
}

void bind(Button& button, Behaviour& target, std::string_view method) {
    // The press may come long after this call, so the method's name is copied into a string and
    // the target is held through a Ref that is tested before use; a target that has gone makes the
    // press do nothing.
    button.onPress.push_back([to = Ref<Behaviour>(target), m = std::string(method)] {
        if (to) to->callByName(m);
    });
}

void onPress(const Ref<Object>& buttonObject, std::function<void()> handler) {
    if (!buttonObject) return;
    // An object without a Button drops the handler silently.
    if (auto* b = buttonObject->get<Button>()) b->onPress.push_back(std::move(handler));
}

}  // namespace sr::ui
