#include "vuq_simplify/fillet_recognition/fillets/sp_DivideFilletFaceWithLargeAngle.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_DivideFilletRun.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_topology/face_division/RevolutionFaceTestSupport.h"

#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using revtest::PI;

// A fillet band of radius 2 about the z axis sweeping 270 degrees: the lower
// face over heights 0 .. 1 and, when asked, the upper one over 1 .. 2, which
// shares the arc at height 1 with it. Exact uv lines on the full cylinder
// (u the angle, v the height).
class LargeAngleDivisionTest : public revtest::RevolutionFaceFixture {
protected:
    static constexpr double kR = 2.0;
    static constexpr double kA = 1.5 * 3.14159265358979323846;

    void TearDown() override
    {
        for (NF_SURFACE*& pz : m_vpzSurface)
            nfFreNbf(&pz);
        RevolutionFaceFixture::TearDown();
    }

    // dSplit > 0: the lower arc has a vertex at that angle.
    void BuildBand(bool bTwoFaces, double dSplit = 0.0)
    {
        vuq::KelBrepFactory f;
        const double adTol[3] = {1e-4, 1e-12, 1e-3};
        auto Edge = [&](NW_CURVE* pz, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd) {
            AX_ELEMENT* pzEdge = f.CreateEdgeAndVertex(adTol, pz, pzStart, pzEnd, nullptr);
            nwFreNbs(&pz);
            return pzEdge;
        };
        auto Ends = [](AX_ELEMENT* pzEdge, int i) {
            AX_ELEMENT* apz[2] = {nullptr, nullptr};
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &apz[0], &apz[1]));
            return apz[i];
        };
        std::vector<AX_ELEMENT*> vpzLower;
        std::vector<std::array<double, 2>> vUv = {{0, 0}};
        if (dSplit > 0.0) {
            vpzLower.push_back(Edge(geotest::Arc({0, 0, 0}, kR, 0, dSplit, 2).release(), nullptr, nullptr));
            vpzLower.push_back(Edge(geotest::Arc({0, 0, 0}, kR, dSplit, kA, 4).release(), Ends(vpzLower[0], 1), nullptr));
            vUv.push_back({dSplit, 0});
        } else {
            vpzLower.push_back(Edge(geotest::Arc({0, 0, 0}, kR, 0, kA, 6).release(), nullptr, nullptr));
        }
        AX_ELEMENT* eR1 = Edge(uvtest::Line(Ring(kR, kA, 0), Ring(kR, kA, 1)), Ends(vpzLower.back(), 1), nullptr);
        AX_ELEMENT* eM = Edge(geotest::Arc({0, 0, 1}, kR, kA, 0, 6).release(), Ends(eR1, 1), nullptr);
        AX_ELEMENT* eL1 = Edge(uvtest::Line(Ring(kR, 0, 1), Ring(kR, 0, 0)), Ends(eM, 1), Ends(vpzLower[0], 0));
        vpzLower.insert(vpzLower.end(), {eR1, eM, eL1});
        m_vvpzSideEnd = {{eR1, eL1, vpzLower[0], eM}};
        vUv.insert(vUv.end(), {{kA, 0}, {kA, 1}, {0, 1}});
        m_vpzFace.push_back(Face(f, vpzLower, std::vector<int>(vpzLower.size(), 1), vUv));
        if (!bTwoFaces)
            return;
        AX_ELEMENT* eR2 = Edge(uvtest::Line(Ring(kR, kA, 1), Ring(kR, kA, 2)), Ends(eM, 0), nullptr);
        AX_ELEMENT* eT = Edge(geotest::Arc({0, 0, 2}, kR, kA, 0, 6).release(), Ends(eR2, 1), nullptr);
        AX_ELEMENT* eL2 = Edge(uvtest::Line(Ring(kR, 0, 2), Ring(kR, 0, 1)), Ends(eT, 1), Ends(eM, 1));
        m_vpzFace.push_back(Face(f, {eM, eR2, eT, eL2}, {-1, 1, 1, 1}, {{0, 1}, {kA, 1}, {kA, 2}, {0, 2}}));
        m_vvpzSideEnd.push_back({eR2, eL2, eM, eT});
    }

    // The lower face of the band and, above it, a sector sweeping only a
    // quarter turn: they share the arc of angles 0 .. pi / 2 at height 1,
    // and the lower face's upper boundary has a vertex at pi / 2.
    void BuildSector()
    {
        vuq::KelBrepFactory f;
        const double adTol[3] = {1e-4, 1e-12, 1e-3};
        const double q = 0.5 * PI;
        auto Edge = [&](NW_CURVE* pz, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd) {
            AX_ELEMENT* pzEdge = f.CreateEdgeAndVertex(adTol, pz, pzStart, pzEnd, nullptr);
            nwFreNbs(&pz);
            return pzEdge;
        };
        auto Ends = [](AX_ELEMENT* pzEdge, int i) {
            AX_ELEMENT* apz[2] = {nullptr, nullptr};
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &apz[0], &apz[1]));
            return apz[i];
        };
        AX_ELEMENT* eB = Edge(geotest::Arc({0, 0, 0}, kR, 0, kA, 6).release(), nullptr, nullptr);
        AX_ELEMENT* eR1 = Edge(uvtest::Line(Ring(kR, kA, 0), Ring(kR, kA, 1)), Ends(eB, 1), nullptr);
        AX_ELEMENT* eM2 = Edge(geotest::Arc({0, 0, 1}, kR, kA, q, 4).release(), Ends(eR1, 1), nullptr);
        AX_ELEMENT* eM = Edge(geotest::Arc({0, 0, 1}, kR, q, 0, 2).release(), Ends(eM2, 1), nullptr);
        AX_ELEMENT* eL1 = Edge(uvtest::Line(Ring(kR, 0, 1), Ring(kR, 0, 0)), Ends(eM, 1), Ends(eB, 0));
        m_vpzFace.push_back(Face(f, {eB, eR1, eM2, eM, eL1}, {1, 1, 1, 1, 1}, {{0, 0}, {kA, 0}, {kA, 1}, {q, 1}, {0, 1}}));
        AX_ELEMENT* eR2 = Edge(uvtest::Line(Ring(kR, q, 1), Ring(kR, q, 2)), Ends(eM, 0), nullptr);
        AX_ELEMENT* eT = Edge(geotest::Arc({0, 0, 2}, kR, q, 0, 2).release(), Ends(eR2, 1), nullptr);
        AX_ELEMENT* eL2 = Edge(uvtest::Line(Ring(kR, 0, 2), Ring(kR, 0, 1)), Ends(eT, 1), Ends(eM, 1));
        m_vpzFace.push_back(Face(f, {eM, eR2, eT, eL2}, {-1, 1, 1, 1}, {{0, 1}, {q, 1}, {q, 2}, {0, 2}}));
    }

    // Records the band as one fillet whose faces sweep the angle, their
    // circular direction u, sides along the generators, ends on the arcs.
    void RecordFillet(double dAngle)
    {
        for (size_t i = 0; i < m_vpzFace.size(); ++i) {
            const std::vector<AX_ELEMENT*>& v = m_vvpzSideEnd[i];
            AX_ELEMENT* const apzSide1[2] = {fptest::UvcOf(v[0], m_vpzFace[i]), fptest::UvcOf(v[0], m_vpzFace[i])};
            AX_ELEMENT* const apzSide2[2] = {fptest::UvcOf(v[1], m_vpzFace[i]), fptest::UvcOf(v[1], m_vpzFace[i])};
            AX_ELEMENT* const apzEnd[2] = {v[2], v[3]};
            ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_vpzFace[i], 0, kR, kR, dAngle, 0.0, 0.0, 1, apzSide1, 1, apzSide2,
                                                 apzEnd, 1, nullptr));
        }
        ASSERT_EQ(0, sp_CreateFilletAttr(static_cast<int>(m_vpzFace.size()), m_vpzFace.data(), nullptr));
    }

    AX_ELEMENT* Face(vuq::KelBrepFactory& f, const std::vector<AX_ELEMENT*>& vpzEdge, const std::vector<int>& viDir,
                     const std::vector<std::array<double, 2>>& vUv)
    {
        m_vpzSurface.push_back(uvtest::FullCylinder(kR, 2.0));
        AX_ELEMENT* pzFace = f.CreateTrimmedFaceWithPrototype(m_vpzSurface.back(), static_cast<int>(vpzEdge.size()),
                                                              vpzEdge.data(), viDir.data(), nullptr, nullptr, nullptr);
        const std::vector<AX_ELEMENT*> vpzUvc = UvcsOf(axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP).at(0));
        for (size_t i = 0; i < vpzUvc.size(); ++i) {
            // The 2D curve runs with its edge; a reversed use walks it backwards.
            const bool bReversed = viDir[i] == -1;
            const std::array<double, 2>& a = vUv[bReversed ? (i + 1) % vUv.size() : i];
            const std::array<double, 2>& b = vUv[bReversed ? i : (i + 1) % vUv.size()];
            const double adCpnt[8] = {a[0], a[1], 0.0, 1.0, b[0], b[1], 0.0, 1.0};
            const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
            NW_CURVE* pz2D = nullptr;
            EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz2D));
            EXPECT_EQ(0, ax_AttachUvcGeometry(vpzUvc[i], pz2D, 1));
            nwFreNbs(&pz2D);
        }
        return pzFace;
    }

    // The sweep about z of the face's boundary, angles taken in [0, 2 pi):
    // the band starts at angle 0 and sweeps more than half a turn.
    static double Sweep(AX_ELEMENT* pzFace)
    {
        double a0 = 10.0, a1 = -10.0;
        for (const auto& p : BoundaryPoints(pzFace)) {
            double a = std::atan2(p[1], p[0]);
            if (a < -1e-9)
                a += 2.0 * PI;
            a0 = std::min(a0, a);
            a1 = std::max(a1, a);
        }
        return a1 - a0;
    }

    std::vector<AX_ELEMENT*> Faces() const
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE);
    }

    // Cuts the band with the given largest arc angles of its faces.
    int Divide(const std::vector<double>& vdAngle, double dLimit, std::vector<int32_t>* pviNew)
    {
        st_FilletAngleMap mAngle;
        std::vector<int32_t> viId;
        for (size_t i = 0; i < m_vpzFace.size(); ++i) {
            viId.push_back(axtest::BrepIdOf(m_vpzFace[i]));
            mAngle[viId.back()] = vdAngle.at(i);
        }
        const std::vector<int> viDir(m_vpzFace.size(), 0);
        return st_DivideThisFilletfaceIfLargeAngle(reinterpret_cast<AX_ELEMENT*>(m_pzBody),
                                                   static_cast<int>(viId.size()), viId.data(), viDir.data(), dLimit,
                                                   &mAngle, pviNew);
    }

    std::vector<NF_SURFACE*> m_vpzSurface;
    std::vector<AX_ELEMENT*> m_vpzFace;
    std::vector<std::vector<AX_ELEMENT*>> m_vvpzSideEnd;  // side 1, side 2, ends
};

TEST_F(LargeAngleDivisionTest, TheFixtureIsABandOfTheRadius)
{
    BuildBand(true);
    ASSERT_EQ(2, FaceCount());
    for (AX_ELEMENT* pzFace : Faces()) {
        EXPECT_NEAR(kA, Sweep(pzFace), 1e-9);
        for (const auto& p : BoundaryPoints(pzFace))
            EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-9);
    }
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
}

// The cut of the larger face leaves a vertex on the shared arc, and the
// neighbour is cut through it: four pieces of 135 degrees, three new
// vertices and no second one beside the shared one.
TEST_F(LargeAngleDivisionTest, TheCutRunsOnThroughTheChain)
{
    const double dLimit = 2.6179938779914944;
    const struct {
        const char* acCase;
        bool bTwoFaces;
        double dSplit;
        std::vector<double> vdAngle;
        int nFace, nVertex, nNew;
        double dSpan;  // the first piece's; the other has the rest
    } aCase[] = {
        {"both faces large", true, 0.0, {kA, kA}, 4, 9, 4, 0.75 * PI},
        {"only the upper face large", true, 0.0, {0.0, kA}, 4, 9, 4, 0.75 * PI},
        {"a fillet of one face", false, 0.0, {kA}, 2, 6, 2, 0.75 * PI},
        {"an angle equal to the limit stays", true, 0.0, {dLimit, dLimit}, 2, 6, 0, kA},
        // The middle, 135 degrees, moves to a vertex 0.04 away.
        {"a vertex near the middle takes the cut", true, 0.75 * PI + 0.04, {kA, 0.0}, 4, 9, 4, 0.75 * PI + 0.04},
        {"a vertex farther away does not", true, 0.75 * PI + 0.06, {kA, 0.0}, 4, 10, 4, 0.75 * PI},
    };
    for (const auto& c : aCase) {
        m_pzBody = NewRecordBody();
        m_vpzFace.clear();
        BuildBand(c.bTwoFaces, c.dSplit);
        std::vector<int32_t> viNew;
        EXPECT_EQ(0, Divide(c.vdAngle, dLimit, &viNew)) << c.acCase;
        EXPECT_EQ(c.nFace, FaceCount()) << c.acCase;
        EXPECT_EQ(c.nVertex, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX)) << c.acCase;
        EXPECT_EQ(static_cast<size_t>(c.nNew), viNew.size()) << c.acCase;
        for (AX_ELEMENT* pzFace : Faces()) {
            const double dSweep = Sweep(pzFace);
            EXPECT_NEAR(std::fabs(dSweep - c.dSpan) < 1e-6 ? c.dSpan : kA - c.dSpan, dSweep, 1e-6) << c.acCase;
            for (const auto& p : BoundaryPoints(pzFace))
                EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-6) << c.acCase;
        }
    }
}

// The cut of the lower face at 135 degrees misses the arc it shares with the
// quarter sector above, so no vertex is left there; the sector's middle, 45
// degrees, lies inside that arc, and the sector stays whole while the lower
// face is cut in two.
TEST_F(LargeAngleDivisionTest, ANeighbourTheCutMissesStaysUncut)
{
    BuildSector();
    ASSERT_EQ(2, FaceCount());
    ASSERT_EQ(7, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    const int32_t iSector = axtest::BrepIdOf(m_vpzFace[1]);
    std::vector<int32_t> viNew;
    EXPECT_EQ(0, Divide({kA, 0.0}, 2.6179938779914944, &viNew));
    EXPECT_EQ(3, FaceCount());
    EXPECT_EQ(9, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(2u, viNew.size());
    std::vector<double> vdSweep;
    bool bSectorKept = false;
    for (AX_ELEMENT* pzFace : Faces()) {
        vdSweep.push_back(Sweep(pzFace));
        bSectorKept = bSectorKept || axtest::BrepIdOf(pzFace) == iSector;
        for (const auto& p : BoundaryPoints(pzFace))
            EXPECT_NEAR(kR, std::hypot(p[0], p[1]), 1e-6);
    }
    EXPECT_TRUE(bSectorKept);
    std::sort(vdSweep.begin(), vdSweep.end());
    ASSERT_EQ(3u, vdSweep.size());
    EXPECT_NEAR(0.5 * PI, vdSweep[0], 1e-6);
    EXPECT_NEAR(0.75 * PI, vdSweep[1], 1e-6);
    EXPECT_NEAR(0.75 * PI, vdSweep[2], 1e-6);
}

// The whole body: the fillet's faces are read from their attributes and
// the band is divided as above; a fillet below the limit stays whole, and a
// user who stops the division gets 99 before anything is cut.
TEST_F(LargeAngleDivisionTest, TheFilletsOfTheBodyAreDivided)
{
    const double dLimit = 2.6179938779914944;
    const struct {
        double dAngle;
        bool bStop;
        int iRc, nFace;
    } aCase[] = {{kA, false, 0, 4}, {dLimit, false, 0, 2}, {kA, true, 99, 2}};
    for (const auto& c : aCase) {
        const double dAngle = c.dAngle;
        m_pzBody = NewRecordBody();
        m_vpzFace.clear();
        BuildBand(true);
        RecordFillet(dAngle);
        QrvErrorLogScope zLog;
        const AX_INTERRUPT_CALLBACK pfStop = [] { return 1; };
        const AX_INTERRUPT_CALLBACK pfSaved = c.bStop ? ax_SetInterruptCallback(pfStop) : nullptr;
        EXPECT_EQ(c.iRc, sp_DivideFilletFaceWithLargeAngle(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr,
                                                           0.01, 10.0, 1.0, dLimit, 1))
            << dAngle << c.bStop;
        if (c.bStop) {
            ax_SetInterruptCallback(pfSaved);
            ax_SetInterruptStatus(0);
        }
        EXPECT_EQ(c.nFace, FaceCount()) << dAngle;

        for (AX_ELEMENT* pzFace : Faces())
            EXPECT_NEAR(c.nFace == 4 ? 0.75 * PI : kA, Sweep(pzFace), 1e-6) << dAngle;
    }
}

// The sector broken at 45 degrees gives two pieces of 45 degrees, also
// after its loop's UV curves on the surface's range edges carry boundary
// flags (those curves are then kept as they are, so they must run with
// their edges).
TEST_F(LargeAngleDivisionTest, TheSectorBreaksAlsoWithBoundaryFlags)
{
    for (const bool bFlags : {false, true}) {
        m_pzBody = NewRecordBody();
        m_vpzFace.clear();
        BuildSector();
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(m_vpzFace[1], &pzLoop));
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        if (bFlags) {
            EXPECT_EQ(0, ax_SetBoundaryFlagToLoop2(adTol, adTol[0], pzLoop));
        }
        int nPiece = 0;
        AX_ELEMENT** apzPiece = nullptr;
        EXPECT_EQ(0, ax_BreakFace2(m_vpzFace[1], 1, 0.25 * PI, 0, 0.0, &nPiece, &apzPiece)) << bFlags;
        EXPECT_EQ(2, nPiece) << bFlags;
        void* pv = apzPiece;
        ax_free(&pv);
        EXPECT_EQ(3, FaceCount()) << bFlags;
        std::vector<double> vdSweep;
        for (AX_ELEMENT* pzFace : Faces())
            vdSweep.push_back(Sweep(pzFace));
        std::sort(vdSweep.begin(), vdSweep.end());
        ASSERT_EQ(3u, vdSweep.size()) << bFlags;
        EXPECT_NEAR(0.25 * PI, vdSweep[0], 1e-6) << bFlags;
        EXPECT_NEAR(0.25 * PI, vdSweep[1], 1e-6) << bFlags;
        EXPECT_NEAR(kA, vdSweep[2], 1e-6) << bFlags;
    }
}

} // namespace
