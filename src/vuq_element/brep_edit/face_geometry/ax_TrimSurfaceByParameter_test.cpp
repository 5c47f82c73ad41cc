// Trimming a face's base surface to a parameter rectangle: the uv-curves
// are rescaled so that they keep describing the same 3D boundary; a face
// that leaves the rectangle is refused, and a failure leaves the face
// where it was.
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;

// A user attribute, and a check result (types 100 to 220).
const int kUserAttr = 23, kCheckAttr = 150;

using axtest::PointDist;
using axtest::SurfacePtr;

// The bilinear plane o + s du + t dv over [0, 1]^2.
SurfacePtr Plane(const axtest::BrepPoint3& o, const axtest::BrepPoint3& du, const axtest::BrepPoint3& dv)
{
    return axtest::PlaneNet(2, o, du, dv);
}

std::array<double, 3> Eval(const NF_SURFACE* pz, double u, double v)
{
    return axtest::SurfPoint(pz, u, v);
}

double Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return PointDist(a, b);
}

class TrimSurfaceByParameterTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-9));
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }
    static mox::KxmSmartPtr<mox::KxmBrepTSurface> TSurOf(AX_ELEMENT* pFace)
    {
        return BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTSurface();
    }
    static const NF_SURFACE* GeometryOf(AX_ELEMENT* pFace)
    {
        return TSurOf(pFace)->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    std::vector<AX_ELEMENT*> UvcsOf(int iFace) const
    {
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP).front();
        return axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    }
    static const NW_CURVE* CurveOf(AX_ELEMENT* pUvc)
    {
        auto pz = BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom();
        return pz.IsNull() ? nullptr : pz->GetUVCurveForVuqInternalUse();
    }
    std::vector<std::array<double, 3>> BoundaryPoints(int iFace) const
    {
        return axtest::BoundaryPoints(m_zCube.vFace[iFace]);
    }
    bool InBody(AX_ELEMENT* pTSur) const
    {
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR);
        return std::find(v.begin(), v.end(), pTSur) != v.end();
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
    QrvErrorLogScope m_zLog;
};

// The bottom face lies on O(u, v) = (v, u, 0). N stands for the rectangle
// [-1, 3] x [0, 2] of O over the unit square, N(s, t) = O(-1 + 4 s, 2 t):
// the uv-curves map by (u, v) -> ((u + 1) / 4, v / 2) and keep their 3D
// points.
TEST_F(TrimSurfaceByParameterTest, AReparametrisedEqualPlaneKeepsTheBoundaryPoints)
{
    const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(0);
    double adFirstBefore[4];
    nwGetXYZW(CurveOf(UvcsOf(0)[0]), 1, adFirstBefore);
    SurfacePtr pzN = Plane({0, -1, 0}, {0, 4, 0}, {2, 0, 0});
    AX_ELEMENT* pOld = m_zCube.vTSur[0];
    ASSERT_EQ(0, ax_ReplaceSurfaceOfFace(m_zCube.vFace[0], pzN.get(), AX_REPLACE_NO_CHECK, -1.0, 3.0, 0.0, 2.0));
    EXPECT_FALSE(InBody(pOld));
    EXPECT_NE(GeometryOf(m_zCube.vFace[0]), pzN.get());
    const std::vector<std::array<double, 3>> vAfter = BoundaryPoints(0);
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t i = 0; i < vBefore.size(); ++i)
        EXPECT_LT(Dist(vBefore[i], vAfter[i]), 1e-12) << "sample " << i;
    double adFirstAfter[4];
    nwGetXYZW(CurveOf(UvcsOf(0)[0]), 1, adFirstAfter);
    EXPECT_NEAR(adFirstAfter[0], (adFirstBefore[0] + 1.0) / 4.0, 1e-15);
    EXPECT_NEAR(adFirstAfter[1], adFirstBefore[1] / 2.0, 1e-15);
    for (AX_ELEMENT* p : UvcsOf(0))
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetTSurface(), TSurOf(m_zCube.vFace[0]));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(TrimSurfaceByParameterTest, TrimmingToTheWholeRangeKeepsTheBoundaryAndMarksTheFace)
{
    const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(3);
    AX_ELEMENT* pOld = m_zCube.vTSur[3];
    ASSERT_EQ(0, ax_TrimSurfaceByParameter(m_adTol, m_zCube.vFace[3], 0.0, 1.0, 0.0, 1.0));
    EXPECT_FALSE(InBody(pOld));
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[3])->GetTrimStatusForVuqInternalUse(), 1);
    const std::vector<std::array<double, 3>> vAfter = BoundaryPoints(3);
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t i = 0; i < vBefore.size(); ++i)
        EXPECT_LT(Dist(vBefore[i], vAfter[i]), 1e-12);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(TrimSurfaceByParameterTest, TheTrimmedSurfaceIsTheRectangleOverTheUnitSquare)
{
    SurfacePtr pzO = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    NF_SURFACE* pzTrimmed = nullptr;
    ASSERT_EQ(0, ax_GetTrimmedSurface(m_adTol, pzO.get(), 0.25, 0.75, 0.0, 0.5, &pzTrimmed));
    SurfacePtr pzHold(pzTrimmed);
    EXPECT_DOUBLE_EQ(pzTrimmed->uknot[0], 0.0);
    EXPECT_DOUBLE_EQ(pzTrimmed->uknot[pzTrimmed->ucpnt], 1.0);
    EXPECT_DOUBLE_EQ(pzTrimmed->vknot[pzTrimmed->vcpnt], 1.0);
    for (double s : {0.0, 0.3, 1.0})
        for (double t : {0.0, 0.6, 1.0})
            EXPECT_LT(Dist(Eval(pzTrimmed, s, t), Eval(pzO.get(), 0.25 + 0.5 * s, 0.5 * t)), 1e-12);
    NF_SURFACE* pzNone = nullptr;
    EXPECT_EQ(2, ax_GetTrimmedSurface(m_adTol, pzO.get(), 0.5, 0.5, 0.0, 1.0, &pzNone));
    EXPECT_EQ(pzNone, nullptr);
    EXPECT_EQ(1, ax_GetTrimmedSurface(m_adTol, nullptr, 0.0, 1.0, 0.0, 1.0, &pzNone));
}

// Check mode 2 refuses a face whose uv box leaves the rectangle; check
// mode 3 lets it pass when its end points, clamped, stay the same 3D
// points within model tolerance 0.
TEST_F(TrimSurfaceByParameterTest, RangeChecksRefuseOrPass)
{
    SurfacePtr pzN = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    const struct {
        const char* acName;
        int iCheck;
        double dUMax;
        int iExpected;
    } azCases[] = {{"box, well inside", AX_REPLACE_CHECK_BOX, 0.5, AX_REPLACE_OUT_OF_RANGE},
                   {"box, slightly inside", AX_REPLACE_CHECK_BOX, 1.0 - 1e-4, AX_REPLACE_OUT_OF_RANGE},
                   {"end points, well inside", AX_REPLACE_CHECK_END_POINTS, 0.5, AX_REPLACE_OUT_OF_RANGE},
                   {"end points, slightly inside", AX_REPLACE_CHECK_END_POINTS, 1.0 - 1e-4, 0}};
    int iFace = 0;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pTSur = m_zCube.vTSur[iFace];
        m_zLog.Clear();
        EXPECT_EQ(c.iExpected,
                  ax_ReplaceSurfaceOfFace(m_zCube.vFace[iFace], pzN.get(), c.iCheck, 0.0, c.dUMax, 0.0, 1.0));
        if (c.iExpected != 0) {
            EXPECT_TRUE(m_zLog.Has("ax_ReplaceSurfaceOfFace", "Parameter is out of range"));
            EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[iFace])), pTSur) << "untouched";
        } else {
            EXPECT_FALSE(InBody(pTSur));
        }
        ++iFace;
    }
}

TEST_F(TrimSurfaceByParameterTest, UvRangeCheckModes)
{
    int bOut = -1;
    EXPECT_EQ(1, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0, 0, nullptr));
    ASSERT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0, AX_UVRANGE_BOX_ONLY, &bOut));
    EXPECT_EQ(bOut, 0);
    for (int iMode : {AX_UVRANGE_BOX_ONLY, AX_UVRANGE_END_POINTS, AX_UVRANGE_ORDER_SAMPLES}) {
        SCOPED_TRACE("mode " + std::to_string(iMode));
        ASSERT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 0.5, 0.0, 1.0, iMode, &bOut));
        EXPECT_EQ(bOut, 1);
    }
    // An invalid mode is only found once a uv-curve leaves the box.
    EXPECT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0, 7, &bOut));
    EXPECT_NE(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 0.5, 0.0, 1.0, 7, &bOut));
}

// A uv-curve whose box cannot be computed (a rational 2D curve with a
// weight of 0, with UV tolerance 1 as the box's weight threshold) is
// passed over, in every sampling mode.
TEST_F(TrimSurfaceByParameterTest, AUvCurveWithoutBoxIsPassedOver)
{
    ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-18));
    for (AX_ELEMENT* pUvc : UvcsOf(0)) {
        const NW_CURVE* pzOld = CurveOf(pUvc);
        double adA[4], adB[4];
        nwGetXYZW(pzOld, 0, adA);
        nwGetXYZW(pzOld, 1, adB);
        const double adCpnt[8] = {adA[0], adA[1], 0.0, 1.0, adB[0], adB[1], 0.0, 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 1, &pz2D));
        const double adZero[4] = {0.0, 0.0, 0.0, 0.0};
        ASSERT_EQ(0, nwStXYZW(pz2D, 1, adZero));
        BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom()->SetUVCurveForVuqInternalUse(pz2D);
    }
    for (int iMode : {AX_UVRANGE_BOX_ONLY, AX_UVRANGE_END_POINTS, AX_UVRANGE_ORDER_SAMPLES}) {
        SCOPED_TRACE("mode " + std::to_string(iMode));
        int bOut = -1;
        EXPECT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.2, 0.3, 0.2, 0.3, iMode, &bOut));
        EXPECT_EQ(bOut, 0);
    }
}

// The rescaling fails (an empty rectangle) after the new surface was
// prepared: the face stays on its trimmed surface with its uv-curves.
TEST_F(TrimSurfaceByParameterTest, AFailedReplacementLeavesTheFaceWhereItWas)
{
    SurfacePtr pzN = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(0);
    const int nTSur = axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR);
    EXPECT_EQ(51, ax_ReplaceSurfaceOfFace(m_zCube.vFace[0], pzN.get(), AX_REPLACE_NO_CHECK, 0.5, 0.5, 0.0, 1.0));
    EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0])), m_zCube.vTSur[0]);
    EXPECT_TRUE(InBody(m_zCube.vTSur[0]));
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR), nTSur);
    const std::vector<std::array<double, 3>> vAfter = BoundaryPoints(0);
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t i = 0; i < vBefore.size(); ++i)
        EXPECT_EQ(Dist(vBefore[i], vAfter[i]), 0.0);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(TrimSurfaceByParameterTest, UnsharingGivesAFaceItsOwnSurfaceOnlyWhenShared)
{
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_UnshareBaseSurface(m_zCube.vFace[2], &pTSur));
    EXPECT_EQ(pTSur, m_zCube.vTSur[2]) << "not shared: its own";
    // The top face joins the bottom face's trimmed surface.
    auto pzTop = BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[1]);
    ASSERT_EQ(0, ax_PushBack(m_zCube.vFace[1], m_zCube.vTSur[0], AX_LIST_TSUR_FACE));
    ASSERT_EQ(0, ax_UnshareBaseSurface(m_zCube.vFace[0], &pTSur));
    EXPECT_NE(pTSur, m_zCube.vTSur[0]);
    EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0])), pTSur);
    EXPECT_EQ(axtest::BrepHandleOf(pzTop->GetTSurface()), m_zCube.vTSur[0]) << "the other face stays";
    EXPECT_TRUE(InBody(m_zCube.vTSur[0]));
}

TEST_F(TrimSurfaceByParameterTest, BadHandlesGetTheirCodes)
{
    SurfacePtr pzN = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    axtest::BrepDeletedHandle zDeleted(m_zCube.vFace[5]);
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azFaces[] = {{"null", nullptr},
                   {"a trimmed surface for a face", m_zCube.vTSur[0]},
                   {"the body", reinterpret_cast<AX_ELEMENT*>(m_pzBody)},
                   {"a deleted face", zDeleted.Get()}};
    for (const auto& h : azFaces) {
        SCOPED_TRACE(h.acName);
        int bOut = 0;
        EXPECT_EQ(1, ax_CheckUVMinMax(h.p, 0.0, 1.0, 0.0, 1.0, 0, &bOut));
        EXPECT_EQ(12, ax_ReplaceSurfaceOfFace(h.p, pzN.get(), AX_REPLACE_NO_CHECK, 0.0, 1.0, 0.0, 1.0));
        EXPECT_EQ(1, ax_TrimSurfaceByParameter(m_adTol, h.p, 0.0, 1.0, 0.0, 1.0));
        AX_ELEMENT* pTSur = m_zCube.vTSur[1];
        EXPECT_EQ(1, ax_UnshareBaseSurface(h.p, &pTSur));
        EXPECT_EQ(pTSur, nullptr);
    }
    EXPECT_EQ(12, ax_ReplaceSurfaceOfFace(m_zCube.vFace[0], nullptr, AX_REPLACE_NO_CHECK, 0.0, 1.0, 0.0, 1.0));
}

// A rational bicubic patch cut to a rectangle and normalised: the point at
// (s, t) of the result is the original's at (u0 + s du, v0 + t dv).
TEST_F(TrimSurfaceByParameterTest, ATrimmedBicubicPatchEvaluatesAsTheOriginalAtMappedParameters)
{
    SurfacePtr pzO = axtest::RationalBicubic(2.0, 5.0, -1.0, 1.0);
    const struct {
        const char* acName;
        double u0, u1, v0, v1;
    } azCases[] = {{"inside", 2.5, 4.5, -0.5, 0.8},
                   {"across both inner knots", 2.1, 4.9, -0.9, 0.9},
                   {"from the corner", 2.0, 3.0, -1.0, 0.0},
                   {"whole range", 2.0, 5.0, -1.0, 1.0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzTrimmed = nullptr;
        ASSERT_EQ(0, ax_GetTrimmedSurface(m_adTol, pzO.get(), c.u0, c.u1, c.v0, c.v1, &pzTrimmed));
        SurfacePtr pzHold(pzTrimmed);
        EXPECT_EQ(pzTrimmed->type, NF_TYPE_GENERAL);
        EXPECT_EQ(pzTrimmed->uknot[0], 0.0);
        EXPECT_EQ(pzTrimmed->uknot[pzTrimmed->uord + pzTrimmed->ucpnt - 1], 1.0);
        EXPECT_EQ(pzTrimmed->vknot[0], 0.0);
        EXPECT_EQ(pzTrimmed->vknot[pzTrimmed->vord + pzTrimmed->vcpnt - 1], 1.0);
        for (double s : {0.0, 0.13, 0.5, 0.77, 1.0})
            for (double t : {0.0, 0.29, 0.61, 1.0})
                EXPECT_LT(Dist(Eval(pzTrimmed, s, t), Eval(pzO.get(), c.u0 + s * (c.u1 - c.u0),
                                                           c.v0 + t * (c.v1 - c.v0))),
                          1e-12)
                    << "(s, t) = (" << s << ", " << t << ")";
    }
}

// A face on that patch whose uv-curves lie in the rectangle: after the
// trim its uv-curves lie in the unit square and stand for the same points.
TEST_F(TrimSurfaceByParameterTest, TrimmingAFaceOnABicubicPatchKeepsItsBoundary)
{
    SurfacePtr pzO = axtest::RationalBicubic(2.0, 5.0, -1.0, 1.0);
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    axtest::PutOnFace(pFace, pzO.get(), 2.5, 4.5, -0.5, 0.8);
    const std::vector<std::array<double, 3>> vBefore = axtest::BoundaryPoints(pFace);
    ASSERT_EQ(0, ax_TrimSurfaceByParameter(m_adTol, pFace, 2.5, 4.5, -0.5, 0.8));
    EXPECT_TRUE(axtest::SamePoints(vBefore, axtest::BoundaryPoints(pFace), 1e-12));
    // The cube's uv-curves ran along the sides of the unit square: so they
    // do again, corners exactly at 0 and 1.
    for (AX_ELEMENT* pUvc : axtest::FaceUvcsOf(pFace)) {
        const NW_CURVE* pz = axtest::UvCurveOf(pUvc);
        for (int32_t i = 0; i < pz->ncpnt; ++i) {
            double ad[4];
            nwGetXYZW(pz, i, ad);
            for (int k = 0; k < 2; ++k)
                EXPECT_TRUE(ad[k] == 0.0 || ad[k] == 1.0) << ad[k];
        }
    }
    EXPECT_EQ(BrepObjectOf<mox::KxmBrepFace>(pFace)->GetTrimStatusForVuqInternalUse(), 1);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A face on half of a cylinder (closed in u) with seam flags on two of its
// uv-curves. Trimmed to that half, the surface is open in both directions
// and the seam flags go; trimmed to the whole range it stays closed and
// keeps them. The boundary stays where it was.
TEST_F(TrimSurfaceByParameterTest, TrimmingACylinderDecidesItsClosedFlagsAndTheSeamFlagsFollow)
{
    const struct {
        const char* acName;
        double u1;
        bool bClosed;
    } azCases[] = {{"half", 0.5, false}, {"whole", 1.0, true}};
    int iFace = 3;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzCyl = axtest::CylinderNet(2.0, 0.0, 0.0, 0.0, 1.0, NF_TYPE_CYLINDER);
        AX_ELEMENT* pFace = m_zCube.vFace[iFace];
        axtest::PutOnFace(pFace, pzCyl.get(), 0.0, c.u1, 0.0, 1.0);
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(iFace);
        // The sides u = 0 and u = 1 of the unit square carry flags 3 and 4.
        std::vector<int> vFlag;
        for (AX_ELEMENT* p : vUvc) {
            auto pz = BrepObjectOf<mox::KxmBrepTEdge>(p);
            const int iFlag = pz->GetBoundaryForVuqInternalUse();
            if (iFlag == 3 || iFlag == 4)
                pz->SetBoundaryForVuqInternalUse(iFlag + 2);
            vFlag.push_back(pz->GetBoundaryForVuqInternalUse());
        }
        ASSERT_EQ(2, std::count(vFlag.begin(), vFlag.end(), 5) + std::count(vFlag.begin(), vFlag.end(), 6));
        const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(iFace);
        ASSERT_EQ(0, ax_TrimSurfaceByParameter(m_adTol, pFace, 0.0, c.u1, 0.0, 1.0));
        const NF_SURFACE* pz = GeometryOf(pFace);
        EXPECT_EQ(pz->type, NF_TYPE_CYLINDER);
        EXPECT_EQ(pz->uclsflg != 0, c.bClosed) << pz->uclsflg;
        EXPECT_EQ(pz->vclsflg, 0);
        EXPECT_EQ(pz->upolflg, 0);
        EXPECT_EQ(pz->vpolflg, 0);
        for (size_t i = 0; i < vUvc.size(); ++i) {
            const int iExpected = (vFlag[i] == 5 || vFlag[i] == 6) && !c.bClosed ? -1 : vFlag[i];
            EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(vUvc[i])->GetBoundaryForVuqInternalUse(), iExpected);
        }
        EXPECT_TRUE(axtest::SamePoints(vBefore, BoundaryPoints(iFace), 1e-12));
        ++iFace;
    }
}

// A face on a cone (form 3, a pole at the u start, closed in v). Trimmed
// to a rectangle that reaches the apex, the new surface has the pole
// there (its control points collapsed onto it); away from the apex it has
// none. Half the circle is open in v. The boundary stays where it was.
TEST_F(TrimSurfaceByParameterTest, APoleIsLookedForWhereTheOldFormHadOne)
{
    const struct {
        const char* acName;
        double u0;
        int iUPole;
    } azCases[] = {{"with the apex", 0.0, 1}, {"away from the apex", 0.2, 0}};
    int iFace = 2;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pzCone = axtest::ConeNet(1.5, 2.0);
        AX_ELEMENT* pFace = m_zCube.vFace[iFace];
        axtest::PutOnFace(pFace, pzCone.get(), c.u0, 0.8, 0.0, 0.5);
        const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(iFace);
        ASSERT_EQ(0, ax_TrimSurfaceByParameter(m_adTol, pFace, c.u0, 0.8, 0.0, 0.5));
        const NF_SURFACE* pz = GeometryOf(pFace);
        EXPECT_EQ(pz->type, 3);
        EXPECT_EQ(pz->upolflg, c.iUPole);
        EXPECT_EQ(pz->vpolflg, 0);
        EXPECT_EQ(pz->uclsflg, 0);
        EXPECT_EQ(pz->vclsflg, 0) << "half a circle";
        for (double v : {0.0, 0.3, 1.0}) {
            const std::array<double, 3> q = Eval(pz, 0.0, v);
            if (c.iUPole == 1)
                EXPECT_LT(Dist(q, {0.0, 0.0, 2.0}), 1e-12) << "the apex";
            else
                EXPECT_GT(Dist(q, {0.0, 0.0, 2.0}), 0.1);
        }
        EXPECT_TRUE(axtest::SamePoints(vBefore, BoundaryPoints(iFace), 1e-12));
        ++iFace;
    }
}

// The attributes of the old trimmed surface are related to the new one
// too, but check results (types 100 to 220) of the new one are deleted.
TEST_F(TrimSurfaceByParameterTest, CheckResultsDoNotFollowTheFaceToItsNewSurface)
{
    auto related = [](AX_ELEMENT* p, int iType) {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, iType, &n, &ap));
        void* pv = ap;
        ax_free(&pv);
        return n;
    };
    // The top face shares the bottom face's trimmed surface, which stays.
    ASSERT_EQ(0, ax_PushBack(m_zCube.vFace[1], m_zCube.vTSur[0], AX_LIST_TSUR_FACE));
    AX_ELEMENT* pTSur = m_zCube.vTSur[0];
    AX_ELEMENT* pUser = nullptr;
    AX_ELEMENT* pCheck = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(kUserAttr, 1, &pTSur, &pUser));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(kCheckAttr, 1, &pTSur, &pCheck));
    ASSERT_EQ(0, ax_TrimSurfaceByParameter(m_adTol, m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0));
    AX_ELEMENT* pNew = axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0]));
    ASSERT_NE(pNew, pTSur);
    EXPECT_EQ(1, related(pNew, kUserAttr));
    EXPECT_EQ(0, related(pNew, kCheckAttr));
    EXPECT_EQ(1, related(pTSur, kUserAttr)) << "the old trimmed surface keeps its other face and attributes";
    EXPECT_TRUE(InBody(pTSur));
}

} // namespace
