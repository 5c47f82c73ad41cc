// The extension of surfaces at poles met by degenerate UV curves, on the
// pole patch: flat, it is opened at its apex into a segment of 5 times
// model tolerance 0 (0.01) centred on the apex; bulging in z it cannot be
// opened far without leaving itself, so a long extension is refused and
// the surface stays as it was.
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithDegenUvcInBody.h"

#include "vuq_cleaner/face_surface_repair/PoleExtensionTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"

#include <gtest/gtest.h>

namespace {

using namespace poletest;
typedef PoleExtensionFixture ExtendSurfWithDegenUvcTest;

// Opened at the apex, the flat patch becomes the trapezoid whose far row
// is the bottom row scaled by 0.05 about its middle and moved onto the apex:
// (0.475, 1, 0), (0.5, 1, 0), (0.525, 1, 0). With no extension past the
// apex that is the face's new surface.
TEST_F(ExtendSurfWithDegenUvcTest, TheTriangleIsOpenedAtItsApexIntoASegmentOf5x)
{
    CleanEnv zClean;
    const EnvVar zPole("QRV_EXT_DEGEN_SRF_RATIO_POLE", "1e-12");
    AX_ELEMENT* pFace = PoleFace();
    int bExtended = 0, bSucceeded = 0;
    ASSERT_EQ(0, st_ExtendSurfWithDegenUvc(m_adTol, 0.01, pFace, &bExtended, &bSucceeded));
    EXPECT_EQ(1, bExtended);
    EXPECT_EQ(1, bSucceeded);
    NF_SURFACE* pz = SurfaceOf(pFace);
    ASSERT_EQ(3, pz->uord);
    ASSERT_EQ(2, pz->vord);
    ASSERT_EQ(3, pz->ucpnt);
    ASSERT_EQ(2, pz->vcpnt);
    // Stored u fastest: the bottom row, then the far row.
    const double aadWant[6][3] = {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.475, 1, 0}, {0.5, 1, 0}, {0.525, 1, 0}};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(aadWant[i][c], pz->cpnt[4 * i + c] / pz->cpnt[4 * i + 3], 1e-12) << i << " " << c;
    EXPECT_EQ(0, TakeErrors());
}

// The flat patch is opened at its apex and extended past it; its face's
// UV curves are computed on the new surface and meet their vertices. The
// body is not current.
TEST_F(ExtendSurfWithDegenUvcTest, TheTriangleIsExtendedPastItsApexAndItsUvCurvesAreClean)
{
    CleanEnv zEnv;
    AX_ELEMENT* pFace = PoleFace();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    ASSERT_EQ(0, ax_ExtendSurfWithDegenUvcInBody(PoleBody()));
    EXPECT_EQ(0, TakeErrors());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(m_pzBody, pzCurrent);

    NF_SURFACE* pzNew = SurfaceOf(pFace);
    int iU = -1, iV = -1;
    const double adPoleTol[3] = {m_adTol[0], m_adTol[1], 0.01};
    ASSERT_EQ(0, gm_CheckNbfPole(adPoleTol, pzNew, &iU, &iV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
    // Every point of the triangle lies on it, the apex inside its range.
    for (double s : {0.0, 0.3, 0.7, 1.0})
        for (double t : {0.0, 0.5, 0.99}) {
            const std::array<double, 3> p = {(1 - t) * s + t * 0.5, t, 0.0};
            EXPECT_LT(DistanceTo(pzNew, p, 0.5, 0.5), 1e-6) << s << " " << t;
        }
    double ua = 0, va = 0;
    EXPECT_LT(DistanceTo(pzNew, {0.5, 1, 0}, 0.5, 0.9, &ua, &va), 1e-6);
    const double v1 = pzNew->vknot[pzNew->vcpnt];
    EXPECT_LT(va, v1 - 1e-6);
    // The far boundary lies past the apex, at least as wide as the opening.
    const auto L = At(pzNew, pzNew->uknot[pzNew->uord - 1], v1);
    const auto R = At(pzNew, pzNew->uknot[pzNew->ucpnt], v1);
    EXPECT_GT(L[1], 1.0);
    EXPECT_GT(R[1], 1.0);
    EXPECT_GT(R[0] - L[0], 0.05 - 1e-9);
    EXPECT_NEAR(0.0, L[2], 1e-12);

    // Each UV curve's 2D ends lie on the surface at its edge's ends.
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pFace, &pLoop));
    int nDegen = 0;
    for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        int iStatus = 0, iDir = 0;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
        ASSERT_NE(nullptr, pz2D);
        double adS[3], adE[3];
        ASSERT_EQ(0, ax_GetUvcInfoInLoop(pUvc, &iDir, nullptr, nullptr, nullptr, adS, adE));
        const double t0 = pz2D->knot[pz2D->mord - 1], t1 = pz2D->knot[pz2D->ncpnt];
        for (int e = 0; e < 2; ++e) {
            double uv[3] = {0, 0, 0};
            const ZB_TOL zTol = {1e-7, 1e-14, 1e-6};
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, e == 0 ? t0 : t1, pz2D, uv, nullptr, nullptr));
            const bool bLoopStart = (e == 0) == (iDir == 1);
            const auto p = At(pzNew, uv[0], uv[1]);
            const double* q = bLoopStart ? adS : adE;
            EXPECT_LT(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 0.01);
        }
        int bDegen = 0, bAtPole = -1;
        ASSERT_EQ(0, ax_CheckUvcDegen2(pUvc, &bDegen, &bAtPole));
        nDegen += bDegen;
        EXPECT_EQ(0, bAtPole);
    }
    EXPECT_EQ(1, nDegen);
}

// Opened by 60 x the bulging patch leaves itself, and with one and three
// knots the row next to the apex comes out shorter than that: nothing is
// accepted, the re-approximated retry fails the same way, and the face
// keeps its surface.
TEST_F(ExtendSurfWithDegenUvcTest, ARefusedExtensionLeavesTheSurfaceAsItWas)
{
    CleanEnv zClean;
    const EnvVar zRatio("QRV_EXT_DEGEN_SRF_RATIO", "60");
    AX_ELEMENT* pFace = PoleFace(0.5);
    const std::vector<double> vBefore = Net(SurfaceOf(pFace));
    int bExtended = 0, bSucceeded = 1;
    ASSERT_EQ(0, st_ExtendSurfWithDegenUvc(m_adTol, 0.01, pFace, &bExtended, &bSucceeded));
    EXPECT_EQ(1, bExtended);
    EXPECT_EQ(0, bSucceeded);
    EXPECT_EQ(vBefore, Net(SurfaceOf(pFace)));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(0, ax_ExtendSurfWithDegenUvcAll());
    EXPECT_EQ(vBefore, Net(SurfaceOf(pFace)));
    // Its UV curves are there again.
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pFace, &pLoop));
    for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
        EXPECT_NE(nullptr, pz2D);
    }
    EXPECT_EQ(0, TakeErrors());
}

// With bit value 4 the first candidate is taken unvalidated and the face
// is re-approximated and extended once more after its success: the
// triangle still lies on the result, which has no pole. A face marked
// forbid-change is passed over.
TEST_F(ExtendSurfWithDegenUvcTest, BitValue4RetriesAfterSuccessAndMarkedFacesArePassedOver)
{
    CleanEnv zClean;
    ax_SetSwitch(AX_SW_EXTEND_SURF_DEGEN, 5);
    AX_ELEMENT* pFace = PoleFace();
    const StExtendDegenStepData zData = {{m_adTol[0], m_adTol[1], m_adTol[2]}, 0.01};
    msgtest::MessageCapture zCapture(6);
    ASSERT_EQ(0, st_ExtendUndelyingSurf(pFace, reinterpret_cast<int64_t>(&zData)));
    EXPECT_EQ(1, zCapture.Count("] Degen. extension success"));
    NF_SURFACE* pzNew = SurfaceOf(pFace);
    int iU = -1, iV = -1;
    const double adPoleTol[3] = {m_adTol[0], m_adTol[1], 0.01};
    ASSERT_EQ(0, gm_CheckNbfPole(adPoleTol, pzNew, &iU, &iV));
    EXPECT_EQ(0, iU + iV);
    for (double s : {0.0, 0.5, 1.0})
        for (double t : {0.0, 0.5, 1.0})
            EXPECT_LT(DistanceTo(pzNew, {(1 - t) * s + t * 0.5, t, 0.0}, 0.5, 0.5), 0.01) << s << " " << t;
    EXPECT_EQ(0, TakeErrors());

    AX_ELEMENT* pMarked = PoleFace();
    ASSERT_EQ(0, ax_MarkForbidChangeFace(pMarked));
    const std::vector<double> vBefore = Net(SurfaceOf(pMarked));
    EXPECT_EQ(AX_RC_FORBID_CHANGE, st_ExtendUndelyingSurf(pMarked, reinterpret_cast<int64_t>(&zData)));
    EXPECT_EQ(0, ax_ExtendSurfWithDegenUvcInBody(PoleBody()));
    EXPECT_EQ(vBefore, Net(SurfaceOf(pMarked)));
    EXPECT_EQ(0, TakeErrors());
}

// The flat diamond of order 2 in u and 3 in v whose two v ends collapse to
// (0.5, 0, 0) and (0.5, 1, 0), its middle row (0, 0.5, 0) - (1, 0.5, 0):
// both poles of the first kind are met by degenerate edges, so both are
// opened (side 2, at the middle of the rows).
TEST_F(ExtendSurfWithDegenUvcTest, PolesAtBothEndsOfOneKindAreOpenedTogether)
{
    CleanEnv zClean;
    const EnvVar zPole("QRV_EXT_DEGEN_SRF_RATIO_POLE", "1e-12");
    m_pzPoleBody = NewBody();
    BrepBodyBuilder b(m_pzPoleBody);
    AX_ELEMENT* vS = b.AddVertex({0.5, 0, 0});
    AX_ELEMENT* vN = b.AddVertex({0.5, 1, 0});
    AX_ELEMENT* eS = b.AddLineEdge(vS, vS);
    AX_ELEMENT* eN = b.AddLineEdge(vN, vN);
    AX_ELEMENT* eRight = b.AddLineEdge(vS, vN);
    AX_ELEMENT* eLeft = b.AddLineEdge(vS, vN);
    for (AX_ELEMENT* e : {eS, eN}) {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(e, &pCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    }
    // The side edges: the boundary rows u = 1 and u = 0, quadratic in v.
    const double adK[6] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 2; ++i) {
        const double x = i == 0 ? 1.0 : 0.0;
        const double adP[12] = {0.5, 0, 0, 1, x, 0.5, 0, 1, 0.5, 1, 0, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB(3, 3, adP, adK, &pz));
        fptest::SetEdgeCurve(i == 0 ? eRight : eLeft, geotest::CurvePtr(pz));
    }
    const double aadNet[2][3][3] = {{{0.5, 0, 0}, {0, 0.5, 0}, {0.5, 1, 0}}, {{0.5, 0, 0}, {1, 0.5, 0}, {0.5, 1, 0}}};
    std::vector<double> vd;
    for (const auto& row : aadNet)
        for (const auto& p : row)
            vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
    const double adU[4] = {0, 0, 1, 1};
    NF_SURFACE* pzNet = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 3, 2, 3, vd.data(), adU, adK, &pzNet));
    pzNet->uratflg = pzNet->vratflg = 0;
    pzNet->uclsflg = pzNet->vclsflg = 0;
    pzNet->upolflg = 0;
    pzNet->vpolflg = 3;
    ASSERT_EQ(0, ac_SetNbfType(pzNet, NF_TYPE_GENERAL));
    geotest::SurfacePtr pzOld;
    {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfCpyNbf(pzNet, &pz));
        pzOld.reset(pz);
    }
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::SurfacePtr(pzNet),
                                                 {{eS, 1, {0, 0}, {1, 0}, 1},
                                                  {eRight, 1, {1, 0}, {1, 1}, 4},
                                                  {eN, 1, {1, 1}, {0, 1}, 2},
                                                  {eLeft, -1, {0, 0}, {0, 1}, 3}});
    int bExtended = 0, bSucceeded = 0;
    ASSERT_EQ(0, st_ExtendSurfWithDegenUvc(m_adTol, 0.01, pFace, &bExtended, &bSucceeded));
    EXPECT_EQ(1, bExtended);
    EXPECT_EQ(1, bSucceeded);
    NF_SURFACE* pzNew = SurfaceOf(pFace);
    int iU = -1, iV = -1;
    const double adPoleTol[3] = {m_adTol[0], m_adTol[1], 0.01};
    ASSERT_EQ(0, gm_CheckNbfPole(adPoleTol, pzNew, &iU, &iV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
    // Both apexes sit in the middle of the opened rows, at least 0.05 wide.
    const double u0 = pzNew->uknot[pzNew->uord - 1], u1 = pzNew->uknot[pzNew->ucpnt];
    for (double v : {pzNew->vknot[pzNew->vord - 1], pzNew->vknot[pzNew->vcpnt]}) {
        const auto L = At(pzNew, u0, v), R = At(pzNew, u1, v);
        EXPECT_NEAR(0.5, 0.5 * (L[0] + R[0]), 1e-9);
        EXPECT_GE(R[0] - L[0], 0.05 - 1e-9);
    }
    for (double u : {0.0, 0.5, 1.0})
        for (double v : {0.0, 0.25, 0.5, 0.75, 1.0})
            EXPECT_LT(DistanceTo(pzNew, At(pzOld.get(), u, v), 0.5, 0.5), 1e-6) << u << " " << v;
    EXPECT_EQ(0, TakeErrors());
}

// A clean box has no pole: its archive stays as it was.
// Opened by the default 5 x the bulging patch still holds its face.
TEST_F(ExtendSurfWithDegenUvcTest, TheBulgingPatchTakesTheShortExtension)
{
    CleanEnv zClean;
    AX_ELEMENT* pFace = PoleFace(0.5);
    geotest::SurfacePtr pzOld(PolePatch(0.5));
    int bExtended = 0, bSucceeded = 0;
    ASSERT_EQ(0, st_ExtendSurfWithDegenUvc(m_adTol, 0.01, pFace, &bExtended, &bSucceeded));
    EXPECT_EQ(1, bExtended);
    EXPECT_EQ(1, bSucceeded);
    NF_SURFACE* pzNew = SurfaceOf(pFace);
    for (double u : {0.0, 0.25, 0.5, 0.75, 1.0})
        for (double v : {0.0, 0.5, 0.9, 1.0})
            EXPECT_LT(DistanceTo(pzNew, At(pzOld.get(), u, v), 0.5, 0.5), 0.01) << u << " " << v;
    EXPECT_EQ(0, TakeErrors());
}

TEST_F(ExtendSurfWithDegenUvcTest, ACleanBoxIsLeftAsItWas)
{
    ax_SetSwitch(AX_SW_EXTEND_SURF_DEGEN, 7);
    const BrepArchiveBytes zBefore = Archive();
    EXPECT_EQ(0, ax_ExtendSurfWithDegenUvcInBody(Body()));
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, TakeErrors());
}

// A face the step leaves alone keeps its surface: a surface of an
// analytic type (unless bit value 2 admits it), a face of create status 3.
TEST_F(ExtendSurfWithDegenUvcTest, FacesTheStepDoesNotTreatKeepTheirSurface)
{
    CleanEnv zClean;
    struct Case {
        const char* acName;
        int iType;
        int iStatus;
        int iSwitch;
        bool bChanged;
    };
    const Case aCase[] = {
        {"general", NF_TYPE_GENERAL, 1, 1, true},
        {"plane", NF_TYPE_PLANE, 1, 1, false},
        {"plane admitted", NF_TYPE_PLANE, 1, 3, true},
        {"create status 3", NF_TYPE_GENERAL, 3, 1, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pFace = PoleFace();
        ASSERT_EQ(0, ac_SetNbfType(SurfaceOf(pFace), c.iType));
        BrepObjectOf<mox::KxmBrepFace>(pFace)->SetCreateStatusForVuqInternalUse(c.iStatus);
        ax_SetSwitch(AX_SW_EXTEND_SURF_DEGEN, c.iSwitch);
        const std::vector<double> vBefore = Net(SurfaceOf(pFace));
        int bExtended = -1, bSucceeded = -1;
        EXPECT_EQ(0, st_ExtendSurfWithDegenUvc(m_adTol, 0.01, pFace, &bExtended, &bSucceeded));
        EXPECT_EQ(c.bChanged, bSucceeded != 0);
        EXPECT_EQ(c.bChanged, bExtended != 0);
        EXPECT_EQ(c.bChanged, vBefore != Net(SurfaceOf(pFace)));
        EXPECT_EQ(0, TakeErrors());
    }
}

// Ratios are finite numbers above 0 and flags whole numbers of at least
// 0, read in the "C" form; anything else keeps the default. A value taken
// is shown.
TEST_F(ExtendSurfWithDegenUvcTest, EnvironmentValuesAreReadWhole)
{
    struct Case {
        const char* acValue;
        double dRatio;
        int32_t iFlag;
    };
    const Case aCase[] = {
        {nullptr, 5.0, 1}, {"", 5.0, 1},    {"3", 3.0, 3},       {" 2.5 ", 2.5, 1}, {"junk", 5.0, 1},
        {"3x", 5.0, 1},    {"0", 5.0, 0},   {"-2", 5.0, 1},      {"1,5", 5.0, 1},   {"inf", 5.0, 1},
        {"1.5", 1.5, 1},   {"1e300", 1e300, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "(unset)");
        CleanEnv zClean;
        const EnvVar zRatio("QRV_EXT_DEGEN_SRF_RATIO", c.acValue);
        const EnvVar zArea("QRV_EXT_DEGEN_SRF_FACE_AREA", c.acValue);
        msgtest::MessageCapture zCapture(2);
        StExtendDegenSurfEnv z;
        st_ReadExtendDegenSurfEnv(&z);
        EXPECT_EQ(c.dRatio, z.dRatio);
        EXPECT_EQ(c.iFlag, z.iFaceArea);
        EXPECT_EQ(2.5, z.dRatioPole);
        EXPECT_EQ(0, z.iWide);
        EXPECT_EQ(0.05, z.dRatioBnd);
        EXPECT_EQ(c.dRatio != 5.0 ? 1 : 0, zCapture.Count("Ext ratio for pole surf. from env (Coinc)=("));
    }
    CleanEnv zClean;
    const EnvVar zRatio("QRV_EXT_DEGEN_SRF_RATIO", "3");
    msgtest::MessageCapture zCapture(2);
    StExtendDegenSurfEnv z;
    st_ReadExtendDegenSurfEnv(&z);
    EXPECT_EQ(1, zCapture.Count("Ext ratio for pole surf. from env (Coinc)=(3.000000)"));
}

}  // namespace
