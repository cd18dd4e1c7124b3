#pragma once

#include "shell/rig/armature.h"

namespace corallune {

/// An editing aid: gives each armature a `DynamicAsset` that streams its texture in from "Resources/<scene>/".
class ImageLoadSetting : public Component {
public:
    std::vector<Ref<Rig2D::Armature>> armatures;
    /// For the components that it adds.
    bool autoLoad = false;
    /// An author's ticks for the two operations, which clear them. Setting them starts nothing.
    bool searchArmature = false;
    bool startSet = false;

    static void Describe(Type<ImageLoadSetting>& type);

    /// Lists the armatures below the scene's `Native2DLayerScaler`.
    void StartSearch();
    void StartSet();

protected:
    void Start() override { Object().name = "[ImageLoadSetting]"; }

private:
    void Equip(Rig2D::Armature& armature) const;
};

}  // namespace corallune
