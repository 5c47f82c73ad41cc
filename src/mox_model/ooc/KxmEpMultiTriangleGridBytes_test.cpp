// The creator's result on fixed meshes against digests taken from an
// earlier build of it: the archive bytes and both identifier lists. Any
// change to the one-pass build, the vertex partition or the rows that
// shows in what is stored shows here, the million-triangle grid included.
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace mox;

namespace {

using Mesh = QrvMesh;

Mesh Grid(int n)
{
    return QrvGridMesh(n, n);
}

// A lattice in shuffled vertex and triangle order, its coordinates on a
// coarse step so that many vertices tie at every median, with fins (a third
// triangle on an edge) and a second sheet that shares a row of vertices.
Mesh Irregular()
{
    const int nx = 160, ny = 130;
    std::mt19937 zRandom(20270102);
    std::vector<int32_t> viOrder(static_cast<size_t>((nx + 1) * (ny + 1)));
    for (size_t i = 0; i < viOrder.size(); ++i)
        viOrder[i] = static_cast<int32_t>(i);
    std::shuffle(viOrder.begin(), viOrder.end(), zRandom);
    Mesh z;
    z.vPoint.resize(viOrder.size());
    std::uniform_int_distribution<int> zJitter(-1, 1);
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const float x = static_cast<float>(i) + 0.5f * static_cast<float>(zJitter(zRandom));
            const float y = static_cast<float>(j) + 0.5f * static_cast<float>(zJitter(zRandom));
            z.vPoint[static_cast<size_t>(viOrder[static_cast<size_t>(j * (nx + 1) + i)])] = {x, y, static_cast<float>((i + j) % 3)};
        }
    auto fnAt = [&](int i, int j) { return viOrder[static_cast<size_t>(j * (nx + 1) + i)]; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            z.vTriangle.push_back({fnAt(i, j), fnAt(i + 1, j), fnAt(i + 1, j + 1)});
            z.vTriangle.push_back({fnAt(i, j), fnAt(i + 1, j + 1), fnAt(i, j + 1)});
        }
    // Fins on every seventh diagonal, to a vertex of their own.
    for (int j = 0; j < ny; j += 7)
        for (int i = 0; i < nx; i += 7) {
            const int32_t iTip = static_cast<int32_t>(z.vPoint.size());
            z.vPoint.push_back({static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f, 5.0f});
            z.vTriangle.push_back({fnAt(i, j), fnAt(i + 1, j + 1), iTip});
        }
    // A strip standing on row ny / 2.
    const int32_t iStrip = static_cast<int32_t>(z.vPoint.size());
    for (int i = 0; i <= nx; ++i)
        z.vPoint.push_back({static_cast<float>(i), static_cast<float>(ny / 2), 4.0f});
    for (int i = 0; i < nx; ++i) {
        z.vTriangle.push_back({fnAt(i, ny / 2), fnAt(i + 1, ny / 2), iStrip + i + 1});
        z.vTriangle.push_back({fnAt(i, ny / 2), iStrip + i + 1, iStrip + i});
    }
    std::shuffle(z.vTriangle.begin(), z.vTriangle.end(), zRandom);
    for (auto& a : z.vTriangle)
        std::rotate(a.begin(), a.begin() + zRandom() % 3, a.end());
    return z;
}

uint64_t Fnv(uint64_t h, const void* p, size_t n)
{
    const unsigned char* pc = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ pc[i]) * 0x100000001B3ull;
    return h;
}

// The digest of what the creator stores for the mesh and the identifiers it
// hands back.
uint64_t Digest(const Mesh& zMesh)
{
    KxmTriangleSet zSet(1);
    std::vector<int64_t> vVertex, vTriangle;
    {
        KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
        for (const auto& a : zMesh.vPoint)
            EXPECT_TRUE(zCreator.AddVertex(a[0], a[1], a[2], nullptr));
        for (const auto& a : zMesh.vTriangle)
            EXPECT_TRUE(zCreator.AddTriangle(a[0], a[1], a[2], nullptr));
        EXPECT_TRUE(zCreator.Create(&zSet, &vVertex, &vTriangle));
        EXPECT_TRUE(zCreator.UsedBulkPath());
    }
    const QrvBytes vBytes = QrvArchiveStore([&](KxmArchive& ar) { WriteMultiSection(ar, zSet, true); });
    EXPECT_GT(vBytes.size(), 0u);
    uint64_t h = 0xCBF29CE484222325ull;
    h = Fnv(h, vBytes.data(), vBytes.size());
    h = Fnv(h, vVertex.data(), vVertex.size() * sizeof(int64_t));
    h = Fnv(h, vTriangle.data(), vTriangle.size() * sizeof(int64_t));
    return h;
}

} // namespace

TEST(KxmEpMultiTriangleGridBytesTest, StoredResultsKeepTheirDigests)
{
    struct Case {
        const char* pcName;
        Mesh (*fnMesh)();
        uint64_t nDigest;
    };
    const Case az[] = {
        {"grid 50", [] { return Grid(50); }, 0x42f1b039c47fd48eull},
        {"grid 300", [] { return Grid(300); }, 0x54a6a4ee4b5f19b4ull},
        {"grid 708", [] { return Grid(708); }, 0x30b7b19a264ab989ull},
        {"irregular with ties", Irregular, 0xf16483c183407c87ull},
    };
    for (const Case& z : az) {
        SCOPED_TRACE(z.pcName);
        const uint64_t n = Digest(z.fnMesh());
        EXPECT_EQ(n, z.nDigest);
    }
}
