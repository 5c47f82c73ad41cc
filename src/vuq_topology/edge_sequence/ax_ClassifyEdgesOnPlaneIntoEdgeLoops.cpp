#include "vuq_topology/edge_sequence/ax_ClassifyEdgesOnPlaneIntoEdgeLoops.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/st_CullDanglingEdges.h"
#include "vuq_topology/edge_sequence/st_LoopSearchData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_ClassifyEdgesOnPlaneIntoEdgeLoops";
const char* const NAME_EDGE = "st_SearchEffectiveLoopFromEdgeOnPlane";
const char* const NAME_WALK = "st_SearchCorrectEdgeForLoopOnPlaneByCheckingGeometry";

enum : int {
    PL_RC_NULL = 1,
    PL_RC_CURVE = 13,
    PL_RC_DEGEN_FLAG = 14,
    PL_RC_CULL = 15,
    PL_RC_SEARCH = 26,
};

// Codes of the loops from one edge.
enum : int {
    PL_EDGE_NULL = 1,
    PL_EDGE_START_VERTEX = 11,
    PL_EDGE_END_VERTEX = 12,
    PL_EDGE_TOL = 21,
    PL_EDGE_STORE = 22,
    PL_EDGE_LOOP_AREA = 23,
    PL_EDGE_CLOSED_AREA = 24,
    PL_EDGE_CAPACITY = 25,
};

// A walk ends with 0, or with this after logging what failed.
enum : int { PL_WALK_FAILED = 99 };

// Walking directions of an edge, which index the walked sets.
enum : int { PL_START_TO_END = 0, PL_END_TO_START = 1 };
// Curve terminals; they are also the connections of vertex-edge uses.
enum : int { PL_AT_START = 1, PL_AT_END = 2 };
// Direction at a terminal: of travel arriving at the vertex, or leaving it.
enum : int { PL_ARRIVING = 0, PL_LEAVING = 1 };
// Walking sense of an edge: along it (start to end) or against it.
enum : int { PL_ALONG = 1, PL_AGAINST = -1 };

using EdgeSet = std::set<AX_ELEMENT*>; // membership only, never walked
// The senses in which a path walked each of its edges (bit 1 along, bit 2
// against); looked up, never walked.
using SenseHints = std::map<AX_ELEMENT*, int>;
using Vec3 = std::array<double, 3>;

struct ParamArray {
    int n = 0;
    double* p = nullptr;
    ParamArray() = default;
    ParamArray(const ParamArray&) = delete;
    ParamArray& operator=(const ParamArray&) = delete;
    ~ParamArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// The loop search data of the plane: the walked sets per direction and the
// second class of loops beside the positive loops of the base record.
struct AX_PLANE_LOOP_SEARCH_DATA : AX_LOOP_SEARCH_DATA {
    AX_PLANE_LOOP_SEARCH_DATA(int nCapacityIn, int iModeIn)
        : AX_LOOP_SEARCH_DATA(nCapacityIn, iModeIn), zOther(nCapacityIn, iModeIn)
    {
    }
    Vec3 adNormal{0.0, 0.0, 0.0}; // unit
    std::array<EdgeSet, 2> aWalked;
    // Only its loop storage is used.
    AX_LOOP_SEARCH_DATA zOther;
    // The walking sense of each path edge, beside the path.
    std::vector<int> vSense;
};

Vec3 Sub(const double* a, const double* b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Length(const double* a)
{
    return std::sqrt(hxVecDot(a, a));
}

ZB_TOL st_Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

NW_CURVE* st_CurveOf(AX_ELEMENT* pzEdge, int iCode)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        KTP_RAISE(iCode, "ax_GetEdgeGeometryPtr");
    return pzCurve;
}

// ---- Geometry of the walk ----

// The unit direction of travel at a terminal: leaving the vertex into the
// curve (mode 1), or arriving at the vertex along it (mode 0). Where the
// first derivative vanishes the second one gives the way into the curve,
// at either terminal; where both do, the first control point apart from
// the terminal's. 0; 1 gm_GetCurveParamRange; 2 nwCvDiff or nwGetInt; 3, 4
// ac_GetNbcCptOrd; 5 "all control points are coincident".
int st_GetDirectionAtTerminal(const double adTol[3], int iMode, NW_CURVE* pzCurve, int iTerminal, double adDir[3])
{
    return KTP_STEP_GUARD("st_GetDirectionAtTerminal", [&] {
        const double dTolU = adTol[1];
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            KTP_RAISE(1, "gm_GetCurveParamRange");
        const bool bAtStart = iTerminal == PL_AT_START;
        const ZB_TOL zTol = st_Zb(adTol);
        double adPoint[3], adD1[3], adD2[3];
        if (nwCvDiff(&zTol, 2, bAtStart ? t0 : t1, pzCurve, adPoint, adD1, adD2) != 0)
            KTP_RAISE(2, "nwCvDiff");
        Vec3 adInward{0.0, 0.0, 0.0};
        if (Length(adD1) > dTolU) {
            const double s = bAtStart ? 1.0 : -1.0;
            adInward = {s * adD1[0], s * adD1[1], s * adD1[2]};
        } else if (Length(adD2) > dTolU) {
            // A curve that starts or stops at rest leaves the terminal along
            // its second derivative at either end.
            adInward = {adD2[0], adD2[1], adD2[2]};
        } else {
            int32_t iOrder = 0, nCpt = 0, nKnot = 0;
            if (nwGetInt(pzCurve, &iOrder, &nCpt, &nKnot) != 0)
                KTP_RAISE(2, "nwGetInt");
            const int iFirst = bAtStart ? 0 : nCpt - 1;
            const int iStep = bAtStart ? 1 : -1;
            double adEnd[3];
            if (ac_GetNbcCptOrd(dTolU, pzCurve, iFirst, adEnd) != 0)
                KTP_RAISE(3, "ac_GetNbcCptOrd");
            bool bFound = false;
            for (int k = 1; k < nCpt && !bFound; ++k) {
                double adCpt[3];
                if (ac_GetNbcCptOrd(dTolU, pzCurve, iFirst + iStep * k, adCpt) != 0)
                    KTP_RAISE(4, "ac_GetNbcCptOrd");
                adInward = Sub(adCpt, adEnd);
                bFound = Length(adInward.data()) > dTolU;
            }
            if (!bFound)
                KTP_RAISE(5, "all control points are coincident");
        }
        if (hxVecUnt(dTolU, adInward.data(), adDir) != 0)
            KTP_RAISE(5, "all control points are coincident");
        if (iMode == PL_ARRIVING)
            for (int i = 0; i < 3; ++i)
                adDir[i] = -adDir[i];
        return 0;
    });
}

// ---- Signed areas ----

// The foot of a point on the line through the origin along the normal.
void st_FootOnNormalLine(double dTolU, const Vec3& adNormal, const double adPoint[3], double adFoot[3], int iCode)
{
    const double adOrigin[3] = {0.0, 0.0, 0.0};
    double dDistance = 0.0;
    if (hxVecPtL(dTolU, adPoint, adOrigin, adNormal.data(), adFoot, &dDistance) != 0)
        KTP_RAISE(iCode, "hxVecPtL");
}

// The signed area about the unit normal that a closed edge encloses when
// walked along (or against) it, from the triangle of its terminal and its
// thirds; added to *pdArea. 0; 11 ax_GetEdgeGeometryPtr; 12
// gm_GetNbcTerminals; 13 ac_GetNbcStartParam; 14 ac_GetNbcEndParam; 15, 16
// nwGtPtVc; 17 hxVecPtL.
int st_CalcClosedCurveAreaOnPlane(const double adTol[3], const Vec3& adNormal, AX_ELEMENT* pzEdge, int bReversed,
                                  double* pdArea)
{
    return KTP_STEP_GUARD("st_CalcClosedCurveAreaOnPlane", [&] {
        NW_CURVE* pzCurve = st_CurveOf(pzEdge, 11);
        double adStart[3], adEnd[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            KTP_RAISE(12, "gm_GetNbcTerminals");
        double t0 = 0.0, t1 = 0.0;
        if (ac_GetNbcStartParam(pzCurve, &t0) != 0)
            KTP_RAISE(13, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pzCurve, &t1) != 0)
            KTP_RAISE(14, "ac_GetNbcEndParam");
        const ZB_TOL zTol = st_Zb(adTol);
        double adA[3], adB[3];
        if (nwGtPtVc(&zTol, 0, (2.0 * t0 + t1) / 3.0, pzCurve, adA, nullptr, nullptr) != 0)
            KTP_RAISE(15, "nwGtPtVc");
        if (nwGtPtVc(&zTol, 0, (t0 + 2.0 * t1) / 3.0, pzCurve, adB, nullptr, nullptr) != 0)
            KTP_RAISE(16, "nwGtPtVc");
        const double* aQ[4] = {adStart, adA, adB, adEnd};
        if (bReversed != 0)
            std::reverse(std::begin(aQ), std::end(aQ));
        double adCentroid[3], adO[3];
        for (int i = 0; i < 3; ++i)
            adCentroid[i] = (aQ[0][i] + aQ[1][i] + aQ[2][i]) / 3.0;
        st_FootOnNormalLine(adTol[1], adNormal, adCentroid, adO, 17);
        double dArea = 0.0;
        for (int k = 0; k < 3; ++k) {
            const Vec3 c = Cross(Sub(aQ[k], adO), Sub(aQ[k + 1], adO));
            dArea += 0.5 * hxVecDot(c.data(), adNormal.data());
        }
        *pdArea += dArea;
        return 0;
    });
}

int st_HintOf(const SenseHints& mHint, AX_ELEMENT* pzEdge)
{
    auto it = mHint.find(pzEdge);
    if (it == mHint.end())
        return 0;
    return it->second == 1 ? PL_ALONG : it->second == 2 ? PL_AGAINST : 0;
}

// Follows the loop from vertex v0 at the first edge: each open edge must
// leave from the vertex reached, which fixes its sense; a closed edge takes
// the sense the walk gave it. False when the edges do not chain back to v0.
bool st_ChainSenses(const std::vector<AX_ELEMENT*>& vEdge, const std::vector<AX_ELEMENT*>& vStart,
                    const std::vector<AX_ELEMENT*>& vEnd, const SenseHints& mHint, AX_ELEMENT* v0,
                    std::vector<int>& vSense)
{
    AX_ELEMENT* v = v0;
    for (size_t i = 0; i < vEdge.size(); ++i) {
        if (vStart[i] == vEnd[i]) {
            if (v != vStart[i])
                return false;
            const int iHint = st_HintOf(mHint, vEdge[i]);
            vSense[i] = iHint != 0 ? iHint : PL_ALONG;
        } else if (v == vStart[i]) {
            vSense[i] = PL_ALONG;
            v = vEnd[i];
        } else if (v == vEnd[i]) {
            vSense[i] = PL_AGAINST;
            v = vStart[i];
        } else {
            return false;
        }
    }
    return v == v0;
}

// The walking senses of a loop given in walking order. Vertices alone leave
// the way round open where both starts close the chain (two edges between
// the same two vertices, an edge walked there and back): the senses the
// path walked its edges in decide then.
std::vector<int> st_LoopSenses(const std::vector<AX_ELEMENT*>& vEdge, const SenseHints& mHint)
{
    const size_t n = vEdge.size();
    std::vector<AX_ELEMENT*> vStart(n), vEnd(n);
    for (size_t i = 0; i < n; ++i)
        if (ax_GetEdgeVertices(vEdge[i], &vStart[i], &vEnd[i]) != 0)
            KTP_RAISE(11, "ax_GetEdgeVertices");
    std::vector<int> vA(n, 0), vB(n, 0);
    const bool bA = st_ChainSenses(vEdge, vStart, vEnd, mHint, vStart[0], vA);
    const bool bB = vStart[0] != vEnd[0] && st_ChainSenses(vEdge, vStart, vEnd, mHint, vEnd[0], vB);
    if (!bA && !bB)
        KTP_RAISE(14, "input edge sequence is not connected");
    if (bA != bB)
        return bA ? vA : vB;
    for (size_t i = 0; i < n; ++i) {
        const int iHint = vStart[i] != vEnd[i] ? st_HintOf(mHint, vEdge[i]) : 0;
        if (iHint != 0)
            return vA[i] == iHint ? vA : vB;
    }
    return vA;
}

// The signed area about the unit normal of a closed loop of edges in
// walking order, from points sampled on each edge against a reference
// point on the normal line. 0; 11 ax_GetEdgeVertices; 13
// ax_GetEdgeGeometryPtr; 14 "input edge sequence is not connected"; 15
// gm_GetNbcTerminals; 16 hxVecPtL; 21 nwGetInt; 22 gm_SamplePointsOnCurve;
// 23 ax_gtptvc.
int st_CalcLoopAreaOnPlane(const double adTol[3], const Vec3& adNormal, int nEdge, AX_ELEMENT** apzLoop,
                           const SenseHints& mHint, double* pdArea)
{
    return KTP_STEP_GUARD("st_CalcLoopAreaOnPlane", [&] {
        *pdArea = 0.0;
        const std::vector<AX_ELEMENT*> vEdge(apzLoop, apzLoop + std::max(nEdge, 0));
        if (vEdge.empty())
            return 0;
        const std::vector<int> vSense = st_LoopSenses(vEdge, mHint);
        const double dTolU = adTol[1];
        double adO[3] = {0.0, 0.0, 0.0};
        double dArea = 0.0;
        for (size_t i = 0; i < vEdge.size(); ++i) {
            NW_CURVE* pzCurve = st_CurveOf(vEdge[i], 13);
            if (i == 0) {
                double adStart[3], adEnd[3];
                if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                    KTP_RAISE(15, "gm_GetNbcTerminals");
                st_FootOnNormalLine(dTolU, adNormal, vSense[0] == PL_ALONG ? adStart : adEnd, adO, 16);
            }
            int32_t iOrder = 0, nCpt = 0, nKnot = 0;
            if (nwGetInt(pzCurve, &iOrder, &nCpt, &nKnot) != 0)
                KTP_RAISE(21, "nwGetInt");
            ParamArray zParam;
            if (gm_SamplePointsOnCurve(dTolU, pzCurve, std::max(iOrder, 1), &zParam.n, &zParam.p) != 0)
                KTP_RAISE(22, "gm_SamplePointsOnCurve");
            double dEdge = 0.0;
            double adPrev[3] = {0.0, 0.0, 0.0};
            for (int j = 0; j < zParam.n; ++j) {
                double adPoint[3];
                if (ax_gtptvc(adTol, 0, zParam.p[j], pzCurve, adPoint, nullptr, nullptr) != 0)
                    KTP_RAISE(23, "ax_gtptvc");
                if (j > 0) {
                    const Vec3 c = Cross(Sub(adPrev, adO), Sub(adPoint, adO));
                    dEdge += 0.5 * hxVecDot(c.data(), adNormal.data());
                }
                std::copy(adPoint, adPoint + 3, adPrev);
            }
            dArea += vSense[i] == PL_ALONG ? dEdge : -dEdge;
        }
        *pdArea = dArea;
        return 0;
    });
}

// ---- The walk ----

// Inside a walk every failure ends it with 99.
#define PL_RAISE(text) KTP_RAISE(PL_WALK_FAILED, (text))

AX_ELEMENT* st_EdgeOf(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0)
        PL_RAISE("ax_GetVxeEdge");
    return pzEdge;
}

int st_ConnectionOf(AX_ELEMENT* pzVxe)
{
    int iCon = 0;
    if (ax_GetVxeConnection(pzVxe, &iCon) != 0 || iCon == -1)
        PL_RAISE("ax_GetVxeConnection");
    return iCon;
}

// The vertex an edge taken through a use of this connection leads to.
AX_ELEMENT* st_FarVertexOf(AX_ELEMENT* pzEdge, int iCon)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (iCon == PL_AT_START) {
        if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
            PL_RAISE("ax_GetEdgeEndVertex");
    } else if (iCon == PL_AT_END) {
        if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
            PL_RAISE("ax_GetEdgeStartVertex");
    } else {
        PL_RAISE("Illegal value for eCon");
    }
    return pzVertex;
}

// The walk from vertex V, arrived at along the path's last edge E, one edge
// a step until it closes at the start vertex or stops: at a vertex of two
// uses the other edge, at a branch the edge that turns furthest left about
// the normal, and with dangling edges kept the turn back along E at a free
// end. Each edge is taken at most once in each direction. After arriving at
// the start vertex with dangling edges kept, the walk goes on while the
// start vertex has edges left to walk, and a following step onto a walked
// edge (the retry) closes the loop. 0 (pz->bClosed tells), or 99 after
// logging the failure.
int st_SearchCorrectEdgeForLoopOnPlaneByCheckingGeometry(AX_ELEMENT* pzVertex, AX_ELEMENT* pzArrival, int bRetry,
                                                         AX_PLANE_LOOP_SEARCH_DATA* pz)
{
    return KTP_STEP_GUARD(NAME_WALK, [&]() -> int {
        if (pz == nullptr)
            PL_RAISE("pzSearchData");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            PL_RAISE("ax_GetTol");
        const double dTolU = adTol[1];
        const bool bKeep = pz->iMode != 0;
        auto inGroup = [&](AX_ELEMENT* pzEdge) { return pzEdge != nullptr && pz->setRemaining.count(pzEdge) != 0; };
        const Vec3& n = pz->adNormal;

        AX_ELEMENT* v = pzVertex;
        AX_ELEMENT* pzE = pzArrival;
        for (;;) {
            st_CollectedElementArray zUse;
            if (ax_GetVertexAllVxe(v, &zUse.n, &zUse.ap) != 0)
                PL_RAISE("ax_GetVertexAllVxe");
            AX_ELEMENT* pzChosen = nullptr;
            if (zUse.n == 2) {
                AX_ELEMENT* apzEdge[2] = {st_EdgeOf(zUse.ap[0]), st_EdgeOf(zUse.ap[1])};
                if (apzEdge[0] == pzE && apzEdge[1] == pzE)
                    PL_RAISE("internal error");
                const int k = apzEdge[0] != pzE ? 0 : 1;
                pzChosen = zUse.ap[k];
                if (!inGroup(apzEdge[k])) {
                    if (!bKeep || !inGroup(pzE))
                        return 0;
                    pzChosen = zUse.ap[1 - k]; // back along E
                }
            } else if (zUse.n > 2 || (zUse.n == 1 && bKeep)) {
                // The path's senses tell where E arrived, also for an edge
                // that closes on V.
                const int iArrival = pz->vSense.back() == PL_ALONG ? PL_AT_END : PL_AT_START;
                double a[3];
                if (st_GetDirectionAtTerminal(adTol, PL_ARRIVING, st_CurveOf(pzE, PL_WALK_FAILED), iArrival, a) != 0)
                    PL_RAISE("st_GetDirectionAtTerminal");
                const Vec3 nxa = Cross(n, Vec3{a[0], a[1], a[2]});
                double dBest = -2.0 * M_PI;
                AX_ELEMENT* pzFallback = nullptr;
                for (AX_ELEMENT* pzUse : zUse) {
                    AX_ELEMENT* pzF = st_EdgeOf(pzUse);
                    if ((pzF == pzE && !bKeep) || !inGroup(pzF))
                        continue;
                    const int iCon = st_ConnectionOf(pzUse);
                    if (pzF == pzE) {
                        pzFallback = pzUse;
                        continue;
                    }
                    double b[3];
                    if (st_GetDirectionAtTerminal(adTol, PL_LEAVING, st_CurveOf(pzF, PL_WALK_FAILED), iCon, b) != 0)
                        PL_RAISE("st_GetDirectionAtTerminal");
                    double dTheta = 0.0;
                    if (const int iRc = hxVecRad2(dTolU, b, a, nxa.data(), &dTheta)) {
                        ax_ErrorPush(NAME_WALK, iRc, "hxVecRad2", __FILE__, __LINE__);
                        return static_cast<int>(PL_WALK_FAILED);
                    }
                    if (dTheta > M_PI)
                        dTheta -= 2.0 * M_PI;
                    // Of equal turns the earlier use wins.
                    if (dTheta > dBest) {
                        dBest = dTheta;
                        pzChosen = pzUse;
                    }
                }
                if (pzChosen == nullptr && bRetry == 0 && bKeep)
                    pzChosen = pzFallback;
                if (pzChosen == nullptr) {
                    if (bRetry == 0)
                        PL_RAISE("internal error");
                    pz->bClosed = 1;
                    return 0;
                }
            } else {
                return 0;
            }

            AX_ELEMENT* pzNew = st_EdgeOf(pzChosen);
            const int iCon = st_ConnectionOf(pzChosen);
            if (iCon != PL_AT_START && iCon != PL_AT_END)
                PL_RAISE("Illegal value for eCon");
            if (!pz->aWalked[iCon == PL_AT_START ? PL_START_TO_END : PL_END_TO_START].insert(pzNew).second) {
                if (bRetry != 0)
                    pz->bClosed = 1;
                return 0;
            }
            bRetry = 0;
            if (!inGroup(pzNew))
                return 0;
            if (pz->vPath.size() >= static_cast<size_t>(pz->nCapacity))
                PL_RAISE("internal error");
            pz->vPath.push_back(pzNew);
            pz->vSense.push_back(iCon == PL_AT_START ? PL_ALONG : PL_AGAINST);
            AX_ELEMENT* pzNext = st_FarVertexOf(pzNew, iCon);
            if (pzNext == pz->pzStartVertex) {
                if (!bKeep) {
                    pz->bClosed = 1;
                    return 0;
                }
                // With dangling edges kept, the start vertex may still have
                // edges of this region to walk.
                const long j = std::count(pz->vPath.begin(), pz->vPath.end(), pzNew);
                bool bGoOn = false;
                if (j == 1 || j == 2) {
                    st_CollectedElementArray zEdge;
                    if (ax_GetVertexAllEdge(pzNext, &zEdge.n, &zEdge.ap) != 0)
                        PL_RAISE("ax_GetVertexAllEdge");
                    for (AX_ELEMENT* pzG : zEdge) {
                        if (pzG == pzNew || (j == 1 && pzG == pz->vPath.front()) || !inGroup(pzG))
                            continue;
                        if (pz->aWalked[PL_START_TO_END].count(pzG) != 0 && pz->aWalked[PL_END_TO_START].count(pzG) != 0)
                            continue;
                        bGoOn = true;
                        break;
                    }
                }
                if (!bGoOn) {
                    pz->bClosed = 1;
                    return 0;
                }
                bRetry = 1;
            }
            v = pzNext;
            pzE = pzNew;
        }
    });
}

// ---- Loops from one edge ----

// Stores the finished path (split where it passes a vertex twice, unless
// dangling edges are kept) and moves every stored piece whose signed area
// is below the underflow tolerance to the other class.
void st_StoreAndClassifyPath(const double adTol[3], AX_PLANE_LOOP_SEARCH_DATA* pz)
{
    SenseHints mHint;
    for (size_t i = 0; i < pz->vPath.size(); ++i)
        mHint[pz->vPath[i]] |= pz->vSense[i] == PL_ALONG ? 1 : 2;
    const int nBefore = pz->nLoop;
    if (st_StoreResultLoop(pz, pz->iMode) != 0)
        KTP_RAISE(PL_EDGE_STORE, "st_StoreResultLoop");

    // All areas first, so that a failure leaves the stored loops as they are.
    std::vector<bool> vbOther;
    for (int k = nBefore; k < pz->nLoop; ++k) {
        const int nSize = pz->anLoopSize[static_cast<size_t>(k)];
        AX_ELEMENT** apzLoop = pz->apzLoopEdge[static_cast<size_t>(k)];
        AX_ELEMENT *s = nullptr, *t = nullptr;
        if (nSize == 1 && ax_GetEdgeVertices(apzLoop[0], &s, &t) != 0)
            KTP_RAISE(PL_EDGE_CLOSED_AREA, "ax_GetEdgeVertices");
        double dArea = 0.0;
        if (nSize == 1 && s == t) {
            const int bReversed = st_HintOf(mHint, apzLoop[0]) == PL_AGAINST ? 1 : 0;
            if (st_CalcClosedCurveAreaOnPlane(adTol, pz->adNormal, apzLoop[0], bReversed, &dArea) != 0)
                KTP_RAISE(PL_EDGE_CLOSED_AREA, "st_CalcClosedCurveAreaOnPlane");
        } else if (st_CalcLoopAreaOnPlane(adTol, pz->adNormal, nSize, apzLoop, mHint, &dArea) != 0) {
            KTP_RAISE(PL_EDGE_LOOP_AREA, "st_CalcLoopAreaOnPlane");
        }
        vbOther.push_back(dArea < adTol[1]);
    }
    const long nMove = std::count(vbOther.begin(), vbOther.end(), true);
    if (pz->zOther.nLoop + nMove > pz->zOther.nCapacity) {
        ax_ErrorPush(NAME_EDGE, 0, "loop counter is over allocated size", __FILE__, __LINE__);
        KTP_RAISE(PL_EDGE_CAPACITY, "loop counter is over allocated size");
    }
    // The edge arrays change class by hand-over, order kept in both.
    int nKeep = nBefore;
    for (int k = nBefore; k < pz->nLoop; ++k) {
        const size_t iFrom = static_cast<size_t>(k);
        AX_LOOP_SEARCH_DATA& zTo = vbOther[iFrom - static_cast<size_t>(nBefore)] ? pz->zOther : *pz;
        const size_t iTo = static_cast<size_t>(&zTo == pz ? nKeep++ : zTo.nLoop++);
        const int nSize = pz->anLoopSize[iFrom];
        AX_ELEMENT** apzLoop = pz->apzLoopEdge[iFrom];
        pz->apzLoopEdge[iFrom] = nullptr;
        zTo.anLoopSize[iTo] = nSize;
        zTo.apzLoopEdge[iTo] = apzLoop;
    }
    pz->nLoop = nKeep;
}

// The loops through one edge, walked first from its start and then from
// its end; a direction already walked belongs to a loop found before.
int st_SearchEffectiveLoopFromEdgeOnPlane(AX_PLANE_LOOP_SEARCH_DATA* pz, AX_ELEMENT* pzEdge)
{
    return KTP_STEP_GUARD(NAME_EDGE, [&] {
        if (pz == nullptr)
            KTP_RAISE(PL_EDGE_NULL, "NULL pointer");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            KTP_RAISE(PL_EDGE_TOL, "ax_GetTol");
        AX_ELEMENT *s = nullptr, *t = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &s) != 0)
            KTP_RAISE(PL_EDGE_START_VERTEX, "ax_GetEdgeStartVertex");
        if (ax_GetEdgeEndVertex(pzEdge, &t) != 0)
            KTP_RAISE(PL_EDGE_END_VERTEX, "ax_GetEdgeEndVertex");
        for (int iDir : {PL_START_TO_END, PL_END_TO_START}) {
            if (!pz->aWalked[static_cast<size_t>(iDir)].insert(pzEdge).second)
                continue;
            const bool bAlong = iDir == PL_START_TO_END;
            pz->pzStartVertex = bAlong ? s : t;
            pz->vPath.assign(1, pzEdge);
            pz->vSense.assign(1, bAlong ? PL_ALONG : PL_AGAINST);
            pz->bClosed = 0;
            AX_ELEMENT* v = bAlong ? t : s;
            if (v == pz->pzStartVertex) {
                pz->bClosed = 1;
            } else if (const int iRc = st_SearchCorrectEdgeForLoopOnPlaneByCheckingGeometry(v, pzEdge, 0, pz)) {
                ax_Warn(NAME_EDGE, iRc, NAME_WALK);
                pz->bClosed = 0;
            }
            if (pz->bClosed != 0)
                st_StoreAndClassifyPath(adTol, pz);
            pz->bClosed = 0;
            pz->vPath.clear();
            pz->vSense.clear();
            pz->pzStartVertex = nullptr;
        }
        return 0;
    });
}

// The edges of all loops of both classes, against every usable edge walked
// once in each direction.
void st_ReportUnwalkedEdges(const AX_PLANE_LOOP_SEARCH_DATA& z, int nUsable)
{
    long nInLoop = 0;
    for (const AX_LOOP_SEARCH_DATA* pzClass : {static_cast<const AX_LOOP_SEARCH_DATA*>(&z), &z.zOther})
        for (int k = 0; k < pzClass->nLoop; ++k)
            nInLoop += pzClass->anLoopSize[static_cast<size_t>(k)];
    const long nIdeal = 2L * nUsable;
    if (nInLoop == nIdeal)
        return;
    char acText[160];
    mog_sprintf(acText, "cannot create loops for all edges (number of edge in loop = %ld, ideal = %ld)", nInLoop,
                nIdeal);
    ax_Warn(NAME, 0, acText);
}

int st_Classify(int nEdge, AX_ELEMENT** apzEdge, const double adNormal[3], int bKeepDangling, int* pnPositive,
                int** ppnPositiveSize, AX_ELEMENT**** ppapzPositive, int* pnOther, int** ppnOtherSize,
                AX_ELEMENT**** ppapzOther)
{
    if (pnPositive == nullptr || pnOther == nullptr)
        KTP_RAISE(PL_RC_NULL, "NULL pointer");
    *pnPositive = 0;
    *pnOther = 0;
    for (int** ppn : {ppnPositiveSize, ppnOtherSize})
        if (ppn != nullptr)
            *ppn = nullptr;
    for (AX_ELEMENT**** pppz : {ppapzPositive, ppapzOther})
        if (pppz != nullptr)
            *pppz = nullptr;
    if (adNormal == nullptr || (nEdge > 0 && apzEdge == nullptr))
        KTP_RAISE(PL_RC_NULL, "NULL pointer");
    double adUnit[3];
    if (hxVecUnt(HX_TOL_FLOOR, adNormal, adUnit) != 0)
        KTP_RAISE(PL_RC_NULL, "adNormal");

    std::vector<AX_ELEMENT*> vUsable = st_NonDegenerateEdges(nEdge, apzEdge, PL_RC_CURVE, PL_RC_DEGEN_FLAG);
    int nUsable = static_cast<int>(vUsable.size());
    if (bKeepDangling == 0 && nUsable > 0 && st_CullDanglingEdges(&nUsable, vUsable.data()) != 0)
        KTP_RAISE(PL_RC_CULL, "st_CullDanglingEdges");
    vUsable.resize(static_cast<size_t>(nUsable));

    AX_PLANE_LOOP_SEARCH_DATA zSearch(2 * nUsable, bKeepDangling != 0 ? 1 : 0);
    std::copy(adUnit, adUnit + 3, zSearch.adNormal.begin());
    zSearch.setRemaining.insert(vUsable.begin(), vUsable.end());
    for (AX_ELEMENT* pzEdge : vUsable)
        if (st_SearchEffectiveLoopFromEdgeOnPlane(&zSearch, pzEdge) != 0)
            KTP_RAISE(PL_RC_SEARCH, "st_SearchEffectiveLoopFromEdgeOnPlane");
    if (bKeepDangling != 0 && ax_GetDebugLevel() >= 1)
        st_ReportUnwalkedEdges(zSearch, nUsable);
    zSearch.HandOut(pnPositive, ppnPositiveSize, ppapzPositive);
    zSearch.zOther.HandOut(pnOther, ppnOtherSize, ppapzOther);
    return 0;
}

} // namespace

int ax_ClassifyEdgesOnPlaneIntoEdgeLoops(int nEdge, AX_ELEMENT** apzEdge, const double adNormal[3], int bKeepDangling,
                                         int* pnPositive, int** ppnPositiveSize, AX_ELEMENT**** ppapzPositive,
                                         int* pnOther, int** ppnOtherSize, AX_ELEMENT**** ppapzOther)
{
    return KTP_STEP_GUARD(NAME, [&] {
        return st_Classify(nEdge, apzEdge, adNormal, bKeepDangling, pnPositive, ppnPositiveSize, ppapzPositive,
                           pnOther, ppnOtherSize, ppapzOther);
    });
}
