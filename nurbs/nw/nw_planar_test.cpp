/*
 * Exercises the plane check, the conic recognition and the dimension and weight conversions on
 * small curves whose answers can be worked out by hand. A test builds a curve into the fixture's
 * pointer, makes the call, and checks the return code, the outputs and, where input is refused or
 * unsolvable, the top of the error stack. The fixture clears that stack around each test and
 * releases the curve still held, so a test that builds a second curve must free the first itself.
 */
#include "nurbs/nw/nw_planar.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

const double c_dPi = 3.14159265358979323846;
// Middle weight of a 90 degree arc: the cosine of half the angle, cos 45 = sqrt(0.5), about
// 0.7071.
const double c_dH = std::sqrt(0.5);

class NwPlanar : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override
    {
        // Runs after a fatal assertion in the test body too, so the curve is released even when a
        // test stops early.
        nwFreNbs(&m_pzCurve);
        erClear();
    }
    NW_CURVE* m_pzCurve = nullptr;
};

// Exact rational quarter circle of radius r about (cx, cy, 0), from angle 0.
NW_CURVE* QuarterCircle(double r, double cx, double cy, double dScaleY = 1.0)
{
    // The points are the start, the corner where the end tangents meet, and the end. About the
    // origin, r = 2 and dScaleY = 0.5 give (2, 0), (2, 1), (0, 1), a quarter ellipse with
    // semi-axes 2 and 1.
    return Curve(3, {{cx + r, cy, 0, 1}, {cx + r, cy + r * dScaleY, 0, c_dH}, {cx, cy + r * dScaleY, 0, 1}},
                 {0, 0, 0, 1, 1, 1}, 3, 1);
}

TEST_F(NwPlanar, LinesHaveNoPlane)
{
    m_pzCurve = Curve(2, {{0, 0, 0, 1}, {1, 2, 3, 1}}, {0, 0, 1, 1});
    // Starts at a value the check is not expected to give, so that -1 proves the flag was written.
    int32_t iFlag = 5;
    ASSERT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, nullptr, nullptr), 0);
    EXPECT_EQ(iFlag, -1);
    nwFreNbs(&m_pzCurve);
    m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 1}}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 1);
    ASSERT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, nullptr, nullptr), 0);
    EXPECT_EQ(iFlag, -1);
}

TEST_F(NwPlanar, PlanesOfFlatAndTiltedCurves)
{
    // A 2D curve: only the fit z = a x + b y + d is solvable.
    m_pzCurve = Curve(3, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 2, 0);
    int32_t iFlag = 0;
    double adPoint[3];
    double adNormal[3];
    ASSERT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, adPoint, adNormal), 0);
    EXPECT_EQ(iFlag, 1);
    // With a = b = 0 the fitted plane a x + b y - z + d = 0 has the normal (0, 0, -1), which fixes
    // the sign expected here.
    EXPECT_NEAR(adNormal[0], 0.0, 1e-15);
    EXPECT_NEAR(adNormal[1], 0.0, 1e-15);
    EXPECT_NEAR(adNormal[2], -1.0, 1e-15);
    nwFreNbs(&m_pzCurve);

    // Points on the plane x + y + z = 3.
    m_pzCurve = Curve(4, {{1, 1, 1, 1}, {3, 0, 0, 0.5}, {0, 3, 0, 2}, {0, 0, 3, 1}, {2, 2, -1, 1}},
                      {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 3, 1);
    ASSERT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, adPoint, adNormal), 0);
    EXPECT_EQ(iFlag, 1);
    const double d = 1.0 / std::sqrt(3.0);
    // The sign of this normal is left open: one component is compared by magnitude, and the next
    // two lines make all three agree.
    EXPECT_NEAR(std::fabs(adNormal[0]), d, 1e-12);
    EXPECT_NEAR(adNormal[0], adNormal[1], 1e-12);
    EXPECT_NEAR(adNormal[1], adNormal[2], 1e-12);
    EXPECT_NEAR(adPoint[0] + adPoint[1] + adPoint[2], 3.0, 1e-12);

    // One point lifted off the plane.
    m_pzCurve->cpnt[4 * 4 + 2] = 1.0;
    // The fifth point now has z = 1 instead of -1, so its coordinates sum to 5 while the others
    // still sum to 3. Flag 0 with return code 0 means "not planar", not a failure.
    ASSERT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, adPoint, adNormal), 0);
    EXPECT_EQ(iFlag, 0);
}

TEST_F(NwPlanar, CoincidentPointsCannotBeSolved)
{
    m_pzCurve = Curve(3, {{1, 2, 3, 1}, {1, 2, 3, 1}, {1, 2, 3, 1}}, {0, 0, 0, 1, 1, 1});
    int32_t iFlag = 7;
    ASSERT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, nullptr, nullptr), 0);
    EXPECT_EQ(iFlag, 0);
    // An unsolvable fit still returns 0; the entry on the stack, with code 0, is what tells it
    // from a curve that is merely not flat.
    EXPECT_EQ(Top().strComment, "could not solve");
    EXPECT_EQ(Top().iCode, 0);
    // The stored comment keeps its padding.
    EXPECT_EQ(std::string(zbGetErrorStack()->aEntry[0].acComment).size(), 33u);

    // Index 3 is the weight of the first point. A zero there is an error with its own return code,
    // not an answer through the flag.
    m_pzCurve->cpnt[3] = 0.0;
    EXPECT_EQ(nwPlnChk(&kTol, m_pzCurve, &iFlag, nullptr, nullptr), 2);
    EXPECT_EQ(Top().strComment, "small weight error");
}

TEST_F(NwPlanar, RecognisesCircleAndEllipse)
{
    int32_t iKind = -1;
    double O[3], A[3], B[3], dBegin = 0, dEnd = 0;
    m_pzCurve = QuarterCircle(2.0, 1.0, 1.0);
    ASSERT_EQ(nwCvNbCo(&kTol, m_pzCurve, &iKind, O, A, B, &dBegin, &dEnd), 0);
    EXPECT_EQ(iKind, 4);
    EXPECT_NEAR(O[0], 1.0, 1e-9);
    EXPECT_NEAR(O[1], 1.0, 1e-9);
    EXPECT_NEAR(O[2], 0.0, 1e-9);
    EXPECT_NEAR(Dist({A[0], A[1], A[2]}, {0, 0, 0}), 2.0, 1e-9);
    EXPECT_NEAR(Dist({B[0], B[1], B[2]}, {0, 0, 0}), 2.0, 1e-9);
    // Just the difference is checked, because the start angle depends on how the axes A and B are
    // laid.
    EXPECT_NEAR(dEnd - dBegin, c_dPi / 2, 1e-9);
    nwFreNbs(&m_pzCurve);

    m_pzCurve = QuarterCircle(2.0, 0.0, 0.0, 0.5);
    ASSERT_EQ(nwCvNbCo(&kTol, m_pzCurve, &iKind, O, A, B, &dBegin, &dEnd), 0);
    EXPECT_EQ(iKind, 5);
    EXPECT_NEAR(Dist({O[0], O[1], O[2]}, {0, 0, 0}), 0.0, 1e-9);
    EXPECT_NEAR(Dist({A[0], A[1], A[2]}, {0, 0, 0}), 2.0, 1e-9);
    EXPECT_NEAR(Dist({B[0], B[1], B[2]}, {0, 0, 0}), 1.0, 1e-9);
}

TEST_F(NwPlanar, RecognisesParabolaAndHyperbola)
{
    int32_t iKind = -1;
    double O[3], A[3], B[3], dBegin = 0, dEnd = 0;
    // y = x^2 for x in [-1, 1]: focus (0, 1/4), focal distance 1/4.
    m_pzCurve = Curve(3, {{-1, 1, 0, 1}, {0, -1, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0, 1, 1, 1});
    // The control points give x = 2t - 1 and y = (1-t)^2 - 2t(1-t) + t^2 = (2t - 1)^2, which is y
    // = x^2 exactly.
    ASSERT_EQ(nwCvNbCo(&kTol, m_pzCurve, &iKind, O, A, B, &dBegin, &dEnd), 0);
    EXPECT_EQ(iKind, 2);
    EXPECT_NEAR(O[0], 0.0, 1e-9);
    EXPECT_NEAR(O[1], 0.25, 1e-9);
    EXPECT_NEAR(Dist({A[0], A[1], A[2]}, {0, 0, 0}), 0.25, 1e-9);
    nwFreNbs(&m_pzCurve);
    // A middle weight above 1 makes a hyperbolic arc.
    m_pzCurve = Curve(3, {{1, 0, 0, 1}, {0, 0, 0, 2}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    ASSERT_EQ(nwCvNbCo(&kTol, m_pzCurve, &iKind, O, A, B, &dBegin, &dEnd), 0);
    EXPECT_EQ(iKind, 3);
    EXPECT_GT(dEnd, dBegin);
}

TEST_F(NwPlanar, PolylineIsLineAndWavyCubicIsNoConic)
{
    int32_t iKind = -1;
    double O[3], A[3], B[3], dBegin = 0, dEnd = 0;
    m_pzCurve = Curve(2, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0.5, 1, 1});
    ASSERT_EQ(nwCvNbCo(&kTol, m_pzCurve, &iKind, O, A, B, &dBegin, &dEnd), 0);
    // The polyline bends at (1, 1) and is still reported as kind 1, so that kind does not promise
    // collinear points.
    EXPECT_EQ(iKind, 1);
    nwFreNbs(&m_pzCurve);
    // The second differences of y, -6 and 7, have opposite signs, so the curve has an inflection,
    // which no conic has.
    m_pzCurve = Curve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {2, -2, 0, 1}, {3, 1, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    ASSERT_EQ(nwCvNbCo(&kTol, m_pzCurve, &iKind, O, A, B, &dBegin, &dEnd), 0);
    EXPECT_EQ(iKind, 0);
    EXPECT_EQ(nwCvNbCo(&kTol, nullptr, &iKind, O, A, B, &dBegin, &dEnd), 1);
}

TEST_F(NwPlanar, DimensionChangeRoundTrip)
{
    m_pzCurve = Curve(3, {{1, 2, 3, 2}, {4, 5, 6, 0.5}, {7, 8, 9, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    ASSERT_EQ(nwMdDmCp(&kTol, 2, m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->dim, 2);
    ASSERT_EQ(nwMdRtCp(&kTol, 0, m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->ratflg, 0);
    // (x, y) divided by the weight, z dropped.
    EXPECT_EQ(std::vector<double>(m_pzCurve->cpnt, m_pzCurve->cpnt + 6), (std::vector<double>{1, 2, 4, 5, 7, 8}));
    ASSERT_EQ(nwMdDmCp(&kTol, 3, m_pzCurve), 0);
    EXPECT_EQ(std::vector<double>(m_pzCurve->cpnt, m_pzCurve->cpnt + 12),
              (std::vector<double>{1, 2, 0, 1, 4, 5, 0, 1, 7, 8, 0, 1}));
    // A 3D record already stores a weight of 1 per point, so making it rational must change the
    // flag alone and keep the same array.
    const double* adBefore = m_pzCurve->cpnt;
    ASSERT_EQ(nwMdRtCp(&kTol, 1, m_pzCurve), 0);
    EXPECT_EQ(m_pzCurve->cpnt, adBefore);
    EXPECT_EQ(m_pzCurve->ratflg, 1);
}

TEST_F(NwPlanar, FailedDimensionChangeLeavesCurve)
{
    m_pzCurve = Curve(3, {{1, 2, 3, 2}, {4, 5, 6, 1}, {7, 8, 9, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    // Puts the zero in the second point, so a conversion that wrote in place from the front would
    // already have altered the first point and be caught by the comparison with the copy below.
    m_pzCurve->cpnt[4 + 3] = 0.0;
    const std::vector<double> vdBefore(m_pzCurve->cpnt, m_pzCurve->cpnt + 12);
    EXPECT_EQ(nwMdDmRtCp(&kTol, 2, 0, m_pzCurve), 5);
    EXPECT_EQ(Top().strComment, "zero weight");
    EXPECT_EQ(m_pzCurve->dim, 3);
    EXPECT_EQ(m_pzCurve->ratflg, 1);
    EXPECT_EQ(std::vector<double>(m_pzCurve->cpnt, m_pzCurve->cpnt + 12), vdBefore);
    EXPECT_EQ(nwMdDmRtCp(&kTol, 2, 0, nullptr), 1);
}

} // namespace
