#include "vuq_cleaner/repair_steps/ax_LimitPatchAngleOfRevolutionAll.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/ax_CheckUvcShortSegment.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace axtest;

const double kRadius = 1.5;
const double kHeight = 2.0;
const double kSweep = 1.5 * M_PI;
const ZB_TOL kTol{1e-7, 1e-14, 1e-4};

// The net as plain numbers: type, orders, counts, knots, control points.
std::vector<double> Snapshot(const NF_SURFACE* pz)
{
    std::vector<double> v{double(pz->type), double(pz->uord), double(pz->vord), double(pz->ucpnt), double(pz->vcpnt)};
    v.insert(v.end(), pz->uknot, pz->uknot + pz->uord + pz->ucpnt);
    v.insert(v.end(), pz->vknot, pz->vknot + pz->vord + pz->vcpnt);
    v.insert(v.end(), pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    return v;
}

NF_SURFACE* Geometry(AX_ELEMENT* pTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    return pz;
}

class LimitPatchAngleOfRevolutionTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, nfGetRevMaxNumSeg(&m_iRevBefore));
        ASSERT_EQ(0, nwGetCirMaxNumSeg(&m_iCirBefore));
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        m_pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_MAX_PATCH_REV, 0);
        nfSetRevMaxNumSeg(m_iRevBefore);
        nwSetCirMaxNumSeg(m_iCirBefore);
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    // A 270 degree cylinder about z built with the given count (patches of
    // up to 360 / count degrees) on the extra trimmed surface.
    void GiveCylinder(int iRot, int iCount)
    {
        ASSERT_EQ(0, nfSetRevMaxNumSeg(iCount));
        ASSERT_EQ(0, nwSetCirMaxNumSeg(iCount));
        NF_CYLINDER z{};
        z.type = NF_TYPE_CYLINDER;
        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k)
            z.origin[k] = 0.0, z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
        z.rad = kRadius, z.bgnang = 0.0, z.endang = kSweep, z.botheight = 0.0, z.topheight = kHeight;
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gm_CnvCylinderToNURB(iRot, 1, &z, &pz));
        ASSERT_EQ(NF_TYPE_CYLINDER, pz->type);
        ASSERT_EQ(0, ax_UpdateTSurGeometry(m_pTSur, pz));
        nfFreNbf(&pz);
        ASSERT_EQ(0, nfSetRevMaxNumSeg(m_iRevBefore));
        ASSERT_EQ(0, nwSetCirMaxNumSeg(m_iCirBefore));
    }

    // Every patch around the axis spans at most dMax radians, the spans add
    // up to the sweep, and a 32 x 32 grid over the whole domain lies on the
    // cylinder within 1e-9.
    void ExpectPatchesWithin(int iRot, double dMax)
    {
        const NF_SURFACE* pz = Geometry(m_pTSur);
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(NF_TYPE_CYLINDER, pz->type);
        const double* adKnot = iRot == 0 ? pz->uknot : pz->vknot;
        const int iOrd = iRot == 0 ? pz->uord : pz->vord;
        const int nCpt = iRot == 0 ? pz->ucpnt : pz->vcpnt;
        const double* adOther = iRot == 0 ? pz->vknot : pz->uknot;
        const int iOtherOrd = iRot == 0 ? pz->vord : pz->uord;
        const double dMid = 0.5 * (adOther[iOtherOrd - 1] + adOther[iRot == 0 ? pz->vcpnt : pz->ucpnt]);
        auto Angle = [&](double t) {
            double p[3];
            const double u = iRot == 0 ? t : dMid, v = iRot == 0 ? dMid : t;
            EXPECT_EQ(0, ap_GtPtVc(&kTol, 0, u, v, pz, p, nullptr, nullptr));
            return std::atan2(p[1], p[0]);
        };
        double dTotal = 0.0;
        for (int i = iOrd - 1; i < nCpt; ++i) {
            const double a = adKnot[i], b = adKnot[i + 1];
            if (b - a < 1e-12)
                continue;
            double dSpan = Angle(b) - Angle(a);
            while (dSpan <= 0)
                dSpan += 2 * M_PI;
            EXPECT_LE(dSpan, dMax + 1e-9) << "span " << i;
            dTotal += dSpan;
        }
        EXPECT_NEAR(kSweep, dTotal, 1e-9);
        const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
        const double v0 = pz->vknot[pz->vord - 1], v1 = pz->vknot[pz->vcpnt];
        double dWorst = 0.0, dZMin = 1e9, dZMax = -1e9;
        for (int i = 0; i < 32; ++i) {
            for (int j = 0; j < 32; ++j) {
                double p[3];
                const double u = u0 + (u1 - u0) * i / 31.0, v = v0 + (v1 - v0) * j / 31.0;
                ASSERT_EQ(0, ap_GtPtVc(&kTol, 0, u, v, pz, p, nullptr, nullptr));
                dWorst = std::fmax(dWorst, std::fabs(std::hypot(p[0], p[1]) - kRadius));
                dZMin = std::fmin(dZMin, p[2]);
                dZMax = std::fmax(dZMax, p[2]);
            }
        }
        EXPECT_LT(dWorst, 1e-9);
        EXPECT_NEAR(0.0, dZMin, 1e-9);
        EXPECT_NEAR(kHeight, dZMax, 1e-9);
    }

    int m_iRevBefore = 0;
    int m_iCirBefore = 0;
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pTSur = nullptr;
};

TEST_F(LimitPatchAngleOfRevolutionTest, WidePatchesAreRebuiltOnTheCylinderAndPlanesStayAsTheyWere)
{
    struct Case {
        const char* name;
        int iRot;
        int iStepCount;
    } aCases[] = {{"around u, 8", 0, 8}, {"around v, 8", 1, 8}, {"around u, 12", 0, 12}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        GiveCylinder(c.iRot, 2);
        std::vector<std::vector<double>> vPlanes;
        for (AX_ELEMENT* p : m_zCube.vTSur)
            vPlanes.push_back(Snapshot(Geometry(p)));
        ASSERT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), c.iStepCount, 0));
        ExpectPatchesWithin(c.iRot, 2 * M_PI / c.iStepCount);
        for (size_t i = 0; i < vPlanes.size(); ++i)
            EXPECT_EQ(vPlanes[i], Snapshot(Geometry(m_zCube.vTSur[i]))) << "plane " << i;
        int iRev = 0, iCir = 0;
        EXPECT_EQ(0, nfGetRevMaxNumSeg(&iRev));
        EXPECT_EQ(0, nwGetCirMaxNumSeg(&iCir));
        EXPECT_EQ(m_iRevBefore, iRev);
        EXPECT_EQ(m_iCirBefore, iCir);
    }
}

TEST_F(LimitPatchAngleOfRevolutionTest, ACylinderWithinTheLimitKeepsItsPatchesAndShape)
{
    GiveCylinder(0, 8);
    const NF_SURFACE* pzBefore = Geometry(m_pTSur);
    const int nBefore = pzBefore->ucpnt;
    ExpectPatchesWithin(0, M_PI / 4);
    ASSERT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
    EXPECT_EQ(nBefore, Geometry(m_pTSur)->ucpnt);
    ExpectPatchesWithin(0, M_PI / 4);
}

TEST_F(LimitPatchAngleOfRevolutionTest, TheHealingStepRunsOnlyUnderItsSwitchAndRefusedCountsChangeNothing)
{
    GiveCylinder(0, 2);
    const std::vector<double> vBefore = Snapshot(Geometry(m_pTSur));
    const HealStepTarget zBody{0, Body()};
    ax_SetSwitch(AX_SW_MAX_PATCH_REV, 0);
    EXPECT_EQ(0, Exec_LimitPatchAngleOfRevolutionAll(zBody));
    EXPECT_EQ(vBefore, Snapshot(Geometry(m_pTSur)));
    // The circle count takes 2 to 99: 1 is refused before any surface moves.
    EXPECT_EQ(14, ax_LimitPatchAngleOfRevolutionAll(Body(), 1, 0));
    EXPECT_EQ(vBefore, Snapshot(Geometry(m_pTSur)));
    int iRev = 0;
    EXPECT_EQ(0, nfGetRevMaxNumSeg(&iRev));
    EXPECT_EQ(m_iRevBefore, iRev);
    ax_SetSwitch(AX_SW_MAX_PATCH_REV, 8);
    EXPECT_EQ(0, Exec_LimitPatchAngleOfRevolutionAll(zBody));
    ExpectPatchesWithin(0, M_PI / 4);
}

TEST_F(LimitPatchAngleOfRevolutionTest, UnderTheNonRationalStyleAnOrderSixCylinderIsLeftAloneAndStylesComeBack)
{
    int iCirStyle = -1, iRevStyle = -1;
    ASSERT_EQ(0, nwGetCirCptType(&iCirStyle));
    ASSERT_EQ(0, nfGetRevCptType(&iRevStyle));
    ASSERT_EQ(0, nwSetCirCptType(AX_REV_CPT_STYLE_NON_RATIONAL));
    ASSERT_EQ(0, nfSetRevCptType(AX_REV_CPT_STYLE_NON_RATIONAL));
    GiveCylinder(0, 2);
    ASSERT_EQ(0, nwSetCirCptType(iCirStyle));
    ASSERT_EQ(0, nfSetRevCptType(iRevStyle));
    const NF_SURFACE* pz = Geometry(m_pTSur);
    ASSERT_EQ(6, pz->uord);
    const std::vector<double> vBefore = Snapshot(pz);
    ASSERT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, AX_REV_CPT_STYLE_NON_RATIONAL));
    EXPECT_EQ(vBefore, Snapshot(Geometry(m_pTSur)));
    int iCir = -1, iRev = -1;
    EXPECT_EQ(0, nwGetCirCptType(&iCir));
    EXPECT_EQ(0, nfGetRevCptType(&iRev));
    EXPECT_EQ(iCirStyle, iCir);
    EXPECT_EQ(iRevStyle, iRev);
    // Under the rational style the same surface is rebuilt within the limit.
    ASSERT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
    ExpectPatchesWithin(0, M_PI / 4);
}

TEST_F(LimitPatchAngleOfRevolutionTest, AnExportThatKeepsRevolvedNetsDropsTheFormAndKeepsTheNet)
{
    GiveCylinder(0, 2);
    const std::vector<double> vBefore = Snapshot(Geometry(m_pTSur));
    ax_SetFlagCallingProcess(m_pzModel, 5);
    ax_SetModelFlagToKeepRevSrfCptInExporting(m_pzModel, 1);
    EXPECT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
    ax_SetFlagCallingProcess(m_pzModel, 0);
    ax_SetModelFlagToKeepRevSrfCptInExporting(m_pzModel, 0);
    std::vector<double> vAfter = Snapshot(Geometry(m_pTSur));
    EXPECT_EQ(NF_TYPE_GENERAL, vAfter[0]);
    vAfter[0] = NF_TYPE_CYLINDER;
    EXPECT_EQ(vBefore, vAfter);
}

// An environment variable set (or removed) for one case and put back.
class EnvVar {
public:
    EnvVar(const char* acName, const char* acValue) : m_strName(acName)
    {
        if (const char* ac = std::getenv(acName))
            m_strSaved = ac;
        if (acValue != nullptr)
            setenv(acName, acValue, 1);
        else
            unsetenv(acName);
    }
    ~EnvVar()
    {
        if (m_strSaved)
            setenv(m_strName.c_str(), m_strSaved->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName;
    std::optional<std::string> m_strSaved;
};

// Whether export checks for short segments, and with which length: the
// variable decides first, else the destination (117, 179) with a model
// tolerance of at least 0.019; a positive tolerance variable wins.
TEST_F(LimitPatchAngleOfRevolutionTest, TheShortSegmentCheckOfExportFollowsTheVariablesAndTheDestination)
{
    struct Case {
        const char* acAvoid;
        const char* acTol;
        int32_t iCad;
        double dModelTol;
        bool bCheck;
        double dLength;
    } aCase[] = {
        {nullptr, nullptr, 117, 0.01, false, 0.0},  {nullptr, nullptr, 117, 0.02, true, 0.02},
        {nullptr, nullptr, 179, 0.02, true, 0.02},  {nullptr, nullptr, 120, 0.02, false, 0.0},
        {"1", nullptr, 120, 0.001, true, 0.001},      {"0", nullptr, 117, 0.02, false, 0.0},
        {"7", nullptr, 117, 0.01, false, 0.0},      {nullptr, "0.05", 179, 0.02, true, 0.05},
        {"1", "-1", 120, 0.001, true, 0.001},         {nullptr, "0.05", 117, 0.01, false, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::string(c.acAvoid ? c.acAvoid : "-") + " " + (c.acTol ? c.acTol : "-") + " " +
                     std::to_string(c.iCad) + " " + std::to_string(c.dModelTol));
        EnvVar zAvoid("QRV_AVOID_CREATING_SMALL_SEG_IN_EXPORT", c.acAvoid);
        EnvVar zTol("QRV_TOL_FOR_AVOID_CREATING_SMALL_SEG_IN_EXPORT", c.acTol);
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, c.iCad));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, c.dModelTol));
        double dLength = -1.0;
        EXPECT_EQ(c.bCheck, st_ChooseSmallSegCheck(&dLength));
        if (c.bCheck) {
            EXPECT_DOUBLE_EQ(c.dLength, dLength);
        }
    }
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 120));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
}

// Spans of a 2D curve on the unit plane: [0, 0.001] is 0.001 long in 3D
// (short under 0.01), [0.001, 1] 0.999 (not short).
TEST_F(LimitPatchAngleOfRevolutionTest, ShortSegmentsAreCountedByTheLengthOfTheirImage)
{
    const double adCpnt[12] = {0, 0, 0, 1, 0.001, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[5] = {0, 0, 0.001, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 3, adCpnt, adKnot, 2, 0, &pz));
    const double adTol[3] = {1e-7, 1e-12, 1e-4};
    const NF_SURFACE* pzPlane = Geometry(m_pTSur);
    struct Case {
        double dLength;
        int nShort;
    } aCase[] = {{0.01, 1}, {0.0005, 0}, {1.0, 2}};
    for (const Case& c : aCase) {
        int n = -1;
        EXPECT_EQ(0, ax_CheckUvcShortSegment(adTol, c.dLength, pz, pzPlane, &n, nullptr, nullptr));
        EXPECT_EQ(c.nShort, n) << c.dLength;
    }
    nwFreNbs(&pz);
    int n = 0;
    EXPECT_EQ(99, ax_CheckUvcShortSegment(adTol, 0.01, nullptr, pzPlane, &n, nullptr, nullptr));
}

// A UV curve that is already short on the old surface does not count as
// created by the new one; a UV curve without geometry is refused.
TEST_F(LimitPatchAngleOfRevolutionTest, AUvCurveShortAlreadyOnTheOldSurfaceCreatesNothing)
{
    AX_ELEMENT* pUvc = UvcsOf(m_zCube.vEdge[0]).at(0);
    NW_CURVE* pzOld2D = TwoDOf(pUvc);
    ASSERT_NE(nullptr, pzOld2D);
    const std::array<double, 2> a = PointAt(pzOld2D, pzOld2D->knot[0]);
    const std::array<double, 2> b = PointAt(pzOld2D, pzOld2D->knot[pzOld2D->mord + pzOld2D->ncpnt - 1]);
    const double adCpnt[12] = {a[0], a[1], 0, 1, a[0] + 0.001 * (b[0] - a[0]), a[1] + 0.001 * (b[1] - a[1]), 0, 1,
                               b[0], b[1], 0, 1};
    const double adKnot[5] = {0, 0, 0.001, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 3, adCpnt, adKnot, 2, 0, &pz));
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, 1));
    nwFreNbs(&pz);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bCreated = -1;
    EXPECT_EQ(0, st_CheckSmallSegCreationForUvc(adTol, 0.01, pUvc, pzSurface, pzSurface, &bCreated));
    EXPECT_EQ(0, bCreated);
    // The straight UV curve of the next edge on the same surface: nothing.
    AX_ELEMENT* pOther = UvcsOf(m_zCube.vEdge[1]).at(0);
    NF_SURFACE* pzOther = nullptr;
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pOther, &pzOther));
    bCreated = -1;
    EXPECT_EQ(0, st_CheckSmallSegCreationForUvc(adTol, 0.01, pOther, pzOther, pzOther, &bCreated));
    EXPECT_EQ(0, bCreated);
    EXPECT_EQ(11, st_CheckSmallSegCreationForUvc(adTol, 0.01, pOther, pzOther, nullptr, &bCreated));
}

// In export mode with the check forced, a cylinder without faces has no
// UV curve that could get short segments and is rebuilt as outside export.
TEST_F(LimitPatchAngleOfRevolutionTest, AnExportWithTheCheckStillRebuildsASurfaceWithoutShortSegments)
{
    GiveCylinder(0, 2);
    EnvVar zAvoid("QRV_AVOID_CREATING_SMALL_SEG_IN_EXPORT", "1");
    ax_SetFlagCallingProcess(m_pzModel, 5);
    EXPECT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
    ax_SetFlagCallingProcess(m_pzModel, 0);
    ExpectPatchesWithin(0, M_PI / 4);
}

// A face on the cylinder: a 1 degree strip between two rulings from angle
// t0, closed by chords (within 6e-5 of the surface), its edges e1 to e4.
void AddStripFace(BrepBodyBuilder& zBuilder, double t0, std::vector<AX_ELEMENT*>* pvEdge)
{
    const double t1 = t0 + M_PI / 180;
    AX_ELEMENT* v1 = zBuilder.AddVertex({kRadius * std::cos(t0), kRadius * std::sin(t0), 0.5});
    AX_ELEMENT* v2 = zBuilder.AddVertex({kRadius * std::cos(t1), kRadius * std::sin(t1), 0.5});
    AX_ELEMENT* v3 = zBuilder.AddVertex({kRadius * std::cos(t1), kRadius * std::sin(t1), 1.5});
    AX_ELEMENT* v4 = zBuilder.AddVertex({kRadius * std::cos(t0), kRadius * std::sin(t0), 1.5});
    *pvEdge = {zBuilder.AddLineEdge(v1, v2), zBuilder.AddLineEdge(v2, v3), zBuilder.AddLineEdge(v3, v4),
               zBuilder.AddLineEdge(v4, v1)};
    const std::vector<AX_ELEMENT*>& v = *pvEdge;
    ASSERT_NE(nullptr, zBuilder.AddPlanarFace(nullptr, {{v[0], 1}, {v[1], 1}, {v[2], 1}, {v[3], 1}}));
}

// The replacement takes the UV curves of the faces on the surface away;
// the step computes them again.
TEST_F(LimitPatchAngleOfRevolutionTest, TheFacesOnARebuiltSurfaceGetTheirUvCurvesBack)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    std::vector<AX_ELEMENT*> vEdge;
    AddStripFace(zBuilder, 0.1, &vEdge);
    m_pTSur = zBuilder.Handles().vTSur.back();
    GiveCylinder(0, 2);
    ASSERT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
    ExpectPatchesWithin(0, M_PI / 4);
    for (AX_ELEMENT* pEdge : vEdge)
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge))
            EXPECT_NE(nullptr, TwoDOf(pUvc));
}

// A face whose edges do not lie on the rebuilt surface (the cube's bottom)
// cannot get UV curves on it: the element function says so with 42 rather
// than answer 0 with the face left without them.
TEST_F(LimitPatchAngleOfRevolutionTest, AFaceThatGetsNoUvCurvesOnTheRebuiltSurfaceIsReported)
{
    m_pTSur = m_zCube.vTSur[0];
    GiveCylinder(0, 2);
    ASSERT_EQ(0, nfSetRevMaxNumSeg(8));
    ASSERT_EQ(0, nwSetCirMaxNumSeg(8));
    erClear();
    EXPECT_EQ(42, st_LimitPatchAngleOfRevolution(m_pTSur));
    erClear();
    ASSERT_EQ(0, nfSetRevMaxNumSeg(m_iRevBefore));
    ASSERT_EQ(0, nwSetCirMaxNumSeg(m_iCirBefore));
    ExpectPatchesWithin(0, M_PI / 4);
}

// A trimmed surface counts as forbid-change through a marked face on it:
// the cylinder keeps its wide patches and the element function answers
// -100.
TEST_F(LimitPatchAngleOfRevolutionTest, ASurfaceUnderAForbiddenFaceKeepsItsPatches)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    std::vector<AX_ELEMENT*> vEdge;
    AddStripFace(zBuilder, 0.1, &vEdge);
    AX_ELEMENT* pFace = zBuilder.Handles().vFace.back();
    m_pTSur = zBuilder.Handles().vTSur.back();
    GiveCylinder(0, 2);
    ASSERT_EQ(0, ax_MarkForbidChangeElement(pFace, AX_FORBID_TYPE_PLAIN));
    const std::vector<double> vBefore = Snapshot(Geometry(m_pTSur));
    erClear();
    EXPECT_EQ(-100, st_LimitPatchAngleOfRevolution(m_pTSur));
    EXPECT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
    erClear();
    EXPECT_EQ(vBefore, Snapshot(Geometry(m_pTSur)));
}

// In export with the check forced, the faces' UV curves on the new net
// have no span shorter than the model tolerance (one span per chord), so
// the surface is rebuilt and its face keeps UV curves.
TEST_F(LimitPatchAngleOfRevolutionTest, AnExportWithTheCheckRebuildsASurfaceWhoseFacesGetNoShortSegments)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    std::vector<AX_ELEMENT*> vEdge;
    AddStripFace(zBuilder, M_PI / 4 - M_PI / 1800, &vEdge);
    m_pTSur = zBuilder.Handles().vTSur.back();
    GiveCylinder(0, 2);
    {
        EnvVar zAvoid("QRV_AVOID_CREATING_SMALL_SEG_IN_EXPORT", "1");
        ax_SetFlagCallingProcess(m_pzModel, 5);
        EXPECT_EQ(0, ax_LimitPatchAngleOfRevolutionAll(Body(), 8, 0));
        ax_SetFlagCallingProcess(m_pzModel, 0);
    }
    ExpectPatchesWithin(0, M_PI / 4);
    for (AX_ELEMENT* pEdge : vEdge)
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge))
            EXPECT_NE(nullptr, TwoDOf(pUvc));
}

}  // namespace
