#include "platform/web/page_probe.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sr {

#ifdef __EMSCRIPTEN__

namespace {

std::function<std::string()> pageProbe;

}  // namespace

void setPageProbe(std::function<std::string()> probe) { pageProbe = std::move(probe); }

#else

void setPageProbe(std::function<std::string()>) {}

#endif

}  // namespace sr

#ifdef __EMSCRIPTEN__

// The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sparkrun_probe() {
    static std::string text;
    text = sr::pageProbe ? sr::pageProbe() : "null";
    return text.c_str();
}

#endif
