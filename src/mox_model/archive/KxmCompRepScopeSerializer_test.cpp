#include "mox_model/archive/KxmCompRepScopeSerializer.h"

#include "mox_model/archive/KxmArchive.h"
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
    return std::string(v.begin(), v.end());
}

void AddFile(KxmAttachedFileMap& zMap, const char* acId, const std::string& strBytes)
{
    KxuMemFile zSource(64, nullptr);
    zSource.OnWrite(strBytes.data(), strBytes.size());
    zSource.OnSeek(0, KxuFile::FROM_BEGIN);
    zMap.AddAttachedFile(acId, &zSource);
}

class KxmCompRepScopeSerializerTest : public ::testing::Test {
protected:
    static KxmModelSessionPtr NewSession()
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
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
        const int64_t a[] = {1, 2, 3};
        pSet->AddPolygon(3, a, nullptr, nullptr);
        pSet->AddPolygonGroup(std::vector<int64_t>{1});
        pzVolume->CreateFace(1)->SetTextProperty("$Name", "only face");
    }
    void TearDown() override
    {
        m_pzRep.Release();
        m_pzPart.Release();
        m_pzSession.Reset();
    }

    KxmCompRepPtr NewRep()
    {
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        m_pzPart->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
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
        KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable(), 2);
        KxuMemFile zFile(1024, nullptr);
        KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(m_pzRep, &zFile, bNative);
        const Bytes v = test::FileBytes(zFile);

        // Into another session: in this one the persistent ids of the
        // elements read would be taken and replaced.
        KxmModelSessionPtr pzOtherSession = NewSession();
        KxmComponentPtr pzOtherPart = pzOtherSession->GetModel()->CreateComponent(3);
        KxmCompRepPtr pzOther = MogCreateObject<KxmCompRep>(pzOtherSession->GetObjectFamily());
        pzOtherPart->GetComponentScope()->AddRepresentation(pzOther);
        KxuMemFile zIn(1024, nullptr);
        zIn.OnWrite(v.data(), v.size());
        zIn.OnSeek(0, KxuFile::FROM_BEGIN);
        zSerializer.Load(pzOther, &zIn, pzSymbols, bNative);

        KxmCompRepScopePtr pzScope = pzOther->GetCompRepScope();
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
        zSerializer.Store(pzOther, &zAgain, bNative);
        EXPECT_EQ(test::FileBytes(zAgain), v);
    }
}

TEST_F(KxmCompRepScopeSerializerTest, AFileOfTheFirstLibraryVersionIsNumberedAfterLoading)
{
    // Written for the first library version: no element ids, the old back net.
    KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable{{"MOX", 1}}, 2);
    KxuMemFile zFile(1024, nullptr);
    KxmPointerSymbolTablePtr pzSymbols = zSerializer.Store(m_pzRep, &zFile, true);
    const Bytes v = test::FileBytes(zFile);

    KxmModelSessionPtr pzOtherSession = NewSession();
    KxmComponentPtr pzOtherPart = pzOtherSession->GetModel()->CreateComponent(3);
    KxmCompRepPtr pzOther = MogCreateObject<KxmCompRep>(pzOtherSession->GetObjectFamily());
    pzOtherPart->GetComponentScope()->AddRepresentation(pzOther);
    KxuMemFile zIn(1024, nullptr);
    zIn.OnWrite(v.data(), v.size());
    zIn.OnSeek(0, KxuFile::FROM_BEGIN);
    zSerializer.Load(pzOther, &zIn, pzSymbols, true);

    KxmCompRepScopePtr pzScope = pzOther->GetCompRepScope();
    ASSERT_EQ(pzScope->GetChildElementList().GetSize(), 1u);
    const KxmSmartPtr<KxmCompRepChildElement> pzChild = pzScope->GetChildElementList().CollectMembers()[0];
    EXPECT_GT(pzChild->GetElementId(), 0);
    EXPECT_GE(pzScope->GetLargestElementId(), pzChild->GetElementId());
}

TEST_F(KxmCompRepScopeSerializerTest, ArgumentsAndForeignObjectsAreRefused)
{
    KxmCompRepScopeSerializer zSerializer(KxmLibInfoTable(), 2);
    KxuMemFile zFile(1024, nullptr);
    EXPECT_TRUE(FailsWith([&] { zSerializer.Store(KxmCompRepPtr(), &zFile, true); }, "KxmCompRepScopeSerializer::Store",
                          "!pzRep.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { zSerializer.Store(m_pzRep, nullptr, true); }, "KxmCompRepScopeSerializer::Store",
                          "pzFile != NULL"));
    EXPECT_TRUE(FailsWith([&] { zSerializer.Load(m_pzRep, nullptr, KxmPointerSymbolTablePtr(), true); },
                          "KxmCompRepScopeSerializer::Load", "pzFile != NULL"));

    // Cut archives end in an exception and leave the representation's scope.
    zSerializer.Store(m_pzRep, &zFile, true);
    const Bytes v = test::FileBytes(zFile);
    KxmCompRepPtr pzOther = NewRep();
    for (size_t n = 0; n < v.size(); n += v.size() / 31 + 1) {
        KxuMemFile zIn(1024, nullptr);
        zIn.OnWrite(v.data(), n);
        zIn.OnSeek(0, KxuFile::FROM_BEGIN);
        EXPECT_THROW(zSerializer.Load(pzOther, &zIn, KxmPointerSymbolTablePtr(), true), KxuException) << n;
    }
}

TEST_F(KxmCompRepScopeSerializerTest, AttachedFilesAreSharedByCopyAndKeptInMementos)
{
    KxmCompRepScopePtr pzScope = m_pzRep->GetCompRepScope();
    // Asking for the map to change gives it a storage first.
    EXPECT_TRUE(pzScope->GetAttachedFileMap().GetFileStorage().IsNull());
    AddFile(pzScope->ModifyAttachedFileMap(), "a.bin", "first");
    AddFile(pzScope->ModifyAttachedFileMap(), "b.bin", std::string("\0\1", 2));

    KxmCompRepScopePtr pzCopy = NewRep()->GetCompRepScope();
    AddFile(pzCopy->ModifyAttachedFileMap(), "a.bin", "kept");
    pzCopy->CopyAttachedFileMap(pzScope);
    // An id the target has keeps its entry and its bytes; the others come over.
    EXPECT_EQ(ContentOf(pzCopy->GetAttachedFileMap().GetAttachedFile("a.bin")), "kept");
    EXPECT_EQ(ContentOf(pzCopy->GetAttachedFileMap().GetAttachedFile("b.bin")), std::string("\0\1", 2));
    EXPECT_TRUE(FailsWith([&] { pzCopy->CopyAttachedFileMap(KxmCompRepScopePtr()); },
                          "KxmCompRepScope::CopyAttachedFileMap", "!pzSource.IsNull()"));

    // A memento carries the map; a plain archive of an old schema does not.
    const uint32_t nMemento = KxmArchive::MODE_MEMENTO;
    const Bytes v = test::Store(true, [&](KxmArchive& ar) { pzScope->SerializeContents(ar); },
                                KxmArchive::MODE_STORE | nMemento);
    KxmCompRepScopePtr pzRead = MogCreateObject<KxmCompRepScope>(m_pzSession->GetObjectFamily());
    test::Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, KxmArchive::MODE_LOAD | nMemento);
    EXPECT_EQ(ContentOf(pzRead->GetAttachedFileMap().GetAttachedFile("b.bin")), std::string("\0\1", 2));
    const Bytes vOld = test::Store(true, [&](KxmArchive& ar) { pzScope->SerializeContents(ar); });
    EXPECT_LT(vOld.size(), v.size());
}

} // namespace
} // namespace mox
