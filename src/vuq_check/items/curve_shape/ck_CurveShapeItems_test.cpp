#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_env/environment/ax_GetNumThreads.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

geotest::CurvePtr Nurbs(int iOrder, const std::vector<double>& vdCpnt, const std::vector<double>& vdKnot)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vdCpnt.size() / 4), vdCpnt.data(), vdKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// A cubic in the plane y = 0 that loops over itself: x = 2 off t = 1/2,
// 7t^2 - 7t + 1 = 0, at (2, 0, 6/7).
geotest::CurvePtr LoopCurve()
{
    return Nurbs(4, {0, 0, 0, 1, 6, 0, 2, 1, -2, 0, 2, 1, 4, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
}

class CurveShapeItemsTest : public cktest::CheckItemFixture {
protected:
    // An edge of the body carrying the curve; its vertices at the ends.
    AX_ELEMENT* Edge(geotest::CurvePtr p)
    {
        axtest::BrepBodyBuilder b = Builder();
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        std::array<double, 3> a{}, c{};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, p->knot[0], p.get(), a.data(), nullptr, nullptr));
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, p->knot[p->mord + p->ncpnt - 1], p.get(), c.data(), nullptr, nullptr));
        AX_ELEMENT* pEdge = b.AddLineEdge(b.AddVertex(a), b.AddVertex(c));
        fptest::SetEdgeCurve(pEdge, std::move(p));
        return pEdge;
    }
    std::vector<double> SelfIntPairs()
    {
        std::vector<double> v;
        for (AX_ELEMENT* pAttr : Records(AX_CHECK_CURVE_SELF_INT)) {
            AX_ELEMENT* pEdge = nullptr;
            int n = 0;
            double* pd = nullptr;
            EXPECT_EQ(0, ck_GetErrorInfoCurveSelfInt(pAttr, &pEdge, &n, &pd));
            v.insert(v.end(), pd, pd + 2 * n);
            void* pv = pd;
            ax_free(&pv);
        }
        return v;
    }
};

// A linear curve broken at t = 1/2 whose pieces lie 0.1 apart: the gap is
// recorded between control points 1 and 2 when the distance is below it.
TEST_F(CurveShapeItemsTest, SegmentGapAboveTheDistanceIsRecorded)
{
    AX_ELEMENT* pEdge =
        Edge(Nurbs(2, {0, 0, 0, 1, 1, 0, 0, 1, 1, 0.1, 0, 1, 2, 0.1, 0, 1}, {0, 0, 0.5, 0.5, 1, 1}));
    ASSERT_EQ(0, ck_CheckCurveSegG0InBody(m_pzBody, 0.2));
    EXPECT_TRUE(Records(AX_CHECK_CURVE_SEG_G0).empty());
    ASSERT_EQ(0, ck_CheckCurveSegG0InBody(m_pzBody, 0.01));
    ASSERT_EQ(1u, Records(AX_CHECK_CURVE_SEG_G0).size());
    EXPECT_EQ("    Edge ID[" + Id(pEdge) +
                  "], Number of Gap[1]\n        between control points of index = (1) and (2)\n",
              Log(AX_CHECK_CURVE_SEG_G0));
    int bFound = 7;
    EXPECT_EQ(1, ck_CheckCurveSegG0(pEdge, 0.01, nullptr));
    EXPECT_EQ(0, ck_CheckCurveSegG0(pEdge, 0.2, &bFound));
    EXPECT_EQ(0, bFound);
}

// Joints of two quadratic pieces: a tangent break measures 2 and is
// recorded below the fixed upper bound, not when the lower bound is 2 (the
// bounds are exclusive); a straight piece against a curved one measures 3
// and is never recorded.
TEST_F(CurveShapeItemsTest, CurvatureJumpsBetweenTheBounds)
{
    struct Case {
        const char* acName;
        std::vector<double> vdCpnt;
        double dLower;
        bool bRecorded;
    };
    const std::vector<double> vdCorner = {0, 0, 0, 1, 0.5, 0, 0, 1, 1, 0, 0, 1, 1, 0.5, 0, 1, 1, 1, 0, 1};
    const std::vector<double> vdStraightThenCurved = {0, 0, 0, 1, 0.5, 0, 0, 1, 1, 0, 0, 1, 1.5, 0, 0, 1, 2, 1, 0, 1};
    const Case aCase[] = {
        {"tangent break", vdCorner, 0.01, true},
        {"tangent break at the lower bound", vdCorner, 2.0, false},
        {"straight against curved", vdStraightThenCurved, 0.01, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        AX_ELEMENT* pEdge = Edge(Nurbs(3, c.vdCpnt, {0, 0, 0, 0.5, 0.5, 1, 1, 1}));
        const double adThreshold[3] = {0.001, 1.0, c.dLower};
        ASSERT_EQ(0, ck_CheckCurveSegG2InBody(m_pzBody, adThreshold));
        const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_CURVE_SEG_G2);
        ASSERT_EQ(c.bRecorded ? 1u : 0u, v.size());
        if (!c.bRecorded)
            continue;
        AX_ELEMENT* p = nullptr;
        int n = 0;
        double *pdParam = nullptr, *pdValue = nullptr;
        ASSERT_EQ(0, ck_GetErrorInfoCurveSegG2(v[0], &p, &n, &pdParam, &pdValue));
        ASSERT_EQ(1, n);
        EXPECT_DOUBLE_EQ(0.5, pdParam[0]);
        EXPECT_DOUBLE_EQ(2.0, pdValue[0]);
        void* pv = pdParam;
        ax_free(&pv);
        pv = pdValue;
        ax_free(&pv);
        EXPECT_EQ("    Edge ID[" + Id(pEdge) + "], Number of Gap[1]\n        Param = (0.500000), Gap = (2.000000)\n",
                  Log(AX_CHECK_CURVE_SEG_G2));
    }
}

// The loop is found at its hand-worked parameters by the single-edge test,
// the body check and the many-edge entry on one thread and on four, with
// the same record; a degenerate edge is not tested.
TEST_F(CurveShapeItemsTest, SelfIntersectingCurveSameOnOneAndManyThreads)
{
    const double t1 = (7.0 - std::sqrt(21.0)) / 14.0, t2 = (7.0 + std::sqrt(21.0)) / 14.0;
    AX_ELEMENT* pLoop = Edge(LoopCurve());
    AX_ELEMENT* pStraight = Edge(geotest::Line({0, 1, 0}, {1, 1, 0}));
    auto expectPair = [&](const char* acWhat) {
        SCOPED_TRACE(acWhat);
        const std::vector<double> v = SelfIntPairs();
        ASSERT_EQ(2u, v.size());
        EXPECT_NEAR(t1, std::min(v[0], v[1]), 1e-4);
        EXPECT_NEAR(t2, std::max(v[0], v[1]), 1e-4);
    };
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckCurveSelfInt(pLoop, 0.01, &bFound));
    EXPECT_EQ(1, bFound);
    expectPair("single edge");
    ASSERT_EQ(0, ck_CheckCurveSelfInt(pStraight, 0.01, &bFound));
    EXPECT_EQ(0, bFound);
    // A re-run replaces the edge's record.
    ASSERT_EQ(0, ck_CheckCurveSelfIntInBody(m_pzBody, 0.01));
    expectPair("body");
    char ac[128];
    const std::vector<double> v = SelfIntPairs();
    std::snprintf(ac, sizeof ac, ",,%s,1,%lf,%lf\n", Id(pLoop).c_str(), v[0], v[1]);
    EXPECT_EQ(ac, Log(AX_CHECK_CURVE_SELF_INT));

    const int nSaved = ax_GetNumThreads();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    AX_ELEMENT* const apzEdge[2] = {pStraight, pLoop};
    std::vector<double> vOneThread;
    for (int nThread : {1, 4}) {
        ax_SetNumThreads(nThread);
        EXPECT_EQ(0, ck_CheckCurvesSelfInt(adTol, 0.01, 2, apzEdge));
        expectPair(nThread == 1 ? "one thread" : "four threads");
        EXPECT_EQ(1u, Records(AX_CHECK_CURVE_SELF_INT).size());
        if (nThread == 1)
            vOneThread = SelfIntPairs();
        else
            EXPECT_EQ(vOneThread, SelfIntPairs());
    }
    ax_SetNumThreads(nSaved);
    EXPECT_EQ(1, ck_CheckCurvesSelfInt(nullptr, 0.01, 2, apzEdge));

    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pLoop, &pCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    bFound = 1;
    ASSERT_EQ(0, ck_CheckCurveSelfInt(pLoop, 0.01, &bFound));
    EXPECT_EQ(0, bFound);
}

// An arc of radius 0.5 is below a smallest radius of 1 and passes 0.4; a
// straight edge never fails; a radius below calculation tolerance 1 tests
// nothing.
TEST_F(CurveShapeItemsTest, SmallRadiusOfCurvature)
{
    AX_ELEMENT* pArc = Edge(geotest::Arc({0, 0, 0}, 0.5, 0.0, M_PI / 2, 1));
    Edge(geotest::Line({0, 1, 0}, {1, 1, 0}));
    for (double dRadius : {0.4, 1e-13}) {
        ASSERT_EQ(0, ck_CheckCurveMinCurvatureRadiusInBody(m_pzBody, dRadius));
        EXPECT_TRUE(Records(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS).empty()) << dRadius;
    }
    ASSERT_EQ(0, ck_CheckCurveMinCurvatureRadiusInBody(m_pzBody, 1.0));
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pEdge = nullptr;
    double dRadius = 0.0, dParam = -1.0;
    ASSERT_EQ(0, ck_GetErrorInfoCurveMinCurvatureRadius(v[0], &pEdge, &dRadius, &dParam));
    EXPECT_EQ(pArc, pEdge);
    EXPECT_NEAR(0.5, dRadius, 1e-6);
    char ac[128];
    std::snprintf(ac, sizeof ac, ",,%s,%lf,%lf\n", Id(pArc).c_str(), dRadius, dParam);
    EXPECT_EQ(ac, Log(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS));
}

// An interrupt ends the many-edge run with 99 and nothing is recorded, on
// one thread and on four.
TEST_F(CurveShapeItemsTest, AnInterruptEndsTheManyEdgeRun)
{
    AX_ELEMENT* const apzEdge[1] = {Edge(LoopCurve())};
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const int nSaved = ax_GetNumThreads();
    const AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback([] { return 1; });
    for (int nThread : {1, 4}) {
        ax_SetNumThreads(nThread);
        EXPECT_EQ(99, ck_CheckCurvesSelfInt(adTol, 0.01, 1, apzEdge)) << nThread;
        EXPECT_TRUE(Records(AX_CHECK_CURVE_SELF_INT).empty()) << nThread;
    }
    ax_SetInterruptCallback(pfSaved);
    ax_SetInterruptStatus(0);
    ax_SetNumThreads(nSaved);
}

// The forms of the self-intersection log: ids and pairs (0), with the
// identification (1), the point at the first parameter in words (2).
TEST_F(CurveShapeItemsTest, SelfIntersectionLogFollowsTheIdentificationForm)
{
    AX_ELEMENT* pLoop = Edge(LoopCurve());
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckCurveSelfInt(pLoop, 0.01, &bFound));
    const std::vector<double> v = SelfIntPairs();
    ASSERT_EQ(2u, v.size());
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pLoop, &pz));
    double adAt[3];
    ASSERT_EQ(0, ax_gtptvc(adTol, 0, v[0], pz, adAt, nullptr, nullptr));
    EXPECT_NEAR(2.0, adAt[0], 1e-3);
    EXPECT_NEAR(6.0 / 7.0, adAt[2], 1e-3);
    char ac[3][200];
    std::snprintf(ac[0], sizeof ac[0], ",,%s,1,%lf,%lf\n", Id(pLoop).c_str(), v[0], v[1]);
    std::snprintf(ac[1], sizeof ac[1], ",,%s,,1\n,%lf,%lf\n", Id(pLoop).c_str(), v[0], v[1]);
    std::snprintf(ac[2], sizeof ac[2], ",,<*>,<->,<->,,%lf,%lf,%lf,,Found 1 intersection(s)\n", adAt[0], adAt[1],
                  adAt[2]);
    for (unsigned uForm = 0; uForm < 3; ++uForm) {
        SCOPED_TRACE(uForm);
        ASSERT_EQ(0, ch_SetFlagWriteIdentification(uForm));
        EXPECT_EQ(ac[uForm], Log(AX_CHECK_CURVE_SELF_INT));
    }
}

// A polyline whose end comes down onto its first leg: the touch is a
// crossing unless the strict flag drops pairs next to an end.
TEST_F(CurveShapeItemsTest, StrictSelfIntersectionDropsATouchAtAnEnd)
{
    AX_ELEMENT* pEdge = Edge(Nurbs(2, {0, 0, 0, 1, 2, 0, 0, 1, 2, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0, 1},
                                   {0, 0, 0.25, 0.5, 0.75, 1, 1}));
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckCurveSelfInt(pEdge, 0.01, &bFound));
    EXPECT_EQ(1, bFound);
    ASSERT_EQ(0, ch_SetFlagCheckCurveSelfIntersectStrictly(1));
    ASSERT_EQ(0, ck_CheckCurveSelfInt(pEdge, 0.01, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Records(AX_CHECK_CURVE_SELF_INT).empty());
}

TEST_F(CurveShapeItemsTest, WritersRefuseANullStream)
{
    EXPECT_EQ(1, ck_WriteLogCurveSegG0(nullptr, nullptr));
    EXPECT_EQ(1, ck_WriteLogCurveSegG2(nullptr, nullptr));
    EXPECT_EQ(1, ck_WriteLogCurveSelfInt(nullptr, nullptr));
    EXPECT_EQ(1, ck_WriteLogCurveMinCurvatureRadius(nullptr, nullptr));
}

} // namespace
