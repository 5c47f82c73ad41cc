// The queries of closed fillets: pseudo roundings told by the chord and
// tangent angles of circular arcs (an arc of sweep h leaves its chord at
// h / 2, its end tangent turns by h), the reach of neighbouring fillets,
// and the non-fillet faces around a face of a factory-built body.
#include "vuq_simplify/fillet_removal/st_ClosedFilletQueries.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "testing/ErrorLogScope.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr double kDeg = M_PI / 180.0;

class ClosedFilletQueriesTest : public fillettest::FilletFacesFixture {
protected:
    static std::vector<AX_ELEMENT*> LoopUvcs(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstLoop(pzFace, &pzLoop));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetLoopAllUVc(pzLoop, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static AX_ELEMENT* FaceAcross(AX_ELEMENT* pzUvc)
    {
        AX_ELEMENT *pzNext = nullptr, *pzFace = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdge(pzUvc, &pzNext));
        EXPECT_EQ(0, ax_GetUvcFace(pzNext, &pzFace));
        return pzFace;
    }
    std::vector<AX_ELEMENT*> Neighbors(AX_ELEMENT* pzFace)
    {
        QVector* pzVector = nullptr;
        EXPECT_EQ(0, ax_QVectorNew(&pzVector, sizeof(AX_ELEMENT*)));
        EXPECT_EQ(0, st_CollectNeighborFaces(pzFace, pzVector));
        std::vector<AX_ELEMENT*> v(ax_QVectorGetSize(pzVector));
        for (int i = 0; i < static_cast<int>(v.size()); ++i)
            EXPECT_EQ(0, ax_QVectorGet(pzVector, i, &v[i]));
        ax_QVectorDelete(&pzVector);
        return v;
    }
};

TEST_F(ClosedFilletQueriesTest, PseudoRoundingArcs)
{
    double adTol[3];
    Tol(adTol);
    const struct {
        const char* acName;
        double dSweep;  // degrees
        bool bRounding;
    } aCase[] = {
        {"quarter circle: chord at 45", 90, false},
        {"semicircle: chord at 90", 180, false},
        {"200 degrees: chord at 100, end tangent against the start", 200, false},
        {"300 degrees: chord at 150, end tangent at 60", 300, true},
        {"330 degrees: chord at 165, end tangent at 30", 330, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr p = geotest::Arc({1, 2, 3}, 2.0, 0.3, 0.3 + c.dSweep * kDeg, 4);
        ASSERT_TRUE(p);
        EXPECT_EQ(c.bRounding, st_IsPseudoRoundingCurve(adTol, p.get()));
    }
    // A straight line leaves along its chord.
    geotest::CurvePtr pLine = geotest::Line({0, 0, 0}, {1, 1, 0});
    EXPECT_FALSE(st_IsPseudoRoundingCurve(adTol, pLine.get()));
    // A full circle has no chord to measure.
    geotest::CurvePtr pCircle = geotest::Arc({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4);
    EXPECT_FALSE(st_IsPseudoRoundingCurve(adTol, pCircle.get()));
}

TEST_F(ClosedFilletQueriesTest, UnreadableCurveThrows)
{
    double adTol[3];
    Tol(adTol);
    QrvErrorLogScope zLog;
    EXPECT_THROW(st_IsPseudoRoundingCurve(adTol, nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_IsPseudoRoundingCurve", "gm_GetNbcTerminals"));
    erClear();
}

// The top face of the drilled plate borders its four sides and the hole
// wall; the hole wall borders the top, the bottom and, across its seam,
// itself, each once although the seam edge gives it twice.
TEST_F(ClosedFilletQueriesTest, NonFilletNeighbours)
{
    AX_ELEMENT* pzWall = Plate(0.3);
    ASSERT_NE(nullptr, pzWall);
    const std::vector<AX_ELEMENT*> vWall = Neighbors(pzWall);
    EXPECT_EQ(3u, vWall.size());
    EXPECT_EQ(3u, std::set<AX_ELEMENT*>(vWall.begin(), vWall.end()).size());
    EXPECT_NE(vWall.end(), std::find(vWall.begin(), vWall.end(), pzWall));
    int nChecked = 0;
    for (AX_ELEMENT* pzNeighbor : vWall) {
        if (pzNeighbor == pzWall)
            continue;
        ++nChecked;
        const std::vector<AX_ELEMENT*> v = Neighbors(pzNeighbor);
        EXPECT_EQ(5u, v.size());
        EXPECT_EQ(5u, std::set<AX_ELEMENT*>(v.begin(), v.end()).size());
        EXPECT_NE(v.end(), std::find(v.begin(), v.end(), pzWall));
    }
    EXPECT_EQ(2, nChecked);
}

// No fillet beyond the uv curves of a plain face: -1.
TEST_F(ClosedFilletQueriesTest, NoNeighbourFilletReach)
{
    AX_ELEMENT* pzWall = Plate(0.3);
    std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzWall);
    const int nUvc = static_cast<int>(vUvc.size());
    AX_ELEMENT** apzUvc = vUvc.data();
    double d = 7;
    EXPECT_EQ(0, st_GetMaxDisplacementOfNeighborFillet(pzWall, nUvc, apzUvc, &d));
    EXPECT_EQ(-1.0, d);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetMaxDisplacementOfNeighborFillet(pzWall, nUvc, apzUvc, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_GetMaxDisplacementOfNeighborFillet", "pdSideFilletDisplacement"));
    erClear();
}

// The rounded box edge recorded as a fillet face of radius 0.4 and a
// quarter turn, its two straight uv curves its sides, its arcs its ends:
// the faces across a side see its reach r x angle, the end faces see none,
// and no face counts it among its non-fillet neighbours.
TEST_F(ClosedFilletQueriesTest, ReachOfTheRoundedEdge)
{
    const double f = 0.4;
    AX_ELEMENT* pzFillet = Box(f);
    ASSERT_NE(nullptr, pzFillet);
    const std::vector<AX_ELEMENT*> vUvc = LoopUvcs(pzFillet);
    ASSERT_EQ(4u, vUvc.size());
    // Loop order: arc at x = 0, top line, arc at x = 2, back line.
    std::vector<AX_ELEMENT*> vNeighbor;
    for (AX_ELEMENT* pzUvc : vUvc)
        vNeighbor.push_back(FaceAcross(pzUvc));
    for (AX_ELEMENT* pz : vNeighbor) {
        const std::vector<AX_ELEMENT*> v = Neighbors(pz);
        EXPECT_NE(v.end(), std::find(v.begin(), v.end(), pzFillet));
    }
    AX_ELEMENT* const apzSide1[2] = {vUvc[1], vUvc[1]};
    AX_ELEMENT* const apzSide2[2] = {vUvc[3], vUvc[3]};
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc[0], &apzEnd[0]));
    ASSERT_EQ(0, ax_GetUvcEdge(vUvc[2], &apzEnd[1]));
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(pzFillet, 0, f, f, 0.5 * M_PI, 0.0, 0.0, 1, apzSide1, 1, apzSide2, apzEnd,
                                         1, nullptr));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::vector<AX_ELEMENT*> vOwn = LoopUvcs(vNeighbor[i]);
        double d = 7;
        ASSERT_EQ(0, st_GetMaxDisplacementOfNeighborFillet(vNeighbor[i], static_cast<int>(vOwn.size()), vOwn.data(),
                                                           &d));
        EXPECT_NEAR(i % 2 == 1 ? f * 0.5 * M_PI : -1.0, d, 1e-12);
        const std::vector<AX_ELEMENT*> v = Neighbors(vNeighbor[i]);
        EXPECT_EQ(v.end(), std::find(v.begin(), v.end(), pzFillet));
    }
}

}  // namespace
