/*
 * Ties the names used in code to the entries of the sounds file: each constant's text must equal a
 * key there, so the two are renamed together. SoundContent::Load goes through kEffects and kMusic
 * and fails when an entry is missing.
 */
#pragma once
// The sounds the game plays, by their names in content/sounds.json.

namespace game::sounds {

inline constexpr const char* kTap = "tap";
inline constexpr const char* kPickUp = "pick_up";
inline constexpr const char* kHover = "hover";
inline constexpr const char* kDrop = "drop";
inline constexpr const char* kRefused = "refused";
inline constexpr const char* kRowRelease = "row_release";
inline constexpr const char* kPieceArrives = "piece_arrives";
inline constexpr const char* kArrow = "arrow";
inline constexpr const char* kHit = "hit";
inline constexpr const char* kEnemyDeath = "enemy_death";
inline constexpr const char* kBomberBlast = "bomber_blast";
inline constexpr const char* kTowerBreak = "tower_break";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kVictory = "victory";
inline constexpr const char* kDefeat = "defeat";
inline constexpr const char* kRatingPopup = "rating_popup";

// Load checks just the names in this list, so a new constant above has to be added here to be
// covered.
inline constexpr const char* kEffects[] = {
    kTap,          kPickUp,   kHover,   kDrop,       kRefused,     kRowRelease,
    kPieceArrives, kArrow,    kHit,     kEnemyDeath, kBomberBlast, kTowerBreak,
    kCoin,         kPurchase, kVictory, kDefeat,     kRatingPopup};

// Looked up under the file's music, not its effects.
inline constexpr const char* kMusic = "theme";

}  // namespace game::sounds
