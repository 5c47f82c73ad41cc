/*
 * Stores a small representation into memory files, loads it into a second session and compares
 * what arrives. The strongest check is a second store of the loaded scope, which must give the
 * same bytes. Further tests follow the owning component's symbol through a subclass hook, the
 * scope's extra elements, a file written for the first library version, refused and cut input, and
 * the attached files. The fixture supplies one part whose representation holds a polygon volume
 * with one named face.
 */
#include "mox_model/archive/KxmCompRepScopeSerializer.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmExtraElement.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mox {
namespace {

using test::Bytes;

std::string ContentOf(const KxmAbstractStoredFilePtr& pzFile)
{
    KxuMemFile zOut(64, nullptr);
    pzFile->CopyTo(&zOut);
    const Bytes v = test::FileBytes(zOut);
    // Built from the byte range and not from a C string, so zero bytes in the content survive.
    return std::string(v.begin(), v.end());
}

void AddFile(KxmAttachedFileMap& zMap, const char* acId, const std::string& strBytes)
{
    KxuMemFile zSource(64, nullptr);
    zSource.OnWrite(strBytes.data(), strBytes.size());
    // Writing leaves the position at the end, so the source is rewound before the map reads it.
    // The source is gone when this function returns, yet the tests read the bytes back from the
    // map later.
    zSource.OnSeek(0, KxuFile::FROM_BEGIN);
    zMap.AddAttachedFile(acId, &zSource);
}

// An element that hangs on a scope.
class TstSerializerExtra : public KxmExtraElement {
    KXM_DECLARE_DYNCREATE(TstSerializerExtra)
public:
    KxmSmartPtr<KxmExtraElement> OnCreateCloneInto(const KxmSmartPtr<KxmElementOwnerScope>&,
                                                   KxmElementMap*) const override
    {
        // Returns a null pointer, as no test here clones such an element into another scope.
        return {};
    }
};
KXM_IMPLEMENT_DYNCREATE(TstSerializerExtra, KxmExtraElement)

class KxmCompRepScopeSerializerTest : public ::testing::Test {
protected:
    static KxmModelSessionPtr NewSession()
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        // The test's own class is registered in every session made here, because the storing and
        // the loading side both have to know it.
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstSerializerExtra));
        return KxmModelSession::CreateModel(pzTable);
    }

    void SetUp() override
    {
        m_pzSession = NewSession();
        m_pzPart = m_pzSession->GetModel()->CreateComponent(3);
        m_pzRep = NewRep();
        KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(m_pzRep);
        KxmDefaultPolygonSet* pSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        pSet->AddVertex({0, 0, 0});
        pSet->AddVertex({1, 0, 0});
        pSet->AddVertex({0, 1, 0});
        // Vertices are numbered from 1 in the order they were added, so these three form the one
        // triangle; the group below refers to that polygon as 1.
        const int64_t a[] = {1, 2, 3};
        pSet->AddPolygon(3, a, nullptr, nullptr);
        pSet->AddPolygonGroup(std::vector<int64_t>{1});
        pzVolume->CreateFace(1)->SetTextProperty("$Name", "only face");
    }
    // Pointers into the session are let go before the session itself.
    void TearDown() override
    {
        m_pzRep.Release();
        m_pzPart.Release();
        m_pzSession.Reset();
    }

    // The representation is hung on the part and so has an owning component, unlike the loose ones
    // made directly in the symbol test.
    KxmCompRepPtr NewRep()
    {
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        m_pzPart->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
    }

    // A representation of a new part in a fresh session, which rpzSession
    // keeps: read into this session the elements would take and replace
    // persistent ids.
    static KxmCompRepPtr NewRepInOtherSession(KxmModelSessionPtr& rpzSession, KxmComponentPtr* ppzPart = nullptr)
    {
        // The caller's variable has to stay alive as long as the returned representation is in
        // use.
        rpzSession = NewSession();
        KxmComponentPtr pzPart = rpzSession->GetModel()->CreateComponent(3);
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(rpzSession->GetObjectFamily());
        pzPart->GetComponentScope()->AddRepresentation(pzRep);
        if (ppzPart != nullptr)
            *ppzPart = pzPart;
        return pzRep;
    }

    // Copies the bytes into a fresh file and rewinds it, since Load reads from the current
    // position.
    static void LoadBytes(KxmCompRepScopeSerializer& zSerializer, const KxmCompRepPtr& pzRep, const Bytes& v,
                          const KxmPointerSymbolTablePtr& pzSymbols, bool bNative)
    {
        KxuMemFile zIn(1024, nullptr);
        zIn.OnWrite(v.data(), v.size());
        zIn.OnSeek(0, KxuFile::FROM_BEGIN);
        zSerializer.Load(pzRep, &zIn, pzSymbols, bNative);
    }

    KxmModelSessionPtr m_pzSession;
    KxmComponentPtr m_pzPart;
    KxmCompRepPtr m_pzRep;
};

TEST_F(KxmCompRepScopeSerializerTest, StoredScopeLoadsIntoAnotherRepresentationAndStoresTheSame)
{
    m_pzRep->GetCompRepScope()->ModifyAttachedFileMap();
    AddFile(m_pzRep->GetCompRepScope()->ModifyAttachedFileMap(), "notes.txt", "hello");
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative ? "native" : "symbol form");
        // One serializer does the store, the load and the second store: each call sets the native
        // flag again, so nothing of the previous direction gets in the way.
        KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable(), 2);
        KxuMemFile zFile(1024, nullptr);
        KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(m_pzRep, &zFile, bNative);
        const Bytes v = test::FileBytes(zFile);

        // Into another session: in this one the persistent ids of the
        // elements read would be taken and replaced.
        KxmModelSessionPtr pzOtherSession;
        KxmCompRepPtr pzOther = NewRepInOtherSession(pzOtherSession);
        LoadBytes(zSerializer, pzOther, v, pzSymbols, bNative);

        KxmCompRepScopePtr pzScope = pzOther->GetCompRepScope();
        // The child list holds just the polygon volume; its face is reached through the volume and
        // is not a child of the scope.
        ASSERT_EQ(pzScope->GetChildElementList().GetSize(), 1u);
        KxmPolygonVolumePtr pzVolume;
        ASSERT_TRUE(KxmSmartPtr<KxmObject>(pzScope->GetChildElementList().CollectMembers()[0]).DynamicCast(pzVolume));
        ASSERT_EQ(pzVolume->GetFaceCount(), 1u);
        std::string strName;
        EXPECT_TRUE(pzVolume->CollectFaces()[0]->GetTextProperty("$Name", &strName));
        EXPECT_EQ(strName, "only face");
        // The representation's attached files come along with their bytes.
        KxmAbstractStoredFilePtr pzFile = pzScope->GetAttachedFileMap().GetAttachedFile("notes.txt");
        ASSERT_FALSE(pzFile.IsNull());
        EXPECT_EQ(ContentOf(pzFile), "hello");

        KxuMemFile zAgain(1024, nullptr);
        // Equal bytes cover what the checks above do not look at one by one. Anything lost,
        // reordered or renumbered while loading would make the second file differ.
        zSerializer.Store(pzOther, &zAgain, bNative);
        EXPECT_EQ(test::FileBytes(zAgain), v);
    }
}

// Writes the owning component as a pointer symbol in its own section and
// reads back what the symbol names.
class TstSymbolSerializer : public KxmCompRepScopeSerializer {
public:
    TstSymbolSerializer() : KxmCompRepScopeSerializer(KxmLibInfoTable(), 2) {}
    void OnPreSerializeScope(KxmArchive& ar, const KxmSmartPtr<KxmCompRep>& pzRep) override
    {
        // The same hook serves both directions, so the reading branch must take exactly what the
        // storing branch wrote: one symbol, which may be null.
        if (ar.IsStoring()) {
            KxmComponentPtr pzOwner = pzRep->GetOwnerComponent();
            ar.WritePointerAsSymbol(pzOwner.IsNull() ? nullptr : static_cast<KxmSymbolDefinable*>(pzOwner.Get()));
        } else {
            m_pRead = ar.ReadPointerAsSymbol();
        }
    }
    // Points at an object of the session read into and does not keep it alive.
    KxmSymbolDefinable* m_pRead = nullptr;
};

// The owner's symbol is known to the archive on both sides: storing hands it
// out in the component symbol table, loading resolves it to the owner of the
// representation read into, before the table handed in is asked.
TEST_F(KxmCompRepScopeSerializerTest, TheOwningComponentTravelsAsItsSymbol)
{
    TstSymbolSerializer zSerializer;
    KxuMemFile zFile(1024, nullptr);
    KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(m_pzRep, &zFile, true);
    ASSERT_FALSE(pzSymbols.IsNull());
    const std::string strSymbol = "Component:" + std::to_string(m_pzPart->GetComponentID());
    // The returned table must lead from the symbol's text back to the very component that owns the
    // stored representation.
    EXPECT_EQ(pzSymbols->OnFindPointer(KxuString(strSymbol, KXU_CHARSET_UTF8)),
              static_cast<KxmSymbolDefinable*>(m_pzPart.Get()));
    const Bytes v = test::FileBytes(zFile);
    // The symbol's bytes: compact, no prefix (255), the length, the text.
    Bytes vSymbol = {0xFF, static_cast<uint8_t>(strSymbol.size())};
    // With a component id of 12 the text "Component:12" has 12 characters, so the bytes looked for
    // are 0xFF, 0x0C and then the text. The length fits one byte because the text is short.
    vSymbol.insert(vSymbol.end(), strSymbol.begin(), strSymbol.end());
    // The bytes are searched for in the whole file, as the model contents written before the
    // section have no fixed length.
    EXPECT_NE(std::search(v.begin(), v.end(), vSymbol.begin(), vSymbol.end()), v.end());

    KxmModelSessionPtr pzOtherSession;
    KxmComponentPtr pzOtherPart;
    KxmCompRepPtr pzOther = NewRepInOtherSession(pzOtherSession, &pzOtherPart);
    // The symbol is made from the component id, so it can only resolve to the other part if both
    // parts have the same id.
    ASSERT_EQ(pzOtherPart->GetComponentID(), m_pzPart->GetComponentID());
    LoadBytes(zSerializer, pzOther, v, pzSymbols, true);
    // The table handed in still leads to the first session's part. Getting the other part shows
    // that the owner registered by SerializeImpl is found first.
    EXPECT_EQ(zSerializer.m_pRead, static_cast<KxmSymbolDefinable*>(pzOtherPart.Get()));

    // Without an owner nothing is registered and the null symbol is written.
    KxmCompRepPtr pzLoose = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
    KxuMemFile zLoose(1024, nullptr);
    KxmPointerSymbolTablePtr pzNone = zSerializer.Store(pzLoose, &zLoose, true);
    ASSERT_FALSE(pzNone.IsNull());
    // The table is viewed as a KxmPointerSymbolMapper to ask for its count, which must be zero
    // because no owner was there to register.
    EXPECT_EQ(static_cast<KxmPointerSymbolMapper*>(pzNone.Get())->GetSymbolCount(), 0u);
    zLoose.OnSeek(0, KxuFile::FROM_BEGIN);
    // Any pointer that is not null will do here and it is never followed. It makes the null found
    // after loading prove that the hook ran and read a null symbol, and that the field was not
    // just left untouched.
    zSerializer.m_pRead = reinterpret_cast<KxmSymbolDefinable*>(&zLoose);
    zSerializer.Load(MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily()), &zLoose, pzNone, true);
    EXPECT_EQ(zSerializer.m_pRead, nullptr);
}

// The scope writes its extra elements itself, after its children; they come
// back hung on the scope read.
TEST_F(KxmCompRepScopeSerializerTest, ExtraElementsOfTheScopeReadBack)
{
    KxmCompRepScopePtr pzScope = m_pzRep->GetCompRepScope();
    for (const char* acName : {"first", "second"}) {
        KxmSmartPtr<TstSerializerExtra> pzExtra = MogCreateObject<TstSerializerExtra>(m_pzSession->GetObjectFamily());
        // The names tell the two elements apart after loading, so that their order can be compared
        // too.
        pzExtra->SetTextProperty("$Name", acName);
        pzScope->AddExtraElement(KxmExtraElementPtr(pzExtra));
    }
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative ? "native" : "symbol form");
        KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable(), 2);
        KxuMemFile zFile(1024, nullptr);
        KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(m_pzRep, &zFile, bNative);
        const Bytes v = test::FileBytes(zFile);

        KxmModelSessionPtr pzOtherSession;
        KxmCompRepPtr pzOther = NewRepInOtherSession(pzOtherSession);
        LoadBytes(zSerializer, pzOther, v, pzSymbols, bNative);

        KxmCompRepScopePtr pzRead = pzOther->GetCompRepScope();
        std::vector<KxmExtraElementPtr> vExtras;
        // Copied into a vector so that the number can be checked before the names are read.
        for (const KxmExtraElementPtr& pzExtra : pzRead->GetExtraElementList())
            vExtras.push_back(pzExtra);
        ASSERT_EQ(vExtras.size(), 2u);
        std::vector<std::string> vNames;
        for (const KxmExtraElementPtr& pzExtra : vExtras) {
            std::string str;
            EXPECT_TRUE(pzExtra->GetTextProperty("$Name", &str));
            vNames.push_back(str);
            // The element returns its owner as the base scope type, so the scope read is cast to
            // that type before the addresses are compared.
            EXPECT_EQ(pzExtra->GetElementOwnerScope().Get(), static_cast<KxmElementOwnerScope*>(pzRead.Get()));
        }
        EXPECT_EQ(vNames, (std::vector<std::string>{"first", "second"}));
        // Extra elements are kept in a list of their own and must not turn up among the children.
        EXPECT_EQ(pzRead->GetChildElementList().GetSize(), 1u);

        KxuMemFile zAgain(1024, nullptr);
        zSerializer.Store(pzOther, &zAgain, bNative);
        EXPECT_EQ(test::FileBytes(zAgain), v);
    }
}

TEST_F(KxmCompRepScopeSerializerTest, AFileOfTheFirstLibraryVersionIsNumberedAfterLoading)
{
    // Written for the first library version: no element ids, the old back net.
    KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable{{"MOX", 1}}, 2);
    // The target library table given to the constructor is used by Store only. Load finds the old
    // schema in the file itself and completes the scope from that.
    KxuMemFile zFile(1024, nullptr);
    KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(m_pzRep, &zFile, true);
    const Bytes v = test::FileBytes(zFile);

    KxmModelSessionPtr pzOtherSession;
    KxmCompRepPtr pzOther = NewRepInOtherSession(pzOtherSession);
    LoadBytes(zSerializer, pzOther, v, pzSymbols, true);

    KxmCompRepScopePtr pzScope = pzOther->GetCompRepScope();
    ASSERT_EQ(pzScope->GetChildElementList().GetSize(), 1u);
    const KxmSmartPtr<KxmCompRepChildElement> pzChild = pzScope->GetChildElementList().CollectMembers()[0];
    // The file brought no id for the volume, so a positive one can only have been given while
    // loading.
    EXPECT_GT(pzChild->GetElementId(), 0);
    // The scope's largest id has to keep up with the ids given out during that step.
    EXPECT_GE(pzScope->GetLargestElementId(), pzChild->GetElementId());
}

TEST_F(KxmCompRepScopeSerializerTest, ArgumentsAndForeignObjectsAreRefused)
{
    KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable(), 2);
    KxuMemFile zFile(1024, nullptr);
    // Both calls stop at their argument checks, before an archive is opened on the file, so zFile
    // is still empty when it is used for the real store further down.
    EXPECT_TRUE(FailsWith([&] { zSerializer.Store(KxmCompRepPtr(), &zFile, true); }, "KxmCompRepScopeSerializer::Store",
                          "!pzRep.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { zSerializer.Store(m_pzRep, nullptr, true); }, "KxmCompRepScopeSerializer::Store",
                          "pzFile != NULL"));
    EXPECT_TRUE(FailsWith([&] { zSerializer.Load(m_pzRep, nullptr, KxmPointerSymbolTablePtr(), true); },
                          "KxmCompRepScopeSerializer::Load", "pzFile != NULL"));

    // Cut archives end in an exception and leave the representation's scope.
    zSerializer.Store(m_pzRep, &zFile, true);
    // A complete file, from which the loop takes ever longer beginnings.
    const Bytes v = test::FileBytes(zFile);
    KxmCompRepPtr pzOther = NewRep();
    // The step is larger than a 31st of the size, so at most 31 lengths are tried, beginning with
    // the empty file and never reaching the full one. For 3100 bytes the step is 101 and the last
    // cut leaves 3030.
    for (size_t n = 0; n < v.size(); n += v.size() / 31 + 1) {
        KxuMemFile zIn(1024, nullptr);
        zIn.OnWrite(v.data(), n);
        zIn.OnSeek(0, KxuFile::FROM_BEGIN);
        // The same representation is the target each time, so a load that failed must not keep the
        // next one from failing in the same orderly way. The exception type is left general
        // because the error may depend on where the cut falls.
        EXPECT_THROW(zSerializer.Load(pzOther, &zIn, KxmPointerSymbolTablePtr(), true), KxuException) << n;
    }
}

TEST_F(KxmCompRepScopeSerializerTest, AttachedFilesAreSharedByCopyAndKeptInMementos)
{
    KxmCompRepScopePtr pzScope = m_pzRep->GetCompRepScope();
    // Asking for the map to change gives it a storage first.
    EXPECT_TRUE(pzScope->GetAttachedFileMap().GetFileStorage().IsNull());
    AddFile(pzScope->ModifyAttachedFileMap(), "a.bin", "first");
    // The length is given because the content begins with a zero byte, which would end a C string
    // at once.
    AddFile(pzScope->ModifyAttachedFileMap(), "b.bin", std::string("\0\1", 2));

    KxmCompRepScopePtr pzCopy = NewRep()->GetCompRepScope();
    // Gives the target its own "a.bin" with other bytes, so the copy meets one id that is taken
    // and one that is free.
    AddFile(pzCopy->ModifyAttachedFileMap(), "a.bin", "kept");
    pzCopy->CopyAttachedFileMap(pzScope);
    // An id the target has keeps its entry and its bytes; the others come over.
    EXPECT_EQ(ContentOf(pzCopy->GetAttachedFileMap().GetAttachedFile("a.bin")), "kept");
    EXPECT_EQ(ContentOf(pzCopy->GetAttachedFileMap().GetAttachedFile("b.bin")), std::string("\0\1", 2));
    EXPECT_TRUE(FailsWith([&] { pzCopy->CopyAttachedFileMap(KxmCompRepScopePtr()); },
                          "KxmCompRepScope::CopyAttachedFileMap", "!pzSource.IsNull()"));

    // A memento carries the map; a plain archive of an old schema does not.
    const uint32_t nMemento = KxmArchive::MODE_MEMENTO;
    // The memento flag is set for storing and again for loading below; both sides must agree on
    // it, or the reader would not expect the map where it was written.
    const Bytes v = test::Store(true, [&](KxmArchive& ar) { pzScope->SerializeContents(ar); },
                                KxmArchive::MODE_STORE | nMemento);
    KxmCompRepScopePtr pzRead = MogCreateObject<KxmCompRepScope>(m_pzSession->GetObjectFamily());
    test::Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, KxmArchive::MODE_LOAD | nMemento);
    EXPECT_EQ(ContentOf(pzRead->GetAttachedFileMap().GetAttachedFile("b.bin")), std::string("\0\1", 2));
    // The same contents without the memento flag. Only the sizes are compared: the shorter result
    // shows that the map was left out.
    const Bytes vOld = test::Store(true, [&](KxmArchive& ar) { pzScope->SerializeContents(ar); });
    EXPECT_LT(vOld.size(), v.size());
}

} // namespace
} // namespace mox
