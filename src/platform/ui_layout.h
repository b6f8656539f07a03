#pragma once
#include <string_view>

#include "platform/canvas.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sr {

// Where a user-interface object lies on the canvas. Its UiRect places it by anchor and
// offset; the object's world position moves it further, in canvas pixels with y up as in the
// world (so a behaviour that raises a text's y scrolls it up the screen), and the object's
// scale sizes it.
Rect canvasRect(const Object& object, const UiRect& rect);

// The area a finger or the mouse may hit: the drawn rectangle grown by the touch margin.
Rect touchArea(const Button& button, const UiRect& rect);

// A button can be pressed when its object is active and not being destroyed and its picture,
// if it has one, is switched on. A button whose picture is switched off cannot be hit.
bool reachable(const Button& button);

// The reachable button on top at a canvas point: highest sorting order, then the latest created.
Button* buttonAt(const Scene& scene, Vec2 canvasPoint);

// The first reachable button with this name, in creation order.
Button* buttonNamed(const Scene& scene, std::string_view name);

}  // namespace sr
