/*
 * Finds the extent of a face in one parameter direction from the uv box of its first loop and
 * hands out the ends and the midpoint. If the box cannot be computed, a warning is logged and the
 * parameter range of the whole surface stands in, which may reach beyond the face's own boundary.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_cluvmm.h"

int sp_GetDivParamFromMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdMiddle,
                                double* pdMinimum, double* pdMaximum)
{
    static const char* const acName = "sp_GetDivParamFromMinMaxBox";
    if (iDirection != 0 && iDirection != 1)
        return ax_Fail(acName, 23, "Illegal UV flag");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 12, "no outer loop");
    double adBox[4] = {0, 0, 0, 0};
    if (ax_cluvmm2(adTol, pzLoop, adTol[2], AX_UVMM_MODE_NO_MARGIN, &adBox[0], &adBox[1], &adBox[2], &adBox[3]) != 0) {
        ax_Warn(acName, 1, "ax_cluvmm2");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceSurfGeometryPtr");
        if (gm_GetSurfParamRange(pzSurface, &adBox[0], &adBox[1], &adBox[2], &adBox[3]) != 0)
            return ax_Fail(acName, 22, "gm_GetSurfParamRange");
    }
    // The box is ordered u min, u max, v min, v max, so direction 1 reads entries 2 and 3. A v
    // range of 0.2 to 0.8 gives the middle 0.5.
    const double dMin = adBox[2 * iDirection], dMax = adBox[2 * iDirection + 1];
    if (pdMinimum != nullptr)
        *pdMinimum = dMin;
    if (pdMaximum != nullptr)
        *pdMaximum = dMax;
    if (pdMiddle != nullptr)
        *pdMiddle = (dMin + dMax) * 0.5;
    return 0;
}
