// Queries and small settings on a face's surface and shell: flags, poles,
// plane data, the outer shell, the direction reset of faces without seam.
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFacePolePoint.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceSurfGeometryPlaneData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SetNoSeamFaceEdgeDirUnknown.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepObjectOf;

template <class T>
void Free(T** pp)
{
    // ax_free takes the address of a void*, so the typed pointer goes through a copy and has to be
    // reset by hand.
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

// Gives tests write access to the surface record, so that they can plant flags for the functions
// under test to read. It follows every link without a check and therefore needs a face whose
// surface is still in place.
NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
{
    return const_cast<NF_SURFACE*>(
        BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse());
}

// GoogleTest builds a new fixture object for each test, so flags planted and links cut on m_zCube
// in one test do not carry over to the next.
class FaceSurfaceTest : public axtest::BrepCubeFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(FaceSurfaceTest, FlagsParametersTypeAndEdgeCountOfTheFacesSurface)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    int iU = -1, iV = -1;
    ASSERT_EQ(ax_GetFaceCloseFlag(pFace, &iU, &iV), 0);
    EXPECT_EQ(iU, 0);
    EXPECT_EQ(iV, 0);
    // Only the u flag is changed, to periodic; the next call must pass it through as 2 and not
    // reduce it to a yes or no.
    SurfaceOf(pFace)->uclsflg = 2;
    ASSERT_EQ(ax_GetFaceCloseFlag(pFace, &iU, &iV), 0);
    EXPECT_EQ(iU, 2);
    SurfaceOf(pFace)->vpolflg = 1;
    // Only the v flag was planted, so u has to stay 0. This would show the two outputs being
    // swapped.
    ASSERT_EQ(ax_GetFacePoleFlag(pFace, &iU, &iV), 0);
    EXPECT_EQ(iU, 0);
    EXPECT_EQ(iV, 1);
    double d = -1;
    ASSERT_EQ(ax_GetFaceNbfStartParam(pFace, 1, &d), 0);
    EXPECT_EQ(d, 0.0);
    // Only 0 (u) and 1 (v) are directions; 2 is refused with 140 before the surface is asked.
    EXPECT_EQ(ax_GetFaceNbfStartParam(pFace, 2, &d), 140);
    int iType = 0;
    ASSERT_EQ(ax_SetFaceType(pFace, 0), 0);
    ASSERT_EQ(ax_GetFaceType(pFace, &iType), 0);
    EXPECT_EQ(iType, 0);
    int n = 0;
    ASSERT_EQ(ax_GetFaceAllEdgeNum(pFace, &n), 0);
    // The front face has one loop with four uv-curves.
    EXPECT_EQ(n, 4);
}

// The links are cut from the far end inwards, first the NURBS record (130) and then the surface
// itself (120). The other order would not work, because the record is reached through the surface.
TEST_F(FaceSurfaceTest, EachMissingLinkToTheSurfaceHasItsCode)
{
    int iU = 0, iV = 0, iType = 0;
    EXPECT_EQ(ax_GetFaceCloseFlag(nullptr, &iU, &iV), 110);
    EXPECT_EQ(ax_GetFacePoleFlag(m_zCube.vEdge[0], &iU, &iV), 110);
    EXPECT_EQ(ax_GetFaceType(m_zCube.vVertex[0], &iType), 110);
    mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[0])->GetTSurface();
    pzTSur->GetSurface()->SetSurfaceForVuqInternalUse(nullptr);
    EXPECT_EQ(ax_GetFaceType(m_zCube.vFace[0], &iType), 130);
    EXPECT_EQ(ax_SetFaceType(m_zCube.vFace[0], 1), 130);
    pzTSur->RemoveSurface();
    EXPECT_EQ(ax_GetFaceCloseFlag(m_zCube.vFace[0], &iU, &iV), 120);
    // Face 1 still has all its links, so the null u output is what fails, with 140 and not a link
    // code.
    EXPECT_EQ(ax_GetFaceCloseFlag(m_zCube.vFace[1], nullptr, &iV), 140);
    // This 110 comes from the function's own test of the face, not from the surface link.
    EXPECT_EQ(ax_GetFaceAllEdgeNum(nullptr, &iU), 110);
}

TEST_F(FaceSurfaceTest, PolePointsFollowThePoleFlags)
{
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int n = -1;
    int *aiDir = nullptr, *aiSide = nullptr;
    double* adPoint = nullptr;
    ASSERT_EQ(ax_GetFacePolePoint(m_zCube.vFace[2], &n, &aiDir, &aiSide, &adPoint), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(aiDir, nullptr);
    // A pole at the v start side: one point S(umin, vmin), direction 1, side 1.
    SurfaceOf(m_zCube.vFace[2])->vpolflg = 1;
    // Nothing needs freeing before this call, since the one without poles handed out null arrays.
    ASSERT_EQ(ax_GetFacePolePoint(m_zCube.vFace[2], &n, &aiDir, &aiSide, &adPoint), 0);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(aiDir[0], 1);
    EXPECT_EQ(aiSide[0], 1);
    // On this face S(umin, vmin) is the cube's corner at the origin.
    EXPECT_EQ(std::vector<double>(adPoint, adPoint + 3), (std::vector<double>{0, 0, 0}));
    Free(&aiDir);
    Free(&aiSide);
    Free(&adPoint);
    // Both sides of u and the v end: three points in the fixed order.
    SurfaceOf(m_zCube.vFace[2])->upolflg = 3;
    // Flag 3 is 1 + 2, so u gives sides 1 and 2, while flag 2 gives v its end side only: three
    // poles in all.
    SurfaceOf(m_zCube.vFace[2])->vpolflg = 2;
    ASSERT_EQ(ax_GetFacePolePoint(m_zCube.vFace[2], &n, &aiDir, &aiSide, &adPoint), 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(std::vector<int>(aiDir, aiDir + 3), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(std::vector<int>(aiSide, aiSide + 3), (std::vector<int>{1, 2, 2}));
    // The second and third points, after the first three numbers: S(umax, vmin) = (1, 0, 0) and
    // S(umin, vmax) = (0, 0, 1).
    EXPECT_EQ(std::vector<double>(adPoint + 3, adPoint + 9), (std::vector<double>{1, 0, 0, 0, 0, 1}));
    Free(&aiDir);
    Free(&aiSide);
    Free(&adPoint);
    EXPECT_EQ(ax_GetFacePolePoint(nullptr, &n, &aiDir, &aiSide, &adPoint), 210);
}

// The two corners compared, S(umin, vmin) and S(umin, vmax), lie 1 apart on this face. A tolerance
// of 0.01 therefore finds nothing, while 2.0 counts them as one point although the side has not
// collapsed.
TEST_F(FaceSurfaceTest, TheCornersOfTheUStartSideCoincideOnlyOnACollapsedSide)
{
    int bFound = -1;
    double* adPoint = nullptr;
    ASSERT_EQ(ax_GetFaceIntersectPoint(0.01, m_zCube.vFace[2], &bFound, &adPoint), 0);
    EXPECT_EQ(bFound, 0);
    // The array is handed out even when no point is found, so it must be freed in that case too.
    ASSERT_NE(adPoint, nullptr);
    Free(&adPoint);
    EXPECT_EQ(ax_GetFaceIntersectPoint(2.0, m_zCube.vFace[2], &bFound, &adPoint), 0);
    EXPECT_EQ(bFound, 1);
    // The point returned is the second corner, at vmax, not the first or a mean of both.
    EXPECT_EQ(std::vector<double>(adPoint, adPoint + 3), (std::vector<double>{0, 0, 1}));
    Free(&adPoint);
    EXPECT_EQ(ax_GetFaceIntersectPoint(0.01, m_zCube.vEdge[0], &bFound, &adPoint), 210);
}

TEST_F(FaceSurfaceTest, APlaneGivesItsOriginAndUnitNormalAnotherTypeIsNoPlane)
{
    double adTol[3];
    ASSERT_EQ(ax_GetModelCalcTolerances(m_pzModel, adTol), 0);
    int bPlane = -1;
    double adO[3], adN[3];
    // A surface that is not a plane is an answer, not an error: the return is 0 and only bPlane
    // tells.
    ASSERT_EQ(ax_GetFaceSurfGeometryPlaneData(adTol, m_zCube.vFace[2], 0, &bPlane, adO, adN), 0);
    EXPECT_EQ(bPlane, 0) << "a NURBS of undetermined form";
    NF_PLANE zPlane{};
    zPlane.type = NF_TYPE_PLANE;
    // Deliberately not of unit length, so that the expected (0, -1, 0) proves the normal is scaled
    // and keeps its sign.
    zPlane.n_vec[1] = -4.0;
    zPlane.origin[2] = 2.5;
    // The surface lives in the fixture and outlasts the local zPlane, so it is given a copy.
    NF_PLANE* pzCopy = nullptr;
    ASSERT_EQ(nfCpyPln(&zPlane, &pzCopy), 0);
    NF_SURFACE* pzSurface = SurfaceOf(m_zCube.vFace[2]);
    ASSERT_EQ(ac_SetNbfType(pzSurface, NF_TYPE_PLANE), 0);
    ASSERT_EQ(ac_SetNbfPlane(pzSurface, pzCopy), 0);
    ASSERT_EQ(ax_GetFaceSurfGeometryPlaneData(adTol, m_zCube.vFace[2], 0, &bPlane, adO, adN), 0);
    EXPECT_EQ(bPlane, 1);
    EXPECT_EQ(std::vector<double>(adO, adO + 3), (std::vector<double>{0, 0, 2.5}));
    EXPECT_EQ(std::vector<double>(adN, adN + 3), (std::vector<double>{0, -1, 0}));
    // All three outputs may be null without making the call fail.
    EXPECT_EQ(ax_GetFaceSurfGeometryPlaneData(adTol, m_zCube.vFace[2], 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ax_GetFaceSurfGeometryPlaneData(adTol, nullptr, 0, &bPlane, adO, adN), 99);
}

// Face 2 is open in both directions and loses its senses; face 3 gets a closed u flag and must
// keep them. Both calls return 0, so bChanged is what tells the cases apart.
TEST_F(FaceSurfaceTest, AnOpenFaceWithOneOuterLoopForgetsItsSensesAClosedOneKeepsThem)
{
    int bChanged = -1;
    ASSERT_EQ(ax_SetNoSeamFaceEdgeDirUnknown(m_zCube.vFace[2], &bChanged), 0);
    EXPECT_EQ(bChanged, 1);
    // A direction of 0 means that no sense is held; the fixture's uv-curves start with a nonzero
    // one, as the check on face 3 shows.
    for (AX_ELEMENT* p : axtest::BrepListOf(m_zCube.vLoop[2], AX_LIST_LOOP_UVC))
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetDirectionForVuqInternalUse(), 0);
    // Closed in u, like a cylinder: nothing changes.
    SurfaceOf(m_zCube.vFace[3])->uclsflg = 1;
    ASSERT_EQ(ax_SetNoSeamFaceEdgeDirUnknown(m_zCube.vFace[3], &bChanged), 0);
    EXPECT_EQ(bChanged, 0);
    for (AX_ELEMENT* p : axtest::BrepListOf(m_zCube.vLoop[3], AX_LIST_LOOP_UVC))
        EXPECT_NE(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetDirectionForVuqInternalUse(), 0);
    EXPECT_EQ(ax_SetNoSeamFaceEdgeDirUnknown(nullptr, &bChanged), 110);
}

TEST_F(FaceSurfaceTest, TheOuterShellAndTheDirectionOfAFaceUse)
{
    int bOuter = -1, bHasUse = -1, iDir = 0;
    ASSERT_EQ(ax_CheckFaceInOuterShell(m_zCube.vFace[0], &bOuter), 0);
    EXPECT_EQ(bOuter, 1);
    ASSERT_EQ(ax_GetFaceDirectionInShell(m_zCube.vFace[0], &bHasUse, &iDir), 0);
    EXPECT_EQ(bHasUse, 1);
    EXPECT_EQ(iDir, 1);
    // A cavity: a second cube's shell as the second shell of this volume.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // A cube of side 0.5 placed at 0.25 fills 0.25 to 0.75 on each axis, so it lies wholly inside
    // the outer one.
    const axtest::BrepHandles zInner = axtest::AddCube(zBuilder, {0.25, 0.25, 0.25}, 0.5);
    int fEmpty = 0;
    // The shell is taken out of its own volume's list before it joins the other, and is pushed to
    // the back so that the cube's own shell stays first.
    ASSERT_EQ(ax_RemoveFromList(zInner.vShell[0], AX_LIST_VOLUME_SHELL, &fEmpty), 0);
    ASSERT_EQ(ax_PushBack(zInner.vShell[0], m_zCube.vVolume[0], AX_LIST_VOLUME_SHELL), 0);
    ASSERT_EQ(ax_CheckFaceInOuterShell(zInner.vFace[0], &bOuter), 0);
    EXPECT_EQ(bOuter, 0);
    // Asked again to show that adding the cavity does not change the answer for the outer faces.
    ASSERT_EQ(ax_CheckFaceInOuterShell(m_zCube.vFace[0], &bOuter), 0);
    EXPECT_EQ(bOuter, 1);
    // Without face use.
    ASSERT_EQ(ax_RemoveFromList(m_zCube.vTFace[1], AX_LIST_FACE_TFACE, &fEmpty), 0);
    // A face without use is a valid answer for the direction query, reported through bHasUse, but
    // the outer-shell check below fails on the same face with 110.
    ASSERT_EQ(ax_GetFaceDirectionInShell(m_zCube.vFace[1], &bHasUse, &iDir), 0);
    EXPECT_EQ(bHasUse, 0);
    EXPECT_EQ(iDir, 1);
    EXPECT_EQ(ax_CheckFaceInOuterShell(m_zCube.vFace[1], &bOuter), 110);
    EXPECT_EQ(ax_GetFaceDirectionInShell(nullptr, &bHasUse, &iDir), 1);
}

TEST_F(FaceSurfaceTest, TheFirstFaceOfASurface)
{
    // The surface's handle is obtained by way of face 4, so that same face is the one expected
    // back.
    AX_ELEMENT* pSurface = axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[4])->GetTSurface()->GetSurface());
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(sm_GetFaceOfSurface(pSurface, &pFace), 0);
    EXPECT_EQ(pFace, m_zCube.vFace[4]);
    // A face handle is the wrong kind here, since the function expects a surface.
    EXPECT_EQ(sm_GetFaceOfSurface(m_zCube.vFace[4], &pFace), 110);
}

} // namespace
