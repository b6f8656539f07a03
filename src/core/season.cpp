/*
 * Checks at compile time that seasons change after levels 10 and 20.
 */
#include "core/season.h"

static_assert(sr::seasonOf(10) == sr::Season::Spring && sr::seasonOf(11) == sr::Season::Autumn &&
              sr::seasonOf(20) == sr::Season::Autumn && sr::seasonOf(21) == sr::Season::Winter);
