#pragma once
#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sr {

class hacker_script;

// Rounds to the nearest whole number, halves to the even neighbour (88.5 -> 88, 89.5 -> 90).
std::int32_t roundHalfEven(float seconds);

// The countdown of a level, shown as m:ss in the label of its own object. The label changes
// when the rounded remaining time drops, so 89 first shows once less than 89.5 s remain.
// The last nine seconds turn the label red; each whole second at or below zero costs the
// hacker one health point. Other parts stop it by disabling it.
class SeasonStopwatch : public Behaviour {
public:
    Ref<hacker_script> hacker;

    void setup() override;
    void frame() override;

    float remaining() const { return anlikSure; }
    std::int32_t shown() const { return yazanSure; }

protected:
    explicit SeasonStopwatch(std::int32_t startSeconds)
        : yazanSure(startSeconds), anlikSure(static_cast<float>(startSeconds)) {}
    // Writes the label for a rounded time below the last one written.
    virtual void write(std::int32_t r);
    // Above one minute: whole minutes, then the seconds; `padded` puts a 0 before them.
    void writeMinutes(std::int32_t r, bool padded);
    // The last minute: 0:59 down to 0:10, red 0:09 to 0:01, then 0:00 and a health point lost.
    void writeLastMinute(std::int32_t r);
    void setLabel(const std::string& text);

    std::int32_t yazanSure;

private:
    Ref<TextLabel> yazi;
    float anlikSure;
};

// Spring levels: 90 s.
class stopWatch final : public SeasonStopwatch {
public:
    stopWatch() : SeasonStopwatch(90) {}
};

// Autumn levels: 120 s; the first label is 1:59.
class stopWatchAutumn final : public SeasonStopwatch {
public:
    stopWatchAutumn() : SeasonStopwatch(120) {}
};

// Winter levels: 150 s, with "2:00" as a second mark that holds like "1:00".
class stopWatchWinter final : public SeasonStopwatch {
public:
    stopWatchWinter() : SeasonStopwatch(150) {}

protected:
    void write(std::int32_t r) override;
};

// Stops the watch of the season the scene belongs to; a level holds only that one.
void stopTheSeasonsWatch(int sceneIndex, const Ref<stopWatch>& spring, const Ref<stopWatchAutumn>& autumn,
                         const Ref<stopWatchWinter>& winter);

}  // namespace sr
