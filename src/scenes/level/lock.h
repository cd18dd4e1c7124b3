#pragma once

#include "shell/popups/block_layer.h"

namespace corallune {

/// Holds all input with one blocker while a step's moves and animations play.
inline void Lock() {
    BlockLayer::Show();
}

inline void Unlock() {
    BlockLayer::Remove();
}

}  // namespace corallune
