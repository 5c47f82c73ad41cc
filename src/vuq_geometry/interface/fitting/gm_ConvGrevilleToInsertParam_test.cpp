// Knot utilities of the fitting's knot insertion, worked by hand on a
// surface cubic in u over [0, 3] with knots 1, 2, 2 inside, linear in v over
// [0, 1], and on a trapezoid net whose strips widen from 1 to 3 across v.
#include "vuq_geometry/interface/fitting/gm_CheckNbfPatchWidth.h"
#include "vuq_geometry/interface/fitting/gm_ConvGrevilleToInsertParam.h"
#include "vuq_geometry/interface/fitting/gm_GetMultKnotSrf1Dir.h"
#include "vuq_geometry/interface/fitting/gm_GetNbfAllKnot.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Order 4 in u with the given knots (clamped), order 2 in v over [0, 1].
SurfacePtr st_CubicU(const std::vector<double>& vU)
{
    const int nu = static_cast<int>(vU.size()) - 4;
    std::vector<double> v;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {static_cast<double>(i), static_cast<double>(j), 0.0, 1.0});
    const double adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 2, nu, 2, v.data(), vU.data(), adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

TEST(FitKnotUtilities, GrevilleAbscissaToTheKnotThatPutsAControlPointThere)
{
    // Greville abscissae 0, 1/3, 1, 5/3, 7/3, 8/3, 3.
    SurfacePtr p = st_CubicU({0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 3});
    ASSERT_TRUE(p);
    struct Case {
        double x, t;
    };
    // x = 1.5 lies in interval 2: 3 x - (t4 + t5) = 4.5 - 3; x = 0.5 in
    // interval 1: 1.5 - (t3 + t4) = 1.5 - 1; x = 2.5 in interval 4:
    // 7.5 - (t6 + t7) = 7.5 - 5; x = 2.9 in interval 5: 8.7 - (3 + 3).
    for (const Case& c : {Case{1.5, 1.5}, Case{0.5, 0.5}, Case{2.5, 2.5}, Case{2.9, 2.7}}) {
        double t = -7;
        ASSERT_EQ(0, gm_ConvGrevilleToInsertParam(kTol, p.get(), 0, c.x, &t)) << c.x;
        EXPECT_NEAR(c.t, t, 1e-12) << c.x;
    }
    // Linear in v: the abscissa itself.
    double t = -7;
    ASSERT_EQ(0, gm_ConvGrevilleToInsertParam(kTol, p.get(), 1, 0.37, &t));
    EXPECT_DOUBLE_EQ(0.37, t);
    EXPECT_EQ(1, gm_ConvGrevilleToInsertParam(kTol, p.get(), 2, 0.37, &t));
}

TEST(FitKnotUtilities, AllKnotsAndMultiplicities)
{
    SurfacePtr p = st_CubicU({0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 3});
    ASSERT_TRUE(p);
    int32_t n = 0;
    double* pd = nullptr;
    ASSERT_EQ(0, gm_GetNbfAllKnot(p.get(), 0, &n, &pd));
    ASSERT_EQ(11, n);
    EXPECT_DOUBLE_EQ(2.0, pd[6]);
    EXPECT_DOUBLE_EQ(3.0, pd[10]);
    // A set pointer is reported and replaced (the caller still owns it).
    double* pdOld = pd;
    ASSERT_EQ(0, gm_GetNbfAllKnot(p.get(), 1, &n, &pd));
    EXPECT_NE(pdOld, pd);
    EXPECT_EQ(4, n);
    void* pv = pdOld;
    ax_free(&pv);
    pv = pd;
    ax_free(&pv);
    pd = nullptr;
    EXPECT_EQ(7, gm_GetNbfAllKnot(p.get(), 2, &n, &pd));
    EXPECT_EQ(1, gm_GetNbfAllKnot(nullptr, 0, &n, &pd));

    struct Case {
        std::vector<double> knots;
        int minimum, maximum;
    };
    const Case aCase[] = {
        {{0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 3}, 1, 2},
        {{0, 0, 0, 0, 1.5, 1.5, 1.5, 3, 3, 3, 3}, 3, 3},
        // No interior knot: the largest interior multiplicity 0 falls below
        // the smallest, 4.
        {{0, 0, 0, 0, 3, 3, 3, 3}, 0, 0},
    };
    for (const Case& c : aCase) {
        SurfacePtr ps = st_CubicU(c.knots);
        int32_t nMin = -7, nMax = -7;
        ASSERT_EQ(0, gm_GetMultKnotSrf1Dir(kTol, ps.get(), 0, &nMin, &nMax));
        EXPECT_EQ(c.minimum, nMin);
        EXPECT_EQ(c.maximum, nMax);
    }
}

TEST(FitKnotUtilities, PatchWidthIsTheWidestOfThreeCrossings)
{
    // u runs along the parallel sides: 1 long at v = 0, 3 long at v = 1;
    // v from y = 0 to y = 2.
    std::vector<double> v = {0, 0, 0, 1, -1, 2, 0, 1, 1, 0, 0, 1, 2, 2, 0, 1};
    const double adK[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adK, adK, &pz));
    SurfacePtr p(pz);
    struct Case {
        int dir;
        double g, h, width;
    };
    // Along u the widest crossing is v = 1: 3 (h - g). Along v both sides
    // are sqrt 5 long, the middle crossing (0.5, 0) -> (0.5, 2) only 2.
    for (const Case& c : {Case{0, 0.0, 1.0, 3.0}, Case{0, 0.25, 0.5, 0.75}, Case{1, 0.0, 1.0, std::sqrt(5.0)},
                          Case{1, 0.5, 1.0, 0.5 * std::sqrt(5.0)}}) {
        double w = -7;
        ASSERT_EQ(0, gm_CheckNbfPatchWidth(kTol, p.get(), c.dir, c.g, c.h, &w));
        EXPECT_NEAR(c.width, w, 1e-12) << c.dir << " " << c.g;
    }
    double w = 0.0;
    EXPECT_EQ(99, gm_CheckNbfPatchWidth(kTol, p.get(), 2, 0.0, 1.0, &w));
    EXPECT_EQ(1, gm_CheckNbfPatchWidth(kTol, p.get(), 0, 0.0, 1.0, nullptr));
}

} // namespace
