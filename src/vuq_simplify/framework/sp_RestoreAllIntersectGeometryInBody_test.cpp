/*
 * Runs the whole restoration on a small body and checks its results through the counts and the
 * attribute. The fixture stores an original face, builds a cube whose shell also holds a
 * simplified square, and links the two by an attribute; the height of the square decides whether
 * it cuts the cube. One test expects the original back and a second run to find nothing, the other
 * expects the simplification to stay.
 */
#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

// A unit cube and, in its shell, a square at z = dZ standing for a
// simplified face; the face it replaced, kept in the store, is a square
// far above the cube.
class RestoreIntersectGeometryTest : public axtest::BrepBodyFixture {
protected:
    // The interference tolerance outlives the fixture, so its value is saved before it is
    // replaced, and TearDown puts it back.
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, m_zStore.Initialize());
        m_dTolWas = sp_GetTolToCheckInterference();
        ASSERT_EQ(0, sp_SetTolToCheckInterference(0.001));
    }
    void TearDown() override
    {
        sp_SetTolToCheckInterference(m_dTolWas);
        m_zStore.Terminate();
        axtest::BrepBodyFixture::TearDown();
    }
    // The square is 2.0 long in x, from -0.5 to 1.5, so it cannot fit inside a unit cube: at half
    // height it must pass through walls. The vertices run round the outline, giving one closed
    // loop of four edges.
    static AX_ELEMENT* AddSquare(axtest::BrepBodyBuilder& b, AX_ELEMENT* pzShell, double dZ)
    {
        AX_ELEMENT* v0 = b.AddVertex({-0.5, 0.25, dZ});
        AX_ELEMENT* v1 = b.AddVertex({1.5, 0.25, dZ});
        AX_ELEMENT* v2 = b.AddVertex({1.5, 0.75, dZ});
        AX_ELEMENT* v3 = b.AddVertex({-0.5, 0.75, dZ});
        return b.AddPlanarFace(pzShell, {{b.AddLineEdge(v0, v1), 1},
                                         {b.AddLineEdge(v1, v2), 1},
                                         {b.AddLineEdge(v2, v3), 1},
                                         {b.AddLineEdge(v3, v0), 1}});
    }
    // The original is stored first because the attribute needs the index that StoreOriginalShape
    // returns. The simplified square goes into the cube's own shell, as the check under test works
    // shell by shell.
    void Build(double dSimplifiedZ)
    {
        _AX_BODY* pzOriginal = NewBody();
        {
            axtest::BrepBodyBuilder b(pzOriginal);
            AddSquare(b, b.AddShell(b.AddVolume()), 5.0);
        }
        const std::vector<AX_ELEMENT*> vpzOriginal = BrepListOf(pzOriginal, AX_LIST_BODY_FACE);
        int iIndex = -1;
        ASSERT_EQ(0, KelOriginalShapeManager::StoreOriginalShape(
                         KelBody4Trial::FaceSet(vpzOriginal.begin(), vpzOriginal.end()), &iIndex));
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const axtest::BrepHandles zCube = axtest::AddCube(b);
        AX_ELEMENT* pzShell = zCube.vShell.front();
        AX_ELEMENT* pzSimplified = AddSquare(b, pzShell, dSimplifiedZ);
        ASSERT_EQ(0, ax_CreateReplacedFacesAttr(1, &pzSimplified, iIndex, &m_pzAttr));
        ASSERT_EQ(0, ax_SetReplacedFacesAttrFeatureNum(m_pzAttr, 2));
    }
    KelOriginalShapeManager m_zStore;
    double m_dTolWas = -1.0;
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzAttr = nullptr;
};

// At 0.5 the square cuts the cube while its original at 5.0 is clear, so it is restored. Seven
// faces are six of the cube plus the original. There were seven before as well, so it is the
// attribute's empty face list that proves the exchange.
TEST_F(RestoreIntersectGeometryTest, AnInterferingSimplificationGetsItsFaceBack)
{
    Build(0.5);
    int bRestored = 0;
    int nFeature = 0;
    ASSERT_EQ(0, sp_RestoreAllIntersectGeometryInBody(m_pzBody, &bRestored, &nFeature));
    EXPECT_EQ(1, bRestored);
    EXPECT_EQ(2, nFeature);
    EXPECT_EQ(7, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_pzAttr, &nFace, nullptr));
    EXPECT_EQ(0, nFace);
    // Nothing interferes any more.
    ASSERT_EQ(0, sp_RestoreAllIntersectGeometryInBody(m_pzBody, &bRestored, &nFeature));
    EXPECT_EQ(0, bRestored);
    EXPECT_EQ(0, nFeature);
}

// The results start at -1 so that the zeros show they were written even though no interference was
// found.
TEST_F(RestoreIntersectGeometryTest, ASimplificationClearOfTheBodyStays)
{
    Build(3.0);
    int bRestored = -1;
    int nFeature = -1;
    ASSERT_EQ(0, sp_RestoreAllIntersectGeometryInBody(m_pzBody, &bRestored, &nFeature));
    EXPECT_EQ(0, bRestored);
    EXPECT_EQ(0, nFeature);
    int nFace = -1;
    EXPECT_EQ(0, ax_GetReplacedFacesAttrRelatedFaces(m_pzAttr, &nFace, nullptr));
    EXPECT_EQ(1, nFace);
}

} // namespace
