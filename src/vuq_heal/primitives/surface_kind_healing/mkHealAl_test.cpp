// Healing every face of a body by its surface kind: the unit cube with one
// edge drifted off its two faces, with plane, trimmed free-form and
// full-boundary faces; what needs nothing, or may not change, stays.
#include "vuq_heal/primitives/surface_kind_healing/mkHealAl.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace.h"

#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include "nurbs/zb/zb_tolerance.h"

namespace {

// The uv-curves' boundary flags of every face.
enum class Flags { Kept, OnNoSide, OnSides };

class HealAllFacesTest : public healtest::HealEdgeFixture {
protected:
    // The cube's vertical edge at the origin, on x = 0 and y = 0, moved by
    // (0.03, 0.04, 0).
    AX_ELEMENT* DriftedEdge(bool bPlanes, Flags eFlags)
    {
        Cube(axtest::BREP_CUBE_ALL, bPlanes);
        SetFlags(eFlags);
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        Drift(pEdge, {0.03, 0.04, 0.0});
        return pEdge;
    }
    void SetFlags(Flags eFlags)
    {
        if (eFlags == Flags::Kept)
            return;
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, eFlags == Flags::OnSides ? SideFlag(pUvc) : 0));
    }
    std::vector<int> EdgeModifyNumbers() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pEdge : m_zCube.vEdge)
            v.push_back(ModifyNumber(pEdge));
        return v;
    }
    std::vector<AX_ELEMENT*> FacesOf(AX_ELEMENT* pEdge) const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
            AX_ELEMENT* pFace = nullptr;
            EXPECT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
            v.push_back(pFace);
        }
        return v;
    }
    static int FormOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        int iForm = -2;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        EXPECT_EQ(0, ac_GetNbfType(pz, &iForm));
        return iForm;
    }
};

// Planes and trimmed faces bring the edge back onto both faces; faces on
// their full boundaries are visited a second time, after all others, and
// the edge's gap is marked on them for a later fit of the surfaces.
TEST_F(HealAllFacesTest, DriftedEdgeIsHealedByTheRoutineOfItsFacesKind)
{
    struct Case {
        const char* acName;
        bool bPlanes;
        Flags eFlags;
        int nVisits;     // "Checking Face" messages
        bool bOntoFaces; // else marked
    };
    const Case azCase[] = {
        {"planes", true, Flags::Kept, 6, true},
        {"trimmed free-form faces", false, Flags::OnNoSide, 6, true},
        {"free-form faces on their full boundaries", false, Flags::OnSides, 12, false},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pEdge = DriftedEdge(c.bPlanes, c.eFlags);
        ASSERT_GT(SurfaceGap(pEdge), 0.02);
        msgtest::MessageCapture zMessages(6);
        ASSERT_EQ(0, mkHealAl(m_adTol, m_pzBody, 1));
        EXPECT_EQ(c.nVisits, msgtest::MessageCapture::Count("Checking Face["));
        EXPECT_EQ(c.nVisits / 6, msgtest::MessageCapture::Count("Checking Face[0], ID=["));
        if (c.bOntoFaces) {
            EXPECT_LT(SurfaceGap(pEdge), 1e-9);
        } else {
            int nMarked = 0;
            for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
                int bMarked = 0;
                ASSERT_LE(hl_IsGapMarkedUvc(pUvc, &bMarked), 0);
                nMarked += bMarked;
            }
            EXPECT_GE(nMarked, 1);
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

TEST_F(HealAllFacesTest, CleanCubeStaysAsItIs)
{
    for (Flags eFlags : {Flags::Kept, Flags::OnNoSide, Flags::OnSides}) {
        Cube(axtest::BREP_CUBE_ALL, eFlags == Flags::Kept);
        SetFlags(eFlags);
        const std::vector<int> vBefore = EdgeModifyNumbers();
        double adPair[2] = {0, 0}, dFit = 0.0;
        ASSERT_EQ(0, nfGetTol(adPair, &dFit));
        ASSERT_EQ(0, mkHealAl(m_adTol, m_pzBody, 0));
        EXPECT_EQ(vBefore, EdgeModifyNumbers());
        double adAfter[2] = {0, 0}, dFitAfter = 0.0;
        ASSERT_EQ(0, nfGetTol(adAfter, &dFitAfter));
        EXPECT_EQ(adPair[0], adAfter[0]);
        EXPECT_EQ(adPair[1], adAfter[1]);
        EXPECT_EQ(dFit, dFitAfter);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// Faces that may not change are neither visited nor healed; the edge
// between them keeps its gap.
TEST_F(HealAllFacesTest, ForbiddenFacesAreLeft)
{
    AX_ELEMENT* pEdge = DriftedEdge(true, Flags::Kept);
    for (AX_ELEMENT* pFace : FacesOf(pEdge))
        ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, 1));
    const int nBefore = ModifyNumber(pEdge);
    msgtest::MessageCapture zMessages(6);
    ASSERT_EQ(0, mkHealAl(m_adTol, m_pzBody, 1));
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    EXPECT_GT(SurfaceGap(pEdge), 0.02);
    EXPECT_EQ(4, msgtest::MessageCapture::Count("Checking Face["));
}

// A face on an infinite plane is not healed itself; its neighbour heals
// the edge against it as a plane, and the infinite plane keeps its form.
TEST_F(HealAllFacesTest, InfinitePlaneIsHealedAgainstAsAPlaneAndKeepsItsForm)
{
    AX_ELEMENT* pEdge = DriftedEdge(true, Flags::Kept);
    AX_ELEMENT* pInfinite = FacesOf(pEdge).at(0);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pInfinite, &pz));
    ASSERT_EQ(0, ac_SetNbfType(pz, 8));
    msgtest::MessageCapture zMessages(6);
    ASSERT_EQ(0, mkHealAl(m_adTol, m_pzBody, 1));
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_EQ(8, FormOf(pInfinite));
    EXPECT_EQ(1, FormOf(FacesOf(pEdge).at(1)));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// With switch 254 on, the faces with free edges are tested for
// self-intersection first; a flat open box does not meet itself, so its
// free edge is still projected onto its plane.
TEST_F(HealAllFacesTest, FreeEdgeOfAnOpenBoxComesBackWithTheSelfIntersectionTestOn)
{
    for (int iSwitch : {0, 1}) {
        SCOPED_TRACE(iSwitch);
        ax_SetSwitch(AX_SW_NO_PROJECT_FREE_EDGE_ON_SELFINT_FACE, iSwitch);
        Cube(axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), false);
        SetFlags(Flags::OnNoSide);
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        Drift(pEdge, {0.0, 0.04, 0.0});
        ASSERT_EQ(1u, UvcsOf(pEdge).size());
        ASSERT_EQ(0, mkHealAl(m_adTol, m_pzBody, 1));
        EXPECT_LT(SurfaceGap(pEdge), 1e-6);
    }
}

TEST_F(HealAllFacesTest, BodyWithoutFacesAndNullArguments)
{
    EXPECT_EQ(0, mkHealAl(m_adTol, NewBody(), 1));
    EXPECT_EQ(1, mkHealAl(nullptr, NewBody(), 1));
    EXPECT_EQ(1, mkHealAl(m_adTol, nullptr, 1));
    Cube();
    for (int iRc : {mkHelPln(m_adTol, nullptr, nullptr), mkHelAna(m_adTol, nullptr, 0, nullptr),
                    mkHelTrm(m_adTol, nullptr, 0, 0, nullptr), mkHelFul(nullptr, m_zCube.vFace[0], 0, nullptr)})
        EXPECT_EQ(1, iRc);
}

// Edges and trimmed surfaces added after the marks were made get marks of
// their own when the marks grow.
TEST_F(HealAllFacesTest, MarksGrowWithTheBodysIds)
{
    Cube();
    MkHelMarks zMarks(m_pzBody);
    ASSERT_EQ(0, zMarks.Grow());
    const int32_t iLast = axtest::BrepIdOf(m_zCube.vEdge.back());
    zMarks.EdgeMarks()[iLast] = 2;
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pNew = zBuilder.AddLineEdge(zBuilder.AddVertex({2, 0, 0}), zBuilder.AddVertex({3, 0, 0}));
    const int32_t iNew = axtest::BrepIdOf(pNew);
    ASSERT_GT(iNew, iLast);
    EXPECT_EQ(0, zMarks.EdgeMark(iNew));
    ASSERT_EQ(0, zMarks.Grow());
    zMarks.EdgeMarks()[iNew] = 1;
    EXPECT_EQ(1, zMarks.EdgeMark(iNew));
    EXPECT_EQ(2, zMarks.EdgeMark(iLast));
    EXPECT_EQ(0, zMarks.EdgeMark(iNew + 1000));
    EXPECT_EQ(0, zMarks.SurfaceMark(-1));
    // The marks go from one face healer to the next: an edge healed from
    // one face is not tried again from the other.
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    Drift(pEdge, {0.03, 0.04, 0.0});
    ASSERT_EQ(0, mkHelPln(m_adTol, FacesOf(pEdge).at(0), &zMarks));
    EXPECT_NE(0, zMarks.EdgeMark(axtest::BrepIdOf(pEdge)));
    EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    Drift(pEdge, {0.03, 0.04, 0.0});
    ASSERT_EQ(0, mkHelPln(m_adTol, FacesOf(pEdge).at(1), &zMarks));
    EXPECT_GT(SurfaceGap(pEdge), 0.02);
}

} // namespace
