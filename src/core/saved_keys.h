#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sr {

class PrefsStore;

// Every key of the preferences store. Values are 32-bit integers; an absent key reads 0.
namespace keys {
// Progress.
inline constexpr std::string_view altin = "altin";              // saved gold
inline constexpr std::string_view levelsayisi = "levelsayisi";  // levels 1 up to this may be entered
inline constexpr std::string_view yildizPrefix = "yildiz";      // + scene index: stars of that level
inline constexpr std::string_view bitti = "bitti";              // 1: the final goal has been reached
// Settings and one-time flags.
inline constexpr std::string_view ses = "ses";              // sound effects: 1 on, 0 off
inline constexpr std::string_view muzik = "muzik";          // menu music: 1 on, 0 off
inline constexpr std::string_view sarki = "sarki";          // level music: 3 on, 2 off
inline constexpr std::string_view ilkmi = "ilkmi";          // present: the intro story has been seen
inline constexpr std::string_view tipgoster = "tipgoster";  // present: the first tip has been shown
// Comfort options (core/comfort_options.h): the index of the chosen value; 0, as when absent,
// is the game as it always was.
inline constexpr std::string_view shake = "shake";                  // screen shake: full, half, off
inline constexpr std::string_view buttonSize = "buttonSize";        // touch buttons: normal, large, small
inline constexpr std::string_view buttonOpacity = "buttonOpacity";  // touch buttons: 80, 100, 60, 40 %
inline constexpr std::string_view leftHanded = "leftHanded";        // 1: move buttons right, jump and shock left
inline constexpr std::string_view fullscreen = "fullscreen";        // 1: the desktop window fills the screen
// Hand-over values.
inline constexpr std::string_view eklencekaltin = "eklencekaltin";  // reward gold for the next level start
inline constexpr std::string_view odullu = "odullu";                // rewarded ads not yet credited
inline constexpr std::string_view sokyonu = "sokyonu";              // direction of the latest shock: 1 or -1
inline constexpr std::string_view bb = "bb";                        // direction of the latest bullet: 1 or 0
}  // namespace keys

// Values the switches take.
inline constexpr std::int32_t kSoundOn = 1;
inline constexpr std::int32_t kMenuMusicOn = 1;
inline constexpr std::int32_t kLevelMusicOn = 3;
inline constexpr std::int32_t kLevelMusicOff = 2;

// The most stars a level can earn; the menu shows none for a stored count above it.
inline constexpr std::int32_t kMaxStars = 3;

// "yildiz" followed by the scene index in decimal: "yildiz1" ... "yildiz30".
std::string starKey(int sceneIndex);

// Creates the first-run defaults that are missing, in the order the main menu makes them:
// "muzik" 1, "ses" 1, "levelsayisi" 1, "sarki" 3, then "altin" 15. Existing keys are kept.
void createMissingDefaults(PrefsStore& prefs);

}  // namespace sr
