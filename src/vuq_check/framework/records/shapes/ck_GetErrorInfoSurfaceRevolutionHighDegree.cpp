/*
 * Checks the record and gets its surface, then takes the rotation direction and the degrees from
 * that surface's present geometry, not from the record. The values wanted are all worked out
 * before the first is written.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoSurfaceRevolutionHighDegree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piDirection,
                                               int* piDegreeU, int* piDegreeV)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        // This must come first, since the geometry is looked up through the *ppzTSur it fills.
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzTSur, nullptr))
            return iRc;
        if (piDirection == nullptr && piDegreeU == nullptr && piDegreeV == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(*ppzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 31, "ax_GetTSurGeometryPtr");
        // Computed first, handed out together, so that a failure hands out none.
        int iRotation = 0;
        if (piDirection != nullptr && ac_GetNbfRotationParam(pzSurface, &iRotation) != 0)
            return ax_Fail(acName, 32, "ac_GetNbfRotationParam");
        int aiOrder[2] = {0, 0};
        int* const apiOut[2] = {piDegreeU, piDegreeV};
        // Only the directions asked for are read; a failure gives 33 for U and 34 for V.
        for (int iDir = 0; iDir < 2; ++iDir)
            if (apiOut[iDir] != nullptr && ac_GetNbfOrder(pzSurface, iDir, &aiOrder[iDir]) != 0)
                return ax_Fail(acName, 33 + iDir, "ac_GetNbfOrder");
        // Any rotation parameter but 0 counts as 1.
        if (piDirection != nullptr)
            *piDirection = iRotation == 0 ? 0 : 1;
        // The degree is the order less 1, so an order of 6 gives 5.
        for (int iDir = 0; iDir < 2; ++iDir)
            if (apiOut[iDir] != nullptr)
                *apiOut[iDir] = aiOrder[iDir] - 1;
        return 0;
    });
}
