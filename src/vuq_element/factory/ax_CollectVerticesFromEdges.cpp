/*
 * Gathers the end vertices of a list of edges in a set and hands them out as an array. Errors are
 * thrown inside the guarded body instead of being returned one by one.
 */
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/factory/st_ElementSet.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

int ax_CollectVerticesFromEdges(int nEdge, AX_ELEMENT** apzEdge, int* pnVertex, AX_ELEMENT*** pppzVertex)
{
    static const char* const acName = "ax_CollectVerticesFromEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnVertex == nullptr)
            throw KxuRuntimeError("pnVertex != NULL", __FILE__, __LINE__);
        // A null array is accepted when nEdge is 0 or less, as the loop then does not run.
        if (nEdge > 0 && apzEdge == nullptr)
            throw KxuRuntimeError("apzEdge != NULL", __FILE__, __LINE__);
        st_ElementSet zVertices;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(apzEdge[i], &pzStart, &pzEnd) != 0)
                throw KxuRuntimeError("ax_GetEdgeVertices", __FILE__, __LINE__);
            // Joined or closed edges bring the same vertex again; dropping repeats is left to the
            // set.
            zVertices.Add(pzStart);
            zVertices.Add(pzEnd);
        }
        if (!zVertices.HandOut(pppzVertex))
            throw KxuRuntimeError("ax_calloc", __FILE__, __LINE__);
        *pnVertex = zVertices.Size();
        return 0;
    });
}
