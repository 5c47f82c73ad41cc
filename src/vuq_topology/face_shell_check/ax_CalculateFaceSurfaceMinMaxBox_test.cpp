#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "hdr/testing/ErrorLogScope.h"

#include "nurbs/zb/zb_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

class FaceSurfaceBoxTest : public fptest::CurvedFacesFixture {};

// The box of the control points holds the quarter cylinder of radius 2,
// height 1, and a box's face lies in a flat box of its own.
TEST_F(FaceSurfaceBoxTest, TheBoxHoldsTheSurface)
{
    BuildTangentPair(true);
    double adBox[6];
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pUpper, adBox));
    const double adWant[6] = {0, 0, 0, 2, 2, 1};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], adBox[k], 1e-9) << k;

    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zBox = axtest::AddBox(b, {1, 2, 3}, {3, 2, 1});
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, zBox.vFace.at(1), adBox));
    const double adTop[6] = {1, 2, 4, 4, 4, 4};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adTop[k], adBox[k], 1e-12) << k;
}

TEST_F(FaceSurfaceBoxTest, NullArgumentsAreRefused)
{
    BuildTangentPair(false);
    double adBox[6];
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, nullptr, adBox));
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pUpper, nullptr));
    EXPECT_EQ(1, ax_CalculateFaceSurfaceMinMaxBox(nullptr, m_pUpper, adBox));
}

} // namespace


namespace {

using Box6 = std::array<double, 6>;

void ExpectBox(const Box6& want, const double* ad, double dTol = 1e-9)
{
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(want[k], ad[k], dTol) << "coordinate " << k;
}

// Faces of the plane z = 0 spanned by (4, 0, 0) and (0, 4, 0): the lower
// left quarter [0, 0.5]^2 in uv is the square [0, 2]^2, the upper right
// quarter the square [2, 4]^2. The uv range a face is cut to reaches 0.5
// model units beyond its loops, within the surface: [0, 2.5]^2 and
// [1.5, 4]^2.
class FaceBoxTest : public pftest::PlanarShellFixture {
protected:
    void SetUp() override
    {
        PlanarShellFixture::SetUp();
        m_pLow = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, 0, 0.5, 0, 0.5});
        m_pHigh = m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, 0.5, 1, 0.5, 1});
    }

    // The face's surface replaced by the plane moved by (0, 0, dz): the
    // face's modify number goes up.
    void LiftSurface(AX_ELEMENT* pFace, double dz)
    {
        AX_ELEMENT* pTSur = nullptr;
        AX_ELEMENT* pSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        geotest::SurfacePtr pz = geotest::Plane({0, 0, dz}, {4, 0, 0}, {0, 4, 0});
        ASSERT_EQ(0, ax_UpdateSurfGeometryWithOrgUv(pSurface, pz.get()));
    }

    AX_ELEMENT* m_pLow = nullptr;
    AX_ELEMENT* m_pHigh = nullptr;
};

// A face not yet trimmed to its surface is boxed by the part of the surface
// about it; once its trim status says the surface fits, by the surface.
TEST_F(FaceBoxTest, AnUntrimmedFaceIsBoxedByItsPartOfTheSurface)
{
    double adBox[6];
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pLow, adBox));
    ExpectBox({0, 0, 0, 2.5, 2.5, 0}, adBox);
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pHigh, adBox));
    ExpectBox({1.5, 1.5, 0, 4, 4, 0}, adBox);

    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pLow, 1));
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(m_adTol, m_pLow, adBox));
    ExpectBox({0, 0, 0, 4, 4, 0}, adBox);

    // The union of both faces; no face is no box.
    AX_ELEMENT* apFace[2] = {m_pLow, m_pHigh};
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pLow, 0));
    ASSERT_EQ(0, ax_CalculateFacesLargeMMB(m_adTol, 2, apFace, adBox));
    ExpectBox({0, 0, 0, 4, 4, 0}, adBox);
    QrvErrorLogScope zLog;
    const double adKept[6] = {7, 7, 7, 7, 7, 7};
    std::copy(adKept, adKept + 6, adBox);
    EXPECT_EQ(99, ax_CalculateFacesLargeMMB(m_adTol, 0, apFace, adBox));
    EXPECT_TRUE(zLog.Has("ax_CalculateFacesLargeMMB", "MMB is not set"));
    ExpectBox({7, 7, 7, 7, 7, 7}, adBox);
}

// The oriented box of the cut surface: centre (1.25, 1.25, 0), half-extents
// 1.25, 1.25 and 0, each grown by the zero tolerance; its axes span the
// plane.
TEST_F(FaceBoxTest, TheOrientedBoxFitsTheQuarter)
{
    VM_OBB zBox;
    ASSERT_EQ(0, ax_CalculateFaceSurfaceOrientedBoundingBox(m_adTol, m_pLow, &zBox));
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(k < 2 ? 1.25 : 0.0, zBox.center[k], 1e-9) << k;
    std::array<double, 3> adHalf = {zBox.half[0], zBox.half[1], zBox.half[2]};
    std::sort(adHalf.begin(), adHalf.end());
    EXPECT_NEAR(m_adTol[1], adHalf[0], 1e-9);
    EXPECT_NEAR(1.25 + m_adTol[1], adHalf[1], 1e-9);
    EXPECT_NEAR(1.25 + m_adTol[1], adHalf[2], 1e-9);
    // Whichever axis carries no extent is the plane's normal.
    for (int k = 0; k < 3; ++k) {
        if (zBox.half[k] < 0.5) {
            EXPECT_NEAR(1.0, std::fabs(zBox.axis[k][2]), 1e-9);
        }
    }
}

// The copy is the caller's and covers what the box covers: the cut quarter,
// or the whole surface as a record apart from the face's own.
TEST_F(FaceBoxTest, TheCopiedSurfaceIsTheCallersOwn)
{
    NF_SURFACE* pzShared = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pLow, &pzShared));
    for (int iTrim : {0, 1}) {
        ASSERT_EQ(0, ax_SetFaceTrimStatus(m_pLow, iTrim));
        NF_SURFACE* pzCopy = nullptr;
        ASSERT_EQ(0, ax_CopyFaceTrimmedSurface(m_adTol, m_pLow, &pzCopy));
        ASSERT_NE(nullptr, pzCopy);
        EXPECT_NE(pzShared, pzCopy);
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        double adMin[3], adMax[3];
        ASSERT_EQ(0, nfBoxNbf2(&zTol, pzCopy, adMin, adMax));
        const double dFar = iTrim == 0 ? 2.5 : 4.0;
        ExpectBox({0, 0, 0, dFar, dFar, 0}, std::array<double, 6>{adMin[0], adMin[1], adMin[2], adMax[0], adMax[1],
                                                                 adMax[2]}
                                              .data());
        nfFreNbf(&pzCopy);
    }
    EXPECT_EQ(0, ax_CopyFaceTrimmedSurface(m_adTol, m_pLow, nullptr));
    EXPECT_EQ(1, ax_CopyFaceTrimmedSurface(m_adTol, nullptr, nullptr));
}

// A cached box serves until the face is edited; then it is computed again.
TEST_F(FaceBoxTest, ACachedBoxIsRebuiltAfterTheFaceIsEdited)
{
    double adBox[6];
    ASSERT_EQ(0, st_GetFaceMinMaxBoxProperty(m_adTol, m_pLow, adBox));
    ExpectBox({0, 0, 0, 2.5, 2.5, 0}, adBox);
    double aad[2][3];
    ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(m_pLow, aad));
    ExpectBox({0, 0, 0, 2.5, 2.5, 0}, &aad[0][0]);

    // The stored box is what is read while the face stays as it is.
    const double aadMark[2][3] = {{-1, -1, -1}, {9, 9, 9}};
    ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(m_pLow, aadMark));
    ASSERT_EQ(0, st_GetFaceMinMaxBoxProperty(m_adTol, m_pLow, adBox));
    ExpectBox({-1, -1, -1, 9, 9, 9}, adBox);

    LiftSurface(m_pLow, 5.0);
    EXPECT_EQ(-1, ax_GetFaceMinMaxBoxProperty(m_pLow, aad));
    ASSERT_EQ(0, st_GetFaceMinMaxBoxProperty(m_adTol, m_pLow, adBox));
    ExpectBox({0, 0, 5, 2.5, 2.5, 5}, adBox);
    ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(m_pLow, aad));
    ExpectBox({0, 0, 5, 2.5, 2.5, 5}, &aad[0][0]);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetFaceMinMaxBoxProperty(m_adTol, nullptr, adBox));
}

// The boxes of a face list, with their union; with properties each face is
// left with its box; no face gives the empty union, taken as unknown.
TEST_F(FaceBoxTest, BoxesOfAFaceList)
{
    AX_ELEMENT* apFace[2] = {m_pLow, m_pHigh};
    double aad[2][3];
    for (int bUse : {0, 1}) {
        double adUnion[6];
        double* pdBoxes = nullptr;
        ASSERT_EQ(0, st_GetBoxOfFacesAndShell(2, apFace, bUse, adUnion, &pdBoxes));
        ASSERT_NE(nullptr, pdBoxes);
        ExpectBox({0, 0, 0, 2.5, 2.5, 0}, pdBoxes);
        ExpectBox({1.5, 1.5, 0, 4, 4, 0}, pdBoxes + 6);
        ExpectBox({0, 0, 0, 4, 4, 0}, adUnion);
        void* pv = pdBoxes;
        ax_free(&pv);
        for (AX_ELEMENT* pFace : apFace)
            EXPECT_EQ(bUse != 0 ? 0 : -1, ax_GetFaceMinMaxBoxProperty(pFace, aad));
    }
    double adUnion[6];
    double* pdBoxes = reinterpret_cast<double*>(&adUnion);
    ASSERT_EQ(0, st_GetBoxOfFacesAndShell(0, nullptr, 1, adUnion, &pdBoxes));
    EXPECT_EQ(nullptr, pdBoxes);
    const double dInf = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dInf, adUnion[k]);
        EXPECT_EQ(-dInf, adUnion[3 + k]);
    }
}

// A shell's stored box goes stale when one of its faces is edited.
TEST_F(FaceBoxTest, AShellBoxGoesStaleWithItsFaces)
{
    const double aadBox[2][3] = {{0, 0, 0}, {4, 4, 0}};
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(m_pShell, aadBox));
    double aad[2][3];
    ASSERT_EQ(0, ax_GetShellMinMaxBoxProperty(m_pShell, aad));
    ExpectBox({0, 0, 0, 4, 4, 0}, &aad[0][0]);
    LiftSurface(m_pHigh, 1.0);
    EXPECT_EQ(-1, ax_GetShellMinMaxBoxProperty(m_pShell, aad));
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(m_pShell, aadBox));
    EXPECT_EQ(0, ax_GetShellMinMaxBoxProperty(m_pShell, aad));
    // A face more in the shell.
    m_zFaces.AddRect(m_pShell, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, 0.5, 1, 0, 0.5});
    EXPECT_EQ(-1, ax_GetShellMinMaxBoxProperty(m_pShell, aad));
}

} // namespace
