#include "engine/storage/prefs.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PrefsFacadeTest, UnboundCallsUseAMemoryOnlyStore) {
    Prefs::Bind(nullptr);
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

}  // namespace
}  // namespace engine
