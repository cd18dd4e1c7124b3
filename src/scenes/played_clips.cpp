#include "shell/rig/played_clips.h"

namespace corallune {
namespace {

// Each clip that a page's code plays by name, by its rig. A rig that lacks one is refused as it loads.
using Rig2D::PlayedClips::Add;
[[maybe_unused]] const bool LISTED = Add("home_stage", {"1", "2"}) &&        // home: ShowAnim
                                     Add("map_marker", {"walk", "idle"}) &&  // map: MapWalker
                                     Add("level2/stage", {"22"}) &&          // level 2: the start story
                                     Add("level2/closeup", {"delight", "soaked", "idle", "still"}) &&  // React
                                     Add("tamsek", {"cheer", "wave", "dance"}) &&         // level 2: APPLAUSE
                                     Add("level3/sereth_watching", {"say", "hooray"}) &&  // level 3: React
                                     Add("level4/song", {"74"}) &&                        // level 4: the start story
                                     Add("river_bank", {"walk"}) &&                       // level 5: the start story
                                     Add("camp_friends", {"eat"}) &&                      // level 5: the finish story
                                     Add("dovran", {"cheer", "wave"});                    // level 5: the onlooker

}  // namespace
}  // namespace corallune
