// Keeps Mesa's GL driver loaded for the whole test run. SDL loads and unloads it with each
// window, and what the driver keeps past its last context would then be reported by the leak
// checker under no library name at all; loaded, it is named and suppressed
// (tests/lsan_suppressions.txt).
#include <gtest/gtest.h>

#include <string>

#include "app/sdl/egl_offscreen.hpp"

namespace {

class KeepGlDriverLoaded : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string error;
        target_.Open(1, 1, 0, error);  // without GL the GL tests report it themselves
    }

  private:
    bb::sdl::EglOffscreen target_;
};

[[maybe_unused]] const ::testing::Environment* const kKeepGlDriverLoaded =
    ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded);

}  // namespace
