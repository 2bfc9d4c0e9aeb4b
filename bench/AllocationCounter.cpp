/*
 * Replacement allocation calls add one to a shared atomic counter and forward to the C library's
 * __libc_ functions, which keeps them from calling themselves. Freeing is not counted, so the
 * total tells calls made, not blocks alive.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's own allocator, under the names it keeps for programs that replace malloc.
extern "C" {
void* __libc_malloc(std::size_t n) noexcept;
void* __libc_calloc(std::size_t count, std::size_t n) noexcept;
void* __libc_realloc(void* p, std::size_t n) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t n) noexcept;
void __libc_free(void* p) noexcept;
}

namespace {
std::atomic<std::int64_t> g_allocations{0};
void Count() {
    // Relaxed order is enough: the counter must lose no increments between threads, but orders no
    // other data.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
bool PowerOfTwo(std::size_t a) {
    // Clearing the lowest set bit leaves zero for a power of two: 16 & 15 is 0, while 24 & 23 is
    // 16.
    return a != 0 && (a & (a - 1)) == 0;
}
}  // namespace

std::int64_t bench::AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t n) noexcept {
    Count();
    return __libc_malloc(n);
}

void* calloc(std::size_t count, std::size_t n) noexcept {
    Count();
    return __libc_calloc(count, n);
}

void* realloc(void* p, std::size_t n) noexcept {
    // A realloc to nothing frees; any other takes memory, or may.
    if (n != 0 || !p) Count();
    return __libc_realloc(p, n);
}

void free(void* p) noexcept {
    __libc_free(p);
}

void* memalign(std::size_t alignment, std::size_t n) noexcept {
    Count();
    return __libc_memalign(alignment, n);
}

void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
    Count();
    return __libc_memalign(alignment, n);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
    // Refused requests are not counted. With 8-byte pointers an alignment of 4 fails here, though
    // it is a power of two.
    if (!PowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    Count();
    void* p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

}  // extern "C"
