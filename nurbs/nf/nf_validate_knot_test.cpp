#include "nurbs/nf/nf_validate_knot.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

using namespace evaltest;

namespace {

// Order 4 in u with an interior knot 0.5 of multiplicity m, order 2 in v.
// The two control columns on either side of the knot coincide, so the
// surface is continuous there and losing one column keeps its shape.
SurfacePtr Bicubic(int m)
{
    const int nu = 4 + m;
    std::vector<double> vU = {0, 0, 0, 0};
    vU.insert(vU.end(), static_cast<size_t>(m), 0.5);
    vU.insert(vU.end(), {1, 1, 1, 1});
    std::vector<V4> v;
    for (int i = 0; i < nu; ++i) {
        // Column 3 is the joint; columns 3 .. m (the extra ones) repeat it.
        const int c = i < 3 ? i : (i <= m ? 3 : i - m + 3);
        for (int j = 0; j < 2; ++j)
            v.push_back({double(c), 2.0 * j, 0.1 * c * c, 1.0 + 0.1 * c});
    }
    SurfacePtr s = MakeSurface(4, 2, nu, 2, v, vU, {0, 0, 1, 1});
    s->type = NF_TYPE_GENERAL;
    s->uclsflg = 0, s->vclsflg = 1, s->upolflg = 0, s->vpolflg = 0, s->uratflg = 1, s->vratflg = 1;
    return s;
}

} // namespace

// Multiplicity 4 and 5 of an order-4 knot both end at 3: one and two
// columns fewer, the shape and the flags kept.
TEST(StValidateKnot, FullMultiplicityIsReducedToOrderMinusOne)
{
    for (int m : {4, 5}) {
        SurfacePtr s = Bicubic(m);
        NF_SURFACE* pz = nullptr;
        int32_t iChanged = -1;
        ASSERT_EQ(0, st_ValidateKnot(&kTol, s.get(), &iChanged, &pz)) << m;
        SurfacePtr t(pz);
        ASSERT_EQ(1, iChanged);
        EXPECT_EQ(s->ucpnt - (m - 3), t->ucpnt) << m;
        EXPECT_EQ(2, t->vcpnt);
        const double adKnot[] = {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
        for (int i = 0; i < 11; ++i)
            EXPECT_DOUBLE_EQ(adKnot[i], t->uknot[i]) << m << " knot " << i;
        EXPECT_EQ(s->vclsflg, t->vclsflg);
        EXPECT_EQ(s->uratflg, t->uratflg);
        EXPECT_EQ(s->upolflg, t->upolflg);
        for (int a = 0; a <= 10; ++a) {
            double P[3], Q[3];
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, a / 10.0, 0.3, s.get(), P, nullptr, nullptr));
            ASSERT_EQ(0, nfGtPtVc(&kTol, 0, a / 10.0, 0.3, t.get(), Q, nullptr, nullptr));
            ExpectNear3({P[0], P[1], P[2]}, Q, 1e-12, "shape");
        }
    }
}

TEST(StValidateKnot, NothingToRemoveAndFailures)
{
    SurfacePtr s = Bicubic(3);
    NF_SURFACE* pz = nullptr;
    int32_t iChanged = -1;
    ASSERT_EQ(0, st_ValidateKnot(&kTol, s.get(), &iChanged, &pz));
    EXPECT_EQ(0, iChanged);
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, st_ValidateKnot(&kTol, s.get(), nullptr, &pz));
    EXPECT_EQ(1, st_ValidateKnot(&kTol, nullptr, &iChanged, &pz));
    erClear();
}
