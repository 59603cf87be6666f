#pragma once
// The parameters that drive a model's animations: triggers, bools and floats, addressed by name
// or by the id StringToHash gives for that name. There are no clips; the store is what the
// game writes and what views and tests read back. A parameter comes into being when first set,
// with that kind; setting it later as another kind is refused with a log line.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class Animator : public Component {
  public:
    // Room for the few parameters an animator usually takes, so a pooled object's first set of
    // each in play allocates nothing.
    Animator() { parameters_.reserve(kTypicalParameters); }

    // FNV-1a (32 bit): the same id for the same name on every platform and run.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    // Set and not reset since.
    bool GetTrigger(int id) const;
    bool GetTrigger(std::string_view name) const { return GetTrigger(StringToHash(name)); }
    // How many times the trigger has been set, and the id of the latest one set (0 for none).
    int TriggerCount(int id) const;
    int TriggerCount(std::string_view name) const { return TriggerCount(StringToHash(name)); }
    int lastTrigger() const { return lastTrigger_; }

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    bool HasParameter(int id) const { return Find(id) != nullptr; }
    bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }

    // Whether the animations move the object itself (a lunge during an attack).
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool value) { applyRootMotion_ = value; }

  private:
    enum class Kind : std::uint8_t { Trigger, Bool, Float };
    struct Parameter {
        int id;
        Kind kind;
        float value;  // bools and set triggers as 1, others 0
        int count;    // triggers: times set
    };
    static const char* KindName(Kind kind);
    const Parameter* Find(int id) const;
    // The parameter to write, created if new; nullptr when it exists with another kind.
    Parameter* Writable(int id, Kind kind);

    static constexpr std::size_t kTypicalParameters = 8;
    std::vector<Parameter> parameters_;
    int lastTrigger_ = 0;
    bool applyRootMotion_ = false;
};

}  // namespace engine
