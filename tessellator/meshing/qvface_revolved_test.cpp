// Surfaces of revolution are recognised from their iso curves: a torus
// patch turning along u (code 1) or along v (code 2), a sphere whose pole
// rows collapse, and refusals for a plane and a blend of two arcs of
// different sweeps.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/QvShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace QvTess;
using namespace QvTestShapes;

class QvRevolution : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    EvScopedPool m_zPool;

    struct Result {
        int16_t iRc;
        EvCurve* pzProfile;
        EvPoint3 zPoint, zAxis;
        double dSweep;
        int32_t iDir;
    };
    Result Recognise(const EvSurface* pz)
    {
        Result z{};
        z.iDir = -7;
        z.iRc = CQvFace::GetRevolutionSur(pz, 1e-6, &z.pzProfile, &z.zPoint, &z.zAxis, &z.dSweep, &z.iDir,
                                          m_zPool.Get());
        return z;
    }
    // The same surface with u and v exchanged.
    EvSurface* Transpose(const EvSurface* pz)
    {
        std::vector<double> vdU(pz->pzKnotV->adKnot, pz->pzKnotV->adKnot + pz->pzKnotV->m + 1);
        std::vector<double> vdV(pz->pzKnotU->adKnot, pz->pzKnotU->adKnot + pz->pzKnotU->m + 1);
        return MakeSurface(vdU, pz->pv, vdV, pz->pu, pz->pzNet->nv, pz->pzNet->nu,
                           [&](int i, int j) { return pz->pzNet->ppzRow[j][i]; }, m_zPool.Get());
    }
};

TEST_F(QvRevolution, TorusTurningAlongU)
{
    const EvSurface* pz = Torus(5.0, 1.0, 0.0, kPi / 2, 0.0, 2 * kPi, m_zPool.Get());
    const Result z = Recognise(pz);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.iDir);
    EXPECT_NEAR(90.0, z.dSweep, 1e-6);
    EXPECT_NEAR(0.0, std::hypot(z.zPoint.x, z.zPoint.y), 1e-6);
    EXPECT_NEAR(0.0, z.zPoint.z, 1e-6);
    EXPECT_NEAR(1.0, std::fabs(z.zAxis.z), 1e-9);
    // The profile is the tube circle at u = 0.
    ASSERT_NE(nullptr, z.pzProfile);
    for (double t : {0.0, 0.3, 0.5, 0.9}) {
        EvPoint3 zP;
        ASSERT_EQ(0, N_CUREVN(z.pzProfile, t, 1, &zP));
        EXPECT_NEAR(0.0, zP.y, 1e-12);
        EXPECT_NEAR(1.0, std::hypot(zP.x - 5.0, zP.z), 1e-12);
    }
}

TEST_F(QvRevolution, TorusTurningAlongV)
{
    const EvSurface* pz = Transpose(Torus(5.0, 1.0, 0.0, kPi / 3, 0.0, kPi, m_zPool.Get()));
    const Result z = Recognise(pz);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(2, z.iDir);
    EXPECT_NEAR(60.0, z.dSweep, 1e-6);
    EvPoint3 zP;
    ASSERT_EQ(0, N_CUREVN(z.pzProfile, 0.5, 1, &zP));
    EXPECT_NEAR(1.0, std::hypot(zP.x - 5.0, zP.z), 1e-12);
}

TEST_F(QvRevolution, SpherePoleRowsAreSkipped)
{
    const EvSurface* pz = Sphere(2.0, 0.0, kPi, -kPi / 2, kPi / 2, m_zPool.Get());
    const Result z = Recognise(pz);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.iDir);
    EXPECT_NEAR(180.0, z.dSweep, 1e-6);
    EXPECT_NEAR(0.0, EvLength(z.zPoint), 1e-6);
}

TEST_F(QvRevolution, RefusesPlaneAndBlendOfArcs)
{
    EXPECT_EQ(1, Recognise(Plane(3, 2, m_zPool.Get())).iRc);
    // Two arcs about one axis with sweeps of 90 and 60 degrees, blended
    // linearly in v.
    const ArcNet a = MakeArcNet(1.0, 0, 0, 0, kPi / 2), b = MakeArcNet(2.0, 0, 0, 0, kPi / 3);
    const EvSurface* pz = MakeSurface(a.vdKnot, 2, {0, 0, 1, 1}, 1, 2, 1,
                                      [&](int i, int j) {
                                          EvWeightedPoint p = (j == 0 ? a : b).vzPnt[i];
                                          p.z = p.w * j;
                                          return p;
                                      },
                                      m_zPool.Get());
    const Result z = Recognise(pz);
    EXPECT_EQ(1, z.iRc);
    EXPECT_EQ(nullptr, z.pzProfile);
    EXPECT_EQ(0.0, z.dSweep);
}

}  // namespace
