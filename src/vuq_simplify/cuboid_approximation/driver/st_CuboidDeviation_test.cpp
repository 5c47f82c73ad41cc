// The cuboid driver's end check on boxes whose distances are worked by hand:
// a result that stands off its input, runs on past it along the input's own
// planes or closes over a pocket, is farther than the tolerance both ways it
// is measured; a result keeps to the main axes by where its edges lie.
#include "vuq_simplify/cuboid_approximation/driver/st_CuboidDeviation.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

class CuboidDeviationTest : public steptest::StepFixture {
protected:
    AX_ELEMENT* Box(const axtest::BrepPoint3& o, const axtest::BrepPoint3& d)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        axtest::AddBox(b, o, d);
        return reinterpret_cast<AX_ELEMENT*>(b.Body());
    }
};

// The input is the box [0, 2] x [0, 2] x [0, 1]; each result is a box too.
// Answers: the result's edges against the input, the input's edges against
// the result, the input's faces and edges against the result.
TEST_F(CuboidDeviationTest, BoxesAreAsFarAsTheirWorstSample)
{
    const struct {
        const char* acName;
        axtest::BrepPoint3 o, d;
        double dAllowed;
        std::array<bool, 3> abWithin;
    } aCase[] = {
        {"the same box", {0, 0, 0}, {2, 2, 1}, 1e-6, {true, true, true}},
        // The input's top edges lie on the taller box's sides: only its top
        // face's middle shows the 0.3.
        {"taller by 0.3, at 0.2", {0, 0, 0}, {2, 2, 1.3}, 0.2, {false, true, false}},
        {"taller by 0.3, at 0.35", {0, 0, 0}, {2, 2, 1.3}, 0.35, {true, true, true}},
        {"moved by 0.3 along x, at 0.2", {0.3, 0, 0}, {2, 2, 1}, 0.2, {false, false, false}},
        {"moved by 0.3 along x, at 0.35", {0.3, 0, 0}, {2, 2, 1}, 0.35, {true, true, true}},
        // The longer box's far edges are 0.6 past the input's faces.
        {"longer by 0.6, at 0.5", {0, 0, 0}, {2.6, 2, 1}, 0.5, {false, true, true}},
        {"longer by 0.6, at 0.65", {0, 0, 0}, {2.6, 2, 1}, 0.65, {true, true, true}},
    };
    AX_ELEMENT* const pzInput = Box({0, 0, 0}, {2, 2, 1});
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* const pzApx = Box(c.o, c.d);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.abWithin[0], st_EdgesWithinOfBody(pzApx, pzInput, c.dAllowed));
        EXPECT_EQ(c.abWithin[1], st_BodyEdgesWithinOfApx(pzInput, pzApx, c.dAllowed));
        EXPECT_EQ(c.abWithin[2], st_BodyWithinOfApx(pzInput, pzApx, c.dAllowed));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

// The input is the L of profile (0,0) (3,0) (3,1) (1,1) (1,2) (0,2) in (x, z),
// 0.2 deep along y; the result is its box [0, 3] x [0, 0.2] x [0, 2], the
// notch filled. The front and back planes of the L run on over the notch,
// so the box's edges there lie on them, 0.1 at most from the L's planes but
// 1 from the L's faces: only the trimmed faces tell.
TEST_F(CuboidDeviationTest, AResultOverANotchIsAsFarAsTheNotchsFaces)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}, 0.2));
    AX_ELEMENT* const pzInput = reinterpret_cast<AX_ELEMENT*>(b.Body());
    AX_ELEMENT* const pzApx = Box({0, 0, 0}, {3, 0.2, 2});
    for (double dAllowed : {0.4, 1.05}) {
        SCOPED_TRACE(dAllowed);
        QrvErrorLogScope zLog;
        EXPECT_EQ(dAllowed > 1, st_EdgesWithinOfBody(pzApx, pzInput, dAllowed));
        EXPECT_TRUE(st_BodyEdgesWithinOfApx(pzInput, pzApx, dAllowed));
        EXPECT_TRUE(st_BodyWithinOfApx(pzInput, pzApx, dAllowed));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

// The input is the block [0, 10]^2 x [0, 3] with a pocket [2, 8]^2 from
// z = 1 up and a boss [4, 6]^2 in it up to z = 2; the result is the whole
// block. Every edge of the block lies on the input's outer faces: only the
// inside of its top face, 1 and more above the pocket, stands off.
TEST_F(CuboidDeviationTest, AResultOverAPocketIsAsFarAsItsTopFacesInside)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddBossInPocket(b);
    AX_ELEMENT* const pzInput = reinterpret_cast<AX_ELEMENT*>(b.Body());
    AX_ELEMENT* const pzApx = Box({0, 0, 0}, {10, 10, 3});
    for (double dAllowed : {0.5, 2.5}) {
        SCOPED_TRACE(dAllowed);
        QrvErrorLogScope zLog;
        EXPECT_EQ(dAllowed > 2, st_EdgesWithinOfBody(pzApx, pzInput, dAllowed));
        EXPECT_TRUE(st_BodyWithinOfApx(pzInput, pzApx, 2.5));
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

// The box [0, 2] x [0, 2] x [0, 1] keeps to the main axes. Its edge along z
// at x = y = 2 is given a rational quadratic in its place, the weights of the middle
// point w: a straight one (as an edge projected onto a plane keeps the
// weights of the arc it came from) still keeps to them, stored with its
// coordinates times the weights, whatever the weights; one bowed by b off
// the line does not. The edge stands at x = y = 2, where weighted
// coordinates differ from the point's.
TEST_F(CuboidDeviationTest, AnEdgeKeepsToItsAxisByWhereItLiesNotByItsWeights)
{
    const struct {
        double w, b;
        bool bOnAxes;
    } aCase[] = {{1.0, 0.0, true}, {0.7, 0.0, true}, {2.5, 0.0, true}, {0.7, 0.3, false},
                 {1.0, 0.05, false}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(::testing::Message() << "weight " << c.w << ", bowed by " << c.b);
        AX_ELEMENT* const pzBox = Box({0, 0, 0}, {2, 2, 1});
        ASSERT_EQ(nullptr, st_FirstElementOffTheMainAxes(pzBox));
        AX_ELEMENT* pzEdge = nullptr;
        std::array<double, 3> a{}, e{};
        for (AX_ELEMENT* pz : axtest::BrepListOf(pzBox, AX_LIST_BODY_EDGE)) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pz, &pzStart, &pzEnd));
            ASSERT_EQ(0, ax_GetVertexGeometry(pzStart, a.data()));
            ASSERT_EQ(0, ax_GetVertexGeometry(pzEnd, e.data()));
            if (a[0] > 1 && a[1] > 1 && std::fabs(a[0] - e[0]) < 1e-12 && std::fabs(a[1] - e[1]) < 1e-12) {
                pzEdge = pz;
                break;
            }
        }
        ASSERT_NE(nullptr, pzEdge);
        const std::array<double, 3> m = {0.5 * (a[0] + e[0]) + c.b, 0.5 * (a[1] + e[1]), 0.5 * (a[2] + e[2])};
        std::vector<double> v = {a[0], a[1], a[2], 1.0, c.w * m[0], c.w * m[1], c.w * m[2], c.w, e[0], e[1], e[2], 1.0};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, v.data(), adKnot, 3, 1, &pzCurve));
        AX_ELEMENT* pzCurveElement = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurveElement));
        const int iRc = ax_ReplaceCurveGeometryKeepUv(pzCurveElement, pzCurve);
        nwFreNbs(&pzCurve);
        ASSERT_EQ(0, iRc);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.bOnAxes ? nullptr : pzEdge, st_FirstElementOffTheMainAxes(pzBox));
    }
}

} // namespace
