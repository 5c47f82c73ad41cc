#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC0DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC1DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC2DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakDiscontinuousCurve.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckCurveTypeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_CurveFormGuard.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateModelShortestCrvLength.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateShortestCrvLengthAll.h"

#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/ac/ac_curve.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace crvbrk_test {
namespace {

using namespace axtest;

AX_ELEMENT* El(_AX_BODY* p)
{
    return reinterpret_cast<AX_ELEMENT*>(p);
}

// A quadratic curve in z = 0 through the control points along x.
geotest::CurvePtr QuadraticOnX(const std::vector<double>& vX, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (double x : vX)
        v.insert(v.end(), {x, 0.0, 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, static_cast<int>(vX.size()), v.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// The line (0,0,0) -> (1,0,0) with a double knot at 0.5 where it passes
// through P2 = (0.6, 0, 0): the speed jumps from 2 * 0.3 / 0.5 = 1.2 to
// 2 * 0.2 / 0.5 = 0.8, a C1 break, but the direction does not turn.
geotest::CurvePtr C1BreakLine()
{
    return QuadraticOnX({0, 0.3, 0.6, 0.8, 1}, {0, 0, 0, .5, .5, 1, 1, 1});
}

// The same line standing still at P1 = P2 = P3 = (0.4, 0, 0) around the
// double knot 0.5: both derivatives vanish there, a cusp.
geotest::CurvePtr CuspLine()
{
    return QuadraticOnX({0, 0.4, 0.4, 0.4, 1}, {0, 0, 0, .5, .5, 1, 1, 1});
}

class CurveBreakTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ax_SetSwitch(15, 0);
        ax_SetSwitch(3, 1);
    }
    // The x of the vertices on the cube's edge y = z = 0, ascending.
    static std::vector<double> FrontEdgeVertices(_AX_BODY* pzBody)
    {
        std::vector<double> v;
        for (const auto& p : VertexPoints(pzBody))
            if (std::fabs(p[1]) < 1e-9 && std::fabs(p[2]) < 1e-9)
                v.push_back(p[0]);
        std::sort(v.begin(), v.end());
        return v;
    }
    _AX_BODY* CubeWithFrontCurve(geotest::CurvePtr p)
    {
        BrepHandles zCube;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
        fptest::SetEdgeCurve(zCube.vEdge[0], std::move(p));
        return pzBody;
    }
    vuq::KevAutoRestoreSwitch m_zSw15{15};
    vuq::KevAutoRestoreSwitch m_zSw3{3};
};

// Which form breaks which planted defect, and where: the C1 form splits
// both at their double knot, the cusp form only the still-standing one,
// the G2 form neither (both are straight on either side).
TEST_F(CurveBreakTest, EdgeSplitAtItsInnerKnot)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        const char* acName;
        geotest::CurvePtr (*pfCurve)();
        int iForm;  // 0 cusp, 1 C1, 2 C2, 3 G2
        double dSplit;  // < 0: not split
    };
    const Case aCase[] = {
        {"C1 break, C1 form", C1BreakLine, 1, 0.6},  {"C1 break, C2 form", C1BreakLine, 2, 0.6},
        {"C1 break, cusp form", C1BreakLine, 0, -1}, {"cusp, cusp form", CuspLine, 0, 0.4},
        {"cusp, C1 form", CuspLine, 1, 0.4},        {"C1 break, G2 form", C1BreakLine, 3, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = CubeWithFrontCurve(c.pfCurve());
        int iRc = -1;
        switch (c.iForm) {
        case 0: iRc = ax_BreakC0DiscontinuousCurveInBody(adTol, El(pzBody)); break;
        case 1: iRc = ax_BreakC1DiscontinuousCurveInBody(El(pzBody)); break;
        case 2: iRc = ax_BreakC2DiscontinuousCurveInBody(El(pzBody)); break;
        default: iRc = ax_BreakG2DiscontinuousCurveInBody(El(pzBody)); break;
        }
        ASSERT_EQ(0, iRc);
        const bool bSplit = c.dSplit >= 0.0;
        EXPECT_EQ(bSplit ? 13 : 12, BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(bSplit ? 9 : 8, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        const std::vector<double> v = FrontEdgeVertices(pzBody);
        ASSERT_EQ(bSplit ? 3u : 2u, v.size());
        if (bSplit) {
            EXPECT_NEAR(c.dSplit, v[1], 1e-9);
        }
        EXPECT_TRUE(CheckClosedShell(pzBody));
    }
}

// A cubic with a double inner knot is C1 there but not C2: the C2 form
// splits it at the curve's point at that knot, the C1 form does not.
TEST_F(CurveBreakTest, CubicDoubleKnotIsOnlyAC2Break)
{
    std::vector<double> v;
    for (double x : {0.0, 0.1, 0.3, 0.6, 0.8, 1.0})
        v.insert(v.end(), {x, 0.0, 0.0, 1.0});
    const std::vector<double> vKnot = {0, 0, 0, 0, .5, .5, 1, 1, 1, 1};
    auto fCubic = [&] {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(4, 6, v.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    };
    double adP[3], adD[3];
    {
        geotest::CurvePtr p = fCubic();
        ASSERT_EQ(0, nwCvVect(p.get(), 0.5, 0, adP, adD));
    }
    // By de Boor: the point at the double knot is (P2 + P3) / 2 = 0.45.
    EXPECT_NEAR(0.45, adP[0], 1e-12);
    _AX_BODY* pzC1 = CubeWithFrontCurve(fCubic());
    ASSERT_EQ(0, ax_BreakC1DiscontinuousCurveInBody(El(pzC1)));
    EXPECT_EQ(12, BrepCount(pzC1, AX_LIST_BODY_EDGE));
    _AX_BODY* pzC2 = CubeWithFrontCurve(fCubic());
    ASSERT_EQ(0, ax_BreakC2DiscontinuousCurveInBody(El(pzC2)));
    EXPECT_EQ(13, BrepCount(pzC2, AX_LIST_BODY_EDGE));
    const std::vector<double> vX = FrontEdgeVertices(pzC2);
    ASSERT_EQ(3u, vX.size());
    EXPECT_NEAR(0.45, vX[1], 1e-9);
    EXPECT_TRUE(CheckClosedShell(pzC2));
}

// The model forms walk every loaded body; a clean cube is left as it was.
TEST_F(CurveBreakTest, ModelFormsAndCleanCube)
{
    _AX_BODY* pzPlanted = CubeWithFrontCurve(C1BreakLine());
    _AX_BODY* pzClean = NewCubeBody({3, 0, 0}, 1.0);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_BreakC0DiscontinuousCurveAll(adTol));
    EXPECT_EQ(12, BrepCount(pzPlanted, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_BreakG2DiscontinuousCurveAll());
    ASSERT_EQ(0, ax_BreakC2DiscontinuousCurveAll());
    EXPECT_EQ(13, BrepCount(pzPlanted, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_BreakC1DiscontinuousCurveAll());
    EXPECT_EQ(13, BrepCount(pzPlanted, AX_LIST_BODY_EDGE));
    EXPECT_EQ(CubeCounts(), BodyCounts(pzClean));
    EXPECT_TRUE(CheckClosedShell(pzPlanted));

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_BreakC0DiscontinuousCurveInBody(adTol, nullptr));
    EXPECT_EQ(1, st_BreakCXDiscontinuousCurveInBody(nullptr, nullptr));
}

// With switch 3 above 2 only free edges are broken: the cube's edge, used
// by two faces, is left alone.
TEST_F(CurveBreakTest, FreeEdgesOnly)
{
    ax_SetSwitch(3, 3);
    _AX_BODY* pzBody = CubeWithFrontCurve(C1BreakLine());
    ASSERT_EQ(0, ax_BreakC1DiscontinuousCurveInBody(El(pzBody)));
    EXPECT_EQ(12, BrepCount(pzBody, AX_LIST_BODY_EDGE));
}

// Switch 15 turns a curve with enough cusps into one through its corners
// instead of breaking the edge: one cusp of one C0 knot gives 10 >= 4 + 1.
TEST_F(CurveBreakTest, CornerRichCurveRebuiltThroughItsCorners)
{
    ax_SetSwitch(15, 4);
    BrepHandles zCube;
    _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    fptest::SetEdgeCurve(zCube.vEdge[0], CuspLine());
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, ax_BreakC0DiscontinuousCurveInBody(adTol, El(pzBody)));
    EXPECT_EQ(12, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(zCube.vEdge[0], &pz));
    ASSERT_NE(nullptr, pz);
    // Through (0,0,0), (0.4,0,0), (1,0,0): no cusp is left.
    int nKink = -1, nC0 = 0;
    double* pdParam = nullptr;
    double* pdAngle = nullptr;
    ASSERT_EQ(0, ax_ckktdp(adTol, pz, &nKink, &pdParam, &nC0, &pdAngle));
    EXPECT_EQ(0, nKink);
    void* pv = pdParam;
    ax_free(&pv);
    pv = pdAngle;
    ax_free(&pv);
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pz, &t0, &t1));
    for (double t : {t0, t1, 0.5 * (t0 + t1)}) {
        double adP[3], adD[3];
        ASSERT_EQ(0, nwCvVect(pz, t, 0, adP, adD));
        EXPECT_NEAR(0.0, adP[1], 1e-9);
        EXPECT_NEAR(0.0, adP[2], 1e-9);
    }
}

// A line-shaped quadratic edge curve is recognised as a line with flags 7
// (and 1); flags 2 (circles) leave its form as it was.
TEST_F(CurveBreakTest, LineShapedCurveRecognisedAsLine)
{
    for (int iFlags : {7, 1, 2}) {
        SCOPED_TRACE(iFlags);
        BrepHandles zCube;
        _AX_BODY* pzBody = NewCubeBody({0, 0, 0}, 1.0, &zCube);
        fptest::SetEdgeCurve(zCube.vEdge[0], QuadraticOnX({0, 0.3, 0.6, 0.8, 1}, {0, 0, 0, .3, .6, 1, 1, 1}));
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[0], &pzCurve));
        int iBefore = -5;
        ASSERT_EQ(0, ax_GetCurveType(pzCurve, &iBefore));
        ASSERT_NE(1, iBefore);
        ASSERT_EQ(0, ax_CheckCurveTypeInBody(El(pzBody), iFlags));
        ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[0], &pzCurve));
        int iAfter = -5;
        ASSERT_EQ(0, ax_GetCurveType(pzCurve, &iAfter));
        EXPECT_EQ((iFlags & 1) != 0 ? 1 : iBefore, iAfter);
        EXPECT_EQ(CubeCounts(), BodyCounts(pzBody));
        EXPECT_TRUE(CheckClosedShell(pzBody));
    }
    // A clean cube keeps its elements and corners.
    _AX_BODY* pzClean = NewCubeBody({4, 0, 0});
    const auto vCorner = VertexPoints(pzClean);
    ASSERT_EQ(0, ax_CheckCurveTypeAll(7));
    EXPECT_EQ(CubeCounts(), BodyCounts(pzClean));
    EXPECT_EQ(vCorner, VertexPoints(pzClean));
    EXPECT_TRUE(CheckClosedShell(pzClean));
    // Flags 0: nothing to do; a null edge is refused.
    EXPECT_EQ(0, ax_CheckCurveTypeAll(0));
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_CheckCurveTypeOfEdge(nullptr, 7));
}

// The recognition resets the curve's form: the guard that holds it puts the
// form and the plane flag back when the check ends by a throw, and leaves a
// replaced curve alone.
TEST_F(CurveBreakTest, CurveFormComesBackAfterAThrow)
{
    BrepHandles zCube;
    NewCubeBody({0, 0, 0}, 1.0, &zCube);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[0], &pzCurve));
    NW_CURVE* pzGeom = nullptr;
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(pzCurve, &pzGeom));
    // The edge is straight: give it its line form and call it planar.
    const int iForm = 1, iPlane = 1;
    ASSERT_EQ(0, ax_SetCurveType(pzCurve, iForm));
    pzGeom->plnflg = iPlane;
    for (const bool bRelease : {false, true}) {
        SCOPED_TRACE(bRelease);
        try {
            StCurveFormGuard zGuard(pzCurve, pzGeom, iForm);
            pzGeom->plnflg = -1;
            ASSERT_EQ(0, ax_SetCurveType(pzCurve, -1));
            if (bRelease)
                zGuard.Release();
            throw std::runtime_error("recognition failed");
        } catch (const std::runtime_error&) {
        }
        int iNow = -5;
        ASSERT_EQ(0, ax_GetCurveType(pzCurve, &iNow));
        EXPECT_EQ(bRelease ? -1 : iForm, iNow);
        EXPECT_EQ(bRelease ? -1 : iPlane, pzGeom->plnflg);
        ASSERT_EQ(0, ax_SetCurveType(pzCurve, iForm));
        pzGeom->plnflg = iPlane;
    }
}

// A 1 x 2 x 3 box's shortest edge is 1, a 0.5 cube's 0.5: the volume's
// "$MinCurveLen", the body's and the model's shortest lengths.
TEST_F(CurveBreakTest, ShortestCurveLengthAsWorkedByHand)
{
    _AX_BODY* pzBox = NewKernelBody();
    {
        BrepBodyBuilder zBuilder(pzBox);
        AddBox(zBuilder, {0, 0, 0}, {1, 2, 3});
    }
    _AX_BODY* pzSmall = NewCubeBody({5, 0, 0}, 0.5);
    ASSERT_EQ(0, ax_SetBodyShortestCurve(pzBox, -1.0));
    ASSERT_EQ(0, ax_SetBodyShortestCurve(pzSmall, 7.0));
    ASSERT_EQ(0, ax_UpdateShortestCrvLengthAll());
    struct Case {
        _AX_BODY* pz;
        double d;
    };
    for (const Case& c : {Case{pzBox, 1.0}, Case{pzSmall, 0.5}}) {
        double dBody = -1.0;
        ASSERT_EQ(0, ax_GetBodyShortestCurve(c.pz, &dBody));
        EXPECT_NEAR(c.d, dBody, 1e-9);
        const std::vector<AX_ELEMENT*> vVol = BrepListOf(El(c.pz), AX_LIST_BODY_VOLUME);
        ASSERT_EQ(1u, vVol.size());
        double dVol = -1.0;
        ASSERT_EQ(0, ax_GetVolCrvMinLen(vVol[0], &dVol));
        EXPECT_NEAR(c.d, dVol, 1e-9);
    }
    ASSERT_EQ(0, ax_UpdateModelShortestCrvLength());
    double dModel = -1.0;
    ASSERT_EQ(0, ax_GetModelShortestCurve(ax_GetModel(), &dModel));
    EXPECT_NEAR(0.5, dModel, 1e-9);

    // Fast length above the limit is kept; a precise one replaces it below.
    const std::vector<AX_ELEMENT*> vEdge = BrepListOf(El(pzBox), AX_LIST_BODY_EDGE);
    AX_ELEMENT* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(vEdge[0], &pzCurve));
    for (double dLimit : {0.0, 100.0}) {
        double d = -1.0;
        ASSERT_EQ(0, ax_GetCurveLengthInSettingMinCrvLen(dLimit, pzCurve, &d));
        EXPECT_GT(d, 0.99);
        EXPECT_LT(d, 3.01);
    }
    QrvErrorLogScope log;
    double d = 0;
    EXPECT_EQ(11, ax_GetCurveLengthInSettingMinCrvLen(1.0, nullptr, &d));
}

} // namespace
} // namespace crvbrk_test
