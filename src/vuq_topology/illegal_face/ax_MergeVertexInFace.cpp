#include "vuq_topology/illegal_face/ax_MergeVertexInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex2.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"
#include "vuq_vertex/pt_vxpnt0.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME_FACE = "ax_MergeVertexInFace";
const char* const NAME_LOOPS = "ax_MergeVertexIn2Loop";
// A vertex with this marker keeps its identity.
const int AX_VERTEX_MARKER_ATTR = 1000047;

// The loop vertex at which a uv-curve starts.
struct UvcData {
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    int bForbid = 0;
    int bMarked = 0;
    AX_ELEMENT* pzVertex = nullptr;
    double adPoint[3] = {0, 0, 0};
    int iEnd = 0;  // 1 the edge's start, 2 its end
};

// One table per loop, keyed by the uv-curve (the loop's order is kept in
// the vector).
using UvcTable = std::vector<UvcData>;

int st_SetUVcData(AX_ELEMENT* pzUvc, UvcData* pz)
{
    static const char* const NAME = "st_SetUVcData";
    if (pz == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    pz->pzUvc = pzUvc;
    if (ax_GetUvcEdge(pzUvc, &pz->pzEdge) != 0 || pz->pzEdge == nullptr)
        return ax_Fail(NAME, 2, "ax_GetUvcEdge");
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(NAME, 3, "ax_GetUvcDirectionFlag");
    pz->bMarked = 0;
    if (iDir == 1) {
        if (ax_GetEdgeStartVertex(pz->pzEdge, &pz->pzVertex) != 0)
            return ax_Fail(NAME, 4, "ax_GetEdgeStartVertex");
        pz->iEnd = 1;
    } else if (iDir == -1) {
        if (ax_GetEdgeEndVertex(pz->pzEdge, &pz->pzVertex) != 0)
            return ax_Fail(NAME, 5, "ax_GetEdgeEndVertex");
        pz->iEnd = 2;
    } else {
        return ax_Fail(NAME, 6, "Cannot get direction flag of UVC");
    }
    if (pz->pzVertex == nullptr || ax_GetVertexGeometry(pz->pzVertex, pz->adPoint) != 0)
        return ax_Fail(NAME, 7, "ax_GetVertexGeometry");
    // The healing steps place this marker themselves and merge across it.
    if (!ax_IsCallingProcessHealing(ax_GetModel()))
        pz->bMarked = KelElementMarkerAttr::IsMarkedElement(pz->pzVertex, AX_VERTEX_MARKER_ATTR) ? 1 : 0;
    // Merging moves the ends of every edge at the vertex, so the vertex is
    // protected when any of them (not only this uv-curve's) is marked.
    pz->bForbid = 0;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetVertexAllEdge(pz->pzVertex, &n, &apz) == 0) {
        for (int i = 0; i < n && !pz->bForbid; ++i) {
            int bForbid = 0, iType = 0;
            if (ax_IsElementForbidChange(apz[i], &bForbid, &iType) == 0)
                pz->bForbid = bForbid && iType == AX_FORBID_TYPE_MARGINAL;
            else
                erClear();
        }
    } else {
        erClear();
    }
    void* pv = apz;
    ax_free(&pv);
    return 0;
}

int BuildTable(AX_ELEMENT* pzLoop, UvcTable* pv, int iListCode, int iBuildCode)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_LOOPS, iListCode, "ax_GetLoopAllUVc");
    pv->assign(vUvc.size(), UvcData());
    for (size_t i = 0; i < vUvc.size(); ++i)
        if (st_SetUVcData(vUvc[i], &(*pv)[i]) != 0)
            return ax_Fail(NAME_LOOPS, iBuildCode, "st_SetUVcData");
    return 0;
}

// The two uv-curves lie on opposite sides of a seam of their surface at
// the point.
int st_IsPointOnSeamBothSide(const double adTol[3], const double adPoint[3], const UvcData& a, const UvcData& b,
                             bool* pbBoth)
{
    *pbBoth = false;
    NF_SURFACE* pzA = nullptr;
    NF_SURFACE* pzB = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(a.pzUvc, &pzA) != 0 || ax_GetUvcSurfaceGeometryPtr(b.pzUvc, &pzB) != 0)
        return 11;
    if (pzA == nullptr || pzA != pzB)
        return 0;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzA, &iU, &iV) != 0)
        return 12;
    const bool bU = iU == 1 || iU == 2, bV = iV == 1 || iV == 2;
    if (!bU && !bV)
        return 0;
    int aiSide[2] = {0, 0};
    const UvcData* apz[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apz[i]->pzUvc, &iStatus, &pz2D) != 0)
            return 13;
        if (iStatus != 1 || pz2D == nullptr)
            return 0;
        double s[3], e[3];
        if (gm_GetNbcTerminals(adTol, pz2D, 0, s, e, nullptr, nullptr) != 0)
            return 14;
        const double* uv = apz[i]->iEnd == 1 ? s : e;
        if (gm_IsPointOnSeam(adTol, pzA, bU ? 0 : 1, uv, adPoint, &aiSide[i]) != 0)
            return 15;
        if (aiSide[i] == 0)
            return 0;
    }
    *pbBoth = aiSide[0] != aiSide[1];
    return 0;
}

// Merges the vertices of two records when they coincide; the records of
// both tables that named either vertex are built again.
int st_CheckAndMergeVertexOfUvcPair(const double adTol[3], double dTol, const UvcData& a, const UvcData& b,
                                    UvcTable* pvA, UvcTable* pvB, bool* pbMerged, std::set<int32_t>* psetKept)
{
    static const char* const NAME = "st_CheckAndMergeVertexOfUvcPair";
    if (pbMerged == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    *pbMerged = false;
    if (a.bForbid || b.bForbid || a.bMarked || b.bMarked || a.pzVertex == b.pzVertex)
        return 0;
    double d2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double d = a.adPoint[k] - b.adPoint[k];
        if (d < -dTol || d > dTol)
            return 0;
        d2 += d * d;
    }
    if (std::sqrt(d2) > dTol)
        return 0;
    bool bBoth = false;
    if (st_IsPointOnSeamBothSide(adTol, b.adPoint, a, b, &bBoth) != 0)
        return ax_Fail(NAME, 2, "st_IsPointOnSeamBothSide");
    if (bBoth)
        return 0;
    AX_ELEMENT* pzKept = a.pzVertex;
    AX_ELEMENT* pzGone = b.pzVertex;
    if (int iRc = ax_mrrkdx(pzKept, &pzGone); iRc != 0)
        return ax_Fail(NAME, 13, "ax_mrrkdx");
    // A vertex without an id is only not placed later; the caller's
    // error records stay.
    int32_t iKept = 0;
    int32_t nErr = 0;
    erGetNum(&nErr);
    if (ax_getidx(pzKept, &iKept) == 0)
        psetKept->insert(iKept);
    else
        erClearTo(nErr);
    // Every record that named either vertex reads its vertex again, so that
    // none goes on naming the one that went.
    AX_ELEMENT* const apzTouched[2] = {a.pzVertex, b.pzVertex};
    for (UvcTable* pv : {pvA, pvB}) {
        for (UvcData& z : *pv) {
            if (z.pzVertex != apzTouched[0] && z.pzVertex != apzTouched[1])
                continue;
            if (st_SetUVcData(z.pzUvc, &z) != 0)
                return ax_Fail(NAME, 14, "st_SetUVcData");
        }
    }
    *pbMerged = true;
    return 0;
}

// A vertex kept by a merge now bounds the faces of the one that went too,
// and may lie off them by up to the merge distance. The refinement moves it
// only for a clear gain, more than a tenth of that distance, which can
// exceed the fitting tolerance: left there, the edges of those faces end
// off their surfaces and no uv-curve can be made. Such a vertex goes to the
// point its faces meet at when that lies within the fitting tolerance of
// them all, makes no gap worse and is within the maximum vertex movement;
// the proposal is one step towards that point, so it follows the next ones
// while they bring it closer to its faces.
int st_PlaceKeptVertexOnItsFaces(const double adTol[3], AX_ELEMENT* pzVertex)
{
    static const char* const NAME = "st_PlaceKeptVertexOnItsFaces";
    constexpr int kMaxSteps = 4;
    int bForbid = 0;
    if (ax_VertexIsForbidChange(pzVertex, &bForbid) != 0)
        return ax_Fail(NAME, 11, "ax_VertexIsForbidChange");
    if (bForbid)
        return 0;
    int iExtend = 0;
    ax_GetSwitch(AX_SW_EXTEND_SURF, &iExtend);
    const double dMaxMove = ax_GetMaxVertexMovement(ax_GetModel());
    double adStart[3];
    if (ax_GetVertexGeometry(pzVertex, adStart) != 0)
        return ax_Fail(NAME, 13, "ax_GetVertexGeometry");
    for (int iStep = 0; iStep < kMaxSteps; ++iStep) {
        double adPoint[3] = {0.0, 0.0, 0.0};
        int iNew = 0, iWGood = 0, iSGood = 0;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        // No proposal (a solid corner, faces that do not settle): it stays.
        if (pt_vxpnt0_2(pzVertex, adTol, nullptr, adPoint, &iNew, &iWGood, &iSGood) != 0) {
            erClearTo(nKeep);
            return 0;
        }
        if (iNew == 0 || iWGood < 0 || iSGood < 0)
            return 0;
        double dStoredSum = 0.0, dStoredMax = 0.0, dNewSum = 0.0, dNewMax = 0.0;
        if (pt_CheckVertexSurfaceGap(pzVertex, adPoint, iExtend != 0 ? 1 : 0, &dStoredSum, &dStoredMax, &dNewSum,
                                     &dNewMax) != 0)
            return ax_Fail(NAME, 12, "pt_CheckVertexSurfaceGap");
        const bool bGo = iStep == 0 ? dStoredMax > adTol[2] && dNewMax <= adTol[2] : dNewMax < dStoredMax;
        if (!bGo || gm_CalcPointDistance(adStart, adPoint) > dMaxMove)
            return 0;
        if (ax_ReplaceVertexGeometry(pzVertex, adPoint) != 0)
            return ax_Fail(NAME, 15, "ax_ReplaceVertexGeometry");
        if (ax_SetVertexStatus(pzVertex, 2) != 0)
            return ax_Fail(NAME, 16, "ax_SetVertexStatus");
    }
    return 0;
}

// The kept vertices sit where the first of each pair was: their positions
// are refined from their edges and the edge ends are fitted to them. Each
// step that fails is logged and the others go on.
int st_RefineLoopVertices(const double adTol[3], AX_ELEMENT* pzLoop, const std::set<int32_t>& setKept)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int32_t* aiId = nullptr;
    if (ax_CollectVerticesInLoop(pzLoop, &n, &apz, &aiId) != 0)
        return ax_Fail(NAME_LOOPS, 31, "ax_CollectVerticesInLoop");
    std::vector<int32_t> vId;
    if (aiId != nullptr)
        vId.assign(aiId, aiId + n);
    void* pv = apz;
    ax_free(&pv);
    pv = aiId;
    ax_free(&pv);
    for (int32_t iId : vId) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr) {
            erClear();
            continue;
        }
        int bMoved = 0;
        if (hl_RefineVertexCod(adTol, pzVertex, &bMoved) != 0)
            ax_Warn(NAME_LOOPS, 32, "hl_RefineVertexCod");
        else if (bMoved == 0 && setKept.count(iId) != 0 && st_PlaceKeptVertexOnItsFaces(adTol, pzVertex) != 0)
            ax_Warn(NAME_LOOPS, 34, "st_PlaceKeptVertexOnItsFaces");
    }
    // Twice: fitting the edges at one vertex can move the ends at the next.
    for (int iPass = 0; iPass < 2; ++iPass) {
        for (int32_t iId : vId) {
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr) {
                erClear();
                continue;
            }
            if (hl_FitEdgeTermsToVertex2(adTol, pzVertex, 1, 0) > 0)
                ax_Warn(NAME_LOOPS, 33, "hl_FitEdgeTermsToVertex");
        }
    }
    return 0;
}

int st_MergeVertexIn2Loop(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2)
{
    if (pzLoop1 == nullptr || pzLoop2 == nullptr)
        return ax_Fail(NAME_LOOPS, 1, "null pointer");
    int32_t iId = 0;
    if (ax_getidx(pzLoop1, &iId) != 0)
        return ax_Fail(NAME_LOOPS, 2, "ax_getidx");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_LOOPS, 3, "ax_GetTol");
    double dTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
        return ax_Fail(NAME_LOOPS, 4, "ax_GetModelTolerance");
    const bool bSame = pzLoop1 == pzLoop2;
    UvcTable v1, v2;
    if (int iRc = BuildTable(pzLoop1, &v1, 11, 13); iRc != 0)
        return iRc;
    if (v1.empty())
        return 0;
    if (!bSame) {
        if (int iRc = BuildTable(pzLoop2, &v2, 14, 16); iRc != 0)
            return iRc;
    }
    UvcTable& vOther = bSame ? v1 : v2;
    int nMerged = 0;
    std::set<int32_t> setKept;
    for (size_t k = 0; k < v1.size(); ++k) {
        for (size_t l = bSame ? k : 0; l < vOther.size(); ++l) {
            bool bMerged = false;
            // Copies: the merge builds records of both tables again.
            const UvcData a = v1[k], b = vOther[l];
            if (st_CheckAndMergeVertexOfUvcPair(adTol, dTol, a, b, &v1, &vOther, &bMerged, &setKept) != 0) {
                ax_Warn(NAME_LOOPS, 21, "st_CheckAndMergeVertexOfUvcPair");
                continue;
            }
            nMerged += bMerged ? 1 : 0;
        }
    }
    if (nMerged > 0)
        if (int iRc = st_RefineLoopVertices(adTol, pzLoop1, setKept); iRc != 0)
            return iRc;
    AX_ELEMENT* pzAgain = nullptr;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_SearchLoopById(iId, &pzAgain) != 0 || pzAgain == nullptr) {
        erClearTo(nKeep);
        return -1;
    }
    return 0;
}

} // namespace

int ax_MergeVertexIn2Loop(AX_ELEMENT* pzLoop1, AX_ELEMENT* pzLoop2)
{
    return KXU_GUARD_RC(NAME_LOOPS, 99, [&] { return st_MergeVertexIn2Loop(pzLoop1, pzLoop2); });
}

int ax_MergeVertexInFace(AX_ELEMENT* pzFace)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME_FACE, 1, "null pointer");
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_FACE, 2, "ax_GetAllElement");
    for (size_t i = 1; i < vLoop.size(); ++i)
        if (ax_MergeVertexIn2Loop(vLoop[0], vLoop[i]) != 0)
            return ax_Fail(NAME_FACE, 3, "ax_MergeVertexIn2Loop");
    return 0;
}
