#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_UpdateEachVol.h"

#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UpdateWireTolInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateVolTolInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CleanShortCurve.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace axtest;

class UpdateVolTolTest : public HealStepFixture {
protected:
    void TearDown() override
    {
        ax_SetTolVolForced(m_pzModel, -1.0);
        HealStepFixture::TearDown();
    }
    std::array<double, 16> Tolerances() const
    {
        std::array<double, 16> a{};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &a[i]));
        return a;
    }
    double VolumeTol() const
    {
        double d = -1.0;
        EXPECT_EQ(0, ax_GetVolPointCoinc(m_zCube.vVolume[0], &d));
        return d;
    }
    // The corner moves; its edges' curves and the faces' planes stay.
    void MoveVertex(int i, double dx, double dy, double dz) const
    {
        AX_ELEMENT* pzPoint = nullptr;
        double a[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(m_zCube.vVertex[i], a));
        ASSERT_EQ(0, ax_GetVertexPoint(m_zCube.vVertex[i], &pzPoint));
        const double b[3] = {a[0] + dx, a[1] + dy, a[2] + dz};
        ASSERT_EQ(0, ax_SetPointGeometry(pzPoint, b));
    }
};

// Rounding up to significant figures, with the value already round kept
// as it is.
TEST_F(UpdateVolTolTest, RoundingOutGoesUpToTheDigits)
{
    struct Case {
        int iDigits;
        double dIn;
        double dWant;
    };
    const Case aCase[] = {{2, 0.001234, 0.0013}, {2, 0.0013, 0.0013}, {3, 0.05, 0.05},  {1, 123.4, 200.0},
                          {3, 0.0123456, 0.0124}, {0, 0.001234, 0.001234}, {-1, 0.7, 0.7},
                          // More digits than a double holds keep the value.
                          {11, 0.001234, 0.001234}, {12, 0.001234, 0.001234}, {17, 0.001234, 0.001234},
                          {400, 0.001234, 0.001234}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.iDigits) + " " + std::to_string(c.dIn));
        double d = c.dIn;
        EXPECT_EQ(0, st_RoundOutVolumeTolerance(c.iDigits, &d));
        EXPECT_NEAR(c.dWant, d, 1e-15 * c.dWant);
    }
    EXPECT_EQ(0, TakeErrors());
    // A value that is not positive stays, with a warning.
    double d = -0.5;
    EXPECT_EQ(0, st_RoundOutVolumeTolerance(2, &d));
    EXPECT_EQ(-0.5, d);
    EXPECT_EQ(1, st_RoundOutVolumeTolerance(2, nullptr));
    TakeErrors();
}

// The clean cube: no gaps, so the tolerance starts at twice the fit
// tolerance (the lower bound) and the cleaning keeps it; the model's
// tolerances are as before. The driver's body entry does the same.
TEST_F(UpdateVolTolTest, CleanCubeGetsTheLowerBound)
{
    const std::array<double, 16> aBefore = Tolerances();
    VolTolOptions z{-1, 0, 1, 0, 0};
    EXPECT_EQ(0, st_UpdateEachVol(m_zCube.vVolume[0], reinterpret_cast<int64_t>(&z)));
    EXPECT_NEAR(0.002, VolumeTol(), 1e-15);
    EXPECT_TRUE(aBefore == Tolerances());
    double dMinCurve = -1.0;
    EXPECT_EQ(0, ax_GetVolCrvMinLen(m_zCube.vVolume[0], &dMinCurve));
    EXPECT_NEAR(1.0, dMinCurve, 1e-9);

    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.000617));
    ax_SetSwitch(AX_SW_NUM_ESSENTIAL_FIGURES_TO_ROUND_OUT, 2);
    EXPECT_EQ(0, ax_UpdateVolTolInBody(Body()));
    EXPECT_NEAR(0.0013, VolumeTol(), 1e-15);
    // A fit tolerance of at most 5e-7 gives 1e-6, not rounded.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 4e-7));
    EXPECT_EQ(0, ax_UpdateVolTolAll());
    EXPECT_NEAR(1e-6, VolumeTol(), 1e-18);
    EXPECT_EQ(0, TakeErrors());
}

// A corner 0.003 off its faces and edges (below half the point tolerance
// 0.01): twice the gap. Above the point tolerance: the gap plus half the
// point tolerance, cut to a maximum tolerance in force. The forced
// tolerance replaces the computed one.
TEST_F(UpdateVolTolTest, ToleranceCoversTheGaps)
{
    VolTolOptions z{-1, 0, 1, 0, 0};
    MoveVertex(0, 0.0, 0.0, -0.003);
    EXPECT_EQ(0, st_UpdateEachVol(m_zCube.vVolume[0], reinterpret_cast<int64_t>(&z)));
    EXPECT_NEAR(0.006, VolumeTol(), 1e-9);

    ax_SetTolVolForced(m_pzModel, 0.05);
    EXPECT_EQ(0, st_UpdateEachVol(m_zCube.vVolume[0], reinterpret_cast<int64_t>(&z)));
    EXPECT_NEAR(0.05, VolumeTol(), 1e-15);
    ax_SetTolVolForced(m_pzModel, -1.0);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, st_UpdateEachVol(nullptr, reinterpret_cast<int64_t>(&z)));
    EXPECT_EQ(1, st_UpdateEachVol(m_zCube.vVolume[0], 0));
    TakeErrors();
}

TEST_F(UpdateVolTolTest, UpperBoundIsTheMaximumToleranceInForce)
{
    VolTolOptions z{-1, 0, 1, 0, 0};
    MoveVertex(0, 0.0, 0.0, -0.02);
    // 0.02 + 0.01 / 2.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.0));
    EXPECT_EQ(0, st_UpdateEachVol(m_zCube.vVolume[0], reinterpret_cast<int64_t>(&z)));
    EXPECT_NEAR(0.025, VolumeTol(), 1e-9);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.015));
    EXPECT_EQ(0, st_UpdateEachVol(m_zCube.vVolume[0], reinterpret_cast<int64_t>(&z)));
    EXPECT_NEAR(0.015, VolumeTol(), 1e-15);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.0));
    TakeErrors();
}

// Wire bodies only: the cube keeps its body tolerance; an empty wire body
// gets 1e-6 and half of it, or the forced tolerance.
TEST_F(UpdateVolTolTest, WirePassTouchesWireBodiesOnly)
{
    double dCube = -1.0;
    ASSERT_EQ(0, ax_SetBodyTolCoinc(m_pzBody, 0.5));
    EXPECT_EQ(0, ax_UpdateWireTolInBody(Body()));
    EXPECT_EQ(0, ax_GetBodyTolCoinc(m_pzBody, &dCube));
    EXPECT_EQ(0.5, dCube);

    _AX_BODY* pzWire = NewBody();
    BrepBodyBuilder zBuilder(pzWire);
    AX_ELEMENT* a = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({1, 0, 0});
    zBuilder.AddLineEdge(a, b);
    double dCoinc = -1.0;
    double dFit = -1.0;
    EXPECT_EQ(0, ax_UpdateWireTolInBody(reinterpret_cast<AX_ELEMENT*>(pzWire)));
    EXPECT_EQ(0, ax_GetBodyTolCoinc(pzWire, &dCoinc));
    EXPECT_EQ(0, ax_GetBodyTolFit(pzWire, &dFit));
    EXPECT_NEAR(1e-6, dCoinc, 1e-18);
    EXPECT_NEAR(5e-7, dFit, 1e-18);

    ax_SetTolVolForced(m_pzModel, 0.05);
    EXPECT_EQ(0, ax_UpdateWireTolAll());
    EXPECT_EQ(0, ax_GetBodyTolCoinc(pzWire, &dCoinc));
    EXPECT_EQ(0, ax_GetBodyTolFit(pzWire, &dFit));
    EXPECT_EQ(0.05, dCoinc);
    EXPECT_EQ(0.025, dFit);
    EXPECT_EQ(0, ax_GetBodyTolCoinc(m_pzBody, &dCube));
    EXPECT_EQ(0.5, dCube);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_UpdateWireTolInBody(nullptr));
    TakeErrors();
}

// A box whose top face narrows to 0.004 at x = 1 and x = 0: the edge from
// corner 6 to corner 7 is shorter than the point tolerance 0.01. It goes,
// corners 6 and 7 become one, and the four edges that met there are
// refitted; the faces it bounded stay. The clean cube has no short edge.
TEST_F(UpdateVolTolTest, ShortEdgeIsRemovedAndItsVerticesMerge)
{
    std::vector<int32_t> vFace;
    std::vector<int32_t> vModified;
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
        EXPECT_EQ(0, st_CheckShortEdge(pzEdge, &vFace, &vModified));
    EXPECT_TRUE(vModified.empty());
    EXPECT_EQ(6u, vFace.size());
    EXPECT_EQ(0, st_CleanShortCurve(m_zCube.vVolume[0], &vModified));
    EXPECT_TRUE(vModified.empty());
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));

    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles z = AddHexahedron(zBuilder, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1},
                                                    {1, 0.004, 1}, {0, 0.004, 1}}});
    ASSERT_TRUE(CheckClosedShell(pzBody));
    AX_ELEMENT* pzShort = z.vEdge[5];
    vFace.clear();
    ASSERT_EQ(0, st_CheckShortEdge(pzShort, &vFace, &vModified));
    EXPECT_EQ(11, BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(7, BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(6, BrepCount(pzBody, AX_LIST_BODY_FACE));
    std::sort(vModified.begin(), vModified.end());
    EXPECT_EQ((std::vector<int32_t>{5, 7, 10, 11}), vModified);
    EXPECT_EQ(2u, vFace.size());
    EXPECT_TRUE(CheckBodyTopology(pzBody, true));
    EXPECT_EQ(0, TakeErrors());
}

// With the face cleanings on (self-intersection level 2, touching loops 1,
// degenerate surfaces) and gaps measured along UV curves, the clean cube
// still gets the lower bound and stays a closed shell.
TEST_F(UpdateVolTolTest, FaceCleaningsLeaveTheCleanCube)
{
    ax_SetSwitch(AX_SW_REMOVE_DEGEN_SURFACE, 1);
    for (const int iGapMode : {0, 1}) {
        SCOPED_TRACE(iGapMode);
        VolTolOptions z{-1, iGapMode, 1, 2, 1};
        EXPECT_EQ(0, st_UpdateEachVol(m_zCube.vVolume[0], reinterpret_cast<int64_t>(&z)));
        EXPECT_NEAR(0.002, VolumeTol(), 1e-15);
        EXPECT_TRUE(CheckClosedShell(m_pzBody));
        EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    }
    TakeErrors();
}

}  // namespace
