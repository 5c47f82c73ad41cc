/*
 * Evaluates a face's surface at the middle of the face's UV box and returns that point. The box
 * has to be computed first, and no test is made of whether the point lies inside the face's loops.
 */
#include "vuq_topology/curve_projection/ax_GetSamplePntOnFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"

int ax_GetSamplePntOnFace(const double adTol[3], AX_ELEMENT* pzFace, double adPoint[3])
{
    return KXU_GUARD_RC("ax_GetSamplePntOnFace", 99, [&] {
        AX_CHECK(adTol != 0 && pzFace != 0 && adPoint != 0);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double dUMin = 0.0, dUMax = 0.0, dVMin = 0.0, dVMax = 0.0;
        if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, &dUMin, &dUMax, &dVMin, &dVMax) != 0)
            AX_RAISE("ax_CalculateUVMinMaxOfFace2");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // A box from 1 to 3 in u and 1 to 5 in v is evaluated at (2, 3); the derivatives are not
        // needed, hence the null pointers.
        if (nfGtPtVc(&zTol, 0, 0.5 * (dUMin + dUMax), 0.5 * (dVMin + dVMax), pzSurface, adPoint, nullptr, nullptr) !=
            0)
            AX_RAISE("nfGtPtVc");
        return 0;
    });
}
