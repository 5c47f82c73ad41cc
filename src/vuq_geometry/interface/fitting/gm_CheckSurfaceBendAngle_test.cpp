// Control-net bend checks worked by hand: a net whose middle u control point
// bends 171 degrees with short legs and flattens or folds by 6 degrees, the
// same along v, identical and refined nets, and nets that cannot compare.
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::Point3;
using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// A bilinear net of nu x nv points (row i, column j) over [0, 1]^2.
SurfacePtr st_Net(int nu, int nv, const std::vector<Point3>& vPoint)
{
    std::vector<double> v;
    for (const Point3& p : vPoint)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    auto Knots = [](int n) {
        std::vector<double> k{0.0};
        for (int i = 0; i < n; ++i)
            k.push_back(static_cast<double>(i) / (n - 1));
        k.push_back(1.0);
        return k;
    };
    const std::vector<double> vU = Knots(nu), vV = Knots(nv);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, nu, nv, v.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// Three points in one direction bending at the middle: legs a and b, the
// second leg turned by dTurn degrees off the straight line; two rows across
// (offset by 1 in z). bAlongV lays the bend along v.
SurfacePtr st_Bend(double a, double b, double dTurn, bool bAlongV)
{
    const double t = dTurn * M_PI / 180.0;
    const Point3 aP[3] = {{-a, 0, 0}, {0, 0, 0}, {b * std::cos(t), b * std::sin(t), 0}};
    std::vector<Point3> v;
    if (!bAlongV) {
        for (const Point3& p : aP)
            for (int j = 0; j < 2; ++j)
                v.push_back({p[0], p[1], p[2] + j});
        return st_Net(3, 2, v);
    }
    for (int i = 0; i < 2; ++i)
        for (const Point3& p : aP)
            v.push_back({p[0], p[1], p[2] + i});
    return st_Net(2, 3, v);
}

TEST(SurfaceBendAngle, ShortLegsNearlyStraightTakeTheSmallLegRows)
{
    struct Case {
        const char* name;
        double scale;  // of the legs 0.005 and 0.009
        int rows;
        double limit;
        int bad;
    };
    // 171 degrees -> 165 degrees: a drop of 6.
    const Case aCase[] = {
        {"both rows", 1.0, 2, 10.0, 1},
        {"first row: legs below 0.01, 6 > 5", 1.0, 1, 10.0, 1},
        {"no rows", 1.0, 0, 10.0, 0},
        {"no rows but 6 exceeds the limit", 1.0, 0, 5.0, 1},
        // Legs 0.01 and 0.018: only the second row (0.02, 10) applies.
        {"second row only, 6 < 10", 2.0, 2, 10.0, 0},
        {"legs 0.05 and 0.09", 10.0, 2, 10.0, 0},
    };
    for (const bool bAlongV : {false, true}) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.name) + (bAlongV ? " along v" : " along u"));
            SurfacePtr pOrg = st_Bend(0.005 * c.scale, 0.009 * c.scale, 9.0, bAlongV);
            SurfacePtr pNew = st_Bend(0.005 * c.scale, 0.009 * c.scale, 15.0, bAlongV);
            int bBad = -7;
            ASSERT_EQ(0, gm_CheckSurfaceBendAngle(kTol, c.limit, c.rows, 0, pOrg.get(), pNew.get(), &bBad));
            EXPECT_EQ(c.bad, bBad);
            // Straightening the net is no fold.
            ASSERT_EQ(0, gm_CheckSurfaceBendAngle(kTol, c.limit, c.rows, 0, pNew.get(), pOrg.get(), &bBad));
            EXPECT_EQ(0, bBad);
        }
    }
}

TEST(SurfaceBendAngle, HarmonisedNetsCompareAcrossOrdersAndKnots)
{
    SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(pPlane);
    int bBad = -7;
    ASSERT_EQ(0, gm_CheckSurfaceBendAngle(kTol, 1.0, 2, 1, pPlane.get(), pPlane.get(), &bBad));
    EXPECT_EQ(0, bBad);

    // The same plane, order 3 in u and a knot at 0.3 in v.
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfDupNbf(&zTol, 0, 3, pPlane.get(), &pz));
    int32_t iAt = 0;
    ASSERT_EQ(0, nfInsNt(&zTol, 2, 0.3, &iAt, &pz));
    SurfacePtr pRefined(pz);
    ASSERT_EQ(0, gm_CheckSurfaceBendAngle(kTol, 1.0, 2, 1, pPlane.get(), pRefined.get(), &bBad));
    EXPECT_EQ(0, bBad);
    EXPECT_EQ(41, gm_CheckSurfaceBendAngle(kTol, 1.0, 2, 0, pPlane.get(), pRefined.get(), &bBad));

    // Equal orders, different knots.
    pz = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pPlane.get(), &pz));
    ASSERT_EQ(0, nfInsNt(&zTol, 1, 0.6, &iAt, &pz));
    SurfacePtr pKnot(pz);
    EXPECT_EQ(42, gm_CheckSurfaceBendAngle(kTol, 1.0, 2, 0, pPlane.get(), pKnot.get(), &bBad));

    ASSERT_EQ(0, gm_CheckSurfaceBendAngle(kTol, 10.0, 2, 1, pPlane.get(), pKnot.get(), &bBad));
    EXPECT_EQ(0, bBad);
    // Lifting the refined net's middle v row by 0.2 (legs 0.3 and 0.7)
    // bends it to 180 - 33.7 - 15.9 = 130.4 degrees: a fold.
    pz = pRefined.get();
    for (int i = 0; i < pz->ucpnt; ++i)
        pz->cpnt[4 * (i + pz->ucpnt) + 2] = 0.2;  // row j = 1
    ASSERT_EQ(0, gm_CheckSurfaceBendAngle(kTol, 10.0, 2, 1, pPlane.get(), pRefined.get(), &bBad));
    EXPECT_EQ(1, bBad);
    EXPECT_EQ(1, gm_CheckSurfaceBendAngle(kTol, 10.0, 2, 1, pPlane.get(), nullptr, &bBad));
}

} // namespace
