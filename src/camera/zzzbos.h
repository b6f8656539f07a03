#pragma once
#include "platform/behaviour.h"

namespace sr {

// A marker that some scenery carries; it does nothing.
class ZZZBOS : public Behaviour {};

}  // namespace sr
