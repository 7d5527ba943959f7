#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{

/// Where a piece of a scene, template or theme file was written.
struct SourceLocation
{
    std::string file; ///< as named to the loader, relative to its content folder
    int line = 0;
};

/// A fault in a scene, template or theme file: what() reads "file:line: message".
class SceneFileError : public std::runtime_error
{
public:
    SceneFileError(const SourceLocation& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message), m_Where(where),
          m_Message(message)
    {
    }
    const std::string& File() const { return m_Where.file; }
    int Line() const { return m_Where.line; }
    /// The message without file and line.
    const std::string& Message() const { return m_Message; }

private:
    SourceLocation m_Where;
    std::string m_Message;
};

} // namespace Engine
