// Wireframe separation in the format-3 model: object-model parts whose
// kernel B-reps hold a cube with free wire edges and free points, shown
// twice by an assembly.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateWireFrameAll.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;
using Points = std::vector<std::array<double, 3>>;

// Builds small parts and compares the model before and after a separation. World is the main
// measure: it gathers vertex positions over the whole assembly, so an element that is lost,
// doubled or misplaced on its way to a new part shows up as a difference.
class SeparateWireFrameTest : public Qox3AssemblyFixture {
protected:
    // A part named acName: the cube when bCube, three wire edges when
    // bWires, two free points when bPoints.
    _AX_BODY* Part(const char* acName, bool bCube, bool bWires, bool bPoints)
    {
        _AX_BODY* pzBody = bCube ? NewCubeBody() : NewKernelBody();
        BrepBodyBuilder b(pzBody);
        if (bWires) {
            // The first two edges share pzB and the third stands apart, so three edges bring five
            // vertices. They belong to edges and are not free points, which the vertex counts in
            // the tests depend on.
            AX_ELEMENT* pzA = b.AddVertex({3, 0, 0});
            AX_ELEMENT* pzB = b.AddVertex({4, 0, 0});
            b.AddLineEdge(pzA, pzB);
            b.AddLineEdge(pzB, b.AddVertex({4, 1, 0}));
            b.AddLineEdge(b.AddVertex({6, 0, 0}), b.AddVertex({6, 0, 2}));
        }
        if (bPoints) {
            // No edge uses these two vertices, which makes them the free points.
            b.AddVertex({0, 0, 5});
            b.AddVertex({0, 0, 7});
        }
        RepOf(pzBody)->GetOwnerComponent()->SetTextProperty("$Name", acName);
        return pzBody;
    }
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    // The part shown twice by a top assembly.
    void ShowTwice(_AX_BODY* pzBody)
    {
        const auto pzTop = Assembly();
        // Both instances refer to the same tree, so the part's single body is met on two paths.
        const auto pzTree = RepOf(pzBody)->GetOwnerComponent()->GetFirstOccTree();
        Show(pzTop, pzTree, Placement(0.5, 1, false, 1, 2, 3));
        Show(pzTop, pzTree, Placement(1.5, 1, true, -5, 0, 1));
        Top(pzTop, Identity44());
    }
    // Every body's vertices in the world through every path, rounded and
    // sorted, and the names of the components whose bodies are met.
    void World(Points* pvPoint, std::vector<std::string>* pvName)
    {
        std::vector<KxmSmartPtr<mox::KxmOccTree>> vzTop;
        m_pzSession->GetModel()->CollectTopComponentOccTree(&vzTop);
        for (const auto& pzTree : vzTop)
            Walk(pzTree->GetRootOccurrence(), XformOf(m_pzSession->GetModel()->GetModelTopOccInstFor(pzTree)), pvPoint,
                 pvName);
        // Positions reached through different components may differ in the last bits, which would
        // upset both the sorting and the exact comparison. Adding 0.0 turns a negative zero into a
        // plain one.
        for (auto& a : *pvPoint)
            for (double& d : a)
                d = std::round(d * 1e6) / 1e6 + 0.0;
        std::sort(pvPoint->begin(), pvPoint->end());
        std::sort(pvName->begin(), pvName->end());
    }
    // Goes down depth first and multiplies the instance matrices on the way, so m maps the
    // occurrence's own coordinates to the world. A body shown twice adds its points and its name
    // twice.
    static void Walk(const KxmSmartPtr<mox::KxmOccurrence>& pzOcc, const Matrix44& m, Points* pvPoint,
                     std::vector<std::string>* pvName)
    {
        const KxmSmartPtr<KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
        if (!pzRep.IsNull())
            if (_AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep)) {
                const Points v = VertexPoints(pzBody, m.data());
                pvPoint->insert(pvPoint->end(), v.begin(), v.end());
                std::string s;
                pzRep->GetOwnerComponent()->GetTextProperty("$Name", &s);
                pvName->push_back(s);
            }
        for (const auto& pzInst : pzOcc->GetChildOccInstList())
            Walk(pzInst->GetChildOccurrence(), Times(m, XformOf(pzInst)), pvPoint, pvName);
    }
    static int Count(_AX_BODY* pzBody, int iList) { return BrepCount(pzBody, iList); }
    QrvErrorLogScope m_zLog;
};

// The cube has 8 vertices, the wires 5 and the points 2, so two placements give 30 world points.
// Afterwards the same 30 are spread over three parts: 16, 10 and 4.
TEST_F(SeparateWireFrameTest, WiresAndPointsMoveIntoPartsBesideTheSource)
{
    _AX_BODY* pzBody = Part("P", true, true, true);
    ShowTwice(pzBody);
    Points vBefore;
    std::vector<std::string> vNameBefore;
    World(&vBefore, &vNameBefore);
    ASSERT_EQ((std::vector<std::string>{"P", "P"}), vNameBefore);

    ASSERT_EQ(0, q3_SeparateWireFrameAll(1, 1)) << ErrorStackText();
    Points vAfter;
    std::vector<std::string> vNameAfter;
    World(&vAfter, &vNameAfter);
    EXPECT_EQ((std::vector<std::string>{"P", "P", "P_PT", "P_PT", "P_WF", "P_WF"}), vNameAfter)
        << "both new parts are placed wherever the part is";
    EXPECT_EQ(vBefore, vAfter) << "every point stays where it was in the world";
    // The counts are those of a bare cube: 6 faces, 12 edges and 8 vertices, with the 3 wires and
    // their 5 vertices and the 2 points gone.
    EXPECT_EQ(6, Count(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(12, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(CheckClosedShell(pzBody));

    // Now P has nothing loose, P_WF holds wires alone and P_PT points alone, so the three bodies
    // meet the three conditions under which nothing moves.
    ASSERT_EQ(0, q3_SeparateWireFrameAll(1, 1));
    std::vector<std::string> vNameAgain;
    Points vAgain;
    World(&vAgain, &vNameAgain);
    EXPECT_EQ(vNameAfter, vNameAgain) << "a second run changes nothing";
}

// Covers bodies without a solid. In W the 3 wires are the whole content and stay; in M there are 3
// wires and 2 points, so nLoose equals the top-level count and only the points leave.
TEST_F(SeparateWireFrameTest, OnlyWiresStayAndWiresWithPointsGiveThePointsAway)
{
    _AX_BODY* pzWires = Part("W", false, true, false);
    ASSERT_EQ(0, q3_SeparateWireFrameInBody(pzWires, 1)) << ErrorStackText();
    EXPECT_EQ(3, Count(pzWires, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1u, ModelBodies().size()) << "no new body";

    _AX_BODY* pzMixed = Part("M", false, true, true);
    ASSERT_EQ(0, q3_SeparateWireFrameInBody(pzMixed, 1)) << ErrorStackText();
    EXPECT_EQ(3, Count(pzMixed, AX_LIST_BODY_EDGE));
    EXPECT_EQ(5, Count(pzMixed, AX_LIST_BODY_VERTEX)) << "the edges' vertices stay, the points go";
    const std::vector<_AX_BODY*> vpzAll = ModelBodies();
    // W, M and the new part make three; the new body is expected last, hence index 2 below.
    ASSERT_EQ(3u, vpzAll.size());
    std::string strName;
    RepOf(vpzAll[2])->GetOwnerComponent()->GetTextProperty("$Name", &strName);
    EXPECT_EQ("M_PT", strName);
    EXPECT_EQ(2, Count(vpzAll[2], AX_LIST_BODY_VERTEX));
}

// Three ways to get no new part: the nominal mark stops the step, mode 0 returns at once, and mode
// 3 deletes what would have moved.
TEST_F(SeparateWireFrameTest, NominalRepsModeZeroAndModeThreeMoveNothing)
{
    _AX_BODY* pzNominal = Part("N", true, true, true);
    RepOf(pzNominal)->SetIntegerProperty("$Nominal", 1);
    ASSERT_EQ(0, q3_SeparateWireFrameAll(1, 0)) << ErrorStackText();
    EXPECT_EQ(1u, ModelBodies().size());
    // The 12 edges of the cube and the 3 wires are still together.
    EXPECT_EQ(12 + 3, Count(pzNominal, AX_LIST_BODY_EDGE));

    _AX_BODY* pzBody = Part("P", true, true, true);
    ASSERT_EQ(0, q3_SeparateWireFrameInBody(pzBody, 0));
    // The two bodies are the nominal part and P itself, and the number must stay the same after
    // mode 3.
    EXPECT_EQ(2u, ModelBodies().size());
    ASSERT_EQ(0, q3_SeparateWireFrameInBody(pzBody, 3)) << ErrorStackText();
    EXPECT_EQ(2u, ModelBodies().size()) << "everything loose was deleted first";
    EXPECT_EQ(12, Count(pzBody, AX_LIST_BODY_EDGE));
    // Of 15 vertices the 2 free points go in the vertex pass. The 5 at the wire ends are not
    // isolated at that time, so they have to vanish with their edges in the second pass.
    EXPECT_EQ(8, Count(pzBody, AX_LIST_BODY_VERTEX));
}

TEST_F(SeparateWireFrameTest, TheCollectorTakesLoadedPartBrepsOnly)
{
    _AX_BODY* pzLoaded = Part("L", true, false, false);
    _AX_BODY* pzUnloaded = Part("U", true, false, false);
    const auto pzTop = Assembly();
    Show(pzTop, RepOf(pzLoaded)->GetOwnerComponent()->GetFirstOccTree(), Identity44());
    Show(pzTop, RepOf(pzUnloaded)->GetOwnerComponent()->GetFirstOccTree(), Identity44());
    Top(pzTop, Identity44());
    UnloadCubes(pzUnloaded);
    vuq::KclLeafBrepCollector zAll, zLoaded;
    ASSERT_TRUE(zAll.Visit(m_pzSession.Get()));
    ASSERT_TRUE(zLoaded.VisitLoaded(m_pzSession.Get()));
    // The order counts as well: the parts were shown in the order L, U, and the collector keeps
    // the order of first meeting.
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmCompRep>>{RepOf(pzLoaded), RepOf(pzUnloaded)}), zAll.CompReps())
        << "each once, assembly reps never";
    EXPECT_EQ((std::vector<KxmSmartPtr<KxmCompRep>>{RepOf(pzLoaded)}), zLoaded.CompReps());

    // Without the filter the unloaded part is loaded for the step and
    // unloaded again.
    const int nLoad = TstCubeData::s_nLoad;
    ASSERT_EQ(0, q3_SeparateWireFrameAll(1, 0)) << ErrorStackText();
    // Exactly one more load: U is loaded for the step, while L is found loaded and not read again.
    // U holds only a cube, so this also shows that unloading does not depend on anything having
    // moved.
    EXPECT_EQ(nLoad + 1, TstCubeData::s_nLoad);
    EXPECT_FALSE(RepOf(pzUnloaded)->IsLoadedInVuq());
    EXPECT_TRUE(RepOf(pzLoaded)->IsLoadedInVuq());
}

// The B-rep's equality with its polygon form goes only when elements
// leave the B-rep.
TEST_F(SeparateWireFrameTest, ThePolygonEqualityStaysWhileNothingMoves)
{
    // Gives the part a polygon representation in the same component and ties it to the B-rep as
    // equal. GetAllEqualCompRep is used for its returned count.
    const auto equalTo = [this](_AX_BODY* pzBody) {
        const KxmSmartPtr<KxmCompRep> pzBrep = RepOf(pzBody);
        const KxmSmartPtr<KxmCompRep> pzPolygon =
            mox::MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzPolygon->SetCompRepTypeName("PolygonRep");
        pzBrep->GetOwnerComponent()->GetComponentScope()->AddRepresentation(pzPolygon);
        pzBrep->AddEqualCompRep(pzPolygon);
        EXPECT_EQ(1, pzBrep->GetAllEqualCompRep(nullptr));
        return pzBrep;
    };
    // S has nothing loose and keeps its one equality; L gives away three wires and must end with
    // none.
    const KxmSmartPtr<KxmCompRep> pzSolid = equalTo(Part("S", true, false, false));
    const KxmSmartPtr<KxmCompRep> pzLoose = equalTo(Part("L", true, true, false));
    ASSERT_EQ(0, q3_SeparateWireFrameAll(1, 1)) << ErrorStackText();
    EXPECT_EQ(1, pzSolid->GetAllEqualCompRep(nullptr));
    EXPECT_EQ(0, pzLoose->GetAllEqualCompRep(nullptr));
}

}  // namespace
