// What each persona does with a small field and the upgrade buttons: the planner's and the
// saver's fits, the random player's fits being real fits, the casual player between the two, and
// who buys what.
#include "app/native/persona_policy.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

using game::dev::Button;
using game::dev::CellSeen;
using game::dev::FieldSeen;
using game::dev::FigureSeen;
using game::dev::PlayerView;

// '#' busy. Row 2 lacks one cell (4, 2), which the one-block figure completes.
FieldSeen Fixture() {
    const std::vector<std::string> rows = {"..#..", "#.#.#", "####."};
    FieldSeen field{true, 5, 3, {}};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 3; ++y)
            field.cells.push_back(
                {x,
                 y,
                 rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#',
                 1,
                 {true, 100.0f * x, 100.0f * y}});
    return field;
}
const FigureSeen kBlock{true, 0, 1, {{0, 0}}, {true, 500, 900}};
// The free cells of the fixture: where a one-block figure fits.
const std::set<std::pair<int, int>> kFits = {{0, 0}, {1, 0}, {3, 0}, {4, 0},
                                             {1, 1}, {3, 1}, {4, 2}};
const std::pair<int, int> kBest{4, 2};

std::pair<int, int> At(const CellSeen& cell) {
    return {cell.x, cell.y};
}

TEST(PersonaPolicy, WhereEachPersonaDropsTheFigure) {
    const FieldSeen field = Fixture();
    for (Persona persona : {Persona::Planner, Persona::Saver}) {
        PersonaPolicy policy(persona, 7);
        for (int i = 0; i < 20; ++i) {
            const auto cell = policy.Place(field, kBlock);
            ASSERT_TRUE(cell);
            EXPECT_EQ(At(*cell), kBest) << PersonaName(persona) << " completes the row";
        }
    }

    struct Case {
        Persona persona;
        int bestAtLeast, bestAtMost;  // of 400 drops
    };
    // Random: the best cell is one fit in seven (about 57 of 400); casual: half the planner's
    // plus half of that (about 229).
    for (const Case& c : {Case{Persona::Random, 25, 95}, Case{Persona::Casual, 185, 275}}) {
        SCOPED_TRACE(PersonaName(c.persona));
        PersonaPolicy policy(c.persona, 7);
        std::set<std::pair<int, int>> seen;
        int best = 0;
        for (int i = 0; i < 400; ++i) {
            const auto cell = policy.Place(field, kBlock);
            ASSERT_TRUE(cell);
            EXPECT_TRUE(kFits.count(At(*cell))) << "busy cell " << cell->x << "," << cell->y;
            seen.insert(At(*cell));
            best += At(*cell) == kBest;
        }
        EXPECT_EQ(seen, kFits) << "every fit gets its turn";
        EXPECT_GE(best, c.bestAtLeast);
        EXPECT_LE(best, c.bestAtMost);
    }

    // A figure too big for any gap: nobody has a place, not even by chance.
    const FigureSeen bar{true, 0, 1, {{0, 0}, {1, 0}, {2, 0}}, {true, 500, 900}};
    for (Persona persona : kPersonas)
        EXPECT_FALSE(PersonaPolicy(persona, 1).Place(field, bar)) << PersonaName(persona);
}

TEST(PersonaPolicy, SameSeedSameChoicesAnotherSeedOthers) {
    const FieldSeen field = Fixture();
    auto drops = [&](std::uint64_t seed) {
        PersonaPolicy policy(Persona::Random, seed);
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < 30; ++i)
            cells.push_back(At(*policy.Place(field, kBlock)));
        return cells;
    };
    EXPECT_EQ(drops(3), drops(3));
    EXPECT_NE(drops(3), drops(4));
}

PlayerView Shop(int balance, int power, int money, bool buttonsShown = true) {
    PlayerView view;
    view.balance = balance;
    view.upgrades.present = true;
    view.upgrades.price = {power, money};
    for (Button b : {Button::UpgradePower, Button::UpgradeMoney})
        view.buttons[static_cast<std::size_t>(b)] = {buttonsShown, 10, 10};
    return view;
}

TEST(PersonaPolicy, WhoBuysWhichUpgrade) {
    struct Case {
        const char* what;
        PlayerView view;
        std::optional<Button> pick;  // for the planner and the casual player
    };
    const Case cases[] = {
        {"the cheaper one", Shop(500, 300, 200), Button::UpgradeMoney},
        {"tower power on a tie", Shop(500, 200, 200), Button::UpgradePower},
        {"the only one it can afford", Shop(250, 200, 300), Button::UpgradePower},
        {"exactly the price is enough", Shop(100, 100, 100), Button::UpgradePower},
        {"nothing it can afford", Shop(99, 100, 100), std::nullopt},
        {"buttons that do not show", Shop(1000, 100, 100, false), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Persona persona : {Persona::Planner, Persona::Casual}) {
            PersonaPolicy policy(persona, 5);
            EXPECT_EQ(policy.Upgrade(c.view), c.pick) << PersonaName(persona);
        }
        PersonaPolicy saver(Persona::Saver, 5);
        EXPECT_EQ(saver.Upgrade(c.view), std::nullopt) << "the saver never buys";
    }

    // The random player buys about half the times it can, either upgrade it can afford, and
    // never one it cannot.
    PersonaPolicy random(Persona::Random, 5);
    std::set<Button> bought;
    int buys = 0;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(random.Upgrade(Shop(150, 100, 200)).value_or(Button::UpgradePower),
                  Button::UpgradePower);
        if (const auto pick = random.Upgrade(Shop(500, 100, 200))) {
            bought.insert(*pick);
            ++buys;
        }
        EXPECT_EQ(random.Upgrade(Shop(50, 100, 200)), std::nullopt);
    }
    EXPECT_EQ(bought, (std::set<Button>{Button::UpgradePower, Button::UpgradeMoney}));
    EXPECT_GE(buys, 160);
    EXPECT_LE(buys, 240);
}

}  // namespace
}  // namespace app
