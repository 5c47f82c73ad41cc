// The seam edges of a loop: a cylinder face whose loop runs up its seam
// edge and back down lists that edge once; a loop without such an edge lists
// nothing and hands back no array.
#include "vuq_topology/seam_pole/ax_clnsem.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_topology/seam_pole/ax_EdgeIsOnSeam.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_stfcpu.h"

#include "vuq_seam/SeamTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include "nurbs/nw/nw_eval.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

class SeamEdgesInLoop : public seamtest::SeamFaceFixture {
protected:
    std::vector<AX_ELEMENT*> SeamEdgesOf(AX_ELEMENT* pFace, bool* pbNullArray)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            int n = -1;
            AX_ELEMENT* apStale[1] = {nullptr};
            AX_ELEMENT** ap = apStale;  // must be replaced
            EXPECT_EQ(0, ax_GetSeamEdgesInLoop(pLoop, &n, &ap));
            *pbNullArray = ap == nullptr;
            v.insert(v.end(), ap, ap + n);
            ax_free(reinterpret_cast<void**>(&ap));
        }
        return v;
    }
};

TEST_F(SeamEdgesInLoop, AnEdgeUsedBothWaysIsListedOnce)
{
    BuildSeamCylinder();
    bool bNull = true;
    const std::vector<AX_ELEMENT*> v = SeamEdgesOf(m_pUpper, &bNull);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(m_pShared, v[0]);
    EXPECT_FALSE(bNull);

    AX_ELEMENT* pPart = BuildCylinderPart(M_PI / 4, 3 * M_PI / 4, false);
    EXPECT_TRUE(SeamEdgesOf(pPart, &bNull).empty());
    EXPECT_TRUE(bNull);

    QrvErrorLogScope log;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(1, ax_GetSeamEdgesInLoop(nullptr, &n, &ap));
}

using P3 = std::array<double, 3>;

P3 EdgeCurvePoint(AX_ELEMENT* pEdge, double dFraction)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    P3 p{};
    if (pz == nullptr)
        return p;
    const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
    const ZB_TOL zTol{1e-7, 1e-14, 1e-7};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, a + dFraction * (b - a), pz, p.data(), nullptr, nullptr));
    return p;
}

// The seam edge and its UV curves lie on the closing line (angle 0) of the
// cylinder, closed in u; the bottom circle's UV curve (flag 1) does not.
TEST_F(SeamEdgesInLoop, SeamTestsFollowTheClosedDirection)
{
    BuildSeamCylinder();
    int bOn = -1;
    EXPECT_EQ(0, ax_EdgeIsOnSeam(m_pShared, &bOn));
    EXPECT_EQ(1, bOn);
    AX_ELEMENT* pLoop = axtest::BrepListOf(m_pUpper, AX_LIST_FACE_LOOP).front();
    AX_ELEMENT* pBottomUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).front();
    EXPECT_EQ(0, ax_UvcIsOnSeam(pBottomUvc, &bOn));
    EXPECT_EQ(0, bOn);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_EdgeIsOnSeam(m_pShared, nullptr));
    EXPECT_EQ(1, ax_UvcIsOnSeam(pBottomUvc, nullptr));
}

// A seam edge 0.005 off the closing line x = 2, y = 0 is pulled onto it:
// its curve runs along the line between the seam's vertices. A seam edge
// on the line is left as it is (same curve record).
TEST_F(SeamEdgesInLoop, StrayingSeamEdgeIsPulledOntoTheSeam)
{
    BuildSeamCylinder();
    NW_CURVE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_pShared, &pzBefore));
    EXPECT_EQ(0, ax_clnsem(m_pUpper, 0));
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_pShared, &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter);

    fptest::SetEdgeCurve(m_pShared, geotest::Line({2.005, 0, 0}, {2.005, 0, 1}));
    ASSERT_EQ(0, ax_clnsem(m_pUpper, 0));
    for (double f : {0.0, 0.3, 0.5, 1.0}) {
        const P3 p = EdgeCurvePoint(m_pShared, f);
        EXPECT_NEAR(2.0, p[0], 1e-6) << f;
        EXPECT_NEAR(0.0, p[1], 1e-6) << f;
        EXPECT_NEAR(f, p[2], 1e-6) << f;
    }
    const double adWant[2][3] = {{2, 0, 0}, {2, 0, 1}};
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pV = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertex(m_pShared, k + 1, &pV));
        double ad[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(pV, ad));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(adWant[k][i], ad[i], 1e-6);
    }
    EXPECT_EQ(1, ax_clnsem(nullptr, 0));
}

} // namespace

namespace {

using uvtest::PI;

// Half of the unit circle at height z, from angle a to a + pi, over [0, 1];
// its end lifted by dLift.
NW_CURVE* HalfCircleAt(double a, double z, double dLift)
{
    const double s = std::sqrt(0.5);
    std::vector<double> vd;
    for (int i = 0; i < 5; ++i) {
        const double t = a + i * PI / 4, w = i % 2 == 1 ? s : 1.0, r = i % 2 == 1 ? std::sqrt(2.0) : 1.0;
        const double h = i == 4 ? z + dLift : z;
        for (double d : {r * std::cos(t) * w, r * std::sin(t) * w, h * w, w})
            vd.push_back(d);
    }
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 5, vd.data(), adKnot, 3, 1, &pz));
    return pz;
}

// Two seamed cylinder faces stacked on the middle circle z = 1, which is
// made of two half arcs (edges 2 from angle 0 and 3 from pi): the lower
// face L on z 0..1 (seam edge 1), the upper face U on z 1..2 (seam edge
// 4). The second arc ends dLift above the seam vertex (1, 0, 1), which
// joins four edge ends: it reaches the vertex from U's side only across
// U's bottom side.
class StepOverSeamTest : public uvtest::UvFaceFixture {
protected:
    void Build(double dLift)
    {
        NF_SURFACE* pzUpper = uvtest::FullCylinder(1.0, 1.0);
        for (int i = 0; i < pzUpper->ucpnt * pzUpper->vcpnt; ++i)
            pzUpper->cpnt[4 * i + 2] += pzUpper->cpnt[4 * i + 3];  // z + 1, homogeneous
        const std::vector<P3> v = {{1, 0, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, 2}};
        m_pzBody = NewFaces({uvtest::FullCylinder(1.0, 1.0), pzUpper}, v,
                            {{0, 0, uvtest::Circle(1.0, 0.0)},
                             {0, 1, uvtest::Line(v[0], v[1])},
                             {1, 2, HalfCircleAt(0, 1, 0)},
                             {2, 1, HalfCircleAt(PI, 1, dLift)},
                             {1, 3, uvtest::Line(v[1], v[3])},
                             {3, 3, uvtest::Circle(1.0, 2.0)}},
                            {{{{0, 1}, {1, 1}, {3, -1}, {2, -1}, {1, -1}}},
                             {{{2, 1}, {3, 1}, {4, 1}, {5, -1}, {4, -1}}}});
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        for (AX_ELEMENT* pFace : m_vFaces) {
            ASSERT_EQ(0, ax_stfcpu(pFace));
            ASSERT_EQ(0, ax_SetBoundaryFlagToFace(adTol, pFace));
        }
        // The arcs lie on U's bottom side and L's top side as their data
        // say, the lifted end notwithstanding.
        for (size_t f = 0; f < 2; ++f)
            for (AX_ELEMENT* pUvc : UvcsOf(axtest::BrepListOf(m_vFaces[f], AX_LIST_FACE_LOOP).front())) {
                AX_ELEMENT* pEdge = nullptr;
                ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                if (pEdge == m_vEdge[2] || pEdge == m_vEdge[3]) {
                    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, f == 0 ? 12 : 11));
                }
            }
        m_pMiddle = EndOf(m_vEdge[1]);
    }
    static AX_ELEMENT* StartOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertex(pEdge, 1, &p));
        return p;
    }
    static AX_ELEMENT* EndOf(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertex(pEdge, 2, &p));
        return p;
    }
    static P3 PointOf(AX_ELEMENT* pVertex)
    {
        P3 a{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, a.data()));
        return a;
    }
    // Each UV curve's loop-end vertex is the next one's loop-start vertex.
    static void ExpectChained(AX_ELEMENT* pFace)
    {
        const std::vector<AX_ELEMENT*> v = UvcsOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front());
        for (size_t i = 0; i < v.size(); ++i) {
            AX_ELEMENT *pEa = nullptr, *pEb = nullptr;
            int iA = 0, iB = 0;
            ASSERT_EQ(0, ax_GetUvcEdge(v[i], &pEa));
            ASSERT_EQ(0, ax_GetUvcEdge(v[(i + 1) % v.size()], &pEb));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(v[i], &iA));
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(v[(i + 1) % v.size()], &iB));
            EXPECT_EQ(iA == 1 ? EndOf(pEa) : StartOf(pEa), iB == 1 ? StartOf(pEb) : EndOf(pEb)) << "after " << i;
        }
    }
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pMiddle = nullptr;
};

// The arc end off the seam vertex gets a short edge of its own along the
// seam line: the seam vertex is split into one at (1, 0, 1), where the first
// arc starts, and one at the arc's end; the lower seam edge ends at the
// lower of the two, the upper one starts at the higher, and the short edge
// between them joins both loops, which stay closed. (Above the vertex the
// arc reaches it across U's bottom side, below it across L's top side.)
TEST_F(StepOverSeamTest, ArcEndOffTheSeamVertexGetsAnEdgeOfItsOwn)
{
    for (double dLift : {0.1, -0.1}) {
        SCOPED_TRACE(dLift);
        Build(dLift);
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
        ASSERT_EQ(0, ax_clnsem(m_vFaces[0], 0));
        EXPECT_EQ(nEdge + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(nVertex + 1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        AX_ELEMENT* pAtVertex = StartOf(m_vEdge[2]);
        AX_ELEMENT* pAtArcEnd = EndOf(m_vEdge[3]);
        ASSERT_NE(pAtVertex, pAtArcEnd);
        EXPECT_NEAR(1.0, PointOf(pAtVertex)[2], 1e-9);
        EXPECT_NEAR(1.0 + dLift, PointOf(pAtArcEnd)[2], 1e-9);
        EXPECT_EQ(dLift > 0 ? pAtVertex : pAtArcEnd, EndOf(m_vEdge[1]));
        EXPECT_EQ(dLift > 0 ? pAtArcEnd : pAtVertex, StartOf(m_vEdge[4]));
        for (AX_ELEMENT* pFace : m_vFaces) {
            EXPECT_EQ(6u, UvcsOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front()).size());
            ExpectChained(pFace);
        }
    }
}

// An arc end that meets its vertex, or one whose UV curves lie on no side
// of the surfaces, is left alone: nothing changes.
TEST_F(StepOverSeamTest, OtherEndsAreLeftAlone)
{
    for (double dLift : {0.0, 0.1}) {
        SCOPED_TRACE(dLift);
        Build(dLift);
        if (dLift != 0.0) {
            for (AX_ELEMENT* pFace : m_vFaces)
                for (AX_ELEMENT* pUvc : UvcsOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front()))
                    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 0));
        }
        const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        const int nVertex = axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX);
        ASSERT_EQ(0, ax_clnsem(m_vFaces[0], 0));
        EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_EQ(m_pMiddle, EndOf(m_vEdge[3]));
    }
}

} // namespace
