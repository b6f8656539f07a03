/*
 * Picks a level's music: scenes 10, 20 and 30 have boss tracks, other indices take their season's.
 */
#include "content/art/scenery_sprites.h"

namespace sr::scenery_sounds {

std::string levelMusic(int sceneIndex) {
    switch (sceneIndex) {
        case 10: return "music_boss_goblin";
        case 20: return "music_boss_soldier";
        case 30: return "music_boss_knight";
        default: return "music_" + scenery_sprites::season(sceneIndex);
    }
}

}  // namespace sr::scenery_sounds
