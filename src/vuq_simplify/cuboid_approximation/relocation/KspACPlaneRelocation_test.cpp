// A plane face of a box moved along its axis: the box stays closed, its
// edges meet its vertices and its volume follows the move; a move that
// cannot be completed leaves the box as it was.
#include "vuq_simplify/cuboid_approximation/relocation/KspACPlaneRelocation.h"

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACPlaneMoveEdits.h"
#include "vuq_simplify/cuboid_approximation/relocation/RelocationTestSupport.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepPoint3;
using reloctest::VertexPositions;

SP_APPROXIMATE_CUBOID_OPTION MoveOptions(int nDigit)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 1.0;
    z.m_nTrimmedPlaneOption = nDigit;
    return z;
}

class PlaneRelocationTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    // A 3 x 2 x 1 box of the kernel's creator at the origin; its top.
    AX_ELEMENT* KernelBoxTop()
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {3, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        EXPECT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
        // The extruded sides are flat but not typed as planes; the
        // approximation's faces all are.
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
            EXPECT_EQ(0, ac_SetNbfType(pz, reloctest::RELOC_NBF_PLANE));
        }
        return pzTop;
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE); }

    // The end points of every edge's curve, in list order.
    std::vector<std::array<BrepPoint3, 2>> EdgeEnds() const
    {
        std::vector<std::array<BrepPoint3, 2>> v;
        for (AX_ELEMENT* pEdge : Edges()) {
            NW_CURVE* pz = nullptr;
            EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
            std::array<BrepPoint3, 2> a{};
            EXPECT_EQ(0, gm_GetNbcTerminals(m_adTol, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
            v.push_back(a);
        }
        return v;
    }
    // Every edge's curve ends on its vertices.
    ::testing::AssertionResult EdgesMeetVertices() const
    {
        const std::vector<AX_ELEMENT*> vEdge = Edges();
        const std::vector<std::array<BrepPoint3, 2>> vEnd = EdgeEnds();
        for (size_t i = 0; i < vEdge.size(); ++i) {
            AX_ELEMENT *pS = nullptr, *pE = nullptr;
            if (ax_GetEdgeVertices(vEdge[i], &pS, &pE) != 0)
                return ::testing::AssertionFailure() << "edge " << i << ": no vertices";
            const BrepPoint3 aVertex[2] = {axtest::BrepBodyBuilder::PointOf(pS), axtest::BrepBodyBuilder::PointOf(pE)};
            for (int k = 0; k < 2; ++k)
                for (int c = 0; c < 3; ++c)
                    if (std::fabs(aVertex[k][static_cast<size_t>(c)] - vEnd[i][static_cast<size_t>(k)][static_cast<size_t>(c)]) > 1e-9)
                        return ::testing::AssertionFailure() << "edge " << i << " end " << k << " off its vertex";
        }
        return ::testing::AssertionSuccess();
    }
    // The volume of a box whose every vertex lies on a corner of the
    // vertices' bounding box (-1 when one does not).
    double BoxVolume() const
    {
        const std::vector<BrepPoint3> v = VertexPositions(m_pzBody);
        if (v.empty())
            return -1.0;
        BrepPoint3 lo = v[0], hi = v[0];
        for (const BrepPoint3& p : v)
            for (size_t c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], p[c]);
                hi[c] = std::max(hi[c], p[c]);
            }
        for (const BrepPoint3& p : v)
            for (size_t c = 0; c < 3; ++c)
                if (p[c] != lo[c] && p[c] != hi[c])
                    return -1.0;
        return (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]);
    }
    static double PlanePosition(AX_ELEMENT* pzFace, int eAxis)
    {
        double adOrigin[3] = {0, 0, 0};
        EXPECT_EQ(0, GetFacePlaneDataFromNbf(pzFace, nullptr, nullptr, adOrigin));
        return adOrigin[eAxis];
    }

    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {};
};

TEST_F(PlaneRelocationTest, BoxTopMovedStaysClosedWithTheWorkedVolume)
{
    struct Case {
        const char* acName;
        int nDigit;
        double dAsked, dReached;
    };
    const Case aCase[] = {
        {"raised, no rounding", 0, 1.5, 1.5},
        {"lowered, no rounding", 0, 0.25, 0.25},
        {"rounded half away from zero to three places", 3, 1.2345, 1.235},
        {"rounded to one place", 1, 0.6499, 0.6},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        AX_ELEMENT* const pzTop = KernelBoxTop();
        ASSERT_NE(nullptr, pzTop);
        ASSERT_DOUBLE_EQ(6.0, BoxVolume());
        const size_t nEdge = Edges().size(), nVertex = VertexPositions(m_pzBody).size();

        const SP_APPROXIMATE_CUBOID_OPTION zOpt = MoveOptions(z.nDigit);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_ModifyLocationOfPlane(Body(), &zOpt, pzTop, 2, z.dAsked));
        EXPECT_EQ(0, zLog.Count());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_TRUE(EdgesMeetVertices());
        EXPECT_EQ(nEdge, Edges().size());
        EXPECT_EQ(nVertex, VertexPositions(m_pzBody).size());
        EXPECT_NEAR(z.dReached, PlanePosition(pzTop, 2), 1e-12);
        EXPECT_NEAR(3.0 * 2.0 * z.dReached, BoxVolume(), 1e-12);
    }
}

// A face with a level neighbour at a corner would be torn from it: the
// move is declined with success and nothing changes.
TEST_F(PlaneRelocationTest, FaceWithALevelNeighbourStays)
{
    reloctest::SharedBoxBuilder b(m_pzBody);
    const std::vector<AX_ELEMENT*> vBox = b.Box({0, 0, 0}, {1, 1, 1});
    b.Sheet({{1, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}});
    const std::vector<BrepPoint3> vVertex = VertexPositions(m_pzBody);
    const auto vEnd = EdgeEnds();
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = MoveOptions(0);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_ModifyLocationOfPlane(Body(), &zOpt, vBox[1], 2, 1.5));
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(vVertex, VertexPositions(m_pzBody));
    EXPECT_EQ(vEnd, EdgeEnds());
    // The bottom has no level neighbour and goes.
    EXPECT_EQ(0, st_ModifyLocationOfPlane(Body(), &zOpt, vBox[0], 2, -0.5));
    EXPECT_NEAR(-0.5, PlanePosition(vBox[0], 2), 1e-12);
    EXPECT_TRUE(EdgesMeetVertices());
}

// A replacement that fails part-way puts back every edit made before it:
// the box keeps its coordinates and curves.
TEST_F(PlaneRelocationTest, FailedReplacementRestoresTheSavedGeometry)
{
    AX_ELEMENT* const pzTop = KernelBoxTop();
    ASSERT_NE(nullptr, pzTop);
    const std::vector<BrepPoint3> vVertex = VertexPositions(m_pzBody);
    const auto vEnd = EdgeEnds();

    KspACPlaneMoveEdits zEdits;
    AX_ELEMENT* const pzVertex = axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX).front();
    const BrepPoint3 pOld = axtest::BrepBodyBuilder::PointOf(pzVertex);
    const double adNew[3] = {pOld[0] + 0.5, pOld[1], pOld[2]};
    zEdits.AddVertex(pzVertex, pOld.data(), adNew);
    AX_ELEMENT* const pzEdge = Edges().front();
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
    NW_CURVE *pzOld = nullptr, *pzNew = nullptr;
    ASSERT_EQ(0, nwCpyNbs(pzCurve, &pzOld));
    ASSERT_EQ(0, nwCpyNbs(pzCurve, &pzNew));
    double adHom[4] = {};
    ASSERT_EQ(0, ac_GetNbcCptHom(pzNew, 0, adHom));
    adHom[0] += 0.5 * adHom[3];
    ASSERT_EQ(0, nwStXYZW(pzNew, 0, adHom));
    zEdits.AddCurve(pzEdge, StOwnedCurve(pzOld), StOwnedCurve(pzNew));
    // The last edit names a face where a vertex is wanted: it is refused
    // after the curve and the first vertex have been replaced.
    zEdits.AddVertex(pzTop, pOld.data(), adNew);

    const char* acFailed = zEdits.Apply();
    ASSERT_NE(nullptr, acFailed);
    EXPECT_EQ(std::string("ax_ReplaceVertexGeometry"), acFailed);
    EXPECT_EQ(vVertex, VertexPositions(m_pzBody));
    EXPECT_EQ(vEnd, EdgeEnds());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(PlaneRelocationTest, SlideNeedsTwoSFaceEntries)
{
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = MoveOptions(3);
    QrvErrorLogScope zLog;
    std::vector<vuq::ST_PLANE_VALIDATION_DATA*> vNone;
    EXPECT_EQ(0, st_Try2SlideTouchingPlanePos(m_pzBody, &zOpt, vNone, 0, 1));
    EXPECT_EQ(99, st_Try2SlideTouchingPlanePos(nullptr, &zOpt, vNone, 0, 1));
    EXPECT_EQ(99, st_ModifyLocationOfPlane(Body(), nullptr, nullptr, 2, 0.0));
}

} // namespace
