/*
 * Repairs narrow or tiny faces, self-crossing loops and breaks in continuity between neighbouring
 * faces, one check record per call. The public functions hand a lambda to a frame that first
 * compares the record's check type; the lambda then reads the record, next the threshold, and only
 * after that touches the model. Repairs that set model tolerance 6 run in the guarded frame, which
 * puts the tolerances back afterwards; the others use the plain frame. The two small-face repairs
 * share one removal helper and the two continuity repairs share another, differing only in the
 * numbers they pass.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceErrors.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_check/framework/ck_RepairErrorRecords.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckRepairFrame.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/surface_fit/hl_MaintainFaceContinuityOnBoundary.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/KutAxBlock.h"

#include <cmath>

namespace {

// Kept apart from 31 and 32, which in the continuity repairs stand for tolerances that could not
// be read, so 41 tells the caller that the modification itself was tried and failed.
enum : int { CK_REPAIR_CONTINUITY = 41 };
// hl_MaintainFaceContinuityOnBoundary: the edge lies on no side of either
// surface, which leaves nothing to modify.
enum : int { CK_CONTINUITY_NO_SIDE = -2 };

// The face of the record removed when degenerate under model tolerance 6
// at dWidth.
int st_RemoveAtWidth(const char* acName, AX_ELEMENT* pzFace, double dWidth)
{
    // The removal takes no width argument and judges the face by model tolerance 6, so the
    // tolerance has to be set first. Nothing here restores it: call this only from inside
    // st_GuardedRepairRecord.
    if (const int iRc = ax_SetModelTolerance(ax_GetModel(), CK_MERGE_TOLERANCE, dWidth))
        return st_StepFail(acName, 31, iRc, "ax_SetModelTolerance");
    // The flag stays local. A result of 0 means that the removal ran, also when the face turned
    // out not to be degenerate and is still there.
    int bRemoved = 0;
    if (const int iRc = ax_RemoveDegeneratedFace(pzFace, &bRemoved))
        return st_StepFail(acName, 32, iRc, "ax_RemoveDegeneratedFace");
    return 0;
}

// The continuity repairs of checks 152 (G1) and 153 (G2).
int st_RepairContinuity(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck)
{
    // The plain frame is enough because the tolerances are only read here and passed on as
    // arguments; the model's own settings stay as they are.
    return st_RepairRecord(acName, pzAttr, iCheck, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        const int iRecord = iCheck == AX_CHECK_FACES_G1_CON
                                ? ck_GetErrorInfoFacesG1Con(pzAttr, &pzEdge, nullptr, nullptr, nullptr)
                                : ck_GetErrorInfoFacesG2Con(pzAttr, &pzEdge, nullptr, nullptr);
        if (iRecord != 0)
            return st_StepFail(acName, CK_REPAIR_RECORD, iRecord, "ck_GetErrorInfo");
        // Sized for the largest check, since the two checks hold different numbers of values: by
        // default 0.01, 1, 10 for 152 and 0.01, 1, 0.01, 2.1 for 153.
        double adThreshold[CK_MAX_THRESHOLD_DOUBLES];
        if (const int iRc = st_RepairThresholds(acName, iCheck, adThreshold))
            return iRc;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 31, iRc, "ax_GetTol");
        double dTol0 = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dTol0))
            return st_StepFail(acName, 32, iRc, "ax_GetTolByIndex");
        // Threshold [0] of both checks is a distance. The repair aims below
        // what the check reports: for 152 the angle of [1], the lower bound
        // of a reported angle; for 153 the angle tolerance [1] and the G2
        // gap of [2], the lower bound of a reported gap.
        int bModified = 0;
        // With T0 = 0.01 the duplicate tolerance is 1.0 for G1 and 0.1 for G2. Under the default
        // thresholds both aim at an angle of 1 degree, and G2 also at a gap of 0.01. G1 has no gap
        // threshold, so that place repeats 100 T0.
        const int iRc = iCheck == AX_CHECK_FACES_G1_CON
                            ? hl_MaintainFaceContinuityOnBoundary(adTol, 100.0 * dTol0, adThreshold[1],
                                                                  100.0 * dTol0, pzEdge, HL_CONTINUITY_G1,
                                                                  &bModified, nullptr)
                            : hl_MaintainFaceContinuityOnBoundary(adTol, 10.0 * dTol0, adThreshold[1],
                                                                  adThreshold[2], pzEdge, HL_CONTINUITY_G2,
                                                                  &bModified, nullptr);
        // An edge on no side of either surface counts as done, with 0 returned and nothing
        // modified. Other nonzero codes become 41, for example -100 when no modification reaches
        // the tolerance.
        if (iRc != 0 && iRc != CK_CONTINUITY_NO_SIDE)
            return st_StepFail(acName, CK_REPAIR_CONTINUITY, iRc, "hl_MaintainFaceContinuityOnBoundary");
        return 0;
    });
}

} // namespace

int ck_RepairFaceSmall(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairFaceSmall";
    return st_GuardedRepairRecord(acName, pzAttr, AX_CHECK_FACE_SMALL, [&]() -> int {
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ck_GetErrorInfoFaceSmall(pzAttr, &pzFace))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoFaceSmall");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_FACE_SMALL, &dThreshold))
            return iRc;
        // The threshold of this check is already a width and goes in unchanged.
        return st_RemoveAtWidth(acName, pzFace, dThreshold);
    });
}

int ck_RepairFaceSmallArea(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairFaceSmallArea";
    return st_GuardedRepairRecord(acName, pzAttr, AX_CHECK_FACE_SMALL_AREA, [&]() -> int {
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ck_GetErrorInfoFaceSmallArea(pzAttr, &pzFace, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoFaceSmallArea");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_FACE_SMALL_AREA, &dThreshold))
            return iRc;
        // An area has no width below 0: a negative threshold would set a NaN
        // tolerance.
        if (!(dThreshold >= 0.0))
            return ax_Fail(acName, CK_REPAIR_THRESHOLD, "negative threshold");
        // The root is the side of a square with the threshold's area: 0.0001 gives a width of
        // 0.01. The negated comparison above also turns away a NaN threshold, which a plain test
        // for less than 0 would let through.
        return st_RemoveAtWidth(acName, pzFace, std::sqrt(dThreshold));
    });
}

int ck_RepairLoopSelfIntersect(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairLoopSelfIntersect";
    return st_GuardedRepairRecord(acName, pzAttr, AX_CHECK_LOOP_SELF_INTERSECT, [&]() -> int {
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (const int iRc = ck_GetErrorInfoLoopSelfIntersect(pzAttr, apzUvc, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoLoopSelfIntersect");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_LOOP_SELF_INTERSECT, &dThreshold))
            return iRc;
        AX_ELEMENT* pzLoop = nullptr;
        // The first of the two recorded UV curves is enough to find the loop. A null loop is a
        // failure even when the call returns 0, because the face is looked up from it next.
        if (const int iRc = ax_GetUvcLoop(apzUvc[0], &pzLoop); iRc != 0 || pzLoop == nullptr)
            return st_StepFail(acName, 31, iRc, "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace); iRc != 0 || pzFace == nullptr)
            return st_StepFail(acName, 31, iRc, "ax_GetLoopFace");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 31, iRc, "ax_GetTol");
        // Tolerance 6 is only ever raised here. With a fitting tolerance of 0.02, a threshold of
        // 0.05 sets it to 0.05, while one of 0.01 leaves it alone. It must be in place before the
        // division below.
        if (dThreshold > adTol[2])
            if (const int iRc = ax_SetModelTolerance(ax_GetModel(), CK_MERGE_TOLERANCE, dThreshold))
                return st_StepFail(acName, 31, iRc, "ax_SetModelTolerance");
        if (const int iRc = ax_CheckAndDivideSelfIntFace2(pzFace, AX_SELFINT_LEVEL_AT_INTERSECTION))
            return st_StepFail(acName, 32, iRc, "ax_CheckAndDivideSelfIntFace2");
        return 0;
    });
}

int ck_RepairFacesAcuteConnection(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairFacesAcuteConnection";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_FACES_ACUTE_CONNECTION, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ck_GetErrorInfoFacesAcuteConnection(pzAttr, &pzEdge, nullptr, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoFacesAcuteConnection");
        double dThreshold = 0.0;
        // The threshold's code is the result, so an unreadable record or threshold is still
        // reported as 21 or 22, as in the other repairs.
        return st_RepairThreshold(acName, AX_CHECK_FACES_ACUTE_CONNECTION, &dThreshold);
    });
}

int ck_RepairFacesG1Con(AX_ELEMENT* pzAttr)
{
    return st_RepairContinuity("ck_RepairFacesG1Con", pzAttr, AX_CHECK_FACES_G1_CON);
}

int ck_RepairFacesG2Con(AX_ELEMENT* pzAttr)
{
    return st_RepairContinuity("ck_RepairFacesG2Con", pzAttr, AX_CHECK_FACES_G2_CON);
}
