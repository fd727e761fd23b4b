// One running copy of the game at a time.
#pragma once

namespace plat {

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // True when another copy of the game is running. The first call also claims
    // the game for this process, which keeps it until it ends (a copy that was
    // killed releases it too).
    virtual bool OtraCopiaEnMarcha() = 0;
};

}  // namespace plat
