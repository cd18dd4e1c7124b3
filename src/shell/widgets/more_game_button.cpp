/*
 * Opens a web page from a button and tells the player if that fails. The constructor builds
 * default addresses from a data asset, `Start` connects the button, and a click goes through
 * `OpenLinkForPlayer`, which other code can call as well.
 */
#include "shell/widgets/more_game_button.h"

#include "engine/input/application.h"
#include "engine/ui/button.h"
#include "platform/plugin_manager.h"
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
    // A missing asset counts as an empty host, which leaves addresses that begin with a slash.
    const std::string host = site ? site->host : "";
    // Set in the constructor, so that both addresses have a value before any described field is
    // filled in.
    androidUrl = host + "/CoralluneGoogle.html";
    iosUrl = host + "/CoralluneiOS.html";
}

void MoreGameButton::Describe(Type<MoreGameButton>& type) {
    // `Start` relies on this button being there.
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
    // The effect is looked up when the delay is over, so an object without `autoShow` needs none.
    if (autoShow) After(showDelay, [this] { Need<UIEffect>().show(); });
}

void MoreGameButton::OnClick() {
    OpenLinkForPlayer(androidUrl);
}

void OpenLinkForPlayer(const std::string& link) {
    // The message appears only when `OpenLink` reports failure.
    if (Application::Current().OpenLink(link)) return;
    PluginManager::Instance().internalSDk().makeToast(
        "This page can't be opened: the game's files are damaged. Installing the game again mends them.");
}

}  // namespace corallune
