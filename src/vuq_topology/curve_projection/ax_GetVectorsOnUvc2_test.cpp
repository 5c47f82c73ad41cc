#include "vuq_topology/curve_projection/ax_GetVectorsOnUvc2.h"

#include "vuq_element/factory/FacePairTestSupport.h"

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
// inward vector points into each face.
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

TEST_F(VectorsOnUvcTest, NullArgumentsAreRefused)
{
    BuildTangentPair(false);
    double P[3];
    EXPECT_EQ(1, ax_GetVectorsOnUvc2(nullptr, fptest::UvcOf(m_pShared, m_pUpper), 0.5, P, nullptr, nullptr, nullptr,
                                     nullptr));
    EXPECT_EQ(1, ax_GetVectorsOnUvc2(m_adTol, nullptr, 0.5, P, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
