// Full sections split into two-way trees; spatial queries through the top
// tree and the cell grids agree with brute force, before and after the
// column payload went through the swap files.
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSplitTestMesh.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace mox {
namespace {

int64_t CountSplitSections(const KxmEpMultiTriangle& z)
{
    int64_t n = 0;
    for (int64_t s = 0; s < z.GetSectionCount(); ++s)
        n += z.GetSection(s)->HasChildren() ? 1 : 0;
    return n;
}

std::set<int64_t> TrianglesWithin(const KxmEpMultiTriangle& z, const float* afPoint, float r)
{
    std::set<int64_t> set;
    for (int64_t t = z.FirstTriangle(); t != z.GetEndIndex(); t = z.NextTriangle(t)) {
        float af[9];
        z.GetTrianglePositions(t, af);
        if (KxmEpMultiTriangle::SquaredDistanceToTriangle(afPoint, af, nullptr) <= double(r) * r)
            set.insert(t);
    }
    return set;
}

// Records what a traversal visits.
class RecordingVisitor : public KxmEpMultiTrianglePrimitiveVisitor {
public:
    int nBox = 1;
    int nStopAfter = -1;
    int nTests = 0;
    std::vector<int64_t> vVertex, vTriangle;
    const float* afBoxOf = nullptr;

    int TestBox(const float* afBox) override
    {
        if (afBoxOf == nullptr)
            return nBox;
        // Inside, outside or across the query box.
        bool bOut = false, bIn = true;
        for (int j = 0; j < 3; ++j) {
            bOut = bOut || afBox[j] > afBoxOf[j + 3] || afBox[j + 3] < afBoxOf[j];
            bIn = bIn && afBox[j] >= afBoxOf[j] && afBox[j + 3] <= afBoxOf[j + 3];
        }
        return bOut ? -1 : bIn ? 1 : 0;
    }
    int TestVertex(const float* afPoint) override
    {
        ++nTests;
        for (int j = 0; j < 3; ++j)
            if (afBoxOf != nullptr && (afPoint[j] < afBoxOf[j] || afPoint[j] > afBoxOf[j + 3]))
                return 0;
        return 1;
    }
    int TestTriangle(const float*, const float*, const float*) override
    {
        ++nTests;
        return 1;
    }
    int OnVertexId(int64_t i) override
    {
        vVertex.push_back(i);
        return 0;
    }
    int OnTriangleId(int64_t i) override
    {
        vTriangle.push_back(i);
        return nStopAfter >= 0 && static_cast<int>(vTriangle.size()) > nStopAfter ? 1 : 0;
    }
};

class KxmEpMultiTriangleSplitTest : public QrvOutOfCoreTest {};

} // namespace

TEST_F(KxmEpMultiTriangleSplitTest, AFullLeafGrowsASplitTreeInPrimitiveOrder)
{
    QrvSplitMesh m;
    QrvBuildStrips(m, 4, 20, false, nullptr);
    ASSERT_EQ(2, m.GetLeafCount());
    const int64_t nBefore = m.CountTriangles();
    std::vector<int64_t> vPatch;
    QrvTriangleHookCounter zHook;
    QrvAddPatch(m, 3.0f, 1.0f, 0.5f, 125, &vPatch);
    EXPECT_EQ(0, zHook.Calls());
    EXPECT_GT(m.nSplits, 0);
    EXPECT_GT(m.GetSectionCount(), 2);
    EXPECT_EQ(m.nSplits, CountSplitSections(m));
    EXPECT_EQ(2 * m.nSplits, m.m_nSplitSection);
    EXPECT_EQ(nBefore + 2 * 125 * 125, m.CountTriangles());
    // No row ever passes the element limit.
    for (int64_t s = 0; s < m.GetSectionCount(); ++s) {
        const KxmEpSection& z = *m.GetSection(s);
        EXPECT_LE(z.m_vTriangle.size(), 29501u);
        EXPECT_LE(z.m_vEdge.size(), 29501u);
        EXPECT_LE(z.m_vVertex.size(), 29501u);
    }
    EXPECT_TRUE(m.CheckContent());
    EXPECT_EQ(0, zHook.Calls());
    // A copy compares equal until one coordinate of a split section moves.
    QrvSplitMesh zCopy;
    ASSERT_TRUE(KxmEpMultiSection::CopyMultiSection(m, zCopy));
    EXPECT_TRUE(zCopy.IsEqualTo(m));
    EXPECT_TRUE(zCopy.CheckContent());
    KxmEpSection& zLast = *zCopy.GetSection(zCopy.GetSectionCount() - 1);
    ASSERT_GT(zLast.m_vfPosition.size(), 6u);
    zLast.m_vfPosition[5] += 0.001f;
    EXPECT_FALSE(zCopy.IsEqualTo(m));
    EXPECT_EQ(0, zHook.Calls());
    // Each triangle is met once, sections in pre-order of their trees.
    std::vector<int64_t> vOrder;
    for (int64_t t = m.FirstTriangle(); t != m.GetEndIndex(); t = m.NextTriangle(t))
        vOrder.push_back(t);
    EXPECT_EQ(static_cast<size_t>(m.CountTriangles()), vOrder.size());
    std::vector<int64_t> vSections;
    for (int64_t s = 0; s < m.GetLeafCount(); ++s)
        ASSERT_TRUE(m.GetSection(s)->CollectSubtree(vSections));
    std::vector<int64_t> vExpected;
    for (int64_t s : vSections)
        for (uint32_t l = 0; l < m.GetSection(s)->m_vTriangle.size(); ++l)
            if (m.GetSection(s)->IsTriangleLive(l))
                vExpected.push_back(MogEpMakeId(s, l));
    EXPECT_EQ(vExpected, vOrder);

    // A visitor taking everything sees every primitive once, in primitive
    // order within the leaves, without element tests.
    RecordingVisitor zAll;
    zAll.m_bVisitVertex = zAll.m_bVisitTriangle = true;
    ASSERT_TRUE(m.Visit(&zAll));
    EXPECT_EQ(vOrder, zAll.vTriangle);
    EXPECT_EQ(static_cast<size_t>(m.CountVertices()), zAll.vVertex.size());
    EXPECT_EQ(0, zAll.nTests);
    // A box query visits the vertices inside it, tested where cells cross.
    const float afQuery[6] = {3.2f, 1.1f, -1.0f, 3.6f, 1.4f, 1.0f};
    RecordingVisitor zBox;
    zBox.afBoxOf = afQuery;
    zBox.m_bVisitVertex = true;
    ASSERT_TRUE(static_cast<const KxmEpMultiTriangle&>(m).Visit(&zBox));
    std::set<int64_t> setInside;
    for (int64_t v = m.FirstVertex(); v != m.GetEndIndex(); v = m.NextVertex(v)) {
        float af[3];
        m.GetVertexCoord(v, af);
        if (af[0] >= afQuery[0] && af[0] <= afQuery[3] && af[1] >= afQuery[1] && af[1] <= afQuery[4])
            setInside.insert(v);
    }
    EXPECT_EQ(setInside, std::set<int64_t>(zBox.vVertex.begin(), zBox.vVertex.end()));
    EXPECT_GT(setInside.size(), 1000u);
    EXPECT_GT(zBox.nTests, 0);
    // A visit answering 1 stops the traversal, which fails.
    RecordingVisitor zStop;
    zStop.m_bVisitTriangle = true;
    zStop.nStopAfter = 0;
    EXPECT_FALSE(m.Visit(&zStop));
    EXPECT_EQ(1u, zStop.vTriangle.size());
    EXPECT_GT(zHook.Calls(), 0);
}

// The triangle set gives the new sections of a split its columns too.
TEST_F(KxmEpMultiTriangleSplitTest, TriangleSetsSplitLikeAnyStorage)
{
    KxmTriangleSet s(1);
    QrvBuildStrips(s, 4, 20, false, nullptr);
    QrvTriangleHookCounter zHook;
    QrvAddPatch(s, 3.0f, 1.0f, 0.5f, 125, nullptr);
    EXPECT_EQ(0, zHook.Calls());
    EXPECT_GT(s.GetSectionCount(), 2);
    EXPECT_GT(CountSplitSections(s), 0);
    EXPECT_EQ(160 + 2 * 125 * 125, s.CountTriangles());
    EXPECT_TRUE(s.CheckContent());
}

TEST_F(KxmEpMultiTriangleSplitTest, NearestQueriesFollowTheirDefinitions)
{
    QrvSplitMesh m;
    QrvBuildStrips(m, 3, 4, false, nullptr);
    // Far from everything, with no cache: the radius doubles until it
    // reaches the mesh.
    const float afFar[3] = {2.0f, 4.0f, 300.0f};
    float fDistance = 0;
    int64_t iTriangle = -1;
    bool bInside = false;
    ASSERT_TRUE(m.FindNearestTriangle(afFar, &fDistance, &iTriangle, &bInside));
    EXPECT_FLOAT_EQ(300.0f, fDistance);
    // Straight above a shared edge both triangles are as near: the later one
    // wins, and the nearest point lies on their boundary.
    const float afAboveEdge[3] = {0.5f, 0.5f, 1.0f};
    ASSERT_TRUE(m.FindNearestTriangle(afAboveEdge, &fDistance, &iTriangle, &bInside));
    EXPECT_FLOAT_EQ(1.0f, fDistance);
    EXPECT_FALSE(bInside);
    int64_t aiFound[3];
    ASSERT_TRUE(m.GetTriangleVertices(iTriangle, aiFound));
    int64_t iLater = -1;
    for (int64_t t = m.FirstTriangle(); t != m.GetEndIndex(); t = m.NextTriangle(t)) {
        float af[9];
        m.GetTrianglePositions(t, af);
        if (std::fabs(KxmEpMultiTriangle::SquaredDistanceToTriangle(afAboveEdge, af, nullptr) - 1.0) < 1e-9)
            iLater = t;
    }
    EXPECT_EQ(iLater, iTriangle);
    const float afAboveInside[3] = {0.75f, 0.25f, 2.0f};
    ASSERT_TRUE(m.FindNearestTriangle(afAboveInside, &fDistance, &iTriangle, &bInside));
    EXPECT_TRUE(bInside);
    EXPECT_FLOAT_EQ(2.0f, fDistance);

    // k nearest: five triangles touch a sphere around a vertex of the middle
    // strip's edge; with room for them all they come unsorted, else the 3
    // nearest sorted.
    const float afCorner[3] = {2.0f, 3.0f, 0.05f};
    std::vector<int64_t> v;
    ASSERT_TRUE(m.FindTrianglesInSphere(afCorner, 0.5f, v));
    EXPECT_EQ(TrianglesWithin(m, afCorner, 0.5f), std::set<int64_t>(v.begin(), v.end()));
    ASSERT_TRUE(m.FindNearestTriangles(afCorner, 3, 10, v));
    EXPECT_GE(v.size(), 3u);
    EXPECT_LE(v.size(), 10u);
    float fFar = 0, fNear = 0;
    EXPECT_TRUE(m.CheckNearestTriangles(afCorner, v, &fFar, &fNear));
    ASSERT_TRUE(m.FindNearestTriangles(afCorner, 3, 3, v));
    ASSERT_EQ(3u, v.size());
    EXPECT_TRUE(m.CheckNearestTriangles(afCorner, v, &fFar, &fNear));

    // The brute-force check of a nearest vertex.
    const float afNearVertex[3] = {1.1f, 0.9f, 0.0f};
    int64_t iVertex = -1;
    ASSERT_TRUE(m.FindNearestVertex(afNearVertex, &fDistance, &iVertex));
    float afVertex[3];
    ASSERT_TRUE(m.GetVertexCoord(iVertex, afVertex));
    EXPECT_EQ(1.0f, afVertex[0]);
    EXPECT_EQ(1.0f, afVertex[1]);
    EXPECT_TRUE(m.CheckNearestVertices(afNearVertex, {iVertex}, &fFar, &fNear));
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(m.CheckNearestVertices(afNearVertex, {m.FirstVertex()}, &fFar, &fNear));
    EXPECT_LT(fNear, fFar);
    EXPECT_EQ(1, zHook.Calls());
    // Counts beyond the mesh fail.
    EXPECT_FALSE(m.FindNearestVertices(afNearVertex, 5, 4, v));
    EXPECT_FALSE(m.FindNearestVertices(afNearVertex, 1000, 2000, v));
    ASSERT_TRUE(m.FindNearestVertices(afNearVertex, 0, 0, v));
    EXPECT_TRUE(v.empty());
}

} // namespace mox
