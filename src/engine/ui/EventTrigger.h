#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"

namespace Engine
{

/// Turns the pointer events of its node into signals, for code that listens without a component of its own
/// (a model turned by dragging). It takes drags too, so a scroll view above it no longer gets them.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler
{
public:
    Signal<PointerEventData&> PointerEnter;
    Signal<PointerEventData&> PointerExit;
    Signal<PointerEventData&> PointerDown;
    Signal<PointerEventData&> PointerUp;
    Signal<PointerEventData&> PointerClick;
    Signal<PointerEventData&> BeginDrag;
    Signal<PointerEventData&> Drag;
    Signal<PointerEventData&> EndDrag;
    Signal<PointerEventData&> Scroll;

    void OnPointerEnter(PointerEventData& e) override { PointerEnter.Raise(e); }
    void OnPointerExit(PointerEventData& e) override { PointerExit.Raise(e); }
    void OnPointerDown(PointerEventData& e) override { PointerDown.Raise(e); }
    void OnPointerUp(PointerEventData& e) override { PointerUp.Raise(e); }
    void OnPointerClick(PointerEventData& e) override { PointerClick.Raise(e); }
    void OnBeginDrag(PointerEventData& e) override { BeginDrag.Raise(e); }
    void OnDrag(PointerEventData& e) override { Drag.Raise(e); }
    void OnEndDrag(PointerEventData& e) override { EndDrag.Raise(e); }
    void OnScroll(PointerEventData& e) override { Scroll.Raise(e); }

    const char* TypeName() const override { return "EventTrigger"; }
};

} // namespace Engine
