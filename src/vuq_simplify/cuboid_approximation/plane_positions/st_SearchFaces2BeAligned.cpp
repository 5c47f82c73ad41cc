/*
 * Collects faces that belong together by growing outward from a start face, over given edges and
 * around given vertices. st_SearchFaces2BeAligned walks the loops of each newly found face and
 * crosses an edge if it is in setEdge; at a vertex in setVertex it asks
 * st_CollectFace2AlignAroundVtx for faces that touch there without a common edge. The search ends
 * when a round finds no new face. Keeping the same setGrouped over several calls stops a face
 * already grouped from starting another search.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_SearchFaces2BeAligned.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACFacePlanes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"

// Appends the faces at the vertex whose plane has the same axis as that of pzFace and that share
// no edge with it. If a read fails midway, vFaceOut may already hold some faces, so a caller
// should use it only on 0.
int st_CollectFace2AlignAroundVtx(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, std::vector<AX_ELEMENT*>& vFaceOut)
{
    return KXU_GUARD_RC("st_CollectFace2AlignAroundVtx", 99, [&] {
        const int eAxis = kspac::ReadFacePlane(pzFace).eAxis;
        const std::vector<AX_ELEMENT*> vFace = kspac::ReadElements(
            "ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetVertexAllFace(pzVertex, pn, pa); });
        for (AX_ELEMENT* pzOther : vFace) {
            if (pzOther == pzFace || kspac::ReadFacePlane(pzOther).eAxis != eAxis)
                continue;
            const std::vector<AX_ELEMENT*> vCommon = kspac::ReadElements(
                "ax_GetFaceFaceCommonEdges",
                [&](int* pn, AX_ELEMENT*** pa) { return ax_GetFaceFaceCommonEdges(pzFace, pzOther, pn, pa); });
            if (vCommon.empty())
                vFaceOut.push_back(pzOther);
        }
        return 0;
    });
}

// Works on local sets and writes the results at the end, so a failed read during the search leaves
// vGroup and setGrouped as they were.
int st_SearchFaces2BeAligned(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vGroup, const ST_ELEMENT_ID_SET& setEdge,
                             const ST_ELEMENT_ID_SET& setVertex, ST_ELEMENT_ID_SET& setGrouped)
{
    return KXU_GUARD_RC("st_SearchFaces2BeAligned", 99, [&] {
        AX_CHECK(pzFace != nullptr);
        if (setGrouped.count(pzFace) != 0)
            return 0;
        std::vector<AX_ELEMENT*> vFound = {pzFace};
        ST_ELEMENT_ID_SET setInGroup = {pzFace}, setDoneVertex;
        std::vector<AX_ELEMENT*> vFrontier = {pzFace};
        // The set rejects faces seen before, which stops the search from running in circles, while
        // vFound keeps the order of discovery with pzFace in front.
        auto fJoin = [&](AX_ELEMENT* pzNew, std::vector<AX_ELEMENT*>& vNext) {
            if (setInGroup.insert(pzNew).second) {
                vFound.push_back(pzNew);
                vNext.push_back(pzNew);
            }
        };
        while (!vFrontier.empty()) {
            std::vector<AX_ELEMENT*> vNext;
            for (AX_ELEMENT* pzF : vFrontier) {
                const std::vector<AX_ELEMENT*> vLoop = kspac::ReadElements(
                    "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetFaceAllLoop(pzF, pn, pa); });
                for (AX_ELEMENT* pzLoop : vLoop) {
                    const std::vector<AX_ELEMENT*> vUvc = kspac::ReadElements(
                        "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetLoopAllUVc(pzLoop, pn, pa); });
                    for (AX_ELEMENT* pzUvc : vUvc) {
                        AX_ELEMENT* pzEdge = nullptr;
                        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                            AX_RAISE("ax_GetUvcEdge");
                        AX_ELEMENT* pzStart = nullptr;
                        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzStart, nullptr, nullptr, nullptr) != 0)
                            AX_RAISE("ax_GetUvcInfoInLoop");
                        // A vertex is marked on first sight, so only the first face to reach it
                        // looks around it, and the axis of that face decides which others join.
                        if (pzStart != nullptr && setDoneVertex.insert(pzStart).second &&
                            setVertex.count(pzStart) != 0) {
                            std::vector<AX_ELEMENT*> vAround;
                            // A vertex whose faces cannot be read adds none.
                            if (st_CollectFace2AlignAroundVtx(pzF, pzStart, vAround) == 0)
                                for (AX_ELEMENT* pzAround : vAround)
                                    fJoin(pzAround, vNext);
                        }
                        AX_ELEMENT* pzPartner = nullptr;
                        if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
                            AX_RAISE("ax_GetUvcNextInEdge");
                        // Without another curve on the edge there is no face across it. For an
                        // edge in setEdge the face beyond joins with no test of its axis.
                        if (pzPartner == nullptr || pzPartner == pzUvc || setEdge.count(pzEdge) == 0)
                            continue;
                        AX_ELEMENT* pzAcross = nullptr;
                        if (ax_GetUvcFace(pzPartner, &pzAcross) != 0 || pzAcross == nullptr)
                            AX_RAISE("ax_GetUvcFace");
                        fJoin(pzAcross, vNext);
                    }
                }
            }
            vFrontier.swap(vNext);
        }
        // A start face that stays alone is marked too and will not be searched again. vGroup is
        // then left untouched, so the caller must not read an old content as a new group.
        setGrouped.insert(vFound.begin(), vFound.end());
        if (vFound.size() > 1)
            vGroup = vFound;
        return 0;
    });
}
