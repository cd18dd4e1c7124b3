#pragma once

#include "interaction/tools/base_tool.h"
#include "interaction/tools/tweezer_plate.h"

namespace corallune::Level4 {

/// Takes a tool out of the child's hand: it stays where it is, and its tips go.
inline void TakeOver(BaseTool& tool) {
    tool.SetDragEnable(false);
    tool.drager()->releaseAutoBack = false;
    tool.Object().Send("HideTips");
}

inline Done SlidIn(TweezerPlate& tray) {
    return Done([&tray](Callback<> done) { tray.Show(std::move(done)); });
}

inline Done SlidOut(TweezerPlate& tray) {
    return Done([&tray](Callback<> done) { tray.Hide(std::move(done)); });
}

}  // namespace corallune::Level4
