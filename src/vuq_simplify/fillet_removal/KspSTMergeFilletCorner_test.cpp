// The fillet-corner merging over a body whose fillet attributes are put in
// place by hand: the fillet table, the corner records and their kinds, the
// merging of patches that qualify, the painting and the summary message.
#include "vuq_simplify/fillet_removal/KspSTMergeFilletCorner.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_list/KliListType.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/fillet_intersection/FilletStepFailureTestSupport.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "testing/TestDir.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/trial_body/KelBody4Trial.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>> s_vMessage;

int st_Collect(int iKind, int /*iLevel*/, const char* acText)
{
    s_vMessage.emplace_back(iKind, acText != nullptr ? acText : "");
    return 1;
}

const char s_acMerged[] = "\x89\xd3\x8f\x8a\x82\xcc\x83\x52\x81\x5b\x83\x69\x81\x5b\x83\x74\x83\x46\x81\x5b\x83\x58"
                          "\x82\xf0\x83\x7d\x81\x5b\x83\x57\x82\xb5\x82\xdc\x82\xb5\x82\xbd";

// Two layouts:
//   Cube: the unit cube; its top (face 1) a one-face corner patch, sides
//         2 to 5 the candidates for fillets.
//   Split triangle: in z = 0 the triangle (0,0) (4,0) (0,4) split from the
//         origin to the hypotenuse's midpoint m into the patch faces A and
//         B; across its legs the faces F1 (below) and F3 (left), across
//         both halves of the hypotenuse the one face F2. The boundary turns
//         at the three triangle corners and runs straight through m.
class MergeFilletCornerBodyTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pfOld = ax_SetMessageCallback(st_Collect);
        s_vMessage.clear();
    }
    void TearDown() override
    {
        ax_SetMessageCallback(m_pfOld);
        BrepBodyFixture::TearDown();
    }
    void BuildCube()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
    }
    // bSplitF2: F2 made of two faces, one across each half.
    void BuildSplitTriangle(bool bSplitF2 = false)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* p0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* p1 = b.AddVertex({4, 0, 0});
        AX_ELEMENT* p2 = b.AddVertex({0, 4, 0});
        AX_ELEMENT* m = b.AddVertex({2, 2, 0});
        AX_ELEMENT* q1 = b.AddVertex({2, -1, 0});
        AX_ELEMENT* q2 = b.AddVertex({4, 4, 0});
        AX_ELEMENT* q3 = b.AddVertex({-1, 2, 0});
        m_eLeg1 = b.AddLineEdge(p0, p1);
        m_eHalf1 = b.AddLineEdge(p1, m);
        m_eHalf2 = b.AddLineEdge(m, p2);
        m_eLeg2 = b.AddLineEdge(p2, p0);
        AX_ELEMENT* eCut = b.AddLineEdge(p0, m);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pA = b.AddPlanarFace(pShell, {{m_eLeg1, 1}, {m_eHalf1, 1}, {eCut, -1}});
        m_pB = b.AddPlanarFace(pShell, {{eCut, 1}, {m_eHalf2, 1}, {m_eLeg2, 1}});
        m_pF1 = b.AddPlanarFace(pShell, {{b.AddLineEdge(p0, q1), 1}, {b.AddLineEdge(q1, p1), 1}, {m_eLeg1, -1}});
        if (bSplitF2) {
            AX_ELEMENT* eMq = b.AddLineEdge(m, q2);
            m_pF2 = b.AddPlanarFace(pShell, {{b.AddLineEdge(p1, q2), 1}, {eMq, -1}, {m_eHalf1, -1}});
            b.AddPlanarFace(pShell, {{eMq, 1}, {b.AddLineEdge(q2, p2), 1}, {m_eHalf2, -1}});
        } else {
            m_pF2 = b.AddPlanarFace(
                pShell, {{b.AddLineEdge(p1, q2), 1}, {b.AddLineEdge(q2, p2), 1}, {m_eHalf2, -1}, {m_eHalf1, -1}});
        }
        m_pF3 = b.AddPlanarFace(pShell, {{b.AddLineEdge(p2, q3), 1}, {b.AddLineEdge(q3, p0), 1}, {m_eLeg2, -1}});
    }
    // The closed tetrahedron (0, 4 e_x, 4 e_y, 4 e_z) whose bottom is the
    // split triangle: patch faces A and B, the others F1 to F3, marked.
    void BuildTetrahedron()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* o = b.AddVertex({0, 0, 0});
        AX_ELEMENT* px = b.AddVertex({4, 0, 0});
        AX_ELEMENT* py = b.AddVertex({0, 4, 0});
        AX_ELEMENT* pz = b.AddVertex({0, 0, 4});
        AX_ELEMENT* m = b.AddVertex({2, 2, 0});
        AX_ELEMENT* eOX = b.AddLineEdge(o, px);
        AX_ELEMENT* eXm = b.AddLineEdge(px, m);
        AX_ELEMENT* emY = b.AddLineEdge(m, py);
        AX_ELEMENT* eYO = b.AddLineEdge(py, o);
        AX_ELEMENT* eOm = b.AddLineEdge(o, m);
        AX_ELEMENT* eXZ = b.AddLineEdge(px, pz);
        AX_ELEMENT* eZO = b.AddLineEdge(pz, o);
        AX_ELEMENT* eYZ = b.AddLineEdge(py, pz);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pA = b.AddPlanarFace(pShell, {{eOm, 1}, {eXm, -1}, {eOX, -1}});
        m_pB = b.AddPlanarFace(pShell, {{eYO, -1}, {emY, -1}, {eOm, -1}});
        m_pF1 = b.AddPlanarFace(pShell, {{eOX, 1}, {eXZ, 1}, {eZO, 1}});
        m_pF2 = b.AddPlanarFace(pShell, {{eXm, 1}, {emY, 1}, {eYZ, 1}, {eXZ, -1}});
        m_pF3 = b.AddPlanarFace(pShell, {{eZO, -1}, {eYZ, -1}, {eYO, 1}});
        // The patch's boundary in loop order: m X O Y m.
        m_vTetraBoundary = {eXm, eOX, eYO, emY};
        for (AX_ELEMENT* p : {m_pF1, m_pF2, m_pF3})
            MarkFillet(p, 2.0);
        MarkCorner(m_pA);
        MarkCorner(m_pB);
    }
    static void MarkFillet(AX_ELEMENT* pzFace, double dRadius)
    {
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(pzFace, 0, dRadius, dRadius, 1.5707963267948966, 0.0, 0.0, 0, nullptr,
                                             0, nullptr, apzEnd, 1, &pzAttr));
    }
    static void MarkCorner(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateFilletCornerAttr(pzFace, &pzAttr));
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static int ColourOf(AX_ELEMENT* pzFace)
    {
        int i = -2;
        EXPECT_EQ(0, ax_GetFaceDispAttr(pzFace, 4, &i));
        return i;
    }
    // The summary's count part: " : <n>" and the CP932 text.
    static std::string Summary(int n) { return " : " + std::to_string(n) + s_acMerged + "\n"; }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    AX_ELEMENT *m_pA = nullptr, *m_pB = nullptr, *m_pF1 = nullptr, *m_pF2 = nullptr, *m_pF3 = nullptr;
    AX_ELEMENT *m_eLeg1 = nullptr, *m_eHalf1 = nullptr, *m_eHalf2 = nullptr, *m_eLeg2 = nullptr;
    std::vector<AX_ELEMENT*> m_vTetraBoundary;
    AX_MESSAGE_CALLBACK m_pfOld = nullptr;
};

// The fillet table takes the mean radius and, on flat faces, class 1; a
// corner is kept only when exactly three fillets border it, and its kind
// follows the sorted radii under the coincidence tolerance 0.1.
TEST_F(MergeFilletCornerBodyTest, CornersAreDetectedAndClassifiedByTheirFillets)
{
    struct Case {
        const char* acName;
        std::vector<double> vdRadius;  // sides 2, 3, 4, 5; 0 no fillet
        size_t nCorner;
        int iKind;
    } const aCase[] = {
        {"all equal within the tolerance", {5, 5.05, 4.98, 0}, 1, 1},
        {"one larger, two equal", {8, 5, 5, 0}, 1, 2},
        {"two equal, one smaller", {8, 8, 5, 0}, 1, 3},
        {"all different", {8, 6, 4, 0}, 1, 4},
        {"two fillets", {5, 5, 0, 0}, 0, 0},
        {"four fillets", {5, 5, 5, 5}, 0, 0},
    };
    KspSTMergeFilletCorner z;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildCube();
        for (size_t i = 0; i < c.vdRadius.size(); ++i)
            if (c.vdRadius[i] > 0)
                MarkFillet(m_zCube.vFace[2 + i], c.vdRadius[i]);
        MarkCorner(m_zCube.vFace[1]);
        SpFilletMap mFillet;
        ASSERT_EQ(0, KspSTMergeFilletCorner::BuildFilletTable(Body(), &mFillet));
        for (size_t i = 0; i < c.vdRadius.size(); ++i) {
            const auto it = mFillet.find(m_zCube.vFace[2 + i]);
            ASSERT_EQ(c.vdRadius[i] > 0, it != mFillet.end());
            if (it != mFillet.end()) {
                EXPECT_EQ(c.vdRadius[i], it->second.dRadius);
                EXPECT_EQ(1, it->second.iKind);
            }
        }
        std::vector<SpFilletCorner> vCorner;
        ASSERT_EQ(0, z.DetectCorners(Body(), mFillet, &vCorner));
        ASSERT_EQ(c.nCorner, vCorner.size());
        if (c.nCorner == 1) {
            EXPECT_EQ(c.iKind, vCorner[0].iType);
            EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCube.vFace[1]}, vCorner[0].vCornerFace);
            EXPECT_EQ(4u, vCorner[0].vBoundaryChain.size());
            EXPECT_FALSE(KspSTMergeFilletCorner::IsMergeTarget(vCorner[0]));  // one face
        }
    }
}

// Sides split where the boundary turns; a run that goes on smoothly over
// the chain's start is put in front, its edges first.
TEST_F(MergeFilletCornerBodyTest, SidesSplitAtTheTurnsOfTheBoundary)
{
    BuildSplitTriangle();
    using Sides = std::vector<std::vector<AX_ELEMENT*>>;
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vBoundary;
        Sides vvSide;
    } const aCase[] = {
        {"from a leg", {m_eLeg1, m_eHalf1, m_eHalf2, m_eLeg2}, {{m_eLeg1}, {m_eHalf1, m_eHalf2}, {m_eLeg2}}},
        {"from the middle of the hypotenuse",
         {m_eHalf2, m_eLeg2, m_eLeg1, m_eHalf1},
         {{m_eHalf1, m_eHalf2}, {m_eLeg2}, {m_eLeg1}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.vvSide, KspSTMergeFilletCorner::SplitSides(c.vBoundary, 1.0));
    }
    BuildCube();
    const std::vector<AX_ELEMENT*> vTop = {m_zCube.vEdge[4], m_zCube.vEdge[5], m_zCube.vEdge[6], m_zCube.vEdge[7]};
    EXPECT_EQ(4u, KspSTMergeFilletCorner::SplitSides(vTop, 1.0).size());
}

// A body without fillet corners: nothing merged, the summary says 0 and
// key 0 paints every face. A colour is turned into the id 100 + 10201 R +
// 101 G + B of its components in whole percent.
TEST_F(MergeFilletCornerBodyTest, NoCornerPaintsEveryFaceWithKey0AndReportsZero)
{
    BuildCube();
    KspSTMergeFilletCorner z;
    z.SetColor(KspSTMergeFilletCorner::COLOR_NOT_MERGED, {255, 0, 128});
    ASSERT_EQ(0, z.MergeRecognisedCorners(Body()));
    for (AX_ELEMENT* pzFace : m_zCube.vFace)
        EXPECT_EQ(100 + 10201 * 100 + 101 * 0 + 50, ColourOf(pzFace));
    ASSERT_EQ(1u, s_vMessage.size());
    EXPECT_EQ(1, s_vMessage[0].first);
    const std::string& str = s_vMessage[0].second;
    ASSERT_GE(str.size(), Summary(0).size());
    EXPECT_EQ(Summary(0), str.substr(str.size() - Summary(0).size()));
}

// A two-face corner with three sides and three neighbours is merged: one
// face on the merged surface replaces the patch, the cut between its faces
// goes, the halves of the hypotenuse join, every boundary edge keeps two
// faces, the new face takes the key-1
// colour or, without it, the first patch face's colour, key 0 paints the
// rest, and the summary counts one.
TEST_F(MergeFilletCornerBodyTest, ATwoFacePatchIsMergedIntoOneFace)
{
    struct Case {
        const char* acName;
        bool bKey1;
        int iNewColour;
    } const aCase[] = {{"key 1", true, 100 + 100}, {"colour of the first patch face", false, 305}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildSplitTriangle();
        for (AX_ELEMENT* p : {m_pF1, m_pF2, m_pF3})
            MarkFillet(p, 2.0);
        MarkCorner(m_pA);
        MarkCorner(m_pB);
        ASSERT_EQ(0, ax_SetFaceDispAttr(m_pA, 4, 305));
        const size_t nEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size();
        KspSTMergeFilletCorner z;
        if (c.bKey1)
            z.SetColor(KspSTMergeFilletCorner::COLOR_MERGED, {0, 0, 255});
        z.SetColor(KspSTMergeFilletCorner::COLOR_NOT_MERGED, {0, 255, 0});
        s_vMessage.clear();
        ASSERT_EQ(0, z.MergeRecognisedCorners(Body()));

        const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
        ASSERT_EQ(4u, vFace.size());
        AX_ELEMENT* pzNew = nullptr;
        for (AX_ELEMENT* p : vFace)
            if (p != m_pF1 && p != m_pF2 && p != m_pF3)
                pzNew = p;
        ASSERT_NE(nullptr, pzNew);
        // The cut goes and the hypotenuse's halves become one edge.
        EXPECT_EQ(nEdge - 2, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        int nNewEdge = 0;
        AX_ELEMENT** apNewEdge = nullptr;
        ASSERT_EQ(0, ax_CollectAllEdgeInFace(pzNew, &nNewEdge, &apNewEdge));
        const std::vector<AX_ELEMENT*> vNewEdge = st_Take(nNewEdge, apNewEdge);
        EXPECT_EQ(3u, vNewEdge.size());
        for (AX_ELEMENT* pzEdge : vNewEdge) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &ap));
            const std::vector<AX_ELEMENT*> v = st_Take(n, ap);
            EXPECT_EQ(2u, v.size());
            EXPECT_NE(v.end(), std::find(v.begin(), v.end(), pzNew));
        }
        EXPECT_EQ(c.iNewColour, ColourOf(pzNew));
        for (AX_ELEMENT* p : {m_pF1, m_pF2, m_pF3})
            EXPECT_EQ(100 + 101 * 100, ColourOf(p));
        ASSERT_FALSE(s_vMessage.empty());
        EXPECT_EQ(1, s_vMessage.back().first);
        EXPECT_NE(std::string::npos, s_vMessage.back().second.find(Summary(1)));
    }
}

// A closed tetrahedron whose bottom is a corner patch of two faces: the
// merge leaves four faces and six edges (the halves of the hypotenuse
// joined), every edge between two faces, and
// the volume 32 / 3 of the tetrahedron (0, 4 e_x, 4 e_y, 4 e_z).
TEST_F(MergeFilletCornerBodyTest, AClosedBodyStaysClosedWithItsVolume)
{
    BuildTetrahedron();
    const double adMeshTol[2] = {0.01, 10.0};
    auto Volume = [&] {
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(p));
        double d = 0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &d, nullptr));
        return d;
    };
    EXPECT_NEAR(32.0 / 3, Volume(), 1e-6);

    KspSTMergeFilletCorner z;
    ASSERT_EQ(0, z.MergeRecognisedCorners(Body()));
    EXPECT_NE(std::string::npos, s_vMessage.back().second.find(Summary(1)));
    EXPECT_EQ(4u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
    EXPECT_EQ(6u, vEdge.size());  // the hypotenuse's halves joined
    for (AX_ELEMENT* pzEdge : vEdge) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &n, &ap));
        EXPECT_EQ(2u, st_Take(n, ap).size());
    }
    EXPECT_NEAR(32.0 / 3, Volume(), 0.01);
}

// One corner of the tetrahedron merged with a step made to fail. Before
// the patch goes, every failure leaves the body written byte for byte as
// before and the record as it was (before the change, a failure after the
// new trimmed surface was made left it behind, and a patch face that could
// not be deleted was passed over: the new face doubled it and the merge
// reported success). After the first face went, the record's lists are
// empty, the faces left keep closed loops and no trimmed surface is left
// without its face.
TEST_F(MergeFilletCornerBodyTest, AFailedStepLeavesNoHalfMadeMerge)
{
    struct Case {
        const char* acName;
        int iStep;
        int nth;
        int iCode;
        size_t nFace;  // 0: the body unchanged
    };
    const Case aCase[] = {
        {"merged surface", 60, 1, 60, 0},
        {"loops of a boundary edge", 61, 1, 61, 0},
        {"uv curve of a boundary edge", 62, 2, 62, 0},
        {"direction flag", 63, 3, 63, 0},
        {"patch loop", 64, 1, 64, 0},
        {"shared vertex", 65, 1, 65, 0},
        {"edges of the second patch face", 66, 2, 66, 0},
        {"surface element", 100, 1, 100, 0},
        {"ids, with the trimmed surface made", 100, 2, 100, 0},
        {"first patch face deleted", 67, 1, 67, 0},
        {"second patch face deleted", 67, 2, 67, 4},
        {"new face built", 100, 3, 100, 3},
    };
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const auto Archive = [&](const char* acName) {
        const std::string strPath = zDir.File(acName);
        EXPECT_EQ(0, ax_WriteBodyToQox(m_pzBody, strPath.c_str()));
        return QrvTestDir::Read(strPath);
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildTetrahedron();
        const std::string strBefore = Archive("before.qox");
        const fictest::BodyPicture zBefore = fictest::BodyPicture::Of(Body());
        SpFilletCorner zCorner;
        zCorner.vCornerFace = {m_pA, m_pB};
        zCorner.vBoundaryChain = m_vTetraBoundary;
        zCorner.iType = 1;
        fictest::StepFailurePlan zPlan;
        zPlan.acOperation = "KspSTMergeFilletCorner::MergeCorner";
        zPlan.iStep = c.iStep;
        zPlan.nth = c.nth;
        KspSTMergeFilletCorner z;
        {
            fictest::ScopedStepFailure zHook(&zPlan);
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iCode, z.MergeCorner(&zCorner));
        }
        EXPECT_EQ(1, zPlan.nFailed) << "the step was not reached";
        const fictest::BodyPicture zAfter = fictest::BodyPicture::Of(Body());
        EXPECT_EQ(0, zAfter.nOpen);
        EXPECT_EQ(0, zAfter.nDoubled);
        EXPECT_EQ(0, zAfter.nFaceless);
        if (c.nFace == 0) {
            EXPECT_EQ(zBefore, zAfter);
            EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pA, m_pB}), zCorner.vCornerFace);
            EXPECT_EQ(m_vTetraBoundary, zCorner.vBoundaryChain);
            EXPECT_EQ(strBefore, Archive("after.qox"));
        } else {
            EXPECT_TRUE(zCorner.vCornerFace.empty());
            EXPECT_TRUE(zCorner.vBoundaryChain.empty());
            EXPECT_EQ(c.nFace, zAfter.mnList.at(AX_LIST_BODY_FACE));
            EXPECT_EQ(c.nFace, zAfter.mnList.at(AX_LIST_BODY_TSUR));
        }
    }
}

// The merges of the test above that fail after the patch went, run on a
// trial's work body: the trial dropped, the original body is written byte
// for byte as before.
TEST_F(MergeFilletCornerBodyTest, AMergeFailedAfterThePatchWentLeavesTheArchiveThroughATrial)
{
    struct Case {
        const char* acName;
        int iStep;
        int nth;
        int iCode;
    };
    const Case aCase[] = {
        {"second patch face deleted", 67, 2, 67},
        {"new face built", 100, 3, 100},
    };
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const auto Archive = [&](const char* acName) {
        const std::string strPath = zDir.File(acName);
        EXPECT_EQ(0, ax_WriteBodyToQox(m_pzBody, strPath.c_str()));
        return QrvTestDir::Read(strPath);
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildTetrahedron();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        const std::string strBefore = Archive("before.qox");
        {
            KelBody4Trial zTrial;
            ASSERT_EQ(0, zTrial.Initialize());
            AX_MAPPING_ARRAY* pzMap = nullptr;
            ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{m_pA, m_pB}, true, &pzMap));
            ASSERT_NE(nullptr, pzMap);
            SpFilletCorner zCorner;
            zCorner.iType = 1;
            for (AX_ELEMENT* p : {m_pA, m_pB})
                zCorner.vCornerFace.push_back(pzMap->Find(AX_MAPPING_ARRAY::FACE, p));
            for (AX_ELEMENT* p : m_vTetraBoundary)
                zCorner.vBoundaryChain.push_back(pzMap->Find(AX_MAPPING_ARRAY::EDGE, p));
            ax_FreeMappingArray(&pzMap);
            for (AX_ELEMENT* p : zCorner.vCornerFace)
                ASSERT_NE(nullptr, p);
            for (AX_ELEMENT* p : zCorner.vBoundaryChain)
                ASSERT_NE(nullptr, p);
            ASSERT_EQ(0, ax_SetCurrentBody(zTrial.GetWorkBody()));
            fictest::StepFailurePlan zPlan;
            zPlan.acOperation = "KspSTMergeFilletCorner::MergeCorner";
            zPlan.iStep = c.iStep;
            zPlan.nth = c.nth;
            KspSTMergeFilletCorner z;
            {
                fictest::ScopedStepFailure zHook(&zPlan);
                QrvErrorLogScope zLog;
                EXPECT_EQ(c.iCode, z.MergeCorner(&zCorner));
            }
            EXPECT_EQ(1, zPlan.nFailed);
            EXPECT_EQ(0, zTrial.Terminate());
        }
        EXPECT_EQ(5u, axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size());
        EXPECT_EQ(strBefore, Archive("after.qox"));
    }
}

// A patch that is not three-sided or not bordered by three faces is left
// as it was (-1) and nothing is painted with key 2.
TEST_F(MergeFilletCornerBodyTest, PatchesThatDoNotQualifyAreLeftUnchanged)
{
    BuildSplitTriangle();
    KspSTMergeFilletCorner z;
    SpFilletCorner zFour;
    zFour.vCornerFace = {m_pA, m_pB};
    zFour.vBoundaryChain = {m_eLeg1, m_eHalf1, m_eHalf2, m_eLeg2};
    zFour.iType = 1;
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vFace, vBoundary;
    } const aCase[] = {
        {"one face", {m_pA}, zFour.vBoundaryChain},
        {"two boundary edges", {m_pA, m_pB}, {m_eLeg1, m_eHalf1}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SpFilletCorner zCorner = zFour;
        zCorner.vCornerFace = c.vFace;
        zCorner.vBoundaryChain = c.vBoundary;
        EXPECT_EQ(-1, z.MergeCorner(&zCorner));
        EXPECT_EQ(c.vFace, zCorner.vCornerFace);
    }
    // Three sides, but the hypotenuse borders two faces.
    BuildSplitTriangle(true);
    SpFilletCorner zCorner = zFour;
    zCorner.vCornerFace = {m_pA, m_pB};
    zCorner.vBoundaryChain = {m_eLeg1, m_eHalf1, m_eHalf2, m_eLeg2};
    EXPECT_EQ(3u, KspSTMergeFilletCorner::SplitSides(zCorner.vBoundaryChain, 1.0).size());
    EXPECT_EQ(-1, z.MergeCorner(&zCorner));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pA, m_pB}), zCorner.vCornerFace);
}

// The merged surface of the split triangle: filled from its three sides
// and refitted to the two patch faces, it lies in their plane, covers the
// triangle (every sampled point inside it, the three corners reached) and
// the gap check passes.
TEST_F(MergeFilletCornerBodyTest, MergedSurfaceSpansTheSplitTriangle)
{
    BuildSplitTriangle();
    const std::vector<std::vector<AX_ELEMENT*>> vvSide = {{m_eLeg1}, {m_eHalf1, m_eHalf2}, {m_eLeg2}};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, sp_CreateMergedSurfaceFrom3SidedFilletCorner(0.01, vvSide, {m_pA, m_pB}, &pzSurface));
    ASSERT_NE(nullptr, pzSurface);
    const double u0 = pzSurface->uknot[pzSurface->uord - 1], u1 = pzSurface->uknot[pzSurface->ucpnt];
    const double v0 = pzSurface->vknot[pzSurface->vord - 1], v1 = pzSurface->vknot[pzSurface->vcpnt];
    std::vector<std::array<double, 3>> vCorner = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    std::vector<double> vNearest(3, 1e9);
    const int n = 20;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double p[3];
            ASSERT_EQ(0, nfSfVect(pzSurface, u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n, 0, p, nullptr, nullptr));
            EXPECT_NEAR(0.0, p[2], 0.01);
            EXPECT_GE(p[0], -0.01);
            EXPECT_GE(p[1], -0.01);
            EXPECT_LE(p[0] + p[1], 4.01);
            for (size_t k = 0; k < 3; ++k)
                vNearest[k] = std::min(vNearest[k], std::hypot(p[0] - vCorner[k][0], p[1] - vCorner[k][1]));
        }
    for (double d : vNearest)
        EXPECT_LT(d, 0.01);
    nfFreNbf(&pzSurface);
    bool bOk = false;
    for (const auto& m : s_vMessage)
        bOk = bOk || (m.first == 3 && m.second.find("OK?(1)") != std::string::npos);
    EXPECT_TRUE(bOk);
}

// Recognition runs under the settings guard: whatever it answers, the
// fillet settings are as they were afterwards.
TEST_F(MergeFilletCornerBodyTest, DoExecuteRestoresTheFilletSettings)
{
    BuildCube();
    ASSERT_EQ(0, sp_SetFilletLargeAngle(1.0));
    ASSERT_EQ(0, sp_SetFilletIntCrvCreationSwitch(0));
    KspSTMergeFilletCorner z;
    QrvErrorLogScope log;
    const int iRc = z.DoExecute(Body());
    EXPECT_TRUE(iRc == 0 || iRc == KspSTMergeFilletCorner::RC_BODY) << iRc;
    EXPECT_EQ(1.0, sp_GetFilletLargeAngle());
    EXPECT_EQ(0, sp_GetFilletIntCrvCreationSwitch());
    EXPECT_EQ(KspSTMergeFilletCorner::RC_BODY, z.DoExecute(nullptr));
    st_SetDefaultFilletSettings();
}

} // namespace
