#pragma once
// The scene-based level catalogue: level scenes by path and build index (−1: not in the build).
#include <string>
#include <vector>

struct SceneReference {
    std::string ScenePath;
    int BuildIndex = -1;
};

class ScenesContainer {
  public:
    bool _isDebug = false;
    std::string _debugSceneLevel;
    std::vector<SceneReference> _allScenes;

    const std::vector<SceneReference>& Scenes() { return GetScenes(); }
    bool IsDebug() const { return _isDebug; }
    const std::string& DebugSceneLevel() const { return _debugSceneLevel; }

    // The scenes that are part of the build, in authored order.
    const std::vector<SceneReference>& GetScenes();
    const std::vector<std::string>& GetActiveSceneNames();

  private:
    std::vector<SceneReference> _sceneFields;
    std::vector<std::string> _sceneNames;
};
