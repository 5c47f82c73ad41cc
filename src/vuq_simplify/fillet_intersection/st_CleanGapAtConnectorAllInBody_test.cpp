// Gaps at connectors on the built box's attributes: the curve A from
// (0,0,0) to (10,0,0) whose end connector stands apart, judged by the end
// point of the stored curve and the connector point against hand-worked
// values, for each kind of surface the curve must lie on.
#include "vuq_simplify/fillet_intersection/st_CleanGapAtConnectorAllInBody.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_UpdateEstimatedSurfaceShape.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using fictest::Point;

class ConnectorGapTest : public fictest::FilletIntCrvPathTest {
protected:
    void SetUp() override
    {
        FilletIntCrvPathTest::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &m_dTol0));
    }
    // A curve along a -> b from connector pzFrom to a new connector at
    // pConEnd.
    mox::KxmAttribute* CurveTo(int iType, const Point& a, const Point& b, mox::KxmAttribute* pzFrom,
                               mox::KxmAttribute* pzTo)
    {
        const sp_fic::CurvePtr pzLine = Line(a, b);
        mox::KxmAttribute* pz = nullptr;
        AX_ELEMENT* pzSide = m_pzFillet;
        const bool bSimple = iType == SP_FILLET_INT_CRV_SIMPLE;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(iType, bSimple ? m_pzFillet : nullptr, bSimple ? 0 : 1, &pzSide,
                                           pzLine.get(), 0.0, 1.0, 0, &pz));
        mox::KxmAttribute* pzRel = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_START, pzFrom, &pzRel));
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_END, pzTo, &pzRel));
        return pz;
    }
    void Surface(mox::KxmAttribute* pzCrv, int iType, const sp_fic::SurfacePtr& pzSurface)
    {
        AX_ELEMENT* const apzNoUvc[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzCrv, iType, pzSurface.get(),
                                                    iType == AX_SP_FILLET_ADJACENT_SURFACE_FACE ? m_zBox.vFace[2]
                                                                                                : nullptr,
                                                    apzNoUvc, 1, nullptr));
    }
    // The plane y = 0 over x, z in [0, 10].
    static sp_fic::SurfacePtr PlaneY0()
    {
        const double ad[16] = {0, 0, 0, 1, 10, 0, 0, 1, 0, 0, 10, 1, 10, 0, 10, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adKnot, adKnot, &pz));
        return sp_fic::SurfacePtr(pz);
    }
    Point EndOf(mox::KxmAttribute* pzCrv)
    {
        NW_CURVE* pzRaw = nullptr;
        EXPECT_EQ(0, st_GetTrimmedIntCrv(m_adTol, pzCrv, &pzRaw));
        const sp_fic::CurvePtr pz(pzRaw);
        return pz ? Ends(pz.get())[1] : Point{-1, -1, -1};
    }
    static Point PointOf(mox::KxmAttribute* pzCon)
    {
        Point p{};
        EXPECT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, p.data(), nullptr, nullptr, nullptr));
        return p;
    }

    double m_adTol[3] = {};
    double m_dTol0 = 0.0;
};

enum Surfaces { ONE_FACE, TWO_ESTIMATED, ESTIMATED_AND_FACE, BRANCH };

// The end connector at pCon; the stored end and the connector point after.
TEST_F(ConnectorGapTest, AnEndApartFromItsConnectorIsPulledOntoItsSurfaces)
{
    struct Case {
        const char* acWhat;
        Surfaces eSurfaces;
        Point pCon;
        Point pEnd;
    };
    const Case aCase[] = {
        {"off the plane: pulled, projected back, connector follows", ONE_FACE, {10, 0, 1}, {10, 0, 0}},
        {"within the plane: the pulled shape stays", ONE_FACE, {10, 0.5, 0}, {10, 0.5, 0}},
        {"two estimated surfaces: pulled only", TWO_ESTIMATED, {10, 0, 1}, {10, 0, 1}},
        {"estimated and face: projected onto the face's", ESTIMATED_AND_FACE, {10, 0, 1}, {10, 0, 0}},
        {"a branch curve: pulled only", BRANCH, {10, 0, 1}, {10, 0, 1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acWhat);
        TearDown();
        SetUp();
        mox::KxmAttribute* pzEndCon = Con(c.pCon);
        mox::KxmAttribute* pzA = CurveTo(c.eSurfaces == BRANCH ? SP_FILLET_INT_CRV_BRANCH : SP_FILLET_INT_CRV_SIMPLE,
                                         {0, 0, 0}, {10, 0, 0}, m_pzC0, pzEndCon);
        if (c.eSurfaces == ONE_FACE)
            Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_FACE, Plane(0.0));
        if (c.eSurfaces == TWO_ESTIMATED || c.eSurfaces == ESTIMATED_AND_FACE)
            Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, PlaneY0());
        if (c.eSurfaces == TWO_ESTIMATED)
            Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, Plane(0.0));
        if (c.eSurfaces == ESTIMATED_AND_FACE)
            Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_FACE, Plane(0.0));
        std::vector<mox::KxmAttribute*> vpzList = {pzA};

        ASSERT_EQ(0, st_CleanGapAtConnectorAllInBody(m_adTol, 0.01, 0, m_pzBody, &vpzList));

        EXPECT_LT(Distance(EndOf(pzA), c.pEnd), 1e-6);
        EXPECT_LT(Distance(PointOf(pzEndCon), c.pEnd), 1e-6);
        EXPECT_LT(Distance(PointOf(m_pzC0), {0, 0, 0}), 1e-12);
    }
}

// A curve on both planes z = 0 and y = 0 pulled off them is intersected
// again: its end comes back onto the x axis.
TEST_F(ConnectorGapTest, ACurveBetweenTwoFaceSurfacesIsIntersectedAgain)
{
    mox::KxmAttribute* pzEndCon = Con({10, 0.3, 0.4});
    mox::KxmAttribute* pzA = CurveTo(SP_FILLET_INT_CRV_SIMPLE, {0, 0, 0}, {10, 0, 0}, m_pzC0, pzEndCon);
    Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_FACE, Plane(0.0));
    Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_FACE, PlaneY0());
    std::vector<mox::KxmAttribute*> vpzList = {pzA};
    ASSERT_EQ(0, st_CleanGapAtConnectorAllInBody(m_adTol, 0.01, 0, m_pzBody, &vpzList));
    const Point p = EndOf(pzA);
    EXPECT_LT(std::hypot(p[1], p[2]), 1e-6);
    EXPECT_LT(Distance(PointOf(pzEndCon), p), 1e-9);
}

// Half of model tolerance 0 is no gap; twice it is closed.
TEST_F(ConnectorGapTest, AGapBelowModelToleranceIsLeftAlone)
{
    for (const double dFactor : {0.5, 2.0}) {
        SCOPED_TRACE(dFactor);
        TearDown();
        SetUp();
        const Point pCon{10, dFactor * m_dTol0, 0};
        mox::KxmAttribute* pzEndCon = Con(pCon);
        mox::KxmAttribute* pzA = CurveTo(SP_FILLET_INT_CRV_SIMPLE, {0, 0, 0}, {10, 0, 0}, m_pzC0, pzEndCon);
        Surface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_FACE, Plane(0.0));
        std::vector<mox::KxmAttribute*> vpzList = {pzA};
        ASSERT_EQ(0, st_CleanGapAtConnectorAllInBody(m_adTol, 0.01, 0, m_pzBody, &vpzList));
        const Point pExpected = dFactor < 1.0 ? Point{10, 0, 0} : pCon;
        EXPECT_LT(Distance(EndOf(pzA), pExpected), 1e-3 * m_dTol0);
        EXPECT_LT(Distance(PointOf(pzEndCon), pCon), 1e-3 * m_dTol0);
    }
}

// Without any adjacent surface the pulled shape cannot be cleaned: the
// relation fails and the curve keeps its old geometry.
TEST_F(ConnectorGapTest, AFailedCleaningKeepsTheOldCurve)
{
    QrvErrorLogScope zLog;
    mox::KxmAttribute* pzEndCon = Con({10, 0, 1});
    mox::KxmAttribute* pzA = CurveTo(SP_FILLET_INT_CRV_SIMPLE, {0, 0, 0}, {10, 0, 0}, m_pzC0, pzEndCon);
    mox::KxmAttribute* pzRel = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzA, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        &pzRel, nullptr, nullptr, nullptr));
    const Point pCon{10, 0, 1};
    EXPECT_EQ(99, sp_CleanGapOfConnectorRel(m_adTol, pzRel, pCon.data()));
    EXPECT_LT(Distance(EndOf(pzA), {10, 0, 0}), 1e-12);
    EXPECT_LT(Distance(PointOf(pzEndCon), pCon), 1e-12);
    EXPECT_TRUE(zLog.Has(nullptr, "iNumAdjSrf==1 || iNumAdjSrf==2"));
}

// The connector moves to the terminal point of the longest trunk; the
// first of equal lengths stays the winner; zero-length trunks leave it.
TEST_F(ConnectorGapTest, AConnectorMovesToTheEndOfTheLongerTrunk)
{
    struct Case {
        Point a1;  // the end of trunk 1, from (0,0,0), used at its end
        Point b1;  // the end of trunk 2, from (0,5,0), used at its start
        Point pExpected;
    };
    const Case aCase[] = {
        {{10, 0, 0}, {4, 5, 0}, {10, 0, 0}},
        {{3, 0, 0}, {8, 5, 0}, {0, 5, 0}},
        {{4, 0, 0}, {4, 5, 0}, {4, 0, 0}},
        {{0, 0, 0}, {0, 5, 0}, {7, 7, 7}},
    };
    for (const Case& c : aCase) {
        TearDown();
        SetUp();
        mox::KxmAttribute* pzCon = Con({7, 7, 7});
        mox::KxmAttribute* pz1 = CurveTo(SP_FILLET_INT_CRV_SIMPLE, {0, 0, 0}, c.a1, m_pzC0, Con({1, 1, 1}));
        mox::KxmAttribute* pz2 = CurveTo(SP_FILLET_INT_CRV_SIMPLE, {0, 5, 0}, c.b1, Con({2, 2, 2}), Con({3, 3, 3}));
        const std::vector<SP_INTCRV_TERMINAL> vzTrunk = {{pz1, 0}, {pz2, 1}};
        ASSERT_EQ(0, st_DetermineConnectorCodByRelatedTrunkLength(pzCon, vzTrunk));
        EXPECT_LT(Distance(PointOf(pzCon), c.pExpected), 1e-9);
    }
}

// One or three simple curves at a connector are never handed to the
// extension, whatever their gaps.
TEST_F(ConnectorGapTest, OnlyTwoSimpleCurvesAreExtendedAtAGap)
{
    mox::KxmAttribute* pzCon = Con({10, 0, 1});
    std::vector<mox::KxmAttribute*> vpzList;
    for (int n = 1; n <= 3; n += 2) {
        while (static_cast<int>(vpzList.size()) < n)
            vpzList.push_back(CurveTo(SP_FILLET_INT_CRV_SIMPLE, {0, 0, 0}, {10, 0, 0}, m_pzC0, pzCon));
        EXPECT_EQ(0, st_ExtendIntCrvAroundGapConnector(m_adTol, 0.01, pzCon, &vpzList));
        EXPECT_LT(Distance(PointOf(pzCon), {10, 0, 1}), 1e-12);
        EXPECT_LT(Distance(EndOf(vpzList[0]), {10, 0, 0}), 1e-12);
    }
}

} // namespace
