// The volume, vertex and shell topology items on factory bodies: tiny cubes
// and cubes with voids, a trimmed surface under two faces, a cube corner
// with a wire edge, two tetrahedra sharing an apex and a shell of two
// separate faces; nothing on a clean cube, cylinder and sphere.
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/duplicates/DuplicateBodyTestSupport.h"
#include "vuq_check/items/ck_CheckSurfaceManyFaces.h"
#include "vuq_check/items/solids/SolidCheckTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;

// Builds small bodies with one known topological or volume defect, runs the matching category and
// compares the recorded elements, the stored values and the exact log text. Most tests also place
// a sound element beside the defect, so that a check recording too much fails as well. The log
// forms and the negative-volume test are global settings, which the tests put back before they
// end. The closing tests cover the return codes of the log writers and the face grouping on empty
// input.
class SolidTopologyTest : public solidtest::SolidCheckFixture {
protected:
    // Runs all six items with limits that a sound body just meets or clearly passes: three edges
    // per vertex is what a cube corner has, and 0.5 is far below the volume of a cube of side 2.
    void RunAll()
    {
        EXPECT_EQ(0, RunDouble(AX_CHECK_VOLUME_SMALL_VOLUME, 0.5));
        EXPECT_EQ(0, RunNone(AX_CHECK_SURFACE_MANY_FACES));
        EXPECT_EQ(0, RunLong(AX_CHECK_VERTEX_MANY_EDGES, 3));
        EXPECT_EQ(0, RunNone(AX_CHECK_VERTEX_NON_MANIFOLD));
        EXPECT_EQ(0, RunNone(AX_CHECK_SHELL_DISCONNECTED));
        EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SMALL_VOLUME, 0.5));
    }
    // Adds up the records of the same six ids that RunAll covers; an item added there has to be
    // added here too, or its records go unnoticed.
    size_t RecordCount()
    {
        size_t n = 0;
        for (int32_t iId : {AX_CHECK_VOLUME_SMALL_VOLUME, AX_CHECK_SURFACE_MANY_FACES, AX_CHECK_VERTEX_MANY_EDGES,
                            AX_CHECK_VERTEX_NON_MANIFOLD, AX_CHECK_SHELL_DISCONNECTED, AX_CHECK_SHELL_SMALL_VOLUME})
            n += Records(iId).size();
        return n;
    }
    // The degenerate flag is kept on the edge's curve, not on the edge. The function returns void
    // because the ASSERT macros need that, and a failure leaves only this helper, not the calling
    // test.
    static void SetDegenerate(AX_ELEMENT* pzEdge)
    {
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
    }
    // Returns the volume stored in the record. The shell, volume id and position are read only
    // because the getter delivers them together.
    double ShellVolumeOf(AX_ELEMENT* pzAttr)
    {
        AX_ELEMENT* pzShell = nullptr;
        int iVolume = -1, iPosition = -1;
        double d = -1.0;
        EXPECT_EQ(0, ck_GetErrorInfoShellSmallVolume(pzAttr, &pzShell, &iVolume, &iPosition, &d));
        return d;
    }
};

TEST_F(SolidTopologyTest, CleanCubeCylinderAndSphereRecordNothing)
{
    BrepBodyBuilder b = Builder();
    axtest::AddCube(b, {0, 0, 0}, 2.0);
    cktest::AddClosedCylinder(b, 1.0);
    cktest::AddClosedSphere(b, 1.0);
    // Covers the volume items and the limit of 3 edges at once: the cube holds 8 cubic units, and
    // its corners have exactly 3 edges, which is not more than 3.
    RunAll();
    EXPECT_EQ(0u, RecordCount());
}

TEST_F(SolidTopologyTest, TinyVolumeIsRecordedWithItsMaterialVolume)
{
    BrepBodyBuilder b = Builder();
    const BrepHandles zSmall = axtest::AddCube(b, {0, 0, 0}, 0.5);
    // A cube of side 2 with a void of side 1: 8 - 1 of material.
    const BrepHandles zHollow = axtest::AddCube(b, {5, 0, 0}, 2.0);
    // Spans 5.5 to 6.5 inside the cube from 5 to 7. It must be added after the outer shell, as the
    // material volume takes the first shell and subtracts the others.
    axtest::AddCube(b, {5.5, 0.5, 0.5}, 1.0, axtest::BREP_CUBE_ALL, zHollow.vVolume[0]);
    // The threshold lies between 7 and 8, so the hollow volume is recorded only if the void is
    // subtracted. The small cube has 0.5 cubed, or 0.125.
    EXPECT_EQ(0, RunDouble(AX_CHECK_VOLUME_SMALL_VOLUME, 7.5));
    ASSERT_EQ((std::vector<AX_ELEMENT*>{zSmall.vVolume[0], zHollow.vVolume[0]}),
              Recorded(AX_CHECK_VOLUME_SMALL_VOLUME));
    AX_ELEMENT* pzVolume = nullptr;
    double dVolume = 0.0;
    ASSERT_EQ(0, ck_GetErrorInfoVolumeSmallVolume(Records(AX_CHECK_VOLUME_SMALL_VOLUME)[1], &pzVolume, &dVolume));
    EXPECT_NEAR(7.0, dVolume, 1e-6);
    EXPECT_EQ(",," + Id(zSmall.vVolume[0]) + ",0.125000\n,," + Id(zHollow.vVolume[0]) + ",7.000000\n",
              Log(AX_CHECK_VOLUME_SMALL_VOLUME));
    // The same records are written again in the other form: the flag acts when the log is written,
    // not when the record is made.
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<->,<->,,x,x,x,,Volume: 0.125000 [mm^3]\n,,<*>,<->,<->,,x,x,x,,Volume: 7.000000 [mm^3]\n",
              Log(AX_CHECK_VOLUME_SMALL_VOLUME));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(0));
}

TEST_F(SolidTopologyTest, VolumesWithAnOpenShellOrBelowTheToleranceAreNotChecked)
{
    BrepBodyBuilder b = Builder();
    // Clearing the lowest bit of the mask leaves out one face, so the shell is open. Its 0.125 or
    // less would otherwise be under the threshold of 1.
    axtest::AddCube(b, {0, 0, 0}, 0.5, axtest::BREP_CUBE_ALL & ~1u);
    EXPECT_EQ(0, RunDouble(AX_CHECK_VOLUME_SMALL_VOLUME, 1.0));
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SMALL_VOLUME, 1.0));
    axtest::AddCube(b, {5, 0, 0}, 0.5);
    // Now a closed cube is present as well, but its volume of 0.125 is not below 0, so neither
    // item records it.
    EXPECT_EQ(0, RunDouble(AX_CHECK_VOLUME_SMALL_VOLUME, 0.0));
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SMALL_VOLUME, 0.0));
    EXPECT_EQ(0u, RecordCount());
}

TEST_F(SolidTopologyTest, VolumeWithoutShellsHasNoMaterial)
{
    BrepBodyBuilder b = Builder();
    // Without shells the sum stays at 0, which is below 1, so an empty volume is recorded rather
    // than reported as a failure.
    AX_ELEMENT* pzEmpty = b.AddVolume();
    EXPECT_EQ(0, RunDouble(AX_CHECK_VOLUME_SMALL_VOLUME, 1.0));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzEmpty}, Recorded(AX_CHECK_VOLUME_SMALL_VOLUME));
    EXPECT_EQ(",," + Id(pzEmpty) + ",0.000000\n", Log(AX_CHECK_VOLUME_SMALL_VOLUME));
}

TEST_F(SolidTopologyTest, TinyShellIsRecordedWithItsPlaceInTheVolume)
{
    BrepBodyBuilder b = Builder();
    const BrepHandles zHollow = axtest::AddCube(b, {0, 0, 0}, 2.0);
    const BrepHandles zVoid = axtest::AddCube(b, {0.5, 0.5, 0.5}, 1.0, axtest::BREP_CUBE_ALL, zHollow.vVolume[0]);
    // The outer shell encloses 8 and passes, the void encloses 1 and is recorded. Each shell is
    // measured by itself here, unlike in the volume item.
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SMALL_VOLUME, 1.5));
    ASSERT_EQ(std::vector<AX_ELEMENT*>{zVoid.vShell[0]}, Recorded(AX_CHECK_SHELL_SMALL_VOLUME));
    EXPECT_NEAR(1.0, ShellVolumeOf(Records(AX_CHECK_SHELL_SMALL_VOLUME)[0]), 1e-6);
    // Positions count from 0, so the void as second shell has position 1.
    EXPECT_EQ(",," + Id(zHollow.vVolume[0]) + ",1,1.000000\n", Log(AX_CHECK_SHELL_SMALL_VOLUME));

    ASSERT_EQ(0, ch_SetFlagWriteIdentification(1));
    EXPECT_EQ(",," + Id(zHollow.vVolume[0]) + ",,1,1.000000\n", Log(AX_CHECK_SHELL_SMALL_VOLUME));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    // The expected line of form 2 ends after the identification and carries neither position nor
    // volume.
    EXPECT_EQ(",,<*>,<->,<->,\n", Log(AX_CHECK_SHELL_SMALL_VOLUME));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(0));
}

TEST_F(SolidTopologyTest, NegativeVolumeFlagRecordsAShellFacingInwards)
{
    BrepBodyBuilder b = Builder();
    const BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 1.0);
    // Every face is turned, so the whole shell faces inwards and its signed volume is -1 instead
    // of 1.
    for (AX_ELEMENT* pzTFace : z.vTFace)
        ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
    // With the flag off the absolute volume counts: 1 is not below 0, so nothing is recorded.
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SMALL_VOLUME, 0.0));
    EXPECT_TRUE(Records(AX_CHECK_SHELL_SMALL_VOLUME).empty());
    // The former value is put back right after the run and before the next ASSERT, so a failure
    // there cannot leave the flag on for other tests.
    const int iSaved = ch_GetFlagCheckNegativeVolume();
    ASSERT_EQ(0, ch_SetFlagCheckNegativeVolume(1));
    EXPECT_EQ(0, RunDouble(AX_CHECK_SHELL_SMALL_VOLUME, 0.0));
    ch_SetFlagCheckNegativeVolume(static_cast<unsigned>(iSaved));
    ASSERT_EQ(1u, Records(AX_CHECK_SHELL_SMALL_VOLUME).size());
    EXPECT_NEAR(-1.0, ShellVolumeOf(Records(AX_CHECK_SHELL_SMALL_VOLUME)[0]), 1e-6);
}

TEST_F(SolidTopologyTest, SurfaceOfTwoFacesIsRecordedAndLogged)
{
    BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzShell = duptest::AddSheet(b);
    AX_ELEMENT* pzFace1 = duptest::AddSquare(b, pzShell, 0, 1, 0, 1, 0);
    AX_ELEMENT* pzFace2 = duptest::AddSquare(b, pzShell, 2, 3, 0, 1, 0);
    // Keeps a surface of its own and must therefore appear neither among the records nor in the
    // log.
    AX_ELEMENT* pzAlone = duptest::AddSquare(b, pzShell, 5, 6, 0, 1, 0);
    (void)pzAlone;
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pzFace1, &pzTSur));
    // Face 2 gives up its own trimmed surface for that of face 1, so one surface now carries two
    // faces.
    ASSERT_EQ(0, ax_ReplaceFaceTSur(pzFace2, pzTSur, 1));
    EXPECT_EQ(0, RunNone(AX_CHECK_SURFACE_MANY_FACES));
    ASSERT_EQ(std::vector<AX_ELEMENT*>{pzTSur}, Recorded(AX_CHECK_SURFACE_MANY_FACES));
    EXPECT_EQ("   Surface ID[" + Id(pzTSur) + "], NumFaces = 2\n       Face ID = " + Id(pzFace1) +
                  "\n       Face ID = " + Id(pzFace2) + "\n",
              Log(AX_CHECK_SURFACE_MANY_FACES));
}

TEST_F(SolidTopologyTest, OverUsedVertexCountsNonDegenerateEdges)
{
    BrepBodyBuilder b = Builder();
    const BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pzCorner = z.vVertex[0];
    // The fourth edge at this corner, beside the three of the cube. It belongs to no face, and its
    // far end is used once only.
    AX_ELEMENT* pzWire = b.AddLineEdge(pzCorner, b.AddVertex({-1, -1, -1}));
    // A closed edge on another corner. Counted at both ends it would bring that corner to 3 + 2 =
    // 5 edges; being degenerate it adds none, so the corner stays at 3.
    SetDegenerate(b.AddLineEdge(z.vVertex[6], z.vVertex[6]));
    EXPECT_EQ(0, RunLong(AX_CHECK_VERTEX_MANY_EDGES, 3));
    ASSERT_EQ(std::vector<AX_ELEMENT*>{pzCorner}, Recorded(AX_CHECK_VERTEX_MANY_EDGES));
    std::string strEdges;
    for (AX_ELEMENT* pzEdge : {z.vEdge[0], z.vEdge[3], z.vEdge[8], pzWire})
        strEdges += "       Edge ID = " + Id(pzEdge) + "\n";
    const std::string strLog = Log(AX_CHECK_VERTEX_MANY_EDGES);
    EXPECT_EQ(0u, strLog.find("   Vertex ID[" + Id(pzCorner) + "], Edge Num = 4\n")) << strLog;
    for (AX_ELEMENT* pzEdge : {z.vEdge[0], z.vEdge[3], z.vEdge[8], pzWire})
        EXPECT_NE(std::string::npos, strLog.find("       Edge ID = " + Id(pzEdge) + "\n")) << strLog;
    // The order of the edge lines is left open, so each line is searched for by itself. Equal
    // total length after the heading then shows that there is no further line.
    EXPECT_EQ(strEdges.size(), strLog.size() - strLog.find('\n') - 1);

    // One wire edge at a fan, one degenerate edge: each vertex stays manifold.
    EXPECT_EQ(0, RunNone(AX_CHECK_VERTEX_NON_MANIFOLD));
    EXPECT_TRUE(Records(AX_CHECK_VERTEX_NON_MANIFOLD).empty());
}

// Tetrahedron (a, p[0], p[1], p[2]) on the given edges from a; each face's
// loop follows its edges.
void AddTetrahedron(BrepBodyBuilder& b, AX_ELEMENT* pzApex, AX_ELEMENT* const apzB[3], AX_ELEMENT* const apzFromA[3])
{
    // Each call opens a volume and shell of its own, so two tetrahedra built from one apex share
    // that vertex and nothing else.
    AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pzBC = b.AddLineEdge(apzB[0], apzB[1]);
    AX_ELEMENT* pzBD = b.AddLineEdge(apzB[0], apzB[2]);
    AX_ELEMENT* pzCD = b.AddLineEdge(apzB[1], apzB[2]);
    AX_ELEMENT* pzAB = apzFromA[0];
    AX_ELEMENT* pzAC = apzFromA[1];
    AX_ELEMENT* pzAD = apzFromA[2];
    (void)pzApex;
    // Over the four faces each of the six edges is used twice, once with 1 and once with -1, which
    // closes the shell and orients it consistently. This loop runs from the apex along AB, then
    // BD, and back against AD.
    b.AddPlanarFace(pzShell, {{pzAB, 1}, {pzBD, 1}, {pzAD, -1}});
    b.AddPlanarFace(pzShell, {{pzAD, 1}, {pzCD, -1}, {pzAC, -1}});
    b.AddPlanarFace(pzShell, {{pzAC, 1}, {pzBC, -1}, {pzAB, -1}});
    b.AddPlanarFace(pzShell, {{pzBC, 1}, {pzCD, 1}, {pzBD, -1}});
}

TEST_F(SolidTopologyTest, TwoFansAtOneVertexAreNonManifoldWhateverTheEdgeOrder)
{
    // The edges at the apex are created either up, down, up, down or all three upper ones first.
    // The fans must be found in both orders, so the result cannot rest on neighbours in the edge
    // list.
    for (bool bInterleaved : {false, true}) {
        SCOPED_TRACE(bInterleaved);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        BrepBodyBuilder b = Builder();
        AX_ELEMENT* pzApex = b.AddVertex({0, 0, 0});
        AX_ELEMENT* apzUp[3] = {b.AddVertex({1, 0, 1}), b.AddVertex({0, 1, 1}), b.AddVertex({-1, -1, 1})};
        // The last two points are swapped against the upper set. The triple product of either set
        // is then 3, so the loops of AddTetrahedron orient both shells the same way.
        AX_ELEMENT* apzDown[3] = {b.AddVertex({1, 0, -1}), b.AddVertex({-1, -1, -1}), b.AddVertex({0, 1, -1})};
        AX_ELEMENT* apzUpEdge[3] = {};
        AX_ELEMENT* apzDownEdge[3] = {};
        for (int i = 0; i < 3; ++i) {
            apzUpEdge[i] = b.AddLineEdge(pzApex, apzUp[i]);
            if (bInterleaved)
                apzDownEdge[i] = b.AddLineEdge(pzApex, apzDown[i]);
        }
        if (!bInterleaved)
            for (int i = 0; i < 3; ++i)
                apzDownEdge[i] = b.AddLineEdge(pzApex, apzDown[i]);
        AddTetrahedron(b, pzApex, apzUp, apzUpEdge);
        AddTetrahedron(b, pzApex, apzDown, apzDownEdge);
        EXPECT_EQ(0, RunNone(AX_CHECK_VERTEX_NON_MANIFOLD));
        ASSERT_EQ(std::vector<AX_ELEMENT*>{pzApex}, Recorded(AX_CHECK_VERTEX_NON_MANIFOLD));
        EXPECT_EQ(",," + Id(pzApex) + "\n", Log(AX_CHECK_VERTEX_NON_MANIFOLD));
        int bFound = -1;
        // An outer vertex also has three edges, but the faces join them into one fan, so it counts
        // as manifold.
        EXPECT_EQ(0, ck_CheckVertexNonManifold(apzUp[0], &bFound));
        EXPECT_EQ(0, bFound);
    }
}

TEST_F(SolidTopologyTest, ShellOfSeparateFacesIsDisconnected)
{
    BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzOne = duptest::AddSheet(b);
    // A shell with a single face forms one group and must not be recorded.
    duptest::AddSquare(b, pzOne, 0, 1, 0, 1, 0);
    AX_ELEMENT* pzTwo = duptest::AddSheet(b);
    AX_ELEMENT* pzFace1 = duptest::AddSquare(b, pzTwo, 0, 1, 0, 1, 5);
    // Lies 2 units away from the first square in x, so the two faces share no vertex and form two
    // groups.
    AX_ELEMENT* pzFace2 = duptest::AddSquare(b, pzTwo, 3, 4, 0, 1, 5);
    EXPECT_EQ(0, RunNone(AX_CHECK_SHELL_DISCONNECTED));
    ASSERT_EQ(std::vector<AX_ELEMENT*>{pzTwo}, Recorded(AX_CHECK_SHELL_DISCONNECTED));
    AX_ELEMENT* pzVolume = nullptr;
    ASSERT_EQ(0, ax_GetShellVolume(pzTwo, &pzVolume));
    // Volume id and group count stand on the first line only; the second group starts with empty
    // fields in their place.
    EXPECT_EQ(",," + Id(pzVolume) + ",2," + Id(pzFace1) + "\n,,,," + Id(pzFace2) + "\n",
              Log(AX_CHECK_SHELL_DISCONNECTED));
}

TEST_F(SolidTopologyTest, WritersRefuseNullStreamsAndOtherRecords)
{
    BrepBodyBuilder b = Builder();
    const BrepHandles z = axtest::AddCube(b, {0, 0, 0}, 0.5);
    ASSERT_EQ(0, RunDouble(AX_CHECK_VOLUME_SMALL_VOLUME, 1.0));
    // A valid record of 195, used below as the foreign record for the writers of the other items.
    AX_ELEMENT* pzAttr = Records(AX_CHECK_VOLUME_SMALL_VOLUME).at(0);
    EXPECT_EQ(1, ck_WriteLogVolumeSmallVolume(pzAttr, nullptr));
    FILE* pzLog = std::tmpfile();
    EXPECT_EQ(11, ck_WriteLogShellSmallVolume(pzAttr, pzLog));
    EXPECT_EQ(11, ck_WriteLogVertexManyEdges(pzAttr, pzLog));
    EXPECT_EQ(1, ck_WriteLogVertexNonManifold(nullptr, pzLog));
    EXPECT_EQ(1, ck_WriteLogShellDisconnected(nullptr, pzLog));
    EXPECT_EQ(11, ck_WriteLogShellDisconnected(pzAttr, pzLog));
    EXPECT_EQ(11, ck_WriteLogSurfaceManyFaces(pzAttr, pzLog));
    // None of the refused calls may have written anything, so the stream is still at its start.
    EXPECT_EQ(0L, std::ftell(pzLog));
    std::fclose(pzLog);
    (void)z;
}

TEST(ClassifyFacesIntoConnectedFaces2, IsTheVertexModeWithoutBarriers)
{
    // Starts at -1 so that the 0 must come from the call. With no faces the null arrays are
    // accepted, but a null group count gives 99.
    int nGroup = -1;
    EXPECT_EQ(0, ax_ClassifyFacesIntoConnectedFaces2(1, 0, nullptr, &nGroup, nullptr, nullptr));
    EXPECT_EQ(0, nGroup);
    EXPECT_EQ(99, ax_ClassifyFacesIntoConnectedFaces2(1, 0, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
