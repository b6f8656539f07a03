#pragma once

namespace sr {

// An enemy whose kill counts once in its life, however many stomps and shocks it takes: the
// hacker's stomp asks it through this, as the shock's hit does.
class CountsOneKill {
public:
    // True the first time only.
    virtual bool takeKill() = 0;

protected:
    ~CountsOneKill() = default;
};

}  // namespace sr
