/*
 * Fills the three step tables of check-driven healing with functions that each take one body, look
 * at a repair switch or check switch where they have one, report a status text and hand the work
 * to the healing code. Most repair rows are plain data: a StScanRow that st_RunScanRow turns into
 * a step and st_ScanAndClean carries out. Rows that need several passes, a switch test or
 * preparation have a function of their own. Steps receive nothing but the body, so what one leaves
 * for another lies in the body's records and marks, and a row's place in its table matters.
 */
#include "vuq_cleaner/healing_driver/check_repair/st_HealErrorSteps.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_check/framework/ck_CheckEdgeFreeCreated.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_PostProcess4PartialModification.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_RemoveUnchangedElmInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ResetModifyNumInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_CheckBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairCurveSelfIntersect.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairEdgeErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceDir.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFaceErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairFromCheckError.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairGapInBodyByFitting.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairSurfaceErrors.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckedModifyLevelScope.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfWithEdgesNearBndAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfaceToRelatedEdgeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ContFaceAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ToG0EdgeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvasbz.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxrtdr.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveIsolatedDegenCurveInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkSurfaceAlmostPlaneAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInVolumes.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_CnvFacePartToVol.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The cast checks nothing, so it holds only for an element that really is a body. It serves the
// callees that take _AX_BODY, while the steps all get AX_ELEMENT.
_AX_BODY* st_Body(AX_ELEMENT* pzBody)
{
    return reinterpret_cast<_AX_BODY*>(pzBody);
}

// Counts every value but 0 as on, so 1 and 2 are the same here. Steps that need exactly 1, or that
// pass the value on as a mode, read st_RepairSwitch themselves.
bool st_On(AxSwitchId eSwitch)
{
    return st_RepairSwitch(eSwitch) != 0;
}

// ---- Pre-steps ----

int st_PreStandardiseSurfaces(AX_ELEMENT* pzBody)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    // Without the tolerances the surfaces are left as they are: the step ends with its own code 1.
    // The code of the standardising call below is returned unchanged, so a 1 from this step can
    // come from either place.
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail("st_PreStandardiseSurfaces", 1, iRc, "ax_GetTol");
    return ax_stdsrfInBody(adTol, pzBody);
}

// Reads the tolerances afresh instead of taking them from the step before, because steps share no
// arguments. Here too a failed read ends the step before the body is touched.
int st_PreModifyPlaneSize(AX_ELEMENT* pzBody)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail("st_PreModifyPlaneSize", 1, iRc, "ax_GetTol");
    return ax_ModifyPlaneSizeInBody(adTol, pzBody);
}

// Off gives 0 before any status text, so a skipped conversion looks like a success to the loop and
// leaves no message.
int st_PreFacePartToVolume(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_FACE_PART_TO_VOLUME))
        return 0;
    ax_ReportStatus("Converting face part to volume!!");
    return ax_CnvFacePartToVol(st_Body(pzBody), nullptr, nullptr);
}

// Marks the faces before the repair rows change them. st_PostMarkG1ToG0Edges hangs on the same
// switch and looks after the repairs for edges where that continuity was lost, so the two steps
// belong together.
int st_PreMarkG1ContinuousFaces(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_KEEP_G1_CONTINUITY))
        return 0;
    ax_ReportStatus("Checking G1 continuity of original surface!!");
    return ax_MarkG1ContFaceInBody(pzBody);
}

// ---- Repair steps ----

// A repair row that scans one check's records into its repair and then
// deletes them: 1 the scan, iCleanCode the deletion (pushed under acName).
struct StScanRow {
    const char* acName;
    // Used for both the scan and the deletion, so a row cannot delete the records of another check
    // than the one it repaired.
    int32_t iCheck;
    const char* acStatus; // null: none
    AX_CHECK_ERROR_REPAIR pfRepair;
    // The code of a failed deletion is kept per row because it is not the same everywhere: 5 for
    // the gap between edge and surface, 2 for the other rows.
    int iCleanCode;
};

// Repair comes first and deletion second, since the scan finds its work in the records that the
// deletion removes. When the scan fails the deletion is skipped, so the records stay on the body.
// The two codes are parameters because st_RepairEdgeTerminalGapInBody runs this twice, with 1 and
// 2 and then with 13 and 14.
int st_ScanAndClean(const char* acName, AX_ELEMENT* pzBody, int32_t iCheck, AX_CHECK_ERROR_REPAIR pfRepair,
                    int iScanCode, int iCleanCode)
{
    if (const int iRc = ax_ScanErrorInBody(pzBody, iCheck, pfRepair))
        return st_StepFail(acName, iScanCode, iRc, "ax_ScanErrorInBody");
    if (const int iRc = ax_CleanErrorInBody(pzBody, iCheck))
        return st_StepFail(acName, iCleanCode, iRc, "ax_CleanErrorInBody");
    return 0;
}

// The row is a template argument, not a function argument, so each row gives a function with the
// plain AX_HEAL_ERROR_STEP signature that fits the table. The reference needs an object with
// static storage, which the namespace-scope constants below have. Using one row twice gives the
// same function both times.
template <const StScanRow& R>
int st_RunScanRow(AX_ELEMENT* pzBody)
{
    if (R.acStatus != nullptr)
        ax_ReportStatus(R.acStatus);
    return st_ScanAndClean(R.acName, pzBody, R.iCheck, R.pfRepair, 1, R.iCleanCode);
}

// Brings the two-argument repair into the one-argument form that the scan calls for each record,
// with the second argument fixed at 0.
int st_RepairCurveSelfIntersectNoThreshold(AX_ELEMENT* pzAttr)
{
    return ck_RepairCurveSelfIntersect(pzAttr, 0);
}

constexpr StScanRow kEdgeBadDir{"st_RepairEdgeBadDirInBody", AX_CHECK_EDGE_BAD_DIR,
                                "Repairing Wrong Edge direction!!", ck_RepairEdgeBadDir, 2};
// The null status makes st_RunScanRow skip the message, so this row works silently.
constexpr StScanRow kLoopDirection{"st_RepairLoopDirectionInBody", AX_CHECK_LOOP_DIRECTION, nullptr,
                                   ck_RepairLoopDirection, 2};
// Stands in rows 3, 5, 22 and 28. Each run deletes the records it scanned, so a later run works on
// records written after that deletion.
constexpr StScanRow kCurveShort{"st_RepairCurveShortInBody", AX_CHECK_CURVE_SHORT, "Repairing Short Curves!!",
                                ck_RepairCurveShort, 2};
constexpr StScanRow kCurveCusp{"st_RepairCurveCuspInBody", AX_CHECK_CURVE_CUSP, "Repairing cusp Curves!!",
                               ck_RepairCurveCusp, 2};
// Goes ahead of the short-curve row at 21 and 22 and again at 27 and 28, and stands alone at row
// 6.
constexpr StScanRow kCurveShortSeg{"st_RepairCurveShortSegInBody", AX_CHECK_CURVE_SHORT_SEG,
                                   "Repairing Curves which contain small segments!!", ck_RepairCurveShortSeg, 2};
constexpr StScanRow kCurveSelfInt{"st_RepairCurveSelfIntersectInBody", AX_CHECK_CURVE_SELF_INT,
                                  "Repairing Self-intersecting Curves!!", st_RepairCurveSelfIntersectNoThreshold, 2};
constexpr StScanRow kCurveRadius{"st_RepairCurveMinCurvatureRadiusInBody", AX_CHECK_CURVE_MIN_CURVATURE_RADIUS,
                                 "Repairing Curves with high curvature!!", ck_RepairCurveMinCurvatureRadius, 2};
constexpr StScanRow kSurfaceCrease{"st_RepairSurfaceCreaseInBody", AX_CHECK_SURFACE_CREASE,
                                   "Repairing Surface crease!!", ck_RepairSurfaceCrease, 2};
constexpr StScanRow kSurfaceSmall{"st_RepairSurfaceSmallInBody", AX_CHECK_SURFACE_SMALL,
                                  "Repairing Small Surfaces!!", ck_RepairSurfaceSmall, 2};
// Stands in row 11 among the surface repairs and again in row 33, after the rows for continuity
// between faces.
constexpr StScanRow kNarrowPatch{"st_RepairSurfaceNarrowPatchInBody", AX_CHECK_SURFACE_NARROW_PATCH,
                                 "Repairing Surface narrow patches!!", ck_RepairSurfaceNarrowPatch, 2};
constexpr StScanRow kSurfaceSelfInt{"st_RepairSurfaceSelfIntersectInBody", AX_CHECK_SURFACE_SELF_INTERSECT,
                                    "Repairing Self-intersecting Surfaces!!", ck_RepairSurfaceSelfIntersect, 2};
constexpr StScanRow kSurfaceRadius{"st_RepairSurfaceMinCurvatureRadiusInBody",
                                   AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, "Repairing Surface with high curvature!!",
                                   ck_RepairSurfaceMinCurvatureRadius, 2};
// Deletion code 5 is the one st_RepairEdgeSurfaceGapByFitting gives for the same check, so a
// failed deletion of these records reads the same from rows 16, 23 and 29.
constexpr StScanRow kEdgeSurfaceGap{"st_RepairEdgeSurfaceGapInBody", AX_CHECK_EDGE_SURFACE_GAP,
                                    "Repairing Gap between Edge and Surface!!", ck_RepairEdgeSurfaceGap, 5};
constexpr StScanRow kUvCurveGap{"st_RepairUVCurveGapInBody", AX_CHECK_UV_CURVE_GAP,
                                "Repairing UV Curve gap between 2 Faces!!", ck_RepairUVCurveGap, 2};
constexpr StScanRow kFaceSmallArea{"st_RepairFaceSmallAreaInBody", AX_CHECK_FACE_SMALL_AREA,
                                   "Repairing Small area Faces!!", ck_RepairFaceSmallArea, 2};
constexpr StScanRow kFaceSmall{"st_RepairFaceSmallInBody", AX_CHECK_FACE_SMALL, "Repairing Small Faces!!",
                               ck_RepairFaceSmall, 2};
constexpr StScanRow kFacesG1{"st_RepairFacesG1ConInBody", AX_CHECK_FACES_G1_CON,
                             "Repairing G1 continuity between faces!!", ck_RepairFacesG1Con, 2};
constexpr StScanRow kFacesG2{"st_RepairFacesG2ConInBody", AX_CHECK_FACES_G2_CON,
                             "Repairing G2 continuity between faces!!", ck_RepairFacesG2Con, 2};
// Has no status text either, so it runs without a message like kLoopDirection.
constexpr StScanRow kFacesAcute{"st_RepairFacesAcuteConnectionInBody", AX_CHECK_FACES_ACUTE_CONNECTION, nullptr,
                                ck_RepairFacesAcuteConnection, 2};
constexpr StScanRow kEdgeManyFaces{"st_RepairEdgeManyFacesInBody", AX_CHECK_EDGE_MANY_FACES,
                                   "Repairing edges connected to many faces!!", ck_RepairEdgeManyFaces, 2};

// The largest face id of the body. 0, or the reader's code.
int st_MaxFaceId(AX_ELEMENT* pzBody, int32_t* piMax)
{
    *piMax = 0;
    // The result is 0 beforehand, so the caller never compares an unset id.
    return ax_GetBodyMaxElementIndex(st_Body(pzBody), AX_TYPE_FACE, piMax);
}

// Fits the signature that the table walk calls, with its 64-bit data argument. The value began as
// an int32_t face id in st_RepairSelfIntersectingLoopsInBody, so narrowing it back loses nothing.
int st_CheckSelfIntLoopIfFaceIsNewVisitor(AX_ELEMENT* pzFace, int64_t lBeforeId)
{
    return st_CheckSelfIntLoopIfFaceIsNew(pzFace, static_cast<int32_t>(lBeforeId));
}

// Rows 12 and 14: the faces that a division of a self-intersecting loop
// made are checked again and repaired, at most four passes after the first.
int st_RepairSelfIntersectingLoopsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RepairSelfIntersectingLoopsInBody";
    // Counts the scans including the first: the loop below starts at 1 and ends before 5, which
    // gives four more.
    enum : int { AX_LOOP_REPAIR_PASSES = 5 };
    ax_ReportStatus("Repairing Self-intersectiong Loops!!");
    // The highest face id before the repair is the limit between old and new faces. With 40 here
    // and 43 after the scan, faces 41 to 43 were made by the division. It has to be read before
    // the scan, or the new faces would count as old.
    int32_t iBefore = 0;
    if (const int iRc = st_MaxFaceId(pzBody, &iBefore))
        return st_StepFail(acName, 11, iRc, "ax_GetBodyMaxElementIndex");
    if (const int iRc = ax_ScanErrorInBody(pzBody, AX_CHECK_LOOP_SELF_INTERSECT, ck_RepairLoopSelfIntersect))
        return st_StepFail(acName, 12, iRc, "ax_ScanErrorInBody");
    int32_t iAfter = 0;
    if (const int iRc = st_MaxFaceId(pzBody, &iAfter))
        return st_StepFail(acName, 13, iRc, "ax_GetBodyMaxElementIndex");
    // Goes on only while the last scan raised the highest face id. When 40 stays 40 nothing was
    // divided, and the loop body is not entered at all.
    for (int iPass = 1; iAfter > iBefore && iPass < AX_LOOP_REPAIR_PASSES; ++iPass) {
        // Clears the records already worked on, so that the next scan meets only what the check of
        // the new faces finds.
        if (const int iRc = ax_CleanErrorInBody(pzBody, AX_CHECK_LOOP_SELF_INTERSECT))
            return st_StepFail(acName, 21, iRc, "ax_CleanErrorInBody");
        // Visits all faces of the body, but the visitor returns at once for ids up to iBefore, so
        // only faces of the last division are checked.
        if (const int iRc = ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_FACE, st_CheckSelfIntLoopIfFaceIsNewVisitor,
                                                       AX_WALK_GO_ON, iBefore))
            return st_StepFail(acName, 22, iRc, "st_CheckSelfIntLoopIfFaceIsNew");
        // Moves the limit up only after the walk, which still needed the old one. Continuing the
        // example, iBefore goes from 40 to 43; if the scan then makes face 44, the next pass
        // checks 44 alone.
        if (const int iRc = st_MaxFaceId(pzBody, &iBefore))
            return st_StepFail(acName, 23, iRc, "ax_GetBodyMaxElementIndex");
        if (const int iRc = ax_ScanErrorInBody(pzBody, AX_CHECK_LOOP_SELF_INTERSECT, ck_RepairLoopSelfIntersect))
            return st_StepFail(acName, 12, iRc, "ax_ScanErrorInBody");
        if (const int iRc = st_MaxFaceId(pzBody, &iAfter))
            return st_StepFail(acName, 11, iRc, "ax_GetBodyMaxElementIndex");
    }
    // Reached with or without extra passes, and deletes the records of whichever scan came last.
    // Faces made by a fifth scan are not checked again in this step.
    if (const int iRc = ax_CleanErrorInBody(pzBody, AX_CHECK_LOOP_SELF_INTERSECT))
        return st_StepFail(acName, 2, iRc, "ax_CleanErrorInBody");
    return 0;
}

// Rows 18 and 25: gaps at edge ends closed; without check 109 a second pass
// takes what the first left, after a check of what changed.
int st_RepairEdgeTerminalGapInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RepairEdgeTerminalGapInBody";
    ax_ReportStatus("Repairing Gap between 2 connected edges!!");
    // The helper has already reported the failure under acName with code 1 or 2, so its result is
    // returned without a second report.
    if (const int iRc = st_ScanAndClean(acName, pzBody, AX_CHECK_EDGE_TERMINAL_GAP, ck_RepairEdgeTerminalGap, 1, 2))
        return iRc;
    int iLoopGapOn = 0;
    if (const int iRc = ck_GetCheckSwitch(AX_CHECK_LOOP_GAP, &iLoopGapOn))
        return st_StepFail(acName, 3, iRc, "ck_GetCheckSwitch");
    // With the loop-gap check on, one pass is all this step does.
    if (iLoopGapOn != 0)
        return 0;
    // The first pass deleted its records, so the body must be checked again before a second scan
    // has anything to work on.
    if (const int iRc = ck_CheckBody(pzBody))
        return st_StepFail(acName, 11, iRc, "ck_CheckBody");
    if (const int iRc = ax_ResetModifyNumInBody(pzBody, 0))
        return st_StepFail(acName, 12, iRc, "ax_ResetModifyNumInBody");
    // Codes 13 and 14 tell a failure in the second pass from 1 and 2 in the first.
    return st_ScanAndClean(acName, pzBody, AX_CHECK_EDGE_TERMINAL_GAP, ck_RepairEdgeTerminalGap, 13, 14);
}

// The good-quality flag of the fitting repairs.
int st_GoodQualityFit()
{
    // Only the value 1 asks for good quality. Any other setting, 2 for instance, gives 0, so the
    // fitting calls receive just 0 or 1.
    return st_RepairSwitch(AX_SW_FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY) == 1 ? 1 : 0;
}

// Rows 23 and 29.
int st_RepairEdgeSurfaceGapByFitting(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RepairEdgeSurfaceGapByFitting";
    // Reported before the switch is read, so the text appears even when the check is off and
    // nothing is fitted.
    ax_ReportStatus("Repairing Gap between Edge and Surface by fitting surface!!");
    int iOn = 0;
    if (const int iRc = ck_GetCheckSwitch(AX_CHECK_EDGE_SURFACE_GAP, &iOn))
        return st_StepFail(acName, 1, iRc, "ck_GetCheckSwitch");
    if (iOn == 0)
        return 0;
    if (const int iRc = ck_RepairEdgeSurfaceGapInBodyByFitting(pzBody, st_GoodQualityFit()))
        return st_StepFail(acName, 4, iRc, "ck_RepairEdgeSurfaceGapInBodyByFitting");
    // Fitting takes the whole body in one call instead of going through ax_ScanErrorInBody, so the
    // records have to be deleted here. A failed fit returns before this and leaves them in place.
    if (const int iRc = ax_CleanErrorInBody(pzBody, AX_CHECK_EDGE_SURFACE_GAP))
        return st_StepFail(acName, 5, iRc, "ax_CleanErrorInBody");
    return 0;
}

// Rows 24 and 30: the message only when the check is on.
int st_RepairUvCurveGapByFitting(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RepairUvCurveGapByFitting";
    int iOn = 0;
    if (const int iRc = ck_GetCheckSwitch(AX_CHECK_UV_CURVE_GAP, &iOn))
        return st_StepFail(acName, 1, iRc, "ck_GetCheckSwitch");
    if (iOn == 0)
        return 0;
    ax_ReportStatus("Repairing UV Curve gap between 2 Faces by surface fitting!!");
    if (const int iRc = ck_RepairUvCurveGapInBodyByFitting(pzBody, st_GoodQualityFit()))
        return st_StepFail(acName, 4, iRc, "ck_RepairUvCurveGapInBodyByFitting");
    // Deletion gives code 2 here, the same as kUvCurveGap for this check, and 4 is left for the
    // fitting itself.
    if (const int iRc = ax_CleanErrorInBody(pzBody, AX_CHECK_UV_CURVE_GAP))
        return st_StepFail(acName, 2, iRc, "ax_CleanErrorInBody");
    return 0;
}

// Row 36: the shells are made of one piece each before the senses are
// spread again.
int st_RepairFaceDirInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RepairFaceDirInBody";
    int iOn = 0;
    if (const int iRc = ck_GetCheckSwitch(AX_CHECK_FACE_DIR, &iOn))
        return st_StepFail(acName, 1, iRc, "ck_GetCheckSwitch");
    if (iOn == 0)
        return 0;
    ax_ReportStatus("Repairing Faces with wrong direction!!");
    // A failure in either preparation is logged and cleared, and the direction repair still runs
    // on the shells as they then are. Unsharing comes before the shells are made anew.
    if (const int iRc = ax_UnShareVolumeElementsInBody(pzBody))
        ax_ErrorClear(acName, iRc, "ax_UnShareVolumeElementsInBody", __FILE__, __LINE__);
    if (const int iRc = ax_RecreateShellInBody(pzBody))
        ax_ErrorClear(acName, iRc, "ax_RecreateShellInBody", __FILE__, __LINE__);
    // Scan code 1 is also the code for a switch that could not be read; the logged callee name
    // tells the two apart.
    return st_ScanAndClean(acName, pzBody, AX_CHECK_FACE_DIR, ck_RepairFaceDir, 1, 2);
}

// ---- Post-steps ----

int st_PostRotationDirection(AX_ELEMENT* pzBody)
{
    // The value is kept, not just tested, because it goes on to ax_fxrtdrInBody as the kind of
    // rotation change wanted.
    const int iRotation = st_RepairSwitch(AX_SW_ROTATE_UV_DIR);
    if (iRotation == 0)
        return 0;
    ax_ReportStatus("Modifying rotation direction!!");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail("st_PostRotationDirection", 1, iRc, "ax_GetTol");
    return ax_fxrtdrInBody(adTol, pzBody, iRotation);
}

int st_PostCalculateUv(AX_ELEMENT* pzBody)
{
    const int iUvSwitch = st_RepairSwitch(AX_SW_UV_WRITE_SWITCH);
    if (iUvSwitch == 0)
        return 0;
    ax_ReportStatus("Calculating UV curves!!");
    // Hands over the switch value itself, so settings other than 0 can differ in effect. The
    // face-direction and sense switches are passed as read, without being reduced to 0 or 1.
    return ax_CalculateUVInBody(st_Body(pzBody), iUvSwitch, 1, st_RepairSwitch(AX_SW_MAINTAIN_FACE_DIR),
                                st_RepairSwitch(AX_SW_CHECK_TFACE_SENSE));
}

// Edges free before the removal carry check-102 records, so that only the
// edges the removal leaves free are marked free by extraction.
int st_PostRemoveUnchangedElements(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_PostRemoveUnchangedElements";
    if (!st_On(AX_SW_REMOVE_UNCHANGED_ELM))
        return 0;
    ax_ReportStatus("Removing all unchanged elements");
    // Saves the caller's level and sets -1 for the first free-edge check. Its destructor runs at
    // the end of the step, after the second check.
    const StCheckedModifyLevelScope zLevel(-1);
    // Must run before the removal: afterwards, edges that were free all along could not be told
    // from those the removal opened. A failure is logged and cleared, and the removal goes ahead.
    if (const int iRc = ck_CheckEdgeFreeInBody(pzBody))
        ax_ErrorClear(acName, iRc, "ck_CheckEdgeFreeInBody", __FILE__, __LINE__);
    // Level 0 holds for the removal and the check after it. A plain set is enough, since zLevel
    // holds the caller's level and not -1, and writes that back.
    ax_SetCheckedModifyLevel(0);
    int iRemoved = 0;
    {
        // The inner block limits the override to the removal call, so it has ended before the
        // free-edge check.
        const StSwitchOverride zNoRemovedAttr(AX_SW_WRITE_REMOVED_ATTR, 0);
        iRemoved = ax_RemoveUnchangedElmInBody(pzBody);
    }
    if (const int iRc = ck_CheckEdgeFreeCreatedInBody(pzBody, CK_FREE_CREATED_MARK))
        ax_ErrorClear(acName, iRc, "ck_CheckEdgeFreeCreatedInBody", __FILE__, __LINE__);
    // The removal's code is held back until the marking is done, so edges opened by a removal that
    // failed partway can still be marked.
    return iRemoved;
}

int st_PostDivideSelfIntCurveIntensive(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_CHECK_SELFINT_CURVE_INTENSIVE))
        return 0;
    return Exec_DivideSelfIntCurveIntensiveInBody4PP(pzBody);
}

int st_PostRemoveDegeneratedSurface(AX_ELEMENT* pzBody)
{
    // Any value but 0 runs the removal and is passed on as its mode.
    const int iMode = st_RepairSwitch(AX_SW_REMOVE_DEGEN_SURFACE);
    if (iMode == 0)
        return 0;
    ax_ReportStatus("Removing very small surfaces!!");
    return ax_RemoveDegeneratedSurfaceInBody2(pzBody, iMode);
}

int st_PostApproximateSurfaces(AX_ELEMENT* pzBody)
{
    // Only 1 counts as on, unlike the steps that use st_On: a switch at 2 skips the approximation.
    if (st_RepairSwitch(AX_SW_APPROXIMATE_SRF) != 1)
        return 0;
    ax_ReportStatus("Approximating unacceptable surfaces!!");
    return ax_ApproximateSurfInBody(pzBody);
}

int st_PostExtendSurfaces(AX_ELEMENT* pzBody)
{
    if (st_RepairSwitch(AX_SW_EXTEND_SURF) != 1)
        return 0;
    ax_ReportStatus("Extending surfaces for healing!!");
    // The second argument is the trim switch turned round: trimming at 0 gives 1, and any other
    // value gives 0.
    return ax_ExtendSurfaceToRelatedEdgeInBody(pzBody, st_RepairSwitch(AX_SW_TRIM_SURFACE) == 0 ? 1 : 0);
}

int st_PostExtendSurfacesNearEdges(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_EXTEND_SURF_NEAR_EDGE))
        return 0;
    ax_ReportStatus("Extending surfaces if edges lies close to their boundaries!!");
    return ax_ExtendSurfWithEdgesNearBndInBody(pzBody);
}

// The one post-step without a switch: it runs for every body that gets this far.
int st_PostRemoveIsolatedDegenCurves(AX_ELEMENT* pzBody)
{
    ax_ReportStatus("Suppressing invalid degenerated curve!!");
    return ax_RemoveIsolatedDegenCurveInBody(pzBody);
}

// Depends on the switch of the removal step, which recorded the edges that were free beforehand.
// The check is repeated here because the steps in between can change surfaces and curves, and it
// runs at the caller's modify level, the removal's scope having ended.
int st_PostMarkFreeEdgesCreated(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_REMOVE_UNCHANGED_ELM))
        return 0;
    return ck_CheckEdgeFreeCreatedInBody(pzBody, CK_FREE_CREATED_MARK);
}

// Comes after the repairs and uses the switch under which st_PreMarkG1ContinuousFaces marked the
// original faces.
int st_PostMarkG1ToG0Edges(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_KEEP_G1_CONTINUITY))
        return 0;
    ax_ReportStatus("Checking edges where G1 continuity between related faces were lost!!");
    return ax_MarkG1ToG0EdgeInBody(pzBody);
}

int st_PostMarkSurfacesAlmostPlane(AX_ELEMENT* pzBody)
{
    if (!st_On(AX_SW_MARK_SRF_ALMOST_PLANE))
        return 0;
    ax_ReportStatus("Checking surfaces which are almost plane!!");
    return ax_MarkSurfaceAlmostPlaneInBody(pzBody);
}

} // namespace

int st_CheckSelfIntLoopIfFaceIsNew(AX_ELEMENT* pzFace, int32_t iBeforeId)
{
    static const char* const acName = "st_CheckSelfIntLoopIfFaceIsNew";
    int32_t iId = 0;
    if (const int iRc = ax_getidx(pzFace, &iId))
        return st_StepFail(acName, 11, iRc, "ax_getidx");
    // The limit is itself an old id, so equality counts as old: with a limit of 40, face 40 is
    // skipped and 41 is checked.
    if (iId <= iBeforeId)
        return 0;
    double dThreshold = 0.0;
    // An unreadable threshold does not stop the check. The error is cleared and the tolerance is
    // written into the same variable; only when that fails too does the step give up.
    if (const int iRc = ck_GetThresholdDouble(AX_CHECK_LOOP_SELF_INTERSECT, &dThreshold)) {
        ax_ErrorClear(acName, iRc, "ck_GetThresholdDouble", __FILE__, __LINE__);
        if (const int iTol = ax_GetTolByIndex(0, &dThreshold))
            return st_StepFail(acName, 1, iTol, "ax_GetTolByIndex");
    }
    int bSelfIntersecting = 0;
    if (const int iRc = ck_CheckLoopSelfIntersectInFace(pzFace, dThreshold, &bSelfIntersecting))
        return st_StepFail(acName, 11, iRc, "ck_CheckLoopSelfIntersectInFace");
    // A self-intersection that was found is no error, so the result is 0 with either value of the
    // flag. The repair follows in the caller's next scan.
    return 0;
}

// A const array would be local to its file by default; the extern declaration in the included
// header is what makes it visible to the loop. Continuity marking comes last, after the steps that
// may reshape surfaces or turn face parts into volumes.
const AX_HEAL_ERROR_STEP g_apfHealErrorPreStep[AX_HEAL_ERROR_NUM_PRE] = {
    st_PreStandardiseSurfaces, st_PreModifyPlaneSize, st_PreFacePartToVolume, ax_SetBndFlagInBody,
    st_PreMarkG1ContinuousFaces,
};

// The number in each comment is the index plus one. Rows 20 to 24 come again as 26 to 30, with the
// edge-end gaps closed in between at row 25. When rows are added or removed,
// AX_HEAL_ERROR_NUM_REPAIR must change too: too many entries do not compile, but too few leave
// null pointers at the end.
const AX_HEAL_ERROR_STEP g_apfHealErrorRepairStep[AX_HEAL_ERROR_NUM_REPAIR] = {
    st_RunScanRow<kEdgeBadDir>,                // 1
    st_RunScanRow<kLoopDirection>,             // 2
    st_RunScanRow<kCurveShort>,                // 3
    st_RunScanRow<kCurveCusp>,                 // 4
    st_RunScanRow<kCurveShort>,                // 5
    st_RunScanRow<kCurveShortSeg>,             // 6
    st_RunScanRow<kCurveSelfInt>,              // 7
    st_RunScanRow<kCurveRadius>,               // 8
    st_RunScanRow<kSurfaceCrease>,             // 9
    st_RunScanRow<kSurfaceSmall>,              // 10
    st_RunScanRow<kNarrowPatch>,               // 11
    st_RepairSelfIntersectingLoopsInBody,      // 12
    st_RunScanRow<kSurfaceSelfInt>,            // 13
    st_RepairSelfIntersectingLoopsInBody,      // 14
    st_RunScanRow<kSurfaceRadius>,             // 15
    st_RunScanRow<kEdgeSurfaceGap>,            // 16
    st_RunScanRow<kUvCurveGap>,                // 17
    st_RepairEdgeTerminalGapInBody,            // 18
    st_RunScanRow<kFaceSmallArea>,             // 19
    st_RunScanRow<kFaceSmall>,                 // 20
    st_RunScanRow<kCurveShortSeg>,             // 21
    st_RunScanRow<kCurveShort>,                // 22
    st_RepairEdgeSurfaceGapByFitting,          // 23
    st_RepairUvCurveGapByFitting,              // 24
    st_RepairEdgeTerminalGapInBody,            // 25
    st_RunScanRow<kFaceSmall>,                 // 26
    st_RunScanRow<kCurveShortSeg>,             // 27
    st_RunScanRow<kCurveShort>,                // 28
    st_RepairEdgeSurfaceGapByFitting,          // 29
    st_RepairUvCurveGapByFitting,              // 30
    st_RunScanRow<kFacesG1>,                   // 31
    st_RunScanRow<kFacesG2>,                   // 32
    st_RunScanRow<kNarrowPatch>,               // 33
    st_RunScanRow<kFacesAcute>,                // 34
    st_RunScanRow<kEdgeManyFaces>,             // 35
    st_RepairFaceDirInBody,                    // 36
};

// Reads in pairs from left to right, so the removal is row 3 and the second marking of free edges
// row 10. That marking must stay behind the removal, whose records it builds on.
const AX_HEAL_ERROR_STEP g_apfHealErrorPostStep[AX_HEAL_ERROR_NUM_POST] = {
    st_PostRotationDirection,           st_PostCalculateUv,
    st_PostRemoveUnchangedElements,     st_PostDivideSelfIntCurveIntensive,
    st_PostRemoveDegeneratedSurface,    st_PostApproximateSurfaces,
    st_PostExtendSurfaces,              st_PostExtendSurfacesNearEdges,
    st_PostRemoveIsolatedDegenCurves,   st_PostMarkFreeEdgesCreated,
    st_PostMarkG1ToG0Edges,             st_PostMarkSurfacesAlmostPlane,
};
