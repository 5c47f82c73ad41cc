// A million triangles through the creator in 1024 leaves, one of which grows
// a split tree; the triangle numbers go through the swap files and back;
// queries agree with brute force on a sample of points; the whole structure
// check passes and a comparison finds a moved coordinate.
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSplitTestMesh.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace mox {
namespace {

class KxmEpMultiTriangleLargeTest : public QrvOutOfCoreTest {};

// Strips one quad wide, so that there are about as many vertices as
// triangles: 1000 strips of 500 quads make 1000000 triangles and 1002000
// vertices, hence 1024 sections, enough for the manager to swap.
constexpr int STRIPS = 1000;
constexpr int QUADS = 500;
constexpr int PATCH = 130;

} // namespace

TEST_F(KxmEpMultiTriangleLargeTest, AMillionTrianglesSplitSwapAndAnswerQueries)
{
    const auto tStart = std::chrono::steady_clock::now();
    QrvSplitMesh m;
    m.SetSwapLimit(true);
    std::vector<int64_t> vTriangle;
    ASSERT_NO_FATAL_FAILURE(QrvBuildStrips(m, STRIPS, QUADS, true, &vTriangle));
    const auto tBuilt = std::chrono::steady_clock::now();
    ASSERT_EQ(1024, m.GetLeafCount());
    EXPECT_EQ(1000000, m.CountTriangles());
    EXPECT_EQ(int64_t(STRIPS) * 2 * (QUADS + 1), m.CountVertices());
    // Per strip: 501 rungs, 2 x 500 rails and 500 diagonals.
    EXPECT_EQ(int64_t(STRIPS) * (QUADS + 1 + 3 * QUADS), m.CountEdges());

    // The patch lies over one leaf: it fills the leaf, which splits.
    std::vector<int64_t> vPatch;
    QrvTriangleHookCounter zHook;
    ASSERT_NO_FATAL_FAILURE(QrvAddPatch(m, 250.0f, 1200.0f, 0.25f, PATCH, &vPatch));
    ASSERT_EQ(0, zHook.Calls());
    EXPECT_GT(m.nSplits, 0);
    EXPECT_EQ(1024 + 2 * m.nSplits, m.GetSectionCount());
    EXPECT_EQ(1000000 + 2 * PATCH * PATCH, m.CountTriangles());
    const auto tPatched = std::chrono::steady_clock::now();

    // Numbers for the patch triangles too, which live in split sections;
    // every value comes back through the manager.
    int32_t iColumn = -1;
    ASSERT_TRUE(m.FindAttributeColumn(2, "Number", &iColumn));
    for (size_t n = 0; n < vPatch.size(); n += 97) {
        const int32_t iValue = -static_cast<int32_t>(n) - 1;
        ASSERT_TRUE(m.SetAttributeValue(2, vPatch[n], iColumn, &iValue)) << n;
    }
    KxmEpOutOfCoreManager* pzManager = KxmEpOutOfCoreManager::GetManager(m.GetOutOfCoreKey());
    ASSERT_NE(nullptr, pzManager);
    EXPECT_EQ(100, pzManager->GetLimit());
    EXPECT_LE(pzManager->GetResidentCount(), 100);
    EXPECT_EQ(2u, SwapFiles().size());
    for (size_t n = 0; n < vTriangle.size(); n += 997) {
        int32_t iValue = -1;
        ASSERT_TRUE(m.GetAttributeValue(2, vTriangle[n], iColumn, &iValue)) << n;
        ASSERT_EQ(static_cast<int32_t>(n), iValue);
    }
    for (size_t n = 0; n < vPatch.size(); n += 97) {
        int32_t iValue = 0;
        ASSERT_TRUE(m.GetAttributeValue(2, vPatch[n], iColumn, &iValue)) << n;
        ASSERT_EQ(-static_cast<int32_t>(n) - 1, iValue);
    }
    EXPECT_LE(pzManager->GetResidentCount(), 100);

    // Queries on a sample of points, half of them over the split leaf,
    // against brute force over every vertex and triangle.
    std::mt19937 zRandom(17);
    std::uniform_real_distribution<float> zX(0.0f, 500.0f), zY(0.0f, 3000.0f), zUnit(0.0f, 1.0f), zZ(-2.0f, 2.0f);
    constexpr int POINTS = 4;
    float aafPoint[POINTS][3];
    float afRadius[POINTS];
    for (int q = 0; q < POINTS; ++q) {
        const bool bPatch = q % 2 == 1;
        aafPoint[q][0] = bPatch ? 250.0f + zUnit(zRandom) : zX(zRandom);
        aafPoint[q][1] = bPatch ? 1200.0f + zUnit(zRandom) : zY(zRandom);
        aafPoint[q][2] = bPatch ? 0.25f + 0.1f * zZ(zRandom) : zZ(zRandom);
        afRadius[q] = bPatch ? 0.3f : 2.5f;
    }
    std::set<int64_t> asetVertex[POINTS], asetTriangle[POINTS];
    for (int64_t v = m.FirstVertex(); v != m.GetEndIndex(); v = m.NextVertex(v)) {
        float af[3];
        m.GetVertexCoord(v, af);
        for (int q = 0; q < POINTS; ++q) {
            double d = 0;
            for (int j = 0; j < 3; ++j)
                d += (double(af[j]) - aafPoint[q][j]) * (double(af[j]) - aafPoint[q][j]);
            if (d <= double(afRadius[q]) * afRadius[q])
                asetVertex[q].insert(v);
        }
    }
    for (int64_t t = m.FirstTriangle(); t != m.GetEndIndex(); t = m.NextTriangle(t)) {
        float af[9];
        m.GetTrianglePositions(t, af);
        for (int q = 0; q < POINTS; ++q)
            if (KxmEpMultiTriangle::SquaredDistanceToTriangle(aafPoint[q], af, nullptr) <=
                double(afRadius[q]) * afRadius[q])
                asetTriangle[q].insert(t);
    }
    for (int q = 0; q < POINTS; ++q) {
        const float* afPoint = aafPoint[q];
        float fDistance = -1, fFar = 0, fNear = 0;
        int64_t iVertex = -1, iTriangle = -1;
        bool bInside = false;
        ASSERT_TRUE(m.FindNearestVertex(afPoint, &fDistance, &iVertex)) << q;
        EXPECT_TRUE(m.CheckNearestVertices(afPoint, {iVertex}, &fFar, &fNear)) << q;
        EXPECT_EQ(fFar, fDistance);
        ASSERT_TRUE(m.FindNearestTriangle(afPoint, &fDistance, &iTriangle, &bInside)) << q;
        EXPECT_TRUE(m.CheckNearestTriangles(afPoint, {iTriangle}, &fFar, &fNear)) << q;
        std::vector<int64_t> v;
        ASSERT_TRUE(m.FindVerticesInSphere(afPoint, afRadius[q], v));
        EXPECT_TRUE(q % 2 == 0 || !v.empty()) << q;
        EXPECT_EQ(asetVertex[q], std::set<int64_t>(v.begin(), v.end())) << q;
        ASSERT_TRUE(m.FindTrianglesInSphere(afPoint, afRadius[q], v));
        EXPECT_EQ(asetTriangle[q], std::set<int64_t>(v.begin(), v.end())) << q;
    }
    EXPECT_EQ(0, zHook.Calls());
    const auto tQueried = std::chrono::steady_clock::now();

    // The whole structure check, then a comparison with a copy that finds a
    // moved coordinate.
    EXPECT_TRUE(m.IsValid());
    EXPECT_EQ(0, zHook.Calls());
    QrvSplitMesh zCopy;
    ASSERT_TRUE(KxmEpMultiSection::CopyMultiSection(m, zCopy));
    EXPECT_TRUE(zCopy.IsEqualTo(m));
    zCopy.GetSection(0)->m_vfPosition[4] += 0.001f;
    EXPECT_FALSE(zCopy.IsEqualTo(m));
    const auto tEnd = std::chrono::steady_clock::now();
    auto fnMs = [](std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count());
    };
    RecordProperty("build_ms", fnMs(tStart, tBuilt));
    RecordProperty("patch_ms", fnMs(tBuilt, tPatched));
    RecordProperty("query_ms", fnMs(tPatched, tQueried));
    RecordProperty("check_ms", fnMs(tQueried, tEnd));
}

} // namespace mox
