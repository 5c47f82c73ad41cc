/*
 * Exercises a component representation from creation to deletion: type names, scope, equality
 * groups, rough scale, flag masks, unloading to a file and loading back, body callbacks and undo
 * data. TstFileDataFactory makes TstFileData objects, which write attributes to a text file and
 * recreate them on load, while a shared TstDataLog counts saves, loads and destructions.
 * TstBodyOperation records body callbacks in order. Reading a scope can itself start a load once
 * load on demand is switched on, so the fixture's ScopeValues turns that flag off while it looks.
 */
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepEquality.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mox {
namespace {

const char* const s_acValueKey = "$Value";

// A failed check is logged as the error's text and then under the operation's name.
bool Failed(const KxmTestErrorStack& zStack, const char* acName, const char* acText)
{
    return zStack.Has("KxuRuntimeError", acText) && zStack.Has(acName, "");
}

// What the test data did, shared by a factory and the data it makes.
struct TstDataLog {
    // Counts attempts: OnSave and OnLoad raise their counters before they touch the file, so a
    // load that throws half way is counted too.
    int32_t nSaves = 0;
    int32_t nLoads = 0;
    int32_t nDestroyed = 0;
};

// Unloaded data that writes the representation's attributes (their "$Value"
// and persistent id) to a text file and reads them back, as the kernel's
// data classes do with a representation's scope. Like the scope serializer,
// saving reports the headers of the elements written with persistent ids.
class TstFileData : public KxmCompRepUnloadedData {
public:
    TstFileData(const std::string& strPath, TstDataLog* pLog, bool bKeepsIds)
        : m_strPath(strPath), m_pLog(pLog), m_bKeepsIds(bKeepsIds)
    {
        // The path is kept twice. m_strPath opens and removes the file, and the base's copy is
        // what GetFilePath shows to the tests.
        SetFilePath(KxuString(strPath, KxuString::GetCurrentCharSetMode()));
    }
    ~TstFileData() override
    {
        // The result of the removal is ignored because data that was never saved, such as
        // "stale.txt" in a later test, has no file to remove.
        if (!IsNotToDelete())
            std::remove(m_strPath.c_str());
        // Counted whether or not the file was kept, so nDestroyed tells how many data objects are
        // gone, not how many files.
        ++m_pLog->nDestroyed;
    }
    bool CanKeepPersistId() const override { return m_bKeepsIds; }
    void OnSave(const KxmSmartPtr<KxmCompRep>& pzCompRep) override
    {
        ++m_pLog->nSaves;
        std::vector<KxmObjectHeaderEx*>* pvHeaders = pzCompRep->GetPersistIdHeaderListForMoxInternalUse();
        // The list belongs to the representation and may hold headers of an earlier save; without
        // the clear, they would be reported again with the new ones.
        pvHeaders->clear();
        std::ofstream zOut(m_strPath, std::ios::trunc);
        KxmSmartPtr<KxmElementOwnerScope> pzScope = pzCompRep->OnGetChildScope();
        // The count goes first because OnLoad uses it as its loop limit. Attributes 5, 7 and 9
        // give a line "3" and then three lines, each with a value and an id.
        zOut << pzScope->GetAttributeList().GetSize() << "\n";
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzScope->GetAttributeList()) {
            int32_t iValue = 0;
            pzAttribute->GetIntegerProperty(s_acValueKey, &iValue);
            // The dash keeps two fields on each line. With a blank instead, the reader's ">>"
            // would skip the line end and take the next attribute's value as this one's id.
            std::string strId = pzAttribute->GetPersistId();
            zOut << iValue << " " << (strId.empty() ? "-" : strId) << "\n";
            KxmObjectHeaderEx* pzHeader = pzAttribute->GetObjectHeader()->GetHeaderEx();
            // An attribute without an extended header is still written to the file; it is just not
            // reported as carrying a persistent id.
            if (pzHeader != nullptr)
                pvHeaders->push_back(pzHeader);
        }
        KXU_ASSERT(zOut.good());
    }
    void OnLoad(const KxmSmartPtr<KxmCompRep>& pzCompRep) override
    {
        ++m_pLog->nLoads;
        std::ifstream zIn(m_strPath);
        // Data that was never saved has no file, so the load stops here before it creates anything
        // in the scope.
        KXU_ASSERT(zIn.good());
        size_t nCount = 0;
        zIn >> nCount;
        for (size_t i = 0; i < nCount; ++i) {
            int32_t iValue = 0;
            std::string strId;
            zIn >> iValue >> strId;
            // Stops at a file with fewer entries than its first line promises, before an attribute
            // is made from values that were not read.
            KXU_ASSERT(!zIn.fail());
            // The entry has been read but its attribute not yet made. With m_iFailAt = 2 and three
            // entries, attributes 0 and 1 are already in the scope when the throw comes, so the
            // caller has a half-filled scope to clear.
            if (m_iFailAt == static_cast<int32_t>(i))
                KXU_THROW("test load failure");
            KxmSmartPtr<KxmAttribute> pzAttribute = pzCompRep->CreateAttribute();
            // The same type that MakeFilledRep gives. The type is set ahead of the id, since it is
            // attributes of a known type that carry persistent ids.
            pzAttribute->SetAttributeType(1);
            pzAttribute->SetIntegerProperty(s_acValueKey, iValue);
            if (strId != "-") {
                const std::vector<uint8_t> vId = MogPersistIdToBinary(strId);
                // The call needs this result, but it is not examined here; the tests look at the
                // ids of the attributes afterwards.
                bool bDuplicated = false;
                pzAttribute->SetPersistId(vId.data(), &bDuplicated);
            }
        }
    }
    KxmCompRepUnloadedDataFactory* CreateFactory() const override { return nullptr; }

    // Loading fails before the attribute of that index is made (-1: never).
    int32_t m_iFailAt = -1;

private:
    // Set once in the constructor. Changing the base's path later with SetFilePath would not
    // redirect the reads, writes and removal done here.
    std::string m_strPath;
    TstDataLog* m_pLog;
    bool m_bKeepsIds;
};

// Numbers its files "rep1.txt", "rep2.txt" and so on, so data made by one factory never share a
// file. Two factories on the same directory would both start at 1 and overwrite each other's
// files.
class TstFileDataFactory : public KxmCompRepUnloadedDataFactory {
public:
    TstFileDataFactory(const std::string& strDirectory, TstDataLog* pLog, bool bKeepsIds)
        : m_strDirectory(strDirectory), m_pLog(pLog), m_bKeepsIds(bKeepsIds)
    {
    }
    KxmCompRepUnloadedData* CreateData(KxmSmartPtr<KxmCompRep> pzCompRep) override
    {
        // Raised before the save, so it counts requests, and a failed request uses up its number.
        ++m_nCreated;
        const std::string strPath = m_strDirectory + "/rep" + std::to_string(m_nCreated) + ".txt";
        // The smart pointer owns the data until Save has finished. If Save throws, the data object
        // is destroyed and removes its file; release then passes ownership to the caller.
        std::unique_ptr<TstFileData> pzData(new TstFileData(strPath, m_pLog, m_bKeepsIds));
        // Save rather than OnSave, so that the factory's auxiliary object is in the data before
        // the writing starts.
        pzData->Save(pzCompRep, GetAuxiliaryObject());
        return pzData.release();
    }
    int32_t m_nCreated = 0;

private:
    std::string m_strDirectory;
    TstDataLog* m_pLog;
    bool m_bKeepsIds;
};

// Records the body operations in the order they are called.
class TstBodyOperation : public KxmCompRep::BodyOperation {
public:
    void DeleteBody(void*) override { m_vCalls.push_back("DeleteBody"); }
    void CopyBodyAllElements(void*, void*, KxmElementMap*) override { m_vCalls.push_back("CopyBodyAllElements"); }
    void CreateCompRep(KxmSmartPtr<KxmCompRep>&, void*, void*) override { m_vCalls.push_back("CreateCompRep"); }
    void AddElementToIndexTable(void*, const KxmSmartPtr<KxmElement>&) override
    {
        m_vCalls.push_back("AddElementToIndexTable");
    }
    void ClearBodyQox2Elements(void*) override { m_vCalls.push_back("ClearBodyQox2Elements"); }
    void ReadBodyDataFromOriginalQox(void*) override
    {
        m_vCalls.push_back("ReadBodyDataFromOriginalQox");
        // With m_bLoadedByOriginal left false, the body still reports itself as not loaded after
        // this call, and the representation has to go on to its own data. With true, the body is
        // loaded at this point.
        m_bLoaded = m_bLoadedByOriginal;
    }
    void ResetBodyElements(void*) override { m_vCalls.push_back("ResetBodyElements"); }
    void SetBodyLoadOn(void*) override
    {
        m_vCalls.push_back("SetBodyLoadOn");
        m_bLoaded = true;
    }
    void ClearAllElementForUnloading(void*, KxmCompRepUnloadedData*) override
    {
        m_vCalls.push_back("ClearAllElementForUnloading");
        m_bLoaded = false;
    }
    // Not recorded, so the expected call lists of the tests do not depend on how often the state
    // is asked for.
    bool IsLoaded(void*) override { return m_bLoaded; }
    void LoadBodyData(void*) override { m_vCalls.push_back("LoadBodyData"); }
    void SaveBodyToTemporaryFile(void*) override { m_vCalls.push_back("SaveBodyToTemporaryFile"); }
    void SetBodyQox3CompRep(void*, const KxmSmartPtr<KxmCompRep>&) override
    {
        m_vCalls.push_back("SetBodyQox3CompRep");
    }
    void OnPostLoadCompRep(const KxmSmartPtr<KxmCompRep>&) override { m_vCalls.push_back("OnPostLoadCompRep"); }
    void TransformBodyEntities(void*, double, const double*) override { m_vCalls.push_back("TransformBodyEntities"); }

    std::vector<std::string> m_vCalls;
    // The state behind IsLoaded. ClearAllElementForUnloading turns it off, SetBodyLoadOn turns it
    // on, and ReadBodyDataFromOriginalQox sets it to m_bLoadedByOriginal. The other callbacks
    // leave it alone.
    bool m_bLoaded = true;
    bool m_bLoadedByOriginal = false;
};

// Gives each test its own session, one component to own representations, a fresh temporary
// directory and a log that starts at zero, since gtest builds a new fixture object for every test.
class KxmCompRepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        // The classes are registered before the model is created from the table, because the tests
        // create their objects by class through the session's object family.
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
        m_pzComponent = MakeComponent();
        std::string strTemplate = (std::filesystem::temp_directory_path() / "kxm_comprep_XXXXXX").string();
        // mkdtemp replaces the six X characters in place and needs a writable buffer that ends in
        // a null character, hence the copy into a vector and the extra character.
        std::vector<char> vTemplate(strTemplate.begin(), strTemplate.end());
        vTemplate.push_back('\0');
        const char* acDir = mkdtemp(vTemplate.data());
        // Checked before the assignment below, since making a std::string from a null pointer is
        // undefined. A fatal failure in SetUp also keeps gtest from running the test body.
        ASSERT_NE(acDir, nullptr);
        m_strDirectory = acDir;
    }
    void TearDown() override
    {
        // With the flag still on, any access to the scope of an unloaded representation would
        // start a load from the directory that is about to go.
        m_pzSession->SetLoadOnDemand(false);
        std::error_code ec;
        // The error_code form reports a failure without throwing, so a leftover file cannot make
        // the teardown itself fail.
        std::filesystem::remove_all(m_strDirectory, ec);
    }

    KxmSmartPtr<KxmComponent> MakeComponent()
    {
        KxmSmartPtr<KxmComponent> pzComponent = MogCreateObject<KxmComponent>(m_pzSession->GetObjectFamily());
        pzComponent->SetType(3);
        return pzComponent;
    }
    KxmSmartPtr<KxmCompRep> MakeRep(const char* acType, const KxmSmartPtr<KxmComponent>& pzOwner)
    {
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName(acType);
        // This step gives the representation its owner: one made with MogCreateObject alone has a
        // null GetOwnerComponent. It also joins the scope's numbering, where the first two
        // representations get the element ids 1 and 2.
        pzOwner->GetComponentScope()->AddRepresentationRUHForMoxInternalUse(&pzRep->GetOwnerScopeRUHForMoxInternalUse());
        return pzRep;
    }
    KxmSmartPtr<KxmCompRep> MakeRep(const char* acType) { return MakeRep(acType, m_pzComponent); }
    // A representation whose scope holds attributes with these values.
    KxmSmartPtr<KxmCompRep> MakeFilledRep(const std::vector<int32_t>& vValues)
    {
        // The type matters to some callers: a B-rep drops its kept data on an on-demand load,
        // while a polygon representation keeps it. A test that needs the latter renames the type
        // afterwards.
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
        for (int32_t iValue : vValues) {
            KxmSmartPtr<KxmAttribute> pzAttribute = pzRep->CreateAttribute();
            // Attributes of a known type carry persistent ids.
            pzAttribute->SetAttributeType(1);
            pzAttribute->SetIntegerProperty(s_acValueKey, iValue);
        }
        return pzRep;
    }
    // The values of the attributes in the scope, without loading.
    std::vector<int32_t> ScopeValues(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        // GetCompRepScope loads an unloaded representation when the flag is on, which would change
        // the very state under test. The flag is therefore saved, turned off for the walk and put
        // back, so an unloaded representation yields an empty list.
        const bool bOnDemand = m_pzSession->IsLoadOnDemand();
        m_pzSession->SetLoadOnDemand(false);
        std::vector<int32_t> vValues;
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzRep->GetCompRepScope()->GetAttributeList()) {
            int32_t iValue = -1;
            pzAttribute->GetIntegerProperty(s_acValueKey, &iValue);
            vValues.push_back(iValue);
        }
        m_pzSession->SetLoadOnDemand(bOnDemand);
        return vValues;
    }
    static size_t EqualityCount(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        KxmSmartPtr<KxmCompRepEquality> pzEquality = pzRep->GetCompRepEquality();
        // Counts every member, the representation itself included, and gives 0 without a group.
        // GetAllEqualCompRep leaves the asked one out, so a pair gives 2 here and 1 there.
        return pzEquality.IsNull() ? 0 : static_cast<size_t>(pzEquality->GetCompRepCount());
    }
    static bool FileExists(const KxmCompRepUnloadedData* pData)
    {
        KxuString strPath = pData->GetFilePath();
        return std::filesystem::exists(strPath.GetString());
    }

    KxmModelSessionPtr m_pzSession;
    // The owner used by the MakeRep form without an owner argument, so representations made that
    // way share a component and may become equal to each other.
    KxmSmartPtr<KxmComponent> m_pzComponent;
    std::string m_strDirectory;
    TstDataLog m_zLog;
};

// ---- Type names ----------------------------------------------------------------

TEST_F(KxmCompRepTest, NewRepresentationHasUnknownTypeAndNoScope)
{
    // Made directly and not through MakeRep, so it has neither a type nor an owner.
    KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
    EXPECT_EQ(pzRep->GetCompRepType(), KxmCompRep::UNKNOWN_TYPE);
    EXPECT_EQ(pzRep->GetCompRepTypeName(), "");
    EXPECT_FALSE(pzRep->HasCompRepScope());
    // A representation counts as unloaded only while it holds unloaded data, so a new one without
    // a scope is already loaded.
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_TRUE(pzRep->IsAliasLoaded());
    EXPECT_TRUE(pzRep->GetOwnerComponent().IsNull());
    EXPECT_TRUE(pzRep->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(pzRep->GetFirstUsingOccurrence().IsNull());
    EXPECT_STREQ(pzRep->GetRuntimeClass()->GetClassName(), "KxmCompRep");
}

TEST_F(KxmCompRepTest, TypeNamesCompareWholeTextCaseSensitively)
{
    struct Case {
        const char* acName;
        int32_t eType;
        const char* acNameBack;
    };
    // One representation runs through all rows in order, so a refused name must also replace the
    // type set before it: "polygonrep" follows "PolygonRep" and has to end as unknown, not keep
    // the polygon type. The row with a trailing blank shows that names are not trimmed.
    const Case aCases[] = {
        {"brep", KxmCompRep::BREP_TYPE, "brep"},
        {"PolygonRep", KxmCompRep::POLYGON_REP_TYPE, "PolygonRep"},
        {"polygonrep", KxmCompRep::UNKNOWN_TYPE, ""},
        {"Brep", KxmCompRep::UNKNOWN_TYPE, ""},
        {"brep ", KxmCompRep::UNKNOWN_TYPE, ""},
        {"", KxmCompRep::UNKNOWN_TYPE, ""},
    };
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    for (const Case& c : aCases) {
        pzRep->SetCompRepTypeName(c.acName);
        EXPECT_EQ(pzRep->GetCompRepType(), c.eType) << c.acName;
        EXPECT_EQ(pzRep->GetCompRepTypeName(), c.acNameBack) << c.acName;
    }
}

// The type closes the record as a compact 32-bit number; -1 takes the long form.
TEST_F(KxmCompRepTest, TypeIsArchivedAfterTheElementContents)
{
    struct Case {
        const char* acType;
        bool bCompact;
        test::Bytes vTail;
    };
    // Type 1 takes one byte in compact form and four in plain form, lowest byte first. The unknown
    // type -1 takes five bytes in compact form, one more than its plain 32 bits.
    const Case aCases[] = {
        {"PolygonRep", true, {1}},
        {"PolygonRep", false, {1, 0, 0, 0}},
        {"other", true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"other", false, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : aCases) {
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep(c.acType);
        const test::Bytes vBytes = test::Store(c.bCompact, [&](KxmArchive& ar) { pzRep->SerializeContents(ar); });
        // Must be fatal: the tail below is cut by stepping back from the end, which would leave
        // the buffer if the record were shorter. The strict comparison also demands element
        // contents ahead of the type.
        ASSERT_GT(vBytes.size(), c.vTail.size()) << c.acType;
        EXPECT_EQ(c.vTail, test::Bytes(vBytes.end() - static_cast<std::ptrdiff_t>(c.vTail.size()), vBytes.end()))
            << c.acType << " " << c.bCompact;
        // Reads the whole record back in the same form. As the type comes last, it is read
        // correctly only if everything before it took up as many bytes as were written.
        KxmSmartPtr<KxmCompRep> pzRead = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        test::Load(vBytes, c.bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
        EXPECT_EQ(pzRead->GetCompRepType(), pzRep->GetCompRepType()) << c.acType;
    }
}

// ---- Scope and owner -------------------------------------------------------------

TEST_F(KxmCompRepTest, ScopeIsMadeOnceAndLinkedBack)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    KxmSmartPtr<KxmCompRepScope> pzFirst = pzRep->GetCompRepScope();
    ASSERT_FALSE(pzFirst.IsNull());
    EXPECT_TRUE(pzRep->HasCompRepScope());
    EXPECT_EQ(pzRep->GetCompRepScope(), pzFirst);
    EXPECT_EQ(pzRep->OnGetChildScope(), pzFirst);
    // The link works both ways: the representation leads to its scope and the scope names the
    // representation as its owner element.
    EXPECT_EQ(pzFirst->OnGetOwnerElement(), pzRep);
    EXPECT_EQ(pzRep->GetOwnerComponent(), m_pzComponent);
    EXPECT_EQ(pzRep->GetElementOwnerScope(), m_pzComponent->GetComponentScope());
}

TEST_F(KxmCompRepTest, ClearScopeDeletesContentAndNextScopeIsNew)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1, 2});
    // Both pointers are fetched before the clear. The attribute can then still be asked whether it
    // was deleted, and the old scope can be compared with the one made afterwards.
    KxmSmartPtr<KxmAttribute> pzAttribute = pzRep->GetFirstAttribute();
    KxmSmartPtr<KxmCompRepScope> pzOld = pzRep->GetCompRepScope();
    pzRep->ClearScope();
    EXPECT_FALSE(pzRep->HasCompRepScope());
    EXPECT_TRUE(pzAttribute->IsDeletedObject());
    KxmSmartPtr<KxmCompRepScope> pzNew = pzRep->GetCompRepScope();
    EXPECT_NE(pzNew, pzOld);
    // The new scope starts empty; the two attributes went with the old one.
    EXPECT_EQ(pzNew->GetAttributeList().GetSize(), 0u);
}

// ---- Equal representations -----------------------------------------------------------

TEST_F(KxmCompRepTest, AddEqualCompRepChecksBeforeMakingAGroup)
{
    KxmTestErrorStack zStack;
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    // Owned by a second component, which is what makes the pair unacceptable; the differing type
    // names play no part, as later tests group "brep" with "PolygonRep".
    KxmSmartPtr<KxmCompRep> pzForeign = MakeRep("PolygonRep", MakeComponent());
    EXPECT_THROW(pzRep->AddEqualCompRep(KxmSmartPtr<KxmCompRep>()), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::AddEqualCompRep", "!pzSubRep.IsNull()"));
    EXPECT_THROW(pzRep->AddEqualCompRep(pzForeign), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::AddEqualCompRep", "GetOwnerComponent() == pzSubRep->GetOwnerComponent()"));
    // A refused call must leave nothing behind, not even a new group with one member.
    EXPECT_TRUE(pzRep->GetCompRepEquality().IsNull());
    EXPECT_TRUE(pzForeign->GetCompRepEquality().IsNull());
}

TEST_F(KxmCompRepTest, EqualRepresentationsShareOneGroupInOrder)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzB = MakeRep("PolygonRep");
    KxmSmartPtr<KxmCompRep> pzC = MakeRep("PolygonRep");
    EXPECT_EQ(pzA->GetAllEqualCompRep(nullptr), 0);
    pzA->AddEqualCompRep(pzB);
    // Adding the same pair again, in either direction, changes nothing: the group still has 2
    // members afterwards.
    pzA->AddEqualCompRep(pzB);
    pzB->AddEqualCompRep(pzA);
    EXPECT_EQ(pzA->GetCompRepEquality(), pzB->GetCompRepEquality());
    EXPECT_EQ(EqualityCount(pzA), 2u);
    EXPECT_EQ(pzA->GetAllEqualCompRep(nullptr), 1);
    EXPECT_EQ(pzB->GetAllEqualCompRep(nullptr), 1);

    // A representation without group joins the other's group.
    pzC->AddEqualCompRep(pzB);
    // Starts with a stale entry on purpose. The final size of 2 shows that the call replaces the
    // list's contents instead of appending to them; appending would give 3.
    std::vector<KxmSmartPtr<KxmCompRep>> vecEqual{pzC};
    EXPECT_EQ(pzB->GetAllEqualCompRep(&vecEqual), 2);
    ASSERT_EQ(vecEqual.size(), 2u);
    // The others are listed in the order they joined, A and then C, with the asked representation
    // B left out.
    EXPECT_EQ(vecEqual[0], pzA);
    EXPECT_EQ(vecEqual[1], pzC);
}

TEST_F(KxmCompRepTest, RepresentationsOfTwoGroupsAreRefused)
{
    KxmTestErrorStack zStack;
    KxmSmartPtr<KxmCompRep> pzA = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzB = MakeRep("PolygonRep");
    KxmSmartPtr<KxmCompRep> pzC = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzD = MakeRep("PolygonRep");
    pzA->AddEqualCompRep(pzB);
    pzC->AddEqualCompRep(pzD);
    // Both sides already belong to a group, and groups are not merged. Each must still have its 2
    // members after the refusal.
    EXPECT_THROW(pzA->AddEqualCompRep(pzC), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::AddEqualCompRep", "pzThisEquality == pzOtherEquality"));
    EXPECT_EQ(EqualityCount(pzA), 2u);
    EXPECT_EQ(EqualityCount(pzC), 2u);
}

TEST_F(KxmCompRepTest, CleanAllEqualCompRepDeletesUnusedOthers)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzB = MakeRep("PolygonRep");
    KxmSmartPtr<KxmCompRep> pzC = MakeRep("PolygonRep");
    pzA->AddEqualCompRep(pzB);
    pzA->AddEqualCompRep(pzC);
    KxmSmartPtr<KxmCompRepEquality> pzGroup = pzA->GetCompRepEquality();
    pzA->CleanAllEqualCompRep();
    // The group is not dissolved: A stays in the same group object as its one remaining member,
    // while B and C are taken out and deleted.
    EXPECT_EQ(pzA->GetCompRepEquality(), pzGroup);
    EXPECT_EQ(EqualityCount(pzA), 1u);
    EXPECT_TRUE(pzB->GetCompRepEquality().IsNull());
    // A null owner is how the test recognises a deleted representation: it is no longer in the
    // component, whose list shrinks from 3 entries to 1.
    EXPECT_TRUE(pzB->GetOwnerComponent().IsNull());
    EXPECT_TRUE(pzC->GetOwnerComponent().IsNull());
    EXPECT_EQ(pzA->GetOwnerComponent(), m_pzComponent);
    EXPECT_EQ(m_pzComponent->GetComponentScope()->GetCompRepRUHList().GetSize(), 1u);
}

TEST_F(KxmCompRepTest, CleanAllEqualCompRepOnlyDetachesAUsedRepresentation)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzUsed = MakeRep("PolygonRep");
    KxmSmartPtr<KxmCompRep> pzUnused = MakeRep("PolygonRep");
    pzA->AddEqualCompRep(pzUsed);
    pzA->AddEqualCompRep(pzUnused);
    KxmSmartPtr<KxmOccurrence> pzOcc = MogCreateObject<KxmOccurrence>(m_pzSession->GetObjectFamily());
    // One occurrence now refers to pzUsed, and that reference alone decides between being detached
    // and being deleted below.
    pzOcc->SetRepresentationWithoutConfigure(pzUsed);
    EXPECT_EQ(pzUsed->GetFirstUsingOccurrence(), pzOcc);
    EXPECT_TRUE(pzUnused->GetFirstUsingOccurrence().IsNull());

    pzA->CleanAllEqualCompRep();
    EXPECT_TRUE(pzUsed->GetCompRepEquality().IsNull());
    EXPECT_EQ(pzUsed->GetOwnerComponent(), m_pzComponent) << "still in its component";
    EXPECT_EQ(pzUsed->GetFirstUsingOccurrence(), pzOcc);
    EXPECT_TRUE(pzUnused->GetOwnerComponent().IsNull()) << "deleted";
    // pzA and pzUsed remain. Deleting pzUsed as well would leave the occurrence pointing at a
    // representation that is no longer in the component.
    EXPECT_EQ(m_pzComponent->GetComponentScope()->GetCompRepRUHList().GetSize(), 2u);
    // Clearing the occurrence's representation also ends the back reference that
    // GetFirstUsingOccurrence follows.
    pzOcc->SetRepresentationWithoutConfigure(KxmSmartPtr<KxmCompRep>());
    EXPECT_TRUE(pzUsed->GetFirstUsingOccurrence().IsNull());
}

TEST_F(KxmCompRepTest, GroupDiesWithItsLastMember)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzB = MakeRep("PolygonRep");
    pzA->AddEqualCompRep(pzB);
    KxmObjectHeader* pzGroupHeader = pzA->GetCompRepEquality().GetObjectHeader();
    ASSERT_NE(pzGroupHeader, nullptr);
    pzA->DeleteElement();
    pzB->DeleteElement();
    EXPECT_TRUE(pzA->GetCompRepEquality().IsNull());
    EXPECT_TRUE(pzB->GetCompRepEquality().IsNull());
}

TEST_F(KxmCompRepTest, MainCompRepSkipsNominalCandidates)
{
    KxmSmartPtr<KxmCompRep> pzThis = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzNominalBrep = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzPoly = MakeRep("PolygonRep");
    KxmSmartPtr<KxmCompRep> pzLaterPoly = MakeRep("PolygonRep");
    pzThis->AddEqualCompRep(pzNominalBrep);
    pzThis->AddEqualCompRep(pzPoly);
    pzThis->AddEqualCompRep(pzLaterPoly);
    pzNominalBrep->SetIntegerProperty("$Nominal", 1);
    // A stored 0 counts as not nominal, the same as having no property. pzPoly therefore stays a
    // candidate and, having joined earlier, wins over pzLaterPoly.
    pzPoly->SetIntegerProperty("$Nominal", 0);

    KxmSmartPtr<KxmCompRep> pzBrep;
    KxmSmartPtr<KxmCompRep> pzPolygon;
    pzThis->GetMainCompRep(&pzBrep, &pzPolygon);
    // The asked representation is a candidate for its own type, so pzThis is found ahead of the
    // nominal B-rep.
    EXPECT_EQ(pzBrep, pzThis);
    EXPECT_EQ(pzPolygon, pzPoly);
    // Either result may be left out by passing null; the other is still found.
    pzThis->GetMainCompRep(nullptr, &pzPolygon);
    EXPECT_EQ(pzPolygon, pzPoly);

    // Only nominal candidates: both results null.
    pzThis->SetIntegerProperty("$Nominal", 1);
    // Any value tried here other than 0 marks a representation as nominal: 2 works like 1. The
    // results of the calls above must be overwritten with null, not left standing.
    pzPoly->SetIntegerProperty("$Nominal", 2);
    pzLaterPoly->SetIntegerProperty("$Nominal", 1);
    pzThis->GetMainCompRep(&pzBrep, &pzPolygon);
    EXPECT_TRUE(pzBrep.IsNull());
    EXPECT_TRUE(pzPolygon.IsNull());
}

// ---- Rough scale and preprocessed flags ------------------------------------------

TEST_F(KxmCompRepTest, RoughScaleOfAnEmptyPolygonRepresentationHoldsTheStartBox)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep");
    pzRep->AttachRoughScaleProperty();
    double adMin[3] = {0, 0, 0};
    double adMax[3] = {0, 0, 0};
    ASSERT_TRUE(pzRep->GetFloatingPoint3Property("ROUGH_SCALE_PROP_BOX_MIN", adMin));
    ASSERT_TRUE(pzRep->GetFloatingPoint3Property("ROUGH_SCALE_PROP_BOX_MAX", adMax));
    for (int i = 0; i < 3; ++i) {
        // The start box is inside out, with the minimum above the maximum, so that the first real
        // point replaces both ends. With no point to add, it is stored just as it is.
        EXPECT_EQ(adMin[i], 1e30);
        EXPECT_EQ(adMax[i], -1e30);
    }
    int32_t nBrep = -1;
    int32_t nPoly = -1;
    ASSERT_TRUE(pzRep->GetIntegerProperty("ROUGH_SCALE_PROP_BREP_ELEM_NUM", &nBrep));
    ASSERT_TRUE(pzRep->GetIntegerProperty("ROUGH_SCALE_PROP_POLY_ELEM_NUM", &nPoly));
    EXPECT_EQ(nBrep, 0);
    EXPECT_EQ(nPoly, 0);
    // Both counts 0.
    EXPECT_FALSE(pzRep->GetRoughScaleProperty(nullptr, nullptr, nullptr));
}

TEST_F(KxmCompRepTest, RoughScaleOfAPolygonRepresentationCoversItsPolylinesAndVolumes)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep");
    // Two polylines of 3 and 2 points: 5 counted, every point in the box
    // (the last point of each sets x = 100 and z = -50).
    KxmSmartPtr<KxmMultiPolyline> pzLines = MogCreateMultiPolyline(pzRep, KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
    pzLines->AddPolyline();
    pzLines->AddVertexForLastPolyline(KxmPolygonSetPoint{-1, 0, 0});
    pzLines->AddVertexForLastPolyline(KxmPolygonSetPoint{2, 3, 0});
    pzLines->AddVertexForLastPolyline(KxmPolygonSetPoint{100, 0, 0});
    pzLines->AddPolyline();
    pzLines->AddVertexForLastPolyline(KxmPolygonSetPoint{0, -2, 1});
    pzLines->AddVertexForLastPolyline(KxmPolygonSetPoint{0, 0, -50});
    // A volume of three vertices, all in the box.
    KxmSmartPtr<KxmPolygonVolume> pzVolume = MogCreatePolygonVolume(pzRep);
    KxmDefaultPolygonSet* pSet = new KxmDefaultPolygonSet(2, 2);
    pSet->AddVertex({0, 0, 4});
    pSet->AddVertex({1, 0, 0});
    pSet->AddVertex({0, 5, 0});
    // Vertex indices start at 1 here, so 1, 2 and 3 name the three vertices added above.
    const int64_t ai[] = {1, 2, 3};
    pSet->AddPolygon(3, ai, nullptr, nullptr);
    pzVolume->ReplacePolygonSetByDefaultPolygonSet(pSet);

    pzRep->AttachRoughScaleProperty();
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int32_t nBrep = -1;
    int32_t nPoly = -1;
    ASSERT_TRUE(pzRep->GetRoughScaleProperty(adBox, &nBrep, &nPoly));
    EXPECT_EQ(0, nBrep);
    // 3 + 2 polyline points and 3 volume vertices make 8.
    EXPECT_EQ(8, nPoly);
    // Minimum x, y, z and then maximum x, y, z. Each of the six values comes from a different
    // point, for example -2 from (0, -2, 1) and 5 from the volume's (0, 5, 0), so skipping any one
    // of those points shows up.
    const double adExpected[6] = {-1, -2, -50, 100, 5, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(adExpected[i], adBox[i]) << i;
}

TEST_F(KxmCompRepTest, RoughScaleOfBrepWithoutVerticesOrOfOtherTypesStoresNothing)
{
    // Two ways to have nothing to measure: a B-rep with no vertices, and "other", which is not a
    // known type name.
    for (const char* acType : {"brep", "other"}) {
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep(acType);
        pzRep->AttachRoughScaleProperty();
        double adMin[3];
        EXPECT_FALSE(pzRep->GetFloatingPoint3Property("ROUGH_SCALE_PROP_BOX_MIN", adMin)) << acType;
        EXPECT_FALSE(pzRep->GetRoughScaleProperty(nullptr, nullptr, nullptr)) << acType;
    }
}

TEST_F(KxmCompRepTest, RoughScalePropertyReadsWhatWasStored)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    const double adMin[3] = {-1.5, 2.0, 3.25};
    const double adMax[3] = {4.0, 5.5, 6.0};
    // The four properties are set by hand so that reading is tested without
    // AttachRoughScaleProperty. All four must exist before the reader reports success.
    pzRep->SetFloatingPoint3Property("ROUGH_SCALE_PROP_BOX_MIN", adMin, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_POINT_3));
    pzRep->SetFloatingPoint3Property("ROUGH_SCALE_PROP_BOX_MAX", adMax, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_POINT_3));
    pzRep->SetIntegerProperty("ROUGH_SCALE_PROP_BREP_ELEM_NUM", 0);
    EXPECT_FALSE(pzRep->GetRoughScaleProperty(nullptr, nullptr, nullptr)) << "a count is missing";
    pzRep->SetIntegerProperty("ROUGH_SCALE_PROP_POLY_ELEM_NUM", 7);

    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int32_t nBrep = -1;
    int32_t nPoly = -1;
    ASSERT_TRUE(pzRep->GetRoughScaleProperty(adBox, &nBrep, &nPoly));
    const double adExpected[6] = {-1.5, 2.0, 3.25, 4.0, 5.5, 6.0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(adBox[i], adExpected[i]) << i;
    EXPECT_EQ(nBrep, 0);
    EXPECT_EQ(nPoly, 7);
    // Each output may be null, so a caller can simply ask whether a usable rough scale is stored.
    EXPECT_TRUE(pzRep->GetRoughScaleProperty(nullptr, nullptr, nullptr));

    // Counts at the 32-bit limit must not wrap to 0 when added.
    pzRep->SetIntegerProperty("ROUGH_SCALE_PROP_BREP_ELEM_NUM", INT32_MIN + 7);
    pzRep->SetIntegerProperty("ROUGH_SCALE_PROP_POLY_ELEM_NUM", 2147483647);
    EXPECT_TRUE(pzRep->GetRoughScaleProperty(nullptr, nullptr, nullptr));
}

TEST_F(KxmCompRepTest, PreprocessedFlagSequence)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    int32_t iValue = -1;
    // Clearing a bit when nothing is stored must not create the property.
    pzRep->SetPreprocessedFlag(false, 2);
    EXPECT_FALSE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    pzRep->SetPreprocessedFlag(true, 2);
    ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    EXPECT_EQ(iValue, 2);
    EXPECT_TRUE(pzRep->GetPreprocessedFlag(2));
    EXPECT_FALSE(pzRep->GetPreprocessedFlag(1));
    // Setting a bit that is already on is harmless: the value stays 2 and is not toggled off.
    pzRep->SetPreprocessedFlag(true, 2);
    ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    EXPECT_EQ(iValue, 2);
    pzRep->SetPreprocessedFlag(true, 1);
    ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    EXPECT_EQ(iValue, 3);
    // 3 with mask 3 cleared gives 0. The property is kept with that value, unlike at the start,
    // when there was none.
    pzRep->SetPreprocessedFlag(false, 3);
    ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    EXPECT_EQ(iValue, 0) << "the property stays";
    EXPECT_FALSE(pzRep->GetPreprocessedFlag(2));
}

// Clearing a mask of which only some bits are set clears those bits and
// sets none of the others.
TEST_F(KxmCompRepTest, ClearingAWideMaskSetsNoOtherBit)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    pzRep->SetIntegerProperty("$PreprocessedFlags", 2);
    // In binary, 010 without the bits of 110 is 000. Flipping the bits of the mask instead would
    // give 100, that is 4, and turn on a bit nobody asked for.
    pzRep->SetPreprocessedFlag(false, 6);
    int32_t iValue = -1;
    ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    EXPECT_EQ(iValue, 0);
    pzRep->SetPreprocessedFlag(true, 6);
    ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
    EXPECT_EQ(iValue, 6);
}

// Setting a mask of which only some bits are set sets the others too: a
// body read back with only its checked bit left is marked checked and with
// UV curves again before it is written.
TEST_F(KxmCompRepTest, SettingAWideMaskSetsEveryBitOfIt)
{
    struct Case {
        int32_t iStored;
        bool bOn;
        int32_t iMask;
        int32_t iExpected;
    };
    // Bits outside the mask must survive: 5 (101) with mask 3 (011) set gives 7, and 7 with mask 6
    // (110) cleared gives 1. The row with 1 stored and mask 3 set would stay 1 if one matching bit
    // were taken as proof that all are set.
    const Case aCases[] = {
        {1, true, 3, 3}, {2, true, 3, 3}, {3, true, 3, 3}, {5, true, 3, 7},
        {1, false, 3, 0}, {3, false, 3, 0}, {4, false, 3, 4}, {7, false, 6, 1},
    };
    for (const Case& z : aCases) {
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
        pzRep->SetIntegerProperty("$PreprocessedFlags", z.iStored);
        pzRep->SetPreprocessedFlag(z.bOn, z.iMask);
        int32_t iValue = -1;
        ASSERT_TRUE(pzRep->GetIntegerProperty("$PreprocessedFlags", &iValue));
        EXPECT_EQ(iValue, z.iExpected) << z.iStored << (z.bOn ? " set " : " clear ") << z.iMask;
    }
}

// ---- Unloading and loading ----------------------------------------------------------

TEST_F(KxmCompRepTest, UnloadEmptiesTheScopeAndOnDemandLoadFillsItAgain)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({5, 7, 9});
    pzRep->UnloadToTemporaryFile(&zFactory);
    EXPECT_EQ(m_zLog.nSaves, 1);
    EXPECT_FALSE(pzRep->IsLoaded());
    EXPECT_FALSE(pzRep->IsAliasLoaded());
    EXPECT_FALSE(pzRep->IsLoadedInVuq());
    KxmCompRepUnloadedData* pData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    ASSERT_NE(pData, nullptr);
    // Copied as text because the data object is destroyed by the load further down, and the path
    // is needed after that to see that the file is gone.
    const std::string strPath = KxuString(pData->GetFilePath()).GetString();
    EXPECT_TRUE(std::filesystem::exists(strPath));

    // Without the on-demand flag the scope is empty.
    EXPECT_EQ(ScopeValues(pzRep), std::vector<int32_t>());
    EXPECT_FALSE(pzRep->IsLoaded());

    // Unloading again changes nothing and asks no factory.
    pzRep->UnloadToTemporaryFile(&zFactory);
    EXPECT_EQ(zFactory.m_nCreated, 1);
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pData);

    m_pzSession->SetLoadOnDemand(true);
    // Merely asking for the scope starts the load now that the flag is on; no load method is
    // called.
    KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_TRUE(pzRep->IsAliasLoaded());
    EXPECT_EQ(m_zLog.nLoads, 1);
    EXPECT_EQ(ScopeValues(pzRep), (std::vector<int32_t>{5, 7, 9}));
    // The data is used up by the load. It is destroyed and, as IsNotToDelete is false, takes its
    // file along.
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), nullptr);
    EXPECT_EQ(m_zLog.nDestroyed, 1);
    EXPECT_FALSE(std::filesystem::exists(strPath)) << "the used data deletes its file";
    // Both marks of a running load, the session's and the representation's own, must be gone once
    // it has finished.
    EXPECT_EQ(m_pzSession->GetCompRepBeingLoaded(), nullptr);
    EXPECT_FALSE(pzRep->IsLoading());
}

TEST_F(KxmCompRepTest, ClearScopeOnAnUnloadedRepresentationNeverLoads)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    pzRep->UnloadToTemporaryFile(&zFactory);
    m_pzSession->SetLoadOnDemand(true);
    // Clearing touches the scope, which with the flag on would normally read the file first, just
    // to throw the content away. The flag must be off during the clear and on again afterwards.
    pzRep->ClearScope();
    EXPECT_FALSE(pzRep->IsLoaded());
    EXPECT_EQ(m_zLog.nLoads, 0);
    EXPECT_TRUE(m_pzSession->IsLoadOnDemand()) << "the flag is restored";
}

TEST_F(KxmCompRepTest, LoadWithHolderThenUnloadWithTheSameDataWritesNothing)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({3, 4});
    pzRep->UnloadToTemporaryFile(&zFactory);
    std::unique_ptr<KxmCompRepUnloadedData> pzHolder;
    // With a holder, the data is handed to the caller after the load instead of being destroyed,
    // so its file stays and can serve for a later unload.
    pzRep->LoadTemporaryFile(&pzHolder);
    ASSERT_NE(pzHolder, nullptr);
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(ScopeValues(pzRep), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(FileExists(pzHolder.get()));

    // The raw pointer is noted because the next call empties the holder; it is used to recognise
    // the same object inside the representation.
    KxmCompRepUnloadedData* pData = pzHolder.get();
    pzRep->UnloadByUsingExistingDataForVuqInternalUse(pzHolder);
    EXPECT_EQ(pzHolder, nullptr);
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pData);
    // The file already holds the content, so the scope is just emptied. This is right only as long
    // as the representation was not changed between the load and this unload.
    EXPECT_EQ(m_zLog.nSaves, 1) << "the content is not written a second time";
    EXPECT_EQ(ScopeValues(pzRep), std::vector<int32_t>());

    // Without a holder the data is destroyed after use, which accounts for the single destruction
    // counted below.
    pzRep->LoadTemporaryFile(nullptr);
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(ScopeValues(pzRep), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(m_zLog.nDestroyed, 1);
}

TEST_F(KxmCompRepTest, LoadingALoadedRepresentationEmptiesTheHolder)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    // This data was never saved. If the loaded representation tried to read it, OnLoad would fail
    // on the missing file.
    std::unique_ptr<KxmCompRepUnloadedData> pzHolder(
        new TstFileData(m_strDirectory + "/stale.txt", &m_zLog, true));
    pzRep->LoadTemporaryFile(&pzHolder);
    // The holder is an output. Stale data left in it could be mistaken for the data of this load
    // and used for the next unload.
    EXPECT_EQ(pzHolder, nullptr);
    EXPECT_EQ(m_zLog.nDestroyed, 1);
    EXPECT_EQ(m_zLog.nLoads, 0);
    EXPECT_EQ(ScopeValues(pzRep), std::vector<int32_t>{1});
}

TEST_F(KxmCompRepTest, ExistingDataForAnUnloadedRepresentationIsDeleted)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    pzRep->UnloadToTemporaryFile(&zFactory);
    KxmCompRepUnloadedData* pData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    // The representation is already unloaded and its own data holds the content {1}. The second
    // data object must not replace it, yet it has been handed over, so it is destroyed.
    std::unique_ptr<KxmCompRepUnloadedData> pzOther(new TstFileData(m_strDirectory + "/other.txt", &m_zLog, true));
    pzRep->UnloadByUsingExistingDataForVuqInternalUse(pzOther);
    EXPECT_EQ(pzOther, nullptr);
    EXPECT_EQ(m_zLog.nDestroyed, 1);
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pData);
}

TEST_F(KxmCompRepTest, UnloadAndLoadChecksTheirArguments)
{
    KxmTestErrorStack zStack;
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    EXPECT_THROW(pzRep->UnloadToTemporaryFile(nullptr), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::UnloadToTemporaryFile", "pzFactory != NULL"));
    EXPECT_THROW(pzRep->LoadTemporaryFileWithFactory(nullptr, nullptr), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::LoadTemporaryFileWithFactory", "pzFactory != NULL"));
    // A holder that exists but owns nothing is refused as well, since the scope would otherwise be
    // emptied with no data to fill it again.
    std::unique_ptr<KxmCompRepUnloadedData> pzEmpty;
    EXPECT_THROW(pzRep->UnloadByUsingExistingDataForVuqInternalUse(pzEmpty), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::UnloadByUsingExistingDataForVuqInternalUse", "pzExistingData.get() != NULL"));
    // After three refused calls the representation is still loaded with its content, so the checks
    // come before any change.
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(ScopeValues(pzRep), std::vector<int32_t>{1});
}

TEST_F(KxmCompRepTest, KeptDataAndKeepFileSwitch)
{
    KxmTestErrorStack zStack;
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});

    // Loaded: nothing to keep.
    pzRep->ConfigureNotToDeleteUnloadedBrepData();
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), nullptr);

    std::unique_ptr<KxmCompRepUnloadedData> pzKept(new TstFileData(m_strDirectory + "/kept.txt", &m_zLog, true));
    KxmCompRepUnloadedData* pKept = pzKept.get();
    // Kept data is held beside the unloaded data and does not make the representation unloaded.
    // The getter returns it as long as there is no unloaded data.
    pzRep->StoreBrepDataAfterLoading(pzKept);
    EXPECT_EQ(pzKept, nullptr);
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pKept);

    pzRep->UnloadToTemporaryFile(&zFactory);
    KxmCompRepUnloadedData* pData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    EXPECT_NE(pData, pKept) << "the unloaded data comes first";
    // While the representation is unloaded its scope is empty, and dropping the data would lose
    // the content.
    EXPECT_THROW(pzRep->ClearUnloadedBrepData(), KxuRuntimeError);
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::ClearUnloadedBrepData", "IsLoaded()"));

    // The file of kept-back data survives its data object.
    pzRep->ConfigureNotToDeleteUnloadedBrepData();
    // The switch acts on the data that holds the unloaded content, so it has an effect here but
    // had none while the representation was loaded.
    EXPECT_TRUE(pData->IsNotToDelete());
    const std::string strPath = KxuString(pData->GetFilePath()).GetString();
    const int32_t nDestroyedBefore = m_zLog.nDestroyed;
    // A B-rep loaded on demand also drops the kept data.
    m_pzSession->SetLoadOnDemand(true);
    pzRep->GetCompRepScope();
    // Two objects go: the unloaded data that was just read and the kept data. The file behind the
    // first still exists because of the switch.
    EXPECT_EQ(m_zLog.nDestroyed, nDestroyedBefore + 2);
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(strPath));
}

TEST_F(KxmCompRepTest, PolygonRepresentationKeepsItsKeptDataAcrossAnOnDemandLoad)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    // Changed from "brep" before any unloading. This is the one difference that lets the kept data
    // outlive the on-demand load, in contrast to the test above.
    pzRep->SetCompRepTypeName("PolygonRep");
    std::unique_ptr<KxmCompRepUnloadedData> pzKept(new TstFileData(m_strDirectory + "/kept.txt", &m_zLog, true));
    KxmCompRepUnloadedData* pKept = pzKept.get();
    pzRep->StoreBrepDataAfterLoading(pzKept);
    pzRep->UnloadToTemporaryFile(&zFactory);
    m_pzSession->SetLoadOnDemand(true);
    pzRep->GetCompRepScope();
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pKept);
    // Permitted now that the representation is loaded again; it drops the kept data, and the
    // getter has nothing left to return.
    pzRep->ClearUnloadedBrepData();
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), nullptr);
}

TEST_F(KxmCompRepTest, PersistentIdsSurviveUnloadAndLoad)
{
    if (MogIsPersistIdImplementationDisabled())
        GTEST_SKIP() << "persistent ids are disabled for this run";
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({10, 20});
    // Collected now because the attributes are gone from the scope after the unload.
    std::vector<std::string> vIds;
    for (KxmSmartPtr<KxmAttribute> pzAttribute : pzRep->GetCompRepScope()->GetAttributeList())
        vIds.push_back(pzAttribute->GetPersistId());
    ASSERT_EQ(vIds.size(), 2u);
    ASSERT_FALSE(vIds[0].empty());

    pzRep->UnloadToTemporaryFile(&zFactory);
    // The ids have moved: the header list that OnSave filled is empty again, and the data's own
    // list holds the two ids in binary form, in the order of the attributes.
    EXPECT_TRUE(pzRep->GetPersistIdHeaderListForMoxInternalUse()->empty());
    KxmCompRepUnloadedData* pData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    ASSERT_EQ(pData->GetPersistIdList().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(MogPersistIdFromBinary(pData->GetPersistIdList()[i].data()), vIds[i]);
        // Only the unloaded representation knows the id now.
        bool bDuplicated = false;
        EXPECT_EQ(KxmObject::FromPersistId(m_pzSession.Get(), vIds[i], bDuplicated), nullptr);
    }

}

// Needs the header manager to hand an unloaded id back to the element that
// returns with the representation being loaded; it does not do so yet.
TEST_F(KxmCompRepTest, PersistentIdsComeBackWithTheLoad)
{
    if (MogIsPersistIdImplementationDisabled())
        GTEST_SKIP() << "persistent ids are disabled for this run";
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({10, 20});
    std::vector<std::string> vIds;
    for (KxmSmartPtr<KxmAttribute> pzAttribute : pzRep->GetCompRepScope()->GetAttributeList())
        vIds.push_back(pzAttribute->GetPersistId());
    pzRep->UnloadToTemporaryFile(&zFactory);
    pzRep->LoadTemporaryFile(nullptr);
    EXPECT_TRUE(pzRep->IsLoaded());
    std::vector<std::string> vIdsAfter;
    for (KxmSmartPtr<KxmAttribute> pzAttribute : pzRep->GetCompRepScope()->GetAttributeList()) {
        vIdsAfter.push_back(pzAttribute->GetPersistId());
        // Starts as true so that the false expected below has to come from the call.
        bool bDuplicated = true;
        EXPECT_EQ(KxmObject::FromPersistId(m_pzSession.Get(), pzAttribute->GetPersistId(), bDuplicated),
                  pzAttribute.Get());
        EXPECT_FALSE(bDuplicated);
    }
    EXPECT_EQ(vIdsAfter, vIds);
    EXPECT_TRUE(pzRep->GetUnloadedBrepDataForVuqInternalUse() == nullptr);
}

TEST_F(KxmCompRepTest, IdsStayWithTheRepresentationWhenTheDataCannotKeepThem)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, false);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({10, 20});
    pzRep->UnloadToTemporaryFile(&zFactory);
    // This test also runs with persistent ids disabled; no headers are reported then. Otherwise
    // one header per attribute stays in the representation's list, since data that cannot keep ids
    // gets none appended.
    const size_t nExpected = MogIsPersistIdImplementationDisabled() ? 0u : 2u;
    EXPECT_EQ(pzRep->GetPersistIdHeaderListForMoxInternalUse()->size(), nExpected);
    EXPECT_TRUE(pzRep->GetUnloadedBrepDataForVuqInternalUse()->GetPersistIdList().empty());
}

TEST_F(KxmCompRepTest, DeletingAnUnloadedRepresentationForgetsItsIds)
{
    if (MogIsPersistIdImplementationDisabled())
        GTEST_SKIP() << "persistent ids are disabled for this run";
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({10});
    pzRep->UnloadToTemporaryFile(&zFactory);
    // Copied by value, because deleting the representation also destroys the data and its id list,
    // while the id is looked up once more after that.
    const KxmCompRepUnloadedData::PersistId zId =
        pzRep->GetUnloadedBrepDataForVuqInternalUse()->GetPersistIdList().at(0);
    EXPECT_GE(KxmHeaderManager::GetUuidMapEntryCount(zId.data()), 1u);
    pzRep->DeleteElement();
    // An unloaded element's id stays registered for as long as its representation exists; the
    // deletion must remove that entry too, or it would point at nothing.
    EXPECT_EQ(KxmHeaderManager::GetUuidMapEntryCount(zId.data()), 0u);
    EXPECT_TRUE(pzRep->GetOwnerComponent().IsNull());
}

// A load that fails part way leaves the representation unloaded with its
// data, an empty scope and no load in progress; a later load succeeds.
TEST_F(KxmCompRepTest, FailedLoadLeavesTheRepresentationEmptyAndUnloaded)
{
    KxmTestErrorStack zStack;
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1, 2, 3});
    // Built by hand and not through a factory, so that the test can reach m_iFailAt. The raw
    // pointer stays usable because the representation owns the object from the unload on.
    std::unique_ptr<KxmCompRepUnloadedData> pzData(new TstFileData(m_strDirectory + "/fail.txt", &m_zLog, true));
    TstFileData* pData = static_cast<TstFileData*>(pzData.get());
    // Saved explicitly, since unloading with existing data writes nothing and would leave no file
    // to read.
    pData->Save(pzRep, KxuRefCountPtr<KxuRefCountPointeeBase>());
    pzRep->UnloadByUsingExistingDataForVuqInternalUse(pzData);
    // Two attributes are created before the entry with index 2 throws, so the scope is not empty
    // at the moment of the failure.
    pData->m_iFailAt = 2;

    m_pzSession->SetLoadOnDemand(true);
    EXPECT_THROW(pzRep->GetCompRepScope(), KxuRuntimeError);
    // The error is logged under LoadTemporaryFile although the test asked only for the scope: the
    // on-demand path runs through the same method as an explicit load.
    EXPECT_TRUE(Failed(zStack, "KxmCompRep::LoadTemporaryFile", "test load failure"));
    EXPECT_FALSE(pzRep->IsLoaded());
    EXPECT_FALSE(pzRep->IsLoading());
    EXPECT_EQ(m_pzSession->GetCompRepBeingLoaded(), nullptr);
    // The data must stay with the representation, and its file with it, because they are the one
    // place where the content still exists.
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pData);
    EXPECT_EQ(m_zLog.nDestroyed, 0);
    EXPECT_EQ(ScopeValues(pzRep), std::vector<int32_t>()) << "no half-loaded contents";
    EXPECT_TRUE(m_pzSession->IsLoadOnDemand());

    // Same data and same file, now without the failure. The result is exactly three attributes, so
    // nothing of the first attempt was left in the scope.
    pData->m_iFailAt = -1;
    zStack.Clear();
    pzRep->LoadTemporaryFile(nullptr);
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(ScopeValues(pzRep), (std::vector<int32_t>{1, 2, 3}));
}

// ---- Body operations ------------------------------------------------------------------

TEST_F(KxmCompRepTest, BodyOperationsStandInForTheGenericSteps)
{
    TstBodyOperation zBody;
    // The address alone serves as the body. The recording callbacks ignore the pointer they are
    // given.
    int iBody = 0;
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep");
    pzRep->SetBodyForVuqInternalUse(&iBody, &zBody);
    // The attribute is created after the body was set, and this is what makes the representation
    // report it to the index table.
    pzRep->CreateAttribute()->SetIntegerProperty(s_acValueKey, 8);
    EXPECT_EQ(zBody.m_vCalls, std::vector<std::string>{"AddElementToIndexTable"});
    EXPECT_TRUE(pzRep->IsLoadedInVuq());

    zBody.m_vCalls.clear();
    pzRep->UnloadToTemporaryFile(&zFactory);
    // The elements are cleared for unloading first, and in the test class that also marks the body
    // as not loaded; the body's own elements are cleared after that.
    EXPECT_EQ(zBody.m_vCalls, (std::vector<std::string>{"ClearAllElementForUnloading", "ClearBodyQox2Elements"}));
    EXPECT_FALSE(pzRep->IsLoadedInVuq());

    zBody.m_vCalls.clear();
    pzRep->LoadTemporaryFile(nullptr);
    // The body is first offered the chance to load itself. As it stays unloaded, its elements are
    // reset and the data file is read, where the one attribute made by OnLoad causes
    // AddElementToIndexTable. The body is marked as loaded last, when everything is in place.
    EXPECT_EQ(zBody.m_vCalls, (std::vector<std::string>{"ReadBodyDataFromOriginalQox", "ResetBodyElements",
                                                         "AddElementToIndexTable", "OnPostLoadCompRep",
                                                         "SetBodyLoadOn"}));
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(ScopeValues(pzRep), std::vector<int32_t>{8});

    zBody.m_vCalls.clear();
    pzRep->DeleteElement();
    // The elements go before the body that holds them. Both pointers are null afterwards, so the
    // deleted body cannot be reached through the representation.
    EXPECT_EQ(zBody.m_vCalls, (std::vector<std::string>{"ClearBodyQox2Elements", "DeleteBody"}));
    EXPECT_EQ(pzRep->GetBodyForVuqInternalUse(), nullptr);
    EXPECT_EQ(pzRep->GetBodyOperationForVuqInternalUse(), nullptr);
}

TEST_F(KxmCompRepTest, BodyLoadedFromItsOriginalEndsTheLoadAndEmptiesTheHolder)
{
    TstBodyOperation zBody;
    int iBody = 0;
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    pzRep->SetBodyForVuqInternalUse(&iBody, &zBody);
    pzRep->UnloadToTemporaryFile(&zFactory);
    // Set after the unload, so that the next read through the body succeeds on its own.
    zBody.m_bLoadedByOriginal = true;
    zBody.m_vCalls.clear();
    std::unique_ptr<KxmCompRepUnloadedData> pzHolder(new TstFileData(m_strDirectory + "/h.txt", &m_zLog, true));
    pzRep->LoadTemporaryFile(&pzHolder);
    EXPECT_EQ(pzHolder, nullptr);
    // The load ends after the first callback: no reset, no post-load step and no read of the
    // representation's own file. The holder gets nothing, so what it held before is destroyed.
    EXPECT_EQ(zBody.m_vCalls, std::vector<std::string>{"ReadBodyDataFromOriginalQox"});
    EXPECT_EQ(m_zLog.nLoads, 0);
    EXPECT_TRUE(pzRep->IsLoadedInVuq());
}

// ---- Undo store data -------------------------------------------------------------------

TEST_F(KxmCompRepTest, StoreDataCarriesTheUnloadedData)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep({1});
    // Without unloaded data there is nothing to carry, and the caller has to expect null.
    EXPECT_EQ(pzRep->CreateStoreData(), nullptr);
    pzRep->UnloadToTemporaryFile(&zFactory);
    KxmCompRepUnloadedData* pData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    std::unique_ptr<KxmObject::StoreData> pzStore(pzRep->CreateStoreData());
    ASSERT_NE(pzStore, nullptr);
    // The data has moved into the store data, not been copied. Without it the representation
    // counts as loaded, even though its scope is empty.
    EXPECT_TRUE(pzRep->IsLoaded());
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), nullptr);
    pzRep->RestoreStoreData(pzStore.get());
    EXPECT_FALSE(pzRep->IsLoaded());
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pData);
    // The restore took the data back, so destroying the emptied store data must not destroy it as
    // well; the count stays at 0.
    pzStore.reset();
    EXPECT_EQ(m_zLog.nDestroyed, 0);
}

TEST_F(KxmCompRepTest, NewObjectOfTheHeaderTakesOverDataAndScope)
{
    TstFileDataFactory zFactory(m_strDirectory, &m_zLog, true);
    KxmSmartPtr<KxmCompRep> pzOld = MakeFilledRep({1});
    pzOld->UnloadToTemporaryFile(&zFactory);
    KxmCompRepUnloadedData* pData = pzOld->GetUnloadedBrepDataForVuqInternalUse();
    KxmSmartPtr<KxmCompRepScope> pzScope = pzOld->GetCompRepScope();
    KxmSmartPtr<KxmCompRep> pzNew = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
    // Read after all the test's own pointers to the scope exist, so a later difference can only
    // come from the transfer.
    const uint32_t uScopeCount = pzScope.GetObjectHeader()->GetCount();

    pzNew->TakeStoreDataFrom(pzOld.Get());
    EXPECT_EQ(pzNew->GetUnloadedBrepDataForVuqInternalUse(), pData);
    // Having given its data away, the old object counts as loaded and has no scope. Both now
    // belong to the new object alone, so destroying the old one cannot take them along.
    EXPECT_TRUE(pzOld->IsLoaded());
    EXPECT_FALSE(pzOld->HasCompRepScope());
    EXPECT_EQ(pzScope->OnGetOwnerElement(), pzNew);
    EXPECT_EQ(pzScope.GetObjectHeader()->GetCount(), uScopeCount) << "the link's reference moved";
    EXPECT_EQ(m_zLog.nDestroyed, 0);
}

TEST_F(KxmCompRepTest, RepresentationReadWithoutIdTakesTheNextOne)
{
    KxmSmartPtr<KxmCompRep> pzFirst = MakeRep("brep");
    KxmSmartPtr<KxmCompRep> pzSecond = MakeRep("brep");
    EXPECT_EQ(pzFirst->GetElementId(), 1);
    EXPECT_EQ(pzSecond->GetElementId(), 2);
    // Stands for a representation that came out of an archive without an id.
    pzFirst->SetElementIdForMoxInternalUse(-1);
    // The archive is empty because this step is tested for its effect on the ids alone, not for
    // anything it reads.
    test::Load(test::Bytes(), false, [&](KxmArchive& ar) {
        pzFirst->OnPostSerialize(ar);
        pzSecond->OnPostSerialize(ar);
    });
    // The next free number is 3, after 1 and 2; the earlier 1 is not given out again. pzSecond
    // already has an id and keeps it.
    EXPECT_EQ(pzFirst->GetElementId(), 3);
    EXPECT_EQ(pzSecond->GetElementId(), 2);
    EXPECT_EQ(m_pzComponent->GetComponentScope()->GetCompRepRUHList().GetSize(), 2u);
}

// ---- Unloaded data base ----------------------------------------------------------------

TEST_F(KxmCompRepTest, UnloadedDataBaseHasNoSubFile)
{
    // TstFileData does not override the sub-file methods, so the calls below reach the base class.
    // Nothing is saved, so no file exists for this path.
    TstFileData zData(m_strDirectory + "/x.txt", &m_zLog, true);
    EXPECT_TRUE(KxuString(zData.GetFilePath()).GetString() == m_strDirectory + "/x.txt");
    EXPECT_FALSE(zData.IsNotToDelete());
    EXPECT_FALSE(zData.GetSecondFlag());
    EXPECT_EQ(zData.GetAuxiliaryObject().Get(), nullptr);
    KxmTestErrorStack zStack;
    EXPECT_THROW(zData.GetSubFile(), KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "Only for QOX3 data (internal error)"));
    zStack.Clear();
    EXPECT_THROW(zData.CopySubFileTo(nullptr), KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "Only for QOX3 data (internal error)"));
    zStack.Clear();
    // The sub-file handed in is released first.
    KxuRefCountPtr<KxuRefCountPointeeBase> pzSubFile(new KxuRefCountPointeeBase);
    EXPECT_THROW(zData.UpdateSubFileForVuqInternalUse(pzSubFile), KxuRuntimeError);
    // The argument is passed by value, so the count goes up for the call. A count of 1 afterwards
    // means that the test's own pointer is the one left.
    EXPECT_EQ(pzSubFile->GetRefCount(), 1u);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "Only for QOX3 data (internal error)"));
    const uint8_t aucId[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    zData.AppendPersistId(aucId);
    ASSERT_EQ(zData.GetPersistIdList().size(), 1u);
    // The last of the 16 bytes, which shows that the id was copied to its full length.
    EXPECT_EQ(zData.GetPersistIdList()[0][15], 16);
}

} // namespace
} // namespace mox
