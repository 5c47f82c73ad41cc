/*
 * Keeps the reference count in step with the hold flag and deletes the object when
 * ReleaseReference takes the last reference.
 */
#include "vuq_qox3/xml/KelElementBase.h"

namespace vuq {

KelElementBase::~KelElementBase() = default;

bool KelElementBase::ResetFlags()
{
    const bool bWasHeld = SetHoldFlag(false);
    m_bSecond = false;
    return bWasHeld;
}

bool KelElementBase::SetHoldFlag(bool bHold)
{
    const bool bWasHeld = m_bHold;
    m_bHold = bHold;
    if (bHold && !bWasHeld)
        ++m_iRefCount;
    else if (!bHold && bWasHeld && m_iRefCount.load() > 0)
        --m_iRefCount;
    return bWasHeld;
}

void KelElementBase::ReleaseReference()
{
    int32_t iCount = m_iRefCount.load();
    while (iCount > 0) {
        // If another thread changed the count, the exchange fails, reloads iCount and the loop
        // tests it again.
        if (m_iRefCount.compare_exchange_weak(iCount, iCount - 1)) {
            if (iCount == 1)
                delete this;
            return;
        }
    }
}

} // namespace vuq
