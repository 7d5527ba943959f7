#pragma once

#include "player/profile/ResourceType.h"
#include "ui/tutorial/GUIStep.h"

#include <string>

class MyMonster;

namespace RUI
{

class GUIButtonBase;
class GUIPageMonsters;

/// A press on a tile of the monsters page's list. The wanted entry is scrolled into view first, and its tile is
/// looked for again every frame, so that a tile the list recycled or rebuilt never keeps the hole.
class GUIStepMonsterButton : public GUIStep
{
public:
    explicit GUIStepMonsterButton(GUIPageMonsters* pageMonsters) : m_PageMonsters(pageMonsters) {}
    ~GUIStepMonsterButton() override;

    bool IsComplete() override { return m_Complete; }
    void Activate() override;
    void Deactivate() override;
    void Update(float deltaTime) override;
    void OnButtonClicked(GUIButtonBase* btn);
    GUIButtonBase* Button() const { return m_Button.Get(); }

protected:
    /// The tile to point at now, scrolling the list to it when it is out of view; null when there is none yet.
    virtual GUIButtonBase* FindButton() = 0;

    Engine::Handle<GUIPageMonsters> m_PageMonsters;

private:
    void PrepareButton(GUIButtonBase* btn);
    /// The tile went back to its pool, and with it the press listener.
    void TileWasReturned();

    Engine::Handle<GUIButtonBase> m_Button;
    bool m_Complete = false;
};

/// The summon entry paid with a kind of scroll.
class GUIStepSummon final : public GUIStepMonsterButton
{
public:
    GUIStepSummon(GUIPageMonsters* pageMonsters, ResourceType res)
        : GUIStepMonsterButton(pageMonsters), m_ScrollType(res)
    {
    }

protected:
    GUIButtonBase* FindButton() override;

private:
    ResourceType m_ScrollType;
};

/// The tile of one owned monster, or of the first of a kind; the first tile in view when the list holds neither.
class GUIStepSelectMonster final : public GUIStepMonsterButton
{
public:
    GUIStepSelectMonster(GUIPageMonsters* pageMonsters, std::string name)
        : GUIStepMonsterButton(pageMonsters), m_MonsterName(std::move(name))
    {
    }
    GUIStepSelectMonster(GUIPageMonsters* pageMonsters, MyMonster* monster)
        : GUIStepMonsterButton(pageMonsters), m_MyMonster(monster)
    {
    }

protected:
    GUIButtonBase* FindButton() override;

private:
    const MyMonster* WantedMonster() const;

    std::string m_MonsterName;
    MyMonster* m_MyMonster = nullptr;
};

} // namespace RUI
