/*
 * Runs the final write on a small cube model and checks the XML text that comes out. The fixture
 * gives the model its CAD ids and file versions; its Run helper opens a log, lets the test record
 * values, does the final write, closes the log and reads the file back. A watch object can stand
 * in for the generation conversions, counting them and making one fail. The tests cover section
 * order, the choice of conversions, undoing after a failure, and the texts of summary, options,
 * environment and error entries.
 */
#include "vuq_file/log/processing/ax_LogWriteAllStoredInfo.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_file/log/processing/ProcessLogTestSupport.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_file/log/processing/ax_ConvertErrorAttributeToErrorInfo.h"
#include "vuq_file/log/processing/ax_LogDstCadVer.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/element_ops/brep_records/ax_HandleG1ToG0Edge.h"
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_element/annotation/q3_GetKinematicsJointName.h"
#include "vuq_element/annotation/q3_GetKinematicsJointType.h"
#include "vuq_element/annotation/q3_GetNotSupportedDescription.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_file/log/processing/ax_LogProcessInfo.h"
#include "vuq_file/log/processing/ax_LogTranslationOption.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_attribute/MogHandlePartProperty.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using logtest::Between;
using logtest::EnvScope;
using logtest::LogScope;

// Counts the generation conversions of the write; one of them may fail.
struct ConverterWatch {
    // The counters by table position: 0 attributes to version 3, 1 attributes to version 2, 2
    // assembly structure made, 3 assembly structure removed. They are static because the table
    // holds plain function pointers, which cannot carry an object.
    static int& Calls(int i)
    {
        static int s_aiCalls[4] = {0, 0, 0, 0};
        return s_aiCalls[i];
    }
    // Position of the conversion that is to fail; -1 matches no position, so that nothing fails.
    static int& Failing()
    {
        static int s_iFailing = -1;
        return s_iFailing;
    }
    static int Call(int i)
    {
        ++Calls(i);
        return Failing() == i ? 1 : 0;
    }
    static int V2ToV3() { return Call(0); }
    static int V3ToV2() { return Call(1); }
    static int OccTreeToV2() { return Call(2); }
    static int Clean() { return Call(3); }

    // The statics outlive a watch, so they are reset here; a test that makes one watch per case
    // starts each case from zero.
    ConverterWatch()
    {
        for (int i = 0; i < 4; ++i)
            Calls(i) = 0;
        Failing() = -1;
        m_zSaved = ax_LogSetGenerationConverters({&V2ToV3, &V3ToV2, &OccTreeToV2, &Clean});
    }
    // Puts the former table back, since it is shared by the process and later tests would
    // otherwise run with the counters.
    ~ConverterWatch() { ax_LogSetGenerationConverters(m_zSaved); }
    AX_LOG_GENERATION_CONVERTERS m_zSaved;
};

// Fixture for a model with one cube body, set up so that writing and reading runs both give a
// version 3 log without conversions. Tests change single values from there.
class FinalWriteTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        // The base part comes first because the model and the body used below are its work.
        BrepCubeFixture::SetUp();
        // The log entity containers that preparing the bodies makes.
        vuq::ax_RegisterLogEntityContainerClasses(Family()->GetRuntimeClassTable());
        // The model's attribute ids, which the target CAD version needs.
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        ASSERT_TRUE(m_zDir.Ok());
        // The two ids are what the OriginalCad and TargetCad elements are named from.
        ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 114));
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 117));
        // Output and input version are both set because a writing run takes its log version from
        // the first and a reading run from the second.
        ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 3, 4, 0, 0));
        ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 3, 4, 0, 0));
        // The cube as a reader of version-3 data leaves it: its attributes
        // need no conversion to version 2.
        ASSERT_EQ(0, ax_SetBodyRequireToCnvAttributeToV2(m_pzBody, 0));
    }
    void TearDown() override
    {
        // The table is a member of the model, so it has to be ended before the base part takes the
        // model down.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BrepCubeFixture::TearDown();
    }
    // The same file for the runs of one test; a test that runs twice must keep the first text in a
    // string, as Run returns it.
    std::string Path() const { return m_zDir.File("run.xml"); }

    // One run of the process type: the writes between initialisation and
    // the final write, the final write's result, and the whole file.
    std::string Run(int iType, const AX_XML_LOG_CONFIG& zConfig, int* piRc = nullptr,
                    const std::function<void()>& fnBefore = {})
    {
        EXPECT_EQ(0, ax_LogInitialize(Path().c_str(), iType, 1, 1));
        // Values are recorded after the log is initialised, because initialisation clears what was
        // recorded earlier, the result summary for one.
        if (fnBefore)
            fnBefore();
        const int iRc = ax_LogWriteAllStoredInfo2(&zConfig);
        // A caller that passes piRc judges the result itself. Without it the write must return 0,
        // and the error entries are printed if it does not.
        if (piRc != nullptr)
            *piRc = iRc;
        else
            EXPECT_EQ(0, iRc) << Stack();
        // The log is closed after a failed write as well, so that the text of a refused or broken
        // run can be examined.
        EXPECT_EQ(0, ax_LogTerminate());
        const std::string strDoc = QrvTestDir::Read(Path());
        // The check for well-formed XML depends on the tool being there; without it the tests rely
        // on their text comparisons alone.
        if (logtest::HasXmlLint()) {
            EXPECT_EQ(0, logtest::RunXmlLint(Path())) << strDoc;
        }
        return strDoc;
    }

    // The recorded errors as lines of name and comment, for the message of a failed check.
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
            str += std::string(QrvErrorLogScope::Entry(i).acName) + ": " + QrvErrorLogScope::Entry(i).acComment + "\n";
        return str;
    }

    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    LogScope m_zLog;
    EnvScope m_zSjis{"QRV_WRITE_SJIS_XML_LOG", nullptr};
    // With zeros the generation is found from the bodies, no section is skipped, and neither
    // difference nor PDQ information is written. Tests copy this and set the field they are about.
    AX_XML_LOG_CONFIG m_zZero = {0, 0, 0, 0, 0, 0};
};

// Follows a writing run with a version 3 output file through its whole document, from ProcessInfo
// to the closing root element.
TEST_F(FinalWriteTest, Version3RunHasItsSectionsInOrder)
{
    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero, nullptr, [] {
        ax_LogModuleName("converter");
        ax_LogSetResultSummary("Result", "", AX_RSS_PASS);
    });
    const char* const aacOrder[] = {"<ProcessInfo>",  "<OriginalCad name=\"NX\" />", "<TargetCad name=\"CATIA V5\" />",
                                    "<InputFile ",    "<OutputFile ",                "<TimeInfo ",
                                    "<QuarvelModule fileName=\"converter\" ", "<CurrentDirectory ", "<OS ",
                                    "<EnvironmentVariables>", "</ProcessInfo>", "<ComponentInfoList>",
                                    "<ComponentInfo ", "<Representation ", "</ComponentInfoList>", "<ModelInfoList>",
                                    "</ModelInfoList>", "<ResultSummary title=\"Result\" status=\"pass\">",
                                    "<ResultSummaryItemList>", "</ResultSummary>", "</KorvainLog>"};
    // Each search starts where the last piece was found, so the pieces must come in this order,
    // while other elements may stand between them.
    size_t nAt = 0;
    for (const char* acPart : aacOrder) {
        const size_t nFound = strDoc.find(acPart, nAt);
        ASSERT_NE(std::string::npos, nFound) << acPart << "\n" << strDoc;
        nAt = nFound;
    }
    // The assembly tree belongs to logs of version 1 and 2 and must not show up here.
    EXPECT_EQ(std::string::npos, strDoc.find("<AssemblyTreeInfo"));
    EXPECT_NE(std::string::npos, strDoc.find("componentType=\"part\""));
    EXPECT_NE(std::string::npos, strDoc.find("type=\"brep\""));
}

// With the PDQ information asked for, the switched-on checks close the
// ProcessInfo, after the error information; without it there are none.
TEST_F(FinalWriteTest, ThePdqOptionsCloseTheProcessInfo)
{
    ASSERT_EQ(0, ck_InitCheckEnvironment(1));
    // One switch is turned on, so that exactly one Category is expected.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_LOOP_GAP, 1));
    AX_XML_LOG_CONFIG zConfig = m_zZero;
    zConfig.iWritePdqInfo = 1;
    std::string strDoc = Run(AX_LOG_PDQCHECK, zConfig);
    // The text runs from the opening tag through the end of ProcessInfo, so a second category or
    // an element after the options would break the match.
    EXPECT_NE(std::string::npos,
              strDoc.find("<PDQOption>\n"
                          "<Category errorType=\"109\" jamaType=\"G-LO-LG_1\" description=\"Large Edge Gap\" "
                          "severity=\"3\" thresholdType=\"Real\" thresholdValue=\"0.0100000000000000\" />\n"
                          "</PDQOption>\n"
                          "</ProcessInfo>\n"))
        << strDoc;
    // The check is still switched on in this run. That the options are gone shows that the
    // configuration field decides about them.
    strDoc = Run(AX_LOG_PDQCHECK, m_zZero);
    EXPECT_EQ(std::string::npos, strDoc.find("<PDQOption>")) << strDoc;
    // Initialises the check environment again, so that the switch set above is not left on for
    // other tests.
    ck_InitCheckEnvironment(1);
}

TEST_F(FinalWriteTest, Version2RunHasTheAssemblyView)
{
    // The output version stays 3. The log still comes out as version 2, because this process type
    // reads and so goes by the input version.
    ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 2, 6, 0, 0));
    ConverterWatch zWatch;
    const std::string strDoc = Run(AX_LOG_QOX2CAD, m_zZero);
    EXPECT_EQ(std::string::npos, strDoc.find("<ComponentInfoList"));
    const std::string strTree = Between(strDoc, "<AssemblyTreeInfo>\n", "</AssemblyTreeInfo>\n");
    // Position 0 means that the reference is the first thing inside the tree element, with nothing
    // before it.
    EXPECT_EQ(0u, strTree.find("<BodyRef bodyVuqId=\"1\" ")) << strDoc;
    const std::string strBodies = Between(strDoc, "<BodyInfoList>\n", "</BodyInfoList>\n");
    EXPECT_EQ(0u, strBodies.find("<BodyInfo bodyVuqId=\"1\" ")) << strDoc;
    EXPECT_NE(std::string::npos, strBodies.find("</BodyInfo>\n"));
    // A reader's run of version-3 data converts for the write and back.
    EXPECT_EQ(1, ConverterWatch::Calls(2));
    EXPECT_EQ(1, ConverterWatch::Calls(1));
    EXPECT_EQ(1, ConverterWatch::Calls(0));
    EXPECT_EQ(1, ConverterWatch::Calls(3));
}

// No watch is used here, so the kernel's own conversions run and the property has to come through
// them into the version 2 body list.
TEST_F(FinalWriteTest, BodyInfoCarriesThePartPropertiesTheBodyHas)
{
    ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 2, 6, 0, 0));
    mox::KxmComponent* pzComponent = nullptr;
    ASSERT_EQ(0, q3_GetCompRepOwnerComponent(CompRepOf(m_pzBody).Get(), &pzComponent));
    bool bAlready = true;
    mox::MogSetPartNameProperty(mox::KxmSmartPtr<mox::KxmElement>(pzComponent), "Bracket <A>", &bAlready);
    // A false value tells that the component had no part name before, so the name in the log must
    // be the one set here.
    ASSERT_FALSE(bAlready);
    const std::string strDoc = Run(AX_LOG_QOX2CAD, m_zZero);
    const std::string strBodies = Between(strDoc, "<BodyInfoList>\n", "</BodyInfoList>\n");
    // An empty body name is written as an empty attribute, whereas a property the component lacks,
    // such as the part number, gives no attribute at all.
    EXPECT_EQ(0u, strBodies.find("<BodyInfo bodyVuqId=\"1\" bodyName=\"\" partName=\"Bracket &lt;A&gt;\" >\n"))
        << strBodies;
    EXPECT_EQ(std::string::npos, strBodies.find("partNumber"));
}

// Gives the same id for whatever object is asked about, so the test can look for one fixed text.
const char* DiffTreeId(mox::KxmObject*)
{
    return "tree-7";
}

// No path id for any object; the tree id has to be written without one.
const char* DiffTreePathId(mox::KxmObject*)
{
    return nullptr;
}

// Writes the same model twice, first plainly and then with difference information, and compares
// how its one tree is listed.
TEST_F(FinalWriteTest, ModelListShowsTheTopTreesAndTheirComparisonGroups)
{
    mox::KxmComponent* pzComponent = nullptr;
    ASSERT_EQ(0, q3_GetCompRepOwnerComponent(CompRepOf(m_pzBody).Get(), &pzComponent));
    mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->GetComponentScope()->CreateOccTree(CompRepOf(m_pzBody));
    mox::KxmModelSession* pzSession = nullptr;
    ASSERT_EQ(0, q3_GetModel(m_pzModel, &pzSession));
    // The tree is made over the cube's representation and attached to the session, which makes it
    // a top tree that the model list has to show.
    ASSERT_EQ(0, q3_AttachModelOccTree(pzSession, pzTree.Get()));
    const std::string strId = std::to_string(pzTree->GetElementId());
    const std::string strRep = std::to_string(CompRepOf(m_pzBody)->GetElementId());

    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero);
    EXPECT_NE(std::string::npos, strDoc.find("<TreeInfo vuqId=\"" + strId + "\" >\n</TreeInfo>\n")) << strDoc;
    const std::string strList = Between(strDoc, "<ModelInfoList>\n", "</ModelInfoList>\n");
    // Without difference information there is a single ModelInfo element without attributes.
    EXPECT_NE(std::string::npos, strList.find("<ModelInfo>\n<ComponentRef ")) << strList;
    EXPECT_NE(std::string::npos, strList.find("representationId=\"" + strRep + "\" treeId=\"" + strId + "\" >\n"))
        << strList;
    EXPECT_NE(std::string::npos, strList.find("</ComponentRef>\n</ModelInfo>\n")) << strList;

    // With difference information every group is written, the trees that
    // no comparison names among the unknown ones.
    const Q3_GET_DIFF_TREE_ID_FUNC pfOldId = q3_SetGetDiffTreeIDFunc(&DiffTreeId);
    const Q3_GET_DIFF_TREE_PATH_ID_FUNC pfOldPath = q3_SetGetDiffTreePathIDFunc(&DiffTreePathId);
    AX_XML_LOG_CONFIG zConfig = m_zZero;
    zConfig.iWriteDiffInfo = 1;
    const std::string strDiff = Run(AX_LOG_GEOMDIFF, zConfig);
    // The functions are put back straight after the run and before the checks, so that a failed
    // check cannot leave them set.
    q3_SetGetDiffTreeIDFunc(pfOldId);
    q3_SetGetDiffTreePathIDFunc(pfOldPath);
    const std::string strDiffList = Between(strDiff, "<ModelInfoList>\n", "</ModelInfoList>\n");
    // Source and Target are written although they are empty. The tree falls under Unknown, and the
    // match from position 0 fixes the order of the three groups.
    EXPECT_EQ(0u, strDiffList.find("<ModelInfo diffModelID=\"Source\" >\n</ModelInfo>\n"
                                   "<ModelInfo diffModelID=\"Target\" >\n</ModelInfo>\n"
                                   "<ModelInfo diffModelID=\"Unknown\" >\n<ComponentRef "))
        << strDiffList;
    EXPECT_NE(std::string::npos, strDiffList.find("diffTreeID=\"tree-7\""));
    // A component without comparison attributes gets the tree id and an
    // unknown model, and no original name.
    EXPECT_NE(std::string::npos,
              Between(strDiff, "<ComponentInfoList>\n", "</ComponentInfoList>\n")
                  .find("diffTreeID=\"tree-7\" diffModelID=\"Unknown\" >\n"))
        << strDiff;
    EXPECT_EQ(std::string::npos, strDiff.find("diffOriginalName"));
}

// Input version 2 with generation 3 asks for both conversions. The first succeeds and the second
// fails, before a section has been written.
TEST_F(FinalWriteTest, AFailedStepBetweenTheConversionsPutsTheModelBack)
{
    ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, 2, 6, 0, 0));
    ConverterWatch zWatch;
    ConverterWatch::Failing() = 1; // attributes to version 2
    int iRc = 0;
    const std::string strDoc = Run(AX_LOG_QOX2CAD, m_zZero, &iRc);
    // 22 is the code of the attribute conversion in the version 1/2 writer; the undoing that
    // follows does not replace it.
    EXPECT_EQ(22, iRc);
    EXPECT_EQ(1, ConverterWatch::Calls(2));
    // The assembly structure made for the write is removed again, and the
    // attributes are brought back.
    EXPECT_EQ(1, ConverterWatch::Calls(3));
    EXPECT_EQ(1, ConverterWatch::Calls(0));
    // The conversions come before the first section, so ProcessInfo must be missing from the file.
    EXPECT_EQ(std::string::npos, strDoc.find("<ProcessInfo>"));
}

TEST_F(FinalWriteTest, VersionAndGenerationDecideTheConversions)
{
    // Each case names the run, the two file versions, the stated generation, a section that tells
    // the log version, and the expected calls in the order of ConverterWatch::Calls.
    const struct {
        const char* acName;
        int iType;
        int32_t iOutMajor;
        int32_t iInMajor;
        int iVuqVer;
        const char* acSection;
        int aiCalls[4];
    } azCase[] = {
        {"writer, output version 0 logs version 3", AX_LOG_CAD2QOX, 0, 2, 3, "<ComponentInfoList>", {0, 0, 0, 0}},
        {"writer never converts", AX_LOG_CAD2QOX, 2, 3, 3, "<AssemblyTreeInfo>", {0, 0, 0, 0}},
        {"reader of version-2 data in a version-3 log", AX_LOG_PDQCHECK, 3, 3, 2, "<ComponentInfoList>",
         {1, 1, 0, 0}},
        {"reader of version-3 data in a version-3 log", AX_LOG_PDQCHECK, 2, 3, 3, "<ComponentInfoList>",
         {0, 0, 0, 0}},
    };
    // In the third case generation 2 meets a version 3 log in a reading run: one call to version 3
    // and one back, {1, 1, 0, 0}. In the second case the generation differs from the log too, but
    // the run writes, so the counters stay at 0.
    for (const auto& zCase : azCase) {
        ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, zCase.iOutMajor, 0, 0, 0));
        ASSERT_EQ(0, ax_SetModelInputNutFileVer(m_pzModel, zCase.iInMajor, 0, 0, 0));
        // A new watch for each case, so that counts do not add up over the table.
        ConverterWatch zWatch;
        AX_XML_LOG_CONFIG zConfig = m_zZero;
        // Stating the generation keeps the bodies from being asked, so the cube's own conversion
        // flag has no say here.
        zConfig.iVuqVer = zCase.iVuqVer;
        const std::string strDoc = Run(zCase.iType, zConfig);
        EXPECT_NE(std::string::npos, strDoc.find(zCase.acSection)) << zCase.acName;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(zCase.aiCalls[i], ConverterWatch::Calls(i)) << zCase.acName << " conversion " << i;
    }
}

TEST_F(FinalWriteTest, VersionAbove3IsRefusedBeforeAnythingIsWritten)
{
    // A writing run goes by the output version, so 4 is the log version that reaches the final
    // choice and matches neither writer.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 4, 0, 0, 0));
    int iRc = 0;
    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero, &iRc);
    EXPECT_EQ(90, iRc);
    EXPECT_TRUE(m_zErrors.Has("ax_LogWriteAllStoredInfo2", "Invalid version number"));
    // Nothing may stand between the opening and the closing root tag: the refusal comes before
    // ProcessInfo.
    EXPECT_EQ("", Between(strDoc, "isPrimary=\"yes\">\n", "</KorvainLog>"));
}

TEST_F(FinalWriteTest, SkippedStructureLeavesOnlyProcessInfoAndSummary)
{
    AX_XML_LOG_CONFIG zConfig = m_zZero;
    zConfig.iSkipStructure = 1;
    const std::string strDoc =
        Run(AX_LOG_CAD2QOX, zConfig, nullptr, [] { ax_LogSetResultSummary("T", "", AX_RSS_UNDEFINED); });
    // The whole rest of the document is compared. An empty description and an undefined status
    // leave their attributes out, while the item list is written even without items.
    EXPECT_EQ("<ResultSummary title=\"T\">\n<ResultSummaryItemList>\n</ResultSummaryItemList>\n</ResultSummary>\n",
              Between(strDoc, "</ProcessInfo>\n", "</KorvainLog>"));
}

// Covers the form without a parameter, then two configurations that are refused.
TEST_F(FinalWriteTest, ZeroConfigurationFormIsTheSame)
{
    EXPECT_EQ(0, ax_LogInitialize(Path().c_str(), AX_LOG_CAD2QOX, 1, 1));
    EXPECT_EQ(0, ax_LogWriteAllStoredInfo());
    EXPECT_EQ(0, ax_LogTerminate());
    const std::string strDoc = QrvTestDir::Read(Path());
    EXPECT_NE(std::string::npos, strDoc.find("<ModelInfoList>"));
    // A null pointer and, below, a generation of 1 both fail the assertions at the start, whose
    // exception becomes 99. The log is already closed by then.
    EXPECT_EQ(99, ax_LogWriteAllStoredInfo2(nullptr));
    AX_XML_LOG_CONFIG zBad = m_zZero;
    zBad.iVuqVer = 1;
    EXPECT_EQ(99, ax_LogWriteAllStoredInfo2(&zBad));
}

// Sets variables of several kinds and checks which of them reach the log. Two plain settings with
// the kernel's prefixes are expected, the first also showing that an ampersand is escaped.
TEST_F(FinalWriteTest, EnvironmentGivesOnlyTheKernelsOwnVariables)
{
    EnvScope zOwn("QRV_LOG_TEST_SETTING", "on&off");
    EnvScope zOwn2("VUQ_LOG_TEST_MODE", "2");
    EnvScope zKey("QRV_TEMP_QOX_KEY", "temp-key-value");
    EnvScope zToken("QRV_SERVICE_TOKEN", "token-value");
    EnvScope zPassword("VUQ_DB_PASSWORD", "password-value");
    EnvScope zForeign("AWS_SECRET_ACCESS_KEY", "foreign-secret");
    EnvScope zHome("LOG_TEST_PLAIN", "plain-value");
    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero);
    const std::string strEnv = Between(strDoc, "<EnvironmentVariables>\n", "</EnvironmentVariables>\n");
    EXPECT_NE(std::string::npos,
              strEnv.find("<EnvironmentVariable name=\"QRV_LOG_TEST_SETTING\" value=\"on&amp;off\" />\n"));
    EXPECT_NE(std::string::npos, strEnv.find("<EnvironmentVariable name=\"VUQ_LOG_TEST_MODE\" value=\"2\" />\n"));
    // The search goes through the whole document and not just the environment section. It covers
    // values of variables with the kernel's prefixes whose names speak of a key, token or
    // password, and of variables with other names.
    for (const char* acSecret : {"temp-key-value", "token-value", "password-value", "foreign-secret", "plain-value",
                                 "QRV_TEMP_QOX_KEY", "PATH"})
        EXPECT_EQ(std::string::npos, strDoc.find(acSecret)) << acSecret;
}

// The structure is skipped so that the summary follows ProcessInfo directly and can be compared as
// one text.
TEST_F(FinalWriteTest, ResultSummaryTexts)
{
    AX_XML_LOG_CONFIG zConfig = m_zZero;
    zConfig.iSkipStructure = 1;
    // Items added before the title are written once it is set.
    const std::string strDoc = Run(AX_LOG_CAD2QOX, zConfig, nullptr, [] {
        // The first item has no description and the second neither status nor level. Each missing
        // part must be absent from its element instead of appearing empty.
        EXPECT_EQ(0, ax_LogAddResultSummaryItem("k1", "", "v<1>", AX_RSS_WARN, "high"));
        EXPECT_EQ(0, ax_LogAddResultSummaryItem("k2", "d", "v2", AX_RSS_UNDEFINED, ""));
        EXPECT_EQ(0, ax_LogSetResultSummary("A & B", "desc", AX_RSS_ERROR));
    });
    EXPECT_EQ("<ResultSummary title=\"A &amp; B\" desc=\"desc\" status=\"error\">\n<ResultSummaryItemList>\n"
              "<ResultSummaryItem key=\"k1\" value=\"v&lt;1&gt;\" status=\"warn\" level=\"high\"/>\n"
              "<ResultSummaryItem key=\"k2\" desc=\"d\" value=\"v2\"/>\n"
              "</ResultSummaryItemList>\n</ResultSummary>\n",
              Between(strDoc, "</ProcessInfo>\n", "</KorvainLog>"));

    // Initialisation clears the summary: without a title nothing appears.
    const std::string strNext = Run(AX_LOG_CAD2QOX, zConfig, nullptr, [] {
        ax_LogAddResultSummaryItem("k", "", "v", AX_RSS_PASS, "");
    });
    // The item alone is not enough. It would also show up if the title of the first run had
    // survived the new initialisation.
    EXPECT_EQ(std::string::npos, strNext.find("ResultSummary"));
}

// The limits of the recording functions, which answer 99 for input they do not accept.
TEST_F(FinalWriteTest, SetterRefusals)
{
    const std::string strLong(260, 'n');
    EXPECT_EQ(99, ax_LogModuleName(strLong.c_str()));
    EXPECT_TRUE(m_zErrors.Has("ax_LogModuleName", "The module name is too long"));
    // 259 characters is the longest module name accepted; the 260 above are refused.
    EXPECT_EQ(0, ax_LogModuleName(std::string(259, 'n').c_str()));
    EXPECT_EQ(99, ax_LogAdditionalOutputFileName(strLong.c_str(), "t"));
    // The title must have text. The description may be empty, as other tests use it, but not null.
    EXPECT_EQ(99, ax_LogSetResultSummary("", "d", AX_RSS_PASS));
    EXPECT_EQ(99, ax_LogSetResultSummary("t", nullptr, AX_RSS_PASS));
    // Status values beyond the known range are refused at both ends, 4 here and -2 for an item
    // below. An item also needs a value.
    EXPECT_EQ(99, ax_LogSetResultSummary("t", "d", 4));
    EXPECT_EQ(99, ax_LogAddResultSummaryItem("k", "d", "", AX_RSS_PASS, ""));
    EXPECT_EQ(99, ax_LogAddResultSummaryItem("k", "d", "v", -2, ""));
    EXPECT_EQ(99, ax_LogAddResultSummaryItem("k", "d", "v", AX_RSS_PASS, nullptr));
}

TEST_F(FinalWriteTest, TimesAndFiles)
{
    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero, nullptr, [] {
        ax_LogStartTime(1000000);
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, expected as PT01H02M5.00S: hours and
        // minutes have two digits, the seconds two decimals and no leading zero.
        ax_LogEndTime(1000000 + 3725);
        ax_LogAdditionalOutputFileName("extra.bin", "binary");
        ax_LogAdditionalOutputFileName("b<.txt", "text");
    });
    EXPECT_NE(std::string::npos, strDoc.find("duration=\"PT01H02M5.00S\""));
    // The files are listed in the order they were added, inside OutputFile and as its last part.
    EXPECT_NE(std::string::npos,
              strDoc.find("<AdditionalOutputFiles>\n"
                          "<AdditionalOutputFile fileName=\"extra.bin\" fileType=\"binary\" />\n"
                          "<AdditionalOutputFile fileName=\"b&lt;.txt\" fileType=\"text\" />\n"
                          "</AdditionalOutputFiles>\n</OutputFile>\n"))
        << strDoc;
}

TEST_F(FinalWriteTest, CadNamesAndTargetVersion)
{
    // Different ids may share a name, as 142 and 146 do. Ids without a name of their own, such as
    // 99 just below the known 100, give UNKNOWN and not a null pointer.
    const struct {
        int32_t iId;
        const char* acName;
    } azCase[] = {{142, "Inventor"}, {146, "Inventor"}, {110, "Creo Elements/Direct"}, {100, "QOX"},
                  {342, "Inventor CF"}, {999, "UNKNOWN"}, {111, "UNKNOWN"}, {99, "UNKNOWN"}};
    for (const auto& zCase : azCase)
        EXPECT_STREQ(zCase.acName, ax_LogCadSystemName(zCase.iId)) << zCase.iId;

    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 100));
    ASSERT_EQ(0, ax_SetModelOrgCadVer(m_pzModel, 5, 0, 0, 0));
    // The -7 is a marker: it must still be there after the first read, which fails with -1 because
    // no version has been set yet.
    int32_t aiVer[4] = {-7, -7, -7, -7};
    EXPECT_EQ(-1, ax_GetLogDstCadVer(m_pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]));
    EXPECT_EQ(-7, aiVer[0]);
    ASSERT_EQ(0, ax_SetLogDstCadVer(m_pzModel, 12, 0, 3, 1)) << Stack();
    // The version can be set once. The second attempt returns -1, and the values read next are
    // still 12, 0, 3 and 1.
    EXPECT_EQ(-1, ax_SetLogDstCadVer(m_pzModel, 1, 1, 1, 1));
    EXPECT_EQ(0, ax_GetLogDstCadVer(m_pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]));
    EXPECT_EQ(12, aiVer[0]);
    EXPECT_EQ(0, aiVer[1]);
    EXPECT_EQ(3, aiVer[2]);
    EXPECT_EQ(1, aiVer[3]);
    // A null output pointer is answered with 1, a code different from the -1 for a version that is
    // not set.
    EXPECT_EQ(1, ax_GetLogDstCadVer(m_pzModel, nullptr, &aiVer[1], &aiVer[2], &aiVer[3]));
    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero);
    // A source id of 100 gives no OriginalCad element, even though a version was set for it.
    EXPECT_EQ(std::string::npos, strDoc.find("<OriginalCad"));
    // The four numbers are joined by dots, and the zero in the second place is kept.
    EXPECT_NE(std::string::npos, strDoc.find("<TargetCad name=\"CATIA V5\" version=\"12.0.3.1\" />"));
}

// Looks at the stored form first and then at the log, so that a change in the layout of the array
// is noticed by itself.
TEST_F(FinalWriteTest, TranslationOptionsArePairsInTheOrderRecorded)
{
    ASSERT_EQ(0, ax_LogTranslationOption("AutoStitch", "1"));
    ASSERT_EQ(0, ax_LogTranslationOption("Top<Name", "a&b"));
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzModel, &pzOwner));
    ASSERT_FALSE(pzOwner.IsNull());
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(32);
    ASSERT_FALSE(pzAttr.IsNull());
    const mox::KxmPropertyKey zKey("$trans_options");
    int32_t nText = 0;
    ASSERT_TRUE(pzAttr->GetIntegerProperty(zKey.GetArraySizeKey(), &nText));
    // Two options make four texts, name and value in turn. Index 2 is therefore the name of the
    // second option.
    EXPECT_EQ(4, nText);
    std::string strText;
    ASSERT_TRUE(pzAttr->GetTextProperty(zKey.GetArrayElementKey(2), &strText));
    EXPECT_EQ("Top<Name", strText);

    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero);
    EXPECT_EQ("<TranslationOption title=\"AutoStitch\" value=\"1\" />\n"
              "<TranslationOption title=\"Top&lt;Name\" value=\"a&amp;b\" />\n",
              Between(strDoc, "<TranslationOptions>\n", "</TranslationOptions>\n"));

    // An odd count writes the whole pairs only.
    pzAttr->SetIntegerProperty(zKey.GetArraySizeKey(), 3);
    const std::string strOdd = Run(AX_LOG_CAD2QOX, m_zZero);
    EXPECT_EQ("<TranslationOption title=\"AutoStitch\" value=\"1\" />\n",
              Between(strOdd, "<TranslationOptions>\n", "</TranslationOptions>\n"));
}

TEST_F(FinalWriteTest, AFailureInTheMiddleStillGivesAWellFormedLog)
{
    // A count that promises a text that is not there makes the options
    // fail half-way; the rest of the run is still written.
    ASSERT_EQ(0, ax_LogTranslationOption("AutoStitch", "1"));
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzModel, &pzOwner));
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->GetFirstAttributeOfType(32);
    ASSERT_FALSE(pzAttr.IsNull());
    // Two texts are stored but six are promised, so reading breaks off after the first pair.
    pzAttr->SetIntegerProperty(mox::KxmPropertyKey("$trans_options").GetArraySizeKey(), 6);
    const std::string strDoc =
        Run(AX_LOG_CAD2QOX, m_zZero, nullptr, [] { ax_LogSetResultSummary("done", "", AX_RSS_PASS); });
    // Run also expects 0 from the final write here: the failing options neither end the write nor
    // leave their element or ProcessInfo open.
    EXPECT_NE(std::string::npos, strDoc.find("</TranslationOptions>\n"));
    EXPECT_NE(std::string::npos, strDoc.find("</ProcessInfo>\n"));
    EXPECT_NE(std::string::npos, strDoc.find("<ModelInfoList>"));
    EXPECT_NE(std::string::npos, strDoc.find("<ResultSummary title=\"done\""));
}

} // namespace

namespace {

// A run of a model whose repairs left marks, with a PMI the target cannot
// hold, a kinematics joint that was skipped, a lost PMI property and a loop
// of free edges: every one of them is reported, and the log stays well
// formed.
TEST_F(FinalWriteTest, TheRunReportsMarksPmiKinematicsAndFreeEdges)
{
    int iId = 800;
    // Creates an attribute of the given type on the cube under the next free number, 801 for the
    // first. It uses EXPECT because the ASSERT macros need a function that returns nothing.
    auto NewAttribute = [&](int iType) {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++iId, iType, m_pzBody, &pz));
        return pz;
    };
    // The 0.5 comes back in the text of the entry as Distance=0.500000.
    ASSERT_EQ(0, ax_MarkLargeMdfElm(m_zCube.vTSur[0], 0.5));
    ASSERT_EQ(0, ax_MarkG1ToG0Edge(m_zCube.vEdge[0]));
    ASSERT_EQ(0, ax_MarkEdgeNegativeWeight(m_zCube.vEdge[1]));
    ASSERT_EQ(0, ax_MarkTSurNegativeWeight(m_zCube.vTSur[1]));
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[2], NewAttribute(59)));
    // The description set on this attribute is what the SkippedPMI entry must carry.
    AX_ELEMENT* pzUnsupported = NewAttribute(30001);
    vuq::KelElementCast::GetQox3Attribute(pzUnsupported)->SetIntegerProperty("$ann/typeof", 199);
    ASSERT_EQ(0, q3_SetNotSupportedDescription(pzUnsupported, "weld symbol"));
    // A second annotation, reported through the call inside the run. Its feature name becomes the
    // cadId of the LossOfPMIProperty entry.
    AX_ELEMENT* pzGdt = NewAttribute(30001);
    vuq::KelElementCast::GetQox3Attribute(pzGdt)->SetIntegerProperty("$ann/typeof", 104);
    vuq::KelElementCast::GetQox3Attribute(pzGdt)->SetTextProperty("$ann/feature-name", "GDT1");
    // The joint's name and type supply the cadId and the cadEntityType of the SkippedKinematics
    // entry.
    _AX_ATTRIBUTE* pzJoint = reinterpret_cast<_AX_ATTRIBUTE*>(NewAttribute(30035));
    ASSERT_EQ(0, q3_SetKinematicsJointName(pzJoint, "hinge"));
    ASSERT_EQ(0, q3_SetKinematicsJointType(pzJoint, KEL_KINEMATICS_JOINT_REVOLUTE));
    // The closed cube has no free edges (a record kept from before goes);
    // a box without its top beside it has its top ring.
    AX_ELEMENT* pzStale = NewAttribute(206);
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vEdge[4], pzStale));
    // With the top face left out, each of the four top edges has one face left, and together they
    // form one closed loop.
    _AX_BODY* pzOpen = NewBody();
    axtest::BrepBodyBuilder zOpen(pzOpen);
    const axtest::BrepHandles zBox =
        axtest::AddCube(zOpen, {3, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    // Edges 4 to 7 are the top ring and get the names E5 to E8, by which the log refers to them.
    for (int i = 4; i < 8; ++i)
        ASSERT_EQ(0, ax_CreateIdentification(zBox.vEdge[i], ("E" + std::to_string(i + 1)).c_str()));
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    // Switches the extended error information on, with the free-edge part among its bits; without
    // that bit the final write leaves out the FreeEdges elements.
    ax_SetSwitchExtendErrorInfo(m_pzModel, 0x1ff);

    // The joint and the lost property are reported inside the callback because they need an
    // initialised log.
    const std::string strDoc = Run(AX_LOG_CAD2QOX, m_zZero, nullptr, [&] {
        EXPECT_EQ(0, q3_LogSkippedKinematicsJoint(pzJoint, nullptr));
        EXPECT_EQ(0, q3_LogPmiPropertyLoss(pzGdt, "tolerance value lost", "value"));
    });
    ax_SetSwitchExtendErrorInfo(m_pzModel, 0);
    const char* const aacEntry[] = {
        "<Error errorType=\"SkippedKinematics\" description=\"Failed to convert Joint\" >\n"
        "<OriginalEntity cadEntityType=\"revolute_pair\" cadId=\"hinge\" />\n",
        "<Error errorType=\"LossOfPMIProperty\" description=\"tolerance value lost\" >\n"
        "<OriginalEntity cadEntityType=\"value\" cadId=\"GDT1\" />\n",
        "<Error errorType=\"LargeModification\" description=\"Face modified larger than Coincident Tolerance : "
        "Distance=0.500000\" >\n",
        "<Error errorType=\"BrokenG1Continuity\" description=\"G1 continuity between faces was broken (larger than "
        "Angular Tolerance)\" >\n",
        "<Error errorType=\"NegativeWeight\" description=\"Curve with negative weight remains\" >\n",
        "<Error errorType=\"NegativeWeight\" description=\"Surface with negative weight remains\" >\n",
        "<Error errorType=\"FaceChangedSrfType\" description=\"Face with changed surface type\" >\n",
        "<Error errorType=\"SkippedPMI\" description=\"weld symbol\" >\n",
    };
    // Every entry is searched from the start of the document, so their order is not tested.
    for (const char* ac : aacEntry)
        EXPECT_NE(std::string::npos, strDoc.find(ac)) << ac << "\n" << strDoc;
    // The closed cube is listed with 0 loops in spite of its old record, the open box with 1 loop
    // of 4 edges. The edges come in ring order, starting at E6 and ending at E5. No summary title
    // was set, so the FreeEdges elements follow the model list directly.
    EXPECT_NE(std::string::npos, strDoc.find("</ModelInfoList>\n"
                                             "<FreeEdges bodyCadId=\"\" LoopNum=\"0\" >\n"
                                             "</FreeEdges>\n"
                                             "<FreeEdges bodyCadId=\"\" LoopNum=\"1\" >\n"
                                             "<FreeLoop EdgeNum=\"4\" >\n"
                                             "<FreeEdge edgeCadId=\"E6\" />\n"
                                             "<FreeEdge edgeCadId=\"E7\" />\n"
                                             "<FreeEdge edgeCadId=\"E8\" />\n"
                                             "<FreeEdge edgeCadId=\"E5\" />\n"
                                             "</FreeLoop>\n"
                                             "</FreeEdges>\n"
                                             "</KorvainLog>\n"))
        << strDoc;
}

} // namespace
