/*
 * Replaces one uv curve of a face loop by uv curves built from a chain of intersection curves. For
 * each curve the two connector vertices come first, then the edge between them, then the uv curve
 * on the loop's surface. The maps in the context carry vertices and edges from call to call, so
 * neighbouring curves, and later replacements given the same context, share them. A curve that
 * shrinks to a point is reported as -1, which is no failure; positive codes are. The loop is
 * changed only after every new uv curve exists, so a failure up to then has little to undo.
 */
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvTopology.h"

#include "vuq_simplify/fillet_intersection/sp_FilletStepHook.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"

#include <cmath>
#include <vector>

bool st_CompareIdAttrPtr::operator()(const mox::KxmAttribute* a, const mox::KxmAttribute* b) const
{
    const int32_t iA = a != nullptr ? a->GetElementId() : -1;
    const int32_t iB = b != nullptr ? b->GetElementId() : -1;
    // The id decides first, which keeps the order independent of addresses: 7 comes before 12
    // wherever the objects lie. Null counts as -1 and so sorts before ids from 0 up.
    if (iA != iB)
        return iA < iB;
    return a < b; // two unsaved attributes may share an id; keep them apart
}

// A vertex that stands in for the point where the extended faces meet
// (it lay within a tolerance of it, as the corners of a rounding narrower
// than that do) goes there, and its edges' ends follow: left where it was,
// it would tilt the faces that meet at the sharp edge. The faces are
// bounded by the uv-curves, which are made again from the refitted curves;
// an edge of a fillet face goes with the fillet and keeps its own.
int st_MoveVertexOntoPoint(AX_ELEMENT* pzVertex, const double adPoint[3])
{
    static const char* const acName = "st_MoveVertexOntoPoint";
    double adOld[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, adOld) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    // The comparison is exact, without a tolerance: even a tiny offset moves the vertex and refits
    // its edges, while an equal position leaves them all untouched.
    if (adOld[0] == adPoint[0] && adOld[1] == adPoint[1] && adOld[2] == adPoint[2])
        return 0;
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(acName, 12, "ax_GetVertexPoint");
    // The point has to move before the loop below, which fits the edge ends to the vertex's
    // position.
    if (ax_SetPointGeometry(pzPoint, adPoint) != 0)
        return ax_Fail(acName, 13, "ax_SetPointGeometry");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRcEdge = ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge);
    // The array is handed to st_Take before the return code is tested, with a count of 0 on
    // failure, so entries of a failed query are never read.
    const std::vector<AX_ELEMENT*> vpzEdge = st_Take(iRcEdge == 0 ? nEdge : 0, apzEdge);
    if (iRcEdge != 0)
        return ax_Fail(acName, 14, "ax_GetVertexAllEdge");
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        if (st_FitEdgeTerminalToVtx(pzEdge) != 0)
            return ax_Fail(acName, 15, "st_FitEdgeTerminalToVtx");
        // Fetched after the fit, because the uv curves below must be made from the refitted curve
        // and not from the one before it.
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 16, "ax_GetEdgeGeometryPtr");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iRcUvc = ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc);
        const std::vector<AX_ELEMENT*> vpzUvc = st_Take(iRcUvc == 0 ? nUvc : 0, apzUvc);
        if (iRcUvc != 0)
            return ax_Fail(acName, 17, "ax_GetEdgeAllUvc");
        // One fillet face is enough to exempt the whole edge: if it lies between a fillet face and
        // a plane, the uv curve on the plane is left alone too.
        bool bOfFillet = false;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            AX_ELEMENT* pzFace = nullptr;
            AX_ELEMENT* pzFillet = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                return ax_Fail(acName, 19, "ax_GetUvcFace");
            // A uv curve without a face cannot belong to a fillet and is passed over.
            if (pzFace != nullptr && sp_GetRelatedFilletFaceAttr(pzFace, &pzFillet) != 0)
                return ax_Fail(acName, 20, "sp_GetRelatedFilletFaceAttr");
            bOfFillet = bOfFillet || pzFillet != nullptr;
        }
        if (bOfFillet)
            continue;
        // A face whose surface does not reach the point yet gets its
        // uv-curves when it is extended to the new edges.
        for (AX_ELEMENT* pzUvc : vpzUvc)
            if (const int iRc = ax_AttachUv3dGeometry(pzUvc, pzCurve, 2))
                ax_ErrorClear(acName, iRc, "ax_AttachUv3dGeometry", __FILE__, __LINE__);
    }
    // Failed attachments were cleared above, so success here does not promise that every uv curve
    // was remade.
    return 0;
}

int st_CreateVertexFromConnector(mox::KxmAttribute* pzConnector, st_FilletReplaceContext* pzContext,
                                 AX_ELEMENT** ppzVtx)
{
    static const char* const acName = "st_CreateVertexFromConnector";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzVtx);
        KXU_CHECK(pzConnector != nullptr && pzContext != nullptr);
        // One connector gives one vertex per context. Two curves that meet at a connector
        // therefore get the same vertex, which is what joins their edges.
        auto it = pzContext->mapConnectorVertex.find(pzConnector);
        if (it != pzContext->mapConnectorVertex.end()) {
            *ppzVtx = it->second;
            return 0;
        }
        double adCod[3] = {0, 0, 0};
        AX_ELEMENT* pzVertex = nullptr;
        KXU_CALL(acName, "sp_GetFilletIntCrvConnectorInfo",
                 sp_GetFilletIntCrvConnectorInfo(pzConnector, adCod, &pzVertex, nullptr, nullptr));
        // Without a vertex of its own the connector gets a new one at its coordinates, numbered
        // one past the largest vertex id (8 gives 9). An existing vertex is kept and moved to
        // those coordinates instead.
        if (pzVertex == nullptr) {
            int iMax = 0;
            KXU_CALL(acName, "ax_mxvxid2", ax_mxvxid2(&iMax));
            KXU_CALL(acName, "ax_AddVertex", ax_AddVertex(iMax + 1, 0, 0, 0, 0, -1, adCod, &pzVertex));
            KXU_CHECK(pzVertex);
        } else {
            KXU_CALL(acName, "st_MoveVertexOntoPoint", st_MoveVertexOntoPoint(pzVertex, adCod));
        }
        // Recorded only once the vertex is made or moved; after a failure there is no entry, and a
        // later call starts over.
        pzContext->mapConnectorVertex[pzConnector] = pzVertex;
        *ppzVtx = pzVertex;
        return 0;
    });
}

// Gives 0 with an edge, -1 for a curve that is only a point, or a positive code on failure. In the
// -1 case the output is not set and nothing is recorded, so a repeated request runs the tests
// again.
int st_CreateEdgeFromIntCrv(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzStartVtx, AX_ELEMENT* pzEndVtx,
                            st_FilletReplaceContext* pzContext, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_CreateEdgeFromIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzEdge);
        KXU_CHECK(pzIntCrv != nullptr && pzContext != nullptr);
        // An edge found here is returned as first made; the vertices passed in this time are not
        // looked at.
        auto it = pzContext->mapIntCrvEdge.find(pzIntCrv);
        if (it != pzContext->mapIntCrvEdge.end()) {
            *ppzEdge = it->second;
            return 0;
        }
        NW_CURVE* pzBaseRaw = nullptr;
        double dStart = 0.0, dEnd = 0.0;
        int bDegenerate = 0;
        KXU_CALL(acName, "sp_GetFilletIntCrvInfo",
                 sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzBaseRaw, &dStart, &dEnd, &bDegenerate, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
        // Ownership is taken before the degenerate test, so the early return frees the curve as
        // well.
        const sp_fic::CurvePtr pzBase(pzBaseRaw);
        if (bDegenerate != 0)
            return -1;
        KXU_CHECK(pzBase);
        double adTol[3] = {0, 0, 0};
        KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pzTrimmedRaw = nullptr;
        // The edge must span just the part between dStart and dEnd, while the stored base curve
        // may run further.
        const int iTrim = nwTrmNbs(&zTol, dStart, dEnd, pzBase.get(), &pzTrimmedRaw);
        // Wrapped before the result is tested, so a curve left by a failed trim is freed too.
        const sp_fic::CurvePtr pzTrimmed(pzTrimmedRaw);
        if (iTrim != 0 || !pzTrimmed) {
            // A curve too short to trim counts as a point when its ends meet.
            double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
            KXU_CALL(acName, "ax_gtptvc", ax_gtptvc(adTol, 0, dStart, pzBase.get(), adA, nullptr, nullptr));
            KXU_CALL(acName, "ax_gtptvc", ax_gtptvc(adTol, 0, dEnd, pzBase.get(), adB, nullptr, nullptr));
            const double dDist = std::sqrt((adA[0] - adB[0]) * (adA[0] - adB[0]) + (adA[1] - adB[1]) * (adA[1] - adB[1]) +
                                           (adA[2] - adB[2]) * (adA[2] - adB[2]));
            // With adTol[2] at 0.01, ends 0.004 apart make the curve a point, while ends 0.5 apart
            // mean that the trim really failed.
            if (dDist <= adTol[2])
                return -1;
            KxuThrowCallFailure(acName, iTrim, "hxVecDst", __FILE__, __LINE__);
        }
        int iMax = 0;
        KXU_CALL(acName, "ax_mxegid2", ax_mxegid2(&iMax));
        AX_ELEMENT* pzEdge = nullptr;
        KXU_CALL(acName, "ax_CreateEdge2",
                 ax_CreateEdge2(iMax + 1, 0, 1, 1, -1, 0, 0, -1, 0, -1, -1, -1, 0, 0, 0, nullptr, nullptr,
                                pzTrimmed.get(), &pzEdge));
        KXU_CHECK(pzEdge);
        KXU_CALL(acName, "ax_AttachVertexToEdge", ax_AttachVertexToEdge(pzEdge, pzStartVtx, pzEndVtx));
        // Entered after the vertices are attached, so a failure before this leaves no half-built
        // edge to be found by a later request.
        pzContext->mapIntCrvEdge[pzIntCrv] = pzEdge;
        KXU_CALL(acName, "sp_MarkFilletWorkEdge", sp_MarkFilletWorkEdge(pzEdge, 1));
        *ppzEdge = pzEdge;
        return 0;
    });
}

// Returns 0 with a uv curve, or -1 with the output unset when the curve is a point. In that case
// the work done is on the vertices: its two connectors come to share one, so the next curve of the
// chain starts where the previous one ended.
int st_CreateUvcFromIntCrv(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzTSur, int iDir,
                           st_FilletReplaceContext* pzContext, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "st_CreateUvcFromIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzUvc);
        KXU_CHECK(pzIntCrv != nullptr && pzContext != nullptr);
        mox::KxmAttribute* pzStartCon = nullptr;
        mox::KxmAttribute* pzEndCon = nullptr;
        KXU_CALL(acName, "sp_GetConnectorsFromFilletIntCrv",
                 sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &pzStartCon, &pzEndCon));
        AX_ELEMENT* pzStartVtx = nullptr;
        AX_ELEMENT* pzEndVtx = nullptr;
        // A curve tied to no connector fails here, as the null connector does not pass the check
        // inside the call.
        KXU_CALL(acName, "st_CreateVertexFromConnector", st_CreateVertexFromConnector(pzStartCon, pzContext, &pzStartVtx));
        KXU_CALL(acName, "st_CreateVertexFromConnector", st_CreateVertexFromConnector(pzEndCon, pzContext, &pzEndVtx));
        AX_ELEMENT* pzEdge = nullptr;
        const int iEdge = st_CreateEdgeFromIntCrv(pzIntCrv, pzStartVtx, pzEndVtx, pzContext, &pzEdge);
        // Only positive codes are failures; -1 must get through to the merge below.
        if (iEdge > 0)
            KxuThrowCallFailure(acName, iEdge, "st_CreateEdgeFromIntCrv", __FILE__, __LINE__);
        if (iEdge == 0) {
            AX_ELEMENT* pzUvc = nullptr;
            KXU_CALL(acName, "ax_adduv2",
                     ax_adduv2(pzTSur, pzEdge, nullptr, iDir, -1, 0, 0, 0, nullptr, nullptr, &pzUvc));
            *ppzUvc = pzUvc;
            return 0;
        }
        // Shrunk to a point: one vertex stands for both connectors.
        if (pzStartVtx != pzEndVtx) {
            // The merge gets the address of this copy, so pzEndVtx keeps the old handle value. The
            // loop below needs it to find the map entries to redirect; it is only compared, not
            // followed.
            AX_ELEMENT* pzMerged = pzEndVtx;
            // A merge that fails is cleared and the map stays as it is: both connectors keep their
            // own vertices, and the curve still yields no uv curve.
            if (!KXU_GUARD_CLEAR(acName, "ax_mrrkdx", [&] {
                    KXU_CALL(acName, "ax_mrrkdx", ax_mrrkdx(pzStartVtx, &pzMerged));
                }))
                return -1;
            // Every connector that stood on the merged vertex now stands on
            // the survivor; the merged handle is gone.
            for (auto& zEntry : pzContext->mapConnectorVertex)
                if (zEntry.second == pzEndVtx)
                    zEntry.second = pzStartVtx;
        }
        // Both connectors now give the start vertex. For a chain C0 to M, M to M2 (a point), M2 to
        // T, the third curve looks up M2, finds M's vertex and starts its edge there.
        pzContext->mapConnectorVertex[pzEndCon] = pzStartVtx;
        return -1;
    });
}

// Expects the uv curve to be in a loop. Undoing covers the loop and its uv curves only: vertices
// and edges already made stay in the context after a failure, where a later call with the same
// context finds them.
int st_ModifyFaceTopologyBy3IntersectionCurves(AX_ELEMENT* pzUvc, mox::KxmAttribute* pzBranch0,
                                               const st_FilletIntCrvChain& vChain, mox::KxmAttribute* pzBranch1,
                                               st_FilletReplaceContext* pzContext)
{
    static const char* const acName = "st_ModifyFaceTopologyBy3IntersectionCurves";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzUvc != nullptr && pzContext != nullptr);
        AX_ELEMENT* pzPrev = nullptr;
        if (sp_FilletStepFails(acName, ST_REPLACE_STEP_PREVIOUS, ax_GetUvcPrevInLoop(pzUvc, &pzPrev)))
            KxuThrowCallFailure(acName, 99, "ax_GetUvcPrevInLoop", __FILE__, __LINE__);
        KXU_CHECK(pzPrev);
        // The predecessor lies in the same loop, so its surface is the one the new uv curves need.
        // It also marks the place where they go in.
        AX_ELEMENT* pzTSur = nullptr;
        KXU_CALL(acName, "ax_GetUvcTSur", ax_GetUvcTSur(pzPrev, &pzTSur));

        // Loop order is the first branch, the chain, then the second branch. The second is walked
        // against its own direction, hence -1: with a chain of K1 and a branch K running from the
        // tail back to K1's end, the list is K1 with 1, K with -1.
        st_FilletIntCrvChain vAll;
        if (pzBranch0 != nullptr)
            vAll.push_back({pzBranch0, 1});
        vAll.insert(vAll.end(), vChain.begin(), vChain.end());
        if (pzBranch1 != nullptr)
            vAll.push_back({pzBranch1, -1});

        // Every new uv curve first; then the old one leaves the loop (unless
        // it is the loop's only one, the place the new ones go after) and
        // the new ones go in; the old one is deleted last. A failure before
        // that leaves the loop as it was.
        const bool bAlone = pzPrev == pzUvc;
        std::vector<AX_ELEMENT*> vNew;
        bool bOut = false;
        // The new uv curves leave their loop (if they reached it) and their
        // edges; the old one goes back after its predecessor.
        const auto Undo = [&] {
            // The new ones must go first: with them gone, the predecessor is again followed by the
            // old neighbour, and the old uv curve lands exactly in its former place. Return codes
            // are ignored, as a failure is already on its way to the caller.
            for (AX_ELEMENT* pzNew : vNew)
                ax_deluvc(1, pzNew);
            if (bOut)
                ax_InsertAfterUvc(pzPrev, pzUvc);
        };
        try {
            for (const st_FilletIntCrvEntry& z : vAll) {
                AX_ELEMENT* pzNew = nullptr;
                const int iRc = st_CreateUvcFromIntCrv(z.pzIntCrv, pzTSur, z.iDir, pzContext, &pzNew);
                // A curve that is a point returns -1 and adds nothing, so vNew can be shorter than
                // vAll.
                if (iRc == 0 && pzNew != nullptr)
                    vNew.push_back(pzNew);
                // The -1 is passed on as 0 so that it does not count as a failed step. The 99
                // stands in where the step is reported failed although the call gave no positive
                // code.
                if (sp_FilletStepFails(acName, ST_REPLACE_STEP_MAKE, iRc > 0 ? iRc : 0))
                    KxuThrowCallFailure(acName, iRc > 0 ? iRc : 99, "st_CreateUvcFromIntCrv", __FILE__, __LINE__);
            }
            if (!bAlone) {
                int bEmpty = 0;
                const int iRc = ax_RemoveFromListUvc(pzUvc, &bEmpty);
                // Set before the step is judged: if the removal worked but the step still counts
                // as failed, Undo knows it has to put the uv curve back.
                bOut = iRc == 0;
                if (sp_FilletStepFails(acName, ST_REPLACE_STEP_TAKE_OUT, iRc))
                    KxuThrowCallFailure(acName, iRc != 0 ? iRc : 99, "ax_RemoveFromListUvc", __FILE__, __LINE__);
            }
            // Moving the position along keeps the chain's order: after P come A, then B. Inserting
            // each one after P would give P, B, A.
            AX_ELEMENT* pzPos = pzPrev;
            for (AX_ELEMENT* pzNew : vNew) {
                if (sp_FilletStepFails(acName, ST_REPLACE_STEP_INSERT, ax_InsertAfterUvc(pzPos, pzNew)))
                    KxuThrowCallFailure(acName, 99, "ax_InsertAfterUvc", __FILE__, __LINE__);
                pzPos = pzNew;
            }
        } catch (...) {
            // Covers all steps up to the last insertion; the exception then goes on to the guard,
            // which turns it into the return code.
            Undo();
            throw;
        }
        // Out of the loop, a failed deletion leaves the loop closed by the
        // new ones; the loop's only uv curve, it stays alone in its loop.
        if (sp_FilletStepFails(acName, ST_REPLACE_STEP_DELETE, ax_deluvc(1, pzUvc))) {
            // Here the old uv curve never left the loop and bOut is false, so Undo only removes
            // the new ones beside it. In the other case undoing would break a loop that is already
            // complete.
            if (bAlone)
                Undo();
            KxuThrowCallFailure(acName, 99, "ax_deluvc", __FILE__, __LINE__);
        }
        return 0;
    });
}
