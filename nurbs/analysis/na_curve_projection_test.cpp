#include "nurbs/analysis/na_curve_projection.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace evaltest;

namespace {

class CurveProjectionTest : public EvalTest {
protected:
    void SetUp() override
    {
        EvalTest::SetUp();
        m_zSaved = *zbGetThreadTol();
        *zbGetThreadTol() = ZB_TOL{1e-6, 1e-12, 1e-5};
    }
    void TearDown() override
    {
        *zbGetThreadTol() = m_zSaved;
        EvalTest::TearDown();
    }
    ZB_TOL m_zSaved{};
};

CurvePtr Arc(double dStart, double dEnd)
{
    const double c[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 2, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c, u, v, dStart, dEnd, &pz));
    return CurvePtr(pz);
}

} // namespace

// Radius-2 arc in the xy plane: the foot of (3 cos a, 3 sin a, 1) is
// (2 cos a, 2 sin a, 0) at distance sqrt(1 + 1) and the parameter is the
// arc's own (the angle, since the arc is built over [start, end]).
TEST_F(CurveProjectionTest, FootOnACircularArcMatchesTheHandValue)
{
    CurvePtr c = Arc(0.0, M_PI);
    const double a = 1.1;
    const double P[3] = {3 * std::cos(a), 3 * std::sin(a), 1.0};
    double F[3], t = 0, d = 0;
    int e = -7;
    ASSERT_EQ(0, nwCvPrp1(c.get(), P, c->knot[c->mord - 1], F, &t, &d, &e));
    // The walk stops once the residual's tangential part is below pnttol.
    ExpectNear3({2 * std::cos(a), 2 * std::sin(a), 0.0}, F, 1e-6);
    EXPECT_NEAR(std::sqrt(2.0), d, 1e-9);
    EXPECT_EQ(0, e);
    double Q[3];
    ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, c.get(), Q, nullptr, nullptr));
    ExpectNear3({F[0], F[1], F[2]}, Q, 1e-9);
}

TEST_F(CurveProjectionTest, PointsBeyondTheEndsLandOnTheEndsWithTheirFlags)
{
    const double P0[3] = {0, 0, 0}, P1[3] = {4, 0, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwCvLnNb(&kTol, 0, P0, P1, &pz));
    CurvePtr c(pz);
    const double a = c->knot[c->mord - 1], b = c->knot[c->ncpnt];
    struct Case {
        double P[3];
        double t0;
        double foot[3];
        double dist;
        int flag;
    } aCase[] = {
        {{-1, 1, 0}, 0.5 * (a + b), {0, 0, 0}, std::sqrt(2.0), 1},
        {{6, 0, 2}, a, {4, 0, 0}, std::sqrt(8.0), 2},
        {{1, 3, 0}, b, {1, 0, 0}, 3.0, 0},
        {{3, 0, 0}, a, {3, 0, 0}, 0.0, 0},  // on the curve: itself
    };
    for (const Case& k : aCase) {
        double F[3], t, d;
        int e;
        ASSERT_EQ(0, nwCvPrp1(c.get(), k.P, k.t0, F, &t, &d, &e));
        ExpectNear3({k.foot[0], k.foot[1], k.foot[2]}, F, 1e-9);
        EXPECT_NEAR(k.dist, d, 1e-9);
        EXPECT_EQ(k.flag, e);
        if (k.flag == 1) {
            EXPECT_EQ(a, t);
        } else if (k.flag == 2) {
            EXPECT_EQ(b, t);
        }
    }
}

TEST_F(CurveProjectionTest, NullCurveIsRefused)
{
    const double P[3] = {0, 0, 0};
    EXPECT_EQ(1, nwCvPrp1(nullptr, P, 0.0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("nwCvPrp1", TopError().name);
    EXPECT_EQ("NULL_Input", TopError().comment);
}
