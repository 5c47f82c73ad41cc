/*
 * Finds the boundary loops of faces lying on one plane. It collects the edges of all the faces,
 * drops those interior to the set and passes the rest with the normal to the planar classifier,
 * which fills the six outputs directly. The faces are taken as one set and not first split into
 * connected groups, and each step that fails has its own return code.
 */
#include "vuq_topology/edge_sequence/ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesOnPlaneIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/st_RemoveNoIntEdgeFromArray.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include <set>
#include <vector>

namespace {

enum : int { FP_RC_NULL = 1, FP_RC_COLLECT = 2, FP_RC_BOUNDARY = 3, FP_RC_CLASSIFY = 11 };
enum : int { FP_CULL_DANGLING = 0 };

} // namespace

int ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge(int nFace, AX_ELEMENT** apzFace, const double adNormal[3],
                                                         int* pnPositive, int** ppnPositiveSize,
                                                         AX_ELEMENT**** ppapzPositive, int* pnOther,
                                                         int** ppnOtherSize, AX_ELEMENT**** ppapzOther)
{
    return KTP_STEP_GUARD("ax_ClassifyFacesOnPlaneIntoEdgeLoopsWithoutNoIntEdge", [&] {
        if (pnPositive == nullptr || pnOther == nullptr)
            KTP_RAISE(FP_RC_NULL, "NULL pointer");
        *pnPositive = 0;
        *pnOther = 0;
        for (int** ppn : {ppnPositiveSize, ppnOtherSize})
            if (ppn != nullptr)
                *ppn = nullptr;
        for (AX_ELEMENT**** pppz : {ppapzPositive, ppapzOther})
            if (pppz != nullptr)
                *pppz = nullptr;
        // Checked after the outputs are reset, so a call refused for its normal or faces still
        // leaves zero counts and null arrays.
        if (adNormal == nullptr || (nFace > 0 && apzFace == nullptr))
            KTP_RAISE(FP_RC_NULL, "NULL pointer");
        for (int i = 0; i < nFace; ++i)
            if (apzFace[i] == nullptr)
                KTP_RAISE(FP_RC_NULL, "NULL pointer");

        st_CollectedElementArray zEdge;
        if (nFace > 0 && ax_CollectAllEdgeInFaces(nFace, apzFace, &zEdge.n, &zEdge.ap) != 0)
            KTP_RAISE(FP_RC_COLLECT, "ax_CollectAllEdgeInFaces");
        std::vector<AX_ELEMENT*> vBoundary;
        // A count of zero or less gives an empty range, even with a null array, and a face given
        // twice enters the set once. The steps below still run then, on an empty edge list.
        const std::set<AX_ELEMENT*> setFace(apzFace, apzFace + (nFace > 0 ? nFace : 0));
        if (st_RemoveNoIntEdgeFromArray(zEdge.n, zEdge.ap, setFace, &vBoundary) != 0)
            KTP_RAISE(FP_RC_BOUNDARY, "st_RemoveNoIntEdgeFromArray");
        // Both outputs can hold the same outline: a plate with a square hole gives two loops of
        // four edges in each.
        if (ax_ClassifyEdgesOnPlaneIntoEdgeLoops(static_cast<int>(vBoundary.size()), vBoundary.data(), adNormal,
                                                 FP_CULL_DANGLING, pnPositive, ppnPositiveSize, ppapzPositive, pnOther,
                                                 ppnOtherSize, ppapzOther) != 0)
            KTP_RAISE(FP_RC_CLASSIFY, "ax_ClassifyEdgesOnPlaneIntoEdgeLoops");
        return 0;
    });
}
