/*
 * Tests ck_CheckBody on an open box whose free edges form two closed runs, so two free-edge
 * attributes prove that the check really ran. The fixture first gives the model and the NURBS
 * library values unlike those the check sets for itself. Each test then reads a CheckBodyState
 * before the call and compares it with one read afterwards. The tests cover the routes for the
 * different source systems, the default switches that stay behind, and a null body.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_CheckBody.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"

#include "nurbs/zb/zb_tolerance.h"
#include "testing/ErrorLogScope.h"

#include "vuq_check/framework/CheckSlotTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Everything the body check must put back, read from the current model.
struct CheckBodyState {
    std::vector<double> vTolerance, vUvTolerance;
    double adThread[3] = {0, 0, 0};
    int32_t iCallingProcess = 0, iKeepUv = 0, iOldUv3d = 0, iTarget = 0, iProduct = 0;
    int iExtendedSurf = 0;

    // Takes copies of the values, so the snapshot is unaffected by what the check does later. A
    // failed read is reported, but its entry is still added and the vectors keep their length of
    // 16 and 4.
    static CheckBodyState Read(_AX_MODEL* pzModel)
    {
        CheckBodyState z;
        for (int i = 0; i < 16; ++i) {
            double d = 0.0;
            EXPECT_EQ(0, ax_GetModelRawTolerance(pzModel, i, &d));
            z.vTolerance.push_back(d);
        }
        for (int i = 0; i < 4; ++i) {
            double d = 0.0;
            EXPECT_EQ(0, ax_GetModelUVTolerance(pzModel, i, &d));
            z.vUvTolerance.push_back(d);
        }
        // The first two places receive the pair and the third the separate value, the same split
        // that nfSetTol takes.
        EXPECT_EQ(0, nfGetTol(z.adThread, &z.adThread[2]));
        z.iCallingProcess = ax_GetFlagCallingProcess(pzModel);
        z.iKeepUv = ax_GetModelFlagToKeepCurrentUv(pzModel);
        z.iOldUv3d = ax_GetFlagToUseOldRoutineToCalculateUv3d(pzModel);
        EXPECT_EQ(0, ax_GetModelDstCadId(pzModel, &z.iTarget));
        EXPECT_EQ(0, ax_GetModelProductId(pzModel, &z.iProduct));
        z.iExtendedSurf = ch_GetFlagCheckWithExtendedSurf();
        return z;
    }
    // Uses EXPECT rather than ASSERT, so that one run names all the values that were not put back.
    // The numbers are compared exactly, because a restored value is the old one again and not the
    // result of a calculation.
    void ExpectEqual(const CheckBodyState& z) const
    {
        EXPECT_EQ(vTolerance, z.vTolerance);
        EXPECT_EQ(vUvTolerance, z.vUvTolerance);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(adThread[i], z.adThread[i]) << i;
        EXPECT_EQ(iCallingProcess, z.iCallingProcess);
        EXPECT_EQ(iKeepUv, z.iKeepUv);
        EXPECT_EQ(iOldUv3d, z.iOldUv3d);
        EXPECT_EQ(iTarget, z.iTarget);
        EXPECT_EQ(iProduct, z.iProduct);
        EXPECT_EQ(iExtendedSurf, z.iExtendedSurf);
    }
};

// Reads the switches by index into one vector, so that two settings can be compared as a whole.
std::vector<int> AllSwitches()
{
    std::vector<int> v(vuq::KEV_NUM_SWITCH);
    for (int i = 0; i < vuq::KEV_NUM_SWITCH; ++i)
        ax_GetSwitch(i, &v[i]);
    return v;
}

class CheckBodyTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        // Default switches also set the thread's NURBS options: the
        // caller of the body check puts them back, here the test.
        m_pzContext = std::make_unique<vuq::KevAutoRestoreSpecialToleranceAndFlag>(true);
        // Stored before the fixture changes anything, so that TearDown returns to the state before
        // the test and not to the test's own values.
        m_pzContext->Store();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLevel = ax_GetCheckedModifyNum();
        ax_SetCheckedModifyNum(-1);
        m_iSavedOldUv3d = ch_GetFlagUseOldUv3d();
        // Values unlike the checking tolerances, so that a leak shows.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.02));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.002));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        const double adPair[2] = {2e-4, 1e-13};
        ASSERT_EQ(0, nfSetTol(adPair, 0.002));
        // ck_CheckBody sets this flag to 1; starting from 3 makes a flag that was not put back
        // visible.
        ax_SetFlagCallingProcess(m_pzModel, 3);
        // 100 is in neither list of st_AdjustmentOf, so a test gets the route without adjustments
        // unless it sets another source.
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 100));
        ASSERT_EQ(0, ax_SetTargetSystem(100));
        // A box without top and bottom: two closed runs of free edges.
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder zBuilder(reinterpret_cast<_AX_BODY*>(m_pzBody));
        // The four upright edges each lie between two side faces. The four edges around the top
        // and the four around the bottom belong to one face each, which gives the count of 2
        // expected below.
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0,
                        axtest::BREP_CUBE_ALL & ~(axtest::BREP_CUBE_TOP | axtest::BREP_CUBE_BOTTOM));
    }
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ch_SetFlagUseOldUv3d(static_cast<unsigned int>(m_iSavedOldUv3d));
        // Set to the fixed value 2, which leaves the choice to ck_CheckBody, because the cases set
        // the flag to other values.
        ch_SetFlagCheckWithExtendedSurf(2);
        ck_InitControlData2(1);
        // Released by hand so that the stored values return before the base fixture is torn down;
        // left to the destructor, this would happen afterwards.
        m_pzContext.reset();
        BrepBodyFixture::TearDown();
    }
    // Counts the free-edge attributes on the body, one for each closed run found.
    int RunCount() const
    {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &nAttr, &apzAttr));
        // The array belongs to the caller of the query. ax_free takes the address of a void
        // pointer, hence the copy.
        void* pv = apzAttr;
        ax_free(&pv);
        return nAttr;
    }

    QrvErrorLogScope m_zLog;
    // Needed because a check for a CATIA V5 family source leaves other switches set, which must
    // not carry over into the next test.
    vuq::KevAutoRestoreAllSwitch m_zSwitches;
    std::unique_ptr<vuq::KevAutoRestoreSpecialToleranceAndFlag> m_pzContext;
    AX_ELEMENT* m_pzBody = nullptr;
    int m_iSavedLevel = -1;
    int m_iSavedOldUv3d = 0;
};

// The checks' findings stay in the body; every tolerance and flag the check
// set for itself is back, whatever the source system asked for.
TEST_F(CheckBodyTest, FindingsStayAndTheEnvironmentComesBack)
{
    struct Case {
        const char* acName;
        int32_t iSource;
        std::vector<int32_t> vCheck;
        int iExtendedSurf;
        int iOldUv3d;
        int iResult;
        int nRun;
    };
    // The sources pick the routes: 100 has no adjustment, 102 updates the tolerances, and 104
    // concerns the extended-surface flag, decided by ck_CheckBody when it is 2 and kept when it is
    // 1. In the first 104 row the numbers 2, 1, 0, 2 mean flag 2, old uv3d routine on, result 0
    // and two runs.
    const Case azCase[] = {
        {"no check switched on", 100, {}, 2, 0, 0, 0},
        {"free-edge runs", 100, {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 2, 0, 0, 2},
        {"tolerances updated from the source", 102, {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 0, 0, 0, 2},
        {"first run of a Creo Parametric model", 104, {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 2, 1, 0, 2},
        {"Creo Parametric, the flag decided by the caller", 104, {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 1, 0, 0, 2},
        // A check without its item yet is not taken for clean; the others
        // still record.
        {"a check not built yet", 100, {AX_CHECK_CURVE_CUSP, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 2, 0, 90, 2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Starts again from the initial control data, so that a check switched on by the case
        // before does not run in this one.
        ASSERT_EQ(0, ck_InitControlData2(1));
        // The cusp check stands for one whose item is not built.
        const cktest::UnboundItemScope zUnbound(c.iResult == 90 ? AX_CHECK_CURVE_CUSP : 0);
        for (int32_t iId : c.vCheck)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, c.iSource));
        ASSERT_EQ(0, ch_SetFlagCheckWithExtendedSurf(static_cast<unsigned int>(c.iExtendedSurf)));
        ASSERT_EQ(0, ch_SetFlagUseOldUv3d(static_cast<unsigned int>(c.iOldUv3d)));
        // Read after the settings of the case, since these are the values the call has to bring
        // back.
        const CheckBodyState zBefore = CheckBodyState::Read(m_pzModel);
        // In the last case the code 90 comes through unchanged from ck_CheckAllInBody, while the
        // free-edge check still leaves its two attributes.
        EXPECT_EQ(c.iResult, ck_CheckBody(m_pzBody));
        // All cases use the same body, so a count that stays at 2 also shows that a repeated check
        // does not pile up attributes.
        EXPECT_EQ(c.nRun, RunCount());
        zBefore.ExpectEqual(CheckBodyState::Read(m_pzModel));
    }
}

// A CATIA V5 family source is checked for target 117 under its default
// switches, which stay; the target comes back.
TEST_F(CheckBodyTest, ACatiaFamilySourceLeavesTheTargetsDefaultSwitches)
{
    for (int32_t iSource : {117, 179, 195}) {
        SCOPED_TRACE(iSource);
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, iSource));
        ASSERT_EQ(0, ax_SetTargetSystem(117));
        ASSERT_EQ(0, ax_SetDefaultSwitch());
        // The expected switches are made first, by setting target 117 and its defaults directly.
        // Target and switches are then changed again, so that only the call under test can bring
        // them about.
        const std::vector<int> vDefault = AllSwitches();
        ASSERT_EQ(0, ax_SetTargetSystem(100));
        ASSERT_EQ(0, ax_ClearAllSwitch());
        // If cleared and default switches were equal, the comparison after the call would pass
        // even if the call set nothing.
        ASSERT_NE(vDefault, AllSwitches());

        ASSERT_EQ(0, ck_InitControlData2(1));
        ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, 1));
        const CheckBodyState zBefore = CheckBodyState::Read(m_pzModel);
        EXPECT_EQ(0, ck_CheckBody(m_pzBody));
        EXPECT_EQ(2, RunCount());
        EXPECT_EQ(vDefault, AllSwitches());
        // The snapshot was read with target 100, so this also shows that target 117 was in force
        // only during the call.
        zBefore.ExpectEqual(CheckBodyState::Read(m_pzModel));
    }
    // Any other source keeps the caller's switches.
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 104));
    ASSERT_EQ(0, ax_ClearAllSwitch());
    // Source 104 does not change the target. A call of ax_SetDefaultSwitch on this route would
    // show up as a difference from the cleared switches.
    const std::vector<int> vCleared = AllSwitches();
    EXPECT_EQ(0, ck_CheckBody(m_pzBody));
    EXPECT_EQ(vCleared, AllSwitches());
}

TEST_F(CheckBodyTest, ANullBodyIsRefused)
{
    // The null test comes before any value is saved or set, so the state must be the same although
    // no restoring object was built.
    const CheckBodyState zBefore = CheckBodyState::Read(m_pzModel);
    EXPECT_EQ(1, ck_CheckBody(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ck_CheckBody", "NULL input"));
    zBefore.ExpectEqual(CheckBodyState::Read(m_pzModel));
}

} // namespace
