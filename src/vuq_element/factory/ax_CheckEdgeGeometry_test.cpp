// Angles between edges, short edges and G1 continuation through a vertex,
// on straight and circular edges with hand-worked answers.
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Gives each test a body of its own in m_pzBody and the tolerances in m_adTol; the tests then add
// vertices and edges to that body through a builder.
class EdgeGeometryCheckTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on unread
        // tolerances.
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    axtest::BrepBodyBuilder Builder() { return axtest::BrepBodyBuilder(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {};
};

// The angle is taken between the directions that leave the common vertex, whichever way each edge
// runs: going straight on is pi, and lying on top of each other is 0.
TEST_F(EdgeGeometryCheckTest, AngleAtTheCommonVertex)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({2, 0, 0});
    AX_ELEMENT* v3 = b.AddVertex({1, 1, 0});
    AX_ELEMENT* v4 = b.AddVertex({3, 0, 0});
    struct Case {
        const char* acName;
        AX_ELEMENT *pA, *pB, *pVertex;
        double dAngle;
    };
    AX_ELEMENT* e01 = b.AddLineEdge(v0, v1);
    // In the right angle row e01 leaves v1 towards (-1, 0, 0) and the other edge, though it ends
    // there, towards (0, 1, 0), which gives pi / 2. All rows' edges exist before the first check,
    // so v0 and v1 carry several uses and the answer must depend on the given pair alone.
    const Case acCase[] = {
        {"straight on", e01, b.AddLineEdge(v1, v2), v1, M_PI},
        {"same direction from one start", e01, b.AddLineEdge(v0, v4), v0, 0.0},
        {"a right angle, end to end", e01, b.AddLineEdge(v3, v1), v1, M_PI / 2},
        {"both ends shared: the first start", e01, b.AddLineEdge(v0, v1), v0, 0.0},
        {"nothing shared", e01, b.AddLineEdge(v2, v4), nullptr, -1.0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        // Any non-null value that is not dereferenced will do; the row with nothing shared then
        // proves that the call writes null.
        AX_ELEMENT* pVertex = reinterpret_cast<AX_ELEMENT*>(this);
        double dAngle = -1.0;
        ASSERT_EQ(0, ax_CheckAngleBetweenEdges(c.pA, c.pB, &pVertex, &dAngle));
        EXPECT_EQ(c.pVertex, pVertex);
        EXPECT_NEAR(c.dAngle, dAngle, 1e-12);
    }
    QrvErrorLogScope log;
    AX_ELEMENT* pVertex = nullptr;
    EXPECT_EQ(20, ax_CheckAngleBetweenEdges(nullptr, e01, &pVertex, nullptr));
    EXPECT_EQ(30, ax_CheckAngleBetweenEdges(e01, e01, nullptr, nullptr));
}

TEST_F(EdgeGeometryCheckTest, AngleAtAVertexOfTwoEdges)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({2, 1, 0});
    AX_ELEMENT* e1 = b.AddLineEdge(v0, v1);
    AX_ELEMENT* e2 = b.AddLineEdge(v1, v2);
    AX_ELEMENT* pA = nullptr;
    AX_ELEMENT* pB = nullptr;
    double dAngle = -1.0;
    // Here the call finds the edges itself, and they are expected in the order in which they were
    // added.
    ASSERT_EQ(0, ax_CheckAngleBetweenEdgesAtVertex(v1, &pA, &pB, &dAngle));
    EXPECT_EQ(e1, pA);
    EXPECT_EQ(e2, pB);
    // (1, 0) reversed against (1, 1): 135 degrees.
    EXPECT_NEAR(3 * M_PI / 4, dAngle, 1e-12);
    // With a third edge at v1 the pair is no longer determined: the call gives -1 and leaves the
    // angle at -7.
    b.AddLineEdge(v1, b.AddVertex({1, 5, 0}));
    dAngle = -7.0;
    EXPECT_EQ(-1, ax_CheckAngleBetweenEdgesAtVertex(v1, &pA, &pB, &dAngle));
    EXPECT_EQ(-7.0, dAngle);
    EXPECT_EQ(-1, ax_CheckAngleBetweenEdgesAtVertex(v0, nullptr, nullptr, &dAngle)) << "one use";
}

TEST_F(EdgeGeometryCheckTest, ShortEdges)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pShort = b.AddLineEdge(v0, b.AddVertex({0.5, 0, 0}));
    AX_ELEMENT* vc = b.AddVertex({1, 0, 0});
    // The edge is closed at (1, 0, 0); the unit circle set as its curve starts and ends there too,
    // so the distance between its ends is 0.
    AX_ELEMENT* pCircle = b.AddLineEdge(vc, vc);
    fptest::SetEdgeCurve(pCircle, geotest::Arc({0, 0, 0}, 1.0, 0, 2 * M_PI, 4));

    int fShort = -1;
    double dLength = 0.0;
    ASSERT_EQ(0, ax_CheckShortCurve3(1.0, pShort, 0, &fShort, &dLength));
    EXPECT_EQ(1, fShort);
    EXPECT_NEAR(0.5, dLength, 1e-12);
    // 0.5 exceeds 0.4, so the call stops at the distance between the ends and reports that as the
    // length. Mode 1 takes the ends from the curve instead of the vertices.
    ASSERT_EQ(0, ax_CheckShortCurve3(0.4, pShort, 1, &fShort, &dLength));
    EXPECT_EQ(0, fShort) << "ends 0.5 apart";
    EXPECT_NEAR(0.5, dLength, 1e-12);

    // The vertices coincide, the curve goes round: its length decides.
    ASSERT_EQ(0, ax_CheckShortCurve3(1.0, pCircle, 0, &fShort, &dLength));
    EXPECT_EQ(0, fShort);
    EXPECT_NEAR(2 * M_PI, dLength, 0.1) << "a chord sum over pass points";
    // 7.0 is more than 2 pi, about 6.28, so even the full circle counts as short.
    ASSERT_EQ(0, ax_CheckShortCurve3(7.0, pCircle, 0, &fShort, &dLength));
    EXPECT_EQ(1, fShort);
    ASSERT_EQ(0, ax_CheckShortCurve2(1.0, pShort, 0, &fShort));
    EXPECT_EQ(1, fShort);
    ASSERT_EQ(0, ax_CheckShortCurve(pShort, 0, &fShort));
    EXPECT_EQ(0, fShort) << "model tolerances 0.01";
}

TEST_F(EdgeGeometryCheckTest, G1ContinuationThroughAVertex)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* pA = b.AddLineEdge(v0, v1);
    struct Case {
        const char* acName;
        AX_ELEMENT* pB;
        int fConnected;
    };
    AX_ELEMENT* vBack = b.AddVertex({0.5, 0, 0});
    // Seen from v1, edge A points to (-1, 0, 0). The row doubling back gives (-0.5, 0, 0), a
    // positive dot product and so 0, while the closed edge and the one away from v1 are turned
    // down before directions are compared.
    const Case acCase[] = {
        {"straight on", b.AddLineEdge(v1, b.AddVertex({2, 0, 0})), 1},
        {"straight on, reversed", b.AddLineEdge(b.AddVertex({3, 0, 0}), v1), 1},
        {"doubling back", b.AddLineEdge(v1, vBack), 0},
        {"a bend of 30 degrees", b.AddLineEdge(v1, b.AddVertex({1 + std::cos(M_PI / 6), std::sin(M_PI / 6), 0})), 0},
        {"a closed edge", b.AddLineEdge(v1, v1), 0},
        {"not at the vertex", b.AddLineEdge(vBack, b.AddVertex({0.5, 1, 0})), 0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        int f = -1;
        ASSERT_EQ(0, ax_CheckEdgesG1Connected(m_adTol, 1.0, v1, pA, c.pB, &f));
        EXPECT_EQ(c.fConnected, f);
    }
    int f = -1;
    // Index 3 is the row with the 30 degree bend and index 1, used below, the reversed edge; a row
    // inserted before them changes what these checks test.
    ASSERT_EQ(0, ax_CheckEdgesG1Connected(m_adTol, 31.0, v1, pA, acCase[3].pB, &f));
    EXPECT_EQ(1, f) << "within 31 degrees";

    double adPoints[6], adVectors[6];
    ASSERT_EQ(0, ax_Get2VectorsFromEdges(m_adTol, v1, pA, acCase[1].pB, adPoints, adVectors));
    // The first six numbers are the points, the last six the directions. The reversed edge starts
    // at (3, 0, 0), so its direction from v1 is (2, 0, 0), not normalised.
    const double adWant[12] = {1, 0, 0, 1, 0, 0, -1, 0, 0, 2, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(adWant[i], adPoints[i], 1e-12) << i;
        EXPECT_NEAR(adWant[6 + i], adVectors[i], 1e-12) << i;
    }
    int fInvalid = -1, iSide = 0;
    ASSERT_EQ(0, ax_CheckEdgeVtxConnection(pA, v1, &fInvalid, &iSide));
    EXPECT_EQ(0, fInvalid);
    EXPECT_EQ(2, iSide);
}

// An edge whose first control points coincide gives no direction: the
// check fails instead of calling the edges connected.
TEST_F(EdgeGeometryCheckTest, G1WithoutDirectionFails)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
    AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
    AX_ELEMENT* pA = b.AddLineEdge(v0, v1);
    AX_ELEMENT* pB = b.AddLineEdge(v1, b.AddVertex({2, 0, 0}));
    // Rows of x, y, z and weight. The first two points are both (1, 0, 0), so the difference that
    // serves as B's direction is zero.
    const double adCpnt[12] = {1, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1};
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 3, adCpnt, adKnot, 3, 0, &pz));
    // Only the curve is replaced; the edge still starts at v1, so it passes the vertex check and
    // the failure comes from the direction.
    fptest::SetEdgeCurve(pB, geotest::CurvePtr(pz));
    QrvErrorLogScope log;
    int f = -1;
    EXPECT_EQ(3, ax_CheckEdgesG1Connected(m_adTol, 1.0, v1, pA, pB, &f));
    EXPECT_EQ(0, f);
    EXPECT_TRUE(log.Has("ax_CheckEdgesG1Connected", "short vector"));
}

} // namespace
