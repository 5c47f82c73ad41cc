// Reading the 102 group: bodies with their names and files, the body file
// names a file may give, the records the kernel cannot make yet, and the
// table released on every way out.
#include "vuq_file/ax_ReadAllAssemblies.h"

#include "vuq_file/RecordReadFixtureTestSupport.h"

#include "vuq_access/ax_BodyData.h"

#include "mox_assembly/KxmBody.h"

#include <gtest/gtest.h>

namespace {

using readtest::RecordReadFixture;

// Pads str with blanks to the 80 columns of a name line. str may hold at most 80 characters: for a
// longer one the unsigned difference wraps and the string constructor throws.
std::string Name80(const std::string& str)
{
    return str + std::string(80 - str.size(), ' ');
}

// Gives each test a table of capacity 0 and a way to read a group from text; the checks then look
// into m_zTable.
class AssemblyReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        ax_InitializeAssemblyTable(0, &m_zTable);
    }
    void TearDown() override
    {
        // The bodies the records made go with the fixture's read bodies.
        ax_TerminateAssemblyTable(&m_zTable);
        RecordReadFixture::TearDown();
    }
    int Read(const std::string& str, bool* pbAll = nullptr)
    {
        // The text goes out as a fuzz seed before it is read, so the malformed groups below become
        // seeds as well as the good ones.
        QrvWriteFuzzSeed("record_reader", SeedName("assemblies"), uint8_t{3}, str.data(),
                         str.size());
        return ReadGroupText(str, [&](FILE* p) { return ax_ReadAllAssemblies(p, &m_zTable); }, pbAll);
    }
    _AX_BODY* BodyOfRecord(int32_t i) const
    {
        // Goes through AX_RECORD_HEAD, the base of _AX_BODY, so that the downcast applies any base
        // offset. Use it for slots that hold a body; the index is not checked.
        return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(m_zTable.apzElement[i]));
    }
    static std::string NameOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmBody> pz;
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a string. If no KxmBody comes back, the name is empty.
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
    // The head announces three records, and each starts with its id and kind. Under kind 0 a flag
    // line and the name follow. Flag 0 (id 21) brings no file line and gives file type 1; flag 1
    // (id 22) brings one and gives type 2. Record 23 counts in nRecord but not in nBody.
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
    // Starts at -1 so that the 0 expected below can only come from the call.
    int32_t iLoad = -1;
    ax_GetBodyLoadF(pzSecond, &iLoad);
    EXPECT_EQ(0, iLoad);
    // The table holds two bodies and one null slot, but no assembly or instance; constructing has
    // to accept that.
    EXPECT_EQ(0, ax_ConstructAssemblies(&m_zTable));
}

TEST_F(AssemblyReadTest, ABodyIdTakenAlreadyGetsTheNextFreeOne)
{
    NewRecordBody();
    _AX_BODY* pzTaken = NewRecordBody();
    int32_t iTaken = 0;
    ax_getidx(pzTaken, &iTaken);
    QrvErrorLogScope zLog;
    // The record asks for an id that a body already has. The read still succeeds and makes another
    // body with a higher id, instead of failing or handing back the old one.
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
    EXPECT_EQ(31, Read(std::string("     102       1\n       1       0\n       1\n") + Name80("b") + "\n" + GetParam() +
                       "\n  9\n"));
    // A missing body name gives 31 too, so the 33 logged by ax_ReadBody is what shows that the
    // file name was the reason.
    EXPECT_TRUE(readtest::HasRecord("ax_ReadBody", 33)) << readtest::ErrorText();
}

INSTANTIATE_TEST_SUITE_P(Names, BodyFileNameTest,
                         ::testing::Values("../outside.qox_bdy", "/etc/passwd", "sub/body.qox_bdy", "..", "", "a\\b"));

struct BadAssemblyCase {
    // Also becomes the name of the generated test, so it takes only letters, digits and
    // underscores and must differ from case to case.
    const char* acName;
    std::string strText;
    int iCode;
};

class BadAssemblyTest : public AssemblyReadTest, public ::testing::WithParamInterface<BadAssemblyCase> {};

TEST_P(BadAssemblyTest, IsRefusedWithItsCode)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(GetParam().iCode, Read(GetParam().strText)) << readtest::ErrorText();
}

const std::string s_strMatrix = "   1 0 0\n   0 1 0\n   0 0 1\n   0 0 0\n";

// The code tells how far the read came: 11 and 12 for the group head, 21 for a record head, 31 to
// 33 for the record of kind 0, 1 or 2, 41 for the group end. A whole instance and one with a cut
// matrix both give 33. In the last case the head counts one record, so the second record stands
// where the closing line is expected.
INSTANTIATE_TEST_SUITE_P(
    Records, BadAssemblyTest,
    ::testing::Values(
        BadAssemblyCase{"NoHead", "", 11},
        BadAssemblyCase{"CountBeyondTheFile", "     102 9999999\n  9\n", 12},
        BadAssemblyCase{"RecordHeadWithoutItsNumbers", "     102       1\n   abc   def\n  9\n", 21},
        BadAssemblyCase{"BodyNameMissing", "     102       1\n       1       0\n       0\n", 31},
        // Read whole and refused: no assembly structure is made yet.
        BadAssemblyCase{"AnAssembly", "     102       1\n       1       1\n       0\n" + Name80("top") + "\n  9\n", 32},
        BadAssemblyCase{"AnInstance",
                        "     102       1\n       1       2\n       1      -1       1       0\n" + Name80("i") + "\n" +
                            s_strMatrix + "  9\n",
                        33},
        BadAssemblyCase{"AnInstanceMatrixCut",
                        "     102       1\n       1       2\n       1      -1       1       0\n" + Name80("i") +
                            "\n   1 0 0\n",
                        33},
        BadAssemblyCase{"MoreRecordsThanTheHead",
                        "     102       1\n       1       0\n       0\n" + Name80("a") + "\n       2       0\n  9\n", 41}),
    [](const ::testing::TestParamInfo<BadAssemblyCase>& z) { return std::string(z.param.acName); });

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
