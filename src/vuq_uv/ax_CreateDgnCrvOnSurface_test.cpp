// Degenerate UV curves at poles: a loop through a pole vertex gets a pole
// edge there, with the collapsed side's flag, and its UV curves then close
// on the surface; pole edges already there are flagged, cleaned or kept.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "testing/ErrorLogScope.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;

// The cone about z from the circle of radius r at z = 0 to its apex at
// (0, 0, h): u the angle over [0, 2 pi], v over [0, 1] with the apex at
// its end.
NF_SURFACE* FullCone(double r, double h)
{
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : uvtest::UnitCircle()) {
        v.push_back({r * c[0], r * c[1], 0.0, c[2]});
        v.push_back({0.0, 0.0, h, c[2]});
    }
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 2, 9, 2, v, uvtest::CircleKnots(2 * PI), {0, 0, 1, 1},
                                               NF_TYPE_CONE, 1, 0, 0, 2, 0);
    pz->uclsflg = 2;
    return pz;
}

class PoleEdgeTest : public uvtest::UvFaceFixture {
protected:
    int FlagOf(AX_ELEMENT* p)
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetUvcBndFlag(p, &i));
        return i;
    }
    static bool IsDegenerate(AX_ELEMENT* p)
    {
        return axtest::BrepObjectOf<mox::KxmBrepTEdge>(p)->GetEdge()->GetCurve()->GetDegenerateForVuqInternalUse() == 1;
    }
    const NF_SURFACE* Surface() const
    {
        return axtest::BrepObjectOf<mox::KxmBrepFace>(m_pFace)->GetTSurface()->GetSurface()->GetSurfaceForVuqInternalUse();
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
};

// A cone cut along a generator to its apex, and a half sphere cut along a
// meridian to its pole: each loop passes its pole between the two uses of
// the cut. The pole edge goes in front of the use that starts at the pole
// (the third), with flag 12 (the v-max side collapses, v is open), and the
// computed UV curves run along the pole line, lie on their edges and close.
TEST_F(PoleEdgeTest, ConeAndSphereLoopsGetTheirPoleEdge)
{
    struct Case {
        const char* acName;
        bool bCone;
        double vPole;
    };
    for (const Case& z : {Case{"cone", true, 1.0}, Case{"sphere", false, 0.5 * PI}}) {
        SCOPED_TRACE(z.acName);
        const double r = 2.0, h = 3.0;
        const P3 zApex = z.bCone ? P3{0, 0, h} : P3{0, 0, r};
        _AX_BODY* pzBody =
            NewFace(z.bCone ? FullCone(r, h) : uvtest::HalfSphere(r), {{r, 0, 0}, zApex},
                    {{0, 0, uvtest::Circle(r, 0)}, {0, 1, z.bCone ? uvtest::Line({r, 0, 0}, zApex) : uvtest::Meridian(r)}},
                    {{{0, 1}, {1, 1}, {1, -1}}});
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateDgnCrvOnSurface(m_adTol, m_pTSur));
        std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, vUvc.size());
        EXPECT_EQ((std::vector<bool>{false, false, true, false}),
                  (std::vector<bool>{IsDegenerate(vUvc[0]), IsDegenerate(vUvc[1]), IsDegenerate(vUvc[2]),
                                     IsDegenerate(vUvc[3])}));
        EXPECT_EQ(12, FlagOf(vUvc[2]));
        EXPECT_EQ(3u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
        // Once there, nothing more is inserted.
        ASSERT_EQ(0, ax_CreateDgnCrvOnSurface(m_adTol, m_pTSur));
        EXPECT_EQ(4u, UvcsOf(m_vLoop.at(0)).size());

        AX_ELEMENT* pFace = m_pFace;
        double dFitTol = 1e-3;
        char cDone = 9;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &dFitTol, &cDone)) << readtest::ErrorText();
        ASSERT_EQ(1, cDone);
        vUvc = UvcsOf(m_vLoop.at(0));
        const NW_CURVE* pzPole = Curve2DOf(vUvc[2]);
        ASSERT_NE(nullptr, pzPole);
        EXPECT_NEAR(z.vPole, StartOf(pzPole)[1], 1e-6);
        EXPECT_NEAR(z.vPole, EndOf(pzPole)[1], 1e-6);
        EXPECT_NEAR(2 * PI, std::fabs(StartOf(pzPole)[0] - EndOf(pzPole)[0]), 1e-5);
        for (AX_ELEMENT* p : vUvc) {
            const double d = MaxImageGap(p, Surface());
            EXPECT_GE(d, 0.0);
            EXPECT_LE(d, dFitTol);
        }
        EXPECT_EQ(0, ax_cluvfc2(m_pFace, 1));
        EXPECT_LE(LoopGap(m_vLoop.at(0)), 1e-6);
    }
}

TEST_F(PoleEdgeTest, SurfaceWithoutPoleIsLeftAlone)
{
    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_CreateDgnCrvOnSurface(m_adTol, m_pTSur));
    ASSERT_EQ(0, ax_CreateDgnCrvOnSurface2(m_adTol, 1, m_pTSur));
    ASSERT_EQ(0, ax_CleanDgnCrvOnSurface(m_adTol, 0, m_pTSur));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
    ASSERT_EQ(4u, vUvc.size());
    for (AX_ELEMENT* p : vUvc)
        EXPECT_EQ(-1, FlagOf(p));
    EXPECT_EQ(1, ax_CreateDgnCrvOnSurface(m_adTol, nullptr));
}

// A pole edge that is already in the loop: undecided, both forms give it
// the pole's flag; flagged interior, the create-only form keeps it as it
// is, while the cleaning form drops it with its edge and puts a new pole
// edge with the pole's flag in its place.
TEST_F(PoleEdgeTest, ExistingPoleEdgeIsFlaggedOrReplaced)
{
    struct Case {
        int bCreateOnly, iFlagBefore, iFlagAfter;
        bool bSameEdge;
    };
    for (const Case& z : {Case{1, -1, 12, true}, Case{0, -1, 12, false}, Case{1, 0, 0, true}, Case{0, 0, 12, false}}) {
        SCOPED_TRACE(testing::Message() << z.bCreateOnly << " " << z.iFlagBefore);
        _AX_BODY* pzBody = NewHalfSphereFace(2.0);
        AX_ELEMENT* pPole = UvcsOf(m_vLoop.at(0)).at(2);
        ASSERT_EQ(0, ax_SetUvcBndFlag(pPole, z.iFlagBefore));
        int32_t iPoleEdge = 0;
        ASSERT_EQ(0, ax_getidx(m_vEdge.at(2), &iPoleEdge));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CleanDgnCrvOnSurface(m_adTol, z.bCreateOnly, m_pTSur)) << readtest::ErrorText();
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, vUvc.size());
        EXPECT_TRUE(IsDegenerate(vUvc[2]));
        EXPECT_EQ(z.iFlagAfter, FlagOf(vUvc[2]));
        EXPECT_EQ(3u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
        // By id: a deleted edge's handle may be taken by the new one.
        AX_ELEMENT* pEdge = nullptr;
        int32_t iEdge = 0;
        ASSERT_EQ(0, ax_GetUvcEdge(vUvc[2], &pEdge));
        ASSERT_EQ(0, ax_getidx(pEdge, &iEdge));
        EXPECT_EQ(z.bSameEdge, iEdge == iPoleEdge);
    }
}

// A half sphere of radius 1 whose loop reaches the pole by a meridian and
// then runs a very short edge (0.001, below the short tolerance) from the
// pole to a second vertex beside it: the cleaning form turns that edge into
// the pole edge, merging its two vertices into one at the pole, which the
// closing edge then starts from; the create-only form merges nothing and
// puts new pole edges in front of the short one and of the closing one,
// both of whose loop-start vertices lie at the pole.
TEST_F(PoleEdgeTest, ShortEdgeAtPoleBecomesThePoleEdge)
{
    struct Case {
        int bCreateOnly;
        size_t nVertex, nUvc;
        bool bShortDegenerate;
    };
    for (const Case& z : {Case{0, 2, 4, true}, Case{1, 3, 6, false}}) {
        SCOPED_TRACE(z.bCreateOnly);
        const double r = 1.0, d = 0.001;
        const P3 zPole{0, 0, r}, zBeside{d, 0, std::sqrt(r * r - d * d)};
        _AX_BODY* pzBody = NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, zPole, zBeside},
                                   {{0, 0, uvtest::Circle(r, 0)},
                                    {0, 1, uvtest::Meridian(r)},
                                    {1, 2, uvtest::Line(zPole, zBeside)},
                                    {2, 0, uvtest::Line(zBeside, {r, 0, 0})}},
                                   {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        AX_ELEMENT* pShort = m_vEdge.at(2);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CleanDgnCrvOnSurface(m_adTol, z.bCreateOnly, m_pTSur)) << readtest::ErrorText();
        EXPECT_EQ(z.nVertex, axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(z.nUvc, vUvc.size());
        AX_ELEMENT* pShortUvc = vUvc[z.bShortDegenerate ? 2 : 3];
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pShortUvc, &pEdge));
        ASSERT_EQ(pShort, pEdge);
        EXPECT_EQ(z.bShortDegenerate, IsDegenerate(pShortUvc));
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pShort, &pStart, &pEnd));
        EXPECT_EQ(z.bShortDegenerate, pStart == pEnd);
        // The pole edge, old or new, has the pole's flag, its vertex at the
        // pole; the closing edge leaves from the short edge's end vertex.
        EXPECT_EQ(12, FlagOf(vUvc[2]));
        EXPECT_TRUE(IsDegenerate(vUvc[2]));
        const auto pzPoint = axtest::BrepObjectOf<mox::KxmBrepVertex>(pStart)->GetPoint();
        const double* ad = pzPoint->GetCoord();
        EXPECT_NEAR(0.0, std::hypot(std::hypot(ad[0] - zPole[0], ad[1] - zPole[1]), ad[2] - zPole[2]), 1e-12);
        AX_ELEMENT* pCloseStart = nullptr;
        AX_ELEMENT* pCloseEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge.at(3), &pCloseStart, &pCloseEnd));
        EXPECT_EQ(pEnd, pCloseStart);
    }
}

// A half sphere with its UV curves computed, then its pole control points
// spread about the pole by up to s and its pole flags undecided: the
// cleaning form decides the pole again and collapses the spread on a copy,
// which replaces the surface's geometry through the editing services (its
// modification number goes up) and keeps the UV curves, as the surface moved
// by less than the distance tolerance. Coincident pole points change nothing.
TEST_F(PoleEdgeTest, SpreadPoleIsCollapsedThroughTheEditingServices)
{
    for (const double s : {1e-5, 0.0}) {
        SCOPED_TRACE(s);
        NewHalfSphereFace(1.0);
        AX_ELEMENT* pFace = m_pFace;
        double dFitTol = 1e-3;
        char cDone = 9;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &dFitTol, &cDone)) << readtest::ErrorText();
        ASSERT_EQ(1, cDone);
        NF_SURFACE* pz = const_cast<NF_SURFACE*>(Surface());
        pz->upolflg = -1;
        pz->vpolflg = -1;
        for (int32_t i = 0; i < pz->ucpnt; ++i) {
            double* a = pz->cpnt + 4 * (i + (pz->vcpnt - 1) * pz->ucpnt);
            a[0] += s * std::cos(0.25 * PI * i) * a[3];
        }
        AX_ELEMENT* pSurf = nullptr;
        int iBefore = 0, iAfter = 0;
        ASSERT_EQ(0, ax_GetTSurSurface(m_pTSur, &pSurf));
        ASSERT_EQ(0, ax_GetSurfModifyNum(pSurf, &iBefore));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CleanDgnCrvOnSurface(m_adTol, 0, m_pTSur)) << readtest::ErrorText();
        ASSERT_EQ(0, ax_GetSurfModifyNum(pSurf, &iAfter));
        EXPECT_EQ(s > 0.0, iAfter > iBefore);
        const NF_SURFACE* pzNow = Surface();
        EXPECT_EQ(1, pzNow->vpolflg & 2 ? 1 : 0);
        double dLo = 1e300, dHi = -1e300;
        for (int32_t i = 0; i < pzNow->ucpnt; ++i) {
            const double* a = pzNow->cpnt + 4 * (i + (pzNow->vcpnt - 1) * pzNow->ucpnt);
            dLo = std::min(dLo, a[0] / a[3]);
            dHi = std::max(dHi, a[0] / a[3]);
        }
        EXPECT_NEAR(0.0, dHi - dLo, 1e-15);
        EXPECT_EQ(4u, UvcsOf(m_vLoop.at(0)).size());
        EXPECT_TRUE(HasUv(m_pFace));
    }
}

// Three undecided degenerate UV curves near the pole of a half sphere of
// radius 1, their edge curves 1.0, 1.9 and 2.5 above it (within the short
// tolerance, model tolerance 5 set to 3): the nearest and the one within
// twice its distance take the pole's flag; the third stays undecided, as
// 2.5 is not below the pole tolerance (model tolerance 0).
TEST_F(PoleEdgeTest, NearestUndecidedDegenerateCurvesTakeThePoleFlag)
{
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol5 = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(pzModel, 5, &dTol5));
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 5, 3.0));
    const double r = 1.0;
    auto Dot = [](double z) { return uvtest::Line({0, 0, z}, {0, 0, z}); };
    NewFace(uvtest::HalfSphere(r), {{r, 0, 0}, {0, 0, r}},
            {{0, 0, uvtest::Circle(r, 0)},
             {0, 1, uvtest::Meridian(r)},
             {1, 1, Dot(r + 1.0), true},
             {1, 1, Dot(r + 1.9), true},
             {1, 1, Dot(r + 2.5), true}},
            {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, -1}}});
    QrvErrorLogScope zLog;
    const int iRc = ax_CreateDgnCrvOnSurface(m_adTol, m_pTSur);
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 5, dTol5));
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    std::vector<int> v;
    for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0)))
        v.push_back(FlagOf(p));
    EXPECT_EQ((std::vector<int>{-1, -1, 12, 12, -1, -1}), v);
}

} // namespace
