#include "nurbs/analysis/na_surface_projection_boundary.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"

#include <gtest/gtest.h>

using namespace sptest;

namespace {

class BoundaryStepTest : public ProjectionTest {};

struct Step {
    int iRet = 99;
    double F[3] = {0, 0, 0};
    double u = -1, v = -1, d = -1;
    int b = -1, pole = -1;
};

Step Next(NF_WORK_SURF* pzWork, const double* P, double cu, double cv, double au, double av, int iBoundary,
          int iCorner, const V3& Su = {1, 0, 0}, const V3& Sv = {0, 1, 0})
{
    Step r;
    r.iRet = st_CalcNextPointOnBoundary(P, pzWork, cu, cv, au, av, Su.data(), Sv.data(), iBoundary, iCorner, 1.0, r.F,
                                        &r.u, &r.v, &r.d, &r.b, &r.pole);
    return r;
}

} // namespace

// Flat patch x = 2 u, y = 3 v: steps across each edge land on it with the
// curve parameter as the other coordinate; near a corner the nearer of the
// two boundaries wins, the given boundary breaking a tie.
TEST_F(BoundaryStepTest, StepsAcrossEdgesAndCorners)
{
    SurfacePtr s = FlatPatch();
    NF_WORK_SURF w;
    nfwInitWorkSurf(s.get(), &w);
    struct Case {
        const char* name;
        double P[3];
        double au, av;
        int boundary, corner;
        double u, v;
        int b;
        V3 Su;
    } aCase[] = {
        {"across u = 1", {3, 1.5, 1}, 1.2, 0.5, 2, 0, 1.0, 0.5, 2, {1, 0, 0}},
        {"across u = 0", {-1, 0.75, 0}, -0.2, 0.25, 1, 0, 0.0, 0.25, 1, {1, 0, 0}},
        {"across v = 0", {1, -1, 0}, 0.5, -0.1, 3, 0, 0.5, 0.0, 3, {1, 0, 0}},
        {"across v = 1", {0.4, 4, 0}, 0.2, 1.1, 4, 0, 0.2, 1.0, 4, {1, 0, 0}},
        // Corner 4: boundary 2 (u = 1) is nearer to (2.2, 2.8).
        {"corner, u = 1 nearer", {2.2, 2.8, 0}, 1.1, 1.1, 4, 4, 1.0, 2.8 / 3, 2, {1, 0, 0}},
        // On the diagonal beyond (1, 1) both feet are the corner: a tie.
        {"corner tie, given 2", {3, 4, 0}, 1.1, 1.1, 2, 4, 1.0, 1.0, 2, {1, 0, 0}},
        {"corner tie, given 4", {3, 4, 0}, 1.1, 1.1, 4, 4, 1.0, 1.0, 4, {1, 0, 0}},
        // A vanishing tangent turns the corner step into a single one.
        {"corner, Su vanishing", {2.2, 2.8, 0}, 1.1, 1.1, 4, 4, 2.2 / 2, 1.0, 4, {0, 0, 0}},
    };
    for (const Case& k : aCase) {
        const Step r = Next(&w, k.P, 0.5, 0.5, k.au, k.av, k.boundary, k.corner, k.Su);
        ASSERT_EQ(0, r.iRet) << k.name;
        EXPECT_NEAR(std::min(1.0, k.u), r.u, 1e-9) << k.name;
        EXPECT_NEAR(k.v, r.v, 1e-9) << k.name;
        EXPECT_EQ(k.b, r.b) << k.name;
        EXPECT_EQ(0, r.pole) << k.name;
        EXPECT_NEAR(Distance(k.P, r.F), r.d, 1e-12) << k.name;
    }
    // The curves are built once into the work surface; the surface keeps
    // none of them.
    NW_CURVE* pzBuilt = w.bndcv[1];
    ASSERT_NE(nullptr, pzBuilt);
    const double P[3] = {3, 2, 1};
    ASSERT_EQ(0, Next(&w, P, 0.5, 0.5, 1.1, 0.5, 2, 0).iRet);
    EXPECT_EQ(pzBuilt, w.bndcv[1]);
    EXPECT_EQ(nullptr, s->u1bndcv);
    EXPECT_EQ(11, st_cvprp1(P, &w, 5, 0.5, 0.5, 1.1, 0.5, 1.0, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ("invalid edgflg", TopError().comment);
    EXPECT_EQ(1, Next(&w, nullptr, 0.5, 0.5, 1.1, 0.5, 2, 0).iRet);
    nfwFreeWorkSurf(&w);
}

// The apex edge u = 0 of a cone is one point: the step across it lands on
// the apex with v the attempted one clamped into the range.
TEST_F(BoundaryStepTest, CollapsedEdgeGivesItsPoint)
{
    SurfacePtr s = HalfCone();
    for (int iFlag : {-1, 1}) {
        s->upolflg = iFlag;  // unknown: the curve itself tells
        NF_WORK_SURF w;
        nfwInitWorkSurf(s.get(), &w);
        const double P[3] = {-1, -1, -1};
        for (double av : {0.4, 1.7, -0.3}) {
            const Step r = Next(&w, P, 0.1, 0.4, -0.2, av, 1, 0);
            ASSERT_EQ(0, r.iRet) << iFlag;
            ExpectNear3({0, 0, 0}, r.F, 1e-12);
            EXPECT_EQ(0.0, r.u);
            EXPECT_EQ(std::min(1.0, std::max(0.0, av)), r.v);
            EXPECT_EQ(1, r.pole);
            EXPECT_DOUBLE_EQ(std::sqrt(3.0), r.d);
        }
        // Corner 1 (boundaries 1 and 3): the apex edge is one of them, so
        // the boundary meeting it at its far end (4, the line at angle pi)
        // competes too, and wins for a point beyond its top.
        const double Q[3] = {-2.5, -0.3, 3.2};
        const Step c = Next(&w, Q, 0.05, 0.05, -0.01, -0.01, 1, 1);
        ASSERT_EQ(0, c.iRet);
        EXPECT_EQ(4, c.b);
        EXPECT_NEAR(1.0, c.u, 1e-9);
        EXPECT_EQ(1.0, c.v);
        ExpectNear3({-2, 0, 3}, c.F, 1e-9);
        nfwFreeWorkSurf(&w);
    }
    // Both corner boundaries collapsed: no step.
    SurfacePtr t = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    NF_WORK_SURF w;
    nfwInitWorkSurf(t.get(), &w);
    const double P[3] = {-1, -1, 0};
    EXPECT_EQ(6, Next(&w, P, 0.1, 0.1, -0.1, -0.1, 1, 1).iRet);
    nfwFreeWorkSurf(&w);
}
