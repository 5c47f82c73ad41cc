// Trimming a face's base surface to a parameter rectangle: the uv-curves
// are rescaled so that they keep describing the same 3D boundary; a face
// that leaves the rectangle is refused, and a failure leaves the face
// where it was.
#include "vuq_element/ax_TrimSurfaceByParameter.h"

#include "vuq_element/BrepBodyTestSupport.h"

#include "vuq_access/ax_ModelData.h"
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

// Lets a unique_ptr release a surface through the NURBS library. nfFreNbf takes the address of a
// pointer, so it is given that of the by-value parameter.
struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;

// The bilinear plane o + s du + t dv over [0, 1]^2.
SurfacePtr Plane(const std::array<double, 3>& o, const std::array<double, 3>& du, const std::array<double, 3>& dv)
{
    // Control points are written with the v index running fastest, each as x, y, z and weight 1.
    // For o = (0, 0, 0), du = (0, 1, 0) and dv = (1, 0, 0) the order is (0, 0, 0), (1, 0, 0), (0,
    // 1, 0), (1, 1, 0).
    std::vector<double> vCpnt;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 3; ++k)
                vCpnt.push_back(o[k] + i * du[k] + j * dv[k]);
            vCpnt.push_back(1.0);
        }
    // Order 2 with two control points needs 2 + 2 = 4 knots. Doubling both ends makes the surface
    // start and end on its control points, so s and t are plain blend fractions.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, vCpnt.data(), adKnot, adKnot, &p));
    return SurfacePtr(p);
}

const ZB_TOL kTol{1e-6, 1e-12, 1e-4};

// Evaluates the point alone. A failed evaluation is recorded as a test failure but still returns
// an array, so the caller's loop goes on.
std::array<double, 3> Eval(const NF_SURFACE* pz, double u, double v)
{
    std::array<double, 3> p{};
    EXPECT_EQ(0, nfGtPtVc(&kTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

// Nesting two hypot calls gives the square root of dx² + dy² + dz².
double Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

// Gives each test a cube and helpers that look up surfaces and curves afresh from the element
// handles. That matters because a replacement puts a new trimmed surface under the face, so a
// pointer fetched earlier may no longer be the one in use.
class TrimSurfaceByParameterTest : public axtest::BrepCubeFixture {
protected:
    // The base fixture must run first because it supplies the model. The uv tolerance is set
    // before the calculation tolerances are read, so m_adTol is taken from the model in its final
    // state.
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
    // Looks at the first loop of the face only, and needs the face to have one: front() on an
    // empty list is undefined.
    std::vector<AX_ELEMENT*> UvcsOf(int iFace) const
    {
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP).front();
        return axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    }
    // Gives null when the uv element carries no uv geometry, which BoundaryPoints reports as a
    // failure and skips.
    static const NW_CURVE* CurveOf(AX_ELEMENT* pUvc)
    {
        auto pz = BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetUVGeom();
        return pz.IsNull() ? nullptr : pz->GetUVCurveForVuqInternalUse();
    }
    // The 3D points that the face's uv-curves stand for, sampled along
    // each 2D curve on the face's surface.
    std::vector<std::array<double, 3>> BoundaryPoints(int iFace) const
    {
        std::vector<std::array<double, 3>> v;
        const NF_SURFACE* pzSurface = GeometryOf(m_zCube.vFace[iFace]);
        for (AX_ELEMENT* pUvc : UvcsOf(iFace)) {
            const NW_CURVE* pz2D = CurveOf(pUvc);
            EXPECT_NE(pz2D, nullptr);
            if (pz2D == nullptr)
                continue;
            // The samples assume that each 2D curve runs over [0, 1]. Curves and parameters are
            // visited in a fixed order, so a loop of four curves gives 20 points and the lists
            // from before and after a change can be compared index by index.
            for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                double uv[3];
                EXPECT_EQ(0, nwGtPtVc(&kTol, 0, t, pz2D, uv, nullptr, nullptr));
                v.push_back(Eval(pzSurface, uv[0], uv[1]));
            }
        }
        return v;
    }
    // Tells whether the body still lists a trimmed surface, which is how the tests see that a
    // replaced one was taken out.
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
    // The control point is copied out now, because the curve is looked up again after the
    // replacement and its numbers will have changed.
    double adFirstBefore[4];
    nwGetXYZW(CurveOf(UvcsOf(0)[0]), 1, adFirstBefore);
    // This plane is (2t, -1 + 4s, 0). At s = 0.25, t = 0.5 it gives (1, 0, 0), the same point as
    // O(0, 1).
    SurfacePtr pzN = Plane({0, -1, 0}, {0, 4, 0}, {2, 0, 0});
    AX_ELEMENT* pOld = m_zCube.vTSur[0];
    ASSERT_EQ(0, ax_ReplaceSurfaceOfFace(m_zCube.vFace[0], pzN.get(), AX_REPLACE_NO_CHECK, -1.0, 3.0, 0.0, 2.0));
    EXPECT_FALSE(InBody(pOld));
    // The face must hold a surface of its own at another address, since pzN is still freed by this
    // test.
    EXPECT_NE(GeometryOf(m_zCube.vFace[0]), pzN.get());
    const std::vector<std::array<double, 3>> vAfter = BoundaryPoints(0);
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t i = 0; i < vBefore.size(); ++i)
        EXPECT_LT(Dist(vBefore[i], vAfter[i]), 1e-12) << "sample " << i;
    double adFirstAfter[4];
    nwGetXYZW(CurveOf(UvcsOf(0)[0]), 1, adFirstAfter);
    // A control point at u = 0 moves to 0.25 and one at u = 1 to 0.5; v = 1 moves to 0.5.
    EXPECT_NEAR(adFirstAfter[0], (adFirstBefore[0] + 1.0) / 4.0, 1e-15);
    EXPECT_NEAR(adFirstAfter[1], adFirstBefore[1] / 2.0, 1e-15);
    // The uv-curves must refer to the same new trimmed surface as the face, or their parameters
    // would be read against the wrong geometry.
    for (AX_ELEMENT* p : UvcsOf(0))
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetTSurface(), TSurOf(m_zCube.vFace[0]));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(TrimSurfaceByParameterTest, TrimmingToTheWholeRangeKeepsTheBoundaryAndMarksTheFace)
{
    const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(3);
    AX_ELEMENT* pOld = m_zCube.vTSur[3];
    // Even a rectangle equal to the full range is not a no-op: the old trimmed surface leaves the
    // body and the face's trim status becomes 1.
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
    // Takes ownership right after the call, so the trimmed surface is freed even if a later check
    // fails.
    SurfacePtr pzHold(pzTrimmed);
    EXPECT_DOUBLE_EQ(pzTrimmed->uknot[0], 0.0);
    // With end knots repeated to the order, the knot at the index equal to the control point count
    // is the upper end of the range.
    EXPECT_DOUBLE_EQ(pzTrimmed->uknot[pzTrimmed->ucpnt], 1.0);
    EXPECT_DOUBLE_EQ(pzTrimmed->vknot[pzTrimmed->vcpnt], 1.0);
    // At s = 0.3, t = 0.6 the trimmed surface is compared with the original at u = 0.25 + 0.15 =
    // 0.4, v = 0.3.
    for (double s : {0.0, 0.3, 1.0})
        for (double t : {0.0, 0.6, 1.0})
            EXPECT_LT(Dist(Eval(pzTrimmed, s, t), Eval(pzO.get(), 0.25 + 0.5 * s, 0.5 * t)), 1e-12);
    NF_SURFACE* pzNone = nullptr;
    // A rectangle without width in u gets code 2 and a null surface gets code 1; in the first case
    // the output stays null.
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
    // The face reaches u = 1. Clamping that to 1 - 1e-4 moves a point by about 1e-4 on a side of
    // unit length, which the end-point check lets pass; clamping to 0.5 moves it by half the side,
    // which is refused. The box check refuses both.
    const struct {
        const char* acName;
        int iCheck;
        double dUMax;
        int iExpected;
    } azCases[] = {{"box, well inside", AX_REPLACE_CHECK_BOX, 0.5, AX_REPLACE_OUT_OF_RANGE},
                   {"box, slightly inside", AX_REPLACE_CHECK_BOX, 1.0 - 1e-4, AX_REPLACE_OUT_OF_RANGE},
                   {"end points, well inside", AX_REPLACE_CHECK_END_POINTS, 0.5, AX_REPLACE_OUT_OF_RANGE},
                   {"end points, slightly inside", AX_REPLACE_CHECK_END_POINTS, 1.0 - 1e-4, 0}};
    // Every case works on a face of its own, because a case that passes replaces the surface of
    // its face.
    int iFace = 0;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pTSur = m_zCube.vTSur[iFace];
        // Cleared for each case, so that a message found below belongs to this case and not to an
        // earlier one.
        m_zLog.Clear();
        EXPECT_EQ(c.iExpected,
                  ax_ReplaceSurfaceOfFace(m_zCube.vFace[iFace], pzN.get(), c.iCheck, 0.0, c.dUMax, 0.0, 1.0));
        if (c.iExpected != 0) {
            EXPECT_TRUE(m_zLog.Has("ax_ReplaceSurfaceOfFace", "Parameter is out of range"));
            // A refusal must come before any change, so the face still has the very same trimmed
            // surface.
            EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[iFace])), pTSur) << "untouched";
        } else {
            EXPECT_FALSE(InBody(pTSur));
        }
        ++iFace;
    }
}

TEST_F(TrimSurfaceByParameterTest, UvRangeCheckModes)
{
    // Starts at -1, which is neither answer, so the 0 expected below must have been written by the
    // check.
    int bOut = -1;
    EXPECT_EQ(1, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0, 0, nullptr));
    ASSERT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0, AX_UVRANGE_BOX_ONLY, &bOut));
    EXPECT_EQ(bOut, 0);
    // With u limited to 0.5 the face leaves the rectangle in all three modes. The call itself
    // still succeeds with 0; the finding is in bOut.
    for (int iMode : {AX_UVRANGE_BOX_ONLY, AX_UVRANGE_END_POINTS, AX_UVRANGE_ORDER_SAMPLES}) {
        SCOPED_TRACE("mode " + std::to_string(iMode));
        ASSERT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 0.5, 0.0, 1.0, iMode, &bOut));
        EXPECT_EQ(bOut, 1);
    }
    // An invalid mode is only found once a uv-curve leaves the box.
    EXPECT_EQ(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 1.0, 0.0, 1.0, 7, &bOut));
    EXPECT_NE(0, ax_CheckUVMinMax(m_zCube.vFace[0], 0.0, 0.5, 0.0, 1.0, 7, &bOut));
}

// The rescaling fails (an empty rectangle) after the new surface was
// prepared: the face stays on its trimmed surface with its uv-curves.
TEST_F(TrimSurfaceByParameterTest, AFailedReplacementLeavesTheFaceWhereItWas)
{
    SurfacePtr pzN = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    const std::vector<std::array<double, 3>> vBefore = BoundaryPoints(0);
    // The count is taken beforehand to show that the surface prepared for the failed replacement
    // does not stay behind in the body.
    const int nTSur = axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR);
    // The u range 0.5 to 0.5 has no width, so dividing by it to rescale the curves is impossible.
    // With AX_REPLACE_NO_CHECK no range check stops the call earlier.
    EXPECT_EQ(51, ax_ReplaceSurfaceOfFace(m_zCube.vFace[0], pzN.get(), AX_REPLACE_NO_CHECK, 0.5, 0.5, 0.0, 1.0));
    EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0])), m_zCube.vTSur[0]);
    EXPECT_TRUE(InBody(m_zCube.vTSur[0]));
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR), nTSur);
    const std::vector<std::array<double, 3>> vAfter = BoundaryPoints(0);
    ASSERT_EQ(vBefore.size(), vAfter.size());
    // The distance must be exactly 0, not merely small: the curves have to come through a failure
    // with the same numbers.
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
    // Adding the top face to the list of the bottom face's trimmed surface makes two faces share
    // it, which is the condition for the next call to split them.
    ASSERT_EQ(0, ax_PushBack(m_zCube.vFace[1], m_zCube.vTSur[0], AX_LIST_TSUR_FACE));
    ASSERT_EQ(0, ax_UnshareBaseSurface(m_zCube.vFace[0], &pTSur));
    // The face that asked gets the new trimmed surface, while the old one stays in the body for
    // the face still using it.
    EXPECT_NE(pTSur, m_zCube.vTSur[0]);
    EXPECT_EQ(axtest::BrepHandleOf(TSurOf(m_zCube.vFace[0])), pTSur);
    EXPECT_EQ(axtest::BrepHandleOf(pzTop->GetTSurface()), m_zCube.vTSur[0]) << "the other face stays";
    EXPECT_TRUE(InBody(m_zCube.vTSur[0]));
}

TEST_F(TrimSurfaceByParameterTest, BadHandlesGetTheirCodes)
{
    SurfacePtr pzN = Plane({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    // Face 5 is used up for the deleted handle; the other checks of this test use elements that
    // are still alive.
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
        // The codes differ by function for the same bad handle: ax_ReplaceSurfaceOfFace gives 12,
        // the other three give 1.
        EXPECT_EQ(1, ax_CheckUVMinMax(h.p, 0.0, 1.0, 0.0, 1.0, 0, &bOut));
        EXPECT_EQ(12, ax_ReplaceSurfaceOfFace(h.p, pzN.get(), AX_REPLACE_NO_CHECK, 0.0, 1.0, 0.0, 1.0));
        EXPECT_EQ(1, ax_TrimSurfaceByParameter(m_adTol, h.p, 0.0, 1.0, 0.0, 1.0));
        // Starts as a real handle, so the null expected afterwards proves that the output is
        // cleared on failure.
        AX_ELEMENT* pTSur = m_zCube.vTSur[1];
        EXPECT_EQ(1, ax_UnshareBaseSurface(h.p, &pTSur));
        EXPECT_EQ(pTSur, nullptr);
    }
    // A null surface for a good face shares code 12 with the bad faces, so the code alone does not
    // tell which argument was wrong.
    EXPECT_EQ(12, ax_ReplaceSurfaceOfFace(m_zCube.vFace[0], nullptr, AX_REPLACE_NO_CHECK, 0.0, 1.0, 0.0, 1.0));
}

} // namespace
