// The loops seen from a vertex: passages, terminal distances, links, order.
#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

#include "vuq_topology/face_division/TJointTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using tjtest::P3;

class LoopInfoAroundVertexTest : public tjtest::TJointFixture {
protected:
    void TearDown() override
    {
        FreeLoopInfoTable(m_nLoop, &m_ppzInfo);
        void* pv = m_ppzLoop;
        ax_free(&pv);
        m_ppzLoop = nullptr;
        TJointFixture::TearDown();
    }

    void Collect(AX_ELEMENT* pzVertex)
    {
        ASSERT_EQ(0, CreateLoopTableRelatedToVertex(pzVertex, &m_nLoop, &m_ppzLoop));
        ASSERT_EQ(0, CreateLoopInfoData(pzVertex, m_nLoop, m_ppzLoop, &m_ppzInfo));
    }

    // The record of the face's loop.
    LOOP_INFO* RecordOf(int iFace) const
    {
        for (int i = 0; i < m_nLoop; ++i)
            if (m_ppzInfo[i]->pzFace == m_vFace.at(iFace))
                return m_ppzInfo[i];
        return nullptr;
    }

    int m_nLoop = 0;
    AX_ELEMENT** m_ppzLoop = nullptr;
    LOOP_INFO** m_ppzInfo = nullptr;
};

double Distance3(const double a[3], const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The vertical edge starts 0.05 below the joint and 0.02 beside it: the
// two faces below the joint show that gap, the face above shows none.
TEST_F(LoopInfoAroundVertexTest, RecordsOfATJointWithAGap)
{
    NewTJoint({0.02, -0.05, 0}, 0.02);
    Collect(m_vVertex[kJoint]);
    ASSERT_EQ(3, m_nLoop);
    const double dGap = std::hypot(0.02, 0.05);
    struct Row {
        int iFace;
        int iFirstEdge, iFirstEnd;
        P3 adFirst;
        double dFirst;
        int iSecondEdge, iSecondEnd;
        P3 adSecond;
        double dSecond, dGap;
    };
    const Row aRow[] = {
        {kTop, kLeftH, 2, {0, 0, 0}, 0.0, kRightH, 1, {0, 0, 0}, 0.0, 0.0},
        {kLeft, kVertical, 1, {0.02, -0.05, 0}, dGap, kLeftH, 2, {0, 0, 0}, 0.0, dGap},
        {kRight, kRightH, 1, {0, 0, 0}, 0.0, kVertical, 1, {0.02, -0.05, 0}, dGap, dGap},
    };
    for (const Row& r : aRow) {
        SCOPED_TRACE(r.iFace);
        const LOOP_INFO* pz = RecordOf(r.iFace);
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(m_vEdge[r.iFirstEdge], pz->pzFirstEdge);
        EXPECT_EQ(r.iFirstEnd, pz->iFirstEnd);
        EXPECT_LT(Distance3(pz->adFirstPoint, r.adFirst), 1e-12);
        EXPECT_NEAR(r.dFirst, pz->dFirstDistance, 1e-12);
        EXPECT_EQ(m_vEdge[r.iSecondEdge], pz->pzSecondEdge);
        EXPECT_EQ(r.iSecondEnd, pz->iSecondEnd);
        EXPECT_LT(Distance3(pz->adSecondPoint, r.adSecond), 1e-12);
        EXPECT_NEAR(r.dSecond, pz->dSecondDistance, 1e-12);
        EXPECT_NEAR(r.dGap, pz->dGap, 1e-12);
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pz->pzFirstUvc, &pzEdge));
        EXPECT_EQ(pz->pzFirstEdge, pzEdge);
        ASSERT_EQ(0, ax_GetUvcEdge(pz->pzSecondUvc, &pzEdge));
        EXPECT_EQ(pz->pzSecondEdge, pzEdge);
    }

    // Each edge joins the two loops on its sides, in both records.
    LOOP_INFO* pzTop = RecordOf(kTop);
    LOOP_INFO* pzLeft = RecordOf(kLeft);
    LOOP_INFO* pzRight = RecordOf(kRight);
    EXPECT_EQ(pzLeft, pzTop->pzFirstLink);
    EXPECT_EQ(pzTop, pzLeft->pzSecondLink);
    EXPECT_EQ(pzRight, pzTop->pzSecondLink);
    EXPECT_EQ(pzTop, pzRight->pzFirstLink);
    EXPECT_EQ(pzRight, pzLeft->pzFirstLink);
    EXPECT_EQ(pzLeft, pzRight->pzSecondLink);

    // Largest gap first; the two equal gaps keep the order of the table.
    std::vector<LOOP_INFO*> vBefore(m_ppzInfo, m_ppzInfo + m_nLoop);
    EXPECT_EQ(0, SortInfoTableByDistance(m_nLoop, m_ppzInfo));
    EXPECT_EQ(pzTop, m_ppzInfo[2]);
    std::vector<LOOP_INFO*> vEqual;
    for (LOOP_INFO* pz : vBefore)
        if (pz != pzTop)
            vEqual.push_back(pz);
    EXPECT_EQ(vEqual[0], m_ppzInfo[0]);
    EXPECT_EQ(vEqual[1], m_ppzInfo[1]);

    // Filled again in place after the vertical curve moved onto the joint:
    // the records are new and show no gap.
    NW_CURVE* pzOnJoint = uvtest::Line({0, 0, 0}, {0.02, -2, 0});
    ASSERT_EQ(0, ax_ReplaceEdgeGeometry(m_vEdge[kVertical], pzOnJoint));
    nwFreNbs(&pzOnJoint);
    ASSERT_EQ(0, CreateLoopInfoData(m_vVertex[kJoint], m_nLoop, m_ppzLoop, &m_ppzInfo));
    for (int i = 0; i < m_nLoop; ++i) {
        EXPECT_NEAR(0.0, m_ppzInfo[i]->dGap, 1e-12);
        EXPECT_NEAR(0.0, m_ppzInfo[i]->dFirstDistance, 1e-12);
        EXPECT_NEAR(0.0, m_ppzInfo[i]->dSecondDistance, 1e-12);
    }
}

// A vertex whose edges have no uv-curves has no loops.
TEST_F(LoopInfoAroundVertexTest, WireVertexHasNoLoops)
{
    using uvtest::Line;
    NewBody({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
            {{0, 1, Line({0, 0, 0}, {1, 0, 0})}, {0, 2, Line({0, 0, 0}, {0, 1, 0})}}, {});
    m_nLoop = -1;
    ASSERT_EQ(0, CreateLoopTableRelatedToVertex(m_vVertex[0], &m_nLoop, &m_ppzLoop));
    EXPECT_EQ(0, m_nLoop);
    EXPECT_EQ(nullptr, m_ppzLoop);
    m_nLoop = 0;
}

// A bow tie: one loop through the vertex (0,0) twice. Only a face of
// create status 3 gets one entry per passage; the passages are told apart
// by the edges on which the loop arrives and leaves.
TEST_F(LoopInfoAroundVertexTest, LoopThroughTheVertexTwice)
{
    using uvtest::Line;
    const std::vector<P3> v = {{0, 0, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    struct Case {
        int iStatus;
        int nEntry;
    };
    for (const Case c : {Case{0, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.iStatus);
        FreeLoopInfoTable(m_nLoop, &m_ppzInfo);
        void* pv = m_ppzLoop;
        ax_free(&pv);
        m_ppzLoop = nullptr;
        m_nLoop = 0;
        NewBody(v,
                {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 0, Line(v[2], v[0])},
                 {0, 3, Line(v[0], v[3])}, {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}},
                {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}}});
        ASSERT_EQ(0, ax_SetFaceCreateStatus(m_vFace[0], c.iStatus));
        Collect(m_vVertex[0]);
        ASSERT_EQ(c.nEntry, m_nLoop);
        for (int i = 0; i < m_nLoop; ++i) {
            EXPECT_EQ(m_ppzLoop[0], m_ppzLoop[i]);
            EXPECT_NEAR(0.0, m_ppzInfo[i]->dGap, 1e-12);
        }
        if (m_nLoop == 2) {
            // Each passage is a different corner of the loop.
            EXPECT_NE(m_ppzInfo[0]->pzFirstEdge, m_ppzInfo[1]->pzFirstEdge);
            EXPECT_NE(m_ppzInfo[0]->pzSecondEdge, m_ppzInfo[1]->pzSecondEdge);
            for (int i = 0; i < 2; ++i) {
                const bool bFirstCorner = m_ppzInfo[i]->pzFirstEdge == m_vEdge[2];
                EXPECT_EQ(m_vEdge[bFirstCorner ? 2 : 5], m_ppzInfo[i]->pzFirstEdge);
                EXPECT_EQ(m_vEdge[bFirstCorner ? 3 : 0], m_ppzInfo[i]->pzSecondEdge);
            }
        }
        // A third passage does not exist.
        LOOP_INFO* pzNone = nullptr;
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(-1, SetLoopInfoData(m_vVertex[0], m_ppzLoop[0], 2, &pzNone));
        }
        EXPECT_EQ(nullptr, pzNone);
    }
}

// Largest gap first, records of equal gap in the order the table had them
// (the ids of the records below are their places before sorting).
TEST(SortInfoTableByDistanceTest, LargestFirstEqualGapsKeepTheirOrder)
{
    struct Case {
        std::vector<double> vGap;
        std::vector<int> vOrder;
    };
    const Case aCase[] = {
        {{1, 1, 2}, {2, 0, 1}},
        {{0.5, 3, 0.5, 3, 1}, {1, 3, 4, 0, 2}},
        {{0, 0, 0}, {0, 1, 2}},
        {{2}, {0}},
    };
    for (const Case& c : aCase) {
        std::vector<LOOP_INFO> vInfo(c.vGap.size());
        std::vector<LOOP_INFO*> vp;
        for (size_t i = 0; i < vInfo.size(); ++i) {
            vInfo[i] = LOOP_INFO{};
            vInfo[i].dGap = c.vGap[i];
            vp.push_back(&vInfo[i]);
        }
        EXPECT_EQ(0, SortInfoTableByDistance(static_cast<int>(vp.size()), vp.data()));
        std::vector<int> vOrder;
        for (const LOOP_INFO* pz : vp)
            vOrder.push_back(static_cast<int>(pz - vInfo.data()));
        EXPECT_EQ(c.vOrder, vOrder);
    }
}

} // namespace
