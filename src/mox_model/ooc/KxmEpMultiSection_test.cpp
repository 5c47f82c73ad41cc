// The multi-section: initialisation, the top tree with its node boxes,
// locating points, counting, attaching, notifying, copying and comparing.
#include "mox_model/ooc/KxmEpMultiSection.h"

#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSplitTestMesh.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

namespace mox {
namespace {

// Plants a section box without any vertices. Clearing the dirty flag makes the tree use it as it
// is instead of recomputing it. The caller must still invalidate the node boxes above, and a
// failed assertion here leaves only this helper, not the test.
void SetBox(KxmEpSection* pz, std::array<float, 6> afBox)
{
    ASSERT_NE(pz, nullptr);
    std::memcpy(pz->m_afBox, afBox.data(), sizeof(pz->m_afBox));
    pz->m_bBoxDirty = false;
}

// An nx by ny grid of unit quads through the creator into a split mesh.
std::unique_ptr<QrvSplitMesh> MakeGridMesh(int nx, int ny, std::vector<int64_t>* pvTriangle = nullptr)
{
    std::unique_ptr<QrvSplitMesh> p(new QrvSplitMesh());
    KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    // Vertices are added row by row, so vertex (i, j) gets the index j * (nx + 1) + i, which the
    // triangles below rely on.
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            zCreator.AddVertex(static_cast<float>(i), static_cast<float>(j), 0.0f, nullptr);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // The corners run counter-clockwise and both triangles share the diagonal a-c. For nx
            // = 80, i = 0, j = 1 they are a = 81, b = 82, c = 163, d = 162.
            const int32_t a = j * (nx + 1) + i, b = a + 1, c = a + nx + 2, d = a + nx + 1;
            zCreator.AddTriangle(a, b, c, nullptr);
            zCreator.AddTriangle(a, c, d, nullptr);
        }
    // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(zCreator.Create(p.get(), nullptr, pvTriangle));
    return p;
}

// The hook is a plain function pointer that receives only the tag, so its calls are recorded in
// statics. A test has to reset the count itself.
int s_nHookCalls = 0;
void* s_pLastTag = nullptr;
void CountChange(void* pTag)
{
    ++s_nHookCalls;
    s_pLastTag = pTag;
}

} // namespace

TEST(KxmEpMultiSectionTest, ConstructionAndInitialisation)
{
    QrvSplitMesh m;
    // The constructor alone already gives a usable tree: depth 1, two leaves and 16-bit section
    // ids.
    EXPECT_EQ(2, m.GetSectionCount());
    EXPECT_EQ(2, m.GetLeafCount());
    EXPECT_EQ(1, m.GetDepth());
    EXPECT_EQ(16, m.m_nSectionBits);
    EXPECT_EQ(0xFFFF, m.m_iSectionMask);
    ASSERT_EQ(2u, m.m_vNodeBox.size());
    for (const KxmEpNodeBox& z : m.m_vNodeBox)
        EXPECT_EQ(0, z.nValid);
    // Axis 3 means not chosen yet; the structure check accepts only 0 to 2.
    EXPECT_EQ((std::vector<int32_t>{3, 3}), m.m_viSplitAxis);
    for (int64_t s = 0; s < 2; ++s) {
        EXPECT_EQ(s, m.GetSection(s)->m_nIndex);
        EXPECT_EQ(&m, m.GetSection(s)->m_pMultiSection);
    }
    // A fresh storage is not built and too shallow for the structure check.
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(m.IsValid());

    ASSERT_TRUE(m.Initialise(3, false));
    EXPECT_EQ(8, m.GetSectionCount());
    EXPECT_EQ((int64_t(1) << 48) - 1, m.m_iSectionMask);
    EXPECT_EQ(8u, m.m_vNodeBox.size());
    // More depth than id bits is refused before anything is stored, so the
    // tree walks still match the section table.
    KxmEpSection* pzFirst = m.GetSection(0);
    // Taken after the failed IsValid above, which has already called the hook.
    const int nBefore = zHook.Calls();
    // Depth 17 would need 131072 leaves, but 16 bits can number only 65536 sections.
    EXPECT_FALSE(m.Initialise(17, true));
    EXPECT_EQ(nBefore + 1, zHook.Calls());
    EXPECT_EQ(3, m.GetDepth());
    EXPECT_EQ(8, m.GetLeafCount());
    EXPECT_EQ(48, m.m_nSectionBits);
    EXPECT_EQ((int64_t(1) << 48) - 1, m.m_iSectionMask);
    EXPECT_EQ(pzFirst, m.GetSection(0));
    EXPECT_EQ(8, m.GetSectionCount());
    EXPECT_EQ(0, m.CountVertices(m.GetRootNode()));
    std::vector<KxmEpTreeNode> vLeaf;
    EXPECT_EQ(8, m.ListLeafNodes(vLeaf));
    float afBox[6];
    // With nothing but placeholders in the sections the root box can still be asked for, and no
    // failure is reported.
    EXPECT_TRUE(m.GetNodeBox(m.GetRootNode(), afBox));
    EXPECT_EQ(nBefore + 1, zHook.Calls());
    // A built storage keeps everything.
    ASSERT_TRUE(m.Initialise(2, true));
    // Set by hand to stand for a finished build, after which Initialise must refuse even a valid
    // depth.
    m.m_bValid = true;
    EXPECT_FALSE(m.Initialise(4, true));
    EXPECT_EQ(2, m.GetDepth());
    EXPECT_EQ(4, m.GetSectionCount());
}

TEST(KxmEpMultiSectionTest, TreeNodesSplitAndClimb)
{
    QrvSplitMesh m;
    ASSERT_TRUE(m.Initialise(3, true));
    // A node is its highest leaf index and its leaf count, so {7, 8} covers leaves 0 to 7 and
    // splits into {7, 4} for 4 to 7 and {3, 4} for 0 to 3.
    const KxmEpTreeNode zRoot = m.GetRootNode();
    EXPECT_EQ(7, zRoot.index);
    EXPECT_EQ(8, zRoot.count);
    KxmEpTreeNode zUpper, zLower, zParent;
    ASSERT_TRUE(m.SplitTreeNode(zRoot, &zUpper, &zLower));
    EXPECT_EQ(7, zUpper.index);
    EXPECT_EQ(4, zUpper.count);
    EXPECT_EQ(3, zLower.index);
    // The parent is the block of twice the size that holds the index: leaves 4 and 5 for {5, 1},
    // leaves 0 to 3 for {2, 2}.
    ASSERT_TRUE(m.GetParentNode({5, 1, -1}, &zParent));
    EXPECT_EQ(5, zParent.index);
    EXPECT_EQ(2, zParent.count);
    ASSERT_TRUE(m.GetParentNode({2, 2, -1}, &zParent));
    EXPECT_EQ(3, zParent.index);
    EXPECT_EQ(4, zParent.count);
    QrvTriangleHookCounter zHook;
    // Refused calls still write their result, with a count of 0, so no old node is left in it.
    EXPECT_FALSE(m.GetParentNode(zRoot, &zParent));
    EXPECT_EQ(0, zParent.count);
    // A third field other than -1 is refused here even though {4, 1} alone has a parent.
    EXPECT_FALSE(m.GetParentNode({4, 1, 6}, &zParent));
    EXPECT_FALSE(m.SplitTreeNode({4, 1, -1}, &zUpper, &zLower));
    EXPECT_EQ(0, zUpper.count);
    EXPECT_EQ(3, zHook.Calls());
    std::vector<KxmEpTreeNode> v;
    EXPECT_EQ(8, m.ListLeafNodes(v));
    EXPECT_EQ(5, v[5].index);
    EXPECT_EQ(1, v[5].count);
}

TEST(KxmEpMultiSectionTest, NodeBoxesSkipEmptySectionsAndLocateByCentres)
{
    QrvSplitMesh m;
    // With two leaves the root uses slot 1 - 1 + 1 = 1, so this makes it split along x.
    m.m_viSplitAxis[1] = 0;
    QrvTriangleHookCounter zHook;
    int64_t iSection = 0;
    // Two empty sections: nothing to choose from.
    EXPECT_FALSE(m.LocateSection(std::array<float, 3>{0, 0, 0}.data(), &iSection));
    EXPECT_EQ(KXM_EP_ID_DELETED, iSection);
    // One section with vertices, one without: the root box is the first's.
    SetBox(m.GetSection(1), {2, 0, 0, 4, 1, 1});
    ASSERT_TRUE(m.GetSection(0)->RecomputeBox());
    // SetBox bypasses the code that marks node boxes, so the cached root box has to be invalidated
    // by hand.
    m.InvalidateNodeBoxesAbove(1);
    float afBox[6];
    ASSERT_TRUE(m.GetNodeBox(m.GetRootNode(), afBox));
    EXPECT_EQ((std::array<float, 6>{2, 0, 0, 4, 1, 1}),
              (std::array<float, 6>{afBox[0], afBox[1], afBox[2], afBox[3], afBox[4], afBox[5]}));
    EXPECT_EQ(1, m.m_vNodeBox[1].nValid);
    // Halfway between the centres (1 and 3) the lower section wins.
    SetBox(m.GetSection(0), {0, 0, 0, 2, 1, 1});
    m.InvalidateNodeBoxesAbove(0);
    EXPECT_EQ(0, m.m_vNodeBox[1].nValid);
    for (const auto& c : {std::make_pair(2.0f, 0), std::make_pair(2.01f, 1), std::make_pair(-5.0f, 0)}) {
        const float afPoint[3] = {c.first, 7, 7};
        ASSERT_TRUE(m.LocateSection(afPoint, &iSection));
        EXPECT_EQ(c.second, iSection) << c.first;
    }
    // Deeper trees whose children are empty answer section 0.
    QrvSplitMesh m2;
    ASSERT_TRUE(m2.Initialise(2, true));
    // Slot 0 belongs to no node and may stay unset.
    m2.m_viSplitAxis = {3, 1, 1, 1};
    const float afPoint[3] = {1, 1, 1};
    ASSERT_TRUE(m2.LocateSection(afPoint, &iSection));
    EXPECT_EQ(0, iSection);
    // The single call comes from the first look-up; the empty deeper tree answers without a
    // failure.
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpMultiSectionTest, CountsAreCachedAtTheRootAndSummedBelow)
{
    QrvSplitMesh m;
    ASSERT_TRUE(m.Initialise(3, true));
    // Planted counts of 0, 10, up to 70, together 280, without any real triangles.
    for (int64_t s = 0; s < 8; ++s)
        m.GetSection(s)->m_anLive[2] = 10 * s;
    // Leaf 5 has split: its children count under node {5, 2}.
    m.AppendSectionForTest();
    m.AppendSectionForTest();
    KxmEpSection* apzChild[2] = {m.GetSection(8), m.GetSection(9)};
    // The two children hang below leaf 5, and the planted 50 of leaf 5 stays, so all three are
    // counted: 280 + 1 + 2 = 283 at the root.
    ASSERT_TRUE(KxmEpSection::SplitSection(m.GetSection(5), apzChild));
    m.GetSection(8)->m_anLive[2] = 1;
    m.GetSection(9)->m_anLive[2] = 2;
    EXPECT_EQ(-1, m.m_anTotal[2]);
    EXPECT_EQ(283, m.CountTriangles(m.GetRootNode()));
    EXPECT_EQ(283, m.m_anTotal[2]);
    // Written past the cache on purpose: the root keeps answering 283 because only an unknown
    // total (-1) is summed again.
    m.GetSection(0)->m_anLive[2] = 1000;
    EXPECT_EQ(283, m.CountTriangles(m.GetRootNode()));
    // Leaves 4 and 5 with the two children: 40 + 50 + 1 + 2 = 93. Leaf 5 alone gives 53, so a leaf
    // node includes its split tree.
    EXPECT_EQ(93, m.CountTriangles({5, 2, -1}));
    EXPECT_EQ(53, m.CountTriangles({5, 1, -1}));
    // A node reaching below leaf 0 counts nothing.
    EXPECT_EQ(0, m.CountTriangles({2, 4, -1}));
}

TEST(KxmEpMultiSectionTest, SectionsAreAttachedDetachedAndNotified)
{
    QrvSplitMesh m;
    int iTag = 0;
    // Put a caller-kept section: detaching it gives nothing back.
    KxmEpSection zBorrowed;
    KxmEpSection* pz = &zBorrowed;
    // The last two arguments are put and caller keeps, so the slot holds the section but its owned
    // flag is 0.
    ASSERT_TRUE(m.AttachSection(1, &pz, &iTag, true, true));
    EXPECT_EQ(&zBorrowed, m.GetSection(1));
    EXPECT_EQ(0, m.m_viOwned[1]);
    EXPECT_TRUE(zBorrowed.m_bAttached);
    EXPECT_EQ(&m, zBorrowed.m_pMultiSection);

    // The hook is process-wide, so the previous one is kept and put back below; otherwise later
    // tests would run into this counter.
    const KxmEpSectionChangeHookFunc pfnOld = KxmEpMultiSection::SetSectionChangeHook(&CountChange);
    s_nHookCalls = 0;
    ASSERT_TRUE(zBorrowed.BuildGrid(KXM_EP_VERTEX, 1));
    // Only the section part of the id matters here; slot 5 holds no live vertex.
    ASSERT_TRUE(m.NotifyChange(MogEpMakeId(1, 5), false));
    EXPECT_EQ(1, s_nHookCalls);
    EXPECT_EQ(&iTag, s_pLastTag);
    EXPECT_FALSE(zBorrowed.m_abGridBuilt[0]);
    ASSERT_TRUE(zBorrowed.BuildGrid(KXM_EP_VERTEX, 1));
    ASSERT_TRUE(m.NotifySectionChange(1, true));
    EXPECT_TRUE(zBorrowed.m_abGridBuilt[0]);
    // Unattached sections are not reported.
    ASSERT_TRUE(m.NotifySectionChange(0, false));
    EXPECT_EQ(2, s_nHookCalls);
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(m.NotifyChange(-1, false));
    EXPECT_FALSE(m.NotifySectionChange(2, false));
    EXPECT_EQ(2, zHook.Calls());
    KxmEpMultiSection::SetSectionChangeHook(pfnOld);

    // Null because the section was not owned. zBorrowed is destroyed before m, so emptying the
    // slot also keeps m from holding a pointer to a dead object.
    EXPECT_EQ(nullptr, m.DetachSection(1));
    EXPECT_EQ(nullptr, m.GetSection(1));
    // Take an owned section: the caller owns it from then on.
    KxmEpSection* pzTaken = nullptr;
    ASSERT_TRUE(m.AttachSection(0, &pzTaken, &iTag, false, true));
    EXPECT_EQ(m.GetSection(0), pzTaken);
    EXPECT_EQ(0, m.m_viOwned[0]);
    // The section is no longer owned by the slot, so it cannot be handed out a second time.
    EXPECT_FALSE(m.AttachSection(0, &pzTaken, &iTag, false, true));
    // Taking the section passed its ownership to the caller, who must delete it; the slot only
    // lends a pointer until it is detached.
    std::unique_ptr<KxmEpSection> pzOwned(pzTaken);
    EXPECT_EQ(nullptr, m.DetachSection(0));
    EXPECT_EQ(nullptr, m.DetachSection(7));
}

TEST(KxmEpMultiSectionTest, CopiesCompareEqualUntilANodeBoxMoves)
{
    std::unique_ptr<QrvSplitMesh> p = MakeGridMesh(80, 80);
    // Eight leaves mean depth 3, the least that IsValid accepts.
    ASSERT_EQ(8, p->GetLeafCount());
    float afBox[6];
    // Asking for the root box fills the node boxes, so the copy and the comparisons below have
    // valid boxes to work on.
    ASSERT_TRUE(p->GetNodeBox(p->GetRootNode(), afBox));
    EXPECT_TRUE(p->IsValid());
    QrvSplitMesh zCopy;
    ASSERT_TRUE(KxmEpMultiSection::CopyMultiSection(*p, zCopy));
    EXPECT_EQ(p->GetSectionCount(), zCopy.GetSectionCount());
    EXPECT_EQ(&zCopy, zCopy.GetSection(3)->m_pMultiSection);
    EXPECT_TRUE(zCopy.IsEqualTo(*p));
    EXPECT_TRUE(p->IsEqualTo(zCopy));
    EXPECT_TRUE(zCopy.IsValid());
    EXPECT_EQ(p->CountTriangles(), zCopy.CountTriangles());
    // The grid lies in z = 0. Starting from exactly 0 keeps the small step below from being lost
    // in rounding.
    ASSERT_EQ(0.0f, zCopy.m_vNodeBox[1].afBox[2]);
    zCopy.m_vNodeBox[1].afBox[2] += 1e-6f;
    EXPECT_FALSE(zCopy.IsEqualTo(*p));
    zCopy.m_vNodeBox[1].afBox[2] = 0.0f;
    EXPECT_TRUE(zCopy.IsEqualTo(*p));
    zCopy.m_avAttribute[2].push_back({"Extra", 0});
    EXPECT_FALSE(zCopy.IsEqualTo(*p));
    zCopy.m_avAttribute[2].clear();
    // Comparisons need both storages outside their edit scopes.
    QrvTriangleHookCounter zHook;
    // One storage inside an edit scope is enough to refuse the comparison, and unlike a plain
    // difference this calls the hook.
    zCopy.m_bInsideEdit = true;
    EXPECT_FALSE(zCopy.IsEqualTo(*p));
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpMultiSectionTest, NodeCellBoxesNarrowLeavesToTwoSlabs)
{
    std::unique_ptr<QrvSplitMesh> p = MakeGridMesh(80, 80);
    float afNode[6], afInner[6], afCell[6];
    ASSERT_TRUE(p->GetNodeBox({7, 8, -1}, afInner));
    // For an inner node the cell number has no effect: the result is the node box, byte for byte.
    ASSERT_TRUE(p->GetNodeCellBox({7, 8, -1}, 0, 21, afCell));
    EXPECT_EQ(0, std::memcmp(afInner, afCell, sizeof(afCell)));
    const KxmEpTreeNode zLeaf{3, 1, -1};
    ASSERT_TRUE(p->GetNodeBox(zLeaf, afNode));
    const KxmEpSection& z = *p->GetSection(3);
    // Cell (0, 1, 3): x slabs 0 and 1, y slabs 1 and 2, z slab 3 up to the maximum.
    ASSERT_TRUE(p->GetNodeCellBox(zLeaf, 0, 16 * 0 + 4 * 1 + 3, afCell));
    // The call builds the vertex grid of the leaf itself when it is needed; the slab ranges read
    // below depend on it.
    ASSERT_TRUE(z.m_abGridBuilt[0]);
    float fLow, fHigh;
    EXPECT_EQ(afNode[0], afCell[0]);
    z.GetSlabRange(0, 0, 1, &fLow, &fHigh);
    EXPECT_EQ(fHigh, afCell[3]);
    z.GetSlabRange(0, 1, 1, &fLow, &fHigh);
    EXPECT_EQ(fLow, afCell[1]);
    z.GetSlabRange(0, 1, 2, &fLow, &fHigh);
    EXPECT_EQ(fHigh, afCell[4]);
    z.GetSlabRange(0, 2, 3, &fLow, &fHigh);
    EXPECT_EQ(fLow, afCell[2]);
    EXPECT_EQ(afNode[5], afCell[5]);
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(p->GetNodeCellBox(zLeaf, 1, 0, afCell));
    EXPECT_FALSE(p->GetNodeCellBox({9, 1, -1}, 0, 0, afCell));
    // At least two, since one refused request may report more than one failure on its way out.
    EXPECT_GE(zHook.Calls(), 2);
}

} // namespace mox
