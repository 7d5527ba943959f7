#pragma once

#include "engine/scene/SceneSpec.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{

/// Hands the parser an included template, parsed (and cached) by the loader, which also refuses cycles.
using IncludeLoader = std::function<const FileSpec&(const std::string& file, const SourceLocation& includedAt)>;

/// Reads a scene or template file into its spec, expanding includes. The format is in docs/scene-files.md.
std::unique_ptr<FileSpec> ParseSceneFile(const std::string& displayName, const std::filesystem::path& path,
                                         const IncludeLoader& includes);

} // namespace Engine
