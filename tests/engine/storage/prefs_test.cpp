/*
 * Checks which store the static Prefs calls reach. With nothing bound they use a memory-only
 * store. A ScopedPrefsBinding or a new world redirects them, and when a binding's scope ends the
 * store it displaced takes over again. A world that is ticked also receives the writes its
 * behaviours make, even if another world was made later.
 */
#include "engine/storage/prefs.hpp"

#include <gtest/gtest.h>

#include "engine/core/behaviour.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(PrefsFacadeTest, UnboundCallsUseAMemoryOnlyStore) {
    Prefs::Holder().Bind(nullptr);
    Prefs::SetInt("FacadeLevel", 4);
    EXPECT_EQ(Prefs::GetInt("FacadeLevel"), 4);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::Current().FilePath().has_value());
    Prefs::DeleteKey("FacadeLevel");
}

TEST(PrefsFacadeTest, ScopedBindingRoutesCallsAndRestoresThePreviousStore) {
    PrefsStore outer;
    PrefsStore inner;
    {
        ScopedPrefsBinding bindOuter(outer);
        {
            ScopedPrefsBinding bindInner(inner);
            Prefs::SetString("Who", "inner");
        }
        Prefs::SetString("Who", "outer");
    }
    EXPECT_EQ(inner.GetString("Who"), "inner");
    EXPECT_EQ(outer.GetString("Who"), "outer");
    EXPECT_FALSE(Prefs::HasKey("Who")) << "the memory-only store is current again";
}

// Writes the frame it ran in under its own key, through the static calls.
class FrameRecorder : public Behaviour {
  public:
    void Update() override {
        Prefs::SetInt("Frame", static_cast<int>(world().time().frameCount()));
    }
};

TEST(PrefsFacadeTest, EachWorldHasItsOwnStoreAndCallsReachTheWorldBeingTicked) {
    World first;
    first.CreateObject("recorder").AddComponent<FrameRecorder>();
    World second;
    EXPECT_NE(&first.prefs().store(), &second.prefs().store());

    Prefs::SetInt("Made", 2);  // the latest world made is current
    // The second world is current here, yet the recorder's writes land in the first. Each tick
    // overwrites the key with frameCount, so two ticks leave 2.
    first.Tick(1.0 / 60);
    first.Tick(1.0 / 60);
    EXPECT_EQ(first.prefs().store().GetInt("Frame"), 2);
    EXPECT_FALSE(first.prefs().store().HasKey("Made"));
    EXPECT_EQ(second.prefs().store().GetInt("Made"), 2);
    EXPECT_FALSE(second.prefs().store().HasKey("Frame"));

    PrefsStore file;
    {
        ScopedPrefsBinding binding(second, file);
        // This tick must leave the bound store current, or the write after it would miss the file
        // store.
        second.Tick(1.0 / 60);
        Prefs::SetInt("Bound", 1);
        EXPECT_EQ(&second.prefs().store(), &file);
    }
    EXPECT_EQ(file.GetInt("Bound"), 1);
    EXPECT_FALSE(second.prefs().store().HasKey("Bound")) << "its own store is back";
    EXPECT_EQ(second.prefs().store().GetInt("Made"), 2);
}

}  // namespace
}  // namespace engine
