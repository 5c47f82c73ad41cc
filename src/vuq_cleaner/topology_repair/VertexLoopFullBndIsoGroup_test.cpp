// The three removal steps on factory bodies: vertex loops, isolated
// full-boundary faces and isolated body groups go, the rest of the body
// keeps its elements, and a clean cube comes out as it went in.
#include "vuq_cleaner/topology_repair/ax_RemoveBodyIsoGroup.h"
#include "vuq_cleaner/topology_repair/ax_RemoveFullBndFaceAll.h"
#include "vuq_cleaner/topology_repair/ax_RemoveIsoGroup.h"
#include "vuq_cleaner/topology_repair/ax_RemoveModelIsoGroup.h"
#include "vuq_cleaner/topology_repair/ax_RemoveVertexLoopInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using namespace axtest;

class RemovalStepTest : public RepairStepCubeFixture {
protected:
    int Count(int iList) const { return static_cast<int>(BrepListOf(Body(), iList).size()); }
    std::set<int32_t> Ids(int iList) const
    {
        std::set<int32_t> s;
        for (AX_ELEMENT* p : BrepListOf(Body(), iList))
            s.insert(BrepIdOf(p));
        return s;
    }
    // The cube's own faces and edges are all still there.
    void ExpectCubeKept() const
    {
        const std::set<int32_t> sFace = Ids(AX_LIST_BODY_FACE), sEdge = Ids(AX_LIST_BODY_EDGE);
        for (AX_ELEMENT* p : m_zCube.vFace)
            EXPECT_EQ(1u, sFace.count(BrepIdOf(p)));
        for (AX_ELEMENT* p : m_zCube.vEdge)
            EXPECT_EQ(1u, sEdge.count(BrepIdOf(p)));
    }
    // Another body, made current, so that the entries must make their own
    // body current.
    void LeaveCurrent()
    {
        m_pzOther = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzOther));
    }
    // An isolated unit square face at height z, on the plane's full
    // parameter square.
    AX_ELEMENT* AddLooseSquare(BrepBodyBuilder& b, double z)
    {
        AX_ELEMENT* v[4] = {b.AddVertex({0, 0, z}), b.AddVertex({1, 0, z}), b.AddVertex({1, 1, z}),
                            b.AddVertex({0, 1, z})};
        AX_ELEMENT* e[4] = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[2], v[3]),
                            b.AddLineEdge(v[3], v[0])};
        return b.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
    }
    _AX_BODY* m_pzOther = nullptr;
};

// ---- Vertex loops ----

// A vertex loop in the top face, two vertex loops after the outer loop of
// the bottom face, and two loose faces whose only loop is a vertex loop,
// one of create status 3: every vertex loop goes with its edge, the face of
// status 3 stays without loops, the other loose face goes; the cube keeps
// its faces, edges and closed shell.
TEST_F(RemovalStepTest, VertexLoopsGoAndEmptiedFacesWithThem)
{
    // Loops join faces of the builder that made them.
    m_pzBody = NewBody();
    BrepBodyBuilder b(m_pzBody);
    m_zCube = AddCube(b);
    auto fnPointEdge = [&](const BrepPoint3& p) {
        AX_ELEMENT* pV = b.AddVertex(p);
        return b.AddLineEdge(pV, pV);
    };
    b.AddLoop(m_zCube.vFace[1], {{fnPointEdge({0.5, 0.5, 1}), 1}}, AX_LOOP_VERTEX);
    b.AddLoop(m_zCube.vFace[0], {{fnPointEdge({0.3, 0.3, 0}), 1}}, AX_LOOP_VERTEX);
    b.AddLoop(m_zCube.vFace[0], {{fnPointEdge({0.6, 0.6, 0}), 1}}, AX_LOOP_VERTEX);
    AX_ELEMENT* apLoose[2] = {AddLooseSquare(b, 3), AddLooseSquare(b, 5)};
    for (AX_ELEMENT* pFace : apLoose) {
        AX_ELEMENT* pOuter = BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
        b.AddLoop(pFace, {{fnPointEdge({0.5, 0.5, 3}), 1}}, AX_LOOP_VERTEX);
        ASSERT_EQ(0, ax_dellop(1, pOuter));
    }
    ASSERT_EQ(0, ax_SetFaceCreateStatus(apLoose[1], 3));
    const int32_t iGone = BrepIdOf(apLoose[0]), iKept = BrepIdOf(apLoose[1]);
    ASSERT_EQ(3u, BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).size());
    LeaveCurrent();

    EXPECT_EQ(0, ax_RemoveVertexLoopInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    ExpectCubeKept();
    const std::set<int32_t> sFace = Ids(AX_LIST_BODY_FACE);
    EXPECT_EQ(7u, sFace.size());
    EXPECT_EQ(0u, sFace.count(iGone));
    EXPECT_EQ(1u, sFace.count(iKept));
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
    EXPECT_EQ(6, Count(AX_LIST_BODY_LOOP));
    for (AX_ELEMENT* pEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE))
        EXPECT_NE(BrepBodyBuilder::StartOf(pEdge), BrepBodyBuilder::EndOf(pEdge)) << "a point edge is left";
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(4u, BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(m_pzOther, pzCurrent);
}

// Loops of other types are not touched; a null face and a null flag are
// refused.
TEST_F(RemovalStepTest, VertexLoopFunctionsRefuseNullAndKeepOtherLoops)
{
    int bRemoved = -1;
    AX_ELEMENT* pLoop = BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0);
    EXPECT_EQ(0, st_RemoveVertexLoop(pLoop, &bRemoved));
    EXPECT_EQ(0, bRemoved);
    EXPECT_EQ(1, st_RemoveVertexLoop(pLoop, nullptr));
    EXPECT_EQ(1, st_RemoveVertexLoopInFace(nullptr));
    EXPECT_EQ(2, TakeErrors());
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
}

// ---- Full-boundary faces ----

// A loose square on its plane's full parameter square goes; its layer,
// display flags, colour and user attribute go to its trimmed surface,
// which stays. The cube's faces, used by its shell, never qualify.
TEST_F(RemovalStepTest, IsolatedFullBoundaryFaceHandsItsDataToItsSurface)
{
    BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pFace = AddLooseSquare(b, 3);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    const int32_t iFace = BrepIdOf(pFace), iTSur = BrepIdOf(pTSur);
    AX_MATERIAL_COLOR zRed{};
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(100 + 100 * 10201, &zRed));
    ASSERT_EQ(0, ax_SetFaceLayer(pFace, 7));
    ASSERT_EQ(0, ax_SetFaceDispAttr(pFace, AX_FACE_DISP_PICK, 1));
    ASSERT_EQ(0, ax_SetFaceMaterialColor(pFace, &zRed));
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateUserAttribute(Body(), 0, "NOTE", "kept", &pzNote));
    ASSERT_EQ(0, ax_AttachAttribute(pFace, pzNote));
    LeaveCurrent();

    EXPECT_EQ(0, ax_RemoveFullBndFaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(0u, Ids(AX_LIST_BODY_FACE).count(iFace));
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE)) << "the square's edges go with it";
    ExpectCubeKept();
    EXPECT_TRUE(CheckClosedShell(m_pzBody));
    ASSERT_EQ(1u, Ids(AX_LIST_BODY_TSUR).count(iTSur));
    AX_ELEMENT* pSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    int iLayer = -1, iPick = -1;
    EXPECT_EQ(0, ax_GetSurfLayer(pSurface, &iLayer));
    EXPECT_EQ(7, iLayer);
    EXPECT_EQ(0, ax_GetSurfDispAttr(pSurface, 2, &iPick));
    EXPECT_EQ(1, iPick);
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0, bEqual = 0;
    ASSERT_EQ(0, ax_GetSurfMaterialColor(pSurface, &zColor, &bOk));
    EXPECT_EQ(1, bOk);
    ASSERT_EQ(0, ax_IsEqualMaterialColor(zColor, zRed, &bEqual));
    EXPECT_EQ(1, bEqual);
    EXPECT_EQ(1u, MarksOf(pTSur, 23).size());
}

// The test itself: a side run twice disqualifies at once; sides without a
// uv-curve count only as poles of the surface (a u pole at both ends stands
// for the first-u and last-u sides); a face in a shell never qualifies.
TEST_F(RemovalStepTest, FullBoundaryTestReadsSidesAndPoles)
{
    BrepBodyBuilder b(m_pzBody);
    struct Case {
        const char* acName;
        std::vector<int> viFlag;  // the boundary flags of the four uv-curves
        int iUPole;
        int bWant;
    };
    const Case aCase[] = {
        {"all four sides", {1, 2, 3, 4}, 0, 1},
        {"a side twice", {1, 1, 3, 4}, 0, 0},
        {"the u sides missing", {0, 0, 3, 4}, 0, 0},
        {"the u sides poles", {0, 0, 3, 4}, 3, 1},
        {"one u pole only", {0, 0, 3, 4}, 1, 0},
        {"a pole besides its side", {1, 2, 3, 4}, 3, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = AddLooseSquare(b, 3);
        const std::vector<AX_ELEMENT*> vUvc = BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
        ASSERT_EQ(4u, vUvc.size());
        for (size_t i = 0; i < 4; ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[i], c.viFlag[i]));
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        pzSurface->upolflg = c.iUPole;
        int bRemove = -1;
        EXPECT_EQ(0, st_FaceShouldBeRemoved(pFace, &bRemove));
        EXPECT_EQ(c.bWant, bRemove);
    }
    int bRemove = -1;
    EXPECT_EQ(0, st_FaceShouldBeRemoved(m_zCube.vFace[0], &bRemove));
    EXPECT_EQ(0, bRemove);
    EXPECT_EQ(1, st_FaceShouldBeRemoved(m_zCube.vFace[0], nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// ---- Isolated groups ----

class IsoGroupTest : public RemovalStepTest {
protected:
    // The model's own attributes need its id table.
    void SetUp() override
    {
        RemovalStepTest::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        RemovalStepTest::TearDown();
    }
    AX_ELEMENT* BodyGroup(std::vector<AX_ELEMENT*> vMember)
    {
        AX_ELEMENT* pzGroup = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iId, 3, Body(), &pzGroup));
        for (AX_ELEMENT* p : vMember)
            EXPECT_EQ(0, ax_AttachAttribute(p, pzGroup));
        return pzGroup;
    }
    static std::vector<AX_ELEMENT*> Groups(int (*pf)(int*, AX_ELEMENT***))
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, pf(&n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    std::vector<AX_ELEMENT*> BodyGroups() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllBodyGroupInBody(Body(), &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    int m_iId = 100;
};

// Switch 106 at 1: of a free group, a group placed by an instance and a
// group carrying a user attribute only the free one goes; its member faces
// stay. At 2 the group with the user attribute goes too, the placed one
// stays.
TEST_F(IsoGroupTest, UnprotectedBodyGroupsGo)
{
    for (int iSwitch : {1, 2}) {
        SCOPED_TRACE(iSwitch);
        StSwitchOverride zSwitch(AX_SW_REMOVE_ISO_GROUP, iSwitch);
        AX_ELEMENT* pzFree = BodyGroup({m_zCube.vFace[0], m_zCube.vFace[1]});
        AX_ELEMENT* pzPlaced = BodyGroup({m_zCube.vFace[2]});
        AX_ELEMENT* pzNoted = BodyGroup({m_zCube.vFace[3]});
        const double adTransform[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        AX_ELEMENT* pzInstance = nullptr;
        ASSERT_EQ(0, axo_CreateAssemblyInstance(++m_iId, pzPlaced, "placed", adTransform, &pzInstance));
        AX_ELEMENT* pzNote = nullptr;
        ASSERT_EQ(0, ax_CreateUserAttribute(Body(), 0, "NOTE", "on the group", &pzNote));
        ASSERT_EQ(0, ax_AttachAttribute(pzNoted, pzNote));
        int bRemove = -1;
        EXPECT_EQ(0, st_CheckRemoval(pzFree, &bRemove));
        EXPECT_EQ(1, bRemove);
        EXPECT_EQ(0, st_CheckRemoval(pzPlaced, &bRemove));
        EXPECT_EQ(0, bRemove);

        EXPECT_EQ(0, ax_RemoveBodyIsoGroup(Body()));
        EXPECT_EQ(0, TakeErrors());
        const std::vector<AX_ELEMENT*> vLeft = BodyGroups();
        const std::vector<AX_ELEMENT*> vWant =
            iSwitch == 1 ? std::vector<AX_ELEMENT*>{pzPlaced, pzNoted} : std::vector<AX_ELEMENT*>{pzPlaced};
        EXPECT_EQ(vWant, vLeft);
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(CheckClosedShell(m_pzBody));
        // The next round starts without groups.
        for (AX_ELEMENT* p : vLeft) {
            AX_ELEMENT* pz = p;
            ASSERT_EQ(0, ax_delatr(&pz));
        }
        ASSERT_EQ(0, ax_delatr(&pzInstance));
    }
}

// The model entry removes the model's free groups and leaves the body's;
// the all-groups entry removes both.
TEST_F(IsoGroupTest, ModelAndAllEntriesTakeTheirOwnGroups)
{
    StSwitchOverride zSwitch(AX_SW_REMOVE_ISO_GROUP, 1);
    AX_ELEMENT* pzInBody = BodyGroup({m_zCube.vFace[0]});
    AX_ELEMENT* pzInModel = nullptr;
    AX_ELEMENT* apzMember[1] = {m_zCube.vFace[1]};
    ASSERT_EQ(0, axo_CreateGroup(++m_iId, 1, apzMember, nullptr, &pzInModel));
    ASSERT_EQ(2u, Groups(ax_GetAllBodyGroup).size());

    EXPECT_EQ(0, ax_RemoveModelIsoGroup());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(Groups(ax_GetAllBodyGroupInModel).empty());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzInBody}, BodyGroups());

    EXPECT_EQ(0, ax_RemoveIsoGroup());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(Groups(ax_GetAllBodyGroup).empty());
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(1, st_CheckRemoval(pzInBody, nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// A deletion that fails is logged under the entry and gives 3, and the
// groups after it are still visited: the first group handed out is one
// deleted already (its object kept alive by the test), the second a free
// group that goes.
TEST_F(IsoGroupTest, FailedDeletionIsLoggedAndTheWalkGoesOn)
{
    StSwitchOverride zSwitch(AX_SW_REMOVE_ISO_GROUP, 1);
    AX_ELEMENT* pzStale = BodyGroup({});
    const mox::KxmSmartPtr<mox::KxmObject> pzKeep(reinterpret_cast<mox::KxmObjectHeader*>(pzStale));
    AX_ELEMENT* pz = pzStale;
    ASSERT_EQ(0, ax_delatr(&pz));
    AX_ELEMENT* pzFree = BodyGroup({m_zCube.vFace[0]});
    ASSERT_EQ(std::vector<AX_ELEMENT*>{pzFree}, BodyGroups());
    auto fnCollect = [&](int* pn, AX_ELEMENT*** papz) {
        void* pv = nullptr;
        if (ax_calloc(2, sizeof(AX_ELEMENT*), &pv) != 0)
            return 1;
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        apz[0] = pzStale;
        apz[1] = pzFree;
        *pn = 2;
        *papz = apz;
        return 0;
    };
    EXPECT_EQ(3, st_RemoveIsoGroups("ax_RemoveBodyIsoGroup", "ax_GetAllBodyGroupInBody", fnCollect));
    EXPECT_GE(TakeErrors(), 1);
    EXPECT_TRUE(BodyGroups().empty());
}

// ---- The clean cube ----

TEST_F(RemovalStepTest, CleanCubeIsLeftAsItWas)
{
    StSwitchOverride zSwitch(AX_SW_REMOVE_ISO_GROUP, 1);
    const BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_RemoveVertexLoopInBody(Body()));
    EXPECT_EQ(0, ax_RemoveFullBndFaceInBody(Body()));
    EXPECT_EQ(0, ax_RemoveBodyIsoGroup(Body()));
    EXPECT_EQ(0, ax_RemoveVertexLoopAll());
    EXPECT_EQ(0, ax_RemoveFullBndFaceAll());
    EXPECT_EQ(0, ax_RemoveBodyIsoGroupAll());
    EXPECT_EQ(0, ax_RemoveModelIsoGroup());
    EXPECT_EQ(0, ax_RemoveIsoGroup());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
