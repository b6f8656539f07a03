#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "core/saved_keys.h"

namespace sr {

class PrefsStore;

// One value an option can take: its word on the options page and what the game does with it.
struct ComfortChoice {
    const char* caption;
    float value;
};

// A comfort option of the options page, kept under a key of its own as the index of its
// choice. Index 0 (an absent key) is the game as it always was; an index the list does not
// hold (a hand-edited file) reads as 0 too.
struct ComfortOption {
    std::string_view key;
    const char* title;  // the page writes "TITLE : CAPTION"
    std::span<const ComfortChoice> choices;

    int chosenIndex(const PrefsStore& prefs) const;
    float chosen(const PrefsStore& prefs) const { return choices[static_cast<std::size_t>(chosenIndex(prefs))].value; }
    bool on(const PrefsStore& prefs) const { return chosen(prefs) != 0; }
};

namespace comfort {

// Scales the camera's jitter and tilt.
inline constexpr ComfortChoice kShakeChoices[] = {{"FULL", 1}, {"HALF", 0.5f}, {"OFF", 0}};
// Scales the on-screen buttons of a level, each staying in its corner.
inline constexpr ComfortChoice kButtonSizeChoices[] = {{"NORMAL", 1}, {"LARGE", 1.2f}, {"SMALL", 0.8f}};
// The on-screen buttons' alpha, before the gamepad's fade.
inline constexpr ComfortChoice kButtonOpacityChoices[] = {{"80%", 0.8f}, {"100%", 1}, {"60%", 0.6f}, {"40%", 0.4f}};
inline constexpr ComfortChoice kOffOn[] = {{"OFF", 0}, {"ON", 1}};

inline constexpr ComfortOption shake{keys::shake, "SCREEN SHAKE", kShakeChoices};
inline constexpr ComfortOption buttonSize{keys::buttonSize, "BUTTON SIZE", kButtonSizeChoices};
inline constexpr ComfortOption buttonOpacity{keys::buttonOpacity, "BUTTON OPACITY", kButtonOpacityChoices};
// Swaps the sides of the move buttons and of the jump and shock buttons.
inline constexpr ComfortOption leftHanded{keys::leftHanded, "LEFT-HANDED", kOffOn};
// Desktop only; F11 toggles it as well.
inline constexpr ComfortOption fullscreen{keys::fullscreen, "FULLSCREEN", kOffOn};

}  // namespace comfort

}  // namespace sr
