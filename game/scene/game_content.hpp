#pragma once
// Everything the game loads from its content folder at start, validated: one section per
// subsystem, each read and checked by that subsystem's own loader.
#include <string>

#include "game/board/board_content.hpp"
#include "game/board/tutorial/tutorial_content.hpp"
#include "game/combat/combat_content.hpp"
#include "game/config/config_content.hpp"
#include "game/dev/dev_content.hpp"
#include "game/flow/flow_content.hpp"
#include "game/flow/stage_content.hpp"
#include "game/meshes/meshes_content.hpp"
#include "game/publishing/publishing_content.hpp"
#include "game/sound/sound_content.hpp"
#include "game/ui/resources_view/resources_content.hpp"
#include "game/ui/ui_content.hpp"

namespace game {

struct GameContent {
    std::string root;
    FlowContent flow;
    ConfigContent config;
    StageContent stage;
    MeshesContent meshes;
    UiContent ui;
    BoardContent board;
    TutorialContent tutorial;
    CombatContent combat;
    PublishingContent publishing;
    ResourcesContent resources;
    DevContent dev;
    SoundContent sound;
};

// Loads and checks every file; throws ContentError naming the file, field and expectation.
GameContent LoadGameContent(const std::string& root);

}  // namespace game
