// Trimming, normalising, collapsing poles and recognising planes of NURBS
// surfaces: the geometry that survives evaluates the same.
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"

#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/analytic/gm_CalcNurbsFromPlane.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Point coincidence, underflow (eps) and fitting, in that order. The gm_ functions take the plain
// array and the evaluator takes a ZB_TOL, so the two constants carry the same numbers and have to
// be changed together.
const double kTol[3] = {1e-6, 1e-12, 1e-4};
const ZB_TOL kZbTol{1e-6, 1e-12, 1e-4};

// nfFreNbf wants the address of the pointer; it gets that of the local copy p, which is enough
// because unique_ptr drops its own pointer anyway. unique_ptr does not call the deleter for null.
struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

// A cubic-by-quadratic bumpy patch over u in [0, 3] (knot at 1) and v in
// [0, 2].
SurfacePtr Bumpy()
{
    // A knot vector has order + control point count entries: 4 + 5 = 9 in u and 3 + 3 = 6 in v.
    // Changing a count in the loops below means changing these sizes and the nfStNURB arguments
    // too.
    const double adU[9] = {0, 0, 0, 0, 1, 3, 3, 3, 3};
    const double adV[6] = {0, 0, 0, 2, 2, 2};
    std::vector<double> vCpnt;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) {
            vCpnt.push_back(i);
            vCpnt.push_back(j);
            // The remainder makes the heights jump without a pattern, so a mixed-up row or column
            // shows: (i, j) = (1, 2) gives 13 % 5 = 3, height 0.3. j runs fastest, the order in
            // which nfStNURB reads the net.
            vCpnt.push_back((i * 7 + j * 3) % 5 * 0.1);
            vCpnt.push_back(1.0);
        }
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 3, 5, 3, vCpnt.data(), adU, adV, &p));
    return SurfacePtr(p);
}

// A failed evaluation is recorded but does not stop the caller, since the ASSERT macros only work
// in functions returning void. The distance check that follows may then fail as well; the first
// message is the one to read.
std::array<double, 3> Eval(const NF_SURFACE* pz, double u, double v)
{
    std::array<double, 3> p{};
    EXPECT_EQ(0, nfGtPtVc(&kZbTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

double Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

TEST(TrimSurfaceTest, TheRectangleEvaluatesAsBefore)
{
    SurfacePtr pz = Bumpy();
    const struct {
        const char* acName;
        // The cases differ in which sides need a break: none for the whole range, all four for the
        // inside, one for "u end only". The last starts exactly on the inner u knot 1 and also
        // cuts v at 1.
        double u0, u1, v0, v1;
    } azCases[] = {{"whole range", 0, 3, 0, 2}, {"inside", 0.5, 2.5, 0.25, 1.5}, {"u end only", 0, 1.7, 0, 2},
                   {"at a knot", 1, 3, 0, 1}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gm_TrimSurface(kTol, pz.get(), c.u0, c.u1, c.v0, c.v1, &pzOut));
        // The holder takes the surface before the first check, so it is released however the
        // iteration ends; pzOut stays usable as a plain view of it.
        SurfacePtr pzHold(pzOut);
        // The parameter range runs from knot [order - 1] to knot [control point count], not simply
        // from the first to the last entry of the array. For Bumpy in u these are knots 3 and 5,
        // with the values 0 and 3.
        EXPECT_NEAR(pzOut->uknot[pzOut->uord - 1], c.u0, 1e-12);
        EXPECT_NEAR(pzOut->uknot[pzOut->ucpnt], c.u1, 1e-12);
        EXPECT_NEAR(pzOut->vknot[pzOut->vord - 1], c.v0, 1e-12);
        EXPECT_NEAR(pzOut->vknot[pzOut->vcpnt], c.v1, 1e-12);
        for (double s : {0.0, 0.3, 1.0})
            for (double t : {0.0, 0.6, 1.0}) {
                // Trimming keeps the parameter values instead of rescaling them to a new range,
                // which is why the same (u, v) can be put to both surfaces.
                const double u = c.u0 + s * (c.u1 - c.u0), v = c.v0 + t * (c.v1 - c.v0);
                EXPECT_LT(Dist(Eval(pzOut, u, v), Eval(pz.get(), u, v)), 1e-12);
            }
    }
}

// A rational bicubic patch over [2, 5] x [-1, 1] with inner knots and
// weights between 0.6 and 1.5 (quadruples weighted: x w, y w, z w, w).
SurfacePtr RationalBicubic()
{
    const double adU[9] = {2, 2, 2, 2, 3.2, 5, 5, 5, 5};
    const double adV[9] = {-1, -1, -1, -1, 0.4, 1, 1, 1, 1};
    std::vector<double> vCpnt;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // The weights run through 0.6, 0.9, 1.2 and 1.5: (1, 0) gives 3 % 4 = 3 and so 1.5,
            // (1, 1) gives 8 % 4 = 0 and so 0.6. Each coordinate is multiplied by w before it is
            // stored, since the net holds weighted points.
            const double w = 0.6 + 0.3 * ((i * 3 + j * 5) % 4);
            vCpnt.insert(vCpnt.end(), {i * w, j * w, 0.3 * ((i * 7 + j * 3) % 5) * w, w});
        }
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 5, 5, vCpnt.data(), adU, adV, &p));
    return SurfacePtr(p);
}

TEST(TrimSurfaceTest, ARationalBicubicPatchEvaluatesAsBeforeToTheLastDigits)
{
    SurfacePtr pz = RationalBicubic();
    const struct {
        const char* acName;
        // The third case starts on the inner knots 3.2 and 0.4 themselves. The thin band is 0.001
        // wide, narrow as a surface but far above eps (1e-12), so it has to be cut and not
        // answered as too short.
        double u0, u1, v0, v1;
    } azCases[] = {{"inside", 2.5, 4.5, -0.5, 0.8}, {"over both inner knots", 2.1, 4.9, -0.9, 0.9},
                   {"at the inner knots", 3.2, 5, 0.4, 1}, {"a thin band", 3.0, 3.001, -1, 1}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gm_TrimSurface(kTol, pz.get(), c.u0, c.u1, c.v0, c.v1, &pzOut));
        SurfacePtr pzHold(pzOut);
        EXPECT_NEAR(pzOut->uknot[pzOut->uord - 1], c.u0, 1e-12);
        EXPECT_NEAR(pzOut->uknot[pzOut->ucpnt], c.u1, 1e-12);
        EXPECT_NEAR(pzOut->vknot[pzOut->vord - 1], c.v0, 1e-12);
        EXPECT_NEAR(pzOut->vknot[pzOut->vcpnt], c.v1, 1e-12);
        for (double s : {0.0, 0.17, 0.5, 0.83, 1.0})
            for (double t : {0.0, 0.4, 0.71, 1.0}) {
                const double u = c.u0 + s * (c.u1 - c.u0), v = c.v0 + t * (c.v1 - c.v0);
                // Uneven weights make this stricter than the Bumpy test: a break that treated x,
                // y, z without their weight would move the points, while with all weights 1 it
                // would go unnoticed.
                EXPECT_LT(Dist(Eval(pzOut, u, v), Eval(pz.get(), u, v)), 1e-12);
            }
    }
}

// Trimming commutes with turning: the reversed surface cut to [a, b] is
// the original cut to the mirrored range, reversed; the transposed one cut
// to [a, b] x [c, d] is the original cut to [c, d] x [a, b].
TEST(TrimSurfaceTest, TurnedSurfacesTrimLikeTheOriginal)
{
    SurfacePtr pz = RationalBicubic();
    const double u0 = 2, u1 = 5, a = 2.4, b = 3.9, c = -0.6, d = 0.7;
    NF_SURFACE* pzRev = nullptr;
    // gm_TurnNbf refuses an output pointer that is not null, so each turned surface gets a fresh
    // one.
    ASSERT_EQ(0, gm_TurnNbf(GM_TURN_REVERSE_U, pz.get(), &pzRev));
    SurfacePtr pzRevHold(pzRev);
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, gm_TrimSurface(kTol, pzRev, a, b, c, d, &pzOut));
    SurfacePtr pzOutHold(pzOut);
    for (double u : {a, 2.9, b})
        for (double v : {c, 0.1, d})
            EXPECT_LT(Dist(Eval(pzOut, u, v), Eval(pz.get(), u0 + u1 - u, v)), 1e-12);

    NF_SURFACE* pzTrp = nullptr;
    ASSERT_EQ(0, gm_TurnNbf(GM_TURN_EXCHANGE_UV, pz.get(), &pzTrp));
    SurfacePtr pzTrpHold(pzTrp);
    NF_SURFACE* pzOut2 = nullptr;
    // After the exchange the old v is the first parameter, so the v limits c, d come first here,
    // and the evaluation below passes (v, u) to the trimmed surface but (u, v) to the original.
    ASSERT_EQ(0, gm_TrimSurface(kTol, pzTrp, c, d, a, b, &pzOut2));
    SurfacePtr pzOut2Hold(pzOut2);
    EXPECT_NEAR(pzOut2->uknot[pzOut2->uord - 1], c, 1e-12);
    EXPECT_NEAR(pzOut2->vknot[pzOut2->vcpnt], b, 1e-12);
    for (double u : {a, 3.3, b})
        for (double v : {c, -0.2, d})
            EXPECT_LT(Dist(Eval(pzOut2, v, u), Eval(pz.get(), u, v)), 1e-12);
}

// A rectangle reaching beyond the surface's range is refused, not cut to
// what is there.
TEST(TrimSurfaceTest, ARectangleBeyondTheRangeIsRefused)
{
    QrvErrorLogScope zLog;
    SurfacePtr pz = RationalBicubic();
    const struct {
        const char* acName;
        // Each case passes exactly one side, so a refusal that is lacking at one side cannot hide
        // behind that of another.
        double u0, u1, v0, v1;
    } azCases[] = {{"below u", 1.5, 4, -1, 1}, {"above u", 2, 5.5, -1, 1}, {"below v", 2, 5, -2, 1},
                   {"above v", 2, 5, -1, 1.5}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzOut = nullptr;
        // Only the sign is checked: a positive code is a failure, whereas the two "too short"
        // answers are negative and would be wrong here, all four rectangles being wide enough.
        EXPECT_GT(gm_TrimSurface(kTol, pz.get(), c.u0, c.u1, c.v0, c.v1, &pzOut), 0);
        EXPECT_EQ(pzOut, nullptr);
    }
}

TEST(TrimSurfaceTest, NarrowRectanglesAreAnswersNotFailures)
{
    QrvErrorLogScope zLog;
    SurfacePtr pz = Bumpy();
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(GM_TRIM_U_TOO_SHORT, gm_TrimSurface(kTol, pz.get(), 1.0, 1.0, 0, 2, &pzOut));
    // The v width of 1e-13 is not zero but lies below eps = 1e-12, so it counts as too short just
    // like the zero width in u above.
    EXPECT_EQ(GM_TRIM_V_TOO_SHORT, gm_TrimSurface(kTol, pz.get(), 0, 3, 1.0, 1.0 + 1e-13, &pzOut));
    EXPECT_EQ(pzOut, nullptr);
    // The count is read before the null call below, because that call is a real failure and not
    // one of the silent answers.
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(1, gm_TrimSurface(kTol, nullptr, 0, 1, 0, 1, &pzOut));
}

// A rectangle beyond the range is reached by extension first; the old
// range keeps its shape, and a flat bilinear patch (o + u du + v dv over
// [1, 3] x [-1, 1]) continues as its own plane.
TEST(TrimSurfaceExtendedTest, TheRectangleIsReachedAndTheOldRangeKept)
{
    const double adCpnt[16] = {1, -1, 0, 1, 1, 1, 0.5, 1, 3, -1, 2, 1, 3, 1, 2.5, 1};
    const double adU[4] = {1, 1, 3, 3}, adV[4] = {-1, -1, 1, 1};
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adU, adV, &p));
    SurfacePtr pzFlat(p);
    // S(u, v) = (u, v, (u - 1) + (v + 1) / 4).
    const auto Flat = [](double u, double v) { return std::array<double, 3>{u, v, (u - 1) + (v + 1) / 4}; };
    SurfacePtr pzBumpy = Bumpy();
    const struct {
        const char* acName;
        const NF_SURFACE* pz;
        double u0, u1, v0, v1;
        bool bFlat;
    } azCases[] = {{"own range", pzFlat.get(), 1, 3, -1, 1, true},
                   {"inside", pzFlat.get(), 1.5, 2.5, -0.5, 0.5, true},
                   {"beyond every side", pzFlat.get(), 0.5, 3.75, -1.5, 2, true},
                   {"beyond u start only", pzFlat.get(), 0.2, 2, -1, 1, true},
                   {"bumpy beyond u end and v start", pzBumpy.get(), 0.5, 3.5, -0.4, 1.5, false},
                   {"bumpy inside", pzBumpy.get(), 0.5, 2.5, 0.25, 1.5, false}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gm_TrimSurfaceExtended(kTol, c.pz, c.u0, c.u1, c.v0, c.v1, &pzOut));
        SurfacePtr pzHold(pzOut);
        // None of these surfaces is periodic, so the result has to span exactly the rectangle
        // asked for, on extended sides as well as on cut ones.
        EXPECT_NEAR(pzOut->uknot[pzOut->uord - 1], c.u0, 1e-12);
        EXPECT_NEAR(pzOut->uknot[pzOut->ucpnt], c.u1, 1e-12);
        EXPECT_NEAR(pzOut->vknot[pzOut->vord - 1], c.v0, 1e-12);
        EXPECT_NEAR(pzOut->vknot[pzOut->vcpnt], c.v1, 1e-12);
        // The range is read from the input surface, not from the result, because it decides below
        // which sample points have an original value to compare with.
        const double dU0 = c.pz->uknot[c.pz->uord - 1], dU1 = c.pz->uknot[c.pz->ucpnt];
        const double dV0 = c.pz->vknot[c.pz->vord - 1], dV1 = c.pz->vknot[c.pz->vcpnt];
        for (double s : {0.0, 0.3, 0.5, 1.0})
            for (double t : {0.0, 0.6, 1.0}) {
                const double u = c.u0 + s * (c.u1 - c.u0), v = c.v0 + t * (c.v1 - c.v0);
                if (c.bFlat) {
                    EXPECT_LT(Dist(Eval(pzOut, u, v), Flat(u, v)), 1e-9) << u << " " << v;
                } else if (u >= dU0 && u <= dU1 && v >= dV0 && v <= dV1) {
                    // Outside its old range the bumpy patch has no known shape, so those samples
                    // are skipped. In the case reaching to u = 3.5 and v = -0.4, the samples at s
                    // = 1 and at t = 0 drop out and six of twelve are compared.
                    EXPECT_LT(Dist(Eval(pzOut, u, v), Eval(c.pz, u, v)), 1e-9) << u << " " << v;
                }
            }
    }
}

TEST(TrimSurfaceExtendedTest, APeriodicDirectionIsKeptWhole)
{
    SurfacePtr pz = Bumpy();
    // Only the flag is changed; the patch itself does not close in u. The request 0.5 to 2.5 must
    // therefore be ignored in u, giving 0 to 3, while v is cut at 0.25 and extended from 2 to 2.5.
    pz->uclsflg = 2;
    pz->vclsflg = 0;
    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, gm_TrimSurfaceExtended(kTol, pz.get(), 0.5, 2.5, 0.25, 2.5, &pzOut));
    SurfacePtr pzHold(pzOut);
    EXPECT_NEAR(pzOut->uknot[pzOut->uord - 1], 0.0, 1e-12);
    EXPECT_NEAR(pzOut->uknot[pzOut->ucpnt], 3.0, 1e-12);
    EXPECT_NEAR(pzOut->vknot[pzOut->vord - 1], 0.25, 1e-12);
    EXPECT_NEAR(pzOut->vknot[pzOut->vcpnt], 2.5, 1e-12);
}

TEST(TrimSurfaceExtendedTest, ANarrowRectangleIsATrimFailure)
{
    QrvErrorLogScope zLog;
    SurfacePtr pz = Bumpy();
    // A pointer that is not null and is no surface goes in on purpose: the check for null below
    // then shows that the function resets the output itself. It must never be evaluated or freed.
    NF_SURFACE* pzOut = reinterpret_cast<NF_SURFACE*>(&zLog);
    EXPECT_EQ(41, gm_TrimSurfaceExtended(kTol, pz.get(), 1.0, 1.0, 0, 2, &pzOut));
    EXPECT_EQ(pzOut, nullptr);
    EXPECT_TRUE(zLog.Has("gm_TrimSurfaceExtended", "gm_TrimSurface"));
    // Here u is first extended at both ends, from [0, 3] to [-1, 4], and only then does the trim
    // fail on the zero width in v; the code is the same 41 as without any extension.
    EXPECT_EQ(41, gm_TrimSurfaceExtended(kTol, pz.get(), -1.0, 4.0, 1.0, 1.0, &pzOut));
    EXPECT_EQ(1, gm_TrimSurfaceExtended(kTol, pz.get(), 0, 1, 0, 1, nullptr));
    EXPECT_EQ(1, gm_TrimSurfaceExtended(kTol, nullptr, 0, 1, 0, 1, &pzOut));
}

TEST(NormalizeSurfaceTest, RangesGoToTheUnitSquareEvenBelowTheUnderflow)
{
    SurfacePtr pz = Bumpy();
    // The point is taken beforehand because the surface is normalised in place. (1.5, 0.5) in [0,
    // 3] x [0, 2] becomes (0.5, 0.25) in the unit square.
    const std::array<double, 3> p = Eval(pz.get(), 1.5, 0.5);
    ASSERT_EQ(0, gr_NormalizeSurface(kTol, pz.get()));
    EXPECT_EQ(pz->uknot[0], 0.0);
    EXPECT_EQ(pz->uknot[8], 1.0);
    EXPECT_LT(Dist(Eval(pz.get(), 0.5, 0.25), p), 1e-12);
    // A u range of 1e-9 with an underflow of 1e-8 is normalised by the retry.
    SurfacePtr pzTiny = Bumpy();
    for (int i = 0; i < 9; ++i)
        pzTiny->uknot[i] *= 1e-9 / 3;
    const double adCoarse[3] = {1e-3, 1e-8, 1e-3};
    EXPECT_EQ(0, gr_NormalizeSurface(adCoarse, pzTiny.get()));
    EXPECT_NEAR(pzTiny->uknot[8], 1.0, 1e-12);
    EXPECT_EQ(1, gr_NormalizeSurface(kTol, nullptr));
}

TEST(MaintainDegenCptTest, APoleBoundaryCollapsesOntoItsAverage)
{
    for (int iDir = 0; iDir < 2; ++iDir) {
        SCOPED_TRACE(iDir == 0 ? "u start" : "v end");
        SurfacePtr pz = Bumpy();
        // Flag 1 means a pole at the start of a direction and 2 at its end. The first pass asks
        // for the u start and no pole in v, the second for the v end and no pole in u.
        ASSERT_EQ(0, gm_MaintainDegenCpt(kTol, iDir == 0 ? 1 : 0, iDir == 0 ? 0 : 2, pz.get()));
        EXPECT_EQ(pz->upolflg, iDir == 0 ? 1 : 0);
        EXPECT_EQ(pz->vpolflg, iDir == 0 ? 0 : 2);
        // The boundary u = start runs over j, the boundary v = end over i.
        const int n = iDir == 0 ? pz->vcpnt : pz->ucpnt;
        auto at = [&](int k, double ad[4]) {
            ac_GetNbfCntrolPoint(pz.get(), iDir == 0 ? 0 : k, iDir == 0 ? k : pz->vcpnt - 1, ad);
        };
        double adFirst[4], ad[4];
        at(0, adFirst);
        // All four components are compared, the weight included, since a boundary is only a true
        // pole when its control points agree in full.
        for (int k = 1; k < n; ++k) {
            at(k, ad);
            for (int c = 0; c < 4; ++c)
                EXPECT_DOUBLE_EQ(ad[c], adFirst[c]);
        }
        // The average of y = 0, 1, 2, or of x = 0 .. 4.
        EXPECT_DOUBLE_EQ(iDir == 0 ? adFirst[1] : adFirst[0], iDir == 0 ? 1.0 : 2.0);
    }
    SurfacePtr pz = Bumpy();
    EXPECT_EQ(1, gm_MaintainDegenCpt(kTol, 4, 0, pz.get()));
}

TEST(CheckNbfOpnClsTest, APeriodicDirectionIsStoredAsClosed)
{
    SurfacePtr pz = Bumpy();
    pz->uclsflg = 2;
    pz->vclsflg = 0;
    // The start value -1 is none of the expected answers, so a 0 below must have been written by
    // the call.
    int iU = -1, iV = -1;
    ASSERT_EQ(0, gm_CheckNbfOpnCls(kTol, 1e-6, pz.get(), &iU, &iV));
    EXPECT_EQ(iU, 1);
    EXPECT_EQ(pz->uclsflg, 1);
    EXPECT_EQ(iV, 0);
    // Undetermined flags are decided: the patch is open.
    pz->uclsflg = pz->vclsflg = -1;
    ASSERT_EQ(0, gm_CheckNbfOpnCls(kTol, 1e-6, pz.get(), &iU, &iV));
    EXPECT_EQ(iU, 0);
    EXPECT_EQ(iV, 0);
    // The open/closed flags were settled by the call before; now only the pole flags are
    // undetermined, and gm_CheckNbfFlagAll has to decide them.
    pz->upolflg = pz->vpolflg = -1;
    ASSERT_EQ(0, gm_CheckNbfFlagAll(kTol, 1e-6, pz.get()));
    EXPECT_EQ(pz->upolflg, 0);
    EXPECT_EQ(pz->vpolflg, 0);
}

// A plane net of orders 3 x 3 is recognised and rebuilt as the plane net
// of orders 2 x 2 over the same rectangle.
TEST(ApNfAnTest, APlaneIsRecognisedAndRebuilt)
{
    std::vector<double> vCpnt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The points are evenly spaced at x = 0, 2, 4 and y = 1, 2, 3, all at z = 5, so the
            // higher order adds no curvature.
            vCpnt.push_back(2.0 * i);
            vCpnt.push_back(1.0 + j);
            vCpnt.push_back(5.0);
            vCpnt.push_back(1.0);
        }
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vCpnt.data(), adKnot, adKnot, &p));
    SurfacePtr pz(p);
    int iType = 0, iRot = 0, iNrm = 0;
    void* pForm = nullptr;
    ASSERT_EQ(0, gm_ApNfAn(kTol, 1e-4, pz.get(), &iType, &pForm, &iRot, &iNrm));
    ASSERT_EQ(iType, NF_TYPE_PLANE);
    NF_SURFACE* pzNet = nullptr;
    ASSERT_EQ(0, ap_RecalcSurfFromPlane(kTol, static_cast<const NF_PLANE*>(pForm), &pzNet));
    SurfacePtr pzNetHold(pzNet);
    // The form belongs to the caller and no holder covers it, so it is freed by hand, after the
    // net has been built from it. The variable is used again for the bumpy patch below.
    nfFreGeo(&pForm);
    EXPECT_EQ(pzNet->uord, 2);
    EXPECT_EQ(pzNet->type, NF_TYPE_PLANE);
    // The rebuilt net covers the same rectangle [0, 4] x [1, 3] at z = 5.
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    for (double s : {0.0, 1.0})
        for (double t : {0.0, 1.0}) {
            const std::array<double, 3> q = Eval(pzNet, s, t);
            EXPECT_NEAR(q[2], 5.0, 1e-12);
            for (int k = 0; k < 2; ++k) {
                lo[k] = std::fmin(lo[k], q[k]);
                hi[k] = std::fmax(hi[k], q[k]);
            }
        }
    EXPECT_NEAR(lo[0], 0.0, 1e-12);
    EXPECT_NEAR(hi[0], 4.0, 1e-12);
    EXPECT_NEAR(lo[1], 1.0, 1e-12);
    EXPECT_NEAR(hi[1], 3.0, 1e-12);
    // A bumpy patch is no plane.
    SurfacePtr pzBumpy = Bumpy();
    // Finding no form is an answer, not a failure: the call returns 0, with type -1 and a null
    // form.
    ASSERT_EQ(0, gm_ApNfAn(kTol, 1e-4, pzBumpy.get(), &iType, &pForm, &iRot, &iNrm));
    EXPECT_EQ(iType, -1);
    EXPECT_EQ(pForm, nullptr);
}

TEST(RecalcSurfFromPlaneTest, TheCornersComeInOrder)
{
    NF_PLANE zPlane{};
    zPlane.type = NF_TYPE_PLANE;
    const double o[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        zPlane.origin[k] = o[k];
        zPlane.u_vec[k] = u[k];
        zPlane.v_vec[k] = v[k];
        zPlane.n_vec[k] = n[k];
    }
    zPlane.ubgn = 0;
    zPlane.uend = 1;
    zPlane.vbgn = 0;
    zPlane.vend = 1;
    zbInitChangeHeader(&zPlane.chghdr);
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, ap_RecalcSurfFromPlane(kTol, &zPlane, &p));
    SurfacePtr pz(p);
    std::vector<double> vCpnt(16);
    ASSERT_EQ(0, nfGetDbl(p, vCpnt.data(), nullptr, nullptr));
    // v runs fastest: the second corner is the origin plus v, the third the origin plus u. The
    // vectors have length 1 and both ranges are 0 to 1, so each step moves a coordinate by exactly
    // 1.
    const double aadCorner[4][3] = {{1, 2, 3}, {1, 3, 3}, {2, 2, 3}, {2, 3, 3}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(vCpnt[4 * c + k], aadCorner[c][k]) << "corner " << c;
}

TEST(CheckNarrowPatchTest, OneSpanHasNoPairAndAThinStripIsFound)
{
    SurfacePtr pz = Bumpy();
    int nU = -1, nV = -1;
    // Bumpy has two u spans, of widths 1 and 2, and one v span, and none is narrow. The arrays may
    // be left null when only the counts are wanted.
    ASSERT_EQ(0, mkCheckNarrowPatch2(kTol, pz.get(), MK_NARROW_MAXIMUM, &nU, nullptr, nullptr, &nV, nullptr, nullptr));
    EXPECT_EQ(nU, 0);
    EXPECT_EQ(nV, 0);
    // A bilinear plane with a u knot inserted next to its end: the strip
    // between the knots is far thinner than the fitting tolerance.
    const double adU[5] = {0, 0, 1.0 - 1e-7, 1, 1};
    const double adV[4] = {0, 0, 1, 1};
    std::vector<double> vCpnt;
    for (double x : {0.0, 1.0 - 1e-7, 1.0})
        for (double y : {0.0, 1.0}) {
            vCpnt.insert(vCpnt.end(), {x, y, 0.0, 1.0});
        }
    NF_SURFACE* p = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 2, vCpnt.data(), adU, adV, &p));
    SurfacePtr pzThin(p);
    int* aiU = nullptr;
    double* adDist = nullptr;
    ASSERT_EQ(0, mkCheckNarrowPatch2(kTol, p, MK_NARROW_MAXIMUM, &nU, &aiU, &adDist, &nV, nullptr, nullptr));
    EXPECT_EQ(nU, 1);
    EXPECT_EQ(nV, 0);
    ASSERT_NE(aiU, nullptr);
    EXPECT_EQ(aiU[0], 2); // the span that starts at knot 2, 1 - 1e-7
    EXPECT_LT(adDist[0], 1e-4);
    // ax_free takes the address of a void*, so each array goes through pv. Both were allocated by
    // the call and are the caller's to release.
    void* pv = aiU;
    ax_free(&pv);
    pv = adDist;
    ax_free(&pv);
    EXPECT_EQ(4, mkCheckNarrowPatch2(kTol, p, 2, &nU, nullptr, nullptr, &nV, nullptr, nullptr));
    EXPECT_EQ(1, mkCheckNarrowPatch2(kTol, p, 1, nullptr, nullptr, nullptr, &nV, nullptr, nullptr));
}

} // namespace
