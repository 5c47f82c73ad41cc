#include "vuq_topology/face_division/ax_GetNeighborFaceAlongShell.h"

#include "vuq_topology/face_division/Ax_MakeGroupByRadian.h"
#include "vuq_topology/face_division/ShellAnalysisTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class InsidePointTest : public satest::ShellAnalysisFixture {};

// From the middle of the cube's edge 1 into the bottom face (+y), the
// cross-section being the plane x = 0.5.
TEST_F(InsidePointTest, StepIntoTheFaceEndsInTheBand)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    AX_ELEMENT* pUvc = fptest::UvcOf(zCube.vEdge.at(0), zCube.vFace.at(0));
    const double G[3] = {-1, 0, 0};
    const struct {
        const char* acName;
        double dMin, dMax;
        int bShort, bExtrapolated, bNotInside;
        double dLow, dHigh; // where Q ends, from P
    } azCase[] = {
        // Doubling steps 0.001, 0.003, ..., 0.243 land in the band.
        {"doubling", 0.2, 0.3, 0, 0, 0, 0.2, 0.3},
        // 0.243 overshoots: bisection between 0.081 and 0.243.
        {"bisected", 0.2, 0.21, 0, 1, 0, 0.2, 0.21},
        // The first step of the fitting tolerance already overshoots; a
        // point that near the curve counts as on the boundary.
        {"first step too long", 0.0002, 0.0005, 0, 0, 1, 0.0002, 0.0005},
        // Narrower than the band: held at the side y = 1.
        {"narrow face", 1.5, 2.0, 1, 1, 1, 1.0, 1.0},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        double P[3], Q[3], D[3];
        int bShort = -1, bExt = -1, bNotInside = -1;
        ASSERT_EQ(0, st_GetUvcInsidePoint(m_adTol, c.dMin, c.dMax, G, pUvc, 0.5, P, Q, D, &bShort, &bExt,
                                          &bNotInside));
        EXPECT_NEAR(0.5, P[0], 1e-12);
        EXPECT_NEAR(0.0, P[1], 1e-12);
        EXPECT_EQ(c.bShort, bShort);
        EXPECT_EQ(c.bExtrapolated, bExt);
        EXPECT_EQ(c.bNotInside, bNotInside);
        EXPECT_NEAR(0.5, Q[0], 1e-12); // in the cross-section
        EXPECT_NEAR(0.0, Q[2], 1e-12); // on the surface
        EXPECT_GE(Dist(P, Q), c.dLow - 1e-12);
        EXPECT_LE(Dist(P, Q), c.dHigh + 1e-12);
        EXPECT_NEAR(1.0, D[1], 1e-12);
    }
}

TEST_F(InsidePointTest, APointInTheHoleIsNotInside)
{
    BuildPlateWithHole();
    const double G[3] = {1, 0, 0};
    for (const auto& c : {std::make_pair(0.5, 0), std::make_pair(1.3, 1)}) {
        double Q[3];
        int bNotInside = -1;
        ASSERT_EQ(0, st_GetUvcInsidePoint(m_adTol, c.first - 0.1, c.first + 0.1, G, Uvc(0), 0.5, nullptr, Q, nullptr,
                                          nullptr, nullptr, &bNotInside));
        EXPECT_NEAR(1.5, Q[0], 1e-12);
        EXPECT_EQ(c.second, bNotInside) << "at " << Q[1];
    }
}

// With no band to land in and no convergence limit the bisection stops
// after its pass limit with the last point that was too near.
TEST_F(InsidePointTest, BisectionEndsAtItsPassLimitWithTheLowerPoint)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(b);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(zCube.vFace.at(0), &pzSurface));
    // Bottom: u along +y, v along +x.
    const double P[3] = {0.5, 0, 0}, uvP[2] = {0, 0.5}, U[3] = {0.5, 1, 0}, uvU[2] = {1, 0.5}, G[3] = {1, 0, 0};
    const double adTol[3] = {m_adTol[0], m_adTol[1], 0.0};
    double Q[3], uvQ[2];
    ASSERT_EQ(0, st_FindNbfNextPointByInterpolation(adTol, pzSurface, P, G, P, uvP, U, uvU, 0.3, 0.2999999, Q, uvQ));
    EXPECT_LT(Dist(P, Q), 0.3);
    EXPECT_GT(Dist(P, Q), 0.2999999);
    EXPECT_NEAR(Q[1], uvQ[0], 1e-12);
}

// ---- Grouping ----

TEST(MakeGroupByRadianTest, RunsAroundTheCircle)
{
    const double d = M_PI / 180.0;
    const struct {
        const char* acName;
        std::vector<double> vDeg;
        std::vector<std::vector<double>> vvWant;
    } azCase[] = {
        {"empty", {}, {}},
        {"one", {40}, {{40}}},
        {"apart", {2, 100, 200}, {{2}, {100}, {200}}},
        {"last pair", {2, 100, 195, 200}, {{2}, {100}, {195, 200}}},
        // The run through 0 is one group, from its largest angles on.
        {"wrapping", {2, 5, 200, 350, 355}, {{200}, {350, 355, 2, 5}}},
        {"all round", {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160,
                       168, 176, 184, 192, 200, 208, 216, 224, 232, 240, 248, 256, 264, 272, 280, 288, 296, 304,
                       312, 320, 328, 336, 344, 352},
         {{352, 0,   8,   16,  24,  32,  40,  48,  56,  64,  72,  80,  88,  96,  104, 112, 120, 128, 136, 144, 152,
           160, 168, 176, 184, 192, 200, 208, 216, 224, 232, 240, 248, 256, 264, 272, 280, 288, 296, 304, 312, 320,
           328, 336, 344}}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        AxUvcAngleMap zMap;
        for (double a : c.vDeg)
            zMap.emplace(a * d, nullptr);
        AxUvcAngleGroups vv;
        Ax_MakeGroupByRadian(10 * d, zMap, &vv);
        std::vector<std::vector<double>> vvGot;
        for (const auto& v : vv) {
            vvGot.emplace_back();
            for (auto it : v)
                vvGot.back().push_back(std::round(it->first / d));
        }
        EXPECT_EQ(c.vvWant, vvGot);
    }
}

// ---- Neighbours ----

using FacePair = std::pair<AX_ELEMENT*, AX_ELEMENT*>;
const FacePair kNone{nullptr, nullptr};

class NeighborFaceTest : public satest::ShellAnalysisFixture {
protected:
    // The faces of the next and previous answers, null for none.
    std::pair<AX_ELEMENT*, AX_ELEMENT*> Ask(size_t iFace, double dAngleLimit,
                                             const st_ElementIdSet* pzStop = nullptr)
    {
        AX_ELEMENT* pNext = &m_zSentinel;
        AX_ELEMENT* pPrev = &m_zSentinel;
        EXPECT_EQ(0, ax_GetNeighborFaceAlongShell(m_adTol, dAngleLimit, Uvc(iFace), pzStop, &pNext, &pPrev));
        return {FaceOf(pNext), FaceOf(pPrev)};
    }
    static AX_ELEMENT* FaceOf(AX_ELEMENT* pUvc)
    {
        return pUvc == nullptr ? nullptr
                               : satest::BrepHandleOf(satest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetLoop()->GetFace());
    }
    AX_ELEMENT m_zSentinel{};
};

TEST_F(NeighborFaceTest, AManifoldEdgeHasNoAnswer)
{
    BuildFan({0, 90}, {1, -1});
    EXPECT_EQ(kNone, Ask(0, 0));
}

// Seen from +z the positive sense of a face that runs the edge upwards is
// clockwise; a face used with direction -1 turns it round.
TEST_F(NeighborFaceTest, ThreeFacesAt120DegreesFollowTheAskingFacesSense)
{
    BuildFan({0, 120, 240}, {1, 1, 1});
    EXPECT_EQ(std::make_pair(m_vFace[2], m_vFace[1]), Ask(0, 0));
    EXPECT_EQ(std::make_pair(m_vFace[0], m_vFace[2]), Ask(1, 0));
    SetFaceUseDirection(m_vFace[0], -1);
    EXPECT_EQ(std::make_pair(m_vFace[1], m_vFace[2]), Ask(0, 0));
    // A precise search gives the same for faces this far apart.
    EXPECT_EQ(std::make_pair(m_vFace[1], m_vFace[2]), Ask(0, 5));

    // The inside points of all three lie in the edge's cross-section.
    const double G[3] = {0, 0, 1};
    for (size_t i = 0; i < 3; ++i) {
        double P[3], Q[3];
        ASSERT_EQ(0, st_GetUvcInsidePoint(m_adTol, 0.01, 0.1, G, Uvc(i), 0.5, P, Q, nullptr, nullptr, nullptr,
                                          nullptr));
        EXPECT_NEAR(0.5, P[2], 1e-12);
        EXPECT_NEAR(0.5, Q[2], 1e-12);
    }
}

TEST_F(NeighborFaceTest, StopFacesAreLeftOutOfTheChoice)
{
    BuildFan({0, 120, 240}, {1, 1, 1});
    const st_ElementIdSet zStop{m_vFace[2]};
    // Two faces left: the other one both ways.
    EXPECT_EQ(std::make_pair(m_vFace[1], m_vFace[1]), Ask(0, 0, &zStop));
}

// A face 20 degrees from the asking one: ambiguous under a limit of 30,
// fine under one of 10.
TEST_F(NeighborFaceTest, AFaceCloserThanTheAngleLimitDropsBothAnswers)
{
    BuildFan({0, 20, 180}, {1, 1, 1});
    EXPECT_EQ(kNone, Ask(0, 30));
    EXPECT_EQ(std::make_pair(m_vFace[2], m_vFace[1]), Ask(0, 10));
    EXPECT_EQ(std::make_pair(m_vFace[2], m_vFace[1]), Ask(0, 0));
}

// Faces at 0 and 3 degrees share a coarse group through angle 0; their far
// inside points part, and the group's span ends at the asking face, so the
// next group joins: the face at 240 degrees one way, the one at 3 the
// other.
TEST_F(NeighborFaceTest, AGroupThroughAngleZeroIsSplitByFarInsidePoints)
{
    BuildFan({0, 3, 120, 240}, {1, 1, 1, 1});
    EXPECT_EQ(std::make_pair(m_vFace[3], m_vFace[1]), Ask(0, 0));
    EXPECT_EQ(std::make_pair(m_vFace[3], m_vFace[1]), Ask(0, 1));
    // From the face at 3 degrees the face at 0 is next, 3 degrees on.
    EXPECT_EQ(std::make_pair(m_vFace[0], m_vFace[2]), Ask(1, 0));
}

// Two faces on top of each other never part: they keep one direction, the
// copy lies no angle away, and a precise search finds that ambiguous.
TEST_F(NeighborFaceTest, ADoubleSheetKeepsOneDirection)
{
    BuildFan({0, 0, 120}, {1, 1, 1});
    EXPECT_EQ(std::make_pair(m_vFace[1], m_vFace[2]), Ask(0, 0));
    EXPECT_EQ(kNone, Ask(0, 1));
}

} // namespace
