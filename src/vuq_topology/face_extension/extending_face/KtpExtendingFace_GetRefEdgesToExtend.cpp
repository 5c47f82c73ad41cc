/*
 * Lists the reference edges of the face followed by the edges next to the two ends of their run,
 * as far as another face shares those. The neighbours are found by stepping through the loop from
 * the UV curves of the first and last reference edge, passing over degenerate curves. An edge
 * already listed isn't added again.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace vuq {

namespace {

// The edge of the UV curve when another face shares it; null for a free
// edge or no UV curve.
AX_ELEMENT* st_SharedEdgeOf(AX_ELEMENT* pzUvc)
{
    if (pzUvc == nullptr)
        return nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        AX_RAISE("ax_GetUvcNextInEdge");
    // The UV curves of an edge are linked to each other; no successor, or the curve itself as
    // successor, means that just this face uses the edge.
    if (pzNext == nullptr || pzNext == pzUvc)
        return nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

} // namespace

void KtpExtendingFace::GetRefEdgesToExtend(std::vector<AX_ELEMENT*>* pvpzEdge) const
{
    KXU_GUARD("ExtendingFace::GetRefEdgesToExtend", [&] {
        AX_CHECK(pvpzEdge != nullptr);
        int nEdge = 0;
        exface::AxBlock<AX_ELEMENT*> zEdges;
        GetEdges(&nEdge, &zEdges.p);
        // Work goes on in a local copy, so a failure in the steps below leaves the caller's list
        // as it was.
        std::vector<AX_ELEMENT*> vpzResult(zEdges.p, zEdges.p + nEdge);
        auto add = [&](AX_ELEMENT* pzEdge) {
            if (pzEdge != nullptr && std::find(vpzResult.begin(), vpzResult.end(), pzEdge) == vpzResult.end())
                vpzResult.push_back(pzEdge);
        };
        if (nEdge > 0) {
            // Both loop neighbours are tried at each end, which makes the direction of the run
            // irrelevant. For a run e0, e1 in a loop e0 to e3 with all edges shared, e0 offers e3
            // and e1, then e1 offers e0 and e2, giving e0, e1, e3, e2. With a single reference
            // edge the second pass finds nothing new.
            for (AX_ELEMENT* pzRef : {zEdges.p[0], zEdges.p[nEdge - 1]}) {
                AX_ELEMENT* pzUvc = nullptr;
                if (ax_GetEdgeUvcCorresponding2Face(pzRef, m_pzFace, &pzUvc) != 0 || pzUvc == nullptr)
                    AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
                AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
                if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev) != 0)
                    AX_RAISE("ax_GetNonDegenUvcPrevInLoop");
                add(st_SharedEdgeOf(pzPrev));
                if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
                    AX_RAISE("ax_GetNonDegenUvcNextInLoop");
                add(st_SharedEdgeOf(pzNext));
            }
        }
        *pvpzEdge = std::move(vpzResult);
    });
}

} // namespace vuq
