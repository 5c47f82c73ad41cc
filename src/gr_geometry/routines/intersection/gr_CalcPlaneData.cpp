/*
 * Asks the plane analysis for an analytic plane of the surface, hands its frame and extents to the
 * caller and frees the temporary record. Each failure is pushed on the error stack with the step
 * that failed.
 */
#include "gr_geometry/routines/intersection/gr_CalcPlaneData.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"

namespace {

const char* const s_acFile = "gr_geometry/gr_CalcPlaneData";

} // namespace

int32_t gr_CalcPlaneData(const double adTol[3], NF_SURFACE* pzSurface, double adOrigin[3], double adU[3],
                         double adV[3], double adN[3], double* pdULen, double* pdVLen)
{
    const char* const acName = "gr_CalcPlaneData";
    if (adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int bYes = 0;
    NF_PLANE* pzPlane = nullptr;
    if (const int iRc = nfApNfPl2(&zTol, 0, -1.0, pzSurface, &bYes, &pzPlane)) {
        // The record is freed on the failure paths too, in case the pointer was set before the
        // analysis gave up.
        nfFreGeo(reinterpret_cast<void**>(&pzPlane));
        gr_ErrorPush(acName, iRc, "nfApNfPl2", s_acFile, __LINE__);
        return 1;
    }
    if (bYes != 1 || pzPlane == nullptr) {
        nfFreGeo(reinterpret_cast<void**>(&pzPlane));
        gr_ErrorPush(acName, 2, "Invalid flag returned from nfApNfPl2 (no check)", s_acFile, __LINE__);
        return 2;
    }
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    const int iRc = ac_GetPlaneAll(pzPlane, adOrigin, adU, adV, adN, &u0, &u1, &v0, &v1);
    // Freed before the result is looked at, so success and failure both release it; nothing below
    // reads the record.
    nfFreGeo(reinterpret_cast<void**>(&pzPlane));
    if (iRc != 0) {
        gr_ErrorPush(acName, iRc, "ac_GetPlaneAll", s_acFile, __LINE__);
        return 3;
    }
    // The origin moves to the rectangle's first corner, so that origin and
    // extents describe the bounded plane without its begin values.
    if (adOrigin != nullptr && adU != nullptr && adV != nullptr)
        for (int k = 0; k < 3; ++k)
            adOrigin[k] += u0 * adU[k] + v0 * adV[k];
    // With u0 = 2 and u1 = 5 the origin has moved by 2 * adU and the length is 3.
    if (pdULen != nullptr)
        *pdULen = u1 - u0;
    if (pdVLen != nullptr)
        *pdVLen = v1 - v0;
    return 0;
}
