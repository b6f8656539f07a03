/*
 * Fetches its own object's image once in setup(), then animates it every frame.
 */
#include "menu/kelebekAnaMenu.h"

#include "platform/game.h"

namespace sr {

void kelebekAnaMenu::setup() { kelebek = object().get<Image>(); }

void kelebekAnaMenu::frame() { sa.advance(*kelebek, game().time().delta(), kPeriod); }

}  // namespace sr
