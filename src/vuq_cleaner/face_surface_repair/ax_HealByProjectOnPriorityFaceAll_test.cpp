// Projection of gap edges onto the face with priority, on the box of typed
// planes 2 x 1 x 1 (model tolerances: 0.01 coincidence, 0.001 fit): its
// upright edge (0,0,0)-(0,0,1) lies between the front face (y = 0, boundary
// length 6) and the left face (x = 0, length 4). Drifted by 0.05 off one of
// them, its curve leaves that face's surface, whose UV curve is then gap
// marked.
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectOnPriorityFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectVeryLargeFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/st_ProjectionPriority.h"

#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using healtest::P3;

constexpr double kMove = 0.05;

class ProjectOnPriorityFaceTest : public healtest::HealBodyFixture {
public:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Upright() const { return m_zCube.vEdge.at(8); }
    AX_ELEMENT* Front() const { return m_zCube.vFace.at(2); }
    AX_ELEMENT* Left() const { return m_zCube.vFace.at(5); }
    AX_ELEMENT* UvcOn(AX_ELEMENT* pFace) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFromFaceAndEdge(pFace, Upright(), &p));
        return p;
    }

    // The box of planes with the lengths d, its upright edge moved by m.
    void Box(const P3& d, const P3& m = {0, 0, 0})
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddBox(zBuilder, {0, 0, 0}, {d[0], d[1], d[2]});
        for (AX_ELEMENT* pTSur : m_zCube.vTSur) {
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
            ASSERT_EQ(0, ac_SetNbfType(pz, 1));
            ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pz));
        }
        if (m[0] != 0 || m[1] != 0 || m[2] != 0)
            Drift(Upright(), m);
    }

protected:

    // The gap marks of the edge's two UV curves measured afresh: 1 each
    // where the edge leaves the face's surface.
    std::pair<int, int> Marks() const
    {
        int aiMark[2] = {-9, -9};
        AX_ELEMENT* apUvc[2] = {UvcOn(Front()), UvcOn(Left())};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(0, ax_RemoveGapUvcMark(apUvc[i]));
            int bMarked = 0;
            EXPECT_LE(hl_IsGapMarkedUvc(apUvc[i], &bMarked), 0);
            aiMark[i] = bMarked;
        }
        return {aiMark[0], aiMark[1]};
    }

    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
};

// The front face is the longer of the two planes: an edge drifted off it is
// projected back onto it, through the body and the model entry alike; the
// edge then lies on both faces and neither UV curve is gap marked.
TEST_F(ProjectOnPriorityFaceTest, AnEdgeOffTheLongerFaceIsProjectedOntoIt)
{
    struct Case {
        const char* acName;
        std::function<int(ProjectOnPriorityFaceTest&)> fnRun;
    };
    const Case azCase[] = {
        {"body", [](ProjectOnPriorityFaceTest& t) { return ax_HealByProjectOnPriorityFaceInBody(t.Body()); }},
        {"model", [](ProjectOnPriorityFaceTest&) { return ax_HealByProjectOnPriorityFaceAll(); }},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Box({2, 1, 1}, {0, kMove, 0});
        ASSERT_NEAR(kMove, SurfaceGap(Upright()), 1e-9);
        EXPECT_EQ(0, c.fnRun(*this));
        EXPECT_EQ(0, Errors());
        EXPECT_LT(SurfaceGap(Upright()), 1e-6);
        const P3 m = CurvePoint(Upright(), 0.5);
        EXPECT_LT(healtest::Dist(m.data(), P3{0, 0, 0.5}.data()), 1e-6);
        EXPECT_EQ(std::make_pair(0, 0), Marks());
    }
}

// Two faces alike: the edge is projected only where its two UV curves
// already meet within tolerance 0 (the gap rule passes it over to the next
// rule, the face's own priority); farther apart it is left (see below).
TEST_F(ProjectOnPriorityFaceTest, EqualFacesProjectOnlyAGapBelowToleranceZero)
{
    const double dSmall = 0.005;
    Box({1, 1, 1}, {0, dSmall, 0});
    ASSERT_EQ(std::make_pair(1, 0), Marks());
    EXPECT_EQ(0, ax_HealByProjectOnPriorityFaceInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_LT(SurfaceGap(Upright()), 1e-6);
    EXPECT_EQ(std::make_pair(0, 0), Marks());
}

// Two gap edges that follow each other in the front face's loop (the
// upright one and the one along the bottom, the front face the longest of
// the box 2 x 0.5 x 1) are projected twice, with the terminal fitting in
// between; both end on the front plane.
TEST_F(ProjectOnPriorityFaceTest, NeighbouringGapEdgesAreBothProjected)
{
    Box({2, 0.5, 1}, {0, kMove, 0});
    AX_ELEMENT* pUvc = UvcOn(Front());
    AX_ELEMENT* pNext = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInLoop(pUvc, &pNext));
    AX_ELEMENT* pSecond = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pNext, &pSecond));
    ASSERT_NE(Upright(), pSecond);
    Drift(pSecond, {0, kMove, 0});
    ASSERT_NEAR(kMove, SurfaceGap(pSecond), 1e-9);
    EXPECT_EQ(0, ax_HealByProjectOnPriorityFaceInBody(Body()));
    EXPECT_EQ(0, Errors());
    for (AX_ELEMENT* pEdge : {Upright(), pSecond}) {
        EXPECT_LT(SurfaceGap(pEdge), 1e-6);
        EXPECT_NEAR(0.0, CurvePoint(pEdge, 0.5)[1], 1e-9);
    }
}

// Where the face with the gap loses the priority rules, or its edge may not
// change, nothing is projected: the edge keeps its curve and the faces
// their surfaces.
TEST_F(ProjectOnPriorityFaceTest, ARejectedProjectionLeavesTheFacesAsTheyWere)
{
    struct Case {
        const char* acName;
        P3 zBox, zMove;
        std::function<void(ProjectOnPriorityFaceTest&)> fnMark;
    };
    const Case azCase[] = {
        {"off the shorter face", {2, 1, 1}, {kMove, 0, 0}, nullptr},
        // Equal faces: the UV curves lie farther apart than tolerance 0.
        {"equal faces", {1, 1, 1}, {0, kMove, 0}, nullptr},
        {"edge forbidden to change", {2, 1, 1}, {0, kMove, 0},
         [](ProjectOnPriorityFaceTest& t) { ASSERT_EQ(0, ax_MarkForbidChangeEdge(t.Upright())); }},
        {"face forbidden to change", {2, 1, 1}, {0, kMove, 0},
         [](ProjectOnPriorityFaceTest& t) { ASSERT_EQ(0, ax_MarkForbidChangeFace(t.Front())); }},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Box(c.zBox, c.zMove);
        if (c.fnMark)
            c.fnMark(*this);
        const P3 zBefore = CurvePoint(Upright(), 0.5);
        const std::pair<int, int> zMarks = Marks();
        MeasureHealMarks();
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, ax_HealByProjectOnPriorityFaceInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_LT(healtest::Dist(CurvePoint(Upright(), 0.5).data(), zBefore.data()), 1e-12);
        EXPECT_TRUE(vBefore == Archive());
        EXPECT_EQ(zMarks, Marks());
    }
}

// A face made by the conversion (creation status 3) wins whatever its
// size: the edge drifted off the shorter left face goes back onto it.
TEST_F(ProjectOnPriorityFaceTest, AFaceCreatedWithStatusThreeAlwaysWins)
{
    Box({2, 1, 1}, {kMove, 0, 0});
    ASSERT_EQ(0, ax_SetFaceCreateStatus(Left(), 3));
    EXPECT_EQ(0, ax_HealByProjectOnPriorityFaceInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_LT(SurfaceGap(Upright()), 1e-6);
    EXPECT_EQ(std::make_pair(0, 0), Marks());
}

// The clean box, measured beforehand, keeps its archive under both
// variants; a box this small is no very large face either when drifted.
TEST_F(ProjectOnPriorityFaceTest, TheCleanBoxIsLeftAsItWas)
{
    for (const P3& m : {P3{0, 0, 0}, P3{0, kMove, 0}}) {
        Box({2, 1, 1}, m);
        MeasureHealMarks();
        const axtest::BrepArchiveBytes vBefore = Archive();
        if (m[1] == 0) {
            EXPECT_EQ(0, ax_HealByProjectOnPriorityFaceInBody(Body()));
            EXPECT_EQ(0, ax_HealByProjectOnPriorityFaceAll());
        }
        EXPECT_EQ(0, ax_HealByProjectVeryLargeFaceInBody(Body()));
        EXPECT_EQ(0, ax_HealByProjectVeryLargeFaceAll());
        EXPECT_EQ(0, Errors());
        EXPECT_TRUE(vBefore == Archive());
    }
    EXPECT_EQ(1, ax_HealByProjectOnPriorityFaceInBody(nullptr));
    EXPECT_EQ(1, ax_HealByProjectVeryLargeFaceInBody(nullptr));
    EXPECT_EQ(2, Errors());
}

// One free plane face (z = 0) bounded by a regular polygon whose first edge
// is lifted 0.05 off the plane. A free edge has no other face to lose to, so
// the face wins wherever the size tests let the very-large-face variant
// look at it: an outer loop at least 150 long with at least 10 edges. The
// loop length is the plain sum of the edge lengths (150.5 counts).
TEST_F(ProjectOnPriorityFaceTest, VeryLargeFacesAreThoseWithLongManyEdgedLoops)
{
    struct Case {
        const char* acName;
        int nSide;
        double dPerimeter;
        bool bProjected;
    };
    const Case azCase[] = {
        {"10 edges, 150.5 long", 10, 150.5, true},
        {"10 edges, 149.5 long", 10, 149.5, false},
        {"9 edges, 160 long", 9, 160.0, false},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double r = c.dPerimeter / (2.0 * c.nSide * std::sin(M_PI / c.nSide)), h = 30.0;
        std::vector<AX_ELEMENT*> vVertex, vEdge;
        std::vector<std::array<double, 2>> vUv;
        for (int i = 0; i < c.nSide; ++i) {
            const double a = 2.0 * M_PI * i / c.nSide, x = r * std::cos(a), y = r * std::sin(a);
            vVertex.push_back(b.AddVertex({x, y, 0}));
            vUv.push_back({(x + h) / (2 * h), (y + h) / (2 * h)});
        }
        std::vector<fptest::UvcUse> vUse;
        for (int i = 0; i < c.nSide; ++i) {
            const int k = (i + 1) % c.nSide;
            vEdge.push_back(b.AddLineEdge(vVertex[i], vVertex[k]));
            vUse.push_back({vEdge.back(), 1, vUv[i], vUv[k], 0});
        }
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        geotest::SurfacePtr pzPlane = geotest::Plane({-h, -h, 0}, {2 * h, 0, 0}, {0, 2 * h, 0});
        ASSERT_EQ(0, ac_SetNbfType(pzPlane.get(), 1));
        ASSERT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzPlane.get()));
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, std::move(pzPlane), vUse);
        AX_ELEMENT* pOuter = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(pFace, &pOuter));
        ASSERT_NE(nullptr, pOuter);
        double dLength = 0.0;
        ASSERT_EQ(0, st_FaceBoundaryLength(pFace, 1, &dLength));
        ASSERT_NEAR(c.dPerimeter, dLength, 1e-6);
        Drift(vEdge[0], {0, 0, kMove});
        ASSERT_NEAR(kMove, SurfaceGap(vEdge[0]), 1e-9);
        EXPECT_EQ(0, ax_HealByProjectVeryLargeFaceInBody(Body()));
        EXPECT_EQ(0, Errors());
        EXPECT_NEAR(c.bProjected ? 0.0 : kMove, CurvePoint(vEdge[0], 0.5)[2], 1e-6);
    }
}

// The rules of the cascade on their own, against hand-worked values.
TEST_F(ProjectOnPriorityFaceTest, RulesOfTheCascade)
{
    Box({2, 1, 1});
    double d = -1.0;
    ASSERT_EQ(0, st_FaceBoundaryLength(Front(), 0, &d));
    EXPECT_NEAR(6.0, d, 1e-9);
    ASSERT_EQ(0, st_FaceBoundaryLength(Left(), 1, &d));
    EXPECT_NEAR(4.0, d, 1e-9);

    // Surface kinds by rank: a plane over a cylinder over a revolution over
    // a free form.
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(Front(), &pz));
    int iType = -9;
    ASSERT_EQ(0, ac_GetNbfType(pz, &iType));
    const struct {
        int iType, iRank;
    } azRank[] = {{0, 0}, {1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 2}, {8, 0}, {9, 0}};
    for (const auto& z : azRank) {
        ASSERT_EQ(0, ac_SetNbfType(pz, z.iType));
        int iRank = -1;
        EXPECT_EQ(0, st_GetNbfTypePriority(pz, &iRank));
        EXPECT_EQ(z.iRank, iRank) << z.iType;
    }
    ASSERT_EQ(0, ac_SetNbfType(pz, iType));

    int i = -9;
    EXPECT_EQ(0, st_CheckPriorityByLoopLength(6.0, 4.0, &i));
    EXPECT_EQ(1, i);
    EXPECT_EQ(0, st_CheckPriorityByLoopLength(4.0, 4.0, &i));
    EXPECT_EQ(0, i);

    // The size limit: the largest of tolerances 5 and 6 and the two
    // special tolerances at their defaults (-1).
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.1));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.2));
    const struct {
        double dFace, dNeighbour;
        int iResult;
    } azSize[] = {
        {1.9, 40.1, 0}, {1.9, 40.0, -1}, {2.0, 40.1, -1}, {40.1, 1.9, 1}, {40.0, 1.9, -1}, {40.1, 2.0, -1},
    };
    for (const auto& z : azSize) {
        EXPECT_EQ(0, st_CheckPriorityByTooSmallFace(z.dFace, z.dNeighbour, &i));
        EXPECT_EQ(z.iResult, i) << z.dFace << " " << z.dNeighbour;
    }
    // The box's corners are right angles: no face has a sharp connection at
    // the upright edge's vertices, and its UV curves lie on their planes.
    i = -9;
    EXPECT_EQ(0, st_CheckPriorityByAcuteConnectionOfEdgesInLoop(Front(), UvcOn(Front()), &i));
    EXPECT_EQ(0, i);
    int bAccurate = -1;
    EXPECT_EQ(0, st_IsAccurateUvc(UvcOn(Left()), &bAccurate));
    EXPECT_EQ(1, bAccurate);

    EXPECT_EQ(1, st_CheckPriorityByLoopLength(1.0, 2.0, nullptr));
    EXPECT_EQ(1, Errors());
}

}  // namespace
