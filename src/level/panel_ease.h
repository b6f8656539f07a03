#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

// Each time its panel shows, the panel drops the last few canvas pixels into its place while
// the world behind it dims. Only the drawing moves: in real time, so it runs over a paused
// game too, and no rule or timing of the game sees it.
class PanelEase final : public Behaviour {
public:
    static constexpr float kSeconds = 0.18f;
    static constexpr float kDrop = 36;  // canvas pixels above its place it starts
    static constexpr float kDimAlpha = 0.55f;

    Ref<Image> dim;

    void frame() override;

private:
    std::uint64_t lastFrame_ = 0;
    float elapsed_ = 0;
};

}  // namespace sr
