/*
 * Runs healing steps by name on the fixture's cube model and checks what a run leaves behind: the
 * status lines shown, the return code, the error records and, where nothing may change, the
 * archived bytes of the model. A large table of rows drives most of the checking, and smaller
 * tests cover repeated table entries, settings given back after a call, gap records and limits
 * read from the environment. A check goes through a fixed sequence: Set puts switches and model
 * settings into a known state, Run executes the step while a callback collects printed error
 * lines, and a Take function empties the error stack. Skipping the last step lets records from one
 * run count against the next, because Run does not clear the stack.
 */
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_EnvLimit.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;
using Settings = std::vector<std::pair<int, int>>;

// Model settings that some gates read beside the switches.
enum class Model { None, MaxInnerLoop, ProeToProe, ExtendError8, ExtendError80 };

// One way of opening a step's gate, with what must then happen. A step with several openings has
// several rows: Exec_ResetBadUvc2 has one for value 0x01 and one for 0x20 of the same switch. The
// strings are held as bare pointers, so they must outlive the row; the table uses literals.
struct Row {
    const char* acName;
    // Complete switch state, not an addition to an earlier one, because Set clears the switches
    // first. Empty means that the step runs with every switch 0 or that eModel alone opens the
    // gate, as for Exec_MarkGeomNegativeWeightAll.
    Settings vOn;                   // opens the gate
    Model eModel;                   // model setting that goes with vOn
    const char* acText;             // shown once; null: no status line
    // Null is the stricter of the two "real" forms: besides code 0 and an empty error stack, the
    // archive must be the same before and after the run. Use "" when the step may rewrite the
    // cube, or that comparison fails.
    const char* acCallee;           // least form reached for a body; null: real, 0 on the cube; "": real, may change
    const char* acModelCallee;      // least form reached for the model; null: as acCallee
    // Each entry is again a complete switch state, applied with Model::None. An entry may
    // therefore repeat vOn when the model setting is the missing half of the gate.
    std::vector<Settings> vClosed;  // settings beside the gate that keep it closed
};

// Holds the helpers that bring the model to a known state, run a step and gather its errors from
// two places, the error stack and the printed lines. Tests call Set, then Run, then one of the
// Take functions.
class HealRowsFormTest : public HealStepFixture {
protected:
    // Puts the three model settings back to the values SetModel writes for Model::None, before the
    // base fixture starts its own teardown. A further setting added to SetModel needs its reset
    // here too.
    void TearDown() override
    {
        ax_SetMaxNumInnerLoop(m_pzModel, -1);
        ax_SetFlagToConvertFromProeToProe(m_pzModel, 0);
        ax_SetSwitchExtendErrorInfo(m_pzModel, 0);
        HealStepFixture::TearDown();
    }
    // Writes all three settings on every call, also those that e does not name, so a value from an
    // earlier row cannot leak into the next. ExtendError8, for example, gives -1 for the inner
    // loops, 0 for the conversion flag and 0x8 for the error info; a following None takes the 0x8
    // back to 0.
    void SetModel(Model e) const
    {
        ax_SetMaxNumInnerLoop(m_pzModel, e == Model::MaxInnerLoop ? 5 : -1);
        ax_SetFlagToConvertFromProeToProe(m_pzModel, e == Model::ProeToProe ? 1 : 0);
        ax_SetSwitchExtendErrorInfo(m_pzModel, e == Model::ExtendError8 ? 0x8 : e == Model::ExtendError80 ? 0x80 : 0);
    }
    // Brings the switches and the model settings to exactly the given state, whatever ran before.
    // Without the e argument the model settings return to their neutral values, which the
    // closed-gate checks rely on.
    void Set(const Settings& v, Model e = Model::None) const
    {
        // Has to come before SetSwitches: a switch left over from the previous settings could open
        // a gate that the new settings are meant to keep closed.
        ax_ClearAllSwitch();
        SetSwitches(v);
        SetModel(e);
    }
    // The names of the error records left, the stack cleared.
    static std::vector<std::string> TakeErrorNames()
    {
        std::vector<std::string> v;
        int32_t n = 0;
        // The count is read again on each pass, so the loop ends when the pops have emptied the
        // stack or when the count itself cannot be read.
        while (erGetNum(&n) == 0 && n > 0) {
            ER_STACK_ENTRY* pz = nullptr;
            // A pop that fails or yields no entry ends the loop; going on could repeat for ever on
            // a count that does not fall.
            if (erPop(&pz, nullptr, nullptr) != 0 || pz == nullptr)
                break;
            // The name is copied into a string here, so the result does not depend on the stack
            // entry once the stack is cleared.
            v.emplace_back(pz->acName);
        }
        // Also drops whatever an early break left behind, so the next run starts with an empty
        // stack in either case.
        erClear();
        return v;
    }
    // The step run for the target: the lines shown, its code. The records
    // that walks in error mode 0 print and clear are kept in m_vPrinted.
    std::vector<std::string> Run(const char* acName, bool bModel, int* piRc)
    {
        // Lines from an earlier run go first, since not every caller takes them. The error stack
        // is left as it is, so the caller must have emptied it before.
        m_vPrinted.clear();
        // The callback is a plain static function, so the fixture travels along as the user
        // pointer and Collect casts it back.
        erSetCallback(this, &HealRowsFormTest::Collect);
        // Shown returns the lines, so the step's own code has to leave the lambda through piRc.
        // The callback must already be set at this point to catch what the step prints.
        std::vector<std::string> v = Shown([&] { *piRc = RunStep(acName, bModel); });
        // Unregistered before returning, because the callback holds a pointer to this fixture and
        // googletest destroys the fixture after its test.
        erSetCallback(nullptr, nullptr);
        return v;
    }
    // The error records the last run left or printed, the stack cleared.
    std::vector<std::string> TakeReached()
    {
        // Joins both sources, stack records first and printed lines after them, and empties both.
        // An empty result therefore means that the step neither left an error on the stack nor
        // printed one, which is a stricter condition than an empty TakeErrorNames.
        std::vector<std::string> v = TakeErrorNames();
        v.insert(v.end(), m_vPrinted.begin(), m_vPrinted.end());
        m_vPrinted.clear();
        return v;
    }
    // A record names the function, cut to the stack's name size.
    static bool Reached(const std::vector<std::string>& v, const char* ac)
    {
        // One character of the size goes to the terminating null. With a size of 16, say,
        // "ax_RemoveBodyIsoGroup" would be looked for as its first 15 characters,
        // "ax_RemoveBodyIs"; searching for the full name would miss a record that had been cut.
        const std::string strName = std::string(ac).substr(0, ER_NAME_SIZE - 1);
        // Searches inside the string instead of comparing it whole, because a printed line can
        // carry other text around the name. A longer name that contains the searched one matches
        // as well, and an empty list gives false.
        return std::any_of(v.begin(), v.end(),
                           [&](const std::string& s) { return s.find(strName) != std::string::npos; });
    }

    // Makes one line of the records for a failure message. Every entry is followed by the
    // separator, the last one included, and an empty list gives an empty string.
    static std::string Joined(const std::vector<std::string>& v)
    {
        std::string str;
        for (const std::string& s : v)
            str += s + " | ";
        return str;
    }

    // Filled by Collect while a step runs, and emptied at the start of Run and by TakeReached. It
    // must be read before the next Run.
    std::vector<std::string> m_vPrinted;

private:
    // Called by the error code for each line it prints. A null line is stored as an empty string,
    // since a std::string must not be built from null; it still counts as an entry, so a check for
    // no records fails on it.
    static void Collect(void* pUser, const char* acLine)
    {
        static_cast<HealRowsFormTest*>(pUser)->m_vPrinted.emplace_back(acLine != nullptr ? acLine : "");
    }
};

// Every row of the form table but the repeated ones: the settings that
// open its gate show its line once and reach its operation for a body and
// for the model; settings beside the gate keep it shut.
TEST_F(HealRowsFormTest, GatesTextsAndCallees)
{
    const char* const acRev = "Modifying NURBS expression of revolved surface to limit max angle for a patch!!";
    // The order of the rows matters. They run one after another on the same model within a single
    // test, so a row with "" as callee may leave a changed cube to the rows below it. Moving or
    // inserting such a row can upset a later one that expects an untouched archive or an empty
    // error stack.
    const std::vector<Row> vRow = {
        {"Exec_ResetBadUvc2", {{AX_SW_RESET_BAD_UVC, 0x01}}, Model::None, "Checking invalid UV curves!!", nullptr,
         nullptr, {{{AX_SW_RESET_BAD_UVC, 0x02}}, {{AX_SW_RESET_BAD_UVC, 0x40}}}},
        {"Exec_ResetBadUvc2", {{AX_SW_RESET_BAD_UVC, 0x20}}, Model::None, "Checking invalid UV curves!!", nullptr,
         nullptr, {}},
        {"Exec_UnStitchAllGapEdge", {{AX_SW_UNSTITCH_GAP_EDGE, 1}}, Model::None, "Unstitching edges with gap!!",
         "", nullptr, {}},
        {"Exec_AssignColorToFaceAll", {{AX_SW_RESET_FACE_COLOR, 1}}, Model::None,
         "Setting color for faces without color!!", nullptr, nullptr,
         {{{AX_SW_RESET_FACE_COLOR, 2}}}},
        {"Exec_AssignColorToFaceAll", {{AX_SW_ASSIGN_COLOR_TO_FACE, 1}}, Model::None,
         "Setting color for faces without color!!", "", nullptr, {}},
        {"Exec_AssignColorToSurfaceAll", {{AX_SW_ASSIGN_COLOR_TO_SURFACE, 1}}, Model::None,
         "Setting color for surfaces without color!!", "", nullptr, {}},
        {"Exec_ForceDefaultColorToAll", {{AX_SW_FORCE_DEFAULT_COLOR_TO_ALL, 1}}, Model::None,
         "Setting color for all elements ignoring current value!!", nullptr, nullptr, {}},
        {"Exec_DivideManyLoopCurve", {{AX_SW_DIVIDE_MANY_LOOP_CV, 1}}, Model::None,
         "Breaking all the face with too many trim curves !!", nullptr, nullptr,
         {{{AX_SW_DIVIDE_MANY_LOOP_CV, 2}}, {{AX_SW_DIVIDE_MANY_FACE_CV, 2}}}},
        {"Exec_DivideManyLoopCurve", {{AX_SW_DIVIDE_MANY_FACE_CV, 1}}, Model::None,
         "Breaking all the face with too many trim curves !!", nullptr, nullptr, {}},
        {"Exec_DivideFaceWithManyInnerLoopsAll", {{AX_SW_DIVIDE_MANY_INNER_LOOP, 1}}, Model::MaxInnerLoop,
         "Breaking faces with many inner loops !!", nullptr, nullptr,
         {{{AX_SW_DIVIDE_MANY_INNER_LOOP, 1}}}},
        {"Exec_CutDegenFaceToAvoidNarrowPatch", {{AX_SW_AVOID_NARROW_PATCH, 1}}, Model::None,
         "Cut faces at degenerated points to avoid narrow patch!!", "", nullptr, {}},
        {"Exec_ApproximateColorAll", {{AX_SW_APPROXIMATE_COLOR, 1}}, Model::None,
         "Approximating elements' color into 0-12!!", nullptr, nullptr, {}},
        {"Exec_cgfcdr", {{AX_SW_CHANGE_FACE_DIR, 1}}, Model::None, "Modifying face direction!!",
         nullptr, nullptr, {}},
        {"Exec_fxrtdr", {{AX_SW_ROTATE_UV_DIR, 1}}, Model::None, "Modifying rotation direction!!", nullptr,
         nullptr, {{{AX_SW_MODIFY_REV_SURFACE_NORMAL, 1}}}},
        {"Exec_fxrtdr", {{AX_SW_ROTATE_UV_DIR, 1}, {AX_SW_MODIFY_REV_SURFACE_NORMAL, 1}}, Model::None,
         "Modifying rotation direction!!", nullptr,
         nullptr, {}},
        {"Exec_ChangeConeAxisDir", {{AX_SW_CHANGE_CONE_AXIS_DIR, 2}}, Model::None,
         "Modifying axis direction of cones!!", nullptr, nullptr, {{{AX_SW_CHANGE_CONE_AXIS_DIR, 3}}}},
        {"Exec_fxswdr", {{AX_SW_TABCYL_UV_DIR, 1}}, Model::None, "Modifying sweep direction!!", nullptr,
         nullptr, {}},
        {"Exec_mntpln", {{AX_SW_NON_LIMIT_PLANE, 1}}, Model::None, "Removing boundary flags from planar faces!!",
         "", "", {{{AX_SW_NON_LIMIT_PLANE, 2}}}},
        {"Exec_AvoidAnalyticDataOutOfRange", {{AX_SW_AVOID_ANALYTIC_OUTRANGE, 1}}, Model::None,
         "Converting analytic to NURBS if data are out of range which elements are allowed to exist in!!", nullptr,
         nullptr, {{{AX_SW_AVOID_ANALYTIC_OUTRANGE, 2}}}},
        {"Exec_AvoidAnalyticSurface", {{AX_SW_AVOID_ANALYTIC_SURFACE, 1}}, Model::None,
         "Avoiding analytic surface in some condition!!", nullptr, nullptr, {}},
        {"Exec_AvoidFlatCone", {{AX_SW_AVOID_FLAT_CONE, 1}}, Model::None, "Modifying flat cones into NURBS!!",
         nullptr, nullptr, {}},
        {"Exec_ReduceCurveDegreeAll", {{AX_SW_APX_LMT_CRV_ORD, 4}}, Model::None, "Reducing curve degree!!", nullptr,
         nullptr, {}},
        {"Exec_ReduceSurfaceDegreeAll", {{AX_SW_APX_LMT_SRF_ORD, 4}}, Model::None, "Reducing surface degree!!",
         nullptr, nullptr, {}},
        {"Exec_IncreaseCurveDegreeAll", {{AX_SW_LMT_CRV_LOWER_ORD, 2}}, Model::None, "Increasing curve degree!!",
         nullptr, nullptr, {}},
        {"Exec_IncreaseSurfaceDegreeAll", {{AX_SW_LMT_SRF_LOWER_ORD, 2}}, Model::None, "Increasing surface degree!!",
         nullptr, nullptr, {}},
        {"Exec_DivideHeavyCurve", {{AX_SW_DIVIDE_LARGE_CV, 1}}, Model::None, "Breaking all the heavy curves !!",
         nullptr, nullptr, {{{AX_SW_DIVIDE_LARGE_CV, 2}}}},
        {"Exec_DivideHeavySurface", {{AX_SW_DIVIDE_LARGE_SF, 1}}, Model::None, "Breaking all the heavy surfaces !!",
         nullptr, nullptr, {}},
        {"Exec_DivideHeavyFace", {{AX_SW_DIVIDE_LARGE_FACE, 1}}, Model::None, "Breaking all the heavy faces !!",
         nullptr, nullptr, {{{AX_SW_DIVIDE_LARGE_FACE, 2}}}},
        {"Exec_RepairFaceBadAspect2", {{AX_SW_REPAIR_FACE_BAD_ASPECT, 1}}, Model::None,
         "Repairing faces whose base surface cause aspect ratio errors!!", nullptr, nullptr,
         {{{AX_SW_REPAIR_FACE_BAD_ASPECT, 2}}}},
        {"Exec_isktcv", {{AX_SW_NURBS_CV_BEZIER, 1}}, Model::None, "Converting NURBS curve into Bezier!!", nullptr,
         nullptr, {}},
        {"Exec_isktsf", {{AX_SW_NURBS_SF_BEZIER, 1}}, Model::None, "Converting NURBS surface into Bezier!!", nullptr,
         nullptr, {{{AX_SW_NURBS_SF_BEZIER, 2}}}},
        {"Exec_AvoidCptConcentratedAll2", {{AX_SW_AVOID_CPT_CONCENTRATED, 1}}, Model::None,
         "Avoiding curves/surfaces with concentrated control points!!", nullptr, nullptr, {}},
        {"Exec_AvoidCptConcentratedAll2", {{AX_SW_AVOID_CPT_CONCENTRATED, 4}}, Model::None,
         "Avoiding curves/surfaces with concentrated control points!!", nullptr, nullptr, {}},
        {"Exec_DivideWidePatch", {{AX_SW_DIVIDE_WIDE_PATCH, 1}}, Model::None, "Divide surface patch with wide width!!",
         nullptr, nullptr, {{{AX_SW_DIVIDE_WIDE_PATCH, 2}}}},
        {"Exec_DividePatchForFerguson", {{AX_SW_CHANGE_SRF_INTO_FERGUSON, 1}}, Model::None,
         "Divide surface patch to avoid bad conversion into Ferguson!!", nullptr, nullptr,
         {{{AX_SW_CHANGE_SRF_INTO_FERGUSON, 2}}}},
        {"Exec_MakeGeomClosedExactlyAll", {{AX_SW_MAKE_GEOM_PERIODIC, 1}}, Model::None, "Making surface periodic!!",
         nullptr, nullptr, {}},
        {"Exec_LimitSegmentAngleOfCircleAll", {{AX_SW_MAX_SEG_CIR, 4}}, Model::None,
         "Modifying NURBS expression of circle to limit max angle for a segment!!", nullptr, nullptr, {}},
        {"Exec_LimitPatchAngleOfRevolutionAll2", {{AX_SW_MAX_PATCH_REV, 4}}, Model::None, acRev, nullptr, nullptr, {}},
        {"Exec_ModifySurfCptToAvoidNarrowPatch", {{AX_SW_AVOID_NARROW_PATCH, 1}}, Model::None,
         "Modify surface control points to avoid narrow patch!!", nullptr, nullptr, {}},
        {"Exec_AvoidShortSegment", {{AX_SW_AVOID_SHORT_SEGMENT, 1}}, Model::None,
         "Extend curve a little to avoid curve with short segment!!", nullptr, nullptr, {}},
        {"Exec_DivideHeavyCurve2", {{AX_SW_DIVIDE_LARGE_CV, 1}, {AX_SW_NURBS_CV_BEZIER, 1}}, Model::None,
         "Breaking all the heavy curves !!", nullptr, nullptr,
         {{{AX_SW_DIVIDE_LARGE_CV, 1}},
          {{AX_SW_NURBS_CV_BEZIER, 1}},
          {{AX_SW_DIVIDE_LARGE_CV, 2}, {AX_SW_NURBS_CV_BEZIER, 1}}}},
        {"Exec_DivideHeavyCurve2", {{AX_SW_DIVIDE_LARGE_CV, 1}, {AX_SW_MAX_SEG_CIR, 4}}, Model::None,
         "Breaking all the heavy curves !!", nullptr, nullptr, {}},
        {"Exec_ModifySurfCptLocallyToAvoidNarrowPatch", {{AX_SW_AVOID_NARROW_PATCH, 1}}, Model::None,
         "Modify surface control points loaclly to avoid narrow patch!!", nullptr, nullptr, {}},
        {"Exec_DivideHeavySurface2", {{AX_SW_DIVIDE_LARGE_SF, 1}, {AX_SW_NURBS_SF_BEZIER, 1}}, Model::None,
         "Breaking all the heavy surfaces !!", nullptr, nullptr,
         {{{AX_SW_DIVIDE_LARGE_SF, 1}},
          {{AX_SW_NURBS_SF_BEZIER, 1}, {AX_SW_DIVIDE_WIDE_PATCH, 1}, {AX_SW_MAX_PATCH_REV, 1}},
          {{AX_SW_DIVIDE_LARGE_SF, 1}, {AX_SW_NURBS_SF_BEZIER, 2}, {AX_SW_DIVIDE_WIDE_PATCH, 2}}}},
        {"Exec_DivideHeavySurface2", {{AX_SW_DIVIDE_LARGE_SF, 1}, {AX_SW_DIVIDE_WIDE_PATCH, 1}}, Model::None,
         "Breaking all the heavy surfaces !!", nullptr, nullptr, {}},
        {"Exec_DivideHeavySurface2", {{AX_SW_DIVIDE_LARGE_SF, 1}, {AX_SW_MAX_PATCH_REV, 1}}, Model::None,
         "Breaking all the heavy surfaces !!", nullptr, nullptr, {}},
        {"Exec_PostProcessForDividingFaceInFormFunc", {{AX_SW_DIVIDE_LARGE_FACE, 1}}, Model::None,
         "Post process for dividing large faces !!", nullptr, nullptr,
         {{{AX_SW_DIVIDE_LARGE_FACE, 1}, {AX_SW_AVOID_NARROW_PATCH, 1}}, {{AX_SW_DIVIDE_LARGE_FACE, 2}}}},
        {"Exec_PostProcessForDividingFaceInFormFunc", {{AX_SW_DIVIDE_LARGE_SF, 1}, {AX_SW_REMOVE_SMALL_FACE, 1}},
         Model::None, "Post process for dividing large faces !!", nullptr, nullptr, {}},
        {"Exec_PostProcessForDividingFaceInFormFunc", {{AX_SW_DIVIDE_MANY_INNER_LOOP, 1}, {AX_SW_MERGE_SHORT_CURVE, 1}},
         Model::None, "Post process for dividing large faces !!", nullptr,
         nullptr, {}},
        {"Exec_ChangeSurfaceIntoFerguson", {{AX_SW_CHANGE_SRF_INTO_FERGUSON, 1}}, Model::None,
         "Converting NURBS surface into FERGUSON type representation!!", nullptr, nullptr, {}},
        {"Exec_CheckAndModifyBadTabCylSurfAll", {{AX_SW_CHECK_SWEEPING_CURVE, 1}}, Model::None,
         "Checking sweeping curve of tabcyl surface!!", nullptr, nullptr,
         {{{AX_SW_CHECK_SWEEPING_CURVE, 2}}}},
        {"Exec_cluval", {{AX_SW_UV_WRITE_SWITCH, 1}}, Model::None, "Calculating all UV curve!!", nullptr, nullptr, {}},
        {"Exec_cluval", {{AX_SW_UV_WRITE_SWITCH, 4}}, Model::None, "Calculating all UV polyline curve!!", nullptr,
         nullptr, {}},
        {"Exec_cluval", {{AX_SW_UV_WRITE_SWITCH, 1}, {AX_SW_EXTEND_SURF_NEAR_EDGE, 0x8}}, Model::None,
         "Calculating all UV curve!!", "", "",
         {{{AX_SW_EXTEND_SURF_NEAR_EDGE, 0x8}}}},
        {"Exec_cluval", {{AX_SW_UV_WRITE_SWITCH, 1}, {AX_SW_BREAK_CUSP_IN_UVC, 1}}, Model::None,
         "Calculating all UV curve!!", nullptr, nullptr, {}},
        {"Exec_ControlDegeneratedCurve", {}, Model::None, "Suppressing all degenerated curve!!", nullptr, nullptr, {}},
        {"Exec_ControlDegeneratedCurve", {{AX_SW_DEGENERATE_CURVE, 1}}, Model::None,
         "Generating all degenerated curve!!", nullptr, nullptr, {}},
        {"Exec_RemoveVertexLoopAll", {{AX_SW_REMOVE_VERTEX_LOOP, 1}}, Model::None, "Removing vertex loops!!",
         nullptr, nullptr, {}},
        {"Exec_stmncv", {{AX_SW_UPDATE_SHORTEST_CRV, 1}}, Model::None, "Updating shortest curve length!!",
         "", "", {{{AX_SW_UPDATE_SHORTEST_CRV, 2}}}},
        {"Exec_UpdateVolTol", {{AX_SW_UPDATE_VOL_TOL, 1}}, Model::None, "Updating volume tolerance!!", "", nullptr,
         {}},
        {"Exec_BreakNoteHierarchyAll", {{AX_SW_BREAK_NOTE_HIERARCHY, 1}}, Model::None, "Breaking note hierarchy!!",
         nullptr, nullptr, {}},
        {"Exec_RemoveIsoGroup", {{AX_SW_REMOVE_ISO_GROUP, 1}}, Model::None, "Removing Isolated Groups!!",
         nullptr, nullptr, {}},
        {"Exec_RemoveIsoGroup", {{AX_SW_REMOVE_ISO_GROUP, 1}, {AX_SW_USE_EXTENDED_ASSEMBLY, 1}}, Model::None,
         "Removing Isolated Groups!!", nullptr, nullptr, {}},
        {"Exec_RemoveAttribute", {{AX_SW_REMOVE_NOTE, 1}}, Model::None, "Removing Notes!!", nullptr, nullptr, {}},
        {"Exec_RemoveAttribute", {{AX_SW_REMOVE_BODYGRP, 1}}, Model::None, "Removing BodyGroup!!", nullptr, nullptr,
         {}},
        {"Exec_RemoveAttribute", {{AX_SW_REMOVE_AXIS, 1}}, Model::None, "Removing axes!!", nullptr, nullptr, {}},
        {"Exec_HandleReferenceAxisAll", {{AX_SW_HANDLE_REFERENCE_AXIS, 1}}, Model::None,
         "Handling all reference axes and half/infinite lines!!", nullptr, nullptr,
         {{{AX_SW_HANDLE_REFERENCE_AXIS, 4}}}},
        {"Exec_HandleReferenceAxisAll", {{AX_SW_HANDLE_REFERENCE_AXIS, 2}}, Model::None,
         "Handling all reference axes and half/infinite lines!!", nullptr, nullptr, {}},
        {"Exec_HandleReferenceAxisAll", {{AX_SW_HANDLE_REFERENCE_AXIS, 3}}, Model::None,
         "Handling all reference axes and half/infinite lines!!", nullptr, nullptr, {}},
        {"Exec_RemoveHelixType", {}, Model::None, "Removing all helix surface types!!", nullptr, nullptr,
         {{{AX_SW_WRITE_HELIX_TYPE, 1}}}},
        {"Exec_ChangeSrfTypeByLimitation", {{AX_SW_CLEAN_REVSRF, 0x10}}, Model::None,
         "Change surface type by limitation l!!", nullptr, nullptr, {{{AX_SW_CLEAN_REVSRF, 0x08}}}},
        {"Exec_LimitSrfTypeNurbs", {{AX_SW_LIMIT_SRF_TYPE_NURBS, 1}}, Model::None, "Setting surface type General!!",
         nullptr, nullptr, {}},
        {"Exec_AttachLineAll", {{AX_SW_LINE_FORM, 1}}, Model::None, "Attaching analytic expression of line!!",
         nullptr, nullptr, {}},
        {"Exec_AttachCircleAll", {{AX_SW_CIRCLE_FORM, 1}}, Model::None, "Attaching analytic expression of circle!!",
         nullptr, nullptr, {}},
        {"Exec_AttachEllipseAll", {{AX_SW_ELLIPSE_FORM, 1}}, Model::None, "Attaching analytic expression of ellipse!!",
         nullptr, nullptr, {}},
        // Before the UV recalculation, which leaves gap records on the cube.
        // The gap marks earlier rows' extensions measured go.
        {"Exec_RemoveGapAttribute", {}, Model::None, "Removing gap attribute!!", "", "", {}},
        {"Exec_RecalcRationalUvc", {{AX_SW_MAKE_UV_NON_RATIONAL, 1}}, Model::None,
         "Recalculate rational UVC as non-rational!!", nullptr, nullptr, {}},
        {"Exec_RecalcHighOrderUvc", {{AX_SW_LMT_UVC_ORD, 4}}, Model::None, "Removing high order uv curves!!", nullptr,
         nullptr, {}},
        {"Exec_CleanUvShape", {{AX_SW_MODIFY_UV_SHAPE, 1}}, Model::None,
         "Cleaning shape of UV curves to avoid PDQ errors !!", "", nullptr, {}},
        {"Exec_CleanUvShape", {{AX_SW_PARASOLID_CONVERSION_TYPE, 1}}, Model::None, "Modifying UV curves !!", nullptr,
         nullptr,
         {{{AX_SW_PARASOLID_CONVERSION_TYPE, 1}, {AX_SW_EXTEND_SURF, 1}},
          {{AX_SW_PARASOLID_CONVERSION_TYPE, 1}, {AX_SW_EXTEND_SURF_NEAR_EDGE, 1}}}},
        {"Exec_CnvUvCrvIntoBezierAll", {{AX_SW_NURBS_CV_BEZIER, 2}}, Model::None, "Converting UV curve into Bezier!!",
         nullptr, nullptr, {{{AX_SW_NURBS_CV_BEZIER, 1}}}},
        {"Exec_RemoveGapUvcGeomAll", {{AX_SW_USE_UV3D_IN_HEALING, 1}, {AX_SW_REMOVE_GAP_UVC, 1}}, Model::None,
         "Removing UV curve geometry for large gap edges!!", "", nullptr,
         {{{AX_SW_USE_UV3D_IN_HEALING, 1}}, {{AX_SW_REMOVE_GAP_UVC, 1}}}},
        {"Exec_AvoidLinearNurbsAll", {{AX_SW_AVOID_LINEAR_NURBS_SRF, 1}}, Model::None, nullptr, nullptr, nullptr, {}},
        {"Exec_MapOneFaceToOneSrfAll", {{AX_SW_FACE_SRF_1TO1, 1}}, Model::None, "Assigning one face for each surface!!",
         nullptr, nullptr, {}},
        {"Exec_CreateRefPntOnFaceInfoAll2", {{AX_SW_REFPNT_INFO_ON_FACE, 1}}, Model::None,
         "Creating reference point on face info!!", "", nullptr,
         {{{AX_SW_REFPNT_INFO_ON_FACE, 1}, {AX_SW_WRITE_SEAM_CURVE, 1}}}},
        {"Exec_ModifySurfParam", {{AX_SW_MODIFY_SURF_PARAM, 1}}, Model::None, "Modifying surface parameters!!",
         nullptr, nullptr, {}},
        {"Exec_MarkG1ToG0EdgeAll", {{AX_SW_KEEP_G1_CONTINUITY, 1}}, Model::None,
         "Checking edges where G1 continuity between related faces were lost!!", nullptr, nullptr,
         {}},
        {"Exec_MarkG1ToG0EdgeAll", {}, Model::ExtendError8,
         "Checking edges where G1 continuity between related faces were lost!!", nullptr, nullptr,
         {}},
        {"Exec_MarkGeomNegativeWeightAll", {}, Model::ExtendError80,
         "Marking all edges, uv cuvres, and surfaces whose control points have negative weights!!", nullptr, nullptr,
         {}},
        {"Exec_MarkSurfaceAlmostPlaneAll", {{AX_SW_MARK_SRF_ALMOST_PLANE, 1}}, Model::None,
         "Checking surfaces which are almost plane!!", nullptr, nullptr, {}},
        {"Exec_CheckShellOpenClose2", {{AX_SW_CHECK_SHELL_CLOSE, 2}}, Model::None, "Setting Shell Open / Close Flag!!",
         nullptr, nullptr, {{{AX_SW_CHECK_SHELL_CLOSE, 1}}}},
        {"Exec_rcrshl", {{AX_SW_RECREATE_SHELL, 1}}, Model::None, "Creating shell again!!", nullptr,
         nullptr, {}},
        {"Exec_RemoveOpenVolume2", {{AX_SW_REMOVE_OPEN_VOL, 1}}, Model::None,
         "Avoiding open volumes with 2 or more shells!!", nullptr, nullptr, {}},
        {"Exec_RestoreShellOpenCloseAll", {{AX_SW_KEEP_ORG_SHL_OPCL, 1}}, Model::None,
         "Restoring Shell Open / Close Flag!!", nullptr, nullptr, {}},
        {"Exec_CompleteFeatureGroup", {{AX_SW_COMPLETE_FEATURE_GROUP, 1}}, Model::None,
         "Adding Feature group and feature Tree!!", "", nullptr, {}},
        {"Exec_CompleteFeatureGroup", {{AX_SW_COMPLETE_FEATURE_GROUP, 2}}, Model::None,
         "Adding Feature group and feature Tree!!", nullptr, nullptr, {}},
        {"Exec_CalculateElementVolumeAfterHealAll", {{AX_SW_CALCULATE_VOLUME, 1}}, Model::None,
         "Calculating volume after healing!!", "", "", {}},
    };
    // Rows that act with every switch 0 (REMOVE_HELIX_TYPE is a switch at 0).
    const std::string astrAlways[] = {"Exec_ControlDegeneratedCurve", "Exec_RemoveHelixType", "Exec_RemoveGapAttribute"};
    // A row passes through up to three stages: every switch 0, then the settings that keep the
    // gate closed, then the open gate for a body and for the model. The closed stages come first,
    // so they see the cube before this row's own operation can change it.
    for (const Row& r : vRow) {
        // The text is part of the trace because a step name can stand in several rows.
        // Exec_RemoveAttribute has three, told apart by "Removing Notes!!", "Removing BodyGroup!!"
        // and "Removing axes!!".
        SCOPED_TRACE(std::string(r.acName) + " " + (r.acText != nullptr ? r.acText : "(no text)"));
        // An unknown name ends the whole test here, before the name is used to run a step.
        ASSERT_NE(nullptr, st_FindHealStep(r.acName));
        // An empty vOn is not enough to recognise these steps: Exec_MarkG1ToG0EdgeAll has a row
        // with empty vOn that a model setting opens, and it must stay silent when everything is
        // neutral. The names are compared as strings, since comparing the pointers would not
        // compare the text.
        const bool bAlways =
            std::find(std::begin(astrAlways), std::end(astrAlways), std::string(r.acName)) != std::end(astrAlways);
        // Every switch 0: nothing unless the row acts without a switch.
        if (!bAlways) {
            for (const bool bModel : {false, true}) {
                Set({});
                // Taken after Set, so the comparison below covers what the step does and not what
                // the settings do.
                const BrepArchiveBytes vClean = Archive();
                // Starts at a value that the check for 0 rejects, so success has to come from the
                // step.
                int iRc = -1;
                EXPECT_TRUE(Run(r.acName, bModel, &iRc).empty());
                EXPECT_EQ(0, iRc);
                // A step that stays silent and returns 0 could still have entered its operation
                // and logged something; this check catches that.
                EXPECT_TRUE(TakeReached().empty());
                // Compared inside EXPECT_TRUE, so a mismatch is reported as a plain false and the
                // archive bytes are not printed.
                EXPECT_TRUE(vClean == Archive());
            }
        }
        // These settings are near misses, tried for a body. Exec_DivideHeavyCurve2 opens with
        // AX_SW_DIVIDE_LARGE_CV 1 together with AX_SW_NURBS_CV_BEZIER 1; its closed entries are
        // the first switch alone, the second alone, and both with the first at 2. None of them may
        // show a line or leave a record.
        for (const Settings& v : r.vClosed) {
            // The model setting of the row is left out on purpose here.
            // Exec_DivideFaceWithManyInnerLoopsAll lists the same switch value in vOn and in
            // vClosed: with the limit at 5 the gate opens, with -1 from Model::None it must stay
            // closed.
            Set(v);
            int iRc = -1;
            EXPECT_TRUE(Run(r.acName, false, &iRc).empty());
            EXPECT_EQ(0, iRc);
            EXPECT_TRUE(TakeReached().empty());
        }
        // The body run comes first and the model run works on whatever it left, so a change made
        // for the body is already in place for the second pass.
        for (const bool bModel : {false, true}) {
            SCOPED_TRACE(bModel ? "model" : "body");
            // Repeated for both targets, so the second pass does not depend on switches or model
            // settings surviving the first.
            Set(r.vOn, r.eModel);
            // Taken anew in each pass; one copy from before the loop would blame the model run for
            // changes made by the body run.
            const BrepArchiveBytes vBefore = Archive();
            int iRc = -1;
            const std::vector<std::string> vLine = Run(r.acName, bModel, &iRc);
            // The row's acCallee decides this for both targets. Exec_RecalcRationalUvc is
            // excepted: its callee is null as well, but its bytes are not compared, while its
            // line, its code and its error stack are still checked below.
            if (r.acCallee == nullptr && std::string(r.acName) != "Exec_RecalcRationalUvc") {
                EXPECT_TRUE(vBefore == Archive());
            }
            // A row without text demands complete silence, as for Exec_AvoidLinearNurbsAll. With a
            // text, the run may show other lines too, as long as this one appears once.
            if (r.acText != nullptr)
                EXPECT_TRUE(ShownOnce(vLine, r.acText));
            else
                EXPECT_TRUE(vLine.empty());
            // The model has its own expectation only where the row gives one. Null falls back to
            // the body's value, while "" is a value in its own right and does not fall back.
            const char* acCallee = bModel && r.acModelCallee != nullptr ? r.acModelCallee : r.acCallee;
            // "" names a real operation that may change the cube.
            if (acCallee != nullptr && *acCallee != '\0') {
                const std::vector<std::string> vError = TakeReached();
                EXPECT_TRUE(Reached(vError, acCallee)) << acCallee << " among " << Joined(vError);
            } else {
                // A real operation on the clean cube: done, no failure left
                // (walks may log what they skip).
                EXPECT_EQ(0, iRc);
                // Looks at the stack alone and not at the printed lines, so TakeReached would be
                // too strict here: it would turn a logged skip into a failure.
                const std::vector<std::string> vError = TakeErrorNames();
                EXPECT_TRUE(vError.empty()) << Joined(vError);
                m_vPrinted.clear();
            }
        }
    }
}

// The repeated entries run the step of their first row: form 42 that of
// form 26, and the entries of heal steps the heal rows' own.
TEST_F(HealRowsFormTest, RepeatedEntriesShareTheirStep)
{
    // Entries are addressed by position below, so inserting or removing a table row above one of
    // them means adjusting the numbers in this test.
    int nForm = 0;
    const HealStepEntry* pzForm = st_GetHealStepTable(AX_HEAL_TABLE_FORM, &nForm);
    // Must be fatal, because the lines below read entries up to index 42 and a shorter table would
    // be read past its end.
    ASSERT_EQ(AX_HEAL_NUM_FORM, nForm);
    ASSERT_EQ(g_nHealRowsForm, nForm);
    EXPECT_STREQ("Exec_DivideHeavyFace", pzForm[42].acName);
    // The step pointers are compared and not just the names, since two entries could carry the
    // same name and still run different code.
    EXPECT_EQ(pzForm[26].pzStep, pzForm[42].pzStep);
    int nHeal = 0;
    const HealStepEntry* pzHeal = st_GetHealStepTable(AX_HEAL_TABLE_HEAL, &nHeal);
    // Pairs a position in the form table with the one in the heal table that holds the same step.
    // The pair {2, 201} says that form entry 2 and heal entry 201 agree in name and in step
    // pointer.
    struct Repeat {
        int iForm;
        int iHeal;
    } const aRepeat[] = {{0, 71}, {1, 72}, {2, 201}, {36, 41}};
    for (const Repeat& z : aRepeat) {
        SCOPED_TRACE(pzForm[z.iForm].acName);
        EXPECT_STREQ(pzHeal[z.iHeal].acName, pzForm[z.iForm].acName);
        EXPECT_EQ(pzHeal[z.iHeal].pzStep, pzForm[z.iForm].pzStep);
    }
}

// Both colour settings: the line once for each of the two operations.
TEST_F(HealRowsFormTest, FaceColourShowsItsLineForEachPass)
{
    // Opens both gates of the step at once. In the row table each switch is set alone and the line
    // must come once; together they must give it twice.
    Set({{AX_SW_RESET_FACE_COLOR, 1}, {AX_SW_ASSIGN_COLOR_TO_FACE, 1}});
    int iRc = -1;
    const std::vector<std::string> vLine = Run("Exec_AssignColorToFaceAll", false, &iRc);
    // Counted by hand because ShownOnce would reject the second line.
    EXPECT_EQ(2, std::count_if(vLine.begin(), vLine.end(), [](const std::string& s) {
                  return s.find("Setting color for faces without color!!") != std::string::npos;
              }));
    EXPECT_TRUE(TakeReached().empty());
    EXPECT_EQ(0, iRc);
}

// Steps that change a setting for their call give it back: switch 151 for
// the removal of unchanged elements, the keep-full-boundary-face flag for
// the volume tolerance.
TEST_F(HealRowsFormTest, SettingsChangedForACallAreGivenBack)
{
    // The switch starts at 3 and not at 0, so a step that merely reset it to 0, without
    // remembering the old value, would fail the check.
    Set({{AX_SW_REMOVE_UNCHANGED_ELM, 1}, {AX_SW_WRITE_REMOVED_ATTR, 3}});
    int iRc = -1;
    Run("Exec_RemoveUnchangedElm", false, &iRc);
    // What this step recorded does not matter here, but it has to be taken away before the next
    // Run, which leaves the stack as it finds it.
    TakeErrors();
    EXPECT_EQ(3, ax_GetSwitch(AX_SW_WRITE_REMOVED_ATTR, nullptr));

    Set({{AX_SW_UPDATE_VOL_TOL, 1}});
    // Comes after Set, which does not touch this flag. The value 1 makes the check meaningful: a
    // step that ended by writing 0 would be noticed.
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel, 1);
    const std::vector<std::string> vLine = Run("Exec_UpdateVolTol", false, &iRc);
    // The volume pass and the degenerate-curve step run on the way.
    EXPECT_TRUE(ShownOnce(vLine, "Suppressing all degenerated curve!!"));
    // The body left by the removal of unchanged elements may have nothing
    // to measure; only the flag matters here.
    TakeReached();
    // A non-fatal check, so the reset below is reached even when it fails. The reset is needed
    // because TearDown in this class does not cover the flag.
    EXPECT_EQ(1, ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel));
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(m_pzModel, 0);
}

// The Pro/E-to-Pro/E flag closes the post-processing of face division.
TEST_F(HealRowsFormTest, PostProcessingOfDivisionSkipsProeToProe)
{
    // The same two switches open this step in the row table, where the model setting is None. The
    // flag is the one difference, so the silence expected here must come from it.
    Set({{AX_SW_DIVIDE_LARGE_SF, 1}, {AX_SW_REMOVE_SMALL_FACE, 1}}, Model::ProeToProe);
    int iRc = -1;
    EXPECT_TRUE(Run("Exec_PostProcessForDividingFaceInFormFunc", false, &iRc).empty());
    EXPECT_EQ(0, iRc);
    EXPECT_TRUE(TakeReached().empty());
}

// The gap records that healing leaves on elements are removed at the end of
// the form table, with every switch 0.
TEST_F(HealRowsFormTest, GapRecordsAreRemovedWithoutASwitch)
{
    // Both types are put on the same face, and one run of the step has to remove both.
    const int aiGapType[] = {1000003, 1000004};
    for (const int iType : aiGapType) {
        AX_ELEMENT* apz[1] = {m_zCube.vFace[0]};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttributeWithRelElm(iType, 1, apz, &pzAttr));
        // Shows that the record is really there, and once, before the step runs. Without this, the
        // emptiness checked at the end would prove nothing.
        ASSERT_EQ(1u, MarksOf(m_zCube.vFace[0], iType).size());
    }
    Set({});
    int iRc = -1;
    EXPECT_TRUE(ShownOnce(Run("Exec_RemoveGapAttribute", false, &iRc), "Removing gap attribute!!"));
    EXPECT_EQ(0, iRc);
    // Asks the face again instead of looking at pzAttr, since the attribute it pointed to is
    // expected to be gone after the step.
    for (const int iType : aiGapType)
        EXPECT_TRUE(MarksOf(m_zCube.vFace[0], iType).empty());
}

// The edge-count limits of the face division: unset or not one integer
// keeps the default, anything outside the sane range is clamped into it.
TEST(HealEnvLimitTest, EdgeCountLimitsAreClampedOrKeepTheirDefault)
{
    // Separates the two ways a value can be unusable. Whole numbers outside the range are moved to
    // its nearer end: "-7", "0" and "2" give 3, "5000000" gives 1000000, and so does the 20-digit
    // value, which is too large for 64 bits. Text that is not one integer gives the default: "12x"
    // is 1000 and not 12, "1.5" is 1000 and not 1. Blanks around a number are accepted, so " 40 "
    // is 40.
    struct Case {
        const char* acValue;  // null: unset
        int iWant;
    } const aCase[] = {{nullptr, 1000}, {"250", 250},  {" 40 ", 40},         {"0", 3},
                       {"-7", 3},       {"2", 3},      {"5000000", 1000000}, {"99999999999999999999", 1000000},
                       {"abc", 1000},   {"12x", 1000}, {"", 1000},           {"1.5", 1000}};
    for (const Case& c : aCase) {
        // The unset case has a null pointer, which must not reach the trace message as a string.
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "(unset)");
        // The last argument of setenv makes it overwrite, so each case replaces the value of the
        // one before. The limit has to be read from the environment on every call for this loop to
        // work; a value cached at the first call would fail from the second case on.
        if (c.acValue != nullptr)
            setenv("MAXNUM_LOOP_CRV", c.acValue, 1);
        else
            unsetenv("MAXNUM_LOOP_CRV");
        // The arguments after the name are the default 1000, the lower bound 3 and the upper bound
        // 1000000. The default lies well inside the range, so it cannot be mistaken for a clamped
        // value.
        EXPECT_EQ(c.iWant, st_GetEnvIntLimit("MAXNUM_LOOP_CRV", 1000, 3, 1000000));
    }
    // The environment belongs to the whole process, so the value of the last case would otherwise
    // be seen by tests that run later.
    unsetenv("MAXNUM_LOOP_CRV");
}

// With the extended assembly form the groups are removed on the version-2
// forms, under the guard that converts there and back.
TEST_F(HealRowsFormTest, IsolatedGroupsOfAnExtendedAssemblyModelGoUnderTheGuard)
{
    // The row table opens the step with these switches too, but there it checks just the removal
    // line. This test adds the line about the conversion.
    Set({{AX_SW_REMOVE_ISO_GROUP, 1}, {AX_SW_USE_EXTENDED_ASSEMBLY, 1}});
    int iRc = -1;
    const std::vector<std::string> vLine = Run("Exec_RemoveIsoGroup", false, &iRc);
    EXPECT_TRUE(ShownOnce(vLine, "Removing Isolated Groups!!"));
    EXPECT_TRUE(ShownOnce(vLine, "Warning: Converted to QOX2 for REMOVE_ISO_GROUP"));
    EXPECT_EQ(0, iRc);
    // Other records may be present and are tolerated; what must be absent is one naming this
    // function. Reached shortens the name itself, so it is given in full.
    EXPECT_FALSE(Reached(TakeReached(), "ax_RemoveBodyIsoGroup"));
}

}  // namespace
