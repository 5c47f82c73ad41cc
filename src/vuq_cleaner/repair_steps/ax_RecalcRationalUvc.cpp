/*
 * Replaces rational 2D geometry of UV curves by clearing it and letting the face compute its
 * curves again. The work goes face by face: a nested walk over loops and UV curves clears, then
 * one calculation fills the gaps of the whole face. Clearing without that calculation leaves
 * curves without geometry, so the two belong together.
 */
#include "vuq_cleaner/repair_steps/ax_RecalcRationalUvc.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_stfcpu.h"

namespace {

// Model tolerance 1.
const int ST_TOL_ZERO = 1;

// Links the two walks: the face walk calls it for a loop, and it walks that loop's UV curves.
int st_ClearRationalUvInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_ClearRationalUv, AX_WALK_GO_ON);
}

}  // namespace

// On success a rational curve is left without 2D geometry, so a direct caller has to run the
// face's calculation afterwards.
int st_ClearRationalUv(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_ClearRationalUv";
    if (const int iRc = ax_StepUvcForbidden(acName, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (const int iRc = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D))
        return st_StepFail(acName, 11, iRc, "ax_GetUvc2DCurveGeometryPtr");
    // A curve without 2D geometry has nothing to remove and counts as success.
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    double dZero = 0.0;
    if (const int iRc = ax_GetTolByIndex(ST_TOL_ZERO, &dZero))
        return st_StepFail(acName, 12, iRc, "ax_GetTolByIndex");
    int iRational = -1;
    if (const int iRc = gm_CheckNbcRational(dZero, pz2D, &iRational))
        return st_StepFail(acName, 13, iRc, "gm_CheckNbcRational");
    // Only 0 means non-rational; any other result leads to removal.
    if (iRational == 0)
        return 0;
    if (const int iRc = ax_RemoveUvc2DGeometry(pzUvc))
        return st_StepFail(acName, 14, iRc, "ax_RemoveUvc2DGeometry");
    return 0;
}

int st_RecalcRationalUvcInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RecalcRationalUvcInFace";
    // A forbidden face is left before anything is cleared, because the calculation below would
    // work on the whole face.
    if (const int iRc = ax_StepFaceForbidden(acName, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    const int iWalk = ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_ClearRationalUvInLoop, AX_WALK_GO_ON);
    // Curves cleared before a failing one must not stay without geometry,
    // so the calculation runs whatever the walk reported.
    const int iCalc = ax_stfcpu(pzFace);
    // Only positive walk codes count as failure here. They come before a calculation error, so if
    // both fail the result is 11.
    if (iWalk > 0)
        return st_StepFail(acName, 11, iWalk, "ax_DoForAll");
    if (iCalc != 0)
        return st_StepFail(acName, 12, iCalc, "ax_stfcpu");
    // A calculation that returns 0 may still leave a curve empty, hence this check. It shares code
    // 12 with the calculation; the callee name tells them apart.
    if (const int iRc = st_CheckFaceUvcComplete(pzFace))
        return st_StepFail(acName, 12, iRc, "st_CheckFaceUvcComplete");
    return 0;
}

int ax_RecalcRationalUvcInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_RecalcRationalUvcInFace, AX_WALK_GO_ON, 0, 100);
}

int ax_RecalcRationalUvcAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RecalcRationalUvcInBody, AX_WALK_GO_ON);
}

int Exec_RecalcRationalUvc(const HealStepTarget& zTarget)
{
    return st_RunHealStep(zTarget, st_RepairSwitch(AX_SW_MAKE_UV_NON_RATIONAL) != 0,
                          "Recalculate rational UVC as non-rational!!", ax_RecalcRationalUvcAll,
                          ax_RecalcRationalUvcInBody);
}
