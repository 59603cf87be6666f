// The recorder and the replay source on a bare world: what one writes, the other plays back
// into another world as the same touches and key presses, to the last bit of every position.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/native/input_recorder.hpp"
#include "app/native/replay_file.hpp"
#include "app/native/replay_source.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "storage/scratch_dir.hpp"

namespace app {
namespace {

using engine::InputSystem;
using engine::Key;
using engine::Vec2;

// Each Tick is one frame, and replay frame numbers count ticks from 1.
constexpr double kFrame = 1.0 / 60.0;

// A snapshot of what game code could read from the input after one tick. It owns its touches, so
// it can be kept after the world is gone.
struct Seen {
    std::vector<engine::Touch> touches;
    bool kDown = false;  // how long a key is held is not recorded, only its presses
};

// Touches are compared index by index, so their order matters too. The size check must come first,
// since the loop indexes b by the length of a. The operator has to share a namespace with Seen for
// the vector comparison to find it.
bool operator==(const Seen& a, const Seen& b) {
    if (a.touches.size() != b.touches.size() || a.kDown != b.kDown)
        return false;
    for (std::size_t i = 0; i < a.touches.size(); ++i) {
        const engine::Touch &s = a.touches[i], &t = b.touches[i];
        if (s.fingerId != t.fingerId || s.phase != t.phase || !(s.position == t.position) ||
            !(s.deltaPosition == t.deltaPosition))
            return false;
    }
    return true;
}

// GoogleTest finds this by its name and Seen's namespace, and uses it to print readable frames
// when a comparison fails.
void PrintTo(const Seen& seen, std::ostream* os) {
    for (const engine::Touch& t : seen.touches)
        *os << t.fingerId << ":" << static_cast<int>(t.phase) << "@" << t.position.x << ","
            << t.position.y << " ";
    *os << (seen.kDown ? "K down" : "");
}

Seen Look(const InputSystem& input) {
    return {input.touches(), input.GetKeyDown(Key::K)};
}

// Plays the session live while recording it, then replays the file into a fresh world and compares
// the two frame by frame.
TEST(InputRecording, ARecordingReplaysAsTheSameTouchesAndKeyPresses) {
    using Step = std::function<void(InputSystem&)>;
    // Odd positions, as a touch screen reports them, and every kind of line.
    const std::vector<Step> session = {
        [](InputSystem& in) {
            in.PointerDown(1, {100.3f, 1700.7f});
        },
        [](InputSystem& in) {
            in.PointerMove(1, {101.1f, 0.1f});
            in.KeyDown(Key::K);
        },
        [](InputSystem& in) { in.KeyDown(Key::K); },  // held: no new press
        [](InputSystem& in) {
            in.KeyUp(Key::K);
            in.PointerUp(1, {-3.5f, 1599.99f});  // let go past the left edge
            in.PointerDown(2, {700.01f, 1.0f / 3.0f});
        },
        [](InputSystem& in) { in.PointerCancel(2); },
        [](InputSystem& in) {
            // Down and up arrive before a single tick, and both still count among the nine lines
            // expected below.
            in.PointerDown(0, {360, 800});
            in.PointerUp(0, {360, 800});
        },
        [](InputSystem&) {},
        [](InputSystem& in) { in.KeyDown(Key::K); },
        [](InputSystem&) {},
    };
    engine::ScratchDir dir;
    const std::string path = (dir / "session.jsonl").string();
    std::vector<Seen> live, replayed;
    {
        // The recorder and its world end with this block, before the file is read back.
        engine::World world;
        world.screen().SetSize(720, 1600);
        InputRecorder recorder(path);
        ASSERT_TRUE(recorder.ok());
        recorder.Attach(world);
        auto& input = world.Use<InputSystem>();
        for (const Step& step : session) {
            // Input is delivered before the tick and looked at after it; the replay loop must look
            // at the same point for the frames to match.
            step(input);
            world.Tick(kFrame);
            live.push_back(Look(input));
        }
        recorder.Detach(world);
        // Asked again after the session, so that a failure while recording shows up too.
        EXPECT_TRUE(recorder.ok());
    }
    std::string error;
    auto lines = ReadReplayFile(path, error);
    ASSERT_TRUE(lines) << error << "\n" << dir.Read("session.jsonl");
    // Eight pointer events and two presses of K would make ten, but a move, three downs, two ups
    // and a cancel are seven, plus the two presses: the held K and the KeyUp add no line.
    EXPECT_EQ(lines->size(), 9u) << dir.Read("session.jsonl");
    {
        engine::World world;
        world.screen().SetSize(720, 1600);
        ReplaySource source(std::move(*lines), world.screen());
        auto& input = world.Use<InputSystem>();
        // The input system is handed a pointer, so the source has to stay alive through the ticks
        // below.
        input.SetSource(&source);
        for (std::size_t i = 0; i < session.size(); ++i) {
            world.Tick(kFrame);
            replayed.push_back(Look(input));
        }
    }
    EXPECT_EQ(replayed, live) << dir.Read("session.jsonl");
}

// Both lines ask for L on frame 3. The first press shows on tick 3, the key is let go on tick 4,
// and the second shows on tick 5, because pressing a key that is still held is no new press.
TEST(InputRecording, AKeyLineIsOnePressEvenWhenTheSameKeyFollowsAtOnce) {
    engine::World world;
    std::vector<InputLine> lines(2);
    lines[0].frame = lines[1].frame = 3;
    lines[0].key = lines[1].key = Key::L;
    ReplaySource source(lines, world.screen());
    auto& input = world.Use<InputSystem>();
    input.SetSource(&source);
    std::vector<int> downs;
    // Running on to tick 8 would reveal a stray third press.
    for (int f = 1; f <= 8; ++f) {
        world.Tick(kFrame);
        if (input.GetKeyDown(Key::L))
            downs.push_back(f);
    }
    EXPECT_EQ(downs, (std::vector<int>{3, 5})) << "each press is let go before the next";
}

}  // namespace
}  // namespace app
