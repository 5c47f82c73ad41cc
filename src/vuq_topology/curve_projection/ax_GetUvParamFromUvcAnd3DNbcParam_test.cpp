#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"

#include "vuq_element/factory/FacePairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using V3 = std::array<double, 3>;

void ExpectNear(const V3& want, const double* got, const std::string& strWhat)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(want[static_cast<size_t>(k)], got[k], 1e-9) << strWhat << "[" << k << "]";
}

class VectorsOnUvcTest : public fptest::CurvedFacesFixture {};

// The two UV curves of the cube's edge 1, (0,0,0) -> (1,0,0), and the
// shared generator of the quarter cylinder, all worked by hand: the
// binormal (normal x tangent) points into each face.
TEST_F(VectorsOnUvcTest, FrameOfUvCurvesOnPlanesAndCylinder)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    AX_ELEMENT* pEdge1 = zCube.vEdge.at(0);
    BuildTangentPair(true);

    const struct {
        const char* acName;
        AX_ELEMENT* pFace;
        AX_ELEMENT* pEdge;
        double t;
        V3 point;
        std::array<double, 2> uv;
        V3 tangent, normal, inward;
    } azCase[] = {
        // Bottom: u along +y, v along +x, Su x Sv = -z; the loop runs the
        // edge backwards.
        {"bottom", zCube.vFace.at(0), pEdge1, 0.25, {0.25, 0, 0}, {0, 0.25}, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        // Front: u along +x, v along +z, Su x Sv = -y.
        {"front", zCube.vFace.at(2), pEdge1, 0.25, {0.25, 0, 0}, {0.25, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        // Upper quarter cylinder: the generator at angle 0 run downwards.
        {"cylinder", m_pUpper, m_pShared, 0.5, {2, 0, 0.5}, {0, 0.5}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pUvc = fptest::UvcOf(c.pEdge, c.pFace);
        ASSERT_NE(nullptr, pUvc);
        double P[3], uv[2], T[3], N[3], I[3];
        ASSERT_EQ(0, ax_GetVectorsOnUvc2(m_adTol, pUvc, c.t, P, uv, T, N, I));
        ExpectNear(c.point, P, "point");
        EXPECT_NEAR(c.uv[0], uv[0], 1e-9);
        EXPECT_NEAR(c.uv[1], uv[1], 1e-9);
        ExpectNear(c.tangent, T, "tangent");
        ExpectNear(c.normal, N, "normal");
        ExpectNear(c.inward, I, "inward");
        // The short form agrees.
        double P2[3], N2[3], I2[3];
        ASSERT_EQ(0, ax_GetVectorsOnUvc(m_adTol, pUvc, c.t, P2, N2, I2));
        ExpectNear(c.point, P2, "point");
        ExpectNear(c.normal, N2, "normal");
        ExpectNear(c.inward, I2, "inward");
    }
}

// The (u, v), the surface normal and the face-use normal agree with the
// frame; a use with direction -1 turns only the face-use normal.
TEST_F(VectorsOnUvcTest, TheFaceUseNormalFollowsTheUsesDirection)
{
    BuildTangentPair(false);
    AX_ELEMENT* pUvc = fptest::UvcOf(m_pShared, m_pUpper);
    ASSERT_NE(nullptr, pUvc);
    AX_ELEMENT* pTFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(m_pUpper, &pTFace));
    for (const int iUse : {1, -1}) {
        SCOPED_TRACE(iUse);
        ASSERT_EQ(0, ax_SetTFaceDirection(pTFace, iUse));
        double uv[2], N[3], F[3], N2[3];
        ASSERT_EQ(0, ax_GetUvParamFromUvcAnd3DNbcParam(m_adTol, pUvc, 0.5, uv));
        EXPECT_NEAR(0.0, uv[0], 1e-9);
        EXPECT_NEAR(0.5, uv[1], 1e-9);
        ASSERT_EQ(0, ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(m_adTol, pUvc, 0.5, N));
        ExpectNear({1, 0, 0}, N, "surface normal");
        ASSERT_EQ(0, ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(pUvc, 0.5, F));
        ExpectNear({1.0 * iUse, 0, 0}, F, "face-use normal");
        ASSERT_EQ(0, ax_GetVectorsOnUvc2(m_adTol, pUvc, 0.5, nullptr, nullptr, nullptr, N2, nullptr));
        ExpectNear({1, 0, 0}, N2, "frame normal");
    }
}

// A UV curve without 2D curve gets the UV curves of its face first and
// answers as before.
TEST_F(VectorsOnUvcTest, AUvCurveWithout2DCurveGetsOne)
{
    BuildTangentPair(false);
    AX_ELEMENT* pUvc = fptest::UvcOf(m_pShared, m_pUpper);
    ASSERT_NE(nullptr, pUvc);
    double uvBefore[2], uvAfter[2];
    ASSERT_EQ(0, ax_GetUvParamFromUvcAnd3DNbcParam(m_adTol, pUvc, 0.25, uvBefore));
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    ASSERT_EQ(nullptr, pz2D);
    ASSERT_EQ(0, ax_GetUvParamFromUvcAnd3DNbcParam(m_adTol, pUvc, 0.25, uvAfter));
    EXPECT_NEAR(uvBefore[0], uvAfter[0], 1e-9);
    EXPECT_NEAR(uvBefore[1], uvAfter[1], 1e-9);
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
    EXPECT_NE(nullptr, pz2D);
}

TEST_F(VectorsOnUvcTest, NullArgumentsAreRefused)
{
    BuildTangentPair(false);
    AX_ELEMENT* pUvc = fptest::UvcOf(m_pShared, m_pUpper);
    double P[3];
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetVectorsOnUvc2(nullptr, pUvc, 0.5, P, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(99, ax_GetVectorsOnUvc2(m_adTol, nullptr, 0.5, P, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(99, ax_GetUvParamFromUvcAnd3DNbcParam(m_adTol, pUvc, 0.5, nullptr));
    EXPECT_EQ(99, ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(m_adTol, nullptr, 0.5, P));
    EXPECT_EQ(99, ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(pUvc, 0.5, nullptr));
    EXPECT_TRUE(zLog.HasName("ax_GetFaceNormalVectorFromUvcAnd3DNbcParam"));
}

// A face without face use has no face-use normal.
TEST_F(VectorsOnUvcTest, AFaceWithoutUseHasNoFaceUseNormal)
{
    BuildTangentPair(false);
    AX_ELEMENT* pUvc = fptest::UvcOf(m_pShared, m_pUpper);
    AX_ELEMENT* pTFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(m_pUpper, &pTFace));
    ASSERT_EQ(0, ax_deltfc(pTFace));
    double N[3] = {7, 7, 7};
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(pUvc, 0.5, N));
    EXPECT_TRUE(zLog.Has("ax_GetFaceNormalVectorFromUvcAnd3DNbcParam", "ax_GetFaceFirstTFace"));
    EXPECT_EQ(7.0, N[0]);
    EXPECT_EQ(0, ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(m_adTol, pUvc, 0.5, N));
}

} // namespace
