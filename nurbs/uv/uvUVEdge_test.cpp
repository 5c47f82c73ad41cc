// Parameter curves of curves on surface boundaries: the line along the
// boundary, checked by evaluating its image against the 3D curve, on an open
// plane and on the seam-closed boundary circle of a cylinder.
#include "nurbs/uv/uvUVEdge.h"

#include <cstdlib>
#include <thread>

#include "nurbs/nf/nf_edge.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uvArctic.h"
#include "nurbs/uv/uvCkSeam.h"

namespace {

using namespace uvtest;

class UvBoundaryCurve : public UvTest {};

// Start a and end b of a parameter line, each as (u, v).
struct Line2 {
    double a[2], b[2];
};

// The control points of a 2D line.
Line2 Points(const NW_CURVE* c)
{
    // Reads the points as plain pairs, which holds only for a 2D curve without weights and with
    // two control points.
    return {{c->cpnt[0], c->cpnt[1]}, {c->cpnt[2], c->cpnt[3]}};
}

// The image of the parameter curve follows the 3D curve at dense samples.
void ExpectOnCurve(const NF_SURFACE* s, const NW_CURVE* pzUv, const NW_CURVE* pzCurve, double dTol)
{
    const double a = pzCurve->knot[pzCurve->mord - 1], b = pzCurve->knot[pzCurve->ncpnt];
    // 51 samples with both range ends included. One t serves both curves because the line takes
    // over the 3D curve's knots, so this checks the parametrisation as well as the shape.
    for (int i = 0; i <= 50; ++i) {
        const double t = a + (b - a) * i / 50.0;
        double C[3] = {0, 0, 0}, P[3];
        ASSERT_EQ(0, nwCvVect(pzUv, t, 0, C, nullptr));
        ASSERT_EQ(0, nwCvVect(pzCurve, t, 0, P, nullptr));
        const V3 S = At(s, C[0], C[1]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(P[k], S[k], dTol) << "t " << t;
    }
}

TEST_F(UvBoundaryCurve, LinesAlongThePlaneBoundaries)
{
    SurfacePtr pzPlane = Plane(1.0, 1.0);
    struct Case {
        const char* name;
        int32_t bnd;
        V3 from, to;
        std::vector<double> knot;
        Line2 expected;
    };
    // The expected points equal the x and y of the 3D ends, as the unit plane's parameters
    // coincide with its coordinates. The rows cover the four boundaries and both directions. In
    // the row with its own knots, t = 3.5 is the middle of 2 to 5 and has to map to u = 0.5.
    const Case aCase[] = {
        {"v0 forward", 3, {0.2, 0, 0}, {0.7, 0, 0}, {0, 0, 1, 1}, {{0.2, 0}, {0.7, 0}}},
        {"v0 reversed", 3, {0.7, 0, 0}, {0.2, 0, 0}, {0, 0, 1, 1}, {{0.7, 0}, {0.2, 0}}},
        {"v1 own knots", 4, {0.1, 1, 0}, {0.9, 1, 0}, {2, 2, 5, 5}, {{0.1, 1}, {0.9, 1}}},
        {"u0", 1, {0, 0.3, 0}, {0, 0.9, 0}, {0, 0, 1, 1}, {{0, 0.3}, {0, 0.9}}},
        {"u1 whole edge", 2, {1, 1, 0}, {1, 0, 0}, {0, 0, 1, 1}, {{1, 1}, {1, 0}}},
    };
    for (const Case& c : aCase) {
        CurvePtr pzCurve =
            MakeCurve(2, {{c.from[0], c.from[1], c.from[2], 1}, {c.to[0], c.to[1], c.to[2], 1}}, c.knot);
        NW_CURVE* pzUv = nullptr;
        ASSERT_EQ(0, uvUVEdge(pzPlane.get(), pzCurve.get(), c.bnd, &pzUv)) << c.name;
        // Takes ownership at once, so a failed check further down does not leak the line.
        CurvePtr zUv(pzUv);
        EXPECT_EQ(2, pzUv->dim) << c.name;
        EXPECT_EQ(0, pzUv->ratflg) << c.name;
        const Line2 l = Points(pzUv);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(c.expected.a[k], l.a[k], 1e-9) << c.name;
            EXPECT_NEAR(c.expected.b[k], l.b[k], 1e-9) << c.name;
        }
        const double adKnot[4] = {c.knot[0], c.knot[0], c.knot[3], c.knot[3]};
        // Compared exactly, because these knots are copied and not computed.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(adKnot[k], pzUv->knot[k]) << c.name;
        ExpectOnCurve(pzPlane.get(), pzUv, pzCurve.get(), 1e-9);
    }
    // The trial projections inside must not leave entries behind when the call as a whole
    // succeeds.
    EXPECT_EQ(0, ErrorCount());
}

// An arc of the cylinder's bottom circle that starts at the circle's start
// point: forward it starts at the first knot, backward at the last.
TEST_F(UvBoundaryCurve, ArcFromTheSeamPointOfAClosedBoundary)
{
    SurfacePtr pzCyl = Cylinder(1.0, 2.0);
    // The middle weight of an exact quarter circle of order 3 is the cosine of half its angle, cos
    // 45 degrees.
    const double w = std::sqrt(0.5);
    CurvePtr pzForward = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    CurvePtr pzBackward = MakeCurve(3, {{1, 0, 0, 1}, {1, -1, 0, w}, {0, -1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    struct Case {
        const char* name;
        const NW_CURVE* c;
        double tsta, tend;
    };
    // A quarter turn is 0.25 of the boundary's range. The seam point belongs to both 0 and 1, so
    // the backward arc has to report 1 to 0.75; a start of 0 would describe the other three
    // quarters of the circle.
    for (const Case& c : {Case{"forward", pzForward.get(), 0.0, 0.25}, Case{"backward", pzBackward.get(), 1.0, 0.75}}) {
        NW_CURVE* pzUv = nullptr;
        ASSERT_EQ(0, uvUVEdge(pzCyl.get(), c.c, 3, &pzUv)) << c.name;
        CurvePtr zUv(pzUv);
        const Line2 l = Points(pzUv);
        // The u values come from projections and get a tolerance, while v is the surface's own
        // knot passed through and must match exactly.
        EXPECT_NEAR(c.tsta, l.a[0], 1e-6) << c.name;
        EXPECT_NEAR(c.tend, l.b[0], 1e-6) << c.name;
        EXPECT_EQ(0.0, l.a[1]) << c.name;
        EXPECT_EQ(0.0, l.b[1]) << c.name;
    }
}

// The surface's own boundary curves stay the surface's: none is attached,
// and one already kept there is neither replaced nor freed.
TEST_F(UvBoundaryCurve, SurfaceBoundarySlotsAreLeftAlone)
{
    SurfacePtr pzPlane = Plane(1.0, 1.0);
    CurvePtr pzCurve = MakeCurve(2, {{0.2, 0, 0, 1}, {0.7, 0, 0, 1}}, {0, 0, 1, 1});
    NW_CURVE* pzUv = nullptr;
    ASSERT_EQ(0, uvUVEdge(pzPlane.get(), pzCurve.get(), 3, &pzUv));
    // This also has to reset the pointer to null, since uvUVEdge refuses one that is in use and
    // pzUv is passed again below.
    nwFreNbs(&pzUv);
    EXPECT_EQ(nullptr, pzPlane->v0bndcv);
    // With no output pointer the call leaves the boundary curve in the surface, which sets up the
    // second half of the test.
    ASSERT_EQ(0, nfEdgeCv(pzPlane.get(), 3, nullptr));
    NW_CURVE* pzKept = pzPlane->v0bndcv;
    ASSERT_NE(nullptr, pzKept);
    // Run twice so that a first call which freed or replaced the kept curve would have
    // consequences in the second.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, uvUVEdge(pzPlane.get(), pzCurve.get(), 3, &pzUv));
        nwFreNbs(&pzUv);
    }
    EXPECT_EQ(pzKept, pzPlane->v0bndcv);
    double P[3];
    // An equal address would not reveal a freed curve, so the kept one is evaluated as well: its
    // middle has to be at x = 0.5.
    EXPECT_EQ(0, nwCvVect(pzKept, 0.5, 0, P, nullptr));
    EXPECT_NEAR(0.5, P[0], 1e-12);
}

TEST_F(UvBoundaryCurve, BadInputsAreRefused)
{
    SurfacePtr pzPlane = Plane(1.0, 1.0);
    CurvePtr pzCurve = MakeCurve(2, {{0.2, 0, 0, 1}, {0.7, 0, 0, 1}}, {0, 0, 1, 1});
    // Only its address matters: it stands for an output already in use and must come back
    // unchanged.
    NW_CURVE zDummy{};
    struct Case {
        const char* name;
        NF_SURFACE* s;
        const NW_CURVE* c;
        int32_t bnd;
        bool bFull;
        int code;
    };
    // Each row spoils a single argument, so the returned code identifies the check that stopped
    // the call.
    const Case aCase[] = {
        {"no surface", nullptr, pzCurve.get(), 3, false, 1},
        {"no curve", pzPlane.get(), nullptr, 3, false, 2},
        {"boundary 0", pzPlane.get(), pzCurve.get(), 0, false, 3},
        {"boundary 5", pzPlane.get(), pzCurve.get(), 5, false, 3},
        {"output not empty", pzPlane.get(), pzCurve.get(), 3, true, 9},
    };
    for (const Case& c : aCase) {
        // Emptied per case, so the top entry read below cannot stem from the row before.
        erClear();
        NW_CURVE* pzUv = c.bFull ? &zDummy : nullptr;
        EXPECT_EQ(c.code, uvUVEdge(c.s, c.c, c.bnd, &pzUv)) << c.name;
        EXPECT_EQ(c.bFull ? &zDummy : nullptr, pzUv) << c.name;
        EXPECT_EQ("uvUVEdge", TopError().name) << c.name;
    }
}

TEST_F(UvBoundaryCurve, DistinctKnotsAndClosure)
{
    // Order 3 with 4 points gives a range from knot[2] to knot[4], that is 0, 0.5 and 1: three
    // distinct knots out of seven.
    CurvePtr pz = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}}, {0, 0, 0, 0.5, 1, 1, 1});
    int32_t n = 0;
    double* ad = nullptr;
    ASSERT_EQ(0, ap_GetNbcKnots(1e-12, pz.get(), &n, &ad));
    ASSERT_EQ(3, n);
    EXPECT_EQ(0.0, ad[0]);
    EXPECT_EQ(0.5, ad[1]);
    EXPECT_EQ(1.0, ad[2]);
    std::free(ad);
    // Without an output array only the count is returned, and there is nothing to free.
    ASSERT_EQ(0, ap_GetNbcKnots(1e-12, pz.get(), &n, nullptr));
    EXPECT_EQ(3, n);
    EXPECT_EQ(1, ap_GetNbcKnots(1e-12, nullptr, &n, &ad));

    const double adTol[3] = {kTol.pnttol, kTol.undflw, kTol.fittol};
    CurvePtr pzCircle = MakeCurve(3, CirclePoints(1.0), CircleKnots(), 3, 1);
    // Starts at a value the routine does not produce, so a missing write would show.
    int32_t iClosed = -1;
    ASSERT_EQ(0, ap_CheckOpnCls(adTol, 2e-5, pzCircle.get(), &iClosed));
    EXPECT_EQ(1, iClosed);
    // The ends (0, 0) and (3, 1) are about 3.16 apart and the curve does not return to its start,
    // so it has to count as open.
    ASSERT_EQ(0, ap_CheckOpnCls(adTol, 2e-5, pz.get(), &iClosed));
    EXPECT_EQ(0, iClosed);
}

// The parallel callers' pattern: several threads work on one shared
// surface; they read it only and agree with the serial answer.
TEST_F(UvBoundaryCurve, ThreadsOnOneSharedSurface)
{
    SurfacePtr pzCyl = Cylinder(1.0, 2.0);
    const double w = std::sqrt(0.5);
    CurvePtr pzArc = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, w}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    // Leaves adOut at its initial -1 values when a step fails, since a thread has no return value
    // to report with; the comparisons after the join then expose it.
    auto Work = [&](double* adOut) {
        const double adPair[2] = {kTol.pnttol, kTol.undflw};
        // Set inside the worker, so each thread establishes its own tolerances before its first
        // call and does not depend on the main thread having done so.
        if (nfSetTol(adPair, kTol.fittol) != 0)
            return;
        for (int i = 0; i < 20; ++i) {
            NW_CURVE* pzUv = nullptr;
            if (uvUVEdge(pzCyl.get(), pzArc.get(), 3, &pzUv) != 0)
                return;
            adOut[0] = pzUv->cpnt[0];
            // The u of the line's second point, 0.25 for this quarter arc.
            adOut[1] = pzUv->cpnt[2];
            nwFreNbs(&pzUv);
            int32_t iU = 0, iV = 0;
            double adU[2], adV[2];
            if (uvCkSeam(pzCyl.get(), 0.01, &iU, &iV, adU, adV) != 0)
                return;
            adOut[2] = adU[0];
            if (uvArctic(pzCyl.get(), 0.01, &iU, &iV, adU, adV) != 0)
                return;
            adOut[3] = adU[1];
        }
    };
    double adSerial[4] = {-1, -1, -1, -1};
    Work(adSerial);
    // Ties the serial answer to the known value; otherwise threads and serial run could agree on
    // the same failure.
    ASSERT_NEAR(0.25, adSerial[1], 1e-6);
    double aadThread[4][4];
    std::vector<std::thread> vThread;
    for (auto& ad : aadThread) {
        std::fill(ad, ad + 4, -1.0);
        // Each thread gets a row of its own, so the workers share the surface and the arc but no
        // output.
        vThread.emplace_back(Work, ad);
    }
    for (std::thread& t : vThread)
        t.join();
    // Exact equality is intended: the same arithmetic on unchanged input gives the same bits, and
    // a difference would point to shared state.
    for (const auto& ad : aadThread)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(adSerial[k], ad[k]) << k;
    EXPECT_EQ(nullptr, pzCyl->v0bndcv);
}

} // namespace
