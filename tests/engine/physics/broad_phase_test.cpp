#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/broad_phase.hpp"

using engine::Aabb;
using engine::BroadPhase;
using engine::Vec3;

namespace {

using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Pairs Find(BroadPhase& phase, const std::vector<Aabb>& bounds,
           const std::vector<std::uint8_t>& marked) {
    Pairs pairs;
    phase.FindPairs(bounds, marked, [&](std::uint32_t i, std::uint32_t j) {
        pairs.emplace_back(std::min(i, j), std::max(i, j));
    });
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// Boxes in five narrow lanes strung out along one axis, a third of them marked, plus two big
// marked boxes across every lane and an exact duplicate; optionally one box far away, which
// makes the sort's grid coarse, so many boxes share a rounded start.
class Lanes {
  public:
    explicit Lanes(int count) {
        for (int i = 0; i < count; ++i) {
            lane_.push_back(static_cast<float>(random_.Range(0, 5)) * 2.0f);
            along_.push_back(random_.Range(0.0f, 40.0f));
            half_.push_back({random_.Range(0.05f, 0.6f), 0.3f, random_.Range(0.05f, 0.8f)});
            marked.push_back(random_.Range(0, 3) == 0);
        }
    }

    // Every box moves a little; every tenth jumps to a random place on its lane.
    void Step() {
        for (std::size_t i = 0; i < along_.size(); ++i)
            along_[i] =
                i % 10 == 0 ? random_.Range(0.0f, 40.0f) : along_[i] + random_.Range(-0.4f, 0.4f);
    }

    std::vector<Aabb> Bounds(int longAxis, bool farOutlier = false) const {
        std::vector<Aabb> bounds;
        for (std::size_t i = 0; i < along_.size(); ++i)
            bounds.push_back(Around(Place(longAxis, lane_[i], 0.5f, along_[i]),
                                    Place(longAxis, half_[i].x, half_[i].y, half_[i].z)));
        bounds.push_back(Around(Place(longAxis, 4, 0.5f, 20), Place(longAxis, 6, 1, 20)));
        bounds.push_back(Around(Place(longAxis, 4, 0.5f, 40), Place(longAxis, 6, 1, 0.5f)));
        bounds.push_back(bounds[10]);
        if (farOutlier)
            bounds.push_back(Around(Place(longAxis, 0, 0, 1e6f), Place(longAxis, 1, 1, 1)));
        return bounds;
    }
    std::vector<std::uint8_t> Marks(bool farOutlier = false) const {
        std::vector<std::uint8_t> m = marked;
        m.insert(m.end(), {1, 1, 1});
        if (farOutlier)
            m.push_back(1);
        return m;
    }

    std::vector<std::uint8_t> marked;

  private:
    static Vec3 Place(int longAxis, float across, float up, float along) {
        float v[3];
        v[longAxis] = along;
        v[(longAxis + 1) % 3] = across;
        v[(longAxis + 2) % 3] = up;
        return {v[0], v[1], v[2]};
    }
    static Aabb Around(Vec3 c, Vec3 half) { return {c - half, c + half}; }

    engine::Random random_{7};
    std::vector<float> lane_, along_;
    std::vector<Vec3> half_;
};

}  // namespace

TEST(BroadPhase, SweepFindsExactlyThePairsWithAMarkedBox) {
    Lanes lanes(300);
    for (bool farOutlier : {false, true})
        for (int longAxis = 0; longAxis < 3; ++longAxis) {
            SCOPED_TRACE(::testing::Message()
                         << "long axis " << longAxis << ", outlier " << farOutlier);
            BroadPhase sweep, all;
            all.SetMethod(BroadPhase::Method::AllPairs);
            std::vector<Aabb> bounds = lanes.Bounds(longAxis, farOutlier);
            std::vector<std::uint8_t> marks = lanes.Marks(farOutlier);
            Pairs found = Find(sweep, bounds, marks);
            EXPECT_EQ(found, Find(all, bounds, marks));
            EXPECT_GT(found.size(), bounds.size() / 2);  // the scene really is crowded
            EXPECT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end());
        }
}

TEST(BroadPhase, StaysExactAsBoxesMoveComeAndGoAndTheLongAxisTurns) {
    Lanes lanes(200);
    BroadPhase sweep, all;
    all.SetMethod(BroadPhase::Method::AllPairs);
    for (int step = 0; step < 60; ++step) {
        lanes.Step();
        int longAxis = step < 30 ? 2 : 0;
        std::vector<Aabb> bounds = lanes.Bounds(longAxis);
        std::vector<std::uint8_t> marks = lanes.Marks();
        if (step % 7 == 3) {  // one fewer this step
            bounds.pop_back();
            marks.pop_back();
        }
        ASSERT_EQ(Find(sweep, bounds, marks), Find(all, bounds, marks)) << "step " << step;
    }
}

TEST(BroadPhase, NoBoxesOrOneBoxFindNothing) {
    BroadPhase sweep;  // a fresh one first meets an empty scene, as a world with no colliders
    EXPECT_TRUE(Find(sweep, {}, {}).empty());
    EXPECT_TRUE(Find(sweep, {Aabb{{0, 0, 0}, {1, 1, 1}}}, {1}).empty());
    EXPECT_TRUE(Find(sweep, {}, {}).empty());
}

// Bounds no collider should have, but a bad pose can give: each one, marked or not, dropped into
// the crowded scene, must neither hide the scene's pairs nor pair differently from all-pairs.
TEST(BroadPhase, OddBoundsPairAsAllPairsSaysAndHideNoOtherPairs) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        Aabb box;
    } odd[] = {
        {"start not a number", {{0, 0, nan}, {8, 1, 20}}},
        {"end not a number", {{0, 0, 10}, {8, 1, nan}}},
        {"across not a number", {{nan, 0, 10}, {8, 1, 20}}},
        {"all not numbers", {{nan, nan, nan}, {nan, nan, nan}}},
        {"infinite", {{-inf, -inf, -inf}, {inf, inf, inf}}},
        {"reaching to infinity", {{0, 0, 10}, {8, 1, inf}}},
        {"inside out", {{6, 0.8f, 30}, {2, 0.2f, 10}}},
        {"far away", {{0, 0, 1e30f}, {1, 1, 1e30f}}},
    };
    Lanes lanes(200);
    for (const auto& [what, box] : odd)
        for (std::uint8_t mark : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << what << (mark ? ", marked" : ", plain"));
            std::vector<Aabb> bounds = lanes.Bounds(2);
            std::vector<std::uint8_t> marks = lanes.Marks();
            bounds.push_back(box);  // last, so no later box can mend what it did to the sweep
            marks.push_back(mark);
            BroadPhase sweep, all;
            all.SetMethod(BroadPhase::Method::AllPairs);
            EXPECT_EQ(Find(sweep, bounds, marks), Find(all, bounds, marks));
        }
}
