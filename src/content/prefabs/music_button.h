#pragma once
#include <optional>
#include <string_view>

namespace sr {

class AudioSource;
class MusicButton;
class Object;

// The four music buttons; they differ in the volume they switch on to and in the click.
enum class MusicButtonKind { ackapamuzik, m2ackapa, m3ackapa, ss };

// The variant by its class name ("ackapamuzik", ...); nothing for any other name.
std::optional<MusicButtonKind> musicButtonKindNamed(std::string_view name);

// Makes the level display's music button (`muzikbut`, an object with a Button) switch
// `music` between off and the variant's volume and save "sarki". `ackapamuzik` gets a click
// source of its own on the same object.
MusicButton& addMusicButton(Object& muzikbut, AudioSource& music, MusicButtonKind kind = MusicButtonKind::ackapamuzik);

}  // namespace sr
