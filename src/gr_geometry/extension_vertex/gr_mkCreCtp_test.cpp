// Control-net creation for surface approximation: interpolation on the
// pass-parameter grid and closeness to the source, both pass orders,
// linear directions and collapsed boundaries.
#include "gr_geometry/extension_vertex/gr_mkCreCtp.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkApDvKt2.h"
#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include "nurbs/ac/ac_surface.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using apxt::kTol;
using sapxt::Range2;

// The second range starts away from 0 and has unequal lengths, 3 in u and 4 in v, so confusing the
// surface's parameters with the knots on [0, 1], or u with v, shows up there.
const Range2 c_aRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

// Index 0 is u and 1 is v. anCount sizes both the parameter and the knot array of a direction. iRc
// starts at 99, so a set that was never filled does not read as a success.
struct Sets {
    int iRc = 99, aiOrder[2] = {0, 0}, anCount[2] = {0, 0};
    std::vector<double> avParam[2], avKnot[2];
};

// Copies the arrays handed out by gr_mkApDvKt into vectors and frees them with ts_free. After a
// failure the vectors stay empty, so a test has to check iRc before it builds from the set.
Sets st_Divide(NF_SURFACE* pz)
{
    Sets z;
    double *apdParam[2] = {nullptr, nullptr}, *apdKnot[2] = {nullptr, nullptr};
    z.iRc = gr_mkApDvKt(kTol, pz, &z.aiOrder[0], &z.aiOrder[1], &z.anCount[0], &z.anCount[1], &apdParam[0],
                        &apdParam[1], &apdKnot[0], &apdKnot[1]);
    for (int d = 0; d < 2 && z.iRc == 0; ++d) {
        z.avParam[d].assign(apdParam[d], apdParam[d] + z.anCount[d]);
        z.avKnot[d].assign(apdKnot[d], apdKnot[d] + z.anCount[d]);
        ts_free(reinterpret_cast<void**>(&apdParam[d]));
        ts_free(reinterpret_cast<void**>(&apdKnot[d]));
    }
    return z;
}

// The net's surface on the sets' knots, or null when the net failed.
NF_SURFACE* st_Build(NF_SURFACE* pzSrc, const Sets& z, int iSelector, int* piRc = nullptr)
{
    double* pdNet = nullptr;
    const int iRc = gr_mkCreCtp(kTol, pzSrc, z.aiOrder[0], z.aiOrder[1], iSelector, z.anCount[0], z.anCount[1],
                                z.avParam[0].data(), z.avParam[1].data(), z.avKnot[0].data(), z.avKnot[1].data(),
                                &pdNet);
    if (piRc != nullptr)
        *piRc = iRc;
    if (iRc != 0)
        return nullptr;
    // The number of control points is the knot count less the order: 9 knots of order 4 give 5
    // points.
    const int cu = z.anCount[0] - z.aiOrder[0], cv = z.anCount[1] - z.aiOrder[1];
    // Has to come before nfStNURB, which reads the net with v running fastest, while gr_mkCreCtp
    // writes u fastest.
    EXPECT_EQ(0, gr_TransposeNbfCpntToNew(cu, cv, pdNet));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(z.aiOrder[0], z.aiOrder[1], z.anCount[0] - z.aiOrder[0], z.anCount[1] - z.aiOrder[1], pdNet,
                          z.avKnot[0].data(), z.avKnot[1].data(), &pz));
    ts_free(reinterpret_cast<void**>(&pdNet));
    return pz;
}

// The result passes through the source's points on the pass-parameter grid
// (pass parameter i at interpolation knot i).
void st_ExpectInterpolates(const NF_SURFACE* pzSrc, const NF_SURFACE* pzApx, const Sets& z)
{
    // Skips the order - 1 leading repeats. For order 4, i = 0 reads entry 3, the last of the four
    // equal start values, and i = 1 reads the first inner one.
    const auto Pass = [&](int d, int i, bool bKnot) {
        const std::vector<double>& v = bKnot ? z.avKnot[d] : z.avParam[d];
        return v[static_cast<size_t>(z.aiOrder[d] - 1 + i)];
    };
    // Order 4 repeats each end four times, and six of those eight entries are surplus: 9 entries
    // leave 3 pass parameters, at indices 3, 4 and 5. Order 2 has just the two ends.
    const int nu = z.aiOrder[0] == 4 ? z.anCount[0] - 6 : 2, nv = z.aiOrder[1] == 4 ? z.anCount[1] - 6 : 2;
    double dMax = 0.0;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            double adS[3], adA[3];
            // The source is evaluated at the pass parameter and the result at the matching knot,
            // because the two surfaces run over different parameter ranges.
            sapxt::At(pzSrc, Pass(0, i, false), Pass(1, j, false), adS);
            sapxt::At(pzApx, Pass(0, i, true), Pass(1, j, true), adA);
            dMax = std::max(dMax, apxt::Dist(adS, adA));
        }
    EXPECT_LT(dMax, 1e-9);
}

// A cubic wave in u swept along straight lines in v, so that v can be handled with order 2.
NF_SURFACE* st_Swept(const Range2& r)
{
    return sapxt::MakeSurface(
        4, 2, 6, 2, [](int i, int j, double* a) { a[0] = i, a[1] = 3.0 * j + 0.2 * i, a[2] = (i % 2 == 0 ? 0 : 1.2); },
        {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}, {0, 0, 1, 1}, r);
}

TEST(GrMkCreCtp, ReproducesSurfacesThroughThePassGridInEitherPassOrder)
{
    // The swept shape has 2 control points in v against 6 in u, so selector 1 makes its iso-curves
    // at fixed u go first, while selector 0 keeps the other order.
    for (const Range2& r : c_aRanges)
        for (int iShape = 0; iShape < 2; ++iShape)
            for (int iSelector : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "shape " << iShape << " selector " << iSelector << " range "
                                                << r.u0 << ".." << r.u1);
                grh::SurfaceHolder zSrc, zApx;
                zSrc.p = iShape == 0 ? sapxt::MakeDome(r) : st_Swept(r);
                const Sets z = st_Divide(zSrc.p);
                ASSERT_EQ(0, z.iRc);
                // Makes sure the swept shape really takes the linear route in v and the dome the
                // cubic one.
                EXPECT_EQ(iShape == 0 ? 4 : 2, z.aiOrder[1]);
                zApx.p = st_Build(zSrc.p, z, iSelector);
                ASSERT_NE(nullptr, zApx.p);
                st_ExpectInterpolates(zSrc.p, zApx.p, z);
                // Each direction's pass parameters hold its iso-curves within
                // the fitting tolerance; between them the errors of both
                // directions add up (refining that is the boundary check's job).
                EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), 3.0 * kTol[2]);
            }
}

TEST(GrMkCreCtp, BilinearSetsGiveTheFourCornersOfTheRange)
{
    for (const Range2& r : c_aRanges) {
        grh::SurfaceHolder zSrc;
        zSrc.p = sapxt::MakeDome(r);
        // Sets written by hand: order 2 with count 4 gives (4 - 2) x (4 - 2) = 4 control points.
        // The dome is curved, but a bilinear net can meet it just at the corners.
        Sets z;
        z.aiOrder[0] = z.aiOrder[1] = 2;
        z.anCount[0] = z.anCount[1] = 4;
        z.avParam[0] = {r.u0, r.u0, r.u1, r.u1};
        z.avParam[1] = {r.v0, r.v0, r.v1, r.v1};
        z.avKnot[0] = z.avKnot[1] = {0, 0, 1, 1};
        double* pdNet = nullptr;
        ASSERT_EQ(0, gr_mkCreCtp(kTol, zSrc.p, 2, 2, -1, 4, 4, z.avParam[0].data(), z.avParam[1].data(),
                                 z.avKnot[0].data(), z.avKnot[1].data(), &pdNet));
        const double adU[2] = {r.u0, r.u1}, adV[2] = {r.v0, r.v1};
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                double adS[3];
                sapxt::At(zSrc.p, adU[i], adV[j], adS);
                // Read as handed out, before any transposition, so u runs fastest: corner (1, 0)
                // starts at entry 4 and corner (0, 1) at entry 8.
                const double* p = &pdNet[4 * (i + 2 * j)];
                EXPECT_LT(apxt::Dist(adS, p), 1e-12);
                EXPECT_EQ(1.0, p[3]);
            }
        ts_free(reinterpret_cast<void**>(&pdNet));
    }
}

TEST(GrMkCreCtp, CollapsedVStartBuiltWithFixedUFirstKeepsItsPole)
{
    const Range2 r = c_aRanges[1];
    grh::SurfaceHolder zSrc, zApx;
    // A cap: the v-start row is one point, the u direction a wave.
    zSrc.p = sapxt::MakeSurface(
        4, 4, 5, 4,
        [](int i, int j, double* a) {
            // All three coordinates carry the factor j, so row j = 0 is the origin for each i. The
            // 0.1 j j term bends the cap in v.
            a[0] = j * (i - 2.0) * 0.8, a[1] = j * 1.0, a[2] = j * (i % 2 == 0 ? 0.3 : -0.3) + 0.1 * j * j;
        },
        {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, r);
    Sets z;
    z.aiOrder[0] = z.aiOrder[1] = 4;
    // Pass parameters chosen by hand: u start, middle, end; v start, a third,
    // two thirds, end; chord-like knots on [0, 1].
    const double um = 0.5 * (r.u0 + r.u1), va = r.v0 + (r.v1 - r.v0) / 3, vb = r.v0 + 2 * (r.v1 - r.v0) / 3;
    // 9 entries in u and 10 in v leave 3 and 4 pass parameters and give a net of 5 x 6 points.
    z.avParam[0] = {r.u0, r.u0, r.u0, r.u0, um, r.u1, r.u1, r.u1, r.u1};
    z.avKnot[0] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    z.avParam[1] = {r.v0, r.v0, r.v0, r.v0, va, vb, r.v1, r.v1, r.v1, r.v1};
    z.avKnot[1] = {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1};
    z.anCount[0] = 9;
    z.anCount[1] = 10;
    int iRc = -1;
    zApx.p = st_Build(zSrc.p, z, 1, &iRc);
    ASSERT_EQ(0, iRc);
    double adFirst[4], adP[4];
    ASSERT_EQ(0, ac_GetNbfCntrolPoint(zApx.p, 0, 0, adFirst));
    for (int i = 1; i < 5; ++i) {
        ASSERT_EQ(0, ac_GetNbfCntrolPoint(zApx.p, i, 0, adP));
        // Compared bit by bit, not within a tolerance: the pole has to stay a single point, and
        // even 0 against -0 would fail.
        EXPECT_EQ(0, std::memcmp(adFirst, adP, sizeof adP)) << i;
    }
    st_ExpectInterpolates(zSrc.p, zApx.p, z);
}

TEST(GrMkCreCtp, TooFewKnotsAndMalformedSetsAreRefused)
{
    const double adK[7] = {0, 0, 0, 0, 1, 1, 1}, adV[9] = {};
    double adOut[12];
    // 7 knots would leave 7 - 6 = 1 tangent, one knot short of the minimum of 8.
    EXPECT_EQ(1, InterpolateTangentVector(kTol, 7, adK, adV, adV, adV, adV, adV, adV, adOut, adOut));
    grh::SurfaceHolder zSrc;
    zSrc.p = sapxt::MakeDome(c_aRanges[0]);
    const double adP[4] = {0, 0, 1, 1};
    double* pdNet = nullptr;
    // Order 4 needs four equal knots at each end, so a count of 4 in u is malformed, although the
    // same arrays are well formed for order 2.
    EXPECT_EQ(1, gr_mkCreCtp(kTol, zSrc.p, 4, 2, 0, 4, 4, adP, adP, adP, adP, &pdNet));
    EXPECT_EQ(1, gr_mkCreCtp(kTol, zSrc.p, 2, 2, 0, 4, 4, adP, adP, adP, adP, nullptr));
    EXPECT_EQ(nullptr, pdNet);
}

} // namespace
