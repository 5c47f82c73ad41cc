/*
 * Finds and edits the ring links that four list types keep inside the element records.
 * ax_GetLinkCtl and ax_GetListCtl turn a list type into a record function, which checks the
 * handle's type and returns a pointer into the element; the small getters and setters then read or
 * write that record. A body takes part on both sides: it is a child in the model's body list and
 * the parent of its primitives and histories. The setters change one record at a time, so a caller
 * that links or unlinks an element must update the neighbours, the first pointer and the count
 * itself.
 */
#include "vuq_list/ax_ListLink.h"

#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <cstdio>

namespace {

// Logs and hands the code back, so that a check can log and return in one statement. Callers pass
// their own name because __LINE__ here is that of this helper.
int st_Report(const char* acName, int iCode, const char* acComment)
{
    ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

// The same one-statement form for the error stack, without file and line. The code is pushed as
// unsigned and returned unchanged.
int st_Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// The table entries check the handle's type: a record of another kind has
// its fields elsewhere.
bool st_IsType(const AX_ELEMENT* pElement, uint8_t ucType)
{
    // Null passes on purpose: the accessor behind the wrapper then answers 1 for it, and 3 stays
    // reserved for a real handle of the wrong type.
    return pElement == nullptr || pElement->m_eTypeSelf == ucType;
}

int st_IllegalHandle(const char* acName)
{
    return st_Report(acName, 3, "Illegal type");
}

// This wrapper and the seven after it give the typed accessors the common signature of the
// function tables. The type check must come before the cast, since the accessor goes straight to a
// field of the body record. A history passed for list 31 stops here with 3.
int st_BodyModelLink(AX_ELEMENT* pElement, AX_LINK_RECORD** ppLink)
{
    if (!st_IsType(pElement, AX_TYPE_BODY))
        return st_IllegalHandle("ax_GetBodyModelLinkP");
    return ax_GetBodyModelLinkP(static_cast<_AX_BODY*>(pElement), ppLink);
}

int st_AssemblyModelLink(AX_ELEMENT* pElement, AX_LINK_RECORD** ppLink)
{
    if (!st_IsType(pElement, AX_TYPE_ASSEMBLY))
        return st_IllegalHandle("ax_GetAssemblyModelLinkP");
    return ax_GetAssemblyModelLinkP(static_cast<_AX_ASSEMBLY*>(pElement), ppLink);
}

int st_PrimitiveBodyLink(AX_ELEMENT* pElement, AX_LINK_RECORD** ppLink)
{
    if (!st_IsType(pElement, AX_TYPE_PRIMITIVE))
        return st_IllegalHandle("ax_GetPrimitiveBodyLinkP");
    return ax_GetPrimitiveBodyLinkP(static_cast<_AX_PRIMITIVE*>(pElement), ppLink);
}

int st_HistoryBodyLink(AX_ELEMENT* pElement, AX_LINK_RECORD** ppLink)
{
    if (!st_IsType(pElement, AX_TYPE_HISTORY))
        return st_IllegalHandle("ax_GetHistoryBodyLinkP");
    return ax_GetHistoryBodyLinkP(static_cast<_AX_HISTORY*>(pElement), ppLink);
}

// On the parent side the handle is the model, not the body whose list is wanted.
int st_ModelBodyList(AX_ELEMENT* pElement, AX_LIST_RECORD** ppList)
{
    if (!st_IsType(pElement, AX_TYPE_MODEL))
        return st_IllegalHandle("ax_GetModelBodyListP");
    return ax_GetModelBodyListP(static_cast<_AX_MODEL*>(pElement), ppList);
}

int st_ModelAssemblyList(AX_ELEMENT* pElement, AX_LIST_RECORD** ppList)
{
    if (!st_IsType(pElement, AX_TYPE_MODEL))
        return st_IllegalHandle("ax_GetModelAssemblyListP");
    return ax_GetModelAssemblyListP(static_cast<_AX_MODEL*>(pElement), ppList);
}

int st_BodyPrimitiveList(AX_ELEMENT* pElement, AX_LIST_RECORD** ppList)
{
    if (!st_IsType(pElement, AX_TYPE_BODY))
        return st_IllegalHandle("ax_GetBodyPrimitiveList");
    return ax_GetBodyPrimitiveList(static_cast<_AX_BODY*>(pElement), ppList);
}

int st_BodyHistoryList(AX_ELEMENT* pElement, AX_LIST_RECORD** ppList)
{
    if (!st_IsType(pElement, AX_TYPE_BODY))
        return st_IllegalHandle("ax_GetBodyHistoryList");
    return ax_GetBodyHistoryList(static_cast<_AX_BODY*>(pElement), ppList);
}

// The child's side of a list type: for the body's primitives the link sits in the primitive. A new
// type kept in element records needs a case here and one in st_ListFunction, or only half of its
// records can be reached.
AX_GET_LINK_FUNC st_LinkFunction(int iListType)
{
    switch (iListType) {
    case AX_LIST_BODY_PRIMITIVE: return st_PrimitiveBodyLink;
    case AX_LIST_BODY_HISTORY: return st_HistoryBodyLink;
    case AX_LIST_MODEL_BODY: return st_BodyModelLink;
    case AX_LIST_MODEL_ASSEMBLY: return st_AssemblyModelLink;
    default: return nullptr;
    }
}

// The parent's side: for the same primitives the list record sits in the body.
AX_GET_LIST_FUNC st_ListFunction(int iListType)
{
    switch (iListType) {
    case AX_LIST_BODY_PRIMITIVE: return st_BodyPrimitiveList;
    case AX_LIST_BODY_HISTORY: return st_BodyHistoryList;
    case AX_LIST_MODEL_BODY: return st_ModelBodyList;
    case AX_LIST_MODEL_ASSEMBLY: return st_ModelAssemblyList;
    default: return nullptr;
    }
}

// The link-record accessors share their checks.
template <class R, class F>
int st_Access(const char* acName, R* pzRecord, F&& access)
{
    // The null test stands before the call, so the functions passed in may use the record without
    // checking it. What they return is ignored.
    if (pzRecord == nullptr)
        return st_Push(acName, 1, "NULL input");
    access(*pzRecord);
    return 0;
}

// T is deduced from the output and from the member pointer, and both must agree, so reading a
// member into an output of another type does not compile. The record is tested first: with both
// arguments null the code is 1.
template <class R, class T>
int st_Read(const char* acName, const R* pzRecord, T* pOut, T R::*pMember)
{
    if (pzRecord == nullptr)
        return st_Push(acName, 1, "NULL input");
    if (pOut == nullptr)
        return st_Push(acName, 2, "NULL input");
    *pOut = pzRecord->*pMember;
    return 0;
}

} // namespace

// The pointer handed out leads into the body record itself. Writing through it changes the body,
// nobody frees it, and it is valid only as long as the body is.
int ax_GetBodyModelLinkP(_AX_BODY* pzBody, AX_LINK_RECORD** ppLink)
{
    if (pzBody == nullptr)
        return 1;
    if (ppLink == nullptr)
        return 2;
    *ppLink = &pzBody->zModelLink;
    return 0;
}

int ax_GetAssemblyModelLinkP(_AX_ASSEMBLY* pzAssembly, AX_LINK_RECORD** ppLink)
{
    if (pzAssembly == nullptr)
        return st_Report("ax_GetAssemblyModelLinkP", 1, "NULL pointer");
    if (ppLink == nullptr)
        return st_Report("ax_GetAssemblyModelLinkP", 2, "NULL pointer");
    *ppLink = &pzAssembly->zModelLink;
    return 0;
}

int ax_GetPrimitiveBodyLinkP(_AX_PRIMITIVE* pzPrimitive, AX_LINK_RECORD** ppLink)
{
    if (pzPrimitive == nullptr)
        return st_Report("ax_GetPrimitiveBodyLinkP", 1, "NULL pointer");
    if (ppLink == nullptr)
        return st_Report("ax_GetPrimitiveBodyLinkP", 2, "NULL pointer");
    *ppLink = &pzPrimitive->zBodyLink;
    return 0;
}

int ax_GetHistoryBodyLinkP(_AX_HISTORY* pzHistory, AX_LINK_RECORD** ppLink)
{
    if (pzHistory == nullptr)
        return st_Report("ax_GetHistoryBodyLinkP", 1, "NULL pointer");
    if (ppLink == nullptr)
        return st_Report("ax_GetHistoryBodyLinkP", 2, "NULL pointer");
    *ppLink = &pzHistory->zBodyLink;
    return 0;
}

int ax_GetModelBodyListP(_AX_MODEL* pzModel, AX_LIST_RECORD** ppList)
{
    if (pzModel == nullptr)
        return st_Report("ax_GetModelBodyListP", 1, "NULL input");
    if (ppList == nullptr)
        return st_Report("ax_GetModelBodyListP", 2, "NULL input");
    *ppList = &pzModel->zBodyList;
    return 0;
}

int ax_GetModelAssemblyListP(_AX_MODEL* pzModel, AX_LIST_RECORD** ppList)
{
    if (pzModel == nullptr)
        return st_Push("ax_GetModelAssemblyListP", 1, "NULL pointer");
    if (ppList == nullptr)
        return st_Push("ax_GetModelAssemblyListP", 2, "NULL pointer");
    *ppList = &pzModel->zAssemblyList;
    return 0;
}

// The primitive and history lists lie in the zData part of the body, while the body's own link to
// the model lies beside it.
int ax_GetBodyPrimitiveList(_AX_BODY* pzBody, AX_LIST_RECORD** ppList)
{
    if (pzBody == nullptr)
        return 1;
    if (ppList == nullptr)
        return 2;
    *ppList = &pzBody->zData.zPrimitiveList;
    return 0;
}

int ax_GetBodyHistoryList(_AX_BODY* pzBody, AX_LIST_RECORD** ppList)
{
    if (pzBody == nullptr)
        return 1;
    if (ppList == nullptr)
        return 2;
    *ppList = &pzBody->zData.zHistoryList;
    return 0;
}

// A null parent in the record is a successful answer: 0 says that the record was read, not that
// the element is in a list.
int ax_GetParentOfLink(const AX_LINK_RECORD* pzLink, AX_ELEMENT** ppElement)
{
    return st_Read("ax_GetParentOfLink", pzLink, ppElement, &AX_LINK_RECORD::pzParent);
}

int ax_GetLinkPrev(const AX_LINK_RECORD* pzLink, AX_ELEMENT** ppElement)
{
    return st_Read("ax_GetLinkPrev", pzLink, ppElement, &AX_LINK_RECORD::pzPrev);
}

int ax_GetNextOfLink(const AX_LINK_RECORD* pzLink, AX_ELEMENT** ppElement)
{
    return st_Read("ax_GetNextOfLink", pzLink, ppElement, &AX_LINK_RECORD::pzNext);
}

// Only this one field changes; the parent's list record does not learn of the new child.
int ax_SetParentOfLink(AX_LINK_RECORD* pzLink, AX_ELEMENT* pElement)
{
    return st_Access("ax_SetParentOfLink", pzLink, [&](AX_LINK_RECORD& r) { r.pzParent = pElement; });
}

int ax_SetLinkPrev(AX_LINK_RECORD* pzLink, AX_ELEMENT* pElement)
{
    return st_Access("ax_SetLinkPrev", pzLink, [&](AX_LINK_RECORD& r) { r.pzPrev = pElement; });
}

int ax_SetLinkNext(AX_LINK_RECORD* pzLink, AX_ELEMENT* pElement)
{
    return st_Access("ax_SetLinkNext", pzLink, [&](AX_LINK_RECORD& r) { r.pzNext = pElement; });
}

// Overwrites all three fields at once, so the old neighbours must be read before the call if they
// are still to be joined to each other. Three nulls give the link of an element in no list.
int ax_SetLinkType(AX_LINK_RECORD* pzLink, AX_ELEMENT* pParent, AX_ELEMENT* pPrev, AX_ELEMENT* pNext)
{
    return st_Access("ax_SetLinkType", pzLink, [&](AX_LINK_RECORD& r) {
        r.pzParent = pParent;
        r.pzPrev = pPrev;
        r.pzNext = pNext;
    });
}

int ax_GetListFirst(const AX_LIST_RECORD* pzList, AX_ELEMENT** ppElement)
{
    return st_Read("ax_GetListFirst", pzList, ppElement, &AX_LIST_RECORD::pzFirst);
}

// Leaves the count and the links as they are, so it can also turn a ring to start at another of
// its elements.
int ax_SetListFirst(AX_LIST_RECORD* pzList, AX_ELEMENT* pElement)
{
    return st_Access("ax_SetListFirst", pzList, [&](AX_LIST_RECORD& r) { r.pzFirst = pElement; });
}

int ax_GetListElementNumber(const AX_LIST_RECORD* pzList, int* pnElement)
{
    if (pzList == nullptr)
        return st_Push("ax_GetListElementNumber", 1, "NULL input");
    if (pnElement == nullptr)
        return st_Push("ax_GetListElementNumber", 2, "NULL input");
    *pnElement = pzList->nElement;
    return 0;
}

// The count is kept by hand: nothing here walks the ring, so each insertion needs one call and
// each removal one ax_DecrementElementNumber.
int ax_IncrementElementNumber(AX_LIST_RECORD* pzList)
{
    return st_Access("ax_IncrementElementNumber", pzList, [](AX_LIST_RECORD& r) { ++r.nElement; });
}

int ax_DecrementElementNumber(AX_LIST_RECORD* pzList)
{
    return st_Access("ax_DecrementElementNumber", pzList, [](AX_LIST_RECORD& r) { --r.nElement; });
}

// The count becomes 0 even when pFirst is given. A list started with one element therefore needs
// ax_IncrementElementNumber afterwards to reach 1.
int ax_SetListType(AX_LIST_RECORD* pzList, AX_ELEMENT* pFirst)
{
    return st_Access("ax_SetListType", pzList, [&](AX_LIST_RECORD& r) {
        r.pzFirst = pFirst;
        r.nElement = 0;
    });
}

// Looks the function up without calling it, and sets the output only on success. Type 42 gives 2,
// while type 4 is valid but has no entry and gives 3.
int ax_GetFncChildLink(int iListType, AX_GET_LINK_FUNC* ppfLink)
{
    if (ppfLink == nullptr)
        return st_Report("ax_GetFncChildLink", 1, "NULL pointer");
    if (!KliIsValidListType(iListType))
        return st_Report("ax_GetFncChildLink", 2, "Illegal type");
    AX_GET_LINK_FUNC pfLink = st_LinkFunction(iListType);
    if (pfLink == nullptr)
        return st_Push("fncGetLinkDataPtr", 3, "Finction is not implemented");
    *ppfLink = pfLink;
    return 0;
}

int ax_GetFncParentList(int iListType, AX_GET_LIST_FUNC* ppfList)
{
    if (ppfList == nullptr)
        return st_Report("ax_GetFncParentList", 1, "NULL pointer");
    if (!KliIsValidListType(iListType)) {
        char acComment[64];
        std::snprintf(acComment, sizeof(acComment), "Illegal type, %d", iListType);
        return st_Report("ax_GetFncParentList", 1, acComment);
    }
    AX_GET_LIST_FUNC pfList = st_ListFunction(iListType);
    if (pfList == nullptr)
        return st_Push("fncGetLinkDataPtr", 3, "Function is not implemented");
    *ppfList = pfList;
    return 0;
}

// The code alone does not tell which step failed: 3 comes both from a list type without an entry
// and from an element of the wrong type. The error stack tells them apart, since the last entry
// names ax_GetFncChildLink or pfncGetLink.
int ax_GetLinkCtl(AX_ELEMENT* pElement, int iListType, AX_LINK_RECORD** ppLink)
{
    if (pElement == nullptr)
        return st_Push("ax_GetLinkCtl", 1, "NULL input");
    if (ppLink == nullptr)
        return st_Push("ax_GetLinkCtl", 2, "NULL input");
    AX_GET_LINK_FUNC pfncGetLink = nullptr;
    int iCode = ax_GetFncChildLink(iListType, &pfncGetLink);
    if (iCode != 0)
        return st_Push("ax_GetLinkCtl", iCode, "ax_GetFncChildLink");
    // The look-up succeeded, so the function is not null here. It writes ppLink directly, and only
    // on success.
    iCode = pfncGetLink(pElement, ppLink);
    if (iCode != 0)
        return st_Push("ax_GetLinkCtl", iCode, "pfncGetLink");
    return 0;
}

// Takes the parent handle where ax_GetLinkCtl takes the child; for list 31 that is the model here
// and a body there.
int ax_GetListCtl(AX_ELEMENT* pParent, int iListType, AX_LIST_RECORD** ppList)
{
    if (pParent == nullptr)
        return st_Push("ax_GetListCtl", 1, "NULL input");
    if (ppList == nullptr)
        return st_Push("ax_GetListCtl", 2, "NULL input");
    AX_GET_LIST_FUNC pfncGetList = nullptr;
    int iCode = ax_GetFncParentList(iListType, &pfncGetList);
    if (iCode != 0)
        return st_Push("ax_GetListCtl", iCode, "ax_GetFncParentList");
    iCode = pfncGetList(pParent, ppList);
    if (iCode != 0)
        return st_Push("ax_GetListCtl", iCode, "pfncGetList");
    return 0;
}

// Takes the link function as an argument, so a walk can fetch it once with ax_GetFncChildLink and
// reuse it at each step. In a ring the last element leads back to the first, so the caller has to
// stop there itself.
int ax_GetNextElementInList(AX_ELEMENT* pElement, AX_GET_LINK_FUNC pfLink, AX_ELEMENT** ppNext)
{
    if (ppNext == nullptr)
        return st_Report("ax_GetNextElementInList", 1, "NULL pointer");
    if (pfLink == nullptr)
        return st_Report("ax_GetNextElementInList", 1, "NULL pointer");
    AX_LINK_RECORD* pzLink = nullptr;
    // A null element is caught by the link function, whose code is passed on.
    int iCode = pfLink(pElement, &pzLink);
    if (iCode != 0)
        return st_Push("ax_GetNextElementInList", iCode, "pfncAccess");
    iCode = ax_GetNextOfLink(pzLink, ppNext);
    if (iCode != 0)
        return st_Push("ax_GetNextElementInList", iCode, "ax_GetNextElement");
    return 0;
}
