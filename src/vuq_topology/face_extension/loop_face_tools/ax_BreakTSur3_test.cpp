/*
 * Checks the breaking of trimmed surfaces that carry faces, on a rectangular face lying on a
 * plane. The fixture builds one face in a new body, and the tests compare the returned list with
 * the faces that body holds afterwards. The second test also covers the count without a list and
 * the refusal of bad arguments, where an unchanged face count shows that nothing was cut.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur3.h"
#include "vuq_topology/volume_cut/face_set/ax_BreakIsolateTSur.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

class BreakTSurFacesTest : public shapetest::ElementShapesFixture {
protected:
    // The face over u in [0, u1] of the plane [0, 4] x [0, 2] at z = 0.
    AX_ELEMENT* BuildFace(double u1)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        // Corners are in surface parameters and run once round the face; u1 below 1 leaves part of
        // the plane uncovered.
        const std::vector<P2> vCorner = {{0, 0}, {u1, 0}, {u1, 1}, {0, 1}};
        std::vector<AX_ELEMENT*> vVertex;
        // The plane spans 4 by 2, so the vertex for (u, v) lies at (4u, 2v, 0). With u1 = 0.2 the
        // face reaches only to x = 0.8.
        for (const P2& uv : vCorner)
            vVertex.push_back(b.AddVertex({4 * uv[0], 2 * uv[1], 0}));
        std::vector<fptest::UvcUse> vUse;
        // The index wraps, so the fourth edge runs from the last corner back to the first and
        // closes the loop.
        for (size_t i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(vVertex[i], vVertex[(i + 1) % 4]), 1, vCorner[i], vCorner[(i + 1) % 4], 0});
        return fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 2, 0}),
                                        vUse);
    }
};

// Lines that cross the face cut it, each piece on a trimmed surface of its
// own carrying that piece; lines that miss it leave it whole, its own
// piece.
TEST_F(BreakTSurFacesTest, PiecesOfEveryFaceWithTheirTrimmedSurfaces)
{
    // Lines that all cross give (nU + 1) x (nV + 1) pieces: two in u give 3, one each way gives 4.
    // In the last case both u values lie beyond the face's edge at 0.2, so it stays whole.
    const struct {
        const char* acName;
        double u1;
        std::vector<double> vU, vV;
        int nPiece;
    } azCase[] = {
        {"TwoLinesInU", 1.0, {0.25, 0.5}, {}, 3},
        {"OneEachWay", 1.0, {0.5}, {0.5}, 4},
        {"LinesBeyondTheFace", 0.2, {0.5, 0.75}, {}, 1},
    };
    for (const auto& c : azCase) {
        // A new body for each case keeps the face count below free of pieces from the case before.
        AX_ELEMENT* pFace = BuildFace(c.u1);
        AX_ELEMENT* pTSur = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        int n = -1;
        AX_ELEMENT** pp = nullptr;
        ASSERT_EQ(0, ax_BreakTSur(pTSur, static_cast<int>(c.vU.size()), c.vU.data(), static_cast<int>(c.vV.size()),
                                  c.vV.data(), &n, &pp))
            << c.acName;
        // The pointers are copied out first, so the returned array can be freed before the checks
        // that may end the test.
        const std::vector<AX_ELEMENT*> vPiece(pp, pp + n);
        ax_free(reinterpret_cast<void**>(&pp));
        ASSERT_EQ(c.nPiece, n) << c.acName;
        // A set drops repeated pointers, so equal sizes mean that no two pieces share a trimmed
        // surface.
        EXPECT_EQ(static_cast<size_t>(c.nPiece), std::set<AX_ELEMENT*>(vPiece.begin(), vPiece.end()).size())
            << c.acName;
        EXPECT_EQ(c.nPiece, static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size())) << c.acName;
        for (AX_ELEMENT* p : vPiece) {
            int nFace = 0;
            EXPECT_EQ(0, ax_GetTSurAllFace(p, &nFace, nullptr)) << c.acName;
            // Together with the distinct surfaces this shows that each piece sits alone on its own
            // one.
            EXPECT_EQ(1, nFace) << c.acName;
        }
        // A face that no line crosses is the one piece, the same face.
        if (c.nPiece == 1) {
            AX_ELEMENT* pOn = nullptr;
            EXPECT_EQ(0, ax_GetTSurFirstFace(vPiece[0], &pOn)) << c.acName;
            EXPECT_EQ(pFace, pOn) << c.acName;
        }
    }
    erClear();
}

TEST_F(BreakTSurFacesTest, CountWithoutListAndRefusedInput)
{
    AX_ELEMENT* pFace = BuildFace(1.0);
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    const double d = 0.5;
    int n = -1;
    // One u line through the middle of the full face gives two pieces, counted though no list is
    // taken.
    EXPECT_EQ(0, ax_BreakTSur3(pTSur, 1, &d, 0, nullptr, 0, &n, nullptr));
    EXPECT_EQ(2, n);
    EXPECT_EQ(99, ax_BreakTSur(nullptr, 1, &d, 0, nullptr, &n, nullptr));
    // The 2 from the break before is gone, since the count is reset even when the surface is null.
    EXPECT_EQ(0, n);
    // Bad counts and arrays are refused before anything is broken.
    ASSERT_EQ(0, ax_GetFaceTSur(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).at(0), &pTSur));
    EXPECT_EQ(99, ax_BreakTSur(pTSur, -1, &d, 0, nullptr, &n, nullptr));
    EXPECT_EQ(99, ax_BreakTSur(pTSur, 1, nullptr, 0, nullptr, &n, nullptr));
    // Still the two faces of the first break, so neither refused call cut anything.
    EXPECT_EQ(2, static_cast<int>(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size()));
    // A trimmed surface that carries a face is no isolated one.
    AX_ELEMENT* apz[2] = {};
    EXPECT_EQ(99, ax_BreakIsolateTSur(pTSur, 1, &d, 0, nullptr, apz));
    // The array starts out null, so this shows that no piece was written before the refusal.
    EXPECT_EQ(nullptr, apz[0]);
    erClear();
}

} // namespace
