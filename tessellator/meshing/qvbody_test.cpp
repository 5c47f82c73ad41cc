// The tessellation body: its target sorted by element id, its tolerances,
// the criteria of faces and edges, and the retrieval of triangles that a
// test puts into the faces by hand (so the retrieval is checked apart from
// the tessellation): merged and per-face numbering, deleted triangles,
// body indices, vertex handles and the face status callback.
#include "tessellator/meshing/qvbody.h"

#include "tessellator/meshing/QvEntryTestSupport.h"
#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_storage.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using QvTess::CQvBody;
using QvTess::CQvEdge;
using QvTess::CQvFace;
using QvTess::QvTriangle;
using QvTess::QvUvPair;
using qvtest::FreeEach;
using qvtest::FreeOne;
using qvtest::QvTestCrit;

int32_t IdOf(const AX_ELEMENT* p)
{
    int32_t i = -1;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return i;
}

// A body built straight, published in the slot for the test's life.
class QvBodyTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        m_pzRun.reset();
        QvTess::BodySlot() = nullptr;
        shapetest::ElementShapesFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    CQvBody& NewRun(const QvTessCritList* pvList = nullptr, const QvTessCritMap* pzMap = nullptr)
    {
        m_pzRun.reset();
        m_pzRun = std::make_unique<CQvBody>(Body(), pvList, pzMap);
        return *m_pzRun;
    }
    CQvFace* FaceOf(CQvBody& zRun, AX_ELEMENT* pzFace)
    {
        for (int32_t i = 0; i < zRun.m_nFaces; ++i)
            if (zRun.m_pFaces[static_cast<size_t>(i)].m_pzFace == pzFace)
                return &zRun.m_pFaces[static_cast<size_t>(i)];
        return nullptr;
    }
    CQvEdge* EdgeOf(CQvBody& zRun, AX_ELEMENT* pzEdge)
    {
        for (int32_t i = 0; i < zRun.m_nEdges; ++i)
            if (zRun.m_pEdges[static_cast<size_t>(i)].m_pzEdge == pzEdge)
                return &zRun.m_pEdges[static_cast<size_t>(i)];
        return nullptr;
    }

    std::unique_ptr<CQvBody> m_pzRun;
};

TEST_F(QvBodyTest, TheTargetIsSortedByIdWithOneEdgeAndFacePerKernelElement)
{
    BuildCube();
    CQvBody& z = NewRun();
    EXPECT_EQ(&z, QvTess::BodySlot());
    ASSERT_EQ(6, z.m_nFaces);
    ASSERT_EQ(12, z.m_nEdges);
    ASSERT_EQ(8, z.m_nVertices);
    EXPECT_NE(nullptr, z.m_pDelaunay);
    EXPECT_TRUE(z.m_bSkipStitch);
    std::set<AX_ELEMENT*> sFace(m_zShape.vFace.begin(), m_zShape.vFace.end());
    for (int32_t i = 0; i < z.m_nFaces; ++i) {
        EXPECT_EQ(1u, sFace.count(z.m_pFaces[static_cast<size_t>(i)].m_pzFace));
        if (i > 0) {
            EXPECT_LT(IdOf(z.m_pFaces[static_cast<size_t>(i) - 1].m_pzFace),
                      IdOf(z.m_pFaces[static_cast<size_t>(i)].m_pzFace));
        }
    }
    for (int32_t i = 1; i < z.m_nEdges; ++i)
        EXPECT_LT(IdOf(z.m_pEdges[static_cast<size_t>(i) - 1].m_pzEdge),
                  IdOf(z.m_pEdges[static_cast<size_t>(i)].m_pzEdge));
    for (int32_t i = 1; i < z.m_nVertices; ++i)
        EXPECT_LT(IdOf(z.m_ppVertices[static_cast<size_t>(i) - 1]), IdOf(z.m_ppVertices[static_cast<size_t>(i)]));
    // The uv-curve map only serves the set-up.
    EXPECT_TRUE(z.m_uvcEdgeMap.empty());
    // Every edge of a closed cube has its two uses.
    for (int32_t i = 0; i < z.m_nEdges; ++i)
        EXPECT_EQ(2u, z.m_pEdges[static_cast<size_t>(i)].GetUvEdges().size());
}

TEST_F(QvBodyTest, TolerancesFollowTheModelAndTheChordLowersTheCoincidence)
{
    BuildCube();
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.2));
    CQvBody& z = NewRun();
    EXPECT_DOUBLE_EQ(0.2, z.m_dTolCoinc);
    EXPECT_DOUBLE_EQ(1e-12, z.m_dTolZero);
    EXPECT_DOUBLE_EQ(0.002, z.m_dTolProject);
    EXPECT_DOUBLE_EQ(0.0002, z.m_dTolInvert);
    EXPECT_DOUBLE_EQ(1e-9, z.m_dTolIter);
    EXPECT_NEAR(1.0 - std::cos(M_PI / 180.0), z.m_dAngleMeasure, 1e-15);
    // No target: nothing read beyond the tolerances, nothing lowered.
    const QvTessCritMap zNone;
    CQvBody zEmpty(Body(), nullptr, &zNone);
    EXPECT_EQ(0, zEmpty.m_nFaces);
    EXPECT_EQ(nullptr, zEmpty.m_pDelaunay);
    const QvTessOption zOption{};
    const QvTessCrit zCrit = QvTestCrit(0.3, 15.0);
    zEmpty.Tessellate(&zOption, &zCrit);
    EXPECT_DOUBLE_EQ(0.2, zEmpty.m_dTolCoinc);
    QvTess::BodySlot() = &z;
    // With faces the chord height of 0.3 brings it down to 0.1.
    z.Tessellate(&zOption, &zCrit);
    EXPECT_DOUBLE_EQ(0.1, z.m_dTolCoinc);
    EXPECT_GE(z.m_nPnts, 8);
    for (AX_ELEMENT* pzVertex : m_zShape.vVertex)
        EXPECT_GE(z.GetVertexNdx(pzVertex), 0);
}

TEST_F(QvBodyTest, AngleNinetyIsAcceptedAndAboveIsError4)
{
    BuildCube();
    const QvTessOption zOption{};
    const QvTessCritMap zMap{{m_zShape.vFace.at(0), 0}};
    const QvTessCritList vList{QvTestCrit(0.01, 90.0)};
    CQvBody& z = NewRun(&vList, &zMap);
    const QvTessCrit zNinety = QvTestCrit(0.01, 90.0);
    EXPECT_NO_THROW(z.Tessellate(&zOption, &zNinety));
    CQvBody& z2 = NewRun(&vList, &zMap);
    const QvTessCrit zAbove = QvTestCrit(0.01, 90.0001);
    try {
        z2.Tessellate(&zOption, &zAbove);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_CRITERIA, e);
    }
}

TEST_F(QvBodyTest, TheCriteriaMapPicksTheFacesAndTheirCriteria)
{
    BuildCube();
    const QvTessCritList vList{QvTestCrit(0.1, 20.0, -1.0), QvTestCrit(0.05, 30.0, 5.0)};
    // Faces 0 and 1 of the cube share an edge.
    AX_ELEMENT* pzA = m_zShape.vFace.at(0);
    AX_ELEMENT* pzB = nullptr;
    AX_ELEMENT* pzShared = nullptr;
    for (AX_ELEMENT* pzFace : m_zShape.vFace) {
        if (pzFace == pzA)
            continue;
        for (AX_ELEMENT* pzE : m_zShape.vEdge) {
            int nUse = 0;
            for (AX_ELEMENT* pzF : {pzA, pzFace}) {
                int n = 0;
                AX_ELEMENT** ppz = nullptr;
                ASSERT_EQ(0, ax_CollectAllEdgeInFace(pzF, &n, &ppz));
                for (int i = 0; i < n; ++i)
                    nUse += ppz[i] == pzE ? 1 : 0;
                void* pv = ppz;
                ax_free(&pv);
            }
            if (nUse == 2) {
                pzB = pzFace;
                pzShared = pzE;
            }
        }
        if (pzB != nullptr)
            break;
    }
    ASSERT_NE(nullptr, pzShared);
    const QvTessCritMap zMap{{pzA, 0}, {pzB, 1}};
    CQvBody& z = NewRun(&vList, &zMap);
    ASSERT_EQ(2, z.m_nFaces);
    // What Tessellate takes from the call.
    z.m_defaultCrit = QvTestCrit(0.5, 45.0);

    QvTessCrit zOut{};
    z.GetTessCrit(FaceOf(z, pzA), &zOut);
    EXPECT_DOUBLE_EQ(0.1, zOut.dChordHeight);
    z.GetTessCrit(FaceOf(z, pzB), &zOut);
    EXPECT_DOUBLE_EQ(0.05, zOut.dChordHeight);
    EXPECT_DOUBLE_EQ(5.0, zOut.dMaxLength);

    // The shared edge takes the smaller of each value; a face's real
    // length limit wins over the other's "no limit", whichever use is first.
    CQvEdge* pzEdge = EdgeOf(z, pzShared);
    ASSERT_NE(nullptr, pzEdge);
    QvTessCrit zEdge{-1.0, -1.0, -1.0, -1.0};
    z.GetTessCrit(pzEdge, &zEdge);
    EXPECT_DOUBLE_EQ(0.05, zEdge.dChordHeight);
    EXPECT_DOUBLE_EQ(20.0, zEdge.dAngle);
    EXPECT_DOUBLE_EQ(0.05, zEdge.dThird);
    EXPECT_DOUBLE_EQ(5.0, zEdge.dMaxLength);
    // An edge of face A alone takes A's criteria whole.
    for (int32_t i = 0; i < z.m_nEdges; ++i) {
        CQvEdge& zE = z.m_pEdges[static_cast<size_t>(i)];
        if (zE.m_pzEdge == pzShared || zE.GetUvEdges().size() != 1)
            continue;
        QvTessCrit zOne{-1.0, -1.0, -1.0, -1.0};
        z.GetTessCrit(&zE, &zOne);
        EXPECT_GT(zOne.dChordHeight, 0.0);
        EXPECT_TRUE(zOne.dMaxLength == 5.0 || zOne.dMaxLength == -1.0);
    }
    // Without an edge the run's criteria.
    QvTessCrit zNone{};
    z.GetTessCrit(static_cast<CQvEdge*>(nullptr), &zNone);
    EXPECT_DOUBLE_EQ(0.5, zNone.dChordHeight);
}

// ---- Retrieval of triangles put in by hand ----

// Two unit squares side by side in z = 0 sharing the edge x = 1: face A
// [0, 1] x [0, 1], face B [1, 2] x [0, 1]. Body points 0..5: (0,0) (1,0)
// (1,1) (0,1) (2,0) (2,1).
class QvRetrieveTest : public QvBodyTest {
protected:
    void SetUp() override
    {
        QvBodyTest::SetUp();
        BuildFacePair(shapetest::FacePairKind::FLAT);
        CQvBody& z = NewRun();
        ASSERT_EQ(2, z.m_nFaces);
        for (const EvPoint3& p : {EvPoint3{0, 0, 0}, EvPoint3{1, 0, 0}, EvPoint3{1, 1, 0}, EvPoint3{0, 1, 0},
                                  EvPoint3{2, 0, 0}, EvPoint3{2, 1, 0}})
            z.AddPoint(p);
        m_pzA = &z.m_pFaces[0];
        m_pzB = &z.m_pFaces[1];
        // Face A's uv points 0..3 on body points 0..3 and one more (4)
        // that only a deleted triangle uses.
        Put(*m_pzA, Corners(*m_pzA, true), {0, 1, 2, 3, -1}, {{0, 1, 2}, {0, 2, 3}, {-1, -2, 4}});
        // Face B: uv points on body points 1, 4, 5, 2.
        Put(*m_pzB, Corners(*m_pzB, false), {1, 4, 5, 2}, {{0, 1, 2}, {0, 2, 3}});
    }
    // The corners of the face's parameter range (and its middle), so that
    // the surface evaluates there; which corner is which point does not
    // matter to the retrieval.
    static std::vector<QvUvPair> Corners(CQvFace& zFace, bool bMiddle)
    {
        double ad[4] = {0, 0, 0, 0};
        U_SURRNG(&zFace.m_surface, ad);
        std::vector<QvUvPair> v{{ad[0], ad[2]}, {ad[1], ad[2]}, {ad[1], ad[3]}, {ad[0], ad[3]}};
        if (bMiddle)
            v.push_back({0.5 * (ad[0] + ad[1]), 0.5 * (ad[2] + ad[3])});
        return v;
    }
    static void Put(CQvFace& zFace, const std::vector<QvUvPair>& vUv, const std::vector<int32_t>& vXyz,
                    const std::vector<QvTriangle>& vTri)
    {
        zFace.m_nUvPoints = static_cast<int32_t>(vUv.size());
        zFace.m_uvPoints = vUv;
        zFace.m_uvXyzIndex = vXyz;
        zFace.m_nTris = static_cast<int32_t>(vTri.size());
        zFace.m_pTris.reset(new QvTriangle[vTri.size()]);
        std::copy(vTri.begin(), vTri.end(), zFace.m_pTris.get());
    }

    CQvFace* m_pzA = nullptr;
    CQvFace* m_pzB = nullptr;
};

TEST_F(QvRetrieveTest, TheMergedMeshHasEachSharedPointOnce)
{
    qvtest::QvMergedOut zOut;
    m_pzRun->RetrieveTess(&zOut.nPnt, &zOut.adPnt, &zOut.nTri, &zOut.aiTri, false);
    ASSERT_EQ(6, zOut.nPnt);
    ASSERT_EQ(4, zOut.nTri);
    // Corners come back at their own coordinates, in saved order.
    const double adExpect[4][3][2] = {{{0, 0}, {1, 0}, {1, 1}},
                                      {{0, 0}, {1, 1}, {0, 1}},
                                      {{1, 0}, {2, 0}, {2, 1}},
                                      {{1, 0}, {2, 1}, {1, 1}}};
    for (int t = 0; t < 4; ++t)
        for (int k = 0; k < 3; ++k) {
            const auto p = zOut.Pnt(zOut.aiTri[3 * t + k]);
            EXPECT_DOUBLE_EQ(adExpect[t][k][0], p[0]);
            EXPECT_DOUBLE_EQ(adExpect[t][k][1], p[1]);
        }
    // The shared edge (1,0)-(1,1) lies in two triangles of opposite sense;
    // the retrieval emptied the faces.
    const auto mUses = qvtest::QvEdgeUses(zOut.nTri, zOut.aiTri);
    int nInner = 0;
    for (const auto& e : mUses)
        if (e.second.second == 2) {
            ++nInner;
            EXPECT_EQ(0, e.second.first);
        }
    EXPECT_EQ(3, nInner);
    EXPECT_EQ(0, m_pzA->m_nTris);
    EXPECT_EQ(0, m_pzA->m_nUvPoints);
}

TEST_F(QvRetrieveTest, AMergedCornerWithoutBodyPointGetsOne)
{
    m_pzB->m_uvXyzIndex[1] = -1;
    qvtest::QvMergedOut zOut;
    m_pzRun->RetrieveTess(&zOut.nPnt, &zOut.adPnt, &zOut.nTri, &zOut.aiTri, false);
    EXPECT_EQ(6, zOut.nPnt);
    EXPECT_EQ(7, m_pzRun->m_nPnts);
    // Its point is the surface's at a corner of the parameter range: a
    // corner of face B, of which the other three are shared.
    EvPoint3 zNew{};
    m_pzRun->GetPnt(6, zNew);
    EXPECT_NEAR(0.0, zNew.z, 1e-12);
    bool bFound = false;
    for (const auto& c : {std::array<double, 2>{1, 0}, {2, 0}, {2, 1}, {1, 1}})
        bFound = bFound || (std::fabs(zNew.x - c[0]) < 1e-9 && std::fabs(zNew.y - c[1]) < 1e-9);
    EXPECT_TRUE(bFound);
}

TEST_F(QvRetrieveTest, AMergedCornerOutsideItsFaceIsError27)
{
    m_pzB->m_pTris[1][2] = 9;
    qvtest::QvMergedOut zOut;
    try {
        m_pzRun->RetrieveTess(&zOut.nPnt, &zOut.adPnt, &zOut.nTri, &zOut.aiTri, false);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_UV_INDEX, e);
    }
}

int s_nStatusCalls = 0;
int32_t st_CountStatus(AX_ELEMENT* /*pzFace*/, int32_t /*iStatus*/)
{
    ++s_nStatusCalls;
    return 0;
}

TEST_F(QvRetrieveTest, PerFaceMeshesKeepTheirOwnCopiesAndSkipDeletedTriangles)
{
    // Face B's triangles all deleted: nothing of it comes back but its
    // status is still reported.
    for (int32_t t = 0; t < m_pzB->m_nTris; ++t)
        for (int32_t& c : m_pzB->m_pTris[static_cast<size_t>(t)])
            c = -c;
    m_pzRun->m_vertexMap[m_zShape.vVertex.at(0)] = 0;
    qvtest::QvPolySetsOut z;
    s_nStatusCalls = 0;
    m_pzRun->RetrieveTess(&z.nFace, &z.apzFace, &z.anPnt, &z.aadPnt, nullptr, &z.aadUv, &z.apzPntVertex, &z.anTri,
                          &z.aaiTri, true, &z.aaiBodyPnt, st_CountStatus);
    ASSERT_EQ(2, z.nFace);
    EXPECT_EQ(2, s_nStatusCalls);
    EXPECT_EQ(m_pzA->m_pzFace, z.apzFace[0]);
    // Face A: the point of the deleted triangle is left out.
    ASSERT_EQ(4, z.anPnt[0]);
    ASSERT_EQ(2, z.anTri[0]);
    // The points are the body points' own, the uvs the face's.
    const double adXy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(k, z.aaiBodyPnt[0][k]);
        EXPECT_DOUBLE_EQ(adXy[k][0], z.aadPnt[0][3 * k]);
        EXPECT_DOUBLE_EQ(adXy[k][1], z.aadPnt[0][3 * k + 1]);
        EXPECT_EQ(m_pzA->m_uvPoints[static_cast<size_t>(k)][0], z.aadUv[0][2 * k]);
        EXPECT_EQ(m_pzA->m_uvPoints[static_cast<size_t>(k)][1], z.aadUv[0][2 * k + 1]);
    }
    const int32_t aiExpect[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(aiExpect[i], z.aaiTri[0][i]);
    EXPECT_EQ(0, z.anPnt[1]);
    EXPECT_EQ(0, z.anTri[1]);
    EXPECT_EQ(nullptr, z.aadPnt[1]);
    EXPECT_EQ(nullptr, z.aadUv[1]);
    EXPECT_EQ(nullptr, z.aaiTri[1]);
    // One vertex handle slot per body point, the vertex at its point.
    ASSERT_NE(nullptr, z.apzPntVertex);
    EXPECT_EQ(m_zShape.vVertex.at(0), z.apzPntVertex[0]);
    EXPECT_EQ(nullptr, z.apzPntVertex[5]);
    // With the keep-uv flag the uv points stay; the triangles go.
    EXPECT_EQ(5, m_pzA->m_nUvPoints);
    EXPECT_EQ(0, m_pzA->m_nTris);
}

TEST_F(QvRetrieveTest, PerFaceNormalsAreUnitAndBodyIndicesFollowMerges)
{
    m_pzRun->Merge3dPoints(3, 0);
    qvtest::QvPolySetsOut z;
    m_pzRun->RetrieveTess(&z.nFace, nullptr, &z.anPnt, nullptr, &z.aadNormal, &z.aadUv, nullptr, &z.anTri,
                          &z.aaiTri, false, &z.aaiBodyPnt, nullptr);
    ASSERT_EQ(2, z.nFace);
    ASSERT_EQ(4, z.anPnt[0]);
    EXPECT_EQ(0, z.aaiBodyPnt[0][3]);
    for (int32_t i = 0; i < z.nFace; ++i)
        for (int32_t k = 0; k < z.anPnt[i]; ++k) {
            const double* n = &z.aadNormal[i][3 * k];
            EXPECT_NEAR(1.0, std::fabs(n[2]), 1e-9) << i << " " << k;
        }
    EXPECT_EQ(0, m_pzA->m_nUvPoints);
}

}  // namespace
