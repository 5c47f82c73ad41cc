#include "vuq_topology/illegal_face/st_GetParamDividingInnerLoops.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::P3;

// The square 0..4 on a plane over [s, s + 1]^2; its four UV curves bottom,
// right, top, left stand for the runs at a split vertex.
class DividingParamTest : public uvtest::UvFaceFixture {
protected:
    void NewSquare(double dShift)
    {
        NF_SURFACE* pzPlane = geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release();
        for (int i = 0; i < pzPlane->uord + pzPlane->ucpnt; ++i)
            pzPlane->uknot[i] += dShift;
        for (int i = 0; i < pzPlane->vord + pzPlane->vcpnt; ++i)
            pzPlane->vknot[i] += dShift;
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
        NewFace(pzPlane, v, vEdge, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], m_pFace));
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &m_pzSurf));
        m_vUvc = UvcsOf(m_vLoop[0]);
        ASSERT_EQ(4u, m_vUvc.size());
    }
    double m_adTol[3] = {0, 0, 0};
    NF_SURFACE* m_pzSurf = nullptr;
    std::vector<AX_ELEMENT*> m_vUvc;
};

// The middle of the runs' common box in u is taken, on any range; a line
// along a side of the loop is refused.
TEST_F(DividingParamTest, MiddleOfTheBoxOnAnyRange)
{
    for (double dShift : {0.0, 10.0}) {
        SCOPED_TRACE(dShift);
        NewSquare(dShift);
        const double adUv[2] = {1e-6, 1e-12};
        const AX_SPLIT_UVCS z{m_vUvc[0], m_vUvc[1], m_vUvc[2], m_vUvc[3]};
        for (int bTwo : {0, 1}) {
            int bFound = 0, iDir = -1;
            double d = 0.0;
            ASSERT_EQ(0, st_GetParamDividingInnerLoops(m_adTol, 0.01, adUv, m_pzSurf, z, bTwo, &bFound, &iDir, &d));
            EXPECT_EQ(1, bFound);
            EXPECT_EQ(0, iDir);
            EXPECT_NEAR(dShift + 0.5, d, 1e-9);
        }
        int bOk = -1;
        EXPECT_EQ(0, st_CheckDividingParam(m_pzSurf, 0, dShift + 0.5, m_vLoop[0], &bOk));
        EXPECT_EQ(1, bOk);
        EXPECT_EQ(0, st_CheckDividingParam(m_pzSurf, 1, dShift, m_vLoop[0], &bOk));  // along the bottom
        EXPECT_EQ(0, bOk);
    }
}

// Runs whose boxes lie apart (the bottom and the top) give no parameter.
TEST_F(DividingParamTest, DisjointBoxes)
{
    NewSquare(0.0);
    AX_UV_BOX a, b, c;
    ASSERT_EQ(0, st_GetLoopSmallMMB(m_adTol, m_vUvc[0], m_vUvc[0], &a));
    ASSERT_EQ(0, st_GetLoopSmallMMB(m_adTol, m_vUvc[2], m_vUvc[2], &b));
    EXPECT_FALSE(st_IntersectMMB(m_adTol[1], a, b, &c));
    // The whole loop from the bottom round to the left covers both.
    AX_UV_BOX d;
    ASSERT_EQ(0, st_GetLoopSmallMMB(m_adTol, m_vUvc[0], m_vUvc[3], &d));
    EXPECT_TRUE(st_IntersectMMB(m_adTol[1], a, d, &c));
    EXPECT_NEAR(1.0, c.ad[3], 1e-9);
    EXPECT_NEAR(0.0, c.ad[4], 1e-9);
    // The bottom lies inside the whole loop's box: the quarter point of its
    // box in u is a line across the loop; the top's box does not hold the
    // bottom's.
    const double adUv[2] = {1e-6, 1e-12};
    int bOk = -1;
    double dPar = -1.0;
    EXPECT_EQ(0, st_LoopsShouldBeBroken(adUv, m_pzSurf, 0, m_vLoop[0], d, a, 0.25, &bOk, &dPar));
    EXPECT_EQ(1, bOk);
    EXPECT_NEAR(0.75, dPar, 1e-9);
    EXPECT_EQ(0, st_LoopsShouldBeBroken(adUv, m_pzSurf, 0, m_vLoop[0], b, a, 0.25, &bOk, &dPar));
    EXPECT_EQ(0, bOk);
}

} // namespace
