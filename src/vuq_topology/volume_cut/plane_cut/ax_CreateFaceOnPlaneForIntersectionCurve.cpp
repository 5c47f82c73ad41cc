/*
 * Builds a plane record from the origin, normal and box and has the face made from that record's
 * plane, turning a failed step or a null argument into return code 99.
 */
#include "vuq_topology/volume_cut/plane_cut/ax_CreateFaceOnPlaneForIntersectionCurve.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "mox_utility/base/KxuGuard.h"

int ax_CreateFaceOnPlaneForIntersectionCurve(const double adTol[3], const double adPlaneOrigin[3],
                                             const double adPlaneNormal[3], const double aadBox[2][3],
                                             AX_ELEMENT** ppzFacePlane)
{
    return KXU_GUARD_RC("ax_CreateFaceOnPlaneForIntersectionCurve", 99, [&] {
        AX_CHECK(adTol && adPlaneOrigin && adPlaneNormal && aadBox);
        AX_CHECK(ppzFacePlane);
        // The negative band asks for the default width. The record stays in scope until
        // st_CreateFaceOnPlane has used its m_pzPlane.
        const plane_cut::PlaneCutPlaneData zPlane(-1.0, adPlaneOrigin, adPlaneNormal, aadBox);
        if (plane_cut::st_CreateFaceOnPlane(adTol, zPlane.m_pzPlane, ppzFacePlane) != 0)
            AX_RAISE("st_CreateFaceOnPlane");
        return 0;
    });
}
