// The figures of the statistics page that the game does not count for itself: diamonds earned
// and diamonds spent (every change of the diamond balance, up or down, read once a second from
// the balance itself, so no reward or purchase can forget to report one) and the best income
// per second so far (IncomeBreakdown's total). They are kept in the settings store under
// "PlayStatistics" as JSON and written with the next save. A value there that cannot be read
// is set aside as damaged (DamagedSave.h) and the figures start again from zero.
#pragma once

#include <string>

#include "core/BigInteger.h"
#include "core/Component.h"

struct PlayFigures {
    double diamondsEarned = 0;
    double diamondsSpent = 0;
    platform::BigInteger bestIncome;  // thousandths per second

    static constexpr const char* kKey = "PlayStatistics";
    // Reads the stored figures; `problem` names what is wrong with a damaged value.
    static PlayFigures Read(const std::string& text, std::string& problem);
    std::string ToJson() const;
};

class PlayStatistics : public platform::Component {
  public:
    static inline PlayStatistics* _instance = nullptr;
    static constexpr float kLookSeconds = 1.0f;

    const PlayFigures& figures() const { return figures_; }
    // One look at the balance and the income now (also run once a second).
    void Look();
    void LoopLook();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    PlayFigures figures_;
    float lastDiamonds_ = 0;
    bool primed_ = false;
    platform::BigInteger income_;  // kept between looks, so a look takes no memory
};
