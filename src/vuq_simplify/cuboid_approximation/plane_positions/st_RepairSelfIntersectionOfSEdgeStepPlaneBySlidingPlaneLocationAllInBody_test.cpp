// Chains of step planes: S-edges continued through their S-vertices on a
// kernel-built cuboid, groups made only through the given step planes, and
// the order test of two step planes worked by hand.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody.h"

#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_SbrepTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using vuq::ST_PLANE_SORT_DATA;

class StepPlaneChainTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        cuboidtest::AddCuboid(b, {0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 0, 2});
        m_pzBody = b.Body();
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(m_pzBody));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSEdge(cuboidtest::ElementOf(m_pzBody), &n, &apz));
        m_vSEdge = steptest::TakeArray(n, apz);
        ASSERT_EQ(12u, m_vSEdge.size());
    }
    AX_ELEMENT* SVertex(AX_ELEMENT* pzSEdge, int eEnd)
    {
        AX_ELEMENT* pzSTV = nullptr;
        AX_ELEMENT* pzV = nullptr;
        EXPECT_EQ(0, ax_GetSEdgeSVertex(pzSEdge, eEnd, &pzSTV, &pzV));
        return pzV;
    }
    // One step-plane item per given S-edge, with record positions i and
    // 10 + i.
    void MakeItems(const std::vector<AX_ELEMENT*>& vSEdge)
    {
        for (AX_ELEMENT* pzSEdge : vSEdge) {
            m_vOwned.emplace_back(new vuq::ST_PLANE_VALIDATION_DATA_SEDGE(pzSEdge));
            m_vItem.push_back(m_vOwned.back().get());
            ST_PLANE_SORT_DATA z;
            z.m_nIndex = m_vItem.size() - 1;
            z.m_dPos1 = static_cast<double>(z.m_nIndex);
            z.m_dPos2 = 10.0 + static_cast<double>(z.m_nIndex);
            m_vRecord.push_back(z);
        }
    }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vSEdge;
    std::vector<std::unique_ptr<vuq::ST_PLANE_VALIDATION_DATA_SEDGE>> m_vOwned;
    vuq::ST_PLANE_ITEMS m_vItem;
    std::vector<ST_PLANE_SORT_DATA> m_vRecord;
};

// Every edge of a cuboid meets two others at each end; each continues at
// its far end.
TEST_F(StepPlaneChainTest, AnSEdgeIsContinuedByTheOtherSEdgesAtItsEnd)
{
    for (AX_ELEMENT* e : m_vSEdge) {
        std::set<AX_ELEMENT*> setAll;
        for (const int eEnd : {AX_CON_START, AX_CON_END}) {
            std::vector<ST_SEDGE_END> v;
            ASSERT_EQ(0, st_GetSEdgeConnectingSedge(e, eEnd, &v));
            ASSERT_EQ(2u, v.size());
            AX_ELEMENT* pzV = SVertex(e, eEnd);
            for (const ST_SEDGE_END& c : v) {
                EXPECT_NE(e, c.first);
                EXPECT_NE(pzV, SVertex(c.first, c.second)) << "the far end";
                EXPECT_NE(nullptr, SVertex(c.first, c.second));
                setAll.insert(c.first);
            }
        }
        EXPECT_EQ(4u, setAll.size());
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetSEdgeConnectingSedge(m_vSEdge[0], AX_CON_START, nullptr));
}

// All twelve step planes form one chain; two edges with no step plane
// between them form two.
TEST_F(StepPlaneChainTest, StepPlanesAreChainedOnlyThroughOtherStepPlanes)
{
    MakeItems(m_vSEdge);
    std::vector<vuq::ST_SEDGE_GROUP> vGroup;
    ASSERT_EQ(0, st_MakeConnectedSEdgeGroup(m_vRecord, true, m_vItem, &vGroup));
    ASSERT_EQ(1u, vGroup.size());
    EXPECT_EQ(12u, vGroup[0].m_vecData.size());
    EXPECT_EQ(0, vGroup[0].m_dMinPos1);
    EXPECT_EQ(11, vGroup[0].m_dMaxPos1);
    EXPECT_EQ(10, vGroup[0].m_dMinPos2);
    EXPECT_EQ(21, vGroup[0].m_dMaxPos2);
    EXPECT_TRUE(vGroup[0].m_bAscending);

    // An edge and one sharing no S-vertex with it.
    AX_ELEMENT* e0 = m_vSEdge[0];
    const std::set<AX_ELEMENT*> setEnds = {SVertex(e0, AX_CON_START), SVertex(e0, AX_CON_END)};
    AX_ELEMENT* pzApart = nullptr;
    for (AX_ELEMENT* e : m_vSEdge)
        if (setEnds.count(SVertex(e, AX_CON_START)) == 0 && setEnds.count(SVertex(e, AX_CON_END)) == 0)
            pzApart = e;
    ASSERT_NE(nullptr, pzApart);
    m_vOwned.clear();
    m_vItem.clear();
    m_vRecord.clear();
    MakeItems({e0, pzApart});
    vGroup.clear();
    ASSERT_EQ(0, st_MakeConnectedSEdgeGroup(m_vRecord, false, m_vItem, &vGroup));
    ASSERT_EQ(2u, vGroup.size());
    EXPECT_EQ(1u, vGroup[0].m_vecData.size());
    EXPECT_EQ(1u, vGroup[1].m_vecData.size());
    EXPECT_FALSE(vGroup[1].m_bAscending);
}

// The tolerances are the model's: a current body is needed.
class StepPlanePairTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        NewBuilder();
    }
};

// Two step planes of axis x whose neighbours lie along z; A's neighbours
// at z = 0 and 1 (ascending), A at x = 5. An ascending pair is flagged when
// B stands above A in both neighbours and beyond it on the axis, or below
// in both and before it.
TEST_F(StepPlanePairTest, TwoStepPlanesAreComparedByTheirNeighbourOrder)
{
    struct Case {
        const char* acName;
        double dPosB, f1B, f2B;
        double dRegionShift; // of B's neighbour regions along the first coordinate
        int eAxisB;
        bool bExpect;
    };
    const Case aCase[] = {
        {"B above in its neighbours and beyond A", 6, 0.5, 1.5, 0, 0, true},
        {"B above in its neighbours but before A", 4, 0.5, 1.5, 0, 0, false},
        {"B below in its neighbours and before A", 4, -0.5, 0.5, 0, 0, true},
        {"B below in its neighbours but beyond A", 6, -0.5, 0.5, 0, 0, false},
        {"neither above nor below", 6, 0.5, 0.75, 0, 0, false},
        {"descending B", 6, 1.5, 0.5, 0, 0, false},
        {"neighbour regions apart", 6, 0.5, 1.5, 10, 0, false},
        {"another axis", 6, 0.5, 1.5, 0, 1, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        vuq::ST_PLANE_VALIDATION_DATA_SEDGE zA, zB;
        zA.m_eAxis = 0;
        zB.m_eAxis = c.eAxisB;
        zA.m_adPnt[0] = 5;
        zB.m_adPnt[0] = zB.m_adPnt[1] = c.dPosB;
        ST_PLANE_SORT_DATA rA, rB;
        rA.m_dPos1 = 0, rA.m_dPos2 = 1;
        rB.m_dPos1 = c.f1B, rB.m_dPos2 = c.f2B;
        for (double* ad : {rA.m_adRegion1, rA.m_adRegion2}) {
            ad[0] = 0, ad[1] = 0, ad[2] = 2, ad[3] = 2;
        }
        for (double* ad : {rB.m_adRegion1, rB.m_adRegion2}) {
            ad[0] = 1 + c.dRegionShift, ad[1] = 1, ad[2] = 3 + c.dRegionShift, ad[3] = 3;
        }
        EXPECT_EQ(c.bExpect, st_Is2SEdgePairWithInconsistency(nullptr, nullptr, &zA, rA, &zB, rB));
    }
}

} // namespace
