/*
 * Two label animations that add a dot once more than kTick seconds have built up; `loading` starts
 * over by the length of its text, `loadings` by counting ticks.
 */
#include "level/loading_labels.h"

#include "platform/game.h"

namespace sr {

namespace {

constexpr const char* kLoadingText = "LOADING";
constexpr std::size_t kLongest = 10;  // "LOADING..."

}  // namespace

void loading::setup() {
    yazi = object().get<TextLabel>();
    if (yazi) yazi->text = kLoadingText;
}

void loading::frame() {
    sayac += game().time().delta();
    if (!(sayac > kTick)) return;
    if (yazi) {
        yazi->text += ".";
        if (yazi->text.size() > kLongest) yazi->text = kLoadingText;
    }
    sayac = 0;
}

void loadings::frame() {
    yazizaman += game().time().delta();
    if (!(yazizaman > kTick)) return;
    if (loadingy) loadingy->text += ".";
    ++yazisayac;
    // The fourth dot is overwritten in the same call, so it is not seen.
    if (yazisayac == kTicksPerCycle) {
        yazisayac = 0;
        if (loadingy) loadingy->text = kLoadingText;
    }
    yazizaman = 0;
}

}  // namespace sr
