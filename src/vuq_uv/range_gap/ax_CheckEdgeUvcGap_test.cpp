// Gaps of edges and UV curves on the square face of the plane x = 10 u,
// y = 10 v over the unit square, whose v-min edge may be lifted off it.
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

namespace {

// The square's four edges each border this one face, so each edge has a single UV curve. A pair of
// UV curves to compare needs the cylinder seam instead, which the face uses twice.
class EdgeGapTest : public uvtest::UvFaceFixture {
protected:
    // Only the curve of edge 0 is raised to z = dLift. Its vertices, the plane and the other three
    // edge curves stay at z = 0, so the surface gap of edge 0 is dLift and that of the others is
    // 0.
    void NewSquare(double dLift)
    {
        geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
        NewFace(pzPlane.release(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                {{0, 1, uvtest::Line({0, 0, dLift}, {10, 0, dLift})},
                 {1, 2, uvtest::Line({10, 0, 0}, {10, 10, 0})},
                 {2, 3, uvtest::Line({10, 10, 0}, {0, 10, 0})},
                 {3, 0, uvtest::Line({0, 10, 0}, {0, 0, 0})}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
};

TEST_F(EdgeGapTest, AnEdgeOfOneFaceIsNotMeasured)
{
    NewSquare(0.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bExceeds = -9;
    double dMax = 7.0;
    AX_ELEMENT* apzPair[2] = {m_vEdge[1], m_vEdge[2]};
    // A tolerance of -1 would let even a gap of 0 exceed it, so the answer 0 can only come from
    // the early way out for an edge with fewer than two UV curves. The preset 7.0 and the two
    // edges in apzPair must survive, because that way out writes bExceeds alone.
    ASSERT_EQ(0, ax_CheckEdgeUvcGap2(adTol, -1.0, 1, m_vEdge[0], 1, &bExceeds, &dMax, apzPair));
    EXPECT_EQ(0, bExceeds);
    EXPECT_EQ(7.0, dMax);
    EXPECT_EQ(m_vEdge[1], apzPair[0]);
    double dGap = 0.0;
    ASSERT_EQ(0, ax_CheckGapOfEdge(m_vEdge[0], 1, -1.0, &dGap));
    EXPECT_EQ(-1.0, dGap);
}

TEST_F(EdgeGapTest, SurfaceGapOfALiftedEdge)
{
    NewSquare(0.5);
    struct {
        int iEdge;
        // Edges 1 and 3 meet the lifted edge at its corners but lie in the plane themselves, so
        // they must not pick up its 0.5.
        double dWant;
    } const azCase[] = {{0, 0.5}, {1, 0.0}, {3, 0.0}};
    for (const auto& z : azCase) {
        double dGap = -9.0;
        ASSERT_EQ(0, ax_CheckGapOfEdge(m_vEdge[z.iEdge], 0, 0.0, &dGap));
        EXPECT_NEAR(z.dWant, dGap, 1e-6) << z.iEdge;
    }
}

TEST_F(EdgeGapTest, FaceMaximumIsNeverLowered)
{
    NewSquare(0.5);
    struct {
        double dStart, dWant;
    } const azCase[] = {{0.0, 0.5}, {0.25, 0.5}, {2.0, 2.0}};
    // Starts of 0 and 0.25 lie below the lifted edge's gap of 0.5 and are raised to it; a start of
    // 2 is larger and has to come back unchanged.
    for (const auto& z : azCase) {
        double dMax = z.dStart;
        ASSERT_EQ(0, ax_CheckMaxGapBetweenFaceAndEdge(m_pFace, 0, &dMax));
        EXPECT_NEAR(z.dWant, dMax, 1e-6) << z.dStart;
    }
}

TEST_F(EdgeGapTest, SurfaceGapNeedsTheSameEdge)
{
    NewSquare(0.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    double dGap = 0.0, dParam = 0.0;
    // The first two UV curves of the loop belong to different edges, so there is no common 3D
    // curve to measure along.
    EXPECT_EQ(4, gm_CheckUvCurveGapForTwoUvc(adTol, vUvc[0], vUvc[1], 1e-3, &dGap, &dParam, nullptr));
    // One UV curve against itself: both surfaces are the plane.
    ASSERT_EQ(0, gm_CheckUvCurveGapForTwoUvc(adTol, vUvc[0], vUvc[0], 1e-3, &dGap, &dParam, nullptr));
    EXPECT_NEAR(0.0, dGap, 1e-6);
}

TEST_F(EdgeGapTest, TheTwoUvCurvesOfACylinderSeamHaveOneImage)
{
    // Radius 2, height 3: the seam is used at u-min and at u-max of the
    // closed direction; both images are the same line.
    NewCylinderFace(2.0, 3.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    char cDone = 0;
    double dFit = 1e-3;
    ASSERT_EQ(0, ax_CreateUVCurveOnFaces(adTol, 1, 0, 1, &m_pFace, &dFit, &cDone));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]); // bottom, seam, top, seam backwards
    AX_ELEMENT* pzSeam = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc[1], &pzSeam));
    double dGap = -1.0, dParam = -1.0;
    ASSERT_EQ(0, gm_CheckUvCurveGapForTwoUvc(adTol, vUvc[1], vUvc[3], 1e-3, &dGap, &dParam, nullptr));
    EXPECT_NEAR(0.0, dGap, 1e-6);
    struct {
        double dGapTol;
        int bExceeds;
    } const azCase[] = {{-1.0, 1}, {1e-3, 0}};
    // Both images coincide, so the gap is 0: it exceeds -1 and the pair is reported in loop order,
    // but it does not exceed 1e-3.
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.dGapTol);
        int bExceeds = -9;
        double dMax = -9.0;
        // The face serves as a filler that is neither a UV curve nor null, so the checks below
        // show that both entries were really written.
        AX_ELEMENT* apzPair[2] = {m_pFace, m_pFace};
        ASSERT_EQ(0, ax_CheckEdgeUvcGap2(adTol, z.dGapTol, 0, pzSeam, 0, &bExceeds, &dMax, apzPair));
        EXPECT_EQ(z.bExceeds, bExceeds);
        EXPECT_NEAR(0.0, dMax, 1e-6);
        if (z.bExceeds == 1) {
            EXPECT_EQ(vUvc[1], apzPair[0]);
            EXPECT_EQ(vUvc[3], apzPair[1]);
        } else {
            EXPECT_EQ(nullptr, apzPair[0]);
            EXPECT_EQ(nullptr, apzPair[1]);
        }
    }
}

} // namespace
