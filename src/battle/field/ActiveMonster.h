#pragma once

#include "engine/core/Object.h"
#include "foundation/assets/ReusableClass.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Engine
{
class Node;
}
class IModelLoader;
class IMonsterModel;
class MyMonster;

/// Binds one monster to a 3D model of its kind under a parent node: the base of the field monsters, and what the
/// screens use to show a monster in 3D. Pooled. The model arrives a frame or more after the monster is set, through
/// the model loader; a model that arrives after the holder was given back or changed monster is given back.
class ActiveMonster : public ReusableClass
{
public:
    ActiveMonster() = default;
    ~ActiveMonster() override;

    /// Where models come from; none (the default) loads none.
    static void SetModelLoader(IModelLoader* loader);
    static IModelLoader* GetModelLoader();

    /// A pooled holder for a screen; the caller gives it back when done.
    static ActiveMonster* MakeActiveMonsterForUI(MyMonster* monster, Engine::Node* parent);

    void Init(MyMonster* monster, Engine::Node* parent);
    /// Shows another monster (or none) and asks for its model at the end of the frame.
    virtual void ChangeMonster(MyMonster* monster);
    /// Takes the arrived model, giving back the one before.
    virtual void ModelWasLoaded(std::shared_ptr<IMonsterModel> model);
    void ClassWasDeactivated() override;

    MyMonster* GetMyMonster() const { return m_MyMonster; }
    /// Setting the same monster again logs an error and changes nothing; an unowned monster shown before goes back
    /// to its pool.
    void SetMyMonster(MyMonster* monster);
    IMonsterModel* GetModel() const { return m_Model.get(); }
    bool HasVisualAssets() const { return m_Model != nullptr; }
    Engine::Node* GetParent() const { return m_Parent.Get(); }
    /// The parent's world position (zero without a parent).
    glm::vec3 GetInitialPosition() const;
    /// Where the model stands under its parent; taken when the model arrives.
    void SetInitialOffset(const glm::vec3& offset) { m_InitialOffset = offset; }
    const glm::vec3& GetInitialOffset() const { return m_InitialOffset; }

    void ChangeLayer(int newLayer);
    /// Moves the model to that layer once it has arrived.
    void SetGUILayer(int layer);
    void ClearLayer();

protected:
    /// Gives the current model back and forgets it.
    void ReturnModel();
    /// Puts the model back on its slot (a jump may have left it elsewhere).
    void PutModelOnSlot();

private:
    void RequestModelInOneFrame();

    MyMonster* m_MyMonster = nullptr;
    std::shared_ptr<IMonsterModel> m_Model;
    Engine::Handle<Engine::Node> m_Parent;
    glm::vec3 m_InitialOffset{0.0f};
    int m_CurrentLayer = 0;
    /// The layer asked for before the model arrived; -1 for none.
    int m_PendingLayer = -1;
};
