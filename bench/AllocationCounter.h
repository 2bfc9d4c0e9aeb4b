// Every heap allocation of the benchmark program is counted (operator new is replaced in
// AllocationCounter.cpp); a benchmark reads the count around the frames it measures.
#pragma once

#include <cstdint>

namespace bench {

// Calls of operator new (any form) since the program started.
std::int64_t AllocationCount();

}  // namespace bench
