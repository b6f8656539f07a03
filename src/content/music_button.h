#pragma once

namespace sr {

class AudioSource;
class Object;
class Scene;

// The four music buttons; they differ in the volume they switch on to and in the click.
enum class MusicButtonKind { ackapamuzik, m2ackapa, m3ackapa, ss };

// The music button of a level's display (`muzikbut`), in the top-right corner: switches
// `music` between off and the variant's volume and saves "sarki". `ackapamuzik` carries its
// own click source. The button's name is "music"; move its UiRect to place it elsewhere.
Object& buildMusicButton(Scene& scene, Object* parent, AudioSource& music,
                         MusicButtonKind kind = MusicButtonKind::ackapamuzik);

}  // namespace sr
