// The step that fits surface poles to near vertices, on a triangle whose
// corner A lies 0.05 above the pole of the triangular patch it sits on:
// the pole moves onto A in the body handed in, also when another body is
// current; a forbid-change face and a clean box keep their surfaces; the
// fitting limits are the step's own while it runs and the caller's after.
#include "vuq_cleaner/face_surface_repair/ax_FitFaceDegenSurfToVertexInBody.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_CurrentBody.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

namespace {

using healtest::P3;

// Used for the patch as well as for the triangle's vertices, so these two corners agree; the third
// vertex, m_A, is the one raised off the patch.
const P3 B{1, 0, 0}, C{0, 1, 0};

geotest::SurfacePtr TrianglePatch()
{
    return healtest::TrianglePatch(B, C);
}

// Holds the tolerances, the triangle and the fitting limits found at the start. The limits are
// global to the process, so TearDown puts them back even after a test that set its own.
class FitFaceDegenSurfToVertexStep : public healtest::HealEdgeFixture {
protected:
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 11, 0.01));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&m_iTrial);
        gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&m_iTime);
    }
    void TearDown() override
    {
        gm_SetMaxTrial4FittingSurfaceToConstraintCurves(m_iTrial);
        gm_SetTimeLimit4FittingSurfaceToConstraintCurves(m_iTime);
        HealEdgeFixture::TearDown();
    }

    // The triangle A (0, 0, 0.05), B, C in a body of its own.
    AX_ELEMENT* Triangle()
    {
        // The fixture's current body is replaced here, so a test that needs the triangle later
        // must keep this pointer before it calls NewBody again.
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pA = b.AddVertex({m_A[0], m_A[1], m_A[2]});
        AX_ELEMENT* pB = b.AddVertex({B[0], B[1], B[2]});
        AX_ELEMENT* pC = b.AddVertex({C[0], C[1], C[2]});
        m_vEdge = {b.AddLineEdge(pA, pB), b.AddLineEdge(pB, pC), b.AddLineEdge(pC, pA)};
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        // The three UV curves run (0,0) to (0,1), (0,1) to (1,1) and (1,1) to (1,0). Vertex A is
        // therefore met at both ends of the side v = 0, which is the pole; no edge covers that
        // side.
        return fptest::AddFaceOnSurface(b, pShell, TrianglePatch(),
                                        {{m_vEdge[0], 1, {0, 0}, {0, 1}, 3},
                                         {m_vEdge[1], 1, {0, 1}, {1, 1}, 2},
                                         {m_vEdge[2], 1, {1, 1}, {1, 0}, 4}});
    }

    // At a pole the whole side v = v0 maps to one point, so the middle of the u range serves as
    // well as another u. The range is read afresh because a fit may change it.
    P3 PoleOf(AX_ELEMENT* pFace) const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        P3 p{};
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, 0.5 * (u0 + u1), v0, pz, p.data(), nullptr, nullptr));
        return p;
    }

    const P3 m_A{0, 0, 0.05};
    std::vector<AX_ELEMENT*> m_vEdge;
    int m_iTrial = 0, m_iTime = 0;
};

// The constraint-curve limits at the moment a surface is replaced.
struct LimitsSeen {
    // The value -99 differs from the limits used in the tests, so a callback that did not run
    // cannot pass for one that saw the right values.
    int iTrial = -99, iTime = -99, nCall = 0;
};

int TakeLimits(AX_ELEMENT*, void* pv)
{
    LimitsSeen* pz = static_cast<LimitsSeen*>(pv);
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&pz->iTrial);
    gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&pz->iTime);
    ++pz->nCall;
    return 0;
}

TEST_F(FitFaceDegenSurfToVertexStep, ThePoleMovesOntoTheVertexInTheBodyHandedIn)
{
    for (int iFlag : {0, 1}) {
        SCOPED_TRACE(iFlag);
        AX_ELEMENT* pFace = Triangle();
        _AX_BODY* pzTriangle = m_pzBody;
        // Making a second body current shows that the step works on its argument and not on the
        // current body.
        _AX_BODY* pzOther = NewBody();  // now current
        // 7 and -1 differ from the step's 60, so the checks can tell the step's limits from the
        // caller's.
        ASSERT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(7));
        ASSERT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(-1));
        LimitsSeen z;
        {
            // The spy lives in its own block, so it is gone before the checks. With flag 1 the
            // step sets a callback of its own for the same kind of change, and the spy must still
            // be called.
            vuq::KacElementModifyCallBack zSpy;
            zSpy.Set(AX_MODIFY_KIND_SURFACE, TakeLimits, &z);
            EXPECT_EQ(0, ax_FitFaceDegenSurfToVertexInBody(reinterpret_cast<AX_ELEMENT*>(pzTriangle), iFlag));
        }
        EXPECT_LT(healtest::Dist(PoleOf(pFace).data(), m_A.data()), 1e-6);
        for (AX_ELEMENT* pEdge : m_vEdge)
            EXPECT_LT(SurfaceGap(pEdge), 1e-3);
        EXPECT_GE(z.nCall, 1);
        EXPECT_EQ(60, z.iTrial);
        EXPECT_EQ(60, z.iTime);
        int iTrial = 0, iTime = 0;
        gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&iTrial);
        gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&iTime);
        EXPECT_EQ(7, iTrial);
        EXPECT_EQ(-1, iTime);
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        // The step made the triangle's body current for its run; afterwards the other body must be
        // current again.
        EXPECT_EQ(pzOther, pzCurrent);
        EXPECT_EQ(0, m_zLog.Count());
    }
}

TEST_F(FitFaceDegenSurfToVertexStep, AForbidChangeFaceAndACleanBoxKeepTheirSurfaces)
{
    AX_ELEMENT* pFace = Triangle();
    ASSERT_EQ(0, ax_MarkForbidChangeFace(pFace));
    const P3 p0 = PoleOf(pFace);
    EXPECT_EQ(0, ax_FitFaceDegenSurfToVertexAll(1));
    EXPECT_LT(healtest::Dist(p0.data(), PoleOf(pFace).data()), 1e-12);
    // Edge 0 starts at A, 0.05 off the pole, so a gap above 0.04 shows that the edge was not
    // pulled down to the surface either.
    EXPECT_GT(SurfaceGap(m_vEdge[0]), 0.04);

    Cube();
    LimitsSeen z;
    {
        vuq::KacElementModifyCallBack zSpy;
        zSpy.Set(AX_MODIFY_KIND_SURFACE, TakeLimits, &z);
        EXPECT_EQ(0, ax_FitFaceDegenSurfToVertexInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 1));
    }
    // No call of the spy means that no surface of the box was replaced, which is stricter than
    // comparing shapes.
    EXPECT_EQ(0, z.nCall);
    EXPECT_EQ(0, m_zLog.Count());
    EXPECT_EQ(1, ax_FitFaceDegenSurfToVertexInBody(nullptr, 0));
    erClear();
}

}  // namespace
