/*
 * Keeps the shaders by name and turns their GLSL into linked GL programs on demand. A request goes
 * from ShaderLibrary::Program through the shared map in Shaders() to one pass of an entry; the
 * first request in a GL context puts the prelude in front, compiles and links, and later ones get
 * the stored program. Failures are stored too, so a broken pass is not tried again until its
 * shader is registered anew or the context changes. The Set methods write to whichever program is
 * in use, so a ShaderProgram has to be made current before they are called.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlState.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <stdexcept>

namespace Engine
{

void RegisterBuiltinShaders();

namespace
{

// Goes first in both stages: GLSL ES accepts #version only at the very start of the source, so the
// string opens with it and has no newline before it.
constexpr const char* COMMON_PRELUDE = R"(#version 300 es
precision highp float;
precision highp int;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_ViewProj;
uniform mat3 u_NormalMatrix;
uniform vec3 u_CameraPosition;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_FogColor;
uniform vec3 u_FogParams;
)";

// The location numbers are shared with the vertex arrays: SpriteBatch feeds 0, 2 and 3 by number,
// so a change here needs the same change there.
constexpr const char* VERTEX_PRELUDE = R"(layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV0;
layout(location = 4) in vec2 a_UV1;
layout(location = 5) in vec2 a_UV2;
layout(location = 6) in vec2 a_UV3;
)";

// ApplyFog with start 10, end 50 and distance 20 gives f = 30 / 40 = 0.75, so three quarters of
// the surface colour remain. The max() keeps equal start and end from dividing by zero.
constexpr const char* FRAGMENT_PRELUDE = R"(out vec4 o_Color;
vec3 ApplyFog(vec3 colour, float distance)
{
    if (u_FogParams.z < 0.5)
        return colour;
    float f = clamp((u_FogParams.y - distance) / max(u_FogParams.y - u_FogParams.x, 0.0001), 0.0, 1.0);
    return mix(u_FogColor, colour, f);
}
)";

// programs and failed run parallel to definition.passes and hold only for the context that
// generation names.
struct Entry
{
    ShaderDefinition definition;
    std::vector<std::unique_ptr<ShaderProgram>> programs;
    std::vector<bool> failed;
    unsigned generation = 0;
};

std::map<std::string, Entry, std::less<>>& Shaders()
{
    static std::map<std::string, Entry, std::less<>> shaders;
    static bool builtins = false;
    if (!builtins)
    {
        // Set before the call, so that a registration coming back through Shaders() does not start
        // the built-ins again.
        builtins = true;
        RegisterBuiltinShaders();
    }
    return shaders;
}

// The caller owns the returned shader object. On failure it is deleted here, after its log has
// been read, and the log goes into the exception, cut to 2047 characters.
unsigned CompileStage(GLenum stage, const std::string& source, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(
            fmt::format("{} {} stage: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

} // namespace

// Clearing the programs and failure marks makes the next Program call compile the new source.
// Program pointers handed out earlier for this name are invalid afterwards.
void ShaderLibrary::Register(std::string name, ShaderDefinition definition)
{
    Entry& entry = Shaders()[std::move(name)];
    entry.definition = std::move(definition);
    entry.programs.clear();
    entry.failed.clear();
}

bool ShaderLibrary::Has(std::string_view name)
{
    return Find(name) != nullptr;
}

const ShaderDefinition* ShaderLibrary::Find(std::string_view name)
{
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : &it->second.definition;
}

std::string ShaderLibrary::Prelude(bool vertexStage)
{
    return std::string(COMMON_PRELUDE) + (vertexStage ? VERTEX_PRELUDE : FRAGMENT_PRELUDE);
}

ShaderProgram* ShaderLibrary::Program(std::string_view name, int pass)
{
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    if (it == shaders.end())
    {
        // Kept for the whole run, so a material that names an unknown shader logs once and not on
        // every draw.
        static std::vector<std::string> reported;
        if (std::find(reported.begin(), reported.end(), name) == reported.end())
        {
            reported.emplace_back(name);
            Log::Error("There is no shader named {}", name);
        }
        return nullptr;
    }
    Entry& entry = it->second;
    if (pass < 0 || pass >= static_cast<int>(entry.definition.passes.size()))
        return nullptr;
    if (entry.generation != GlContext::Generation())
    {
        // Programs of an earlier context died with it.
        entry.programs.clear();
        // A failure belongs to its context as well; the new one gets a fresh try.
        entry.failed.clear();
        entry.generation = GlContext::Generation();
    }
    // After a clear this fills in a null program and a false mark per pass; otherwise the sizes
    // already match and nothing changes.
    entry.programs.resize(entry.definition.passes.size());
    entry.failed.resize(entry.definition.passes.size());
    if (!entry.programs[pass] && !entry.failed[pass])
    {
        const ShaderPass& p = entry.definition.passes[pass];
        try
        {
            entry.programs[pass] = std::make_unique<ShaderProgram>(
                Prelude(true) + p.vertex, Prelude(false) + p.fragment, fmt::format("{} pass {}", name, pass));
        }
        catch (const std::exception& e)
        {
            Log::Error("The shader {} does not compile: {}", name, e.what());
            entry.failed[pass] = true;
        }
    }
    return entry.programs[pass].get();
}

// A constructor that throws runs no destructor, so each failure path deletes the GL objects made
// so far by hand.
ShaderProgram::ShaderProgram(const std::string& vertex, const std::string& fragment, const std::string& name)
{
    const unsigned vs = CompileStage(GL_VERTEX_SHADER, vertex, name);
    unsigned fs = 0;
    try
    {
        fs = CompileStage(GL_FRAGMENT_SHADER, fragment, name);
    }
    catch (...)
    {
        glDeleteShader(vs);
        throw;
    }
    m_Program = glCreateProgram();
    m_Generation = GlContext::Generation();
    glAttachShader(m_Program, vs);
    glAttachShader(m_Program, fs);
    glLinkProgram(m_Program);
    // While attached, the stages are only marked for deletion; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetProgramInfoLog(m_Program, sizeof log, nullptr, log);
        glDeleteProgram(m_Program);
        throw std::runtime_error(fmt::format("{} does not link: {}", name, log));
    }

    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i in the loop acts on the program in use, so this has to come first.
    GlState::UseProgram(m_Program);
    for (GLint i = 0; i < count; ++i)
    {
        char uniform[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, static_cast<GLuint>(i), sizeof uniform, nullptr, &size, &type, uniform);
        const int location = glGetUniformLocation(m_Program, uniform);
        m_Uniforms.push_back({uniform, location, type});
        if (type == GL_SAMPLER_2D)
        {
            // The texture unit is the sampler's index in m_Samplers: the first gets unit 0, the
            // second unit 1.
            glUniform1i(location, static_cast<GLint>(m_Samplers.size()));
            m_Samplers.emplace_back(uniform);
        }
    }
    Builtins& b = m_Builtins;
    b.model = Location("u_Model");
    b.view = Location("u_View");
    b.viewProj = Location("u_ViewProj");
    b.normalMatrix = Location("u_NormalMatrix");
    b.cameraPosition = Location("u_CameraPosition");
    b.lightDirection = Location("u_LightDirection");
    b.lightColor = Location("u_LightColor");
    b.ambient = Location("u_Ambient");
    b.fogColor = Location("u_FogColor");
    b.fogParams = Location("u_FogParams");
}

// In a later context the same number may name another object, so the program is deleted only in
// its own.
ShaderProgram::~ShaderProgram()
{
    if (m_Program && GlContext::IsCurrent(m_Generation))
        glDeleteProgram(m_Program);
}

// GL drops uniforms the shader does not use from the active list, so these give -1 too, which
// every Set ignores.
int ShaderProgram::Location(std::string_view uniform) const
{
    for (const Uniform& u : m_Uniforms)
        if (u.name == uniform)
            return u.location;
    return -1;
}

void ShaderProgram::Set(int location, const glm::mat4& value) const
{
    if (location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, const glm::mat3& value) const
{
    if (location >= 0)
        glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, const glm::vec4& value) const
{
    if (location >= 0)
        glUniform4fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, const glm::vec3& value) const
{
    if (location >= 0)
        glUniform3fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, float value) const
{
    if (location >= 0)
        glUniform1f(location, value);
}

void ShaderProgram::Set(int location, int value) const
{
    if (location >= 0)
        glUniform1i(location, value);
}

} // namespace Engine
