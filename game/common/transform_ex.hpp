#pragma once
// Helpers on scene nodes.
namespace engine {
class Transform;
}

class TransformEx {
  public:
    // Destroys every child of `node`, first stopping its running animations: at once from the
    // last child to the first when `immediate`, otherwise at the end of the frame.
    static void DestroyChildren(engine::Transform& node, bool immediate);
};
