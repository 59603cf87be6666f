#pragma once
// Sets an environment variable for one test and puts the old value back afterwards (the
// windowing library reads its driver choice from the environment at every start).
#include <cstdlib>
#include <optional>
#include <string>

namespace bb::sdl::testing {

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name))
            previous_ = previous;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous_)
            setenv(name_.c_str(), previous_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace bb::sdl::testing
