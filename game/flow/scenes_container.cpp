/*
 * Filters the authored scenes down to those with a build index. Each call refills the same member
 * lists, so references returned earlier show the new contents.
 */
#include "game/flow/scenes_container.hpp"

const std::vector<SceneReference>& ScenesContainer::GetScenes() {
    _sceneFields.clear();
    for (const SceneReference& s : _allScenes)
        if (s.BuildIndex != -1)
            _sceneFields.push_back(s);
    return _sceneFields;
}

const std::vector<std::string>& ScenesContainer::GetActiveSceneNames() {
    GetScenes();
    _sceneNames.clear();
    for (const SceneReference& s : _sceneFields)
        _sceneNames.push_back(s.ScenePath);
    return _sceneNames;
}
