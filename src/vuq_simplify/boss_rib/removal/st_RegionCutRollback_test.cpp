#include "vuq_simplify/boss_rib/removal/st_RegionCutRollback.h"

#include "vuq_simplify/boss_rib/removal/RegionCutTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateEdgeConnecting2VerticesOnNbf.h"

#include <gtest/gtest.h>

namespace {

class RegionCutRollbackTest : public regioncuttest::RegionCutFixture {};

// What a cut made before it changed its face (an edge across the face, a
// face on its surface, a loop added to the face) goes again unless the cut
// keeps it; the body is then exactly as before.
TEST_F(RegionCutRollbackTest, TakesBackWhatTheCutMadeUnlessKept)
{
    for (bool bKeep : { false, true }) {
        SCOPED_TRACE(bKeep);
        const axtest::BrepHandles z = Build(regioncuttest::kTee);
        AX_ELEMENT* const pzFace = z.vFace[1];
        const std::string strBefore = Shape();
        const size_t nFace = Faces().size();
        const size_t nEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size();
        {
            regioncut::RegionCutRollback zRollback("test", pzFace);
            AX_ELEMENT* pzTSur = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
            ASSERT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pzSurface));
            double adTol[3] = {};
            ASSERT_EQ(0, ax_GetTol(adTol));
            // From (10, 10) to (20, 10) on the cap: the stem's chord.
            AX_ELEMENT* pzTo = z.vVertex[2 * 3 + 1];
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_CreateEdgeConnecting2VerticesOnNbf(adTol, z.vVertex[2 * 6 + 1], &pzTo, pzSurface, &pzEdge));
            ASSERT_NE(nullptr, pzEdge);
            AX_ELEMENT* pzNew = nullptr;
            ASSERT_EQ(0, ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew));
            AX_ELEMENT* pzLoop = nullptr;
            ASSERT_EQ(0, ax_addlop2(pzFace, 999, &pzLoop));
            if (bKeep)
                zRollback.Keep();
        }
        if (bKeep) {
            EXPECT_EQ(nFace + 1, Faces().size());
            EXPECT_EQ(nEdge + 1, axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
        } else {
            EXPECT_EQ(strBefore, Shape());
        }
    }
}

} // namespace
