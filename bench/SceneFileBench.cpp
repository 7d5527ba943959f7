// Building screens from files and copying live subtrees: a list of 100 rows, each a rectangle with a layout
// element and a label rectangle, as a window or a pool would make them.

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

using namespace Engine;

// Rows are named Row0 to Row99, so the look-up of Row99/Label in InstantiateTemplate finds the
// last one. A smaller count here would leave that path without a row.
constexpr int ROWS = 100;

/// Writes the list template into a folder of its own, removed at the end.
struct ListFiles
{
    // The process id keeps two bench programs running at once out of each other's files. Within
    // one process the path is the same for each ListFiles, so two of them must not be alive
    // together.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orv-scene-bench-" + std::to_string(getpid()));

    ListFiles()
    {
        // The folder must exist before the streams open, because a file stream does not make
        // folders. Both streams flush and close when the constructor ends, so the files are
        // complete before a loader reads them.
        std::filesystem::create_directories(folder);
        std::ofstream row(folder / "row.xml");
        row << "<Template>\n<Node name=\"Row\">\n"
               "<RectTransform m_AnchorMin=\"0 1\" m_AnchorMax=\"1 1\" m_SizeDelta=\"0 48\"/>\n"
               "<LayoutElement m_MinHeight=\"48\" m_PreferredHeight=\"48\"/>\n"
               "<Node name=\"Label\"><RectTransform m_AnchorMin=\"0 0\" m_AnchorMax=\"1 1\"/></Node>\n"
               "</Node>\n</Template>\n";
        std::ofstream list(folder / "list.xml");
        list << "<Template>\n<Node name=\"List\">\n<RectTransform/>\n";
        for (int i = 0; i < ROWS; ++i)
            list << "<Include file=\"row.xml\" name=\"Row" << i << "\"/>\n";
        list << "</Node>\n</Template>\n";
    }
    ~ListFiles() { std::filesystem::remove_all(folder); }
};

void InstantiateTemplate(benchmark::State& state)
{
    ListFiles files;
    World::Reset();
    SceneLoader loader(files.folder);
    // The loader is made once, outside the loop, and its cache is not cleared between passes as
    // ReadAndCheckFile does.
    for (auto _ : state)
    {
        Node* list = loader.Instantiate("list.xml");
        benchmark::DoNotOptimize(list->Find("Row99/Label")->GetComponent<RectTransform>());
        Node::Destroy(list);
        World::Get().Step();
    }
    // An item is one row, so 50 passes count as 5000 items.
    state.SetItemsProcessed(state.iterations() * ROWS);
    World::Reset();
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void CloneSubtree(benchmark::State& state)
{
    ListFiles files;
    World::Reset();
    SceneLoader loader(files.folder);
    Node* original = loader.Instantiate("list.xml");
    benchmark::DoNotOptimize(original->Find("Row0")->GetComponent<LayoutElement>());
    for (auto _ : state)
    {
        // The copy is taken from the live tree, so no file is named inside the timed loop. The
        // original stays in the world until the reset.
        Node* copy = Node::Instantiate(*original);
        Node::Destroy(copy);
        World::Get().Step();
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
    World::Reset();
}
BENCHMARK(CloneSubtree)->Unit(benchmark::kMicrosecond);

void ReadAndCheckFile(benchmark::State& state)
{
    ListFiles files;
    SceneLoader loader(files.folder);
    for (auto _ : state)
    {
        // Clearing inside the loop keeps a pass from being served by what an earlier one cached.
        loader.ClearCache();
        loader.Check("list.xml");
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(ReadAndCheckFile)->Unit(benchmark::kMicrosecond);

} // namespace
