#include "mox_model/ooc/KxmEpScratchMemory.h"

#include <cstdint>

#include <sys/mman.h>

namespace mox {

namespace {

// Below this the heap serves: a mapping per small list would cost more than
// it saves.
constexpr size_t MAPPED_FROM = size_t(4) << 20;
constexpr size_t LARGE_PAGE = size_t(2) << 20;

size_t MappedLength(size_t nBytes)
{
    return (nBytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
}

} // namespace

void* KxmEpAllocateScratch(size_t nBytes)
{
    if (nBytes < MAPPED_FROM)
        return ::operator new(nBytes);
    if (nBytes > static_cast<size_t>(-1) - 2 * LARGE_PAGE)
        throw std::bad_alloc();
    const size_t nLength = MappedLength(nBytes);
    // A large page needs an aligned start: map one page more and give back
    // the unaligned head and the rest of the tail.
    const size_t nMapped = nLength + LARGE_PAGE;
    void* pMapped = mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapped == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t iMapped = reinterpret_cast<uintptr_t>(pMapped);
    const uintptr_t iStart = (iMapped + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    const size_t nHead = iStart - iMapped;
    const size_t nTail = nMapped - nHead - nLength;
    // Giving back part of a fresh private mapping fails only for bad
    // arguments; a failure keeps the pages mapped, which costs address
    // space, never data.
    if (nHead > 0)
        munmap(pMapped, nHead);
    if (nTail > 0)
        munmap(reinterpret_cast<void*>(iStart + nLength), nTail);
    void* p = reinterpret_cast<void*>(iStart);
    // Only a hint: without large pages the mapping works with small ones.
#if defined(MADV_HUGEPAGE)
    madvise(p, nLength, MADV_HUGEPAGE);
#endif
    return p;
}

void KxmEpFreeScratch(void* p, size_t nBytes) noexcept
{
    if (p == nullptr)
        return;
    if (nBytes < MAPPED_FROM) {
        ::operator delete(p);
        return;
    }
    munmap(p, MappedLength(nBytes));
}

} // namespace mox
