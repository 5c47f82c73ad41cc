// Small knot gaps found and closed; conic centres read.
#include "vuq_geometry/interface/degenerate/gm_CheckSmallKnotGap.h"
#include "vuq_geometry/interface/degenerate/gm_GetCircleCenter.h"
#include "vuq_geometry/interface/degenerate/gm_GetEllipseCenter.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fittest::CurveFitFixture;

// Builds a cubic with as many control points as its knots allow (10 knots give 6 points). The
// points zigzag between y = 0 and y = 1 with weight 1, so no two coincide. The caller has to free
// the curve.
NW_CURVE* Cubic(const std::vector<double>& vdKnot)
{
    const int n = static_cast<int>(vdKnot.size()) - 4;
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.insert(v.end(), {double(i), double(i % 2), 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, n, v.data(), vdKnot.data(), 3, 0, &pz));
    return pz;
}

class SmallKnotGap : public CurveFitFixture {};

TEST_F(SmallKnotGap, ShortSpansAreClosed)
{
    // want stays empty where nothing is found, as no knots are compared then.
    struct Case {
        std::vector<double> in, want;
        int iFound;
    };
    const Case aCase[] = {
        {{0, 0, 0, 0, 0.3, 0.30001, 1, 1, 1, 1}, {0, 0, 0, 0, 0.3, 0.3, 1, 1, 1, 1}, 1},
        // Each knot is compared with its predecessor as already moved.
        {{0, 0, 0, 0, 0.3, 0.3006, 0.3012, 1, 1, 1, 1}, {0, 0, 0, 0, 0.3, 0.3, 0.3012, 1, 1, 1, 1}, 1},
        // Repeated values only: nothing is small.
        {{0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1}, {}, 0},
    };
    for (const Case& c : aCase) {
        geotest::CurvePtr p(Cubic(c.in));
        int iFound = 7;
        // Starts as a non-null placeholder, so the null seen in the last case proves that the
        // function cleared it.
        NW_CURVE* pzOut = reinterpret_cast<NW_CURVE*>(&iFound);
        ASSERT_EQ(0, gm_CheckNbcSmallKnotGap(0.001, p.get(), &iFound, &pzOut));
        EXPECT_EQ(c.iFound, iFound);
        if (c.iFound == 0) {
            EXPECT_EQ(nullptr, pzOut);
            continue;
        }
        ASSERT_NE(nullptr, pzOut);
        // Exact comparison works because a moved knot takes over the value of another knot, with
        // no arithmetic on it.
        EXPECT_EQ(c.want, std::vector<double>(pzOut->knot, pzOut->knot + c.want.size()));
        EXPECT_EQ(c.in, std::vector<double>(p->knot, p->knot + c.in.size())) << "the input is not changed";
        nwFreNbs(&pzOut);
    }
    // A null curve gives code 1 and leaves iFound at 7, since the flag is written on success only.
    int iFound = 7;
    EXPECT_EQ(1, gm_CheckNbcSmallKnotGap(0.001, nullptr, &iFound, nullptr));
    EXPECT_EQ(7, iFound);
}

TEST_F(SmallKnotGap, SurfaceKnotsInBothDirections)
{
    // Bilinear in u, cubic in v with a 0.0004 gap.
    const std::vector<double> vdU = {0, 0, 1, 1}, vdV = {0, 0, 0, 0, 0.6, 0.6004, 1, 1, 1, 1};
    // Two rows of six points, with v running fastest, to match the 4 u knots and 10 v knots.
    std::vector<double> vdNet;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 6; ++j)
            vdNet.insert(vdNet.end(), {double(i), double(j), double(j % 2), 1.0});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 4, 2, 6, vdNet.data(), vdU.data(), vdV.data(), &pz));
    geotest::SurfacePtr p(pz);
    geotest::SetFlags(pz, 0);
    int iFound = 7;
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, gm_CheckNbfSmallKnotGap(0.001, pz, &iFound, &pzOut));
    EXPECT_EQ(1, iFound);
    ASSERT_NE(nullptr, pzOut);
    // The gap of 0.0004 is below 0.001, so 0.6004 falls back to 0.6.
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 0.6, 0.6, 1, 1, 1, 1}),
              std::vector<double>(pzOut->vknot, pzOut->vknot + 10));
    // The u span of 1 is not small, so the u knots pass through the copy unchanged.
    EXPECT_EQ(vdU, std::vector<double>(pzOut->uknot, pzOut->uknot + 4));
    nfFreNbf(&pzOut);
    // The same gap is above 0.0001, so nothing is found; the null output pointer is accepted.
    ASSERT_EQ(0, gm_CheckNbfSmallKnotGap(0.0001, pz, &iFound, nullptr));
    EXPECT_EQ(0, iFound);
}

TEST(ConicCenter, OriginOfTheForm)
{
    NW_CIRCLE zCir{};
    zCir.type = NW_TYPE_CIRCLE;
    zCir.origin[0] = 1;
    zCir.origin[1] = -2;
    zCir.origin[2] = 3;
    zCir.u_vec[0] = 1;
    zCir.v_vec[1] = 1;
    zCir.rad = 2;
    // Only the type and origin are set; the axes and radii stay zero, and the centre is still
    // expected to be read.
    NW_ELLIPSE zEll{};
    zEll.type = NW_TYPE_ELLIPSE;
    zEll.origin[0] = -4;
    zEll.origin[2] = 0.5;
    double ad[3] = {9, 9, 9};
    ASSERT_EQ(0, gm_GetCircleCenter(&zCir, ad));
    EXPECT_EQ(1.0, ad[0]);
    EXPECT_EQ(-2.0, ad[1]);
    EXPECT_EQ(3.0, ad[2]);
    // ad still holds the circle's centre, so the 0.0 expected for y shows that all three entries
    // are overwritten.
    ASSERT_EQ(0, gm_GetEllipseCenter(&zEll, ad));
    EXPECT_EQ(-4.0, ad[0]);
    EXPECT_EQ(0.0, ad[1]);
    EXPECT_EQ(0.5, ad[2]);
    // A null record gives 1 and a null result pointer 2, for both conics.
    EXPECT_EQ(1, gm_GetCircleCenter(nullptr, ad));
    EXPECT_EQ(2, gm_GetCircleCenter(&zCir, nullptr));
    EXPECT_EQ(1, gm_GetEllipseCenter(nullptr, ad));
    EXPECT_EQ(2, gm_GetEllipseCenter(&zEll, nullptr));
}

} // namespace
