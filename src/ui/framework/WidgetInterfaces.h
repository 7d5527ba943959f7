#pragma once

// The small interfaces through which windows and pages talk to widgets without knowing their classes.

#include "foundation/assets/PrefabManagerUI.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{
class RectTransform;
struct Sprite;
} // namespace Engine

namespace RUI
{

class PrefabObjectUI;
class VeskScroll;
using GUIPrefabs = PrefabManagerUI::GUIPrefabs;

class IBlockTutorial
{
public:
    virtual ~IBlockTutorial() = default;
    virtual void BlockForTutorial(bool block) = 0;
};

class IBlockElement
{
public:
    virtual ~IBlockElement() = default;
    /// Makes the widget unusable (true) or usable again (false).
    virtual void BlockElement(bool block) = 0;
};

class ITextable
{
public:
    virtual ~ITextable() = default;
    virtual void SetText(const std::string& text) = 0;
    /// The argument is a text key.
    virtual void SetLocalizedText(const std::string& key) = 0;
    virtual void SetIcons(std::shared_ptr<Engine::Sprite> iconOn, std::shared_ptr<Engine::Sprite> iconOff,
                          bool native) = 0;
};

class ISelection
{
public:
    virtual ~ISelection() = default;
    /// Shows a selection marker taken from the pool of that widget kind.
    virtual void Select(GUIPrefabs prefabType) = 0;
    virtual void Deselect() = 0;
};

class IReveal
{
public:
    virtual ~IReveal() = default;
    /// Visible and usable again.
    virtual void Reveal() = 0;
    /// Invisible and unusable, without deactivating the object.
    virtual void Conceal() = 0;
};

/// A page of a switcher: it can tell the switcher that it switched itself off.
class ISwitchElement
{
public:
    using SwitchOffListener = std::function<void(int)>;
    virtual ~ISwitchElement() = default;
    virtual Engine::RectTransform* GetRectTransform() = 0;
    /// owner identifies the listener for its removal.
    virtual void AddElementSwitchOffListener(const void* owner, SwitchOffListener listener) = 0;
    virtual void RemoveElementSwitchOffListener(const void* owner) = 0;
    virtual void OnElementSwitchOff() = 0;
};

/// The owner of a virtualised list's data and widget pools.
class IScrollHost
{
public:
    virtual ~IScrollHost() = default;
    /// Takes a widget for data item dataIndex, parents it under the list's content, inserts it into the host's list
    /// of displayed widgets at visIndex (the end or 0) and returns it; null for an index outside the data.
    virtual PrefabObjectUI* ShowScrollElement(int dataIndex, int visIndex, VeskScroll& scroll) = 0;
    /// Removes the widget at display position index and returns it to its pool.
    virtual void HideScrollElement(int index, VeskScroll& scroll) = 0;
    virtual void ClearScrollElements(VeskScroll& scroll) = 0;
    /// Screen pixels per canvas unit of the host's window.
    virtual float GetScale() = 0;
};

} // namespace RUI
