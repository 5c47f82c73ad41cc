#include "vuq_heal/vertex_recovery/hl_GetMaxGapFromVertex2RelatedEdgeTerminal.h"
#include "vuq_heal/vertex_recovery/hl_RecoverIllegalVertexCod.h"
#include "vuq_heal/vertex_recovery/hl_RecoverIllegalVertexCod2.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepListOf;
using Point = std::array<double, 3>;

// Model tolerance 0 is 0.01 and the source system's coincidence tolerance
// 0: an edge end is far beyond 0.1.
class RecoverIllegalVertexTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }

    static Point PointOf(AX_ELEMENT* pVertex)
    {
        Point p = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    static void Move(AX_ELEMENT* pVertex, const Point& p) { ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, p.data())); }
    static double Distance(const Point& a, const Point& b)
    {
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    }
    // By id: a deleted vertex's handle may come back for a vertex that the
    // rebuilt topology makes.
    bool IdInBody(int32_t iId) const
    {
        for (AX_ELEMENT* p : BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX))
            if (axtest::BrepIdOf(p) == iId)
                return true;
        return false;
    }
    bool InBody(AX_ELEMENT* pVertex) const
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX);
        return std::find(v.begin(), v.end(), pVertex) != v.end();
    }

    // A vertex at the corner of two line edges, (0,0,0) -> (1,0,0) ->
    // (1,1,0), whose edge ends at the corner are moved by the two offsets
    // from the vertex point (1,0,0): the first edge's end by dFirst along
    // z, the second edge's start by dSecond along -z.
    AX_ELEMENT* Corner(BrepBodyBuilder& b, double dFirst, double dSecond)
    {
        AX_ELEMENT* pStart = b.AddVertex({0, 0, 0});
        AX_ELEMENT* pCorner = b.AddVertex({1, 0, dFirst});
        AX_ELEMENT* pEnd = b.AddVertex({1, 1, 0});
        b.AddLineEdge(pStart, pCorner);
        Move(pCorner, {1, 0, -dSecond});
        b.AddLineEdge(pCorner, pEnd);
        Move(pCorner, {1, 0, 0});
        return pCorner;
    }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(RecoverIllegalVertexTest, FarEdgeEndsAreFoundAgainstTenTimesTheBound)
{
    const struct {
        const char* acName;
        double dFirst, dSecond;
        double dOrgCoinc;
        double dMaxGap;
        int iMoved;          // first form
        Point zMovedTo;
        int iDetached;       // second form
        int nUsesLeft;
    } aCase[] = {
        {"both ends near", 0.05, 0.03, 0.0, 0.05, 0, {1, 0, 0}, 0, 2},
        {"both ends far", 0.2, 0.25, 0.0, 0.25, 1, {1, 0, 0.2}, 1, 0},
        // The first edge's end is taken even when it is the near one.
        {"first near, second far", 0.05, 0.3, 0.0, 0.3, 1, {1, 0, 0.05}, 1, 1},
        {"first far, second near", 0.3, 0.0, 0.0, 0.3, 1, {1, 0, 0.3}, 1, 1},
        // A coarse source system raises the bound: the same geometry is fine.
        {"coarse source system", 0.2, 0.25, 0.05, 0.25, 0, {1, 0, 0}, 0, 2},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, k.dOrgCoinc));
        for (int iForm = 1; iForm <= 2; ++iForm) {
            SCOPED_TRACE(iForm);
            BrepBodyBuilder b(m_pzBody);
            AX_ELEMENT* pCorner = Corner(b, k.dFirst, k.dSecond);
            double dMax = 0.0;
            ASSERT_EQ(0, hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pCorner, &dMax));
            EXPECT_NEAR(k.dMaxGap, dMax, 1e-12);
            int iChanged = -9;
            if (iForm == 1) {
                ASSERT_EQ(0, hl_RecoverIllegalVertexCod(pCorner, &iChanged));
                EXPECT_EQ(k.iMoved, iChanged);
                EXPECT_LT(Distance(k.zMovedTo, PointOf(pCorner)), 1e-12);
            } else {
                const bool bGoes = k.nUsesLeft == 0;
                ASSERT_EQ(0, hl_RecoverIllegalVertexCod2(pCorner, &iChanged));
                EXPECT_EQ(k.iDetached, iChanged);
                EXPECT_EQ(!bGoes, InBody(pCorner));
                if (!bGoes) {
                    EXPECT_EQ(static_cast<size_t>(k.nUsesLeft), BrepListOf(pCorner, AX_LIST_VERTEX_VXE).size());
                    // What stays is near against the bound in force.
                    ASSERT_EQ(0, hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pCorner, &dMax));
                    EXPECT_LE(dMax, 10.0 * std::max(0.01, k.dOrgCoinc));
                    EXPECT_LT(Distance({1, 0, 0}, PointOf(pCorner)), 1e-12);
                }
            }
        }
    }
}

TEST_F(RecoverIllegalVertexTest, AVertexWithoutUsesIsLeftAloneAndNullOutputsRefused)
{
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pLone = b.AddVertex({5, 5, 5});
    double dMax = 0.0;
    ASSERT_EQ(0, hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pLone, &dMax));
    EXPECT_EQ(-1.0, dMax);
    int iChanged = -9;
    EXPECT_EQ(0, hl_RecoverIllegalVertexCod(pLone, &iChanged));
    EXPECT_EQ(0, iChanged);
    iChanged = -9;
    EXPECT_EQ(0, hl_RecoverIllegalVertexCod2(pLone, &iChanged));
    EXPECT_EQ(0, iChanged);
    EXPECT_TRUE(InBody(pLone));
    Point p = PointOf(pLone);
    EXPECT_EQ((Point{5, 5, 5}), p);

    QrvErrorLogScope zLog;
    EXPECT_EQ(-1, hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pLone, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("hl_GetMaxGapFromVertex2RelatedEdgeTerminal", "NULL pointer"));
    // The outputs are optional.
    AX_ELEMENT* pCorner = Corner(b, 0.2, 0.2);
    EXPECT_EQ(0, hl_RecoverIllegalVertexCod(pCorner, nullptr));
    EXPECT_EQ(0, hl_RecoverIllegalVertexCod2(pCorner, nullptr));
    // No vertex: refused, nothing reported as moved.
    iChanged = -9;
    EXPECT_EQ(11, hl_RecoverIllegalVertexCod(nullptr, &iChanged));
    EXPECT_EQ(0, iChanged);
    EXPECT_EQ(21, hl_RecoverIllegalVertexCod2(nullptr, &iChanged));
    EXPECT_EQ(0, iChanged);
}

// The body walk of the second form deletes vertices as it goes: it must
// walk a table that skips them, reach every vertex after a deleted one and
// leave the legal vertices as they were.
TEST_F(RecoverIllegalVertexTest, BodyWalkSurvivesDeletedVertices)
{
    BrepBodyBuilder b(m_pzBody);
    std::vector<AX_ELEMENT*> vBad;
    // Two far corners next to each other in the body's vertex list, then a
    // good one.
    AX_ELEMENT* pBad1 = Corner(b, 0.5, 0.5);
    AX_ELEMENT* pBad2 = Corner(b, 0.4, 0.4);
    AX_ELEMENT* pGood = Corner(b, 0.0, 0.0);
    const size_t nBefore = BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size();
    ASSERT_EQ(9u, nBefore);

    const int32_t iBad1 = axtest::BrepIdOf(pBad1);
    const int32_t iBad2 = axtest::BrepIdOf(pBad2);
    EXPECT_EQ(0, ax_RecoverIllegalVertexCodInBody(m_pzBody, 2));
    EXPECT_FALSE(IdInBody(iBad1));
    EXPECT_FALSE(IdInBody(iBad2));
    EXPECT_TRUE(InBody(pGood));
    EXPECT_EQ(2u, BrepListOf(pGood, AX_LIST_VERTEX_VXE).size());

    // The first form moves without deleting.
    BrepBodyBuilder b2(m_pzBody);
    AX_ELEMENT* pBad3 = Corner(b2, 0.5, 0.0);
    EXPECT_EQ(0, ax_RecoverIllegalVertexCodInBody(m_pzBody, 1));
    EXPECT_TRUE(InBody(pBad3));
    EXPECT_LT(Distance({1, 0, 0.5}, PointOf(pBad3)), 1e-12);
    EXPECT_LT(Distance({1, 0, 0}, PointOf(pGood)), 1e-12);
}

} // namespace
