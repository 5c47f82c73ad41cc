#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_geometry/check/inflection/gm_GetNbfInflection.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"

namespace {

// The inflection points and the bounds of patch (j, k). 1 ax_GetTol; 11 the
// geometry; 21 the inflection search; 32, 33 the knots of U, V.
int st_GetPatchInflection(AX_ELEMENT* pzTSur, int j, int k, int* pn, KutAxBlock<double>* pzU, KutAxBlock<double>* pzV,
                          double adBound[4])
{
    static const char* const acName = "st_GetPatchInflection";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    if (gm_GetNbfInflection(adTol, pzSurface, j, k, pn, nullptr, pzU->Out(), pzV->Out()) != 0)
        return ax_Fail(acName, 21, "gm_GetNbfInflection");
    const int aiSpan[2] = {j, k};
    for (int iDir = 0; iDir < 2; ++iDir) {
        int nKnot = 0;
        KutAxBlock<double> zKnot;
        if (gm_GetNbfKnots(adTol[1], pzSurface, iDir, &nKnot, zKnot.Out()) != 0 || zKnot.Get() == nullptr ||
            aiSpan[iDir] < 0 || aiSpan[iDir] + 1 >= nKnot)
            return ax_Fail(acName, 32 + iDir, "gm_GetNbfKnots");
        adBound[2 * iDir] = zKnot[static_cast<size_t>(aiSpan[iDir])];
        adBound[2 * iDir + 1] = zKnot[static_cast<size_t>(aiSpan[iDir]) + 1];
    }
    return 0;
}

} // namespace

int ck_WriteLogSurfaceInflection(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceInflection";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int nPatch = 0, iUSpan = -1, iVSpan = -1, iDirection = 0, nMax = 0;
    if (ck_GetErrorInfoSurfaceInflection(pzAttr, &pzTSur, &nPatch, &iUSpan, &iVSpan, &iDirection, &nMax) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceInflection");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    int n = 0;
    KutAxBlock<double> zU, zV;
    double adBound[4] = {0, 0, 0, 0};
    if (st_GetPatchInflection(pzTSur, iUSpan, iVSpan, &n, &zU, &zV, adBound) != 0)
        return ax_Fail(acName, 13, "st_GetPatchInflection");
    CkLogFormat zFormat;
    st_GetLogLineFormat(4501, "    Surface ID[%ld], Number of error patches[%ld]\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(nPatch));
    st_GetLogLineFormat(4502, "        Ssegment that has maximum inflection points[%lf - %lf, %lf - %lf]\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, adBound[0], adBound[1], adBound[2], adBound[3]);
    if (zU.Get() == nullptr || zV.Get() == nullptr)
        return 0;
    st_GetLogLineFormat(4503, "        inflection point is (%lf , %lf) \n", &zFormat, 1);
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, zFormat.acText, zU[static_cast<size_t>(i)], zV[static_cast<size_t>(i)]);
    return 0;
}
