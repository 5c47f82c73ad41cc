/*
 * Ends the life of counted objects: the holder dropping the last count reaches DeleteSelf, whose
 * guard stops exceptions from subclass destructors.
 */
#include "mox_utility/base/KxuRefCount.h"

#include "mox_utility/base/KxuGuard.h"

KxuRefCountPointeeBase::~KxuRefCountPointeeBase() noexcept(false) {}

void KxuRefCountPointeeBase::DeleteSelf(KxuRefCountPointeeBase* pzObject)
{
    if (pzObject == nullptr)
        return;
    KXU_GUARD_CLEAR("KxuRefCountPointeeBase::DeleteSelf", "", [&] { delete pzObject; });
}

void KxuRefCountPointeeBase::DecrementRefCountForMoxInternalUse()
{
    // The last holder deletes; the count reads 1 while the destructor runs.
    if (m_nRefCount.fetch_sub(1, std::memory_order_acq_rel) <= 1) {
        // The fetch_sub has already left 0 here, so 1 is put back before deletion.
        m_nRefCount.store(1, std::memory_order_relaxed);
        DeleteSelf(this);
    }
}
