/*
 * Checks both forms of the surface-line intersection, the one that may write to the surface and
 * the one that only reads it. Hand-worked cases on a unit square fix the exact answers, and a
 * triangle mesh serves as an independent reference on generated surfaces. The remaining tests look
 * at the error codes, at the surface record staying as it was, and at several threads sharing one
 * surface. Tests that expect a successful cut call nfSetMMB first, because the intersection culls
 * patches by the boxes it attaches.
 */
#include "nurbs/it/itSrfLin.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"

#include <cstdlib>
#include <thread>

namespace {

using namespace ittest;

class SurfaceLine : public IntersectTest {};

// Scales the direction to unit length, so t0, t1 and the reported t are distances from o whatever
// the length of d.
NW_LINE MakeLine(const V3& o, const V3& d, double t0, double t1)
{
    NW_LINE z{};
    z.type = 1;
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int c = 0; c < 3; ++c)
        z.origin[c] = o[c], z.dirvec[c] = d[c] / l;
    z.tbgn = t0, z.tend = t1;
    z.chghdr.owner = nullptr;
    z.chghdr.dirty = 1;
    return z;
}

// Both variants are the same unit square in z = 0 with u along x and v along y. The second has an
// extra knot at u = 0.5, which puts a patch border in the middle.
SurfacePtr Square(bool bTwoPatches)
{
    if (bTwoPatches)
        return MakeSurface(2, 2, 3, 2,
                           {{0, 0, 0, 1}, {0, 1, 0, 1}, {0.5, 0, 0, 1}, {0.5, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                           {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

struct Hits {
    int rc = -99;
    std::vector<IT_SURF_LINE_POINT> v;
};

// Runs either form and frees the block. A null block must come with a count of 0, which also shows
// that the preset -1 was overwritten.
Hits Cut(NF_SURFACE* pz, const NW_LINE& zLine, bool bSecond = false)
{
    Hits h;
    int32_t n = -1;
    IT_SURF_LINE_POINT* p = nullptr;
    h.rc = bSecond ? itcSrfLin(&kTol, pz, &zLine, &n, &p) : itSrfLin(&kTol, pz, &zLine, &n, &p);
    if (p != nullptr)
        h.v.assign(p, p + n);
    else
        EXPECT_EQ(0, n);
    std::free(p);
    return h;
}

TEST_F(SurfaceLine, SquareCases)
{
    // The oblique line reaches z = 0 after one full step of d, at (0.2, 0.4), and that step is
    // sqrt(0.01 + 0.04 + 9) = sqrt(9.05) long. The knot-line case touches both patches yet must
    // give one point. The range case stops at z = -2, and a line lying in the surface is expected
    // to give no points.
    struct Case {
        const char* name;
        bool twoPatches;
        V3 o, d;
        double t0, t1;
        int32_t n;
        double u, v, t;
    } a[] = {
        {"straight through", false, {0.3, 0.6, -1}, {0, 0, 1}, 0, 2, 1, 0.3, 0.6, 1.0},
        {"oblique, long range", false, {0.1, 0.2, -3}, {0.1, 0.2, 3}, -10, 10, 1, 0.2, 0.4, std::sqrt(9.05)},
        {"on the knot line", true, {0.5, 0.25, 1}, {0, 0, -1}, 0, 3, 1, 0.5, 0.25, 1.0},
        {"misses the square", false, {1.5, 0.5, -1}, {0, 0, 1}, 0, 2, 0, 0, 0, 0},
        {"range ends before it", false, {0.3, 0.6, -5}, {0, 0, 1}, 0, 3, 0, 0, 0, 0},
        {"lying in it", false, {0, 0.5, 0}, {1, 0, 0}, 0.1, 0.9, 0, 0, 0, 0},
    };
    for (const Case& k : a) {
        SurfacePtr s = Square(k.twoPatches);
        ASSERT_EQ(0, nfSetMMB(&kTol, s.get()));
        const NW_LINE zLine = MakeLine(k.o, k.d, k.t0, k.t1);
        // Both forms run on the same surface and have to give the same table row.
        for (bool bSecond : {false, true}) {
            const Hits h = Cut(s.get(), zLine, bSecond);
            ASSERT_EQ(0, h.rc) << k.name;
            ASSERT_EQ(static_cast<size_t>(k.n), h.v.size()) << k.name;
            if (k.n == 1) {
                EXPECT_NEAR(k.u, h.v[0].u, 1e-5) << k.name;
                EXPECT_NEAR(k.v, h.v[0].v, 1e-5) << k.name;
                EXPECT_NEAR(k.t, h.v[0].t, kTol.pnttol) << k.name;
                EXPECT_NEAR(0.0, h.v[0].pnt[2], kTol.pnttol) << k.name;
            }
        }
    }
}

TEST_F(SurfaceLine, WithoutBoxesTheFirstPatchFails)
{
    SurfacePtr s = Square(false);
    // Preset to a nonzero value so that the check for 0 proves the failed call cleared it.
    int32_t n = 5;
    IT_SURF_LINE_POINT* p = nullptr;
    const NW_LINE zLine = MakeLine({0.3, 0.6, -1}, {0, 0, 1}, 0, 2);
    EXPECT_EQ(17, itSrfLin(&kTol, s.get(), &zLine, &n, &p));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ("err in st_PrepareForSfSgLn().", TopError().comment);
    // A null surface gives code 2 and a null line code 5.
    EXPECT_EQ(2, itSrfLin(&kTol, nullptr, &zLine, &n, &p));
    EXPECT_EQ(5, itSrfLin(&kTol, s.get(), nullptr, &n, &p));
}

// Reference: the crossings of the line with a fine triangle mesh of the
// surface, away from grazing angles; every one must be reported, and every
// reported point must lie on the surface at its (u, v).
TEST_F(SurfaceLine, RandomLinesAgainstATriangleMesh)
{
    std::mt19937 gen(23);
    std::uniform_real_distribution<double> r(0.0, 1.0), z(-1.0, 1.0);
    int nExpected = 0;
    for (unsigned uSeed : {3u, 8u, 13u}) {
        natest::SurfacePtr s = natest::RandomSurface(uSeed);
        natest::NormaliseSurface(s.get());
        NF_SURFACE* pz = s.get();
        ASSERT_EQ(0, nfSetMMB(&kTol, pz));
        const int M = 100;
        // Points are stored row by row with 101 to a row, so the point for i = 2, j = 3 sits at 2
        // * 101 + 3 = 205.
        std::vector<V3> grid((M + 1) * (M + 1));
        for (int i = 0; i <= M; ++i)
            for (int j = 0; j <= M; ++j)
                ASSERT_EQ(0, nfSfVect(pz, double(i) / M, double(j) / M, 0, grid[i * (M + 1) + j].data(), nullptr,
                                      nullptr));
        for (int n = 0; n < 10; ++n) {
            // Lines start below at z = -3 and lean only slightly, so the length of 6 carries them
            // up through the surface. Odd lines use the read-only form.
            const V3 o = {0.5 + 4.0 * r(gen), 0.5 + 3.0 * r(gen), -3.0};
            const V3 d = {0.3 * z(gen), 0.3 * z(gen), 1.0};
            const NW_LINE zLine = MakeLine(o, d, 0.0, 6.0);
            const Hits h = Cut(pz, zLine, n % 2 == 1);
            ASSERT_EQ(0, h.rc) << "seed " << uSeed << " line " << n;
            for (const IT_SURF_LINE_POINT& p : h.v) {
                V3 q;
                ASSERT_EQ(0, nfSfVect(pz, p.u, p.v, 0, q.data(), nullptr, nullptr));
                ExpectNear3(q, p.pnt, 2.0 * kTol.pnttol, "point on the surface");
            }
            const double* e = zLine.dirvec;
            for (int i = 0; i < M; ++i)
                for (int j = 0; j < M; ++j)
                    for (int k = 0; k < 2; ++k) {
                        const V3& a = grid[i * (M + 1) + j];
                        // Each cell is split along the diagonal from (i, j) to (i + 1, j + 1); k
                        // picks the triangle on one side or the other.
                        const V3& b = k == 0 ? grid[(i + 1) * (M + 1) + j] : grid[(i + 1) * (M + 1) + j + 1];
                        const V3& c = k == 0 ? grid[(i + 1) * (M + 1) + j + 1] : grid[i * (M + 1) + j + 1];
                        const double e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
                        const double e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
                        // Möller-Trumbore test: uu and vv are the barycentric coordinates of the
                        // crossing, and t is its distance along the line because e has unit
                        // length.
                        const double pv[3] = {e[1] * e2[2] - e[2] * e2[1], e[2] * e2[0] - e[0] * e2[2],
                                              e[0] * e2[1] - e[1] * e2[0]};
                        const double det = Dot3(e1, pv);
                        const double nn[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                              e1[0] * e2[1] - e1[1] * e2[0]};
                        // Cosine between the triangle normal and the line. Below 0.2 the line runs
                        // within about 12 degrees of the triangle's plane, where a small gap
                        // between mesh and surface shifts t a lot.
                        const double dCos = std::fabs(Dot3(nn, e)) / std::sqrt(Dot3(nn, nn));
                        if (dCos < 0.2)
                            continue;
                        const double tv[3] = {o[0] - a[0], o[1] - a[1], o[2] - a[2]};
                        const double uu = Dot3(tv, pv) / det;
                        const double qv[3] = {tv[1] * e1[2] - tv[2] * e1[1], tv[2] * e1[0] - tv[0] * e1[2],
                                              tv[0] * e1[1] - tv[1] * e1[0]};
                        const double vv = Dot3(e, qv) / det;
                        // Keeps only crossings well inside a triangle. One near an edge could
                        // belong to the neighbour or, at the rim of the mesh, miss the real
                        // surface.
                        if (uu < 0.02 || vv < 0.02 || uu + vv > 0.98)
                            continue;
                        const double t = Dot3(e2, qv) / det;
                        if (t < 0.05 || t > 5.95)
                            continue;
                        ++nExpected;
                        bool bFound = false;
                        // The margin of 1e-2 is far wider than pnttol because the flat triangles
                        // only approximate the curved surface.
                        for (const IT_SURF_LINE_POINT& p : h.v)
                            bFound = bFound || std::fabs(p.t - t) < 1e-2;
                        EXPECT_TRUE(bFound) << "seed " << uSeed << " line " << n << " t " << t;
                    }
        }
    }
    // Shows that the filters left enough crossings for the comparison to mean something.
    EXPECT_GT(nExpected, 20);
}

TEST_F(SurfaceLine, SecondFormLeavesTheSurfaceRecordUnchanged)
{
    natest::SurfacePtr s = natest::RandomSurface(8);
    natest::NormaliseSurface(s.get());
    ASSERT_EQ(0, nfSetMMB(&kTol, s.get()));
    const NW_LINE zLine = MakeLine({2.5, 2.0, -3}, {0.1, -0.05, 1}, 0.0, 6.0);
    // The read-only form has to run first: the other form may attach a de Boor area, after which
    // the null check on deBoorCox would say nothing about this call.
    const Hits a = Cut(s.get(), zLine, true);
    EXPECT_EQ(nullptr, s->deBoorCox);
    const Hits b = Cut(s.get(), zLine, false);
    ASSERT_EQ(0, a.rc);
    ASSERT_EQ(a.v.size(), b.v.size());
    for (size_t i = 0; i < a.v.size(); ++i)
        EXPECT_NEAR(a.v[i].t, b.v[i].t, 1e-12);
    // Without at least one hit the comparison loop above would pass empty.
    EXPECT_GE(a.v.size(), 1u);
}

// The second form only reads the surface: several threads may cut lines
// against one shared surface whose boxes were attached beforehand.
TEST_F(SurfaceLine, ThreadsShareOneSurfaceThroughTheSecondForm)
{
    natest::SurfacePtr s = natest::RandomSurface(8);
    natest::NormaliseSurface(s.get());
    ASSERT_EQ(0, nfSetMMB(&kTol, s.get()));
    const NF_SURFACE* pz = s.get();
    std::vector<NW_LINE> vLine;
    for (int n = 0; n < 8; ++n)
        vLine.push_back(MakeLine({1.0 + 0.4 * n, 0.8 + 0.3 * n, -3}, {0.05 * n, -0.04, 1}, 0.0, 6.0));
    // Returns the code and holds no assertions, so the same lambda serves the main thread and the
    // workers; their results are checked after the join.
    auto cut = [&](const NW_LINE& z, std::vector<double>* pv) {
        int32_t n = 0;
        IT_SURF_LINE_POINT* p = nullptr;
        const int iRc = itcSrfLin(&kTol, pz, &z, &n, &p);
        for (int32_t k = 0; k < n; ++k)
            pv->push_back(p[k].t);
        std::free(p);
        return iRc;
    };
    // Reference results from a single thread, against which the workers are compared.
    std::vector<std::vector<double>> vExpected(vLine.size());
    for (size_t k = 0; k < vLine.size(); ++k)
        ASSERT_EQ(0, cut(vLine[k], &vExpected[k]));
    const int nThread = 4;
    // Sized in full before the threads start. Each worker writes only to its own row and its own
    // element of vRc, so no lock is needed and no vector of rows is resized under another thread.
    std::vector<std::vector<std::vector<double>>> vGot(nThread, std::vector<std::vector<double>>(vLine.size()));
    std::vector<int> vRc(nThread, 0);
    std::vector<std::thread> vWorker;
    for (int i = 0; i < nThread; ++i)
        vWorker.emplace_back([&, i] {
            // Each worker sets the tolerances itself before its first cut and does not count on
            // what the main thread has set.
            const double adPair[2] = {kTol.pnttol, kTol.undflw};
            nfSetTol(adPair, kTol.fittol);
            // The codes are combined with OR, so one failing line is enough to make the worker's
            // result nonzero.
            for (size_t k = 0; k < vLine.size(); ++k)
                vRc[i] |= cut(vLine[k], &vGot[i][k]);
        });
    // Joining comes before any read of vGot and vRc; until then the workers may still be writing.
    for (std::thread& t : vWorker)
        t.join();
    for (int i = 0; i < nThread; ++i) {
        EXPECT_EQ(0, vRc[i]) << "thread " << i;
        // Exact equality, since the same line on an unchanged surface must give the same bits in
        // each thread.
        for (size_t k = 0; k < vLine.size(); ++k)
            EXPECT_EQ(vExpected[k], vGot[i][k]) << "thread " << i << " line " << k;
    }
    EXPECT_EQ(nullptr, pz->deBoorCox);
}

} // namespace
