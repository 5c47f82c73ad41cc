// Finding and closing the gap at the joint of a T-intersection.
#include "vuq_topology/face_division/st_TIntersectionGap.h"

#include "vuq_topology/face_division/TJointTestSupport.h"
#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using tjtest::P3;

constexpr double kLargestGap = 0.1;
// The coincidence tolerance of the calculations under model tolerance 0.001.
constexpr double kCoincident = 1e-5;

class TIntersectionGapTest : public tjtest::TJointFixture {
protected:
    void TearDown() override
    {
        FreeCurves();
        TJointFixture::TearDown();
    }
    void FreeCurves()
    {
        for (NW_CURVE*& pz : m_apzH)
            if (pz != nullptr)
                nwFreNbs(&pz);
        if (m_pzV != nullptr)
            nwFreNbs(&m_pzV);
    }
    int Detect(int* pbFound)
    {
        FreeCurves();
        return st_IsExistGapAtJointOfTIntersection(m_vVertex[kJoint], kLargestGap, m_apzHEdge, &m_pzVEdge, m_adJoint,
                                                   m_apzH, &m_pzV, pbFound);
    }
    static P3 Start(const NW_CURVE* pz)
    {
        double t = 0.0;
        EXPECT_EQ(0, ac_GetNbcStartParam(pz, &t));
        return tjtest::PointAt(pz, t);
    }
    static P3 End(const NW_CURVE* pz)
    {
        double t = 0.0;
        EXPECT_EQ(0, ac_GetNbcEndParam(pz, &t));
        return tjtest::PointAt(pz, t);
    }
    static P3 VertexPoint(AX_ELEMENT* pzVertex)
    {
        P3 p = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        return p;
    }
    // The largest gap that the loops around the joint show.
    double LargestLoopGap()
    {
        int nLoop = 0;
        AX_ELEMENT** ppzLoop = nullptr;
        LOOP_INFO** ppzInfo = nullptr;
        EXPECT_EQ(0, CreateLoopTableRelatedToVertex(m_vVertex[kJoint], &nLoop, &ppzLoop));
        EXPECT_EQ(0, CreateLoopInfoData(m_vVertex[kJoint], nLoop, ppzLoop, &ppzInfo));
        double d = -1.0;
        for (int i = 0; i < nLoop && ppzInfo != nullptr; ++i)
            d = std::max({d, ppzInfo[i]->dGap, ppzInfo[i]->dFirstDistance, ppzInfo[i]->dSecondDistance});
        FreeLoopInfoTable(nLoop, &ppzInfo);
        void* pv = ppzLoop;
        ax_free(&pv);
        return d;
    }

    AX_ELEMENT* m_apzHEdge[2] = {nullptr, nullptr};
    AX_ELEMENT* m_pzVEdge = nullptr;
    double m_adJoint[3] = {0, 0, 0};
    NW_CURVE* m_apzH[2] = {nullptr, nullptr};
    NW_CURVE* m_pzV = nullptr;
};

// The vertical curve stops 0.05 short of the horizontal line and 0.02 to
// the side of the vertex: it is extended and trimmed to (0.02, 0), the
// horizontal line is divided there and the vertex moves there. Afterwards
// no loop around the vertex shows a gap.
TEST_F(TIntersectionGapTest, ShortVerticalEdgeIsJoinedToTheHorizontalLine)
{
    NewTJoint({0.02, -0.05, 0}, 0.02);
    EXPECT_NEAR(std::hypot(0.02, 0.05), LargestLoopGap(), 1e-12);
    int bFound = 0;
    ASSERT_EQ(0, Detect(&bFound));
    ASSERT_EQ(1, bFound);
    EXPECT_EQ(m_vEdge[kLeftH], m_apzHEdge[0]);
    EXPECT_EQ(m_vEdge[kRightH], m_apzHEdge[1]);
    EXPECT_EQ(m_vEdge[kVertical], m_pzVEdge);
    const P3 adJoint = {0.02, 0, 0};
    EXPECT_LT(tjtest::Distance({m_adJoint[0], m_adJoint[1], m_adJoint[2]}, adJoint), kCoincident);
    ASSERT_NE(nullptr, m_apzH[0]);
    ASSERT_NE(nullptr, m_apzH[1]);
    ASSERT_NE(nullptr, m_pzV);
    // Each new curve runs like its edge.
    EXPECT_LT(tjtest::Distance(Start(m_apzH[0]), {-2, 0, 0}), kCoincident);
    EXPECT_LT(tjtest::Distance(End(m_apzH[0]), adJoint), kCoincident);
    EXPECT_LT(tjtest::Distance(Start(m_apzH[1]), adJoint), kCoincident);
    EXPECT_LT(tjtest::Distance(End(m_apzH[1]), {2, 0, 0}), kCoincident);
    EXPECT_LT(tjtest::Distance(Start(m_pzV), adJoint), kCoincident);
    EXPECT_LT(tjtest::Distance(End(m_pzV), {0.02, -2, 0}), kCoincident);
    // Detection changes nothing.
    EXPECT_LT(tjtest::Distance(VertexPoint(m_vVertex[kJoint]), {0, 0, 0}), 1e-12);
    EXPECT_LT(tjtest::Distance(Start(CurveOf(m_vEdge[kVertical])), {0.02, -0.05, 0}), 1e-12);

    int bRepaired = 0;
    ASSERT_EQ(0, st_RepairGapAtJointOfTIntersection(m_vVertex[kJoint], m_apzHEdge, m_pzVEdge, m_adJoint, m_apzH,
                                                    m_pzV, &bRepaired));
    EXPECT_EQ(1, bRepaired);
    EXPECT_LT(tjtest::Distance(VertexPoint(m_vVertex[kJoint]), adJoint), kCoincident);
    EXPECT_LT(tjtest::Distance(End(CurveOf(m_vEdge[kLeftH])), adJoint), kCoincident);
    EXPECT_LT(tjtest::Distance(Start(CurveOf(m_vEdge[kRightH])), adJoint), kCoincident);
    EXPECT_LT(tjtest::Distance(Start(CurveOf(m_vEdge[kVertical])), adJoint), kCoincident);
    // The far ends stay where they were.
    EXPECT_LT(tjtest::Distance(Start(CurveOf(m_vEdge[kLeftH])), {-2, 0, 0}), kCoincident);
    EXPECT_LT(tjtest::Distance(End(CurveOf(m_vEdge[kVertical])), {0.02, -2, 0}), kCoincident);
    EXPECT_LT(LargestLoopGap(), kCoincident);
    // The edges hold copies: the caller's curves are still its own.
    EXPECT_NE(m_pzV, CurveOf(m_vEdge[kVertical]));
}

// A curve that cannot be stored on the vertical edge: the vertex and the
// horizontal edges that were already changed get their old geometry back.
TEST_F(TIntersectionGapTest, FailedRepairLeavesVertexAndEdgesAsTheyWere)
{
    NewTJoint({0.02, -0.05, 0}, 0.02);
    int bFound = 0;
    ASSERT_EQ(0, Detect(&bFound));
    ASSERT_EQ(1, bFound);
    const int32_t nPoint = m_pzV->ncpnt;
    m_pzV->ncpnt = 0;
    int bRepaired = -1;
    int iRc = 0;
    {
        QrvErrorLogScope zLog;
        iRc = st_RepairGapAtJointOfTIntersection(m_vVertex[kJoint], m_apzHEdge, m_pzVEdge, m_adJoint, m_apzH, m_pzV,
                                                 &bRepaired);
    }
    m_pzV->ncpnt = nPoint;
    EXPECT_EQ(25, iRc);
    EXPECT_EQ(0, bRepaired);
    EXPECT_LT(tjtest::Distance(VertexPoint(m_vVertex[kJoint]), {0, 0, 0}), 1e-12);
    EXPECT_LT(tjtest::Distance(End(CurveOf(m_vEdge[kLeftH])), {0, 0, 0}), 1e-12);
    EXPECT_LT(tjtest::Distance(Start(CurveOf(m_vEdge[kRightH])), {0, 0, 0}), 1e-12);
    EXPECT_LT(tjtest::Distance(Start(CurveOf(m_vEdge[kVertical])), {0.02, -0.05, 0}), 1e-12);
}

// Vertices that are no T-joint with a gap the repair can close.
TEST_F(TIntersectionGapTest, NoGapToCloseLeavesEverythingAlone)
{
    struct Case {
        const char* acName;
        P3 adTop;
        double dFootX;
        int iVertex;
    };
    const Case aCase[] = {
        // The vertical edge already ends at the vertex.
        {"ends at the vertex", {0, 0, 0}, 0.0, kJoint},
        // It crosses the horizontal line already: nothing to extend.
        {"crosses the line", {0.02, 0.05, 0}, 0.02, kJoint},
        // The joint would lie 0.5 from the vertex, beyond the largest gap.
        {"joint too far", {0.5, -0.05, 0}, 0.5, kJoint},
        // (-2, 0): three edges but only two faces.
        {"two faces", {0.02, -0.05, 0}, 0.02, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewTJoint(c.adTop, c.dFootX);
        QrvErrorLogScope zLog;
        FreeCurves();
        int bFound = -1;
        ASSERT_EQ(0, st_IsExistGapAtJointOfTIntersection(m_vVertex[c.iVertex], kLargestGap, m_apzHEdge, &m_pzVEdge,
                                                         m_adJoint, m_apzH, &m_pzV, &bFound));
        EXPECT_EQ(0, bFound);
        EXPECT_EQ(nullptr, m_apzH[0]);
        EXPECT_EQ(nullptr, m_apzH[1]);
        EXPECT_EQ(nullptr, m_pzV);
    }
}

// A vertex where four edges meet is no T-joint.
TEST_F(TIntersectionGapTest, FourEdgesAreNoTJoint)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    NewBody(v,
            {{1, 0, Line(v[1], v[0])}, {0, 2, Line(v[0], v[2])}, {0, 3, Line(v[0], v[3])},
             {0, 4, Line({0.01, -0.02, 0}, v[4])}},
            {{{{{0, 1}, {2, 1}}}}, {{{{2, -1}, {0, -1}}}}, {{{{1, -1}, {3, 1}}}}});
    int bFound = -1;
    ASSERT_EQ(0, Detect(&bFound));
    EXPECT_EQ(0, bFound);
}

} // namespace
