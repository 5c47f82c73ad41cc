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
    if (m_nRefCount <= 1) {
        m_nRefCount = 1;
        DeleteSelf(this);
        return;
    }
    --m_nRefCount;
}
