// The shell self-intersection on factory bodies: a unit cube whose shell
// also holds a square that passes through two of its sides, and the clean
// cube, cylinder and sphere.
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/duplicates/DuplicateBodyTestSupport.h"
#include "vuq_check/items/solids/SolidCheckTestSupport.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;

// Serves as the check threshold, as the upper bound of the recorded distances and, doubled, as the
// slack when hit points are compared with the places where the square meets the cube.
const double TOL = 0.01;

// Saves the two option flags before a test and puts them back after it. The flags are set through
// free functions, outside the fixture, so a value left by one test would otherwise steer the next.
class ShellSelfIntersectTest : public solidtest::SolidCheckFixture {
protected:
    void SetUp() override
    {
        SolidCheckFixture::SetUp();
        m_iSavedCount = ch_GetFlagCountShellSelfIntersectByFace();
        m_iSavedSkip = ch_GetFlagSkipNearFacesToCheckShellSelfInt();
        // Unset before the test as well as after it, so a value exported by the environment that
        // starts the tests cannot change the skip-near-faces flag during a walk.
        unsetenv("QRV_VALIDATE_SHELL_SELF_INT");
    }
    void TearDown() override
    {
        unsetenv("QRV_VALIDATE_SHELL_SELF_INT");
        ch_SetFlagCountShellSelfIntersectByFace(static_cast<unsigned>(m_iSavedCount));
        ch_SetFlagSkipNearFacesToCheckShellSelfInt(static_cast<unsigned>(m_iSavedSkip));
        SolidCheckFixture::TearDown();
    }
    // The unit cube with a square at z = 0.5 from x = -0.5 to 1.5 in its
    // shell: it crosses the left (x = 0) and the right (x = 1) side.
    void AddCubeWithCrossingSquare()
    {
        BrepBodyBuilder b = Builder();
        m_zCube = axtest::AddCube(b);
        // The y range 0.25 to 0.75 and the height 0.5 stay inside the cube, so the square meets
        // just the two sides at x = 0 and x = 1, not the front, back, top or bottom. It goes into
        // the cube's own shell because the check compares faces of one shell.
        m_pzSquare = duptest::AddSquare(b, m_zCube.vShell[0], -0.5, 1.5, 0.25, 0.75, 0.5);
    }
    // The positions follow the order in which AddCube lists its faces. Right (3) standing before
    // left (5) is what the expected pair orders below rest on.
    AX_ELEMENT* Left() const { return m_zCube.vFace[5]; }
    AX_ELEMENT* Right() const { return m_zCube.vFace[3]; }
    // The face pairs of the records, in record order.
    std::vector<std::vector<AX_ELEMENT*>> Pairs()
    {
        // Uses EXPECT rather than ASSERT inside, since ASSERT needs a function that returns
        // nothing. The shell is compared with the current m_zCube, so call this before another
        // cube is added.
        std::vector<std::vector<AX_ELEMENT*>> vv;
        for (AX_ELEMENT* pzAttr : Records(AX_CHECK_SHELL_SELF_INTERSECT)) {
            AX_ELEMENT* pzShell = nullptr;
            AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
            double dDist = -1.0, adUv1[2], adUv2[2];
            EXPECT_EQ(0, ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &apzFace[0], &apzFace[1], &dDist,
                                                           adUv1, adUv2));
            EXPECT_EQ(m_zCube.vShell[0], pzShell);
            EXPECT_LE(dDist, TOL);
            vv.push_back({apzFace[0], apzFace[1]});
        }
        return vv;
    }

    // Handles of the cube added last. A second AddCubeWithCrossingSquare overwrites them and
    // m_pzSquare, and Left and Right then mean the new cube.
    BrepHandles m_zCube;
    AX_ELEMENT* m_pzSquare = nullptr;
    int m_iSavedCount = 0;
    int m_iSavedSkip = 0;
};

// Neighbouring faces of these bodies meet along shared edges, and such contact must not be
// recorded.
TEST_F(ShellSelfIntersectTest, CleanBodiesRecordNothing)
{
    BrepBodyBuilder b = Builder();
    axtest::AddCube(b, {0, 0, 0}, 2.0);
    cktest::AddClosedCylinder(b, 1.0);
    cktest::AddClosedSphere(b, 1.0);
    ASSERT_EQ(0, ch_SetFlagCountShellSelfIntersectByFace(1));
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SELF_INTERSECT, TOL));
    EXPECT_TRUE(Records(AX_CHECK_SHELL_SELF_INTERSECT).empty());
}

// The square follows the cube's faces 0 to 5 at position 6, so the crossing pairs with j < k are
// (3, 6) and (5, 6), in that order.
TEST_F(ShellSelfIntersectTest, CountByFaceRecordsEveryCrossingPairElseTheFirst)
{
    AddCubeWithCrossingSquare();
    ASSERT_EQ(0, ch_SetFlagCountShellSelfIntersectByFace(1));
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SELF_INTERSECT, TOL));
    // The square is the shell's last face: (right, square) comes before
    // (left, square) in the pair order.
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{Right(), m_pzSquare}, {Left(), m_pzSquare}}), Pairs());

    // A fresh body keeps the first run's two records out of the second result.
    m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
    AddCubeWithCrossingSquare();
    // Starts at -1, a value the check does not give, so an output that was never written would
    // fail the comparison with 1.
    int bFound = -1;
    // The count-by-face flag set above is still 1. The 0 passed here must win over it, which
    // leaves the first pair alone.
    EXPECT_EQ(0, ck_CheckShellSelfIntersect2(m_zCube.vShell[0], TOL, 0, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{Right(), m_pzSquare}}), Pairs());
}

// Goes through the check table instead of calling the item: the threshold and the switch are both
// set first, and the two crossings must then come out of the run over the whole body.
TEST_F(ShellSelfIntersectTest, BodyCheckRunsTheItemFromTheTable)
{
    AddCubeWithCrossingSquare();
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_SHELL_SELF_INTERSECT, TOL));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_SHELL_SELF_INTERSECT, 1));
    ASSERT_EQ(0, ch_SetFlagCountShellSelfIntersectByFace(1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ(2u, Pairs().size());
}

TEST_F(ShellSelfIntersectTest, LogLinesComeFromTheRecord)
{
    AddCubeWithCrossingSquare();
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckShellSelfIntersect2(m_zCube.vShell[0], TOL, 0, &bFound));
    ASSERT_EQ(1u, Records(AX_CHECK_SHELL_SELF_INTERSECT).size());
    AX_ELEMENT* pzAttr = Records(AX_CHECK_SHELL_SELF_INTERSECT)[0];
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzFace1 = nullptr;
    AX_ELEMENT* pzFace2 = nullptr;
    // The exact place of a hit on the crossing line is up to the search, so the expected text is
    // built from the record's values. The test thus pins the format and the source of the numbers,
    // not the numbers.
    double dDist = 0, adUv1[2], adUv2[2];
    ASSERT_EQ(0, ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &pzFace1, &pzFace2, &dDist, adUv1, adUv2));
    char acLine[256];
    std::snprintf(acLine, sizeof acLine, "    Face ID[%s](U %lf, V %lf) - Face ID[%s](U %lf, V %lf): Distance[%lf]\n",
                  Id(pzFace1).c_str(), adUv1[0], adUv1[1], Id(pzFace2).c_str(), adUv2[0], adUv2[1], dDist);
    EXPECT_EQ("    Shell ID[" + Id(m_zCube.vShell[0]) + "] in Volume ID[" + Id(m_zCube.vVolume[0]) + "]\n" + acLine,
              Log(AX_CHECK_SHELL_SELF_INTERSECT));
    EXPECT_EQ(1, ck_WriteLogShellSelfIntersect(pzAttr, nullptr));
}

TEST_F(ShellSelfIntersectTest, ToleranceBelowTheCalculationToleranceOrOneFaceChecksNothing)
{
    AddCubeWithCrossingSquare();
    int bFound = -1;
    // The body does hold crossings, yet a tolerance of 0.0 lies below the second calculation
    // tolerance, so the call succeeds with nothing found.
    EXPECT_EQ(0, ck_CheckShellSelfIntersect2(m_zCube.vShell[0], 0.0, 1, &bFound));
    EXPECT_EQ(0, bFound);
    // A single face forms no pair j < k, so the square is not compared with the cube here.
    AX_ELEMENT* apzOne[1] = {m_pzSquare};
    EXPECT_EQ(0, ck_CheckShellSelfIntersectInFaces(m_zCube.vShell[0], TOL, -1.0, 1, 1, apzOne, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Records(AX_CHECK_SHELL_SELF_INTERSECT).empty());
}

TEST_F(ShellSelfIntersectTest, EnvironmentFlagHoldsForOneShellOnlyAndOnlyAsAWholeNumber)
{
    AddCubeWithCrossingSquare();
    // The flag starts at 1, different from the numbers 2 and 5 in the list, so a value that stayed
    // behind after the walk would show in the comparison with 1.
    ASSERT_EQ(0, ch_SetFlagSkipNearFacesToCheckShellSelfInt(1));
    for (const char* acText : {"2", "5", "2x", "", "-1"}) {
        SCOPED_TRACE(acText);
        setenv("QRV_VALIDATE_SHELL_SELF_INT", acText, 1);
        EXPECT_EQ(0, ck_CheckShellSelfIntersectInBody(m_pzBody, TOL));
        EXPECT_EQ(1, ch_GetFlagSkipNearFacesToCheckShellSelfInt());
        EXPECT_FALSE(Records(AX_CHECK_SHELL_SELF_INTERSECT).empty());
    }
}

// Answers each poll with 1, the request to stop.
int AlwaysInterrupt()
{
    return 1;
}

TEST_F(ShellSelfIntersectTest, InterruptEndsTheWalkWith99)
{
    AddCubeWithCrossingSquare();
    // The return code and the status are read first, then the old callback and status 0 are put
    // back, and the expectations come last. Otherwise the stop request would reach later tests.
    const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(&AlwaysInterrupt);
    const int iRc = RunDouble(AX_CHECK_SHELL_SELF_INTERSECT, TOL);
    const int iStatus = ax_GetInterruptStatus();
    ax_SetInterruptCallback(pfOld);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(99, iRc);
    EXPECT_EQ(AX_INTERRUPT_ABORTED, iStatus);
    EXPECT_TRUE(Records(AX_CHECK_SHELL_SELF_INTERSECT).empty());
}

TEST_F(ShellSelfIntersectTest, FaceListSearchHandsBackHitsWithoutRecording)
{
    AddCubeWithCrossingSquare();
    AX_ELEMENT* apzSquare[1] = {m_pzSquare};
    const std::vector<AX_ELEMENT*>& vCube = m_zCube.vFace;
    struct Case {
        const char* acName;
        int bFindAll;
        bool bExclude;
        std::vector<AX_ELEMENT*> vExpected;
    } const azCase[] = {
        {"all", 1, false, {Left(), Right()}},
        {"first", 0, false, {Right()}},
        {"right excluded", 1, true, {Left()}},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        CkFacePairSet zExcluded;
        // The pair is ordered: the face of the first list, here the square, comes before the face
        // of the second.
        zExcluded.insert({m_pzSquare, Right()});
        int nHit = -1;
        AX_ELEMENT** ppzPair = nullptr;
        double* pdDist = nullptr;
        double* pdPoint = nullptr;
        // The cube's faces in reverse order: left (the last) comes first.
        std::vector<AX_ELEMENT*> vReversed(vCube.rbegin(), vCube.rend());
        // In forward order right (3) comes before left (5), so a search that stops at its first
        // hit must return right.
        if (z.bFindAll == 0)
            vReversed.assign(vCube.begin(), vCube.end());
        ASSERT_EQ(0, ck_CheckFacesIntersectingWithOtherFacesInShell(
                         1, apzSquare, static_cast<int>(vReversed.size()), vReversed.data(), TOL, -1.0, z.bFindAll,
                         z.bExclude ? &zExcluded : nullptr, &nHit, &ppzPair, &pdDist, nullptr, nullptr, &pdPoint));
        ASSERT_EQ(static_cast<int>(z.vExpected.size()), nHit);
        std::vector<AX_ELEMENT*> vSecond;
        for (int i = 0; i < nHit; ++i) {
            // Hit i owns two faces from 2 * i and six doubles from 6 * i. For hit 1 the first
            // point's z is at 8 and the second point's x at 9.
            EXPECT_EQ(m_pzSquare, ppzPair[2 * i]);
            vSecond.push_back(ppzPair[2 * i + 1]);
            EXPECT_LE(pdDist[i], TOL);
            // Both points lie on the square's plane and on a side.
            EXPECT_NEAR(0.5, pdPoint[6 * i + 2], 2 * TOL);
            EXPECT_NEAR(pdPoint[6 * i], pdPoint[6 * i + 3], 2 * TOL);
        }
        EXPECT_EQ(z.vExpected, vSecond);
        // The arrays belong to the caller. ax_free takes the address of a pointer, here that of
        // the loop's copy; the originals end with this round and are not used again.
        for (void* pv : {static_cast<void*>(ppzPair), static_cast<void*>(pdDist), static_cast<void*>(pdPoint)})
            ax_free(&pv);
    }
    EXPECT_TRUE(Records(AX_CHECK_SHELL_SELF_INTERSECT).empty());
    // The hit count is the one output that must be given; a null there ends the call with 99.
    EXPECT_EQ(99, ck_CheckFacesIntersectingWithOtherFacesInShell(1, apzSquare, 1, apzSquare, TOL, -1.0, 1, nullptr,
                                                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                 nullptr));
}

} // namespace
