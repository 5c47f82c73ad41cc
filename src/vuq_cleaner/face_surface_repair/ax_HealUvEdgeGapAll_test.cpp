// UV gap healing per face (model tolerance 0: 0.01) on the unit cube whose
// front face (y = 0) has the UV curve of its edge at x = 1 moved 0.05 into
// the face, on a square face with a degenerate edge at a corner, and on the
// half sphere with its degenerate pole edge.
#include "vuq_cleaner/face_surface_repair/ax_HealUvEdgeGapAll.h"

#include "vuq_check/items/UvLoopGapTestSupport.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kMove = 0.05;
constexpr double kTol0 = 0.01;

class HealUvEdgeGapTest : public healtest::HealBodyFixture {
public:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Front() const { return m_zCube.vFace.at(2); }
    // The front face's UV curve of the edge (1,0,0)-(1,0,1).
    AX_ELEMENT* FrontUvc() const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFromFaceAndEdge(Front(), m_zCube.vEdge.at(9), &p));
        return p;
    }

protected:
    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }

    // Check 192 over every face of the body; no face keeps a record.
    int BodyLoopGaps() const
    {
        int n = 0;
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            n += uvgaptest::LoopGaps(pFace, kTol0);
        return n;
    }
    int Records() const
    {
        size_t n = 0;
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            n += uvgaptest::Records(pFace, AX_CHECK_LOOP_GAP_WITH_UV3D).size();
        return static_cast<int>(n);
    }
    // The largest gap between the UV-3D curves of an edge's two UV curves.
    double LargestEdgeGap() const
    {
        double dMax = 0.0;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            const std::vector<AX_ELEMENT*> v = axtest::UvcsOf(pEdge);
            if (v.size() != 2)
                continue;
            double dGap = -1.0;
            EXPECT_EQ(0, ax_CheckUv3dGapBetweenUvc(m_adTol, 0.0, 0, 1, v[0], v[1], &dGap, nullptr));
            dMax = std::max(dMax, dGap);
        }
        return dMax;
    }

    // The square [0, 1] x [0, 1] at z = 0 on a plane, its loop through a
    // degenerate edge at the corner (1, 0, 0) whose UV curve carries the
    // boundary flag given; the UV curve of the side x = 1 is moved by
    // dSide into the face. zSides holds the four sides as edges.
    struct Square {
        axtest::BrepHandles zSides;
        AX_ELEMENT* pFace = nullptr;
        AX_ELEMENT* pDegen = nullptr;
    };
    Square SquareWithCornerEdge(int iFlag, double dSide)
    {
        Square z;
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0})};
        AX_ELEMENT* e[4] = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[3], v[2]),
                            b.AddLineEdge(v[0], v[3])};
        z.pDegen = b.AddLineEdge(v[1], v[1]);
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(z.pDegen, &pCurve));
        EXPECT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
        z.pFace = fptest::AddFaceOnSurface(b, nullptr, geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                           {{e[0], 1, {0, 0}, {1, 0}, 1},
                                            {z.pDegen, 1, {1, 0}, {1, 0}, iFlag},
                                            {e[1], 1, {1, 0}, {1, 1}, 4},
                                            {e[2], -1, {0, 1}, {1, 1}, 2},
                                            {e[3], -1, {0, 0}, {0, 1}, 3}});
        z.zSides.vEdge.assign(e, e + 4);
        if (dSide != 0.0)
            uvgaptest::ShiftUvc(axtest::UvcsOf(e[1]).at(0), dSide);
        return z;
    }

    // What the step does first on every face.
    void ComputeUvcs() const
    {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_stfcpu(pFace));
    }

    bool EdgeExists(int32_t iId) const
    {
        AX_ELEMENT* p = nullptr;
        return ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iId, &p) == 0 && p != nullptr;
    }
};

// The moved UV curve leaves a gap at each of its ends. Through the body
// entry, the model entry and the driver's row alike, the front face's UV
// geometry is rebuilt from its edges: no loop gap, the UV-3D curves of each
// edge agree, and no gap record stays on any face.
TEST_F(HealUvEdgeGapTest, MovedUvCurveHasItsFaceRebuilt)
{
    struct Case {
        const char* acName;
        std::function<int(HealUvEdgeGapTest&)> fnRun;
    };
    const Case azCase[] = {
        {"body", [](HealUvEdgeGapTest& t) { return ax_HealUvEdgeGapInBody(t.Body()); }},
        {"model", [](HealUvEdgeGapTest&) { return ax_HealUvEdgeGapAll(); }},
        {"face", [](HealUvEdgeGapTest& t) { return ax_HealUvEdgeGapInFace(t.Front()); }},
        {"driver, body",
         [](HealUvEdgeGapTest& t) {
             ax_SetSwitch(AX_SW_FIT_VERTEX_UV3D, 1);
             const int iRc = st_RunHealStepByName("Exec_HealUvEdgeGapAll", {AX_HEAL_TARGET_BODY, t.Body()});
             ax_SetSwitch(AX_SW_FIT_VERTEX_UV3D, 0);
             return iRc;
         }},
        {"driver, model",
         [](HealUvEdgeGapTest&) {
             ax_SetSwitch(AX_SW_FIT_VERTEX_UV3D, 1);
             const int iRc = st_RunHealStepByName("Exec_HealUvEdgeGapAll", {AX_HEAL_TARGET_MODEL, nullptr});
             ax_SetSwitch(AX_SW_FIT_VERTEX_UV3D, 0);
             return iRc;
         }},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        CleanCube();
        uvgaptest::ShiftUvc(FrontUvc(), kMove);
        ASSERT_EQ(2, BodyLoopGaps());
        ASSERT_NEAR(kMove, LargestEdgeGap(), 1e-9);
        EXPECT_EQ(0, c.fnRun(*this));
        EXPECT_EQ(0, Errors());
        EXPECT_EQ(0, Records());
        EXPECT_EQ(0, BodyLoopGaps());
        EXPECT_LT(LargestEdgeGap(), 1e-6);
        EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(m_zCube, Front(), 1e-6));
        // The UV-3D curves are made again with the UV curves.
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(axtest::BrepListOf(Front(), AX_LIST_FACE_LOOP).at(0),
                                                   AX_LIST_LOOP_UVC)) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            NW_CURVE* pz3D = nullptr;
            EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pz3D));
            EXPECT_NE(nullptr, pz3D);
        }
    }
}

// A clean cube keeps its archive once its faces' UV curves have been
// computed (their first computation writes marks of its own); a face
// marked forbid-change keeps its moved UV curve (its worker answers -100,
// which the walk passes over).
TEST_F(HealUvEdgeGapTest, CleanAndForbiddenFacesAreLeftAsTheyWere)
{
    CleanCube();
    ComputeUvcs();
    axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_HealUvEdgeGapInBody(Body()));
    EXPECT_EQ(0, ax_HealUvEdgeGapAll());
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());

    CleanCube();
    uvgaptest::ShiftUvc(FrontUvc(), kMove);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(Front(), AX_FORBID_TYPE_PLAIN));
    ComputeUvcs();
    vBefore = Archive();
    EXPECT_EQ(-100, ax_HealUvEdgeGapInFace(Front()));
    EXPECT_EQ(0, ax_HealUvEdgeGapInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(2, BodyLoopGaps());
}

// A face whose UV curves cannot be computed (the left face's upright edge
// moved 0.05 off the front face, its UV curves removed) fails with its
// code and a record, and the walk goes on: the back face with a moved UV
// curve is rebuilt all the same, and the body entry answers 0.
TEST_F(HealUvEdgeGapTest, FailingFaceIsLoggedAndTheWalkGoesOn)
{
    DriftedCube(8, {0, kMove, 0});
    ASSERT_EQ(0, ax_RemoveEdgeUvGeometry(m_zCube.vEdge.at(8)));
    AX_ELEMENT* pBack = m_zCube.vFace.at(4);
    AX_ELEMENT* pBackUvc = nullptr;
    ASSERT_EQ(0, ax_GetUvcFromFaceAndEdge(pBack, m_zCube.vEdge.at(11), &pBackUvc));
    uvgaptest::ShiftUvc(pBackUvc, kMove);
    ASSERT_EQ(2, uvgaptest::LoopGaps(pBack, kTol0));
    EXPECT_EQ(12, ax_HealUvEdgeGapInFace(Front()));
    EXPECT_GT(Errors(), 0);
    EXPECT_EQ(0, ax_HealUvEdgeGapInBody(Body()));
    erClear();
    EXPECT_EQ(0, uvgaptest::LoopGaps(pBack, kTol0));
    EXPECT_EQ(0, Records());
}

// The gap walk goes on past a loop without a gap: a gap in the inner loop
// alone has the face rebuilt as well as one in the outer loop, or in both.
TEST_F(HealUvEdgeGapTest, EveryLoopOfTheFaceIsChecked)
{
    for (const unsigned uMoved : {1u, 2u, 3u}) {
        SCOPED_TRACE("moved in loops " + std::to_string(uMoved));
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
        // A square hole in the front face (y = 0), x and z in [0.4, 0.6].
        AX_ELEMENT* v[4] = {b.AddVertex({0.4, 0, 0.4}), b.AddVertex({0.6, 0, 0.4}), b.AddVertex({0.6, 0, 0.6}),
                            b.AddVertex({0.4, 0, 0.6})};
        AX_ELEMENT* e[4] = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[2], v[3]),
                            b.AddLineEdge(v[3], v[0])};
        b.AddLoop(Front(), {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}}, 1);
        if (uMoved & 1u)
            uvgaptest::ShiftUvc(FrontUvc(), kMove);
        if (uMoved & 2u)
            uvgaptest::ShiftUvc(axtest::UvcsOf(e[1]).at(0), 0.02);
        ASSERT_EQ(uMoved == 3u ? 4 : 2, BodyLoopGaps());
        EXPECT_EQ(0, ax_HealUvEdgeGapInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_EQ(0, Records());
        EXPECT_EQ(0, BodyLoopGaps());
        EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(b.Handles(), Front(), 1e-6));
    }
}

// Degenerate edges: one whose UV curve lies on no pole of the surface goes
// with its UV curve, and the face's UV geometry is computed afresh (the
// square's side moved by 0.005, within the gap tolerance, lies on its edge
// again); one flagged on a side of the surface's range stays, and so does
// one of undecided flag whose 2D curve lies on a pole (the sphere's pole
// edge, as a reader may leave it), while an undecided one at a plane's
// corner goes.
TEST_F(HealUvEdgeGapTest, DegenerateEdgesOnNoPoleAreRemoved)
{
    struct Case {
        const char* acName;
        bool bSphere;
        int iFlag;
        bool bKept;
    };
    const Case azCase[] = {
        {"square, no side", false, 0, false},
        {"square, undecided", false, -1, false},
        {"square, on the side u = 1", false, 4, true},
        {"sphere pole, on the side v = 1", true, 2, true},
        {"sphere pole, no side", true, 0, false},
        {"sphere pole, undecided", true, -1, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pDegen = nullptr;
        AX_ELEMENT* pFace = nullptr;
        Square zSquare;
        if (c.bSphere) {
            const Sphere& z = HalfSphere();
            pDegen = z.vEdge[2];
            pFace = z.pFace;
        } else {
            zSquare = SquareWithCornerEdge(c.iFlag, 0.005);
            pDegen = zSquare.pDegen;
            pFace = zSquare.pFace;
        }
        // The flag as the step finds it: the UV curves' computation decides
        // undecided flags.
        ComputeUvcs();
        ASSERT_EQ(0, ax_SetUvcBndFlag(axtest::UvcsOf(pDegen).at(0), c.iFlag));
        const int32_t iDegen = axtest::BrepIdOf(pDegen);
        AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
        const size_t nUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).size();
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, Errors());
        EXPECT_EQ(0, ax_HealUvEdgeGapInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_EQ(c.bKept, EdgeExists(iDegen));
        EXPECT_EQ(0, BodyLoopGaps());
        if (c.bSphere) {
            // The rebuilt face has a pole edge again where one went.
            EXPECT_EQ(nUvc, axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).size());
            // A decided flag is all the step reads.
            if (c.iFlag > 0) {
                EXPECT_TRUE(vBefore == Archive());
            }
            continue;
        }
        EXPECT_EQ(c.bKept ? nUvc : nUvc - 1, axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).size());
        // The moved side is back on its edge only where the face was rebuilt.
        EXPECT_EQ(c.bKept, !axtest::FaceUvcsLieOnEdges(zSquare.zSides, pFace, 1e-6));
    }
}

// The body entry finds its face again in the body it is given, also when
// another body is current: the square that lost its illegal degenerate
// edge is rebuilt all the same, and the current body stays current.
TEST_F(HealUvEdgeGapTest, FaceIsFoundAgainInItsOwnBody)
{
    const Square z = SquareWithCornerEdge(0, 0.005);
    ComputeUvcs();
    ASSERT_EQ(0, ax_SetUvcBndFlag(axtest::UvcsOf(z.pDegen).at(0), 0));
    const int32_t iDegen = axtest::BrepIdOf(z.pDegen);
    _AX_BODY* pzSquare = m_pzBody;
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    EXPECT_EQ(0, ax_HealUvEdgeGapInBody(reinterpret_cast<AX_ELEMENT*>(pzSquare)));
    EXPECT_EQ(0, Errors());
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    EXPECT_FALSE(EdgeExists(iDegen));
    EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(z.zSides, z.pFace, 1e-6));
}

}  // namespace
