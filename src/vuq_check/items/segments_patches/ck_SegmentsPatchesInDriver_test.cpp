// The segment and patch items run by the body check through their slots,
// with the table's default thresholds: nothing on a clean box, cylinder
// and sphere; the planted cusp and narrow span are recorded under their ids.
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/segments_patches/SegmentsPatchesTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One list drives both the switching on in Run and the checks for empty records, so an id added
// here is at once expected to stay silent on the clean bodies, and on the planted ones too unless
// it is exempted there.
const int32_t kaiId[] = {AX_CHECK_CURVE_CUSP,
                         AX_CHECK_SURFACE_CREASE,
                         AX_CHECK_SURFACE_UV_PARALLEL,
                         AX_CHECK_EDGE_PASS_POLE,
                         AX_CHECK_CURVE_SHORT_SEG,
                         AX_CHECK_SURFACE_NARROW_PATCH,
                         AX_CHECK_CURVE_MAX_NUM_SEG,
                         AX_CHECK_SURFACE_MAX_NUM_PATCH,
                         AX_CHECK_SURFACE_BAD_ASPECT_PATCH,
                         AX_CHECK_SURFACE_BAD_ASPECT,
                         AX_CHECK_SURFACE_CREASE_PRECISE,
                         AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH,
                         AX_CHECK_SURFACE_UNUSED_PATCH,
                         AX_CHECK_UV3D_MAX_NUM_SEG,
                         AX_CHECK_SURFACE_ZERO_NORMAL};

class SegmentsPatchesInDriverTest : public cktest::CheckItemFixture {
protected:
    // Returns void because ASSERT_EQ needs it; a failed assertion leaves only this helper, and the
    // calling test carries on.
    void Run()
    {
        for (int32_t iId : kaiId)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        // Zero means that the check ran through, not that the body is free of defects; those show
        // up only in the records.
        EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    }
};

TEST_F(SegmentsPatchesInDriverTest, CleanBoxCylinderAndSphereRecordNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b, {5, 5, 5});
    cktest::AddClosedCylinder(b, 1.0);
    cktest::AddClosedSphere(b, 1.0);
    Run();
    for (int32_t iId : kaiId)
        EXPECT_TRUE(Records(iId).empty()) << iId << "\n" << Log(iId);
}

TEST_F(SegmentsPatchesInDriverTest, PlantedCuspAndNarrowSpanAreRecordedUnderTheirIds)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pzEdge = b.AddLineEdge(b.AddVertex({0, 0, 5}), b.AddVertex({1, 1, 5}));
    // The curve still ends at the edge's two vertices but turns from +x to +y at (1, 0, 5), a
    // corner of 90 degrees at parameter 0.5.
    fptest::SetEdgeCurve(pzEdge, sptest::Polyline({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, {0, 0, 0.5, 1, 1}));
    // The middle u span is 0.5005 - 0.4995 = 0.001 wide beside neighbours of 0.4995, a ratio of
    // about 500.
    AX_ELEMENT* pzTSur = sptest::TSurOf(
        sptest::AddBoxFace(b, sptest::FlatNet(2, {0, 0, 0.4995, 0.5005, 1, 1}, 2, {0, 0, 1, 1}, 1, 1), 0, 1, 0, 1));
    Run();
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{pzEdge}}), Related(AX_CHECK_CURVE_CUSP));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{pzTSur}}), Related(AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH));
    // The two further exempted ids are not asserted either way.
    for (int32_t iId : kaiId) {
        // The narrow span is also a patch of bad aspect.
        if (iId != AX_CHECK_CURVE_CUSP && iId != AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH &&
            iId != AX_CHECK_SURFACE_NARROW_PATCH && iId != AX_CHECK_SURFACE_BAD_ASPECT_PATCH) {
            EXPECT_TRUE(Records(iId).empty()) << iId << "\n" << Log(iId);
        }
    }
}

} // namespace
