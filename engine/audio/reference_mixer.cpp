/*
 * Turns voice commands into mono samples through a table from voice numbers to slots, where a slot
 * holds one playing sound with its read position and gain ramp. Commands only edit slots and that
 * table; Mix then advances the slots, adds them into one buffer and runs the limiter over the sum.
 * Start does nothing until a bank is loaded, and the bank's sounds must stay in place while slots
 * point at them.
 */
#include "engine/audio/reference_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::audio {

void ReferenceMixer::LoadBank(const SoundBank& bank) {
    // Slots point at sounds of the previous bank, so they are emptied along with the voice table;
    // fades in progress are cut.
    for (Slot& slot : slots_)
        slot = Slot{};
    slotOfVoice_ = MakeUnmapped();
    bank_ = &bank;
}

void ReferenceMixer::RampTo(Slot& slot, float target) {
    slot.target = target;
    // The ramp starts from the current gain, so a new target in mid-ramp causes no jump. With
    // kRampFrames at 192, going from 1 to 0 adds -1/192 per frame.
    slot.step = (target - slot.gain) / kRampFrames;
}

void ReferenceMixer::Release(int voice) {
    int& mapped = slotOfVoice_[static_cast<std::size_t>(voice)];
    if (mapped < 0)
        return;
    Slot& slot = slots_[static_cast<std::size_t>(mapped)];
    slot.stopping = true;
    RampTo(slot, 0);
    // Unmapping at once keeps a later SetGain for this voice from reaching the fading slot.
    mapped = -1;
}

void ReferenceMixer::Start(int voice, SoundId sound, float rate, float gain, bool loop) {
    if (!bank_ || voice < 0 || voice >= kVoices || sound < 0 || sound >= bank_->size())
        return;
    const Sound& s = bank_->sound(sound);
    if (s.pcm.empty())
        return;
    Release(voice);
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& x) { return !x.sound; });
    if (free == slots_.end()) {
        // Every slot is busy fading: the quietest fading one gives way.
        free = std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
            // Slots still mapped to a voice rank as 2, behind the fading ones. Voices map to at
            // most half the slots, so a full array holds fading ones.
            return (a.stopping ? a.gain : 2.0f) < (b.stopping ? b.gain : 2.0f);
        });
    }
    *free = Slot{.sound = &s,
                 .position = 0,
                 .rate = rate > 0 ? rate : 1,
                 .gain = gain,
                 .target = gain,
                 .step = 0,
                 .loop = loop,
                 .stopping = false};
    slotOfVoice_[static_cast<std::size_t>(voice)] = static_cast<int>(free - slots_.begin());
}

void ReferenceMixer::SetGain(int voice, float gain) {
    if (voice < 0 || voice >= kVoices)
        return;
    const int mapped = slotOfVoice_[static_cast<std::size_t>(voice)];
    if (mapped >= 0)
        RampTo(slots_[static_cast<std::size_t>(mapped)], gain);
}

void ReferenceMixer::Stop(int voice) {
    if (voice >= 0 && voice < kVoices)
        Release(voice);
}

void ReferenceMixer::MixSlot(Slot& slot, float* out, std::size_t frames) {
    const float* pcm = slot.sound->pcm.data();
    const std::size_t length = slot.sound->pcm.size();
    const double end = static_cast<double>(length);
    for (std::size_t i = 0; i < frames; ++i) {
        if (slot.position >= end) {
            if (!slot.loop) {
                slot.sound = nullptr;
                break;
            }
            // The fraction past the end is kept: in a loop of 100 samples, position 100.5 becomes
            // 0.5.
            slot.position = std::fmod(slot.position, end);
        }
        const std::size_t at = static_cast<std::size_t>(slot.position);
        const float frac = static_cast<float>(slot.position - static_cast<double>(at));
        const float next = at + 1 < length ? pcm[at + 1] : (slot.loop ? pcm[0] : 0.0f);
        out[i] += (pcm[at] + (next - pcm[at]) * frac) * slot.gain;
        slot.position += slot.rate;
        if (slot.step != 0) {
            slot.gain += slot.step;
            // A rising ramp ends at or above its target, a falling one below it; the gain is then
            // set to the target exactly.
            if ((slot.step > 0) == (slot.gain >= slot.target)) {
                slot.gain = slot.target;
                slot.step = 0;
                if (slot.stopping && slot.gain <= 0) {
                    slot.sound = nullptr;
                    break;
                }
            }
        }
    }
}

void ReferenceMixer::Mix(float* out, std::size_t frames) {
    std::memset(out, 0, frames * sizeof(float));
    if (paused_)
        return;
    for (Slot& slot : slots_)
        if (slot.sound)
            MixSlot(slot, out, frames);
    // A voice that ran out frees its number for the system's next decision.
    for (int& mapped : slotOfVoice_)
        if (mapped >= 0 && !slots_[static_cast<std::size_t>(mapped)].sound)
            mapped = -1;
    limiter_.Process(out, frames);
}

int ReferenceMixer::SoundingSlots() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.sound; }));
}

}  // namespace engine::audio
