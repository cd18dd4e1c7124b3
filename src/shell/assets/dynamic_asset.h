#pragma once

#include "engine/core/world_static.h"
#include "engine/render/material.h"
#include "shell/assets/res_manager.h"

namespace corallune {

class Image;

/// Puts a streaming-assets picture, or one frame of a sheet, on its object's UI image or sprite renderer, or into a
/// material. Components with the same url share one record of the `ResManager`. A picture that can't be loaded never
/// arrives: what was shown stays, and `onInited` is not raised.
class DynamicAsset : public Component {
public:
    bool autoLoad = false;
    bool textureReadonly = true;
    /// Raised each time its picture has been loaded and shown.
    SceneEvent<> onInited;

    /// The picture becomes the texture `nameId` of `material`, in place of a sprite.
    bool replaceMatTexture = false;
    Asset<Material> material;
    std::string nameId = "_MainTex";
    /// `prevTex` goes back into the material when this is disabled or the picture is removed.
    bool restoreOnDisable = false;
    Asset<Texture> prevTex;

    /// The picture outlives scene loads and this component.
    bool cacheAsset = false;
    bool autoDisposeAsset = false;

    static void Describe(Type<DynamicAsset>& type);
    /// What a UI image shows in place of no picture.
    static Asset<Sprite> transparentSprite();
    /// Loads the pictures of all `components` and shows them together, passing over those that are gone. `onInited`
    /// never comes if one of the pictures fails, or if there are none.
    static void Init(std::vector<Ref<DynamicAsset>> components, Callback<> onInited, Callback<float> onProgress = {});

    /// Setting another value shows that picture; an empty one removes the picture.
    const std::string& url() const { return _url; }
    void SetUrl(const std::string& url);
    const std::string& frameName() const { return _frameName; }
    void SetFrameName(const std::string& frameName);
    const ResManager::Record& asset() const { return _asset; }

    virtual void LoadSprite();
    virtual void ShowSprite();
    virtual void RemoveSprite(bool disposeAsset);

protected:
    void Wake() override;
    void Start() override;
    void OnDisable() override { RestoreMaterial(); }
    void OnDestroy() override;

private:
    void Take(ResManager::Record record);
    void RestoreMaterial();
    void Display(Asset<Sprite> sprite);

    static inline WorldStatic<Asset<Sprite>> m_TransparentSprite;

    Ref<Image> m_Image;
    std::string _url;
    std::string _frameName;
    ResManager::Record _asset;
};

}  // namespace corallune
