// Boundaries of the surface that the UV curves of a face come close to, on
// the plane x = 10 u, y = 10 v over the unit square.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_IsUvcCloseToBoundary.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using uvtest::P3;
using Flags = std::array<int, 4>;

class UvcCloseToBoundaryTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // The face [0, 10] x [0, 9.99]: bottom, right, top, left; the top lies
    // 0.01 below the v-max boundary. The UV curves get 2D curves and the
    // side flags given (UV-curve numbering: 1 v-min, 2 v-max, 3 u-min, 4
    // u-max, 11 to 14 in part).
    std::vector<AX_ELEMENT*> Face(const std::vector<int>& viSideFlag)
    {
        const double h = 9.99;
        const P3 a = {0, 0, 0}, b = {10, 0, 0}, c = {10, h, 0}, d = {0, h, 0};
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {a, b, c, d},
                {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
                 {3, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        EXPECT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], m_pFace));
        std::vector<AX_ELEMENT*> v = UvcsOf(m_vLoop.at(0));
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(0, ax_SetUvcBndFlag(v[i], viSideFlag.at(i)));
        return v;
    }
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(UvcCloseToBoundaryTest, FlagsByDistanceWithoutTheNeighboursBoundaries)
{
    struct Case {
        const char* what;
        std::vector<int> viSideFlag;
        size_t iUvc;
        double dDist;
        Flags aiWant;
    };
    const Case aCase[] = {
        // The bottom's neighbours lie on u-max and u-min: only v-min is
        // tested, and the bottom lies on it.
        {"bottom", {1, 14, 0, 13}, 0, 0.05, {0, 0, 1, 0}},
        // Without neighbour flags its corners reach u-min and u-max too.
        {"bottom, neighbours free", {1, 0, 0, 0}, 0, 0.05, {1, 1, 1, 0}},
        {"top, near enough", {1, 14, 0, 13}, 2, 0.05, {0, 0, 0, 1}},
        {"top, too far", {1, 14, 0, 13}, 2, 0.005, {0, 0, 0, 0}},
        // The right side's neighbour below lies on v-min: never tested.
        {"right", {1, 14, 0, 13}, 1, 0.05, {0, 1, 0, 1}},
        {"right, short distance", {1, 14, 0, 13}, 1, 0.005, {0, 1, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        const std::vector<AX_ELEMENT*> v = Face(c.viSideFlag);
        Flags ai = {0, 0, 0, 0};
        ASSERT_EQ(0, ax_IsUvcCloseToBoundary(m_adTol, c.dDist, v.at(c.iUvc), ai.data()));
        EXPECT_EQ(c.aiWant, ai);
        // Flags are only ever set.
        Flags aiSet = {1, 1, 1, 1};
        ASSERT_EQ(0, ax_IsUvcCloseToBoundary(m_adTol, c.dDist, v.at(c.iUvc), aiSet.data()));
        EXPECT_EQ((Flags{1, 1, 1, 1}), aiSet);
    }
}

TEST_F(UvcCloseToBoundaryTest, RefusesWithoutFlagsOrUvGeometry)
{
    const double h = 5.0;
    const P3 a = {0, 0, 0}, b = {10, 0, 0}, c = {10, h, 0}, d = {0, h, 0};
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {a, b, c, d},
            {{0, 1, uvtest::Line(a, b)}, {1, 2, uvtest::Line(b, c)}, {2, 3, uvtest::Line(c, d)},
             {3, 0, uvtest::Line(d, a)}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    AX_ELEMENT* pUvc = UvcsOf(m_vLoop.at(0)).at(0);
    Flags ai = {0, 0, 0, 0};
    EXPECT_EQ(2, ax_IsUvcCloseToBoundary(m_adTol, 0.05, pUvc, ai.data()));
    EXPECT_EQ(1, ax_IsUvcCloseToBoundary(m_adTol, 0.05, pUvc, nullptr));
    EXPECT_EQ((Flags{0, 0, 0, 0}), ai);
}

} // namespace
