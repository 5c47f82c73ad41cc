// Lengths and boxes of S-faces and S-edges on the S-breps of bodies built
// with the kernel's creators, against hand-worked values.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_topology/shell_path_extrusion/FaceMeshTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <cmath>

namespace {

using steptest::BodyElement;
using steptest::SFaceOf;
using steptest::TakeArray;
using Box = std::array<double, 6>;

class SFaceMeasuresTest : public steptest::StepFixture {
protected:
    std::vector<AX_ELEMENT*> SEdges(const steptest::BuiltBody& z)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSEdge(BodyElement(z), &n, &apz));
        return TakeArray(n, apz);
    }
    static void ExpectBox(const Box& zWant, const double adGot[6], double dTol = 1e-6)
    {
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(zWant[k], adGot[k], dTol) << "coordinate " << k;
    }
};

// The 3 x 2 x 1 box: its faces in the prism's order are, by profile side,
// bottom z = 0 (3 x 2), right x = 3 (2 x 1), top z = 1 (3 x 2), left
// x = 0 (2 x 1), then the caps y = 0 and y = 2 (3 x 1).
TEST_F(SFaceMeasuresTest, BoxFacesHaveTheirPerimetersAndBoxes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    steptest::BuildSbrep(z);
    struct Case {
        size_t iFace;
        double dPerimeter;
        Box zBox;
    };
    const Case aCase[] = {
        {0, 10, {0, 0, 0, 3, 2, 0}}, {1, 6, {3, 0, 0, 3, 2, 1}},  {2, 10, {0, 0, 1, 3, 2, 1}},
        {3, 6, {0, 0, 0, 0, 2, 1}},  {4, 8, {0, 0, 0, 3, 0, 1}},  {5, 8, {0, 2, 0, 3, 2, 1}},
    };
    QrvErrorLogScope zLog;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iFace);
        AX_ELEMENT* const pzFace = z.Face(c.iFace);
        AX_ELEMENT* const pzSFace = SFaceOf(pzFace);
        ASSERT_NE(nullptr, pzSFace);
        EXPECT_NEAR(c.dPerimeter, st_CalcSFaceBoundaryLength(pzFace), 1e-9);
        EXPECT_NEAR(c.dPerimeter, st_CalcSFaceBoundaryLength(pzSFace), 1e-9);
        EXPECT_NEAR(c.dPerimeter, st_CalcSFaceLoopLength(pzSFace), 1e-9);
        double adBox[6] = {};
        ASSERT_EQ(0, st_CalcSFaceBoundingBox(pzSFace, adBox));
        ExpectBox(c.zBox, adBox);
    }
    EXPECT_EQ(0, QrvErrorLogScope::Count());
}

TEST_F(SFaceMeasuresTest, InnerLoopsCountInTheBoundaryOfAnSFace)
{
    // The pocket floor [2, 8]^2 carries the boss foot [4, 6]^2 as a hole:
    // 4 x 6 + 4 x 2.
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::BossInPocket z = steptest::AddBossInPocket(b);
    steptest::BuildSbrep(z);
    AX_ELEMENT* const pzSFace = SFaceOf(z.pzFloor);
    ASSERT_NE(nullptr, pzSFace);
    EXPECT_NEAR(32.0, st_CalcSFaceBoundaryLength(z.pzFloor), 1e-9);
    EXPECT_NEAR(32.0, st_CalcSFaceBoundaryLength(pzSFace), 1e-9);
    EXPECT_NEAR(32.0, st_CalcSFaceLoopLength(pzSFace), 1e-9);
    double adBox[6] = {};
    ASSERT_EQ(0, st_CalcSFaceBoundingBox(pzSFace, adBox));
    ExpectBox({2, 2, 1, 8, 8, 1}, adBox);
}

TEST_F(SFaceMeasuresTest, SharpSEdgeBoxIsTheBoxOfItsEdges)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    steptest::BuildSbrep(z);
    const std::vector<AX_ELEMENT*> vSEdge = SEdges(z);
    ASSERT_EQ(12u, vSEdge.size());
    // Every edge of the box runs along one axis over its full length: two
    // coordinates of the box are equal, the third spans 3, 2 or 1.
    int anAlong[3] = {0, 0, 0};
    for (AX_ELEMENT* pzSEdge : vSEdge) {
        double adBox[6] = {};
        ASSERT_EQ(0, st_CalcSEdgeBoundingBox(pzSEdge, adBox));
        int nSpan = 0;
        for (int k = 0; k < 3; ++k) {
            const double dSpan = adBox[k + 3] - adBox[k];
            if (dSpan > 1e-6) {
                ++nSpan;
                ++anAlong[k];
                EXPECT_NEAR(k == 0 ? 3.0 : k == 1 ? 2.0 : 1.0, dSpan, 1e-6);
            }
        }
        EXPECT_EQ(1, nSpan);
    }
    EXPECT_EQ(4, anAlong[0]);
    EXPECT_EQ(4, anAlong[1]);
    EXPECT_EQ(4, anAlong[2]);
}

TEST_F(SFaceMeasuresTest, EmptyAndForeignSEdgesAreRefusedByTheirCodes)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    steptest::BuildSbrep(z);
    QrvErrorLogScope zLog;
    struct Case {
        int eType;
        int iWant;
    };
    for (const Case& c : {Case{1, -2}, Case{2, -1}}) {
        AX_ELEMENT* pzSEdge = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySEdge(BodyElement(z), c.eType, &pzSEdge));
        double adBox[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(c.iWant, st_CalcSEdgeBoundingBox(pzSEdge, adBox)) << c.eType;
    }
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySFace(BodyElement(z), &pzSFace));
    double adBox[6] = {};
    EXPECT_EQ(-1, st_CalcSFaceBoundingBox(pzSFace, adBox));
    EXPECT_EQ(0.0, st_CalcSFaceBoundaryLength(pzSFace));
    EXPECT_EQ(0.0, st_CalcSFaceLoopLength(pzSFace));
}

TEST_F(SFaceMeasuresTest, FailuresGiveTheirOwnValuesAndARecord)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(-1.0, st_CalcSFaceBoundaryLength(nullptr));
    EXPECT_EQ(-1.0, st_CalcSFaceLoopLength(nullptr));
    double adBox[6] = {};
    EXPECT_EQ(99, st_CalcSFaceBoundingBox(nullptr, adBox));
    EXPECT_EQ(99, st_CalcSEdgeBoundingBox(nullptr, adBox));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcSFaceBoundingBox", ""));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcSEdgeBoundingBox", ""));
    double adPoint[3] = {};
    EXPECT_EQ(-1, st_CalcOnePointOfUVCArray(0, nullptr, nullptr, adPoint));
    EXPECT_EQ(99, st_CalcOnePointOfUVCArray(1, nullptr, nullptr, adPoint));
}

TEST_F(SFaceMeasuresTest, OnePointOfUVCurvesIsTheMiddleOfTheFirstCurve)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    AX_ELEMENT *pzLoop = nullptr, *pzUvc = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(z.Face(0), &pzLoop));
    ASSERT_EQ(0, ax_GetLoopFirstUvc(pzLoop, &pzUvc));
    ASSERT_NE(nullptr, pzUvc);
    double adPoint[3] = {};
    ASSERT_EQ(0, st_CalcOnePointOfUVCArray(1, &pzUvc, nullptr, adPoint));
    // The bottom face's edges all lie in z = 0 on the rectangle [0, 3] x
    // [0, 2]: the middle of a side has one coordinate at 1.5 or 1.
    EXPECT_NEAR(0.0, adPoint[2], 1e-9);
    const bool bOnXSide = std::fabs(adPoint[0] - 1.5) < 1e-9 && (adPoint[1] < 1e-9 || adPoint[1] > 2 - 1e-9);
    const bool bOnYSide = std::fabs(adPoint[1] - 1.0) < 1e-9 && (adPoint[0] < 1e-9 || adPoint[0] > 3 - 1e-9);
    EXPECT_TRUE(bOnXSide || bOnYSide) << adPoint[0] << " " << adPoint[1];
}

// A mesh of two triangles over the bottom face's surface and one point no
// triangle uses: four sample points are offered, never the fifth.
TEST_F(SFaceMeasuresTest, MeshPointsOfPolygonsAreSampledOnce)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::PlainBox z = steptest::AddPlainBox(b);
    AX_ELEMENT* const pzFace = z.Face(0);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    AX_MESH* pzMesh = fmtest::NewMesh(5, 2);
    const double aadUv[5][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}, {0.5 * (u0 + u1), 0.5 * (v0 + v1)}};
    for (int i = 0; i < 5; ++i)
        fmtest::SetSurfacePoint(pzMesh, i, pzSurface, aadUv[i][0], aadUv[i][1]);
    const int32_t aiTri[6] = {0, 1, 2, 0, 2, 3};
    std::copy(aiTri, aiTri + 6, pzMesh->aiPolygon);
    ASSERT_EQ(0, ax_UpdateFaceMesh(pzFace, pzMesh));

    vuq::ST_PLANE_CALC_DATA azClass[vuq::ST_PLANE_CALC_CLASS_COUNT];
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_CalcSamplePointsFromMesh(pzFace, 1, azClass));
    size_t nSampled = 0;
    for (const vuq::ST_PLANE_CALC_DATA& zClass : azClass)
        nSampled += zClass.m_vecPoint.size();
    int nRefused = 0;
    for (int i = 0; i < QrvErrorLogScope::Count(); ++i)
        if (std::string(QrvErrorLogScope::Entry(i).acName) == "st_CalcSamplePointsFromMesh")
            ++nRefused;
    // Each offered point is filed or, while filing is not built, refused
    // with a record: four either way.
    EXPECT_EQ(4u, nSampled + static_cast<size_t>(nRefused));

    // A triangle naming a point the mesh does not have is refused, never
    // read past the mesh's points.
    AX_MESH* pzBad = fmtest::NewMesh(3, 1);
    for (int i = 0; i < 3; ++i)
        fmtest::SetSurfacePoint(pzBad, i, pzSurface, aadUv[i][0], aadUv[i][1]);
    const int32_t aiBad[3] = {0, 1, 7};
    std::copy(aiBad, aiBad + 3, pzBad->aiPolygon);
    ASSERT_EQ(0, ax_UpdateFaceMesh(pzFace, pzBad));
    vuq::ST_PLANE_CALC_DATA azBad[vuq::ST_PLANE_CALC_CLASS_COUNT];
    EXPECT_EQ(99, st_CalcSamplePointsFromMesh(pzFace, 1, azBad));
    for (const vuq::ST_PLANE_CALC_DATA& zClass : azBad)
        EXPECT_TRUE(zClass.m_vecPoint.empty());
}

} // namespace
