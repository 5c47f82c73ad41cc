// Work copies of curves and surfaces: unpacking, accessors, packing.
#include "vuq_apx/knot_removal/ax_WorkNurbs.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A rational quadratic 2D curve: the homogeneous points come back with z = 0
// and its weights, and packing gives the same curve in 3D.
TEST(WorkNbc, RationalPlanarCurveRoundTrip)
{
    const double adCpnt[] = {1, 0, 0, 1, 0.7071067811865476, 0.7071067811865476, 0, 0.7071067811865476, 0, 1, 0, 1};
    const double adKnot[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 2, 1, &pz));
    WORK_NBC z;
    ASSERT_EQ(0, ax_GetWorkNbc(pz, &z));
    EXPECT_EQ(3, z.order);
    EXPECT_EQ(3, z.nCntrl);
    double a[4] = {9, 9, 9, 9};
    ASSERT_EQ(0, ax_GetWorkNbcCntrl(&z, 1, a));
    EXPECT_DOUBLE_EQ(0.7071067811865476, a[0]);
    EXPECT_DOUBLE_EQ(0.7071067811865476, a[1]);
    EXPECT_DOUBLE_EQ(0.0, a[2]);
    EXPECT_DOUBLE_EQ(0.7071067811865476, a[3]);

    // Bad indices leave the point alone.
    const double adKeep[4] = {5, 6, 7, 8};
    double b[4] = {5, 6, 7, 8};
    for (int i : {-1, 3}) {
        EXPECT_EQ(2, ax_GetWorkNbcCntrl(&z, i, b));
        EXPECT_EQ(2, ax_SetWorkNbcCntrl(&z, i, adKeep));
    }
    EXPECT_EQ(5, b[0]);
    EXPECT_EQ(1, ax_GetWorkNbcCntrl(&z, 0, nullptr));
    erClear();

    // Set then pack: the new point and the rest as they were.
    const double adNew[4] = {0.5, 0.5, 0.25, 0.5};
    ASSERT_EQ(0, ax_SetWorkNbcCntrl(&z, 1, adNew));
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, nwStNURB(z.order, z.nCntrl, z.adCntrl, z.adKnot, &pzOut));
    double c[4];
    ASSERT_EQ(0, nwGetXYZW(pzOut, 1, c));
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(adNew[k], c[k]);
    ASSERT_EQ(0, nwGetXYZW(pzOut, 2, c));
    EXPECT_DOUBLE_EQ(0.0, c[0]);
    EXPECT_DOUBLE_EQ(1.0, c[1]);
    EXPECT_DOUBLE_EQ(0.0, c[2]);
    EXPECT_DOUBLE_EQ(1.0, c[3]);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(adKnot[k], pzOut->knot[k]);
    nwFreNbs(&pzOut);
    ax_FreeWorkNbc(&z);
    EXPECT_EQ(nullptr, z.adKnot);
    nwFreNbs(&pz);
    EXPECT_EQ(1, ax_GetWorkNbc(pz, nullptr));
    erClear();
}

// Rows run along u: point (i, j) of a 3 x 2 net sits at i * 2 + j, and the
// row is checked before the column.
TEST(WorkNbf, RowMajorNetAndIndexChecks)
{
    std::vector<double> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {double(i), double(j), double(10 * i + j), 1.0});
    const double adU[] = {0, 0, 0, 1, 1, 1}, adV[] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 2, 3, 2, v.data(), adU, adV, &pz));
    WORK_NBF z;
    ASSERT_EQ(0, ax_GetWorkNbf(pz, &z));
    EXPECT_EQ(3, z.nUCntrl);
    EXPECT_EQ(2, z.nVCntrl);
    double a[4];
    ASSERT_EQ(0, ax_GetWorkNbfCntrl(&z, 2, 1, a));
    EXPECT_EQ(21.0, a[2]);
    EXPECT_EQ(21.0, z.adCntrl[4 * (2 * 2 + 1) + 2]);
    EXPECT_EQ(2, ax_GetWorkNbfCntrl(&z, 3, 7, a));
    EXPECT_EQ(3, ax_GetWorkNbfCntrl(&z, 0, 2, a));
    EXPECT_EQ(3, ax_SetWorkNbfCntrl(&z, 0, -1, a));
    erClear();
    const double adP[4] = {4, 4, 4, 2};
    ASSERT_EQ(0, ax_SetWorkNbfCntrl(&z, 1, 0, adP));
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, ax_GetNurbsSurfaceFromWork(&z, &pzOut));
    std::vector<double> vBack(v.size());
    ASSERT_EQ(0, nfGetDbl(pzOut, vBack.data(), nullptr, nullptr));
    v[4 * 2 + 0] = 4, v[4 * 2 + 1] = 4, v[4 * 2 + 2] = 4, v[4 * 2 + 3] = 2;
    EXPECT_EQ(v, vBack);
    nfFreNbf(&pzOut);
    ax_FreeWorkNbf(&z);
    nfFreNbf(&pz);
}

TEST(CalcDist4D, WeightCountsLikeACoordinate)
{
    const double a[4] = {1, 2, 3, 1}, b[4] = {1, 2, 3, 4}, c[4] = {0, 0, 0, 0};
    double d = -1;
    ASSERT_EQ(0, ax_CalcDist4D(a, a, &d));
    EXPECT_EQ(0.0, d);
    ASSERT_EQ(0, ax_CalcDist4D(a, b, &d));
    EXPECT_DOUBLE_EQ(3.0, d);
    ASSERT_EQ(0, ax_CalcDist4D(a, c, &d));
    EXPECT_DOUBLE_EQ(std::sqrt(15.0), d);
    EXPECT_EQ(1, ax_CalcDist4D(a, nullptr, &d));
    erClear();
}

} // namespace
