/*
 * Builds a scrolling catalogue of species for one element, stacked in one group per grade. The
 * first show clones the single laid-out group for the other grades, then fills them all. Choosing
 * an element hands the pooled tiles back and lays out new ones, with each group placed by the
 * height of those above it. A tile click is passed to the GUI manager, which shows that species.
 */
#include "ui/collection/GUIAllMonstersWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "ui/collection/GUIStarFaces.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIStarsController.h"
#include "ui/framework/TextButton.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <algorithm>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIAllMonstersWindow);

namespace
{
using TileInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIMonsterButton>;
constexpr int ELEMENT_COUNT = static_cast<int>(ElementType::Count);
} // namespace

void GUIAllMonstersWindow::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Scroll", m_Scroll);
    v.Refs("m_ElementBtns", m_ElementBtns);
    v.Ref("m_CircleTrm", m_CircleTrm);
    v.Ref("m_Header", m_Header);
    v.Refs("m_AllGroups", m_AllGroups);
    v.Value("m_GradeCount", m_GradeCount);
}

void GUIAllMonstersWindow::InInitWindow()
{
    // The index stored on the button is the element's number; the click handler casts it back to
    // ElementType.
    for (std::size_t j = 0; j < m_ElementBtns.size(); ++j)
        if (TextButton* button = m_ElementBtns[j].Get())
        {
            button->m_Index = static_cast<int>(j);
            button->m_OnBtnClickClbck.Add(this, &GUIAllMonstersWindow::Handle_M_OnBtnClickClbck);
        }
}

void GUIAllMonstersWindow::InShow()
{
    // Later shows keep the element and tiles from before.
    if (!m_Prepared)
        Prepare();
}

void GUIAllMonstersWindow::Prepare()
{
    // Set before the early return, so a window without a first group is not prepared again on the
    // next show.
    m_Prepared = true;
    if (m_AllGroups.empty() || !m_AllGroups.front())
        return;
    GUIStarFaces& first = *m_AllGroups.front();
    Engine::Node* parent = first.GetNode().Parent();
    // At least one entry is kept, so the first group survives a count of zero or less. Entries
    // past the first are overwritten by copies below.
    m_AllGroups.resize(static_cast<std::size_t>(std::max(1, m_GradeCount)));
    for (std::size_t i = 1; i < m_AllGroups.size(); ++i)
    {
        Engine::Node* copy = Engine::Node::Instantiate(first.GetNode(), parent);
        copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Copies are numbered from 2, matching their grade: the one at index 1 gets the first
        // group's name followed by 2.
        copy->SetName(first.GetNode().Name() + std::to_string(i + 1));
        m_AllGroups[i] = Engine::Handle<GUIStarFaces>(copy->GetComponent<GUIStarFaces>());
    }
    ShowElement(m_Element);
}

// The lists are emptied before the first tile goes back, so neither still holds a returned tile
// while ReturnPrefab runs. m_Tiles holds plain pointers into these prefabs and has to be dropped
// with them.
void GUIAllMonstersWindow::ReturnTiles()
{
    auto infos = std::move(m_TileInfos);
    m_TileInfos.clear();
    m_Tiles.clear();
    for (const auto& info : infos)
        if (info && !info->WasDestroyed())
            info->ReturnPrefab(this);
}

// Can be called before the window is prepared: the element is remembered, and Prepare lays it out
// again once the copies exist.
void GUIAllMonstersWindow::ShowElement(ElementType element)
{
    m_Element = element;
    if (m_AllGroups.empty() || !m_AllGroups.front())
        return;
    // Every element has its own species: the tiles of the last one all go, and this one's are laid out.
    ReturnTiles();
    auto* firstRect = m_AllGroups.front()->GetComponent<Engine::RectTransform>();
    const glm::vec2 start = firstRect ? firstRect->AnchoredPosition() : glm::vec2(0.0f);
    float y = start.y;
    const int grades = static_cast<int>(m_AllGroups.size());
    for (int g = 1; g <= grades; ++g)
    {
        // y grows downwards as a negative number. With the first group at -100 and 12 species in
        // it, the height is 400 and the second group goes to -500. The index g is the next group,
        // as grades count from 1.
        y -= CreateButtons(g);
        if (g < grades && m_AllGroups[static_cast<std::size_t>(g)])
            if (auto* rect = m_AllGroups[static_cast<std::size_t>(g)]->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition({start.x, y});
    }
    if (m_Scroll && m_Scroll->Content())
    {
        Engine::RectTransform* content = m_Scroll->Content();
        // After the loop -y is the depth of the whole list, and the delta is what exceeds the
        // view: y = -1700 gives 1000.
        content->SetSizeDelta({content->SizeDelta().x, -VIEW_HEIGHT - y});
    }
}

// Returns the height from the species count alone, so the groups below keep their place even when
// no tile could be made.
float GUIAllMonstersWindow::CreateButtons(int grade)
{
    GUIStarFaces* group = m_AllGroups[static_cast<std::size_t>(grade - 1)].Get();
    const std::vector<Monster*>& species = MonstersManager::GetAllMonstersWithGrade(grade, m_Element);
    if (group && group->m_Stars)
        group->m_Stars->SetStars(grade, false);
    Engine::Node* parent = group && group->m_Faces ? &group->m_Faces->GetNode() : nullptr;
    const int n = static_cast<int>(species.size());
    for (int k = 0; k < n && parent; ++k)
    {
        auto info = std::dynamic_pointer_cast<TileInfo>(PrefabManagerUI::GetInstantiatedPrefab(
            GUIPrefabs::MonsterButton2, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIMonsterButton>, nullptr, this,
            parent));
        // A species whose tile is unavailable is passed over and its place in the grid stays
        // empty.
        if (!info || !info->m_Component)
            continue;
        m_TileInfos.push_back(info);
        GUIMonsterButton* tile = info->m_Component;
        // Five columns centred on the header; a row of fewer species is centred too, rather than left standing
        // alone at the far left under a wide empty row.
        const int inRow = std::min(MonsterInARow, n - k / MonsterInARow * MonsterInARow);
        // With 12 species, k = 10 starts a row of two: the columns are -0.5 and 0.5, so x is -48
        // and 48. A full row runs from -192 to 192.
        const float column = static_cast<float>(k % MonsterInARow) - static_cast<float>(inRow - 1) * 0.5f;
        if (info->m_RectTransform)
            info->m_RectTransform->SetAnchoredPosition(
                {column * Distance, -static_cast<float>(k / MonsterInARow) * Distance});
        tile->SetShortMonsterInfo(*species[static_cast<std::size_t>(k)]);
        tile->m_OnBtnClickClbck.Add(this, &GUIAllMonstersWindow::HeroSelected);
        m_Tiles.push_back(tile);
    }
    // Five species take 200 and six take 300. An empty grade also takes 200, because (0 - 1) / 5
    // truncates to 0.
    return static_cast<float>(((n - 1) / MonsterInARow) * 100 + 200);
}

void GUIAllMonstersWindow::Handle_M_OnBtnClickClbck(GUIButtonBase* button)
{
    // The range check keeps the cast to ElementType below valid.
    if (!button || button->m_Index < 0 || button->m_Index >= ELEMENT_COUNT)
        return;
    if (m_CircleTrm)
        if (auto* rect = button->GetComponent<Engine::RectTransform>())
        {
            // The marker becomes a child of the chosen button, so zeroing its anchored position
            // puts it at its anchor there.
            m_CircleTrm->GetNode().SetParent(&rect->GetNode(), false);
            m_CircleTrm->SetAnchoredPosition({0.0f, 0.0f});
        }
    ShowElement(static_cast<ElementType>(button->m_Index));
}

void GUIAllMonstersWindow::HeroSelected(GUIButtonBase* button)
{
    auto* tile = dynamic_cast<GUIMonsterButton*>(button);
    if (tile && tile->CatalogueMonster())
        if (GUIMan* manager = m_MyManager())
            manager->ShowOneHeroInfo(*tile->CatalogueMonster());
}

void GUIAllMonstersWindow::Localize()
{
    GUIWindow::Localize();
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("Heroes"));
    // Bounded by the element count too, so surplus buttons are not given a name from an invalid
    // element.
    for (std::size_t j = 0; j < m_ElementBtns.size() && j < static_cast<std::size_t>(ELEMENT_COUNT); ++j)
        if (TextButton* button = m_ElementBtns[j].Get())
            button->SetText(
                Game::LocalizeHelper::LocalizeString(Game::Utils::ToStringCached(static_cast<ElementType>(j))));
}

} // namespace RUI
