#include "nurbs/analysis/itChkPntInOut1.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using evaltest::EvalTest;
using evaltest::TopError;

class PointInPolygon : public EvalTest {};

const ZB_TOL kLoose = {0.001, 1e-12, 0.002};

struct InOutCase {
    const char* name;
    double u, v;
    int answer;
};

TEST_F(PointInPolygon, UnitSquareTable)
{
    const std::vector<double> vdSquare = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    const InOutCase aCase[] = {
        {"centre", 0.5, 0.5, -1},
        {"right of it", 2, 0.5, 1},
        {"left of it", -1, 0.5, 1},
        {"on the right side", 1, 0.5, 0},
        {"on a corner", 0, 0, 0},
        {"within pnttol of the bottom", 0.5, 0.0005, 0},
        {"level with the top corner", 0.5, 1.5, 1},
        {"near the inside of a corner", 0.01, 0.99, -1},
    };
    for (const InOutCase& k : aCase) {
        int iAnswer = 7;
        EXPECT_EQ(0, itChkPntInOut1(&kLoose, k.u, k.v, 5, vdSquare.data(), &iAnswer)) << k.name;
        EXPECT_EQ(k.answer, iAnswer) << k.name;
    }
}

// The ray from (0.5, 0.5) passes through the vertex (1, 0.5): its v offset
// is moved off the axis, and the ray crosses the boundary once.
TEST_F(PointInPolygon, RayThroughVertexCountsOnce)
{
    const std::vector<double> vdDiamond = {0.5, 0, 1, 0.5, 0.5, 1, 0, 0.5, 0.5, 0};
    int iAnswer = 7;
    EXPECT_EQ(0, itChkPntInOut1(&kLoose, 0.5, 0.5, 5, vdDiamond.data(), &iAnswer));
    EXPECT_EQ(-1, iAnswer);
    EXPECT_EQ(0, itChkPntInOut1(&kLoose, 0.2, 0.5, 5, vdDiamond.data(), &iAnswer));
    EXPECT_EQ(-1, iAnswer);
    EXPECT_EQ(0, itChkPntInOut1(&kLoose, 1.2, 0.5, 5, vdDiamond.data(), &iAnswer));
    EXPECT_EQ(1, iAnswer);
}

TEST_F(PointInPolygon, BadPolygonsAreRefused)
{
    const std::vector<double> vdOpen = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0.01};
    int iAnswer = 7;
    EXPECT_EQ(20, itChkPntInOut1(&kLoose, 0.5, 0.5, 5, vdOpen.data(), &iAnswer));
    EXPECT_EQ(1, iAnswer);
    EXPECT_EQ("not closed boundary.", TopError().comment);
    iAnswer = 7;
    EXPECT_EQ(10, itChkPntInOut1(&kLoose, 0.5, 0.5, 1, vdOpen.data(), &iAnswer));
    EXPECT_EQ(1, iAnswer);
    EXPECT_EQ("pntnum less than 2.", TopError().comment);
    EXPECT_EQ("itChkPntInOut1", TopError().name);
}

} // namespace
