// The UV-curve items on factory bodies: a box edge made degenerate, a UV
// curve flagged along its surface's boundary, a box edge bulging off its
// UV curves, a UV curve without precise geometry. Each is recorded on its
// elements and logged from its record.
#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/items/ax_LoopHasEdgeWithoutUv.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include <cstdio>

namespace {

const std::initializer_list<int32_t> kIds = {AX_CHECK_FACE_WITH_DEGEN_UVC, AX_CHECK_FACE_WITH_ON_BND_UVC,
                                             AX_CHECK_EDGE_UV_GAP, AX_CHECK_EDGE_WITHOUT_UV};

class UvCurveItemsTest : public cktest::CheckItemFixture {
protected:
    void EnableAll(double dThreshold)
    {
        for (int32_t iId : kIds)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_EDGE_UV_GAP, dThreshold));
    }
    // The cube's faces fill their planes' squares, so its UV curves run
    // along the planes' sides; cleared, the planes reach past the faces.
    static void ClearBoundaryFlags(const axtest::BrepHandles& z)
    {
        for (AX_ELEMENT* pUvc : z.vUvc)
            ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 0));
    }
    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pEdge) { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC); }
    static AX_ELEMENT* FaceOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
        return p;
    }
    // The quadratic a -> b whose middle control point is m.
    static geotest::CurvePtr Quadratic(const geotest::Point3& a, const geotest::Point3& m, const geotest::Point3& b)
    {
        const double adCpnt[12] = {a[0], a[1], a[2], 1, m[0], m[1], m[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }
};

TEST_F(UvCurveItemsTest, CleanBodiesRecordNoGapsAndNoMissingUv)
{
    axtest::BrepBodyBuilder b = Builder();
    ClearBoundaryFlags(axtest::AddCube(b));
    const cktest::ClosedCylinder zC = cktest::AddClosedCylinder(b, 2.0);
    const cktest::ClosedSphere zS = cktest::AddClosedSphere(b, 3.0);
    EnableAll(1e-3);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_TRUE(Related(AX_CHECK_EDGE_UV_GAP).empty());
    EXPECT_TRUE(Related(AX_CHECK_EDGE_WITHOUT_UV).empty());
    // Only the sphere's pole edges are degenerate.
    std::vector<AX_ELEMENT*> vSphere = {zS.pFace};
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(zS.pFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            if (pEdge == zS.pSouth || pEdge == zS.pNorth)
                vSphere.push_back(pUvc);
        }
    ASSERT_EQ(3u, vSphere.size());
    const std::vector<std::vector<AX_ELEMENT*>> vDegen = {vSphere};
    EXPECT_EQ(vDegen, Related(AX_CHECK_FACE_WITH_DEGEN_UVC));
    // The full cylinder's and sphere's UV curves run along their domains'
    // sides.
    std::vector<AX_ELEMENT*> vRecorded;
    for (const std::vector<AX_ELEMENT*>& v : Related(AX_CHECK_FACE_WITH_ON_BND_UVC))
        vRecorded.push_back(v.front());
    const std::vector<AX_ELEMENT*> vOnBnd = {zC.pSide, zS.pFace};
    EXPECT_EQ(vOnBnd, vRecorded);
    int bHas = -1;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
        EXPECT_EQ(0, ax_FaceHasEdgeWithoutUv(pFace, &bHas));
        EXPECT_EQ(0, bHas);
    }
}

// A box edge marked degenerate: each of its two faces is recorded once
// with that edge's UV curve, and logged face line first.
TEST_F(UvCurveItemsTest, DegenerateEdgeWhereNoneBelongs)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    ClearBoundaryFlags(z);
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(z.vEdge[3], &pCurve));
    ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    EnableAll(1e-3);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(z.vEdge[3]);
    ASSERT_EQ(2u, vUvc.size());
    std::vector<std::vector<AX_ELEMENT*>> vExpected = {{FaceOf(vUvc[0]), vUvc[0]}, {FaceOf(vUvc[1]), vUvc[1]}};
    std::sort(vExpected.begin(), vExpected.end(), [](const auto& a, const auto& c) { return Id(a[0]) < Id(c[0]); });
    std::vector<std::vector<AX_ELEMENT*>> vGot = Related(AX_CHECK_FACE_WITH_DEGEN_UVC);
    std::sort(vGot.begin(), vGot.end(), [](const auto& a, const auto& c) { return Id(a[0]) < Id(c[0]); });
    EXPECT_EQ(vExpected, vGot);
    for (int32_t iId : {AX_CHECK_FACE_WITH_ON_BND_UVC, AX_CHECK_EDGE_UV_GAP, AX_CHECK_EDGE_WITHOUT_UV})
        EXPECT_TRUE(Related(iId).empty()) << iId;

    FILE* pz = std::tmpfile();
    ASSERT_EQ(0, ck_WriteLogFaceWithDegenUvc(Records(AX_CHECK_FACE_WITH_DEGEN_UVC)[0], pz));
    std::rewind(pz);
    char ac[256] = {};
    std::string str;
    while (std::fgets(ac, sizeof ac, pz) != nullptr)
        str += ac;
    std::fclose(pz);
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoFaceWithDegenUvc(Records(AX_CHECK_FACE_WITH_DEGEN_UVC)[0], &pzFace, nullptr,
                                                 nullptr));
    EXPECT_EQ("   Face ID[" + Id(pzFace) + "], Edge Num = 1\n       Edge ID = " + Id(z.vEdge[3]) + "\n", str);

    // A second run on the face keeps the one record.
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckFaceWithDegenUvc(pzFace, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(2u, Related(AX_CHECK_FACE_WITH_DEGEN_UVC).size());
    EXPECT_EQ(1, ck_CheckFaceWithDegenUvc(nullptr, &bFound));
    EXPECT_EQ(1, ck_CheckFaceWithDegenUvc(pzFace, nullptr));
    EXPECT_EQ(1, ck_WriteLogFaceWithDegenUvc(nullptr, stdout));
}

// One UV curve of the box flagged along its surface's side: its face alone
// is recorded, with that UV curve, and logged.
TEST_F(UvCurveItemsTest, UvCurveOnTheSurfaceBoundary)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    ClearBoundaryFlags(z);
    AX_ELEMENT* pUvc = z.vUvc[5];
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 13));
    EnableAll(1e-3);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{FaceOf(pUvc), pUvc}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_FACE_WITH_ON_BND_UVC));
    EXPECT_TRUE(Related(AX_CHECK_FACE_WITH_DEGEN_UVC).empty());
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
    EXPECT_EQ("   Face ID[" + Id(FaceOf(pUvc)) + "], Edge Num = 1\n       Edge ID = " + Id(pEdge) + "\n",
              Log(AX_CHECK_FACE_WITH_ON_BND_UVC));
    // Flags outside 1 .. 4 and 11 .. 14 are no boundary.
    for (int iFlag : {0, 5, 6, 10, 15, 1, 4, 11, 14}) {
        ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, iFlag));
        ASSERT_EQ(0, ck_InitControlData2(1));
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckFaceWithOnBndUvc(FaceOf(z.vUvc[0]), &bFound));
        EXPECT_EQ(0, bFound);
        EXPECT_EQ(0, ck_CheckFaceWithOnBndUvc(FaceOf(pUvc), &bFound));
        EXPECT_EQ((iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14) ? 1 : 0, bFound) << iFlag;
    }
}

// The bottom edge (0,0,0) -> (1,0,0) bulges 0.1 off its straight UV
// curves: one record in each of its two faces, at the middle of the curve.
TEST_F(UvCurveItemsTest, EdgeOffItsUvCurve)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    fptest::SetEdgeCurve(z.vEdge[0], Quadratic({0, 0, 0}, {0.5, 0, 0.2}, {1, 0, 0}));
    EnableAll(0.01);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(z.vEdge[0]);
    ASSERT_EQ(2u, vUvc.size());
    const std::vector<std::vector<AX_ELEMENT*>> vGot = Related(AX_CHECK_EDGE_UV_GAP);
    ASSERT_EQ(2u, vGot.size());
    for (const std::vector<AX_ELEMENT*>& v : vGot) {
        ASSERT_EQ(2u, v.size());
        EXPECT_EQ(z.vEdge[0], v[1]);
        EXPECT_TRUE(v[0] == FaceOf(vUvc[0]) || v[0] == FaceOf(vUvc[1]));
    }
    EXPECT_NE(vGot[0][0], vGot[1][0]);
    AX_ELEMENT* pzAttr = Records(AX_CHECK_EDGE_UV_GAP)[0];
    AX_ELEMENT *pzEdge = nullptr, *pzFace = nullptr;
    double t = 0, dGap = 0, p[3] = {0, 0, 0};
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzAttr, &pzEdge, &pzFace, &t, p, &dGap));
    EXPECT_NEAR(0.1, dGap, 1e-4);
    EXPECT_NEAR(0.5, t, 1e-3);
    char ac[256];
    std::string strLog;
    for (AX_ELEMENT* pzA : Records(AX_CHECK_EDGE_UV_GAP)) {
        ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzA, &pzEdge, &pzFace, &t, p, &dGap));
        std::snprintf(ac, sizeof ac, ",,%s,%s,%f,%f,%f,%f,%f\n", Id(pzEdge).c_str(), Id(pzFace).c_str(), dGap, t, p[0],
                      p[1], p[2]);
        strLog += ac;
    }
    EXPECT_EQ(strLog, Log(AX_CHECK_EDGE_UV_GAP));

    // A threshold equal to the gap is no defect.
    ASSERT_EQ(0, ck_GetErrorInfoEdgeUvGap(pzAttr, &pzEdge, &pzFace, &t, p, &dGap));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckEdgeUvGap(vUvc[0], dGap, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckEdgeUvGap(vUvc[0], dGap, nullptr));
    EXPECT_EQ(1, ck_WriteLogEdgeUvGap(pzAttr, nullptr));
}

// A bulging seam is measured once in the cylinder's side, though both its
// UV curves lie there.
TEST_F(UvCurveItemsTest, SeamEdgeIsTestedOncePerFace)
{
    axtest::BrepBodyBuilder b = Builder();
    const cktest::ClosedCylinder zC = cktest::AddClosedCylinder(b, 2.0);
    fptest::SetEdgeCurve(zC.pSeam, Quadratic({2, 0, 0}, {2.2, 0, 0.5}, {2, 0, 1}));
    EnableAll(0.01);
    EXPECT_EQ(0, ck_CheckEdgeUvGapInBody(m_pzBody, 0.01));
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{zC.pSide, zC.pSeam}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_EDGE_UV_GAP));
}

// A UV curve whose geometry is not precise, whatever its 2D curve, is
// recorded alone and logged with its edge and face.
TEST_F(UvCurveItemsTest, EdgeWithoutUvCurve)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pUvc = z.vUvc[7];
    ASSERT_EQ(0, ax_SetUvcGeomStatus(pUvc, 0));
    EnableAll(1e-3);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<std::vector<AX_ELEMENT*>> vExpected = {{pUvc}};
    EXPECT_EQ(vExpected, Related(AX_CHECK_EDGE_WITHOUT_UV));
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
    EXPECT_EQ(",," + Id(pEdge) + "," + Id(FaceOf(pUvc)) + "\n", Log(AX_CHECK_EDGE_WITHOUT_UV));
    EXPECT_EQ(1, ck_WriteLogEdgeWithoutUv(Records(AX_CHECK_EDGE_WITHOUT_UV)[0], nullptr));

    int bHas = -1;
    for (AX_ELEMENT* pFace : z.vFace) {
        EXPECT_EQ(0, ax_FaceHasEdgeWithoutUv(pFace, &bHas));
        EXPECT_EQ(pFace == FaceOf(pUvc) ? 1 : 0, bHas);
    }
    EXPECT_EQ(1, ax_FaceHasEdgeWithoutUv(z.vFace[0], nullptr));
    int bFound = -1;
    EXPECT_EQ(1, ck_CheckEdgeWithoutUv(pUvc, nullptr));
    ASSERT_EQ(0, ax_SetUvcGeomStatus(pUvc, 1));
    EXPECT_EQ(0, ck_CheckEdgeWithoutUv(pUvc, &bFound));
    EXPECT_EQ(0, bFound);
}

} // namespace
