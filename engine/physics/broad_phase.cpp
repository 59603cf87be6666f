#include "engine/physics/broad_phase.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace engine {
namespace {

template <int Axis>
float On(Vec3 v) {
    if constexpr (Axis == 0)
        return v.x;
    else if constexpr (Axis == 1)
        return v.y;
    else
        return v.z;
}

float On(Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

constexpr float kTopKey = 0xFFFE;  // the last key a box can have

}  // namespace

// Where the centres lie, and how far the starts reach on each axis.
struct BroadPhase::Survey {
    Vec3 sum, sumSq;
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    std::uint32_t count = 0;

    void Add(const Aabb& b) {
        Vec3 c = (b.min + b.max) * 0.5f;
        sum += c;
        sumSq += Scale(c, c);
        lo = Min(lo, b.min);
        hi = Max(hi, b.min);
        ++count;
    }
};

// The axis along which the centres vary most leaves the fewest overlapping intervals (the lanes
// of the field are narrow across and long along the road); the grid spans the starts on it.
void BroadPhase::Regrid(const Survey& survey) {
    float n = static_cast<float>(survey.count ? survey.count : 1);
    Vec3 mean = survey.sum / n;
    Vec3 variance = survey.sumSq / n - Scale(mean, mean);
    axis_ = variance.x >= variance.y && variance.x >= variance.z
                ? 0
                : (variance.y >= variance.z ? 1 : 2);
    origin_ = On(survey.lo, axis_);
    float end = On(survey.hi, axis_);
    scale_ = end > origin_ ? kTopKey / (end - origin_) : 0.0f;
    gridSet_ = true;
}

std::uint16_t BroadPhase::KeyOf(float value) const {
    // Rounding down is monotonic, so sorted keys never put a box before one that starts earlier
    // on the grid; beyond the grid's ends everything shares the end keys. The clamp is written
    // so that a NaN lands on key 0 instead of an undefined conversion.
    float k = std::min(std::max(0.0f, (value - origin_) * scale_), kTopKey);
    return static_cast<std::uint16_t>(k);
}

void BroadPhase::Run::Resize(std::size_t n) {
    firstKey.resize(n + 1);
    box.resize(n);
    index.resize(n);
}

void BroadPhase::Run::Put(std::uint32_t at, std::uint16_t key, const Box& b, std::uint32_t i) {
    firstKey[at] = key;
    box[at] = b;
    index[at] = i;
}

// The boxes in sweep form, their keys and both bytes' counts, in the callers' order; and the
// survey the next step's grid comes from.
template <int Axis>
void BroadPhase::Prepare(std::span<const Aabb> bounds, Counts& counts) {
    Survey survey;
    auto n = static_cast<std::uint32_t>(bounds.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        const Aabb& b = bounds[i];
        survey.Add(b);
        boxes_[i] =
            Box{Lanes{b.min.x, b.min.y, b.min.z, 0}, Lanes{-b.max.x, -b.max.y, -b.max.z, 0}};
        std::uint16_t key = KeyOf(On<Axis>(b.min));
        keys_[i] = {key, i};
        lastKeys_[i] = KeyOf(On<Axis>(b.max));
        ++counts[0][key & 0xFFu];
        ++counts[1][key >> 8];
    }
    Regrid(survey);
}

void BroadPhase::Sort(std::span<const Aabb> bounds, std::span<const std::uint8_t> marked) {
    auto n = static_cast<std::uint32_t>(bounds.size());
    // Things move little from one step to the next, so this step sorts on the grid measured in
    // the last. A grid that is out of date costs time, never pairs: the keys stay monotonic.
    if (!gridSet_) {
        Survey survey;
        for (const Aabb& b : bounds)
            survey.Add(b);
        Regrid(survey);
    }
    boxes_.resize(n);
    lastKeys_.resize(n);
    keys_.resize(n);
    spare_.resize(n);
    Counts counts{};
    if (axis_ == 0)
        Prepare<0>(bounds, counts);
    else if (axis_ == 1)
        Prepare<1>(bounds, counts);
    else
        Prepare<2>(bounds, counts);

    // Two stable counting passes, low byte then high byte.
    // (Boxes jump about too much between steps for last step's order to help.)
    for (int pass = 0; pass < 2; ++pass) {
        std::array<std::uint32_t, 256>& start = counts[pass];
        std::uint32_t total = 0;
        for (std::uint32_t& c : start)
            total += std::exchange(c, total);
        int shift = 8 * pass;
        for (const Key& k : keys_)
            spare_[start[(k.key >> shift) & 0xFFu]++] = k;
        std::swap(keys_, spare_);
    }
    // The lists stay sized for the worst case and are written by position, with their used
    // lengths kept apart: cheaper than growing them one entry at a time.
    if (lastKey_.size() != n) {
        all_.Resize(n);
        marked_.Resize(n);
        lastKey_.resize(n);
        markedAt_.resize(n);
        plainAt_.resize(n);
        plainNext_.resize(n);
    }
    std::uint32_t m = 0, p = 0;
    for (std::uint32_t s = 0; s < n; ++s) {
        const auto [key, i] = keys_[s];
        all_.Put(s, key, boxes_[i], i);
        lastKey_[s] = lastKeys_[i];
        if (marked[i]) {
            marked_.Put(m, key, boxes_[i], i);
            markedAt_[m++] = s;
        } else {
            plainAt_[p] = s;
            plainNext_[p++] = m;
        }
    }
    all_.firstKey[n] = kClosingKey;
    marked_.firstKey[m] = kClosingKey;
    markedCount_ = m;
    plainCount_ = p;
}

}  // namespace engine
