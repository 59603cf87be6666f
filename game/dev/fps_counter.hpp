#pragma once
// Holder of the on-screen frame-rate counter: shows or hides it and writes the choice to the
// store. The stored choice is not read back: the counter starts shown on every run.
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

class FpsCounter : public engine::Behaviour {
  public:
    static constexpr const char* ShowFpsCounterKey = "showFpsCounterKey";

    struct Links {
        engine::Ref<engine::GameObject> fpsCounter;  // the visible counter
    };
    void Link(const Links& links) { _links = links; }

    bool IsShow() const { return _isShow; }
    void SetActiveFpsCounter(bool value);

  private:
    Links _links;
    bool _isShow = true;
};
