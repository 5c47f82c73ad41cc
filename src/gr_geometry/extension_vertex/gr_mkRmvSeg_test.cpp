// Short-span removal of surfaces: which spans go, what the surface keeps,
// on parameter ranges starting at 0 and elsewhere.
#include "gr_geometry/extension_vertex/gr_mkRmvSeg.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_iso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using apxt::kTol;

// U and V turn a fraction of the range into a parameter, so one test serves both ranges: U(0.4) is
// 0.4 on 0..1 and 3.2 on 2..5.
struct Range {
    double u0, u1, v0, v1;
    double U(double s) const { return u0 + (u1 - u0) * s; }
    double V(double s) const { return v0 + (v1 - v0) * s; }
};

const Range c_aRange[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

// A bicubic bump over a 5 x 4 net, x spaced by dWidthU; row j = 0 squeezed
// to a point when bPoleAtV0.
NF_SURFACE* Bump(const Range& r, bool bPoleAtV0 = false, double dWidthU = 1.0)
{
    const int nu = 5, nv = 4;
    std::vector<double> vNet;
    // v runs fastest, the order in which nfStNURB takes its points.
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const bool bPole = bPoleAtV0 && j == 0;
            vNet.insert(vNet.end(), {bPole ? 0.0 : dWidthU * i, bPole ? 0.0 : 1.0 * j,
                                     bPole ? 0.0 : 0.3 * std::sin(1.0 * i + 0.7 * j), 1.0});
        }
    // The inner knot 0.4 gives u two spans, while v has a single one. 5 + 4 = 9 and 4 + 4 = 8
    // knots match the net.
    std::vector<double> vKu{0, 0, 0, 0, .4, 1, 1, 1, 1}, vKv{0, 0, 0, 0, 1, 1, 1, 1};
    for (double& u : vKu)
        u = r.U(u);
    for (double& v : vKv)
        v = r.V(v);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, nu, nv, vNet.data(), vKu.data(), vKv.data(), &pz));
    return pz;
}

// The surface with t put into direction iDir (0 u, 1 v) once.
NF_SURFACE* WithKnot(const NF_SURFACE* pz, int iDir, double t)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    const int32_t nOne = 1;
    NF_SURFACE* pzOut = nullptr;
    // Inserting a knot leaves the shape as it is, so a test can create a short span without
    // changing the surface. The input stays with the caller, who frees it.
    EXPECT_EQ(0, nfInsNts(&zTol, iDir, 1, &t, &nOne, pz, &pzOut));
    return pzOut;
}

int32_t Points(const NF_SURFACE* pz, int iDir)
{
    int32_t nu = 0, nv = 0;
    EXPECT_EQ(0, nfGetInt(pz, nullptr, nullptr, &nu, &nv, nullptr, nullptr));
    return iDir == 0 ? nu : nv;
}

// Largest distance between the iso-curves along iDir of two surfaces at
// the same values of the other direction, both ways.
double IsoGap(const NF_SURFACE* pzA, const NF_SURFACE* pzB, int iDir, const Range& r)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    const double t0 = iDir == 0 ? r.u0 : r.v0, t1 = iDir == 0 ? r.u1 : r.v1;
    double d = 0.0;
    for (double s : {0.0, 0.3, 0.55, 1.0}) {
        // w is a value of the other direction. It is passed below as both u and v, since the flag
        // selects which of the two is held fixed.
        const double w = iDir == 0 ? r.V(s) : r.U(s);
        grh::CurveHolder zA, zB;
        EXPECT_EQ(0, nfcNbsUvv(&zTol, iDir == 0 ? 2 : 1, w, w, pzA, &zA.p));
        EXPECT_EQ(0, nfcNbsUvv(&zTol, iDir == 0 ? 2 : 1, w, w, pzB, &zB.p));
        for (int i = 0; i <= 100; ++i) {
            double adP[3];
            apxt::Eval(zA.p, t0 + (t1 - t0) * i / 100, adP);
            // Measures to the nearest place on the other curve, not at equal parameters, because
            // dropping a span can shift the parameters near it. Going both ways also finds a part
            // that just one of the curves has.
            d = std::max(d, apxt::DistToCurve(zB.p, t0, t1, adP, 1000));
            apxt::Eval(zB.p, t0 + (t1 - t0) * i / 100, adP);
            d = std::max(d, apxt::DistToCurve(zA.p, t0, t1, adP, 1000));
        }
    }
    return d;
}

TEST(GrMkRmvSegTest, ShortSpansAreRemovedInEachDirection)
{
    struct Case {
        const char* acName;
        bool bU, bV;
    } const aCase[] = {{"u only", true, false}, {"v only", false, true}, {"both", true, true}};
    for (const Range& r : c_aRange) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + ", u from " + std::to_string(r.u0));
            grh::SurfaceHolder zIn;
            zIn.p = Bump(r);
            if (c.bU) {
                // The bump already has a knot at 0.4, so one more at 0.4001 makes a span of a
                // ten-thousandth of the range.
                NF_SURFACE* pz = WithKnot(zIn.p, 0, r.U(0.4001));
                nfFreNbf(&zIn.p);
                zIn.p = pz;
            }
            if (c.bV) {
                // v has no inner knot, so the short span needs two insertions, 0.7 and 0.7001. The
                // surface in between is freed once the second one exists.
                NF_SURFACE* pz = WithKnot(zIn.p, 1, r.V(0.7));
                nfFreNbf(&zIn.p);
                zIn.p = WithKnot(pz, 1, r.V(0.7001));
                nfFreNbf(&pz);
            }
            grh::SurfaceHolder zOut;
            ASSERT_EQ(0, gr_mkRmvSeg(kTol, zIn.p, &zOut.p));
            ASSERT_NE(nullptr, zOut.p);
            // Both knots of a removed span are raised to three (four points
            // more) and the span gives up three: the collapsed place is C0.
            EXPECT_EQ(Points(zIn.p, 0) + (c.bU ? 1 : 0), Points(zOut.p, 0));
            EXPECT_EQ(Points(zIn.p, 1) + (c.bV ? 1 : 0), Points(zOut.p, 1));
            EXPECT_LT(IsoGap(zIn.p, zOut.p, 0, r), kTol[2]);
            EXPECT_LT(IsoGap(zIn.p, zOut.p, 1, r), kTol[2]);
            grh::SurfaceHolder zAgain;
            // A second run has to find nothing, which shows that the removal left no short span
            // behind and that -1 hands out no surface.
            EXPECT_EQ(-1, gr_mkRmvSeg(kTol, zOut.p, &zAgain.p));
            EXPECT_EQ(nullptr, zAgain.p);
        }
    }
}

TEST(GrMkRmvSegTest, NothingToRemove)
{
    for (const Range& r : c_aRange) {
        SCOPED_TRACE("u from " + std::to_string(r.u0));
        struct Case {
            const char* acName;
            grh::SurfaceHolder z;
        } aCase[3];
        aCase[0].acName = "no short span";
        aCase[0].z.p = Bump(r);
        // Every u span is short along v = v0 but not inside.
        aCase[1].acName = "short only at the first boundary";
        // The curve at v0 flags both u spans, and the next one, at the middle of the single v
        // span, clears them again. This covers the exit inside the loop over the other direction.
        aCase[1].z.p = Bump(r, true);
        // Removing all u spans would leave fewer points than the order.
        aCase[2].acName = "all u spans short";
        aCase[2].z.p = Bump(r, false, 1e-5);
        for (Case& c : aCase) {
            SCOPED_TRACE(c.acName);
            NF_SURFACE* pzOut = nullptr;
            // A plain pointer is enough here, since -1 must leave it null and there is nothing to
            // free.
            EXPECT_EQ(-1, gr_mkRmvSeg(kTol, c.z.p, &pzOut));
            EXPECT_EQ(nullptr, pzOut);
        }
    }
}

TEST(GrMkRmvSegTest, ShortLastSpanEndsTheSurfaceAtItsStart)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    for (const Range& r : c_aRange) {
        SCOPED_TRACE("u from " + std::to_string(r.u0));
        grh::SurfaceHolder zBase, zIn, zOut;
        zBase.p = Bump(r);
        // The last u span, from 0.9999 to the end, is the short one, which takes the branch for a
        // removed span that reaches the end of the knots.
        const double tCut = r.U(0.9999);
        zIn.p = WithKnot(zBase.p, 0, tCut);
        ASSERT_EQ(0, gr_mkRmvSeg(kTol, zIn.p, &zOut.p));
        grh::CurveHolder zEdge, zCut;
        // Flag 1 holds u fixed, so these are curves along v: the result's edge at u1 and the
        // input's curve where the removed span began.
        ASSERT_EQ(0, nfcNbsUvv(&zTol, 1, r.u1, 0.0, zOut.p, &zEdge.p));
        ASSERT_EQ(0, nfcNbsUvv(&zTol, 1, tCut, 0.0, zIn.p, &zCut.p));
        for (int i = 0; i <= 20; ++i) {
            double adA[3], adB[3];
            apxt::Eval(zEdge.p, r.V(i / 20.0), adA);
            apxt::Eval(zCut.p, r.V(i / 20.0), adB);
            // Compared at equal v and almost exactly: the edge has to be the old curve at the cut,
            // not merely lie within the fitting tolerance of it.
            EXPECT_LT(apxt::Dist(adA, adB), 1e-12);
        }
    }
}

TEST(GrMkRmvSegTest, NullArguments)
{
    grh::SurfaceHolder z;
    z.p = Bump(c_aRange[0]);
    NF_SURFACE* pzOut = nullptr;
    // One pointer is null in each call, so each of the three checks is met on its own.
    EXPECT_EQ(1, gr_mkRmvSeg(nullptr, z.p, &pzOut));
    EXPECT_EQ(1, gr_mkRmvSeg(kTol, nullptr, &pzOut));
    EXPECT_EQ(1, gr_mkRmvSeg(kTol, z.p, nullptr));
}

} // namespace
