// The bad-edge tests and their gap marks on the unit cube.
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

class IsBadEdgeTest : public axtest::BrepBodyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(IsBadEdgeTest, EdgeOffItsFacesIsBad)
{
    struct Case {
        const char* acName;
        unsigned uFaces;
        double dDrift;  // of the vertical edge at (0, 0), off the face x = 0
        int bBad;
    };
    const Case azCase[] = {{"on its faces", axtest::BREP_CUBE_ALL, 0.0, 0},
                           {"off a face", axtest::BREP_CUBE_ALL, 0.05, 1},
                           {"free edge", axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT), 0.05, -1}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder zBuilder(NewBody());
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, c.uFaces);
        AX_ELEMENT* pEdge = zCube.vEdge[8];
        geotest::CurvePtr p = geotest::Line({c.dDrift, 0, 0}, {c.dDrift, 0, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
        int bBad = 9;
        EXPECT_EQ(0, hl_IsBadEdge(pEdge, &bBad));
        EXPECT_EQ(c.bBad, bBad);
    }
    EXPECT_EQ(1, hl_IsBadEdge(nullptr, nullptr));
    int bBad = 9;
    EXPECT_EQ(3, hl_IsBadEdge(nullptr, &bBad));
}

} // namespace


namespace {

constexpr double kG = 0.001;        // the fixture's model tolerance 2
constexpr double kStricter = 0.0005;
constexpr double kLooser = 0.1;
constexpr int kAny = 9;             // a mark the case does not decide

// The unit cube; edge 9 (index 8) runs from (0, 0, 0) to (0, 0, 1) between
// the front face y = 0 and the left face x = 0.
class BadEdgeMarkTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[8]; }
    // The UV curve of the edge on the left (drifted from) or front face.
    AX_ELEMENT* Uvc(bool bLeft) const
    {
        AX_ELEMENT* pFace = m_zCube.vFace[bLeft ? 5 : 2];
        for (AX_ELEMENT* pUvc : m_zCube.vUvc) {
            AX_ELEMENT *pEdge = nullptr, *pUvcFace = nullptr;
            if (ax_GetUvcEdge(pUvc, &pEdge) == 0 && pEdge == Edge() && ax_GetUvcFace(pUvc, &pUvcFace) == 0 &&
                pUvcFace == pFace)
                return pUvc;
        }
        ADD_FAILURE() << "no UV curve";
        return nullptr;
    }
    // Moves the edge's curve by dx off the left face, along the front one.
    void Drift(AX_ELEMENT* pEdge, double dx, double dy = 0.0)
    {
        geotest::CurvePtr p = geotest::Line({dx, dy, 0}, {dx, dy, 1});
        p->clsflg = 0;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, p.get()));
    }
    static int Mark(AX_ELEMENT* pUvc)
    {
        int bExist = 0, iValue = -1;
        EXPECT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
        return bExist ? iValue : -1;
    }
    void Tol(double adTol[3]) const { ASSERT_EQ(0, ax_GetTol(adTol)); }
    QrvErrorLogScope m_zLog;
};

// Marks refer to the model's gap tolerance: a stricter test never marks a
// curve bad, a looser one never marks it good, and a mark decides at once
// only where the test is not looser (mark 1) or not stricter (mark 0).
TEST_F(BadEdgeMarkTest, MarksAreReadAndWrittenOnlyUnderTheModelsGapTolerance)
{
    struct Case {
        const char* acName;
        double dDrift;
        int iPresetLeft, iPresetFront;  // -1 none
        double dTol;
        int bBad;
        int iLeft, iFront;              // marks afterwards
    };
    const Case azCase[] = {
        {"clean, model tolerance", 0.0, -1, -1, -1.0, 0, 0, 0},
        {"drifted, model tolerance", 0.05, -1, -1, -1.0, 1, 1, kAny},
        {"drifted, within the band of G", 0.05, -1, -1, kG + 1e-13, 1, 1, kAny},
        {"drifted, stricter", 0.05, -1, -1, kStricter, 1, -1, kAny},
        {"drifted, looser", 0.05, -1, -1, kLooser, 0, -1, -1},
        {"marked bad, clean, model tolerance", 0.0, 1, -1, -1.0, 1, 1, -1},
        {"marked bad, clean, stricter", 0.0, 1, -1, kStricter, 1, 1, -1},
        {"marked bad, clean, looser", 0.0, 1, -1, kLooser, 0, 1, -1},
        {"marked good, drifted, model tolerance", 0.05, 0, 0, -1.0, 0, 0, 0},
        {"marked good, drifted, stricter", 0.05, 0, 0, kStricter, 1, 0, 0},
    };
    double adTol[3];
    Tol(adTol);
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Drift(Edge(), c.dDrift);
        for (auto [bLeft, iPreset] : {std::pair{true, c.iPresetLeft}, std::pair{false, c.iPresetFront}})
            ASSERT_EQ(0, ax_SetGapUvc(Uvc(bLeft), iPreset, nullptr));
        int bBad = 9;
        ASSERT_EQ(0, hl_IsBadEdge4(adTol, c.dTol, 0, 0, Edge(), &bBad));
        EXPECT_EQ(c.bBad, bBad);
        EXPECT_EQ(c.iLeft, Mark(Uvc(true)));
        if (c.iFront != kAny) {
            EXPECT_EQ(c.iFront, Mark(Uvc(false)));
        }
    }
    // A stricter test that left the mark alone is measured again later.
    Drift(Edge(), 0.05);
    for (bool bLeft : {true, false})
        ASSERT_EQ(0, ax_SetGapUvc(Uvc(bLeft), -1, nullptr));
    int bBad = 9;
    ASSERT_EQ(0, hl_IsBadEdge4(adTol, kStricter, 0, 0, Edge(), &bBad));
    ASSERT_EQ(-1, Mark(Uvc(true)));
    ASSERT_EQ(0, hl_IsBadEdge4(adTol, -1.0, 0, 0, Edge(), &bBad));
    EXPECT_EQ(1, bBad);
    EXPECT_EQ(1, Mark(Uvc(true)));
}

TEST_F(BadEdgeMarkTest, TheVertexCheckFindsAVertexOffTheFaceSurface)
{
    // The curve stays on both faces; its start vertex moves 2 G off the
    // left face.
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(m_zCube.vVertex[0], std::array<double, 3>{-2 * kG, 0, 0}.data()));
    double adTol[3];
    Tol(adTol);
    for (int bVertexCheck : {0, 1}) {
        int bBad = 9;
        ASSERT_EQ(0, hl_IsBadEdge4(adTol, -1.0, 0, bVertexCheck, Edge(), &bBad));
        EXPECT_EQ(bVertexCheck, bBad) << bVertexCheck;
    }
    int bBad = 9;
    ASSERT_EQ(0, hl_IsBadEdge(Edge(), &bBad));
    EXPECT_EQ(1, bBad);
}

TEST_F(BadEdgeMarkTest, TheUv3dModeKeepsItsMarkOnTheEdge)
{
    struct Case {
        const char* acName;
        int iPreset;
        double dTol;
        int bBad, iMark;
    };
    // The UV curves agree in 3D; only a mark can make the edge bad.
    const Case azCase[] = {{"no mark", -1, -1.0, 0, 0},
                           {"marked bad", 1, -1.0, 1, 1},
                           {"marked bad, looser", 1, kLooser, 0, 1},
                           {"marked good", 0, kStricter, 0, 0}};
    double adTol[3];
    Tol(adTol);
    Drift(Edge(), 0.05);  // the 3D curve does not count here
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetGapUv3d(Edge(), c.iPreset));
        int bBad = 9;
        ASSERT_EQ(0, hl_IsBadEdge4(adTol, c.dTol, 1, 1, Edge(), &bBad));
        EXPECT_EQ(c.bBad, bBad);
        int bExist = 0, iMark = -1;
        ASSERT_EQ(0, ax_GetGapUv3d(Edge(), &bExist, &iMark));
        EXPECT_EQ(c.iMark, bExist ? iMark : -1);
        EXPECT_EQ(-1, Mark(Uvc(true)));
    }
}

TEST_F(BadEdgeMarkTest, AFreeEdgeIsTestedOnItsOneFace)
{
    axtest::BrepBodyBuilder zBuilder(NewBody());
    const axtest::BrepHandles zBox =
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT));
    AX_ELEMENT* pEdge = zBox.vEdge[8];
    AX_ELEMENT* pUvc = nullptr;
    for (AX_ELEMENT* p : zBox.vUvc) {
        AX_ELEMENT* pOf = nullptr;
        if (ax_GetUvcEdge(p, &pOf) == 0 && pOf == pEdge)
            pUvc = p;
    }
    ASSERT_NE(nullptr, pUvc);
    struct Case {
        const char* acName;
        double dDrift;  // off the front face y = 0
        double dTol;
        int bBad, iMark;
    };
    const Case azCase[] = {{"on its face", 0.0, -1.0, 0, 0},
                           {"off its face", 0.05, -1.0, 1, 1},
                           {"off, stricter", 0.05, kStricter, 1, -1},
                           {"off, looser", 0.05, kLooser, 0, -1}};
    double adTol[3];
    Tol(adTol);
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        Drift(pEdge, 0.0, c.dDrift);
        ASSERT_EQ(0, ax_SetGapUvc(pUvc, -1, nullptr));
        int bBad = 9;
        ASSERT_EQ(0, hl_IsBadFreeEdge(adTol, c.dTol, pEdge, &bBad));
        EXPECT_EQ(c.bBad, bBad);
        EXPECT_EQ(c.iMark, Mark(pUvc));
        // The two-face test does not take it and marks nothing.
        ASSERT_EQ(0, ax_SetGapUvc(pUvc, -1, nullptr));
        ASSERT_EQ(0, hl_IsBadEdge4(adTol, -1.0, 0, 1, pEdge, &bBad));
        EXPECT_EQ(-1, bBad);
        EXPECT_EQ(-1, Mark(pUvc));
    }
    int bBad = 0;
    EXPECT_EQ(1, hl_IsBadFreeEdge(adTol, -1.0, pEdge, nullptr));
    EXPECT_EQ(1, hl_IsBadFreeEdge(adTol, -1.0, nullptr, &bBad));
}

} // namespace
