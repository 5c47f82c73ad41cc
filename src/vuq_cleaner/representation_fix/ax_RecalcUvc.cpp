/*
 * Decides per body whether its UV curves are thrown away and computed again, or whether just the
 * degenerate curves on its trimmed surfaces are cleaned. The full path strips degenerate curves,
 * 2D geometry, face boundary flags and vertex gap attributes in that order, and computes new UV
 * curves last if asked. Elements marked forbid-change drop out inside the per-element callbacks.
 * The model form carries mode and recompute flag to each loaded body through one small struct.
 */
#include "vuq_cleaner/representation_fix/ax_RecalcUvc.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const NAME = "ax_RecalcUvcInBody";
const double ST_FULL_FIT_FACTOR = 6.0;

int st_CleanDegenerateCurves(void* pContext, AX_ELEMENT* pzTSur)
{
    if (const int iRc = ax_StepTSurForbidden("st_CleanDegenerateCurves", AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    return ax_CleanDgnCrvOnSurface(static_cast<const double*>(pContext), 0, pzTSur);
}

// A marked face keeps its boundary flags with the UV curves it keeps.
int st_ClearFaceBoundaryFlag(AX_ELEMENT* pzFace)
{
    if (const int iRc = ax_StepFaceForbidden("st_ClearFaceBoundaryFlag", AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    return ax_ClearFaceBoundaryFlag(pzFace);
}

struct StRecalcWork {
    int iMode;
    int bRecompute;
};

int st_VisitBody(AX_ELEMENT* pzBody, int64_t lWork)
{
    // The integer is the address of the struct in ax_RecalcUvcAll, so it is valid only while that
    // call is still running.
    const StRecalcWork* pz = reinterpret_cast<const StRecalcWork*>(lWork);
    return ax_RecalcUvcInBody(pzBody, pz->iMode, pz->bRecompute);
}

}  // namespace

int ax_RecalcUvcInBody(AX_ELEMENT* pzBody, int iMode, int bRecompute)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    _AX_MODEL* pzModel = ax_GetModel();
    bool bFull = iMode == 2;
    if (iMode == 1) {
        double dFit = -1.0;
        if (ax_GetModelTolFitPreProcess(pzModel, &dFit) != 0)
            return ax_Fail(NAME, 2, "ax_GetModelTolFitPreProcess");
        // With a distance tolerance of 0.01 the threshold is 0.06: a fit tolerance of 0.05 takes
        // the light path, 0.07 the full one. A value of 0 or less counts as not set.
        bFull = dFit > 0.0 && dFit > ST_FULL_FIT_FACTOR * adTol[2];
    }
    if (!bFull) {
        if (ax_DoForAllWithTolByTableCheck(pzBody, AX_LIST_BODY_TSUR, st_CleanDegenerateCurves, adTol, 0) != 0)
            return ax_Fail(NAME, 21, "ax_CleanDgnCrvOnFaceInBody");
        return 0;
    }
    if (st_RemoveDegenCrvInBody(pzBody) != 0)
        return ax_Fail(NAME, 11, "st_RemoveDegenCrvInBody");
    if (st_ScanBody(pzBody, AX_BAD_UVC_REMOVE_ALL) != 0)
        return ax_Fail(NAME, 12, "st_ScanBody");
    if (ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_ClearFaceBoundaryFlag, 0) != 0)
        return ax_Fail(NAME, 13, "ax_ClearFaceBoundaryFlag");
    if (ax_DoForAll(pzBody, AX_LIST_BODY_VERTEX, ax_ClearVertexGapAttr, 0) != 0)
        return ax_Fail(NAME, 14, "ax_ClearVertexGapAttr");
    // The fit tolerance belongs to the model, not the body. Once it is -1, a later mode 1 call
    // finds no positive value and takes the light path until it is set again.
    ax_SetModelTolFitPreProcess(pzModel, -1.0);
    if (bRecompute &&
        ax_CalculateUVInBody(reinterpret_cast<_AX_BODY*>(pzBody), 2, 0, ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, nullptr),
                             ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, nullptr)) != 0)
        return ax_Fail(NAME, 15, "ax_CalculateUVInBody");
    return 0;
}

int ax_RecalcUvcAll(int iMode, int bRecompute)
{
    const StRecalcWork z{iMode, bRecompute};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_VisitBody, 0, reinterpret_cast<int64_t>(&z));
}
