/*
 * Counts how often the given faces use each edge and reports whether a non-degenerate edge is used
 * once, or more than twice. The public function only adds the guard that turns exceptions into 99.
 * st_Check clears the outputs, collects the edges with their use counters, and walks them until no
 * answer can change any more.
 */
#include "vuq_topology/face_division/ax_IsExistFreeAndNonManiEdgeInFaces.h"

#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const NAME = "ax_IsExistFreeAndNonManiEdgeInFaces";
enum : int { AX_RC_INTERNAL = 99 };

int st_Check(int nFace, AX_ELEMENT* const* apzFace, int* pbExistFreeEdge, int* pbExistNonManiEdge,
             st_ElementIdSet* pzNonManiEdges)
{
    // Tested before the outputs are cleared, so a call that asks for no flag leaves the caller's
    // set as it was.
    KXU_ASSERT(pbExistFreeEdge || pbExistNonManiEdge);
    if (pbExistFreeEdge != nullptr)
        *pbExistFreeEdge = 0;
    if (pbExistNonManiEdge != nullptr)
        *pbExistNonManiEdge = 0;
    if (pzNonManiEdges != nullptr)
        pzNonManiEdges->clear();
    // No faces is a valid question: both flags stay 0 and apzFace is not read.
    if (nFace <= 0)
        return 0;

    StAxArray<AX_ELEMENT*> zEdge;
    StAxArray<int> zUse;
    if (ax_CollectAllEdgeInFacesWithCounter(nFace, apzFace, &zEdge.n, &zEdge.p, &zUse.p) != 0)
        throw KxuRuntimeErrorWithMsg("ax_CollectAllEdgeInFacesWithCounter", __FILE__, __LINE__);
    bool bFree = false, bNonMani = false;
    for (int i = 0; i < zEdge.n; ++i) {
        if (Ax_IsEdgeDegenCurve(zEdge[i]))
            continue;
        const int nUse = zUse[i];
        if (nUse == 1 && !bFree) {
            bFree = true;
            // Stopping here needs the other flag to be settled or not asked for. With a set the
            // walk must reach the end, because a later edge may still have to be inserted.
            if (pzNonManiEdges == nullptr && (bNonMani || pbExistNonManiEdge == nullptr))
                break;
        } else if (nUse > 2) {
            bNonMani = true;
            if (pzNonManiEdges != nullptr)
                pzNonManiEdges->insert(zEdge[i]);
            else if (bFree || pbExistFreeEdge == nullptr)
                break;
        }
    }
    if (pbExistFreeEdge != nullptr)
        *pbExistFreeEdge = bFree ? 1 : 0;
    if (pbExistNonManiEdge != nullptr)
        *pbExistNonManiEdge = bNonMani ? 1 : 0;
    return 0;
}

} // namespace

int ax_IsExistFreeAndNonManiEdgeInFaces(int nFace, AX_ELEMENT* const* apzFace, int* pbExistFreeEdge,
                                        int* pbExistNonManiEdge, st_ElementIdSet* pzNonManiEdges)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_Check(nFace, apzFace, pbExistFreeEdge, pbExistNonManiEdge, pzNonManiEdges); });
}
