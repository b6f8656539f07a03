#include "content/map/declared_property.h"

#include <cstdio>
#include <cstdlib>

namespace sr::property {

// Through the float's shortest text that reads back as the same float, so that 0.2f is
// declared (and written for Tiled) as 0.2. Nine digits always do.
DeclaredProperty number(std::string name, float fallback) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(fallback));
        if (std::strtof(text, nullptr) == fallback) break;
    }
    return {std::move(name), std::strtod(text, nullptr)};
}

DeclaredProperty integer(std::string name, int fallback) { return {std::move(name), fallback}; }
DeclaredProperty flag(std::string name, bool fallback) { return {std::move(name), fallback}; }
DeclaredProperty text(std::string name, std::string fallback) { return {std::move(name), std::move(fallback)}; }
DeclaredProperty requiredText(std::string name) { return {std::move(name), std::string(), true}; }
DeclaredProperty reference(std::string name) { return {std::move(name), MapRef{}, true}; }
DeclaredProperty optionalReference(std::string name) { return {std::move(name), MapRef{}}; }
DeclaredProperty references(std::string prefix, int shown) { return {std::move(prefix), MapRef{}, true, shown}; }

}  // namespace sr::property
