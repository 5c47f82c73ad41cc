// The cut of faces at degenerate points, on the plane triangle patch
// S(u, v) = v ((1 - u) B + u C), B = (1, 0, 0), C = (0, 1, 0), whose side
// v = 0 is the pole at A, the origin: |Su x Sv| = v, so the part v >= t has
// the area (1 - t^2) / 2 and its iso line v = t is t sqrt 2 long, t / sqrt 2
// from A. The face over the whole patch is cut near A and the pole piece
// deleted; a face short of the pole only loses the pole from its surface; a
// forbid-change face and the clean cube stay as they were; a face on a
// sphere is split below 100 degrees instead.
#include "vuq_cleaner/face_surface_repair/ax_CutDegeneratedFaceAll.h"
#include "vuq_cleaner/face_surface_repair/st_CutDegeneratedFaceSearch.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using degentest::P3;

const double SQRT2 = std::sqrt(2.0);

// With dMirror -1 the patch over B = (-1, 0, 0).
geotest::SurfacePtr TrianglePatch(double dMirror = 1.0)
{
    return healtest::TrianglePatch({dMirror, 0, 0}, {0, 1, 0});
}

class CutDegeneratedFace : public axtest::RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    // The face on the patch over v in [v0, 1], in a body of its own: for
    // v0 = 0 the triangle A, B, C with a degenerate edge at A along the
    // pole, else the trapezoid v0 B, v0 C, C, B.
    AX_ELEMENT* Face(double v0)
    {
        m_pzPatchBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzPatchBody);
        return FaceIn(b, b.AddShell(b.AddVolume()), v0, 1.0);
    }
    AX_ELEMENT* FaceIn(axtest::BrepBodyBuilder& b, AX_ELEMENT* pShell, double v0, double dMirror)
    {
        AX_ELEMENT* pB = b.AddVertex({dMirror, 0, 0});
        AX_ELEMENT* pC = b.AddVertex({0, 1, 0});
        if (v0 == 0.0) {
            AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
            AX_ELEMENT* pPole = b.AddLineEdge(pA, pA);
            degentest::MarkDegenerate(pPole);
            return fptest::AddFaceOnSurface(b, pShell, TrianglePatch(dMirror),
                                            {{b.AddLineEdge(pA, pC), 1, {1, 0}, {1, 1}, 4},
                                             {b.AddLineEdge(pC, pB), 1, {1, 1}, {0, 1}, 2},
                                             {b.AddLineEdge(pB, pA), 1, {0, 1}, {0, 0}, 3},
                                             {pPole, 1, {0, 0}, {1, 0}, 1}});
        }
        AX_ELEMENT* pB0 = b.AddVertex({v0 * dMirror, 0, 0});
        AX_ELEMENT* pC0 = b.AddVertex({0, v0, 0});
        return fptest::AddFaceOnSurface(b, pShell, TrianglePatch(dMirror),
                                        {{b.AddLineEdge(pC0, pC), 1, {1, v0}, {1, 1}, 4},
                                         {b.AddLineEdge(pC, pB), 1, {1, 1}, {0, 1}, 2},
                                         {b.AddLineEdge(pB, pB0), 1, {0, 1}, {0, v0}, 3},
                                         {b.AddLineEdge(pB0, pC0), 1, {0, v0}, {1, v0}, 0}});
    }
    AX_ELEMENT* PatchBody() const { return reinterpret_cast<AX_ELEMENT*>(m_pzPatchBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzPatchBody, AX_LIST_BODY_FACE); }

    static double Area(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstOuterLoop(pFace, &pLoop));
        return degentest::LoopArea(pLoop);
    }
    // The corner of the face nearest to A.
    static double NearestCorner(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pLoop = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstOuterLoop(pFace, &pLoop));
        double d = 1e9;
        for (const P3& p : degentest::LoopPolygon(pLoop))
            d = std::min(d, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]));
        return d;
    }
    bool Degenerate(AX_ELEMENT* pFace) const
    {
        int b = -1;
        EXPECT_EQ(0, st_IsDegenerated(m_adTol, 0.01, pFace, &b, nullptr, nullptr));
        return b == 1;
    }

    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzPatchBody = nullptr;
};

// The search from the face's edge at A: the length 0.011 (1.1 times the
// patch-boundary distance 0.01, one knot span across) is met at
// t1 = 0.011 / sqrt 2; t then grows by a tenth until A lies more than 0.011
// from the cutting line: t = 1.1^8 t1. Every patch and every new edge is
// then wide enough.
const double T_CUT = std::pow(1.1, 8) * 0.011 / SQRT2;

TEST_F(CutDegeneratedFace, TheFaceIsCutNearItsPoleAndThePolePieceRemoved)
{
    for (const bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model entry" : "body entry");
        AX_ELEMENT* pFace = Face(0.0);
        ASSERT_TRUE(Degenerate(pFace));
        ASSERT_NEAR(0.5, Area(pFace), 1e-12);
        // The cube's body is current: the body entry works on the body given.
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        EXPECT_EQ(0, bModel ? ax_CutDegeneratedFaceAll() : ax_CutDegeneratedFaceInBody(PatchBody()));
        EXPECT_EQ(0, TakeErrors());
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(m_pzBody, pzCurrent);

        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(1u, vFace.size());
        EXPECT_NEAR(0.5 * (1 - T_CUT * T_CUT), Area(vFace[0]), 1e-6);
        // The cut corners lie t / sqrt 2 ... t from A; A and its edges are gone.
        EXPECT_NEAR(T_CUT, NearestCorner(vFace[0]), 1e-6);
        EXPECT_FALSE(Degenerate(vFace[0]));
        EXPECT_EQ(4u, axtest::BrepListOf(m_pzPatchBody, AX_LIST_BODY_VERTEX).size());
    }
}

// Two faces meeting at A: each is cut with half the longest cutting curve.
// With 0.03 as that length one face alone is cut where the search puts it
// (its line 0.024 long); the two are cut where the line is 0.8 times
// 0.015 long.
TEST_F(CutDegeneratedFace, FacesMeetingAtOnePoleAreCutCloserToIt)
{
    const double dSaved = ax_GetMaxLengthInDegenFaceCut(ax_GetModel());
    ax_SetMaxLengthInDegenFaceCut(ax_GetModel(), 0.03);
    Face(0.0);
    EXPECT_EQ(0, ax_CutDegeneratedFaceInBody(PatchBody()));
    ASSERT_EQ(1u, Faces().size());
    EXPECT_NEAR(T_CUT, NearestCorner(Faces()[0]), 1e-6);

    m_pzPatchBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzPatchBody);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    FaceIn(b, pShell, 0.0, 1.0);
    FaceIn(b, pShell, 0.0, -1.0);
    EXPECT_EQ(0, ax_CutDegeneratedFaceInBody(PatchBody()));
    EXPECT_EQ(0, TakeErrors());
    const double t = 0.8 * 0.015 / SQRT2;
    const std::vector<AX_ELEMENT*> vFace = Faces();
    ASSERT_EQ(2u, vFace.size());
    for (AX_ELEMENT* pFace : vFace) {
        EXPECT_NEAR(t, NearestCorner(pFace), 1e-6);
        EXPECT_NEAR(0.5 * (1 - t * t), Area(pFace), 1e-6);
    }
    ax_SetMaxLengthInDegenFaceCut(ax_GetModel(), dSaved);
}

// The compulsory extension takes the surface past its pole: the face keeps
// its outline and lies on the new surface, which has no pole left.
TEST_F(CutDegeneratedFace, TheCompulsoryExtensionTakesTheSurfacePastThePole)
{
    AX_ELEMENT* pFace = Face(0.0);
    EXPECT_EQ(0, st_ExtendDegenSurfCompulsoryInBody(PatchBody()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_FALSE(Degenerate(pFace));
    EXPECT_NEAR(0.5, Area(pFace), 1e-12);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
    // The face's corners and a point inside still lie on it (projected from
    // the start search's foot).
    for (const P3& p : {P3{0, 0, 0}, P3{1, 0, 0}, P3{0, 1, 0}, P3{0.25, 0.25, 0}}) {
        double adFoot[3], u = 0, v = 0, e = 0;
        ASSERT_EQ(0, ax_scstpt(m_adTol, p.data(), pz, adFoot, &u, &v, &e));
        double adNear[3], un = 0, vn = 0, d = 1.0;
        int iBnd = 0;
        ASSERT_EQ(0, gm_SfPrp1(pz, p.data(), u, v, adNear, &un, &vn, &d, &iBnd));
        EXPECT_LT(d, 1e-6) << p[0] << " " << p[1];
    }
    // A surface without poles is left alone.
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, st_ExtendDegenSurfCompulsoryInBody(Body()));
    EXPECT_TRUE(vBefore == Archive());
}

TEST_F(CutDegeneratedFace, AFaceShortOfThePoleOnlyLosesThePoleFromItsSurface)
{
    AX_ELEMENT* pFace = Face(0.5);
    ASSERT_TRUE(Degenerate(pFace));
    EXPECT_EQ(0, ax_CutDegeneratedFaceInBody(PatchBody()));
    EXPECT_EQ(0, TakeErrors());
    const std::vector<AX_ELEMENT*> vFace = Faces();
    ASSERT_EQ(1u, vFace.size());
    EXPECT_EQ(pFace, vFace[0]);
    EXPECT_NEAR(0.375, Area(pFace), 1e-12);
    EXPECT_NEAR(0.5, NearestCorner(pFace), 1e-12);
    EXPECT_FALSE(Degenerate(pFace));
}

TEST_F(CutDegeneratedFace, AForbidChangeFaceIsNeitherCutNorExtended)
{
    AX_ELEMENT* pFace = Face(0.0);
    ASSERT_EQ(0, ax_MarkForbidChangeFace(pFace));
    EXPECT_EQ(0, ax_CutDegeneratedFaceAll());
    TakeErrors();
    ASSERT_EQ(1u, Faces().size());
    EXPECT_NEAR(0.5, Area(pFace), 1e-12);
    // Still reaching its pole: the compulsory extension left it too.
    EXPECT_TRUE(Degenerate(pFace));
    EXPECT_NEAR(0.0, NearestCorner(pFace), 1e-12);
}

TEST_F(CutDegeneratedFace, TheCleanCubeIsLeftAsItWas)
{
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_CutDegeneratedFaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    // The model entry first makes every uv curve again: the cube keeps its
    // faces and their outlines.
    EXPECT_EQ(0, ax_CutDegeneratedFaceAll());
    EXPECT_EQ(0, TakeErrors());
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(6u, vFace.size());
    for (AX_ELEMENT* pFace : vFace)
        EXPECT_NEAR(1.0, Area(pFace), 1e-12);
    EXPECT_EQ(99, ax_CutDegeneratedFaceInBody(nullptr));
    EXPECT_LE(1, TakeErrors());
}

// The searches on the patch alone, pole at v = 0 (side 1).
TEST_F(CutDegeneratedFace, TheSearchesMoveTheParameterAwayFromThePole)
{
    geotest::SurfacePtr pS = TrianglePatch();
    const double adA[3] = {0, 0, 0};
    struct Case {
        const char* acName;
        double t0;
        double L;
        double dWant;
    };
    // The length grows with t: the first proportional step meets the band;
    // a start on the pole side of the range begins in the middle of the
    // single span.
    for (const Case& c : {Case{"inside", 0.3, 0.1, 0.1 / SQRT2}, Case{"at the pole", 0.0, 0.2, 0.2 / SQRT2}}) {
        SCOPED_TRACE(c.acName);
        double t = c.t0;
        int bOk = -1;
        ASSERT_EQ(0, st_GetParamBasedOnCuttingCurveLength(m_adTol, pS.get(), c.L, 1, 1, &t, &bOk));
        EXPECT_EQ(1, bOk);
        EXPECT_NEAR(c.dWant, t, 1e-6);
        double g = 0.0;
        ASSERT_EQ(0, st_GetCuttingCurveLengthAtParameter(m_adTol, pS.get(), 1, t, &g));
        EXPECT_GE(g, c.L * (1 - 1e-9));
        EXPECT_LE(g, 1.1 * c.L);
    }
    // Already in the band: kept.
    {
        double t = 0.1 / SQRT2 * 1.05;
        int bOk = -1;
        ASSERT_EQ(0, st_GetParamBasedOnCuttingCurveLength(m_adTol, pS.get(), 0.1, 1, 1, &t, &bOk));
        EXPECT_EQ(1, bOk);
        EXPECT_DOUBLE_EQ(0.1 / SQRT2 * 1.05, t);
    }
    // Searched as if the pole lay at v = 1, every step makes the line longer:
    // after ten lengths the bisection between the extremes tried cannot meet
    // the band either, and nothing is found.
    {
        double t = 0.5;
        int bOk = -1;
        ASSERT_EQ(0, st_GetParamBasedOnCuttingCurveLength(m_adTol, pS.get(), 0.1, 1, 2, &t, &bOk));
        EXPECT_EQ(0, bOk);
        EXPECT_GT(t, 0.5);
    }
    // A from the line v = t is t / sqrt 2: t grows by tenths past sqrt 2 w.
    {
        double t = 0.01;
        int bOk = -1;
        ASSERT_EQ(0, st_GetParamBasedOnParallelEdgeLength(m_adTol, 0.01, pS.get(), 1, 1, adA, &t, &bOk));
        EXPECT_EQ(1, bOk);
        EXPECT_NEAR(0.01 * std::pow(1.1, 4), t, 1e-12);
    }
    // The single patch across the line is t wide: wide enough at once for
    // w = 0.05 from t = 0.06, never for w = 2, which ends after 31 tries.
    {
        double t = 0.06;
        int bOk = -1;
        ASSERT_EQ(0, st_GetParamBasedOnPatchDistance(m_adTol, 0.05, pS.get(), 1, 1, &t, &bOk));
        EXPECT_EQ(1, bOk);
        EXPECT_DOUBLE_EQ(0.06, t);
        t = 0.01;
        ASSERT_EQ(0, st_GetParamBasedOnPatchDistance(m_adTol, 2.0, pS.get(), 1, 1, &t, &bOk));
        EXPECT_EQ(0, bOk);
        EXPECT_NEAR(0.01 * std::pow(1.1, 31), t, 1e-9);
    }
    // Bad arguments are refused with 99 and a record.
    double t = 0.5;
    EXPECT_EQ(99, st_GetParamBasedOnCuttingCurveLength(m_adTol, nullptr, 0.1, 1, 1, &t, nullptr));
    EXPECT_LE(1, TakeErrors());
    EXPECT_EQ(0.5, t);
}

TEST_F(CutDegeneratedFace, TheCuttingParameterOfTheTriangle)
{
    AX_ELEMENT* pFace = Face(0.0);
    int bDegen = 0, eDir = -1, iSide = -1;
    ASSERT_EQ(0, st_IsDegenerated(m_adTol, 0.01, pFace, &bDegen, &eDir, &iSide));
    EXPECT_EQ(1, bDegen);
    EXPECT_EQ(1, eDir);
    EXPECT_EQ(1, iSide);
    const double adA[3] = {0, 0, 0};
    double t = -1.0;
    int bOk = -1;
    ASSERT_EQ(0, st_GetCuttingParam(m_adTol, 0.011, pFace, eDir, iSide, adA, &t, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_NEAR(T_CUT, t, 1e-6);
    // The edges the cut would make: one, t sqrt 2 long; longer ones are asked
    // for by growing t.
    double s = T_CUT;
    ASSERT_EQ(0, st_GetParamBasedOnCuttingEdgeLength(m_adTol, 0.05, pFace, eDir, iSide, &s, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_GT(s * SQRT2, 0.05);
    EXPECT_LT(s * SQRT2, 0.055 + 1e-9);
    EXPECT_EQ(0, TakeErrors());
}

}  // namespace


namespace {

class CutDegeneratedSphereFace : public healtest::HealBodyFixture {};

// The upper half sphere, a full turn about z with its pole at v = 1: typed
// as a sphere it is split into floor(360 / 100) + 1 = 4 equal pieces and
// never cut, so that every piece still reaches the pole; untyped it is cut
// below the pole.
TEST_F(CutDegeneratedSphereFace, ASphereFaceIsSplitBelow100DegreesAndNeverCut)
{
    for (const int iType : {4, 0}) {
        SCOPED_TRACE(iType);
        const Sphere& z = HalfSphere();
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(z.pFace, &pz));
        pz->type = iType;
        AX_ELEMENT* pPole = z.Pole();
        int32_t iPole = 0;
        ASSERT_EQ(0, ax_getidx(pPole, &iPole));
        EXPECT_EQ(0, ax_CutDegeneratedFaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
        erClear();
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        AX_ELEMENT* pFound = nullptr;
        ax_SearchElementByIdInBody(m_pzBody, static_cast<char>(AX_TYPE_VERTEX), iPole, &pFound);
        erClear();
        if (iType == 4) {
            EXPECT_EQ(4u, vFace.size());
            EXPECT_NE(nullptr, pFound);
        } else {
            EXPECT_EQ(1u, vFace.size());
            EXPECT_EQ(nullptr, pFound);
        }
    }
}

}  // namespace
