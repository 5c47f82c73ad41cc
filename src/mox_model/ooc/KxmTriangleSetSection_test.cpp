/*
 * Follows the tie between a triangle set's sections and their elements through attaching, refused
 * and repeated binding, archiving, undo and redo, a section split and a file read-back. The
 * fixture adds a component and a representation to the undo session, and MakeTriangleVolume
 * converts a default polygon set into the volume its tests start from. SectionBytes turns a
 * section into memento bytes, so that two states can be compared as a whole even when the objects
 * behind them differ. The last test needs no undo and compares whole session archives instead.
 */
#include "mox_model/ooc/KxmTriangleSetSection.h"

#include "mox_model/archive/KxmUndoTestSupport.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/ooc/KxmTriangleSet.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

// The memento bit is what makes SerializeContents carry the key and the section. A store and its
// load must agree on it, or the reader would expect other fields than were written.
const uint32_t MEMENTO_STORE = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
const uint32_t MEMENTO_LOAD = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;

// A section in its memento form.
test::Bytes SectionBytes(KxmEpSection* pzSection, uint32_t nKey)
{
    EXPECT_NE(nullptr, pzSection);
    // Both sides of a comparison are written with the same key, so a difference in the bytes comes
    // from the section alone.
    return test::Store(true, [&](KxmArchive& ar) { WriteSection(ar, *pzSection, nKey); }, MEMENTO_STORE);
}

class KxmTriangleSetSectionTest : public undo_test::UndoTest {
protected:
    void SetUp() override
    {
        // The base goes first because the session and model used in the next steps come from it.
        UndoTest::SetUp();
        m_pzComponent = m_pzModel->CreateComponent(3);
        m_pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        m_pzComponent->GetComponentScope()->AddRepresentation(m_pzRep);
    }
    void TearDown() override
    {
        // The objects are released before the base tears down the session they were created in.
        m_pzRep.Release();
        m_pzComponent.Release();
        UndoTest::TearDown();
    }

    // The unit square as two triangles, converted from a default set.
    KxmPolygonVolumePtr MakeTriangleVolume()
    {
        KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(m_pzRep);
        KxmDefaultPolygonSet* pSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        pSet->AddVertex({0, 0, 0});
        pSet->AddVertex({1, 0, 0});
        pSet->AddVertex({1, 1, 0});
        pSet->AddVertex({0, 1, 0});
        // Polygons name vertices from 1 in the order they were added. 1, 2, 3 is (0,0), (1,0),
        // (1,1) and 1, 3, 4 is (0,0), (1,1), (0,1), so the two triangles share the diagonal.
        const int64_t a1[] = {1, 2, 3};
        const int64_t a2[] = {1, 3, 4};
        pSet->AddPolygon(3, a1, nullptr, nullptr);
        pSet->AddPolygon(3, a2, nullptr, nullptr);
        pzVolume->ConvertToTriangleSetType();
        EXPECT_NE(nullptr, pzVolume->GetTriangleSet());
        return pzVolume;
    }

    KxmSmartPtr<KxmComponent> m_pzComponent;
    KxmSmartPtr<KxmCompRep> m_pzRep;
};

} // namespace

TEST_F(KxmTriangleSetSectionTest, AnAttachedSetHoldsEachSectionInAnElement)
{
    KxmPolygonVolumePtr pzVolume = MakeTriangleVolume();
    KxmTriangleSet* pzSet = pzVolume->GetTriangleSet();
    // With room for 0 entries and no buffer the getters only return the count. Four vertices show
    // that the corners on the shared diagonal are not doubled.
    EXPECT_EQ(2, pzSet->GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(4, pzSet->GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(pzVolume.Get(), pzSet->GetPolygonVolume());
    const std::vector<KxmTriangleSetSectionPtr>& vpElement = pzSet->GetSectionElements();
    ASSERT_EQ(pzSet->GetSectionCount(), static_cast<int64_t>(vpElement.size()));
    // Even this small set has more than one section, which the tests that pick element 1 or ask
    // for index 1 rely on.
    ASSERT_GE(vpElement.size(), 2u);
    for (size_t i = 0; i < vpElement.size(); ++i) {
        SCOPED_TRACE(i);
        const KxmTriangleSetSectionPtr& pzElement = vpElement[i];
        ASSERT_FALSE(pzElement.IsNull());
        EXPECT_EQ(static_cast<int32_t>(i), pzElement->GetSectionIndex());
        EXPECT_EQ(pzSet->GetSection(static_cast<int64_t>(i)), pzElement->GetSection());
        EXPECT_EQ(pzSet, pzElement->GetTriangleSet());
        EXPECT_EQ(pzVolume.Get(), pzElement->GetPolygonVolume());
        EXPECT_EQ(pzSet->GetKey(), pzElement->GetKey());
        EXPECT_TRUE(pzElement->GetElementOwnerScope().IsNull());
        KxmEpSection* pzSection = pzElement->GetSection();
        ASSERT_NE(nullptr, pzSection);
        EXPECT_TRUE(pzSection->m_bAttached);
        // The tag is the object header that CombineSection passes to AttachSection, so the section
        // leads back to its element.
        EXPECT_EQ(static_cast<void*>(pzElement->GetObjectHeader()), pzSection->m_pOwnerTag);
    }

    // A clone is detached and has no elements until it is installed.
    std::unique_ptr<KxmTriangleSet> pzClone(pzSet->CreateClone());
    ASSERT_NE(nullptr, pzClone);
    EXPECT_TRUE(pzClone->GetSectionElements().empty());
    EXPECT_TRUE(pzClone->IsEqualTo(*pzSet));

    // Detaching unbinds the elements; each keeps its own section.
    const KxmTriangleSetSectionPtr pzFirst = vpElement[0];
    // The copied pointer pzFirst keeps the element usable past this call, whereas vpElement refers
    // to a vector inside the set and is not read again.
    pzVolume->ConvertTriangleSetTypeToDefaultPolygonSetType();
    EXPECT_EQ(KxmPolygonVolume::DEFAULT_TYPE, pzVolume->GetPolygonSetType());
    EXPECT_EQ(4, pzVolume->GetPolygonSet()->GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(nullptr, pzFirst->GetTriangleSet());
    ASSERT_NE(nullptr, pzFirst->GetSection());
    // With the flag cleared, the element's destructor deletes the section without reaching for a
    // storage.
    EXPECT_FALSE(pzFirst->GetSection()->m_bAttached);
}

TEST_F(KxmTriangleSetSectionTest, CombiningRefusesWhatWouldBreakTheBinding)
{
    KxmPolygonVolumePtr pzVolume = MakeTriangleVolume();
    KxmTriangleSet* pzSet = pzVolume->GetTriangleSet();
    const KxmTriangleSetSectionPtr pzElement = pzSet->GetSectionElements()[0];
    KxmEpSection* pzSection = pzElement->GetSection();
    QrvTriangleHookCounter zHook;
    // The first two calls stop at the opening check of CombineSection, for bKeep being false and
    // for the null set. The third stops at the index check, as the element is bound to 0 and is
    // asked for 1. Each reports once, which makes the 3.
    EXPECT_FALSE(pzElement->CombineSection(0, pzSet, true, false));
    EXPECT_FALSE(pzElement->CombineSection(0, nullptr, true, true));
    EXPECT_FALSE(pzElement->CombineSection(1, pzSet, true, true));
    EXPECT_EQ(3, QrvTriangleHookCalls());
    EXPECT_EQ(pzSection, pzSet->GetSection(0));
    // Putting the section that already lies in the slot is allowed, and it must stay in place with
    // its attached flag set.
    EXPECT_TRUE(pzElement->CombineSection(0, pzSet, true, true));
    EXPECT_EQ(pzSection, pzSet->GetSection(0));
    EXPECT_EQ(pzSection, pzElement->GetSection());

    // Unbinding empties the slot; the element can put its section back.
    EXPECT_FALSE(pzElement->UnCombineSection(nullptr));
    // The null set was turned down without a call to the hook. The bound set is accepted: the slot
    // becomes empty while the element goes on holding the section.
    EXPECT_TRUE(pzElement->UnCombineSection(pzSet));
    EXPECT_EQ(nullptr, pzSet->GetSection(0));
    EXPECT_EQ(pzSection, pzElement->GetSection());
    // The index outlives the unbinding, so slot 0 is still the only one this element can go back
    // to.
    EXPECT_TRUE(pzElement->CombineSection(0, pzSet, true, true));
    EXPECT_EQ(pzSection, pzSet->GetSection(0));
    EXPECT_TRUE(pzSection->m_bAttached);

    // A set that is not attached makes no elements.
    KxmEpMultiTriangleCreator zCreator(false, -1, -1);
    zCreator.AddVertex(0, 0, 0, nullptr);
    zCreator.AddVertex(1, 0, 0, nullptr);
    zCreator.AddVertex(0, 1, 0, nullptr);
    zCreator.AddTriangle(0, 1, 2, nullptr);
    KxmTriangleSet zLoose(1);
    ASSERT_TRUE(zCreator.Build(&zLoose, nullptr, nullptr));
    // The counter still holds the three refusals from above and is set back so that the next check
    // sees one call only.
    QrvTriangleHookCalls() = 0;
    // A set given a null volume has to report it and stay without volume and elements, although it
    // is fully built.
    zLoose.OnAttachToVolume(KxmSmartPtr<KxmPolygonVolume>());
    EXPECT_EQ(1, QrvTriangleHookCalls());
    EXPECT_EQ(nullptr, zLoose.GetPolygonVolume());
    EXPECT_TRUE(zLoose.GetSectionElements().empty());
}

TEST_F(KxmTriangleSetSectionTest, OnlyMementosCarryTheSection)
{
    KxmPolygonVolumePtr pzVolume = MakeTriangleVolume();
    KxmTriangleSet* pzSet = pzVolume->GetTriangleSet();
    const KxmTriangleSetSectionPtr pzElement = pzSet->GetSectionElements()[1];
    ASSERT_NE(nullptr, pzElement->GetSection());

    const test::Bytes vFile = test::Store(true, [&](KxmArchive& ar) { pzElement->SerializeContents(ar); });
    KxmTriangleSetSectionPtr pzFromFile = MogCreateObject<KxmTriangleSetSection>(m_pzSession->GetObjectFamily());
    // A key other than 0 is set first, so that the 0 after the load proves the reset and not just
    // the constructor's starting value.
    pzFromFile->SetKey(77);
    test::Load(vFile, true, [&](KxmArchive& ar) { pzFromFile->SerializeContents(ar); });
    EXPECT_EQ(1, pzFromFile->GetSectionIndex());
    EXPECT_EQ(0u, pzFromFile->GetKey());
    // This is the empty section SerializeContents creates for an element that has none; the stored
    // one is not in the file form.
    ASSERT_NE(nullptr, pzFromFile->GetSection());
    EXPECT_TRUE(pzFromFile->GetSection()->m_vVertex.empty());

    // The same call in memento mode adds the key before the index and the section after it, so the
    // load has to use the memento mode too.
    const test::Bytes vMemento =
        test::Store(true, [&](KxmArchive& ar) { pzElement->SerializeContents(ar); }, MEMENTO_STORE);
    KxmTriangleSetSectionPtr pzFromMemento = MogCreateObject<KxmTriangleSetSection>(m_pzSession->GetObjectFamily());
    test::Load(vMemento, true, [&](KxmArchive& ar) { pzFromMemento->SerializeContents(ar); }, MEMENTO_LOAD);
    EXPECT_EQ(1, pzFromMemento->GetSectionIndex());
    EXPECT_EQ(pzSet->GetKey(), pzFromMemento->GetKey());
    // The two elements hold separate section objects, so their contents are compared as bytes and
    // not by pointer.
    EXPECT_EQ(SectionBytes(pzElement->GetSection(), pzSet->GetKey()),
              SectionBytes(pzFromMemento->GetSection(), pzSet->GetKey()));
}

TEST_F(KxmTriangleSetSectionTest, UndoOfASectionChangeGivesBackTheSection)
{
    KxmPolygonVolumePtr pzVolume = MakeTriangleVolume();
    // This point closes off the building of the volume, so that the undo further down takes back
    // only the moved vertex.
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    KxmTriangleSet* pzSet = pzVolume->GetTriangleSet();
    // Vertex, section and key are kept as plain numbers. Undo may replace the objects behind them,
    // so the set is fetched again after each step instead of using pzSet.
    const int64_t iVertex = pzSet->FirstVertex();
    const int64_t iSection = pzSet->SectionOf(iVertex);
    const uint32_t nKey = pzSet->GetKey();
    const test::Bytes vBefore = SectionBytes(pzSet->GetSection(iSection), nKey);
    const test::Bytes vModelBefore = ModelBytes();

    // The storage announces the section before its first write: the
    // section's element is recorded with its old contents.
    const float afMoved[3] = {0.25f, -3.0f, 2.0f};
    ASSERT_TRUE(pzSet->SetVertexPosition(afMoved, iVertex));
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    const test::Bytes vAfter = SectionBytes(pzSet->GetSection(iSection), nKey);
    // If the move left the bytes as they were, the comparisons after undo and redo would prove
    // nothing.
    ASSERT_NE(vBefore, vAfter);

    // Read access only: the plain getter prepares the volume for a change.
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    const KxmTriangleSet* pzBack = pzVolume->GetTriangleSetReadOnly();
    ASSERT_NE(nullptr, pzBack);
    EXPECT_EQ(vBefore, SectionBytes(pzBack->GetSection(iSection), nKey));
    // Equal contents are not enough: the slot and the restored element must share one section, or
    // later changes would reach only one of them.
    EXPECT_EQ(pzBack->GetSection(iSection), pzBack->GetSectionElements()[static_cast<size_t>(iSection)]->GetSection());
    EXPECT_EQ(vModelBefore, ModelBytes());
    ASSERT_TRUE(m_pUndo->IsRedoable());
    ASSERT_TRUE(m_pUndo->Redo(false));
    pzBack = pzVolume->GetTriangleSetReadOnly();
    EXPECT_EQ(vAfter, SectionBytes(pzBack->GetSection(iSection), nKey));
    const KxmPolygonSetPoint q = pzBack->GetVertexCoord(iVertex);
    // -3.0 has an exact value both as float and as double, so plain equality holds after the
    // conversion.
    EXPECT_EQ(-3.0, q[1]);

    {
        // Blocking is asked of the class and not of a guard object, so nested guards share one
        // state and the end of one must not switch it off for the other.
        KxmTriangleSetNotifyBlocker zOuter;
        EXPECT_TRUE(KxmTriangleSetNotifyBlocker::IsBlocking());
        {
            KxmTriangleSetNotifyBlocker zInner;
            EXPECT_TRUE(KxmTriangleSetNotifyBlocker::IsBlocking());
        }
        // The inner guard's end leaves the outer one in force.
        EXPECT_TRUE(KxmTriangleSetNotifyBlocker::IsBlocking());
    }
    EXPECT_FALSE(KxmTriangleSetNotifyBlocker::IsBlocking());
}

TEST_F(KxmTriangleSetSectionTest, UndoOfATransformedVolumeGivesBackThePoints)
{
    KxmPolygonVolumePtr pzVolume = MakeTriangleVolume();
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    const KxmTriangleSet* pzSet = pzVolume->GetTriangleSetReadOnly();
    std::vector<int64_t> vVertex(4);
    ASSERT_EQ(4, pzSet->GetAllVertexIndex(4, vVertex.data()));
    // The coordinates are copied out, because the transform changes what the set returns for the
    // same vertices.
    std::vector<KxmPolygonSetPoint> vBefore;
    for (int64_t v : vVertex)
        vBefore.push_back(pzSet->GetVertexCoord(v));

    // The matrix is stored row by row with the move in each row's fourth place: x becomes 2x + 1,
    // while y and z are doubled. A vertex at x = 1 thus goes to 3.
    const double adScale[16] = {2, 0, 0, 1, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    pzVolume->Transform(0.0, adScale);
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    pzSet = pzVolume->GetTriangleSetReadOnly();
    EXPECT_EQ(2.0 * vBefore[1][0] + 1.0, pzSet->GetVertexCoord(vVertex[1])[0]);

    ASSERT_TRUE(m_pUndo->Undo(false, false));
    pzSet = pzVolume->GetTriangleSetReadOnly();
    ASSERT_NE(nullptr, pzSet);
    ASSERT_EQ(pzSet->GetSectionCount(), static_cast<int64_t>(pzSet->GetSectionElements().size()));
    // Equality is exact here: the old points themselves must come back, not the rounded result of
    // an inverse transform.
    for (size_t i = 0; i < vVertex.size(); ++i)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(vBefore[i][r], pzSet->GetVertexCoord(vVertex[i])[r]) << i << " " << r;
    // Undo has to leave each slot and its element on the same section again, not merely restore
    // the coordinates.
    for (int64_t i = 0; i < pzSet->GetSectionCount(); ++i)
        EXPECT_EQ(pzSet->GetSection(i), pzSet->GetSectionElements()[static_cast<size_t>(i)]->GetSection());
}

// A split of a full leaf of an attached set: the two new sections get the
// storage's columns and elements of their own.
TEST_F(KxmTriangleSetSectionTest, SplitSectionsGetColumnsAndElements)
{
    KxmPolygonVolumePtr pzVolume = MakeTriangleVolume();
    KxmTriangleSet* pzSet = pzVolume->GetTriangleSet();
    int32_t iAttribute = -1, iWork = -1;
    // The columns are added before the split, so the new sections can only get them from the
    // storage. The 1 and the 2 passed here are the type and value size looked for in the new
    // sections.
    ASSERT_TRUE(pzSet->AddAttributeColumn(0, "Weight", 1, &iAttribute));
    ASSERT_TRUE(pzSet->AddWorkColumn(0, "Mark", 2, &iWork));
    const int64_t nSection = pzSet->GetSectionCount();
    for (int64_t i = 0; i < nSection; ++i) {
        KxmEpSection* pzSection = pzSet->GetSection(i);
        // Each section is filled with deleted vertices to one above the limit, so the next
        // AddVertex finds no section with room and must split. The position arrays hold three
        // numbers per vertex and have to grow along; double positions are resized only where a
        // section has them.
        pzSection->m_vVertex.resize(KxmEpMultiTriangle::SectionElementLimit + 1, {0, 0, KXM_EP_ID_DELETED, nullptr});
        pzSection->m_vfPosition.resize(3 * pzSection->m_vVertex.size(), 0.0f);
        if (!pzSection->m_vdPosition.empty())
            pzSection->m_vdPosition.resize(3 * pzSection->m_vVertex.size(), 0.0);
    }
    const float af[3] = {0.25f, 0.5f, 0.0f};
    int64_t iVertex = -1;
    ASSERT_TRUE(pzSet->AddVertex(af, &iVertex));
    ASSERT_EQ(nSection + 2, pzSet->GetSectionCount());
    // The split adds two sections at the end of the list, so the new ones have the indices
    // nSection and nSection + 1.
    const std::vector<KxmTriangleSetSectionPtr>& vpElement = pzSet->GetSectionElements();
    ASSERT_EQ(static_cast<size_t>(nSection + 2), vpElement.size());
    for (int64_t i = nSection; i < nSection + 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pzSet->GetSection(i), vpElement[static_cast<size_t>(i)]->GetSection());
        EXPECT_TRUE(pzSet->GetSection(i)->m_bAttached);
        const KxmEpAdditionalData* pzAttribute = pzSet->GetColumns(pzSet->GetSection(i), 0, 0)->GetForRead();
        const KxmEpAdditionalData* pzWork = pzSet->GetColumns(pzSet->GetSection(i), 1, 0)->GetForRead();
        // The start value 9 differs from the expected 1, so a call that leaves the output
        // untouched cannot pass.
        uint32_t nType = 9;
        int32_t nSize = 0;
        ASSERT_TRUE(pzAttribute->GetColumnType(static_cast<uint32_t>(iAttribute), &nType));
        EXPECT_EQ(1u, nType);
        ASSERT_TRUE(pzWork->GetColumnValueSize(static_cast<uint32_t>(iWork), &nSize));
        EXPECT_EQ(2, nSize);
    }
    const float fWeight = 1.5f;
    // Writing and reading the new vertex's weight shows that the column has room for it after the
    // split, not just a description.
    EXPECT_TRUE(pzSet->SetAttributeValue(0, iVertex, iAttribute, &fWeight));
    float fBack = 0.0f;
    ASSERT_TRUE(pzSet->GetAttributeValue(0, iVertex, iAttribute, &fBack));
    EXPECT_EQ(fWeight, fBack);
}

// A model file carries the storage with its sections; the set read back
// makes its section elements again and writes the same bytes.
TEST(KxmTriangleSetFileTest, AModelWithATriangleVolumeReadsBackEqual)
{
    KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    pzModel->GetModelComponentForVuqInternalUse();
    KxmComponentPtr pzPart = pzModel->CreateComponent(3);
    KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
    pzPart->GetComponentScope()->AddRepresentation(pzRep);
    KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(pzRep);
    KxmDefaultPolygonSet* pSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
    // The points form two rows: (k,0) gets index 2k + 1 and (k,1) gets 2k + 2, since indices count
    // from 1.
    for (int k = 0; k < 6; ++k) {
        pSet->AddVertex({double(k), 0, 0});
        pSet->AddVertex({double(k), 1, 0});
    }
    for (int64_t k = 0; k < 5; ++k) {
        // Each step splits the cell between x = k and k + 1 into two triangles. For k = 0 they are
        // 1, 3, 4 and 1, 4, 2, and five cells make the 10 polygons checked after the conversion.
        const int64_t a1[] = {2 * k + 1, 2 * k + 3, 2 * k + 4};
        const int64_t a2[] = {2 * k + 1, 2 * k + 4, 2 * k + 2};
        pSet->AddPolygon(3, a1, nullptr, nullptr);
        pSet->AddPolygon(3, a2, nullptr, nullptr);
    }
    pzVolume->ConvertToTriangleSetType();
    const KxmTriangleSet* pzSet = pzVolume->GetTriangleSetReadOnly();
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(10, pzSet->GetAllPolygonIndex(0, nullptr));

    const test::Bytes v = QrvWriteSessionArchive(pzSession, true);
    KxmModelSessionPtr pzRead = QrvNewMoxSession();
    QrvReadSessionArchive(pzRead, v);
    // Equal bytes show that nothing is lost between reading and writing again. Data that the
    // writer leaves out both times would go unnoticed, so the set itself is compared as well.
    EXPECT_EQ(v, QrvWriteSessionArchive(pzRead, true));

    KxmCompRepPtr pzRepBack = pzRead->GetModel()->LookupComponentByID(1)->GetFirstCompRep();
    ASSERT_FALSE(pzRepBack.IsNull());
    KxmPolygonVolumePtr pzVolumeBack;
    ASSERT_TRUE(KxmSmartPtr<KxmObject>(pzRepBack->GetCompRepScope()->GetChildElementList().CollectMembers()[0])
                    .DynamicCast(pzVolumeBack));
    const KxmTriangleSet* pzBack = pzVolumeBack->GetTriangleSetReadOnly();
    ASSERT_NE(nullptr, pzBack);
    EXPECT_TRUE(pzBack->IsEqualTo(*pzSet));
    EXPECT_EQ(pzVolumeBack.Get(), pzBack->GetPolygonVolume());
    ASSERT_EQ(pzBack->GetSectionCount(), static_cast<int64_t>(pzBack->GetSectionElements().size()));
    for (int64_t i = 0; i < pzBack->GetSectionCount(); ++i) {
        // The element's own file form has no section contents, so it must have taken over the one
        // the storage read, and the slot and element must agree.
        EXPECT_EQ(pzBack->GetSection(i), pzBack->GetSectionElements()[static_cast<size_t>(i)]->GetSection());
        EXPECT_TRUE(pzBack->GetSection(i)->m_bAttached);
    }
}

} // namespace mox
