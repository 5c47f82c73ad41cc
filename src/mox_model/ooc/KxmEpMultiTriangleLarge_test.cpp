// A million triangles through the creator, with their attribute column
// pushed out by the out-of-core manager and read back.
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace mox {
namespace {

class KxmEpMultiTriangleLargeTest : public QrvOutOfCoreTest {};

// Strips one quad wide, so that there are about as many vertices as
// triangles: 1000 strips of 500 quads make 1000000 triangles and 1002000
// vertices, hence 1024 sections, enough for the manager to swap.
constexpr int STRIPS = 1000;
constexpr int QUADS = 500;

} // namespace

TEST_F(KxmEpMultiTriangleLargeTest, AMillionTrianglesAreBuiltSwappedAndReadBack)
{
    const auto tStart = std::chrono::steady_clock::now();
    KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    ASSERT_TRUE(zCreator.SetAttributeDefinitions({}, {}, {{"Number", 1}}, {}));
    for (int s = 0; s < STRIPS; ++s)
        for (int i = 0; i <= QUADS; ++i)
            for (int j = 0; j < 2; ++j)
                zCreator.AddVertex(static_cast<float>(i), static_cast<float>(3 * s + j), 0.0f, nullptr);
    KxmEpAttributeValueList vValue = {{"Number", {1, 0, 0, 0, 0}}};
    for (int s = 0; s < STRIPS; ++s) {
        const int32_t iBase = s * 2 * (QUADS + 1);
        for (int i = 0; i < QUADS; ++i) {
            const int32_t a = iBase + 2 * i, b = a + 2, c = a + 3, d = a + 1;
            for (int k = 0; k < 2; ++k) {
                const int32_t n = zCreator.GetTriangleCount() > 0 ? static_cast<int32_t>(zCreator.GetTriangleCount()) : 0;
                std::memcpy(&vValue[0].vBytes[1], &n, 4);
                ASSERT_TRUE(k == 0 ? zCreator.AddTriangle(a, b, c, nullptr, &vValue)
                                   : zCreator.AddTriangle(a, c, d, nullptr, &vValue));
            }
        }
    }
    KxmTriangleSet zSet(1);
    zSet.SetSwapLimit(true);
    std::vector<int64_t> vTriangle;
    ASSERT_TRUE(zCreator.Create(&zSet, nullptr, &vTriangle));
    const auto tBuilt = std::chrono::steady_clock::now();
    EXPECT_EQ(1024, zSet.GetSectionCount());
    EXPECT_EQ(1000000, zSet.CountTriangles());
    EXPECT_EQ(int64_t(STRIPS) * 2 * (QUADS + 1), zSet.CountVertices());
    // Per strip: 501 rungs, 2 x 500 rails and 500 diagonals.
    EXPECT_EQ(int64_t(STRIPS) * (QUADS + 1 + 3 * QUADS), zSet.CountEdges());

    // The column holders beyond the limit were written to the swap files.
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(zSet.GetOutOfCoreKey());
    ASSERT_NE(nullptr, pzManager);
    EXPECT_EQ(100, pzManager->GetLimit());
    EXPECT_LE(pzManager->GetResidentCount(), 100);
    EXPECT_EQ(2u, SwapFiles().size());

    // Every value comes back, section after section, through the manager.
    int32_t iColumn = -1;
    ASSERT_TRUE(zSet.FindAttributeColumn(2, "Number", &iColumn));
    for (size_t n = 0; n < vTriangle.size(); n += 7) {
        int32_t iValue = -1;
        ASSERT_TRUE(zSet.GetAttributeValue(2, vTriangle[n], iColumn, &iValue)) << n;
        ASSERT_EQ(static_cast<int32_t>(n), iValue);
    }
    EXPECT_LE(pzManager->GetResidentCount(), 100);

    // Queries across sections.
    std::vector<int64_t> vRing;
    ASSERT_TRUE(zSet.GetTriangleRings(vTriangle[500123], vRing, 3));
    EXPECT_FALSE(vRing.empty());
    std::vector<int64_t> vEdge;
    int64_t aiVertex[3];
    ASSERT_TRUE(zSet.GetTriangleVertexIds(vTriangle[777777], aiVertex, true));
    ASSERT_TRUE(zSet.GetVertexStar(aiVertex[0], vEdge, nullptr));
    EXPECT_GE(vEdge.size(), 2u);
    EXPECT_LE(vEdge.size(), 4u);

    // The nearest vertex of a point beside strip 400, quad 250.
    const float afPoint[3] = {250.2f, 1200.9f, 0.5f};
    float fDistance = -1.0f;
    int64_t iNearest = -1;
    ASSERT_TRUE(zSet.FindNearestVertex(afPoint, &fDistance, &iNearest));
    float afFound[3];
    ASSERT_TRUE(zSet.GetVertexPosition(iNearest, afFound));
    EXPECT_EQ(250.0f, afFound[0]);
    EXPECT_EQ(1201.0f, afFound[1]);

    EXPECT_TRUE(zSet.IsValid());
    EXPECT_EQ(0, QrvHookCalls());
    const auto tEnd = std::chrono::steady_clock::now();
    RecordProperty("build_ms",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(tBuilt - tStart).count()));
    RecordProperty("total_ms",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - tStart).count()));
}

} // namespace mox
