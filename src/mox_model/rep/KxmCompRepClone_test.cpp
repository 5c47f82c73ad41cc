/*
 * Exercises how a KxmCompRep is cloned, merged, moved, swapped, transformed and detached, with
 * test classes for the parts that a representation works with. The fixture makes a session with
 * two components and a temporary directory; a test typically fills a representation in the first
 * component, runs one operation on it and compares element ids, values, owners and aliases
 * afterwards. Unloading goes through a factory that saves attributes and children into a numbered
 * text file, and loading rebuilds new elements from that file, with a shared log counting both.
 * Bodies are plain addresses, and the body operation records its calls so that their order and
 * arguments can be compared. The session has to exist before components, representations or the
 * body operation's family can be set up.
 */
#include "mox_model/rep/KxmCompRep.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepBackNetTestSupport.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmHatchingPattern.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mox {

namespace {

// The same key is used for attributes, children, representations and occurrences, so that ValueOf
// can read any of them.
const char* const s_acValueKey = "$Value";
const char* const s_acPointKey = "$Point";
const char* const s_acColorKey = "$Color";
const char* const s_acHatchKey = "$Hatch";

// A failed check is logged as the error's text and then under the operation's name.
bool Failed(const char* acName, const char* acText)
{
    // Both entries must be present: the right condition text logged under another operation's name
    // does not count as the expected failure.
    return KxmTestErrorStack::Has("KxuRuntimeError", acText) && KxmTestErrorStack::Has(acName, "");
}

} // namespace

// The leaf names the child in its ring type and the child holds that ring, so one of the two has
// to be declared ahead.
class TstCloneChild;

// An element below a child, held by the child's owning ring.
class TstCloneLeaf : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstCloneLeaf)

    typedef KxmRUH1ToN<TstCloneChild, TstCloneLeaf, KxmDefaultRUHObserver, KXM_RUH_OWNING> Ring;

    // A leaf names no owner scope. The move tests expect it to follow its holder through the ring
    // m_zLeaves, not through a scope's child list.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
    void SerializeRelations(KxmArchive& ar) override
    {
        KxmElement::SerializeRelations(ar);
        // This is the leaf's end of the ring; the child serializes the owning end in its own
        // SerializeRelations. The base class goes first in both, which keeps the order of
        // relations the same in the two classes.
        m_zChild.Serialize(ar);
    }

    Ring::Member m_zChild{this};
};

// A child element that copies itself: a value, a point and whether it
// counts as a B-rep element. Numbered by its scope like a multi-point; its
// leaves are reached through its relations.
class TstCloneChild : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    // Registered by the matching KXM_IMPLEMENT_DYNCREATE below, which names KxmCompRepChildElement
    // as the base, not the back net node.
    KXM_DECLARE_DYNCREATE(TstCloneChild)

    void SerializeRelations(KxmArchive& ar) override
    {
        KxmCompRepChildElement::SerializeRelations(ar);
        m_zLeaves.Serialize(ar);
    }

    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_MULTI_POINT; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override
    {
        return KxmSmartPtr<KxmCompRepScope>(GetOwnerCompRepScopePointer());
    }
    // The answer is a plain flag, so that a test can put elements of both sorts into one
    // representation: MoveCompRepBrepElement is expected to take the children that say true and
    // leave the others.
    bool IsBrepElement() const override { return m_bBrep; }
    // Makes the copy in the family of the new owner, copies the flag and the properties, adds it
    // to the new owner's scope and returns it. The leaves are not copied, and neither is
    // m_bUnlisted, so the copy of an unlisted child lists itself when it is cloned in turn.
    KxmSmartPtr<KxmCompRepChildElement> OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                          KxmElementMap* pzCloneListener) override
    {
        KxmSmartPtr<TstCloneChild> pzClone = MogCreateObject<TstCloneChild>(pzNewOwner->GetObjectFamily());
        pzClone->m_bBrep = m_bBrep;
        pzClone->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(this));
        // The scope numbers the copy as it is added, so copies made in the order of the originals
        // get the same ids: children 1, 2, 3 become copies 1, 2, 3.
        pzNewOwner->GetCompRepScope()->AddChildElement(pzClone);
        // The pair of original and copy is what lets CreateClone find the copy when it has to
        // repeat a reference to the original. The map is optional, and m_bUnlisted leaves the pair
        // out on purpose to bring about the case of a copy that cannot be found.
        if (pzCloneListener != nullptr && !m_bUnlisted)
            pzCloneListener->InsertElement(KxmSmartPtr<KxmElement>(this), pzClone);
        return pzClone;
    }

    // Not written by TstCloneData, so a child that comes back from a file has the default false.
    bool m_bBrep = false;
    // Copies itself without telling the element map.
    bool m_bUnlisted = false;
    // The ring owns its leaves. It is the sole way from a child to them, which is why
    // SerializeRelations must visit it.
    TstCloneLeaf::Ring m_zLeaves{this};
};

// Both classes are also added to the class table of each session made here, see MakeClassTable.
KXM_IMPLEMENT_DYNCREATE(TstCloneLeaf, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstCloneChild, KxmCompRepChildElement)

namespace {

// Counts the calls of OnSave and OnLoad over all data objects that share the log. With it a test
// can tell a reused file from one written again: after an unload and a clone it expects one save
// and one load.
struct TstCloneDataLog {
    int nSaves = 0;
    int nLoads = 0;
};

// Unloaded data that keeps the attribute values and the children (value and
// point) of a representation in a text file.
class TstCloneData : public KxmCompRepUnloadedData {
public:
    // Builds the path from the directory and the number, so number 3 gives "<directory>/rep3.txt".
    // The file itself is not created here but in OnSave. The log is held by pointer and has to
    // outlive the saves and loads made through this object.
    TstCloneData(const std::string& strDirectory, int nNumber, TstCloneDataLog* pLog, bool bKeepsIds)
        : m_strDirectory(strDirectory), m_strPath(strDirectory + "/rep" + std::to_string(nNumber) + ".txt"),
          m_pLog(pLog), m_bKeepsIds(bKeepsIds)
    {
        // The base class is told the same path that the streams below use; PathOf reads it back
        // from there.
        SetFilePath(KxuString(m_strPath, KxuString::GetCurrentCharSetMode()));
    }
    ~TstCloneData() override
    {
        // The file lives as long as its data unless the data is marked as not to be deleted.
        // Removing it also frees its number, so a later CreateData may pick the same name again.
        if (!IsNotToDelete())
            std::remove(m_strPath.c_str());
    }
    bool CanKeepPersistId() const override { return m_bKeepsIds; }
    // Writes the number of attributes and a line "value id" for each, then the number of children
    // and a line "value x y z" for each. For a representation from MakeFilledRep the children part
    // reads "3", "1 1 0.5 -1", "2 2 0.5 -1", "3 3 0.5 -1". Element ids, the B-rep flag and leaves
    // are not written. OnLoad reads by position, so a change here needs the same change there.
    void OnSave(const KxmSmartPtr<KxmCompRep>& pzCompRep) override
    {
        ++m_pLog->nSaves;
        std::ofstream zOut(m_strPath, std::ios::trunc);
        // Seventeen significant digits are enough to read back the same double; the stream's
        // default of six would change points that have more digits.
        zOut.precision(17);
        // Like the scope serializer, saving reports the headers written with ids.
        std::vector<KxmObjectHeaderEx*>* pvHeaders = pzCompRep->GetPersistIdHeaderListForMoxInternalUse();
        // The list belongs to the representation and may hold headers from before, so it is
        // emptied to leave those of this save alone.
        pvHeaders->clear();
        KxmSmartPtr<KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
        zOut << pzScope->GetAttributeList().GetSize() << "\n";
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzScope->GetAttributeList()) {
            int32_t iValue = 0;
            pzAttribute->GetIntegerProperty(s_acValueKey, &iValue);
            const std::string strId = pzAttribute->GetPersistId();
            // An empty id is written as "-" because OnLoad splits at blanks: with nothing there,
            // the next line's value would be read as the id and all later fields would shift by
            // one.
            zOut << iValue << " " << (strId.empty() ? "-" : strId) << "\n";
            // Attributes without an extended header are left out, since the list stores pointers
            // to those headers. Children are not reported at all, so the list holds at most one
            // entry for each attribute.
            if (pzAttribute->GetObjectHeader()->GetHeaderEx() != nullptr)
                pvHeaders->push_back(pzAttribute->GetObjectHeader()->GetHeaderEx());
        }
        zOut << pzScope->GetChildElementList().GetSize() << "\n";
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : pzScope->GetChildElementList().CollectMembers()) {
            int32_t iValue = 0;
            double adPoint[3] = {0, 0, 0};
            pzChild->GetIntegerProperty(s_acValueKey, &iValue);
            pzChild->GetFloatingPoint3Property(s_acPointKey, adPoint);
            zOut << iValue << " " << adPoint[0] << " " << adPoint[1] << " " << adPoint[2] << "\n";
        }
        // A stream that could not be opened stays in its failed state through all the writes, so
        // this one check at the end covers opening as well.
        KXU_ASSERT(zOut.good());
    }
    // Rebuilds the content in the order in which OnSave wrote it. The elements are new objects,
    // added to whatever the scope of the given representation holds; their element ids come from
    // that scope and not from the file, which is why three children loaded into an empty scope are
    // expected as 1, 2, 3.
    void OnLoad(const KxmSmartPtr<KxmCompRep>& pzCompRep) override
    {
        ++m_pLog->nLoads;
        std::ifstream zIn(m_strPath);
        KXU_ASSERT(zIn.good());
        size_t nCount = 0;
        zIn >> nCount;
        for (size_t i = 0; i < nCount; ++i) {
            int32_t iValue = 0;
            std::string strId;
            zIn >> iValue >> strId;
            KxmSmartPtr<KxmAttribute> pzAttribute = pzCompRep->CreateAttribute();
            // The file does not record the type, so the one that AddAttribute uses is set again.
            // It is set before the id because only then is this an attribute of the sort that
            // carries one.
            pzAttribute->SetAttributeType(1);
            pzAttribute->SetIntegerProperty(s_acValueKey, iValue);
            // The text form from the file is turned back into bytes for SetPersistId. The
            // duplicate flag is an output of that call and is not looked at here.
            if (strId != "-") {
                const std::vector<uint8_t> vId = MogPersistIdToBinary(strId);
                bool bDuplicated = false;
                pzAttribute->SetPersistId(vId.data(), &bDuplicated);
            }
        }
        zIn >> nCount;
        for (size_t i = 0; i < nCount; ++i) {
            int32_t iValue = 0;
            double adPoint[3];
            zIn >> iValue >> adPoint[0] >> adPoint[1] >> adPoint[2];
            // Checked for each child, so a file that is shorter than its count says stops here and
            // no child is made from values that were not read.
            KXU_ASSERT(!zIn.fail());
            KxmSmartPtr<TstCloneChild> pzChild = MogCreateObject<TstCloneChild>(pzCompRep->GetObjectFamily());
            pzChild->SetIntegerProperty(s_acValueKey, iValue);
            pzChild->SetFloatingPoint3Property(s_acPointKey, adPoint, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
            pzCompRep->GetCompRepScope()->AddChildElement(pzChild);
        }
    }
    // Defined below the factory, because its body needs the complete TstCloneDataFactory, which in
    // turn creates TstCloneData.
    KxmCompRepUnloadedDataFactory* CreateFactory() const override;

    std::string m_strDirectory;
    std::string m_strPath;
    TstCloneDataLog* m_pLog;
    // Answers CanKeepPersistId. It is handed from factory to data and back again by CreateFactory,
    // so files that follow one another treat ids alike.
    bool m_bKeepsIds;
};

// Creates data that is already saved: what CreateData returns has its file on disk. The directory,
// the log and the id setting are passed on to each data object.
class TstCloneDataFactory : public KxmCompRepUnloadedDataFactory {
public:
    TstCloneDataFactory(const std::string& strDirectory, TstCloneDataLog* pLog, bool bKeepsIds = false)
        : m_strDirectory(strDirectory), m_pLog(pLog), m_bKeepsIds(bKeepsIds)
    {
    }
    KxmCompRepUnloadedData* CreateData(KxmSmartPtr<KxmCompRep> pzCompRep) override
    {
        // Numbered by the files that exist, so that every factory writes a new one.
        int nNumber = 1;
        // Takes the lowest free number: with rep1.txt and rep2.txt present it is 3, and once
        // rep1.txt has been removed it is 1 again. A name counts as taken only when OnSave has
        // created the file, so the search and the save belong together.
        while (std::filesystem::exists(m_strDirectory + "/rep" + std::to_string(nNumber) + ".txt"))
            ++nNumber;
        // Held by a unique_ptr until the save is done: if Save throws, the data is destroyed and
        // nothing is leaked. After that the caller gets the raw pointer.
        std::unique_ptr<TstCloneData> pzData(new TstCloneData(m_strDirectory, nNumber, m_pLog, m_bKeepsIds));
        pzData->Save(pzCompRep, GetAuxiliaryObject());
        return pzData.release();
    }

private:
    std::string m_strDirectory;
    TstCloneDataLog* m_pLog;
    bool m_bKeepsIds;
};

// The new factory writes into the same directory and counts in the same log, so a save made
// through it shows up in the totals that a test compares.
KxmCompRepUnloadedDataFactory* TstCloneData::CreateFactory() const
{
    return new TstCloneDataFactory(m_strDirectory, m_pLog, m_bKeepsIds);
}

// Records the body operations; CreateCompRep makes a representation of the
// kind the test asks for, with a body of its own.
class TstCloneBodyOperation : public KxmCompRep::BodyOperation {
public:
    // Logged without the body's address, unlike the calls below that pass one on.
    void DeleteBody(void*) override { Add("DeleteBody"); }
    // Copies nothing. The source is logged first and the target second, so a test that compares
    // the call also sees that the two were not exchanged.
    void CopyBodyAllElements(void* pSource, void* pTarget, KxmElementMap*) override
    {
        Add("CopyBodyAllElements", pSource, pTarget);
    }
    // Needs m_pFamily, which SetUp takes from the session. Each representation made here gets the
    // address of the same m_iCloneBody and this object as its operation, so later calls for a copy
    // arrive here too and can be told from those for the original by the address.
    void CreateCompRep(KxmSmartPtr<KxmCompRep>& pzResult, void* p1, void* p2) override
    {
        Add("CreateCompRep", p1, p2);
        pzResult = MogCreateObject<KxmCompRep>(m_pFamily);
        // The type can be chosen by the test, which allows a copy of the wrong type to be returned
        // to CreateClone.
        pzResult->SetCompRepTypeName(m_strCreatedType);
        pzResult->SetBodyForVuqInternalUse(&m_iCloneBody, this);
    }
    // The empty operations from here on are not logged. The tests compare complete call lists, so
    // an Add in one of them would change what those tests have to expect.
    void AddElementToIndexTable(void*, const KxmSmartPtr<KxmElement>&) override {}
    void ClearBodyQox2Elements(void*) override {}
    void ReadBodyDataFromOriginalQox(void*) override {}
    void ResetBodyElements(void*) override {}
    void SetBodyLoadOn(void*) override {}
    void ClearAllElementForUnloading(void*, KxmCompRepUnloadedData*) override {}
    bool IsLoaded(void* pBody) override
    {
        Add("IsLoaded", pBody);
        // Fixed by the test and not changed by LoadBodyData or SaveBodyToTemporaryFile. With
        // false, the body counts as unloaded in each clone that follows, not just in the first.
        return m_bLoaded;
    }
    void LoadBodyData(void* pBody) override { Add("LoadBodyData", pBody); }
    void SaveBodyToTemporaryFile(void* pBody) override { Add("SaveBodyToTemporaryFile", pBody); }
    void SetBodyQox3CompRep(void* pBody, const KxmSmartPtr<KxmCompRep>& pzCompRep) override
    {
        Add("SetBodyQox3CompRep", pBody, pzCompRep.Get());
    }
    void OnPostLoadCompRep(const KxmSmartPtr<KxmCompRep>&) override {}
    void TransformBodyEntities(void* pBody, double dZeroTol, const double* adTransform) override
    {
        // The matrix is logged by its address, so the comparison shows that the caller's own array
        // was handed on, not a copy. The tolerance has no place in a Call and is kept in
        // m_dZeroTol.
        Add("TransformBodyEntities", pBody, const_cast<double*>(adTransform));
        m_dZeroTol = dZeroTol;
    }

    // Two calls are equal when the name and both addresses agree. An operation with one argument
    // leaves p2 null, so an expected entry for it has to say nullptr there.
    struct Call {
        std::string strName;
        const void* p1;
        const void* p2;
        bool operator==(const Call& o) const { return strName == o.strName && p1 == o.p1 && p2 == o.p2; }
    };
    void Add(const char* acName, const void* p1 = nullptr, const void* p2 = nullptr)
    {
        m_vCalls.push_back({acName, p1, p2});
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> v;
        for (const Call& c : m_vCalls)
            v.push_back(c.strName);
        return v;
    }

    // Not owned; it must be set before CreateCompRep is called.
    KxmObjectFamily* m_pFamily = nullptr;
    std::string m_strCreatedType = "brep";
    bool m_bLoaded = true;
    // Its address serves as the body of a created copy; the number in it is not used.
    int m_iCloneBody = 0;
    double m_dZeroTol = 0;
    std::vector<Call> m_vCalls;
};

// Makes a new table with the library's classes and the two element classes of this test. Each
// session gets a table of its own, so a second session knows TstCloneChild and TstCloneLeaf just
// as the first does, which the moves between sessions rely on.
KxmRuntimeClassTablePtr MakeClassTable()
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    for (KxmRuntimeClass* pClass : {KXM_RUNTIME_CLASS(TstCloneChild), KXM_RUNTIME_CLASS(TstCloneLeaf)})
        pzTable->AddRuntimeClass(pClass);
    return pzTable;
}

// Holds a session with components A and B, a directory for unloaded files, one body with its
// recording operation and the save and load log. GoogleTest makes a new fixture object for each
// test, so the counts start at zero and the call list is empty.
class KxmCompRepCloneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session comes first, since both components and the family for the body operation are
        // taken from it.
        m_pzSession = KxmModelSession::CreateModel(MakeClassTable());
        m_pzComponentA = MakeComponent(m_pzSession);
        m_pzComponentB = MakeComponent(m_pzSession);
        m_zBody.m_pFamily = m_pzSession->GetObjectFamily();
        // mkdtemp needs a name that ends in six X characters and overwrites them in place, so the
        // path is copied into a writable buffer with a closing zero. Each test thus has its own
        // directory, and its file numbers start at 1.
        std::string strTemplate = (std::filesystem::temp_directory_path() / "kxm_comprep_clone_XXXXXX").string();
        std::vector<char> vTemplate(strTemplate.begin(), strTemplate.end());
        vTemplate.push_back('\0');
        const char* acDir = mkdtemp(vTemplate.data());
        // A fatal failure in SetUp keeps the test body from running, so no test works without a
        // directory.
        ASSERT_NE(acDir, nullptr);
        m_strDirectory = acDir;
    }
    void TearDown() override
    {
        std::error_code ec;
        // Runs before the members are destroyed, so data that is still alive finds its file gone;
        // its destructor ignores the result of the removal. The overload with an error code is
        // used so that a failed cleanup does not throw.
        std::filesystem::remove_all(m_strDirectory, ec);
    }

    // Takes the session as an argument so that tests with a second session can make a component
    // there as well.
    static KxmSmartPtr<KxmComponent> MakeComponent(const KxmModelSessionPtr& pzSession)
    {
        KxmSmartPtr<KxmComponent> pzComponent = MogCreateObject<KxmComponent>(pzSession->GetObjectFamily());
        pzComponent->SetType(3);
        return pzComponent;
    }
    // The type name decides how the representation behaves: the tests use "brep", "PolygonRep" and
    // "other", the last as a type that is neither of the two. The family is the owner's, so the
    // representation ends up in the session of the component it is given.
    static KxmSmartPtr<KxmCompRep> MakeRep(const char* acType, const KxmSmartPtr<KxmComponent>& pzOwner)
    {
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pzOwner->GetObjectFamily());
        pzRep->SetCompRepTypeName(acType);
        pzOwner->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
    }
    // The point is derived from the value, so value 4 gives (4, 0.5, -1) and children differ in
    // both. It is stored as a coordinate, which means that a transformation moves it as well as
    // turning it.
    static KxmSmartPtr<TstCloneChild> AddChild(const KxmSmartPtr<KxmCompRep>& pzRep, int32_t iValue,
                                               bool bBrep = false)
    {
        KxmSmartPtr<TstCloneChild> pzChild = MogCreateObject<TstCloneChild>(pzRep->GetObjectFamily());
        pzChild->m_bBrep = bBrep;
        pzChild->SetIntegerProperty(s_acValueKey, iValue);
        const double adPoint[3] = {double(iValue), 0.5, -1.0};
        pzChild->SetFloatingPoint3Property(s_acPointKey, adPoint, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
        pzRep->GetCompRepScope()->AddChildElement(pzChild);
        return pzChild;
    }
    static KxmSmartPtr<KxmAttribute> AddAttribute(const KxmSmartPtr<KxmCompRep>& pzRep, int32_t iValue)
    {
        KxmSmartPtr<KxmAttribute> pzAttribute = pzRep->CreateAttribute();
        // Attributes of a known type carry persistent ids.
        pzAttribute->SetAttributeType(1);
        pzAttribute->SetIntegerProperty(s_acValueKey, iValue);
        return pzAttribute;
    }
    // A representation with two attributes (10, 20) and three children (1, 2, 3).
    KxmSmartPtr<KxmCompRep> MakeFilledRep(const char* acType, const KxmSmartPtr<KxmComponent>& pzOwner)
    {
        // The name and the value 7 are set on the representation itself, so a test can see whether
        // its own properties travel along with its elements. Attributes and children are numbered
        // apart from each other, each beginning at 1.
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep(acType, pzOwner);
        pzRep->SetTextProperty("$Name", "part");
        pzRep->SetIntegerProperty(s_acValueKey, 7);
        AddAttribute(pzRep, 10);
        AddAttribute(pzRep, 20);
        for (int32_t i = 1; i <= 3; ++i)
            AddChild(pzRep, i);
        return pzRep;
    }

    static std::string PathOf(const KxmCompRepUnloadedData* pData)
    {
        KxuString strPath = pData->GetFilePath();
        return strPath.GetString();
    }
    static int32_t ValueOf(const KxmSmartPtr<KxmElement>& pzElement)
    {
        int32_t iValue = -1;
        pzElement->GetIntegerProperty(s_acValueKey, &iValue);
        return iValue;
    }
    // (element id, value) of the children, without loading.
    std::vector<std::pair<int32_t, int32_t>> Children(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        // Reads the scope's list as it stands, so for an unloaded representation the result is
        // expected to be empty. The ids are part of the comparison: equal vectors mean the same
        // values under the same numbers in the same order.
        std::vector<std::pair<int32_t, int32_t>> v;
        for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild :
             pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
            v.emplace_back(pzChild->GetElementId(), ValueOf(pzChild));
        return v;
    }
    std::vector<std::pair<int32_t, int32_t>> Attributes(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        std::vector<std::pair<int32_t, int32_t>> v;
        for (KxmSmartPtr<KxmAttribute> pzAttribute : pzRep->GetCompRepScope()->GetAttributeList())
            v.emplace_back(pzAttribute->GetElementId(), ValueOf(pzAttribute));
        return v;
    }
    static std::vector<KxmSmartPtr<KxmCompRep>> RepsOf(const KxmSmartPtr<KxmComponent>& pzComponent)
    {
        // Keeps the order of the component's list. The list holds element owners, so each entry is
        // cast to a representation before it is returned.
        std::vector<KxmSmartPtr<KxmCompRep>> v;
        for (const KxmSmartPtr<KxmElementOwner>& pzOwner :
             pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
            KxmSmartPtr<KxmCompRep> pzRep;
            pzOwner.DynamicCast(pzRep);
            v.push_back(pzRep);
        }
        return v;
    }
    // An element reference in pzReferrer's scope to the element's alias.
    static KxmSmartPtr<KxmImportedElementBase> Refer(const KxmSmartPtr<KxmComponent>& pzReferrer,
                                                     const KxmSmartPtr<KxmElement>& pzElement)
    {
        // The reference is made to the alias, not to the element, and the element gets one here if
        // it has none. The occurrence passed along is null, so the reference names the element
        // without a place in a tree.
        const KxmSmartPtr<KxmElementAlias> pzAlias = pzElement->PrepareElementAlias();
        return pzReferrer->GetComponentScope()->CreateElementReference(KxmSmartPtr<KxmOccurrence>(), pzAlias);
    }

    KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<KxmComponent> m_pzComponentA;
    KxmSmartPtr<KxmComponent> m_pzComponentB;
    std::string m_strDirectory;
    TstCloneBodyOperation m_zBody;
    // Its address is the body of the original, as m_zBody.m_iCloneBody is that of a copy; the
    // number in it is not used.
    int m_iBody = 0;
    TstCloneDataLog m_zLog;
};

// ---- Cloning ---------------------------------------------------------------------

TEST_F(KxmCompRepCloneTest, SameTypeRepresentationHasTheTypeAndNoPlace)
{
    for (const char* acType : {"brep", "PolygonRep", "other"}) {
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep(acType, m_pzComponentA);
        // Without a body both arguments may be null. The result is a loose object: it has the
        // type, but no owner component, and no scope until GetCompRepScope is first called on it.
        KxmSmartPtr<KxmCompRep> pzNew = pzRep->CreateSameTypeCompRep(nullptr, nullptr);
        ASSERT_FALSE(pzNew.IsNull());
        EXPECT_NE(pzNew, pzRep);
        EXPECT_EQ(pzNew->GetCompRepType(), pzRep->GetCompRepType()) << acType;
        EXPECT_TRUE(pzNew->GetOwnerComponent().IsNull());
        EXPECT_FALSE(pzNew->HasCompRepScope());
    }
    // With a body the table makes it and gets both arguments unchanged.
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep", m_pzComponentA);
    pzRep->SetBodyForVuqInternalUse(&m_iBody, &m_zBody);
    // Two local addresses that nothing else uses, so the logged arguments can be recognised and
    // their order checked.
    int a = 0, b = 0;
    KxmSmartPtr<KxmCompRep> pzNew = pzRep->CreateSameTypeCompRep(&a, &b);
    ASSERT_EQ(m_zBody.m_vCalls.size(), 1u);
    EXPECT_EQ(m_zBody.m_vCalls[0], (TstCloneBodyOperation::Call{"CreateCompRep", &a, &b}));
    EXPECT_EQ(pzNew->GetBodyForVuqInternalUse(), &m_zBody.m_iCloneBody);
}

TEST_F(KxmCompRepCloneTest, CloneIsIndependentAndEqualInContent)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // Another component refers to the second child.
    const KxmSmartPtr<KxmCompRepChildElement> pzReferred =
        pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()[1];
    Refer(m_pzComponentA, pzReferred);
    // Read before cloning, because the map that CreateClone fills has the alias index of the
    // original as its key.
    const uint64_t uOldIndex = pzReferred->GetAliasLinkForMoxInternalUse().GetPair()->GetAliasIndex();

    const KxmCompRep::CloningPolicy zPolicy;
    KxmComponentScope::ReferredIdMap mapAliasId;
    // The last argument receives, for each referred element, the old alias index and the id of the
    // alias on the copy. A caller uses it to redirect references from the original to the copy.
    KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(m_pzComponentB, &zPolicy, &mapAliasId);
    ASSERT_FALSE(pzClone.IsNull());

    EXPECT_EQ(pzClone->GetCompRepType(), KxmCompRep::POLYGON_REP_TYPE);
    EXPECT_EQ(pzClone->GetOwnerComponent(), m_pzComponentB);
    EXPECT_EQ(RepsOf(m_pzComponentB), std::vector<KxmSmartPtr<KxmCompRep>>{pzClone});
    std::string strName;
    EXPECT_TRUE(pzClone->GetTextProperty("$Name", &strName));
    EXPECT_EQ(strName, "part");
    EXPECT_EQ(ValueOf(pzClone), 7);
    const std::vector<std::pair<int32_t, int32_t>> vAttributes = {{1, 10}, {2, 20}};
    EXPECT_EQ(Attributes(pzClone), vAttributes);
    // The ids are compared too, so the copies must have been added in the order of the originals.
    EXPECT_EQ(Children(pzClone), Children(pzRep));
    EXPECT_EQ(Children(pzClone).size(), 3u);

    // The referred child's alias has a twin on the copy.
    ASSERT_EQ(mapAliasId.size(), 1u);
    // Checked before the lookup below, since operator[] would add a missing key with the value
    // zero and hide the gap.
    ASSERT_EQ(mapAliasId.count(uOldIndex), 1u);
    // Follows the way a caller would take: the old index gives the new id, the id gives the alias
    // in the copy's scope, and the alias gives the copied element, which must be the one with the
    // value 2.
    const KxmSmartPtr<KxmElementAlias> pzNewAlias =
        pzClone->GetCompRepScope()->LookupElementAliasById(mapAliasId[uOldIndex]);
    ASSERT_FALSE(pzNewAlias.IsNull());
    const KxmSmartPtr<KxmElement> pzCopyOfReferred = pzNewAlias->GetLinkedElement();
    ASSERT_FALSE(pzCopyOfReferred.IsNull());
    EXPECT_NE(pzCopyOfReferred, pzReferred);
    EXPECT_EQ(ValueOf(pzCopyOfReferred), 2);

    // Independent: changing or deleting the copy leaves the original.
    const std::vector<std::pair<int32_t, int32_t>> vBefore = Children(pzRep);
    // Changes one child and one attribute of the copy. If the two representations shared any of
    // these elements, 99 or 98 would appear in the original's lists below.
    pzCopyOfReferred->SetIntegerProperty(s_acValueKey, 99);
    (*pzClone->GetCompRepScope()->GetAttributeList().Begin())->SetIntegerProperty(s_acValueKey, 98);
    EXPECT_EQ(Children(pzRep), vBefore);
    EXPECT_EQ(Attributes(pzRep), vAttributes);
    pzClone->DeleteElement();
    EXPECT_EQ(Children(pzRep), vBefore);
    EXPECT_EQ(pzRep->GetOwnerComponent(), m_pzComponentA);
}

TEST_F(KxmCompRepCloneTest, PolicyCopiesTheReferencesToTheRepresentation)
{
    KxmSmartPtr<KxmComponent> pzReferrer = MakeComponent(m_pzSession);
    for (bool bCopy : {false, true}) {
        KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
        Refer(pzReferrer, KxmSmartPtr<KxmElement>(pzRep));
        // Read again in each pass, because the referrer keeps the references of the first one. The
        // counts go 1 and stay 1 without copying; in the second pass Refer makes 2 and the clone
        // makes 3.
        const uint64_t nReferences = pzReferrer->GetComponentScope()->GetImportedElementList().GetSize();
        KxmCompRep::CloningPolicy zPolicy;
        zPolicy.m_bCopyElementReference = bCopy;
        KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr);
        const KxmSmartPtr<KxmElementAlias> pzCloneAlias = pzClone->GetAliasLinkForMoxInternalUse().GetPair();
        // Without the policy the copy has no alias at all, since nothing refers to it.
        EXPECT_EQ(pzCloneAlias.IsNull(), !bCopy);
        EXPECT_EQ(pzReferrer->GetComponentScope()->GetImportedElementList().GetSize(), nReferences + (bCopy ? 1 : 0));
        if (bCopy) {
            // Asserted before the first entry is used below. The new reference has an alias of its
            // own on the copy, so the original's alias is not shared.
            ASSERT_EQ(pzCloneAlias->GetReferringElementCount(), 1u);
            EXPECT_EQ(pzCloneAlias->CollectReferringElements()[0]->GetReferredElement(), pzClone);
        }
    }
}

// An attribute of another component points at a child through a reference;
// with the policy the copy of that child is pointed at too, through a
// reference of its own, and the original keeps its reference.
TEST_F(KxmCompRepCloneTest, PolicyCopiesPointerElementPropertiesOntoTheCopies)
{
    for (bool bCopy : {false, true}) {
        SCOPED_TRACE(bCopy);
        // A new referrer in each pass, so its reference count starts from zero and can be compared
        // with a fixed number.
        KxmSmartPtr<KxmComponent> pzReferrer = MakeComponent(m_pzSession);
        KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
        const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren =
            pzRep->GetCompRepScope()->GetChildElementList().CollectMembers();
        ASSERT_EQ(vzChildren.size(), 3u);
        const KxmSmartPtr<KxmElement> pzPointee(vzChildren[1]);
        KxmSmartPtr<KxmAttribute> pzNote = pzReferrer->CreateAttribute();
        pzNote->SetAttributeType(1);
        ASSERT_NE(pzNote->InsertElementProperty("$Refers", pzPointee), nullptr);
        // A plain reference to the third child, used by no attribute.
        const KxmSmartPtr<KxmImportedElementBase> pzPlain = Refer(pzReferrer, vzChildren[2]);
        // Two references: one that InsertElementProperty made for the second child and one from
        // Refer for the third. Copying doubles them to four, as both referred children are part of
        // the clone.
        const uint64_t nReferences = pzReferrer->GetComponentScope()->GetImportedElementList().GetSize();
        ASSERT_EQ(nReferences, 2u);

        KxmCompRep::CloningPolicy zPolicy;
        zPolicy.m_bCopyElementReference = bCopy;
        KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr);
        const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzCopies =
            pzClone->GetCompRepScope()->GetChildElementList().CollectMembers();
        ASSERT_EQ(vzCopies.size(), 3u);

        // Without the policy the property gives the one original child; with it, that child and
        // the copy at the same position.
        std::vector<KxmSmartPtr<KxmElement>> vzPointed;
        ASSERT_TRUE(pzNote->GetElementPropertyAsElement("$Refers", nullptr, &vzPointed));
        const std::vector<KxmSmartPtr<KxmElement>> vzExpected =
            bCopy ? std::vector<KxmSmartPtr<KxmElement>>{pzPointee, vzCopies[1]}
                  : std::vector<KxmSmartPtr<KxmElement>>{pzPointee};
        // The twin's use is placed by the attribute's relation list.
        EXPECT_EQ(vzPointed.size(), vzExpected.size());
        EXPECT_TRUE(std::is_permutation(vzPointed.begin(), vzPointed.end(), vzExpected.begin(), vzExpected.end()));
        EXPECT_EQ(pzReferrer->GetComponentScope()->GetImportedElementList().GetSize(),
                  nReferences + (bCopy ? 2 : 0));
        // A copy that nothing referred to gets no alias.
        EXPECT_TRUE(vzCopies[0]->GetAliasLinkForMoxInternalUse().GetPair().IsNull());
        // Both referred children are checked alike, whether the reference came from an attribute
        // or stands alone.
        for (size_t i : {size_t(1), size_t(2)}) {
            const KxmSmartPtr<KxmElementAlias> pzCopyAlias = vzCopies[i]->GetAliasLinkForMoxInternalUse().GetPair();
            ASSERT_EQ(pzCopyAlias.IsNull(), !bCopy) << i;
            if (bCopy) {
                // The twin lives beside the original reference and refers to the copy.
                ASSERT_EQ(pzCopyAlias->GetReferringElementCount(), 1u) << i;
                const KxmSmartPtr<KxmImportedElementBase> pzTwin = pzCopyAlias->CollectReferringElements()[0];
                EXPECT_EQ(pzTwin->GetReferredElement(), KxmSmartPtr<KxmElement>(vzCopies[i])) << i;
                EXPECT_EQ(pzTwin->GetElementOwner(), KxmSmartPtr<KxmElementOwner>(pzReferrer)) << i;
            }
            // The originals keep exactly their one reference.
            const KxmSmartPtr<KxmElementAlias> pzAlias = vzChildren[i]->GetAliasLinkForMoxInternalUse().GetPair();
            ASSERT_FALSE(pzAlias.IsNull());
            ASSERT_EQ(pzAlias->GetReferringElementCount(), 1u) << i;
            EXPECT_EQ(pzAlias->CollectReferringElements()[0]->GetReferredElement(),
                      KxmSmartPtr<KxmElement>(vzChildren[i]))
                << i;
        }
        EXPECT_EQ(pzPlain->GetReferredElement(), KxmSmartPtr<KxmElement>(vzChildren[2]));
    }
}

TEST_F(KxmCompRepCloneTest, PointedAtChildWithoutCopyInTheMapStopsTheClone)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // A fourth child that is copied but not entered in the element map. It is referred to from
    // outside, so copying the references needs its copy and does not find it.
    KxmSmartPtr<TstCloneChild> pzLost = AddChild(pzRep, 4);
    pzLost->m_bUnlisted = true;
    Refer(MakeComponent(m_pzSession), pzLost);
    KxmCompRep::CloningPolicy zPolicy;
    zPolicy.m_bCopyElementReference = true;
    KxmTestErrorStack zStack;
    EXPECT_THROW(pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr), KxuRuntimeError);
    EXPECT_TRUE(Failed("KxmCompRep::CreateClone", "! pzDstElm.IsNull()"));
    // Without the policy nothing is looked up.
    zPolicy.m_bCopyElementReference = false;
    EXPECT_FALSE(pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr).IsNull());
}

TEST_F(KxmCompRepCloneTest, CloneChecksComeFirst)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // Each case below has its own error stack, so the errors of one cannot satisfy the check of
    // the other. The component stays empty after both, which shows that the arguments are tested
    // before a copy is added.
    const KxmCompRep::CloningPolicy zPolicy;
    {
        KxmTestErrorStack zStack;
        EXPECT_THROW(pzRep->CreateClone(m_pzComponentB, nullptr, nullptr), KxuRuntimeError);
        EXPECT_TRUE(Failed("KxmCompRep::CreateClone", "pzCloningPolicy != NULL"));
    }
    {
        KxmTestErrorStack zStack;
        EXPECT_THROW(pzRep->CreateClone(KxmSmartPtr<KxmComponent>(), &zPolicy, nullptr), KxuRuntimeError);
        EXPECT_TRUE(Failed("KxmCompRep::CreateClone", "!pzNewOwner.IsNull()"));
    }
    EXPECT_TRUE(RepsOf(m_pzComponentB).empty());
}

TEST_F(KxmCompRepCloneTest, CloneOfUnloadedRepresentationReusesItsFile)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    TstCloneDataFactory zFactory(m_strDirectory, &m_zLog);
    // Writes the file and empties the scope; from here on the data object and its file hold the
    // content.
    pzRep->UnloadToTemporaryFile(&zFactory);
    ASSERT_FALSE(pzRep->IsLoaded());
    const KxmCompRepUnloadedData* pData = pzRep->GetUnloadedBrepDataForVuqInternalUse();
    const std::string strFile = PathOf(pData);
    const auto tWritten = std::filesystem::last_write_time(strFile);
    ASSERT_EQ(m_zLog.nSaves, 1);

    const KxmCompRep::CloningPolicy zPolicy;
    // The clone gets its elements from the original's file, without the original becoming loaded.
    KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr);

    // The original must be untouched: the same data object, no second save, and the file neither
    // removed nor rewritten. One load accounts for the elements of the copy.
    EXPECT_FALSE(pzRep->IsLoaded());
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse(), pData);
    EXPECT_EQ(m_zLog.nSaves, 1);
    EXPECT_EQ(m_zLog.nLoads, 1);
    EXPECT_TRUE(std::filesystem::exists(strFile));
    EXPECT_EQ(std::filesystem::last_write_time(strFile), tWritten);
    EXPECT_TRUE(pzRep->GetCompRepScope()->GetChildElementList().IsEmpty());
    EXPECT_TRUE(pzClone->IsLoaded());
    const std::vector<std::pair<int32_t, int32_t>> vChildren = {{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(Children(pzClone), vChildren);
    const std::vector<std::pair<int32_t, int32_t>> vAttributes = {{1, 10}, {2, 20}};
    EXPECT_EQ(Attributes(pzClone), vAttributes);
}

// The reused file keeps the ids of its elements: the data and the id map
// know them as before.
TEST_F(KxmCompRepCloneTest, CloneOfUnloadedRepresentationKeepsTheIdsOfItsFile)
{
    if (MogIsPersistIdImplementationDisabled())
        GTEST_SKIP() << "persistent ids are disabled";
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // The last argument makes the data answer that it can keep persistent ids; the default of the
    // factory is that it cannot.
    TstCloneDataFactory zFactory(m_strDirectory, &m_zLog, true);
    pzRep->UnloadToTemporaryFile(&zFactory);
    const std::vector<KxmCompRepUnloadedData::PersistId> vIds =
        pzRep->GetUnloadedBrepDataForVuqInternalUse()->GetPersistIdList();
    // Two ids for the two attributes. OnSave reports no children, so the three of them add
    // nothing.
    ASSERT_EQ(vIds.size(), 2u);

    const KxmCompRep::CloningPolicy zPolicy;
    pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr);

    ASSERT_FALSE(pzRep->IsLoaded());
    EXPECT_EQ(pzRep->GetUnloadedBrepDataForVuqInternalUse()->GetPersistIdList(), vIds);
    // OnSave fills this list through the representation; once the ids have been taken over by the
    // data, nothing may be left in it.
    EXPECT_TRUE(pzRep->GetPersistIdHeaderListForMoxInternalUse()->empty());
    // Loading again finds the same ids on the same attributes.
    pzRep->LoadTemporaryFile(nullptr);
    std::vector<KxmCompRepUnloadedData::PersistId> vLoaded;
    for (KxmSmartPtr<KxmAttribute> pzAttribute : pzRep->GetCompRepScope()->GetAttributeList()) {
        const std::vector<uint8_t> vId = pzAttribute->GetPersistIdBinary();
        // PersistId has a fixed size, so the length is asserted before the copy, which would
        // otherwise run past its end.
        ASSERT_EQ(vId.size(), 16u);
        KxmCompRepUnloadedData::PersistId zId;
        std::copy(vId.begin(), vId.end(), zId.begin());
        vLoaded.push_back(zId);
    }
    // The order counts as well: the file keeps the attributes in list order, and so does the id
    // list.
    EXPECT_EQ(vLoaded, vIds);
    pzRep->DeleteElement();
}

TEST_F(KxmCompRepCloneTest, CloneWithBodyLoadsAndSavesBothBodiesWhenItLoaded)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("brep", m_pzComponentA);
    pzRep->SetBodyForVuqInternalUse(&m_iBody, &m_zBody);
    const KxmCompRep::CloningPolicy zPolicy;

    KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr);
    // A body that is already loaded is neither loaded nor saved: it is asked once, a
    // representation is made, and the content is copied.
    EXPECT_EQ(m_zBody.Names(), (std::vector<std::string>{"IsLoaded", "CreateCompRep", "CopyBodyAllElements"}));
    EXPECT_EQ(m_zBody.m_vCalls[2],
              (TstCloneBodyOperation::Call{"CopyBodyAllElements", &m_iBody, &m_zBody.m_iCloneBody}));
    EXPECT_EQ(pzClone->GetOwnerComponent(), m_pzComponentB);

    // The log is emptied so that the second clone can be compared with a complete list.
    m_zBody.m_vCalls.clear();
    m_zBody.m_bLoaded = false;
    pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr);
    // The body is loaded before the copy is made, and both bodies are saved only after the content
    // has been copied, the original first. Saving earlier would write the copy's body without its
    // content. CreateCompRep receives the new owner and the policy by address.
    const std::vector<TstCloneBodyOperation::Call> vExpected = {
        {"IsLoaded", &m_iBody, nullptr},
        {"LoadBodyData", &m_iBody, nullptr},
        {"CreateCompRep", m_pzComponentB.Get(), &zPolicy},
        {"CopyBodyAllElements", &m_iBody, &m_zBody.m_iCloneBody},
        {"SaveBodyToTemporaryFile", &m_iBody, nullptr},
        {"SaveBodyToTemporaryFile", &m_zBody.m_iCloneBody, nullptr},
    };
    EXPECT_EQ(m_zBody.m_vCalls, vExpected);

    // A body that had to be loaded must have given a B-rep copy.
    m_zBody.m_strCreatedType = "PolygonRep";
    KxmTestErrorStack zStack;
    EXPECT_THROW(pzRep->CreateClone(m_pzComponentB, &zPolicy, nullptr), KxuRuntimeError);
    EXPECT_TRUE(Failed("KxmCompRep::CreateClone", "!pzClone.IsNull() && pzClone->GetCompRepType() == BREP_TYPE"));
}

TEST_F(KxmCompRepCloneTest, CloneIntoComponentCopiesTheTreeToo)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // The tree's root occurrence uses the representation; this link is what
    // CreateCloneIntoComponent requires of the tree it is given.
    KxmSmartPtr<KxmOccTree> pzTree = m_pzComponentA->CreateOccTree(pzRep);
    pzTree->GetRootOccurrence()->SetIntegerProperty(s_acValueKey, 5);

    KxmSmartPtr<KxmOccTree> pzNewTree;
    // Returns the copy of the representation and hands out the copy of the tree through the last
    // argument. Both must be linked with each other and not with the originals, which the checks
    // below follow in both directions.
    KxmSmartPtr<KxmCompRep> pzClone = pzRep->CreateCloneIntoComponent(pzTree, m_pzComponentB, &pzNewTree);
    ASSERT_FALSE(pzClone.IsNull());
    ASSERT_FALSE(pzNewTree.IsNull());
    EXPECT_NE(pzNewTree, pzTree);
    EXPECT_EQ(pzNewTree->GetOwnerComponent(), m_pzComponentB);
    EXPECT_EQ(pzNewTree->GetRootOccurrence()->GetUsedRepresentation(), pzClone);
    EXPECT_EQ(ValueOf(pzNewTree->GetRootOccurrence()), 5);
    EXPECT_EQ(pzClone->GetOwnerComponent(), m_pzComponentB);
    EXPECT_EQ(Children(pzClone), Children(pzRep));
    EXPECT_EQ(Attributes(pzClone), Attributes(pzRep));
    EXPECT_EQ(pzClone->GetFirstUsingOccurrence(), pzNewTree->GetRootOccurrence());
    // The original tree still shows the original.
    EXPECT_EQ(pzTree->GetRootOccurrence()->GetUsedRepresentation(), pzRep);
}

TEST_F(KxmCompRepCloneTest, CloneIntoComponentFailsBeforeAddingAnything)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    KxmSmartPtr<KxmCompRep> pzOther = MakeRep("PolygonRep", m_pzComponentA);
    // The tree shows the other representation, so it is a valid tree that does not fit pzRep. That
    // is the third case.
    KxmSmartPtr<KxmOccTree> pzTree = m_pzComponentA->CreateOccTree(pzOther);
    struct Case {
        KxmSmartPtr<KxmOccTree> pzTree;
        KxmSmartPtr<KxmComponent> pzOwner;
        const char* acCheck;
    };
    // The second case has both a null owner and a tree that does not fit, and reports the owner;
    // so the owner is tested before the tree's representation is compared.
    const Case aCases[] = {
        {KxmSmartPtr<KxmOccTree>(), m_pzComponentB, "!pzOrgTree.IsNull()"},
        {pzTree, KxmSmartPtr<KxmComponent>(), "!pzNewOwner.IsNull()"},
        {pzTree, m_pzComponentB, "pzThis == pzOrgTree->GetRootOccurrence()->GetUsedRepresentation()"},
    };
    for (const Case& c : aCases) {
        KxmTestErrorStack zStack;
        KxmSmartPtr<KxmOccTree> pzNewTree;
        EXPECT_THROW(pzRep->CreateCloneIntoComponent(c.pzTree, c.pzOwner, &pzNewTree), KxuRuntimeError);
        EXPECT_TRUE(Failed("KxmCompRep::CreateCloneIntoComponent", c.acCheck)) << c.acCheck;
        EXPECT_TRUE(pzNewTree.IsNull());
    }
    // A clone added before the checks would show up here. Component A still has just the two
    // representations made above.
    EXPECT_TRUE(RepsOf(m_pzComponentB).empty());
    EXPECT_EQ(RepsOf(m_pzComponentA).size(), 2u);
}

// ---- Merging and moving ----------------------------------------------------------

TEST_F(KxmCompRepCloneTest, MergeMovesTheContentAndDeletesTheOther)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep", m_pzComponentA);
    AddAttribute(pzRep, 1);
    const KxmSmartPtr<TstCloneChild> pzOwnChild = AddChild(pzRep, 100);
    KxmSmartPtr<KxmCompRep> pzOther = MakeFilledRep("PolygonRep", m_pzComponentA);
    const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzMoved =
        pzOther->GetCompRepScope()->GetChildElementList().CollectMembers();
    // A reference from outside to a child of the other survives the merge.
    const KxmSmartPtr<KxmImportedElementBase> pzReference = Refer(m_pzComponentB, vzMoved[0]);

    // The call sets the pointer it is given to null, so a second one is passed in and pzOther
    // keeps the object for the checks that follow.
    KxmSmartPtr<KxmCompRep> pzToBeDeleted = pzOther;
    pzRep->MergeCompRepWith(&pzToBeDeleted);

    EXPECT_TRUE(pzToBeDeleted.IsNull());
    EXPECT_TRUE(pzOther->IsDeletedObject());
    EXPECT_EQ(RepsOf(m_pzComponentA), std::vector<KxmSmartPtr<KxmCompRep>>{pzRep});
    // The own child stays in front and the moved ones follow in their old order. They are compared
    // as objects: merging moves the elements and does not copy them.
    std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzExpected = {pzOwnChild};
    vzExpected.insert(vzExpected.end(), vzMoved.begin(), vzMoved.end());
    EXPECT_EQ(pzRep->GetCompRepScope()->GetChildElementList().CollectMembers(), vzExpected);
    // Moved attributes take the next ids.
    const std::vector<std::pair<int32_t, int32_t>> vAttributes = {{1, 1}, {2, 10}, {3, 20}};
    EXPECT_EQ(Attributes(pzRep), vAttributes);
    EXPECT_EQ(ValueOf(pzRep), 7);
    EXPECT_TRUE(pzRep->GetTextProperty("$Name", nullptr));
    EXPECT_FALSE(pzReference->IsDeletedObject());
    EXPECT_EQ(pzReference->GetReferredElement(), vzMoved[0]);
    ASSERT_FALSE(pzReference->GetReferredElementAlias().IsNull());
    // The alias has moved along with its element. If it had stayed in the other's scope it would
    // have gone with it, and the reference would point nowhere.
    EXPECT_EQ(pzReference->GetReferredElementAlias()->GetBelongingScope(),
              KxmSmartPtr<KxmElementOwnerScope>(pzRep->GetCompRepScope()));
}

TEST_F(KxmCompRepCloneTest, MergeWithItselfOrADeletedRepresentationChangesNothing)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // Merging with itself must not clear the pointer, since that would mean that the
    // representation had been deleted together with its content.
    KxmSmartPtr<KxmCompRep> pzSelf = pzRep;
    pzRep->MergeCompRepWith(&pzSelf);
    EXPECT_EQ(pzSelf, pzRep);
    EXPECT_EQ(Children(pzRep).size(), 3u);
    EXPECT_EQ(pzRep->GetOwnerComponent(), m_pzComponentA);

    KxmSmartPtr<KxmCompRep> pzDeleted = MakeFilledRep("PolygonRep", m_pzComponentA);
    pzDeleted->DeleteElement();
    ASSERT_TRUE(pzDeleted->IsDeletedObject());
    KxmSmartPtr<KxmCompRep> pzNull;
    // A deleted representation and a null pointer are treated alike: nothing is moved and the
    // pointer is null afterwards. It is the pointer to the pointer that must not be null.
    for (KxmSmartPtr<KxmCompRep>* pp : {&pzDeleted, &pzNull}) {
        pzRep->MergeCompRepWith(pp);
        EXPECT_TRUE(pp->IsNull());
    }
    EXPECT_EQ(Children(pzRep).size(), 3u);
    EXPECT_EQ(Attributes(pzRep).size(), 2u);

    KxmTestErrorStack zStack;
    EXPECT_THROW(pzRep->MergeCompRepWith(nullptr), KxuRuntimeError);
    EXPECT_TRUE(Failed("KxmCompRep::MergeCompRepWith", "ppzRepToBeDeleted != NULL"));
}

TEST_F(KxmCompRepCloneTest, MoveIntoUnknownTypeMovesOnlyTheOwnerContent)
{
    struct Case {
        const char* acType;
        size_t nChildrenMoved;
    };
    for (const Case& c : {Case{"other", 0}, Case{"PolygonRep", 3}, Case{"brep", 3}}) {
        KxmSmartPtr<KxmCompRep> pzRep = MakeRep(c.acType, m_pzComponentA);
        KxmSmartPtr<KxmCompRep> pzOther = MakeFilledRep(c.acType, m_pzComponentA);
        // Unlike a merge this leaves the other representation alive and the pointer set. For the
        // type "other" the attributes move but the children stay, so 0 arrive and 3 - 0 = 3
        // remain; for the two known types 3 arrive and 3 - 3 = 0 remain.
        pzRep->MoveElementsInCompRepFrom(&pzOther);
        EXPECT_EQ(Attributes(pzRep).size(), 2u) << c.acType;
        EXPECT_TRUE(Attributes(pzOther).empty()) << c.acType;
        EXPECT_EQ(Children(pzRep).size(), c.nChildrenMoved) << c.acType;
        EXPECT_EQ(Children(pzOther).size(), 3 - c.nChildrenMoved) << c.acType;
        EXPECT_FALSE(pzOther.IsNull());
    }
}

TEST_F(KxmCompRepCloneTest, ScopeMovesAndTheOldContentIsDeleted)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep", m_pzComponentA);
    const KxmSmartPtr<TstCloneChild> pzOld = AddChild(pzRep, 100);
    // Both scopes are held here, so they can still be examined once they have changed their owner
    // or lost it.
    const KxmSmartPtr<KxmCompRepScope> pzOldScope = pzRep->GetCompRepScope();
    KxmSmartPtr<KxmCompRep> pzOther = MakeFilledRep("PolygonRep", m_pzComponentA);
    const KxmSmartPtr<KxmCompRepScope> pzOtherScope = pzOther->GetCompRepScope();

    pzRep->MoveCompRepScopeFrom(pzOther);

    // The scope object itself changes hands, and its elements stay where they are inside it. The
    // previous scope is emptied and left without an owner, which deletes the old child.
    EXPECT_EQ(pzRep->GetCompRepScope(), pzOtherScope);
    EXPECT_EQ(pzOtherScope->GetOwnerElement(), pzRep);
    EXPECT_FALSE(pzOther->HasCompRepScope());
    EXPECT_TRUE(pzOld->IsDeletedObject());
    EXPECT_TRUE(pzOldScope->GetOwnerElement().IsNull());
    EXPECT_TRUE(pzOldScope->GetChildElementList().IsEmpty());
    EXPECT_EQ(Children(pzRep).size(), 3u);
    for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild :
         pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
        EXPECT_EQ(pzChild->GetOwnerCompRep(), pzRep);
    // The other gets a new, empty scope when asked.
    EXPECT_TRUE(Children(pzOther).empty());
    EXPECT_NE(pzOther->GetCompRepScope(), pzOtherScope);

    // Taking one's own scope keeps it.
    pzRep->MoveCompRepScopeFrom(pzRep);
    EXPECT_EQ(pzRep->GetCompRepScope(), pzOtherScope);
    EXPECT_EQ(Children(pzRep).size(), 3u);
}

// ---- Moving B-rep elements -------------------------------------------------------

class KxmCompRepMoveBrepTest : public KxmCompRepCloneTest {
protected:
    // A representation with a B-rep child holding a leaf, a second B-rep
    // child, and a child that is no B-rep element.
    void MakeSource(const KxmSmartPtr<KxmComponent>& pzOwner)
    {
        // The order of creation matters for the tests: holder, second B-rep child, plain child.
        // The two that move are therefore expected in this order in the target, with the leaf
        // listed right after its holder.
        m_pzSource = MakeRep("brep", pzOwner);
        m_pzHolder = AddChild(m_pzSource, 0, true);
        m_pzLeaf = MogCreateObject<TstCloneLeaf>(pzOwner->GetObjectFamily());
        // The leaf's ring member is linked, not the leaf itself. It is in no scope's child list,
        // so a move can find it only by following the holder's relations.
        m_pzHolder->m_zLeaves.Insert(nullptr, &m_pzLeaf->m_zChild);
        m_pzBrepChild = AddChild(m_pzSource, 1, true);
        m_pzPlainChild = AddChild(m_pzSource, 2, false);
    }

    KxmSmartPtr<KxmCompRep> m_pzSource;
    KxmSmartPtr<TstCloneChild> m_pzHolder;
    KxmSmartPtr<TstCloneLeaf> m_pzLeaf;
    KxmSmartPtr<TstCloneChild> m_pzBrepChild;
    KxmSmartPtr<TstCloneChild> m_pzPlainChild;
};

TEST_F(KxmCompRepMoveBrepTest, BrepChildrenMoveWithTheirAliases)
{
    MakeSource(m_pzComponentA);
    KxmSmartPtr<KxmCompRep> pzTarget = MakeRep("brep", m_pzComponentB);
    // Both children are referred to from component B, one that will move and one that will not, so
    // the aliases of both outcomes can be compared.
    const KxmSmartPtr<KxmImportedElementBase> pzToBrep = Refer(m_pzComponentB, m_pzBrepChild);
    const KxmSmartPtr<KxmImportedElementBase> pzToPlain = Refer(m_pzComponentB, m_pzPlainChild);

    std::vector<KxmSmartPtr<KxmObject>> vzMoved;
    m_pzSource->MoveCompRepBrepElement(pzTarget, &vzMoved);

    const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzTargetChildren = {m_pzHolder, m_pzBrepChild};
    EXPECT_EQ(pzTarget->GetCompRepScope()->GetChildElementList().CollectMembers(), vzTargetChildren);
    EXPECT_EQ(m_pzSource->GetCompRepScope()->GetChildElementList().CollectMembers(),
              std::vector<KxmSmartPtr<KxmCompRepChildElement>>{m_pzPlainChild});
    // In collection order: the first child, the leaf below it, the second child.
    const std::vector<KxmSmartPtr<KxmObject>> vzExpected = {m_pzHolder, m_pzLeaf, m_pzBrepChild};
    EXPECT_EQ(vzMoved, vzExpected);
    // The reference to the moved element follows it into the target's scope.
    EXPECT_EQ(pzToBrep->GetReferredElement(), m_pzBrepChild);
    EXPECT_EQ(pzToBrep->GetReferredElementAlias()->GetBelongingScope(),
              KxmSmartPtr<KxmElementOwnerScope>(pzTarget->GetCompRepScope()));
    EXPECT_EQ(pzToPlain->GetReferredElementAlias()->GetBelongingScope(),
              KxmSmartPtr<KxmElementOwnerScope>(m_pzSource->GetCompRepScope()));
    // Two aliases were in the source's scope before; the one of the plain child is left.
    EXPECT_EQ(m_pzSource->GetCompRepScope()->GetAliasList().GetSize(), 1u);
}

TEST_F(KxmCompRepMoveBrepTest, ObjectsMovedToAnotherSessionJoinItsFamily)
{
    KxmModelSessionPtr pzOtherSession = KxmModelSession::CreateModel(MakeClassTable());
    KxmSmartPtr<KxmComponent> pzOtherComponent = MakeComponent(pzOtherSession);
    KxmSmartPtr<KxmCompRep> pzTarget = MakeRep("brep", pzOtherComponent);
    MakeSource(m_pzComponentA);
    tst::TstEventRecorder zSourceEvents;
    tst::TstEventRecorder zTargetEvents;
    // The recorders are local objects registered by address, so they are removed again before the
    // checks and do not stay behind in a dispatcher after the test.
    m_pzSession->GetModelEventDispatcher().AddListener(&zSourceEvents);
    pzOtherSession->GetModelEventDispatcher().AddListener(&zTargetEvents);

    m_pzSource->MoveCompRepBrepElement(pzTarget, nullptr);

    m_pzSession->GetModelEventDispatcher().RemoveListener(&zSourceEvents);
    pzOtherSession->GetModelEventDispatcher().RemoveListener(&zTargetEvents);
    // The casts give the three different element types one common pointer type, which the loop
    // over a braced list needs. The leaf is included because it has to change its family although
    // no scope lists it.
    for (const KxmObject* pObject :
         {static_cast<const KxmObject*>(m_pzHolder.Get()), static_cast<const KxmObject*>(m_pzLeaf.Get()),
          static_cast<const KxmObject*>(m_pzBrepChild.Get())}) {
        EXPECT_EQ(pObject->GetObjectFamily(), pzOtherSession->GetObjectFamily());
        EXPECT_EQ(zTargetEvents.Count(0, pObject), 1);
        EXPECT_EQ(zSourceEvents.Count(0, pObject), 0);
    }
    EXPECT_EQ(m_pzPlainChild->GetObjectFamily(), m_pzSession->GetObjectFamily());
    EXPECT_EQ(m_pzBrepChild->GetOwnerCompRep(), pzTarget);
    // Moved within a session, nothing is announced as created.
    KxmSmartPtr<KxmCompRep> pzLocalTarget = MakeRep("brep", pzOtherComponent);
    tst::TstEventRecorder zEvents;
    pzOtherSession->GetModelEventDispatcher().AddListener(&zEvents);
    pzTarget->MoveCompRepBrepElement(pzLocalTarget, nullptr);
    pzOtherSession->GetModelEventDispatcher().RemoveListener(&zEvents);
    EXPECT_EQ(zEvents.Count(0, m_pzHolder.Get()) + zEvents.Count(0, m_pzLeaf.Get()) +
                  zEvents.Count(0, m_pzBrepChild.Get()),
              0);
    EXPECT_EQ(m_pzBrepChild->GetOwnerCompRep(), pzLocalTarget);
    // The moved objects now belong to the other session, which goes first.
    m_pzHolder.Release();
    m_pzLeaf.Release();
    m_pzBrepChild.Release();
    pzLocalTarget.Release();
    pzTarget.Release();
    pzOtherComponent->DeleteElement();
}

namespace {

std::vector<KxmHatchingPatternPtr> PatternsNamed(const KxmModelSessionPtr& pzSession, const std::string& strName)
{
    std::vector<KxmHatchingPatternPtr> vzFound;
    return pzSession->GetModel()->GetHatchingPatternContainer().FindAll(vzFound, strName);
}

size_t ColourCount(const KxmModelSessionPtr& pzSession, const KxmMaterialColor* pzColor)
{
    std::vector<KxmMaterialColor*> vzColors;
    pzSession->GetAllMaterialColorInstance(&vzColors);
    // Counts by address, so a colour that was registered twice would give 2. A colour object can
    // be known to two sessions at once, which is why the same pointer is looked up in both.
    return size_t(std::count(vzColors.begin(), vzColors.end(), pzColor));
}

const KxmPropertyValue& HatchOf(const KxmElement* pElement)
{
    // Stops if the property is missing or of another type, so callers can use the result at once.
    // The value is returned by reference and belongs to the element.
    const KxmPropertyValue* pValue = pElement->GetProperty(s_acHatchKey);
    KXU_ASSERT(pValue != nullptr && pValue->GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN);
    return *pValue;
}

} // namespace

// The moved elements point at a colour and at patterns of their session;
// afterwards they point at those of the target session, which has each
// once, and the source session keeps its own.
TEST_F(KxmCompRepMoveBrepTest, MoveToAnotherSessionBringsColoursAndPatterns)
{
    KxmModelSessionPtr pzOtherSession = KxmModelSession::CreateModel(MakeClassTable());
    KxmSmartPtr<KxmComponent> pzOtherComponent = MakeComponent(pzOtherSession);
    KxmSmartPtr<KxmCompRep> pzTarget = MakeRep("brep", pzOtherComponent);
    MakeSource(m_pzComponentA);

    // Teal is used directly by an element that moves, ink only inside the cross pattern. So ink
    // can reach the target only if the colours behind a pattern are brought along too.
    KxmMaterialColor* pzTeal = m_pzSession->GetMaterialColorInstanceForRGB(0.125, 0.625, 0.875);
    KxmMaterialColor* pzInk = m_pzSession->GetMaterialColorInstanceForAlpha(0.375);
    m_pzBrepChild->SetMaterialColorProperty(s_acColorKey, pzTeal);
    KxmHatchingPatternContainer& zSourcePatterns = m_pzSession->GetModel()->ModifyHatchingPatternContainer();
    const KxmHatchingPatternPtr pzCross = zSourcePatterns.CreatePattern("cross");
    pzCross->AddSubpattern(0.75, 2.0, 0.0, pzInk);
    const KxmHatchingPatternPtr pzLines = zSourcePatterns.CreatePattern("lines");
    pzLines->AddSubpattern(0.0, 1.0, 0.5, nullptr);
    // The target has an equal "lines" already, under another id.
    KxmHatchingPatternContainer& zTargetPatterns = pzOtherSession->GetModel()->ModifyHatchingPatternContainer();
    // Two patterns are made first so that "lines" gets a later id here than in the source. With
    // equal ids, a move that left the old id in the property would go unnoticed.
    zTargetPatterns.CreatePattern("other");
    zTargetPatterns.CreatePattern("spare");
    const KxmHatchingPatternPtr pzOwnLines = zTargetPatterns.CreatePattern("lines");
    pzOwnLines->AddSubpattern(0.0, 1.0, 0.5, nullptr);
    ASSERT_NE(pzOwnLines->GetId(), pzLines->GetId());

    // The cross is used by an element that moves and by one that stays, so the target needs a copy
    // while the source must keep the pattern. The leaf tests that properties below a child are
    // rewritten as well.
    m_pzHolder->SetProperty(s_acHatchKey, KxmPropertyValue(pzCross));
    m_pzLeaf->SetProperty(s_acHatchKey, KxmPropertyValue(pzLines));
    m_pzPlainChild->SetProperty(s_acHatchKey, KxmPropertyValue(pzCross));
    const uint32_t nSourceColours = m_pzSession->GetAllMaterialColorInstance(nullptr);
    ASSERT_EQ(ColourCount(pzOtherSession, pzTeal), 0u);
    tst::TstEventRecorder zTargetEvents;
    pzOtherSession->GetModelEventDispatcher().AddListener(&zTargetEvents);

    m_pzSource->MoveCompRepBrepElement(pzTarget, nullptr);

    pzOtherSession->GetModelEventDispatcher().RemoveListener(&zTargetEvents);
    // Colours: the target knows each colour of the source once.
    EXPECT_EQ(ColourCount(pzOtherSession, pzTeal), 1u);
    EXPECT_EQ(ColourCount(pzOtherSession, pzInk), 1u);
    EXPECT_GT(pzOtherSession->GetMaterialColorId(pzTeal), 0);
    KxmMaterialColor* pzRead = nullptr;
    ASSERT_TRUE(m_pzBrepChild->GetMaterialColorProperty(s_acColorKey, &pzRead));
    EXPECT_EQ(pzRead, pzTeal);
    // Patterns: the cross is copied once, the lines map to the target's own.
    const std::vector<KxmHatchingPatternPtr> vzCross = PatternsNamed(pzOtherSession, "cross");
    ASSERT_EQ(vzCross.size(), 1u);
    EXPECT_NE(vzCross[0].Get(), pzCross.Get());
    EXPECT_TRUE(vzCross[0]->IsSamePattern(pzCross));
    const std::vector<KxmHatchingPatternPtr> vzLines = PatternsNamed(pzOtherSession, "lines");
    ASSERT_EQ(vzLines.size(), 1u);
    EXPECT_EQ(vzLines[0].Get(), pzOwnLines.Get());
    // Other, spare and the target's own lines make three, and the copied cross is the fourth. A
    // fifth would mean that an equal pattern had been copied instead of reused.
    EXPECT_EQ(zTargetPatterns.GetAllHatchingPattern(nullptr), 4);
    EXPECT_EQ(HatchOf(m_pzHolder.Get()).GetHatchingPatternSession(), pzOtherSession.Get());
    EXPECT_EQ(HatchOf(m_pzHolder.Get()).GetHatchingPattern().Get(), vzCross[0].Get());
    EXPECT_EQ(HatchOf(m_pzLeaf.Get()).GetHatchingPatternSession(), pzOtherSession.Get());
    EXPECT_EQ(HatchOf(m_pzLeaf.Get()).GetHatchingPatternId(), pzOwnLines->GetId());
    // A rewritten element is still announced to the target as it joins it.
    for (const KxmObject* pObject :
         {static_cast<const KxmObject*>(m_pzHolder.Get()), static_cast<const KxmObject*>(m_pzLeaf.Get()),
          static_cast<const KxmObject*>(m_pzBrepChild.Get())}) {
        EXPECT_EQ(pObject->GetObjectFamily(), pzOtherSession->GetObjectFamily());
        EXPECT_EQ(zTargetEvents.Count(0, pObject), 1);
    }
    // The source keeps its patterns and colours; what stays points at them.
    std::vector<KxmHatchingPatternPtr> vzSourcePatterns;
    zSourcePatterns.GetAllHatchingPattern(&vzSourcePatterns);
    ASSERT_EQ(vzSourcePatterns.size(), 2u);
    EXPECT_EQ(vzSourcePatterns[0].Get(), pzCross.Get());
    EXPECT_EQ(vzSourcePatterns[1].Get(), pzLines.Get());
    EXPECT_EQ(pzCross->GetModelSession(), m_pzSession.Get());
    // The number of colours in the source is the same as before the move, so they were made known
    // to the target and not taken away.
    EXPECT_EQ(m_pzSession->GetAllMaterialColorInstance(nullptr), nSourceColours);
    EXPECT_EQ(HatchOf(m_pzPlainChild.Get()).GetHatchingPatternSession(), m_pzSession.Get());
    EXPECT_EQ(HatchOf(m_pzPlainChild.Get()).GetHatchingPattern().Get(), pzCross.Get());
    EXPECT_EQ(m_pzPlainChild->GetObjectFamily(), m_pzSession->GetObjectFamily());

    // The moved objects now belong to the other session, which goes first.
    m_pzHolder.Release();
    m_pzLeaf.Release();
    m_pzBrepChild.Release();
    pzTarget.Release();
    pzOtherComponent->DeleteElement();
}

// Within one session a pattern property keeps its pattern, even when the
// container holds an equal twin of it.
TEST_F(KxmCompRepMoveBrepTest, MoveWithinTheSessionKeepsThePatterns)
{
    MakeSource(m_pzComponentA);
    KxmHatchingPatternContainer& zPatterns = m_pzSession->GetModel()->ModifyHatchingPatternContainer();
    const KxmHatchingPatternPtr pzFirst = zPatterns.CreatePattern("lines");
    pzFirst->AddSubpattern(0.0, 1.0, 0.5, nullptr);
    const KxmHatchingPatternPtr pzTwin = zPatterns.CreatePattern("lines");
    pzTwin->AddSubpattern(0.0, 1.0, 0.5, nullptr);
    // The property uses the second of two equal patterns. A search for an equal pattern would find
    // the first, so the result shows whether the property was left alone.
    m_pzHolder->SetProperty(s_acHatchKey, KxmPropertyValue(pzTwin));
    KxmSmartPtr<KxmCompRep> pzTarget = MakeRep("brep", m_pzComponentB);

    m_pzSource->MoveCompRepBrepElement(pzTarget, nullptr);

    EXPECT_EQ(m_pzHolder->GetOwnerCompRep(), pzTarget);
    EXPECT_EQ(HatchOf(m_pzHolder.Get()).GetHatchingPattern().Get(), pzTwin.Get());
    EXPECT_EQ(zPatterns.GetAllHatchingPattern(nullptr), 2);
}

// ---- Swapping --------------------------------------------------------------------

TEST_F(KxmCompRepCloneTest, SwapExchangesContentsAndTwiceRestores)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeFilledRep("PolygonRep", m_pzComponentA);
    KxmSmartPtr<KxmCompRep> pzB = MakeRep("PolygonRep", m_pzComponentB);
    AddChild(pzB, 50);
    TstCloneDataFactory zFactory(m_strDirectory, &m_zLog);
    // One side is loaded and the other unloaded, so the swap has to exchange the loading state and
    // the data object along with the scopes.
    pzB->UnloadToTemporaryFile(&zFactory);
    const KxmCompRepUnloadedData* pDataB = pzB->GetUnloadedBrepDataForVuqInternalUse();
    const KxmSmartPtr<KxmCompRepScope> pzScopeA = pzA->GetCompRepScope();
    const KxmSmartPtr<KxmCompRepScope> pzScopeB = pzB->GetCompRepScope();
    const auto vChildrenA = Children(pzA);

    pzA->SwapCompRepContents(pzB);
    EXPECT_EQ(pzA->GetCompRepScope(), pzScopeB);
    EXPECT_EQ(pzB->GetCompRepScope(), pzScopeA);
    EXPECT_EQ(pzScopeA->GetOwnerElement(), pzB);
    EXPECT_EQ(Children(pzB), vChildrenA);
    EXPECT_FALSE(pzA->IsLoaded());
    EXPECT_TRUE(pzB->IsLoaded());
    EXPECT_EQ(pzA->GetUnloadedBrepDataForVuqInternalUse(), pDataB);
    // The owners stay.
    EXPECT_EQ(pzA->GetOwnerComponent(), m_pzComponentA);

    // Called on the other representation this time, so restoring the start must not depend on
    // which of the two is asked.
    pzB->SwapCompRepContents(pzA);
    EXPECT_EQ(pzA->GetCompRepScope(), pzScopeA);
    EXPECT_EQ(pzB->GetCompRepScope(), pzScopeB);
    EXPECT_EQ(Children(pzA), vChildrenA);
    EXPECT_TRUE(pzA->IsLoaded());
    EXPECT_EQ(pzB->GetUnloadedBrepDataForVuqInternalUse(), pDataB);
    // The data has been with both representations by now; loading shows that its file still fits
    // the one it came from.
    pzB->LoadTemporaryFile(nullptr);
    const std::vector<std::pair<int32_t, int32_t>> vChildrenB = {{1, 50}};
    EXPECT_EQ(Children(pzB), vChildrenB);
}

TEST_F(KxmCompRepCloneTest, SwapOfBrepsExchangesTheBodies)
{
    KxmSmartPtr<KxmCompRep> pzA = MakeRep("brep", m_pzComponentA);
    KxmSmartPtr<KxmCompRep> pzB = MakeRep("brep", m_pzComponentB);
    int iBodyB = 0;
    pzA->SetBodyForVuqInternalUse(&m_iBody, &m_zBody);
    pzB->SetBodyForVuqInternalUse(&iBodyB, &m_zBody);
    pzA->SwapCompRepContents(pzB);
    EXPECT_EQ(pzA->GetBodyForVuqInternalUse(), &iBodyB);
    EXPECT_EQ(pzB->GetBodyForVuqInternalUse(), &m_iBody);
    // Each body is told which representation it belongs to now: first the one that the called
    // representation has received, then the one that went to the target.
    const std::vector<TstCloneBodyOperation::Call> vExpected = {
        {"SetBodyQox3CompRep", &iBodyB, pzA.Get()},
        {"SetBodyQox3CompRep", &m_iBody, pzB.Get()},
    };
    EXPECT_EQ(m_zBody.m_vCalls, vExpected);
}

TEST_F(KxmCompRepCloneTest, SwapChecksSessionTypeAndBodyTable)
{
    KxmModelSessionPtr pzOtherSession = KxmModelSession::CreateModel(MakeClassTable());
    KxmSmartPtr<KxmComponent> pzForeignComponent = MakeComponent(pzOtherSession);
    KxmSmartPtr<KxmCompRep> pzA = MakeFilledRep("PolygonRep", m_pzComponentA);
    KxmSmartPtr<KxmCompRep> pzBrepA = MakeRep("brep", m_pzComponentA);
    KxmSmartPtr<KxmCompRep> pzBrepB = MakeRep("brep", m_pzComponentA);
    pzBrepA->SetBodyForVuqInternalUse(&m_iBody, &m_zBody);
    struct Case {
        KxmSmartPtr<KxmCompRep> pzThis;
        KxmSmartPtr<KxmCompRep> pzTarget;
        const char* acCheck;
    };
    // Each pair is meant to fail one condition. The foreign representation has the same type, so
    // only the session differs. The last two pairs have an operation on one side only, in both
    // directions, because a null on either side must be refused.
    const Case aCases[] = {
        {pzA, KxmSmartPtr<KxmCompRep>(), "!pzTargetCompRep.IsNull()"},
        {pzA, MakeRep("PolygonRep", pzForeignComponent), "GetModelSession() == pzTargetCompRep->GetModelSession()"},
        {pzA, pzBrepA, "GetCompRepType() == pzTargetCompRep->GetCompRepType()"},
        {pzBrepA, pzBrepB, "m_pzBodyOperation != NULL && m_pzBodyOperation == pzTargetCompRep->m_pzBodyOperation"},
        {pzBrepB, pzBrepA, "m_pzBodyOperation != NULL && m_pzBodyOperation == pzTargetCompRep->m_pzBodyOperation"},
    };
    const auto vChildren = Children(pzA);
    for (const Case& c : aCases) {
        KxmTestErrorStack zStack;
        EXPECT_THROW(c.pzThis->SwapCompRepContents(c.pzTarget), KxuRuntimeError);
        EXPECT_TRUE(Failed("KxmCompRep::SwapCompRepContents", c.acCheck)) << c.acCheck;
    }
    // The failed swaps must have exchanged nothing, so the children and the body are where they
    // were.
    EXPECT_EQ(Children(pzA), vChildren);
    EXPECT_EQ(pzBrepA->GetBodyForVuqInternalUse(), &m_iBody);
    pzForeignComponent->DeleteElement();
}

// ---- Transformation --------------------------------------------------------------

// A quarter turn about z followed by the translation (10, 20, 30); the
// matrix acts on column vectors: x' = M x.
const double s_adQuarterTurn[16] = {0, -1, 0, 10, 1, 0, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};

TEST_F(KxmCompRepCloneTest, TransformMovesPropertiesScopeAndBody)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep", m_pzComponentA);
    pzRep->SetBodyForVuqInternalUse(&m_iBody, &m_zBody);
    const double adOrigin[3] = {1, 2, 3};
    const double adAxis[3] = {1, 0, 0};
    // One property is a position and the other a direction. The turn applies to both, but the
    // translation to the position alone: the axis (1, 0, 0) becomes (0, 1, 0) without the added
    // 10, 20, 30.
    pzRep->SetFloatingPoint3Property("$Origin", adOrigin, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
    pzRep->SetFloatingPoint3Property("$Axis", adAxis, KxmEnumPropertyType(KXM_PROPTYPE_3D_VECTOR));
    const KxmSmartPtr<TstCloneChild> pzChild = AddChild(pzRep, 4);  // point (4, 0.5, -1)
    const KxmSmartPtr<KxmAttribute> pzAttribute = AddAttribute(pzRep, 1);
    pzAttribute->SetFloatingPoint3Property(s_acPointKey, adOrigin, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));

    // The matrix is stored by rows with the translation in the last column. For the point (1, 2,
    // 3) the first row gives 0*1 - 1*2 + 0*3 + 10 = 8; read by columns it would turn the other way
    // and lose the translation. One call has to reach the representation's own properties, its
    // children, its attributes and the body.
    pzRep->TransformCompRep(1e-9, s_adQuarterTurn);

    double ad[3];
    ASSERT_TRUE(pzRep->GetFloatingPoint3Property("$Origin", ad));
    EXPECT_DOUBLE_EQ(ad[0], 8);   // -2 + 10
    EXPECT_DOUBLE_EQ(ad[1], 21);  //  1 + 20
    EXPECT_DOUBLE_EQ(ad[2], 33);  //  3 + 30
    ASSERT_TRUE(pzRep->GetFloatingPoint3Property("$Axis", ad));
    EXPECT_DOUBLE_EQ(ad[0], 0);
    EXPECT_DOUBLE_EQ(ad[1], 1);
    EXPECT_DOUBLE_EQ(ad[2], 0);
    ASSERT_TRUE(pzChild->GetFloatingPoint3Property(s_acPointKey, ad));
    EXPECT_DOUBLE_EQ(ad[0], 9.5);  // -0.5 + 10
    EXPECT_DOUBLE_EQ(ad[1], 24);   //  4 + 20
    EXPECT_DOUBLE_EQ(ad[2], 29);   // -1 + 30
    ASSERT_TRUE(pzAttribute->GetFloatingPoint3Property(s_acPointKey, ad));
    EXPECT_DOUBLE_EQ(ad[0], 8);
    EXPECT_DOUBLE_EQ(ad[1], 21);
    EXPECT_DOUBLE_EQ(ad[2], 33);
    const std::vector<TstCloneBodyOperation::Call> vExpected = {
        {"TransformBodyEntities", &m_iBody, s_adQuarterTurn}};
    EXPECT_EQ(m_zBody.m_vCalls, vExpected);
    EXPECT_EQ(m_zBody.m_dZeroTol, 1e-9);
}

TEST_F(KxmCompRepCloneTest, TransformChecksItsArguments)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep", m_pzComponentA);
    const KxmSmartPtr<TstCloneChild> pzChild = AddChild(pzRep, 4);
    struct Case {
        double dZeroTol;
        const double* adTransform;
        const char* acCheck;
    };
    // The tolerance has to be greater than zero, so zero itself is refused like a negative one.
    for (const Case& c : {Case{0.0, s_adQuarterTurn, "dZeroTol > 0"}, Case{-1e-9, s_adQuarterTurn, "dZeroTol > 0"},
                          Case{1e-9, nullptr, "adTransform != NULL"}}) {
        KxmTestErrorStack zStack;
        EXPECT_THROW(pzRep->TransformCompRep(c.dZeroTol, c.adTransform), KxuRuntimeError);
        EXPECT_TRUE(Failed("KxmCompRep::TransformCompRep", c.acCheck)) << c.acCheck;
    }
    double ad[3];
    ASSERT_TRUE(pzChild->GetFloatingPoint3Property(s_acPointKey, ad));
    // The child still has its first coordinate, so nothing was transformed before the arguments
    // were tested.
    EXPECT_EQ(ad[0], 4);
}

TEST_F(KxmCompRepCloneTest, TransformOfUnloadedRepresentationWritesANewFile)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep("PolygonRep", m_pzComponentA);
    AddChild(pzRep, 4);
    TstCloneDataFactory zFactory(m_strDirectory, &m_zLog);
    pzRep->UnloadToTemporaryFile(&zFactory);
    const std::string strOldFile = PathOf(pzRep->GetUnloadedBrepDataForVuqInternalUse());

    // The content has to be in memory to be changed, so it is loaded, transformed and saved anew.
    // With the first unload that makes two saves and one load, and the representation is unloaded
    // again at the end.
    pzRep->TransformCompRep(1e-9, s_adQuarterTurn);

    ASSERT_FALSE(pzRep->IsLoaded());
    const std::string strNewFile = PathOf(pzRep->GetUnloadedBrepDataForVuqInternalUse());
    EXPECT_EQ(m_zLog.nSaves, 2);
    EXPECT_EQ(m_zLog.nLoads, 1);
    EXPECT_TRUE(std::filesystem::exists(strNewFile));
    // The old file went with its data (it may have been reused by name).
    EXPECT_TRUE(strNewFile == strOldFile || !std::filesystem::exists(strOldFile));
    EXPECT_TRUE(pzRep->GetCompRepScope()->GetChildElementList().IsEmpty());

    // Loads the new file to see the transformed point in it: (4, 0.5, -1) must have become (9.5,
    // 24, 29).
    pzRep->LoadTemporaryFile(nullptr);
    const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vzChildren =
        pzRep->GetCompRepScope()->GetChildElementList().CollectMembers();
    ASSERT_EQ(vzChildren.size(), 1u);
    double ad[3];
    ASSERT_TRUE(vzChildren[0]->GetFloatingPoint3Property(s_acPointKey, ad));
    EXPECT_DOUBLE_EQ(ad[0], 9.5);
    EXPECT_DOUBLE_EQ(ad[1], 24);
    EXPECT_DOUBLE_EQ(ad[2], 29);
}

// ---- Owner -----------------------------------------------------------------------

TEST_F(KxmCompRepCloneTest, DetachLeavesTheOwnerAndDropsTheAlias)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeFilledRep("PolygonRep", m_pzComponentA);
    // Makes the alias and keeps a handle to it, so its deletion can still be seen after the
    // representation has let go of it.
    const KxmSmartPtr<KxmElementAlias> pzAlias = pzRep->PrepareElementAlias();
    ASSERT_FALSE(pzAlias.IsNull());
    pzRep->DetachFromOwnerComponent();
    EXPECT_TRUE(pzRep->GetOwnerComponent().IsNull());
    EXPECT_TRUE(RepsOf(m_pzComponentA).empty());
    EXPECT_TRUE(pzAlias->IsDeletedObject());
    EXPECT_TRUE(pzRep->GetAliasLinkForMoxInternalUse().GetPair().IsNull());
    // The content stays with the representation, which can join another owner.
    EXPECT_EQ(Children(pzRep).size(), 3u);
    // Adding it to B is possible only because it has left A completely; the same object goes on
    // with its children in the new component.
    m_pzComponentB->GetComponentScope()->AddRepresentation(pzRep);
    EXPECT_EQ(pzRep->GetOwnerComponent(), m_pzComponentB);
}

} // namespace
} // namespace mox
