// The loader's tool operations: they read the source folder of the built-in lists, never the running game's files.
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "gamedata/loader/Loader.h"

namespace Game::Network
{

bool Loader::HasAllInResources()
{
    for (int i = 0; i < LIST_COUNT; ++i)
        if (!LoadListFromResources(static_cast<ListType>(i)))
            return false;
    return true;
}

bool Loader::CheckDics()
{
    // Starts at 1, unlike HasAllInResources, so the list type with value 0 is not checked.
    for (int i = 1; i < LIST_COUNT; ++i)
        if (!CheckDic(static_cast<ListType>(i)))
            return false;
    return true;
}

// True only when the file can be read and also parses, since ReadSourceFile gives an empty
// ListObject in both failure cases.
bool Loader::CheckDicInResources(ListType type)
{
    return static_cast<bool>(ReadSourceFile(type));
}

std::optional<std::string> Loader::LoadFromResources(ListType type) const
{
    return GetFromResources(type, GetLocal());
}

// The path has no extension, and CheckLocalInResources appends ".txt" itself.
// GetFilePathFromResourcesToSave already includes it, so the two results are not interchangeable.
std::string Loader::GetFilePathForLocalFromResources(const std::string& local) const
{
    return m_Config.m_ResourcesFolder + "/" + FileName(ListType::Local, local);
}

std::string Loader::GetFilePathFromResourcesToSave(ListType type) const
{
    return m_Config.m_ResourcesFolder + "/" + GetFilePath(type) + ".txt";
}

bool Loader::CheckLocalInResources(const std::string& local) const
{
    return Engine::Files::Exists(GetFilePathForLocalFromResources(local) + ".txt");
}

// Failure is reported by an empty ListObject, not by an exception from a missing file; callers
// have to test the result before use.
ListObject Loader::ReadSourceFile(ListType type)
{
    const std::string path = GetFilePathFromResourcesToSave(type);
    std::string error;
    const auto text = Engine::Files::Read(path, &error);
    if (!text)
    {
        Engine::Log::Warning("ReadSourceFile: {} [{}]", error, path);
        return {};
    }
    return ParseList(type, *text, path);
}

} // namespace Game::Network
