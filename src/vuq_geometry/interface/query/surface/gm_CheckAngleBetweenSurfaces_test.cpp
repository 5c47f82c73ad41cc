// The angle between two surfaces along a shared curve, on planes and a
// twisted bilinear patch whose normal along the curve is known by hand:
// along the x axis the patch (t, 0, 0) + s ((1 - t) y + t (cos 60, sin 60))
// has the normal (0, -t sin 60, 1 - t + t cos 60), so its angle to the
// plane z = 0 grows from 0 at t = 0 to 60 degrees at t = 1.
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kDegree = M_PI / 180.0;

// The bilinear patch through four corners over [0, 1]^2.
SurfacePtr Bilinear(const geotest::Point3& a00, const geotest::Point3& a10, const geotest::Point3& a01,
                    const geotest::Point3& a11)
{
    const geotest::Point3* ap[2][2] = {{&a00, &a01}, {&a10, &a11}};
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {(*ap[i][j])[0], (*ap[i][j])[1], (*ap[i][j])[2], 1.0});
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The twisted patch's angle to z = 0 at t.
double TwistAngle(double t)
{
    return std::atan2(t * std::sin(60 * kDegree), 1 - t + t * std::cos(60 * kDegree));
}

struct AngleResult {
    int iRc = -99;
    int bApart = -1, bEarly = -1;
    double dMin = -9, dMinT = -9, adMin[6] = {0}, dMax = -9, dMaxT = -9, adMax[6] = {0};
};

class AngleBetweenSurfacesTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
    AngleResult Check(const NF_SURFACE* pz1, const NF_SURFACE* pz2, double dSampling, double dLimit, int bDistance,
                      int iMode, double dDistance, const NW_CURVE* pzCurve = nullptr)
    {
        AngleResult z;
        z.iRc = gm_CheckAngleBetweenSurfaces5(kTol, dSampling, dLimit, pzCurve != nullptr ? pzCurve : m_pzXAxis.get(),
                                              pz1, pz2, bDistance, iMode, dDistance, m_adStart1, m_adStart2,
                                              &z.bApart, &z.bEarly, &z.dMin,
                                              &z.dMinT, z.adMin, &z.dMax, &z.dMaxT, z.adMax);
        return z;
    }
    CurvePtr m_pzXAxis = geotest::Line({0, 0, 0}, {1, 0, 0});
    // z = 0 on the side y < 0, normal +z; the axis at v = 1.
    SurfacePtr m_pzFloor = geotest::Plane({0, -1, 0}, {1, 0, 0}, {0, 1, 0});
    // The wall y = 0 above the axis, normal -y; the axis at v = 0.
    SurfacePtr m_pzWall = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    SurfacePtr m_pzTwist =
        Bilinear({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, std::cos(60 * kDegree), std::sin(60 * kDegree)});
    double m_adStart1[2] = {0, 1}, m_adStart2[2] = {0, 0};
    QrvErrorLogScope m_zLog;
};

TEST_F(AngleBetweenSurfacesTest, PlanesAtRightAnglesAndCoplanarPlanes)
{
    AngleResult z = Check(m_pzFloor.get(), m_pzWall.get(), -1, -1, 0, 0, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_NEAR(z.dMin, M_PI / 2, 1e-12);
    EXPECT_NEAR(z.dMax, M_PI / 2, 1e-12);
    // Both feet of the first sample are the start of the axis.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(z.adMin[k], 0.0, 1e-9) << k;
    SurfacePtr pzBeyond = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    z = Check(m_pzFloor.get(), pzBeyond.get(), -1, -1, 0, 0, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_NEAR(z.dMin, 0.0, 1e-12);
    EXPECT_NEAR(z.dMax, 0.0, 1e-12);
}

// Samples at t = 0, 1/4, 1/2, 3/4, 1 (twice the order per span, and the end).
TEST_F(AngleBetweenSurfacesTest, AnAngleBoundEndsTheMeasuringAtTheFirstSampleBeyondIt)
{
    AngleResult z = Check(m_pzFloor.get(), m_pzTwist.get(), -1, -1, 0, 0, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_NEAR(z.dMin, 0.0, 1e-9);
    EXPECT_NEAR(z.dMinT, 0.0, 1e-12);
    EXPECT_NEAR(z.dMax, 60 * kDegree, 1e-9);
    EXPECT_NEAR(z.dMaxT, 1.0, 1e-12);
    // 13.9 degrees at t = 1/4 already exceeds a bound of 10.
    z = Check(m_pzFloor.get(), m_pzTwist.get(), -1, 10.0, 0, 0, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_NEAR(z.dMax, TwistAngle(0.25), 1e-9);
    EXPECT_NEAR(z.dMaxT, 0.25, 1e-12);
    EXPECT_NEAR(z.adMax[0], 0.25, 1e-9) << "the foot on the floor";
    // A bound beyond every angle measures the whole curve.
    z = Check(m_pzFloor.get(), m_pzTwist.get(), -1, 70.0, 0, 0, 0);
    EXPECT_NEAR(z.dMax, 60 * kDegree, 1e-9);
}

// A patch of ten spans in u (x = u) whose v direction turns up by 30
// degrees at x = 0.1 only. The five samples of the x axis miss the bump;
// the feet at t = 0 and t = 1/4 lie two spans apart, so 2 x 2 x 2 samples
// go between them at t = m / 36, and the largest angle is met at t = 1/9
// (between the bump's knots, a fraction 1/9 of the way back down).
TEST_F(AngleBetweenSurfacesTest, SamplesAreAddedWhereTheFeetSkipKnotSpans)
{
    const double c = std::cos(30 * kDegree), sn = std::sin(30 * kDegree);
    std::vector<double> v;
    for (int i = 0; i <= 10; ++i) {
        v.insert(v.end(), {i / 10.0, 0, 0, 1});
        v.insert(v.end(), {i / 10.0, i == 1 ? c : 1.0, i == 1 ? sn : 0.0, 1});
    }
    std::vector<double> vU = {0};
    for (int i = 0; i <= 10; ++i)
        vU.push_back(i / 10.0);
    vU.push_back(1);
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 11, 2, v.data(), vU.data(), adV, &p));
    geotest::SetFlags(p, 0);
    SurfacePtr pzBumped(p);
    const AngleResult z = Check(m_pzFloor.get(), pzBumped.get(), -1, -1, 0, 0, 0);
    ASSERT_EQ(z.iRc, 0);
    const double s = 1.0 / 9.0;
    EXPECT_NEAR(z.dMax, std::atan2((1 - s) * sn, c + s * (1 - c)), 1e-9);
    EXPECT_NEAR(z.dMaxT, 1.0 / 9.0, 1e-12);
    EXPECT_NEAR(z.dMin, 0.0, 1e-12);
}

TEST_F(AngleBetweenSurfacesTest, TheEarlyResultAnswersAtTheFirstCreaseBeyondTheBound)
{
    AngleResult z = Check(m_pzFloor.get(), m_pzTwist.get(), -1, 10.0, 0, 1, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bEarly, 1);
    EXPECT_EQ(z.dMax, -9) << "nothing else written";
    z = Check(m_pzFloor.get(), m_pzTwist.get(), -1, 70.0, 0, 1, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bEarly, 0);
    EXPECT_NEAR(z.dMax, 60 * kDegree, 1e-9);
    // Without a bound there is nothing to answer early.
    z = Check(m_pzFloor.get(), m_pzTwist.get(), -1, -1, 0, 1, 0);
    ASSERT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bEarly, 0);
    EXPECT_NEAR(z.dMax, 60 * kDegree, 1e-9);
}

TEST_F(AngleBetweenSurfacesTest, SurfacesApartBeyondTheDistanceBoundAreNoAnswer)
{
    SurfacePtr pzAbove = geotest::Plane({0, 0, 0.2}, {1, 0, 0}, {0, 1, 0});
    AngleResult z = Check(m_pzFloor.get(), pzAbove.get(), -1, -1, 1, 0, 0.1);
    EXPECT_LT(z.iRc, 0);
    EXPECT_EQ(z.bApart, 1);
    EXPECT_NEAR(z.dMax, 0.0, 1e-12) << "the angles are still given";
    EXPECT_NEAR(z.adMax[5] - z.adMax[2], 0.2, 1e-9);
    z = Check(m_pzFloor.get(), pzAbove.get(), -1, -1, 1, 0, 0.3);
    EXPECT_EQ(z.iRc, 0);
    EXPECT_EQ(z.bApart, 0);
    z = Check(m_pzFloor.get(), pzAbove.get(), -1, -1, 0, 0, 0.1);
    EXPECT_EQ(z.iRc, 0) << "no distance check asked";
}

// The sampling angle and the bound lower the model's angle tolerance only
// while sampling: a curve 0.01 off a cylinder of radius 2 is sampled with
// feet made finer than the point tolerance for the smallest angles.
TEST_F(AngleBetweenSurfacesTest, TheModelsAngleToleranceIsPutBack)
{
    SurfacePtr pzCylinder = geotest::CylinderPatch({0, 0, 0}, 2.0, 0, M_PI / 2, 0, 1);
    SurfacePtr pzTangent = geotest::Plane({2, -1, 0}, {0, 1, 0}, {0, 0, 1});
    CurvePtr pzOff = geotest::Line({2.01, 0, 0}, {2.01, 0, 1});
    for (double dSampling : {-1.0, 0.001, 5.0}) {
        for (double dLimit : {-1.0, 0.5, 20.0}) {
            const AngleResult z = Check(pzTangent.get(), pzCylinder.get(), dSampling, dLimit, 0, 0, 0, pzOff.get());
            EXPECT_EQ(z.iRc, 0);
            EXPECT_NEAR(z.dMax, 0.0, 1e-6);
            double d = 0;
            ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 3, &d));
            EXPECT_EQ(d, 1.0) << dSampling << " " << dLimit;
        }
    }
}

// A rounding as narrow as the point tolerance of the calculation (1e-4,
// from a model tolerance of 0.01) or a tenth of it: the quarter cylinder
// of radius f about y = 0, z = f, tangent to the floor along the x axis
// (its normal the floor's reversed). The whole arc lies within the point
// tolerance of the axis, so a foot merely that close may be anywhere on
// it, the normal 45 degrees off at its middle: the feet must converge.
TEST_F(AngleBetweenSurfacesTest, ARoundingNarrowerThanThePointToleranceIsTangentToItsNeighbour)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    double adModel[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adModel));
    ASSERT_EQ(1e-4, adModel[0]);
    for (const double f : {adModel[0], 0.1 * adModel[0]}) {
        std::vector<std::array<double, 3>> vNet;
        std::vector<double> vKnot;
        geotest::ArcNet({0, f, 0}, f, -M_PI / 2, 0.0, 1, &vNet, &vKnot);
        SurfacePtr pzRounding = geotest::SweptAlongX(vNet, vKnot, 0.0, 1.0);
        SCOPED_TRACE("radius " + std::to_string(f));
        const AngleResult z = Check(m_pzFloor.get(), pzRounding.get(), -1, -1, 0, 0, 0);
        ASSERT_EQ(z.iRc, 0);
        EXPECT_NEAR(M_PI, z.dMin, 1 * kDegree);
        EXPECT_NEAR(M_PI, z.dMax, 1 * kDegree);
    }
}

// The floor z = 0 as (u, -v^2, 0): along the x axis (v = 0) its v
// derivative vanishes, so no sample has a normal there.
TEST_F(AngleBetweenSurfacesTest, ACurveAlongAPoleAtEverySampleIsNoAnswer)
{
    std::vector<double> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            v.insert(v.end(), {double(i), j == 2 ? -1.0 : 0.0, 0.0, 1.0});
    const double adU[4] = {0, 0, 1, 1}, adV[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 3, 2, 3, v.data(), adU, adV, &p));
    geotest::SetFlags(p, 0);
    SurfacePtr pzPole(p);
    m_adStart1[1] = 0.0;
    const AngleResult z = Check(pzPole.get(), m_pzWall.get(), -1, -1, 0, 0, 0);
    EXPECT_LT(z.iRc, 0);
    EXPECT_TRUE(m_zLog.Has("gm_CheckAngleBetweenSurfaces5", "All points on pole?"));
    EXPECT_EQ(z.dMax, -9) << "nothing written";
    EXPECT_EQ(z.dMin, -9);
}

TEST_F(AngleBetweenSurfacesTest, NullInputIsRefused)
{
    AngleResult z;
    EXPECT_EQ(11, gm_CheckAngleBetweenSurfaces(kTol, nullptr, m_pzFloor.get(), m_pzWall.get(), nullptr, nullptr,
                                               &z.dMin, nullptr, nullptr, &z.dMax, nullptr, nullptr));
    EXPECT_TRUE(m_zLog.Has("gm_CheckAngleBetweenSurfaces5", "NULL Input"));
}

} // namespace
