/*
 * Keeps a material's values in one flat list that is searched by property. Tint, main texture and
 * blend have no fields of their own: their setters write ordinary entries, so setting "_Color" or
 * "_BlendSrc" directly has the same effect. A scene's node becomes either a loaded asset, when it
 * is a key, or a new material built part by part through those same setters.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/scene/type.h"

namespace corallune {
namespace {

const ShaderProperty TINT("_Color");
const ShaderProperty MAIN_TEXTURE("_MainTex");
const ShaderProperty BLEND_SOURCE("_BlendSrc");
const ShaderProperty BLEND_DESTINATION("_BlendDst");

BlendFactor FactorNumbered(float number) {
    // A property can hold any number, so it is brought into the enum's range and cut to a whole
    // one: 2.7 gives DstColor, 12 gives OneMinusSrcAlpha and -3 gives Zero.
    return static_cast<BlendFactor>(std::clamp(number, 0.f, static_cast<float>(BlendFactor::OneMinusSrcAlpha)));
}

Asset<Material> ReadMaterial(const Node& map) {
    // The last branch below takes whatever is left for `textures`, so a key added here needs a
    // branch of its own.
    map.AllowOnly({"shader", "texture", "color", "blend", "values", "textures"});
    auto material = std::make_shared<Material>();
    // Parts are applied as they come: if `color` and a "_Color" under `values` are both given, the
    // later one wins.
    for (const Node& part : map.Entries()) {
        if (part.key == "shader") {
            material->shader = ReadValue<Asset<Shader>>(part);
        } else if (part.key == "texture") {
            material->SetMainTexture(ReadValue<Asset<Texture>>(part));
        } else if (part.key == "color") {
            material->SetTint(ReadValue<Color>(part));
        } else if (part.key == "blend") {
            const auto factors = ReadValue<std::vector<BlendFactor>>(part);
            if (factors.size() != 2) part.Fail("a blend is [source factor, destination factor]");
            material->SetBlend(factors[0], factors[1]);
        } else if (part.key == "values") {
            for (const Node& value : part.Entries()) material->SetVector(value.key.c_str(), ReadValue<Vec4>(value));
        } else {
            for (const Node& key : part.Entries())
                material->SetTexture(key.key.c_str(), ReadValue<Asset<Texture>>(key));
        }
    }
    return material;
}

}  // namespace

void Codec<Asset<Material>>::Read(Asset<Material>& material, const Node& node, const Resolver&) {
    if (node.IsScalar()) {
        material = Resources::Load<Material>(ReadAssetKey(node, Material::ASSET_KIND));
    } else {
        // Null clears the reference; a map makes a material that is not looked up by key.
        material = node.IsNull() ? nullptr : ReadMaterial(node);
    }
}

Asset<Material> Material::LoadAsset(const ResourceEntry& entry) {
    return ReadMaterial(ParseEntry(entry));
}

Material::Material(Asset<Shader> shader) : shader(std::move(shader)) {
    // An entry that is missing reads as zeros, which would mean a transparent black tint and a
    // blend of Zero and Zero.
    SetTint(Color::White());
    SetBlend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
}

void Material::SetVector(ShaderProperty property, Vec4 value) {
    Slot(property).vector = value;
}

void Material::SetTexture(ShaderProperty property, Asset<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

Vec4 Material::GetVector(ShaderProperty property) const {
    const Value* value = Find(property);
    // A property that was never set cannot be told from one set to zeros.
    return value ? value->vector : Vec4(0);
}

Color Material::GetColor(ShaderProperty property) const {
    const Vec4 channels = GetVector(property);
    return {channels.r, channels.g, channels.b, channels.a};
}

Asset<Texture> Material::GetTexture(ShaderProperty property) const {
    const Value* value = Find(property);
    return value ? value->texture : nullptr;
}

void Material::SetTint(Color tint) {
    SetColor(TINT, tint);
}

Color Material::Tint() const {
    return GetColor(TINT);
}

void Material::SetMainTexture(Asset<Texture> texture) {
    SetTexture(MAIN_TEXTURE, std::move(texture));
}

Asset<Texture> Material::MainTexture() const {
    return GetTexture(MAIN_TEXTURE);
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
    SetFloat(BLEND_SOURCE, static_cast<float>(source));
    SetFloat(BLEND_DESTINATION, static_cast<float>(destination));
}

BlendFactor Material::SourceFactor() const {
    return FactorNumbered(GetFloat(BLEND_SOURCE));
}

BlendFactor Material::DestinationFactor() const {
    return FactorNumbered(GetFloat(BLEND_DESTINATION));
}

// Finds the property's entry or appends an empty one, so each property has at most one. Vector and
// texture share it, and setting one leaves the other. Appending can move the list, so the
// reference is good only until the next new property.
Material::Value& Material::Slot(ShaderProperty property) {
    for (Value& value : m_values) {
        if (value.property == property) return value;
    }
    return m_values.emplace_back(Value{property});
}

const Material::Value* Material::Find(ShaderProperty property) const {
    for (const Value& value : m_values) {
        if (value.property == property) return &value;
    }
    return nullptr;
}

}  // namespace corallune
