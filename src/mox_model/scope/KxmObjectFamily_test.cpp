/*
 * Tests the object family together with the tables it rests on: runtime classes by id, plug-ins by
 * class, and object creation, which looks the class up in the family's table. Small test classes
 * stand for a creatable class, a class derived from it and a class without a factory. Failures are
 * checked by the text of the failed assertion on the error stack. The fixture at the end supplies
 * a family with a filled class table and a default plug-in.
 */
#include "mox_model/scope/KxmObjectFamily.h"

#include "mox_model/archive/KxmElementWrapper.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmRuntimeClassList.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmObjectPluginTable.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

class TstFamPart : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstFamPart)
public:
    // Records that the hook ran, which tells full creation from creation without PostCreate.
    void OnPostCreate() override { m_bPostCreated = true; }
    bool m_bPostCreated = false;
};
class TstFamBetterPart : public TstFamPart {
    KXM_DECLARE_DYNCREATE(TstFamBetterPart)
};
// Declared without the DYNCREATE macro, so its runtime class cannot make an object, although the
// class itself can be registered.
class TstFamAbstract : public KxmObject {
    KXM_DECLARE_RUNTIME_CLASS(TstFamAbstract)
};
KXM_IMPLEMENT_DYNCREATE(TstFamPart, KxmObject)
KXM_IMPLEMENT_DYNCREATE(TstFamBetterPart, TstFamPart)
KXM_IMPLEMENT_RUNTIME_CLASS(TstFamAbstract, KxmObject)

// Counts its own deletions.
int s_nPluginsDeleted = 0;
// Counting in the destructor makes it visible when a plug-in table lets go of its last reference.
class TstFamPlugin : public KxmObjectPlugin {
public:
    ~TstFamPlugin() override { ++s_nPluginsDeleted; }
};

// True only if fn throws a KxuRuntimeError and the error stack holds an entry with acText.
// Returning normally gives false, and an exception of another type passes through to the test. The
// stack object must exist before fn runs in order to collect its errors.
bool st_Throws(const char* acText, const std::function<void()>& fn)
{
    KxmTestErrorStack zStack;
    try {
        fn();
    } catch (const KxuRuntimeError&) {
        return zStack.Has("KxuRuntimeError", acText);
    }
    return false;
}

TEST(KxmRuntimeClassTable, EntriesByClassId)
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClass* pPart = KXM_RUNTIME_CLASS(TstFamPart);
    const uint32_t nId = static_cast<uint32_t>(pPart->GetClassId());
    // A new table has no slots at all, so even a valid id lies beyond its end.
    EXPECT_TRUE(st_Throws("m_zRuntimeClassArray.size() > nClassID", [&] { pzTable->GetRuntimeClass(nId); }));
    pzTable->AddRuntimeClass(pPart);
    // Adding the same class twice is allowed and leaves one entry, as the count of 1 below shows.
    pzTable->AddRuntimeClass(pPart);
    EXPECT_EQ(pPart, pzTable->GetRuntimeClass(nId));
    EXPECT_EQ(pPart, pzTable->FindRuntimeClass(nId));
    // Entry 0 is never filled; the slots below the id stay empty.
    EXPECT_TRUE(st_Throws("pzRuntimeClass != NULL", [&] { pzTable->GetRuntimeClass(0); }));
    // The array ends right after the highest id added. If nId were 7, it would have 8 slots, and
    // index 8 would fail the size test. FindRuntimeClass answers null where GetRuntimeClass
    // throws.
    EXPECT_TRUE(st_Throws("m_zRuntimeClassArray.size() > nClassID", [&] { pzTable->GetRuntimeClass(nId + 1); }));
    EXPECT_EQ(nullptr, pzTable->FindRuntimeClass(0));
    EXPECT_EQ(nullptr, pzTable->FindRuntimeClass(nId + 1));
    // The two nulls put in beforehand must vanish: the call replaces the vector's content instead
    // of appending to it.
    std::vector<KxmRuntimeClass*> vClasses = {nullptr, nullptr};
    EXPECT_EQ(1, pzTable->GetAllRuntimeClass(&vClasses));
    EXPECT_EQ(std::vector<KxmRuntimeClass*>{pPart}, vClasses);
    // A null vector is accepted when only the count is wanted.
    EXPECT_EQ(1, pzTable->GetAllRuntimeClass(nullptr));

    pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmObject));
    pzTable->GetAllRuntimeClass(&vClasses);
    ASSERT_EQ(2u, vClasses.size());
    // The classes come out in ascending order of id.
    EXPECT_LT(vClasses[0]->GetClassId(), vClasses[1]->GetClassId());
}

TEST(KxmRuntimeClassTable, RegistersEveryObjectModelClass)
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    // The exact number of classes registered, which has to be changed here whenever that set grows
    // or shrinks.
    EXPECT_EQ(47, pzTable->GetAllRuntimeClass(nullptr));
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmObjectBase),
              pzTable->FindRuntimeClass(KXM_RUNTIME_CLASS(KxmObjectBase)->GetClassId()));
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmObject), pzTable->FindRuntimeClass(KXM_RUNTIME_CLASS(KxmObject)->GetClassId()));
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmElementWrapper),
              pzTable->FindRuntimeClass(KXM_RUNTIME_CLASS(KxmElementWrapper)->GetClassId()));
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmObjectWrapper),
              pzTable->FindRuntimeClass(KXM_RUNTIME_CLASS(KxmObjectWrapper)->GetClassId()));
    // The class is known to the program, but registration takes in only the fixed set, not
    // whatever the class list contains.
    EXPECT_EQ(nullptr, pzTable->FindRuntimeClass(KXM_RUNTIME_CLASS(TstFamPart)->GetClassId()));
}

// A program that lacks one of the classes cannot register them: the
// registration fails and adds nothing, rather than leave the class out.
TEST(KxmRuntimeClassTable, RegistrationWithAClassMissingFails)
{
    KxmRuntimeClassList* pList = KxmRuntimeClassList::GetInstance();
    KxmRuntimeClass* pWrapper = KXM_RUNTIME_CLASS(KxmObjectWrapper);
    // The list is one instance for the whole program, so taking a class out affects every later
    // test until it is registered again.
    pList->Remove(pWrapper);
    struct Restore {
        KxmRuntimeClassList* pList;
        KxmRuntimeClass* pClass;
        // Doing this in a destructor puts the class back even when the ASSERT below returns early.
        ~Restore() { pList->Register(pClass); }
    } zRestore{pList, pWrapper};
    ASSERT_EQ(nullptr, pList->FromName("KxmObjectWrapper"));

    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    EXPECT_TRUE(st_Throws("pzRuntimeClass != NULL",
                          [&] { KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable); }));
    // An empty table after the failure shows that no class was added before the missing one was
    // noticed.
    EXPECT_EQ(0, pzTable->GetAllRuntimeClass(nullptr));
}

// The two wrappers are plain classes made by their runtime class: an element
// of no scope and an object.
TEST(KxmRuntimeClassTable, WrappersAreMadeByTheirRuntimeClass)
{
    // The lambda is called on the spot and yields a filled table, as the session needs its classes
    // before it can create objects.
    KxmModelSessionPtr pzSession = KxmModelSession::CreateModel([] {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        return pzTable;
    }());
    KxmObjectFamily* pFamily = pzSession->GetObjectFamily();
    KxmSmartPtr<KxmObject> pzElement =
        MogCreateObjectByRuntimeClass(pFamily, KXM_RUNTIME_CLASS(KxmElementWrapper));
    KxmElementWrapperPtr pzWrapper;
    ASSERT_TRUE(pzElement.DynamicCast(pzWrapper));
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmElement), KXM_RUNTIME_CLASS(KxmElementWrapper)->GetBaseClass());
    // The wrapper has no owner scope, so setting a property and deleting the element below must
    // work without one.
    EXPECT_TRUE(pzWrapper->GetElementOwnerScope().IsNull());
    pzWrapper->SetTextProperty("$Name", "wrapped");
    pzWrapper->DeleteElement();

    KxmSmartPtr<KxmObject> pzObject = MogCreateObjectByRuntimeClass(pFamily, KXM_RUNTIME_CLASS(KxmObjectWrapper));
    ASSERT_FALSE(pzObject.IsNull());
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmObjectWrapper), pzObject->GetRuntimeClass());
    EXPECT_EQ(KXM_RUNTIME_CLASS(KxmObject), KXM_RUNTIME_CLASS(KxmObjectWrapper)->GetBaseClass());
    EXPECT_FALSE(pzObject->IsKindOf(KXM_RUNTIME_CLASS(KxmElement)));
}

TEST(KxmObjectPluginTable, ExactClassOrDefault)
{
    s_nPluginsDeleted = 0;
    {
        KxmObjectPluginTable zTable;
        // With neither an entry nor a default there is nothing to return, and the lookup throws
        // instead of giving null.
        EXPECT_TRUE(st_Throws("pzPlugin != NULL", [&] { zTable.GetObjectPlugin(KXM_RUNTIME_CLASS(KxmObject)); }));
        EXPECT_TRUE(st_Throws("pzRuntimeClass != NULL", [&] { zTable.GetObjectPlugin(nullptr); }));
        TstFamPlugin* pDefault = new TstFamPlugin;
        TstFamPlugin* pOwn = new TstFamPlugin;
        zTable.SetDefaultObjectPlugin(pDefault);
        zTable.AddObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart), pOwn);
        EXPECT_EQ(pOwn, zTable.GetObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart)));
        // Exact class only: a derived class without an entry gets the default.
        EXPECT_EQ(pDefault, zTable.GetObjectPlugin(KXM_RUNTIME_CLASS(TstFamBetterPart)));
        EXPECT_EQ(pDefault, zTable.GetObjectPlugin(KXM_RUNTIME_CLASS(KxmObject)));
        // Adding null clears the entry and drops the table's reference. That was the only one, so
        // pOwn is deleted and the count becomes 1.
        zTable.AddObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart), nullptr);
        EXPECT_EQ(1, s_nPluginsDeleted);
        EXPECT_EQ(pDefault, zTable.GetObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart)));
        zTable.RemoveObjectPlugin(KXM_RUNTIME_CLASS(TstFamBetterPart)); // beyond the vector: nothing
        // Replacing the default releases pDefault, the second deletion; the new default goes with
        // the table at the end of the block, the third.
        zTable.SetDefaultObjectPlugin(new TstFamPlugin);
        EXPECT_EQ(2, s_nPluginsDeleted);
    }
    EXPECT_EQ(3, s_nPluginsDeleted);
}

TEST(KxmObjectPlugin, DefaultAnswers)
{
    KxuRefCountPtr<KxmObjectPlugin> pzPlugin(new KxmObjectPlugin);
    EXPECT_TRUE(pzPlugin->IsEnabled());
    pzPlugin->SetEnabled(false);
    EXPECT_FALSE(pzPlugin->IsEnabled());
    // The public field and the accessor pair share one state, so writing the field directly shows
    // up in IsEnabled.
    pzPlugin->m_bEnabled = true;
    EXPECT_TRUE(pzPlugin->IsEnabled());
    EXPECT_FALSE(pzPlugin->IsModelObjectClass(KXM_RUNTIME_CLASS(KxmObject)));
    EXPECT_TRUE(st_Throws("pzRuntimeClass != NULL", [&] { pzPlugin->IsModelObjectClass(nullptr); }));
    KxmObjectPlugin::ElementPtr pzNull;
    // Both arguments are null, yet the master's text is the one expected, so the master is checked
    // first.
    EXPECT_TRUE(st_Throws("!pzMasterElement.IsNull()", [&] { pzPlugin->OnCanLinkToGenericRUHList(pzNull, pzNull); }));
    int32_t iKind = 5;
    std::vector<KxmSmartPtr<KxmObject>> vA, vB;
    EXPECT_FALSE(pzPlugin->OnRestoreMemento(nullptr, vA, vB));
    EXPECT_EQ(5, iKind);
}

class TstFamElement : public KxmElement {
    KXM_DECLARE_DYNCREATE(TstFamElement)
public:
    // Returns a null pointer, which makes this an element without owner.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
};
KXM_IMPLEMENT_DYNCREATE(TstFamElement, KxmElement)

// Elements without owner count as having the same owner.
TEST(KxmObjectPlugin, DefaultLinkTestsOnOwnerlessElements)
{
    KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
    // Both the test class and the regular classes go into one table, which is then handed to the
    // session.
    pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstFamElement));
    KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    KxmModelSessionPtr pzSession = KxmModelSession::CreateModel(pzTable);
    KxmElementPtr pzA = MogCreateObject<TstFamElement>(pzSession->GetObjectFamily());
    KxmElementPtr pzB = MogCreateObject<TstFamElement>(pzSession->GetObjectFamily());
    KxmObjectPlugin* pPlugin = pzA->GetObjectPlugin();
    ASSERT_NE(nullptr, pPlugin);
    // Both owners are null and compare as equal, so linking is allowed and no element reference is
    // called for.
    EXPECT_TRUE(pPlugin->OnCanLinkToGenericRUHList(pzA, pzB));
    EXPECT_FALSE(pPlugin->OnUseElementReference(pzA, pzB));
    EXPECT_TRUE(st_Throws("!pzSlaveElement.IsNull()", [&] { pPlugin->OnUseElementReference(pzA, KxmElementPtr()); }));
}

class KxmObjectFamilyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pzTable = new KxmRuntimeClassTable;
        // TstFamBetterPart is left out, and the tests below use it as the class that is not
        // registered.
        m_pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstFamPart));
        m_pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstFamAbstract));
        m_zFamily.SetRuntimeClassTable(m_pzTable);
        // With a default in place, looking up a class without its own plug-in gives an answer
        // instead of throwing.
        m_zFamily.SetDefaultObjectPlugin(new KxmObjectPlugin);
    }
    // Kept beside the family so that a test can change the table while the family is using it.
    KxmRuntimeClassTablePtr m_pzTable;
    KxmObjectFamily m_zFamily;
};

TEST_F(KxmObjectFamilyTest, PluginsOnlyForRegisteredClasses)
{
    // A family with no class table: even the query for a registered class throws, while a null
    // class or an unlisted one only gives null.
    KxmObjectFamily zBare;
    EXPECT_TRUE(st_Throws("!m_pzRuntimeClassTable.IsNull()",
                          [&] { zBare.GetRegisteredRuntimeClass(KXM_RUNTIME_CLASS(TstFamPart)); }));
    EXPECT_EQ(nullptr, m_zFamily.GetRegisteredRuntimeClass(nullptr));
    EXPECT_EQ(nullptr, m_zFamily.GetRegisteredRuntimeClass(KXM_RUNTIME_CLASS(TstFamBetterPart)));

    KxmObjectPlugin* pDefault = m_zFamily.GetDefaultObjectPlugin();
    // The test holds its own reference, so the plug-in survives its removal from the family and
    // its count can still be read.
    KxuRefCountPtr<KxmObjectPlugin> pzOwn(new TstFamPlugin);
    EXPECT_TRUE(st_Throws("GetRegisteredRuntimeClass(pzRuntimeClass) != NULL",
                          [&] { m_zFamily.AddObjectPlugin(KXM_RUNTIME_CLASS(TstFamBetterPart), pzOwn.Get()); }));
    // The assertion fails before the plug-in table is touched, so the lookup still finds the
    // default.
    EXPECT_EQ(pDefault, m_zFamily.GetObjectPlugin(KXM_RUNTIME_CLASS(TstFamBetterPart)));
    m_zFamily.AddObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart), pzOwn.Get());
    // One reference is the test's and one the table's; removal brings the count back to 1.
    EXPECT_EQ(2u, pzOwn->GetRefCount());
    EXPECT_EQ(pzOwn.Get(), m_zFamily.GetObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart)));

    // An object finds the plug-in of its own class through its family.
    KxmSmartPtr<TstFamPart> pzPart = MogCreateObject<TstFamPart>(&m_zFamily);
    EXPECT_EQ(pzOwn.Get(), pzPart->GetObjectPlugin());
    m_zFamily.RemoveObjectPlugin(KXM_RUNTIME_CLASS(TstFamPart));
    EXPECT_EQ(1u, pzOwn->GetRefCount());
    // The same object now answers with the default, so the plug-in is looked up on each call and
    // not fixed at creation.
    EXPECT_EQ(pDefault, pzPart->GetObjectPlugin());

    // An object made directly belongs to no family. Asking for its plug-in throws, but asking for
    // its session gives null.
    TstFamPart zLoose;
    EXPECT_TRUE(st_Throws("pzObjectFamily != NULL", [&] { zLoose.GetObjectPlugin(); }));
    EXPECT_EQ(nullptr, zLoose.GetModelSessionPointer());
}

TEST_F(KxmObjectFamilyTest, CreationGoesThroughTheFamilyTable)
{
    KxmSmartPtr<TstFamPart> pzPart = MogCreateObject<TstFamPart>(&m_zFamily);
    ASSERT_FALSE(pzPart.IsNull());
    EXPECT_EQ(&m_zFamily, pzPart->GetObjectFamily());
    EXPECT_TRUE(pzPart->m_bPostCreated);
    EXPECT_EQ(2u, pzPart.GetObjectHeader()->GetCount());

    // Without PostCreate, and by id.
    KxmObject* pRaw = MogCreateObjectWithoutThrowPostCreate(&m_zFamily, KXM_RUNTIME_CLASS(TstFamPart)->GetClassId(),
                                                            nullptr, true);
    // The raw pointer goes into a smart pointer at once, so the object is released when the test
    // ends.
    KxmSmartPtr<TstFamPart> pzRaw(static_cast<TstFamPart*>(pRaw));
    EXPECT_FALSE(pzRaw->m_bPostCreated);
    EXPECT_NE(nullptr, pRaw->GetObjectHeader());

    // A class registered under the id of the class it replaces.
    KxmRuntimeClass zReplacing("TstFamReplacing", 0, MogGetCurrentSchema(), "MOX", 2, &MogGetSchemaFromLibInfoTable,
                               &TstFamBetterPart::CreateThisObject, &TstFamPart::GetThisClass,
                               &TstFamBetterPart::GetThisClass, KXM_RUNTIME_CLASS(TstFamPart)->GetClassId());
    m_pzTable->AddRuntimeClass(&zReplacing);
    KxmSmartPtr<TstFamPart> pzBetter = MogCreateObject<TstFamPart>(&m_zFamily);
    EXPECT_EQ(KXM_RUNTIME_CLASS(TstFamBetterPart), pzBetter->GetRuntimeClass());
    // zReplacing is local and dies before the fixture's table, so the slot is given back to the
    // lasting class.
    m_pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(TstFamPart));
}

TEST_F(KxmObjectFamilyTest, CreationFailures)
{
    EXPECT_TRUE(st_Throws("pzFamily != NULL", [&] { MogCreateObject<TstFamPart>(nullptr); }));
    KxmObjectFamily zBare;
    EXPECT_TRUE(st_Throws("!pzRuntimeClassTable.IsNull()", [&] { MogCreateObject<TstFamPart>(&zBare); }));
    // The class is registered, so the lookup succeeds; the failure comes later, when its runtime
    // class yields no object.
    EXPECT_TRUE(st_Throws("pzObjectBase != NULL", [&] { MogCreateObject<TstFamAbstract>(&m_zFamily); }));
    // Direct construction still works, as only creation through the runtime class is impossible.
    EXPECT_EQ(KXM_RUNTIME_CLASS(TstFamAbstract), TstFamAbstract().GetRuntimeClass());
    KxmTestErrorStack zStack;
    // A class outside the family's table (beyond its end or an empty slot).
    EXPECT_THROW(MogCreateObject<KxmObject>(&m_zFamily), KxuRuntimeError);
    // The entry names the function that failed, showing that the error arose in the table lookup.
    EXPECT_TRUE(zStack.Has("KxmRuntimeClassTable::GetRuntimeClass", ""));
    EXPECT_THROW(MogCreateObject<TstFamPart>(nullptr), KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("MogCreateObject", ""));
}

TEST_F(KxmObjectFamilyTest, DynamicCasts)
{
    KxmSmartPtr<KxmObject> pzObject = MogCreateObject<TstFamPart>(&m_zFamily);
    EXPECT_EQ(pzObject.Get(), MogDynamicCastImpl<TstFamPart>(pzObject.Get()));
    // The cast follows the object's real class: a TstFamPart is not a TstFamBetterPart, though the
    // reverse would hold.
    EXPECT_EQ(nullptr, MogDynamicCastImpl<TstFamBetterPart>(pzObject.Get()));
    EXPECT_EQ(nullptr, MogDynamicCastImpl<TstFamPart>(static_cast<KxmObjectBase*>(nullptr)));
    KxmSmartPtr<TstFamPart> pzPart;
    EXPECT_TRUE(MogDynamicCast(pzObject, pzPart));
    EXPECT_EQ(pzObject, pzPart);
    // Starts out non-null so that the test can see a failed cast clear its target, rather than
    // leave the old object in it.
    KxmSmartPtr<TstFamBetterPart> pzBetter(new TstFamBetterPart);
    EXPECT_FALSE(MogDynamicCast(pzObject, pzBetter));
    EXPECT_TRUE(pzBetter.IsNull());
}

} // namespace
} // namespace mox
