/*
 * Checks the helpers of the asset code that need no running world: a pool of plain objects, a
 * dictionary that keeps insertion order and converts to and from stored lists, and a singleton
 * looked up among live objects. The pool and the singleton's cache are static and outlast a test,
 * so the pool tests give back the objects they took.
 */
#include "foundation/assets/ReusableClass.h"
#include "foundation/assets/ScriptableObjectSingleton.h"
#include "foundation/assets/SerializedDictionary.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

struct Pooled : ReusableClass
{
    int field = 0;
    int activations = 0;
    void ClassWasActivated() override
    {
        ReusableClass::ClassWasActivated();
        ++activations;
    }
};

TEST(PlainPools, TheLastReturnedIsReusedFirstWithItsFields)
{
    Pooled* a = GetReusableClass<Pooled>();
    Pooled* b = GetReusableClass<Pooled>();
    a->field = 7;
    a->ReturnClass();
    b->ReturnClass();
    EXPECT_FALSE(a->IsActivated());
    // b was returned last, so it goes out first and a follows.
    EXPECT_EQ(GetReusableClass<Pooled>(), b);
    Pooled* again = GetReusableClass<Pooled>();
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->field, 7); // nothing is reset
    // One activation for each of its two hand-outs.
    EXPECT_EQ(again->activations, 2);
    Pooled* fresh = GetReusableClass<Pooled>();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    // The pool is shared with the other tests, so nothing may stay handed out.
    for (Pooled* p : {a, b, fresh})
        p->ReturnClass();
}

TEST(PlainPools, ASecondReturnChangesNoListButStillDeactivates)
{
    auto& pool = InstantiatedClasses::Of<Pooled>();
    Pooled* a = GetReusableClass<Pooled>();
    a->ReturnClass();
    const size_t freeCount = pool.DisabledClasses().size();
    a->ClassWasActivated(); // a stray reactivation outside the pool
    a->ReturnClass();
    // The object was already on the free list; listing it again would give the same object to two
    // users.
    EXPECT_EQ(pool.DisabledClasses().size(), freeCount);
    EXPECT_FALSE(a->IsActivated());
}

TEST(PlainPools, AHeldReferenceEndsWithItsHandOut)
{
    Pooled* a = GetReusableClass<Pooled>();
    ReusableRef<Pooled> held(a);
    EXPECT_EQ(held.Get(), a);
    a->ReturnClass();
    EXPECT_FALSE(held);
    EXPECT_EQ(GetReusableClass<Pooled>(), a); // handed out again to someone else
    // The address is the same and the object is active again, so comparing pointers could not tell
    // the hand-outs apart. The reference has to stay empty.
    EXPECT_FALSE(held);
    a->ReturnClass();
}

TEST(SerializedDictionary, MapFormsAndInsertionOrder)
{
    SerializedDictionary<std::string, int> map;
    EXPECT_TRUE(map.Add("b", 2));
    EXPECT_TRUE(map.Add("a", 1));
    EXPECT_FALSE(map.Add("a", 9));
    // Unlike Add, which refuses an existing key, the index form overwrites: b goes from 2 to 20
    // and keeps its first place.
    map["c"] = 3;
    map["b"] = 20;
    EXPECT_TRUE(map.Contains({"b", 20}));
    EXPECT_FALSE(map.Contains({"b", 2}));
    EXPECT_TRUE(map.Remove(std::pair<std::string, int>{"a", 99})); // whatever its value
    int value = -1;
    EXPECT_FALSE(map.TryGetValue("a", value));
    // A failed lookup writes the default value, so the -1 does not survive.
    EXPECT_EQ(value, 0);
    std::string order;
    for (const auto& [key, v] : map)
        order += key + std::to_string(v);
    // Inserted as b, a, c; without the removed a that leaves b20 and then c3.
    EXPECT_EQ(order, "b20c3");
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{20, 3}));
}

TEST(SerializedDictionary, StoreAndRestoreKeepMismatchedListsAndDropMissingKeys)
{
    SerializedDictionary<const int*, int> map;
    int one = 1;
    map.Add(&one, 10);
    map.Add(nullptr, 20);
    map.Store();
    // The map holds two entries, but the one under the null key is not stored.
    ASSERT_EQ(map.keys.size(), 1u);
    EXPECT_EQ(map.keys[0], &one);

    map.keys.push_back(nullptr); // lengths now differ: both hooks leave everything alone
    map.Restore();
    EXPECT_EQ(map.Count(), 2);
    map.Store();
    // A Store that ran here would have cut the list back to one key.
    EXPECT_EQ(map.keys.size(), 2u);

    int two = 2;
    // The null key is dropped together with its 6, and the second &two loses its 7, so one entry
    // with 5 remains.
    map.keys = {&two, nullptr, &two};
    map.values = {5, 6, 7};
    map.Restore();
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(*map.Find(&two), 5); // a repeated stored key keeps its first value
}

// Constructing an object of this type is what makes it findable; no registration is needed in the
// test.
struct IconBase : Caldmoor::Utilities::ScriptableObjectSingleton<IconBase>
{
};

TEST(ScriptableObjectSingleton, OneAssetIsExpected)
{
    LogCapture log;
    EXPECT_EQ(IconBase::Instance(), nullptr);
    EXPECT_EQ(IconBase::Instance(), nullptr); // an empty search is not cached
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "IconBase\" has been found in loaded resources"), 2);
    {
        // With two live assets the first one made is served, and the surplus is logged as an
        // error.
        IconBase first, second;
        EXPECT_EQ(IconBase::Instance(), &first);
        EXPECT_EQ(IconBase::Instance(), &first); // cached: no second complaint
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "IconBase\" loaded in this project"), 1);
    }
    // Both earlier objects have left their scope, so a cache that still answered with &first would
    // hand out a dangling pointer.
    IconBase only;
    EXPECT_EQ(IconBase::Instance(), &only); // the cached one is gone: found again
}

} // namespace
