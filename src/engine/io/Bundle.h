#pragma once

#include "engine/core/Routine.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class BundleLoad;

/// A loaded bundle: a zip file of named entries ("<folder in lower case>.sd"), read whole by a worker thread and
/// then used from the main thread only. Loaded bundles never change.
class Bundle
{
public:
    /// Starts reading root/<folder in lower case>.sd on the worker thread. A folder with a slash ("World/Common")
    /// names a file in a subfolder. A name that leaves root fails the load.
    static std::shared_ptr<BundleLoad> LoadAsync(const std::filesystem::path& root, std::string_view folder);
    /// Starts reading the bundle file at path.
    static std::shared_ptr<BundleLoad> LoadFileAsync(const std::filesystem::path& path);
    /// The file name of a folder's bundle: "World/Common" gives "world/common.sd".
    static std::string FileNameFor(std::string_view folder);

    const std::filesystem::path& Path() const { return m_Path; }
    /// Entry names in the order the file lists them.
    const std::vector<std::string>& Entries() const { return m_Names; }
    bool Has(std::string_view entry) const;
    /// The bytes of one entry, or null when the bundle has none of that name.
    const std::string* Read(std::string_view entry) const;

    /// Reads a bundle at once (the worker uses this). Null with the reason in error when it is no bundle.
    static std::shared_ptr<Bundle> ReadFile(const std::filesystem::path& path, std::string& error);

private:
    std::filesystem::path m_Path;
    std::vector<std::string> m_Names;
    std::vector<std::string> m_Data;
    std::map<std::string, std::size_t, std::less<>> m_Index; ///< name to position; the first of equal names
};

/// A bundle on its way in. Done once the worker has finished; then either Result() or Error() tells.
class BundleLoad final : public AsyncOperation
{
public:
    explicit BundleLoad(std::filesystem::path path) : m_Path(std::move(path)) {}

    bool IsDone() const override { return m_Done.load(std::memory_order_acquire); }
    const std::filesystem::path& Path() const { return m_Path; }
    /// The bundle once done and loaded; null while loading or when it failed.
    std::shared_ptr<Bundle> Result() const { return IsDone() ? m_Bundle : nullptr; }
    /// Why it failed; empty while loading or when it worked.
    const std::string& Error() const;

    /// Blocks until done (tests and tools).
    void Wait() const;

private:
    friend class Bundle;
    void Finish(std::shared_ptr<Bundle> bundle, std::string error);

    std::filesystem::path m_Path;
    std::shared_ptr<Bundle> m_Bundle;
    std::string m_Error;
    std::atomic<bool> m_Done{false};
};

} // namespace Engine
