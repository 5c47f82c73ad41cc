#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_TriangulateMeshInBody.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace axtest;

struct Polygons {
    std::vector<int> vnLoop, vnVertex, viVertex;
    std::vector<int> viAttr4;
};

class TriangulateMeshTest : public HealStepFixture {
protected:
    // Points 0-3 a quadrilateral in z = 0, 4-7 a square inside it, 8-11 on
    // one line (a polygon that cannot be triangulated), 12-14 a triangle.
    void SetMesh(const Polygons& z)
    {
        const std::vector<double> vd = {0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 4, 0, 1, 1, 0, 1, 2, 0, 2, 2, 0, 2, 1, 0,
                                        0, 9, 0, 1, 9, 0, 2, 9, 0, 3, 9, 0, 5, 0, 0, 6, 0, 0, 5, 1, 0};
        const double adTol[2] = {0.01, 0.1};
        ASSERT_EQ(0, ax_SetMeshNWithInnerLoopForBody(m_pzBody, adTol, 15, vd.data(), nullptr, nullptr,
                                                     static_cast<int>(z.vnLoop.size()), z.vnLoop.data(),
                                                     z.vnVertex.data(), z.viVertex.data(), nullptr, nullptr, nullptr,
                                                     nullptr, z.viAttr4.data()));
    }
    Polygons Read() const
    {
        mox::KxmPolygonVolume* pzMesh = nullptr;
        EXPECT_EQ(0, ax_GetBodyMeshN(m_pzBody, &pzMesh));
        Polygons z;
        int nPolygon = 0, nLoop = 0, nVertex = 0, nPoint = 0;
        KutAxBlock<int> zLoop, zVertex, zIndex;
        EXPECT_EQ(0, ax_GetMeshNPolygonArray(pzMesh, &nPolygon, &nLoop, &nVertex, zLoop.Out(), zVertex.Out(),
                                             zIndex.Out()));
        EXPECT_EQ(0, ax_GetMeshNNumPnt(pzMesh, &nPoint));
        EXPECT_EQ(15, nPoint);
        z.vnLoop.assign(zLoop.Get(), zLoop.Get() + nPolygon);
        z.vnVertex.assign(zVertex.Get(), zVertex.Get() + nLoop);
        z.viVertex.assign(zIndex.Get(), zIndex.Get() + nVertex);
        for (int p = 0; p < nPolygon; ++p) {
            int i = 0;
            EXPECT_EQ(0, ax_GetMeshNPolyAttr(pzMesh, p, 4, &i));
            z.viAttr4.push_back(i);
        }
        return z;
    }
};

// A quadrilateral becomes two triangles with its attributes; a triangle
// stays; a mesh of triangles only is left alone.
TEST_F(TriangulateMeshTest, QuadrilateralBecomesTwoTriangles)
{
    SetMesh({{1, 1}, {4, 3}, {0, 1, 2, 3, 12, 13, 14}, {7, 8}});
    EXPECT_EQ(0, ax_TriangulateMeshInBody(m_pzBody));
    const Polygons z = Read();
    EXPECT_EQ((std::vector<int>{1, 1, 1}), z.vnLoop);
    EXPECT_EQ((std::vector<int>{3, 3, 3}), z.vnVertex);
    EXPECT_EQ((std::vector<int>{7, 7, 8}), z.viAttr4);
    // The two triangles cover the quadrilateral's four corners; the
    // triangle is the old one.
    std::vector<int> vCorner(z.viVertex.begin(), z.viVertex.begin() + 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(vCorner.end(), std::find(vCorner.begin(), vCorner.end(), i)) << i;
    EXPECT_EQ((std::vector<int>{12, 13, 14}), std::vector<int>(z.viVertex.begin() + 6, z.viVertex.end()));

    const Polygons zBefore = Read();
    EXPECT_EQ(0, ax_TriangulateMeshAll());
    EXPECT_EQ(zBefore.viVertex, Read().viVertex);
    EXPECT_EQ(0, TakeErrors());
}

// A square with a square hole: one polygon of 8 points in two loops gives
// 8 triangles; a polygon on one line fails and comes last, unchanged.
TEST_F(TriangulateMeshTest, HolesAreKeptAndFailedPolygonsComeLast)
{
    SetMesh({{1, 2}, {4, 4, 4}, {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7}, {1, 2}});
    EXPECT_EQ(0, ax_TriangulateMeshInBody(m_pzBody));
    const Polygons z = Read();
    ASSERT_EQ(9u, z.vnLoop.size());
    EXPECT_EQ(8, std::count(z.viAttr4.begin(), z.viAttr4.end(), 2));
    EXPECT_EQ(1, z.viAttr4.back());
    EXPECT_EQ((std::vector<int>{8, 9, 10, 11}), std::vector<int>(z.viVertex.end() - 4, z.viVertex.end()));
    for (size_t i = 0; i + 4 < z.viVertex.size(); ++i)
        EXPECT_TRUE(z.viVertex[i] >= 0 && z.viVertex[i] < 8) << i;
    TakeErrors();
}

// Every polygon failing: no new mesh; a body without mesh: 0.
TEST_F(TriangulateMeshTest, NothingTriangulatedLeavesTheMesh)
{
    EXPECT_EQ(0, ax_TriangulateMeshInBody(m_pzBody));
    SetMesh({{1}, {4}, {8, 9, 10, 11}, {3}});
    EXPECT_EQ(0, ax_TriangulateMeshInBody(m_pzBody));
    const Polygons z = Read();
    EXPECT_EQ((std::vector<int>{4}), z.vnVertex);
    EXPECT_EQ((std::vector<int>{8, 9, 10, 11}), z.viVertex);
    TakeErrors();
    EXPECT_EQ(1, ax_TriangulateMeshInBody(nullptr));
    TakeErrors();
}

}  // namespace
