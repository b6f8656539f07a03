#pragma once
#include "platform/behaviour.h"

namespace sr {

// Sits on the menu music's object and does nothing: the manager drives that music.
class anamenumuzik : public Behaviour {};

}  // namespace sr
