/*
 * Turns lifecycle calls into lines of text, so a test can compare the order in which hooks ran.
 * Recorders may share one journal, where their labels tell them apart.
 */
#pragma once
// A behaviour that writes "<name>.<Hook>" to a shared journal for every lifecycle call.
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    // Kept by reference: the journal must outlive the recorder, whose OnDisable and OnDestroy also
    // write to it.
    Journal& journal_;
    std::string label_;
};

inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace test
