// Whether facing sliver curves run on top of each other, and whether one
// curve may vanish.
#include "vuq_topology/illegal_face/ax_CheckOnNbs4SliverFace.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using tjtest::P3;
using uvtest::Line;

constexpr double WIDTH = 0.05;

NW_CURVE* Polyline(const std::vector<P3>& v)
{
    std::vector<double> vd, vKnot = {0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
        vd.insert(vd.end(), {v[i][0], v[i][1], v[i][2], 1.0});
        if (i > 0 && i + 1 < v.size())
            vKnot.push_back(static_cast<double>(i) / static_cast<double>(v.size() - 1));
    }
    vKnot.insert(vKnot.end(), {1, 1});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, static_cast<int>(v.size()), vd.data(), vKnot.data(), 3, 0, &pz));
    return pz;
}

NW_CURVE* Circle(double r)
{
    std::vector<double> vd;
    for (const auto& c : uvtest::UnitCircle())
        vd.insert(vd.end(), {r * c[0] * c[2], r * c[1] * c[2], 0.0, c[2]});
    const std::vector<double> vKnot = uvtest::CircleKnots(1.0);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 9, vd.data(), vKnot.data(), 3, 1, &pz));
    return pz;
}

class SliverCurveTest : public tjtest::TangentJoinFixture {
protected:
    void SetUp() override
    {
        tjtest::TangentJoinFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0, 0, 0};
};

struct PairCase {
    const char* acName;
    NW_CURVE* pzC1;
    NW_CURVE* pzC2;
    int bSingle;
    int bOn;
    double dGap;  // when on each other
};

// Curves that lie on each other give the larger of the two distances; a
// short curve on the middle of a long one passes when what it leaves
// uncovered is shorter than the width; curves apart by more than the width, or whose
// middles drift apart, fail, also with the second chance for a lone pair.
TEST_F(SliverCurveTest, CurvesOnEachOther)
{
    const std::vector<PairCase> vCase = {
        {"parallel", Line({0, 0, 0}, {4, 0, 0}), Line({0, 0.02, 0}, {4, 0.02, 0}), 0, 1, 0.02},
        {"opposite senses", Line({0, 0, 0}, {4, 0, 0}), Line({4, 0.03, 0}, {0, 0.03, 0}), 0, 1, 0.03},
        // Each lies on the other: the long one's ends are sqrt(0.03^2 + 0.02^2)
        // from the short one's.
        {"nearly as long", Line({0, 0, 0}, {2, 0, 0}), Line({0.03, 0.02, 0}, {1.97, 0.02, 0}), 0, 1,
         std::sqrt(0.0013)},
        // The long one's ends lie sqrt(0.045^2 + 0.03^2) > 0.05 from the short
        // one, which leaves ends of 0.045 uncovered.
        {"short on the middle, short ends", Line({0, 0, 0}, {2, 0, 0}), Line({0.045, 0.03, 0}, {1.955, 0.03, 0}), 0,
         1, 0.03},
        {"too far apart", Line({0, 0, 0}, {4, 0, 0}), Line({0, 0.08, 0}, {4, 0.08, 0}), 1, 0, 0},
        {"middles drift apart", Line({0, 0, 0}, {4, 0, 0}), Polyline({{0, 0.02, 0}, {2, 0.09, 0}, {4, 0.02, 0}}), 1, 0,
         0},
    };
    for (const PairCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        for (int bSecond : {0, 1}) {
            int bOn = -1;
            double dGap = -1.0;
            if (bSecond)
                ASSERT_EQ(0, ax_CheckOnNbs4SliverFace2(m_adTol, WIDTH, c.pzC1, c.pzC2, c.bSingle, &bOn, &dGap));
            else
                ASSERT_EQ(0, ax_CheckOnNbs4SliverFace(m_adTol, WIDTH, c.pzC1, c.pzC2, &bOn, &dGap));
            EXPECT_EQ(c.bOn, bOn) << bSecond;
            if (c.bOn)
                EXPECT_NEAR(c.dGap, dGap, 1e-6) << bSecond;
            else
                EXPECT_EQ(-1.0, dGap) << bSecond;
        }
        NW_CURVE* pz1 = c.pzC1;
        NW_CURVE* pz2 = c.pzC2;
        nwFreNbs(&pz1);
        nwFreNbs(&pz2);
    }
}

struct RemovableCase {
    const char* acName;
    NW_CURVE* pzCurve;
    int bRemovable;
};

// A curve shorter than twice the width may vanish, and so may one that
// folds back on itself within the width; a circle well above the width may
// not.
TEST_F(SliverCurveTest, RemovableCurve)
{
    const std::vector<RemovableCase> vCase = {
        {"shorter than twice the width", Line({0, 0, 0}, {0.08, 0, 0}), 1},
        {"folded back", Polyline({{0, 0, 0}, {2, 0, 0}, {0, 0.03, 0}}), 1},
        {"circle", Circle(1.0), 0},
    };
    for (const RemovableCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        int bRemovable = -1;
        ASSERT_EQ(0, ax_CheckRemovableOneNbc4SliverFace(m_adTol, WIDTH, c.pzCurve, &bRemovable));
        EXPECT_EQ(c.bRemovable, bRemovable);
        NW_CURVE* pz = c.pzCurve;
        nwFreNbs(&pz);
    }
}

// The point of a circle farthest from its start is the opposite one.
TEST_F(SliverCurveTest, DividingParameterOfACircle)
{
    NW_CURVE* pz = Circle(2.0);
    double t = -1.0, d = -1.0;
    ASSERT_EQ(0, ax_GetParameter2DivideClosedEdge(m_adTol, pz, &t, &d));
    EXPECT_NEAR(0.5, t, 1e-3);
    EXPECT_NEAR(4.0, d, 1e-6);
    nwFreNbs(&pz);
}

} // namespace
