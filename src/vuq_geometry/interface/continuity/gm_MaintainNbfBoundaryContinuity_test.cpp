// A flat bicubic patch over x in [0, 1] made to meet reference surfaces on
// its x = 0 boundary (u minimum), checked on the new surface's own
// derivatives across the boundary.
#include "vuq_geometry/interface/continuity/gm_MaintainNbfBoundaryContinuity.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const ZB_TOL s_zTol = {1e-7, 1e-14, 1e-6};

// The plane z = 0 over [0, 1] x [0, 1] as a bicubic of 5 x 5 points, its
// parameters the coordinates.
NF_SURFACE* FlatPatch(int iUOrder = 4)
{
    const double g[5] = {0.0, 1.0 / 6.0, 0.5, 5.0 / 6.0, 1.0};
    const double k4[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    const double k3[8] = {0, 0, 0, 0.25, 0.75, 1, 1, 1};
    const double g3[5] = {0.0, 0.125, 0.5, 0.875, 1.0};
    std::vector<double> cpt;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            cpt.insert(cpt.end(), {iUOrder == 4 ? g[i] : g3[i], g[j], 0.0, 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrder, 4, 5, 5, cpt.data(), iUOrder == 4 ? k4 : k3, k4, &pz));
    return pz;
}

// A reference over x in [-1, 0], y in [-1, 2]: z = slope x + lift + bend x^2,
// cubic across (exact for the parabola) and linear along y.
NF_SURFACE* Reference(double dSlope, double dLift, double dBend)
{
    const double x[4] = {-1.0, -2.0 / 3.0, -1.0 / 3.0, 0.0};
    const double f[4] = {1.0, 1.0 / 3.0, 0.0, 0.0}; // x^2 in Bernstein form
    const double ku[8] = {0, 0, 0, 0, 1, 1, 1, 1}, kv[4] = {0, 0, 1, 1};
    std::vector<double> cpt;
    for (int i = 0; i < 4; ++i)
        for (double y : {-1.0, 2.0})
            cpt.insert(cpt.end(), {x[i], y, dSlope * x[i] + dLift + dBend * f[i], 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 2, 4, 2, cpt.data(), ku, kv, &pz));
    return pz;
}

class GmMaintainNbfBoundaryContinuityTest : public axtest::KernelModelFixture {};

TEST_F(GmMaintainNbfBoundaryContinuityTest, TheBoundaryMeetsTheReference)
{
    struct Row {
        const char* name;
        double dSlope, dLift, dBend;
        int iOrder;
        double dFitTol;
        double dBoundaryZ; // where the boundary ends up
    } rows[] = {
        {"already tangent", 0.0, 0.0, 0.0, 2, 1e-6, 0.0},
        {"tilted reference", 0.4, 0.0, 0.0, 1, 1e-6, 0.0},
        {"tilted reference, gap kept", 0.4, 0.01, 0.0, 1, 1e-6, 0.0},
        {"position only, within reach", 0.0, 5e-4, 0.0, 0, 1e-3, 5e-4},
        {"curved reference", 0.0, 0.0, 0.75, 2, 1e-6, 0.0},
        {"curved and tilted", -0.3, 0.0, 0.75, 2, 1e-6, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double adTol[3] = {1e-7, 1e-14, row.dFitTol};
        NF_SURFACE* pzS = FlatPatch();
        NF_SURFACE* pzR = Reference(row.dSlope, row.dLift, row.dBend);
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, gm_MaintainNbfBoundaryContinuity(adTol, pzR, pzS, 1, row.iOrder, &pzNew));
        ASSERT_NE(nullptr, pzNew);
        for (double v : {0.0, 0.37, 0.5, 1.0}) {
            SCOPED_TRACE(v);
            double p[3], du[3], dv[3];
            ASSERT_EQ(0, nfGtPtVc(&s_zTol, 1, 0.0, v, pzNew, p, du, dv));
            EXPECT_NEAR(0.0, p[0], 10 * row.dFitTol);
            EXPECT_NEAR(v, p[1], 10 * row.dFitTol);
            EXPECT_NEAR(row.dBoundaryZ, p[2], 10 * row.dFitTol);
            if (row.iOrder == 0) {
                // The inner rows stay: the far side is still flat.
                double q[3];
                ASSERT_EQ(0, nfGtPtVc(&s_zTol, 0, 1.0, v, pzNew, q, nullptr, nullptr));
                EXPECT_NEAR(0.0, q[2], 1e-12);
                continue;
            }
            // The cross derivative runs along the reference's slope.
            EXPECT_NEAR(row.dSlope, du[2] / du[0], 1e-5);
            EXPECT_NEAR(0.0, du[1], 1e-5);
            if (row.iOrder == 2) {
                double duu[3];
                ASSERT_EQ(0, nfGtDriv(&s_zTol, 2, 0, 0.0, v, pzNew, duu));
                // Curvature across the boundary: that of z = s x + b x^2 at 0.
                const double n2 = du[0] * du[0] + du[2] * du[2];
                const double dCross = (duu[2] * du[0] - duu[0] * du[2]) / std::pow(n2, 1.5);
                EXPECT_NEAR(2.0 * row.dBend / std::pow(1.0 + row.dSlope * row.dSlope, 1.5), dCross, 1e-5);
            }
        }
        nfFreNbf(&pzNew);
        nfFreNbf(&pzR);
        nfFreNbf(&pzS);
    }
}

TEST_F(GmMaintainNbfBoundaryContinuityTest, RefusalsHandOutNothing)
{
    const double adTol[3] = {1e-7, 1e-14, 1e-6};
    NF_SURFACE* pzS = FlatPatch();
    NF_SURFACE* pzQuadratic = FlatPatch(3);
    NF_SURFACE* pzR = Reference(0.0, 0.0, 0.0);
    struct Row {
        const char* name;
        const NF_SURFACE* surface;
        int iBoundary;
        int iRc;
    } rows[] = {
        {"boundary flag 5", pzS, 5, 31},
        {"boundary flag 0", pzS, 0, 31},
        {"not cubic across", pzQuadratic, 1, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NF_SURFACE* pzNew = reinterpret_cast<NF_SURFACE*>(&pzNew);
        EXPECT_EQ(row.iRc, gm_MaintainNbfBoundaryContinuity(adTol, pzR, row.surface, row.iBoundary, 1, &pzNew));
        EXPECT_EQ(nullptr, pzNew);
    }
    EXPECT_EQ(1, gm_MaintainNbfBoundaryContinuity(adTol, pzR, pzS, 1, 1, nullptr));
    nfFreNbf(&pzR);
    nfFreNbf(&pzQuadratic);
    nfFreNbf(&pzS);
}

} // namespace
