#pragma once

#include "ui/framework/PrefabObjectUI.h"

#include <memory>
#include <vector>

class Dungeon;
class PrefabInfo;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIWindow;
class TextButton;

/// The drop panel of a story dungeon: the rune and the Magic its levels give, the monsters and resources that may
/// drop, and one switch per difficulty that moves the player to that planet and difficulty. The body of the
/// dungeon window's Story form and of the planet drop-info window.
class GUIDungDropInfo : public PrefabObjectUI
{
public:
    static constexpr float FIRST_TILE_Y = -50.0f;
    /// The height of a reward tile, so that tiles never overlap.
    static constexpr float TILE_SIZE = 96.0f;
    static constexpr float TILE_STEP = 100.0f;
    static constexpr float SWITCHES_GAP = 8.0f;

    Engine::Handle<Engine::Text> m_HeaderLabel;
    Engine::Handle<Engine::Text> m_RuneName;
    Engine::Handle<Engine::Text> m_MagicDropNumber;
    Engine::Handle<Engine::Text> m_ChanceLabel;
    Engine::Handle<Engine::UiImage> m_RuneIcon;
    Engine::Handle<Engine::RectTransform> m_ChanceDropTrm;
    Engine::Handle<Engine::RectTransform> m_BtnsTrm;
    /// One per difficulty, Normal, Hard, Hell.
    std::vector<Engine::Handle<TextButton>> m_SwitchBtn;

    void Init(GUIWindow* parent);
    void SetDropInfo(const Dungeon& dungeon);
    void Switch(GUIButtonBase* button);
    void Localize() override;

    const Dungeon* GetDungeon() const { return m_Dungeon; }
    std::size_t TileCount() const { return m_DropResources.size(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIDungDropInfo"; }

private:
    void ClearTiles();
    void ShowSwitches(const Dungeon& dungeon);

    GUIWindow* m_Parent = nullptr;
    std::vector<std::shared_ptr<PrefabInfo>> m_DropResources;
    const Dungeon* m_Dungeon = nullptr;
};

} // namespace RUI
