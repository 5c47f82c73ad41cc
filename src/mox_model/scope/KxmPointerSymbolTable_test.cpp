/*
 * Tests the symbol tables against real model sessions: lookups, counts and chaining first, then
 * the archive paths that write pattern symbols and need their number to read them back. The base
 * fixture builds a session, and the archive fixture adds an in-memory store and load with a marker
 * byte behind the contents, which shows whether the reader stopped where the writer did. The tests
 * rely on patterns getting ids from 1 in order of creation and on symbols of the form
 * "HatchingPattern:" plus the id.
 */
#include "mox_model/scope/KxmPointerSymbolTable.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmCompRepScopeSerializer.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace mox {
namespace {

using test::ThrowsWith;

KxuString Utf8(const char* ac)
{
    return KxuString(ac, KXU_CHARSET_UTF8);
}

// Converts to the base type the tables return, so that EXPECT_EQ compares pointers of one type.
KxmSymbolDefinable* Definable(const KxmHatchingPatternPtr& pzPattern)
{
    return static_cast<KxmSymbolDefinable*>(pzPattern.Get());
}

// A component stand-in: a definable of the other symbol type.
class TstComponentSymbol : public KxmSymbolDefinable {
public:
    // Any type other than HatchingPattern is left out of the pointer mapper's count.
    int32_t GetSymbolType() const override { return KxmSymbolDefinable::Component; }
    void OnGetSymbolPostfixFromId(KxuString& strPostfix, int32_t iId) const override
    {
        strPostfix = KxuString(std::to_string(iId), KXU_CHARSET_UTF8);
    }
    // The 7 agrees with the "Component:7" that the tests map by hand.
    void OnGetSymbolPostfix(KxuString& strPostfix) const override { OnGetSymbolPostfixFromId(strPostfix, 7); }
};

// Each test gets a new session, so pattern ids start at 1 again.
class KxmPatternSymbolTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The class table is filled before the session is made from it.
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    KxmHatchingPatternContainer& Patterns() { return m_pzSession->GetModel()->ModifyHatchingPatternContainer(); }
    // Has the container build a table of its present patterns. It comes back through the out
    // parameter, and the returned pointer ends up as its only holder.
    KxmPointerSymbolTablePtr MakeMapper()
    {
        KxmPointerSymbolTablePtr pzTable;
        Patterns().MakeHatchingPatternSymbolMapper(pzTable);
        return pzTable;
    }

    // Hatching mappers keep a bare pointer to this session. As a fixture member it outlives the
    // local tables of a test.
    KxmModelSessionPtr m_pzSession;
};

TEST_F(KxmPatternSymbolTableTest, PointerMapperCountsOnlyHatchingPatternTargets)
{
    const KxmHatchingPatternPtr p1 = Patterns().CreatePattern("A");
    const KxmHatchingPatternPtr p2 = Patterns().CreatePattern("B");
    TstComponentSymbol zComponent;

    KxmPointerSymbolMapperPtr pzMapper(new KxmPointerSymbolMapper());
    EXPECT_EQ(0, pzMapper->OnGetHatchingPatternSymbolSize());
    pzMapper->MapPointerSymbol(Utf8("HatchingPattern:1"), Definable(p1));
    pzMapper->MapPointerSymbol(Utf8("Component:7"), &zComponent);
    // A null target takes the symbol like any other, which the second mapping of it below depends
    // on.
    pzMapper->MapPointerSymbol(Utf8("HatchingPattern:9"), nullptr);
    pzMapper->MapPointerSymbol(Utf8("HatchingPattern:2"), Definable(p2));
    // A second entry for a symbol already held changes nothing.
    pzMapper->MapPointerSymbol(Utf8("HatchingPattern:9"), Definable(p1));
    // Of four distinct symbols, 1 and 2 lead to patterns, the component has the other type and 9
    // holds null, which leaves 2. Had the second mapping of 9 replaced the null, this would be 3.
    EXPECT_EQ(2, pzMapper->OnGetHatchingPatternSymbolSize());
    EXPECT_EQ(nullptr, pzMapper->GetPointerFromSymbol(Utf8("HatchingPattern:9")));

    // Its own count, not the inner table's, once it has a map.
    pzMapper->m_pzInnerTable = MakeMapper();
    // The inner table has two entries as well, so adding its count would give 4.
    EXPECT_EQ(2, pzMapper->OnGetHatchingPatternSymbolSize());
}

TEST_F(KxmPatternSymbolTableTest, ContainerMapperResolvesAgainstTheCurrentPatterns)
{
    const KxmHatchingPatternPtr p1 = Patterns().CreatePattern("A");
    const KxmHatchingPatternPtr p2 = Patterns().CreatePattern("B");
    const KxmHatchingPatternPtr p3 = Patterns().CreatePattern("C");
    // Leaves a gap in the ids: the third pattern keeps id 3 and is not renumbered.
    Patterns().RemoveHatchingPatternFromMap(p2);

    const KxmPointerSymbolTablePtr pzTable = MakeMapper();
    EXPECT_EQ(1, pzTable->GetRefCount());
    EXPECT_EQ(2, pzTable->OnGetHatchingPatternSymbolSize());
    EXPECT_EQ(Definable(p1), pzTable->OnFindPointer(Utf8("HatchingPattern:1")));
    // The same text in another character set finds the entry, because the keys are compared in
    // their UTF-8 form.
    EXPECT_EQ(Definable(p3), pzTable->OnFindPointer(KxuString("HatchingPattern:3", KXU_CHARSET_ACP)));
    // Pattern 2 went before the table was made, so it has no entry at all. Pattern 3 further down
    // is the other case: its entry stays while the pattern goes.
    EXPECT_EQ(nullptr, pzTable->OnFindPointer(Utf8("HatchingPattern:2")));
    // This mapper ignores the representation it is given, so an empty pointer will do.
    EXPECT_TRUE(pzTable->OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()));
    EXPECT_TRUE(ThrowsWith([&] { pzTable->OnFindPointer(KxuString()); }, "!strSymbol.empty()"));

    // One more pattern: the counts differ.
    const KxmHatchingPatternPtr p4 = Patterns().CreatePattern("D");
    // Two entries now stand against three patterns.
    EXPECT_FALSE(pzTable->OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()));
    // As many patterns again, but the entry of id 3 names nothing now.
    Patterns().RemoveHatchingPatternFromMap(p3);
    EXPECT_EQ(nullptr, pzTable->OnFindPointer(Utf8("HatchingPattern:3")));
    // The model holds patterns 1 and 4 against entries for 1 and 3, so the count check passes and
    // the lookup of id 3 gives the answer.
    EXPECT_FALSE(pzTable->OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()));
}

TEST_F(KxmPatternSymbolTableTest, HatchingMapperEntriesAndItsChain)
{
    const KxmHatchingPatternPtr p1 = Patterns().CreatePattern("A");
    // Built by hand, not by the container, so that the test can choose keys and ids that do not
    // belong together.
    KxuRefCountPtr<KxmHatchingPatternSymbolMapper, KxmPointerSymbolTableRefPolicy> pzMapper(
        new KxmHatchingPatternSymbolMapper(m_pzSession.Get()));
    pzMapper->MapPointerSymbol(Utf8("X"), 1);
    pzMapper->MapPointerSymbol(Utf8("X"), 5);
    EXPECT_EQ(1, pzMapper->OnGetHatchingPatternSymbolSize());
    // Also shows that the second mapping was ignored: the model has no pattern 5, so that id would
    // have given null.
    EXPECT_EQ(Definable(p1), pzMapper->OnFindPointer(Utf8("X")));
    // The entry's key is not the pattern's symbol.
    EXPECT_FALSE(pzMapper->OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()));
    EXPECT_TRUE(ThrowsWith([&] { pzMapper->MapPointerSymbol(KxuString(), 1); }, "!strSymbol.empty()"));

    // Symbols it does not hold go to the inner table.
    TstComponentSymbol zComponent;
    KxmPointerSymbolMapperPtr pzInner(new KxmPointerSymbolMapper());
    pzInner->MapPointerSymbol(Utf8("Component:7"), &zComponent);
    // With no inner table yet, the miss ends in null; the same lookup succeeds once the chain is
    // set.
    EXPECT_EQ(nullptr, pzMapper->OnFindPointer(Utf8("Component:7")));
    pzMapper->m_pzInnerTable = pzInner;
    EXPECT_EQ(&zComponent, pzMapper->OnFindPointer(Utf8("Component:7")));

    KxmHatchingPatternSymbolMapper zNoSession(nullptr);
    // The map is empty, yet this is no plain miss: the session is checked before the search.
    EXPECT_TRUE(ThrowsWith([&] { zNoSession.OnFindPointer(Utf8("X")); }, "m_pzModel != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { zNoSession.OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()); }, "m_pzModel != NULL"));

    // Only a container with a session can make a mapper.
    KxmHatchingPatternContainer zFree;
    KxmPointerSymbolTablePtr pzTable;
    EXPECT_TRUE(ThrowsWith([&] { zFree.MakeHatchingPatternSymbolMapper(pzTable); }, "pzModelSession != NULL"));
    // The failed call leaves the pointer null, so no half-made table reaches the caller.
    EXPECT_TRUE(pzTable.IsNull());
}

// The model contents of a neutral-format-3 representation file carry the
// hatching patterns as symbols only; the reader learns their number from
// the table it is given.
class KxmPatternSymbolArchiveTest : public KxmPatternSymbolTableTest {
protected:
    // Written directly behind the model contents. Load returns the byte at that place, which
    // equals this value only if the reader consumed exactly what was stored.
    static constexpr uint8_t MARK = 0x5A;

    test::Bytes Store(KxmDocArchiveMapper& zMapper)
    {
        KxuMemFile f(1024, nullptr);
        {
            // The archive has a block of its own, so it is closed and destroyed before the file's
            // bytes are collected.
            KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0,
                          KxmLibInfoTable(), 4096, true);
            // No table is passed when storing; the symbols written are collected in the archive
            // mapper's table, which the tests fetch afterwards.
            m_pzSession->SerializeModelContentsForQox3_3(ar, nullptr);
            ar.WriteByte(MARK);
            ar.Close();
        }
        return test::FileBytes(f);
    }
    // The byte that follows the model contents.
    uint8_t Load(const test::Bytes& v, const KxmPointerSymbolTablePtr& pzTable)
    {
        KxuMemFile f(1024, nullptr);
        f.OnWrite(v.data(), v.size());
        // Back to the start, since the write left the position at the end of the data.
        f.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(),
                      4096, true);
        // The table only has to supply the number of pattern symbols to read; when it is null the
        // model's own patterns are counted.
        m_pzSession->SerializeModelContentsForQox3_3(ar, pzTable);
        return ar.ReadByte();
    }
};

TEST_F(KxmPatternSymbolArchiveTest, SymbolsAreWrittenAndReadBackInStep)
{
    Patterns().CreatePattern("A")->AddSubpattern(0.5, 1.0, 0.0, nullptr);
    // Uses up id 2 and removes the pattern at once, so the stored ids are 1 and 3 and neither the
    // symbol nor the name of this one may appear.
    Patterns().RemoveHatchingPatternFromMap(Patterns().CreatePattern("gone"));
    Patterns().CreatePattern("C");

    KxmDocArchiveMapper zWriter;
    const test::Bytes v = Store(zWriter);
    // Each pattern's symbol, in ascending id, and nothing of the patterns' records.
    const std::string strBytes(v.begin(), v.end());
    const size_t n1 = strBytes.find("HatchingPattern:1");
    const size_t n3 = strBytes.find("HatchingPattern:3");
    ASSERT_NE(std::string::npos, n1);
    ASSERT_NE(std::string::npos, n3);
    EXPECT_LT(n1, n3);
    EXPECT_EQ(std::string::npos, strBytes.find("HatchingPattern:2"));
    EXPECT_EQ(std::string::npos, strBytes.find("gone"));
    // Closing the archive adds nothing behind the mark.
    EXPECT_EQ(MARK, v.back());

    // The writer's table knows the two pattern symbols it wrote.
    const KxmPointerSymbolTablePtr pzWritten(zWriter.GetSymbolTable().Get());
    EXPECT_EQ(2, pzWritten->OnGetHatchingPatternSymbolSize());
    EXPECT_EQ(MARK, Load(v, pzWritten));
    // Without a table the model's own patterns give the number.
    EXPECT_EQ(MARK, Load(v, nullptr));
    // A table that knows fewer symbols leaves the reader short of the mark.
    KxuRefCountPtr<KxmHatchingPatternSymbolMapper, KxmPointerSymbolTableRefPolicy> pzOne(
        new KxmHatchingPatternSymbolMapper(m_pzSession.Get()));
    // One entry makes the reader take one symbol of the two, so the next byte belongs to the
    // second symbol.
    pzOne->MapPointerSymbol(Utf8("HatchingPattern:1"), 1);
    EXPECT_NE(MARK, Load(v, KxmPointerSymbolTablePtr(pzOne)));
    // Reading leaves the patterns as they were.
    EXPECT_EQ(2, Patterns().GetAllHatchingPattern(nullptr));
}

TEST_F(KxmPatternSymbolArchiveTest, AModelWithoutPatternsWritesAndReadsNoSymbol)
{
    KxmDocArchiveMapper zWriter;
    const test::Bytes v = Store(zWriter);
    EXPECT_EQ(std::string::npos, std::string(v.begin(), v.end()).find("HatchingPattern"));
    EXPECT_EQ(0, zWriter.GetSymbolTable()->OnGetHatchingPatternSymbolSize());
    // With no patterns the number is 0, so the reader takes no symbol and lands on the mark.
    EXPECT_EQ(MARK, Load(v, nullptr));
}

// A representation file in the symbol form: its table holds the owning
// component's symbol beside the patterns', and only the patterns' count
// tells the reader how many symbols follow.
TEST_F(KxmPatternSymbolArchiveTest, ARepresentationFileReadsBackThroughItsSymbolTable)
{
    Patterns().CreatePattern("A");
    Patterns().CreatePattern("B");
    // Serves both sessions, so the representation read into has an owning component made the same
    // way as the one written.
    auto NewRep = [](const KxmModelSessionPtr& pzSession) {
        KxmComponentPtr pzPart = pzSession->GetModel()->CreateComponent(3);
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        pzPart->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
    };
    KxmCompRepPtr pzRep = NewRep(m_pzSession);
    KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(pzRep);
    KxmDefaultPolygonSet* pSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
    pSet->AddVertex({0, 0, 0});
    pSet->AddVertex({1, 0, 0});
    pSet->AddVertex({0, 1, 0});
    // Corners count vertices from 1 in the order they were added, so this is one triangle over all
    // three.
    const int64_t aiCorners[] = {1, 2, 3};
    pSet->AddPolygon(3, aiCorners, nullptr, nullptr);
    pSet->AddPolygonGroup(std::vector<int64_t>{1});
    // The name on the face is what the test looks for after reading.
    pzVolume->CreateFace(1)->SetTextProperty("$Name", "face");

    KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable(), 2);
    KxuMemFile zFile(1024, nullptr);
    // The returned table belongs with the bytes: Load needs it to resolve the symbols in them.
    const KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(pzRep, &zFile, false);
    ASSERT_FALSE(pzSymbols.IsNull());
    // Two patterns and the owning component make 3. The cast is needed because the base class has
    // no GetSymbolCount.
    EXPECT_EQ(3u, static_cast<KxmPointerSymbolMapper*>(pzSymbols.Get())->GetSymbolCount());
    // This, not the 3 entries, is the number of pattern symbols in the file; using 3 would make
    // the reader expect one too many.
    EXPECT_EQ(2, pzSymbols->OnGetHatchingPatternSymbolSize());
    const test::Bytes v = test::FileBytes(zFile);

    // Into a session without patterns: the table alone gives the count.
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    // Its own patterns would give a count of 0 where two symbols were written, so a correct read
    // shows that the table's count was used.
    const KxmModelSessionPtr pzOtherSession = KxmModelSession::CreateModel(pzTable);
    KxmCompRepPtr pzOther = NewRep(pzOtherSession);
    KxuMemFile zIn(1024, nullptr);
    zIn.OnWrite(v.data(), v.size());
    zIn.OnSeek(0, KxuFile::FROM_BEGIN);
    // The entries are bare pointers to objects of the first session, which therefore has to be
    // alive during the load.
    zSerializer.Load(pzOther, &zIn, pzSymbols, false);
    const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren =
        pzOther->GetCompRepScope()->GetChildElementList().CollectMembers();
    ASSERT_EQ(1u, vzChildren.size());
    KxmPolygonVolumePtr pzRead;
    ASSERT_TRUE(KxmSmartPtr<KxmObject>(vzChildren[0]).DynamicCast(pzRead));
    // The volume and its face come after the symbols in this check on purpose: a misplaced read
    // would hardly bring back one volume, one face and the right name.
    ASSERT_EQ(1u, pzRead->GetFaceCount());
    std::string strName;
    EXPECT_TRUE(pzRead->CollectFaces()[0]->GetTextProperty("$Name", &strName));
    EXPECT_EQ("face", strName);
    pzOther.Release();
    pzRep.Release();
}

} // namespace
} // namespace mox
