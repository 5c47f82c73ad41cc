/*
 * Helpers that run around the trimming of an extended chain: they widen the set of target faces,
 * split vertices and divide faces at intersection edges, and pick out side edges for stitching.
 * They keep no state of their own; what passes between them lies in the body's elements and in the
 * arrays and vectors of the caller. Each public function runs its work inside a guard, so a
 * failure raised deep in a step ends as return code 99, except in the face division, which has no
 * return code and lets the exception out. Results that must have a stable order are gathered in
 * sets ordered by element id, not by address.
 */
#include "vuq_simplify/extension_bridge/st_AppendRibRootToTargetFace.h"

#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceConnected.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
// Index passed to ax_GetTolByIndex; the value read there is taken as degrees and converted before
// it is compared with surface angles.
const int MODEL_TOL_ANGLE = 3;
const char ELEMENT_TYPE_EDGE = 2;
const int SIDE_END_START = 1;
const int SIDE_END_END = 2;

// The rib roots at one end of the chain: pzVertex the end vertex of face
// pzFace, pzEndEdge the chain's edge there.
void st_RibRootsAtEnd(const double adTol[3], double dAngleRad, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                      AX_ELEMENT* pzEndEdge, int nTarget, AX_ELEMENT* const* apzTarget,
                      std::vector<AX_ELEMENT*>* pvpzRoot)
{
    // Looks for the edge of the face that meets the chain's end edge at the end vertex. For a unit
    // square extended along x = 1, the end vertex (1, 1) leads to the edge y = 1.
    std::vector<AX_ELEMENT*> vpzUvc;
    if (ax_GetNeighborUvcInFace(pzVertex, pzEndEdge, pzFace, &vpzUvc) != 0)
        AX_RAISE("ax_GetNeighborUvcInFace");
    // Without exactly one neighbour there is no single edge to examine, so this end adds nothing
    // and the call is still a success.
    if (vpzUvc.size() != 1)
        return;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(vpzUvc[0], &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    const std::vector<AX_ELEMENT*> vpzFace = st_Take(nFace, apzFace);
    // An edge with one or two faces is an ordinary border or manifold edge. With a square, a flat
    // face beyond it and a rib on the same edge the count is 3 and the search goes on.
    if (vpzFace.size() <= 2)
        return;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    NF_SURFACE* pzSurface = spbridge::SurfaceOf(pzFace);
    for (AX_ELEMENT* pzCand : vpzFace) {
        if (pzCand == pzFace)
            continue;
        NF_SURFACE* pzCandSurface = spbridge::SurfaceOf(pzCand);
        // A candidate whose angle cannot be measured counts as tangent.
        double dMaxAngle = 0.0;
        gm_CheckAngleBetweenSurfaces(adTol, pzCurve, pzSurface, pzCandSurface, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, &dMaxAngle, nullptr, nullptr);
        // Both angles are in radians. A rib at right angles gives about 1.571 and passes, while a
        // flat continuation gives about 0 and is skipped.
        if (dMaxAngle < dAngleRad)
            continue;
        for (int i = 0; i < nTarget; ++i) {
            int nShared = 0;
            if (ax_IsFaceFaceConnected(pzCand, apzTarget[i], &nShared) != 0)
                AX_RAISE("ax_IsFaceFaceConnected");
            if (nShared > 0) {
                pvpzRoot->push_back(pzCand);
                // One shared edge with one target is enough; stopping here keeps a candidate that
                // borders several targets from being pushed repeatedly.
                break;
            }
        }
    }
}

} // namespace

int st_AppendRibRootToTargetFace(const double adTol[3], const std::deque<vuq::KtpExtendingFace>& dzExFace,
                                 int nTarget, AX_ELEMENT* const* apzTarget, std::vector<AX_ELEMENT*>* pvpzFace)
{
    return KXU_GUARD_RC("st_AppendRibRootToTargetFace", 99, [&] {
        AX_CHECK(pvpzFace != 0 && (nTarget == 0 || apzTarget != 0));
        double dAngleDeg = 0.0;
        if (ax_GetTolByIndex(MODEL_TOL_ANGLE, &dAngleDeg) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double dAngleRad = dAngleDeg * DEG_TO_RAD;

        // The chain's own faces can also lie on the edges examined at its ends, and must not
        // become targets of their own extension. The set serves only for lookups, so its address
        // order has no effect on the result.
        std::set<AX_ELEMENT*> sOwn;
        for (const vuq::KtpExtendingFace& z : dzExFace)
            sOwn.insert(z.GetFace());

        std::vector<AX_ELEMENT*> vpzRoot;
        // An empty chain has no ends, so the result is then just the target faces. With a single
        // face, front and back are the same face, examined once at its start vertex and once at
        // its end vertex.
        if (!dzExFace.empty()) {
            const vuq::KtpExtendingFace& zFirst = dzExFace.front();
            const vuq::KtpExtendingFace& zLast = dzExFace.back();
            st_RibRootsAtEnd(adTol, dAngleRad, zFirst.GetFace(), zFirst.GetStartVertex(),
                             zFirst.GetStartEdge().GetEdge(), nTarget, apzTarget, &vpzRoot);
            st_RibRootsAtEnd(adTol, dAngleRad, zLast.GetFace(), zLast.GetEndVertex(), zLast.GetEndEdge().GetEdge(),
                             nTarget, apzTarget, &vpzRoot);
        }

        // The set drops duplicates, such as a rib that is already a target or is found from both
        // ends. The filter on own faces applies to the roots alone; the caller's targets are all
        // kept.
        st_ElementIdSet sResult(apzTarget, apzTarget + nTarget);
        for (AX_ELEMENT* pz : vpzRoot)
            if (sOwn.count(pz) == 0)
                sResult.insert(pz);
        // The output is written only here, so it keeps its old contents after a failure, and
        // apzTarget may point into the same vector because its entries have been copied by now.
        pvpzFace->assign(sResult.begin(), sResult.end());
        return 0;
    });
}

int st_SeparateVertex(int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("st_SeparateVertex", 99, [&] {
        AX_CHECK(nFace == 0 || apzFace != 0);
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        // The edges have to be collected before the loop below clears the faces' lists, since they
        // are found through those faces.
        if (ax_CollectFFIEdgesFromFaces(nFace, apzFace, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectFFIEdgesFromFaces");
        const std::vector<AX_ELEMENT*> vpzEdge = st_Take(nEdge, apzEdge);
        for (int i = 0; i < nFace; ++i)
            ax_ClearFaceFFIEdge(apzFace[i]);
        // Splits that find nothing to split are no failure here.
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            // Both pointers start as null and the return code is not examined, so an edge whose
            // vertices cannot be read is passed over.
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd);
            if (pzStart != nullptr)
                ax_SplitVertexByLoopsInVertex(pzStart);
            if (pzEnd != nullptr)
                ax_SplitVertexByLoopsInVertex(pzEnd);
        }
        return 0;
    });
}

void st_DivideFacesByFFIEdges(int nFace, AX_ELEMENT** apzFace)
{
    static const char* const NAME = "st_DivideFacesByFFIEdges";
    KXU_GUARD(NAME, [&] {
        AX_CHECK(nFace == 0 || apzFace != 0);
        // All ids are read before the first division, while the handles are still valid. A failure
        // here is raised before any face has been changed.
        std::vector<int32_t> viId(static_cast<size_t>(nFace > 0 ? nFace : 0), -1);
        for (int i = 0; i < nFace; ++i)
            if (ax_getidx(apzFace[i], &viId[static_cast<size_t>(i)]) != 0)
                AX_RAISE("ax_getidx");
        for (int i = 0; i < nFace; ++i) {
            // The old handle may already be stale, so it is dropped before the lookup by id and
            // never used again.
            apzFace[i] = nullptr;
            if (ax_cmoxid(viId[static_cast<size_t>(i)], &apzFace[i]) != 0 || apzFace[i] == nullptr) {
                apzFace[i] = nullptr;
                continue;
            }
            bool bDivided = false;
            std::vector<AX_ELEMENT*> vpzFace;
            AX_ELEMENT* pzFace = apzFace[i];
            const int rc = ax_DivideFaceByFFIEdges(&pzFace, false, &bDivided, &vpzFace);
            // The error is logged and cleared so that one face that cannot be divided does not
            // stop the others. The new faces in vpzFace are not passed on; the caller sees just
            // the updated array entry.
            if (rc != 0)
                ax_ErrorClearHere(NAME, rc, "ax_DivideFaceByFFIEdges");
            // A face replaced by new faces is gone: its handle must not stay.
            apzFace[i] = pzFace;
        }
    });
}

int st_GetSideEdgesAtTConnections(_AX_BODY* pzBody, const std::vector<int32_t>& viNewEdgeId,
                                  AX_ELEMENT* pzTConnectionAttr, std::vector<StTConnectionSideEdge>* pvzSide)
{
    return KXU_GUARD_RC("st_GetSideEdgesAtTConnections", 99, [&] {
        AX_CHECK(pvzSide != 0);
        // Cleared up front and filled as edges are found, so after a later failure the list may be
        // incomplete.
        pvzSide->clear();
        st_ElementIdSet sNew;
        for (int32_t iId : viNewEdgeId) {
            AX_ELEMENT* pzEdge = nullptr;
            // An id that is no longer in the body is skipped without error, and an id given twice
            // yields one entry in the set.
            if (ax_SearchElementByIdInBody(pzBody, ELEMENT_TYPE_EDGE, iId, &pzEdge) == 0 && pzEdge != nullptr)
                sNew.insert(pzEdge);
        }
        int nT = 0;
        AX_ELEMENT** apzT = nullptr;
        if (ax_GetInfoTConnectionEdges(pzTConnectionAttr, &nT, &apzT) != 0)
            AX_RAISE("ax_GetInfoTConnectionEdges");
        const std::vector<AX_ELEMENT*> vpzT = st_Take(nT, apzT);
        const st_ElementIdSet sT(vpzT.begin(), vpzT.end());

        // Whether a non-degenerate edge around the vertex is a T-connection edge.
        auto touches = [&](AX_ELEMENT* pzVertex) {
            int nAround = 0;
            AX_ELEMENT** apzAround = nullptr;
            if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nAround, &apzAround) != 0)
                AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
            for (AX_ELEMENT* pz : st_Take(nAround, apzAround))
                if (sT.count(pz) != 0)
                    return true;
            return false;
        };
        for (AX_ELEMENT* pzEdge : sNew) {
            // A T-connection edge lies around its own vertices and would otherwise count as
            // touching itself.
            if (sT.count(pzEdge) != 0)
                continue;
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            const bool bStart = touches(pzStart);
            const bool bEnd = touches(pzEnd);
            if (bStart || bEnd) {
                int32_t iId = -1;
                if (ax_getidx(pzEdge, &iId) != 0)
                    AX_RAISE("ax_getidx");
                // One entry per edge even when both ends touch, and the start wins: an edge from
                // (1, 0) to (5, 0) between T-connection edges (0, 0)-(1, 0) and (5, 0)-(6, 0) is
                // recorded once with code 1.
                pvzSide->push_back({iId, bStart ? SIDE_END_START : SIDE_END_END});
            }
        }
        return 0;
    });
}

int st_StitchSideEdges(const double adTol[3], _AX_BODY* pzBody, const std::vector<int32_t>& viNewEdgeId,
                       AX_ELEMENT* pzTConnectionAttr)
{
    return KXU_GUARD_RC("st_StitchSideEdges", 99, [&] {
        std::vector<StTConnectionSideEdge> vzSide;
        if (st_GetSideEdgesAtTConnections(pzBody, viNewEdgeId, pzTConnectionAttr, &vzSide) != 0)
            AX_RAISE("st_GetSideEdgesAtTConnections");
        // Calls the overload that takes the collected side edges, not this function again. It is
        // called even when the list is empty, and its return code goes to the caller unchanged.
        return st_StitchSideEdges(adTol, vzSide);
    });
}
