#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgeInMultiFaces.h"

#include "vuq_simplify/free_edge_filling/st_CreateWireFrameCurves4NewTrimmingEdge.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_simplify/free_edge_filling/st_FitIterationScope.h"
#include "vuq_topology/face_extension/extending_face/ax_CalculateIntersectionPointBetween2Nbc.h"
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetAllIntTryPosFromTempLoop.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

double Tol(int i)
{
    double d = -1.0;
    EXPECT_EQ(0, ax_GetTolByIndex(i, &d));
    return d;
}

// The chamfer hole of the box [0, 2]^3 with the four faces around it
// already extended, as the loop filler hands it over.
class MultiFaceHole : public trypostest::HoleEdgesFixture {
protected:
    void SetUp() override
    {
        HoleEdgesFixture::SetUp();
        int n = 0;
        AX_INT_TRY_POS* p = nullptr;
        ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &n, &p));
        m_nPos = n;
        m_pzPos = p;
        ASSERT_EQ(4, m_nPos);
        int nPoint = 0;
        double* pd = nullptr;
        ASSERT_EQ(0, ax_CollectSamplePointsOnLoop(m_pLoop, &nPoint, &pd));
        m_vSample.assign(pd, pd + 3 * nPoint);
        void* pv = pd;
        ax_free(&pv);
    }
    void TearDown() override
    {
        for (int i = 0; i < m_nPos; ++i) {
            if (m_pzPos[i].pzIntCurve != nullptr)
                nwFreNbs(&m_pzPos[i].pzIntCurve);
            if (m_pzPos[i].pzBackCurve != nullptr)
                nwFreNbs(&m_pzPos[i].pzBackCurve);
        }
        void* pv = m_pzPos;
        ax_free(&pv);
        void* pvRemain = m_apzRemain;
        ax_free(&pvRemain);
        HoleEdgesFixture::TearDown();
    }

    int Fill(int iDepth = 0, int iDepthLimit = 3, const FillTimeLimit* pzLimit = nullptr)
    {
        return ax_FillFreeEdgeInMultiFaces(m_adTole, &m_pLoop, m_nPos, m_pzPos, iDepth, iDepthLimit,
                                           static_cast<int>(m_vSample.size() / 3), m_vSample.data(), 1,
                                           0, 0, nullptr, pzLimit, &m_nRemain, &m_apzRemain);
    }

    // Edges used by one face, or by more than two. (The hole's old edges
    // stay as wire edges without any use.)
    int OpenEdgeCount() const
    {
        int n = 0;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            const int nUse = edgeUvcCount(pEdge);
            n += nUse == 1 || nUse > 2 ? 1 : 0;
        }
        return n;
    }

    std::vector<double> m_vSample;
    int m_nPos = 0;
    AX_INT_TRY_POS* m_pzPos = nullptr;
    int m_nRemain = -1;
    AX_ELEMENT** m_apzRemain = nullptr;
};

// The four neighbours, extended and intersected, meet again along the
// box's lost edges: the box is whole, 2^3, with no free edge left.
TEST_F(MultiFaceHole, TheExtendedNeighboursCloseTheHole)
{
    ASSERT_EQ(0, Fill());
    EXPECT_EQ(nullptr, m_pLoop) << "the temporary loop is removed";
    EXPECT_EQ(0, m_nRemain);
    EXPECT_EQ(nullptr, m_apzRemain);
    EXPECT_EQ(0, OpenEdgeCount());
    EXPECT_EQ(6u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    // The old corners went: each pair of collinear edges through them is one
    // edge again, the box's twelve.
    int nFaced = 0;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
        nFaced += edgeUvcCount(pEdge) == 2 ? 1 : 0;
    EXPECT_EQ(12, nFaced);
    EXPECT_NEAR(8.0, degentest::SignedVolume(m_pzBody), 1e-9);
}

// With the shape check on, every run between two corners of this hole (one
// edge, 2 or 1.41 long) is shorter than 0.4 of the loop (6.83): the pairs
// are intersected as before and the box is whole again.
TEST_F(MultiFaceHole, ShapeCheckOnLeavesShortRunsToTheIntersection)
{
    KspAutoRestoreFillHoleSwitch zSwitch;
    ASSERT_EQ(0, sp_SetFillHole(1));
    ASSERT_EQ(0, Fill());
    EXPECT_EQ(0, m_nRemain);
    EXPECT_EQ(0, OpenEdgeCount());
    EXPECT_EQ(6u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_NEAR(8.0, degentest::SignedVolume(m_pzBody), 1e-9);
}

// Model tolerances 5 and 6 hold the working tolerance only during the call,
// on a normal return and on a failure alike.
TEST_F(MultiFaceHole, ShortAndMergeTolerancesComeBack)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.02));
    const double d5 = Tol(5), d6 = Tol(6);
    ASSERT_EQ(0, Fill());
    EXPECT_EQ(d5, Tol(5));
    EXPECT_EQ(d6, Tol(6));
}

// The fitting limit of the one fitted face comes from QRV_FIT_SURF_MAX on
// each use, 20 when unset or not positive, and the limit before is back
// after the scope, also when the face creation throws.
TEST(FitIterationScope, LimitFromTheEnvironmentAndBackAfterAThrow)
{
    struct {
        const char* acValue; // null: unset
        int iExpected;
    } aCase[] = {{nullptr, 20}, {"35", 35}, {"0", 20}, {"-4", 20}, {"abc", 20}, {"7", 7}};
    ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(13));
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "unset");
        if (c.acValue != nullptr)
            ASSERT_EQ(0, setenv("QRV_FIT_SURF_MAX", c.acValue, 1));
        else
            ASSERT_EQ(0, unsetenv("QRV_FIT_SURF_MAX"));
        int iDuring = -1, iAfter = -1;
        try {
            st_FitIterationScope zScope;
            EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&iDuring));
            throw std::runtime_error("face creation failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(c.iExpected, iDuring);
        EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&iAfter));
        EXPECT_EQ(13, iAfter);
    }
    ASSERT_EQ(0, unsetenv("QRV_FIT_SURF_MAX"));
}

// A trial whose time is up stops while the curves are built: 11 after the
// "TimeOut" record, the temporary loop left for the caller, the hole as it
// was and both tolerances back.
TEST_F(MultiFaceHole, TimeUpLeavesTheLoopAndTheTolerances)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.02));
    const double d5 = Tol(5), d6 = Tol(6);
    const std::string strBefore = degentest::ShapeOf(m_pzBody);
    FillTimeLimit zLimit;
    zLimit.dMaxSeconds = 1.0;
    zLimit.iStartSeconds = FillTimeLimit::NowSeconds() - 10;
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, Fill(0, 3, &zLimit));
    EXPECT_TRUE(zLog.Has("st_CreateWireFrameCurves4NewTrimmingEdge", "TimeOut"));
    EXPECT_NE(nullptr, m_pLoop);
    EXPECT_EQ(strBefore, degentest::ShapeOf(m_pzBody));
    EXPECT_EQ(d5, Tol(5));
    EXPECT_EQ(d6, Tol(6));
}

// A neighbour's curve that runs round the corner where a curve starts, from
// behind it to in front of it, is the wrong branch; one that passes it by
// on one side, or stays in front, is not.
TEST_F(MultiFaceHole, NeighbourCurveRoundingTheStart)
{
    const double c = std::cos(100.0 * M_PI / 180.0), s = std::sin(100.0 * M_PI / 180.0);
    struct {
        const char* acName;
        std::vector<trypostest::Point> vPoint;
        bool bExpected;
    } aCase[] = {
        {"round from behind to in front", {{c, s, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {-c, s, 0}}, true},
        {"passing by on one side", {{-1, 1, 0}, {1, 1, 0}}, false},
        {"in front only", {{1, -1, 0}, {1, 1, 0}}, false},
        {"behind only", {{-1, -1, 0}, {-1, 1, 0}}, false},
    };
    NW_CURVE* pzA = Line({0, 0, 0}, {1, 0, 0});
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        NW_CURVE* pzB = Polyline(k.vPoint);
        EXPECT_EQ(k.bExpected, st_IsIntersectionCurveRoundingAroundPoint(m_adTole, pzA, pzB));
        nwFreNbs(&pzB);
    }
    nwFreNbs(&pzA);
}

TEST_F(MultiFaceHole, NoPositionsAndNullLoop)
{
    m_nRemain = 7;
    EXPECT_EQ(0, ax_FillFreeEdgeInMultiFaces(m_adTole, &m_pLoop, 0, m_pzPos, 0, 3, 0, nullptr, 1, 0, 0, nullptr,
                                             nullptr, &m_nRemain, &m_apzRemain));
    EXPECT_EQ(7, m_nRemain) << "outputs untouched";
    EXPECT_NE(nullptr, m_pLoop);
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_FillFreeEdgeInMultiFaces(m_adTole, nullptr, m_nPos, m_pzPos, 0, 3, 0, nullptr, 1, 0, 0, nullptr,
                                             nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_FillFreeEdgeInMultiFaces", "NULL pointer"));
}

// The largest useful parameter of a curve: 1.2 x the farthest sample's
// projection, never past the curve's end.
TEST_F(MultiFaceHole, LargestUsefulParameterOfTheCurves)
{
    struct {
        const char* acName;
        std::vector<double> vSample;
        double dExpected;
    } aCase[] = {
        {"no samples: 1.2 x the start", {}, 0.0},
        {"farthest sample at a quarter", {0, 0, 1.1, 0, 0, 1.25, 0, 0, 1.05}, 0.3},
        {"capped at the end", {0, 0, 1.1, 0, 0, 1.95}, 1.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_INT_TRY_POS z{};
        z.pzIntCurve = Line({0, 0, 1}, {0, 0, 2}); // parameter 0..1
        const int nSample = static_cast<int>(c.vSample.size() / 3);
        EXPECT_EQ(0, st_CalcMaxIntParam(m_adTole, 1, &z, nSample, c.vSample.data()));
        EXPECT_NEAR(c.dExpected, z.dParamLimit, 1e-9);
        nwFreNbs(&z.pzIntCurve);
    }
    EXPECT_EQ(1, st_CalcMaxIntParam(m_adTole, 1, nullptr, 0, nullptr));
}

// An alternative branch that meets the previous neighbour inside the
// position's useful range at a far smaller angle than the present curve is
// the sharper pair; one whose meeting lies beyond that range is not looked
// at. The range is known before the pairs are compared.
TEST_F(MultiFaceHole, SharperPairWithinTheUsefulRangeOnly)
{
    AX_INT_TRY_POS r{}, m{}, n{};
    r.pzIntCurve = Line({0, 0, 0}, {1, 0, 0});
    m.pzIntCurve = Line({0, -1, 0}, {0, 1, 0});  // crosses r at right angles
    m.pzBackCurve = Line({-1, -0.1, 0}, {1, 0.1, 0}); // nearly along r
    n.pzIntCurve = Line({5, 5, 5}, {6, 5, 5});
    r.dEndParam = 0.0;
    m.dStartParam = 0.5;
    AX_CURVE_INTERSECTION_POINT aNew[2] = {};
    aNew[0].dParam1 = 0.0;
    aNew[0].dParam2 = 0.5; // the middle of the alternative
    aNew[0].dDist = 0.0;
    aNew[1].dDist = 1.0; // far: the next side is not looked at
    const double dW = 0.001;
    const std::vector<double> vSample = {0, 0.9, 0, 0, 1, 0};
    ASSERT_EQ(0, st_CalcMaxIntParam(m_adTole, 1, &m, 2, vSample.data()));
    EXPECT_NEAR(1.0, m.dParamLimit, 1e-9);
    EXPECT_TRUE(st_IsSharperIntersectionPair(m_adTole, dW, &r, &m, &n, aNew));
    m.dParamLimit = 0.25;
    EXPECT_FALSE(st_IsSharperIntersectionPair(m_adTole, dW, &r, &m, &n, aNew));
    for (NW_CURVE** pp : {&r.pzIntCurve, &m.pzIntCurve, &m.pzBackCurve, &n.pzIntCurve})
        nwFreNbs(pp);
}

// The same hole with its neighbours ending at it: their intersections
// cannot be cut to edges, the pass leaves the same loop, and one fitted face
// closes it as the last resort, giving back the chamfered box (7); without
// the last resort the loop's four edges come back unfilled.
struct LastResortCase {
    const char* acName;
    int bLast;
    int iExpected;
    int nRemain;
    size_t nFace;
};

class MultiFaceHoleUnextended : public trypostest::ChamferHoleFixture,
                                public ::testing::WithParamInterface<LastResortCase> {};

TEST_P(MultiFaceHoleUnextended, OneFittedFaceAsTheLastResort)
{
    const LastResortCase& c = GetParam();
    int n = 0;
    AX_INT_TRY_POS* p = nullptr;
    ASSERT_EQ(0, ax_GetAllIntTryPosFromTempLoop2(m_pLoop, &n, &p));
    int nPoint = 0;
    double* pd = nullptr;
    ASSERT_EQ(0, ax_CollectSamplePointsOnLoop(m_pLoop, &nPoint, &pd));
    int nRemain = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(c.iExpected, ax_FillFreeEdgeInMultiFaces(m_adTole, &m_pLoop, n, p, 0, 3, nPoint, pd, c.bLast, 0, 0,
                                                       nullptr, nullptr, &nRemain, &apz));
    EXPECT_EQ(c.nRemain, nRemain);
    EXPECT_EQ(c.nRemain == 0, apz == nullptr);
    EXPECT_EQ(c.nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    if (c.iExpected == 0) {
        EXPECT_NEAR(7.0, degentest::SignedVolume(m_pzBody), 1e-9);
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            EXPECT_NE(1, edgeUvcCount(pEdge));
    } else {
        for (int i = 0; i < nRemain; ++i)
            EXPECT_EQ(1, edgeUvcCount(apz[i])) << "a free edge of the hole";
    }
    for (int i = 0; i < n; ++i) {
        if (p[i].pzIntCurve != nullptr)
            nwFreNbs(&p[i].pzIntCurve);
        if (p[i].pzBackCurve != nullptr)
            nwFreNbs(&p[i].pzBackCurve);
    }
    for (void* pv : {static_cast<void*>(p), static_cast<void*>(pd), static_cast<void*>(apz)})
        ax_free(&pv);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiFaceHoleUnextended,
                         ::testing::Values(LastResortCase{"Allowed", 1, 0, 0, 7},
                                           LastResortCase{"NotAllowed", 0, -1, 4, 6}),
                         [](const ::testing::TestParamInfo<LastResortCase>& i) { return i.param.acName; });

} // namespace

namespace {

using trypostest::Point;

// Hand-made try positions on the chamfer hole with extended planes: item 0
// lies along the front face (y = 0), item 1 along the right face, item 2
// along the top face (z = 2); the corners are v4 (0, 0, 1), v5 (2, 0, 1),
// v6 (2, 1, 2) and v7 (0, 1, 2).
class WireFrameCurves : public trypostest::HoleEdgesFixture {
protected:
    using HoleEdgesFixture::Polyline;

    std::array<Point, 2> Ends(NW_CURVE* pz) const
    {
        std::array<Point, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTole, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }
    // The largest distance of a curve from the straight segment a-b.
    double OffLine(NW_CURVE* pz, const Point& a, const Point& b) const
    {
        NW_CURVE* pzLine = Line(a, b);
        double d = -1.0;
        EXPECT_EQ(0, gm_CalcDistBetweenTwoNbc2(m_adTole, 0.0, pz, pzLine, GM_DIST_MAXIMUM, &d, nullptr, nullptr,
                                               nullptr));
        nwFreNbs(&pzLine);
        return d;
    }
    void ExpectPoint(const Point& expected, const Point& got, const char* acWhat) const
    {
        EXPECT_LT(Distance(expected, got), 1e-6) << acWhat << ": (" << got[0] << ", " << got[1] << ", " << got[2]
                                                 << ")";
    }
};

// On a wireframe section the curve that strays farther from the line
// between the two starts is drawn again on its face, from its own start to
// the other curve's end; curves that end together, or that both keep within
// half their chord of that line, stay.
TEST_F(WireFrameCurves, WireFrameSectionRedrawsTheCurveFartherFromTheChord)
{
    enum Redrawn { NONE, OWN, NEXT };
    struct {
        const char* acName;
        std::vector<Point> vOwn, vNext;
        Redrawn iRedrawn;
        Point adStart, adEnd; // of the redrawn curve
    } aCase[] = {
        // Off the line (2,0,1)-(2,1,2): own 0.71 (chord 1), next 2.83.
        {"next bends farther: on the top face to the own end",
         {{2, 0, 1}, {2, 0, 2}}, {{2, 1, 2}, {2, 3, 2}, {0, 3, 2}}, NEXT, {2, 1, 2}, {2, 0, 2}},
        // Own 4.06 (chord 4.12), next 2.12 (chord 2.24).
        {"own bends farther: on the previous (front) face to the next end",
         {{2, 0, 1}, {6, 0, 1}, {6, 0, 2}}, {{2, 1, 2}, {0, 0, 2}}, OWN, {2, 0, 1}, {0, 0, 2}},
        {"ends together", {{2, 0, 1}, {2, 3, 1}, {2, 0, 2}}, {{2, 1, 2}, {5, 5, 5}, {2, 0, 2}}, NONE, {}, {}},
        // Line (2,0,1)-(2,0,1.8): own 0.2 (chord 1), next 0.1 (chord 0.81).
        {"both near the line between the starts", {{2, 0, 1}, {2, 0, 2}}, {{2, 0, 1.8}, {2, 0.1, 1.0}}, NONE, {}, {}},
    };
    const double dW = 0.01;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_INT_TRY_POS* pz = m_vItem.data();
        for (int i : {1, 2}) {
            if (pz[i].pzIntCurve != nullptr)
                nwFreNbs(&pz[i].pzIntCurve);
        }
        pz[1].pzIntCurve = Polyline(c.vOwn);
        pz[2].pzIntCurve = Polyline(c.vNext);
        const std::array<Point, 2> aOwn = Ends(pz[1].pzIntCurve), aNext = Ends(pz[2].pzIntCurve);
        ASSERT_EQ(0, st_ModifyIntersectionPoint4WireFrameSection(m_adTole, dW, pz, 0, 1, 2));
        NW_CURVE* pzRedrawn = c.iRedrawn == OWN ? pz[1].pzIntCurve : pz[2].pzIntCurve;
        NW_CURVE* pzKept = c.iRedrawn == OWN ? pz[2].pzIntCurve : pz[1].pzIntCurve;
        const std::array<Point, 2>& aKept = c.iRedrawn == OWN ? aNext : aOwn;
        ExpectPoint(aKept[0], Ends(pzKept)[0], "kept start");
        ExpectPoint(aKept[1], Ends(pzKept)[1], "kept end");
        if (c.iRedrawn == NONE) {
            ExpectPoint(aNext[1], Ends(pz[2].pzIntCurve)[1], "next end");
            EXPECT_EQ(c.vNext.size(), static_cast<size_t>(pz[2].pzIntCurve->ncpnt)) << "next untouched";
            continue;
        }
        ExpectPoint(c.adStart, Ends(pzRedrawn)[0], "redrawn start");
        ExpectPoint(c.adEnd, Ends(pzRedrawn)[1], "redrawn end");
        // The line lies in the face's plane: its projection is the line
        // itself, within the point tolerance.
        EXPECT_LT(OffLine(pzRedrawn, c.adStart, c.adEnd), m_adTole[0]);
    }
}

// At a wireframe start the two curves are drawn again on their faces (the
// front face before the start, the top face of the next position) from
// their corners to the common point of both planes nearest the middle of
// the meeting: (1, 0, 2) for a meeting around (1, 0.2, 2.1). The meeting
// becomes the two curves' ends, at parameter 1, with direction flags 2.
// A position between two faces is left as it is.
TEST_F(WireFrameCurves, WireFrameStartMeetsOnBothFaces)
{
    for (uint32_t fTrimType : {0u, 1u}) {
        SCOPED_TRACE(fTrimType == 0 ? "wireframe start" : "between two faces");
        AX_INT_TRY_POS& p = m_vItem[1];
        AX_INT_TRY_POS& n = m_vItem[2];
        for (AX_INT_TRY_POS* pz : {&p, &n}) {
            if (pz->pzIntCurve != nullptr)
                nwFreNbs(&pz->pzIntCurve);
        }
        p.fTryPos = 0;
        p.fTrimType = fTrimType;
        p.pzIntCurve = Line({2, 0, 1}, {0.5, 0.5, 2.5});
        n.pzIntCurve = Line({2, 1, 2}, {0.5, -0.5, 2.2});
        AX_CURVE_INTERSECTION_POINT z{};
        const double aP1[3] = {1, 0.4, 2.2}, aP2[3] = {1, 0, 2.0};
        for (int k = 0; k < 3; ++k) {
            z.adPnt1[k] = aP1[k];
            z.adPnt2[k] = aP2[k];
        }
        z.dParam1 = z.dParam2 = 0.3;
        z.dDist = 0.45;
        int iDir1 = 1, iDir2 = 0;
        ASSERT_EQ(0, st_ImproveIntersectionCurveOfWFCase(m_adTole, &p, &n, &z, &iDir1, &iDir2));
        if (fTrimType != 0) {
            ExpectPoint({0.5, 0.5, 2.5}, Ends(p.pzIntCurve)[1], "own end kept");
            ExpectPoint({0.5, -0.5, 2.2}, Ends(n.pzIntCurve)[1], "next end kept");
            EXPECT_EQ(0.3, z.dParam1);
            EXPECT_EQ(1, iDir1);
            continue;
        }
        const Point adCommon = {1, 0, 2};
        ExpectPoint({2, 0, 1}, Ends(p.pzIntCurve)[0], "own start");
        ExpectPoint(adCommon, Ends(p.pzIntCurve)[1], "own end");
        ExpectPoint({2, 1, 2}, Ends(n.pzIntCurve)[0], "next start");
        ExpectPoint(adCommon, Ends(n.pzIntCurve)[1], "next end");
        EXPECT_LT(OffLine(p.pzIntCurve, {2, 0, 1}, adCommon), m_adTole[0]) << "straight in the front plane";
        EXPECT_LT(OffLine(n.pzIntCurve, {2, 1, 2}, adCommon), m_adTole[0]) << "straight in the top plane";
        double t0 = -1, t1 = -1;
        ASSERT_EQ(0, gm_GetCurveParamRange(p.pzIntCurve, &t0, &t1));
        EXPECT_NEAR(1.0, t1, 1e-12) << "the meeting's parameter is the curve's end";
        ExpectPoint(adCommon, {z.adPnt1[0], z.adPnt1[1], z.adPnt1[2]}, "meeting on the own curve");
        ExpectPoint(adCommon, {z.adPnt2[0], z.adPnt2[1], z.adPnt2[2]}, "meeting on the next curve");
        EXPECT_EQ(1.0, z.dParam1);
        EXPECT_EQ(1.0, z.dParam2);
        EXPECT_LT(z.dDist, 1e-6);
        EXPECT_EQ(2, iDir1);
        EXPECT_EQ(2, iDir2);
    }
}

// The loop from item 0 to item 1 is the edge e8, 2 long. The shape check
// looks at it only when that is at least 0.4 of the loop length; then the
// line from v4 to the next corner decides: down the front face to
// (0, 0, 0) it turns into the face at both ends, towards v7 (0, 1, 2) it
// leaves it. Only the first sets the two line-inside flags. With the
// shape-check switch on such a pair is not intersected; with it off, or
// for a short run, the curves meet at (1, 0, 1.5).
TEST_F(WireFrameCurves, ShapeCheckKeepsPairsWhoseCornerLineRunsInside)
{
    struct {
        const char* acName;
        size_t iNextCorner; // vertex index
        double dLoopLength;
        int bSwitch;
        uint32_t fInside; // what the check alone finds
    } aCase[] = {
        {"long run, line inside", 0, 4.9, 1, 1},
        {"run under 0.4 of the loop", 0, 5.1, 1, 0},
        {"long run, line leaving the face", 7, 4.9, 1, 0},
        {"switch off", 0, 4.9, 0, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_INT_TRY_POS& p = m_vItem[0];
        AX_INT_TRY_POS& n = m_vItem[1];
        n.pzStartVertex = v.at(c.iNextCorner);
        for (AX_INT_TRY_POS* pz : {&p, &n}) {
            pz->fStartLineInside = pz->fEndLineInside = 0;
            pz->fStartKnown = pz->fEndKnown = 1;
            pz->dStartParam = pz->dEndParam = -1.0;
        }
        // The check alone.
        ASSERT_EQ(0, st_CheckShapeBetweenIntersectionPoints(m_adTole, 0.01, &p, &n, c.dLoopLength));
        EXPECT_EQ(c.fInside, p.fEndLineInside);
        EXPECT_EQ(p.fEndLineInside, n.fStartLineInside);
        EXPECT_EQ(0u, p.fStartLineInside);
        EXPECT_EQ(0u, n.fEndLineInside);
        // Through the intersection of the pair.
        for (AX_INT_TRY_POS* pz : {&p, &n}) {
            pz->fStartLineInside = pz->fEndLineInside = 0;
            if (pz->pzIntCurve != nullptr)
                nwFreNbs(&pz->pzIntCurve);
        }
        p.pzIntCurve = Line({0, 0, 1}, {2, 0, 2});
        n.pzIntCurve = Line({2, 0, 1}, {0, 0, 2});
        KspAutoRestoreFillHoleSwitch zSwitch;
        ASSERT_EQ(0, sp_SetFillHole(c.bSwitch));
        ASSERT_EQ(0, st_CalculateIntersectionPointBetweenIntersectionCurve(m_adTole, 0.01, &p, &n, c.dLoopLength));
        const bool bKept = c.bSwitch != 0 && c.fInside != 0;
        EXPECT_EQ(bKept ? 1u : 0u, p.fEndLineInside);
        EXPECT_EQ(bKept ? 0u : 1u, p.fEndKnown);
        EXPECT_EQ(bKept ? 0u : 1u, n.fStartKnown);
        if (!bKept) {
            EXPECT_NEAR(0.5, p.dEndParam, 1e-9);
            EXPECT_NEAR(0.5, n.dStartParam, 1e-9);
            EXPECT_NEAR(0.0, p.dEndGap, 1e-9);
        }
    }
}

} // namespace
