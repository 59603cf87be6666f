#pragma once
// Whether the network is usable, for features that need it (store page, leaderboards). Front
// ends with real connectivity checks implement this; headless builds answer a fixed value.
namespace engine {

class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

class FixedReachability : public Reachability {
  public:
    explicit FixedReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

  private:
    bool reachable_;
};

}  // namespace engine
