/*
 * Cuts out of a surface's side curve the stretch that a boundary uv-curve covers, running from the
 * uv-curve's start to its end. The boundary flag picks the side. The range comes from the ends of
 * the 2D curve where there is one, otherwise from projecting the ends of the 3D curve onto the
 * side. On a closed side an end at the seam fits both limits of the range, so the course of the 3D
 * curve settles which one is meant. The stretch is then trimmed, reversed if the range descends,
 * normalised and made C0 before the caller gets it.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_MakeNbcC0Con.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kName = "hl_CalcNbcOnBoundary4Uvc";

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Midpoint between the two ends of a closed side curve, and the distance from it within which a
// terminal counts as lying at the seam. With radius 0 the first projection of a terminal stands.
struct Seam {
    double adPoint[3] = {0, 0, 0};
    double dRadius = 0.0;  // 0: an open side
};

// A terminal at the seam of a closed side curve could take either end of
// the side's range; the way the 3D curve runs away from the seam decides.
int st_AdjustParameterOnClosedCurve(const double adTol[3], double dTol0, NW_CURVE* pz3D, NW_CURVE* pzSide,
                                    const Seam& zSeam, bool bFromEnd, double* pdValue)
{
    const char* const acName = "st_AdjustParameterOnClosedCurve";
    const double t0 = pz3D->knot[pz3D->mord - 1], t1 = pz3D->knot[pz3D->ncpnt];
    const double s0 = pzSide->knot[pzSide->mord - 1], s1 = pzSide->knot[pzSide->ncpnt];
    const double dStep = (t1 - t0) / 20.0;
    // Walks from the terminal into the curve in twentieths of its range, leaving out both ends.
    // Over 0 to 1 the samples are 0.05, 0.10 and so on from the start, or 0.95, 0.90 and so on
    // from the end.
    for (int i = 1; i < 20; ++i) {
        const double t = bFromEnd ? t1 - i * dStep : t0 + i * dStep;
        double adPoint[3], adFoot[3], dParam = 0.0, dDist = 0.0;
        if (nwCvVect(pz3D, t, 0, adPoint, nullptr) != 0)
            return ax_Fail(acName, 1, "nwCvVect");
        if (const int iRc = ax_cvprp0(adTol, adTol[2], pzSide, adPoint, &dParam, adFoot, &dDist))
            return ax_Fail(acName, iRc * 100 + 2, "ax_cvprp0");
        // The first foot clear of the seam decides by the half it falls in. On a side from 0 to 1,
        // a foot at 0.05 gives 0 and a foot at 0.95 gives 1.
        if (Distance(adFoot, zSeam.adPoint) > dTol0) {
            *pdValue = dParam < 0.5 * (s0 + s1) ? s0 : s1;
            return 0;
        }
    }
    // Reached when all 19 feet lie within dTol0 of the seam, as for a curve shorter than that
    // tolerance.
    return ax_Fail(acName, 3, "curve stays at the seam");
}

// The parameter of one terminal of the 3D curve on the side curve.
int ProjectTerminal(const double adTol[3], double dTol0, NW_CURVE* pz3D, NW_CURVE* pzSide, const Seam& zSeam,
                    const double adPoint[3], bool bEnd, double* pdParam)
{
    double adFoot[3], dDist = 0.0;
    if (const int iRc = ax_cvprp0(adTol, adTol[2], pzSide, adPoint, pdParam, adFoot, &dDist))
        return ax_Fail(kName, iRc * 100 + (bEnd ? 32 : 31), "ax_cvprp0");
    // On an open side, or away from the seam, the projection is unambiguous and is kept.
    if (zSeam.dRadius <= 0.0 || Distance(adPoint, zSeam.adPoint) > zSeam.dRadius)
        return 0;
    double dStart = 0.0;
    // Inner codes move up by hundreds, so the last two digits name the step here: a 3 from the
    // walk becomes 341 at the start and 343 at the end.
    if (const int iRc = st_AdjustParameterOnClosedCurve(adTol, dTol0, pz3D, pzSide, zSeam, bEnd, &dStart))
        return ax_Fail(kName, iRc * 100 + (bEnd ? 43 : 41), "st_AdjustParameterOnClosedCurve");
    if (const int iRc = ax_cvprp1(adTol, adTol[2], pzSide, adPoint, dStart, pdParam, adFoot, &dDist))
        return ax_Fail(kName, iRc * 100 + (bEnd ? 44 : 42), "ax_cvprp1");
    return 0;
}

} // namespace

// Flags and sides are numbered differently: flag 1 is side 3 and flag 3 is side 1, so a flag can't
// stand in for a side number. The value -1 gives 0 as well, so the uv-curve's own flag has to be
// read before this call.
int hl_SideCurveOfBndFlag(int iBndFlag)
{
    switch (iBndFlag) {
    case 1: case 5: case 11: return 3;
    case 2: case 12: return 4;
    case 3: case 6: case 13: return 1;
    case 4: case 14: return 2;
    default: return 0;
    }
}

int hl_CalcNbcOnBoundary4Uvc(const double adTol[3], AX_ELEMENT* pzUvc, int iBndFlag, int* piUsedFlag,
                             NW_CURVE** ppzNew)
{
    if (adTol == nullptr || pzUvc == nullptr || ppzNew == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    *ppzNew = nullptr;
    double dTol0 = 0.0;
    // This is the model's own tolerance, separate from adTol. It serves the closedness test, the
    // seam radius and the walk away from the seam.
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return ax_Fail(kName, iRc * 100 + 1, "ax_GetTolByIndex");
    int iFlag = iBndFlag;
    if (iFlag == -1 && ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(kName, 11, "ax_GetUvcBndFlag");
    // A flag without a side returns -1 without logging, so a caller can try flags freely.
    const int iSide = hl_SideCurveOfBndFlag(iFlag);
    if (iSide == 0)
        return -1;

    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(kName, 12, "ax_GetUvcSurfaceGeometryPtr");
    NW_CURVE* pzSide = nullptr;
    if (ac_GetNbfBndCrv(pzSurface, iSide, &pzSide, nullptr) != 0 || pzSide == nullptr)
        return ax_Fail(kName, 13, "ac_GetNbfBndCrv");
    int iClosed = 0;
    if (const int iRc = gm_CheckNbcOpnCls(adTol, dTol0, pzSide, &iClosed))
        return ax_Fail(kName, iRc * 100 + 14, "gm_CheckNbcOpnCls");
    Seam zSeam;
    if (iClosed == 1 || iClosed == 2) {
        double a[3], b[3];
        if (const int iRc = gm_GetNbcTerminals(adTol, pzSide, 0, a, b, nullptr, nullptr))
            return ax_Fail(kName, iRc * 100 + 15, "gm_GetNbcTerminals");
        for (int k = 0; k < 3; ++k)
            zSeam.adPoint[k] = 0.5 * (a[k] + b[k]);
        // The ends of a closed side may lie further apart than dTol0. With ends 0.004 apart and a
        // tolerance of 0.001 the radius is 0.004, which takes in both ends, each 0.002 from the
        // midpoint.
        zSeam.dRadius = std::max(dTol0, Distance(a, b));
    }

    // The range on the side: sides 1 and 2 run in v, 3 and 4 in u.
    double dFrom = 0.0, dTo = 0.0;
    int iKind = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iKind, &pz2D))
        return ax_Fail(kName, iRc * 100 + 21, "ax_GetUvc2DCurveGeometryPtr");
    if (iKind == 1 && pz2D != nullptr) {
        double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
        if (const int iRc = gm_GetNbcTerminals(adTol, pz2D, 0, a, b, nullptr, nullptr))
            return ax_Fail(kName, iRc * 100 + 22, "gm_GetNbcTerminals");
        // The 2D coordinate is used directly as the side curve's parameter. On side 1, a 2D curve
        // from (0, 0.8) to (0, 0.2) gives 0.8 and 0.2. No seam question arises, because the 2D
        // curve itself tells the two limits apart.
        const int k = iSide <= 2 ? 1 : 0;
        dFrom = a[k];
        dTo = b[k];
    } else {
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            return ax_Fail(kName, 23, "ax_GetUvc3DCurveGeometryPtr");
        double a[3], b[3];
        if (const int iRc = gm_GetNbcTerminals(adTol, pz3D, 0, a, b, nullptr, nullptr))
            return ax_Fail(kName, iRc * 100 + 24, "gm_GetNbcTerminals");
        // For a full circle from seam to seam both terminals are the same point. Walking in from
        // each gives the lower limit for the start and the upper for the end, or the reverse if
        // the circle runs against the side.
        if (const int iRc = ProjectTerminal(adTol, dTol0, pz3D, pzSide, zSeam, a, false, &dFrom))
            return iRc;
        if (const int iRc = ProjectTerminal(adTol, dTol0, pz3D, pzSide, zSeam, b, true, &dTo))
            return iRc;
    }

    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zNew;
    if (dFrom < dTo) {
        if (const int iRc = nwTrmNbs(&zTol, dFrom, dTo, pzSide, zNew.Out()))
            return ax_Fail(kName, iRc * 100 + 51, "nwTrmNbs");
    } else {
        // Trimming gets its limits in ascending order. A range from 0.8 to 0.2 is cut as 0.2 to
        // 0.8 and then reversed, so that the result still starts at the uv-curve's start. Equal
        // limits take this branch too.
        na::CurveHolder zTrimmed;
        if (const int iRc = nwTrmNbs(&zTol, dTo, dFrom, pzSide, zTrimmed.Out()))
            return ax_Fail(kName, iRc * 100 + 52, "nwTrmNbs");
        if (const int iRc = nwRevNbs(zTrimmed.Get(), zNew.Out()))
            return ax_Fail(kName, iRc * 100 + 53, "nwRevNbs");
    }
    if (const int iRc = ax_NormalizeCurve(zNew.Get()))
        return ax_Fail(kName, iRc * 100 + 54, "ax_NormalizeCurve");
    int bChanged = 0;
    na::CurveHolder zC0;
    if (const int iRc = gm_MakeNbcC0Con(adTol, zNew.Get(), &bChanged, zC0.Out()))
        return ax_Fail(kName, iRc * 100 + 55, "gm_MakeNbcC0Con");
    // The C0 curve replaces the trimmed one when something changed; Release hands over ownership,
    // so that one holder frees it.
    if (bChanged != 0 && zC0.Get() != nullptr)
        zNew.Reset(zC0.Release());
    // Written on success alone, and as the flag itself: 13 is reported as 13, not as the 3 that
    // names the same side.
    if (piUsedFlag != nullptr)
        *piUsedFlag = iFlag;
    *ppzNew = zNew.Release();
    return 0;
}
