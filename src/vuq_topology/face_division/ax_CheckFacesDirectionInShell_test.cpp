#include "vuq_topology/face_division/ax_CheckFacesDirectionInShell.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "hdr/testing/ErrorLogScope.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"


#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using shapetest::BrepListOf;

class FacesDirectionTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The wrong shells the check hands out.
    std::vector<AX_ELEMENT*> Wrong()
    {
        AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(this);
        int n = -1;
        EXPECT_EQ(0, ax_CheckFacesDirectionInShell(Body(), &ap, &n));
        std::vector<AX_ELEMENT*> v;
        if (ap != nullptr)
            v.assign(ap, ap + n);
        else
            EXPECT_EQ(0, n);
        void* pv = ap;
        ax_free(&pv);
        return v;
    }
    static void ReverseAll(const std::vector<AX_ELEMENT*>& vFace)
    {
        for (AX_ELEMENT* p : vFace)
            ASSERT_EQ(0, ax_ReverseFace(p));
    }
    // The cube [0, 3]^3 with the cavity [1, 2]^3 as the second shell of its
    // volume, both made with outward normals.
    axtest::BrepHandles BuildCubeWithCavity()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddCube(b, {0, 0, 0}, 3.0);
        return axtest::AddCube(b, {1, 1, 1}, 1.0, axtest::BREP_CUBE_ALL, m_zShape.vVolume.at(0));
    }
};

// A cube facing out is right; with every face reversed its outer shell is
// handed out. So for the closed cylinder, curved side and discs.
TEST_F(FacesDirectionTest, OuterShell)
{
    BuildCube();
    EXPECT_TRUE(Wrong().empty());
    BuildCube();
    ReverseAll(m_zShape.vFace);
    EXPECT_EQ(m_zShape.vShell, Wrong());

    BuildFactoryCylinder();
    EXPECT_TRUE(Wrong().empty());
    BuildFactoryCylinder();
    ReverseAll(m_zShape.vFace);
    EXPECT_EQ(m_zShape.vShell, Wrong());
}

// A cavity whose faces point into the material around it is wrong; facing
// into the cavity it is right. The outer shell stays right throughout.
TEST_F(FacesDirectionTest, Cavity)
{
    axtest::BrepHandles zCavity = BuildCubeWithCavity();
    ASSERT_EQ(2u, BrepListOf(m_zShape.vVolume.at(0), AX_LIST_VOLUME_SHELL).size());
    EXPECT_EQ(zCavity.vShell, Wrong());
    zCavity = BuildCubeWithCavity();
    ReverseAll(zCavity.vFace);
    EXPECT_TRUE(Wrong().empty());
}

// The signed volumes themselves: the unit cube's meshes enclose 1 (27 - 1
// for the cube with the outward cavity, seen shell by shell); one triangle
// from the origin by hand, with and without unit corner vectors.
TEST_F(FacesDirectionTest, SignedVolumes)
{
    axtest::BrepHandles zCavity = BuildCubeWithCavity();
    const double adSettings[2] = {0.1, 10.0};
    int bDone = 0;
    ASSERT_EQ(0, ax_PrepareMeshForBody(adSettings, Body(), &bDone));
    double d = 0.0;
    ASSERT_EQ(0, st_CalcShellVolume(m_zShape.vShell.at(0), 0, &d));
    EXPECT_NEAR(27.0, d, 1e-9);
    ASSERT_EQ(0, st_CalcShellVolume(zCavity.vShell.at(0), 0, &d));
    EXPECT_NEAR(1.0, d, 1e-9);
    ASSERT_EQ(0, st_CalcShellVolume(zCavity.vShell.at(0), 1, &d));
    EXPECT_GT(d, 0.0);

    double adPoint[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    int32_t aiTri[3] = {0, 1, 2};
    AX_MESH zMesh{};
    zMesh.nPoint = 3;
    zMesh.adPoint = adPoint;
    zMesh.nPolygon = 1;
    zMesh.aiPolygon = aiTri;
    const double adOrigin[3] = {0, 0, 0};
    ASSERT_EQ(0, st_CalcVolumeFromMeshAndPoint(&zMesh, adOrigin, 0, &d));
    EXPECT_NEAR(8.0 / 6.0, d, 1e-15);
    ASSERT_EQ(0, st_CalcVolumeFromMeshAndPoint(&zMesh, adOrigin, 1, &d));
    EXPECT_NEAR(1.0 / 6.0, d, 1e-15);
    // A corner at the reference point passes the triangle over.
    const double adCorner[3] = {2, 0, 0};
    ASSERT_EQ(0, st_CalcVolumeFromMeshAndPoint(&zMesh, adCorner, 1, &d));
    EXPECT_EQ(0.0, d);
    zMesh.nPoint = 0;
    ASSERT_EQ(0, st_CalcVolumeFromMeshAndPoint(&zMesh, adOrigin, 1, &d));
    EXPECT_EQ(0.0, d);
    QrvErrorLogScope log;
    EXPECT_EQ(1, st_CalcVolumeFromMeshAndPoint(&zMesh, adOrigin, 0, nullptr));
    EXPECT_EQ(1, st_CalcShellVolume(m_zShape.vShell.at(0), 0, nullptr));
}

// Open shells are passed over; a face whose mesh has no points stops the
// check; null arguments are refused.
TEST_F(FacesDirectionTest, OpenShellsAndMissingMeshes)
{
    m_pzBody = NewBody();
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    }
    ReverseAll(m_zShape.vFace);
    EXPECT_TRUE(Wrong().empty());

    BuildCube();
    // A face the tessellator cannot mesh (a surface it cannot evaluate)
    // gets a mesh without points.
    meshtest::MakeSurfaceUnevaluable(m_zShape.vFace[2]);
    QrvErrorLogScope log;
    AX_ELEMENT** ap = nullptr;
    int n = -1;
    EXPECT_EQ(100, ax_CheckFacesDirectionInShell(Body(), &ap, &n));
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(0, n);
    EXPECT_TRUE(log.Has("st_CalcShellVolume", "no mesh data in the face"));
    double d = -1.0;
    EXPECT_EQ(26, st_CalcShellVolume(m_zShape.vShell.at(0), 0, &d));
    EXPECT_EQ(0.0, d);
    EXPECT_EQ(1, ax_CheckFacesDirectionInShell(nullptr, &ap, &n));
    EXPECT_EQ(1, ax_CheckFacesDirectionInShell(Body(), nullptr, &n));
    EXPECT_TRUE(log.Has("ax_CheckFacesDirectionInShell", "Null pointer"));
}

} // namespace
