#pragma once
// The frame-rate counter's label: frames per second of real time, counted over half a second.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

class FpsCounterView : public engine::Behaviour {
  public:
    static constexpr double kSampleSeconds = 0.5;

    struct Links {
        engine::Ref<engine::Text> label;
    };
    void Link(const Links& links) { _links = links; }

    void OnEnable() override;
    void Update() override;

  private:
    Links _links;
    double _sampleStart = 0;
    int _frames = 0;
};
