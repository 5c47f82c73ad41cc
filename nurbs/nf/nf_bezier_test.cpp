// Bezier patches by knot multiplicity, per direction and for the surface.
#include "nurbs/nf/nf_bezier.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace evaltest;

namespace {

// Order 4 in u with the given u knots, order 2 in v with one span.
SurfacePtr Strip(const std::vector<double>& vdU)
{
    const int nU = static_cast<int>(vdU.size()) - 4;
    std::vector<V4> v;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({double(i), double(j), 0.0, 1.0});
    SurfacePtr p = MakeSurface(4, 2, nU, 2, v, vdU, {0, 0, 1, 1});
    p->type = 0;
    return p;
}

TEST(NurbsBezierSurface, ByKnotMultiplicity)
{
    struct Case {
        const char* acName;
        std::vector<double> vdU;
        int fU, fSurface;
    };
    const Case acCase[] = {
        {"one patch", {0, 0, 0, 0, 1, 1, 1, 1}, 1, 1},
        {"an interior knot of multiplicity 1", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 0, 0},
        {"an interior knot of multiplicity 2", {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1}, 0, 0},
        {"an interior knot of multiplicity 3", {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, 1, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr p = Strip(c.vdU);
        int f = -1;
        ASSERT_EQ(0, nfIsBezierSrf1Dir(&kTol, p.get(), 0, &f));
        EXPECT_EQ(c.fU, f);
        ASSERT_EQ(0, nfIsBezierSrf1Dir(&kTol, p.get(), 1, &f));
        EXPECT_EQ(1, f) << "linear in v";
        ASSERT_EQ(0, nfIsBezierSrf(&kTol, p.get(), &f));
        EXPECT_EQ(c.fSurface, f);
    }
}

TEST(NurbsBezierSurface, AnalyticFormsAreNotAndNullFlagsFail)
{
    SurfacePtr p = Strip({0, 0, 0, 0, 1, 1, 1, 1});
    p->type = 1;
    int f = -1;
    ASSERT_EQ(0, nfIsBezierSrf(&kTol, p.get(), &f));
    EXPECT_EQ(0, f);
    EXPECT_EQ(1, nfIsBezierSrf(&kTol, p.get(), nullptr));
    EXPECT_EQ(1, nfIsBezierSrf1Dir(&kTol, p.get(), 0, nullptr));
}

} // namespace
