#pragma once
#include "platform/scene.h"

namespace sr {

// The electric shock the hacker fires: tag "atilan", a small dynamic body under ordinary
// gravity, a solid box, its crackle (muted by the shock itself when sound is off) and the
// looping frames of firlatilan_script.
Template shockTemplate();

// A puff of dust that plays once and clears itself away.
Template dustTemplate();

}  // namespace sr
