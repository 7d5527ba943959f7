#pragma once

#include "gamedata/loader/ListObject.h"

#include <string>
#include <string_view>

namespace Game::Network
{

/// One list's slot in the loader: the parsed object, the text it came from and how far it got.
class ListMeta
{
public:
    enum class LoadingProgress : int
    {
        Nan = 0,            ///< not loaded
        Loading = 1,        ///< a download runs, or failed
        Ok = 2,             ///< loaded
        OkWithVersionCheck, ///< loaded and current
    };
    static std::string_view ProgressName(LoadingProgress progress);

    const ListObject& GetObject() const { return m_Object; }
    const std::string& GetOriginal() const { return m_Original; }
    LoadingProgress GetProgress() const { return m_Progress; }
    bool HasObject() const { return static_cast<bool>(m_Object); }

    void Clear() { m_Progress = LoadingProgress::Nan; }
    void StartLoading() { m_Progress = LoadingProgress::Loading; }
    void OnListLoaded() { m_Progress = LoadingProgress::OkWithVersionCheck; }
    void OnListLoaded(ListObject object, bool fromInternet)
    {
        m_Object = std::move(object);
        m_Progress = fromInternet ? LoadingProgress::OkWithVersionCheck : LoadingProgress::Ok;
    }
    void OnListLoaded(ListObject object, std::string original, bool fromInternet)
    {
        m_Original = std::move(original);
        OnListLoaded(std::move(object), fromInternet);
    }

private:
    ListObject m_Object;
    std::string m_Original;
    LoadingProgress m_Progress = LoadingProgress::Nan;
};

} // namespace Game::Network
