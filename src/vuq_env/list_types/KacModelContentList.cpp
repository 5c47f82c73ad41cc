/*
 * Keeps the occurrence trees held by a model in step with its body and assembly rings. The shared
 * base class changes the ring first, then resolves the element's occurrence to a tree and attaches
 * or detaches that tree. The two derived classes supply the occurrence and decide whether an
 * insertion attaches at all. One static object of each is registered at load, under 31 and 35.
 */
#include "vuq_env/list_types/KacModelContentList.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace vuq {

namespace {

KacModelBodyList s_zModelBodyList;
KacModelAssemblyList s_zModelAssemblyList;
// The numbers repeat those that the two default constructors pass to the base class, and each pair
// has to agree.
const int s_iBodyListKnown = KliRegisterListInterface(31, &s_zModelBodyList);
const int s_iAssemblyListKnown = KliRegisterListInterface(35, &s_zModelAssemblyList);

} // namespace

KacModelContentList::~KacModelContentList() = default;
KacModelBodyList::~KacModelBodyList() = default;
KacModelAssemblyList::~KacModelAssemblyList() = default;

void KacModelContentList::AttachOrDetachOccTreeFromModel(AX_ELEMENT* pModel, const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                         bool bAttach)
{
    KXU_GUARD("KacModelContentList::AttachOrDetachOccTreeFromModel", [&] {
        // A missing link on the way from model and occurrence to the tree ends the call quietly,
        // so callers may pass on a null occurrence without testing it.
        if (pModel == nullptr || pzOcc.IsNull())
            return;
        mox::KxmModelSessionPtr pzSession;
        // A failing getter counts the same as a model without a session; nothing is raised for it.
        if (ax_GetModelQox3Model(reinterpret_cast<_AX_MODEL*>(pModel), &pzSession) != 0 || pzSession.IsNull())
            return;
        // The tree is reached through the original occurrence, so the occurrence passed in need
        // not be the one that the tree is found from.
        const KxmSmartPtr<KxmOccurrence> pzOriginal = pzOcc->GetOriginalOccurrence();
        if (pzOriginal.IsNull())
            return;
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzOriginal->GetOwnerOccTree();
        if (pzTree.IsNull())
            return;
        const KxmSmartPtr<mox::KxmModel> pzModel = pzSession->GetModel();
        // Unlike the links above, a session without a model is an error and not a reason to skip.
        KXU_ASSERT(!pzModel.IsNull());
        if (bAttach)
            pzModel->AttachOccTree(pzTree);
        else
            pzModel->DetachOccTree(pzTree);
    });
}

void KacModelContentList::AttachAfterInsert(AX_ELEMENT* pElement, AX_ELEMENT* pModel)
{
    // Asked on each insertion, after the ring has changed, and without regard to the element's
    // former parent.
    if (IsForUpdateOccTree(pElement))
        AttachOrDetachOccTreeFromModel(pModel, GetOccurrence(pElement), true);
}

void KacModelContentList::PushFront(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KacModelContentList::PushFront", [&] {
        KliVuqListOldImpl::PushFront(pElement, pParent);
        AttachAfterInsert(pElement, pParent);
    });
}

void KacModelContentList::PushBack(AX_ELEMENT* pElement, AX_ELEMENT* pParent)
{
    KXU_GUARD("KacModelContentList::PushBack", [&] {
        KliVuqListOldImpl::PushBack(pElement, pParent);
        AttachAfterInsert(pElement, pParent);
    });
}

void KacModelContentList::InsertBefore(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KacModelContentList::InsertBefore", [&] {
        KliVuqListOldImpl::InsertBefore(pElement, pReference);
        // Inserting next to the reference leaves the reference under its own parent, so that
        // parent is the model the element has just entered.
        AttachAfterInsert(pElement, GetParentElement(pReference));
    });
}

void KacModelContentList::InsertAfter(AX_ELEMENT* pElement, AX_ELEMENT* pReference)
{
    KXU_GUARD("KacModelContentList::InsertAfter", [&] {
        KliVuqListOldImpl::InsertAfter(pElement, pReference);
        AttachAfterInsert(pElement, GetParentElement(pReference));
    });
}

bool KacModelContentList::RemoveFromList(AX_ELEMENT* pElement)
{
    return KXU_GUARD("KacModelContentList::RemoveFromList", [&] {
        // Has to be read before the removal, which takes the element out of its parent's ring.
        AX_ELEMENT* pModel = GetParentElement(pElement);
        const bool bOnly = KliVuqListOldImpl::RemoveFromList(pElement);
        // IsForUpdateOccTree is not asked, since its answer may have changed: a body inserted with
        // 0 instances was attached, and if it has 1 by now the answer would be false.
        AttachOrDetachOccTreeFromModel(pModel, GetOccurrence(pElement), false);
        return bOnly;
    });
}

KxmSmartPtr<KxmOccurrence> KacModelBodyList::GetOccurrence(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KacModelBodyList::GetOccurrence", [&]() -> KxmSmartPtr<KxmOccurrence> {
        if (pElement == nullptr)
            return nullptr;
        KxmSmartPtr<KxmOccurrence> pzOcc;
        // A failing getter raises, while a null occurrence from a successful call is returned and
        // later skipped by AttachOrDetachOccTreeFromModel.
        if (ax_GetBodyQox3Occurrence(reinterpret_cast<_AX_BODY*>(pElement), &pzOcc) != 0)
            AX_RAISE("ax_GetBodyQox3Occurrence");
        return pzOcc;
    });
}

bool KacModelBodyList::IsForUpdateOccTree(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KacModelBodyList::IsForUpdateOccTree", [&] {
        int nInstance = 0;
        // Only the count of type 38 is wanted, so no result list is passed. A count of 0 gives
        // true; 1 or more gives false, and the insertion then changes the ring alone.
        if (ax_GetAllElement(pElement, 38, &nInstance, nullptr) != 0)
            AX_RAISE("ax_GetAllElement");
        return nInstance == 0;
    });
}

KxmSmartPtr<KxmOccurrence> KacModelAssemblyList::GetOccurrence(AX_ELEMENT* pElement) const
{
    return KXU_GUARD("KacModelAssemblyList::GetOccurrence", [&]() -> KxmSmartPtr<KxmOccurrence> {
        // Same contract as for bodies: null in, null out, and a failing getter raises.
        if (pElement == nullptr)
            return nullptr;
        KxmSmartPtr<KxmOccurrence> pzOcc;
        if (ax_GetAssemblyQox3Occurrence(reinterpret_cast<_AX_ASSEMBLY*>(pElement), &pzOcc) != 0)
            AX_RAISE("ax_GetAssemblyQox3Occurrence");
        return pzOcc;
    });
}

} // namespace vuq
