/*
 * Hands the uv point where one item's curve ends, in its direction of use, to the next item
 * through setters supplied by the caller. Cases with nothing to hand over return 0 early, and the
 * setters run only after both the range and the evaluation succeeded, so a failure installs
 * nothing.
 */
#include "gr_geometry/routines/intersection/gr_SetUvReferenceParamForNext.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"

int gr_SetUvReferenceParamForNext(const double adTol[3], int32_t iBndFlag, int32_t iDir, NF_SURFACE* pzSurface,
                                  const NW_CURVE* pzUv, int32_t iGeomStatus, int32_t iNextGeomStatus,
                                  GR_SET_REF_UV_FUNC pfSetUv, GR_SET_REF_SURF_FUNC pfSetSurface, int32_t* piSet)
{
    static const char* const NAME = "gr_SetUvReferenceParamForNext";
    (void)adTol;
    if (piSet == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piSet = 0;
    if (iNextGeomStatus == 1 || iBndFlag == 5 || iBndFlag == 6 || iGeomStatus != 1 || pzUv == nullptr)
        return 0;
    double t0 = 0, t1 = 0;
    if (ac_GetNbcParamRange(pzUv, &t0, &t1) != 0) {
        // Only iDir 1 means the end of the curve; other values select the start.
        const int iCode = iDir == 1 ? 23 : 24;
        gr_ErrorPush(NAME, iCode, iDir == 1 ? "end parameter" : "start parameter", __FILE__, __LINE__);
        return iCode;
    }
    double q[3];
    if (nwCvVect(pzUv, iDir == 1 ? t1 : t0, 0, q, nullptr) != 0) {
        gr_ErrorPush(NAME, 26, "nwCvVect", __FILE__, __LINE__);
        return 26;
    }
    // Either setter may be null, and *piSet still becomes 1.
    if (pfSetUv != nullptr)
        pfSetUv(q[0], q[1]);
    if (pfSetSurface != nullptr)
        pfSetSurface(pzSurface);
    *piSet = 1;
    return 0;
}
