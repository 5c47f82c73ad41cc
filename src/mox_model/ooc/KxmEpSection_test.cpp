// Slots, boxes, splits, copies and the self-check of single sections.
#include "mox_model/ooc/KxmEpSection.h"

#include "mox_model/ooc/KxmEpMultiSection.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSplitTestMesh.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace mox {
namespace {

// A bare section (no storage: float coordinates) with its placeholder and
// live primary vertices at the given points.
void AddPoints(KxmEpSection& z, std::initializer_list<std::array<float, 3>> lPoint)
{
    // The placeholder goes in on the first call only, so slot 0 holds a deleted vertex and the
    // points land from slot 1 on; a later call adds to what is there.
    if (z.m_vVertex.empty()) {
        z.m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
        z.m_vfPosition.assign(3, 0.0f);
    }
    for (const auto& af : lPoint) {
        const uint16_t i = z.AddVertex();
        // A fatal assertion leaves only this helper, and the calling test runs on with the points
        // added so far.
        ASSERT_NE(KXM_EP_SLOT_FULL, i);
        // KXM_EP_ID_NONE makes the vertex live without an edge. The box test below takes points
        // out again by writing KXM_EP_ID_DELETED here.
        z.m_vVertex[i].iEdge = KXM_EP_ID_NONE;
        std::memcpy(&z.m_vfPosition[3 * size_t(i)], af.data(), sizeof(float) * 3);
    }
}

void ExpectBox(const KxmEpSection& z, std::array<float, 6> afBox)
{
    // The comparison is exact, so expected values have to be built with the same float arithmetic
    // as the box itself.
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(afBox[size_t(j)], z.m_afBox[j]) << j;
}

} // namespace

TEST(KxmEpSectionTest, SlotsAreReusedWithinTheCursorWindow)
{
    KxmEpSection z;
    EXPECT_EQ(0, z.AddEdge());
    // Ends still 0: the same slot is free again.
    EXPECT_EQ(0, z.AddEdge());
    // AddEdge leaves the ends to its caller. Until they are filled in the slot still counts as
    // free, and the next call hands it out again.
    z.m_vEdgeCorner[0] = {1, 2};
    EXPECT_EQ(1, z.AddEdge());
    z.m_vEdgeCorner[1] = {1, 2};
    EXPECT_EQ(2, z.AddEdge());
    z.m_vEdgeCorner[2] = {1, 2};
    // Clearing the first end alone frees the slot; the second end still holds 2.
    z.m_vEdgeCorner[0][0] = 0;
    // The window wraps from the cursor back to slot 0.
    EXPECT_EQ(0, z.AddEdge());
    // Each successful AddEdge raises the count, also when it hands out a slot that was freed by
    // hand: the calls gave slots 0, 0, 1, 2 and 0, so the count is 5 on three slots.
    EXPECT_EQ(5, z.m_anLive[1]);
    EXPECT_EQ(0u, z.m_aiSlotHint[1]);

    KxmEpSection zBare;
    QrvTriangleHookCounter zHook;
    // This section lacks even the placeholder vertex. The call is refused through the hook and
    // must leave the live count alone.
    EXPECT_EQ(KXM_EP_SLOT_FULL, zBare.AddVertex());
    EXPECT_EQ(1, zHook.Calls());
    EXPECT_EQ(0, zBare.m_anLive[0]);
}

TEST(KxmEpSectionTest, RowsGrowByAFifthAndStopAtTheirLimit)
{
    KxmEpSection z;
    z.m_vTriangle.reserve(10);
    z.m_vTriangleCorner.reserve(10);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(i, z.AddTriangle());
        // Filled corners take the slot, so the next call moves on to a new one.
        z.m_vTriangleCorner[size_t(i)] = {1, 2, 3};
    }
    EXPECT_EQ(10u, z.m_vTriangle.capacity());
    // The eleventh triangle finds no free slot and no spare capacity. The row grows by a fifth, 10
    // + 10 / 5 = 12, and the corner row has to grow in step with it.
    EXPECT_EQ(10, z.AddTriangle());
    EXPECT_EQ(12u, z.m_vTriangle.capacity());
    EXPECT_EQ(12u, z.m_vTriangleCorner.capacity());

    // Room for the vertex copies of a new edge or triangle is kept.
    KxmEpSection zFull;
    // The refusals fit a ceiling of 32767 vertex slots with three kept for a triangle, two for an
    // edge and one for a vertex. At 32765 slots a triangle would need 32768 and fails while an
    // edge just fits; at 32766 the edge fails too, and at 32767 the single vertex.
    zFull.m_vVertex.assign(32765, {0, 0, KXM_EP_ID_NONE, nullptr});
    zFull.m_vfPosition.assign(3 * 32765, 0.0f);
    EXPECT_EQ(KXM_EP_SLOT_FULL, zFull.AddTriangle());
    EXPECT_EQ(0, zFull.AddEdge());
    zFull.m_vVertex.resize(32766, {0, 0, KXM_EP_ID_NONE, nullptr});
    EXPECT_EQ(KXM_EP_SLOT_FULL, zFull.AddEdge());
    zFull.m_vVertex.resize(32767, {0, 0, KXM_EP_ID_NONE, nullptr});
    zFull.m_vfPosition.resize(3 * 32767, 0.0f);
    EXPECT_EQ(KXM_EP_SLOT_FULL, zFull.AddVertex());
}

TEST(KxmEpSectionTest, BoxesOfSinglePointsAndEmptySections)
{
    KxmEpSection zPoint;
    AddPoints(zPoint, {{2.0f, 5.0f, 7.0f}});
    ASSERT_TRUE(zPoint.RecomputeBox());
    // A lone point would give a box without extent, so it is widened along x only, by 1e-5 of the
    // x value. At the origin below that product would be 0, and the pad is 1e-5 itself.
    const float h = 2.0f * 1e-5f;
    ExpectBox(zPoint, {2.0f - h, 5.0f, 7.0f, 2.0f + h, 5.0f, 7.0f});
    // A box computed from live vertices clears the dirty flag; the section without slots at the
    // end of this test keeps it set.
    EXPECT_FALSE(zPoint.m_bBoxDirty);

    KxmEpSection zOrigin;
    AddPoints(zOrigin, {{0.0f, 0.0f, 0.0f}});
    ASSERT_TRUE(zOrigin.RecomputeBox());
    ExpectBox(zOrigin, {-1e-5f, 0.0f, 0.0f, 1e-5f, 0.0f, 0.0f});

    KxmEpSection zTwo;
    AddPoints(zTwo, {{1.0f, -2.0f, 3.0f}, {-1.0f, 4.0f, 0.5f}});
    // Two distinct points already span an extent, so no pad is added and each component is a plain
    // minimum or maximum.
    ASSERT_TRUE(zTwo.RecomputeBox());
    ExpectBox(zTwo, {-1.0f, -2.0f, 0.5f, 1.0f, 4.0f, 3.0f});

    // Without live vertices the box shrinks to the old centre.
    zTwo.m_vVertex[1].iEdge = zTwo.m_vVertex[2].iEdge = KXM_EP_ID_DELETED;
    ASSERT_TRUE(zTwo.RecomputeBox());
    ExpectBox(zTwo, {0.0f, 1.0f, 1.75f, 0.0f, 1.0f, 1.75f});

    // Without any slot an empty box stays empty and a box collapses.
    KxmEpSection zEmpty;
    const float fMax = std::numeric_limits<float>::max();
    // A fresh box has its minimum above its maximum, which is how an empty box is told from a real
    // one. It must not be collapsed to a centre.
    ASSERT_TRUE(zEmpty.RecomputeBox());
    ExpectBox(zEmpty, {fMax, fMax, fMax, -fMax, -fMax, -fMax});
    const float afBox[6] = {0, 0, 0, 2, 4, 6};
    std::memcpy(zEmpty.m_afBox, afBox, sizeof(afBox));
    zEmpty.m_bBoxDirty = true;
    ASSERT_TRUE(zEmpty.RecomputeBox());
    ExpectBox(zEmpty, {1, 2, 3, 1, 2, 3});
    EXPECT_TRUE(zEmpty.m_bBoxDirty);
}

TEST(KxmEpSectionTest, RecountTakesPrimariesOnly)
{
    KxmEpSection z;
    AddPoints(z, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // A positive link marks a copy, while a primary has 0 or a negated id. With the deleted
    // placeholder in slot 0 and a copy in slot 3, slots 1 and 2 are left, so the count is 2.
    z.m_vVertex[3].iLink = 7;
    // A wrong count beforehand shows that the recount replaces the old value and does not add to
    // it.
    z.m_anLive[0] = 99;
    ASSERT_TRUE(z.Recount(0));
    EXPECT_EQ(2, z.m_anLive[0]);
    EXPECT_EQ(0, z.m_anLive[1]);
    EXPECT_EQ(0, z.m_anLive[2]);
}

TEST(KxmEpSectionTest, SplitsHalveTheLongestExtentLaterAxisOnTies)
{
    struct Case {
        std::array<float, 6> afBox;
        // 0, 1 or 2 for x, y or z; the same number plus 3 finds that axis's maximum in afBox.
        int iAxis;
    };
    // The extents are (4, 4, 1), (4, 1, 4), (5, 1, 4), (1, 1, 1) and (4, 3, 1). The first ties x
    // with y and takes y, and the cube takes z. The last splits x at (2 + -2) * 0.5 = 0, giving -2
    // to 0 and 0 to 2.
    const Case aCase[] = {{{0, 0, 0, 4, 4, 1}, 1}, {{0, 0, 0, 4, 1, 4}, 2}, {{0, 0, 0, 5, 1, 4}, 0},
                          {{0, 0, 0, 1, 1, 1}, 2}, {{-2, 0, 0, 2, 3, 1}, 0}};
    for (const Case& c : aCase) {
        KxmEpSection zParent, zA, zB;
        // Three different numbers, none of them 0, so that a swapped or unset parent or child link
        // shows.
        zParent.SetIndex(3);
        zA.SetIndex(8);
        zB.SetIndex(9);
        std::memcpy(zParent.m_afBox, c.afBox.data(), sizeof(zParent.m_afBox));
        KxmEpSection* apzChild[2] = {&zA, &zB};
        ASSERT_TRUE(KxmEpSection::SplitSection(&zParent, apzChild));
        EXPECT_EQ(8, zParent.m_nChild1);
        EXPECT_EQ(9, zParent.m_nChild2);
        EXPECT_EQ(3, zA.m_nParent);
        EXPECT_EQ(3, zB.m_nParent);
        const int a = c.iAxis;
        const float fSplit = (c.afBox[size_t(a) + 3] + c.afBox[size_t(a)]) * 0.5f;
        // The first child differs from the parent only in its maximum on the split axis, the
        // second only in its minimum there; the other five components are taken over unchanged.
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(j == a + 3 ? fSplit : c.afBox[size_t(j)], zA.m_afBox[j]) << a << " " << j;
            EXPECT_EQ(j == a ? fSplit : c.afBox[size_t(j)], zB.m_afBox[j]) << a << " " << j;
        }
        // The children start with halves of the parent's box, not boxes fitted to vertices of
        // their own, hence the dirty flags.
        EXPECT_TRUE(zA.m_bBoxDirty && zB.m_bBoxDirty);
        // A new child holds just the deleted placeholder in slot 0 and its three coordinates, the
        // same start that AddPoints builds by hand.
        ASSERT_EQ(1u, zA.m_vVertex.size());
        EXPECT_EQ(KXM_EP_ID_DELETED, zA.m_vVertex[0].iEdge);
        EXPECT_EQ(3u, zB.m_vfPosition.size());
        // A split section cannot split again.
        QrvTriangleHookCounter zHook;
        EXPECT_FALSE(KxmEpSection::SplitSection(&zParent, apzChild));
        EXPECT_EQ(1, zHook.Calls());
    }
}

TEST(KxmEpSectionTest, SubtreesAreCollectedInPreOrder)
{
    QrvSplitMesh m;
    ASSERT_TRUE(m.Initialise(1, true));
    // Section 0 splits into 2 and 3, section 3 into 4 and 5.
    for (int64_t i = 0; i < 4; ++i)
        ASSERT_GE(m.AppendSectionForTest(), 0);
    KxmEpSection* apzFirst[2] = {m.GetSection(2), m.GetSection(3)};
    ASSERT_TRUE(KxmEpSection::SplitSection(m.GetSection(0), apzFirst));
    KxmEpSection* apzSecond[2] = {m.GetSection(4), m.GetSection(5)};
    ASSERT_TRUE(KxmEpSection::SplitSection(m.GetSection(3), apzSecond));
    std::vector<int64_t> v;
    ASSERT_TRUE(m.GetSection(0)->CollectSubtree(v));
    // A section comes before its children and the first child's subtree before the second child.
    // Split sections are listed along with the leaves.
    EXPECT_EQ((std::vector<int64_t>{0, 2, 3, 4, 5}), v);
    v.clear();
    ASSERT_TRUE(m.GetSection(1)->CollectSubtree(v));
    EXPECT_EQ((std::vector<int64_t>{1}), v);
    // Primitive order follows the same walk: 0, 2, 3, 4, 5, then leaf 1.
    std::vector<int64_t> vOrder{0};
    // The walk ends with a negative number. Section 1 comes last despite its low number, because
    // the whole subtree of 0 is walked before the next top leaf.
    for (int64_t s = m.NextSectionInOrder(0); s >= 0; s = m.NextSectionInOrder(s))
        vOrder.push_back(s);
    EXPECT_EQ((std::vector<int64_t>{0, 2, 3, 4, 5, 1}), vOrder);
    // A section without a storage cannot collect.
    KxmEpSection zAlone;
    // The number is set so that the storage is what the call lacks.
    zAlone.SetIndex(0);
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(zAlone.CollectSubtree(v));
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpSectionTest, VertexCopiesJoinTheRingOnce)
{
    QrvGrid g = QrvMakeGrid(2, 2);
    KxmTriangleSet& s = *g.pzSet;
    // A primary without copies.
    KxmEpPrimitiveRef zPrimary;
    // A link of 0 means that the vertex has no ring yet. The loop does not stop at a match, so the
    // last such vertex is used.
    for (int64_t v : g.vVertex)
        if (static_cast<KxmEpSectionVertex*>(s.FindVertex(v).pRecord)->iLink == 0)
            zPrimary = s.FindVertex(v);
    ASSERT_FALSE(zPrimary.IsEmpty());
    // The target must differ from the primary's own section, which would answer with the primary
    // and make no copy.
    const int64_t iTarget = zPrimary.iSection == 0 ? 1 : 0;
    KxmEpSection& zTarget = *s.GetSection(iTarget);
    const size_t nBefore = zTarget.m_vVertex.size();
    const int64_t nLive = zTarget.m_anLive[0];
    // The link is read before the call, which rewrites it when the copy joins the ring.
    const int64_t nRingBefore = static_cast<KxmEpSectionVertex*>(zPrimary.pRecord)->iLink;
    uint16_t iCopy = zTarget.GetVertexCopy(zPrimary, iTarget);
    ASSERT_NE(KXM_EP_SLOT_FULL, iCopy);
    // The reference points into the vertex row, so it is used only before further calls that could
    // make the row grow.
    const KxmEpSectionVertex& zCopy = zTarget.m_vVertex[iCopy];
    // A copy is no primary: the live count stays.
    EXPECT_EQ(nLive, zTarget.m_anLive[0]);
    EXPECT_EQ(zPrimary.GetId(), zCopy.iFirst);
    EXPECT_EQ(0, nRingBefore);
    // A ring of two: the copy links to the primary by its plain id, and the primary links to the
    // copy by the negated id. The sign tells a primary's link from a copy's, and iFirst names the
    // primary directly.
    EXPECT_EQ(zPrimary.GetId(), zCopy.iLink);
    EXPECT_EQ(-MogEpMakeId(iTarget, iCopy), static_cast<KxmEpSectionVertex*>(zPrimary.pRecord)->iLink);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(zPrimary.pzSection->m_vfPosition[3 * zPrimary.iLocal + size_t(j)],
                  zTarget.m_vfPosition[3 * size_t(iCopy) + size_t(j)]);
    // Asked again, the same copy comes back and nothing is added.
    const size_t nAfter = zTarget.m_vVertex.size();
    EXPECT_EQ(iCopy, zTarget.GetVertexCopy(s.FindVertex(zPrimary.GetId()), iTarget));
    EXPECT_EQ(nAfter, zTarget.m_vVertex.size());
    EXPECT_GE(nAfter, nBefore);
    EXPECT_EQ(zPrimary.GetId(), s.ResolvePrimary(MogEpMakeId(iTarget, iCopy)));
    // The primary's own section answers with the primary; a copy is refused.
    EXPECT_EQ(zPrimary.iLocal, zPrimary.pzSection->GetVertexCopy(zPrimary, zPrimary.iSection));
    QrvTriangleHookCounter zHook;
    EXPECT_EQ(KXM_EP_SLOT_FULL, zTarget.GetVertexCopy(s.FindVertex(MogEpMakeId(iTarget, iCopy)), 1 - iTarget));
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpSectionTest, SelfCheckRestoresWhatItRecomputes)
{
    QrvGrid g = QrvMakeGrid(4, 3);
    KxmTriangleSet& s = *g.pzSet;
    KxmEpSection& z = *s.GetSection(0);
    ASSERT_TRUE(z.IsValid(0));
    QrvTriangleHookCounter zHook;
    // The argument is the section's own number, so a sound section still fails when asked as
    // section 1.
    EXPECT_FALSE(z.IsValid(1));
    // A box moved by hand fails while clean and passes while dirty, and is
    // the same afterwards.
    float afBox[6];
    std::memcpy(afBox, z.m_afBox, sizeof(afBox));
    z.m_afBox[3] += 1.0f;
    EXPECT_FALSE(z.IsValid(0));
    // The check works on the box in place and has to put back what it found, even a wrong value.
    // Otherwise a failed check would repair the section and the next one would pass.
    EXPECT_EQ(afBox[3] + 1.0f, z.m_afBox[3]);
    z.m_bBoxDirty = true;
    EXPECT_TRUE(z.IsValid(0));
    EXPECT_EQ(afBox[3] + 1.0f, z.m_afBox[3]);
    EXPECT_TRUE(z.m_bBoxDirty);
    // Box and flag go back to their first state so that each later failure comes from its own
    // change alone.
    std::memcpy(z.m_afBox, afBox, sizeof(afBox));
    z.m_bBoxDirty = false;
    // A grid listing an item twice fails.
    ASSERT_TRUE(z.BuildGrid(KXM_EP_TRIANGLE, 0));
    EXPECT_TRUE(z.IsValid(0));
    // The second entry of the triangle grid is overwritten by the first, so one triangle is listed
    // twice and another is missing.
    z.m_avGridItem[2][1] = z.m_avGridItem[2][0];
    EXPECT_FALSE(z.IsValid(0));
    // Dropping the grids removes the damage, and a section without grids is valid.
    z.InvalidateGrids();
    EXPECT_TRUE(z.IsValid(0));
    // A wrong live count fails.
    ++z.m_anLive[2];
    EXPECT_FALSE(z.IsValid(0));
    --z.m_anLive[2];
    EXPECT_TRUE(z.IsValid(0));
}

TEST(KxmEpSectionTest, CopiesCompareEqualUntilARecordDiffers)
{
    QrvGrid g = QrvMakeGrid(5, 4);
    KxmTriangleSet& s = *g.pzSet;
    const KxmEpSection& zSource = *s.GetSection(0);
    KxmEpSection zCopy;
    ASSERT_TRUE(KxmEpSection::CopySection(zSource, zCopy, static_cast<int32_t>(s.GetKey())));
    EXPECT_EQ(nullptr, zCopy.m_pMultiSection);
    // The copy belongs to no storage, so it is tied to the source's before the two are compared.
    zCopy.m_pMultiSection = &s;
    EXPECT_TRUE(zSource.IsEqualTo(zCopy, 0));
    EXPECT_TRUE(zCopy.IsEqualTo(zSource, 0));
    // An edge in list form against the same edge in compact form.
    int64_t e = -1;
    // A first triangle entry of 0 or more marks an edge in compact form, which the next step
    // needs.
    for (uint32_t i = 0; i < zCopy.m_vEdge.size(); ++i)
        if (zCopy.IsEdgeLive(i) && zCopy.m_vEdge[i].aiTriangle[0] >= 0) {
            e = i;
            break;
        }
    ASSERT_GE(e, 0);
    // The whole record is kept, so that putting it back shows the changed entry to be the only
    // difference.
    const KxmEpSectionEdge zKept = zCopy.m_vEdge[size_t(e)];
    zCopy.m_vEdge[size_t(e)].aiTriangle[0] = static_cast<int16_t>(KXM_EP_LIST_SETTLED);
    EXPECT_FALSE(zSource.IsEqualTo(zCopy, 0));
    zCopy.m_vEdge[size_t(e)] = zKept;
    EXPECT_TRUE(zSource.IsEqualTo(zCopy, 0));
    // With three floats to a vertex, float 3 is the x of slot 1, the first after the placeholder.
    zCopy.m_vfPosition[3] += 0.5f;
    EXPECT_FALSE(zSource.IsEqualTo(zCopy, 0));
}

TEST(KxmEpSectionTest, ColumnForwardersReachTheRowHolders)
{
    const int32_t anSize[9] = {0, 4, 8, 4, 8, 12, 24, 12, 24};
    for (uint32_t n = 0; n < 9; ++n)
        EXPECT_EQ(anSize[n], KxmEpSection::GetElementSize(n)) << n;
    QrvTriangleHookCounter zHook;
    // Type 9 lies just past the table. It answers 0 like type 0, so the hook call is what tells an
    // unknown type from one of size 0.
    EXPECT_EQ(0, KxmEpSection::GetElementSize(9));
    EXPECT_EQ(1, zHook.Calls());

    QrvGrid g = QrvMakeGrid(3, 2);
    KxmEpSection& z = *g.pzSet->GetSection(0);
    ASSERT_TRUE(z.AddAttributeColumn(2, 0, 5));
    // The last argument is a type number for an attribute column but a plain byte count for a work
    // column, so 3 here means three bytes.
    ASSERT_TRUE(z.AddWorkColumn(2, 0, 3));
    uint32_t nType = 0;
    int32_t nSize = 0;
    ASSERT_TRUE(z.GetAttributeColumnType(2, 0, &nType));
    EXPECT_EQ(5u, nType);
    ASSERT_TRUE(z.GetWorkColumnValueSize(2, 0, &nSize));
    EXPECT_EQ(3, nSize);
    // Three floats are 12 bytes, the size that the table above gives for type 5.
    const float af[3] = {1, 2, 3};
    ASSERT_TRUE(z.SetAttributeValue(2, 1, 0, af));
    ASSERT_TRUE(z.SetAttributeState(2, 1, 0, 9));
    ASSERT_NE(nullptr, z.GetAttributeValue(2, 1, 0));
    EXPECT_EQ(0, std::memcmp(af, z.GetAttributeValue(2, 1, 0), sizeof(af)));
    EXPECT_EQ(9, z.GetAttributeState(2, 1, 0));
    // Three bytes fill the value, so the terminating zero is not stored and the comparison below
    // stops at 3.
    ASSERT_TRUE(z.SetWorkValue(2, 2, 0, "abc"));
    ASSERT_TRUE(z.SetWorkState(2, 2, 0, 1));
    EXPECT_EQ(0, std::memcmp("abc", z.GetWorkValue(2, 2, 0), 3));
    ASSERT_TRUE(z.ClearWorkColumnFlags(2, 0));
    // 255 is the state of an element that is not set. Clearing a work column's flags brings back
    // the same state as unsetting a single attribute element below.
    EXPECT_EQ(255, z.GetWorkState(2, 2, 0));
    ASSERT_TRUE(z.UnsetAttributeElement(2, 1, 0));
    EXPECT_EQ(255, z.GetAttributeState(2, 1, 0));
    ASSERT_TRUE(z.RemoveAttributeColumn(2, 0));
    ASSERT_TRUE(z.RemoveWorkColumn(2, 0));
    // A row without a holder, and a section without a storage, answer nothing.
    EXPECT_EQ(nullptr, z.GetAttributeValue(1, 0, 0));
    KxmEpSection zAlone;
    EXPECT_FALSE(zAlone.AddWorkColumn(0, 0, 4));
    // The hook was already called once for type 9, so a count above 1 shows that a call since then
    // reported a failure.
    EXPECT_GT(zHook.Calls(), 1);
}

} // namespace mox
