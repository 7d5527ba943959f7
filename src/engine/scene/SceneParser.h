#pragma once

#include "engine/scene/SceneDesc.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{

/// Hands the parser an included template, parsed (and cached) by the loader, which also refuses cycles.
using IncludeLoader = std::function<const FileDesc&(const std::string& file, const SourceLocation& includedAt)>;

/// Reads a scene or template file into its description, expanding includes. The format is in docs/scene-files.md.
std::unique_ptr<FileDesc> ParseSceneFile(const std::string& displayName, const std::filesystem::path& path,
                                         const IncludeLoader& includes);

} // namespace Engine
