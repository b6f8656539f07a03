#pragma once
#include <stdexcept>

namespace sr {

// A level file that cannot be played. The message names the file and the object (or the line
// of a JSON syntax error) and says what was expected: "levels/03.tmj: object 12 (saw): ...".
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sr
