/*
 * Turns the display's ready-made button into a music switch by adding one of four MusicButton
 * components to its object, filling the fields they share and binding the press to the component's
 * method.
 */
#include "content/prefabs/music_button.h"

#include "content/art/menu_art.h"
#include "content/prefabs/ui_pieces.h"
#include "menu/music_buttons.h"
#include "platform/audio.h"

namespace sr {

namespace {

MusicButton& addVariant(Object& o, MusicButtonKind kind) {
    switch (kind) {
        case MusicButtonKind::ackapamuzik: {
            auto& b = o.add<ackapamuzik>();
            auto& click = o.add<AudioSource>();
            click.clip = AudioClip{menu_art::click};
            b.button = click;
            return b;
        }
        case MusicButtonKind::m2ackapa: return o.add<m2ackapa>();
        case MusicButtonKind::m3ackapa: return o.add<m3ackapa>();
        case MusicButtonKind::ss: return o.add<ss>();
    }
    // Reached only by a value outside the four enumerators, since each case above returns.
    return o.add<ss>();
}

}  // namespace

std::optional<MusicButtonKind> musicButtonKindNamed(std::string_view name) {
    if (name == "ackapamuzik") return MusicButtonKind::ackapamuzik;
    if (name == "m2ackapa") return MusicButtonKind::m2ackapa;
    if (name == "m3ackapa") return MusicButtonKind::m3ackapa;
    if (name == "ss") return MusicButtonKind::ss;
    return std::nullopt;
}

MusicButton& addMusicButton(Object& muzikbut, AudioSource& music, MusicButtonKind kind) {
    Button& durum = *muzikbut.get<Button>();
    // The variant comes back as its base class, so the fields below are set in one place for all
    // four.
    MusicButton& b = addVariant(muzikbut, kind);
    b.devam = Sprite{menu_art::musicOn};
    b.dur = Sprite{menu_art::musicOff};
    b.durum = durum;
    b.ses = music;
    // The button starts with the music-on picture, the same sprite that devam holds.
    durum.image = b.devam;
    ui::bind(durum, b, "gorunumDegis");
    return b;
}

}  // namespace sr
