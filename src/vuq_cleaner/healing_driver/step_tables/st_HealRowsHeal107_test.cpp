/*
 * Drives heal steps by name on a small test body and checks when they act, what they print and
 * what they leave behind. Most of the work is one table: for each row the loop sets switches, runs
 * the step for the body and for the model, and compares printed text, errors and archive bytes
 * with those taken before. Switches, CAD ids and flags live outside the tests, so each setting
 * starts from cleared switches and special model state is put back after use. Further tests cover
 * repeated table entries, switches restored after a call, the surface extension flag of edge
 * healing, and direct calls.
 */
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/self_intersection/Exec_RepairCurveSelfIntersectAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckErrorIds.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/edge_repair/hl_FlagToExtendSurfInHealEdge.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;

// Pairs of switch number and value that are applied together. An empty list leaves the switches as
// ax_ClearAllSwitch left them.
typedef std::vector<std::pair<int, int>> Settings;

// What opens a row besides its switches.
enum RowKind { kPlain, kOpenAtZero, kCad114, kExtInfo, kAlways };

// Expected behaviour of one step. A step may have several rows when its line depends on the
// switches: Exec_bregpp2 announces pole breaking with {17, 1}, but short curve removal once {0, 1}
// is added.
struct Row {
    const char* acStep;
    // Alternatives, each tried on its own from cleared switches. Exec_trsfal1 has three, so it
    // must open on 12 = 1, on 82 = 3 and on 280 = 1 separately. A kCad114 row needs at least one
    // entry, because its extra closed check reads vOpen[0].
    std::vector<Settings> vOpen;
    // The progress line, which must show once per run, whether the step runs for the body or for
    // the model.
    const char* acText;
    // Near misses that must keep the step shut: a wrong value, half of a condition, or a second
    // switch that overrules the first. For Exec_trsfal1, 12 = 1 opens it, but 12 = 1 together with
    // 5 = 1 must not. The list may be empty, as cleared switches are checked separately for most
    // kinds.
    std::vector<Settings> vClosed;
    // The least form the open row reaches; null: a real one that leaves the
    // clean cube as it was; "": a real one that rewrites its data.
    const char* acCallee;
    // Tells Prepare which model state the gate needs besides switches, and tells the loop whether
    // cleared switches should keep the step shut. kOpenAtZero and kAlways rows open without any
    // switch, so they skip that check.
    RowKind eKind;
};

// Every error line printed and every record left while it lives.
class ErrorLines {
public:
    // Saves the callback in force before installing its own; in the other order it would save
    // itself and the destructor could not give the earlier one back.
    ErrorLines()
    {
        erGetCallback(&m_pvSaved, &m_pfSaved);
        erSetCallback(this, &ErrorLines::Take);
    }
    // Puts the earlier callback back, so that the library does not keep a pointer to a dead
    // object. Nested objects must therefore end in reverse order of creation, as local variables
    // do.
    ~ErrorLines() { erSetCallback(m_pvSaved, m_pfSaved); }
    // The library holds the address of this very object. A copy would not receive lines, yet its
    // destructor would take the callback away while the original still listens.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    // Looks for the name in the error log first and then in the captured lines. The name must not
    // be empty, since an empty string is found in every line.
    bool Has(const std::string& strName)
    {
        if (QrvErrorLogScope::Has(strName.c_str(), ""))
            return true;
        // The stack keeps names only so far.
        const std::string strKept = strName.substr(0, ER_NAME_SIZE - 1);
        // A match anywhere in a line counts, so text printed around the name does not matter. A
        // name shorter than the limit is searched whole, because substr stops at its end.
        for (const std::string& s : m_vLine)
            if (s.find(strKept) != std::string::npos)
                return true;
        return false;
    }

private:
    // Static because the library takes a plain function pointer; the object comes back through
    // pvUser, which the constructor set to this. A null line is stored as an empty string, since
    // building a std::string from null is undefined.
    static void Take(void* pvUser, const char* acLine)
    {
        static_cast<ErrorLines*>(pvUser)->m_vLine.emplace_back(acLine != nullptr ? acLine : "");
    }
    std::vector<std::string> m_vLine;
    void* m_pvSaved = nullptr;
    ER_PRINT_CALLBACK m_pfSaved = nullptr;
};

// Adds to the common fixture the model state that some gates depend on: the two CAD ids and the
// extended error information. Prepare and Unprepare must be called in pairs around a run, or one
// row's state would decide whether the next row opens.
class HealRowsHeal107Test : public HealStepFixture {
protected:
    // Marks of surfaces the self-intersection check found clean are the
    // one change a clean body may take; they are left out of comparisons.
    void RemoveSelfIntMarks()
    {
        // ASSERT_EQ returns from the function it stands in, so this helper has to be void. A
        // failure ends the helper and is reported, but the calling test goes on.
        for (AX_ELEMENT* pTSur : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR))
            ASSERT_EQ(0, ax_RemoveCheckedInfoOfSelfIntSurface(pTSur));
    }

protected:
    // Switches the extended error information off even if a test ended between Prepare and
    // Unprepare, and does so before the base class takes down its own state.
    void TearDown() override
    {
        ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
        HealStepFixture::TearDown();
    }
    // The base class goes first, because the ids are read from the model it works with. They are
    // kept for Unprepare. The final erClear drops what the setup recorded, so that later error
    // counts belong to the steps alone.
    void SetUp() override
    {
        HealStepFixture::SetUp();
        ax_GetModelOrgCadId(ax_GetModel(), &m_iOrgCad);
        ax_GetModelDstCadId(ax_GetModel(), &m_iDstCad);
        erClear();
    }
    // Clears every switch first, since SetSwitches is given only the pairs of this setting and
    // values of an earlier one would otherwise stay on. Closed settings pass through here too, so
    // the model state fits the row and only the switches can keep the step shut.
    void Prepare(const Row& r, const Settings& v) const
    {
        ax_ClearAllSwitch();
        SetSwitches(v);
        // Both ids have to be 114 for such a row to open; the loop checks separately that the
        // switch without them is not enough.
        if (r.eKind == kCad114) {
            ax_SetModelOrgCadId(ax_GetModel(), 114);
            ax_SetModelDstCadId(ax_GetModel(), 114);
        }
        // The row of this kind has no switches in its open setting, so this value alone must open
        // its gate.
        if (r.eKind == kExtInfo)
            ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0x100);
    }
    // Puts back model state only. Switches stay as they are, because the next Prepare or
    // ax_ClearAllSwitch resets them.
    void Unprepare(const Row& r) const
    {
        if (r.eKind == kCad114) {
            ax_SetModelOrgCadId(ax_GetModel(), m_iOrgCad);
            ax_SetModelDstCadId(ax_GetModel(), m_iDstCad);
            // Drops anything recorded while the ids were put back, so that the next closed check,
            // which demands zero errors, does not count it.
            erClear();
        }
        if (r.eKind == kExtInfo)
            ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
    }
    // The ids found in SetUp, before any row changed them; Unprepare writes them back.
    int32_t m_iOrgCad = 0;
    int32_t m_iDstCad = 0;
    // Closed: 0 for the body and the model, nothing shown, nothing logged.
    void ExpectClosed(const char* acStep)
    {
        // Taken anew on every call, because earlier rows may have rewritten the body and the
        // comparison must cover only the two runs below.
        const BrepArchiveBytes vBefore = Archive();
        // Both runs happen inside one capture, so a line printed by either of them makes the
        // result non-empty.
        EXPECT_TRUE(Shown([&] {
                        EXPECT_EQ(0, RunStep(acStep));
                        EXPECT_EQ(0, RunStep(acStep, true));
                    }).empty());
        EXPECT_EQ(0, TakeErrors());
        // Compared through EXPECT_TRUE rather than EXPECT_EQ, which would print both byte arrays
        // on a failure.
        EXPECT_TRUE(vBefore == Archive());
    }
};

// The cube's heal rows 107 to 212: each opens only on its gate, shows its
// line once for a body and for the model, and reaches its operation: a
// least form leaves its record, a real one leaves the clean cube as it was.
TEST_F(HealRowsHeal107Test, EveryRowOpensOnItsGateShowsItsLineAndReachesItsOperation)
{
    // One line a row: step, open settings, line, closed settings, operation.
    // clang-format off
    const std::vector<Row> vRow = {
        {"Exec_DivideAllClosedSurface", {{}}, "Breaking all closed surfaces !!", {{{12, 1}}}, nullptr, kOpenAtZero},
        {"Exec_CleanRevolutionSurf2", {{{79, 16}}}, "Cleaning revolved surface!!", {{{79, 8}}}, nullptr, kPlain},
        {"Exec_dvclfc", {{{11, 1}}}, "Breaking all the closed faces !!", {}, nullptr, kPlain},
        {"Exec_DivideFace2DegenAll", {{{90, 1}}}, "Breaking all the faces with 2 degens!!", {{{90, 2}}}, nullptr, kPlain},
        {"Exec_dvclcv", {{{20, 1}}}, "Breaking all the closed curves !!", {}, nullptr, kPlain},
        {"Exec_trsfal1", {{{12, 1}}, {{82, 3}}, {{280, 1}}}, "Trimming base surfaces by their effective parameter range!!", {{{12, 1}, {5, 1}}, {{12, 1}, {140, 128}}, {{82, 2}}}, nullptr, kPlain},
        {"Exec_BreakAndTrimSelfIntersectingSurfaceAll", {{{292, 1}}}, "Breaking illegal surfaces by rectangular surfaces!!", {}, nullptr, kPlain},
        {"Exec_HealEdgeOnBoundaryToAvoidCuspInUvc", {{{173, 8}}}, "Healing edges on boundary before approximation to keep on boundary so that cusp in uv space does not occur !!", {{{173, 7}}}, nullptr, kPlain},
        {"Exec_rmsgcv", {{{24, 1}}}, "Removing small segments from curves!!", {}, nullptr, kPlain},
        {"Exec_rmsgsf", {{{25, 1}}}, "Removing small patches from surfaces!!", {}, nullptr, kPlain},
        {"Exec_RemoveCurveKnotAll", {{{100, 1}}}, "Removing knots from curves!!", {{{100, 2}}}, nullptr, kPlain},
        {"Exec_cvacbz", {{{7, 1}}}, "Approximating all NURBS curves into order 4!!", {}, nullptr, kPlain},
        {"Exec_RemoveSurfaceKnotAll", {{{101, 1}}}, "Removing knots from surfaces!!", {{{101, 2}}}, nullptr, kPlain},
        {"Exec_cvasbz", {{{8, 1}}}, "Approximating all NURBS surfaces into order 4!!", {{{8, 2}}}, nullptr, kPlain},
        {"Exec_RetrimSurfaceBoundaryWithReversal2", {{{222, 1}}}, "Trimming surfaces whose boundary is reversed!!", {}, nullptr, kCad114},
        {"Exec_DivideRevSurfAll", {{{77, 1}}}, "Breaking surfaces with large rotation angle!!", {}, nullptr, kPlain},
        {"Exec_DivideAnalyticSurfaceAll", {{{157, 1}}}, "Dividing Closed Analytic Surfaces!!", {}, nullptr, kPlain},
        {"Exec_RemoveDuplicateSurfaceAll", {{{172, 1}}, {{172, 3}}, {{172, 7}}}, "Removing duplicate surfaces!!", {{{172, 2}}}, nullptr, kPlain},
        {"Exec_RemoveDuplicateFaceAll", {{{251, 1}}, {{251, 3}}, {{251, 7}}}, "Removing duplicate faces!!", {{{251, 2}}}, nullptr, kPlain},
        {"Exec_cncval", {{{23, 1}}}, "Connecting curves!!", {}, nullptr, kPlain},
        {"Exec_ExtendSurfaceToRelatedEdgeAll", {{{83, 1}}}, "Extending surfaces to related edges!!", {{{83, 1}, {258, 1}}, {{83, 2}}}, "", kPlain},
        {"Exec_ExtendSurfaceToRelatedEdgeAll", {{{83, 1}, {173, 2}}}, "Breaking edges at cusp in parameter space curve before surface extension!!", {}, "", kPlain},
        {"Exec_InsertCurveIntoInvalidLoop", {{{61, 1}}}, "Inserting edges into loop gap!!", {}, nullptr, kPlain},
        {"Exec_stbfal", {{{19, 1}}, {{48, 1}}}, "Setting boundary flags!!", {{{48, 2}}}, nullptr, kPlain},
        {"Exec_RemoveFullBndFace", {{{227, 1}}}, "Remove isolated full boundary face!!", {}, nullptr, kPlain},
        {"Exec_bregpp", {{{17, 1}}}, "Breaking edges passing through the pole of base surface!!", {}, nullptr, kPlain},
        {"Exec_RepairCurveSelfIntersectAll", {{{164, 1}}, {{164, 2}}}, "Repairing Self-intersecting Curves!!", {}, nullptr, kPlain},
        {"Exec_MergeFilletCornerAll", {{{301, 1}}}, "Merging splitted fillet corner patch into 1 face!!", {}, nullptr, kPlain},
        {"Exec_hlega2", {{{19, 2}}}, "Healing edges on faces!!", {{{19, 1}}}, "", kPlain},
        {"Exec_hlega2", {{{19, 3}, {196, 1}}}, "Healing edges on faces!!", {}, "", kPlain},
        {"Exec_CreateRefPntOnFaceInfoAll1", {{{50, 1}, {178, 1}}}, "Creating reference point on face info!!", {{{50, 1}}, {{178, 1}}}, "", kPlain},
        {"Exec_rmsmcv", {{{50, 1}}}, "Controlling seam edge of closed face!!", {}, nullptr, kPlain},
        {"Exec_FitSurfNearlyFullBndAll", {{{244, 9}, {19, 2}}}, "Fitting nearly boundaries of surfaces!!", {{{244, 1}, {19, 2}}, {{244, 9}, {19, 1}}}, nullptr, kPlain},
        {"Exec_HealByExtensionAll", {{{83, 1}}}, "Extending surfaces for healing!!", {{{83, 1}, {258, 2}}, {{83, 2}}}, "", kPlain},
        {"Exec_hlega2_AfterExtend", {{{83, 1}, {19, 2}}}, "Healing edges on faces!!", {{{19, 2}}, {{83, 1}, {19, 1}}}, nullptr, kPlain},
        {"Exec_stvxcd", {{{5, 1}}}, "Calculating vertex coordinates!!", {{{5, 2}}}, "", kPlain},
        {"Exec_trsfal3", {{{12, 1}, {5, 1}, {83, 1}}}, "Trimming base surfaces by their effective parameter range!!", {{{12, 1}, {5, 1}}, {{5, 1}, {83, 1}}}, nullptr, kPlain},
        {"Exec_AdjustSpherePole", {{{233, 1}}}, "Adjusting sphere pole to vertex!!", {{{233, 2}}}, nullptr, kPlain},
        {"Exec_MergeVertexRelatedFreeEdgeAll", {{{290, 1}}}, "Merging vertices related to free edge!!", {}, nullptr, kPlain},
        {"Exec_RefineVertexCodOnDgnAll", {{{112, 1}}}, "Fitting curve end points to their vertices at degenerate points!!", {}, nullptr, kPlain},
        {"Exec_adjvtx", {{{6, 1}}}, "Fitting curve end points to their vertices!!", {{{6, 2}}}, nullptr, kPlain},
        {"Exec_bregpp2", {{{17, 1}}}, "Breaking edges passing through the pole of base surface!!", {}, nullptr, kPlain},
        {"Exec_bregpp2", {{{17, 1}, {0, 1}}}, "Removing all the short curves!!", {}, nullptr, kPlain},
        {"Exec_AdjustSeamInHeal", {{{214, 1}}}, "Modifying closed revolved surface!!", {{{214, 1}, {12, 1}}}, nullptr, kPlain},
        {"Exec_BreakFaceAtHoleSideAll", {{{170, 1}}}, "Breaking faces at hole side!!", {}, nullptr, kPlain},
        {"Exec_CleanFacesDuplicatePartlyAll", {{{322, 1}}}, "Cleaning partly duplicated faces!!", {}, nullptr, kPlain},
        {"Exec_mkfcis2", {{{62, 1}}, {{62, 6}}}, "Creating isolated faces!!", {{{62, 8}}, {{62, 9}}}, "", kPlain},
        {"Exec_HealByExtensionAll1", {{{83, 1}}}, "Extending surfaces for healing!!", {{{83, 1}, {258, 2}}}, "", kPlain},
        {"Exec_FitSurfFullBndAll", {{{244, 1}, {19, 2}}}, "Fitting boundaries of surfaces!!", {{{244, 2}, {19, 2}}, {{244, 1}, {19, 1}}}, "", kPlain},
        {"Exec_RestoreConnectedVertexAll", {{{232, 1}}}, "Retrieving connected vertices!!", {{{232, 2}}}, nullptr, kPlain},
        {"Exec_BreakHighCurvatureCurve1", {{{296, 2}, {153, 1}}}, "Breaking curves with high curvature!!", {{{296, 1}, {153, 1}}, {{296, 2}}}, nullptr, kPlain},
        {"Exec_DivideSelfIntFaceAll", {{{95, 1}}}, "Dividing faces whose outer loop is self-intersecting!!", {}, "", kPlain},
        {"Exec_DivideSelfIntFaceAll", {{{95, 1}, {189, 1}, {317, 1}}}, "Dividing faces whose outer loop is self-intersecting!!", {}, "", kPlain},
        {"Exec_CleanAllTouchingLoop", {{{72, 1}}}, "Cleaning inner loops touching to its outer loop!!", {{{72, 3}}}, nullptr, kPlain},
        {"Exec_CleanAllTouchingLoop", {{{72, 2}}}, "Separating inner loops from self-intersecting outer loop!!", {}, nullptr, kPlain},
        {"Exec_SplitVertexByLoopsAll", {{{127, 1}}}, "Split vertices shared by different loops!!", {}, nullptr, kPlain},
        {"Exec_RepairFaceBadAspect", {{{199, 1}}}, "Repairing faces whose base surface cause aspect ratio errors!!", {}, nullptr, kPlain},
        {"Exec_BreakHighCurvatureCurve2", {{{153, 1}}}, "Breaking curves with high curvature!!", {{{296, 2}, {153, 1}}, {}}, nullptr, kPlain},
        {"Exec_RemoveDegeneratedSurfaceAll", {{{168, 1}}}, "Removing very small surfaces!!", {{{168, 2}}}, nullptr, kPlain},
        {"Exec_trsfal2", {{{12, 3}}, {{280, 1}}, {{12, 1}, {140, 128}}, {{12, 1}, {5, 1}}}, "Trimming base surfaces by their effective parameter range!!", {{{12, 1}}, {{12, 1}, {5, 1}, {83, 1}}, {{140, 128}}}, nullptr, kPlain},
        {"Exec_ExtendSurfWithEdgesNearBndAll", {{{154, 1}}}, "Extending surfaces if edges lies close to their boundaries!!", {}, "", kPlain},
        {"Exec_RecalcIllegalSurfaceAll", {{{139, 1}}}, "Recalculating illegal surfaces by rectangular surfaces!!", {}, nullptr, kPlain},
        {"Exec_RecalcHighCurvatureSurface", {{{155, 1}}}, "Repairing surfaces with high curvature!!", {}, nullptr, kPlain},
        {"Exec_AvoidLoopStartingAtPoleAll", {{{76, 1}}, {{44, 2}}, {{44, 3}}}, "Modifying loop starting at pole of the surface!!", {{{76, 2}}, {{44, 1}}}, nullptr, kPlain},
        {"Exec_BreakCuspInUvcAll", {{{173, 1}}}, "Breaking edges at cusp in parameter space curve!!", {}, nullptr, kPlain},
        {"Exec_dvclfc2", {{{11, 1}}}, "Breaking all the closed faces !!", {}, nullptr, kPlain},
        {"Exec_dlshrt1", {{{0, 1}}}, "Removing all the short curves!!", {}, nullptr, kPlain},
        {"Exec_DivideSpecificLengthEdgeAll", {{{266, 1}}}, "Dividing specific length edges!!", {}, nullptr, kPlain},
        {"Exec_ReduceCurveNumSegAll", {{{293, 1}}}, "Reducing number of curve segments!!", {}, nullptr, kPlain},
        {"Exec_AvoidCptConcentratedAll", {{{299, 1}}, {{299, 2}}, {{299, 3}}, {{299, 4}}}, "Avoiding curves/surfaces with concentrated control points!!", {}, nullptr, kPlain},
        {"Exec_rmsgcv2", {{{24, 2}}}, "Removing small segments from curves!!", {{{24, 1}}}, nullptr, kPlain},
        {"Exec_rmdgfc", {{{16, 1}}}, "Removing very sliver faces!!", {}, nullptr, kPlain},
        {"Exec_rmdgfc", {{{16, 12}}}, "Removing very sliver faces!!", {}, nullptr, kPlain},
        {"Exec_rmdgfc", {{{16, 1}, {237, 1}}}, "Removing very sliver faces!!", {}, nullptr, kPlain},
        {"Exec_RemoveFaceAcutePortionAll", {{{250, 1}}}, "Removing acute portion in face!!", {}, nullptr, kPlain},
        {"Exec_rmsgsf2", {{{25, 2}}}, "Removing small patches from surfaces!!", {{{25, 1}}}, nullptr, kPlain},
        {"Exec_FitFaceDegenSurfToVertexAll", {{{19, 2}}}, "Fitting surfaces with pole to near vertices!!", {{{19, 1}}}, nullptr, kPlain},
        {"Exec_HealByExtensionAll2", {{{83, 1}}}, "Extending surfaces for healing!!", {{{83, 1}, {258, 4}}}, "", kPlain},
        {"Exec_RecalcIllegalSurfaceAll2", {{{139, 1}}}, "Recalculating illegal surfaces by rectangular surfaces!!", {{{139, 2}}}, nullptr, kPlain},
        {"Exec_LimitPatchAngleOfRevolutionAll", {{{125, 4}}}, "Modifying NURBS expression of revolved surface to limit max angle for a patch!!", {}, nullptr, kPlain},
        {"Exec_HealByProjectOnPriorityFaceAll", {{{245, 1}}}, "Projecting edges onto very large surfaces!!", {}, nullptr, kPlain},
        {"Exec_HealByProjectOnPriorityFaceAll", {{{19, 3}}}, "Projecting edges onto high priority surfaces!!", {{{19, 3}, {160, 1}}, {{19, 2}}}, "", kPlain},
        {"Exec_DivideSelfIntFaceForMarkedFace", {{{234, 1}}}, "Dividing faces whose outer loop is self-intersecting as post process!!", {}, nullptr, kPlain},
        {"Exec_AvoidFaceWithAcuteConEdges", {{{241, 1}}}, "Avoid face with acutely connected edges!!", {}, nullptr, kPlain},
        {"Exec_FitFaceDegenSurfToVertexAll2", {{{19, 2}}}, "Fitting surfaces with pole to near vertices!!", {{{19, 1}}}, nullptr, kPlain},
        {"Exec_RecalcInaccurateUvcAll", {{{19, 3}, {196, 1}}}, "Recalculate UV curves which have large UV3D gaps unexpectedly!!", {{{19, 3}}, {{19, 2}, {196, 1}}}, "", kPlain},
        {"Exec_FitSurfaceOfBadFaceAll", {{{19, 3}}}, "Fitting surfaces on bad faces to trimming edges!!", {{{19, 2}}}, "", kPlain},
        {"Exec_HealByExtensionAll3", {{{83, 1}, {19, 3}}}, "Extending surfaces for healing!!", {{{83, 1}, {19, 2}}, {{83, 1}, {19, 3}, {258, 4}}}, "", kPlain},
        {"Exec_FitSurfaceOfBadFaceAll2", {{{19, 3}}}, "Fitting surfaces on bad faces after projecting edges!!", {{{19, 2}}}, nullptr, kPlain},
        {"Exec_HealByExtendNarrowPortionNearPoleAll", {{{83, 1}, {19, 3}}}, "Extending surfaces for healing!!", {{{83, 1}, {19, 3}, {258, 4}}, {{19, 3}}}, "", kPlain},
        {"Exec_ModifyFacesG1Continuity", {{{303, 1}}}, "Modifying G1-discontinuity between faces!!", {}, nullptr, kPlain},
        {"Exec_BreakBendingEdge", {{{312, 1}}}, "Breaking bending edges!!", {{{312, 2}}}, nullptr, kPlain},
        {"Exec_BreakBendingSurface", {{{312, 2}}}, "Breaking bending surfaces!!", {{{312, 1}}}, nullptr, kPlain},
        {"Exec_ExtendSurfWithEdgesNearBndAll2", {{{154, 1}, {173, 1}}}, "Extending surfaces if edges lies close to their boundaries!!", {{{154, 1}}, {{154, 1}, {173, 1}, {291, 1}}}, "", kPlain},
        {"Exec_ExtendSurfWithDegenUvcAll", {{{211, 1}}}, "Extending surfaces if edges meet at their poles!!", {}, nullptr, kPlain},
        {"Exec_ExtendSurfWithUvParallelCornerAll", {{{219, 1}}}, "Extending surfaces if its corner is parallel!!", {}, nullptr, kPlain},
        {"Exec_ExtendSurfWithUvcCptOutRangeAll", {{{298, 1}}}, "Extending surface if control point of uv curves is out of surface range!!", {}, nullptr, kPlain},
        {"Exec_CleanNonmanifoldVerticesAll", {{{235, 1}}}, "Cleaning non-manifold vertices!!", {}, nullptr, kPlain},
        {"Exec_HealUvEdgeGapAll", {{{255, 1}}}, "check adjacent uv curve gap (using UV3D) and repair gap!!", {{{255, 2}}}, nullptr, kPlain},
        {"Exec_ApproximateCurveIntoBezierAll", {{{308, 1}, {46, 1}}}, "Approximate curves into Bezier!!", {{{308, 1}}, {{46, 1}}, {{308, 2}, {46, 1}}}, nullptr, kPlain},
        {"Exec_ApproximateSurfaceIntoBezierAll", {{{308, 1}, {47, 1}}}, "Approximate surfaces into Bezier!!", {{{308, 1}}, {{47, 1}}, {{308, 1}, {47, 2}}}, nullptr, kPlain},
        {"Exec_rcrvol", {{{64, 1}}, {{265, 1}}}, "Creating volume again!!", {{{105, 4}}}, "", kPlain},
        {"Exec_RemoveSmallShellAll", {{{260, 1}}}, "Removing shell of which the volume is zero!!", {}, nullptr, kPlain},
        {"Exec_CheckShellOpenClose", {{{105, 1}}}, "Setting Shell Open / Close Flag!!", {{{105, 2}}}, nullptr, kPlain},
        {"Exec_MarkFaceWithChangedSurfaceTypeAll", {{}}, "Mark face whose surface type has changed", {}, nullptr, kExtInfo},
        {"Exec_RemoveForbidChangeAttrRelatedElemAll", {{}}, "Removing attribute from edge and vertex related to face forbidden to change!!", {}, nullptr, kAlways},
        {"Exec_CorrectFaceDirOfClosedVolume", {{{64, 3}}, {{150, 3}}}, "Correcting all face directions in closed volume!!", {{{64, 2}}, {{150, 2}}}, "", kPlain},
    };
    // clang-format on
    for (const Row& r : vRow) {
        // All rows share the same checks, so a failure can be traced to its step only through this
        // name.
        SCOPED_TRACE(r.acStep);
        // Stops the whole test on an unknown name, as the checks below would say nothing about a
        // step that is not in the tables.
        ASSERT_NE(nullptr, st_FindHealStep(r.acStep));
        // The baseline: with cleared switches the step must do nothing. A kExtInfo row is
        // included, because its model value is not set at this point.
        if (r.eKind != kOpenAtZero && r.eKind != kAlways) {
            ax_ClearAllSwitch();
            ExpectClosed(r.acStep);
        }
        for (const Settings& v : r.vClosed) {
            // The loop variable is a reference into the vector, so the pointer difference is its
            // index, starting at 0. With a copy as loop variable this would be meaningless.
            SCOPED_TRACE("closed setting " + std::to_string(&v - r.vClosed.data()));
            Prepare(r, v);
            ExpectClosed(r.acStep);
            Unprepare(r);
        }
        if (r.eKind == kCad114) {
            // The switch alone, without both CAD systems 114.
            ax_ClearAllSwitch();
            // Uses the first open setting without Prepare, so the ids are still those of the model
            // and the gate must stay shut although the switch is on.
            SetSwitches(r.vOpen[0]);
            ExpectClosed(r.acStep);
        }
        // Each setting gets three runs: one for the body and one for the model to check the
        // printed line, then one more for the body to check return code and errors. The body is
        // not rebuilt in between, so later settings work on what earlier ones left.
        for (const Settings& v : r.vOpen) {
            SCOPED_TRACE("open setting " + std::to_string(&v - r.vOpen.data()));
            Prepare(r, v);
            // Marks are removed before the snapshot here and again before the comparison, so both
            // sides are without them whether or not a step added some.
            RemoveSelfIntMarks();
            // Taken before the first of the three runs, so the later comparison covers all of them
            // together.
            const BrepArchiveBytes vBefore = Archive();
            EXPECT_TRUE(ShownOnce(Shown([&] { RunStep(r.acStep); }), r.acText));
            EXPECT_TRUE(ShownOnce(Shown([&] { RunStep(r.acStep, true); }), r.acText));
            // Forgets what the two captured runs recorded; from here on errors come from the third
            // run only.
            erClear();
            ErrorLines zLines;
            const int iRc = RunStep(r.acStep);
            if (r.acCallee != nullptr && r.acCallee[0] != '\0') {
                EXPECT_TRUE(zLines.Has(r.acCallee)) << r.acCallee;
            } else {
                // A real operation must succeed without a single error on the clean cube, whether
                // or not it rewrites data.
                EXPECT_EQ(0, iRc);
                EXPECT_EQ(0, TakeErrors());
                // Only null rows promise unchanged bytes. Rows with an empty string may store the
                // same body in another form, so their archive is not compared.
                if (r.acCallee == nullptr) {
                    RemoveSelfIntMarks();
                    EXPECT_TRUE(vBefore == Archive());
                }
            }
            // Keeps this setting's errors out of the next closed check.
            erClear();
            Unprepare(r);
        }
    }
}

// Repeated entries run the step of their first row.
TEST_F(HealRowsHeal107Test, RepeatedEntriesRunTheirFirstRow)
{
    int nEntry = 0;
    const HealStepEntry* pzHeal = st_GetHealStepTable(AX_HEAL_TABLE_HEAL, &nEntry);
    ASSERT_NE(nullptr, pzHeal);
    ASSERT_EQ(AX_HEAL_NUM_HEAL, nEntry);
    // Pairs of indices into the heal table, first entry and its repeat: entry 178 must be the same
    // step as entry 142, 197 the same as 148, and 191 the same as 189.
    const std::vector<std::pair<int, int>> vRepeat = {{142, 178}, {148, 197}, {189, 191}};
    for (const auto& z : vRepeat) {
        // Compares the pointers, so an equal but separate step record would fail; the name below
        // is compared by its text.
        EXPECT_EQ(pzHeal[z.first].pzStep, pzHeal[z.second].pzStep) << z.second;
        EXPECT_STREQ(pzHeal[z.first].acName, pzHeal[z.second].acName);
    }
    // No placeholder is left in this half.
    ASSERT_EQ(AX_HEAL_NUM_HEAL - 107, g_nHealRowsHeal107);
    for (int i = 0; i < g_nHealRowsHeal107; ++i) {
        // Row i of this half belongs at entry 107 + i of the full table. Row 0 is entry 107 and
        // row 71 is entry 178, so a row inserted or left out shifts the names and shows up here.
        EXPECT_STREQ(g_azHealRowsHeal107[i].acName, pzHeal[107 + i].acName);
        // Repeats are exempt from the gate check, as they run the step of their first row. The
        // others must have a gate other than st_Never, which marks a placeholder.
        if (!g_azHealRowsHeal107[i].bRepeat) {
            EXPECT_TRUE(g_azHealRowsHeal107[i].pfGate != &st_Never) << 107 + i;
        }
    }
}

// Switches and flags a row changes for its call are its own again after it.
TEST_F(HealRowsHeal107Test, RowsPutBackWhatTheyChange)
{
    struct Case {
        const char* acStep;
        // Must contain iSwitch, since the value expected after the call is looked up here.
        Settings vOn;
        int iSwitch;  // the switch the row changes for its call
    };
    const std::vector<Case> vCase = {
        {"Exec_BreakAndTrimSelfIntersectingSurfaceAll",
         {{AX_SW_BREAK_SELFINT_SURFACE, 1}, {AX_SW_RECALC_ILLEGAL_SURFACE, 3}},
         AX_SW_RECALC_ILLEGAL_SURFACE},
        {"Exec_RecalcIllegalSurfaceAll2", {{AX_SW_RECALC_ILLEGAL_SURFACE, 3}}, AX_SW_RECALC_ILLEGAL_SURFACE},
        {"Exec_ExtendSurfaceToRelatedEdgeAll",
         {{AX_SW_EXTEND_SURF, 1}, {AX_SW_BREAK_CUSP_IN_UVC, 6}},
         AX_SW_BREAK_CUSP_IN_UVC},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acStep);
        ax_ClearAllSwitch();
        SetSwitches(c.vOn);
        int iWant = 0;
        // Finds the value the tested switch was given. In the last case the cusp switch is set to
        // 6, so iWant becomes 6 and the switch must read 6 again after both runs.
        for (const auto& z : c.vOn)
            if (z.first == c.iSwitch)
                iWant = z.second;
        RunStep(c.acStep);
        RunStep(c.acStep, true);
        EXPECT_EQ(iWant, st_Sw(c.iSwitch));
        // The errors are not judged in this test; they are taken only so that they do not pile up
        // over the cases.
        TakeErrors();
    }
    // The division of self-intersecting faces puts the check-overlap flag back.
    ax_ClearAllSwitch();
    // The second switch concerns the same check as the flag read below. The flag must be 0
    // beforehand, otherwise a 0 after the step would not show that it was put back.
    SetSwitches({{AX_SW_DIVIDE_SELFINT_FACE, 1}, {AX_SW_CHECK_OVERLAP_AT_CONNECTION_IN_LOOP, 1}});
    ASSERT_EQ(0, ax_GetFlagToCheckOverlapAtConnectionInLoop());
    RunStep("Exec_DivideSelfIntFaceAll");
    EXPECT_EQ(0, ax_GetFlagToCheckOverlapAtConnectionInLoop());
    TakeErrors();
    // The self-intersecting curve check is switched off after its repair.
    ax_ClearAllSwitch();
    SetSwitches({{AX_SW_DIVIDE_SELFINT_CURVE, 1}});
    RunStep("Exec_RepairCurveSelfIntersectAll", true);
    // Starts at -1, so a getter that returned 0 without writing the value would still fail the
    // comparison with 0.
    int iOn = -1;
    EXPECT_EQ(0, ck_GetCheckSwitch(AX_CHECK_CURVE_SELF_INT, &iOn));
    EXPECT_EQ(0, iOn);
}

// The edge healing on faces is told before its gate whether it may extend
// surfaces: heal 134 by switch 83, heal 139 forbids it once 83 is 1.
TEST_F(HealRowsHeal107Test, EdgeHealingLearnsWhetherItMayExtendSurfaces)
{
    // Switch 19 is not set, so neither step opens and what is seen is the work done ahead of the
    // gate. Before each change the flag holds the opposite of the value expected: 0 becomes 1 in
    // the first step, then 1 becomes 0 in the second.
    SetSwitches({{AX_SW_EXTEND_SURF, 1}});
    hl_SetFlagToExtendSurfInHealEdge(0);
    EXPECT_EQ(0, RunStep("Exec_hlega2"));
    EXPECT_EQ(1, hl_GetFlagToExtendSurfInHealEdge());
    EXPECT_EQ(0, RunStep("Exec_hlega2_AfterExtend"));
    EXPECT_EQ(0, hl_GetFlagToExtendSurfInHealEdge());
    // With 83 = 2 the two steps part ways: the one after extension leaves the flag at the 1 set
    // here, while Exec_hlega2 pulls it down to 0, as only the value 1 permits extension.
    ax_SetSwitch(AX_SW_EXTEND_SURF, 2);
    hl_SetFlagToExtendSurfInHealEdge(1);
    EXPECT_EQ(0, RunStep("Exec_hlega2_AfterExtend"));
    EXPECT_EQ(1, hl_GetFlagToExtendSurfInHealEdge());
    EXPECT_EQ(0, RunStep("Exec_hlega2"));
    EXPECT_EQ(0, hl_GetFlagToExtendSurfInHealEdge());
    EXPECT_EQ(0, TakeErrors());
    // The last step left the flag at 0; it is raised again because it is not tied to the body and
    // would carry over into later tests.
    hl_SetFlagToExtendSurfInHealEdge(1);
}

// The check-overlap flag takes 0 or 1 only.
TEST(HealRowsHeal107Flags, CheckOverlapFlagRefusesOtherValues)
{
    QrvErrorLogScope zLog;
    // Stores 1 first, so that a refused 2 or -1 that still changed the flag, or reset it to 0,
    // would be noticed when it is read back.
    EXPECT_EQ(0, ax_SetFlagToCheckOverlapAtConnectionInLoop(1));
    EXPECT_EQ(1, ax_SetFlagToCheckOverlapAtConnectionInLoop(2));
    EXPECT_EQ(1, ax_SetFlagToCheckOverlapAtConnectionInLoop(-1));
    EXPECT_EQ(1, ax_GetFlagToCheckOverlapAtConnectionInLoop());
    // Leaves the flag at 0, the value that RowsPutBackWhatTheyChange requires before it runs its
    // step.
    EXPECT_EQ(0, ax_SetFlagToCheckOverlapAtConnectionInLoop(0));
    EXPECT_EQ(0, ax_GetFlagToCheckOverlapAtConnectionInLoop());
}

// The repair of self-intersecting curves is real now: the clean cube has
// none, for every loaded body too, and is left as it was.
TEST_F(HealRowsHeal107Test, SelfIntersectingCurveRepairLeavesTheCleanCube)
{
    // Calls the repair directly, without step, gate or switches. RemoveSelfIntMarks is not used
    // here, so the bytes must match exactly, marks included.
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_RepairSelfIntCurveAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
