/*
 * Keeps a monster and its 3D model paired while the model loads asynchronously. Setting a monster
 * schedules a request one frame later; the loader's answer ends in ModelWasLoaded, which replaces
 * the old model and places the new one. Both delayed steps check that the holder is still in use
 * and still shows the monster they were started for. The loader is shared by all holders, and
 * without one the holder works with no model.
 */
#include "battle/field/ActiveMonster.h"

#include "battle/field/IMonsterModel.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/assets/RoutineHost.h"
#include "player/monsters/MyMonster.h"

namespace
{

// Borrowed, never deleted here: whoever sets it must keep it alive or set null before destroying
// it.
IModelLoader* s_ModelLoader = nullptr;

} // namespace

ActiveMonster::~ActiveMonster() = default;

void ActiveMonster::SetModelLoader(IModelLoader* loader)
{
    s_ModelLoader = loader;
}

IModelLoader* ActiveMonster::GetModelLoader()
{
    return s_ModelLoader;
}

ActiveMonster* ActiveMonster::MakeActiveMonsterForUI(MyMonster* monster, Engine::Node* parent)
{
    auto* holder = GetReusableClass<ActiveMonster>();
    holder->m_Parent = parent;
    holder->ChangeMonster(monster);
    return holder;
}

void ActiveMonster::Init(MyMonster* monster, Engine::Node* parent)
{
    m_Parent = parent;
    ChangeMonster(monster);
}

void ActiveMonster::SetMyMonster(MyMonster* monster)
{
    // Without this exit an unowned monster would be returned to its pool just below and then kept
    // as the current one.
    if (monster && monster == m_MyMonster)
    {
        Engine::Log::Error("Trying to set the same MyMonster {}", monster->GetName());
        return;
    }
    // A generated monster belongs to its holder.
    if (m_MyMonster && !m_MyMonster->GetPlayerInfo())
        m_MyMonster->ReturnClass();
    m_MyMonster = monster;
}

void ActiveMonster::ChangeMonster(MyMonster* monster)
{
    SetMyMonster(monster);
    if (m_MyMonster)
        RequestModelInOneFrame();
}

void ActiveMonster::RequestModelInOneFrame()
{
    if (!s_ModelLoader || !RoutineHost::Get())
        return;
    // Captures a checked reference instead of this, since the holder may be given back before the
    // callback runs.
    const ReusableRef<ActiveMonster> self(this);
    MyMonster* asked = m_MyMonster;
    RoutineHost::CallMethodAfterOneFrame(
        [self, asked]
        {
            ActiveMonster* holder = self.Get();
            // The order matters: asked is dereferenced only once it is known to be the holder's
            // current monster, because a replaced one may already be back in its pool. Changing
            // from A to B within one frame makes A's callback stop here, so only B is requested.
            if (!holder || holder->m_MyMonster != asked || !asked->GetMonster() || !s_ModelLoader)
                return;
            s_ModelLoader->RequestModel(*asked->GetMonster(),
                                        [self, asked](std::shared_ptr<IMonsterModel> model)
                                        {
                                            if (!model)
                                                return;
                                            ActiveMonster* current = self.Get();
                                            // Late for a holder given back or showing another monster: not theirs.
                                            if (!current || current->m_MyMonster != asked)
                                            {
                                                model->Return();
                                                return;
                                            }
                                            current->ModelWasLoaded(std::move(model));
                                        });
        });
}

void ActiveMonster::ModelWasLoaded(std::shared_ptr<IMonsterModel> model)
{
    ReturnModel();
    m_Model = std::move(model);
    if (!m_Model)
        return;
    m_Model->SetHolderParent(m_Parent.Get());
    m_Model->PlaceUnderParent(m_InitialOffset);
    if (m_MyMonster)
        m_Model->ApplyElement(m_MyMonster->GetElementType());
    m_Model->SetRunningSpeed(0);
    // Has to come after m_Model is set, because ChangeLayer does nothing without a model.
    if (m_PendingLayer >= 0)
    {
        ChangeLayer(m_PendingLayer);
        m_PendingLayer = -1;
    }
}

void ActiveMonster::ReturnModel()
{
    if (!m_Model)
        return;
    // The member is emptied before Return, so code reached from that call no longer finds the
    // model through this holder.
    auto model = std::move(m_Model);
    m_Model.reset();
    model->Return();
}

void ActiveMonster::PutModelOnSlot()
{
    if (m_Model)
    {
        m_Model->SetHolderParent(m_Parent.Get());
        m_Model->PlaceUnderParent(m_InitialOffset);
    }
}

glm::vec3 ActiveMonster::GetInitialPosition() const
{
    const Engine::Node* parent = m_Parent.Get();
    return parent ? parent->GetTransform().Position() : glm::vec3(0.0f);
}

void ActiveMonster::ChangeLayer(int newLayer)
{
    if (newLayer == m_CurrentLayer || !m_Model)
        return;
    m_CurrentLayer = newLayer;
    m_Model->SetRenderLayer(newLayer);
}

void ActiveMonster::SetGUILayer(int layer)
{
    if (m_Model)
        ChangeLayer(layer);
    else
        m_PendingLayer = layer;
}

void ActiveMonster::ClearLayer()
{
    if (m_Model)
        ChangeLayer(0);
}

void ActiveMonster::ClassWasDeactivated()
{
    ReusableClass::ClassWasDeactivated();
    // The instance goes back to a shared pool, so layer and visibility are restored before
    // ReturnModel lets go of it.
    if (m_Model)
    {
        ChangeLayer(0);
        m_Model->SetVisible(true);
    }
    // Returns a generated monster to its pool, and leaves a pending model request with no matching
    // monster.
    SetMyMonster(nullptr);
    m_InitialOffset = glm::vec3(0.0f);
    m_PendingLayer = -1;
    ReturnModel();
}
