// Packs files into one asset bundle, a zip file of named entries.
//   orvandel-bundlepack OUT.sd FILE ...         each file under its own name
//   orvandel-bundlepack OUT.sd @FOLDER ...      every file of a folder under its name
// Entries are stored in the order given (a folder's sorted by name), so the same inputs give the same bundle.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <zip.h>

namespace
{

std::vector<std::filesystem::path> Inputs(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (!argument.starts_with("@"))
        {
            files.emplace_back(argument);
            continue;
        }
        std::vector<std::filesystem::path> folder;
        for (const auto& entry : std::filesystem::directory_iterator(argument.substr(1)))
            if (entry.is_regular_file())
                folder.push_back(entry.path());
        std::sort(folder.begin(), folder.end());
        files.insert(files.end(), folder.begin(), folder.end());
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: orvandel-bundlepack OUT.sd FILE|@FOLDER ...\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out.parent_path());
    const std::filesystem::path temporary = out.string() + ".tmp";
    int error = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
    {
        std::fprintf(stderr, "orvandel-bundlepack: cannot create %s\n", temporary.c_str());
        return 1;
    }
    for (const std::filesystem::path& file : Inputs(argc, argv))
    {
        zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
        if (!source || zip_file_add(zip, file.filename().c_str(), source, ZIP_FL_OVERWRITE) < 0)
        {
            std::fprintf(stderr, "orvandel-bundlepack: cannot add %s: %s\n", file.c_str(), zip_strerror(zip));
            zip_source_free(source);
            zip_discard(zip);
            return 1;
        }
    }
    if (zip_close(zip) != 0)
    {
        std::fprintf(stderr, "orvandel-bundlepack: cannot write %s\n", temporary.c_str());
        return 1;
    }
    std::filesystem::rename(temporary, out);
    return 0;
}
