/*
 * Pins down the archive forms of sections and multi-sections by writing them to bytes, reading
 * them back and writing them again. Expected bytes come either from a layout worked out by hand or
 * from a first store; after a load the contents are compared field by field and the second store
 * must give the same bytes. The refusal tests load shortened or altered forms into a filled
 * target, expect the archive's exception and then store the target to show that it did not change.
 * Column holders need a key, so the fixture makes its key owner before a test fills, stores or
 * loads a section. Many of the forms are also handed out as fuzz seeds, each with a byte that
 * tells the reader which kind it is.
 */
#include "mox_model/ooc/KxmEpSectionArchive.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpIdListPool.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpPointTestSupport.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace mox;

namespace {

const char* const FUZZ_TARGET = "section_archive";

// The first byte of a seed tells the fuzz target what to read: bit 0 set
// for a form written outside compact mode, then 0 a section, 2 a
// multi-section with its sections' contents, 4 one without.
enum : uint8_t { SEED_SECTION = 0, SEED_MULTI = 2, SEED_MULTI_BARE = 4 };

// Gives every test the key for column holders and short ways to store and load. An exception
// thrown while reading passes through the load helpers, which the refusal tests rely on.
class SectionArchiveTest : public QrvOutOfCoreTest {
protected:
    void SetUp() override
    {
        QrvOutOfCoreTest::SetUp();
        m_pzOwner = NewOwner(-1);
    }
    // Fill creates its column holders under this same key, so sections built by hand and sections
    // read from a form belong to one owner.
    uint32_t Key() const { return m_pzOwner->GetKey(); }

    // Returns the complete form of one section as bytes. The tests load a form in the mode it was
    // stored in, so bCompact has to be passed alike to both helpers.
    static QrvBytes Store(KxmEpSection& z, uint32_t nKey, bool bCompact = true)
    {
        return QrvArchiveStore([&](KxmArchive& ar) { WriteSection(ar, z, nKey); }, bCompact);
    }
    static void Load(const QrvBytes& v, KxmEpSection& z, uint32_t nKey, bool bCompact = true)
    {
        QrvArchiveLoad(v, [&](KxmArchive& ar) { ReadSection(ar, z, nKey); }, bCompact);
    }
    // With bContents false the section forms are left out, so such bytes have to be loaded with
    // bContents false as well.
    static QrvBytes StoreMulti(KxmEpMultiSection& z, bool bContents, bool bCompact = true)
    {
        return QrvArchiveStore([&](KxmArchive& ar) { WriteMultiSection(ar, z, bContents); }, bCompact);
    }
    static void LoadMulti(const QrvBytes& v, KxmEpMultiSection& z, bool bContents, bool bCompact = true)
    {
        QrvArchiveLoad(v, [&](KxmArchive& ar) { ReadMultiSection(ar, z, bContents); }, bCompact);
    }

    // A section of every kind of record: list-form and plain edges and
    // vertices, external references, a copy ring link, attribute values in
    // two rows, work data (which the form leaves out), a built vertex grid
    // and split-tree links.
    void Fill(KxmEpSection& z)
    {
        // The id lists hold mesh-wide ids, not rows: s is the first id of section 3, the index
        // this section gets further down, so s + 1 means row 1 of section 3.
        const int64_t s = 3 * KXM_EP_SECTION_SIZE;
        const int16_t d = static_cast<int16_t>(KXM_EP_ID_DELETED);
        // Row 0 is the placeholder and is marked deleted, so four rows stand for three live
        // vertices. Row 2 is in list form and needs a list from the pool before the next line can
        // fill it; row 3 has no edge at all.
        z.m_vVertex = {{0, 0, KXM_EP_ID_DELETED, nullptr},
                       {s + 1, 0, s + 0, nullptr},
                       {0, -70000, KXM_EP_LIST_SETTLED, KxmEpIdListPool::VertexPool().Take()},
                       {0, 0, KXM_EP_ID_NONE, nullptr}};
        *z.m_vVertex[2].pvEdge = {s + 0, s + 1, s + 2};
        // Edges have no placeholder row: all three are live. Between them they show a plain
        // record, a list-form record with its list from the edge pool, and a record with a
        // negative reference.
        z.m_vEdge = {{{0, d}, nullptr},
                     {{static_cast<int16_t>(KXM_EP_LIST_FORM), d}, KxmEpIdListPool::EdgePool().Take()},
                     {{-1, 0}, nullptr}};
        *z.m_vEdge[1].pvTriangle = {s + 0};
        z.m_vTriangle = {{{0, 1, 2}}};
        // Corners are rows in the vertex table, counted from 1 because row 0 is the placeholder.
        // Triangle 0 uses vertices 1, 2 and 3, and its edges run 1-2, 2-3 and 3-1.
        z.m_vTriangleCorner = {{1, 2, 3}};
        z.m_vEdgeCorner = {{1, 2}, {2, 3}, {3, 1}};
        z.m_vExternal = {-1, 123456789012LL, -1};
        // Three floats for each vertex row, the placeholder included: 4 rows make 12 numbers. The
        // double table stays empty.
        z.m_vfPosition = {0, 0, 0, 0.5f, -1.25f, 2, 1, 1, 1, -3.5f, 0, 7};
        z.m_vdPosition.clear();
        // Live counts in the order vertices, edges, triangles. The first must equal the number of
        // grid items set below, here 3.
        z.m_anLive[0] = 3;
        z.m_anLive[1] = 3;
        z.m_anLive[2] = 1;
        z.m_aiSlotHint[0] = 2;
        z.m_aiSlotHint[1] = 1;
        // 300 does not fit in one byte, so a hint that was cut to a byte on its way would show in
        // the comparison.
        z.m_aiSlotHint[2] = 300;
        z.m_iExternalCursor = 1;
        // The box is deliberately not tight: its lowest z is 0 while the live vertices start at z
        // 1. A reader that recomputed it from the live vertices instead of taking the stored one
        // would fail the comparison.
        const float afBox[6] = {-3.5f, -1.25f, 0, 1, 1, 7};
        std::memcpy(z.m_afBox, afBox, sizeof(afBox));
        z.m_bBoxDirty = true;
        const float fWeight = 2.5f;
        const double adNormal[3] = {0, 0, -1};
        // The first index of m_apzColumns picks the row of tables (0 attributes, 1 work data), the
        // second the kind: 0 vertices, 1 edges, 2 triangles. The last argument of AddColumn
        // matches the record count of the kind, 1 triangle, 4 vertices or 3 edges, and the one
        // before it the bytes of a value, such as 24 for three doubles.
        z.m_apzColumns[0][2] = new KxmEpOutOfCoreAdditionalData(static_cast<int32_t>(Key()));
        KxmEpAdditionalData* pzTriangles = z.m_apzColumns[0][2]->GetForWrite();
        EXPECT_TRUE(pzTriangles->AddColumn(0, 1u, 4, 1));
        EXPECT_TRUE(pzTriangles->SetValue(0, 0, &fWeight));
        EXPECT_TRUE(pzTriangles->SetState(0, 0, 5));
        z.m_apzColumns[0][0] = new KxmEpOutOfCoreAdditionalData(static_cast<int32_t>(Key()));
        KxmEpAdditionalData* pzVertices = z.m_apzColumns[0][0]->GetForWrite();
        EXPECT_TRUE(pzVertices->AddColumn(0, 6u, 24, 4));
        EXPECT_TRUE(pzVertices->SetValue(2, 0, adNormal));
        z.m_apzColumns[1][1] = new KxmEpOutOfCoreAdditionalData(static_cast<int32_t>(Key()));
        EXPECT_TRUE(z.m_apzColumns[1][1]->GetForWrite()->AddColumn(0, KXM_EP_UNTYPED, 8, 3));
        z.SetIndex(3);
        z.m_nParent = 1;
        z.m_nChild1 = 5;
        z.m_nChild2 = 6;
        z.m_abGridBuilt[0] = true;
        // A built grid has 9 splits and 64 ends. One split gets values of its own so that a
        // shifted or repeated split would be noticed.
        z.m_avGridSplit[0].assign(9, KxmEpGridSplit{0.25f, 0.25f});
        z.m_avGridSplit[0][4] = KxmEpGridSplit{1.5f, -0.5f};
        z.m_avGridItem[0] = {3, 1, 2};
        // The ends are running ends into the item list. Cells 0 to 3 end at 0 and are empty, cell
        // 4 ends at 1 and holds item 3, cells 5 to 9 add nothing, and cell 10 ends at 3 and holds
        // items 1 and 2. The later cells are empty again.
        z.m_avGridEnd[0].assign(64, 3);
        for (int c = 0; c < 10; ++c)
            z.m_avGridEnd[0][static_cast<size_t>(c)] = c < 4 ? 0 : 1;
    }

    // Kept for the whole test, because the key used by all column holders is read from it.
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> m_pzOwner;
};

// Takes ints so that bytes such as 0xFF can be written in braces without a narrowing error; each
// number is cut to its low eight bits.
QrvBytes Hex(std::initializer_list<int> l)
{
    QrvBytes v;
    for (int n : l)
        v.push_back(static_cast<unsigned char>(n));
    return v;
}

// The two vectors must be different objects: inserting a vector's own range into itself is
// undefined.
void Append(QrvBytes& v, const QrvBytes& w)
{
    v.insert(v.end(), w.begin(), w.end());
}

// The form of a section that holds only its placeholder vertex, worked out
// by hand (compact mode, little-endian).
QrvBytes EmptySectionForm(uint8_t byIndex)
{
    // In compact mode a -1 takes nine bytes, so the parent and the two child links at the end of
    // the form come to 27 bytes.
    const QrvBytes vMinusOne = Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QrvBytes v = Hex({0x00,   // no triangles
                      0x00,   // no edges
                      0x01,   // one vertex: link 0 in one byte,
                      0x00,   // firstEdge -30002 in nine
                      0xFF, 0xCE, 0x8A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0x00,   // no edge list
                      0x00,   // external table
                      0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // float coordinates
                      0x00, 0x00, 0x00,                           // doubles, corners, ends
                      0, 0, 0, 0, 0, 0, 0,                        // counts and cursors
                      0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0x7F, 0x7F,
                      0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF,
                      0x00,                     // not dirty
                      0, 0, 0, 0, 0, 0,         // three empty attribute tables
                      byIndex});
    for (int k = 0; k < 3; ++k)                 // parent and children -1
        Append(v, vMinusOne);
    // One zero byte for each of the three kinds in each of the four grid parts, 3 x 4 = 12: no
    // grid is built and its tables are empty.
    Append(v, QrvBytes(12, 0));                 // grid flags, splits, items, ends
    return v;
}

// The smallest multi-section with its two placeholder sections.
struct BareMultiSection : KxmEpMultiSection {
    // Moves nothing; the tests that use this type only reset, store, load and compare it.
    bool MoveSplitContent(int64_t, int64_t, int64_t) override { return false; }
};

// Sets the fields by hand on top of ResetSections, so that each value can be found again in the
// bytes of the smallest-form test.
void MakeTwoLeaves(KxmEpMultiSection& z)
{
    z.ResetSections(2);
    // The values belong together: one level of splitting gives two leaves, and the mask 0xFFFF
    // covers exactly the 16 section bits.
    z.m_nLevel = 1;
    z.m_nSectionBits = 16;
    z.m_iSectionMask = 0xFFFF;
    z.m_avAttribute[2] = {{"$C", 0}};
    // A work name is set on purpose, since the form must come out without it.
    z.m_avWork[0] = {{"w", 0}};
    // The five flags are mixed, 1, 0, 1, 1, 0, and appear in this order as the last five bytes of
    // the form. Two swapped flags of different value would therefore change the bytes.
    z.m_bValid = true;
    z.m_bInsideEdit = false;
    z.m_bCheckable = true;
    z.m_bFloat = true;
    z.m_bDouble = false;
}

// The ground truth that the form must carry: every archived field.
void ExpectSameContents(const KxmEpSection& a, const KxmEpSection& b)
{
    // Sizes are asserted before each loop because the loop indexes both tables up to the size of
    // the first. A failed assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(a.m_vTriangle.size(), b.m_vTriangle.size());
    for (size_t i = 0; i < a.m_vTriangle.size(); ++i)
        EXPECT_EQ(0, std::memcmp(a.m_vTriangle[i].aiEdge, b.m_vTriangle[i].aiEdge, sizeof(a.m_vTriangle[i].aiEdge)));
    ASSERT_EQ(a.m_vEdge.size(), b.m_vEdge.size());
    for (size_t i = 0; i < a.m_vEdge.size(); ++i) {
        EXPECT_EQ(a.m_vEdge[i].aiTriangle[0], b.m_vEdge[i].aiTriangle[0]);
        EXPECT_EQ(a.m_vEdge[i].aiTriangle[1], b.m_vEdge[i].aiTriangle[1]);
        // Both records must agree on having a list before either list is followed, else a missing
        // list in b would be dereferenced.
        ASSERT_EQ(a.m_vEdge[i].pvTriangle == nullptr, b.m_vEdge[i].pvTriangle == nullptr) << i;
        if (a.m_vEdge[i].pvTriangle != nullptr) {
            EXPECT_EQ(*a.m_vEdge[i].pvTriangle, *b.m_vEdge[i].pvTriangle);
        }
    }
    ASSERT_EQ(a.m_vVertex.size(), b.m_vVertex.size());
    for (size_t i = 0; i < a.m_vVertex.size(); ++i) {
        EXPECT_EQ(a.m_vVertex[i].iLink, b.m_vVertex[i].iLink);
        EXPECT_EQ(a.m_vVertex[i].iEdge, b.m_vVertex[i].iEdge);
        ASSERT_EQ(a.m_vVertex[i].pvEdge == nullptr, b.m_vVertex[i].pvEdge == nullptr) << i;
        if (a.m_vVertex[i].pvEdge != nullptr) {
            EXPECT_EQ(*a.m_vVertex[i].pvEdge, *b.m_vVertex[i].pvEdge);
        }
    }
    EXPECT_EQ(a.m_vExternal, b.m_vExternal);
    EXPECT_EQ(a.m_vfPosition, b.m_vfPosition);
    EXPECT_EQ(a.m_vdPosition, b.m_vdPosition);
    EXPECT_EQ(a.m_vTriangleCorner, b.m_vTriangleCorner);
    EXPECT_EQ(a.m_vEdgeCorner, b.m_vEdgeCorner);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(a.m_anLive[k], b.m_anLive[k]);
        EXPECT_EQ(a.m_aiSlotHint[k], b.m_aiSlotHint[k]);
        EXPECT_EQ(a.m_abGridBuilt[k], b.m_abGridBuilt[k]);
        EXPECT_EQ(a.m_avGridItem[k], b.m_avGridItem[k]);
        EXPECT_EQ(a.m_avGridEnd[k], b.m_avGridEnd[k]);
        ASSERT_EQ(a.m_avGridSplit[k].size(), b.m_avGridSplit[k].size());
        for (size_t i = 0; i < a.m_avGridSplit[k].size(); ++i) {
            EXPECT_EQ(a.m_avGridSplit[k][i].fUpper, b.m_avGridSplit[k][i].fUpper);
            EXPECT_EQ(a.m_avGridSplit[k][i].fLower, b.m_avGridSplit[k][i].fLower);
        }
        // Only the attribute tables are compared, as work data is not in the form. A missing
        // holder counts as an empty table, so a section without a holder equals one whose holder
        // has no columns.
        KxmEpOutOfCoreAdditionalData* pa = a.m_apzColumns[0][k];
        KxmEpOutOfCoreAdditionalData* pb = b.m_apzColumns[0][k];
        const KxmEpAdditionalData zEmpty;
        EXPECT_TRUE((pa != nullptr ? *pa->GetForRead() : zEmpty).IsEqual(pb != nullptr ? *pb->GetForRead() : zEmpty))
            << k;
    }
    EXPECT_EQ(a.m_iExternalCursor, b.m_iExternalCursor);
    // The box is compared bit for bit, since the form must carry the floats unchanged.
    EXPECT_EQ(0, std::memcmp(a.m_afBox, b.m_afBox, sizeof(a.m_afBox)));
    EXPECT_EQ(a.m_bBoxDirty, b.m_bBoxDirty);
    EXPECT_EQ(a.m_nIndex, b.m_nIndex);
    EXPECT_EQ(a.m_nParent, b.m_nParent);
    EXPECT_EQ(a.m_nChild1, b.m_nChild1);
    EXPECT_EQ(a.m_nChild2, b.m_nChild2);
}

} // namespace

// Ties the layout to bytes that do not come from the writer. A change made alike to writer and
// reader would still pass a round trip, but not this test.
TEST_F(SectionArchiveTest, TheSmallestFormsAreWrittenAsWorkedOutByHand)
{
    KxmEpSection z;
    z.SetIndex(0);
    z.m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    // Each vertex row needs its three coordinates, the placeholder too; a form without them is
    // refused by the reader.
    z.m_vfPosition.assign(3, 0.0f);
    const QrvBytes vExpected = EmptySectionForm(0);
    EXPECT_EQ(vExpected, Store(z, Key()));
    QrvWriteFuzzSeed(FUZZ_TARGET, "empty_section", SEED_SECTION, vExpected.data(), vExpected.size());
    KxmEpSection zRead;
    Load(vExpected, zRead, Key());
    ExpectSameContents(z, zRead);
    // Storing the section that was read must give the bytes again, which also covers what the
    // field comparison does not look at.
    EXPECT_EQ(vExpected, Store(zRead, Key()));

    // Two leaf sections with one attribute name, with and without their
    // contents; the work names are not written.
    BareMultiSection zMulti;
    MakeTwoLeaves(zMulti);
    // A node record here is a box of 24 bytes, the same as the empty box in the section form,
    // followed by one zero byte.
    const QrvBytes vEmptyBox = Hex({0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF,
                                    0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x00});
    // The bytes of the name are taken from the archive itself: this test fixes where the name
    // stands, not how a string is encoded.
    const QrvBytes vName = QrvArchiveStore([](KxmArchive& ar) { ar.WriteString("$C"); });
    for (const bool bContents : {false, true}) {
        SCOPED_TRACE(bContents);
        QrvBytes vMulti = Hex({0x02, 0x02, 0x01, 0x10, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0,   // top tree
                               0x02});                                                        // sections
        // The two section forms differ only in their index, and they stand directly after the
        // section count.
        if (bContents) {
            Append(vMulti, EmptySectionForm(0));
            Append(vMulti, EmptySectionForm(1));
        }
        Append(vMulti, Hex({0x02}));   // node records
        Append(vMulti, vEmptyBox);
        Append(vMulti, vEmptyBox);
        Append(vMulti, Hex({0x02, 0x03, 0x03, 0x00, 0x00, 0x01}));   // axes; names of rows 0, 1, 2
        Append(vMulti, vName);
        Append(vMulti, Hex({0x00, 0x01, 0x00, 0x01, 0x01, 0x00}));   // column; five flags
        EXPECT_EQ(vMulti, StoreMulti(zMulti, bContents));
        QrvWriteFuzzSeed(FUZZ_TARGET, bContents ? "two_leaves" : "two_leaves_bare",
                         bContents ? SEED_MULTI : SEED_MULTI_BARE, vMulti.data(), vMulti.size());

        BareMultiSection zMultiRead;
        // The target starts with a work name of its own, which the load has to clear and not
        // merely leave alone.
        zMultiRead.m_avWork[1] = {{"old", 0}};
        LoadMulti(vMulti, zMultiRead, bContents);
        ASSERT_EQ(2, zMultiRead.GetSectionCount());
        EXPECT_EQ(1, zMultiRead.GetSection(1)->m_nIndex);
        EXPECT_TRUE(zMultiRead.m_avWork[1].empty());
        // Holds for the bare form too: what was left out must not turn up in the second store.
        EXPECT_EQ(vMulti, StoreMulti(zMultiRead, bContents));
        // Equality can hold only with contents. A bare form brings back sections without even
        // their placeholder vertex, whereas the source sections have one.
        if (bContents)
            EXPECT_TRUE(zMultiRead.IsEqualTo(zMulti));
        else
            EXPECT_TRUE(zMultiRead.GetSection(0)->m_vVertex.empty());
    }
}

// Runs the filled section through both archive modes, each with a target that already holds data
// of its own.
TEST_F(SectionArchiveTest, EveryKindOfRecordComesBackAndIsWrittenToTheSameBytes)
{
    for (const bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact);
        KxmEpSection z;
        Fill(z);
        const QrvBytes v = Store(z, Key(), bCompact);
        QrvWriteFuzzSeed(FUZZ_TARGET, bCompact ? "section" : "section_long", bCompact ? 0 : 1, v.data(), v.size());

        // The target had lists and work data of its own: the form's records
        // replace them, a record without a list flag keeps no list.
        KxmEpSection zRead;
        // Edge 0 of the target owns a list, while edge 0 of the form is a plain record. After the
        // load the list pointer must be null, which the comparison of list pointers checks.
        zRead.m_vEdge = {{{5, 6}, KxmEpIdListPool::EdgePool().Take()}};
        zRead.m_vEdge[0].pvTriangle->push_back(42);
        // A work column in the target has to disappear as well, although the form says nothing
        // about work data.
        zRead.m_apzColumns[1][2] = new KxmEpOutOfCoreAdditionalData(static_cast<int32_t>(Key()));
        ASSERT_TRUE(zRead.m_apzColumns[1][2]->GetForWrite()->AddColumn(0, KXM_EP_UNTYPED, 2, 1));
        Load(v, zRead, Key(), bCompact);
        ExpectSameContents(z, zRead);
        // iFirst is not part of the field comparison; each vertex must have it at 0 after a read.
        for (const KxmEpSectionVertex& zVertex : zRead.m_vVertex)
            EXPECT_EQ(0, zVertex.iFirst);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(nullptr, zRead.m_apzColumns[1][k]) << k;
        // The value and the state are read out directly, so that the result does not rest on
        // IsEqual alone. The value comes back as raw bytes and is copied into a float.
        float fWeight = 0;
        std::memcpy(&fWeight, zRead.m_apzColumns[0][2]->GetForRead()->GetValue(0, 0), 4);
        EXPECT_EQ(2.5f, fWeight);
        EXPECT_EQ(5, zRead.m_apzColumns[0][2]->GetForRead()->GetState(0, 0));
        EXPECT_EQ(v, Store(zRead, Key(), bCompact));
    }
}

// Each refusal must leave the target as it was, so a reader may not change the target before it
// has accepted the whole form.
TEST_F(SectionArchiveTest, TruncatedAndDamagedSectionFormsAreRefusedWithTheTargetUnchanged)
{
    KxmEpSection z;
    Fill(z);
    const QrvBytes v = Store(z, Key());
    KxmEpSection zTarget;
    Fill(zTarget);
    // The target differs from the form in its external table. A load that replaced that table
    // before it failed would change the bytes of the next store.
    zTarget.m_vExternal = {-1, 7};
    const QrvBytes vTarget = Store(zTarget, Key());
    // Tries every proper prefix, from no byte at all to all but the last one.
    for (size_t n = 0; n < v.size(); ++n) {
        const QrvBytes vShort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Load(vShort, zTarget, Key()), KxmArchiveException) << n;
    }
    EXPECT_EQ(vTarget, Store(zTarget, Key()));

    // Values that the section code indexes by, each broken once.
    struct Damage {
        const char* acName;
        void (*fnBreak)(KxmEpSection&);
    };
    // Each entry goes just past a limit of the filled section or leaves a table out. With 4 vertex
    // rows the numbers 0 to 3 are valid, so 4 is the first bad corner or grid item; with 3 grid
    // items an end may be at most 3. One coordinate less leaves 11 where 12 are needed, and 8
    // splits are one short of 9.
    const Damage azDamage[] = {
        {"corner_beyond_vertices", [](KxmEpSection& s) { s.m_vTriangleCorner[0][2] = 4; }},
        {"end_beyond_vertices", [](KxmEpSection& s) { s.m_vEdgeCorner[1][0] = 40; }},
        {"coordinates_short", [](KxmEpSection& s) { s.m_vfPosition.pop_back(); }},
        {"corners_short", [](KxmEpSection& s) { s.m_vTriangle.push_back({{0, 0, 0}}); }},
        {"no_coordinates", [](KxmEpSection& s) { s.m_vfPosition.clear(); }},
        {"grid_item_beyond_row", [](KxmEpSection& s) { s.m_avGridItem[0][1] = 4; }},
        {"grid_end_beyond_items", [](KxmEpSection& s) { s.m_avGridEnd[0][63] = 4; }},
        {"grid_splits_short", [](KxmEpSection& s) { s.m_avGridSplit[0].resize(8); }},
        {"built_without_ends", [](KxmEpSection& s) { s.m_avGridEnd[0].clear(); }},
    };
    for (const Damage& zDamage : azDamage) {
        KxmEpSection zBad;
        Fill(zBad);
        zDamage.fnBreak(zBad);
        // The writer has to take the broken section as it stands; the refusal is expected from the
        // reader.
        const QrvBytes vBad = Store(zBad, Key());
        QrvWriteFuzzSeed(FUZZ_TARGET, zDamage.acName, SEED_SECTION, vBad.data(), vBad.size());
        EXPECT_THROW(Load(vBad, zTarget, Key()), KxmArchiveException) << zDamage.acName;
    }
    EXPECT_EQ(vTarget, Store(zTarget, Key()));

    // A count far beyond the bytes: the vertex count of the empty form.
    KxmEpSection zEmpty;
    zEmpty.m_vVertex.push_back({0, 0, KXM_EP_ID_DELETED, nullptr});
    zEmpty.m_vfPosition.assign(3, 0.0f);
    QrvBytes vHuge = Store(zEmpty, Key());
    // The counts of triangles and edges are 0 and take one byte each, so the vertex count is at
    // offset 2. The assertion stops the test if the layout moves, before the next line would
    // damage some other value.
    ASSERT_EQ(0x01, vHuge[2]);
    vHuge[2] = 0xFE;
    EXPECT_THROW(Load(vHuge, zTarget, Key()), KxmArchiveException);
    EXPECT_EQ(vTarget, Store(zTarget, Key()));
}

// Corners and ends are kept in 16 bits: a stored number beyond them must be
// refused, not cut down to a vertex that exists (65536 + 3 would become 3).
TEST_F(SectionArchiveTest, CornersAndEndsBeyondSixteenBitsAreRefusedRatherThanCutShort)
{
    // Encodes one number as the archive does, either as a size or as a 32-bit value, so that the
    // test can look for a block in the finished form.
    auto fnCompact = [](uint64_t n, bool bSize) {
        return QrvArchiveStore([&](KxmArchive& ar) {
            if (bSize)
                ar.WriteCompactSize(n);
            else
                ar.WriteCompactUInt32(static_cast<uint32_t>(n));
        });
    };
    struct Case {
        const char* acName;
        // The block as written (count, then the numbers) and the number
        // within it that is replaced.
        std::vector<uint32_t> vBlock;
        size_t iReplaced;
    };
    // The blocks are the flat corner and end tables that Fill sets, counted in single numbers: 3
    // for one triangle, 6 for three edges. The replaced number is a 3 in both, which becomes
    // 65539.
    const Case azCase[] = {
        {"triangle_corner", {1, 2, 3}, 2},
        {"edge_end", {1, 2, 2, 3, 3, 1}, 3},
    };
    KxmEpSection z;
    Fill(z);
    const QrvBytes v = Store(z, Key());
    for (const Case& zCase : azCase) {
        SCOPED_TRACE(zCase.acName);
        QrvBytes vFind = fnCompact(zCase.vBlock.size(), true);
        QrvBytes vWide = vFind;
        for (size_t j = 0; j < zCase.vBlock.size(); ++j) {
            Append(vFind, fnCompact(zCase.vBlock[j], false));
            Append(vWide, fnCompact(zCase.vBlock[j] + (j == zCase.iReplaced ? 65536u : 0u), false));
        }
        const auto it = std::search(v.begin(), v.end(), vFind.begin(), vFind.end());
        ASSERT_NE(v.end(), it);
        // The block must occur exactly once, otherwise the replacement might hit bytes that belong
        // to something else.
        ASSERT_EQ(v.end(), std::search(it + 1, v.end(), vFind.begin(), vFind.end()));
        QrvBytes vBad(v.begin(), it);
        Append(vBad, vWide);
        // The form is put together from three pieces instead of being overwritten in place,
        // because the wider number may take more bytes than the one it replaces.
        vBad.insert(vBad.end(), it + static_cast<std::ptrdiff_t>(vFind.size()), v.end());
        KxmEpSection zTarget;
        EXPECT_THROW(Load(vBad, zTarget, Key()), KxmArchiveException);
        // The block as found reads back (the search found the right bytes).
        QrvBytes vSame(v.begin(), it);
        Append(vSame, vFind);
        vSame.insert(vSame.end(), it + static_cast<std::ptrdiff_t>(vFind.size()), v.end());
        KxmEpSection zSame;
        Load(vSame, zSame, Key());
        ExpectSameContents(z, zSame);
    }
}

// Takes a real mesh with several sections through both modes and checks what a single section
// cannot show: ids that lead into other sections, names, node boxes and the back pointers to the
// storage.
TEST_F(SectionArchiveTest, AMeshComesBackEqualWithAndWithoutContents)
{
    // Counts the calls of the failure hook over the whole test; the last line expects none, so no
    // validity check or comparison may report a failure on the way.
    QrvTriangleHookCounter zHook;
    // Large enough for a top tree that the structure check accepts.
    QrvGrid zGrid = QrvMakeGrid(80, 80);
    KxmTriangleSet& zSet = *zGrid.pzSet;
    ASSERT_GE(zSet.GetLeafCount(), 8);
    // Attribute columns travel with their names; work names do not.
    int32_t iColour = -1, iGone = -1;
    ASSERT_TRUE(zSet.AddAttributeColumn(2, "$Colour", 1, &iColour));
    // This column is added and removed again before storing, so the form is also written from a
    // set that has lost a column.
    ASSERT_TRUE(zSet.AddAttributeColumn(0, "$Gone", 3, &iGone));
    ASSERT_TRUE(zSet.RemoveAttributeColumn(0, iGone));
    const float fColour = 0.75f;
    ASSERT_TRUE(zSet.SetAttributeValue(2, zGrid.Triangle(7, 5, 1), iColour, &fColour));
    zSet.m_avWork[1].push_back({"scratch", -1});
    ASSERT_TRUE(zSet.IsValid());
    for (const bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact);
        const QrvBytes v = StoreMulti(zSet, true, bCompact);
        KxmTriangleSet zRead(1);
        LoadMulti(v, zRead, true, bCompact);
        ASSERT_EQ(zSet.GetSectionCount(), zRead.GetSectionCount());
        for (int64_t j = 0; j < zSet.GetSectionCount(); ++j) {
            // Each section must point to the set it was read into, since looking up ids of other
            // sections goes through this pointer.
            EXPECT_EQ(&zRead, zRead.GetSection(j)->m_pMultiSection);
            ExpectSameContents(*zSet.GetSection(j), *zRead.GetSection(j));
            EXPECT_TRUE(zRead.GetSection(j)->IsEqualTo(*zSet.GetSection(j), j)) << j;
        }
        float fRead = 0;
        // iColour comes from the source set, so the column must have kept its number as well as
        // its name.
        ASSERT_TRUE(zRead.GetAttributeValue(2, zGrid.Triangle(7, 5, 1), iColour, &fRead));
        EXPECT_EQ(fColour, fRead);
        EXPECT_TRUE(zRead.m_avWork[1].empty());
        // The triangle total is expected to be -1 after a load; the meshes are compared through
        // CountTriangles instead.
        EXPECT_EQ(-1, zRead.GetTotal(2));
        EXPECT_EQ(zSet.CountTriangles(zSet.GetRootNode()), zRead.CountTriangles(zRead.GetRootNode()));
        EXPECT_TRUE(zRead.IsEqualTo(zSet));
        EXPECT_TRUE(zRead.IsValid());
        EXPECT_EQ(v, StoreMulti(zRead, true, bCompact));

        // Without contents: as many sections, empty, each with its index.
        const QrvBytes vBare = StoreMulti(zSet, false, bCompact);
        // The sections make up nearly all of the form, so a bare one above a tenth of the size
        // would mean that contents had slipped in.
        EXPECT_LT(vBare.size(), v.size() / 10);
        KxmTriangleSet zBare(1);
        LoadMulti(vBare, zBare, false, bCompact);
        ASSERT_EQ(zSet.GetSectionCount(), zBare.GetSectionCount());
        for (int64_t j = 0; j < zBare.GetSectionCount(); ++j) {
            const KxmEpSection& zSection = *zBare.GetSection(j);
            EXPECT_EQ(j, zSection.m_nIndex);
            EXPECT_TRUE(zSection.m_vVertex.empty() && zSection.m_vTriangle.empty() && zSection.m_vEdge.empty());
        }
        ASSERT_EQ(zSet.m_vNodeBox.size(), zBare.m_vNodeBox.size());
        for (size_t k = 0; k < zSet.m_vNodeBox.size(); ++k) {
            EXPECT_EQ(zSet.m_vNodeBox[k].nValid, zBare.m_vNodeBox[k].nValid);
            // 24 bytes are the six floats of a box.
            EXPECT_EQ(0, std::memcmp(zSet.m_vNodeBox[k].afBox, zBare.m_vNodeBox[k].afBox, 24));
        }
        EXPECT_EQ(zSet.m_viSplitAxis, zBare.m_viSplitAxis);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(zSet.m_avAttribute[k].size(), zBare.m_avAttribute[k].size());
            for (size_t e = 0; e < zSet.m_avAttribute[k].size(); ++e) {
                EXPECT_EQ(zSet.m_avAttribute[k][e].strName, zBare.m_avAttribute[k][e].strName);
                EXPECT_EQ(zSet.m_avAttribute[k][e].iColumn, zBare.m_avAttribute[k][e].iColumn);
            }
        }
        // Makes sure that the name comparison above had something to compare.
        EXPECT_FALSE(zBare.m_avAttribute[2].empty());
        EXPECT_EQ(vBare, StoreMulti(zBare, false, bCompact));
    }
    EXPECT_EQ(0, zHook.Calls());
}

// Does for whole meshes what the section test does for one section, with damage to the split tree
// and to the top tree.
TEST_F(SectionArchiveTest, DamagedMultiSectionFormsAreRefusedWithTheTargetUnchanged)
{
    QrvGrid zGrid = QrvMakeGrid(30, 20);
    KxmTriangleSet& zSet = *zGrid.pzSet;
    const QrvBytes v = StoreMulti(zSet, true);
    // Small meshes make fast seeds.
    for (const bool bCompact : {true, false}) {
        const uint8_t byLong = bCompact ? 0 : 1;
        const QrvBytes vMesh = StoreMulti(zSet, true, bCompact);
        QrvWriteFuzzSeed(FUZZ_TARGET, bCompact ? "mesh" : "mesh_long", SEED_MULTI | byLong, vMesh.data(),
                         vMesh.size());
        const QrvBytes vBare = StoreMulti(zSet, false, bCompact);
        QrvWriteFuzzSeed(FUZZ_TARGET, bCompact ? "mesh_bare" : "mesh_bare_long", SEED_MULTI_BARE | byLong,
                         vBare.data(), vBare.size());
    }
    // The target holds the same mesh as v, so the checks for an unchanged target can compare with
    // v itself.
    KxmTriangleSet zTarget(1);
    LoadMulti(v, zTarget, true);
    // Every prefix of the form breaks off in the archive's exception.
    for (size_t n = 0; n < v.size(); n += (n < 64 ? 1 : 97)) {
        const QrvBytes vShort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(LoadMulti(vShort, zTarget, true), KxmArchiveException) << n;
    }
    EXPECT_EQ(v, StoreMulti(zTarget, true));

    struct Damage {
        const char* acName;
        void (*fnBreak)(KxmTriangleSet&);
        // Set where the damage is in the multi-section's own fields, which a bare form carries
        // too. Damage to the links of a section is left out together with its contents.
        bool bShowsWithoutContents;
    };
    const Damage azDamage[] = {
        // A split tree that loops back, and one that leaves the table.
        {"child_loop",
         [](KxmTriangleSet& s) {
             s.GetSection(1)->m_nChild1 = 0;
             s.GetSection(1)->m_nChild2 = 1;
         },
         false},
        {"child_beyond",
         [](KxmTriangleSet& s) {
             s.GetSection(0)->m_nChild1 = 900;
             s.GetSection(0)->m_nChild2 = 901;
         },
         false},
        {"parent_after", [](KxmTriangleSet& s) { s.GetSection(0)->m_nParent = 1; }, false},
        {"index_moved", [](KxmTriangleSet& s) { s.GetSection(1)->m_nIndex = 0; }, false},
        // More leaves than sections.
        {"leaves_beyond", [](KxmTriangleSet& s) { s.m_nPrimarySection = s.GetSectionCount() + 1; }, true},
        {"depth_too_deep", [](KxmTriangleSet& s) { s.m_nLevel = 70; }, true},
    };
    for (const Damage& zDamage : azDamage) {
        // Every case starts from a fresh copy of the good form, so that the damages do not add up.
        KxmTriangleSet zBad(1);
        LoadMulti(v, zBad, true);
        zDamage.fnBreak(zBad);
        const QrvBytes vBad = StoreMulti(zBad, true);
        QrvWriteFuzzSeed(FUZZ_TARGET, zDamage.acName, SEED_MULTI, vBad.data(), vBad.size());
        EXPECT_THROW(LoadMulti(vBad, zTarget, true), KxmArchiveException) << zDamage.acName;
        if (zDamage.bShowsWithoutContents) {
            EXPECT_THROW(LoadMulti(StoreMulti(zBad, false), zTarget, false), KxmArchiveException) << zDamage.acName;
        }
    }
    EXPECT_EQ(v, StoreMulti(zTarget, true));

    // A section count that no bytes stand for.
    const QrvBytes vCount = Hex({0xFF, 0, 0, 0, 0, 0, 0, 0x10, 0});
    // The forged count stands where the two-leaf form has its second value and its section count,
    // so both places agree with each other. No byte follows the second one.
    QrvBytes vForged = Hex({0x00});
    Append(vForged, vCount);
    Append(vForged, Hex({0x01, 0x10, 0x0F}));
    Append(vForged, vCount);
    // Tried in both modes, since without contents there are no section forms that could run out
    // first.
    EXPECT_THROW(LoadMulti(vForged, zTarget, false), KxmArchiveException);
    EXPECT_THROW(LoadMulti(vForged, zTarget, true), KxmArchiveException);
    EXPECT_EQ(v, StoreMulti(zTarget, true));
}
