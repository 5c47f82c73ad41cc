// Reading the 102 group: bodies with their names and files, the body file
// names a file may give, assemblies with placed instances read back as the
// writer wrote them, references that name nothing sound refused, and the
// table released on every way out.
#include "vuq_file/record_file/ax_ReadAllAssemblies.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_env/environment/ax_clrall.h"

#include "mox_assembly/KxmBody.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using readtest::RecordReadFixture;

// str must have at most 80 characters: the subtraction is unsigned, so a longer one would wrap to
// a huge count and the string constructor would throw. "first" gets 75 blanks.
std::string Name80(const std::string& str)
{
    return str + std::string(80 - str.size(), ' ');
}

// Reads groups into one table that the test can look at afterwards or tie with
// ax_ConstructAssemblies. Release is left to TearDown, so a test may stop at a failed ASSERT at
// any point.
class AssemblyReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        // m_zTable holds garbage here, so the first call has to be the one with 0; a count above 0
        // would try to release lists that were never allocated.
        ax_InitializeAssemblyTable(0, &m_zTable);
    }
    void TearDown() override
    {
        // The bodies the records made go with the fixture's read bodies;
        // freeing the model record leaves assemblies to the kernel clear.
        ax_TerminateAssemblyTable(&m_zTable);
        // Comes after the end of the table, which still has to tell the instances that nothing
        // holds from those tied to an assembly.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        RecordReadFixture::TearDown();
    }
    // The text goes to QrvWriteFuzzSeed before it is read, so refused groups are handed on as well
    // as good ones. The records land in m_zTable and stay there after the return.
    int Read(const std::string& str, bool* pbAll = nullptr)
    {
        QrvWriteFuzzSeed("record_reader", SeedName("assemblies"), uint8_t{3}, str.data(),
                         str.size());
        return ReadGroupText(str, [&](FILE* p) { return ax_ReadAllAssemblies(p, &m_zTable); }, pbAll);
    }
    // i counts from 0, while references in the file count from 1. The casts check nothing, so the
    // record must be known to be a body.
    _AX_BODY* BodyOfRecord(int32_t i) const
    {
        return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(m_zTable.apzElement[i]));
    }
    // Gives an empty string for a body without a KxmBody; the expectation fails only when the
    // lookup itself reports an error.
    static std::string NameOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmBody> pz;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pz));
        std::string str;
        if (!pz.IsNull())
            pz->GetBodyName(str);
        return str;
    }

    AX_ASSEMBLY_TABLE m_zTable;
};

TEST_F(AssemblyReadTest, BodiesComeInRecordOrderWithTheirNamesAndFiles)
{
    // A record head is an id and a kind. Body 21 has the flag 0 and so no file-name line after its
    // name; body 22 has the flag 1 and one more line. The third record, of kind 3, is followed
    // directly by the closing line.
    const std::string str = "     102       3\n"
                            "      21       0\n       0\n" + Name80("first") + "\n" +
                            "      22       0\n       1\n" + Name80("second") + "\nbody_22.qox_bdy\n" +
                            "      23       3\n" + "  9\n";
    QrvErrorLogScope zLog;
    bool bAll = false;
    ASSERT_EQ(0, Read(str, &bAll)) << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    ASSERT_EQ(3, m_zTable.nRecord);
    ASSERT_EQ(2, m_zTable.nBody);
    // The empty slot still counts in nRecord, so records after one of no kind would keep the
    // numbers that references use.
    EXPECT_EQ(nullptr, m_zTable.apzElement[2]) << "a record of kind 3 is its head alone";
    _AX_BODY* pzFirst = BodyOfRecord(0);
    _AX_BODY* pzSecond = BodyOfRecord(1);
    int32_t iId = 0;
    ax_getidx(pzFirst, &iId);
    EXPECT_EQ(21, iId);
    EXPECT_EQ("first", NameOf(pzFirst)) << "trailing blanks cut";
    EXPECT_EQ(1, pzFirst->iInputFileType);
    EXPECT_EQ(2, pzSecond->iInputFileType);
    char acName[AX_FILE_NAME_SIZE] = {};
    ASSERT_EQ(0, ax_GetBodyInputFileName(pzSecond, acName));
    EXPECT_STREQ("body_22.qox_bdy", acName);
    // Starts at a value the call is not expected to give, so that the 0 below must come from the
    // body.
    int32_t iLoad = -1;
    ax_GetBodyLoadF(pzSecond, &iLoad);
    EXPECT_EQ(0, iLoad);
    // A group of bodies alone has nothing to tie, which is a success and not an error.
    EXPECT_EQ(0, ax_ConstructAssemblies(&m_zTable));
}

TEST_F(AssemblyReadTest, ABodyIdTakenAlreadyGetsTheNextFreeOne)
{
    NewRecordBody();
    // The record below asks for the id of this second body. It must get a greater id and a body of
    // its own, not the one already in the model.
    _AX_BODY* pzTaken = NewRecordBody();
    int32_t iTaken = 0;
    ax_getidx(pzTaken, &iTaken);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read("     102       1\n" + std::to_string(iTaken) + "       0\n       0\n" + Name80("again") +
                      "\n  9\n"))
        << readtest::ErrorText();
    int32_t iId = 0;
    ax_getidx(BodyOfRecord(0), &iId);
    EXPECT_GT(iId, iTaken);
    EXPECT_NE(pzTaken, BodyOfRecord(0));
}

// Body file names the file may not choose.
class BodyFileNameTest : public AssemblyReadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BodyFileNameTest, AFileNameThatIsNoPlainNameIsRefused)
{
    QrvErrorLogScope zLog;
    // ax_ReadAllAssemblies turns any failure of a body record into 31, so the code alone would not
    // show that the file name was the reason. The logged 33 of ax_ReadBody does.
    EXPECT_EQ(31, Read(std::string("     102       1\n       1       0\n       1\n") + Name80("b") + "\n" + GetParam() +
                       "\n  9\n"));
    EXPECT_TRUE(readtest::HasRecord("ax_ReadBody", 33)) << readtest::ErrorText();
}

// Among the names are a step up, an absolute path, a subdirectory, the parent directory alone and
// a backslash as separator, which is a single character in the text read.
INSTANTIATE_TEST_SUITE_P(Names, BodyFileNameTest,
                         ::testing::Values("../outside.qox_bdy", "/etc/passwd", "sub/body.qox_bdy", "..", "", "a\\b"));

// acName becomes part of the test's name, so it must be unique in its list and made of letters and
// digits. iCode is the code of the whole group, not that of the function which read the record.
struct BadAssemblyCase {
    const char* acName;
    std::string strText;
    int iCode;
};

class BadAssemblyTest : public AssemblyReadTest, public ::testing::WithParamInterface<BadAssemblyCase> {};

// A refusal may come after some elements are already in the table; TearDown releases those too, so
// each case also runs the clean-up of a half-read group.
TEST_P(BadAssemblyTest, IsRefusedWithItsCode)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(GetParam().iCode, Read(GetParam().strText)) << readtest::ErrorText();
}

const std::string s_strMatrix = "   1 0 0\n   0 1 0\n   0 0 1\n   0 0 0\n";

// Codes 31, 32 and 33 tell only the kind of the failing record. In AReferenceLineCut 12 children
// are announced and one reference follows. In MoreRecordsThanTheHead the count is 1, so the head
// of the second record stands where the closing line is expected, which gives 41.
INSTANTIATE_TEST_SUITE_P(
    Records, BadAssemblyTest,
    ::testing::Values(
        BadAssemblyCase{"NoHead", "", 11},
        BadAssemblyCase{"CountBeyondTheFile", "     102 9999999\n  9\n", 12},
        BadAssemblyCase{"RecordHeadWithoutItsNumbers", "     102       1\n   abc   def\n  9\n", 21},
        BadAssemblyCase{"BodyNameMissing", "     102       1\n       1       0\n       0\n", 31},
        BadAssemblyCase{"AChildCountBeyondTheFile",
                        "     102       1\n       1       1\n 9999999\n" + Name80("top") + "\n  9\n", 32},
        BadAssemblyCase{"AReferenceLineCut",
                        "     102       1\n       1       1\n      12\n" + Name80("top") + "\n       1\n", 32},
        // Display values the instance could not keep are not dropped.
        BadAssemblyCase{"AnInstanceWithAColour",
                        "     102       1\n       1       2\n       1       5       1       0\n" + Name80("i") + "\n" +
                            s_strMatrix + "  9\n",
                        33},
        BadAssemblyCase{"AHiddenInstance",
                        "     102       1\n       1       2\n       1      -1       0       0\n" + Name80("i") + "\n" +
                            s_strMatrix + "  9\n",
                        33},
        BadAssemblyCase{"AnInstanceMatrixCut",
                        "     102       1\n       1       2\n       1      -1       1       0\n" + Name80("i") +
                            "\n   1 0 0\n",
                        33},
        BadAssemblyCase{"MoreRecordsThanTheHead",
                        "     102       1\n       1       0\n       0\n" + Name80("a") + "\n       2       0\n  9\n", 41}),
    [](const ::testing::TestParamInfo<BadAssemblyCase>& z) { return std::string(z.param.acName); });

// Both numbers are right-aligned in 8 columns. The buffer holds even two int values of 11
// characters with the line end and the terminator, 24 in all.
std::string Record(int iId, int iKind)
{
    char ac[24];
    std::snprintf(ac, sizeof(ac), "%8d%8d\n", iId, iKind);
    return ac;
}
// One digit before the point and 16 after it make 17 significant digits, enough to bring any
// double back exactly. The comparison byte for byte depends on that. A line of three takes 76
// characters.
std::string Row(double a, double b, double c)
{
    char ac[96];
    std::snprintf(ac, sizeof(ac), "%25.16E%25.16E%25.16E\n", a, b, c);
    return ac;
}
// The flag line is 0, so no file-name line may follow the name.
std::string BodyRecord(int iId, const char* acName)
{
    return Record(iId, 0) + "       0\n" + Name80(acName) + "\n";
}
// An instance shown, of no colour, opaque, placed by the columns given.
std::string InstanceRecord(int iId, int iContent, const char* acName, const std::string& strMatrix)
{
    char ac[40];
    std::snprintf(ac, sizeof(ac), "%8d      -1       1       0\n", iContent);
    // strMatrix must bring four lines with their line ends: three of the rotation and one of the
    // origin.
    return Record(iId, 2) + ac + Name80(acName) + "\n" + strMatrix;
}
// nChild is written as given and not counted from strChildren, so the caller must keep the two in
// step. strChildren ends with its own line end, or is empty for no children.
std::string AssemblyRecord(int iId, const char* acName, const std::string& strChildren, int nChild)
{
    char ac[16];
    std::snprintf(ac, sizeof(ac), "%8d\n", nChild);
    return Record(iId, 1) + ac + Name80(acName) + "\n" + strChildren;
}

// What the writer writes for a top assembly holding a turned and moved
// instance of one body and a moved one of another.
std::string TwoBodyAssemblyGroup()
{
    // The axes stand in the columns of the first three rows: the first column 0, -1, 0 is the X
    // axis and the second column 1, 0, 0 the Y axis. The fourth row is the origin.
    const std::string strTurned = Row(0, 1, 0) + Row(-1, 0, 0) + Row(0, 0, 1) + Row(10, -2.5, 0.125);
    // Unlike the origin of the turned instance, 1e-3 has no exact binary form, so it shows whether
    // the digits survive reading and writing.
    const std::string strMoved = Row(1, 0, 0) + Row(0, 1, 0) + Row(0, 0, 1) + Row(0, 0, 1e-3);
    // Each id equals the record's place in the group. The references 3 and 4 of the assembly are
    // such places, as are the contents 1 and 2 of the instances.
    return "     102       5\n" + BodyRecord(1, "left") + BodyRecord(2, "right") +
           InstanceRecord(3, 1, "left turned", strTurned) + InstanceRecord(4, 2, "right moved", strMoved) +
           AssemblyRecord(5, "top", "       3       4\n", 2) + "  9\n";
}

TEST_F(AssemblyReadTest, AnAssemblyOfTwoPlacedBodiesIsWrittenAgainByteForByte)
{
    const std::string strFirst = TwoBodyAssemblyGroup();
    QrvErrorLogScope zLog;
    bool bAll = false;
    ASSERT_EQ(0, Read(strFirst, &bAll)) << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    // The instances have neither content nor parent until this call, so the checks below and the
    // writing must come after it.
    ASSERT_EQ(0, ax_ConstructAssemblies(&m_zTable)) << readtest::ErrorText();
    ASSERT_EQ(1, m_zTable.nAssembly);
    ASSERT_EQ(2, m_zTable.nInstance);
    _AX_ASSEMBLY* pzTop = reinterpret_cast<_AX_ASSEMBLY*>(m_zTable.apzElement[4]);
    int bTop = 0;
    ASSERT_EQ(0, ax_IsTopAssembly(pzTop, &bTop));
    EXPECT_EQ(1, bTop);
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    // Index 3 is record 4, whose content reference 2 means record 2, at index 1.
    ASSERT_EQ(0, ax_GetInstanceContent(m_zTable.apzElement[3], &ucType, &pzContent));
    EXPECT_EQ(m_zTable.apzElement[1], pzContent) << "the second instance shows the second body";
    // The placement comes axis by axis and then the origin: 0 -1 0, 1 0 0, 0 0 1, 10 -2.5 0.125.
    // The file has the axes in columns, so a reader that copied the lines as they stand would give
    // 1 at index 1 and -1 at index 3.
    double adPlacement[12];
    ASSERT_EQ(0, ax_GetInstanceData(m_zTable.apzElement[2], nullptr, nullptr, adPlacement));
    // Line k of the rotation holds the k-th coordinates of the axes: the
    // turned instance's X axis is -Y, its Y axis X.
    EXPECT_EQ(-1.0, adPlacement[1]);
    EXPECT_EQ(1.0, adPlacement[3]);
    EXPECT_EQ(-2.5, adPlacement[10]);

    int nBody = 0, nAssembly = 0, nInstance = 0;
    int iRc = -1;
    // The writer is given no table, so equal text means that names, placements and ties all
    // reached the model.
    const std::string strSecond = rectest::Capture(
        [&](FILE* f) { return ax_WriteAllAssemblies(f, &nBody, &nAssembly, &nInstance); }, &iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(strFirst, strSecond);
    EXPECT_EQ(2, nBody);
    EXPECT_EQ(1, nAssembly);
    EXPECT_EQ(2, nInstance);
}

// With a count of 0 the next line after the name already belongs to the group. A reader that took
// a reference line here would swallow the closing line.
TEST_F(AssemblyReadTest, AnAssemblyWithoutChildrenReadsNoReferenceLine)
{
    QrvErrorLogScope zLog;
    bool bAll = false;
    ASSERT_EQ(0, Read("     102       1\n" + AssemblyRecord(1, "empty", "", 0) + "  9\n", &bAll))
        << readtest::ErrorText();
    EXPECT_TRUE(bAll);
    ASSERT_EQ(0, ax_ConstructAssemblies(&m_zTable)) << readtest::ErrorText();
    int32_t iId = 0;
    ax_getidx(m_zTable.apzElement[0], &iId);
    EXPECT_EQ(1, iId);
}

// Groups whose records read but whose references tie nothing sound: the
// construction refuses them before it ties anything.
struct BadStructureCase {
    // Here iCode is the code of ax_ConstructAssemblies; the text itself must read without error.
    const char* acName;
    std::string strText;
    int iCode;
};

class BadStructureTest : public AssemblyReadTest, public ::testing::WithParamInterface<BadStructureCase> {};

TEST_P(BadStructureTest, IsRefusedByTheConstruction)
{
    QrvErrorLogScope zLog;
    // Contents may name records further down, so reading cannot judge them; a group with bad
    // references has to pass this step.
    ASSERT_EQ(0, Read(GetParam().strText)) << readtest::ErrorText();
    EXPECT_EQ(GetParam().iCode, ax_ConstructAssemblies(&m_zTable)) << readtest::ErrorText();
    EXPECT_TRUE(readtest::HasRecord("ax_ConstructAssemblies", GetParam().iCode)) << readtest::ErrorText();
    // Nothing was tied: every assembly has no child.
    for (int32_t a = 0; a < m_zTable.nAssembly; ++a) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        // aiAssemblyRecord is used directly as an index into apzElement, so it holds places from
        // 0, not the record numbers of the file.
        ASSERT_EQ(0, ax_GetAssemblyChildInstance(
                         reinterpret_cast<_AX_ASSEMBLY*>(m_zTable.apzElement[m_zTable.aiAssemblyRecord[a]]), &n, &apz));
        // ax_free takes the address of a void pointer, so the list goes through a copy of that
        // type. The list belongs to the caller, also when it is empty.
        void* p = apz;
        ax_free(&p);
        EXPECT_EQ(0, n);
    }
}

const std::string s_strIdentity = Row(1, 0, 0) + Row(0, 1, 0) + Row(0, 0, 1) + Row(0, 0, 0);

// In the last case assembly a holds instance 1, which shows record 4, assembly b; b holds instance
// 2, which shows record 3, a again. Each single reference there is of the right kind and each
// instance has one parent, so only following the whole chain finds the loop.
INSTANTIATE_TEST_SUITE_P(
    Groups, BadStructureTest,
    ::testing::Values(
        BadStructureCase{"AnInstanceOfABodyBeyondTheGroup",
                         "     102       3\n" + BodyRecord(1, "b") + InstanceRecord(2, 7, "i", s_strIdentity) +
                             AssemblyRecord(3, "top", "       2\n", 1) + "  9\n",
                         2},
        BadStructureCase{"AnInstanceOfARecordOfNoKind",
                         "     102       3\n" + Record(1, 3) + InstanceRecord(2, 1, "i", s_strIdentity) +
                             AssemblyRecord(3, "top", "       2\n", 1) + "  9\n",
                         2},
        BadStructureCase{"AnInstanceOfAnInstance",
                         "     102       2\n" + InstanceRecord(1, 1, "i", s_strIdentity) +
                             AssemblyRecord(2, "top", "       1\n", 1) + "  9\n",
                         2},
        // Nothing would ever free an instance that no assembly holds.
        BadStructureCase{"AnInstanceOfNoAssembly",
                         "     102       2\n" + BodyRecord(1, "b") + InstanceRecord(2, 1, "i", s_strIdentity) + "  9\n",
                         2},
        BadStructureCase{"AChildThatIsABody",
                         "     102       2\n" + BodyRecord(1, "b") + AssemblyRecord(2, "top", "       1\n", 1) + "  9\n",
                         1},
        BadStructureCase{"AChildReferenceBelowOne",
                         "     102       1\n" + AssemblyRecord(1, "top", "       0\n", 1) + "  9\n", 1},
        BadStructureCase{"AnInstanceUnderTwoAssemblies",
                         "     102       4\n" + BodyRecord(1, "b") + InstanceRecord(2, 1, "i", s_strIdentity) +
                             AssemblyRecord(3, "one", "       2\n", 1) + AssemblyRecord(4, "two", "       2\n", 1) +
                             "  9\n",
                         1},
        BadStructureCase{"AnAssemblyShowingItself",
                         "     102       2\n" + InstanceRecord(1, 2, "i", s_strIdentity) +
                             AssemblyRecord(2, "loop", "       1\n", 1) + "  9\n",
                         3},
        BadStructureCase{"TwoAssembliesShowingEachOther",
                         "     102       4\n" + InstanceRecord(1, 4, "i", s_strIdentity) +
                             InstanceRecord(2, 3, "j", s_strIdentity) + AssemblyRecord(3, "a", "       1\n", 1) +
                             AssemblyRecord(4, "b", "       2\n", 1) + "  9\n",
                         3}),
    [](const ::testing::TestParamInfo<BadStructureCase>& z) { return std::string(z.param.acName); });

// The table is local and starts as garbage, hence the call with 0 first. Going from 4 to 8 records
// without ax_TerminateAssemblyTable between is the step under test.
TEST(AssemblyTableTest, InitializingAgainReleasesWhatTheTableHeld)
{
    AX_ASSEMBLY_TABLE zTable;
    ASSERT_EQ(0, ax_InitializeAssemblyTable(0, &zTable));
    ASSERT_EQ(0, ax_InitializeAssemblyTable(4, &zTable));
    EXPECT_EQ(4, zTable.nCapacity);
    // The leak check of the sanitised build sees a list left behind.
    ASSERT_EQ(0, ax_InitializeAssemblyTable(8, &zTable));
    ax_TerminateAssemblyTable(&zTable);
    EXPECT_EQ(nullptr, zTable.apzElement);
    EXPECT_EQ(0, zTable.nCapacity);
}

} // namespace
