/*
 * Passes the browser's visibility changes to one stored function, which a later registration
 * replaces.
 */
#include "platform/web/page_visibility.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace sr {

#ifdef __EMSCRIPTEN__

namespace {

std::function<void()> pageHidden;

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // The event also fires when the page is shown again, which is ignored here.
    if (event->hidden && pageHidden) pageHidden();
    return EM_FALSE;
}

}  // namespace

void whenPageHidden(std::function<void()> hidden) {
    pageHidden = std::move(hidden);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
}

#else

void whenPageHidden(std::function<void()>) {}

#endif

}  // namespace sr
