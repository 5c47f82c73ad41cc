// Whole cuboid approximation runs on everyday parts whose round faces lean
// every way between the axes: a cylinder, a stepped shaft about each axis, a
// channel with rounded inside corners, a thick and a sheet Z-bracket. Each
// driver must give a body of axis planes and edges along the axes, closed
// and consistently oriented (the sheet with its rim), within the deviation
// tolerance of the part both ways, measured on meshes of the two bodies.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunSolidsTestSupport.h"
#include "vuq_simplify/cuboid_approximation/driver/RoundedProfileTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/nw/nw_eval.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace cuboideveryday {

using cuboidrun::ElementOf;

// The meshes the deviation is measured on lie within this of their faces.
const double kMeshTol[2] = {0.005, 5.0};

enum class Driver { General, GeneralWithFillets, SheetMetal };

SP_APPROXIMATE_CUBOID_OPTION Options(Driver e, double dTolDeviation)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = 1.0;
    z.m_dParamA = 1.0;
    z.m_dParamB = std::min(0.5, dTolDeviation);
    z.m_bHandleFillet = e == Driver::GeneralWithFillets ? 1 : 0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = e == Driver::SheetMetal ? 1 : 0;
    return z;
}

// The body's one volume turned so that z goes to axis k (0 x, 1 y, 2 z
// unchanged): the axes taken round cyclically, a rotation.
void TurnZOnto(_AX_BODY* pzBody, int k)
{
    if (k == 2)
        return;
    // Rows of the 4 x 4 matrix on (x, y, z, 1).
    const std::array<double, 16> adOntoX = {0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    const std::array<double, 16> adOntoY = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    const std::vector<AX_ELEMENT*> vVolume = axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vVolume.size());
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    ASSERT_EQ(0, ax_TransformVolume(vVolume[0], k == 0 ? adOntoX.data() : adOntoY.data()));
}

// The body's reach along axis k: the largest vertex coordinate there.
double ReachAlong(_AX_BODY* pzBody, int k)
{
    double dMax = -std::numeric_limits<double>::infinity();
    for (AX_ELEMENT* pzVertex : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_VERTEX)) {
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, ad));
        dMax = std::max(dMax, ad[k]);
    }
    return dMax;
}

// Every edge of the body runs straight along a main axis: points along its
// curve keep two coordinates of its start.
::testing::AssertionResult EdgesAlongTheAxes(_AX_BODY* pzBody)
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ::testing::AssertionFailure() << "no model tolerances";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(ElementOf(pzBody), AX_LIST_BODY_EDGE)) {
        NW_CURVE* pzCurve = nullptr;
        double t0 = 0.0, t1 = 0.0;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            return ::testing::AssertionFailure() << "edge " << axtest::BrepIdOf(pzEdge) << " has no curve";
        const int nStep = 8;
        std::vector<std::array<double, 3>> v(nStep + 1);
        for (int k = 0; k <= nStep; ++k)
            if (nwCvDiff(&zTol, 0, t0 + (t1 - t0) * k / nStep, pzCurve, v[static_cast<size_t>(k)].data(), nullptr,
                         nullptr) != 0)
                return ::testing::AssertionFailure() << "edge " << axtest::BrepIdOf(pzEdge) << " cannot be evaluated";
        int nMoving = 0;
        for (size_t j = 0; j < 3; ++j) {
            bool bMoves = false;
            for (const auto& p : v)
                bMoves = bMoves || std::fabs(p[j] - v[0][j]) > 1e-6;
            nMoving += bMoves ? 1 : 0;
        }
        if (nMoving > 1)
            return ::testing::AssertionFailure() << "edge " << axtest::BrepIdOf(pzEdge) << " from " << v[0][0] << " "
                                                 << v[0][1] << " " << v[0][2] << " runs off the axes";
    }
    return ::testing::AssertionSuccess();
}

struct PartCase {
    std::string strName;
    std::function<void(axtest::BrepBodyBuilder&)> fBuild;
    Driver eDriver;
    double dTolDeviation;
    bool bSheet;      // an open sheet, its rim free
    double dVolume;   // of a solid, by hand
};

void PrintTo(const PartCase& c, std::ostream* pzOut) { *pzOut << c.strName; }

const char* DriverName(Driver e)
{
    return e == Driver::General ? "General" : e == Driver::GeneralWithFillets ? "GeneralWithFillets" : "SheetMetal";
}

// A value in hundredths after a word: "At15" for a tolerance of 0.15.
std::string Tag(double d, const char* acWord = "At")
{
    return acWord + std::to_string(static_cast<int>(std::lround(d * 100)));
}

std::vector<PartCase> Cases()
{
    std::vector<PartCase> v;
    const Driver aeAll[] = {Driver::General, Driver::GeneralWithFillets, Driver::SheetMetal};
    // The cylinder of radius 1 and height 2.
    for (const double dTol : {0.5, 0.3, 0.15})
        v.push_back({"Cylinder" + Tag(dTol), [](axtest::BrepBodyBuilder& b) { cuboidrun::AddRod(b, 1.0, 2.0); },
                     Driver::General, dTol, false, 2.0 * M_PI});
    // The shaft of radius 1 over z in [0, 1.5] and 0.6 over [1.5, 3],
    // about each axis.
    const double dShaft = M_PI * (1.5 + 0.36 * 1.5);
    for (const int k : {2, 0, 1})
        for (const Driver e : aeAll)
            v.push_back({std::string("SteppedShaftAbout") + "XYZ"[k] + DriverName(e) + Tag(0.15),
                         [k](axtest::BrepBodyBuilder& b) {
                             cuboidrun::AddSteppedShaft(b, 1.0, 0.6, 1.5, 3.0);
                             TurnZOnto(b.Body(), k);
                             ASSERT_NEAR(3.0, ReachAlong(b.Body(), k), 1e-9) << "the shaft's axis";
                         },
                         e, 0.15, false, dShaft});
    // The channel whose inside corners are rounded by 0.4 and 0.9.
    for (const double r : {0.4, 0.9})
        for (const Driver e : aeAll)
            v.push_back({"UChannelRadius" + Tag(r, "") + DriverName(e) + Tag(0.15),
                         [r](axtest::BrepBodyBuilder& b) {
                             ASSERT_TRUE(rprofile::RoundedProfileBuilder(b.Body(), rprofile::UChannel(r),
                                                                         rprofile::kUChannelLength)
                                             .Build());
                         },
                         e, 0.15, false, rprofile::ProfileArea(rprofile::UChannel(r)) * rprofile::kUChannelLength});
    // The thick Z-bracket with bends of inner radius 0.4 and 0.6.
    for (const double dTol : {0.2, 0.1})
        for (const Driver e : aeAll)
            v.push_back({std::string("ThickZBracket") + DriverName(e) + Tag(dTol),
                         [](axtest::BrepBodyBuilder& b) {
                             ASSERT_TRUE(rprofile::RoundedProfileBuilder(b.Body(), rprofile::ZBracketSection(0.4, 0.6),
                                                                         rprofile::kZBracketLength)
                                             .Build());
                         },
                         e, dTol,
                         false, rprofile::ProfileArea(rprofile::ZBracketSection(0.4, 0.6)) * rprofile::kZBracketLength});
    // The sheet Z-bracket with bends of radius 0.3 and 0.6.
    for (const double dTol : {0.3, 0.2})
        v.push_back({"SheetZBracketGeneral" + Tag(dTol),
                     [](axtest::BrepBodyBuilder& b) { cuboidrun::ZBracketBuilder(b.Body()).Build(0.3, 0.6); },
                     Driver::General, dTol, true, 0.0});
    return v;
}

class CuboidEverydayPartRun : public steptest::StepFixture, public ::testing::WithParamInterface<PartCase> {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        StepFixture::TearDown();
    }
};

TEST_P(CuboidEverydayPartRun, GivesASoundBodyOfAxisPlanesWithinTheDeviationBothWays)
{
    const PartCase& c = GetParam();
    axtest::BrepBodyBuilder b = NewBuilder();
    c.fBuild(b);
    if (HasFatalFailure())
        return;
    _AX_BODY* const pzBody = b.Body();
    if (c.bSheet) {
        ASSERT_LT(0, cuboidrun::FreeEdgeCount(pzBody));
    } else {
        ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
        ASSERT_NEAR(c.dVolume, cuboidrun::SignedVolume(pzBody), 0.01 * c.dVolume) << "the part is the one it claims";
    }
    const std::vector<cuboidrun::Triangle> vIn = cuboidrun::MeshTriangles(pzBody, kMeshTol);

    QrvErrorLogScope zLog;
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.eDriver, c.dTolDeviation);
    _AX_BODY* pzOut = nullptr;
    const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
    std::string strStack;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        strStack += std::string(e.acName) + " " + std::to_string(e.iCode) + " " + e.acComment + "\n";
    }
    ASSERT_EQ(0, iRc) << strStack;
    ASSERT_NE(nullptr, pzOut);

    std::array<int, 3> anAxis{};
    EXPECT_TRUE(cuboidrun::AxisPlaneCounts(pzOut, &anAxis));
    EXPECT_TRUE(EdgesAlongTheAxes(pzOut));
    EXPECT_EQ(0, sp_CountEdgeUses(ElementOf(pzOut)).nSameWay);
    EXPECT_EQ(0, cuboidrun::EdgeCheckFindings(pzOut, c.bSheet));
    if (c.bSheet) {
        EXPECT_TRUE(axtest::CheckBodyTopology(pzOut, false));
    } else {
        EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzOut));
        EXPECT_TRUE(axtest::CheckClosedShell(pzOut));
        EXPECT_LT(0.0, cuboidrun::SignedVolume(pzOut)) << "the shell faces into the body";
    }
    const cuboidrun::Deviation z = cuboidrun::DeviationBetween(vIn, cuboidrun::MeshTriangles(pzOut, kMeshTol));
    const double dBound = c.dTolDeviation + 2.0 * kMeshTol[0];
    EXPECT_LE(z.dResultToInput, dBound) << "a point of the result far from the part";
    EXPECT_LE(z.dInputToResult, dBound) << "a point of the part far from the result";
}

INSTANTIATE_TEST_SUITE_P(Parts, CuboidEverydayPartRun, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PartCase>& i) { return i.param.strName; });

} // namespace cuboideveryday
