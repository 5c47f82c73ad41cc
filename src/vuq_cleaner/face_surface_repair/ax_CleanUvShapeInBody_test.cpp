// UV shape cleaning on the unit cube of typed planes (model tolerances
// 0.01 coincidence, 0.001 fit; a span shorter than 0.001 in 3D is short):
// the top face's UV curve of its first top edge given another 2D curve
// between the same ends: straight with a repeated inner knot, a polyline
// with a span 0.0005 long, or a cubic that loops (its UV-3D curve crosses
// itself while the edge is straight); or the edge itself bent at a corner
// that the UV curve follows with a double knot that nothing can remove.
#include "vuq_cleaner/face_surface_repair/ax_CleanUvShapeInBody.h"

#include "vuq_cleaner/face_surface_repair/UvRangeTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/ck_CheckUv3dSelfInt.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using UV = std::array<double, 2>;

class CleanUvShapeTest : public healtest::HealBodyFixture {
protected:
    void SetUp() override
    {
        HealBodyFixture::SetUp();
        CleanCube();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Top() const { return m_zCube.vFace.at(1); }
    AX_ELEMENT* TopEdge() const { return m_zCube.vEdge.at(4); }
    AX_ELEMENT* Uvc() const { return fptest::UvcOf(TopEdge(), Top()); }
    NW_CURVE* TwoD() const { return axtest::TwoDOf(Uvc()); }

    static double Start(const NW_CURVE* pz) { return pz->knot[0]; }
    static double End(const NW_CURVE* pz) { return pz->knot[pz->mord + pz->ncpnt - 1]; }

    // The UV curve's ends, and the unit direction into the face across it.
    void Side(UV* pa, UV* pb, UV* pIn) const
    {
        const NW_CURVE* pz = TwoD();
        *pa = axtest::PointAt(pz, Start(pz));
        *pb = axtest::PointAt(pz, End(pz));
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(Top(), &pzSurface));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
        const UV m{0.5 * ((*pa)[0] + (*pb)[0]), 0.5 * ((*pa)[1] + (*pb)[1])};
        UV c{0.5 * (u0 + u1) - m[0], 0.5 * (v0 + v1) - m[1]};
        const double d = std::hypot(c[0], c[1]);
        *pIn = {c[0] / d, c[1] / d};
    }

    // The UV curve's 2D curve: the order over the knots, the points given as
    // (along, across) in the side's frame.
    void Give(int iOrder, const std::vector<double>& vdKnot, const std::vector<UV>& vAt) const
    {
        UV a{}, b{}, w{};
        Side(&a, &b, &w);
        std::vector<double> vd;
        for (const UV& p : vAt)
            vd.insert(vd.end(), {a[0] + p[0] * (b[0] - a[0]) + p[1] * w[0], a[1] + p[0] * (b[1] - a[1]) + p[1] * w[1],
                                 0.0, 1.0});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(iOrder, static_cast<int>(vAt.size()), vd.data(), vdKnot.data(), 2, 0, &pz));
        ASSERT_EQ(0, ax_AttachUvcGeometry(Uvc(), pz, 1));
        nwFreNbs(&pz);
    }

    static bool HasRepeatedInnerKnot(const NW_CURVE* pz)
    {
        for (int i = pz->mord; i < pz->ncpnt; ++i)
            if (pz->knot[i] - pz->knot[i - 1] < 1e-12 || pz->knot[i + 1] - pz->knot[i] < 1e-12)
                return true;
        return false;
    }

    // The shortest image of a knot span of the curve on the top plane.
    double ShortestSpan(const NW_CURVE* pz) const
    {
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(Top(), &pzSurface));
        const double adTol[2] = {1e-7, 1e-14};
        double dMin = 1e300;
        for (int i = pz->mord - 1; i < pz->ncpnt; ++i) {
            const double t0 = pz->knot[i], t1 = pz->knot[i + 1];
            if (t1 - t0 < 1e-12)
                continue;
            double dLen = 0.0;
            std::array<double, 3> prev{};
            for (int k = 0; k <= 16; ++k) {
                const UV uv = axtest::PointAt(pz, t0 + (t1 - t0) * k / 16.0);
                std::array<double, 3> p{};
                EXPECT_EQ(0, ax_sfvect(adTol, 0, uv[0], uv[1], pzSurface, p.data(), nullptr, nullptr));
                if (k > 0)
                    dLen += std::hypot(p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]);
                prev = p;
            }
            dMin = std::min(dMin, dLen);
        }
        return dMin;
    }

    static bool SameValues(const axtest::GeometrySnapshot& a, const axtest::GeometrySnapshot& b)
    {
        return a.viHead == b.viHead && a.vdData == b.vdData;
    }

    static int Records(AX_ELEMENT* p, int32_t iCheck)
    {
        int bHas = 0;
        EXPECT_EQ(0, ck_GetElementError(p, iCheck, &bHas, nullptr, nullptr));
        return bHas;
    }
};

// A straight 2D curve with a double knot at 0.5: the short knot span goes
// straight to the knot removal, which takes the knot out without moving
// the curve; with flag set 0 nothing is repaired.
TEST_F(CleanUvShapeTest, RepeatedKnotIsRemovedUnderTheMovementLimit)
{
    const std::vector<double> vdKnot = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    const std::vector<UV> vAt = {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}};
    Give(3, vdKnot, vAt);
    ASSERT_EQ(0, ax_CleanUvShapeInFace(Top(), 0));
    EXPECT_TRUE(HasRepeatedInnerKnot(TwoD()));

    UV a{}, b{}, w{};
    Side(&a, &b, &w);
    int bChanged = 0;
    ASSERT_EQ(0, st_ModifyBadUvGeometry(Uvc(), AX_UV_SHAPE_SHORT_KNOT_SPAN, 0, &bChanged));
    EXPECT_EQ(1, bChanged);
    const NW_CURVE* pz = TwoD();
    ASSERT_NE(nullptr, pz);
    EXPECT_FALSE(HasRepeatedInnerKnot(pz));
    EXPECT_LT(axtest::OffSegment(pz), 1e-9);
    const UV p = axtest::PointAt(pz, Start(pz)), q = axtest::PointAt(pz, End(pz));
    EXPECT_NEAR(0.0, std::hypot(p[0] - a[0], p[1] - a[1]), 1e-9);
    EXPECT_NEAR(0.0, std::hypot(q[0] - b[0], q[1] - b[1]), 1e-9);
}

// A polyline whose first span is 0.0005 long on the plane: the face pass
// recalculates the UV curve from its straight edge, which has no short
// span and lies on the edge.
TEST_F(CleanUvShapeTest, ShortSpanIsRecalculatedFromTheEdge)
{
    Give(2, {0, 0, 0.5, 1, 1}, {{0, 0}, {0.0005, 0}, {1, 0}});
    ASSERT_LT(ShortestSpan(TwoD()), 0.001);
    ASSERT_EQ(0, ax_CleanUvShapeInFace(Top(), AX_UV_SHAPE_SHORT_3D_SPAN));
    ASSERT_NE(nullptr, TwoD());
    EXPECT_GE(ShortestSpan(TwoD()), 0.001);
    EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(m_zCube, Top(), 1e-6));
}

// A cubic that loops back across itself inside the face: check 203 finds
// its UV-3D curve crossing itself while the straight edge does not, and
// the face pass (reading the records the pass made) recalculates it onto
// the edge; the record goes.
TEST_F(CleanUvShapeTest, SelfIntersectingUvCurveIsRecalculated)
{
    Give(4, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0}, {1.3, 0.3}, {-0.3, 0.3}, {1, 0}});
    int bFound = 0;
    ASSERT_EQ(0, ck_CheckCurveSelfIntInEdges(Uvc(), 0.01, &bFound));
    ASSERT_EQ(1, bFound);
    ASSERT_EQ(1, Records(Uvc(), AX_CHECK_UV3D_SELF_INT));

    ASSERT_EQ(0, ax_CleanUvShapeInFace(Top(), AX_UV_SHAPE_UV3D_SELF_INT));
    EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(m_zCube, Top(), 1e-6));
    EXPECT_EQ(0, Records(Uvc(), AX_CHECK_UV3D_SELF_INT));
    ASSERT_EQ(0, ck_CheckCurveSelfIntInEdges(Uvc(), 0.01, &bFound));
    EXPECT_EQ(0, bFound);
}

// The edge bent at a corner 0.1 into the face, its UV curve following it
// with a double knot at the corner (spaced at 0.4, not where the
// recalculation puts it): the knot removal would move the image by far
// more than 0.005, and every recalculation gives the corner back, so the
// final check still finds the short knot span: the UV curve gets its
// original 2D curve back and counts as unchanged.
TEST_F(CleanUvShapeTest, RejectedRepairRestoresTheOriginalCurve)
{
    AX_ELEMENT *pV0 = nullptr, *pV1 = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(TopEdge(), &pV0, &pV1));
    std::array<double, 3> p0{}, p1{};
    ASSERT_EQ(0, ax_GetVertexGeometry(pV0, p0.data()));
    ASSERT_EQ(0, ax_GetVertexGeometry(pV1, p1.data()));
    UV a{}, b{}, w{};
    Side(&a, &b, &w);
    // Into the face in 3D: the plane's point at the UV step w from the middle.
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(Top(), &pzSurface));
    const double adTol[2] = {1e-7, 1e-14};
    std::array<double, 3> m{}, mIn{};
    ASSERT_EQ(0, ax_sfvect(adTol, 0, 0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), pzSurface, m.data(), nullptr, nullptr));
    ASSERT_EQ(0, ax_sfvect(adTol, 0, 0.5 * (a[0] + b[0]) + w[0], 0.5 * (a[1] + b[1]) + w[1], pzSurface, mIn.data(),
                           nullptr, nullptr));
    std::array<double, 3> c{};
    for (int k = 0; k < 3; ++k)
        c[k] = m[k] + 0.1 * (mIn[k] - m[k]) / std::hypot(mIn[0] - m[0], mIn[1] - m[1], mIn[2] - m[2]);
    std::vector<double> vd;
    for (const auto& p : {p0, c, c, c, p1})
        vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
    // Straight pieces: the points in between on the chords.
    for (int k = 0; k < 3; ++k) {
        vd[4 + k] = 0.5 * (p0[k] + c[k]);
        vd[12 + k] = 0.5 * (c[k] + p1[k]);
    }
    const double adKnot[] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pzEdge = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 5, vd.data(), adKnot, 3, 0, &pzEdge));
    pzEdge->clsflg = 0;
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(TopEdge(), &pCurve));
    ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pzEdge));
    nwFreNbs(&pzEdge);
    // The 2D curve along the bent edge, its corner knot at 0.4.
    Give(3, {0, 0, 0, 0.4, 0.4, 1, 1, 1}, {{0, 0}, {0.25, 0.05}, {0.5, 0.1}, {0.75, 0.05}, {1, 0}});
    const axtest::GeometrySnapshot zOriginal = axtest::SnapCurve(TwoD());

    int bChanged = 1;
    ASSERT_EQ(0, st_ModifyBadUvGeometry(Uvc(), AX_UV_SHAPE_SHORT_KNOT_SPAN, 0, &bChanged));
    EXPECT_EQ(0, bChanged);
    EXPECT_TRUE(SameValues(zOriginal, axtest::SnapCurve(TwoD())));
    erClear();
}

// A clean cube: the pass computes its UV-3D curves and check records once;
// after that every flag set leaves the archive as it was, and the 2D
// curves of the first pass are the cube's own. Degenerate and marked UV
// curves are left alone.
TEST_F(CleanUvShapeTest, CleanCubeAndMarkedFacesAreLeftAlone)
{
    const std::vector<axtest::GeometrySnapshot> vBefore = axtest::SnapUvcs(m_zCube);
    ASSERT_EQ(0, ax_CleanUvShapeInBody(Body(), 15));
    const std::vector<axtest::GeometrySnapshot> vAfter = axtest::SnapUvcs(m_zCube);
    ASSERT_EQ(vBefore.size(), vAfter.size());
    for (size_t i = 0; i < vBefore.size(); ++i)
        EXPECT_TRUE(SameValues(vBefore[i], vAfter[i])) << i;
    const axtest::BrepArchiveBytes z = Archive();
    for (const int iFlags : {0, 1, 2, 4, 8, 15}) {
        SCOPED_TRACE(iFlags);
        ASSERT_EQ(0, ax_CleanUvShapeInBody(Body(), iFlags));
        EXPECT_TRUE(Archive() == z);
    }

    Give(3, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}});
    ASSERT_EQ(0, ax_MarkForbidChangeFace(Top()));
    const axtest::GeometrySnapshot zMarked = axtest::SnapCurve(TwoD());
    int bChanged = 1;
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_ModifyBadUvGeometry(Uvc(), 15, 0, &bChanged));
    EXPECT_EQ(0, bChanged);
    ASSERT_EQ(0, ax_CleanUvShapeInBody(Body(), 15));
    EXPECT_TRUE(axtest::SnapCurve(TwoD()) == zMarked);
    EXPECT_EQ(1, ax_CleanUvShapeInBody(nullptr, 15));
    EXPECT_EQ(1, st_ModifyBadUvGeometry(nullptr, 15, 0, nullptr));
    erClear();
}

// The second pass: with switch 298 EXTEND_SURF_UVC_CPT_OUT_RANGE set, the
// face whose plane was cut back to u in [0, 0.9] is extended past its UV
// curves and cleaned again; at 0 the pass does not run.
TEST_F(CleanUvShapeTest, FacesOutOfRangeAreExtendedWhenTheSwitchIsSet)
{
    for (const int iSwitch : {0, 1}) {
        SCOPED_TRACE(iSwitch);
        CleanCube();
        uvrangetest::CutInU(Top(), 0.9);
        ASSERT_GT(uvrangetest::OutOfRange(Top()), 0);
        const StSwitchOverride zSwitch(AX_SW_EXTEND_SURF_UVC_CPT_OUT_RANGE, iSwitch);
        ASSERT_EQ(0, ax_CleanUvShapeInBody(Body(), AX_UV_SHAPE_SHORT_KNOT_SPAN | AX_UV_SHAPE_SHORT_3D_SPAN));
        if (iSwitch == 0) {
            EXPECT_GT(uvrangetest::OutOfRange(Top()), 0);
        } else {
            EXPECT_EQ(0, uvrangetest::OutOfRange(Top()));
            EXPECT_TRUE(axtest::FaceUvcsLieOnEdges(m_zCube, Top(), 1e-6));
        }
        erClear();
    }
}

// The loop pass (flag 8): the looping cubic makes the top loop cross
// itself in UV-3D (check 193) while its edges do not (check 111); the
// loop's UV curves are recalculated onto the edges for conversion type 2
// only.
TEST_F(CleanUvShapeTest, LoopCrossingInUv3dIsRecalculatedForConversionType2)
{
    for (const int iType : {0, 2}) {
        SCOPED_TRACE(iType);
        CleanCube();
        Give(4, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0}, {1.3, 0.3}, {-0.3, 0.3}, {1, 0}});
        AX_ELEMENT* pLoop = axtest::BrepListOf(Top(), AX_LIST_FACE_LOOP).at(0);
        unsigned bFound = 0;
        ASSERT_EQ(0, ck_CheckLoopSelfIntersectWithUv3d(pLoop, 0.01, &bFound));
        ASSERT_EQ(1u, bFound);
        const StSwitchOverride zType(AX_SW_PARASOLID_CONVERSION_TYPE, iType);
        ASSERT_EQ(0, ax_CleanUvShapeInFace(Top(), AX_UV_SHAPE_LOOP_SELF_INT));
        EXPECT_EQ(iType == 2, axtest::FaceUvcsLieOnEdges(m_zCube, Top(), 1e-6));
        ASSERT_EQ(0, ck_CheckLoopSelfIntersectWithUv3d(pLoop, 0.01, &bFound));
        EXPECT_EQ(iType == 2 ? 0u : 1u, bFound);
        erClear();
    }
}

// The loop pass on a loop one of whose edges drifted 0.5 off the top plane,
// so that no UV curve can be computed for it: a recalculation that fails
// gives the loop's UV curves their own 2D curves back instead of leaving
// them without any.
TEST_F(CleanUvShapeTest, FailedLoopRecalculationKeepsTheLoopsCurves)
{
    DriftedCube(5, {0, 0, 0.5});
    Give(4, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0}, {1.3, 0.3}, {-0.3, 0.3}, {1, 0}});
    AX_ELEMENT* pLoop = axtest::BrepListOf(Top(), AX_LIST_FACE_LOOP).at(0);
    unsigned bFound = 0;
    ASSERT_EQ(0, ck_CheckLoopSelfIntersectWithUv3d(pLoop, 0.01, &bFound));
    ASSERT_EQ(1u, bFound);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    std::vector<axtest::GeometrySnapshot> vBefore;
    for (AX_ELEMENT* p : vUvc) {
        ASSERT_NE(nullptr, axtest::TwoDOf(p));
        vBefore.push_back(axtest::SnapCurve(axtest::TwoDOf(p)));
    }
    const StSwitchOverride zType(AX_SW_PARASOLID_CONVERSION_TYPE, 2);
    ASSERT_EQ(0, ax_CleanUvShapeInFace(Top(), AX_UV_SHAPE_LOOP_SELF_INT));
    for (size_t i = 0; i < vUvc.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, axtest::TwoDOf(vUvc[i]));
        EXPECT_TRUE(SameValues(vBefore[i], axtest::SnapCurve(axtest::TwoDOf(vUvc[i]))));
    }
    erClear();
}

}  // namespace
