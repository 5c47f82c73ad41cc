/*
 * Keeps the children of a parent as a closed ring, using a list record of the parent for the first
 * element and the count, and a link record of each child for its parent and neighbours.
 * m_iListType selects which records are meant. Insertions find the two neighbours, join them to
 * the new element through InsertLinkCtrl and then raise the count. A failing record call is raised
 * as an exception in these operations, while DoForAllWithDataPB logs it and returns its code. The
 * for-all operations leave the visiting itself to the shared walk functions.
 */
#include "vuq_list/KliVuqListOldImpl.h"

#include "vuq_list/KliListWalk.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListLink.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

namespace {

[[noreturn]] void st_Raise(const char* acCallee, const char* acFile, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, acFile, iLine);
}

// The loop that runs once makes the macro a single statement, so it can follow an if without
// braces, as in InsertToEnd. File and line are those of the place of use. The callee text is
// written by hand and can differ from the function called: a failing ax_GetParentOfLink is
// reported as ax_GetLinkParent.
#define KLI_CALL(call, callee)                                                                                     \
    do {                                                                                                           \
        if ((call) != 0)                                                                                           \
            st_Raise((callee), __FILE__, __LINE__);                                                                \
    } while (0)

} // namespace

KliVuqListOldImpl::~KliVuqListOldImpl() = default;

// The assertion also covers the other methods: a null element or neighbour passed on to this one
// stops here, before a record is asked for.
AX_LINK_RECORD* KliVuqListOldImpl::GetLinkCtrl(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetLinkCtrl", [&] {
        AX_ELEMENT* const pzLink = pElement;
        KXU_ASSERT(pzLink != 0);
        AX_LINK_RECORD* pzRecord = nullptr;
        KLI_CALL(ax_GetLinkCtl(pzLink, m_iListType, &pzRecord), "ax_GetLinkCtl");
        return pzRecord;
    });
}

AX_LIST_RECORD* KliVuqListOldImpl::GetListCtrl(AX_ELEMENT* pParent) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetListCtrl", [&] {
        AX_ELEMENT* const pzList = pParent;
        KXU_ASSERT(pzList != 0);
        AX_LIST_RECORD* pzRecord = nullptr;
        KLI_CALL(ax_GetListCtl(pzList, m_iListType, &pzRecord), "ax_GetListCtl");
        return pzRecord;
    });
}

// Null means that the element is in no list; RemoveFromList leaves it in that state.
AX_ELEMENT* KliVuqListOldImpl::GetParentElement(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetParentElement", [&] {
        AX_ELEMENT* pResult = nullptr;
        KLI_CALL(ax_GetParentOfLink(GetLinkCtrl(pElement), &pResult), "ax_GetLinkParent");
        return pResult;
    });
}

AX_ELEMENT* KliVuqListOldImpl::GetNextElement(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetNextElement", [&] {
        AX_ELEMENT* pResult = nullptr;
        KLI_CALL(ax_GetNextOfLink(GetLinkCtrl(pElement), &pResult), "ax_GetLinkNext");
        return pResult;
    });
}

// For the first element this is the last one, which is how InsertToEnd finds the end without
// walking the ring.
AX_ELEMENT* KliVuqListOldImpl::GetPrevElement(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetPrevElement", [&] {
        AX_ELEMENT* pResult = nullptr;
        KLI_CALL(ax_GetLinkPrev(GetLinkCtrl(pElement), &pResult), "ax_GetLinkPrev");
        return pResult;
    });
}

AX_ELEMENT* KliVuqListOldImpl::GetFirstElement(AX_ELEMENT* pParent) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetFirstElement", [&] {
        AX_ELEMENT* pResult = nullptr;
        KLI_CALL(ax_GetListFirst(GetListCtrl(pParent), &pResult), "GetFirstElement");
        return pResult;
    });
}

int KliVuqListOldImpl::GetElementNumber(AX_ELEMENT* pParent) const
{
    return KXU_GUARD("KliVuqListOldImpl::GetElementNumber", [&] {
        int nElement = 0;
        KLI_CALL(ax_GetListElementNumber(GetListCtrl(pParent), &nElement), "ax_GetListElementNumber");
        return nElement;
    });
}

// Writes both directions of one joint, so the two neighbours agree. The caller supplies the link
// records, which must belong to pA and pB.
void KliVuqListOldImpl::ConnectLinkCtrl(AX_ELEMENT* pA, AX_LINK_RECORD* pzLinkA, AX_ELEMENT* pB,
                                        AX_LINK_RECORD* pzLinkB)
{
    KLI_CALL(ax_SetLinkPrev(pzLinkB, pA), "ax_SetLinkPrev");
    KLI_CALL(ax_SetLinkNext(pzLinkA, pB), "ax_SetLinkNext");
}

// Also right when pPrev and pNext are the same element. For a ring of X alone, inserting E first
// sets E's previous to X and X's next to E, then X's previous to E and E's next to X. The list's
// first element and count are left to the caller.
void KliVuqListOldImpl::InsertLinkCtrl(AX_ELEMENT* pParent, AX_ELEMENT* pPrev, AX_LINK_RECORD* pzPrevLink,
                                       AX_ELEMENT* pNext, AX_LINK_RECORD* pzNextLink, AX_ELEMENT* pElement,
                                       AX_LINK_RECORD* pzLink)
{
    KLI_CALL(ax_SetParentOfLink(pzLink, pParent), "ax_SetLinkParent");
    ConnectLinkCtrl(pPrev, pzPrevLink, pElement, pzLink);
    ConnectLinkCtrl(pElement, pzLink, pNext, pzNextLink);
}

// A null parent is the mark of a free link, so an element has to be removed from its old list of
// this type before it is inserted again.
AX_LINK_RECORD* KliVuqListOldImpl::GetFreeLinkCtrl(AX_ELEMENT* pElement) const
{
    AX_LINK_RECORD* pzLink = GetLinkCtrl(pElement);
    // Linking an element that is still in a list would corrupt that list.
    AX_ELEMENT* const pzOldParent = pzLink->pzParent;
    KXU_ASSERT(pzOldParent == 0);
    return pzLink;
}

// Both ends are the same place in a ring, between the last and the first element. With A B in the
// list, C is linked after B in either case; only iFront 1 then makes it the first, giving C A B
// instead of A B C.
void KliVuqListOldImpl::InsertToEnd(AX_ELEMENT* pElement, AX_ELEMENT* pParent, int iFront)
{
    AX_LIST_RECORD* pzList = GetListCtrl(pParent);
    // The element is checked before the first write, so one that is still linked is refused with
    // the list unchanged.
    AX_LINK_RECORD* pzLink = GetFreeLinkCtrl(pElement);
    AX_ELEMENT* pFirst = nullptr;
    KLI_CALL(ax_GetListFirst(pzList, &pFirst), "ax_GetListFirst");
    if (pFirst != nullptr) {
        AX_LINK_RECORD* pzFirstLink = GetLinkCtrl(pFirst);
        AX_ELEMENT* pLast = nullptr;
        KLI_CALL(ax_GetLinkPrev(pzFirstLink, &pLast), "ax_GetLinkPrev");
        AX_LINK_RECORD* pzLastLink = GetLinkCtrl(pLast);
        InsertLinkCtrl(pParent, pLast, pzLastLink, pFirst, pzFirstLink, pElement, pzLink);
        if (iFront == 1)
            KLI_CALL(ax_SetListFirst(pzList, pElement), "ax_SetListFirst");
    } else {
        // The only element of a ring is its own neighbour on both sides, which later insertions
        // rely on when they ask the first element for its previous one.
        KLI_CALL(ax_SetLinkType(pzLink, pParent, pElement, pElement), "ax_SetLinkType");
        KLI_CALL(ax_SetListFirst(pzList, pElement), "ax_SetListFirst");
    }
    // Counted last, once the links are in place, for the empty and the filled list alike.
    KLI_CALL(ax_IncrementElementNumber(pzList), "ax_IncrementElementNumber");
}

void KliVuqListOldImpl::PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KliVuqListOldImpl::PushFront", [&] { InsertToEnd(pElement, pParent, 1); });
}

void KliVuqListOldImpl::PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KliVuqListOldImpl::PushBack", [&] { InsertToEnd(pElement, pParent, 0); });
}

// The reference must be in a list, since its parent supplies the list record. After the last
// element, pNext is the first one, so the new element becomes the last. With a single element
// pNext is the reference itself.
void KliVuqListOldImpl::InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KliVuqListOldImpl::InsertAfter", [&] {
        AX_LINK_RECORD* pzRefLink = GetLinkCtrl(pReference);
        AX_ELEMENT* pParent = nullptr;
        AX_ELEMENT* pNext = nullptr;
        KLI_CALL(ax_GetParentOfLink(pzRefLink, &pParent), "ax_GetLinkParent");
        KLI_CALL(ax_GetNextOfLink(pzRefLink, &pNext), "ax_GetLinkNext");
        AX_LIST_RECORD* pzList = GetListCtrl(pParent);
        AX_LINK_RECORD* pzLink = GetFreeLinkCtrl(pElement);
        InsertLinkCtrl(pParent, pReference, pzRefLink, pNext, GetLinkCtrl(pNext), pElement, pzLink);
        KLI_CALL(ax_IncrementElementNumber(pzList), "ax_IncrementElementNumber");
    });
}

// The list's first element does not change. Inserting X before A in A B C therefore gives the
// order A B C X, the same as PushBack; PushFront is the one that makes it first.
void KliVuqListOldImpl::InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KliVuqListOldImpl::InsertBefore", [&] {
        AX_LINK_RECORD* pzRefLink = GetLinkCtrl(pReference);
        AX_ELEMENT* pParent = nullptr;
        AX_ELEMENT* pPrev = nullptr;
        KLI_CALL(ax_GetParentOfLink(pzRefLink, &pParent), "ax_GetLinkParent");
        KLI_CALL(ax_GetLinkPrev(pzRefLink, &pPrev), "ax_GetLinkPrev");
        AX_LIST_RECORD* pzList = GetListCtrl(pParent);
        AX_LINK_RECORD* pzLink = GetFreeLinkCtrl(pElement);
        InsertLinkCtrl(pParent, pPrev, GetLinkCtrl(pPrev), pReference, pzRefLink, pElement, pzLink);
        KLI_CALL(ax_IncrementElementNumber(pzList), "ax_IncrementElementNumber");
    });
}

// True only when this removal emptied the list. False covers both an element that was in no list,
// where nothing is changed, and a list that still has others.
bool KliVuqListOldImpl::RemoveFromList(AX_ELEMENT* pElement)
{
    return KXU_GUARD("KliVuqListOldImpl::RemoveFromList", [&] {
        AX_LINK_RECORD* pzLink = GetLinkCtrl(pElement);
        AX_ELEMENT* pParent = nullptr;
        KLI_CALL(ax_GetParentOfLink(pzLink, &pParent), "ax_GetLinkParent");
        if (pParent == nullptr)
            return false;
        AX_LIST_RECORD* pzList = GetListCtrl(pParent);
        AX_ELEMENT* pPrev = nullptr;
        AX_ELEMENT* pNext = nullptr;
        AX_ELEMENT* pFirst = nullptr;
        // Neighbours and first element are read before anything is written, because the element's
        // own link is cleared further down.
        KLI_CALL(ax_GetLinkPrev(pzLink, &pPrev), "ax_GetLinkPrev");
        KLI_CALL(ax_GetNextOfLink(pzLink, &pNext), "ax_GetLinkNext");
        KLI_CALL(ax_GetListFirst(pzList, &pFirst), "ax_GetListFirst");
        bool bEmpty = false;
        // The only element of a list is also its first, so the test for an emptied list is needed
        // in this branch alone. Removing A from A B C makes B the first.
        if (pElement == pFirst) {
            bEmpty = pPrev == pElement;
            KLI_CALL(ax_SetListFirst(pzList, bEmpty ? nullptr : pNext), "ax_SetListFirst");
        }
        // Joins the neighbours over the gap: with A gone from A B C, C and B point to each other.
        // An emptied list has no neighbours to join.
        if (!bEmpty)
            ConnectLinkCtrl(pPrev, GetLinkCtrl(pPrev), pNext, GetLinkCtrl(pNext));
        // Clearing the parent marks the link as free, without which GetFreeLinkCtrl would refuse
        // to insert the element again.
        KLI_CALL(ax_SetLinkType(pzLink, nullptr, nullptr, nullptr), "ax_SetLinkType");
        KLI_CALL(ax_DecrementElementNumber(pzList), "ax_DecrementElementNumber");
        return bEmpty;
    });
}

// Turns the ring without touching a link: with A B C, making B the first gives B C A. An element
// that is in no list has no parent and fails the assertion.
void KliVuqListOldImpl::SetFirstElement(AX_ELEMENT* pElement)
{
    KXU_GUARD("KliVuqListOldImpl::SetFirstElement", [&] {
        AX_ELEMENT* pzElm = nullptr;
        KLI_CALL(ax_GetParentElement(pElement, m_iListType, &pzElm), "ax_GetParentElement");
        KXU_ASSERT(pzElm != 0);
        AX_LIST_RECORD* pzList = nullptr;
        KLI_CALL(ax_GetListCtl(pzElm, m_iListType, &pzList), "ax_GetListCtl");
        KLI_CALL(ax_SetListFirst(pzList, pElement), "ax_SetListFirst");
    });
}

// Follows the live ring, so the rules of kliWalkRing for visitors that change the list apply.
int KliVuqListOldImpl::DoForAllWithDataPB(AX_ELEMENT* pParent, int iLoadedOnly, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                          int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KliVuqListOldImpl::DoForAllWithDataPB", [&] {
        const char* const acName = "DoForAllWithDataPB";
        AX_LIST_RECORD* pzList = nullptr;
        int iCode = ax_GetListCtl(pParent, m_iListType, &pzList);
        if (iCode != 0) {
            ax_ErrorPush(acName, iCode, "ax_GetListCtl", __FILE__, __LINE__);
            return iCode;
        }
        // The link function is fetched once and reused for each step of the walk. It is fetched
        // before the list is known to have elements, so a failure here is returned for an empty
        // list too.
        AX_GET_LINK_FUNC pfLink = nullptr;
        iCode = ax_GetFncChildLink(m_iListType, &pfLink);
        if (iCode != 0) {
            ax_ErrorPush(acName, iCode, "ax_GetFncChildLinkFromListCtl", __FILE__, __LINE__);
            return iCode;
        }
        AX_ELEMENT* pFirst = nullptr;
        iCode = ax_GetListFirst(pzList, &pFirst);
        if (iCode != 0) {
            ax_ErrorPush(acName, iCode, "ax_GetFirstElement", __FILE__, __LINE__);
            return iCode;
        }
        int nCount = 0;
        iCode = ax_GetListElementNumber(pzList, &nCount);
        if (iCode != 0) {
            ax_ErrorPush(acName, iCode, "ax_GetListElementNumber", __FILE__, __LINE__);
            return iCode;
        }
        // kliWalkRing visits its first element without testing it, so an empty list has to end
        // here, with 0 and no visit.
        if (pFirst == nullptr)
            return 0;
        return kliWalkRing(pFirst, m_iListType, nCount,
                           {pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo},
                           [&](AX_ELEMENT* pElement, AX_ELEMENT** ppNext) {
                               // kliWalkRing hands this code on without logging it, so the failure
                               // is logged here.
                               const int iNext = ax_GetNextElementInList(pElement, pfLink, ppNext);
                               if (iNext != 0)
                                   ax_ErrorPush(acName, iNext, "ax_GetNextElementInList", __FILE__, __LINE__);
                               return iNext;
                           });
    });
}

int KliVuqListOldImpl::DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                 AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                                 int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KliVuqListOldImpl::DoForAllWithDataByTablePB", [&] {
        // The braces fill KliWalkArgs by position. iFrom and iTo are both int, so exchanging them
        // would still compile.
        return kliWalkTable(*this, {pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo});
    });
}

// The form for visitors that delete or move elements of the list. The list type decides whether
// kliWalkTableCheck recognises a lost entry by a held reference or by its id.
int KliVuqListOldImpl::DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                      AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                                      int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KliVuqListOldImpl::DoForAllWithDataByTableCheckPB", [&] {
        return kliWalkTableCheck(*this, {pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo});
    });
}

} // namespace vuq
