// The converter's component-file input in this process: references and
// reading-direction names resolve inside the top file's directory only,
// and a file already being read is never read again.
#include "MarlitComponentInput.h"

#include "MarlitMessage.h"
#include "MarlitTestSupport.h"
#include "ReadingDirection.h"
#include "SampleModel.h"

#include "file-package/QvFilePackageExtractor.h"
#include "file-package/QvFilePackageFormat.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Routes the library's messages to st_PrintMessage and captures stdout for the life of the object.
// Text() ends the capture and is called once per object; gtest keeps a single stdout capture at a
// time, so another MessageScope may start only after Text() has run. The destructor puts back the
// callback found at construction but does not end the capture.
class MessageScope {
public:
    MessageScope() : m_pfnSaved(ax_SetMessageCallback(&marlit::st_PrintMessage)) { testing::internal::CaptureStdout(); }
    ~MessageScope() { ax_SetMessageCallback(m_pfnSaved); }
    std::string Text() { return testing::internal::GetCapturedStdout(); }

private:
    // Holds what ax_SetMessageCallback returned, the callback in force before this scope, so that
    // scopes following one another each leave the setting as they found it.
    AX_MESSAGE_CALLBACK m_pfnSaved;
};

TEST(MarlitComponentInput, ReferencesThatAreNoPlainNamesAreRefusedBeforeAnyFileIsRead)
{
    QrvTestDir zDir;
    std::filesystem::create_directories(zDir.File("sub"));
    // Files that a reference leaving the directory would reach.
    zDir.Write("sub/P.tbk", "not read");
    // "../P" taken from the context's directory "sub/" leads exactly here. As the file exists, a
    // refusal must come from the form of the name and not from a failed open.
    zDir.Write("P.tbk", "not read");
    marlittest::KernelScope zKernel;
    mox::KxmModelSession* pzSession = nullptr;
    ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &pzSession));
    marlit::ComponentSet setRead;
    marlit::COMPONENT_FILE_READ_CONTEXT zContext;
    // The context only points to the set, so setRead is declared first and outlives it; the loop
    // can then see that a refused reference registers nothing.
    zContext.componentsRead = &setRead;
    zContext.directory = zDir.File("sub") + "/";
    // "." and ".." hold no separator, so a test for slashes alone would let them through. The last
    // entry is a, one backslash, b: the backslash counts as a separator on every platform.
    for (const char* acReference : {"../P", "sub/P", "/tmp/P", "", ".", "..", "a\\b"}) {
        SCOPED_TRACE(acReference);
        mox::KxmSmartPtr<mox::KxmComponent> pzOut;
        std::string strOut;
        int32_t iRc = 0;
        {
            // The capture ends inside this block, so what a failing expectation below prints goes
            // to the real stdout and not into the captured text.
            MessageScope zMessages;
            iRc = marlit::st_ResolveComponentRefCallback(&zContext, pzSession, acReference, &pzOut);
            strOut = zMessages.Text();
        }
        EXPECT_EQ(3, iRc);
        EXPECT_TRUE(pzOut.IsNull());
        // The whole output is compared, so a second message, for instance from an attempt to open
        // the file, would fail the test. For the empty reference the brackets are empty.
        EXPECT_EQ(std::string("st_ResolveComponentRefCallback [rc = 3] : reference is not a plain file name. [") +
                      acReference + "]\n",
                  strOut);
        EXPECT_TRUE(setRead.empty());
    }
}

TEST(MarlitComponentInput, AFileBeingReadIsNotReadAgain)
{
    QrvTestDir zDir;
    // The text is no component file: opening it would end in a read error, while the expected
    // answer is the cyclic-reference code 2.
    zDir.Write("A.tbk", "never opened");
    marlittest::KernelScope zKernel;
    mox::KxmModelSession* pzSession = nullptr;
    ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &pzSession));
    marlit::ComponentSet setRead;
    marlit::COMPONENT_FILE_READ_CONTEXT zContext;
    zContext.componentsRead = &setRead;
    // The trailing slash matters: directory, reference and ".tbk" must join to the same spelling
    // as the entry in filesInRead, or the two paths would not be seen as one file.
    zContext.directory = zDir.Path().string() + "/";
    // Puts the context in the state it has while A.tbk is being read, so that a single call with
    // "A" stands for A referring to itself.
    zContext.filesInRead.push_back(zDir.File("A.tbk"));
    // Declared after zKernel and thus destroyed before it, so the smart pointer lets go while the
    // kernel is still there.
    mox::KxmSmartPtr<mox::KxmComponent> pzOut;
    MessageScope zMessages;
    EXPECT_EQ(2, marlit::st_ResolveComponentRefCallback(&zContext, pzSession, "A", &pzOut));
    EXPECT_EQ("st_ResolveComponentRefCallback [rc = 2] : cyclic component reference. [" + zDir.File("A.tbk") + "]\n",
              zMessages.Text());
}

TEST(MarlitComponentInput, TableNamesResolveToExistingFilesInTheDirectoryOnly)
{
    QrvTestDir zDir;
    std::filesystem::create_directories(zDir.File("d"));
    zDir.Write("d/inner.tbk", "x");
    zDir.Write("outer.tbk", "x");
    zDir.Write("d/fallback.tbk", "x");
    zDir.Write("d/primary.tbk", "x");
    // The columns after the keyword are the id, the fallback file, the primary file and a
    // sub-table named without ".red". PRIMARY has both files and must give the primary; FALLBACK
    // has a primary that does not exist.
    const std::string strRed = "1\n"
                               "component\tTOP\tfallback.tbk\tprimary.tbk\t\n"
                               "component\tPRIMARY\tfallback.tbk\tprimary.tbk\tsub\n"
                               "component\tFALLBACK\tfallback.tbk\tmissing.tbk\tsub\n"
                               "component\tNONE\tmissing.tbk\talso-missing.tbk\tsub\n"
                               "component\tUP\tfallback.tbk\t../outer.tbk\tsub\n"
                               "component\tUPBOTH\t../outer.tbk\t../outer.tbk\tsub\n"
                               "component\tDIR\t.\t\tsub\n";
    zDir.Write("d/top.red", strRed);
    // The last column "sub" leads to this table, which holds the leading "1" and no rows, so it
    // adds no ids of its own.
    zDir.Write("d/sub.red", "1\n");
    marlit::ReadingDirection zTable;
    {
        MessageScope zMessages;
        const bool bLoaded = zTable.Load(zDir.File("d/top.red").c_str());
        const std::string strOut = zMessages.Text();
        ASSERT_TRUE(bLoaded) << strOut;
    }
    const std::string strD = zDir.File("d") + "/";
    struct Case {
        const char* acId;
        std::string strPath, strOut;
    };
    // For UP, d/../outer.tbk exists but is passed over because it leaves the directory, and the
    // fallback is taken without a message. In DIR the "." does exist, but as a directory. Code 3
    // means that the id is known and has no usable file, code 1 that the table lacks the id; both
    // return an empty path.
    for (const Case& z : {Case{"PRIMARY", strD + "primary.tbk", ""}, Case{"FALLBACK", strD + "fallback.tbk", ""},
                          Case{"NONE", "", "st_ResolveTbkName [rc = 3] : TBK not found\n"},
                          Case{"UP", strD + "fallback.tbk", ""},
                          Case{"UPBOTH", "", "st_ResolveTbkName [rc = 3] : TBK not found\n"},
                          Case{"DIR", "", "st_ResolveTbkName [rc = 3] : TBK not found\n"},
                          Case{"UNKNOWN", "", "st_ResolveTbkName [rc = 1] : permanent ID not found\n"}}) {
        SCOPED_TRACE(z.acId);
        MessageScope zMessages;
        // The call has to come before Text(), which closes the capture; hence two statements in
        // this order.
        EXPECT_EQ(z.strPath, marlit::st_ResolveTbkName(zTable, z.acId));
        EXPECT_EQ(z.strOut, zMessages.Text());
    }
}

TEST(MarlitComponentInput, MultiFileInputIsKnownByItsExtensionInAnyCase)
{
    struct Case {
        const char* acPath;
        bool bMulti;
    };
    // The extension is taken from the last path component, so "a.tbx/b" does not count. ".tbx" is
    // a bare name without a stem, and "a.tbxx" shows that the extension must match whole.
    for (const Case& z : {Case{"a.tbx", true}, Case{"dir/a.TBX", true}, Case{"dir\\a.Tbx", true}, Case{"a.tbk", false},
                          Case{"a.tbx/b", false}, Case{".tbx", false}, Case{"a.tbxx", false}}) {
        SCOPED_TRACE(z.acPath);
        EXPECT_EQ(z.bMulti, marlit::st_IsMultiFileComponentPath(z.acPath));
    }
    // A null path is a permitted argument and simply answers no.
    EXPECT_FALSE(marlit::st_IsMultiFileComponentPath(nullptr));
}

} // namespace

namespace {

mox::KxmComponent* ComponentWithId(const marlit::ComponentSet& set, const std::string& strId)
{
    // A component whose id cannot be fetched is passed over, and null is returned when no id
    // matches, so callers check the result before using it.
    for (mox::KxmComponent* p : set) {
        std::string str;
        if (marlit::ComponentFileFuncs::GetComponentPermanentId(p, str) && str == strId)
            return p;
    }
    return nullptr;
}

// The table's system and user properties dress the components read through
// it; without a table the components keep what their files hold.
TEST(MarlitComponentInput, AReadingDirectionFileDressesTheComponentsItNames)
{
    QrvTestDir zDir;
    const std::string strDir = zDir.Path().string() + "/";
    {
        // The sample is built in a kernel that ends with this block; what the cases find later
        // must therefore come from the files.
        marlittest::KernelScope zKernel;
        std::string strError;
        ASSERT_TRUE(marlit_sample::WriteSample(strDir, marlit_sample::SampleVersion(), &strError)) << strError;
    }
    struct Case {
        const char* acInput;
        const char* acPlateName;
        marlit::PropertyMap mapPlateUser;
    };
    // Both cases read the same component files. Through sample.red the plate gets the table's name
    // and its Material property; through sample.tbk it keeps the name "plate" and has no user
    // properties.
    for (const Case& z : {Case{"sample.red", "Plate of the sample", {{"Material", "steel"}}},
                          Case{"sample.tbk", "plate", {}}}) {
        SCOPED_TRACE(z.acInput);
        marlittest::KernelScope zKernel;
        marlit::ComponentSet setRead;
        mox::KxmComponent* pzTop = nullptr;
        int32_t iProductId = 0;
        std::string strOut;
        bool bRead = false;
        {
            MessageScope zMessages;
            bRead = marlit::st_ReadComponentFile((strDir + z.acInput).c_str(), &iProductId, &pzTop, setRead, false);
            strOut = zMessages.Text();
        }
        ASSERT_TRUE(bRead) << strOut;
        EXPECT_EQ(100001, iProductId);
        ASSERT_NE(nullptr, pzTop);
        // ASM, PLATE and BUMP: the second instance of PLATE resolves to the
        // component already read.
        EXPECT_EQ(3u, setRead.size());
        mox::KxmComponent* pzPlate = ComponentWithId(setRead, "PLATE");
        ASSERT_NE(nullptr, pzPlate);
        std::string strName;
        EXPECT_TRUE(marlit::ComponentFileFuncs::GetComponentName(pzPlate, strName));
        EXPECT_EQ(z.acPlateName, strName);
        marlit::PropertyMap mapUser;
        // The getter is expected to succeed for the undressed plate too and to give an empty map:
        // having no properties is not a failure.
        EXPECT_TRUE(marlit::st_GetComponentUserProperties(pzPlate, mapUser));
        EXPECT_EQ(z.mapPlateUser, mapUser);
    }
}

// A setter that refuses leaves the properties as they were: the model's own
// component takes no component property, and its description stays.
TEST(MarlitComponentInput, ARefusedSystemPropertyLosesNothing)
{
    marlittest::KernelScope zKernel;
    mox::KxmModelSession* pzSession = nullptr;
    ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &pzSession));
    const mox::KxmComponentPtr pzModel = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
    // Set beforehand, so that a description emptied by the refused call could be told from one
    // that was never there.
    pzModel->SetTextProperty("$Description", "kept");
    std::string strOut;
    bool bSet = true;
    {
        MessageScope zMessages;
        // Two properties are passed but exactly one message line is expected, so the call reports
        // a single refusal and gives false as a whole.
        bSet = marlit::st_SetComponentSystemProperty(pzModel.Get(), {{"Description", "new"}, {"PermanentId", "x"}});
        strOut = zMessages.Text();
    }
    EXPECT_FALSE(bSet);
    EXPECT_EQ("st_SetComponentSystemProperty [rc = 1] : (*pfnSetter)(pzComponent, strValue)\n", strOut);
    std::string str;
    EXPECT_TRUE(pzModel->GetTextProperty("$Description", &str));
    EXPECT_EQ("kept", str);
}

// A body left in its part file by the read whose data cannot be unpacked
// when a writer loads them (the file changed after the read): the failure
// names the body, the member and the file.
TEST(MarlitComponentInput, ABodyThatCannotBeLoadedIsNamedWithItsFile)
{
    QrvTestDir zDir;
    const std::string strDir = zDir.Path().string() + "/";
    {
        marlittest::KernelScope zKernel;
        std::string strError;
        ASSERT_TRUE(marlit_sample::WriteSample(strDir, marlit_sample::SampleVersion(), &strError)) << strError;
    }
    marlittest::KernelScope zKernel;
    // Switched on before the read, since the test needs the body's data to stay in the part file
    // until ax_LoadBodyData2 asks for them.
    ASSERT_EQ(0, ax_SwitchPartWiseConversion(1));
    const std::string strPlate = strDir + "PLATE.tbk";
    marlit::ComponentSet setRead;
    mox::KxmComponent* pzTop = nullptr;
    bool bRead = false;
    std::string strRead;
    {
        MessageScope zMessages;
        // The product id is not wanted here, and the read accepts a null pointer for it.
        bRead = marlit::st_ReadComponentFile(strPlate.c_str(), nullptr, &pzTop, setRead, false);
        strRead = zMessages.Text();
    }
    ASSERT_TRUE(bRead) << strRead;
    const std::vector<AX_ELEMENT*> vpzBody = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
    // One body only, so vpzBody[0] is surely the one whose member is spoiled below.
    ASSERT_EQ(1u, vpzBody.size());
    // The first member, the body's, spoiled in the open file.
    std::string str = QrvTestDir::Read(strPlate);
    int iVersion = 0;
    ASSERT_TRUE(IsFilePackageHeader(str.substr(0, QvFilePackageFormat::HEADER_TEXT_SIZE).c_str(), &iVersion));
    // Skips the header and the member's two lengths, then goes 40 bytes into the data. The lengths
    // take 4 bytes each in version 1 and 8 otherwise, so the offset is HEADER_SIZE + 48 or
    // HEADER_SIZE + 56.
    const size_t nAt = QvFilePackageFormat::HEADER_SIZE + 2 * (iVersion == 1 ? 4 : 8) + 40;
    for (size_t i = nAt; i < nAt + 4; ++i)
        str[i] = static_cast<char>(~str[i]);
    {
        // Opening for both input and output keeps the contents, where output alone would truncate
        // the file. Only four bytes change, in place, and the size stays. The stream closes with
        // the block, so the bytes are written out before the load.
        std::fstream zFile(strPlate, std::ios::in | std::ios::out | std::ios::binary);
        zFile.seekp(static_cast<std::streamoff>(nAt));
        zFile.write(str.data() + nAt, 4);
        ASSERT_TRUE(zFile.good());
    }
    int32_t iId = 0;
    // Fetched before the load is tried, because the expected message names the body by this
    // number.
    ax_getidx(vpzBody[0], &iId);
    std::string strOut;
    int iRc = 0;
    {
        MessageScope zMessages;
        iRc = ax_LoadBodyData2(reinterpret_cast<_AX_BODY*>(vpzBody[0]), 0);
        strOut = zMessages.Text();
    }
    EXPECT_NE(0, iRc);
    // The path appears just as it was given to st_ReadComponentFile, which is why strPlate serves
    // for both.
    EXPECT_EQ("Failed to load the data of body " + std::to_string(iId) + " from datac1r1.qox_brep in " + strPlate +
                  "\n",
              strOut);
}

} // namespace
