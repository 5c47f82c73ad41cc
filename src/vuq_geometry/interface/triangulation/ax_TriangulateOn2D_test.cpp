// Loops with holes against CGAL's own constrained triangulation of the same
// polygon (marked by nesting depth, not by hole points), the count a
// triangulation without added vertices must have (points + 2 holes - 2) and
// the shoelace area; refusals of bad loops; and the turn of 3D loops.
#include "vuq_geometry/interface/triangulation/ax_TriangulateOn2D.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/FuzzSeed.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Coincidence 1e-7, underflow 1e-14 and fitting 1e-6, shared by the 2D and 3D calls below.
const double s_adTol[3] = {1e-7, 1e-14, 1e-6};

// Input in the form the triangulation takes. The runs of the loops lie back to back in indices, so
// loop l begins at the sum of the counts before it. Points are numbered by pairs: point k is
// points[2k], points[2k + 1].
struct Loops {
    std::vector<double> points; // 2 per point
    std::vector<int> counts;
    std::vector<int> indices;
};

// Builds loops stored loop after loop, each point once.
Loops Make(const std::vector<std::vector<std::pair<double, double>>>& aLoops)
{
    Loops z;
    for (const auto& loop : aLoops) {
        z.counts.push_back(static_cast<int>(loop.size()));
        for (const auto& p : loop) {
            // The index is taken before the coordinates are pushed, while size / 2 is still the
            // number of points stored so far. A square followed by a square hole gives counts {4,
            // 4} and indices 0 to 7.
            z.indices.push_back(static_cast<int>(z.points.size() / 2));
            z.points.push_back(p.first);
            z.points.push_back(p.second);
        }
    }
    return z;
}

// The same loops with their points stored in reverse order: only the index
// array says which point belongs to which loop.
Loops Reversed(Loops z)
{
    const int n = static_cast<int>(z.points.size() / 2);
    std::vector<double> a(z.points.size());
    for (int i = 0; i < n; ++i) {
        // Point i moves to slot n - 1 - i, and the indices are remapped the same way below, so the
        // geometry and the order within each loop stay as they were. With 8 points, point 0 lands
        // in slot 7 and index 0 becomes 7.
        a[2 * (n - 1 - i)] = z.points[2 * i];
        a[2 * (n - 1 - i) + 1] = z.points[2 * i + 1];
    }
    z.points = a;
    for (int& k : z.indices)
        k = n - 1 - k;
    return z;
}

// Signed shoelace area: positive for a counter-clockwise loop, negative for a clockwise one.
// s_square gives 100, and the same ring reversed gives -100. Callers that only want the size take
// the absolute value.
double LoopArea(const Loops& z, int l)
{
    int s = 0;
    for (int k = 0; k < l; ++k)
        s += z.counts[k];
    double d = 0.0;
    for (int i = 0; i < z.counts[l]; ++i) {
        // The modulo pairs the last vertex with the first, since loops are stored without
        // repeating their start.
        const int a = z.indices[s + i], b = z.indices[s + (i + 1) % z.counts[l]];
        d += z.points[2 * a] * z.points[2 * b + 1] - z.points[2 * b] * z.points[2 * a + 1];
    }
    return 0.5 * d;
}

// Half the cross product of the edges a-b and a-c, positive when a, b, c turn counter-clockwise.
// Swapping two indices flips the sign, which is how the tests detect the winding.
double TriangleArea(const std::vector<double>& p, int a, int b, int c)
{
    return 0.5 * ((p[2 * b] - p[2 * a]) * (p[2 * c + 1] - p[2 * a + 1]) -
                  (p[2 * c] - p[2 * a]) * (p[2 * b + 1] - p[2 * a + 1]));
}

// CGAL's reference: the faces at odd nesting depth below the outside.
struct Reference {
    int nTriangles = 0;
    double dArea = 0.0;
};

// Inserts the loops as constraints, then floods the faces from outside inwards, adding one to the
// depth at each constrained edge. Depth 0 is outside, 1 lies between outer loop and holes, 2 is
// inside a hole, so neither loop direction nor a point inside the hole is needed.
Reference CgalReference(const Loops& z)
{
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Fbi = CGAL::Triangulation_face_base_with_info_2<int, K>;
    using Fb = CGAL::Constrained_triangulation_face_base_2<K, Fbi>;
    using Tds = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<K>, Fb>;
    using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
    Cdt cdt;
    int s = 0;
    for (int c : z.counts) {
        std::vector<K::Point_2> loop;
        for (int i = 0; i < c; ++i) {
            const int k = z.indices[s + i];
            loop.emplace_back(z.points[2 * k], z.points[2 * k + 1]);
        }
        // The last argument closes the polyline, adding the edge from the last vertex back to the
        // first.
        cdt.insert_constraint(loop.begin(), loop.end(), true);
        s += c;
    }
    // -1 marks a face not reached yet. The infinite faces are marked too, because the flood starts
    // from one of them.
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
        f->info() = -1;
    // Faces waiting behind a constrained edge, with the depth they would get. First in, first out,
    // so a shallower region is filled before a deeper one is started.
    std::deque<std::pair<Cdt::Face_handle, int>> border{{cdt.infinite_face(), 0}};
    while (!border.empty()) {
        auto [start, depth] = border.front();
        border.pop_front();
        // A region is put on the border once for each constrained edge leading into it; only the
        // first entry floods it.
        if (start->info() != -1)
            continue;
        std::deque<Cdt::Face_handle> queue{start};
        start->info() = depth;
        while (!queue.empty()) {
            const Cdt::Face_handle f = queue.front();
            queue.pop_front();
            for (int i = 0; i < 3; ++i) {
                const Cdt::Face_handle g = f->neighbor(i);
                if (g->info() != -1)
                    continue;
                // Crossing a constraint leaves the region, so the neighbour waits for the next
                // depth. Any other neighbour belongs to the same region and is marked as it is
                // queued, which keeps it from being queued twice.
                if (cdt.is_constrained(Cdt::Edge(f, i)))
                    border.emplace_back(g, depth + 1);
                else
                    g->info() = depth, queue.push_back(g);
            }
        }
    }
    Reference r;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
        // Odd depth is the material of the polygon. For the square with the square hole this
        // leaves 8 triangles of total area 100 - 16 = 84.
        if (f->info() % 2 == 1) {
            ++r.nTriangles;
            r.dArea += CGAL::to_double(cdt.triangle(f).area());
        }
    }
    return r;
}

// The fuzz target's layout: nPoints, nLoops, the counts, the indices (one
// signed byte each, as many as the positive counts add up to), then the
// points as raw doubles.
std::string FuzzBytes(const Loops& z)
{
    // Counts and indices are cut to one byte each, which holds the small values used here; a count
    // of -4 keeps its sign when read back as a signed byte.
    std::string s;
    s += static_cast<char>(z.points.size() / 2);
    s += static_cast<char>(z.counts.size());
    for (int c : z.counts)
        s += static_cast<char>(c);
    for (int k : z.indices)
        s += static_cast<char>(k);
    // The doubles are copied in the byte order of the machine, so values such as NaN survive
    // unchanged.
    s.append(reinterpret_cast<const char*>(z.points.data()), z.points.size() * sizeof(double));
    return s;
}

// The fields start at -1, a value no successful call leaves, so a 0 found later was written by the
// call.
struct Result {
    int iRc = -1;
    int nTriangles = -1;
    std::vector<int> triangles;
};

Result Run2D(const Loops& z)
{
    Result r;
    int* pi = nullptr;
    r.iRc = ax_TriangulateOn2D(s_adTol, static_cast<int>(z.points.size() / 2), z.points.data(),
                               static_cast<int>(z.counts.size()), z.counts.data(), z.indices.data(), &r.nTriangles,
                               &pi);
    // The triangles are copied into the vector so that the C array can be freed here and no test
    // has to own it. After a refusal the pointer is null and the vector stays empty.
    if (pi != nullptr)
        r.triangles.assign(pi, pi + 3 * r.nTriangles);
    ax_free(reinterpret_cast<void**>(&pi));
    return r;
}

using Ring = std::vector<std::pair<double, double>>;
const Ring s_square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Ring s_hole{{3, 3}, {7, 3}, {7, 7}, {3, 7}};

TEST(AxTriangulateOn2DTest, LoopsWithHolesMatchCgalAndTheirArea)
{
    // A U-shaped hole: its centroid lies in the notch, outside the hole.
    const Ring u{{2, 2}, {8, 2}, {8, 8}, {6, 8}, {6, 4}, {4, 4}, {4, 8}, {2, 8}};
    const Ring l{{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}};
    // The rows vary one thing at a time: shape, direction of the hole, number of holes and storage
    // order. The expected values are computed from the loops, so a new row needs no numbers of its
    // own.
    struct Row {
        const char* name;
        Loops loops;
    } rows[] = {
        {"square", Make({s_square})},
        {"L shape", Make({l})},
        {"square with a square hole", Make({s_square, s_hole})},
        {"hole given clockwise", Make({s_square, Ring(s_hole.rbegin(), s_hole.rend())})},
        {"two holes", Make({{{0, 0}, {20, 0}, {20, 10}, {0, 10}},
                            {{2, 2}, {8, 2}, {8, 8}, {2, 8}},
                            {{12, 2}, {18, 2}, {15, 8}}})},
        {"non-convex hole", Make({s_square, u})},
        {"points stored in reverse", Reversed(Make({s_square, s_hole}))},
        {"non-convex hole stored in reverse", Reversed(Make({s_square, u}))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Loops& z = row.loops;
        const Result r = Run2D(z);
        ASSERT_EQ(0, r.iRc);
        const Reference ref = CgalReference(z);
        const int nPoints = static_cast<int>(z.points.size() / 2);
        const int nHoles = static_cast<int>(z.counts.size()) - 1;
        EXPECT_EQ(ref.nTriangles, r.nTriangles);
        // Each hole adds its own vertices and two more triangles. The two-hole row has 4 + 4 + 3 =
        // 11 points, so 11 + 4 - 2 = 13 triangles; the L shape has 6 points and 4 triangles.
        EXPECT_EQ(nPoints + 2 * nHoles - 2, r.nTriangles);
        // Absolute values, because a hole may be given either way round. For the two-hole row this
        // is 200 - 36 - 18 = 146.
        double dExpected = std::fabs(LoopArea(z, 0));
        for (int h = 1; h <= nHoles; ++h)
            dExpected -= std::fabs(LoopArea(z, h));
        double dArea = 0.0;
        for (int t = 0; t < r.nTriangles; ++t) {
            const double d = TriangleArea(z.points, r.triangles[3 * t], r.triangles[3 * t + 1], r.triangles[3 * t + 2]);
            // Strictly positive, so a triangle of no area fails as well. With every term positive,
            // the sum below cannot hide an overturned triangle behind another one.
            EXPECT_GT(d, 0.0) << "triangle " << t << " not counter-clockwise";
            dArea += d;
        }
        EXPECT_NEAR(dExpected, dArea, 1e-9);
        EXPECT_NEAR(ref.dArea, dArea, 1e-9);
        QrvWriteFuzzSeed("triangulate_loops", row.name, FuzzBytes(z));
    }
}

TEST(AxTriangulateOn2DTest, BadLoopsAreRefusedBeforeAnythingIsRead)
{
    const Loops good = Make({s_square, s_hole});
    // All rows run against the same 8 points. In the last one the indices are in range, but 4 + 5
    // = 9 loop vertices exceed the 8 points.
    struct Row {
        const char* name;
        int nLoops;
        std::vector<int> counts, indices;
    } rows[] = {
        {"no loop", 0, {}, {}},
        {"negative loop count", -1, {4}, {0, 1, 2, 3}},
        {"loop of two vertices", 2, {4, 2}, {0, 1, 2, 3, 4, 5}},
        {"negative vertex count", 2, {4, -4}, {0, 1, 2, 3}},
        {"negative index", 2, {4, 4}, {0, 1, 2, 3, 4, 5, -1, 7}},
        {"index past the points", 2, {4, 4}, {0, 1, 2, 3, 4, 5, 8, 7}},
        {"more loop vertices than points", 2, {4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The outputs start with values a refusal must overwrite: the checks for 0 and null below
        // would prove nothing if they began that way.
        int n = 77;
        int iSentinel = 0;
        int* pi = &iSentinel;
        EXPECT_EQ(11, ax_TriangulateOn2D(s_adTol, 8, good.points.data(), row.nLoops,
                                         row.counts.empty() ? nullptr : row.counts.data(),
                                         row.indices.empty() ? nullptr : row.indices.data(), &n, &pi));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, pi);
        Loops z = good;
        z.counts = row.counts, z.indices = row.indices;
        // FuzzBytes writes the size of counts as the loop count, so the size is matched to the
        // row; a count of -1 is stored as 0 loops.
        z.counts.resize(row.nLoops > 0 ? row.nLoops : 0);
        QrvWriteFuzzSeed("triangulate_loops", row.name, FuzzBytes(z));
    }
    // Null loop arrays, and invalid loops even with no output to write.
    int n = 0, *pi = nullptr;
    EXPECT_EQ(11, ax_TriangulateOn2D(s_adTol, 8, good.points.data(), 2, nullptr, good.indices.data(), &n, &pi));
    EXPECT_EQ(11, ax_TriangulateOn2D(s_adTol, 8, good.points.data(), 2, good.counts.data(), nullptr, &n, &pi));
    // With 7 points, index 7 is out of range and the outputs are null as well. Code 11 rather than
    // 12 fixes the order: loops are checked before the output pointers.
    EXPECT_EQ(11, ax_TriangulateOn2D(s_adTol, 7, good.points.data(), 2, good.counts.data(), good.indices.data(),
                                     nullptr, nullptr));
    EXPECT_EQ(12, ax_TriangulateOn2D(s_adTol, 8, good.points.data(), 2, good.counts.data(), good.indices.data(),
                                     &n, nullptr));
    EXPECT_EQ(12, ax_TriangulateOn2D(s_adTol, 8, nullptr, 2, good.counts.data(), good.indices.data(), &n, &pi));
}

// These loops pass the checks on counts and indices and fail later, each at its own stage. The
// crossing hole has its vertex (5, 5) inside the square, so it gets past the inside test (17) and
// is refused only because its edges cross x = 10 (22).
TEST(AxTriangulateOn2DTest, LoopsTheTriangulationCannotTakeAreRefused)
{
    const double nan = std::nan("");
    Loops notFinite = Make({s_square});
    // Element 3 is the y of point 1, so one bad coordinate among good ones is enough for the
    // refusal.
    notFinite.points[3] = nan;
    struct Row {
        const char* name;
        Loops loops;
        int iRc;
    } rows[] = {
        {"hole given first", Make({s_hole, s_square}), 17},
        {"hole outside the outer loop", Make({s_square, {{20, 20}, {25, 20}, {25, 25}}}), 17},
        {"self-intersecting outer loop", Make({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}), 22},
        {"crossing hole", Make({s_square, {{5, 5}, {15, 5}, {15, 6}}}), 22},
        {"not a number", notFinite, 21},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Run2D(row.loops);
        EXPECT_EQ(row.iRc, r.iRc);
        // Run2D starts the count at -1, so 0 shows that the refused call cleared it.
        EXPECT_EQ(0, r.nTriangles);
        EXPECT_TRUE(r.triangles.empty());
        QrvWriteFuzzSeed("triangulate_loops", row.name, FuzzBytes(row.loops));
    }
}

class AxTriangulateOn3DTest : public axtest::KernelModelFixture {};

// Loops in a tilted plane, given either way round and stored in either
// order: the triangles cover the loops and wind as loop 0 does.
TEST_F(AxTriangulateOn3DTest, TrianglesWindAsTheOuterLoop)
{
    // u and v are perpendicular unit vectors (0.36 + 0.64 = 1), so the mapping keeps lengths and
    // areas, and the 2D areas can be used to check the 3D result.
    const double u[3] = {0.6, 0.0, 0.8}, v[3] = {0.0, 1.0, 0.0}, o[3] = {1.0, -2.0, 3.0};
    struct Row {
        const char* name;
        Loops loops;
    } rows[] = {
        {"counter-clockwise", Make({s_square, s_hole})},
        {"clockwise", Make({Ring(s_square.rbegin(), s_square.rend()), s_hole})},
        {"clockwise, stored in reverse", Reversed(Make({Ring(s_square.rbegin(), s_square.rend()), s_hole}))},
        {"counter-clockwise, stored in reverse", Reversed(Make({s_square, s_hole}))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Loops& z = row.loops;
        const int n = static_cast<int>(z.points.size() / 2);
        std::vector<double> a3(3 * n);
        // Each point is o + x u + y v; (10, 0) becomes (7, -2, 11).
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k)
                a3[3 * i + k] = o[k] + z.points[2 * i] * u[k] + z.points[2 * i + 1] * v[k];
        int nTri = 0, *pi = nullptr;
        ASSERT_EQ(0, ax_TriangulateOn3D(s_adTol, n, a3.data(), 1, 2, z.counts.data(), z.indices.data(), &nTri, &pi));
        // 8 points and one hole: 8 + 2 - 2 = 8, whatever the direction or storage order.
        EXPECT_EQ(8, nTri);
        // In the loops' own frame, every triangle turns as loop 0 does.
        const double dSign = LoopArea(z, 0) > 0 ? 1.0 : -1.0;
        double dArea = 0.0;
        for (int t = 0; t < nTri; ++t) {
            // The result indexes the caller's points, and a3 keeps the order of z.points, so the
            // same indices can be looked up in 2D.
            const double d = TriangleArea(z.points, pi[3 * t], pi[3 * t + 1], pi[3 * t + 2]);
            EXPECT_GT(d * dSign, 0.0) << "triangle " << t;
            dArea += std::fabs(d);
        }
        EXPECT_NEAR(100.0 - 16.0, dArea, 1e-9);
        ax_free(reinterpret_cast<void**>(&pi));
    }
}

TEST_F(AxTriangulateOn3DTest, RefusalsLeaveNothing)
{
    // A 2 by 1 rectangle in the plane z = 0. The index list bad ends in 4, one past the last of
    // its 4 points.
    const double a3[12] = {0, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1, 0};
    const int counts[1] = {4}, indices[4] = {0, 1, 2, 3}, bad[4] = {0, 1, 2, 4};
    int n = 5, iSentinel = 0, *pi = &iSentinel;
    EXPECT_EQ(1, ax_TriangulateOn3D(s_adTol, 4, a3, 1, 1, counts, indices, nullptr, &pi));
    EXPECT_EQ(12, ax_TriangulateOn3D(s_adTol, 0, a3, 1, 1, counts, indices, &n, &pi));
    EXPECT_EQ(nullptr, pi);
    EXPECT_EQ(0, n);
    // Both outputs are set again, so that the null and 0 below come from this call and not from
    // the one before.
    pi = &iSentinel, n = 5;
    EXPECT_EQ(11, ax_TriangulateOn3D(s_adTol, 4, a3, 1, 1, counts, bad, &n, &pi));
    EXPECT_EQ(nullptr, pi);
    EXPECT_EQ(0, n);
    // The same rectangle without normalising: 4 points and no hole give 2 triangles.
    ASSERT_EQ(0, ax_TriangulateOn3D(s_adTol, 4, a3, 0, 1, counts, indices, &n, &pi));
    EXPECT_EQ(2, n);
    ax_free(reinterpret_cast<void**>(&pi));
}

} // namespace
