#include "vuq_cleaner/representation_fix/ax_ImproveBezierParamAll.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/heal_helper/ax_ImproveBezierParam.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSmallPatchInBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ShowMessageString.h"

namespace {

const char* const ST_SURFACE_MESSAGE = "Improving parameterization of Bezier surface!!";
const char* const ST_CURVE_MESSAGE = "Improving parameterization of Bezier curve!!";

// Marked elements keep their knots.
int st_ImproveBezierSrfParam(AX_ELEMENT* pzTSur)
{
    if (const int iRc = ax_StepTSurForbidden("st_ImproveBezierSrfParam", AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    return ax_ImproveBezierSrfParam(pzTSur);
}

int st_ImproveBezierCrvParam(AX_ELEMENT* pzEdge)
{
    if (const int iRc = ax_StepEdgeForbidden("st_ImproveBezierCrvParam", AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    return ax_ImproveBezierCrvParam(pzEdge);
}

int st_ImproveSurfacesInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_ImproveBezierSrfParam, 0, 0, 100);
}

int st_ImproveCurvesInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_ImproveBezierCrvParam, 0, 0, 100);
}

}  // namespace

int ax_ImproveBezierParamInBody(AX_ELEMENT* pzBody)
{
    ax_RemoveSmallPatchInBody(pzBody);
    ax_ShowMessageString(AX_MESSAGE_STATUS, 1, ST_SURFACE_MESSAGE);
    st_ImproveSurfacesInBody(pzBody);
    ax_RemoveShortSegmentInBody(pzBody);
    ax_ShowMessageString(AX_MESSAGE_STATUS, 1, ST_CURVE_MESSAGE);
    return st_ImproveCurvesInBody(pzBody);
}

int ax_ImproveBezierParamAll()
{
    _AX_MODEL* pzModel = ax_GetModel();
    ax_rmsgsf();
    ax_ShowMessageString(AX_MESSAGE_STATUS, 1, ST_SURFACE_MESSAGE);
    ax_DoForAllLoadedBodyInModel(pzModel, st_ImproveSurfacesInBody, 0);
    ax_RemoveShortSegmentAll();
    ax_ShowMessageString(AX_MESSAGE_STATUS, 1, ST_CURVE_MESSAGE);
    return ax_DoForAllLoadedBodyInModel(pzModel, st_ImproveCurvesInBody, 0);
}
