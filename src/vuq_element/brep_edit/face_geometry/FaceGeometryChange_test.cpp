// Whatever changes a face's geometry (its surface, the curve of one of its
// edges, one of its uv-curves) raises the face's modify number, so that what
// was computed from the old geometry and stamped with that number, such as
// a stored face box, is seen to be stale.
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/brep_edit/face_geometry/ax_stdsrf.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using axtest::BrepHandleOf;
using axtest::BrepObjectOf;

// Lets unique_ptr release a curve through nwFreNbs. That call takes the address of a pointer, so
// it gets the address of the parameter p, a local copy, and whatever it does to that pointer stays
// inside this operator.
struct CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveDeleter>;

// A straight line of dimension iDim (3 for space, 2 for uv) from a to b.
CurvePtr Line(int iDim, const axtest::BrepPoint3& a, const axtest::BrepPoint3& b)
{
    // Four doubles per control point, the fourth being the weight 1.0. For a uv line the third
    // value is forced to 0, whatever the caller passed as z.
    const double adCpnt[8] = {a[0], a[1], iDim == 3 ? a[2] : 0.0, 1.0, b[0], b[1], iDim == 3 ? b[2] : 0.0, 1.0};
    // Order 2 with two control points needs 2 + 2 = 4 knots. The doubled end values clamp the line
    // to a and b, so its parameter runs from 0 to 1.
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, iDim, 0, &pz));
    return CurvePtr(pz);
}

// The accessors walk the topology afresh from the cube's first face on each call and keep no
// handle. The test rebuilds the cube for every case, and a handle remembered from before the
// rebuild would belong to the old cube.
class FaceGeometryChangeTest : public axtest::BrepCubeFixture {
public:
    AX_ELEMENT* Face() const { return m_zCube.vFace[0]; }
    AX_ELEMENT* TSur() const { return BrepHandleOf(BrepObjectOf<mox::KxmBrepFace>(Face())->GetTSurface()); }
    AX_ELEMENT* Surface() const { return BrepHandleOf(BrepObjectOf<mox::KxmBrepTSurface>(TSur())->GetSurface()); }
    // The face's first uv-curve and its edge.
    AX_ELEMENT* Uvc() const
    {
        return axtest::BrepListOf(axtest::BrepListOf(Face(), AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC).front();
    }
    AX_ELEMENT* Edge() const { return BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(Uvc())->GetEdge()); }
    AX_ELEMENT* Curve() const { return BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(Edge())->GetCurve()); }
    // The face's plane again, over its own parameter square, or with the u
    // range stretched to [0, du].
    axtest::SurfacePtr SamePlane(double du = 1.0) const
    {
        // The stored net is read four doubles at a time, so the points begin at 0, 4, 8 and 12.
        // With du = 2 the u knots become 0, 0, 2, 2: the same plane with twice the parameter
        // length. As the shape does not change, a stale box can only come from the edit having
        // been counted.
        const NF_SURFACE* pz = BrepObjectOf<mox::KxmBrepSurface>(Surface())->GetSurfaceForVuqInternalUse();
        return axtest::SurfaceNet(2, 2, 2, 2,
                                  {{pz->cpnt[0], pz->cpnt[1], pz->cpnt[2], 1.0},
                                   {pz->cpnt[4], pz->cpnt[5], pz->cpnt[6], 1.0},
                                   {pz->cpnt[8], pz->cpnt[9], pz->cpnt[10], 1.0},
                                   {pz->cpnt[12], pz->cpnt[13], pz->cpnt[14], 1.0}},
                                  {0, 0, du, du}, {0, 0, 1, 1});
    }
    // Reading the box back at once proves that it is valid before the edit, so the later refusal
    // must come from the edit. The modify number taken last is the baseline for the comparison.
    void StoreBox()
    {
        const double aadBox[2][3] = {{0, 0, 0}, {1, 1, 0}};
        ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(Face(), aadBox));
        double aad[2][3];
        ASSERT_EQ(0, ax_GetFaceMinMaxBoxProperty(Face(), aad));
        ASSERT_EQ(0, ax_GetFaceAllModifyNum(Face(), &m_iBefore));
    }
    double m_adTol[3] = {0, 0, 0};
    int m_iBefore = 0;
};

TEST_F(FaceGeometryChangeTest, EveryGeometryEditMakesTheStoredFaceBoxStale)
{
    const struct {
        const char* acName;
        // The fixture comes in as an argument and nothing is captured, so the handles are looked
        // up when the edit runs, after the rebuild.
        std::function<int(FaceGeometryChangeTest&)> fnEdit;
    } aCase[] = {
        {"surface stored keeping the uv data",
         [](FaceGeometryChangeTest& t) { return ax_UpdateSurfGeometryWithOrgUv(t.Surface(), t.SamePlane().get()); }},
        {"surface replaced",
         [](FaceGeometryChangeTest& t) { return ax_ReplaceSurfaceGeometry2(t.Surface(), t.SamePlane().get(), 0); }},
        {"surface replaced, uv data reset",
         [](FaceGeometryChangeTest& t) { return ax_ReplaceSurfaceGeometry(t.Surface(), t.SamePlane().get()); }},
        {"surface stored",
         [](FaceGeometryChangeTest& t) { return ax_UpdateSurfGeometry2(t.Surface(), t.SamePlane().get(), 0); }},
        {"trimmed surface's geometry stored",
         [](FaceGeometryChangeTest& t) { return ax_UpdateTSurGeometry(t.TSur(), t.SamePlane().get()); }},
        {"surface reversed", [](FaceGeometryChangeTest& t) { return ax_ReverseSurface(AX_REVERSE_TURN_U, t.TSur()); }},
        {"surface parameters standardised",
         [](FaceGeometryChangeTest& t) {
             // Stretched first, so that there is something to standardise.
             if (const int iRc = ax_UpdateSurfGeometryWithOrgUv(t.Surface(), t.SamePlane(2.0).get()))
                 return iRc;
             // The stretch is itself a geometry change and has already made the first box stale.
             // Storing the box again moves the baseline behind it, so that only ax_stdsrf is
             // judged.
             t.StoreBox();
             return ax_stdsrf(t.m_adTol, t.TSur());
         }},
        {"base surface replaced",
         [](FaceGeometryChangeTest& t) { return ax_ReplaceFaceBaseSurface(t.Face(), t.SamePlane().get()); }},
        {"surface trimmed by parameter",
         [](FaceGeometryChangeTest& t) { return ax_TrimSurfaceByParameter(t.m_adTol, t.Face(), 0, 1, 0, 1); }},
        {"edge curve replaced",
         [](FaceGeometryChangeTest& t) {
             // The temporary curve lives until the call has returned and is then freed by its
             // deleter.
             return ax_ReplaceCurveGeometry(t.Curve(), Line(3, {0, 0, 0}, {1, 0, 0}).get());
         }},
        {"edge curve stored",
         [](FaceGeometryChangeTest& t) {
             return ax_UpdateCurveGeometry2(t.Curve(), Line(3, {0, 0, 0}, {1, 0, 0}).get(), 1);
         }},
        {"uv-curve replaced",
         [](FaceGeometryChangeTest& t) { return ax_AttachUvcGeometry(t.Uvc(), Line(2, {0, 0, 0}, {1, 0.25, 0}).get(), 1); }},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The framework has already called SetUp once and calls TearDown once after the test.
        // Tearing down first keeps the calls paired in every pass.
        TearDown();
        SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        StoreBox();
        ASSERT_EQ(0, c.fnEdit(*this));
        int iAfter = 0;
        ASSERT_EQ(0, ax_GetFaceAllModifyNum(Face(), &iAfter));
        // Only growth is asked for, since an edit may count more than one change.
        EXPECT_GT(iAfter, m_iBefore);
        double aad[2][3];
        // The same call returned 0 in StoreBox; -1 now means that the box is no longer accepted.
        EXPECT_EQ(-1, ax_GetFaceMinMaxBoxProperty(Face(), aad));
    }
}

} // namespace
