#include "shell/popups/block_layer.h"

#include "engine/scene/needs.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace corallune {
namespace {

// Without its BlockLayer a blocker would never be removed, and would take every touch for good; without its canvas and
// image it would take none, and a tap would reach what is busy. So it does too when its canvas sorts below 0, where the
// pages and popups sort, since what lies over it takes the tap first.
[[maybe_unused]] const bool NEEDED =
    Needs::Add(Template::ASSET_KIND, "BlockLayer2",
               {Need::Holding<BlockLayer>("/"), Need::Holding<Canvas>("/"), Need::Holding<Image>("/"),
                Need::Saying<Canvas>("/", "that sorts at 0 or above",
                                     [](const Canvas& canvas) { return canvas.sortingOrder >= 0; })});

}  // namespace

REGISTER_COMPONENT(BlockLayer);

void BlockLayer::Show(std::string_view name) {
    Template::Create(name);
}

void BlockLayer::Remove(float delay) {
    ForgetDestroyed();
    if (blocks->empty()) return;
    SceneObject& top = blocks->back()->Object();
    blocks->pop_back();
    if (delay > 0)
        top.Destroy(delay);
    else
        top.DestroyNow();
}

void BlockLayer::Wake() {
    ForgetDestroyed();
    blocks->push_back(this);
}

void BlockLayer::ForgetDestroyed() {
    std::erase_if(*blocks, [](const Ref<BlockLayer>& block) { return !block; });
}

}  // namespace corallune
