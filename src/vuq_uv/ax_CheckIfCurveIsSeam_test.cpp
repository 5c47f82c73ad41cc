// Seam uses of a UV curve: an edge used twice in its loop apart, a pair used
// back to back only when consecutive uses are allowed, and a duplicate edge
// curve only when compared by geometry.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_uv/ax_CheckIfCurveIsSeam.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::P3;

class SeamUseTest : public uvtest::UvFaceFixture {
protected:
    // The answers for every UV curve of the first loop.
    std::vector<int> Seams(int bConsecutive, int bByGeometry)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0))) {
            int b = -1;
            EXPECT_EQ(0, ax_CheckIfCurveIsSeam(p, bConsecutive, bByGeometry, &b));
            v.push_back(b);
        }
        return v;
    }
};

// A cylinder cut twice along the same line by two edges with equal curves
// (edges 1 and 3), and a square with a slit: edge 1 runs in and straight
// back out, its two uses following each other.
TEST_F(SeamUseTest, PartnersByEdgeByGeometryAndBackToBack)
{
    struct Case {
        int bConsecutive, bByGeometry;
        std::vector<int> vCylinder, vSlit;
    };
    const std::vector<Case> vCase = {
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {0, 1, {0, 1, 0, 1}, {0, 0, 0, 0, 0}},
        {1, 0, {0, 0, 0, 0}, {0, 1, 1, 0, 0}},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(testing::Message() << z.bConsecutive << " " << z.bByGeometry);
        const double r = 1.0, h = 2.0;
        NewFace(uvtest::FullCylinder(r, h), {{r, 0, 0}, {r, 0, h}},
                {{0, 0, uvtest::Circle(r, 0)},
                 {0, 1, uvtest::Line({r, 0, 0}, {r, 0, h})},
                 {1, 1, uvtest::Circle(r, h)},
                 {0, 1, uvtest::Line({r, 0, 0}, {r, 0, h})}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}});
        EXPECT_EQ(z.vCylinder, Seams(z.bConsecutive, z.bByGeometry));
        const P3 a = {0, 0, 0}, b = {4, 0, 0}, c = {4, 4, 0}, d = {0, 4, 0}, e = {2, 2, 0};
        NewFace(uvtest::FullCylinder(r, h), {a, b, c, d, e},
                {{0, 1, uvtest::Line(a, b)},
                 {1, 4, uvtest::Line(b, e)},
                 {1, 2, uvtest::Line(b, c)},
                 {2, 3, uvtest::Line(c, d)},
                 {3, 0, uvtest::Line(d, a)}},
                {{{0, 1}, {1, 1}, {1, -1}, {2, 1}, {3, 1}, {4, 1}}});
        std::vector<int> vSlit = Seams(z.bConsecutive, z.bByGeometry);
        vSlit.pop_back();
        EXPECT_EQ(z.vSlit, vSlit);
    }
}

// A degenerate edge used twice apart is no seam, whatever is allowed.
TEST_F(SeamUseTest, DegenerateEdgeIsNeverASeam)
{
    const double r = 1.0;
    NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
            {{0, 0, uvtest::Circle(r, 0)}, {0, 1, uvtest::Meridian(r)}, {1, 1, uvtest::Line({0, 0, r}, {0, 0, r}), true}},
            {{{0, 1}, {2, 1}, {1, 1}, {2, 1}, {1, -1}}});
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0, 1}), Seams(1, 0));
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0, 1}), Seams(0, 1));
}

} // namespace
