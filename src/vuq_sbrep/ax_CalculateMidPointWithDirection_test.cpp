#include "vuq_sbrep/ax_CalculateMidPointWithDirection.h"

#include "vuq_sbrep/CloseSFacePairTestSupport.h"
#include "vuq_sbrep/st_CloseSFacePair.h"

#include "testing/ErrorLogScope.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

using P3 = std::array<double, 3>;

const double kS = 4.0 - 2.0 * std::sqrt(2.0);  // the radius of a 45-degree ray from height 2
const double kSin = std::sqrt(0.5);

void ExpectNear(const P3& a, const double* b, double dTol, const char* acWhat)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[static_cast<size_t>(k)], b[k], dTol) << acWhat << " [" << k << "]";
}

// ---- The closed form against a plane ----

struct PlaneCase {
    const char* acName;
    P3 P, d, O, N;
    int iRc;
    P3 M, F;
};

const PlaneCase kPlaneCases[] = {
    {"straight down", {0, 0, 2}, {0, 0, -1}, {0, 0, 0}, {0, 0, 2}, 0, {0, 0, 1}, {0, 0, 0}},
    // Neither the ray nor the normal needs to be a unit vector.
    {"45 degrees", {0, 0, 2}, {3, 0, -3}, {5, 5, 0}, {0, 0, -7}, 0, {kS * kSin, 0, kS}, {kS * kSin, 0, 0}},
    {"from below", {0, 0, -2}, {0, 0, 1}, {0, 0, 0}, {0, 0, 1}, 0, {0, 0, -1}, {0, 0, 0}},
    {"on the plane", {3, 4, 0}, {0, 1, 1}, {0, 0, 0}, {0, 0, 1}, 0, {3, 4, 0}, {3, 4, 0}},
    {"straight away", {0, 0, 2}, {0, 0, 5}, {0, 0, 0}, {0, 0, 1}, -1, {}, {}},
    {"no normal", {0, 0, 2}, {0, 0, -1}, {0, 0, 0}, {0, 0, 0}, 1, {}, {}},
    {"no ray", {0, 0, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 2, {}, {}},
};

class PlaneClosedForm : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneClosedForm, GivesTheSphereThroughThePointTouchingThePlane)
{
    const PlaneCase& c = GetParam();
    QrvErrorLogScope zLog;
    double M[3] = {-9, -9, -9}, F[3] = {-9, -9, -9};
    EXPECT_EQ(c.iRc, st_CalculateMidPointFromPlaneData(1e-12, c.P.data(), c.d.data(), c.O.data(), c.N.data(), M, F));
    if (c.iRc != 0) {
        ExpectNear({-9, -9, -9}, M, 0.0, "untouched M");
        ExpectNear({-9, -9, -9}, F, 0.0, "untouched F");
        return;
    }
    ExpectNear(c.M, M, 1e-12, "M");
    ExpectNear(c.F, F, 1e-12, "F");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneClosedForm, ::testing::ValuesIn(kPlaneCases),
                         [](const ::testing::TestParamInfo<PlaneCase>& i) {
                             std::string s = i.param.acName;
                             for (char& ch : s)
                                 if (ch == ' ' || ch == '-')
                                     ch = '_';
                             return s;
                         });

TEST(PlaneClosedFormMessages, NameTheBadVector)
{
    QrvErrorLogScope zLog;
    const double P[3] = {0, 0, 1}, d[3] = {0, 0, -1}, O[3] = {0, 0, 0}, Z[3] = {0, 0, 0};
    double M[3], F[3];
    EXPECT_EQ(1, st_CalculateMidPointFromPlaneData(1e-12, P, d, O, Z, M, F));
    EXPECT_TRUE(zLog.Has("st_CalculateMidPointFromPlaneData", "invalid plane normal"));
    EXPECT_EQ(2, st_CalculateMidPointFromPlaneData(1e-12, P, Z, O, d, M, F));
    EXPECT_TRUE(zLog.Has("st_CalculateMidPointFromPlaneData", "invalid ray vector"));
}

// ---- Curves and surfaces ----

class MidPointTest : public closetest::CloseFixture {};

TEST_F(MidPointTest, CurveMidPointsMatchHandWorkedSpheres)
{
    // The x axis from -5 to 5, and the quarter circle of radius 2 about the
    // origin.
    geotest::CurvePtr pzLine = geotest::Line({-5, 0, 0}, {5, 0, 0});
    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, 2.0, 0, M_PI / 2, 1);
    struct Case {
        NW_CURVE* pzCurve;
        P3 P, d, M0;
        double t0;
        P3 M, F;
    } const azCase[] = {
        {pzLine.get(), {0, 2, 0}, {0, -1, 0}, {0, 1.5, 0}, 0.4, {0, 1, 0}, {0, 0, 0}},
        {pzLine.get(), {0, 2, 0}, {1, -1, 0}, {0.5, 1.5, 0}, 0.5, {kS * kSin, kS, 0}, {kS * kSin, 0, 0}},
        // From the centre every direction meets the circle at its radius.
        {pzArc.get(), {0, 0, 0}, {1, 1, 0}, {0.2, 0.2, 0}, 0.3, {kSin, kSin, 0}, {2 * kSin, 2 * kSin, 0}},
    };
    for (const Case& c : azCase) {
        double t = c.t0, M[3] = {c.M0[0], c.M0[1], c.M0[2]}, F[3];
        ASSERT_EQ(0, ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 1e-9, c.pzCurve, c.P.data(),
                                                                          c.d.data(), &t, M, F));
        // The foot is as exact as the projection's tolerance.
        ExpectNear(c.M, M, 1e-6, "M");
        ExpectNear(c.F, F, m_adTol[2], "F");
        // The parameter handed back is that of the foot point.
        double adAt[3];
        ASSERT_EQ(0, ax_gtptvc(m_adTol, 0, t, c.pzCurve, adAt, nullptr, nullptr));
        ExpectNear(c.F, adAt, m_adTol[2], "curve at t");
    }
}

TEST_F(MidPointTest, SurfaceMidPointsMatchHandWorkedSpheres)
{
    // A general plane z = 0 over [-5, 5]^2 and the cylinder of radius 2
    // about the z axis, angles 90 to 180 degrees.
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::SurfacePtr pzCyl = geotest::Cylinder({0, 0, 0}, 2.0, M_PI / 2, M_PI, 0, 1, 1);
    struct Case {
        NF_SURFACE* pzSurface;
        P3 P, d, M0;
        P3 M, F;
    } const azCase[] = {
        // The iteration agrees with the closed form.
        {pzPlane.get(), {0, 0, 2}, {1, 0, -1}, {0.5, 0, 1.5}, {kS * kSin, 0, kS}, {kS * kSin, 0, 0}},
        // Inside the cylinder: sqrt(1 + s^2) = 2 - s gives s = 3/4.
        {pzCyl.get(), {-1, 0, 0.5}, {0, 1, 0}, {-1, 0.5, 0.5}, {-1, 0.75, 0.5}, {-1.6, 1.2, 0.5}},
    };
    const double uv[2] = {0.5, 0.5};
    for (const Case& c : azCase) {
        double M[3] = {c.M0[0], c.M0[1], c.M0[2]}, F[3];
        ASSERT_EQ(0, ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(m_adTol, 1e-9, c.pzSurface,
                                                                            c.P.data(), c.d.data(), uv, M, F));
        ExpectNear(c.M, M, 1e-6, "M");
        ExpectNear(c.F, F, m_adTol[2], "F");
    }
}

TEST_F(MidPointTest, FailedSearchesLeaveTheOutputsAlone)
{
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pzLine = geotest::Line({-5, 0, 0}, {5, 0, 0});
    const double uv[2] = {0.5, 0.5}, P[3] = {0, 0, 2}, dAway[3] = {0, 0, 1}, dDown[3] = {1, 0, -1};
    const double Q[3] = {0, 2, 0}, dLineAway[3] = {0, 1, 0}, dLineDown[3] = {0, -1, 0}, dZero[3] = {0, 0, 0};
    struct Case {
        const char* acWhat;
        int iRc;
        std::function<int(double*, double*, double*)> call;
    } const azCase[] = {
        {"surface, pointing away", -2,
         [&](double* M, double* F, double*) {
             return ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(m_adTol, 1e-9, pzPlane.get(), P, dAway,
                                                                            uv, M, F);
         }},
        {"curve, pointing away", -2,
         [&](double* M, double* F, double* t) {
             return ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 1e-9, pzLine.get(), Q,
                                                                          dLineAway, t, M, F);
         }},
        {"curve, no direction", -2,
         [&](double* M, double* F, double* t) {
             return ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 1e-9, pzLine.get(), Q, dZero, t,
                                                                          M, F);
         }},
        // No distance can beat a tolerance of 0: the search ends at its
        // limit.
        {"surface, no convergence", -3,
         [&](double* M, double* F, double*) {
             return ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(m_adTol, 0.0, pzPlane.get(), P, dDown,
                                                                            uv, M, F);
         }},
        {"curve, no convergence", -3,
         [&](double* M, double* F, double* t) {
             return ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 0.0, pzLine.get(), Q, dLineDown,
                                                                          t, M, F);
         }},
    };
    for (const Case& c : azCase) {
        double M[3] = {0.3, 0.3, 1.0}, F[3] = {-7, -7, -7}, t = 0.45;
        EXPECT_EQ(c.iRc, c.call(M, F, &t)) << c.acWhat;
        ExpectNear({0.3, 0.3, 1.0}, M, 0.0, c.acWhat);
        ExpectNear({-7, -7, -7}, F, 0.0, c.acWhat);
        EXPECT_EQ(0.45, t) << c.acWhat;
    }
}

TEST_F(MidPointTest, MissingArgumentsAreNamed)
{
    QrvErrorLogScope zLog;
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});
    geotest::CurvePtr pzLine = geotest::Line({-5, 0, 0}, {5, 0, 0});
    const double uv[2] = {0.5, 0.5}, P[3] = {0, 0, 2}, d[3] = {0, 0, -1};
    double M[3] = {0, 0, 1}, F[3], t = 0.5;
    struct Case {
        const char* acText;
        int iRc;
    } const azCase[] = {
        {"pdParam", ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 1e-9, pzLine.get(), P, d, nullptr,
                                                                          M, F)},
        {"adMidPnt", ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 1e-9, pzLine.get(), P, d, &t,
                                                                           nullptr, F)},
        {"adPntOnNbc", ax_CalculateMidPointBetweenCurveAndPointWithDirection(m_adTol, 1e-9, pzLine.get(), P, d, &t,
                                                                             M, nullptr)},
        {"adPntOnNbf", ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(m_adTol, 1e-9, pzPlane.get(), P, d,
                                                                               uv, M, nullptr)},
        {"adPntOnFace", ax_CalculateMidPointBetweenFaceAndPointWithDirection(m_adTol, 1e-9, 0.1, nullptr, P, d, uv,
                                                                             M, nullptr)},
        {"pzNbf != 0", st_CalculateMidPoint(m_adTol, P, d, nullptr, uv, M, F)},
    };
    for (const Case& c : azCase) {
        EXPECT_EQ(99, c.iRc) << c.acText;
        EXPECT_TRUE(zLog.Raised(c.acText)) << c.acText;
    }
}

TEST_F(MidPointTest, PlanesTakeTheClosedFormAndFallBackToTheIteration)
{
    QrvErrorLogScope zLog;
    // A plane of plane type: the closed form answers.
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});
    pzPlane->type = 1;
    const double uv[2] = {0.5, 0.5}, P[3] = {0, 0, 2}, d[3] = {1, 0, -1};
    double M[3] = {0, 0, 0}, F[3];
    ASSERT_EQ(0, st_CalculateMidPoint(m_adTol, P, d, pzPlane.get(), uv, M, F));
    ExpectNear({kS * kSin, 0, kS}, M, 1e-12, "closed form M");
    ExpectNear({kS * kSin, 0, 0}, F, 1e-12, "closed form F");
    // Pointing straight away: the closed form gives no answer, and the
    // iteration that follows finds the direction reaches nothing.
    const double dAway[3] = {0, 0, 1};
    double MAway[3] = {0, 0, 3};
    EXPECT_EQ(-2, st_CalculateMidPoint(m_adTol, P, dAway, pzPlane.get(), uv, MAway, F));
    // A general surface goes to the iteration at once, which converges to
    // model tolerance 0 (0.01).
    geotest::SurfacePtr pzCyl = geotest::Cylinder({0, 0, 0}, 2.0, M_PI / 2, M_PI, 0, 1, 1);
    const double Pc[3] = {-1, 0, 0.5}, dc[3] = {0, 1, 0};
    double Mc[3] = {-1, 0.5, 0.5};
    ASSERT_EQ(0, st_CalculateMidPoint(m_adTol, Pc, dc, pzCyl.get(), uv, Mc, F));
    ExpectNear({-1, 0.75, 0.5}, Mc, 0.01, "cylinder M");
    EXPECT_NEAR(Dist(Mc, Pc), Dist(Mc, F), 0.01);
}

// ---- Faces ----

// The plate [0, 3]^2 at z = 0 with the square hole [1, 2]^2; straight down
// onto it.
class FaceMidPointTest : public closetest::CloseFixture {
protected:
    void SetUp() override
    {
        CloseFixture::SetUp();
        BuildPlateWithHole();
        m_pFace = m_zShape.vFace.at(0);
    }
    int Run(const P3& P, const P3& M0, double dBound, double M[3], double F[3], const P3& d = {0, 0, -1})
    {
        std::copy(M0.begin(), M0.end(), M);
        const double uv[2] = {0.5, 0.5};
        return ax_CalculateMidPointBetweenFaceAndPointWithDirection(m_adTol, 1e-9, dBound, m_pFace, P.data(),
                                                                    d.data(), uv, M, F);
    }
    AX_ELEMENT* m_pFace = nullptr;
};

TEST_F(FaceMidPointTest, TheFixtureIsAPlateWithAHole)
{
    EXPECT_EQ(2u, shapetest::LoopsOf(m_pFace).size());
    for (AX_ELEMENT* pLoop : shapetest::LoopsOf(m_pFace))
        EXPECT_EQ(4u, shapetest::UvcsOf(pLoop).size());
}

TEST_F(FaceMidPointTest, SpheresOverTheBoundaryTouchItsEdges)
{
    double M[3], F[3];
    // Over the hole the sphere drops in and touches the hole's edges:
    // 0.25 + (1 - s)^2 = s^2 gives s = 0.625.
    ASSERT_EQ(0, Run({1.5, 1.5, 1}, {1.5, 1.5, 0.5}, 0.2, M, F));
    ExpectNear({1.5, 1.5, 0.375}, M, 1e-6, "hole M");
    EXPECT_NEAR(0.625, Dist(M, F), 1e-6);
    EXPECT_NEAR(0.0, F[2], 1e-9);
    EXPECT_NEAR(0.5, std::fabs(F[0] - 1.5) + std::fabs(F[1] - 1.5), 1e-6) << "F on a side of the hole";
    // Beyond the outer corner (3, 3) the sphere touches the corner, whose
    // sector the centre lies outside: 2 + (1 - s)^2 = s^2 gives s = 1.5.
    ASSERT_EQ(0, Run({4, 4, 1}, {4, 4, 0}, 1.0, M, F));
    ExpectNear({4, 4, -0.5}, M, 1e-6, "corner M");
    ExpectNear({3, 3, 0}, F, 1e-6, "corner F");
}

TEST_F(FaceMidPointTest, SpheresOverTheMaterialTouchTheSurface)
{
    double M[3], F[3];
    // Beside the hole's corner (1, 1), over the material: the corner
    // would give s = 0.54, but the direction to the centre lies inside the
    // face's corner there, so the surface decides.
    ASSERT_EQ(0, Run({0.8, 0.8, 1}, {0.8, 0.8, 0.5}, 0.1, M, F));
    ExpectNear({0.8, 0.8, 0.5}, M, 1e-6, "beside the hole corner M");
    ExpectNear({0.8, 0.8, 0}, F, 1e-6, "beside the hole corner F");
    // Near the outer edge x = 3, inside: the edge would give s = 0.125.
    ASSERT_EQ(0, Run({2.9, 0.5, 0.2}, {2.9, 0.5, 0.1}, 0.05, M, F));
    ExpectNear({2.9, 0.5, 0.1}, M, 1e-6, "near the edge M");
}

TEST_F(FaceMidPointTest, CornersAreJudgedWithoutMakingEdges)
{
    // No current body to put a helper edge in, and none is made anywhere.
    const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    ax_ClearCurrentBodyForVuqInternalUse();
    double M[3], F[3];
    ASSERT_EQ(0, Run({4, 4, 1}, {4, 4, 0}, 1.0, M, F));
    ExpectNear({4, 4, -0.5}, M, 1e-6, "outer corner M");
    ASSERT_EQ(0, Run({0.8, 0.8, 1}, {0.8, 0.8, 0.5}, 0.1, M, F));
    ExpectNear({0.8, 0.8, 0.5}, M, 1e-6, "hole corner M");
    EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
}

TEST_F(FaceMidPointTest, AFaceOfDegenerateEdgesIsJudgedByItsSurface)
{
    for (AX_ELEMENT* pEdge : m_zShape.vEdge)
        shapetest::SetEdgeDegenFlag(pEdge, 1);
    double M[3], F[3];
    ASSERT_EQ(0, Run({1.5, 1.5, 1}, {1.5, 1.5, 0.5}, 0.2, M, F));
    ExpectNear({1.5, 1.5, 0.5}, M, 1e-6, "M");
    ExpectNear({1.5, 1.5, 0}, F, 1e-6, "F");
}

TEST_F(FaceMidPointTest, ARadiusBeyondTheBoundIsRefused)
{
    QrvErrorLogScope zLog;
    double M[3], F[3] = {-7, -7, -7};
    EXPECT_EQ(-2, Run({0.5, 0.5, 1}, {0.5, 0.5, 0.9}, 0.05, M, F));
    ExpectNear({0.5, 0.5, 0.9}, M, 0.0, "M untouched");
    ExpectNear({-7, -7, -7}, F, 0.0, "F untouched");
    EXPECT_TRUE(zLog.Has("ax_CalculateMidPointBetweenFaceAndPointWithDirection",
                         "radius changed too much (> dErrorUpperBnd)"));
}

TEST_F(MidPointTest, ASeamEdgeIsNeverTheFaceTouch)
{
    // Inside a cylinder of radius 2, close to its seam at angle 0: the seam
    // line would give s = 0.125 ((0.2 - s)^2 + 0.01 = s^2), the surface
    // gives (1.8 + s)^2 + 0.01 = (2 - s)^2, s = 0.75 / 7.6.
    const fptest::SeamCylinder z = AddTallSeamCylinder(2.0, 4.0);
    const double P[3] = {1.8, 0.1, 2.0}, d[3] = {1, 0, 0}, uv[2] = {0.01, 0.5};
    double M[3] = {1.9, 0.1, 2.0}, F[3];
    ASSERT_EQ(0, ax_CalculateMidPointBetweenFaceAndPointWithDirection(m_adTol, 1e-9, 0.05, z.pFace, P, d, uv, M, F));
    ExpectNear({1.8 + 0.75 / 7.6, 0.1, 2.0}, M, 1e-6, "M");
    EXPECT_NEAR(2.0, std::hypot(F[0], F[1]), 1e-6);
}

} // namespace
