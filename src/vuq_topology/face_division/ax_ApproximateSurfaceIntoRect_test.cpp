// The recalculation of base surfaces under fitting limits of its own: the
// quarter cylinder of radius 2 (its fit takes trials, each of which reads
// the kernel's time-limit clock), the bump face (refitted flat in mode 0,
// 2.0 away from its centre) and the side of the seam cylinder (closed in u).
#include "vuq_topology/face_division/ax_ApproximateSurfaceIntoRect.h"

#include "vuq_topology/face_division/RecalcSurfaceTestSupport.h"
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFace.h"
#include "vuq_topology/face_division/ax_RecalcBaseSurfaceOfFaceInBatchMode.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

const char* const CALCULATING = "calculating approximate rectangular surface";
const char* const SUCCEEDED = "    succeeded to recalculate the surface";
const char* const CANCELLED = "    cancelled to recalculate the surface";

// The fitting limits each time the clock was read, and a clock that either
// runs or jumps 100 seconds per reading.
std::vector<std::array<int, 3>> s_vSeen;
bool s_bJump = false;
int64_t s_iJump = 0;
int64_t TestClock()
{
    std::array<int, 3> a = {0, 0, 0};
    gm_GetMaxIteration4FittingSurface(&a[0]);
    gm_GetMaxNumCntrl4FittingSurface(&a[1]);
    gm_GetLimitTime4FittingSurface(&a[2]);
    s_vSeen.push_back(a);
    if (s_bJump)
        return s_iJump += 100 * 1000000000LL;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class ApproximateSurfaceIntoRectTest : public recalctest::RecalcSurfaceFixture {
protected:
    void SetUp() override
    {
        RecalcSurfaceFixture::SetUp();
        ASSERT_EQ(0, gm_GetMaxIteration4FittingSurface(&m_aLimit[0]));
        ASSERT_EQ(0, gm_GetMaxNumCntrl4FittingSurface(&m_aLimit[1]));
        ASSERT_EQ(0, gm_GetLimitTime4FittingSurface(&m_aLimit[2]));
        // Limits of the test's own, so that a change shows.
        ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(20));
        ASSERT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(600));
        ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(-1));
        s_vSeen.clear();
        s_bJump = false;
        m_pfClock = st_SetTimeLimitClock(&TestClock);
    }
    void TearDown() override
    {
        st_SetTimeLimitClock(m_pfClock);
        gm_SetMaxIteration4FittingSurface(m_aLimit[0]);
        gm_SetMaxNumCntrl4FittingSurface(m_aLimit[1]);
        gm_SetLimitTime4FittingSurface(m_aLimit[2]);
        ax_SetDebugLevelOnly(m_iDebug);
        RecalcSurfaceFixture::TearDown();
    }
    static std::array<int, 3> Limits()
    {
        std::array<int, 3> a = {0, 0, 0};
        gm_GetMaxIteration4FittingSurface(&a[0]);
        gm_GetMaxNumCntrl4FittingSurface(&a[1]);
        gm_GetLimitTime4FittingSurface(&a[2]);
        return a;
    }
    int FaceCount() { return static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size()); }

    std::array<int, 3> m_aLimit = {0, 0, 0};
    AX_TIME_LIMIT_CLOCK m_pfClock = nullptr;
    int m_iDebug = ax_GetDebugLevel();
};

TEST_F(ApproximateSurfaceIntoRectTest, FittingLimitsHoldDuringTheCallOnlyAndZeroKeepsThem)
{
    const struct {
        const char* acName;
        int nIteration, nCntrl, nTime;
        std::array<int, 3> aSeen;
    } aCase[] = {{"own limits", 30, 700, 45, {30, 700, 45}}, {"zeros keep the limits", 0, 0, 0, {20, 600, -1}}};
    for (const auto& c : aCase) {
        BuildTangentPair(true);
        s_vSeen.clear();
        int bDone = -1;
        ASSERT_EQ(0, ax_ApproximateSurfaceIntoRect(m_adTol, m_pUpper, 0, c.nIteration, c.nCntrl, c.nTime, 0, -1.0,
                                                   &bDone))
            << c.acName;
        EXPECT_EQ(1, bDone) << c.acName;
        ASSERT_FALSE(s_vSeen.empty()) << c.acName;
        for (const auto& a : s_vSeen)
            EXPECT_EQ(c.aSeen, a) << c.acName;
        EXPECT_EQ((std::array<int, 3>{20, 600, -1}), Limits()) << c.acName;
    }
}

TEST_F(ApproximateSurfaceIntoRectTest, TimeLimitRunsOnTheKernelClock)
{
    // A clock that jumps past the limit stops the fit after its first trial;
    // at the model's tolerances that trial's surface is good enough and is
    // taken.
    BuildTangentPair(true);
    ClearMessages();
    s_bJump = true;
    int bDone = -1;
    ASSERT_EQ(0, ax_ApproximateSurfaceIntoRect(m_adTol, m_pUpper, 0, 0, 0, 60, 0, -1.0, &bDone));
    EXPECT_EQ(1, bDone);
    EXPECT_EQ(0, CountMessages("Trial [2]"));
    EXPECT_GE(CountMessages("Trial [1]"), 1);
    // Tolerances so fine that the first trial is not good enough: on the
    // running clock the fit goes on to a second trial, on the jumping one it
    // stops after the first.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-6));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 1e-6));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (bool bJump : {false, true}) {
        BuildTangentPair(true);
        ClearMessages();
        s_bJump = bJump;
        ax_ApproximateSurfaceIntoRect(adTol, m_pUpper, 0, 0, 0, 60, 0, -1.0);
        EXPECT_GE(CountMessages("Trial [1]"), 1) << bJump;
        EXPECT_EQ(bJump ? 0 : 1, CountMessages("Trial [2]") > 0 ? 1 : 0) << bJump;
    }
}

TEST_F(ApproximateSurfaceIntoRectTest, CancelledRecalculationGivesZeroWithDoneAndItsCodeWithout)
{
    // Tolerances so fine that the first trial's surface is not good enough:
    // the fit that runs out of time is given up.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-6));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 1e-6));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ax_SetDebugLevelOnly(3);
    s_bJump = true;
    BuildTangentPair(true);
    int bDone = -1;
    EXPECT_EQ(0, ax_RecalcBaseSurfaceOfFaceInBatchMode(adTol, m_pUpper, 0, 0, &bDone));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(1, CountMessages(CANCELLED));
    BuildTangentPair(true);
    EXPECT_LT(ax_ApproximateSurfaceIntoRect(adTol, m_pUpper, 0, 0, 0, 60, 0, -1.0), 0);
}

TEST_F(ApproximateSurfaceIntoRectTest, OutcomeIsShownAboveDebugLevel2)
{
    for (int iLevel : {2, 3}) {
        ax_SetDebugLevelOnly(iLevel);
        ClearMessages();
        ASSERT_EQ(0, ax_RecalcBaseSurfaceOfFace(NewBumpFace(32.0 / 9.0), 0)) << iLevel;
        EXPECT_EQ(iLevel > 2 ? 1 : 0, CountMessages(SUCCEEDED)) << iLevel;
    }
}

TEST_F(ApproximateSurfaceIntoRectTest, SurfaceThatStraysBeyondTheModelsMoveLimitIsNoRecalculation)
{
    ax_SetLimitSurfMoveInRecalc(ax_GetModel(), 1.0);
    AX_ELEMENT* pFace = NewBumpFace(32.0 / 9.0);
    int bDone = -1;
    EXPECT_EQ(0, ax_RecalcBaseSurfaceOfFaceInBatchMode(m_adTol, pFace, 0, 0, &bDone));
    EXPECT_EQ(0, bDone);
    EXPECT_NEAR(2.0, MidPoint(pFace)[2], 1e-12);
    // Without the limit it is recalculated, flat.
    ax_SetLimitSurfMoveInRecalc(ax_GetModel(), -1.0);
    EXPECT_EQ(0, ax_RecalcBaseSurfaceOfFaceInBatchMode(m_adTol, pFace, 0, 0, &bDone));
    EXPECT_EQ(1, bDone);
    EXPECT_NEAR(0.0, MidPoint(pFace)[2], 1e-6);
}

TEST_F(ApproximateSurfaceIntoRectTest, SplitBreaksAFaceOnAClosedSurfaceInTheMiddle)
{
    for (int bSplit : {0, 1}) {
        BuildSeamCylinder();
        const int nBefore = FaceCount();
        ClearMessages();
        const int iRc = ax_ApproximateSurfaceIntoRect(m_adTol, m_pSide, 0, 15, 5000, -1, bSplit, -1.0);
        EXPECT_EQ(bSplit + 1, CountMessages(CALCULATING)) << bSplit;
        EXPECT_EQ(nBefore + bSplit, FaceCount()) << bSplit;
        if (bSplit) {
            EXPECT_EQ(0, iRc);
        }
    }
}

} // namespace
