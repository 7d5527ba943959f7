#include "ui/runes/WinChancesTable.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/balance/SummonClass.h"
#include "player/runes/RunesInfo.h"
#include "ui/framework/GUIMan.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIChanceBar);
ORV_REGISTER_COMPONENT(WinChancesTable);

namespace
{
using Game::LocalizeHelper;

void SetRow(GUIChanceBar* row, const std::string& left, const std::string& right)
{
    if (!row)
        return;
    if (row->m_LeftLabel)
        row->m_LeftLabel->SetText(left);
    if (row->m_RightLabel)
        row->m_RightLabel->SetText(right);
}
} // namespace

void GUIChanceBar::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_LeftLabel", m_LeftLabel);
    v.Ref("m_RightLabel", m_RightLabel);
}

void WinChancesTable::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_BackWindow", m_BackWindow);
    v.Ref("m_ChancesHeader", m_ChancesHeader);
    v.Refs("m_Chances", m_Chances);
}

std::string WinChancesTable::FormatChance(float chance)
{
    return fmt::format("{:.7g}%", chance);
}

GUIChanceBar* WinChancesTable::Row(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Chances.size()))
        return nullptr;
    return m_Chances[static_cast<std::size_t>(index)].Get();
}

void WinChancesTable::PrepareWindow(int size)
{
    if (size < 0 || m_Chances.size() < 2 || !m_Chances[0] || !m_Chances[1] || !m_ChancesHeader)
        return;
    if (!m_TemplatesParked)
    {
        // The two laid-out rows are the first two rows; they start hidden like the copies.
        m_TemplatesParked = true;
        for (int i = 0; i < 2; ++i)
            m_Chances[static_cast<std::size_t>(i)]->GetNode().SetActive(false);
        m_ActiveCells = 0;
    }
    Engine::Node* parent = m_ChancesHeader->GetNode().Parent();
    while (static_cast<int>(m_Chances.size()) < size)
    {
        const std::size_t index = m_Chances.size();
        const Engine::Node& source = m_Chances[index % 2]->GetNode();
        Engine::Node* copy = Engine::Node::Instantiate(source, parent);
        auto* row = copy ? copy->GetComponent<GUIChanceBar>() : nullptr;
        if (!row)
            break;
        copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
        copy->SetActive(false);
        m_Chances.emplace_back(row);
    }
    if (size == m_ActiveCells)
        return;
    for (int i = 0; i < static_cast<int>(m_Chances.size()); ++i)
    {
        Engine::Node& node = m_Chances[static_cast<std::size_t>(i)]->GetNode();
        if (auto* rect = node.GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, -static_cast<float>(i + 1) * rect->SizeDelta().y});
        node.SetActive(i < size);
    }
    m_ActiveCells = size;
    if (m_BackWindow)
        m_BackWindow->SetSizeWithCurrentAnchors(1, static_cast<float>(size) * ROW_HEIGHT + ROW_HEIGHT);
}

void WinChancesTable::ShowRuneChances()
{
    PrepareWindow(RUNE_ROWS);
    const LevelUpsInfo& levels = RunesInfo::Installed().GetLevelUpsInfo();
    for (int i = 0; i < RUNE_ROWS; ++i)
    {
        const LevelUpInfo* entry = levels.GetLevelUpInfo(i);
        // A table shorter than the rows leaves the step without a chance rather than inventing one.
        SetRow(Row(i), Game::FormatText("{0} ▶ {1}", {i, i + 1}), entry ? FormatChance(entry->Chance) : "-");
    }
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString("RuneUpgradeChances"));
    if (m_ChancesHeader && m_ChancesHeader->m_LeftLabel)
        m_ChancesHeader->m_LeftLabel->SetText(LocalizeHelper::LocalizeString("Level"));
    Open();
}

void WinChancesTable::ShowGradeChances(const ScrollSummon& summon)
{
    PrepareWindow(GRADE_ROWS);
    for (int i = 0; i < GRADE_ROWS; ++i)
        SetRow(Row(i), Game::FormatText("{0}★", {i + 1}),
               FormatChance(summon.m_SummonChances[static_cast<std::size_t>(i)]));
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString(summon.m_Name));
    if (m_ChancesHeader && m_ChancesHeader->m_LeftLabel)
        m_ChancesHeader->m_LeftLabel->SetText(LocalizeHelper::LocalizeString("Grade"));
    Open();
}

void WinChancesTable::Open()
{
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, PrepareType::VisAndLocked, true, true);
}

void WinChancesTable::Localize()
{
    if (m_ChancesHeader && m_ChancesHeader->m_RightLabel)
        m_ChancesHeader->m_RightLabel->SetText(LocalizeHelper::LocalizeString("Chance"));
}

} // namespace RUI
