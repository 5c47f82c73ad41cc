// Primitive lattices against closed forms: a plane by its edge lengths, a
// cylinder and a cone by their boundary circles, a hemisphere by its
// equator, a torus by its outer circle, a surface of revolution by its
// largest parallel; equal arc-length values turn by equal angles.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/QvShapesTestSupport.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvsurfkind.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace QvTess;
using namespace QvTestShapes;

constexpr double kDeg = 180.0 / kPi;

class QvPrimitive : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pBody = std::make_unique<CQvBody>();
        EvClearError();
    }
    void TearDown() override
    {
        m_pBody.reset();
        BodySlot() = nullptr;
        axtest::BrepBodyFixture::TearDown();
    }
    int16_t Plan(const EvSurface* pz, int32_t iKind, bool bPrecise, QvTessCrit zCrit, std::vector<double>& vdU,
                 std::vector<double>& vdV)
    {
        QvTessOption zOption{};
        zOption.bPrecise = bPrecise ? 1 : 0;
        return st_PrimitiveLattice(pz, iKind, &zOption, &zCrit, vdU, vdV, m_zPool.Get());
    }
    int32_t Count(bool bPrecise, QvTessCrit zCrit, double dSweep, double dRadius)
    {
        QvTessOption zOption{};
        zOption.bPrecise = bPrecise ? 1 : 0;
        return m_pBody->GetPntCntOnArc(&zOption, &zCrit, dSweep, dRadius);
    }
    // Angles (degrees, about z) of the surface points at the u values and v.
    static std::vector<double> Angles(const EvSurface* pz, const std::vector<double>& vdU, double v)
    {
        std::vector<double> vd;
        for (double u : vdU) {
            EvPoint3 z;
            EXPECT_EQ(0, N_SUREVN(pz, u, v, 1, 1, &z));
            double a = std::atan2(z.y, z.x) * kDeg;
            if (!vd.empty() && a < vd.back() - 1e-9) a += 360.0;
            vd.push_back(a);
        }
        return vd;
    }
    static void ExpectEvenTurns(const std::vector<double>& vdAngle, double dSweep)
    {
        const double dStep = dSweep / (vdAngle.size() - 1);
        for (size_t k = 1; k < vdAngle.size(); ++k) {
            EXPECT_NEAR(dStep, vdAngle[k] - vdAngle[k - 1], 0.01 * dStep) << k;
        }
    }

    std::unique_ptr<CQvBody> m_pBody;
    EvScopedPool m_zPool;
};

TEST_F(QvPrimitive, PlaneByEdgeLength)
{
    std::vector<double> vdU, vdV;
    const EvSurface* pz = Plane(10, 4, m_zPool.Get());
    EXPECT_EQ(2, Plan(pz, QV_KIND_PLANE, false, {0.1, 10, 0, 0}, vdU, vdV));  // one rectangle
    ASSERT_EQ(1, Plan(pz, QV_KIND_PLANE, false, {0.1, 10, 0, 2}, vdU, vdV));
    // floor(10 / 1) + 2 by floor(4 / 1) + 2, split evenly.
    ASSERT_EQ(12u, vdU.size());
    ASSERT_EQ(6u, vdV.size());
    EXPECT_EQ(0.0, vdU.front());
    EXPECT_EQ(10.0, vdU.back());
    EXPECT_DOUBLE_EQ(10.0 / 11.0, vdU[1]);
    EXPECT_DOUBLE_EQ(4.0 * 3.0 / 5.0, vdV[3]);
    EXPECT_EQ(12, st_CalcTessPointNumOnBoundaryIsoLine(1.0, pz, 1));
    EXPECT_EQ(6, st_CalcTessPointNumOnBoundaryIsoLine(1.0, pz, 2));
}

TEST_F(QvPrimitive, GeneralKindIsDeclined)
{
    std::vector<double> vdU, vdV;
    EXPECT_EQ(0, Plan(Plane(1, 1, m_zPool.Get()), QV_KIND_GENERAL, false, {0.1, 10, 0, 0}, vdU, vdV));
}

TEST_F(QvPrimitive, FullCylinderByItsCircle)
{
    // r = 2, h = 0.05: a segment may turn 2 acos(1 - h / r) = 25.66
    // degrees (25.54 precise, on 1.01 r), so 360 degrees take 15 segments,
    // 16 values; the axis keeps its two ends.
    const EvSurface* pz = Cylinder(2.0, 3.0, 0.0, 2 * kPi, m_zPool.Get());
    for (bool bPrecise : {false, true}) {
        SCOPED_TRACE(bPrecise ? "precise" : "plain");
        std::vector<double> vdU, vdV;
        ASSERT_EQ(1, Plan(pz, QV_KIND_CYLINDER_CLOSED_U, bPrecise, {0.05, 60, 0, 0}, vdU, vdV));
        EXPECT_EQ(16u, vdU.size());
        EXPECT_EQ(int32_t(vdU.size()), Count(bPrecise, {0.05, 60, 0, 0}, 360, 2));
        ASSERT_EQ(2u, vdV.size());
        EXPECT_EQ(0.0, vdV[0]);
        EXPECT_EQ(1.0, vdV[1]);
        ExpectEvenTurns(Angles(pz, vdU, 0.5), 360.0);
    }
}

TEST_F(QvPrimitive, ConeByItsLargerCircle)
{
    // A quarter cone from radius 1 to 3: the count of the radius-3 arc.
    const EvSurface* pz = Cone(1.0, 3.0, 2.0, 0.0, kPi / 2, m_zPool.Get());
    const QvTessCrit zCrit{0.01, 60, 0, 0};
    for (bool bPrecise : {false, true}) {
        SCOPED_TRACE(bPrecise ? "precise" : "plain");
        std::vector<double> vdU, vdV;
        ASSERT_EQ(1, Plan(pz, QV_KIND_CONE, bPrecise, zCrit, vdU, vdV));
        EXPECT_EQ(Count(bPrecise, zCrit, 90, 3), int32_t(vdU.size()));
        EXPECT_GT(Count(bPrecise, zCrit, 90, 3), Count(bPrecise, zCrit, 90, 1));
        EXPECT_EQ(2u, vdV.size());
        ExpectEvenTurns(Angles(pz, vdU, 1.0), 90.0);
    }
}

TEST_F(QvPrimitive, HemisphereTakesItsEquator)
{
    // Longitude all round, latitude from the equator to the pole: the
    // collapsed pole row gives way to the parallel 90 degrees from it.
    const EvSurface* pz = Sphere(2.0, 0.0, 2 * kPi, 0.0, kPi / 2, m_zPool.Get());
    // Each side of a cell gets half the chord height, so that its diagonal
    // keeps the whole.
    const QvTessCrit zCrit{0.02, 60, 0, 0};
    const QvTessCrit zSide{0.01, 60, 0, 0};
    std::vector<double> vdU, vdV;
    ASSERT_EQ(1, Plan(pz, QV_KIND_SPHERE_CLOSED_U, false, zCrit, vdU, vdV));
    EXPECT_EQ(Count(false, zSide, 360, 2), int32_t(vdU.size()));
    EXPECT_EQ(Count(false, zSide, 90, 2), int32_t(vdV.size()));
    ExpectEvenTurns(Angles(pz, vdU, 0.0), 360.0);
}

TEST_F(QvPrimitive, PreciseTorusByItsOuterCircle)
{
    // R = 5, r = 1, whole: the circles along u vary (radius 4 to 6), so u is
    // counted on 6 + 1 = 7 and v on the tube's 1, with half the chord
    // height and half the angle.
    const EvSurface* pz = Torus(5.0, 1.0, 0.0, 2 * kPi, 0.0, 2 * kPi, m_zPool.Get());
    const QvTessCrit zCrit{0.02, 40, 0, 0};
    const QvTessCrit zFine{0.01, 20, 0, 0};
    std::vector<double> vdU, vdV;
    ASSERT_EQ(1, Plan(pz, QV_KIND_TORUS_CLOSED_UV, true, zCrit, vdU, vdV));
    EXPECT_EQ(Count(true, zFine, 360, 7), int32_t(vdU.size()));
    EXPECT_EQ(Count(true, zFine, 360, 1), int32_t(vdV.size()));
    ExpectEvenTurns(Angles(pz, vdU, 0.5), 360.0);
}

TEST_F(QvPrimitive, RevolutionByItsLargestParallel)
{
    // A quarter turn of a profile that touches the axis (a cone from the
    // apex out to radius 3): the turning count is that of radius 3, on half
    // the chord height.
    const EvSurface* pz = Revolve(0.0, kPi / 2, {0, 0, 1, 1}, 1, {{0, 0, 0, 1}, {3, 0, 2, 1}}, m_zPool.Get());
    const QvTessCrit zCrit{0.02, 60, 0, 0};
    std::vector<double> vdU, vdV;
    ASSERT_EQ(1, Plan(pz, QV_KIND_REVOLUTION, false, zCrit, vdU, vdV));
    EXPECT_EQ(Count(false, {0.01, 60, 0, 0}, 90, 3), int32_t(vdU.size()));
    ASSERT_GE(vdV.size(), 2u);
    EXPECT_EQ(0.0, vdV.front());
    EXPECT_EQ(1.0, vdV.back());
}

TEST_F(QvPrimitive, TabulatedCylinderTakesItsProfile)
{
    // A cubic profile in the xz plane moved along y: straight in u, the
    // profile's own tessellation (on the halved criteria) in v.
    const std::vector<EvWeightedPoint> vzProfile{{0, 0, 0, 1}, {1, 0, 2, 1}, {2, 0, -1, 1}, {3, 0, 0, 1}};
    const EvSurface* pz = MakeSurface({0, 0, 1, 1}, 1, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 1, 3,
                                      [&](int i, int j) {
                                          EvWeightedPoint p = vzProfile[size_t(j)];
                                          p.y = 4.0 * i;
                                          return p;
                                      },
                                      m_zPool.Get());
    const QvTessCrit zCrit{0.01, 20, 0, 0};
    std::vector<double> vdU, vdV;
    ASSERT_EQ(1, Plan(pz, QV_KIND_TABULATED, false, zCrit, vdU, vdV));
    EXPECT_EQ((std::vector<double>{0.0, 1.0}), vdU);
    EvCurve* pzProfile = MakeCurve({0, 0, 0, 0, 1, 1, 1, 1}, vzProfile, 3, m_zPool.Get());
    QvTessOption zOption{};
    int32_t n = 0;
    double* adParam = nullptr;
    CQvEdge::Tessellate(pzProfile, -1, &zOption, &zCrit, &n, nullptr, &adParam, m_zPool.Get());
    std::unique_ptr<double[]> pParam(adParam);
    ASSERT_GT(n, 3);
    EXPECT_EQ(std::vector<double>(adParam, adParam + n), vdV);
    // With a length limit the straight direction is split by it: 4 / 1 -> 6.
    ASSERT_EQ(1, Plan(pz, QV_KIND_TABULATED, false, {0.01, 20, 0, 2}, vdU, vdV));
    EXPECT_EQ(6u, vdU.size());
}

TEST_F(QvPrimitive, PreciseHemisphereCountsOnItsGreatCircles)
{
    // The parallels vary (radius 2 down to 0 at the pole), so both
    // directions take the meridian's radius 2 with their own middle
    // sweeps, on half the chord height and half the angle.
    const EvSurface* pz = Sphere(2.0, 0.0, 2 * kPi, 0.0, kPi / 2, m_zPool.Get());
    const QvTessCrit zCrit{0.02, 30, 0, 0};
    const QvTessCrit zFine{0.01, 15, 0, 0};
    std::vector<double> vdU, vdV;
    ASSERT_EQ(1, Plan(pz, QV_KIND_SPHERE_CLOSED_U, true, zCrit, vdU, vdV));
    EXPECT_EQ(Count(true, zFine, 360, 2), int32_t(vdU.size()));
    EXPECT_EQ(Count(true, zFine, 90, 2), int32_t(vdV.size()));
}

}  // namespace
