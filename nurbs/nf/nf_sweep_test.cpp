/*
 * Checks revolutions and linear sweeps of profile curves by evaluating the surfaces and comparing
 * them with geometry worked out from the profile. The fixture supplies a rational profile and puts
 * back the thread's revolution settings after each test, because two of the tests change them. The
 * revolution tests cover the exact rational form and the degree-5 approximation, the sweep tests
 * cover planar and spatial profiles, and refused input is checked by return code and, in places,
 * by error-stack text.
 */
#include "nurbs/nf/nf_sweep.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

const double c_dPi = 3.14159265358979323846;
const double c_adO[3] = {0, 0, 0};
const double c_adZ[3] = {0, 0, 1};

class NfSweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        // Saved before the first assertion, because TearDown runs even when SetUp fails and writes
        // m_zSaved back.
        m_zSaved = *zbGetRevolutionSettings();
        // A rational profile at distance 1 to 2 from the z axis.
        m_pzProfile = Curve(3, {{1, 0, 0, 1}, {2, 0, 1, 0.5}, {1, 0, 2, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
        ASSERT_NE(m_pzProfile, nullptr);
    }
    void TearDown() override
    {
        *zbGetRevolutionSettings() = m_zSaved;
        nwFreNbs(&m_pzProfile);
        nfFreNbf(&m_pzSurface);
        erClear();
    }
    // Largest deviation of the surface from the revolved profile: every
    // point must keep its profile point's height and distance from the axis.
    double RevolutionError(int n = 12) const
    {
        // The radius is taken as hypot(x, y), so this suits only surfaces revolved about the z
        // axis. The angle reached at a given v is not measured; a test that depends on it must
        // check a point itself.
        double d = 0.0;
        for (int i = 0; i <= n; ++i) {
            const Pnt p = Eval(m_pzProfile, double(i) / n);
            for (int j = 0; j <= n; ++j) {
                const Pnt q = EvalSurf(m_pzSurface, double(i) / n, double(j) / n);
                d = std::fmax(d, std::fabs(std::hypot(q[0], q[1]) - std::hypot(p[0], p[1])));
                d = std::fmax(d, std::fabs(q[2] - p[2]));
            }
        }
        return d;
    }
    ZB_REVOLUTION_SETTINGS m_zSaved{};
    NW_CURVE* m_pzProfile = nullptr;
    NF_SURFACE* m_pzSurface = nullptr;
};

TEST_F(NfSweep, QuarterRevolutionIsExact)
{
    // The angle exceeds a quarter turn by half of undflw and must still count as one segment, with
    // order 3 and 3 points in v.
    ASSERT_EQ(nfRvlNbs(&kTol, c_adO, c_adZ, c_dPi / 2 + kTol.undflw / 2, m_pzProfile, &m_pzSurface), 0);
    EXPECT_EQ(m_pzSurface->vord, 3);
    EXPECT_EQ(m_pzSurface->vcpnt, 3);
    EXPECT_EQ(m_pzSurface->uord, 3);
    EXPECT_EQ(std::vector<double>(m_pzSurface->vknot, m_pzSurface->vknot + 6), (std::vector<double>{0, 0, 0, 1, 1, 1}));
    // Middle row weights: cos 45 times the profile weights.
    const double w = std::cos(c_dPi / 4);
    // Each row holds 3 points of 4 doubles, so i + 3 is point i of the second row and offset 3 is
    // its weight.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(m_pzSurface->cpnt[(i + 3) * 4 + 3], w * Point(m_pzProfile, i)[3]);
    EXPECT_LT(RevolutionError(), 1e-12);
    // The profile starts at (1, 0, 0); a quarter turn about z takes that to (0, 1, 0), which also
    // fixes the sense of rotation.
    EXPECT_LT(Dist(EvalSurf(m_pzSurface, 0, 1), {0, 1, 0}), 1e-12);
}

TEST_F(NfSweep, FullRevolutionAndRefusals)
{
    ASSERT_EQ(nfRvlNbs(&kTol, c_adO, c_adZ, 2 * c_dPi, m_pzProfile, &m_pzSurface), 0);
    // Three quadratic segments that share their joints need 2 * 3 + 1 = 7 points.
    EXPECT_EQ(m_pzSurface->vcpnt, 7);
    EXPECT_LT(RevolutionError(), 1e-12);
    NF_SURFACE* pzOther = nullptr;
    // Zero, a negative angle and more than a full turn (7 exceeds 2 pi, about 6.283) are refused
    // alike.
    for (double dAngle : {0.0, -1.0, 7.0})
        EXPECT_EQ(nfRvlNbs(&kTol, c_adO, c_adZ, dAngle, m_pzProfile, &pzOther), 3);
    EXPECT_EQ(Top().strComment, "illegal revolution angle");
    EXPECT_EQ(nfRvlNbs(&kTol, c_adO, c_adZ, 1.0, m_pzProfile, &m_pzSurface), 2);
    EXPECT_EQ(nfRvlNbs(&kTol, c_adO, c_adZ, 1.0, nullptr, &pzOther), 1);
    const double adZero[3] = {0, 0, 0};
    EXPECT_EQ(nfRvlNbs(&kTol, c_adO, adZero, 1.0, m_pzProfile, &pzOther), 6);
    // The setter accepts 0 unchecked, so the failure shows up only when a revolution is asked for.
    ASSERT_EQ(nfSetRevMaxNumSeg(0), 0);
    EXPECT_EQ(nfRvlNbs(&kTol, c_adO, c_adZ, 1.0, m_pzProfile, &pzOther), 4);
    EXPECT_EQ(pzOther, nullptr);
}

TEST_F(NfSweep, DegreeFiveRevolution)
{
    ASSERT_EQ(nfSetRevCptType(5), 0);
    int iType = 0;
    ASSERT_EQ(nfGetRevCptType(&iType), 0);
    EXPECT_EQ(iType, 5);
    // Shift the profile to 10 units from the axis.
    const double adAxis[3] = {-9, 0, 0};
    // With the axis at x = -9 the profile's distances of 1 to 2 become 10 to 11.
    ASSERT_EQ(nfRvlNbs(&kTol, adAxis, c_adZ, c_dPi / 2, m_pzProfile, &m_pzSurface), 0);
    EXPECT_EQ(m_pzSurface->vord, 6);
    EXPECT_EQ(m_pzSurface->vcpnt, 11);
    for (int i = 0; i <= 10; ++i) {
        const Pnt p = Eval(m_pzProfile, i / 10.0);
        for (int j = 0; j <= 10; ++j) {
            const Pnt q = EvalSurf(m_pzSurface, i / 10.0, j / 10.0);
            // A polynomial cannot follow a circle exactly, hence the loose bound on the radius.
            // Rotation about z leaves the height alone, so that keeps a tight one.
            EXPECT_NEAR(std::hypot(q[0] + 9, q[1]), p[0] + 9, 1e-4);
            EXPECT_NEAR(q[2], p[2], 1e-12);
        }
    }
    EXPECT_EQ(nfSetRevCptType(2), 1);
}

TEST_F(NfSweep, SweepOfTwoDimensionalProfileLeavesItsPlane)
{
    // A planar profile lies in z = 0 and is swept by the whole vector.
    struct Sample {
        double u, v;
        Pnt expected;
    };
    struct Case {
        const char* acName;
        NW_CURVE* pzProfile;
        double adVec[3];
        std::vector<Sample> vSample;
    };
    // Polyline (0, 0), (1, 2), (3, 2) with knots 0, 0, 0.5, 1, 1: u = 0.25 is
    // the middle of its first leg, (0.5, 1), u = 0.75 that of its second, (2, 2).
    // Quarter circle of radius 1 (weights 1, sqrt(1/2), 1): u = 0.5 gives
    // (sqrt(1/2), sqrt(1/2)).
    const double r = std::sqrt(0.5);
    // Each expected point is the profile point plus v times the vector, for example (2, 2, 0) +
    // 0.5 * (1, 1, 5) = (2.5, 2.5, 2.5).
    Case aCase[] = {
        {"polyline",
         Curve(2, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 0, 1}}, {0, 0, 0.5, 1, 1}, 2, 0),
         {1, 1, 5},
         {{0.25, 0, {0.5, 1, 0}}, {0.25, 1, {1.5, 2, 5}}, {0.75, 0.5, {2.5, 2.5, 2.5}}, {1, 1, {4, 3, 5}}}},
        {"polyline moved in z only",
         Curve(2, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 0, 1}}, {0, 0, 0.5, 1, 1}, 2, 0),
         {0, 0, 3},
         {{0.25, 1, {0.5, 1, 3}}, {0, 0.5, {0, 0, 1.5}}}},
        {"rational arc",
         Curve(3, {{1, 0, 0, 1}, {1, 1, 0, r}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 1),
         {0.5, 0.25, 3},
         {{0.5, 0, {r, r, 0}}, {0.5, 1, {r + 0.5, r + 0.25, 3}}, {1, 0.5, {0.25, 1.125, 1.5}}}},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_NE(c.pzProfile, nullptr);
        ASSERT_EQ(c.pzProfile->dim, 2);
        // Starts null for each case, since nfSweepf refuses an occupied slot.
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(nfSweepf(&kTol, c.pzProfile, c.adVec, &pzSurface), 0);
        EXPECT_EQ(pzSurface->vcpnt, 2);
        for (const Sample& s : c.vSample) {
            SCOPED_TRACE(testing::Message() << "u " << s.u << ", v " << s.v);
            EXPECT_LT(Dist(EvalSurf(pzSurface, s.u, s.v), s.expected), 1e-14);
        }
        // The near row is the profile itself.
        for (int32_t i = 0; i < c.pzProfile->ncpnt; ++i)
            EXPECT_EQ(pzSurface->cpnt[i * 4 + 2], 0.0);
        nfFreNbf(&pzSurface);
        nwFreNbs(&c.pzProfile);
    }
}

TEST_F(NfSweep, SweepOfSpatialProfileAndRefusals)
{
    const double adVec[3] = {1, 1, 5};
    ASSERT_EQ(nfSweepf(&kTol, m_pzProfile, adVec, &m_pzSurface), 0);
    for (double u : {0.0, 0.3, 1.0}) {
        const Pnt p = Eval(m_pzProfile, u);
        EXPECT_LT(Dist(EvalSurf(m_pzSurface, u, 1), {p[0] + 1, p[1] + 1, p[2] + 5}), 1e-12);
        // Halfway in v is the plain midpoint only if both rows carry equal weights; u = 0.3 tests
        // this where the middle weight of 0.5 has influence.
        EXPECT_LT(Dist(EvalSurf(m_pzSurface, u, 0.5), {p[0] + 0.5, p[1] + 0.5, p[2] + 2.5}), 1e-12);
    }
    EXPECT_EQ(CpyNbf(2, m_pzProfile, m_pzSurface), 3);
    EXPECT_EQ(Top().strComment, "illegal inputs( vv < 0 or 1 < vv )");
    EXPECT_EQ(nfSweepf(&kTol, m_pzProfile, adVec, &m_pzSurface), 2);
}

} // namespace
