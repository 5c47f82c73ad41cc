#include "vuq_topology/edge_sequence/ax_CalcApxRectSurfaceOfFace.h"

#include "vuq_element/factory/FacePairTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "hdr/testing/ErrorLogScope.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder() { nfFreNbf(&p); }
};

class ApxRectSurfaceOfFace : public fptest::CurvedFacesFixture {
protected:
    // The plane x = 2 over y in [-2, 0], z in [0, 1], parametrised from
    // (2, -2, 0) along y and z; m_pShared its bottom edge.
    void BuildPlaneFace()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR, -2, 0});
        AX_ELEMENT* v2 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({kR, 0, 1});
        AX_ELEMENT* v4 = b.AddVertex({kR, -2, 1});
        m_pShared = b.AddLineEdge(v1, v2);
        AX_ELEMENT* e23 = b.AddLineEdge(v2, v3);
        AX_ELEMENT* e34 = b.AddLineEdge(v3, v4);
        AX_ELEMENT* e41 = b.AddLineEdge(v4, v1);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pLower = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({kR, -2, 0}, {0, 2, 0}, {0, 0, 1}),
                                            {{m_pShared, 1, {0, 0}, {1, 0}, 1},
                                             {e23, 1, {1, 0}, {1, 1}, 4},
                                             {e34, 1, {1, 1}, {0, 1}, 2},
                                             {e41, 1, {0, 1}, {0, 0}, 3}});
    }

    // The largest distance of a 21 x 21 grid of the face's own surface
    // (parameters [0, 1]^2, all inside the face) from the new surface.
    static double MaxDistanceFromFace(const NF_SURFACE* pzFaceSurface, NF_SURFACE* pzNew)
    {
        EXPECT_EQ(0, ax_NormalizeSurface(pzNew));
        const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
        double dMax = 0.0;
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                double p[3] = {0, 0, 0}, foot[3] = {0, 0, 0}, u = 0, v = 0, d = -1;
                int iStatus = 0;
                EXPECT_EQ(0, nfGtPtVc(&zTol, 0, i / 20.0, j / 20.0, pzFaceSurface, p, nullptr, nullptr));
                // -1: the best point of a stopped iteration.
                EXPECT_LE(nfcSfPrp0(pzNew, p, foot, &u, &v, &d, &iStatus), 0);
                dMax = std::max(dMax, std::sqrt((p[0] - foot[0]) * (p[0] - foot[0]) +
                                                (p[1] - foot[1]) * (p[1] - foot[1]) +
                                                (p[2] - foot[2]) * (p[2] - foot[2])));
            }
        return dMax;
    }

    // The error records, for the failure messages.
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
            const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
            str += std::string("\n  ") + e.acName + " " + std::to_string(e.iCode) + ": " + e.acComment;
        }
        return str;
    }

    QrvErrorLogScope m_zLog;

    double Tol(int i)
    {
        double d = -1;
        EXPECT_EQ(0, ax_GetTolByIndex(i, &d));
        return d;
    }
};

// The plane x = 2: the rectangle is the plane again (every control point at
// x = 2) and covers the face.
TEST_F(ApxRectSurfaceOfFace, PlanarFaceGetsAPlane)
{
    BuildPlaneFace();
    SurfaceHolder z;
    ASSERT_EQ(0, ax_CalcApxRectSurfaceOfFace(m_adTol, m_pLower, 0, &z.p)) << Stack();
    ASSERT_NE(nullptr, z.p);
    const int nCpt = z.p->ucpnt * z.p->vcpnt;
    ASSERT_GT(nCpt, 0);
    for (int k = 0; k < nCpt; ++k) {
        const double* c = z.p->cpnt + 4 * k;
        EXPECT_NEAR(1.0, c[3], 1e-12) << "control point " << k;
        EXPECT_NEAR(kR, c[0], 1e-9) << "control point " << k;
    }
    EXPECT_LE(MaxDistanceFromFace(fptest::SurfaceOf(m_pLower), z.p), Tol(0));
}

// The quarter cylinder of radius 2 over 0 .. 90 degrees: the refit keeps
// to the cylinder within the fitting tolerance over the whole face.
TEST_F(ApxRectSurfaceOfFace, CylinderFaceStaysWithinTheFittingTolerance)
{
    BuildTangentPair(true);
    for (const int bUseIso : {0, 1}) {
        SurfaceHolder z;
        int iKind = -1;
        ASSERT_EQ(0, ax_CalcApxRectSurfaceOfFace2(m_adTol, m_pUpper, bUseIso, 0, 1, -1, 50000, &z.p, &iKind))
            << bUseIso << Stack();
        ASSERT_NE(nullptr, z.p);
        EXPECT_EQ(AX_INITIAL_CYLINDER, iKind) << bUseIso;
        // Measured: 1.4e-5 against 1e-3.
        EXPECT_LE(MaxDistanceFromFace(fptest::SurfaceOf(m_pUpper), z.p), m_adTol[2]) << bUseIso;
    }
}

int g_nPolls = 0;
int PollAndGoOn()
{
    ++g_nPolls;
    return 0;
}

// The fitting limits of the call hold only for the call, on success and on
// failure; -1 leaves them alone. The caller's interrupt callback comes back.
TEST_F(ApxRectSurfaceOfFace, ProcessSettingsAreRestored)
{
    BuildPlaneFace();
    const struct {
        const char* acName;
        bool bFail; // a face without surface
        int nIteration, nCntrl;
    } azCase[] = {
        {"Limits", false, 30, 7000},
        {"LimitsOnFailure", true, 30, 7000},
        {"GlobalLimits", false, -1, -1},
    };
    for (const auto& c : azCase) {
        ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(17));
        ASSERT_EQ(0, gm_SetMaxNumCntrl4FittingSurface(123456));
        ax_SetInterruptCallback(PollAndGoOn);
        SurfaceHolder z;
        const int iRc = ax_CalcApxRectSurfaceOfFace2(m_adTol, c.bFail ? m_pShared : m_pLower, 0, 0, 1, c.nIteration,
                                                     c.nCntrl, &z.p, nullptr);
        if (c.bFail) {
            EXPECT_EQ(5, iRc) << c.acName;
            EXPECT_EQ(nullptr, z.p) << c.acName;
            erClear();
        } else {
            EXPECT_EQ(0, iRc) << c.acName << Stack();
        }
        int n = 0;
        EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&n));
        EXPECT_EQ(17, n) << c.acName;
        EXPECT_EQ(0, gm_GetMaxNumCntrl4FittingSurface(&n));
        EXPECT_EQ(123456, n) << c.acName;
        EXPECT_EQ(PollAndGoOn, ax_SetInterruptCallback(nullptr)) << c.acName;
    }
    gm_InitParams4FittingSurface();
}

// A callback that asks to stop is not heard while the face is sampled.
int AskToStop() { return 1; }
TEST_F(ApxRectSurfaceOfFace, SamplingIsNotInterrupted)
{
    BuildTangentPair(true);
    ax_SetInterruptCallback(AskToStop);
    SurfaceHolder z;
    const int iRc = ax_CalcApxRectSurfaceOfFace(m_adTol, m_pUpper, 0, &z.p);
    ax_SetInterruptCallback(nullptr);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(0, iRc) << Stack();
    EXPECT_NE(nullptr, z.p);
}

} // namespace
