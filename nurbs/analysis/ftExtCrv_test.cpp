#include "nurbs/analysis/ftExtCrv.h"

#include "nurbs/analysis/ExtensionTestSupport.h"
#include "nurbs/analysis/na_record_copy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace exttest;

class CurveExtension : public ProjectionTest {};

NW_CURVE* Extend(NW_CURVE* pz, int reqflg, double x, double* pdGrowth = nullptr)
{
    NW_CURVE* pzOut = nullptr;
    double g = -1.0;
    EXPECT_EQ(0, ftExtCrv(pz, reqflg, x, &pzOut, &g)) << TopError().name << " " << TopError().comment;
    if (pdGrowth != nullptr)
        *pdGrowth = g;
    return pzOut;
}

// A cubic Bezier on [0, 1] extended at the end by 1 is the same cubic
// polynomial on [0, 2]: B(2) = 6 P1 - 12 P2 + 8 P3 = (2, -24, 0).
TEST_F(CurveExtension, CubicBezierContinuesItsPolynomial)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 3, 0, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    CurvePtr e(Extend(c.get(), 2, 1.0));
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(0.0, StartParam(e.get()));
    EXPECT_DOUBLE_EQ(2.0, EndParam(e.get()));
    ExpectNear3({2, -24, 0}, CurvePoint(e.get(), 2.0).data(), 1e-9, "end");
    ExpectNear3({0, 0, 0}, CurvePoint(e.get(), 0.0).data(), 1e-12, "start");
    // Cubic continued to t = 1.5: (1-t)^3 P0 + 3t(1-t)^2 P1 + 3t^2(1-t) P2 + t^3 P3.
    const double t = 1.5, s = 1 - t;
    const V3 adWant = {3 * t * s * s * 1 + 3 * t * t * s * 3 + t * t * t * 4, 3 * t * s * s * 2 + 3 * t * t * s * 3, 0};
    ExpectNear3(adWant, CurvePoint(e.get(), t).data(), 1e-9, "t 1.5");
    EXPECT_LT(CurveGap(c.get(), e.get(), 0.0, 1.0), 1e-12);
}

// An order-2 curve: the last leg is stretched so that f + x maps to its end,
// and the growth is the added length of that leg.
TEST_F(CurveExtension, PolylineLastLegGrows)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 0.5, 1, 1});
    double g = 0;
    CurvePtr e(Extend(c.get(), 2, 0.5, &g));
    ASSERT_TRUE(e);
    EXPECT_NEAR(1.0, g, 1e-12);
    ExpectNear3({1, 2, 0}, CurvePoint(e.get(), 1.5).data(), 1e-12);
    ExpectNear3({1, 0, 0}, CurvePoint(e.get(), 0.5).data(), 1e-12);
}

struct ExtendCase {
    const char* name;
    int reqflg;
    double x;
    double start;  // expected range of the result
    double end;
};

// The rational half circle keeps its shape on [0, 2] and its end pieces stay
// on the unit circle (they are the same rational quadratics).
TEST_F(CurveExtension, RationalCurveKeepsShapeAndCircleTable)
{
    const ExtendCase aCase[] = {
        {"end", 2, 0.3, 0.0, 2.3},
        {"start", 1, 0.3, -0.3, 2.0},
        {"both", 3, 0.3, -0.3, 2.3},
    };
    for (const ExtendCase& k : aCase) {
        SCOPED_TRACE(k.name);
        CurvePtr c = HalfCircle();
        CurvePtr e(Extend(c.get(), k.reqflg, k.x));
        ASSERT_TRUE(e);
        EXPECT_NEAR(k.start, StartParam(e.get()), 1e-12);
        EXPECT_NEAR(k.end, EndParam(e.get()), 1e-12);
        // Interior knots are unchanged.
        EXPECT_DOUBLE_EQ(1.0, e->knot[3]);
        EXPECT_DOUBLE_EQ(1.0, e->knot[4]);
        EXPECT_LT(CurveGap(c.get(), e.get(), 0.0, 2.0), 1e-12);
        for (int i = 0; i <= 10; ++i) {
            const double t = k.start + (k.end - k.start) * i / 10;
            const V3 p = CurvePoint(e.get(), t);
            EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-12) << "t " << t;
        }
        EXPECT_EQ(1, e->ratflg);
    }
}

// A two-dimensional non-rational curve keeps its two-number storage; the
// extended end lies on the continued line.
TEST_F(CurveExtension, PlaneNonRationalCurveStaysPlane)
{
    CurvePtr c = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 1}, {3, 3, 0, 1}}, {0, 0, 0, 1, 2, 2, 2}, 2, 0);
    for (int reqflg : {1, 2, 3}) {
        SCOPED_TRACE(reqflg);
        CurvePtr e(Extend(c.get(), reqflg, 1.0));
        ASSERT_TRUE(e);
        EXPECT_EQ(2, e->dim);
        EXPECT_EQ(0, e->ratflg);
        EXPECT_EQ(0, c->ratflg);
        EXPECT_LT(CurveGap(c.get(), e.get(), 0.0, 2.0), 1e-12);
        const V3 p = CurvePoint(e.get(), EndParam(e.get()));
        EXPECT_NEAR(p[0], p[1], 1e-12);
    }
}

TEST_F(CurveExtension, RequestZeroLeavesOutputAndGrowthZero)
{
    CurvePtr c = HalfCircle();
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, nwCpyNURBS(c.get(), &pzCopy));
    CurvePtr out(pzCopy);
    out->knot[7] = 5.0;  // marks the output: request 0 must not touch it
    double g = -1;
    EXPECT_EQ(0, ftExtCrv2(c.get(), 0, 0.5, nullptr, nullptr, nullptr, out.get(), &g));
    EXPECT_EQ(0.0, g);
    EXPECT_EQ(5.0, out->knot[7]);
}

struct RefusalCase {
    const char* name;
    int reqflg;
    double x;
    int code;
    const char* comment;
};

TEST_F(CurveExtension, BadRequestsAreRefusedTable)
{
    const RefusalCase aCase[] = {
        {"flag 4", 4, 0.5, 2, "request flag not 0,1,2,3."},
        {"negative flag", -1, 0.5, 2, "request flag not 0,1,2,3."},
        {"zero increment", 1, 0.0, 3, "extension length netative."},
        {"negative increment", 2, -0.1, 3, "extension length netative."},
    };
    for (const RefusalCase& k : aCase) {
        SCOPED_TRACE(k.name);
        erClear();
        CurvePtr c = HalfCircle();
        NW_CURVE* pzCopy = nullptr;
        ASSERT_EQ(0, nwCpyNURBS(c.get(), &pzCopy));
        CurvePtr out(pzCopy);
        double g = -1;
        EXPECT_EQ(k.code, ftExtCrv2(c.get(), k.reqflg, k.x, nullptr, nullptr, nullptr, out.get(), &g));
        EXPECT_EQ(0.0, g);
        EXPECT_EQ("ftExtCrv", TopError().name);
        EXPECT_EQ(k.comment, TopError().comment);
        EXPECT_LT(CurveGap(c.get(), out.get(), 0.0, 2.0), 1e-15);
    }
}

// The last mord knots must agree: an unclamped end leaves a chain of the
// inner and the outer routine, and no curve.
TEST_F(CurveExtension, UnclampedEndIsRefusedWithChain)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 3, 0, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 2});
    NW_CURVE* pzOut = reinterpret_cast<NW_CURVE*>(&pzOut);
    EXPECT_EQ(6, ftExtCrv(c.get(), 2, 0.5, &pzOut, nullptr));
    EXPECT_EQ(nullptr, pzOut);
    ASSERT_EQ(3, ErrorCount());
    EXPECT_EQ("(ap_expcrv)", ErrorAt(0).name);
    EXPECT_EQ(6, ErrorAt(0).code);
    EXPECT_EQ("end knots are not multiple", ErrorAt(0).comment);
    EXPECT_EQ("ftExtCrv", ErrorAt(1).name);
    EXPECT_EQ(8, ErrorAt(1).code);
    EXPECT_EQ("(ftExtCrv)", ErrorAt(2).name);
    EXPECT_EQ(6, ErrorAt(2).code);
}

TEST_F(CurveExtension, NullCurveIsRefused)
{
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(6, ftExtCrv(nullptr, 2, 0.5, &pzOut, nullptr));
    EXPECT_EQ(1, ErrorAt(0).code);
    EXPECT_EQ("No input NURBS curve ?", ErrorAt(0).comment);
    double d = 0;
    EXPECT_NE(0, ap_GetLength(nullptr, &d));
}

// Increments 0.1 at the start (span 0.5, leg 1.5) and 0.3 at the end (span
// 0.5, leg 0.5) for a distance of 0.3; both ends give their mean.
TEST_F(CurveExtension, DistanceToParameterAtEnds)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1.5, 0, 0, 1}, {1.5, 0.5, 0, 1}}, {0, 0, 0.5, 1, 1});
    double d = 0;
    EXPECT_EQ(0, ftCnvDistToParam(&kTol, c.get(), 1, 0.3, &d));
    EXPECT_NEAR(0.1, d, 1e-15);
    EXPECT_EQ(0, ftCnvDistToParam(&kTol, c.get(), 2, 0.3, &d));
    EXPECT_NEAR(0.3, d, 1e-15);
    EXPECT_EQ(0, ftCnvDistToParam(&kTol, c.get(), 3, 0.3, &d));
    EXPECT_NEAR(0.2, d, 1e-15);
    EXPECT_EQ(9, ftCnvDistToParam(&kTol, c.get(), 0, 0.3, &d));
    EXPECT_EQ("invalid reqflg", TopError().comment);
    double dLen = 0;
    EXPECT_EQ(0, ap_GetLength(c.get(), &dLen));
    EXPECT_NEAR(2.0, dLen, 1e-15);
}

TEST_F(CurveExtension, CoincidentEndPointsGiveZeroDistance)
{
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 0.5, 1, 1});
    double d = -1;
    EXPECT_EQ(2, ap_CnvDistToParamAtTerminal(&kTol, c.get(), 0, 0.3, &d));
    EXPECT_EQ("ap_CnvDistToParamAtTerminal", ErrorAt(1).name);
    EXPECT_EQ(2, ErrorAt(1).code);
    EXPECT_EQ("zero dist", ErrorAt(0).comment);
}

// A short last leg against a long end polygon overshoots: the increment is
// scaled once by 2 L / g and the curve extended again from the input.
TEST_F(CurveExtension, ExtendByLengthCorrectsOnce)
{
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 1, 0, 1}, {2.1, 1, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    const double L = 0.1;
    double t1 = 0;
    ASSERT_EQ(0, ftCnvDistToParam(&kTol, c.get(), 2, L, &t1));
    double g1 = 0;
    CurvePtr first(Extend(c.get(), 2, t1, &g1));
    ASSERT_GT(g1, 2 * L);
    const double t2 = t1 * 2 * L / g1;
    double g2 = 0;
    CurvePtr second(Extend(c.get(), 2, t2, &g2));

    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, nwCpyNURBS(c.get(), &pzCopy));
    CurvePtr out(pzCopy);
    std::vector<double> vdP(64), vdK(16), vdR(16);
    double g = 0;
    ASSERT_EQ(0, ap_ExtendCurveByLength(&kTol, c.get(), 2, L, vdP.data(), vdK.data(), vdR.data(), out.get(), &g));
    EXPECT_NEAR(g2, g, 1e-12);
    EXPECT_NEAR(1.0 + t2, EndParam(out.get()), 1e-12);
    EXPECT_LT(CurveGap(second.get(), out.get(), 0.0, 1.0 + t2), 1e-12);
}

// Reversal maps [s, f] onto [-f, -s] and reversing twice restores the curve.
TEST_F(CurveExtension, ReversalTwiceRestores)
{
    CurvePtr c = HalfCircle();
    NW_CURVE *pzA = nullptr, *pzB = nullptr;
    ASSERT_EQ(0, nwCpyNURBS(c.get(), &pzA));
    ASSERT_EQ(0, nwCpyNURBS(c.get(), &pzB));
    CurvePtr a(pzA), b(pzB);
    ASSERT_EQ(0, ap_bsinvs(c.get(), a.get()));
    EXPECT_DOUBLE_EQ(-2.0, StartParam(a.get()));
    EXPECT_DOUBLE_EQ(0.0, EndParam(a.get()));
    EXPECT_LT(Dist(CurvePoint(c.get(), 0.5), CurvePoint(a.get(), -0.5)), 1e-12);
    ASSERT_EQ(0, ap_bsinvs(a.get(), b.get()));
    EXPECT_LT(CurveGap(c.get(), b.get(), 0.0, 2.0), 1e-15);
    EXPECT_NE(0, ap_bsinvs(c.get(), nullptr));
}

} // namespace
