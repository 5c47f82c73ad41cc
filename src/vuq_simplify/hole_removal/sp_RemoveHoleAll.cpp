#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_utility/ax_ErrorUtil.h"

double ax_AddEdgeLength(double dSum, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_AddEdgeLength";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr) {
        ax_ErrorPush(acName, iRc != 0 ? iRc : 1, "ax_GetEdgeCurve", __FILE__, __LINE__);
        return dSum;
    }
    double dLength = 0.0;
    if (const int iRc = ax_clcvln(pzCurve, &dLength); iRc != 0) {
        ax_ErrorPush(acName, iRc, "ax_clcvln", __FILE__, __LINE__);
        return dSum;
    }
    return dSum + dLength;
}
