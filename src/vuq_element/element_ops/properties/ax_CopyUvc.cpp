#include "vuq_element/element_ops/properties/ax_CopyUvc.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_CopyUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzUvc == nullptr || ppzNew == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        int iDirection = 0, iBoundary = 0;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            return ax_Fail(acName, 1, "ax_GetUvcEdge");
        if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0)
            return ax_Fail(acName, 3, "ax_GetUvcTSur");
        if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
            return ax_Fail(acName, 5, "ax_GetUvcDirectionFlag");
        if (ax_GetUvcBndFlag(pzUvc, &iBoundary) != 0)
            return ax_Fail(acName, 6, "ax_GetUvcBndFlag");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, pzEdge, nullptr, iDirection, iBoundary, -1, -1, -1, nullptr, nullptr, &pzNew) != 0)
            return ax_Fail(acName, 7, "ax_adduv2");
        if (pzNew == nullptr)
            return ax_Fail(acName, 8, "no uvcrv");
        // A half-made copy would hang on the edge outside every loop.
        auto drop = [&](int iCode, const char* acText) {
            ax_deluvc(1, pzNew);
            return ax_Fail(acName, iCode, acText);
        };
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return drop(9, "ax_GetUvcGeomStatus");
        if (iStatus == 1) {
            if (pz2D == nullptr)
                return drop(10, "no uv curve geometry");
            if (ax_AttachUvcGeometry(pzNew, pz2D, 1) != 0)
                return drop(11, "ax_AttachUvcGeometry");
        }
        *ppzNew = pzNew;
        return 0;
    });
}
