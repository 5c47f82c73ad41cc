/*
 * Checks that copied records carry the numbers and flags of their source but none of its derived
 * data, and that bad counts or null arrays give the right code and a null output. Several output
 * pointers start as the dummy address 1, so a routine that does not null its output is noticed.
 * Sources damaged to provoke a failure get their fields back before they are released. The last
 * test sets the tolerances once and reads them through each getter.
 */
#include "nurbs/analysis/na_record_copy.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

using namespace natest;

namespace {

class RecordCopyTest : public ProjectionTest {};

// Copies a curve into an owning pointer, null on failure, and checks that code 0 and a non-null
// result go together.
CurvePtr Copy(const NW_CURVE* pz)
{
    // This address must be overwritten by the call, since CurvePtr takes over whatever is left in
    // the variable.
    NW_CURVE* pzCopy = reinterpret_cast<NW_CURVE*>(1);
    const int iRet = nwCpyNURBS(pz, &pzCopy);
    EXPECT_EQ(iRet == 0, pzCopy != nullptr);
    return CurvePtr(pzCopy);
}

} // namespace

TEST_F(RecordCopyTest, CurveCopyKeepsTheDefiningDataOnly)
{
    // A 2D non-rational cubic with its polynomial form and a line form: the
    // copy has the same numbers and none of the caches or forms.
    CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 2, 0, 1}, {3, 2, 0, 1}, {4, 0, 0, 1}}, {0, 0, 0, 0, 2, 2, 2, 2}, 2, 0);
    // Builds the segments first, so that the source has something the copy must leave out.
    ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
    ASSERT_NE(nullptr, c->plcurv);
    // The control points do not form a line; type and form are set by hand only to see which of
    // the two is copied.
    c->cvgeom = nwNewGeo(NW_TYPE_LINE);
    c->type = NW_TYPE_LINE;
    c->clsflg = 0;
    c->plnflg = 1;
    CurvePtr k = Copy(c.get());
    ASSERT_NE(nullptr, k);
    EXPECT_EQ(nullptr, k->plcurv);
    EXPECT_EQ(nullptr, k->cvgeom);
    EXPECT_EQ(nullptr, k->mmbox);
    EXPECT_EQ(nullptr, k->deBoorCox);
    EXPECT_EQ(2, k->dim);
    EXPECT_EQ(c->ratflg, k->ratflg);
    EXPECT_EQ(NW_TYPE_LINE, k->type);
    EXPECT_EQ(0, k->clsflg);
    EXPECT_EQ(1, k->plnflg);
    ASSERT_EQ(4, k->mord);
    ASSERT_EQ(4, k->ncpnt);
    // Order 4 plus four points make eight knots.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(c->knot[i], k->knot[i]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(c->cpnt[i], k->cpnt[i]);  // two numbers a point, as the source
    // The source keeps what it had; the type without its form is the caller's
    // business (the copy holds no form to disagree with it).
    EXPECT_NE(nullptr, c->plcurv);
}

TEST_F(RecordCopyTest, CurveCopyRefusesBadCounts)
{
    struct Case {
        const char* name;
        int32_t mord;
        int32_t ncpnt;
        int code;
    };
    // The record is made as a sound cubic and only its counts are lowered, so its arrays are never
    // shorter than the counts say. The last case has a count equal to its order and fails on the
    // minimum of two points.
    const Case aCase[] = {
        {"count equal to the order", 4, 4, 0},
        {"one point short of the order", 4, 3, 2},
        {"a single control point", 1, 1, 2},
    };
    for (const Case& t : aCase) {
        SCOPED_TRACE(t.name);
        // Empties the error stack so that the entry read below belongs to this case.
        erClear();
        CurvePtr c = MakeCurve(4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 1}, {3, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
        // Kept so that the curve is released with the counts it was made with.
        const int32_t mord = c->mord, ncpnt = c->ncpnt;
        c->mord = t.mord;
        c->ncpnt = t.ncpnt;
        NW_CURVE* pzCopy = nullptr;
        EXPECT_EQ(t.code, nwCpyNURBS(c.get(), &pzCopy));
        EXPECT_EQ(t.code == 0, pzCopy != nullptr);
        // Also runs in the failing cases, where pzCopy is null.
        nwFreNbs(&pzCopy);
        c->mord = mord;
        c->ncpnt = ncpnt;
        if (t.code != 0) {
            EXPECT_EQ("nwCpyNURBS", TopError().name);
            EXPECT_EQ("  illegal inputs ( mord or ncpnt ) ", TopError().comment);
        }
    }
    NW_CURVE* pzCopy = reinterpret_cast<NW_CURVE*>(1);
    EXPECT_EQ(1, nwCpyNURBS(nullptr, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
}

TEST_F(RecordCopyTest, RationalCurveCopyEvaluatesTheSame)
{
    // The cosine of 45 degrees is the middle weight that turns this quadratic into a quarter of
    // the unit circle.
    const double h = std::sqrt(0.5);
    CurvePtr c = MakeCurve(3, {{1, 0, 0, 1}, {1, 1, 0, h}, {0, 1, 0, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    CurvePtr k = Copy(c.get());
    ASSERT_NE(nullptr, k);
    for (double t : {0.0, 0.3, 0.8, 1.0}) {
        double a[3], b[3];
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, c.get(), a, nullptr, nullptr));
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, k.get(), b, nullptr, nullptr));
        // Tolerance 0: equal poles, weights and knots must give the very same numbers.
        ExpectNear3({a[0], a[1], a[2]}, b, 0.0);
        // Shows that the weights took part: without them the point at t = 0.3 would be (0.91,
        // 0.51), about 1.043 from the origin.
        EXPECT_NEAR(1.0, std::hypot(b[0], b[1]), 1e-12);
    }
}

TEST_F(RecordCopyTest, SurfaceCopyKeepsFlagsAsTheyAre)
{
    SurfacePtr s = HalfCylinder(true);
    ASSERT_EQ(0, ac_PrepareNbfPolynomial(s.get()));
    // u and v get different values so that mixed-up directions would show, and -1 must come
    // through without being worked out.
    s->upolflg = -1;
    s->vpolflg = 2;
    s->uclsflg = -1;
    s->vclsflg = 0;
    NF_SURFACE* pzCopy = reinterpret_cast<NF_SURFACE*>(1);
    ASSERT_EQ(0, nfCpyNURBS(s.get(), &pzCopy));
    SurfacePtr k(pzCopy);
    EXPECT_EQ(-1, k->upolflg);
    EXPECT_EQ(2, k->vpolflg);
    EXPECT_EQ(-1, k->uclsflg);
    EXPECT_EQ(0, k->vclsflg);
    EXPECT_EQ(s->uratflg, k->uratflg);
    EXPECT_EQ(s->vratflg, k->vratflg);
    EXPECT_EQ(NF_TYPE_CYLINDER, k->type);
    // As with the curve, the type is kept although the form it speaks of is not.
    EXPECT_EQ(nullptr, k->sfgeom);
    EXPECT_EQ(nullptr, k->plsurf);
    EXPECT_EQ(nullptr, k->u0bndcv);
    EXPECT_EQ(-1, k->rotprm);
    const size_t nPoint = static_cast<size_t>(s->ucpnt) * s->vcpnt * 4;
    for (size_t i = 0; i < nPoint; ++i)
        EXPECT_EQ(s->cpnt[i], k->cpnt[i]);
    for (int i = 0; i < s->uord + s->ucpnt; ++i)
        EXPECT_EQ(s->uknot[i], k->uknot[i]);
    for (int i = 0; i < s->vord + s->vcpnt; ++i)
        EXPECT_EQ(s->vknot[i], k->vknot[i]);

    // The member pointer lets one loop lower either count; 1 fails the minimum of two points.
    struct Case {
        const char* name;
        int32_t NF_SURFACE::*field;
        int32_t value;
        int code;
    };
    const Case aCase[] = {
        {"too few u points", &NF_SURFACE::ucpnt, 1, 2},
        {"too few v points", &NF_SURFACE::vcpnt, 1, 3},
    };
    for (const Case& t : aCase) {
        SCOPED_TRACE(t.name);
        const int32_t old = s.get()->*t.field;
        s.get()->*t.field = t.value;
        NF_SURFACE* pz = reinterpret_cast<NF_SURFACE*>(1);
        EXPECT_EQ(t.code, nfCpyNURBS(s.get(), &pz));
        EXPECT_EQ(nullptr, pz);
        s.get()->*t.field = old;
    }
    // vknot is the last array to be copied, so this failure comes when the new record is nearly
    // full, and the output must still be null.
    double* pdKnot = s->vknot;
    s->vknot = nullptr;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(7, nfCpyNURBS(s.get(), &pz));
    EXPECT_EQ("illegal inputs ( vknot )", TopError().comment);
    EXPECT_EQ(nullptr, pz);
    s->vknot = pdKnot;
}

TEST_F(RecordCopyTest, ToleranceGettersReadWhatWasSet)
{
    // Both outputs are optional, so asking for nothing succeeds.
    EXPECT_EQ(0, nfGetTol(nullptr, nullptr));
    const double adSet[2] = {2e-6, 3e-13};
    // The single value 4e-5 is read back below as the fit, the pole and the seam tolerance.
    ASSERT_EQ(0, nfSetTol(adSet, 4e-5));
    double adPair[2] = {0, 0}, dFit = 0, dPole = 0, dSeam = 0;
    EXPECT_EQ(0, nfGetTol(adPair, &dFit));
    EXPECT_EQ(2e-6, adPair[0]);
    EXPECT_EQ(3e-13, adPair[1]);
    EXPECT_EQ(4e-5, dFit);
    EXPECT_EQ(0, nfGetPoleTol(&dPole));
    EXPECT_EQ(0, nfGetSeamTol(&dSeam));
    EXPECT_EQ(4e-5, dPole);
    EXPECT_EQ(4e-5, dSeam);
    // Both getters have the same signature, so one loop checks their null case.
    for (auto* pf : {&nfGetPoleTol, &nfGetSeamTol}) {
        erClear();
        EXPECT_EQ(1, pf(nullptr));
        EXPECT_EQ("NULL pointer", TopError().comment);
    }
}
