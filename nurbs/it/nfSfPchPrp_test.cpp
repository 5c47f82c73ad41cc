/*
 * Tests the projection on flat squares with known feet, on random curved surfaces against
 * brute-force sampling, and above the pole of a hemisphere, along with the const form and the
 * refusals. Project runs nfSfPchPrp and gathers its outputs in a Foot. Random surfaces go through
 * Curved first, because the projection accepts only knots from 0 to 1. Slack on the feet follows
 * from the angle at which the search stops.
 */
#include "nurbs/it/nfSfPchPrp.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_sweep.h"

namespace {

using namespace ittest;

class PatchProjection : public IntersectTest {};

// Unit square in z = 0, u along x and v along y; nu patches in u.
SurfacePtr Square(bool bTwoPatches = false)
{
    // The patches start at knots 1 and 2 and meet at u = 0.5, so a foot in the first cannot go
    // past x = 0.5.
    if (bTwoPatches)
        return MakeSurface(2, 2, 3, 2,
                           {{0, 0, 0, 1}, {0, 1, 0, 1}, {0.5, 0, 0, 1}, {0.5, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                           {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

natest::SurfacePtr Curved(unsigned uSeed)
{
    natest::SurfacePtr s = natest::RandomSurface(uSeed);
    natest::NormaliseSurface(s.get());
    return s;
}

// The defaults are values that a successful call does not return, so an output left unwritten
// shows up in the checks.
struct Foot {
    int rc = -99;
    double s[3] = {0, 0, 0};
    double u = -1, v = -1, d = -1;
    int32_t side = -1;
};

Foot Project(NF_SURFACE* pz, const V3& p, int32_t ku, int32_t kv, double u0, double v0)
{
    Foot f;
    f.rc = nfSfPchPrp(pz, p.data(), ku, kv, u0, v0, f.s, &f.u, &f.v, &f.d, &f.side);
    return f;
}

TEST_F(PatchProjection, FootOutsideThePatchLandsOnTheSideItLeftBy)
{
    // p is the point to project; side, u and v are the expected answer. For the next-patch case
    // the nearest point of the whole square is at u = 0.8, but the first patch ends at 0.5, which
    // leaves side 2 and a distance of sqrt(0.09 + 0.01), about 0.316.
    struct Case {
        const char* name;
        bool twoPatches;
        V3 p;
        int32_t side;
        double u, v;
    } a[] = {
        {"beyond u max", false, {1.5, 0.5, 1}, 2, 1.0, 0.5},
        {"below u min", false, {-0.3, 0.25, 0.2}, 1, 0.0, 0.25},
        {"below v min", false, {0.5, -0.2, 0}, 3, 0.5, 0.0},
        {"beyond v max", false, {0.75, 1.4, -1}, 4, 0.75, 1.0},
        {"into the next patch", true, {0.8, 0.5, 0.1}, 2, 0.5, 0.5},
        {"inside", false, {0.3, 0.6, 2}, 0, 0.3, 0.6},
    };
    for (const Case& k : a) {
        SurfacePtr s = Square(k.twoPatches);
        // The start (0.25, 0.5) lies inside the first patch of both squares.
        const Foot f = Project(s.get(), k.p, 1, 1, 0.25, 0.5);
        ASSERT_EQ(0, f.rc) << k.name;
        EXPECT_EQ(k.side, f.side) << k.name;
        // On this square u and v equal x and y, so the expected foot is (u, v, 0) and p[2] is the
        // height above it.
        const double dx = k.p[0] - k.u, dy = k.p[1] - k.v, d = std::sqrt(dx * dx + dy * dy + k.p[2] * k.p[2]);
        // The search stops when the offset is within 1e-4 rad of the normal.
        const double e = 1e-6 + 1e-4 * d;
        EXPECT_NEAR(k.u, f.u, e) << k.name;
        EXPECT_NEAR(k.v, f.v, e) << k.name;
        // The distance needs no angle slack: at height 2 a foot that is 2e-4 off changes it by
        // only about 1e-8.
        EXPECT_NEAR(d, f.d, 1e-6) << k.name;
        ExpectNear3({k.u, k.v, 0}, f.s, e, k.name);
    }
}

TEST_F(PatchProjection, PointOnThePatchConvergesAtOnce)
{
    natest::SurfacePtr s = Curved(3);
    NF_SURFACE* pz = s.get();
    // kv is the second v span, so the test also covers a patch away from the start of the knots.
    const int32_t ku = pz->uord - 1, kv = pz->vord;
    const double u = 0.5 * (pz->uknot[ku] + pz->uknot[ku + 1]), v = 0.5 * (pz->vknot[kv] + pz->vknot[kv + 1]);
    V3 p;
    ASSERT_EQ(0, nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr));
    // The start is the exact parameter of p, so the first round stops on the distance test before
    // any step. That is why u and v are compared for equality.
    const Foot f = Project(pz, p, ku, kv, u, v);
    ASSERT_EQ(0, f.rc);
    EXPECT_EQ(0, f.side);
    EXPECT_EQ(u, f.u);
    EXPECT_EQ(v, f.v);
    EXPECT_LT(f.d, 0.5 * kTol.pnttol);
}

// Against dense sampling of the patch (boundary included) refined by the
// result itself: the projection is never farther than the best sample.
TEST_F(PatchProjection, RandomPointsAgainstDenseSamplingOfThePatch)
{
    // A fixed seed repeats the same points on every run.
    std::mt19937 gen(17);
    std::uniform_real_distribution<double> r(0.0, 1.0), h(-0.3, 0.3);
    for (unsigned uSeed : {3u, 8u}) {
        natest::SurfacePtr s = Curved(uSeed);
        NF_SURFACE* pz = s.get();
        for (int32_t ku = pz->uord - 1; ku < pz->ucpnt; ++ku)
            for (int32_t kv = pz->vord - 1; kv < pz->vcpnt; ++kv) {
                const double u0 = pz->uknot[ku], u1 = pz->uknot[ku + 1];
                const double v0 = pz->vknot[kv], v1 = pz->vknot[kv + 1];
                // An empty span has no area to project onto, and the sampled restart would refuse
                // it.
                if (u1 - u0 < 1e-9)
                    continue;
                for (int n = 0; n < 6; ++n) {
                    // Near the patch (some feet fall outside it).
                    const double a = u0 + (u1 - u0) * (1.4 * r(gen) - 0.2), b = v0 + (v1 - v0) * (1.4 * r(gen) - 0.2);
                    V3 q, su, sv;
                    // a and b run from -0.2 to 1.2 of the span and may leave [0, 1] at the outer
                    // patches, so they are clamped before evaluation.
                    ASSERT_EQ(0, nfSfVect(pz, std::min(std::max(a, 0.0), 1.0), std::min(std::max(b, 0.0), 1.0), 3,
                                          q.data(), su.data(), sv.data()));
                    const double nn[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2],
                                          su[0] * sv[1] - su[1] * sv[0]};
                    const double ln = std::sqrt(Dot3(nn, nn)), e = h(gen);
                    // Moves up to 0.3 along the unit normal, to either side, so the sampled
                    // surface point is a foot of p.
                    const V3 p = {q[0] + e * nn[0] / ln, q[1] + e * nn[1] / ln, q[2] + e * nn[2] / ln};
                    const Foot f = Project(pz, p, ku, kv, 0.5 * (u0 + u1), 0.5 * (v0 + v1));
                    // Running out of steps from both starts is an accepted outcome here; its error
                    // is cleared before the next point.
                    if (f.rc == 7) {
                        erClear();
                        continue;
                    }
                    ASSERT_EQ(0, f.rc) << "seed " << uSeed;
                    EXPECT_GE(f.u, u0 - 1e-9);
                    EXPECT_LE(f.u, u1 + 1e-9);
                    EXPECT_GE(f.v, v0 - 1e-9);
                    EXPECT_LE(f.v, v1 + 1e-9);
                    V3 g;
                    // Evaluating again at the returned u, v ties the point to its parameters, also
                    // when it came from the boundary search.
                    ASSERT_EQ(0, nfSfVect(pz, f.u, f.v, 0, g.data(), nullptr, nullptr));
                    ExpectNear3(g, f.s, 1e-7, "foot on the surface");
                    double dBest = 1e300;
                    const int N = 40;
                    // 41 by 41 samples with both ends included, so the patch sides are covered as
                    // well.
                    for (int i = 0; i <= N; ++i)
                        for (int j = 0; j <= N; ++j) {
                            V3 z;
                            nfSfVect(pz, u0 + (u1 - u0) * i / N, v0 + (v1 - v0) * j / N, 0, z.data(), nullptr,
                                     nullptr);
                            const double d[3] = {z[0] - p[0], z[1] - p[1], z[2] - p[2]};
                            dBest = std::min(dBest, std::sqrt(Dot3(d, d)));
                        }
                    // The check is one-sided: the grid is coarse, and a correct foot may well be
                    // nearer than its best sample.
                    EXPECT_LE(f.d, dBest + 1e-6) << "seed " << uSeed << " patch " << ku << "," << kv;
                }
            }
    }
}

TEST_F(PatchProjection, SecondFormLeavesTheSurfaceUnchanged)
{
    // Two equal surfaces are used because the plain form may attach data to its own; b is seen by
    // the const form alone.
    SurfacePtr a = Square(), b = Square();
    const V3 p = {1.5, 0.5, 1};
    Foot f, g;
    ASSERT_EQ(0, nfSfPchPrp(a.get(), p.data(), 1, 1, 0.25, 0.5, f.s, &f.u, &f.v, &f.d, &f.side));
    ASSERT_EQ(0, nfcSfPchPrp(b.get(), p.data(), 1, 1, 0.25, 0.5, g.s, &g.u, &g.v, &g.d, &g.side));
    EXPECT_EQ(nullptr, b->deBoorCox);
    // The results are compared exactly, since both forms run the same search and differ only in
    // the boundary routine.
    EXPECT_EQ(f.side, g.side);
    EXPECT_EQ(f.u, g.u);
    EXPECT_EQ(f.v, g.v);
    EXPECT_EQ(f.d, g.d);
    // Null outputs are allowed.
    EXPECT_EQ(0, nfcSfPchPrp(b.get(), p.data(), 1, 1, 0.25, 0.5, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(PatchProjection, RefusalsAndSampleStart)
{
    natest::SurfacePtr s = natest::RandomSurface(3);  // knots not in [0, 1]
    const V3 p = {0, 0, 0};
    // The knot range is checked before the span indices, so this returns 2 whatever ku and kv are.
    EXPECT_EQ(2, Project(s.get(), p, 3, 2, 0.5, 0.5).rc);
    EXPECT_EQ("surface not normalized", TopError().comment);
    EXPECT_EQ(1, nfSfPchPrp(nullptr, p.data(), 3, 2, 0.5, 0.5, nullptr, nullptr, nullptr, nullptr, nullptr));

    SurfacePtr q = Square();
    double u = -1, v = -1, d = -1;
    // Equally near to the samples at u = 1/4 and u = 1/2: the first wins.
    const V3 m = {0.375, 0.5, 1};
    // The point is 0.125 in x from both samples and 1 above the square, so both are about 1.0078
    // away.
    ASSERT_EQ(0, nfPchStPt(q.get(), m.data(), 1, 1, &u, &v, &d));
    EXPECT_EQ(0.25, u);
    EXPECT_EQ(0.5, v);
    EXPECT_NEAR(std::sqrt(1 + 0.125 * 0.125), d, 1e-15);
    // Span 0 is a valid index but has no length, which gives 8. Index 3 is the last knot and has
    // no successor, which gives 3; -1 in v gives 4.
    EXPECT_EQ(8, nfPchStPt(q.get(), m.data(), 0, 1, &u, &v, &d));
    EXPECT_EQ(3, nfPchStPt(q.get(), m.data(), 3, 1, &u, &v, &d));
    EXPECT_EQ(4, nfPchStPt(q.get(), m.data(), 1, -1, &u, &v, &d));
}

// A point above the pole of a hemisphere: the nearest point of the top
// patch is the pole, where the boundary collapses to a point.
TEST_F(PatchProjection, PointAboveAPole)
{
    // The cosine of 45 degrees is the middle weight that makes this quadratic an exact quarter
    // circle. It runs from (1, 0, 0) up to (0, 0, 1), and a full turn about z gives the
    // hemisphere.
    const double w = std::sqrt(0.5);
    CurvePtr arc = MakeCurve(3, {{1, 0, 0, 1}, {1, 0, 1, w}, {0, 0, 1, 1}}, {0, 0, 0, 1, 1, 1}, 3, 1);
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NF_SURFACE* pzRaw = nullptr;
    ASSERT_EQ(0, nfRvlNbs(&kTol, o, z, 2.0 * M_PI, arc.get(), &pzRaw));
    SurfacePtr s(pzRaw);
    natest::NormaliseSurface(pzRaw);
    // The last u span ends at the pole, so every patch tried in the loop touches it.
    const int32_t ku = pzRaw->ucpnt - 1;
    for (int32_t kv = pzRaw->vord - 1; kv < pzRaw->vcpnt; ++kv) {
        const double u0 = 0.5 * (pzRaw->uknot[ku] + pzRaw->uknot[ku + 1]);
        const double v0 = 0.5 * (pzRaw->vknot[kv] + pzRaw->vknot[kv + 1]);
        const Foot f = Project(pzRaw, {0, 0, 1.5}, ku, kv, u0, v0);
        ASSERT_EQ(0, f.rc) << "patch " << kv;
        EXPECT_NEAR(0.5, f.d, 1e-6) << "patch " << kv;
        // Within the search's 1e-4 rad of the normal, seen from 0.5 away.
        ExpectNear3({0, 0, 1}, f.s, 1e-6 + 0.5e-4, "pole");
    }
}

} // namespace
