#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"

double sp_CalcUvc3DCurveLength(AX_ELEMENT* pzEdgeOrUvc)
{
    static const char* const acName = "sp_CalcUvc3DCurveLength";
    char cType = AX_TYPE_NONE;
    if (pzEdgeOrUvc == nullptr || ax_GetElementType(pzEdgeOrUvc, &cType) != 0) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return -1.0;
    }
    AX_ELEMENT* pzEdge = pzEdgeOrUvc;
    if (cType == AX_TYPE_UVCRV) {
        if (ax_GetUvcEdge(pzEdgeOrUvc, &pzEdge) != 0 || pzEdge == nullptr) {
            ax_ErrorPush(acName, 11, "ax_GetUvcEdge", __FILE__, __LINE__);
            return -1.0;
        }
    } else if (cType != AX_TYPE_EDGE) {
        ax_ErrorPush(acName, 2, "neither an edge nor a uv curve", __FILE__, __LINE__);
        return -1.0;
    }
    AX_ELEMENT* pzCurve = nullptr;
    double dLength = -1.0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr) {
        ax_ErrorPush(acName, 12, "ax_GetEdgeCurve", __FILE__, __LINE__);
        return -1.0;
    }
    if (ax_clcvln(pzCurve, &dLength) != 0) {
        ax_ErrorPush(acName, 13, "ax_clcvln", __FILE__, __LINE__);
        return -1.0;
    }
    return dLength;
}
