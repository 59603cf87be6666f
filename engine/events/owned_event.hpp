#pragma once
// An event that only its owner raises: everyone else can subscribe and unsubscribe, but neither
// raise it nor clear its list. Handlers, order and raising behave as for `Event`.
#include "engine/events/event.hpp"

namespace engine {

template <class Owner, class... Args>
class OwnedEvent : private Event<Args...> {
    using Base = Event<Args...>;
    friend Owner;

  public:
    using Base::Add;
    using Base::Count;
    using Base::Empty;
    using Base::Remove;
    using Base::RemoveAllFor;
    using Base::Reserve;
    using Base::Subscribe;

  private:
    using Base::Clear;
    using Base::Raise;
};

}  // namespace engine
