#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

using namespace mox;

namespace {

// The representation used by the root of the component's current tree;
// null when there is no tree or no root. Nothing is made on the way.
KxmSmartPtr<KxmCompRep> st_RootUsedRepresentation(KxmComponent& zComponent)
{
    const KxmSmartPtr<KxmOccTree> pzTree = zComponent.GetCurrentOccTree();
    if (pzTree.IsNull() || !pzTree->HasOccTreeScope() || !pzTree->GetOccTreeScope()->HasRootOccurrence())
        return KxmSmartPtr<KxmCompRep>();
    return pzTree->GetRootOccurrence()->GetUsedRepresentation();
}

// A comp rep goes only when nothing that stays refers to it: an occurrence
// that uses it as its own representation (outside the trees in
// setLeavingTree, which go with it) or an assembly instance that places
// its body would be left pointing at a deleted comp rep or a freed body.
void st_CheckCompRepUnused(const KxmSmartPtr<KxmCompRep>& pzRep, const std::set<const KxmObjectHeader*>& setLeavingTree)
{
    const KxmCompRep::UsingOccurrenceRing& zUsers = pzRep->GetUsingOccurrenceRUHForMoxInternalUse();
    for (auto it = zUsers.Begin(); it != zUsers.End(); ++it) {
        // A deleted occurrence keeps its link until it is destroyed.
        const KxmSmartPtr<KxmOccurrence> pzUser = *it;
        if (pzUser->IsDeletedObject())
            continue;
        const KxmSmartPtr<KxmOccTree> pzTree = pzUser->GetOwnerOccTree();
        if (setLeavingTree.count(pzTree.GetIdentity()) == 0)
            KXU_THROW("the comp rep is used by an occurrence");
    }
    _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
    if (pzBody == nullptr)
        return;
    AX_ELEMENT* pzInstance = nullptr;
    if (ax_GetFirstElement(pzBody, AX_LIST_BODY_ASMINST, &pzInstance) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetFirstElement", __FILE__, __LINE__);
    if (pzInstance != nullptr)
        KXU_THROW("the body of the comp rep is placed by an assembly instance");
}

// Refuses the deletion of a comp rep, or of a component with a comp rep,
// that stays in use.
void st_CheckDeletable(KxmElement* pElement)
{
    if (KxmCompRep* pRep = MogDynamicCastImpl<KxmCompRep>(pElement)) {
        st_CheckCompRepUnused(KxmSmartPtr<KxmCompRep>(pRep), {});
        return;
    }
    KxmComponent* pComponent = MogDynamicCastImpl<KxmComponent>(pElement);
    if (pComponent == nullptr)
        return;
    const KxmComponentScopePtr pzScope = pComponent->GetComponentScope();
    std::set<const KxmObjectHeader*> setOwnTree;
    for (auto it = pzScope->GetOccTreeRUHList().Begin(); it != pzScope->GetOccTreeRUHList().End(); ++it)
        setOwnTree.insert((*it).GetIdentity());
    for (const KxmSmartPtr<KxmCompRep>& pzRep : vuq::q3_CollectMembersOf<KxmCompRep>(pzScope->GetCompRepRUHList()))
        st_CheckCompRepUnused(pzRep, setOwnTree);
}

// The frame of the delete family: whatever element the pointer names goes,
// and the caller's pointer is cleared.
template <class T>
int st_Delete(const char* acName, T** ppzElement)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzElement != 0);
        if (*ppzElement == nullptr)
            return Q3_RC_OK;
        // Whatever T the caller means, the element is checked as an element.
        KxmElement* pElement =
            vuq::q3_RequireObject(vuq::q3_SameAddressAs<KxmElement>(*ppzElement), "*ppzElement != 0", "*ppzElement");
        st_CheckDeletable(pElement);
        const KxmSmartPtr<KxmElement> pzHold(pElement);
        pzHold->DeleteElement();
        *ppzElement = nullptr;
        return Q3_RC_OK;
    });
}

} // namespace

// ---- Creation ----------------------------------------------------------------

int q3_CreateBrep(KxmComponent* pzOwner, KxmCompRep** ppzBrep)
{
    return KXU_GUARD_RC("q3_CreateBrep", Q3_RC_INTERNAL, [&] {
        KxmComponent* pOwner = Q3_REQUIRE(pzOwner, KxmComponent);
        KXU_ASSERT(ppzBrep != 0);
        const KxmSmartPtr<KxmCompRep> pzRep = vuq::KelCompRepImpl::CreateBrep(0);
        KXU_ASSERT(!pzRep.IsNull());
        // A comp rep that no component takes would leave its body behind.
        try {
            pOwner->GetComponentScope()->AddRepresentation(pzRep);
        } catch (...) {
            pzRep->DeleteElement();
            throw;
        }
        *ppzBrep = pzRep.Get();
        return Q3_RC_OK;
    });
}

int q3_CreateComponentRepresentation(KxmComponent* pzOwner, KxmCompRep** ppzCompRep)
{
    return KXU_GUARD_RC("q3_CreateComponentRepresentation", Q3_RC_INTERNAL, [&] {
        KxmComponent* pOwner = Q3_REQUIRE(pzOwner, KxmComponent);
        KXU_ASSERT(ppzCompRep != 0);
        const KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pOwner->GetObjectFamily());
        pOwner->GetComponentScope()->AddRepresentation(pzRep);
        *ppzCompRep = pzRep.Get();
        return Q3_RC_OK;
    });
}

int q3_CreateComponentOccTree(KxmComponent* pzOnwer, KxmCompRep* pzCompRep, KxmOccTree** ppzCreatedOccTree)
{
    return KXU_GUARD_RC("q3_CreateComponentOccTree", Q3_RC_INTERNAL, [&] {
        KxmComponent* pOwner = Q3_REQUIRE(pzOnwer, KxmComponent);
        KxmCompRep* pRep = Q3_REQUIRE(pzCompRep, KxmCompRep);
        KXU_ASSERT(ppzCreatedOccTree != 0);
        const KxmSmartPtr<KxmOccTree> pzTree =
            pOwner->GetComponentScope()->CreateOccTree(KxmSmartPtr<KxmCompRep>(pRep));
        KXU_ASSERT(!pzTree.IsNull());
        *ppzCreatedOccTree = pzTree.Get();
        return Q3_RC_OK;
    });
}

int q3_AddCompRepEqualCompRep(KxmCompRep* pzThis, KxmCompRep* pzTarget)
{
    return KXU_GUARD_RC("q3_AddCompRepEqualCompRep", Q3_RC_INTERNAL, [&] {
        KxmCompRep* pThis = Q3_REQUIRE(pzThis, KxmCompRep);
        KxmCompRep* pTarget = Q3_REQUIRE(pzTarget, KxmCompRep);
        pThis->AddEqualCompRep(KxmSmartPtr<KxmCompRep>(pTarget));
        return Q3_RC_OK;
    });
}

int q3_AddOccurrenceChildFromOccTree(KxmOccurrence* pzOcc, KxmOccTree* pzChildTree, KxmOccInst** ppzOccInst)
{
    return KXU_GUARD_RC("q3_AddOccurrenceChildFromOccTree", Q3_RC_INTERNAL, [&] {
        KxmOccurrence* pOcc = Q3_REQUIRE(pzOcc, KxmOccurrence);
        KxmOccTree* pTree = Q3_REQUIRE(pzChildTree, KxmOccTree);
        const KxmSmartPtr<KxmOccInst> pzInst = pOcc->AddChildOccurrenceFromOccTree(KxmSmartPtr<KxmOccTree>(pTree));
        if (ppzOccInst != nullptr)
            *ppzOccInst = pzInst.Get();
        return Q3_RC_OK;
    });
}

int q3_SetOccurrenceRepresentation(KxmOccurrence* pzThis, KxmCompRep* pzTarget)
{
    return KXU_GUARD_RC("q3_SetOccurrenceRepresentation", Q3_RC_INTERNAL, [&] {
        KxmOccurrence* pThis = Q3_REQUIRE(pzThis, KxmOccurrence);
        KxmCompRep* pTarget = Q3_REQUIRE(pzTarget, KxmCompRep);
        pThis->SetRepresentation(KxmSmartPtr<KxmCompRep>(pTarget));
        return Q3_RC_OK;
    });
}

int q3_SwapCompRepContents(KxmCompRep* pzCompRep, KxmCompRep* pzTargetCompRep)
{
    return KXU_GUARD_RC("q3_SwapCompRepContents", Q3_RC_INTERNAL, [&] {
        KxmCompRep* pRep = Q3_REQUIRE(pzCompRep, KxmCompRep);
        KxmCompRep* pTarget = Q3_REQUIRE(pzTargetCompRep, KxmCompRep);
        pRep->SwapCompRepContents(KxmSmartPtr<KxmCompRep>(pTarget));
        return Q3_RC_OK;
    });
}

int q3_SetComponentType(KxmComponent* pzComp, int eType)
{
    return KXU_GUARD_RC("q3_SetComponentType", Q3_RC_INTERNAL, [&] {
        KxmComponent* pComp = Q3_REQUIRE(pzComp, KxmComponent);
        if (pComp->GetType() == eType)
            return Q3_RC_OK;
        KXU_ASSERT(eType == KEL_COMPONENT_TYPE_GENERAL || eType == KEL_COMPONENT_TYPE_ASSEMBLY);
        const KxmSmartPtr<KxmCompRep> pzCompRep = st_RootUsedRepresentation(*pComp);
        if (!pzCompRep.IsNull()) {
            KXU_ASSERT(pzCompRep->GetCompRepType() != KxmCompRep::BREP_TYPE || eType == KEL_COMPONENT_TYPE_GENERAL);
            KXU_ASSERT(pzCompRep->GetCompRepType() != KxmCompRep::UNKNOWN_TYPE ||
                       eType == KEL_COMPONENT_TYPE_ASSEMBLY);
        } else {
            KXU_ASSERT(eType == KEL_COMPONENT_TYPE_ASSEMBLY);
        }
        // SetType marks the component changed for undo and listeners.
        pComp->SetType(eType);
        return Q3_RC_OK;
    });
}

// ---- Configuration -----------------------------------------------------------

int q3_ConfigureOccInst(KxmOccInst* pzOccInst)
{
    return KXU_GUARD_RC("q3_ConfigureOccInst", Q3_RC_INTERNAL, [&] {
        Q3_REQUIRE(pzOccInst, KxmOccInst)->Configure();
        return Q3_RC_OK;
    });
}

int q3_ConfigureOccurrence(KxmOccurrence* pzOcc)
{
    return KXU_GUARD_RC("q3_ConfigureOccurrence", Q3_RC_INTERNAL, [&] {
        Q3_REQUIRE(pzOcc, KxmOccurrence)->Configure();
        return Q3_RC_OK;
    });
}

// ---- Deletion ----------------------------------------------------------------

int q3_DeleteAttribute(KxmAttribute** ppzElement) { return st_Delete("q3_DeleteAttribute", ppzElement); }
int q3_DeleteBrep(KxmCompRep** ppzElement) { return st_Delete("q3_DeleteBrep", ppzElement); }
int q3_DeleteCompRep(KxmCompRep** ppzElement) { return st_Delete("q3_DeleteCompRep", ppzElement); }
int q3_DeleteComponent(KxmComponent** ppzElement) { return st_Delete("q3_DeleteComponent", ppzElement); }
int q3_DeleteElement(KxmElement** ppzElement) { return st_Delete("q3_DeleteElement", ppzElement); }
int q3_DeleteElementOwner(KxmElementOwner** ppzElement) { return st_Delete("q3_DeleteElementOwner", ppzElement); }
int q3_DeleteElementReference(KxmImportedElementBase** ppzElement)
{
    return st_Delete("q3_DeleteElementReference", ppzElement);
}
int q3_DeleteOccTree(KxmOccTree** ppzElement) { return st_Delete("q3_DeleteOccTree", ppzElement); }
int q3_DeleteOccurrence(KxmOccurrence** ppzElement) { return st_Delete("q3_DeleteOccurrence", ppzElement); }

int q3_DeleteOccInst(KxmOccInst** ppzElement)
{
    return KXU_GUARD_RC("q3_DeleteOccInst", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzElement != 0);
        if (*ppzElement == nullptr)
            return Q3_RC_OK;
        KxmOccInst* pOccInst = vuq::q3_RequireObject<KxmOccInst>(*ppzElement, "*ppzElement != 0", "*ppzElement");
        const KxmSmartPtr<KxmOccInst> pzHold(pOccInst);
        pzHold->Prune();
        *ppzElement = nullptr;
        return Q3_RC_OK;
    });
}
