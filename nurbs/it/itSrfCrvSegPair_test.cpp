/*
 * Tests the search on surfaces without pole against independent evidence: crossings of a triangle
 * mesh, direct evaluation of the surface, and points sampled inside the cached boxes. The tests
 * that search normalise the surface, attach its patch boxes with nfSetMMB and start from an empty
 * cache. They free that cache by hand, the box tables before the entry array. Fixed seeds make a
 * failure repeatable.
 */
#include "nurbs/it/itSrfCrvSegPair.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/NurbsAnalysisTestSupport.h"
#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nf/nf_project.h"

namespace {

using namespace ittest;

class SurfaceCurveSearch : public IntersectTest {};

// Surface points at equal parameter steps, M + 1 in each direction with the v index running
// fastest. With M 80, At(2, 3) reads entry 2 * 81 + 3 = 165.
struct Mesh {
    int M = 0;
    std::vector<V3> p;
    const V3& At(int i, int j) const { return p[i * (M + 1) + j]; }
};

// Parameters are taken from 0 to 1, so the surface has to be normalised before. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
Mesh MakeMesh(const NF_SURFACE* pz, int M)
{
    Mesh m;
    m.M = M;
    m.p.resize((M + 1) * (M + 1));
    for (int i = 0; i <= M; ++i)
        for (int j = 0; j <= M; ++j)
            EXPECT_EQ(0, nfSfVect(pz, double(i) / M, double(j) / M, 0, m.p[i * (M + 1) + j].data(), nullptr, nullptr));
    return m;
}

// Fractions f in (0, 1) where the segment a-b crosses a mesh triangle well
// inside it and not grazing.
std::vector<double> Crossings(const Mesh& m, const V3& a, const V3& b)
{
    std::vector<double> v;
    const double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double le = std::sqrt(Dot3(e, e));
    for (int i = 0; i < m.M; ++i)
        for (int j = 0; j < m.M; ++j)
            for (int k = 0; k < 2; ++k) {
                // Each mesh cell is cut along its diagonal from (i, j) to (i + 1, j + 1) into two
                // triangles, which share p.
                const V3& p = m.At(i, j);
                const V3& q = k == 0 ? m.At(i + 1, j) : m.At(i + 1, j + 1);
                const V3& r = k == 0 ? m.At(i + 1, j + 1) : m.At(i, j + 1);
                const double e1[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
                const double e2[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
                const double pv[3] = {e[1] * e2[2] - e[2] * e2[1], e[2] * e2[0] - e[0] * e2[2],
                                      e[0] * e2[1] - e[1] * e2[0]};
                const double det = Dot3(e1, pv);
                const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                     e1[0] * e2[1] - e1[1] * e2[0]};
                // The quotient is the sine of the angle between segment and triangle plane, so
                // crossings under about 17.5 degrees are dropped; there a small mesh error would
                // shift the parameter a lot. As det equals this dot product in size, the test also
                // keeps the divisions below away from zero for a triangle with area.
                if (std::fabs(Dot3(n, e)) / (std::sqrt(Dot3(n, n)) * le) < 0.3)
                    continue;
                const double tv[3] = {a[0] - p[0], a[1] - p[1], a[2] - p[2]};
                const double uu = Dot3(tv, pv) / det;
                const double qv[3] = {tv[1] * e1[2] - tv[2] * e1[1], tv[2] * e1[0] - tv[0] * e1[2],
                                      tv[0] * e1[1] - tv[1] * e1[0]};
                const double vv = Dot3(e, qv) / det, f = Dot3(e2, qv) / det;
                // The margins leave out crossings close to a triangle's edge. With uu 0.5 and vv
                // 0.49 the sum is 0.99, and the crossing is not counted. This only lowers the
                // number of points the search is asked to find.
                if (uu > 0.02 && vv > 0.02 && uu + vv < 0.98 && f > 0.0 && f < 1.0)
                    v.push_back(f);
            }
    return v;
}

// Steep random cubics over a random rational surface: every crossing of the
// curve's polyline with the surface's mesh is found, and every point found
// lies on both.
TEST_F(SurfaceCurveSearch, RandomCurvesAgainstMeshCrossings)
{
    std::mt19937 gen(41);
    std::uniform_real_distribution<double> x(1.0, 4.0), y(1.0, 3.0), z(-1.5, 1.5);
    int nExpected = 0;
    for (unsigned uSeed : {3u, 8u}) {
        for (bool bPolynomial : {true, false}) {
            natest::SurfacePtr s = natest::RandomSurface(uSeed);
            natest::NormaliseSurface(s.get());
            NF_SURFACE* pz = s.get();
            ASSERT_EQ(0, nfSetMMB(&kTol, pz));
            // Run with and without this preparation, because the search picks its way of boxing
            // sub-patches by the orders and by whether the polynomial form is present.
            if (bPolynomial) {
                ASSERT_EQ(0, ac_PrepareNbfPolynomial(pz));
            }
            const Mesh mesh = MakeMesh(pz, 80);
            // One cache serves all five curves, so the later ones also test boxes left by the
            // earlier ones.
            IT_SURF_ALL_SEG_MMBOX zCache{pz, 0, 0, nullptr};
            for (int n = 0; n < 5; ++n) {
                const double x0 = x(gen), y0 = y(gen);
                std::vector<V4> v = {{x0, y0, -2.0, 1}};
                // The sideways drift grows with k and is at most 0.2 * 4 * 1.5 = 1.2. The end
                // knots have full multiplicity, so the curve starts at height -2 and ends at 2.
                for (int k = 1; k < 5; ++k)
                    v.push_back({x0 + 0.2 * k * z(gen), y0 + 0.2 * k * z(gen), z(gen), 1});
                v.push_back({x0 + 0.3, y0 - 0.2, 2.0, 1});
                CurvePtr c = MakeCurve(4, v, {0, 0, 0, 0, 0.4, 0.7, 1, 1, 1, 1});
                IT_INT_PNT_ARRAY zArray{0, 0, nullptr};
                const int iRc = st_IntersectSrfCrvWithoutPole(&kTol, pz, c.get(), -1, &zArray, &zCache);
                ASSERT_EQ(0, iRc) << "seed " << uSeed << " curve " << n << " " << TopError().name << " "
                                  << TopError().comment;
                for (int32_t k = 0; k < zArray.count; ++k) {
                    const IT_INT_PNT& p = zArray.records[k];
                    V3 g;
                    ASSERT_EQ(0, nfSfVect(pz, p.u, p.v, 0, g.data(), nullptr, nullptr));
                    // A point is accepted up to pnttol away from the surface, so twice that is
                    // allowed here. Against the curve only rounding error is tolerated.
                    ExpectNear3(g, p.pnt, 2.0 * kTol.pnttol, "on the surface");
                    ExpectNear3(At(c.get(), p.t), p.pnt, 1e-9, "on the curve");
                    if (k > 0) {
                        EXPECT_LE(zArray.records[k - 1].t, p.t);
                    }
                }
                const int N = 300;
                for (int i = 0; i < N; ++i) {
                    const V3 a = At(c.get(), double(i) / N), b = At(c.get(), double(i + 1) / N);
                    for (double f : Crossings(mesh, a, b)) {
                        ++nExpected;
                        // The curve is walked as 300 chords, and a crossing at fraction f of chord
                        // i is taken to lie at (i + f) / N. Chord 150 with f 0.5 gives about
                        // 0.5017.
                        const double t = (i + f) / N;
                        bool bFound = false;
                        // Two chord lengths in t, about 0.0067, make up for the difference between
                        // the chords and mesh and the true shapes. Extra points are no error here,
                        // as the mesh side leaves some crossings out.
                        for (int32_t k = 0; k < zArray.count; ++k)
                            bFound = bFound || std::fabs(zArray.records[k].t - t) < 2.0 / N;
                        EXPECT_TRUE(bFound) << "seed " << uSeed << " curve " << n << " t " << t;
                    }
                }
                // The points belong to one curve and go after each round, while the cache lives on
                // until the surface is done.
                st_FreeIntPntArray(&zArray);
            }
            EXPECT_EQ(pz->ucpnt - pz->uord + 1, zCache.useg);
            for (int32_t k = 0; k < zCache.useg * zCache.vseg; ++k)
                std::free(zCache.entries[k].boxes);
            std::free(zCache.entries);
        }
    }
    // Guards against a pass in which hardly any crossing was compared.
    EXPECT_GT(nExpected, 10);
}

// Sub-patch boxes from corner derivatives enclose their sub-patch.
TEST_F(SurfaceCurveSearch, BicubicNetOfACubicPatchReproducesIt)
{
    // The second argument asks for a surface that is not rational; a polynomial net could not
    // reproduce a rational one exactly.
    natest::SurfacePtr s = natest::RandomSurface(3, false);
    natest::NormaliseSurface(s.get());
    NF_SURFACE* pz = s.get();
    // A sub-rectangle of one span, where the surface is a polynomial of
    // degree 3 x 2: the Hermite-built bicubic net is exact.
    const double uv[4] = {0.05, 0.6, 0.2, 0.8};
    double corner[4][12], cpt[16][3];
    const double at[4][2] = {{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[0], uv[3]}, {uv[2], uv[3]}};
    for (int c = 0; c < 4; ++c) {
        double suu[3], svv[3];
        // The outputs are placed as S, Su, Sv, Suv, the record layout the net builder reads. The
        // two pure second derivatives are not needed.
        ASSERT_EQ(0, nfSfDiff(pz, at[c][0], at[c][1], corner[c], corner[c] + 3, corner[c] + 6, suu, svv,
                              corner[c] + 9));
    }
    ASSERT_EQ(0, st_CalcBicubicBezierCptFromVectors(uv, corner, cpt));
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b) {
            const double fu = a / 4.0, fv = b / 4.0;
            // Cubic Bernstein polynomials: B(1, 0.5) is 3 * 0.5 * 0.25 = 0.375. At the ends pow(0,
            // 0) gives 1, so the corners come out right.
            auto B = [](int i, double t) {
                const double c[4] = {1, 3, 3, 1};
                return c[i] * std::pow(t, i) * std::pow(1 - t, 3 - i);
            };
            double p[3] = {0, 0, 0};
            // The column goes with u and the row with v, so row 2, column 1 is net point 9.
            for (int r = 0; r < 4; ++r)
                for (int col = 0; col < 4; ++col)
                    for (int k = 0; k < 3; ++k)
                        p[k] += B(col, fu) * B(r, fv) * cpt[4 * r + col][k];
            V3 g;
            ASSERT_EQ(0, nfSfVect(pz, uv[0] + fu * (uv[2] - uv[0]), uv[1] + fv * (uv[3] - uv[1]), 0, g.data(),
                                  nullptr, nullptr));
            ExpectNear3(g, p, 1e-9, "bicubic net");
        }
}

// The sub-patch boxes kept in the cache enclose their sub-patch, on
// polynomial and on rational surfaces alike (a box that cuts a corner off
// loses the crossings there).
TEST_F(SurfaceCurveSearch, CachedSubPatchBoxesEncloseTheirPatch)
{
    for (bool bRational : {false, true}) {
        natest::SurfacePtr s = natest::RandomSurface(21, bRational);
        natest::NormaliseSurface(s.get());
        NF_SURFACE* pz = s.get();
        // Scaling all four homogeneous coordinates of every third control point changes its weight
        // but not its place.
        if (bRational)
            for (int32_t k = 0; k < pz->ucpnt * pz->vcpnt; k += 3)
                for (int c = 0; c < 4; ++c)
                    pz->cpnt[4 * k + c] *= 4.0;  // uneven weights, same points
        // Both preparations depend on the control points, so they follow the change of weights.
        ASSERT_EQ(0, nfSetMMB(&kTol, pz));
        ASSERT_EQ(0, ac_PrepareNbfPolynomial(pz));
        // A curve through the whole box of the surface meets every segment box.
        CurvePtr c = MakeCurve(2, {{-1, -1, -2, 1}, {7, 6, 2, 1}}, {0, 0, 1, 1});
        IT_SURF_ALL_SEG_MMBOX zCache{pz, 0, 0, nullptr};
        IT_INT_PNT_ARRAY zArray{0, 0, nullptr};
        ASSERT_EQ(0, st_IntersectSrfCrvWithoutPole(&kTol, pz, c.get(), -1, &zArray, &zCache));
        st_FreeIntPntArray(&zArray);
        int nChecked = 0;
        for (int32_t a = 0; a < zCache.useg; ++a)
            for (int32_t b = 0; b < zCache.vseg; ++b) {
                const IT_SEG_MMBOX_ENTRY& e = zCache.entries[a * zCache.vseg + b];
                // A segment that was never subdivided has no table and nothing to check or free.
                if (e.boxes == nullptr)
                    continue;
                const int32_t iu = pz->uord - 1 + a, iv = pz->vord - 1 + b;
                const double u0 = pz->uknot[iu], u1 = pz->uknot[iu + 1], v0 = pz->vknot[iv], v1 = pz->vknot[iv + 1];
                for (int32_t k = 0; k < e.nsub[0]; ++k)
                    for (int32_t l = 0; l < e.nsub[1]; ++l) {
                        const IT_SUB_PATCH_MMBOX& x = e.boxes[k * e.nsub[1] + l];
                        if (x.computed == 0)
                            continue;
                        ++nChecked;
                        const double du = (u1 - u0) / e.nsub[0], dv = (v1 - v0) / e.nsub[1];
                        // Samples 7 x 7 points, borders included, since a box that is too small
                        // would show there first.
                        for (int i = 0; i <= 6; ++i)
                            for (int j = 0; j <= 6; ++j) {
                                V3 p;
                                ASSERT_EQ(0, nfSfVect(pz, u0 + (k + i / 6.0) * du, v0 + (l + j / 6.0) * dv, 0, p.data(),
                                                      nullptr, nullptr));
                                for (int q = 0; q < 3; ++q) {
                                    // Only enclosure is tested, with room for rounding; a box
                                    // larger than its sub-patch passes.
                                    EXPECT_GE(p[q], x.min[q] - 1e-9) << "rational " << bRational;
                                    EXPECT_LE(p[q], x.max[q] + 1e-9) << "rational " << bRational;
                                }
                            }
                    }
                std::free(e.boxes);
            }
        std::free(zCache.entries);
        // Makes sure that boxes were really compared on each of the two surfaces.
        EXPECT_GT(nChecked, 4);
    }
}

} // namespace
