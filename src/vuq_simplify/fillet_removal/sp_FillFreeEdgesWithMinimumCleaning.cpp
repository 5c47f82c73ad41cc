#include "vuq_simplify/fillet_removal/sp_FillFreeEdgesWithMinimumCleaning.h"

#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceBySweptFace.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessBridgeFace.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesWithoutCleaningWF2.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

const char* const FILL = "sp_FillFreeEdgesWithMinimumCleaning";

int32_t st_MaxEdgeIndex(_AX_BODY* pzBody)
{
    int32_t i = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &i) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");
    return i;
}

AX_ELEMENT* st_EdgeById(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pz) != 0)
        return nullptr;
    return pz;
}

int st_FaceCount(AX_ELEMENT* pzEdge)
{
    return static_cast<int>(
        st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); })
            .size());
}

void st_DeleteWorkEdgeMarks(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FILLET_WORK_EDGE, &n, &apzAttr);
    StAxArrayHolder<AX_ELEMENT*> zHold(apzAttr);
    if (iRc != 0) {
        ax_ErrorClear(FILL, iRc, "ax_GetElmRelatedAttribute", __FILE__, __LINE__);
        return;
    }
    for (int i = 0; i < n && apzAttr != nullptr; ++i) {
        AX_ELEMENT* pz = apzAttr[i];
        if (ax_delatr(&pz) != 0)
            ax_ErrorClear(FILL, 0, "ax_delatr", __FILE__, __LINE__);
    }
}

bool st_ValidateBridgeAttrData(AX_ELEMENT* pzBridge)
{
    AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
    if (sp_GetInfoBridgeFaceAttr(pzBridge, &pzSide0, &pzSide1) != 0 || pzSide0 == nullptr || pzSide1 == nullptr)
        return false;
    try {
        return !spbridge::ReadSideEdges(pzSide0).empty() && !spbridge::ReadSideEdges(pzSide1).empty();
    } catch (...) {
        return false;
    }
}

} // namespace

int sp_FillFreeEdgesWithMinimumCleaning(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int nBridge,
                                        AX_ELEMENT* const* apzBridge, int, int iFillMode)
{
    return KXU_GUARD_RC(FILL, 99, [&] {
        AX_CHECK(adTol && nLoop > 0 && apzLoop && apzLoop[0]);
        AX_CHECK(nBridge == 0 || (nBridge > 0 && apzBridge));
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzLoop[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        const int32_t iStartEdge = st_MaxEdgeIndex(pzBody);

        // The loops' edges become work edges with a temporary free-edge mark;
        // the marks that this call adds are taken off again at the end.
        std::set<int32_t> zLoopEdge, zMarkedHere;
        for (int i = 0; i < nLoop; ++i) {
            AX_CHECK(apzLoop[i] != nullptr);
            for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetLoopAllEdge(apzLoop[i], pn, papz);
                 })) {
                const int32_t iId = spbridge::IdOf(pzEdge);
                zLoopEdge.insert(iId);
                int bWork = 0;
                if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0)
                    AX_RAISE("sp_IsFilletWorkEdge");
                if (bWork == 0) {
                    if (const int iRc = sp_MarkFilletWorkEdge(pzEdge, 1))
                        ax_ErrorClear(FILL, iRc, "sp_MarkFilletWorkEdge", __FILE__, __LINE__);
                    else
                        zMarkedHere.insert(iId);
                }
                if (const int iRc = ck_SetErrorEdgeFree(pzEdge, nullptr))
                    ax_ErrorClear(FILL, iRc, "ck_SetErrorEdgeFree", __FILE__, __LINE__);
            }
            if (ax_RemoveTemporaryLoopWithoutSurface(apzLoop[i], 0) != 0)
                AX_RAISE("ax_RemoveTemporaryLoopWithoutSurface");
            apzLoop[i] = nullptr;
        }
        double dTol0 = 0.0, dTol6 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(6, &dTol6) != 0)
            AX_RAISE("ax_GetTolByIndex");

        std::vector<int32_t> viSwept;
        for (int i = 0; i < nBridge; ++i) {
            AX_ELEMENT* pzBridge = apzBridge[i];
            if (pzBridge == nullptr)
                continue;
            if (!st_ValidateBridgeAttrData(pzBridge)) {
                (void)sp_ClearBridgeFaceAttr(&pzBridge, 0);
                continue;
            }
            if (const int iRc = sp_ProcessBridgeFace(adTol, dTol0, 90.0, pzBridge)) {
                ax_ErrorClear(FILL, iRc, "sp_ProcessBridgeFace", __FILE__, __LINE__);
                if (const int iSwept = sp_FillBridgeFaceBySweptFace(adTol, dTol0, 0, &pzBridge, &viSwept))
                    ax_ErrorClear(FILL, iSwept, "sp_FillBridgeFaceBySweptFace", __FILE__, __LINE__);
                continue;
            }
            if (sp_ClearBridgeFaceAttr(&pzBridge, 0) != 0)
                AX_RAISE("sp_ClearBridgeFaceAttr");
        }
        if (!viSwept.empty())
            if (const int iRc = sp_RemoveDegeneratedFaces(dTol6, viSwept))
                ax_ErrorClear(FILL, iRc, "sp_RemoveDegeneratedFaces", __FILE__, __LINE__);

        // The work edges still open: the loops' edges and those made since.
        std::set<int32_t> zEdge = zLoopEdge;
        for (int32_t iId = iStartEdge + 1; iId <= st_MaxEdgeIndex(pzBody); ++iId)
            zEdge.insert(iId);
        std::vector<AX_ELEMENT*> vOpen;
        for (int32_t iId : zEdge) {
            AX_ELEMENT* const pzEdge = st_EdgeById(pzBody, iId);
            int bWork = 0;
            if (pzEdge == nullptr || sp_IsFilletWorkEdge(pzEdge, &bWork) != 0 || bWork == 0)
                continue;
            if (st_FaceCount(pzEdge) == 1)
                vOpen.push_back(pzEdge);
        }
        const bool bFilled =
            vOpen.empty() ||
            ax_FillFreeEdgesWithoutCleaningWF2(adTol, static_cast<int>(vOpen.size()), vOpen.data(), 1, iFillMode, 0) == 0;

        // Also after a failed filling: new work edges left without a face go; the marks this call made go
        // from the edges that are closed now, and so do the temporary
        // free-edge marks.
        for (int32_t iId : zEdge) {
            AX_ELEMENT* const pzEdge = st_EdgeById(pzBody, iId);
            if (pzEdge == nullptr)
                continue;
            const int nFace = st_FaceCount(pzEdge);
            const bool bNew = iId > iStartEdge;
            if (bNew && nFace == 0 && zLoopEdge.count(iId) == 0) {
                if (ax_dlegal(pzEdge) != 0)
                    ax_ErrorClear(FILL, 0, "ax_dlegal", __FILE__, __LINE__);
                continue;
            }
            if ((nFace >= 2 || !bFilled) && (bNew || zMarkedHere.count(iId) != 0))
                st_DeleteWorkEdgeMarks(pzEdge);
            if (zLoopEdge.count(iId) != 0) {
                try {
                    spbridge::DeleteFreeEdgeErrorAttrs(pzEdge);
                } catch (...) {
                    ax_ErrorClear(FILL, 0, "DeleteFreeEdgeErrorAttrs", __FILE__, __LINE__);
                }
            }
        }
        if (const int iRc = ax_CleanTemporaryCurves(reinterpret_cast<AX_ELEMENT*>(pzBody), 0, nullptr, iStartEdge))
            ax_ErrorClear(FILL, iRc, "ax_CleanTemporaryCurves", __FILE__, __LINE__);
        if (!bFilled)
            AX_RAISE("ax_FillFreeEdgesWithoutCleaningWF2");
        return 0;
    });
}
