// The creator's one-pass build against the general path (every triangle
// through AddTriangle): the same records, the same structure check, the same
// answers and the same archive bytes, on meshes with section boundaries,
// non-manifold edges, several fans at a vertex, vertex copies, external
// references, a full external window and sections that split.
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace mox;

namespace {

using Mesh = QrvMesh;

Mesh Grid(int nx, int ny)
{
    return QrvGridMesh(nx, ny);
}

struct Built {
    std::unique_ptr<KxmTriangleSet> pzSet;
    std::vector<int64_t> vVertex;
    std::vector<int64_t> vTriangle;
    bool bCreated = false;
    bool bOnePass = false;
    int nHookCalls = 0;
};

// nUnsetEvery > 0: the creator is sized first and filled by index, and
// every nUnsetEvery-th triangle is left unset (it gets no identifier).
Built Build(const Mesh& zMesh, bool bBulk, bool bDouble, bool bWide, int nUnsetEvery = 0)
{
    Built z;
    QrvTriangleHookCounter zHook;
    z.pzSet.reset(new KxmTriangleSet(1));
    z.pzSet->m_bDouble = bDouble;
    auto fnFill = [&](auto& zCreator) {
        zCreator.SetBulkPath(bBulk);
        if (nUnsetEvery > 0) {
            zCreator.SetCounts(static_cast<int64_t>(zMesh.vTriangle.size()), static_cast<int64_t>(zMesh.vPoint.size()));
            for (size_t i = 0; i < zMesh.vPoint.size(); ++i)
                zCreator.SetVertex(static_cast<int64_t>(i), zMesh.vPoint[i][0], zMesh.vPoint[i][1], zMesh.vPoint[i][2]);
            for (size_t i = 0; i < zMesh.vTriangle.size(); ++i)
                if (i % static_cast<size_t>(nUnsetEvery) != 0)
                    zCreator.SetTriangle(static_cast<int64_t>(i), zMesh.vTriangle[i][0], zMesh.vTriangle[i][1], zMesh.vTriangle[i][2]);
        } else {
            for (const auto& a : zMesh.vPoint)
                zCreator.AddVertex(a[0], a[1], a[2], nullptr);
            for (const auto& a : zMesh.vTriangle)
                zCreator.AddTriangle(a[0], a[1], a[2], nullptr);
        }
        z.bCreated = zCreator.Create(z.pzSet.get(), &z.vVertex, &z.vTriangle);
        z.bOnePass = zCreator.UsedBulkPath();
    };
    if (bWide) {
        KxmEpMultiTriangleCreator zCreator(true, -1, -1);
        fnFill(zCreator);
    } else {
        KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
        fnFill(zCreator);
    }
    z.nHookCalls = zHook.Calls();
    return z;
}

QrvBytes Bytes(const KxmEpMultiSection& z)
{
    return QrvArchiveStore([&](KxmArchive& ar) { WriteMultiSection(ar, const_cast<KxmEpMultiSection&>(z), true); });
}

// Everything the two builds must share, answers of the queries included.
void ExpectSameBuild(const Mesh& zMesh, bool bDouble = false, bool bWide = false, bool bCheck = true, int nUnsetEvery = 0)
{
    const Built zBulk = Build(zMesh, true, bDouble, bWide, nUnsetEvery);
    const Built zGeneral = Build(zMesh, false, bDouble, bWide, nUnsetEvery);
    ASSERT_TRUE(zGeneral.bCreated);
    ASSERT_TRUE(zBulk.bCreated);
    EXPECT_TRUE(zBulk.bOnePass);
    EXPECT_FALSE(zGeneral.bOnePass);
    EXPECT_EQ(zBulk.nHookCalls, zGeneral.nHookCalls);
    EXPECT_EQ(zBulk.vVertex, zGeneral.vVertex);
    EXPECT_EQ(zBulk.vTriangle, zGeneral.vTriangle);
    const KxmTriangleSet& a = *zBulk.pzSet;
    const KxmTriangleSet& b = *zGeneral.pzSet;
    // The whole structure check needs a top tree of depth 3; smaller meshes
    // get its content half.
    if (bCheck) {
        EXPECT_TRUE(a.GetDepth() >= 3 ? a.IsValid() : a.CheckContent());
        EXPECT_TRUE(b.GetDepth() >= 3 ? b.IsValid() : b.CheckContent());
    }
    EXPECT_TRUE(a.IsEqualTo(b));
    EXPECT_TRUE(b.IsEqualTo(a));
    EXPECT_EQ(a.GetSectionCount(), b.GetSectionCount());
    EXPECT_TRUE(Bytes(a) == Bytes(b));
    for (int64_t v : zBulk.vVertex) {
        std::vector<int64_t> vEdgeA, vEdgeB, vTriA, vTriB;
        EXPECT_EQ(a.GetVertexStar(v, vEdgeA, &vTriA), b.GetVertexStar(v, vEdgeB, &vTriB));
        EXPECT_EQ(vEdgeA, vEdgeB);
        EXPECT_EQ(vTriA, vTriB);
        EXPECT_EQ(a.IsNonManifoldVertex(v), b.IsNonManifoldVertex(v));
    }
    for (int64_t t : zBulk.vTriangle) {
        if (t < 0)
            continue;
        std::vector<int64_t> vRingA, vRingB;
        EXPECT_TRUE(a.GetTriangleRings(t, vRingA, 2));
        EXPECT_TRUE(b.GetTriangleRings(t, vRingB, 2));
        EXPECT_EQ(vRingA, vRingB);
        int64_t aiEdgeA[3], aiEdgeB[3];
        EXPECT_TRUE(a.GetTriangleEdgeIds(t, aiEdgeA));
        EXPECT_TRUE(b.GetTriangleEdgeIds(t, aiEdgeB));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(aiEdgeA[k], aiEdgeB[k]);
            EXPECT_EQ(a.IsNonManifoldEdge(aiEdgeA[k]), b.IsNonManifoldEdge(aiEdgeB[k]));
        }
    }
}

// A grid with fins: every fifth diagonal gets one or two more triangles to
// a point above it (edges of three and four triangles), every seventh quad
// its first triangle again in the other orientation, and every eleventh
// vertex a second fan of its own (a bow tie).
Mesh GridWithFins(int n)
{
    Mesh z = Grid(n, n);
    const size_t nQuad = z.vTriangle.size() / 2;
    for (size_t q = 0; q < nQuad; ++q) {
        const auto t = z.vTriangle[2 * q];
        if (q % 5 == 0) {
            const auto& pa = z.vPoint[size_t(t[0])];
            const auto& pc = z.vPoint[size_t(t[2])];
            for (int f = 0; f < (q % 10 == 0 ? 2 : 1); ++f) {
                const int32_t iTop = static_cast<int32_t>(z.vPoint.size());
                z.vPoint.push_back({(pa[0] + pc[0]) / 2, (pa[1] + pc[1]) / 2, 1.0f + f});
                z.vTriangle.push_back({t[0], t[2], iTop});
            }
        }
        if (q % 7 == 0)
            z.vTriangle.push_back({t[0], t[2], t[1]});
    }
    const size_t nGridVertex = size_t(n + 1) * size_t(n + 1);
    for (size_t v = 0; v < nGridVertex; v += 11) {
        const auto p = z.vPoint[v];
        const int32_t i = static_cast<int32_t>(z.vPoint.size());
        z.vPoint.push_back({p[0] + 0.25f, p[1], -1.0f});
        z.vPoint.push_back({p[0], p[1] + 0.25f, -1.0f});
        z.vPoint.push_back({p[0] - 0.25f, p[1], -1.0f});
        z.vTriangle.push_back({static_cast<int32_t>(v), i, i + 1});
        z.vTriangle.push_back({static_cast<int32_t>(v), i + 1, i + 2});
    }
    return z;
}

// Random triangles over nearby points of a jittered grid: open and closed
// fans, several fans at a vertex, edges of many triangles and triangles
// whose corners lie in different sections.
Mesh Soup(int n, int nTriangle, uint32_t nSeed)
{
    Mesh z;
    std::mt19937 gen(nSeed);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            z.vPoint.push_back({i + jitter(gen), j + jitter(gen), jitter(gen)});
    std::uniform_int_distribution<int> pick(0, n * n - 1), step(-2, 2);
    while (static_cast<int>(z.vTriangle.size()) < nTriangle) {
        const int a = pick(gen);
        const int ai = a % n, aj = a / n;
        int32_t c[3] = {a, -1, -1};
        for (int k = 1; k < 3; ++k) {
            const int i = std::min(n - 1, std::max(0, ai + step(gen)));
            const int j = std::min(n - 1, std::max(0, aj + step(gen)));
            c[k] = j * n + i;
        }
        if (c[0] != c[1] && c[1] != c[2] && c[0] != c[2])
            z.vTriangle.push_back({c[0], c[1], c[2]});
    }
    return z;
}

// A grid and a few hubs past its far corner with triangles to vertices all over
// it: the hubs' section meets more dirty vertices in one scope than the
// editing path keeps before it normalises part of them.
Mesh FarReaching(int n, int nHub, int nPerHub)
{
    Mesh z = Grid(n, n);
    const int32_t nGridVertex = static_cast<int32_t>(z.vPoint.size());
    std::mt19937 gen(3);
    std::uniform_int_distribution<int32_t> pick(0, nGridVertex - 2);
    for (int h = 0; h < nHub; ++h) {
        const int32_t iHub = static_cast<int32_t>(z.vPoint.size());
        z.vPoint.push_back({n + 0.5f, n + 0.5f + 0.1f * h, 0.5f});
        for (int k = 0; k < nPerHub; ++k) {
            const int32_t a = pick(gen);
            z.vTriangle.push_back({iHub, a, a + 1});
        }
    }
    return z;
}

// The triangles of a mesh in a random order, each turned by a random
// number of corners and every third one flipped: fans grow from several
// places at once and meet later, often in another section's scope.
Mesh Shuffled(Mesh z, uint32_t nSeed)
{
    std::mt19937 gen(nSeed);
    std::shuffle(z.vTriangle.begin(), z.vTriangle.end(), gen);
    for (auto& t : z.vTriangle) {
        std::rotate(t.begin(), t.begin() + gen() % 3, t.end());
        if (gen() % 3 == 0)
            std::swap(t[1], t[2]);
    }
    return z;
}

// The grid moved so that a row and a column lie on the axes, every zero
// coordinate given a random sign: the bounds that keep the first of two
// equal values then show the order in which the vertices were read.
Mesh SignedZeros(int nx, int ny, uint32_t nSeed)
{
    Mesh z = Grid(nx, ny);
    std::mt19937 gen(nSeed);
    for (auto& a : z.vPoint) {
        a[0] -= static_cast<float>(nx / 2);
        a[1] -= static_cast<float>(ny / 3);
        for (float& f : a)
            if (f == 0.0f && gen() % 2 == 0)
                f = -0.0f;
    }
    return z;
}

// A grid with nExtra random triangles among the vertices of its far
// nPatch x nPatch corner: one section's scope meets more sides than the
// bounds decide, so they are paired and counted first.
Mesh Crowded(int n, int nPatch, int nExtra)
{
    Mesh z = Grid(n, n);
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> pick(n + 1 - nPatch, n);
    while (static_cast<int>(z.vTriangle.size()) < 2 * n * n + nExtra) {
        const int32_t a = pick(gen) * (n + 1) + pick(gen), b = pick(gen) * (n + 1) + pick(gen), c = pick(gen) * (n + 1) + pick(gen);
        if (a != b && b != c && a != c)
            z.vTriangle.push_back({a, b, c});
    }
    return z;
}

// The meshes both paths build alike: a case a test, so that the shards
// share the long builds out.
struct SameStorageCase {
    const char* acName;
    std::function<Mesh()> fnMesh;
    bool bDouble;
    bool bWide;
    // Sections that no triangle touches keep the partition's box, which
    // the check recomputes differently for a single vertex.
    bool bCheck = true;
};
const SameStorageCase kSameStorageCases[] = {
    {"one triangle", [] { return Mesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}}; }, false, false},
    {"isolated vertices only", [] { return Mesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}}; }, false, false, false},
    {"grid 7 x 5", [] { return Grid(7, 5); }, false, false},
    {"grid 60 x 60", [] { return Grid(60, 60); }, false, false},
    {"grid 300 x 200, 32 sections", [] { return Grid(300, 200); }, false, false},
    {"grid 120 x 120, double coordinates", [] { return Grid(120, 120); }, true, false},
    {"grid 120 x 120, 64-bit creator", [] { return Grid(120, 120); }, false, true},
    {"grid with fins, bow ties and twins", [] { return GridWithFins(90); }, false, false},
    {"triangle soup", [] { return Soup(60, 9000, 7); }, false, false},
    {"dense triangle soup", [] { return Soup(40, 12000, 11); }, false, false},
    {"a scope past the partial normalisation", [] { return FarReaching(150, 8, 600); }, false, false},
    // Links of several parts that join later, vertices taken up again
    // in list form, fans of settled vertices in the order of the scope
    // that took them up.
    {"grid in random order", [] { return Shuffled(Grid(90, 70), 3); }, false, false},
    {"grid with fins in random order", [] { return Shuffled(GridWithFins(70), 4); }, false, false},
    {"triangle soup in random order", [] { return Shuffled(Soup(50, 7000, 13), 5); }, false, false},
    {"a crowded section counted side by side", [] { return Crowded(100, 20, 9000); }, false, false},
    {"a crowded section that splits", [] { return Crowded(100, 20, 15000); }, false, false},
    {"signed zeros in random order", [] { return Shuffled(SignedZeros(150, 120, 8), 9); }, false, false},
};

class KxmEpMultiTriangleSameStorageTest : public ::testing::TestWithParam<size_t> {};
} // namespace

TEST_P(KxmEpMultiTriangleSameStorageTest, BuildsTheSameStorageAsTheGeneralPath)
{
    const SameStorageCase& c = kSameStorageCases[GetParam()];
    SCOPED_TRACE(c.acName);
    ExpectSameBuild(c.fnMesh(), c.bDouble, c.bWide, c.bCheck);
}

INSTANTIATE_TEST_SUITE_P(Meshes, KxmEpMultiTriangleSameStorageTest,
                         ::testing::Range<size_t>(0, sizeof(kSameStorageCases) / sizeof(kSameStorageCases[0])));

// A grid built in one pass has the counts worked out by hand: nx (ny + 1)
// + ny (nx + 1) sides along the rows and columns, one diagonal a quad, and
// every vertex and triangle, whatever its shape and the sections it spans.
TEST(KxmEpMultiTriangleBulkLoadTest, GridsBuiltInOnePassHaveTheirExactCounts)
{
    const struct {
        int nx;
        int ny;
        bool bWide;
    } aCase[] = {{1, 1, false}, {1, 400, false}, {400, 1, false}, {257, 3, false},
                 {311, 173, false}, {311, 173, true}, {64, 1025, false}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(std::to_string(c.nx) + " x " + std::to_string(c.ny));
        const Built z = Build(Grid(c.nx, c.ny), true, false, c.bWide);
        ASSERT_TRUE(z.bCreated);
        EXPECT_TRUE(z.bOnePass);
        const int64_t nx = c.nx, ny = c.ny;
        const KxmTriangleSet& s = *z.pzSet;
        EXPECT_EQ((nx + 1) * (ny + 1), s.CountVertices());
        EXPECT_EQ(2 * nx * ny, s.CountTriangles());
        EXPECT_EQ(nx * (ny + 1) + ny * (nx + 1) + nx * ny, s.CountEdges());
        EXPECT_EQ(static_cast<size_t>((nx + 1) * (ny + 1)), z.vVertex.size());
        EXPECT_EQ(static_cast<size_t>(2 * nx * ny), z.vTriangle.size());
        EXPECT_TRUE(s.GetDepth() >= 3 ? s.IsValid() : s.CheckContent());
    }
}

// A closed torus of n x m quads has no boundary, so every side is shared
// across the seams too: n m vertices, 3 n m edges, 2 n m triangles (Euler
// characteristic 0), the same from both paths, whose stores are equal.
TEST(KxmEpMultiTriangleBulkLoadTest, AClosedTorusHasItsExactCounts)
{
    for (const auto& nm : {std::pair<int, int>{300, 200}, {7, 5}, {1000, 3}}) {
        const int n = nm.first, m = nm.second;
        SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(m));
        Mesh zTorus;
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < n; ++i) {
                const double u = 2.0 * M_PI * i / n, v = 2.0 * M_PI * j / m;
                zTorus.vPoint.push_back({static_cast<float>((3.0 + std::cos(v)) * std::cos(u)),
                                         static_cast<float>((3.0 + std::cos(v)) * std::sin(u)), static_cast<float>(std::sin(v))});
            }
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < n; ++i) {
                const int32_t a = j * n + i, b = j * n + (i + 1) % n, c = ((j + 1) % m) * n + (i + 1) % n, d = ((j + 1) % m) * n + i;
                zTorus.vTriangle.push_back({a, b, c});
                zTorus.vTriangle.push_back({a, c, d});
            }
        const Built zBulk = Build(zTorus, true, false, false);
        const Built zGeneral = Build(zTorus, false, false, false);
        ASSERT_TRUE(zBulk.bCreated);
        ASSERT_TRUE(zGeneral.bCreated);
        EXPECT_TRUE(zBulk.bOnePass);
        const int64_t nQuad = int64_t(n) * m;
        for (const Built* pz : {&zBulk, &zGeneral}) {
            const KxmTriangleSet& z = *pz->pzSet;
            EXPECT_EQ(nQuad, z.CountVertices());
            EXPECT_EQ(3 * nQuad, z.CountEdges());
            EXPECT_EQ(2 * nQuad, z.CountTriangles());
            EXPECT_TRUE(z.CheckContent());
        }
        EXPECT_EQ(zBulk.vTriangle, zGeneral.vTriangle);
        EXPECT_TRUE(Bytes(*zBulk.pzSet) == Bytes(*zGeneral.pzSet));
    }
}

// The sides of the triangles of one section that lie in other sections
// fill the first 100 external slots and more: the table grows past its
// first window, and freed slots (edges that get a third triangle) are taken
// again.
TEST(KxmEpMultiTriangleBulkLoadTest, ExternalTablesPastTheFirstWindowMatch)
{
    Mesh z = Grid(80, 80);
    // Long triangles from the left column to the right one cross every
    // section boundary; each of them shares a grid edge, which then has
    // three triangles.
    for (int j = 0; j < 80; ++j) {
        const int32_t a = j * 81, b = a + 81, far = j * 81 + 80;
        z.vTriangle.push_back({far, a, b});
        z.vTriangle.push_back({b, far + 81, far});
    }
    ExpectSameBuild(z);
}

namespace {
// A grid and, past it, a fan of more triangles than a section takes.
Mesh GridAndFanPastASection()
{
    Mesh z = Grid(100, 100);
    const int nFan = 31000;
    const int32_t iHub = static_cast<int32_t>(z.vPoint.size());
    z.vPoint.push_back({400.0f, 50.0f, 0.0f});
    for (int k = 0; k <= nFan; ++k)
        z.vPoint.push_back({401.0f + float(k % 200), float(k / 200) - 30.0f, 1.0f});
    for (int k = 1; k <= nFan; ++k)
        z.vTriangle.push_back({iHub, iHub + k, iHub + k + 1});
    return z;
}
} // namespace

// A fan of more triangles than a section takes makes the general path
// split that section: the sections before it are built in one pass, the
// general path takes over from there, and the result is the same. The split
// and the comparison are tests apart: each is a long build under the
// sanitizers.
TEST(KxmEpMultiTriangleBulkLoadTest, ASectionThatSplitsIsLeftToTheGeneralPath)
{
    const Built zBulk = Build(GridAndFanPastASection(), true, false, false);
    ASSERT_TRUE(zBulk.bCreated);
    EXPECT_GT(zBulk.pzSet->GetSectionCount(), zBulk.pzSet->GetLeafCount());
}

TEST(KxmEpMultiTriangleBulkLoadTest, ASectionThatSplitsBuildsTheSameAsTheGeneralPath)
{
    ExpectSameBuild(GridAndFanPastASection());
}

// Input that the general path refuses is refused the same way.
TEST(KxmEpMultiTriangleBulkLoadTest, ADegenerateTriangleFailsAsBefore)
{
    Mesh z = Grid(10, 10);
    z.vTriangle.push_back({3, 3, 4});
    const Built zBulk = Build(z, true, false, false);
    const Built zGeneral = Build(z, false, false, false);
    EXPECT_FALSE(zBulk.bCreated);
    EXPECT_FALSE(zGeneral.bCreated);
    EXPECT_EQ(zBulk.nHookCalls, zGeneral.nHookCalls);
    EXPECT_TRUE(Bytes(*zBulk.pzSet) == Bytes(*zGeneral.pzSet));
}

// Triangles left unset by a creator sized first get no identifier on
// either path, and the identifiers of the others follow their groups, also
// in a group of more triangles than a section has slots (the general path
// takes that section over). A case a test, and the comparison with the
// general path apart from the identifiers: each is a long build under the
// sanitizers.
namespace {
struct UnsetCase {
    const char* acName;
    std::function<Mesh()> fnMesh;
    int nUnsetEvery;
};
const UnsetCase kUnsetCases[] = {
    {"grid filled by index, every seventh triangle unset", [] { return Grid(120, 90); }, 7},
    {"shuffled soup filled by index, every third triangle unset", [] { return Shuffled(Soup(40, 6000, 17), 6); }, 3},
    {"a fan past a section's slots",
     [] {
         Mesh z = Grid(60, 60);
         const int nFan = 33000;
         const int32_t iHub = static_cast<int32_t>(z.vPoint.size());
         z.vPoint.push_back({300.0f, 30.0f, 0.0f});
         for (int k = 0; k <= nFan; ++k)
             z.vPoint.push_back({301.0f + float(k % 200), float(k / 200) - 60.0f, 1.0f});
         for (int k = 1; k <= nFan; ++k)
             z.vTriangle.push_back({iHub, iHub + k, iHub + k + 1});
         return z;
     },
     0},
};

class KxmEpMultiTriangleUnsetTest : public ::testing::TestWithParam<size_t> {};
} // namespace

TEST_P(KxmEpMultiTriangleUnsetTest, IdentifiersOfUnsetTrianglesAndOfLargeGroupsMatch)
{
    const UnsetCase& c = kUnsetCases[GetParam()];
    SCOPED_TRACE(c.acName);
    ExpectSameBuild(c.fnMesh(), false, false, true, c.nUnsetEvery);
}

TEST_P(KxmEpMultiTriangleUnsetTest, UnsetTrianglesAreTheOnesWithoutAnIdentifier)
{
    const UnsetCase& c = kUnsetCases[GetParam()];
    SCOPED_TRACE(c.acName);
    const Mesh z = c.fnMesh();
    const Built zBulk = Build(z, true, false, false, c.nUnsetEvery);
    ASSERT_EQ(zBulk.vTriangle.size(), z.vTriangle.size());
    for (size_t i = 0; i < z.vTriangle.size(); ++i)
        EXPECT_EQ(zBulk.vTriangle[i] < 0, c.nUnsetEvery > 0 && i % static_cast<size_t>(c.nUnsetEvery) == 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Meshes, KxmEpMultiTriangleUnsetTest,
                         ::testing::Range<size_t>(0, sizeof(kUnsetCases) / sizeof(kUnsetCases[0])));

// Create checks every corner before it builds: one outside the vertices
// (past the last, or negative beside a set corner) fails the whole input,
// wherever its triangle lies among the pages of triangles; three negative
// corners mark a triangle that is left out.
TEST(KxmEpMultiTriangleBulkLoadTest, CornersOutsideTheVerticesFailTheBuild)
{
    const Mesh zGrid = Grid(200, 200);
    const int32_t V = static_cast<int32_t>(zGrid.vPoint.size());
    const size_t nLast = zGrid.vTriangle.size() - 1;
    const struct {
        const char* acName;
        size_t iTriangle;
        std::array<int32_t, 3> aiCorner;
        bool bCreated;
    } aCase[] = {
        {"one past the last vertex", 5, {0, 1, V}, false},
        {"the last vertex", 5, {0, 1, V - 1}, true},
        {"one negative corner", 5, {-1, 0, 1}, false},
        {"two negative corners", 5, {-1, -1, 2}, false},
        {"three negative corners", 5, {-1, -1, -1}, true},
        {"past the last vertex on the second page", 70000, {V, 0, 1}, false},
        {"a negative corner in the last triangle", nLast, {3, -1, 4}, false},
    };
    for (const auto& c : aCase) {
        for (bool bWide : {false, true}) {
            SCOPED_TRACE(std::string(c.acName) + (bWide ? ", 64-bit counters" : ", 32-bit counters"));
            Mesh z = zGrid;
            z.vTriangle[c.iTriangle] = c.aiCorner;
            const Built zBuilt = Build(z, true, false, bWide);
            EXPECT_EQ(zBuilt.bCreated, c.bCreated);
            if (!c.bCreated)
                continue;
            ASSERT_EQ(zBuilt.vTriangle.size(), z.vTriangle.size());
            EXPECT_EQ(zBuilt.vTriangle[c.iTriangle] < 0, c.aiCorner[0] < 0);
            EXPECT_GE(zBuilt.vTriangle[c.iTriangle + 1], 0);
        }
    }
}

// The one-pass build forms the boxes of the sections it changed: each is,
// bit for bit, the box a scan of the section's records gives (signed zeros
// included, copies of vertices from other sections too), and no section
// keeps the mark that its box came from the build.
TEST(KxmEpMultiTriangleBulkLoadTest, BoxesAreThoseAScanOfTheRecordsGives)
{
    const struct {
        const char* acName;
        std::function<Mesh()> fnMesh;
        bool bDouble;
        bool bWide;
    } aCase[] = {
        {"signed zeros", [] { return SignedZeros(200, 160, 1); }, false, false},
        {"signed zeros in random order", [] { return Shuffled(SignedZeros(200, 160, 2), 3); }, false, false},
        {"signed zeros, double coordinates", [] { return Shuffled(SignedZeros(160, 120, 4), 5); }, true, false},
        {"signed zeros, 64-bit creator", [] { return Shuffled(SignedZeros(160, 120, 6), 7); }, false, true},
        {"grid with fins in random order", [] { return Shuffled(GridWithFins(70), 4); }, false, false},
        {"triangle soup", [] { return Soup(60, 9000, 7); }, false, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const Built z = Build(c.fnMesh(), true, c.bDouble, c.bWide);
        ASSERT_TRUE(z.bCreated);
        EXPECT_TRUE(z.bOnePass);
        KxmTriangleSet& zSet = *z.pzSet;
        ASSERT_GT(zSet.GetSectionCount(), 1);
        for (int64_t s = 0; s < zSet.GetSectionCount(); ++s) {
            KxmEpSection* pz = zSet.GetSection(s);
            ASSERT_NE(pz, nullptr);
            EXPECT_FALSE(pz->m_bBoxFromBuild) << s;
            EXPECT_FALSE(pz->m_bBoxDirty) << s;
            float afBuilt[6];
            std::memcpy(afBuilt, pz->m_afBox, sizeof(afBuilt));
            pz->m_bBoxDirty = true;
            ASSERT_TRUE(pz->RecomputeBox());
            EXPECT_EQ(std::memcmp(afBuilt, pz->m_afBox, sizeof(afBuilt)), 0) << s;
        }
    }
}
