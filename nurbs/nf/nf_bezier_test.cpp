// Bezier patches by knot multiplicity, per direction and for the surface.
#include "nurbs/nf/nf_bezier.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace evaltest;

namespace {

// Order 4 in u with the given u knots, order 2 in v with one span.
SurfacePtr Strip(const std::vector<double>& vdU)
{
    // The knot count is the control point count plus the order, so 8 knots give 4 rows and 9 give
    // 5.
    const int nU = static_cast<int>(vdU.size()) - 4;
    std::vector<V4> v;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({double(i), double(j), 0.0, 1.0});
    SurfacePtr p = MakeSurface(4, 2, nU, 2, v, vdU, {0, 0, 1, 1});
    p->type = 0;
    return p;
}

TEST(NurbsBezierSurface, ByKnotMultiplicity)
{
    struct Case {
        const char* acName;
        std::vector<double> vdU;
        int fU, fSurface;
    };
    // Order 4 asks for multiplicity 3, so the cases step the inner knot through 1, 2 and 3 and the
    // answer changes only at the last.
    const Case acCase[] = {
        {"one patch", {0, 0, 0, 0, 1, 1, 1, 1}, 1, 1},
        {"an interior knot of multiplicity 1", {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, 0, 0},
        {"an interior knot of multiplicity 2", {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1}, 0, 0},
        {"an interior knot of multiplicity 3", {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, 1, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr p = Strip(c.vdU);
        int f = -1;
        ASSERT_EQ(0, nfIsBezierSrf1Dir(&kTol, p.get(), 0, &f));
        EXPECT_EQ(c.fU, f);
        // With order 2 a multiplicity of 1 is enough, so v passes in every case and the surface
        // result depends on u alone.
        ASSERT_EQ(0, nfIsBezierSrf1Dir(&kTol, p.get(), 1, &f));
        EXPECT_EQ(1, f) << "linear in v";
        ASSERT_EQ(0, nfIsBezierSrf(&kTol, p.get(), &f));
        EXPECT_EQ(c.fSurface, f);
    }
}

// The same knots give 1 while only the type code is set and 0 once a form record is attached,
// which shows that the record decides and not the knots.
TEST(NurbsBezierSurface, AnalyticFormsAreNotAndNullFlagsFail)
{
    SurfacePtr p = Strip({0, 0, 0, 0, 1, 1, 1, 1});
    // A form code without its form record is general.
    p->type = 1;
    int f = -1;
    ASSERT_EQ(0, nfIsBezierSrf(&kTol, p.get(), &f));
    EXPECT_EQ(1, f);
    p->sfgeom = nfNewGeo(NF_TYPE_PLANE);
    ASSERT_EQ(0, nfIsBezierSrf(&kTol, p.get(), &f));
    EXPECT_EQ(0, f);
    EXPECT_EQ(1, nfIsBezierSrf(&kTol, p.get(), nullptr));
    EXPECT_EQ(1, nfIsBezierSrf1Dir(&kTol, p.get(), 0, nullptr));
}

// Cubic Bezier segments over [0, 3] in u, linear segments over [0, 2] in v,
// a wavy net.
SurfacePtr Segmented()
{
    // Three cubic segments sharing their end points need 3 * 3 + 1 = 10 rows, two linear ones need
    // 3 columns. The fourth component varies from 1.0 to 1.2, so a copy that lost it would change
    // the evaluated points.
    std::vector<V4> v;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({double(i), double(j), std::sin(i + 2.0 * j), 1.0 + 0.1 * ((i + j) % 3)});
    SurfacePtr p = MakeSurface(4, 2, 10, 3, v, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}, {0, 0, 1, 2, 2});
    p->type = 0;
    return p;
}

TEST(NurbsBezierSurface, ExtractedPatchesEvaluateLikeTheSource)
{
    erClear();
    SurfacePtr s = Segmented();
    struct Case {
        const char* name;
        double adParam[4];
        int32_t nU, nV;
    };
    // The expected counts are segments times degree plus one: two cubic segments give 7 in u, one
    // linear span gives 2 in v.
    const Case aCase[] = {
        {"the middle and last u segments, the last v span", {1, 3, 1, 2}, 7, 2},
        {"the first segments", {0, 1, 0, 1}, 4, 2},
        {"everything", {0, 3, 0, 2}, 10, 3},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        // A non-null start value shows that the function itself sets the pointer.
        NF_SURFACE* pz = reinterpret_cast<NF_SURFACE*>(1);
        ASSERT_EQ(0, nfExtractBezierPatches(&kTol, c.adParam, s.get(), &pz));
        // Takes ownership at once, so the piece is released even when a later assertion leaves the
        // test.
        SurfacePtr piece(pz);
        ASSERT_EQ(c.nU, piece->ucpnt);
        ASSERT_EQ(c.nV, piece->vcpnt);
        // Exact comparison is right here because the knots are copied, not computed. For order 4
        // the last u knot has index ucpnt + 3; in v, index 1 is the last copy of the start and
        // vcpnt the first copy of the end.
        EXPECT_EQ(c.adParam[0], piece->uknot[0]);
        EXPECT_EQ(c.adParam[1], piece->uknot[piece->ucpnt + 3]);
        EXPECT_EQ(c.adParam[2], piece->vknot[1]);
        EXPECT_EQ(c.adParam[3], piece->vknot[piece->vcpnt]);
        // The piece keeps the parameters of the source, so both are evaluated at the same u and v.
        // In the first case 0.4 maps to u = 1.8 and 0.7 to v = 1.7.
        for (double fu : {0.0, 0.4, 1.0}) {
            for (double fv : {0.0, 0.7, 1.0}) {
                const double u = c.adParam[0] + fu * (c.adParam[1] - c.adParam[0]);
                const double v = c.adParam[2] + fv * (c.adParam[3] - c.adParam[2]);
                double a[3], b[3];
                ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, v, s.get(), a, nullptr, nullptr));
                ASSERT_EQ(0, nfGtPtVc(&kTol, 0, u, v, piece.get(), b, nullptr, nullptr));
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(a[k], b[k], 1e-12);
            }
        }
    }
}

TEST(NurbsBezierSurface, ExtractionRefusesWhatIsNoBezierPiece)
{
    erClear();
    SurfacePtr s = Segmented();
    struct Case {
        const char* name;
        double adParam[4];
        int code;
    };
    // Values that are no knots, 0.5 and 4, fail the multiplicity check with 8. Equal or reversed
    // ends are proper knots, pass that check and are refused with 13 when the piece is built.
    const Case aCase[] = {
        {"u start inside a segment", {0.5, 3, 0, 2}, 8},
        {"equal u ends", {1, 1, 0, 2}, 13},
        {"reversed v ends", {0, 3, 2, 1}, 13},
        {"u end beyond the range", {0, 4, 0, 2}, 8},
    };
    for (const Case& c : aCase) {
        // Starts non-null so that the check below proves the output is cleared on failure too.
        NF_SURFACE* pz = reinterpret_cast<NF_SURFACE*>(1);
        EXPECT_EQ(c.code, nfExtractBezierPatches(&kTol, c.adParam, s.get(), &pz)) << c.name;
        EXPECT_EQ(nullptr, pz) << c.name;
    }
    // The single inner knot makes the surface fail the Bezier test, which gives 3 before the
    // parameters are looked at.
    SurfacePtr p = Strip({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    const double adAll[4] = {0, 1, 0, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(3, nfExtractBezierPatches(&kTol, adAll, p.get(), &pz));
    EXPECT_EQ(1, nfExtractBezierPatches(&kTol, adAll, p.get(), nullptr));
    // The refused calls above pushed entries on the error stack; clearing it keeps them out of
    // later tests.
    erClear();
}

} // namespace
