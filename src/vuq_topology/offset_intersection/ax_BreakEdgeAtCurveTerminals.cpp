/*
 * Splits the edges of a set of faces where curves end, by way of temporary vertices. The edges are
 * collected first, then vertices are made at the curve ends, and both lists go to a single
 * ax_BreakEdgeByVertexAll call. A local guard object holds the ids of the new vertices, and its
 * destructor does the cleanup on a normal return as well as on a raised failure.
 */
#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vec3_internal.h"

#include <vector>

namespace {

// The temporary vertices by id: deleted on every way out unless an edge
// uses them by then (ax_delvtx refuses a vertex that is not isolated).
struct st_TemporaryVertices {
    // Ids are kept instead of pointers: each is looked up again at cleanup, and a vertex that is
    // gone by then gives null and is skipped.
    std::vector<int> viId;
    st_TemporaryVertices() = default;
    // A copy would run the same deletions a second time.
    st_TemporaryVertices(const st_TemporaryVertices&) = delete;
    st_TemporaryVertices& operator=(const st_TemporaryVertices&) = delete;
    ~st_TemporaryVertices()
    {
        for (int iId : viId) {
            AX_ELEMENT* pzVertex = st_FindById(iId, ax_ckvxid);
            // A refusal is expected for a vertex an edge has taken over, so it must not be left
            // behind as an error.
            if (pzVertex != nullptr && ax_delvtx(&pzVertex) != 0)
                erClear();
        }
    }
};

} // namespace

int ax_BreakEdgeAtCurveTerminals(const double adTole[3], double dTol, int nFace, AX_ELEMENT* const* apzFace,
                                 int nCurve, NW_CURVE* const* apzCurve)
{
    return KXU_GUARD_RC("ax_BreakEdgeAtCurveTerminals", 99, [&] {
        // Tested before the arguments are checked, so a call without curves succeeds even with no
        // faces.
        if (nCurve <= 0 || apzCurve == nullptr)
            return 0;
        AX_CHECK(adTole != 0 && apzFace != 0 && nFace > 0);
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");
        // Copied so that the collected array can be freed at once, before a later step can raise.
        // A null array gives an empty list.
        const std::vector<AX_ELEMENT*> vpzEdge(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
        void* pv = apzEdge;
        ax_free(&pv);
        st_TemporaryVertices zTemp;
        std::vector<AX_ELEMENT*> vpzVertex;
        for (int i = 0; i < nCurve; ++i) {
            double adEnd[2][3];
            if (apzCurve[i] == nullptr || gm_GetNbcTerminals(adTole, apzCurve[i], 0, adEnd[0], adEnd[1], nullptr,
                                                             nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            int iId = 0;
            if (ax_mxvxid2(&iId) != 0)
                AX_RAISE("ax_mxvxid2");
            // On a closed curve a second vertex would fall on the first.
            const int nEnd = hx::Dist(adEnd[0], adEnd[1]) < dTol ? 1 : 2;
            for (int j = 0; j < nEnd; ++j) {
                AX_ELEMENT* pzVertex = nullptr;
                // Ids count up from the value just fetched: with 40, the two ends get 41 and 42.
                if (ax_AddVertex(++iId, 0, 0, 1, 0, -1, adEnd[j], &pzVertex) != 0 || pzVertex == nullptr)
                    AX_RAISE("ax_AddVertex");
                // Recorded at once, so that a failure at a later end or curve still removes this
                // vertex.
                zTemp.viId.push_back(iId);
                vpzVertex.push_back(pzVertex);
            }
        }
        if (vpzEdge.empty())
            return 0;
        std::vector<AX_ELEMENT*> vpzEdgeWork = vpzEdge;
        if (ax_BreakEdgeByVertexAll(static_cast<int>(vpzEdgeWork.size()), vpzEdgeWork.data(),
                                    static_cast<int>(vpzVertex.size()), vpzVertex.data(), 0, nullptr, nullptr) != 0)
            AX_RAISE("ax_BreakEdgeByVertexAll2");
        return 0;
    });
}
