// Wire cuts removed on polyhedra built with the kernel's builders: the body
// closed again and grown by the cut's volume worked by hand.
#include "vuq_simplify/hole_removal/qf_RemoveWireCut.h"

#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WireCutRemovalTest : public steptest::StepFixture {};

// A block L x D x H with a slot [a, b] x [0, c] cut through it from its
// front y = 0 along z: the front is split in two faces, and the slot's
// mouth is open between them.
struct OpenSlotSize {
    double L = 10, D = 8, H = 3, a = 4, b = 6, c = 5;
};
struct OpenSlotBlock : steptest::BuiltBody {
    std::vector<AX_ELEMENT*> vWall; // x = a, y = c, x = b
    double dVolume = 0, dSlotVolume = 0;
};

OpenSlotBlock AddOpenSlotBlock(axtest::BrepBodyBuilder& b, const OpenSlotSize& s = {})
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0},   {s.a, 0, 0},   {s.a, s.c, 0},   {s.b, s.c, 0},    // 0-3
                 {s.b, 0, 0}, {s.L, 0, 0},   {s.L, s.D, 0},   {0, s.D, 0},      // 4-7
                 {0, 0, s.H}, {s.a, 0, s.H}, {s.a, s.c, s.H}, {s.b, s.c, s.H},  // 8-11
                 {s.b, 0, s.H}, {s.L, 0, s.H}, {s.L, s.D, s.H}, {0, s.D, s.H}}; // 12-15
    z.vFace = {
        {{7, 6, 5, 4, 3, 2, 1, 0}, {}},         // 0 bottom
        {{8, 9, 10, 11, 12, 13, 14, 15}, {}},   // 1 top
        {{0, 1, 9, 8}, {}},                     // 2 front x < a
        {{1, 2, 10, 9}, {}},                    // 3 wall x = a
        {{2, 3, 11, 10}, {}},                   // 4 wall y = c
        {{3, 4, 12, 11}, {}},                   // 5 wall x = b
        {{4, 5, 13, 12}, {}},                   // 6 front x > b
        {{5, 6, 14, 13}, {}},                   // 7 right
        {{6, 7, 15, 14}, {}},                   // 8 back
        {{7, 0, 8, 15}, {}},                    // 9 left
    };
    OpenSlotBlock zBlock;
    static_cast<steptest::BuiltBody&>(zBlock) = steptest::AddPolyhedron(b, z);
    zBlock.vWall = {zBlock.Face(3), zBlock.Face(4), zBlock.Face(5)};
    zBlock.dSlotVolume = (s.b - s.a) * s.c * s.H;
    zBlock.dVolume = s.L * s.D * s.H - zBlock.dSlotVolume;
    return zBlock;
}

// Edges of the body with other than two face uses.
int BadEdgeCount(_AX_BODY* pzBody)
{
    int n = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        int nFace = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apz));
        st_Take(nFace, apz);
        n += nFace != 2 ? 1 : 0;
    }
    return n;
}

size_t FaceCount(_AX_BODY* pzBody)
{
    return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size();
}

// A square through hole in the middle: each rim runs along one outer face,
// so no bridge is made and the face removal closes both rims alone.
TEST_F(WireCutRemovalTest, AClosedCutIsRemovedByTheFillAlone)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SquareHoleSize s;
    const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
    const double dSolid = s.L * s.D * s.H;
    const double dCut = (s.b - s.a) * (s.e - s.c) * s.H;
    ASSERT_NEAR(dSolid - dCut, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(4, z.apzWall.data(), &pzAttr));
    const double adColor[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    EXPECT_EQ(6u, FaceCount(z.pzBody));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_NEAR(dSolid, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
}

// The fixture is what it claims: closed, every edge used twice, Euler's
// formula, the volume worked by hand.
TEST_F(WireCutRemovalTest, TheOpenSlotBlockIsClosed)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotBlock z = AddOpenSlotBlock(b);
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_EQ(2, steptest::EulerOf(z));
    EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
}

// A slot open at the front: the two front faces meet the walls at convex
// vertical edges; a bridge across the mouth continues the front, the walls
// go, and the top and bottom close over the slot.
TEST_F(WireCutRemovalTest, AnOpenSlotIsBridgedAtItsMouthAndClosed)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const OpenSlotSize s;
    const OpenSlotBlock z = AddOpenSlotBlock(b, s);
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody(z.pzBody, 0.01, 1.0, 5.0));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(3, z.vWall.data(), &pzAttr));
    const double adColor[3] = {0, 0, 0};
    ASSERT_EQ(0, qf_RemoveWireCut(pzAttr, 1, 0, adColor));
    EXPECT_EQ(0, BadEdgeCount(z.pzBody));
    EXPECT_NEAR(s.L * s.D * s.H, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    EXPECT_NEAR(z.dSlotVolume, steptest::PlanarBodyVolume(z.pzBody) - z.dVolume, 1e-9);
    int nCap = 0;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(z.pzBody, AX_LIST_BODY_FACE)) {
        int bCap = 0;
        EXPECT_EQ(0, sp_IsCapFaceByFillingFace(pzFace, &bCap));
        nCap += bCap;
    }
    EXPECT_EQ(1, nCap);
    EXPECT_EQ(8u, FaceCount(z.pzBody));
}

} // namespace
