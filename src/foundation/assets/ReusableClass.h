#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

class InstantiatedClasses;

/// Base of plain (non-scene) objects pooled by type: owned monsters, battle monsters, buffs. The pool owns every
/// object for the whole run at a stable address, so reading one after it was given back is legal. The last
/// returned is reused first and keeps the fields of its last use: "is it active?" is no identity test, so whatever
/// holds one across frames holds a ReusableRef (pointer plus hand-out count).
class ReusableClass
{
public:
    virtual ~ReusableClass() = default;

    /// Gives the object back to its pool (when the pool has it handed out), then runs ClassWasDeactivated in
    /// every case.
    void ReturnClass();
    bool IsActivated() const { return m_Activated; }
    /// Grows at every hand-out.
    std::uint32_t HandOutCount() const { return m_HandOutCount; }

    virtual void ClassWasActivated() { m_Activated = true; }
    virtual void ClassWasDeactivated() { m_Activated = false; }

private:
    friend class InstantiatedClasses;
    InstantiatedClasses* m_MainLink = nullptr;
    bool m_Activated = false;
    std::uint32_t m_HandOutCount = 0;
};

/// The pool of one pooled type: the objects handed out and the free ones, the most recently returned last.
class InstantiatedClasses
{
public:
    explicit InstantiatedClasses(std::type_index type) : m_Type(type) {}

    std::type_index Type() const { return m_Type; }
    const std::vector<ReusableClass*>& ActivatedClasses() const { return m_ActivatedClasses; }
    const std::vector<ReusableClass*>& DisabledClasses() const { return m_DisabledClasses; }

    /// The last returned object, or a new one made by make; marked handed out and activated.
    template <class T>
    T* Take()
    {
        ReusableClass* object = nullptr;
        if (!m_DisabledClasses.empty())
        {
            object = m_DisabledClasses.back();
            m_DisabledClasses.pop_back();
        }
        else
        {
            auto made = std::make_unique<T>();
            object = made.get();
            object->m_MainLink = this;
            m_AllClasses.push_back(std::move(made));
        }
        ++object->m_HandOutCount;
        m_ActivatedClasses.push_back(object);
        object->ClassWasActivated();
        return static_cast<T*>(object);
    }
    /// Moves object from the handed-out list to the end of the free list; false when it was not handed out.
    bool Return(ReusableClass* object);

    /// The pool of T, made at its first request. Pools live for the whole run and need no scene.
    template <class T>
    static InstantiatedClasses& Of()
    {
        return Of(std::type_index(typeid(T)));
    }
    static InstantiatedClasses& Of(std::type_index type);

private:
    std::type_index m_Type;
    std::vector<std::unique_ptr<ReusableClass>> m_AllClasses;
    std::vector<ReusableClass*> m_ActivatedClasses;
    std::vector<ReusableClass*> m_DisabledClasses;
};

/// Hands out a pooled object of type T: the most recently given back one, fields as its last use left them, or
/// a new one.
template <class T>
T* GetReusableClass()
{
    static_assert(std::is_base_of_v<ReusableClass, T>, "pooled plain objects derive from ReusableClass");
    return InstantiatedClasses::Of<T>().template Take<T>();
}

/// A pooled object held across frames: it reads empty once that hand-out has ended, even when the object itself
/// was handed out again to someone else.
template <class T>
class ReusableRef
{
public:
    ReusableRef() = default;
    ReusableRef(T* object) : m_Object(object), m_HandOut(object ? object->HandOutCount() : 0) {}

    T* Get() const
    {
        return m_Object && m_Object->IsActivated() && m_Object->HandOutCount() == m_HandOut ? m_Object : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ReusableRef(); }

private:
    T* m_Object = nullptr;
    std::uint32_t m_HandOut = 0;
};
