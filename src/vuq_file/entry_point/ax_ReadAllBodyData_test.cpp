// Reading neutral record files back through the entry points: the main
// file, per-body files beside it, part-wise scans, and bad input.
#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_file/entry_point/ax_CheckFileType.h"
#include "vuq_file/entry_point/ax_ReadAllBodyData.h"
#include "vuq_file/entry_point/ax_ReadHeader.h"

#include "vuq_access/element_access/body_model/ax_SetBodyInputFileType.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// One message as the callback received it. The argument is copied into a string, so it can be
// checked after the callback's pointers are gone.
struct StMessage {
    int iNumber;
    std::string strArgument;
};
// File-wide because the callback is a plain function and gets no pointer to the fixture. SetUp
// empties it, and so does each round that inspects it, so a message of one case cannot satisfy the
// next.
std::vector<StMessage> s_vMessage;

void st_CollectMessage(int, int, int iNumber, int nArgument, const char* const* aacArgument)
{
    // Only the first argument is kept. A message without arguments, or with a null first one, is
    // stored with an empty text, so no string is built from a null pointer.
    s_vMessage.push_back({iNumber, nArgument > 0 && aacArgument[0] != nullptr ? aacArgument[0] : ""});
}

class ReadQoxTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        // The error mode and the two hooks are process-wide and outlive a test, so every test
        // starts from the defaults whatever ran before it.
        ax_SetReadBodyErrorMode(0);
        ax_SetFpReadBodyDefault();
        ax_SetFpPostReadBody(nullptr);
        s_vMessage.clear();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so a test that left early cannot pass its
        // callback, error mode or part-wise switch on to the next one. The base class comes last.
        ax_SetMessageByIdCallback(nullptr);
        ax_SetReadBodyErrorMode(0);
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 0);
        NeutralFileFixture::TearDown();
    }

    // Two cubes written as version 2.7 (each in its own file with
    // bMulti); the main file's path.
    std::string WriteTwoCubes(bool bMulti)
    {
        NewCubeBody();
        TypeCubeEdgesAsLines();
        NewCubeBody(2.0);
        TypeCubeEdgesAsLines();
        SetVersionSwitches(2, 7);
        ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, bMulti ? 1 : 0);
        // Starts at -1 so that a write which never sets the code fails the check below.
        int iRc = -1;
        std::string strPath;
        WriteQoxFile(&iRc, &strPath);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        // Switched off again at once, so that a later write in the same test is not split into
        // per-body files.
        ax_SetSwitch(AX_SW_WRITE_MULTI_FILE, 0);
        return strPath;
    }

    std::vector<_AX_BODY*> SecondBodies() const
    {
        std::vector<_AX_BODY*> v;
        // The bodies in list order, which is the order the tests compare with. static_cast works
        // between related types only, so the way from element to body goes through AX_RECORD_HEAD.
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY))
            v.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        return v;
    }

    static int LoadFlagOf(_AX_BODY* pzBody)
    {
        // The return code is not looked at: if the getter stores nothing, -1 comes back, which
        // equals none of the flags the tests expect.
        int i = -1;
        ax_GetBodyLoadF(pzBody, &i);
        return i;
    }

    static std::string Write(const std::string& strPath, const std::string& strBytes)
    {
        // Binary mode keeps the bytes as they are, which matters for files cut at exact lengths.
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller opens the path.
        std::ofstream(strPath, std::ios::binary) << strBytes;
        return strPath;
    }
};

// A round trip: two cubes are written, read into the second model and written again from there,
// and the two files must match byte for byte.
TEST_F(ReadQoxTest, TheMainFileReadsEveryBody)
{
    const std::string strPath = WriteTwoCubes(false);
    const std::string strFirst = QrvTestDir::Read(strPath);
    EnterSecondModel();
    QrvErrorLogScope zLog;
    // The vector starts with one null entry. A reader that appended would leave 3 entries, so the
    // size of 2 below shows that the old content is replaced.
    std::vector<_AX_BODY*> vBody{nullptr};
    ASSERT_EQ(0, ReadQoxFile(strPath, [&] { return q3_rednut(0, &vBody); })) << readtest::ErrorText();
    ASSERT_EQ(2u, vBody.size());
    EXPECT_EQ(SecondBodies(), vBody);
    for (_AX_BODY* p : vBody)
        EXPECT_EQ(1, LoadFlagOf(p));
    int iRc = -1;
    // Comparing whole files catches any value that was lost, reordered or formatted differently on
    // the way in, without naming the fields one by one.
    EXPECT_EQ(strFirst, WriteQoxFile(&iRc));
    EXPECT_EQ(0, iRc);
}

// Every body in a file of its own beside the main file.
TEST_F(ReadQoxTest, PerBodyFilesAreReadFromTheMainFilesDirectory)
{
    const std::string strPath = WriteTwoCubes(true);
    EnterSecondModel();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<_AX_BODY*> vBody = SecondBodies();
    ASSERT_EQ(2u, vBody.size());
    int iType = 0;
    EXPECT_EQ(0, ax_CheckFileType(&iType));
    EXPECT_EQ(AX_MODEL_FILE_MULTI, iType);
    for (_AX_BODY* p : vBody) {
        EXPECT_EQ(1, LoadFlagOf(p));
        // A header alone gives no faces, so a filled face list shows that the body data came from
        // the per-body file too.
        EXPECT_FALSE(axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(p), AX_LIST_BODY_FACE).empty());
    }
}

// A per-body file that is missing, or a directory in its place: message 501
// with the body's file name and code 11; with error mode 0 the other body
// is read all the same, with error mode 1 the reading stops.
TEST_F(ReadQoxTest, AMissingPerBodyFileIsReportedAndTheOthersAreRead)
{
    const std::string strPath = WriteTwoCubes(true);
    std::vector<std::string> vBodyFile;
    // Everything in the directory except the main file is taken for a per-body file. This needs a
    // directory that holds the files of this one write, which the count of 2 checks.
    for (const auto& z : std::filesystem::directory_iterator(std::filesystem::path(strPath).parent_path()))
        if (z.path().string() != strPath)
            vBodyFile.push_back(z.path().string());
    ASSERT_EQ(2u, vBodyFile.size());
    // directory_iterator gives no fixed order. Sorting makes entry 0, the file that is taken away,
    // the same one on every run.
    std::sort(vBodyFile.begin(), vBodyFile.end());
    for (const bool bDirectory : {false, true}) {
        SCOPED_TRACE(bDirectory ? "a directory" : "missing");
        const std::string strGone = vBodyFile[0] + (bDirectory ? "" : ".gone");
        // Moved aside and not deleted, because the second round needs the same file back.
        std::filesystem::rename(vBodyFile[0], vBodyFile[0] + ".gone");
        if (bDirectory)
            std::filesystem::create_directory(vBodyFile[0]);
        // Four rounds in all: the file missing and a directory in its place, each with error mode
        // 0 and 1. Each round has a fresh second model, so bodies loaded by an earlier round are
        // not counted.
        for (const int iMode : {0, 1}) {
            SCOPED_TRACE(iMode);
            EnterSecondModel();
            ax_SetReadBodyErrorMode(iMode);
            ax_SetMessageByIdCallback(st_CollectMessage);
            s_vMessage.clear();
            QrvErrorLogScope zLog;
            const int iRc = ReadQoxFile(strPath);
            // Taken off right after the read, so that the list holds the messages of this read and
            // nothing from the checks.
            ax_SetMessageByIdCallback(nullptr);
            EXPECT_TRUE(readtest::HasRecord("ax_ReadOneBodyDataFromSeparatedFile", 11)) << readtest::ErrorText();
            EXPECT_TRUE(zLog.Has("ax_ReadOneBodyDataFromSeparatedFile", "Error in File Open"));
            // The message carries the plain file name, not the path, so the directory is stripped
            // before the comparison.
            const std::string strName = std::filesystem::path(vBodyFile[0]).filename().string();
            EXPECT_TRUE(std::any_of(s_vMessage.begin(), s_vMessage.end(), [&](const StMessage& z) {
                return z.iNumber == 501 && z.strArgument == strName;
            }));
            int nLoaded = 0;
            for (_AX_BODY* p : SecondBodies())
                nLoaded += LoadFlagOf(p) == 1 ? 1 : 0;
            // Never a success with a body missing.
            EXPECT_EQ(AX_REDNUT_RC_BODY_DATA, iRc);
            // Checked for mode 0 only. In mode 1 the number of loaded bodies depends on whether
            // the failing body comes first or second, so no fixed count can be expected.
            if (iMode == 0) {
                EXPECT_EQ(1, nLoaded) << "the other body is read";
            }
            LeaveSecondModel();
        }
        // The directory has to go first, since a file cannot be renamed onto a directory.
        if (bDirectory)
            std::filesystem::remove(vBodyFile[0]);
        std::filesystem::rename(vBodyFile[0] + ".gone", vBodyFile[0]);
    }
}

// Part-wise mode scans the main file: every body stays unloaded with the
// position of its header, and each reads later from there.
TEST_F(ReadQoxTest, APartWiseScanKeepsTheBodiesUnloadedWithTheirOffsets)
{
    const std::string strPath = WriteTwoCubes(false);
    const std::string strFile = QrvTestDir::Read(strPath);
    EnterSecondModel();
    ax_SetSwitch(AX_SW_PART_WISE_CNV, 1);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<_AX_BODY*> vBody = SecondBodies();
    ASSERT_EQ(2u, vBody.size());
    size_t iFrom = 0;
    for (_AX_BODY* p : vBody) {
        // The header has been read but the groups were only read past, so the load flag is still 0
        // and the face list is empty.
        EXPECT_EQ(0, LoadFlagOf(p));
        EXPECT_TRUE(axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(p), AX_LIST_BODY_FACE).empty());
        int32_t iSeek = -1;
        ASSERT_EQ(0, ax_GetBodyInputFileSeek(p, &iSeek));
        // The stored position must be the first byte of the line with the body's 104 group. The
        // search for the second body starts one byte after the first hit, so each body is compared
        // with its own header and not twice with the first.
        const size_t iHeader = strFile.find("     104\n", iFrom);
        ASSERT_NE(std::string::npos, iHeader);
        EXPECT_EQ(iHeader, static_cast<size_t>(iSeek));
        iFrom = iHeader + 1;
    }
}

// One way to spoil a good file: fnMake turns the good bytes into the bad ones, iRc is the code the
// whole read must give, and the other two name a log record that must be there.
struct BadFileCase {
    const char* acName;
    std::function<std::string(const std::string&)> fnMake;
    int iRc;
    const char* acFunction;
    const char* acText;
};

TEST_F(ReadQoxTest, BadInputGetsItsCode)
{
    NewCubeBody();
    TypeCubeEdgesAsLines();
    SetVersionSwitches(2, 7);
    int iRc = -1;
    const std::string strGood = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc);
    // The cuts go further and further into the file: nothing at all, 79 bytes, 200 bytes, then all
    // but the last 30. So the read fails first for a short header, then inside the header, then in
    // the body data. The other two cases keep their length but hold wrong content.
    const BadFileCase azCase[] = {
        {"Empty", [](const std::string&) { return std::string(); }, AX_REDNUT_RC_SHORT_HEADER, "st_rednut2",
         "Failed to Read Header"},
        {"ShorterThanAHeader", [](const std::string& s) { return s.substr(0, 79); }, AX_REDNUT_RC_SHORT_HEADER,
         "st_rednut2", "Failed to Read Header"},
        {"HeaderCutShort", [](const std::string& s) { return s.substr(0, 200); }, AX_REDNUT_RC_HEADER, "st_rednut2",
         "ax_ReadHeader"},
        {"NoNeutralFile", [](const std::string&) { return std::string(120, 'x') + "\n"; }, AX_REDNUT_RC_HEADER,
         "ax_inshdr", ""},
        {"BodyDataCutShort", [](const std::string& s) { return s.substr(0, s.size() - 30); },
         AX_REDNUT_RC_BODY_DATA, "st_rednut2", "ax_ReadAllBodyData"},
        {"UnknownGroup",
         [](const std::string& s) {
             std::string t = s;
             const size_t i = t.find("     400");
             // Both texts are 8 characters wide, so nothing after them moves and the group code is
             // the only difference. If the group is not found, the good file comes back unchanged,
             // the read succeeds and the case fails on its code instead of passing unnoticed.
             return i == std::string::npos ? t : t.replace(i, 8, "     450");
         },
         AX_REDNUT_RC_BODY_DATA, "st_ReadBodyData", "hdr code"},
    };
    for (const BadFileCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        const std::string strBytes = z.fnMake(strGood);
        QrvWriteFuzzSeed("neutral_file", std::string("bad_") + z.acName, strBytes);
        const std::string strPath = Write(NewPath(), strBytes);
        // Elements read before a failure stay in the model, so each case gets a new one and leaves
        // it again.
        EnterSecondModel();
        QrvErrorLogScope zLog;
        EXPECT_EQ(z.iRc, ReadQoxFile(strPath)) << readtest::ErrorText();
        EXPECT_TRUE(zLog.Has(z.acFunction, z.acText)) << readtest::ErrorText();
        LeaveSecondModel();
    }
}

// A version-1 file holds one body: it cannot be added to a model that
// has a current body, and into an empty model it makes that body.
TEST_F(ReadQoxTest, AVersionOneFileIsReadIntoAnEmptyModelOnly)
{
    ax_SwitchWriteAttribute(1);
    NewCubeBody();
    TypeCubeEdgesAsLines();
    SetVersionSwitches(1, 0);
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    {
        EnterSecondModel();
        // Turned on before the read so that the 0 found afterwards shows that reading a version-1
        // file switches it off. The body is loaded at once, as its flag of 1 below confirms.
        ax_SetSwitch(AX_SW_PART_WISE_CNV, 1);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        int iPartWise = -1;
        ax_GetSwitch(AX_SW_PART_WISE_CNV, &iPartWise);
        EXPECT_EQ(0, iPartWise);
        const std::vector<_AX_BODY*> vBody = SecondBodies();
        ASSERT_EQ(1u, vBody.size());
        int32_t iType = 0;
        ax_GetBodyInputFileType(vBody[0], &iType);
        EXPECT_EQ(1, iType);
        EXPECT_EQ(1, LoadFlagOf(vBody[0]));
        // A second read meets the current body.
        EXPECT_EQ(AX_REDNUT_RC_QOX1_ADDITIONAL, ReadQoxFile(strPath));
        EXPECT_TRUE(zLog.Has("st_rednut2", "QOX1 does not support additional reading"));
        // The refused read must not have added a second body before it gave up.
        EXPECT_EQ(1u, SecondBodies().size());
    }
}

// Bodies that were there before a read keep their load flags.
TEST_F(ReadQoxTest, AnAdditionalReadKeepsTheBodiesThatWereThere)
{
    const std::string strPath = WriteTwoCubes(false);
    EnterSecondModel();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<_AX_BODY*> vFirst = SecondBodies();
    ASSERT_EQ(2u, vFirst.size());
    // A read sets the flag to 1, so 2 is a value that shows whether the second read touched this
    // body. With 1 an overwrite would go unseen.
    ax_SetBodyLoadF(vFirst[1], 2);
    std::vector<_AX_BODY*> vBody;
    ASSERT_EQ(0, ReadQoxFile(strPath, [&] { return st_ReadRawQox(0, &vBody); })) << readtest::ErrorText();
    // The model now holds 4 bodies, but the vector reports the 2 that this read added.
    EXPECT_EQ(2u, vBody.size());
    EXPECT_EQ(4u, SecondBodies().size());
    EXPECT_EQ(1, LoadFlagOf(vFirst[0]));
    EXPECT_EQ(2, LoadFlagOf(vFirst[1]));
    for (_AX_BODY* p : vBody) {
        EXPECT_EQ(1, LoadFlagOf(p));
        // None of the reported bodies may be one of the first two.
        EXPECT_EQ(vFirst.end(), std::find(vFirst.begin(), vFirst.end(), p));
    }
}

// JQ_REMOVE_CHECK_RESULT of 1 removes the check results that a file
// brings, also when the read fails after them.
TEST_F(ReadQoxTest, CheckResultsGoWhenAsked)
{
    ax_SwitchWriteAttribute(1);
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    // Types 99 and 150 are the ones expected to go, and type 5 must stay. Both the model and the
    // body get a note of type 5, so a removal that takes too much is seen as well.
    NewAttribute(m_pzModel, 99, {"model check"});
    NewAttribute(m_pzModel, 5, {"model note"});
    NewAttribute(pzCube, 99, {"body check"});
    NewAttribute(pzCube, 150, {"body check result"});
    NewAttribute(pzCube, 5, {"body note"});
    SetVersionSwitches(2, 7);
    int iRc = -1;
    const std::string strFile = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // The types on one attribute list, sorted, so that the comparison does not depend on the order
    // of the list.
    const auto fnTypes = [](AX_ELEMENT* pzOwner, int iList) {
        std::vector<int> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(pzOwner, iList)) {
            int iType = -1;
            ax_GetAttrType(p, &iType);
            v.push_back(iType);
        }
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const bool bCut : {false, true}) {
        SCOPED_TRACE(bCut ? "a failed read" : "a read");
        // Without its last 30 bytes the file fails in the body data. The model's attributes have
        // been read by then, so the removal has something to do on the failing path too.
        const std::string strPath = Write(NewPath(), bCut ? strFile.substr(0, strFile.size() - 30) : strFile);
        EnterSecondModel();
        ::setenv("JQ_REMOVE_CHECK_RESULT", "1", 1);
        QrvErrorLogScope zLog;
        // The variable is set around this one read and cleared before the checks, so an ASSERT
        // that ends the test cannot leave it set for others.
        iRc = ReadQoxFile(strPath);
        ::unsetenv("JQ_REMOVE_CHECK_RESULT");
        EXPECT_EQ(bCut ? AX_REDNUT_RC_BODY_DATA : 0, iRc) << readtest::ErrorText();
        EXPECT_EQ(std::vector<int>{5}, fnTypes(reinterpret_cast<AX_ELEMENT*>(m_pzSecond), AX_LIST_MODEL_ATTRIBUTE));
        // The cut ends the read inside the body, so the body's own list is checked for the
        // complete read only.
        if (!bCut) {
            const std::vector<_AX_BODY*> vBody = SecondBodies();
            ASSERT_EQ(1u, vBody.size());
            EXPECT_EQ(std::vector<int>{5}, fnTypes(reinterpret_cast<AX_ELEMENT*>(vBody[0]), AX_LIST_BODY_ATTRIBUTE));
        }
        LeaveSecondModel();
    }
    // Without the variable they stay.
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(Write(NewPath(), strFile)));
    EXPECT_EQ((std::vector<int>{5, 99}), fnTypes(reinterpret_cast<AX_ELEMENT*>(m_pzSecond), AX_LIST_MODEL_ATTRIBUTE));
}

TEST_F(ReadQoxTest, TheFileTypeOfTheModel)
{
    int iType = 0;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_CheckFileType(nullptr));
    EnterSecondModel();
    // With no body there is nothing to judge by: the code is -1, yet the type is still filled in
    // as MULTI. The check for writing gives the same type but counts an empty model as success.
    EXPECT_EQ(-1, ax_CheckFileType(&iType));
    EXPECT_EQ(AX_MODEL_FILE_MULTI, iType);
    EXPECT_EQ(0, ax_CheckFileTypeForWriting(&iType));
    EXPECT_EQ(AX_MODEL_FILE_MULTI, iType);
    std::vector<_AX_BODY*> vBody;
    for (int i = 0; i < 3; ++i) {
        _AX_BODY* p = nullptr;
        ASSERT_EQ(0, ax_addbdy(i + 1, -1, 1, &p));
        vBody.push_back(p);
        ASSERT_EQ(0, ax_SetBodyInputFileType(p, 2));
    }
    EXPECT_EQ(0, ax_CheckFileType(&iType));
    EXPECT_EQ(AX_MODEL_FILE_MULTI, iType);
    // One body of input type 1 among three is enough to turn the model from MULTI to SINGLE.
    ASSERT_EQ(0, ax_SetBodyInputFileType(vBody[2], 1));
    EXPECT_EQ(0, ax_CheckFileType(&iType));
    EXPECT_EQ(AX_MODEL_FILE_SINGLE, iType);
}

// A body header: lines before the 104 group and a 99 before it are passed
// over; the 99 after it ends the header.
TEST_F(ReadQoxTest, ABodyHeaderEndsAtThe99AfterIts104Group)
{
    _AX_BODY* pzBody = ReadBody();
    // No file header is read in this test, so the input version is set by hand.
    ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
    // The first 99 and the 777 line must be passed over. The 104 group then brings its data line,
    // from which the first value (2.0) is checked as the original unit and the fourth (1.0E-3) as
    // the fit tolerance. The second 99 ends the header.
    const std::string strHeader = "  99\n     777\n     104\n      12\n"
                                  "     2.00000E+00     1.00000E+00     1.00000E-02     1.00000E-03     5.00000E-01\n"
                                  "  9\n  99\n     200       0\n";
    readtest::MemoryFile zFile(strHeader);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReadBodyHeader(pzBody, 0, zFile.File())) << readtest::ErrorText();
    double d = 0.0;
    ax_GetBodyTolFit(pzBody, &d);
    EXPECT_DOUBLE_EQ(1.0e-3, d);
    ax_GetBodyOrgUnit(pzBody, &d);
    EXPECT_DOUBLE_EQ(2.0, d);
    char ac[32] = {0};
    // The next line in the file must be the first group of the body data: the header reader may
    // not read beyond the 99, or ax_ReadBodyData would miss that group.
    ASSERT_NE(nullptr, std::fgets(ac, sizeof(ac), zFile.File()));
    EXPECT_STREQ("     200       0\n", ac);
    // Without the 99 the file ends first.
    readtest::MemoryFile zShort(strHeader.substr(0, strHeader.find("  99\n     200")));
    EXPECT_EQ(11, ax_ReadBodyHeader(pzBody, 0, zShort.File())) << readtest::ErrorText();
}

TEST_F(ReadQoxTest, TheHeaderOfAVersionOneFileMakesItsBody)
{
    SetVersionSwitches(1, 0);
    NewCubeBody();
    TypeCubeEdgesAsLines();
    int iRc = -1;
    const std::string strFile = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc);
    EnterSecondModel();
    readtest::MemoryFile zFile(strFile);
    int n = -1;
    _AX_BODY** apz = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReadHeader(zFile.File(), &n, &apz)) << readtest::ErrorText();
    ASSERT_EQ(1, n);
    EXPECT_EQ(SecondBodies(), std::vector<_AX_BODY*>(apz, apz + 1));
    // The array belongs to the caller. ax_free takes the address of a void pointer, hence the
    // copy.
    void* p = apz;
    ax_free(&p);
    // A null file is caught by a check inside the function, which logs the failed condition as its
    // text and gives 99.
    EXPECT_EQ(99, ax_ReadHeader(nullptr, &n, &apz));
    EXPECT_TRUE(zLog.Has("ax_ReadHeader", "pzFile != 0"));
}

} // namespace
