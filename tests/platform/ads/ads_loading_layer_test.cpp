/*
 * Checks when ad overlays make their call and when they leave the screen: overlapping across a
 * scene change, and alone after a call that throws.
 */
#include "platform/ads/ads_loading_layer.h"

#include "support/world_test.h"

namespace corallune {
namespace {

using AdsLoadingLayerTest = WorldTest;
using enum AdsLoadingLayer::AdsLoadingStudio;

TEST_F(AdsLoadingLayerTest, OverlappingOverlaysOutlastASceneAndGoNewestFirst) {
    std::string calls;
    AdsLoadingLayer::ShowAdsBlock({&world, [&] { calls += "a"; }}, 2, Default);
    Advance(1);
    AdsLoadingLayer::ShowAdsBlock({&world, [&] { calls += "b"; }}, 2, Brightwick);
    LoadScene("- name: Elsewhere");

    struct Moment {
        double after;
        const char* calls;
        bool first, second;
    };
    // Added up, the checks fall at 1.9, 2.1, 4.4, 4.6 and 5.6 s. The calls are due 2 s after their
    // overlays were shown, at 2 and 3 s, but the older overlay stays until the newer has gone.
    for (const Moment& moment : {Moment{0.9, "", true, true},
                                 {0.2, "a", true, true},
                                 {2.3, "ab", true, true},
                                 {0.2, "ab", true, false},
                                 {1, "ab", false, false}}) {
        Advance(moment.after);
        EXPECT_EQ(calls, moment.calls);
        EXPECT_EQ(SceneObject::Find("AdsLoading") != nullptr, moment.first);
        EXPECT_EQ(SceneObject::Find("AdsLoadingBW") != nullptr, moment.second);
    }
    AdsLoadingLayer::Remove(0);
}

TEST_F(AdsLoadingLayerTest, GoesEvenWhenTheCallFails) {
    AdsLoadingLayer::ShowAdsBlock({&world, [] { throw std::runtime_error("no ad"); }}, 2, Default);
    Advance(4.6);
    EXPECT_FALSE(SceneObject::Find("AdsLoading"));
    EXPECT_EQ(log.Count("no ad"), 1);
}

}  // namespace
}  // namespace corallune
