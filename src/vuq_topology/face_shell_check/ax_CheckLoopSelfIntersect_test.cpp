// Loops of flat factory faces in z = 0 with crossings placed by hand: the
// figure eight (0, 0) -> (10, 10) -> (10, 0) -> (0, 10) crosses itself at
// (5, 5), halfway along its first and third edges.
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"

#include "vuq_topology/face_shell_check/LoopTestSupport.h"
#include "vuq_topology/face_shell_check/st_LoopSelfIntersect.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_utility/ax_Memory.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using looptest::LoopsOf;
using looptest::UvcsOf;

// Check passes this one value as both tolerances. The mark on a clean loop belongs to that pair,
// so a test that needs the same loop checked afresh passes 2 * kTol.
const double kTol = 0.01;
const std::vector<geotest::Point3> kFigureEight = {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}};
const std::vector<geotest::Point3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

// Checks append, so one Records can gather several calls. vPair and vNum run in step, but vParam
// has no entry for an overlap, so its index can lag behind theirs. bError starts at -1, which
// tells an output left unwritten from 0 and 1.
struct Records {
    AxUvcPairList vPair;
    AxIntNumList vNum;
    AxIntParamList vParam;
    int bError = -1;
};

class LoopSelfIntersectTest : public looptest::LoopFixture {
protected:
    // Runs with bSingleMode 0 and hands back the return code. The records and the error flag land
    // in pz, whose lists are not cleared first.
    int Check(AX_ELEMENT* pLoop, Records* pz, int fUv3d = 0, int bOmit = 0, double dTol = kTol)
    {
        return ax_CheckLoopSelfIntersect(fUv3d, 0, bOmit, pLoop, dTol, dTol, &pz->vPair, &pz->vNum, &pz->vParam,
                                         &pz->bError);
    }
    // Asks for the mark of the pair (dTol, dTol). A failed query is reported as a test failure
    // and, as b starts at -1, does not count as marked.
    static bool Marked(AX_ELEMENT* pLoop, double dTol)
    {
        int b = -1;
        EXPECT_EQ(0, ax_LoopCheckedNoSelfIntIsMarked(pLoop, dTol, dTol, &b));
        return b == 1;
    }
};

TEST_F(LoopSelfIntersectTest, FigureEightCrossesWhereACleanLoopDoesNot)
{
    AX_ELEMENT* pClean = LoopsOf(PolygonFace(kSquare, 10.0)).at(0);
    Records zClean;
    ASSERT_EQ(0, Check(pClean, &zClean));
    EXPECT_EQ(0, zClean.bError);
    EXPECT_TRUE(zClean.vPair.empty() && zClean.vNum.empty() && zClean.vParam.empty());
    // Found clean for this pair of tolerances only.
    EXPECT_TRUE(Marked(pClean, kTol));
    // The mark was set for 0.01, so asking with 0.02 must not find it.
    EXPECT_FALSE(Marked(pClean, 2 * kTol));

    AX_ELEMENT* pEight = LoopsOf(PolygonFace(kFigureEight, 10.0)).at(0);
    // The expectations index this list by polygon side: 0 is (0, 0) -> (10, 10) and 2 is (10, 0)
    // -> (0, 10), the two diagonals.
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pEight);
    Records z;
    ASSERT_EQ(0, Check(pEight, &z));
    EXPECT_EQ(1, z.bError);
    ASSERT_EQ(1u, z.vNum.size());
    EXPECT_EQ(vUvc[0], z.vPair[0].first);
    EXPECT_EQ(vUvc[2], z.vPair[0].second);
    EXPECT_EQ(1, z.vNum[0]);
    ASSERT_EQ(1u, z.vParam.size());
    ASSERT_EQ(2u, z.vParam[0].size());
    EXPECT_NEAR(0.5, z.vParam[0][0], 1e-6);
    EXPECT_NEAR(0.5, z.vParam[0][1], 1e-6);
    // Without a mark the next check tests the curves again instead of returning at once, which is
    // why it adds a second record below.
    EXPECT_FALSE(Marked(pEight, kTol));
    // Records are appended to what the lists hold.
    ASSERT_EQ(0, Check(pEight, &z));
    EXPECT_EQ(2u, z.vNum.size());
}

TEST_F(LoopSelfIntersectTest, CrossingPointsLieOnTheCurvesTheyWereFoundOn)
{
    AX_ELEMENT* pFace = PolygonFace(kFigureEight, 10.0);
    AX_ELEMENT* pLoop = LoopsOf(pFace).at(0);
    // Edge curves over [0, 2.5], UV curves over [0, 1]: the crossing lies
    // at 1.25 on the edges and at 0.5 on the UV-3D curves.
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
    // The modulo closes the polygon: for i = 3 the line runs from corner 3 back to corner 0.
    for (size_t i = 0; i < vUvc.size(); ++i)
        fptest::SetEdgeCurve(EdgeOf(vUvc[i]),
                             geotest::Line(kFigureEight[i], kFigureEight[(i + 1) % 4], 0.0, 2.5));
    // One loop serves both modes because its crossing keeps it from being marked clean. The
    // differing parameter ranges show which curve was tested: half of 2.5 is 1.25, half of 1 is
    // 0.5.
    for (int fUv3d : {0, 1}) {
        Records z;
        ASSERT_EQ(0, Check(pLoop, &z, fUv3d)) << fUv3d;
        ASSERT_EQ(1u, z.vParam.size()) << fUv3d;
        EXPECT_NEAR(fUv3d ? 0.5 : 1.25, z.vParam[0][0], 1e-6) << fUv3d;

        int n = -1;
        double* ad = nullptr;
        ASSERT_EQ(0, ax_GetLoopSelfIntersectPoint(fUv3d, 0, 0, pLoop, kTol, kTol, &n, &ad)) << fUv3d;
        ASSERT_EQ(1, n) << fUv3d;
        ASSERT_NE(nullptr, ad);
        // The first three values are the point on A's curve, the last three the point on B's. They
        // agree in both modes, although the parameters they are evaluated from differ.
        const double adExpect[6] = {5, 5, 0, 5, 5, 0};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(adExpect[k], ad[k], 1e-6) << fUv3d << " " << k;
        // ax_free takes the address of a void pointer, so the typed pointer is copied first. ad
        // itself keeps its old value and must not be used afterwards.
        void* pv = ad;
        ax_free(&pv);
    }
}

TEST_F(LoopSelfIntersectTest, TwoCurvesOfOneLoop)
{
    // (0, 5) -> (10, 5) along a line, and back by a curve that either
    // arches above it or crosses it halfway, at (5, 5).
    const struct {
        const char* acName;
        std::vector<geotest::Point3> vBack;
        // Read like the count of a record: 0 for no record, 1 for one crossing, -1 for an overlap.
        int nExpect;
    } aCase[] = {
        {"arch: the contacts at both ends are no crossings", {{10, 5, 0}, {5, 10, 0}, {0, 5, 0}}, 0},
        {"S-curve crossing once", {{10, 5, 0}, {7, 10, 0}, {3, 0, 0}, {0, 5, 0}}, 1},
        {"back along the line: an overlap", {{10, 5, 0}, {0, 5, 0}}, -1},
    };
    for (const auto& c : aCase) {
        // Two corners give a loop of two edges, there and back, whose second curve is then
        // replaced. Each case builds its own face, so the clean mark left by the arch cannot hide
        // the next case.
        AX_ELEMENT* pLoop = LoopsOf(PolygonFace({{0, 5, 0}, {10, 5, 0}}, 10.0)).at(0);
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
        SetBezier(vUvc[1], c.vBack, 10.0);
        Records z;
        ASSERT_EQ(0, Check(pLoop, &z)) << c.acName;
        if (c.nExpect == 0) {
            EXPECT_EQ(0, z.bError) << c.acName;
            EXPECT_TRUE(z.vNum.empty()) << c.acName;
            continue;
        }
        EXPECT_EQ(1, z.bError) << c.acName;
        ASSERT_EQ(1u, z.vNum.size()) << c.acName;
        EXPECT_EQ(c.nExpect, z.vNum[0]) << c.acName;
        EXPECT_EQ(vUvc[0], z.vPair[0].first) << c.acName;
        EXPECT_EQ(vUvc[1], z.vPair[0].second) << c.acName;
        if (c.nExpect > 0) {
            ASSERT_EQ(1u, z.vParam.size()) << c.acName;
            // The S-curve's height above the line is 15t(1 - t)(1 - 2t), zero at both ends and at
            // t = 0.5. There x is (10 + 3 * 7 + 3 * 3 + 0) / 8 = 5, the middle of the line too.
            EXPECT_NEAR(0.5, z.vParam[0][0], 1e-6) << c.acName;
            EXPECT_NEAR(0.5, z.vParam[0][1], 1e-6) << c.acName;
        } else {
            EXPECT_TRUE(z.vParam.empty()) << c.acName;
        }
    }
}

TEST_F(LoopSelfIntersectTest, PairsOfIgnoredEdgesAreSkippedOutsideHealing)
{
    AX_ELEMENT* pLoop = LoopsOf(PolygonFace(kFigureEight, 10.0)).at(0);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
    AX_ELEMENT* apz[2] = {EdgeOf(vUvc[0]), EdgeOf(vUvc[2])};
    // The attribute relates exactly the two edges that cross, so skipping this pair leaves the
    // figure eight without a record.
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(1000047, 2, apz, nullptr));
    Records z;
    ASSERT_EQ(0, Check(pLoop, &z));
    EXPECT_TRUE(z.vNum.empty());
    EXPECT_EQ(0, z.bError);
    // A healing step table tests them like all others.
    const int iSaved = ax_GetFlagCallingProcess(m_pzModel);
    // The saved flag is put back before the return code is asserted, since a failing ASSERT leaves
    // the test at once and would skip the restore.
    ax_SetFlagCallingProcess(m_pzModel, 2);
    Records zHealing;
    // The first check found nothing, and a loop found clean at kTol returns at once when checked
    // with it again. The doubled tolerance makes this call test the curves.
    const int iRc = Check(pLoop, &zHealing, 0, 0, 2 * kTol);
    ax_SetFlagCallingProcess(m_pzModel, iSaved);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1u, zHealing.vNum.size());
}

TEST_F(LoopSelfIntersectTest, UnmarkedLoopGetsAFreshId)
{
    AX_ELEMENT* pLoop = LoopsOf(PolygonFace(kSquare, 10.0)).at(0);
    AX_ELEMENT* pOther = LoopsOf(PolygonFace(kFigureEight, 10.0)).at(0);
    // Read before the check. pOther's loop was made after pLoop, so pLoop ends above this id only
    // if the check gives it a new one.
    const int32_t iBefore = axtest::BrepIdOf(pOther);
    Records z;
    ASSERT_EQ(0, Check(pLoop, &z));
    EXPECT_GT(axtest::BrepIdOf(pLoop), iBefore);
    AX_ELEMENT* pFound = nullptr;
    // The new id must also work for lookup, not just be stored in the loop.
    ASSERT_EQ(0, ax_SearchLoopById(axtest::BrepIdOf(pLoop), &pFound));
    EXPECT_EQ(pLoop, pFound);
}

// A loop of a body that is not current is checked in its own body: its
// fresh id is that body's, and the current body stays as it was.
TEST_F(LoopSelfIntersectTest, LoopOfAnotherBodyIsCheckedInItsOwnBody)
{
    AX_ELEMENT* pEight = LoopsOf(PolygonFace(kFigureEight, 10.0)).at(0);
    // The new body becomes the current one, while pEight stays in the body before it. The last
    // expectation shows that the check leaves this choice as it found it.
    _AX_BODY* pzOther = NewBody();
    Records z;
    ASSERT_EQ(0, Check(pEight, &z));
    EXPECT_EQ(1, z.bError);
    EXPECT_EQ(1u, z.vNum.size());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(LoopSelfIntersectTest, RefusesMissingLists)
{
    AX_ELEMENT* pLoop = LoopsOf(PolygonFace(kSquare, 10.0)).at(0);
    Records z;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CheckLoopSelfIntersect(0, 0, 0, pLoop, kTol, kTol, nullptr, &z.vNum, &z.vParam, &z.bError));
    EXPECT_EQ(99, ax_CheckLoopSelfIntersect(0, 0, 0, pLoop, kTol, kTol, &z.vPair, &z.vNum, &z.vParam, nullptr));
    // Mode 3 lies outside the accepted 0 to 2 and is refused although all lists are present.
    EXPECT_EQ(99, Check(pLoop, &z, 3));
    int n = 0;
    EXPECT_EQ(99, ax_GetLoopSelfIntersectPoint(0, 0, 0, pLoop, kTol, kTol, &n, nullptr));
}

TEST_F(LoopSelfIntersectTest, LoopIdsAboveTheLargest)
{
    AX_ELEMENT* pA = LoopsOf(PolygonFace(kSquare, 10.0)).at(0);
    AX_ELEMENT* pB = LoopsOf(PolygonFace(kFigureEight, 10.0)).at(0);
    // A non-null filler that is not dereferenced: the null expected after the call with no loops
    // then proves that the output was written.
    int* ai = reinterpret_cast<int*>(&pA);
    EXPECT_EQ(0, ax_SetLoopsMaxIndex(0, nullptr, &ai));
    EXPECT_EQ(nullptr, ai);
    QrvErrorLogScope zLog;
    EXPECT_EQ(2, ax_SetLoopsMaxIndex(-1, nullptr, &ai));
    EXPECT_EQ(1, ax_SetLoopsMaxIndex(1, &pA, nullptr));
    // Ids are handed out upwards from the largest, in array order: with 1 and 2 in use, pA would
    // get 3 and pB 4. Taking the maximum of these two relies on them holding the body's largest
    // loop id.
    const int32_t iMax = std::max(axtest::BrepIdOf(pA), axtest::BrepIdOf(pB));
    AX_ELEMENT* apz[2] = {pA, pB};
    ASSERT_EQ(0, ax_SetLoopsMaxIndex(2, apz, &ai));
    ASSERT_NE(nullptr, ai);
    EXPECT_EQ(iMax + 1, ai[0]);
    EXPECT_EQ(iMax + 2, ai[1]);
    EXPECT_EQ(ai[1], axtest::BrepIdOf(pB));
    void* pv = ai;
    ax_free(&pv);
}

// ---- Thinning at narrow places ----

class RatioScope {
public:
    // The value is copied into a string because a later setenv or unsetenv may invalidate the
    // pointer from getenv. m_bHad keeps a variable that was unset apart from one set to an empty
    // text.
    RatioScope()
    {
        const char* ac = std::getenv(NAME);
        m_bHad = ac != nullptr;
        if (m_bHad)
            m_strSaved = ac;
    }
    // Runs also when a failing assertion leaves the test early, so the changed variable does not
    // leak into later tests.
    ~RatioScope()
    {
        if (m_bHad)
            setenv(NAME, m_strSaved.c_str(), 1);
        else
            unsetenv(NAME);
    }
    static constexpr const char* NAME = "QRV_RATIO_FOR_PARTIALLY_SMALL_FACE";

private:
    bool m_bHad = false;
    std::string m_strSaved;
};

TEST(NarrowPlaceRatio, ReadOnEveryCallAboveOneOnly)
{
    RatioScope zScope;
    unsetenv(RatioScope::NAME);
    EXPECT_EQ(10.0, loopcheck::GetRatioForPartiallySmallFace());
    // Values not above 1, text that is no number and infinity fall back to 10. The boundary 1.0
    // itself is refused, while 1.5 is taken.
    const struct {
        const char* acValue;
        double dRatio;
    } aCase[] = {{"1.0", 10.0}, {"0.5", 10.0}, {"25", 25.0}, {"1.5", 1.5}, {"nonsense", 10.0}, {"inf", 10.0}};
    for (const auto& c : aCase) {
        // The value changes within one process, so a ratio remembered from an earlier call would
        // fail the next case.
        setenv(RatioScope::NAME, c.acValue, 1);
        EXPECT_EQ(c.dRatio, loopcheck::GetRatioForPartiallySmallFace()) << c.acValue;
    }
}

TEST_F(LoopSelfIntersectTest, ThinningDropsPinchesOfNeighboursAndOverlaps)
{
    // A bump of the first edge crosses its neighbour x = 10 at (10, 3.95);
    // the second and fourth edges cross at (15, 15) with three edges on
    // either side.
    AX_ELEMENT* pLoop = LoopsOf(PolygonFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 20, 0}, {20, 10, 0},
                                             {10, 20, 0}},
                                            20.0))
                            .at(0);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pLoop);
    SetBezier(vUvc[0], {{0, 0, 0}, {14, 8, 0}, {10, 0, 0}}, 20.0);
    Records zAll;
    ASSERT_EQ(0, Check(pLoop, &zAll));
    ASSERT_EQ(2u, zAll.vNum.size());
    EXPECT_EQ(vUvc[0], zAll.vPair[0].first);
    EXPECT_EQ(vUvc[1], zAll.vPair[0].second);
    // On the bump x = 28t - 18t², which equals 10 at t = 20/36 and t = 1. The second root is the
    // vertex shared with the neighbour and gives no crossing; at the first, y = 16t(1 - t) is
    // about 3.95.
    EXPECT_NEAR(20.0 / 36.0, zAll.vParam[0][0], 1e-6);

    Records z;
    ASSERT_EQ(0, Check(pLoop, &z, 0, 1));
    EXPECT_EQ(1, z.bError);
    ASSERT_EQ(1u, z.vNum.size());
    EXPECT_EQ(vUvc[2], z.vPair[0].first);
    EXPECT_EQ(vUvc[4], z.vPair[0].second);
    ASSERT_EQ(1u, z.vParam.size());
    // The parameters must be thinned along with the pairs: entry 0 was the pinch at about 0.556
    // and is now the remaining crossing at 0.5.
    EXPECT_NEAR(0.5, z.vParam[0][0], 1e-6);
    EXPECT_NEAR(0.5, z.vParam[0][1], 1e-6);

    // An overlap goes, and with it the loop's only record.
    AX_ELEMENT* pBack = LoopsOf(PolygonFace({{0, 0, 0}, {10, 0, 0}}, 10.0)).at(0);
    Records zOverlap;
    ASSERT_EQ(0, Check(pBack, &zOverlap, 0, 1));
    // The flag stays 1 although thinning took the record away, so with bOmit a caller must look at
    // the lists to learn whether any record is left.
    EXPECT_EQ(1, zOverlap.bError);
    EXPECT_TRUE(zOverlap.vNum.empty() && zOverlap.vPair.empty() && zOverlap.vParam.empty());
}

TEST_F(LoopSelfIntersectTest, ThinningLeavesEarlierRecordsAlone)
{
    AX_ELEMENT* pBack = LoopsOf(PolygonFace({{0, 0, 0}, {10, 0, 0}}, 10.0)).at(0);
    AX_ELEMENT* pEight = LoopsOf(PolygonFace(kFigureEight, 10.0)).at(0);
    Records z;
    // Run without thinning to leave an overlap in z. The thinning call that follows on the other
    // loop would drop such a record had it been its own.
    ASSERT_EQ(0, Check(pBack, &z));
    ASSERT_EQ(0, Check(pEight, &z, 0, 1));
    ASSERT_EQ(2u, z.vNum.size());
    EXPECT_EQ(-1, z.vNum[0]);
    EXPECT_EQ(1, z.vNum[1]);
    // Two records but one parameter entry: vParam[0] belongs to record 1, because the overlap in
    // record 0 has none.
    EXPECT_EQ(1u, z.vParam.size());
}

} // namespace
