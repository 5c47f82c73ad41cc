#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_list/ax_CurrentBody.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

int sp_CreateEdgeConnectingVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                    AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("sp_CreateEdgeConnectingVertices", 99, [&] {
        AX_CHECK(ppzEdge != nullptr);
        *ppzEdge = nullptr;
        AX_CHECK(pzBody != nullptr && pzStart != nullptr && pzEnd != nullptr);
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0 || static_cast<AX_ELEMENT*>(pzCurrent) != pzBody)
            AX_RAISE("ax_GetCurrentBody");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzStart, adStart) != 0 || ax_GetVertexGeometry(pzEnd, adEnd) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        const double adD[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
        if (hxVecDot(adD, adD) <= adTol[0] * adTol[0])
            AX_RAISE("Coincident vertices");
        grh::CurveHolder zLine;
        if (gm_CreateLineNbc(adStart, adEnd, &zLine.p) != 0 || zLine.p == nullptr)
            AX_RAISE("gm_CreateLineNbc");
        vuq::KelBrepFactory zFactory;
        *ppzEdge = zFactory.CreateEdge(zLine.p, pzStart, pzEnd, nullptr);
        return 0;
    });
}
