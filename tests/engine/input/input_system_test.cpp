/*
 * Checks how raw pointer and key reports become per-frame touches, a primary pointer and key
 * states. Reports queue up until the next world tick applies them, and a report that would hide an
 * earlier change of the same finger or key waits for a later frame. The later tests attach a tape
 * that records applied reports as an observer and plays them back as a source, ending with a whole
 * session that must replay to identical frames. Key names are checked last.
 */
#include "engine/input/input_system.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/key_names.hpp"
#include "support/recorder.hpp"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

class InputSystemTest : public ::testing::Test {
  protected:
    void Tick() { world.Tick(test::kFrame); }
    // The phase of the finger's touch in this frame; nothing when it has no touch.
    std::optional<TouchPhase> PhaseOf(int finger) const {
        // The lookup gives null when the finger has no touch in this frame, which becomes an empty
        // optional, so tests can compare against nullopt.
        const engine::Touch* t = input.FindTouch(finger);
        return t ? std::optional<TouchPhase>(t->phase) : std::nullopt;
    }

    engine::World world;
    engine::InputSystem& input = world.Use<engine::InputSystem>();
};

TEST_F(InputSystemTest, MouseDragIsOneTouchThroughItsPhases) {
    input.PointerDown(0, {100, 200});
    EXPECT_EQ(input.touchCount(), 0) << "reports wait for the next input phase";
    Tick();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 200}));
    EXPECT_TRUE(input.pointer().down && input.pointer().pressed);

    input.PointerMove(0, {110, 190});
    input.PointerMove(0, {130, 180});
    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The touch went from (100, 200) by way of (110, 190) to (130, 180), and the delta spans the
    // whole frame: 30 across and -20 up or down.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{30, -20})) << "moves between frames add up";
    EXPECT_EQ(input.pointer().position, (Vec2{130, 180}));
    EXPECT_FALSE(input.pointer().down);
    EXPECT_TRUE(input.pointer().pressed);

    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));

    // Two moves arrive but cancel out, 130 to 150 to 130. The phase follows the net change over
    // the frame, not the number of reports.
    input.PointerMove(0, {150, 180});
    input.PointerMove(0, {130, 180});
    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary) << "back where it was";

    // The release brings a new position of its own, which the ended touch and the pointer both
    // take over.
    input.PointerUp(0, {140, 180});
    Tick();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{140, 180}));
    EXPECT_TRUE(input.pointer().up);
    EXPECT_FALSE(input.pointer().pressed);

    Tick();
    // An ended touch is listed for one frame and then dropped.
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointer().up);
    EXPECT_EQ(input.pointer().position, (Vec2{140, 180})) << "the pointer keeps its last place";
}

TEST_F(InputSystemTest, ReportsThatNeedTwoPhasesSpreadOverFrames) {
    // A tap faster than a frame: Began, then Ended, never lost.
    input.PointerDown(0, {10, 10});
    input.PointerUp(0, {10, 10});
    Tick();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(input.pointer().down);
    Tick();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(input.pointer().up);
    Tick();
    EXPECT_EQ(PhaseOf(0), std::nullopt);

    // Press, drag and release within one frame: the drag shows in the frame after Began.
    input.PointerDown(1, {0, 0});
    input.PointerMove(1, {5, 0});
    input.PointerUp(1, {8, 0});
    Tick();
    // The move was already queued when the touch began, but must not show yet, or the game would
    // never see where the press started.
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{0, 0}));
    Tick();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
    // The move to 5 and the release at 8 are applied in the same tick, so the delta is the full 8
    // from the starting point.
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, (Vec2{8, 0}));

    // Lift and press again between two frames: the old touch ends before the new one begins.
    Tick();
    input.PointerDown(2, {0, 0});
    Tick();
    input.PointerUp(2, {0, 0});
    // This press waits, because the same finger ends its old touch in the coming frame and one
    // touch cannot show both phases.
    input.PointerDown(2, {50, 50});
    Tick();
    EXPECT_EQ(PhaseOf(2), TouchPhase::Ended);
    Tick();
    EXPECT_EQ(PhaseOf(2), TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(2)->position, (Vec2{50, 50}));
}

TEST_F(InputSystemTest, CancelEndsTheTouchAndStrayReportsAreIgnored) {
    input.PointerUp(7, {1, 1});  // never went down
    input.PointerCancel(8);
    input.PointerDown(3, {5, 5});
    Tick();
    // Only finger 3 counts: the release and the cancel for fingers that were never down leave no
    // touch behind.
    EXPECT_EQ(input.touchCount(), 1);
    input.PointerCancel(3);
    Tick();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
    // A cancelled touch releases the primary pointer just as a lifted one does, although its phase
    // differs.
    EXPECT_TRUE(input.pointer().up);
    Tick();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputSystemTest, PrimaryPointerStaysWithTheFirstFinger) {
    input.PointerDown(4, {10, 10});
    Tick();
    input.PointerDown(5, {90, 90});
    input.PointerMove(4, {20, 20});
    Tick();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 4) << "touches stay in the order they began";
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    // The pointer follows finger 4 to (20, 20) and ignores the newer finger at (90, 90).
    EXPECT_EQ(input.pointer().position, (Vec2{20, 20}));
    EXPECT_FALSE(input.pointer().down) << "a second finger is not a new primary press";

    input.PointerUp(4, {20, 20});
    Tick();
    // The first tick shows finger 4 ending and the second has it gone. Finger 5 is still down at
    // this point, yet the pointer must stay unpressed.
    Tick();
    EXPECT_FALSE(input.pointer().pressed) << "the other finger does not take over mid-touch";
    input.PointerUp(5, {90, 90});
    Tick();
    // Again one tick for the end and one for the removal. With no touches left, the next press may
    // become the primary one, even from a finger that was passed over before.
    Tick();
    input.PointerDown(5, {30, 30});
    Tick();
    EXPECT_TRUE(input.pointer().down);
    EXPECT_EQ(input.pointer().position, (Vec2{30, 30}));
}

TEST_F(InputSystemTest, MouseHoverMovesThePointerWithoutATouch) {
    // Finger 0 was never pressed, so this counts as the mouse hovering: the pointer moves and no
    // touch is made.
    input.PointerMove(0, {300, 400});
    Tick();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pointer().position, (Vec2{300, 400}));
    EXPECT_FALSE(input.pointer().pressed);
}

TEST_F(InputSystemTest, KeyDownIsTrueOnlyInItsFrame) {
    input.KeyDown(Key::K);
    Tick();
    EXPECT_TRUE(input.GetKeyDown(Key::K));
    EXPECT_TRUE(input.GetKey(Key::K));
    EXPECT_FALSE(input.GetKeyDown(Key::L));

    // The key is already held, so a further down report must not count as a new press.
    input.KeyDown(Key::K);  // auto-repeat while held
    Tick();
    EXPECT_FALSE(input.GetKeyDown(Key::K));
    EXPECT_TRUE(input.GetKey(Key::K));

    input.KeyUp(Key::K);
    Tick();
    EXPECT_TRUE(input.GetKeyUp(Key::K));
    EXPECT_FALSE(input.GetKey(Key::K));
    Tick();
    EXPECT_FALSE(input.GetKeyUp(Key::K));

    // Pressed and released between two frames: down in one frame, up in the next.
    input.KeyDown(Key::Escape);
    input.KeyUp(Key::Escape);
    // Queued after the Escape release that has to wait, yet applied in the same tick: waiting is
    // per key and does not block the rest of the queue.
    input.KeyDown(Key::Digit1);
    Tick();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Digit1)) << "another key is not held back";
    Tick();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
}

// What the game sees: a behaviour reading input in Update finds the state of this frame.
struct KeyWatcher : engine::Behaviour {
    int downs = 0;
    // The bool adds 0 or 1, so downs counts the frames in which the press was seen as new.
    void Update() override { downs += world().Use<engine::InputSystem>().GetKeyDown(Key::L); }
};

TEST_F(InputSystemTest, UpdateSeesEachKeyPressOnce) {
    auto& watcher = world.CreateObject("watcher").AddComponent<KeyWatcher>();
    Tick();
    input.KeyDown(Key::L);
    // The key is never released, so four of the five frames see it merely held and the total stays
    // at 1.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(watcher.downs, 1);
}

// Keeps every delivered report with its frame; replays a list of them as the input source.
struct Tape : engine::InputObserver, engine::InputSource {
    struct Entry {
        std::int64_t frame;
        engine::InputReport report;
    };
    std::vector<Entry> entries;
    // Index of the first entry not fed yet. It only moves forward, so a tape plays once.
    std::size_t next = 0;

    void OnInputDelivered(std::int64_t frame, const engine::InputReport& report) override {
        entries.push_back({frame, report});
    }
    void Feed(std::int64_t frame, engine::InputSystem& input) override {
        // Entries must be in frame order, since the loop stops at the first one that is still in
        // the future. Using <= rather than == also feeds an entry whose frame has already passed.
        for (; next < entries.size() && entries[next].frame <= frame; ++next)
            input.Inject(entries[next].report);
    }
};

std::string Describe(const Tape::Entry& e) {
    using engine::InputKind;
    // Indexed by the numeric value of the report's kind, so the order must match the InputKind
    // enumerators.
    static const char* const kKinds[] = {"down", "move", "up", "cancel", "key-down", "key-up"};
    std::string text = std::to_string(e.frame) + " " + kKinds[static_cast<int>(e.report.kind)];
    // Key reports are described by their key, the others by finger and position, with coordinates
    // cut to whole numbers.
    if (e.report.IsKey())
        return text + " " + std::to_string(static_cast<int>(e.report.key));
    return text + " #" + std::to_string(e.report.fingerId) + " " +
           std::to_string(static_cast<int>(e.report.position.x)) + "," +
           std::to_string(static_cast<int>(e.report.position.y));
}

// Turns a whole tape into text, so a failed comparison prints readable lines.
std::vector<std::string> Describe(const std::vector<Tape::Entry>& entries) {
    std::vector<std::string> out;
    for (const Tape::Entry& e : entries)
        out.push_back(Describe(e));
    return out;
}

TEST_F(InputSystemTest, ObserverHearsEachReportThatTakesEffectOnTheFrameThatAppliesIt) {
    Tape tape;
    input.SetObserver(&tape);
    input.PointerDown(0, {10, 20});
    input.PointerUp(0, {12, 20});  // waits for frame 2
    input.PointerUp(7, {1, 1});    // never went down
    input.KeyDown(Key::K);
    input.KeyDown(Key::K);  // a repeat
    Tick();
    input.KeyUp(Key::L);  // not held
    Tick();
    input.PointerDown(3, {5, 6});
    input.PointerMove(0, {40, 50});  // a hover move of the mouse
    Tick();
    input.PointerCancel(3);
    input.KeyUp(Key::K);
    Tick();
    const std::string k = std::to_string(static_cast<int>(Key::K));
    // Ten reports go in and seven come out: the release of finger 7, the repeated K and the
    // release of L change nothing and are not told. The K press is listed before the release of
    // finger 0, because that release is told on frame 2, when it applies, not when it was sent.
    EXPECT_EQ(Describe(tape.entries),
              (std::vector<std::string>{"1 down #0 10,20", "1 key-down " + k, "2 up #0 12,20",
                                        "3 down #3 5,6", "3 move #0 40,50", "4 cancel #3 5,6",
                                        "4 key-up " + k}))
        << "a cancel is told where the touch was";
    // The world belongs to the fixture and outlives the tape, so the observer is detached before
    // the tape goes away. The press that follows must then leave the count at 7.
    input.SetObserver(nullptr);
    input.PointerDown(1, {0, 0});
    Tick();
    EXPECT_EQ(tape.entries.size(), 7u);
}

TEST_F(InputSystemTest, ASourceStandsInForTheFrontEnd) {
    Tape tape;
    // Each entry holds the frame it is due on, then the kind, finger, position and, for keys, the
    // key. Both reports for finger 4 are due on frame 2, so the release has to wait for frame 3.
    tape.entries = {{2, {engine::InputKind::PointerDown, 4, {30, 40}}},
                    {2, {engine::InputKind::PointerUp, 4, {30, 40}}},
                    {3, {engine::InputKind::KeyDown, 0, {}, Key::Space}}};
    input.SetSource(&tape);
    input.PointerDown(0, {1, 1});  // the front end is not heard while a source plays
    Tick();
    // The tape has nothing for frame 1, so a touch here could only have come from the front end's
    // press.
    EXPECT_EQ(input.touchCount(), 0);
    Tick();
    EXPECT_EQ(PhaseOf(4), TouchPhase::Began);
    Tick();
    EXPECT_EQ(PhaseOf(4), TouchPhase::Ended) << "an injected report waits like any other";
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    input.SetSource(nullptr);
    input.PointerDown(0, {1, 1});
    Tick();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
}

// What the game could read in one frame: every touch, the primary pointer and the keys.
std::string FrameState(const engine::InputSystem& input) {
    std::string s;
    for (const engine::Touch& t : input.touches())
        s += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
             std::to_string(t.position.x) + "," + std::to_string(t.position.y) + "/" +
             std::to_string(t.deltaPosition.x) + " ";
    const engine::PrimaryPointer& p = input.pointer();
    s += "p" + std::to_string(p.position.x) + "," + std::to_string(p.position.y) +
         (p.down ? "d" : "") + (p.pressed ? "p" : "") + (p.up ? "u" : "");
    for (std::size_t k = 0; k < engine::kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        // GetKeyUp has to be asked as well, since a key in its release frame is no longer held and
        // would otherwise be missing.
        if (input.GetKey(key) || input.GetKeyDown(key) || input.GetKeyUp(key))
            s += " k" + std::to_string(k) + (input.GetKeyDown(key) ? "d" : "") +
                 (input.GetKeyUp(key) ? "u" : "");
    }
    return s;
}

TEST(InputReplay, DeliveredReportsReplayedOnTheirFramesGiveTheSameFrames) {
    // A session with every timing the input system has to sort out between frames.
    using Step = std::function<void(engine::InputSystem&)>;
    // Each step sends its reports just before one tick. The empty steps give held-back reports
    // frames to come through, so the recording does not end with some still waiting.
    const std::vector<Step> session = {
        [](auto& in) {
            in.PointerMove(0, {300, 400});
        },
        [](auto& in) {
            in.PointerDown(0, {10, 10});
            in.PointerUp(0, {10, 10});  // a tap faster than a frame
            in.KeyDown(Key::K);
            in.KeyUp(Key::K);
        },
        [](auto& in) {
            // Fractional coordinates show up in the frame text, so a recording that rounded
            // positions would fail the comparison.
            in.PointerDown(1, {100.25f, 200.5f});
        },
        [](auto& in) {
            in.PointerMove(1, {150, 200});
            in.PointerMove(1, {100.25f, 200.5f});  // away and back
            in.PointerDown(2, {500, 500});
        },
        [](auto& in) {
            in.PointerUp(1, {100, 200});
            // Waits for the next frame, whose step is empty: finger 1 ends in this frame, begins
            // again in that one, and is released by the step after it.
            in.PointerDown(1, {50, 60});  // lift and press again
            in.PointerCancel(2);
            in.KeyDown(Key::L);
        },
        [](auto&) {},
        [](auto& in) {
            in.PointerUp(1, {55, 66});
            in.KeyUp(Key::L);
        },
        [](auto&) {},
        [](auto&) {},
    };
    // Declared outside both blocks, because it carries the recording from the first world to the
    // second and must outlive each world that points to it.
    Tape tape;
    std::vector<std::string> live, replayed;
    {
        engine::World world;
        auto& input = world.Use<engine::InputSystem>();
        input.SetObserver(&tape);
        for (const Step& step : session) {
            step(input);
            world.Tick(test::kFrame);
            live.push_back(FrameState(input));
        }
    }
    {
        // A fresh world counts its frames from the start again, so the recorded frame numbers fall
        // on the same ticks as in the live run.
        engine::World world;
        auto& input = world.Use<engine::InputSystem>();
        input.SetSource(&tape);
        for (std::size_t i = 0; i < session.size(); ++i) {
            world.Tick(test::kFrame);
            replayed.push_back(FrameState(input));
        }
    }
    EXPECT_EQ(replayed, live);
    // The whole tape must have been used up; entries left over would mean that reports were
    // recorded for frames the replay never reached.
    EXPECT_EQ(tape.next, tape.entries.size());
}

TEST(KeyNames, EveryKeyHasItsOwnNameAndIsFoundByIt) {
    // Looking each name up again also proves the names distinct: if two keys shared one, the
    // lookup could return only one of them and the other would fail.
    for (std::size_t k = 0; k < engine::kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        const std::string_view name = engine::KeyName(key);
        ASSERT_FALSE(name.empty()) << k;
        EXPECT_EQ(engine::KeyFromName(name), key) << name;
    }
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    // The lookup wants the exact, whole name: "k" differs in case and "Digit" is only the
    // beginning of one. "Count" is refused because that enumerator marks the number of keys and is
    // not a key itself.
    const Case cases[] = {{"K", Key::K},           {"L", Key::L},           {"Digit7", Key::Digit7},
                          {"Enter", Key::Enter},   {"Down", Key::Down},     {"k", std::nullopt},
                          {"Digit", std::nullopt}, {"Count", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::KeyFromName(c.name), c.key) << c.name;
    EXPECT_EQ(engine::KeyName(Key::Count), "");
}

}  // namespace
