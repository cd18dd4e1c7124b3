#include "shell/widgets/more_game_button.h"

#include "engine/input/application.h"
#include "engine/ui/button.h"
#include "shell/effects/ui_effect.h"

namespace corallune {
namespace {

struct MoreGamesSite : DataAsset<MoreGamesSite> {
    std::string host;

    static void Describe(Type<MoreGamesSite>& type) { type.Field("host", &MoreGamesSite::host); }
};

}  // namespace

REGISTER_COMPONENT(MoreGameButton);

MoreGameButton::MoreGameButton() {
    const Asset<MoreGamesSite> site = Resources::Load<MoreGamesSite>("more_games");
    const std::string host = site ? site->host : "";
    androidUrl = host + "/CoralluneGoogle.html";
    iosUrl = host + "/CoralluneiOS.html";
}

void MoreGameButton::Describe(Type<MoreGameButton>& type) {
    type.Needs<Button>();
    type.Field("androidUrl", &MoreGameButton::androidUrl);
    type.Field("iosUrl", &MoreGameButton::iosUrl);
    type.Field("autoShow", &MoreGameButton::autoShow);
    type.Field("showDelay", &MoreGameButton::showDelay);
    type.Handler("OnClick", &MoreGameButton::OnClick);
}

void MoreGameButton::Start() {
    _button = Need<Button>();
    _button->onClick.Add(this, &MoreGameButton::OnClick);
    if (autoShow) After(showDelay, [this] { Need<UIEffect>().show(); });
}

void MoreGameButton::OnClick() {
    Application::Current().OpenLink(androidUrl);
}

}  // namespace corallune
