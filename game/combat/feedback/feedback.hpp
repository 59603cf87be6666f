#pragma once
// One line at a call site in the fight's rules: tells the world's combat feedback, if it has
// any, what just happened. Nothing comes back, so rules stay as they are with or without it.
namespace Game::Scripts::Gameplay {
class EnemyBase;
class TowerView;
}  // namespace Game::Scripts::Gameplay

namespace game::feedback {

void EnemyHit(Game::Scripts::Gameplay::EnemyBase& enemy, int damage);
void EnemyDied(Game::Scripts::Gameplay::EnemyBase& enemy);
void BomberBlast(Game::Scripts::Gameplay::EnemyBase& bomber);
void TowerBroken(Game::Scripts::Gameplay::TowerView& tower);
void TowerFed(Game::Scripts::Gameplay::TowerView& tower);

}  // namespace game::feedback
