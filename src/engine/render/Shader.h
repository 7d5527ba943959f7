#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

/// Which faces one pass of a shader culls.
enum class PassCull
{
    FromMaterial, ///< back faces, or none for a two-sided material
    Front,        ///< outlines: the inflated back faces show around the model
    None,
};

/// One pass: GLSL ES 3.00 bodies without the `#version` line. The library puts a common prelude in front:
///
/// - both stages: `precision highp float;` and the uniforms `u_Model`, `u_View`, `u_ViewProj`, `u_NormalMatrix`
///   (mat3), `u_CameraPosition`, `u_LightDirection` (toward the light), `u_LightColor` (colour x intensity; black
///   without a light), `u_Ambient`, `u_FogColor`, `u_FogParams` (start, end, on);
/// - vertex stage: the inputs `a_Position`, `a_Normal`, `a_Color`, `a_UV0` .. `a_UV3` (locations 0 .. 6);
/// - fragment stage: `vec3 ApplyFog(vec3 colour, float distance)` and `out vec4 o_Color`.
struct ShaderPass
{
    std::string vertex;
    std::string fragment;
    PassCull cull = PassCull::FromMaterial;
};

/// A named shader: its passes, drawn in order, and the values its properties take when a material lacks them.
struct ShaderDefinition
{
    std::vector<ShaderPass> passes;
    std::vector<std::pair<std::string, glm::vec4>> colors; ///< by material name, e.g. "_Color"
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::string> textures; ///< unset slots show plain white
};

class ShaderProgram;

/// The shaders materials name. The built-in ones ("Unlit", "Lit", "Toon") are registered on first use; other
/// parts of the game register theirs by name at start-up. Programs are compiled on first draw in each context.
class ShaderLibrary
{
public:
    static constexpr std::string_view UNLIT = "Unlit";
    static constexpr std::string_view LIT = "Lit";
    static constexpr std::string_view TOON = "Toon";

    /// Adds or replaces a shader.
    static void Register(std::string name, ShaderDefinition definition);
    static bool Has(std::string_view name);
    /// The definition, or null.
    static const ShaderDefinition* Find(std::string_view name);
    /// The program of one pass in the current context, compiled on first use; null (logged once) when the shader
    /// is unknown or does not compile.
    static ShaderProgram* Program(std::string_view name, int pass);
    /// The common prelude put in front of each stage (for tools that compile shaders themselves).
    static std::string Prelude(bool vertexStage);
};

/// A linked GL program with its uniform locations looked up once.
class ShaderProgram
{
public:
    struct Uniform
    {
        std::string name;
        int location = -1;
        unsigned type = 0; ///< the GL type (GL_FLOAT_VEC4 ...)
    };
    /// Locations of the prelude's uniforms (-1 when unused).
    struct Builtins
    {
        int model = -1, view = -1, viewProj = -1, normalMatrix = -1, cameraPosition = -1;
        int lightDirection = -1, lightColor = -1, ambient = -1, fogColor = -1, fogParams = -1;
    };

    /// Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    ShaderProgram(const std::string& vertex, const std::string& fragment, const std::string& nameForErrors);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned Name() const { return m_Program; }
    /// -1 when the program has no such active uniform.
    int Location(std::string_view uniform) const;
    const std::vector<Uniform>& Uniforms() const { return m_Uniforms; }
    const Builtins& Builtin() const { return m_Builtins; }
    /// Sampler uniforms in declaration order ("u_MainTex" ...), each bound to its own texture unit.
    const std::vector<std::string>& Samplers() const { return m_Samplers; }

    void Set(int location, const glm::mat4& value) const;
    void Set(int location, const glm::mat3& value) const;
    void Set(int location, const glm::vec4& value) const;
    void Set(int location, const glm::vec3& value) const;
    void Set(int location, float value) const;
    void Set(int location, int value) const;

private:
    unsigned m_Program = 0;
    unsigned m_Generation = 0;
    std::vector<Uniform> m_Uniforms;
    Builtins m_Builtins;
    std::vector<std::string> m_Samplers;
};

} // namespace Engine
