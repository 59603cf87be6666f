#pragma once
// A subsystem the world ticks in its frame phases (input, physics, tweens, render list).
// Created on first use by World::Use<T>() and destroyed after every object is gone.

namespace engine {

class World;

class WorldSystem {
  public:
    explicit WorldSystem(World& world) : world_(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    virtual void OnInput() {}
    virtual void OnPhysics() {}
    virtual void OnTweens() {}
    virtual void OnRender() {}

  protected:
    World& world() const { return world_; }

  private:
    World& world_;
};

}  // namespace engine
