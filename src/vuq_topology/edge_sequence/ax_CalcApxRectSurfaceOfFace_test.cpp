#include "vuq_topology/edge_sequence/ax_CalcApxRectSurfaceOfFace.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_TimeLimitClock.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_list/ax_ElementType.h"

#include "hdr/testing/ErrorLogScope.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

int32_t IdOf(AX_ELEMENT* p)
{
    int32_t i = -1;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return i;
}

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder() { nfFreNbf(&p); }
};

class ApxRectSurfaceOfFace : public shapetest::ElementShapesFixture {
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

    // The bicubic Bezier patch over [0, 3] x [0, 2], u along x, v along y,
    // its corners in z = 0, its four inner control points at height dBump
    // and the two middle control points of each side at dEdge: its edges are
    // the four cubic side curves (lines when dEdge is 0). m_apSide from
    // (0, 0) along x, then round the square; m_pShared the first.
    void BuildBumpFace(double dBump, double dEdge = 0.0)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        double z[4][4];
        std::vector<double> v;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool bInnerI = i > 0 && i < 3, bInnerJ = j > 0 && j < 3;
                z[i][j] = bInnerI && bInnerJ ? dBump : (bInnerI || bInnerJ ? dEdge : 0.0);
                v.insert(v.end(), {1.0 * i, 2.0 * j / 3, z[i][j], 1.0});
            }
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
        geotest::SetFlags(pz, 0);
        // The side through control points (i0 + k di, j0 + k dj), k = 0..3.
        const auto Side = [&](AX_ELEMENT* pA, AX_ELEMENT* pB, int i0, int j0, int di, int dj) {
            AX_ELEMENT* pEdge = b.AddLineEdge(pA, pB);
            std::vector<double> c;
            for (int k = 0; k < 4; ++k) {
                const int i = i0 + k * di, j = j0 + k * dj;
                c.insert(c.end(), {1.0 * i, 2.0 * j / 3, z[i][j], 1.0});
            }
            NW_CURVE* pzCurve = nullptr;
            EXPECT_EQ(0, nwStNURB2(4, 4, c.data(), adKnot, 3, 0, &pzCurve));
            pzCurve->clsflg = 0;
            fptest::SetEdgeCurve(pEdge, geotest::CurvePtr(pzCurve));
            return pEdge;
        };
        AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({3, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({3, 2, 0});
        AX_ELEMENT* v4 = b.AddVertex({0, 2, 0});
        m_apSide = {Side(v1, v2, 0, 0, 1, 0), Side(v2, v3, 3, 0, 0, 1), Side(v4, v3, 0, 3, 1, 0),
                    Side(v4, v1, 0, 3, 0, -1)};
        m_pShared = m_apSide[0];
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pLower = fptest::AddFaceOnSurface(b, pShell, geotest::SurfacePtr(pz),
                                            {{m_apSide[0], 1, {0, 0}, {1, 0}, 1},
                                             {m_apSide[1], 1, {1, 0}, {1, 1}, 4},
                                             {m_apSide[2], -1, {0, 1}, {1, 1}, 2},
                                             {m_apSide[3], 1, {0, 1}, {0, 0}, 3}});
    }
    std::array<AX_ELEMENT*, 4> m_apSide{};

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

// Two quarter cylinders side by side: one half cylinder, one face in their
// shell bounded by the six outer edges; the old faces stay.
TEST_F(ApxRectSurfaceOfFace, GroupOfCylinderFacesGetsOneFace)
{
    BuildTangentPair(true);
    AX_ELEMENT* apzFace[2] = {m_pLower, m_pUpper};
    AX_ELEMENT* pzNew = nullptr;
    SurfaceHolder z;
    ASSERT_EQ(0, ax_CalcApxRectSurfaceOfMultiFaces(m_adTol, 2, apzFace, 1, &pzNew, &z.p)) << Stack();
    ASSERT_NE(nullptr, pzNew);
    ASSERT_NE(nullptr, z.p);
    for (AX_ELEMENT* pzOld : apzFace) {
        // Measured: 1.8e-4 against 1e-3.
        EXPECT_LE(MaxDistanceFromFace(fptest::SurfaceOf(pzOld), z.p), m_adTol[2]);
    }
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(pzNew);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_EQ(6u, shapetest::UvcsOf(vLoop[0]).size());
    int iType = -9;
    EXPECT_EQ(0, ax_GetLoopType(vLoop[0], &iType));
    EXPECT_EQ(0, iType);
    double dArea = 0.0;
    EXPECT_EQ(0, ax_cllpar(4, vLoop[0], &dArea));
    EXPECT_GT(dArea, 0.0);
    AX_ELEMENT *pzUseOld = nullptr, *pzUseNew = nullptr, *pzShellOld = nullptr, *pzShellNew = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstTFace(m_pLower, &pzUseOld));
    ASSERT_EQ(0, ax_GetFaceFirstTFace(pzNew, &pzUseNew));
    ASSERT_EQ(0, ax_GetTFaceShell(pzUseOld, &pzShellOld));
    ASSERT_EQ(0, ax_GetTFaceShell(pzUseNew, &pzShellNew));
    EXPECT_EQ(pzShellOld, pzShellNew);
    NF_SURFACE* pzOld = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pUpper, &pzOld));
}

// The new face carries the attributes of both old faces. The upper face,
// its loop marked inner, has no outer loop to sample: its iso curves are
// left out and the result says so, the surface is made all the same.
TEST_F(ApxRectSurfaceOfFace, GroupFaceTakesAllAttributes)
{
    BuildTangentPair(true);
    AX_ELEMENT* apzFace[2] = {m_pLower, m_pUpper};
    AX_ELEMENT* apzAttr[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_CreateAttribute(-1, 1, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &apzAttr[i]));
        ASSERT_EQ(0, ax_AttachAttribute(apzFace[i], apzAttr[i]));
    }
    ASSERT_EQ(0, ax_SetLoopType(shapetest::LoopsOf(m_pUpper).at(0), 1));
    AX_ELEMENT* pzNew = nullptr;
    SurfaceHolder z;
    ASSERT_EQ(AX_APX_RECT_ISO_NOT_MADE, ax_CalcApxRectSurfaceOfMultiFaces(m_adTol, 2, apzFace, 1, &pzNew, &z.p))
        << Stack();
    ASSERT_NE(nullptr, pzNew);
    EXPECT_NE(nullptr, z.p);
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzNew, 1, &n, &ap));
    std::vector<AX_ELEMENT*> vAttr(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    std::sort(vAttr.begin(), vAttr.end(), [](AX_ELEMENT* a, AX_ELEMENT* b) { return IdOf(a) < IdOf(b); });
    std::vector<AX_ELEMENT*> vExpected(apzAttr, apzAttr + 2);
    std::sort(vExpected.begin(), vExpected.end(), [](AX_ELEMENT* a, AX_ELEMENT* b) { return IdOf(a) < IdOf(b); });
    EXPECT_EQ(vExpected, vAttr);
    erClear();
}

class ApxRectSurfaceOfPlate : public ApxRectSurfaceOfFace {
protected:
    // A plate of 4 x 2 in z = 0 with a unit hole whose edges lie at height
    // dHoleZ.
    AX_ELEMENT* BuildPlate(double dHoleZ)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* o[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({4, 0, 0}), b.AddVertex({4, 2, 0}),
                            b.AddVertex({0, 2, 0})};
        AX_ELEMENT* h[4] = {b.AddVertex({1, 0.5, dHoleZ}), b.AddVertex({2, 0.5, dHoleZ}),
                            b.AddVertex({2, 1.5, dHoleZ}), b.AddVertex({1, 1.5, dHoleZ})};
        for (int i = 0; i < 4; ++i) {
            m_apOuter[i] = b.AddLineEdge(o[i], o[(i + 1) % 4]);
            m_apHole[i] = b.AddLineEdge(h[i], h[(i + 1) % 4]);
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pFace =
            b.AddPlanarFace(pShell, {{m_apOuter[0], 1}, {m_apOuter[1], 1}, {m_apOuter[2], 1}, {m_apOuter[3], 1}});
        b.AddLoop(pFace, {{m_apHole[3], -1}, {m_apHole[2], -1}, {m_apHole[1], -1}, {m_apHole[0], -1}}, 1);
        return pFace;
    }
    AX_ELEMENT* m_apOuter[4] = {};
    AX_ELEMENT* m_apHole[4] = {};
};

// The hole is no trimming curve but becomes the inner loop of the new face,
// after the outer loop, clockwise.
TEST_F(ApxRectSurfaceOfPlate, HoleBecomesAnInnerLoop)
{
    AX_ELEMENT* pFace = BuildPlate(0.0);
    AX_ELEMENT* const* eo = m_apOuter;

    AX_ELEMENT* pzNew = nullptr;
    SurfaceHolder z;
    ASSERT_EQ(0, ax_CalcApxRectSurfaceOfMultiFaces(m_adTol, 1, &pFace, 0, &pzNew, &z.p)) << Stack();
    ASSERT_NE(nullptr, pzNew);
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(pzNew);
    ASSERT_EQ(2u, vLoop.size());
    for (size_t i = 0; i < 2; ++i) {
        int iType = -9;
        double dArea = 0.0;
        EXPECT_EQ(0, ax_GetLoopType(vLoop[i], &iType));
        EXPECT_EQ(0, ax_cllpar(4, vLoop[i], &dArea));
        EXPECT_EQ(i == 0 ? 0 : 1, iType) << i;
        EXPECT_EQ(i == 0, dArea > 0.0) << i << " area " << dArea;
        for (AX_ELEMENT* pzUvc : shapetest::UvcsOf(vLoop[i])) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            EXPECT_EQ(i == 0, std::find(eo, eo + 4, pzEdge) != eo + 4) << i;
        }
    }
    const int nCpt = z.p->ucpnt * z.p->vcpnt;
    for (int k = 0; k < nCpt; ++k)
        EXPECT_NEAR(0.0, z.p->cpnt[4 * k + 2], 1e-9) << "control point " << k;
}

// A hole far off the fitted plane cannot bound the new face: the call
// fails and leaves no face, trimmed surface or uv-curve behind.
TEST_F(ApxRectSurfaceOfPlate, FailureLeavesNoNewFace)
{
    AX_ELEMENT* pFace = BuildPlate(0.5);
    const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    const size_t nTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size();
    const size_t nLoop = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size();
    AX_ELEMENT* pzNew = m_pShared;
    SurfaceHolder z;
    const int iRc = ax_CalcApxRectSurfaceOfMultiFaces(m_adTol, 1, &pFace, 0, &pzNew, &z.p);
    // The uv-curves of the hole cannot be made on the new face.
    EXPECT_EQ(34, iRc) << Stack();
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(nullptr, z.p);
    EXPECT_EQ(nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(nTSur, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
    EXPECT_EQ(nLoop, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_LOOP).size());
    for (AX_ELEMENT* pzEdge : m_apHole)
        EXPECT_EQ(1u, axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).size());
    erClear();
}

// Without the face only the surface; faces apart are no group; the surface
// output is required.
TEST_F(ApxRectSurfaceOfFace, GroupResults)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(2u, vFace.size());
    AX_ELEMENT* pzNew = m_pShared;
    SurfaceHolder z;
    EXPECT_EQ(0, ax_CalcApxRectSurfaceOfMultiFaces2(m_adTol, 2, vFace.data(), 0, 0, &pzNew, &z.p)) << Stack();
    EXPECT_EQ(nullptr, pzNew);
    ASSERT_NE(nullptr, z.p);
    EXPECT_EQ(2u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(1, ax_CalcApxRectSurfaceOfMultiFaces2(m_adTol, 2, vFace.data(), 0, 0, &pzNew, nullptr));
    EXPECT_EQ(2, ax_CalcApxRectSurfaceOfMultiFaces2(m_adTol, 2, vFace.data(), 0, 1, nullptr, &z.p));

    BuildSeamCylinder();
    AX_ELEMENT* apzApart[2] = {m_pBottom, m_pTop};
    SurfaceHolder zApart;
    EXPECT_EQ(-1, ax_CalcApxRectSurfaceOfMultiFaces(m_adTol, 2, apzApart, 0, &pzNew, &zApart.p));
    EXPECT_EQ(nullptr, zApart.p);
    EXPECT_EQ(nullptr, pzNew);
    erClear();
}

// Each poll of the callback notes the iteration limit then in force.
std::vector<int> g_vLimitAtPoll;
int NoteLimitAndGoOn()
{
    int n = -1;
    gm_GetMaxIteration4FittingSurface(&n);
    g_vLimitAtPoll.push_back(n);
    return 0;
}

// The bump face's final fit, held to two trials, polls the caller's
// callback: it is in during the fitting, under the call's limit, and the
// process settings are back afterwards.
TEST_F(ApxRectSurfaceOfFace, CallbackIsHeardDuringTheFitting)
{
    BuildBumpFace(0.5, 0.3);
    ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(17));
    g_vLimitAtPoll.clear();
    ax_SwapInterruptCallback(NoteLimitAndGoOn);
    SurfaceHolder z;
    const int iRc = ax_CalcApxRectSurfaceOfFace2(m_adTol, m_pLower, 1, 0, 1, 2, -1, &z.p, nullptr);
    EXPECT_EQ(NoteLimitAndGoOn, ax_SwapInterruptCallback(nullptr));
    EXPECT_EQ(0, iRc) << Stack();
    EXPECT_NE(nullptr, z.p);
    EXPECT_FALSE(g_vLimitAtPoll.empty());
    for (const int n : g_vLimitAtPoll)
        EXPECT_EQ(2, n);
    int n = 0;
    EXPECT_EQ(0, gm_GetMaxIteration4FittingSurface(&n));
    EXPECT_EQ(17, n);
    gm_InitParams4FittingSurface();
}

// With model tolerance 0 at 1e-5 the new surface (three trials) carries
// the edges only within the fitting tolerance (1e-3), while the bump face's own surface
// holds them exactly: the new one is no better and is not handed out.
TEST_F(ApxRectSurfaceOfFace, NoBetterSurfaceIsNotHandedOut)
{
    BuildBumpFace(0.5, 0.3);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-5));
    SurfaceHolder z;
    EXPECT_EQ(AX_APX_RECT_NOT_BETTER,
              ax_CalcApxRectSurfaceOfFace2(m_adTol, m_pLower, 1, 0, 1, 3, -1, &z.p, nullptr));
    EXPECT_EQ(nullptr, z.p);
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_CalcApxRectSurfaceOfFace2",
                                      "not good surface by ax_CalcRectSurfaceFromCurves2"));
    erClear();
    // At the model's own 0.01 the same fit is good enough.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    EXPECT_EQ(0, ax_CalcApxRectSurfaceOfFace2(m_adTol, m_pLower, 1, 0, 1, 3, -1, &z.p, nullptr)) << Stack();
    EXPECT_NE(nullptr, z.p);
}

int64_t g_iFakeNow = 0;
// Two seconds pass between any two readings.
int64_t SlowClock()
{
    return g_iFakeNow += 2000000000;
}

// The fitting's time limit reads the kernel's time-limit clock: on a clock
// that runs past the limit of one second the fitting stops after its first
// trial and its result comes through; on the steady clock the same call
// succeeds.
TEST_F(ApxRectSurfaceOfFace, FittingTimeLimitRunsOnTheKernelClock)
{
    BuildBumpFace(0.5, 0.3);
    ASSERT_EQ(0, gm_SetLimitTime4FittingSurface(1));
    struct ClockScope {
        AX_TIME_LIMIT_CLOCK pfOld = st_SetTimeLimitClock(SlowClock);
        ~ClockScope() { st_SetTimeLimitClock(pfOld); }
    };
    {
        ClockScope zClock;
        SurfaceHolder z;
        EXPECT_EQ(GM_FIT_NOT_CONVERGED, ax_CalcApxRectSurfaceOfFace2(m_adTol, m_pLower, 1, 0, 1, 3, -1, &z.p, nullptr));
        EXPECT_EQ(nullptr, z.p);
        EXPECT_TRUE(QrvErrorLogScope::Has("gm_FitSurfaceToCurves4", "Time Out")) << Stack();
        erClear();
    }
    SurfaceHolder z;
    EXPECT_EQ(0, ax_CalcApxRectSurfaceOfFace2(m_adTol, m_pLower, 1, 0, 1, 3, -1, &z.p, nullptr)) << Stack();
    EXPECT_NE(nullptr, z.p);
    EXPECT_FALSE(QrvErrorLogScope::Has("gm_FitSurfaceToCurves4", "Time Out"));
    gm_InitParams4FittingSurface();
}

// The trimming curves run as the loop does, each starting where the one
// before ends (the reversed use of the top side included); a degenerate
// edge gives none.
TEST_F(ApxRectSurfaceOfFace, TrimmingCurvesFollowTheLoop)
{
    BuildBumpFace(0.5, 0.3);
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    const auto End = [&](const NW_CURVE* pz, bool bEnd) {
        std::array<double, 3> p{};
        const double t = bEnd ? pz->knot[pz->ncpnt + pz->mord - 1] : pz->knot[0];
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, p.data(), nullptr, nullptr));
        return p;
    };
    for (const bool bDegenerate : {false, true}) {
        if (bDegenerate)
            shapetest::SetEdgeDegenFlag(m_apSide[3], 1);
        int n = -1;
        NW_CURVE** apz = nullptr;
        ASSERT_EQ(0, st_CollectTrimmingCurveOnFace(m_pLower, &n, &apz)) << Stack();
        ASSERT_EQ(bDegenerate ? 3 : 4, n);
        const std::array<double, 3> aCorner[4] = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};
        for (int i = 0; i < n; ++i) {
            const std::array<double, 3> a = End(apz[i], false), b = End(apz[i], true);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(aCorner[i][k], a[k], 1e-12) << bDegenerate << " curve " << i;
                EXPECT_NEAR(aCorner[(i + 1) % 4][k], b[k], 1e-12) << bDegenerate << " curve " << i;
            }
        }
        for (int i = 0; i < n; ++i)
            nwFreNbs(&apz[i]);
        void* pv = apz;
        ax_free(&pv);
    }
    EXPECT_EQ(1, st_CollectTrimmingCurveOnFace(m_pLower, nullptr, nullptr));
    erClear();
}

// The edge gap of a face: 0 for the bump face, whose edges are its
// boundary; 0.003 for the plane x = 2 with its bottom edge moved 0.003
// off it; -1 for a face without uv-curves.
TEST_F(ApxRectSurfaceOfFace, LargestEdgeGapOfAFace)
{
    BuildBumpFace(0.5, 0.3);
    double dGap = -9;
    ASSERT_EQ(0, st_GetMaxESGapInFace(m_pLower, &dGap)) << Stack();
    // Measured at the projection's precision: 1.2e-6.
    EXPECT_NEAR(0.0, dGap, 1e-5);

    BuildPlaneFace();
    fptest::SetEdgeCurve(m_pShared, geotest::Line({kR + 0.003, -2, 0}, {kR + 0.003, 0, 0}));
    ASSERT_EQ(0, st_GetMaxESGapInFace(m_pLower, &dGap)) << Stack();
    EXPECT_NEAR(0.003, dGap, 1e-9);

    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzBare = fptest::AddFaceOnSurface(b, nullptr, geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {});
    ASSERT_EQ(0, st_GetMaxESGapInFace(pzBare, &dGap)) << Stack();
    EXPECT_EQ(-1.0, dGap);
}

} // namespace
