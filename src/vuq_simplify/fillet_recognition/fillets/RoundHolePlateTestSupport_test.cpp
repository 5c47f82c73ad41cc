// The filleted round-hole plate is what it claims: 7 + n faces in one
// closed shell, every edge used twice in opposite senses, its volume
// n t (1 - pi r^2) - n (1 - pi / 4) f^2 within the meshing's chordal error,
// and its fillet a quarter cylinder of radius f: every sampled point lies f
// from the axis y = 1 - f, z = t - f.
#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "nurbs/analysis/na_surface_diff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class RoundHolePlateTest : public axtest::BrepBodyFixture {};

TEST_F(RoundHolePlateTest, ClosedShellOfTheStatedVolume)
{
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        _AX_BODY* pzBody = NewBody();
        std::vector<AX_ELEMENT*> vHole;
        rhplate::RoundHolePlateBuilder zBuilder(pzBody);
        ASSERT_TRUE(zBuilder.Build(n, &vHole));
        EXPECT_EQ(static_cast<size_t>(n), vHole.size());
        EXPECT_EQ(static_cast<size_t>(7 + n), axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
        NF_SURFACE* pzFillet = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zBuilder.Fillet(), &pzFillet));
        const double f = rhplate::ST_FILLET;
        for (double u : {0.0, 0.3, 0.7, 1.0}) {
            for (double v : {0.0, 0.5, 1.0}) {
                double adP[3] = {0, 0, 0};
                double adSu[3], adSv[3], adSuu[3], adSvv[3], adSuv[3];
                ASSERT_EQ(0, nfSfDiff(pzFillet, u, v, adP, adSu, adSv, adSuu, adSvv, adSuv));
                EXPECT_NEAR(f, std::hypot(adP[1] - (1.0 - f), adP[2] - (rhplate::ST_THICKNESS - f)), 1e-12);
                EXPECT_NEAR(v * n, adP[0], 1e-12);
            }
        }
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        const double adMeshTol[2] = {0.0005, 2.0};
        double dVolume = 0.0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pzBody, &dVolume, nullptr));
        const double r = rhplate::ST_RADIUS, t = rhplate::ST_THICKNESS;
        EXPECT_NEAR(n * t * (1.0 - M_PI * r * r) - n * (1.0 - 0.25 * M_PI) * f * f, dVolume, 1e-3 * n * t);
    }
}

} // namespace
