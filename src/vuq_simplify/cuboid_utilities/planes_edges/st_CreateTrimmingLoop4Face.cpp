/*
 * Turns a ring of edges into one trimming loop on a face. It reads the end vertices of each edge,
 * walks the ring to find which way each edge must run, and passes edges and directions to the
 * factory. The loop is created only after the ring has proved closed.
 */
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_uv/ax_stfcpu.h"

#include <vector>

int st_CreateTrimmingLoop4Face(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_CreateTrimmingLoop4Face", 99, [&] {
        AX_CHECK(nEdge >= 2 && apzEdge != nullptr && pzFace != nullptr);
        std::vector<AX_ELEMENT*> vStart(static_cast<size_t>(nEdge)), vEnd(static_cast<size_t>(nEdge));
        for (int i = 0; i < nEdge; ++i)
            if (ax_GetEdgeVertices(apzEdge[i], &vStart[static_cast<size_t>(i)], &vEnd[static_cast<size_t>(i)]) != 0)
                AX_RAISE("ax_GetEdgeVertices");
        // The first edge runs towards the vertex it shares with the second.
        std::vector<int> vDir(static_cast<size_t>(nEdge), 1);
        // Vertices are compared by pointer, so ends that merely coincide in space do not chain.
        const bool bEndShared = vEnd[0] == vStart[1] || vEnd[0] == vEnd[1];
        vDir[0] = bEndShared ? 1 : -1;
        AX_ELEMENT* pzAt = bEndShared ? vEnd[0] : vStart[0];
        // pzAt is the open end of the chain. For edges A-B, C-B, C-A it moves B, C, A and the
        // directions become 1, -1, 1.
        for (size_t i = 1; i < vDir.size(); ++i) {
            if (vStart[i] == pzAt) {
                vDir[i] = 1;
                pzAt = vEnd[i];
            } else if (vEnd[i] == pzAt) {
                vDir[i] = -1;
                pzAt = vStart[i];
            } else {
                AX_RAISE("Internal error");
            }
        }
        // The walk must come back to the vertex where the first edge began.
        if (pzAt != (vDir[0] == 1 ? vStart[0] : vEnd[0]))
            AX_RAISE("Internal error");
        vuq::KelBrepFactory zFactory;
        if (zFactory.CreateTrimLoop(pzFace, nEdge, apzEdge, vDir.data(), nullptr, nullptr) == nullptr)
            AX_RAISE("CreateTrimLoop");
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        return 0;
    });
}
