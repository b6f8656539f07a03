/*
 * Each helper fills a PropertySpec by position, so the order of that struct's fields matters, and
 * the C++ type of the default settles the property's type.
 */
#include "content/property_spec.h"

#include <charconv>

namespace sr::property {

// Through the float's shortest text, so that 0.2f is declared (and written for Tiled) as 0.2.
PropertySpec number(std::string name, float fallback) {
    char text[32];
    // Widening 0.2f directly would give 0.200000003 or so. The text has no terminator, so the
    // returned end bounds the parse.
    const char* end = std::to_chars(text, text + sizeof text, fallback).ptr;
    double value = 0;
    std::from_chars(text, end, value);
    return {std::move(name), value};
}

PropertySpec integer(std::string name, int fallback) { return {std::move(name), fallback}; }
PropertySpec flag(std::string name, bool fallback) { return {std::move(name), fallback}; }
PropertySpec text(std::string name, std::string fallback) { return {std::move(name), std::move(fallback)}; }
PropertySpec requiredText(std::string name) { return {std::move(name), std::string(), true}; }
PropertySpec reference(std::string name) { return {std::move(name), MapRef{}, true}; }
PropertySpec optionalReference(std::string name) { return {std::move(name), MapRef{}}; }
PropertySpec references(std::string prefix, int shown) { return {std::move(prefix), MapRef{}, true, shown}; }

}  // namespace sr::property
