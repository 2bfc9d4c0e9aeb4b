// Whether the device can reach a network at all, as the operating system reports it: some
// interface other than loopback is up and has an address. Tests can pin the answer.
#pragma once

#include <optional>

namespace platform {

class NetworkReachability {
  public:
    static bool IsReachable();
    // A fixed answer (tests), or nothing to ask the operating system again.
    static void Override(std::optional<bool> reachable) { override_ = reachable; }

  private:
    static inline std::optional<bool> override_;
};

}  // namespace platform
