#include "vuq_vertex/pt_RecalcVertexCod.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;
using Point = std::array<double, 3>;

// Model tolerance 0 (T) is 0.01 and the source system's coincidence
// tolerance 0: the current position is too bad when an edge end lies more
// than 0.1 from it. Cube corner (1, 1, 1) is vertex 7; raising it leaves
// the proposal at (1, 1, 1), better for edges and faces.
class RecalcVertexCodTest : public axtest::BrepBodyFixture {
protected:
    static Point PointOf(AX_ELEMENT* p)
    {
        Point z = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(p, z.data()));
        return z;
    }
    static int StatusOf(AX_ELEMENT* p)
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetVertexStatus(p, &i));
        return i;
    }
};

TEST_F(RecalcVertexCodTest, MovesWhenTheRulesAllow)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const struct {
        const char* acName;
        double dRaise;
        double dMaxMove;
        int bReplace;
        int bMust;
        int iStatus;
    } aCase[] = {
        {"within the maximum movement", 0.02, -1.0, 1, 1, 2},
        {"asked only", 0.02, -1.0, 0, 1, 0},
        {"already in place", 0.0, -1.0, 1, 0, 1},
        // 0.02 beyond a maximum of 0.005, the edge ends within 0.1: kept.
        {"beyond the maximum, not too bad", 0.02, 0.005, 1, 0, 1},
        // 0.2 beyond a maximum of 0.1, but the edge ends lie 0.2 off the
        // current point and the move is no larger: moved.
        {"beyond the maximum, too bad", 0.2, 0.1, 1, 1, 2},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        BrepBodyBuilder b(NewBody());
        const BrepHandles zCube = axtest::AddCube(b);
        AX_ELEMENT* pCorner = zCube.vVertex[6];
        const Point zRaised = {1, 1, 1 + k.dRaise};
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pCorner, zRaised.data()));
        int iChanged = -9, iW = -9, iS = -9, bMust = -9;
        Point zNew = {-9, -9, -9};
        ASSERT_EQ(0, pt_RecalcVertexCod3(adTol, k.dMaxMove, pCorner, k.bReplace, &iChanged, &iW, &iS, &bMust,
                                         zNew.data()));
        EXPECT_EQ(k.bMust, bMust);
        EXPECT_EQ(k.bMust && k.bReplace ? 1 : 0, iChanged);
        EXPECT_EQ(k.iStatus, StatusOf(pCorner));
        EXPECT_EQ(k.dRaise > 0 ? 1 : 0, iW);
        EXPECT_EQ(k.dRaise > 0 ? 1 : 0, iS);
        const Point zNow = PointOf(pCorner);
        const bool bMoved = k.bMust && k.bReplace;
        EXPECT_NEAR(bMoved ? 1.0 : zRaised[2], zNow[2], 1e-7);
        if (k.bMust) {
            EXPECT_NEAR(1.0, zNew[2], 1e-7);
        }
    }
}

TEST_F(RecalcVertexCodTest, NothingToDoOrNoAnswer)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    BrepBodyBuilder b(NewBody());
    AX_ELEMENT* pAlone = b.AddVertex({0, 0, 0});
    int iChanged = -9;
    ASSERT_EQ(0, pt_RecalcVertexCod(adTol, pAlone, &iChanged));
    EXPECT_EQ(0, iChanged);
    EXPECT_EQ(0, StatusOf(pAlone));

    // A solid corner (the vertical edge degenerate: two edges, three
    // faces): nothing changes and nothing is reported.
    const BrepHandles zCube = axtest::AddCube(b, {5, 5, 5});
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(zCube.vEdge[10], &pCurve));
    axtest::BrepObjectOf<mox::KxmBrepCurve>(pCurve)->SetDegenerateForVuqInternalUse(1);
    const Point zRaised = {6, 6, 6.02};
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(zCube.vVertex[6], zRaised.data()));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, pt_RecalcVertexCod2(adTol, -1.0, zCube.vVertex[6], &iChanged));
    EXPECT_EQ(0, iChanged);
    EXPECT_EQ(0, zLog.Count());
    EXPECT_EQ(zRaised, PointOf(zCube.vVertex[6]));
    EXPECT_EQ(0, StatusOf(zCube.vVertex[6]));

    int iW = 0;
    EXPECT_EQ(1, pt_RecalcVertexCod3(adTol, -1.0, pAlone, 0, nullptr, nullptr, &iW, nullptr, nullptr));
}

} // namespace
