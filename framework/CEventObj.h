// The payload of a monitored event. Senders keep their own payload objects and reuse them from
// dispatch to dispatch; listeners read only the fields their event uses.
#pragma once

#include <string>

#include "core/BigInteger.h"
#include "core/Math.h"
#include "framework/Callback.h"

namespace CommonWorkFlow {

class CEventObj {
  public:
    int PlayerID = 0;
    std::string KeyName;
    Callback<> EventType0;
    platform::BigInteger _Money;
    bool iShow = false;
    platform::Vec2 StartPos;
    // 0: coins fly to the cash counter; anything else: diamonds to the diamond counter.
    int GatherTypeAnim = 0;
    // A machine part's row in the parts list; -1 for none.
    int partIndex = -1;
};

}  // namespace CommonWorkFlow
