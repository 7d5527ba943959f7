/*
 * Moves pooled objects between the handed-out and free lists of their type's pool, and makes each
 * pool on first request.
 */
#include "foundation/assets/ReusableClass.h"

#include <algorithm>
#include <unordered_map>

void ReusableClass::ReturnClass()
{
    if (m_MainLink)
        m_MainLink->Return(this);
    ClassWasDeactivated();
}

bool InstantiatedClasses::Return(ReusableClass* object)
{
    const auto it = std::find(m_ActivatedClasses.begin(), m_ActivatedClasses.end(), object);
    // An object returned twice stops here; a second entry in the free list would let Take give it
    // to two holders.
    if (it == m_ActivatedClasses.end())
        return false;
    m_ActivatedClasses.erase(it);
    m_DisabledClasses.push_back(object);
    return true;
}

InstantiatedClasses& InstantiatedClasses::Of(std::type_index type)
{
    static std::unordered_map<std::type_index, std::unique_ptr<InstantiatedClasses>> pools;
    auto& pool = pools[type];
    if (!pool)
        pool = std::make_unique<InstantiatedClasses>(type);
    return *pool;
}
