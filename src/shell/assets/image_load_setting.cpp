/*
 * Readies a scene's armatures to get their textures from the streaming-assets folder. The search
 * fills `armatures` from below the first layer scaler it finds, and the set step passes each
 * listed armature that has texture frames to `Equip`, which puts a configured `DynamicAsset` on
 * it. The set step works on the list as it stands, so the search, or filling the list by hand, has
 * to come first.
 */
#include "shell/assets/image_load_setting.h"

#include "engine/scene/scenes.h"
#include "shell/assets/dynamic_asset.h"
#include "shell/widgets/scalers.h"

namespace corallune {

REGISTER_COMPONENT(ImageLoadSetting);

void ImageLoadSetting::Describe(Type<ImageLoadSetting>& type) {
    type.Field("armatures", &ImageLoadSetting::armatures);
    type.Field("autoLoad", &ImageLoadSetting::autoLoad);
    type.Field("searchArmature", &ImageLoadSetting::searchArmature);
    type.Field("startSet", &ImageLoadSetting::startSet);
    type.Handler("StartSearch", &ImageLoadSetting::StartSearch);
    type.Handler("StartSet", &ImageLoadSetting::StartSet);
}

void ImageLoadSetting::StartSearch() {
    searchArmature = false;
    const auto scalers = SceneObject::FindAll<Native2DLayerScaler>();
    if (scalers.empty()) return Log::Warning("{}: the scene has no Native2DLayerScaler to search", Path());
    const auto found = scalers.front()->Object().GetAllBelow<Rig2D::Armature>();
    armatures.assign(found.begin(), found.end());
}

void ImageLoadSetting::StartSet() {
    // An empty list leaves `startSet` ticked: the tick is cleared only when there is something to
    // go through.
    if (armatures.empty()) return;
    startSet = false;
    for (Rig2D::Armature* armature : armatures) {
        if (armature && armature->textureFrames) Equip(*armature);
    }
}

void ImageLoadSetting::Equip(Rig2D::Armature& armature) const {
    const std::vector<Asset<Material>>& materials = armature.textureFrames->materials;
    if (materials.size() > 1) return Log::Info("动画: {} 的material大于2，跳过，请重新导出动画！", armature.Name());
    // With no material, a null first one or no main texture, the armature keeps the `DynamicAsset`
    // it had.
    const Asset<Texture> texture = materials.empty() || !materials[0] ? nullptr : materials[0]->MainTexture();
    if (!texture) return;

    // Destroyed at once, so that a repeated run replaces the component instead of adding a second.
    if (auto* earlier = armature.Get<DynamicAsset>()) earlier->DestroyNow();
    DynamicAsset& picture = armature.Object().Add<DynamicAsset>();
    picture.replaceMatTexture = true;
    picture.material = materials[0];
    // In a scene named `Farm`, the textures `cow` and `cow.png` both give
    // `Resources/Farm/cow.png`.
    const bool hasSuffix = texture->name.find(".png") != std::string::npos;
    picture.SetUrl(fmt::format("Resources/{}/{}{}", Scenes::ActiveName(), texture->name, hasSuffix ? "" : ".png"));
    picture.autoLoad = autoLoad;
}

}  // namespace corallune
