// Face removal with the gap closed by a neighbour that carries the removed
// faces on its own surface, on factory bodies: a strip in a notch of a
// cube's top goes and the top is whole again; faces that no neighbour
// carries, the special modes and faces outside the current body are
// refused before anything changes.
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using degentest::TopTile;

const double W = 0.02;

std::vector<TopTile> NotchWithStrip()
{
    return {{{{0, 0}, {1, 0}, {1, 0.25}, {1 - W, 0.25}, {1 - W, 0.75}, {1, 0.75}, {1, 1}, {0, 1}}, {}},
            {{{1 - W, 0.25}, {1, 0.25}, {1, 0.75}, {1 - W, 0.75}}, {}}};
}

class RemoveFacesWithFixTest : public degentest::DegenerateRepairFixture {
protected:
    // Every edge of the face lies on the face's own surface.
    bool EdgesOnOwnSurface(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pzSurface = nullptr;
        int nEdge = 0;
        AX_ELEMENT** apEdge = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pFace, &pzSurface) != 0 || ax_CollectAllEdgeInFace(pFace, &nEdge, &apEdge) != 0)
            return false;
        const std::vector<AX_ELEMENT*> vEdge(apEdge, apEdge + nEdge);
        void* pv = apEdge;
        ax_free(&pv);
        ax_GetTol(m_adTol);
        for (AX_ELEMENT* pEdge : vEdge) {
            NW_CURVE* pzCurve = nullptr;
            int bOn = 0;
            if (ax_GetEdgeGeometryPtr(pEdge, &pzCurve) != 0 ||
                gm_CheckCurveOnSurf3(m_adTol, 0.01, pzCurve, pzSurface, nullptr, nullptr, &bOn, nullptr) != 0 ||
                bOn == 0)
                return false;
        }
        return true;
    }
    degentest::TiledTopBox Notched()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return degentest::AddTiledTopBox(b, NotchWithStrip());
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

// Nothing to remove is no work; a missing array or entry is refused.
TEST_F(RemoveFacesWithFixTest, NullInputs)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 0, nullptr, 0));
    EXPECT_EQ(0, QrvErrorLogScope::Count());
    EXPECT_EQ(1, ax_RemoveFacesWithFix(m_adTol, 1, nullptr, 0));
    AX_ELEMENT* apFace[1] = {nullptr};
    EXPECT_EQ(1, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RemoveFacesWithFix", "NULL pointer"));
}

// The strip goes, given once or twice, in the plain modes (0 and below):
// its entries become null, the top is one face of area 1 again, the shell
// stays closed with volume 1.
TEST_F(RemoveFacesWithFixTest, StripGoesIntoTheTopThatCarriesIt)
{
    for (int iMode : {0, -1}) {
        SCOPED_TRACE(iMode);
        const degentest::TiledTopBox z = Notched();
        AX_ELEMENT* apFace[2] = {z.vTile[1], z.vTile[1]};
        const int32_t iTop = axtest::BrepIdOf(z.vTile[0]);
        EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 2, apFace, iMode));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(nullptr, apFace[0]);
        EXPECT_EQ(nullptr, apFace[1]);
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        AX_ELEMENT* pTop = nullptr;
        ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iTop, &pTop));
        EXPECT_EQ(1u, axtest::BrepListOf(pTop, AX_LIST_FACE_LOOP).size());
        EXPECT_NEAR(1.0, degentest::FaceArea(pTop), 1e-12);
        EXPECT_TRUE(EdgesOnOwnSurface(pTop));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
    }
}

// The top beside a column of three strips along the right side is a plane
// patch that ends at x = 1 - w: it is extended to take the middle strip
// (smooth to the top and to the corner strips, sharp to the right face)
// and cut back. The top grows by w (b - a) to 1 - w + w / 2; the volume
// stays 1 and the shell closed.
TEST_F(RemoveFacesWithFixTest, TopStoppingShortOfTheStripIsExtendedOverIt)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const double A = 0.25, B = 0.75;
    const degentest::TiledTopBox z = degentest::AddTiledTopBox(b, {{{{0, 0}, {1 - W, 0}, {1 - W, 1}, {0, 1}}, {}},
                                                                   {{{1 - W, 0}, {1, 0}, {1, A}, {1 - W, A}}, {}},
                                                                   {{{1 - W, A}, {1, A}, {1, B}, {1 - W, B}}, {}},
                                                                   {{{1 - W, B}, {1, B}, {1, 1}, {1 - W, 1}}, {}}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const int32_t iTop = axtest::BrepIdOf(z.vTile[0]);
    AX_ELEMENT* apFace[1] = {z.vTile[2]};
    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(nullptr, apFace[0]);
    EXPECT_EQ(8, Count(AX_LIST_BODY_FACE));
    AX_ELEMENT* pTop = nullptr;
    ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iTop, &pTop));
    EXPECT_NEAR(1 - W + W * (B - A), degentest::FaceArea(pTop), 1e-12);
    for (const degentest::P3& p : degentest::LoopPolygon(axtest::BrepListOf(pTop, AX_LIST_FACE_LOOP).at(0)))
        EXPECT_EQ(1.0, p[2]);
    EXPECT_TRUE(EdgesOnOwnSurface(pTop));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
}

// Refused before anything changes, with a record naming the function: the
// special modes; a set with a face that no neighbour carries (the right
// face meets all its neighbours at right angles), even beside a strip
// that could go; the chamfer of a prism, whose neighbours meet it at 45
// degrees; faces of a body that is not the current one.
TEST_F(RemoveFacesWithFixTest, GapsItCannotCloseAreRefusedUntouched)
{
    for (int iMode : {1, 2, 3}) {
        SCOPED_TRACE(iMode);
        const degentest::TiledTopBox z = Notched();
        const std::string strBefore = degentest::ShapeOf(Body());
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_RC_NOT_AVAILABLE, ax_RemoveFacesWithFix(m_adTol, 1, apFace, iMode));
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_RemoveFacesWithFix"));
        EXPECT_EQ(z.vTile[1], apFace[0]);
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    }
    {
        const degentest::TiledTopBox z = Notched();
        const std::string strBefore = degentest::ShapeOf(Body());
        AX_ELEMENT* apFace[2] = {z.vTile[1], z.vSide[2]};
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_RC_NOT_AVAILABLE, ax_RemoveFacesWithFix(m_adTol, 2, apFace, 0));
        EXPECT_TRUE(QrvErrorLogScope::HasName("ax_RemoveFacesWithFix"));
        EXPECT_EQ(z.vTile[1], apFace[0]);
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    }
    {
        const degentest::Prism z = ChamferPrism(1.0);
        const std::string strBefore = degentest::ShapeOf(Body());
        AX_ELEMENT* apFace[1] = {z.Chamfer()};
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_RC_NOT_AVAILABLE, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        EXPECT_NEAR(1000.0 - 5.0, ConvexVolume(), 1e-9);
    }
    {
        const degentest::TiledTopBox z = Notched();
        _AX_BODY* pzOther = m_pzBody;
        const std::string strBefore = degentest::ShapeOf(Body());
        Notched();
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        QrvErrorLogScope zLog;
        EXPECT_EQ(3, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_RemoveFacesWithFix", "faces not in the current body"));
        EXPECT_EQ(strBefore, degentest::ShapeOf(reinterpret_cast<AX_ELEMENT*>(pzOther)));
    }
}

}  // namespace
