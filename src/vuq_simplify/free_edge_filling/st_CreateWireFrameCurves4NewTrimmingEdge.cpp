/*
 * Builds the curves that trim a new face around a ring of positions and turns them into edges.
 * Each position gets an intersection curve, neighbouring curves are intersected, and the meeting
 * is stored twice: as the end side of one position and the start side of the next. Later steps
 * swap a curve for its alternative, drop meetings with wide gaps, create the edges and reshape the
 * loop. The shared state is the array of AX_INT_TRY_POS, changed in place, so the order of the
 * steps in the last function matters. Replacing a curve makes parameters stored on it meaningless;
 * they must be written again.
 */
#include "vuq_simplify/free_edge_filling/st_CreateWireFrameCurves4NewTrimmingEdge.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/edge_sequence/st_RelatedFaceOrNone.h"
#include "vuq_topology/face_extension/extending_face/ax_CalculateIntersectionPointBetween2Nbc.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_ModifyLoopShape.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RecoverAmbiguousCase.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionBetweenPointAndCurve.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsLineGoingInsideOfFace.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"
#include "nurbs/nw/nw_conic.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>
#include <memory>

namespace {

const char* const NAME = "st_CreateWireFrameCurves4NewTrimmingEdge";
const double ST_PI = 3.14159265358979323846;
const double ST_MAX_PARAM_RATIO = 1.2;
const double ST_BETTER_GAP_RATIO = 0.75;
const double ST_SHAPE_CHECK_RATIO = 0.4;

// One meeting point of two curves as the intersection reports it.
struct st_Meeting {
    AX_CURVE_INTERSECTION_POINT z{};
    int bFound = 0;
    int iDir1 = 0;
    int iDir2 = 0;
};

// Passes the intersection's return code on unchanged; pzOut is adjusted only on success, and iDir2
// stays as reported.
int st_Intersect(const double adTol[3], double dW, NW_CURVE* pzA, NW_CURVE* pzB, st_Meeting* pzOut)
{
    const int iRc = ax_CalculateIntersectionPointBetween2Nbc(adTol, dW, pzA, pzB, &pzOut->z, &pzOut->bFound,
                                                             &pzOut->iDir1, &pzOut->iDir2);
    // A meeting that touches needs no direction of its own.
    if (iRc == 0 && pzOut->iDir1 == 1 && pzOut->z.dDist < dW)
        pzOut->iDir1 = 0;
    return iRc;
}

// The meeting as the next side of the first curve's position and the
// previous side of the second's.
void st_WriteNext(AX_INT_TRY_POS* pzPos, const st_Meeting& m)
{
    pzPos->fEndKnown = m.bFound != 0 ? 1u : 0u;
    pzPos->dEndParam = m.z.dParam1;
    pzPos->dEndGap = m.z.dDist;
    pzPos->iEndRank = m.iDir1;
    pzPos->iEndRank2 = m.iDir2;
}
// Takes dParam2, the parameter on the second curve. The two direction values keep their order, so
// iStartRank holds the same iDir1 as the neighbour's iEndRank.
void st_WritePrev(AX_INT_TRY_POS* pzPos, const st_Meeting& m)
{
    pzPos->fStartKnown = m.bFound != 0 ? 1u : 0u;
    pzPos->dStartParam = m.z.dParam2;
    pzPos->dStartGap = m.z.dDist;
    pzPos->iStartRank = m.iDir1;
    pzPos->iStartRank2 = m.iDir2;
}
// Writes both copies together so that they cannot disagree. A default st_Meeting clears both known
// flags and zeroes the parameters and gaps.
void st_Write(AX_INT_TRY_POS* pzFirst, AX_INT_TRY_POS* pzSecond, const st_Meeting& m)
{
    st_WriteNext(pzFirst, m);
    st_WritePrev(pzSecond, m);
}

// The angle in radians between the first derivatives of A at tA and B at tB.
double st_CalcAngleAtIntersection(const double adTol[3], NW_CURVE* pzA, double tA, NW_CURVE* pzB, double tB)
{
    // adP only receives the points, which are not needed. Failures are thrown, not returned, and
    // st_ValidateIntersectionDirection has no guard of its own, so they travel on to its caller.
    double adP[3], adDA[3], adDB[3], dAngle = 0.0;
    if (ax_gtptvc(adTol, 1, tA, pzA, adP, adDA, nullptr) != 0 || ax_gtptvc(adTol, 1, tB, pzB, adP, adDB, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_gtptvc", __FILE__, __LINE__);
    if (hxVecRad(adTol[0], adDA, adDB, &dAngle) != 0)
        throw KxuRuntimeErrorWithMsg("hxVecRad", __FILE__, __LINE__);
    return dAngle;
}

// Lets a curve be released on the many early returns. The deleter works on its own copy of the
// pointer because nwFreNbs wants an address.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The straight segment between two points (a UV segment with z = 0), or null.
CurvePtr st_Line(const double adTol[3], const double a[3], const double b[3])
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pz = nullptr;
    // A curve handed back together with an error is released here, so callers need to test only
    // for null.
    if (nwCvLnNb(&zTol, 0, a, b, &pz) != 0 || pz == nullptr) {
        if (pz != nullptr)
            nwFreNbs(&pz);
        return CurvePtr();
    }
    return CurvePtr(pz);
}

// The curve in the slot gives way to the new one.
void st_Replace(NW_CURVE** ppzSlot, CurvePtr pzNew)
{
    // The slot takes over ownership, so the new curve must be complete before this call: the old
    // one is gone afterwards.
    if (*ppzSlot != nullptr)
        nwFreNbs(ppzSlot);
    *ppzSlot = pzNew.release();
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The related face of a work uv-curve and its surface; null face for none.
int st_FaceAndSurface(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, NF_SURFACE** ppzSurface)
{
    *ppzSurface = nullptr;
    // No related face is not an error: the result is 0 with face and surface both null. Callers
    // that need a surface therefore test the pointer as well as the code.
    const int iRc = st_RelatedFace(pzUvc, ppzFace);
    if (iRc != 0 || *ppzFace == nullptr)
        return iRc;
    if (ax_GetFaceSurfGeometryPtr(*ppzFace, ppzSurface) != 0 || *ppzSurface == nullptr)
        return 1;
    return 0;
}

} // namespace

// Whether B passes round the start of A: B's samples lie on both sides of
// the plane through A's start across A's start tangent, and from each end
// of B the samples up to the crossing open an angle of at least a right
// angle at that start point.
bool st_IsIntersectionCurveRoundingAroundPoint(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB)
{
    using P3 = std::array<double, 3>;
    P3 p{}, e{}, adD{}, adDEnd{}, d{};
    // A missing curve answers false, so the caller may pass a neighbour that has none. A start
    // tangent that cannot be normalised defines no plane and also answers false.
    if (pzA == nullptr || pzB == nullptr ||
        gm_GetNbcTerminals(adTol, pzA, 1, p.data(), e.data(), adD.data(), adDEnd.data()) != 0 ||
        hxVecUnt(adTol[0], adD.data(), d.data()) != 0)
        return false;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return false;
    // A rational curve is sampled with twice the value: mord 4 gives 4, or 8 when ratflg is set.
    const int m = pzB->mord * (pzB->ratflg != 0 ? 2 : 1);
    int n = 0;
    double* adT = nullptr;
    const int iRc = gm_SamplePointsOnCurve(adTol[0], pzB, std::max(m, 1), &n, &adT);
    std::vector<double> vT;
    // Copied and released before the return code is looked at, so the returns that follow have no
    // array to free.
    if (adT != nullptr)
        vT.assign(adT, adT + n);
    void* pv = adT;
    ax_free(&pv);
    if (iRc != 0 || vT.size() < 2)
        return false;
    std::vector<P3> vQ(vT.size());
    std::vector<int> viSide(vT.size());
    for (size_t k = 0; k < vT.size(); ++k) {
        if (ax_gtptvc(adTol, 0, vT[k], pzB, vQ[k].data(), nullptr, nullptr) != 0)
            return false;
        // The signed distance of the sample from the plane, positive on the side A runs to.
        // Samples within tolerance 0 of the plane get side 0.
        const double dS = d[0] * (vQ[k][0] - p[0]) + d[1] * (vQ[k][1] - p[1]) + d[2] * (vQ[k][2] - p[2]);
        viSide[k] = std::fabs(dS) < dTol0 ? 0 : (dS > 0 ? 1 : -1);
    }
    // The two ends must lie on strictly opposite sides. Sides 1 and -1 give -1 and go on; an end
    // on the plane gives 0 and ends the test.
    if (viSide.front() * viSide.back() >= 0)
        return false;
    // The angle at A's start between two points. If it cannot be computed it counts as 0, which
    // speaks against rounding.
    const auto angleAt = [&](const P3& a, const P3& b) {
        const P3 u = {a[0] - p[0], a[1] - p[1], a[2] - p[2]};
        const P3 v = {b[0] - p[0], b[1] - p[1], b[2] - p[2]};
        double dAngle = 0.0;
        return hxVecRad(adTol[0], u.data(), v.data(), &dAngle) == 0 ? dAngle : 0.0;
    };
    // From one end towards the other, up to the first sample off that end's side.
    const auto largestAngle = [&](size_t iFirst, int iStep) {
        double dMax = 0.0;
        const P3& q0 = vQ[iFirst];
        // A step of -1 becomes the largest size_t and works by wrap-around: going below index 0
        // gives a huge value, which ends the loop through the same condition.
        for (size_t k = iFirst + static_cast<size_t>(iStep); k < vQ.size(); k += static_cast<size_t>(iStep)) {
            if (viSide[k] == viSide[iFirst]) {
                dMax = std::max(dMax, angleAt(q0, vQ[k]));
                continue;
            }
            // The midpoint between the last sample on this side and the first one off it stands
            // for the crossing point.
            const P3& r = vQ[k - static_cast<size_t>(iStep)];
            const P3 mid = {(r[0] + vQ[k][0]) / 2, (r[1] + vQ[k][1]) / 2, (r[2] + vQ[k][2]) / 2};
            dMax = std::max(dMax, angleAt(q0, mid));
            break;
        }
        return dMax;
    };
    // Both directions must pass. One wide angle alone could come from a curve that merely starts
    // far to the side.
    if (largestAngle(0, 1) < ST_PI / 2.0)
        return false;
    return largestAngle(vQ.size() - 1, -1) >= ST_PI / 2.0;
}

namespace {

// Whether a neighbour meets the curve at the curve's own start.
bool st_AtStart(const double adTol[3], uint32_t fKnown, double dParam, double t0)
{
    // An unknown meeting is not at the start, whatever its parameter holds. The comparison is in
    // parameter units.
    return fKnown != 0 && std::fabs(dParam - t0) < adTol[1];
}

// The alternative becomes the position's curve.
void st_TakeAlternative(AX_INT_TRY_POS* pzM)
{
    // The back slot is emptied so that the curve has one owner. The alternative must exist, and
    // the caller has to rewrite both neighbouring meetings, since their parameters refer to the
    // released curve.
    nwFreNbs(&pzM->pzIntCurve);
    pzM->pzIntCurve = pzM->pzBackCurve;
    pzM->pzBackCurve = nullptr;
}

int st_ExcludeInvalidIntersection(const double adTol[3], AX_INT_TRY_POS* pzP, AX_INT_TRY_POS* pzN)
{
    const char* const acName = "st_ExcludeInvalidIntersection";
    if (pzP->fEndKnown == 0 || pzP->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr)
        return 0;
    double dTol = 0.0;
    // Without a tolerance there is no basis for rejecting the meeting, so it is kept with a
    // warning.
    if (ax_CalcCoincTol4ParallelCheckOfCCI(adTol, pzP->pzIntCurve, pzN->pzIntCurve, &dTol) != 0) {
        ax_Warn(acName, 11, "ax_CalcCoincTol4ParallelCheckOfCCI");
        return 0;
    }
    // Stays 0 when a start vertex is missing; then the coincidence tolerance alone decides.
    double dCorner = 0.0;
    if (pzP->pzStartVertex != nullptr && pzN->pzStartVertex != nullptr) {
        double a[3], b[3];
        if (ax_GetVertexGeometry(pzP->pzStartVertex, a) != 0 || ax_GetVertexGeometry(pzN->pzStartVertex, b) != 0)
            return ax_Fail(acName, 12, "ax_GetVertexGeometry");
        dCorner = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    // With corners 10 apart and a tolerance of 0.01, a gap of 6 is dropped and one of 4 is kept.
    // Both copies of the flag are cleared; the stored parameter and gap are left in place.
    if (pzP->dEndGap > dTol && pzP->dEndGap > 0.5 * dCorner) {
        pzP->fEndKnown = 0;
        pzN->fStartKnown = 0;
    }
    return 0;
}

bool st_TimeUp(const FillTimeLimit* pzTimeLimit)
{
    // A null limit means no limit. Expiry is logged here, so callers just return their time-out
    // code.
    if (pzTimeLimit == nullptr || !pzTimeLimit->IsExpired())
        return false;
    ax_Fail(NAME, 0, "TimeOut");
    return true;
}

} // namespace

int st_CheckShapeBetweenIntersectionPoints(const double adTol[3], double dW, AX_INT_TRY_POS* pzP,
                                           AX_INT_TRY_POS* pzN, double dLoopLength)
{
    (void)dW;
    const char* const acName = "st_CheckShapeBetweenIntersectionPoints";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzP == nullptr || pzN == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        // The loop between the two positions: a short run is no detour the
        // corner line could cut off.
        AX_ELEMENT* pzLast = nullptr;
        // The run reaches from the first position's uv-curve to the one just before the second
        // position's.
        if (ax_GetUvcPrevInLoop(pzN->pzKeyUvc, &pzLast) != 0 || pzLast == nullptr)
            return ax_Fail(acName, 99, "ax_GetUvcPrevInLoop");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetAllUvcBetween2Uvc(pzP->pzKeyUvc, pzLast, &nUvc, &apzUvc) != 0)
            return ax_Fail(acName, 99, "ax_GetAllUvcBetween2Uvc");
        std::vector<AX_ELEMENT*> vUvc;
        // Copied so that the array can be released at once; the loop below has early returns.
        if (apzUvc != nullptr)
            vUvc.assign(apzUvc, apzUvc + nUvc);
        void* pv = apzUvc;
        ax_free(&pv);
        double dSum = 0.0;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
                pzCurve == nullptr)
                return ax_Fail(acName, 99, "ax_GetEdgeCurve");
            double dLength = 0.0;
            if (ax_clcvln(pzCurve, &dLength) != 0)
                return ax_Fail(acName, 99, "ax_clcvln");
            dSum += dLength;
        }
        // With a loop length of 100, a run shorter than 40 is not examined further.
        if (ST_SHAPE_CHECK_RATIO * dLoopLength > dSum)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (st_RelatedFace(pzP->pzKeyUvc, &pzFace) != 0)
            return ax_Fail(acName, 99, "ax_GetRelatedFaceFromWorkUvc");
        // A wireframe section has no face to test against, and without both vertices there is no
        // corner line. The flags then stay as they were.
        if (pzFace == nullptr || pzP->pzStartVertex == nullptr || pzN->pzStartVertex == nullptr)
            return 0;
        double a[3], b[3];
        if (ax_GetVertexGeometry(pzP->pzStartVertex, a) != 0 || ax_GetVertexGeometry(pzN->pzStartVertex, b) != 0)
            return ax_Fail(acName, 99, "ax_GetVertexGeometry");
        CurvePtr pzLine = st_Line(adTol, a, b);
        if (!pzLine)
            return ax_Fail(acName, 99, "nwCvLnNb");
        int bInside = 0;
        if (ax_IsLineGoingInsideOfFace(adTol, pzFace, pzP, pzN, pzLine.get(), &bInside) != 0)
            return ax_Fail(acName, 99, "ax_IsLineGoingInsideOfFace");
        // The flags are only set here, not reset, and like a meeting they are kept on both sides.
        // st_CalculateIntersectionPointBetweenIntersectionCurve reads the one on the first
        // position.
        if (bInside != 0) {
            pzP->fEndLineInside = 1;
            pzN->fStartLineInside = 1;
        }
        return 0;
    });
}

int st_ImproveIntersectionCurveOfWFCase(const double adTol[3], AX_INT_TRY_POS* pzP, AX_INT_TRY_POS* pzN,
                                        AX_CURVE_INTERSECTION_POINT* pzResult, int* piDir1, int* piDir2)
{
    const char* const acName = "st_ImproveIntersectionCurveOfWFCase";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzP == nullptr || pzN == nullptr || pzResult == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Only untrimmed positions are redrawn; for others the meeting is returned as it came.
        if (pzP->fTrimType != 0)
            return 0;
        // The face before the wireframe start and the face of the next position.
        AX_ELEMENT* pzBefore = nullptr;
        if (ax_GetUvcPrevInLoop(pzP->pzKeyUvc, &pzBefore) != 0 || pzBefore == nullptr)
            return ax_Fail(acName, 2, "ax_GetUvcPrevInLoop");
        // The first position has no face of its own to draw on, so the face of the uv-curve before
        // it is used.
        AX_ELEMENT* const apzUvc[2] = {pzBefore, pzN->pzKeyUvc};
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            // The surface is tested as well because a missing face is reported with code 0.
            if (st_FaceAndSurface(apzUvc[i], &apzFace[i], &apzSurface[i]) != 0 || apzSurface[i] == nullptr)
                return ax_Fail(acName, 3, "ax_GetRelatedFaceFromWorkUvc");
        }
        AX_ELEMENT* const apzVertex[2] = {pzP->pzStartVertex, pzN->pzStartVertex};
        if (apzVertex[0] == nullptr || apzVertex[1] == nullptr)
            return ax_Fail(acName, 4, "NULL vertex");
        // The middle between the two closest points seeds the search for a point common to both
        // surfaces. adUvPair brings its parameters, u and v on the first surface and then on the
        // second.
        const double adMid[3] = {(pzResult->adPnt1[0] + pzResult->adPnt2[0]) / 2,
                                 (pzResult->adPnt1[1] + pzResult->adPnt2[1]) / 2,
                                 (pzResult->adPnt1[2] + pzResult->adPnt2[2]) / 2};
        double adRef[3], adUvPair[4];
        if (ax_CalculateReferenceParamForSSI(adTol, adMid, apzSurface[0], apzSurface[1], adRef, adUvPair) != 0)
            return ax_Fail(acName, 5, "ax_CalculateReferenceParamForSSI");
        // Each corner drawn straight in its face's parameters to the common point.
        CurvePtr apzNew[2];
        // The ends are kept per curve because each is computed on its own surface, so they need
        // not coincide exactly.
        double adEnd[2][3];
        for (int i = 0; i < 2; ++i) {
            double adUv[2] = {0, 0};
            if (ax_GetVertexSurfGap2(apzVertex[i], apzFace[i], nullptr, adUv) != 0)
                return ax_Fail(acName, 6, "ax_GetVertexSurfGap2");
            // Straight in the parameters, not in space, so the resulting curve follows the
            // surface.
            const double adFrom[3] = {adUv[0], adUv[1], 0.0};
            const double adTo[3] = {adUvPair[2 * i], adUvPair[2 * i + 1], 0.0};
            CurvePtr pzUv = st_Line(adTol, adFrom, adTo);
            if (!pzUv)
                return ax_Fail(acName, 7, "nwCvLnNb");
            NW_CURVE* pz3D = nullptr;
            const int iRc = ax_CalculateCurveFromUV(adTol, adTol[2], apzSurface[i], pzUv.get(), &pz3D, nullptr, nullptr);
            // Taken over before the code is tested, so that a curve returned along with an error
            // is released too.
            apzNew[i].reset(pz3D);
            if (iRc != 0 || pz3D == nullptr)
                return ax_Fail(acName, 8, "ax_CalculateCurveFromUV");
            double adStart[3];
            if (gm_GetNbcTerminals(adTol, pz3D, 0, adStart, adEnd[i], nullptr, nullptr) != 0)
                return ax_Fail(acName, 9, "gm_GetNbcTerminals");
        }
        // Both drawn: only now do the old curves go.
        st_Replace(&pzP->pzIntCurve, std::move(apzNew[0]));
        st_Replace(&pzN->pzIntCurve, std::move(apzNew[1]));
        for (int k = 0; k < 3; ++k) {
            pzResult->adPnt1[k] = adEnd[0][k];
            pzResult->adPnt2[k] = adEnd[1][k];
        }
        // The old parameters belonged to the replaced curves. The meeting now lies at 1.0 on both
        // new ones, and its gap is what remains between the two ends. Whether it counts as found
        // is not changed here.
        pzResult->dParam1 = 1.0;
        pzResult->dParam2 = 1.0;
        pzResult->iEnd1 = 2;
        pzResult->iEnd2 = 2;
        pzResult->dDist = st_Dist(adEnd[0], adEnd[1]);
        if (piDir1 != nullptr)
            *piDir1 = 2;
        if (piDir2 != nullptr)
            *piDir2 = 2;
        return 0;
    });
}

int st_ModifyIntersectionPoint4WireFrameSection(const double adTol[3], double dW, AX_INT_TRY_POS* azPos, int iPrev,
                                                int iCur, int iNext)
{
    const char* const acName = "st_ModifyIntersectionPoint4WireFrameSection";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (azPos == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_INT_TRY_POS* pzR = &azPos[iPrev];
        AX_INT_TRY_POS* pzM = &azPos[iCur];
        AX_INT_TRY_POS* pzN = &azPos[iNext];
        // Two curves are needed to compare; a missing one is handled later by the point-and-curve
        // intersection.
        if (pzM->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr)
            return 0;
        double adMS[3], adME[3], adNS[3], adNE[3];
        if (gm_GetNbcTerminals(adTol, pzM->pzIntCurve, 0, adMS, adME, nullptr, nullptr) != 0 ||
            gm_GetNbcTerminals(adTol, pzN->pzIntCurve, 0, adNS, adNE, nullptr, nullptr) != 0)
            return ax_Fail(acName, 2, "gm_GetNbcTerminals");
        // Ends that already meet within dW need no redrawing.
        if (st_Dist(adME, adNE) < dW)
            return 0;
        // The chord joins the two corners. It is the yardstick for straying, since the new edge
        // should run roughly between them.
        CurvePtr pzChord = st_Line(adTol, adMS, adNS);
        if (!pzChord)
            return ax_Fail(acName, 3, "nwCvLnNb");
        double dM = 0.0, dN = 0.0;
        if (gm_CalcDistBetweenTwoNbc2(adTol, 0.0, pzM->pzIntCurve, pzChord.get(), GM_DIST_MAXIMUM, &dM, nullptr,
                                      nullptr, nullptr) != 0 ||
            gm_CalcDistBetweenTwoNbc2(adTol, 0.0, pzN->pzIntCurve, pzChord.get(), GM_DIST_MAXIMUM, &dN, nullptr,
                                      nullptr, nullptr) != 0)
            return ax_Fail(acName, 4, "gm_CalcDistBetweenTwoNbc2");
        // A curve may rise above the chord by half its own start-to-end distance. For a straight
        // curve whose end is its farthest point that is a slope of 30 degrees: (0,0) to (10,2)
        // passes with 2 against 5.1, (0,0) to (2,10) fails with 10. One failure is enough to go
        // on.
        if (dM <= 0.5 * st_Dist(adMS, adME) && dN <= 0.5 * st_Dist(adNS, adNE))
            return 0;
        // The farther curve is drawn again from its own start to the other's end.
        const bool bRedrawNext = dN > dM;
        AX_INT_TRY_POS* pzRedrawn = bRedrawNext ? pzN : pzM;
        // The caller chooses positions without a face, so the current curve is drawn on the
        // previous position's face, the next one on its own.
        AX_ELEMENT* pzUvc = bRedrawNext ? pzN->pzKeyUvc : pzR->pzKeyUvc;
        AX_ELEMENT* pzFace = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        if (st_FaceAndSurface(pzUvc, &pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 5, "ax_GetRelatedFaceFromWorkUvc");
        CurvePtr pzLine = bRedrawNext ? st_Line(adTol, adNS, adME) : st_Line(adTol, adMS, adNE);
        if (!pzLine)
            return ax_Fail(acName, 6, "nwCvLnNb");
        NW_CURVE* pzProjected = nullptr;
        const int iRc = gm_ProjectCrvOntoSrf(adTol, pzLine.get(), pzSurface, nullptr, &pzProjected);
        // Owned before the code is tested. The slot is not touched until the projection has
        // succeeded, so a failure leaves the old curve usable.
        CurvePtr pzNew(pzProjected);
        if (iRc != 0 || !pzNew)
            return ax_Fail(acName, 7, "gm_ProjectCrvOntoSrf");
        st_Replace(&pzRedrawn->pzIntCurve, std::move(pzNew));
        return 0;
    });
}

int st_CalculateIntersectionPointBetweenIntersectionCurve(const double adTol[3], double dW, AX_INT_TRY_POS* pzP,
                                                          AX_INT_TRY_POS* pzN, double dLoopLength)
{
    const char* const acName = "st_CalculateIntersectionPointBetweenIntersectionCurve";
    if (pzP == nullptr || pzN == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // With a curve missing on either side there is no curve pair, so the point-and-curve variant
    // fills in the two positions instead.
    if (pzP->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr) {
        if (ax_CalculateIntersectionBetweenPointAndCurve(adTol, pzP, pzN) != 0)
            return ax_Fail(acName, 1, "ax_CalculateIntersectionBetweenPointAndCurve");
        return 0;
    }
    if (sp_GetFillHole() != 0) {
        // A failed shape check only warns; the flag then decides with the value it already has.
        if (st_CheckShapeBetweenIntersectionPoints(adTol, dW, pzP, pzN, dLoopLength) != 0)
            ax_Warn(acName, 0, "st_CheckShapeBetweenIntersectionPoints");
        // A corner line inside the face: the hole is closed across, not here.
        if (pzP->fEndLineInside != 0) {
            pzP->fEndKnown = 0;
            pzN->fStartKnown = 0;
            return 0;
        }
    }
    st_Meeting m;
    if (st_Intersect(adTol, dW, pzP->pzIntCurve, pzN->pzIntCurve, &m) != 0)
        return ax_Fail(acName, 11, "ax_CalculateIntersectionPointBetween2Nbc");
    // Must come before the write below, because it may replace both curves and move the meeting to
    // their new ends.
    if (pzP->fTryPos == 0 && pzP->fTrimType == 0 &&
        st_ImproveIntersectionCurveOfWFCase(adTol, pzP, pzN, &m.z, &m.iDir1, &m.iDir2) != 0)
        return ax_Fail(acName, 12, "st_ImproveIntersectionCurveOfWFCase");
    st_Write(pzP, pzN, m);
    return 0;
}

int st_CalcMaxIntParam(const double adTol[3], int nPos, AX_INT_TRY_POS* azPos, int nSample, const double* adSample)
{
    const char* const acName = "st_CalcMaxIntParam";
    if (azPos == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < nPos; ++i) {
        AX_INT_TRY_POS& z = azPos[i];
        // Without a curve the position keeps its old dParamLimit.
        if (z.pzIntCurve == nullptr)
            continue;
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(z.pzIntCurve, &t0, &t1) != 0)
            return ax_Fail(acName, 12, "gm_GetCurveParamRange");
        // The samples are followed in order: the first is projected freely, the later ones start
        // from the previous parameter, so that the walk does not hop between branches. With no
        // samples the maximum stays at t0.
        double dMax = t0, t = t0;
        for (int k = 0; k < nSample && adSample != nullptr; ++k) {
            const double* p = adSample + 3 * k;
            if (k == 0) {
                if (ax_cvprp0(adTol, adTol[0], z.pzIntCurve, p, &t, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 13, "ax_cvprp0");
            } else if (ax_cvprp1(adTol, adTol[0], z.pzIntCurve, p, t, &t, nullptr, nullptr) != 0) {
                return ax_Fail(acName, 14, "ax_cvprp1");
            }
            dMax = std::max(dMax, t);
        }
        // Twenty per cent beyond the farthest sample, but not past the curve: over [0, 1] a
        // maximum of 0.5 gives 0.6, and 0.9 gives 1.08, cut to 1.
        z.dParamLimit = std::min(ST_MAX_PARAM_RATIO * dMax, t1);
    }
    return 0;
}

// Tells whether changing to the alternative would make a corner much sharper. It reads the present
// curve, the alternative and the stored meetings together, so it has to run before
// st_TakeAlternative and st_Write.
bool st_IsSharperIntersectionPair(const double adTol[3], double dW, const AX_INT_TRY_POS* pzPrev,
                                  const AX_INT_TRY_POS* pzCur, const AX_INT_TRY_POS* pzNext,
                                  const AX_CURVE_INTERSECTION_POINT aNew[2])
{
    for (int iSide = 0; iSide < 2; ++iSide) {
        const AX_CURVE_INTERSECTION_POINT& z = aNew[iSide];
        // A new meeting with a gap of dW or more is no real contact, and its angle says nothing.
        if (!(z.dDist < dW))
            continue;
        // Side 0 is the corner with the previous position, side 1 the one with the next.
        const AX_INT_TRY_POS* pzOther = iSide == 0 ? pzPrev : pzNext;
        const double tOther = iSide == 0 ? pzOther->dEndParam : pzOther->dStartParam;
        const double tCur = iSide == 0 ? pzCur->dStartParam : pzCur->dEndParam;
        const double dOld = st_CalcAngleAtIntersection(adTol, pzOther->pzIntCurve, tOther, pzCur->pzIntCurve, tCur);
        // The parameters of the new meeting: on the neighbour and on the alternative.
        const double tNewOther = iSide == 0 ? z.dParam1 : z.dParam2;
        const double tNewAlt = iSide == 0 ? z.dParam2 : z.dParam1;
        // A meeting beyond the useful range is not judged. The limit must have been computed
        // before, for the position's present curve.
        if (tNewAlt > pzCur->dParamLimit)
            continue;
        const double dNew = st_CalcAngleAtIntersection(adTol, pzOther->pzIntCurve, tNewOther, pzCur->pzBackCurve, tNewAlt);
        // Sharper means below 45 degrees and less than half the old angle: 60 falling to 20
        // counts, 50 falling to 30 does not.
        if (dNew < ST_PI / 4.0 && dOld > 2.0 * dNew)
            return true;
    }
    return false;
}

// Replaces a position's curve by its alternative when a neighbour meets it at its own start or
// passes round that start. Whatever the outcome, a return of 0 leaves curve and meetings
// consistent: either nothing has changed, or the curve and both meetings are written together.
int st_ValidateIntersectionDirection(const double adTol[3], double dW, AX_INT_TRY_POS* azPos, int iPrev, int iCur,
                                     int iNext)
{
    const char* const acName = "st_ValidateIntersectionDirection";
    AX_INT_TRY_POS* pzR = &azPos[iPrev];
    AX_INT_TRY_POS* pzM = &azPos[iCur];
    AX_INT_TRY_POS* pzN = &azPos[iNext];
    if (pzM->pzIntCurve == nullptr)
        return 0;
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzM->pzIntCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    const bool bPrevBad = st_AtStart(adTol, pzM->fStartKnown, pzM->dStartParam, t0) ||
                          st_IsIntersectionCurveRoundingAroundPoint(adTol, pzM->pzIntCurve, pzR->pzIntCurve);
    const bool bNextBad = st_AtStart(adTol, pzM->fEndKnown, pzM->dEndParam, t0) ||
                          st_IsIntersectionCurveRoundingAroundPoint(adTol, pzM->pzIntCurve, pzN->pzIntCurve);
    NW_CURVE* pzAlt = pzM->pzBackCurve;
    // Nothing to repair, or nothing to repair it with.
    if ((!bPrevBad && !bNextBad) || pzAlt == nullptr)
        return 0;
    st_Meeting a, b;
    if (bPrevBad && bNextBad) {
        if (pzR->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr)
            return 0;
        if (st_Intersect(adTol, dW, pzR->pzIntCurve, pzAlt, &a) != 0)
            return ax_Fail(acName, 21, "ax_CalculateIntersectionPointBetween2Nbc");
        if (st_Intersect(adTol, dW, pzAlt, pzN->pzIntCurve, &b) != 0)
            return ax_Fail(acName, 22, "ax_CalculateIntersectionPointBetween2Nbc");
        double ta0 = 0.0, ta1 = 0.0;
        if (gm_GetCurveParamRange(pzAlt, &ta0, &ta1) != 0)
            return ax_Fail(acName, 23, "gm_GetCurveParamRange");
        // The same defect on the alternative: a close meeting at its own start. Only if both sides
        // show it is the change refused; one usable side is enough.
        const bool bAStart = a.bFound != 0 && std::fabs(a.z.dParam2 - ta0) < adTol[1] && a.z.dDist < dW;
        const bool bBStart = b.bFound != 0 && std::fabs(b.z.dParam1 - ta0) < adTol[1] && b.z.dDist < dW;
        if (bAStart && bBStart)
            return 0;
        st_TakeAlternative(pzM);
        // The alternative is second in the first pair and first in the second, which matches the
        // sides st_Write fills. A meeting that was not found is written as unknown.
        st_Write(pzR, pzM, a);
        st_Write(pzM, pzN, b);
        return 0;
    }
    if (bPrevBad) {
        if (pzR->pzIntCurve == nullptr)
            return 0;
        if (st_Intersect(adTol, dW, pzR->pzIntCurve, pzAlt, &a) != 0)
            return ax_Fail(acName, 12, "ax_CalculateIntersectionPointBetween2Nbc");
        // Better means a real contact that comes earlier on the neighbour, or a clearly smaller
        // gap: an old gap of 0.4 needs a new one below 0.3.
        const bool bBetter = a.bFound != 0 && ((a.z.dDist < dW && a.z.dParam1 < pzR->dEndParam) ||
                                               a.z.dDist < ST_BETTER_GAP_RATIO * pzR->dEndGap);
        if (!bBetter)
            return 0;
        bool bHaveB = false;
        // The end side was good so far, so the alternative must keep it: its meeting has to exist
        // and must not be much sharper.
        if (pzM->fEndKnown != 0 && pzN->pzIntCurve != nullptr) {
            if (st_Intersect(adTol, dW, pzAlt, pzN->pzIntCurve, &b) != 0) {
                ax_Warn(acName, 13, "ax_CalculateIntersectionPointBetween2Nbc");
                return 0;
            }
            const AX_CURVE_INTERSECTION_POINT aNew[2] = {a.z, b.z};
            if (b.bFound == 0 || st_IsSharperIntersectionPair(adTol, dW, pzR, pzM, pzN, aNew))
                return 0;
            bHaveB = true;
        }
        st_TakeAlternative(pzM);
        st_Write(pzR, pzM, a);
        // Without a new end meeting an empty one is written, because the old parameter lay on the
        // released curve.
        st_Write(pzM, pzN, bHaveB ? b : st_Meeting{});
        return 0;
    }
    if (pzN->pzIntCurve == nullptr)
        return 0;
    if (st_Intersect(adTol, dW, pzAlt, pzN->pzIntCurve, &b) != 0)
        return ax_Fail(acName, 14, "ax_CalculateIntersectionPointBetween2Nbc");
    // The mirror of the case above. The meeting's parameter on the next curve is dParam2, and the
    // old gap is read from this position's end side, which holds the same value as the neighbour's
    // start side.
    const bool bBetter = b.bFound != 0 && ((b.z.dDist < dW && b.z.dParam2 < pzN->dStartParam) ||
                                           b.z.dDist < ST_BETTER_GAP_RATIO * pzM->dEndGap);
    if (!bBetter)
        return 0;
    bool bHaveA = false;
    if (pzM->fStartKnown != 0 && pzR->pzIntCurve != nullptr) {
        if (st_Intersect(adTol, dW, pzR->pzIntCurve, pzAlt, &a) != 0) {
            ax_Warn(acName, 15, "ax_CalculateIntersectionPointBetween2Nbc");
            return 0;
        }
        // The order is fixed: the meeting with the previous position first, then the one with the
        // next.
        const AX_CURVE_INTERSECTION_POINT aNew[2] = {a.z, b.z};
        if (a.bFound == 0 || st_IsSharperIntersectionPair(adTol, dW, pzR, pzM, pzN, aNew))
            return 0;
        bHaveA = true;
    }
    st_TakeAlternative(pzM);
    // Here the start side may be the one without a new meeting; it is cleared for the same reason.
    st_Write(pzR, pzM, bHaveA ? a : st_Meeting{});
    st_Write(pzM, pzN, b);
    return 0;
}

int st_CreateWireFrameCurves4NewTrimmingEdge(const double adTol[3], double dW, int iFallback, AX_ELEMENT* pzPriorFace,
                                             int nPos, const FillTimeLimit* pzTimeLimit, AX_INT_TRY_POS* azPos,
                                             int nSample, const double* adSample, double dLoopLength)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(ST_WF_RC_EXCEPTION), [&]() -> int {
        if (azPos == nullptr || nPos < 1)
            return ax_Fail(NAME, ST_WF_RC_CURVES, "NULL pointer");
        // The positions form a ring: with four of them, prev(0) is 3 and next(3) is 0. Adding nPos
        // first keeps the operand of the remainder from going negative.
        const auto prev = [nPos](int i) { return (i + nPos - 1) % nPos; };
        const auto next = [nPos](int i) { return (i + 1) % nPos; };
        for (int i = 0; i < nPos; ++i) {
            // Curves for the whole ring come first, since the steps below look at both neighbours.
            if (ax_CalculateIntersectionCurve2(adTol, azPos, pzPriorFace, nPos, prev(i), i, next(i)) != 0)
                return ax_Fail(NAME, ST_WF_RC_CURVES, "ax_CalculateIntersectionCurve");
            if (st_TimeUp(pzTimeLimit))
                return static_cast<int>(ST_WF_RC_TIME_OUT);
        }
        // A position on a wireframe section has no face of its own: its
        // meeting with the next one is redrawn where it strays.
        for (int i = 0; i < nPos; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (st_RelatedFace(azPos[i].pzKeyUvc, &pzFace) != 0)
                return ax_Fail(NAME, ST_WF_RC_FACE, "ax_GetRelatedFaceFromWorkUvc");
            // Redrawing happens before meetings are computed, so no stored parameter is
            // invalidated. A failure is only warned about, because the old curve is still in
            // place.
            if (pzFace == nullptr &&
                st_ModifyIntersectionPoint4WireFrameSection(adTol, dW, azPos, prev(i), i, next(i)) != 0)
                ax_Warn(NAME, 0, "st_ModifyIntersectionPoint4WireFrameSection");
        }
        // Wire-frame positions first: the others may lean on their meetings.
        for (int iPass = 0; iPass < 2; ++iPass) {
            for (int i = 0; i < nPos; ++i) {
                // The same test decides in the meeting function whether both curves are redrawn.
                // Doing these positions in the first pass means the second pass intersects curves
                // in their final shape.
                const bool bWire = azPos[i].fTryPos == 0 && azPos[i].fTrimType == 0;
                if (bWire != (iPass == 0))
                    continue;
                if (st_CalculateIntersectionPointBetweenIntersectionCurve(adTol, dW, &azPos[i], &azPos[next(i)],
                                                                          dLoopLength) != 0)
                    return ax_Fail(NAME, iPass == 0 ? ST_WF_RC_FIRST_PASS : ST_WF_RC_SECOND_PASS,
                                   "st_CalculateIntersectionPointBetweenIntersectionCurve");
                if (st_TimeUp(pzTimeLimit))
                    return static_cast<int>(ST_WF_RC_TIME_OUT);
            }
        }
        // The validation compares new meetings with the useful range of the
        // curves, so the range is known before it.
        if (st_CalcMaxIntParam(adTol, nPos, azPos, nSample, adSample) != 0)
            return ax_Fail(NAME, ST_WF_RC_MAX_PARAM, "st_CalcMaxIntParam");
        // Runs in place round the ring, so a later position is checked against neighbours that may
        // already have changed to their alternative.
        for (int i = 0; i < nPos; ++i) {
            if (st_ValidateIntersectionDirection(adTol, dW, azPos, prev(i), i, next(i)) != 0)
                return ax_Fail(NAME, ST_WF_RC_DIRECTION, "st_ValidateIntersectionDirection");
        }
        // Comes after the validation, which may have replaced a wide gap by a smaller one and
        // which itself relies on the known flags cleared here.
        for (int i = 0; i < nPos; ++i) {
            if (st_ExcludeInvalidIntersection(adTol, &azPos[i], &azPos[next(i)]) != 0)
                return ax_Fail(NAME, ST_WF_RC_FIRST_PASS, "st_ExcludeInvalidIntersection");
        }
        // A curve the validation swapped for its alternative has a range of its own.
        if (st_CalcMaxIntParam(adTol, nPos, azPos, nSample, adSample) != 0)
            return ax_Fail(NAME, ST_WF_RC_MAX_PARAM, "st_CalcMaxIntParam");
        for (int i = 0; i < nPos; ++i) {
            // Only a positive result is treated as failure; zero and negative values let the loop
            // go on.
            if (azPos[i].pzIntCurve != nullptr && ax_CreateEdge4IntersectionCurve(adTol, dW, iFallback, &azPos[i], 1) > 0)
                return ax_Fail(NAME, ST_WF_RC_EDGE, "ax_CreateEdge4IntersectionCurve");
        }
        // A separate loop, because the recovery is given both neighbours and their edges should
        // have been attempted by then.
        for (int i = 0; i < nPos; ++i) {
            if (azPos[i].iCutState == AX_TRY_CUT_AMBIGUOUS &&
                ax_RecoverAmbiguousCase2(adTol, dW, iFallback, &azPos[prev(i)], &azPos[i], &azPos[next(i)]) != 0)
                return ax_Fail(NAME, ST_WF_RC_AMBIGUOUS, "ax_RecoverAmbiguousCase2");
        }
        // The index only counts rounds; each call works on the whole ring. Reshaping stops at the
        // first round that changes nothing, or after nPos rounds, and both ways return 0.
        for (int i = 0; i < nPos; ++i) {
            int bUnchanged = 0;
            if (ax_ModifyLoopShape(adTol, dW, nPos, azPos, &bUnchanged) != 0)
                return ax_Fail(NAME, ST_WF_RC_RESHAPE, "ax_ModifyLoopShape");
            if (bUnchanged != 0)
                return 0;
            // Checked after the unchanged test, so a loop that is already finished is not reported
            // as timed out.
            if (st_TimeUp(pzTimeLimit))
                return static_cast<int>(ST_WF_RC_TIME_OUT);
        }
        return 0;
    });
}
