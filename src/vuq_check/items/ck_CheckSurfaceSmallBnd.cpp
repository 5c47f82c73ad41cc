/*
 * Finds boundaries of a surface whose corners meet although the boundary itself still has a small
 * length between two bounds. The collapse test yields a bit code per direction; for each set bit
 * the iso-parameter curve along that boundary is extracted and measured, and one record covers the
 * whole surface if at least one length falls between the bounds. The body walk hands both bounds
 * on as a single pointer.
 */
#include "vuq_check/items/ck_CheckSurfaceSmallBnd.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_geometry/interface/query/surface/ax_CheckDgnOfNbf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"

namespace {

// The length of the iso-parameter curve of the surface along one boundary:
// iDirection 0 holds u at dValue (the curve runs along v), 1 holds v.
int st_CalcCurveLength(const double adTol[3], int iDirection, double dValue, NF_SURFACE* pzSurface, double* pdLength)
{
    static const char* const acName = "st_CalcCurveLength";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    grh::CurveHolder zIso;
    // nfNbsUvv takes direction 1 or 2 where iDirection is 0 or 1. The held value goes in the slot
    // of its own parameter and the other slot is filled with 0.0.
    const int iRc = iDirection == 0 ? nfNbsUvv(&zTol, 1, dValue, 0.0, pzSurface, &zIso.p)
                                    : nfNbsUvv(&zTol, 2, 0.0, dValue, pzSurface, &zIso.p);
    if (iRc != 0 || zIso.p == nullptr)
        return ax_Fail(acName, 1, "nfNbsUvv");
    int32_t iOrder = 0, nPoint = 0;
    // The counts are tested before they serve as knot indices: an order below 1 would index before
    // the array, and fewer points than the order leave no valid span.
    if (nwGetInt(zIso.p, &iOrder, &nPoint, nullptr) != 0 || iOrder < 1 || nPoint < iOrder)
        return ax_Fail(acName, 2, "nwGetInt");
    // The curve's valid range runs from knot[order - 1] to knot[point count]. With order 4 and 7
    // points there are 11 knots, and the length is taken from knot[3] to knot[7].
    const double t0 = zIso.p->knot[iOrder - 1];
    const double t1 = zIso.p->knot[nPoint];
    if (nwLenNbs(&zTol, t0, t1, zIso.p, pdLength) != 0)
        return ax_Fail(acName, 3, "nwLenNbs");
    return 0;
}

// Passes the pointer to both bounds through unchanged; the test itself reads the two values.
int st_CheckSurfaceSmallBnd(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_CheckSurfaceSmallBnd";
    const double* adThreshold = reinterpret_cast<const double*>(lData);
    if (adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceSmallBnd(pzTSur, adThreshold, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckSurfaceSmallBnd", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceSmallBnd(AX_ELEMENT* pzTSur, const double adThreshold[2], int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceSmallBnd";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFound != nullptr)
            *pbFound = 0;
        if (adThreshold == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_SMALL_BND, 0, &iMust) != 0)
            return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        // The third tolerance is replaced just below and stays replaced, so the collapse test and
        // the length measurement both work with the upper bound.
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        // Corners that meet within the upper bound count as collapsed.
        adTol[2] = adThreshold[1];
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        double adRange[4];
        // Unlike the other failures this one is pushed but returns 0, so the walk goes on as if
        // the surface had passed, with the found flag at 0.
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0) {
            ax_ErrorPush(acName, 12, "gm_GetSurfParamRange", __FILE__, __LINE__);
            return 0;
        }
        int aiCode[2] = {0, 0};
        double aadValue[2][2] = {{0, 0}, {0, 0}};
        // A failure gives 21 for U and 22 for V; 22 is also the code of a failed length
        // measurement below.
        for (int iDir = 0; iDir < 2; ++iDir)
            if (ax_CheckDgnOfNbf2(adTol, iDir, 0, adRange[0], adRange[1], adRange[2], adRange[3], pzSurface,
                                  aadValue[iDir], &aiCode[iDir]) != 0)
                return ax_Fail(acName, 21 + iDir, "ax_CheckDgnOfNbf2");
        bool bAny = false;
        for (int iDir = 0; iDir < 2; ++iDir)
            for (int iSide = 0; iSide < 2; ++iSide) {
                // Bit 0 of the code stands for the start of the range and bit 1 for its end. With
                // aiCode[1] equal to 2, only iDir 1, iSide 1 is measured, at adRange[3], the end
                // of v.
                if ((aiCode[iDir] & (1 << iSide)) == 0)
                    continue;
                double dLength = 0.0;
                if (st_CalcCurveLength(adTol, iDir, adRange[2 * iDir + iSide], pzSurface, &dLength) != 0)
                    return ax_Fail(acName, 22, "st_CalcCurveLength");
                // Both bounds are exclusive: with 0.001 and 0.01 a length of 0.004 counts, while
                // 0.001 and 0.01 do not. With a lower bound of 0 or more, a boundary of zero
                // length, a true pole, never counts.
                if (adThreshold[0] < dLength && dLength < adThreshold[1]) {
                    // Only a counting side gets its length; the other entries keep the collapse
                    // test's values, and the codes are recorded unfiltered.
                    aadValue[iDir][iSide] = dLength;
                    bAny = true;
                }
            }
        if (!bAny)
            return 0;
        if (ck_SetErrorSurfaceSmallBnd(pzTSur, aiCode[0], aiCode[1], aadValue[0], aadValue[1], nullptr) != 0)
            return ax_Fail(acName, 31, "ck_SetErrorSurfaceSmallBnd");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceSmallBndInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    // The caller's array itself is handed to the walk and must outlive it. A null pointer is
    // caught in the callback, which returns 1.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceSmallBnd, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
