// Vertex parameters of the cube's uv-curves on their faces' planes and of
// a cylinder's, the seam side of the start parameter, and new uv geometry
// for a uv-curve.
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/qox3_interface/ax_AttachUvGeom.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"

#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "nurbs/nf/nf_eval.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using axtest::BrepListOf;
using axtest::BrepObjectOf;

const double kTol = 1e-9;

class UvcVertexParamTest : public axtest::BrepCubeFixture {
protected:
    static AX_ELEMENT* StartVertexOf(AX_ELEMENT* pzUvc)
    {
        return axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge()->GetStartVertex());
    }
    static AX_ELEMENT* FaceOf(AX_ELEMENT* pzUvc)
    {
        return axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetLoop()->GetFace());
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzUvc)
    {
        return BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetTSurface()->GetSurface()->GetGeometryPtr();
    }
    // The (u, v) where the uv-curve's 2D curve starts: on a plane, where its
    // edge's start vertex lies.
    static std::array<double, 2> Start2D(AX_ELEMENT* pzUvc)
    {
        const NW_CURVE* pz = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetUVGeom()->GetUVCurveForVuqInternalUse();
        double adTol[2] = {1e-7, 1e-12};
        double adStart[4] = {0, 0, 0, 0}, adEnd[4] = {0, 0, 0, 0};
        EXPECT_EQ(0, gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pz), 0, adStart, adEnd, nullptr, nullptr));
        return {adStart[0], adStart[1]};
    }
    // The first uv-curve whose start vertex lies at u = 0 of its face.
    AX_ELEMENT* UvcStartingAtUZero()
    {
        for (AX_ELEMENT* pzUvc : m_zCube.vUvc)
            if (std::abs(Start2D(pzUvc)[0]) < kTol)
                return pzUvc;
        ADD_FAILURE() << "no uv-curve starts at u = 0";
        return nullptr;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(UvcVertexParamTest, TheMarkIsMadeOnceAndReadAfterwards)
{
    AX_ELEMENT* pzUvc = m_zCube.vUvc[5];
    AX_ELEMENT* pzVertex = StartVertexOf(pzUvc);
    AX_ELEMENT* pzFace = FaceOf(pzUvc);
    int bFound = -1;
    ASSERT_EQ(0, ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, nullptr, nullptr));
    ASSERT_EQ(0, bFound);

    double adParam[2] = {-1, -1};
    double dGap = -1.0;
    ASSERT_EQ(0, ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adParam, &dGap));
    const std::array<double, 2> zExpected = Start2D(pzUvc);
    EXPECT_NEAR(zExpected[0], adParam[0], kTol);
    EXPECT_NEAR(zExpected[1], adParam[1], kTol);
    EXPECT_NEAR(0.0, dGap, kTol);
    ASSERT_EQ(0, ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, nullptr, nullptr));
    EXPECT_EQ(1, bFound);
    const size_t nAttr = BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size();

    double adAgain[2] = {-1, -1};
    ASSERT_EQ(0, ax_GetUvcStartVtxPrm(pzUvc, adAgain));
    EXPECT_EQ(adParam[0], adAgain[0]);
    EXPECT_EQ(adParam[1], adAgain[1]);
    EXPECT_EQ(nAttr, BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).size()) << "no second mark";

    // The end vertex: where the 2D curve ends.
    ASSERT_EQ(0, ax_GetUvcVtxPrm(pzUvc, AX_UVC_END_VERTEX, adParam, nullptr));
    const NW_CURVE* pz2D = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetUVGeom()->GetUVCurveForVuqInternalUse();
    double adTol[2] = {1e-7, 1e-12};
    double adStart[4], adEnd[4];
    ASSERT_EQ(0, gm_GetNbcTerminals(adTol, const_cast<NW_CURVE*>(pz2D), 0, adStart, adEnd, nullptr, nullptr));
    EXPECT_NEAR(adEnd[0], adParam[0], kTol);
    EXPECT_NEAR(adEnd[1], adParam[1], kTol);
}

TEST_F(UvcVertexParamTest, OnAnOpenSurfaceTheSeamSideChangesNothing)
{
    for (AX_ELEMENT* pzUvc : m_zCube.vUvc) {
        double adPlain[2] = {-1, -1}, adMod[2] = {-2, -2};
        ASSERT_EQ(0, ax_GetUvcStartVtxPrm(pzUvc, adPlain));
        ASSERT_EQ(0, ax_GetUvcStartVtxPrmMod(pzUvc, adMod));
        EXPECT_EQ(adPlain[0], adMod[0]);
        EXPECT_EQ(adPlain[1], adMod[1]);
    }
}

// A surface closed in u (then periodic in v): a uv-curve on the u-end
// boundary whose vertex reads u start lies at the u end; one on no u
// boundary takes the u of its 2D curve's start; one on a v boundary that
// side's v.
TEST_F(UvcVertexParamTest, OnAClosedSurfaceTheParameterTakesTheUvCurvesSide)
{
    AX_ELEMENT* pzUvc = UvcStartingAtUZero();
    ASSERT_NE(nullptr, pzUvc);
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc);
    double adPlain[2] = {-1, -1};
    ASSERT_EQ(0, ax_GetUvcStartVtxPrm(pzUvc, adPlain));
    ASSERT_NEAR(0.0, adPlain[0], kTol);
    SurfaceOf(pzUvc)->uclsflg = 1;

    for (int iBoundary : {4, 14}) {
        pz->SetBoundaryForVuqInternalUse(iBoundary);
        double adMod[2] = {-1, -1};
        ASSERT_EQ(0, ax_GetUvcStartVtxPrmMod(pzUvc, adMod)) << iBoundary;
        EXPECT_NEAR(1.0, adMod[0], kTol) << iBoundary;
        EXPECT_EQ(adPlain[1], adMod[1]) << iBoundary;
    }

    // Without boundary the 2D curve decides: one that starts at u = 0.5
    // while the vertex's mark still says 0.
    const std::array<double, 2> zStart = Start2D(pzUvc);
    const double adCpnt[8] = {0.5, zStart[1], 0.0, 1.0, 0.5, zStart[1] + 0.5, 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzShifted = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzShifted));
    pz->GetUVGeom()->SetUVCurveForVuqInternalUse(pzShifted);
    pz->SetBoundaryForVuqInternalUse(0);
    double adMod[2] = {-1, -1};
    ASSERT_EQ(0, ax_GetUvcStartVtxPrmMod(pzUvc, adMod));
    EXPECT_NEAR(0.5, adMod[0], kTol);
    ASSERT_EQ(0, ax_GetUvcStartVtxPrm(pzUvc, adPlain));
    EXPECT_NEAR(0.0, adPlain[0], kTol) << "the mark is unchanged";
    // Another geometry status leaves u alone.
    pz->SetGeometryStatusForVuqInternalUse(0);
    ASSERT_EQ(0, ax_GetUvcStartVtxPrmMod(pzUvc, adMod));
    EXPECT_NEAR(0.0, adMod[0], kTol);
    pz->SetGeometryStatusForVuqInternalUse(1);

    // Closed in v too: the v side opposite the vertex's (11 start, 12 end).
    SurfaceOf(pzUvc)->vclsflg = 2;
    const bool bAtVStart = adPlain[1] < 0.5;
    pz->SetBoundaryForVuqInternalUse(bAtVStart ? 12 : 11);
    ASSERT_EQ(0, ax_GetUvcStartVtxPrmMod(pzUvc, adMod));
    EXPECT_NEAR(bAtVStart ? 1.0 : 0.0, adMod[1], kTol);
    EXPECT_NEAR(0.5, adMod[0], kTol);
}

TEST_F(UvcVertexParamTest, BadArgumentsAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vFace[0]);
    double adParam[2] = {7, 7};
    const struct {
        const char* acCase;
        AX_ELEMENT* pzUvc;
        int iFlag;
        double* ad;
        int iExpected;
    } azCases[] = {
        {"null uv-curve", nullptr, 1, adParam, 1},
        {"an edge for a uv-curve", m_zCube.vEdge[0], 1, adParam, 1},
        {"a deleted face for a uv-curve", zDeleted.Get(), 1, adParam, 1},
        {"null parameter", m_zCube.vUvc[20], 1, nullptr, 1},
        {"end flag 3", m_zCube.vUvc[20], 3, adParam, 4},
        {"end flag 0", m_zCube.vUvc[20], 0, adParam, 4},
    };
    for (const auto& c : azCases)
        EXPECT_EQ(c.iExpected, ax_GetUvcVtxPrm(c.pzUvc, c.iFlag, c.ad, nullptr)) << c.acCase;
    EXPECT_TRUE(m_zLog.HasExact("ax_GetUvcVtxPrm", "Illegal start-end flag"));
    EXPECT_EQ(11, ax_GetUvcStartVtxPrmMod(nullptr, adParam));
    EXPECT_EQ(11, ax_GetUvcStartVtxPrmMod(m_zCube.vUvc[20], nullptr));
    EXPECT_EQ(7, adParam[0]) << "nothing written on failure";
}

TEST_F(UvcVertexParamTest, AUvCurveWithoutUvGeometryGetsACopyOfTheCurve)
{
    AX_ELEMENT* pzUvc = m_zCube.vUvc[2];
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = BrepObjectOf<mox::KxmBrepTEdge>(pzUvc);
    const double adCpnt[8] = {0.25, 0.5, 0.0, 1.0, 0.75, 0.5, 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzCurve));

    EXPECT_EQ(2, ax_AttachUvGeom(pzUvc, pzCurve)) << "it has one";
    pz->RemoveUVGeom();
    ASSERT_TRUE(pz->GetUVGeom().IsNull());
    ASSERT_EQ(0, ax_AttachUvGeom(pzUvc, pzCurve));
    mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
    ASSERT_FALSE(pzUVGeom.IsNull());
    const NW_CURVE* pzHeld = pzUVGeom->GetUVCurveForVuqInternalUse();
    ASSERT_NE(nullptr, pzHeld);
    EXPECT_NE(pzCurve, pzHeld) << "a copy; the caller keeps its record";
    EXPECT_EQ(pzCurve->ncpnt, pzHeld->ncpnt);
    EXPECT_EQ(nullptr, pzUVGeom->Get3DCurveForVuqInternalUse());
    EXPECT_EQ(-1.0, pzUVGeom->Get3DLengthForVuqInternalUse());
    EXPECT_NEAR(0.25, Start2D(pzUvc)[0], kTol);
    EXPECT_NEAR(0.5, Start2D(pzUvc)[1], kTol);

    axtest::BrepDeletedHandle zDeleted(m_zCube.vFace[0]);
    for (AX_ELEMENT* pzBad : {static_cast<AX_ELEMENT*>(nullptr), m_zCube.vEdge[0], zDeleted.Get()})
        EXPECT_EQ(1, ax_AttachUvGeom(pzBad, pzCurve));
    EXPECT_EQ(1, ax_AttachUvGeom(m_zCube.vUvc[12], nullptr));
    nwFreNbs(&pzCurve);
}

class CylinderVertexParamTest : public fptest::CurvedFacesFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// Vertex 5 moved along the cylinder from 90 to 80 degrees and out to radius
// 2.1: its uv-curves' ends tell nothing (it left them along the surface),
// and the parameter is that of its foot at 80 degrees, the gap 0.1.
TEST_F(CylinderVertexParamTest, AVertexMovedAlongTheSurfaceGetsItsFootByProjection)
{
    BuildTangentPair(false);
    const double a = 80.0 * M_PI / 180.0;
    BrepObjectOf<mox::KxmBrepVertex>(m_apVertex[4])->GetPoint()->SetCoordForVuqInternalUse(2.1 * std::cos(a),
                                                                                           2.1 * std::sin(a), 0);
    AX_ELEMENT* pzUvc = fptest::UvcOf(m_pUpperSide, m_pUpper);
    ASSERT_NE(pzUvc, nullptr);
    double adUv[2] = {-1, -1}, dGap = -1;
    ASSERT_EQ(0, ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adUv, &dGap));
    EXPECT_NEAR(dGap, 0.1, 1e-6);
    const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
    double adFoot[3];
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, adUv[0], adUv[1], fptest::SurfaceOf(m_pUpper), adFoot, nullptr, nullptr));
    // The projection stops once the foot's error along the surface is below
    // 1e-4 of the distance (here 1e-5).
    EXPECT_NEAR(adFoot[0], kR * std::cos(a), 1e-5);
    EXPECT_NEAR(adFoot[1], kR * std::sin(a), 1e-5);
    EXPECT_NEAR(adFoot[2], 0.0, 1e-6);
    // The mark holds what the parameter was read from.
    int bFound = 0;
    double dStored = -1, adStored[2] = {-1, -1};
    ASSERT_EQ(0, ax_GetVertexSurfGap(m_apVertex[4], m_pUpper, &bFound, &dStored, adStored));
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ(dStored, dGap);
    EXPECT_EQ(adStored[0], adUv[0]);
    EXPECT_EQ(adStored[1], adUv[1]);
}

// A vertex lifted off along the normal keeps its uv-curves' end as start,
// and the gap is its distance from the surface.
TEST_F(CylinderVertexParamTest, AVertexOffTheSurfaceAlongTheNormalHasTheDistanceAsGap)
{
    BuildTangentPair(false);
    BrepObjectOf<mox::KxmBrepVertex>(m_apVertex[4])->GetPoint()->SetCoordForVuqInternalUse(0, 2.3, 0);
    double adUv[2] = {-1, -1}, dGap = -1;
    ASSERT_EQ(0, ax_GetUvcVtxPrm(fptest::UvcOf(m_pUpperSide, m_pUpper), AX_UVC_START_VERTEX, adUv, &dGap));
    EXPECT_NEAR(dGap, 0.3, 1e-9);
    EXPECT_NEAR(adUv[0], 1.0, 1e-9);
    EXPECT_NEAR(adUv[1], 0.0, 1e-9);
}

} // namespace
