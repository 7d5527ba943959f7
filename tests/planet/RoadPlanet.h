#pragma once

#include "planet/landscape/HexGridEditable.h"
#include "planet/landscape/LandscapeCode.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace PlanetTest
{

using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;

/// The text of the game's built-in landscape.
inline std::string BuiltInLandscapeText()
{
    std::ifstream file(ORV_PLANET_LANDSCAPE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The planet of the game: play depth and radius, with the built-in landscape.
inline std::unique_ptr<Game::HexGridEditable> BuiltInPlanet()
{
    auto planet = std::make_unique<Game::HexGridEditable>();
    planet->m_Depth = 2;
    planet->m_PlanetRadius = 30.0f;
    planet->m_LandscapeText = BuiltInLandscapeText();
    planet->Build();
    return planet;
}

/// A planet built bare, without a landscape.
inline std::unique_ptr<Game::HexGridSphereWithSkirts> BareGrid(int depth)
{
    auto grid = std::make_unique<Game::HexGridSphereWithSkirts>();
    grid->m_Depth = depth;
    grid->Build();
    return grid;
}

/// A built planet of the play depth whose road cells are exactly `roads`.
inline std::unique_ptr<Game::HexGridEditable> RoadPlanet(const std::set<std::int32_t>& roads)
{
    auto planet = std::make_unique<Game::HexGridEditable>();
    planet->m_Depth = 2;
    planet->m_LandscapeText = "{}";
    planet->Build();
    std::vector<std::int32_t> codes;
    for (const std::int32_t key : planet->GetSortedKeys())
        codes.push_back(Game::LandscapeCode::GetCodeForInfo(0, 0, roads.count(key) != 0, 0, false));
    planet->ApplyLandScapeJson(codes);
    return planet;
}

inline int SideTo(const Cell& cell, std::int32_t key)
{
    const auto& links = cell.m_ConnectedHex;
    return static_cast<int>(std::find_if(links.begin(), links.end(), [&](const Cell* c) { return c->m_MyKey == key; }) -
                            links.begin());
}

/// The keys of `count` hexagons in a straight line, leaving `start` across `side`.
inline std::vector<std::int32_t> StraightLine(const Game::HexGridSphereWithSkirts& grid, std::int32_t start, int side,
                                              int count)
{
    std::vector<std::int32_t> line{start};
    const Cell* cur = grid.GetSkirtHex(start);
    while (static_cast<int>(line.size()) < count)
    {
        const Cell* next = cur->m_ConnectedHex[static_cast<std::size_t>(side)];
        line.push_back(next->m_MyKey);
        side = (SideTo(*next, cur->m_MyKey) + 3) % 6;
        cur = next;
    }
    return line;
}

} // namespace PlanetTest
