/*
 * Gathers the edges of a body that have one uv-curve and a curve not flagged degenerate. The list
 * walk hands each edge to st_AddFreeEdge together with the address of a local vector passed as an
 * integer, and the vector is copied into an allocated array at the end.
 */
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

int st_AddFreeEdge(AX_ELEMENT* pzEdge, int64_t lUserData)
{
    static const char* const acName = "st_AddFreeEdge";
    auto* pvEdge = reinterpret_cast<std::vector<AX_ELEMENT*>*>(lUserData);
    // The guard turns an exception into code 99 here, so that it does not pass through the walk
    // that calls this function.
    return KXU_GUARD_RC(acName, 99, [&] {
        int nUvc = 0;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, nullptr) != 0)
            throw std::runtime_error("ax_GetAllElement");
        // A wire edge has 0 uv-curves and an edge between two face sides has 2; so has the seam of
        // a cylinder, where both sides belong to the same face.
        if (nUvc != 1)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            throw std::runtime_error("ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            throw std::runtime_error("ax_GetCurveDegenFlag");
        if (iDegen != 1)
            pvEdge->push_back(pzEdge);
        return 0;
    });
}

} // namespace

int ax_CollectFreeEdgeInBody(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    static const char* const acName = "ax_CollectFreeEdgeInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vEdge;
        if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_AddFreeEdge, 0, reinterpret_cast<int64_t>(&vEdge)) !=
            0)
            throw std::runtime_error("ax_DoForAllWithData");
        // Written before the array is allocated, so it holds the count even if that allocation
        // then fails with 99.
        if (pnEdge != nullptr)
            *pnEdge = static_cast<int>(vEdge.size());
        if (papzEdge != nullptr) {
            *papzEdge = nullptr;
            if (!vEdge.empty()) {
                void* pv = nullptr;
                if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    throw std::runtime_error("ax_calloc");
                auto** apz = static_cast<AX_ELEMENT**>(pv);
                for (size_t i = 0; i < vEdge.size(); ++i)
                    apz[i] = vEdge[i];
                *papzEdge = apz;
            }
        }
        return 0;
    });
}
