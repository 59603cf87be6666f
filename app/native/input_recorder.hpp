#pragma once
// Writes every input report the engine delivers to a file, one input line each (see
// input_line.hpp), flushed as it goes so a crash keeps what came before it. Key releases are not
// written: a key line is a press, and the game reads presses.
#include <cstdio>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input_report.hpp"

namespace app {

class InputRecorder : public engine::InputObserver {
  public:
    // Check ok() after; the file is written over.
    explicit InputRecorder(const std::string& path);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // False once the file could not be opened or a write failed.
    bool ok() const { return file_ && !failed_; }

    // Listens to the world's input (and reads its screen) from now until Detach.
    void Attach(engine::World& world);
    void Detach(engine::World& world);

    void OnInputDelivered(std::int64_t frame, const engine::InputReport& report) override;

  private:
    std::FILE* file_;
    const engine::Screen* screen_ = nullptr;
    std::string line_;  // reused, so recording allocates nothing once warmed up
    bool failed_ = false;
    int loggedWidth_ = 0, loggedHeight_ = 0;  // the screen size last said in the log
};

}  // namespace app
