/*
 * Closes a given set of free-edge loops, with optional bridge faces, while touching only the faces
 * and edges around them and those made on the way. The loops' edges are marked as work edges and
 * the temporary loops removed, the bridges are connected or filled, small middle faces are
 * cleaned, and two filling passes follow. The affected elements are kept as id sets that grow with
 * new ids after the steps that create elements. Two starting limits, the largest face and edge ids
 * before the work, tell new elements from old ones. TempMarkScope removes the temporary marks on
 * return, so its references must stay valid until then.
 */
#include "vuq_simplify/fillet_removal/sp_FillFreeEdgesWithMinimumCleaning.h"

#include "vuq_simplify/extension_bridge/sp_ConnectBridgeFace.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceBySweptFace.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessBridgeFace.h"
#include "vuq_simplify/fillet_removal/sp_CleanMidFaceOfWorkEdgeLoopInBody.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/fillet_removal/sp_HealResultOfFillingFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/st_BreakPossibleFacesResultingInClosedFace.h"
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesWithoutCleaningWF2.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

// Shared by the main method and the mark clean-up, so that warnings from the destructor appear
// under the name of the run they belong to.
const char* const FILL = "sp_FillFreeEdgesWithMinimumCleaning";

// Single-threaded, as the simplification settings are.
int g_iParallelBridge = 0;

// An id that cannot be found gives null with a cleared error stack, because the id sets may name
// elements that were deleted in the meantime.
AX_ELEMENT* st_Find(_AX_BODY* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, cType, iId, &pz) != 0) {
        erClear();
        return nullptr;
    }
    return pz;
}

// Raises on failure and therefore belongs only in code under a guard. The destructor of
// TempMarkScope makes the library call itself, since it must not throw.
int32_t st_MaxIndex(_AX_BODY* pzBody, int iType)
{
    int32_t i = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, iType, &i) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");
    return i;
}

std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

// Gathers the faces on the loops' edges and also those that meet only at an end vertex of such an
// edge. A face that touches a loop at one corner is thus included, and the set drops the repeats.
// The loops must still exist when this runs.
int st_CollectFacesRelated2FreeEdgeLoop(int nLoop, AX_ELEMENT* const* apzLoop, std::set<AX_ELEMENT*>* psFace)
{
    return KXU_GUARD_RC("st_CollectFacesRelated2FreeEdgeLoop", 99, [&] {
        for (int i = 0; i < nLoop; ++i) {
            for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetLoopAllEdge(apzLoop[i], pn, papz);
                 })) {
                for (AX_ELEMENT* pzFace : st_EdgeFaces(pzEdge))
                    psFace->insert(pzFace);
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                for (AX_ELEMENT* pzVertex : {pzS, pzE}) {
                    // An edge may come without a start or end vertex; the missing one is skipped
                    // and the other still counts.
                    if (pzVertex == nullptr)
                        continue;
                    for (AX_ELEMENT* pzFace : st_Collect("ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                             return ax_GetVertexAllFace(pzVertex, pn, papz);
                         }))
                        psFace->insert(pzFace);
                }
            }
        }
        return 0;
    });
}

// psiMarked takes the edges that were no work edges before.
int st_MarkWorkEdgeAtEdgeLoop(AX_ELEMENT* pzLoop, std::set<int32_t>* psiEdge, std::set<int32_t>* psiMarked)
{
    static const char* const acName = "st_MarkWorkEdgeAtEdgeLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetLoopAllEdge(pzLoop, pn, papz);
             })) {
            const int32_t iId = spbridge::IdOf(pzEdge);
            int bWork = 0;
            if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0)
                AX_RAISE("sp_IsFilletWorkEdge");
            // An edge marked already keeps its one mark; a second would
            // outlive the run.
            if (bWork == 0) {
                if (const int iRc = sp_MarkFilletWorkEdge(pzEdge, 1))
                    ax_Warn(acName, iRc, "sp_MarkFilletWorkEdge");
                else
                    psiMarked->insert(iId);
            }
            psiEdge->insert(iId);
            if (const int iRc = ck_SetErrorEdgeFree(pzEdge, nullptr))
                ax_Warn(acName, iRc, "ck_SetErrorEdgeFree");
        }
        return 0;
    });
}

// A bridge is usable only if both sides exist and each has at least one edge. An exception while
// reading a side counts as unusable, so one bad bridge does not end the whole run.
bool st_ValidateBridgeAttrData(AX_ELEMENT* pzBridge)
{
    AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
    if (sp_GetInfoBridgeFaceAttr(pzBridge, &pzSide0, &pzSide1) != 0 || pzSide0 == nullptr || pzSide1 == nullptr) {
        erClear();
        return false;
    }
    try {
        return !spbridge::ReadSideEdges(pzSide0).empty() && !spbridge::ReadSideEdges(pzSide1).empty();
    } catch (...) {
        erClear();
        return false;
    }
}

// Adds the ids above iLargest up to the body's largest of the type, then
// calls the function on every element of the set still in the body.
int st_DoForModifiedElement(_AX_BODY* pzBody, std::set<int32_t>* psiId, int32_t iLargest, int iType,
                            const std::function<int(AX_ELEMENT*)>& fnDo)
{
    static const char* const acName = "st_DoForModifiedElement";
    int32_t iNow = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, iType, &iNow) != 0)
        return ax_Fail(acName, 99, "ax_GetBodyMaxElementIndex");
    // With iLargest 40 and a current largest id of 43, the ids 41, 42 and 43 are added. They stay
    // in the caller's set, so the next call handles them again together with the old ones.
    for (int32_t i = iLargest + 1; i <= iNow; ++i)
        psiId->insert(i);
    // The range was fixed before this loop, so elements that fnDo itself creates are not visited
    // now. A later call with the same iLargest picks them up.
    for (const int32_t iId : *psiId) {
        AX_ELEMENT* const pz = st_Find(pzBody, static_cast<char>(iType), iId);
        if (pz != nullptr)
            if (const int iRc = fnDo(pz))
                ax_Warn(acName, iRc, "fpFunc");
    }
    return 0;
}

int st_RemoveProcessedEdgesExcept4TempLoop(_AX_BODY* pzBody, const std::vector<int32_t>& viId,
                                           const std::vector<int>& viCount, const std::set<int32_t>& siTempLoop)
{
    static const char* const acName = "st_RemoveProcessedEdgesExcept4TempLoop";
    for (size_t i = 0; i < viId.size() && i < viCount.size(); ++i) {
        // The edges of the given loops are exempt from deletion even when they have lost their
        // last face use.
        if (siTempLoop.count(viId[i]) != 0)
            continue;
        AX_ELEMENT* const pzEdge = st_Find(pzBody, AX_TYPE_EDGE, viId[i]);
        if (pzEdge == nullptr)
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) {
            ax_Warn(acName, 11, "ax_GetEdgeAllUvc");
            continue;
        }
        // Only an edge that had a use before the pass and has none now is deleted: 1 then 0 goes,
        // 0 then 0 stays. A failed deletion is logged, and the method returns 0 in any case.
        if (nUvc == 0 && viCount[i] >= 1 && ax_dlegal(pzEdge) != 0)
            ax_Warn(acName, 12, "ax_dlegal");
    }
    return 0;
}

int st_CleanWorkEdgesExcept4TempLoop(_AX_BODY* pzBody, int iMode, const std::vector<int32_t>& viId,
                                     const std::set<int32_t>& siTempLoop)
{
    // The loops' edges are filtered out first, so that the shared clean-up, which knows nothing of
    // them, can neither judge nor delete them.
    std::vector<int32_t> viKeep;
    for (const int32_t iId : viId)
        if (siTempLoop.count(iId) == 0)
            viKeep.push_back(iId);
    return st_CleanWorkEdges(reinterpret_cast<AX_ELEMENT*>(pzBody), iMode, viKeep);
}

int st_RemoveTemporaryFreeEdgeAttr(_AX_BODY* pzBody, const std::set<int32_t>& siEdge)
{
    for (const int32_t iId : siEdge) {
        AX_ELEMENT* const pzEdge = st_Find(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        // This runs from a destructor, where an exception that got out would end the program. It
        // is caught per edge, so the other edges still lose their marks.
        try {
            spbridge::DeleteFreeEdgeErrorAttrs(pzEdge);
        } catch (...) {
            ax_Warn("st_RemoveTemporaryFreeEdgeAttr", 0, "ax_GetElmRelatedAttribute");
        }
    }
    return 0;
}

// Removes all work-edge marks of the edge, whoever set them, so the caller must first decide that
// the edge qualifies. Failures are only logged, because this too is called from a destructor.
void st_DeleteWorkEdgeMarks(AX_ELEMENT* pzEdge)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FILLET_WORK_EDGE, &n, zAttr.Out()) != 0) {
        ax_Warn(FILL, 0, "ax_GetElmRelatedAttribute");
        return;
    }
    for (int i = 0; i < n && zAttr.Get() != nullptr; ++i) {
        AX_ELEMENT* pz = zAttr[static_cast<size_t>(i)];
        if (ax_delatr(&pz) != 0)
            ax_Warn(FILL, 0, "ax_delatr");
    }
}

// On every way out, a failure included: the temporary free-edge marks come
// off the loops' edges, and the work-edge marks that this run added come
// off the edges that are closed now (two faces), so that no stale mark
// stays in the stored body.
class TempMarkScope {
public:
    TempMarkScope(_AX_BODY* pzBody, const std::set<int32_t>& siTempLoop, const std::set<int32_t>& siMarked,
                  const std::set<int32_t>& siEdge, const int32_t& iStartEdge)
        : m_pzBody(pzBody), m_siTempLoop(siTempLoop), m_siMarked(siMarked), m_siEdge(siEdge), m_iStartEdge(iStartEdge)
    {
        // The largest attribute id is taken before a mark is set, so a higher id later means an
        // attribute from this run. If this call fails, the constructor raises and no destructor
        // runs, which loses nothing as no mark exists yet.
        if (ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &m_iStartAttr) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
    }
    TempMarkScope(const TempMarkScope&) = delete;
    TempMarkScope& operator=(const TempMarkScope&) = delete;
    ~TempMarkScope()
    {
        st_RemoveTemporaryFreeEdgeAttr(m_pzBody, m_siTempLoop);
        // The candidates are the affected edges, the loops' edges and all ids given out since the
        // start. If the current largest id cannot be read, the new edges are left out and the rest
        // is still cleaned.
        std::set<int32_t> siAll = m_siEdge;
        siAll.insert(m_siTempLoop.begin(), m_siTempLoop.end());
        int32_t iNow = 0;
        if (ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_EDGE, &iNow) == 0)
            for (int32_t i = m_iStartEdge + 1; i <= iNow; ++i)
                siAll.insert(i);
        for (const int32_t iId : siAll) {
            // An edge that existed before keeps its marks unless this run set them. With a start
            // limit of 100, edge 90 is skipped when it is not in m_siMarked, while edge 103 goes
            // on to the test below.
            if (iId <= m_iStartEdge && m_siMarked.count(iId) == 0)
                continue;
            AX_ELEMENT* const pzEdge = st_Find(m_pzBody, AX_TYPE_EDGE, iId);
            int nUvc = 0;
            // Two uses mean the gap at this edge is closed. An edge that is still open keeps its
            // mark and can be found by a later filling.
            if (pzEdge != nullptr && ax_GetEdgeNumUvc(pzEdge, &nUvc) == 0 && nUvc >= 2)
                st_DeleteWorkEdgeMarks(pzEdge);
        }
        // Marks of this run whose edges the filling merged away or deleted
        // mark nothing any more.
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (sp_GetAllWorkEdgeAttrInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &nAttr, zAttr.Out()) != 0) {
            ax_Warn(FILL, 0, "sp_GetAllWorkEdgeAttrInBody");
            return;
        }
        for (int i = 0; i < nAttr && zAttr.Get() != nullptr; ++i) {
            AX_ELEMENT* pz = zAttr[static_cast<size_t>(i)];
            int32_t iId = -1;
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            // A mark is deleted only if it is newer than the start of the run and names no edge
            // any more. If its id or its edges cannot be read, it is left in place.
            if (ax_getidx(pz, &iId) != 0 || iId <= m_iStartAttr ||
                sp_GetInfoFilletWorkEdge(pz, &nEdge, zEdge.Out(), nullptr) != 0 || nEdge != 0)
                continue;
            if (ax_delatr(&pz) != 0)
                ax_Warn(FILL, 0, "ax_delatr");
        }
    }

private:
    _AX_BODY* m_pzBody;
    // These are references because the sets are still empty when the scope is built and are filled
    // afterwards. The sets must be declared before the scope, so that they are destroyed after it.
    const std::set<int32_t>& m_siTempLoop;
    const std::set<int32_t>& m_siMarked;
    const std::set<int32_t>& m_siEdge;
    const int32_t& m_iStartEdge;
    int m_iStartAttr = 0;
};

// Edge i and id i belong together. The pointers are good only until the next step that changes the
// body; after that the ids are used.
struct TargetEdges {
    std::vector<AX_ELEMENT*> vpzEdge;
    std::vector<int32_t> viId;
};

TargetEdges st_Targets(_AX_BODY* pzBody, const std::set<int32_t>& siEdge, unsigned char bExactlyOne)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    KutAxBlock<int32_t> zId;
    if (st_CollectTargetWorkEdges(reinterpret_cast<AX_ELEMENT*>(pzBody), siEdge, bExactlyOne, &n, zEdge.Out(),
                                  zId.Out()) != 0)
        AX_RAISE("st_CollectTargetWorkEdges");
    TargetEdges z;
    for (int i = 0; i < n && zEdge.Get() != nullptr && zId.Get() != nullptr; ++i) {
        z.vpzEdge.push_back(zEdge[static_cast<size_t>(i)]);
        z.viId.push_back(zId[static_cast<size_t>(i)]);
    }
    return z;
}

// Moves the limit forward so that the next call adds only what came later: from 100 with a current
// 104, it adds 101 to 104 and leaves the limit at 104. Ids of edges deleted since may be among
// them.
void st_AddNewEdges(_AX_BODY* pzBody, int32_t* piLast, std::set<int32_t>* psiEdge)
{
    const int32_t iNow = st_MaxIndex(pzBody, AX_TYPE_EDGE);
    for (int32_t i = *piLast + 1; i <= iNow; ++i)
        psiEdge->insert(i);
    *piLast = iNow;
}

int st_RemoveBridge(AX_ELEMENT* pzFace)
{
    // The library call may change the pointer it is given, so it works on a copy. Its other
    // outputs are not needed.
    AX_ELEMENT* pz = pzFace;
    int bRemoved = 0, nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    return ax_RemoveBridgeInFace(&pz, 0, &bRemoved, &nFace, zFace.Out());
}

// One side's face: every edge on one face (the stored one, else the edge's
// only face); null when the side has none.
AX_ELEMENT* st_SideFace(AX_ELEMENT* pzSide, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    KutAxBlock<int> zDir;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetInfoEdgeSequenceAttr(pzSide, &n, zEdge.Out(), zDir.Out(), zFace.Out()) != 0 || n <= 0 ||
        zEdge.Get() == nullptr)
        return nullptr;
    AX_ELEMENT* pzSideFace = nullptr;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzFace = zFace.Get() != nullptr ? zFace[static_cast<size_t>(i)] : nullptr;
        if (pzFace == nullptr) {
            const std::vector<AX_ELEMENT*> v = st_EdgeFaces(zEdge[static_cast<size_t>(i)]);
            // Without a stored face the edge must have exactly one. With none or two, the side's
            // face would be unclear.
            if (v.size() != 1)
                return nullptr;
            pzFace = v[0];
        }
        if (pzSideFace != nullptr && pzSideFace != pzFace)
            return nullptr;
        pzSideFace = pzFace;
        pvpzEdge->push_back(zEdge[static_cast<size_t>(i)]);
    }
    return pzSideFace;
}

// Frees the surface on leaving the loop body, including the early returns of the checks that
// follow its creation.
struct SurfaceCopy {
    NF_SURFACE* p = nullptr;
    ~SurfaceCopy()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

} // namespace

// While this is 0, the initial value, the main method does not try the direct connection and sends
// bridges straight to sp_ProcessBridgeFace. The value is shared by the whole process and stays
// until it is set again.
int sp_GetParallelBridgeSwitch()
{
    return g_iParallelBridge;
}

int sp_SetParallelBridgeSwitch(int iValue)
{
    g_iParallelBridge = iValue;
    return 0;
}

// Decides whether each side's edges lie on the surface of the other side's face, once that surface
// is extended far enough. Both directions must hold. A step that fails, or an exception, gives
// false, so the caller falls back to the general way of handling the bridge. The body's own
// surfaces are not replaced, as the test works on a copy or an extended one.
bool st_IsParallelBridgeSide(const double adTol[3], AX_ELEMENT* pzBridgeFace)
{
    try {
        AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
        spbridge::ReadBridgeSides(pzBridgeFace, apzSide);
        std::vector<AX_ELEMENT*> avEdge[2];
        AX_ELEMENT* apzFace[2] = {st_SideFace(apzSide[0], &avEdge[0]), st_SideFace(apzSide[1], &avEdge[1])};
        // Both sides need a single face of their own; two sides on the same face do not qualify.
        if (apzFace[0] == nullptr || apzFace[1] == nullptr || apzFace[0] == apzFace[1])
            return false;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return false;
        // Both surfaces are checked for their type before any distance is computed, so an
        // unsuitable pair is refused early.
        for (int s = 0; s < 2; ++s) {
            NF_SURFACE* pzSurface = nullptr;
            int iType = 0;
            if (ax_GetFaceSurfGeometryPtr(apzFace[s], &pzSurface) != 0 || pzSurface == nullptr ||
                ac_GetNbfType(pzSurface, &iType) != 0 || iType != 1)
                return false;
        }
        for (int s = 0; s < 2; ++s) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(apzFace[s], &pzSurface) != 0 || pzSurface == nullptr)
                return false;
            // Face 0 is tested with the edges of side 1, and face 1 with those of side 0.
            const std::vector<AX_ELEMENT*>& vOther = avEdge[1 - s];
            double dOut = 0.0;
            for (AX_ELEMENT* pzEdge : vOther) {
                NW_CURVE* pzCurve = nullptr;
                double d = 0.0;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                    ax_GetCurveDistOutOfSurface(adTol, pzCurve, pzSurface, &d) != 0)
                    return false;
                // The largest distance over all edges counts, because one extended surface has to
                // reach every one of them.
                dOut = std::max(dOut, d);
            }
            SurfaceCopy zSurface;
            // With dTol0 0.01 and a largest distance of 0.3, the surface is extended with 0.6,
            // twice the distance, which leaves a margin beyond the farthest edge. With a distance
            // of 0.005 nothing has to be reached and a plain copy is used.
            const int iRc = dOut > dTol0 ? sp_CalculateExtexndedSurfaceOfFace2(adTol, apzFace[s], 2.0 * dOut, 1, 0, 1,
                                                                               1, &zSurface.p)
                                         : nfCpyNbf(pzSurface, &zSurface.p);
            if (iRc != 0 || zSurface.p == nullptr)
                return false;
            for (AX_ELEMENT* pzEdge : vOther) {
                NW_CURVE* pzCurve = nullptr;
                int bOn = 0;
                // One edge off the surface by more than dTol0 is enough to refuse the bridge.
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                    gm_CheckCurveOnSurf3(adTol, dTol0, pzCurve, zSurface.p, nullptr, nullptr, &bOn, nullptr) != 0 ||
                    bOn == 0)
                    return false;
            }
        }
        return true;
    } catch (...) {
        erClear();
        return false;
    }
}

// Problems with single bridges and most clean-up steps are logged and the run goes on. A failure
// in the preparation or in the filling itself is raised and ends the run through the guard,
// leaving the body as far changed as it then is.
int sp_FillFreeEdgesWithMinimumCleaning(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int nBridge,
                                        AX_ELEMENT* const* apzBridge, int iSimpMode, int iFillMode)
{
    // Returns before the argument checks, so null pointers are accepted here. Bridges are not
    // handled either when there is no loop.
    if (nLoop == 0)
        return 0;
    return KXU_GUARD_RC(FILL, 99, [&] {
        AX_CHECK(adTol && nLoop > 0 && apzLoop);
        AX_CHECK(nBridge == 0 || (nBridge > 0 && apzBridge));
        for (int i = 0; i < nLoop; ++i)
            AX_CHECK(apzLoop[i] != nullptr);
        _AX_BODY* pzBody = nullptr;
        // The body is taken from the first loop alone and used for all the others, so the loops
        // must belong to one body.
        if (ax_GetElementBody(apzLoop[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");

        // Has to happen before the loops are removed below, because the neighbouring faces are
        // reached through them.
        std::set<AX_ELEMENT*> sFace;
        if (st_CollectFacesRelated2FreeEdgeLoop(nLoop, apzLoop, &sFace) != 0)
            AX_RAISE("st_CollectFacesRelated2FreeEdgeLoop");
        // The pointers are turned into ids while the faces still exist; from here on the sets can
        // outlast changes to the body.
        std::set<int32_t> siFace, siEdge;
        for (AX_ELEMENT* pzFace : sFace) {
            int32_t iId = -1;
            if (ax_getidx(pzFace, &iId) == 0)
                siFace.insert(iId);
        }
        // This limit stays fixed for the whole run, so both filling passes treat the faces made
        // since this point as modified.
        const int32_t iStartFace = st_MaxIndex(pzBody, AX_TYPE_FACE);
        for (AX_ELEMENT* pzFace : sFace)
            for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_CollectAllEdgeInFace(pzFace, pn, papz);
                 }))
                siEdge.insert(spbridge::IdOf(pzEdge));
        const int32_t iStartEdge = st_MaxIndex(pzBody, AX_TYPE_EDGE);

        std::set<int32_t> siTempLoop, siMarked;
        // Placed after the sets it refers to and before the first mark. From here on, a raise
        // removes the temporary marks as well.
        const TempMarkScope zMarks(pzBody, siTempLoop, siMarked, siEdge, iStartEdge);
        for (int i = 0; i < nLoop; ++i) {
            // The loop is needed to reach its edges, so marking comes first and removal second.
            // The edge ids in siTempLoop are what is left of the loop for the later steps.
            if (st_MarkWorkEdgeAtEdgeLoop(apzLoop[i], &siTempLoop, &siMarked) != 0)
                AX_RAISE("st_MarkWorkEdgeAtEdgeLoop");
            if (ax_RemoveTemporaryLoopWithoutSurface(apzLoop[i], 0) != 0)
                AX_RAISE("ax_RemoveTemporaryLoopWithoutSurface");
            // The caller's array is changed here, so the caller does not keep a pointer to a
            // removed loop.
            apzLoop[i] = nullptr;
        }
        siEdge.insert(siTempLoop.begin(), siTempLoop.end());
        double dTol0 = 0.0, dTol3 = 0.0, dTol6 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(6, &dTol6) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const int iParallel = sp_GetParallelBridgeSwitch();

        std::vector<int32_t> viSwept;
        for (int i = 0; i < nBridge; ++i) {
            AX_ELEMENT* pzBridge = apzBridge[i];
            if (pzBridge == nullptr)
                continue;
            // A bridge without two usable sides loses its bridge mark and is passed over; errors
            // from the clearing are dropped as well.
            if (!st_ValidateBridgeAttrData(pzBridge)) {
                (void)sp_ClearBridgeFaceAttr(&pzBridge, 0);
                erClear();
                continue;
            }
            // The direct connection is tried only with the switch on, iFillMode 0 and suitable
            // sides. It counts only if both the return code and the status are 0; otherwise the
            // bridge goes on to sp_ProcessBridgeFace.
            if (iParallel != 0 && iFillMode == 0 && st_IsParallelBridgeSide(adTol, pzBridge)) {
                int iStatus = -1;
                const int iRc = sp_ConnectBridgeFace(pzBridge, -1.0, &iStatus);
                if (iRc == 0 && iStatus == 0) {
                    if (const int iClear = sp_ClearBridgeFaceAttr(&pzBridge, 0))
                        ax_Warn(FILL, iClear, "sp_ClearBridgeFaceAttr");
                    continue;
                }
                ax_Warn(FILL, iRc, "sp_ConnectBridgeFace");
            }
            if (const int iRc = sp_ProcessBridgeFace(adTol, dTol0, 90.0, pzBridge, iFillMode)) {
                ax_Warn(FILL, iRc, "sp_ProcessBridgeFace");
                // The swept face is the fallback when the bridge cannot be processed. This path
                // skips the clearing of the bridge mark below, and the ids collected in viSwept
                // are checked for degenerate faces after the loop.
                if (const int iSwept = sp_FillBridgeFaceBySweptFace(adTol, dTol0, 0, &pzBridge, &viSwept))
                    ax_Warn(FILL, iSwept, "sp_FillBridgeFaceBySweptFace");
                continue;
            }
            if (sp_ClearBridgeFaceAttr(&pzBridge, 0) != 0)
                AX_RAISE("sp_ClearBridgeFaceAttr");
        }
        if (!viSwept.empty())
            if (const int iRc = sp_RemoveDegeneratedFaces(dTol6, viSwept))
                ax_Warn(FILL, iRc, "sp_RemoveDegeneratedFaces");

        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(3, &dTol3) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int32_t iLastEdge = iStartEdge;
        // The middle faces are cleaned twice, with crack mode 0 and then 1. Edges and targets are
        // collected afresh for each round, because the first may have deleted edges that the
        // second would otherwise still point to.
        for (const int iCrackMode : {0, 1}) {
            st_AddNewEdges(pzBody, &iLastEdge, &siEdge);
            TargetEdges z = st_Targets(pzBody, siEdge, 0);
            if (const int iRc = st_CleanMidFacesRelatedToEdges(adTol, dTol0, dTol3, iSimpMode, iCrackMode,
                                                                static_cast<int>(z.vpzEdge.size()), z.vpzEdge.data()))
                ax_Warn(FILL, iRc, "st_CleanMidFacesRelatedToEdges");
        }
        // Brings in the edges made by the last cleaning round before the set is handed on to the
        // face breaking.
        st_AddNewEdges(pzBody, &iLastEdge, &siEdge);
        if (const int iRc = st_BreakPossibleFacesResultingInClosedFace(reinterpret_cast<AX_ELEMENT*>(pzBody), &siEdge))
            ax_Warn(FILL, iRc, "st_BreakPossibleFacesResultingInClosedFace");

        // One handler guard for both passes gives the caller's back on
        // every way out.
        const KspAutoRemainingFreeEdgesHandler zHandler(st_CreateSheetHole);
        // Edges with exactly one use are filled first, then those with at most one, which adds
        // edges without a face. The handler object was created after the mark scope, so it is
        // undone first and the marks go last.
        for (const unsigned char bExactlyOne : {1, 0}) {
            st_AddNewEdges(pzBody, &iLastEdge, &siEdge);
            TargetEdges z = st_Targets(pzBody, siEdge, bExactlyOne);
            // The uses are counted before the filling, in the order of z.viId, so that the removal
            // can see which edges lost their last face in this pass.
            std::vector<int> viCount(z.vpzEdge.size(), 0);
            for (size_t i = 0; i < z.vpzEdge.size(); ++i)
                if (ax_GetEdgeNumUvc(z.vpzEdge[i], &viCount[i]) != 0)
                    AX_RAISE("st_RecordFaceUseCountOfWorkEdge");
            // An empty target list skips the filling but not the repairs below, which work on the
            // affected faces and edges whether or not something was filled.
            if (!z.vpzEdge.empty() && ax_FillFreeEdgesWithoutCleaningWF2(adTol, static_cast<int>(z.vpzEdge.size()),
                                                                         z.vpzEdge.data(), 1, iFillMode, 0) != 0)
                AX_RAISE("ax_FillFreeEdgesWithoutCleaningWF2");
            st_RemoveProcessedEdgesExcept4TempLoop(pzBody, z.viId, viCount, siTempLoop);
            // siFace and siEdge grow inside these calls, so the second pass also repairs the faces
            // and edges that the first one made. Bridges are removed last, after the touching
            // loops and the doubly used edges have been treated.
            if (st_DoForModifiedElement(pzBody, &siFace, iStartFace, AX_TYPE_FACE, ax_CleanAllTouchingLoopsInFace) != 0)
                ax_Warn(FILL, 0, "ax_CleanAllTouchingLoopsInFace");
            if (st_DoForModifiedElement(pzBody, &siEdge, iStartEdge, AX_TYPE_EDGE,
                                        st_FixEdgeUsedByFaceTwiceInSameDirection) != 0)
                ax_Warn(FILL, 0, "st_FixEdgeUsedByFaceTwiceInSameDirection");
            if (st_DoForModifiedElement(pzBody, &siFace, iStartFace, AX_TYPE_FACE, st_RemoveBridge) != 0)
                ax_Warn(FILL, 0, "ax_RemoveBridgeInFace");
        }
        st_AddNewEdges(pzBody, &iLastEdge, &siEdge);
        {
            // The targets are collected again because the filling and the repairs have changed the
            // edges since the last list was made.
            TargetEdges z = st_Targets(pzBody, siEdge, 0);
            if (const int iRc = st_CleanWorkEdgesExcept4TempLoop(pzBody, SP_ISO_MODE_PLAIN, z.viId, siTempLoop))
                ax_Warn(FILL, iRc, "st_CleanWorkEdgesExcept4TempLoop");
        }
        // The start limit of the edge ids is handed over here, not the advanced iLastEdge, which
        // by now would lie above the edges this run has made.
        if (const int iRc = ax_CleanTemporaryCurves(reinterpret_cast<AX_ELEMENT*>(pzBody), 0, nullptr, iStartEdge))
            ax_Warn(FILL, iRc, "ax_CleanTemporaryCurves");
        return 0;
    });
}
