#include "vuq_topology/offset_intersection/ax_CheckExistingEdge4Intersection.h"

#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using trypostest::Point;

class ExistingEdge : public trypostest::ChamferHoleFixture {
protected:
    static constexpr double kTol = 0.01;

    // The face's trimmed surface becomes the large plane z = y + 1 of the
    // chamfer, on which e8 and e13 lie.
    void PutOnChamferPlane(int iFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(f[static_cast<size_t>(iFace)], &pTSur));
        geotest::SurfacePtr pz = geotest::Plane({-1, -1, 0}, {4, 0, 0}, {0, 4, 4});
        ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pz.get()));
    }

    std::array<Point, 2> Ends(NW_CURVE* pz)
    {
        std::array<Point, 2> a{};
        EXPECT_EQ(0, gm_GetNbcTerminals(m_adTole, pz, 0, a[0].data(), a[1].data(), nullptr, nullptr));
        return a;
    }

    // At v5 between the front and the right face: the curve taken, which
    // must leave v5 towards pEnd, or none.
    void ExpectCurve(int bFound, const Point& pEnd)
    {
        int bGot = -1;
        ASSERT_EQ(0, ax_CheckExistingEdge4Intersection(m_adTole, kTol, m_vItem.data(), 0, 1, 2, &bGot));
        EXPECT_EQ(bFound, bGot);
        AX_INT_TRY_POS& z = m_vItem[1];
        if (bFound == 0) {
            EXPECT_EQ(nullptr, z.pzIntCurve);
            return;
        }
        ASSERT_NE(nullptr, z.pzIntCurve);
        const std::array<Point, 2> a = Ends(z.pzIntCurve);
        EXPECT_LT(Distance(a[0], {2, 0, 1}), 1e-9);
        EXPECT_LT(Distance(a[1], pEnd), 1e-9);
    }
};

TEST_F(ExistingEdge, NoEdgeLiesOnTheFaceAcross) { ExpectCurve(0, {}); }

// e8 on the right face; it runs along its edge in the loop, so reversed.
TEST_F(ExistingEdge, PreviousEdgeOnTheCurrentFaceIsTakenBackwards)
{
    PutOnChamferPlane(trypostest::RIGHT);
    ExpectCurve(1, {0, 0, 1});
}

// e13 on the front face, as it runs.
TEST_F(ExistingEdge, CurrentEdgeOnThePreviousFaceIsTaken)
{
    PutOnChamferPlane(trypostest::FRONT);
    ExpectCurve(1, {2, 1, 2});
}

// Where the related faces meet smoothly the existing edge is not taken,
// even though it lies on the face across.
TEST_F(ExistingEdge, SmoothCornerIsSkipped)
{
    PutOnChamferPlane(trypostest::RIGHT);
    PutOnChamferPlane(trypostest::FRONT); // e5 now joins two faces on one plane
    int bFound = -1;
    ASSERT_EQ(0, ax_CheckExistingEdge4Intersection(m_adTole, kTol, m_vItem.data(), 0, 1, 2, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(nullptr, m_vItem[1].pzIntCurve);
    EXPECT_EQ(1, ax_CheckExistingEdge4Intersection(m_adTole, kTol, m_vItem.data(), 0, 1, 2, nullptr));
    erClear();
}

// At the corner v1 of the flat face pair (two edges) both runs relate to
// the first face: parallel normals skip the check, although e41 lies on
// that face.
class ExistingEdgeFlat : public shapetest::ElementShapesFixture {};

TEST_F(ExistingEdgeFlat, ParallelRelatedFacesAreSkipped)
{
    BuildFacePair(shapetest::FacePairKind::FLAT);
    const std::vector<AX_ELEMENT*>& e = m_zShape.vEdge; // e12, shared, e34, e41, e25, e56, e63
    std::vector<AX_ELEMENT*> vRing = {e[3], e[0], e[4], e[5], e[6], e[2]};
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(6, vRing.data(), &pLoop, nullptr));
    const std::vector<AX_ELEMENT*> w = shapetest::UvcsOf(pLoop);
    std::vector<AX_INT_TRY_POS> vItem(3, AX_INT_TRY_POS{});
    for (size_t i = 0; i < 3; ++i)
        vItem[i].pzKeyUvc = w[i];
    vItem[1].pzStartVertex = m_zShape.vVertex[0];
    int bFound = -1;
    EXPECT_EQ(0, ax_CheckExistingEdge4Intersection(m_adTol, 0.01, vItem.data(), 0, 1, 2, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(nullptr, vItem[1].pzIntCurve);
    EXPECT_EQ(0, ax_dellop(1, pLoop));
}

} // namespace
