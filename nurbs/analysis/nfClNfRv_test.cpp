/*
 * Exercises nfClNfRv on surfaces made by turning a known cubic profile about the z axis, so that
 * the axis, frame, angles and profile to expect are known beforehand. The first test compares
 * whole records with these values for both turning directions, the second looks at the weights of
 * the returned profile, and the third at return codes and error entries. A record handed back goes
 * into a RevPtr, which frees it through nfFreGeo even when a later assertion leaves the test
 * early.
 */
#include "nurbs/analysis/nfClNfRv.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using evaltest::CurvePtr;
using evaltest::SurfacePtr;
using evaltest::V3;
using revtest::kPair;

class RevolutionCalcTest : public evaltest::EvalTest {};

struct RevFree {
    void operator()(NF_REVOLUTION* p) const
    {
        // nfFreGeo wants the address of a void pointer, so it gets that of a local copy; the
        // unique_ptr's own pointer is not touched.
        void* pv = p;
        nfFreGeo(&pv);
    }
};
using RevPtr = std::unique_ptr<NF_REVOLUTION, RevFree>;

// A cubic profile in the xz plane, neither line nor arc.
CurvePtr Profile(double a = 2.0, double b = 1.5)
{
    return evaltest::MakeCurve(4, {{1, 0, 0, 1}, {a, 0, 1, 1}, {b, 0, 2, 1}, {2, 0, 3, 1}},
                               {0, 0, 0, 0, 1, 1, 1, 1});
}

// Knots of the profile direction moved onto [2, 4].
SurfacePtr OnTwoToFour(SurfacePtr s, int iRotDir)
{
    // Direction 0 turns in u, which leaves v for the profile; direction 1 is the other way round.
    // A knot vector has order plus control point count entries.
    double* K = iRotDir == 0 ? s->vknot : s->uknot;
    const int n = iRotDir == 0 ? s->vord + s->vcpnt : s->uord + s->ucpnt;
    // Both ends are read before the loop, whose first pass overwrites K[0]. The map is linear, so
    // knots 0, 0.5, 1 become 2, 3, 4; the control points stay, and with them the shape.
    const double a = K[0], b = K[n - 1];
    for (int i = 0; i < n; ++i)
        K[i] = 2.0 + 2.0 * (K[i] - a) / (b - a);
    return s;
}

TEST_F(RevolutionCalcTest, GeneralRevolutionsGetTheirAxisFrameProfileAndRange)
{
    const V3 o{0, 0, 0}, z{0, 0, 1};
    for (int iRotDir = 0; iRotDir < 2; ++iRotDir) {
        const struct {
            const char* acCase;
            double dAngle;
            int bSweep;
            bool bTwoToFour;
            double a;  // inner control abscissa: -0.5 puts the middle parallel on the axis
        } aCase[] = {
            {"quarter turn, sweep range", M_PI / 2, 1, false, 2.0},
            {"quarter turn, boundary range", M_PI / 2, 0, false, 2.0},
            {"full turn", 2 * M_PI, 1, false, 2.0},
            // The middle parallel collapses onto the axis; the next
            // candidates must lie inside [2, 4].
            {"middle parallel on the axis, range [2, 4]", M_PI / 2, 1, true, -0.5},
        };
        for (const auto& c : aCase) {
            SCOPED_TRACE(std::string(c.acCase) + (iRotDir == 0 ? ", turning in u" : ", turning in v"));
            // With both inner abscissas at -0.5 the profile's x at its middle is (1 - 1.5 - 1.5 +
            // 2) / 8 = 0, so the middle parallel shrinks to a point and gives no circle.
            SurfacePtr s = revtest::InDirection(revtest::Revolve(Profile(c.a, c.a), o, z, c.dAngle), iRotDir);
            if (c.bTwoToFour)
                s = OnTwoToFour(std::move(s), iRotDir);
            NF_REVOLUTION* pzRaw = nullptr;
            // Starts at a value that is no valid flag, so that the check for 1 shows it was
            // written.
            int iNrm = -1;
            ASSERT_EQ(0, nfClNfRv(kPair, s.get(), iRotDir, c.bSweep, &pzRaw, &iNrm));
            RevPtr rev(pzRaw);
            EXPECT_EQ(1, iNrm);
            EXPECT_EQ(NF_TYPE_REVOLUTION, rev->type);
            evaltest::ExpectNear3({0, 0, 0}, rev->origin, 1e-9, "origin");
            evaltest::ExpectNear3({0, 0, 1}, rev->n_vec, 1e-9, "axis");
            evaltest::ExpectNear3({1, 0, 0}, rev->u_vec, 1e-9, "u");
            evaltest::ExpectNear3({0, 1, 0}, rev->v_vec, 1e-9, "v");
            EXPECT_NEAR(0.0, rev->bgnang, 1e-9);
            EXPECT_NEAR(c.dAngle, rev->endang, 1e-9);
            const double t0 = c.bTwoToFour ? 2.0 : 0.0, t1 = c.bTwoToFour ? 4.0 : 1.0;
            EXPECT_DOUBLE_EQ(t0, rev->botprm);
            EXPECT_DOUBLE_EQ(t1, rev->topprm);
            ASSERT_NE(nullptr, rev->prfcrv);
            // The profile is the original cubic, point for point.
            CurvePtr ref = Profile(c.a, c.a);
            // The fractions are placed in each curve's own range: 0.3 is parameter 2.6 on a record
            // over [2, 4] and 0.3 on the reference.
            for (double f : {0.0, 0.3, 0.5, 1.0}) {
                double p[3], q[3];
                ASSERT_EQ(0, nwGtPtVc(&evaltest::kTol, 0, t0 + f * (t1 - t0), rev->prfcrv, p, nullptr, nullptr));
                ASSERT_EQ(0, nwGtPtVc(&evaltest::kTol, 0, f, ref.get(), q, nullptr, nullptr));
                evaltest::ExpectNear3({q[0], q[1], q[2]}, p, 1e-9, "profile point");
            }
        }
    }
}

TEST_F(RevolutionCalcTest, AProfileNotRationalAlongItselfGetsWeightsOfExactlyOne)
{
    const V3 o{0, 0, 0}, z{0, 0, 1};
    SurfacePtr s = revtest::Revolve(Profile(), o, z, M_PI / 2);
    // The same surface with every homogeneous point doubled: weights 2 that
    // do not vary along the profile.
    for (int i = 0; i < 4 * s->ucpnt * s->vcpnt; ++i)
        s->cpnt[i] *= 2.0;
    // Direction 1 leaves u for the profile, so this flag declares the profile not rational
    // although the stored weights are 2.
    s->uratflg = 0;
    NF_REVOLUTION* pzRaw = nullptr;
    ASSERT_EQ(0, nfClNfRv(kPair, s.get(), 1, 1, &pzRaw, nullptr));
    RevPtr rev(pzRaw);
    for (int i = 0; i < rev->prfcrv->ncpnt; ++i) {
        double q[4];
        ASSERT_EQ(0, ac_GetNbcCptHom(rev->prfcrv, i, q));
        EXPECT_EQ(1.0, q[3]) << i;
    }
    // The last point is stored as (4, 0, 6, 2). With weight 1 it must read (2, 0, 3), so the
    // coordinates have to be divided too.
    double q[4];
    ASSERT_EQ(0, ac_GetNbcCptHom(rev->prfcrv, 3, q));
    evaltest::ExpectNear3({2, 0, 3}, q, 1e-12, "last control point");
}

TEST_F(RevolutionCalcTest, FailuresLeaveTheOutputUnsetAndNameTheStep)
{
    const V3 o{0, 0, 0}, z{0, 0, 1};
    SurfacePtr s = revtest::Revolve(Profile(), o, z, M_PI / 2);
    SurfacePtr plane = evaltest::MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                             {0, 0, 1, 1}, {0, 0, 1, 1});
    // Direction 2 differs from the marker -1 for an unknown direction, so it gets as far as the
    // axis step and ends with 4. The flat square has straight iso curves, so none is a circle.
    const struct {
        const char* acCase;
        NF_SURFACE* pzSurface;
        int iRotDir;
        bool bOutput;
        int iRc;
        const char* acComment;
    } aCase[] = {
        {"null output", s.get(), 1, false, 1, "illegal inputs ( revp )"},
        {"unknown rotation direction", s.get(), -1, true, 2, "rotdir must be determined before"},
        {"rotation direction 2", s.get(), 2, true, 4, "ap_CalculateRotationAxis"},
        {"no parallel is a circle", plane.get(), 1, true, 4, "ap_CalculateRotationAxis"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Entries of the case before would otherwise still be on the stack when the top one is
        // read.
        erClear();
        NF_REVOLUTION* pzRev = nullptr;
        EXPECT_EQ(c.iRc, nfClNfRv(kPair, c.pzSurface, c.iRotDir, 1, c.bOutput ? &pzRev : nullptr, nullptr));
        EXPECT_EQ(nullptr, pzRev);
        EXPECT_EQ("nfClNfRv", evaltest::TopError().name);
        EXPECT_EQ(c.acComment, evaltest::TopError().comment);
    }
}

} // namespace
