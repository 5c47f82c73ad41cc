// The cubic through a row of points with end tangents: knots from chord
// lengths, the points at the interior knots, the tangents at the ends.
#include "gr_geometry/extension_vertex/gr_mcCrNbCv.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace grtest;

namespace {

// Builds through gr_mcCrNbCv; the curve (null on failure) is owned.
int Build(int m, const double* adP, const double* Ts, const double* Te, CurvePtr* pz)
{
    NW_CURVE* p = nullptr;
    const int iRc = gr_mcCrNbCv(kTol3, m, adP, Ts, Te, &p);
    pz->reset(p);
    return iRc;
}

void Tangent(const NW_CURVE* pz, double t, double* D)
{
    double C[3];
    ASSERT_EQ(0, nwCvVect(pz, t, 1, C, D));
}

} // namespace

TEST(GrMcCrNbCv, TwoPointsGiveTheBezierOfTheEndTangents)
{
    const double adP[6] = {0, 0, 0, 3, 0, 0}, Ts[3] = {0, 3, 0}, Te[3] = {0, -3, 0};
    CurvePtr r;
    ASSERT_EQ(0, Build(2, adP, Ts, Te, &r));
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(4, r->mord);
    ASSERT_EQ(4, r->ncpnt);
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(adKnot[i], r->knot[i]) << i;
    // Q1 = P0 + Ts / 3, Q2 = P1 - Te / 3, every weight 1.
    const double adQ[16] = {0, 0, 0, 1, 0, 1, 0, 1, 3, 1, 0, 1, 3, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ(adQ[i], r->cpnt[i]) << i;
    // On [0, 1] the end derivatives are the tangents themselves.
    double D[3];
    Tangent(r.get(), 0.0, D);
    EXPECT_NEAR(0.0, Dist(D, Ts), 1e-12);
    Tangent(r.get(), 1.0, D);
    EXPECT_NEAR(0.0, Dist(D, Te), 1e-12);
}

TEST(GrMcCrNbCv, InteriorPointsSitAtTheirChordKnots)
{
    // Seven points of a helix-like space curve with uneven spacing.
    const double adS[7] = {0.0, 0.3, 0.5, 1.1, 1.6, 2.0, 2.8};
    double adP[21];
    for (int k = 0; k < 7; ++k) {
        adP[3 * k] = 2 * std::cos(adS[k]);
        adP[3 * k + 1] = 2 * std::sin(adS[k]);
        adP[3 * k + 2] = 0.4 * adS[k];
    }
    const double Ts[3] = {0, 0.6, 0.12}, Te[3] = {-0.5, -0.4, 0.1};
    CurvePtr r;
    ASSERT_EQ(0, Build(7, adP, Ts, Te, &r));
    ASSERT_EQ(9, r->ncpnt);
    double adChord[7] = {0};
    for (int k = 1; k < 7; ++k)
        adChord[k] = adChord[k - 1] + Dist(adP + 3 * (k - 1), adP + 3 * k);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(0.0, r->knot[i]);
        EXPECT_EQ(1.0, r->knot[9 + i]);
    }
    for (int k = 0; k < 7; ++k) {
        const double t = r->knot[3 + k];
        EXPECT_NEAR(adChord[k] / adChord[6], t, 1e-15) << k;
        double C[3];
        ASSERT_EQ(0, nwCvVect(r.get(), t, 0, C, nullptr));
        EXPECT_NEAR(0.0, Dist(C, adP + 3 * k), 1e-12) << k;
    }
    // The first and last control legs carry a third of the tangents.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(adP[i] + Ts[i] / 3, r->cpnt[4 + i], 1e-14);
        EXPECT_NEAR(adP[18 + i] - Te[i] / 3, r->cpnt[4 * 7 + i], 1e-14);
    }
}

TEST(GrMcCrNbCv, DegenerateRowsAreRefused)
{
    const double T[3] = {1, 0, 0};
    CurvePtr r;
    // All points within the underflow tolerance of each other.
    const double adSame[9] = {1, 1, 1, 1, 1, 1 + 1e-14, 1, 1, 1};
    EXPECT_EQ(2, Build(3, adSame, T, T, &r));
    EXPECT_EQ(nullptr, r);
    // Two coincident points in a longer row leave a vanishing knot span: the
    // solver finds the zero pivot (its code -1) and the result is 10 x -1 + 3.
    const double adRepeat[9] = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(-7, Build(3, adRepeat, T, T, &r));
    EXPECT_EQ(nullptr, r);
    const double adRepeatLater[12] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 1, 0};
    EXPECT_EQ(-7, Build(4, adRepeatLater, T, T, &r));
    EXPECT_EQ(nullptr, r);
    // A zero underflow tolerance does not let a row of one point through to
    // the division by its length.
    const double adZeroUnderflow[3] = {1e-6, 0.0, 1e-5};
    const double adPoint[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(2, gr_mcCrNbCv(adZeroUnderflow, 3, adPoint, T, T, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, Build(1, adRepeat, T, T, &r));
    EXPECT_EQ(nullptr, r);
    EXPECT_EQ(1, Build(3, nullptr, T, T, &r));
    EXPECT_EQ(1, gr_mcCrNbCv(kTol3, 3, adRepeat, T, T, nullptr));
}
