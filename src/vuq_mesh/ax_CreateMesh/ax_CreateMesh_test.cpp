#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"
#include "vuq_utility/ax_Memory.h"
#include "hdr/testing/ErrorLogScope.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using V3 = std::array<double, 3>;

const double kPair[2] = {0.1, 10.0};

const AX_MESH* MeshOf(AX_ELEMENT* pzFace)
{
    AX_MESH* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pz));
    return pz;
}

double TriangleArea(const double* a, const double* b, const double* c)
{
    const V3 u = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    return 0.5 * std::sqrt(std::pow(u[1] * v[2] - u[2] * v[1], 2) + std::pow(u[2] * v[0] - u[0] * v[2], 2) +
                           std::pow(u[0] * v[1] - u[1] * v[0], 2));
}

double Area(const AX_MESH* pz)
{
    double d = 0.0;
    for (int i = 0; i < pz->nPolygon; ++i) {
        const int* t = pz->aiPolygon + 3 * i;
        d += TriangleArea(pz->adPoint + 3 * t[0], pz->adPoint + 3 * t[1], pz->adPoint + 3 * t[2]);
    }
    return d;
}

class CreateMeshTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    // The box [0, 1] x [0, 2] x [0, 3]: faces bottom, top (area 2), front
    // (3), right (6), back (3), left (6).
    void BuildBox()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zShape = axtest::AddBox(b, {0, 0, 0}, {1, 2, 3});
    }
    // A face the tessellator cannot mesh: a surface it cannot evaluate.
    void Spoil(AX_ELEMENT* pzFace) { meshtest::MakeSurfaceUnevaluable(pzFace); }
};

// Each box face is two triangles over its four corners, covering the
// face's area; every mesh records the pair it was made with.
TEST_F(CreateMeshTest, BoxFacesGetTheirOwnMeshes)
{
    BuildBox();
    ASSERT_EQ(0, ax_CreateMeshForBody(kPair, Body()));
    const double adArea[6] = {2, 2, 3, 6, 3, 6};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const AX_MESH* pz = MeshOf(m_zShape.vFace[i]);
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(4, pz->nPoint);
        EXPECT_EQ(2, pz->nPolygon);
        EXPECT_NEAR(adArea[i], Area(pz), 1e-12);
        EXPECT_EQ(kPair[0], pz->adTol[0]);
        EXPECT_EQ(kPair[1], pz->adTol[1]);
    }
}

// A face meshed with other tolerances gets a new mesh that records the
// caller's pair exactly; a curved face follows its circles within the
// chord, finer in precise mode.
TEST_F(CreateMeshTest, FaceMeshReplacedAndPreciseIsFiner)
{
    BuildFactoryCylinder();
    const double adCoarse[2] = {0.5, 30.0};
    ASSERT_EQ(0, ax_CreateMeshForFace3(adCoarse, -1.0, 0, m_pSide));
    const int nCoarse = MeshOf(m_pSide)->nPoint;
    ASSERT_EQ(0, ax_CreateMeshForFace3(kPair, -1.0, 0, m_pSide));
    const AX_MESH* pz = MeshOf(m_pSide);
    EXPECT_EQ(kPair[0], pz->adTol[0]);
    EXPECT_EQ(kPair[1], pz->adTol[1]);
    EXPECT_GT(pz->nPoint, nCoarse);
    // Every point on the side of radius 2, height 1; the area just below
    // 4 pi, short by no more than the chords cut off.
    for (int i = 0; i < pz->nPoint; ++i) {
        EXPECT_NEAR(kR, std::hypot(pz->adPoint[3 * i], pz->adPoint[3 * i + 1]), 1e-9);
        EXPECT_NEAR(kR, std::hypot(pz->adNormal[3 * i], pz->adNormal[3 * i + 1]) * kR, 1e-9);
    }
    EXPECT_LT(Area(pz), 4 * M_PI);
    EXPECT_GT(Area(pz), 4 * M_PI * std::cos(kPair[1] * M_PI / 180.0));
    const int nNormal = pz->nPoint;
    ASSERT_EQ(0, ax_CreateMeshForFace3(kPair, -1.0, 1, m_pSide));
    EXPECT_GT(MeshOf(m_pSide)->nPoint, nNormal);
}

// Neighbouring faces share their boundary points exactly: the whole box as
// one mesh has its 8 corners and 12 triangles.
TEST_F(CreateMeshTest, WholeBodyMeshSharesPoints)
{
    BuildBox();
    ASSERT_EQ(0, ax_CreateMeshNDataForBody(kPair, 1, Body()));
    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(m_pzBody, &pzMesh));
    ASSERT_NE(nullptr, pzMesh);
    int nPoint = 0, nPoly = 0;
    ASSERT_EQ(0, ax_GetMeshNNumPnt(pzMesh, &nPoint));
    ASSERT_EQ(0, ax_GetMeshNNumPoly(pzMesh, &nPoly));
    EXPECT_EQ(8, nPoint);
    EXPECT_EQ(12, nPoly);
    double adTol[2];
    ASSERT_EQ(0, ax_GetMeshNTol(pzMesh, adTol));
    EXPECT_EQ(kPair[0], adTol[0]);
}

// Per face: the second face's triangles use points from the first face's
// count on, its polygons are numbered from the first face's triangle
// count on, and each polygon carries its face's layer.
TEST_F(CreateMeshTest, SeparatedByFaceKeepsFaceStructure)
{
    BuildBox();
    ASSERT_EQ(0, ax_SetFaceDispAttr(m_zShape.vFace[1], AX_FACE_DISP_LAYER, 7));
    ASSERT_EQ(0, ax_CreateMeshNDataSeparatedByFaceForBody(kPair, 1, Body()));
    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(m_pzBody, &pzMesh));
    ASSERT_NE(nullptr, pzMesh);
    int nPoint = 0, nPoly = 0, nFace = 0;
    ASSERT_EQ(0, ax_GetMeshNNumPnt(pzMesh, &nPoint));
    ASSERT_EQ(0, ax_GetMeshNNumPoly(pzMesh, &nPoly));
    ASSERT_EQ(0, ax_GetMeshNNumFace(pzMesh, &nFace));
    EXPECT_EQ(24, nPoint);
    EXPECT_EQ(12, nPoly);
    EXPECT_EQ(6, nFace);
    int n = 0;
    int* ai = nullptr;
    ASSERT_EQ(0, ax_GetMeshNFacePolygon(pzMesh, 1, &n, &ai));
    ASSERT_EQ(2, n);
    EXPECT_EQ(2, ai[0]);
    EXPECT_EQ(3, ai[1]);
    for (int k = 0; k < 2; ++k) {
        int nVertex = 0;
        int* aiVertex = nullptr;
        ASSERT_EQ(0, ax_GetMeshNPolyVertex(pzMesh, ai[k], 0, &nVertex, &aiVertex));
        ASSERT_EQ(3, nVertex);
        for (int j = 0; j < 3; ++j) {
            EXPECT_GE(aiVertex[j], 4);
            EXPECT_LT(aiVertex[j], 8);
        }
        void* pv = aiVertex;
        ax_free(&pv);
        int iLayer = -1;
        ASSERT_EQ(0, ax_GetMeshNPolyAttr(pzMesh, ai[k], 0, &iLayer));
        EXPECT_EQ(7, iLayer);
    }
    void* pv = ai;
    ax_free(&pv);
}

// A face the tessellator cannot mesh gets an empty mesh and a tessellation
// error mark, and the call succeeds; the mark goes with a good mesh.
TEST_F(CreateMeshTest, UnmeshableFaceGetsEmptyMeshAndMark)
{
    BuildBox();
    AX_ELEMENT* pzFace = m_zShape.vFace[0];
    Spoil(pzFace);
    ASSERT_EQ(0, ax_CreateMeshForFace(kPair, pzFace));
    const AX_MESH* pz = MeshOf(pzFace);
    ASSERT_NE(nullptr, pz);
    EXPECT_EQ(0, pz->nPoint);
    EXPECT_EQ(0, pz->nPolygon);
    EXPECT_EQ(nullptr, pz->adPoint);
    int bError = 0;
    ASSERT_EQ(0, ax_IsTessellationErrorFace(pzFace, &bError));
    EXPECT_EQ(1, bError);
    ASSERT_EQ(0, ax_CreateMeshForFace(kPair, m_zShape.vFace[1]));
    ASSERT_EQ(0, ax_IsTessellationErrorFace(m_zShape.vFace[1], &bError));
    EXPECT_EQ(0, bError);
}

// Chosen faces of one body only; faces of two bodies change no mesh.
TEST_F(CreateMeshTest, ChosenFacesOfOneBody)
{
    BuildBox();
    _AX_BODY* pzFirst = m_pzBody;
    const axtest::BrepHandles zFirst = m_zShape;
    AX_ELEMENT* apzFace[2] = {zFirst.vFace[3], zFirst.vFace[0]};
    ASSERT_EQ(0, ax_CreateMeshForFaces(kPair[0], kPair[1], -1.0, 0, 2, apzFace));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i == 0 || i == 3, MeshOf(zFirst.vFace[i]) != nullptr) << i;
    EXPECT_NEAR(6.0, Area(MeshOf(zFirst.vFace[3])), 1e-12);

    BuildCube();
    ASSERT_NE(pzFirst, m_pzBody);
    AX_ELEMENT* apzMixed[2] = {zFirst.vFace[1], m_zShape.vFace[1]};
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_CreateMeshForFaces(kPair[0], kPair[1], -1.0, 0, 2, apzMixed));
    EXPECT_EQ(nullptr, MeshOf(zFirst.vFace[1]));
    EXPECT_EQ(nullptr, MeshOf(m_zShape.vFace[1]));
}

// Every body of the model is meshed.
TEST_F(CreateMeshTest, AllBodiesOfTheModel)
{
    BuildBox();
    const axtest::BrepHandles zFirst = m_zShape;
    BuildCube();
    ASSERT_EQ(0, ax_CreateMeshAll(kPair[0], kPair[1]));
    for (const axtest::BrepHandles* pz : {&zFirst, static_cast<const axtest::BrepHandles*>(&m_zShape)})
        for (AX_ELEMENT* pzFace : pz->vFace) {
            const AX_MESH* pzMesh = MeshOf(pzFace);
            ASSERT_NE(nullptr, pzMesh);
            EXPECT_EQ(2, pzMesh->nPolygon);
        }
}

// A line is its two ends; a quarter circle of radius 2 is followed with
// sagittas within the distance tolerance and turns within the angle
// tolerance, in the curve's direction.
TEST_F(CreateMeshTest, CurvePolylines)
{
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {10, 0, 0});
    int n = 0;
    double* adPoint = nullptr;
    double* adParam = nullptr;
    ASSERT_EQ(0, ax_CreateMeshForCurve(kPair, pzLine.get(), &n, &adPoint, &adParam));
    ASSERT_EQ(2, n);
    EXPECT_EQ(0.0, adParam[0]);
    EXPECT_EQ(1.0, adParam[1]);
    EXPECT_EQ(10.0, adPoint[3]);
    for (void* p : {static_cast<void*>(adPoint), static_cast<void*>(adParam)})
        ax_free(&p);

    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, 2.0, 0, M_PI / 2, 1);
    const double adPair[2] = {0.001, 5.0};
    ASSERT_EQ(0, ax_CreateMeshForCurve(adPair, pzArc.get(), &n, &adPoint, nullptr));
    std::unique_ptr<double, void (*)(double*)> zPoint(adPoint, [](double* p) {
        void* pv = p;
        ax_free(&pv);
    });
    ASSERT_GE(n, 3);
    double dLast = -1.0;
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(2.0, std::hypot(adPoint[3 * i], adPoint[3 * i + 1]), 1e-12);
        const double a = std::atan2(adPoint[3 * i + 1], adPoint[3 * i]);
        EXPECT_GT(a, dLast);
        if (i > 0) {
            const double dStep = a - dLast;
            EXPECT_LE(2.0 * (1.0 - std::cos(dStep / 2)), adPair[0] * (1 + 1e-9));
            EXPECT_LE(dStep, adPair[1] * M_PI / 180.0 * (1 + 1e-9));
        }
        dLast = a;
    }
    EXPECT_NEAR(M_PI / 2, dLast, 1e-12);
}

// Sampling points along a line of length 10: a spacing above the length
// keeps the polyline, one equal to a span adds nothing inside it, 3 gives
// ceil(10 / 3) = 4 equal steps; a spacing below the zero tolerance, NaN, or
// one asking for more points than the limit is refused.
TEST_F(CreateMeshTest, SamplingPoints)
{
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {10, 0, 0});
    const struct {
        double d;
        std::vector<double> vX;
    } azCase[] = {{20.0, {0, 10}}, {10.0, {0, 10}}, {3.0, {0, 2.5, 5, 7.5, 10}}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.d);
        int n = 0;
        double* ad = nullptr;
        ASSERT_EQ(0, ax_GenerateSamplingPointsOnCurve(pzLine.get(), c.d, &n, &ad));
        ASSERT_EQ(static_cast<int>(c.vX.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(c.vX[i], ad[3 * i], 1e-12);
            EXPECT_EQ(0.0, ad[3 * i + 1]);
        }
        void* pv = ad;
        ax_free(&pv);
    }
    QrvErrorLogScope log;
    const double adBad[] = {m_adTol[1] / 2, std::numeric_limits<double>::quiet_NaN(), 1e-9};
    const char* const acText[] = {"bad dTolDistPnt", "bad dTolDistPnt", "too many sample points"};
    for (int i = 0; i < 3; ++i) {
        int n = -1;
        double* ad = nullptr;
        EXPECT_EQ(99, ax_GenerateSamplingPointsOnCurve(pzLine.get(), adBad[i], &n, &ad)) << i;
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, ad);
        EXPECT_TRUE(log.Has("ax_GenerateSamplingPointsOnCurve", acText[i])) << i;
    }
    int n = 0;
    EXPECT_EQ(99, ax_GenerateSamplingPointsOnCurve(nullptr, 1.0, &n, nullptr));
    EXPECT_TRUE(log.Raised("pzNbc"));
}

// The tessellator refuses a pair outside its ranges; the face keeps its
// mesh.
TEST_F(CreateMeshTest, RefusedPairsLeaveTheMesh)
{
    BuildBox();
    AX_ELEMENT* pzFace = m_zShape.vFace[0];
    ASSERT_EQ(0, ax_CreateMeshForFace(kPair, pzFace));
    const AX_MESH* pzBefore = MeshOf(pzFace);
    QrvErrorLogScope log;
    const double aaBad[][2] = {{0.0, 10.0}, {0.1, 0.0}, {0.1, 91.0}, {std::nan(""), 10.0}};
    for (const auto& a : aaBad) {
        EXPECT_EQ(10, ax_CreateMeshForFace3(a, -1.0, 0, pzFace));
        EXPECT_EQ(11, ax_CreateMeshForBody(a, Body()));
        EXPECT_EQ(pzBefore, MeshOf(pzFace));
    }
    EXPECT_EQ(1, ax_CreateMeshForFace(nullptr, pzFace));
    EXPECT_EQ(1, ax_CreateMeshNDataForBody(kPair, 1, pzFace));
}

// QRV_TESS_PRECISE is read at the first call of ax_CreateMeshForFace and
// kept: run in fresh processes, so that no earlier call fixed it.
int PreciseRun(AX_ELEMENT* pzFace, bool bSetFirst)
{
    ax_CreateMeshForFace3(kPair, -1.0, 0, pzFace);
    const int nNormal = MeshOf(pzFace)->nPoint;
    ax_CreateMeshForFace3(kPair, -1.0, 1, pzFace);
    const int nPrecise = MeshOf(pzFace)->nPoint;
    if (nPrecise <= nNormal)
        return 1;
    if (bSetFirst)
        setenv("QRV_TESS_PRECISE", "", 1);
    else
        unsetenv("QRV_TESS_PRECISE");
    ax_CreateMeshForFace(kPair, pzFace);
    const int nFirst = MeshOf(pzFace)->nPoint;
    if (bSetFirst)
        unsetenv("QRV_TESS_PRECISE");
    else
        setenv("QRV_TESS_PRECISE", "1", 1);
    ax_CreateMeshForFace(kPair, pzFace);
    const int nSecond = MeshOf(pzFace)->nPoint;
    const int nWanted = bSetFirst ? nPrecise : nNormal;
    return nFirst == nWanted && nSecond == nWanted ? 0 : 2;
}

TEST_F(CreateMeshTest, PreciseSwitchIsReadOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BuildFactoryCylinder();
    EXPECT_EXIT(std::_Exit(PreciseRun(m_pSide, true)), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(PreciseRun(m_pSide, false)), ::testing::ExitedWithCode(0), "");
}

} // namespace
