/*
 * Keeps at most one game controller open and plays haptic presets on it as rumbles from a fixed
 * table. HandleEvent takes up an added controller only while none is open. When the open one is
 * removed, it is closed and another connected one is looked for.
 */
#include "app/sdl/sdl_haptics.hpp"

namespace bb::sdl {

Rumble RumbleFor(engine::HapticPreset preset) {
    using engine::HapticPreset;
    switch (preset) {
        case HapticPreset::Selection:
            return {0x0000, 0x3000, 10};
        case HapticPreset::LightImpact:
            return {0x1800, 0x3800, 15};
        case HapticPreset::SoftImpact:
            return {0x3000, 0x1800, 20};
        case HapticPreset::MediumImpact:
            return {0x4800, 0x6800, 25};
        case HapticPreset::RigidImpact:
            return {0x3800, 0x9000, 20};
        case HapticPreset::HeavyImpact:
            return {0x9000, 0xB000, 40};
        case HapticPreset::Success:
            return {0x3000, 0x8000, 35};
        case HapticPreset::Warning:
            return {0x6000, 0x9000, 45};
        case HapticPreset::Failure:
            return {0xA000, 0xC000, 50};
    }
    return {};
}

SdlHaptics::~SdlHaptics() {
    Close();
}

void SdlHaptics::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        // An added event carries a device index, which is what opening needs; a removed event
        // carries an instance id, hence the comparison through the joystick below. If opening
        // fails, controller_ stays null and a later event can try again.
        controller_ = SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
               SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) ==
                   event.cdevice.which) {
        // Close must come first: OpenFirstAvailable does nothing while controller_ is set.
        Close();
        OpenFirstAvailable();
    }
}

void SdlHaptics::Play(engine::HapticPreset preset) {
    if (!controller_)
        return;
    const Rumble r = RumbleFor(preset);
    SDL_GameControllerRumble(controller_, r.lowFrequency, r.highFrequency, r.milliseconds);
}

void SdlHaptics::OpenFirstAvailable() {
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i))
            controller_ = SDL_GameControllerOpen(i);
}

void SdlHaptics::Close() {
    if (controller_)
        SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

}  // namespace bb::sdl
