/*
 * Gathers haptic requests in a list and, on the late update, reduces them to the one with the
 * highest rank. AddVibration fills the list and raises a flag; TryPlayVibration lowers the flag,
 * picks the winner and plays it, which also empties the list for the next frame. Instance finds or
 * creates the handler and needs a current world.
 */
#include "game/ui/vibration_handler.hpp"

#include "engine/core/remembered_object.hpp"
#include "engine/core/world.hpp"
#include "engine/services/haptics_system.hpp"

using engine::HapticPreset;
using Remembered = engine::RememberedObject<VibrationHandler>;

VibrationHandler::VibrationHandler()
    : _overrideHapticsType{{0, HapticPreset::LightImpact}, {1, HapticPreset::MediumImpact},
                           {2, HapticPreset::HeavyImpact}, {3, HapticPreset::RigidImpact},
                           {4, HapticPreset::SoftImpact},  {5, HapticPreset::Selection},
                           {6, HapticPreset::Failure},     {7, HapticPreset::Success},
                           {8, HapticPreset::Warning}} {
    // The index is the rank and equals the type's numeric value, so reordering the enum changes
    // which request wins.
    for (int i = 0; i < 9; ++i)
        _orderHaptic[static_cast<size_t>(i)] = static_cast<MyHapticTypes>(i);
    _addedVibrationPerFrame.reserve(64);
}

VibrationHandler& VibrationHandler::Instance() {
    auto& recorded = engine::World::UseCurrent<Remembered>().object;
    // The record is tried first, so the scene search below runs only when no live handler is
    // remembered.
    if (VibrationHandler* h = recorded.Get())
        return *h;
    engine::World& world = *engine::World::Current();
    if (auto* existing = world.FindFirstObjectOfType<VibrationHandler>()) {
        recorded = existing;
        return *existing;
    }
    engine::GameObject& go = world.CreateObject("[Vibration Handler]");
    // Keeps the new handler through scene changes, so the remembered reference stays good.
    world.DontDestroyOnLoad(go);
    auto& handler = go.AddComponent<VibrationHandler>();
    recorded = handler;
    return handler;
}

void VibrationHandler::OnDestroy() {
    // Another handler may be the remembered one; destroying this one must not clear that.
    if (auto* remembered = world().TryGet<Remembered>(); remembered && remembered->object == this)
        remembered->object.Reset();
}

void VibrationHandler::AddVibration(MyHapticTypes hapticType) {
    _addedVibrationPerFrame.push_back(hapticType);
    _isCanPlayVibro = true;
}

void VibrationHandler::TryPlayVibration() {
    if (!_isCanPlayVibro)
        return;
    _isCanPlayVibro = false;
    PlayVibration(CalculateVibrationTypeByOrder());
}

// Requests with values 0, 6 and 3 raise best to 0, then 6, and leave it there, so 6 is played
// whatever the order of arrival. Duplicates change nothing.
MyHapticTypes VibrationHandler::CalculateVibrationTypeByOrder() const {
    int best = -1;
    for (MyHapticTypes requested : _addedVibrationPerFrame)
        for (int j = 0; j < static_cast<int>(_orderHaptic.size()); ++j)
            if (_orderHaptic[static_cast<size_t>(j)] == requested && j > best)
                best = j;
    // With no ranked request in the list, the lightest impact stands in.
    return best < 0 ? MyHapticTypes::LightImpact : _orderHaptic[static_cast<size_t>(best)];
}

void VibrationHandler::PlayVibration(MyHapticTypes hapticType) {
    auto& haptics = world().Use<engine::HapticsSystem>();
    if (hapticType == MyHapticTypes::Selection) {
        haptics.Play(HapticPreset::Selection);
    } else if (auto it = _overrideHapticsType.find(static_cast<int>(hapticType));
               it != _overrideHapticsType.end()) {
        haptics.Play(it->second);
    }
    // Dropped even when no preset matched, so old requests cannot compete in a later frame.
    _addedVibrationPerFrame.clear();
}
