/*
 * Writes each delivered input report to the file as one line and flushes it at once. The pointer
 * to the screen comes from Attach, so reports can only be handled between Attach and Detach;
 * Detach takes the observer away before it clears that pointer. The first failed write makes ok()
 * false, and later reports are then dropped.
 */
#include "app/native/input_recorder.hpp"

#include "app/native/input_line.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"

namespace app {

InputRecorder::InputRecorder(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
    line_.reserve(128);
}

InputRecorder::~InputRecorder() {
    if (file_)
        std::fclose(file_);
}

void InputRecorder::Attach(engine::World& world) {
    screen_ = &world.screen();
    world.Use<engine::InputSystem>().SetObserver(this);
}

void InputRecorder::Detach(engine::World& world) {
    world.Use<engine::InputSystem>().SetObserver(nullptr);
    screen_ = nullptr;
}

void InputRecorder::OnInputDelivered(std::int64_t frame, const engine::InputReport& report) {
    if (!ok() || report.kind == engine::InputKind::KeyUp)
        return;
    if (screen_->width() != loggedWidth_ || screen_->height() != loggedHeight_) {
        // Positions only replay on the same screen: say which one they were taken on.
        loggedWidth_ = screen_->width();
        loggedHeight_ = screen_->height();
        engine::Log::Info("recording input on a " + std::to_string(loggedWidth_) + "x" +
                          std::to_string(loggedHeight_) + " screen from frame " +
                          std::to_string(frame));
    }
    InputLine line;
    line.frame = frame;
    if (report.IsKey()) {
        line.key = report.key;
    } else {
        line.finger = report.fingerId;
        line.phase = PhaseForReport(report.kind);
        // x goes out unchanged, while y is flipped to count from the top: on a screen 1920 high, a
        // position.y of 420 is written as 1500.
        line.x = report.position.x;
        // In double, so the replay's screen height minus this gives the same float back.
        line.y = static_cast<double>(screen_->height()) - report.position.y;
    }
    line_.clear();
    AppendInputLine(line, line_);
    line_ += '\n';
    // A failure here is final, since nothing sets failed_ back to false.
    failed_ = std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() ||
              std::fflush(file_) != 0;
}

}  // namespace app
