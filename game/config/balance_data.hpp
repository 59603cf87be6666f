#pragma once
// The player's money: held in memory, written to the store only at defined moments (first run,
// level won, upgrade bought).
#include <string>

namespace engine {
class Text;
}

class BalanceData {
  public:
    int initialBalance = 50;
    std::string BALANCE = "Balance";

    int Balance() const { return _balance; }
    // Callers write the balance here, then call ChangesBalance with the value it had before.
    void Balance(int value) { _balance = value; }

    // Loads the saved balance (ever played) or seeds it from initialBalance (first run).
    void SetBalance(bool everPlayed);
    void SaveBalance();
    // Pops the label and counts it from currentBalance up (or down) to the balance now.
    void ChangesBalance(engine::Text& balanceText, int currentBalance);

  private:
    int _balance = 0;
};
