#include "nurbs/it/itIscvUv.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace evaltest;

namespace {

const double kTol3[3] = {1e-6, 1e-12, 1e-5};

struct Found {
    int rc;
    std::vector<double> t;
};

Found Cross(NW_CURVE* pz, int iDir, double x, int32_t nRoom = 64)
{
    std::vector<double> v(static_cast<size_t>(nRoom > 0 ? nRoom : 1));
    int32_t n = nRoom;
    const int rc = itIscvUv(kTol3, iDir, x, pz, &n, v.data());
    v.resize(rc == 0 ? static_cast<size_t>(n) : 0);
    return {rc, v};
}

double Coord(const NW_CURVE* pz, double t, int iDir)
{
    double p[3];
    EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t, pz, p, nullptr, nullptr));
    return p[iDir];
}

class IsoLineCross : public EvalTest {};

} // namespace

// A wavy cubic in the plane crossed by iso-lines: every sign change that a
// dense walk sees is found, in curve order, and nothing else.
TEST_F(IsoLineCross, FindsEveryCrossingOfRandomCurves)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> U(-1.0, 1.0);
    for (int iCase = 0; iCase < 20; ++iCase) {
        std::vector<V4> vP;
        for (int i = 0; i < 7; ++i)
            vP.push_back({U(rng), U(rng), 0, iCase % 2 == 0 ? 1.0 : 0.5 + 0.5 * std::fabs(U(rng))});
        CurvePtr c = MakeCurve(4, vP, {0, 0, 0, 0, 0.3, 0.5, 0.8, 1, 1, 1, 1}, 2, iCase % 2);
        const int iDir = iCase % 3 == 0 ? 1 : 0;
        const double x = 0.37 * U(rng);
        std::vector<double> vRef;
        const int nStep = 20000;
        double fPrev = Coord(c.get(), 0.0, iDir) - x;
        for (int j = 1; j <= nStep; ++j) {
            const double t = double(j) / nStep, f = Coord(c.get(), t, iDir) - x;
            if (fPrev * f < 0.0)
                vRef.push_back(t);
            fPrev = f;
        }
        const Found r = Cross(c.get(), iDir, x);
        ASSERT_EQ(0, r.rc) << iCase;
        ASSERT_EQ(vRef.size(), r.t.size()) << iCase;
        for (size_t i = 0; i < vRef.size(); ++i) {
            EXPECT_NEAR(vRef[i], r.t[i], 1.0 / nStep) << iCase << " root " << i;
            EXPECT_NEAR(x, Coord(c.get(), r.t[i], iDir), 1e-7) << iCase << " root " << i;
        }
    }
}

TEST_F(IsoLineCross, StartsSpansOnTheLineAndTheRoom)
{
    // u runs 0 .. 2 .. 2 .. 4 over three spans; the middle span lies on u = 2.
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {2, 1, 0, 1}, {2, 2, 0, 1}, {4, 3, 0, 1}}, {0, 0, 1, 2, 3, 3}, 2);
    Found r = Cross(c.get(), 0, 2.0);
    ASSERT_EQ(0, r.rc);
    // the root at the end of span 1 (t = 1), then the span on the line by its end
    EXPECT_EQ(r.t, (std::vector<double>{1.0, 2.0}));

    // starting on the line: the first knot first, and not again by the first span
    r = Cross(c.get(), 0, 0.0);
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(r.t, (std::vector<double>{0.0}));
    r = Cross(c.get(), 1, 1.0);
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(r.t, (std::vector<double>{1.0}));

    // asking for one stops at the first
    CurvePtr w = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1, 2, 3, 3}, 2);
    r = Cross(w.get(), 0, 0.5, 1);
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(r.t, (std::vector<double>{0.5}));
    r = Cross(w.get(), 0, 0.5);
    EXPECT_EQ(r.t, (std::vector<double>{0.5, 1.5, 2.5}));
}

TEST_F(IsoLineCross, RefusesWhatItCannotTest)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {4, 3, 0, 1}}, {0, 0, 1, 1}, 2);
    double t[4];
    int32_t n = 4;
    EXPECT_EQ(1, itIscvUv(kTol3, 2, 0.5, c.get(), &n, t));
    EXPECT_EQ(2, itIscvUv(kTol3, 0, 0.5, nullptr, &n, t));
    n = 0;  // nothing wanted: nothing found, not a failure
    EXPECT_EQ(0, itIscvUv(kTol3, 0, 0.5, c.get(), &n, t));
    EXPECT_EQ(0, n);
    n = -3;
    EXPECT_EQ(0, itIscvUv(kTol3, 0, 0.5, c.get(), &n, t));
    EXPECT_EQ(0, n);

    // order 26 is refused before any form is built
    std::vector<V4> vP(26, V4{0, 0, 0, 1});
    std::vector<double> vK(52, 0.0);
    for (int i = 26; i < 52; ++i)
        vK[i] = 1.0;
    NW_CURVE* pzBig = nullptr;
    std::vector<double> vd;
    for (const V4& p : vP)
        vd.insert(vd.end(), p.begin(), p.end());
    if (nwStNURB2(26, 26, vd.data(), vK.data(), 2, 0, &pzBig) == 0) {
        CurvePtr big(pzBig);
        n = 4;
        EXPECT_EQ(4, itIscvUv(kTol3, 0, 0.5, big.get(), &n, t));
    } else {
        // the record cannot even be made: shape a legal one into order 26
        erClear();
        CurvePtr big = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 1, 1}, 2);
        big->mord = 26;  // as a damaged record would read
        n = 4;
        EXPECT_EQ(4, itIscvUv(kTol3, 0, 0.5, big.get(), &n, t));
        big->mord = 2;
    }
}
