/*
 * Takes tools over with their hints hidden, and wraps the tray's callback-based slides so that a
 * routine can await them.
 */
#pragma once

#include "interaction/tools/base_tool.h"
#include "interaction/tools/tweezer_plate.h"
#include "scenes/level/handling.h"

namespace corallune::Level4 {

inline void TakeOverWithoutTips(BaseTool& tool) {
    TakeOver(tool);
    tool.Object().Send("HideTips");
}

// The tray is captured by reference and must outlive the wait.
inline Done SlidIn(TweezerPlate& tray) {
    return Done([&tray](Callback<> done) { tray.Show(std::move(done)); });
}

inline Done SlidOut(TweezerPlate& tray) {
    return Done([&tray](Callback<> done) { tray.Hide(std::move(done)); });
}

}  // namespace corallune::Level4
