/*
 * Gives the outer loops of a trimmed surface's faces degenerate edges where the surface collapses
 * to a pole. CleanDgnCrvOnSurface gathers closed states, pole flags and pole points in one
 * PoleRecord; st_CreateDgnCrvOnLoop then matches loop vertices to those poles and inserts or flags
 * degenerate UV curves. The cleaning form (bCreateOnly 0) also removes surplus degenerate curves
 * before and after, and turns short edges at a pole into degenerate ones. Deletions can take a
 * loop or the trimmed surface with them, so lists are read again between stages. Trouble in one
 * face's loop is only warned about.
 */
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_InsertDegenEdge.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "st_CleanDgnCrvOnSurface";
const char* const NAME_LOOP = "st_CreateDgnCrvOnLoop";
enum : int { AX_RC_EXCEPTION = 99 };
// Index of the tolerance that can widen the pole tolerance in st_CreateDgnCrvOnLoop.
const int TOL_POLE_EXTRA = 9;
// How far, in pole tolerances, one of two edge ends may miss the pole while the other reaches it.
const double FAR_POLE_FACTOR = 100.0;
const double SHORT_EDGE_FACTOR = 3.0;
// Start value of the nearest-pole searches; a distance has to be smaller to be taken.
const double NO_DISTANCE = 1e10;

using P3 = std::array<double, 3>;

// Nested hypot avoids the overflow and underflow that squaring the differences could bring.
double Dist(const double* a, const double* b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// Reads an open/closed state: 1 and 2 are closed. The undecided state -1 is not, so callers that
// care test for it separately.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// The pole record of a trimmed surface, shared by its faces.
struct PoleRecord {
    double adTol[3] = {0, 0, 0};
    // 1 inserts and flags only; 0 also lets loops be cleaned and short edges be made degenerate.
    int bCreateOnly = 1;
    // Closed states of u and v, -1 while undecided.
    int aiClosed[2] = {0, 0};
    int aiPole[2] = {0, 0};  // the surface's pole flags of u and v
    // Number of valid entries in aiFlag and aadPoint, never above 4. Entry k of both describes one
    // pole.
    int n = 0;
    // The boundary flag handed to a degenerate UV curve at this pole.
    int aiFlag[4] = {0, 0, 0, 0};
    double aadPoint[4][3] = {};
};

mox::KxmSmartPtr<mox::KxmBrepTEdge> Uvc(AX_ELEMENT* p)
{
    return st_uv::ObjectOf<mox::KxmBrepTEdge>(p);
}

// 0 when the element holds no UV curve object; callers take that as unusable.
int DirOf(AX_ELEMENT* p)
{
    const auto pz = Uvc(p);
    return pz.IsNull() ? 0 : pz->GetDirectionForVuqInternalUse();
}

int IsDegen(AX_ELEMENT* p, int* pb)
{
    *pb = 0;
    return ax_CheckUvcDegen(p, pb);
}

// The vertex at a UV curve's loop-start (bLoopEnd false) or loop-end.
mox::KxmSmartPtr<mox::KxmBrepVertex> VertexAt(AX_ELEMENT* p, bool bLoopEnd)
{
    const auto pz = Uvc(p);
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz.IsNull() ? nullptr : pz->GetEdge();
    if (pzEdge.IsNull())
        return nullptr;
    // The edge's vertices follow the edge, not the loop, so a reversed use swaps them. For the
    // loop-start, direction 1 compares false with false and gives the start vertex; direction -1
    // compares true with false and gives the end vertex.
    const bool bStart = (pz->GetDirectionForVuqInternalUse() < 0) == bLoopEnd;
    return bStart ? pzEdge->GetStartVertex() : pzEdge->GetEndVertex();
}

// Returns false and leaves *pz alone when the vertex or its point is missing.
bool PointOf(const mox::KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, P3* pz)
{
    const mox::KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex.IsNull() ? nullptr : pzVertex->GetPoint();
    if (pzPoint.IsNull())
        return false;
    const double* ad = pzPoint->GetCoord();
    *pz = {ad[0], ad[1], ad[2]};
    return true;
}

// The 2D curve of a UV curve with precise (1) or rough (2) geometry, or null.
const NW_CURVE* Curve2D(AX_ELEMENT* p, int* piStatus)
{
    // The status is written even when null is returned, so callers have to check both.
    const auto pz = Uvc(p);
    *piStatus = pz.IsNull() ? 0 : pz->GetGeometryStatusForVuqInternalUse();
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pz.IsNull() ? nullptr : pz->GetUVGeom();
    return pzGeom.IsNull() ? nullptr : pzGeom->GetUVCurveForVuqInternalUse();
}

// T0 and T1 bound the valid parameter range of a B-spline curve, which is narrower than the knot
// vector when the end knots are not clamped. With order 4 and 7 control points it runs from
// knot[3] to knot[7].
double T0(const NW_CURVE* pz)
{
    return pz->knot[pz->mord - 1];
}

double T1(const NW_CURVE* pz)
{
    return pz->knot[pz->ncpnt];
}

int Eval(const double adTol[3], const NW_CURVE* pz, double t, double* ad)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwGtPtVc(&zTol, 0, t, pz, ad, nullptr, nullptr);
}

// Whether both UV curves meeting at V (c's loop-start, its predecessor's
// loop-end) reach the pole there, in UV and by their edge curves.
int st_IsUvcAndEdgeTermOnSurfDegen(const PoleRecord& zR, NF_SURFACE* s, double dPoleTol, const P3& zV,
                                   AX_ELEMENT* c, AX_ELEMENT* p, const double* adPole, bool* pbOn)
{
    *pbOn = false;
    double r[4];
    st_uv::SurfaceEval zS;
    if (!zS.Init(s, zR.adTol[0]))
        return 31;
    // The surface's parameter range as pairs: u low, u high, v low, v high.
    r[0] = zS.Lo(0), r[1] = zS.Hi(0), r[2] = zS.Lo(1), r[3] = zS.Hi(1);
    double adE[2][3], ad[2] = {0, 0};
    AX_ELEMENT* apUvc[2] = {c, p};
    for (int i = 0; i < 2; ++i) {
        const int iDir = DirOf(apUvc[i]);
        if (iDir == 0)
            return 0;
        // c at its loop-start, p at its loop-end.
        const bool bAtEnd = i == 0 ? iDir < 0 : iDir > 0;
        int iStatus = 0;
        const NW_CURVE* pz2D = Curve2D(apUvc[i], &iStatus);
        // Only precise 2D geometry can prove that the curve ends on the pole; rough or missing
        // geometry answers no without an error.
        if (iStatus != 1 || pz2D == nullptr)
            return 0;
        double adUv[3];
        if (Eval(zR.adTol, pz2D, bAtEnd ? T1(pz2D) : T0(pz2D), adUv) != 0)
            return 32;
        for (int k = 0; k < 2; ++k) {
            const double lo = r[2 * k], hi = r[2 * k + 1];
            // An end outside the range by more than adTol[1] is refused, while a smaller overshoot
            // is clamped so the surface is evaluated inside its range. With range 0 to 1 and a
            // tolerance of 0.001, 1.0005 becomes 1 and 1.002 is refused.
            if (adUv[k] < lo - zR.adTol[1] || adUv[k] > hi + zR.adTol[1])
                return 0;
            ad[k] = std::min(hi, std::max(lo, adUv[k]));
        }
        double adS[3];
        if (!zS.Point({ad[0], ad[1]}, adS))
            return 32;
        // The UV end has to map onto the pole for both curves before the 3D edge ends are compared
        // at all.
        if (Dist(adS, adPole) > dPoleTol)
            return 0;
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(apUvc[i], &pz3D) != 0 || pz3D == nullptr ||
            Eval(zR.adTol, pz3D, bAtEnd ? T1(pz3D) : T0(pz3D), adE[i]) != 0)
            return 32;
    }
    const double dC = Dist(adE[0], adPole), dP = Dist(adE[1], adPole);
    // Edge curves that meet each other within the tolerance are enough here, since their UV ends
    // have already been shown to lie on the pole.
    if (Dist(adE[0], adE[1]) <= dPoleTol) {
        *pbOn = true;
        return 0;
    }
    // Otherwise one edge end must reach the pole and the other may miss it by a bounded distance.
    // With dPoleTol 0.001, misses of 0.0005 and 0.05 pass, while 0.0005 and 0.2 do not.
    if ((dC > dPoleTol && dP > dPoleTol) || dC > FAR_POLE_FACTOR * dPoleTol || dP > FAR_POLE_FACTOR * dPoleTol)
        return 0;
    // The end that misses the pole must at least coincide with the vertex, which ties the gap to
    // this vertex.
    const double* adFar = dC <= dPoleTol ? adE[1] : adE[0];
    *pbOn = Dist(zV.data(), adFar) <= dPoleTol;
    return 0;
}

// Whether c leaves the pole line in the sense its flag asks for.
int st_CheckNeighbour(const double adTol[3], AX_ELEMENT* c, NF_SURFACE* s, int iFlag, bool* pbOk)
{
    *pbOk = true;
    const int iDir = DirOf(c);
    int iStatus = 0;
    const NW_CURVE* pz2D = Curve2D(c, &iStatus);
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if ((iStatus == 1 || iStatus == 2) && pz2D != nullptr) {
        // Direction -1 swaps the parameter ends, so a lies at the loop-start and b at the
        // loop-end.
        const double s0 = iDir == 1 ? T0(pz2D) : T1(pz2D), s1 = iDir == 1 ? T1(pz2D) : T0(pz2D);
        if (Eval(adTol, pz2D, s0, a) != 0 || Eval(adTol, pz2D, s1, b) != 0)
            return 71;
    } else {
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(c, &pz3D) != 0 || pz3D == nullptr)
            return 71;
        const double t0 = T0(pz3D), t1 = T1(pz3D);
        const double s0 = iDir == 1 ? 0.1 * t0 + 0.9 * t1 : 0.9 * t0 + 0.1 * t1, s1 = 0.5 * (t0 + t1);
        double p[3], q[3], f[3], dDist = 0.0;
        int iSt = 0;
        if (Eval(adTol, pz3D, s0, p) != 0 || Eval(adTol, pz3D, s1, q) != 0 ||
            nfcSfPrp0(s, p, f, &a[0], &a[1], &dDist, &iSt) != 0 ||
            nfcSfPrp0(s, q, f, &b[0], &b[1], &dDist, &iSt) != 0)
            return 71;
    }
    // Flags 1, 2, 11 and 12 compare v, flags 3, 4, 13 and 14 compare u. Equal values pass in
    // either sense, and other flags leave the answer true.
    switch (iFlag) {
    case 1: case 11: *pbOk = a[1] <= b[1]; break;
    case 2: case 12: *pbOk = a[1] >= b[1]; break;
    case 3: case 13: *pbOk = a[0] <= b[0]; break;
    case 4: case 14: *pbOk = a[0] >= b[0]; break;
    default: break;
    }
    return 0;
}

// Tells whether the pole's flag belongs to the closed direction, using the same split of flags as
// st_CheckNeighbour. A closed v is looked at first, so with both directions closed only flags 1,
// 2, 11 and 12 count.
bool st_IsPoleOnClosedBoundary(const PoleRecord& zR, int iFlag)
{
    if (IsClosed(zR.aiClosed[1]))
        return iFlag == 1 || iFlag == 2 || iFlag == 11 || iFlag == 12;
    if (IsClosed(zR.aiClosed[0]))
        return iFlag == 3 || iFlag == 4 || iFlag == 13 || iFlag == 14;
    return false;
}

// Length of the UV curve's 3D edge curve over its whole parameter range; nonzero when there is no
// such curve or it cannot be measured.
int CurveLength(const double adTol[3], AX_ELEMENT* pUvc, double* pd)
{
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D) != 0 || pz3D == nullptr)
        return 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwLenNbs2(&zTol, T0(pz3D), T1(pz3D), pz3D, pd);
}

// The edge of the UV curve made degenerate: its end vertex merged into its
// start vertex, which then moves to the point when one is given.
int st_SetCurveAsDegen(AX_ELEMENT* pUvc, const double* adPoint)
{
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* pCurve = nullptr;
    AX_ELEMENT* pStart = nullptr;
    AX_ELEMENT* pEnd = nullptr;
    if (ax_GetUvcEdge(pUvc, &pEdge) != 0 || ax_GetEdgeCurve(pEdge, &pCurve) != 0 ||
        ax_GetEdgeVertices(pEdge, &pStart, &pEnd) != 0 || pStart == nullptr || pEnd == nullptr)
        return ax_Fail("st_SetCurveAsDegen", 1, "ax_GetEdgeVertices");
    if (ax_SetCurveDegenFlag(pCurve, 1) != 0)
        return ax_Fail("st_SetCurveAsDegen", 2, "ax_SetCurveDegenFlag");
    // An edge that starts and ends in one vertex has nothing to merge.
    if (pStart != pEnd && ax_mrgvtx(pStart, &pEnd) != 0)
        return ax_Fail("st_SetCurveAsDegen", 3, "ax_mrgvtx");
    // Comes after the merge, so the move applies to the vertex that remains.
    if (adPoint != nullptr && ax_ReplaceVertexGeometry(pStart, adPoint) != 0)
        return ax_Fail("st_SetCurveAsDegen", 4, "ax_ReplaceVertexGeometry");
    return 0;
}

// Every UV curve of the edge of pUvc but those of the loop deleted.
int st_RemoveEdgeFromOtherLoop(AX_ELEMENT* pUvc, AX_ELEMENT* pLoop)
{
    // The uses are listed before the first deletion, because deleting changes the ring being
    // walked. Uses within pLoop stay, even if there are two.
    AX_ELEMENT* pEdge = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetUvcEdge(pUvc, &pEdge) != 0 || !st_uv::ListOf(pEdge, AX_LIST_EDGE_UVC, &v))
        return ax_Fail("st_RemoveEdgeFromOtherLoop", 1, "ax_GetUvcEdge");
    for (AX_ELEMENT* p : v) {
        AX_ELEMENT* pOther = nullptr;
        if (ax_GetUvcLoop(p, &pOther) == 0 && pOther != pLoop && ax_deluvc(0, p) != 0)
            return ax_Fail("st_RemoveEdgeFromOtherLoop", 2, "ax_deluvc");
    }
    return 0;
}

// A short edge between two different degenerate UV curves of one flag
// takes that flag; -1 when the cleaning form removed something.
int st_CheckOneEdgeOnPole(const PoleRecord& zR, double dShortTol, AX_ELEMENT* pLoop, AX_ELEMENT* c)
{
    AX_ELEMENT* p = nullptr;
    AX_ELEMENT* n = nullptr;
    if (ax_GetUvcPrevInLoop(c, &p) != 0 || ax_GetUvcNextInLoop(c, &n) != 0 || p == nullptr || n == nullptr)
        return 51;
    int bP = 0, bN = 0, bC = 0, fP = 0, fN = 0;
    if (IsDegen(p, &bP) != 0 || IsDegen(n, &bN) != 0 || IsDegen(c, &bC) != 0)
        return 52;
    // With p equal to n the loop has a single neighbour, and there are no two degenerate curves to
    // close the gap between.
    if (bC == 1 || bP != 1 || bN != 1 || p == n)
        return 0;
    if (ax_GetUvcBndFlag(p, &fP) != 0 || ax_GetUvcBndFlag(n, &fN) != 0)
        return 52;
    if (fP != fN)
        return 0;
    NW_CURVE* pz3D = nullptr;
    int iOpen = 0;
    if (ax_GetUvc3DCurveGeometryPtr(c, &pz3D) != 0 || pz3D == nullptr ||
        gm_CheckNbcOpnCls(zR.adTol, zR.adTol[2], pz3D, &iOpen) != 0)
        return 53;
    // A closed edge is left alone however short it is.
    if (iOpen == 1 || iOpen == 2)
        return 0;
    double dLen = 0.0;
    if (CurveLength(zR.adTol, c, &dLen) != 0)
        return 53;
    // With dShortTol 0.01, an edge up to 0.03 long still counts as short.
    if (dLen > SHORT_EDGE_FACTOR * dShortTol)
        return 0;
    // Both forms set the flag; the create-only form stops there and changes no topology.
    if (ax_SetUvcBndFlag(c, fP) != 0)
        return 54;
    if (zR.bCreateOnly != 0)
        return 0;
    if (st_SetCurveAsDegen(c, nullptr) != 0)
        return 54;
    // c now stands for the whole pole, so the degenerate curves on both sides of it go, as do the
    // uses of its edge in other loops.
    if (ax_deluvc(1, p) != 0 || ax_deluvc(1, n) != 0 || st_RemoveEdgeFromOtherLoop(c, pLoop) != 0)
        return 54;
    // Tells the caller that curves were deleted and its list is stale.
    return -1;
}

int st_MaintainShortEdgeOnPole(const PoleRecord& zR, double dShortTol, AX_ELEMENT* pLoop)
{
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail("st_MaintainShortEdgeOnPole", 11, "ax_GetAllElement");
    // Each removal deletes two neighbours, so as many passes as there are curves are enough, and
    // the bound keeps the loop finite.
    const size_t nPass = std::max<size_t>(1, v.size());
    for (size_t k = 0; k < nPass; ++k) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
            return ax_Fail("st_MaintainShortEdgeOnPole", 11, "ax_GetAllElement");
        int iRc = 0;
        // The pass ends at the first removal, since the following entries of v may be the curves
        // just deleted; the next pass lists the loop anew.
        for (AX_ELEMENT* c : v)
            if ((iRc = st_CheckOneEdgeOnPole(zR, dShortTol, pLoop, c)) != 0)
                break;
        if (iRc > 0)
            return ax_Fail("st_MaintainShortEdgeOnPole", 12, "st_CheckOneEdgeOnPole");
        if (iRc == 0)
            return 0;
    }
    return 0;
}

int st_CreateDgnCrvOnLoop(const PoleRecord& zR, AX_ELEMENT* pLoop)
{
    double dTol0 = 0.0, dTol5 = 0.0, dTol6 = 0.0, dTol9 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(5, &dTol5) != 0 || ax_GetTolByIndex(6, &dTol6) != 0 ||
        ax_GetTolByIndex(TOL_POLE_EXTRA, &dTol9) != 0)
        return ax_Fail(NAME_LOOP, 1, "ax_GetTolByIndex");
    // The extra tolerance is added only when it is not negligible. With dTol0 0.01 and adTol[1]
    // far smaller, dTol9 0.002 gives 0.012, while 0.000001 lies below 0.00001 and leaves 0.01.
    const double dPoleTol = dTol0 + (dTol9 > zR.adTol[1] && dTol9 > 0.001 * dTol0 ? dTol9 : 0.0);
    // Edges shorter than the largest of these three count as collapsed.
    const double dShortTol = std::max(dTol0, std::max(dTol5, dTol6));
    AX_ELEMENT* pFace = nullptr;
    NF_SURFACE* s = nullptr;
    if (ax_GetLoopFace(pLoop, &pFace) != 0 || pFace == nullptr || ax_GetFaceSurfGeometryPtr(pFace, &s) != 0 ||
        s == nullptr)
        return ax_Fail(NAME_LOOP, 11, "st_GetRelatedSurface");
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail(NAME_LOOP, 12, "ax_GetAllElement");
    // v is a snapshot, so curves inserted on the way are not visited themselves. The predecessor
    // is read from the live loop and does show them.
    for (size_t j = 0; j < v.size(); ++j) {
        AX_ELEMENT* c = v[j];
        AX_ELEMENT* p = nullptr;
        int bC = 0, bP = 0;
        if (ax_GetUvcPrevInLoop(c, &p) != 0 || p == nullptr)
            return ax_Fail(NAME_LOOP, 21, "ax_GetUvcPrevInLoop");
        if (IsDegen(c, &bC) != 0 || IsDegen(p, &bP) != 0)
            return ax_Fail(NAME_LOOP, 22, "st_CheckThisOrPrevUvcDegen");
        // A degenerate curve on either side of the vertex already serves it; inserting another
        // would double it.
        if (bC == 1 || bP == 1)
            continue;
        if (DirOf(c) != 1 && DirOf(c) != -1)
            return ax_Fail(NAME_LOOP, 15, "Illegal direction");
        // Looking only at the loop-start covers each vertex of the loop once, as the start of one
        // curve.
        const mox::KxmSmartPtr<mox::KxmBrepVertex> pzV = VertexAt(c, false);
        P3 zV{};
        if (!PointOf(pzV, &zV))
            return ax_Fail(NAME_LOOP, 23, "st_GetVertexData");
        for (int k = 0; k < zR.n; ++k) {
            const int iFlag = zR.aiFlag[k];
            const double* adPole = zR.aadPoint[k];
            // A point with flag 5 counts only while v has no pole, and one with flag 6 only while
            // u has none.
            if ((iFlag == 5 && zR.aiPole[1] > 0) || (iFlag == 6 && zR.aiPole[0] > 0))
                continue;
            // A vertex off the pole may still belong to it, when both curves meeting there
            // demonstrably run into it.
            if (Dist(zV.data(), adPole) >= dPoleTol) {
                bool bOn = false;
                if (const int iRc = st_IsUvcAndEdgeTermOnSurfDegen(zR, s, dPoleTol, zV, c, p, adPole, &bOn))
                    return ax_Fail(NAME_LOOP, iRc, "st_IsUvcAndEdgeTermOnSurfDegen");
                if (!bOn)
                    continue;
            }
            if (zR.bCreateOnly == 0) {
                double dLen = 0.0;
                if (CurveLength(zR.adTol, c, &dLen) != 0)
                    return ax_Fail(NAME_LOOP, 41, "nwLenNbs2");
                // A collapsed edge starting at the pole is turned into the degenerate edge itself,
                // so none has to be inserted.
                if (dLen < dShortTol) {
                    if (ax_SetUvcBndFlag(c, iFlag) != 0)
                        return ax_Fail(NAME_LOOP, 42, "ax_SetUvcBndFlag");
                    if (st_SetCurveAsDegen(c, adPole) != 0)
                        return ax_Fail(NAME_LOOP, 52, "st_SetCurveAsDegen");
                    if (st_RemoveEdgeFromOtherLoop(c, pLoop) != 0)
                        return ax_Fail(NAME_LOOP, 53, "st_RemoveEdgeFromOtherLoop");
                    break;
                }
                // The loop's first curve at the pole: a short last curve
                // is the pole edge already.
                double dLast = 0.0;
                // Only the first curve looks back: its predecessor v.back() has not had its turn
                // yet.
                if (j == 0 && v.size() > 1 && CurveLength(zR.adTol, v.back(), &dLast) != 0)
                    return ax_Fail(NAME_LOOP, 61, "nwLenNbs2");
                if (j == 0 && v.size() > 1 && dLast < dShortTol) {
                    if (st_SetCurveAsDegen(v.back(), adPole) != 0)
                        return ax_Fail(NAME_LOOP, 62, "st_SetCurveAsDegen");
                    break;
                }
            }
            if (st_IsPoleOnClosedBoundary(zR, iFlag)) {
                bool bOk = true;
                if (const int iRc = st_CheckNeighbour(zR.adTol, c, s, iFlag, &bOk))
                    return ax_Fail(NAME_LOOP, iRc, "st_CheckNeighbour");
                // A refusal goes on to the next pole entry instead of giving up the vertex.
                if (!bOk)
                    continue;
            }
            // The pole's position is handed over only in the cleaning form; create-only passes
            // null.
            if (ax_InsertDegenEdge(c, st_uv::HandleOf(pzV), zR.bCreateOnly == 0 ? adPole : nullptr, iFlag,
                                   nullptr) != 0)
                return ax_Fail(NAME_LOOP, 72, "ax_InsertDegenEdge");
            // One pole per vertex: going on could insert a second degenerate edge at the same
            // place.
            break;
        }
    }

    // Undecided degenerate UV curves nearest a pole take its flag: the
    // nearest, and those within twice its distance or within poleTol.
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail(NAME_LOOP, 80, "ax_GetAllElement");
    // One bucket per pole. A degenerate curve goes into the bucket of its nearest pole, and only
    // when it lies within dShortTol of it.
    std::vector<std::vector<std::pair<AX_ELEMENT*, double>>> vvNear(static_cast<size_t>(zR.n));
    for (AX_ELEMENT* c : v) {
        int bC = 0;
        if (IsDegen(c, &bC) != 0 || bC != 1)
            continue;
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(c, &pz3D) != 0 || pz3D == nullptr)
            return ax_Fail(NAME_LOOP, 84, "st_SelectBoundaryFlag");
        // A degenerate curve shrinks to one point, so its first control point can stand for all of
        // it.
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pz3D, 0, ad) != 0)
            return ax_Fail(NAME_LOOP, 84, "st_SelectBoundaryFlag");
        // Rational control points are stored multiplied by their weight: (2, 4, 6) with weight 2
        // is the point (1, 2, 3). A zero weight is not divided by.
        if (pz3D->ratflg != 0 && std::fabs(ad[3]) > 0.0)
            ad[0] /= ad[3], ad[1] /= ad[3], ad[2] /= ad[3];
        int kBest = -1;
        double dBest = NO_DISTANCE;
        for (int k = 0; k < zR.n; ++k)
            if (Dist(ad, zR.aadPoint[k]) < dBest)
                dBest = Dist(ad, zR.aadPoint[k]), kBest = k;
        if (kBest >= 0 && dBest <= dShortTol)
            vvNear[static_cast<size_t>(kBest)].push_back({c, dBest});
    }
    for (int k = 0; k < zR.n; ++k) {
        const auto& vNear = vvNear[static_cast<size_t>(k)];
        AX_ELEMENT* pBest = nullptr;
        double g = NO_DISTANCE;
        for (const auto& z : vNear)
            if (z.second < g)
                g = z.second, pBest = z.first;
        for (const auto& z : vNear) {
            int f = 0;
            if (ax_GetUvcBndFlag(z.first, &f) != 0)
                return ax_Fail(NAME_LOOP, 91, "ax_GetUvcBndFlag");
            // Flags already decided are kept. With distances 0.001, 0.0015 and 0.005 and dPoleTol
            // 0.002, the first two lie below twice the nearest and take the flag; the third stays
            // undecided. Testing for pBest covers a nearest distance of 0, where the doubled limit
            // accepts nothing.
            if (f == -1 && (z.first == pBest || z.second < 2.0 * g || z.second < dPoleTol) &&
                ax_SetUvcBndFlag(z.first, zR.aiFlag[k]) != 0)
                return ax_Fail(NAME_LOOP, 92, "ax_SetUvcBndFlag");
        }
    }
    // A failure here is only warned about, as the degenerate edges made above remain valid without
    // this step.
    if (st_MaintainShortEdgeOnPole(zR, dShortTol, pLoop) != 0)
        ax_Warn(NAME_LOOP, 0, "st_MaintainShortEdgeOnPole");
    return 0;
}

// Consecutive degenerate uses of one pole edge on a closed surface go.
int st_CleanDegenSeamInFace(const double adTol[3], AX_ELEMENT* pFace)
{
    AX_ELEMENT* pLoop = nullptr;
    NF_SURFACE* s = nullptr;
    if (ax_GetFaceFirstLoop(pFace, &pLoop) != 0 || ax_GetFaceSurfGeometryPtr(pFace, &s) != 0)
        return 1;
    int iType = -1;
    // Only a first loop of type 0 is treated.
    if (pLoop == nullptr || s == nullptr || ax_GetLoopType(pLoop, &iType) != 0 || iType != 0)
        return 0;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], s, &iU, &iV) != 0)
        return 2;
    // A direction still undecided (-1) is treated like a closed one; only a surface known to be
    // open both ways is passed over.
    if (!(IsClosed(iU) || IsClosed(iV) || iU == -1 || iV == -1))
        return 0;
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return 3;
    std::vector<AX_ELEMENT*> vGone;
    // v still holds the pointers of deleted curves, so vGone is consulted before an entry is used.
    // In a loop of a and b on one edge, a's turn deletes both, and b is then skipped.
    for (AX_ELEMENT* c : v) {
        if (std::find(vGone.begin(), vGone.end(), c) != vGone.end())
            continue;
        AX_ELEMENT* p = nullptr;
        int bC = 0, bP = 0;
        if (ax_GetUvcPrevInLoop(c, &p) != 0 || p == nullptr || IsDegen(c, &bC) != 0 || IsDegen(p, &bP) != 0)
            return 4;
        AX_ELEMENT* pE = nullptr;
        AX_ELEMENT* pEP = nullptr;
        if (bC != 1 || bP != 1 || ax_GetUvcEdge(c, &pE) != 0 || ax_GetUvcEdge(p, &pEP) != 0 || pE != pEP)
            continue;
        // The loop goes with its last UV curve; the face stays.
        vGone.push_back(c);
        if (ax_deluv2(0, 1, c) != 0)
            return 5;
        // A curve alone in its loop is its own predecessor and has just been deleted.
        if (p != c) {
            vGone.push_back(p);
            if (ax_deluv2(0, 1, p) != 0)
                return 5;
        }
    }
    return 0;
}

// Degenerate UV curves left interior or undecided outside vertex loops
// go, and of each run of degenerate UV curves all but the last.
int st_CleanLoop(AX_ELEMENT* pLoop)
{
    int iType = -1;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetLoopType(pLoop, &iType) != 0 || !st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail("st_CleanLoop", 1, "ax_GetAllElement");
    // Counted so that the loss of the whole loop is noticed: pLoop must not be read after its last
    // curve has gone.
    const size_t nAll = v.size();
    size_t nGone = 0;
    for (AX_ELEMENT* c : v) {
        int bC = 0, f = 0;
        if (IsDegen(c, &bC) != 0 || ax_GetUvcBndFlag(c, &f) != 0)
            return ax_Fail("st_CleanLoop", 2, "ax_CheckUvcDegen");
        // Flag 0 always goes; flag -1 is spared in loops of type 2.
        if (bC == 1 && (f == 0 || (f == -1 && iType != 2))) {
            if (ax_DeleteUvc3(0, 0, 0, c) != 0)
                return ax_Fail("st_CleanLoop", 3, "ax_DeleteUvc3");
            ++nGone;
        }
    }
    if (nGone == nAll)
        return 0;  // the loop went with its last UV curve
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail("st_CleanLoop", 4, "ax_GetAllElement");
    const size_t n = v.size();
    // The degenerate states are recorded before any deletion, so the run test below still sees the
    // original neighbours.
    std::vector<bool> vb(n, false);
    for (size_t i = 0; i < n; ++i) {
        int b = 0;
        if (IsDegen(v[i], &b) != 0)
            return ax_Fail("st_CleanLoop", 5, "ax_CheckUvcDegen");
        vb[i] = b == 1;
    }
    // Where all curves are degenerate, each has a degenerate successor and the loop below would
    // delete the entire loop.
    if (std::all_of(vb.begin(), vb.end(), [](bool b) { return b; }))
        return 0;
    // The successor is taken cyclically, so a run across the list's end counts as one. With 0, 1,
    // 2 degenerate and 3 not, 0 and 1 go; with only 0 and 2 degenerate out of three, 2 goes.
    for (size_t i = 0; i < n; ++i)
        if (vb[i] && vb[(i + 1) % n] && ax_deluv2(1, 1, v[i]) != 0)
            return ax_Fail("st_CleanLoop", 6, "ax_deluv2");
    return 0;
}

// The seam cleaning comes first because it can remove the first loop; the loops are listed only
// afterwards. A loop that cannot be cleaned gives a warning and the others still get their turn.
int st_CleanFace(const double adTol[3], AX_ELEMENT* pFace)
{
    if (const int iRc = st_CleanDegenSeamInFace(adTol, pFace))
        return ax_Fail("st_CleanFace", iRc, "st_CleanDegenSeamInFace");
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &v))
        return ax_Fail("st_CleanFace", 11, "ax_GetAllElement");
    for (AX_ELEMENT* pLoop : v)
        if (const int iRc = st_CleanLoop(pLoop))
            ax_Warn("st_CleanFace", iRc, "st_CleanLoop");
    return 0;
}

int st_CreateDgnCrvOnOuterLoop(const PoleRecord& zR, AX_ELEMENT* pFace)
{
    // Guarded per face, so that an exception in one face does not end the run over the others.
    return KXU_GUARD_RC("st_CreateDgnCrvOnOuterLoop", static_cast<int>(AX_RC_EXCEPTION), [&] {
        AX_ELEMENT* pLoop = nullptr;
        if (ax_GetFaceFirstLoop(pFace, &pLoop) != 0)
            return ax_Fail("st_CreateDgnCrvOnOuterLoop", 1, "ax_GetFaceFirstLoop");
        if (pLoop == nullptr)
            return 0;
        if (const int iRc = st_CreateDgnCrvOnLoop(zR, pLoop))
            return iRc;
        // The insertion can leave runs of degenerate curves, so the cleaning form cleans the face
        // once more.
        return zR.bCreateOnly == 0 ? st_CleanFace(zR.adTol, pFace) : 0;
    });
}

// The control points of the collapsed sides made one point on a copy; the
// copy replaces the surface's geometry only when no point moved farther than
// the distance tolerance (weights stay, so no surface point moves farther).
// The UV curves stay: they lie on the new surface within that tolerance.
// *ps is the surface's geometry afterwards.
int st_CollapsePoleSides(const double adTol[3], AX_ELEMENT* pTSur, int iUPole, int iVPole, NF_SURFACE** ps)
{
    static const char* const NAME_COLLAPSE = "st_CollapsePoleSides";
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(*ps, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(NAME_COLLAPSE, 1, "nfCpyNbf");
    // Releases the copy on every way out, including the error returns and the case where the
    // surface is kept.
    struct Free {
        NF_SURFACE* p;
        ~Free() { nfFreNbf(&p); }
    } zFree{pzCopy};
    if (gm_MaintainDegenCpt(adTol, iUPole, iVPole, pzCopy) != 0)
        return ax_Fail(NAME_COLLAPSE, 2, "gm_MaintainDegenCpt");
    const NF_SURFACE* pzOld = *ps;
    double dMove = 0.0;
    // Control points are four doubles each, coordinates times weight, then the weight. Both sides
    // are divided by their weight so that real distances are compared.
    for (int32_t i = 0; i < pzOld->ucpnt * pzOld->vcpnt; ++i) {
        const double* a = pzOld->cpnt + 4 * i;
        const double* b = pzCopy->cpnt + 4 * i;
        // A weight this small cannot be divided by, so the deviation could not be measured.
        if (std::fabs(a[3]) < adTol[1])
            return ax_Fail(NAME_COLLAPSE, 2, "gm_MaintainDegenCpt");
        const double adA[3] = {a[0] / a[3], a[1] / a[3], a[2] / a[3]};
        const double adB[3] = {b[0] / b[3], b[1] / b[3], b[2] / b[3]};
        dMove = std::max(dMove, Dist(adA, adB));
    }
    // Nothing moved: the sides were exact points already and the geometry need not be replaced.
    if (dMove == 0.0)
        return 0;
    // Too large a change is no error; the surface keeps its geometry and the caller goes on with
    // its pole flags.
    if (dMove > adTol[2]) {
        ax_Warn(NAME_COLLAPSE, 3, "deviation beyond the distance tolerance");
        return 0;
    }
    AX_ELEMENT* pSurf = nullptr;
    if (ax_GetTSurSurface(pTSur, &pSurf) != 0 || pSurf == nullptr)
        return ax_Fail(NAME_COLLAPSE, 4, "ax_GetTSurSurface");
    if (ax_ReplaceSurfaceGeometry2(pSurf, pzCopy, AX_UV_MODE_KEEP) != 0)
        return ax_Fail(NAME_COLLAPSE, 5, "ax_ReplaceSurfaceGeometry2");
    // The replacement can leave the old pointer stale, so the caller's pointer is read anew.
    if (ax_GetTSurGeometryPtr(pTSur, ps) != 0 || *ps == nullptr)
        return ax_Fail(NAME_COLLAPSE, 6, "ax_GetTSurGeometryPtr");
    return 0;
}

// Closed states and pole flags, undecided ones decided.
int st_GetNbfFlags(PoleRecord* pzR, AX_ELEMENT* pTSur, NF_SURFACE** ps)
{
    NF_SURFACE* s = *ps;
    for (int k = 0; k < 2; ++k)
        if (ac_GetNbfOpnCls(s, k, &pzR->aiClosed[k]) != 0)
            return 16;
    if (pzR->aiClosed[0] == -1 || pzR->aiClosed[1] == -1) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return 16;
        // Closedness is decided with the first tolerance taken from the table, the other two from
        // the caller.
        const double adFine[3] = {dTol0, pzR->adTol[1], pzR->adTol[2]};
        if (gm_SetNbfCloseFlag(adFine, s) != 0)
            return 16;
        // Only the undecided direction is read again; a state already known is kept.
        for (int k = 0; k < 2; ++k)
            if (pzR->aiClosed[k] == -1 && ac_GetNbfOpnCls(s, k, &pzR->aiClosed[k]) != 0)
                return 16;
    }
    if (ac_GetNbfPoleFlags(s, &pzR->aiPole[0], &pzR->aiPole[1]) != 0)
        return 11;
    bool bDecided = false;
    for (int k = 0; k < 2; ++k) {
        if (pzR->aiPole[k] != -1)
            continue;
        // In the create-only run a side cannot collapse across an open
        // direction without being noticed before: take no pole.
        if (pzR->bCreateOnly != 0 && !IsClosed(pzR->aiClosed[1 - k])) {
            // For k 0 this is the case of an open v: the u side is set to no pole without testing
            // the surface.
            pzR->aiPole[k] = 0;
            continue;
        }
        int aiPole[2] = {0, 0};
        // The test yields both directions, but only the undecided one is taken over.
        if (gm_CheckNbfPole(pzR->adTol, s, &aiPole[0], &aiPole[1]) != 0)
            return 12;
        pzR->aiPole[k] = aiPole[k];
        bDecided = bDecided || aiPole[k] != 0;
    }
    // Done after the loop, because a replacement would leave the local s pointing at the old
    // geometry; the caller gets the new one through ps.
    if (bDecided && st_CollapsePoleSides(pzR->adTol, pTSur, pzR->aiPole[0], pzR->aiPole[1], ps) != 0)
        return 13;
    return 0;
}

int CleanDgnCrvOnSurface(const double adTol[3], int bCreateOnly, int bCheckPole, AX_ELEMENT* pTSur)
{
    const auto pzTSur = st_uv::ObjectOf<mox::KxmBrepTSurface>(pTSur);
    if (adTol == nullptr || pzTSur.IsNull())
        return ax_Fail(NAME, 1, "NULL pointer");
    // Body and index are noted while the trimmed surface surely exists; after the cleaning they
    // serve to find out whether it still does.
    _AX_BODY* pzBody = nullptr;
    int32_t iId = 0;
    if (ax_GetElementBody(pTSur, &pzBody) != 0 || ax_getidx(pTSur, &iId) != 0)
        return ax_Fail(NAME, 2, "ax_GetElementBody");
    NF_SURFACE* s = nullptr;
    if (ax_GetTSurGeometryPtr(pTSur, &s) != 0 || s == nullptr)
        return ax_Fail(NAME, 3, "ax_GetTSurGeometryPtr");
    // The flags are not asked for here; the call is made for its effect on the surface and its
    // error code.
    if (bCheckPole != 0 && gm_CheckNbfPole(adTol, s, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 4, "gm_CheckNbfPole");
    PoleRecord zR;
    std::copy(adTol, adTol + 3, zR.adTol);
    zR.bCreateOnly = bCreateOnly != 0 ? 1 : 0;
    std::vector<AX_ELEMENT*> vFace;
    if (zR.bCreateOnly == 0) {
        int aiPole[2] = {0, 0};
        if (ac_GetNbfPoleFlags(s, &aiPole[0], &aiPole[1]) != 0)
            return ax_Fail(NAME, 11, "ac_GetNbfPoleFlag");
        // Only a pole found just now calls for collapsing its side; one flagged earlier does not
        // trigger it.
        const bool abUndecided[2] = {aiPole[0] == -1, aiPole[1] == -1};
        if ((abUndecided[0] || abUndecided[1]) && gm_CheckNbfPole(adTol, s, &aiPole[0], &aiPole[1]) != 0)
            return ax_Fail(NAME, 12, "ax_CheckDgnOfSurface");
        const bool bDecided = (abUndecided[0] && aiPole[0] > 0) || (abUndecided[1] && aiPole[1] > 0);
        if (bDecided && st_CollapsePoleSides(adTol, pTSur, aiPole[0], aiPole[1], &s) != 0)
            return ax_Fail(NAME, 13, "gm_MaintainDegenCpt");
        if (!st_uv::ListOf(pTSur, AX_LIST_TSUR_FACE, &vFace))
            return ax_Fail(NAME, 14, "ax_GetAllElement");
        // Old degenerate curves are cleared before new ones are placed, since a leftover beside a
        // vertex would keep it from getting its own.
        for (AX_ELEMENT* pFace : vFace)
            if (st_CleanFace(adTol, pFace) != 0)
                return ax_Fail(NAME, 15, "st_CleanFace");
        AX_ELEMENT* pFound = nullptr;
        // Cleaning may have deleted the trimmed surface, so pTSur is only compared with the search
        // result, not used. The -1 tells the caller that it is gone.
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_TSUR, iId, &pFound) != 0 || pFound != pTSur)
            return -1;
    }
    if (const int iRc = st_GetNbfFlags(&zR, pTSur, &s))
        return ax_Fail(NAME, iRc, "st_GetNbfFlags");
    // Without a pole in either direction no degenerate edge is needed.
    if (zR.aiPole[0] <= 0 && zR.aiPole[1] <= 0)
        return 0;
    int32_t n = 0, aiFlag[4] = {0, 0, 0, 0};
    if (ax_GetSurfaceDegenPoints(adTol, s, zR.aiPole[0], zR.aiPole[1], &n, aiFlag, zR.aadPoint) != 0)
        return ax_Fail(NAME, 21, "ax_GetSurfaceDegenPoints");
    // Keeps the count within the four entries of the record's arrays.
    zR.n = std::min<int32_t>(4, std::max<int32_t>(0, n));
    std::copy(aiFlag, aiFlag + 4, zR.aiFlag);
    // Listed here for both forms: create-only has no list yet, and the cleaning may have changed
    // the earlier one.
    if (!st_uv::ListOf(pTSur, AX_LIST_TSUR_FACE, &vFace))
        return ax_Fail(NAME, 30, "ax_DoForAllWithTable");
    for (AX_ELEMENT* pFace : vFace)
        if (const int iRc = st_CreateDgnCrvOnOuterLoop(zR, pFace))
            ax_Warn(NAME, iRc, "st_CreateDgnCrvOnOuterLoop");
    return 0;
}

} // namespace

// Fixed to create-only, so existing edges are not collapsed or deleted. bCheckPole runs the pole
// test on the surface before its flags are read.
int ax_CreateDgnCrvOnSurface2(const double adTol[3], int bCheckPole, AX_ELEMENT* pTSur)
{
    return KXU_GUARD_RC("ax_CreateDgnCrvOnSurface2", static_cast<int>(AX_RC_EXCEPTION),
                        [&] { return CleanDgnCrvOnSurface(adTol, 1, bCheckPole, pTSur); });
}

int ax_CreateDgnCrvOnSurface(const double adTol[3], AX_ELEMENT* pTSur)
{
    return ax_CreateDgnCrvOnSurface2(adTol, 0, pTSur);
}

// With bCreateOnly 0 this is the way into the cleaning form. The caller must then expect -1, after
// which pTSur may no longer be used.
int ax_CleanDgnCrvOnSurface(const double adTol[3], int bCreateOnly, AX_ELEMENT* pTSur)
{
    return KXU_GUARD_RC("ax_CleanDgnCrvOnSurface", static_cast<int>(AX_RC_EXCEPTION),
                        [&] { return CleanDgnCrvOnSurface(adTol, bCreateOnly, 0, pTSur); });
}
