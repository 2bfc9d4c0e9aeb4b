// Every heap allocation of the benchmark program is counted at the allocator: malloc, calloc,
// realloc, aligned_alloc, posix_memalign and memalign are replaced in AllocationCounter.cpp
// (they count, then hand over to the C library's own), so what Box2D, GMP, SDL, HarfBuzz and
// the standard library take is counted as well as operator new, which comes to malloc. A
// benchmark reads the count around the frames it measures.
#pragma once

#include <cstdint>

namespace bench {

// Allocations (any of the calls above, a realloc that moves or grows a block included) since
// the program started.
std::int64_t AllocationCount();

}  // namespace bench
