/*
 * Reads which axis a planar face is perpendicular to, which way its surface normal points, and a
 * point on the plane. The normal and point come from the surface's plane record or, where there is
 * none, from evaluating the surface. The sign belongs to the surface alone; callers that need the
 * facing of the face must apply its direction themselves. Outputs are written only after the reads
 * succeed.
 */
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"

#include "nurbs/ac/ac_surface.h"


namespace {
enum : int { ST_NBF_PLANE = 1 };
}

int GetFacePlaneDataFromNbf(AX_ELEMENT* pzFace, int* peAxis, int* piSign, double adOrigin[3])
{
    return KXU_GUARD_RC("GetFacePlaneDataFromNbf", 99, [&] {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // A surface of another type is an ordinary answer, not an error, so it returns without a
        // raise.
        if (iType != ST_NBF_PLANE)
            return -1;
        const NF_PLANE* pzPlane = nullptr;
        // Three outcomes follow: -1 means no plane record, 0 with a pointer means a usable one,
        // and anything else raises.
        const int iForm = ac_GetNbfConstPlane(pzSurface, &pzPlane);
        double adNormal[3] = {0, 0, 0}, adO[3] = {0, 0, 0};
        if (iForm == -1) {
            // Typed as a plane without its form record (the cuboid creator
            // and a moved plane leave it so): the plane is read from the
            // surface itself at the middle of its parameter range.
            double adTol[3] = {0, 0, 0}, adUv[2] = {0, 0}, u1 = 0.0, v1 = 0.0;
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            if (gm_GetSurfParamRange(pzSurface, &adUv[0], &u1, &adUv[1], &v1) != 0)
                AX_RAISE("gm_GetSurfParamRange");
            // A parameter range of 0 to 4 is evaluated at 2. The origin returned in this case is
            // that middle point.
            adUv[0] = 0.5 * (adUv[0] + u1);
            adUv[1] = 0.5 * (adUv[1] + v1);
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adO, nullptr, nullptr, adNormal) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
        } else {
            if (iForm != 0 || pzPlane == nullptr)
                AX_RAISE("ac_GetNbfConstPlane");
            if (ac_GetPlaneAll(pzPlane, adO, nullptr, nullptr, adNormal, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ac_GetPlaneAll");
        }
        const int eAxis = st_GetPrimaryDirectionOfVector(adNormal);
        if (peAxis != nullptr)
            *peAxis = eAxis;
        // Normal (0, 0, -1) gives axis 2 and sign -1.
        if (piSign != nullptr)
            *piSign = adNormal[eAxis] > 0.0 ? 1 : -1;
        if (adOrigin != nullptr)
            for (int i = 0; i < 3; ++i)
                adOrigin[i] = adO[i];
        return 0;
    });
}
