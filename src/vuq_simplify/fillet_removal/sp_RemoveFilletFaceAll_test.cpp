#include "vuq_simplify/fillet_removal/sp_RemoveFilletFaceAll.h"

#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"
#include "vuq_simplify/fillet_removal/st_RemoveFilletFaceInOneWorkBody.h"
#include "vuq_simplify/fillet_removal/st_RemoveFilletFaceSteps.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/heal_helper/ax_HandleFilletInfo.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

// Every process-wide value a removal run may change for its work.
struct GuardedValues {
    std::array<double, 16> adTolerance{};
    double dWorkingLength = 0.0;
    int iNeighborCheckMode = 0;
    int iSwitch149 = 0;
    int iSwitch44 = 0;
    int iFitIteration = 0;
    int iFitTime = 0;
    int32_t nExecution = 0;
    _AX_BODY* pzCurrent = nullptr;

    static GuardedValues Read(_AX_MODEL* pzModel)
    {
        GuardedValues z;
        for (int i = 0; i < 16; ++i)
            ax_GetModelRawTolerance(pzModel, i, &z.adTolerance[i]);
        z.dWorkingLength = sp_GetFilletWorkingLength();
        z.iNeighborCheckMode = sp_GetFilletNeighborCheckMode();
        ax_GetSwitch(AX_SW_WRITE_CHECK_RESULT, &z.iSwitch149);
        ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &z.iSwitch44);
        gm_GetMaxIteration4FittingSurface(&z.iFitIteration);
        gm_GetLimitTime4FittingSurface(&z.iFitTime);
        ax_GetModelNumExecution(pzModel, &z.nExecution);
        ax_GetCurrentBody(&z.pzCurrent);
        return z;
    }
    bool operator==(const GuardedValues& o) const
    {
        return adTolerance == o.adTolerance && dWorkingLength == o.dWorkingLength &&
               iNeighborCheckMode == o.iNeighborCheckMode && iSwitch149 == o.iSwitch149 &&
               iSwitch44 == o.iSwitch44 && iFitIteration == o.iFitIteration && iFitTime == o.iFitTime &&
               nExecution == o.nExecution && pzCurrent == o.pzCurrent;
    }
};

// What the stand-in for the removal work does to the body it is given and
// to the process-wide values, and how it ends.
enum class WorkEnd { Success, Failure, Exception, Interrupt };
struct WorkPlan {
    bool bDeleteFace = false;
    bool bDisturbValues = false;
    WorkEnd eEnd = WorkEnd::Success;
    // What the work saw while it ran.
    _AX_BODY* pzSeenBody = nullptr;
    _AX_BODY* pzSeenCurrent = nullptr;
    double dSeenWorkingLength = 0.0;
    double dSeenTolerance3 = 0.0;
    int iSeenFitIteration = 0;
    int iSeenFitTime = 0;
};

int RunPlannedWork(_AX_BODY* pzBody, void* pvPlan)
{
    WorkPlan& z = *static_cast<WorkPlan*>(pvPlan);
    z.pzSeenBody = pzBody;
    ax_GetCurrentBody(&z.pzSeenCurrent);
    z.dSeenWorkingLength = sp_GetFilletWorkingLength();
    ax_GetModelRawTolerance(ax_GetModel(), 3, &z.dSeenTolerance3);
    gm_GetMaxIteration4FittingSurface(&z.iSeenFitIteration);
    gm_GetLimitTime4FittingSurface(&z.iSeenFitTime);
    if (z.bDeleteFace)
        ax_delfac(0, BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE).at(0));
    if (z.bDisturbValues) {
        ax_SetModelRawTolerance(ax_GetModel(), 0, 0.5);
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 1);
    }
    switch (z.eEnd) {
    case WorkEnd::Success:
        return 0;
    case WorkEnd::Failure:
        return 45;
    case WorkEnd::Exception:
        throw std::runtime_error("injected");
    case WorkEnd::Interrupt:
        ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
        return 99;
    }
    return 0;
}

class FilletRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b, {0, 0, 0}, 10.0);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_TRUE(m_zDir.Ok());
    }
    void TearDown() override
    {
        st_SetRemoveFilletWorkHookForTest(nullptr, nullptr);
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        sp_SetFilletRemovalCheckMask(0);
        ax_SetInterruptStatus(0);
        axtest::BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The body as the neutral writer stores it.
    std::string Archive(const char* acName)
    {
        const std::string strPath = m_zDir.File(acName);
        EXPECT_EQ(0, ax_WriteBodyToQox(m_pzBody, strPath.c_str()));
        return QrvTestDir::Read(strPath);
    }
    int ModelBodyCount() { return static_cast<int>(BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()); }
    st_FilletGroup FirstFaces(size_t n)
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
        return st_FilletGroup(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    }
    _AX_BODY* m_pzBody = nullptr;
    QrvTestDir m_zDir;
};

// One trial of a group whose removal the trial must not keep: the body
// and its archive stay as they were (the failure marks of the report
// apart), and every value the run changed is back, also after an
// exception inside the removal work.
TEST_F(FilletRemovalTest, ARejectedTrialLeavesTheArchiveAndEveryGuardedValueAsTheyWere)
{
    struct Case {
        const char* acName;
        bool bAlwaysRevert;
        int iCheckMask;
        WorkEnd eEnd;
        int iStatus;
    };
    const Case aCase[] = {
        {"the key reverts every checked trial", true, SP_FILLET_STATUS_FREE_EDGES, WorkEnd::Success, 0},
        {"the free-edge check rejects", false, SP_FILLET_STATUS_FREE_EDGES, WorkEnd::Success,
         SP_FILLET_STATUS_FREE_EDGES},
        {"the removal work fails", false, SP_FILLET_STATUS_FREE_EDGES, WorkEnd::Failure, 0},
        {"the removal work fails without checks", false, 0, WorkEnd::Failure, 0},
        {"the removal work throws", false, 0, WorkEnd::Exception, 0},
    };
    ASSERT_EQ(0, sp_SetFilletWorkingLength(2.5));
    ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 0);
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 0);
    const int nBody = ModelBodyCount();
    const std::string strBefore = Archive("before.qox");
    ASSERT_FALSE(strBefore.empty());
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bAlwaysRevert)
            setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1", 1);
        else
            unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(c.iCheckMask));
        const GuardedValues zBefore = GuardedValues::Read(m_pzModel);

        WorkPlan zPlan;
        zPlan.bDeleteFace = true;
        zPlan.bDisturbValues = true;
        zPlan.eEnd = c.eEnd;
        st_SetRemoveFilletWorkHookForTest(RunPlannedWork, &zPlan);
        std::vector<st_FilletGroup> vGroup{FirstFaces(2)};
        st_FilletGroup setCurrent = vGroup[0];
        size_t iGroup = 0;
        st_FilletGroupTrial zRun;
        zRun.pzBody = m_pzBody;
        zRun.dTol = 0.05;
        zRun.iGroupCount = 1;
        KspRestorationCounts mzRestoration;
        zRun.pmzRestoration = &mzRestoration;
        {
            KspBody4TryingFilletRemoval zTrial;
            ASSERT_EQ(0, zTrial.Initialize());
            zTrial.SetClearance(zRun.dTol);
            EXPECT_EQ(0, st_RemoveFilletFaceOnce(&zRun, &setCurrent, &vGroup, &iGroup, &zTrial));
            // The work ran on the work body, with the run's working length
            // and tolerance 3 raised to the removal's least value.
            EXPECT_EQ(zTrial.GetWorkBody(), zPlan.pzSeenBody);
            EXPECT_EQ(zTrial.GetWorkBody(), zPlan.pzSeenCurrent);
            EXPECT_EQ(zRun.dTol, zPlan.dSeenWorkingLength);
            EXPECT_EQ(sp_GetFilletRemovalMinTol3(), zPlan.dSeenTolerance3);
            EXPECT_EQ(0, zTrial.Terminate());
        }
        EXPECT_EQ(1, zRun.nFailedGroup);
        EXPECT_EQ(0, zRun.nRemoved);
        EXPECT_EQ(c.iStatus, zRun.iStatus);
        EXPECT_FALSE(zRun.bInterrupted);
        EXPECT_TRUE(zBefore == GuardedValues::Read(m_pzModel));
        EXPECT_EQ(nBody, ModelBodyCount());
        EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));

        // The report marks the group's faces failed; without those marks
        // the body is stored byte for byte as before.
        for (AX_ELEMENT* pzFace : vGroup[0]) {
            EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_FAILED_ELEMENT));
            KelElementMarkerAttr::UnmarkElement(pzFace, KEL_MARKER_FAILED_ELEMENT, 0);
        }
        EXPECT_EQ(strBefore, Archive("after.qox"));
    }
}

TEST_F(FilletRemovalTest, AnAcceptedTrialReplacesTheGroupAndKeepsTheBodyClosed)
{
    ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(SP_FILLET_STATUS_FREE_EDGES));
    WorkPlan zPlan;
    st_SetRemoveFilletWorkHookForTest(RunPlannedWork, &zPlan);
    std::vector<st_FilletGroup> vGroup{FirstFaces(2)};
    st_FilletGroup setCurrent = vGroup[0];
    size_t iGroup = 0;
    st_FilletGroupTrial zRun;
    zRun.pzBody = m_pzBody;
    zRun.dTol = 0.05;
    zRun.iGroupCount = 1;
    {
        KspBody4TryingFilletRemoval zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        EXPECT_EQ(0, st_RemoveFilletFaceOnce(&zRun, &setCurrent, &vGroup, &iGroup, &zTrial));
        EXPECT_EQ(0, zTrial.Terminate());
    }
    EXPECT_EQ(0, zRun.nFailedGroup);
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A user interruption inside the removal work is passed up, so that the
// group way stops instead of going on with the next group.
TEST_F(FilletRemovalTest, AUserInterruptionInTheWorkIsReportedToTheGroupWay)
{
    WorkPlan zPlan;
    zPlan.eEnd = WorkEnd::Interrupt;
    st_SetRemoveFilletWorkHookForTest(RunPlannedWork, &zPlan);
    std::vector<st_FilletGroup> vGroup{FirstFaces(1)};
    st_FilletGroup setCurrent = vGroup[0];
    size_t iGroup = 0;
    st_FilletGroupTrial zRun;
    zRun.pzBody = m_pzBody;
    zRun.iGroupCount = 1;
    KspBody4TryingFilletRemoval zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    EXPECT_EQ(0, st_RemoveFilletFaceOnce(&zRun, &setCurrent, &vGroup, &iGroup, &zTrial));
    EXPECT_TRUE(zRun.bInterrupted);
    EXPECT_EQ(1, zRun.nFailedGroup);
    EXPECT_EQ(0, zTrial.Terminate());
}

// At debug level 4 the pipeline writes its stages into the working
// directory through the neutral writer; the switches it sets for the dumps
// are back afterwards. The real work runs through every stage and writes
// all five dumps.
TEST_F(FilletRemovalTest, DebugDumpsAreWrittenAndTheirSwitchesRestored)
{
    struct Case {
        const char* acName;
        bool bHook;
        int iExpected;
        std::vector<std::string> vstrFiles;
    };
    const Case aCase[] = {
        {"the real work", false, 0, {"rmf_mid1.qox", "rmf_mid2.qox", "rmf_mid3.qox", "rmf_mid4.qox", "rmf_mid5.qox"}},
        {"work that succeeds", true, 0, {"rmf_mid5.qox"}},
    };
    const int iLevel = ax_GetDebugLevel();
    ax_SetDebugLevel(4);
    const std::filesystem::path zOld = std::filesystem::current_path();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvTestDir zDir;
        ASSERT_TRUE(zDir.Ok());
        std::filesystem::current_path(zDir.Path());
        ax_SetSwitch(AX_SW_WRITE_CHECK_RESULT, 0);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 0);
        const GuardedValues zBefore = GuardedValues::Read(m_pzModel);
        WorkPlan zPlan;
        st_SetRemoveFilletWorkHookForTest(c.bHook ? RunPlannedWork : nullptr, &zPlan);
        EXPECT_EQ(c.iExpected, st_RemoveFilletFaceInOneWorkBody(m_pzBody, 0.05, 5.0, 10.0, 0, 0, 100));
        st_SetRemoveFilletWorkHookForTest(nullptr, nullptr);
        std::filesystem::current_path(zOld);
        std::vector<std::string> vstrDumps;
        for (const std::string& str : QrvTestDir::Entries(zDir.Path())) {
            if (str.rfind("rmf_", 0) == 0)
                vstrDumps.push_back(str);
        }
        EXPECT_EQ(c.vstrFiles, vstrDumps);
        for (const std::string& str : c.vstrFiles)
            EXPECT_FALSE(QrvTestDir::Read(zDir.File(str)).empty());
        EXPECT_TRUE(zBefore == GuardedValues::Read(m_pzModel));
    }
    ax_SetDebugLevel(iLevel);
}

// The entry puts the neighbour check mode and the fitting limits back,
// after a run and after a failure.
TEST_F(FilletRemovalTest, TheEntryRestoresTheValuesItSet)
{
    ASSERT_EQ(0, sp_SetFilletNeighborCheckMode(7));
    ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(3));
    const GuardedValues zBefore = GuardedValues::Read(m_pzModel);
    EXPECT_EQ(0, sp_RemoveFilletFaceInBody3(Body(), 0.05, 5.0, 10.0, 0, 1, 1));
    EXPECT_TRUE(zBefore == GuardedValues::Read(m_pzModel));
    EXPECT_EQ(7, sp_GetFilletNeighborCheckMode());
    EXPECT_EQ(99, sp_RemoveFilletFaceInBody(nullptr, 0.05, 5.0, 10.0, 0));
    sp_SetFilletNeighborCheckMode(1);
}

// Groups without a positive radius (here: faces without fillet-face
// attributes) leave the order as it was and report 15.
TEST_F(FilletRemovalTest, GroupsWithoutAPositiveRadiusKeepTheirOrder)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
    std::vector<st_FilletGroup> vGroup{{v[3]}, {v[0], v[1]}, {v[2]}};
    const std::vector<st_FilletGroup> vOld = vGroup;
    EXPECT_EQ(15, st_SortFilletGroupsInDescendingOrderOfMaxRadius(&vGroup));
    EXPECT_EQ(vOld, vGroup);
}

TEST_F(FilletRemovalTest, SurroundingFacesRefuseAnAttributeTypeOtherThanFilletOrChamferFace)
{
    std::set<int32_t> setId{4};
    EXPECT_EQ(99, sp_CollectFacesSurroundingFilletOrChamfer(m_pzBody, 501, &setId));
    EXPECT_EQ(std::set<int32_t>{4}, setId);
}

} // namespace

namespace {

TEST_F(FilletRemovalTest, TheModifiedFaceCallbackRecordsBodyAndFaceIds)
{
    AX_ELEMENT* const pzFace = BrepListOf(Body(), AX_LIST_BODY_FACE).at(2);
    int32_t iBodyId = 0, iFaceId = 0;
    ASSERT_EQ(0, ax_getidx(m_pzBody, &iBodyId));
    ASSERT_EQ(0, ax_getidx(pzFace, &iFaceId));
    SpModifiedFaceSet setModified;
    EXPECT_EQ(0, sp_StoreModifiedFaceCB(pzFace, &setModified));
    EXPECT_EQ(0, sp_StoreModifiedFaceCB(pzFace, &setModified));
    EXPECT_EQ((SpModifiedFaceSet{{iBodyId, iFaceId}}), setModified);
    EXPECT_EQ(99, sp_StoreModifiedFaceCB(pzFace, nullptr));
}

} // namespace

namespace {

AX_ELEMENT* MakeFilletFace(AX_ELEMENT* pzFace, double dMaxRadius)
{
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, dMaxRadius / 2, dMaxRadius, 1.5, 0, 0, 0, nullptr, 0, nullptr,
                                         nullptr, 1, &pzAttr));
    return pzAttr;
}

// Largest radius first; groups of equal radius keep their order of
// creation; faces without a fillet-face attribute (corners) do not count.
TEST_F(FilletRemovalTest, GroupsAreSortedByTheirLargestRadiusStably)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
    MakeFilletFace(v[0], 2.0);
    MakeFilletFace(v[1], 5.0);
    MakeFilletFace(v[3], 1.0);
    MakeFilletFace(v[4], 5.0);
    MakeFilletFace(v[5], 3.0);
    std::vector<st_FilletGroup> vGroup{{v[0]}, {v[1], v[2]}, {v[3], v[4]}, {v[5]}};
    const std::vector<st_FilletGroup> vExpected{vGroup[1], vGroup[2], vGroup[3], vGroup[0]};
    EXPECT_EQ(0, st_SortFilletGroupsInDescendingOrderOfMaxRadius(&vGroup));
    EXPECT_EQ(vExpected, vGroup);

    double dRadius = -7.0;
    EXPECT_EQ(0, st_GetMaximumFilletRadiusInFilletGroup({v[2]}, &dRadius));
    EXPECT_EQ(-7.0, dRadius);
    EXPECT_EQ(0, st_GetMaximumFilletRadiusInFilletGroup({v[2], v[3], v[4]}, &dRadius));
    EXPECT_EQ(5.0, dRadius);
}

// The entry on a body with one recognised fillet: the whole-body way
// succeeds when the removal work does and fails when it fails; the group
// way stops where the grouping is not built yet. Every value the run
// changed is back in each case, and a failed run leaves the body stored as
// it was.
TEST_F(FilletRemovalTest, TheEntryRunsTheWayTheSettingsChooseAndRestoresItsValues)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
    MakeFilletFace(v[0], 2.0);
    MakeFilletFace(v[1], 2.0);
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(2, v.data(), &pzFillet));
    struct Case {
        const char* acName;
        bool bGroupKey;
        WorkEnd eEnd;
        int iExpected;
    };
    const Case aCase[] = {
        {"whole body, work succeeds", false, WorkEnd::Success, 0},
        {"whole body, work fails", false, WorkEnd::Failure, 99},
        {"whole body, work throws", false, WorkEnd::Exception, 99},
        {"group way", true, WorkEnd::Success, 0},
    };
    ASSERT_EQ(0, sp_SetFilletNeighborCheckMode(3));
    const std::string strBefore = Archive("before.qox");
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.bGroupKey)
            setenv("QRV_SIMP_FEATURE_GROUP_INFO_DIR", m_zDir.Path().c_str(), 1);
        const GuardedValues zBefore = GuardedValues::Read(m_pzModel);
        WorkPlan zPlan;
        zPlan.bDisturbValues = true;
        zPlan.eEnd = c.eEnd;
        st_SetRemoveFilletWorkHookForTest(RunPlannedWork, &zPlan);
        EXPECT_EQ(c.iExpected, sp_RemoveFilletFaceInBody2(Body(), 0.05, 5.0, 10.0, 0, 0));
        st_SetRemoveFilletWorkHookForTest(nullptr, nullptr);
        unsetenv("QRV_SIMP_FEATURE_GROUP_INFO_DIR");
        // The group way works on the trial's copy, never on the body itself.
        if (c.bGroupKey)
            EXPECT_NE(m_pzBody, zPlan.pzSeenBody);
        else
            EXPECT_EQ(m_pzBody, zPlan.pzSeenBody);
        EXPECT_TRUE(zBefore == GuardedValues::Read(m_pzModel));
        EXPECT_EQ(strBefore, Archive("after.qox"));
    }
    sp_SetFilletNeighborCheckMode(1);
}

} // namespace

namespace {

// The fitting limits of a pass come from the keys when they are set, else
// from the fillet settings; they are back when the entry returns. The body
// has a fillet, or the pass would leave it alone without any work.
TEST_F(FilletRemovalTest, FittingLimitsOfThePassComeFromTheKeysOrTheSettings)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
    MakeFilletFace(v[0], 2.0);
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(1, v.data(), &pzFillet));
    struct Case {
        const char* acName;
        const char* acMax;
        const char* acTime;
        int iIteration;
        int iTime;
    };
    const Case aCase[] = {
        {"settings", nullptr, nullptr, 10, 60},
        {"both keys", "4", "7", 4, 7},
        {"iterations only", "12", nullptr, 12, 60},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.acMax != nullptr)
            setenv("QRV_FIT_SURF_MAX", c.acMax, 1);
        if (c.acTime != nullptr)
            setenv("QRV_FIT_SURF_TIME", c.acTime, 1);
        ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(2));
        ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(3));
        WorkPlan zPlan;
        st_SetRemoveFilletWorkHookForTest(RunPlannedWork, &zPlan);
        EXPECT_EQ(0, sp_RemoveFilletFaceInBody(Body(), 0.05, 5.0, 10.0, 0));
        st_SetRemoveFilletWorkHookForTest(nullptr, nullptr);
        unsetenv("QRV_FIT_SURF_MAX");
        unsetenv("QRV_FIT_SURF_TIME");
        EXPECT_EQ(c.iIteration, zPlan.iSeenFitIteration);
        EXPECT_EQ(c.iTime, zPlan.iSeenFitTime);
        int iIteration = 0, iTime = 0;
        gm_GetMaxIteration4FittingSurface(&iIteration);
        gm_GetLimitTime4FittingSurface(&iTime);
        EXPECT_EQ(2, iIteration);
        EXPECT_EQ(3, iTime);
    }
}

} // namespace

namespace {

// The held-back faces that still exist are selected for the recognition
// again; ids that name no face select nothing. The neighbour check mode
// the recognition runs with is put back whatever it answers.
TEST_F(FilletRemovalTest, ThePendedRecheckSelectsTheHeldBackFacesAndRestoresTheCheckMode)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
    int32_t iId1 = 0, iId4 = 0, iMaxFace = 0;
    ASSERT_EQ(0, ax_getidx(v[1], &iId1));
    ASSERT_EQ(0, ax_getidx(v[4], &iId4));
    ASSERT_EQ(0, ax_GetBodyMaxElementIndex(m_pzBody, AX_TYPE_FACE, &iMaxFace));
    ASSERT_EQ(0, sp_SetFilletNeighborCheckMode(5));
    st_ReCheckPendedFillet(m_pzBody, 0.05, 5.0, 10.0, {iId4, iMaxFace + 40, iId1}, iMaxFace);
    EXPECT_EQ(5, sp_GetFilletNeighborCheckMode());
    int nSelected = 0;
    AX_ELEMENT** apzSelected = nullptr;
    ASSERT_EQ(0, ax_GetSelectedFilletFaceInBody(Body(), &nSelected, &apzSelected));
    const st_FilletGroup setSelected(apzSelected, apzSelected + nSelected);
    ax_free(reinterpret_cast<void**>(&apzSelected));
    EXPECT_EQ((st_FilletGroup{v[1], v[4]}), setSelected);
    sp_SetFilletNeighborCheckMode(1);
}

} // namespace

namespace {

// The fillet removal check mask selects the checks; the first that rejects
// names the status.
TEST_F(FilletRemovalTest, TheCheckMaskSelectsTheChecksOfTheTrial)
{
    struct Case {
        const char* acName;
        int iMask;
        bool bDeleteFace;
        bool bExpected;
        int iStatus;
    };
    const Case aCase[] = {
        {"no check, face taken away", 0, true, true, 0},
        {"free edges, unchanged", SP_FILLET_STATUS_FREE_EDGES, false, true, 0},
        {"free edges, face taken away", SP_FILLET_STATUS_FREE_EDGES, true, false, SP_FILLET_STATUS_FREE_EDGES},
        {"edge, loop and face checks, unchanged",
         SP_FILLET_STATUS_FREE_EDGES | SP_FILLET_STATUS_ACUTE_EDGES | SP_FILLET_STATUS_INTERSECTING_LOOPS, false,
         true, 0},
        {"several checks, face taken away",
         SP_FILLET_STATUS_ACUTE_EDGES | SP_FILLET_STATUS_FREE_EDGES | SP_FILLET_STATUS_INTERSECTING_LOOPS, true,
         false, SP_FILLET_STATUS_FREE_EDGES},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(c.iMask));
        KspBody4TryingFilletRemoval zTrial;
        EXPECT_EQ(0.2, zTrial.GetClearance());
        ASSERT_EQ(0, zTrial.Initialize());
        zTrial.CopyTargetFaces(FirstFaces(6), false);
        if (c.bDeleteFace) {
            ASSERT_EQ(0, ax_delfac(0, BrepListOf(reinterpret_cast<AX_ELEMENT*>(zTrial.GetWorkBody()),
                                                 AX_LIST_BODY_FACE).at(0)));
        }
        int iStatus = -1;
        EXPECT_EQ(c.bExpected, zTrial.IsAcceptableInternalShape(&iStatus));
        EXPECT_EQ(c.iStatus, iStatus);
        EXPECT_EQ(0, zTrial.Terminate());
    }
}

// A face that is no fillet face adds nothing in risk.
TEST_F(FilletRemovalTest, AFaceWithoutFilletFaceAttributeHasNoFacesInRisk)
{
    KspBody4TryingFilletRemoval zTrial;
    KelBody4Trial::FaceSet setFace;
    EXPECT_EQ(-1, zTrial.AddSurroundingNonFilletFaceInRisk(BrepListOf(Body(), AX_LIST_BODY_FACE).at(0), &setFace));
    EXPECT_TRUE(setFace.empty());
}

} // namespace

namespace {

// A NaN corner far from the fillet: the removal refuses the body with its
// code before anything changes, the whole body at once and group by group
// on trial bodies alike.
TEST_F(FilletRemovalTest, BodyWithNonFiniteGeometryIsRefused)
{
    const std::vector<AX_ELEMENT*> v = BrepListOf(Body(), AX_LIST_BODY_FACE);
    MakeFilletFace(v[0], 2.0);
    AX_ELEMENT* pzFillet = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(1, v.data(), &pzFillet));
    ASSERT_TRUE(sptest::PoisonCornerAt(m_pzBody, {10, 10, 10}));
    for (int iMask : {0, static_cast<int>(SP_FILLET_STATUS_FREE_EDGES)}) {
        SCOPED_TRACE(iMask);
        ASSERT_EQ(0, sp_SetFilletRemovalCheckMask(iMask));
        const std::string strBefore = Archive("before.qox");
        EXPECT_EQ(SP_FILLET_RC_NON_FINITE, sp_RemoveFilletFaceInBody(Body(), 0.05, 5.0, 10.0, 0));
        EXPECT_EQ(SP_FILLET_RC_NON_FINITE, sp_RemoveFilletFaceInBody3(Body(), 0.05, 5.0, 10.0, 0, 1, 1));
        erClear();
        EXPECT_EQ(strBefore, Archive("after.qox"));
        EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(8, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    }
}

} // namespace
