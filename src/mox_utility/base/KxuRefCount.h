// Intrusive reference counting: KxuRefCountPointeeBase objects held by
// KxuRefCountPtr, and the abstract counted interface. Counts are atomic, so
// that holders on several threads (readers of one model in parallel
// intersections) may take and drop an object; the object itself is not
// made safe for concurrent writes by this.
#ifndef KXU_REF_COUNT_H
#define KXU_REF_COUNT_H

#include "mox_utility/base/KxuNonCopyable.h"

#include <atomic>
#include <cstdint>
#include <utility>

// Always created on the heap. An object never held (count 0) is deleted by
// its creator.
class KxuRefCountPointeeBase {
public:
    KxuRefCountPointeeBase() = default;
    // A copy is a new object: nobody holds it yet.
    KxuRefCountPointeeBase(const KxuRefCountPointeeBase&) {}
    KxuRefCountPointeeBase& operator=(const KxuRefCountPointeeBase&) { return *this; }
    // May throw, so that DeleteSelf can log a failing subclass destructor
    // rather than the process ending.
    virtual ~KxuRefCountPointeeBase() noexcept(false);

    uint64_t GetRefCount() const { return m_nRefCount.load(std::memory_order_relaxed); }

    // Deletes the object; an exception from its destructor is logged, the
    // error stack printed and cleared, and not passed on. Null does nothing.
    static void DeleteSelf(KxuRefCountPointeeBase* pzObject);

    // For holders.
    void IncrementRefCountForMoxInternalUse() { m_nRefCount.fetch_add(1, std::memory_order_relaxed); }
    // Deletes the object when this was the last holder; the count reads 1,
    // never 0, while its destructor runs.
    void DecrementRefCountForMoxInternalUse();

private:
    std::atomic<uint64_t> m_nRefCount{0};
};

// The holder policy over KxuRefCountPointeeBase.
struct KxuRefCountPtrBasePolicy {
    static void AddRef(KxuRefCountPointeeBase* p) { p->IncrementRefCountForMoxInternalUse(); }
    static void Release(KxuRefCountPointeeBase* p) { p->DecrementRefCountForMoxInternalUse(); }
};

template <class T, class Policy = KxuRefCountPtrBasePolicy>
class KxuRefCountPtr {
public:
    KxuRefCountPtr() = default;
    KxuRefCountPtr(std::nullptr_t) {}
    KxuRefCountPtr(T* p) : m_p(p) { Hold(); }
    KxuRefCountPtr(const KxuRefCountPtr& other) : m_p(other.m_p) { Hold(); }
    KxuRefCountPtr(KxuRefCountPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    template <class U>
    KxuRefCountPtr(const KxuRefCountPtr<U, Policy>& other) : m_p(other.Get())
    {
        Hold();
    }
    ~KxuRefCountPtr() { LetGo(); }

    KxuRefCountPtr& operator=(const KxuRefCountPtr& other)
    {
        KxuRefCountPtr(other).Swap(*this);
        return *this;
    }
    KxuRefCountPtr& operator=(KxuRefCountPtr&& other) noexcept
    {
        KxuRefCountPtr(std::move(other)).Swap(*this);
        return *this;
    }
    KxuRefCountPtr& operator=(T* p)
    {
        KxuRefCountPtr(p).Swap(*this);
        return *this;
    }

    void Reset(T* p = nullptr) { KxuRefCountPtr(p).Swap(*this); }
    void Swap(KxuRefCountPtr& other) noexcept { std::swap(m_p, other.m_p); }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    bool IsNull() const { return m_p == nullptr; }
    explicit operator bool() const { return m_p != nullptr; }

    template <class U>
    bool operator==(const KxuRefCountPtr<U, Policy>& other) const
    {
        return m_p == other.Get();
    }
    template <class U>
    bool operator!=(const KxuRefCountPtr<U, Policy>& other) const
    {
        return m_p != other.Get();
    }
    bool operator==(const T* p) const { return m_p == p; }
    bool operator!=(const T* p) const { return m_p != p; }

private:
    void Hold()
    {
        if (m_p != nullptr)
            Policy::AddRef(m_p);
    }
    void LetGo()
    {
        if (m_p != nullptr) {
            T* p = m_p;
            m_p = nullptr;
            Policy::Release(p);
        }
    }

    T* m_p = nullptr;
};

// An abstract counted interface.
class KxuRefCountPointeeInterface : public KxuNonCopyable {
public:
    // Both return the new count.
    virtual uint64_t AddRef() = 0;
    // Deletes the object (and returns 0) when the caller was the last holder.
    virtual uint64_t Release() = 0;
};

// The holder policy over KxuRefCountPointeeInterface.
struct KxuRefCountPtrInterfacePolicy {
    static void AddRef(KxuRefCountPointeeInterface* p) { p->AddRef(); }
    static void Release(KxuRefCountPointeeInterface* p) { p->Release(); }
};

// Implements the count of a class T derived from KxuRefCountPointeeInterface;
// objects are created as this class.
template <class T>
class KxuRefCountPointeeImpl final : public T {
public:
    using T::T;

    uint64_t AddRef() override { return m_nRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint64_t Release() override
    {
        const uint64_t nBefore = m_nRefCount.fetch_sub(1, std::memory_order_acq_rel);
        if (nBefore <= 1) {
            delete this;
            return 0;
        }
        return nBefore - 1;
    }
    uint64_t GetRefCount() const { return m_nRefCount.load(std::memory_order_relaxed); }

private:
    std::atomic<uint64_t> m_nRefCount{0};
};

#endif
