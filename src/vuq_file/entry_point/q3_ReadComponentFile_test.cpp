/*
 * Tests reading component files by writing them first: a small assembly goes to a temporary
 * directory, is read into a fresh scratch model and is compared through a textual description, so
 * that nothing left in the writing session can answer for the file. Assemblies split over several
 * files exercise the reference handling: lookup, file-name rules, cycles and the controller's
 * callback. Where the full read gives just 99, some tests call ComponentFileOperator directly to
 * check the exception and its text. Settings a read must restore are given a telling value
 * beforehand.
 */
#include "vuq_file/entry_point/q3_ReadComponentFile.h"

#include "vuq_file/entry_point/ComponentFileOperator.h"
#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_access/model_data/ax_ModelQox3ReaderOption.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_qox3/xml/KelQox3XmlReaderEventListener.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using cfrtest::AssemblyModel;
using cfrtest::Describe;
using mox::KxmComponentPtr;

// Gives each test a model, a temporary directory and a controller of its own, so a product id or
// callback set on the controller does not reach the next test.
class ComponentFileReadTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base class goes first; the directory and the controller are asserted, since the
        // tests cannot run without them.
        axtest::BrepBodyFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        ASSERT_EQ(0, ax_CreateComponentFileController(&m_pzController));
    }
    void TearDown() override
    {
        // An EXPECT and not an ASSERT, which would return here and skip the base class's clean-up.
        EXPECT_EQ(0, ax_DeleteComponentFileController(&m_pzController));
        axtest::BrepBodyFixture::TearDown();
    }
    std::string File(const std::string& strName) const { return m_zDir.File(strName); }

    QrvTestDir m_zDir;
    KfiComponentFileController* m_pzController = nullptr;
};

// Writes the assembly, reads it, and writes what was read. Comparing descriptions shows that the
// read kept the content, and comparing the two packages shows that a second write loses nothing
// either.
TEST_F(ComponentFileReadTest, AnAssemblyFileReadsBackEqualAndWritesTheSameMembersAgain)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("first.tbk"));
    const cfrtest::PackageContents zFirst = cfrtest::ContentsOfPackage(File("first.tbk"));
    EXPECT_EQ("2", zFirst.mapAttributes.at("CompFileVersion"));
    // The valid package also serves as a starting input for fuzzing the package extractor.
    QrvWriteFuzzSeed("package_extractor", "component_file", QrvTestDir::Read(File("first.tbk")));

    cfrtest::ScratchModel zRead;
    KxmComponentPtr pzTop;
    // A value that the reader does not produce: it sets -1 at the start and then the version
    // found, so 2 must come from the file.
    int32_t iVersion = -5;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("first.tbk").c_str(), &pzTop, &iVersion))
        << zLog.Count();
    ASSERT_FALSE(pzTop.IsNull());
    EXPECT_EQ(2, iVersion);
    EXPECT_EQ(Describe(z.zAssembly.pzComponent), Describe(pzTop));
    int32_t iProductId = 0;
    EXPECT_EQ(0, ax_GetComponentFileControllerLastFileProductId(m_pzController, &iProductId));
    // The product id that the support code put into the package when writing; the read left it on
    // the controller.
    EXPECT_EQ(100001, iProductId);

    cfrtest::WriteComponentFile(zRead.SessionPtr(), pzTop, File("second.tbk"));
    const cfrtest::PackageContents zSecond = cfrtest::ContentsOfPackage(File("second.tbk"));
    // Members and attributes are compared, not the raw bytes of the two packages.
    EXPECT_EQ(zFirst.mapMembers, zSecond.mapMembers);
    EXPECT_EQ(zFirst.mapAttributes, zSecond.mapAttributes);
}

// Runs through both ends of the accepted range: 0 and 2 are read, -1 and 3 are refused with
// different texts. A value that is no number, such as "x", is reported like a missing one.
TEST_F(ComponentFileReadTest, TheComponentFileVersionIsMandatoryAndAtMostTwo)
{
    const struct {
        const char* acValue;
        int iRc;
        const char* acText;
    } aCase[] = {
        {nullptr, 99, "Component file version is not found in MVQ."},
        {"0", 0, ""},
        {"2", 0, ""},
        {"3", 99, "ComponentFile version is new. Not supported."},
        {"-1", 99, "0 <= iVersion"},
        {"x", 99, "Component file version is not found in MVQ."},
    };
    const AssemblyModel z(m_pzSession);
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acValue != nullptr ? c.acValue : "none");
        const std::string strPath = File("version.tbk");
        // Overwrites the same file in each round; only the version attribute differs.
        cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, strPath,
                                    cfrtest::ComponentFileAttributes(c.acValue));
        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iRc, q3_ReadComponentFile2(m_pzController, zRead.Session(), strPath.c_str(), &pzTop, nullptr));
        // The output must be null exactly when the read fails; the reader releases it at the start
        // and fills it after the document has been read.
        EXPECT_EQ(c.iRc == 0, !pzTop.IsNull());
        if (c.iRc != 0) {
            EXPECT_TRUE(zLog.Has(nullptr, c.acText)) << cfrtest::ErrorStackText();
        }
    }
}

// A file without a product id is no error: the read gives 0, and the controller is left without an
// id.
TEST_F(ComponentFileReadTest, WithoutProductIdTheLastFileHasNone)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("a.tbk"),
                                cfrtest::ComponentFileAttributes("1", nullptr));
    // As if an earlier file had left its id; without this the -1 below could be the initial value
    // and would prove nothing.
    m_pzController->m_iLastFileProductId = 100001;
    cfrtest::ScratchModel zRead;
    KxmComponentPtr pzTop;
    ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("a.tbk").c_str(), &pzTop, nullptr));
    int32_t iProductId = 0;
    // Here -1 is the return code of the getter, which is how it reports that there is no id; the
    // field itself is checked next.
    EXPECT_EQ(-1, ax_GetComponentFileControllerLastFileProductId(m_pzController, &iProductId));
    EXPECT_EQ(-1, m_pzController->m_iLastFileProductId);
}

// Only files read part by part count: from the second, the writer repairs
// persistent ids that met again.
TEST_F(ComponentFileReadTest, FilesReadPartByPartAreCountedInTheSession)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("a.tbk"));
    // The switch belongs to the environment and not to the session, so it is saved and put back
    // for the tests that follow.
    int iSaved = 0;
    ax_GetSwitch(AX_SW_PART_WISE_CNV, &iSaved);
    // One session for the three reads, since the count is kept there.
    cfrtest::ScratchModel zRead;
    EXPECT_EQ(0, zRead.Session()->GetFileReadCount());
    // The read with 0 leaves the count alone and the two with 1 raise it, which gives the 2
    // expected at the end.
    for (int iPartWise : {0, 1, 1}) {
        ax_SetSwitch(AX_SW_PART_WISE_CNV, iPartWise);
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        // An EXPECT, so that a failed read does not leave the test before the switch is restored.
        EXPECT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("a.tbk").c_str(), &pzTop, nullptr))
            << cfrtest::ErrorStackText();
    }
    ax_SetSwitch(AX_SW_PART_WISE_CNV, iSaved);
    EXPECT_EQ(2, zRead.Session()->GetFileReadCount());
}

// With the model component on top, the read succeeds and the output is null.
TEST_F(ComponentFileReadTest, AModelTopComponentReadsWithoutOutput)
{
    const AssemblyModel z(m_pzSession);
    // Puts the assembly below the model's root occurrence, so that the file written has content
    // below the model component.
    m_pzSession->GetModel()->GetModelComponentForVuqInternalUse()->GetFirstOccTree()->GetRootOccurrence()
        ->AddChildOccurrenceFromOccTree(z.zAssembly.pzTree);
    // A null component asks the support code to write the model itself.
    cfrtest::WriteComponentFile(m_pzSession, KxmComponentPtr(), File("model.tbk"));
    cfrtest::ScratchModel zRead;
    // Starts with a component on purpose: the null expected after the read shows that the reader
    // cleared it.
    KxmComponentPtr pzTop = z.zPart1.pzComponent;
    EXPECT_EQ(0, q3_ReadComponentFile2(nullptr, zRead.Session(), File("model.tbk").c_str(), &pzTop, nullptr));
    EXPECT_TRUE(pzTop.IsNull());
}

// Reads an assembly, a part and a missing file through the part-only entry point and expects -1, 0
// and 99.
TEST_F(ComponentFileReadTest, OnlyAPartIsAPartFile)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbk"));
    cfrtest::WriteComponentFile(m_pzSession, z.zPart2.pzComponent, File("part.tbk"));
    QrvErrorLogScope zLog;
    {
        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        // The file is read without error; it is the type check afterwards that gives -1.
        EXPECT_EQ(-1, q3_ReadComponentFile(zRead.Session(), File("asm.tbk").c_str(), &pzTop));
        EXPECT_TRUE(zLog.Has("q3_ReadComponentFile", "not supported type of component file"))
            << cfrtest::ErrorStackText();
    }
    cfrtest::ScratchModel zRead;
    KxmComponentPtr pzTop;
    EXPECT_EQ(0, q3_ReadComponentFile(zRead.Session(), File("part.tbk").c_str(), &pzTop));
    ASSERT_FALSE(pzTop.IsNull());
    EXPECT_EQ(Describe(z.zPart2.pzComponent), Describe(pzTop));
    // A file that cannot be read gives 99, which lets a caller tell it from one of the wrong type.
    EXPECT_EQ(99, q3_ReadComponentFile(zRead.Session(), File("missing.tbk").c_str(), &pzTop));
}

// The parts lie in files of their own, and reading the assembly has to bring them in.
TEST_F(ComponentFileReadTest, ReferencedFilesAreReadThroughTheSameOperator)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), true);
    // The map goes from a component's id to the file that holds it; the names contain a space,
    // which the reference has to carry unharmed.
    zSplit.Files["P1"] = "part one.tbk";
    zSplit.Files["P2"] = "part two.tbk";
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbk"),
                                cfrtest::ComponentFileAttributes(), &zSplit);
    ASSERT_TRUE(std::filesystem::exists(File("part one.tbk")));
    const std::string strMain = cfrtest::ContentsOfPackage(File("asm.tbk")).mapMembers.at("data.xml");
    // Makes sure that the document really refers to other files; with the parts written inside it
    // the test would pass without reading any reference.
    ASSERT_NE(std::string::npos, strMain.find("<ComponentRef"));

    cfrtest::ScratchModel zRead;
    KxmComponentPtr pzTop;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
    ASSERT_FALSE(pzTop.IsNull());
    EXPECT_EQ(Describe(z.zAssembly.pzComponent), Describe(pzTop));
    int nComponent = 0;
    ASSERT_EQ(0, q3_CollectAllComponentInModel(zRead.Session(), &nComponent, nullptr));
    // The assembly and its two parts. A referenced part loaded a second time would raise the
    // count.
    EXPECT_EQ(3, nComponent);
}

// The referenced file holds a component under another id: linking its top
// component would put a part the assembly never named into it.
TEST_F(ComponentFileReadTest, AReferenceThatMatchesNothingIsAnError)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), true);
    zSplit.Files["P1"] = "p1.tbk";
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbk"),
                                cfrtest::ComponentFileAttributes(), &zSplit);
    // The id changes after the assembly was written, so asm.tbk still asks for "P1", while p1.tbk
    // is overwritten with a part that has another id.
    z.zPart1.pzComponent->SetTextProperty("$PermanentId", "SOMETHING ELSE");
    cfrtest::WriteComponentFile(m_pzSession, z.zPart1.pzComponent, File("p1.tbk"));

    {
        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
        EXPECT_TRUE(pzTop.IsNull());
    }
    // The document's reader reports a lost link and goes on; the operator
    // itself tells why.
    cfrtest::ScratchModel zRead;
    // The operator is built like the one in q3_ReadComponentFile3: the same controller, and
    // packages as files.
    ComponentFileOperator zOperator(m_pzController, zRead.Session(), File("asm.tbk"), true, false);
    KxmComponentPtr pzComponent;
    QrvErrorLogScope zLog;
    EXPECT_THROW(zOperator.ResolveComponentReference(pzComponent, "P1", "p1.tbk"), KxuException);
    EXPECT_TRUE(pzComponent.IsNull());
    EXPECT_TRUE(zLog.Has("ComponentFileOperator::ResolveComponentReference",
                         "component reference matches no component of the file"))
        << cfrtest::ErrorStackText();
}

// Tries a parent directory, a subdirectory, an absolute path and ".." as the name of a referenced
// file. Such names would lead out of the directory of the referencing file or name no file in it.
TEST_F(ComponentFileReadTest, ReferencedFileNamesAreSinglePlainNames)
{
    for (const char* acName : {"../outside.tbk", "sub/p1.tbk", "/tmp/p1.tbk", ".."}) {
        SCOPED_TRACE(acName);
        const AssemblyModel z(m_pzSession);
        cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), true);
        zSplit.Files["P1"] = acName;
        // Keeps the support code from writing the part to these paths; just the reference in
        // asm.tbk is needed.
        zSplit.WriteFiles = false;
        cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbk"),
                                    cfrtest::ComponentFileAttributes(), &zSplit);
        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
        EXPECT_TRUE(pzTop.IsNull());
    }
    // The operator itself refuses such a name, whoever asks.
    ComponentFileOperator zOperator(nullptr, m_pzSession.Get(), File("asm.tbk"), true, false);
    KxmComponentPtr pzComponent;
    QrvErrorLogScope zLog;
    for (const char* acName : {"../asm.tbk", "sub/asm.tbk", "/asm.tbk", ".."})
        EXPECT_THROW(zOperator.ResolveComponentReference(pzComponent, "NOT THERE", acName), KxuException) << acName;
    EXPECT_TRUE(zLog.Has(nullptr, "not a plain file name")) << cfrtest::ErrorStackText();
}

// a.tbk refers to B in b.tbk, and b.tbk to A in a.tbk, which is still being
// read: reading it again would never end.
TEST_F(ComponentFileReadTest, ACycleOfReferencesIsRefused)
{
    {
        // First half of the cycle: A is the assembly and B a part in it. With WriteFiles off,
        // writing a.tbk leaves b.tbk to the next block.
        const cfrtest::Part zA = cfrtest::MakePart(m_pzSession, 2, "A");
        const cfrtest::Part zB = cfrtest::MakePart(m_pzSession, 3, "B");
        cfrtest::AddInstance(zA, zB, 1, 2, 3);
        cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), true);
        zSplit.Files["B"] = "b.tbk";
        zSplit.WriteFiles = false;
        cfrtest::WriteComponentFile(m_pzSession, zA.pzComponent, File("a.tbk"), cfrtest::ComponentFileAttributes(),
                                    &zSplit);
    }
    {
        // Second half, in a model of its own because the roles are swapped: here B is the assembly
        // and A the part. WriteFiles stays off, or writing b.tbk would replace a.tbk with a plain
        // part A and break the cycle.
        cfrtest::ScratchModel zOther;
        const cfrtest::Part zB = cfrtest::MakePart(zOther.SessionPtr(), 2, "B");
        const cfrtest::Part zA = cfrtest::MakePart(zOther.SessionPtr(), 3, "A");
        cfrtest::AddInstance(zB, zA, 1, 2, 3);
        cfrtest::SplitOperator zSplit(zOther.SessionPtr(), m_zDir.Path().string(), true);
        zSplit.Files["A"] = "a.tbk";
        zSplit.WriteFiles = false;
        cfrtest::WriteComponentFile(zOther.SessionPtr(), zB.pzComponent, File("b.tbk"),
                                    cfrtest::ComponentFileAttributes(), &zSplit);
    }
    {
        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        // Reading a.tbk leads to b.tbk and from there back to a.tbk, which is on the operator's
        // list by then.
        EXPECT_EQ(99, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("a.tbk").c_str(), &pzTop, nullptr));
    }
    // Any spelling of a file being read counts.
    cfrtest::ScratchModel zRead;
    ComponentFileOperator zOperator(m_pzController, zRead.Session(), File("a.tbk"), true, false);
    // Stands in for a read in progress. The entry has "/./" in its path, and the reference below
    // says just "a.tbk", so the two match only if paths are brought to one form before they are
    // compared.
    zOperator.PushFileInRead(m_zDir.Path().string() + "/./a.tbk");
    KxmComponentPtr pzComponent;
    QrvErrorLogScope zLog;
    EXPECT_THROW(zOperator.ResolveComponentReference(pzComponent, "A", "a.tbk"), KxuException);
    EXPECT_TRUE(zLog.Has("ComponentFileOperator::ResolveComponentReference", "cyclic component reference"))
        << cfrtest::ErrorStackText();
    zOperator.PopFileInRead();
    // After the pop the file is free again: the list bars a file while it is being read, not for
    // good.
    EXPECT_FALSE(zOperator.IsFileInRead(File("a.tbk")));
}

// What the callback shall answer, and what it saw. The result -1 means not handled, so the other
// ways of resolving go on; 0 means that pzAnswer is the component; 3 stands for a failure.
struct CallbackLog {
    int32_t iResult = -1;
    KxmComponentPtr pzAnswer;
    int nCalls = 0;
    // Starts as true, the opposite of what is expected, so a false shows that the callback ran and
    // found the flag cleared. A later call overwrites it.
    bool bLoadOnDemandSeen = true;
    // Whether the model's reader listener still heard a reader.
    std::vector<bool> vListenerHeard;
};

// Receives its CallbackLog through the controller's user data. It ignores the id it is asked for
// and gives the same answer to every reference.
int32_t RecordingResolver(void* pUserData, mox::KxmModelSession* pzSession, const char*, KxmComponentPtr* ppzComponent)
{
    CallbackLog* pzLog = static_cast<CallbackLog*>(pUserData);
    ++pzLog->nCalls;
    pzLog->bLoadOnDemandSeen = pzSession->IsLoadOnDemand();
    vuq::KelQox3XmlReaderEventListener* pzListener = nullptr;
    ax_GetModelQox3XmlReaderEventListener(ax_GetModel(), &pzListener);
    // A listener without a dispatcher is attached to no reader, so the rest of that reader's
    // document would go unheard.
    pzLog->vListenerHeard.push_back(pzListener != nullptr && pzListener->GetDispatcher() != nullptr);
    *ppzComponent = pzLog->pzAnswer;
    return pzLog->iResult;
}

// Goes through the three answers a callback can give, not handled, failed and resolved, with one
// assembly and one log whose answer is changed between the blocks.
TEST_F(ComponentFileReadTest, TheControllersResolverIsAskedFirst)
{
    const AssemblyModel z(m_pzSession);
    cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), true);
    zSplit.Files["P1"] = "p1.tbk";
    zSplit.Files["P2"] = "p2.tbk";
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbk"),
                                cfrtest::ComponentFileAttributes(), &zSplit);
    CallbackLog zCallbacks;
    ASSERT_EQ(0, ax_SetComponentFileControllerUserData(m_pzController, &zCallbacks));
    ASSERT_EQ(0, ax_SetComponentFileControllerResolveComponentReferenceCallback(m_pzController, &RecordingResolver));

    {
        SCOPED_TRACE("not handled: the default resolver and the files answer");
        cfrtest::ScratchModel zRead;
        // Switched on beforehand, so that both effects show: the callback must see it off, and it
        // must be on again after the read.
        zRead.Session()->SetLoadOnDemand(true);
        KxmComponentPtr pzTop;
        ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
        // One call for P1 and one for P2.
        EXPECT_EQ(2, zCallbacks.nCalls);
        EXPECT_FALSE(zCallbacks.bLoadOnDemandSeen);
        // The second reference comes after the first file was read: the
        // assembly's own read still has the model's listener.
        EXPECT_EQ((std::vector<bool>{true, true}), zCallbacks.vListenerHeard);
        EXPECT_TRUE(zRead.Session()->IsLoadOnDemand());
        EXPECT_EQ(Describe(z.zAssembly.pzComponent), Describe(pzTop));
    }
    {
        SCOPED_TRACE("a failing resolver fails the read");
        cfrtest::ScratchModel zRead;
        zRead.Session()->SetLoadOnDemand(true);
        // Neither 0 nor -1, so it counts as an error and must not fall back to the files, which
        // are still there.
        zCallbacks.iResult = 3;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
        // The flag has to come back on the failing way out too.
        EXPECT_TRUE(zRead.Session()->IsLoadOnDemand());
        // Asks the operator directly, since the text of the failed callback is what is checked
        // here.
        ComponentFileOperator zOperator(m_pzController, zRead.Session(), File("asm.tbk"), true, false);
        KxmComponentPtr pzComponent;
        EXPECT_THROW(zOperator.ResolveComponentReference(pzComponent, "P1", "p1.tbk"), KxuException);
        EXPECT_TRUE(zLog.Has(nullptr, "apfnResolveComponentRef[i]")) << cfrtest::ErrorStackText();
    }
    {
        SCOPED_TRACE("a resolved component needs no file");
        // With the files gone, a read that still turned to them would fail.
        std::filesystem::remove(File("p1.tbk"));
        std::filesystem::remove(File("p2.tbk"));
        cfrtest::ScratchModel zRead;
        // Made in the session that is being read into, because the assembly read there will refer
        // to it.
        const cfrtest::Part zMine = cfrtest::MakePart(zRead.SessionPtr(), 3, "MINE");
        zCallbacks.iResult = 0;
        zCallbacks.pzAnswer = zMine.pzComponent;
        KxmComponentPtr pzTop;
        ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
        const mox::KxmOccurrencePtr pzRoot = pzTop->GetFirstOccTree()->GetRootOccurrence();
        // The resolver gives the same part for both references, so every instance in the assembly
        // must lead to it.
        for (const auto& pzInst : pzRoot->GetChildOccInstList())
            EXPECT_TRUE(pzInst->GetChildOccurrence()->GetOriginalComponent() == zMine.pzComponent);
        // Lets go of the part before the scratch model it belongs to ends with this block.
        zCallbacks.pzAnswer = KxmComponentPtr();
    }
}

// The multi-file form: plain XML documents, with the parts found by "$PersistId" instead of the id
// used in the package tests.
TEST_F(ComponentFileReadTest, MultiFileInputIsPlainXmlMatchedByPersistId)
{
    const AssemblyModel z(m_pzSession);
    for (const cfrtest::Part* pz : {&z.zAssembly, &z.zPart1, &z.zPart2})
        pz->pzComponent->SetTextProperty("$PermanentId", "");
    // The last argument is false here and true in the tests with packages: the parts are written
    // as plain XML.
    cfrtest::SplitOperator zSplit(m_pzSession, m_zDir.Path().string(), false);
    zSplit.PersistIds = true;
    for (const cfrtest::Part* pz : {&z.zPart1, &z.zPart2}) {
        std::string strPersistId;
        // Persistent ids are given by the session and not chosen by the test, so the map's keys
        // are read from the parts.
        ASSERT_TRUE(pz->pzComponent->GetTextProperty("$PersistId", &strPersistId));
        zSplit.Files[strPersistId] = (pz == &z.zPart1 ? "p1" : "p2") + std::string(".xml");
    }
    cfrtest::WritePlainComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbx"), &zSplit);
    ASSERT_TRUE(std::filesystem::exists(File("p1.xml")));

    cfrtest::ScratchModel zRead;
    KxmComponentPtr pzTop;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, q3_ReadComponentFromMultiFile(zRead.Session(), File("asm.tbx").c_str(), &pzTop));
    ASSERT_FALSE(pzTop.IsNull());
    EXPECT_EQ(Describe(z.zAssembly.pzComponent), Describe(pzTop));

    EXPECT_EQ(99, q3_ReadComponentFromMultiFile(nullptr, File("asm.tbx").c_str(), &pzTop));
    EXPECT_TRUE(zLog.Has(nullptr, "pzModel != 0")) << cfrtest::ErrorStackText();
    // The entry point checks the name itself, before st_ReadComponentFile would, so the text has
    // the name of its own parameter.
    EXPECT_EQ(99, q3_ReadComponentFromMultiFile(zRead.Session(), nullptr, &pzTop));
    EXPECT_TRUE(zLog.Has(nullptr, "pcTopFileName != 0")) << cfrtest::ErrorStackText();
}

// Part 2 gets two attributes of type 23 that differ in their "$RelElem": the component in one, its
// rep in the other. Only the first may move to the model component.
TEST_F(ComponentFileReadTest, UserAttributesOfAComponentMoveToTheModel)
{
    const AssemblyModel z(m_pzSession);
    const mox::KxmAttributePtr pzUser = z.zPart2.pzComponent->CreateAttribute();
    pzUser->SetAttributeType(23);
    pzUser->SetTextProperty("$Text", "user");
    pzUser->InsertElementProperty("$RelElem", mox::KxmElementPtr(z.zPart2.pzComponent));
    const mox::KxmAttributePtr pzOther = z.zPart2.pzComponent->CreateAttribute();
    pzOther->SetAttributeType(23);
    pzOther->SetTextProperty("$Text", "of the rep");
    pzOther->InsertElementProperty("$RelElem", mox::KxmElementPtr(z.zPart2.pzRep));
    cfrtest::WriteComponentFile(m_pzSession, z.zAssembly.pzComponent, File("asm.tbk"));

    cfrtest::ScratchModel zRead;
    KxmComponentPtr pzTop;
    ASSERT_EQ(0, q3_ReadComponentFile2(nullptr, zRead.Session(), File("asm.tbk").c_str(), &pzTop, nullptr));
    const KxmComponentPtr pzModelComponent = zRead.Session()->GetModel()->GetModelComponentForVuqInternalUse();
    std::vector<mox::KxmAttributePtr> vMoved;
    // The model component of the model read starts without such attributes, so the one found must
    // have been moved there, and its text tells which of the two it is.
    EXPECT_EQ(1, pzModelComponent->GetAllAttributeOfType(23, &vMoved));
    ASSERT_EQ(1u, vMoved.size());
    std::string strText;
    EXPECT_TRUE(vMoved[0]->GetTextProperty("$Text", &strText));
    EXPECT_EQ("user", strText);
    const KxmComponentPtr pzPart2 =
        pzTop->GetFirstOccTree()->GetRootOccurrence()->GetFirstChildOccInst()->GetChildOccurrence()->GetOriginalComponent();
    int nLeft = 0;
    for (const auto& pzInst : pzTop->GetFirstOccTree()->GetRootOccurrence()->GetChildOccInstList()) {
        const KxmComponentPtr pz = pzInst->GetChildOccurrence()->GetOriginalComponent();
        // Adds up what is left on the parts, instance by instance; a part placed twice would count
        // twice. The 1 expected is the rep's attribute, so the moved one was deleted from its part
        // and not just copied.
        nLeft += pz->GetAllAttributeOfType(23, nullptr);
    }
    (void)pzPart2;
    EXPECT_EQ(1, nLeft);
}

} // namespace
