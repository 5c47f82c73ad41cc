#include "vuq_topology/illegal_face/ax_BreakEdgesByTempEdgeData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <set>

namespace {

const char* const NAME = "ax_BreakEdgesByTempEdgeData";

NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0)
        return nullptr;
    return pzNbc;
}

} // namespace

int ax_BreakEdgesByTempEdgeData(double x, int nPair, const TempEdgeData* az1, const TempEdgeData* az2,
                                AX_ELEMENT*** pppzEdge1, AX_ELEMENT*** pppzEdge2, double** ppdTol)
{
    if (pppzEdge1 == nullptr || pppzEdge2 == nullptr || nPair < 0 || (nPair > 0 && (az1 == nullptr || az2 == nullptr)))
        return ax_Fail(NAME, 1, "NULL pointer");
    *pppzEdge1 = nullptr;
    *pppzEdge2 = nullptr;
    if (ppdTol != nullptr)
        *ppdTol = nullptr;
    if (nPair == 0)
        return 0;
    std::set<AX_ELEMENT*> setSide1, setSide2;
    for (int i = 0; i < nPair; ++i) {
        for (const TempEdgeData* pz : {&az1[i], &az2[i]})
            if (pz->pzElement == nullptr || pz->pzElement->m_eTypeSelf != AX_TYPE_EDGE)
                return ax_Fail(NAME, 2, "TempEdge Data is not set");
        if (!setSide1.insert(az1[i].pzElement).second || !setSide2.insert(az2[i].pzElement).second)
            return AX_NOT_AVAILABLE(NAME);
    }
    AX_ELEMENT** ppz1 = nullptr;
    AX_ELEMENT** ppz2 = nullptr;
    double* pdTol = nullptr;
    const size_t n = static_cast<size_t>(nPair);
    if (ax_calloc(n, sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&ppz1)) != 0 ||
        ax_calloc(n, sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&ppz2)) != 0 ||
        (ppdTol != nullptr && ax_calloc(n, sizeof(double), reinterpret_cast<void**>(&pdTol)) != 0)) {
        ax_free(reinterpret_cast<void**>(&ppz1));
        ax_free(reinterpret_cast<void**>(&ppz2));
        return ax_Fail(NAME, 11, "ax_calloc");
    }
    double adTol[3] = {0, 0, 0};
    const bool bTol = ax_GetTol(adTol) == 0;
    for (int i = 0; i < nPair; ++i) {
        ppz1[i] = az1[i].pzElement;
        ppz2[i] = az2[i].pzElement;
        if (pdTol == nullptr)
            continue;
        // The distance the stitch has to bridge; x where it cannot be measured.
        pdTol[i] = x;
        NW_CURVE* pzA = st_EdgeCurve(ppz1[i]);
        NW_CURVE* pzB = st_EdgeCurve(ppz2[i]);
        int bWithin = 0;
        double d = -1.0;
        if (bTol && pzA != nullptr && pzB != nullptr &&
            ax_CheckOnNbs4SliverFace(adTol, x, pzA, pzB, 1, &bWithin, &d) == 0 && d >= 0.0)
            pdTol[i] = d;
    }
    *pppzEdge1 = ppz1;
    *pppzEdge2 = ppz2;
    if (ppdTol != nullptr)
        *ppdTol = pdTol;
    return 0;
}
