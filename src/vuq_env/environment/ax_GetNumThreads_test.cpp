/*
 * Checks the core counting on a made-up CPU directory, the rules for setting and querying the
 * thread count, and the modification limit and command-code switches. The thread count, the
 * current model and the switches are process-wide, so the tests that change them put them back or
 * clear them for those that follow.
 */
#include "vuq_env/environment/ax_GetNumThreads.h"

#include "platform/sysinfo.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_switch.h"

#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <string>

namespace {

// A sysfs-like CPU directory: one entry per (cpu, package, core).
void WriteCpu(const QrvTestDir& zDir, int iCpu, int iPackage, int iCore)
{
    // Builds the two files that identify a core, for example cpu3/topology/physical_package_id and
    // cpu3/topology/core_id, each holding a number and a newline as sysfs does.
    const std::string strTopology = "cpu" + std::to_string(iCpu) + "/topology";
    std::filesystem::create_directories(zDir.Path() / strTopology);
    zDir.Write(strTopology + "/physical_package_id", std::to_string(iPackage) + "\n");
    zDir.Write(strTopology + "/core_id", std::to_string(iCore) + "\n");
}

TEST(CpuTopology, HyperThreadsOfOneCoreCountOnce)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    // The directory is still empty here, so the count must be 0 rather than an error code.
    EXPECT_EQ(0, PlatformCountCoresInTopology(zDir.Path().c_str()));
    // Two packages of two cores, each core with two threads; core ids repeat
    // across packages.
    int iCpu = 0;
    // Writes cpu0 to cpu7. Counting CPUs would give 8 and counting core ids alone 2; only distinct
    // (package, core) pairs give the expected 4.
    for (int iPackage = 0; iPackage < 2; ++iPackage)
        for (int iCore = 0; iCore < 2; ++iCore)
            for (int iThread = 0; iThread < 2; ++iThread)
                WriteCpu(zDir, iCpu++, iPackage, iCore);
    // Entries that are not CPUs and CPUs without topology are passed over.
    std::filesystem::create_directories(zDir.Path() / "cpufreq");
    // Looks like a CPU by name but has no topology directory, so it must not add a core.
    std::filesystem::create_directories(zDir.Path() / "cpu99");
    zDir.Write("cpuidle", "");
    EXPECT_EQ(4, PlatformCountCoresInTopology(zDir.Path().c_str()));
    EXPECT_EQ(0, PlatformCountCoresInTopology(zDir.File("missing").c_str()));
    EXPECT_EQ(0, PlatformCountCoresInTopology(nullptr));
}

class NumThreadsTest : public ::testing::Test {
protected:
    // Zero means unset, so the next query after a test counts the cores again instead of seeing
    // that test's value.
    void TearDown() override { ax_SetNumThreads(0); }
};

TEST_F(NumThreadsTest, SetCountIsKeptAndUnsetCountBecomesTheCoreCount)
{
    ax_SetNumThreads(4);
    EXPECT_EQ(4, ax_GetNumThreads());
    const int nCore = ax_GetNumberOfCpuCore();
    EXPECT_GE(nCore, 1);
    // Zero and a negative count must behave alike, as the getter treats everything below 1 as
    // unset.
    for (int nUnset : {0, -3}) {
        ax_SetNumThreads(nUnset);
        EXPECT_EQ(nCore, ax_GetNumThreads());
        // Looked up once, then kept.
        EXPECT_EQ(nCore, ax_GetNumThreads());
    }
    // The core count itself leaves the thread count alone.
    ax_SetNumThreads(3);
    ax_GetNumberOfCpuCore();
    EXPECT_EQ(3, ax_GetNumThreads());
}

TEST_F(NumThreadsTest, InsideParallelRegionOneThreadAndNoChange)
{
    ax_SetNumThreads(5);
    int iInside = 0;
    bool bActive = false;
#pragma omp parallel num_threads(2)
    {
#pragma omp master
        {
            // A team of one is no active region.
            bActive = omp_in_parallel() != 0;
            // Only the master thread runs this block, so the plain locals are written without a
            // race, and they are read after the region has joined.
            iInside = ax_GetNumThreads();
            ax_SetNumThreads(7);
        }
    }
    // The runtime may grant fewer than the two threads asked for. In an active region the query
    // gives 1 and the set to 7 is ignored, leaving 5; with a team of one the set takes effect and
    // 7 is expected.
    EXPECT_EQ(bActive ? 1 : 7, bActive ? iInside : ax_GetNumThreads());
    if (bActive) {
        EXPECT_EQ(5, ax_GetNumThreads());
    }
}

class LimitOfModTest : public axtest::KernelModelFixture {};

TEST_F(LimitOfModTest, ToleranceTenWinsElseHundredTimesLargestCappedAtTwenty)
{
    double dLimit = -1.0;
    EXPECT_EQ(1, ax_GetLimitOfMod(nullptr));

    // Tolerance 2 alone would give min(300, 20) = 20, so a result of 0.5 shows that tolerance 10
    // takes precedence.
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 10, 0.5));
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 2, 3.0));
    EXPECT_EQ(0, ax_GetLimitOfMod(&dLimit));
    EXPECT_DOUBLE_EQ(0.5, dLimit);

    struct Case {
        double dTol0, dTol2, dTol5, dTol6, dExpected;
    };
    // Tolerances 5 and 6 are read as at least tolerance 0.
    const Case azCase[] = {
        {0.0001, 0.0005, 0.001, 0.0002, 0.1},
        {0.0001, 0.001, 0.0002, 0.0002, 0.1},
        {0.0001, 0.0002, 0.0002, 0.001, 0.1},
        {0.001, 0.0, 0.0, 0.0, 0.1},
        {0.0001, 0.3, 0.0, 0.0, 20.0},
    };
    // Zero switches the explicit limit off, so the cases below go through the derived one.
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 10, 0.0));
    for (const Case& c : azCase) {
        ax_SetModelRawTolerance(m_pzModel, 0, c.dTol0);
        ax_SetModelRawTolerance(m_pzModel, 2, c.dTol2);
        ax_SetModelRawTolerance(m_pzModel, 5, c.dTol5);
        ax_SetModelRawTolerance(m_pzModel, 6, c.dTol6);
        EXPECT_EQ(0, ax_GetLimitOfMod(&dLimit));
        // The first three cases put the largest value, 0.001, in tolerance 5, 2 and 6 in turn, and
        // each gives 0.1. In the fourth it comes from tolerance 0, and in the fifth 100 * 0.3 = 30
        // is capped at 20.
        EXPECT_NEAR(c.dExpected, dLimit, 1e-12);
    }
}

TEST(LimitOfModNoModel, FailureLeavesTheLimitUnchanged)
{
    // Saved and put back at the end, because the current model is shared by the whole process.
    _AX_MODEL* pzSaved = ax_GetModel();
    ax_SetModel(nullptr);
    double dLimit = 7.0;
    EXPECT_EQ(1, ax_GetLimitOfMod(&dLimit));
    EXPECT_EQ(7.0, dLimit);
    ax_SetModel(pzSaved);
}

TEST(SwitchByCommandCode, CodesHundredToTwoHundredTwentyOnly)
{
    ax_ClearAllSwitch();
    ax_SetSwitchOn(100);
    ax_SetSwitchOn(220);
    // 99 and 221 lie just outside the range; without the range check they would set switches 0 and
    // 122.
    ax_SetSwitchOn(99);
    ax_SetSwitchOn(221);
    int iValue = -1;
    // Goes through every switch, so a stray write to a neighbouring one is noticed as well.
    for (int i = 0; i < ax_GetNumSwitch(); ++i) {
        ax_GetSwitch(i, &iValue);
        EXPECT_EQ(i == 1 || i == 121 ? 1 : 0, iValue) << i;
    }
    ax_SetSwitchOff(220);
    ax_GetSwitch(121, &iValue);
    EXPECT_EQ(0, iValue);
    ax_ClearAllSwitch();
}

} // namespace
