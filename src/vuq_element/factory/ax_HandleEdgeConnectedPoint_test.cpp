#include "vuq_element/factory/ax_HandleEdgeConnectedPoint.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

class ConnectedPoints : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        BuildCube();
        m_pEdge = m_zShape.vEdge[0];
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(m_pEdge, &pStart, &pEnd));
        ASSERT_EQ(0, ax_GetVertexGeometry(pStart, m_a.data()));
        ASSERT_EQ(0, ax_GetVertexGeometry(pEnd, m_b.data()));
    }
    // The point at the fraction f of the way along the (straight) edge.
    P3 At(double f) const
    {
        return {m_a[0] + f * (m_b[0] - m_a[0]), m_a[1] + f * (m_b[1] - m_a[1]), m_a[2] + f * (m_b[2] - m_a[2])};
    }
    void Set(AX_ELEMENT* pEdge, const std::vector<P3>& v)
    {
        std::vector<double> vd;
        for (const P3& p : v)
            vd.insert(vd.end(), p.begin(), p.end());
        // The array is required, even for no points.
        const double adNone[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_SetEdgeConnectedPoint(pEdge, static_cast<int>(v.size()), vd.empty() ? adNone : vd.data()));
    }
    std::vector<P3> Get(AX_ELEMENT* pEdge)
    {
        int n = -1;
        double* ad = nullptr;
        EXPECT_EQ(0, ax_GetEdgeConnectedPoint(pEdge, &n, &ad));
        std::vector<P3> v;
        for (int i = 0; i < n; ++i)
            v.push_back({ad[3 * i], ad[3 * i + 1], ad[3 * i + 2]});
        void* pv = ad;
        ax_free(&pv);
        return v;
    }
    size_t Records(AX_ELEMENT* pEdge)
    {
        int n = 0;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pEdge, AX_ATTR_TYPE_EDGE_CONNECTED_POINT, &n, nullptr));
        return static_cast<size_t>(n);
    }
    std::vector<double> Params(AX_ELEMENT* pEdge, std::vector<P3>* pv)
    {
        int n = -1;
        double* adPoint = nullptr;
        double* adParam = nullptr;
        EXPECT_EQ(0, ax_GetEdgeConnectedPointParam(pEdge, &n, &adPoint, &adParam));
        std::vector<double> vt(adParam, adParam + (adParam != nullptr ? n : 0));
        for (int i = 0; adPoint != nullptr && i < n; ++i)
            pv->push_back({adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]});
        void* pvMem = adPoint;
        ax_free(&pvMem);
        pvMem = adParam;
        ax_free(&pvMem);
        return vt;
    }

    AX_ELEMENT* m_pEdge = nullptr;
    P3 m_a{}, m_b{};
};

TEST_F(ConnectedPoints, WritingReplacesThePointsOfTheOneRecord)
{
    EXPECT_TRUE(Get(m_pEdge).empty());
    Set(m_pEdge, {{1, 2, 3}, {4.5, -5, 6}});
    EXPECT_EQ((std::vector<P3>{{1, 2, 3}, {4.5, -5, 6}}), Get(m_pEdge));
    Set(m_pEdge, {{7, 8, 9}});
    EXPECT_EQ((std::vector<P3>{{7, 8, 9}}), Get(m_pEdge));
    EXPECT_EQ(1u, Records(m_pEdge));
    Set(m_pEdge, {});
    EXPECT_TRUE(Get(m_pEdge).empty());
    EXPECT_EQ(1u, Records(m_pEdge));
    ASSERT_EQ(0, ax_ClearEdgeConnectedPoint(m_pEdge));
    EXPECT_EQ(0u, Records(m_pEdge));
    EXPECT_EQ(0, ax_ClearEdgeConnectedPoint(m_pEdge));
    EXPECT_EQ(99, ax_SetEdgeConnectedPoint(m_pEdge, 1, nullptr));
    int n = 0;
    EXPECT_EQ(99, ax_GetEdgeConnectedPoint(m_pEdge, &n, nullptr));
    erClear();
}

TEST_F(ConnectedPoints, PointsAreSortedAlongTheCurve)
{
    Set(m_pEdge, {At(0.8), At(0.2), At(0.5)});
    std::vector<P3> v;
    const std::vector<double> vt = Params(m_pEdge, &v);
    ASSERT_EQ(3u, vt.size());
    EXPECT_LT(vt[0], vt[1]);
    EXPECT_LT(vt[1], vt[2]);
    EXPECT_EQ((std::vector<P3>{At(0.2), At(0.5), At(0.8)}), v);
    // Stored order is untouched.
    EXPECT_EQ((std::vector<P3>{At(0.8), At(0.2), At(0.5)}), Get(m_pEdge));
}

TEST_F(ConnectedPoints, DividingHandsThePointsToThePartsAroundTheBreak)
{
    Set(m_pEdge, {At(0.8), At(0.2), At(0.5)});
    std::vector<P3> v;
    const double dBreak = Params(m_pEdge, &v)[1];
    AX_ELEMENT* pFirst = m_zShape.vEdge[1];
    AX_ELEMENT* pSecond = m_zShape.vEdge[2];
    ASSERT_EQ(0, ax_DivideEdgeConnectedPoint(m_pEdge, dBreak, pFirst, pSecond));
    EXPECT_EQ((std::vector<P3>{At(0.2), At(0.5)}), Get(pFirst));
    EXPECT_EQ((std::vector<P3>{At(0.8)}), Get(pSecond));
    EXPECT_EQ(0u, Records(m_pEdge));
}

TEST_F(ConnectedPoints, ABrokenEdgeThatStaysAsItsFirstPartKeepsItsShare)
{
    Set(m_pEdge, {At(0.8), At(0.2)});
    std::vector<P3> v;
    const double dBreak = Params(m_pEdge, &v)[0];
    ASSERT_EQ(0, ax_DivideEdgeConnectedPoint(m_pEdge, dBreak, m_pEdge, m_zShape.vEdge[3]));
    EXPECT_EQ((std::vector<P3>{At(0.2)}), Get(m_pEdge));
    EXPECT_EQ((std::vector<P3>{At(0.8)}), Get(m_zShape.vEdge[3]));
    EXPECT_EQ(1u, Records(m_pEdge));
}

TEST_F(ConnectedPoints, MergingJoinsBothListsAroundTheJunction)
{
    AX_ELEMENT* pA = m_zShape.vEdge[0];
    AX_ELEMENT* pB = m_zShape.vEdge[1];
    AX_ELEMENT* pW = m_zShape.vEdge[2];
    const struct {
        int iDirA, iDirB;
        std::vector<P3> vExpect;
    } aCase[] = {
        {1, 0, {{2, 0, 0}, {1, 0, 0}, {9, 9, 9}, {3, 0, 0}, {4, 0, 0}}},
        {0, 2, {{1, 0, 0}, {2, 0, 0}, {9, 9, 9}, {4, 0, 0}, {3, 0, 0}}},
    };
    const double adJ[3] = {9, 9, 9};
    for (const auto& c : aCase) {
        Set(pA, {{1, 0, 0}, {2, 0, 0}});
        Set(pB, {{3, 0, 0}, {4, 0, 0}});
        ASSERT_EQ(0, ax_MergeEdgeConnectedPoint(pA, pB, adJ, c.iDirA, c.iDirB, pW));
        EXPECT_EQ(c.vExpect, Get(pW));
        EXPECT_EQ(0u, Records(pA));
        EXPECT_EQ(0u, Records(pB));
    }
    // Without points only the junction is recorded.
    ASSERT_EQ(0, ax_MergeEdgeConnectedPoint(pA, pB, adJ, 0, 0, pW));
    EXPECT_EQ((std::vector<P3>{{9, 9, 9}}), Get(pW));
}

} // namespace
