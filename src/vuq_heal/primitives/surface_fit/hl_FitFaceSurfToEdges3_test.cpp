// A face's surface refitted to its edges on a box built with the factory: the
// top face's plane lifted off its edges (and one edge moved off its other
// face) is refitted through the edges; a clean face and a refused projection
// are left alone. A curved patch beside a plane keeps the joint tangent.
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges3.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"
#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode.h"
#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode2.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FitFaceSurfToEdgesTest : public healtest::HealEdgeFixture {
protected:
    void SetUp() override
    {
        HealEdgeFixture::SetUp();
        NewCube(axtest::BREP_CUBE_ALL);
    }

    // A fresh box of 1 x 0.6 x 1 in the model, made current, its faces on
    // planes; the top face (z = 1) is face 1. (A square top face would meet
    // the plane fit's trouble with points of two equal spreads.)
    void NewCube(unsigned uFaces)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddBox(zBuilder, {0, 0, 0}, {1.0, 0.6, 1.0}, uFaces);
        for (AX_ELEMENT* pTSur : m_zCube.vTSur) {
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
            ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_PLANE));
            ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pz));
        }
        m_pTop = m_zCube.vFace[1];
        ASSERT_NEAR(1.0, CornerZ(m_pTop), 1e-12);
    }

    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        return pz;
    }

    // The largest corner height (the top face's plane is level).
    static double CornerZ(AX_ELEMENT* pFace)
    {
        double aad[4][3];
        EXPECT_EQ(0, gm_GetNbfCorner(SurfaceOf(pFace), aad));
        double z = -1e9;
        for (const auto& p : aad)
            z = std::max(z, p[2]);
        return z;
    }

    // The plane moved up in place: its uv-curves still fit it.
    static void Lift(AX_ELEMENT* pFace, double dz)
    {
        NF_SURFACE* pz = SurfaceOf(pFace);
        for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
            pz->cpnt[4 * i + 2] += dz * pz->cpnt[4 * i + 3];
    }

    static AX_ELEMENT* FaceOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
        return p;
    }

    // The top face's uv-curve of the edge it shares with the face given.
    AX_ELEMENT* TopUvcShared(AX_ELEMENT* pOther) const
    {
        for (AX_ELEMENT* pEdge : m_zCube.vEdge) {
            AX_ELEMENT* pTop = nullptr;
            bool bOther = false;
            for (AX_ELEMENT* pUvc : UvcsOf(pEdge)) {
                pTop = FaceOf(pUvc) == m_pTop ? pUvc : pTop;
                bOther = bOther || FaceOf(pUvc) == pOther;
            }
            if (pTop != nullptr && (bOther || (pOther == nullptr && UvcsOf(pEdge).size() == 1)))
                return pTop;
        }
        return nullptr;
    }

    static int GapMark(AX_ELEMENT* pUvc)
    {
        int bExist = 0, iValue = -1;
        EXPECT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
        return bExist ? iValue : -1;
    }

    int LargeMarks() const
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        char* ac = nullptr;
        EXPECT_EQ(0, ax_GetAllLargeMdfElmInBody(m_pzBody, &n, &ap, &ac));
        void* pv = ap;
        ax_free(&pv);
        pv = ac;
        ax_free(&pv);
        return n;
    }

    AX_ELEMENT* m_pTop = nullptr;
};

TEST_F(FitFaceSurfToEdgesTest, LiftedPlaneIsRefitThroughItsEdges)
{
    const struct {
        const char* acName;
        double dLift;
        bool bProject;  // the edge shared with the right face moved off it, and projected back
        bool bChanged;
        double dBefore;
    } azCase[] = {
        {"clean face stays", 0.0, false, false, 0.0},
        {"lifted plane comes down", 0.05, false, true, 0.05},
        {"moved edge projected first", 0.05, true, true, 0.05},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewCube(axtest::BREP_CUBE_ALL);
        AX_ELEMENT* pUvc = TopUvcShared(m_zCube.vFace[3]);
        ASSERT_NE(nullptr, pUvc);
        AX_ELEMENT* pEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
        Lift(m_pTop, c.dLift);
        if (c.bProject)
            Drift(pEdge, {0.03, 0.0, 0.0});
        const std::vector<double> vBefore(SurfaceOf(m_pTop)->cpnt,
                                          SurfaceOf(m_pTop)->cpnt + 4 * SurfaceOf(m_pTop)->ucpnt *
                                                                         SurfaceOf(m_pTop)->vcpnt);
        msgtest::MessageCapture zMessages(10);
        int bChanged = -1;
        double dBefore = -2.0, dAfter = -2.0;
        ASSERT_EQ(0, hl_FitFaceSurfToEdges3(m_pTop, c.bProject ? pUvc : nullptr, HL_FIT_G1_NONE, &bChanged,
                                            &dBefore, &dAfter));
        EXPECT_EQ(c.bChanged ? 1 : 0, bChanged);
        EXPECT_NEAR(c.dBefore, dBefore, 1e-6);
        int32_t iEdgeId = -1;
        ax_getidx(pEdge, &iEdgeId);
        EXPECT_EQ(c.bProject ? 1 : 0, zMessages.Count("Edge [" + std::to_string(iEdgeId) + "] Projected."));
        if (!c.bChanged) {
            const NF_SURFACE* pz = SurfaceOf(m_pTop);
            EXPECT_EQ(vBefore, std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt));
            EXPECT_EQ(-1.0, dAfter);
            EXPECT_EQ(0, LargeMarks());
            continue;
        }
        EXPECT_EQ(1, zMessages.Count("replace modified surface."));
        EXPECT_LT(dAfter, m_adTol[2]);
        EXPECT_NEAR(1.0, CornerZ(m_pTop), 1e-6);
        // Every edge of the face is back on it, and marked so.
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(m_pTop, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pLoopUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* p = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pLoopUvc, &p));
                EXPECT_LT(SurfaceGap(p), 1e-6);
                EXPECT_EQ(AX_GAP_CHECKED, GapMark(pLoopUvc));
            }
        if (c.bProject) {
            for (AX_ELEMENT* p : UvcsOf(pEdge))
                EXPECT_EQ(AX_GAP_CHECKED, GapMark(p));
        }
        EXPECT_EQ(1, LargeMarks());
    }
}

TEST_F(FitFaceSurfToEdgesTest, ProjectionOntoNoOtherFaceChangesNothing)
{
    // Without the right face the shared edge is a free edge: there is no
    // surface to project it onto.
    NewCube(axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_RIGHT);
    AX_ELEMENT* pUvc = TopUvcShared(nullptr);
    ASSERT_NE(nullptr, pUvc);
    Lift(m_pTop, 0.05);
    int bChanged = -1;
    double dBefore = -2.0, dAfter = -2.0;
    EXPECT_EQ(0, hl_FitFaceSurfToEdges3(m_pTop, pUvc, HL_FIT_G1_NONE, &bChanged, &dBefore, &dAfter));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(-1.0, dBefore);
    EXPECT_EQ(-1.0, dAfter);
    EXPECT_NEAR(1.05, CornerZ(m_pTop), 1e-12);
}

TEST_F(FitFaceSurfToEdgesTest, BatchModePutsTheFittingLimitsBack)
{
    ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(7));
    ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(33));
    const struct {
        const char* acMax;  // null: not set
        const char* acTime;
        const char* acColour;
        int iColour;  // the face's colour afterwards; -1 left alone
    } azCase[] = {
        {nullptr, nullptr, nullptr, -1},
        {"3", "0", "10200", 10200},  // an id that names an RGB colour exactly
        {"99999999999999999999", "-99999999999999999999", "-2", -1},
        {"many", "", "", -1},
        {"4", "5", "red", -1},  // no number: no colour, not colour 0
        {"4", "5", "12abc", -1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acMax != nullptr ? c.acMax : "unset");
        NewCube(axtest::BREP_CUBE_ALL);
        int iColourBefore = -1;
        ASSERT_EQ(0, ax_GetFaceDispAttr(m_pTop, 4, &iColourBefore));
        axtest::ScopedEnvironment zEnv;
        const auto Put = [&](const char* acName, const char* acValue) {
            if (acValue != nullptr)
                zEnv.Set(acName, acValue);
            else
                zEnv.Unset(acName);
        };
        Put("QRV_FIT_SURF_MAX", c.acMax);
        Put("QRV_FIT_SURF_TIME", c.acTime);
        Put("QRV_COLOR_MODIFIED_FIT_SURF_TO_EDGE", c.acColour);
        Lift(m_pTop, 0.05);
        int bChanged = -1;
        double dBefore = -2.0, dAfter = -2.0;
        EXPECT_EQ(0, hl_FiFaceSurfToEdgesInBatchMode2(m_pTop, &bChanged, &dBefore, &dAfter));
        EXPECT_EQ(1, bChanged);
        EXPECT_NEAR(0.05, dBefore, 1e-6);
        int iIteration = 0, iTime = 0, iColour = -1;
        EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&iIteration));
        EXPECT_EQ(0, gm_GetLimitTime4FittingSurface(&iTime));
        EXPECT_EQ(7, iIteration);
        EXPECT_EQ(33, iTime);
        ASSERT_EQ(0, ax_GetFaceDispAttr(m_pTop, 4, &iColour));
        EXPECT_EQ(c.iColour >= 0 ? c.iColour : iColourBefore, iColour);
        // Done once, the face has nothing left to fit.
        EXPECT_EQ(0, hl_FiFaceSurfToEdgesInBatchMode(m_pTop, &bChanged));
        EXPECT_EQ(0, bChanged);
    }
    gm_InitParams4FittingSurface();
}

TEST_F(FitFaceSurfToEdgesTest, NullFaceWritesTheOutputs)
{
    int bChanged = -1;
    double dBefore = 5.0, dAfter = 5.0;
    EXPECT_EQ(1, hl_FitFaceSurfToEdges(nullptr, HL_FIT_G1_NONE, &bChanged, &dBefore, &dAfter));
    EXPECT_EQ(0, bChanged);
    EXPECT_EQ(-1.0, dBefore);
    EXPECT_EQ(-1.0, dAfter);
    EXPECT_EQ(1, hl_FitFaceSurfToEdges(nullptr, HL_FIT_G1_NONE, nullptr));
}

} // namespace

namespace {

// The patch beside the plane, tangent to it along their shared edge, with
// its far edge x = 0 lifted off it: with continuity required of the fit or
// of the replacement, a new surface lies on all four edges, the gap handed
// out is the new surface's own, and mode 1 keeps the joint tangent.
// Each fit runs the fitter three times: the cases are few on purpose.
class FitFaceSurfToEdgesG1Test : public g1test::PatchPairFixture {
protected:
    double EdgeGap(NF_SURFACE* pzSurface)
    {
        double dMax = 0.0;
        for (int i = 0; i < 4; ++i) {
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeGeometryPtr(m_vEdge[i], &pz));
            double d = 0.0;
            EXPECT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, pz, pzSurface, nullptr, &d, nullptr, nullptr));
            dMax = std::max(dMax, d);
        }
        return dMax;
    }
};

TEST_F(FitFaceSurfToEdgesG1Test, NewSurfaceLiesOnTheEdgesAndKeepsTheJointTangent)
{
    double dAngleTol = 0.0, dModelTol = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(3, &dAngleTol));
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dModelTol));
    const double kLift = 0.02;
    int nChanged = 0;
    for (int iMode : {HL_FIT_G1_REQUIRED, HL_FIT_G1_BY_REPLACE}) {
        SCOPED_TRACE(iMode);
        g1test::Constraints zC;
        NewPair(0.0, 0.0, zC);
        na::CurveHolder zLine(uvtest::Line({0, 1, kLift}, {0, 0, kLift}));
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[3], &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, zLine.Get()));
        int bChanged = -1;
        double dBefore = -2, dAfter = -2;
        ASSERT_EQ(0, hl_FitFaceSurfToEdges3(m_vFace[0], nullptr, iMode, &bChanged, &dBefore, &dAfter));
        EXPECT_NEAR(kLift, dBefore, 0.1 * kLift);
        if (!bChanged)
            continue;
        ++nChanged;
        NF_SURFACE *pzPatch = nullptr, *pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_vFace[0], &pzPatch));
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_vFace[1], &pzPlane));
        const double dGap = EdgeGap(pzPatch);
        EXPECT_LT(dGap, dModelTol);
        EXPECT_NEAR(dGap, dAfter, 1e-4);
        if (iMode == HL_FIT_G1_REQUIRED) {
            EXPECT_LT(G1Angle(pzPatch, pzPlane, zC), dAngleTol);
        }
    }
    EXPECT_GT(nChanged, 0) << "the lifted edge was never fitted";
}

} // namespace
