/*
 * Cuts a traced curve where its side edges end and tells the next curve which sides start afresh.
 * Each side's walk-end point is projected onto the trace, corrected by marching along the side
 * where the foot comes suspiciously early, and the two parameters then decide between a full copy,
 * a leading piece and a degenerate start line. For feature faces, points are first moved to the
 * middle of the cross-section. Results stay in locals until the end, so a failed call leaves the
 * record and the start flags unchanged; a successful one marks at least one side as ended.
 */
#include "vuq_simplify/fillet_intersection/st_StoreTrimmingInfo.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

double Dist(const double* p, const double* q)
{
    const double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The parameter list of the samples, freed on every exit.
struct Params {
    double* pd = nullptr;
    ~Params()
    {
        // ax_free takes the address of a void*, so the double* goes through a local copy.
        void* pv = pd;
        ax_free(&pv);
    }
};

// The middle of the feature surface's cross-section at (u, v): the circular
// parameter is put in the middle of the face's range.
int MiddleOfCrossSection(const double adTol[3], int iCircularDir, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                         double u, double v, double adOut[3])
{
    // 0 means u runs around the cross-section, 1 means v does. Failures here are thrown, so
    // callers must run inside Guard99.
    if (iCircularDir != 0 && iCircularDir != 1)
        throw std::invalid_argument("invalid eCirclularParam dir");
    double adBox[4] = {0, 0, 0, 0};
    if (ax_CalculateUVMinMaxOfFace(adTol, pzFace, &adBox[0], &adBox[1], &adBox[2], &adBox[3]) != 0)
        throw std::runtime_error("ax_CalculateUVMinMaxOfFace");
    // Only the circular parameter is replaced; the other keeps the position along the face. With
    // direction 0 and a u range of 0 to 1.5, the point is taken at u = 0.75 and the given v.
    if (iCircularDir == 1)
        v = 0.5 * (adBox[2] + adBox[3]);
    else
        u = 0.5 * (adBox[0] + adBox[1]);
    if (ax_sfvect(adTol, 0, u, v, pzSurface, adOut, nullptr, nullptr) != 0)
        throw std::runtime_error("ax_sfvect");
    return 0;
}

// The surface still belongs to the face and must not be freed by the caller. Throws instead of
// returning null, so it too needs Guard99 around it.
NF_SURFACE* FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        throw std::runtime_error("ax_GetFaceSurfGeometryPtr");
    return pz;
}

// Runs the body and passes its return value through; anything thrown becomes a logged 99, so no
// exception leaves the public functions that use it.
template <class Body>
int Guard99(const char* acName, Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        return ax_Fail(acName, 99, e.what());
    } catch (...) {
        return ax_Fail(acName, 99, "exception");
    }
}

// Tests only the piece from t0 to t1 against dLength; the measured length and its precision flag
// are dropped. The return value is the error code, the answer is in *pbShort.
int Short(const double adTol[3], double dLength, NW_CURVE* pzCurve, double t0, double t1, int* pbShort)
{
    double d = 0;
    int iPrecise = 0;
    return gm_IsShortCurve(adTol, dLength, pzCurve, 0, t0, t1, pbShort, &d, &iPrecise);
}

// The piece [a, c] of the curve; the rest is freed. The break snaps to an
// end knot when the piece beyond c is shorter than the point tolerance,
// which the length estimate of the short tests can miss: *piDegenerate then
// says which piece vanished (1 the head, 2 the tail) and no piece is made.
int Head(const double adTol[3], NW_CURVE* pzCurve, double c, NW_CURVE** ppzOut, int* piDegenerate)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzFirst = nullptr;
    NW_CURVE* pzRest = nullptr;
    *piDegenerate = 0;
    const int iRc = nwBrkNb4(&zTol, c, pzCurve, piDegenerate, &pzFirst, &pzRest);
    // Owned from here on, so the piece beyond c is freed on each way out.
    sp_fic::CurvePtr zRest(pzRest);
    // A negative return with 1 or 2 is an answer, not a failure: the error stack is emptied and 0
    // returned with *ppzOut untouched. Callers therefore have to look at *piDegenerate before
    // using the piece.
    if (iRc < 0 && (*piDegenerate == 1 || *piDegenerate == 2)) {
        sp_fic::CurvePtr zFirst(pzFirst);
        erClear();
        return 0;
    }
    *piDegenerate = 0;
    // Any other nonzero return, or a missing first piece, is a real failure; a first piece that
    // was made is freed, as the caller gets none.
    if (iRc != 0 || pzFirst == nullptr) {
        sp_fic::CurvePtr zFirst(pzFirst);
        return 1;
    }
    *ppzOut = pzFirst;
    return 0;
}

// The record takes ownership of pz, and the curve it held is freed on return. pz must therefore
// not be the curve already stored.
void SetTrimmed(SP_INTERSECTION_GEOMETRY* pzGeom, NW_CURVE* pz)
{
    sp_fic::CurvePtr zOld(pzGeom->pzTrimmedCurve);
    pzGeom->pzTrimmedCurve = pz;
}

// The parameter at which the curve passes nearest to the line through adA
// and adB: from the curve's point nearest the segment's middle, Newton steps
// to the nearest points of the curve's tangent line and that line. Left at
// the middle's foot where the two run parallel.
int NearestToChord(const double adTol[3], NW_CURVE* pzCurve, const double adA[3], const double adB[3], double dLo,
                   double dHi, double* pdParam)
{
    const double adMid[3] = {0.5 * (adA[0] + adB[0]), 0.5 * (adA[1] + adB[1]), 0.5 * (adA[2] + adB[2])};
    double t = 0;
    if (ax_cvprp0(adTol, adTol[2], pzCurve, adMid, &t, nullptr, nullptr) != 0)
        return 1;
    const double adD[3] = {adB[0] - adA[0], adB[1] - adA[1], adB[2] - adA[2]};
    auto Dot = [](const double* p, const double* q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    // Squared length of the chord. When the two points nearly coincide it does not exceed
    // adTol[1], the loop is not entered and the middle's foot stands.
    const double c = Dot(adD, adD);
    // At most 32 steps; running out of them is no error, the last parameter is used.
    for (int i = 0; i < 32 && c > adTol[1]; ++i) {
        double adP[3], adT[3];
        if (ax_gtptvc(adTol, 1, t, pzCurve, adP, adT, nullptr) != 0)
            return 1;
        const double adW[3] = {adP[0] - adA[0], adP[1] - adA[1], adP[2] - adA[2]};
        const double a = Dot(adT, adT), b = Dot(adT, adD), d = Dot(adT, adW), e = Dot(adD, adW);
        const double dDenom = a * c - b * b;
        // The denominator equals a * c times the squared sine of the angle between tangent and
        // chord, so the test is relative to both lengths. Written negated, it also stops on a zero
        // tangent or a NaN.
        if (!(dDenom > adTol[1] * a * c))
            break;
        // The closest-point step between two lines. For a chord from (0,0,0) to (2,0,0), a curve
        // point (0.5,1,0) and tangent (0,-1,0): a = 1, b = 0, c = 4, d = -1, e = 1, so the step is
        // 4 / 4 = 1 and leads to (0.5,0,0) on the chord.
        const double dStep = (b * e - c * d) / dDenom;
        // Kept inside the curve's range, since a tangent step can overshoot. A step held at the
        // limit moves nothing and so ends the loop below.
        const double tNext = std::min(dHi, std::max(dLo, t + dStep));
        // The tangent length turns the parameter change into an approximate distance, which makes
        // the stop independent of how the curve is parameterised.
        const double dMove = std::fabs(tNext - t) * std::sqrt(a);
        t = tNext;
        if (dMove < adTol[1])
            break;
    }
    *pdParam = t;
    return 0;
}

}  // namespace

int st_GetRefPointForPntFromSrf(const double adTol[3], int iCircularDir, const double adPoint[3],
                                AX_ELEMENT* pzFace, double adOut[3])
{
    return Guard99("st_GetRefPointForPntFromSrf", [&] {
        if (adTol == nullptr || adPoint == nullptr || adOut == nullptr)
            throw std::invalid_argument("NULL pointer");
        NF_SURFACE* pzSurface = FaceSurface(pzFace);
        double adFoot[3], u = 0, v = 0, d = 0;
        int iStatus = 0;
        // Only u and v are used further; the foot and the distance are dropped. A return of -1 is
        // accepted along with the parameters it gives.
        const int iRc = nfSfPrp0(pzSurface, adPoint, adFoot, &u, &v, &d, &iStatus);
        if (iRc != 0 && iRc != -1)
            throw std::runtime_error("nfSfPrp0");
        return MiddleOfCrossSection(adTol, iCircularDir, pzFace, pzSurface, u, v, adOut);
    });
}

int st_GetRefPonitForEndVtxFromSrf(const double adTol[3], int iCircularDir, AX_ELEMENT* pzVertex,
                                   AX_ELEMENT* pzFace, double adOut[3])
{
    return Guard99("st_GetRefPonitForEndVtxFromSrf", [&] {
        if (adTol == nullptr || adOut == nullptr)
            throw std::invalid_argument("NULL pointer");
        NF_SURFACE* pzSurface = FaceSurface(pzFace);
        double dGap = 0, adUv[2] = {0, 0};
        // No projection is needed here, as the vertex's parameters on the face come with the gap.
        // The gap itself is not tested.
        if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
            throw std::runtime_error("ax_GetVertexSurfGap2");
        return MiddleOfCrossSection(adTol, iCircularDir, pzFace, pzSurface, adUv[0], adUv[1], adOut);
    });
}

int st_CheckRelationBetweenIntCrvAndEdge(const double adTol[3], double dTol, AX_ELEMENT* pzUvc,
                                         const double* adWalkEnd, NW_CURVE* pzTrimmed, int* pbOn,
                                         double* pdDistance)
{
    static const char* const acName = "st_CheckRelationBetweenIntCrvAndEdge";
    if (adTol == nullptr || pzTrimmed == nullptr || pbOn == nullptr || pdDistance == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvc3DCurveGeometryPtr");
    double adStart[3], adEnd[3];
    if (gm_GetNbcTerminals(adTol, pzTrimmed, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "gm_GetNbcTerminals");
    double t = 0, adFoot[3];
    // The end's foot on the edge is compared, not the end itself: a trace may run beside the edge
    // at some distance, and only the position along the edge counts. With dTol 0.001, a foot
    // 0.0004 from the walk end is on, one exactly 0.001 away is not.
    if (ax_cvprp0(adTol, adTol[2], pzCurve, adEnd, &t, adFoot, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_cvprp0");
    *pdDistance = adWalkEnd == nullptr ? 0.0 : Dist(adFoot, adWalkEnd);
    *pbOn = dTol > *pdDistance ? 1 : 0;
    return 0;
}

int st_CreateDegenLineAtStart(const double adTol[3], NW_CURVE* pzTraced, SP_INTERSECTION_GEOMETRY* pzGeom)
{
    static const char* const acName = "st_CreateDegenLineAtStart";
    if (adTol == nullptr || pzTraced == nullptr || pzGeom == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adStart[3], adEnd[3];
    if (gm_GetNbcTerminals(adTol, pzTraced, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_GetNbcTerminals");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    // Both line ends are the start point, giving a curve of zero length that still has valid
    // terminals for later steps.
    if (nwCvLnNb(&zTol, 0, adStart, adStart, &pz) != 0 || pz == nullptr) {
        sp_fic::CurvePtr zDrop(pz);
        return ax_Fail(acName, 12, "nwCvLnNb");
    }
    SetTrimmed(pzGeom, pz);
    return 0;
}

// A walk end belongs far along its side, so a foot that comes early on the trace is doubtful. With
// a side of length 2 and a trace of length 1.5 over 0 to 1, t = 0.05 covers 0.075, less than half
// the side, and is re-checked; t = 0.95 lies beyond 90 percent and is not.
int st_DecideToRecheckNearestPoint(const double adTol[3], double dTol, NW_CURVE* pzTraced, NW_CURVE* pzSide,
                                   double t, int* pbRecheck)
{
    static const char* const acName = "st_DecideToRecheckNearestPoint";
    if (adTol == nullptr || pzTraced == nullptr || pzSide == nullptr || pbRecheck == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRecheck = 0;
    int bShort = 0, iPrecise = 0;
    double dTraced = 0, dSide = 0;
    if (gm_IsShortCurve(adTol, dTol, pzTraced, 1, 0, 0, &bShort, &dTraced, &iPrecise) != 0)
        return ax_Fail(acName, 11, "gm_IsShortCurve");
    // A trace shorter than the tolerance has no room for a wrong foot.
    if (bShort)
        return 0;
    double s = 0, e = 0;
    if (gm_GetCurveParamRange(pzTraced, &s, &e) != 0)
        return ax_Fail(acName, 12, "gm_GetCurveParamRange");
    int bSideShort = 0;
    if (gm_IsShortCurve(adTol, dTol, pzSide, 1, 0, 0, &bSideShort, &dSide, &iPrecise) != 0)
        return ax_Fail(acName, 22, "gm_IsShortCurve");
    int iOpen = 0;
    if (gm_CheckNbcOpnCls(adTol, adTol[2], pzSide, &iOpen) != 0)
        return ax_Fail(acName, 23, "gm_CheckNbcOpnCls");
    // An open side shorter than the trace settles the answer as no: a side of 2 against a trace of
    // 10 is not re-checked whatever t is. A closed side goes on to the length comparison even when
    // shorter.
    if ((iOpen == 0 && dSide < dTraced) || t > 0.1 * s + 0.9 * e)
        return 0;
    double dPart = 0;
    if (ax_CalculatePartCurveLengthByPassPoints(adTol, pzTraced, s, t, &dPart) != 0)
        return ax_Fail(acName, 24, "ax_CalculatePartCurveLengthByPassPoints");
    *pbRecheck = dPart < 0.5 * dSide ? 1 : 0;
    return 0;
}

// Follows the side sample by sample, each projection starting from the previous foot, so the foot
// moves along the trace instead of jumping to another near part of it. The result is the largest
// parameter met, not the last one.
int st_CheckNearestPointByTracing(const double adTol[3], NW_CURVE* pzSide, NW_CURVE* pzTraced, int bReverse,
                                  int bNotBridge, int iCircularDir, AX_ELEMENT* pzFace, double* pdParam,
                                  double adPoint[3])
{
    static const char* const acName = "st_CheckNearestPointByTracing";
    if (adTol == nullptr || pzSide == nullptr || pzTraced == nullptr || pdParam == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    if (ac_GetNbcOrder(pzSide, &n) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcOrder");
    int bRational = 0;
    if (gm_CheckNbcRational(adTol[1], pzSide, &bRational) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbcRational");
    // A rational curve gets four times the sampling number: order 4 asks for 16 instead of 4.
    if (bRational == 1)
        n *= 4;
    Params zParams;
    int nSample = 0;
    if (gm_SamplePointsOnCurve(adTol[1], pzSide, std::max(n, 1), &nSample, &zParams.pd) != 0 ||
        zParams.pd == nullptr)
        return ax_Fail(acName, 13, "gm_SamplePointsOnCurve");
    // The march must start where the trace starts, so the parameters are turned round when the
    // side curve runs against the walk.
    if (bReverse)
        std::reverse(zParams.pd, zParams.pd + nSample);
    double s = 0, e = 0;
    if (gm_GetCurveParamRange(pzTraced, &s, &e) != 0)
        return ax_Fail(acName, 14, "gm_GetCurveParamRange");
    // The best parameter starts at the beginning of the trace, which is also the result if no
    // sample gets farther.
    double dBest = s, dFrom = s;
    for (int i = 0; i < nSample; ++i) {
        double adSample[3];
        if (ax_gtptvc(adTol, 0, zParams.pd[i], pzSide, adSample, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_gtptvc");
        if (bNotBridge) {
            double adRef[3];
            // Failing to reach the middle of the cross-section is not fatal: the sample on the
            // side edge itself is projected instead, with a warning.
            if (st_GetRefPointForPntFromSrf(adTol, iCircularDir, adSample, pzFace, adRef) == 0)
                std::copy(adRef, adRef + 3, adSample);
            else
                ax_Warn(acName, 0, "st_GetRefPointForPntFromSrf");
        }
        double t = 0;
        if (ax_cvprp1(adTol, adTol[2], pzTraced, adSample, dFrom, &t, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_cvprp1");
        // A foot may fall back between samples; the maximum keeps the farthest while the next
        // search still starts from the latest foot.
        dBest = std::max(dBest, t);
        // At the trace's end no later sample can get farther, so the rest are skipped.
        if (std::fabs(e - t) < adTol[1])
            break;
        dFrom = t;
    }
    // Evaluated at the best parameter, so that the point and parameter handed back belong
    // together.
    if (ax_gtptvc(adTol, 0, dBest, pzTraced, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "ax_gtptvc");
    *pdParam = dBest;
    return 0;
}

// Works in place: a side whose foot is not in doubt keeps its projected values. After an error
// side 0 may already hold corrected values while side 1 does not.
int st_ValidateNearestPoints(const double adTol[3], double dTrimTol, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1,
                             const double* /*adEnd0*/, const double* /*adEnd1*/, NW_CURVE* pzTraced, int bNotBridge,
                             int iCircularDir, AX_ELEMENT* pzFace, double adParam[2], double adNearest[2][3])
{
    static const char* const acName = "st_ValidateNearestPoints";
    if (adTol == nullptr || pzTraced == nullptr || adParam == nullptr || adNearest == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* const apzUvc[2] = {pzUvc0, pzUvc1};
    for (int k = 0; k < 2; ++k) {
        NW_CURVE* pzSide = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(apzUvc[k], &pzSide) != 0 || pzSide == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvc3DCurveGeometryPtr");
        int iDir = 0;
        if (ax_getdir(apzUvc[k], &iDir) != 0)
            return ax_Fail(acName, 22, "ax_getdir");
        // Samples run in the walking direction: side 0 with its loop, side 1
        // against it.
        const int bReverse = k == 0 ? iDir != 1 : iDir == 1;
        int bRecheck = 0;
        if (st_DecideToRecheckNearestPoint(adTol, dTrimTol, pzTraced, pzSide, adParam[k], &bRecheck) != 0)
            return ax_Fail(acName, 22, "st_DecideToRecheckNearestPoint");
        if (bRecheck && st_CheckNearestPointByTracing(adTol, pzSide, pzTraced, bReverse, bNotBridge, iCircularDir,
                                                      pzFace, &adParam[k], adNearest[k]) != 0)
            return ax_Fail(acName, 31, "st_CheckNearestPointByTracing");
    }
    return 0;
}

int st_StoreTrimmingInfo(const double adTol[3], double dTrimTol, int* pbStart0, AX_ELEMENT* pzUvc0, int* pbStart1,
                         AX_ELEMENT* pzUvc1, int bNotBridge, int iCircularDir, SP_INTERSECTION_GEOMETRY* pzGeom)
{
    static const char* const acName = "st_StoreTrimmingInfo";
    if (adTol == nullptr || pbStart0 == nullptr || pbStart1 == nullptr || pzGeom == nullptr ||
        pzGeom->pzTracedCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NW_CURVE* const pzCurve = pzGeom->pzTracedCurve;
    // A bridge's sides lie on a temporary loop without a face; the face is
    // read only for a feature face's cross sections.
    AX_ELEMENT* pzFace = nullptr;
    // The face may be null for a bridge only; the cross-section helpers below would fail on it.
    if (ax_GetUvcFace(pzUvc0, &pzFace) != 0 || (bNotBridge && pzFace == nullptr))
        return ax_Fail(acName, 10, "ax_GetUvcFace");

    // Side 0 walks with its loop and ends at its uv curve's last vertex;
    // side 1 walks against it and ends at the first.
    AX_ELEMENT* const apzUvc[2] = {pzUvc0, pzUvc1};
    // Indexing the flags by side lets one loop serve both, with k = 0 and k = 1 differing only in
    // which end is the start.
    int* const apbStart[2] = {pbStart0, pbStart1};
    AX_ELEMENT* apzNeighbor[2] = {nullptr, nullptr};
    AX_ELEMENT* apzStartVtx[2] = {nullptr, nullptr};
    AX_ELEMENT* apzWalkEndVtx[2] = {nullptr, nullptr};
    double adWalkEnd[2][3];
    for (int k = 0; k < 2; ++k) {
        if (ax_GetUvcNextInEdge(apzUvc[k], &apzNeighbor[k]) != 0)
            return ax_Fail(acName, k == 0 ? 11 : 21, "ax_GetUvcNextInEdge");
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLast = nullptr;
        double adS[3], adE[3];
        int iDir = 0;
        // The vertices and points come in loop order, so first and last change roles for side 1,
        // which is walked the other way.
        if (ax_GetUvcInfoInLoop(apzUvc[k], &iDir, nullptr, &pzFirst, &pzLast, adS, adE) != 0)
            return ax_Fail(acName, k == 0 ? 12 : 22, "ax_GetUvcInfoInLoop");
        apzStartVtx[k] = k == 0 ? pzFirst : pzLast;
        apzWalkEndVtx[k] = k == 0 ? pzLast : pzFirst;
        std::copy(k == 0 ? adE : adS, (k == 0 ? adE : adS) + 3, adWalkEnd[k]);
    }

    double adParam[2], adNearest[2][3];
    for (int k = 0; k < 2; ++k) {
        double adRef[3];
        // The walk end itself is the fallback: it is projected for a bridge, and for a feature
        // face when the cross-section middle cannot be found.
        std::copy(adWalkEnd[k], adWalkEnd[k] + 3, adRef);
        if (bNotBridge) {
            double adOnSrf[3];
            if (st_GetRefPonitForEndVtxFromSrf(adTol, iCircularDir, apzWalkEndVtx[k], pzFace, adOnSrf) == 0)
                std::copy(adOnSrf, adOnSrf + 3, adRef);
            else
                ax_Warn(acName, 0, "st_GetRefPonitForEndVtxFromSrf");
        }
        // For a trace from x = 0 to x = 2.5 over 0 to 1 and sides ending at x = 2, both parameters
        // come out as 0.8.
        if (ax_cvprp0(adTol, adTol[2], pzCurve, adRef, &adParam[k], adNearest[k], nullptr) != 0)
            return ax_Fail(acName, 31, "ax_cvprp0");
    }
    // Has to come before the parameters are compared, because a foot that jumped would cut the
    // curve at the wrong side's end.
    if (st_ValidateNearestPoints(adTol, dTrimTol, pzUvc0, pzUvc1, adWalkEnd[0], adWalkEnd[1], pzCurve, bNotBridge,
                                 iCircularDir, pzFace, adParam, adNearest) != 0)
        return ax_Fail(acName, 32, "st_ValidateNearestPoints");
    double a = 0, b = 0;
    if (gm_GetCurveParamRange(pzCurve, &a, &b) != 0)
        return ax_Fail(acName, 32, "gm_GetCurveParamRange");
    // A bridge's loop holds its two sides only: when side 1's curve follows
    // side 0's, both are their sides' last and the bridge ends here. It ends
    // where it crosses from one side's end to the other's, as it starts
    // between their first points; cut at the first side's end it stopped
    // short of the face that closes the gap there, which then took a vertex
    // off its surface.
    bool bBridgeEnd = false;
    double dBridgeEnd = b;
    if (!bNotBridge) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(pzUvc0, &pzNext) != 0)
            return ax_Fail(acName, 34, "ax_GetNonDegenUvcNextInLoop");
        bBridgeEnd = pzNext == pzUvc1;
        if (bBridgeEnd && NearestToChord(adTol, pzCurve, adWalkEnd[0], adWalkEnd[1], a, b, &dBridgeEnd) != 0)
            return ax_Fail(acName, 35, "ax_gtptvc");
    }

    // Every fallible step runs before the record changes.
    NW_CURVE* pzTrimmed = nullptr;
    int bDegenerate = 0;
    int abEnded[2] = {0, 0};
    // Both feet are within the trimming tolerance of each other, so the sides count as ending at
    // one place. In the example above h = 0.8, the piece up to x = 2 is kept and both sides end.
    if (!bBridgeEnd && Dist(adNearest[0], adNearest[1]) < dTrimTol) {
        // The later of the two, so that the cut does not fall before either side's end.
        const double h = std::max(adParam[0], adParam[1]);
        int bTailShort = 0;
        if (h < b && Short(adTol, adTol[2], pzCurve, h, b, &bTailShort) != 0)
            return ax_Fail(acName, 42, "gm_IsShortCurve");
        if (h >= b)
            bTailShort = 1;
        int bHeadShort = 0, iVanished = 0;
        // The break is tried unless the head is known to be short; a length test that fails is not
        // an error here and leaves the decision to the break.
        if (h < b && h > a && !(Short(adTol, adTol[2], pzCurve, a, h, &bHeadShort) == 0 && bHeadShort)) {
            if (Head(adTol, pzCurve, h, &pzTrimmed, &iVanished) != 0)
                return ax_Fail(acName, 43, "nwBrkNb3");
            // The break snapped to the curve's end, so nothing worth keeping lies beyond h.
            if (iVanished == 2)
                bTailShort = 1;
        }
        // Only an empty or vanished tail leads to a full copy. A tail that is merely short is
        // still cut off at h.
        if (h >= b || iVanished == 2) {
            if (nwCpyNbs(pzCurve, &pzTrimmed) != 0 || pzTrimmed == nullptr)
                return ax_Fail(acName, 33, "nwCpyNbs");
        } else if (h <= a || bHeadShort || iVanished == 1) {
            bDegenerate = 1;
        }
        // Holds the curve until the release below, so the error returns in between free it.
        sp_fic::CurvePtr zTrimmed(pzTrimmed);
        if (bDegenerate) {
            // A scratch record receives the line, because pzGeom must stay unchanged until nothing
            // more can fail. Ownership then moves to zTrimmed.
            SP_INTERSECTION_GEOMETRY zProbe = {};
            if (st_CreateDegenLineAtStart(adTol, pzCurve, &zProbe) != 0)
                return ax_Fail(acName, 62, "st_CreateDegenLineAtStart");
            zTrimmed.reset(zProbe.pzTrimmedCurve);
        }
        // With no real tail the trace may have stopped before a side was finished, so each side is
        // checked against its own edge instead of being taken as ended.
        if (bTailShort) {
            double adDist[2] = {0, 0};
            for (int k = 0; k < 2; ++k)
                if (st_CheckRelationBetweenIntCrvAndEdge(adTol, dTrimTol, apzUvc[k], adWalkEnd[k], zTrimmed.get(),
                                                         &abEnded[k], &adDist[k]) != 0)
                    return ax_Fail(acName, 51, "st_CheckRelationBetweenIntCrvAndEdge");
            // If neither end is reached, the nearer side is taken as ended, side 0 on a tie, so
            // that at least one side ends with the curve. Distances 0.3 and 0.2 mark side 1.
            if (!abEnded[0] && !abEnded[1])
                abEnded[adDist[1] < adDist[0] ? 1 : 0] = 1;
        } else {
            // The trace ran on past h, so the cut there was made by the ends of both sides.
            abEnded[0] = abEnded[1] = 1;
        }
        pzTrimmed = zTrimmed.release();
    } else {
        // The side that ends first cuts the curve; at a bridge's end both
        // sides end where it crosses.
        const int k = adParam[1] > adParam[0] ? 0 : 1;
        // Puts the side into the error code: a failed break returns 63 for side 0 and 73 for side
        // 1.
        const int iBase = k == 0 ? 60 : 70;
        // With parameters 0.8 and 0.5 the cut is at 0.5 and only side 1 ends; side 0 goes on along
        // the next curve. Equal parameters also choose side 1.
        abEnded[k] = 1;
        if (bBridgeEnd)
            abEnded[1 - k] = 1;
        // A foot outside the range is pulled to the nearer end, where the tests below turn it into
        // a full copy or a degenerate line.
        const double c = std::min(b, std::max(a, bBridgeEnd ? dBridgeEnd : adParam[k]));
        int bTailShort = 0, bHeadShort = 0;
        if (c < b && Short(adTol, adTol[0], pzCurve, c, b, &bTailShort) != 0)
            return ax_Fail(acName, 66, "gm_IsShortCurve");
        if (c >= b)
            bTailShort = 1;
        // The head is looked at only when the tail is long enough, so a curve short on both sides
        // of c is copied whole rather than made degenerate.
        if (!bTailShort && c > a && Short(adTol, adTol[0], pzCurve, a, c, &bHeadShort) != 0)
            return ax_Fail(acName, 65, "gm_IsShortCurve");
        if (!bTailShort && c <= a)
            bHeadShort = 1;
        int iVanished = 0;
        // Both pieces passed the length estimate, yet the break can still find one of them
        // vanished; the two tests after it feed that back into the same flags.
        if (!bTailShort && !bHeadShort && Head(adTol, pzCurve, c, &pzTrimmed, &iVanished) != 0)
            return ax_Fail(acName, iBase + 3, "nwBrkNb3");
        if (iVanished == 2)
            bTailShort = 1;
        if (iVanished == 1)
            bHeadShort = 1;
        // Unlike the branch for coinciding ends, a short tail is not cut off here: the whole curve
        // is kept and runs slightly past c.
        if (bTailShort) {
            if (nwCpyNbs(pzCurve, &pzTrimmed) != 0 || pzTrimmed == nullptr)
                return ax_Fail(acName, iBase + 1, "nwCpyNbs");
        } else if (bHeadShort) {
            SP_INTERSECTION_GEOMETRY zProbe = {};
            if (st_CreateDegenLineAtStart(adTol, pzCurve, &zProbe) != 0)
                return ax_Fail(acName, iBase + 2, "st_CreateDegenLineAtStart");
            // The line passes from the scratch record to pzTrimmed, which the real record takes
            // over below.
            pzTrimmed = zProbe.pzTrimmedCurve;
            bDegenerate = 1;
        }
    }

    // Nothing from here on can fail, so the record and the flags change together.
    SetTrimmed(pzGeom, pzTrimmed);
    // Set but not cleared here, so the record has to arrive with the flag at 0.
    if (bDegenerate)
        pzGeom->bDegenerateStart = 1;
    // Each flag is read for the start vertex before it is overwritten with the end state. The two
    // flags must be separate variables, or side 1 would read side 0's result.
    for (int k = 0; k < 2; ++k) {
        SP_INTERSECTION_SIDE& zSide = pzGeom->azSide[k];
        zSide.pzNeighborUvc = apzNeighbor[k];
        zSide.pzStartVertex = *apbStart[k] ? apzStartVtx[k] : nullptr;
        // Null tells that the side runs on beyond this curve. Its flag then becomes 0, and the
        // next curve gets no start vertex on that side.
        zSide.pzEndVertex = abEnded[k] ? apzWalkEndVtx[k] : nullptr;
        *apbStart[k] = abEnded[k];
    }
    return 0;
}
