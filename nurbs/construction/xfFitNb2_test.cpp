/*
 * Builds ruled surfaces between pairs of curves and holds them against those curves. Two straight
 * lines give knots and control points that can be written down exactly, random rational cubics are
 * compared by evaluation along both edges, and a pair of unequal orders must be refused with a
 * null output.
 */
#include "nurbs/construction/xfFitNb2.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <random>

using namespace natest;

namespace {

class XfFitNb2 : public ProjectionTest {};

} // namespace

TEST_F(XfFitNb2, RuledSurfaceBetweenTwoCurves)
{
    // The range [2, 3] makes the normalisation visible: knot 2 becomes (2 - 2) / 1 = 0 and knot 3
    // becomes (3 - 2) / 1 = 1.
    CurvePtr a = MakeCurve(2, {{0, 0, 0, 1}, {2, 0, 0, 1}}, {2, 2, 3, 3});
    CurvePtr b = MakeCurve(2, {{0, 1, 1, 1}, {3, 1, 0, 1}}, {2, 2, 3, 3});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, xfFitNb2(&kTol, a.get(), b.get(), &pz));
    SurfacePtr s(pz);
    const double adU[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(adU[i], pz->uknot[i]);
        EXPECT_DOUBLE_EQ(adU[i], pz->vknot[i]);
    }
    // u fastest: (0,0) (1,0) (0,1) (1,1).
    const double adP[4][4] = {{0, 0, 0, 1}, {2, 0, 0, 1}, {0, 1, 1, 1}, {3, 1, 0, 1}};
    for (int i = 0; i < 4; ++i)
        for (int q = 0; q < 4; ++q)
            EXPECT_DOUBLE_EQ(adP[i][q], pz->cpnt[4 * i + q]);
    // Rational cubics: the iso-lines v = 0 and v = 1 are the curves.
    std::mt19937 g(3);
    std::uniform_real_distribution<double> d(-1, 1), w(0.6, 1.4);
    std::vector<V4> v1, v2;
    for (int i = 0; i < 5; ++i) {
        v1.push_back({d(g), d(g), d(g), w(g)});
        v2.push_back({d(g), d(g), d(g), w(g)});
    }
    // Order 4 with 5 points takes 9 knots, which leaves one interior knot, 0.4.
    const std::vector<double> vdK = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
    CurvePtr c1 = MakeCurve(4, v1, vdK, 3, 1), c2 = MakeCurve(4, v2, vdK, 3, 1);
    pz = nullptr;
    ASSERT_EQ(0, xfFitNb2(&kTol, c1.get(), c2.get(), &pz));
    SurfacePtr r(pz);
    for (int m = 0; m <= 10; ++m)
        for (int e = 0; e < 2; ++e) {
            // e is both the v value and the choice of curve, so v = 0 is held against c1 and v = 1
            // against c2.
            double P[3], Q[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, m / 10.0, e, pz, P, nullptr, nullptr));
            ASSERT_EQ(0, nwCvDiff(&kTol, 0, m / 10.0, e == 0 ? c1.get() : c2.get(), Q, nullptr, nullptr));
            ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-12, "iso-line");
        }
    // Order 3 with 3 points cannot pair with c1, which has order 4 and 5 points.
    CurvePtr q = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 1, 1, 1});
    pz = nullptr;
    EXPECT_EQ(1, xfFitNb2(&kTol, c1.get(), q.get(), &pz));
    EXPECT_EQ("ER_INPT", TopError().comment);
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(2, xfFitNb2(&kTol, nullptr, q.get(), &pz));
    erClear();
}
