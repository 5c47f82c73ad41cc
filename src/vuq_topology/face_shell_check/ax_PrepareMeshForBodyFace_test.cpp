#include "vuq_topology/face_shell_check/ax_PrepareMeshForBodyFace.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double kPair[2] = {0.1, 10.0};

class PrepareMeshForBodyFaceTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        BuildCube();
    }
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_MESH*> Meshes() const
    {
        std::vector<AX_MESH*> v;
        for (AX_ELEMENT* pzFace : m_zShape.vFace) {
            AX_MESH* pz = nullptr;
            EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pz));
            v.push_back(pz);
        }
        return v;
    }
};

// Face by face (both flags 0): only the face without a mesh of the pair is
// meshed; with none of them meshed the body is meshed as a whole.
TEST_F(PrepareMeshForBodyFaceTest, FaceByFaceMeshesOnlyWhatLacks)
{
    int bMade = -1;
    ASSERT_EQ(0, ax_PrepareMeshForBodyFace2(kPair, Body(), 0, 0, &bMade));
    EXPECT_EQ(1, bMade);
    const std::vector<AX_MESH*> vBefore = Meshes();
    for (AX_MESH* pz : vBefore)
        ASSERT_NE(nullptr, pz);
    const double adOther[2] = {0.2, 10.0};
    ASSERT_EQ(0, ax_CreateMeshForFace(adOther, m_zShape.vFace[4]));
    const std::vector<AX_MESH*> vOther = Meshes();
    // Marked first points tell a kept mesh from a remade one, which may land
    // at the freed mesh's address.
    const double kMark = 1.0e6;
    for (AX_MESH* pz : vOther) {
        ASSERT_GT(pz->nPoint, 0);
        pz->adPoint[0] = kMark;
    }
    ASSERT_EQ(0, ax_PrepareMeshForBodyFace2(kPair, Body(), 0, 0, &bMade));
    EXPECT_EQ(1, bMade);
    const std::vector<AX_MESH*> vAfter = Meshes();
    for (size_t i = 0; i < vAfter.size(); ++i) {
        ASSERT_GT(vAfter[i]->nPoint, 0) << i;
        EXPECT_EQ(i != 4, vAfter[i]->adPoint[0] == kMark) << i;
        if (i != 4) {
            EXPECT_EQ(vOther[i], vAfter[i]) << i;
        }
        EXPECT_EQ(kPair[0], vAfter[i]->adTol[0]) << i;
    }
    ASSERT_EQ(0, ax_PrepareMeshForBodyFace2(kPair, Body(), 0, 0, &bMade));
    EXPECT_EQ(0, bMade);
    EXPECT_EQ(vAfter, Meshes());
}

// With the body flag: nothing when every face fits; one face of another
// pair remakes the whole body.
TEST_F(PrepareMeshForBodyFaceTest, WholeBodyOnlyWhenAFaceLacks)
{
    int bMade = -1;
    ASSERT_EQ(0, ax_PrepareMeshForBody(kPair, Body(), &bMade));
    EXPECT_EQ(1, bMade);
    const std::vector<AX_MESH*> vBefore = Meshes();
    ASSERT_EQ(0, ax_PrepareMeshForBodyFace(kPair, Body(), &bMade));
    EXPECT_EQ(0, bMade);
    EXPECT_EQ(vBefore, Meshes());
    const double adOther[2] = {0.1, 20.0};
    ASSERT_EQ(0, ax_CreateMeshForFace(adOther, m_zShape.vFace[0]));
    // A remade mesh may land at a freed mesh's address: mark the kept
    // meshes' first points instead, which no new mesh carries.
    const double kMark = 1.0e6;
    for (AX_MESH* pz : Meshes()) {
        ASSERT_GT(pz->nPoint, 0);
        pz->adPoint[0] = kMark;
    }
    ASSERT_EQ(0, ax_PrepareMeshForBodyFace(kPair, Body(), &bMade));
    EXPECT_EQ(1, bMade);
    const std::vector<AX_MESH*> vAfter = Meshes();
    for (size_t i = 0; i < vAfter.size(); ++i) {
        ASSERT_GT(vAfter[i]->nPoint, 0) << i;
        EXPECT_NE(kMark, vAfter[i]->adPoint[0]) << i;
        EXPECT_EQ(kPair[1], vAfter[i]->adTol[1]) << i;
    }
}

} // namespace
