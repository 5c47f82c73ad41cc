/*
 * Checks the steps that change surface types and the one that rebuilds surfaces from their
 * analytic form. The fixture holds a cube and one extra trimmed surface, which a test can turn
 * into a torus or a cylinder. Nets, type codes and attached forms are compared before and after,
 * and the cube shows whether unselected surfaces were touched. Switch values and the library's
 * segment counts outlive a call, so the tests set them before each step and put them back.
 */
#include "vuq_cleaner/repair_steps/ax_LimitSrfTypeNurbsAll.h"

#include "vuq_cleaner/repair_steps/ax_RecalcSurfFromAnalyticAll.h"
#include "vuq_cleaner/repair_steps/st_UvcStepTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

// Gives the surface's own record, not a copy, so writing through it changes the body. It is
// fetched again after each update instead of being kept.
NF_SURFACE* Geometry(AX_ELEMENT* pTSur)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    return pz;
}

int TypeOf(AX_ELEMENT* pTSur)
{
    int iType = -1;
    EXPECT_EQ(0, ac_GetNbfType(Geometry(pTSur), &iType));
    return iType;
}

// The type of the attached form, -1 for none.
int FormTypeOf(AX_ELEMENT* pTSur)
{
    void* pForm = nullptr;
    // A failed query and an empty result both count as having no form, because the steps may leave
    // a surface without one.
    if (ac_GetNbfAnalytic(Geometry(pTSur), &pForm) != 0 || pForm == nullptr)
        return -1;
    int iType = -1;
    EXPECT_EQ(0, ac_GetSfGeomType(pForm, &iType));
    return iType;
}

// Reads 4 numbers per point, so it suits only rational 3D nets, such as the surfaces used here.
std::vector<double> ControlPoints(const NF_SURFACE* pz)
{
    return std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
}

class AnalyticTypeStepTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        // Both counts are saved because Give changes them, and some tests raise them further.
        ASSERT_EQ(0, nfGetRevMaxNumSeg(&m_iRevBefore));
        ASSERT_EQ(0, nwGetCirMaxNumSeg(&m_iCirBefore));
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        m_pTSur = zBuilder.AddPlaneTSur({5, 0, 0}, {1, 0, 0}, {0, 1, 0});
    }
    void TearDown() override
    {
        nfSetRevMaxNumSeg(m_iRevBefore);
        nwSetCirMaxNumSeg(m_iCirBefore);
        BrepBodyFixture::TearDown();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Half a turn of a torus (major 3, minor 1, a quarter of the tube) or
    // three quarters of a cylinder (radius 2, height 1) on the extra trimmed
    // surface, built with patches of up to 180 degrees.
    void Give(int iType)
    {
        // A count of 2 allows patches of 180 degrees, the coarse start against which a rebuild
        // under a higher count shows up as more control points.
        ASSERT_EQ(0, nfSetRevMaxNumSeg(2));
        ASSERT_EQ(0, nwSetCirMaxNumSeg(2));
        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        NF_SURFACE* pz = nullptr;
        if (iType == NF_TYPE_TORUS) {
            NF_TORUS z{};
            z.type = NF_TYPE_TORUS;
            for (int k = 0; k < 3; ++k)
                z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
            // The half turn runs around the main axis from 0 to 180 degrees, and the tube angle
            // from 0 to 90.
            z.majrad = 3.0, z.minrad = 1.0, z.bgnang = 0.0, z.endang = M_PI, z.botang = 0.0, z.topang = M_PI / 2;
            ASSERT_EQ(0, gm_CnvTorusToNURB(0, 1, &z, &pz));
        } else {
            NF_CYLINDER z{};
            z.type = NF_TYPE_CYLINDER;
            for (int k = 0; k < 3; ++k)
                z.u_vec[k] = x[k], z.v_vec[k] = y[k], z.n_vec[k] = n[k];
            // The sweep of 270 degrees needs at least two patches at this count.
            z.rad = 2.0, z.bgnang = 0.0, z.endang = 1.5 * M_PI, z.botheight = 0.0, z.topheight = 1.0;
            ASSERT_EQ(0, gm_CnvCylinderToNURB(0, 1, &z, &pz));
        }
        // The conversion must have set the type code itself, since the steps select surfaces by
        // that code.
        ASSERT_EQ(iType, pz->type);
        ASSERT_EQ(0, ax_UpdateTSurGeometry(m_pTSur, pz));
        nfFreNbf(&pz);
        // The earlier counts return before the step under test runs, so a test that wants others
        // has to set them after this call.
        ASSERT_EQ(0, nfSetRevMaxNumSeg(m_iRevBefore));
        ASSERT_EQ(0, nwSetCirMaxNumSeg(m_iCirBefore));
    }

    int m_iRevBefore = 0;
    int m_iCirBefore = 0;
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pTSur = nullptr;
};

// The limitation's value 1 stands for every type from 1 to 7; otherwise
// bit 2 plane, 4 sphere ... 128 tabulated cylinder. Infinite planes,
// helices and general surfaces are never changed. Only the type code
// changes, never the net.
TEST_F(AnalyticTypeStepTest, SelectedTypesBecomeGeneralAndTheValueOneStandsForAll)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    std::vector<AX_ELEMENT*> vTSur;
    // Each surface is a plane in shape and only its type code differs, with the index equal to the
    // code. That is enough here because the limitation looks at the code and not at the shape.
    for (int iType = 0; iType <= 9; ++iType) {
        vTSur.push_back(zBuilder.AddPlaneTSur({0, 0, 10.0 + iType}, {1, 0, 0}, {0, 1, 0}));
        NF_SURFACE* pz = Geometry(vTSur.back());
        ASSERT_EQ(0, ac_SetNbfType(pz, iType));
    }
    struct Case {
        int iBits;
        std::vector<int> viGeneral;  // the types that become 0
    } aCase[] = {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {1}}, {3, {1}}, {4 | 32, {4, 5}}, {128, {7}}, {256, {}}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.iBits);
        // The codes are set anew for each case, because the case before has turned some of them
        // into 0.
        for (int iType = 0; iType <= 9; ++iType)
            ASSERT_EQ(0, ac_SetNbfType(Geometry(vTSur[iType]), iType));
        const std::vector<double> vCpnt = ControlPoints(Geometry(vTSur[5]));
        EXPECT_EQ(0, ax_LimitSrfTypeNurbsInBody(Body(), c.iBits));
        for (int iType = 0; iType <= 9; ++iType) {
            const bool bGeneral =
                std::find(c.viGeneral.begin(), c.viGeneral.end(), iType) != c.viGeneral.end();
            EXPECT_EQ(bGeneral ? 0 : iType, TypeOf(vTSur[iType])) << "type " << iType;
        }
        EXPECT_EQ(vCpnt, ControlPoints(Geometry(vTSur[5])));
    }
}

// A torus becomes a surface of revolution with its net; the torus record
// must not stay behind under the revolution type. Other types, and a body
// without tori, stay as they were.
TEST_F(AnalyticTypeStepTest, ATorusBecomesARevolutionWithoutItsTorusRecord)
{
    const std::vector<GeometrySnapshot> vClean = SnapAll(m_zCube);
    // The cylinder goes first: with no torus in the body, the step must leave both it and the cube
    // exactly as they were.
    Give(NF_TYPE_CYLINDER);
    const GeometrySnapshot zCylinder = SnapSurface(Geometry(m_pTSur));
    EXPECT_EQ(0, ax_ChangeSrfTypeFromTorusToRevInBody(Body()));
    EXPECT_EQ(zCylinder, SnapSurface(Geometry(m_pTSur)));
    EXPECT_EQ(vClean, SnapAll(m_zCube));

    Give(NF_TYPE_TORUS);
    // Makes sure a torus record is there to begin with; otherwise its absence at the end would
    // prove nothing.
    ASSERT_EQ(NF_TYPE_TORUS, FormTypeOf(m_pTSur));
    const std::vector<double> vCpnt = ControlPoints(Geometry(m_pTSur));
    const HealStepTarget zBody{0, Body()};
    // 8 is a non-zero switch value without bit 16, so the step must stay off and the torus keep
    // its type.
    ax_SetSwitch(AX_SW_CLEAN_REVSRF, 8);
    EXPECT_EQ(0, Exec_ChangeSrfTypeByLimitation(zBody));
    EXPECT_EQ(NF_TYPE_TORUS, TypeOf(m_pTSur));
    ax_SetSwitch(AX_SW_CLEAN_REVSRF, 16);
    EXPECT_EQ(0, Exec_ChangeSrfTypeByLimitation(zBody));
    // The switch is cleared right after the step, since this fixture's own TearDown puts back only
    // the segment counts.
    ax_SetSwitch(AX_SW_CLEAN_REVSRF, 0);
    EXPECT_EQ(NF_TYPE_REVOLUTION, TypeOf(m_pTSur));
    EXPECT_EQ(vCpnt, ControlPoints(Geometry(m_pTSur)));
    // Both outcomes are accepted, because a revolution record is attached only when one can be
    // derived from the net. A torus record would be the failure.
    const int iForm = FormTypeOf(m_pTSur);
    EXPECT_TRUE(iForm == -1 || iForm == NF_TYPE_REVOLUTION) << iForm;
    EXPECT_EQ(vClean, SnapAll(m_zCube));
}

// Bit 4 selects cylinders; the cylinder built with 180-degree patches is
// rebuilt under the counts in force, other bits leave it. The planes of the cube, selected by
// bit 1, are rebuilt too, and their faces get their UV curves back.
TEST_F(AnalyticTypeStepTest, SelectedSurfacesAreRebuiltFromTheirFormAndTheirFacesKeepUvCurves)
{
    Give(NF_TYPE_CYLINDER);
    const int nBefore = Geometry(m_pTSur)->ucpnt;
    const std::vector<GeometrySnapshot> vCube = SnapAll(m_zCube);
    const std::vector<GeometrySnapshot> vUvc = SnapUvcs(m_zCube);
    // With a count of 8 a patch spans at most 45 degrees, so the 270 degrees need at least six
    // patches and the number of control points in u must grow.
    ASSERT_EQ(0, nfSetRevMaxNumSeg(8));
    ASSERT_EQ(0, nwSetCirMaxNumSeg(8));
    // The raised counts alone must not cause a rebuild: with only the sphere and torus bits set,
    // the cylinder keeps its coarse net.
    EXPECT_EQ(0, ax_RecalcSurfFromAnalyticInBody(Body(), AX_RECALC_BIT_SPHERE | AX_RECALC_BIT_TORUS));
    EXPECT_EQ(nBefore, Geometry(m_pTSur)->ucpnt);
    EXPECT_EQ(0, ax_RecalcSurfFromAnalyticInBody(Body(), AX_RECALC_BIT_CYLINDER));
    EXPECT_EQ(NF_TYPE_CYLINDER, TypeOf(m_pTSur));
    EXPECT_GT(Geometry(m_pTSur)->ucpnt, nBefore);
    const ZB_TOL zTol{1e-7, 1e-14, 1e-4};
    const NF_SURFACE* pz = Geometry(m_pTSur);
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            double p[3];
            // The samples run evenly from the first knot to the last, whose index is points plus
            // order less 1, so the edges of the surface are checked too.
            const double u = pz->uknot[0] + (pz->uknot[pz->ucpnt + pz->uord - 1] - pz->uknot[0]) * i / 8.0;
            const double v = pz->vknot[0] + (pz->vknot[pz->vcpnt + pz->vord - 1] - pz->vknot[0]) * j / 8.0;
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, p, nullptr, nullptr));
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-9);
        }
    // The cube must be untouched after a run that selected only cylinders, both in its surfaces
    // and in its UV curves.
    EXPECT_EQ(vCube, SnapAll(m_zCube));
    EXPECT_EQ(vUvc, SnapUvcs(m_zCube));

    // The bit selects by type code, so the cube's surfaces are typed as planes before the run that
    // should rebuild them.
    for (AX_ELEMENT* pTSur : m_zCube.vTSur)
        ASSERT_EQ(0, ac_SetNbfType(Geometry(pTSur), NF_TYPE_PLANE));
    EXPECT_EQ(0, ax_RecalcSurfFromAnalyticInBody(Body(), AX_RECALC_BIT_PLANE));
    for (AX_ELEMENT* pUvc : AllUvcs(m_zCube)) {
        const NW_CURVE* pz2D = TwoDOf(pUvc);
        ASSERT_NE(nullptr, pz2D);
        EXPECT_LT(OffSegment(pz2D), 1e-6);
    }
}

// The healing steps run only under their switches; a whole-model target
// reaches every loaded body.
TEST_F(AnalyticTypeStepTest, TheTypeStepsRunUnderTheirSwitchesForTheModelOrOneBody)
{
    ASSERT_EQ(0, ac_SetNbfType(Geometry(m_pTSur), NF_TYPE_PLANE));
    // The model target carries no body pointer, so this also shows that the step finds the loaded
    // bodies by itself.
    const HealStepTarget zModel{AX_HEAL_TARGET_MODEL, nullptr};
    const HealStepTarget zBody{0, Body()};
    ax_SetSwitch(AX_SW_LIMIT_SRF_TYPE_NURBS, 0);
    EXPECT_EQ(0, Exec_LimitSrfTypeNurbs(zModel));
    EXPECT_EQ(NF_TYPE_PLANE, TypeOf(m_pTSur));
    // The step does run with 4, but that bit stands for spheres, so the plane must keep its type.
    // This separates the mask from the on/off test.
    ax_SetSwitch(AX_SW_LIMIT_SRF_TYPE_NURBS, 4);
    EXPECT_EQ(0, Exec_LimitSrfTypeNurbs(zBody));
    EXPECT_EQ(NF_TYPE_PLANE, TypeOf(m_pTSur));
    ax_SetSwitch(AX_SW_LIMIT_SRF_TYPE_NURBS, 2);
    EXPECT_EQ(0, Exec_LimitSrfTypeNurbs(zModel));
    ax_SetSwitch(AX_SW_LIMIT_SRF_TYPE_NURBS, 0);
    EXPECT_EQ(NF_TYPE_GENERAL, TypeOf(m_pTSur));

    Give(NF_TYPE_CYLINDER);
    const int nBefore = Geometry(m_pTSur)->ucpnt;
    // The counts are raised before both runs, so the only difference between the unchanged and the
    // finer net is the switch.
    ASSERT_EQ(0, nfSetRevMaxNumSeg(8));
    ASSERT_EQ(0, nwSetCirMaxNumSeg(8));
    ax_SetSwitch(AX_SW_RECALC_ANALYTIC_SRF, 0);
    EXPECT_EQ(0, Exec_RecalcSurfFromAnalyticAll(zModel));
    EXPECT_EQ(nBefore, Geometry(m_pTSur)->ucpnt);
    ax_SetSwitch(AX_SW_RECALC_ANALYTIC_SRF, AX_RECALC_BIT_CYLINDER);
    EXPECT_EQ(0, Exec_RecalcSurfFromAnalyticAll(zModel));
    ax_SetSwitch(AX_SW_RECALC_ANALYTIC_SRF, 0);
    EXPECT_GT(Geometry(m_pTSur)->ucpnt, nBefore);
}

}  // namespace
