/*
 * Reads the end vertices of each edge once, merges edges pairwise in a disjoint set wherever two
 * share a vertex, and copies the index groups into C arrays. A local owner holds those arrays
 * until the very end, so an exception on the way frees them and the guard turns it into the return
 * code. The outputs are written after the last step that can fail, so a failed call leaves them as
 * they were.
 */
#include "vuq_topology/shell_path_extrusion/ax_ClassifyEdgesIntoEdgeGraphs.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <vector>

namespace {

const int RC_EXCEPTION = 99;

struct EdgeEnds {
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
};

EdgeEnds st_GetEnds(AX_ELEMENT* pzEdge)
{
    EdgeEnds z;
    // The null test comes first, so a null edge is reported under the same text as a failed read.
    if (pzEdge == nullptr || ax_GetEdgeVertices(pzEdge, &z.apzVertex[0], &z.apzVertex[1]) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    return z;
}

// A missing vertex is no vertex: two edges that both lack one end are not
// joined there.
bool st_IsConnected2Edges(const EdgeEnds& a, const EdgeEnds& b)
{
    for (AX_ELEMENT* pzA : a.apzVertex)
        for (AX_ELEMENT* pzB : b.apzVertex)
            if (pzA != nullptr && pzA == pzB)
                return true;
    return false;
}

// Frees the graph arrays unless they were handed out.
struct GraphArrays {
    // The destructor passes this as the length of the outer array, so it has to be set before that
    // array is allocated.
    int nGraph = 0;
    int* aiSize = nullptr;
    AX_ELEMENT*** apapzGraph = nullptr;
    ~GraphArrays()
    {
        if (apapzGraph != nullptr)
            MogFreePointerArray(nGraph, &apapzGraph);
        MogFreeMemory(&aiSize);
    }
};

} // namespace

int ax_ClassifyEdgesIntoEdgeGraphs(int nEdge, AX_ELEMENT** apzEdge, int* pnGraph, int** paiGraphSize,
                                   AX_ELEMENT**** papapzGraph)
{
    return KXU_GUARD_RC("ax_ClassifyEdgesIntoEdgeGraphs", RC_EXCEPTION, [&] {
        AX_CHECK(nEdge >= 0);
        AX_CHECK(nEdge == 0 || apzEdge != 0);
        // Each edge's vertices are read once, not once per pair.
        std::vector<EdgeEnds> vzEnds;
        vzEnds.reserve(static_cast<size_t>(nEdge));
        for (int i = 0; i < nEdge; ++i)
            vzEnds.push_back(st_GetEnds(apzEdge[i]));
        KtpDisjointSet zSet(nEdge);
        for (int i = 0; i < nEdge; ++i)
            for (int j = i + 1; j < nEdge; ++j)
                if (!zSet.IsSameGroup(i, j) && st_IsConnected2Edges(vzEnds[static_cast<size_t>(i)],
                                                                    vzEnds[static_cast<size_t>(j)]))
                    zSet.Unite(i, j);
        std::vector<std::vector<int>> vvGroup;
        zSet.GetGroups(vvGroup);

        GraphArrays z;
        z.nGraph = static_cast<int>(vvGroup.size());
        z.aiSize = static_cast<int*>(MogCallocMemory(vvGroup.size(), sizeof(int)));
        z.apapzGraph = static_cast<AX_ELEMENT***>(MogCallocMemory(vvGroup.size(), sizeof(AX_ELEMENT**)));
        for (size_t g = 0; g < vvGroup.size(); ++g) {
            const std::vector<int>& vGroup = vvGroup[g];
            z.aiSize[g] = static_cast<int>(vGroup.size());
            z.apapzGraph[g] = static_cast<AX_ELEMENT**>(MogCallocMemory(vGroup.size(), sizeof(AX_ELEMENT*)));
            for (size_t k = 0; k < vGroup.size(); ++k)
                z.apapzGraph[g][k] = apzEdge[vGroup[k]];
        }
        if (pnGraph != nullptr)
            *pnGraph = z.nGraph;
        if (paiGraphSize != nullptr) {
            *paiGraphSize = z.aiSize;
            // Clearing the member hands the array over; an output that was not asked for stays in
            // z and is freed there.
            z.aiSize = nullptr;
        }
        if (papapzGraph != nullptr) {
            *papapzGraph = z.apapzGraph;
            z.apapzGraph = nullptr;
        }
        return 0;
    });
}
