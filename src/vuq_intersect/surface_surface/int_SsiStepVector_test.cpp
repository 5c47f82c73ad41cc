// The step vector of the tracers: its length against the curvature and the
// tangency of the surfaces worked by hand, its orientation rules, and the
// end flag at a parameter border.
#include "vuq_intersect/surface_surface/int_SsiStepVector.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace aptest;

struct Surf {
    NF_SURFACE* p = nullptr;
    Surf() = default;
    Surf(const Surf&) = delete;
    Surf& operator=(const Surf&) = delete;
    ~Surf() { nfFreNbf(&p); }
};

void MakePlane(Surf* pz, P3 o, P3 n, P3 u)
{
    const NF_PLANE z = Plane(o, n, u);
    ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &z, &pz->p));
}
void MakeCylinder(Surf* pz, double r)
{
    const NF_CYLINDER z = Cylinder({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, r, -1.0, 1.0);
    ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &z, &pz->p));
}
void Uv(NF_SURFACE* pz, const P3& p, double adUv[2])
{
    double F[3], d = 0.0;
    int iStatus = 0;
    ASSERT_LE(nfSfPrp0(pz, p.data(), F, &adUv[0], &adUv[1], &d, &iStatus), 0);
    ASSERT_LT(d, 1e-9);
}
void MakeSphere(Surf* pz, double r)
{
    const NF_SPHERE z = Sphere({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, r);
    ASSERT_EQ(0, gr_CnvSphereToNURB(kTol, kTol[0], 0, 0, &z, &pz->p));
}
double Len(const double a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

class SsiStepLength : public ::testing::Test {
protected:
    // The step at p between the two surfaces, flag 0, no previous step.
    int Step(NF_SURFACE* s1, NF_SURFACE* s2, const P3& p, double dTurn, double dLimit, int bParallel, double adStep[3],
             int* piEnd = nullptr)
    {
        double adUv1[2], adUv2[2], adPred[3];
        Uv(s1, p, adUv1);
        Uv(s2, p, adUv2);
        const double adPrev[3] = {0, 0, 0};
        return int_SsiStepVector(kTol, 0.0, dTurn, dLimit, s1, s2, adUv1, adUv2, 1, 0, p.data(), adPrev, bParallel,
                                 adStep, adPred, piEnd);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(SsiStepLength, LengthFollowsCurvatureAndTangency)
{
    Surf floor, wall, tilted, cyl, thin;
    MakePlane(&floor, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    MakePlane(&wall, {0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    // cos = 0.996: just past the tangency limit 0.995.
    const double c = 0.996, s = std::sqrt(1 - c * c);
    MakePlane(&tilted, {0, 0, 0}, {0, s, c}, {1, 0, 0});
    MakeCylinder(&cyl, 2.0);
    MakeCylinder(&thin, 1e-4);
    double adStep[3];
    // Two flat surfaces: the full step length limit, along the x axis.
    ASSERT_EQ(0, Step(floor.p, wall.p, {1, 0, 0}, 0.04, 2.0, 0, adStep));
    EXPECT_NEAR(2.0, Len(adStep), 1e-12);
    EXPECT_NEAR(2.0, std::fabs(adStep[0]), 1e-12);
    // Nearly tangent: refused with 1000, not logged.
    EXPECT_EQ(1000, Step(floor.p, tilted.p, {1, 0, 0}, 0.04, 2.0, 0, adStep));
    EXPECT_FALSE(m_zLog.Has("int_SsiStepVector", ""));
    // A start that was already nearly tangent marches on, flat: the limit.
    ASSERT_EQ(0, Step(floor.p, tilted.p, {1, 0, 0}, 0.04, 2.0, 1, adStep));
    EXPECT_NEAR(2.0, Len(adStep), 1e-12);
    // A circle of radius 2: curvature 1/2 along it, the arc 0.04 / 0.5.
    ASSERT_EQ(0, Step(cyl.p, floor.p, {2, 0, 0}, 0.04, 2.0, 0, adStep));
    EXPECT_NEAR(0.08, Len(adStep), 1e-9);
    EXPECT_NEAR(0.08, std::fabs(adStep[1]), 1e-9) << "along the tangent of the circle";
    // A very thin cylinder: never shorter than twice the fitting tolerance.
    ASSERT_EQ(0, Step(thin.p, floor.p, {1e-4, 0, 0}, 0.04, 2.0, 0, adStep));
    EXPECT_NEAR(2 * kTol[2], Len(adStep), 1e-12);
    EXPECT_EQ(10, Step(floor.p, wall.p, {1, 0, 0}, -1.0, 2.0, 0, adStep));
}

// Where the surfaces meet at a small angle the curve bends far more than
// either surface: a sphere of radius R cut by the plane z = h near its pole
// meets it in a circle of radius rho = sqrt(R^2 - h^2), curvature 1 / rho
// against the sphere's 1 / R, and the arc K / (1 / rho) is the step.
TEST_F(SsiStepLength, NearTangencyFollowsTheCurveNotTheSurfaces)
{
    const double R = 10.0;
    Surf ball;
    MakeSphere(&ball, R);
    for (double h : {9.0, 9.99, 9.999}) {
        SCOPED_TRACE(h);
        Surf cap;
        MakePlane(&cap, {0, 0, h}, {0, 0, 1}, {1, 0, 0});
        const double rho = std::sqrt(R * R - h * h);
        double adStep[3];
        ASSERT_EQ(0, Step(ball.p, cap.p, {rho, 0, h}, 0.04, 2.0, 1, adStep));
        EXPECT_NEAR(0.04 * rho, Len(adStep), 1e-9 * R);
        EXPECT_NEAR(0.04 * rho, std::fabs(adStep[1]), 1e-9 * R) << "along the tangent of the circle";
    }
}

TEST_F(SsiStepLength, ShrinksBetweenTheTangencyLimits)
{
    Surf floor, tilted;
    MakePlane(&floor, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    // cos 0.9875, half way from 0.98 to 0.995: b = K / (1 + 3 / 4).
    const double c = 0.9875, s = std::sqrt(1 - c * c);
    MakePlane(&tilted, {0, 0, 0}, {0, s, c}, {1, 0, 0});
    double adStep[3];
    ASSERT_EQ(0, Step(floor.p, tilted.p, {1, 0, 0}, 0.04, 2.0, 0, adStep));
    EXPECT_NEAR(0.04 / 1.75, Len(adStep), 1e-9);
}

TEST_F(SsiStepLength, EndFlagAtTheBorder)
{
    Surf floor, wall;
    MakePlane(&floor, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    MakePlane(&wall, {0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    double adUv1[2], adUv2[2], adStep[3], adPred[3];
    const P3 p = {-4.9, 0, 0};
    Uv(floor.p, p, adUv1);
    Uv(wall.p, p, adUv2);
    const double adPrev[3] = {-1, 0, 0};
    int iEnd = -1;
    // A step of 0.2 towards x = -5 crosses the border at half its length.
    ASSERT_EQ(0, int_SsiStepVector(kTol, 0.0, 0.04, 0.2, floor.p, wall.p, adUv1, adUv2, 0, -1, p.data(), adPrev, 0,
                                   adStep, adPred, &iEnd));
    EXPECT_NEAR(-5.1, adPred[0], 1e-12);
    EXPECT_EQ(1, iEnd);
    const double adInward[3] = {1, 0, 0};
    ASSERT_EQ(0, int_SsiStepVector(kTol, 0.0, 0.04, 0.2, floor.p, wall.p, adUv1, adUv2, 0, -1, p.data(), adInward,
                                   0, adStep, adPred, &iEnd));
    EXPECT_NEAR(-4.7, adPred[0], 1e-12);
    EXPECT_EQ(0, iEnd);
}

TEST(SsiStepDirection, OrientationRules)
{
    QrvErrorLogScope zLog;
    const double N1[3] = {0, 0, 1}, N2[3] = {0, 1, 0};  // N1 x N2 = -x
    double D[3];
    int iFlag = 0, bSub = 0;
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, nullptr, 1, D, &bSub));
    EXPECT_NEAR(-1.0, D[0], 1e-15);
    iFlag = 1;
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, nullptr, 1, D, &bSub));
    EXPECT_NEAR(1.0, D[0], 1e-15);
    // Flag -1 is decided by the previous step and set.
    const double adPlusX[3] = {0.3, 0, 0};
    iFlag = -1;
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, adPlusX, 1, D, &bSub));
    EXPECT_EQ(1, iFlag);
    EXPECT_NEAR(1.0, D[0], 1e-15);
    // A kept flag against the previous step: reversed, the flag unchanged.
    iFlag = 0;
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, adPlusX, 0, D, &bSub));
    EXPECT_EQ(0, iFlag);
    EXPECT_NEAR(1.0, D[0], 1e-15);
    EXPECT_EQ(0, bSub);
    // A turn by 90 degrees keeps the previous direction.
    const double adPlusY[3] = {0, 2, 0};
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, adPlusY, 0, D, &bSub));
    EXPECT_NEAR(1.0, D[1], 1e-15);
    EXPECT_EQ(1, bSub);
    // Parallel normals: the previous step, or nothing.
    bSub = 0;
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N1, &iFlag, adPlusY, 1, D, &bSub));
    EXPECT_NEAR(1.0, D[1], 1e-15);
    EXPECT_EQ(32, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N1, &iFlag, nullptr, 1, D, &bSub));
    iFlag = -1;
    EXPECT_EQ(22, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, nullptr, 1, D, &bSub));
    EXPECT_TRUE(zLog.Has("int_SsiCalcStepVectorFromNormalAndRefVector",
                         "adPrevStepVec is necessary if pbStepVectorDir is -1"));
    iFlag = 5;
    EXPECT_EQ(25, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, &iFlag, adPlusX, 1, D, &bSub));
    EXPECT_EQ(1, int_SsiCalcStepVectorFromNormalAndRefVector(kTol, N1, N2, nullptr, adPlusX, 1, D, &bSub));
}

TEST(SsiStepDirection, NormalsWithinTheAngleKeepThePreviousStep)
{
    QrvErrorLogScope zLog;
    const double dA = 0.01;
    const double N1[3] = {0, 0, 1}, N2[3] = {0, std::sin(dA), std::cos(dA)};
    const double N3[3] = {0, std::sin(dA), -std::cos(dA)};  // nearly opposite
    const double adPrev[3] = {0, 1, 1};
    double D[3];
    for (const double* N : {N2, N3}) {
        int iFlag = -1, bSub = 0;
        ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector2(kTol, 0.02, N1, N, &iFlag, adPrev, 0, D, &bSub));
        EXPECT_EQ(1, bSub);
        EXPECT_EQ(-1, iFlag) << "undecided";
        EXPECT_NEAR(std::sqrt(0.5), D[1], 1e-15);
    }
    // Outside the angle the cross product decides.
    int iFlag = 0, bSub = 0;
    ASSERT_EQ(0, int_SsiCalcStepVectorFromNormalAndRefVector2(kTol, 0.005, N1, N2, &iFlag, nullptr, 1, D, &bSub));
    EXPECT_EQ(0, bSub);
    EXPECT_NEAR(1.0, std::fabs(D[0]), 1e-12);
    const double Z[3] = {0, 0, 0};
    EXPECT_EQ(11, int_SsiCalcStepVectorFromNormalAndRefVector2(kTol, 0.005, N1, Z, &iFlag, nullptr, 1, D, &bSub));
}

} // namespace
