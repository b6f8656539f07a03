/*
 * Counts a level's time down and touches the label only when the rounded remainder falls below the
 * last value stored. frame() subtracts and compares, the virtual write() picks the format, and the
 * helpers it calls store the new value in yazanSure before setting the text.
 */
#include "level/stopwatch.h"

#include <cmath>

#include "core/season.h"
#include "platform/game.h"
#include "player/hacker_script.h"

namespace sr {

namespace {

constexpr Color kRed{1, 0, 0, 1};

}  // namespace

std::int32_t roundHalfEven(float seconds) {
    const float down = std::floor(seconds);
    // Floor keeps the fraction from 0 up to 1 for negative times too: -0.5 gives -1 and 0.5, and
    // since -1 is odd the result is 0.
    const float fraction = seconds - down;
    std::int32_t r = static_cast<std::int32_t>(down);
    if (fraction > 0.5f || (fraction == 0.5f && r % 2 != 0)) ++r;
    return r;
}

void SeasonStopwatch::setup() { yazi = object().get<TextLabel>(); }

void SeasonStopwatch::frame() {
    anlikSure -= game().time().delta();
    const std::int32_t r = roundHalfEven(anlikSure);
    if (r >= yazanSure) return;
    write(r);
}

// "1:00" leaves the last written value alone, so it is written again every frame until 59.
void SeasonStopwatch::write(std::int32_t r) {
    if (r == 60) {
        setLabel("1:00");
        return;
    }
    if (r > 60) {
        // Padding is for seconds below ten: 69 becomes "1:09", while 75 becomes "1:15".
        writeMinutes(r, r < 70);
        return;
    }
    writeLastMinute(r);
}

void SeasonStopwatch::writeMinutes(std::int32_t r, bool padded) {
    yazanSure = r;
    setLabel(std::to_string(r / 60) + (padded ? ":0" : ":") + std::to_string(r % 60));
}

void SeasonStopwatch::writeLastMinute(std::int32_t r) {
    yazanSure = r;
    if (r >= 10) {
        setLabel("0:" + std::to_string(r));
    } else if (r >= 1) {
        if (yazi) yazi->color = kRed;
        setLabel("0:0" + std::to_string(r));
    } else {
        setLabel("0:00");
        // The value is already stored, so the same rounded second takes no second point: 0 costs
        // one when 0.5 s remain, and the next goes once the time drops below -0.5 s.
        if (hacker) hacker->can -= 1;
    }
}

void SeasonStopwatch::setLabel(const std::string& text) {
    if (yazi) yazi->text = text;
}

void stopWatchWinter::write(std::int32_t r) {
    if (r == 60) {
        setLabel("1:00");
        return;
    }
    // Like 60, 120 is not stored: yazanSure stays at 121 or above until 119 is written as "1:59".
    if (r == 120) {
        setLabel("2:00");
        return;
    }
    if (r > 120) {
        writeMinutes(r, r <= 129);
        return;
    }
    if (r > 60) {
        writeMinutes(r, r <= 69);
        return;
    }
    writeLastMinute(r);
}

void stopTheSeasonsWatch(int sceneIndex, const Ref<stopWatch>& spring, const Ref<stopWatchAutumn>& autumn,
                         const Ref<stopWatchWinter>& winter) {
    switch (seasonOf(sceneIndex)) {
        case Season::Spring:
            if (spring) spring->setEnabled(false);
            break;
        case Season::Autumn:
            if (autumn) autumn->setEnabled(false);
            break;
        case Season::Winter:
            if (winter) winter->setEnabled(false);
            break;
    }
}

}  // namespace sr
