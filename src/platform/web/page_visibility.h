#pragma once
#include <functional>

namespace sr {

// In a browser, `hidden` runs at once when the page is hidden (another tab, the phone locked),
// before the browser stops giving it frames. On the desktop there is no page and this does
// nothing.
void whenPageHidden(std::function<void()> hidden);

}  // namespace sr
