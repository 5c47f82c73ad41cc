// The extension of intersection curves to a common connector and the
// clean-up of branch curves at a connector, on curves made by hand: two
// straight curves that stop short of their crossing, two that run side by
// side, branch curves between two connectors.
#include "vuq_simplify/fillet_intersection/st_ExtendIntCrvs.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_CleanBranchIntCrvRelated2Connector.h"

#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace extendintcrvtest {

using fictest::Point;

double Dist(const Point& a, const Point& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class ExtendIntCrvsTest : public fictest::FilletIntCrvFixture {
protected:
    // A curve of the type along the line a -> b (parameters 0 to 1) using
    // [t0, t1], tied to new connectors at its used ends.
    mox::KxmAttribute* NewCurve(int iType, const Point& a, const Point& b, double t0, double t1)
    {
        const sp_fic::CurvePtr pzLine = Line(a, b);
        AX_ELEMENT* pzFace = NewFilletFace();
        mox::KxmAttribute* pz = nullptr;
        if (iType == SP_FILLET_INT_CRV_SIMPLE)
            EXPECT_EQ(0, sp_CreateFilletIntCrv(iType, pzFace, 0, nullptr, pzLine.get(), t0, t1, 0, &pz));
        else
            EXPECT_EQ(0, sp_CreateFilletIntCrv(iType, nullptr, 1, &pzFace, pzLine.get(), t0, t1, 0, &pz));
        Tie(pz, NewCon(At(a, b, t0)), NewCon(At(a, b, t1)));
        return pz;
    }
    static Point At(const Point& a, const Point& b, double t)
    {
        return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
    }
    mox::KxmAttribute* NewCon(const Point& p)
    {
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnector(Body(), p.data(), nullptr, &pz));
        return pz;
    }
    void Tie(mox::KxmAttribute* pzCrv, mox::KxmAttribute* pzStart, mox::KxmAttribute* pzEnd)
    {
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, SP_INT_CRV_END_START, pzStart, nullptr));
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, SP_INT_CRV_END_END, pzEnd, nullptr));
    }
    static std::array<mox::KxmAttribute*, 2> Connectors(mox::KxmAttribute* pzCrv)
    {
        std::array<mox::KxmAttribute*, 2> a{};
        EXPECT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzCrv, &a[0], &a[1]));
        return a;
    }
    static Point PointOf(mox::KxmAttribute* pzCon)
    {
        Point p{};
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, p.data(), nullptr, nullptr, nullptr));
        return p;
    }
    static std::array<double, 2> Range(mox::KxmAttribute* pzCrv)
    {
        std::array<double, 2> a{};
        EXPECT_EQ(0, sp_GetFilletIntCrvInfo(pzCrv, nullptr, nullptr, &a[0], &a[1], nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr));
        return a;
    }
};

// Rigid curves stop 0.2 short of the point where they cross: two in a
// plane at (1, 0, 0), three along the axes at the corner (0, 0, 0), as the
// curves of three fillets meeting at a box corner. Each is lengthened to
// the point and all end at one connector there, the one chosen by score
// (the first of equal scores), which the operation hands out.
TEST_F(ExtendIntCrvsTest, CurvesShortOfTheirCrossingMeetAtOneConnector)
{
    struct Case {
        const char* acName;
        std::vector<std::array<Point, 2>> vLine;
        Point zMeet;
    };
    const Case aCase[] = {
        {"two in a plane", {{{{0, 0, 0}, {1, 0, 0}}}, {{{1, 1, 0}, {1, 0, 0}}}}, {1, 0, 0}},
        {"three at a corner",
         {{{{1, 0, 0}, {0, 0, 0}}}, {{{0, 1, 0}, {0, 0, 0}}}, {{{0, 0, 1}, {0, 0, 0}}}},
         {0, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<mox::KxmAttribute*> vpz;
        std::vector<SP_INTCRV_TERMINAL> vz;
        for (const auto& l : c.vLine) {
            vpz.push_back(NewCurve(SP_FILLET_INT_CRV_SIMPLE, l[0], l[1], 0.0, 0.8));
            vz.push_back({vpz.back(), 0});
        }
        const int nConBefore = Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR);
        mox::KxmAttribute* pzOut = nullptr;
        ASSERT_EQ(0, st_ExtendIntCrvs(0.5, vz, -1.0, nullptr, &pzOut));
        ASSERT_NE(nullptr, pzOut);
        EXPECT_EQ(pzOut, Connectors(vpz[0])[1]);
        EXPECT_LT(Dist(c.zMeet, PointOf(pzOut)), 1e-6);
        for (size_t i = 0; i < vpz.size(); ++i) {
            EXPECT_NEAR(1.0, Range(vpz[i])[1], 1e-6);
            EXPECT_EQ(0.0, Range(vpz[i])[0]);
            EXPECT_EQ(pzOut, Connectors(vpz[i])[1]);
            // The starts are untouched.
            EXPECT_LT(Dist(c.vLine[i][0], PointOf(Connectors(vpz[i])[0])), 1e-9);
        }
        EXPECT_EQ(nConBefore - static_cast<int>(vpz.size()) + 1, Count(SP_ATTR_FILLET_INT_CRV_CONNECTOR));
    }
}

// A crossing more than 1.5 times the width beyond an end is too far; two
// curves that run side by side never meet; a single end meets nothing.
// Nothing changes in any of them.
TEST_F(ExtendIntCrvsTest, CurvesThatCannotMeetAreLeftAlone)
{
    struct Case {
        const char* acName;
        Point a0, a1, b0, b1;
        double dWidth;
        int nTerminal;
        int iExpected;
    };
    const Case aCase[] = {
        {"too far for the width", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, 0.1, 2, -1},
        {"side by side", {0, 0, 0}, {1, 0, 0}, {0, 0.5, 0}, {1, 0.5, 0}, -1.0, 2, -1},
        {"one end", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, -1.0, 1, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        mox::KxmAttribute* pzA = NewCurve(SP_FILLET_INT_CRV_SIMPLE, c.a0, c.a1, 0.0, 0.8);
        mox::KxmAttribute* pzB = NewCurve(SP_FILLET_INT_CRV_SIMPLE, c.b0, c.b1, 0.0, 0.8);
        const std::array<mox::KxmAttribute*, 2> aA = Connectors(pzA), aB = Connectors(pzB);
        std::vector<SP_INTCRV_TERMINAL> vz = {{pzA, 0}, {pzB, 0}};
        vz.resize(static_cast<size_t>(c.nTerminal));
        mox::KxmAttribute* pzOut = reinterpret_cast<mox::KxmAttribute*>(1);
        EXPECT_EQ(c.iExpected, st_ExtendIntCrvs(0.5, vz, c.dWidth, nullptr, &pzOut));
        EXPECT_EQ(nullptr, pzOut);
        EXPECT_EQ(0.8, Range(pzA)[1]);
        EXPECT_EQ(0.8, Range(pzB)[1]);
        EXPECT_EQ(aA, Connectors(pzA));
        EXPECT_EQ(aB, Connectors(pzB));
        EXPECT_LT(Dist(At(c.a0, c.a1, 0.8), PointOf(aA[1])), 1e-9);
    }
}

// Two flexible curves (each on an estimated surface) that nearly meet
// where they end already: the meeting is of zero length, excluded, and with
// no meeting left nothing changes.
TEST_F(ExtendIntCrvsTest, FlexibleCurvesMeetingAtTheirEndsChangeNothing)
{
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    const double g = 2.0 * dTol0;
    ASSERT_LT(g, 0.25);
    mox::KxmAttribute* pzA = NewCurve(SP_FILLET_INT_CRV_SIMPLE, {0, 0, 0}, {1, 0, 0}, 0.0, 0.8);
    mox::KxmAttribute* pzB = NewCurve(SP_FILLET_INT_CRV_SIMPLE, {0.8, 1, g}, {0.8, -1, g}, 0.0, 0.5);
    AX_ELEMENT* const apzNoUvc[2] = {nullptr, nullptr};
    for (mox::KxmAttribute* pz : {pzA, pzB}) {
        const sp_fic::SurfacePtr pzPlane = Plane(pz == pzA ? 0.0 : g);
        ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pz, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, pzPlane.get(),
                                                    nullptr, apzNoUvc, 1, nullptr));
        int bFlexible = 0;
        ASSERT_EQ(0, st_IsFlexibleIntCrv(pz, &bFlexible));
        ASSERT_EQ(1, bFlexible);
    }
    const std::array<mox::KxmAttribute*, 2> aA = Connectors(pzA), aB = Connectors(pzB);
    EXPECT_EQ(-1, st_ExtendIntCrvs(0.5, {{pzA, 0}, {pzB, 0}}, -1.0, nullptr, nullptr));
    EXPECT_EQ(0.8, Range(pzA)[1]);
    EXPECT_EQ(0.5, Range(pzB)[1]);
    EXPECT_EQ(aA, Connectors(pzA));
    EXPECT_EQ(aB, Connectors(pzB));
}

// Three branch curves from one start connector to the connector become
// one; a branch from another start and a simple curve at the connector are
// kept.
TEST_F(ExtendIntCrvsTest, IdenticalBranchesAtAConnectorBecomeOne)
{
    mox::KxmAttribute* pzS = NewCon({0, 0, 0});
    mox::KxmAttribute* pzC = NewCon({1, 0, 0});
    mox::KxmAttribute* pzT = NewCon({1, 1, 0});
    std::vector<mox::KxmAttribute*> vpzSame;
    for (int i = 0; i < 3; ++i) {
        const sp_fic::CurvePtr pzLine = Line({0, 0, 0}, {1, 0, 0});
        AX_ELEMENT* pzFace = NewFilletFace();
        mox::KxmAttribute* pz = nullptr;
        ASSERT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_BRANCH, nullptr, 1, &pzFace, pzLine.get(), 0.0, 1.0, 0,
                                           &pz));
        Tie(pz, pzS, pzC);
        vpzSame.push_back(pz);
    }
    mox::KxmAttribute* pzOther = nullptr;
    {
        const sp_fic::CurvePtr pzLine = Line({1, 1, 0}, {1, 0, 0});
        AX_ELEMENT* pzFace = NewFilletFace();
        ASSERT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_BRANCH, nullptr, 1, &pzFace, pzLine.get(), 0.0, 1.0, 0,
                                           &pzOther));
        Tie(pzOther, pzT, pzC);
    }
    mox::KxmAttribute* pzSimple = NewCurve(SP_FILLET_INT_CRV_SIMPLE, {2, 0, 0}, {3, 0, 0}, 0.0, 1.0);
    SpBranchCorrespondence m;
    ASSERT_EQ(0, st_BuildConnectorIntCrvCorrespondence(pzC, &m));
    EXPECT_EQ(4u, m.size());
    EXPECT_EQ(3u, m.count(pzS));
    EXPECT_EQ(1u, m.count(pzT));
    const int nBefore = Count(SP_ATTR_FILLET_INT_CRV);
    ASSERT_EQ(0, st_CleanBranchIntCrvRelated2Connector(pzC));
    EXPECT_EQ(nBefore - 2, Count(SP_ATTR_FILLET_INT_CRV));
    int nAt = 0;
    mox::KxmAttribute** apzAt = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvsFromConnector(pzC, &nAt, &apzAt));
    const std::vector<mox::KxmAttribute*> vAt = Take(nAt, apzAt);
    EXPECT_EQ((std::vector<mox::KxmAttribute*>{vpzSame[0], pzOther}), vAt);
    EXPECT_EQ(pzS, Connectors(vpzSame[0])[0]);
    // The simple curve elsewhere is not touched.
    EXPECT_EQ(1.0, Range(pzSimple)[1]);
}

}  // namespace extendintcrvtest
