/*
 * Narrows a surface element from its type to its geometry pointer to the attached helix form, then
 * hands out parts of that form through accessors. The type test comes first, so other surfaces
 * never reach the helix read. The answers 99 and -1 are plain returns, while all other failures go
 * through ax_Fail.
 */
#include "vuq_geometry/check/extension/ax_gtcshl.h"

#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

int ax_gtcshl(int bWanted, AX_ELEMENT* pzSurface, double adOrigin[3], double adVecU[3], double adVecV[3],
              double adVecN[3], NW_CURVE** ppzProfile, double* pdAngle, double* pdPitch)
{
    static const char* const NAME = "ax_gtcshl";
    int iType = -1;
    if (const int iRc = ax_GetSurfType(pzSurface, &iType))
        return ax_Fail(NAME, iRc, "ax_GetSurfType");
    if (iType != NF_TYPE_HELIX)
        return 99;
    NF_SURFACE* pz = nullptr;
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurface, &pz))
        return ax_Fail(NAME, iRc, "ax_GetSurfGeometryPtr");
    NF_HELIX* pzHelix = nullptr;
    const int iGet = ac_GetNbfHelix(pz, &pzHelix);
    // Tested ahead of the general non-zero check, which would otherwise log a missing form as a
    // failure.
    if (iGet == -1)
        return -1;
    if (iGet != 0)
        return ax_Fail(NAME, iGet, "ac_GetNbfHelix");
    if (pzHelix == nullptr)
        return ax_Fail(NAME, 2, "Internal error");
    // This exit comes after the form was read, so 0 means the form is present, not merely that the
    // type matches.
    if (bWanted == 0)
        return 0;
    if (adOrigin != nullptr)
        if (const int iRc = ac_GetHelixOrigin(pzHelix, adOrigin))
            return ax_Fail(NAME, iRc, "ac_GetHelixOrigin");
    if (adVecU != nullptr)
        if (const int iRc = ac_GetHelixVecU(pzHelix, adVecU))
            return ax_Fail(NAME, iRc, "ac_GetHelixVecU");
    if (adVecV != nullptr)
        if (const int iRc = ac_GetHelixVecV(pzHelix, adVecV))
            return ax_Fail(NAME, iRc, "ac_GetHelixVecV");
    if (adVecN != nullptr)
        if (const int iRc = ac_GetHelixVecN(pzHelix, adVecN))
            return ax_Fail(NAME, iRc, "ac_GetHelixVecN");
    // If the angle or pitch accessor fails later, the copy is already with the caller and must
    // still be freed.
    if (ppzProfile != nullptr)
        if (const int iRc = ac_CopyHelixProfile(pzHelix, ppzProfile))
            return ax_Fail(NAME, iRc, "ac_CopyHelixProfile");
    if (pdAngle != nullptr) {
        double dBgn = 0.0, dEnd = 0.0;
        // Read into locals, so a failure leaves *pdAngle untouched.
        if (const int iRc = ac_GetHelixRotationAngle(pzHelix, &dBgn, &dEnd))
            return ax_Fail(NAME, iRc, "ac_GetHelixRotationAngle");
        *pdAngle = (dEnd - dBgn) * 57.29577951308232;
    }
    if (pdPitch != nullptr)
        if (const int iRc = ac_GetHelixPitch(pzHelix, pdPitch))
            return ax_Fail(NAME, iRc, "ac_GetHelixPitch");
    return 0;
}
