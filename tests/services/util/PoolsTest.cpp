/*
 * Checks the object pool and the asset caches. Ball writes one letter per pool hook into its
 * story, so a test can read off which hooks ran, how often and in what order. Pool items are
 * children of the box, which lets the tests compare what the pool hands out with the nodes that
 * exist. Destroyed nodes go at the next Step, so checks on the box come after one.
 */
#include "engine/scene/Templates.h"
#include "services/util/pools/BufferedValue.h"
#include "services/util/pools/CachedAsset.h"
#include "services/util/pools/ObjectPool.h"
#include "services/util/pools/SimpleResourcePool.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Tamberlo;

namespace {

/// Writes down its hooks: made, out, back, gone.
struct Ball : Component, IPoolObject {
    std::string story;
    bool isFaulty = false;

    void OnGenerate() override {
        // Thrown before the letter is added, so a faulty ball counts as never made.
        if (isFaulty) throw std::runtime_error("flat");
        story += 'm';
    }
    void OnGet() override { story += 'o'; }
    void OnReturn() override { story += 'b'; }
    void OnTerminate() override { story += 'g'; }
};

class KitPool : public EngineTest {
protected:
    void OnLaunch() override { box = Node::Create("Box"); }

    const Template ball{"Ball", [](Node& node) { node.Add<Ball>(); }};
    Ref<Node> box;
};

TEST_F(KitPool, StartsFullHandsOutTheLastFirstAndGrowsOnlyWhenAllowed) {
    ObjectPool<Ball> pool(ball, box, 3);
    // New items wait inactive in the box, and the one made last is the first to go out.
    for (const int index : {2, 1, 0}) {
        EXPECT_FALSE(box->Child(index).IsActive());
        EXPECT_EQ(&pool.Get(false)->GetNode(), &box->Child(index));
    }
    EXPECT_FALSE(pool.Get(false));
    const Ref<Ball> extra = pool.Get(true);
    EXPECT_EQ(pool.Capacity(), 4);

    // Returned once through the type-erased owner and once directly. The second return must do
    // nothing: an item listed twice would later be handed to two users.
    extra->OwnPool->Return(extra);
    pool.Return(extra);
    EXPECT_EQ(pool.InactiveCount(), 1);
    // The erased Return takes its item as std::any, so a wrong type shows at run time, not when
    // compiling.
    EXPECT_THROW(extra->OwnPool->Return(7), std::bad_any_cast);
    pool.Terminate(extra);
    // A single 'b' for two returns. The story can still be read because the node lives until the
    // next Step.
    EXPECT_EQ(extra->story, "mobg");
    EXPECT_FALSE(extra->OwnPool);
    Step();
    EXPECT_FALSE(extra);

    pool.ReturnAll();
    // Three items came back, and the place of the terminated one is free to be filled: 3 + 1 = 4.
    EXPECT_EQ(pool.AvailableCount(), 4);
    pool.Clear(true);
    Step();
    EXPECT_EQ(box->ChildCount(), 0);
}

TEST_F(KitPool, ResizeAndPrepareRespectWhatIsOut) {
    ObjectPool<Ball> pool(ball, box, 10);
    for (int i = 0; i < 3; ++i) pool.Get(false);
    pool.Resize(5, true);
    // Three items are out, so a capacity of 2 cannot hold them and 5 stays in force, with 2 items
    // waiting. The size above Limit is refused too, with a log line.
    pool.Resize(2, false);
    pool.Resize(ObjectPool<Ball>::Limit + 1, false);
    EXPECT_EQ(logLines.back(), "Resize : capacity greater than Limit(2147483592/2147483591)");
    EXPECT_THROW(pool.Resize(-1, false), std::out_of_range);
    EXPECT_EQ(pool.Capacity(), 5);
    EXPECT_EQ(pool.InactiveCount(), 2);

    pool.Resize(9, false);
    // Only 9 - 5 = 4 places are free, one too few, so without leave to grow nothing is made at
    // all. With leave, all 5 are made: the count goes to 10 and the capacity to 9 + 5 = 14.
    pool.Prepare(5, false);
    EXPECT_EQ(pool.Count(), 5);
    pool.Prepare(5, true);
    EXPECT_EQ(pool.Count(), 10);
    EXPECT_EQ(pool.Capacity(), 14);
}

TEST_F(KitPool, FailedAndDestroyedItemsAreNeverHandedOut) {
    int made = 0;
    ObjectPool<Ball> pool(ball, box, [&](Ball& item) { item.isFaulty = ++made == 2; }, 3);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(pool.Count(), 2);
    // The failed second item is still in the box until the Step, so the third is child 2. After
    // the Step one child is left, and the pool must pass over the destroyed one to reach it.
    box->Child(2).Destroy();
    Step();
    ASSERT_EQ(box->ChildCount(), 1);
    EXPECT_EQ(&pool.Get(false)->GetNode(), &box->Child(0));
}

TEST_F(KitPool, CachesKeepWhatTheyFindAndRetryWhatTheyMiss) {
    CachedAsset<Ball> toys("Toys");
    EXPECT_FALSE(toys.Get("Ball"));
    EXPECT_FALSE(SimpleResourcePool<Ball>::GetResource("Toys/Ball"));
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{
                  "Get : Toys/Ball는 존재하지 않는 Asset 입니다.",
                  "[SimpleResourcePool<Ball>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: Toys/Ball",
              }));

    // Both caches missed this path above. A remembered miss would make the lookups below fail
    // although the template now exists.
    PerRun<Templates>().Add("Toys/Ball", ball.build);
    EXPECT_TRUE(SimpleResourcePool<Ball>::GetResource("Toys/Ball"));
    const std::vector<std::string> paths{"Ball"};
    toys.Caching(&paths);
    EXPECT_TRUE(toys.Remove("Ball"));
    EXPECT_FALSE(toys.Remove("Ball"));

    CachedAsset<Sprite> icons("Pools/Sprites/Global");
    EXPECT_TRUE(icons.Get("Star_Icon"));
    icons.Clear();
    EXPECT_FALSE(icons.IsCached("Star_Icon"));
}

TEST(KitBufferedValue, OnlyADifferentValueCountsAsAChange) {
    BufferedValue score(3);
    // A value counts as changed from the start, until Confirm is called.
    EXPECT_EQ(score.ToString(), "3, True");
    score.Confirm();
    score.Value(3);
    EXPECT_FALSE(score.IsChanged());
    score.Value(4);
    EXPECT_TRUE(score.IsChanged());
}

} // namespace

// Members of templates are compiled only when used.
template class Tamberlo::PoolBase<std::shared_ptr<int>>;
template class Tamberlo::CachedAsset<AudioClip>;
