/*
 * Checks the piecewise polynomial form of a curve, and its evaluators, against points worked out
 * by hand. Some tests convert a NURBS curve with nwStPlcv and evaluate the form stored in
 * c->plcurv; others fill a one-segment form directly to set degree, weights and bad fields.
 * nwGtPtVP2 takes a side flag where nwGtPtVP takes the highest derivative wanted, so the same 0 or
 * 1 means different things in the two calls.
 */
#include "nurbs/nw/nw_poly.h"

#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace evaltest;

namespace {

struct PolyFree {
    // nwFreCrP wants the address of a pointer, so it gets that of the by-value parameter.
    void operator()(NW_POLYCURVE* p) const { nwFreCrP(&p); }
};
using PolyPtr = std::unique_ptr<NW_POLYCURVE, PolyFree>;

PolyPtr Form(int32_t nSeg, int32_t nDeg, int32_t iRat)
{
    NW_POLYCURVE* pz = nullptr;
    EXPECT_EQ(0, nwAlcCvP(nSeg, nDeg, &pz));
    pz->ratflg = iRat;
    return PolyPtr(pz);
}

using CurvePoly = EvalTest;

} // namespace

TEST_F(CurvePoly, JointSideChoosesTheSegment)
{
    // Polyline (0,0) - (1,0) - (1,1): the tangent turns at t = 1.
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 2, 2});
    ASSERT_EQ(0, nwStPlcv(c.get()));
    ASSERT_EQ(2, c->plcurv->nseg);
    EXPECT_EQ(1, c->plcurv->deg);
    EXPECT_EQ(0, c->plcurv->ratflg);
    double p[3], d1[3], d2[3] = {9, 9, 9};
    ASSERT_EQ(0, nwGtPtVP2(&kTol, c->plcurv, 1.0, 1, p, d1, d2));
    ExpectNear3({1, 0, 0}, p, 0.0);
    ExpectNear3({1, 0, 0}, d1, 0.0, "left");
    ExpectNear3({0, 0, 0}, d2, 0.0, "degree 1 has no second derivative");
    ASSERT_EQ(0, nwGtPtVP2(&kTol, c->plcurv, 1.0, 0, p, d1, d2));
    ExpectNear3({0, 1, 0}, d1, 0.0, "right");
    // No segment lies left of the start, so side 1 falls back to the first segment.
    ASSERT_EQ(0, nwGtPtVP2(&kTol, c->plcurv, 0.0, 1, p, d1, d2));
    ExpectNear3({1, 0, 0}, d1, 0.0, "start, left side");
    ASSERT_EQ(0, nwGtPtVP(&kTol, c->plcurv, 2.0, 1, p, d1, nullptr));
    ExpectNear3({1, 1, 0}, p, 0.0);

    // 2 + 1e-15 rounds to a double just above 2, so the end of the range is compared without
    // tolerance.
    EXPECT_EQ(5, nwGtPtVP(&kTol, c->plcurv, 2.0 + 1e-15, 0, p, nullptr, nullptr));
    EXPECT_EQ("invalid parameter", TopError().comment);
    EXPECT_EQ("nwGtPtVP", TopError().name);
    EXPECT_EQ(5, nwGtPtVP(&kTol, c->plcurv, -1e-15, 0, p, nullptr, nullptr));
    EXPECT_EQ(11, nwStPlcv(c.get()));
    EXPECT_EQ("poly. curve data already exist", TopError().comment);
}

TEST_F(CurvePoly, RequestDropsOutputsAndDegreeZeroHasNoDerivatives)
{
    PolyPtr f = Form(1, 0, 0);
    f->seg[0].tbgn = 0;
    f->seg[0].tend = 1;
    const double c0[4] = {1, 2, 3, 1};
    std::memcpy(f->seg[0].coef, c0, sizeof(c0));
    double p[3], d1[3] = {5, 5, 5}, d2[3] = {5, 5, 5};
    ASSERT_EQ(0, nwGtPtVP2(&kTol, f.get(), 0.5, 0, p, d1, d2));
    ExpectNear3({1, 2, 3}, p, 0.0);
    ExpectNear3({0, 0, 0}, d1, 0.0);
    ExpectNear3({0, 0, 0}, d2, 0.0);
    d1[0] = 5;
    ASSERT_EQ(0, nwGtPtVP(&kTol, f.get(), 0.5, 0, p, d1, d2));
    EXPECT_EQ(5, d1[0]) << "request 0 leaves the first derivative alone";

    f->deg = 25;
    EXPECT_EQ(3, nwGtPtVP(&kTol, f.get(), 0.5, 0, p, nullptr, nullptr));
    f->deg = -1;
    EXPECT_EQ(3, nwGtPtVP(&kTol, f.get(), 0.5, 0, p, nullptr, nullptr));
    EXPECT_EQ("degree is out of order", TopError().comment);
    // The degree goes back to 0 so that the empty segment list is the one bad field behind code 4.
    f->deg = 0;
    f->nseg = 0;
    EXPECT_EQ(4, nwGtPtVP(&kTol, f.get(), 0.5, 0, p, nullptr, nullptr));
    EXPECT_EQ(1, nwGtPtVP(&kTol, nullptr, 0.5, 0, p, nullptr, nullptr));
    EXPECT_EQ("illegal inputs ( pzPolCurve == NULL )", TopError().comment);
    f->nseg = 1;
    f->seg[0].tend = 1e-13;
    EXPECT_EQ(6, nwGtPtVP(&kTol, f.get(), 0.0, 0, p, nullptr, nullptr));
    EXPECT_EQ("failed in calculation.", TopError().comment);
}

TEST_F(CurvePoly, ConstantWeightSecondDerivative)
{
    // A(s) = (2s, 2s^2, 0, 2) on [0, 2]: P = (s, s^2, 0), b = 1/2.
    PolyPtr f = Form(1, 2, 1);
    f->seg[0].tbgn = 0;
    f->seg[0].tend = 2;
    // Four numbers per power of s, lowest power first. At t = 1, s = 0.5 and P = (0.5, 0.25, 0);
    // dP/ds = (1, 1, 0) times b gives d1, and (0, 2, 0) times b squared gives d2 = (0, 0.5, 0).
    const double c[12] = {0, 0, 0, 2, 2, 0, 0, 0, 0, 2, 0, 0};
    std::memcpy(f->seg[0].coef, c, sizeof(c));
    double p[3], d1[3], d2[3];
    ASSERT_EQ(0, nwGtPtVP(&kTol, f.get(), 1.0, 2, p, d1, d2));
    ExpectNear3({0.5, 0.25, 0}, p, 1e-15);
    ExpectNear3({0.5, 0.5, 0}, d1, 1e-15);
    ExpectNear3({0, 0.5, 0}, d2, 1e-15);
}

TEST_F(CurvePoly, BuilderRejectsBadRecords)
{
    EXPECT_EQ(1, nwStPlcv(nullptr));
    CurvePtr c = MakeCurve(3, {{0, 0, 0, 1}, {1, 0, 0, 1}, {2, 1, 0, 1}}, {0, 0, 0, 1, 1, 1});
    // Equal knots leave no span of positive length, so there is no segment to build.
    for (int i = 0; i < 6; ++i)
        c->knot[i] = 1.0;
    EXPECT_EQ(3, nwStPlcv(c.get()));
    EXPECT_EQ(nullptr, c->plcurv);
}
