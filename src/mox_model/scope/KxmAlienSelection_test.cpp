/*
 * Exercises alien selections and their manager against selectables that log what they are told, so
 * that both the effects and the order of notifications can be compared as lists of strings. The
 * tests go through binding and its refusals, the lifetime of either side, moving between managers,
 * cloning, transforming and deleting. The last ones store selections while bound and read them
 * back where nothing is bound, through an archive and through undo, to show that the selectable's
 * private data is stepped over.
 */
#include "mox_model/scope/KxmAlienSelection.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmAlienSelectionManager.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

using test::ThrowsWith;

// Records what the selection tells it, in order.
class TstSelectable : public KxmAlienSelectable {
public:
    // Without a log from the test, entries go to the object's own. Pointing at a member is sound
    // because the base class forbids copying, so the pointer cannot end up referring to another
    // object's log.
    explicit TstSelectable(std::string strText, std::vector<std::string>* pvLog = nullptr)
        : m_strText(std::move(strText)), m_pvLog(pvLog != nullptr ? pvLog : &m_vOwnLog)
    {
    }
    std::string OnGetSelectionText() override { return m_strText; }
    void OnUnbind(KxmAlienSelection*) override
    {
        // Logged before the throw, so a refused notification still leaves its entry.
        m_pvLog->push_back("unbind " + m_strText);
        if (m_bThrowOnUnbind)
            KXU_THROW("selectable refuses");
    }
    // Nothing is written to the archive, so the block around this call stays empty.
    void OnSerialize(KxmArchive&) override { m_pvLog->push_back("serialize " + m_strText); }
    void OnTransform(double, const double* adMatrix) override
    {
        // Element 3 is the x translation in the matrix used below; to_string prints six decimals,
        // so 5 appears as "5.000000".
        m_pvLog->push_back("transform " + m_strText + " " + std::to_string(adMatrix[3]));
    }
    void OnClone(const KxmSmartPtr<KxmAlienSelection>& pzClone) override
    {
        m_pvLog->push_back("clone " + m_strText);
        // Kept as a plain pointer for comparing identity; it does not keep the clone alive.
        m_vClones.push_back(pzClone.Get());
    }

    std::string m_strText;
    std::vector<std::string> m_vOwnLog;
    std::vector<std::string>* m_pvLog;
    std::vector<KxmAlienSelection*> m_vClones;
    bool m_bThrowOnUnbind = false;
};

// Gives each test a fresh session whose class table has the mox classes registered. The managers
// made here are attached to no scope, so they live as long as the test holds them.
class KxmAlienSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KxmRuntimeClassTablePtr pzTable(new KxmRuntimeClassTable);
        KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
        m_pzSession = KxmModelSession::CreateModel(pzTable);
    }
    KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
    KxmSmartPtr<KxmAlienSelectionManager> MakeManager()
    {
        return MogCreateObject<KxmAlienSelectionManager>(Family());
    }
    // The texts come back in ring order, which lets a test check membership and order with one
    // comparison.
    static std::vector<std::string> TextsOf(const KxmSmartPtr<KxmAlienSelectionManager>& pzManager)
    {
        std::vector<std::string> v;
        for (const auto& pzSelection : pzManager->GetSelectionList().CollectMembers())
            v.push_back(pzSelection->GetText().GetUTF8String());
        return v;
    }

    KxmModelSessionPtr m_pzSession;
};

TEST_F(KxmAlienSelectionTest, BothClassesAreInTheMoxClassTable)
{
    // Created through the runtime class and not the template, so the object comes back as a
    // general pointer and its class has to be asked for.
    KxmSmartPtr<KxmObject> pzObject =
        MogCreateObjectByRuntimeClass(Family(), KXM_RUNTIME_CLASS(KxmAlienSelectionManager));
    ASSERT_FALSE(pzObject.IsNull());
    EXPECT_TRUE(pzObject->IsKindOf(KXM_RUNTIME_CLASS(KxmExtraElement)));
    EXPECT_TRUE(KXM_RUNTIME_CLASS(KxmAlienSelection)->IsDerivedFrom(KXM_RUNTIME_CLASS(KxmElement)));
}

TEST_F(KxmAlienSelectionTest, BindTakesTheTextAndRebindingUnbindsTheFormerSelectable)
{
    std::vector<std::string> vLog;
    // Both write to one log, so the entries also show the order between them.
    TstSelectable a("A", &vLog), b("B", &vLog);
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzSel = pzManager->CreateAlienSelection(&a);
    EXPECT_EQ("A", pzSel->GetText().GetUTF8String());
    EXPECT_EQ(&a, pzSel->GetSelectable());
    EXPECT_EQ(pzSel.Get(), a.GetSelection());

    // The same selectable again: nothing happens.
    pzSel->Bind(&a);
    EXPECT_TRUE(vLog.empty());

    pzSel->Bind(&b);
    // A single entry: the former selectable is told that it was let go, while the new one hears
    // nothing about being bound.
    EXPECT_EQ(std::vector<std::string>{"unbind A"}, vLog);
    EXPECT_EQ("B", pzSel->GetText().GetUTF8String());
    EXPECT_EQ(nullptr, a.GetSelection());
    EXPECT_EQ(pzSel.Get(), b.GetSelection());

    // Unbinding keeps the text.
    pzSel->Unbind();
    EXPECT_EQ("B", pzSel->GetText().GetUTF8String());
    EXPECT_EQ(nullptr, pzSel->GetSelectable());
    EXPECT_EQ(nullptr, b.GetSelection());
    // A second Unbind finds no selectable and returns early, so the log does not grow.
    pzSel->Unbind();
    EXPECT_EQ((std::vector<std::string>{"unbind A", "unbind B"}), vLog);
}

TEST_F(KxmAlienSelectionTest, RefusedBindsChangeNothing)
{
    TstSelectable a("A"), b("B");
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzFirst = pzManager->CreateAlienSelection(&a);
    KxmSmartPtr<KxmAlienSelection> pzSecond = pzManager->CreateAlienSelection(&b);

    // ThrowsWith is given the text of the failed condition. The selectable is still held by the
    // first selection, and the check runs before the second one gives up its own.
    EXPECT_TRUE(ThrowsWith([&] { pzSecond->Bind(&a); }, "pzSelectable->m_pzSelection == NULL"));
    EXPECT_TRUE(ThrowsWith([&] { pzSecond->Bind(nullptr); }, "pzSelectable != NULL"));
    EXPECT_TRUE(ThrowsWith([&] { pzSecond->SetManager(nullptr); }, "pzRUH != NULL"));
    EXPECT_EQ(&a, pzFirst->GetSelectable());
    EXPECT_EQ(&b, pzSecond->GetSelectable());
    EXPECT_EQ(pzFirst.Get(), a.GetSelection());
    EXPECT_EQ(pzSecond.Get(), b.GetSelection());
    // Empty logs show that no refused call got as far as unbinding anything.
    EXPECT_TRUE(a.m_vOwnLog.empty());
    EXPECT_TRUE(b.m_vOwnLog.empty());
}

TEST_F(KxmAlienSelectionTest, AThrowingUnbindNotificationLeavesBothSidesUnbound)
{
    TstSelectable a("A");
    a.m_bThrowOnUnbind = true;
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzSel = pzManager->CreateAlienSelection(&a);
    EXPECT_TRUE(ThrowsWith([&] { pzSel->Unbind(); }, "selectable refuses"));
    // The exception reached the caller, yet both pointers are null, because Unbind clears them
    // before it notifies.
    EXPECT_EQ(nullptr, pzSel->GetSelectable());
    EXPECT_EQ(nullptr, a.GetSelection());

    // In the destructor the same failure is logged and swallowed.
    KxmSmartPtr<KxmAlienSelection> pzLoose = MogCreateObject<KxmAlienSelection>(Family());
    // The selectable can be bound again after its own refusal, since its back pointer was cleared.
    // It will still throw at the next unbind.
    pzLoose->Bind(&a);
    test::ErrorLogOn zLog;
    // This drops the only reference, so the destructor runs here and has to hold back the
    // exception from OnUnbind.
    pzLoose = nullptr;
    EXPECT_EQ(nullptr, a.GetSelection());
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

TEST_F(KxmAlienSelectionTest, ASelectableThatGoesAwayLeavesItsSelectionUnbound)
{
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzSel;
    {
        // The selectable ends with this block while the selection, held outside, lives on.
        TstSelectable a("A");
        pzSel = pzManager->CreateAlienSelection(&a);
    }
    EXPECT_EQ(nullptr, pzSel->GetSelectable());
    // The name outlives the object it was taken from, which is what allows a later binding by
    // text.
    EXPECT_EQ("A", pzSel->GetText().GetUTF8String());
    // Deleting afterwards must not reach for the selectable that is gone; the selection has a null
    // pointer and Unbind returns at once.
    pzManager->DeleteElement();
}

TEST_F(KxmAlienSelectionTest, SetManagerMovesTheSelectionAndKeepsItInPlaceWhenAlreadyThere)
{
    KxmSmartPtr<KxmAlienSelectionManager> pzFirst = MakeManager();
    KxmSmartPtr<KxmAlienSelectionManager> pzSecond = MakeManager();
    TstSelectable a("A"), b("B");
    KxmSmartPtr<KxmAlienSelection> pzA = pzFirst->CreateAlienSelection(&a);
    KxmSmartPtr<KxmAlienSelection> pzB = pzFirst->CreateAlienSelection(&b);

    // Inserting into the ring it is already in keeps the place; removal followed by appending
    // would give "B", "A".
    pzA->SetManager(&pzFirst->GetSelectionListForMoxInternalUse());
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), TextsOf(pzFirst));

    // Inserting into another ring takes the selection out of the first one, so it is in a single
    // ring at a time, and its manager changes with it.
    pzA->SetManager(&pzSecond->GetSelectionListForMoxInternalUse());
    EXPECT_EQ(std::vector<std::string>{"B"}, TextsOf(pzFirst));
    EXPECT_EQ(std::vector<std::string>{"A"}, TextsOf(pzSecond));
    EXPECT_EQ(pzSecond.Get(), pzA->GetManager().Get());
}

TEST_F(KxmAlienSelectionTest, CloneCarriesTheTextButNoBinding)
{
    TstSelectable a("A");
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelectionManager> pzTarget = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzSel = pzManager->CreateAlienSelection(&a);

    KxmSmartPtr<KxmAlienSelection> pzClone = pzSel->CreateCloneInto(pzTarget);
    EXPECT_EQ("A", pzClone->GetText().GetUTF8String());
    // The text came from the original selection and not from a binding, so the clone has a name
    // but no selectable.
    EXPECT_EQ(nullptr, pzClone->GetSelectable());
    EXPECT_EQ(pzTarget.Get(), pzClone->GetManager().Get());
    EXPECT_EQ(std::vector<std::string>{"clone A"}, a.m_vOwnLog);
    // The selectable was handed the very object that the caller received.
    EXPECT_EQ(std::vector<KxmAlienSelection*>{pzClone.Get()}, a.m_vClones);
    // Cloning leaves the original binding as it was.
    EXPECT_EQ(pzSel.Get(), a.GetSelection());
}

TEST_F(KxmAlienSelectionTest, ManagerCloneCopiesEverySelectionInOrderAndFillsTheMap)
{
    TstSelectable a("A"), b("B");
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzA = pzManager->CreateAlienSelection(&a);
    KxmSmartPtr<KxmAlienSelection> pzB = pzManager->CreateAlienSelection(&b);
    // The third selection has no selectable and so no text. It must be copied all the same and
    // shows up as the empty string in the list below.
    KxmSmartPtr<KxmAlienSelection> pzUnbound = pzManager->CreateAlienSelection(nullptr);

    KxmElementMap zMap;
    // The null scope is fine here, because the manager's override ignores that parameter and
    // creates the copy in its own family.
    KxmSmartPtr<KxmExtraElement> pzCopy = pzManager->OnCreateCloneInto(nullptr, &zMap);
    KxmSmartPtr<KxmAlienSelectionManager> pzNew;
    ASSERT_TRUE(pzCopy.DynamicCast(pzNew));
    EXPECT_NE(pzManager.Get(), pzNew.Get());
    EXPECT_EQ((std::vector<std::string>{"A", "B", ""}), TextsOf(pzNew));
    // The map leads from the original to the copy, for the manager as well as for its selections.
    EXPECT_EQ(pzNew.Get(), zMap.FindElement(pzManager).Get());
    const auto vClones = pzNew->GetSelectionList().CollectMembers();
    ASSERT_EQ(3u, vClones.size());
    EXPECT_EQ(vClones[0].Get(), zMap.FindElement(pzA).Get());
    EXPECT_EQ(vClones[2].Get(), zMap.FindElement(pzUnbound).Get());
    // One entry: the selectable was told of the clone once, and was not unbound by the copying.
    EXPECT_EQ(std::vector<std::string>{"clone B"}, b.m_vOwnLog);
}

TEST_F(KxmAlienSelectionTest, ManagerTransformReachesEverySelectableInRingOrder)
{
    // Declared first so that it is destroyed last: the selections are still bound at the end of
    // the test, and releasing them logs an unbind.
    std::vector<std::string> vLog;
    TstSelectable a("A", &vLog), b("B", &vLog);
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzA = pzManager->CreateAlienSelection(&a);
    KxmSmartPtr<KxmAlienSelection> pzB = pzManager->CreateAlienSelection(&b);
    const double adCoord[3] = {1.0, 2.0, 3.0};
    // Stored with the 3D coordinate type, so the point is expected to move with the
    // transformation.
    pzA->SetFloatingPoint3Property(KxmPropertyKey("$Origin"), adCoord, KXM_PROPTYPE_3D_COORD);

    // Four rows of four: the identity with a shift of 5 along x at index 3.
    const double adMatrix[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pzManager->OnTransform(0.0, adMatrix);
    EXPECT_EQ((std::vector<std::string>{"transform A 5.000000", "transform B 5.000000"}), vLog);
    double adMoved[3] = {0, 0, 0};
    ASSERT_TRUE(pzA->GetFloatingPoint3Property(KxmPropertyKey("$Origin"), adMoved));
    // The x value is 1*1 + 0*2 + 0*3 + 5 = 6, which a double holds exactly. This covers the
    // selection's own properties, while the log covers the selectables.
    EXPECT_EQ(6.0, adMoved[0]);
}

TEST_F(KxmAlienSelectionTest, DeletingTheManagerDeletesAndUnbindsItsSelectionsInCreationOrder)
{
    std::vector<std::string> vLog;
    TstSelectable a("A", &vLog), b("B", &vLog);
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzA = pzManager->CreateAlienSelection(&a);
    KxmSmartPtr<KxmAlienSelection> pzB = pzManager->CreateAlienSelection(&b);
    // Dropping the test's references leaves the ring as the holder of both selections, so they
    // must survive up to the deletion and go in its order.
    pzA = nullptr;
    pzB = nullptr;

    pzManager->DeleteElement();
    EXPECT_EQ((std::vector<std::string>{"unbind A", "unbind B"}), vLog);
    // The manager is still held by the test after being deleted, so its list can be asked and is
    // empty.
    EXPECT_EQ(0u, pzManager->GetSelectionList().GetSize());
    EXPECT_EQ(nullptr, a.GetSelection());
    EXPECT_EQ(nullptr, b.GetSelection());
}

TEST_F(KxmAlienSelectionTest, ASelectionWithoutManagerHasNoScope)
{
    // Created directly in the family and not through a manager, so its hook is attached to no
    // ring.
    KxmSmartPtr<KxmAlienSelection> pzLoose = MogCreateObject<KxmAlienSelection>(Family());
    EXPECT_TRUE(pzLoose->GetElementOwnerScope().IsNull());
    EXPECT_TRUE(pzLoose->GetManager().IsNull());
    // A manager that hangs on no scope has none to give either.
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    EXPECT_TRUE(pzManager->CreateAlienSelection(nullptr)->GetElementOwnerScope().IsNull());
}

TEST_F(KxmAlienSelectionTest, ArchiveKeepsTextsAndOrderAndLoadsUnbound)
{
    TstSelectable a("Edge #12"), b("Face 7");
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    // The returned pointers can be dropped, because the ring holds the selections.
    pzManager->CreateAlienSelection(&a);
    pzManager->CreateAlienSelection(&b);

    KxuMemFile f(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, Family(), 0, KxmLibInfoTable(), 4096, true);
        ar.WriteXmObject(KxmSmartPtr<KxmObject>(pzManager));
        ar.Close();
    }
    // The bound selectables wrote their data first.
    EXPECT_EQ(std::vector<std::string>{"serialize Edge #12"}, a.m_vOwnLog);

    // The same file is read again from its start, now in loading mode and with a mapper of its
    // own.
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmSmartPtr<KxmObject> pzRead;
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, Family(), 0, KxmLibInfoTable(), 4096, true);
        ar.ReadXmObject(pzRead);
    }
    KxmSmartPtr<KxmAlienSelectionManager> pzLoaded;
    ASSERT_TRUE(pzRead.DynamicCast(pzLoaded));
    // Loading in the same family must make a new manager and not hand back the one that was
    // stored.
    EXPECT_NE(pzManager.Get(), pzLoaded.Get());
    EXPECT_EQ((std::vector<std::string>{"Edge #12", "Face 7"}), TextsOf(pzLoaded));
    for (const auto& pzSelection : pzLoaded->GetSelectionList().CollectMembers()) {
        // A binding is not stored; the loaded selection has the text alone until someone binds it
        // again.
        EXPECT_EQ(nullptr, pzSelection->GetSelectable());
        EXPECT_EQ(KXU_CHARSET_UTF8, pzSelection->GetText().GetCharSetMode());
        EXPECT_EQ(pzLoaded.Get(), pzSelection->GetManager().Get());
    }
}

// A selectable with data of its own: a text and a number.
class TstDataSelectable : public TstSelectable {
public:
    // The base is given no shared log, and the override below writes data in place of a log entry.
    TstDataSelectable(std::string strText, std::string strData, double dData)
        : TstSelectable(std::move(strText)), m_strData(std::move(strData)), m_dData(dData)
    {
    }
    void OnSerialize(KxmArchive& ar) override
    {
        // Both branches use the same order, text then number, so that a bound reader takes back
        // exactly what was written.
        if (ar.IsStoring()) {
            ar << m_strData << m_dData;
        } else {
            ar >> m_strData >> m_dData;
        }
    }
    std::string m_strData;
    double m_dData;
};

// Selectable data comes in a block that a reader with nothing bound skips:
// the rest of the selection and what follows it read back intact.
TEST_F(KxmAlienSelectionTest, SelectableDataIsSkippedWhereNothingIsBound)
{
    TstDataSelectable a("Edge #12", "private data of the other model", 2.5);
    // This one writes no data of its own, so the archive holds one filled block and one empty
    // block, and the reader has to get past both.
    TstSelectable b("Face 7");
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    // The names are properties of the selections themselves and lie outside the selectable's
    // block, so they show whether reading resumed at the right place.
    pzManager->CreateAlienSelection(&a)->SetTextProperty("$Name", "first");
    pzManager->CreateAlienSelection(&b)->SetTextProperty("$Name", "second");

    const std::vector<uint8_t> v = QrvWriteSessionArchive(m_pzSession, true, [&](KxmArchive& ar) {
        ar.WriteXmObject(KxmSmartPtr<KxmObject>(pzManager));
        // A value behind the manager: it reads back correctly if the reader has consumed exactly
        // what the manager wrote.
        ar << std::string("after");
    });
    // The objects fuzzer reads the model and the manager as top objects
    // (mode 2, all classes known).
    const std::vector<uint8_t> vSeed = QrvWriteSessionArchive(
        m_pzSession, true, [&](KxmArchive& ar) { ar.WriteXmObject(KxmSmartPtr<KxmObject>(pzManager)); });
    QrvWriteFuzzSeed("archive_objects", "alien_selections", 0, vSeed.data(), vSeed.size());

    // A second session, in which no selectable is bound to anything.
    KxmModelSessionPtr pzOther = QrvNewMoxSession();
    KxmSmartPtr<KxmObject> pzRead;
    std::string strAfter;
    QrvReadSessionArchive(pzOther, v, [&](KxmArchive& ar) {
        ar.ReadXmObject(pzRead);
        ar >> strAfter;
    });
    KxmSmartPtr<KxmAlienSelectionManager> pzLoaded;
    ASSERT_TRUE(pzRead.DynamicCast(pzLoaded));
    // The text follows the block and the element's contents in the archive, so a reader left
    // inside the private data would not arrive at these values.
    EXPECT_EQ((std::vector<std::string>{"Edge #12", "Face 7"}), TextsOf(pzLoaded));
    std::vector<std::string> vName;
    for (const auto& pzSelection : pzLoaded->GetSelectionList().CollectMembers()) {
        std::string str;
        EXPECT_TRUE(pzSelection->GetTextProperty("$Name", &str));
        vName.push_back(str);
        EXPECT_EQ(nullptr, pzSelection->GetSelectable());
    }
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), vName);
    // The position was right after the second selection too, up to the end of the manager's data.
    EXPECT_EQ("after", strAfter);
}

// An undo makes a new, unbound selection and reads the memento written
// while it was bound: the selectable's data must be skipped there too.
TEST_F(KxmAlienSelectionTest, UndoOfABoundSelectionSkipsTheSelectableData)
{
    // This component came with the session's model, so it is older than the manager and the
    // selection created below.
    auto pzModelComponent = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    KxmUndoManager* pUndo = m_pzSession->GetUndoManager();
    pUndo->SetEnabled(true);
    // Has real data to write, so a memento taken while it is bound contains a block that is not
    // empty.
    TstDataSelectable a("Edge #12", "private data", 4.0);
    KxmSmartPtr<KxmAlienSelectionManager> pzManager = MakeManager();
    KxmSmartPtr<KxmAlienSelection> pzSel = pzManager->CreateAlienSelection(&a);
    pzSel->SetTextProperty("$Name", "before");
    // A change of an older object makes this a step of its own.
    pzModelComponent->SetTextProperty("$Name", "model");
    // Closes the first step, which holds the creation of the objects and the name "before".
    ASSERT_TRUE(pUndo->AddUndoPoint(nullptr));

    // The one change in the second step, so that undoing it should bring back the former name and
    // leave the selection in existence.
    pzSel->SetTextProperty("$Name", "after");
    ASSERT_TRUE(pUndo->AddUndoPoint(nullptr));
    ASSERT_TRUE(pUndo->Undo(false, false));

    std::string str;
    EXPECT_TRUE(pzSel->GetTextProperty("$Name", &str));
    // Read through the pointer taken before the undo, which must show the restored state.
    EXPECT_EQ("before", str);
    // The text is last in the selection's contents, so it comes back whole if everything stored
    // before it, the selectable's block included, was passed over correctly.
    EXPECT_EQ("Edge #12", pzSel->GetText().GetUTF8String());
    pUndo->SetEnabled(false);
}

} // namespace
} // namespace mox
