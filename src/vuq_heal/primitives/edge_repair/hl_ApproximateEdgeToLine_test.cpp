// Straightening the curve of a cube edge given a free-form curve of higher
// order: a straight one becomes a line, a bent one, a short tolerance or a
// length limit keep it.
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "nurbs/zb/zb_construct.h"

namespace {

class EdgeToLineTest : public healtest::HealEdgeFixture {
protected:
    // The vertical edge at the origin from (0,0,0) to (0,0,h) as a cubic
    // whose inner control points stand off the axis by d.
    AX_ELEMENT* CubicEdge(double h, double d)
    {
        Cube();
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        const double adCpnt[16] = {0, 0, 0, 1, d, 0, h / 3, 1, d, 0, 2 * h / 3, 1, 0, 0, h, 1};
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pz));
        na::CurveHolder z(pz);
        z.Get()->clsflg = 0;
        z.Get()->type = 0;
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, z.Get()));
        return pEdge;
    }
    static int TypeOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        int iType = -1;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetCurveType(pCurve, &iType));
        return iType;
    }
    static int OrderOf(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz->mord;
    }
};

TEST_F(EdgeToLineTest, StraightCurvesBecomeLines)
{
    struct Case {
        const char* acName;
        double h, d;       // edge height, stand-off of the inner points
        double dStraight;  // straightness tolerance
        double dLimit;     // length limit
        int bG1Check;
        bool bLine;
    };
    const Case azCase[] = {
        {"straight", 1.0, 0.0, 0.001, -1.0, 0, true},
        {"within the straightness tolerance", 1.0, 0.0005, 0.001, -1.0, 0, true},
        {"bent", 1.0, 0.05, 0.001, -1.0, 0, false},
        {"at the length limit", 1.0, 0.0, 0.001, 1.0, 0, true},
        {"beyond the length limit", 1.0, 0.0, 0.001, 0.99, 0, false},
        // The box's edges meet at right angles: no smooth neighbour.
        {"no smooth neighbour", 1.0, 0.0, 0.001, -1.0, 1, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pEdge = CubicEdge(c.h, c.d);
        ASSERT_EQ(0, TypeOf(pEdge));
        const int nBefore = ModifyNumber(pEdge);
        ASSERT_EQ(0, hl_ApproximateEdgeToLine(m_adTol, c.dStraight, pEdge, c.dLimit, c.bG1Check));
        EXPECT_EQ(c.bLine, nBefore != ModifyNumber(pEdge));
        if (c.bLine) {
            EXPECT_EQ(1, TypeOf(pEdge));
            EXPECT_EQ(2, OrderOf(pEdge));
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
            EXPECT_LT(EndGap(pEdge, pz), 1e-9);
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
    }
}

TEST_F(EdgeToLineTest, LinesAndShortCurvesStay)
{
    Cube();
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    const int nBefore = ModifyNumber(pEdge);
    ASSERT_EQ(0, hl_ApproximateEdgeToLine(m_adTol, 0.001, pEdge, -1.0, 0));
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));

    // Shorter than the point tolerance: no line.
    const double adCpnt[12] = {0, 0, 0, 1, 0, 0, 2e-5, 1, 0, 0, 4e-5, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pz));
    na::CurveHolder z(pz);
    const double adLineTol[3] = {m_adTol[0], m_adTol[1], 0.001};
    int bLine = -1;
    na::CurveHolder zLine;
    ASSERT_EQ(0, check_crv_lin(adLineTol, z.Get(), &bLine, zLine.Out()));
    EXPECT_EQ(0, bLine);
    EXPECT_EQ(nullptr, zLine.Get());
    EXPECT_EQ(1, hl_ApproximateEdgeToLine(m_adTol, 0.001, nullptr, -1.0, 0));
}

// Three edges along the x axis, (-1, 0) to (0, 0) to (1, 0) to (2, 0); the
// middle one a straight cubic whose neighbours continue it smoothly at
// both ends.
TEST_F(EdgeToLineTest, SmoothNeighboursDecideByTheirDirections)
{
    struct Case {
        const char* acName;
        int bCheckDirections;  // the special flag of the model
        double dLimit;
        bool bLine;
    };
    const Case azCase[] = {
        {"any smooth neighbour keeps the curve", 0, 2.0, false},
        {"neighbours along the line at both ends", 1, 2.0, true},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ax_SetFlagToConvertFromProeToProe(m_pzModel, c.bCheckDirections);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = zBuilder.AddVertex({i - 1.0, 0, 0});
        zBuilder.AddLineEdge(v[0], v[1]);
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(v[1], v[2]);
        zBuilder.AddLineEdge(v[2], v[3]);
        const double adCpnt[16] = {0, 0, 0, 1, 1.0 / 3, 0, 0, 1, 2.0 / 3, 0, 0, 1, 1, 0, 0, 1};
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pz));
        na::CurveHolder z(pz);
        z.Get()->clsflg = 0;
        z.Get()->type = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, z.Get()));
        ASSERT_EQ(0, TypeOf(pEdge));
        ASSERT_EQ(0, hl_ApproximateEdgeToLine(m_adTol, 0.001, pEdge, c.dLimit, 1));
        EXPECT_EQ(c.bLine, TypeOf(pEdge) == 1);
    }
    ax_SetFlagToConvertFromProeToProe(m_pzModel, 0);
}

} // namespace
