#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"

namespace corallune {

/// Materials hold these as numbers in "_BlendSrc" and "_BlendDst".
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
ENUM_NAMES(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
           OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);

/// A shader with values for its properties. The blend is "_BlendSrc" and "_BlendDst", at first SrcAlpha and
/// OneMinusSrcAlpha. A source factor of SrcAlpha is not applied to alpha itself, so coverage adds up properly
/// in a render texture.
class Material {
public:
    static constexpr std::string_view ASSET_KIND = "data";
    static constexpr bool PAGES_NEED_IT = true;
    static Asset<Material> LoadAsset(const ResourceEntry& entry);

    /// With none, a piece is its texture times its colour times "_Color".
    Asset<Shader> shader;

    explicit Material(Asset<Shader> shader = nullptr);

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetVector(ShaderProperty property, Vec4 value);
    void SetColor(ShaderProperty property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    void SetTexture(ShaderProperty property, Asset<Texture> texture);
    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Vec4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    Asset<Texture> GetTexture(ShaderProperty property) const;

    /// "_Color".
    void SetTint(Color tint);
    Color Tint() const;
    /// "_MainTex".
    void SetMainTexture(Asset<Texture> texture);
    Asset<Texture> MainTexture() const;
    void SetBlend(BlendFactor source, BlendFactor destination);
    BlendFactor SourceFactor() const;
    BlendFactor DestinationFactor() const;

private:
    struct Value {
        ShaderProperty property;
        Vec4 vector;
        Asset<Texture> texture;
    };

    Value& Slot(ShaderProperty property);
    const Value* Find(ShaderProperty property) const;

    std::vector<Value> m_values;
};

/// A scene writes a material in place, or names a data asset that holds one, which all its users then share:
/// `{shader: clip.frag, texture: key, color: "#fff0e0", blend: [SrcAlpha, One], values: {_Cutoff: 0.5},
/// textures: {_MaskTex: key}}`. Every part may be left out.
template <>
struct Codec<Asset<Material>> {
    static void Read(Asset<Material>& material, const Node& node, const Resolver&);
};

}  // namespace corallune
