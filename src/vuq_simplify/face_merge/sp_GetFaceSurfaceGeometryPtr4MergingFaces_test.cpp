// The surface used to merge a face: a bore whose cylinder net was refined
// gets the net its analytic form gives again, with its uv curves, and the
// plate stays closed with its volume; a plane face and a bore already on
// that net are handed out untouched.
#include "vuq_simplify/face_merge/sp_GetFaceSurfaceGeometryPtr4MergingFaces.h"

#include "vuq_simplify/edge_face_removal/DrilledPlateTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The part of a surface's net the tests compare: orders and control-point counts. Knot values and
// points are left out, so two equal Nets can still be different surfaces.
struct Net {
    int uord, vord, ucpnt, vcpnt;
    bool operator==(const Net& o) const
    {
        return uord == o.uord && vord == o.vord && ucpnt == o.ucpnt && vcpnt == o.vcpnt;
    }
};

Net NetOf(const NF_SURFACE* p)
{
    return {p->uord, p->vord, p->ucpnt, p->vcpnt};
}

// A plate drilled with one bore of radius R, built anew for each test. SetUp names the bore's
// surface a cylinder and attaches its analytic form, which FormNet and RefineBore both start from.
// BoreSurface reads the pointer from the face on each call, because replacing the geometry may
// leave an earlier pointer stale.
class MergingSurfaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        m_pzBore = rmdrill::DrilledPlateBuilder(m_pzBody).Build(R);
        ASSERT_NE(nullptr, m_pzBore);
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pzBore, &pz));
        // The type is set before the form is attached, the same order RefineBore uses for its
        // refined surface.
        ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_CYLINDER));
        ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pz));
    }
    NF_SURFACE* BoreSurface()
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pzBore, &pz));
        return pz;
    }
    // The net the bore's form gives.
    Net FormNet()
    {
        NF_SURFACE* pzNew = nullptr;
        EXPECT_EQ(0, gm_RecalcNurbsSurfFromAnalytic(m_adTol, BoreSurface(), &pzNew));
        // A failed recalculation gives a net of zeros, which equals no real surface's net, so the
        // comparisons in the test fail as well.
        const Net z = pzNew != nullptr ? NetOf(pzNew) : Net{0, 0, 0, 0};
        nfFreNbf(&pzNew);
        return z;
    }
    // The bore on its own net with one more knot along the axis, still
    // named a cylinder with its form.
    void RefineBore()
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        NF_SURFACE* pzOld = BoreSurface();
        // The v knot vector holds vcpnt + vord values, so its last index is vcpnt + vord - 1; t is
        // the middle of the whole range.
        const double t = 0.5 * (pzOld->vknot[0] + pzOld->vknot[pzOld->vcpnt + pzOld->vord - 1]);
        const int32_t nOne = 1;
        NF_SURFACE* pzRefined = nullptr;
        ASSERT_EQ(0, nfInsNts(&zTol, 1, 1, &t, &nOne, pzOld, &pzRefined));
        // The refined surface is a new object, so type and form are set on it here rather than
        // taken over from pzOld.
        ASSERT_EQ(0, ac_SetNbfType(pzRefined, NF_TYPE_CYLINDER));
        ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzRefined));
        AX_ELEMENT *pzTSur = nullptr, *pzElement = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(m_pzBore, &pzTSur));
        ASSERT_EQ(0, ax_GetTSurSurface(pzTSur, &pzElement));
        ASSERT_EQ(0, ax_ReplaceSurfaceGeometry(pzElement, pzRefined));
        // The local surface is freed once the element has its geometry; from here on the bore's
        // net is read through BoreSurface only.
        nfFreNbf(&pzRefined);
        // The uv curves are computed again for the replaced geometry, so the test starts from a
        // face that is consistent with its refined net.
        ASSERT_EQ(0, ax_CreateUVCurveOnFace(m_adTol, m_adTol[2], m_pzBore));
    }
    double Volume()
    {
        // Meshes are removed first, so the volume cannot come from one made before the bore's
        // surface was replaced.
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.001, 2.0};
        double d = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &d, nullptr));
        return d;
    }
    // Used both to build the bore and to work out the expected volume, so the two cannot drift
    // apart.
    static constexpr double R = 0.3;
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzBore = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(MergingSurfaceTest, ARefinedBoreGetsTheNetOfItsFormBack)
{
    const Net zForm = FormNet();
    RefineBore();
    const Net zRefined = NetOf(BoreSurface());
    // If the refinement left the net equal to the form's, the call below would have nothing to
    // replace and the test would prove nothing.
    ASSERT_FALSE(zRefined == zForm);

    NF_SURFACE* pzOut = nullptr;
    ASSERT_EQ(0, sp_GetFaceSurfaceGeometryPtr4MergingFaces(m_adTol, m_pzBore, &pzOut));
    // BoreSurface reads the face again after the call, so this checks that the output is the
    // geometry the face holds now and not the one it held before.
    EXPECT_EQ(BoreSurface(), pzOut);
    EXPECT_TRUE(NetOf(pzOut) == zForm);
    int iKind = -1;
    EXPECT_EQ(0, ac_GetNbfType(pzOut, &iKind));
    EXPECT_EQ(NF_TYPE_CYLINDER, iKind);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    // The undrilled plate has volume 4.0 and the bore takes away pi * 0.09, about 0.2827, so about
    // 3.7173 is expected; the tolerance leaves room for the meshed approximation.
    EXPECT_NEAR(4.0 - M_PI * R * R, Volume(), 1e-3);
}

TEST_F(MergingSurfaceTest, FacesOnTheirFormsNetOrOnPlanesAreHandedOutUntouched)
{
    // The builder's bore net is not its form's: one call puts the form's
    // in, the next finds nothing to do.
    NF_SURFACE* pzFirst = nullptr;
    ASSERT_EQ(0, sp_GetFaceSurfaceGeometryPtr4MergingFaces(m_adTol, m_pzBore, &pzFirst));
    AX_ELEMENT* pzPlane = nullptr;
    // Takes the last face in the body's list that is not the bore; which one it is does not
    // matter.
    for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
        if (pz != m_pzBore)
            pzPlane = pz;
    for (AX_ELEMENT* pzFace : {m_pzBore, pzPlane}) {
        SCOPED_TRACE(pzFace == m_pzBore ? "the bore on its form's net" : "a plane face");
        NF_SURFACE* pzBefore = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzBefore));
        const Net zBefore = NetOf(pzBefore);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, sp_GetFaceSurfaceGeometryPtr4MergingFaces(m_adTol, pzFace, &pzOut));
        // Both the address and the net are compared, since an unchanged address alone would not
        // show that the net behind it stayed the same.
        EXPECT_EQ(pzBefore, pzOut);
        EXPECT_TRUE(NetOf(pzOut) == zBefore);
    }
    // Opened just before the two calls that are meant to fail, so the calls above run outside it.
    QrvErrorLogScope zLog;
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(1, sp_GetFaceSurfaceGeometryPtr4MergingFaces(m_adTol, nullptr, &pzOut));
    EXPECT_EQ(1, sp_GetFaceSurfaceGeometryPtr4MergingFaces(m_adTol, m_pzBore, nullptr));
}

} // namespace
