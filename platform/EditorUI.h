// The level editor's tool windows (each one its own window over the game).
// The editor subsystem grows this interface with the windows it needs.
#pragma once

namespace plat {

class EditorUI {
public:
    virtual ~EditorUI() = default;
};

}  // namespace plat
