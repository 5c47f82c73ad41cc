#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// T = model tolerance 0 = 0.01: a boundary is short below 4 pi T = 0.1257.
//
// Two quarters of a surface of revolution about z (u the turn: the first
// from the x axis to the y axis, the second on to -x), their v start the
// small circle of radius r0 round the z axis at height z0. The quarters
// share the meridian edge B E; A and C are the other ends of the small
// arcs, D and F the other top corners. B is used by both faces, A and C by
// one each.
class PoleCutOffStepTest : public RepairStepCubeFixture {
protected:
    enum Kind { SPHERE, CONE };
    // Profile (radius, z, weight) rows in v and their knots.
    struct Profile {
        std::vector<std::array<double, 3>> v;
        std::vector<double> vKnot;
        int iOrder = 3;
        int iType = NF_TYPE_SPHERE;
    };
    // The unit sphere from the latitude of radius r0 below the equator up
    // to it; the cone z = r from radius r0 to 1.
    static Profile ProfileOf(Kind e, double r0)
    {
        Profile z;
        if (e == SPHERE) {
            geotest::ArcNet({0, 0, 0}, 1.0, -std::acos(r0), 0.0, 1, &z.v, &z.vKnot);
        } else {
            z.v = {{r0, r0, 1.0}, {1.0, 1.0, 1.0}};
            z.vKnot = {0, 0, 1, 1};
            z.iOrder = 2;
            z.iType = NF_TYPE_CONE;
        }
        return z;
    }
    static geotest::SurfacePtr Quarter(const Profile& zP, double a0, double a1)
    {
        std::vector<std::array<double, 3>> vU;
        std::vector<double> vKnotU;
        geotest::ArcNet({0, 0, 0}, 1.0, a0, a1, 1, &vU, &vKnotU);
        std::vector<double> vNet;
        for (const auto& a : vU)
            for (const auto& q : zP.v)
                vNet.insert(vNet.end(), {a[0] * q[0], a[1] * q[0], a[2] * q[1] * q[2], a[2] * q[2]});
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(3, zP.iOrder, static_cast<int32_t>(vU.size()), static_cast<int32_t>(zP.v.size()),
                              vNet.data(), vKnotU.data(), zP.vKnot.data(), &pz));
        if (pz != nullptr) {
            pz->uratflg = 1;
            pz->vratflg = zP.iOrder == 3 ? 1 : 0;
            pz->uclsflg = pz->vclsflg = 0;
            pz->upolflg = pz->vpolflg = 0;
            EXPECT_EQ(0, ac_SetNbfType(pz, zP.iType));
        }
        return geotest::SurfacePtr(pz);
    }
    void Build(Kind e, double r0)
    {
        const Profile zP = ProfileOf(e, r0);
        const double z0 = zP.v.front()[1] / zP.v.front()[2], z1 = zP.v.back()[1] / zP.v.back()[2];
        const double r1 = zP.v.back()[0] / zP.v.back()[2];
        m_dZ0 = z0;
        m_pzPoleBody = NewBody();
        BrepBodyBuilder b(m_pzPoleBody);
        m_vA = b.AddVertex({r0, 0, z0});
        m_vB = b.AddVertex({0, r0, z0});
        m_vC = b.AddVertex({-r0, 0, z0});
        AX_ELEMENT* vD = b.AddVertex({r1, 0, z1});
        AX_ELEMENT* vE = b.AddVertex({0, r1, z1});
        AX_ELEMENT* vF = b.AddVertex({-r1, 0, z1});
        AX_ELEMENT* eAB = b.AddLineEdge(m_vA, m_vB);
        AX_ELEMENT* eBE = b.AddLineEdge(m_vB, vE);
        AX_ELEMENT* eED = b.AddLineEdge(vE, vD);
        AX_ELEMENT* eAD = b.AddLineEdge(m_vA, vD);
        AX_ELEMENT* eBC = b.AddLineEdge(m_vB, m_vC);
        AX_ELEMENT* eCF = b.AddLineEdge(m_vC, vF);
        AX_ELEMENT* eFE = b.AddLineEdge(vF, vE);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pFace1 = fptest::AddFaceOnSurface(b, pShell, Quarter(zP, 0.0, M_PI / 2),
                                            {{eAB, 1, {0, 0}, {1, 0}, 1},
                                             {eBE, 1, {1, 0}, {1, 1}, 4},
                                             {eED, 1, {1, 1}, {0, 1}, 2},
                                             {eAD, -1, {0, 0}, {0, 1}, 3}});
        m_pFace2 = fptest::AddFaceOnSurface(b, pShell, Quarter(zP, M_PI / 2, M_PI),
                                            {{eBC, 1, {0, 0}, {1, 0}, 1},
                                             {eCF, 1, {1, 0}, {1, 1}, 4},
                                             {eFE, 1, {1, 1}, {0, 1}, 2},
                                             {eBE, -1, {0, 0}, {0, 1}, 3}});
        ASSERT_EQ(0, ax_getidx(m_vA, &m_iA));
        ASSERT_EQ(0, ax_getidx(m_vB, &m_iB));
    }
    void TearDown() override
    {
        ax_SetCurrentBody(m_pzBody);
        RepairStepCubeFixture::TearDown();
    }
    AX_ELEMENT* PoleBody() const { return reinterpret_cast<AX_ELEMENT*>(m_pzPoleBody); }
    BrepArchiveBytes PoleArchive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return StoreBrepArchive(CompRepOf(m_pzPoleBody), &pzSymbols);
    }
    std::array<double, 3> PointOf(int32_t iVertex) const
    {
        std::array<double, 3> p = {-9, -9, -9};
        AX_ELEMENT* pV = nullptr;
        EXPECT_EQ(0, ax_ckvxid(iVertex, &pV));
        if (pV != nullptr) {
            EXPECT_EQ(0, ax_GetVertexGeometry(pV, p.data()));
        }
        return p;
    }
    // The largest distance of the face surface's v start from the point.
    double StartFrom(AX_ELEMENT* pFace, const double* adP) const
    {
        double adRec[3];
        EXPECT_EQ(0, ax_GetTol(adRec));
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ac_GetNbfBndCrv(pz, 3, &pzCurve, nullptr));
        double d = -1.0;
        EXPECT_EQ(0, st_CalcMaxDistFromPnt(adRec, 1e9, pzCurve, adP, &d));
        return d;
    }

    _AX_BODY* m_pzPoleBody = nullptr;
    AX_ELEMENT *m_vA = nullptr, *m_vB = nullptr, *m_vC = nullptr, *m_pFace1 = nullptr, *m_pFace2 = nullptr;
    int32_t m_iA = 0, m_iB = 0;
    double m_dZ0 = 0.0;
};

// A sphere cut at radius 0.005 round its south pole and a cone cut 0.005
// short of its apex: both quarters are extended until their v start
// collapses into the pole, and B, which both faces recorded, moves onto
// it; A, used by one face, stays.
TEST_F(PoleCutOffStepTest, SurfacesCutShortOfTheirPoleAreExtendedAndTheSharedVertexMoved)
{
    struct Case {
        const char* acName;
        Kind e;
        std::array<double, 3> adPole;
    } const azCase[] = {
        {"sphere", SPHERE, {0, 0, -1}},
        {"cone", CONE, {0, 0, 0}},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Build(c.e, 0.005);
        const std::array<double, 3> adA = PointOf(m_iA);
        ASSERT_EQ(0, ax_ExtendSurfPoleCutOffInBody(PoleBody(), 1, 0, 0));
        for (AX_ELEMENT* pFace : {m_pFace1, m_pFace2})
            EXPECT_LT(StartFrom(pFace, c.adPole.data()), 1e-6);
        const std::array<double, 3> adB = PointOf(m_iB);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(c.adPole[static_cast<size_t>(k)], adB[static_cast<size_t>(k)], 1e-6);
            EXPECT_EQ(adA[static_cast<size_t>(k)], PointOf(m_iA)[static_cast<size_t>(k)]);
        }
        EXPECT_EQ(0, TakeErrors());
    }
}

// Nothing to do or nothing allowed: the body is kept exactly. Faces marked
// forbid-change are passed over without a record; a cone whose small end
// (radius 0.2) is no short boundary is left; the extend flag 0 skips the
// pass.
TEST_F(PoleCutOffStepTest, RejectedOrNeedlessChangesLeaveTheBodyAsItWas)
{
    Build(SPHERE, 0.005);
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pFace1));
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pFace2));
    BrepArchiveBytes zBefore = PoleArchive();
    ASSERT_EQ(0, ax_ExtendSurfPoleCutOffInBody(PoleBody(), 1, 0, 1));
    EXPECT_EQ(zBefore, PoleArchive());
    EXPECT_EQ(0, TakeErrors());

    Build(CONE, 0.2);
    zBefore = PoleArchive();
    ASSERT_EQ(0, ax_ExtendSurfPoleCutOffInBody(PoleBody(), 1, 1, 1));
    EXPECT_EQ(zBefore, PoleArchive());
    Build(SPHERE, 0.005);
    zBefore = PoleArchive();
    ASSERT_EQ(0, ax_ExtendSurfPoleCutOffInBody(PoleBody(), 0, 0, 0));
    EXPECT_EQ(zBefore, PoleArchive());
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(PoleCutOffStepTest, CleanCubeIsUnchangedAndNullBodyRefused)
{
    const BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_ExtendSurfPoleCutOffInBody(Body(), 1, 1, 1));
    EXPECT_EQ(0, ax_ExtendSurfPoleCutOffAll(1, 1, 1));
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_ExtendSurfPoleCutOffInBody(nullptr, 1, 0, 0));
    EXPECT_EQ(1, TakeErrors());
}

// The full sphere (circles of latitude in u, meridians in v) is a surface
// of rotation in u whatever its type says; a plane is none.
TEST_F(PoleCutOffStepTest, RotationIsFoundFromTheIsoCurves)
{
    double adRec[3];
    ASSERT_EQ(0, ax_GetTol(adRec));
    geotest::SurfacePtr pSphere = bftest::Sphere(1.0);
    ASSERT_EQ(0, ac_SetNbfType(pSphere.get(), NF_TYPE_GENERAL));
    int bRotation = -1, iRotation = -2;
    ASSERT_EQ(0, st_IsRotationSurface(adRec, 0.01, pSphere.get(), &bRotation, &iRotation));
    EXPECT_EQ(1, bRotation);
    EXPECT_EQ(0, iRotation);
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, st_IsRotationSurface(adRec, 0.01, pPlane.get(), &bRotation, &iRotation));
    EXPECT_EQ(0, bRotation);
    EXPECT_EQ(-1, iRotation);
    EXPECT_EQ(0, TakeErrors());
}

// A cube face's sides are all shared with faces that are no slivers: a
// short side is cleared and fitting to the edges is better, unless that
// side is tiny.
TEST_F(PoleCutOffStepTest, ShortSidesNextToRealFacesFavourFittingToTheEdges)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    std::array<int, 4> abShort = {1, 0, 0, 1};
    int bBetter = -1;
    ASSERT_EQ(0, st_IsBetterToFitBndEdge(0.01, pFace, {0, 0, 0, 0}, &abShort, &bBetter));
    EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), abShort);
    EXPECT_EQ(1, bBetter);
    abShort = {1, 0, 0, 1};
    ASSERT_EQ(0, st_IsBetterToFitBndEdge(0.01, pFace, {1, 0, 0, 0}, &abShort, &bBetter));
    EXPECT_EQ((std::array<int, 4>{1, 0, 0, 0}), abShort);
    EXPECT_EQ(0, bBetter);
    EXPECT_EQ(0, TakeErrors());
}

// A cube corner has three faces: with entries of two of them it stays;
// with all three it moves to the mean of their poles.
TEST_F(PoleCutOffStepTest, VertexMovesOnlyWhenEveryFaceAroundItRecordedAPole)
{
    AX_ELEMENT* pV = m_zCube.vVertex[0];
    int32_t iV = 0;
    ASSERT_EQ(0, ax_getidx(pV, &iV));
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllFace(pV, &nFace, &apzFace));
    ASSERT_EQ(3, nFace);
    std::array<double, 3> adBefore = {0, 0, 0};
    ASSERT_EQ(0, ax_GetVertexGeometry(pV, adBefore.data()));
    const std::array<double, 3> aadPole[3] = {{0.1, 0, 0}, {0, 0.2, 0}, {0, 0, 0.3}};
    StPoleVertexMap zMap;
    for (int i = 0; i < 2; ++i)
        zMap.emplace(iV, StPoleVertexEntry{apzFace[i], aadPole[i]});
    // The same face again does not stand in for the third.
    zMap.emplace(iV, StPoleVertexEntry{apzFace[1], aadPole[1]});
    st_MoveVertexCodToPole(zMap, 0);
    std::array<double, 3> adAfter = {-9, -9, -9};
    ASSERT_EQ(0, ax_GetVertexGeometry(pV, adAfter.data()));
    EXPECT_EQ(adBefore, adAfter);
    zMap.clear();
    for (int i = 0; i < 3; ++i)
        zMap.emplace(iV, StPoleVertexEntry{apzFace[i], aadPole[i]});
    st_MoveVertexCodToPole(zMap, 0);
    ASSERT_EQ(0, ax_GetVertexGeometry(pV, adAfter.data()));
    EXPECT_NEAR(0.1 / 3, adAfter[0], 1e-15);
    EXPECT_NEAR(0.2 / 3, adAfter[1], 1e-15);
    EXPECT_NEAR(0.3 / 3, adAfter[2], 1e-15);
    void* pv = apzFace;
    ax_free(&pv);
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace
