/*
 * Tests whether a planar face has a neighbour facing along the same axis, which would hold it in
 * place. Neighbours across the edges of its loops are tested first, then the faces that meet it at
 * a vertex. The first one with the same axis ends the search with false, and true needs both
 * passes to finish without an error.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsValidFace2Move.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// The facing axis; every face read here must be a plane.
int st_FaceAxis(AX_ELEMENT* pzFace)
{
    // Starting at -1 makes a successful call that sets no axis fail the range test as well.
    int eAxis = -1;
    if (GetFacePlaneDataFromNbf(pzFace, &eAxis, nullptr, nullptr) != 0 || eAxis < 0 || eAxis > 2)
        AX_RAISE("Util::GetFacePlaneDataFromNbf");
    return eAxis;
}

} // namespace

bool st_IsValidFace2Move(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_IsValidFace2Move", false, [&] {
        AX_CHECK(pzFace != nullptr);
        const int eAxis = st_FaceAxis(pzFace);
        // The axis alone is compared, not the sign, so a neighbour facing the opposite way blocks
        // too. A neighbour that is no plane raises here and so makes the whole answer false.
        auto fBlocks = [&](AX_ELEMENT* pzOther) { return st_FaceAxis(pzOther) == eAxis; };
        const std::vector<AX_ELEMENT*> vLoop =
            qfarr::ReadElements("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetFaceAllLoop(pzFace, pn, pa); });
        for (AX_ELEMENT* pzLoop : vLoop) {
            const std::vector<AX_ELEMENT*> vUvc = qfarr::ReadElements(
                "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetLoopAllUVc(pzLoop, pn, pa); });
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzNext == nullptr || pzNext == pzUvc)
                    continue; // a free edge
                AX_ELEMENT* pzOther = nullptr;
                if (ax_GetUvcFace(pzNext, &pzOther) != 0 || pzOther == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                // A face can meet itself along an edge, and such an edge does not block it.
                if (pzOther != pzFace && fBlocks(pzOther))
                    return false;
            }
        }
        // The edge pass misses faces that touch this one at a corner without sharing an edge. Edge
        // neighbours may turn up again here, which costs time but cannot change the answer.
        const std::vector<AX_ELEMENT*> vVertex = qfarr::ReadElements(
            "ax_GetFaceAllVertex", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetFaceAllVertex(pzFace, 1, pn, pa); });
        for (AX_ELEMENT* pzVertex : vVertex) {
            const std::vector<AX_ELEMENT*> vFace = qfarr::ReadElements(
                "ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetVertexAllFace(pzVertex, pn, pa); });
            for (AX_ELEMENT* pzOther : vFace)
                if (pzOther != pzFace && fBlocks(pzOther))
                    return false;
        }
        return true;
    });
}
