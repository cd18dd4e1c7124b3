/*
 * Puts up a cover made from a template, runs a callback after a wait and then takes a cover down.
 * Wake enters each new layer in `blocks`, and the wait runs as a routine on the layer itself.
 * Remove works from the back of that list, so the order of arrival settles which cover goes.
 */
#include "platform/ads/ads_loading_layer.h"

#include "engine/scene/needs.h"
#include "engine/scene/template.h"

namespace corallune {
namespace {

constexpr float LINGER_SECONDS = 2.5f;
constexpr float SPIN_DEGREES_PER_SECOND = -200;

[[maybe_unused]] const bool NEEDED =
    Needs::Add(Template::ASSET_KIND, "AdsLoading", {Need::Holding<AdsLoadingLayer>("/")}) &&
    Needs::Add(Template::ASSET_KIND, "AdsLoadingBW", {Need::Holding<AdsLoadingLayer>("/")});

}  // namespace

REGISTER_COMPONENT(AdsLoadingLayer);

void AdsLoadingLayer::Describe(Type<AdsLoadingLayer>& type) {
    type.Field("studio", &AdsLoadingLayer::studio);
    type.Field("spinner", &AdsLoadingLayer::spinner);
}

void AdsLoadingLayer::ShowAdsBlock(Callback<> call, float dt, AdsLoadingStudio sto) {
    SceneObject* object = Template::Create(sto == AdsLoadingStudio::Brightwick ? "AdsLoadingBW" : "AdsLoading");
    if (!object) return;
    auto& layer = object->Need<AdsLoadingLayer>();
    layer.studio = sto;
    const auto callAndLeave = [call] {
        call();
        Remove(LINGER_SECONDS);
    };
    layer.Run(DelayCallBack(dt, {&layer, callAndLeave}));
}

void AdsLoadingLayer::Remove(float delay) {
    if (blocks->empty()) return;
    const Ref<AdsLoadingLayer> newest = blocks->back();
    // Taken off at once although the object lives on for `delay`, so a second Remove in that time
    // reaches the next older cover.
    blocks->pop_back();
    if (newest) newest->Object().Destroy(std::max(delay, 0.0f));
}

Routine AdsLoadingLayer::DelayCallBack(float dt, Callback<> call) {
    co_await Seconds(dt);
    call();
}

void AdsLoadingLayer::Wake() {
    blocks->push_back(this);
    // The wait before the ad runs on this object, so a scene change must not destroy it halfway.
    Object().KeepAcrossScenes();
}

void AdsLoadingLayer::Update() {
    if (!spinner) return;
    // Real time keeps it turning while game time stands still. A frame of 0.05 s turns it by -10
    // degrees.
    spinner->SetLocalAngle(WrapDegrees(spinner->LocalAngle() + SPIN_DEGREES_PER_SECOND * Time::RealDelta()));
}

}  // namespace corallune
