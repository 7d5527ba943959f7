#pragma once

#include <algorithm>
#include <vector>

namespace Engine
{

/// Every live object of one kind, in creation order: a member that adds itself on construction and removes itself
/// on destruction.
template <class T>
class InstanceList
{
public:
    explicit InstanceList(T* self) : m_Self(self) { All().push_back(self); }
    ~InstanceList()
    {
        auto& all = All();
        all.erase(std::find(all.begin(), all.end(), m_Self));
    }
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    static std::vector<T*>& All()
    {
        // Never destroyed: objects that outlive static destruction (scenes torn down at exit) still find it.
        static auto* all = new std::vector<T*>();
        return *all;
    }

private:
    T* m_Self;
};

} // namespace Engine
