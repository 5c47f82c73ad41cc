// Reference surfaces on the filleted box: the fillet's side on the back
// y = 1 (edge y = 1, z = 1 - F) continued across its edge is the plane
// y = 1, which must hold the sharp edge y = z = 1 that the removal gives;
// the adjacent-face search, the reference test and the refusals.
#include "vuq_simplify/fillet_intersection/st_CalculateReferenceSurf4NewMidFace.h"

#include "vuq_simplify/fillet_intersection/FilletSideUvcTestSupport.h"
#include "vuq_simplify/fillet_intersection/st_CalculateNewReferenceSurfBetweenFillet.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace refsurftest {

using filletside::F;
using filletside::TOL;

class ReferenceSurfaceTest : public filletside::FilletSideFixture {
protected:
    void SetUp() override
    {
        FilletSideFixture::SetUp();
        Build();
        AX_ELEMENT* pAttr = nullptr;
        ASSERT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pFillet, &pAttr));
        ASSERT_NE(nullptr, pAttr);
        ASSERT_EQ(0, st_GetInfoFilletFaceAttr(501, pAttr, nullptr, &m_iCircularDir, nullptr, nullptr, nullptr,
                                              nullptr, nullptr));
        ASSERT_EQ(0, ax_GetUvcNextInEdge(m_pUvc1, &m_pPartner1));
    }
    void TearDown() override
    {
        erClear();
        FilletSideFixture::TearDown();
    }
    // Distance of a point to the surface.
    static double Distance(NF_SURFACE* pz, double x, double y, double z)
    {
        const double adP[3] = {x, y, z};
        double adFoot[3], u = 0, v = 0, d = -1;
        int iStatus = 0;
        EXPECT_GE(0, nfSfPrp0(pz, adP, adFoot, &u, &v, &d, &iStatus));
        return d;
    }
    // The surface holds the sharp edge y = z = 1 over the edge and the half
    // length of extension beyond both ends, and is the plane y = 1.
    static void ExpectHoldsSharpEdge(NF_SURFACE* pz, const std::string& acCase)
    {
        ASSERT_NE(nullptr, pz) << acCase;
        for (int i = 0; i <= 10; ++i) {
            const double x = -0.4 + (rmfillet::L + 0.8) * i / 10;
            EXPECT_NEAR(0.0, Distance(pz, x, 1.0, 1.0), 1e-6) << acCase << " x " << x;
            EXPECT_NEAR(0.0, Distance(pz, x, 1.0, 1.0 - F), 1e-6) << acCase << " x " << x;
        }
        EXPECT_NEAR(0.2, Distance(pz, 1.0, 1.2, 1.0), 1e-6) << acCase;
    }
    int m_iCircularDir = -1;
    AX_ELEMENT* m_pPartner1 = nullptr;
};

// Whatever decides the segments' direction, the surface continuing the
// fillet across its side edge on y = 1 is the plane y = 1.
TEST_F(ReferenceSurfaceTest, NewSurfaceBetweenFilletsHoldsTheSharpEdge)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    struct Case {
        const char* acName;
        bool bNeighbor;
        bool bThird;
        int bG1;
    };
    const Case azCase[] = {
        {"one surface without a neighbour", false, false, 0},
        {"neighbour without a third uv curve", true, false, 0},
        {"neighbour and the opposite side", true, true, 0},
        {"G1 edge with the opposite side", true, true, 1},
        {"G1 flag without a neighbour", false, true, 1},
    };
    for (const Case& c : azCase) {
        NF_SURFACE* pz = nullptr;
        double dAngle = -2;
        ASSERT_EQ(0, st_CalculateNewReferenceSurfBetweenFillet(TOL, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                               c.bNeighbor ? m_pPartner1 : nullptr,
                                                               c.bThird ? m_pUvc0 : nullptr, SP_REFERENCE_NONE,
                                                               nullptr, 501, c.bG1, &pz, &dAngle))
            << c.acName;
        sp_fic::SurfacePtr z(pz);
        ExpectHoldsSharpEdge(z.get(), c.acName);
        // The segments run along the fillet's own cross-section tangent.
        EXPECT_NEAR(0.0, dAngle, 1e-6) << c.acName;
    }
}

// Following a given reference surface at the start or the end of the side
// edge: the segments are those of the one-surface method laid onto the
// reference's tangent plane, so a plane through the edge tilted 30 degrees
// from the back comes back as the new surface.
TEST_F(ReferenceSurfaceTest, FollowingAReferenceSurfaceGivesItsPlane)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    const double b = M_PI / 6;
    const double adW[3] = {0, -std::sin(b), std::cos(b)};  // in the plane, across the edge
    const double adN[3] = {0, std::cos(b), std::sin(b)};   // its normal
    const double e = 1 - F;
    geotest::SurfacePtr zPlane =
        geotest::Plane({-1, 1 - adW[1], e - adW[2]}, {4, 0, 0}, {0, 2 * adW[1], 2 * adW[2]});
    ASSERT_NE(nullptr, zPlane);
    for (int iKind : {SP_REFERENCE_AT_START, SP_REFERENCE_AT_END}) {
        NF_SURFACE* pz = nullptr;
        double dAngle = -2;
        ASSERT_EQ(0, st_CalculateNewReferenceSurfBetweenFillet(TOL, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                               m_pPartner1, m_pUvc0, iKind, zPlane.get(), 501, 0,
                                                               &pz, &dAngle))
            << iKind;
        sp_fic::SurfacePtr z(pz);
        ASSERT_NE(nullptr, z) << iKind;
        for (double x : {0.0, 1.0, rmfillet::L})
            for (double s : {-0.4, 0.0, 0.4})
                EXPECT_NEAR(0.0, Distance(z.get(), x, 1 + s * adW[1], e + s * adW[2]), 1e-6)
                    << iKind << " x " << x << " s " << s;
        EXPECT_NEAR(0.1, Distance(z.get(), 1.0, 1 + 0.1 * adN[1], e + 0.1 * adN[2]), 1e-6) << iKind;
        EXPECT_NEAR(0.0, dAngle, 1e-6) << iKind;
    }
}

// The segments' half-length follows the tilt, the angle between fillets
// where the side stores none: 0.5 L untilted (the angle unset), 0.5 L /
// cos d below 60 degrees, L from 60 degrees on. Across the back's edge at
// z = 1 - F the plane y = 1 then reaches up to z = 1 - F + h.
TEST_F(ReferenceSurfaceTest, HalfLengthFollowsTheAngleBetweenFillets)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    struct Case {
        double dDegrees;
        double dHalf;
    };
    const Case azCase[] = {{-1.0, 0.5}, {0.0, 0.5}, {30.0, 0.5 / std::cos(M_PI / 6)}, {60.0, 1.0}, {75.0, 1.0}};
    for (const Case& c : azCase) {
        ASSERT_EQ(0, sp_SetFilletIntCrvAngle(c.dDegrees));
        NF_SURFACE* pz = nullptr;
        double dAngle = -2;
        ASSERT_EQ(0, st_CalculateNewReferenceSurfBetweenFillet(TOL, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                               nullptr, nullptr, SP_REFERENCE_NONE, nullptr, 501, 0,
                                                               &pz, &dAngle))
            << c.dDegrees;
        sp_fic::SurfacePtr z(pz);
        ASSERT_NE(nullptr, z);
        const double zTop = 1 - F + c.dHalf, zLow = 1 - F - c.dHalf;
        EXPECT_NEAR(0.0, Distance(z.get(), 1.0, 1.0, zTop - 0.02), 1e-6) << c.dDegrees;
        EXPECT_NEAR(0.05, Distance(z.get(), 1.0, 1.0, zTop + 0.05), 1e-6) << c.dDegrees;
        EXPECT_NEAR(0.0, Distance(z.get(), 1.0, 1.0, zLow + 0.02), 1e-6) << c.dDegrees;
        EXPECT_NEAR(0.05, Distance(z.get(), 1.0, 1.0, zLow - 0.05), 1e-6) << c.dDegrees;
    }
}

// The G1 judgement: the fillet's side edge meets the back tangentially, so
// the opposite surface serves; a plane face has no fillet attribute.
TEST_F(ReferenceSurfaceTest, MethodForG1DiscontinuousEdge)
{
    int iMethod = -1;
    EXPECT_EQ(0, st_JudgeCalculationMethod4G1DiscontEdge(m_pUvc1, M_PI / 2, &iMethod));
    EXPECT_EQ(SP_REFERENCE_OPPOSITE_SURFACE, iMethod);
    iMethod = -1;
    EXPECT_EQ(-1, st_JudgeCalculationMethod4G1DiscontEdge(m_pPartner1, M_PI / 2, &iMethod));
    EXPECT_EQ(SP_REFERENCE_OPPOSITE_SURFACE, iMethod);
    EXPECT_EQ(99, st_JudgeCalculationMethod4G1DiscontEdge(m_pUvc1, M_PI / 2, nullptr));
}

// The choice for a new mid face: with or without the adjacent-face search
// and with a given surface, the result holds the sharp edge and is never a
// face's own surface here (no face at the edge's ends fits).
TEST_F(ReferenceSurfaceTest, NewMidFaceChoiceHoldsTheSharpEdge)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    struct Case {
        const char* acName;
        bool bNeighbor;
        int iMode;
        bool bGiven;
        int iEnd;
    };
    const Case azCase[] = {
        {"no neighbour", false, 1, false, 0},
        {"search skipped in the removal mode", true, 1, false, 0},
        {"search finds no face", true, 0, false, 0},
        {"given surface at one end", true, 0, true, 0},
        {"given surface at the other end", true, 0, true, 1},
    };
    for (const Case& c : azCase) {
        ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(c.iMode)) << c.acName;
        NF_SURFACE* pz = nullptr;
        int bAdjacent = -1;
        double dAngle = -2;
        ASSERT_EQ(0, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                          c.bNeighbor ? m_pPartner1 : nullptr, m_pUvc0, c.iEnd,
                                                          c.bGiven ? m_pSurf1 : nullptr, 501, 0, &pz, &bAdjacent,
                                                          &dAngle))
            << c.acName;
        sp_fic::SurfacePtr z(pz);
        ExpectHoldsSharpEdge(z.get(), c.acName);
        EXPECT_EQ(0, bAdjacent) << c.acName;
        EXPECT_NEAR(0.0, dAngle, 1e-6) << c.acName;
    }
}

// A face at the edge's ends that fits the fillet's side is used as it is,
// extended: with the top plane standing as the neighbour, the back plane
// y = 1 meets the side edge's vertices and holds the side edge with normals
// along the fillet's; it comes back extended and flagged as a face's own.
TEST_F(ReferenceSurfaceTest, FittingFaceAtTheEdgeEndsIsUsed)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(0));
    AX_ELEMENT* pTopUvc = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInEdge(m_pUvc0, &pTopUvc));
    int iKind = -1;
    NF_SURFACE* pzFound = nullptr;
    ASSERT_EQ(0, st_GetReferenceSurfFromAdjacentFace(TOL, 0.01, 3.0, m_pUvc1, pTopUvc, 0, nullptr, 501, &iKind,
                                                     &pzFound));
    sp_fic::SurfacePtr zFound(pzFound);
    EXPECT_EQ(SP_REFERENCE_ADJACENT, iKind);
    ASSERT_NE(nullptr, zFound);
    EXPECT_NE(m_pSurf1, zFound.get());
    NF_SURFACE* pz = nullptr;
    int bAdjacent = -1;
    double dAngle = -2;
    ASSERT_EQ(0, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                      pTopUvc, m_pUvc0, 0, nullptr, 501, 0, &pz, &bAdjacent,
                                                      &dAngle));
    sp_fic::SurfacePtr z(pz);
    EXPECT_EQ(1, bAdjacent);
    EXPECT_EQ(0.0, dAngle);
    ExpectHoldsSharpEdge(z.get(), "the back plane");
    // In the removal mode the search is skipped: a new surface, no face's.
    ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(1));
    pz = nullptr;
    ASSERT_EQ(0, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                      pTopUvc, m_pUvc0, 0, nullptr, 501, 0, &pz, &bAdjacent,
                                                      &dAngle));
    sp_fic::SurfacePtr zNew(pz);
    EXPECT_EQ(0, bAdjacent);
    ExpectHoldsSharpEdge(zNew.get(), "the new surface");
}

// An intruded fillet face at an end of the side edge lends its surface,
// extended, as the reference at that end: marking both end caps, the cap at
// the edge's start vertex is met first (kind at start); the new surface
// built along it still holds the sharp edge.
TEST_F(ReferenceSurfaceTest, IntrudedFaceAtAnEndIsTheReferenceThere)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(0));
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_GetUvcEdge(m_pUvc1, &pEdge));
    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]));
    AX_ELEMENT* pBack = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(m_pPartner1, &pBack));
    double adStart[3];
    ASSERT_EQ(0, ax_GetVertexGeometry(apVertex[0], adStart));
    for (AX_ELEMENT* pVertex : apVertex) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_GetVertexAllFace(pVertex, &n, &ap));
        for (int i = 0; i < n; ++i) {
            if (ap[i] != m_pFillet && ap[i] != pBack) {
                ASSERT_EQ(0, sp_MarkIntrudedFilletFace(ap[i]));
            }
        }
        void* pv = ap;
        ax_free(&pv);
    }
    int iKind = -1;
    NF_SURFACE* pzFound = nullptr;
    ASSERT_EQ(0, st_GetReferenceSurfFromAdjacentFace(TOL, 0.01, 3.0, m_pUvc1, m_pPartner1, 0, nullptr, 501, &iKind,
                                                     &pzFound));
    sp_fic::SurfacePtr zFound(pzFound);
    EXPECT_EQ(SP_REFERENCE_AT_START, iKind);
    ASSERT_NE(nullptr, zFound);
    // The cap's plane x = x0 of the start vertex, extended beyond the box.
    const double x0 = adStart[0];
    EXPECT_NEAR(0.0, Distance(zFound.get(), x0, 0.5, 0.5), 1e-9);
    EXPECT_NEAR(0.0, Distance(zFound.get(), x0, -1.0, 0.5), 1e-9);
    EXPECT_NEAR(0.3, Distance(zFound.get(), x0 == 0 ? 0.3 : x0 - 0.3, 0.5, 0.5), 1e-9);
    NF_SURFACE* pz = nullptr;
    int bAdjacent = -1;
    double dAngle = -2;
    ASSERT_EQ(0, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, m_iCircularDir, 1.0, M_PI / 2, m_pUvc1,
                                                      m_pPartner1, m_pUvc0, 0, nullptr, 501, 0, &pz, &bAdjacent,
                                                      &dAngle));
    sp_fic::SurfacePtr z(pz);
    EXPECT_EQ(0, bAdjacent);
    ExpectHoldsSharpEdge(z.get(), "along the intruded cap");
}

// A given surface stands at the start or the end of the side edge by the
// end flag and the uv curve's sense; the two flags give the two ends.
TEST_F(ReferenceSurfaceTest, GivenSurfaceStandsAtTheEndTheFlagSays)
{
    int aiKind[2] = {-1, -1};
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, st_GetReferenceSurfFromAdjacentFace(TOL, 0.01, 3.0, m_pUvc1, m_pPartner1, iEnd, m_pSurf1, 501,
                                                         &aiKind[iEnd], &pz));
        sp_fic::SurfacePtr z(pz);
        ASSERT_NE(nullptr, z);
        EXPECT_NE(m_pSurf1, z.get());  // a copy
        EXPECT_NEAR(0.0, Distance(z.get(), 1.0, 1.0, 0.5), 1e-9);
    }
    EXPECT_EQ(SP_REFERENCE_AT_START + SP_REFERENCE_AT_END, aiKind[0] + aiKind[1]);
    EXPECT_NE(aiKind[0], aiKind[1]);
    // Without a given surface the faces at the edge's ends (the end caps)
    // do not fit the fillet's side.
    int iKind = -1;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(-1, st_GetReferenceSurfFromAdjacentFace(TOL, 0.01, 3.0, m_pUvc1, m_pPartner1, 0, nullptr, 501, &iKind,
                                                      &pz));
    EXPECT_EQ(SP_REFERENCE_NONE, iKind);
    EXPECT_EQ(nullptr, pz);
}

// The reference test on the back plane y = 1 against points of the side
// edge: parallel and opposite normals pass; a tilted normal or points off
// the plane fail without a surface.
TEST_F(ReferenceSurfaceTest, ReferenceTestTakesParallelOrOppositeNormals)
{
    struct Case {
        const char* acName;
        double dOffset;
        double adNormal[3];
        bool bPass;
    };
    const Case azCase[] = {
        {"parallel", 0.0, {0, 2, 0}, true},
        {"opposite", 0.0, {0, -1, 0}, true},
        {"tilted 45 degrees", 0.0, {0, 1, 1}, false},
        {"points off the plane", 0.1, {0, 1, 0}, false},
    };
    for (const Case& c : azCase) {
        std::vector<double> vPoint, vNormal;
        for (int i = 0; i <= 4; ++i) {
            vPoint.insert(vPoint.end(), {rmfillet::L * i / 4, 1.0 + c.dOffset, 1.0 - F});
            vNormal.insert(vNormal.end(), c.adNormal, c.adNormal + 3);
        }
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, st_IsReferanceNbf(TOL, 0.01, 3.0 * M_PI / 180, m_pSurf1, 0.5, 5, vPoint.data(), vNormal.data(),
                                       &pz))
            << c.acName;
        sp_fic::SurfacePtr z(pz);
        EXPECT_EQ(c.bPass, z != nullptr) << c.acName;
        if (z) {
            EXPECT_NE(m_pSurf1, z.get()) << c.acName;
        }
    }
}

// Refusals with their codes; nothing is handed out.
TEST_F(ReferenceSurfaceTest, RefusalsGiveTheirCodes)
{
    KspAutoRestoreFilletSwitch zRestore(false);
    NF_SURFACE* pz = nullptr;
    double d = 0;
    int iKind = 0;
    // Missing outputs, or a kind that follows a reference without one.
    EXPECT_EQ(1, st_CalculateNewReferenceSurfBetweenFillet(TOL, 3.0, 0, 1.0, M_PI / 2, m_pUvc1, nullptr, nullptr, 0,
                                                           nullptr, 501, 0, nullptr, &d));
    EXPECT_EQ(1, st_CalculateNewReferenceSurfBetweenFillet(TOL, 3.0, 0, 1.0, M_PI / 2, m_pUvc1, nullptr, nullptr,
                                                           SP_REFERENCE_AT_START, nullptr, 501, 0, &pz, &d));
    EXPECT_EQ(nullptr, pz);
    // A face where the side uv curve belongs: its edge cannot be read.
    EXPECT_EQ(11, st_CalculateNewReferenceSurfBetweenFillet(TOL, 3.0, 0, 1.0, M_PI / 2, m_pFillet, nullptr, nullptr,
                                                            0, nullptr, 501, 0, &pz, &d));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, 0, 1.0, M_PI / 2, m_pUvc1, nullptr, nullptr, 0,
                                                      nullptr, 501, 0, nullptr, nullptr, &d));
    EXPECT_EQ(11, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, 0, 1.0, M_PI / 2, m_pFillet, nullptr,
                                                       nullptr, 0, nullptr, 501, 0, &pz, nullptr, &d));
    EXPECT_EQ(nullptr, pz);
    ASSERT_EQ(0, sp_SetFilletIntCrvMethodSwitch(0));
    EXPECT_EQ(12, st_CalculateReferenceSurf4NewMidFace(TOL, 0.01, 3.0, 0, 1.0, M_PI / 2, m_pFillet, m_pPartner1,
                                                       nullptr, 0, nullptr, 501, 0, &pz, nullptr, &d));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(11, st_GetReferenceSurfFromAdjacentFace(TOL, 0.01, 3.0, m_pFillet, m_pPartner1, 0, nullptr, 501,
                                                      &iKind, &pz));
    EXPECT_EQ(1, st_GetReferenceSurfFromAdjacentFace(TOL, 0.01, 3.0, m_pUvc1, m_pPartner1, 0, nullptr, 501, nullptr,
                                                     &pz));
    const double adP[3] = {0, 1, 0.5}, adN[3] = {0, 1, 0};
    EXPECT_EQ(1, st_IsReferanceNbf(TOL, 0.01, 0.05, m_pSurf1, 0.5, 1, adP, adN, nullptr));
    EXPECT_EQ(1, st_IsReferanceSurface(TOL, 0.01, 0.05, m_pFillet, 0.5, 1, adP, adN, nullptr));
    EXPECT_EQ(11, st_IsReferanceSurface(TOL, 0.01, 0.05, m_pUvc1, 0.5, 1, adP, adN, &pz));
    EXPECT_EQ(nullptr, pz);
}

}  // namespace refsurftest

namespace refsurftest {

// A start point on the seam of a closed surface takes the seam image into
// which the curve's start direction points: u closed (the cylinder's angle
// in u) and v closed (the angle in v), each from either end, the curve
// leaving the point (1, 0, 0.5) towards +y or -y.
TEST(ClosedSurfaceStartTest, SeamImageIsTheOneTheCurveEnters)
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnot;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4, &vArc, &vKnot);
    // Angle in u, height in v.
    geotest::SurfacePtr zU = geotest::Cylinder({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 0.0, 1.0, 4);
    ASSERT_NE(nullptr, zU);
    zU->uclsflg = 1;
    // Height in u, angle in v.
    std::vector<double> v;
    for (double z : {0.0, 1.0})
        for (const auto& p : vArc)
            v.insert(v.end(), {p[0], p[1], z * p[2], p[2]});
    const double adU[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 3, 2, static_cast<int32_t>(vArc.size()), v.data(), adU, vKnot.data(), &pz));
    geotest::SurfacePtr zV(pz);
    zV->uclsflg = zV->vclsflg = zV->upolflg = zV->vpolflg = 0;
    zV->uratflg = 0;
    zV->vratflg = 1;
    zV->vclsflg = 1;
    const ZB_TOL zTol{TOL[0], TOL[1], TOL[2]};
    struct Case {
        const char* acName;
        bool bClosedInV;
        double dStart;  // the closed parameter given
        double dY;      // the curve's direction
        double dExpected;
    };
    const Case azCase[] = {
        {"u from its start, entering", false, 0.0, 0.2, 0.0},
        {"u from its start, leaving", false, 0.0, -0.2, 1.0},
        {"u from its end, entering", false, 1.0, -0.2, 1.0},
        {"u from its end, leaving", false, 1.0, 0.2, 0.0},
        {"v from its start, entering", true, 0.0, 0.2, 0.0},
        {"v from its start, leaving", true, 0.0, -0.2, 1.0},
        {"v from its end, entering", true, 1.0, -0.2, 1.0},
        {"v from its end, leaving", true, 1.0, 0.2, 0.0},
    };
    for (const Case& c : azCase) {
        const double adP0[3] = {1, 0, 0.5}, adP1[3] = {1, c.dY, 0.5};
        NW_CURVE* pzLine = nullptr;
        ASSERT_EQ(0, nwCvLnNb(&zTol, 0, adP0, adP1, &pzLine));
        sp_fic::CurvePtr zLine(pzLine);
        double adUv[2] = {c.dStart, 0.5};
        if (c.bClosedInV)
            std::swap(adUv[0], adUv[1]);
        ASSERT_EQ(0, st_AdjustStartParamOnClosedNbf(TOL, zLine.get(), c.bClosedInV ? zV.get() : zU.get(), adUv))
            << c.acName;
        EXPECT_NEAR(c.dExpected, adUv[c.bClosedInV ? 1 : 0], 1e-12) << c.acName;
        EXPECT_NEAR(0.5, adUv[c.bClosedInV ? 0 : 1], 1e-12) << c.acName;
    }
}

}  // namespace refsurftest
