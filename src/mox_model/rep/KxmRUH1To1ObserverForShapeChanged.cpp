/*
 * Turns the coming change of a link into notices about the object concerned: PrepareChange first,
 * then NotifyPreShapeChange if the object's kind says that its own shape changes. The three
 * observers share one helper and differ only in that test, as the geometry links leave out the
 * holder kinds while each list link admits a single kind.
 */
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

void st_AnnounceShapeChange(KxmObject* pObject, bool bShape)
{
    KXU_ASSERT(pObject != NULL);
    pObject->PrepareChange();
    if (bShape)
        pObject->NotifyPreShapeChange();
}

// The holder carries the geometry but its shape is the holding element's:
// the link's other side is only announced.
bool st_IsGeometryHolder(KxmObject* pObject)
{
    // A kind not listed here counts as a holding element, so a further geometry kind would get the
    // shape notice until it is added.
    switch (KxmCompRepBackNetNode::GetKindOf(pObject)) {
    case KXM_COMP_REP_CURVE:
    case KXM_COMP_REP_POINT:
    case KXM_COMP_REP_SURFACE:
    case KXM_COMP_REP_UVGEOM:
        return true;
    default:
        return false;
    }
}

} // namespace

void KxmRUH1To1ObserverForShapeChanged::OnPreChange(KxmObject* pObject)
{
    KXU_GUARD("KxmRUH1To1ObserverForShapeChanged::OnPreChange",
              [&] { st_AnnounceShapeChange(pObject, !st_IsGeometryHolder(pObject)); });
}

void KxmBrepFaceToLoopRUHObserverForShapeChanged::OnPreChange(KxmObject* pObject)
{
    KXU_GUARD("KxmBrepFaceToLoopRUHObserverForShapeChanged::OnPreChange", [&] {
        st_AnnounceShapeChange(pObject, KxmCompRepBackNetNode::GetKindOf(pObject) == KXM_COMP_REP_FACE);
    });
}

void KxmBrepLoopToTEdgeRUHObserverForShapeChanged::OnPreChange(KxmObject* pObject)
{
    KXU_GUARD("KxmBrepLoopToTEdgeRUHObserverForShapeChanged::OnPreChange", [&] {
        st_AnnounceShapeChange(pObject, KxmCompRepBackNetNode::GetKindOf(pObject) == KXM_COMP_REP_LOOP);
    });
}

} // namespace mox
