#pragma once
// Brief flashes of light over renderers (an enemy hit, a tower fed), faded with an ease. A fixed
// set of slots: a renderer already flashing starts again, a new one takes a free slot or the
// oldest. The renderer's own colour is left alone (its material's flash colour carries it), so
// colour tweens on it go on undisturbed.
#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

class HitFlashes : public engine::Behaviour {
  public:
    static constexpr std::size_t kSlots = 48;

    void Flash(engine::MeshRenderer& renderer, engine::Color colour, float seconds);
    // How many renderers are flashing now.
    int Active() const { return _active; }

    void Update() override;

  private:
    struct Slot {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color colour;
        float seconds = 0;  // 0: the slot is free
        float elapsed = 0;
    };
    static bool InUse(const Slot& slot) { return slot.seconds > 0; }
    void Show(Slot& slot);

    std::array<Slot, kSlots> _slots{};
    int _active = 0;  // slots in use: nothing to walk while no flash is on
};

}  // namespace game
