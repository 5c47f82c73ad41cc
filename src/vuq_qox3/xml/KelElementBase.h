// Root of the kernel's counted support objects (comp-rep writers, property
// compatibility rules, component and occurrence-tree writers): a reference
// count, a hold flag that counts as one more reference while it is set, a
// second flag and a value given at construction.
#ifndef KEL_ELEMENT_BASE_H
#define KEL_ELEMENT_BASE_H

#include "mox_utility/base/KxuRefCount.h"

#include <atomic>
#include <cstdint>

namespace vuq {

class KelElementBase {
public:
    explicit KelElementBase(int32_t iValue = 0) : m_iValue(iValue) {}
    KelElementBase(const KelElementBase&) = delete;
    KelElementBase& operator=(const KelElementBase&) = delete;

    // Clears the hold flag (lowering the count, never deleting) and the
    // second flag; returns the hold flag's previous value.
    virtual bool ResetFlags();
    virtual ~KelElementBase();

    // Stores the flag and returns its previous value: setting it adds a
    // reference, clearing it removes one without deleting the object.
    bool SetHoldFlag(bool bHold);
    bool GetHoldFlag() const { return m_bHold; }
    bool GetSecondFlag() const { return m_bSecond; }
    int32_t GetValue() const { return m_iValue; }

    int32_t GetReferenceCount() const { return m_iRefCount.load(); }
    void AddReference() { ++m_iRefCount; }
    // The last reference deletes the object; a release of an object nobody
    // holds does nothing.
    void ReleaseReference();

private:
    // Shared writers are taken by the writers of several threads.
    std::atomic<int32_t> m_iRefCount{0};
    bool m_bHold = false;
    bool m_bSecond = true;
    int32_t m_iValue;
};

struct KelElementBasePolicy {
    static void AddRef(KelElementBase* p) { p->AddReference(); }
    static void Release(KelElementBase* p) { p->ReleaseReference(); }
};

// A counted reference to a KelElementBase object.
template <class T>
using KelElementPtr = KxuRefCountPtr<T, KelElementBasePolicy>;

} // namespace vuq

#endif
