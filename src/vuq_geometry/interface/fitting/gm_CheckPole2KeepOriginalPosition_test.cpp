// Pole boundaries met by the start of a boundary curve, worked by hand on a
// 3 x 3 net whose control points (0, 0), (2, 0) and (0, 2) stand apart.
#include "vuq_geometry/interface/fitting/gm_CheckPole2KeepOriginalPosition.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;

const double kTol[3] = {1e-3, 1e-12, 1e-2};

TEST(PoleKeep, OnlyCurveStartsMeetPoles)
{
    // Net point (i, j) at (i, j, 0), input v fastest.
    std::vector<double> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.insert(v.end(), {static_cast<double>(i), static_cast<double>(j), 0.0, 1.0});
    // Order 2 with 3 control points takes 5 knots.
    const double adKnot[5] = {0, 0, 0.5, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 3, v.data(), adKnot, adKnot, &pz));
    geotest::SurfacePtr pNet(pz);
    const Point3 p00{0, 0, 0}, p20{2, 0, 0}, p02{0, 2, 0}, pFar{5, 5, 0};
    // These starts lie 0.0009 and 0.0011 from the corner (0, 2, 0), one on each side of the point
    // tolerance 0.001.
    const Point3 pNear{0, 2.0009, 0}, pOff{0, 2.0011, 0};

    struct Case {
        const char* name;
        int poleU, poleV;
        std::vector<std::array<Point3, 2>> curves;
        int keepU, keepV;
    };
    // No side of the net is really collapsed: the pole codes passed in decide alone which corners
    // count, (0, 0) for either start, (2, 0) for the u end and (0, 2) for the v end. With both u
    // poles asked for, the first curve gives 2 and the third gives 1, together 3, while the second
    // starts far away and adds nothing.
    const Case aCase[] = {
        {"no pole", 0, 0, {{p00, pFar}}, 0, 0},
        {"u start met", 1, 0, {{pFar, p20}, {p00, pFar}}, 1, 0},
        {"u end met", 2, 0, {{p20, pFar}}, 2, 0},
        {"both u met by two curves", 3, 0, {{p20, pFar}, {pFar, p02}, {p00, pFar}}, 3, 0},
        {"curve ending at the pole", 3, 0, {{pFar, p00}, {pFar, p20}}, 0, 0},
        {"v start shares point (0, 0)", 1, 1, {{p00, pFar}}, 1, 1},
        {"v end", 0, 2, {{p02, pFar}, {p20, pFar}}, 0, 2},
        {"start within the tolerance", 0, 2, {{pNear, pFar}}, 0, 2},
        {"start beyond the tolerance", 0, 2, {{pOff, pFar}}, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        // vOwn keeps the curves alive while vCurve lends their raw pointers to the call, so both
        // must last until it returns.
        std::vector<CurvePtr> vOwn;
        std::vector<NW_CURVE*> vCurve;
        for (const auto& ab : c.curves) {
            vOwn.push_back(geotest::Line(ab[0], ab[1]));
            vCurve.push_back(vOwn.back().get());
        }
        // -7 is no keep code, so an output that was not written shows up.
        int iKeepU = -7, iKeepV = -7;
        ASSERT_EQ(0, gm_CheckPole2KeepOriginalPosition(kTol, pNet.get(), c.poleU, c.poleV,
                                                       static_cast<int>(vCurve.size()), vCurve.data(), &iKeepU,
                                                       &iKeepV));
        EXPECT_EQ(c.keepU, iKeepU);
        EXPECT_EQ(c.keepV, iKeepV);
    }
    int iKeep = 0;
    // The null output is refused before the surface or the curves are read, so the missing curve
    // array does not matter here.
    EXPECT_EQ(1, gm_CheckPole2KeepOriginalPosition(kTol, pNet.get(), 1, 0, 0, nullptr, &iKeep, nullptr));
}

} // namespace
