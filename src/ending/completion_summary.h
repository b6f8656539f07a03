#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {

// What the completion panel tells once it shows: the level's stars as they were saved (the
// menu shows the same), the saved gold and the time the stopwatch stopped at. It only writes
// the panel's pictures and labels.
class CompletionSummary final : public Behaviour {
public:
    Ref<Image> stars[3];
    Sprite earned, empty;
    Ref<TextLabel> gold;
    Ref<TextLabel> time;
    Ref<TextLabel> stopwatch;  // the level's stopwatch label; the time stays empty without one

    void setup() override;
};

}  // namespace sr
