/*
 * Decides whether a new 3D curve may replace the curve of an edge that has exactly two UV curves.
 * The tests run in a fixed order: size of the movement, deformation, curvature, loop intersection,
 * jumping, and gaps at the vertices. The first objection sets *pbReject to 1 and still returns 0;
 * a nonzero return means that a test could not be carried out. The movements measured at the start
 * steer the rest, and a very small one ends the work before the topological tests. The loop test
 * runs as a callback over the edge's UV curves and hands its verdict back through a shared
 * LoopTestData record.
 */
#include "vuq_heal/primitives/edge_repair/hl_ValidateReplacingEdgeGeom.h"
#include "vuq_heal/primitives/edge_repair/hl_FreeRecords.h"

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_GetMaxEdgeTerminalGap.h"
#include "vuq_element/factory/ax_IsGoodManifoldEdgeWithG1Con.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CalcMidMovement.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeJumping.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"
#include "vuq_vertex/pt_vxpnt0.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "hl_ValidateReplacingEdgeGeom";
constexpr double kOriginalBadFactor = 1.5;
constexpr double kG1AngleTol = 6.0;

using hl::List;
using Curve = hl::NewCurve;

// Owns an array of n parameter pairs from an intersection routine: p[2k] belongs to the first
// curve passed in and p[2k + 1] to the second. Copying is disabled because two owners would free
// the same array twice.
struct Pairs {
    int32_t n = 0;
    double* p = nullptr;
    Pairs() = default;
    Pairs(const Pairs&) = delete;
    Pairs& operator=(const Pairs&) = delete;
    ~Pairs()
    {
        void* pv = p;
        if (pv != nullptr)
            ts_free(&pv);
    }
};

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A rejection: noted in the printed log, not left on the stack.
int st_Reject(int* pbReject, const char* acWhy)
{
    ax_ErrorClear(NAME, 0, acWhy, __FILE__, __LINE__);
    *pbReject = 1;
    // A rejection is a valid answer and not a failure, so callers can return this value directly
    // as their own success code.
    return 0;
}

// Evaluates the curve at the start (iEnd 0) or the end (any other value) of its own parameter
// range, so the curve need not run from 0 to 1. Returns 1 when the range or the point can't be
// computed, and adPoint must then not be used.
int st_Terminal(const double adTol[3], NW_CURVE* pzCurve, int iEnd, double adPoint[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return 1;
    return ax_gtptvc(adTol, 0, iEnd == 0 ? t0 : t1, pzCurve, adPoint, nullptr, nullptr) != 0 ? 1 : 0;
}

// Whether the new curve bends more sharply than the limits allow, where the
// original did not already. Without positive limits there is no test.
int st_CheckCurvature(const double adTol[3], const NW_CURVE* pzOld, const NW_CURVE* pzNew, int* pbReject)
{
    static const char* const acName = "st_CheckCurvature";
    *pbReject = 0;
    const double dRadiusNew = ax_GetAvoidMinCurvatureRadiusCrvNew(ax_GetModel());
    const double dRadiusOld = ax_GetAvoidMinCurvatureRadiusCrvOrg(ax_GetModel());
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    // Written as negated comparisons so that a NaN limit also switches the test off, just as zero
    // and negative limits do.
    if (!(dRadiusNew > 0.0) || !(dRadiusOld > 0.0) || !(dTol0 > 0.0))
        return 0;
    // Curvature is the reciprocal of the radius, so a smaller radius limit gives a larger
    // curvature limit: a radius of 0.01 allows a curvature of up to 100.
    const double kN = 1.0 / dRadiusNew, kO = 1.0 / dRadiusOld, k0 = 1.0 / dTol0;
    double cN = 0.0, cO = 0.0, t = 0.0;
    if (gm_CalcNbcMaxCurvature(adTol, pzNew, kN, &cN, &t) != 0)
        return ax_Fail(acName, 2, "gm_CalcNbcMaxCurvature");
    // A second, lower threshold for the case that the tolerance is coarser than the new radius
    // limit. With radius limits 0.01 (new) and 0.02 (old) and dTol0 0.05, kN is 100, kO is 50 and
    // k0 is 20: a new curvature of 60 passes the kN test but sets bS.
    const bool bS = dTol0 > dRadiusNew + adTol[1] && kN > kO && cN > k0;
    // The old curve is measured only when the new one exceeds one of the thresholds.
    if (!(cN > kN) && !bS)
        return 0;
    if (gm_CalcNbcMaxCurvature(adTol, pzOld, kO, &cO, &t) != 0)
        return ax_Fail(acName, 3, "gm_CalcNbcMaxCurvature");
    // For bS the growth over the old curve decides. In the numbers above (kN / kO) squared is 4,
    // so a new curvature of 60 is rejected when the old one was below 15; an old curvature of 16
    // would let it pass.
    if ((cN > kN && (cO < kO || cO < 2.0 * cN)) || (bS && cO < k0 && cN > (kN / kO) * (kN / kO) * cO))
        *pbReject = 1;
    return 0;
}

// -1 a vertex answered no point; 1 a terminal lies out of all faces; 0
// neither; a positive code above 1 is a failure.
int st_CheckEdgeNewTerminalOutOfAllFace(const double adTol[3], AX_ELEMENT* pzEdge, int* pbOut)
{
    // The finding goes out through *pbOut with return 0. The caller turns a return of -1 into a
    // rejection as well, but only warns on a positive code, so the sign of the return value
    // matters.
    static const char* const acName = "st_CheckEdgeNewTerminalOutOfAllFace";
    *pbOut = 0;
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
        if (pzVertex == nullptr)
            continue;
        int iSolid = 0, iNew = 0, iWGood = 0, iSGood = 0;
        double adPoint[3] = {0, 0, 0};
        const int iRc = pt_vxpnt0_2(pzVertex, adTol, &iSolid, adPoint, &iNew, &iWGood, &iSGood);
        // Code 22, or a positive code together with the iSolid flag, is no failure here: the
        // vertex is passed over, and the error stack is cleared so that the entry does not surface
        // later.
        if (iRc == 22 || (iRc > 0 && iSolid)) {
            erClear();
            continue;
        }
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, 21, "pt_vxpnt0_2");
        if (iNew >= 1 && iWGood < 0 && iSGood < 0) {
            *pbOut = 1;
            return 0;
        }
    }
    return 0;
}

// Straight lines that fill the gap between a vertex and the new curve's
// terminal there, where no other edge at the vertex ends near the terminal.
int st_CalculateLinesFilledGap4IntersectionCheck(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew,
                                                 Curve azLine[2])
{
    static const char* const acName = "st_CalculateLinesFilledGap4IntersectionCheck";
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeVertices");
    // k is 0 for the start vertex and 1 for the end vertex, and azLine uses the same index. An
    // entry stays empty where no line is needed, and the loop test reads an empty entry as "no gap
    // here".
    for (int k = 0; k < 2; ++k) {
        if (apzVertex[k] == nullptr)
            continue;
        double adV[3], adT[3];
        if (ax_GetVertexGeometry(apzVertex[k], adV) != 0 || st_Terminal(adTol, pzNew, k, adT) != 0)
            return ax_Fail(acName, 2, "ax_GetVertexGeometry");
        if (st_Dist(adV, adT) < adTol[2])
            continue;
        // st_IsPointConnectingToEdge: another edge ending near the terminal.
        List<AX_ELEMENT*> zEdge;
        // Runs parallel to zEdge and has no count of its own; zEdge.n bounds both arrays. A value
        // of 1 means that the edge meets the vertex with its start.
        List<int> zConn;
        if (ax_GetVertexAllEdge2(apzVertex[k], &zEdge.n, &zEdge.p, &zConn.p) != 0)
            return ax_Fail(acName, 3, "ax_GetVertexAllEdge2");
        bool bConnected = false;
        for (int i = 0; i < zEdge.n && !bConnected; ++i) {
            if (zEdge.p[i] == pzEdge)
                continue;
            NW_CURVE* pz = nullptr;
            double adE[3];
            // A neighbour without a usable curve is passed over and does not fail the whole
            // search; it merely can't prove a connection.
            if (ax_GetEdgeGeometryPtr(zEdge.p[i], &pz) != 0 || pz == nullptr ||
                st_Terminal(adTol, pz, zConn.p[i] == 1 ? 0 : 1, adE) != 0)
                continue;
            bConnected = st_Dist(adE, adT) < adTol[2];
        }
        if (bConnected)
            continue;
        // Two control points with weight 1 and a clamped knot vector give a straight line with
        // parameter 0 at the vertex and 1 at the new terminal. The order matters: the loop test
        // ignores contacts near the start of this line, and that must be the vertex.
        const double adCpt[8] = {adV[0], adV[1], adV[2], 1.0, adT[0], adT[1], adT[2], 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        if (nwStNURB2(2, 2, adCpt, adKnot, 3, 0, &azLine[k].p) != 0)
            return ax_Fail(acName, 4, "nwStNURB");
    }
    return 0;
}

// Reaches the callback as an integer that holds its address, so the record must outlive the
// ax_DoForAllWithData call. It borrows its pointers and frees nothing. bSelfIntersecting separates
// a detected intersection from other nonzero results of the iteration.
struct LoopTestData {
    const double* adTol;
    double dTol0;
    AX_ELEMENT* pzEdge;
    NW_CURVE* pzNew;
    Curve* azLine;   // gap lines at the edge's start and end
    int bSelfIntersecting;
};

// Along-curve distance from parameter t to the nearer end of the curve.
double st_EndDistance(const double adTol[3], const NW_CURVE* pzCurve, double t, bool bStart)
{
    // bStart selects the end: the length is taken from the range start to t, or from t to the
    // range end. On failure the result is 1e300, which no tolerance reaches, so a crossing that
    // can't be measured is kept as a real one and not dismissed as a joint.
    double t0 = 0.0, t1 = 0.0, d = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return 1e300;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwLenNbs(&zTol, bStart ? t0 : t, bStart ? t : t1, pzCurve, &d) != 0)
        return 1e300;
    return d;
}

// The loop test of one UV curve of the edge: -1 when the new curve would
// make its loop intersect itself.
int st_CheckLoopIntersectForUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CheckLoopIntersectForUvc";
    LoopTestData& z = *reinterpret_cast<LoopTestData*>(lData);
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
        return 0;
    List<AX_ELEMENT*> zAll;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &zAll.n, &zAll.p) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vUvc;
    for (int i = 0; i < zAll.n; ++i) {
        int iDegen = 0;
        // Degenerate UV curves are left out, so that the curves on either side of one become
        // direct neighbours in vUvc. The tests for preceding and following below rely on these
        // compacted indices.
        if (ax_GetUvcCurveDegenFlag(zAll.p[i], &iDegen) == 0 && iDegen == 1)
            continue;
        vUvc.push_back(zAll.p[i]);
    }
    if (vUvc.size() < 2)
        return 0;
    const int n = static_cast<int>(vUvc.size());
    const int iU = static_cast<int>(std::find(vUvc.begin(), vUvc.end(), pzUvc) - vUvc.begin());
    // The index equals n when pzUvc is not in the list, for instance because it was itself left
    // out as degenerate.
    if (iU >= n)
        return 0;
    int iDirU = 1;
    ax_GetUvcDirectionFlag(pzUvc, &iDirU);
    NW_CURVE* pzOld = nullptr;
    if (ax_GetEdgeGeometryPtr(z.pzEdge, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeGeometryPtr");
    for (int iW = 0; iW < n; ++iW) {
        if (iW == iU)
            continue;
        AX_ELEMENT* pzW = vUvc[static_cast<size_t>(iW)];
        AX_ELEMENT* pzWEdge = nullptr;
        NW_CURVE* pzWCurve = nullptr;
        // A loop can contain the same edge twice. Its other UV curve shares the curve that is
        // being replaced, so it is no independent partner and is skipped together with partners
        // that have no edge or curve.
        if (ax_GetUvcEdge(pzW, &pzWEdge) != 0 || pzWEdge == nullptr || pzWEdge == z.pzEdge ||
            ax_GetEdgeGeometryPtr(pzWEdge, &pzWCurve) != 0 || pzWCurve == nullptr)
            continue;
        int iDirW = 1;
        ax_GetUvcDirectionFlag(pzW, &iDirW);
        // st_GetConnectionStatus: which terminals meet in the loop.
        const bool bPrecedes = n == 2 || (iU + 1) % n == iW;
        // Indices wrap around the loop: with n = 4 the curve after index 3 is index 0. In a loop
        // of two curves each one both precedes and follows the other, so both ends of U are
        // joints.
        const bool bFollows = n == 2 || (iW + 1) % n == iU;
        // The flag index is 2 * (end of U) + (end of W), with 0 for a start and 1 for an end, in
        // the direction of the 3D curves. If U precedes W and both run forward, the end of U meets
        // the start of W and flag 2 is set; if W is reversed, it is flag 3.
        ConnectionFlags zFlags{{0, 0, 0, 0}};
        int aiUEnd[2] = {-1, -1};  // terminal of U met by W: [U precedes W, U follows W]
        if (bPrecedes) {
            aiUEnd[0] = iDirU == 1 ? 1 : 0;
            zFlags.aiFlag[2 * aiUEnd[0] + (iDirW == 1 ? 0 : 1)] = 1;
        }
        if (bFollows) {
            aiUEnd[1] = iDirU == 1 ? 0 : 1;
            zFlags.aiFlag[2 * aiUEnd[1] + (iDirW == 1 ? 1 : 0)] = 1;
        }
        {
            Pairs zOld;
            // The old curve is tested with the same tolerances and the same joints as the new one.
            // If it already crosses W, a crossing of the new curve says nothing new and W is left
            // out.
            if (gm_CheckIntersectionOf2Curves2(z.dTol0, z.dTol0, pzOld, pzWCurve, zFlags, 0, &zOld.n, &zOld.p) != 0)
                return ax_Fail(acName, 3, "gm_CheckIntersectionOf2Curves2");
            if (zOld.n > 0)
                continue;  // crossing already: not the new curve's doing
        }
        // A meeting end that gets a gap line is no longer a plain joint.
        ConnectionFlags zNewFlags = zFlags;
        // Where a gap line bridges vertex and terminal, the new curve does not itself reach the
        // joint. Both flags of that end are cleared, so a contact there is no longer announced as
        // an expected one.
        for (int iEnd : aiUEnd)
            if (iEnd >= 0 && z.azLine[iEnd].p != nullptr)
                for (int b = 0; b < 2; ++b)
                    zNewFlags.aiFlag[2 * iEnd + b] = 0;
        Pairs zNew;
        if (gm_CheckIntersectionOf2Curves2(z.dTol0, z.dTol0, z.pzNew, pzWCurve, zNewFlags, 0, &zNew.n, &zNew.p) != 0)
            return ax_Fail(acName, 4, "gm_CheckIntersectionOf2Curves2");
        int nCount = zNew.n;
        if (nCount > 0 && (bPrecedes || bFollows)) {
            // st_DetermineNoIntersectionByTerminalConnectCondition
            auto nearStart = [&](int k) {
                // It is enough that the hit lies near the start of one of the two curves, measured
                // along the curve and not in parameter units.
                return st_EndDistance(z.adTol, z.pzNew, zNew.p[2 * k], true) < z.dTol0 ||
                       st_EndDistance(z.adTol, pzWCurve, zNew.p[2 * k + 1], true) < z.dTol0;
            };
            auto nearEnd = [&](int k) {
                return st_EndDistance(z.adTol, z.pzNew, zNew.p[2 * k], false) < z.dTol0 ||
                       st_EndDistance(z.adTol, pzWCurve, zNew.p[2 * k + 1], false) < z.dTol0;
            };
            // Some hits are only the joint itself: a single one near either end, or two of which
            // the first lies near the start and the second near the end. With dTol0 0.01, a single
            // hit 0.004 from the start is dropped, while one 0.2 away from all ends stays. Three
            // or more hits are kept as they are.
            if ((nCount == 1 && (nearStart(0) || nearEnd(0))) || (nCount == 2 && nearStart(0) && nearEnd(1)))
                nCount = 0;
        }
        // The gap lines matter only if the new curve alone gave no objection; the search stops at
        // the first line that crosses W.
        if (nCount == 0) {
            for (int k = 0; k < 2 && nCount == 0; ++k) {
                if (z.azLine[k].p == nullptr)
                    continue;
                Pairs zLine;
                const ConnectionFlags zNone{{0, 0, 0, 0}};
                // No joints are announced here, so a contact at the vertex can be reported too.
                // The loop below leaves out hits closer than dTol0 to the start of the line and
                // counts the others.
                if (gm_CheckIntersectionOf2Curves2(z.dTol0, z.dTol0, z.azLine[k].p, pzWCurve, zNone, 0, &zLine.n,
                                                   &zLine.p) != 0)
                    return ax_Fail(acName, 5, "gm_CheckIntersectionOf2Curves2");
                // The line starts at the vertex, where W may end.
                for (int32_t j = 0; j < zLine.n; ++j)
                    if (st_EndDistance(z.adTol, z.azLine[k].p, zLine.p[2 * j], true) >= z.dTol0)
                        ++nCount;
            }
        }
        if (nCount > 0) {
            // The flag must be set before returning, because hl_ValidateReplacingEdgeGeom reads it
            // ahead of the return code of the iteration.
            z.bSelfIntersecting = 1;
            return -1;
        }
    }
    return 0;
}

// Set when both surfaces of the edge have a positive type code. dL2 then replaces dTol0 as the
// permitted distance between the new terminal and the ends of the neighbouring edges.
struct AnalyticCase {
    bool bAnalytic = false;
    double dL2 = 0.0;
};

// The vertex-gap test: *pbGap 1 when the new curve would open a gap at a
// vertex, against the surfaces or against the edges that meet there.
int st_ValidateNewEdgeTerminalPosition(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew, double dMt,
                                       int bStrict, int* pbGap)
{
    static const char* const acName = "st_ValidateNewEdgeTerminalPosition";
    *pbGap = 0;
    double dLimit = -1.0;
    if (ax_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(acName, 1, "ax_GetLimitOfMod");
    // A negative vertex limit means that none is set, and the general modification limit takes its
    // place. If that is negative as well, or the terminals move less than L, the vertices are not
    // tested: with L = 0.1 a movement of 0.05 passes at once.
    double L = ax_GetMaxVertexMovement(ax_GetModel());
    if (L < 0.0)
        L = dLimit;
    if (L < 0.0 || dMt < 0.0 || dMt < L)
        return 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    List<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, 3, "ax_GetEdgeAllUvc");
    NW_CURVE* pzOld = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(acName, 4, "ax_GetEdgeGeometryPtr");
    AnalyticCase zCase;
    if (ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 2) {
        bool bAll = zUvc.n == 2;
        for (int i = 0; i < zUvc.n && bAll; ++i) {
            NF_SURFACE* pzS = nullptr;
            int iType = 0;
            bAll = ax_GetUvcSurfaceGeometryPtr(zUvc.p[i], &pzS) == 0 && pzS != nullptr &&
                   ac_GetNbfType(pzS, &iType) == 0 && iType > 0;
        }
        if (bAll) {
            zCase.bAnalytic = true;
            zCase.dL2 = dLimit < adTol[1] ? L : dLimit;
            double dLength = 0.0;
            if (ax_CalculateCurveLengthByPassPoints(adTol, pzOld, &dLength) != 0)
                return ax_Fail(acName, 5, "ax_CalculateCurveLengthByPassPoints");
            // The distance is capped at three quarters of the old curve's length, but only while
            // that cap stays above L. With dL2 = 1 and L = 0.1, a length of 0.8 gives 0.6; a
            // length of 0.1 would give 0.075, which is below L, and dL2 stays 1.
            if (zCase.dL2 > 0.75 * dLength && 0.75 * dLength > L)
                zCase.dL2 = 0.75 * dLength;
        }
    }
    AX_ELEMENT* pzCurveElement = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr ||
        ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(acName, 6, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 7, "ax_GetEdgeVertices");
    // A closed edge has the same vertex at both ends; it is tested once, with the start terminals.
    const int nVertex = apzVertex[0] == apzVertex[1] ? 1 : 2;
    for (int k = 0; k < nVertex; ++k) {
        AX_ELEMENT* pzVertex = apzVertex[k];
        if (pzVertex == nullptr)
            continue;
        double adNew[3], adOldEnd[3];
        if (st_Terminal(adTol, pzNew, k, adNew) != 0 || st_Terminal(adTol, pzOld, k, adOldEnd) != 0)
            return ax_Fail(acName, 8, "ax_gtptvc");
        double dMaxGap = 0.0;
        const int iGapRc = ax_GetMinMaxEdgeTerminalGap(pzVertex, -1.0, -1.0, nullptr, nullptr, &dMaxGap, nullptr);
        if (iGapRc > 0)
            return ax_Fail(acName, 11, "ax_GetMinMaxEdgeTerminalGap");
        // The comparison with the surfaces is made only where the gap between the edges at this
        // vertex is at present within dTol0. At a vertex that is already looser, only the
        // neighbouring edges decide.
        if (dMaxGap <= dTol0) {
            double dStoredSum = 0, r = 0, dCandSum = 0, g = 0;
            if (pt_CheckVertexSurfaceGap(pzVertex, adNew, bStrict ? 0 : 1, &dStoredSum, &r, &dCandSum, &g) != 0)
                return ax_Fail(acName, 12, "pt_CheckVertexSurfaceGap");
            // A gap up to adTol[2] is accepted in either case. Beyond that the analytic case
            // compares with the fixed limit L, the other one with r: for r = 0.02 and adTol[0] =
            // 0.001, a g of 0.0205 passes and 0.022 does not.
            if (g > adTol[2] && (zCase.bAnalytic ? g > L : g > r + adTol[0])) {
                *pbGap = 1;
                return 0;
            }
        }
        // The edges that meet the vertex must still meet the new terminal.
        List<AX_ELEMENT*> zEdge;
        List<int> zConn;
        if (ax_GetVertexAllEdge2(pzVertex, &zEdge.n, &zEdge.p, &zConn.p) != 0)
            return ax_Fail(acName, 21, "ax_GetVertexAllEdge2");
        // -1 means that no neighbour could be judged, 0 that those judged missed the new terminal,
        // 1 that one of them meets it. One match is enough and ends the loop; only 0 is reported
        // as a gap, so a vertex without usable neighbours passes.
        int iStatus = -1;
        for (int i = 0; i < zEdge.n && iStatus != 1; ++i) {
            AX_ELEMENT* pzR = zEdge.p[i];
            if (pzR == pzEdge)
                continue;
            List<AX_ELEMENT*> zRUvc;
            if (ax_GetEdgeAllUvc(pzR, &zRUvc.n, &zRUvc.p) != 0)
                return ax_Fail(acName, 22, "ax_GetEdgeAllUvc");
            if (zRUvc.n != 2)
                continue;
            NW_CURVE* pzRCurve = nullptr;
            NF_SURFACE *pzS1 = nullptr, *pzS2 = nullptr;
            if (ax_GetEdgeGeometryPtr(pzR, &pzRCurve) != 0 || pzRCurve == nullptr ||
                ax_GetUvcSurfaceGeometryPtr(zRUvc.p[0], &pzS1) != 0 ||
                ax_GetUvcSurfaceGeometryPtr(zRUvc.p[1], &pzS2) != 0)
                return ax_Fail(acName, 23, "ax_GetEdgeGeometryPtr");
            Curve zRecomputed;
            int bOn = 0;
            if (gm_CheckCurveOn2Surf(adTol, pzRCurve, pzS1, pzS2, nullptr, nullptr, &bOn) != 0)
                return ax_Fail(acName, 24, "gm_CheckCurveOn2Surf");
            // If the neighbour's curve does not lie on both of its surfaces, its end is no
            // reliable target. The surfaces are intersected again, and the end of the resulting
            // curve is used for the comparison.
            if (!bOn) {
                NF_SURFACE *pzN1 = nullptr, *pzN2 = nullptr;
                const int iRc = int_ReCalcInt2Srf2(adTol, -1.0, pzRCurve, pzS1, pzS2, nullptr, nullptr, 0,
                                                   &zRecomputed.p, &pzN1, &pzN2);
                if (pzN1 != nullptr)
                    nfFreNbf(&pzN1);
                if (pzN2 != nullptr)
                    nfFreNbf(&pzN2);
                // Whatever came with a nonzero code is discarded, so that the comparison below
                // falls back to the neighbour's stored curve. This holds for -400 and for positive
                // codes; other negative codes count the neighbour as a miss.
                if (iRc != 0 && zRecomputed.p != nullptr)
                    nwFreNbs(&zRecomputed.p);
                if (iRc < 0 && iRc != -400) {
                    erClear();
                    iStatus = 0;
                    continue;
                }
                if (iRc > 0)
                    ax_Warn(acName, iRc, "int_ReCalcInt2Srf2");
            }
            const int iEnd = zConn.p[i] == 1 ? 0 : (zConn.p[i] == 2 ? 1 : -1);
            if (iEnd < 0)
                return ax_Fail(acName, 34, "connection is unknown");
            double adR[3];
            if (st_Terminal(adTol, zRecomputed.p != nullptr ? zRecomputed.p : pzRCurve, iEnd, adR) != 0)
                return ax_Fail(acName, 36, "ax_gtptvc");
            // In the non-analytic case a miss is forgiven if it is below 10 * T and the old
            // terminal was more than ten times farther away. With T = 0.01 and d = 0.05, an old
            // distance of 0.6 is accepted because it exceeds 0.5, while 0.4 is not.
            const double T = zCase.bAnalytic ? zCase.dL2 : dTol0;
            const double d = st_Dist(adNew, adR);
            if (d <= T)
                iStatus = 1;
            else if (!zCase.bAnalytic && d < 10.0 * T && st_Dist(adOldEnd, adR) > 10.0 * d)
                iStatus = 1;
            else
                iStatus = 0;
        }
        if (iStatus == 0) {
            *pbGap = 1;
            return 0;
        }
    }
    return 0;
}

// Some face at a vertex of the edge was already farther than the limit from
// the vertex, by more than the movement asks for.
int st_IsOriginallyTooBad(AX_ELEMENT* pzEdge, double dLimit, double dMr, int* pbBad)
{
    *pbBad = 0;
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    List<AX_ELEMENT*> zFace;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
        return 1;
    for (AX_ELEMENT* pzVertex : {pzStart, pzEnd})
        for (int i = 0; i < zFace.n && pzVertex != nullptr; ++i) {
            int bFound = 0;
            double g = 0.0;
            if (ax_GetVertexSurfGap(pzVertex, zFace.p[i], &bFound, &g, nullptr) != 0)
                return 1;
            // With dLimit = 1 and an existing gap of 2, a movement of 2.5 is excused because it is
            // below 3; a movement of 3.5 is not. A gap within the limit excuses nothing, and one
            // matching pair of vertex and face is enough.
            if (bFound && g > dLimit && dMr < kOriginalBadFactor * g) {
                *pbBad = 1;
                return 0;
            }
        }
    return 0;
}

}  // namespace

int hl_ValidateReplacingEdgeGeom(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNewCurve, int bLoop,
                                 int bRough, int bJump, int* pbReject)
{
    if (pbReject == nullptr || adTol == nullptr || pzNewCurve == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    *pbReject = 0;
    List<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(NAME, 2, "ax_GetEdgeAllUvc");
    if (zUvc.n != 2)
        return ax_Fail(NAME, 3, "not manifold edge");
    NW_CURVE* pzOld = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(NAME, 4, "ax_GetEdgeGeometryPtr");

    double dMid = 0.0, dT1 = 0.0, dT2 = 0.0;
    if (gm_CalcMidMovement(pzOld, pzNewCurve, 2, &dMid) != 0 ||
        gm_CalcTerminalMovement(pzOld, pzNewCurve, &dT1, &dT2) != 0)
        return ax_Fail(NAME, 5, "gm_CalcMidMovement");
    // dMt covers the two terminals only, while dMr also includes the movement in between. The
    // general limit uses dMr; the tests at the vertices use dMt.
    const double dMt = std::max(dT1, dT2);
    const double dMr = std::max(dMid, dMt);
    double dLimit = 0.0;
    if (ax_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(NAME, 11, "ax_GetLimitOfMod");
    if (dMr > dLimit) {
        int bTooBad = 0;
        if (st_IsOriginallyTooBad(pzEdge, dLimit, dMr, &bTooBad) != 0)
            return ax_Fail(NAME, 12, "st_IsOriginallyTooBad");
        if (!bTooBad)
            return st_Reject(pbReject, "new edge geometry moves more than limitation");
    }
    const int bUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 ? 1 : 0;
    if (ax_GetSwitch(AX_SW_UPDATE_VOL_TOL, nullptr) == 0 && ax_GetSwitch(AX_SW_HEAL_EDGE_ROUGHLY, nullptr) == 0) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(NAME, 13, "ax_GetTolByIndex");
        int bBad = 0;
        if (hl_IsBadEdge4(adTol, dTol0, bUv3d, 0, pzEdge, &bBad) != 0)
            return ax_Fail(NAME, 14, "hl_IsBadEdge4");
        // An edge that is not bad and passes the G1 test as well has no need to change shape, so
        // its new curve has to stay within dTol0 of the old one.
        if (bBad != 1) {
            int bGood = 0;
            if (ax_IsGoodManifoldEdgeWithG1Con(adTol, dTol0, kG1AngleTol, pzEdge, 0, &bGood) != 0)
                return ax_Fail(NAME, 15, "ax_IsGoodManifoldEdgeWithG1Con");
            // Starts at 1 so that an edge that is not good skips the comparison without being
            // rejected.
            int bOn = 1;
            if (bGood && gm_CheckOnNbs(adTol, dTol0, pzNewCurve, pzOld, &bOn) != 0)
                return ax_Fail(NAME, 15, "gm_CheckOnNbs");
            if (!bOn) {
                int32_t iId = 0;
                ax_getidx(pzEdge, &iId);
                char acText[256];
                std::snprintf(acText, sizeof acText,
                              "(%s) Edge[%" PRId32 "] : new edge geometry is deformed from original one", NAME, iId);
                ax_ShowMessageString(1, 1, acText);
                erClear();
                *pbReject = 1;
                return 0;
            }
        }
    }
    if (ax_GetSwitch(AX_SW_BREAK_HIGH_CURVATURE_CRV, nullptr) != 1 &&
        ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 3) {
        double dTol8 = 0.0;
        if (ax_GetTolByIndex(8, &dTol8) != 0)
            return ax_Fail(NAME, 21, "ax_GetTolByIndex");
        // Stays 0 when the tolerance is not positive; the curvature test then runs without asking
        // whether the edge is bad.
        int bBad = 0;
        if (dTol8 > 0.0 && hl_IsBadEdge4(adTol, dTol8, bUv3d, 0, pzEdge, &bBad) != 0)
            return ax_Fail(NAME, 22, "hl_IsBadEdge4");
        if (bBad != 1) {
            int bSharp = 0;
            // A curvature that can't be computed is no reason to reject: the error is cleared and
            // the remaining tests go on.
            if (st_CheckCurvature(adTol, pzOld, pzNewCurve, &bSharp) != 0)
                erClear();
            else if (bSharp)
                return st_Reject(pbReject, "new edge geometry has curvature radius less than limitation");
        }
    }
    // Below this movement the curve is accepted without the tests that follow, even if bLoop or
    // bJump is set. With adTol[2] = 0.001, the bound is 0.004.
    const double dF4 = 4.0 * adTol[2];
    if (dF4 > dMr)
        return 0;
    if (bRough || bLoop) {
        int bOut = 0;
        const int iRc = st_CheckEdgeNewTerminalOutOfAllFace(adTol, pzEdge, &bOut);
        if (iRc < 0 || (iRc == 0 && bOut))
            return st_Reject(pbReject, "new edge geometry may give bad effects on healing");
        if (iRc > 0)
            ax_Warn(NAME, iRc, "st_CheckEdgeNewTerminalOutOfAllFace");
    }
    if (bLoop) {
        // Declared in this block because the callback reaches the lines through zData; they must
        // exist until the iteration has ended.
        Curve azLine[2];
        // Failing to build the lines is not fatal. Lines already made are released, and the loop
        // test goes on without them.
        if (const int iRc = st_CalculateLinesFilledGap4IntersectionCheck(adTol, pzEdge, pzNewCurve, azLine)) {
            ax_Warn(NAME, iRc, "st_CalculateLinesFilledGap4IntersectionCheck");
            for (Curve& z : azLine)
                if (z.p != nullptr)
                    nwFreNbs(&z.p);
        }
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(NAME, 25, "ax_GetTolByIndex");
        LoopTestData zData{adTol, dTol0, pzEdge, pzNewCurve, azLine, 0};
        const int iRc = ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_CheckLoopIntersectForUvc, 2,
                                            reinterpret_cast<int64_t>(&zData));
        // Must come before the check of iRc: the callback also returns -1 when it finds an
        // intersection, which would otherwise look like a failure of the iteration.
        if (zData.bSelfIntersecting) {
            if (ax_GetFlagToFitWithSmallTolForAnalyticSurface(ax_GetModel()) != 0)
                for (int i = 0; i < zUvc.n; ++i)
                    ax_SetHealStatusToUvc(zUvc.p[i], 1);
            return st_Reject(pbReject, "new edge geometry results in self-intersecting loop");
        }
        if (iRc != 0)
            return ax_Fail(NAME, 22, "ax_DoForAllWithData");
        Pairs zOldSelf, zNewSelf;
        // The new curve is examined only if the old one does not intersect itself, so an existing
        // defect is not blamed on the replacement. If either computation fails, a warning is given
        // and the curve is not rejected for it.
        if (gm_IsSelfIntersectingCurve(pzOld, dTol0, &zOldSelf.n, &zOldSelf.p) != 0 ||
            (zOldSelf.n == 0 && gm_IsSelfIntersectingCurve(pzNewCurve, dTol0, &zNewSelf.n, &zNewSelf.p) != 0))
            ax_Warn(NAME, 0, "gm_IsSelfIntersectingCurve");
        else if (zOldSelf.n == 0 && zNewSelf.n > 0)
            return st_Reject(pbReject, "new edge geometry is self-intersecting");
    }
    // Besides the caller's request, a terminal movement above four times adTol[2] also triggers
    // this test. A curve that moves only in its middle is tested for jumping just on request.
    if (bJump || dMt > dF4) {
        int bJumps = 0;
        if (hl_ValidateEdgeJumping(adTol, pzEdge, pzNewCurve, &bJumps) != 0)
            return ax_Fail(NAME, 31, "hl_ValidateEdgeJumping");
        if (bJumps)
            return st_Reject(pbReject, "new edge is jumping over the other edges of related faces");
    }
    int bGap = 0;
    // A rough request (bRough nonzero) turns the strict mode of the vertex test off; that mode
    // only changes the flag passed on to pt_CheckVertexSurfaceGap.
    if (st_ValidateNewEdgeTerminalPosition(adTol, pzEdge, pzNewCurve, dMt, bRough == 0 ? 1 : 0, &bGap) != 0)
        return ax_Fail(NAME, 41, "st_ValidateNewEdgeTerminalPosition");
    if (bGap)
        return st_Reject(pbReject, "new edge geometry makes gap between related surfaces or edges");
    return 0;
}
