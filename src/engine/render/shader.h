#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/storage/resources.h"

namespace corallune {

class Material;
class Texture;

/// The name of a material's property as a number, which is quicker to look up than the text.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}

    bool operator==(const ShaderProperty&) const = default;

private:
    int m_id;
};

/// A fragment program in GLSL ES 1.00, compiled when first drawn with. Those in content/shaders are named by
/// their file names. These are declared for it:
///
///     varying vec2 uv;             // texture coordinate
///     varying vec4 color;          // vertex colour times the renderer's tint
///     varying vec2 world;          // position in the world (in pixels for immediate drawing)
///     uniform sampler2D _MainTex;  // the piece's own texture, else the material's
///
/// Its other uniforms (float, vec2 to vec4, sampler2D) take the material's properties of the same names.
/// Where the material has none, a texture and "_Color" are white and the rest are 0.
class Shader {
public:
    static constexpr std::string_view ASSET_KIND = "shader";
    static Asset<Shader> LoadAsset(const ResourceEntry& entry);

    Shader(std::string name, std::string source);
    ~Shader();

    const std::string& Name() const { return m_name; }
    /// Compiles it now; a failure is logged, once.
    bool Compile();

private:
    friend class Device;
    struct Program;

    /// Makes it the device's program, with the material's values; false when it does not compile.
    bool Use(const Rect& view, Texture* mainTexture, const Material* material);

    std::string m_name;
    std::string m_source;
    std::unique_ptr<Program> m_program;
};

}  // namespace corallune
