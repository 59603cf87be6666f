/*
 * Builds the game scene in code: camera, scenery, three windows, board, level manager, fireworks
 * and main controller. Each step creates objects and stores references to them in the fields of
 * the component that uses them, which fixes the order. The windows come before SceneUI, and
 * SceneUI and the board come before the level manager that receives both. Layout supplies the
 * camera, window timings and named colours, while the scenery and fireworks mostly use numbers
 * written here.
 */
#include "engine/fx/particle_effect.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/main_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/flow/scene_ui.hpp"
#include "game/gameplay/board_builder.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/ui_builder.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/losing_window.hpp"
#include "game/ui/victory_window.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// Shared setup for the windows: one object carrying a canvas, a canvas group and the window
// component. Window must have the three timing fields filled in below. The game window passes sort
// order 0 and the other two pass 1, which places them above it.
template <class Window>
Window& MakeWindow(engine::World& world, const char* name, const WindowTimes& times,
                   int sortOrder) {
    GameObject& go = world.CreateObject(name);
    // Authored hidden, so nothing flashes on screen before the first window is shown.
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.SetEnabled(false);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    // Input is switched off along with the alpha, so a hidden window neither reacts to taps nor
    // blocks those meant for another window.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    auto& window = go.AddComponent<Window>();
    window._showDelay = times.showDelay;
    window._fadeInDuration = times.fadeInDuration;
    window._fadeOutDuration = times.fadeOutDuration;
    return window;
}

// Builds the controls of the main window and gives the window a reference to each one it works
// with. The texts passed here are starting values, which the window can replace through those
// references.
UI::GameWindow& BuildGameWindow(engine::World& world, UiBuilder& ui, const Layout& layout) {
    auto& w = MakeWindow<UI::GameWindow>(world, "GameWindow", layout.gameWindow, 0);
    Transform& root = w.transform();
    w._hideLevelTextInterval = layout.hideLevelTextInterval;

    w._settingsButton =
        ui.Button(root, "SettingsButton", "settingsButton", "secondaryButton", "≡", 72);
    w._restartButton =
        ui.Button(root, "RestartButton", "restartButton", "secondaryButton", "↻", 72);

    engine::Image& pill = ui.Panel(root, "Balance", "panel", 60, "balance");
    w._balanceText = ui.Label(pill.transform(), "BalanceText", "0", 64);

    engine::Text& title = ui.Label(root, "LevelTitle", "LEVEL 1", 110, "levelTitle");
    // The title is kept both as text and as transform, so its wording and its placement can be
    // changed separately.
    w._currentLevelText = title;
    w._currentLevelTransform = title.transform();

    engine::Image& badge = ui.Panel(root, "EnemyCounter", "badge", 50, "enemyCounter");
    // Zero scale hides the badge and its label while the object stays active; showing it means
    // scaling it up, not activating it.
    badge.transform().SetLocalScale(0.0f);
    w._enemyCounterImage = badge;
    w._enemyCounterUI = ui.Label(badge.transform(), "EnemyCounterText", "LEFT: 0", 52);

    engine::Image& back = ui.Panel(root, "ProgressBar", "progressBack", 18, "progressBar");
    engine::Image& fill = ui.Panel(back.transform(), "ProgressFill", "progressFill", 18);
    // The bar starts empty. The fill is a child of the back panel, so it follows that panel's
    // placement.
    fill.SetFillAmount(0);
    w._progressImage = fill;

    // The buttons below start in the upgradeOff style. The window gets both sprites and both
    // button images, so it can switch each button between the two looks.
    w._upgradeImageOn = FlatSprite(layout.Colour("upgradeOn"));
    w._upgradeImageOff = FlatSprite(layout.Colour("upgradeOff"));
    MyButton& power =
        ui.Button(root, "UpgradeTowerPowerButton", "upgradeTowerPowerButton", "upgradeOff", "", 48);
    MyButton& money =
        ui.Button(root, "UpgradeMoneyButton", "upgradeMoneyButton", "upgradeOff", "", 48);
    w._upgradeTowerPowerButton = power;
    w._upgradeMoneyButton = money;
    // The image is looked up on the button's own object, so this relies on UiBuilder::Button
    // putting one there.
    w._powerUpgradeImage = power.gameObject().GetComponent<engine::Image>();
    w._moneyUpgradeImage = money.gameObject().GetComponent<engine::Image>();
    // Two labels share each upgrade button by bands: the level takes 0.5 to 1 and the price 0 to
    // 0.5, so they meet without overlapping.
    w._towersPowerLevelUpgrade =
        ui.BandLabel(power.transform(), "PowerLevel", "POWER  LV 1", 46, 0.5f, 1.0f);
    w._towersPowerPriceUpgrade = ui.BandLabel(power.transform(), "PowerPrice", "100", 42, 0, 0.5f);
    w._moneyLevelUpgrade =
        ui.BandLabel(money.transform(), "MoneyLevel", "INCOME  LV 1", 46, 0.5f, 1.0f);
    w._moneyPriceUpgrade = ui.BandLabel(money.transform(), "MoneyPrice", "100", 42, 0, 0.5f);

    w._playButton = ui.Button(root, "PlayButton", "playButton", "primaryButton", "PLAY", 96);
    return w;
}

UI::VictoryWindow& BuildVictoryWindow(engine::World& world, UiBuilder& ui, const Layout& layout) {
    auto& w = MakeWindow<UI::VictoryWindow>(world, "VictoryWindow", layout.victoryWindow, 1);
    Transform& root = w.transform();
    ui.Panel(root, "Shade", "windowShade", 0);
    w._completedLevelNumberText =
        ui.Label(root, "CompletedLevelText", "LEVEL 1 COMPLETED", 90, "victoryTitle");
    w._continueButton =
        ui.Button(root, "ContinueButton", "continueButton", "primaryButton", "CONTINUE", 80);
    return w;
}

// Has the same sort order as the victory window, so that number alone does not decide which is on
// top if both are enabled.
UI::LosingWindow& BuildLosingWindow(engine::World& world, UiBuilder& ui, const Layout& layout) {
    auto& w = MakeWindow<UI::LosingWindow>(world, "LosingWindow", layout.losingWindow, 1);
    Transform& root = w.transform();
    ui.Panel(root, "Shade", "windowShade", 0);
    w._fadedText = ui.Label(root, "FadedText", "TOWER DOWN!", 96, "losingTitle");
    w._restartButton =
        ui.Button(root, "RestartButton", "losingRestartButton", "primaryButton", "TRY AGAIN", 80);
    return w;
}

// Places the ground, road and wall with fixed positions and sizes. None of them follow the layout
// or board content, so a change to the field or camera there may need matching numbers here.
void BuildScenery(engine::World& world) {
    auto solid = [&](const char* name, engine::WorldShape shape, Vec3 position, Vec3 size,
                     engine::Color colour) {
        GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<engine::MeshRenderer>(shape, size, colour);
        return &go;
    };
    // The ground's centre lies beyond the road's, so the road is drawn over it.
    GameObject* ground = solid("Ground", engine::WorldShape::Quad, {0, -0.01f, 10}, {20, 48, 1},
                               {0.47f, 0.72f, 0.38f, 1});
    // A quarter turn about x lays the upright quad flat, so its second size runs along z: 48
    // centred on z = 10 covers -14 to 34.
    ground->transform().SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    // Once laid flat, the road covers x from -3.2 to 3.2 and z from 0 to 12. Its height of 0.01
    // keeps it 0.02 above the ground, so the two surfaces do not coincide.
    GameObject* road = solid("Road", engine::WorldShape::Quad, {0, 0.01f, 6}, {6.4f, 12, 1},
                             {0.86f, 0.76f, 0.56f, 1});
    road->transform().SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    // The box is centred at half its height, so it stands on y = 0 and reaches 0.6. In depth it
    // spans z from -0.4 to 0, ending where the road begins, and it is 0.1 wider than the road on
    // each side.
    solid("Wall", engine::WorldShape::Box, {0, 0.3f, -0.2f}, {6.6f, 0.6f, 0.4f},
          {0.62f, 0.6f, 0.66f, 1});
}

}  // namespace

void BuildGameScene(engine::World& world, GameContent& content) {
    const Layout& layout = content.layout;

    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetPosition(layout.camera.position);
    cameraObject.transform().SetRotation(engine::Quat::Euler(layout.camera.eulerAngles));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = layout.camera.fieldOfView;
    camera.backgroundColor = layout.camera.background;
    BuildScenery(world);

    UiBuilder ui(world, layout);
    UI::GameWindow& gameWindow = BuildGameWindow(world, ui, layout);
    UI::VictoryWindow& victoryWindow = BuildVictoryWindow(world, ui, layout);
    UI::LosingWindow& losingWindow = BuildLosingWindow(world, ui, layout);

    auto& sceneUI = world.CreateObject("SceneUI").AddComponent<SceneUI>();
    sceneUI._gameWindow = gameWindow;
    sceneUI._victoryWindow = victoryWindow;
    sceneUI._losingWindow = losingWindow;

    BoardObjects board = BuildBoard(world, content.board);

    GameObject& holderObject = world.CreateObject("Levels");
    auto& holder = holderObject.AddComponent<PrefabBasedLevelHolder>();

    GameObject& managerObject = world.CreateObject("LevelManager");
    auto& manager = managerObject.AddComponent<PrefabBasedLevelManager>();
    manager._levelParent = holder;
    // The manager gets the addresses of the catalogue and, below, the scene data, not copies. The
    // content must therefore stay alive and in place for as long as the manager uses them.
    manager._prefabsContainer = &content.catalogue;
    manager._sceneUI = sceneUI;
    manager._sceneData = &content.sceneData;
    manager._towers = board.towers;
    manager._field = board.field;
    manager._figurePool = board.figurePool;
    manager._tutorialController = board.tutorialController;
    manager._levelRandomizerAfterAllLevelsCompleted =
        content.levelRandomizerAfterAllLevelsCompleted;
    // The controller sits on the manager's object and is given no reference to it here; only the
    // base type is set, naming the prefab-based kind added above.
    auto& controller = managerObject.AddComponent<LevelManagerController>();
    controller._baseType = LevelManagerBaseType::Prefabs;

    GameObject& fireworksObject = world.CreateObject("Fireworks");
    fireworksObject.transform().SetPosition({0, 3, 4});
    auto& fireworks = fireworksObject.AddComponent<engine::ParticleEffect>();
    fireworks.duration = 2.0f;
    fireworks.particleCount = 40;
    fireworks.spread = 3.0f;
    fireworks.color = layout.Colour("progressFill");
    // Switched off once configured, so the burst waits until its object is activated; the main
    // controller receives the reference below.
    fireworksObject.SetActive(false);

    auto& main = world.CreateObject("MainController").AddComponent<MainController>();
    main._sceneUI = sceneUI;
    main._levelManagerController = controller;
    main._fireworksParticleSystem = fireworks;
}

}  // namespace game
