// Standardising a trimmed surface's parameters: the surface comes to the
// unit square and every uv-curve point still evaluates to the same 3D
// point; gap marks go only when the uv-curves moved.
#include "vuq_element/brep_edit/face_geometry/ax_stdsrf.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepObjectOf;

// Used by the point evaluations in BoundaryPoints alone; the calls to ax_stdsrf get the model's
// own tolerances from m_adTol.
const ZB_TOL kTol{1e-6, 1e-12, 1e-4};

// A cube whose faces start on the unit square. The helpers take a face index and use it for both
// vFace and vTSur, relying on the two lists running in parallel.
class StdSrfTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }
    // Returns the holder, not the NURBS record: ax_stdsrf replaces the record, so a test must
    // fetch it again through here after the call.
    mox::KxmSmartPtr<mox::KxmBrepSurface> SurfaceOf(int iFace) const
    {
        return BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[iFace])->GetSurface();
    }
    // Looks at the first loop only, which holds the whole boundary of a face without holes.
    std::vector<AX_ELEMENT*> UvcsOf(int iFace) const
    {
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP).front();
        return axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    }
    static mox::KxmSmartPtr<mox::KxmBrepUVGeom> UVGeomOf(AX_ELEMENT* pUvc)
    {
        return BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom();
    }
    // The face's surface moved to [u0, u1] x [v0, v1] (same control net),
    // its uv-curves mapped along: the face is the same.
    void Reparametrise(int iFace, double u0, double u1, double v0, double v1)
    {
        const NF_SURFACE* pzOld = SurfaceOf(iFace)->GetSurfaceForVuqInternalUse();
        std::vector<double> vCpnt(4 * static_cast<size_t>(pzOld->ucpnt * pzOld->vcpnt));
        // A knot vector has order plus control point count entries, so order 2 with 2 points gives
        // 4 knots.
        std::vector<double> vU(static_cast<size_t>(pzOld->uord + pzOld->ucpnt)),
            vV(static_cast<size_t>(pzOld->vord + pzOld->vcpnt));
        ASSERT_EQ(0, nfGetDbl(pzOld, vCpnt.data(), vU.data(), vV.data()));
        // Reads each knot as a fraction of [0, 1], so the face must still be on the unit square:
        // for [1, 3] a knot of 0.5 becomes 2. A second call on the same face would stretch the
        // already stretched range.
        for (double& k : vU)
            k = u0 + k * (u1 - u0);
        for (double& k : vV)
            k = v0 + k * (v1 - v0);
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, nfStNURB(pzOld->uord, pzOld->vord, pzOld->ucpnt, pzOld->vcpnt, vCpnt.data(), vU.data(),
                              vV.data(), &pzNew));
        // The holder takes pzNew over; pzOld has served its purpose and is not read again.
        SurfaceOf(iFace)->SetSurfaceForVuqInternalUse(pzNew);
        for (AX_ELEMENT* pUvc : UvcsOf(iFace)) {
            NW_CURVE* pz2D = nullptr;
            // The holder gives out a const record, so the points are changed in a copy that then
            // replaces it.
            ASSERT_EQ(0, nwCpyNbs(UVGeomOf(pUvc)->GetUVCurveForVuqInternalUse(), &pz2D));
            for (int32_t i = 0; i < pz2D->ncpnt; ++i) {
                double ad[4];
                nwGetXYZW(pz2D, i, ad);
                // The inverse of the map in st_MoveUvc, weight divided out and put back: on [0, 2]
                // a u of 0.25 becomes 0.5.
                ad[0] = (u0 + ad[0] / ad[3] * (u1 - u0)) * ad[3];
                ad[1] = (v0 + ad[1] / ad[3] * (v1 - v0)) * ad[3];
                nwStXYZW(pz2D, i, ad);
            }
            // The points were overwritten in place, so data cached from the old ones must go
            // before the curve is evaluated.
            nwFreeCachedData(pz2D);
            UVGeomOf(pUvc)->SetUVCurveForVuqInternalUse(pz2D);
        }
    }
    // The 3D points the uv-curves stand for, and their 2D control points.
    std::vector<std::array<double, 3>> BoundaryPoints(int iFace) const
    {
        std::vector<std::array<double, 3>> v;
        const NF_SURFACE* pzSurface = SurfaceOf(iFace)->GetSurfaceForVuqInternalUse();
        for (AX_ELEMENT* pUvc : UvcsOf(iFace)) {
            const NW_CURVE* pz2D = UVGeomOf(pUvc)->GetUVCurveForVuqInternalUse();
            // Both ends and three uneven inner parameters, which assumes curves parametrised over
            // [0, 1].
            for (double t : {0.0, 0.2, 0.5, 0.9, 1.0}) {
                double uv[3];
                std::array<double, 3> p{};
                EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t, pz2D, uv, nullptr, nullptr));
                // The 2D point found above is fed into the surface. The result stays the same only
                // if surface and curve were reparametrised together, which is what the tests
                // compare.
                EXPECT_EQ(0, nfGtPtVc(&kTol, 0, uv[0], uv[1], pzSurface, p.data(), nullptr, nullptr));
                v.push_back(p);
            }
        }
        return v;
    }
    std::vector<std::array<double, 2>> ControlPoints(int iFace) const
    {
        std::vector<std::array<double, 2>> v;
        for (AX_ELEMENT* pUvc : UvcsOf(iFace)) {
            const NW_CURVE* pz2D = UVGeomOf(pUvc)->GetUVCurveForVuqInternalUse();
            for (int32_t i = 0; i < pz2D->ncpnt; ++i) {
                double ad[4];
                nwGetXYZW(pz2D, i, ad);
                // Compared without the weight; a control point of weight 0 gives NaN here, which
                // equals nothing, itself included.
                v.push_back({ad[0] / ad[3], ad[1] / ad[3]});
            }
        }
        return v;
    }
    // Asks the first uv-curve alone, the one the tests put the mark on.
    bool GapMarked(int iFace) const
    {
        int bExist = 0;
        EXPECT_EQ(0, ax_GapIsMarkedToUvc(UvcsOf(iFace).front(), &bExist, nullptr));
        return bExist != 0;
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

TEST_F(StdSrfTest, EveryUvCurvePointStaysTheSame3DPoint)
{
    // Has to lie below the model's underflow tolerance m_adTol[1], or the last case would move the
    // curves.
    const double eps = 1e-13;
    const struct {
        const char* acName;
        double u0, u1, v0, v1;
        bool bMoved;
    } azCases[] = {
        {"[0, 2] x [1, 3]", 0.0, 2.0, 1.0, 3.0, true},
        {"shifted [1, 2] x [0, 1]", 1.0, 2.0, 0.0, 1.0, true},
        {"[0, 2] x [0, 1]", 0.0, 2.0, 0.0, 1.0, true},
        {"[-3, -1] x [0.5, 0.75]", -3.0, -1.0, 0.5, 0.75, true},
        {"inside by less than the underflow", eps, 1.0 - eps, eps, 1.0 - eps, false},
    };
    // Each case gets a face of its own, because Reparametrise needs one still on the unit square
    // and a mark left by one case must not reach the next.
    int iFace = 0;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        Reparametrise(iFace, c.u0, c.u1, c.v0, c.v1);
        // Marked after the reparametrisation and before the call, so a missing mark afterwards can
        // only come from ax_stdsrf.
        ASSERT_EQ(0, ax_JustMarkGapUvc(UvcsOf(iFace).front(), nullptr));
        const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(iFace);
        const std::vector<std::array<double, 2>> vCpBefore = ControlPoints(iFace);
        ASSERT_EQ(0, ax_stdsrf(m_adTol, m_zCube.vTSur[iFace]));
        const NF_SURFACE* pz = SurfaceOf(iFace)->GetSurfaceForVuqInternalUse();
        // Exact, not near: the early return in ax_stdsrf compares exactly too, so these ends make
        // a second run a no-op.
        EXPECT_EQ(pz->uknot[0], 0.0);
        EXPECT_EQ(pz->uknot[pz->uord + pz->ucpnt - 1], 1.0);
        EXPECT_EQ(pz->vknot[0], 0.0);
        EXPECT_EQ(pz->vknot[pz->vord + pz->vcpnt - 1], 1.0);
        const std::vector<std::array<double, 3>> vAfter = BoundaryPoints(iFace);
        ASSERT_EQ(vBefore.size(), vAfter.size());
        // In the last case the surface is rescaled under unmoved curves, a shift of about 1e-13 in
        // uv, which this bound still lets pass.
        for (size_t i = 0; i < vBefore.size(); ++i)
            EXPECT_LT(std::hypot(vBefore[i][0] - vAfter[i][0], std::hypot(vBefore[i][1] - vAfter[i][1],
                                                                         vBefore[i][2] - vAfter[i][2])),
                      1e-12)
                << "sample " << i;
        const std::vector<std::array<double, 2>> vCpAfter = ControlPoints(iFace);
        for (size_t i = 0; i < vCpBefore.size(); ++i) {
            if (c.bMoved) {
                // For [-3, -1] x [0.5, 0.75] a control point at (-2, 0.625) must arrive at (0.5,
                // 0.5).
                EXPECT_NEAR(vCpAfter[i][0], (vCpBefore[i][0] - c.u0) / (c.u1 - c.u0), 1e-15);
                EXPECT_NEAR(vCpAfter[i][1], (vCpBefore[i][1] - c.v0) / (c.v1 - c.v0), 1e-15);
            } else {
                // Unmoved curves keep their points to the last bit, so no tolerance is given.
                EXPECT_EQ(vCpAfter[i], vCpBefore[i]);
            }
        }
        EXPECT_EQ(GapMarked(iFace), !c.bMoved) << "gap marks go only with moved uv-curves";
        ++iFace;
    }
}

TEST_F(StdSrfTest, TheExactUnitSquareIsLeftAlone)
{
    ASSERT_EQ(0, ax_JustMarkGapUvc(UvcsOf(0).front(), nullptr));
    const NF_SURFACE* pzBefore = SurfaceOf(0)->GetSurfaceForVuqInternalUse();
    // Storing a surface over an existing record raises this number by 1, so an equal value
    // afterwards, with the same record pointer, shows that no store took place.
    const int32_t iModify = SurfaceOf(0)->GetModifyNumberForVuqInternalUse();
    ASSERT_EQ(0, ax_stdsrf(m_adTol, m_zCube.vTSur[0]));
    EXPECT_EQ(SurfaceOf(0)->GetSurfaceForVuqInternalUse(), pzBefore);
    EXPECT_EQ(SurfaceOf(0)->GetModifyNumberForVuqInternalUse(), iModify);
    EXPECT_TRUE(GapMarked(0));
}

TEST_F(StdSrfTest, UvCurvesWithoutGeometryArePassedOver)
{
    // The range [0, 2] makes ax_stdsrf enter the loop over the uv-curves; on the unit square it
    // would return before meeting the empty ones.
    Reparametrise(1, 0.0, 2.0, 0.0, 1.0);
    for (AX_ELEMENT* pUvc : UvcsOf(1))
        UVGeomOf(pUvc)->SetUVCurveForVuqInternalUse(nullptr);
    // The missing curves are skipped, and the surface is normalised all the same.
    ASSERT_EQ(0, ax_stdsrf(m_adTol, m_zCube.vTSur[1]));
    EXPECT_EQ(SurfaceOf(1)->GetSurfaceForVuqInternalUse()->uknot[0], 0.0);
}

TEST_F(StdSrfTest, BadHandlesGetTheirCode)
{
    // Uses up face 5, which no other check in this test touches.
    axtest::BrepDeletedHandle zDeleted(m_zCube.vTSur[5]);
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azHandles[] = {{"null", nullptr},
                     {"a face", m_zCube.vFace[0]},
                     {"the body", reinterpret_cast<AX_ELEMENT*>(m_pzBody)},
                     {"a deleted trimmed surface", zDeleted.Get()}};
    // All four end in the same code, because a handle of the wrong type or of a deleted element
    // resolves to null just as a null handle does.
    for (const auto& h : azHandles) {
        SCOPED_TRACE(h.acName);
        EXPECT_EQ(1, ax_stdsrf(m_adTol, h.p));
    }
    // This surface is already on the unit square, yet the code is 1: the tolerances are checked
    // before the range is looked at.
    EXPECT_EQ(1, ax_stdsrf(nullptr, m_zCube.vTSur[0]));
    // A trimmed surface without surface: nothing to do.
    SurfaceOf(2)->SetSurfaceForVuqInternalUse(nullptr);
    EXPECT_EQ(0, ax_stdsrf(m_adTol, m_zCube.vTSur[2]));
}

// A rational bicubic patch over [2, 5] x [-1, 1] (inner knots, unequal
// weights) with the face's uv-curves inside it: after the standardisation
// every uv-curve sample is the same 3D point, to the last digits.
TEST_F(StdSrfTest, ABicubicPatchKeepsEveryBoundaryPoint)
{
    axtest::SurfacePtr pzO = axtest::RationalBicubic(2.0, 5.0, -1.0, 1.0);
    AX_ELEMENT* pFace = m_zCube.vFace[4];
    // The boundary keeps away from the patch's edges: u from 2.5 to 4.5 must become 1/6 to 5/6,
    // and v from -0.5 to 0.8 must become 0.25 to 0.9.
    axtest::PutOnFace(pFace, pzO.get(), 2.5, 4.5, -0.5, 0.8);
    const std::vector<std::array<double, 3>> vBefore = axtest::BoundaryPoints(pFace);
    const std::vector<std::array<double, 2>> vCpBefore = ControlPoints(4);
    ASSERT_EQ(0, ax_stdsrf(m_adTol, m_zCube.vTSur[4]));
    const NF_SURFACE* pz = axtest::FaceGeometryOf(pFace);
    EXPECT_EQ(pz->uknot[0], 0.0);
    EXPECT_EQ(pz->vknot[pz->vord + pz->vcpnt - 1], 1.0);
    // With order 4 in u the first four knots sit at the start, so index 4 is the first inner one;
    // 0.4 corresponds to 3.2 in [2, 5].
    EXPECT_NEAR(pz->uknot[4], 0.4, 1e-15) << "the inner knot keeps its place";
    EXPECT_TRUE(axtest::SamePoints(vBefore, axtest::BoundaryPoints(pFace), 1e-12));
    const std::vector<std::array<double, 2>> vCpAfter = ControlPoints(4);
    ASSERT_EQ(vCpBefore.size(), vCpAfter.size());
    for (size_t i = 0; i < vCpBefore.size(); ++i) {
        // Subtract the old start and divide by the old span: 3 in u, 2 in v.
        EXPECT_NEAR(vCpAfter[i][0], (vCpBefore[i][0] - 2.0) / 3.0, 1e-15);
        EXPECT_NEAR(vCpAfter[i][1], (vCpBefore[i][1] + 1.0) / 2.0, 1e-15);
    }
}

// A uv-curve with a weight of 0 cannot be moved: the standardisation is
// refused and nothing changes, the surface included.
TEST_F(StdSrfTest, AUvCurveWithAZeroWeightIsRefusedAndNothingChanges)
{
    // Without this the surface would be on the unit square and ax_stdsrf would return 0 before
    // reading a weight.
    Reparametrise(0, 0.0, 2.0, 0.0, 1.0);
    // The second curve, so that the first one has already been mapped when the bad weight is met.
    AX_ELEMENT* pUvc = UvcsOf(0)[1];
    // The same line as a rational 2D curve, its end weight then set to 0.
    const NW_CURVE* pzOld = UVGeomOf(pUvc)->GetUVCurveForVuqInternalUse();
    double adA[4], adB[4];
    nwGetXYZW(pzOld, 0, adA);
    nwGetXYZW(pzOld, 1, adB);
    // x and y are taken over without dividing, which holds for source points of weight 1.
    const double adCpnt[8] = {adA[0], adA[1], 0.0, 1.0, adB[0], adB[1], 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pz2D = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 1, &pz2D));
    const double adZero[4] = {0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(0, nwStXYZW(pz2D, 1, adZero));
    double adCheck[4];
    nwGetXYZW(pz2D, 1, adCheck);
    // Makes sure the zero weight really reached the record; otherwise the refusal below would
    // prove nothing.
    ASSERT_EQ(adCheck[3], 0.0);
    UVGeomOf(pUvc)->SetUVCurveForVuqInternalUse(pz2D);
    const NF_SURFACE* pzBefore = SurfaceOf(0)->GetSurfaceForVuqInternalUse();
    // Only the first curve's two points are kept: the changed curve yields NaN for its last point,
    // which could never compare equal.
    const std::vector<std::array<double, 2>> vFirst = {ControlPoints(0)[0], ControlPoints(0)[1]};
    // st_MoveUvc refuses the curve, which ax_stdsrf reports as code 11, before its store step.
    EXPECT_NE(0, ax_stdsrf(m_adTol, m_zCube.vTSur[0]));
    EXPECT_EQ(SurfaceOf(0)->GetSurfaceForVuqInternalUse(), pzBefore);
    // The last of the four u knots still carries the old range end; a normalised surface would
    // show 1.
    EXPECT_EQ(SurfaceOf(0)->GetSurfaceForVuqInternalUse()->uknot[3], 2.0);
    // The first curve's mapped version existed only in the pending list and was dropped with it,
    // so its holder keeps the old points.
    EXPECT_EQ(ControlPoints(0)[0], vFirst[0]);
    EXPECT_EQ(ControlPoints(0)[1], vFirst[1]);
}

} // namespace
