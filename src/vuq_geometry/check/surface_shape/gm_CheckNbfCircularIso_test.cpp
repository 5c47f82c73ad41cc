// Swept circles: free-form cylinder and cone patches (circles along u),
// their exchanged and reversed copies, a bent sheet, and a ruled surface
// between two coils.
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using shapetest::Point3;
using shapetest::SurfacePtr;

class CircularIsoTest : public shapetest::ShapeFixture {};

// Radius r0 at v = 0 to r1 at v = 1 about the z axis, angle 0 -> a1 in u,
// height 0 -> 2.
SurfacePtr Cone(double r0, double r1, double a1)
{
    std::vector<std::array<double, 3>> v0, v1;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, r0, 0, a1, 2, &v0, &vKnot);
    geotest::ArcNet({0, 0, 0}, r1, 0, a1, 2, &v1, &vKnot);
    std::vector<double> v;
    for (size_t i = 0; i < v0.size(); ++i)
        v.insert(v.end(), {v0[i][0], v0[i][1], 0.0, v0[i][2], v1[i][0], v1[i][1], 2.0 * v1[i][2], v1[i][2]});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(v0.size()), 2, v.data(), vKnot.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 1);
    return SurfacePtr(pz);
}

// The sphere of radius r about the origin as free form: longitude in u over
// [0, a1], latitude -90 to 90 degrees in v; poles at both v ends.
SurfacePtr Sphere(double r, double a1)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKu, vKv;
    geotest::ArcNet({0, 0, 0}, 1.0, 0, a1, 2, &vU, &vKu);
    geotest::ArcNet({0, 0, 0}, r, -0.5 * M_PI, 0.5 * M_PI, 2, &vV, &vKv);
    std::vector<double> v;
    for (const auto& a : vU)
        for (const auto& b : vV)
            v.insert(v.end(), {a[0] * b[0], a[1] * b[0], a[2] * b[1], a[2] * b[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int32_t>(vU.size()), static_cast<int32_t>(vV.size()), v.data(),
                          vKu.data(), vKv.data(), &pz));
    if (pz != nullptr) {
        geotest::SetFlags(pz, 1);
        pz->vratflg = 1;
        pz->upolflg = pz->vpolflg = -1;
    }
    return SurfacePtr(pz);
}

SurfacePtr Turned(const NF_SURFACE* pz, int iTurn)
{
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(0, gm_TurnNbf(iTurn, pz, &pzOut));
    return SurfacePtr(pzOut);
}

TEST_F(CircularIsoTest, PipesAndTheirDirection)
{
    SurfacePtr pCyl = Cone(1.5, 1.5, 2.0);
    struct Case {
        const char* acName;
        SurfacePtr p;
        int bPipe, iDir;
        double dRadius, dAngle;
    };
    Case acCase[] = {
        {"cylinder, circles along u", Cone(1.5, 1.5, 2.0), 1, 0, 1.5, 2.0},
        {"the same exchanged", Turned(pCyl.get(), GM_TURN_EXCHANGE_UV), 1, 1, 1.5, 2.0},
        {"cone: radii 1 to 2", Cone(1.0, 2.0, 2.0), 0, 0, 0, 0},
        {"bent sheet", shapetest::Net(3, 2, 3, 2, [](int i, int j) { return Point3{double(i), double(j), 0.3 * i * i}; }),
         0, 0, 0, 0},
    };
    for (Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        int bPipe = -1, iDir = -1;
        double dRadius = -1, dAngle = -1;
        ASSERT_EQ(0, gm_CheckNbfIsPipe2(m_adTol, c.p.get(), &bPipe, &iDir, &dRadius, &dAngle));
        EXPECT_EQ(c.bPipe, bPipe);
        if (!c.bPipe) {
            EXPECT_EQ(0.0, dRadius);
            continue;
        }
        EXPECT_EQ(c.iDir, iDir);
        EXPECT_NEAR(c.dRadius, dRadius, 1e-6);
        EXPECT_NEAR(c.dAngle, dAngle, 1e-6);
    }
}

TEST_F(CircularIsoTest, CircularFamilyWithItsPerSampleCircles)
{
    SurfacePtr pCone = Cone(1.0, 2.0, 2.0);
    int bCircular = -1, bDegenerate = -1, iSide = -2, n = -1;
    double dMin = -1, dMax = -1, dAngle = -1, *pdC = nullptr, *pdP = nullptr, *pdR = nullptr, *pdA = nullptr;
    ASSERT_EQ(0, gm_CheckNbfCircularIsoWithDirCheck(m_adTol, pCone.get(), 0, 2, nullptr, &bCircular, &bDegenerate,
                                                    &dMin, &dMax, &dAngle, &iSide, &n, &pdC, &pdP, &pdR, &pdA));
    EXPECT_EQ(1, bCircular);
    EXPECT_EQ(0, bDegenerate);
    EXPECT_NEAR(1.0, dMin, 1e-6);
    EXPECT_NEAR(2.0, dMax, 1e-6);
    // v samples 0, 0.5, 1: radius 1 + v, centre (0, 0, 2 v).
    ASSERT_EQ(3, n);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(0.5 * i, pdP[i], 1e-12);
        EXPECT_NEAR(1.0 + 0.5 * i, pdR[i], 1e-6);
        EXPECT_NEAR(2.0, pdA[i], 1e-6);
        EXPECT_NEAR(0.0, std::hypot(pdC[3 * i], pdC[3 * i + 1]), 1e-6);
        EXPECT_NEAR(1.0 * i, pdC[3 * i + 2], 1e-6);
    }
    for (double** pp : {&pdC, &pdP, &pdR, &pdA})
        ax_free(reinterpret_cast<void**>(pp));
    // The other family (straight rulings) is not circular: nothing handed out.
    ASSERT_EQ(0, gm_CheckNbfCircularIsoWithDirCheck(m_adTol, pCone.get(), 1, 2, nullptr, &bCircular, &bDegenerate,
                                                    &dMin, &dMax, &dAngle, &iSide, &n, &pdC, &pdP, &pdR, &pdA));
    EXPECT_EQ(0, bCircular);
    EXPECT_EQ(nullptr, pdR);
    EXPECT_EQ(2, gm_CheckNbfCircularIso(m_adTol, pCone.get(), 2, 2, &bCircular, nullptr, nullptr, nullptr, nullptr));
}

// Angle growing with u and height with v: Su x Sv points away from the axis.
// The latitude circles shrink to the poles: circular with degenerate
// iso-curves, so no pipe along them; the meridians are circles of one
// radius, but all about the centre: no spine, so no pipe across either.
TEST_F(CircularIsoTest, SphereHasDegenerateIsoCurves)
{
    SurfacePtr p = Sphere(2.0, 2.0);
    int bCircular = -1, bDegenerate = -1;
    double dMin = -1, dMax = -1, dAngle = -1;
    ASSERT_EQ(0, gm_CheckNbfCircularIso(m_adTol, p.get(), 0, 2, &bCircular, &bDegenerate, &dMin, &dMax, &dAngle));
    EXPECT_EQ(1, bCircular);
    EXPECT_EQ(1, bDegenerate);
    EXPECT_NEAR(2.0, dMax, 1e-6) << "the equator";
    EXPECT_NEAR(2.0, dAngle, 1e-6);
    int bPipe = -1, iDir = -1;
    double dRadius = -1;
    ASSERT_EQ(0, gm_CheckNbfIsPipe(m_adTol, p.get(), &bPipe, &iDir, &dRadius));
    EXPECT_EQ(0, bPipe);
    EXPECT_EQ(0.0, dRadius);
}

TEST_F(CircularIsoTest, NormalSideFollowsTheParameterisation)
{
    SurfacePtr pOut = Cone(1.5, 1.5, 2.0);
    SurfacePtr pIn = Turned(pOut.get(), GM_TURN_REVERSE_U);
    for (const auto& c : {std::make_pair(pOut.get(), 1), std::make_pair(pIn.get(), -1)}) {
        int bCircular = 0, iSide = -2;
        ASSERT_EQ(0, gm_CheckNbfCircularIsoWithDirCheck(m_adTol, c.first, 0, 2, nullptr, &bCircular, nullptr, nullptr,
                                                        nullptr, nullptr, &iSide, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr));
        EXPECT_EQ(1, bCircular);
        EXPECT_EQ(c.second, iSide);
    }
}

TEST_F(CircularIsoTest, StraightPipeIsNoSpiral)
{
    SurfacePtr pCyl = Cone(1.5, 1.5, 2.0);
    int bSpiral = -1, iDir = -1;
    double dRadius = 0, adAngle[2] = {-1, -1};
    ASSERT_EQ(0, gm_CheckNbfIsSpiralPipe(m_adTol, pCyl.get(), &bSpiral, &iDir, &dRadius, adAngle));
    EXPECT_EQ(0, bSpiral);
    EXPECT_EQ(0.0, adAngle[0]);
    ASSERT_EQ(0, gm_CheckNbfIsSpiralSurface(m_adTol, pCyl.get(), &bSpiral, &iDir));
    EXPECT_EQ(0, bSpiral);
    EXPECT_EQ(1, gm_CheckNbfIsSpiralSurface(m_adTol, pCyl.get(), nullptr, &iDir));
    EXPECT_EQ(1, gm_CheckNbfIsPipe(m_adTol, pCyl.get(), nullptr, &iDir, &dRadius));
}

// Ruled between two coils (v = 0 and v = 1, 3 turns of radius 1 with the
// given pitch per turn, each eighth of a turn a cubic Bezier piece), the
// second running backwards when bReversed and lifted by dLift: the rulings
// are then dLift long in the middle and far longer at the ends.
SurfacePtr Coils(double dPitch, double dLift, bool bReversed)
{
    const int nSeg = 24, n = 3 * nSeg + 1;
    const double h = 2 * M_PI / 8, k = 4.0 / 3 * std::tan(h / 4), c = dPitch / (2 * M_PI);
    // Control point i: a junction (i % 3 == 0) or a tangent handle.
    auto Coil = [&](int i) {
        const int s = i / 3, r = i % 3;
        const double a = (r == 2 ? s + 1 : s) * h;
        Point3 p{std::cos(a), std::sin(a), c * a};
        const double sg = r == 1 ? 1.0 : (r == 2 ? -1.0 : 0.0);
        p[0] += sg * k * -std::sin(a);
        p[1] += sg * k * std::cos(a);
        p[2] += sg * c * h / 3;
        return p;
    };
    std::vector<double> vKnot = {0, 0, 0, 0};
    for (int s = 1; s < nSeg; ++s)
        vKnot.insert(vKnot.end(), 3, double(s) / nSeg);
    vKnot.insert(vKnot.end(), 4, 1.0);
    return shapetest::Net(
        4, 2, n, 2,
        [&](int i, int j) {
            if (j == 0)
                return Coil(i);
            Point3 p = Coil(bReversed ? n - 1 - i : i);
            p[2] += dLift;
            if (!bReversed)
                p[0] *= 1.5, p[1] *= 1.5;
            return p;
        },
        vKnot);
}

TEST_F(CircularIsoTest, SurfacesBetweenTwoCoils)
{
    struct Case {
        const char* acName;
        SurfacePtr p;
        int bSpiral;
    };
    Case acCase[] = {
        // Rulings of length 0.5 from radius 1 out to 1.5.
        {"rulings alike", Coils(1.0, 0.0, false), 1},
        // A(u) to A(1 - u) lifted by 1: 1 long in the middle, 4 at the
        // ends; lifted by 0.2: 0.2 in the middle, 3.2 at the ends.
        {"rulings 1 to 4 long", Coils(1.0, 1.0, true), 1},
        {"rulings 0.2 to 3.2 long", Coils(1.0, 0.2, true), 0},
    };
    for (Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        int bSpiral = -1, iDir = -1;
        ASSERT_EQ(0, gm_CheckNbfIsSpiralSurface(m_adTol, c.p.get(), &bSpiral, &iDir));
        EXPECT_EQ(c.bSpiral, bSpiral);
        if (c.bSpiral) {
            EXPECT_EQ(0, iDir) << "the v boundaries are the coils";
        }
    }
}

} // namespace
