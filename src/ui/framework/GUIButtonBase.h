#pragma once

#include "engine/core/Signal.h"
#include "ui/framework/PrefabObjectUI.h"

class ComplexButton_New;

namespace RUI
{

/// A pooled widget around a press-animated button: its clicks play the shared click and reach the owners'
/// listeners. m_Index tells buttons apart that share one listener.
class GUIButtonBase : public PrefabObjectUI
{
public:
    Engine::Handle<ComplexButton_New> m_Button;
    int m_Index = 0;
    /// The owners' listeners; several windows add and remove theirs. Emptied when the widget returns to its pool.
    Engine::Signal<GUIButtonBase*> m_OnBtnClickClbck;

    virtual void OnClick(ComplexButton_New* button);
    /// The same effect as a player's click, sound included.
    void FakeClick();
    void ClearForBuffer() override;
    /// Changes the object's own active flag only when it differs.
    void Show(bool show);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIButtonBase"; }

protected:
    void Awake() override;

private:
    bool m_Subscribed = false;
};

} // namespace RUI
