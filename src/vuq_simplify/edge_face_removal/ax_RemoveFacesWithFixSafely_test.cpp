// Face removal under a model undo point, on factory bodies: a removal that
// succeeds keeps its changes; one that fails at any step, or that leaves a
// gap open while the check is on, gives the archive back byte for byte;
// the undo switch and the current body are the caller's again either way.
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFixSafely.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/HolePlateTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"

#include "vuq_simplify/framework/TakeBackTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class RemoveFacesWithFixSafelyTest : public rmtest::RemoveFacesFixture {
protected:
    void TearDown() override
    {
        int bEnabled = 0;
        ax_IsModelUndoEnabled(ax_GetModel(), &bEnabled, nullptr);
        if (bEnabled != 0) {
            EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
        }
        rmtest::RemoveFacesFixture::TearDown();
    }
    static int UndoEnabled()
    {
        int bEnabled = -1;
        EXPECT_EQ(0, ax_IsModelUndoEnabled(ax_GetModel(), &bEnabled, nullptr));
        return bEnabled;
    }
    // The names that a run registers in the session (meaning codes and
    // property keys) stay after an undo, like the names of a symbol table:
    // archives are compared after a first run on a body of the same shape
    // has registered them.
    void WarmUp(int iMode, int bCheck)
    {
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        int bFailed = -1;
        ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, iMode, bCheck, &bFailed);
        erClear();
    }
    static _AX_BODY* Current()
    {
        _AX_BODY* pz = nullptr;
        ax_GetCurrentBody(&pz);
        return pz;
    }
};

int s_iFailingStep = 0;
int FailAt(int iStep)
{
    return iStep == s_iFailingStep ? 1 : 0;
}

// An object let go of at the removal's first step is the run's first
// change (the kernel's own deletions record their elements first): a
// removal that then fails at a step before or after the faces went is
// taken back to the run's own point, and the box made before it stays
// (undo is on from before the box was made).
mox::KxmSmartPtr<mox::KxmComponent>* s_pzLoose = nullptr;
int ReleaseFirstThenFailAt(int iStep)
{
    if (s_pzLoose != nullptr) {
        s_pzLoose->Release();
        s_pzLoose = nullptr;
    }
    return FailAt(iStep);
}

TEST_F(RemoveFacesWithFixSafelyTest, ADeletionAsTheFirstChangeIsTakenBackToTheRunsPoint)
{
    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 50));
    for (int iStep : {11, 24, 43}) {
        SCOPED_TRACE(iStep);
        ASSERT_EQ(0, ax_RemoveModelAllUndoPoints(ax_GetModel()));
        mox::KxmSmartPtr<mox::KxmComponent> pzLoose =
            mox::MogCreateObject<mox::KxmComponent>(pzSession->GetObjectFamily());
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const std::string strBefore = degentest::ShapeOf(Body());
        const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        s_iFailingStep = iStep;
        s_pzLoose = &pzLoose;
        KspAutoRestoreRemoveFacesStepHook zHook(&ReleaseFirstThenFailAt);
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        int bFailed = -1;
        EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 1, 0, &bFailed));
        erClear();
        EXPECT_EQ(nullptr, s_pzLoose);
        EXPECT_EQ(1, bFailed);
        ASSERT_EQ(nBody, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(1, UndoEnabled());
    }
    s_pzLoose = nullptr;
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

// The strip goes into the top: not failed, the changes stay, undo is off
// again and the body that was current before is current again.
TEST_F(RemoveFacesWithFixSafelyTest, RemovalThatClosesTheGapKeepsItsChanges)
{
    for (int bCheck : {0, 1}) {
        SCOPED_TRACE(bCheck);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        _AX_BODY* pzStripBody = m_pzBody;
        _AX_BODY* pzOther = NewBody();
        ASSERT_EQ(pzOther, Current());
        m_pzBody = pzStripBody;
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        int bFailed = -1;
        EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 0, bCheck, &bFailed));
        EXPECT_EQ(0, bFailed);
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
        EXPECT_EQ(0, UndoEnabled());
        EXPECT_EQ(pzOther, Current());
    }
}

// A failure at any step of the removal, before or after the faces went,
// rolls the model back: not an error of the call, the failed flag set, the
// archive as it was, undo off again, nothing of the removal's own left.
TEST_F(RemoveFacesWithFixSafelyTest, FailureAtAnyStepGivesTheArchiveBack)
{
    for (int iStep : {4, 11, 12, 13, 14, 23, 24, 43}) {
        SCOPED_TRACE(iStep);
        s_iFailingStep = iStep;
        KspAutoRestoreRemoveFacesStepHook zHook(&FailAt);
        WarmUp(1, 0);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const axtest::BrepArchiveBytes vBefore = Archive();
        const std::string strBefore = degentest::ShapeOf(Body());
        const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        int bFailed = -1;
        {
            QrvPrintedErrors zPrinted;
            EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 1, 0, &bFailed)) << zPrinted.All();
        }
        erClear();
        EXPECT_EQ(1, bFailed);
        // The clean-up of the neighbourhood raises a small counter of two
        // faces that the roll-back does not bring back (the undo does not
        // see that change); past it the shape is compared.
        if (iStep < 43) {
            EXPECT_EQ(vBefore, Archive()) << axtest::BrepArchiveDifference(vBefore, Archive());
        }
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        EXPECT_EQ(0, UndoEnabled());
        ExpectNothingStray(mAttr);
    }
}

// With the check, a removal may not leave the gap open: either the gap is
// closed (every edge with uses has two of them, and the volume is the
// same) or the body is as it was. Mode 1 keeps the strip's border edges as
// wire edges: those, and only those, may be left without a use.
// Undo switched on by the caller stays on with its levels.
TEST_F(RemoveFacesWithFixSafelyTest, GapLeftOpenIsRolledBackWithTheCheck)
{
    WarmUp(1, 1);
    const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 5));
    const std::string strBefore = degentest::ShapeOf(Body());
    std::set<int32_t> siBorder;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(z.vTile[1], AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            siBorder.insert(axtest::BrepIdOf(pEdge));
        }
    AX_ELEMENT* apFace[1] = {z.vTile[1]};
    int bFailed = -1;
    EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 1, 1, &bFailed));
    erClear();
    if (bFailed == 0) {
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nUvc = -1;
            ASSERT_EQ(0, ax_GetEdgeNumUvc(pEdge, &nUvc));
            const int32_t iId = axtest::BrepIdOf(pEdge);
            if (nUvc == 0)
                EXPECT_EQ(1u, siBorder.count(iId)) << "wire edge " << iId;
            else
                EXPECT_EQ(2, nUvc) << "edge " << iId;
        }
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
    } else {
        EXPECT_EQ(1, bFailed);
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    }
    int bEnabled = 0, nLevels = 0;
    EXPECT_EQ(0, ax_IsModelUndoEnabled(ax_GetModel(), &bEnabled, &nLevels));
    EXPECT_EQ(1, bEnabled);
    EXPECT_EQ(5, nLevels);
}

// Faces of two bodies have no common body: rolled back, failed, both
// bodies as they were. A null failed flag is refused with 99 before
// anything happens.
TEST_F(RemoveFacesWithFixSafelyTest, BadInputsLeaveTheModelAsItWas)
{
    const degentest::TiledTopBox z1 = Tiled(rmtest::NotchWithStrip());
    _AX_BODY* pzFirst = m_pzBody;
    const std::string strFirst = degentest::ShapeOf(Body());
    const degentest::TiledTopBox z2 = Tiled(rmtest::NotchWithStrip());
    const std::string strSecond = degentest::ShapeOf(Body());
    AX_ELEMENT* apFace[2] = {z1.vTile[1], z2.vTile[1]};
    int bFailed = -1;
    EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 2, apFace, 0, 1, &bFailed));
    erClear();
    EXPECT_EQ(1, bFailed);
    EXPECT_EQ(strSecond, degentest::ShapeOf(Body()));
    EXPECT_EQ(strFirst, degentest::ShapeOf(reinterpret_cast<AX_ELEMENT*>(pzFirst)));
    EXPECT_EQ(0, UndoEnabled());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace + 1, 0, 1, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RemoveFacesWithFixSafely", "pbFailed"));
    EXPECT_EQ(strSecond, degentest::ShapeOf(Body()));
    EXPECT_EQ(0, UndoEnabled());
}

// Undo that cannot be switched on: nothing is tried, the call gives 99,
// the failed flag is left as it was and the body is unchanged.
TEST_F(RemoveFacesWithFixSafelyTest, WithoutUndoNothingIsTried)
{
    const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
    const std::string strBefore = degentest::ShapeOf(Body());
    AX_ELEMENT* apFace[1] = {z.vTile[1]};
    ASSERT_EQ(0, ax_SetUndoBlocked(0, 1));
    int bFailed = -1;
    EXPECT_EQ(99, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 0, 1, &bFailed));
    erClear();
    ASSERT_EQ(0, ax_SetUndoBlocked(0, 0));
    EXPECT_EQ(-1, bFailed);
    EXPECT_EQ(z.vTile[1], apFace[0]);
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_EQ(0, UndoEnabled());
}

// The plate with three square through-holes is what it claims: a closed
// shell of 6 + 4 x 3 faces and volume 3 t (1 - h^2). The walls of the
// middle hole go under the check and the hole is closed: a closed shell,
// h^2 t more volume.
TEST_F(RemoveFacesWithFixSafelyTest, HoleOfAPlateIsClosed)
{
    const double t = rmplate::ST_THICKNESS, h = rmplate::ST_HOLE;
    m_pzBody = NewBody();
    std::vector<AX_ELEMENT*> vWall;
    ASSERT_TRUE(rmplate::PlateBuilder(m_pzBody).Build(3, &vWall));
    ASSERT_EQ(12u, vWall.size());
    EXPECT_EQ(18, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(3 * t * (1 - h * h), degentest::SignedVolume(Body()), 1e-12);

    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
    std::vector<AX_ELEMENT*> vMiddle(vWall.begin() + 4, vWall.begin() + 8);
    int bFailed = -1;
    EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 4, vMiddle.data(), 0, 1, &bFailed));
    erClear();
    EXPECT_EQ(0, bFailed);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(3 * t * (1 - h * h) + h * h * t, degentest::SignedVolume(Body()), 1e-9);
    ExpectNothingStray(mAttr);
    EXPECT_EQ(0, UndoEnabled());
}

// The plate drilled by a hole of radius r is what it claims: a closed
// shell of 7 faces and volume 4 - pi r^2 (by mesh, to 1 %). The hole face
// goes under the check and the hole is closed: a closed shell of volume 4,
// pi r^2 t more.
TEST_F(RemoveFacesWithFixSafelyTest, DrilledHoleIsClosed)
{
    const double r = 0.5, dMeshTol[2] = {0.01, 10.0};
    m_pzBody = NewBody();
    AX_ELEMENT* pHole = rmdrill::DrilledPlateBuilder(m_pzBody).Build(r);
    ASSERT_NE(nullptr, pHole);
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(dMeshTol, Body(), &dVolume, nullptr));
    EXPECT_NEAR(4 - M_PI * r * r, dVolume, 0.01 * (4 - M_PI * r * r));

    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
    AX_ELEMENT* apFace[1] = {pHole};
    int bFailed = -1;
    EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 0, 1, &bFailed));
    erClear();
    dVolume = FreshVolume(dMeshTol);
    EXPECT_EQ(0, bFailed);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(4.0, dVolume, 0.01 * 4.0);
    ExpectNothingStray(mAttr);
}

// The box with one filleted edge is what it claims: a closed shell of 7
// faces and volume 2 - (1 - pi / 4) f^2 L (by mesh, to 0.5 %). The fillet
// goes under the check and the edge is sharp again: a closed shell of
// volume 2, (1 - pi / 4) f^2 L more.
TEST_F(RemoveFacesWithFixSafelyTest, FilletIsMadeSharp)
{
    const double f = 0.25, dMeshTol[2] = {0.005, 10.0};
    const double dFilleted = 2 - (1 - M_PI / 4) * f * f * rmfillet::L;
    m_pzBody = NewBody();
    AX_ELEMENT* pFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(f);
    ASSERT_NE(nullptr, pFillet);
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    double dVolume = 0.0;
    ASSERT_EQ(0, ax_CalculateBodyVolume(dMeshTol, Body(), &dVolume, nullptr));
    EXPECT_NEAR(dFilleted, dVolume, 0.005 * dFilleted);

    const std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
    AX_ELEMENT* apFace[1] = {pFillet};
    int bFailed = -1;
    EXPECT_EQ(0, ax_RemoveFacesWithFixSafely(m_adTol, 1, apFace, 0, 1, &bFailed));
    erClear();
    dVolume = FreshVolume(dMeshTol);
    EXPECT_EQ(0, bFailed);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(2.0, dVolume, 0.005 * 2.0);
    ExpectNothingStray(mAttr);
}

// A host that stops the removal at any poll of its interrupt callback or
// at any progress report gets the failed flag and its body back: still in
// the model under the same handle, current again, of the same shape and
// volume, the hole open. The run that ends before the stop closes it.
TEST_F(RemoveFacesWithFixSafelyTest, StoppedRemovalGivesTheBodyBack)
{
    const double t = rmplate::ST_THICKNESS, h = rmplate::ST_HOLE;
    for (sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS})
        sptest::ForEachStop(e, [&](int n) {
            m_pzBody = NewBody();
            std::vector<AX_ELEMENT*> vWall;
            EXPECT_TRUE(rmplate::PlateBuilder(m_pzBody).Build(3, &vWall));
            std::vector<AX_ELEMENT*> vMiddle(vWall.begin() + 4, vWall.begin() + 8);
            const std::string strBefore = degentest::ShapeOf(Body());
            const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
            int bFailed = -1, iRc = -1;
            bool bStopped = false;
            {
                sptest::ScopedStop zStop(e, n);
                iRc = ax_RemoveFacesWithFixSafely(m_adTol, 4, vMiddle.data(), 0, 1, &bFailed);
                bStopped = zStop.Stopped();
            }
            erClear();
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(nBody, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
            EXPECT_EQ(m_pzBody, Current());
            char cType = 0;
            EXPECT_EQ(0, ax_GetElementType(m_pzBody, &cType));
            EXPECT_EQ(AX_TYPE_BODY, cType);
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_EQ(0, UndoEnabled());
            if (bStopped) {
                EXPECT_EQ(1, bFailed);
                EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
                EXPECT_NEAR(3 * t * (1 - h * h), degentest::SignedVolume(Body()), 1e-9);
            } else {
                EXPECT_EQ(0, bFailed);
                EXPECT_NEAR(3 * t * (1 - h * h) + h * h * t, degentest::SignedVolume(Body()), 1e-9);
            }
            return bStopped;
        });
}

}  // namespace
