// Part names between bodies and their volumes, and the wireframe
// separation over every body, on cube bodies.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_ChoosePartName.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateWireFrameAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_list/ax_CurrentBody.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds bodies out of cubes and reads names back as strings, checking the code of each getter on
// the way, so that the tests can compare plain text.
class ChoosePartNameTest : public axtest::KernelBodyFixture {
protected:
    // A body of n unit cubes side by side, each its own volume.
    _AX_BODY* Body(const char* acName, int n, axtest::BrepHandles* pzHandles)
    {
        _AX_BODY* pzBody = NewKernelBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        for (int i = 0; i < n; ++i) {
            // Origins at x = 0, 2, 4 with edge length 1 leave a gap of 1 between neighbours, so
            // the cubes touch nowhere.
            const axtest::BrepHandles z = AddCube(zBuilder, {2.0 * i, 0, 0}, 1.0);
            // Volumes are appended in building order, also across several calls with the same
            // handles, so the index follows the order of the cubes.
            pzHandles->vVolume.insert(pzHandles->vVolume.end(), z.vVolume.begin(), z.vVolume.end());
        }
        EXPECT_EQ(0, ax_SetBodyName(pzBody, acName));
        return pzBody;
    }
    static std::string VolName(AX_ELEMENT* pzVolume)
    {
        // Holds names of up to 79 bytes and the zero; the 80-byte names are read with VolName2.
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetVolName(pzVolume, ac));
        return ac;
    }
    // Names of any length.
    static std::string VolName2(AX_ELEMENT* pzVolume)
    {
        char ac[256] = {0};
        EXPECT_EQ(0, ax_GetVolName2(pzVolume, static_cast<int>(sizeof(ac)), nullptr, ac));
        return ac;
    }
    static std::string BodyName(_AX_BODY* pzBody)
    {
        char ac[80] = {0};
        EXPECT_EQ(0, ax_GetBodyName(pzBody, ac));
        return ac;
    }
};

TEST_F(ChoosePartNameTest, VolumesTakeTheBodyNameAndTheBodyTheFirstVolumeName)
{
    axtest::BrepHandles zOne, zTwo;
    // One volume covers the plain name, two cover the numbered one.
    _AX_BODY* pzOne = Body("single", 1, &zOne);
    _AX_BODY* pzTwo = Body("pair", 2, &zTwo);
    ASSERT_EQ(1u, zOne.vVolume.size());
    ASSERT_EQ(2u, zTwo.vVolume.size());
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ChoosePartName(1)) << axtest::ErrorStackText();
    EXPECT_EQ("single", VolName(zOne.vVolume[0]));
    EXPECT_EQ("pair1", VolName(zTwo.vVolume[0]));
    EXPECT_EQ("pair2", VolName(zTwo.vVolume[1]));

    // The volume gets a name that differs from what mode 1 left, so the body's new name can only
    // have come from the volume. The other body's volume still carries "single", which is why that
    // body keeps its name.
    ASSERT_EQ(0, ax_SetVolName(zTwo.vVolume[0], "first"));
    ASSERT_EQ(0, ax_ChoosePartName(2)) << axtest::ErrorStackText();
    EXPECT_EQ("first", BodyName(pzTwo));
    EXPECT_EQ("single", BodyName(pzOne));
}

// A bad mode fails every body; each is logged and the run goes on.
TEST_F(ChoosePartNameTest, ABadModeIsLoggedPerBody)
{
    axtest::BrepHandles z;
    Body("a", 1, &z);
    // Both bodies add to the same z, so vVolume[0] belongs to "a".
    Body("b", 1, &z);
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, ax_ChoosePartName(3));
    // The run itself returns 0, so the printed message is what shows that the bodies failed.
    EXPECT_TRUE(zPrinted.Has("Invalid flag"));
    char ac[80] = {0};
    // The getter answers 99 for a volume without a name, which shows that the refused mode set
    // none.
    EXPECT_EQ(99, ax_GetVolName(z.vVolume[0], ac)) << "the volume is still nameless";
}

TEST_F(ChoosePartNameTest, WireframeSeparationLogsAFailingBodyAndGoesOn)
{
    axtest::BrepHandles z;
    _AX_BODY* pzBody = Body("solid", 1, &z);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_SeparateWireFrameAll(1)) << axtest::ErrorStackText();
    EXPECT_EQ(std::vector<_AX_BODY*>{pzBody}, axtest::ModelBodies()) << "nothing to separate from a cube";
    // Collecting starts after the first run, so the message looked for below must come from the
    // run with switch 9.
    QrvPrintedErrors zPrinted;
    EXPECT_EQ(0, ax_SeparateWireFrameAll(9));
    EXPECT_TRUE(zPrinted.Has("invalid switch"));
}

}  // namespace

TEST_F(ChoosePartNameTest, NumberedVolumeNamesKeepWithinEightyBytes)
{
    const std::string str79(79, 'n'), str80(80, 'e');
    axtest::BrepHandles zShaft, z79, z80;
    Body("Shaft", 3, &zShaft);
    // Two volumes force a number onto a 79-byte name, which brings it to exactly 80. The 80-byte
    // name below has a single volume and so takes no number.
    Body(str79.c_str(), 2, &z79);
    Body(str80.c_str(), 1, &z80);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ChoosePartName(1)) << axtest::ErrorStackText();
    EXPECT_EQ("Shaft1", VolName(zShaft.vVolume[0]));
    EXPECT_EQ("Shaft2", VolName(zShaft.vVolume[1]));
    EXPECT_EQ("Shaft3", VolName(zShaft.vVolume[2]));
    // 79 bytes and a digit fit; 79 and two digits would not.
    EXPECT_EQ(str79 + "1", VolName2(z79.vVolume[0]));
    EXPECT_EQ(str79 + "2", VolName2(z79.vVolume[1]));
    // A body name at the limit is read whole.
    EXPECT_EQ(str80, VolName2(z80.vVolume[0]));
}

// Mode 2 copies an empty name like another one and does not fall back on the second volume's name.
TEST_F(ChoosePartNameTest, AnEmptyFirstVolumeNameEmptiesTheBodyName)
{
    axtest::BrepHandles z;
    _AX_BODY* pzBody = Body("named", 2, &z);
    ASSERT_EQ(0, ax_SetVolName(z.vVolume[0], ""));
    ASSERT_EQ(0, ax_SetVolName(z.vVolume[1], "second"));
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ChoosePartName(2)) << axtest::ErrorStackText();
    EXPECT_EQ("", BodyName(pzBody));
}

TEST_F(ChoosePartNameTest, AnUnloadedBodyIsLoadedAndSavedBack)
{
    axtest::BrepHandles z;
    _AX_BODY* pzBody = Body("stored", 1, &z);
    UnloadCubes(pzBody);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ChoosePartName(1)) << axtest::ErrorStackText();
    // Starts at the very value the check below refuses, so the check passes only if the getter
    // wrote a different state.
    int iLoadF = 1;
    ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
    EXPECT_NE(1, iLoadF) << "saved back";
    // Reading the name after a fresh load shows that it reached the stored data and not just the
    // copy in memory.
    ASSERT_EQ(0, ax_LoadBodyData(pzBody));
    AX_ELEMENT* pzVolume = nullptr;
    // The volume is fetched from the reloaded body because the handles in z date from before the
    // unloading.
    ASSERT_EQ(0, ax_GetBodyFirstVolume(pzBody, &pzVolume));
    EXPECT_EQ("stored", VolName(pzVolume));
}
