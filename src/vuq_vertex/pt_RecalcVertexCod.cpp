/*
 * Moves a vertex to a better-fitting point, or only reports that it should move. The entry points
 * narrow down to one routine, which obtains a proposal, passes it with its quality flags to a
 * chain of accept and reject rules, and then writes the new geometry and a vertex status. The
 * rules run from cheap to costly: flags and move distance first, then walks over the vertex's edge
 * uses and figures for its surfaces. The surface figures are computed at most once successfully
 * per decision and shared by the later rules. The order of the rules matters, because an early
 * verdict ends the chain.
 */
#include "vuq_vertex/pt_RecalcVertexCod.h"

#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"
#include "vuq_vertex/pt_vxpnt0.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_element/factory/ax_IsGoodManifoldEdgeWithG1Con.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Accumulator for one walk over a vertex's edge uses. The maximum starts below any distance, so a
// walk that visits no use leaves it negative and cannot exceed a positive limit.
struct st_EdgeGapSum {
    double dMax = -1.0;
    double dSum = 0.0;
};

// The vertex-surface figures of the proposal, computed on first need.
struct st_GapFigures {
    // Both pointers are borrowed, so the vertex and the proposal must outlive this object.
    AX_ELEMENT* pzVertex;
    const double* adProposal;
    int bExtend;
    bool bDone = false;
    double Ss = 0.0, Ms = 0.0, Sn = 0.0, Mn = 0.0;
    // Returns 0 once the four figures are valid and 1 on failure. They are still 0.0 before the
    // first success, so each rule must call this before reading them. A failed attempt is not
    // remembered, so a later call computes again.
    int Get()
    {
        if (bDone)
            return 0;
        if (pt_CheckVertexSurfaceGap(pzVertex, adProposal, bExtend, &Ss, &Ms, &Sn, &Mn) != 0)
            return 1;
        bDone = true;
        return 0;
    }
};

// What st_IsGoodVxeWithG1Con needs for every use, gathered once before the walk and handed through
// its untyped context pointer.
struct st_G1Context {
    double adTol[3];
    double dTol0;
    int bKeepBoundary;
};

} // namespace

// Raises the maximum and adds to the sum the distance from the use's
// vertex to its edge end.
static int st_CheckVtxEdgGap(AX_ELEMENT* pzVxe, int64_t lData)
{
    static const char* const acName = "st_CheckVtxEdgGap";
    st_EdgeGapSum* pz = reinterpret_cast<st_EdgeGapSum*>(lData);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 11, "ax_GetVxeVertex");
    double adVertex[3], adEnd[3];
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return ax_Fail(acName, 12, "ax_GetVertexGeometry");
    if (ax_GetVxeEdgeTerminalCod(pzVxe, adEnd) != 0)
        return ax_Fail(acName, 26, "ax_GetVxeEdgeTerminalCod");
    const double d = gm_CalcPointDistance(adVertex, adEnd);
    if (d > pz->dMax)
        pz->dMax = d;
    pz->dSum += d;
    return 0;
}

// Too bad when an edge end lies more than ten times the larger of the
// source system's coincidence tolerance and T from the vertex.
static int st_OriginalCodIsTooBad(double T, AX_ELEMENT* pzVertex, int* pbTooBad, double* pdMax, double* pdSum)
{
    static const char* const acName = "st_OriginalCodIsTooBad";
    *pbTooBad = 0;
    double dOrg = 0.0;
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolCoincOrg");
    // With T 0.01 and a source tolerance of 0, B is 0.01 and the limit 0.1: an edge end 0.2 away
    // is too bad, one 0.02 away is not.
    const double B = dOrg > T ? dOrg : T;
    st_EdgeGapSum z;
    // The accumulator's address travels as an integer and is cast back in st_CheckVtxEdgGap, so
    // the two must agree on its type.
    if (ax_DoForAllWithData(pzVertex, AX_LIST_VERTEX_VXE, st_CheckVtxEdgGap, 1, reinterpret_cast<int64_t>(&z)) != 0)
        return ax_Fail(acName, 21, "ax_DoForAllWithData");
    // The maximum and sum are handed out only in the too-bad case; otherwise the caller's values
    // stay as they were.
    if (z.dMax > 10.0 * B) {
        *pbTooBad = 1;
        *pdMax = z.dMax;
        *pdSum = z.dSum;
    }
    return 0;
}

// Counts the faces at the vertex and, among them, those of face type 1 as planes. Both outputs are
// written only on success.
static int st_GetVertexAllFaceAndPlaneNum(AX_ELEMENT* pzVertex, int* pnFace, int* pnPlane)
{
    static const char* const acName = "st_GetVertexAllFaceAndPlaneNum";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetVertexAllFace(pzVertex, &n, &apz) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllFace");
    int nPlane = 0, iRc = 0;
    // A failure is kept in iRc and ends the loop instead of returning at once, so the face array
    // is still freed below.
    for (int i = 0; i < n && iRc == 0; ++i) {
        int iType = 0;
        if (ax_GetFaceType(apz[i], &iType) != 0)
            iRc = ax_Fail(acName, 12, "ax_GetFaceType");
        else if (iType == 1)
            ++nPlane;
    }
    void* pv = apz;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    *pnFace = n;
    *pnPlane = nPlane;
    return 0;
}

// 0 for a good manifold edge with G1 continuity, -1 (ending the walk) else.
static int st_IsGoodVxeWithG1Con(void* pContext, AX_ELEMENT* pzVxe)
{
    static const char* const acName = "st_IsGoodVxeWithG1Con";
    const st_G1Context* pz = static_cast<const st_G1Context*>(pContext);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 12, "ax_GetVxeEdge");
    int bGood = 0;
    // The sign of the result carries the meaning in the walk: positive is a failure, negative a
    // plain no, and the caller tells them apart.
    if (ax_IsGoodManifoldEdgeWithG1Con(pz->adTol, pz->dTol0, 6.0, pzEdge, pz->bKeepBoundary, &bGood) != 0)
        return ax_Fail(acName, 13, "ax_IsGoodManifoldEdgeWithG1Con");
    return bGood ? 0 : -1;
}

// Sets *pbReplace to 1 when the vertex should take P, and returns nonzero only on failure. Vetoes
// come first, then acceptance of moves up to M, then stricter tests for longer moves. Each return
// that leaves *pbReplace at 0 is a decision to keep the current position.
static int st_CodMustBeReplaced(double T, AX_ELEMENT* pzVertex, const double P[3], int iNew, int iWGood, int iSGood,
                                double M, int bExtend, int* pbReplace)
{
    static const char* const acName = "st_CodMustBeReplaced";
    if (pbReplace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbReplace = 0;
    // Without a new point, or with neither quality flag equal to 1, there is nothing worth
    // weighing.
    if (iNew == 0 || (iWGood != 1 && iSGood != 1))
        return 0;
    double V[3];
    if (ax_GetVertexGeometry(pzVertex, V) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    st_GapFigures g{pzVertex, P, bExtend};

    const int A = ax_GetFlagToAvoidIncreasingVSGap(ax_GetModel());
    // This veto precedes the distance test, so it can refuse even a move well within M.
    if (A != 0) {
        if (g.Get() != 0)
            return ax_Fail(acName, 12, "pt_CheckVertexSurfaceGap");
        // All three conditions must hold. With M 0.05, Ms 0.04 and Ss 0.04, the figures Mn 0.045
        // and Sn 0.09 exceed 0.04, 0.036 and 0.08, so the vertex stays.
        if (g.Mn > 0.8 * M && g.Mn > 0.9 * g.Ms && g.Sn > 2.0 * g.Ss)
            return 0;
        // Flag value 2 adds a second veto: with T 0.01, both Ms and Ss below 0.01 and Mn above
        // 0.05 keep the vertex.
        if (A == 2 && g.Mn > 5.0 * T && g.Ms < T && g.Ss < T)
            return 0;
    }
    const double D = gm_CalcPointDistance(V, P);
    // Applies when just one of the two flags is good and the move is longer than T; a proposal
    // good on both sides skips it.
    if (D > T && !(iWGood == 1 && iSGood == 1)) {
        if (g.Get() != 0)
            return ax_Fail(acName, 21, "pt_CheckVertexSurfaceGap");
        if (g.Ms < T) {
            // Smooth manifold edges all round: the faces already fit, and
            // a move for one side's sake would open them.
            st_G1Context zCtx = {{0.0, 0.0, 0.0}, T, ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel())};
            ax_GetTol(zCtx.adTol);
            const int iRc = ax_DoForAllWithTol(pzVertex, AX_LIST_VERTEX_VXE, st_IsGoodVxeWithG1Con, &zCtx, 1);
            // Zero means every visited edge passed, which keeps the vertex. A negative result
            // means some edge did not, and the decision goes on with the distance rules.
            if (iRc > 0)
                return ax_Fail(acName, 22, "ax_DoForAllWithTol");
            if (iRc == 0)
                return 0;
        }
    }
    if (D <= M) {
        *pbReplace = 1;
        return 0;
    }
    int iSwitch19 = 0;
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iSwitch19);
    // Switch value 2 bypasses the edge-end test, so a move beyond M is then judged by the surface
    // figures alone.
    if (iSwitch19 != 2) {
        int bTooBad = 0;
        double G = 0.0, dSum = 0.0;
        if (st_OriginalCodIsTooBad(T, pzVertex, &bTooBad, &G, &dSum) != 0)
            return ax_Fail(acName, 31, "st_OriginalCodIsTooBad");
        if (!bTooBad)
            return 0;
        // G is the largest edge-end distance from the current position. With M 0.1, a move of 0.2
        // against a G of 0.2 stays under 0.22 and is accepted; a longer one must still pass the
        // surface rules.
        if (D <= 1.1 * G) {
            *pbReplace = 1;
            return 0;
        }
    }
    if (g.Get() != 0)
        return ax_Fail(acName, 32, "pt_CheckVertexSurfaceGap");
    int nFace = 0, nPlane = 0;
    if (st_GetVertexAllFaceAndPlaneNum(pzVertex, &nFace, &nPlane) != 0)
        return ax_Fail(acName, 33, "st_GetVertexAllFaceAndPlaneNum");
    // Also protects the division by nFace below.
    if (nFace == 0)
        return 0;
    double T8 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 8, &T8) != 0)
        return ax_Fail(acName, 34, "ax_GetModelTolerance");
    // A long move must lower the sum of the surface gaps, and is pointless while Ms is already
    // within T.
    if (g.Sn >= g.Ss || g.Ms <= T)
        return 0;
    // Without planes the proposal has to fit in absolute terms: for three faces and T 0.01, Sn
    // 0.024 averages 0.008 and passes if Mn is also below 0.01. With at least one plane, Mn below
    // Ms is enough.
    if (nPlane == 0) {
        if (g.Sn / nFace < T && g.Mn < T) {
            *pbReplace = 1;
            return 0;
        }
        // Second chance against the wider tolerance T8, open only under switch value 2 and only
        // when Ms exceeds T8.
        if (iSwitch19 != 2 || T8 <= T || g.Ms <= T8)
            return 0;
        *pbReplace = g.Mn < T8 ? 1 : 0;
        return 0;
    }
    *pbReplace = g.Mn < g.Ms ? 1 : 0;
    return 0;
}

// Asks pt_vxpnt0_2 for a point, lets st_CodMustBeReplaced judge it, and applies the verdict if
// bReplace is set. Change and must-replace outputs are cleared first, so early returns leave them
// at 0.
int pt_RecalcVertexCod3(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, int bReplace, int* piChanged,
                        int* piWGood, int* piSGood, int* pbMustReplace, double adNewPoint[3])
{
    static const char* const acName = "pt_RecalcVertexCod3";
    if (piChanged != nullptr)
        *piChanged = 0;
    if (pbMustReplace != nullptr)
        *pbMustReplace = 0;
    // The two quality flags are written together, so piSGood cannot be served without piWGood.
    if (piSGood != nullptr && piWGood == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (piSGood != nullptr) {
        *piSGood = 0;
        *piWGood = 0;
    }
    const double M = dMaxMove > 0.0 ? dMaxMove : ax_GetMaxVertexMovement(ax_GetModel());

    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    if (pzVertex == nullptr || ax_GetAllElement(pzVertex, AX_LIST_VERTEX_VXE, &nUse, &apzUse) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    // Only the number of uses is wanted, so the array is released at once. A vertex without uses
    // returns with its status untouched.
    void* pv = apzUse;
    ax_free(&pv);
    if (nUse == 0)
        return 0;

    double P[3] = {0.0, 0.0, 0.0};
    int iNew = -1, iW = 0, iS = 0, bSolid = 0;
    int32_t nKeep = 0;
    // Remembers the depth of the error stack, so that clearing after a solid corner drops just the
    // proposal's entries and keeps earlier ones.
    erGetNum(&nKeep);
    const int iRc = pt_vxpnt0_2(pzVertex, adTol, &bSolid, P, &iNew, &iW, &iS);
    if (iRc > 0) {
        // A solid corner is an expected answer; anything else is reported
        // and the vertex stays as it is.
        if (bSolid)
            erClearTo(nKeep);
        else
            ax_Warn(acName, iRc, "pt_vxpnt0_2");
        return 0;
    }
    double T = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &T) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");

    int bMust = 0;
    // A negative result skips the decision: bMust stays 0 and the quality flags keep their cleared
    // values.
    if (iRc == 0) {
        int iExtend = 0;
        ax_GetSwitch(AX_SW_EXTEND_SURF, &iExtend);
        if (st_CodMustBeReplaced(T, pzVertex, P, iNew, iW, iS, M, iExtend != 0, &bMust) != 0)
            return ax_Fail(acName, 11, "st_CodMustBeReplaced");
        if (piSGood != nullptr) {
            *piWGood = iW;
            *piSGood = iS;
        }
    }
    if (bMust) {
        // The verdict and the point are delivered before bReplace is looked at, so a caller that
        // only asks gets them too. Without a verdict to move, adNewPoint is not written.
        if (pbMustReplace != nullptr)
            *pbMustReplace = 1;
        if (adNewPoint != nullptr)
            for (int k = 0; k < 3; ++k)
                adNewPoint[k] = P[k];
        if (!bReplace)
            return 0;
        AX_ELEMENT* pzPoint = nullptr;
        if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
            return ax_Fail(acName, 12, "ax_GetVertexPoint");
        if (ax_ReplacePointGeometry(pzPoint, P) != 0)
            return ax_Fail(acName, 13, "ax_ReplacePointGeometry");
        if (ax_SetVertexStatus(pzVertex, 2) != 0)
            return ax_Fail(acName, 14, "ax_SetVertexStatus");
        // Reported only after both the geometry and the status have been set.
        if (piChanged != nullptr)
            *piChanged = 1;
        if (ax_GetDebugLevel() > 5) {
            int32_t iId = 0;
            ax_getidx(pzVertex, &iId);
            char ac[256];
            std::snprintf(ac, sizeof ac, "    Modify vertex cod. id=[%" PRId32 "]", iId);
            ax_ShowMessageString(1, 6, ac);
            std::snprintf(ac, sizeof ac, "        new cod = (%f,%f,%f), flag:(wf,srf)=(%d,%d)", P[0], P[1], P[2], iW,
                          iS);
            ax_ShowMessageString(1, 6, ac);
        }
        return 0;
    }
    // A mere query must leave the vertex unmarked, hence the test of bReplace first.
    if (bReplace && ax_SetVertexStatus(pzVertex, 1) != 0)
        return ax_Fail(acName, 15, "ax_SetVertexStatus");
    return 0;
}

int pt_RecalcVertexCod2(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, int* piChanged)
{
    return pt_RecalcVertexCod3(adTol, dMaxMove, pzVertex, 1, piChanged, nullptr, nullptr, nullptr, nullptr);
}

int pt_RecalcVertexCod(const double adTol[3], AX_ELEMENT* pzVertex, int* piChanged)
{
    // Any value that is not positive would do here; it makes pt_RecalcVertexCod3 read the limit
    // from the model.
    return pt_RecalcVertexCod2(adTol, -1.0, pzVertex, piChanged);
}
