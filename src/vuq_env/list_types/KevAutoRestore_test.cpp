// The scope guards put back what they saved, once, on every way out of the
// scope.
#include "vuq_env/list_types/KevAutoRestore.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_switch.h"

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using vuq::KevAutoRestoreAllDefaultSwitch;
using vuq::KevAutoRestoreAllSwitch;
using vuq::KevAutoRestoreSpecialToleranceAndFlag;
using vuq::KevAutoRestoreSwitch;
using vuq::KevAutoRestoreTolerance;

// What the tolerance guard covers, read as stored.
struct Tolerances {
    std::vector<double> vdModel, vdUv;
    double adThread[2] = {0.0, 0.0};
    double dThreadFit = 0.0;

    static Tolerances Read()
    {
        Tolerances z;
        for (int i = 0; i < 16; ++i) {
            double d = 0.0;
            // A failed expectation does not stop the reading, so the vectors keep their full
            // length of 16 and 4.
            EXPECT_EQ(0, ax_GetModelRawTolerance(ax_GetModel(), i, &d));
            z.vdModel.push_back(d);
        }
        for (int i = 0; i < 4; ++i) {
            double d = 0.0;
            EXPECT_EQ(0, ax_GetModelUVTolerance(ax_GetModel(), i, &d));
            z.vdUv.push_back(d);
        }
        EXPECT_EQ(0, nfGetTol(z.adThread, &z.dThreadFit));
        return z;
    }
    bool operator==(const Tolerances& o) const
    {
        // Exact comparison of doubles is right here, because the guard copies values and computes
        // nothing.
        return vdModel == o.vdModel && vdUv == o.vdUv && adThread[0] == o.adThread[0] &&
               adThread[1] == o.adThread[1] && dThreadFit == o.dThreadFit;
    }
};

class AutoRestoreTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // Must come first, as the lines below need the model.
        KernelModelFixture::SetUp();
        // A consistent start: tolerance 5 and 6 below tolerance 0 show a
        // raw write-back (the ordinary getter would raise them).
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 0, 0.02));
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 1, 1e-11));
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 2, 0.004));
        ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 5, 0.001));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 2e-5));
        const double adPair[2] = {2e-4, 1e-11};
        // The thread's own tolerances are kept before the next line replaces them; TearDown sets
        // them again.
        ASSERT_EQ(0, nfGetTol(m_adThread, &m_dThreadFit));
        ASSERT_EQ(0, nfSetTol(adPair, 0.004));
    }
    void TearDown() override
    {
        // The thread outlives the test, so without this a later test would start with the
        // tolerances set here.
        nfSetTol(m_adThread, m_dThreadFit);
        KernelModelFixture::TearDown();
    }
    // Changes something in each group the guard covers: tolerance 0 goes from 0.02 to 0.5,
    // tolerance 5 from 0.001 to 0.7, UV tolerance 0 from 2e-5 to 0.25 and the fitting tolerance
    // from 0.004 to 0.05.
    static void ChangeTolerances()
    {
        ax_SetModelRawTolerance(ax_GetModel(), 0, 0.5);
        ax_SetModelRawTolerance(ax_GetModel(), 5, 0.7);
        ax_SetModelUVTolerance(ax_GetModel(), 0, 0.25);
        const double adPair[2] = {1e-3, 1e-12};
        // Checked because a refused change would leave the thread's values alone and make the
        // later comparison prove nothing.
        EXPECT_EQ(0, nfSetTol(adPair, 0.05));
    }

    double m_adThread[2] = {0.0, 0.0};
    double m_dThreadFit = 0.0;
};

// Leaves the scope twice, once at the end of a block and once by an exception.
TEST_F(AutoRestoreTest, ToleranceGuardPutsBackOnEveryWayOut)
{
    const Tolerances zBefore = Tolerances::Read();
    {
        KevAutoRestoreTolerance zGuard(true);
        EXPECT_EQ(1, zGuard.GetState());
        ChangeTolerances();
    }
    EXPECT_TRUE(zBefore == Tolerances::Read());
    try {
        KevAutoRestoreTolerance zGuard(true);
        ChangeTolerances();
        // Unwinding destroys the guard before the handler is entered, so the check after the try
        // block sees the restored values.
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(zBefore == Tolerances::Read());
}

// Walks one guard through the states 0, 1 and 2 and calls Store and Restore in each where they
// must do nothing.
TEST_F(AutoRestoreTest, ToleranceGuardActsOnceEachWay)
{
    KevAutoRestoreTolerance zGuard(false);
    EXPECT_EQ(0, zGuard.GetState());
    // Nothing saved: nothing put back.
    zGuard.Restore();
    EXPECT_EQ(0, zGuard.GetState());
    zGuard.Store();
    // Read right after Store and before any change, so it equals what the guard holds.
    const Tolerances zSaved = Tolerances::Read();
    ChangeTolerances();
    // A second Store keeps the first values.
    zGuard.Store();
    zGuard.Restore();
    EXPECT_EQ(2, zGuard.GetState());
    EXPECT_TRUE(zSaved == Tolerances::Read());
    // Put back once: later changes stay, also through the destructor.
    ChangeTolerances();
    // Differs from zSaved, since the restore above brought back 0.02 for tolerance 0 and this
    // change made it 0.5 again.
    const Tolerances zChanged = Tolerances::Read();
    // In state 2 both calls return at once, so the changed values must survive them.
    zGuard.Store();
    zGuard.Restore();
    EXPECT_TRUE(zChanged == Tolerances::Read());
}

TEST_F(AutoRestoreTest, SpecialGuardPutsBackTheBlockAndTheThreadContext)
{
    ax_SetMaxNumCrvCpt(m_pzModel, 321);
    ax_SetModelFlagToKeepCurrentUv(m_pzModel, 0);
    const uint32_t uiFitParam = zbGetThreadContext()->uiFitParam;
    try {
        KevAutoRestoreSpecialToleranceAndFlag zGuard(true);
        zGuard.Store();
        ax_SetMaxNumCrvCpt(m_pzModel, 9);
        ax_SetModelFlagToKeepCurrentUv(m_pzModel, 1);
        // Adding 7 gives a different value whatever the parameter was, even if the unsigned sum
        // wraps.
        zbGetThreadContext()->uiFitParam = uiFitParam + 7;
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(321, ax_GetMaxNumCrvCpt(m_pzModel));
    EXPECT_EQ(0, ax_GetModelFlagToKeepCurrentUv(m_pzModel));
    EXPECT_EQ(uiFitParam, zbGetThreadContext()->uiFitParam);

    // Without the thread context only the block comes back.
    {
        KevAutoRestoreSpecialToleranceAndFlag zGuard(false);
        zGuard.Store();
        ax_SetMaxNumCrvCpt(m_pzModel, 9);
        zbGetThreadContext()->uiFitParam = uiFitParam + 7;
        // Restores by hand; the destructor then finds state 2 and does nothing.
        zGuard.Restore();
        EXPECT_EQ(2, zGuard.GetState());
    }
    EXPECT_EQ(321, ax_GetMaxNumCrvCpt(m_pzModel));
    EXPECT_EQ(uiFitParam + 7, zbGetThreadContext()->uiFitParam);
    // The guard was told to leave the thread context alone, so the test undoes its own change.
    zbGetThreadContext()->uiFitParam = uiFitParam;
}

TEST_F(AutoRestoreTest, SwitchGuardsPutBackSwitchesAndDefaults)
{
    ax_ClearAllSwitch();
    ax_SetSwitch(44, 1);
    // 323 is the last switch and 0, used for the defaults below, is the first, so both ends of the
    // guards' loops are tested.
    ax_SetSwitch(323, 5);
    ax_SetOrgSwitch(44, 3);
    ax_SetOrgSwitch(0, 4);
    try {
        KevAutoRestoreSwitch zOne(44);
        // Saves 44 as 1, just as zOne does, so the order in which the two write it back does not
        // matter.
        KevAutoRestoreAllSwitch zAll;
        KevAutoRestoreAllDefaultSwitch zDefaults;
        ax_ClearAllSwitch();
        ax_SetSwitch(44, 2);
        ax_SetSwitch(7, 1);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    // i7 starts at -1 so that the expected 0 must come from the getter.
    int i44 = 0, i323 = 0, i7 = -1, iOrg44 = 0, iOrg0 = 0;
    ax_GetSwitch(44, &i44);
    ax_GetSwitch(323, &i323);
    ax_GetSwitch(7, &i7);
    ax_GetOrgSwitch(44, &iOrg44);
    ax_GetOrgSwitch(0, &iOrg0);
    EXPECT_EQ(1, i44);
    EXPECT_EQ(5, i323);
    EXPECT_EQ(0, i7);
    EXPECT_EQ(3, iOrg44);
    EXPECT_EQ(4, iOrg0);
    {
        // Tested alone because in the part above zAll also restores 44 and would hide a zOne that
        // did nothing.
        KevAutoRestoreSwitch zOne(44);
        ax_SetSwitch(44, 2);
    }
    ax_GetSwitch(44, &i44);
    EXPECT_EQ(1, i44);
    ax_ClearAllSwitch();
}

} // namespace
