#pragma once
// A number that pops out of a hit enemy, rises and fades: the damage dealt. Pooled: it hides
// itself when it has played out. Hits that come while it is still fresh over the same enemy add
// to it instead of stacking new numbers (a stream of arrows reads as one growing number).
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

class DamageNumber : public engine::Behaviour {
  public:
    static constexpr float kSeconds = 0.8f;
    // Hits within this long of the first one over the same enemy join its number.
    static constexpr float kJoinSeconds = 0.3f;
    static constexpr float kRise = 0.9f;  // world units

    struct Links {
        engine::Ref<engine::Text> text;  // the label that shows it (a WorldLabel's text)
    };
    void Link(const Links& links) { _links = links; }

    // Starts at `at` (world) over `enemy`, showing `damage`.
    void Show(engine::Transform& enemy, engine::Vec3 at, int damage);
    // Adds `damage` if this number is still fresh over `enemy`; false otherwise.
    bool Join(engine::Transform& enemy, int damage);
    int Damage() const { return _damage; }
    float Elapsed() const { return _elapsed; }
    const engine::Text& Text() const { return *_links.text; }

    void Update() override;

  private:
    void Pose();

    Links _links;
    engine::Ref<engine::Transform> _enemy;
    engine::Vec3 _start;
    float _elapsed = 0;
    int _damage = 0;
};

}  // namespace game
