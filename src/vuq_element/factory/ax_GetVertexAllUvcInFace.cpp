#include "vuq_element/factory/ax_GetVertexAllUvcInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct st_Array {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&ap)); }
};

} // namespace

int ax_GetVertexAllUvcInFace(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int bSkipDegenerateEdges, int* pnUvc,
                             AX_ELEMENT*** pppzUvc)
{
    return KXU_GUARD_RC("ax_GetVertexAllUvcInFace", 99, [&] {
        if (pnUvc != nullptr)
            *pnUvc = 0;
        if (pppzUvc != nullptr)
            *pppzUvc = nullptr;
        st_Array zEdges;
        if (ax_GetVertexAllEdge(pzVertex, &zEdges.n, &zEdges.ap) != 0)
            throw KxuRuntimeError("ax_GetVertexAllEdge", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> vpzUvc;
        for (int i = 0; i < zEdges.n; ++i) {
            if (bSkipDegenerateEdges != 0) {
                int bDegen = 0;
                if (ax_IsEdgeDegenCurve(zEdges.ap[i], &bDegen) != 0)
                    throw KxuRuntimeError("ax_IsEdgeDegenCurve", __FILE__, __LINE__);
                if (bDegen != 0)
                    continue;
            }
            st_Array zUvcs;
            if (ax_GetEdgeAllUvc(zEdges.ap[i], &zUvcs.n, &zUvcs.ap) != 0)
                throw KxuRuntimeError("ax_GetEdgeAllUvc", __FILE__, __LINE__);
            for (int j = 0; j < zUvcs.n; ++j) {
                AX_ELEMENT* pzUvcFace = nullptr;
                if (ax_GetUvcFace(zUvcs.ap[j], &pzUvcFace) != 0)
                    throw KxuRuntimeError("ax_GetUvcFace", __FILE__, __LINE__);
                if (pzUvcFace == pzFace && std::find(vpzUvc.begin(), vpzUvc.end(), zUvcs.ap[j]) == vpzUvc.end())
                    vpzUvc.push_back(zUvcs.ap[j]);
            }
        }
        if (pppzUvc != nullptr) {
            // At least one slot, so that count 0 still hands out a block.
            void* pv = nullptr;
            if (ax_calloc(std::max<size_t>(vpzUvc.size(), 1), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                throw KxuRuntimeError("ax_calloc", __FILE__, __LINE__);
            AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
            std::copy(vpzUvc.begin(), vpzUvc.end(), apz);
            *pppzUvc = apz;
        }
        if (pnUvc != nullptr)
            *pnUvc = static_cast<int>(vpzUvc.size());
        return 0;
    });
}
