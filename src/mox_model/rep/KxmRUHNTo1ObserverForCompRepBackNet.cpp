/*
 * Announces an object before its link changes, and when a user leaves, passes on the element it
 * shared in case that is orphaned. The detach step has to run while the user's hook still refers
 * to the shared element, since it is read from there. Both observers work alike and differ in the
 * kind that gets the shape notice, trimmed edge or face.
 */
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

void st_PreChange(KxmObject* pObject, KxmCompRepElementKind eShapeKind)
{
    KXU_ASSERT(pObject != NULL);
    pObject->PrepareChange();
    if (KxmCompRepBackNetNode::GetKindOf(pObject) == eShapeKind)
        pObject->NotifyPreShapeChange();
}

// The shared element is taken from the user's hook.
void st_MoveSharedOfLeavingUser(KxmObject* pUser)
{
    KxmCompRepBackNetNode* pNode = KxmCompRepBackNetNode::FromObject(pUser);
    KXU_ASSERT(pNode != NULL);
    // The smart pointer keeps the shared element alive for the length of the move.
    const KxmSmartPtr<KxmElement> pzShared = pNode->GetSharedElementForMoxInternalUse();
    // A user that shares nothing leaves nothing to move.
    if (pzShared.IsNull())
        return;
    KxmElement* pUserElement = dynamic_cast<KxmElement*>(pUser);
    KXU_ASSERT(pUserElement != NULL);
    KxmRUHObserverForBackNet::MoveSharedElementIfOrphanedForMoxInternalUse(pUserElement, pzShared.Get());
}

} // namespace

void KxmRUHNTo1ObserverForCompRepBackNet::OnPreChange(KxmObject* pObject)
{
    KXU_GUARD("KxmRUHNTo1ObserverForCompRepBackNet::OnPreChange",
              [&] { st_PreChange(pObject, KXM_COMP_REP_TEDGE); });
}

void KxmRUHNTo1ObserverForCompRepBackNet::OnPreDetach(KxmObject* pUser)
{
    KXU_GUARD("KxmRUHNTo1ObserverForCompRepBackNet::OnPreDetach", [&] { st_MoveSharedOfLeavingUser(pUser); });
}

void KxmBrepTSurfaceToFaceRUHObserver::OnPreChange(KxmObject* pObject)
{
    KXU_GUARD("KxmBrepTSurfaceToFaceRUHObserver::OnPreChange", [&] { st_PreChange(pObject, KXM_COMP_REP_FACE); });
}

void KxmBrepTSurfaceToFaceRUHObserver::OnPreDetach(KxmObject* pFace)
{
    KXU_GUARD("KxmBrepTSurfaceToFaceRUHObserver::OnPreDetach", [&] { st_MoveSharedOfLeavingUser(pFace); });
}

} // namespace mox
