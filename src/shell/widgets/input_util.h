#pragma once

#include "engine/core/world_static.h"

namespace corallune {

/// Tells the world's touch components whether a press belongs to the UI in front of them.
class InputUtil {
public:
    /// Set while the loading overlay is up.
    static inline WorldStatic<bool> isOnUI;

    static bool CheckMouseOnUI() { return isOnUI || IsPointerOverUI(); }

private:
    static bool IsPointerOverUI();
    /// Looks at the fingers alone while there are any.
    static bool CheckTouchOnUI();
};

}  // namespace corallune
