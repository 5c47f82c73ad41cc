#include "mox_model/archive/KxmUndoManager.h"

#include "mox_model/archive/KxmOperationMementoDeque.h"
#include "mox_model/archive/KxmUndoGeomChangeHook.h"
#include "mox_model/archive/KxmUndoTestSupport.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mox;
using namespace mox::undo_test;

namespace {

class KxmUndoManagerTest : public UndoTest {
protected:
    // A part with a name and an attribute, closed as a step of its own.
    KxmSmartPtr<KxmComponent> MakePartStep()
    {
        KxmSmartPtr<KxmComponent> pzPart = m_pzModel->CreateComponent(3);
        pzPart->SetTextProperty("$Name", "part");
        KxmSmartPtr<KxmAttribute> pzNote = pzPart->CreateAttribute();
        pzNote->SetTextProperty("$Name", "note");
        // Made here: the first relation makes the list before the element
        // is prepared for the change, so its undo would keep an empty list.
        pzNote->GetGenericRUHList();
        EXPECT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        return pzPart;
    }
    // The part renamed "one" and then "two", the first of those steps merged
    // with the second.
    KxmSmartPtr<KxmComponent> MakeMergedSteps()
    {
        KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
        pzPart->SetTextProperty("$Name", "one");
        KxmOpMemento* pFirst = nullptr;
        EXPECT_TRUE(m_pUndo->AddUndoPoint(&pFirst));
        pzPart->SetTextProperty("$Name", "two");
        EXPECT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        EXPECT_TRUE(m_pUndo->RemoveUndoPoint(pFirst, false));
        return pzPart;
    }
    std::string PartName(const KxmSmartPtr<KxmComponent>& pzPart)
    {
        std::string str;
        pzPart->GetTextProperty("$Name", &str);
        return str;
    }
    // Steps that can be undone one after another.
    int CountUndoSteps()
    {
        int n = 0;
        while (m_pUndo->Undo(false, false))
            ++n;
        return n;
    }
};

typedef void (*Edit)(KxmSmartPtr<KxmComponent>& rpzPart, KxmModel& rModel);

} // namespace

// Each edit runs on a model with one part made in an earlier step: undo
// gives back the model's archive bytes of before the edit, redo those of
// after it, back and forth, and the step before still undoes.
TEST_F(KxmUndoManagerTest, EditsAreUndoneAndRedoneByteForByte)
{
    const struct {
        const char* acName;
        Edit pfEdit;
    } aCase[] = {
        {"new component",
         [](KxmSmartPtr<KxmComponent>&, KxmModel& rModel) {
             KxmSmartPtr<KxmComponent> pz = rModel.CreateComponent(2);
             pz->SetTextProperty("$Name", "assembly");
             pz->SetIntegerProperty("$Layer", 7);
         }},
        {"changed properties",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) {
             rpzPart->SetTextProperty("$Name", "renamed");
             rpzPart->SetFloatingPointProperty("$Weight", 2.5);
         }},
        {"changed type",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) { rpzPart->SetType(5); }},
        {"deleted component",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) {
             KxmSmartPtr<KxmComponent> pz = rpzPart;
             rpzPart.Release();
             pz->DeleteElement();
         }},
        {"new attribute",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) {
             KxmSmartPtr<KxmAttribute> pzAttr = rpzPart->CreateAttribute();
             pzAttr->SetAttributeType(3);
             pzAttr->SetTextProperty("$Name", "second note");
         }},
        {"changed attribute",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) {
             rpzPart->GetFirstAttribute()->SetTextProperty("$Name", "other note");
         }},
        {"deleted attribute",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) { rpzPart->GetFirstAttribute()->DeleteElement(); }},
        {"new generic relation",
         [](KxmSmartPtr<KxmComponent>& rpzPart, KxmModel&) {
             KxmSmartPtr<KxmAttribute> pzFirst = rpzPart->GetFirstAttribute();
             KxmSmartPtr<KxmAttribute> pzSecond = rpzPart->CreateAttribute();
             ASSERT_NE(pzFirst->AddGruhPair(KxmSmartPtr<KxmElement>(pzSecond),
                                            pzFirst->PrepareGruhMeaningCode("$Uses"), 0, true),
                       nullptr);
         }},
    };
    // Relation keys are process-wide and archived with the model: the key
    // is known before any bytes are taken.
    m_pzModel->GetModelComponentForVuqInternalUse()->PrepareGruhMeaningCode("$Uses");
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pUndo->RemoveAllUndoPoints();
        const Bytes vEmpty = ModelBytes();
        KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
        const Bytes vBefore = ModelBytes();
        c.pfEdit(pzPart, *m_pzModel);
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        const Bytes vAfter = ModelBytes();
        ASSERT_NE(vBefore, vAfter);
        pzPart.Release();

        for (int iRound = 0; iRound < 2; ++iRound) {
            ASSERT_TRUE(m_pUndo->Undo(false, false));
            EXPECT_EQ(vBefore, ModelBytes());
            ASSERT_TRUE(m_pUndo->Redo(false));
            EXPECT_EQ(vAfter, ModelBytes());
        }
        ASSERT_TRUE(m_pUndo->Undo(false, false));
        ASSERT_TRUE(m_pUndo->Undo(false, false));
        EXPECT_EQ(vEmpty, ModelBytes());
        EXPECT_FALSE(m_pUndo->IsUndoable());
        ASSERT_TRUE(m_pUndo->Redo(false));
        ASSERT_TRUE(m_pUndo->Redo(false));
        EXPECT_EQ(vAfter, ModelBytes());
        EXPECT_FALSE(m_pUndo->IsRedoable());
    }
}

TEST_F(KxmUndoManagerTest, ObjectIsStoredOnceAndUndoGivesTheStateBeforeTheFirstChange)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    pzPart->SetTextProperty("$Name", "first");
    pzPart->SetTextProperty("$Name", "second");
    KxmOpMemento* pMemento = nullptr;
    ASSERT_TRUE(m_pUndo->AddUndoPoint(&pMemento));
    ASSERT_NE(pMemento, nullptr);
    int nPartRecords = 0;
    for (const KxmOpMementoRecord& r : pMemento->GetRecords())
        nPartRecords += r.m_pHeader == pzPart.GetObjectHeader() ? 1 : 0;
    EXPECT_EQ(1, nPartRecords);

    ASSERT_TRUE(m_pUndo->Undo(false, false));
    // The undo re-created the part on its header: the same pointer sees it.
    EXPECT_EQ("part", PartName(pzPart));
    ASSERT_TRUE(m_pUndo->Redo(false));
    EXPECT_EQ("second", PartName(pzPart));
}

TEST_F(KxmUndoManagerTest, ObjectMadeInTheStepStoresNothingForItself)
{
    KxmSmartPtr<KxmComponent> pzPart = m_pzModel->CreateComponent(3);
    pzPart->SetTextProperty("$Name", "made");
    pzPart->SetType(1);
    KxmOpMemento* pMemento = nullptr;
    ASSERT_TRUE(m_pUndo->AddUndoPoint(&pMemento));
    ASSERT_NE(pMemento, nullptr);
    for (const KxmOpMementoRecord& r : pMemento->GetRecords())
        EXPECT_NE(r.m_pHeader, pzPart.GetObjectHeader());
    // The model's list changed: that is what the step holds.
    ASSERT_FALSE(pMemento->GetRecords().empty());
    EXPECT_EQ(KXM_MEMENTO_MODEL, pMemento->GetRecords().front().m_iKind);
    EXPECT_EQ(m_pzModel.GetObjectHeader(), pMemento->GetRecords().front().m_pHeader);
}

// An object is given its header before its creation event; before that it
// has no identity to restore, and a record of it would end it.
TEST_F(KxmUndoManagerTest, ObjectStillBeingMadeIsNotRecorded)
{
    KxmObject* pObject = static_cast<KxmObject*>(KxmComponent::GetThisClass()->CreateObject());
    ASSERT_NE(pObject, nullptr);
    pObject->SetObjectFamilyForMoxInternalUse(m_pzSession->GetObjectFamily());
    pObject->PrepareChange();
    EXPECT_EQ(nullptr, pObject->GetObjectHeader());
    EXPECT_FALSE(pObject->IsChanged());
    EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
    pObject->DeleteThis();
    EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
}

TEST_F(KxmUndoManagerTest, NothingIsRecordedWhileDisabledOrWithoutSteps)
{
    for (int iCase = 0; iCase < 2; ++iCase) {
        SCOPED_TRACE(iCase == 0 ? "disabled" : "maximum 0");
        if (iCase == 0)
            m_pUndo->SetEnabled(false);
        else
            m_pUndo->SetMaxUndoCount(0);
        m_pzModel->CreateComponent(3)->SetTextProperty("$Name", "untracked");
        EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
        EXPECT_FALSE(m_pUndo->AddUndoPoint(nullptr));
        EXPECT_FALSE(m_pUndo->IsUndoable());
        EXPECT_FALSE(m_pUndo->Undo(false, false));
        EXPECT_EQ(0u, m_pUndo->GetChangedObjectCount());
        m_pUndo->SetEnabled(true);
        m_pUndo->SetMaxUndoCount(8);
    }
}

TEST_F(KxmUndoManagerTest, NothingToUndoOrRedoIsRefused)
{
    m_pUndo->AddListener(&m_zEvents);
    EXPECT_FALSE(m_pUndo->IsUndoable());
    EXPECT_FALSE(m_pUndo->IsRedoable());
    EXPECT_FALSE(m_pUndo->Undo(false, false));
    EXPECT_FALSE(m_pUndo->Undo(true, true));
    EXPECT_FALSE(m_pUndo->Redo(true));
    EXPECT_FALSE(m_pUndo->RemoveUndoPoint(nullptr, true));
    // Refused before anyone is asked.
    EXPECT_TRUE(m_zEvents.m_vTypes.empty());
    EXPECT_FALSE(m_pUndo->IsBusy());
}

TEST_F(KxmUndoManagerTest, EmptyChangeMakesAStepThatChangesNothing)
{
    EXPECT_FALSE(m_pUndo->AddUndoPoint(nullptr));
    m_pUndo->AddEmptyChange();
    EXPECT_TRUE(m_pUndo->IsChangedAfterLastUndoPoint());
    const Bytes vBefore = ModelBytes();
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
    EXPECT_TRUE(m_pUndo->IsUndoable());
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_EQ(vBefore, ModelBytes());
    EXPECT_FALSE(m_pUndo->IsUndoable());
}

// A marked replay leaves a step in the other direction even when it
// overwrote nothing.
TEST_F(KxmUndoManagerTest, MarkedReplaysLeaveAStepBehind)
{
    m_pUndo->AddEmptyChange();
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_FALSE(m_pUndo->IsRedoable());

    m_pUndo->AddEmptyChange();
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    ASSERT_TRUE(m_pUndo->Undo(false, true));
    ASSERT_TRUE(m_pUndo->IsRedoable());
    EXPECT_FALSE(m_pUndo->IsUndoable());
    ASSERT_TRUE(m_pUndo->Redo(true));
    EXPECT_TRUE(m_pUndo->IsUndoable());
    EXPECT_FALSE(m_pUndo->IsRedoable());
}

TEST_F(KxmUndoManagerTest, NegativeMaximumCountsAsZero)
{
    m_pUndo->SetMaxUndoCount(-3);
    EXPECT_EQ(0, m_pUndo->GetMaxUndoCount());
    m_pzModel->CreateComponent(3);
    EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
    KxmUndoManager zManager(-1);
    EXPECT_EQ(0, zManager.GetMaxUndoCount());
    EXPECT_FALSE(zManager.IsEnable());
    EXPECT_TRUE(zManager.IsRecording());
}

TEST_F(KxmUndoManagerTest, TheNewestStepsUpToTheMaximumAreKept)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    m_pUndo->RemoveAllUndoPoints();
    for (int i = 1; i <= 9; ++i) {
        pzPart->SetIntegerProperty("$Step", i);
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    }
    EXPECT_EQ(8, m_pUndo->GetUndoDeque()->CountUndoPoints(true));
    EXPECT_EQ(8, CountUndoSteps());
    int32_t iStep = 0;
    ASSERT_TRUE(pzPart->GetIntegerProperty("$Step", &iStep));
    EXPECT_EQ(1, iStep);

    // A smaller maximum drops the oldest redo steps as well.
    m_pUndo->SetMaxUndoCount(3);
    EXPECT_EQ(3, m_pUndo->GetRedoDeque()->CountUndoPoints(true));
}

TEST_F(KxmUndoManagerTest, NewStepAfterUndoDropsTheRedoSteps)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_TRUE(m_pUndo->IsRedoable());
    // Open changes hide the waiting redo step.
    m_pzModel->CreateComponent(1);
    EXPECT_FALSE(m_pUndo->IsRedoable());
    EXPECT_FALSE(m_pUndo->Redo(false));
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    EXPECT_FALSE(m_pUndo->IsRedoable());
    EXPECT_FALSE(m_pUndo->Redo(false));
}

TEST_F(KxmUndoManagerTest, RemovingTheNewestUndoPointNeedsForce)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    pzPart->SetTextProperty("$Name", "one");
    KxmOpMemento* pFirst = nullptr;
    ASSERT_TRUE(m_pUndo->AddUndoPoint(&pFirst));
    EXPECT_FALSE(m_pUndo->RemoveUndoPoint(pFirst, false));
    ASSERT_TRUE(m_pUndo->RemoveUndoPoint(pFirst, true));
    EXPECT_TRUE(m_pUndo->IsChangedAfterLastUndoPoint());
    // One undo replays the new empty step and the merged one.
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_EQ("part", PartName(pzPart));
    // Redo takes both again.
    ASSERT_TRUE(m_pUndo->Redo(false));
    EXPECT_EQ("one", PartName(pzPart));
    EXPECT_FALSE(m_pUndo->IsRedoable());
}

TEST_F(KxmUndoManagerTest, MergedStepIsUndoneWithTheOneAfterIt)
{
    KxmSmartPtr<KxmComponent> pzPart = MakeMergedSteps();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_EQ("part", PartName(pzPart));
    ASSERT_TRUE(m_pUndo->Redo(false));
    EXPECT_EQ("two", PartName(pzPart));
}

// A merged step and the one after it are one undo point: a smaller
// maximum drops the older points, never half of that one.
TEST_F(KxmUndoManagerTest, TrimmingKeepsAMergedStepWithTheOneAfterIt)
{
    KxmSmartPtr<KxmComponent> pzPart = MakeMergedSteps();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(2, m_pUndo->GetUndoDeque()->CountUndoPoints(true));
    m_pUndo->SetMaxUndoCount(1);
    EXPECT_EQ(1, m_pUndo->GetUndoDeque()->CountUndoPoints(true));
    EXPECT_EQ(2u, m_pUndo->GetUndoDeque()->GetClosedCount());
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_EQ("part", PartName(pzPart));
    EXPECT_FALSE(m_pUndo->IsUndoable());
}

// While trimming is held no point goes, whatever the maximum; the last
// release trims to it.
TEST_F(KxmUndoManagerTest, HeldTrimmingKeepsEveryPointUntilTheLastRelease)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    m_pUndo->SetMaxUndoCount(1);
    m_pUndo->HoldTrimming(true);
    m_pUndo->HoldTrimming(true);
    for (const char* ac : {"one", "two", "three"}) {
        pzPart->SetTextProperty("$Name", ac);
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    }
    EXPECT_EQ(4, m_pUndo->GetUndoDeque()->CountUndoPoints(true));
    m_pUndo->HoldTrimming(false);
    EXPECT_EQ(4, m_pUndo->GetUndoDeque()->CountUndoPoints(true));
    m_pUndo->HoldTrimming(false);
    EXPECT_EQ(1, m_pUndo->GetUndoDeque()->CountUndoPoints(true));
    EXPECT_EQ(1, CountUndoSteps());
    EXPECT_EQ("two", PartName(pzPart));
}

// Redo steps set aside are offered no more; given back, they take the
// place of the redo steps made since and replay as before; let go after a
// kept change, none is offered.
TEST_F(KxmUndoManagerTest, RedoStepsSetAsideComeBackOrGo)
{
    for (const bool bGiveBack : {true, false}) {
        SCOPED_TRACE(bGiveBack ? "given back" : "let go");
        m_pUndo->RemoveAllUndoPoints();
        KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
        pzPart->SetTextProperty("$Name", "one");
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        ASSERT_TRUE(m_pUndo->Undo(false, false));
        ASSERT_EQ("part", PartName(pzPart));
        ASSERT_TRUE(m_pUndo->IsRedoable());
        m_pUndo->SetRedoAside();
        EXPECT_FALSE(m_pUndo->IsRedoable());
        pzPart->SetTextProperty("$Name", "other");
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        if (bGiveBack) {
            // Taken back: its own redo step is none of the history.
            ASSERT_TRUE(m_pUndo->Undo(false, false));
            ASSERT_EQ("part", PartName(pzPart));
        }
        m_pUndo->EndRedoAside(bGiveBack);
        EXPECT_EQ(bGiveBack, m_pUndo->IsRedoable());
        if (bGiveBack) {
            EXPECT_EQ(1, m_pUndo->GetRedoDeque()->CountUndoPoints(true));
            ASSERT_TRUE(m_pUndo->Redo(false));
            EXPECT_EQ("one", PartName(pzPart));
        }
    }
}

// A release as the first record of a step belongs to the step before it;
// after a marker (an empty change opened the step) it is the step's own.
// The count of undo points and the replay agree either way.
TEST_F(KxmUndoManagerTest, ReleaseAsFirstRecordUndoesTheStepBeforeToo)
{
    const struct {
        const char* acName;
        bool bMarkerFirst;
    } aCase[] = {
        {"release first", false},
        {"marker, then release", true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pUndo->RemoveAllUndoPoints();
        KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
        // A component outside the model, held by this test only.
        KxmSmartPtr<KxmComponent> pzLoose = MogCreateObject<KxmComponent>(m_pzSession->GetObjectFamily());
        pzLoose->SetTextProperty("$Name", "loose");
        pzPart->SetTextProperty("$Name", "one");
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        if (c.bMarkerFirst)
            m_pUndo->AddEmptyChange();
        pzLoose.Release();
        KxmOpMemento* pRelease = nullptr;
        ASSERT_TRUE(m_pUndo->AddUndoPoint(&pRelease));
        ASSERT_NE(pRelease, nullptr);
        EXPECT_EQ(!c.bMarkerFirst, pRelease->StartsWithRelease());
        EXPECT_EQ(c.bMarkerFirst ? 3 : 2, m_pUndo->GetUndoDeque()->CountUndoPoints(false));

        ASSERT_TRUE(m_pUndo->Undo(false, false));
        EXPECT_EQ(c.bMarkerFirst ? "one" : "part", PartName(pzPart));
        EXPECT_EQ(c.bMarkerFirst ? 2 : 1, m_pUndo->GetUndoDeque()->CountUndoPoints(false));
        // Bringing the loose component back overwrote nothing: only the
        // rename has a redo step.
        EXPECT_EQ(!c.bMarkerFirst, m_pUndo->IsRedoable());
        if (!c.bMarkerFirst) {
            ASSERT_TRUE(m_pUndo->Redo(false));
            EXPECT_EQ("one", PartName(pzPart));
        }
    }
}

TEST_F(KxmUndoManagerTest, ListenerCanRefuseUndoAndRedo)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    m_pUndo->AddListener(&m_zEvents);
    m_zEvents.m_bAllowStart = false;
    const Bytes vNow = ModelBytes();
    EXPECT_FALSE(m_pUndo->Undo(false, false));
    EXPECT_EQ(vNow, ModelBytes());
    m_zEvents.m_bAllowStart = true;
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    m_zEvents.m_bAllowStart = false;
    EXPECT_FALSE(m_pUndo->Redo(false));
    EXPECT_TRUE(m_pUndo->IsRedoable());
}

TEST_F(KxmUndoManagerTest, UndoTellsItsListenersEachStage)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    m_pUndo->AddListener(&m_zEvents);
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    const std::vector<int32_t>& v = m_zEvents.m_vTypes;
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ(KXM_UNDO_EVENT_CAN_START, v[0]);
    EXPECT_EQ(KXM_UNDO_EVENT_BEGIN, v[1]);
    EXPECT_EQ(KXM_UNDO_EVENT_REPLAY_BEGIN, v[2]);
    EXPECT_EQ(KXM_UNDO_EVENT_END, v.back());
    EXPECT_EQ(1, m_zEvents.Count(KXM_UNDO_EVENT_REPLAY_RESTORED));
    // Three progress steps per record: the step held the model alone.
    EXPECT_EQ(3, m_zEvents.Count(KXM_UNDO_EVENT_REPLAY_PROGRESS));
}

TEST_F(KxmUndoManagerTest, DiscardingOpenChangesLeavesNoRedoStep)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    const Bytes vBefore = ModelBytes();
    pzPart->SetTextProperty("$Name", "open");
    ASSERT_TRUE(m_pUndo->Undo(true, false));
    EXPECT_EQ(vBefore, ModelBytes());
    EXPECT_FALSE(m_pUndo->IsRedoable());
    // The closed step before is still there.
    EXPECT_TRUE(m_pUndo->IsUndoable());
}

TEST_F(KxmUndoManagerTest, SuspendedManagerAddsNoUndoPoint)
{
    m_pzModel->CreateComponent(3);
    m_pUndo->SetSuspended(true);
    EXPECT_FALSE(m_pUndo->AddUndoPoint(nullptr));
    EXPECT_TRUE(m_pUndo->IsChangedAfterLastUndoPoint());
    m_pUndo->SetSuspended(false);
    EXPECT_TRUE(m_pUndo->AddUndoPoint(nullptr));
}

TEST_F(KxmUndoManagerTest, SwitchingOffDropsEverything)
{
    MakePartStep();
    m_pzModel->CreateComponent(1);
    m_pUndo->SetEnabled(false);
    EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
    EXPECT_EQ(0u, m_pUndo->GetUndoDeque()->GetClosedCount());
    EXPECT_EQ(0u, m_pUndo->GetKeptObjectCount());
    EXPECT_EQ(0u, m_pUndo->GetChangedObjectCount());
    m_pUndo->SetEnabled(true);
    EXPECT_FALSE(m_pUndo->IsUndoable());
}

TEST_F(KxmUndoManagerTest, SessionRefusesToSwapItsModelWhileUndoIsOn)
{
    KxmTestErrorStack zLog;
    KxmSmartPtr<KxmModel> pzOther = MogCreateObject<KxmModel>(m_pzSession->GetObjectFamily());
    EXPECT_THROW(m_pzSession->SetModelForMoxInternalUse(pzOther), KxuRuntimeError);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "!GetUndoManager()->IsEnable()"));
    EXPECT_EQ(m_pzModel, m_pzSession->GetModel());
    m_pUndo->SetEnabled(false);
    m_pzSession->SetModelForMoxInternalUse(pzOther);
    EXPECT_EQ(pzOther, m_pzSession->GetModel());
}

// The geometry hook stays while any live session records undo.
TEST_F(KxmUndoManagerTest, GeometryHookFollowsTheSessionsThatRecord)
{
    EXPECT_TRUE(zbHasGeomChangeHook());
    KxmModelSessionPtr pzOther = NewSession();
    pzOther->GetUndoManager()->SetEnabled(true);
    m_pUndo->SetEnabled(false);
    EXPECT_TRUE(zbHasGeomChangeHook());
    pzOther->GetUndoManager()->SetEnabled(false);
    EXPECT_FALSE(zbHasGeomChangeHook());
    m_pUndo->SetEnabled(true);
    EXPECT_TRUE(zbHasGeomChangeHook());
    // A recording session that goes leaves the hook to the others.
    KxmModelSessionPtr pzThird = NewSession();
    pzThird->GetUndoManager()->SetEnabled(true);
    pzThird.Reset();
    EXPECT_TRUE(zbHasGeomChangeHook());
}

TEST_F(KxmUndoManagerTest, GeometryChangeOfAHeldRecordIsRecorded)
{
    KxmSmartPtr<KxmComponent> pzPart = MakePartStep();
    ZB_CHANGE_HEADER zHeader{static_cast<KxmObject*>(pzPart.Get()), 0};
    zbNotifyGeomChange(&zHeader);
    EXPECT_TRUE(pzPart->IsChanged());
    KxmOpMemento* pMemento = nullptr;
    ASSERT_TRUE(m_pUndo->AddUndoPoint(&pMemento));
    ASSERT_EQ(1u, pMemento->GetRecords().size());
    EXPECT_EQ(KXM_MEMENTO_CHANGED, pMemento->GetRecords()[0].m_iKind);
    EXPECT_EQ(pzPart.GetObjectHeader(), pMemento->GetRecords()[0].m_pHeader);
    // A record without owner reaches nobody.
    ZB_CHANGE_HEADER zLoose{nullptr, 0};
    KxmUndoGeomChangeHook::OnGeomChange(&zLoose);
    KxmUndoGeomChangeHook::OnGeomChange(nullptr);
    EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
}

// A fixed series of mixed steps: undo walks back through every state the
// model had after each step, and redo forward again, byte for byte.
TEST_F(KxmUndoManagerTest, UndoAndRedoWalkThroughEveryStateOfASeries)
{
    m_pUndo->SetMaxUndoCount(32);
    m_pzModel->GetModelComponentForVuqInternalUse()->PrepareGruhMeaningCode("$Uses");
    std::vector<Bytes> vState{ModelBytes()};
    uint32_t nState = 7;
    auto fnNext = [&](uint32_t n) {
        nState = nState * 1103515245u + 12345u;
        return (nState >> 16) % n;
    };
    for (int iStep = 0; iStep < 14; ++iStep) {
        SCOPED_TRACE(iStep);
        for (int iEdit = 0; iEdit < 3; ++iEdit) {
            std::vector<KxmSmartPtr<KxmComponent>> vzPart;
            m_pzModel->CollectAllComponentInModel(&vzPart);
            const uint32_t nKind = vzPart.empty() ? 0 : fnNext(5);
            if (nKind == 0) {
                m_pzModel->CreateComponent(3)->SetIntegerProperty("$Made", iStep);
                continue;
            }
            KxmSmartPtr<KxmComponent> pzPart = vzPart[fnNext(static_cast<uint32_t>(vzPart.size()))];
            if (nKind == 1) {
                pzPart->SetIntegerProperty("$Edit", iStep * 10 + iEdit);
            } else if (nKind == 2) {
                pzPart->DeleteElement();
            } else if (nKind == 3) {
                pzPart->CreateAttribute()->SetIntegerProperty("$Note", iEdit);
            } else {
                KxmSmartPtr<KxmAttribute> pzAttr = pzPart->GetFirstAttribute();
                if (!pzAttr.IsNull())
                    pzAttr->SetTextProperty("$Name", "edited");
                else
                    pzPart->SetType(2);
            }
        }
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        vState.push_back(ModelBytes());
    }
    for (size_t i = vState.size() - 1; i > 0; --i) {
        ASSERT_TRUE(m_pUndo->Undo(false, false)) << i;
        ASSERT_EQ(vState[i - 1], ModelBytes()) << "after undoing step " << i;
    }
    EXPECT_FALSE(m_pUndo->IsUndoable());
    for (size_t i = 1; i < vState.size(); ++i) {
        ASSERT_TRUE(m_pUndo->Redo(false)) << i;
        ASSERT_EQ(vState[i], ModelBytes()) << "after redoing step " << i;
    }
    EXPECT_FALSE(m_pUndo->IsRedoable());
}

TEST(KxmUndoHeaderTest, AReplacedObjectKeepsNamingItsHeaderUntilDeleted)
{
    EXPECT_TRUE(mox::undo_test::ReplacedObjectKeepsItsHeader());
}
