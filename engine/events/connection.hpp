#pragma once
// What a subscription hands back. A Connection removes exactly its own entry; a ScopedConnection
// does so when it goes away. Both only hold a weak link to their event, so either may outlive it.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// The event's side of the link: it expires with the event.
struct EventLink {
    void* event;
    void (*remove)(void* event, std::uint64_t entry);
};

class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<const EventLink> link, std::uint64_t entry)
        : link_(std::move(link)), entry_(entry) {}

    // Removes the subscription if the event is still there; later calls do nothing.
    void Disconnect() {
        if (std::shared_ptr<const EventLink> link = link_.lock())
            link->remove(link->event, entry_);
        link_.reset();
    }

  private:
    std::weak_ptr<const EventLink> link_;
    std::uint64_t entry_ = 0;
};

class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }

  private:
    Connection connection_;
};

}  // namespace engine
