#include <gmock/gmock.h>

#include "engine/input/application.h"
#include "support/world_test.h"

namespace corallune {
namespace {

using TouchTargets = WorldTest;

// A button, toggle or drag that nothing can catch a touch for leaves the child nothing to touch, so the file is
// refused, naming the one that should have held the graphic or set the size.
TEST_F(TouchTargets, WhatTakesTouchesNeedsAGraphicToCatchThemAndASizeAboveZero) {
    AddTemplate("Blank", "RectTransform: {size: 80}\nchildren: [{name: Picture, Image: {raycastTarget: false}}]");
    AddTemplate("Flat", "RectTransform: {size: [80, 0]}\nImage: {}");
    struct Case {
        std::string scene;
        /// The line that says why the scene is refused, and the file that should have held what it lacks; none when
        /// it loads.
        const char* says;
        std::string heldBy;
    };
    const Case cases[] = {
        {"- {name: Play, RectTransform: {size: 100}, Image: {}, Button: {}}", "", ""},
        // Its own graphic may be off while the code keeps the child from touching it.
        {"- {name: Play, RectTransform: {size: 100}, Image: {raycastTarget: false}, Toggle: {}}", "", ""},
        // A graphic below it catches the touches for it; a stretched rectangle takes its size from its parent's.
        {"- {name: Play, Button: {}, children: [{name: Face, RectTransform: {size: 50}, Image: {}}]}", "", ""},
        {"- {name: Play, RectTransform: {anchor: stretch, size: 0}, Image: {}, Button: {}}", "", ""},
        // A padding that grows the touch area makes up for a rectangle of no size.
        {"- {name: Play, RectTransform: {size: 0}, Image: {hitPadding: 10}, Button: {}}", "", ""},
        {"- {name: Play, RectTransform: {size: 100}, Button: {}}",
         "placer:1: Button takes touches, but no graphic of its object or below it catches them", ""},
        // Below it, one that doesn't catch them, or that the scene starts inactive, won't do.
        {"- {name: Play, Button: {}, children: [{name: Face, Image: {raycastTarget: false}},\n"
         "  {name: Off, active: false, Image: {}}]}",
         "placer:1: Button takes touches, but no graphic", ""},
        {"- {name: Play, RectTransform: {size: [100, 0]}, Image: {}, Button: {}}",
         "placer:1: \"size\" must be above 0, not 0, where Button takes touches", ""},
        {"- {name: Play, RectTransform: {anchor: stretch-left, size: [0, -5]}, Image: {}, Toggle: {}}",
         "placer:1: \"size\" must be above 0, not 0, where Toggle takes touches", ""},
        // What the template lacks is the template's to mend, though the scene brings the button.
        {"- {template: Blank, Button: {}}", "placer:1: Button takes touches, but no graphic", "Blank"},
        {"- {template: Flat, Button: {}}", "Flat:1: \"size\" must be above 0, not 0, where Button takes touches", ""},
    };
    Application& application = Application::Current();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.scene);
        Resources::AddText("scene", "placer", one.scene);
        const std::string_view says = one.says;
        const int earlier = says.empty() ? 0 : log.Count(one.says);
        EXPECT_EQ(Scenes::Load("placer"), says.empty());
        const Application::Refusal refusal = application.TakeRefusal();
        if (says.empty()) continue;
        EXPECT_EQ(log.Count(one.says), earlier + 1);
        EXPECT_EQ(refusal.heldBy, one.heldBy);
    }
}

}  // namespace
}  // namespace corallune
