/*
 * Intersects the edge sets of two vertices. Each vertex's edges go into an id-ordered set, which
 * drops repeats and lets one linear merge find the common ones, already in id order. What the
 * helper raises ends in the guard as code 99.
 */
#include "vuq_topology/shell_path_extrusion/ax_GetCommonEdgeOfTwoVertices.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

st_ElementIdSet st_EdgesAt(AX_ELEMENT* pzVertex)
{
    AX_CHECK(pzVertex != 0);
    const std::vector<AX_ELEMENT*> v =
        st_Collect("ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex, pn, papz); });
    return st_ElementIdSet(v.begin(), v.end());
}

} // namespace

int ax_GetCommonEdgeOfTwoVertices(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return KXU_GUARD_RC("ax_GetCommonEdgeOfTwoVertices", 99, [&] {
        AX_CHECK(pnEdge != 0);
        *pnEdge = 0;
        if (pzVertex1 == pzVertex2)
            return 0;
        const st_ElementIdSet zEdges1 = st_EdgesAt(pzVertex1);
        const st_ElementIdSet zEdges2 = st_EdgesAt(pzVertex2);
        std::vector<AX_ELEMENT*> vCommon;
        // Both ranges must be sorted by the comparator passed here, so it has to agree with the
        // order of st_ElementIdSet. Edges 3, 5, 9 and 5, 7, 9 give 5, 9.
        std::set_intersection(zEdges1.begin(), zEdges1.end(), zEdges2.begin(), zEdges2.end(),
                              std::back_inserter(vCommon), KelCompareIdElementPtr());
        // The count is written after the array, so a failed allocation leaves it 0.
        if (papzEdge != nullptr) {
            KutAutoPtr<AX_ELEMENT*> zArray(vCommon.size());
            std::copy(vCommon.begin(), vCommon.end(), zArray.Get());
            *papzEdge = zArray.Detach();
        }
        *pnEdge = static_cast<int>(vCommon.size());
        return 0;
    });
}
