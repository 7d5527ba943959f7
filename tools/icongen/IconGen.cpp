// Writes the generated icons: `orvandel-icongen RECIPES.json OUTDIR` makes OUTDIR/<name>.svg for every recipe.

#include "IconSvg.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{

// Only "glyph" is required. The other members fall back to the defaults of IconRecipe, while a
// member of the wrong type throws. Unknown glyphs, frames and badges are left for IconSvg to
// reject.
IconGen::IconRecipe ReadRecipe(const nlohmann::json& node)
{
    IconGen::IconRecipe recipe;
    recipe.frame = node.value("frame", recipe.frame);
    // The two colours come as a pair, top first; at() throws when the second is missing.
    if (node.contains("colours"))
    {
        recipe.top = node.at("colours").at(0).get<std::string>();
        recipe.bottom = node.at("colours").at(1).get<std::string>();
    }
    recipe.glyph = node.at("glyph").get<std::string>();
    recipe.ink = node.value("ink", recipe.ink);
    recipe.badge = node.value("badge", recipe.badge);
    return recipe;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: orvandel-icongen RECIPES.json OUTDIR\n";
        return 2;
    }
    try
    {
        std::ifstream in(argv[1]);
        if (!in)
            throw std::runtime_error("cannot read the recipes");
        const nlohmann::json root = nlohmann::json::parse(in);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        for (const auto& [name, node] : root.at("icons").items())
        {
            std::string svg;
            try
            {
                svg = IconGen::IconSvg(ReadRecipe(node));
            }
            catch (const std::exception& e)
            {
                // Adds the recipe's name; the outer handler puts the file's name before it. The
                // first bad recipe ends the run, and icons written before it stay.
                throw std::runtime_error(name + ": " + e.what());
            }
            // An unchanged icon keeps its file and its time, so that the build renders again only the recipes
            // that changed.
            const std::filesystem::path path = out / (name + ".svg");
            std::ifstream previous(path, std::ios::binary);
            std::ostringstream before;
            before << previous.rdbuf();
            // A missing file leaves the stream failed, so the icon is written.
            if (previous && before.str() == svg)
                continue;
            previous.close();
            // Binary mode keeps the line end as it is; a translated one would make the comparison
            // differ on the next run.
            std::ofstream file(path, std::ios::binary);
            file << svg;
            if (!file)
                throw std::runtime_error("cannot write " + name + ".svg");
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
