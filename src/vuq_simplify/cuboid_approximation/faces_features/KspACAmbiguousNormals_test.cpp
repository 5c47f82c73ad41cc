// Sample points of an S-face with cones moving into the classes of the
// cones' axis, and lists of S-faces that need no change.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACAmbiguousNormals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vuq;

// The six classes (+x, -x, +y, -y, +z, -z), each holding the points with
// the given normals.
void Fill(ST_PLANE_CALC_DATA aClass[6], const std::vector<std::vector<std::array<double, 3>>>& vNormals)
{
    for (int i = 0; i < 6; ++i) {
        aClass[i].m_eAxis = st_PlaneCalcClassAxis(i);
        aClass[i].m_iSign = st_PlaneCalcClassSign(i);
        for (const std::array<double, 3>& n : vNormals[static_cast<size_t>(i)])
            aClass[i].m_vecPoint.push_back(ST_SAMPLE_POINT{{1.0 * i, 0, 0}, {n[0], n[1], n[2]}, 1.0});
    }
}

std::vector<double> Xs(const ST_PLANE_CALC_DATA& z, int k)
{
    std::vector<double> v;
    for (const ST_SAMPLE_POINT& p : z.m_vecPoint)
        v.push_back(p.m_adNormal[k]);
    return v;
}

TEST(PriorAxisPointsTest, PointsLeaningAlongTheConeAxisJoinItsClassOfTheSameSign)
{
    ST_PLANE_CALC_DATA aClass[6];
    Fill(aClass, {{{1, 0, 0}, {0.9, 0, 0.3}}, // +x: the second leans along z
                  {{-0.9, 0, -0.2}},          // -x: leans along z
                  {{0, 1, 0}},                // +y: perpendicular to z, stays
                  {},
                  {{0.2, 0, 0.9}},            // +z: the prior axis keeps it
                  {{0, 0.3, -0.9}}});
    st_MovePointsToPriorAxis(2, 1.0 * 0.017453292519943295, aClass);
    EXPECT_EQ((std::vector<double>{1}), Xs(aClass[0], 0));
    EXPECT_TRUE(aClass[1].m_vecPoint.empty());
    EXPECT_EQ((std::vector<double>{1}), Xs(aClass[2], 1));
    // Classes of the prior axis only gain: +z from +x, -z from -x.
    EXPECT_EQ((std::vector<double>{0.9, 0.3}), Xs(aClass[4], 2));
    EXPECT_EQ((std::vector<double>{-0.9, -0.2}), Xs(aClass[5], 2));
}

TEST(PriorAxisPointsTest, NothingMovesWithoutBothClassesOfThePriorAxis)
{
    ST_PLANE_CALC_DATA aClass[6];
    Fill(aClass, {{{0.9, 0, 0.3}}, {}, {}, {}, {}, {}});
    aClass[5].m_eAxis = 1; // no class of -z
    st_MovePointsToPriorAxis(2, 0.0174, aClass);
    EXPECT_EQ(1u, aClass[0].m_vecPoint.size());
    EXPECT_TRUE(aClass[4].m_vecPoint.empty());
}

// A steep cone's pieces are walls round its axis: the points of the axis's
// classes go to the class of their larger part across it, by that part's
// own sign, whatever the class they leave (a point of -z on the +x side
// of the cone goes to +x); the other classes keep theirs.
TEST(PriorAxisPointsTest, PointsOfASteepConeGoAcrossItsAxisByTheirOwnSign)
{
    ST_PLANE_CALC_DATA aClass[6];
    Fill(aClass, {{{0.9, 0, 0.3}},                  // +x stays
                  {},
                  {},
                  {{0, -0.8, 0.5}},                 // -y stays
                  {{0.6, -0.2, 0.7}, {-0.1, 0.6, 0.7}},
                  {{0.6, 0.3, -0.7}, {-0.2, -0.6, -0.7}}});
    st_MovePointsAcrossPriorAxis(2, aClass);
    EXPECT_EQ((std::vector<double>{0.9, 0.6, 0.6}), Xs(aClass[0], 0));
    EXPECT_TRUE(aClass[1].m_vecPoint.empty());
    EXPECT_EQ((std::vector<double>{0.6}), Xs(aClass[2], 1));
    EXPECT_EQ((std::vector<double>{-0.8, -0.6}), Xs(aClass[3], 1));
    EXPECT_TRUE(aClass[4].m_vecPoint.empty());
    EXPECT_TRUE(aClass[5].m_vecPoint.empty());
}

TEST(AmbiguousNormalListTest, AnEmptyListNeedsNoChange)
{
    EXPECT_EQ(0, st_AdjustAmbiguousNormalOneDirection(nullptr, {}, 1));
    EXPECT_EQ(0, st_AdjustPlaneWithAmbiguousNormalAllInBody(nullptr, 0, nullptr, nullptr));
}

} // namespace
