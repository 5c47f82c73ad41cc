#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "hdr/testing/ErrorLogScope.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using shapetest::BrepListOf;
using V3 = std::array<double, 3>;

const double kSettings[2] = {0.1, 10.0};

const AX_MESH* MeshOf(AX_ELEMENT* pzFace)
{
    AX_MESH* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pz));
    return pz;
}

V3 Corner(const AX_MESH* pz, int iTri, int k)
{
    const double* p = pz->adPoint + 3 * pz->aiPolygon[3 * iTri + k];
    return {p[0], p[1], p[2]};
}

// The sum of the triangles' vector areas (half the cross products).
V3 VectorArea(const AX_MESH* pz)
{
    V3 s = {0, 0, 0};
    for (int i = 0; i < pz->nPolygon; ++i) {
        const V3 a = Corner(pz, i, 0), b = Corner(pz, i, 1), c = Corner(pz, i, 2);
        const V3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        s[0] += 0.5 * (u[1] * v[2] - u[2] * v[1]);
        s[1] += 0.5 * (u[2] * v[0] - u[0] * v[2]);
        s[2] += 0.5 * (u[0] * v[1] - u[1] * v[0]);
    }
    return s;
}

double Area(const AX_MESH* pz)
{
    double d = 0.0;
    for (int i = 0; i < pz->nPolygon; ++i) {
        const V3 a = Corner(pz, i, 0), b = Corner(pz, i, 1), c = Corner(pz, i, 2);
        const V3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        d += 0.5 * std::sqrt(std::pow(u[1] * v[2] - u[2] * v[1], 2) + std::pow(u[2] * v[0] - u[0] * v[2], 2) +
                             std::pow(u[0] * v[1] - u[1] * v[0], 2));
    }
    return d;
}

class PrepareMeshTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
};

// Each face of the unit cube gets two or more triangles covering it, facing
// out along its normal; the mesh keeps the tolerance pair it was made for.
TEST_F(PrepareMeshTest, CubeFacesFaceOutwards)
{
    BuildCube();
    int bDone = 0;
    ASSERT_EQ(0, ax_PrepareMeshForBody(kSettings, Body(), &bDone));
    EXPECT_EQ(1, bDone);
    const V3 aNormal[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const AX_MESH* pz = MeshOf(m_zShape.vFace[i]);
        ASSERT_NE(nullptr, pz);
        EXPECT_GE(pz->nPolygon, 2);
        EXPECT_EQ(0.1, pz->adTol[0]);
        EXPECT_EQ(10.0, pz->adTol[1]);
        const V3 s = VectorArea(pz);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aNormal[i][k], s[k], 1e-12);
        EXPECT_NEAR(1.0, Area(pz), 1e-12);
        for (int j = 0; j < pz->nPoint; ++j)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(aNormal[i][k], pz->adNormal[3 * j + k], 1e-12);
    }
}

// A mesh is kept only for its own pair (within the zero tolerance); a
// coarser or a finer request makes a new one. A reversed face faces the
// other way.
TEST_F(PrepareMeshTest, KeptOnlyForItsOwnPair)
{
    BuildCube();
    AX_ELEMENT* pzTop = m_zShape.vFace[1];
    int bMade = -1;
    ASSERT_EQ(0, ax_PrepareMeshForFace(kSettings, pzTop, &bMade));
    EXPECT_EQ(1, bMade);
    const AX_MESH* pzFirst = MeshOf(pzTop);
    const double adNear[2] = {kSettings[0] + 0.5 * m_adTol[1], kSettings[1]};
    ASSERT_EQ(0, ax_PrepareMeshForFace(adNear, pzTop, &bMade));
    EXPECT_EQ(0, bMade);
    EXPECT_EQ(pzFirst, MeshOf(pzTop));
    const double adCoarser[2] = {0.2, 10.0};
    ASSERT_EQ(0, ax_PrepareMeshForFace(adCoarser, pzTop, &bMade));
    EXPECT_EQ(1, bMade);
    EXPECT_EQ(0.2, MeshOf(pzTop)->adTol[0]);
    const double adFiner[2] = {0.2, 5.0};
    ASSERT_EQ(0, ax_PrepareMeshForFace(adFiner, pzTop, &bMade));
    EXPECT_EQ(1, bMade);
    EXPECT_EQ(5.0, MeshOf(pzTop)->adTol[1]);

    ASSERT_EQ(0, ax_ReverseFace(pzTop));
    ASSERT_EQ(0, ax_PrepareMeshForFace(kSettings, pzTop, nullptr));
    EXPECT_NEAR(-1.0, VectorArea(MeshOf(pzTop))[2], 1e-12);
}

// The closed cylinder of radius 2 and height 1: its side sampled within the
// chord tolerance gives nearly 4 pi of area, its discs nearly 4 pi each,
// all facing out.
TEST_F(PrepareMeshTest, CurvedFacesWithinTheChord)
{
    BuildFactoryCylinder();
    int bDone = 0;
    ASSERT_EQ(0, ax_PrepareMeshForBody(kSettings, Body(), &bDone));
    ASSERT_EQ(1, bDone);
    const double dCircle = 4 * M_PI;
    for (AX_ELEMENT* pzFace : {m_pSide, m_pBottom, m_pTop}) {
        const AX_MESH* pz = MeshOf(pzFace);
        ASSERT_NE(nullptr, pz);
        EXPECT_LT(Area(pz), dCircle * (1 + 1e-9));
        EXPECT_GT(Area(pz), dCircle * 0.97);
    }
    EXPECT_NEAR(-dCircle, VectorArea(MeshOf(m_pBottom))[2], 0.03 * dCircle);
    EXPECT_NEAR(dCircle, VectorArea(MeshOf(m_pTop))[2], 0.03 * dCircle);
}

// A face the tessellator cannot mesh (a surface it cannot evaluate, which
// its copy keeps) ends with an empty mesh and success; bad arguments are
// refused.
TEST_F(PrepareMeshTest, EmptyMeshAndRefusals)
{
    BuildCube();
    AX_ELEMENT* pzFace = m_zShape.vFace[0];
    meshtest::MakeSurfaceUnevaluable(pzFace);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    const size_t nBody = BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY).size();
    QrvErrorLogScope log;
    int bMade = -1;
    EXPECT_EQ(0, ax_PrepareMeshForFace(kSettings, pzFace, &bMade));
    EXPECT_EQ(1, bMade);
    ASSERT_NE(nullptr, MeshOf(pzFace));
    EXPECT_EQ(0, MeshOf(pzFace)->nPoint);
    // The temporary body of the repair is gone; the current body is back.
    EXPECT_EQ(nBody, BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY).size());
    _AX_BODY* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzAfter));
    EXPECT_EQ(pzCurrent, pzAfter);

    const double aaBad[][2] = {{0.0, 10.0}, {0.1, 0.0}, {0.1, 91.0}};
    for (const auto& a : aaBad)
        EXPECT_EQ(1, ax_PrepareMeshForFace(a, m_zShape.vFace[1], nullptr));
    EXPECT_EQ(nullptr, MeshOf(m_zShape.vFace[1]));
    EXPECT_EQ(1, ax_PrepareMeshForFace(nullptr, m_zShape.vFace[1], nullptr));
    EXPECT_EQ(1, ax_PrepareMeshForFace(kSettings, nullptr, nullptr));
    int bDone = -1;
    EXPECT_EQ(1, ax_PrepareMeshForBody(kSettings, nullptr, &bDone));
    EXPECT_EQ(0, bDone);
}

// Flags that do not chain the loop are put in order for the meshing and
// given back afterwards: the mesh covers the face as it should, and the
// uv-curve keeps the flag it had.
TEST_F(PrepareMeshTest, DirectionFlagsGivenBackAfterMeshing)
{
    BuildCube();
    AX_ELEMENT* pzTop = m_zShape.vFace[1];
    AX_ELEMENT* pzUvc = BrepListOf(BrepListOf(pzTop, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).at(1);
    int iFlag = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iFlag));
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(pzUvc, -iFlag));
    int bMade = 0;
    ASSERT_EQ(0, ax_PrepareMeshForFace(kSettings, pzTop, &bMade));
    EXPECT_EQ(1, bMade);
    const AX_MESH* pz = MeshOf(pzTop);
    ASSERT_NE(nullptr, pz);
    EXPECT_NEAR(1.0, Area(pz), 1e-12);
    EXPECT_NEAR(1.0, VectorArea(pz)[2], 1e-12);
    int iAfter = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iAfter));
    EXPECT_EQ(-iFlag, iAfter);
}

// The unit square at z = 0 with a corner cut by an edge of 1e-6 whose
// uv-curve's 2D curve cannot be evaluated: the face itself meshes empty, its
// copy without the short edge meshes, and the face ends with the copy's mesh.
TEST_F(PrepareMeshTest, EmptyMeshTakenFromTheCopyWithoutShortEdges)
{
    m_pzBody = NewBody();
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzShort = nullptr;
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[5] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0}), b.AddVertex({0, 1 - 1e-6, 0})};
        AX_ELEMENT* e[5];
        for (int i = 0; i < 5; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 5]);
        pzShort = e[3];
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        pzFace = b.AddPlanarFace(pShell, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}, {e[4], 1}});
    }
    {
        // The tessellator rebuilds a missing 2D curve, but refuses one it
        // cannot evaluate; the copy's uv-curves are made anew from 3D.
        int iStatus = 0;
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(BrepListOf(pzShort, AX_LIST_EDGE_UVC).at(0), &iStatus, &pzCurve));
        ASSERT_NE(nullptr, pzCurve);
        ASSERT_GT(pzCurve->ncpnt, 0);
        pzCurve->cpnt[0] = std::numeric_limits<double>::quiet_NaN();
    }
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    const size_t nBody = BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY).size();
    QrvErrorLogScope log;
    int bMade = 0;
    ASSERT_EQ(0, ax_PrepareMeshForFace(kSettings, pzFace, &bMade));
    EXPECT_EQ(1, bMade);
    const AX_MESH* pz = MeshOf(pzFace);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(4, pz->nPoint);
    EXPECT_NEAR(1.0, Area(pz), 1e-5);
    EXPECT_EQ(kSettings[0], pz->adTol[0]);
    // The face itself is untouched: five edges in its loop.
    EXPECT_EQ(5u, BrepListOf(BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    EXPECT_EQ(nBody, BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY).size());
    _AX_BODY* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzAfter));
    EXPECT_EQ(pzCurrent, pzAfter);
}

} // namespace
