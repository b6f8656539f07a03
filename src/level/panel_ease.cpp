#include "level/panel_ease.h"

#include <algorithm>

#include "platform/game.h"
#include "platform/object.h"

namespace sr {

void PanelEase::frame() {
    // A gap in the frames it ran in means the panel was hidden and has shown again.
    const std::uint64_t now = game().frameCount();
    if (now != lastFrame_ + 1) elapsed_ = 0;
    lastFrame_ = now;
    const float t = std::min(1.0f, elapsed_ / kSeconds);
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    object().setLocalPosition({0, kDrop * (1 - eased), 0});
    if (dim) dim->color.a = kDimAlpha * eased;
    elapsed_ += game().time().unscaledDelta();
}

}  // namespace sr
