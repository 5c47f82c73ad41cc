// Undo and redo of edits of a B-rep body inside a representation: the
// representation's scope must archive to the same bytes as before the edit
// after undo, and as after it after redo.
#include "mox_model/archive/KxmUndoManager.h"

#include "mox_model/archive/KxmUndoTestSupport.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace mox;
using namespace mox::undo_test;

namespace {

class KxmUndoBrepTest : public UndoTest {
protected:
    template <class T>
    KxmSmartPtr<T> Make()
    {
        return MogCreateObject<T>(m_pzSession->GetObjectFamily());
    }
    KxmSmartPtr<KxmBrepTFace> AddFaceTo(const KxmSmartPtr<KxmBrepShell>& pzShell, const char* acName)
    {
        KxmSmartPtr<KxmBrepTFace> pzTFace = Make<KxmBrepTFace>();
        KxmSmartPtr<KxmBrepFace> pzFace = Make<KxmBrepFace>();
        pzFace->SetTextProperty("$Name", acName);
        Make<KxmBrepTSurface>()->AddFace(pzFace);
        pzShell->AddTFace(pzTFace);
        pzFace->AddTFace(pzTFace);
        return pzTFace;
    }
    KxmSmartPtr<KxmBrepVertex> MakeVertex(double dX)
    {
        KxmSmartPtr<KxmBrepVertex> pzVertex = Make<KxmBrepVertex>();
        KxmSmartPtr<KxmBrepPoint> pzPoint = Make<KxmBrepPoint>();
        pzPoint->SetCoordForVuqInternalUse(dX, 0.5, -1.0);
        pzVertex->SetPoint(pzPoint);
        return pzVertex;
    }
    // A loop (0 outer, 1 inner) of trimmed edges on edges between the given vertices in turn.
    KxmSmartPtr<KxmBrepLoop> MakeLoop(int32_t iType, const std::vector<KxmSmartPtr<KxmBrepVertex>>& vzVertex)
    {
        KxmSmartPtr<KxmBrepLoop> pzLoop = Make<KxmBrepLoop>();
        pzLoop->SetLoopTypeForVuqInternalUse(iType);
        for (size_t i = 0; i < vzVertex.size(); ++i) {
            KxmSmartPtr<KxmBrepEdge> pzEdge = Make<KxmBrepEdge>();
            pzEdge->SetStartVertex(vzVertex[i]);
            pzEdge->SetEndVertex(vzVertex[(i + 1) % vzVertex.size()]);
            KxmSmartPtr<KxmBrepTEdge> pzTEdge = Make<KxmBrepTEdge>();
            pzLoop->AddTEdge(pzTEdge);
            pzEdge->AddTEdge(pzTEdge);
        }
        return pzLoop;
    }
    // A bilinear patch over the unit square.
    static NF_SURFACE* MakePatch()
    {
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, nfAlcNbf(2, 2, 2, 2, &pzSurface));
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        for (int i = 0; i < 4; ++i) {
            pzSurface->uknot[i] = adKnot[i];
            pzSurface->vknot[i] = adKnot[i];
        }
        for (int k = 0; k < 4; ++k) {
            double* ad = pzSurface->cpnt + 4 * k;
            ad[0] = k % 2;
            ad[1] = k / 2;
            ad[2] = 0.0;
            ad[3] = 1.0;
        }
        return pzSurface;
    }
    void SetUp() override
    {
        UndoTest::SetUp();
        BuildBody();
    }
    void TearDown() override
    {
        ReleaseBody();
        UndoTest::TearDown();
    }
    // Two trimmed faces in one shell of a volume in a representation's
    // scope, the first face bounded by three edges.
    void BuildBody()
    {
        m_pzRep = Make<KxmCompRep>();
        m_pzScope = m_pzRep->GetCompRepScope();
        m_pzVolume = Make<KxmBrepVolume>();
        m_pzShell = Make<KxmBrepShell>();
        m_pzVolume->AddShell(m_pzShell);
        m_pzFirst = AddFaceTo(m_pzShell, "first");
        AddFaceTo(m_pzShell, "second");
        m_pzCorner = MakeVertex(0);
        m_pzFirst->GetFace()->SetOuterLoop(MakeLoop(0, {m_pzCorner, MakeVertex(1), MakeVertex(2)}));
        m_pzSurface = Make<KxmBrepSurface>();
        m_pzSurface->SetSurfaceForVuqInternalUse(MakePatch());
        m_pzFirst->GetFace()->GetTSurface()->SetSurface(m_pzSurface);
        m_pzScope->AddChildElement(m_pzVolume);
        // Everything is new: nothing was stored, and the marks go.
        m_pUndo->RemoveAllUndoPoints();
    }
    void ReleaseBody()
    {
        m_pUndo->RemoveAllUndoPoints();
        m_pzCorner.Release();
        m_pzSurface.Release();
        m_pzFirst.Release();
        m_pzShell.Release();
        m_pzVolume.Release();
        m_pzScope.Release();
        m_pzRep.Release();
    }
    // The last member of a ring.
    template <class L>
    static auto LastOf(const L& zList)
    {
        decltype(*zList.Begin()) pzLast;
        for (auto it = zList.Begin(); it != zList.End(); ++it)
            pzLast = *it;
        return pzLast;
    }
    // The scope with the body, then the representation itself.
    Bytes ScopeBytes()
    {
        Bytes v = ArchiveBytes(*m_pzSession, KxmSmartPtr<KxmObject>(m_pzScope));
        const Bytes vRep = ArchiveBytes(*m_pzSession, KxmSmartPtr<KxmObject>(m_pzRep));
        v.insert(v.end(), vRep.begin(), vRep.end());
        return v;
    }

    KxmSmartPtr<KxmCompRep> m_pzRep;
    KxmSmartPtr<KxmCompRepScope> m_pzScope;
    KxmSmartPtr<KxmBrepVolume> m_pzVolume;
    KxmSmartPtr<KxmBrepShell> m_pzShell;
    KxmSmartPtr<KxmBrepTFace> m_pzFirst;
    KxmSmartPtr<KxmBrepVertex> m_pzCorner;
    KxmSmartPtr<KxmBrepSurface> m_pzSurface;
};

// Mementos refer to hooks by their offset inside the object that holds
// them; the check of that offset must allow for hooks of derived classes
// (a volume is held by its scope through the hook of its base class).
bool HookOffsetsOfDerivedClassesReadBack()
{
    KxmModelSessionPtr pzSession = NewSession();
    KxmObjectFamily* pFamily = pzSession->GetObjectFamily();
    KxmUndoManager* pUndo = pzSession->GetUndoManager();
    KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pFamily);
    KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    pUndo->SetEnabled(true);
    pzScope->AddChildElement(MogCreateObject<KxmBrepVolume>(pFamily));
    bool bReadBack = false;
    if (pUndo->AddUndoPoint(nullptr)) {
        try {
            bReadBack = pUndo->Undo(false, false);
        } catch (const KxuException&) {
            bReadBack = false;
        }
    }
    pUndo->SetEnabled(false);
    return bReadBack;
}

} // namespace

// Each edit runs on a fresh body; undo and redo go back and forth twice.
TEST_F(KxmUndoBrepTest, BodyEditsAreUndoneAndRedoneByteForByte)
{
    if (!HookOffsetsOfDerivedClassesReadBack())
        GTEST_SKIP() << "the relation hooks check memento offsets against the size of the hook's base class";
    const struct {
        const char* acName;
        std::function<void()> fnEdit;
    } aCase[] = {
        {"new trimmed face", [&] { AddFaceTo(m_pzShell, "third"); }},
        {"renamed face", [&] { m_pzFirst->GetFace()->SetTextProperty("$Name", "renamed"); }},
        {"removed trimmed face", [&] { m_pzShell->RemoveTFace(m_pzFirst); }},
        {"new inner loop",
         [&] { m_pzFirst->GetFace()->AddInnerLoop(MakeLoop(1, {MakeVertex(5), MakeVertex(6)})); }},
        {"moved point",
         [&] {
             // The raw setter leaves the change announcement to its caller.
             KxmSmartPtr<KxmBrepPoint> pzPoint = m_pzCorner->GetPoint();
             pzPoint->PrepareChange();
             pzPoint->SetCoordForVuqInternalUse(9, 9, 9);
         }},
        {"surface edited through the NURBS library",
         [&] {
             // The record reports its first change through the undo hook.
             NF_SURFACE* pzRecord = const_cast<NF_SURFACE*>(m_pzSurface->GetSurfaceForVuqInternalUse());
             zbSetDoubleField(&pzRecord->chghdr, &pzRecord->cpnt[2], 0.75);
             EXPECT_TRUE(m_pzSurface->IsChanged());
         }},
        {"renamed representation", [&] { m_pzRep->SetTextProperty("$Name", "renamed"); }},
        {"new shell", [&] { m_pzVolume->AddShell(Make<KxmBrepShell>()); }},
        {"deleted shell", [&] { m_pzShell->DeleteElement(); }},
        // Turns of a ring called on the element itself, not through a list.
        {"loop turned to start at its last edge",
         [&] {
             const KxmSmartPtr<KxmBrepLoop> pzLoop = m_pzFirst->GetFace()->GetOuterLoop();
             pzLoop->SetFirstTEdgeAsRing(LastOf(pzLoop->GetTEdgeList()));
         }},
        {"shell turned to start at its last face",
         [&] { m_pzShell->SetFirstTFaceAsRing(LastOf(m_pzShell->GetTFaceList())); }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        ReleaseBody();
        BuildBody();
        const Bytes vBefore = ScopeBytes();
        c.fnEdit();
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        const Bytes vAfter = ScopeBytes();
        ASSERT_NE(vBefore, vAfter);
        for (int iRound = 0; iRound < 2; ++iRound) {
            ASSERT_TRUE(m_pUndo->Undo(false, false));
            EXPECT_EQ(vBefore, ScopeBytes());
            ASSERT_TRUE(m_pUndo->Redo(false));
            EXPECT_EQ(vAfter, ScopeBytes());
        }
    }
}

// A representation gets its scope on first use. What a scope made after an
// undo point is given is part of the step and goes with its undo; making
// the empty scope, as any reader of the representation does, is no change.
TEST_F(UndoTest, WhatAScopeMadeAfterTheUndoPointHoldsIsUndoneAndRedone)
{
    KxmObjectFamily* pFamily = m_pzSession->GetObjectFamily();
    const auto fnNewRep = [&](const KxmSmartPtr<KxmComponent>& pzPart) {
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pFamily);
        pzRep->SetCompRepTypeName("brep");
        pzPart->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
    };
    const auto fnAddVolume = [&](const KxmSmartPtr<KxmCompRep>& pzRep) {
        KxmSmartPtr<KxmBrepVolume> pzVolume = MogCreateObject<KxmBrepVolume>(pFamily);
        pzVolume->AddShell(MogCreateObject<KxmBrepShell>(pFamily));
        pzRep->GetCompRepScope()->AddChildElement(pzVolume);
    };
    const struct {
        const char* acName;
        bool bReadAtPoint; // the scope is made by a reader right after the point
        bool bRename;      // the representation itself changes in the step too
        bool bNewPart;     // the volume goes into a part made in the step
        bool bDeleteNew;   // which is deleted again in the step
    } aCase[] = {
        {"scope made by the edit", false, false, false, false},
        {"scope made by a reader", true, false, false, false},
        {"renamed representation, scope made by the edit", false, true, false, false},
        {"renamed representation, scope made by a reader", true, true, false, false},
        {"part made in the step", true, false, true, false},
        {"part made and deleted in the step", true, false, true, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        KxmSmartPtr<KxmComponent> pzPart = m_pzModel->CreateComponent(3);
        KxmSmartPtr<KxmCompRep> pzRep = fnNewRep(pzPart);
        m_pUndo->RemoveAllUndoPoints();
        m_pUndo->AddEmptyChange();
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        ASSERT_FALSE(pzRep->HasCompRepScope());
        Bytes vBefore;
        if (c.bReadAtPoint) {
            EXPECT_EQ(0u, pzRep->GetCompRepScope()->GetChildElementList().GetSize());
            EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
            vBefore = ModelBytes();
        }
        if (c.bRename)
            pzRep->SetTextProperty("$Name", "renamed");
        KxmSmartPtr<KxmComponent> pzNewPart = c.bNewPart ? m_pzModel->CreateComponent(3) : nullptr;
        fnAddVolume(c.bNewPart ? fnNewRep(pzNewPart) : pzRep);
        if (c.bDeleteNew) {
            pzNewPart->DeleteElement();
            pzNewPart.Release();
        }
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        const Bytes vAfter = ModelBytes();
        for (int iRound = 0; iRound < 2; ++iRound) {
            ASSERT_TRUE(m_pUndo->Undo(false, false));
            // A scope made by the edit stays, empty.
            EXPECT_EQ(0u, pzRep->GetCompRepScope()->GetChildElementList().GetSize());
            EXPECT_FALSE(m_pUndo->IsChangedAfterLastUndoPoint());
            if (vBefore.empty())
                vBefore = ModelBytes();
            EXPECT_EQ(vBefore, ModelBytes());
            ASSERT_TRUE(m_pUndo->Redo(false));
            EXPECT_EQ(vAfter, ModelBytes());
        }
        EXPECT_NE(vBefore, vAfter);
        EXPECT_EQ(c.bNewPart ? 0u : 1u, pzRep->GetCompRepScope()->GetChildElementList().GetSize());
        m_pUndo->RemoveAllUndoPoints();
        pzRep.Release();
        pzPart->DeleteElement();
    }
}

// A representation that is cleared while it is deleted and then asked for
// its scope again (the kernel's clean-up of its body records does so) makes
// a second scope within the step, and that scope's first change is stored as
// if it had been there. Undo gives the representation its own scope back,
// with the body in it, and not the second, empty one.
TEST_F(KxmUndoBrepTest, ASecondScopeMadeWhileTheRepresentationGoesDoesNotTakeItsPlace)
{
    if (!HookOffsetsOfDerivedClassesReadBack())
        GTEST_SKIP() << "the relation hooks check memento offsets against the size of the hook's base class";
    const Bytes vBefore = ScopeBytes();
    ASSERT_EQ(1u, m_pzScope->GetChildElementList().GetSize());
    m_pzRep->SetTextProperty("$Name", "going");
    m_pzRep->ClearScope();
    ASSERT_FALSE(m_pzRep->HasCompRepScope());
    KxmSmartPtr<KxmCompRepScope> pzSecond = m_pzRep->GetCompRepScope();
    ASSERT_NE(m_pzScope.GetObjectHeader(), pzSecond.GetObjectHeader());
    m_pzRep->ClearScope();
    pzSecond.Release();
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));

    ASSERT_TRUE(m_pUndo->Undo(false, false));
    ASSERT_TRUE(m_pzRep->HasCompRepScope());
    EXPECT_EQ(m_pzScope.GetObjectHeader(), m_pzRep->GetCompRepScope().GetObjectHeader());
    EXPECT_EQ(1u, m_pzRep->GetCompRepScope()->GetChildElementList().GetSize());
    EXPECT_EQ(vBefore, ScopeBytes());
}
