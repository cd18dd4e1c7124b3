/*
 * Loads a picture or a sheet by `_url` through `ResManager` and puts it on an image, a sprite
 * renderer or a material. `LoadSprite` sends a record, `Take` receives it and keeps it in
 * `_asset`, and `ShowSprite` picks the frame to display. Changing the frame name works on the
 * `_asset` already held, while changing the url loads anew. `Init` loads the pictures of many
 * components as one group before it shows them.
 */
#include "shell/assets/dynamic_asset.h"

#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace corallune {
namespace {

// ".xml" anywhere but at the very start of the url makes it a sheet, so "heads.xml" gives
// `Sprites` and "head.png" gives `Sprite`.
ResManager::Record RecordFor(const std::string& url, bool textureReadonly) {
    const size_t suffix = url.find(".xml");
    auto record = std::make_shared<ResManager::Asset>();
    record->url = url;
    record->type = suffix != url.npos && suffix > 0 ? PictureType::Sprites : PictureType::Sprite;
    record->textureReadonly = textureReadonly;
    return record;
}

}  // namespace

REGISTER_COMPONENT(DynamicAsset);

void DynamicAsset::Describe(Type<DynamicAsset>& type) {
    type.Field("url", &DynamicAsset::_url).Names(FieldInfo::STREAMED);
    type.Field("frameName", &DynamicAsset::_frameName);
    type.Field("autoLoad", &DynamicAsset::autoLoad);
    type.Field("textureReadonly", &DynamicAsset::textureReadonly);
    type.Field("onInited", &DynamicAsset::onInited);
    type.Field("replaceMatTexture", &DynamicAsset::replaceMatTexture);
    type.Field("material", &DynamicAsset::material);
    type.Field("nameId", &DynamicAsset::nameId);
    type.Field("restoreOnDisable", &DynamicAsset::restoreOnDisable);
    type.Field("prevTex", &DynamicAsset::prevTex);
    type.Field("cacheAsset", &DynamicAsset::cacheAsset);
    type.Field("autoDisposeAsset", &DynamicAsset::autoDisposeAsset);
    type.Handler("SetUrl", &DynamicAsset::SetUrl);
    type.Handler("SetFrameName", &DynamicAsset::SetFrameName);
    type.Handler("LoadSprite", &DynamicAsset::LoadSprite);
    type.Handler("ShowSprite", &DynamicAsset::ShowSprite);
    type.Handler("RemoveSprite", &DynamicAsset::RemoveSprite);
}

// Made at first use and then kept. An image without a sprite would show as a plain rectangle, so
// this one, with an alpha of 0, stands in for none.
Asset<Sprite> DynamicAsset::transparentSprite() {
    Asset<Sprite>& sprite = m_TransparentSprite;
    if (!sprite) sprite = Sprite::Whole(Texture::FromBitmap(Bitmap(2, 2, {255, 255, 255, 0})));
    return sprite;
}

void DynamicAsset::Init(std::vector<Ref<DynamicAsset>> components, Callback<> onInited, Callback<float> onProgress) {
    ResManager::Records records;
    std::set<std::string> urls;
    for (const Ref<DynamicAsset>& component : components) {
        // Components that share a url ask for it once. The records are read-only here, whatever
        // the component's own `textureReadonly` says.
        if (component && urls.insert(component->_url).second) records.push_back(RecordFor(component->_url, true));
    }
    // Captures copies, since the group may finish after `Init` has returned. `onInited` is the
    // parameter, called once for the whole group, and each component is tested again before use.
    const auto showAll = [=](const ResManager::Records&) {
        for (DynamicAsset* component : components) {
            if (component) component->LoadSprite();
        }
        onInited();
    };
    ResManager& loader = ResManager::Instance();
    loader.LoadGroup(std::move(records), {&loader, showAll},
                     {&loader, [=](const ResManager::Records&, float progress) { onProgress(progress); }});
}

void DynamicAsset::Wake() {
    m_Image = Get<Image>();
    if (m_Image && !m_Image->sprite) m_Image->sprite = transparentSprite();
}

void DynamicAsset::Start() {
    if (autoLoad) LoadSprite();
}

void DynamicAsset::OnDestroy() {
    if (!cacheAsset && autoDisposeAsset) RemoveSprite(true);
}

void DynamicAsset::SetUrl(const std::string& url) {
    // `exchange` gives back the old url, so setting the same one again loads nothing. The old
    // picture stays up until the new one arrives, unless the new url is empty.
    if (std::exchange(_url, url) != url) LoadSprite();
}

void DynamicAsset::SetFrameName(const std::string& frameName) {
    if (std::exchange(_frameName, frameName) == frameName) return;
    // An empty name clears the picture but keeps `_asset`, so a later name can be shown without
    // loading.
    _frameName.empty() ? RemoveSprite(false) : ShowSprite();
}

void DynamicAsset::LoadSprite() {
    if (_url.empty()) return RemoveSprite(false);
    ResManager::Instance().LoadAsset(RecordFor(_url, textureReadonly), {this, &DynamicAsset::Take});
}

void DynamicAsset::Take(ResManager::Record record) {
    if (record->url != _url) return;  // Another picture was asked for while this one was loading.
    // `ShowSprite` reads `_asset`, so it is set first; `onInited` comes last, when the picture is
    // already up.
    _asset = std::move(record);
    if (cacheAsset) _asset->cached = true;
    ShowSprite();
    onInited();
}

void DynamicAsset::ShowSprite() {
    // A frame name set before the picture has loaded is not lost: `Take` calls this again.
    if (!_asset) return;
    if (replaceMatTexture) {
        if (material && _asset->texture) material->SetTexture(nameId.c_str(), _asset->texture);
        return;
    }
    const auto frame = _asset->sprites.find(_frameName);
    // A name that the sheet does not have falls back to the record's own `sprite`, as an empty
    // name does.
    Display(!_frameName.empty() && frame != _asset->sprites.end() ? frame->second : _asset->sprite);
}

void DynamicAsset::RemoveSprite(bool disposeAsset) {
    replaceMatTexture ? RestoreMaterial() : Display(nullptr);
    // `_asset` is emptied before `Dispose`, so a second call finds nothing to dispose of.
    // `IsInited` keeps this from using a manager that does not exist, as this also runs from
    // `OnDestroy`.
    if (disposeAsset && _asset && ResManager::IsInited()) std::exchange(_asset, nullptr)->Dispose();
}

void DynamicAsset::RestoreMaterial() {
    // `prevTex` is put back only when `restoreOnDisable` is set; otherwise the material keeps the
    // loaded texture.
    if (replaceMatTexture && restoreOnDisable && material) material->SetTexture(nameId.c_str(), prevTex);
}

void DynamicAsset::Display(Asset<Sprite> sprite) {
    // It may be given a picture before it wakes.
    if (!m_Image) m_Image = Get<Image>();
    if (m_Image) {
        m_Image->sprite = sprite ? std::move(sprite) : transparentSprite();
    } else if (auto* renderer = Get<SpriteRenderer>()) {
        // A renderer is given the null sprite as it is, where an image gets the transparent one.
        renderer->sprite = std::move(sprite);
    }
}

}  // namespace corallune
