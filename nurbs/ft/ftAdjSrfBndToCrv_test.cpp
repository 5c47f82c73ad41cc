/*
 * Exercises the boundary adjustment on random sheets, using targets made from the sheet's own
 * boundary points raised by a known amount. One test moves each of the four boundaries and checks
 * that the opposite one stays put, another walks through the refusals and their error entries, and
 * the last calls the extracting, rebuilding and freeing helpers directly.
 */
#include "nurbs/ft/ftAdjSrfBndToCrv.h"

#include "nurbs/ft/FitTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace fittest;

const double kPair[2] = {1e-6, 1e-12};

// The boundary row or column of control points as a curve, lifted by dz.
CurvePtr LiftedBoundary(const NF_SURFACE* s, int iFlag, double dz)
{
    // Flags 1 and 2 fix u, so their boundary runs along v and takes the v order, count and knots.
    const bool bAlongV = iFlag <= 2;
    const int32_t n = bAlongV ? s->vcpnt : s->ucpnt;
    std::vector<V4> vP;
    // The lift grows with k: dz = 0.2 gives 0.2, 0.22, 0.24 and so on, so pairing an iso-curve
    // with the wrong target point would show.
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = iFlag == 1 ? 0 : iFlag == 2 ? s->ucpnt - 1 : k;
        const int32_t j = iFlag == 3 ? 0 : iFlag == 4 ? s->vcpnt - 1 : k;
        const double* p = &s->cpnt[4 * (i + j * s->ucpnt)];
        vP.push_back({p[0] / p[3], p[1] / p[3], p[2] / p[3] + dz * (1 + 0.1 * k), 1});
    }
    const double* adK = bAlongV ? s->vknot : s->uknot;
    return MakeCurve(bAlongV ? s->vord : s->uord, vP, std::vector<double>(adK, adK + n + (bAlongV ? s->vord : s->uord)));
}

TEST_F(FitTest, IsoCurveEndsMoveTheBoundaryOntoTheCurve)
{
    // Orders 4 and 3 with 6 by 5 points give 6 + 4 = 10 knots in u and 5 + 3 = 8 in v, the lengths
    // compared below.
    SurfacePtr s = RandomSheet(61, 4, 3, 6, 5, false);
    for (int iFlag = 1; iFlag <= 4; ++iFlag) {
        CurvePtr target = LiftedBoundary(s.get(), iFlag, 0.2);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ftAdjSrfBndToCrv(kPair, s.get(), iFlag, target.get(), &pz)) << iFlag;
        SurfacePtr out(pz);
        EXPECT_EQ(std::vector<double>(s->uknot, s->uknot + 10), std::vector<double>(out->uknot, out->uknot + 10));
        EXPECT_EQ(std::vector<double>(s->vknot, s->vknot + 8), std::vector<double>(out->vknot, out->vknot + 8));
        EXPECT_EQ(s->ucpnt, out->ucpnt);
        EXPECT_EQ(-1, out->type);
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            // The boundary follows the curve; the opposite boundary stays.
            const double u0 = iFlag == 1 ? 0 : iFlag == 2 ? 1 : t, v0 = iFlag == 3 ? 0 : iFlag == 4 ? 1 : t;
            const double u1 = iFlag == 1 ? 1 : iFlag == 2 ? 0 : t, v1 = iFlag == 3 ? 1 : iFlag == 4 ? 0 : t;
            // With clamped knots and unit weights the edge depends on the boundary control points
            // alone, so it must match the target along its whole length and not just at the
            // points.
            ExpectNear3(Eval(target.get(), t), EvalSurface(out.get(), u0, v0).data(), 1e-12, "moved boundary");
            ExpectNear3(EvalSurface(s.get(), u1, v1), EvalSurface(out.get(), u1, v1).data(), 1e-12, "far boundary");
        }
    }
}

TEST_F(FitTest, BoundaryAdjustmentRefusesBadInput)
{
    SurfacePtr s = RandomSheet(62, 4, 3, 6, 5, false);
    CurvePtr wrongCount = LiftedBoundary(s.get(), 1, 0.1);  // runs along v: 5 points
    NF_SURFACE* pz = nullptr;
    // Flag 3 needs order 4 and 6 points, but this curve has order 3 and 5 points.
    EXPECT_EQ(5, ftAdjSrfBndToCrv(kPair, s.get(), 3, wrongCount.get(), &pz));
    EXPECT_EQ("given curve not boundary?", TopError().comment);
    EXPECT_EQ(1, ErrorCount());
    CurvePtr alongU = LiftedBoundary(s.get(), 3, 0.1);
    EXPECT_EQ(4, ftAdjSrfBndToCrv(kPair, s.get(), 1, alongU.get(), &pz));
    EXPECT_EQ(2, ftAdjSrfBndToCrv(kPair, s.get(), 5, alongU.get(), &pz));
    EXPECT_EQ(1, ftAdjSrfBndToCrv(kPair, nullptr, 3, alongU.get(), &pz));
    EXPECT_EQ(3, ftAdjSrfBndToCrv(kPair, s.get(), 3, nullptr, &pz));

    // A weight of 0 in the reference: refused below the entry, curves freed.
    alongU->cpnt[4 * 3 + 3] = 0.0;
    // Clears the entries of the earlier refusals, so that index 0 is the helper's entry and not an
    // old one.
    erClear();
    EXPECT_EQ(13, ftAdjSrfBndToCrv(kPair, s.get(), 3, alongU.get(), &pz));
    EXPECT_EQ("zero weight in the reference curve", ErrorAt(0).comment);
    EXPECT_EQ("ap_ExtractCptIsoCurve", ErrorAt(0).name);
    EXPECT_EQ(nullptr, pz);
}

TEST_F(FitTest, RebuildRefusesCurvesOfAnotherCount)
{
    SurfacePtr s = RandomSheet(63, 3, 3, 4, 4, false);
    int32_t n = 0;
    NW_CURVE** apz = nullptr;
    int iEnd = 0;
    ASSERT_EQ(0, ap_ExtractCptIsoCurve(s.get(), 4, &n, &apz, &iEnd));
    EXPECT_EQ(4, n);
    EXPECT_EQ(2, iEnd);
    NF_SURFACE* pz = nullptr;
    // Curves that were not moved must rebuild the same points: 4 * 4 points of 4 values make 64.
    ASSERT_EQ(0, ap_MakeSurfaceFromCptIsoCurve(s.get(), n, apz, 4, &pz));
    SurfacePtr same(pz);
    EXPECT_EQ(std::vector<double>(s->cpnt, s->cpnt + 64), std::vector<double>(same->cpnt, same->cpnt + 64));
    CurvePtr longer = RandomCurve(64, 3, 5, false);
    NW_CURVE* pzKeep = apz[2];
    apz[2] = longer.get();
    EXPECT_EQ(12, ap_MakeSurfaceFromCptIsoCurve(s.get(), n, apz, 4, &pz));
    // pz still pointed at the surface held by same, so null here shows that a refusal clears the
    // output.
    EXPECT_EQ(nullptr, pz);
    // The borrowed curve belongs to longer. Without this swap it would be freed twice and the
    // original lost.
    apz[2] = pzKeep;
    EXPECT_EQ(0, ap_FreeCrvArray(n, &apz));
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(0, ap_FreeCrvArray(n, &apz));
    EXPECT_EQ(1, ap_FreeCrvArray(n, nullptr));
}

} // namespace
