// Whether the boundary runs straight on across an edge at a vertex.
#include "vuq_simplify/face_merge/ax_IsG1ContEdgesAroundVertex.h"

#include "vuq_cleaner/healing_driver/short_edges/ShortEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using axtest::BrepBodyBuilder;

class G1AcrossEdgeTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        erClear();
    }
    static void FacesOf(AX_ELEMENT* pEdge, AX_ELEMENT* apzFace[2])
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pEdge, &n, z.Out()));
        ASSERT_EQ(2, n);
        apzFace[0] = z[0];
        apzFace[1] = z[1];
    }
    _AX_BODY* m_pzBody = nullptr;
};

// The top of [0, 10]^3 split by the edge from (5, 0, 10) (vertex 8) to
// (5, 10, 10) (vertex 9): at vertex 8 the two halves of the front top edge,
// one on each side, run straight on. At a box corner the edges across a
// box edge meet at a right angle.
TEST_F(G1AcrossEdgeTest, StraightOnlyAcrossTheSplit)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const shortedgetest::Solid z = shortedgetest::AddSolid(
        zBuilder,
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10},
         {5, 0, 10}, {5, 10, 10}},
        {{0, 3, 2, 1}, {4, 8, 9, 7}, {8, 5, 6, 9}, {0, 1, 5, 8, 4}, {1, 2, 6, 5}, {3, 7, 9, 6, 2}, {3, 0, 4, 7}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const double dAngle = 3.14159265358979323846 / 180.0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};

    FacesOf(z.Edge(8, 9), apzFace);
    int bG1 = -1;
    ASSERT_EQ(0, ax_IsG1ContEdgesAroundVertex(dAngle, z.vVertex[8], z.Edge(8, 9), apzFace, &bG1));
    EXPECT_EQ(1, bG1);

    FacesOf(z.Edge(0, 1), apzFace);
    ASSERT_EQ(0, ax_IsG1ContEdgesAroundVertex(dAngle, z.vVertex[0], z.Edge(0, 1), apzFace, &bG1));
    EXPECT_EQ(0, bG1);

    EXPECT_EQ(1, ax_IsG1ContEdgesAroundVertex(dAngle, nullptr, z.Edge(0, 1), apzFace, &bG1));
}

// A prism over (0, 0), (5, 0), (10, d), (10, 10), (0, 10), its top split by
// the edge from (5, 0, 10) (vertex 6) to (5, 10, 10) (vertex 10): at vertex
// 6 the top's front edges meet at 180 degrees less atan(d / 5), continuing
// each other within 1 degree at 179.9 degrees and not at 170.
TEST_F(G1AcrossEdgeTest, BentFrontContinuesWithinTheAngle)
{
    struct Case {
        const char* acName;
        double dDegrees;
        int bG1;
    };
    const Case aCase[] = {{"179.9 degrees", 179.9, 1}, {"170 degrees", 170.0, 0}};
    const double dPi = 3.14159265358979323846;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const double d = 5.0 * std::tan((180.0 - c.dDegrees) * dPi / 180.0);
        const shortedgetest::Solid z = shortedgetest::AddSolid(
            zBuilder,
            {{0, 0, 0}, {5, 0, 0}, {10, d, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {5, 0, 10}, {10, d, 10},
             {10, 10, 10}, {0, 10, 10}, {5, 10, 10}},
            {{0, 4, 3, 2, 1}, {5, 6, 10, 9}, {6, 7, 8, 10}, {0, 1, 6, 5}, {1, 2, 7, 6}, {2, 3, 8, 7},
             {4, 9, 10, 8, 3}, {4, 0, 5, 9}});
        ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        FacesOf(z.Edge(6, 10), apzFace);
        int bG1 = -1;
        ASSERT_EQ(0, ax_IsG1ContEdgesAroundVertex(dPi / 180.0, z.vVertex[6], z.Edge(6, 10), apzFace, &bG1));
        EXPECT_EQ(c.bG1, bG1);
    }
}

} // namespace
