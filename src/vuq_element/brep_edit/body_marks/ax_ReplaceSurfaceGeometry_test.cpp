// Replacing a surface's geometry: what the faces computed from the old
// surface goes, an undetermined plane is recognised, temporary degenerate
// uv-curves are removed, and refusals or failures leave the body as it was.
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeFailToRecalcIntAttr.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using axtest::BrepObjectOf;

using axtest::SurfacePtr;

using axtest::PlaneNet;

// Gives each test a fresh cube. Indices start at 0 while the comments count edges from 1, so edge
// 1 is vEdge[0]. Face 0 is the bottom, 1 the top and 2 the front, and vTSur[i] is the trimmed
// surface under vFace[i], which lets one index name a face, its surface and its geometry.
class ReplaceSurfaceGeometryTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* SurfaceOf(int iFace) const
    {
        return axtest::BrepHandleOf(BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[iFace])->GetSurface());
    }
    const NF_SURFACE* GeometryOf(int iFace) const
    {
        // Points at the stored record itself, so it has to be fetched again after a replacement; a
        // pointer taken earlier serves only for comparing addresses.
        return BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[iFace])->GetSurface()->GetSurfaceForVuqInternalUse();
    }
    // The first loop in the face's list. The face must still have one, since front() on an empty
    // vector is undefined.
    AX_ELEMENT* LoopOf(int iFace) const { return axtest::BrepListOf(m_zCube.vFace[iFace], AX_LIST_FACE_LOOP).front(); }
    std::vector<AX_ELEMENT*> UvcsOf(int iFace) const { return axtest::BrepListOf(LoopOf(iFace), AX_LIST_LOOP_UVC); }
    static mox::KxmSmartPtr<mox::KxmBrepTEdge> Uvc(AX_ELEMENT* p) { return BrepObjectOf<mox::KxmBrepTEdge>(p); }
    static bool HasUv(AX_ELEMENT* p)
    {
        // A uv-curve without 2D geometry may lack the geometry object or only the curve in it;
        // both count as having none.
        auto pz = Uvc(p);
        return !pz->GetUVGeom().IsNull() && pz->GetUVGeom()->GetUVCurveForVuqInternalUse() != nullptr;
    }
    // The bottom face's plane (z = 0) as an undetermined net.
    SurfacePtr BottomPlane(int iOrder) const { return PlaneNet(iOrder, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}); }
    // Makes the edge's curve degenerate, so that its uv-curves count as
    // degenerate ones.
    static void MakeDegenerate(AX_ELEMENT* pEdge)
    {
        // Only the flag is set, the vertices stay apart. The curve belongs to the edge, so the
        // uv-curves on both neighbour faces count as degenerate from then on.
        BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve()->SetDegenerateForVuqInternalUse(1);
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(ReplaceSurfaceGeometryTest, ModeTwoDropsUvDataAndGapMarksAndStoresACopy)
{
    // The marks are set first, so that their absence at the end shows that the replacement took
    // them away.
    for (AX_ELEMENT* p : UvcsOf(0))
        ASSERT_EQ(0, ax_JustMarkGapUvc(p, nullptr));
    SurfacePtr pzNew = BottomPlane(2);
    ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(SurfaceOf(0), pzNew.get()));
    EXPECT_NE(GeometryOf(0), pzNew.get()) << "the surface keeps its own copy";
    EXPECT_EQ(GeometryOf(0)->type, NF_TYPE_PLANE) << "the undetermined form was recognised";
    for (AX_ELEMENT* p : UvcsOf(0)) {
        EXPECT_FALSE(HasUv(p));
        EXPECT_EQ(Uvc(p)->GetBoundaryForVuqInternalUse(), -1);
        // Starts at 1, so the expected 0 has to be written by the call.
        int bExist = 1;
        ASSERT_EQ(0, ax_GapIsMarkedToUvc(p, &bExist, nullptr));
        EXPECT_EQ(bExist, 0);
    }
    // The other faces keep theirs.
    for (AX_ELEMENT* p : UvcsOf(1))
        EXPECT_TRUE(HasUv(p));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// Each mode gets a cube face of its own, 0 to 2, as uv data removed by one case could not show
// what the next one does.
TEST_F(ReplaceSurfaceGeometryTest, UvModesKeepOrRemove)
{
    const struct {
        const char* acName;
        int iMode;
        bool bUvKept;
        bool bFlagsKept;
    } azCases[] = {{"keep", AX_UV_MODE_KEEP, true, true},
                   {"remove", AX_UV_MODE_REMOVE, false, true},
                   {"reset", AX_UV_MODE_RESET, false, false}};
    int iFace = 0;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        // An already determined plane of orders 2: no rebuilding.
        SurfacePtr pzNew(nullptr);
        NF_SURFACE* pzCopy = nullptr;
        // The copy belongs to this test. SurfacePtr takes it over and frees it after the
        // replacement, which stores a copy of its own.
        ASSERT_EQ(0, nfCpyNbf(GeometryOf(iFace), &pzCopy));
        pzNew.reset(pzCopy);
        // Read before the replacement, because the keep and remove cases must leave exactly these
        // values. The comparison by index holds since no uv-curve is degenerate and so none is
        // deleted.
        std::vector<int> vFlag;
        for (AX_ELEMENT* p : UvcsOf(iFace))
            vFlag.push_back(Uvc(p)->GetBoundaryForVuqInternalUse());
        ASSERT_EQ(0, ax_ReplaceSurfaceGeometry2(SurfaceOf(iFace), pzNew.get(), c.iMode));
        const std::vector<AX_ELEMENT*> v = UvcsOf(iFace);
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(HasUv(v[i]), c.bUvKept);
            EXPECT_EQ(Uvc(v[i])->GetBoundaryForVuqInternalUse(), c.bFlagsKept ? vFlag[i] : -1);
        }
        ++iFace;
    }
}

// The order of 3 differs from 2, so the recognised plane is rebuilt, and the rebuild overrides the
// keep mode that the test asks for.
TEST_F(ReplaceSurfaceGeometryTest, ARecognisedPlaneOfOrderThreeIsStoredAsOrderTwoAndResetsUvData)
{
    SurfacePtr pzNew = BottomPlane(3);
    ASSERT_EQ(0, ax_ReplaceSurfaceGeometry2(SurfaceOf(0), pzNew.get(), AX_UV_MODE_KEEP));
    const NF_SURFACE* pz = GeometryOf(0);
    EXPECT_EQ(pz->type, NF_TYPE_PLANE);
    EXPECT_EQ(pz->uord, 2);
    EXPECT_EQ(pz->vord, 2);
    for (AX_ELEMENT* p : UvcsOf(0)) {
        EXPECT_FALSE(HasUv(p)) << "mode 2 is forced";
        EXPECT_EQ(Uvc(p)->GetBoundaryForVuqInternalUse(), -1);
    }
    // The rebuilt net still is the plane z = 0.
    const ZB_TOL zTol{1e-6, 1e-12, 1e-4};
    // Nine points, three by three over the parameter range with its ends, show that the rebuilt
    // net did not leave the plane.
    for (double u : {0.0, 0.5, 1.0})
        for (double v : {0.0, 0.5, 1.0}) {
            double p[3];
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, p, nullptr, nullptr));
            EXPECT_NEAR(p[2], 0.0, 1e-12);
        }
}

TEST_F(ReplaceSurfaceGeometryTest, TemporaryDegenerateUvCurvesGoAfterAReset)
{
    // Edge 1 (v1 -> v2) is used by the bottom and the front face.
    MakeDegenerate(m_zCube.vEdge[0]);
    // Makes sure that the count of 3 below comes from the replacement and not from the marking as
    // degenerate.
    ASSERT_EQ(4u, UvcsOf(0).size());
    SurfacePtr pzNew = BottomPlane(2);
    pzNew->type = NF_TYPE_PLANE;  // the form stays: loops of type 2 would be spared
    ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(SurfaceOf(0), pzNew.get()));
    EXPECT_EQ(3u, UvcsOf(0).size()) << "the bottom face's use of the degenerate edge went";
    EXPECT_EQ(4u, UvcsOf(2).size()) << "the front face is on another surface";
    // The edge itself stays: the replacement deletes uv-curves without touching their edges, and
    // the front face still uses this one.
    EXPECT_EQ(1u, axtest::BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC).size());
}

// Edge 1 (bottom/front) marked G1: the new bottom plane is not tangent to
// the front face, so check modes 1 and 3 refuse it; mode 2 makes no check.
TEST_F(ReplaceSurfaceGeometryTest, OnlyCheckModesOneAndThreeAskForTheContinuity)
{
    SurfacePtr pzNew = BottomPlane(2);
    // Done before any edge is marked. The bottom plane is quite wrong for the top face, yet the
    // check accepts it because it looks at marked edges only.
    EXPECT_EQ(0, ax_ReplaceSurfaceGeometry3(SurfaceOf(1), pzNew.get(), AX_UV_MODE_RESET, AX_SURF_CHECK_CONTINUITY))
        << "the top face has no marked edge";
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge[0], AX_CONTINUITY_G1));
    // The accepting case has to come last: the two refusals leave the surface as it was, while
    // mode 2 really replaces it.
    const struct {
        const char* acName;
        int iCheckMode;
        int iExpected;
    } azCases[] = {{"mode 1", AX_SURF_CHECK_CONTINUITY, AX_SURF_REFUSED_CONTINUITY},
                   {"mode 3", AX_SURF_CHECK_CONTINUITY_ALSO, AX_SURF_REFUSED_CONTINUITY},
                   {"mode 2", 2, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iExpected, ax_ReplaceSurfaceGeometry3(SurfaceOf(0), pzNew.get(), AX_UV_MODE_RESET, c.iCheckMode));
    }
}

// The test sets no narrow-patch tolerance. Without a positive one the check returns before it
// measures anything, so asking for it must not hinder the replacement.
TEST_F(ReplaceSurfaceGeometryTest, TheNarrowPatchCheckIsSkippedWithTheDefaultTolerance)
{
    SurfacePtr pzNew = BottomPlane(2);
    EXPECT_EQ(0, ax_ReplaceSurfaceGeometry4(SurfaceOf(0), pzNew.get(), AX_UV_MODE_RESET, 0, 1, 0));
}

// A refusal leaves the surface, the faces' uv data and every mark as they
// were; a failed check of its own is not logged.
TEST_F(ReplaceSurfaceGeometryTest, RefusalsChangeNothing)
{
    // Needed by the first case only; the other two pass check mode 0 and do not look at the mark.
    ASSERT_EQ(0, ax_MarkEdgeOfGXContinuousFaces(m_zCube.vEdge[0], AX_CONTINUITY_G1));
    ax_SetTolNarrowPatchCreation(m_pzModel, 0.01);
    // Narrow: a plane net with a u strip 0.005 wide, narrower than the
    // narrow-patch tolerance but not than the fitting tolerance.
    const double w = 0.005;
    // The u values are 0, 0.995 and 1, which gives strips 0.995 and 0.005 wide, the second below
    // the tolerance of 0.01 set above. Each point lists v before u, so x runs with v and y with u,
    // as in BottomPlane.
    std::vector<std::array<double, 4>> vStrip;
    for (double u : {0.0, 1.0 - w, 1.0})
        for (double v : {0.0, 1.0})
            vStrip.push_back({v, u, 0.0, 1.0});
    // Three by two points of orders 2 and 2: five knots in u with the inner one at 0.995, and four
    // in v.
    SurfacePtr pzNarrow = axtest::SurfaceNet(2, 2, 3, 2, vStrip, {0, 0, 1 - w, 1, 1}, {0, 0, 1, 1});
    // Sharp: a cylinder of radius 0.005, below the model's 0.01 for new
    // surfaces, where the old plane is flat.
    SurfacePtr pzSharp = axtest::CylinderNet(0.005, 0, 0, 0, 1, NF_TYPE_CYLINDER);
    SurfacePtr pzPlane = BottomPlane(2);
    // Each case switches on a single check, so the code returned can only come from that one.
    const struct {
        const char* acName;
        const NF_SURFACE* pzNew;
        int iCheckMode, bNarrow, bCurvature;
        int iExpected;
    } azCases[] = {{"continuity", pzPlane.get(), AX_SURF_CHECK_CONTINUITY, 0, 0, AX_SURF_REFUSED_CONTINUITY},
                   {"narrow patches", pzNarrow.get(), 0, 1, 0, AX_SURF_REFUSED_NARROW_PATCH},
                   {"curvature", pzSharp.get(), 0, 0, 1, AX_SURF_REFUSED_CURVATURE}};
    // The marks and the checked mark are set up front and once for all cases. Since no refusal may
    // drop them, each later case also tests what the earlier ones left.
    for (AX_ELEMENT* p : UvcsOf(0))
        ASSERT_EQ(0, ax_JustMarkGapUvc(p, nullptr));
    ASSERT_EQ(0, ax_SetCheckedInfoOfSelfIntSurface(m_zCube.vTSur[0], 1));
    const NF_SURFACE* pzBefore = GeometryOf(0);
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        m_zLog.Clear();
        // The reset mode is asked for on purpose: it would change the most, so anything done too
        // early would show in the uv data.
        EXPECT_EQ(c.iExpected, ax_ReplaceSurfaceGeometry4(SurfaceOf(0), c.pzNew, AX_UV_MODE_RESET, c.iCheckMode,
                                                          c.bNarrow, c.bCurvature));
        EXPECT_EQ(0, m_zLog.Count()) << "refusals are not logged";
        // The same address means that the stored record was not exchanged, not even for an equal
        // one.
        EXPECT_EQ(GeometryOf(0), pzBefore);
        for (AX_ELEMENT* p : UvcsOf(0)) {
            EXPECT_TRUE(HasUv(p));
            EXPECT_NE(Uvc(p)->GetBoundaryForVuqInternalUse(), -1);
            int bExist = 0;
            ASSERT_EQ(0, ax_GapIsMarkedToUvc(p, &bExist, nullptr));
            EXPECT_EQ(bExist, 1);
        }
        int bChecked = 0, eStatus = 0;
        ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(m_zCube.vTSur[0], &bChecked, &eStatus));
        EXPECT_EQ(bChecked, 1);
    }
    // Without their checks the same surfaces are taken.
    EXPECT_EQ(0, ax_ReplaceSurfaceGeometry4(SurfaceOf(2), pzNarrow.get(), AX_UV_MODE_RESET, 0, 0, 1));
    // The sharp cylinder passes with both checks off. The flat plane on the next face passes with
    // both on, which shows that the checks do not refuse everything.
    EXPECT_EQ(0, ax_ReplaceSurfaceGeometry4(SurfaceOf(3), pzSharp.get(), AX_UV_MODE_RESET, 0, 0, 0));
    EXPECT_EQ(0, ax_ReplaceSurfaceGeometry4(SurfaceOf(4), pzPlane.get(), AX_UV_MODE_RESET, 0, 1, 1));
}

// What was computed from the old surface goes: the edge-surface gap
// records of its faces, the failed-intersection marks of the uv-curves of
// their edges (also those on the neighbour faces), the trimmed surface's
// self-intersection results and checked mark. Those of other faces stay.
TEST_F(ReplaceSurfaceGeometryTest, MarksComputedFromTheOldSurfaceGo)
{
    // Counts the attributes of one type related to an element and frees the array handed out. The
    // count starts at -1, so an expected 0 cannot come from a call that wrote nothing.
    auto related = [](AX_ELEMENT* p, int iType) {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(p, iType, &n, &ap));
        void* pv = ap;
        ax_free(&pv);
        return n;
    };
    // Creates an attribute of the given type with p as its only related element, standing in for a
    // result that some computation would have left.
    auto mark = [](int iType, AX_ELEMENT* p) {
        AX_ELEMENT* pAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iType, 1, &p, &pAttr));
    };
    const int kEdgeSurfGap = 1000004, kSelfIntResult = 113;
    // Faces 0 and 1 and their trimmed surfaces get the same marks. Only face 0 is replaced, so
    // face 1 shows that the dropping does not reach beyond the faces of the replaced surface.
    mark(kEdgeSurfGap, m_zCube.vFace[0]);
    mark(kEdgeSurfGap, m_zCube.vFace[1]);
    mark(kSelfIntResult, m_zCube.vTSur[0]);
    mark(kSelfIntResult, m_zCube.vTSur[1]);
    ASSERT_EQ(0, ax_SetCheckedInfoOfSelfIntSurface(m_zCube.vTSur[0], 1));
    // Edge 1 is used by the bottom and the front face; edge 5 lies on the
    // top and the front face.
    std::vector<AX_ELEMENT*> vOnEdge1 = axtest::BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC);
    std::vector<AX_ELEMENT*> vOnEdge5 = axtest::BrepListOf(m_zCube.vEdge[4], AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vOnEdge1.size());
    // Both uses of edge 1 are marked, including the one on the front face, and one use of edge 5
    // as the counterpart that must survive.
    for (AX_ELEMENT* p : {vOnEdge1[0], vOnEdge1[1], vOnEdge5[0]})
        ASSERT_EQ(0, ax_MarkEdgeFailToRecalcIntAttr(p, nullptr));

    SurfacePtr pzNew = BottomPlane(2);
    ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(SurfaceOf(0), pzNew.get()));
    EXPECT_EQ(0, related(m_zCube.vFace[0], kEdgeSurfGap));
    EXPECT_EQ(1, related(m_zCube.vFace[1], kEdgeSurfGap));
    EXPECT_EQ(0, related(m_zCube.vTSur[0], kSelfIntResult));
    EXPECT_EQ(1, related(m_zCube.vTSur[1], kSelfIntResult));
    // Starts at -1, which is neither answer, so the expected 0 has to come from the call.
    int bMarked = -1, eStatus = 0;
    ASSERT_EQ(0, ax_CheckedInfoOfSelfIntSurfaceIsMarked(m_zCube.vTSur[0], &bMarked, &eStatus));
    EXPECT_EQ(bMarked, 0);
    // Covers the use on the front face too: the marks are dropped by way of the edges of the
    // bottom face, not only from its own uv-curves.
    for (AX_ELEMENT* p : vOnEdge1) {
        ASSERT_EQ(0, ax_IsMarkUvcFailToRecalcIntAttr(p, &bMarked));
        EXPECT_EQ(bMarked, 0);
    }
    ASSERT_EQ(0, ax_IsMarkUvcFailToRecalcIntAttr(vOnEdge5[0], &bMarked));
    EXPECT_EQ(bMarked, 1) << "edge 5 is no edge of the bottom face";
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A cylinder on a cube face with the uv data kept: the uv-curves stay on
// the face's trimmed surface and now stand for points of the cylinder; an
// undetermined form is recognised (a cylinder here), a given form stays,
// and the flags are decided on the stored copy.
TEST_F(ReplaceSurfaceGeometryTest, ACylinderOnACubeFaceKeepsTheUvCurvesWithModeZero)
{
    // The first case goes through the recognition, the second skips it because its type is given.
    // Both must end with the same stored type.
    const struct {
        const char* acName;
        int iType;
        int iStored;
    } azCases[] = {{"undetermined", -1, NF_TYPE_CYLINDER}, {"cylinder", NF_TYPE_CYLINDER, NF_TYPE_CYLINDER}};
    int iFace = 3;
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        // Radius 0.5 around the axis through x = 1 and y = 0.5; the samples at the end of the loop
        // are measured against these numbers.
        SurfacePtr pzCyl = axtest::CylinderNet(0.5, 1.0, 0.5, 0.0, 1.0, c.iType);
        // Left undetermined, so that the values read back must have been decided on the working
        // copy, also in the case that skips the recognition.
        pzCyl->uclsflg = pzCyl->vclsflg = -1;
        // The addresses of the curve records are kept, not their contents, so the comparison below
        // also notices a curve exchanged for an equal copy.
        std::vector<const NW_CURVE*> vBefore;
        for (AX_ELEMENT* p : UvcsOf(iFace))
            vBefore.push_back(axtest::UvCurveOf(p));
        ASSERT_EQ(0, ax_ReplaceSurfaceGeometry2(SurfaceOf(iFace), pzCyl.get(), AX_UV_MODE_KEEP));
        const NF_SURFACE* pz = GeometryOf(iFace);
        EXPECT_EQ(pz->type, c.iStored);
        void* pForm = nullptr;
        // Only the recognised case is asked for an analytic record. With a given type no
        // recogniser runs, so this replacement does not create one.
        if (c.iType == -1 && ac_GetNbfAnalytic(pz, &pForm) == 0 && pForm != nullptr)
            EXPECT_NEAR(0.5, static_cast<const NF_CYLINDER*>(pForm)->rad, 1e-9) << "the recognised radius";
        else if (c.iType == -1)
            ADD_FAILURE() << "no cylinder record with the recognised form";
        EXPECT_EQ(pz->uclsflg == 1 || pz->uclsflg == 2, true) << "closed in u: " << pz->uclsflg;
        EXPECT_EQ(pz->vclsflg, 0);
        std::vector<const NW_CURVE*> vAfter;
        for (AX_ELEMENT* p : UvcsOf(iFace)) {
            vAfter.push_back(axtest::UvCurveOf(p));
            EXPECT_EQ(axtest::BrepHandleOf(Uvc(p)->GetTSurface()), m_zCube.vTSur[iFace]);
        }
        EXPECT_EQ(vAfter, vBefore) << "the uv-curves are the same records";
        // Every boundary sample lies on the cylinder.
        for (const std::array<double, 3>& q : axtest::BoundaryPoints(m_zCube.vFace[iFace]))
            EXPECT_NEAR(std::hypot(q[0] - 1.0, q[1] - 0.5), 0.5, 1e-12);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // The second case goes to face 4, whose uv data and surface are still those of the cube.
        ++iFace;
    }
}

// Loops of type 2 lose their temporary degenerate uv-curves only when the
// analytic form of the surface changes.
TEST_F(ReplaceSurfaceGeometryTest, LoopsOfTypeTwoAreSparedWhileTheFormStays)
{
    const struct {
        const char* acName;
        int iNewType;
        size_t nLeft;
    } azCases[] = {{"form stays", NF_TYPE_PLANE, 4u}, {"form changes", NF_TYPE_GENERAL, 3u}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        // Each case on a cube of its own.
        if (&c != &azCases[0]) {
            // The first case uses the fixture's cube. The second needs untouched uv-curves and an
            // unchanged surface, so body and cube are both exchanged, and the helper functions
            // then work on the new ones.
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder zBuilder(m_pzBody);
            m_zCube = axtest::AddCube(zBuilder);
        }
        MakeDegenerate(m_zCube.vEdge[0]);
        // Writes into the stored record, so that the old type is known. The replacement compares
        // it with the new one to decide whether loops of type 2 take part.
        const_cast<NF_SURFACE*>(GeometryOf(0))->type = NF_TYPE_PLANE;
        BrepObjectOf<mox::KxmBrepLoop>(LoopOf(0))->SetLoopTypeForVuqInternalUse(2);
        SurfacePtr pzNew = BottomPlane(2);
        pzNew->type = c.iNewType;
        ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(SurfaceOf(0), pzNew.get()));
        // Four are left when plane follows plane, as the loop is spared. Three are left when the
        // type changes, as the one degenerate uv-curve goes.
        EXPECT_EQ(c.nLeft, UvcsOf(0).size());
    }
}

TEST_F(ReplaceSurfaceGeometryTest, ASurfaceWithoutGeometryIsRefusedUntouched)
{
    for (AX_ELEMENT* p : UvcsOf(0))
        ASSERT_EQ(0, ax_JustMarkGapUvc(p, nullptr));
    auto pzSurface = BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0])->GetSurface();
    // The element stays live and only its record goes, so the handle test passes and the later
    // test of the old geometry has to catch it.
    pzSurface->SetSurfaceForVuqInternalUse(nullptr);
    SurfacePtr pzNew = BottomPlane(2);
    m_zLog.Clear();
    EXPECT_EQ(1, ax_ReplaceSurfaceGeometry(SurfaceOf(0), pzNew.get()));
    // The report names the fourth variant although the test calls the short one, because the short
    // one only passes its arguments on.
    EXPECT_TRUE(m_zLog.Has("ax_ReplaceSurfaceGeometry4", "NULL pointer for original NURBS data"));
    for (AX_ELEMENT* p : UvcsOf(0)) {
        EXPECT_TRUE(HasUv(p)) << "nothing was dropped";
        int bExist = 0;
        ASSERT_EQ(0, ax_GapIsMarkedToUvc(p, &bExist, nullptr));
        EXPECT_EQ(bExist, 1) << "the gap marks stay";
    }
}

// Every function of the family refuses null, wrong-kind and deleted
// handles with its code, without touching anything.
TEST_F(ReplaceSurfaceGeometryTest, BadHandlesGetTheirCodes)
{
    SurfacePtr pzNew = BottomPlane(2);
    // Face 5 and the surface under face 4 are sacrificed, so that face 0 remains whole for the
    // checks at the end.
    axtest::BrepDeletedHandle zDeletedFace(m_zCube.vFace[5]);
    AX_ELEMENT* pDeletedSurface = SurfaceOf(4);
    // Holds the object before it is deleted. Without this the handle could point at freed memory,
    // and testing a deleted element would itself be invalid.
    mox::KxmSmartPtr<mox::KxmObject> pzHold(reinterpret_cast<mox::KxmObjectHeader*>(pDeletedSurface));
    BrepObjectOf<mox::KxmBrepSurface>(pDeletedSurface)->DeleteElement();
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azHandles[] = {{"null", nullptr},
                     {"a face for a surface", m_zCube.vFace[0]},
                     {"the body", reinterpret_cast<AX_ELEMENT*>(m_pzBody)},
                     {"a deleted surface", pDeletedSurface}};
    for (const auto& h : azHandles) {
        SCOPED_TRACE(h.acName);
        // All three checks are switched on to show that the handle is judged before any of them
        // runs.
        EXPECT_EQ(1, ax_ReplaceSurfaceGeometry4(h.p, pzNew.get(), AX_UV_MODE_RESET, 1, 1, 1));
        EXPECT_EQ(1, ax_ReplaceSurfaceGeometry(h.p, pzNew.get()));
        EXPECT_EQ(1, ax_UpdateSurfGeometry2(h.p, pzNew.get(), AX_UV_MODE_RESET));
    }
    // The same null record has two codes: the replacement uses 1 for every null argument, while
    // the plain store tells the surface (1) from the record (2).
    EXPECT_EQ(1, ax_ReplaceSurfaceGeometry(SurfaceOf(0), nullptr));
    EXPECT_EQ(2, ax_UpdateSurfGeometry(SurfaceOf(0), nullptr));
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azFaces[] = {{"null", nullptr},
                   {"a surface for a face", SurfaceOf(0)},
                   {"a trimmed surface for a face", m_zCube.vTSur[0]},
                   {"a deleted face", zDeletedFace.Get()}};
    for (const auto& h : azFaces) {
        SCOPED_TRACE(h.acName);
        EXPECT_EQ(1, ax_ClearFaceBoundaryFlag(h.p));
        // A copy of the handle, since the function may write through the address. On a refusal it
        // must come back unchanged, not null.
        AX_ELEMENT* p = h.p;
        EXPECT_EQ(1, ax_RemoveTemporaryDegenerateEdgeFromFace2(&p, 0));
        EXPECT_EQ(p, h.p);
        EXPECT_EQ(1, ax_RemoveTemporaryDegenerateEdgeFromFace(h.p));
    }
    EXPECT_EQ(1, ax_RemoveTemporaryDegenerateEdgeFromFace2(nullptr, 0));
    // Face 0 took part as a wrong handle and with a null record; its uv data must have come
    // through all of that.
    for (AX_ELEMENT* p : UvcsOf(0))
        EXPECT_TRUE(HasUv(p));
}

TEST_F(ReplaceSurfaceGeometryTest, UpdateStoresAndAppliesTheModeOnly)
{
    // Undetermined and of order 3, just what the replacement would recognise and rebuild with
    // order 2, so an order of 3 afterwards shows that the plain store did neither.
    SurfacePtr pzNew = BottomPlane(3);
    ASSERT_EQ(0, ax_UpdateSurfGeometry2(SurfaceOf(0), pzNew.get(), AX_UV_MODE_REMOVE));
    EXPECT_EQ(GeometryOf(0)->uord, 3) << "no recognition in the plain store";
    for (AX_ELEMENT* p : UvcsOf(0)) {
        EXPECT_FALSE(HasUv(p));
        // The remove mode takes the 2D geometry but leaves the flags, which only the reset mode
        // changes.
        EXPECT_NE(Uvc(p)->GetBoundaryForVuqInternalUse(), -1);
    }
}

class RemoveTemporaryDegenerateTest : public ReplaceSurfaceGeometryTest {};

TEST_F(RemoveTemporaryDegenerateTest, OnlyDegenerateUvCurvesWithoutBoundaryFlagGo)
{
    MakeDegenerate(m_zCube.vEdge[0]);
    MakeDegenerate(m_zCube.vEdge[1]);
    std::vector<AX_ELEMENT*> v = UvcsOf(0);
    // Bottom loop: e4, e3, e2, e1 reversed; e1 is the last, e2 the third.
    Uvc(v[3])->SetBoundaryForVuqInternalUse(-1);
    // Degenerate as well, but with a flag other than -1, so it has to stay. Together with the line
    // above this separates the two conditions.
    Uvc(v[2])->SetBoundaryForVuqInternalUse(3);
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    ASSERT_EQ(0, ax_RemoveTemporaryDegenerateEdgeFromFace2(&pFace, 0));
    EXPECT_EQ(pFace, m_zCube.vFace[0]);
    // Comparing the handles shows which uv-curve went and that the others kept their order, which
    // a count would not.
    EXPECT_EQ(UvcsOf(0), (std::vector<AX_ELEMENT*>{v[0], v[1], v[2]}));
}

TEST_F(RemoveTemporaryDegenerateTest, LoopsOfTypeTwoOnlyWithTheMode)
{
    MakeDegenerate(m_zCube.vEdge[0]);
    BrepObjectOf<mox::KxmBrepLoop>(LoopOf(0))->SetLoopTypeForVuqInternalUse(2);
    // Every flag is -1, yet only one uv-curve lies on a degenerate edge, so the loop can lose one
    // at most: 4 stay with mode 0, 3 with mode 1.
    for (AX_ELEMENT* p : UvcsOf(0))
        Uvc(p)->SetBoundaryForVuqInternalUse(-1);
    EXPECT_EQ(0, ax_RemoveTemporaryDegenerateEdgeFromFace(m_zCube.vFace[0]));
    EXPECT_EQ(4u, UvcsOf(0).size());
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    EXPECT_EQ(0, ax_RemoveTemporaryDegenerateEdgeFromFace2(&pFace, 1));
    EXPECT_EQ(3u, UvcsOf(0).size());
}

TEST_F(RemoveTemporaryDegenerateTest, AFaceThatLosesAllItsUvCurvesComesBackNull)
{
    // With all four edges degenerate and all flags at -1 the loop loses its last uv-curve, and the
    // face goes with it.
    for (int i = 0; i < 4; ++i)
        MakeDegenerate(m_zCube.vEdge[i]);
    for (AX_ELEMENT* p : UvcsOf(0))
        Uvc(p)->SetBoundaryForVuqInternalUse(-1);
    // Counted beforehand; one less afterwards shows that only this face was deleted.
    const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    ASSERT_EQ(0, ax_RemoveTemporaryDegenerateEdgeFromFace2(&pFace, 0));
    EXPECT_EQ(pFace, nullptr);
    EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), nFace - 1);
    // The edges keep their other use: none was deleted.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(1u, axtest::BrepListOf(m_zCube.vEdge[i], AX_LIST_EDGE_UVC).size());
    // With the bottom gone its four edges have a single use each, so the body is no closed shell
    // any more and only its topology can be checked.
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// A face with an outer and an inner loop: only the outer loop's boundary
// flags are cleared.
class ClearFaceBoundaryFlagTest : public axtest::BrepBodyFixture {};

TEST_F(ClearFaceBoundaryFlagTest, TheInnerLoopKeepsItsFlags)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* v[8];
    // The first four points are the outer square from 0 to 4, counter-clockwise; the last four are
    // the hole from 1 to 2, clockwise.
    const double ad[8][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 2}, {2, 2}, {2, 1}};
    for (int i = 0; i < 8; ++i)
        v[i] = zBuilder.AddVertex({ad[i][0], ad[i][1], 0.0});
    AX_ELEMENT* e[8];
    for (int i = 0; i < 4; ++i)
        e[i] = zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]);
    // The remainder closes the ring within the second group: for i = 3 the edge runs from v[7]
    // back to v[4], not on to v[8].
    for (int i = 0; i < 4; ++i)
        e[4 + i] = zBuilder.AddLineEdge(v[4 + i], v[4 + (i + 1) % 4]);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
    AX_ELEMENT* pInner = zBuilder.AddLoop(pFace, {{e[4], 1}, {e[5], 1}, {e[6], 1}, {e[7], 1}}, 1);
    std::vector<AX_ELEMENT*> vInner = axtest::BrepListOf(pInner, AX_LIST_LOOP_UVC);
    // Sets a value that differs from -1, so that a cleared inner flag would be noticed.
    for (AX_ELEMENT* p : vInner)
        BrepObjectOf<mox::KxmBrepTEdge>(p)->SetBoundaryForVuqInternalUse(12);
    ASSERT_EQ(0, ax_ClearFaceBoundaryFlag(pFace));
    AX_ELEMENT* pOuter = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front();
    for (AX_ELEMENT* p : axtest::BrepListOf(pOuter, AX_LIST_LOOP_UVC))
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetBoundaryForVuqInternalUse(), -1);
    // The uv-curves were listed before the call, so these are the very ones that were given the
    // 12.
    for (AX_ELEMENT* p : vInner)
        EXPECT_EQ(BrepObjectOf<mox::KxmBrepTEdge>(p)->GetBoundaryForVuqInternalUse(), 12);
}

} // namespace
