#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

int ax_CollectVerticesRelatedToEdges(int nEdge, AX_ELEMENT* const* apzEdge, int* pnVertex, AX_ELEMENT*** ppzVertex)
{
    static const char* const acName = "ax_CollectVerticesRelatedToEdges";
    if (ppzVertex != nullptr)
        *ppzVertex = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnVertex == nullptr)
            throw KxuRuntimeError("piNumVtx", __FILE__, __LINE__);
        *pnVertex = 0;
        if (nEdge <= 0)
            return 0;
        if (apzEdge == nullptr)
            throw KxuRuntimeError("apzEdge", __FILE__, __LINE__);
        std::vector<AX_ELEMENT*> v;
        v.reserve(2 * static_cast<size_t>(nEdge));
        std::set<AX_ELEMENT*> zTaken;
        for (int i = 0; i < nEdge; ++i) {
            if (apzEdge[i] == nullptr)
                continue;
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(apzEdge[i], &apzEnd[0], &apzEnd[1]) != 0)
                throw KxuRuntimeError("ax_GetEdgeVertices", __FILE__, __LINE__);
            for (AX_ELEMENT* p : apzEnd)
                if (p != nullptr && zTaken.insert(p).second)
                    v.push_back(p);
        }
        if (ppzVertex != nullptr && !v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                throw KxuRuntimeError("ax_calloc", __FILE__, __LINE__);
            auto** ap = static_cast<AX_ELEMENT**>(pv);
            for (size_t i = 0; i < v.size(); ++i)
                ap[i] = v[i];
            *ppzVertex = ap;
        }
        *pnVertex = static_cast<int>(v.size());
        return 0;
    });
}

bool KelElementMarkerAttr::IsMarkedElement(AX_ELEMENT* pzElement, int iAttrType)
{
    return KXU_GUARD("KelElementMarkerAttr::IsMarkedElement", [&]() -> bool {
        int n = 0;
        if (ax_GetElmRelatedAttribute(pzElement, iAttrType, &n, nullptr) != 0)
            throw KxuRuntimeError("ax_GetElmRelatedAttribute", __FILE__, __LINE__);
        return n > 0;
    });
}
