/*
 * Replaces runs of free edges on a face's outer loop with a chain of other faces' free edges that
 * joins the same two vertices on the face's surface, so that the faces come to share those edges.
 * An edge is free when its actual face count is 1. For each face, a run is found and moved to the
 * front of the loop, a depth-first search over vertex uses looks for the chain, and the loop is
 * then rebuilt. The duplicate check and the rebuild both rely on the run standing at the front.
 * Marks on the uv-curves keep a run from being tried twice, and the StTrimPass record carries the
 * postponement between the faces and the body entry point.
 */
#include "vuq_cleaner/topology_repair/ax_TrimSuperfluousFreeEdgeAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "ts_utility/ts_runtime.h"

#include "nurbs/zb/zb_types.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Elements = std::vector<AX_ELEMENT*>;

int st_ListOf(AX_ELEMENT* pParent, int iListType, Elements* pv)
{
    // Reads a child list into a vector, so callers can change the topology while they iterate. On
    // failure st_Take gets a count of 0, whatever the call left in n, and the code is returned for
    // the caller to test.
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pParent, iListType, &n, &ap);
    *pv = st_Take(iRc == 0 ? n : 0, ap);
    return iRc;
}

bool st_Has(const Elements& v, AX_ELEMENT* p) { return std::find(v.begin(), v.end(), p) != v.end(); }

// One step of the path: the edge, the vertex it leaves from and whether it
// runs along the edge (connection 1).
struct StPathStep {
    // Steps are chained: the vertex where one step arrives is pzFrom of the next. The arrival
    // vertex of the last step is therefore not stored; in a finished path it is the search target.
    AX_ELEMENT* pzEdge;
    AX_ELEMENT* pzFrom;
    int iConnection;
};

// What the search of one run works with.
struct StTrimSearch {
    // The vertex where the run ends; reaching it finishes the search.
    AX_ELEMENT* pzTarget = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    // One entry longer than vRemainEdge: edge i runs between vertices i and i + 1, beginning at
    // the run's end vertex.
    Elements vRemainVertex;
    Elements vRemainEdge;
    // Works as a stack during the search: a step is pushed before going deeper and popped when
    // that branch fails, so on success it holds exactly the chain found.
    std::vector<StPathStep> vPath;
    // Vertices whose uses were all tried without success. They are not entered again, which keeps
    // the search from repeating dead branches.
    Elements vVisited;
    double adTol[3] = {};
};

// The actual face count of a uv-curve's edge, -1 when it cannot be read.
int st_CountOfUvc(AX_ELEMENT* pzUvc, int* pn)
{
    AX_ELEMENT* pzEdge = nullptr;
    // The count goes out through pn, while the return value is 0 on success, 12 for a missing edge
    // and 13 for a failed count. Callers must test the return value before they use the count.
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 12;
    if (st_GetActualNumFaceRelatedToEdge(pzEdge, pn) != 0)
        return 13;
    return 0;
}

// The start of a run: a free, unmarked uv-curve right after a shared one.
int st_FindRunStart(const Elements& vUvc, AX_ELEMENT** ppzStart)
{
    static const char* const acName = "st_SearchStartOfFreeEdges";
    *ppzStart = nullptr;
    // 0 means no shared or free curve seen yet, 1 that the last such curve was shared, 2 that it
    // was free. For counts 2, 1, 1 the second curve is the start. A loop of free curves alone
    // never reaches state 1 and so yields no start.
    int iState = 0;
    auto fnTest = [&](AX_ELEMENT* pzUvc, bool* pbStop) -> int {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 11, "ax_CheckUvcDegen");
        // Degenerate uv-curves leave the state alone, so one lying between a shared and a free
        // curve does not hide the start of the run.
        if (bDegen)
            return 0;
        int n = 0;
        if (const int iRc = st_CountOfUvc(pzUvc, &n))
            return ax_Fail(acName, iRc, "st_GetActualNumFaceRelatedToEdge");
        int iMark = 0;
        if (ax_GetUvcDummy(pzUvc, 0, &iMark) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcDummy");
        if (iState == 1 && n == 1 && iMark == 0) {
            *ppzStart = pzUvc;
            *pbStop = true;
        } else if (n == 1) {
            // Also reached by a marked free curve after a shared one. State 2 then passes over the
            // rest of that run, so an already tried run cannot be entered in its middle.
            iState = 2;
        } else if (n == 2) {
            iState = 1;
        }
        return 0;
    };
    bool bStop = false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        if (const int iRc = fnTest(pzUvc, &bStop))
            return 21;
        if (bStop)
            return 0;
    }
    // A run may begin at the start of the loop.
    if (iState == 1 && !vUvc.empty())
        return fnTest(vUvc.front(), &bStop) != 0 ? 23 : 0;
    return 0;
}

// Declared ahead because st_TryUse and st_SearchFrom call each other, one step of the path per
// round.
int st_SearchFrom(AX_ELEMENT* pzVertex, StTrimSearch* pz);

// One use at the vertex: skip (0), reached the target (-1), failure (> 0).
int st_TryUse(AX_ELEMENT* pzVxe, AX_ELEMENT* pzVertex, StTrimSearch* pz)
{
    // The tests run from cheap topology lookups to costly geometry checks, and a use that fails
    // one is skipped with 0. Only a use that passes them all is pushed on the path and followed
    // further.
    static const char* const acName = "st_SearchFreeEdge4TrimmingToVxe";
    AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_GetVxeEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    if (iDegen != 0)
        return 0;
    int iConnection = -1;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 11, "ax_GetVxeConnection");
    if (iConnection == -1)
        return ax_Fail(acName, 12, "connection flag is unknown");
    AX_ELEMENT* pzFar = nullptr;
    // Connection 1 means the edge leaves pzVertex at its start, so the far vertex is its end;
    // otherwise it is walked backwards and the far vertex is its start.
    if (iConnection == 1 ? ax_GetEdgeEndVertex(pzEdge, &pzFar) != 0 : ax_GetEdgeStartVertex(pzEdge, &pzFar) != 0)
        return ax_Fail(acName, iConnection == 1 ? 13 : 14, "ax_GetEdgeVertex");
    if (st_Has(pz->vVisited, pzFar))
        return 0;
    int n = 0;
    if (st_GetActualNumFaceRelatedToEdge(pzEdge, &n) != 0)
        return ax_Fail(acName, 15, "st_GetActualNumFaceRelatedToEdge");
    // An edge with another count is already shared, or has no counted face, and is not a candidate
    // to share with this face.
    if (n != 1)
        return 0;
    Elements vUvc;
    if (st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc) != 0)
        return ax_Fail(acName, 16, "ax_GetEdgeAllUvc");
    // Edges already used by the loop being trimmed are left out. This covers the run itself, which
    // would otherwise be found as its own replacement.
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) == 0 && pzLoop == pz->pzLoop)
            return 0;
    }
    // Never back along the path, never through one of its vertices twice.
    for (size_t i = 0; i < pz->vPath.size(); ++i) {
        // i = 0 is left out of the vertex test because its pzFrom is the start vertex of the run,
        // which needs the separate test below.
        if (pz->vPath[i].pzEdge == pzEdge)
            return 0;
        if (i > 0 && pz->vPath[i].pzFrom == pzFar)
            return 0;
    }
    // Returning to the start vertex is allowed only when it is also the target, that is, when the
    // run is closed. For a path A to B to C, going back to A is refused unless A is the target.
    if (!pz->vPath.empty() && pz->vPath.front().pzFrom == pzFar && pzFar != pz->pzTarget)
        return 0;

    NW_CURVE* pzNurbs = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 21, "ax_GetCurveGeometryPtr");
    int bOnSurf = 0;
    int32_t nSample = 0;
    double *adParam = nullptr, *adPoint = nullptr, *adUv = nullptr;
    const int iOn = gm_CheckCurveOnSurf2(pz->adTol, pzNurbs, pz->pzSurface, nullptr, &bOnSurf, nullptr, nullptr,
                                         &nSample, &adParam, &adPoint, &adUv);
    std::vector<double> vdUv;
    // The uv pairs are copied before the sample arrays are freed, and the arrays are freed before
    // the result is tested, so the failure return does not leak them.
    if (iOn == 0 && adUv != nullptr)
        vdUv.assign(adUv, adUv + 2 * nSample);
    for (double** pp : {&adParam, &adPoint, &adUv})
        if (*pp != nullptr)
            ts_free(reinterpret_cast<void**>(pp));
    if (iOn != 0)
        return ax_Fail(acName, 22, "gm_CheckCurveOnSurf2");
    if (bOnSurf == 0)
        return 0;
    // The middle sample must not lie outside the outer loop.
    if (nSample < 3) {
        ax_ErrorClear("st_IsEdgeInsideLoop", 1, "too small number of sample points", __FILE__, __LINE__);
        return 0;
    }
    // Samples are stored as u, v pairs: with 5 samples the middle one is number 2, at entries 4
    // and 5. At least 3 are required so that the middle one is not an end point, which would lie
    // on the loop and decide nothing.
    const double adMid[2] = {vdUv[2 * (nSample / 2)], vdUv[2 * (nSample / 2) + 1]};
    // Starts at the value treated as outside, so a position left unset rejects the edge.
    int iPos = 1;
    if (ax_CheckLoopIncludeUVPnt2(adMid, pz->pzLoop, &iPos, nullptr, nullptr) != 0) {
        // Unlike the ax_Fail exits, a failure here just drops this edge, and the search goes on
        // with the other uses.
        ax_ErrorClear("st_IsEdgeInsideLoop", 12, "ax_CheckLoopIncludeUVPnt2", __FILE__, __LINE__);
        return 0;
    }
    if (iPos == 1)
        return 0;
    // An edge that repeats a remaining edge of the loop is no trimming.
    for (size_t i = 0; i + 1 < pz->vRemainVertex.size(); ++i) {
        // The ends are compared in both orders, since the path may cross the remaining edge in
        // either direction. The curves are compared only when the vertices match.
        AX_ELEMENT *a = pz->vRemainVertex[i], *b = pz->vRemainVertex[i + 1];
        if (!((a == pzVertex && b == pzFar) || (a == pzFar && b == pzVertex)))
            continue;
        NW_CURVE* pzOther = nullptr;
        if (ax_GetEdgeGeometryPtr(pz->vRemainEdge[i], &pzOther) != 0 || pzOther == nullptr)
            return ax_Fail(acName, 23, "ax_GetEdgeGeometryPtr");
        int bDup = 0;
        if (gm_CheckDuplicateNbs2(pz->adTol, pz->adTol[2], pzNurbs, pzOther, &bDup) != 0)
            return ax_Fail(acName, 25, "gm_CheckDuplicateNbs2");
        if (bDup)
            return 0;
    }
    // Pushed before the target test, so the step that reaches the target is part of the result.
    pz->vPath.push_back({pzEdge, pzVertex, iConnection});
    if (pzFar == pz->pzTarget)
        return -1;
    // The negative result is passed straight up through all levels without popping, which leaves
    // the whole path in vPath. After a dead end just this step is removed, and the caller tries
    // its next use.
    const int iRc = st_SearchFrom(pzFar, pz);
    if (iRc < 0)
        return -1;
    if (iRc > 0)
        return ax_Fail(acName, 32, "st_SearchFreeEdge4Trimming");
    pz->vPath.pop_back();
    return 0;
}

int st_SearchFrom(AX_ELEMENT* pzVertex, StTrimSearch* pz)
{
    static const char* const acName = "st_SearchFreeEdge4Trimming";
    Elements vVxe;
    if (st_ListOf(pzVertex, AX_LIST_VERTEX_VXE, &vVxe) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // The first use that reaches the target ends the search, so the result depends on the order of
    // the vertex's uses and is not necessarily the shortest chain.
    for (AX_ELEMENT* pzVxe : vVxe) {
        const int iRc = st_TryUse(pzVxe, pzVertex, pz);
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            return ax_Fail(acName, 11, "st_SearchFreeEdge4TrimmingToVxe");
    }
    // Done after all uses have failed, not on entry: while its uses are being tried, a vertex is
    // guarded by the path tests in st_TryUse.
    if (!st_Has(pz->vVisited, pzVertex))
        pz->vVisited.push_back(pzVertex);
    return 0;
}

// A path of free edges of the neighbours from the run's start vertex to its
// end vertex over the face; an empty path when there is none. 0 or a code.
int st_GetNewTrimmingCurve(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, std::vector<StPathStep>* pvPath)
{
    static const char* const acName = "st_GetNewTrimmingCurve";
    pvPath->clear();
    StTrimSearch z;
    if (ax_GetUvcLoop(pzFirst, &z.pzLoop) != 0 || z.pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(z.pzLoop, &pzFace) != 0 || pzFace == nullptr ||
        ax_GetFaceSurfGeometryPtr(pzFace, &z.pzSurface) != 0 || z.pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT *pzStart = nullptr, *pzDummy = nullptr, *pzEdge = nullptr;
    int iDir = 0;
    // The run's start vertex comes from its first uv-curve and the target from its last. The
    // remaining outputs are placeholders here.
    if (ax_GetUvcInfoInLoop(pzFirst, &iDir, &pzEdge, &pzStart, &pzDummy, nullptr, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_GetUvcInfoInLoop");
    if (ax_GetUvcInfoInLoop(pzLast, &iDir, &pzEdge, &pzDummy, &z.pzTarget, nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_GetUvcInfoInLoop");
    Elements vUvc;
    if (st_ListOf(z.pzLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
        return ax_Fail(acName, 21, "ax_GetAllElement");
    if (vUvc.empty())
        return ax_Fail(acName, 22, "no uv curve in loop");

    // The part of the loop that stays, from the run's end round to its start.
    z.vRemainVertex.push_back(z.pzTarget);
    AX_ELEMENT* pzUvc = pzLast;
    // The size test stops the walk if the start vertex is never met, which would otherwise circle
    // the loop forever. For a closed run the start equals the target, so the walk is skipped and
    // no remaining edge is recorded.
    while (z.vRemainVertex.back() != pzStart && z.vRemainEdge.size() <= vUvc.size()) {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(acName, 27, "ax_GetNonDegenUvcNextInLoop");
        AX_ELEMENT *pzA = nullptr, *pzB = nullptr, *pzE = nullptr;
        if (ax_GetUvcInfoInLoop(pzNext, &iDir, &pzE, &pzA, &pzB, nullptr, nullptr) != 0)
            return ax_Fail(acName, 28, "ax_GetUvcInfoInLoop");
        z.vRemainEdge.push_back(pzE);
        z.vRemainVertex.push_back(pzB);
        pzUvc = pzNext;
    }
    if (ax_GetTol(z.adTol) != 0)
        return ax_Fail(acName, 31, "ax_GetTol");
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 32, "ax_GetModelTolerance");
    // The third tolerance is raised to model tolerance 0 but never lowered: 0.01 against 0.1 gives
    // 0.1, while 0.2 against 0.1 stays 0.2.
    z.adTol[2] = std::max(z.adTol[2], dTol0);
    const int iRc = st_SearchFrom(pzStart, &z);
    if (iRc > 0)
        return ax_Fail(acName, 41, "st_SearchFreeEdge4Trimming");
    // When the search fails to reach the target, the path stays empty and 0 is still returned;
    // callers read an empty path as no replacement.
    if (iRc < 0)
        *pvPath = z.vPath;
    return 0;
}

// The run, from the loop's first uv-curve to pzLast, without degenerate ones.
int st_RunOf(AX_ELEMENT* pzLoop, AX_ELEMENT* pzLast, Elements* pvRun)
{
    Elements vUvc;
    if (st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
        return 11;
    pvRun->clear();
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return 12;
        if (!bDegen)
            pvRun->push_back(pzUvc);
        // Tested for degenerate uv-curves too, because pzLast is simply the predecessor of the
        // first curve that is not free and may itself be degenerate.
        if (pzUvc == pzLast)
            return 0;
    }
    // pzLast is not in the loop, so the collected curves are no run. The empty result makes the
    // duplicate check answer no.
    pvRun->clear();
    return 0;
}

int st_IsAllDuplicateNewLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzLast, const std::vector<StPathStep>& vPath,
                             int* pbDuplicate)
{
    static const char* const acName = "st_IsAllDuplicateNewLoop";
    *pbDuplicate = 0;
    Elements vRun;
    if (const int iRc = st_RunOf(pzLoop, pzLast, &vRun))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    // Edges are compared pairwise in path order, so runs of different length count as not
    // duplicate even if they cover the same geometry. Two run edges against one long path edge,
    // for example, are trimmed without postponement.
    if (vRun.empty() || vRun.size() != vPath.size())
        return 0;
    double adTol[3];
    double dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 13, "ax_GetTol");
    for (size_t i = 0; i < vRun.size(); ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        if (ax_GetUvcEdge(vRun[i], &pzEdge) != 0 || ax_GetEdgeGeometryPtr(pzEdge, &pzA) != 0 || pzA == nullptr)
            return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
        if (ax_GetEdgeGeometryPtr(vPath[i].pzEdge, &pzB) != 0 || pzB == nullptr)
            return ax_Fail(acName, 22, "ax_GetEdgeGeometryPtr");
        int bDup = 0;
        if (gm_CheckDuplicateNbs2(adTol, dTol0, pzA, pzB, &bDup) != 0)
            return ax_Fail(acName, 25, "gm_CheckDuplicateNbs2");
        if (!bDup)
            return 0;
    }
    *pbDuplicate = 1;
    return 0;
}

// The shell of a uv-curve's face through its first face use; null when a
// link is missing.
AX_ELEMENT* st_ShellOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT *pzLoop = nullptr, *pzFace = nullptr, *pzTFace = nullptr, *pzShell = nullptr;
    // The chain stops at the first failed or null link, so no later call receives a null element
    // from an earlier one.
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0 ||
        pzFace == nullptr || ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr ||
        ax_GetTFaceShell(pzTFace, &pzShell) != 0)
        return nullptr;
    return pzShell;
}

int st_CheckAndMergeShell(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckAndMergeShell";
    Elements vUvc;
    if (st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    AX_ELEMENT* pzFirst = nullptr;
    for (AX_ELEMENT* pzUvc : vUvc) {
        // Looked up one uv-curve at a time rather than gathered first, since a merge in this loop
        // can change which shell the next face belongs to.
        AX_ELEMENT* pzShell = st_ShellOfUvc(pzUvc);
        if (pzShell == nullptr)
            continue;
        if (pzFirst == nullptr) {
            pzFirst = pzShell;
        } else if (pzShell != pzFirst) {
            if (ax_mrgshl(pzFirst, &pzShell) != 0)
                return ax_Fail(acName, 21, "ax_mrgshl");
        }
    }
    return 0;
}

int st_UpdateOuterLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzLast, const std::vector<StPathStep>& vPath)
{
    static const char* const acName = "st_UpdateOuterLoop";
    AX_ELEMENT* pzTSur = nullptr;
    // Must be read before the deletions, as pzLast is among the uv-curves removed, and the new
    // uv-curves are created on the same surface element.
    if (ax_GetUvcTSur(pzLast, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcTSur");
    Elements vUvc;
    if (st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    const auto itEnd = std::find(vUvc.begin(), vUvc.end(), pzLast);
    if (itEnd == vUvc.end())
        return ax_Fail(acName, 11, "st_RemoveFreeEdgeUvcFromLoop");
    // Test the whole run before the first deletion.
    for (auto it = vUvc.begin(); it != itEnd + 1; ++it) {
        int bDegen = 0, n = 0;
        if (ax_CheckUvcDegen(*it, &bDegen) != 0 || (!bDegen && st_CountOfUvc(*it, &n) != 0))
            return ax_Fail(acName, 12, "st_RemoveFreeEdgeUvcFromLoop");
        if (!bDegen && n != 1)
            return ax_Fail(acName, 13, "not free edge");
    }
    for (auto it = vUvc.begin(); it != itEnd + 1; ++it) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(*it, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 12, "ax_GetUvcEdge");
        Elements vOn;
        // Read again on every turn because earlier deletions shorten it. If uses u1 and u2 of one
        // edge are both in the run, u1 is deleted alone; at u2 the list holds one entry, and the
        // edge goes with it.
        if (st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vOn) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
        // An edge the run passes again goes with its last uv-curve.
        bool bLater = false;
        for (AX_ELEMENT* pzOn : vOn)
            bLater = bLater || (pzOn != *it && std::find(it + 1, itEnd + 1, pzOn) != itEnd + 1);
        if (bLater) {
            if (ax_deluvc(1, *it) != 0)
                return ax_Fail(acName, 12, "ax_deluvc");
            continue;
        }
        // With no other use left, the uv-curve is deleted first and then the edge it referred to.
        // An edge still used elsewhere, such as by an inner loop of the face, takes the other
        // branch.
        if (vOn.size() <= 1) {
            if (ax_deluvc(1, *it) != 0)
                return ax_Fail(acName, 12, "ax_deluvc");
            if (ax_deledg(&pzEdge) != 0)
                return ax_Fail(acName, 12, "ax_deledg");
        } else if (ax_dlega2(1, 1, pzEdge) != 0) {
            return ax_Fail(acName, 12, "ax_dlega2");
        }
    }
    // Because the run stood at the front, the rest of the loop now ends at the run's start vertex,
    // so appending the path in order closes it. From r1, r2, s1, s2 with path p1 comes s1, s2, p1.
    for (const StPathStep& s : vPath) {
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, s.pzEdge, nullptr, s.iConnection == 1 ? 1 : -1, -1, 0, 0, 0, nullptr, nullptr,
                      &pzNew) != 0 ||
            pzNew == nullptr)
            return ax_Fail(acName, 23, "ax_adduv2");
        if (ax_PushBackUvc(pzNew, pzLoop) != 0)
            return ax_Fail(acName, 24, "ax_PushBackUvc");
        // Comes after the uv-curve is put in the loop: st_ShellOfUvc reaches the shell through the
        // loop and would skip a curve that has none.
        if (st_CheckAndMergeShell(s.pzEdge) != 0)
            return ax_Fail(acName, 25, "st_CheckAndMergeShell");
    }
    return 0;
}

int st_TrimFaceVisitor(AX_ELEMENT* pzFace, int64_t lData)
{
    // lData is the address of the caller's StTrimPass, which must live until the traversal ends;
    // writing bPostponed through it reports back to the caller.
    return st_TrimSuperfluousFreeEdge(pzFace, reinterpret_cast<StTrimPass*>(lData));
}

int st_TrimBodyVisitor(AX_ELEMENT* pzBody, int64_t lData)
{
    double dTol = 0.0;
    static_assert(sizeof(dTol) == sizeof(lData), "the tolerance travels as data");
    // Restores the double from its bit pattern, undoing the packing in
    // ax_TrimSuperfluousFreeEdgeAll.
    std::copy_n(reinterpret_cast<const char*>(&lData), sizeof(dTol), reinterpret_cast<char*>(&dTol));
    return ax_TrimSuperfluousFreeEdgeInBody(pzBody, dTol);
}

} // namespace

int st_GetActualNumFaceRelatedToEdge(AX_ELEMENT* pzEdge, int* pnFace)
{
    static const char* const acName = "st_GetActualNumFaceRelatedToEdge";
    if (pnFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;
    Elements vUvc;
    if (st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    Elements vLoop;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcLoop");
        vLoop.push_back(pzLoop);
    }
    // Counts uses, not distinct faces: two uv-curves of one outer loop on the same edge give 2, so
    // a seam is not free. An outer and an inner loop of one face give 1. A uv-curve without a
    // loop, or a loop without a face, still counts.
    for (AX_ELEMENT* pzLoop : vLoop) {
        AX_ELEMENT *pzFace = nullptr, *pzOuter = nullptr;
        if (pzLoop != nullptr) {
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
                return ax_Fail(acName, 13, "ax_GetLoopFace");
            if (pzFace != nullptr && ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
                return ax_Fail(acName, 14, "ax_GetFaceFirstOuterLoop");
        }
        // An inner loop of a face whose outer loop also runs along the edge.
        if (pzOuter != nullptr && pzOuter != pzLoop && st_Has(vLoop, pzOuter))
            continue;
        ++*pnFace;
    }
    return 0;
}

int st_TrimSuperfluousFreeEdge(AX_ELEMENT* pzFace, StTrimPass* pzPass)
{
    static const char* const acName = "st_TrimSuperfluousFreeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzPass == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
        Elements vUvc;
        if (st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
            return ax_Fail(acName, 12, "ax_GetAllElement");
        // Clears marks left by an earlier pass, so each call considers every run of the loop
        // afresh.
        for (AX_ELEMENT* pzUvc : vUvc)
            if (ax_SetUvcDummy(pzUvc, 0, 0) != 0)
                return ax_Fail(acName, 13, "ax_DoForAll");
        const size_t n = vUvc.size();
        // The limit is the number of uv-curves before any trimming; it bounds the work even though
        // the rebuilt loop may have a different length.
        for (size_t iRep = 0; iRep < n; ++iRep) {
            if (st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
                return ax_Fail(acName, 21, "ax_DoForAllWithData");
            AX_ELEMENT* pzStart = nullptr;
            if (const int iRc = st_FindRunStart(vUvc, &pzStart))
                return ax_Fail(acName, iRc, iRc == 23 ? "st_SearchStartOfFreeEdges" : "ax_DoForAllWithData");
            if (pzStart == nullptr)
                return 0;
            // Moves the run to the front. The list is read again afterwards because the old copy
            // still has the previous order.
            if (ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, pzStart) != 0)
                return ax_Fail(acName, 31, "ax_SetFirstElement");
            if (st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
                return ax_Fail(acName, 32, "ax_DoForAllWithData");
            AX_ELEMENT* pzLast = nullptr;
            for (AX_ELEMENT* pzUvc : vUvc) {
                int bDegen = 0, nFace = 0;
                if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
                    return ax_Fail(acName, 32, "ax_DoForAllWithData");
                if (bDegen)
                    continue;
                if (ax_SetUvcDummy(pzUvc, 0, 1) != 0 || st_CountOfUvc(pzUvc, &nFace) != 0)
                    return ax_Fail(acName, 32, "ax_DoForAllWithData");
                // The first non-degenerate curve that is not free ends the run, and its
                // predecessor becomes pzLast. For start f1, then f2, then a shared s, pzLast is
                // f2. All curves looked at are marked, so a run without a replacement is not
                // chosen again.
                if (nFace != 1) {
                    if (ax_GetUvcPrevInLoop(pzUvc, &pzLast) != 0 || pzLast == nullptr)
                        return ax_Fail(acName, 32, "ax_GetUvcPrevInLoop");
                    break;
                }
            }
            if (pzLast == nullptr)
                return 0;
            std::vector<StPathStep> vPath;
            if (st_GetNewTrimmingCurve(pzStart, pzLast, &vPath) != 0)
                return ax_Fail(acName, 33, "st_GetNewTrimmingCurve");
            if (vPath.empty())
                continue;
            if (pzPass->bPostpone) {
                int bDup = 0;
                if (st_IsAllDuplicateNewLoop(pzLoop, pzLast, vPath, &bDup) != 0)
                    return ax_Fail(acName, 34, "st_IsAllDuplicateNewLoop");
                // The path only repeats the run's geometry, so the swap is left for a later pass,
                // after other faces have had their chance to trim.
                if (bDup) {
                    pzPass->bPostponed = 1;
                    continue;
                }
            }
            if (st_UpdateOuterLoop(pzLoop, pzLast, vPath) != 0)
                return ax_Fail(acName, 35, "st_UpdateOuterLoop");
            // The loop has already been changed at this point, so a failure here is passed to
            // ax_ErrorClear and does not fail the face.
            if (const int iRc = ax_stfcpu(pzFace))
                ax_ErrorClear(acName, iRc, "ax_stfcpu", __FILE__, __LINE__);
        }
        return 0;
    });
}

int ax_TrimSuperfluousFreeEdgeInFace(AX_ELEMENT* pzFace)
{
    // Postponement is off because no second pass follows here; a path that duplicates the run is
    // applied at once.
    StTrimPass zPass = {0, 0};
    return st_TrimSuperfluousFreeEdge(pzFace, &zPass);
}

namespace {

// Whether an edge of the body has an actual face count of 1.
int st_HasFreeEdge(AX_ELEMENT* pzBody, bool* pbFree)
{
    *pbFree = false;
    Elements vEdge;
    if (const int iRc = st_ListOf(pzBody, AX_LIST_BODY_EDGE, &vEdge))
        return iRc;
    for (AX_ELEMENT* pzEdge : vEdge) {
        int n = 0;
        if (const int iRc = st_GetActualNumFaceRelatedToEdge(pzEdge, &n))
            return iRc;
        if (n == 1) {
            *pbFree = true;
            return 0;
        }
    }
    return 0;
}

} // namespace

int ax_TrimSuperfluousFreeEdgeInBody(AX_ELEMENT* pzBody, double dTolerance)
{
    static const char* const acName = "ax_TrimSuperfluousFreeEdgeInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Zero, negative, infinite and NaN tolerances are rejected before the model settings are
        // touched.
        if (!std::isfinite(dTolerance) || dTolerance <= 0.0)
            return ax_Fail(acName, 2, "Invalid tolerance");
        // Without a free edge there is no run to trim; the uv recomputation
        // only prepares the search and would rewrite a body left unchanged.
        bool bFree = false;
        if (st_HasFreeEdge(pzBody, &bFree) != 0)
            return ax_Fail(acName, 4, "st_GetActualNumFaceRelatedToEdge");
        if (!bFree)
            return 0;
        int r = 0;
        {
            // Lives until the end of this block, so its destructor runs before the faces are
            // visited, and also on the early return below.
            vuq::KevAutoRestoreTolerance zSaved(true);
            _AX_MODEL* pzModel = ax_GetModel();
            if (ax_SetModelTolerance(pzModel, 0, dTolerance) != 0 || ax_SetModelTolerance(pzModel, 5, 0.0) != 0 ||
                ax_SetModelTolerance(pzModel, 6, 0.0) != 0)
                return ax_Fail(acName, 3, "ax_SetModelTolerance");
            int iMaintain = 0, iSense = 0;
            ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, &iMaintain);
            ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, &iSense);
            // A nonzero result does not stop the trimming. It is kept and returned at the end if
            // the face passes succeed.
            r = ax_CalculateUVInBody(reinterpret_cast<_AX_BODY*>(pzBody), 2, 0, iMaintain, iSense);
        }
        // The first pass postpones paths that merely duplicate their run. If any were postponed,
        // the second pass searches every face again on the changed topology and applies duplicates
        // as well.
        StTrimPass zPass = {1, 0};
        if (ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_FACE, st_TrimFaceVisitor, 0,
                                         reinterpret_cast<int64_t>(&zPass), 0, 100) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllWithDataByTablePB");
        if (zPass.bPostponed) {
            zPass = {0, 0};
            if (ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_FACE, st_TrimFaceVisitor, 0,
                                             reinterpret_cast<int64_t>(&zPass), 0, 100) != 0)
                return ax_Fail(acName, 12, "ax_DoForAllWithDataByTablePB");
        }
        return r;
    });
}

int ax_TrimSuperfluousFreeEdgeAll(double dTolerance)
{
    int64_t lData = 0;
    // Copies the bits instead of converting the value: a conversion of 0.01 to an integer would
    // give 0, which the body function rejects.
    std::copy_n(reinterpret_cast<const char*>(&dTolerance), sizeof(lData), reinterpret_cast<char*>(&lData));
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_TrimBodyVisitor, 0, lData);
}
