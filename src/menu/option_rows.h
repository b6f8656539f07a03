#pragma once
#include <string_view>

#include "core/comfort_options.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace sr {

// A row of the options page that steps one comfort option through its choices, one a
// press ("next"), saves the choice and writes it on the row: "SCREEN SHAKE : HALF".
class ComfortSwitch : public Behaviour {
public:
    const ComfortOption* option = nullptr;
    Ref<TextLabel> caption;
    Ref<AudioSource> click;  // the menu's click, heard when sound effects are on

    ComfortSwitch();

    // Writes the stored choice.
    void setup() override;
    void next();

private:
    void write();
};

// The switch picture of an on/off row, following the saved value of its key every frame,
// whoever changes it (the row, the menu manager, F11 on the desktop).
class SwitchPicture : public Behaviour {
public:
    std::string_view key;
    std::int32_t onValue = 1;
    Sprite on, off;
    Ref<Image> picture;

    void frame() override;
};

}  // namespace sr
