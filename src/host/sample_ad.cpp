/*
 * Plays a sample ad for three seconds of real time and reports whether it was watched to the end.
 * `Show` picks a template by kind and stores the options and the callback; `Update` counts the
 * time played. A tap on close ends the ad, or first asks through a `HostDialog` when the options
 * hold a question. Each way out passes through `Close`.
 */
#include "host/sample_ad.h"

#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "host/host_dialog.h"

namespace corallune {
namespace {

constexpr float PLAY_SECONDS = 3;

const char* TemplateOf(AdType kind) {
    if (kind == AdType::AdTypeRewardedAds) return "host/RewardedAd";
    return kind == AdType::AdTypeCrosspromoAds ? "host/CrossPromotionAd" : "host/Ad";
}

[[maybe_unused]] const bool NEEDED =
    Needs::Add(Template::ASSET_KIND, "host/RewardedAd", {Need::Holding<SampleAd>("/")}) &&
    Needs::Add(Template::ASSET_KIND, "host/CrossPromotionAd", {Need::Holding<SampleAd>("/")}) &&
    Needs::Add(Template::ASSET_KIND, "host/Ad", {Need::Holding<SampleAd>("/")});

}  // namespace

REGISTER_COMPONENT(SampleAd);

void SampleAd::Describe(Type<SampleAd>& type) {
    type.Field("progress", &SampleAd::progress).Required();
    type.Handler("OnClickClose", &SampleAd::OnClickClose);
}

void SampleAd::Show(AdType kind, AdOptions options, Callback<bool> closed) {
    SceneObject* view = CreateHostView(TemplateOf(kind));
    if (!view) {
        if (closed) closed(false);
        return;
    }
    auto& ad = view->Need<SampleAd>();
    ad.m_options = std::move(options);
    ad.m_closed = std::move(closed);
}

void SampleAd::Update() {
    // Time stands still while the question is open, so an ad cannot become watched behind it.
    if (!m_asking) m_played += Time::RealDelta();
    // After 1.5 of the 3 seconds the bar is half full.
    progress->fillAmount = Clamp01(m_played / PLAY_SECONDS);
}

void SampleAd::OnClickClose() {
    // The presence of "alertText" alone decides whether to ask; a missing button text comes out
    // empty.
    if (IsWatched() || !m_options.contains("alertText")) {
        Close();
        return;
    }
    // Set before the dialog is shown, because `HostDialog::Show` answers no at once when it cannot
    // make its view. The ad then closes.
    m_asking = true;
    const auto answer = [this](bool goOn) {
        m_asking = false;
        if (!goOn) Close();
    };
    HostDialog::Show("host/Question", {m_options["alertText"], m_options["closeText"], m_options["continueText"]},
                     {this, answer});
}

void SampleAd::Close() {
    Object().Destroy();
    std::exchange(m_closed, nullptr)(IsWatched());
}

bool SampleAd::IsWatched() const {
    return m_played >= PLAY_SECONDS;
}

}  // namespace corallune
