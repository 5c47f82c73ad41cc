#include "vuq_cleaner/repair_steps/ax_RecalcSrfLargeDeviationFromOrgAll.h"

#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"
#include "vuq_element/heal_helper/ax_HandleSrfLargeDeviationFromOrgAttr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class RecalcSrfLargeDeviationTest : public IllegalSurfaceFixture {
protected:
    bool Marked(AX_ELEMENT* pFace) const
    {
        int b = 0;
        EXPECT_EQ(0, ax_IsMarkSrfLargeDeviationFromOrgAttr(TSurOf(pFace), &b));
        return b != 0;
    }
    int MarkedCount() const
    {
        int n = 0;
        for (AX_ELEMENT* pFace : m_zCube.vFace)
            n += Marked(pFace) ? 1 : 0;
        return n;
    }
};

// A marked trimmed surface whose face is sound: nothing to recalculate, the
// mark goes, the geometry stays; unmarked ones are not looked at, even when
// illegal. The switch comes back as it was.
TEST_F(RecalcSrfLargeDeviationTest, SoundMarkedSurfaceLosesItsMarkOnly)
{
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr(m_zCube.vTSur[1]));
    MarkSelfIntersecting(m_zCube.vTSur[4]);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, 7);
    ax_SetSwitch(AX_SW_RECALC_SRF_LARGE_DEVIATION_FROM_ORG, 1);
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    {
        MessageCapture zLog(3);
        EXPECT_EQ(0, Exec_RecalcSrfLargeDeviationFromOrgAll({0, Body()}));
        EXPECT_TRUE(MessageCapture::Lines("Recalculate face[").empty());
    }
    EXPECT_EQ(0, MarkedCount());
    EXPECT_TRUE(vBefore == SnapAll(m_zCube));
    EXPECT_EQ(7, ax_GetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, nullptr));
}

// A body without marks, under both values of the switch and with it off.
TEST_F(RecalcSrfLargeDeviationTest, CleanBodyIsLeftAsItWas)
{
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    const BrepArchiveBytes vArchive = Archive();
    for (int iSwitch : {0, 1, 2}) {
        ax_SetSwitch(AX_SW_RECALC_SRF_LARGE_DEVIATION_FROM_ORG, iSwitch);
        EXPECT_EQ(0, Exec_RecalcSrfLargeDeviationFromOrgAll({0, Body()})) << iSwitch;
    }
    EXPECT_TRUE(vBefore == SnapAll(m_zCube));
    EXPECT_TRUE(vArchive == Archive());
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
    // The comparison sees a changed surface and a new mark.
    GiveBilinearSurface(m_zCube.vFace[0], {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0.5});
    const BrepArchiveBytes vMoved = Archive();
    EXPECT_FALSE(vArchive == vMoved);
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr(m_zCube.vTSur[3]));
    EXPECT_FALSE(vMoved == Archive());
}

// Trimming moves a marked face onto a trimmed surface of its own, which
// frees the one the step was given; the step looks it up again by id
// instead of reading it, and the face, sound now, carries no mark.
TEST_F(RecalcSrfLargeDeviationTest, FaceMovedOffTheGivenSurfaceByTrimming)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr(m_zCube.vTSur[2]));
    MarkSelfIntersecting(m_zCube.vTSur[2]);
    const std::vector<GeometrySnapshot> vBefore = SnapFaceSurfaces(m_zCube);
    const int32_t aiRestrict[1] = {1};
    EXPECT_EQ(0, st_RecalcSrfLargeDeviationFromOrg(m_zCube.vTSur[2], st_PackStepData(aiRestrict)));
    EXPECT_EQ(0, MarkedCount());
    EXPECT_TRUE(vBefore == SnapFaceSurfaces(m_zCube));
    EXPECT_NE(nullptr, TSurOf(pFace));
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
}

// A marked self-intersecting face whose surface cannot be rebuilt (its
// loop is no outer loop, so the approximation finds no boundary to sample
// within) keeps the mark: the step reports the face and the next run tries
// again. The face is trimmed already, so it stays on its trimmed surface
// and that stays illegal.
TEST_F(RecalcSrfLargeDeviationTest, FailedRecalculationKeepsTheMark)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(1);
    mox::KxmSmartPtr<mox::KxmBrepFace>(BrepObjectOf<mox::KxmBrepFace>(pFace))->SetTrimStatusForVuqInternalUse(2);
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr(m_zCube.vTSur[2]));
    MarkSelfIntersecting(m_zCube.vTSur[2]);
    const int32_t aiRestrict[1] = {1};
    {
        MessageCapture zLog(3);
        EXPECT_EQ(13, st_RecalcSrfLargeDeviationFromOrg(m_zCube.vTSur[2], st_PackStepData(aiRestrict)));
        EXPECT_FALSE(MessageCapture::Lines("    Recalculate face[3], tsur[3] because of (self-intersecting surface)")
                         .empty());
    }
    EXPECT_TRUE(Marked(pFace));
    EXPECT_EQ(m_zCube.vTSur[2], TSurOf(pFace));
    EXPECT_EQ(1, MarkedCount());
    EXPECT_EQ(0, ax_GetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, nullptr));
    // Through the body entry the failure is recorded and the walk goes on.
    EXPECT_EQ(0, ax_RecalcSrfLargeDeviationFromOrgInBody(Body(), 0));
    EXPECT_TRUE(Marked(pFace));
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
}

// A forbid-change face stops its trimmed surface's loop: mark and geometry stay.
TEST_F(RecalcSrfLargeDeviationTest, ForbidChangeFaceKeepsMarkAndGeometry)
{
    MarkAllForbidChange(m_zCube);
    ASSERT_EQ(0, ax_MarkSrfLargeDeviationFromOrgAttr(m_zCube.vTSur[0]));
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    const int32_t aiRestrict[1] = {0};
    EXPECT_EQ(13, st_RecalcSrfLargeDeviationFromOrg(m_zCube.vTSur[0], st_PackStepData(aiRestrict)));
    EXPECT_TRUE(Marked(m_zCube.vFace[0]));
    EXPECT_TRUE(vBefore == SnapAll(m_zCube));
}

}  // namespace
