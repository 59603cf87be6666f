#pragma once
// The links a behaviour keeps for a while (a level's worth of subscriptions), released in one
// call or when the list goes away.
#include <vector>

#include "engine/events/connection.hpp"

namespace engine {

class ConnectionList {
  public:
    void Add(Connection connection) { connections_.emplace_back(std::move(connection)); }
    void Clear() { connections_.clear(); }

  private:
    std::vector<ScopedConnection> connections_;
};

}  // namespace engine
