/*
 * Decides whether an edge runs tangentially along a target surface, and prepares and cleans the
 * curves that carry on from such edges. The tangency test reduces the edge to a parameter
 * interval, taken from its vertices where they lie on the target and from sorted crossings where
 * they don't. Intervals of that kind, gathered in a map, are what the flagging of edge ends reads.
 * Tracing a continuation and removing a fold work on single curves and hand the result to the
 * caller. Failures inside are either raised to the guard around each exported function or logged
 * on the spot and taken as "no result".
 */
#include "vuq_simplify/extension_bridge/st_IsG1ContinuousEdgeToTarget.h"

#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CheckCurveIntersectLoop.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace {

const double RAD_TO_DEG = 57.29577951308232;
const double DEG_TO_RAD = 0.017453292519943295;
// Normals within this many degrees of parallel or opposite count as G1.
const double G1_ANGLE_DEG = 10.0;
// Model tolerance of the uv-curves-on-surface test.
const int TOL_INDEX_CURVE_ON_SURFACE = 11;

using Crossing = std::tuple<double, double, double>; // (t on the edge, u, v)

// Pairs handed out by the curve intersections, freed on every way out.
struct TsPairs {
    // Flat array of parameter pairs: entries 2i and 2i+1 belong to place i. Copying is deleted
    // because two owners would free the same array twice.
    double* p = nullptr;
    TsPairs() = default;
    TsPairs(const TsPairs&) = delete;
    TsPairs& operator=(const TsPairs&) = delete;
    ~TsPairs()
    {
        void* pv = p;
        if (pv != nullptr)
            ts_free(&pv);
    }
};

double st_Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Where K meets the curve B: *pv (tK, tB) per place; false when the
// intersection failed (logged under acName).
bool st_CurveCrossings(const char* acName, double dTol0, NW_CURVE* pzK, NW_CURVE* pzB,
                       std::vector<std::pair<double, double>>* pv)
{
    // The callers reuse one vector for curve after curve, so places of the previous curve must go
    // first, also when this intersection fails.
    pv->clear();
    const ConnectionFlags zFlags{{0, 0, 0, 0}};
    int32_t n = 0;
    TsPairs zPairs;
    const int rc = gm_CheckIntersectionOf2Curves(dTol0, pzK, pzB, zFlags, &n, &zPairs.p);
    if (rc != 0) {
        // Logged but not raised, so the callers can go on with the next boundary or edge.
        ax_ErrorClearHere(acName, rc, "gm_CheckIntersectionOf2Curves");
        return false;
    }
    // With n = 2 the array reads tK0, tB0, tK1, tB1 and gives the places (tK0, tB0) and (tK1,
    // tB1).
    for (int32_t i = 0; zPairs.p != nullptr && i < n; ++i)
        pv->emplace_back(zPairs.p[2 * i], zPairs.p[2 * i + 1]);
    return true;
}

// The candidate crossings of K with the target: first with the target
// surface's boundary, then, when that does not settle both ends, with the
// target face's edges.
std::vector<Crossing> st_Crossings(const char* acName, double dTol0, NW_CURVE* pzK, AX_ELEMENT* pzTarget,
                                   NF_SURFACE* pzTargetSurface, const double adRange[4], bool bOtherOff)
{
    std::vector<Crossing> v;
    std::vector<std::pair<double, double>> vPlace;
    // Sides 1 and 2 hold u fixed at adRange[0] and adRange[1], sides 3 and 4 hold v fixed at
    // adRange[2] and adRange[3]. The parameter on the boundary curve serves as the other
    // coordinate. With the range {0, 1, 0, 2}, a crossing at 0.7 on side 3 becomes (u, v) = (0.7,
    // 0).
    for (int iSide = 1; iSide <= 4; ++iSide) {
        NW_CURVE* pzBnd = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzTargetSurface, iSide, &pzBnd, &bDegen) != 0 || pzBnd == nullptr)
            AX_RAISE("ac_GetNbfBndCrv");
        // A degenerate side has shrunk to a point and offers no curve to cross.
        if (bDegen != 0)
            continue;
        if (!st_CurveCrossings(acName, dTol0, pzK, pzBnd, &vPlace))
            continue;
        for (const auto& z : vPlace) {
            if (iSide <= 2)
                v.emplace_back(z.first, adRange[iSide - 1], z.second);
            else
                v.emplace_back(z.first, z.second, adRange[iSide - 1]);
        }
    }
    // One crossing settles one end only. It is enough when the other vertex lies on the target,
    // but not when both are off. The crossings with the face's edges are added to the one already
    // found, they don't replace it.
    if (v.empty() || (v.size() == 1 && bOtherOff)) {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFace(pzTarget, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        StAxArrayHolder<AX_ELEMENT*> zEdges(apzEdge);
        const double adPair[2] = {dTol0, 1e-12};
        for (int i = 0; apzEdge != nullptr && i < nEdge; ++i) {
            NW_CURVE* pzE = spbridge::CurveOf(apzEdge[i]);
            if (!st_CurveCrossings(acName, dTol0, pzK, pzE, &vPlace))
                continue;
            for (const auto& z : vPlace) {
                double adPoint[3], adFoot[3];
                if (ax_gtptvc(adPair, 0, z.second, pzE, adPoint, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                double u = 0, w = 0, d = 0;
                int iStatus = 0;
                // A parameter on a target edge says nothing about u and v, so the 3D point is
                // projected onto the surface to get them. Only a positive return code counts as
                // failure.
                if (nfSfPrp0(pzTargetSurface, adPoint, adFoot, &u, &w, &d, &iStatus) > 0)
                    AX_RAISE("nfSfPrp0");
                v.emplace_back(z.first, u, w);
            }
        }
    }
    // Tuples compare by their first member, so this orders by the parameter on the edge. The
    // caller relies on it when it takes front() for the start and back() for the end.
    std::sort(v.begin(), v.end());
    return v;
}

// Where a curve that runs out and back is farthest from its start: the
// best of a coarse sampling, refined by golden-section search.
double st_TurningParameter(const double adTol[3], NW_CURVE* pzCurve, double t0, double t1)
{
    double adStart[3];
    if (ax_gtptvc(adTol, 0, t0, pzCurve, adStart, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    auto dist = [&](double t) {
        double adP[3];
        if (ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        const double d[3] = {adP[0] - adStart[0], adP[1] - adStart[1], adP[2] - adStart[2]};
        return st_Length(d);
    };
    const int N_SAMPLE = 64;
    const double h = (t1 - t0) / N_SAMPLE;
    int iBest = 0;
    // Below any distance, so the first sample is always accepted. The strict comparison in the
    // loop keeps the earliest of equal samples.
    double dBest = -1.0;
    for (int i = 0; i <= N_SAMPLE; ++i) {
        const double d = dist(t0 + i * h);
        if (d > dBest) {
            dBest = d;
            iBest = i;
        }
    }
    // The peak is sought within one step on either side of the best sample, cut off at the ends of
    // the range. For 0 to 2 the step is 0.03125, and a best sample 32 gives the bracket 0.96875 to
    // 1.03125.
    double a = t0 + std::max(0, iBest - 1) * h;
    double b = t0 + std::min(N_SAMPLE, iBest + 1) * h;
    // About 0.618. Since g * g = 1 - g, one of the two inner points can be used again after each
    // narrowing, and only one new distance has to be computed.
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double c = b - g * (b - a), e = a + g * (b - a);
    double dc = dist(c), de = dist(e);
    // The step limit ends the search even if rounding keeps the bracket from reaching the wanted
    // width; 80 steps shrink it by a factor of about 2e-17.
    for (int k = 0; k < 80 && b - a > adTol[1] * 1e-3; ++k) {
        // The larger distance is at c, so the peak lies in [a, e] and the part beyond e is
        // dropped. Otherwise, also on a tie, the part before c goes.
        if (dc > de) {
            b = e;
            e = c;
            de = dc;
            c = b - g * (b - a);
            dc = dist(c);
        } else {
            a = c;
            c = e;
            dc = de;
            e = a + g * (b - a);
            de = dist(e);
        }
    }
    return 0.5 * (a + b);
}

} // namespace

// Answers yes only when three things hold: the normals agree at one end at least, the part between
// the terminals is not short, and that trimmed part lies on the target surface. A failure inside
// the guard gives 0 and so a no.
bool st_IsG1ContinuousEdgeToTarget(const double adTol[3], double dTol0, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                   AX_ELEMENT* pzTarget, NF_SURFACE* pzSurface, NF_SURFACE* pzTargetSurface,
                                   StEdgeTerminalData* pzTerm)
{
    static const char* const NAME = "st_IsG1ContinuousEdgeToTarget";
    (void)pzSurface; // the face's normal comes through the edge's uv-curve
    return KXU_GUARD_RC(NAME, 0, [&]() -> int {
        AX_CHECK(pzTerm != 0);
        NW_CURVE* pzK = spbridge::CurveOf(pzEdge);
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        double adRange[4] = {0, 0, 0, 0};
        if (gm_GetSurfParamRange(pzTargetSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");

        bool abOff[2] = {false, false};
        double aadUv[2][2] = {{0, 0}, {0, 0}};
        for (int i = 0; i < 2; ++i) {
            // Starts at infinity, so a gap that is not written counts as off the target. The uv
            // pair filled by the same call is used later for a vertex that lies on the target.
            double dGap = std::numeric_limits<double>::infinity();
            if (ax_GetVertexSurfGap2(apzVertex[i], pzTarget, &dGap, aadUv[i]) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
            // A vertex exactly dTol0 away still counts as on the target.
            abOff[i] = dGap > dTol0;
        }

        double adT[2] = {0, 0};
        if (gm_GetCurveParamRange(pzK, &adT[0], &adT[1]) != 0)
            AX_RAISE("gm_GetCurveParamRange");

        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetEdgeUvcCorresponding2Face(pzEdge, pzFace, &pzUvc) != 0 || pzUvc == nullptr)
            AX_RAISE("ax_GetEdgeUvcCorresponding2Face");

        // The crossings are computed at most once, and only if a vertex is off the target; a
        // second off end reuses them.
        bool bHaveCrossings = false;
        std::vector<Crossing> vCross;
        double adStartUv[2] = {0, 0};
        bool bAnyG1 = false;
        for (int i = 0; i < 2; ++i) {
            double t = adT[i];
            double adUv[2] = {aadUv[i][0], aadUv[i][1]};
            if (abOff[i]) {
                if (!bHaveCrossings) {
                    vCross = st_Crossings(NAME, dTol0, pzK, pzTarget, pzTargetSurface, adRange, abOff[1 - i]);
                    bHaveCrossings = true;
                    // Too few crossings to bound the part on the target: the whole parameter range
                    // is reported with a no.
                    if (vCross.empty() || (vCross.size() == 1 && abOff[1 - i])) {
                        *pzTerm = StEdgeTerminalData(adT[0], adT[1]);
                        return 0;
                    }
                }
                // The start takes the smallest parameter and the end the largest. If an edge with
                // range 0 to 1 enters the target at 0.5 and its end vertex lies on it, the
                // terminals become 0.5 and 1.
                const Crossing& z = i == 0 ? vCross.front() : vCross.back();
                t = std::get<0>(z);
                adUv[0] = std::get<1>(z);
                adUv[1] = std::get<2>(z);
            }
            // Stored before the normals are looked at, so the interval is there even when the
            // answer is no. The uv of the start is kept for the curve-on-surface test at the end.
            if (i == 0) {
                pzTerm->first = t;
                adStartUv[0] = adUv[0];
                adStartUv[1] = adUv[1];
            } else {
                pzTerm->second = t;
            }

            double adN1[3] = {0, 0, 0};
            if (ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(adTol, pzUvc, t, adN1) != 0)
                AX_RAISE("ax_GetSurfNormalVectorFromUvcAnd3DNbcParam");
            double adPoint[3], adSu[3], adSv[3], adN2[3] = {0, 0, 0};
            const int rc = gm_GetVectorsOnSrf(adTol, pzTargetSurface, adUv, adPoint, adSu, adSv, adN2);
            if (rc != 0) {
                // Without a normal on the target this end can't vote, but the other end still can.
                ax_ErrorClearHere(NAME, rc, "gm_GetVectorsOnSrf");
                continue;
            }
            // A vanishing normal has no direction, so no angle is taken from it.
            if (st_Length(adN1) < adTol[1] || st_Length(adN2) < adTol[1])
                continue;
            const double dDeg = std::fabs(hxVecAng(adTol[1], adN1, adN2)) * RAD_TO_DEG;
            // The faces may be oriented against each other, so nearly opposite normals count too:
            // 10 and 170 degrees pass, 11 and 169 don't. One passing end is enough here, because
            // the test of the whole part follows.
            if (dDeg <= G1_ANGLE_DEG || dDeg >= 180.0 - G1_ANGLE_DEG)
                bAnyG1 = true;
        }
        if (!bAnyG1)
            return 0;

        int bShort = 0;
        if (gm_IsShortCurve(adTol, adTol[2], pzK, 0, pzTerm->first, pzTerm->second, &bShort, nullptr, nullptr) != 0)
            AX_RAISE("gm_IsShortCurve");
        if (bShort != 0)
            return 0;
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // Only the part between the terminals is tested; the rest of the edge may leave the target
        // without spoiling the answer.
        grh::CurveHolder zPart;
        if (nwTrmNbs(&zTol, pzTerm->first, pzTerm->second, pzK, &zPart.p) != 0 || zPart.p == nullptr)
            AX_RAISE("nwTrmNbs");
        // Has to exist before the tolerance is changed: its destructor puts the old value back on
        // return and when a call below raises.
        vuq::KevAutoRestoreTolerance zRestore(true);
        if (ax_SetModelTolerance(ax_GetModel(), TOL_INDEX_CURVE_ON_SURFACE, dTol0) != 0)
            AX_RAISE("ax_SetModelTolerance");
        int bOn = 0;
        int32_t iSpan = 0;
        if (gm_CheckCurveOnSurf(adTol, zPart.p, pzTargetSurface, adStartUv, &bOn, &iSpan) != 0)
            AX_RAISE("gm_CheckCurveOnSurf");
        return bOn != 0 ? 1 : 0;
    }) != 0;
}

void st_MakeEdgeTerminalData(const double adTol[3], double dTol0, const StEdgeTerminalDataMap& mapTerm,
                             StEdgeTerminalFlagMap* pmapFlags)
{
    KXU_GUARD("st_MakeEdgeTerminalData", [&] {
        AX_CHECK(pmapFlags != 0);
        pmapFlags->clear();
        // How many edge ends of the map meet at each vertex. It must be complete before any flag
        // is set, since a flag depends on all the other edges. A closed edge counts its one vertex
        // twice and so gets no flag.
        std::map<AX_ELEMENT*, int, KelCompareIdElementPtr> mapUse;
        for (const auto& z : mapTerm) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(z.first, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            ++mapUse[pzStart];
            ++mapUse[pzEnd];
        }
        // Whether the leftover [a, b] of the curve is empty or too short to count.
        auto reaches = [&](NW_CURVE* pzCurve, double a, double b) {
            // An empty or reversed leftover means the terminal is at the end of the curve or
            // beyond it, so no length needs to be measured.
            if (!(a < b))
                return true;
            int bShort = 0;
            if (gm_IsShortCurve(adTol, dTol0, pzCurve, 0, a, b, &bShort, nullptr, nullptr) != 0)
                AX_RAISE("gm_IsShortCurve");
            return bShort != 0;
        };
        for (const auto& z : mapTerm) {
            // Entered with both flags 0 first, so every edge of the map has an entry even if
            // neither end qualifies.
            StEdgeTerminalFlags& zFlags = pmapFlags->emplace(z.first, StEdgeTerminalFlags{{0, 0}}).first->second;
            NW_CURVE* pzCurve = spbridge::CurveOf(z.first);
            double cs = 0, ce = 0;
            if (gm_GetCurveParamRange(pzCurve, &cs, &ce) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            // The leftovers are the stretch before the first terminal and the one after the
            // second. For edges A-B and B-C that are covered whole, A and C are used once and B
            // twice, which gives the flags (1, 0) and (0, 1).
            const bool bStart = reaches(pzCurve, cs, z.second.first);
            const bool bEnd = reaches(pzCurve, z.second.second, ce);
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(z.first, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            if (bStart && mapUse[pzStart] == 1)
                zFlags[0] = 1;
            if (bEnd && mapUse[pzEnd] == 1)
                zFlags[1] = 1;
        }
    });
}

int st_CreateExtrapolationIntCurveBetweenG1Nbf(const double adTol[3], double dTol0, double dAngleDeg,
                                               NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB, NW_CURVE* pzCurve,
                                               bool bAtStart, AX_ELEMENT* pzFace, NW_CURVE** ppzOut)
{
    return KXU_GUARD_RC("st_CreateExtrapolationIntCurveBetweenG1Nbf", 99, [&] {
        AX_CHECK(ppzOut != 0);
        *ppzOut = nullptr;
        double adStart[3], adEnd[3], adStartD[3], adEndD[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartD, adEndD) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double adP[3], adD[3];
        // The derivative at the start points into the curve and has to be turned round; at the end
        // it already points outward. For a line from (1, 0, 0) to (1, 1, 0) the start gives a
        // direction along -y and the end one along +y.
        for (int k = 0; k < 3; ++k) {
            adP[k] = bAtStart ? adStart[k] : adEnd[k];
            adD[k] = bAtStart ? -adStartD[k] : adEndD[k];
        }
        double adDir[3];
        if (hxVecUnt(adTol[1], adD, adDir) != 0)
            AX_RAISE("hxVecUnt");
        NF_SURFACE* const apzSurf[2] = {pzSurfA, pzSurfB};
        // Holds u and v of the starting point on surface A, then on surface B, each found by
        // projection.
        double adUvPair[4] = {0, 0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            double adFoot[3], d = 0;
            int iStatus = 0;
            if (nfSfPrp0(apzSurf[i], adP, adFoot, &adUvPair[2 * i], &adUvPair[2 * i + 1], &d, &iStatus) > 0)
                AX_RAISE("nfSfPrp0");
        }
        grh::CurveHolder zCurve;
        if (ax_CalculateSSICurveFromPointAndVector(adTol, dTol0, dAngleDeg * DEG_TO_RAD, apzSurf, adP, adDir,
                                                   adUvPair, &zCurve.p) != 0)
            AX_RAISE("ax_CalculateSSICurveFromPointAndVector");
        // No curve is an expected outcome, not a failure: nothing is logged here and *ppzOut stays
        // null.
        if (zCurve.p == nullptr)
            return -1;
        if (pzFace != nullptr) {
            bool bCross = false;
            if (ax_CheckCurveIntersectLoop(dTol0, zCurve.p, pzFace, nullptr, false, &bCross) != 0)
                AX_RAISE("ax_CheckCurveIntersectLoop");
            // The holder still owns the curve at this point and frees it on the way out.
            if (bCross)
                return -1;
        }
        *ppzOut = zCurve.Release();
        return 0;
    });
}

int st_RemoveSelfIntCurve(const double adTol[3], double dTol0, NW_CURVE** ppzNbc)
{
    static const char* const NAME = "st_RemoveSelfIntCurve";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(ppzNbc);
        grh::CurveHolder zCurve;
        // From here the holder owns the curve and the caller's pointer is set to null. Each return
        // that doesn't put a curve back therefore frees the input and leaves null.
        zCurve.p = *ppzNbc;
        *ppzNbc = nullptr;
        if (zCurve.p == nullptr)
            return 0;

        int bShort = 0;
        const int rcShort = gm_IsShortCurve(adTol, adTol[1], zCurve.p, 1, 0.0, 0.0, &bShort, nullptr, nullptr);
        if (rcShort != 0)
            ax_ErrorClearHere(NAME, rcShort, "gm_IsShortCurve");
        // A curve whose length could not be tested is dropped just like a short one.
        if (rcShort != 0 || bShort != 0)
            return 0;

        int32_t n = 0;
        TsPairs zPairs;
        const int rcSelf = gm_IsSelfIntersectingCurve(zCurve.p, dTol0, &n, &zPairs.p);
        if (rcSelf != 0) {
            ax_ErrorClearHere(NAME, rcSelf, "gm_IsSelfIntersectingCurve");
            return 0;
        }
        if (n <= 0 || zPairs.p == nullptr) {
            *ppzNbc = zCurve.Release();
            return 0;
        }

        double t0 = 0, t1 = 0;
        if (gm_GetCurveParamRange(zCurve.p, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // The first value of the first pair and the second value of the last one. With a single
        // pair (t0, t1) these are the two ends of the curve.
        const double dFirst = zPairs.p[0];
        const double dLast = zPairs.p[2 * n - 1];
        // Only a curve traced out and back again keeps its first half.
        if (std::fabs(dFirst - t0) > adTol[1] || std::fabs(dLast - t1) > adTol[1])
            return 0;
        // A trace that doubles back is reported by our self-intersection
        // routine as one touch of its two ends; the break then goes where
        // the curve turns back.
        double dBreak = zPairs.p[1];
        // A break at t1 would split nothing off. For a curve over 0 to 2 that turns back at 1, the
        // pair is (0, 2), so the candidate 2 is replaced by the parameter farthest from the start,
        // about 1.
        if (std::fabs(dBreak - t1) <= adTol[1])
            dBreak = st_TurningParameter(adTol, zCurve.p, t0, t1);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        grh::CurveHolder zFirst, zSecond;
        const int rcBrk = nwBrkNb2(&zTol, dBreak, zCurve.p, &zFirst.p, &zSecond.p);
        if (rcBrk != 0 || zFirst.p == nullptr || zSecond.p == nullptr) {
            ax_ErrorClearHere(NAME, rcBrk, "nwBrkNb2");
            return 0;
        }
        // Touching ends alone don't prove a fold, because a closed loop has them too. The halves
        // of a circle don't lie on each other, so it would give null.
        int bOn = 0;
        const int rcOn = gm_CheckOnNbs(adTol, dTol0, zSecond.p, zFirst.p, &bOn);
        if (rcOn != 0) {
            ax_ErrorClearHere(NAME, rcOn, "gm_CheckOnNbs");
            return 0;
        }
        // Only the first half is handed out; the second half and the original curve are freed by
        // their holders.
        if (bOn != 0)
            *ppzNbc = zFirst.Release();
        return 0;
    });
}
