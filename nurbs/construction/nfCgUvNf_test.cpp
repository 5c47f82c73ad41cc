/*
 * Checks the eight parameter changes of nfCgUvNf by evaluating the new surface and the old one at
 * matching parameters. A second test compares knots and control points with values worked by hand,
 * applies the swap twice and goes through refused inputs. Surfaces returned by the call are handed
 * to a SurfacePtr, which frees them.
 */
#include "nurbs/construction/nfCgUvNf.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace evaltest;

namespace {

// Order 3 x 4, 5 x 6 control points, uneven knots, random rational net.
SurfacePtr Uneven()
{
    std::mt19937 g(5);
    std::uniform_real_distribution<double> d(-1, 1), w(0.6, 1.4);
    std::vector<V4> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j)
            v.push_back({i + 0.2 * d(g), j + 0.2 * d(g), d(g), w(g)});
    // Orders and counts differ between u and v and the knots are not symmetric, so a mixed-up
    // direction or a knot vector left unmirrored changes the surface.
    return MakeSurface(3, 4, 5, 6, v, {0, 0, 0, 0.3, 0.45, 1, 1, 1}, {0, 0, 0, 0, 0.2, 0.7, 1, 1, 1, 1});
}

void Point(const NF_SURFACE* pz, double u, double v, double* P)
{
    EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u, v, pz, P, nullptr, nullptr));
}

} // namespace

// Each type maps the new (s, t) to the old (u, v) as its table says: the
// surfaces agree point for point, and the input is left bit for bit.
TEST(NfCgUvNf, EveryTypeIsTheSymmetryOfTheParameterSquare)
{
    struct Case {
        int iType;
        bool bSwap, bRevU, bRevV;
    } const aCase[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false},
                       {3, false, true, false},  {4, false, true, true},  {5, true, true, true},
                       {6, true, false, true},   {7, false, false, true}};
    SurfacePtr s = Uneven();
    // 5 x 6 points of four numbers make 120 values; the u knots number 5 + 3 = 8.
    const size_t nBytes = sizeof(double) * 4 * 30;
    std::vector<double> vBefore(s->cpnt, s->cpnt + 120), vKnotU(s->uknot, s->uknot + 8);
    for (const Case& c : aCase) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfCgUvNf(&kTol, c.iType, s.get(), &pz)) << c.iType;
        SurfacePtr t(pz);
        EXPECT_EQ(c.bSwap ? s->vord : s->uord, t->uord) << c.iType;
        EXPECT_EQ(c.bSwap ? s->ucpnt : s->vcpnt, t->vcpnt) << c.iType;
        for (int a = 0; a <= 8; ++a) {
            for (int b = 0; b <= 8; ++b) {
                const double x = a / 8.0, y = b / 8.0;
                // The reversal acts on the new parameters and the swap follows. For type 2 the new
                // (0.25, 0) gives p = 0.75 and q = 0, so the old point is at u = 0, v = 0.75.
                const double p = c.bRevU ? 1 - x : x, q = c.bRevV ? 1 - y : y;
                double P[3], Q[3];
                Point(t.get(), x, y, P);
                Point(s.get(), c.bSwap ? q : p, c.bSwap ? p : q, Q);
                ExpectNear3({Q[0], Q[1], Q[2]}, P, 1e-12, ("type " + std::to_string(c.iType)).c_str());
            }
        }
        EXPECT_EQ(0, std::memcmp(vBefore.data(), s->cpnt, nBytes)) << c.iType;
        EXPECT_EQ(0, std::memcmp(vKnotU.data(), s->uknot, sizeof(double) * 8)) << c.iType;
    }
}

TEST(NfCgUvNf, HandWorkedKnotsAndFailures)
{
    SurfacePtr s = MakeSurface(2, 2, 3, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {3, 0, 0, 1}, {3, 1, 0, 1}},
                               {0, 0, 0.3, 1, 1}, {0, 0, 1, 1});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfCgUvNf(&kTol, 3, s.get(), &pz));
    SurfacePtr t(pz);
    // The inner knot 0.3 becomes 1 - 0.3 = 0.7, and the double ends change places.
    const double adKnot[] = {0, 0, 0.7, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(adKnot[i], t->uknot[i]) << i;
    // Columns in reverse order: the new first column is x = 3.
    EXPECT_DOUBLE_EQ(3.0, t->cpnt[0]);
    // In cpnt u runs fastest, so steps of four numbers go along u: x is 3, 1, 0.
    EXPECT_DOUBLE_EQ(1.0, t->cpnt[4 * 1]);
    EXPECT_DOUBLE_EQ(0.0, t->cpnt[4 * 2]);
    pz = nullptr;
    ASSERT_EQ(0, nfCgUvNf(&kTol, 1, s.get(), &pz));
    SurfacePtr once(pz);
    pz = nullptr;
    ASSERT_EQ(0, nfCgUvNf(&kTol, 1, once.get(), &pz));
    SurfacePtr twice(pz);
    // Swapping moves numbers without arithmetic, so two swaps must restore all 6 x 4 values bit
    // for bit.
    EXPECT_EQ(0, std::memcmp(s->cpnt, twice->cpnt, sizeof(double) * 24));
    // The pointer has to be null again, or the call would stop with code 2 before it looks at the
    // type.
    pz = nullptr;
    EXPECT_EQ(4, nfCgUvNf(&kTol, 8, s.get(), &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, nfCgUvNf(&kTol, 1, nullptr, &pz));
    // A second pointer to the surface that s owns, to stand for an output already in use; the call
    // must refuse it.
    NF_SURFACE* pzHeld = s.get();
    EXPECT_EQ(2, nfCgUvNf(&kTol, 1, s.get(), &pzHeld));
    erClear();
}
