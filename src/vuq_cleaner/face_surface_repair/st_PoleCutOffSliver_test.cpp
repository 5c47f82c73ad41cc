#include "vuq_cleaner/face_surface_repair/st_PoleCutOffSliver.h"

#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_cleaner/face_surface_repair/st_PoleCutOff.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// The patch whose v end collapses to the apex A = (0.5, 1, 0), its v start
// the straight row at height y (x from 0 to 1): a triangle of the plane z = 0.
NF_SURFACE* ApexPatch(double y)
{
    std::vector<double> vd;
    for (int i = 0; i < 3; ++i) {
        vd.insert(vd.end(), {0.5 * i, y, 0.0, 1.0});
        vd.insert(vd.end(), {0.5, 1.0, 0.0, 1.0});
    }
    const double adU[6] = {0, 0, 0, 1, 1, 1}, adV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 2, 3, 2, vd.data(), adU, adV, &pz));
    if (pz != nullptr) {
        pz->uratflg = pz->vratflg = 0;
        pz->uclsflg = pz->vclsflg = 0;
        pz->upolflg = 0;
        pz->vpolflg = 2;
        EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_GENERAL));
    }
    return pz;
}

// Two triangles meet at the apex A from below (y = 0) and above (y = 2),
// both cut short of it at the height 0.994 (resp. 1.006 mirrored), where
// the points R = (0.503, 0.994, 0) and L = (0.497, 0.994, 0) lie within
// t = 0.01 of A. The sliver S between them is the two-edge face of the
// edges e1 (R -> L, shared with the lower face) and e2 (L -> R, shared
// with the upper face).
class PoleSliverTest : public RepairStepCubeFixture {
protected:
    void Build(const std::array<double, 3>& pL)
    {
        m_pzPoleBody = NewBody();
        BrepBodyBuilder b(m_pzPoleBody);
        AX_ELEMENT* v0 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v1 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* w0 = b.AddVertex({0, 2, 0});
        AX_ELEMENT* w1 = b.AddVertex({1, 2, 0});
        m_vR = b.AddVertex({0.503, 0.994, 0});
        m_vL = b.AddVertex({pL[0], pL[1], pL[2]});
        AX_ELEMENT* eBottom = b.AddLineEdge(v0, v1);
        AX_ELEMENT* eRight = b.AddLineEdge(v1, m_vR);
        m_e1 = b.AddLineEdge(m_vR, m_vL);
        AX_ELEMENT* eLeft = b.AddLineEdge(v0, m_vL);
        AX_ELEMENT* eTop = b.AddLineEdge(w1, w0);
        AX_ELEMENT* eUpLeft = b.AddLineEdge(w0, m_vL);
        m_e2 = b.AddLineEdge(m_vL, m_vR);
        AX_ELEMENT* eUpRight = b.AddLineEdge(m_vR, w1);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pLower = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(ApexPatch(0.0)),
                                            {{eBottom, 1, {0, 0}, {1, 0}, 1},
                                             {eRight, 1, {1, 0}, {1, 0.994}, 4},
                                             {m_e1, 1, {1, 0.994}, {0, 0.994}, 0},
                                             {eLeft, -1, {0, 0}, {0, 0.994}, 3}});
        m_pUpper = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(ApexPatch(2.0)),
                                            {{eTop, 1, {1, 0}, {0, 0}, 1},
                                             {eUpLeft, 1, {0, 0}, {0, 0.994}, 3},
                                             {m_e2, 1, {0, 0.994}, {1, 0.994}, 0},
                                             {eUpRight, 1, {1, 0.994}, {1, 0}, 4}});
        m_pSliver = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({0.49, 0.99, 0}, {0.02, 0, 0}, {0, 0.02, 0}),
                                             {{m_e1, -1, {0.35, 0.2}, {0.65, 0.2}, 0},
                                              {m_e2, -1, {0.65, 0.2}, {0.35, 0.2}, 0}});
        ASSERT_EQ(0, ax_getidx(m_pSliver, &m_iSliver));
        ASSERT_EQ(0, ax_getidx(m_e1, &m_iE1));
        ASSERT_EQ(0, ax_getidx(m_e2, &m_iE2));
        ASSERT_EQ(0, ax_getidx(m_vR, &m_iR));
        ASSERT_EQ(0, ax_getidx(m_vL, &m_iL));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzPoleBody));
    }
    void TearDown() override
    {
        ax_SetCurrentBody(m_pzBody);
        RepairStepCubeFixture::TearDown();
    }
    static std::array<double, 3> PointOf(AX_ELEMENT* pVertex)
    {
        std::array<double, 3> p = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    BrepArchiveBytes PoleArchive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return StoreBrepArchive(CompRepOf(m_pzPoleBody), &pzSymbols);
    }

    _AX_BODY* m_pzPoleBody = nullptr;
    AX_ELEMENT *m_vR = nullptr, *m_vL = nullptr, *m_e1 = nullptr, *m_e2 = nullptr;
    AX_ELEMENT *m_pLower = nullptr, *m_pUpper = nullptr, *m_pSliver = nullptr;
    int32_t m_iSliver = 0, m_iE1 = 0, m_iE2 = 0, m_iR = 0, m_iL = 0;
};

TEST_F(PoleSliverTest, DegeneratePointsOfTheApexPatch)
{
    double adRec[3], adPole[3];
    ASSERT_EQ(0, ax_GetTol(adRec));
    st_PoleRecord(adRec, 0.01, adPole);
    NF_SURFACE* pz = ApexPatch(0.0);
    int abFlag[4] = {-1, -1, -1, -1};
    double aadPoint[4][3];
    ASSERT_EQ(0, st_GetNbfDegenPnt(adRec, adPole, pz, abFlag, aadPoint));
    nfFreNbf(&pz);
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), std::vector<int>(abFlag, abFlag + 4));
    EXPECT_NEAR(0.5, aadPoint[1][0], 1e-12);
    EXPECT_NEAR(1.0, aadPoint[1][1], 1e-12);
    EXPECT_EQ(0.0, aadPoint[0][0]);
}

TEST_F(PoleSliverTest, EdgeNearTheApexOfTheFaceAcross)
{
    Build({0.497, 0.994, 0});
    double adRec[3], adPole[3];
    ASSERT_EQ(0, ax_GetTol(adRec));
    st_PoleRecord(adRec, 0.01, adPole);
    int bNear = -1;
    double adP[3] = {-9, -9, -9};
    ASSERT_EQ(0, st_IsEdgeNearAxis(adRec, adPole, 0.01, m_e1, m_pLower, &bNear, adP));
    EXPECT_EQ(1, bNear);
    EXPECT_NEAR(0.5, adP[0], 1e-12);
    EXPECT_NEAR(1.0, adP[1], 1e-12);
    // Under t = 0.001 the edge (0.006 from the apex at its ends) is not near.
    ASSERT_EQ(0, st_IsEdgeNearAxis(adRec, adPole, 0.001, m_e1, m_pLower, &bNear, adP));
    EXPECT_EQ(0, bNear);
    EXPECT_EQ(1, st_IsEdgeNearAxis(adRec, adPole, 0.01, m_e1, m_pLower, nullptr, adP));
    EXPECT_EQ(1, TakeErrors());
}

// The sliver at the apex goes: its two edges are deleted, R and L move to
// the apex (and merge), the two big faces stay.
TEST_F(PoleSliverTest, SliverAtThePoleIsRemoved)
{
    Build({0.497, 0.994, 0});
    int32_t iLower = 0, iUpper = 0;
    ASSERT_EQ(0, ax_getidx(m_pLower, &iLower));
    ASSERT_EQ(0, ax_getidx(m_pUpper, &iUpper));
    // The pass's sliver test leaves the set to the removal; a record from
    // before the removal survives it: the misses of elements merged away
    // are dropped alone.
    double adRec[3];
    ASSERT_EQ(0, ax_GetTol(adRec));
    int bSliver = 0;
    ASSERT_EQ(0, ax_IsSliverFace2(0, 0.02, m_pSliver, &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, bSliver);
    erClear();
    ax_ErrorPushHere("earlier", 7, "kept");
    AX_ELEMENT* apz[1] = {m_pSliver};
    int bDone = 0;
    ASSERT_EQ(0, st_RemoveSliverFaceAroundPole(adRec, 0.01, 1, apz, &bDone));
    EXPECT_EQ(1, bDone);
    EXPECT_EQ(1, TakeErrors());
    AX_ELEMENT* p = nullptr;
    EXPECT_NE(0, ax_cmoxid(m_iSliver, &p));
    EXPECT_NE(0, ax_ckegid(m_iE1, &p));
    EXPECT_NE(0, ax_ckegid(m_iE2, &p));
    erClear();
    ASSERT_EQ(0, ax_cmoxid(iLower, &p));
    ASSERT_EQ(0, ax_cmoxid(iUpper, &p));
    // What is left of R and L sits on the apex.
    int nLeft = 0;
    for (int32_t iId : {m_iR, m_iL}) {
        AX_ELEMENT* pV = nullptr;
        if (ax_ckvxid(iId, &pV) != 0 || pV == nullptr) {
            erClear();
            continue;
        }
        const std::array<double, 3> q = PointOf(pV);
        EXPECT_NEAR(0.5, q[0], 1e-12);
        EXPECT_NEAR(1.0, q[1], 1e-12);
        ++nLeft;
    }
    EXPECT_GE(nLeft, 1);
    EXPECT_EQ(0, TakeErrors());
}

// The pass's worker on the sliver: it is a sliver at 2t and goes.
TEST_F(PoleSliverTest, PassWorkerRemovesTheSliver)
{
    Build({0.497, 0.994, 0});
    ASSERT_EQ(0, st_RemoveSliverFaceAroundPoleBRDG(m_pSliver));
    AX_ELEMENT* p = nullptr;
    EXPECT_NE(0, ax_cmoxid(m_iSliver, &p));
    EXPECT_NE(0, ax_ckegid(m_iE1, &p));
    erClear();
}

// A marked sliver answers -100 and the body stays as it was.
TEST_F(PoleSliverTest, ForbidChangeSliverStays)
{
    Build({0.497, 0.994, 0});
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pSliver));
    const BrepArchiveBytes zMarked = PoleArchive();
    EXPECT_EQ(-100, st_RemoveSliverFaceAroundPoleBRDG(m_pSliver));
    EXPECT_EQ(zMarked, PoleArchive());
    EXPECT_EQ(0, TakeErrors());
}

// L 0.02 from the apex: e1 strays beyond t from the lower face's apex, so
// nothing changes, not even R, whose test had passed.
TEST_F(PoleSliverTest, SliverWithAnEdgeOffThePoleStays)
{
    Build({0.48, 0.994, 0});
    const BrepArchiveBytes zBefore = PoleArchive();
    double adRec[3];
    ASSERT_EQ(0, ax_GetTol(adRec));
    AX_ELEMENT* apz[1] = {m_pSliver};
    int bDone = -1;
    ASSERT_EQ(0, st_RemoveSliverFaceAroundPole(adRec, 0.01, 1, apz, &bDone));
    EXPECT_EQ(0, bDone);
    EXPECT_EQ(zBefore, PoleArchive());
    EXPECT_EQ(1, st_RemoveSliverFaceAroundPole(adRec, 0.01, 3, apz, &bDone));
    EXPECT_EQ(1, TakeErrors());
}

// A face with a free edge has no sliver set and is never removed; the
// clean cube's faces are no slivers and the cube stays as it was.
TEST_F(PoleSliverTest, FreeEdgesAndCleanFacesAreLeftAlone)
{
    const BrepArchiveBytes zCube = Archive();
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(0, st_RemoveSliverFaceAroundPoleBRDG(pFace));
    EXPECT_EQ(zCube, Archive());
    Build({0.497, 0.994, 0});
    double adRec[3];
    ASSERT_EQ(0, ax_GetTol(adRec));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    // The lower face's bottom edge is free.
    ASSERT_EQ(0, st_CollectSliverFaceSet(adRec, 0.02, m_pLower, &n, &apz));
    EXPECT_EQ(0, n);
    void* pv = apz;
    ax_free(&pv);
    // The sliver's neighbours are no slivers: the set is the sliver alone.
    ASSERT_EQ(0, st_CollectSliverFaceSet(adRec, 0.02, m_pSliver, &n, &apz));
    EXPECT_EQ(1, n);
    ASSERT_NE(nullptr, apz);
    EXPECT_EQ(m_pSliver, apz[0]);
    pv = apz;
    ax_free(&pv);
    EXPECT_EQ(0, TakeErrors());
}

// Planes and general patches are no truncated cones: nothing capped, no
// record, the archive kept.
TEST_F(PoleSliverTest, OnlyConeFacesAreCandidatesForACap)
{
    const BrepArchiveBytes zCube = Archive();
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(0, st_InsertPlaneOnHoleOfTruncatedCone(pFace));
    EXPECT_EQ(zCube, Archive());
    Build({0.497, 0.994, 0});
    const BrepArchiveBytes zBefore = PoleArchive();
    for (AX_ELEMENT* pFace : {m_pLower, m_pUpper, m_pSliver})
        EXPECT_EQ(0, st_InsertPlaneOnHoleOfTruncatedCone(pFace));
    EXPECT_EQ(zBefore, PoleArchive());
    EXPECT_EQ(0, TakeErrors());
}

// The cone z = r about the z axis, closed in u, from its small end (radius
// r0, at the vertex A = (r0, 0, r0)) up to radius 1 (D = (1, 0, 1)); its
// top circle F is shared with a plane disc. With bSeam the cone's loop runs
// E, the seam edge, F back and the seam again; without, E and F follow each
// other across the seam.
class TruncatedConeCapTest : public RepairStepCubeFixture {
protected:
    void Build(double r0, bool bSeam)
    {
        m_pzConeBody = NewBody();
        BrepBodyBuilder b(m_pzConeBody);
        AX_ELEMENT* vA = b.AddVertex({r0, 0, r0});
        AX_ELEMENT* vD = b.AddVertex({1, 0, 1});
        m_eE = b.AddLineEdge(vA, vA);
        m_eF = b.AddLineEdge(vD, vD);
        fptest::SetEdgeCurve(m_eE, geotest::Arc({0, 0, r0}, r0, 0, 2 * M_PI, 4));
        fptest::SetEdgeCurve(m_eF, geotest::Arc({0, 0, 1}, 1.0, 0, 2 * M_PI, 4));
        m_pShell = b.AddShell(b.AddVolume());
        std::vector<fptest::UvcUse> vUse = {{m_eE, 1, {0, 0}, {1, 0}, 1}, {m_eF, -1, {0, 1}, {1, 1}, 2}};
        if (bSeam) {
            AX_ELEMENT* eS = b.AddLineEdge(vA, vD);
            vUse = {{m_eE, 1, {0, 0}, {1, 0}, 1},
                    {eS, 1, {1, 0}, {1, 1}, 4},
                    {m_eF, -1, {0, 1}, {1, 1}, 2},
                    {eS, -1, {0, 0}, {0, 1}, 3}};
        }
        m_pCone = fptest::AddFaceOnSurface(b, m_pShell, Cone(r0), vUse);
        fptest::AddFaceOnSurface(b, m_pShell, geotest::Plane({-1, -1, 1}, {2, 0, 0}, {0, 2, 0}),
                                 {{m_eF, 1, {1, 0.5}, {1, 0.5}, 0}});
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzConeBody));
    }
    void TearDown() override
    {
        ax_SetCurrentBody(m_pzBody);
        RepairStepCubeFixture::TearDown();
    }
    static geotest::SurfacePtr Cone(double r0)
    {
        std::vector<std::array<double, 3>> vU;
        std::vector<double> vKnotU;
        geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2.0 * M_PI, 4, &vU, &vKnotU);
        const double aadRow[2][2] = {{r0, r0}, {1.0, 1.0}};
        std::vector<double> vNet;
        for (const auto& a : vU)
            for (const auto& q : aadRow)
                vNet.insert(vNet.end(), {a[0] * q[0], a[1] * q[0], a[2] * q[1], a[2]});
        const double adKnotV[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, 2, static_cast<int32_t>(vU.size()), 2, vNet.data(), vKnotU.data(), adKnotV, &pz));
        if (pz != nullptr) {
            pz->uratflg = 1;
            pz->vratflg = 0;
            pz->uclsflg = 1;
            pz->vclsflg = 0;
            pz->upolflg = pz->vpolflg = 0;
            EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CONE));
        }
        return geotest::SurfacePtr(pz);
    }
    int UsesOf(AX_ELEMENT* pEdge) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllUvc(pEdge, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    int FaceCount() const
    {
        return static_cast<int>(BrepListOf(m_pzConeBody, AX_LIST_BODY_FACE).size());
    }

    _AX_BODY* m_pzConeBody = nullptr;
    AX_ELEMENT *m_eE = nullptr, *m_eF = nullptr, *m_pShell = nullptr, *m_pCone = nullptr;
};

// The tiny circle E at the small end gets a plane face in the cone's shell:
// every edge then has two uses, and the cap's surface is a plane.
TEST_F(TruncatedConeCapTest, TinyHoleAtTheApexIsCappedAndTheShellCloses)
{
    Build(0.005, false);
    EXPECT_EQ(1, UsesOf(m_eE));
    // E ends at u = 1 where F (run backwards) starts at u = 1 of the other
    // circle: both on the seam, a full v range apart.
    EXPECT_EQ(-1, st_IsExistSeamJumpBetweenUVCurves(fptest::UvcOf(m_eE, m_pCone)));
    ASSERT_EQ(0, st_InsertPlaneOnHoleOfTruncatedCone(m_pCone));
    EXPECT_EQ(3, FaceCount());
    EXPECT_EQ(2, UsesOf(m_eE));
    EXPECT_EQ(2, UsesOf(m_eF));
    AX_ELEMENT* pCap = BrepListOf(m_pzConeBody, AX_LIST_BODY_FACE).back();
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pCap, &pz));
    int iType = -1;
    ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
    EXPECT_EQ(NF_TYPE_PLANE, iType);
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    ASSERT_EQ(0, ax_GetFaceRelatedShell(pCap, &nShell, &apzShell));
    ASSERT_EQ(1, nShell);
    EXPECT_EQ(m_pShell, apzShell[0]);
    void* pv = apzShell;
    ax_free(&pv);
    EXPECT_EQ(0, TakeErrors());
}

// The step's body entry caps only under the cap flag.
TEST_F(TruncatedConeCapTest, BodyEntryCapsUnderTheCapFlag)
{
    Build(0.005, false);
    AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzConeBody);
    ASSERT_EQ(0, ax_ExtendSurfPoleCutOffInBody(pBody, 0, 0, 0));
    EXPECT_EQ(2, FaceCount());
    ASSERT_EQ(0, ax_ExtendSurfPoleCutOffInBody(pBody, 0, 1, 0));
    EXPECT_EQ(3, FaceCount());
    EXPECT_EQ(2, UsesOf(m_eE));
    EXPECT_EQ(0, TakeErrors());
}

// A marked cone gets no cap and keeps its UV curves.
TEST_F(TruncatedConeCapTest, ForbidChangeConeGetsNoCap)
{
    Build(0.005, false);
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pCone));
    EXPECT_EQ(-100, st_InsertPlaneOnHoleOfTruncatedCone(m_pCone));
    EXPECT_EQ(2, FaceCount());
    EXPECT_EQ(1, UsesOf(m_eE));
    EXPECT_EQ(0, TakeErrors());
}

// No cap: the loop crosses the seam by a seam edge (no jump), or the small
// end (radius 0.2) is no short boundary.
TEST_F(TruncatedConeCapTest, NoJumpOrNoShortEndGetsNoCap)
{
    for (const auto& c : {std::make_pair(0.005, true), std::make_pair(0.2, false)}) {
        SCOPED_TRACE(c.first);
        Build(c.first, c.second);
        if (c.second) {
            for (AX_ELEMENT* pUvc : BrepListOf(BrepListOf(m_pCone, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC))
                EXPECT_EQ(0, st_IsExistSeamJumpBetweenUVCurves(pUvc));
        }
        ASSERT_EQ(0, st_InsertPlaneOnHoleOfTruncatedCone(m_pCone));
        EXPECT_EQ(2, FaceCount());
        EXPECT_EQ(1, UsesOf(m_eE));
        EXPECT_EQ(0, TakeErrors());
    }
}

}  // namespace
