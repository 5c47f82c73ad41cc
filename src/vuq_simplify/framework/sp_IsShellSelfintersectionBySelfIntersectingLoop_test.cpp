/*
 * Runs the self-intersection checks of a simplification trial on a unit cube. The fixture builds
 * the cube and finds its faces by coordinate. A test then gives the trial a map of face pairs
 * already known to intersect, or none, calls Initialize, copies chosen faces into the trial's work
 * body and asks for the stored count or the verdict. To provoke a new intersection, a square is
 * added to the work body between the copy and the check. The cube itself stays the reference
 * against which the work body is tested.
 */
#include "vuq_simplify/framework/sp_IsShellSelfintersectionBySelfIntersectingLoop.h"

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using axtest::BrepListOf;

// Trial whose optional-info step consists of StoreSelfIntersectingShells alone, so that a test can
// read the resulting count without setting up any other kind of stored information.
class ShellStoringTrial : public KspBody4TryingSimplification {
public:
    int StoreOptionalInfo(AX_MAPPING_ARRAY* /*mapping*/) override { return StoreSelfIntersectingShells(); }
    int StoredCount() const { return numSelfIntersectingShells; }
};

class ShellSelfIntersectionTrialTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
    }
    // The cube face whose vertices all have the coordinate at the value.
    AX_ELEMENT* FaceAt(int iAxis, double dValue)
    {
        // The first match is returned, and null when no face fits. A face whose surface cannot be
        // read is passed over.
        for (AX_ELEMENT* pzFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
                continue;
            bool bAll = true;
            for (AX_ELEMENT* pzLoop : BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT* pzEdge = nullptr;
                    AX_ELEMENT* pzStart = nullptr;
                    AX_ELEMENT* pzEnd = nullptr;
                    double adP[3];
                    // Testing the start vertex of each edge is enough on a cube. When z = 0 is
                    // asked for, a side face still has one edge lying wholly at z = 1, so it fails
                    // whichever way its edges run. A failed lookup also rules the face out.
                    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 ||
                        ax_GetVertexGeometry(pzStart, adP) != 0 || std::fabs(adP[iAxis] - dValue) > 1e-9)
                        bAll = false;
                }
            if (bAll)
                return pzFace;
        }
        return nullptr;
    }
    // A square in the plane z = dZ over [x0, x1] x [y0, y1], added to the
    // work body's shell.
    static void AddSquare(_AX_BODY* pzWork, double dZ, double x0, double x1, double y0, double y1)
    {
        AX_ELEMENT* pzShell = nullptr;
        AX_ELEMENT* pzTFace = nullptr;
        // The shell is reached through a face that is already there, so the target faces must have
        // been copied into the work body before this is called.
        const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(pzWork, AX_LIST_BODY_FACE);
        ASSERT_FALSE(vpzFace.empty());
        ASSERT_EQ(0, ax_GetFaceFirstTFace(vpzFace[0], &pzTFace));
        ASSERT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
        vuq::KacRollbackCurrentBody zWork(pzWork);
        axtest::BrepBodyBuilder b(pzWork);
        AX_ELEMENT* v0 = b.AddVertex({x0, y0, dZ});
        AX_ELEMENT* v1 = b.AddVertex({x1, y0, dZ});
        AX_ELEMENT* v2 = b.AddVertex({x1, y1, dZ});
        AX_ELEMENT* v3 = b.AddVertex({x0, y1, dZ});
        // At z = 0.5, with x from -0.5 to 1.5 and y from 0.25 to 0.75, the square crosses the
        // cube's faces x = 0 and x = 1 and keeps clear of the other four.
        b.AddPlanarFace(pzShell, {{b.AddLineEdge(v0, v1), 1},
                                  {b.AddLineEdge(v1, v2), 1},
                                  {b.AddLineEdge(v2, v3), 1},
                                  {b.AddLineEdge(v3, v0), 1}});
        // One copied face plus the square: the helper expects a work body made from a single
        // target face.
        ASSERT_EQ(2u, BrepListOf(pzWork, AX_LIST_BODY_FACE).size());
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

TEST_F(ShellSelfIntersectionTrialTest, StoredCountIsTheKnownPairsAmongTheTargets)
{
    AX_ELEMENT* const pzTop = FaceAt(2, 1.0);
    AX_ELEMENT* const pzFront = FaceAt(1, 0.0);
    AX_ELEMENT* const pzBottom = FaceAt(2, 0.0);
    ASSERT_TRUE(pzTop && pzFront && pzBottom);
    const int32_t iTop = axtest::BrepIdOf(pzTop);
    const int32_t iFront = axtest::BrepIdOf(pzFront);
    const int32_t iBottom = axtest::BrepIdOf(pzBottom);
    // The pair of top and front is entered from both sides but counts once. The pair of top and
    // bottom does not count, because bottom is not among the copied faces. That leaves 1.
    KspSelfIntersectingFacePairs zPairs{{iTop, {iFront, iBottom}}, {iFront, {iTop}}, {iBottom, {iTop}}};
    ShellStoringTrial zTrial;
    zTrial.SetSelfIntersectingFacePairs(&zPairs);
    ASSERT_EQ(0, zTrial.Initialize());
    ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{pzTop, pzFront}, false, nullptr));
    EXPECT_EQ(1, zTrial.StoredCount());
    EXPECT_EQ(0, zTrial.Terminate());
}

TEST_F(ShellSelfIntersectionTrialTest, NewFacesAgainstOldFacesPassOnlyAtTheBorder)
{
    struct Case {
        const char* acName;
        bool bStore;
        bool bAddCuttingFace;
        bool bExpected;
    };
    const Case aCase[] = {
        {"no store", false, false, false},
        {"top face copied, unchanged", true, false, true},
        // A new face at mid height runs through two side faces that stay.
        {"new face through the sides", true, true, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The map is empty but present, so no intersection is excused as already known.
        KspSelfIntersectingFacePairs zPairs;
        ShellStoringTrial zTrial;
        KspBody4TryingSimplification& zBase = zTrial;
        zBase.SetSelfIntersectingFacePairs(&zPairs);
        ASSERT_EQ(0, zTrial.Initialize());
        AX_ELEMENT* const pzTop = FaceAt(2, 1.0);
        ASSERT_NE(nullptr, pzTop);
        // The qualified call runs the copy of KelBody4Trial itself, whatever a derived class may
        // override.
        ASSERT_EQ(0, zTrial.KelBody4Trial::CopyTargetFaces(KelBody4Trial::FaceSet{pzTop}, false, nullptr));
        if (!c.bStore)
            zBase.SetSelfIntersectingFacePairs(nullptr);
        if (c.bAddCuttingFace)
            AddSquare(zTrial.GetWorkBody(), 0.5, -0.5, 1.5, 0.25, 0.75);
        // Starts at the opposite of the expected answer, so a check that returns 0 without writing
        // its output fails the test.
        bool bOk = !c.bExpected;
        if (c.bStore) {
            EXPECT_EQ(0, zTrial.CheckNewCreationSelfIntersectingShells(&bOk));
            // The answer comes from the new-against-old test itself.
            bool bDirect = !c.bExpected;
            EXPECT_EQ(0, zTrial.CheckNewCreationSelfIntersectionBetweenNewAndOldFaces(&bDirect));
            EXPECT_EQ(c.bExpected, bDirect);
        } else {
            // This trial is initialized but never receives target faces. The check still returns 0
            // and reports the failure through bOk alone.
            ShellStoringTrial zBare;
            ASSERT_EQ(0, zBare.Initialize());
            EXPECT_EQ(0, zBare.CheckNewCreationSelfIntersectingShells(&bOk));
            EXPECT_EQ(0, zBare.Terminate());
        }
        EXPECT_EQ(c.bExpected, bOk);
        EXPECT_EQ(0, zTrial.Terminate());
    }
    // The trials changed their work bodies only; the source cube must still be closed after all
    // three cases.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(ShellSelfIntersectionTrialTest, WithoutAFacePairMapTheCheckCountsAndNoPairIsKnown)
{
    ShellStoringTrial zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    AX_ELEMENT* const pzTop = FaceAt(2, 1.0);
    ASSERT_NE(nullptr, pzTop);
    ASSERT_EQ(0, zTrial.KelBody4Trial::CopyTargetFaces(KelBody4Trial::FaceSet{pzTop}, false, nullptr));
    // Faces were copied, yet the count stays 0, since without a map there are no known pairs to
    // count.
    EXPECT_EQ(0, zTrial.StoredCount());
    bool bOk = false;
    EXPECT_EQ(0, zTrial.CheckNewCreationSelfIntersectingShells(&bOk));
    EXPECT_TRUE(bOk);
    // The same trial is checked before and after the square is added. The first answer is true, so
    // the later false can come only from the second call.
    AddSquare(zTrial.GetWorkBody(), 0.5, -0.5, 1.5, 0.25, 0.75);
    EXPECT_EQ(0, zTrial.CheckNewCreationSelfIntersectingShells(&bOk));
    EXPECT_FALSE(bOk);
    EXPECT_EQ(0, zTrial.Terminate());
}

TEST_F(ShellSelfIntersectionTrialTest, ExplanationRefusesANullOutput)
{
    // Both arguments are null, so the function must return its error code instead of writing
    // through pbExplained.
    EXPECT_EQ(99, sp_IsShellSelfintersectionBySelfIntersectingLoop(nullptr, nullptr));
}

} // namespace
