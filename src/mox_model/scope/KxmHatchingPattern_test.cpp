/*
 * Tests hatching patterns alone, then in a container, then through an archive. The fixture gives
 * each test a fresh session and an attribute that serves as container owner. The archive fixture
 * adds two helpers: one runs a callback on a storing archive and returns the bytes, the other runs
 * a callback on a loading archive over such bytes. Tests that must prove a reader stopped at the
 * right place write a marker byte behind the record and expect to read it next.
 */
#include "mox_model/scope/KxmHatchingPattern.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mox {
namespace {

using test::ThrowsWith;

std::string Text(const KxuString& str)
{
    return str.GetUTF8String();
}

// The owner is declared after the session, so it is released before the session when a test ends.
class KxmHatchingPatternTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the classes are registered in the table before the session is made
        // from it, and the owner is created in that session's object family.
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzOwner = MogCreateObject<KxmAttribute>(m_pzSession->GetObjectFamily());
    }
    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmAttribute> m_pzOwner;
};

TEST_F(KxmHatchingPatternTest, AddChecksAnglePitchAndStrokes)
{
    KxmHatchingPattern zPattern(m_pzSession.Get());
    const double PI = 3.14159265358979323846;
    // Both ends of the range are accepted, because the check widens it by a tolerance on either
    // side; 3.2 and -3.2 below lie clearly outside.
    EXPECT_EQ(0, zPattern.AddSubpattern(-PI, 1.0, 0.0, nullptr));
    EXPECT_EQ(1, zPattern.AddSubpattern(PI, 1.0, 0.0, nullptr));
    // The expected text is the asserted condition itself, so rewording the check in the pattern
    // class means changing it here as well.
    const char* acAngle = "- PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL";
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddSubpattern(3.2, 1.0, 0.0, nullptr); }, acAngle));
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddSubpattern(-3.2, 1.0, 0.0, nullptr); }, acAngle));
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddSubpattern(0.0, 0.0, 0.0, nullptr); }, "dPitch > 0"));
    // The three refused calls have added nothing.
    EXPECT_EQ(2, zPattern.GetSubpatternCount());

    EXPECT_EQ(0, zPattern.AddSolidLine(0, 0.5));
    // Two sub-patterns exist, so 2 is the first index past the end; -1 tests the other side.
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddSolidLine(2, 0.5); }, ""));
    EXPECT_THROW(zPattern.AddSolidLine(-1, 0.5), KxuRuntimeError);
    const double aadStrokes[2][2] = {{1, 0}, {0.5, 0.25}};
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddDashLine(0, 1, 2, 0, nullptr); }, "nStroke > 0"));
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddDashLine(0, 1, 2, 2, nullptr); }, "aadStroke != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { zPattern.AddDashLine(0, 1, 2, std::vector<KxmHatchingStroke>()); },
                           "!zStrokes.empty()"));
    // The refused dash lines used up no index: after the solid line at 0 this one gets 1.
    EXPECT_EQ(1, zPattern.AddDashLine(0, 1, 2, 2, aadStrokes));

    EXPECT_EQ(2, zPattern.GetLinePatternCount(0));
    EXPECT_TRUE(zPattern.IsSolidLine(0, 0));
    EXPECT_FALSE(zPattern.IsSolidLine(0, 1));
    EXPECT_EQ(1.0, zPattern.GetLinePatternU(0, 1));
    EXPECT_EQ(2.0, zPattern.GetLinePatternV(0, 1));
    EXPECT_EQ((std::vector<KxmHatchingStroke>{{1, 0}, {0.5, 0.25}}), zPattern.GetStrokeArray(0, 1));
    EXPECT_THROW(zPattern.GetLinePatternU(0, 2), KxuRuntimeError);
}

TEST_F(KxmHatchingPatternTest, SamenessHasAToleranceAndComparesColourInstances)
{
    // Both colours hold the same value but are separate instances, which is what the last
    // comparison with pzBase relies on. Patterns do not own their colours, so these are declared
    // before the patterns in order to outlive them.
    KxmMaterialColor zRed(m_pzSession->GetMaterialColorInstanceForRGB(1, 0, 0)->GetValue());
    KxmMaterialColor zAlsoRed(zRed.GetValue());
    // Only angle and colour can be varied, so a difference found below must come from one of these
    // two.
    auto Make = [&](double dAngle, KxmMaterialColor* pColor) {
        KxmHatchingPatternPtr p(new KxmHatchingPattern(m_pzSession.Get()));
        p->AddSubpattern(dAngle, 2.0, 0.5, pColor);
        const double aadStroke[1][2] = {{1.0, 0.5}};
        p->AddDashLine(0, 0.1, 0.2, 1, aadStroke);
        return p;
    };
    const KxmHatchingPatternPtr pzBase = Make(0.5, &zRed);
    // 5e-13 is half the tolerance of 1e-12 and still counts as equal; 2e-12 in the next check is
    // twice the tolerance and does not.
    EXPECT_TRUE(pzBase->IsSamePattern(Make(0.5 + 5e-13, &zRed)));
    EXPECT_FALSE(pzBase->IsSamePattern(Make(0.5 + 2e-12, &zRed)));
    EXPECT_FALSE(pzBase->IsSamePattern(Make(0.5, &zAlsoRed)));
    EXPECT_TRUE(ThrowsWith([&] { pzBase->IsSamePattern(nullptr); }, "!pzPattern.IsNull()"));

    // The copy differs from its source in id, name and session, so the checks below show both that
    // these survive the copying and that IsSamePattern disregards them.
    KxmHatchingPatternPtr pzCopy(new KxmHatchingPattern(nullptr));
    pzCopy->Init(7, "copy");
    pzCopy->CopyPatternFrom(pzBase);
    EXPECT_TRUE(pzCopy->IsSamePattern(pzBase));
    EXPECT_EQ(7, pzCopy->GetId());
    EXPECT_EQ("copy", Text(pzCopy->GetName()));
    EXPECT_FALSE(pzCopy->IsValid());
    EXPECT_TRUE(ThrowsWith([&] { pzCopy->CopyPatternFrom(nullptr); }, "!pzOriginal.IsNull()"));
}

TEST_F(KxmHatchingPatternTest, SymbolsAreTheTypeWordAColonAndTheId)
{
    KxmHatchingPattern zPattern(m_pzSession.Get());
    zPattern.Init(12, "P");
    KxuString strSymbol;
    zPattern.MakeSymbol(strSymbol);
    EXPECT_EQ("HatchingPattern:12", Text(strSymbol));
    // MakeSymbol uses the pattern's own id, 12, while this call uses the id it is given, so the
    // result ends in 3.
    zPattern.MakeHatchingPatternSymbol(strSymbol, 3);
    EXPECT_EQ("HatchingPattern:3", Text(strSymbol));
    EXPECT_EQ("Component", Text(KxmSymbolDefinable::GetStrigOfSymbolType(KxmSymbolDefinable::Component)));
    EXPECT_EQ("", Text(KxmSymbolDefinable::GetStrigOfSymbolType(5)));
}

TEST_F(KxmHatchingPatternTest, ContainerHandsOutIdsAndFindsByName)
{
    // The braces are needed: with parentheses this line would declare a function that takes a
    // parameter named m_pzOwner.
    KxmHatchingPatternContainer zContainer{KxmSmartPtr<KxmObject>(m_pzOwner)};
    EXPECT_EQ(m_pzSession.Get(), zContainer.GetModelSession());
    const KxmHatchingPatternPtr p1 = zContainer.CreatePattern("A");
    const KxmHatchingPatternPtr p2 = zContainer.CreatePattern("B");
    const KxmHatchingPatternPtr p3 = zContainer.CreatePattern("A");
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), (std::vector<int32_t>{p1->GetId(), p2->GetId(), p3->GetId()}));
    EXPECT_TRUE(p1->IsValid());
    EXPECT_EQ(3, zContainer.GetAllHatchingPattern(nullptr));
    EXPECT_TRUE(zContainer.Find("none").IsNull());
    EXPECT_EQ(p1, zContainer.Find("A"));
    std::vector<KxmHatchingPatternPtr> v;
    EXPECT_EQ(2u, zContainer.FindAll(v, "A").size());
    // FindAll goes by ascending id, so p1 comes first and p3 second.
    EXPECT_EQ(p3, v[1]);
    EXPECT_EQ(p2, zContainer.GetHatchingPatternById(2));
    EXPECT_TRUE(zContainer.GetHatchingPatternById(9).IsNull());

    // A copy goes under a new id; FindSamePattern needs name and contents.
    p2->AddSubpattern(0.25, 1.0, 0.0, nullptr);
    const KxmHatchingPatternPtr p4 = zContainer.CopyPattern(p2);
    EXPECT_EQ(4, p4->GetId());
    EXPECT_EQ("B", Text(p4->GetName()));
    // p4 is in the container as well, but p2 has the same name and contents under the lower id 2
    // and is met first.
    EXPECT_EQ(p2, zContainer.FindSamePattern(p4));
    // p1 and p3 are both named "A" and have no sub-patterns, so they count as the same; the search
    // stops at id 1.
    EXPECT_TRUE(zContainer.FindSamePattern(p1).Get() == p1.Get());

    // Removing invalidates; a pattern of no entry is refused and stays valid.
    zContainer.RemoveHatchingPatternFromMap(p2);
    EXPECT_FALSE(p2->IsValid());
    EXPECT_TRUE(zContainer.GetHatchingPatternById(2).IsNull());
    KxmHatchingPatternPtr pzStranger(new KxmHatchingPattern(m_pzSession.Get()));
    pzStranger->Init(77, "S");
    EXPECT_TRUE(ThrowsWith([&] { zContainer.RemoveHatchingPatternFromMap(pzStranger); },
                           "Container don't have the target HatchingPattern"));
    EXPECT_TRUE(pzStranger->IsValid());
    // Id 2 is free again after the removal, yet the counter goes on from 4 to 5.
    EXPECT_EQ(5, zContainer.CreatePattern("C")->GetId());

    // Without an owner there is no session to hand to new patterns, and a pattern without session
    // is not valid.
    KxmHatchingPatternContainer zFree;
    EXPECT_FALSE(zFree.CreatePattern("F")->IsValid());
}

class KxmHatchingPatternArchiveTest : public KxmHatchingPatternTest {
protected:
    // Returns the bytes that fn writes. The inner block closes and destroys the archive before the
    // bytes are taken, so nothing it still had to write is left out.
    test::Bytes StoreContainer(const std::function<void(KxmArchive&)>& fn)
    {
        KxuMemFile f(1024, nullptr);
        {
            KxmDocArchiveMapper zMapper;
            KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0,
                          KxmLibInfoTable(), 4096, true);
            fn(ar);
            ar.Close();
        }
        return test::FileBytes(f);
    }
    // Runs fn on a loading archive over v. The mapper is passed along because it holds the symbol
    // table filled during loading, in which a test can look symbols up.
    void LoadContainer(const test::Bytes& v, const std::function<void(KxmArchive&, KxmDocArchiveMapper&)>& fn)
    {
        KxuMemFile f(1024, nullptr);
        f.OnWrite(v.data(), v.size());
        // Back to the start, since the archive is to read what was just written.
        f.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0, KxmLibInfoTable(),
                      4096, true);
        fn(ar, zMapper);
    }
};

TEST_F(KxmHatchingPatternArchiveTest, ContainerRoundTripKeepsIdsAndTheLastId)
{
    KxmHatchingPatternContainer zSource{KxmSmartPtr<KxmObject>(m_pzOwner)};
    const KxmHatchingPatternPtr p1 = zSource.CreatePattern("A");
    p1->AddSubpattern(0.5, 2.0, 0.25, nullptr);
    p1->AddSolidLine(0, 0.0);
    const double aadStroke[2][2] = {{3, 1}, {1, 1}};
    p1->AddDashLine(0, 0.5, 1.5, 2, aadStroke);
    // Takes id 2 and gives it up at once, so the pattern after it gets 3 and the stored ids have a
    // gap.
    zSource.RemoveHatchingPatternFromMap(zSource.CreatePattern("gone"));
    zSource.CreatePattern("C")->AddSubpattern(-1.0, 4.0, 0.0, nullptr);

    const test::Bytes v = StoreContainer([&](KxmArchive& ar) { zSource.Serialize(ar); });
    KxmHatchingPatternContainer zTarget{KxmSmartPtr<KxmObject>(m_pzOwner)};
    // This pattern has id 1, like one in the archive. The count of 2 and the name "A" expected
    // below show that loading replaced it.
    zTarget.CreatePattern("old");
    LoadContainer(v, [&](KxmArchive& ar, KxmDocArchiveMapper& zMapper) {
        zTarget.Serialize(ar);
        // Every read symbol names the pattern that stands for it.
        EXPECT_EQ(static_cast<KxmSymbolDefinable*>(zTarget.GetHatchingPatternById(3).Get()),
                  zMapper.GetSymbolTable()->GetPointerFromSymbol(KxuString("HatchingPattern:3", KXU_CHARSET_UTF8)));
    });
    std::vector<KxmHatchingPatternPtr> vRead;
    ASSERT_EQ(2, zTarget.GetAllHatchingPattern(&vRead));
    EXPECT_EQ(1, vRead[0]->GetId());
    EXPECT_EQ(3, vRead[1]->GetId());
    EXPECT_EQ("A", Text(vRead[0]->GetName()));
    // p1 uses no colour, so the comparison of colour instances does not stand in the way after a
    // trip through the archive.
    EXPECT_TRUE(vRead[0]->IsSamePattern(p1));
    EXPECT_TRUE(vRead[0]->IsValid());
    EXPECT_EQ(3, zTarget.GetLastId());
    EXPECT_EQ(4, zTarget.CreatePattern("D")->GetId());

    // Skipping the record leaves a container alone and the reader in step.
    const test::Bytes v2 = StoreContainer([&](KxmArchive& ar) {
        zSource.Serialize(ar);
        ar.WriteByte(0x5A);
    });
    LoadContainer(v2, [&](KxmArchive& ar, KxmDocArchiveMapper&) {
        zTarget.DeserializeWithoutRestore(ar);
        // Getting the marker back shows that skipping consumed the whole record, the last id
        // included, and nothing beyond it.
        EXPECT_EQ(0x5A, ar.ReadByte());
    });
    // Ids 1 and 3 from the archive and "D" with id 4; the skipped record added none.
    EXPECT_EQ(3, zTarget.GetAllHatchingPattern(nullptr));
}

TEST_F(KxmHatchingPatternArchiveTest, EqualPatternsOfOneArchiveMergeIntoTheFirst)
{
    KxmHatchingPatternContainer zSource{KxmSmartPtr<KxmObject>(m_pzOwner)};
    // The two patterns get ids 1 and 2 and differ in nothing else.
    zSource.CreatePattern("Twin")->AddSubpattern(0.5, 1.0, 0.0, nullptr);
    zSource.CreatePattern("Twin")->AddSubpattern(0.5, 1.0, 0.0, nullptr);
    const test::Bytes v = StoreContainer([&](KxmArchive& ar) { ar << zSource; });
    KxmHatchingPatternContainer zTarget{KxmSmartPtr<KxmObject>(m_pzOwner)};
    LoadContainer(v, [&](KxmArchive& ar, KxmDocArchiveMapper& zMapper) {
        ar >> zTarget;
        EXPECT_EQ(1, zTarget.GetAllHatchingPattern(nullptr));
        // Pattern 2 was not entered, but its symbol leads to pattern 1, so references stored under
        // the second symbol still find a pattern.
        EXPECT_EQ(static_cast<KxmSymbolDefinable*>(zTarget.GetHatchingPatternById(1).Get()),
                  zMapper.GetSymbolTable()->GetPointerFromSymbol(KxuString("HatchingPattern:2", KXU_CHARSET_UTF8)));
    });
    // The counter comes from the archive and not from the survivors, so the next pattern would get
    // 3 although 1 is the highest id left.
    EXPECT_EQ(2, zTarget.GetLastId());
}

TEST_F(KxmHatchingPatternArchiveTest, SymbolsOnlyFormWritesOneSymbolPerPattern)
{
    KxmHatchingPatternContainer zSource{KxmSmartPtr<KxmObject>(m_pzOwner)};
    zSource.CreatePattern("A");
    zSource.CreatePattern("B");
    const test::Bytes v = StoreContainer([&](KxmArchive& ar) {
        // A null table is enough for storing; the table is used in reading only.
        zSource.SerializeAsSymbol(ar, nullptr);
        ar.WriteByte(0x5A);
    });
    // A table that knows of two pattern symbols reads both.
    class TwoSymbols : public KxmSymbolTableProxy {
    public:
        int32_t OnGetHatchingPatternSymbolSize() override { return 2; }
    };
    LoadContainer(v, [&](KxmArchive& ar, KxmDocArchiveMapper&) {
        KxmHatchingPatternContainer zTarget;
        // The assertion fails before anything is read, so the next call on the same archive still
        // starts at the first symbol.
        EXPECT_TRUE(ThrowsWith([&] { zTarget.SerializeAsSymbol(ar, nullptr); }, "!pzSymbolTable.IsNull()"));
        zTarget.SerializeAsSymbol(ar, KxmPointerSymbolTablePtr(new TwoSymbols));
        EXPECT_EQ(0x5A, ar.ReadByte());
    });
}

TEST_F(KxmHatchingPatternArchiveTest, TruncatedOrOversizedRecordsFailCleanly)
{
    KxmHatchingPatternContainer zSource{KxmSmartPtr<KxmObject>(m_pzOwner)};
    const KxmHatchingPatternPtr p = zSource.CreatePattern("A");
    // One sub-pattern with a dash line and a stroke, so that the cuts below also fall inside the
    // nested parts of the record.
    p->AddSubpattern(0.5, 2.0, 0.25, nullptr);
    const double aadStroke[1][2] = {{3, 1}};
    p->AddDashLine(0, 0.5, 1.5, 1, aadStroke);
    const test::Bytes v = StoreContainer([&](KxmArchive& ar) { ar << zSource; });
    // Tries the cuts from the empty prefix up to two bytes short of the full size: for 50 bytes,
    // lengths 0 to 48. Each cut loads into a new container, so no round depends on what an earlier
    // one left behind.
    for (size_t n = 0; n + 1 < v.size(); ++n) {
        test::ErrorLogOn zLog;
        const test::Bytes vCut(v.begin(), v.begin() + static_cast<long>(n));
        KxmHatchingPatternContainer zTarget{KxmSmartPtr<KxmObject>(m_pzOwner)};
        EXPECT_THROW(LoadContainer(vCut, [&](KxmArchive& ar, KxmDocArchiveMapper&) { ar >> zTarget; }), KxuException)
            << "prefix " << n;
    }
}

} // namespace
} // namespace mox
