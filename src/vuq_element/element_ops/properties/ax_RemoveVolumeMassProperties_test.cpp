// The stored mass values of a volume go; the converted ones stay.
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds nothing to the fixture; it only gives the test its own suite name.
class RemoveVolumeMassTest : public attrtest::AttributeModelFixture {};

TEST_F(RemoveVolumeMassTest, TheThreeStoredValuesGoAndTheOthersStay)
{
    _AX_BODY* pzBody = AddBody(1);
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_ELEMENT* pzVolume = zCube.vVolume.at(0);
    // The gravity point is read back as three numbers, so it needs a text of three; the other keys
    // take one. The density is set as the value that must survive.
    for (const char* acKey : {"VOLUME_VOLUME", "SURFACE_AREA", "GRAVITY_POINT", "VOLUME_DENSITY"})
        ASSERT_EQ(0, ax_SetElementProperty(pzVolume, acKey, std::string(acKey) == "GRAVITY_POINT" ? "1 2 3" : "2.5"));
    double d = 0.0;
    // Shows that the value was really stored, so that the -1.0 after the removal means something.
    ASSERT_EQ(0, ax_GetVolumeVolume(pzVolume, &d));
    ASSERT_EQ(2.5, d);

    ASSERT_EQ(0, ax_RemoveVolumeMassProperties(pzVolume));
    // The getter reports a missing value as success with -1.0.
    EXPECT_EQ(0, ax_GetVolumeVolume(pzVolume, &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(0, ax_GetVolumeSurfaceArea(pzVolume, &d));
    EXPECT_EQ(-1.0, d);
    // Starts at -1 so that the 0 expected below must have been written by the getter.
    int bExist = -1;
    double adPoint[3];
    EXPECT_EQ(0, ax_GetVolumeGravityPoint(pzVolume, &bExist, adPoint));
    EXPECT_EQ(0, bExist);
    char acText[300] = {0};
    EXPECT_EQ(0, ax_GetElementProperty(pzVolume, "VOLUME_DENSITY", acText));
    EXPECT_STREQ("2.5", acText);
    // Nothing left to remove is no failure; no volume is the first key's.
    EXPECT_EQ(0, ax_RemoveVolumeMassProperties(pzVolume));
    // The null handle already fails at the first key, hence 1 and not 99.
    EXPECT_EQ(1, ax_RemoveVolumeMassProperties(nullptr));
}

} // namespace
