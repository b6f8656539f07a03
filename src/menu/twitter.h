#pragma once
#include <string>

#include "platform/behaviour.h"

namespace sr {

// The link button that opens the maker's social-media profile page in the browser.
class twitter : public Behaviour {
public:
    twitter();
    // Bound to the link button.
    void Open();

private:
    std::string url;
};

}  // namespace sr
