/*
 * Writes small configuration files, applies them to the current model and checks what changed:
 * switches, model tolerances, the face aspect ratio and the recorded translation options. The
 * switches and the path of the configuration file are state outside the fixture, so SetUp saves
 * and clears the switches, and TearDown restores them and drops the path. Within a test the state
 * carries over from one Apply to the next, and several tests count on that. The last two tests
 * call the recording readers and the tolerance and CAD helpers directly.
 */
#include "vuq_file/ax_SetSwitchByConfigFile.h"

#include "vuq_access/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/ax_KernelTestSupport.h"
#include "vuq_env/ax_SwitchId.h"
#include "vuq_env/ax_switch.h"
#include "vuq_file/ax_RecordConfigOption.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ConfigSwitchTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        // Switches belong to the process, not to the model. Each is saved under its own number and
        // set to 0, so a 0 found later means that the configuration left the switch alone.
        for (int i = 0; i < ax_GetNumSwitch(); ++i) {
            int iValue = 0;
            ax_GetSwitch(i, &iValue);
            m_vSaved.push_back(iValue);
            ax_SetSwitch(i, 0);
        }
        // The starting point for the figures in ToleranceRules: 0.01 coincident, 0.001 fit, 0.02
        // short-curve and 0.05 merge. Changing one of them changes the expected results there.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 114));
        // 117 is a destination that ax_IsModelDstCadCatiaV5 accepts. The tests that need another
        // destination set 114 themselves.
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    }
    void TearDown() override
    {
        // Without this a later test that passes a null path would still read this test's file.
        ax_SetConfigFile(nullptr);
        // m_vSaved is as long as SetUp got: if SetUp stopped before its loop, there is nothing to
        // restore.
        for (size_t i = 0; i < m_vSaved.size(); ++i)
            ax_SetSwitch(static_cast<int>(i), m_vSaved[i]);
        KernelModelFixture::TearDown();
    }
    // Applies a configuration file of the given lines.
    void Apply(const std::string& strLines, int bRecord = 0)
    {
        // The lines go between two other sections that hold known keys with the odd values 7 and
        // 9, so a reader that ignores section names shows up in the switches. strLines must end
        // with a line break, or the [Next] header would join its last line. Each call overwrites
        // the same file.
        const std::string strPath = m_zDir.Write("config.ini", "[Other]\nAutoStitch=7\n[VUQ]\n" + strLines +
                                                                   "[Next]\nApproximateCurve=9\n");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(0, ax_SetConfigFile(strPath.c_str()));
        ax_SetSwitchByConfigFile2(bRecord);
    }
    static int Switch(int iSwitch)
    {
        int iValue = 0;
        ax_GetSwitch(iSwitch, &iValue);
        return iValue;
    }
    double Tolerance(int iIndex) const
    {
        // A failed call is reported as a test failure and gives 0.0.
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, iIndex, &d));
        return d;
    }

    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    std::vector<int> m_vSaved;
};

TEST_F(ConfigSwitchTest, KeysOfTheSectionSetTheirSwitches)
{
    Apply("AutoStitch=1\nRemoveIsoInfplane=2\nCheckTFaceSense=1\nLimitOrderCurve=5\n");
    // 1 and not 7: the AutoStitch of the section before [VUQ] must not count.
    EXPECT_EQ(1, Switch(AX_SW_STITCH_FREE_EDGE));
    EXPECT_EQ(2, Switch(AX_SW_REMOVE_ISO_PLANE));
    EXPECT_EQ(1, Switch(AX_SW_CHECK_TFACE_SENSE));
    EXPECT_EQ(5, Switch(AX_SW_APX_LMT_CRV_ORD));
    // Keys of other sections are not read.
    EXPECT_EQ(0, Switch(AX_SW_APPROXIMATE_CRV));
}

TEST_F(ConfigSwitchTest, MalformedLinesChangeNothing)
{
    // Each entry should leave the stitch switch at 0. The colour and huge number lines name other
    // keys; for them the check shows that the call comes back and the stitch switch stays as it
    // was.
    const struct {
        const char* acName;
        std::string strLines;
    } azCase[] = {
        {"blank before the equals sign", "AutoStitch =1\n"},
        {"no equals sign", "AutoStitch\n"},
        {"empty value", "AutoStitch=\n"},
        {"only an equals sign", "=1\n"},
        {"key in other case", "autostitch=1\n"},
        {"bytes that are no text", "AutoStitch\x01\xff=1\n"},
        {"long line", std::string("AutoStitch=") + std::string(5000, '9') + "\n"},
        {"colour without brackets", "SetFaceDefaultColor=1,2,3\nMergeFilletCornerMergedFaceColor=(1,2\n"},
        {"huge number", "CreateTopAssembly=99999999999999999999999\n"},
    };
    for (const auto& zCase : azCase) {
        // Cleared for each case, so that one failing line does not make the following ones fail
        // too.
        ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, 0);
        Apply(zCase.strLines);
        EXPECT_EQ(0, Switch(AX_SW_STITCH_FREE_EDGE)) << zCase.acName;
    }
}

TEST_F(ConfigSwitchTest, TwoExclusiveModesApplyNeitherButTheRest)
{
    ax_SetSwitch(AX_SW_HEAL_CASUAL, 0);
    ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 0);
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 114));
    Apply("MinimalHealing=1\nParasolidConversionType=1\nAutoStitch=1\n");
    // Minimal healing and a Parasolid conversion exclude each other, so both switches stay 0,
    // while AutoStitch from the same file is still applied.
    EXPECT_EQ(0, Switch(AX_SW_HEAL_CASUAL));
    EXPECT_EQ(0, Switch(AX_SW_PARASOLID_CONVERSION_TYPE));
    EXPECT_EQ(1, Switch(AX_SW_STITCH_FREE_EDGE));

    // The two PDQ healing keys count as one mode; the first one wins.
    Apply("HealForPDQFromUgToV5=1\nHealForPDQFromV5ToNX=1\n");
    EXPECT_EQ(0, Switch(AX_SW_HEAL_CASUAL));
    // With destination 114 the two PDQ keys left AX_SW_HEAL_CASUAL at 0. The same lines are now
    // tried with destination 117.
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    Apply("HealForPDQFromUgToV5=1\nHealForPDQFromV5ToNX=1\n");
    // If the two keys counted as two modes, the rule tested above would drop both and these
    // switches would stay 0.
    EXPECT_EQ(3, Switch(AX_SW_HEAL_EDGE_ON_FACE));
    EXPECT_EQ(1, Switch(AX_SW_USE_UV3D_IN_HEALING));
    EXPECT_EQ(3, Switch(AX_SW_REMOVE_SMALL_FACE));
    EXPECT_EQ(0, Switch(AX_SW_PARASOLID_CONVERSION_TYPE));

    // 3 is no conversion type.
    ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 0);
    Apply("ParasolidConversionType=3\nMinimalHealing=1\n");
    EXPECT_EQ(0, Switch(AX_SW_PARASOLID_CONVERSION_TYPE));
}

TEST_F(ConfigSwitchTest, HealExtendedIgnoresItsGroup)
{
    Apply("HealExtended=1\nExtendSurface=1\nHealEdgeOnFace=2\n");
    // HealExtended=1 makes the keys of its group count for nothing, although both stand in the
    // file with valid values.
    EXPECT_EQ(0, Switch(AX_SW_EXTEND_SURF));
    EXPECT_EQ(0, Switch(AX_SW_HEAL_EDGE_ON_FACE));
    Apply("ExtendSurface=1\nFitSurfaceToEdges=1\n");
    EXPECT_EQ(1, Switch(AX_SW_EXTEND_SURF));
    EXPECT_EQ(3, Switch(AX_SW_HEAL_EDGE_ON_FACE));
    Apply("FitSurfaceToEdges=0\n");
    // The switch still holds 3 from the Apply before. FitSurfaceToEdges=0 takes it to 2, not to 0.
    EXPECT_EQ(2, Switch(AX_SW_HEAL_EDGE_ON_FACE));
}

TEST_F(ConfigSwitchTest, CombinedKeys)
{
    // Here the switch does not simply take the number of the key. CreateTopAssembly 1, 2 and 3
    // become 2, 1 and 0. MergeShortCurveConnect adds 2 to a MergeShortCurve of 1, giving 3, or
    // takes it from 3, leaving 1. Copying the volume colour gives 0x11, and the second colour key
    // drops the 0x10 from it.
    const struct {
        const char* acName;
        const char* acLines;
        int iSwitch;
        int iExpected;
    } azCase[] = {
        {"top assembly 1", "CreateTopAssembly=1\n", AX_SW_PUT_ALL_UNDER_TOP_ASSM, 2},
        {"top assembly 2", "CreateTopAssembly=2\n", AX_SW_PUT_ALL_UNDER_TOP_ASSM, 1},
        {"top assembly 3", "CreateTopAssembly=3\n", AX_SW_PUT_ALL_UNDER_TOP_ASSM, 0},
        {"merge short curve connect", "MergeShortCurve=1\nMergeShortCurveConnect=1\n", AX_SW_MERGE_SHORT_CURVE, 3},
        {"merge short curve connect off", "MergeShortCurve=3\nMergeShortCurveConnect=0\n", AX_SW_MERGE_SHORT_CURVE,
         1},
        {"odd duplicate surface", "RemoveDuplicateSurface=3\n", AX_SW_CLEAN_NON_MANIFOLD_EDGE, 1},
        {"face direction in shell", "ModifyFaceDirectionInShell=1\n", AX_SW_CHECK_TFACE_SENSE, 3},
        {"colour to face with bit", "CopyVolumeDisplayAttributeToFace=1\n", AX_SW_ASSIGN_COLOR_TO_FACE, 0x11},
        {"colour to face without bit", "CopyVolumeDisplayAttributeToFace=1\nNotCopyVolumeColorToColoredFace=1\n",
         AX_SW_ASSIGN_COLOR_TO_FACE, 1},
        {"merge cylinders", "RemoveSeamEdge=1\nMergeCylinders=1\n", AX_SW_WRITE_SEAM_CURVE, 3},
    };
    for (const auto& zCase : azCase) {
        // Several cases share a switch. Without clearing, the third top assembly case, which
        // expects 0, would start from the 1 of the second.
        for (int i = 0; i < ax_GetNumSwitch(); ++i)
            ax_SetSwitch(i, 0);
        Apply(zCase.acLines);
        EXPECT_EQ(zCase.iExpected, Switch(zCase.iSwitch)) << zCase.acName;
    }
}

TEST_F(ConfigSwitchTest, RangesOfCheckedKeys)
{
    ax_SetFaceLimitAspectRatio(m_pzModel, 10.0);
    double d = 0.0;
    // The limits 2 and 50 are themselves refused, as is a negative ratio, and a refused value
    // leaves the 10.0 set above. 2.5 lies between the limits and is taken.
    for (const char* acValue : {"2", "50", "-1"}) {
        Apply(std::string("LimitAspectRatioOfFace=") + acValue + "\n");
        ASSERT_EQ(0, ax_GetFaceLimitAspectRatio(m_pzModel, &d));
        EXPECT_EQ(10.0, d) << acValue;
    }
    Apply("LimitAspectRatioOfFace=2.5\n");
    ASSERT_EQ(0, ax_GetFaceLimitAspectRatio(m_pzModel, &d));
    EXPECT_EQ(2.5, d);
}

TEST_F(ConfigSwitchTest, SmallIsolatedEdgeToleranceIsRaised)
{
    double d = 0.0;
    Apply("TolCheckMovingIsolatedEdge=0.000001\n");
    ASSERT_EQ(0, ax_GetTolQuitMovingIsolatedEdge(m_pzModel, &d));
    // A value below 0.00001 is not refused as an aspect ratio would be, but lifted to that floor;
    // 0.5 is above it and passes unchanged.
    EXPECT_EQ(0.00001, d);
    Apply("TolCheckMovingIsolatedEdge=0.5\n");
    ASSERT_EQ(0, ax_GetTolQuitMovingIsolatedEdge(m_pzModel, &d));
    EXPECT_EQ(0.5, d);
}

TEST_F(ConfigSwitchTest, ToleranceRules)
{
    // A new coincident tolerance scales fit, short-curve and merge.
    Apply("PointCoincidentTolerance=0.02\n");
    // The coincident tolerance goes from 0.01 to 0.02, a factor of 2, and the other three follow:
    // 0.001 to 0.002, 0.02 to 0.04 and 0.05 to 0.1. The steps below build on these values.
    EXPECT_DOUBLE_EQ(0.02, Tolerance(0));
    EXPECT_DOUBLE_EQ(0.002, Tolerance(2));
    EXPECT_DOUBLE_EQ(0.04, Tolerance(5));
    EXPECT_DOUBLE_EQ(0.1, Tolerance(6));

    // A merge tolerance of 100 times the coincident plus the zero tolerance
    // is refused; the other tolerances of the file still apply.
    Apply("MergeTolerance=2.000000000001\nAngleTolerance=0.5\n");
    // With 0.02 coincident the limit is 100 * 0.02 + 1e-12 = 2.000000000001. The file gives
    // exactly that and is refused, so 0.1 stays; 1.5 lies below the limit and is taken.
    EXPECT_DOUBLE_EQ(0.1, Tolerance(6));
    EXPECT_DOUBLE_EQ(0.5, Tolerance(3));
    Apply("MergeTolerance=1.5\n");
    EXPECT_DOUBLE_EQ(1.5, Tolerance(6));

    // A fit tolerance of more than half the coincident is refused.
    Apply("FitTolerance=0.011\n");
    // Half of 0.02 is 0.01: 0.011 is above it and leaves the 0.002, while 0.009 is accepted.
    EXPECT_DOUBLE_EQ(0.002, Tolerance(2));
    Apply("FitTolerance=0.009\nVertexTolerance=0\n");
    EXPECT_DOUBLE_EQ(0.009, Tolerance(2));
    EXPECT_EQ(0.0, Tolerance(9));
}

TEST_F(ConfigSwitchTest, NumbersAreReadInTheCLocaleWhateverTheHostSets)
{
    // German numbers use a decimal comma, so a conversion that follows the locale would stop at
    // the point and read 2.5 as 2, which the range check refuses.
    locale_t zGerman = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zGerman == static_cast<locale_t>(0))
        GTEST_SKIP() << "no German locale";
    const locale_t zOld = uselocale(zGerman);
    Apply("LimitAspectRatioOfFace=2.5\n");
    // The old locale comes back before the German one is freed, since a locale in use must not be
    // freed, and before the ASSERT below, which could leave the test early.
    uselocale(zOld);
    freelocale(zGerman);
    double d = 0.0;
    ASSERT_EQ(0, ax_GetFaceLimitAspectRatio(m_pzModel, &d));
    EXPECT_EQ(2.5, d);
}

TEST_F(ConfigSwitchTest, RecordedOptionsGoToTheTranslationOptions)
{
    Apply("AutoStitch=1\nLimitAspectRatioOfFace=2.5\nNotAKey=4\n", 1);
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzModel, &pzOwner));
    ASSERT_FALSE(pzOwner.IsNull());
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(32);
    ASSERT_FALSE(pzAttr.IsNull());
    const mox::KxmPropertyKey zKey("$trans_options");
    int32_t n = 0;
    // The options form an array property of texts in which key and value alternate, so the two
    // known keys give four elements. NotAKey is not recorded.
    ASSERT_TRUE(pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &n));
    std::vector<std::string> vText;
    for (int32_t i = 0; i < n; ++i) {
        std::string str;
        ASSERT_TRUE(pzAttr->GetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(i)), &str));
        vText.push_back(str);
    }
    EXPECT_EQ((std::vector<std::string>{"AutoStitch", "1", "LimitAspectRatioOfFace", "2.5"}), vText);
}

TEST_F(ConfigSwitchTest, RecordingReaders)
{
    const std::string strPath = m_zDir.Write("c.ini", "[VUQ]\nN=12\nD=1.5;2\nE=\nC=(1,2,3)\nT=text\n");
    int i = -7;
    // The first call names the file. The calls after it pass a null path and go on reading the
    // same file.
    EXPECT_EQ(0, ax_RecordConfigOptionInt(strPath.c_str(), "VUQ", "N", &i));
    EXPECT_EQ(12, i);
    i = -7;
    // An empty value gives -2 and a missing key -1, and the empty value leaves the caller's number
    // at -7. A null section or result pointer gives 101.
    EXPECT_EQ(-2, ax_RecordConfigOptionInt(nullptr, "VUQ", "E", &i));
    EXPECT_EQ(-7, i);
    EXPECT_EQ(-1, ax_RecordConfigOptionInt(nullptr, "VUQ", "Missing", &i));
    EXPECT_EQ(101, ax_RecordConfigOptionInt(nullptr, "VUQ", "N", nullptr));
    EXPECT_EQ(101, ax_RecordConfigOptionInt(nullptr, nullptr, "N", &i));
    double d1 = 0, d2 = 0;
    EXPECT_EQ(0, ax_RecordConfigOptionDoubleDouble(nullptr, "VUQ", "D", &d1, &d2));
    EXPECT_EQ(1.5, d1);
    EXPECT_EQ(2.0, d2);
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(0, ax_RecordConfigOptionColor2(nullptr, "VUQ", "C", &r, &g, &b));
    EXPECT_EQ(3, b);
    char* acText = nullptr;
    EXPECT_EQ(0, ax_RecordConfigOptionText(nullptr, "VUQ", "T", &acText));
    ASSERT_NE(nullptr, acText);
    EXPECT_STREQ("text", acText);
    // The text reader hands over memory that the caller must release with ax_free; the buffer
    // variant below fills the caller's own 1024 bytes.
    ax_free(reinterpret_cast<void**>(&acText));
    char acBuffer[1024] = {0};
    EXPECT_EQ(0, ax_RecordConfigOptionTextBuffer1024(nullptr, "VUQ", "T", acBuffer));
    EXPECT_STREQ("text", acBuffer);
    ax_SetConfigFile(nullptr);
    // With the path dropped, a null path has no file to fall back on and gives 1; a named file
    // that does not exist gives 2.
    EXPECT_EQ(1, ax_RecordConfigOptionInt(nullptr, "VUQ", "N", &i));
    EXPECT_EQ(2, ax_RecordConfigOptionInt(m_zDir.File("missing.ini").c_str(), "VUQ", "N", &i));
}

TEST_F(ConfigSwitchTest, MergeToleranceInHealingAndCadHelpers)
{
    EXPECT_EQ(0, ax_SetMergeToleranceInHealing(0.5));
    EXPECT_DOUBLE_EQ(0.5, Tolerance(6));
    // Setting the merge tolerance in healing moves tolerance 5 as well, here from 0.02 to 0.5.
    EXPECT_DOUBLE_EQ(0.5, Tolerance(5));
    EXPECT_EQ(1, ax_IsModelDstCadCatiaV5());
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 114));
    EXPECT_EQ(0, ax_IsModelDstCadCatiaV5());
    int32_t iId = 0;
    EXPECT_EQ(0, ax_GetCurrentModelDstCadId(&iId));
    EXPECT_EQ(114, iId);
}

} // namespace
