// Re-seaming cylinder faces on factory bodies: the closed cylinder of
// radius 2 and height 1 about z between two discs, whose side face's seam
// edge stands at an angle a off the surface's seam line (angle 0) while its
// UV curves lie on that line. Healed, the side has its seam on the seam
// line again; a clean cylinder, a clean box and the faces this repair must
// not touch stay as they are.
#include "vuq_cleaner/healing_driver/faces_slivers/ax_AvoidBadSeamEdgeAll.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using degentest::P3;

const double kR = 2.0;

double Area(AX_ELEMENT* pzFace)
{
    const double adMeshTol[2] = {0.01, 5.0};
    double d = -1.0;
    EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
    return d;
}

geotest::SurfacePtr Typed(geotest::SurfacePtr p, int iType)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, ac_SetNbfType(p.get(), iType));
    EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, p.get()));
    return p;
}

// The side face, its seam edge and its shell.
struct SeamBody {
    AX_ELEMENT* pSide = nullptr;
    AX_ELEMENT* pSeam = nullptr;
    AX_ELEMENT* pShell = nullptr;
};

class AvoidBadSeamEdgeTest : public degentest::DegenerateRepairFixture {
protected:
    // The side's vertices and circles at the angle a, its seam edge the
    // generator there (dRadius off the axis), its UV curves on u = 0 and 1.
    // iType and iClosedU: the side surface's analytic type and closed flag
    // in u (the full cylinder: 2 and 1).
    SeamBody Cylinder(double a, double dRadius = kR, int iType = 2, int iClosedU = 1)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        SeamBody z;
        AX_ELEMENT* pBottom = b.AddVertex({kR * std::cos(a), kR * std::sin(a), 0});
        AX_ELEMENT* pTop = b.AddVertex({kR * std::cos(a), kR * std::sin(a), 1});
        AX_ELEMENT* pLow = b.AddLineEdge(pBottom, pBottom);
        AX_ELEMENT* pHigh = b.AddLineEdge(pTop, pTop);
        fptest::SetEdgeCurve(pLow, geotest::Arc({0, 0, 0}, kR, a, a + 2 * M_PI, 4));
        fptest::SetEdgeCurve(pHigh, geotest::Arc({0, 0, 1}, kR, a, a + 2 * M_PI, 4));
        z.pSeam = b.AddLineEdge(pBottom, pTop);
        const P3 q = {dRadius * std::cos(a), dRadius * std::sin(a), 0};
        fptest::SetEdgeCurve(z.pSeam, geotest::Line({q[0], q[1], 0}, {q[0], q[1], 1}));
        z.pShell = b.AddShell(b.AddVolume());
        geotest::SurfacePtr pSurface = Typed(geotest::FullCylinder({0, 0, 0}, kR, 0, 1), iType);
        pSurface->rotprm = 0;
        pSurface->uclsflg = iClosedU;
        z.pSide = fptest::AddFaceOnSurface(b, z.pShell, std::move(pSurface),
                                           {{pLow, 1, {0, 0}, {1, 0}, 1},
                                            {z.pSeam, 1, {1, 0}, {1, 1}, 4},
                                            {pHigh, -1, {0, 1}, {1, 1}, 2},
                                            {z.pSeam, -1, {0, 0}, {0, 1}, 3}});
        AX_ELEMENT* pLowDisc = fptest::AddFaceOnSurface(
            b, z.pShell, Typed(geotest::Plane({-kR, kR, 0}, {2 * kR, 0, 0}, {0, -2 * kR, 0}), 1),
            {{pLow, -1, {0, 0.5}, {1, 0.5}, 0}});
        AX_ELEMENT* pHighDisc = fptest::AddFaceOnSurface(
            b, z.pShell, Typed(geotest::Plane({-kR, -kR, 1}, {2 * kR, 0, 0}, {0, 2 * kR, 0}), 1),
            {{pHigh, 1, {0, 0.5}, {1, 0.5}, 0}});
        // The discs' UV curves from their circles (the fixture gives lines).
        EXPECT_EQ(0, ax_stfcpu(pLowDisc));
        EXPECT_EQ(0, ax_stfcpu(pHighDisc));
        return z;
    }

    std::vector<AX_ELEMENT*> Sides() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            NF_SURFACE* pz = nullptr;
            int iType = -9;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
            EXPECT_EQ(0, ac_GetNbfType(pz, &iType));
            if (iType == 2)
                v.push_back(pFace);
        }
        return v;
    }

    // The edges the side uses twice (its seams), with the largest gap of
    // their UV curves' images at model tolerance 0.
    std::vector<AX_ELEMENT*> SeamsOf(AX_ELEMENT* pSide) const
    {
        std::vector<AX_ELEMENT*> vEdge, vSeam;
        for (AX_ELEMENT* pLoop : BrepListOf(pSide, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                if (std::find(vEdge.begin(), vEdge.end(), pEdge) != vEdge.end())
                    vSeam.push_back(pEdge);
                vEdge.push_back(pEdge);
            }
        return vSeam;
    }
    static bool FitsItsUvCurves(AX_ELEMENT* pEdge)
    {
        bool bFits = true;
        for (AX_ELEMENT* pUvc : BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
            int bGap = -1;
            EXPECT_EQ(0, ax_CheckGapBetweenEdgeAndUv(pUvc, 0.01, &bGap, nullptr, nullptr, nullptr));
            bFits = bFits && bGap == 0;
        }
        return bFits;
    }
};

// The fixture: a closed shell of three faces; at angle 0 the side has the
// area 2 pi r h and its seam fits its UV curves, at 0.3 the seam does not.
TEST_F(AvoidBadSeamEdgeTest, FixtureIsWhatItClaims)
{
    for (double a : {0.0, 0.3}) {
        SCOPED_TRACE(a);
        const SeamBody z = Cylinder(a);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(3, Count(AX_LIST_BODY_FACE));
        if (a == 0.0) {
            EXPECT_NEAR(4 * M_PI, Area(z.pSide), 0.05);
        }
        EXPECT_EQ(std::vector<AX_ELEMENT*>{z.pSeam}, SeamsOf(z.pSide));
        EXPECT_EQ(a == 0.0, FitsItsUvCurves(z.pSeam));
    }
}

// The side whose seam edge stands 0.3 off the seam line is replaced by one
// face whose only seam edge runs on the seam line, from (2, 0, 0) to
// (2, 0, 1), and fits its UV curves; the circles are whole again (one edge
// each), so the body keeps 3 faces, 3 edges and 2 vertices; the old seam
// edge is gone, the side keeps its area 4 pi and the shell stays closed.
// The model form does the same for a loaded body.
TEST_F(AvoidBadSeamEdgeTest, BadSeamIsMadeAnew)
{
    for (bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        const SeamBody z = Cylinder(0.3);
        const int32_t iOldSeam = BrepIdOf(z.pSeam);
        if (bModel) {
            ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
            EXPECT_EQ(0, ax_AvoidBadSeamEdgeAll());
        } else {
            EXPECT_EQ(0, ax_AvoidBadSeamEdgeInBody(Body()));
        }
        EXPECT_EQ(0, TakeErrors());
        const std::vector<AX_ELEMENT*> vSide = Sides();
        ASSERT_EQ(1u, vSide.size());
        EXPECT_EQ(3, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(3, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(2, Count(AX_LIST_BODY_VERTEX));
        AX_ELEMENT* pGone = nullptr;
        EXPECT_NE(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iOldSeam, &pGone));
        TakeErrors();
        const std::vector<AX_ELEMENT*> vSeam = SeamsOf(vSide[0]);
        ASSERT_EQ(1u, vSeam.size());
        EXPECT_TRUE(FitsItsUvCurves(vSeam[0]));
        const P3 a = degentest::VertexPoint(axtest::BrepBodyBuilder::StartOf(vSeam[0]));
        const P3 b = degentest::VertexPoint(axtest::BrepBodyBuilder::EndOf(vSeam[0]));
        // On the seam line within a small share of model tolerance 0.
        EXPECT_NEAR(kR, a[0], 1e-4);
        EXPECT_NEAR(0.0, a[1], 1e-4);
        EXPECT_NEAR(kR, b[0], 1e-4);
        EXPECT_NEAR(0.0, b[1], 1e-4);
        EXPECT_NEAR(1.0, std::fabs(b[2] - a[2]), 1e-9);
        EXPECT_NEAR(4 * M_PI, Area(vSide[0]), 0.05);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // Healed once, the body is left as it is.
        const axtest::BrepArchiveBytes vHealed = Archive();
        EXPECT_EQ(0, ax_AvoidBadSeamEdgeInBody(Body()));
        EXPECT_TRUE(vHealed == Archive());
    }
}

// Bodies the repair leaves as they are, with result 0 and no record: the
// clean cylinder; the bad one when the larger of model tolerances 5 and 6
// is below twice model tolerance 0, when the side is used by a second
// shell, when its seam edge runs off the surface, when the surface is no
// analytic cylinder or is closed in neither direction; and the clean box.
TEST_F(AvoidBadSeamEdgeTest, FacesItMustNotTouchStay)
{
    struct Case {
        const char* acName;
        double a;
        double dRadius;
        double dTol6;
        int iType;
        int iClosedU;
        bool bSecondShell;
        bool bBox;
    };
    const Case aCase[] = {
        {"clean cylinder", 0.0, kR, 0.05, 2, 1, false, false},
        {"seam tolerance too small", 0.3, kR, 0.015, 2, 1, false, false},
        {"side used by two shells", 0.3, kR, 0.05, 2, 1, true, false},
        {"seam edge off the surface", 0.3, kR + 0.1, 0.05, 2, 1, false, false},
        {"free-form surface", 0.3, kR, 0.05, 0, 1, false, false},
        {"cylinder closed in neither direction", 0.3, kR, 0.05, 2, 0, false, false},
        {"clean box", 0.0, kR, 0.05, 2, 1, false, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, c.dTol6));
        if (c.bBox) {
            m_pzBody = NewBody();
            axtest::BrepBodyBuilder b(m_pzBody);
            axtest::AddCube(b);
        } else {
            const SeamBody z = Cylinder(c.a, c.dRadius, c.iType, c.iClosedU);
            if (c.bSecondShell) {
                axtest::BrepBodyBuilder b(m_pzBody);
                b.AddTFace(z.pSide, b.AddShell(b.AddVolume()));
            }
        }
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, ax_AvoidBadSeamEdgeInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == Archive());
    }
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
}

// The tolerance test: the larger of model tolerances 5 and 6 against twice
// model tolerance 0 (0.01); null arguments and a null body are refused.
TEST_F(AvoidBadSeamEdgeTest, ToleranceTest)
{
    struct Case {
        double dTol5, dTol6;
        int iResult;
    };
    for (const Case& c : {Case{0.01, 0.05, 0}, Case{0.03, 0.01, 0}, Case{0.02, 0.01, 0}, Case{0.01, 0.019, -1}}) {
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, c.dTol5));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, c.dTol6));
        double dTol0 = -1.0, dSeamTol = -1.0;
        EXPECT_EQ(c.iResult, st_CheckTolerance(&dTol0, &dSeamTol));
        EXPECT_DOUBLE_EQ(0.01, dTol0);
        EXPECT_DOUBLE_EQ(std::max(c.dTol5, c.dTol6), dSeamTol);
    }
    double d = 0.0;
    EXPECT_ANY_THROW(st_CheckTolerance(nullptr, &d));
    EXPECT_EQ(99, ax_AvoidBadSeamEdgeInBody(nullptr));
    EXPECT_LT(0, TakeErrors());
    EXPECT_EQ(99, st_AvoidBadSeamEdgeInFace(nullptr));
    EXPECT_LT(0, TakeErrors());
}

}  // namespace
