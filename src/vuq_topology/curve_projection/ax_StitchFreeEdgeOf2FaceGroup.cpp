/*
 * Takes a snapshot of the free edges of group 0, then stitches them one at a time against whatever
 * free edges group 1 has at that moment. Stitching changes the topology, so no plain element list
 * is kept from one round to the next: temporary element groups hold the edges and the faces, and
 * each round reads their members again. All the groups must therefore exist before the first
 * stitch. Local failures are raised inside the guard, which is given 99 as its failure code.
 */
#include "vuq_topology/curve_projection/ax_StitchFreeEdgeOf2FaceGroup.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <vector>

namespace {

enum : int { MERGE_SHELLS = 1 };

// The free edges of the faces, degenerate ones left out. A face used more
// than twice along an edge is no reason to stop here.
std::vector<AX_ELEMENT*> st_FreeEdges(const std::vector<AX_ELEMENT*>& vFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vFace.size()), vFace.data(), 1, 0, &n, &apz);
    // The array goes to st_Take before the return code is tested, so a raise does not skip that
    // step.
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_CollectAllFreeEdgeInFaces2");
    return v;
}

std::vector<AX_ELEMENT*> st_Members(AX_ELEMENT* pzGroup)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzGroup, pn, papz); });
}

} // namespace

int ax_StitchFreeEdgeOf2FaceGroup(double dTolLimit, int nFace0, AX_ELEMENT* const* apzFace0, int nFace1,
                                  AX_ELEMENT* const* apzFace1)
{
    static const char* const FN = "ax_StitchFreeEdgeOf2FaceGroup";
    return KXU_GUARD_RC(FN, 99, [&]() -> int {
        // The order of the tests matters: counts (-1, 0) give error 1, while (0, 3) returns 0 even
        // with null arrays, since the pointers are checked last.
        if (nFace0 < 0 || nFace1 < 0)
            return ax_Fail(FN, 1, "error input");
        if (nFace0 == 0 || nFace1 == 0)
            return 0;
        AX_CHECK(apzFace0 && apzFace1);
        const std::vector<AX_ELEMENT*> vEdge0 = st_FreeEdges({apzFace0, apzFace0 + nFace0});
        if (vEdge0.empty())
            return 0;
        // Each free edge is followed through the stitching by a group of its
        // own: it may be broken or merged into another edge meanwhile.
        std::vector<std::unique_ptr<KelAutoTempElement>> vEdgeGroup;
        for (AX_ELEMENT* pzEdge : vEdge0) {
            // The holder is in the vector before its group is created, so groups already made stay
            // owned if a later creation raises.
            vEdgeGroup.push_back(std::make_unique<KelAutoTempElement>());
            if (ax_CreateTempElementGroup(1, &pzEdge, vEdgeGroup.back()->GetAddress()) != 0)
                AX_RAISE("ax_CreateTempElementGroup");
        }
        if (st_FreeEdges({apzFace1, apzFace1 + nFace1}).empty())
            return 0;
        KelAutoTempElement zFaceGroup;
        if (ax_CreateTempElementGroup(nFace1, apzFace1, zFaceGroup.GetAddress()) != 0)
            AX_RAISE("ax_CreateTempElementGroup");

        for (const auto& pzGroup : vEdgeGroup) {
            std::vector<AX_ELEMENT*> vEdge;
            for (AX_ELEMENT* pzEdge : st_Members(pzGroup->Get())) {
                int nUvc = 0;
                if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                    AX_RAISE("ax_GetEdgeNumUvc");
                // One UV curve means the edge is still free; pieces that an earlier round joined
                // to another face have more and drop out.
                if (nUvc == 1)
                    vEdge.push_back(pzEdge);
            }
            if (vEdge.empty())
                continue;
            const std::vector<AX_ELEMENT*> vFace1 = st_Members(zFaceGroup.Get());
            // Unlike a used-up edge of group 0, which only skips its round, a group 1 with nothing
            // left ends the whole run successfully.
            if (vFace1.empty())
                return 0;
            const std::vector<AX_ELEMENT*> vFree1 = st_FreeEdges(vFace1);
            if (vFree1.empty())
                return 0;
            // If the edge was split into 2 free pieces and group 1 has 5 free edges, 7 edges are
            // passed.
            vEdge.insert(vEdge.end(), vFree1.begin(), vFree1.end());
            if (ax_StitchEdgesWithTol4(dTolLimit, static_cast<int>(vEdge.size()), vEdge.data(), 0, MERGE_SHELLS, 0,
                                       nullptr, nullptr) != 0)
                AX_RAISE("ax_StitchEdgesWithTol4");
        }
        return 0;
    });
}
