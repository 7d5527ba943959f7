#pragma once

#include "foundation/assets/PrefabInfoInitializer.h"
#include "ui/framework/WidgetInterfaces.h"

namespace Engine
{
class RectTransform;
}

namespace RUI
{

/// Base of every pooled widget (buttons, bars, rows, hints, badges). The pool hands it out and takes it back; on
/// the way back ClearForBuffer drops what the last owner wired in.
class PrefabObjectUI : public PrefabInfoInitializer, public IBlockTutorial, public IBlockElement
{
public:
    /// The widget's own rectangle, looked up on first use.
    Engine::RectTransform* m_RectTransform();

    void Hide(bool hide);

    void PrefabWasReturnedToBuffer() override;
    virtual void ClearForBuffer() {}
    void BlockElement(bool) override {}
    void BlockForTutorial(bool) override {}
    virtual void Localize() {}

    const char* TypeName() const override { return "PrefabObjectUI"; }

private:
    Engine::Handle<Engine::RectTransform> m_Rect;
};

} // namespace RUI
