#include "vuq_cleaner/healing_driver/vertices_edges/ax_dvclcv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

enum : int { AX_DVCLCV_FREE = 1, AX_DVCLCV_WITH_UVC = 2, AX_DVCLCV_ALL = 3 };

int st_CheckOneEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckOneEdge";
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    double dCloseTol = 0.0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dCloseTol))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    int bDegenerate = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &bDegenerate))
        return ax_Fail(acName, iRc, "ax_GetCurveDegenFlag");
    if (bDegenerate)
        return 0;

    int iSelect = 0;
    ax_GetSwitch(AX_SW_DIVIDE_CLOSED_CURVE, &iSelect);
    if (iSelect != AX_DVCLCV_FREE && iSelect != AX_DVCLCV_WITH_UVC && iSelect != AX_DVCLCV_ALL)
        return 0;
    if (iSelect != AX_DVCLCV_ALL) {
        int nUvc = 0;
        if (const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc))
            return ax_Fail(acName, iRc, "ax_GetEdgeNumUvc");
        if ((iSelect == AX_DVCLCV_FREE) != (nUvc == 0))
            return 0;
    }

    NW_CURVE* pzNurbs = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzNurbs))
        return ax_Fail(acName, iRc, "ax_GetCurveGeometryPtr");
    int iClosed = 0;
    if (const int iRc = gm_CheckNbcOpnCls(adTol, dCloseTol, pzNurbs, &iClosed))
        return ax_Fail(acName, iRc, "gm_CheckNbcOpnCls");
    if (iClosed != 1 && iClosed != 2)
        return 0;
    // The middle of the curve's own range (0.5 for the usual [0, 1]).
    const double t = 0.5 * (pzNurbs->knot[pzNurbs->mord - 1] + pzNurbs->knot[pzNurbs->ncpnt]);
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    if (const int iRc = ax_Break1EdgeTo2_2(pzEdge, t, adTol[1], &pzFirst, &pzSecond))
        return ax_Fail(acName, iRc, "ax_Break1EdgeTo2_2");
    return 0;
}

} // namespace

int ax_DivideClosedCurveInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_CheckOneEdge, 0, 0, 100);
}

int ax_dvclcv()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideClosedCurveInBody, 0);
}
