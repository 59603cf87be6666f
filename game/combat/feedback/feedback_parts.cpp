#include "game/combat/feedback/feedback_parts.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "game/combat/feedback/combat_feedback.hpp"
#include "game/ui/world_label.hpp"

namespace game {
namespace {

// Enough for every enemy on the road to show one at once; more hits join or reuse the oldest.
constexpr int kDamageNumbers = 32;
constexpr int kBlasts = 6;
constexpr int kDeathBursts = 16;
constexpr float kNumberSize = 60;
// The longest text a number shows, written once so showing one never grows its storage.
constexpr const char* kLongestNumber = "-2147483648";

}  // namespace

void BuildCombatFeedback(
    engine::World& world, const CombatContent& content, engine::Transform& labels,
    const std::vector<engine::Ref<Game::Scripts::Gameplay::TowerView>>& towers) {
    engine::GameObject& root = world.CreateObject("CombatFeedback");
    CombatFeedback::Links links;
    links.flashes = root.AddComponent<HitFlashes>();
    for (int i = 0; i < kDamageNumbers; ++i) {
        engine::GameObject& go =
            world.CreateObject("DamageNumber (" + std::to_string(i) + ")", &root.transform());
        engine::Text& text = UI::AttachWorldLabel(go, labels, {}, kNumberSize, kLongestNumber);
        auto& number = go.AddComponent<DamageNumber>();
        number.Link({.text = text});
        go.SetActive(false);
        links.numbers.emplace_back(number);
    }
    for (int i = 0; i < kBlasts; ++i) {
        engine::GameObject& go =
            world.CreateObject("Blast (" + std::to_string(i) + ")", &root.transform());
        links.blasts.emplace_back(go.AddComponent<BlastEffect>());
        go.SetActive(false);
    }
    for (int i = 0; i < kDeathBursts; ++i) {
        engine::GameObject& go =
            world.CreateObject("DeathBurst (" + std::to_string(i) + ")", &root.transform());
        links.bursts.emplace_back(go.AddComponent<DeathBurst>());
        go.SetActive(false);
    }
    const TowerLook& look = content.tower;
    for (const engine::Ref<Game::Scripts::Gameplay::TowerView>& tower : towers) {
        engine::GameObject& go =
            world.CreateObject(tower->gameObject().name() + " Crumble", &root.transform());
        go.transform().SetPosition(tower->transform().position() -
                                   engine::Vec3{0, look.modelSize.y, 0});
        auto& crumble = go.AddComponent<CrumbleEffect>();
        // The blocks take the colour of the tower's first part (its body).
        crumble.Link({.size = look.modelSize,
                      .colour = look.mesh.parts.empty() ? look.brokenColour
                                                        : look.mesh.parts.front().color});
        go.SetActive(false);
        links.crumbles.push_back({.tower = tower, .crumble = crumble});
    }
    // Built in the same construction as the camera, which is not yet enabled as the main one.
    if (auto* camera = world.FindFirstObjectOfType<engine::Camera>(true))
        links.shake = camera->gameObject().AddComponent<CameraShake>();
    links.blastRadius = content.bomber.explosionRadius;
    links.numberOffset = content.simple.labelOffset + engine::Vec3{0, 0.35f, 0};
    links.bodyCentre = {0, content.simple.modelSize.y * 0.5f, 0};
    links.bodySize = content.simple.modelSize.x;
    world.Use<CombatFeedback>().Link(std::move(links));
}

}  // namespace game
