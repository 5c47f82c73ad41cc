// Copies the targets of a one-to-many relation of the object model into
// arrays of plain object pointers for the format-3 element interface.
#ifndef AX_COPY_SMART_PTR_TO_RAW_PTR_H
#define AX_COPY_SMART_PTR_TO_RAW_PTR_H

#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <cstdint>

// Walks the ring from first to end and stores each target's object (not
// counted) in aOut. More targets than nOut raises "nCopy < nOut"; a null
// hook raises "m_pCurrentRUH != NULL". 0, or 99 after logging; places
// written before a failure stay written.
template <class Iterator, class T>
int ax_CopySmartPtrToRawPtr(Iterator first, Iterator end, size_t nOut, T** aOut)
{
    return KXU_GUARD_RC("ax_CopySmartPtrToRawPtr", 99, [&] {
        size_t nCopy = 0;
        for (Iterator it = first; it != end; ++it) {
            KXU_ASSERT(nCopy < nOut);
            auto pzTarget = *it;
            aOut[nCopy++] = pzTarget.Get();
            pzTarget.Release();
        }
        return 0;
    });
}

// The number of targets of the ring and, when pppTarget is given, a new
// array of them (null for none) that the caller frees with ax_free. Raises
// "pnTarget != 0" and "iRcF == 0".
template <class T, class Ring>
int q3_GetAllTargetsImpl(const Ring& ring, int32_t* pnTarget, T*** pppTarget)
{
    KXU_ASSERT(pnTarget != 0);
    const size_t nTarget = static_cast<size_t>(ring.GetSize());
    *pnTarget = static_cast<int32_t>(nTarget);
    if (pppTarget == nullptr)
        return 0;
    KutAutoPtr<T*> aTarget(nTarget);
    const int iRcF = ax_CopySmartPtrToRawPtr(ring.Begin(), ring.End(), nTarget, aTarget.Get());
    KXU_ASSERT(iRcF == 0);
    *pppTarget = aTarget.Detach();
    return 0;
}

#endif
