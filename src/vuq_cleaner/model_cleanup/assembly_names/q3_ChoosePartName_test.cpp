// Part names between format-3 components and the volumes of their B-rep
// bodies.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ChoosePartName.h"

#include "vuq_cleaner/model_cleanup/assembly_names/NameStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nametest::KxmComponent;
using nametest::KxmOccTree;
using nametest::KxmSmartPtr;
using nametest::NameStepFixture;

// Every test builds its parts through PartOf, runs the step and reads the names back from the
// object model, so the checks do not lean on anything the step itself reports.
class Qox3ChoosePartNameTest : public NameStepFixture {
protected:
    // A part whose body holds n cubes, each its own volume.
    KxmSmartPtr<KxmComponent> PartOf(const char* acName, int n, axtest::BrepHandles* pz, _AX_BODY** ppzBody = nullptr)
    {
        // The cubes sit at x = 0, 2, 4 and so on, and their volumes are appended to pz in that
        // order, so vVolume[i] is the volume of cube i and the numbering tests can index by it.
        _AX_BODY* pzBody = NewKernelBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        for (int i = 0; i < n; ++i) {
            const axtest::BrepHandles z = AddCube(zBuilder, {2.0 * i, 0, 0}, 1.0);
            pz->vVolume.insert(pz->vVolume.end(), z.vVolume.begin(), z.vVolume.end());
        }
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        const KxmSmartPtr<KxmComponent> pzComp = pzRep->GetOwnerComponent();
        SetName(pzComp, acName);
        // Only a test that unloads or reloads the body needs it; the others leave the pointer
        // null.
        if (ppzBody != nullptr)
            *ppzBody = pzBody;
        return pzComp;
    }
    static std::string VolName(AX_ELEMENT* pzVolume)
    {
        // The buffer is much larger than the 80-byte limit, so a name that went past the limit
        // would show up whole instead of being cut to a passing length.
        char ac[256] = {0};
        EXPECT_EQ(0, ax_GetVolName2(pzVolume, static_cast<int>(sizeof(ac)), nullptr, ac));
        return ac;
    }
};

TEST_F(Qox3ChoosePartNameTest, VolumesTakeTheComponentName)
{
    const std::string str79(79, 'n');
    axtest::BrepHandles zOne, zShaft, z79, zNone;
    PartOf("single", 1, &zOne);
    PartOf("Shaft", 3, &zShaft);
    // Ten volumes are the fewest that reach a two-digit number: 79 + 1 = 80 bytes still fits for
    // volume 9, while 79 + 2 = 81 for volume 10 does not.
    PartOf(str79.c_str(), 10, &z79);
    PartOf(nullptr, 2, &zNone);
    ASSERT_EQ(0, q3_ChoosePartName(1)) << axtest::ErrorStackText();
    EXPECT_EQ("single", VolName(zOne.vVolume[0]));
    EXPECT_EQ("Shaft1", VolName(zShaft.vVolume[0]));
    EXPECT_EQ("Shaft2", VolName(zShaft.vVolume[1]));
    EXPECT_EQ("Shaft3", VolName(zShaft.vVolume[2]));
    // The version-2 limit holds: two digits would pass 80 bytes.
    EXPECT_EQ(str79 + "9", VolName(z79.vVolume[8]));
    EXPECT_EQ(str79, VolName(z79.vVolume[9]));
    EXPECT_EQ("1", VolName(zNone.vVolume[0])) << "an absent name counts as empty";
}

TEST_F(Qox3ChoosePartNameTest, TheComponentTakesTheFirstVolumeName)
{
    axtest::BrepHandles zPair, zLong;
    const KxmSmartPtr<KxmComponent> pzPair = PartOf("pair", 2, &zPair);
    const KxmSmartPtr<KxmComponent> pzLong = PartOf("long", 1, &zLong);
    ASSERT_EQ(0, ax_SetVolName(zPair.vVolume[0], "first"));
    // The second volume has a name of its own, so the test would notice if the last name were
    // taken instead of the first.
    ASSERT_EQ(0, ax_SetVolName(zPair.vVolume[1], "second"));
    // The character set decides where a long name may be cut. In UTF-8 the 81 bytes cannot be cut
    // at 80 without splitting the last character, so 79 bytes are expected.
    ASSERT_EQ(0, ax_SetCharacterSetMode(KXU_CHARSET_UTF8));
    // 79 bytes, then a two-byte character over the 80th and 81st.
    const std::string strLong = std::string(79, 'v') + "\xC3\xA9";
    ASSERT_EQ(0, ax_SetVolName(zLong.vVolume[0], strLong.c_str()));
    const KxmSmartPtr<KxmOccTree> pzAssembly = AssemblyNamed("asm");
    axtest::BrepHandles zUnnamed;
    const KxmSmartPtr<KxmComponent> pzUnnamed = PartOf("kept", 1, &zUnnamed);
    ASSERT_EQ(0, q3_ChoosePartName(2)) << axtest::ErrorStackText();
    EXPECT_EQ("kept", NameOf(pzUnnamed)) << "its volume has no name";
    EXPECT_EQ("first", NameOf(pzPair));
    EXPECT_EQ(std::string(79, 'v'), NameOf(pzLong));
    EXPECT_EQ("asm", NameOf(pzAssembly)) << "no B-rep of its own";
}

TEST_F(Qox3ChoosePartNameTest, AnUnloadedBodyIsLoadedAndSavedBack)
{
    axtest::BrepHandles z;
    _AX_BODY* pzBody = nullptr;
    PartOf("stored", 1, &z, &pzBody);
    UnloadCubes(pzBody);
    ASSERT_EQ(0, q3_ChoosePartName(1)) << axtest::ErrorStackText();
    // Starts at the value the check refuses, so a call that wrote nothing would fail the test.
    int iLoadF = 1;
    ASSERT_EQ(0, ax_GetBodyLoadF(pzBody, &iLoadF));
    EXPECT_NE(1, iLoadF) << "saved back";
    ASSERT_EQ(0, ax_LoadBodyData(pzBody));
    // The volume is asked of the reloaded body, because the handles in z date from before the
    // unload.
    AX_ELEMENT* pzVolume = nullptr;
    ASSERT_EQ(0, ax_GetBodyFirstVolume(pzBody, &pzVolume));
    EXPECT_EQ("stored", VolName(pzVolume));
}

TEST_F(Qox3ChoosePartNameTest, OtherModesAreRefused)
{
    axtest::BrepHandles z;
    PartOf("p", 1, &z);
    // 0 and 3 lie just outside the accepted range and -1 is negative. The log is cleared in each
    // round so that a message left by one mode cannot satisfy the check for the next.
    for (int iMode : {0, 3, -1}) {
        EXPECT_EQ(99, q3_ChoosePartName(iMode));
        EXPECT_TRUE(QrvErrorLogScope::Raised("iFlag == 1 || iFlag == 2"));
        QrvErrorLogScope::Clear();
    }
}

} // namespace
