#include "vuq_uv/uv_curve/ax_GetUvValue.h"

#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using uvtest::PI;

class UvValueTest : public uvtest::UvFaceFixture {
protected:
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
};

// The cylinder face of radius 2 and height 3: the bottom circle (used
// along its edge) runs from (0, 0) to (2 pi, 0), the top circle (used
// against its edge) from (0, 3) to (2 pi, 3) in its own direction.
TEST_F(UvValueTest, EndsFollowTheTerminalFlagAndTheDirection)
{
    const double h = 3.0;
    NewCylinderFace(2.0, h);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, 1e-3, m_pFace));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    struct Case {
        size_t iUvc;
        int iTerminal;
        double u, v;
    };
    const Case aCase[] = {
        {0, 0, 0, 0}, {0, 1, 2 * PI, 0}, {0, 2, 0, 0}, {0, 3, 2 * PI, 0},
        // Against the edge: the loop starts at the geometry's end.
        {2, 0, 2 * PI, h}, {2, 1, 0, h}, {2, 2, 0, h}, {2, 3, 2 * PI, h},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.iUvc << " / " << c.iTerminal);
        double adUv[2] = {-1, -1};
        ASSERT_EQ(0, ax_GetUvValue(c.iTerminal, vUvc.at(c.iUvc), adUv));
        EXPECT_NEAR(c.u, adUv[0], 1e-9);
        EXPECT_NEAR(c.v, adUv[1], 1e-9);
    }
    for (int iBad : {4, -1}) {
        double adUv[2] = {7, 7};
        EXPECT_EQ(3, ax_GetUvValue(iBad, vUvc[0], adUv));
        EXPECT_EQ(7, adUv[0]);
        EXPECT_EQ(7, adUv[1]);
    }
}

// Without 2D geometry the end vertex's point on the surface answers: its
// image is the vertex.
TEST_F(UvValueTest, WithoutGeometryTheVertexPointOnTheSurfaceAnswers)
{
    const double r = 2.0, h = 3.0;
    NewCylinderFace(r, h);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    QrvErrorLogScope zLog;
    const NF_SURFACE* pzSurface =
        axtest::BrepObjectOf<mox::KxmBrepFace>(m_pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    // The seam line from (r, 0, 0) up to (r, 0, h).
    for (int iTerminal : {2, 3}) {
        SCOPED_TRACE(iTerminal);
        double adUv[2] = {-1, -1};
        ASSERT_EQ(0, ax_GetUvValue(iTerminal, vUvc.at(1), adUv));
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        double adP[3];
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr));
        EXPECT_NEAR(r, adP[0], 1e-6);
        EXPECT_NEAR(0.0, adP[1], 1e-6);
        EXPECT_NEAR(iTerminal == 2 ? 0.0 : h, adP[2], 1e-6);
    }
}

} // namespace
