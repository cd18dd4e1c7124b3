#include "engine/scene/component.h"
#include "platform/bridge/callback_interfaces.h"

namespace corallune {

/// The host has no more-games pictures for this button to show, so it takes itself out of the scene.
class PluginMoreGameButton : public Component, public IMoreGameInterface {
public:
    void OnMoreGameDownloadImagesFinished(const std::string&) override {}
    void OnMoreGameDidAppear(const std::string&) override {}
    void OnMoreGameDidDisappear(const std::string&) override {}

private:
    void Start() override { Object().Destroy(); }
};

REGISTER_COMPONENT(PluginMoreGameButton);

}  // namespace corallune
