// How far the G1 fit's work surface is from its constraints: the largest gap
// to the constraint curves, the largest normal angle against the neighbour
// surfaces along the G1 curves, their worst points and counts, and the
// constraints nearest to the worst point. Nothing here changes a surface
// handed in; transposed or copied surfaces are work copies.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints_internal.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_PrepareProjectedPoints.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace hl_g1fit {

namespace {

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Where along the curve the gap is largest, on the surface; false when no
// sample could be projected.
bool LocateLargestGap(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStart[2],
                      Uv* pzWorst)
{
    ProjectedSamples z;
    if (st_ProjectCurveSamples(adTol, pzCurve, pzSurface, adStart, &z) != 0 || z.count <= 0)
        return false;
    // Starts below zero so that a gap of exactly 0 still yields a place. If no sample can be
    // evaluated it stays negative and the function returns false.
    double dMax = -1.0;
    for (int32_t i = 0; i < z.count; ++i) {
        double adPoint[3];
        if (ax_gtptvc(adTol, 0, z.params[i], pzCurve, adPoint, nullptr, nullptr) != 0)
            continue;
        // The arrays are packed per sample: three doubles for each foot point, two for each
        // surface parameter pair.
        const double d = Distance(adPoint, z.feet + 3 * i);
        if (d > dMax) {
            dMax = d;
            pzWorst->u = z.uvs[2 * i];
            pzWorst->v = z.uvs[2 * i + 1];
        }
    }
    return dMax >= 0.0;
}

} // namespace

// Releases the arrays that the projection routine handed out, so users of the samples can return
// from anywhere.
ProjectedSamples::~ProjectedSamples()
{
    FreeBlock(&tags);
    FreeBlock(&params);
    FreeBlock(&feet);
    FreeBlock(&uvs);
}

// Projects sample points of the curve onto the surface, starting from pdStartUv, and hands back
// parameters, foot points and surface parameters in step. A nonzero code of the routine is
// returned unchanged.
int st_ProjectCurveSamples(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double* pdStartUv,
                           ProjectedSamples* pzOut)
{
    GR_GAP_TABLE zCount;
    gr_ClearGapTable(&zCount);
    double dLargest = 0;
    const int iRc = gm_PrepareProjectedPoints(adTol, pzCurve, pzSurface, pdStartUv, &zCount, &pzOut->tags,
                                              &pzOut->params, &pzOut->feet, &pzOut->uvs, &dLargest);
    if (iRc != 0)
        return iRc;
    // A negative count becomes 0, and no samples at all is still a success, so callers have to
    // test the count. Only the three arrays that are read by index must exist when there are
    // samples.
    pzOut->count = std::max<int32_t>(zCount.count, 0);
    if (pzOut->count > 0 && (pzOut->params == nullptr || pzOut->feet == nullptr || pzOut->uvs == nullptr))
        return 1;
    return 0;
}

// Pairs each curve with its neighbour by index and marks it active. Only pointers are stored, so
// curves and surfaces must outlive the list.
int st_GetG1Curves(int nCurve, NW_CURVE* const* apzCurve, NF_SURFACE* const* apzNeighbour, G1CurveList* pzList)
{
    pzList->clear();
    for (int i = 0; i < nCurve; ++i)
        pzList->push_back(G1Curve{apzCurve[i], apzNeighbour[i], 1});
    return 0;
}

int st_GetG1Edges(AX_ELEMENT* pzFace, G1EdgeList* pzList)
{
    static const char* const acName = "st_GetG1Edges";
    pzList->clear();
    int nLoop = 0;
    st_CollectedElementArray zLoops;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &zLoops.ap) != 0)
        return ax_Fail(acName, 25, "ax_GetFaceAllLoop");
    for (int i = 0; i < nLoop && zLoops.ap != nullptr; ++i) {
        int nEdge = 0;
        st_CollectedElementArray zEdges;
        if (ax_GetLoopAllEdge(zLoops.ap[i], &nEdge, &zEdges.ap) != 0)
            return ax_Fail(acName, 35, "ax_GetLoopAllEdge");
        for (int j = 0; j < nEdge && zEdges.ap != nullptr; ++j) {
            int nFace = 0;
            st_CollectedElementArray zFaces;
            if (ax_GetEdgeAllFace(zEdges.ap[j], &nFace, &zFaces.ap) != 0)
                return ax_Fail(acName, 45, "ax_GetEdgeAllFace");
            // Exactly two faces: a free border edge has no neighbour to be tangent to, and with
            // three or more faces there is no single one.
            if (nFace == 2)
                pzList->push_back(G1Edge{zEdges.ap[j], 1});
        }
    }
    return 0;
}

// Collects the curves in list order, leaving out those switched off as creases unless bAll is set.
// The pointers are borrowed.
void st_PrepareCurves(const G1CurveList& zList, int bAll, std::vector<NW_CURVE*>* pzOut)
{
    pzOut->clear();
    for (const G1Curve& z : zList)
        if (bAll || z.active)
            pzOut->push_back(z.curve);
}

// The same selection for edges.
void st_PrepareEdges(const G1EdgeList& zList, int bAll, std::vector<AX_ELEMENT*>* pzOut)
{
    pzOut->clear();
    for (const G1Edge& z : zList)
        if (bAll || z.active)
            pzOut->push_back(z.edge);
}

// Measures each curve's largest distance to the surface and returns the overall maximum, its place
// and the number of curves out of tolerance. With a tolerance of 0.01 and gaps of 0.004, 0.02 and
// 0.015, the result is 0.02 with a count of 2. Without curves the gap and the count are 0.
int st_CheckG0Continuity_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int nCurve,
                           NW_CURVE* const* apzCurve, double* pdGap, Uv* pzWorst, int* pnCount)
{
    static const char* const acName = "st_CheckG0Continuity_2";
    double dLargest = 0.0;
    Uv zWorst;
    int nOut = 0;
    for (int i = 0; i < nCurve; ++i) {
        NW_CURVE* pzCurve = apzCurve[i];
        // Changes the curve in place, which is why the fit passes work copies. The parameter 0.0
        // used below relies on it as the start of the curve.
        if (ax_NormalizeCurve(pzCurve) != 0)
            return ax_Fail(acName, 45, "ax_NormalizeCurve");
        double adStart[3], adFoot[3], adUv[2] = {0, 0}, dDist = 0;
        if (ax_gtptvc(adTol, 0, 0.0, pzCurve, adStart, nullptr, nullptr) != 0)
            return ax_Fail(acName, 42, "ax_gtptvc");
        int iStatus = 0;
        // The foot of the curve's start point gives the gap routine and the sampling a surface
        // parameter to start from. Only a positive code is an error here.
        if (nfSfPrp0(pzSurface, adStart, adFoot, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
            return ax_Fail(acName, 43, "nfSfPrp0");
        double dGap = 0, adEnd[2] = {0, 0};
        if (gm_CheckCurveSurfMaxGap2(adTol, adFitTol[FIT_G0], pzCurve, pzSurface, adUv, &dGap, adEnd) != 0)
            return ax_Fail(acName, 51, "gm_CheckCurveSurfMaxGap2");
        if (dGap > adFitTol[FIT_G0])
            ++nOut;
        // The place is searched only when a curve raises the maximum, which spares the extra
        // projection for the others. If the search fails, the parameters at the curve's end serve
        // instead.
        if (dGap > dLargest) {
            dLargest = dGap;
            // The gap routine reports the curve's end only: find the place of
            // the largest gap for the move to work on.
            if (!LocateLargestGap(adTol, pzCurve, pzSurface, adUv, &zWorst)) {
                zWorst.u = adEnd[0];
                zWorst.v = adEnd[1];
            }
        }
    }
    *pdGap = dLargest;
    *pzWorst = zWorst;
    *pnCount = nOut;
    return 0;
}

// The largest normal angle along one G1 curve, the neighbour turned over
// when its normal points away from the surface's.
int st_CheckFacesG1Con2(const double adTol[3], NF_SURFACE* pzSurface, const double adAngleTol[3],
                        const G1Curve& zEntry, int /*bStop*/, unsigned char* pbBand, double* pdAngle,
                        double* pdParam)
{
    static const char* const acName = "st_CheckFacesG1Con2";
    if (pbBand == nullptr || pdAngle == nullptr || pdParam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Sorts the routine's outcome into three: positive for an error, -1 when the surfaces cannot
    // be compared along the curve, 0 for a measured angle in radians. For -1 the error stack is
    // cleared, since the caller can carry on with another method.
    const auto Measure = [&](const NF_SURFACE* pzNeighbour, double* pdRad, double* pdAt) -> int {
        int bApart = 0;
        double dMin = 0, dMinT = 0, adMinPts[6], adMaxPts[6];
        const int iRc = gm_CheckAngleBetweenSurfaces4(adTol, adAngleTol[FIT_G1], adAngleTol[FIT_UPPER], zEntry.curve,
                                                      pzSurface, pzNeighbour, 1, adAngleTol[FIT_G0], nullptr,
                                                      nullptr, &bApart, &dMin, &dMinT, adMinPts, pdRad, pdAt,
                                                      adMaxPts);
        if (iRc > 0)
            return iRc;
        if (iRc < 0 || bApart) {
            erClear();
            return -1;
        }
        return 0;
    };
    // The angle is returned in degrees, and the band flag marks one strictly between the G1
    // tolerance and the upper limit. With 1 and 30 degrees, an angle of 5 is in the band, 0.5 is
    // good enough and 40 counts as a crease.
    double dRad = 0, dAt = 0;
    int iRc = Measure(zEntry.neighbour, &dRad, &dAt);
    if (iRc > 0)
        return ax_Fail(acName, 11, "gm_CheckAngleBetweenSurfaces4");
    // The outputs stay untouched in this case; only the return value tells the caller.
    if (iRc < 0)
        return -1;
    // Normals more than a right angle apart: the neighbour runs the other way.
    if (std::cos(dRad) < adTol[1]) {
        // Swapping u and v keeps the shape but reverses the normal, so an angle of 170 degrees is
        // measured again as about 10. The turned surface is a temporary copy; the neighbour itself
        // stays as it is.
        na::SurfaceHolder zTurned;
        if (nfTrpNbf(zEntry.neighbour, zTurned.Out()) != 0 || zTurned.Get() == nullptr)
            return ax_Fail(acName, 12, "nfTrpNbf");
        iRc = Measure(zTurned.Get(), &dRad, &dAt);
        if (iRc > 0)
            return ax_Fail(acName, 13, "gm_CheckAngleBetweenSurfaces4");
        if (iRc < 0)
            return -1;
    }
    *pdAngle = dRad * RAD_TO_DEG;
    *pdParam = dAt;
    *pbBand = adAngleTol[FIT_G1] < *pdAngle && *pdAngle < adAngleTol[FIT_UPPER];
    return 0;
}

// Checks the active G1 curves one after another. The status is 1 when no angle needs fitting, 0
// when one does, and -1 when a pair could not be compared; the loop ends there, and the values
// cover only the curves before it.
int st_CheckG1Continuity1_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int bStopAtFirst,
                            G1CurveList* pzList, int bFine, int* piStatus, double* pdAngle, double* pdParam,
                            NW_CURVE** ppzWorst, Uv* pzWorst, int* pnCount)
{
    static const char* const acName = "st_CheckG1Continuity1_2";
    int iStatus = 1, nCount = 0;
    double dLargest = -1.0, dParam = 0;
    NW_CURVE* pzWorstCurve = nullptr;
    double adTest[3] = {adFitTol[0], adFitTol[1], adFitTol[2]};
    // Lifts the limit for the measurement, so that an angle beyond the caller's limit is still
    // recognised and its curve can be switched off below.
    if (bFine)
        adTest[FIT_UPPER] = std::max(adTest[FIT_UPPER], 179.0);
    for (G1Curve& z : *pzList) {
        if (!z.active)
            continue;
        unsigned char bBand = 0;
        double x = 0, t = 0;
        const int iRc = st_CheckFacesG1Con2(adTol, pzSurface, adTest, z, bStopAtFirst, &bBand, &x, &t);
        if (iRc == -1) {
            iStatus = -1;
            break;
        }
        if (iRc != 0)
            return ax_Fail(acName, 25, "st_CheckFacesG1Con2");
        // The band flag may come from the lifted limit, so the angle is tested again against the
        // caller's own limits.
        if (bBand && adFitTol[FIT_G1] < x && x < adFitTol[FIT_UPPER])
            ++nCount;
        if (bBand && x > dLargest && x < adFitTol[FIT_UPPER]) {
            iStatus = 0;
            dLargest = x;
            dParam = t;
            pzWorstCurve = z.curve;
            // Early way out for a plain yes or no: only the status is written; angle, parameter,
            // worst curve and count keep the caller's values.
            if (bStopAtFirst) {
                *piStatus = 0;
                return 0;
            }
        } else if (x > dLargest) {
            dLargest = x;
            dParam = t;
        }
        // Switches off a curve at or above the upper limit. The flag lives in the caller's list,
        // so later checks skip the curve too.
        if (bFine)
            z.active = x < adFitTol[FIT_UPPER];
    }
    // The worst place is known as a curve parameter, but the control point move needs surface
    // parameters, so the point is projected. Without a discontinuity pzWorst keeps its old value.
    if (iStatus == 0 && pzWorstCurve != nullptr && pzWorst != nullptr) {
        double adPoint[3], adFoot[3], u = 0, v = 0, d = 0;
        if (ax_gtptvc(adTol, 0, dParam, pzWorstCurve, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(acName, 75, "ax_gtptvc");
        int iProj = 0;
        const int iRc = nfSfPrp0(pzSurface, adPoint, adFoot, &u, &v, &d, &iProj);
        if (iRc > 0)
            return ax_Fail(acName, 77, "nfSfPrp0");
        pzWorst->u = u;
        pzWorst->v = v;
    }
    *piStatus = iStatus;
    // Each of these outputs may be null for callers that do not need it.
    if (pdAngle != nullptr)
        *pdAngle = dLargest;
    if (pdParam != nullptr)
        *pdParam = dParam;
    if (ppzWorst != nullptr)
        *ppzWorst = pzWorstCurve;
    if (pnCount != nullptr)
        *pnCount = nCount;
    return 0;
}

// Fallback that compares the unit normals of both surfaces at sampled points along each curve. It
// gives the same kind of status and angle, but no count, and its status is 0 or 1, so it always
// reaches a verdict when it succeeds.
int st_CheckG1Continuity2_2(const double adTol[3], const double adFitTol[3], const NF_SURFACE* pzSurface,
                            G1CurveList* pzList, int bFine, int* piStatus, double* pdAngle, Uv* pzWorst)
{
    static const char* const acName = "st_CheckG1Continuity2_2";
    int iStatus = 1;
    double dLargest = -1.0;
    // The input is const, so sampling and evaluation run on a copy, and each neighbour is copied
    // in the same way.
    na::SurfaceHolder zWork;
    if (nfCpyNbf(pzSurface, zWork.Out()) != 0)
        return ax_Fail(acName, 23, "nfCpyNbf");
    for (G1Curve& z : *pzList) {
        if (!z.active)
            continue;
        na::SurfaceHolder zNeighbour;
        if (nfCpyNbf(z.neighbour, zNeighbour.Out()) != 0)
            return ax_Fail(acName, 33, "nfCpyNbf");
        G1Samples zS;
        if (gm_CreateSamplingPointsForG1Continuity2(adTol, z.curve, zWork.Get(), zNeighbour.Get(), nullptr, nullptr,
                                                    &zS.count, &zS.params, &zS.points, &zS.uv1, &zS.foot1, &zS.uv2,
                                                    &zS.foot2) != 0)
            return ax_Fail(acName, 53, "gm_CreateSamplingPointsForG1Continuity2");
        // Stays at -1 when no sample has two usable normals. Such a curve cannot raise the
        // maximum, and it remains active because -1 lies below the limit.
        double dEntry = -1.0;
        Uv zEntryUv;
        for (int32_t k = 0; k < zS.count; ++k) {
            double adP[3], adSu[3], adSv[3], adN1[3], adN2[3];
            if (ax_sfvect(adTol, 1, zS.uv1[2 * k], zS.uv1[2 * k + 1], zWork.Get(), adP, adSu, adSv) != 0)
                return ax_Fail(acName, 65, "ax_sfvect");
            const bool bN1 = UnitNormal(adTol, adSu, adSv, adN1);
            if (ax_sfvect(adTol, 1, zS.uv2[2 * k], zS.uv2[2 * k + 1], zNeighbour.Get(), adP, adSu, adSv) != 0)
                return ax_Fail(acName, 75, "ax_sfvect");
            // At a sample where either surface has no usable normal there is no angle to measure,
            // so it is passed over and the others decide.
            if (!bN1 || !UnitNormal(adTol, adSu, adSv, adN2))
                continue;
            const double a = NormalAngle(adTol, adN1, adN2);
            if (a > dEntry) {
                dEntry = a;
                zEntryUv = Uv{zS.uv1[2 * k], zS.uv1[2 * k + 1]};
            }
        }
        // A curve at or above the upper limit is left out altogether. With limits of 1 and 30 and
        // curve maxima of 0.5, 12 and 50, the angle ends at 12 and the status at 0. The worst
        // point follows the maximum even while it is within tolerance.
        if (dEntry > dLargest && dEntry < adFitTol[FIT_UPPER]) {
            if (dEntry > adFitTol[FIT_G1])
                iStatus = 0;
            dLargest = dEntry;
            if (pzWorst != nullptr)
                *pzWorst = zEntryUv;
        }
        if (bFine)
            z.active = dEntry < adFitTol[FIT_UPPER];
    }
    *piStatus = iStatus;
    if (pdAngle != nullptr)
        *pdAngle = dLargest;
    return 0;
}

int st_CheckG1Continuity_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface,
                           G1CurveList* pzList, int bFine, int* piStatus, double* pdAngle, Uv* pzWorst,
                           int* pnCount)
{
    static const char* const acName = "st_CheckG1Continuity_2";
    int nCount = 0;
    if (st_CheckG1Continuity1_2(adTol, adFitTol, pzSurface, 0, pzList, bFine, piStatus, pdAngle, nullptr, nullptr,
                                pzWorst, &nCount) != 0)
        return ax_Fail(acName, 40, "st_CheckG1Continuity1_2");
    // One curve that cannot be compared sends all active curves through the sampling method, which
    // replaces status and angle. Its lack of a count is marked, so that callers do not read 0 as
    // no discontinuity.
    if (*piStatus == -1) {
        if (st_CheckG1Continuity2_2(adTol, adFitTol, pzSurface, pzList, bFine, piStatus, pdAngle, pzWorst) != 0)
            return ax_Fail(acName, 45, "st_CheckG1Continuity2_2");
        nCount = G1_NOT_COUNTED;
    }
    *pnCount = nCount;
    return 0;
}

// Yes or no test of the surface before any change. Angles are looked at only if the gap is within
// tolerance, and the search stops at the first one that needs fitting.
int st_CheckContinuityOriginal_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int nCurve,
                                 NW_CURVE* const* apzCurve, G1CurveList* pzList, int* pnG0Count, int* pnG1Count,
                                 unsigned char* pbContinuous)
{
    static const char* const acName = "st_CheckContinuityOriginal_2";
    double dGap = 0;
    Uv zWorst;
    if (st_CheckG0Continuity_2(adTol, adFitTol, pzSurface, nCurve, apzCurve, &dGap, &zWorst, pnG0Count) != 0)
        return ax_Fail(acName, 43, "st_CheckG0Continuity_2");
    *pbContinuous = 0;
    *pnG1Count = G1_NOT_COUNTED;
    if (dGap > adFitTol[FIT_G0])
        return 0;
    int iStatus = 0, nCount = 0;
    double dAngle = 0;
    if (st_CheckG1Continuity1_2(adTol, adFitTol, pzSurface, 1, pzList, 0, &iStatus, &dAngle, nullptr, nullptr,
                                nullptr, &nCount) != 0)
        return ax_Fail(acName, 47, "st_CheckG1Continuity1_2");
    *pbContinuous = iStatus == 1;
    // Status 0 comes from the early stop, where no count was made, so the not counted mark stays
    // in place.
    if (iStatus != 0)
        *pnG1Count = nCount;
    return 0;
}

int st_CheckContinuity_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, int nCurve,
                         NW_CURVE* const* apzCurve, G1CurveList* pzList, int bFine, Continuity* pzState)
{
    static const char* const acName = "st_CheckContinuity_2";
    if (st_CheckG0Continuity_2(adTol, adFitTol, pzSurface, nCurve, apzCurve, &pzState->g0Gap, &pzState->g0Worst,
                               &pzState->g0Count) != 0)
        return ax_Fail(acName, 35, "st_CheckG0Continuity_2");
    int iStatus = 0;
    // While the gap is still too large the angles are not worth measuring, unless bFine asks for
    // them in order to find the creases.
    if (pzState->g0Gap < adFitTol[FIT_G0] || bFine) {
        double dAngle = 0;
        if (st_CheckG1Continuity_2(adTol, adFitTol, pzSurface, pzList, bFine, &iStatus, &dAngle, &pzState->g1Worst,
                                   &pzState->g1Count) != 0)
            return ax_Fail(acName, 45, "st_CheckG1Continuity_2");
        pzState->g1Angle = dAngle;
    } else {
        // Zero here means not measured. The worst G1 point is left as it was, and iStatus is still
        // 0, so the state cannot become continuous.
        pzState->g1Angle = 0;
        pzState->g1Count = G1_NOT_COUNTED;
    }
    // Both conditions are needed: with bFine the angles can be fine while the gap is not.
    pzState->continuous = pzState->g0Gap < adFitTol[FIT_G0] && iStatus == 1;
    return 0;
}

// Final check before a surface is accepted. On success pdAngle is not written, so the caller's
// value stands.
int st_CheckFineG1_2(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface, G1CurveList* pzList,
                     unsigned char* pbContinuous, double* pdAngle, Uv* pzWorst, int* pnCount)
{
    static const char* const acName = "st_CheckFineG1_2";
    // With an upper limit of 30, an angle of 50 degrees passes the normal check as a crease, but
    // here it counts as a discontinuity, as the limit becomes 135. Curves already switched off
    // remain out.
    double adFine[3] = {adFitTol[0], adFitTol[1], std::max(adFitTol[2], 135.0)};
    int iStatus = 0, nCount = 0;
    double dAngle = 0;
    if (st_CheckG1Continuity_2(adTol, adFine, pzSurface, pzList, 0, &iStatus, &dAngle, pzWorst, &nCount) != 0)
        return ax_Fail(acName, 15, "st_CheckG1Continuity_2");
    *pnCount = nCount;
    if (iStatus == 0) {
        *pbContinuous = 0;
        *pdAngle = dAngle;
    } else if (iStatus == 1) {
        *pbContinuous = 1;
    } else {
        return ax_Fail(acName, 97, "unknown status");
    }
    return 0;
}

// Finds up to two constraint curves near the worst point, nearest first, for the control point
// move to take into account.
int st_GetCurvesCloseToDiscontinuity(const double adTol[3], const double adFitTol[3], NF_SURFACE* pzSurface,
                                     int nCurve, NW_CURVE* const* apzCurve, int nG1, NW_CURVE* const* apzG1,
                                     double dG0Gap, double /*dG1Angle*/, const Uv& zG0Worst, const Uv& zG1Worst,
                                     std::vector<NW_CURVE*>* pzNear)
{
    static const char* const acName = "st_GetCurvesCloseToDiscontinuity";
    pzNear->clear();
    // Position comes first: the G1 place is used only once the gap is within tolerance.
    const Uv& zWorst = dG0Gap > adFitTol[FIT_G0] ? zG0Worst : zG1Worst;
    double adP[3];
    if (ax_sfvect(adTol, 0, zWorst.u, zWorst.v, pzSurface, adP, nullptr, nullptr) != 0)
        return ax_Fail(acName, 15, "ax_sfvect");
    // Keys are unique: of two curves at one distance the first one stays.
    std::map<double, NW_CURVE*> zByDistance;
    const auto Insert = [&](NW_CURVE* pzCurve) -> bool {
        double adFoot[3], t = 0, d = 0;
        int iEnd = 0;
        if (nwCvPrp0(pzCurve, adP, adFoot, &t, &d, &iEnd) > 0)
            return false;
        // A curve that is both a G0 and a G1 constraint is the same record in both lists and gives
        // the same distance, so it enters only once.
        zByDistance.emplace(d, pzCurve);
        return true;
    };
    for (int i = 0; i < nCurve; ++i)
        if (!Insert(apzCurve[i]))
            return ax_Fail(acName, 43, "nwCvPrp0");
    for (int i = 0; i < nG1; ++i)
        if (!Insert(apzG1[i]))
            return ax_Fail(acName, 43, "nwCvPrp0");
    // The map is sorted by distance, so the first curve too far away ends the search. With a gap
    // of 0.05 the limit is 0.1: of the distances 0.05, 0.08 and 0.2 the first two are taken. A gap
    // of 0 yields no curves.
    for (const auto& z : zByDistance) {
        if (pzNear->size() >= 2 || !(z.first < 2.0 * dG0Gap))
            break;
        pzNear->push_back(z.second);
    }
    return 0;
}

} // namespace hl_g1fit
