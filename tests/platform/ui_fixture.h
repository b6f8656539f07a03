/*
 * Puts a rectangle, an image and a button on one new object and hooks up handlers that count into
 * the caller's struct.
 */
#pragma once
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace sr::test {

// An on-screen button with a picture, counting its presses and releases.
struct CountedButton {
    Object* object = nullptr;
    Button* button = nullptr;
    UiRect* rect = nullptr;
    int presses = 0;
    int releases = 0;
};

inline void addButton(Scene& scene, CountedButton& out, const std::string& name, Vec2 anchor, Vec2 offset,
                      Vec2 size = {120, 120}) {
    Object& o = scene.create(name);
    out.object = &o;
    out.rect = &o.add<UiRect>();
    out.rect->anchor = anchor;
    out.rect->offset = offset;
    out.rect->size = size;
    o.add<Image>();
    out.button = &o.add<Button>();
    out.button->name = name;
    // Both handlers keep a reference to `out`, so it must stay at the same address for as long as
    // the button can fire; an element of a vector that reallocates would not.
    out.button->onPress.push_back([&out] { ++out.presses; });
    out.button->onRelease.push_back([&out] { ++out.releases; });
}

}  // namespace sr::test
