/*
 * Runs sfMkSameCrv on pairs of random weighted curves and checks that both results share order,
 * control point count and interior knots while each keeps the shape of its input. Random builds a
 * curve from an order and inner knots, Inner reads the inner knots back, and a table of cases
 * gives the expected merge. Null arguments are tried last.
 */
#include "nurbs/construction/sfMkSameCrv.h"

#include "nurbs/analysis/na_testing.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <random>

using namespace natest;

namespace {

class SfMkSameCrv : public ProjectionTest {};

CurvePtr Random(unsigned uSeed, int k, const std::vector<double>& vdInner)
{
    std::mt19937 g(uSeed);
    std::uniform_real_distribution<double> d(-1, 1), w(0.6, 1.4);
    std::vector<double> vdKnot(static_cast<size_t>(k), 0.0);
    vdKnot.insert(vdKnot.end(), vdInner.begin(), vdInner.end());
    vdKnot.insert(vdKnot.end(), static_cast<size_t>(k), 1.0);
    std::vector<V4> v;
    // There are as many control points as knots less the order: k = 4 with one inner knot gives 9
    // knots and 5 points.
    for (size_t i = 0; i + k < vdKnot.size(); ++i)
        v.push_back({d(g), d(g), d(g), w(g)});
    return MakeCurve(k, v, vdKnot, 3, 1);
}

std::vector<double> Inner(const NW_CURVE* pz)
{
    // The range runs from knot mord to knot ncpnt - 1, which leaves out the mord knots at each
    // end.
    return std::vector<double>(pz->knot + pz->mord, pz->knot + pz->ncpnt);
}

} // namespace

TEST_F(SfMkSameCrv, OrdersAndInteriorKnotsAreMerged)
{
    struct Case {
        const char* name;
        int kA;
        std::vector<double> vdA;
        int kB;
        std::vector<double> vdB;
        int kOut;
        std::vector<double> vdOut;
    } const aCase[] = {
        {"cubics", 4, {0.5}, 4, {0.25, 0.5}, 4, {0.25, 0.5}},
        // The order raise leaves the raised curve in Bezier segments (0.3 three times).
        {"quadratic against cubic", 3, {0.3}, 4, {0.6}, 4, {0.3, 0.3, 0.3, 0.6}},
        {"double against simple", 4, {0.5, 0.5}, 4, {0.5}, 4, {0.5, 0.5}},
        {"knots within undflw are equal", 3, {0.5}, 3, {0.5 + 1e-13}, 3, {0.5}},
    };
    for (const Case& c : aCase) {
        CurvePtr a = Random(1, c.kA, c.vdA), b = Random(2, c.kB, c.vdB);
        NW_CURVE *pzA = nullptr, *pzB = nullptr;
        ASSERT_EQ(0, sfMkSameCrv(&kTol, a.get(), b.get(), &pzA, &pzB)) << c.name;
        CurvePtr ra(pzA), rb(pzB);
        EXPECT_EQ(c.kOut, pzA->mord) << c.name;
        EXPECT_EQ(c.kOut, pzB->mord) << c.name;
        ASSERT_EQ(pzA->ncpnt, pzB->ncpnt) << c.name;
        const std::vector<double> vA = Inner(pzA), vB = Inner(pzB);
        ASSERT_EQ(c.vdOut.size(), vA.size()) << c.name;
        for (size_t i = 0; i < vA.size(); ++i) {
            // The tolerance of 1e-12 admits the case whose knots differ by 1e-13, where no
            // insertion takes place.
            EXPECT_NEAR(c.vdOut[i], vA[i], 1e-12) << c.name;
            EXPECT_NEAR(c.vdOut[i], vB[i], 1e-12) << c.name;
        }
        // The shapes are kept.
        for (int m = 0; m <= 10; ++m) {
            for (const auto& pr : {std::make_pair(a.get(), pzA), std::make_pair(b.get(), pzB)}) {
                double P[3], Q[3];
                ASSERT_EQ(0, nwCvDiff(&kTol, 0, m / 10.0, pr.first, P, nullptr, nullptr));
                ASSERT_EQ(0, nwCvDiff(&kTol, 0, m / 10.0, pr.second, Q, nullptr, nullptr));
                ExpectNear3({P[0], P[1], P[2]}, Q, 1e-10, c.name);
            }
        }
    }
    CurvePtr a = Random(1, 3, {});
    NW_CURVE* pz = nullptr;
    // The missing out pointer is found before a copy is made, code 1; the null A fails at the copy
    // step, code 11, and pz is still null after both.
    EXPECT_EQ(1, sfMkSameCrv(&kTol, a.get(), a.get(), &pz, nullptr));
    EXPECT_EQ(11, sfMkSameCrv(&kTol, nullptr, a.get(), &pz, &pz));
    EXPECT_EQ(nullptr, pz);
    erClear();
}
