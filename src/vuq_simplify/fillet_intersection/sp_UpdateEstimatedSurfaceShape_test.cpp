// Estimated adjacent surfaces on the built box's attributes: trimmed curves
// against hand-worked end points, the direction of two curves by a shared
// branch and by terminal points, and an estimated surface rebuilt through
// two straight curves (a plane, judged by lines known to lie on it).
#include "vuq_simplify/fillet_intersection/sp_UpdateEstimatedSurfaceShape.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using fictest::Point;

class EstimatedSurfaceTest : public fictest::FilletIntCrvPathTest {
protected:
    void SetUp() override
    {
        FilletIntCrvPathTest::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // A simple curve of the fillet face along a -> b over [0, 1], used over
    // [t0, t1], tied to connectors at its used ends.
    mox::KxmAttribute* Simple(AX_ELEMENT* pzFace, const Point& a, const Point& b, double t0 = 0.0, double t1 = 1.0,
                              bool bDegen = false)
    {
        const sp_fic::CurvePtr pzLine = Line(a, b);
        mox::KxmAttribute* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_SIMPLE, pzFace, 0, nullptr, pzLine.get(), t0, t1,
                                           bDegen ? 1 : 0, &pz));
        mox::KxmAttribute* pzRel = nullptr;
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_START, Con(At(a, b, t0)), &pzRel));
        EXPECT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_END, Con(At(a, b, t1)), &pzRel));
        return pz;
    }
    static Point At(const Point& a, const Point& b, double t)
    {
        return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
    }
    mox::KxmAttribute* EndCon(mox::KxmAttribute* pzCrv, bool bStart)
    {
        mox::KxmAttribute* apz[2] = {nullptr, nullptr};
        EXPECT_EQ(0, sp_GetConnectorsFromFilletIntCrv(pzCrv, &apz[0], &apz[1]));
        return apz[bStart ? 0 : 1];
    }
    // A branch curve from a new connector X to pzTo.
    void Branch(mox::KxmAttribute* pzFrom, mox::KxmAttribute* pzTo)
    {
        double adA[3], adB[3];
        ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzFrom, adA, nullptr, nullptr, nullptr));
        ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzTo, adB, nullptr, nullptr, nullptr));
        const sp_fic::CurvePtr pzLine = Line({adA[0], adA[1], adA[2]}, {adB[0], adB[1], adB[2]});
        mox::KxmAttribute* pz = nullptr;
        AX_ELEMENT* pzSide = m_pzFillet;
        ASSERT_EQ(0, sp_CreateFilletIntCrv(SP_FILLET_INT_CRV_BRANCH, nullptr, 1, &pzSide, pzLine.get(), 0.0, 1.0, 0,
                                           &pz));
        mox::KxmAttribute* pzRel = nullptr;
        ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_START, pzFrom, &pzRel));
        ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pz, SP_INT_CRV_END_END, pzTo, &pzRel));
    }
    AX_ELEMENT* SecondFillet(double dRadius)
    {
        const AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateFilletFaceAttr(m_zBox.vFace[0], 1, dRadius, dRadius, 1.0, 0.0, 0.0, 0, nullptr, 0,
                                             nullptr, const_cast<AX_ELEMENT* const*>(apzEnd), 0, &pz));
        return pz;
    }
    bool OnSurface(NW_CURVE* pzCurve, NF_SURFACE* pzSurface)
    {
        int bOn = 0;
        int32_t iSpan = 0;
        EXPECT_EQ(0, gm_CheckCurveOnSurf(m_adTol, pzCurve, pzSurface, nullptr, &bOn, &iSpan));
        return bOn != 0;
    }
    sp_fic::SurfacePtr SurfaceOf(mox::KxmAttribute* pzAdj)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(pzAdj, nullptr, nullptr, nullptr, &pz, nullptr, nullptr, nullptr));
        return sp_fic::SurfacePtr(pz);
    }

    double m_adTol[3] = {};
};

TEST_F(EstimatedSurfaceTest, ATrimmedCurveSpansItsUsedRange)
{
    struct Case {
        double t0, t1;
        bool bDegen;
        Point start, end;
    };
    const Case aCase[] = {
        {0.2, 0.7, false, {2, 0, 0}, {7, 0, 0}},
        {0.0, 1.0, false, {0, 0, 0}, {10, 0, 0}},
        {0.2, 0.7, true, {2, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.t0);
        mox::KxmAttribute* pzCrv = Simple(m_pzFillet, {0, 0, 0}, {10, 0, 0}, c.t0, c.t1, c.bDegen);
        NW_CURVE* pzRaw = nullptr;
        ASSERT_EQ(0, st_GetTrimmedIntCrv(m_adTol, pzCrv, &pzRaw));
        const sp_fic::CurvePtr pz(pzRaw);
        const auto ends = Ends(pz.get());
        EXPECT_LT(Distance(ends[0], c.start), 1e-9);
        EXPECT_LT(Distance(ends[1], c.end), 1e-9);
    }
}

TEST_F(EstimatedSurfaceTest, TwoCurvesOfAFaceJoinInTheirStoredOrder)
{
    mox::KxmAttribute* pzA = Simple(m_pzFillet, {0, 0, 0}, {4, 0, 0});
    Simple(m_pzFillet, {4, 0, 0}, {10, 0, 0});
    NW_CURVE* pzRaw = nullptr;
    ASSERT_EQ(0, st_GetTrimmedIntCrv4ModifyingAdjSrf(m_adTol, pzA, &pzRaw));
    const sp_fic::CurvePtr pz(pzRaw);
    const auto ends = Ends(pz.get());
    EXPECT_LT(Distance(ends[0], {0, 0, 0}), 1e-9);
    EXPECT_LT(Distance(ends[1], {10, 0, 0}), 1e-9);
}

// A: (0,0,0) -> (10,0,0). The nearest terminals decide unless they lie
// apart more than 0.6 times the largest terminal distance.
TEST_F(EstimatedSurfaceTest, TerminalPointsDecideTheDirection)
{
    struct Case {
        Point b0, b1;
        int bSame;
    };
    const Case aCase[] = {
        {{0, 5, 0}, {10, 5, 0}, 1},   // nearest 5 <= 0.6 * 11.18: by distance
        {{10, 5, 0}, {0, 5, 0}, 0},
        {{3, 10, 0}, {7, 10, 0}, 1},  // nearest 10.44 > 0.6 * 12.21: by tangents
        {{7, 10, 0}, {3, 10, 0}, 0},
    };
    const sp_fic::CurvePtr pzA = Line({0, 0, 0}, {10, 0, 0});
    for (const Case& c : aCase) {
        const sp_fic::CurvePtr pzB = Line(c.b0, c.b1);
        NW_CURVE* const apz[2] = {pzA.get(), pzB.get()};
        int bSame = -1;
        EXPECT_EQ(0, st_CheckDIrectionByTerminalPoint(m_adTol, apz, &bSame));
        EXPECT_EQ(c.bSame, bSame);
    }
}

// Branch curves from one connector X end at an end of each curve: the ends
// they reach tell the direction; without a common start it is undecided.
TEST_F(EstimatedSurfaceTest, ABranchFromACommonConnectorTellsTheDirection)
{
    struct Case {
        bool bToEndOfB;  // the second branch reaches B's end (else its start)
        int iResult;
        int bSame;
    };
    for (const Case c : {Case{true, 0, 1}, Case{false, 0, 0}}) {
        TearDown();
        SetUp();
        mox::KxmAttribute* pzA = Simple(m_pzFillet, {0, 0, 0}, {10, 0, 0});
        mox::KxmAttribute* pzB = Simple(SecondFillet(1.0), {0, 5, 2}, {10, 5, 2});
        mox::KxmAttribute* pzX = Con({12, 2, 1});
        Branch(pzX, EndCon(pzA, false));
        Branch(pzX, EndCon(pzB, !c.bToEndOfB));
        mox::KxmAttribute* const apz[2] = {pzA, pzB};
        int bSame = -1;
        EXPECT_EQ(c.iResult, st_IsIntCrvPairOfSameDirection(apz, &bSame));
        EXPECT_EQ(c.bSame, bSame);
    }
    mox::KxmAttribute* pzA = Simple(m_pzFillet, {0, 0, 0}, {10, 0, 0});
    mox::KxmAttribute* pzB = Simple(SecondFillet(1.0), {0, 5, 2}, {10, 5, 2});
    mox::KxmAttribute* const apz[2] = {pzA, pzB};
    int bSame = -1;
    EXPECT_EQ(-1, st_IsIntCrvPairOfSameDirection(apz, &bSame));
}

// The estimated surface between A on z = 0 and B moved to y = 5, z = 2 is
// rebuilt through both; the ruled surface is the plane z = 0.4 y, on which
// the line y = 2.5, z = 1 lies too. Without a branch linking them the
// direction is undecided and the old plane stays.
TEST_F(EstimatedSurfaceTest, AnEstimatedSurfaceIsRebuiltThroughItsTwoCurves)
{
    for (const bool bLinked : {true, false}) {
        SCOPED_TRACE(bLinked);
        TearDown();
        SetUp();
        mox::KxmAttribute* pzA = Simple(m_pzFillet, {0, 0, 0}, {10, 0, 0});
        mox::KxmAttribute* pzB = Simple(SecondFillet(2.0), {10, 5, 2}, {0, 5, 2});
        if (bLinked) {
            mox::KxmAttribute* pzX = Con({12, 2, 1});
            Branch(pzX, EndCon(pzA, false));
            Branch(pzX, EndCon(pzB, true));
        }
        const sp_fic::SurfacePtr pzPlane = Plane(0.0);
        AX_ELEMENT* const apzNoUvc[2] = {nullptr, nullptr};
        mox::KxmAttribute* pzAdj = nullptr;
        ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzA, AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED, pzPlane.get(),
                                                    nullptr, apzNoUvc, 1, &pzAdj));
        ASSERT_EQ(0, sp_AttachIntCrvInfo2FilletAdjacentSurface(pzAdj, pzB, apzNoUvc, nullptr));

        ASSERT_EQ(0, sp_UpdateEstimatedSurfaceShapeLinked2IntCrv(m_adTol, pzB));

        const sp_fic::SurfacePtr pzNew = SurfaceOf(pzAdj);
        const sp_fic::CurvePtr pzOnA = Line({0, 0, 0}, {10, 0, 0});
        const sp_fic::CurvePtr pzOnB = Line({0, 5, 2}, {10, 5, 2});
        const sp_fic::CurvePtr pzMid = Line({1, 2.5, 1}, {9, 2.5, 1});
        EXPECT_TRUE(OnSurface(pzOnA.get(), pzNew.get()));
        EXPECT_EQ(bLinked, OnSurface(pzOnB.get(), pzNew.get()));
        EXPECT_EQ(bLinked, OnSurface(pzMid.get(), pzNew.get()));
    }
}

TEST_F(EstimatedSurfaceTest, AFaceTypeOrMissingSurfaceIsNotRebuilt)
{
    mox::KxmAttribute* pzA = Simple(m_pzFillet, {0, 0, 0}, {10, 0, 0});
    AdjacentSurfaceOn(pzA);
    int n = 0;
    mox::KxmAttribute* apz[2] = {nullptr, nullptr};
    mox::KxmAttribute** apzAdj = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzA, nullptr, nullptr, nullptr, nullptr, nullptr, &n, &apzAdj, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    apz[0] = Take(n, apzAdj).at(0);
    EXPECT_EQ(-1, sp_UpdateAdjacentSurfaceShapeByIntCrvGeometry(m_adTol, apz[0]));
    QrvErrorLogScope zLog;
    mox::KxmAttribute* pzBare = Simple(m_pzFillet, {0, 1, 0}, {10, 1, 0});
    EXPECT_EQ(99, sp_UpdateEstimatedSurfaceShapeLinked2IntCrv(m_adTol, pzBare));
    EXPECT_TRUE(zLog.Has(nullptr, "iNumAdjSrf==1 || iNumAdjSrf==2"));
}

} // namespace
