// The program's operator new and delete for the test binaries: plain malloc
// and free, with a header that marks the blocks allocated while a
// FailingAllocation is armed on the allocating thread.
#include "triangle/triangle_testaid.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::uint64_t s_uPlain = 0x51a7e0000000001ULL;
constexpr std::uint64_t s_uCounted = 0x51a7e0000000002ULL;
constexpr std::size_t s_nHeader = 16;  // keeps the default new alignment

thread_local long t_nCountdown = 0;  // 0: not armed
thread_local bool t_bFailed = false;
thread_local long t_nLive = 0;

void* st_Allocate(std::size_t n, bool bCounted) noexcept
{
    std::uint64_t uTag = s_uPlain;
    if (bCounted && t_nCountdown > 0) {
        if (--t_nCountdown == 0) {
            t_bFailed = true;
            return nullptr;
        }
        uTag = s_uCounted;
    }
    if (n > SIZE_MAX - s_nHeader)
        return nullptr;
    auto* p = static_cast<unsigned char*>(std::malloc(n + s_nHeader));
    if (p == nullptr)
        return nullptr;
    *reinterpret_cast<std::uint64_t*>(p) = uTag;
    if (uTag == s_uCounted)
        ++t_nLive;
    return p + s_nHeader;
}

void st_Release(void* pv) noexcept
{
    if (pv == nullptr)
        return;
    unsigned char* p = static_cast<unsigned char*>(pv) - s_nHeader;
    if (*reinterpret_cast<std::uint64_t*>(p) == s_uCounted)
        --t_nLive;
    std::free(p);
}

void* st_AllocateOrThrow(std::size_t n)
{
    void* p = st_Allocate(n == 0 ? 1 : n, true);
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
    return st_AllocateOrThrow(n);
}

void* operator new[](std::size_t n)
{
    return st_AllocateOrThrow(n);
}

// The nothrow forms are not counted: their callers may do without (a sort
// falls back to sorting in place), so failing them proves nothing.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return st_Allocate(n == 0 ? 1 : n, false);
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return st_Allocate(n == 0 ? 1 : n, false);
}

void operator delete(void* p) noexcept
{
    st_Release(p);
}

void operator delete[](void* p) noexcept
{
    st_Release(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    st_Release(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    st_Release(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    st_Release(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    st_Release(p);
}
