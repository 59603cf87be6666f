#pragma once
// Small general helpers.
#include <utility>

namespace Common {

class ToolProvider {
  public:
    // Runs the action on the object and hands the object back, so a new object can be set up
    // where it is made.
    template <class T, class Action>
    static T With(T object, Action&& action) {
        std::forward<Action>(action)(object);
        return object;
    }
};

}  // namespace Common
