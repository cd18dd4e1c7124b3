/*
 * Turns a material's fragment source into a GL program and feeds it at draw time. The source is
 * joined to a fixed vertex program and prelude, compiled on first use, and its uniforms are listed
 * once after linking. Use then walks that list, looks each property up in the material and sends
 * the value, so names are compared while compiling and numbers while drawing.
 */
#include "engine/render/shader.h"

#include <SDL_opengles2.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/device.h"

namespace corallune {
namespace {

constexpr const char* VERTEX_PROGRAM = R"(
attribute vec4 positionAndUv;
attribute vec4 vertexColor;
uniform vec4 projection;
varying vec2 uv;
varying vec4 color;
varying vec2 world;
void main() {
    uv = positionAndUv.zw;
    color = vertexColor;
    world = positionAndUv.xy;
    gl_Position = vec4(world * projection.xy + projection.zw, 0.0, 1.0);
})";

// The closing #line makes the compiler count from the shader's own text, so that the line numbers
// in its complaints match the source file and not the joined string.
constexpr const char* FRAGMENT_PRELUDE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 uv;
varying vec4 color;
varying vec2 world;
uniform sampler2D _MainTex;
#line 1
)";

/// Gives the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char complaints[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // An attached shader is just marked here; GL frees it together with the program.
    glDeleteShader(shader);
    return complaints;
}

}  // namespace

// The number is the name's place in a list that grows and never shrinks, so equal names get equal
// numbers for as long as the process runs. The numbers depend on the order of first use and must
// not be stored.
ShaderProperty::ShaderProperty(std::string_view name) {
    static std::vector<std::string> names;
    m_id = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    if (m_id == static_cast<int>(names.size())) names.emplace_back(name);
}

struct Shader::Program {
    struct Uniform {
        ShaderProperty property;
        GLint location;
        GLenum type;
    };

    GLuint id = glCreateProgram();
    GLint linked = 0;
    GLint projection = -1;
    /// Those that a material fills.
    std::vector<Uniform> uniforms;

    ~Program() { glDeleteProgram(id); }

    void ListUniforms() {
        GLint count = 0;
        glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char name[128];
            GLint size;
            GLenum type;
            glGetActiveUniform(id, i, sizeof name, nullptr, &size, &type, name);
            const GLint location = glGetUniformLocation(id, name);
            if (std::string_view(name) == "projection") {
                // The projection comes from the view and not from the material, so it is kept
                // apart. _MainTex is left out of the list because linking sets samplers to 0,
                // which is the unit that Use gives the main texture.
                projection = location;
            } else if (std::string_view(name) != "_MainTex") {
                uniforms.push_back({name, location, type});
            }
        }
    }
};

// Checking a shader means compiling it.
[[maybe_unused]] static const bool REGISTERED =
    CheckedAssetKind::Register({Shader::ASSET_KIND, [](std::string_view key) {
                                    if (const Asset<Shader> shader = Resources::Load<Shader>(key)) shader->Compile();
                                }});

Asset<Shader> Shader::LoadAsset(const ResourceEntry& entry) {
    return std::make_shared<Shader>(entry.key, entry.Read());
}

Shader::Shader(std::string name, std::string source) : m_name(std::move(name)), m_source(std::move(source)) {}

Shader::~Shader() = default;

bool Shader::Compile() {
    // A failed program is kept as well, with linked at 0, so later calls return false here without
    // compiling or logging again.
    if (m_program) return m_program->linked;
    Device::Get();
    m_program = std::make_unique<Program>();
    const GLuint id = m_program->id;
    const std::string complaints =
        Attach(id, GL_VERTEX_SHADER, VERTEX_PROGRAM) + Attach(id, GL_FRAGMENT_SHADER, FRAGMENT_PRELUDE + m_source);
    // Attribute locations take effect at the next link, so both must be bound before
    // glLinkProgram.
    glBindAttribLocation(id, Device::POSITION_AND_UV, "positionAndUv");
    glBindAttribLocation(id, Device::COLOR, "vertexColor");
    glLinkProgram(id);
    glGetProgramiv(id, GL_LINK_STATUS, &m_program->linked);
    if (!m_program->linked) {
        char linker[1024] = "";
        glGetProgramInfoLog(id, sizeof linker, nullptr, linker);
        Log::Error("Shader {} does not compile: {}", m_name, complaints.empty() ? linker : complaints);
        return false;
    }
    m_program->ListUniforms();
    return true;
}

bool Shader::Use(const Rect& view, Texture* mainTexture, const Material* material) {
    if (!Compile()) return false;
    glUseProgram(m_program->id);
    const Vec2 scale = 2.f / view.Size();
    // Maps the view's edges to -1 and 1. With a view from x = 100 to 300, scale.x is 0.01 and the
    // offset -2, so 100 gives -1, 200 gives 0 and 300 gives 1.
    glUniform4f(m_program->projection, scale.x, scale.y, -1 - view.x * scale.x, -1 - view.y * scale.y);

    int unit = 0;
    for (const auto& [property, location, type] : m_program->uniforms) {
        const Vec4 value = material->GetVector(property);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
            case GL_SAMPLER_2D:
                // Incremented before use, so the material's textures take units 1, 2 and so on,
                // and unit 0 stays free for the main texture.
                glUniform1i(location, ++unit);
                if (!Device::Get().Bind(material->GetTexture(property).get(), unit)) return false;
                break;
        }
    }
    return Device::Get().Bind(mainTexture, 0);
}

}  // namespace corallune
