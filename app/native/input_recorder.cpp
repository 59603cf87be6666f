#include "app/native/input_recorder.hpp"

#include "app/native/input_line.hpp"
#include "engine/input/input_system.hpp"

namespace app {
namespace {

engine::TouchPhase PhaseFor(engine::InputKind kind) {
    switch (kind) {
        case engine::InputKind::PointerDown:
            return engine::TouchPhase::Began;
        case engine::InputKind::PointerUp:
            return engine::TouchPhase::Ended;
        case engine::InputKind::PointerCancel:
            return engine::TouchPhase::Canceled;
        case engine::InputKind::PointerMove:
        case engine::InputKind::KeyDown:
        case engine::InputKind::KeyUp:
            break;
    }
    return engine::TouchPhase::Moved;
}

}  // namespace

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
    InputLine line;
    line.frame = frame;
    if (report.IsKey()) {
        line.key = report.key;
    } else {
        line.finger = report.fingerId;
        line.phase = PhaseFor(report.kind);
        line.x = report.position.x;
        // In double, so the replay's screen height minus this gives the same float back.
        line.y = static_cast<double>(screen_->height()) - report.position.y;
    }
    line_.clear();
    AppendInputLine(line, line_);
    line_ += '\n';
    failed_ = std::fwrite(line_.data(), 1, line_.size(), file_) != line_.size() ||
              std::fflush(file_) != 0;
}

}  // namespace app
