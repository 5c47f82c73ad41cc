/*
 * Walks the edges at a vertex and collects their UV curves in one face, leaving out the excluded
 * edge. Results are appended as they are found, so those added before a failure stay in the
 * vector.
 */
#include "vuq_topology/face_extension/extending_face/ax_GetNeighborUvcInFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

int ax_GetNeighborUvcInFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzExcludedEdge, AX_ELEMENT* pzFace,
                            std::vector<AX_ELEMENT*>* pvpzUvc)
{
    return KXU_GUARD_RC("ax_GetNeighborUvcInFace", 99, [&] {
        AX_CHECK(pvpzUvc != 0);
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_GetVertexAllEdge");
        // Releases the edge array on the normal return and also when a lookup in the loop raises.
        struct Free {
            AX_ELEMENT** p;
            ~Free()
            {
                void* pv = p;
                ax_free(&pv);
            }
        } zFree{apzEdge};
        for (int i = 0; i < nEdge; ++i) {
            // A null pzExcludedEdge matches no edge, so the whole list is then used.
            if (apzEdge[i] == pzExcludedEdge)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            const int iRc = ax_GetUvcFromFaceAndEdge(pzFace, apzEdge[i], &pzUvc);
            // -1 not on the face; 1 an edge without UV curves.
            if (iRc > 1)
                AX_RAISE("ax_GetUvcFromFaceAndEdge");
            // Code 0 with a null curve is passed over, so no null is appended here.
            if (iRc == 0 && pzUvc != nullptr)
                pvpzUvc->push_back(pzUvc);
        }
        return 0;
    });
}
