/*
 * Links each edge row to the face-table rows its uv-curves lie on, by walking the edge's uv-curve
 * ring and going from uv-curve to loop to face. A first pass frees the old relations of all rows,
 * a second builds the new ones. The face table is only read, and its row indices are what gets
 * stored, so a relation holds only as long as that table keeps its row order.
 */
#include "vuq_vertex/pt_strela.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

int pt_strela(PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces)
{
    static const char* const acName = "pt_strela";
    if (pzEdges == nullptr || pzFaces == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < pzEdges->n; ++i) {
        // The field is cleared by hand because ax_free gets a copy. Clearing all rows first means
        // a failure further down leaves null, not an outdated relation, in the rows not reached.
        void* pv = pzEdges->azRow[i].piFaceRel;
        ax_free(&pv);
        pzEdges->azRow[i].piFaceRel = nullptr;
    }
    for (int i = 0; i < pzEdges->n; ++i) {
        PT_EDGE_ROW& zRow = pzEdges->azRow[i];
        AX_ELEMENT* pzFirst = nullptr;
        // A failed query ends the call, while an edge without uv-curves keeps its null relation.
        if (ax_GetEdgeFirstUvc(zRow.pzEdge, &pzFirst) != 0)
            return ax_Fail(acName, 2, "ax_GetEdgeFirstUvc");
        if (pzFirst == nullptr)
            continue;
        std::vector<int32_t> vRows;
        for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr;) {
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) == 0 && pzLoop != nullptr && ax_GetLoopFace(pzLoop, &pzFace) == 0 &&
                pzFace != nullptr)
                for (int32_t j = 0; j < pzFaces->n; ++j)
                    if (pzFaces->azRow[j].pzFace == pzFace && std::find(vRows.begin(), vRows.end(), j) == vRows.end())
                        vRows.push_back(j);
            if (ax_GetUvcNextInEdge(pzUvc, &pzUvc) != 0)
                return ax_Fail(acName, 2, "ax_GetUvcNextInEdge");
            // The ring ends on a null successor or on coming back to its first uv-curve.
            if (pzUvc == pzFirst)
                break;
        }
        void* pv = nullptr;
        // The extra element holds the count: rows 2 and 5 are stored as 2, 2, 5. An edge whose
        // faces are all outside the table gets a single 0, not null.
        if (ax_calloc(vRows.size() + 1, sizeof(int32_t), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 3, "ax_calloc");
        zRow.piFaceRel = static_cast<int32_t*>(pv);
        zRow.piFaceRel[0] = static_cast<int32_t>(vRows.size());
        std::copy(vRows.begin(), vRows.end(), zRow.piFaceRel + 1);
    }
    return 0;
}
