// Ordinary parts with end vectors from the 3D curve: lines on a plane come
// back as lines, vectors are sized, clipped and snapped as worked by hand,
// and a tangent that cannot be split sends the part to plain interpolation.
#include "nurbs/uv/ap_MkNubSE.h"

#include "nurbs/uv/UvInterpTestSupport.h"
#include "nurbs/uv/uvMkNubs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace uvinterptest;

class ApMkNubSETest : public UvTest {
protected:
    SurfacePtr m_pzPlane = SquarePlane(10.0);
    // The line (1 + 2t, 2 + t, 0) over t in [0, 3].
    CurvePtr m_pzLine = MakeCurve(2, {{1, 2, 0, 1}, {7, 5, 0, 1}}, {0, 0, 3, 3});
};

void ExpectUv(std::array<double, 2> a, double u, double v, double dTol, const std::string& acWhat)
{
    EXPECT_NEAR(u, a[0], dTol) << acWhat;
    EXPECT_NEAR(v, a[1], dTol) << acWhat;
}

std::vector<Pt> OnLine(const std::vector<double>& vdT)
{
    std::vector<Pt> v;
    for (double t : vdT)
        v.push_back({t, t, 1 + 2 * t, 2 + t});
    return v;
}

TEST_F(ApMkNubSETest, ALineOnAPlaneComesBackAsTheLine)
{
    // Chord mode, four points: both vectors are the whole chord Q3 - Q0, the
    // Bezier of a line at uniform speed.
    TablePtr pzTable = MakeTable(m_pzPlane.get(), OnLine({0, 1, 2, 3}));
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_MkNubSE(m_pzLine.get(), m_pzPlane.get(), pzTable.get(), 0, &pzOut));
    CurvePtr pz(pzOut);
    EXPECT_EQ(4, pz->ncpnt);
    for (double s = 0; s <= 3.0; s += 0.25)
        ExpectUv(UvOf(pz.get(), s), 1 + 2 * s, 2 + s, 1e-12, "s = " + std::to_string(s));
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(ApMkNubSETest, ParameterModeScalesTheTangentByTheEndSteps)
{
    // w = (2, 1); E start = w (t1 - t0) = (1, 0.5) and C'(s0) = E / (s2 - s0).
    TablePtr pzTable = MakeTable(m_pzPlane.get(), OnLine({0, 0.5, 1.5, 2.0, 3.0}));
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_MkNubSE(m_pzLine.get(), m_pzPlane.get(), pzTable.get(), 1, &pzOut));
    CurvePtr pz(pzOut);
    ASSERT_EQ(5, pz->ncpnt);
    std::array<double, 2> d;
    UvOf(pz.get(), 0.0, &d);
    ExpectUv(d, 1.0 / 1.5, 0.5 / 1.5, 1e-12, "start derivative");
    UvOf(pz.get(), 3.0, &d);
    ExpectUv(d, 2.0 / 1.5, 1.0 / 1.5, 1e-12, "end derivative");
    ExpectUv(UvOf(pz.get(), 1.5), 4, 3.5, 1e-12, "middle point");
}

TEST_F(ApMkNubSETest, ChordModeSizesByTheChordAndItsProjection)
{
    const double kC80 = std::cos(80.0 / 180.0 * kPi), kS80 = std::sin(80.0 / 180.0 * kPi);
    TablePtr pzTable = MakeTable(m_pzPlane.get(), {{0, 0, 1, 1}, {0, 1, 2, 1}, {0, 2, 3, 1}, {0, 3, 5, 1}});
    struct Case {
        const char* name;
        double w0[2], w1[2];
        double E[4];
    };
    // Chord (4, 0) at both ends.
    const Case aCase[] = {
        {"along the chord", {1, 0}, {2, 0}, {2, 0, 4, 0}},  // lengths 4 x |w| / 2
        {"against the chord", {-2, 0}, {2, 0}, {-1.2, 0, 4, 0}},  // 0.3 |C0|
        {"at 60 degrees", {1, std::sqrt(3.0)}, {2, 0}, {2, 2 * std::sqrt(3.0), 4, 0}},  // min(4, 3 x 2)
        // 3 x 4 cos 80 is below the chord.
        {"at 80 degrees", {2 * kC80, 2 * kS80}, {2, 0}, {12 * kC80 * kC80, 12 * kC80 * kS80, 4, 0}},
    };
    for (const Case& c : aCase) {
        double E[4];
        ASSERT_EQ(0, ap_AdjustTerminalVector(c.w0, c.w1, pzTable.get(), 0, E)) << c.name;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(c.E[k], E[k], 1e-12) << c.name << " " << k;
    }
    const double adZero[2] = {0, 0}, adOne[2] = {1, 0};
    double E[4];
    EXPECT_EQ(-1, ap_AdjustTerminalVector(adZero, adOne, pzTable.get(), 0, E));
    EXPECT_EQ(0, ErrorCount());
    EXPECT_EQ(1, ap_AdjustTerminalVector(adOne, adOne, pzTable.get(), 0, nullptr));
}

TEST_F(ApMkNubSETest, VectorsLeavingTheRangeLoseThatComponent)
{
    struct Case {
        double uv[2], w[2], expect[2];
    };
    const Case aCase[] = {
        {{0, 5}, {-1, 2}, {0, 2}},   // u low, pointing out
        {{0, 5}, {1, 2}, {1, 2}},    // u low, pointing in
        {{10, 10}, {1, 1}, {0, 0}},  // corner
        {{5, 0}, {3, -1}, {3, 0}},   // v low
        {{5, 5}, {-4, -4}, {-4, -4}},
    };
    for (const Case& c : aCase) {
        double w0[2] = {c.w[0], c.w[1]}, w1[2] = {c.w[0], c.w[1]};
        ASSERT_EQ(0, ap_CheckVectorOutOfSurf(c.uv, w0, c.uv, w1, m_pzPlane.get()));
        EXPECT_EQ(c.expect[0], w0[0]);
        EXPECT_EQ(c.expect[1], w0[1]);
        EXPECT_EQ(c.expect[0], w1[0]);
    }
    double w[2] = {1, 1};
    EXPECT_EQ(1, ap_CheckVectorOutOfSurf(w, w, w, w, nullptr));
    EXPECT_EQ("NULL input ( adVecUV )", TopError().comment);
}

TEST_F(ApMkNubSETest, EndVectorsAreSnappedOntoTheBoundaryTheyFollow)
{
    const double kDeg = 3.14159265358979323846 / 180.0;
    struct Case {
        const char* name;
        double u, v;       // the point
        double D[3];       // 3D tangent
        double phiDeg;     // direction of the end vector
        double expect[2];  // the vector afterwards (length 2)
    };
    const Case aCase[] = {
        {"v boundary at 44", 5, 0, {1, 0, 0}, 44, {2, 0}},
        {"v boundary at 46", 5, 0, {1, 0, 0}, 46, {2 * std::cos(46 * kDeg), 2 * std::sin(46 * kDeg)}},
        {"v boundary against", 5, 10, {-1, 0, 0}, 179.5, {-2, 0}},
        {"u boundary at 80", 0, 5, {0, 3, 0}, 80, {0, 2}},
        {"u boundary against", 10, 5, {0, -3, 0}, -89.5, {2 * std::cos(-89.5 * kDeg), 2 * std::sin(-89.5 * kDeg)}},
        {"tangent across", 5, 0, {1, 1, 0}, 10, {2 * std::cos(10 * kDeg), 2 * std::sin(10 * kDeg)}},
        {"corner", 0, 0, {1, 0, 0}, 10, {2 * std::cos(10 * kDeg), 2 * std::sin(10 * kDeg)}},
        {"inside", 5, 5, {1, 0, 0}, 10, {2 * std::cos(10 * kDeg), 2 * std::sin(10 * kDeg)}},
    };
    for (const Case& c : aCase) {
        UV_PASS_POINT zPoint{};
        zPoint.u = c.u;
        zPoint.v = c.v;
        double e[2] = {2 * std::cos(c.phiDeg * kDeg), 2 * std::sin(c.phiDeg * kDeg)};
        ASSERT_EQ(0, ap_AlignVectorOnBoundary(m_pzPlane.get(), &zPoint, c.D, e)) << c.name;
        EXPECT_NEAR(c.expect[0], e[0], 1e-12) << c.name;
        EXPECT_NEAR(c.expect[1], e[1], 1e-12) << c.name;
    }
}

TEST_F(ApMkNubSETest, AStartOnAPoleFallsBackUnlessThePoleIsKnown)
{
    SurfacePtr pzSphere = Sphere(2.0);
    // Sphere: u from the south pole (u = 0) to the north pole; a meridian at
    // v = 0.25 from the pole, the 3D curve the chord from the pole outwards.
    const V3 a = At(pzSphere.get(), 0.0, 0.25), b = At(pzSphere.get(), 0.3, 0.25);
    CurvePtr pzCurve = MakeCurve(2, {{a[0], a[1], a[2], 1}, {b[0], b[1], b[2], 1}}, {0, 0, 1, 1});
    TablePtr pzTable = MakeTable(pzSphere.get(), {{0, 0, 0, 0.25}, {0.3, 0.3, 0.1, 0.25}, {0.6, 0.6, 0.2, 0.25},
                                                  {1, 1, 0.3, 0.25}},
                                 pzCurve.get());
    pzSphere->upolflg = 0;
    pzSphere->vpolflg = 0;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ap_MkNubSE(pzCurve.get(), pzSphere.get(), pzTable.get(), 0, &pzOut));
    CurvePtr pz(pzOut);
    EXPECT_EQ(0, ErrorCount());
    NW_CURVE* pzPlain = nullptr;
    ASSERT_EQ(0, uvMkNubs(pzTable.get(), &pzPlain));
    CurvePtr pzRef(pzPlain);
    ASSERT_EQ(pzRef->ncpnt, pz->ncpnt);
    for (int i = 0; i < pz->ncpnt; ++i)
        ExpectUv(Cpt(pz.get(), i), Cpt(pzRef.get(), i)[0], Cpt(pzRef.get(), i)[1], 0.0, "plain interpolation");

    // With the pole flag the tangent runs along u alone.
    int32_t iVPole = -1, iUPole = -1;
    pzSphere->upolflg = 3;
    ASSERT_EQ(0, ap_CheckSurfaceDegenPoint(1e-6, pzSphere.get(), 0.0, 0.25, a.data(), &iVPole, &iUPole));
    EXPECT_EQ(1, iUPole);
    EXPECT_EQ(0, iVPole);
    ASSERT_EQ(0, ap_CheckSurfaceDegenPoint(1e-6, pzSphere.get(), 0.3, 0.25, b.data(), &iVPole, &iUPole));
    EXPECT_EQ(0, iUPole);
    pzOut = nullptr;
    ASSERT_EQ(0, ap_MkNubSE(pzCurve.get(), pzSphere.get(), pzTable.get(), 0, &pzOut));
    CurvePtr pzPole(pzOut);
    std::array<double, 2> d;
    UvOf(pzPole.get(), 0.0, &d);
    EXPECT_GT(d[0], 0.0);
    EXPECT_NEAR(0.0, d[1], 1e-9);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(ApMkNubSETest, FailuresCarryTheirCodes)
{
    TablePtr pzTable = MakeTable(m_pzPlane.get(), OnLine({0, 1, 2, 3}));
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(AP_MKNUBSE_RC_INPUT, ap_MkNubSE(m_pzLine.get(), m_pzPlane.get(), pzTable.get(), 0, nullptr));
    EXPECT_EQ("NULL pointer ( pzNbUVC ) ", TopError().comment);
    erClear();
    EXPECT_EQ(AP_MKNUBSE_RC_CURVE_FIRST, ap_MkNubSE(nullptr, m_pzPlane.get(), pzTable.get(), 0, &pzOut));
    EXPECT_EQ("Error in nwCvVect() ", TopError().comment);
    erClear();
    EXPECT_EQ(AP_MKNUBSE_RC_SURF_FIRST, ap_MkNubSE(m_pzLine.get(), nullptr, pzTable.get(), 0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
}

} // namespace
