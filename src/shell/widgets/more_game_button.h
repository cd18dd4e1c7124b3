#pragma once

#include "engine/scene/component.h"

namespace corallune {

class Button;

/// Opens an address, or a page that is shipped with the game; when that page can't be had, the player is told so.
void OpenLinkForPlayer(const std::string& link);

/// Makes its object's button open the page about our games. The addresses start with the `host` of the data asset
/// "more_games"; one without a host names a page that is shipped with the game.
class MoreGameButton : public Component {
public:
    std::string androidUrl;
    std::string iosUrl;
    /// Calls `show` of its object's `UIEffect`, `showDelay` seconds after it starts.
    bool autoShow = false;
    float showDelay = 0;

    MoreGameButton();
    static void Describe(Type<MoreGameButton>& type);

    void OnClick();

protected:
    void Start() override;

private:
    Ref<Button> _button;
};

}  // namespace corallune
