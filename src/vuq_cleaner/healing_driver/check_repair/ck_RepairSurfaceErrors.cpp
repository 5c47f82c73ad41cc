/*
 * Repairs one recorded surface error per call, each function being bound to a single check. The
 * shared frame tests the record's type first and runs the lambda only on a match; the lambda then
 * reads the trimmed surface from the record, reads the check's threshold and calls the topology or
 * approximation routine. Codes returned by the lambda pass through the frame unchanged. Values
 * that the routines take from the model have to be set before the call: ck_RepairSurfaceSmall
 * leaves their return to the guarded frame, ck_RepairSurfaceMinCurvatureRadius to a scope object,
 * while ck_RepairSurfaceNarrowPatch changes just a local copy.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairSurfaceErrors.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_RemoveSmallPatch.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_check/framework/ck_RepairErrorRecords.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckRepairFrame.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_RecalcHighCurvatureSurface.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/KutAxBlock.h"

#include <algorithm>

namespace {

// Switch 155's bit that hands its value to the recalculation as options.
enum : int { CK_RECALC_OPTIONS_FROM_SWITCH = 2, CK_RECALC_DEFAULT_OPTIONS = 1 };

} // namespace

int ck_RepairSurfaceCrease(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairSurfaceCrease";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_SURFACE_CREASE, [&]() -> int {
        AX_ELEMENT* pzTSur = nullptr;
        int nU = 0;
        int nV = 0;
        KutAxBlock<double> zU;
        KutAxBlock<double> zV;
        if (const int iRc =
                ck_GetErrorInfoSurfaceCrease(pzAttr, &pzTSur, &nU, zU.Out(), nullptr, &nV, zV.Out(), nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoSurfaceCrease");
        double adThreshold[CK_MAX_THRESHOLD_DOUBLES];
        if (const int iRc = st_RepairThresholds(acName, AX_CHECK_SURFACE_CREASE, adThreshold))
            return iRc;
        // The id and the owning body are both read while the handle is still good; after the
        // breaking, pzTSur may no longer be usable to ask for either.
        int32_t iId = 0;
        if (const int iRc = ax_getidx(pzTSur, &iId))
            return st_StepFail(acName, 23, iRc, "ax_getidx");
        // The surface is looked up again in its own body: the current body
        // may be another, with a trimmed surface of the same id.
        _AX_BODY* pzBody = nullptr;
        if (const int iRc = ax_GetElementBody(pzTSur, &pzBody); iRc != 0 || pzBody == nullptr)
            return st_StepFail(acName, 23, iRc, "ax_GetElementBody");
        if (const int iRc = ax_BreakTSur(pzTSur, nU, zU.Get(), nV, zV.Get(), nullptr, nullptr))
            return st_StepFail(acName, 31, iRc, "ax_BreakTSur");
        // The breaking may replace the trimmed surface: only one of the
        // record's id is approximated.
        pzTSur = st_FindInBody(pzBody, AX_TYPE_TSUR, iId);
        // No trimmed surface under the old id is a normal outcome of the breaking, so the repair
        // ends with 0 and skips the approximation.
        if (pzTSur == nullptr)
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 32, iRc, "ax_GetTol");
        if (const int iRc = ax_ApproximateSurface(adTol, 0, pzTSur))
            return st_StepFail(acName, 33, iRc, "ax_ApproximateSurface");
        return 0;
    });
}

int ck_RepairSurfaceNarrowPatch(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairSurfaceNarrowPatch";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_SURFACE_NARROW_PATCH, [&]() -> int {
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ck_GetErrorInfoSurfaceNarrowPatch(pzAttr, &pzTSur, nullptr, nullptr, nullptr, nullptr,
                                                              nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoSurfaceNarrowPatch");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_SURFACE_NARROW_PATCH, &dThreshold))
            return iRc;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 23, iRc, "ax_GetTol");
        // The threshold can raise the fitting tolerance but not lower it: 0.01 with a threshold of
        // 0.05 becomes 0.05, while 0.1 stays 0.1. The array is local, so the model's own
        // tolerances need no restoring, and the plain frame is enough.
        adTol[2] = std::max(adTol[2], dThreshold);
        if (const int iRc = ax_RemoveSmallPatch(adTol, pzTSur))
            return st_StepFail(acName, 31, iRc, "ax_RemoveSmallPatch");
        return 0;
    });
}

int ck_RepairSurfaceSmall(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairSurfaceSmall";
    // The guarded frame is needed here because the lambda overwrites a model tolerance; under the
    // plain one the threshold would stay in force for later steps.
    return st_GuardedRepairRecord(acName, pzAttr, AX_CHECK_SURFACE_SMALL, [&]() -> int {
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, nullptr, nullptr, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoSurfaceSmall");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_SURFACE_SMALL, &dThreshold))
            return iRc;
        // This must come before the removal, which is handed no tolerance of its own. The value is
        // replaced outright, even when the threshold is below the tolerance in force, unlike the
        // maximum taken in ck_RepairSurfaceNarrowPatch.
        if (const int iRc = ax_SetModelTolerance(ax_GetModel(), CK_MERGE_TOLERANCE, dThreshold))
            return st_StepFail(acName, 31, iRc, "ax_SetModelTolerance");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()))
            return st_StepFail(acName, 32, iRc, "ax_GetTSurAllFace");
        // The first removal ends the repair, so no face of the list is used
        // after the removal may have changed its neighbours.
        for (int i = 0; i < nFace; ++i) {
            // A face that is not degenerate leaves bRemoved at 0 and the loop goes on to the next
            // one; an error code ends the repair at once. If no face is removed, or the surface
            // has none, the result is still 0.
            int bRemoved = 0;
            if (const int iRc = ax_RemoveDegeneratedFace(zFace[static_cast<size_t>(i)], &bRemoved))
                return st_StepFail(acName, 33, iRc, "ax_RemoveDegeneratedFace");
            if (bRemoved != 0)
                break;
        }
        return 0;
    });
}

int ck_RepairSurfaceMinCurvatureRadius(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairSurfaceMinCurvatureRadius";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, [&]() -> int {
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ck_GetErrorInfoSurfaceMinCurvatureRadius(pzAttr, &pzTSur, nullptr, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoSurfaceMinCurvatureRadius");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, &dThreshold))
            return iRc;
        // The whole switch value is passed on, not just the tested bit: 3 has the bit and gives
        // options 3, whereas 0, 1 and 4 lack it and give the default 1.
        const int iSwitch = st_RepairSwitch(AX_SW_RECALC_HIGH_CURVATURE_SRF);
        const unsigned int uiOptions = (iSwitch & CK_RECALC_OPTIONS_FROM_SWITCH) != 0
                                           ? static_cast<unsigned int>(iSwitch)
                                           : static_cast<unsigned int>(CK_RECALC_DEFAULT_OPTIONS);
        // The check's radius holds for this repair only.
        const StModelRealScope zRadius(ax_GetModelMinCurvatureRadiusSrf, ax_SetModelMinCurvatureRadiusSrf, dThreshold);
        // The radius reaches this call through the model rather than as an argument, so zRadius
        // has to be alive here. Its destructor puts the old radius back on the error return as
        // well as on success.
        if (const int iRc = ax_RecalcHighCurvatureSurface(pzTSur, uiOptions))
            return st_StepFail(acName, 31, iRc, "ax_RecalcHighCurvatureSurface");
        return 0;
    });
}
