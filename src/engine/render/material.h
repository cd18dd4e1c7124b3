#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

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

/// A shader with values for its properties. The blend is "_BlendSrc" and "_BlendDst", at first SrcAlpha and
/// OneMinusSrcAlpha. A source factor of SrcAlpha is not applied to alpha itself, so coverage adds up properly
/// in a render texture.
class Material {
public:
    /// With none, a piece is its texture times its colour times "_Color".
    std::shared_ptr<Shader> shader;

    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetVector(ShaderProperty property, Vec4 value);
    void SetColor(ShaderProperty property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture);
    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Vec4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    std::shared_ptr<Texture> GetTexture(ShaderProperty property) const;

    /// "_Color".
    void SetTint(Color tint);
    Color Tint() const;
    /// "_MainTex".
    void SetMainTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> MainTexture() const;
    void SetBlend(BlendFactor source, BlendFactor destination);
    BlendFactor SourceFactor() const;
    BlendFactor DestinationFactor() const;

private:
    struct Value {
        ShaderProperty property;
        Vec4 vector;
        std::shared_ptr<Texture> texture;
    };

    Value& Slot(ShaderProperty property);
    const Value* Find(ShaderProperty property) const;

    std::vector<Value> m_values;
};

}  // namespace corallune
