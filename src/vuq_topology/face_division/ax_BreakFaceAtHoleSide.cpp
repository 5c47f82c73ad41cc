#include "vuq_topology/face_division/ax_BreakFaceAtHoleSide.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nwCir3pt.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// A break line closer than this share of the face's UV width to its
// boundary would leave a sliver.
constexpr double ST_MIN_SIDE_SHARE = 0.03;

using Uv = std::array<double, 2>;
using Xyz = std::array<double, 3>;
using UvcRun = std::vector<AX_ELEMENT*>;

// What is known of one face of a hole.
struct HoleSideFaceData {
    AX_ELEMENT* pzFace = nullptr;
    double umin = 0, umax = 0, vmin = 0, vmax = 0;  // UV box of the first loop
    std::vector<Uv> vUv;                            // samples on the hole's UV curves
    std::vector<Xyz> vXyz;                          // the same on the surface
    int Count() const { return static_cast<int>(vUv.size()); }
};

// A closed loop of free edges: the run on the given face, then the run on
// the other face.
struct HoleLoop {
    UvcRun vUvc;
    AX_ELEMENT* pzOther = nullptr;
};

bool st_IsFreeEdgeUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    int n = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeNumUvc(pzEdge, &n) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetEdgeNumUvc", __FILE__, __LINE__);
    return n == 1;
}

// The vertices at which a UV curve starts and ends in its loop.
void st_LoopEnds(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    int iDir = 0;
    if (ax_GetUvcInfoInLoop(pzUvc, &iDir, nullptr, ppzStart, ppzEnd, nullptr, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcInfoInLoop", __FILE__, __LINE__);
}

bool st_IsDegenerate(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iFlag) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcCurveDegenFlag", __FILE__, __LINE__);
    return iFlag == 1;
}

// The non-degenerate UV curves of the face's first loop that start a run
// of free edges: free themselves, their non-degenerate predecessor not.
void st_SearchStartFreeEdgeInFace0(AX_ELEMENT* pzFace, UvcRun* pvStart)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetFaceFirstLoop", __FILE__, __LINE__);
    if (pzLoop == nullptr)
        return;
    int n = 0;
    st_CollectedElementArray z;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &n, &z.ap) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllNonDegenUvcInLoop", __FILE__, __LINE__);
    for (int i = 0; i < n && z.ap != nullptr; ++i)
        if (st_IsFreeEdgeUvc(z.ap[i]) && !st_IsFreeEdgeUvc(z.ap[(i + n - 1) % n]))
            pvStart->push_back(z.ap[i]);
}

// The run of free edges from the start along the loop, to the first shared
// edge.
void st_CollectFreeEdgeInFace0(AX_ELEMENT* pzStart, UvcRun* pvRun)
{
    AX_ELEMENT* pz = pzStart;
    do {
        if (!st_IsFreeEdgeUvc(pz))
            return;
        pvRun->push_back(pz);
        if (ax_GetNonDegenUvcNextInLoop(pz, &pz) != 0 || pz == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetNonDegenUvcNextInLoop", __FILE__, __LINE__);
    } while (pz != pzStart);
}

// The UV curves of free edges of other faces at the vertex where the run
// ends, in the vertex's order of edges.
void st_SearchFreeEdgeConnection(const UvcRun& vRun, UvcRun* pvCand, AX_ELEMENT** ppzVertex)
{
    AX_ELEMENT* pzLast = vRun.back();
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzLast, &pzFace) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetUvcFace", __FILE__, __LINE__);
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    st_LoopEnds(pzLast, &pzStart, &pzEnd);
    *ppzVertex = pzEnd;
    int nEdge = 0;
    st_CollectedElementArray zEdges;
    if (pzEnd == nullptr || ax_GetVertexAllEdge(pzEnd, &nEdge, &zEdges.ap) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetVertexAllEdge", __FILE__, __LINE__);
    for (int i = 0; i < nEdge && zEdges.ap != nullptr; ++i) {
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(zEdges.ap[i], &nUvc) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeNumUvc", __FILE__, __LINE__);
        if (nUvc != 1)
            continue;
        AX_ELEMENT* pzUvc = nullptr;
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetEdgeFirstUvc(zEdges.ap[i], &pzUvc) != 0 || pzUvc == nullptr || ax_GetUvcFace(pzUvc, &pzOther) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeFirstUvc", __FILE__, __LINE__);
        if (pzOther != pzFace && std::find(pvCand->begin(), pvCand->end(), pzUvc) == pvCand->end())
            pvCand->push_back(pzUvc);
    }
}

// From the candidate along its loop away from the connection vertex, over
// free edges only, until the run's start vertex closes the hole (*pbClosed
// 1). A shared edge, or coming round to the candidate, leaves it open.
// 0; 21 "Invalid Input" (the candidate does not touch the vertex).
int st_CollectFreeEdgeInFace1(AX_ELEMENT* pzCand, AX_ELEMENT* pzConnect, AX_ELEMENT* pzRunStart, UvcRun* pvRun,
                              int* pbClosed)
{
    static const char* const acName = "st_CollectFreeEdgeInFace1";
    *pbClosed = 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    st_LoopEnds(pzCand, &pzStart, &pzEnd);
    bool bForward = false;
    if (pzConnect == pzStart)
        bForward = true;
    else if (pzConnect != pzEnd)
        return ax_Fail(acName, 21, "Invalid Input");
    AX_ELEMENT* pzLoop = nullptr;
    int nUvc = 0;
    if (ax_GetUvcLoop(pzCand, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopAllUVc(pzLoop, &nUvc, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetLoopAllUVc", __FILE__, __LINE__);
    AX_ELEMENT* pz = pzCand;
    // The ring holds nUvc UV curves: one round at most.
    for (int k = 0; k < nUvc; ++k) {
        if (!st_IsDegenerate(pz)) {
            if (!st_IsFreeEdgeUvc(pz))
                return 0;
            pvRun->push_back(pz);
            st_LoopEnds(pz, &pzStart, &pzEnd);
            if ((bForward ? pzEnd : pzStart) == pzRunStart) {
                *pbClosed = 1;
                return 0;
            }
        }
        const int iRc = bForward ? ax_GetUvcNextInLoop(pz, &pz) : ax_GetUvcPrevInLoop(pz, &pz);
        if (iRc != 0 || pz == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetUvcNextInLoop", __FILE__, __LINE__);
        if (pz == pzCand)
            return 0;
    }
    return 0;
}

// The closed free-edge loops through the face's first loop, each with the
// other face it runs through.
int st_ExtractClosedFreeEdgeLoop(AX_ELEMENT* pzFace, std::vector<HoleLoop>* pvLoop)
{
    static const char* const acName = "st_ExtractClosedFreeEdgeLoop";
    UvcRun vStart;
    st_SearchStartFreeEdgeInFace0(pzFace, &vStart);
    for (AX_ELEMENT* pzStartUvc : vStart) {
        AX_ELEMENT* pzRunStart = nullptr;
        AX_ELEMENT* pzIgnored = nullptr;
        st_LoopEnds(pzStartUvc, &pzRunStart, &pzIgnored);
        UvcRun vRun;
        st_CollectFreeEdgeInFace0(pzStartUvc, &vRun);
        if (vRun.empty())
            continue;
        UvcRun vCand;
        AX_ELEMENT* pzConnect = nullptr;
        st_SearchFreeEdgeConnection(vRun, &vCand, &pzConnect);
        for (AX_ELEMENT* pzCand : vCand) {
            UvcRun vOther;
            int bClosed = 0;
            if (st_CollectFreeEdgeInFace1(pzCand, pzConnect, pzRunStart, &vOther, &bClosed) != 0)
                return ax_Fail(acName, 13, "st_CollectFreeEdgeInFace1");
            if (!bClosed)
                continue;
            HoleLoop zLoop;
            if (ax_GetUvcFace(pzCand, &zLoop.pzOther) != 0 || zLoop.pzOther == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_GetUvcFace", __FILE__, __LINE__);
            zLoop.vUvc = vRun;
            zLoop.vUvc.insert(zLoop.vUvc.end(), vOther.begin(), vOther.end());
            pvLoop->push_back(std::move(zLoop));
        }
    }
    return 0;
}

// Start, middle and end of a 2D curve. 0; 1 the range; 2 to 4 the points.
int st_Get3PointsOnCurve(const double adTol[3], NW_CURVE* pzCurve, Uv* pStart, Uv* pMiddle, Uv* pEnd)
{
    static const char* const acName = "st_Get3PointsOnCurve";
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 1, "gm_GetCurveParamRange");
    const double at[3] = {t0, 0.5 * (t0 + t1), t1};
    Uv* const ap[3] = {pStart, pMiddle, pEnd};
    for (int i = 0; i < 3; ++i) {
        double ad[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, at[i], pzCurve, ad, nullptr, nullptr) != 0)
            return ax_Fail(acName, 2 + i, "ax_gtptvc");
        *ap[i] = {ad[0], ad[1]};
    }
    return 0;
}

// The face's samples along its UV curves of the hole loop, in the order of
// the run. 0; 12, 13 the UV curves; 14 the loop; 15 its box; 32 "UV curve
// is not set"; 40 "not enough sampling points"; 41 a curve's points; 44
// evaluation.
int st_SetupFaceData(const double adTol[3], AX_ELEMENT* pzFace, const UvcRun& vLoop, HoleSideFaceData* pzData)
{
    static const char* const acName = "st_SetupFaceData";
    *pzData = HoleSideFaceData();
    pzData->pzFace = pzFace;
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 12, "ax_stfcpu");
    if (ax_cluvfc(pzFace) != 0)
        return ax_Fail(acName, 13, "ax_cluvfc");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 14, "ax_GetFaceFirstLoop");
    if (ax_cluvmm2(adTol, pzLoop, adTol[2], AX_UVMM_MODE_NO_MARGIN, &pzData->umin, &pzData->umax, &pzData->vmin,
                   &pzData->vmax) != 0)
        return ax_Fail(acName, 15, "ax_cluvmm2");
    if (vLoop.empty())
        return ax_Fail(acName, 40, "not enough sampling points");
    UvcRun vOn;
    for (AX_ELEMENT* pzUvc : vLoop) {
        AX_ELEMENT* pzOn = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzOn) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcFace");
        if (pzOn == pzFace)
            vOn.push_back(pzUvc);
    }
    // A 2D curve runs with its edge; the samples are to run along the run,
    // which may walk the loop backward (the other face's run does).
    const size_t n = vOn.size();
    std::vector<AX_ELEMENT*> vStart(n), vEnd(n);
    for (size_t i = 0; i < n; ++i)
        st_LoopEnds(vOn[i], &vStart[i], &vEnd[i]);
    const bool bBackward = n > 1 && vEnd[0] != vStart[1] && vStart[0] == vEnd[1];
    Uv zLast = {0, 0};
    for (size_t i = 0; i < n; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(vOn[i], &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr) {
            ax_ErrorPush(acName, 0, "UV curve is not set", __FILE__, __LINE__);
            return 32;
        }
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(vOn[i], &iDir) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcDirectionFlag");
        Uv a, m, b;
        if (st_Get3PointsOnCurve(adTol, pz2D, &a, &m, &b) != 0)
            return ax_Fail(acName, 41, "st_Get3PointsOnCurve");
        if ((iDir < 0) != bBackward)
            std::swap(a, b);
        pzData->vUv.push_back(a);
        pzData->vUv.push_back(m);
        zLast = b;
    }
    if (n > 0)
        pzData->vUv.push_back(zLast);
    if (pzData->Count() < 3)
        return ax_Fail(acName, 40, "not enough sampling points");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 44, "ax_GetFaceSurfGeometryPtr");
    for (const Uv& uv : pzData->vUv) {
        Xyz p = {0, 0, 0};
        if (ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, p.data(), nullptr, nullptr) != 0)
            return ax_Fail(acName, 44, "ax_sfvect");
        pzData->vXyz.push_back(p);
    }
    return 0;
}

Xyz st_Sub(const Xyz& a, const Xyz& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Xyz st_Cross(const Xyz& a, const Xyz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Norm(const Xyz& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Whether the other face's first, middle and last samples lie closer than
// dDist to the plane of the circle through the given face's. A given face
// whose three samples lie on a line (a straight side) leaves the plane to
// the line and the other face's sample farthest from it. 0; 1 "Face data
// is not set"; 11 the circle; 12 the projection.
int st_CheckFreeEdgeLoopInPlane(const double adTol[3], double dDist, const HoleSideFaceData& z0,
                                const HoleSideFaceData& z1, int* pbInPlane)
{
    static const char* const acName = "st_CheckFreeEdgeLoopInPlane";
    *pbInPlane = 0;
    if (z0.Count() <= 2 || z1.Count() <= 2)
        return ax_Fail(acName, 1, "Face data is not set");
    const Xyz& p0 = z0.vXyz.front();
    const Xyz& p1 = z0.vXyz[static_cast<size_t>(z0.Count() / 2)];
    const Xyz& p2 = z0.vXyz.back();
    const Xyz aq[3] = {z1.vXyz.front(), z1.vXyz[static_cast<size_t>(z1.Count() / 2)], z1.vXyz.back()};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    Xyz zCentre = {0, 0, 0}, zAxis = {0, 0, 0};
    if (nwCir3pt(&zTol, p0.data(), p1.data(), p2.data(), zCentre.data(), zAxis.data()) != 0) {
        const Xyz zLine = st_Sub(p2, p0);
        const double dLine = st_Norm(zLine);
        if (!(dLine > adTol[0]))
            return ax_Fail(acName, 11, "nwCir3pt");
        Xyz zNormal = {0, 0, 0};
        double dBest = -1;
        for (const Xyz& q : aq) {
            const Xyz c = st_Cross(zLine, st_Sub(q, p0));
            const double d = st_Norm(c) / dLine;
            if (d > dBest) {
                dBest = d;
                zNormal = c;
            }
        }
        // Everything on one line: flat.
        if (dBest < dDist) {
            *pbInPlane = 1;
            return 0;
        }
        const double dLen = st_Norm(zNormal);
        zAxis = {zNormal[0] / dLen, zNormal[1] / dLen, zNormal[2] / dLen};
        zCentre = p0;
    }
    for (const Xyz& q : aq) {
        Xyz zFoot = {0, 0, 0};
        double d = 0;
        if (ax_PntProjPln(q.data(), zCentre.data(), zAxis.data(), zFoot.data(), &d) != 0)
            return ax_Fail(acName, 12, "ax_PntProjPln");
        if (!(std::fabs(d) < dDist))
            return 0;
    }
    *pbInPlane = 1;
    return 0;
}

// Whether the hole loop is a sliver, its edges given the senses that chain
// them. 0; 15 "edges are not connected."; 16 model tolerances; 21 the
// sliver test.
int st_IsSliverEdgeLoop(const double adTol[3], const UvcRun& vLoop, int* pbSliver)
{
    static const char* const acName = "st_IsSliverEdgeLoop";
    *pbSliver = 0;
    if (vLoop.empty())
        return 0;
    const size_t n = vLoop.size();
    std::vector<AX_ELEMENT*> vEdge(n), vStart(n), vEnd(n);
    for (size_t i = 0; i < n; ++i) {
        if (ax_GetUvcEdge(vLoop[i], &vEdge[i]) != 0 || vEdge[i] == nullptr ||
            ax_GetEdgeStartVertex(vEdge[i], &vStart[i]) != 0 || ax_GetEdgeEndVertex(vEdge[i], &vEnd[i]) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetUvcEdge", __FILE__, __LINE__);
    }
    std::vector<int> vSense(n, 1);
    // The first edge runs toward the vertex it shares with the second.
    if (n > 1 && vEnd[0] != vStart[1] && vEnd[0] != vEnd[1] && (vStart[0] == vStart[1] || vStart[0] == vEnd[1]))
        vSense[0] = -1;
    AX_ELEMENT* pzFar = vSense[0] > 0 ? vEnd[0] : vStart[0];
    for (size_t i = 1; i < n; ++i) {
        if (vStart[i] == pzFar) {
            vSense[i] = 1;
            pzFar = vEnd[i];
        } else if (vEnd[i] == pzFar) {
            vSense[i] = -1;
            pzFar = vStart[i];
        } else {
            return ax_Fail(acName, 15, "edges are not connected.");
        }
    }
    double dWidth = 0;
    for (const int i : {0, 5, 6}) {
        double d = 0;
        if (ax_GetModelTolerance(ax_GetModel(), i, &d) != 0)
            return ax_Fail(acName, 16, "ax_GetModelTolerance");
        dWidth = std::max(dWidth, d);
    }
    if (ax_IsSliverEdgeLoop(adTol, dWidth, static_cast<int>(n), vEdge.data(), vSense.data(), pbSliver) != 0)
        return ax_Fail(acName, 21, "ax_IsSliverEdgeLoop");
    return 0;
}

// The face broken across the middle of its run. 0 (also when the line
// would lie too near the boundary: nothing broken); 1 "NULL output"; 2
// "Face data is not set"; 11 the break.
int st_DivideFaceAtFreeEdgeChain(const HoleSideFaceData& z, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "st_DivideFaceAtFreeEdgeChain";
    if (pnFace == nullptr || pppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pnFace = 0;
    *pppzFace = nullptr;
    const int n = z.Count();
    if (n < 3)
        return ax_Fail(acName, 2, "Face data is not set");
    const int mid = n / 2;
    Uv a = {0, 0}, b = {0, 0};
    for (int i = 0; i < mid; ++i)
        for (int k = 0; k < 2; ++k)
            a[k] += z.vUv[i][k] / mid;
    for (int i = mid + 1; i < n; ++i)
        for (int k = 0; k < 2; ++k)
            b[k] += z.vUv[i][k] / (n - mid - 1);
    const double dUWidth = z.umax - z.umin, dVWidth = z.vmax - z.vmin;
    if (!(dUWidth > 0) || !(dVWidth > 0))
        return ax_Fail(acName, 2, "Face data is not set");
    const double du = std::fabs(b[0] - a[0]) / dUWidth;
    const double dv = std::fabs(b[1] - a[1]) / dVWidth;
    // The run goes mostly along u: a line of constant u crosses it.
    const bool bInU = du > dv;
    const double dValue = z.vUv[mid][bInU ? 0 : 1];
    const double dLow = bInU ? z.umin : z.vmin, dHigh = bInU ? z.umax : z.vmax;
    const double dMargin = ST_MIN_SIDE_SHARE * (dHigh - dLow);
    if (dValue - dLow < dMargin || dHigh - dValue < dMargin)
        return 0;
    if (ax_BreakFace2(z.pzFace, bInU ? 1 : 0, dValue, bInU ? 0 : 1, dValue, pnFace, pppzFace) != 0)
        return ax_Fail(acName, 11, "ax_BreakFace2");
    return 0;
}

} // namespace

int ax_BreakFaceAtHoleSide(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** pppzFace, int* pbChanged)
{
    static const char* const acName = "ax_BreakFaceAtHoleSide";
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    if (pbChanged == nullptr)
        return ax_Fail(acName, 1, "Flag needed");
    *pbChanged = 0;
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 5, "ax_GetTol");
        double dTol0 = 0, dCoincOrg = 0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            return ax_Fail(acName, 6, "ax_GetModelTolerance");
        if (ax_GetModelTolCoincOrg(ax_GetModel(), &dCoincOrg) != 0)
            return ax_Fail(acName, 7, "ax_GetModelTolCoincOrg");
        const double dPlaneDist = 2.0 * std::max(dTol0, dCoincOrg);
        if (pzFace == nullptr)
            return ax_Fail(acName, 13, "NULL pointer");

        std::vector<HoleLoop> vLoop;
        if (st_ExtractClosedFreeEdgeLoop(pzFace, &vLoop) != 0)
            return ax_Fail(acName, 13, "st_ExtractClosedFreeEdgeLoop");
        for (const HoleLoop& zLoop : vLoop) {
            HoleSideFaceData z0, z1;
            if (st_SetupFaceData(adTol, pzFace, zLoop.vUvc, &z0) != 0)
                return ax_Fail(acName, 23, "st_SetupFaceData");
            if (st_SetupFaceData(adTol, zLoop.pzOther, zLoop.vUvc, &z1) != 0)
                return ax_Fail(acName, 24, "st_SetupFaceData");
            int bInPlane = 0;
            if (st_CheckFreeEdgeLoopInPlane(adTol, dPlaneDist, z0, z1, &bInPlane) != 0)
                return ax_Fail(acName, 31, "st_CheckFreeEdgeLoopInPlane");
            if (!bInPlane)
                continue;
            int bSliver = 0;
            if (st_IsSliverEdgeLoop(adTol, zLoop.vUvc, &bSliver) != 0)
                return ax_Fail(acName, 32, "st_IsSliverEdgeLoop");
            if (bSliver)
                continue;
            int n = 0;
            st_CollectedElementArray zFaces;
            if (st_DivideFaceAtFreeEdgeChain(z0, &n, &zFaces.ap) != 0)
                return ax_Fail(acName, 41, "st_DivideFaceAtFreeEdgeChain");
            if (n > 1)
                *pbChanged = 1;
            if (pnFace != nullptr)
                *pnFace = n;
            if (pppzFace != nullptr) {
                *pppzFace = zFaces.ap;
                zFaces.ap = nullptr;
            }
            return 0;
        }
        return 0;
    });
}
