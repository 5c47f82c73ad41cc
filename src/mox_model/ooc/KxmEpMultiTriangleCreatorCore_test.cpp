// The creator's two ways in (appended, or sized first and written by index)
// over lists that end on, just before and just after page edges, and the
// adds it refuses once its counts are fixed.
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/ooc/KxmTriangleSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace mox;

namespace {

// A strip of nQuad quads along x, two triangles each, with heights that
// differ from point to point so that every vertex has its own position.
QrvMesh Strip(int nQuad)
{
    QrvMesh z;
    for (int i = 0; i <= nQuad; ++i) {
        z.vPoint.push_back({static_cast<float>(i), 0.0f, static_cast<float>(i % 7)});
        z.vPoint.push_back({static_cast<float>(i), 1.0f, static_cast<float>(i % 5)});
    }
    for (int32_t i = 0; i < nQuad; ++i) {
        const int32_t a = 2 * i, b = a + 2, c = a + 3, d = a + 1;
        z.vTriangle.push_back({a, b, c});
        z.vTriangle.push_back({a, c, d});
    }
    return z;
}

struct Built {
    std::unique_ptr<KxmTriangleSet> pzSet;
    std::vector<int64_t> vVertex;
    std::vector<int64_t> vTriangle;
    bool bCreated = false;
};

template <class TCreator>
Built Build(const QrvMesh& zMesh, bool bByIndex)
{
    Built z;
    z.pzSet.reset(new KxmTriangleSet(1));
    TCreator zCreator(true, -1, -1);
    if (bByIndex) {
        EXPECT_TRUE(zCreator.SetCounts(static_cast<int64_t>(zMesh.vTriangle.size()), static_cast<int64_t>(zMesh.vPoint.size())));
        for (size_t i = 0; i < zMesh.vPoint.size(); ++i)
            EXPECT_TRUE(zCreator.SetVertex(static_cast<int64_t>(i), zMesh.vPoint[i][0], zMesh.vPoint[i][1], zMesh.vPoint[i][2]));
        for (size_t i = 0; i < zMesh.vTriangle.size(); ++i)
            EXPECT_TRUE(zCreator.SetTriangle(static_cast<int64_t>(i), zMesh.vTriangle[i][0], zMesh.vTriangle[i][1],
                                             zMesh.vTriangle[i][2]));
    } else {
        for (size_t i = 0; i < zMesh.vPoint.size(); ++i) {
            int64_t iVertex = -1;
            EXPECT_TRUE(zCreator.AddVertex(zMesh.vPoint[i][0], zMesh.vPoint[i][1], zMesh.vPoint[i][2], &iVertex));
            EXPECT_EQ(iVertex, static_cast<int64_t>(i));
        }
        for (size_t i = 0; i < zMesh.vTriangle.size(); ++i) {
            int64_t iTriangle = -1;
            EXPECT_TRUE(zCreator.AddTriangle(zMesh.vTriangle[i][0], zMesh.vTriangle[i][1], zMesh.vTriangle[i][2], &iTriangle));
            EXPECT_EQ(iTriangle, static_cast<int64_t>(i));
        }
    }
    z.bCreated = zCreator.Create(z.pzSet.get(), &z.vVertex, &z.vTriangle);
    return z;
}

QrvBytes Bytes(const KxmTriangleSet& z)
{
    return QrvArchiveStore([&](KxmArchive& ar) { WriteMultiSection(ar, const_cast<KxmTriangleSet&>(z), true); });
}

// The appended lists fill pages of 65536 entries as they go; those sized
// first are cut into the same pages at once. Either way each vertex keeps
// its own position and the two builds store the same bytes.
TEST(KxmEpMultiTriangleCreatorCoreTest, AppendedAndIndexedListsAcrossPageEdgesBuildTheSame)
{
    // Quads: 2 (q + 1) vertices and 2 q triangles.
    const struct {
        const char* acName;
        int nQuad;
    } aCase[] = {
        {"vertices fill one page exactly", 32767},
        {"triangles fill one page exactly", 32768},
        {"one vertex and two triangles past the first page", 32768 + 1},
        {"vertices end one before the second page ends", 65535 - 1},
        {"triangles fill two pages, vertices just past them", 65536},
    };
    for (const auto& c : aCase) {
        const QrvMesh zMesh = Strip(c.nQuad);
        for (bool bWide : {false, true}) {
            SCOPED_TRACE(std::string(c.acName) + (bWide ? ", 64-bit counters" : ", 32-bit counters"));
            const Built zAppended =
                bWide ? Build<KxmEpMultiTriangleCreator>(zMesh, false) : Build<KxmEpMultiTriangleCreator32>(zMesh, false);
            const Built zIndexed =
                bWide ? Build<KxmEpMultiTriangleCreator>(zMesh, true) : Build<KxmEpMultiTriangleCreator32>(zMesh, true);
            ASSERT_TRUE(zAppended.bCreated);
            ASSERT_TRUE(zIndexed.bCreated);
            ASSERT_EQ(zAppended.vVertex.size(), zMesh.vPoint.size());
            ASSERT_EQ(zAppended.vTriangle.size(), zMesh.vTriangle.size());
            EXPECT_EQ(zAppended.vVertex, zIndexed.vVertex);
            EXPECT_EQ(zAppended.vTriangle, zIndexed.vTriangle);
            EXPECT_TRUE(Bytes(*zAppended.pzSet) == Bytes(*zIndexed.pzSet));
            // The entries on either side of each page edge, and the last.
            for (size_t i : {size_t(0), size_t(65535), size_t(65536), size_t(65537), zMesh.vPoint.size() - 1}) {
                if (i >= zMesh.vPoint.size())
                    continue;
                float af[3] = {-1.0f, -1.0f, -1.0f};
                ASSERT_TRUE(zAppended.pzSet->GetVertexPosition(zAppended.vVertex[i], af)) << i;
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(af[k], zMesh.vPoint[i][k]) << i;
            }
            for (size_t i : {size_t(65535), size_t(65536), zMesh.vTriangle.size() - 1}) {
                if (i >= zMesh.vTriangle.size())
                    continue;
                int64_t aiVertex[3] = {-1, -1, -1};
                ASSERT_TRUE(zAppended.pzSet->GetTriangleVertexIds(zAppended.vTriangle[i], aiVertex, true)) << i;
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(aiVertex[k], zAppended.vVertex[static_cast<size_t>(zMesh.vTriangle[i][k])]) << i;
            }
        }
    }
}

enum class Fixed { BY_A_BUILD, BY_A_FAILED_BUILD, BY_SET_COUNTS };

// Leaves the creator with three vertices and a page with room, its counts
// fixed as e says.
template <class TCreator>
void FixCounts(TCreator& z, Fixed e)
{
    if (e == Fixed::BY_SET_COUNTS) {
        EXPECT_TRUE(z.SetCounts(2, 4));
        return;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(z.AddVertex(static_cast<float>(i % 2), static_cast<float>(i / 2), 0.0f, nullptr));
    EXPECT_TRUE(z.AddTriangle(0, 1, e == Fixed::BY_A_BUILD ? 2 : 5, nullptr));
    KxmTriangleSet zSet(1);
    EXPECT_EQ(z.Create(&zSet, nullptr, nullptr), e == Fixed::BY_A_BUILD);
}

// Once Create has fixed the counts, whether it built or failed, and once
// SetCounts has, an add is refused with no number and no change to the
// counts, although the current page still has room.
TEST(KxmEpMultiTriangleCreatorCoreTest, AddsAfterTheCountsAreFixedAreRefused)
{
    const struct {
        const char* acName;
        Fixed e;
    } aCase[] = {
        {"after a build", Fixed::BY_A_BUILD},
        {"after a build that failed", Fixed::BY_A_FAILED_BUILD},
        {"after the counts were set", Fixed::BY_SET_COUNTS},
    };
    auto fnCheck = [](auto& z) {
        QrvTriangleHookCounter zHook;
        const int64_t nVertex = z.GetVertexCount(), nTriangle = z.GetTriangleCount();
        int64_t iGot = 7;
        EXPECT_FALSE(z.AddVertex(2, 2, 2, &iGot));
        EXPECT_EQ(iGot, -1);
        iGot = 7;
        EXPECT_FALSE(z.AddTriangle(0, 1, 2, &iGot));
        EXPECT_EQ(iGot, -1);
        EXPECT_EQ(z.GetVertexCount(), nVertex);
        EXPECT_EQ(z.GetTriangleCount(), nTriangle);
        EXPECT_EQ(zHook.Calls(), 2);
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        {
            SCOPED_TRACE("32-bit counters");
            KxmEpMultiTriangleCreator32 z(true, -1, -1);
            FixCounts(z, c.e);
            fnCheck(z);
        }
        {
            SCOPED_TRACE("64-bit counters");
            KxmEpMultiTriangleCreator z(true, -1, -1);
            FixCounts(z, c.e);
            fnCheck(z);
        }
    }
}

// Create refuses the whole input for one bad corner, wherever it lies
// among the triangles read four at a time and those after the last four,
// and leaves out a triangle with three negative corners: a corner past the
// last vertex, or a negative one beside one that is not, is bad.
TEST(KxmEpMultiTriangleCreatorCoreTest, EveryCornerIsCheckedWhereverItsTriangleLies)
{
    // 2 x 1001 triangles: the last two come after the last four.
    const QrvMesh zStrip = Strip(1001);
    const int32_t V = static_cast<int32_t>(zStrip.vPoint.size());
    const int32_t nMin = std::numeric_limits<int32_t>::min(), nMax = std::numeric_limits<int32_t>::max();
    const struct {
        const char* acName;
        std::array<int32_t, 3> aiCorner;
        bool bCreated;
    } aCase[] = {
        {"the last vertex", {V - 1, 0, 1}, true},
        {"one past the last vertex first", {V, 0, 1}, false},
        {"one past the last vertex last", {0, 1, V}, false},
        {"the largest number", {0, nMax, 1}, false},
        {"a negative corner first", {-1, 0, 1}, false},
        {"a negative corner in the middle", {0, -1, 1}, false},
        {"the smallest number last", {0, 1, nMin}, false},
        {"two negative corners", {-1, nMin, 2}, false},
        {"three negative corners", {-1, nMin, -7}, true},
    };
    const size_t nTriangle = zStrip.vTriangle.size();
    for (const auto& c : aCase) {
        for (size_t iAt : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(6), nTriangle - 2, nTriangle - 1}) {
            for (bool bWide : {false, true}) {
                SCOPED_TRACE(std::string(c.acName) + " in triangle " + std::to_string(iAt) +
                             (bWide ? ", 64-bit counters" : ", 32-bit counters"));
                QrvMesh z = zStrip;
                z.vTriangle[iAt] = c.aiCorner;
                QrvTriangleHookCounter zHook;
                const Built zBuilt =
                    bWide ? Build<KxmEpMultiTriangleCreator>(z, false) : Build<KxmEpMultiTriangleCreator32>(z, false);
                EXPECT_EQ(zBuilt.bCreated, c.bCreated);
                EXPECT_EQ(zHook.Calls() > 0, !c.bCreated);
                if (!c.bCreated)
                    continue;
                ASSERT_EQ(zBuilt.vTriangle.size(), nTriangle);
                for (size_t i = 0; i < nTriangle; ++i)
                    EXPECT_EQ(zBuilt.vTriangle[i] < 0, i == iAt && c.aiCorner[0] < 0) << i;
            }
        }
    }
}

} // namespace
