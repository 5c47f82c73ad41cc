#include "vuq_topology/curve_projection/ax_StitchEdges.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME = "st_StitchEdges";

// The model's coincidence tolerance and the two that read as at least it.
enum : int { TOL_COINCIDENCE = 0, TOL_SHORT_EDGE = 5, TOL_BREAK = 6 };

int32_t st_IdOf(AX_ELEMENT* pzEdge)
{
    int32_t iId = 0;
    if (pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
        return 0;
    return iId;
}

// The edge an id names now in the current body, whose edges are stitched;
// null for id 0 or an edge that is gone. Ids are unique only within a
// body, whichever bodies switch 116 CHECK_ALL_INDEX has other lookups
// search.
AX_ELEMENT* st_Resolve(int32_t iId)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (iId < 1 || ax_SearchElementById(0, static_cast<char>(AX_TYPE_EDGE), iId, &pzEdge) != 0)
        return nullptr;
    return pzEdge;
}

// An edge table and its id table. Topology operations delete edges and
// make others, so a handle is never trusted across one: the ids are.
struct EdgeTable {
    std::vector<AX_ELEMENT*> vEdge;
    std::vector<int32_t> viId;

    int Count() const { return static_cast<int>(vEdge.size()); }
    AX_ELEMENT** Data() { return vEdge.empty() ? nullptr : vEdge.data(); }
    bool HasAny() const
    {
        for (AX_ELEMENT* p : vEdge)
            if (p != nullptr)
                return true;
        return false;
    }
    void BuildIds()
    {
        viId.assign(vEdge.size(), 0);
        for (size_t i = 0; i < vEdge.size(); ++i)
            viId[i] = st_IdOf(vEdge[i]);
    }
    // Every entry takes what its id names now.
    void Refresh()
    {
        for (size_t i = 0; i < vEdge.size(); ++i)
            vEdge[i] = st_Resolve(viId[i]);
    }
    // The live entries in order, each edge once, with their ids.
    EdgeTable Compacted() const
    {
        EdgeTable z;
        std::set<int32_t> zSeen;
        for (size_t i = 0; i < vEdge.size(); ++i)
            if (vEdge[i] != nullptr && zSeen.insert(viId[i]).second)
                z.vEdge.push_back(vEdge[i]);
        z.BuildIds();
        return z;
    }
    static EdgeTable Of(int n, AX_ELEMENT* const* apz)
    {
        EdgeTable z;
        if (n > 0 && apz != nullptr)
            z.vEdge.assign(apz, apz + n);
        z.BuildIds();
        return z;
    }
};

int st_CountVertices(EdgeTable& z, int* pnVertex)
{
    return ax_CollectVerticesRelatedToEdges(z.Count(), z.Data(), pnVertex, nullptr);
}

int st_CollectVertices(EdgeTable& z, std::vector<AX_ELEMENT*>* pvVertex)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_CollectVerticesRelatedToEdges(z.Count(), z.Data(), &n, &ap);
    *pvVertex = st_Take(n, ap);
    return iRc;
}

int st_FaceCount(AX_ELEMENT* pzEdge, int* pnFace)
{
    AX_ELEMENT** ap = nullptr;
    *pnFace = 0;
    const int iRc = ax_GetEdgeAllFace(pzEdge, pnFace, &ap);
    st_Take(*pnFace, ap);
    return iRc;
}

// One short-edge pass: each entry re-resolved from its id before its turn
// (an earlier deletion may have taken it), a deleted edge leaving a null
// entry. *pbLeft tells whether an entry is left.
int st_DeleteShortEdges(AX_ELEMENT** apzEdge, const std::vector<int32_t>& viId, int bRefit, bool* pbLeft)
{
    *pbLeft = false;
    for (size_t i = 0; i < viId.size(); ++i) {
        if (apzEdge[i] == nullptr)
            continue;
        apzEdge[i] = st_Resolve(viId[i]);
        if (apzEdge[i] == nullptr)
            continue;
        if (int iRc = ax_DeleteOneShortEdge(&apzEdge[i], bRefit, 0); iRc != 0)
            return iRc;
    }
    for (size_t i = 0; i < viId.size(); ++i) {
        if (apzEdge[i] != nullptr)
            apzEdge[i] = st_Resolve(viId[i]);
        *pbLeft = *pbLeft || apzEdge[i] != nullptr;
    }
    return 0;
}

// The ids of the bodies of the edges, ascending.
int st_CollectBodyInEdges(const EdgeTable& z, std::vector<int32_t>* pviBody)
{
    return KXU_GUARD_RC("st_CollectBodyInEdges", 99, [&] {
        std::set<int32_t> zId;
        for (AX_ELEMENT* pzEdge : z.vEdge) {
            if (pzEdge == nullptr)
                continue;
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
                AX_RAISE("ax_GetElementBody");
            int32_t iId = 0;
            if (ax_getidx(pzBody, &iId) != 0)
                AX_RAISE("ax_getidx");
            zId.insert(iId);
        }
        pviBody->assign(zId.begin(), zId.end());
        return 0;
    });
}

// The senses of the face uses of every shell of the body made consistent.
// A shell whose senses cannot all be spread is logged and left as it is.
int st_CheckTFaceSenseInBody(AX_ELEMENT* pzBody, int iSenseMode)
{
    static const char* const FN = "st_CheckTFaceSenseInBody";
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &n, &ap) != 0)
        return ax_Fail(FN, 11, "ax_GetAllElement");
    for (AX_ELEMENT* pzShell : st_Take(n, ap)) {
        const int iRc = ax_CheckTFaceSenseInShell2(pzShell, iSenseMode, 0);
        if (iRc < 0)
            ax_Warn(FN, iRc, "ax_CheckTFaceSenseInShell2");
        else if (iRc > 0)
            return ax_Fail(FN, 12, "ax_CheckTFaceSenseInShell2");
    }
    return 0;
}

// After shells were joined: faces of the bodies without face use go into
// shells again and the senses of the bodies' shells are made consistent.
int st_MaintainShell(const std::vector<int32_t>& viBody, int iSenseMode)
{
    static const char* const FN = "st_MaintainShell";
    for (int32_t iId : viBody) {
        AX_ELEMENT* pzBody = nullptr;
        const int iRc = ax_ckbdid(iId, &pzBody);
        if (iRc == 11 || (iRc == 0 && pzBody == nullptr))
            continue;
        if (iRc != 0)
            return ax_Fail(FN, 21, "ax_ckbdid");
        if (qv_CreateSkinOneGroupInBody(pzBody, 0) != 0)
            return ax_Fail(FN, 22, "qv_CreateSkinOneGroupInBody");
        if (st_CheckTFaceSenseInBody(pzBody, iSenseMode) != 0)
            return ax_Fail(FN, 23, "st_CheckTFaceSenseInBody");
    }
    return 0;
}

// The geometry around the edges adjusted, all together and then one by
// one, and the edges that this made coincident merged. The table is
// refreshed from its ids afterwards.
// Whether the face lies off its surface: its loops, sampled along their
// UV curves, leave the surface's parameter range and stay beyond it in a
// direction in which the surface is open (no part of the face is inside in
// that direction). The adjustment rebuilds such a face's edges on the
// surface, that is on its boundary, and the face collapses. UV curves
// without 2D geometry are not judged; a face that cannot be read is not
// judged either (what the reads left on the error stack goes).
bool st_IsFaceOffItsSurface(const double adTol[3], AX_ELEMENT* pzFace)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    bool bOff = false;
    NF_SURFACE* pzSurface = nullptr;
    double adRange[2][2] = {{0, 0}, {0, 0}};
    int aiClosed[2] = {0, 0};
    double dUv = 0.0;
    AX_ELEMENT** apzLoop = nullptr;
    int nLoop = 0;
    bool bRead = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) == 0 && pzSurface != nullptr &&
                 gm_GetSurfParamRange(pzSurface, &adRange[0][0], &adRange[0][1], &adRange[1][0], &adRange[1][1]) ==
                     0 &&
                 gm_CheckNbfOpnClsQuery(adTol, adTol[2], pzSurface, &aiClosed[0], &aiClosed[1]) == 0 &&
                 ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv) == 0 &&
                 ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, &apzLoop) == 0;
    const std::vector<AX_ELEMENT*> vzLoop = st_Take(nLoop, apzLoop);
    const double e = std::max(dUv, adTol[1]);
    double adMin[2] = {HUGE_VAL, HUGE_VAL}, adMax[2] = {-HUGE_VAL, -HUGE_VAL};
    for (size_t l = 0; bRead && l < vzLoop.size(); ++l) {
        AX_ELEMENT** apzUvc = nullptr;
        int nUvc = 0;
        bRead = ax_GetAllElement(vzLoop[l], AX_LIST_LOOP_UVC, &nUvc, &apzUvc) == 0;
        const std::vector<AX_ELEMENT*> vzUvc = st_Take(nUvc, apzUvc);
        for (size_t i = 0; bRead && i < vzUvc.size(); ++i) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            double t0 = 0.0, t1 = 0.0;
            bRead = ax_GetUvc2DCurveGeometryPtr(vzUvc[i], &iStatus, &pz2D) == 0;
            if (!bRead || iStatus == 0 || pz2D == nullptr)
                continue;
            bRead = gm_GetCurveParamRange(pz2D, &t0, &t1) == 0;
            const int nSample = 8;
            for (int k = 0; bRead && k <= nSample; ++k) {
                double adUv[3] = {0, 0, 0};
                bRead = ax_gtptvc(adTol, 0, t0 + (t1 - t0) * k / nSample, pz2D, adUv, nullptr, nullptr) == 0;
                for (int j = 0; bRead && j < 2; ++j) {
                    adMin[j] = std::min(adMin[j], adUv[j]);
                    adMax[j] = std::max(adMax[j], adUv[j]);
                }
            }
        }
    }
    for (int j = 0; bRead && j < 2; ++j) {
        if (aiClosed[j] != 0 || adMin[j] > adMax[j])
            continue;
        const bool bBeyondEnd = adMax[j] > adRange[j][1] + e && adMin[j] >= adRange[j][1] - e;
        const bool bBeforeStart = adMin[j] < adRange[j][0] - e && adMax[j] <= adRange[j][0] + e;
        bOff = bOff || bBeyondEnd || bBeforeStart;
    }
    erClearTo(nKeep);
    return bRead && bOff;
}

int st_CleanEntitiesAroundEdges(const double adTol[3], EdgeTable& z, int iMergeShell, int iMergeOption)
{
    static const char* const FN = "st_CleanEntitiesAroundEdges";
    // The adjustment would take a face off its surface apart and the edge
    // merge delete it: such a face is kept as it is and the clean-up fails.
    std::set<AX_ELEMENT*> szFace;
    for (AX_ELEMENT* pzEdge : z.vEdge) {
        if (pzEdge == nullptr)
            continue;
        AX_ELEMENT** apzFace = nullptr;
        int nFace = 0;
        const int iFaces = ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace);
        const std::vector<AX_ELEMENT*> vzFace = st_Take(nFace, apzFace);
        if (iFaces != 0)
            return ax_Fail(FN, 11, "ax_GetEdgeAllFace");
        szFace.insert(vzFace.begin(), vzFace.end());
    }
    for (AX_ELEMENT* pzFace : szFace)
        if (st_IsFaceOffItsSurface(adTol, pzFace))
            return ax_Fail(FN, 11, "a face lies outside its surface's parameter range");
    if (ax_AdjustGeometryAroundEdges(adTol, z.Count(), z.Data(), 1) != 0)
        return ax_Fail(FN, 11, "ax_AdjustGeometryAroundEdges");
    if (z.Count() > 1) {
        for (int32_t iId : z.viId) {
            AX_ELEMENT* pzEdge = st_Resolve(iId);
            if (pzEdge != nullptr && ax_AdjustGeometryAroundEdges(adTol, 1, &pzEdge, 1) != 0)
                return ax_Fail(FN, 14, "ax_AdjustGeometryAroundEdges");
        }
    }
    z.Refresh();
    if (ax_MergeIdenticalEdges2(z.Count(), z.Data(), iMergeShell, iMergeOption, 1, 1, 0) != 0)
        return ax_Fail(FN, 12, "ax_MergeIdenticalEdges2");
    z.Refresh();
    return 0;
}

// The outputs read "no edge" until a result is handed over, so that no way
// out leaves the caller's values in them.
void st_ClearResult(int* pnResult, AX_ELEMENT*** pppzResult)
{
    if (pnResult != nullptr)
        *pnResult = 0;
    if (pppzResult != nullptr)
        *pppzResult = nullptr;
}

int st_HandOver(EdgeTable& z, int* pnResult, AX_ELEMENT*** pppzResult)
{
    z.Refresh();
    EdgeTable zFinal = z.Compacted();
    if (pppzResult != nullptr) {
        *pppzResult = nullptr;
        if (zFinal.Count() > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(zFinal.Count()), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return 1;
            AX_ELEMENT** ap = static_cast<AX_ELEMENT**>(pv);
            for (int i = 0; i < zFinal.Count(); ++i)
                ap[i] = zFinal.vEdge[static_cast<size_t>(i)];
            *pppzResult = ap;
        }
    }
    *pnResult = zFinal.Count();
    return 0;
}

int st_StitchEdges(int nEdge, AX_ELEMENT** apzEdge, int iMergeShell, int iMergeOption, int iCleanUp,
                   int iSenseMode, int* pnResult, AX_ELEMENT*** pppzResult)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        st_ClearResult(pnResult, pppzResult);
        if (nEdge < 0 || (nEdge > 0 && apzEdge == nullptr))
            return ax_Fail(NAME, 1, "NULL pointer");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 1, "ax_GetTol");
        EdgeTable zInput = EdgeTable::Of(nEdge, apzEdge);
        int nVertex0 = 0;
        if (st_CountVertices(zInput, &nVertex0) != 0)
            return ax_Fail(NAME, 11, "ax_CollectVerticesRelatedToEdges");
        const int nInput = zInput.Compacted().Count();

        // Faces per edge before, for the clean-up of the changed edges.
        const bool bSelectiveCleanUp = iCleanUp > 0 && iCleanUp != 2;
        std::map<int32_t, int> mnFace;
        if (bSelectiveCleanUp)
            for (size_t i = 0; i < zInput.vEdge.size(); ++i) {
                if (zInput.vEdge[i] == nullptr || mnFace.count(zInput.viId[i]) != 0)
                    continue;
                int nFace = 0;
                if (st_FaceCount(zInput.vEdge[i], &nFace) != 0)
                    return ax_Fail(NAME, 13, "ax_GetEdgeAllFace");
                mnFace[zInput.viId[i]] = nFace;
            }

        const int bRefit = iCleanUp != 0 ? 1 : 0;
        bool bLeft = false;
        if (st_DeleteShortEdges(apzEdge, zInput.viId, bRefit, &bLeft) != 0)
            return ax_Fail(NAME, 15, "ax_DeleteOneShortEdge");
        if (!bLeft)
            return 0;
        // Later steps merge edges away too: the caller's array must not keep
        // their handles, whichever way the call ends.
        struct RefreshGiven {
            AX_ELEMENT** apz;
            const std::vector<int32_t>& viId;
            ~RefreshGiven()
            {
                for (size_t i = 0; i < viId.size(); ++i)
                    if (apz[i] != nullptr)
                        apz[i] = st_Resolve(viId[i]);
            }
        } zRefreshGiven{apzEdge, zInput.viId};
        EdgeTable zWork = EdgeTable::Of(nEdge, apzEdge).Compacted();

        // Vertices.
        std::vector<AX_ELEMENT*> vVertex;
        if (st_CollectVertices(zWork, &vVertex) != 0)
            return ax_Fail(NAME, 22, "ax_CollectVerticesRelatedToEdges");
        bool bChanged = static_cast<int>(vVertex.size()) != nVertex0;
        if (!vVertex.empty() &&
            ax_MergeIdenticalVertices(-1.0, static_cast<int>(vVertex.size()), vVertex.data(), 0) != 0)
            return ax_Fail(NAME, 23, "ax_MergeIdenticalVertices");
        zWork.Refresh();
        zWork = zWork.Compacted();
        if (st_CollectVertices(zWork, &vVertex) != 0)
            return ax_Fail(NAME, 31, "ax_CollectVerticesRelatedToEdges");

        // Edges broken at the vertices on them.
        if (zWork.Count() > 0) {
            int nBroken = 0;
            AX_ELEMENT** apzBroken = nullptr;
            if (ax_BreakEdgeByVertexAll2(-1.0, zWork.Count(), zWork.Data(), static_cast<int>(vVertex.size()),
                                         vVertex.data(), 0, 0, bRefit, &nBroken, &apzBroken) != 0)
                return ax_Fail(NAME, 32, "ax_BreakEdgeByVertexAll");
            zWork.vEdge = st_Take(nBroken, apzBroken);
            zWork.BuildIds();
        }
        if (st_DeleteShortEdges(zWork.Data(), zWork.viId, bRefit, &bLeft) != 0)
            return ax_Fail(NAME, 34, "ax_DeleteOneShortEdge");
        if (!bLeft)
            return 0;
        zWork.Refresh();
        zWork = zWork.Compacted();
        bChanged = bChanged || zWork.Count() != nInput;

        // Coincident edges.
        std::vector<int32_t> viBody;
        if (iMergeShell == 1 && st_CollectBodyInEdges(zWork, &viBody) != 0)
            return ax_Fail(NAME, 37, "st_CollectBodyInEdges");
        if (ax_MergeIdenticalEdges2(zWork.Count(), zWork.Data(), iMergeShell, iMergeOption, 1, 1, 0) != 0)
            return ax_Fail(NAME, 41, "ax_MergeIdenticalEdges2");
        if (iMergeShell == 1) {
            if (st_MaintainShell(viBody, iSenseMode) != 0)
                return ax_Fail(NAME, 42, "st_MaintainShell");
            // The merge clears the entries of the survivors too.
            zWork.Refresh();
            if (ax_MergeIdenticalEdges2(zWork.Count(), zWork.Data(), 0, iMergeOption, 1, 1, 0) != 0)
                return ax_Fail(NAME, 43, "ax_MergeIdenticalEdges2");
        }
        zWork.Refresh();
        EdgeTable zFinal = zWork.Compacted();
        int nVertex2 = 0;
        if (st_CountVertices(zFinal, &nVertex2) != 0)
            return ax_Fail(NAME, 53, "ax_CollectVerticesRelatedToEdges");

        // Clean-up where the topology changed.
        if (iCleanUp >= 1 && (zFinal.Count() != nInput || nVertex2 != nVertex0 || bChanged)) {
            if (iCleanUp == 2) {
                if (st_CleanEntitiesAroundEdges(adTol, zFinal, iMergeShell, iMergeOption) != 0)
                    return ax_Fail(NAME, 61, "st_CleanEntitiesAroundEdges");
            } else {
                EdgeTable zSelected;
                for (size_t i = 0; i < zFinal.vEdge.size(); ++i) {
                    const auto it = mnFace.find(zFinal.viId[i]);
                    int nFace = 0;
                    if (it != mnFace.end() && st_FaceCount(zFinal.vEdge[i], &nFace) != 0)
                        return ax_Fail(NAME, 62, "ax_GetEdgeAllFace");
                    if (it == mnFace.end() || nFace != it->second)
                        zSelected.vEdge.push_back(zFinal.vEdge[i]);
                }
                zSelected.BuildIds();
                if (zSelected.Count() > 0 &&
                    st_CleanEntitiesAroundEdges(adTol, zSelected, iMergeShell, iMergeOption) != 0)
                    return ax_Fail(NAME, 63, "st_CleanEntitiesAroundEdges");
            }
        }
        if (pnResult != nullptr && st_HandOver(zFinal, pnResult, pppzResult) != 0)
            return ax_Fail(NAME, 71, "ax_calloc");
        return 0;
    });
}

} // namespace

int ax_StitchEdges(int nEdge, AX_ELEMENT** apzEdge, int* pnResult, AX_ELEMENT*** pppzResult)
{
    return ax_StitchEdges2(nEdge, apzEdge, 0, pnResult, pppzResult);
}

int ax_StitchEdges2(int nEdge, AX_ELEMENT** apzEdge, int iMergeOption, int* pnResult, AX_ELEMENT*** pppzResult)
{
    return ax_StitchEdges3(nEdge, apzEdge, iMergeOption, 2, 0, pnResult, pppzResult);
}

int ax_StitchEdges3(int nEdge, AX_ELEMENT** apzEdge, int iMergeOption, int iCleanUpMode, int iSenseMode,
                    int* pnResult, AX_ELEMENT*** pppzResult)
{
    const int iMergeShell = ax_GetFlagToMergeShellInStitchEdges(ax_GetModel());
    return st_StitchEdges(nEdge, apzEdge, iMergeShell, iMergeOption, iCleanUpMode, iSenseMode, pnResult,
                          pppzResult);
}

int ax_StitchEdgesWithTol4(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge, int iMergeOption,
                           int iMergeShell, int bCleanUp, int* pnResult, AX_ELEMENT*** pppzResult)
{
    static const char* const FN = "ax_StitchEdgesWithTol4";
    return KXU_GUARD_RC(FN, 99, [&]() -> int {
        st_ClearResult(pnResult, pppzResult);
        if (nEdge < 0 || (nEdge > 0 && apzEdge == nullptr))
            return ax_Fail(FN, 1, "NULL pointer");
        // A tolerance that the growing one could never pass would not end.
        if (!std::isfinite(dTolerance) || dTolerance <= 0.0)
            return ax_Fail(FN, 1, "Invalid tolerance");
        vuq::KevAutoRestoreTolerance zSaved(true);
        _AX_MODEL* pzModel = ax_GetModel();
        std::vector<AX_ELEMENT*> vWork;
        if (nEdge > 0)
            vWork.assign(apzEdge, apzEdge + nEdge);
        double t = 0.0;
        if (ax_GetModelTolerance(pzModel, TOL_COINCIDENCE, &t) != 0)
            return ax_Fail(FN, 11, "ax_GetModelTolerance");
        if (!(t > 0.0))
            t = dTolerance;
        for (bool bLast = false; !bLast;) {
            if (t >= dTolerance) {
                t = dTolerance;
                bLast = true;
            }
            if (ax_SetModelTolerance(pzModel, TOL_COINCIDENCE, t) != 0)
                return ax_Fail(FN, 21, "ax_SetModelTolerance");
            if (ax_SetModelTolerance(pzModel, TOL_SHORT_EDGE, 0.0) != 0)
                return ax_Fail(FN, 22, "ax_SetModelTolerance");
            if (ax_SetModelTolerance(pzModel, TOL_BREAK, 0.0) != 0)
                return ax_Fail(FN, 23, "ax_SetModelTolerance");
            int nResult = 0;
            AX_ELEMENT** apzResult = nullptr;
            const int iRc = st_StitchEdges(static_cast<int>(vWork.size()), vWork.empty() ? nullptr : vWork.data(),
                                           iMergeShell, iMergeOption, bCleanUp != 0 ? 1 : 0, 0, &nResult,
                                           &apzResult);
            vWork = st_Take(nResult, apzResult);
            if (iRc != 0)
                return ax_Fail(FN, 31, "st_StitchEdges");
            if (vWork.size() < 2)
                break;
            t *= 1.5;
        }
        if (pnResult != nullptr)
            *pnResult = static_cast<int>(vWork.size());
        if (pppzResult != nullptr) {
            *pppzResult = nullptr;
            if (!vWork.empty()) {
                void* pv = nullptr;
                if (ax_calloc(vWork.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    AX_RAISE("ax_calloc");
                AX_ELEMENT** ap = static_cast<AX_ELEMENT**>(pv);
                for (size_t i = 0; i < vWork.size(); ++i)
                    ap[i] = vWork[i];
                *pppzResult = ap;
            }
        }
        return 0;
    });
}

int ax_StitchEdgesWithTol3(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge, int iMergeOption,
                           int* pnResult, AX_ELEMENT*** pppzResult)
{
    const int iMergeShell = ax_GetFlagToMergeShellInStitchEdges(ax_GetModel());
    return ax_StitchEdgesWithTol4(dTolerance, nEdge, apzEdge, iMergeOption, iMergeShell, 1, pnResult, pppzResult);
}

int ax_StitchEdgesWithTol2(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge, int* pnResult,
                           AX_ELEMENT*** pppzResult)
{
    return ax_StitchEdgesWithTol3(dTolerance, nEdge, apzEdge, 0, pnResult, pppzResult);
}

int ax_StitchEdgesWithTol(double dTolerance, int nEdge, AX_ELEMENT* const* apzEdge)
{
    return ax_StitchEdgesWithTol2(dTolerance, nEdge, apzEdge, nullptr, nullptr);
}
