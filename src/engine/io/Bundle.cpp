/*
 * Loads a zip archive whole into memory and serves its entries by name. LoadAsync maps a folder
 * name to a file under the root, and LoadFileAsync has the shared worker run ReadFile and hand the
 * outcome to Finish. The BundleLoad is shared by caller and worker: its result is written once,
 * before m_Done is set, and m_Done is what makes it readable from other threads.
 */
#include "engine/io/Bundle.h"

#include "engine/io/BackgroundWorker.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fmt/format.h>
#include <zip.h>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
/// Deflate unpacks to at most about 1032 times its packed size, so no entry of a sound bundle holds more than that
/// many times the whole file: one that says so is damaged, and its bytes are never asked for.
constexpr std::uintmax_t MAX_UNPACK_RATIO = 1032;
// Added to the ratio limit: a file of 100 bytes may claim entries of up to 104224 bytes.
constexpr std::uintmax_t UNPACK_SLACK = 1024;

/// Owns a libzip archive for the length of one read.
struct ZipCloser
{
    // Discards instead of closing, as there are no changes to write back; this also releases the
    // source the archive took over.
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
} // namespace

// Lower-cases the name, so "Heroes" and "heroes" both give "heroes.sd".
std::string Bundle::FileNameFor(std::string_view folder)
{
    std::string name(folder);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + ".sd";
}

std::shared_ptr<BundleLoad> Bundle::LoadAsync(const fs::path& root, std::string_view folder)
{
    const std::string file = FileNameFor(folder);
    const std::optional<fs::path> path = ResolveUnder(root, file);
    if (!path)
    {
        // A refused name still yields a load, already finished with an error, so callers handle it
        // like any failed read.
        auto load = std::make_shared<BundleLoad>(root / "(refused)");
        load->Finish(nullptr, fmt::format("refused bundle name \"{}\"", folder));
        return load;
    }
    return LoadFileAsync(*path);
}

std::shared_ptr<BundleLoad> Bundle::LoadFileAsync(const fs::path& path)
{
    auto load = std::make_shared<BundleLoad>(path);
    // The job holds its own reference, so the load outlives a caller that drops it early.
    BackgroundWorker::Shared().Post(
        [load]
        {
            std::string error;
            std::shared_ptr<Bundle> bundle;
            // Nothing may escape the worker: a bundle too big for memory fails its load like any other.
            try
            {
                bundle = ReadFile(load->Path(), error);
            }
            catch (const std::exception& e)
            {
                error = fmt::format("{} does not read: {}", load->Path().string(), e.what());
            }
            // Reached after a caught failure too, with a null bundle; without it Wait would block
            // forever.
            load->Finish(std::move(bundle), std::move(error));
        });
    return load;
}

std::shared_ptr<Bundle> Bundle::ReadFile(const fs::path& path, std::string& error)
{
    std::optional<std::string> bytes = Files::Read(path, &error);
    if (!bytes)
        return nullptr;

    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 means libzip reads the buffer in place and does not free it. bytes must therefore
    // outlive zip, which its earlier declaration ensures.
    zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, &zipError);
    std::unique_ptr<zip_t, ZipCloser> zip(source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr);
    if (!zip)
    {
        error = fmt::format("{} is no bundle: {}", path.string(), zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        if (source)
            zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&zipError);

    auto bundle = std::make_shared<Bundle>();
    bundle->m_Path = path;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t stat;
        // libzip fills in only the fields flagged in valid, so name and size are checked before
        // use.
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
        {
            error = fmt::format("{}: entry {} does not read", path.string(), i);
            return nullptr;
        }
        std::string name = stat.name;
        if (name.ends_with('/'))
            continue; // a folder entry
        // Checked before the allocation below, so a false size cannot demand a huge buffer.
        if (stat.size > bytes->size() * MAX_UNPACK_RATIO + UNPACK_SLACK)
        {
            error = fmt::format("{}: entry {} says it holds {} bytes, more than the bundle can", path.string(), name,
                                stat.size);
            return nullptr;
        }
        std::string data(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t got = file ? zip_fread(file, data.data(), data.size()) : -1;
        if (file)
            zip_fclose(file);
        // A short read fails the whole bundle, as does an entry that would not open (-1). An empty
        // entry passes with 0.
        if (got != static_cast<zip_int64_t>(data.size()))
        {
            error = fmt::format("{}: entry {} does not read: {}", path.string(), name, zip_strerror(zip.get()));
            return nullptr;
        }
        // Must come before both pushes: the current size is the position this entry is about to
        // take, and name is moved away on the next line.
        bundle->m_Index.emplace(name, bundle->m_Names.size());
        bundle->m_Names.push_back(std::move(name));
        bundle->m_Data.push_back(std::move(data));
    }
    return bundle;
}

bool Bundle::Has(std::string_view entry) const
{
    return Read(entry) != nullptr;
}

// Returns a pointer into the bundle's own data, so the caller must keep the bundle alive while
// using it. Null means no such entry; an empty entry gives a pointer to an empty string.
const std::string* Bundle::Read(std::string_view entry) const
{
    const auto it = m_Index.find(entry);
    return it == m_Index.end() ? nullptr : &m_Data[it->second];
}

const std::string& BundleLoad::Error() const
{
    static const std::string NONE;
    // Before the load is done the worker may still be writing m_Error, so an empty string is
    // returned instead.
    return IsDone() ? m_Error : NONE;
}

void BundleLoad::Wait() const
{
    // Blocks only while m_Done is false, so waiting on a finished load returns at once.
    m_Done.wait(false, std::memory_order_acquire);
}

void BundleLoad::Finish(std::shared_ptr<Bundle> bundle, std::string error)
{
    m_Bundle = std::move(bundle);
    m_Error = std::move(error);
    // Stored last with release order: a thread that sees true through an acquire load also sees
    // the bundle and error written above.
    m_Done.store(true, std::memory_order_release);
    m_Done.notify_all();
}

} // namespace Engine
