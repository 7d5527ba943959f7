#pragma once

#include "planet/grid/HexGridSphereWithSkirts.h"

#include <string>
#include <string_view>

namespace Game
{

/// A sphere planet whose cells come from a binary planet file among the built-in resources (the export's
/// "PlanetTest2.txt", or one of its three older layouts). It fills the cell and corner records, heights, kinds,
/// roads and lists from the file and makes no mesh arrays: its object draws whatever mesh it carries.
class HexGridWithModel : public HexGridSphereWithSkirts
{
public:
    /// The built-in resource read at build time.
    std::string SceneName = "Planet";

    /// Fills the records from a planet file's bytes. False, with the cause logged, when the file does not fit the
    /// grid or ends early.
    bool LoadPlanetFile(std::string_view bytes);
    /// The layout version of the last file read; 0 for the oldest, which has no version word.
    std::int32_t LoadedVersion() const { return m_LoadedVersion; }

protected:
    void CreateMeshes() override;
    /// Reports ready only after a file was read whole.
    void SendReadyRequest() override;

private:
    std::int32_t m_LoadedVersion = -1;
    bool m_Loaded = false;
};

} // namespace Game
