/*
 * Writes small configuration files into a test directory, applies them to a live model and reads
 * the effect back through the switch table, the model's setting getters or the recorded attribute.
 * The base fixture puts switches, tolerances and CAD ids into a known state, because the outcome
 * of many keys depends on what was set before. Switches belong to the process and not to the
 * model, so they are saved before a test and put back after it. Most tests are tables of lines and
 * expected values run through one loop; a second fixture adds the element lists and attribute ids
 * that default colours need.
 */
#include "vuq_file/entry_point/ax_SetSwitchByConfigFile.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_RecordConfigOption.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Holds the known starting state for the tests: all switches 0, five tolerances fixed, source CAD
// id 114 and target CAD id 117. Expected values below are worked out from these numbers, so
// changing one of them changes the results of several tests.
class ConfigSwitchTest : public axtest::KernelModelFixture {
protected:
    // The base fixture must run first because it provides m_pzModel. A failed assertion leaves
    // this method early, and m_vSaved then holds just the switches that were really saved, which
    // is what TearDown relies on.
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        // The old value is pushed before the switch is zeroed, and the position in m_vSaved equals
        // the switch number. TearDown needs both facts to put the values back.
        for (int i = 0; i < ax_GetNumSwitch(); ++i) {
            int iValue = 0;
            ax_GetSwitch(i, &iValue);
            m_vSaved.push_back(iValue);
            ax_SetSwitch(i, 0);
        }
        // Index 0 is the coincident tolerance, 1 the zero tolerance, 2 the fit, 5 the short-curve
        // and 6 the merge tolerance. The tolerance rules compare and scale these against one
        // another, so they are set together.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.02));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.05));
        // Several modes act only for certain pairs of source and target id. Tests that need
        // another pair overwrite these two and need not restore them, as they are kept in the
        // model.
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 114));
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    }
    // Googletest calls this even when SetUp or the test body failed. The configuration path and
    // the switches outlive the test, so both are reset here, before the base fixture takes down
    // its own part.
    void TearDown() override
    {
        ax_SetConfigFile(nullptr);
        // Runs over the saved values and not over ax_GetNumSwitch(), so that a SetUp that stopped
        // early does not lead to reading past the end of the vector.
        for (size_t i = 0; i < m_vSaved.size(); ++i)
            ax_SetSwitch(static_cast<int>(i), m_vSaved[i]);
        KernelModelFixture::TearDown();
    }
    // Applies a configuration file of the given lines.
    void Apply(const std::string& strLines, int bRecord = 0)
    {
        // The lines are placed between two foreign sections that hold real keys with conspicuous
        // values, 7 and 9. A reader that ignored section borders would pick them up. The text
        // passed in has to end with a newline, or "[Next]" would be joined to its last line.
        const std::string strPath = m_zDir.Write("config.ini", "[Other]\nAutoStitch=7\n[VUQ]\n" + strLines +
                                                                   "[Next]\nApproximateCurve=9\n");
        // The same file name is written again on a later call, and the path is set anew each time.
        // A failure here returns from Apply only; the calling test goes on and then reports
        // unchanged settings as well.
        ASSERT_EQ(0, ax_SetConfigFile(strPath.c_str()));
        ax_SetSwitchByConfigFile2(bRecord);
    }
    // Returns 0 if the getter leaves iValue alone, which cannot be told from a switch that is off.
    static int Switch(int iSwitch)
    {
        int iValue = 0;
        ax_GetSwitch(iSwitch, &iValue);
        return iValue;
    }
    // A failed getter is reported but does not stop the test, since a fatal assertion cannot be
    // used in a function that returns a value; 0.0 comes back in that case.
    double Tolerance(int iIndex) const
    {
        double d = 0.0;
        EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, iIndex, &d));
        return d;
    }

    // Directory for the configuration files; SetUp checks that it could be made before anything is
    // written to it.
    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    // Switch values from before the test, indexed by switch number.
    std::vector<int> m_vSaved;
};

TEST_F(ConfigSwitchTest, KeysOfTheSectionSetTheirSwitches)
{
    // Four different values are used, so a key that landed in the wrong switch would show.
    // AutoStitch also stands in the section before with 7; reading 1 proves that the value came
    // from "VUQ".
    Apply("AutoStitch=1\nRemoveIsoInfplane=2\nCheckTFaceSense=1\nLimitOrderCurve=5\n");
    EXPECT_EQ(1, Switch(AX_SW_STITCH_FREE_EDGE));
    EXPECT_EQ(2, Switch(AX_SW_REMOVE_ISO_PLANE));
    EXPECT_EQ(1, Switch(AX_SW_CHECK_TFACE_SENSE));
    EXPECT_EQ(5, Switch(AX_SW_APX_LMT_CRV_ORD));
    // Keys of other sections are not read.
    EXPECT_EQ(0, Switch(AX_SW_APPROXIMATE_CRV));
}

TEST_F(ConfigSwitchTest, MalformedLinesChangeNothing)
{
    // The rows run through one loop that looks at the stitch switch alone. For the colour and
    // huge-number rows this shows that reading them returns normally and does not spill into that
    // switch, not what became of their own settings.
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
        // Reset for each row, so that a row that wrongly sets the switch does not make the
        // following rows fail too.
        ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, 0);
        Apply(zCase.strLines);
        EXPECT_EQ(0, Switch(AX_SW_STITCH_FREE_EDGE)) << zCase.acName;
    }
}

TEST_F(ConfigSwitchTest, TwoExclusiveModesApplyNeitherButTheRest)
{
    ax_SetSwitch(AX_SW_HEAL_CASUAL, 0);
    ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 0);
    // Target 114 replaces the 117 of SetUp for the first two Apply calls; the target goes back to
    // 117 below, where the first PDQ healing key takes effect.
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 114));
    // Both modes are asked for at once, so neither is applied, while AutoStitch in the same file
    // still is. The conflict drops the modes and not the whole section.
    Apply("MinimalHealing=1\nParasolidConversionType=1\nAutoStitch=1\n");
    EXPECT_EQ(0, Switch(AX_SW_HEAL_CASUAL));
    EXPECT_EQ(0, Switch(AX_SW_PARASOLID_CONVERSION_TYPE));
    EXPECT_EQ(1, Switch(AX_SW_STITCH_FREE_EDGE));

    // The two PDQ healing keys count as one mode; the first one wins.
    Apply("HealForPDQFromUgToV5=1\nHealForPDQFromV5ToNX=1\n");
    EXPECT_EQ(0, Switch(AX_SW_HEAL_CASUAL));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    // With target 117 the first key takes effect and gives 3, 1 and 3 in the switches below. The
    // conversion type stays 0, which shows that the second key was passed over: run alone from
    // source 117 to target 114 it would set 2.
    Apply("HealForPDQFromUgToV5=1\nHealForPDQFromV5ToNX=1\n");
    EXPECT_EQ(3, Switch(AX_SW_HEAL_EDGE_ON_FACE));
    EXPECT_EQ(1, Switch(AX_SW_USE_UV3D_IN_HEALING));
    EXPECT_EQ(3, Switch(AX_SW_REMOVE_SMALL_FACE));
    EXPECT_EQ(0, Switch(AX_SW_PARASOLID_CONVERSION_TYPE));

    // 3 is no conversion type.
    ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, 0);
    // An invalid conversion type must not be stored even though the key is present beside another
    // mode.
    Apply("ParasolidConversionType=3\nMinimalHealing=1\n");
    EXPECT_EQ(0, Switch(AX_SW_PARASOLID_CONVERSION_TYPE));
}

TEST_F(ConfigSwitchTest, HealExtendedIgnoresItsGroup)
{
    // HealExtended takes precedence over the single healing keys, so the values 1 and 2 given for
    // them leave both switches at 0.
    Apply("HealExtended=1\nExtendSurface=1\nHealEdgeOnFace=2\n");
    EXPECT_EQ(0, Switch(AX_SW_EXTEND_SURF));
    EXPECT_EQ(0, Switch(AX_SW_HEAL_EDGE_ON_FACE));
    // Without HealExtended the group is read again. FitSurfaceToEdges=1 gives 3 in the
    // edge-on-face switch, not 1.
    Apply("ExtendSurface=1\nFitSurfaceToEdges=1\n");
    EXPECT_EQ(1, Switch(AX_SW_EXTEND_SURF));
    EXPECT_EQ(3, Switch(AX_SW_HEAL_EDGE_ON_FACE));
    // The switches are not cleared between these calls, so this starts from the 3 of the call
    // before. Turning the key off leaves 2, not 0.
    Apply("FitSurfaceToEdges=0\n");
    EXPECT_EQ(2, Switch(AX_SW_HEAL_EDGE_ON_FACE));
}

TEST_F(ConfigSwitchTest, CombinedKeys)
{
    // These keys do not store their value as it stands. CreateTopAssembly swaps 1 and 2 and turns
    // 3 into 0. Others add to a shared switch: MergeShortCurve=1 with the connect key on gives 1 +
    // 2 = 3, and MergeShortCurve=3 with it off gives 3 - 2 = 1. Copying the volume colour gives
    // 0x11, and the Not key removes the 0x10 part and leaves 1.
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
        // All switches are cleared for each row, because a combined switch keeps parts set by an
        // earlier row and the expected sums would no longer hold.
        for (int i = 0; i < ax_GetNumSwitch(); ++i)
            ax_SetSwitch(i, 0);
        Apply(zCase.acLines);
        EXPECT_EQ(zCase.iExpected, Switch(zCase.iSwitch)) << zCase.acName;
    }
}

TEST_F(ConfigSwitchTest, RangesOfCheckedKeys)
{
    // A starting value of 10 differs from all values tried, so a refused value is seen as 10 still
    // being there.
    ax_SetFaceLimitAspectRatio(m_pzModel, 10.0);
    double d = 0.0;
    // 2 is refused while 2.5 below is taken, so 2 itself lies outside the range. 50 and -1 cover
    // the far side and a negative number.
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
    // A value that is too small is not refused but replaced by the minimum: 0.000001 becomes
    // 0.00001. 0.5 lies above it and is stored unchanged.
    Apply("TolCheckMovingIsolatedEdge=0.000001\n");
    ASSERT_EQ(0, ax_GetTolQuitMovingIsolatedEdge(m_pzModel, &d));
    EXPECT_EQ(0.00001, d);
    Apply("TolCheckMovingIsolatedEdge=0.5\n");
    ASSERT_EQ(0, ax_GetTolQuitMovingIsolatedEdge(m_pzModel, &d));
    EXPECT_EQ(0.5, d);
}

TEST_F(ConfigSwitchTest, ToleranceRules)
{
    // A new coincident tolerance scales fit, short-curve and merge.
    Apply("PointCoincidentTolerance=0.02\n");
    // The factor is new over old coincident tolerance, 0.02 / 0.01 = 2. It turns 0.001 into 0.002,
    // 0.02 into 0.04 and 0.05 into 0.1.
    EXPECT_DOUBLE_EQ(0.02, Tolerance(0));
    EXPECT_DOUBLE_EQ(0.002, Tolerance(2));
    EXPECT_DOUBLE_EQ(0.04, Tolerance(5));
    EXPECT_DOUBLE_EQ(0.1, Tolerance(6));

    // A merge tolerance of 100 times the coincident plus the zero tolerance
    // is refused; the other tolerances of the file still apply.
    Apply("MergeTolerance=2.000000000001\nAngleTolerance=0.5\n");
    // The limit is 100 * 0.02 + 1e-12 = 2.000000000001, and a value equal to it is already
    // refused. The merge tolerance therefore keeps the 0.1 it got from scaling, while 1.5 below
    // passes.
    EXPECT_DOUBLE_EQ(0.1, Tolerance(6));
    EXPECT_DOUBLE_EQ(0.5, Tolerance(3));
    Apply("MergeTolerance=1.5\n");
    EXPECT_DOUBLE_EQ(1.5, Tolerance(6));

    // A fit tolerance of more than half the coincident is refused.
    Apply("FitTolerance=0.011\n");
    // Half the coincident tolerance is 0.02 / 2 = 0.01. 0.011 exceeds it and the scaled 0.002
    // stays; 0.009 is below it and is taken.
    EXPECT_DOUBLE_EQ(0.002, Tolerance(2));
    Apply("FitTolerance=0.009\nVertexTolerance=0\n");
    EXPECT_DOUBLE_EQ(0.009, Tolerance(2));
    // Zero is a valid vertex tolerance, unlike for keys that demand a value above 0.
    EXPECT_EQ(0.0, Tolerance(9));
}

TEST_F(ConfigSwitchTest, NumbersAreReadInTheCLocaleWhateverTheHostSets)
{
    // German writes a decimal comma, so a parser that followed the locale would stop at the point
    // and read "2.5" as 2, a value this key refuses. Only the numeric category is changed.
    locale_t zGerman = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (zGerman == static_cast<locale_t>(0))
        GTEST_SKIP() << "no German locale";
    // uselocale affects the calling thread only and returns the locale that was in use, which is
    // kept for the way back.
    const locale_t zOld = uselocale(zGerman);
    Apply("LimitAspectRatioOfFace=2.5\n");
    // The old locale has to be in use again before zGerman is freed, because freeing a locale that
    // a thread still uses is undefined.
    uselocale(zOld);
    freelocale(zGerman);
    double d = 0.0;
    ASSERT_EQ(0, ax_GetFaceLimitAspectRatio(m_pzModel, &d));
    EXPECT_EQ(2.5, d);
}

TEST_F(ConfigSwitchTest, RecordedOptionsGoToTheTranslationOptions)
{
    // The last argument turns recording on. NotAKey is in the section but is no known key, so it
    // must be missing from the record.
    Apply("AutoStitch=1\nLimitAspectRatioOfFace=2.5\nNotAKey=4\n", 1);
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzModel, &pzOwner));
    ASSERT_FALSE(pzOwner.IsNull());
    // The options are stored as an attribute of type 32 on the model's attribute owner, as a text
    // array: one property holds its size, and one property per element holds the text.
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(32);
    ASSERT_FALSE(pzAttr.IsNull());
    const mox::KxmPropertyKey zKey("$trans_options");
    int32_t n = 0;
    ASSERT_TRUE(pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &n));
    std::vector<std::string> vText;
    for (int32_t i = 0; i < n; ++i) {
        std::string str;
        ASSERT_TRUE(pzAttr->GetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(i)), &str));
        vText.push_back(str);
    }
    // Keys and values alternate in one flat array, so two options give four elements. Values are
    // kept as text, 2.5 as "2.5".
    EXPECT_EQ((std::vector<std::string>{"AutoStitch", "1", "LimitAspectRatioOfFace", "2.5"}), vText);
}

TEST_F(ConfigSwitchTest, RecordedOptionsFollowTheReadingOrder)
{
    // The output version is read after the default colours, the G2 gap
    // after its switch, the forced volume after the tolerances.
    Apply("RemoveSeamEdge=1\nWriteOldFile=2\nForceDefaultColorToAll=1\nForcedVolumeTolerance=0.1\n"
          "MergeTolerance=0.5\nCurveWithG2GapTol=0.5\nDivideCreaseCurve=1\n",
          1);
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzModel, &pzOwner));
    ASSERT_FALSE(pzOwner.IsNull());
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(32);
    ASSERT_FALSE(pzAttr.IsNull());
    const mox::KxmPropertyKey zKey("$trans_options");
    int32_t n = 0;
    ASSERT_TRUE(pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &n));
    std::vector<std::string> vKeys;
    // Steps by two because the even elements are the keys and the odd ones their values.
    for (int32_t i = 0; i < n; i += 2) {
        std::string str;
        ASSERT_TRUE(pzAttr->GetTextProperty(zKey.GetArrayElementKey(static_cast<uint64_t>(i)), &str));
        vKeys.push_back(str);
    }
    // The file lists the keys in the reverse of this order, so the record can match only if it
    // follows the order in which the code asks for them, not the order of the lines.
    EXPECT_EQ((std::vector<std::string>{"DivideCreaseCurve", "CurveWithG2GapTol", "MergeTolerance",
                                        "ForcedVolumeTolerance", "ForceDefaultColorToAll", "WriteOldFile",
                                        "RemoveSeamEdge"}),
              vKeys);
}

TEST_F(ConfigSwitchTest, RecordingReaders)
{
    // The file covers the cases of the readers: an integer, two numbers split by a semicolon, an
    // empty value, a bracketed colour and plain text. It is never passed to ax_SetConfigFile.
    const std::string strPath = m_zDir.Write("c.ini", "[VUQ]\nN=12\nD=1.5;2\nE=\nC=(1,2,3)\nT=text\n");
    int i = -7;
    // Passing a path also makes it the current file: the calls below give a null path and still
    // read from this one, until ax_SetConfigFile(nullptr) drops it.
    EXPECT_EQ(0, ax_RecordConfigOptionInt(strPath.c_str(), "VUQ", "N", &i));
    EXPECT_EQ(12, i);
    i = -7;
    // -2 means that the key is there with an empty value, -1 that it is absent, and 101 that a
    // required pointer is null. -7 is a marker which shows that the output is left alone when
    // nothing was read.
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
    // The text reader allocates its result and the caller releases it with ax_free, which takes
    // the address of the pointer. The buffer variant below writes into memory of the caller
    // instead, which must hold 1024 characters.
    ax_free(reinterpret_cast<void**>(&acText));
    char acBuffer[1024] = {0};
    EXPECT_EQ(0, ax_RecordConfigOptionTextBuffer1024(nullptr, "VUQ", "T", acBuffer));
    EXPECT_STREQ("text", acBuffer);
    ax_SetConfigFile(nullptr);
    // With no current file a null path gives 1; a path that names no existing file gives 2.
    EXPECT_EQ(1, ax_RecordConfigOptionInt(nullptr, "VUQ", "N", &i));
    EXPECT_EQ(2, ax_RecordConfigOptionInt(m_zDir.File("missing.ini").c_str(), "VUQ", "N", &i));
}

TEST_F(ConfigSwitchTest, MergeToleranceInHealingAndCadHelpers)
{
    // Raising the merge tolerance from 0.05 to 0.5 also lifts the short-curve tolerance from 0.02
    // to 0.5.
    EXPECT_EQ(0, ax_SetMergeToleranceInHealing(0.5));
    EXPECT_DOUBLE_EQ(0.5, Tolerance(6));
    EXPECT_DOUBLE_EQ(0.5, Tolerance(5));
    EXPECT_EQ(1, ax_IsModelDstCadCatiaV5());
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 114));
    EXPECT_EQ(0, ax_IsModelDstCadCatiaV5());
    int32_t iId = 0;
    EXPECT_EQ(0, ax_GetCurrentModelDstCadId(&iId));
    EXPECT_EQ(114, iId);
}

// Every model setting of the file, read back through its getter.
TEST_F(ConfigSwitchTest, ModelSettingsFromTheFile)
{
    Apply("AvoidErrorInParasolidCheck=1\n"
          "CurveWithG2GapTol=0.5\nSurfaceWithG2GapTol=1.5\nKeepRemovedInfo=2\n"
          "LimitNumOfSurfaceControlPoints=1000\n"
          "AutoStitchTol=0.03\nConvertIsolatedSurfaceToFaceInStitch=2\nRemoveDuplicatedSurfaceInStitch=3\n"
          "RemoveDuplicatedFaceInStitch=4\nAdvancedTrimInStitch=5\n"
          "CurveWithHighCurvatureTol=0.2\nSurfaceWithHighCurvatureTol=0.3\nKeepSurfaceAnalytic=1\n"
          "CreateUvWithHealingTol=1\nForcedVolumeTolerance=0.07\n"
          "MergeFilletCornerCheckRadiusMin=1.5\nMergeFilletCornerCheckRadiusMax=25\n"
          "MergeFilletCornerApproximateTol=0.3\nMergeFilletCornerRadiusTol=0.15\nMergeFilletCornerAngleTol=30\n"
          "MergeFilletCornerFitTol=0.02\nMergeFilletCornerMergedFaceColor=(10,20,30)\n"
          "MergeFilletCornerNotMergedFaceColor=(40,50,60)\n"
          "TolMeshCoincToCalcVolume=0.2\nTolMeshAngleToCalcVolume=15\nTolAngleFlatCone=5\n"
          "TolSurfaceMoveAboutFerguson=0.006\n");
    // The getters return integers, flags and doubles; std::function<double()> brings them to one
    // type so that one loop can compare them. The 1.03 of the first row stands in none of the
    // lines above: it is brought along by another key, as a side effect worth keeping.
    const struct {
        const char* acName;
        std::function<double()> fGet;
        double dExpected;
    } azCase[] = {
        {"short edge safe ratio", [this] { return ax_GetRemoveShortEdgeSafeRatio(m_pzModel); }, 1.03},
        {"avoid Parasolid check errors", [this] { return ax_GetFlagToAvoidErrorInParasolidCheck(m_pzModel); }, 1},
        {"high curvature surfaces", [] { return Switch(AX_SW_RECALC_HIGH_CURVATURE_SRF); }, 1},
        {"self-intersecting faces", [] { return Switch(AX_SW_DIVIDE_SELFINT_FACE); }, 3},
        {"acute connections", [] { return Switch(AX_SW_FIX_FACES_ACUTE_CONNECTION); }, 1},
        {"small shells", [] { return Switch(AX_SW_REMOVE_SMALL_SHELL); }, 1},
        {"G2 gap of curves", [this] { return ax_GetMinG2GapCrvSeg(m_pzModel); }, 0.5},
        {"G2 gap of surfaces", [this] { return ax_GetMinG2GapSrfPatch(m_pzModel); }, 1.5},
        {"removed information", [] { return Switch(AX_SW_WRITE_REMOVED_ATTR); }, 2},
        {"surface control points", [this] { return ax_GetMaxNumSrfCpt(m_pzModel); }, 1000},
        {"stitch tolerance", [this] { return ax_GetAutoStitchTolerance(m_pzModel); }, 0.03},
        {"stitch isolated surfaces",
         [this] { return ax_GetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace(m_pzModel); }, 2},
        {"stitch duplicate surfaces",
         [this] { return ax_GetFlagAutoStitchPreProcessRemoveDuplicateSurface(m_pzModel); }, 3},
        {"stitch duplicate faces", [this] { return ax_GetFlagAutoStitchPreProcessRemoveDuplicateFace(m_pzModel); },
         4},
        {"stitch advanced trim", [this] { return ax_GetFlagAutoStitchPostProcessAdvancedTrim(m_pzModel); }, 5},
        {"curvature radius of curves", [this] { return ax_GetModelMinCurvatureRadiusCrv(m_pzModel); }, 0.2},
        {"curvature radius of surfaces", [this] { return ax_GetModelMinCurvatureRadiusSrf(m_pzModel); }, 0.3},
        {"analytic surfaces kept", [this] { return ax_GetFlagToKeepSurfaceAnalytic(m_pzModel); }, 1},
        {"UV with healing tolerance", [this] { return ax_GetFlagToCreateUvWithHealingTol(m_pzModel); }, 1},
        {"forced volume tolerance", [this] { return ax_GetTolVolForced(m_pzModel); }, 0.07},
        {"fillet check radius min", [this] { return ax_GetMergeFilletCornerCheckRadiusMin(m_pzModel); }, 1.5},
        {"fillet check radius max", [this] { return ax_GetMergeFilletCornerCheckRadiusMax(m_pzModel); }, 25},
        {"fillet approximation", [this] { return ax_GetMergeFilletCornerApxTol(m_pzModel); }, 0.3},
        {"fillet radius", [this] { return ax_GetMergeFilletCornerRadiusCoincTol(m_pzModel); }, 0.15},
        {"fillet angle", [this] { return ax_GetMergeFilletCornerAngleTol(m_pzModel); }, 30},
        {"fillet fit", [this] { return ax_GetMergeFilletCornerFitTol(m_pzModel); }, 0.02},
        {"merged fillet colour",
         [this] {
             int32_t r = 0, g = 0, b = 0;
             ax_GetMergeFilletCornerColor(m_pzModel, &r, &g, &b);
             // Packs the colour into one number for the table: (10,20,30) gives 100000 + 2000 + 30
             // = 102030. The digits stay apart as long as green and blue are below 100.
             return r * 10000.0 + g * 100.0 + b;
         },
         102030},
        {"not merged fillet colour",
         [this] {
             int32_t r = 0, g = 0, b = 0;
             ax_GetNoMergeFilletCornerColor(m_pzModel, &r, &g, &b);
             return r * 10000.0 + g * 100.0 + b;
         },
         405060},
        {"mesh coincidence", [this] { return ax_GetTolMeshCoincToCalcVolume(m_pzModel); }, 0.2},
        {"mesh angle", [this] { return ax_GetTolMeshAngleToCalcVolume(m_pzModel); }, 15},
        {"flat cone angle", [this] { return ax_GetAngleTolCheckFlatCone(m_pzModel); }, 5},
        {"Ferguson movement", [this] { return ax_GetLimitSurfMoveInFerguson(m_pzModel); }, 0.006},
    };
    for (const auto& zCase : azCase)
        EXPECT_DOUBLE_EQ(zCase.dExpected, zCase.fGet()) << zCase.acName;
}

// Values outside the ranges of their keys leave the setting as it was.
TEST_F(ConfigSwitchTest, ModelSettingsRefuseValuesOutOfRange)
{
    // No expected value is given, since the loop compares the setting with itself before and
    // after. The rows include values at the edge of a range, such as 0 and 90 for the flat cone
    // angle, and "nan" and "inf", which a number parser accepts and the range check has to stop.
    const struct {
        const char* acName;
        const char* acLines;
        std::function<double()> fGet;
    } azCase[] = {
        {"G2 gap of curves 2", "CurveWithG2GapTol=2\n", [this] { return ax_GetMinG2GapCrvSeg(m_pzModel); }},
        {"G2 gap of curves 0", "CurveWithG2GapTol=0\n", [this] { return ax_GetMinG2GapCrvSeg(m_pzModel); }},
        {"G2 gap of surfaces", "SurfaceWithG2GapTol=-0.5\n", [this] { return ax_GetMinG2GapSrfPatch(m_pzModel); }},
        {"surface control points", "LimitNumOfSurfaceControlPoints=0\n",
         [this] { return ax_GetMaxNumSrfCpt(m_pzModel); }},
        {"forced volume tolerance", "ForcedVolumeTolerance=0\n", [this] { return ax_GetTolVolForced(m_pzModel); }},
        {"fillet fit", "MergeFilletCornerFitTol=-1\n", [this] { return ax_GetMergeFilletCornerFitTol(m_pzModel); }},
        {"fillet check radius min", "MergeFilletCornerCheckRadiusMin=0\n",
         [this] { return ax_GetMergeFilletCornerCheckRadiusMin(m_pzModel); }},
        {"fillet colour of two numbers", "MergeFilletCornerMergedFaceColor=(1,2)\n",
         [this] {
             int32_t r = 0, g = 0, b = 0;
             ax_GetMergeFilletCornerColor(m_pzModel, &r, &g, &b);
             return r * 10000.0 + g * 100.0 + b;
         }},
        {"mesh angle", "TolMeshAngleToCalcVolume=-2\n", [this] { return ax_GetTolMeshAngleToCalcVolume(m_pzModel); }},
        {"flat cone angle 90", "TolAngleFlatCone=90\n", [this] { return ax_GetAngleTolCheckFlatCone(m_pzModel); }},
        {"flat cone angle 0", "TolAngleFlatCone=0\n", [this] { return ax_GetAngleTolCheckFlatCone(m_pzModel); }},
        {"Ferguson movement", "TolSurfaceMoveAboutFerguson=0\n",
         [this] { return ax_GetLimitSurfMoveInFerguson(m_pzModel); }},
        {"Parasolid check other than 1", "AvoidErrorInParasolidCheck=2\n",
         [this] { return ax_GetFlagToAvoidErrorInParasolidCheck(m_pzModel); }},
        {"curvature radius not a number", "CurveWithHighCurvatureTol=nan\n",
         [this] { return ax_GetModelMinCurvatureRadiusCrv(m_pzModel); }},
        {"stitch tolerance infinite", "AutoStitchTol=inf\n", [this] { return ax_GetAutoStitchTolerance(m_pzModel); }},
        {"sliver face ratio infinite", "RemoveSmallFaceSafeRatio=inf\n",
         [this] { return ax_GetRemoveSliverFaceSafeRatio(m_pzModel); }},
    };
    for (const auto& zCase : azCase) {
        // Read just before applying, so the test does not depend on the model's initial settings.
        // A stored NaN would fail too, as NaN compares unequal to everything.
        const double dBefore = zCase.fGet();
        Apply(zCase.acLines);
        EXPECT_EQ(dBefore, zCase.fGet()) << zCase.acName;
    }
}

TEST_F(ConfigSwitchTest, BoundsOfTheG1Check)
{
    // The pair is checked after both keys are read. With 0.5 and 1.0 in place, 0.8 and 0.7 would
    // each fit alone, but together the lower is above the upper, so both are dropped. A missing or
    // rejected upper value leaves the old 1.0 to compare with, so 0.75 passes and 1.5 does not.
    const struct {
        const char* acLines;
        double dLower;
        double dUpper;
    } azCase[] = {
        {"TolCheckFacesG1Lower=0.25\nTolCheckFacesG1Upper=2\n", 0.25, 2.0},
        {"TolCheckFacesG1Lower=0.25\n", 0.25, 1.0},
        {"TolCheckFacesG1Upper=3\n", 0.5, 3.0},
        // The lower bound must stay below the upper one.
        {"TolCheckFacesG1Lower=1.5\n", 0.5, 1.0},
        {"TolCheckFacesG1Upper=0.4\n", 0.5, 1.0},
        {"TolCheckFacesG1Lower=0.8\nTolCheckFacesG1Upper=0.7\n", 0.5, 1.0},
        {"TolCheckFacesG1Lower=0\nTolCheckFacesG1Upper=-1\n", 0.5, 1.0},
        // An upper value that is not taken leaves the lower value alone.
        {"TolCheckFacesG1Lower=0.75\nTolCheckFacesG1Upper=0\n", 0.75, 1.0},
    };
    for (const auto& zCase : azCase) {
        // Puts 0.5 and 1.0 back for each row, because the bound a row leaves out is taken from the
        // model.
        ax_SetModelTolCheckFacesG1ToBeModified(m_pzModel, 0.5, 1.0);
        Apply(zCase.acLines);
        double dLower = 0.0, dUpper = 0.0;
        ax_GetModelTolCheckFacesG1ToBeModified(m_pzModel, &dLower, &dUpper);
        EXPECT_EQ(zCase.dLower, dLower) << zCase.acLines;
        EXPECT_EQ(zCase.dUpper, dUpper) << zCase.acLines;
    }
}

TEST_F(ConfigSwitchTest, MarginOfSurfaceTrimming)
{
    // The numbers in the file differ from the kinds in the model: type 0 is stored as kind 2, a
    // ratio, and type 1 as kind 1, a width. A ratio is given in percent, so 4 becomes 0.04.
    // Without a type the margin goes to the kind already set, and with kind 0 it is ignored.
    const struct {
        const char* acLines;
        int32_t iKindBefore;
        int32_t iKind;
        double dWidth;
        double dRatio;
    } azCase[] = {
        {"MarginTypeToTrimSurface=0\nTolTrimSurface=4\n", 0, 2, 0.05, 0.04},
        {"MarginTypeToTrimSurface=1\nTolTrimSurface=0.2\n", 0, 1, 0.2, 0.03},
        {"MarginTypeToTrimSurface=0\n", 1, 2, 0.05, 0.03},
        {"TolTrimSurface=0.2\n", 1, 1, 0.2, 0.03},
        {"TolTrimSurface=6\n", 2, 2, 0.05, 0.06},
        {"TolTrimSurface=0.2\n", 0, 0, 0.05, 0.03},
        // A width type needs a margin.
        {"MarginTypeToTrimSurface=1\n", 0, 0, 0.05, 0.03},
        {"MarginTypeToTrimSurface=1\nTolTrimSurface=-1\n", 2, 2, 0.05, 0.03},
        // Other types change nothing.
        {"MarginTypeToTrimSurface=2\nTolTrimSurface=0.2\n", 1, 1, 0.05, 0.03},
    };
    for (const auto& zCase : azCase) {
        // Kind, width and ratio are all reset, so that a row shows which one of them was changed
        // and that the others were not.
        ax_SetFlagToSpecifyMarginInTrimSurf(m_pzModel, zCase.iKindBefore);
        ax_SetWidthMarginInTrimSurf(m_pzModel, 0.05);
        ax_SetRatioMarginInTrimSurf(m_pzModel, 0.03);
        Apply(zCase.acLines);
        EXPECT_EQ(zCase.iKind, ax_GetFlagToSpecifyMarginInTrimSurf(m_pzModel)) << zCase.acLines;
        EXPECT_DOUBLE_EQ(zCase.dWidth, ax_GetWidthMarginInTrimSurf(m_pzModel)) << zCase.acLines;
        EXPECT_DOUBLE_EQ(zCase.dRatio, ax_GetRatioMarginInTrimSurf(m_pzModel)) << zCase.acLines;
    }
}

// The modes bring the default settings of their helpers along.
TEST_F(ConfigSwitchTest, ModesApplyTheirDefaults)
{
    // The expected values hold only while these environment variables are unset, so the test is
    // skipped on a machine that sets one of them.
    for (const char* acVariable : {"HEAL_CASUAL", "PARASOLID_CONVERSION_TYPE", "CONVERT_INTO_PROE_WITH_SIMP_OFF",
                                   "CONVERT_INTO_ZEZIRURERI_AS_NURBS"})
        if (std::getenv(acVariable) != nullptr)
            GTEST_SKIP() << acVariable << " is set";
    // Rows come in pairs of a mode that fits its source and target ids and the same mode with ids
    // it does not fit, where the switch has to stay 0. Casual healing, for example, acts from 104
    // to 117 and from 117 to 104, but not from 114 to 117.
    const struct {
        const char* acName;
        const char* acLines;
        int32_t iOrg;
        int32_t iDst;
        int iSwitch;
        int iExpected;
    } azCase[] = {
        {"casual healing to V5", "PerformanceModeForMCIF=1\n", 104, 117, 258, 3},
        {"casual healing from V5", "PerformanceModeForMCIF=1\n", 117, 104, 139, 130},
        {"casual healing elsewhere", "PerformanceModeForMCIF=1\n", 114, 117, AX_SW_HEAL_CASUAL, 0},
        {"V5 to NX conversion type", "HealForPDQFromV5ToNX=1\n", 117, 114, AX_SW_PARASOLID_CONVERSION_TYPE, 2},
        {"V5 to NX defaults", "HealForPDQFromV5ToNX=1\n", 117, 114, 312, 3},
        {"V5 to NX refined", "HealForPDQFromV5ToNX=1\n", 117, 114, AX_SW_DIVIDE_SELFINT_FACE, 3},
        {"Creo without simplification", "ConvertIntoProeWithSimpOff=1\n", 117, 104, 190, 4},
        {"Creo only as target", "ConvertIntoProeWithSimpOff=1\n", 117, 114, 190, 0},
        {"ZEZirureri as NURBS", "ConvertIntoZEZirureriAsNURBS=1\n", 114, 121, 299, 3},
        {"ZEZirureri switch", "ConvertIntoZEZirureriAsNURBS=1\n", 114, 166, AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS,
         1},
        {"ZEZirureri only as target", "ConvertIntoZEZirureriAsNURBS=1\n", 114, 117, 299, 0},
    };
    for (const auto& zCase : azCase) {
        // A mode sets more switches than the one its row looks at, so all are cleared to keep
        // these out of the next row.
        for (int i = 0; i < ax_GetNumSwitch(); ++i)
            ax_SetSwitch(i, 0);
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, zCase.iOrg));
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, zCase.iDst));
        Apply(zCase.acLines);
        EXPECT_EQ(zCase.iExpected, Switch(zCase.iSwitch)) << zCase.acName;
    }

    // Minimal healing brings its tolerances for the V5 targets.
    for (int i = 0; i < ax_GetNumSwitch(); ++i)
        ax_SetSwitch(i, 0);
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 114));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
    // 0.5 is put in first, so that the 1.0 read back below must come from the mode and not from
    // the model's initial value.
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 8, 0.5));
    Apply("MinimalHealing=1\n");
    EXPECT_EQ(1, Switch(AX_SW_HEAL_CASUAL));
    EXPECT_DOUBLE_EQ(1.0, Tolerance(8));
}

TEST_F(ConfigSwitchTest, HealingTargetOfTheSourceFormat)
{
    // A key counts only for its own target: IgesHeal for 199, StepHeal for 198. Ids 99 and 200 are
    // refused, and 0 means that no healing target was set.
    const struct {
        const char* acLines;
        int32_t iDst;
        int32_t iHealingTarget;
    } azCase[] = {
        {"IgesHeal=117\n", 199, 117},
        {"StepHeal=114\n", 198, 114},
        {"IgesHeal=117\n", 198, 0},
        {"IgesHeal=99\n", 199, 0},
        {"IgesHeal=200\n", 199, 0},
    };
    for (const auto& zCase : azCase) {
        ax_SetModelTargetCadIdForHealingSetting(m_pzModel, 0);
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, zCase.iDst));
        // Starts at 1 because a healing target that is taken clears this switch; with one refused,
        // the 1 has to remain.
        ax_SetSwitch(AX_SW_WRITE_SEAM_CURVE, 1);
        Apply(zCase.acLines);
        EXPECT_EQ(zCase.iHealingTarget, ax_GetModelTargetCadIdForHealingSetting(m_pzModel)) << zCase.acLines;
        EXPECT_EQ(zCase.iHealingTarget != 0 ? 0 : 1, Switch(AX_SW_WRITE_SEAM_CURVE)) << zCase.acLines;
        int32_t iDst = 0;
        // The healing target is kept beside the real target id and must not replace it, so 199 or
        // 198 is still there afterwards.
        ASSERT_EQ(0, ax_GetModelDstCadId(m_pzModel, &iDst));
        EXPECT_EQ(zCase.iDst, iDst) << zCase.acLines;
    }
}

} // namespace

namespace {

// The default colours of the element kinds: each key sets its kind only,
// and a value that is no colour is refused with the default kept.
class ConfigDefaultColorTest : public ConfigSwitchTest {
protected:
    // The base SetUp has to come first, since the index table being prepared is part of the model
    // it provides.
    void SetUp() override
    {
        ConfigSwitchTest::SetUp();
        // The element lists and the model's attribute ids, which the
        // defaults' note takes.
        ASSERT_EQ(0, st_InitializeVuqList());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    // Undoes SetUp in reverse: the table is released while the model that contains it still
    // exists.
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        ConfigSwitchTest::TearDown();
    }
    // The getter writes -1 for a kind without default colour, so the start value is -2 to tell
    // that answer from an output that was never written.
    static int Default(int iType)
    {
        int i = -2;
        EXPECT_EQ(0, ax_GetElementDefaultColor(iType, &i));
        return i;
    }
    // Turns components of 0 to 255 into the colour id that the defaults store, so tests can state
    // a colour as it is written in the file.
    static int IdOf(unsigned char r, unsigned char g, unsigned char b)
    {
        const unsigned char ab[3] = {r, g, b};
        int i = -2;
        EXPECT_EQ(0, ConvertRgb255ToRgb100(ab, &i));
        return i;
    }
};

TEST_F(ConfigDefaultColorTest, TheFiveKeysSetTheDefaultsOfTheirKinds)
{
    // Five different colours are used, so a key that set another kind would be noticed. The pairs
    // below give the kind numbers: 9 volume, 6 face, 4 TSurface, 2 edge and 0 vertex. Black in the
    // last pair shows that all zeros is a real colour and not "none".
    Apply("SetVolumeDefaultColor=(255,0,0)\nSetFaceDefaultColor=(0,255,0)\nSetTSurfaceDefaultColor=(0,0,255)\n"
          "SetEdgeDefaultColor=(255,255,255)\nSetVertexDefaultColor=(0,0,0)\n");
    EXPECT_EQ(IdOf(255, 0, 0), Default(9));
    EXPECT_EQ(IdOf(0, 255, 0), Default(6));
    EXPECT_EQ(IdOf(0, 0, 255), Default(4));
    EXPECT_EQ(IdOf(255, 255, 255), Default(2));
    EXPECT_EQ(IdOf(0, 0, 0), Default(0));
}

TEST_F(ConfigDefaultColorTest, OneKeyLeavesTheOtherKindsWithoutDefault)
{
    Apply("SetFaceDefaultColor=(10,20,30)\n");
    EXPECT_EQ(IdOf(10, 20, 30), Default(6));
    for (int iType : {9, 4, 2, 0})
        EXPECT_EQ(-1, Default(iType)) << iType;
}

TEST_F(ConfigDefaultColorTest, BadColoursAreRefusedAndTheDefaultKept)
{
    // A valid colour is set first, so that the rows below can tell "kept" from "cleared": a
    // refused value must leave this id and not fall back to -1.
    Apply("SetEdgeDefaultColor=(1,2,3)\n");
    const int iKept = IdOf(1, 2, 3);
    ASSERT_EQ(iKept, Default(2));
    const struct {
        const char* acName;
        const char* acLine;
    } azCase[] = {
        {"component above 255", "SetEdgeDefaultColor=(256,0,0)\n"},
        {"negative component", "SetEdgeDefaultColor=(0,-1,0)\n"},
        {"two components", "SetEdgeDefaultColor=(1,2)\n"},
        {"no brackets", "SetEdgeDefaultColor=4,5,6\n"},
        {"no number", "SetEdgeDefaultColor=(red,0,0)\n"},
        {"empty", "SetEdgeDefaultColor=\n"},
    };
    for (const auto& z : azCase) {
        Apply(z.acLine);
        EXPECT_EQ(iKept, Default(2)) << z.acName;
        // The face kind was never given a colour here; -1 shows that a rejected edge value does
        // not end up in another kind.
        EXPECT_EQ(-1, Default(6)) << z.acName;
    }
}

} // namespace
