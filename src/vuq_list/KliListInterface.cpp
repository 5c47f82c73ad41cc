/*
 * Supplies the list operations that need no knowledge of how a list is stored. They are built on
 * the virtual primitives for parent, neighbours, first element, insertion and removal, so a list
 * type that implements those gets them without further code. Since lists are rings, the walks stop
 * by count or on meeting their starting element again.
 */
#include "vuq_list/KliListInterface.h"

#include "vuq_list/KliListServices.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

KliListInterface::~KliListInterface() = default;

// The count, not the closing of the ring, bounds the walk, so GetElementNumber must agree with the
// links. Both outputs are written only after the walk has succeeded.
void KliListInterface::GetAllElement(AX_ELEMENT* pParent, int* pnElement, AX_ELEMENT*** pppElement) const
{
    KXU_GUARD("KliListInterface::GetAllElement", [&] {
        KXU_ASSERT(pnElement != 0);
        const int nElement = GetElementNumber(pParent);
        KXU_ASSERT(nElement >= 0);
        if (pppElement == nullptr) {
            *pnElement = nElement;
            return;
        }
        void* pvBlock = nullptr;
        if (ax_calloc(static_cast<size_t>(nElement), sizeof(AX_ELEMENT*), &pvBlock) != 0)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        AX_ELEMENT** ppBlock = static_cast<AX_ELEMENT**>(pvBlock);
        // The neighbour lookups may throw, and the block is not yet the caller's, so it has to be
        // freed here before the exception goes on.
        try {
            AX_ELEMENT* pElement = nElement > 0 ? GetFirstElement(pParent) : nullptr;
            for (int i = 0; i < nElement; ++i) {
                ppBlock[i] = pElement;
                if (i + 1 < nElement)
                    pElement = GetNextElement(pElement);
            }
        } catch (...) {
            ax_free(&pvBlock);
            throw;
        }
        *pnElement = nElement;
        *pppElement = ppBlock;
    });
}

// First element and both predecessors are read before anything is unlinked, because removal
// changes them. Neighbours need their own branches, since one would otherwise be inserted after an
// element already removed.
void KliListInterface::Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1)
{
    KXU_GUARD("KliListInterface::Swap", [&] {
        AX_ELEMENT* const pzLink0 = pElement0;
        AX_ELEMENT* const pzLink1 = pElement1;
        KXU_ASSERT(pzLink0 != 0);
        KXU_ASSERT(pzLink1 != 0);
        if (pzLink0 == pzLink1)
            return;
        AX_ELEMENT* const pzParent = GetParentElement(pzLink0);
        KXU_ASSERT(pzParent == GetParentElement(pzLink1));
        AX_ELEMENT* const pFirst = GetFirstElement(pzParent);
        AX_ELEMENT* const pPrev0 = GetPrevElement(pzLink0);
        // The test against pFirst excludes the ring's wrap-around. In a, x, b the element before a
        // is b, yet moving b behind a would give a, b, x instead of b, x, a.
        if (pPrev0 == pzLink1 && pzLink0 != pFirst) {
            // b stands just before a: moving b behind a is the whole swap.
            RemoveFromList(pzLink1);
            InsertAfter(pzLink1, pzLink0);
            return;
        }
        AX_ELEMENT* const pPrev1 = GetPrevElement(pzLink1);
        if (pPrev1 == pzLink0 && pzLink1 != pFirst) {
            RemoveFromList(pzLink0);
            InsertAfter(pzLink0, pzLink1);
            return;
        }
        RemoveFromList(pzLink0);
        RemoveFromList(pzLink1);
        // InsertAfter cannot change the first element, so the place at the front needs PushFront.
        // For a, x, b only x remains: a goes after x, then b is pushed to the front, giving b, x,
        // a.
        if (pzLink1 == pFirst)
            PushFront(pzLink0, pzParent);
        else
            InsertAfter(pzLink0, pPrev1);
        if (pzLink0 == pFirst)
            PushFront(pzLink1, pzParent);
        else
            InsertAfter(pzLink1, pPrev0);
    });
}

// The successor is read after the visitor returns, so the visitor must leave the current element
// linked. The range may wrap: from c to a in the ring a, b, c it visits c and a.
int KliListInterface::DoForRange(AX_ELEMENT* pStart, AX_ELEMENT* pEnd, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iStop,
                                 int64_t lUserData)
{
    return KXU_GUARD("KliListInterface::DoForRange", [&] {
        AX_ELEMENT* const pSta = pStart;
        KXU_ASSERT(pSta != 0);
        KXU_ASSERT(pEnd != 0);
        AX_LIST_VISITOR_WITH_DATA const pfFunc = pfVisitor;
        KXU_ASSERT(pfFunc != 0);
        AX_ELEMENT* const pStartParent = GetParentElement(pSta);
        AX_ELEMENT* const pEndParent = GetParentElement(pEnd);
        KXU_ASSERT(pStartParent == pEndParent);
        AX_ELEMENT* pElement = pSta;
        for (;;) {
            const int iCode = pfFunc(pElement, lUserData);
            if (iCode != 0) {
                // Only positive codes are recorded as errors. With iStop set, any non-zero code is
                // returned at once; without it, a code of 5 is pushed, then cleared, and the walk
                // can still return 0.
                if (iCode > 0)
                    ax_ErrorPush("KliListInterface::DoForRange", iCode, "pfFunc", __FILE__, __LINE__);
                if (iStop != 0)
                    return iCode;
                ax_ErrorClear("KliListInterface::DoForRange", iCode, "pfFunc", __FILE__, __LINE__);
            }
            // Tested after the visit, so pEnd is visited too, and equal start and end give exactly
            // one visit.
            if (pElement == pEnd)
                break;
            pElement = GetNextElement(pElement);
            if (pElement == pSta || pElement == nullptr)
                break;
        }
        return 0;
    });
}

// An empty list gives false. An element whose id cannot be read throws instead of being passed
// over.
bool KliListInterface::FindElementById(AX_ELEMENT* pParent, int iId, AX_ELEMENT** ppElement) const
{
    return KXU_GUARD("KliListInterface::FindElementById", [&] {
        AX_ELEMENT* const pzParent = pParent;
        AX_ELEMENT** const ppElm = ppElement;
        KXU_ASSERT(pzParent != 0);
        KXU_ASSERT(ppElm != 0);
        AX_ELEMENT* const pFirst = GetFirstElement(pzParent);
        if (pFirst == nullptr)
            return false;
        AX_ELEMENT* pElement = pFirst;
        // The test comes last because the first element is also the mark that ends the round;
        // testing it beforehand would visit nothing.
        do {
            int iElementId = 0;
            if (kliGetIdx(pElement, &iElementId) != 0)
                throw KxuRuntimeErrorWithMsg("ax_getidx", __FILE__, __LINE__);
            if (iElementId == iId) {
                *ppElm = pElement;
                return true;
            }
            pElement = GetNextElement(pElement);
        } while (pElement != pFirst && pElement != nullptr);
        return false;
    });
}

} // namespace vuq
