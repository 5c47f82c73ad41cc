#include "vuq_cleaner/healing_driver/vertices_edges/ax_cvnbln.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateTinyCurveIntoLine.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

struct st_LineData {
    double adTol[3];
    int bTinyOnly;
};

int st_ScanAllEdge(void* pContext, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ScanAllEdge";
    const auto* pz = static_cast<const st_LineData*>(pContext);
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(acName, 1, "ax_EdgeIsForbidChange");
    if (bForbid != 0)
        return -100;
    if (pz->bTinyOnly != 0) {
        if (hl_ApproximateTinyCurveIntoLine(pz->adTol, pzEdge) != 0)
            return ax_Fail(acName, 12, "hl_ApproximateTinyCurveIntoLine");
        return 0;
    }
    if (hl_ApproximateEdgeToLine(pz->adTol, pz->adTol[2], pzEdge, -1.0, 1) != 0)
        return ax_Fail(acName, 11, "hl_ApproximateEdgeToLine");
    return 0;
}

int st_ConvertNurbsToLineOfBody(AX_ELEMENT* pzBody, int64_t lTinyOnly)
{
    return ax_ConvertNurbsToLineInBody(pzBody, static_cast<int>(lTinyOnly));
}

} // namespace

int ax_ConvertNurbsToLineInBody(AX_ELEMENT* pzBody, int bTinyOnly)
{
    static const char* const acName = "ax_ConvertNurbsToLineInBody";
    st_LineData zData{};
    if (ax_GetTol(zData.adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    zData.bTinyOnly = bTinyOnly;
    if (ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_EDGE, st_ScanAllEdge, &zData, 0, 0, 100) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithTolPB");
    return 0;
}

int ax_cvnbln(int bTinyOnly)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ConvertNurbsToLineOfBody, 0, bTinyOnly);
}
