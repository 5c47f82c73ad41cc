/*
 * Answers the legacy list interface for attributes whose real order lives in a ring kept by their
 * format-3 owner. Each operation translates the legacy handles into format-3 objects, works on the
 * ring or on the owner's child scope, and translates any resulting attribute back into a handle.
 * Nothing about the order is stored here, so the list objects hold just their type number.
 * Insertions expect an attribute without an owner, and stepping from one needs it to be in a ring.
 * Traversal comes in two forms, one walking the list itself and one walking a table taken
 * beforehand.
 */
#include "vuq_env/list_types/KacAttributeList.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/list_types/KacModelContentList.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_list/KliListServices.h"
#include "vuq_list/KliListWalk.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListInterfaceTable.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmAttribute;
using mox::KxmElementOwner;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

KacAttributeList s_zModelAttributeList(29);
KacAttributeList s_zBodyAttributeList(30);
KacAttributeList s_zAssemblyAttributeList(41);
// Registration happens as a side effect of initialising these constants. Within one source file
// such objects are initialised in the order of their definitions, so the three lists must stay
// above these lines to be constructed before their addresses are handed out.
const int s_iModelListKnown = KliRegisterListInterface(29, &s_zModelAttributeList);
const int s_iBodyListKnown = KliRegisterListInterface(30, &s_zBodyAttributeList);
const int s_iAssemblyListKnown = KliRegisterListInterface(41, &s_zAssemblyAttributeList);

typedef mox::KxmAttributeOwnerRUH AttrRUH;

// The neighbour in the owner's ring, the first after the last.
KxmSmartPtr<KxmAttribute> st_Neighbour(const KxmSmartPtr<KxmAttribute>& pzAttr, bool bNext)
{
    // The hook is the attribute's own link in the ring; its pair is the ring object on the owner's
    // side. Without a pair the attribute is in no ring and has no neighbour, which is an error
    // here and not a null result.
    const AttrRUH* pzHook = &pzAttr->GetOwnerRUHForMoxInternalUse();
    const auto* pzRing = pzHook->GetPairRUH();
    if (pzRing == nullptr)
        throw KxuRuntimeError("m_pzPairRUH != NULL", __FILE__, __LINE__);
    const AttrRUH* pRUH = bNext ? pzHook->GetNextRUH() : pzHook->GetPrevRUH();
    // A hook without an owner is the ring's end mark, not an attribute, so the step goes on to the
    // far side. In a ring A, B, C the next of C is A and the previous of A is C; a lone A is its
    // own neighbour both ways, which RemoveFromList relies on.
    if (pRUH != nullptr && pRUH->GetOwner() == nullptr)
        pRUH = bNext ? pzRing->GetFirstRUH() : pzRing->GetLastRUH();
    if (pRUH == nullptr)
        throw KxuRuntimeError("pRUH != NULL", __FILE__, __LINE__);
    return KxmSmartPtr<KxmAttribute>(pRUH->GetOwner());
}

mox::KxmSmartPtr<mox::KxmElementOwnerScope> st_ChildScope(const KxmSmartPtr<KxmElementOwner>& pzOwner)
{
    return pzOwner->OnGetChildScope();
}

// The owner's legacy handle, which must lead back to the same owner.
AX_ELEMENT* st_GetQox2PointerForAttributeOwner(const KxmSmartPtr<KxmElementOwner>& pzAttrOwner)
{
    // Null stands for two outcomes: an owner that is none of the three kinds below, and a check
    // that threw inside the guard.
    return KXU_GUARD_RC("st_GetQox2PointerForAttributeOwner", static_cast<AX_ELEMENT*>(nullptr),
                        [&]() -> AX_ELEMENT* {
        const bool bRep = pzAttrOwner->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmCompRep));
        const bool bTree = pzAttrOwner->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmOccTree));
        const bool bComp = pzAttrOwner->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmComponent));
        if (!bRep && !bTree && !bComp)
            return nullptr;
        AX_ELEMENT* puOwner = KacElementCast::GetAttributeQox2Owner(pzAttrOwner);
        if (puOwner == nullptr)
            throw KxuRuntimeError("puOwner.pVoid != 0", __FILE__, __LINE__);
        // The handle is translated forward again and must give the identical owner object. This
        // catches a handle that exists but belongs to something else, which would otherwise be
        // returned as the parent.
        KxmSmartPtr<KxmElementOwner> pzBack;
        if (ax_GetAttrOwnerQox3AttributeOwner(puOwner, &pzBack) != 0 ||
            pzBack.Get() != pzAttrOwner.Get()) {
            throw KxuRuntimeError(bComp ? "st_IsSameQox3AttributeOwner( ax_GetModel(), pzAttrOwner )"
                                        : "st_IsSameQox3AttributeOwner( puOwner.pVoid, pzAttrOwner )",
                                  __FILE__, __LINE__);
        }
        return puOwner;
    });
}

} // namespace

KacAttributeList::~KacAttributeList() = default;

// A failed lookup is raised, whereas a lookup that succeeds without finding an owner gives a null
// pointer. Callers must therefore test the result: the queries treat null as an empty list, the
// insertions as an error.
KxmSmartPtr<KxmElementOwner> KacAttributeList::GetElementOwnerOfList(AX_ELEMENT* pParent)
{
    return KXU_GUARD("KacAttributeList::GetElementOwnerOfList", [&] {
        AX_ELEMENT* pzList = pParent;
        KXU_ASSERT(pzList != 0);
        KxmSmartPtr<KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzList, &pzOwner) != 0)
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        return pzOwner;
    });
}

KxmSmartPtr<KxmAttribute> KacAttributeList::GetAttribute(AX_ELEMENT* pElement)
{
    return KXU_GUARD("KacAttributeList::GetAttribute", [&] {
        AX_ELEMENT* pzLink = pElement;
        KXU_ASSERT(pzLink != 0);
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        // The lookup's return code and the pointer are tested separately, because callers
        // dereference the result without a null test of their own.
        if (ax_GetAttrQox3Attribute(pzLink, &pzQox3Attr) != 0)
            AX_RAISE("ax_GetAttrQox3Attribute");
        KXU_ASSERT(!pzQox3Attr.IsNull());
        return pzQox3Attr;
    });
}

AX_ELEMENT* KacAttributeList::GetLinkPtr(const KxmSmartPtr<KxmAttribute>& pzElem)
{
    return KXU_GUARD("KacAttributeList::GetLinkPtr", [&] {
        KXU_ASSERT(!pzElem.IsNull());
        mox::KxmObjectHeader* pzObjectHeader = pzElem->GetObjectHeader();
        KXU_ASSERT(pzObjectHeader);
        // The handle is found through the attribute's object header, so the header must exist
        // before an attribute can be passed to legacy code.
        return ax_HandleOfHeader(pzObjectHeader);
    });
}

AX_ELEMENT* KacAttributeList::GetParentElement(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KacAttributeList::GetParentElement", [&]() -> AX_ELEMENT* {
        const KxmSmartPtr<KxmAttribute> pzAttr = GetAttribute(pElement);
        KXU_ASSERT(!pzAttr.IsNull());
        const KxmSmartPtr<KxmElementOwner> pzOwner = pzAttr->GetElementOwner();
        // An attribute that is in no list has no parent; that is a normal answer, not an error.
        if (pzOwner.IsNull())
            return nullptr;
        return st_GetQox2PointerForAttributeOwner(pzOwner);
    });
}

// The ring is closed, so this never signals the end with null: after the last element comes the
// first. A loop built on it has to stop by comparing with the element it started from.
AX_ELEMENT* KacAttributeList::GetNextElement(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KacAttributeList::GetNextElement", [&] {
        const KxmSmartPtr<KxmAttribute> pzCurrentAttr = GetAttribute(pElement);
        KXU_ASSERT(!pzCurrentAttr.IsNull());
        const KxmSmartPtr<KxmAttribute> pzNextAttr = st_Neighbour(pzCurrentAttr, true);
        KXU_ASSERT(!pzNextAttr.IsNull());
        return GetLinkPtr(pzNextAttr);
    });
}

AX_ELEMENT* KacAttributeList::GetPrevElement(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KacAttributeList::GetPrevElement", [&] {
        const KxmSmartPtr<KxmAttribute> pzCurrentAttr = GetAttribute(pElement);
        KXU_ASSERT(!pzCurrentAttr.IsNull());
        const KxmSmartPtr<KxmAttribute> pzPrevAttr = st_Neighbour(pzCurrentAttr, false);
        KXU_ASSERT(!pzPrevAttr.IsNull());
        return GetLinkPtr(pzPrevAttr);
    });
}

AX_ELEMENT* KacAttributeList::GetFirstElement(AX_ELEMENT* pParent) const
{
    return KXU_GUARD("KacAttributeList::GetFirstElement", [&]() -> AX_ELEMENT* {
        const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwnerOfList(pParent);
        if (pzOwner.IsNull())
            return nullptr;
        const KxmSmartPtr<KxmAttribute> pzFirst = pzOwner->GetFirstAttribute();
        // An owner without attributes gives null, the same answer as a parent without an owner.
        return pzFirst.IsNull() ? nullptr : GetLinkPtr(pzFirst);
    });
}

int KacAttributeList::GetElementNumber(AX_ELEMENT* pParent) const
{
    return KXU_GUARD("KacAttributeList::GetElementNumber", [&] {
        const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwnerOfList(pParent);
        if (pzOwner.IsNull())
            return 0;
        const auto pzScope = st_ChildScope(pzOwner);
        // This is the plain size of the owner's list. Attributes marked as deleted are not
        // filtered out here, although both traversals skip them, so a visitor can be called fewer
        // times than this number.
        return pzScope.IsNull() ? 0 : static_cast<int>(pzScope->GetAttributeList().GetSize());
    });
}

void KacAttributeList::AttachToParentInQox3(const KxmSmartPtr<KxmAttribute>& pzAttr, AX_ELEMENT* pParent, bool bFront)
{
    const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwnerOfList(pParent);
    KXU_ASSERT(!pzOwner.IsNull());
    const auto pzScope = st_ChildScope(pzOwner);
    KXU_ASSERT(!pzScope.IsNull());
    // InsertAttribute places the new attribute before the given position, and a null position
    // means the end. With an empty list the first attribute is null as well, so front and back
    // then come to the same thing.
    const KxmSmartPtr<KxmAttribute> pzPosition = bFront ? pzOwner->GetFirstAttribute() : nullptr;
    pzScope->InsertAttribute(pzPosition, pzAttr);
}

void KacAttributeList::InsertToParentInQox3(const KxmSmartPtr<KxmAttribute>& pzReference,
                                            const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    // The scope is taken from the reference, not from a parent handle, so the reference must
    // already be owned; the new attribute joins the same owner.
    const auto pzParent = pzReference->GetElementOwnerScope();
    KXU_ASSERT(!pzParent.IsNull());
    pzParent->InsertAttribute(pzReference, pzAttr);
}

void KacAttributeList::PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KacAttributeList::PushFront", [&] {
        const KxmSmartPtr<KxmAttribute> pzAttr = GetAttribute(pElement);
        // An attribute can hang in one ring only, so a caller that wants to move one has to remove
        // it from its old list first.
        KXU_ASSERT(pzAttr->GetElementOwner().IsNull());
        AttachToParentInQox3(pzAttr, pParent, true);
    });
}

void KacAttributeList::PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KacAttributeList::PushBack", [&] {
        const KxmSmartPtr<KxmAttribute> pzAttr = GetAttribute(pElement);
        KXU_ASSERT(pzAttr->GetElementOwner().IsNull());
        AttachToParentInQox3(pzAttr, pParent, false);
    });
}

void KacAttributeList::InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KacAttributeList::InsertBefore", [&] {
        const KxmSmartPtr<KxmAttribute> pzAttr = GetAttribute(pElement);
        KXU_ASSERT(pzAttr->GetElementOwner().IsNull());
        // Inserting before the first attribute makes the new one the first, exactly as PushFront
        // does, because the start is simply the ring's first position.
        InsertToParentInQox3(GetAttribute(pReference), pzAttr);
    });
}

void KacAttributeList::InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KacAttributeList::InsertAfter", [&] {
        const KxmSmartPtr<KxmAttribute> pzAttr = GetAttribute(pElement);
        KXU_ASSERT(pzAttr->GetElementOwner().IsNull());
        const KxmSmartPtr<KxmAttribute> pzReference = GetAttribute(pReference);
        // The scope can only insert before a position, so "after" is expressed through the
        // reference's follower. In A, B, C, inserting after B means before C.
        const KxmSmartPtr<KxmAttribute> pzFollowing = st_Neighbour(pzReference, true);
        // After the last means before the first, which is the ring's end.
        const KxmSmartPtr<KxmElementOwner> pzOwner = pzReference->GetElementOwner();
        KXU_ASSERT(!pzOwner.IsNull());
        // The follower of the last attribute is the first one. For A, B, C and reference C,
        // inserting before the follower A would put the new attribute at the front, so a null
        // position is used to append it. A lone reference is its own follower and takes this
        // branch too.
        if (pzFollowing.Get() == pzOwner->GetFirstAttribute().Get()) {
            const auto pzParent = pzReference->GetElementOwnerScope();
            KXU_ASSERT(!pzParent.IsNull());
            pzParent->InsertAttribute(nullptr, pzAttr);
        } else {
            InsertToParentInQox3(pzFollowing, pzAttr);
        }
    });
}

void KacAttributeList::SetFirstElement(AX_ELEMENT*) {}

// True means that the list has just lost its only element. False covers both a list that still has
// others and an attribute that was in no list, so it does not show whether anything was removed.
bool KacAttributeList::RemoveFromList(AX_ELEMENT* pElement)
{
    return KXU_GUARD("KacAttributeList::RemoveFromList", [&] {
        const KxmSmartPtr<KxmAttribute> pzAttr = GetAttribute(pElement);
        if (pzAttr->GetElementOwner().IsNull())
            return false;
        // This must be worked out before the detach, because st_Neighbour needs the attribute to
        // be still in its ring.
        const bool bOnly = st_Neighbour(pzAttr, true).Get() == pzAttr.Get();
        pzAttr->DetachFromElementOwner();
        return bOnly;
    });
}

void KacAttributeList::Swap(AX_ELEMENT* pElement0, AX_ELEMENT* pElement1)
{
    KXU_GUARD("KacAttributeList::Swap", [&] {
        // Neither attribute may die while it is out of the ring.
        const KxmSmartPtr<KxmAttribute> pzKeep0 = GetAttribute(pElement0);
        const KxmSmartPtr<KxmAttribute> pzKeep1 = GetAttribute(pElement1);
        // The two pointers above are not read again; they matter by living until this call has
        // returned.
        KliListInterface::Swap(pElement0, pElement1);
    });
}

// Walks the owner's list directly and passes 0 for the loaded-only argument whatever the caller
// gave. A non-zero result from an element ends the walk at once and becomes the return value.
int KacAttributeList::DoForAllWithDataPB(AX_ELEMENT* pParent, int /*iLoadedOnly*/, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                         int iErrorMode, int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KacAttributeList::DoForAllWithDataPB", [&] {
        // Progress is reported just for a proper range: 0 to 100 qualifies, while 50 to 50 or -1
        // to 100 switches it off.
        const bool bProgress = 0 <= iFrom && iFrom < iTo;
        const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwnerOfList(pParent);
        const auto pzScope = pzOwner.IsNull() ? nullptr : st_ChildScope(pzOwner);
        if (pzScope.IsNull()) {
            if (bProgress)
                kliShowProgressInRange(iTo);
            return 0;
        }
        const auto zList = pzScope->GetAttributeList();
        const int nCount = static_cast<int>(zList.GetSize());
        if (nCount == 0)
            return 0;
        int i = 0;
        // The index advances for deleted attributes too, so it stays the position in the list.
        // With four entries and the second deleted, the elements are processed with 0, 2 and 3 out
        // of 4.
        for (auto it = zList.Begin(); it != zList.End(); ++i) {
            if (it.GetRUH() == nullptr)
                throw KxuRuntimeError("m_pCurrentRUH != NULL", __FILE__, __LINE__);
            const KxmSmartPtr<KxmAttribute> pzAttr = *it;
            if (!pzAttr->IsDeletedObject()) {
                const int iResult = ax_ProcessOneElementInList(GetLinkPtr(pzAttr), m_iListType, 0, pfVisitor,
                                                               iErrorMode, lUserData, bProgress ? 1 : 0, iFrom, iTo,
                                                               i, nCount);
                if (iResult != 0)
                    return iResult;
            }
            // The step is taken after the visitor has run, starting from the entry just visited.
            // Visitors that rearrange the list belong with the by-table walk, which no longer
            // follows the ring once visiting begins.
            ++it;
        }
        if (bProgress)
            kliShowProgressInRange(iTo);
        return 0;
    });
}

int KacAttributeList::DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode, int64_t lUserData,
                                                int iFrom, int iTo)
{
    return KXU_GUARD("KacAttributeList::DoForAllWithDataByTablePB", [&] {
        const bool bProgress = 0 <= iFrom && iFrom < iTo;
        const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwnerOfList(pParent);
        const auto pzScope = pzOwner.IsNull() ? nullptr : st_ChildScope(pzOwner);
        if (pzScope.IsNull()) {
            if (bProgress)
                kliShowProgressInRange(iTo);
            return 0;
        }
        const auto zList = pzScope->GetAttributeList();
        if (zList.IsEmpty())
            return 0;
        // Smart pointers, not handles, are collected, so that an entry can still be asked for its
        // owner and its deleted state after a visitor has taken it out of the list.
        std::vector<KxmSmartPtr<KxmAttribute>> vecTable;
        for (auto it = zList.Begin(); it != zList.End(); ++it) {
            if (it.GetRUH() == nullptr)
                throw KxuRuntimeError("m_pCurrentRUH != NULL", __FILE__, __LINE__);
            vecTable.push_back(*it);
        }
        const int nCount = static_cast<int>(vecTable.size());
        for (int i = 0; i < nCount; ++i) {
            // Each entry is tested just before its turn, not when the table is made. One that has
            // changed owner or been deleted is skipped but keeps its index; one merely reordered
            // under the same owner is still visited at its old place, and attributes added
            // meanwhile are not visited.
            const KxmSmartPtr<KxmAttribute>& pzAttr = vecTable[static_cast<size_t>(i)];
            // The visitor may have moved or deleted later entries.
            if (pzAttr->GetElementOwner().Get() != pzOwner.Get() || pzAttr->IsDeletedObject())
                continue;
            // Unlike the direct walk, this one hands the caller's loaded-only choice on.
            const int iResult = ax_ProcessOneElementInList(GetLinkPtr(pzAttr), m_iListType, iLoadedOnly, pfVisitor,
                                                           iErrorMode, lUserData, bProgress ? 1 : 0, iFrom, iTo, i,
                                                           nCount);
            if (iResult != 0)
                return iResult;
        }
        if (bProgress)
            kliShowProgressInRange(iTo);
        return 0;
    });
}

int KacAttributeList::DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iLoadedOnly,
                                                     AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                                     int64_t lUserData, int iFrom, int iTo)
{
    return KXU_GUARD("KacAttributeList::DoForAllWithDataByTableCheckPB", [&] {
        // The table walk already tests each entry before visiting it, so the checking variant
        // needs nothing more.
        return DoForAllWithDataByTablePB(pParent, iLoadedOnly, pfVisitor, iErrorMode, lUserData, iFrom, iTo);
    });
}

} // namespace vuq
