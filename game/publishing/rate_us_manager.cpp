/*
 * Counts victories towards the rating prompt and runs the popup from opening to destruction. A
 * counted victory updates the stored total, and reaching the threshold resets it and asks for the
 * popup. The popup's events lead back here: closing it or rating low shrinks it away, while a high
 * rating first opens the store page and turns off later prompts.
 */
#include "game/publishing/rate_us_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/common/instantiate_with.hpp"
#include "game/common/saturating.hpp"
#include "game/publishing/my_build_settings.hpp"
#include "game/publishing/page_opener.hpp"
#include "game/publishing/rate_us_handler.hpp"
#include "game/publishing/rate_us_pop_up.hpp"

namespace Nimbrel::Scripts {

void RateUsManager::Start() {
    if (!world().Use<BuildFlags>().rateUs)
        world().Destroy(gameObject());
}

void RateUsManager::IncreaseNumberOfSessions() {
    RateUsManager* manager = Instance();
    if (!manager)
        return;
    const int sessions = game::SaturatingAdd(RateUsHandler::NumberOfSessions(), 1);
    RateUsHandler::SetNumberOfSessions(sessions);
    if (sessions >= manager->_links.numberOfSessionsToShow) {
        // Reset before Display, so the count restarts even when Display shows nothing. With a
        // threshold of 3 the stored count goes 1, 2, 3 and at once back to 0.
        RateUsHandler::SetNumberOfSessions(0);
        manager->Display();
    }
}

RateUsPopUp* RateUsManager::CurrentPopUp() const {
    return _currentPopUp.Get();
}

void RateUsManager::Display() {
    // One popup at a time: one still open when the prompt is due again stays the only one.
    if (RateUsHandler::NeverShowPopup() || _currentPopUp)
        return;
    RateUsPopUp* popUp =
        &InstantiateWith<RateUsPopUp>(world(), _links.rateUsPopUpPrefab, &transform());
    _currentPopUp = *popUp;
    popUp->Content().SetLocalScale(0.0f);
    engine::tween::Scale(popUp->Content(), 1.0f, kPopDuration);
    _popUpLinks.Add(popUp->OnClosed.Add<&RateUsManager::ClosePopUp>(this));
    _popUpLinks.Add(popUp->OnRatedHigh.Add<&RateUsManager::RatedHigh>(this));
    _popUpLinks.Add(popUp->OnRatedNotHigh.Add<&RateUsManager::ClosePopUp>(this));
}

void RateUsManager::ClosePopUp() {
    RateUsPopUp* popUp = _currentPopUp.Get();
    if (!popUp)
        return;
    // Dropping the links first keeps further events of the shrinking popup from starting a second
    // close. _currentPopUp stays set, so Display refuses a new popup until this one is destroyed.
    _popUpLinks.Clear();
    // The callback holds a Ref and checks it, because the object may be gone before the tween
    // ends.
    engine::Ref<engine::GameObject> target = popUp->gameObject();
    engine::tween::Scale(popUp->Content(), 0.0f, kPopDuration).OnComplete([target] {
        if (engine::GameObject* go = target.Get())
            go->world().Destroy(*go);
    });
}

void RateUsManager::RatedHigh() {
    world().Use<PageOpener>().Open("store", _links.storeURL);
    RateUsHandler::SetNeverShowPopup(true);
    ClosePopUp();
}

}  // namespace Nimbrel::Scripts
