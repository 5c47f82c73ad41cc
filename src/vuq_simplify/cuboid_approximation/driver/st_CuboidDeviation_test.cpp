// The cuboid driver's end check on boxes whose distances are worked by hand:
// a result that stands off its input, or runs on past it along the input's
// own planes, is farther than the tolerance both ways it is measured.
#include "vuq_simplify/cuboid_approximation/driver/st_CuboidDeviation.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>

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

} // namespace
