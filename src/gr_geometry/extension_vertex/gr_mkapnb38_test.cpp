// Surface approximation with self-intersection tries: known NURBS surfaces,
// polynomial and rational, on any ranges come back as non-rational
// B-splines within tolerance; the lower-bound switch, the count limit and
// bad arguments.
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "nurbs/ac/ac_surface.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using apxt::kTol;
using sapxt::Range2;

const Range2 c_aRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

GrgGeometryRoutines st_Context(int32_t iSrfLimit, double dUnderBound, int32_t iNoSelfIntCheck = 0)
{
    ::CurveIntersectionOptions z = {{1, 1, 1, 1, 0, 0}};
    return GrgGeometryRoutines(0, 0, 0, 0, 0, 0, iSrfLimit, iNoSelfIntCheck, 0, 0, 0.0, 0.0, 0.0, 0.0, dUnderBound, 0,
                               0, 0, 0, 0, z, 0.0, 0, nullptr);
}

// A quarter of a cylinder of radius 2: rational quadratic arcs in u, a
// slightly bent cubic in v.
NF_SURFACE* st_RationalCylinder(const Range2& r)
{
    const double w = std::sqrt(0.5);
    std::vector<double> vCpt;
    const double aadArc[3][3] = {{2, 0, 1}, {2, 2, w}, {0, 2, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const double z = 1.2 * j, dx = j == 1 || j == 2 ? 0.3 : 0.0, wt = aadArc[i][2];
            // Homogeneous: the Cartesian point times its weight.
            vCpt.insert(vCpt.end(), {(aadArc[i][0] + dx) * wt, aadArc[i][1] * wt, z * wt, wt});
        }
    std::vector<double> vU = {0, 0, 0, 1, 1, 1}, vV = {0, 0, 0, 0, 1, 1, 1, 1};
    for (double& u : vU)
        u = r.u0 + (r.u1 - r.u0) * u;
    for (double& v : vV)
        v = r.v0 + (r.v1 - r.v0) * v;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 4, 3, 4, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

bool st_AllWeightsOne(const NF_SURFACE* pz)
{
    int nU = 0, nV = 0;
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 0, &nU));
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 1, &nV));
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double ad[4];
            EXPECT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, ad));
            if (ad[3] != 1.0)
                return false;
        }
    return true;
}

TEST(MkApNb39, ReproducesPolynomialAndRationalSurfacesOnAnyRange)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Range2& r : c_aRanges)
        for (int iShape = 0; iShape < 2; ++iShape) {
            SCOPED_TRACE(testing::Message() << (iShape == 0 ? "dome" : "rational cylinder") << " range " << r.u0
                                            << ".." << r.u1);
            grh::SurfaceHolder zSrc, zApx;
            zSrc.p = iShape == 0 ? sapxt::MakeDome(r) : st_RationalCylinder(r);
            int iWithin = -1, iExceeded = -1;
            ASSERT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 0, -1, zSrc.p, &zApx.p, &iWithin,
                                  &iExceeded));
            ASSERT_NE(nullptr, zApx.p);
            EXPECT_EQ(1, iWithin);
            EXPECT_EQ(0, iExceeded);
            EXPECT_TRUE(st_AllWeightsOne(zApx.p));
            // Both ways round: the result lies on the source and covers it.
            EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), kTol[2]);
            EXPECT_LT(sapxt::MaxGap(zSrc.p, r, zApx.p, {0, 1, 0, 1}, 4), 1.0);
            grh::SurfaceHolder zShort;
            EXPECT_EQ(0, mkApNb38(&zCtx, kTol, 1e-3, 1.0, zSrc.p, &zShort.p));
            ASSERT_NE(nullptr, zShort.p);
            EXPECT_LT(sapxt::MaxGap(zApx.p, {0, 1, 0, 1}, zShort.p, {0, 1, 0, 1}), 1e-12);
        }
}

TEST(MkApNb39, ExplicitTolerancesAreMet)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    const Range2 r = c_aRanges[1];
    for (double dTol : {1e-2, 1e-4}) {
        SCOPED_TRACE(dTol);
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_RationalCylinder(r);
        ASSERT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, dTol, -1.0, 1, 0, -1, zSrc.p, &zApx.p, nullptr, nullptr));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), dTol);
    }
}

TEST(MkApNb39, LowerBoundLimitCountLimitAndBadArguments)
{
    const Range2 r = c_aRanges[1];
    grh::SurfaceHolder zSrc;
    zSrc.p = st_RationalCylinder(r);
    {
        // A tolerance below the lower bound with the limit switch: a copy.
        const GrgGeometryRoutines zCtx = st_Context(1, 0.01);
        grh::SurfaceHolder zApx;
        EXPECT_EQ(-1, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 0, -1, zSrc.p, &zApx.p, nullptr, nullptr));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_EQ(0.0, sapxt::MaxGap(zSrc.p, r, zApx.p, r));
        EXPECT_FALSE(st_AllWeightsOne(zApx.p));
    }
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    {
        // With the count limit a tiny tolerance needs too many points.
        grh::SurfaceHolder zApx;
        int iExceeded = 0;
        EXPECT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, 1e-7, -1.0, 0, 1, -1, zSrc.p, &zApx.p, nullptr, &iExceeded));
        EXPECT_EQ(1, iExceeded);
        EXPECT_EQ(nullptr, zApx.p);
    }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(1, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 1, -1, zSrc.p, &pz, nullptr, nullptr));
    EXPECT_EQ(1, mkApNb38(&zCtx, kTol, 1e-3, 1.0, nullptr, &pz));
    EXPECT_EQ(nullptr, pz);
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

} // namespace
