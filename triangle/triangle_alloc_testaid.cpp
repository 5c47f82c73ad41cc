// The program's operator new and delete for the test binaries: plain malloc
// and free, with a header that marks the blocks allocated while a
// FailingAllocation is armed on the allocating thread. Replacing them takes
// AddressSanitizer's own checks of the pairs away, so the header also says
// which form allocated the block, a delete of the other form stops the
// program, and under AddressSanitizer the header is poisoned so that writes
// just before a block are still caught.
#include "triangle/triangle_testaid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TRIANGLE_TESTAID_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRIANGLE_TESTAID_ASAN 1
#endif
#endif
#ifdef TRIANGLE_TESTAID_ASAN
#include <sanitizer/asan_interface.h>
// Declared here: not every compiler ships the header that has it.
extern "C" int __sanitizer_get_ownership(const volatile void* p);
#endif

namespace {

// The low bits: 1 array form, 2 counted.
constexpr std::uint64_t s_uTag = 0x51a7e0000000000ULL;
constexpr std::uint64_t s_uArray = 1;
constexpr std::uint64_t s_uCounted = 2;
constexpr std::size_t s_nHeader = 16;  // keeps the default new alignment

thread_local long t_nCountdown = 0;  // 0: not armed
thread_local bool t_bFailed = false;
thread_local long t_nLive = 0;

void* st_Allocate(std::size_t n, bool bArray, bool bCounted) noexcept
{
    std::uint64_t uTag = s_uTag | (bArray ? s_uArray : 0);
    if (bCounted && t_nCountdown > 0) {
        if (--t_nCountdown == 0) {
            t_bFailed = true;
            return nullptr;
        }
        uTag |= s_uCounted;
    }
    if (n > SIZE_MAX - s_nHeader)
        return nullptr;
    auto* p = static_cast<unsigned char*>(std::malloc(n + s_nHeader));
    if (p == nullptr)
        return nullptr;
    *reinterpret_cast<std::uint64_t*>(p) = uTag;
#ifdef TRIANGLE_TESTAID_ASAN
    ASAN_POISON_MEMORY_REGION(p, s_nHeader);
#endif
    if ((uTag & s_uCounted) != 0)
        ++t_nLive;
    return p + s_nHeader;
}

[[noreturn]] void st_Mismatch(const char* pszWhat) noexcept
{
    std::fputs(pszWhat, stderr);
    std::abort();
}

void st_Release(void* pv, bool bArray) noexcept
{
    if (pv == nullptr)
        return;
    unsigned char* p = static_cast<unsigned char*>(pv) - s_nHeader;
#ifdef TRIANGLE_TESTAID_ASAN
    // Not a live block of ours (freed already, or not from new at all):
    // AddressSanitizer's free reports it with its stacks.
    if (!__sanitizer_get_ownership(p)) {
        std::free(p);
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(p, s_nHeader);
#endif
    const std::uint64_t uTag = *reinterpret_cast<std::uint64_t*>(p);
    if ((uTag & ~(s_uArray | s_uCounted)) != s_uTag)
        st_Mismatch("operator delete: the block does not come from operator new\n");
    if (((uTag & s_uArray) != 0) != bArray)
        st_Mismatch(bArray ? "operator delete[]: the block comes from operator new, not new[]\n"
                           : "operator delete: the block comes from operator new[], not new\n");
    if ((uTag & s_uCounted) != 0)
        --t_nLive;
    std::free(p);
}

void* st_AllocateOrThrow(std::size_t n, bool bArray)
{
    void* p = st_Allocate(n == 0 ? 1 : n, bArray, true);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

}  // namespace

namespace TriangleTestAid {

FailingAllocation::FailingAllocation(long nth)
{
    t_bFailed = false;
    t_nLive = 0;
    t_nCountdown = nth > 0 ? nth : 0;
}

FailingAllocation::~FailingAllocation()
{
    t_nCountdown = 0;
}

void FailingAllocation::Stop()
{
    t_nCountdown = 0;
}

bool FailingAllocation::Failed() const
{
    return t_bFailed;
}

long FailingAllocation::Live() const
{
    return t_nLive;
}

}  // namespace TriangleTestAid

void* operator new(std::size_t n)
{
    return st_AllocateOrThrow(n, false);
}

void* operator new[](std::size_t n)
{
    return st_AllocateOrThrow(n, true);
}

// The nothrow forms are not counted: their callers may do without (a sort
// falls back to sorting in place), so failing them proves nothing.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return st_Allocate(n == 0 ? 1 : n, false, false);
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return st_Allocate(n == 0 ? 1 : n, true, false);
}

void operator delete(void* p) noexcept
{
    st_Release(p, false);
}

void operator delete[](void* p) noexcept
{
    st_Release(p, true);
}

void operator delete(void* p, std::size_t) noexcept
{
    st_Release(p, false);
}

void operator delete[](void* p, std::size_t) noexcept
{
    st_Release(p, true);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    st_Release(p, false);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    st_Release(p, true);
}
