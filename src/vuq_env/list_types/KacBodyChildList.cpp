/*
 * Mirrors changes to a body's child rings in the format-3 model. Two static list objects are
 * registered under 15 and 16. Their insert and remove methods run the base ring operation first,
 * then attach or detach the element's format-2 object. An insertion compares the parents before
 * and after, and attaches only when the element has changed body. An element without such an
 * object just changes its place in the ring.
 */
#include "vuq_env/list_types/KacBodyChildList.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListInterfaceTable.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_env/environment/MogCreateObject.h"

using mox::KxmSmartPtr;

namespace vuq {

namespace {

KacBodyChildList s_zBodyPrimitiveList(15);
KacBodyChildList s_zBodyHistoryList(16);
// Static objects of one file are initialised from top to bottom, so both lists are constructed
// before their addresses are registered here. Each number must match the one given to the list's
// constructor.
const int s_iPrimitiveListKnown = KliRegisterListInterface(15, &s_zBodyPrimitiveList);
const int s_iHistoryListKnown = KliRegisterListInterface(16, &s_zBodyHistoryList);

KxmSmartPtr<KacQox2Element> st_GetQox2Element(AX_ELEMENT* pElement)
{
    // The return type is spelled out because the lambda returns both nullptr and a smart pointer,
    // from which no common type can be deduced.
    return KXU_GUARD("st_GetQox2Element", [&]() -> KxmSmartPtr<KacQox2Element> {
        const KxmSmartPtr<mox::KxmElement> pzElem = KacElementCast::GetElementForAttrUse(pElement, false);
        if (pzElem.IsNull())
            return nullptr;
        KxmSmartPtr<KacQox2Element> pzQox2Elem(mox::MogDynamicCastImpl<KacQox2Element>(pzElem.Get()));
        // An element with no object gives null above; an object of another class breaks an
        // invariant and is not reported as absent.
        KXU_ASSERT(!pzQox2Elem.IsNull());
        return pzQox2Elem;
    });
}

KxmSmartPtr<mox::KxmCompRep> st_GetBrep(AX_ELEMENT* pBody)
{
    return KXU_GUARD("st_GetBrep", [&] {
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pBody), &pzRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        KXU_ASSERT(!pzRep.IsNull());
        // A body whose representation is of another type is refused by an exception, so callers
        // receive a B-rep or nothing at all.
        if (pzRep->GetCompRepType() != mox::KxmCompRep::BREP_TYPE)
            throw KxuRuntimeError("pzRep->GetCompRepType() == KelCompRep::BREP_TYPE", __FILE__, __LINE__);
        return pzRep;
    });
}

} // namespace

KacBodyChildList::~KacBodyChildList() = default;

bool KacBodyChildList::AttachInQox3(AX_ELEMENT* pElement, AX_ELEMENT* pBody)
{
    return KXU_GUARD("KacBodyChildList::AttachInQox3", [&] {
        const KxmSmartPtr<KacQox2Element> pzQox2Elem = st_GetQox2Element(pElement);
        // Tested before st_GetBrep runs, so the body's representation is not asked for when there
        // is nothing to attach.
        if (pzQox2Elem.IsNull())
            return false;
        pzQox2Elem->AttachToBrep(st_GetBrep(pBody));
        return true;
    });
}

// Needs no body, which lets RemoveFromList call it after the element has left the ring.
bool KacBodyChildList::DetachInQox3(AX_ELEMENT* pElement)
{
    return KXU_GUARD("KacBodyChildList::DetachInQox3", [&] {
        const KxmSmartPtr<KacQox2Element> pzQox2Elem = st_GetQox2Element(pElement);
        if (pzQox2Elem.IsNull())
            return false;
        pzQox2Elem->DetachFromBrep();
        return true;
    });
}

void KacBodyChildList::AttachWhenMoved(AX_ELEMENT* pElement, AX_ELEMENT* pOldParent, AX_ELEMENT* pNewParent)
{
    // Moving an element from the front to the back of body A gives A twice and keeps the
    // attachment; moving it from A to B attaches it to B.
    if (pNewParent != pOldParent)
        AttachInQox3(pElement, pNewParent);
}

void KacBodyChildList::PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KacBodyChildList::PushFront", [&] {
        // Must be read before the base call, which puts the element under pParent; read later,
        // both parents would be equal and the attachment would be skipped.
        AX_ELEMENT* pOldParent = GetParentElement(pElement);
        KliVuqListOldImpl::PushFront(pElement, pParent);
        AttachWhenMoved(pElement, pOldParent, pParent);
    });
}

void KacBodyChildList::PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KacBodyChildList::PushBack", [&] {
        AX_ELEMENT* pOldParent = GetParentElement(pElement);
        KliVuqListOldImpl::PushBack(pElement, pParent);
        AttachWhenMoved(pElement, pOldParent, pParent);
    });
}

void KacBodyChildList::InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KacBodyChildList::InsertBefore", [&] {
        AX_ELEMENT* pOldParent = GetParentElement(pElement);
        AX_ELEMENT* pzParent = GetParentElement(pReference);
        // The new parent comes from the reference, which must therefore already be in a list; this
        // is checked before the ring changes.
        KXU_ASSERT(pzParent != 0);
        KliVuqListOldImpl::InsertBefore(pElement, pReference);
        AttachWhenMoved(pElement, pOldParent, pzParent);
    });
}

void KacBodyChildList::InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KacBodyChildList::InsertAfter", [&] {
        AX_ELEMENT* pOldParent = GetParentElement(pElement);
        AX_ELEMENT* pzParent = GetParentElement(pReference);
        KXU_ASSERT(pzParent != 0);
        KliVuqListOldImpl::InsertAfter(pElement, pReference);
        AttachWhenMoved(pElement, pOldParent, pzParent);
    });
}

bool KacBodyChildList::RemoveFromList(AX_ELEMENT* pElement)
{
    return KXU_GUARD("KacBodyChildList::RemoveFromList", [&] {
        const bool bOnly = KliVuqListOldImpl::RemoveFromList(pElement);
        // Runs after the ring removal whatever the parent was; its result is dropped, and the
        // caller gets the base class's answer.
        DetachInQox3(pElement);
        return bOnly;
    });
}

} // namespace vuq
