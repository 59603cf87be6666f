#include "game/content/content_file.hpp"
#include "game/scene/game_content.hpp"

namespace game {

GameContent LoadGameContent(const std::string& root) {
    GameContent content;
    content.root = root;
    content.flow = FlowContent::Load(root, ContentFile(root, "catalogue.json").Root());
    content.config =
        ConfigContent::Load(ContentFile(root, "config.json").Root(), content.flow.LevelNumbers());
    ContentFile layout(root, "layout.json");
    content.stage = StageContent::Load(layout.Root()["camera"]);
    content.ui = UiContent::Load(layout.Root());
    content.board = BoardContent::Load(layout.Root()["field"],
                                       ContentFile(root, "figures.json").Root()["figures"]);
    content.dev = DevContent::Load(layout.Root()["places"]);
    content.tutorial = TutorialContent::Load(layout.Root()["tutorial"]);
    content.combat = CombatContent::Load(layout.Root()["combat"]);
    content.resources = ResourcesContent::Load(layout.Root()["resources"]);
    content.publishing = PublishingContent::Load(ContentFile(root, "publishing.json").Root(),
                                                 Nimbrel::Scripts::SettingsData::Load(root));
    return content;
}

}  // namespace game
