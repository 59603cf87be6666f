/*
 * Builds the rating and consent popups in code, as templates whose callback fills a root object
 * when one is instantiated. PopUpFrame lays down the canvas, the shade and the content node, the
 * widgets go into that content, and the popup's component is added to the root last, linked to
 * what was made. The callbacks hold the layout and the colours by reference, so both are read at
 * instantiation and not when the template is created.
 */
#include "game/publishing/publishing_popups.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/publishing/my_policies_pop_up.hpp"
#include "game/publishing/rate_us_pop_up.hpp"
#include "game/publishing/rate_us_star_element.hpp"
#include "game/ui/my_button.hpp"
#include "game/ui/widget_factory.hpp"

namespace game {
namespace {

// Both popups share this value, so it does not put one above the other.
constexpr int kPopUpSortOrder = 10;
constexpr int kStarCount = 5;

// The canvas, the shade and the panel every popup has; returns the content node, which fills
// the screen so that scaling it pops the panel about the screen's centre.
engine::Transform& PopUpFrame(WidgetFactory& ui, engine::GameObject& root, const UiRect& panel,
                              const UiColours& colours) {
    root.AddComponent<engine::Canvas>().SetSortOrder(kPopUpSortOrder);
    // The shade hangs from the root beside the content, so scaling or hiding the content leaves it
    // unchanged.
    ui.Panel(root.transform(), "Shade", colours.windowShade, 0);
    engine::Transform& content = ui.Node(root.transform(), "Content").transform();
    // Opaque, so the window under the shade does not show through the popup's words.
    engine::Color panelColour = colours.panel;
    // Only the local copy becomes opaque; the shared colours keep their own alpha.
    panelColour.a = 1;
    ui.Panel(content, "Panel", panelColour, 48, panel);
    return content;
}

MyButton& ShownButton(WidgetFactory& ui, engine::Transform& parent, const std::string& name,
                      const UiRect& at, engine::Color colour, const std::string& label) {
    MyButton& button = ui.Button(parent, name, at, colour, label, 56);
    // Overrides whatever scale the factory gave, so the button has its full size as soon as it is
    // made.
    button.transform().SetLocalScale(1.0f);
    return button;
}

// Five stars side by side across `row`: each a faint round tap target holding a dim star, with
// its lit star drawn over it when switched on.
std::vector<engine::Ref<Nimbrel::Scripts::RateUsStarElement>> Stars(WidgetFactory& ui,
                                                                    engine::Transform& parent,
                                                                    const UiRect& row,
                                                                    const UiColours& colours) {
    constexpr const char* kStar = "\u2605";  // a filled five-pointed star
    constexpr engine::Color kTarget{1, 1, 1, 0.06f}, kDim{0.36f, 0.4f, 0.5f, 1};
    std::vector<engine::Ref<Nimbrel::Scripts::RateUsStarElement>> stars;
    const float slot = row.width / kStarCount;
    // The smaller of slot width and row height limits the star, and 0.95 leaves a gap between
    // neighbours: a row 500 wide and 120 high has slots of 100 and stars of 95.
    const float side = std::min(slot, row.height) * 0.95f;
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the square in its slot and in the row. With that same row placed at 0, 0 the
        // second star (i = 1) starts at x = 100 + 2.5 = 102.5 and y = 25 / 2 = 12.5.
        const UiRect at{row.x + slot * static_cast<float>(i) + (slot - side) / 2,
                        row.y + (row.height - side) / 2, side, side};
        // A corner radius of half the side turns the square panel into a circle.
        engine::Image& back =
            ui.Panel(parent, "Star " + std::to_string(i + 1), kTarget, side / 2, at);
        // Dim is made before Lit, so that Lit, the same glyph at the same size, covers it
        // completely.
        ui.Label(back.transform(), "Dim", kStar, side * 0.9f).SetColor(kDim);
        engine::Text& lit = ui.Label(back.transform(), "Lit", kStar, side * 0.9f);
        lit.SetColor(colours.upgradeOn);
        // Taps must reach the round panel, which carries the RateUsStarElement, so the texts on it
        // stop taking them. The loop uses each child's Text without a check, so only text children
        // may be added before it.
        for (engine::Transform* child : back.transform().children())
            child->gameObject().GetComponent<engine::Text>()->SetRaycastTarget(false);
        // Every star starts unlit; the element below receives this object as the one to switch.
        lit.gameObject().SetActive(false);
        auto& star = back.gameObject().AddComponent<Nimbrel::Scripts::RateUsStarElement>();
        star.Link({.star = lit.gameObject()});
        // Added from left to right, so index 0 is the leftmost star.
        stars.emplace_back(star);
    }
    return stars;
}

}  // namespace

engine::Template RateUsPopUpTemplate(const RateUsPopUpLayout& at, const UiColours& colours) {
    return {"RateUsPopUp", [&at, &colours](engine::GameObject& root) {
                WidgetFactory ui(root.world(), colours);
                engine::Transform& content = PopUpFrame(ui, root, at.panel, colours);
                ui.Label(content, "Title", "ENJOYING THE GAME?", 64, at.title);
                auto stars = Stars(ui, content, at.stars, colours);
                MyButton& close = ShownButton(ui, content, "CloseButton", at.closeButton,
                                              colours.secondaryButton, "LATER");
                // Linked after the button and the stars exist, since it refers to them. The
                // content stays active here, unlike the consent popup's.
                root.AddComponent<Nimbrel::Scripts::RateUsPopUp>().Link(
                    {.content = content, .closeButton = close, .starElements = stars});
            }};
}

engine::Template PoliciesPopUpTemplate(const PoliciesPopUpLayout& at, const UiColours& colours) {
    return {"PoliciesPopUp", [&at, &colours](engine::GameObject& root) {
                WidgetFactory ui(root.world(), colours);
                engine::Transform& content = PopUpFrame(ui, root, at.panel, colours);
                ui.Label(content, "Text", "PLEASE ACCEPT OUR POLICIES", 56, at.text);
                MyButton& privacy =
                    ShownButton(ui, content, "PrivacyPolicyButton", at.privacyPolicyButton,
                                colours.secondaryButton, "PRIVACY POLICY");
                MyButton& terms = ShownButton(ui, content, "TermsOfUseButton", at.termsOfUseButton,
                                              colours.secondaryButton, "TERMS OF USE");
                MyButton& accept = ShownButton(ui, content, "AcceptButton", at.acceptButton,
                                               colours.primaryButton, "ACCEPT");
                // Only the content is switched off. The shade lies outside it and stays active, so
                // it is already in place before Init shows the rest.
                content.gameObject().SetActive(false);
                // All four links must be set: Awake uses the three buttons, and Init the content,
                // without checking them.
                root.AddComponent<Nimbrel::Scripts::MyPoliciesPopUp>().Link(
                    {.content = content.gameObject(),
                     .acceptButton = accept,
                     .privacyPolicyButton = privacy,
                     .termsOfUseButton = terms});
            }};
}

}  // namespace game
