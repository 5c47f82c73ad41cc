// Continuity along edges: the stored mark short-cuts the check, degenerate
// edges get none, a cube's edge is a crease, tangent faces are G1 and two
// halves of one cylinder G2, G1 edges list their neighbours, and new
// geometry keeps the continuity of two coplanar faces but not of a cube's
// corner.
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepObjectOf;

// In the order the checks take them: 1e-4 for point coincidence, 1e-12 for underflow and 1e-3 for
// fitting.
const double kTol[3] = {1e-4, 1e-12, 1e-3};

class ContinuityCheckTest : public axtest::BrepCubeFixture {
protected:
    // Hands out the curve the edge already has, so a test can offer it as the new curve and leave
    // the geometry as it was. The cast is needed because the check takes a non-const pointer.
    NW_CURVE* CurveOf(AX_ELEMENT* pEdge) const
    {
        return const_cast<NW_CURVE*>(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->GetCurveForVuqInternalUse());
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(ContinuityCheckTest, AStoredMarkIsReturnedWithoutCheckingAgain)
{
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge[0], 0));
    // -5 is none of the documented marks, so the comparison below also shows that the output was
    // written.
    int iContinuity = -5;
    ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(kTol, 1.0, 0.01, 0.1, m_zCube.vEdge[0], 2, &iContinuity));
    EXPECT_EQ(iContinuity, 0);
}

TEST_F(ContinuityCheckTest, ADegenerateEdgeGetsNoMark)
{
    // The edge keeps its curve; the degenerate flag alone has to lead to the answer -1.
    BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[1])->GetCurve()->SetDegenerateForVuqInternalUse(1);
    int iContinuity = 5;
    ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(kTol, 1.0, 0.01, 0.1, m_zCube.vEdge[1], 1, &iContinuity));
    EXPECT_EQ(iContinuity, -1);
    // The answer -1 goes to the caller only. Without a stored property, the edge can still be
    // checked afresh once it stops being degenerate.
    int32_t i = 0;
    EXPECT_FALSE(BrepObjectOf<mox::KxmBrepEdge>(m_zCube.vEdge[1])
                     ->GetIntegerProperty(mox::KxmPropertyKey("$Continuity"), &i));
    EXPECT_EQ(99, ax_CheckEdgeOfGXContinuousFaces(kTol, 1.0, 0.01, 0.1, m_zCube.vEdge[1], 1, nullptr));
    EXPECT_EQ(99, ax_CheckEdgeOfGXContinuousFaces(kTol, 1.0, 0.01, 0.1, nullptr, 1, &iContinuity));
}

TEST_F(ContinuityCheckTest, TheG1EdgesOfAFaceComeWithTheFaceOnTheOtherSide)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    std::vector<AX_ELEMENT*> vEdge;
    // One entry per uv-curve of the face's first loop, in loop order. The marks below are assigned
    // by this index, so the test knows which edges to expect back.
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC))
        vEdge.push_back(axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()));
    ASSERT_EQ(vEdge.size(), 4u);
    // Marking all four edges makes the listing rest on stored marks instead of the cube's
    // geometry, which would give 0 everywhere. Marks 1 and 2 both count as G1 and 0 does not, so
    // edges 0 and 2 are expected.
    const int aiMark[4] = {1, 0, 2, 0};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(vEdge[i], aiMark[i]));
    int n = 0;
    AX_ELEMENT **apEdge = nullptr, **apNeighbour = nullptr;
    ASSERT_EQ(0, ax_GetAllG1EdgeInFace(kTol, 1.0, pFace, &n, &apEdge, &apNeighbour));
    ASSERT_EQ(n, 2);
    for (int i = 0; i < n; ++i) {
        // Accepts the two edges in either order, so the test does not depend on where the face's
        // edge list begins.
        EXPECT_TRUE(apEdge[i] == vEdge[0] || apEdge[i] == vEdge[2]);
        EXPECT_NE(apNeighbour[i], pFace);
        // The neighbour must be one of the two faces that use the edge and, by the check above,
        // not the face itself, which leaves just the face on the other side.
        std::vector<AX_ELEMENT*> vFaces;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(apEdge[i], AX_LIST_EDGE_UVC))
            vFaces.push_back(axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetLoop()->GetFace()));
        EXPECT_TRUE(apNeighbour[i] == vFaces[0] || apNeighbour[i] == vFaces[1]);
    }
    // The two arrays belong to the caller, while the elements they point to remain part of the
    // cube. ax_free takes the address of a void pointer, hence the detour through pv.
    void* pv = apEdge;
    ax_free(&pv);
    pv = apNeighbour;
    ax_free(&pv);
    EXPECT_EQ(1, ax_GetAllG1EdgeInFace(kTol, 1.0, pFace, nullptr, &apEdge, &apNeighbour));
    // An edge passed in place of a face fails as soon as its edges are to be listed, which is code
    // 11.
    EXPECT_EQ(11, ax_GetAllG1EdgeInFace(kTol, 1.0, m_zCube.vEdge[0], &n, &apEdge, &apNeighbour));
}

TEST_F(ContinuityCheckTest, ACubeCornerCannotKeepAG1Mark)
{
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    int bKeep = -1;
    // This call has to come before the mark is set: it shows the answer for an edge that has no
    // continuity to lose.
    ASSERT_EQ(0, ax_CheckNewNbcKeepContinuity(pEdge, CurveOf(pEdge), &bKeep));
    EXPECT_EQ(bKeep, 1) << "an unmarked edge keeps whatever it gets";
    // The mark claims tangent faces although they meet at a right angle. The tangent test now runs
    // and must answer 0, even though the curve offered is the edge's own.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(pEdge, 1));
    ASSERT_EQ(0, ax_CheckNewNbcKeepContinuity(pEdge, CurveOf(pEdge), &bKeep));
    EXPECT_EQ(bKeep, 0);
    EXPECT_EQ(1, ax_CheckNewNbcKeepContinuity(pEdge, CurveOf(pEdge), nullptr));
}

// Two unit squares side by side in z = 0 sharing the edge x = 1.
class CoplanarFacesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[6];
        // The corners run counterclockwise round the 2 by 1 rectangle. Points 1 and 4, at (1, 0)
        // and (1, 1), are the ends of the shared edge.
        const double ad[6][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
        for (int i = 0; i < 6; ++i)
            v[i] = b.AddVertex({ad[i][0], ad[i][1], 0.0});
        AX_ELEMENT* e01 = b.AddLineEdge(v[0], v[1]);
        m_pShared = b.AddLineEdge(v[1], v[4]);
        AX_ELEMENT* e45 = b.AddLineEdge(v[4], v[5]);
        AX_ELEMENT* e50 = b.AddLineEdge(v[5], v[0]);
        AX_ELEMENT* e12 = b.AddLineEdge(v[1], v[2]);
        AX_ELEMENT* e23 = b.AddLineEdge(v[2], v[3]);
        AX_ELEMENT* e34 = b.AddLineEdge(v[3], v[4]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        // The shared edge runs from v[1] to v[4]. Face A uses it forwards (0, 1, 4, 5) and face B
        // backwards (1, 2, 3, 4), so both loops run counterclockwise and each closes.
        m_pFaceA = b.AddPlanarFace(pShell, {{e01, 1}, {m_pShared, 1}, {e45, 1}, {e50, 1}});
        m_pFaceB = b.AddPlanarFace(pShell, {{e12, 1}, {e23, 1}, {e34, 1}, {m_pShared, -1}});
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT *m_pShared = nullptr, *m_pFaceA = nullptr, *m_pFaceB = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(CoplanarFacesTest, NewGeometryOnTheSamePlaneKeepsTheContinuity)
{
    int bKeep = -1;
    // With neither a new curve nor a new surface this tests the geometry as it is, and it needs no
    // mark on the edge.
    ASSERT_EQ(0, ax_CheckNewGeometry2KeepG1Continuity(kTol, 1.0, m_pShared, nullptr, m_pFaceA, m_pFaceB, nullptr, &bKeep));
    EXPECT_EQ(bKeep, 1);
    // Without a positive mark the next two checks would answer 1 without testing any tangents.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_pShared, 1));
    NW_CURVE* pz = const_cast<NW_CURVE*>(
        BrepObjectOf<mox::KxmBrepEdge>(m_pShared)->GetCurve()->GetCurveForVuqInternalUse());
    ASSERT_EQ(0, ax_CheckNewNbcKeepContinuity(m_pShared, pz, &bKeep));
    EXPECT_EQ(bKeep, 1);
    // The surface check starts from the trimmed surface and walks its faces, so it is given the
    // handle of face A's trimmed surface, not the face.
    AX_ELEMENT* pTSurA = axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepFace>(m_pFaceA)->GetTSurface());
    NF_SURFACE* pzOwn = const_cast<NF_SURFACE*>(
        BrepObjectOf<mox::KxmBrepFace>(m_pFaceA)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse());
    ASSERT_EQ(0, ax_CheckNewNbfKeepContinuity(pTSurA, pzOwn, &bKeep));
    EXPECT_EQ(bKeep, 1);
}

TEST_F(ContinuityCheckTest, EveryCubeEdgeIsACrease)
{
    // No edge has a mark yet, so each is computed from the geometry. Reading it back separates a
    // real 0, which is stored, from -1, which is not.
    for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
        int iContinuity = -5;
        ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(kTol, 1.0, 0.01, 0.1, pEdge, 2, &iContinuity));
        EXPECT_EQ(iContinuity, 0);
        int iStored = -5;
        ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(pEdge, &iStored));
        EXPECT_EQ(iStored, 0);
    }
}

class CurvedContinuityTest : public fptest::CurvedFacesFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(CurvedContinuityTest, TangentFacesAreG1AndTwoHalvesOfACylinderG2)
{
    // Level 1 stops at the tangent test, so two halves of one cylinder give 1 there and 2 only at
    // level 2. Plane and cylinder stay at 1 on either level because their curvatures differ.
    const struct {
        const char* acName;
        int iBody;  // 0 plane and cylinder, 1 two cylinders, 2 the seam
        int iLevel;
        int iContinuity;
    } azCases[] = {
        {"plane and cylinder, level 1", 0, 1, 1}, {"plane and cylinder, level 2", 0, 2, 1},
        {"two cylinders, level 1", 1, 1, 1},      {"two cylinders, level 2", 1, 2, 2},
        {"seam, level 2", 2, 2, 2},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        // The body is built anew for each case: a mark stored by the level 1 case would otherwise
        // be returned at level 2 without a check.
        if (c.iBody == 2)
            BuildSeamCylinder();
        else
            BuildTangentPair(c.iBody == 1);
        int iContinuity = -5;
        ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(m_adTol, 1.0, 0.01, 0.1, m_pShared, c.iLevel, &iContinuity));
        EXPECT_EQ(iContinuity, c.iContinuity);
        int iStored = -5;
        ASSERT_EQ(0, ax_GetEdgeOfGXContinuousFaces(m_pShared, &iStored));
        EXPECT_EQ(iStored, c.iContinuity);
    }
}

// Surfaces that part along the edge by more than the coincidence tolerance
// give no answer, and nothing is stored.
TEST_F(CurvedContinuityTest, FacesApartAlongTheEdgeGetNoMark)
{
    BuildTangentPair(false);
    // The new plane stands at x = kR + 0.2, and 0.2 is well above the coincidence tolerance of
    // 0.01 passed below. release() gives up the test's ownership, so the surface object has to
    // take it over.
    axtest::BrepObjectOf<mox::KxmBrepFace>(m_pLower)->GetTSurface()->GetSurface()->SetSurfaceForVuqInternalUse(
        geotest::Plane({kR + 0.2, -1, 0}, {0, 1, 0}, {0, 0, 1}).release());
    int iContinuity = -5;
    ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(m_adTol, 1.0, 0.01, 0.1, m_pShared, 2, &iContinuity));
    EXPECT_EQ(iContinuity, -1);
    int32_t i = 0;
    EXPECT_FALSE(axtest::BrepObjectOf<mox::KxmBrepEdge>(m_pShared)
                     ->GetIntegerProperty(mox::KxmPropertyKey("$Continuity"), &i));
}

} // namespace
