/*
 * Checks three pools: one for lists, one for copies of a template, and one that finds its
 * templates by asset name. The common rules are that a returned item is used again before a new
 * one is made, and that returning it twice does not hand it out twice.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/pool/GenericPools.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolSimple.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using PoolsTest = test::EngineTest;

TEST_F(PoolsTest, AListReleasedTwiceIsHandedOutOnceAndEmpty) {
    using Lists = generic::ListPool<int>;
    std::vector<int>& first = Lists::Get();
    std::vector<int>& second = Lists::Get();
    first.push_back(1);
    // The second release of the first list is logged and ignored.
    for (std::vector<int>* list : {&first, &second, &first}) Lists::Release(*list);
    EXPECT_EQ(TakeLog("already released"), 1);
    // The list released last comes out first.
    EXPECT_EQ(&Lists::Get(), &second);
    EXPECT_EQ(&Lists::Get(), &first);
    // With both lists out again a third must be new; had the first been stored twice, it would
    // come back here.
    EXPECT_NE(&Lists::Get(), &first);
    EXPECT_TRUE(first.empty());
}

TEST_F(PoolsTest, TheSimplePoolHandsOutItsLastCopyAndGrows) {
    assets.Write("Row.xml", R"(<Node name="Row"/>)");
    const auto pool = InstantiateText(R"(<Node name="p"><ObjectPoolSimple template="Row" initialCapacity="2"/></Node>)")
                          ->Get<ObjectPoolSimple>();
    const Handle<Node> row = pool->New();
    pool->Return(row);
    pool->Return(row);
    EXPECT_FALSE(row->IsActive());
    // The returned copy, Row_1, comes first in spite of its double return, then Row_0. With the
    // initial two gone the pool makes Row_2.
    for (const char* name : {"Row_1", "Row_0", "Row_2"}) EXPECT_EQ(pool->New()->Name(), name);
    pool->Clear();
    Step();
    EXPECT_EQ(pool->GetNode().ChildCount(), 0);
}

TEST_F(PoolsTest, ASpawnedObjectRecyclesItself) {
    // SpawnObject() is given a name, and this table leads from it to the template.
    assets.Write("Configurations/AssetPathConfiguration.json",
                 R"({"AssetPathConfiguration": [{"AssetName": "Puff", "AssetPath": "Puff"}]})");
    assets.Write("Puff.xml", R"(<Node name="Puff"><PoolObject/></Node>)");
    ObjectPool& pool = ObjectPool::GetInstance();
    const Handle<Node> puff = pool.SpawnObject("Puff");
    // Nobody returns the object; it goes back by itself within this time.
    StepSeconds(3.1f);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_EQ(pool.SpawnObject("Puff"), puff);
    // The first one is in use again, so another has to be made.
    EXPECT_NE(pool.SpawnObject("Puff"), puff);
}

}  // namespace
}  // namespace spades
