#pragma once
// An object template: a name and a function that fills the new root with components, children
// and authored values. Awake/OnEnable run only after the whole tree is built.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace engine
