#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceAll.h"

#include "vuq_simplify/extension_bridge/KspFillBridgeFaceAll.h"

#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"
#include "vuq_simplify/extension_bridge/sp_BreakBridgeFace.h"
#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceBySweptFace.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"
#include "vuq_simplify/fillet_corner/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessBridgeFace.h"
#include "vuq_simplify/free_edge_fill/ax_FillFreeEdgesWithoutCleaningWF2.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

// Kinds of the fillet work-edge mark.
enum : int32_t { SP_WORK_EDGE_FREE = 1 };

const char* const kCore = "st_FillBridgeFaceAll";

// Every side edge of the bridge carries the connector, side 0's first.
void st_MarkBridgeFaceEdgesAsConnector(AX_ELEMENT* pzBridgeFace, AX_ELEMENT* pzBridgeConnector)
{
    AX_CHECK(pzBridgeFace != 0);
    AX_CHECK(pzBridgeConnector != 0);
    AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
    if (sp_GetInfoBridgeFaceAttr(pzBridgeFace, &apzSide[0], &apzSide[1]) != 0)
        AX_RAISE("sp_GetInfoBridgeFaceAttr");
    for (AX_ELEMENT* pzSide : apzSide) {
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("ax_GetInfoEdgeSequenceAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetInfoEdgeSequenceAttr(pzSide, pn, papz, nullptr, nullptr);
            });
        for (AX_ELEMENT* pzEdge : vEdge)
            if (ax_AttachAttribute(pzEdge, pzBridgeConnector) > 0)
                AX_RAISE("ax_AttachAttribute");
    }
}

int st_FaceCount(AX_ELEMENT* pzEdge)
{
    return static_cast<int>(
        st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); })
            .size());
}

// The work edges with one face (made after edge index iMinIndex when it is
// above 0) and the connector edges with one face, each once, by id.
std::vector<AX_ELEMENT*> st_CollectTargetWorkEdge(AX_ELEMENT* pzBody, int32_t iMinIndex, int nConnector,
                                                  AX_ELEMENT* const* apzConnector)
{
    std::set<AX_ELEMENT*, KelCompareIdElementPtr> sEdge;
    const std::vector<AX_ELEMENT*> vMark = st_Collect(
        "sp_GetAllWorkEdgeAttrInBody", [&](int* pn, AX_ELEMENT*** papz) { return sp_GetAllWorkEdgeAttrInBody(pzBody, pn, papz); });
    for (AX_ELEMENT* pzMark : vMark) {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("sp_GetInfoFilletWorkEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return sp_GetInfoFilletWorkEdge(pzMark, pn, papz, nullptr);
        });
        for (AX_ELEMENT* pzEdge : vEdge) {
            if (st_FaceCount(pzEdge) != 1)
                continue;
            if (iMinIndex > 0 && KelCompareIdElementPtr::IdOf(pzEdge) <= iMinIndex)
                continue;
            sEdge.insert(pzEdge);
        }
    }
    for (int i = 0; i < nConnector; ++i) {
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("sp_GetInfoBridgeConnectorAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetInfoBridgeConnectorAttr(apzConnector[i], pn, papz);
            });
        for (AX_ELEMENT* pzEdge : vEdge)
            if (st_FaceCount(pzEdge) == 1)
                sEdge.insert(pzEdge);
    }
    return std::vector<AX_ELEMENT*>(sEdge.begin(), sEdge.end());
}

double st_RaisedTol(int iIndex, double dTol0)
{
    double d = 0.0;
    if (ax_GetTolByIndex(iIndex, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d < dTol0 ? dTol0 : d;
}

// The connector made for one run, deleted on every way out.
struct st_RunConnector {
    AX_ELEMENT* pzAttr = nullptr;
    st_RunConnector() = default;
    st_RunConnector(const st_RunConnector&) = delete;
    st_RunConnector& operator=(const st_RunConnector&) = delete;
    ~st_RunConnector()
    {
        if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
            ax_Warn("Free", 0, "DeleteElement");
    }
};

// The core of the in-body filling; throws on an aborting step.
int st_FillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fFillMethod, int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD(kCore, [&] {
        AX_CHECK(static_cast<unsigned>(fFillMethod) == 0 || static_cast<unsigned>(fFillMethod) == 1);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double dTol5 = st_RaisedTol(5, dTol0);
        const double dTol6 = st_RaisedTol(6, dTol0);
        if (adTol[0] > dDegenerateTol)
            dDegenerateTol = dTol6;
        if (nBridgeFace < 1)
            AX_RAISE("nBridgeFace < 1");
        AX_CHECK(apzBridgeFace != 0);

        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzBridgeFace[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        int32_t iMaxEdge = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");

        st_RunConnector zConnector;
        if (sp_CreateBridgeConnectorAttr(pzBody, 0, nullptr, &zConnector.pzAttr) != 0)
            AX_RAISE("sp_CreateBridgeConnectorAttr");

        for (int i = 0; i < nBridgeFace; ++i)
            KXU_GUARD_CLEAR(kCore, "st_MarkBridgeFaceEdgesAsConnector",
                            [&] { st_MarkBridgeFaceEdgesAsConnector(apzBridgeFace[i], zConnector.pzAttr); });

        std::vector<AX_ELEMENT*> vPiece;
        for (int i = 0; i < nBridgeFace; ++i) {
            AX_ELEMENT* pzFace = apzBridgeFace[i];
            int nPiece = 0;
            AX_ELEMENT** apzPiece = nullptr;
            const int iRc = sp_BreakBridgeFace(adTol, dTol5, 1, dAngle, &pzFace, &nPiece, &apzPiece);
            const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? nPiece : 0, apzPiece);
            if (iRc != 0)
                ax_Warn(kCore, iRc, "sp_BreakBridgeFace");
            vPiece.insert(vPiece.end(), v.begin(), v.end());
        }

        std::vector<int32_t> viSwept;
        for (AX_ELEMENT* pzPiece : vPiece) {
            bool bSwept = fFillMethod == 1;
            if (fFillMethod == 0) {
                const int iRc = sp_ProcessBridgeFace(adTol, dTol5, 90.0, pzPiece);
                if (iRc == 0) {
                    if (sp_ClearBridgeFaceAttr(&pzPiece, 0) != 0)
                        AX_RAISE("sp_ClearBridgeFaceAttr");
                    continue;
                }
                // Intersection geometry out of reach is expected.
                if (iRc == 11)
                    erClear();
                else
                    ax_Warn(kCore, iRc, "sp_ProcessBridgeFace");
                bSwept = fSweptFallback != 0;
            }
            if (!bSwept)
                continue;
            if (const int iRc = sp_FillBridgeFaceBySweptFace(adTol, dTol5, fFillMethod == 1 ? 1 : 0, &pzPiece, &viSwept))
                ax_Warn(kCore, iRc, "sp_FillBridgeFaceBySweptFace");
        }
        if (!viSwept.empty())
            if (const int iRc = sp_RemoveDegeneratedFaces(dDegenerateTol, viSwept))
                ax_Warn(kCore, iRc, "sp_RemoveDegeneratedFaces");

        if (fStitchG1) {
            const std::vector<AX_ELEMENT*> vEdge = st_CollectTargetWorkEdge(pzBody, iMaxEdge, 1, &zConnector.pzAttr);
            if (!vEdge.empty() &&
                ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, static_cast<int>(vEdge.size()), vEdge.data()) != 0)
                AX_RAISE("ax_StitchEdgesWithConnectingG1ContinuousEdges");
        }
        if (fFillFree) {
            const std::vector<AX_ELEMENT*> vEdge = st_CollectTargetWorkEdge(pzBody, iMaxEdge, 1, &zConnector.pzAttr);
            if (!vEdge.empty() && ax_FillFreeEdgesWithoutCleaningWF2(adTol, static_cast<int>(vEdge.size()),
                                                                     vEdge.data(), iFreeFillOption, 0, 0) != 0)
                AX_RAISE("ax_FillFreeEdgesWithoutCleaningWF2");
        }
        if (ax_CleanTemporaryCurves(pzBody, 0, nullptr, iMaxEdge) != 0)
            AX_RAISE("ax_CleanTemporaryCurves");
        return 0;
    });
}

} // namespace

int sp_FillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceAll", 99, [&] {
        AX_CHECK(apzBridgeFace != 0);
        if (nBridgeFace <= 0)
            return 0;
        KspFillBridgeFaceAll zModification(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, fSweptFallback,
                                           fStitchG1, fFillFree, iFreeFillOption);
        if (zModification.DoAllProcess() != 0)
            AX_RAISE("DoAllProcess");
        return 0;
    });
}

int sp_FillBridgeFaceWithFreeEdgeAll(double dAngle, double dDegenerateTol, int nBridgeFace,
                                     AX_ELEMENT* const* apzBridgeFace, int fSweptFallback, int fStitchG1,
                                     int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceWithFreeEdgeAll", 99, [&] {
        return st_FillBridgeFaceAll(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, 0, fSweptFallback, fStitchG1,
                                    fFillFree, iFreeFillOption);
    });
}

int sp_FillBridgeFaceAllBySweptFace(double dAngle, double dDegenerateTol, int nBridgeFace,
                                    AX_ELEMENT* const* apzBridgeFace, int fStitchG1, int fFillFree,
                                    int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceAllBySweptFace", 99, [&] {
        return st_FillBridgeFaceAll(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, 1, 0, fStitchG1, fFillFree,
                                    iFreeFillOption);
    });
}

int sp_ProcessBridgeConnector(AX_ELEMENT* pzBridgeConnector)
{
    return KXU_GUARD_RC("sp_ProcessBridgeConnector", 99, [&] {
        AX_CHECK(pzBridgeConnector != 0);
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("sp_GetInfoBridgeConnectorAttr", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_GetInfoBridgeConnectorAttr(pzBridgeConnector, pn, papz);
            });
        for (AX_ELEMENT* pzEdge : vEdge) {
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            if (nUvc == 0) {
                AX_ELEMENT* pz = pzEdge;
                ax_deledg(&pz);
            } else if (nUvc == 1 && sp_MarkFilletWorkEdge(pzEdge, SP_WORK_EDGE_FREE) != 0) {
                AX_RAISE("sp_MarkFilletWorkEdge");
            }
        }
        return 0;
    });
}
