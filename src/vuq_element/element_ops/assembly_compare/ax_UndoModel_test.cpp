// Model undo and redo over real bodies and assemblies: the session's archive
// bytes before an edit come back after undo, the edit's bytes after redo,
// and handles held across either stay valid or read as stale. Every test
// runs on the session of the test support and on the one that kernel
// initialisation makes, with the kernel's own plug-ins.
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_env/environment/ax_switch.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_CurrentBody.h"

#include "hdr/testing/SessionArchive.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmObjectPins.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_file/entry_point/ax_wrtall.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace {

enum class SessionKind { TEST_SUPPORT, KERNEL_INITIALISATION };

class UndoModelTest : public axtest::KernelBodyFixture, public ::testing::WithParamInterface<SessionKind> {
protected:
    // The kernel's session: ax_inienv makes the model, its session and the
    // kernel's plug-ins; clearing the kernel takes them down again.
    void OpenModel() override
    {
        if (GetParam() == SessionKind::TEST_SUPPORT) {
            axtest::KernelBodyFixture::OpenModel();
            return;
        }
        ASSERT_TRUE(m_zDir.Ok());
        m_zEnv.Set("DF_VUQ_TEMP_DIR", m_zDir.Path().string());
        m_zEnv.Set("AXSTATUS", m_zDir.File("axnut.stat"));
        m_zEnv.Unset("AXDBG");
        m_zEnv.Unset("QRV_VUQ_NUM_THREADS");
        ax_clrall();
        ASSERT_EQ(0, ax_inienv());
        m_pzModel = ax_GetModel();
        ASSERT_EQ(0, ax_GetModelQox3Model(m_pzModel, &m_pzSession));
        ASSERT_FALSE(m_pzSession.IsNull());
    }
    void CloseModel() override
    {
        if (GetParam() == SessionKind::TEST_SUPPORT) {
            axtest::KernelBodyFixture::CloseModel();
            return;
        }
        m_pzSession.Reset();
        m_pzModel = nullptr;
        EXPECT_EQ(0, ax_clrall());
        RestoreSavedModel();
    }
    void TearDown() override
    {
        int bEnabled = 0;
        ax_IsModelUndoEnabled(m_pzModel, &bEnabled, nullptr);
        if (bEnabled != 0) {
            EXPECT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
        }
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        axtest::KernelBodyFixture::TearDown();
    }
    QrvTestDir m_zDir;
    axtest::ScopedEnvironment m_zEnv;
    QrvErrorLogScope m_zLog;
    // Relation meaning codes are registered once per session and stay, like
    // the names of a symbol table; the archives compared below are taken
    // after the codes that the edits use exist.
    void RegisterMeaningCodes() const
    {
        for (const char* acKey :
             {"$ConnectOccInstAsmInst", "$VuqUndo/ModelTopAssembly", "$VuqUndo/ModelTopBody", "$UnloadedElement"})
            m_pzSession->GetModelComponent()->PrepareGruhMeaningCode(std::string(acKey));
    }
    static std::string DiffAt(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" +
               std::to_string(b.size());
    }
    std::vector<uint8_t> Bytes() const { return QrvWriteSessionArchive(m_pzSession, true); }
    // The model as the kernel's neutral text file of version 2 writes it.
    std::vector<uint8_t> NeutralBytes() const
    {
        const std::string strPath = m_zDir.File("model.qox");
        int iVersion = 0, iRevision = 0;
        ax_GetSwitchWriteOldFile(&iVersion, &iRevision);
        ax_SwitchWriteOldFileWithRevision(2, 6);
        EXPECT_EQ(0, ax_WriteQox(strPath.c_str())) << axtest::ErrorStackText();
        ax_SwitchWriteOldFileWithRevision(iVersion, iRevision);
        std::ifstream zIn(strPath, std::ios::binary);
        std::vector<uint8_t> v((std::istreambuf_iterator<char>(zIn)), std::istreambuf_iterator<char>());
        std::remove(strPath.c_str());
        return v;
    }
    static int TypeOf(const void* pz) { return static_cast<const AX_RECORD_HEAD*>(pz)->m_eTypeSelf; }
    static int32_t IdOf(const void* pz) { return static_cast<const AX_RECORD_HEAD*>(pz)->iId; }
    void On(int nLevels = 2147483647) { ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 1, nLevels)); }
    AX_UNDO_POINT Point()
    {
        AX_UNDO_POINT pz = nullptr;
        EXPECT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 1, &pz));
        return pz;
    }
    static std::vector<int32_t> BodyIds()
    {
        std::vector<int32_t> v;
        for (_AX_BODY* pz : axtest::ModelBodies())
            v.push_back(IdOf(pz));
        return v;
    }
    _AX_BODY* Current() const
    {
        _AX_BODY* pz = nullptr;
        ax_GetCurrentBody(&pz);
        return pz;
    }
};

TEST_P(UndoModelTest, SwitchingRefusesBlockedAndUnbackedModelsAndKeepsTheFirstLevels)
{
    NewCubeBody();
    int bEnabled = -1, nLevels = -1;
    ASSERT_EQ(0, ax_IsModelUndoEnabled(m_pzModel, &bEnabled, &nLevels));
    EXPECT_EQ(0, bEnabled);
    EXPECT_EQ(8, nLevels);
    ASSERT_EQ(0, ax_SetUndoBlocked(0, 1));
    EXPECT_EQ(AX_UNDO_RC_DECLINED, ax_SetModelUndoEnabled(m_pzModel, 1, 3));
    ASSERT_EQ(0, ax_SetUndoBlocked(0, 0));

    _AX_BODY* pzBody = axtest::ModelBodies().front();
    ASSERT_EQ(0, ax_SetBodyRequireToCnvAttributeToV2(pzBody, 0));
    EXPECT_EQ(AX_UNDO_RC_NO_QOX3_BODY, ax_SetModelUndoEnabled(m_pzModel, 1, 3));
    // The body scope does not ask for object-model bodies.
    EXPECT_EQ(0, ax_SetModelUndoEnabledForBody(m_pzModel, 1, 3));
    EXPECT_EQ(0, ax_SetModelUndoEnabledForBody(m_pzModel, 0, 0));
    ASSERT_EQ(0, ax_SetBodyRequireToCnvAttributeToV2(pzBody, 1));

    EXPECT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 1, 3));
    EXPECT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 1, 5));
    ASSERT_EQ(0, ax_IsModelUndoEnabled(m_pzModel, &bEnabled, &nLevels));
    EXPECT_EQ(1, bEnabled);
    EXPECT_EQ(3, nLevels);
}

TEST_P(UndoModelTest, PointsNeedAChangeOrForceAndNothingIsUndoneWithoutOne)
{
    NewCubeBody();
    EXPECT_EQ(AX_UNDO_RC_DECLINED, ax_AddModelUndoPoint(m_pzModel, 1));
    EXPECT_EQ(0, ax_RemoveModelAllUndoPoints(m_pzModel));
    On();
    const std::vector<uint8_t> vBefore = Bytes();
    EXPECT_EQ(AX_UNDO_RC_DECLINED, ax_UndoModel(m_pzModel, 0));
    EXPECT_EQ(vBefore, Bytes());

    AX_UNDO_POINT pzFirst = Point();
    ASSERT_NE(nullptr, pzFirst);
    AX_UNDO_POINT pzSecond = nullptr;
    EXPECT_EQ(AX_UNDO_RC_DECLINED, ax_AddModelUndoPoint2(m_pzModel, 0, &pzSecond));
    EXPECT_EQ(nullptr, pzSecond);
    EXPECT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 1, &pzSecond));
    EXPECT_NE(nullptr, pzSecond);
    EXPECT_NE(pzFirst, pzSecond);

    // The newest point while nothing changed since it needs force.
    EXPECT_EQ(AX_UNDO_RC_DECLINED, ax_RemoveModelUndoPoint(m_pzModel, 0, pzSecond));
    EXPECT_EQ(0, ax_RemoveModelUndoPoint(m_pzModel, 1, pzSecond));
}

// Undo of a body's creation retires its record: the handle reads as stale.
// Redo brings the body back with its id, in a record of its own.
TEST_P(UndoModelTest, UndoAndRedoOfABodyCreationGiveBackTheArchiveBytes)
{
    _AX_BODY* pzFirst = NewCubeBody();
    On();
    Point();
    const std::vector<uint8_t> vBefore = Bytes();
    _AX_BODY* pzSecond = NewCubeBody({3, 0, 0});
    const int32_t iSecondId = IdOf(pzSecond);
    ASSERT_EQ(2, iSecondId);
    Point();
    const std::vector<uint8_t> vAfter = Bytes();
    ASSERT_NE(vBefore, vAfter);
    const size_t nRetired = ax_GetRetiredUndoRecordCountForVuqInternalUse();

    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes());
    EXPECT_EQ(std::vector<int32_t>{1}, BodyIds());
    EXPECT_EQ(pzFirst, axtest::ModelBodies().front());
    EXPECT_EQ(AX_TYPE_BODY, TypeOf(pzFirst));
    EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(pzFirst));
    EXPECT_EQ(AX_TYPE_NONE, TypeOf(pzSecond));
    EXPECT_EQ(nRetired + 1, ax_GetRetiredUndoRecordCountForVuqInternalUse());
    // The current body was the second one: the first body takes its place.
    EXPECT_EQ(pzFirst, Current());

    ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vAfter, Bytes());
    EXPECT_EQ((std::vector<int32_t>{1, iSecondId}), BodyIds());
    _AX_BODY* pzRevived = axtest::ModelBodies().back();
    EXPECT_EQ(AX_TYPE_BODY, TypeOf(pzRevived));
    EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(pzRevived));
    // Its id tables find its elements again.
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_SetCurrentBody(pzRevived));
    EXPECT_EQ(0, ax_SearchElementByIdInBody(pzRevived, static_cast<char>(AX_TYPE_FACE), 1, &pzFound));
    EXPECT_NE(nullptr, pzFound);
}

// An edit inside a body: the body's record is the same before and after,
// and the body holds what it held at the point.
TEST_P(UndoModelTest, AHandleHeldAcrossUndoOfABodyEditStaysValid)
{
    _AX_BODY* pzBody = NewCubeBody();
    ASSERT_EQ(0, ax_setidx(pzBody, 7));
    On();
    Point();
    const std::vector<uint8_t> vBefore = Bytes();
    {
        axtest::BrepBodyBuilder zBuilder(pzBody);
        axtest::AddCube(zBuilder, {5, 0, 0}, 2.0);
    }
    ASSERT_EQ(2u, axtest::CubesOf(pzBody).size());
    const std::vector<uint8_t> vAfter = Bytes();
    ASSERT_NE(vBefore, vAfter);

    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes());
    ASSERT_EQ(std::vector<_AX_BODY*>{pzBody}, axtest::ModelBodies());
    EXPECT_EQ(AX_TYPE_BODY, TypeOf(pzBody));
    EXPECT_EQ(7, IdOf(pzBody));
    EXPECT_EQ(pzBody, Current());
    EXPECT_EQ((std::vector<axtest::BrepCube>{{{0, 0, 0}, 1.0}}), axtest::CubesOf(pzBody));

    ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vAfter, Bytes());
    EXPECT_EQ(std::vector<_AX_BODY*>{pzBody}, axtest::ModelBodies());
    EXPECT_EQ(2u, axtest::CubesOf(pzBody).size());
    EXPECT_EQ(AX_UNDO_RC_DECLINED, ax_RedoModel(m_pzModel, 0));
}

// The functions of one scope, so that a case runs in either.
struct UndoScope {
    const char* acName;
    int (*pfEnable)(_AX_MODEL*, int, int);
    int (*pfPoint)(_AX_MODEL*, int, AX_UNDO_POINT*);
    int (*pfUndo)(_AX_MODEL*, int);
    int (*pfRedo)(_AX_MODEL*, int);
};

const UndoScope s_azScope[] = {
    {"assembly scope", ax_SetModelUndoEnabled, ax_AddModelUndoPoint2, ax_UndoModel, ax_RedoModel},
    {"body scope", ax_SetModelUndoEnabledForBody, ax_AddModelUndoPoint2ForBody, ax_UndoModelForBody,
     ax_RedoModelForBody},
};

// What operations make in the current body: through the B-rep factory four
// vertices and four edges with their curves, a face on a new trimmed
// surface and surface with a loop of four uv-curves, and a shell; through
// ax_addvol2 the volume that holds the shell, which uses the face.
void MakeSquareFaceInNewVolume(_AX_BODY* pzBody)
{
    vuq::KelBrepFactory f;
    const std::vector<AX_ELEMENT*> vEdge = bftest::SquareEdges(f);
    const int aiDirection[4] = {1, 1, 1, 1};
    const geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pzFace =
        f.CreateTrimmedFaceWithPrototype(pzPlane.get(), 4, vEdge.data(), aiDirection, nullptr, nullptr, nullptr);
    int iMaxVolumeId = 0;
    ASSERT_EQ(0, ax_mxvlid2(&iMaxVolumeId));
    AX_ELEMENT* pzVolume = nullptr;
    ASSERT_EQ(0, ax_addvol2(pzBody, iMaxVolumeId + 1, 0, 1, 1, -1, -1.0, -1.0, "Made", &pzVolume));
    AX_ELEMENT* pzShell = f.CreateShell(pzVolume, nullptr);
    ASSERT_EQ(0, ax_addtfc(pzFace, pzShell, 1, nullptr));
}

// The body made current with the square face in a new volume; the header
// of the square's first edge, which is the edge's handle, held so that it
// outlives the edge.
mox::KxmObjectHeader* HeldFirstEdgeOfSquareIn(_AX_BODY* pzBody, AX_ELEMENT** ppzEdge)
{
    EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
    MakeSquareFaceInNewVolume(pzBody);
    *ppzEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).front();
    auto* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(*ppzEdge);
    mox::KxmHeaderManager::HoldHeader(pzHeader);
    return pzHeader;
}

// Everything made after the point goes with the undo, from an empty body
// (whose B-rep makes its scope on first use) as from one with a cube, in
// either scope; redo brings it back. Writing and reading the model between
// the steps changes nothing.
TEST_P(UndoModelTest, WhatTheFactoryAndAddVolumeMakeAfterThePointIsUndone)
{
    const std::array<int, 7> aMade = {4, 4, 1, 1, 1, 1, 1};
    for (const UndoScope& zScope : s_azScope) {
        for (const bool bCube : {false, true}) {
            SCOPED_TRACE(std::string(zScope.acName) + (bCube ? ", body with a cube" : ", empty body"));
            _AX_BODY* pzBody = bCube ? NewCubeBody({0, 0, 5}) : NewKernelBody();
            ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
            ASSERT_EQ(0, zScope.pfEnable(m_pzModel, 1, 2147483647));
            ASSERT_EQ(0, zScope.pfPoint(m_pzModel, 1, nullptr)) << axtest::ErrorStackText();
            // Taken before anything reads the body's lists.
            const std::vector<uint8_t> vBefore = Bytes();
            const std::array<int, 7> aBefore = axtest::BodyCounts(pzBody);
            MakeSquareFaceInNewVolume(pzBody);
            std::array<int, 7> aAfter = aBefore;
            for (size_t i = 0; i < aAfter.size(); ++i)
                aAfter[i] += aMade[i];
            ASSERT_EQ(aAfter, axtest::BodyCounts(pzBody));
            ASSERT_EQ(0, zScope.pfPoint(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();
            const std::vector<uint8_t> vAfter = Bytes();
            ASSERT_NE(vBefore, vAfter);

            for (int iRound = 0; iRound < 2; ++iRound) {
                ASSERT_EQ(0, zScope.pfUndo(m_pzModel, 0)) << axtest::ErrorStackText();
                EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
                EXPECT_EQ(AX_TYPE_BODY, TypeOf(pzBody));
                EXPECT_EQ(aBefore, axtest::BodyCounts(pzBody));
                int bChanged = -1;
                EXPECT_EQ(0, ax_IsModelChangedAfterLastUndoPoint(m_pzModel, &bChanged));
                EXPECT_EQ(0, bChanged);
                ASSERT_EQ(0, zScope.pfRedo(m_pzModel, 0)) << axtest::ErrorStackText();
                EXPECT_EQ(vAfter, Bytes()) << DiffAt(vAfter, Bytes());
                EXPECT_EQ(aAfter, axtest::BodyCounts(pzBody));
            }
            ASSERT_EQ(0, zScope.pfEnable(m_pzModel, 0, 0));
        }
    }
}

// Deleting an edge's last uv-curve leaves the edge pinned, a wire edge held
// by nothing else. When the step that made the edge is undone, the pin goes
// with it: otherwise the edge, its vertices and its curve outlive the model.
TEST_P(UndoModelTest, AnEdgeTheUndoneStepLeftWithoutUsesGoesWithIt)
{
    _AX_BODY* pzBody = NewKernelBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    On();
    Point();
    const std::vector<uint8_t> vBefore = Bytes();
    const std::array<int, 7> aBefore = axtest::BodyCounts(pzBody);
    MakeSquareFaceInNewVolume(pzBody);
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE);
    ASSERT_EQ(4u, vEdge.size());
    for (AX_ELEMENT* pzEdge : vEdge) {
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
        ASSERT_EQ(1u, vUvc.size());
        ASSERT_EQ(0, ax_deluvc(1, vUvc[0])) << axtest::ErrorStackText();
    }
    // The handles are the edges' headers: held here, they outlive the edges.
    std::vector<mox::KxmObjectHeader*> vHeader;
    for (AX_ELEMENT* pzEdge : vEdge) {
        vHeader.push_back(reinterpret_cast<mox::KxmObjectHeader*>(pzEdge));
        ASSERT_NE(nullptr, vHeader.back()->GetObject());
        mox::KxmHeaderManager::HoldHeader(vHeader.back());
    }
    ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();

    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
    EXPECT_EQ(aBefore, axtest::BodyCounts(pzBody));
    for (mox::KxmObjectHeader* pzHeader : vHeader)
        EXPECT_EQ(nullptr, pzHeader->GetObject());
    ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
    for (mox::KxmObjectHeader* pzHeader : vHeader)
        mox::KxmHeaderManager::ReleaseHeldHeader(pzHeader);
}

// Steps over a wire edge, which its pin alone holds: whatever the step does
// to the edge's uv-curves and pin, undo gives back the bytes and the pin of
// the point, redo those of the step, and undo the point's again. Redo left
// the edge of the step unpinned, and undo left a wire edge of the point that
// the step gave a use unpinned, held by nothing once undo was off; a
// uv-curve the step made and locked outlived the undo.
TEST_P(UndoModelTest, StepsOverAWireEdgeGiveBackItsBytesAndItsPin)
{
    struct Case {
        const char* acName;
        bool bWireAtPoint;  // the edge lost its uv-curve before the point
        bool bAddUvc;       // the step gives the edge a new uv-curve
        bool bDeleteAgain;  // and deletes that uv-curve again
        bool bDeleteEdge;   // the step deletes the wire edge
    };
    const Case azCase[] = {
        {"an edge of the point loses its uv-curve", false, false, false, false},
        {"a wire edge of the point gets a uv-curve", true, true, false, false},
        {"a wire edge of the point gets a uv-curve and loses it again", true, true, true, false},
        {"an edge of the point loses its uv-curve, gets one and loses it again", false, true, true, false},
        {"a wire edge of the point is deleted", true, false, false, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzEdge = nullptr;
        mox::KxmObjectHeader* const pzHeader = HeldFirstEdgeOfSquareIn(NewKernelBody(), &pzEdge);
        const auto fnDropUvc = [&] {
            const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
            ASSERT_EQ(1u, vUvc.size());
            ASSERT_EQ(0, ax_deluvc(1, vUvc[0])) << axtest::ErrorStackText();
        };
        if (c.bWireAtPoint)
            fnDropUvc();
        On();
        Point();
        const std::vector<uint8_t> vBefore = Bytes();
        const bool bPinnedBefore = pzHeader->IsLocked();
        ASSERT_EQ(c.bWireAtPoint, bPinnedBefore);
        if (!c.bWireAtPoint)
            fnDropUvc();
        mox::KxmObjectHeader* pzUvcHeader = nullptr;
        if (c.bAddUvc) {
            // In no loop, the uv-curve is locked, as the readers leave it.
            mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
            ASSERT_EQ(0, ax_AllocateUVCrv(&pzUvc));
            ASSERT_EQ(0, ax_LockElement(pzUvc));
            pzUvcHeader = pzUvc.GetObjectHeader();
            mox::KxmHeaderManager::HoldHeader(pzUvcHeader);
            ASSERT_EQ(0, ax_PushBack(axtest::BrepHandleOf(pzUvc), pzEdge, AX_LIST_EDGE_UVC)) << axtest::ErrorStackText();
            EXPECT_FALSE(pzHeader->IsLocked());
            pzUvc.Release();
            if (c.bDeleteAgain)
                fnDropUvc();
        }
        if (c.bDeleteEdge) {
            AX_ELEMENT* pzDelete = pzEdge;
            ASSERT_EQ(0, ax_deledg(&pzDelete)) << axtest::ErrorStackText();
        }
        const bool bPinnedAfter = pzHeader->IsLocked();
        ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();
        const std::vector<uint8_t> vAfter = Bytes();
        for (int iRound = 0; iRound < 2; ++iRound) {
            ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
            ASSERT_NE(nullptr, pzHeader->GetObject());
            EXPECT_EQ(bPinnedBefore, pzHeader->IsLocked());
            ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(vAfter, Bytes()) << DiffAt(vAfter, Bytes());
            ASSERT_EQ(c.bDeleteEdge, pzHeader->GetObject() == nullptr);
            EXPECT_EQ(bPinnedAfter, pzHeader->IsLocked());
        }
        ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        // Without the undo's own holds the edge lives by its uses or by the
        // pin it had at the point; deleted once it has no uv-curve, it is
        // freed, and no pin of the undone step holds it.
        ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
        ASSERT_NE(nullptr, pzHeader->GetObject());
        EXPECT_EQ(bPinnedBefore, pzHeader->IsLocked());
        if (pzUvcHeader != nullptr) {
            EXPECT_EQ(nullptr, pzUvcHeader->GetObject());
        }
        if (!c.bWireAtPoint)
            fnDropUvc();
        AX_ELEMENT* pzDelete = pzEdge;
        ASSERT_EQ(0, ax_deledg(&pzDelete)) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, pzHeader->GetObject());
        mox::KxmHeaderManager::ReleaseHeldHeader(pzHeader);
        if (pzUvcHeader != nullptr)
            mox::KxmHeaderManager::ReleaseHeldHeader(pzUvcHeader);
    }
}

// Pins on top of a wire edge's first one, made or dropped in a step: undo
// gives back as many pins as the point had, redo those of the step. Pins
// the step put on top stayed after the undo, each holding the edge.
TEST_P(UndoModelTest, StepsOverNestedPinsGiveBackTheirCount)
{
    struct Case {
        const char* acName;
        uint32_t nAtPoint;  // the edge's pins at the point
        int nLock;          // pins the step puts on
        int nUnlock;        // pins the step drops one by one
        bool bUnlockAll;    // the step drops every pin
    };
    const Case azCase[] = {
        {"two pins put on the first", 1, 2, 0, false},
        {"two of three pins dropped", 3, 0, 2, false},
        {"one put on, three dropped", 3, 1, 3, false},
        {"every pin dropped at once, then one put on", 3, 1, 0, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzEdge = nullptr;
        mox::KxmObjectHeader* const pzHeader = HeldFirstEdgeOfSquareIn(NewKernelBody(), &pzEdge);
        const auto fnEdge = [&] {
            return mox::KxmSmartPtr<mox::KxmObject>(pzHeader->GetObject());
        };
        // Its uv-curve gone, the edge is a wire edge that its pin holds.
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
        ASSERT_EQ(1u, vUvc.size());
        ASSERT_EQ(0, ax_deluvc(1, vUvc[0])) << axtest::ErrorStackText();
        ASSERT_EQ(1u, mox::KxmPinCount(pzHeader));
        while (mox::KxmPinCount(pzHeader) < c.nAtPoint)
            ASSERT_EQ(0, ax_LockElement(fnEdge()));
        On();
        Point();
        const std::vector<uint8_t> vBefore = Bytes();
        if (c.bUnlockAll) {
            // The step's own pin keeps the edge while every other goes.
            ASSERT_EQ(0, ax_LockElement(fnEdge()));
            mox::KxmSmartPtr<mox::KxmObject> pzHold = fnEdge();
            ASSERT_EQ(0, ax_UnlockAllElement(pzHold));
            pzHold = fnEdge();
            ASSERT_EQ(0u, mox::KxmPinCount(pzHeader));
            for (int i = 0; i < c.nLock; ++i)
                ASSERT_EQ(0, ax_LockElement(pzHold));
            pzHold.Release();
        } else {
            for (int i = 0; i < c.nLock; ++i)
                ASSERT_EQ(0, ax_LockElement(fnEdge()));
            for (int i = 0; i < c.nUnlock; ++i)
                ASSERT_EQ(0, ax_UnlockElement(fnEdge()));
        }
        const uint32_t nAfter = mox::KxmPinCount(pzHeader);
        ASSERT_NE(nullptr, pzHeader->GetObject());
        ASSERT_NE(c.nAtPoint, nAfter);
        ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();
        for (int iRound = 0; iRound < 2; ++iRound) {
            ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
            ASSERT_NE(nullptr, pzHeader->GetObject());
            EXPECT_EQ(c.nAtPoint, mox::KxmPinCount(pzHeader));
            ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            ASSERT_NE(nullptr, pzHeader->GetObject());
            EXPECT_EQ(nAfter, mox::KxmPinCount(pzHeader));
        }
        ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        // Without the undo's own holds only the point's pins are left: with
        // them dropped, its deletion frees the edge.
        ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
        ASSERT_EQ(c.nAtPoint, mox::KxmPinCount(pzHeader));
        for (uint32_t i = 0; i < c.nAtPoint; ++i)
            ASSERT_EQ(0, ax_UnlockElement(fnEdge()));
        EXPECT_EQ(0u, mox::KxmPinCount(pzHeader));
        AX_ELEMENT* pzDelete = pzEdge;
        ASSERT_EQ(0, ax_deledg(&pzDelete)) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, pzHeader->GetObject());
        mox::KxmHeaderManager::ReleaseHeldHeader(pzHeader);
    }
}

// A wire edge with pins on top of its first one, deleted in a step: the
// deletion drops the first pin only. Undo gives back the edge with every pin
// of the point, redo the deletion; the pins the deletion left are dropped
// one by one and the edge goes with the last.
TEST_P(UndoModelTest, AWireEdgeDeletedUnderNestedPinsComesBackWithThemAll)
{
    for (const uint32_t nAtPoint : {2u, 3u}) {
        SCOPED_TRACE(nAtPoint);
        AX_ELEMENT* pzEdge = nullptr;
        mox::KxmObjectHeader* const pzHeader = HeldFirstEdgeOfSquareIn(NewKernelBody(), &pzEdge);
        const auto fnEdge = [&] { return mox::KxmSmartPtr<mox::KxmObject>(pzHeader->GetObject()); };
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
        ASSERT_EQ(1u, vUvc.size());
        ASSERT_EQ(0, ax_deluvc(1, vUvc[0])) << axtest::ErrorStackText();
        while (mox::KxmPinCount(pzHeader) < nAtPoint)
            ASSERT_EQ(0, ax_LockElement(fnEdge()));
        On();
        Point();
        const std::vector<uint8_t> vBefore = Bytes();
        AX_ELEMENT* pzDelete = pzEdge;
        ASSERT_EQ(0, ax_deledg(&pzDelete)) << axtest::ErrorStackText();
        const uint32_t nAfter = mox::KxmPinCount(pzHeader);
        ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();
        for (int iRound = 0; iRound < 2; ++iRound) {
            SCOPED_TRACE(iRound);
            ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
            ASSERT_NE(nullptr, pzHeader->GetObject());
            EXPECT_TRUE(pzHeader->IsLocked());
            EXPECT_EQ(nAtPoint, mox::KxmPinCount(pzHeader));
            ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(nAfter, mox::KxmPinCount(pzHeader));
        }
        ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
        ASSERT_NE(nullptr, pzHeader->GetObject());
        ASSERT_EQ(nAtPoint, mox::KxmPinCount(pzHeader));
        for (uint32_t i = 0; i < nAtPoint; ++i)
            ASSERT_EQ(0, ax_UnlockElement(fnEdge()));
        EXPECT_EQ(0u, mox::KxmPinCount(pzHeader));
        pzDelete = pzEdge;
        ASSERT_EQ(0, ax_deledg(&pzDelete)) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, pzHeader->GetObject());
        mox::KxmHeaderManager::ReleaseHeldHeader(pzHeader);
    }
}

// An attribute with pins on top of its first, deleted in a step: the
// deletion drops the first pin by itself and the rest one by one. Undo
// gives the attribute back with every pin of the point, redo takes it
// away again with none left.
TEST_P(UndoModelTest, AnAttributeDeletedUnderNestedPinsComesBackWithThemAll)
{
    _AX_BODY* pzBody = NewKernelBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    MakeSquareFaceInNewVolume(pzBody);
    std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateGroup(static_cast<int>(vEdge.size()), vEdge.data(), nullptr, &pzAttr))
        << axtest::ErrorStackText();
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3;
    ASSERT_EQ(0, ax_GetAttrQox3Attribute(pzAttr, &pzQox3));
    mox::KxmObjectHeader* pzHeader = pzQox3.GetObjectHeader();
    mox::KxmHeaderManager::HoldHeader(pzHeader);
    const auto fnAttr = [&] { return mox::KxmSmartPtr<mox::KxmObject>(pzHeader->GetObject()); };
    ASSERT_EQ(0, ax_LockElement(fnAttr()));
    ASSERT_EQ(0, ax_LockElement(fnAttr()));
    pzQox3.Release();
    const uint32_t nAtPoint = mox::KxmPinCount(pzHeader);
    ASSERT_GE(nAtPoint, 2u);
    On();
    Point();
    const std::vector<uint8_t> vBefore = Bytes();
    ASSERT_EQ(0, ax_delatr(&pzAttr)) << axtest::ErrorStackText();
    ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();
    const std::vector<uint8_t> vAfter = Bytes();
    for (int iRound = 0; iRound < 2; ++iRound) {
        SCOPED_TRACE(iRound);
        ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
        ASSERT_NE(nullptr, pzHeader->GetObject());
        EXPECT_EQ(nAtPoint, mox::KxmPinCount(pzHeader));
        EXPECT_TRUE(pzHeader->IsLocked());
        ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        EXPECT_EQ(vAfter, Bytes()) << DiffAt(vAfter, Bytes());
        EXPECT_EQ(0u, mox::KxmPinCount(pzHeader));
    }
    ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
    mox::KxmHeaderManager::ReleaseHeldHeader(pzHeader);
}

// A uv-curve made in a step and pinned several times goes with the undo of
// the step; redo gives it back with its pins.
TEST_P(UndoModelTest, AUvCurveTheStepMadeUnderNestedPinsGoesWithTheUndo)
{
    _AX_BODY* pzBody = NewKernelBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    MakeSquareFaceInNewVolume(pzBody);
    AX_ELEMENT* pzEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).front();
    On();
    Point();
    const std::vector<uint8_t> vBefore = Bytes();
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
    ASSERT_EQ(0, ax_AllocateUVCrv(&pzUvc));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ax_LockElement(pzUvc));
    mox::KxmObjectHeader* pzUvcHeader = pzUvc.GetObjectHeader();
    mox::KxmHeaderManager::HoldHeader(pzUvcHeader);
    ASSERT_EQ(0, ax_PushBack(axtest::BrepHandleOf(pzUvc), pzEdge, AX_LIST_EDGE_UVC)) << axtest::ErrorStackText();
    pzUvc.Release();
    const uint32_t nAfter = mox::KxmPinCount(pzUvcHeader);
    ASSERT_GE(nAfter, 2u);
    ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 0, nullptr)) << axtest::ErrorStackText();
    const std::vector<uint8_t> vAfter = Bytes();
    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
    EXPECT_EQ(0u, mox::KxmPinCount(pzUvcHeader));
    ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vAfter, Bytes()) << DiffAt(vAfter, Bytes());
    ASSERT_NE(nullptr, pzUvcHeader->GetObject());
    EXPECT_EQ(nAfter, mox::KxmPinCount(pzUvcHeader));
    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
    EXPECT_EQ(0u, mox::KxmPinCount(pzUvcHeader));
    EXPECT_EQ(nullptr, pzUvcHeader->GetObject());
    mox::KxmHeaderManager::ReleaseHeldHeader(pzUvcHeader);
}

// An assembly placing a body, made after the point: undo takes it away and
// retires its record while an assembly made before stays the same record;
// redo brings it back with its id as a top assembly.
TEST_P(UndoModelTest, UndoAndRedoOfAnAssemblyGiveBackTheArchiveBytes)
{
    _AX_BODY* pzBody = NewCubeBody();
    const auto fnAssembly = [&](int32_t iId, const char* acName) {
        AX_ELEMENT* pzInstance = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzBody, acName, nullptr, &pzInstance));
        AX_ELEMENT* pzAssembly = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(iId, 1, &pzInstance, acName, &pzAssembly));
        return pzAssembly;
    };
    // The first assembly of a session also fixes the session's own settings
    // that instances use; undo is about the model's objects.
    AX_ELEMENT* pzFirst = fnAssembly(3, "First");
    RegisterMeaningCodes();
    On();
    Point();
    const std::vector<uint8_t> vBefore = Bytes();
    AX_ELEMENT* pzSecond = fnAssembly(4, "Second");
    Point();
    const std::vector<uint8_t> vAfter = Bytes();
    ASSERT_NE(vBefore, vAfter);

    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes());
    EXPECT_EQ(AX_TYPE_NONE, TypeOf(pzSecond));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFirst}, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_ASSEMBLY));
    EXPECT_EQ(AX_TYPE_ASSEMBLY, TypeOf(pzFirst));
    EXPECT_EQ(3, IdOf(pzFirst));
    EXPECT_EQ(std::vector<_AX_BODY*>{pzBody}, axtest::ModelBodies());

    ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vAfter, Bytes());
    std::vector<AX_ELEMENT*> vTop = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_ASSEMBLY);
    ASSERT_EQ(2u, vTop.size());
    EXPECT_EQ(pzFirst, vTop[0]);
    EXPECT_EQ(AX_TYPE_ASSEMBLY, TypeOf(vTop[1]));
    EXPECT_EQ(4, IdOf(vTop[1]));
    EXPECT_EQ(1u, axtest::BrepListOf(vTop[1], AX_LIST_ASSEMBLY_ASMINST).size());

    // A rename of the revived assembly, undone: its record survives.
    AX_ELEMENT* pzLive = vTop[1];
    ASSERT_EQ(0, ax_SetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzLive), "Renamed"));
    const std::vector<uint8_t> vRenamed = Bytes();
    ASSERT_NE(vAfter, vRenamed);
    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vAfter, Bytes());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFirst, pzLive}), axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_ASSEMBLY));
    EXPECT_EQ(4, IdOf(pzLive));
    ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vRenamed, Bytes());
}

// The rollback sequence of a risky edit: point, edit, undo, drop the point.
TEST_P(UndoModelTest, ARolledBackEditLeavesTheModelAsItWas)
{
    NewCubeBody();
    NewCubeBody({2, 0, 0});
    RegisterMeaningCodes();
    On();
    const std::vector<uint8_t> vBefore = Bytes();
    const AX_UNDO_POINT pzPoint = Point();
    ASSERT_NE(nullptr, pzPoint);
    _AX_BODY* pzThird = NewCubeBody({4, 0, 0});
    ASSERT_EQ(pzThird, Current());
    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
    EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
    EXPECT_EQ(0, ax_RemoveModelUndoPoint(m_pzModel, 1, pzPoint));
    ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), BodyIds());
    EXPECT_EQ(AX_TYPE_NONE, TypeOf(pzThird));
    int bUndoable = -1;
    EXPECT_EQ(0, ax_IsModelUndoable(m_pzModel, &bUndoable));
    EXPECT_EQ(0, bUndoable);
}

// What happens to bodies between a point and its undo: made and deleted
// (empty, filled, or filled after the first read of its lists), made and
// kept, an empty body of the point deleted (also after being filled), and
// faces made and deleted in a body of the point. Undo gives back the model
// of the point byte for byte, with the bodies it had, their elements and
// their backing by object-model bodies; redo gives back the edit's model;
// undoing once more, the point again. The undo keeps nothing once its steps
// are dropped.
TEST_P(UndoModelTest, BodiesMadeOrDeletedAfterThePointAreAsTheyWereAfterTheUndo)
{
    const auto fnDelete = [](_AX_BODY* pzBody) {
        ASSERT_EQ(0, ax_RemoveBody(AX_REMOVE_BODY_DELETE, &pzBody, nullptr)) << axtest::ErrorStackText();
        ASSERT_EQ(nullptr, pzBody);
    };
    const auto fnFill = [](_AX_BODY* pzBody, const axtest::BrepPoint3& o, double d) {
        axtest::BrepBodyBuilder zBuilder(pzBody);
        return axtest::AddCube(zBuilder, o, d);
    };
    // Each edit gets the cube body and the empty body the point has.
    const struct {
        const char* acName;
        std::function<void(_AX_BODY*, _AX_BODY*)> fnEdit;
    } aCase[] = {
        {"an empty body made and deleted", [&](_AX_BODY*, _AX_BODY*) { fnDelete(NewKernelBody()); }},
        {"a cube body made and deleted", [&](_AX_BODY*, _AX_BODY*) { fnDelete(NewCubeBody({3, 0, 0})); }},
        {"a body made, read, filled and deleted",
         [&](_AX_BODY*, _AX_BODY*) {
             _AX_BODY* pzBody = NewKernelBody();
             ASSERT_EQ(0, axtest::BodyCounts(pzBody)[4]);
             fnFill(pzBody, {3, 0, 0}, 1.0);
             fnDelete(pzBody);
         }},
        {"two bodies made, the first deleted",
         [&](_AX_BODY*, _AX_BODY*) {
             _AX_BODY* pzGone = NewCubeBody({3, 0, 0});
             NewCubeBody({6, 0, 0});
             fnDelete(pzGone);
         }},
        {"a cube body made and kept", [&](_AX_BODY*, _AX_BODY*) { NewCubeBody({3, 0, 0}); }},
        {"the empty body of the point deleted", [&](_AX_BODY*, _AX_BODY* pzEmpty) { fnDelete(pzEmpty); }},
        {"the empty body of the point filled and deleted",
         [&](_AX_BODY*, _AX_BODY* pzEmpty) {
             fnFill(pzEmpty, {3, 0, 0}, 1.0);
             fnDelete(pzEmpty);
         }},
        {"the cube body of the point deleted", [&](_AX_BODY* pzCube, _AX_BODY*) { fnDelete(pzCube); }},
        {"a face of the cube body of the point deleted",
         [&](_AX_BODY* pzCube, _AX_BODY*) {
             AX_ELEMENT* pzFace = axtest::BrepListOf(pzCube, AX_LIST_BODY_FACE).front();
             ASSERT_EQ(0, ax_RemoveEntitiesInBody(pzCube, 1, &pzFace)) << axtest::ErrorStackText();
             ASSERT_EQ(5, axtest::BodyCounts(pzCube)[4]);
         }},
        {"faces made and deleted in the cube body of the point",
         [&](_AX_BODY* pzCube, _AX_BODY*) {
             axtest::BrepHandles zMade = fnFill(pzCube, {5, 0, 0}, 2.0);
             ASSERT_EQ(2u, axtest::CubesOf(pzCube).size());
             ASSERT_EQ(0, ax_RemoveEntitiesInBody(pzCube, static_cast<int>(zMade.vFace.size()), zMade.vFace.data()))
                 << axtest::ErrorStackText();
             ASSERT_EQ(6, axtest::BodyCounts(pzCube)[4]);
         }},
    };
    RegisterMeaningCodes();
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzCube = NewCubeBody();
        _AX_BODY* pzEmpty = NewKernelBody();
        On();
        Point();
        const std::vector<uint8_t> vBefore = Bytes();
        const std::vector<int32_t> vIdBefore = BodyIds();
        std::vector<std::array<int, 7>> vCountBefore;
        for (_AX_BODY* pz : axtest::ModelBodies())
            vCountBefore.push_back(axtest::BodyCounts(pz));
        c.fnEdit(pzCube, pzEmpty);
        if (HasFatalFailure())
            return;
        Point();
        const std::vector<uint8_t> vAfter = Bytes();
        const std::vector<int32_t> vIdAfter = BodyIds();
        ASSERT_NE(vBefore, vAfter);

        for (int iRound = 0; iRound < 2; ++iRound) {
            ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());
            EXPECT_EQ(vIdBefore, BodyIds());
            std::vector<std::array<int, 7>> vCount;
            for (_AX_BODY* pz : axtest::ModelBodies()) {
                EXPECT_EQ(AX_TYPE_BODY, TypeOf(pz));
                int bBacked = 0;
                EXPECT_EQ(0, ax_IsBodyRequireToCnvAttributeToV2(pz, &bBacked));
                EXPECT_EQ(1, bBacked);
                vCount.push_back(axtest::BodyCounts(pz));
            }
            EXPECT_EQ(vCountBefore, vCount);
            ASSERT_EQ(0, ax_RedoModel(m_pzModel, 0)) << axtest::ErrorStackText();
            EXPECT_EQ(vAfter, Bytes()) << DiffAt(vAfter, Bytes());
            EXPECT_EQ(vIdAfter, BodyIds());
        }
        ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        EXPECT_EQ(vBefore, Bytes()) << DiffAt(vBefore, Bytes());

        const mox::KxmUndoManager* pUndo = m_pzSession->GetUndoManager();
        ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
        EXPECT_EQ(0u, pUndo->GetKeptObjectCount());
        EXPECT_EQ(0u, pUndo->GetPreservedDataCount());
        EXPECT_EQ(0u, pUndo->GetChangedObjectCount());
    }
}

// A body of the point deleted, or one of its faces, and the edit undone: the
// model is written as it was before, byte for byte, with the bodies in their
// order and the deleted body whole again.
TEST_P(UndoModelTest, AModelWrittenBeforeAnUndoneDeletionIsWrittenTheSameAgain)
{
    const struct {
        const char* acName;
        std::function<void(_AX_BODY*)> fnEdit;
    } aCase[] = {
        {"the first body deleted",
         [](_AX_BODY* pzBody) {
             ASSERT_EQ(0, ax_RemoveBody(AX_REMOVE_BODY_DELETE, &pzBody, nullptr)) << axtest::ErrorStackText();
         }},
        {"a face of the first body deleted",
         [](_AX_BODY* pzBody) {
             AX_ELEMENT* pzFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).front();
             ASSERT_EQ(0, ax_RemoveEntitiesInBody(pzBody, 1, &pzFace)) << axtest::ErrorStackText();
         }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzFirst = NewCubeBody();
        NewCubeBody({3, 0, 0}, 2.0);
        const std::vector<uint8_t> vBefore = NeutralBytes();
        ASSERT_FALSE(vBefore.empty());
        const std::vector<int32_t> vIdBefore = BodyIds();
        On();
        Point();
        c.fnEdit(pzFirst);
        if (HasFatalFailure())
            return;
        Point();
        ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0)) << axtest::ErrorStackText();
        EXPECT_EQ(vIdBefore, BodyIds());
        const std::vector<_AX_BODY*> vBody = axtest::ModelBodies();
        ASSERT_EQ(vIdBefore.size(), vBody.size());
        EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(vBody[vBody.size() - 2]));
        const std::vector<uint8_t> vAfter = NeutralBytes();
        EXPECT_EQ(vBefore, vAfter) << DiffAt(vBefore, vAfter);
        ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, UndoModelTest,
                         ::testing::Values(SessionKind::TEST_SUPPORT, SessionKind::KERNEL_INITIALISATION),
                         [](const ::testing::TestParamInfo<SessionKind>& z) {
                             return z.param == SessionKind::TEST_SUPPORT ? "TestSupport" : "KernelInitialisation";
                         });

} // namespace
