/*
 * Checks the gap measurement on a single rectangular planar face. The fixture builds the face with
 * matching edges and UV curves, and the tests then replace the curve of its first edge by a line
 * that may leave the plane, so that the expected distance follows from the lifted end. One test
 * covers the reported values around the tolerance, the other the degenerate case and the error
 * codes.
 */
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

// The square [0, 4] x [0, 2] of the plane z = 0 as one face, u along x.
class EdgeUvGapTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        // Corners in parameter space. The plane's vectors (4, 0, 0) and (0, 2, 0) span u and v
        // from 0 to 1, so the vertex for uv (1, 1) must lie at (4, 2, 0).
        const std::vector<P2> vCorner = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<AX_ELEMENT*> vVertex;
        for (const P2& uv : vCorner)
            vVertex.push_back(b.AddVertex({4 * uv[0], 2 * uv[1], 0}));
        std::vector<fptest::UvcUse> vUse;
        // The modulo closes the loop: the last edge runs from corner 3 back to corner 0.
        for (size_t i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % 4]), 1, vCorner[i], vCorner[(i + 1) % 4], 0});
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0}),
                                           vUse);
        // The first edge runs from (0, 0, 0) to (4, 0, 0), with uv from (0, 0) to (1, 0).
        m_pEdge = vUse[0].pEdge;
        m_pUvc = fptest::UvcOf(m_pEdge, m_pFace);
    }

    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pEdge = nullptr;
    AX_ELEMENT* m_pUvc = nullptr;
};

// The side (0, 0) -> (4, 0) against curves lifted off the plane.
TEST_F(EdgeUvGapTest, LargestGapAboveTheTolerance)
{
    // The expected point lies on the image, hence z = 0 even where the edge's curve is lifted; the
    // parameter belongs to the edge's line, 0 at its start and 1 at its end.
    const struct {
        const char* acName;
        geotest::Point3 a, b;
        double dTol;
        int bGap;
        double dGap, dParam;
        geotest::Point3 point;
    } azCase[] = {
        {"OnThePlane", {0, 0, 0}, {4, 0, 0}, 0.01, 0, 0.0, 0.0, {0, 0, 0}},
        {"LiftedAtTheEnd", {0, 0, 0}, {4, 0, 0.5}, 0.01, 1, 0.5, 1.0, {4, 0, 0}},
        {"LiftedAtTheStart", {0, 0, 0.3}, {4, 0, 0}, 0.01, 1, 0.3, 0.0, {0, 0, 0}},
        // Within the tolerance the gap is not reported at all.
        {"LiftedWithinTheTolerance", {0, 0, 0}, {4, 0, 0.5}, 0.6, 0, 0.0, 0.0, {0, 0, 0}},
    };
    for (const auto& c : azCase) {
        fptest::SetEdgeCurve(m_pEdge, geotest::Line(c.a, c.b));
        int bGap = -1;
        double dGap = -1, dParam = 0;
        double adPoint[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_CheckGapBetweenEdgeAndUv(m_pUvc, c.dTol, &bGap, &dParam, adPoint, &dGap)) << c.acName;
        EXPECT_EQ(c.bGap, bGap) << c.acName;
        EXPECT_NEAR(c.dGap, dGap, 1e-6) << c.acName;
        // Without a gap the parameter and point describe no location, so they are not compared.
        if (!c.bGap)
            continue;
        EXPECT_NEAR(c.dParam, dParam, 1e-6) << c.acName;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.point[k], adPoint[k], 1e-6) << c.acName << " " << k;
        // The flag must come out the same when the optional outputs are left out.
        EXPECT_EQ(0, ax_CheckGapBetweenEdgeAndUv(m_pUvc, c.dTol, &bGap, nullptr, nullptr, nullptr)) << c.acName;
        EXPECT_EQ(1, bGap) << c.acName;
    }
}

TEST_F(EdgeUvGapTest, DegenerateAndRefused)
{
    // Lifted by 0.5 against a tolerance of 0.01, this edge would report a gap, so the 0 below can
    // come only from the degenerate flag.
    fptest::SetEdgeCurve(m_pEdge, geotest::Line({0, 0, 0}, {4, 0, 0.5}));
    shapetest::SetEdgeDegenFlag(m_pEdge, 1);
    int bGap = -1;
    double dGap = -7;
    EXPECT_EQ(0, ax_CheckGapBetweenEdgeAndUv(m_pUvc, 0.01, &bGap, nullptr, nullptr, &dGap));
    EXPECT_EQ(0, bGap);
    EXPECT_EQ(-7, dGap);
    // The flag has to be reset, or the last call would return 0 before it looked at the 2D
    // geometry.
    shapetest::SetEdgeDegenFlag(m_pEdge, 0);

    EXPECT_EQ(1, ax_CheckGapBetweenEdgeAndUv(m_pUvc, 0.01, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(5, ax_CheckGapBetweenEdgeAndUv(nullptr, 0.01, &bGap, nullptr, nullptr, nullptr));
    // A UV curve without 2D geometry cannot be measured.
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(m_pUvc));
    // The code is 21 and not 11, because the missing 2D curve passes the fetch as null and is
    // refused by the measurement.
    EXPECT_EQ(21, ax_CheckGapBetweenEdgeAndUv(m_pUvc, 0.01, &bGap, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, bGap);
    erClear();
}

} // namespace
