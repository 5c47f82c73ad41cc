// The cap modes of face removal on the walls of a through slot: the slot is
// closed either way; mode 3 hands out the caps themselves, mode 2 merges the
// caps into the faces around and hands out copies, which are the caller's,
// so without an array to take them no copy is made.
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/hole_removal/WireCutTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class RemoveFacesCapModesTest : public wctest::WireCutFixture {
protected:
    int FreeEdgeCount()
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(Body(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    double Volume()
    {
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.001, 2.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        return dVolume;
    }
};

TEST_F(RemoveFacesCapModesTest, TheSlotIsClosedAndOnlyCopiesAskedForAreMade)
{
    struct Case {
        const char* acName;
        int iMode;
        bool bCount, bArray;
        int nHanded;     // the count handed out
        int nFace;       // faces of the body before the caller deletes what it got
        bool bCopies;    // what was handed out is copies beside the closed body
    } aCase[] = {
        {"mode 3, caps handed out", 3, true, true, 2, 8, false},
        {"mode 3, no outputs", 3, false, false, -1, 8, false},
        {"mode 2, copies handed out", 2, true, true, 2, 8, true},
        {"mode 2, a count only", 2, true, false, 2, 6, false},
        {"mode 2, no outputs", 2, false, false, -1, 6, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildSlot();
        AX_ELEMENT* apzWall[4] = {Face(wctest::SLOT_WALL_X3), Face(wctest::SLOT_WALL_X7),
                                  Face(wctest::SLOT_WALL_Y35), Face(wctest::SLOT_WALL_Y45)};
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        int nCap = -1;
        AX_ELEMENT** apzCap = nullptr;
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, ax_RemoveFacesWithFix3(adTol, 4, apzWall, c.iMode, 0, 0, 0, 0, c.bCount ? &nCap : nullptr,
                                                c.bArray ? &apzCap : nullptr));
        }
        EXPECT_EQ(c.nHanded, nCap);
        EXPECT_EQ(c.nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        if (c.bCopies) {
            // Loose faces until the caller deletes them: then the block is
            // closed with its six faces.
            EXPECT_EQ(8, FreeEdgeCount());
            for (int i = 0; i < nCap; ++i)
                EXPECT_EQ(0, ax_dlfcal(0, apzCap[i]));
            EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        }
        void* pv = apzCap;
        ax_free(&pv);
        EXPECT_EQ(0, FreeEdgeCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(10.0 * 8.0 * 4.0, Volume(), 1e-6);
    }
}

// A rib that runs out of the block's front face leaves a gap between two
// faces, the top and the front: mode 2 closes it, and the merges along its
// old border give back the block with its six faces and its volume.
TEST_F(RemoveFacesCapModesTest, Mode2ClosesAGapBesideTwoFaces)
{
    const steptest::URibSize s;
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const steptest::URibPlate z = steptest::AddURibPlate(b, s);
    AX_ELEMENT* apzRib[4] = {z.pzRibTop, z.apzWall[0], z.apzWall[1], z.apzWall[2]};
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_RemoveFacesWithFix3(adTol, 4, apzRib, 2, 0, 0, 1, 0, nullptr, nullptr));
    }
    EXPECT_EQ(0, FreeEdgeCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_NEAR(s.L * s.d * s.h, steptest::PlanarBodyVolume(m_pzBody), 1e-9);
}

} // namespace
