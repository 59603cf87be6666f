// When a world writes its store's changes: on the fake clock, so "within a second" and "not
// every frame" are exact frame counts.
#include "engine/storage/world_prefs.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/engine/storage/scratch_dir.hpp"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerSecond = 60;

// Joins a real folder, a store on it and a world bound to that store. Tests change values through
// Prefs, tick the world, then read the folder through a second store, so values held only in
// memory do not count.
class WorldPrefsTest : public ::testing::Test {
  protected:
    // What a fresh start would find on disk now.
    std::int32_t OnDisk() const { return PrefsStore(dir.Path()).GetInt("Counter", 0); }

    // The order of these members matters: they are destroyed from the bottom up, so the binding
    // goes first and the store and its folder outlast the world.
    ScratchDir dir;
    PrefsStore store{dir.Path()};
    World world;
    ScopedPrefsBinding binding{world, store};
};

TEST_F(WorldPrefsTest, ChangesReachTheDiskWithinASecondButNotEveryFrame) {
    std::vector<int> writeFrames;
    std::int32_t last = 0;
    int frame = 0;
    // Ticks the world and notes each frame on which the stored value differs from the previous
    // one. The frame counter carries on from one call to the next.
    auto run = [&](int frames, bool change) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            if (change)
                Prefs::SetInt("Counter", frame);
            world.Tick(kFrame);
            const std::int32_t disk = OnDisk();
            if (disk != last)
                writeFrames.push_back(frame);
            last = disk;
            if (change) {
                // The value saved is the frame number, so the difference is the age of the data:
                // at frame 100 the disk must hold 40 or more.
                ASSERT_GE(disk, frame - kFramesPerSecond) << "frame " << frame;
            }
        }
    };
    run(3 * kFramesPerSecond, true);  // a change every frame
    ASSERT_FALSE(writeFrames.empty());
    EXPECT_EQ(writeFrames.front(), 1) << "after a quiet spell the first change goes at once";
    for (std::size_t i = 1; i < writeFrames.size(); ++i)
        EXPECT_GE(writeFrames[i] - writeFrames[i - 1], kFramesPerSecond) << "write " << i;

    run(kFramesPerSecond, false);
    EXPECT_EQ(last, 3 * kFramesPerSecond) << "the last change reached the disk";
    EXPECT_FALSE(store.HasUnsavedChanges());

    const std::size_t writesSoFar = writeFrames.size();
    run(5 * kFramesPerSecond, false);
    EXPECT_EQ(writeFrames.size(), writesSoFar) << "a quiet store is not rewritten";
    run(1, true);
    // By now frame is 180 + 60 + 300 + 1 = 541, and one tick has to bring that value to the disk.
    EXPECT_EQ(last, frame) << "a change after a quiet second goes at the end of its frame";
}

TEST_F(WorldPrefsTest, PauseAndQuitWriteAtOnce) {
    Prefs::SetInt("Counter", 1);
    world.Tick(kFrame);
    ASSERT_EQ(OnDisk(), 1);

    Prefs::SetInt("Counter", 2);
    world.Tick(kFrame);
    ASSERT_EQ(OnDisk(), 1) << "too soon after the last write";
    // Flush does not wait for the second to pass, unlike the tick before it.
    EXPECT_TRUE(world.prefs().Flush());  // what a front end does when the game is paused
    EXPECT_EQ(OnDisk(), 2);

    Prefs::SetInt("Counter", 3);
    world.application().Quit();
    // The last write was just made, so an ordinary tick would hold this change back; the quit
    // makes it go out now.
    world.Tick(kFrame);
    EXPECT_EQ(OnDisk(), 3);
}

// The game's saves keep to the autosave's clock: a burst of them is one write now and one
// within the second, not a write each.
TEST_F(WorldPrefsTest, ABurstOfSavesIsOneWriteNowAndTheRestWithinTheSecond) {
    world.Tick(kFrame);
    for (int i = 1; i <= 5; ++i) {
        Prefs::SetInt("Counter", i);
        // Save returns true for all five calls although four of them only wait, so true does not
        // mean the value is on disk yet.
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(OnDisk(), 1) << "save " << i << ": only the first one writes at once";
    }
    int frames = 0;
    // The limit of 120 frames ends the loop if the value does not arrive. The checks below accept
    // 59 or 60.
    while (OnDisk() != 5 && frames < 2 * kFramesPerSecond) {
        world.Tick(kFrame);
        ++frames;
    }
    EXPECT_EQ(OnDisk(), 5);
    EXPECT_LE(frames, kFramesPerSecond) << "the rest reach the disk within the second";
    EXPECT_GE(frames, kFramesPerSecond - 1) << "and not before the second is over";

    for (int i = 0; i < kFramesPerSecond; ++i)
        world.Tick(kFrame);
    Prefs::SetInt("Counter", 6);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(OnDisk(), 6) << "a save a second after the last write goes at once";
}

TEST_F(WorldPrefsTest, MemoryOnlyStoresAreNeverWritten) {
    World other;  // its own store: nothing to save
    // The world made last is current, so this goes to the local world's store and the fixture's
    // folder stays empty.
    Prefs::SetInt("Counter", 5);
    other.Tick(kFrame);
    EXPECT_FALSE(other.prefs().store().HasUnsavedChanges());
    EXPECT_TRUE(other.prefs().Flush());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{}) << "the bound store of the other world";
}

TEST(WorldPrefsFailureTest, AFailingDiskIsReportedOncePerChangeNotEveryFrame) {
    ScratchDir dir;
    PrefsStore store(dir.Uncreatable());
    World world;
    ScopedPrefsBinding binding(world, store);
    LogCapture log;
    // A file blocks the folder's path, so the write fails. The 180 ticks that follow may add one
    // log entry between them.
    Prefs::SetInt("Counter", 1);
    for (int i = 0; i < 3 * kFramesPerSecond; ++i)
        world.Tick(kFrame);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_FALSE(world.prefs().Flush()) << "nothing new to try";
    EXPECT_EQ(log.Entries().size(), 1u);

    // A new change earns a new attempt and one more entry. The value still counts as unsaved
    // afterwards.
    Prefs::SetInt("Counter", 2);
    for (int i = 0; i < 3 * kFramesPerSecond; ++i)
        world.Tick(kFrame);
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(store.HasUnsavedChanges());
}

}  // namespace
}  // namespace engine
