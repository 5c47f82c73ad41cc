// Scratch memory of the triangle creator's build: lists of tens of
// megabytes that live for one build. They are mapped apart from the heap, on
// large pages where the system grants them, so that touching them costs a
// fault per 2 MB rather than per 4 KB, and unmapped whole when the build ends;
// small ones come from the heap. Elements are default-initialised: a list
// sized before it is filled is not zeroed first.
#ifndef KXM_EP_SCRATCH_MEMORY_H
#define KXM_EP_SCRATCH_MEMORY_H

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace mox {

// nBytes of scratch memory (std::bad_alloc when there is none), and its
// release with the same size.
void* KxmEpAllocateScratch(size_t nBytes);
void KxmEpFreeScratch(void* p, size_t nBytes) noexcept;

// The construction of allocators whose elements are default-initialised
// without arguments: a list sized before it is filled is not zeroed first.
struct KxmEpDefaultInitConstruct {
    template <class U>
    void construct(U* p) noexcept(noexcept(::new (static_cast<void*>(p)) U))
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... TArgs>
    void construct(U* p, TArgs&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<TArgs>(args)...);
    }
};

template <class T>
class KxmEpScratchAllocator : public KxmEpDefaultInitConstruct {
public:
    using value_type = T;

    KxmEpScratchAllocator() noexcept = default;
    template <class U>
    KxmEpScratchAllocator(const KxmEpScratchAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(KxmEpAllocateScratch(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { KxmEpFreeScratch(p, n * sizeof(T)); }

    friend bool operator==(const KxmEpScratchAllocator&, const KxmEpScratchAllocator&) noexcept { return true; }
    friend bool operator!=(const KxmEpScratchAllocator&, const KxmEpScratchAllocator&) noexcept { return false; }
};

// The heap's allocator with default-initialised elements, for lists too
// small or too short-lived for a mapping of their own.
template <class T>
struct KxmEpUnzeroedAllocator : std::allocator<T>, KxmEpDefaultInitConstruct {
    template <class U>
    struct rebind {
        using other = KxmEpUnzeroedAllocator<U>;
    };
    KxmEpUnzeroedAllocator() noexcept = default;
    template <class U>
    KxmEpUnzeroedAllocator(const KxmEpUnzeroedAllocator<U>&) noexcept
    {
    }
    using KxmEpDefaultInitConstruct::construct;
};

template <class T>
using KxmEpScratchVector = std::vector<T, KxmEpScratchAllocator<T>>;

} // namespace mox

#endif
