// Intersection of two face sets on factory-built faces: squares crossing
// the closed cylinder of radius 2 about the z axis (z in [0, 1]), the face
// pair sharing an edge, and cylinder faces of two bodies, whose pair the
// surface-surface intersection does not serve (it fails when it is tried).
#include "vuq_topology/volume_cut/face_set/int_SsiIntersectFaces.h"

#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/offset_intersection/FaceIntersectionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_transform.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <set>
#include <vector>

namespace {

using geotest::Point3;

class SsiIntersectFacesTest : public ssitest::FaceIntersectionFixture {
protected:
    struct Result {
        int iRc = -1;
        std::vector<INT_SSI_FACE_EDGE> vRec;
    };
    struct Options {
        double dAngle = -1.0;
        int bContinue = 0;
        int iSsiMode = 1;
        int bSkipSmooth = 0;
        int bAttribute = 0;
        bool bVector = true;
    };
    Result Run(std::vector<AX_ELEMENT*> v1, std::vector<AX_ELEMENT*> v2, const Options& o)
    {
        Result r;
        QVector* pz = nullptr;
        EXPECT_EQ(0, ax_QVectorNew(&pz, static_cast<int>(sizeof(INT_SSI_FACE_EDGE))));
        r.iRc = int_SsiIntersectFaces(m_adTol, 1e-4, o.dAngle, o.bContinue, 0, static_cast<int>(v1.size()),
                                      v1.data(), static_cast<int>(v2.size()), v2.data(), o.iSsiMode, 1, o.bSkipSmooth,
                                      0, 0, 0, o.bAttribute, o.bVector ? pz : nullptr);
        for (int i = 0; i < ax_QVectorGetSize(pz); ++i) {
            INT_SSI_FACE_EDGE z{};
            EXPECT_EQ(0, ax_QVectorGet(pz, i, &z));
            r.vRec.push_back(z);
        }
        ax_QVectorDelete(&pz);
        return r;
    }
    std::set<AX_ELEMENT*> FFIEdges(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetFaceFFIEdge(pFace, &n, &ap));
        std::set<AX_ELEMENT*> s(ap, ap + (ap != nullptr ? n : 0));
        void* pv = ap;
        ax_free(&pv);
        return s;
    }
    double Height(AX_ELEMENT* pEdge, double s)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double t0 = 0, t1 = 1;
        EXPECT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
        Point3 p{};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6);
        return p[2];
    }
    // Moves the face's surface (not its edges) along x: its boxes go with it.
    void BreakSurface(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        const int32_t n = pz->uord + pz->ucpnt;
        std::reverse(pz->uknot, pz->uknot + n);
    }
    void MoveSurface(AX_ELEMENT* pFace, double dx)
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        const double adM[16] = {1, 0, 0, dx, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        ASSERT_EQ(0, nfMtxNbf(&zTol, adM, pz));
    }
};

// Two squares z = 0.25 and z = 0.75 against the cylinder's side and a far
// square: each crossing pair gives its circle, recorded with both faces in
// set order, by both intersections.
TEST_F(SsiIntersectFacesTest, EveryPairOfTheSetsIsIntersected)
{
    for (int iSsiMode : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "mode " << iSsiMode);
        BuildFactoryCylinder();
        AX_ELEMENT* pLow = AddSquare({-3, -3, 0.25}, {6, 0, 0}, {0, 6, 0});
        AX_ELEMENT* pFar = AddSquare({10, -3, 0.5}, {6, 0, 0}, {0, 6, 0});
        AX_ELEMENT* pHigh = AddSquare({-3, -3, 0.75}, {6, 0, 0}, {0, 6, 0});
        Options o;
        o.iSsiMode = iSsiMode;
        Result r = Run({pLow, pFar, pHigh}, {m_pSide}, o);
        ASSERT_EQ(0, r.iRc);
        ASSERT_EQ(2u, r.vRec.size());
        EXPECT_EQ(pLow, r.vRec[0].pzFace1);
        EXPECT_EQ(pHigh, r.vRec[1].pzFace1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(m_pSide, r.vRec[i].pzFace2);
            for (double s : {0.0, 0.3, 0.7})
                EXPECT_NEAR(i == 0 ? 0.25 : 0.75, Height(r.vRec[i].pzEdge, s), 1e-6);
        }
        // No attributes were asked for.
        EXPECT_TRUE(FFIEdges(pLow).empty());
        EXPECT_TRUE(FFIEdges(m_pSide).empty());
    }
}

// With the attribute flag alone the edges are kept only on both faces.
TEST_F(SsiIntersectFacesTest, AttributeFlagRecordsEdgesOnBothFaces)
{
    BuildFactoryCylinder();
    AX_ELEMENT* pLow = AddSquare({-3, -3, 0.25}, {6, 0, 0}, {0, 6, 0});
    AX_ELEMENT* pHigh = AddSquare({-3, -3, 0.75}, {6, 0, 0}, {0, 6, 0});
    Options o;
    o.bAttribute = 1;
    o.bVector = false;
    Result r = Run({m_pSide}, {pLow, pHigh}, o);
    ASSERT_EQ(0, r.iRc);
    EXPECT_TRUE(r.vRec.empty());
    const std::set<AX_ELEMENT*> sLow = FFIEdges(pLow), sHigh = FFIEdges(pHigh), sSide = FFIEdges(m_pSide);
    ASSERT_EQ(1u, sLow.size());
    ASSERT_EQ(1u, sHigh.size());
    EXPECT_NEAR(0.25, Height(*sLow.begin(), 0.5), 1e-6);
    EXPECT_NEAR(0.75, Height(*sHigh.begin(), 0.5), 1e-6);
    EXPECT_EQ(std::set<AX_ELEMENT*>({*sLow.begin(), *sHigh.begin()}), sSide);
}

// Cylinder faces of two bodies, the other's surface broken (its u knots
// run backwards) so that the surface-surface routine fails on it. Apart,
// the pair is never tried; overlapping, it fails the run unless failures
// may be skipped, and an aborted run stops anyway.
TEST_F(SsiIntersectFacesTest, FailingPairsAndBoxes)
{
    const struct {
        const char* acName;
        double dMove;
        int bContinue;
        int iAbort;
        int iRc;
    } azCase[] = {
        {"apart", 50.0, 0, 0, 0},
        {"overlap", 0.0, 0, 0, 31},
        {"overlap, go on", 0.0, 1, 0, 0},
        {"overlap, aborted", 0.0, 1, AX_INTERRUPT_ABORTED, 31},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        BuildFactoryCylinder();
        AX_ELEMENT* pOther = m_pSide;
        BuildFactoryCylinder();
        if (c.dMove != 0.0)
            MoveSurface(pOther, c.dMove);
        BreakSurface(pOther);
        Options o;
        o.bContinue = c.bContinue;
        ax_SetInterruptStatus(c.iAbort);
        Result r = Run({m_pSide}, {pOther}, o);
        ax_SetInterruptStatus(0);
        EXPECT_EQ(c.iRc, r.iRc);
        EXPECT_TRUE(r.vRec.empty());
        erClear();
    }
}

// The face pair on one plane (flat) is smooth at its shared vertices and
// skipped on request; folded up it is not smooth and is intersected. The
// newer path gives the edge along the shared one.
TEST_F(SsiIntersectFacesTest, SmoothPairsAreSkippedOnRequest)
{
    const struct {
        shapetest::FacePairKind eKind;
        int bSkip;
        size_t nEdge;
    } azCase[] = {
        {shapetest::FacePairKind::FLAT, 0, 1},
        {shapetest::FacePairKind::FLAT, 1, 0},
        {shapetest::FacePairKind::FOLD_UP, 1, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.eKind) << " skip " << c.bSkip);
        BuildFactoryFacePair(c.eKind);
        Options o;
        o.iSsiMode = 2;
        o.bSkipSmooth = c.bSkip;
        Result r = Run({m_zShape.vFace.at(0)}, {m_zShape.vFace.at(1)}, o);
        ASSERT_EQ(0, r.iRc);
        EXPECT_EQ(c.nEdge, r.vRec.size());
    }
}

TEST_F(SsiIntersectFacesTest, IllegalInputIsRefused)
{
    BuildFactoryCylinder();
    AX_ELEMENT* apFace[1] = {m_pSide};
    AX_ELEMENT* apOther[1] = {m_pTop};
    QVector* pz = nullptr;
    ASSERT_EQ(0, ax_QVectorNew(&pz, static_cast<int>(sizeof(INT_SSI_FACE_EDGE))));
    const struct {
        const char* acName;
        const double* adTol;
        int iDivide, n1;
        AX_ELEMENT* const* ap1;
        int n2;
        int bAttribute;
        QVector* pzOut;
        int iRc;
    } azCase[] = {
        {"null tolerances", nullptr, 0, 1, apFace, 1, 0, pz, 10},
        {"null faces", m_adTol, 0, 1, nullptr, 1, 0, pz, 10},
        {"divide flag 2", m_adTol, 2, 1, apFace, 1, 0, pz, 10},
        {"empty set", m_adTol, 0, 0, apFace, 1, 0, pz, 10},
        {"no output", m_adTol, 0, 1, apFace, 1, 0, nullptr, 11},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iRc, int_SsiIntersectFaces(c.adTol, 1e-4, -1.0, 0, c.iDivide, c.n1, c.ap1, c.n2, apOther, 1, 0,
                                               0, 0, 0, 0, c.bAttribute, c.pzOut));
        EXPECT_EQ(0, ax_QVectorGetSize(pz));
        erClear();
    }
    ax_QVectorDelete(&pz);
}

// The short form: the older intersection into the vector.
TEST_F(SsiIntersectFacesTest, ShortFormUsesTheOlderIntersection)
{
    BuildFactoryCylinder();
    AX_ELEMENT* pSquare = AddSquare({-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0});
    AX_ELEMENT* ap1[1] = {pSquare};
    AX_ELEMENT* ap2[1] = {m_pSide};
    QVector* pz = nullptr;
    ASSERT_EQ(0, ax_QVectorNew(&pz, static_cast<int>(sizeof(INT_SSI_FACE_EDGE))));
    ASSERT_EQ(0, int_SsiIntersectFaces(m_adTol, 1e-4, 0, 1, ap1, 1, ap2, pz));
    ASSERT_EQ(1, ax_QVectorGetSize(pz));
    INT_SSI_FACE_EDGE z{};
    ASSERT_EQ(0, ax_QVectorGet(pz, 0, &z));
    EXPECT_NEAR(0.5, Height(z.pzEdge, 0.5), 1e-6);
    ax_QVectorDelete(&pz);
}

} // namespace
