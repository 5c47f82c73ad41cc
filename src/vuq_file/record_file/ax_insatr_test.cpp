// Reading attribute groups: attributes created with their data and
// property lines (long ones whole), linked after the whole group to the
// elements their records name, the pair forms of UV curves, loops and
// shells, and the records refused.
#include "vuq_file/record_file/ax_insatr.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using readtest::RecordReadFixture;

// The fixture of these tests: a model with one cube body to own the attributes, a reader that runs
// ax_insatr on text held in memory, and lookups that turn an attribute id into the elements it
// ended up linked to.
class AttributeReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        // The base set-up has to run first, since it is what provides m_pzModel. The version is
        // put on the model before a test reads any text, because the reader works on the model's
        // input version.
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        m_pzBody = NewCubeBody();
    }
    // Runs one group through ax_insatr with bSkip 0 and gives back its return code. The text must
    // include the closing line itself. nCount is passed apart from the text, so a test can state a
    // count that does not agree with the records.
    int Read(const std::string& str, int nCount, AX_ELEMENT* pzOwner, int bLinkAlways = 0)
    {
        // The fuzz target reads the count from the line before the group.
        const std::string strSeed = std::to_string(nCount) + "\n" + str;
        QrvWriteFuzzSeed("record_reader", SeedName("attributes"), uint8_t{2}, strSeed.data(),
                         strSeed.size());
        return ReadGroupText(str, [&](FILE* p) { return ax_insatr(0, p, nCount, pzOwner, bLinkAlways); });
    }
    // The elements the attribute of the id in the owner is linked to.
    static std::vector<AX_ELEMENT*> LinkedTo(int iId, AX_ELEMENT* pzOwner)
    {
        // An id the owner does not know fails the test here and gives an empty list. An empty
        // result in a test that passes therefore means the attribute exists and has no links, not
        // that it was lost.
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CheckAttrIdInOwner(iId, pzOwner, &pzAttr)) << iId;
        std::vector<AX_ELEMENT*> v;
        if (pzAttr == nullptr)
            return v;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAttrAllElements(pzAttr, &n, &apz));
        // The handles are copied out before the array is freed. When nothing is linked n stays 0,
        // and the range is empty.
        v.assign(apz, apz + n);
        void* p = apz;
        ax_free(&p);
        return v;
    }
    // The id as the records write it, used to build texts that name elements of the cube. It stays
    // 0 if the element gives none.
    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        ax_getidx(p, &i);
        return i;
    }

    _AX_BODY* m_pzBody = nullptr;
};

// The head line gives id 1, type 5, two related entries and one data line. The code line and the
// id line pair up by position, so 600 goes with the face's id. Both entries are accepted, but only
// the face comes back in the list.
TEST_F(AttributeReadTest, ABodyAttributeLinksToTheFaceAndNotTheBody)
{
    const int32_t iFace = IdOf(m_zCube.vFace[2]);
    KelRecordText z;
    z.Format("       1       5       2       1\n   10200     600\n       1" AX_RECORD_I8 "\nnote\n  9\n", iFace);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(z.Text(), 1, m_pzBody)) << readtest::ErrorText();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[2]}), LinkedTo(1, m_pzBody));
}

// The entry 100 with id -1 stands for no element. It still takes up its place on both lines, and
// the attribute is created in the model with an empty list of links.
TEST_F(AttributeReadTest, AModelAttributeOfNoElementLinksNothing)
{
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read("       4       5       1       1\n     100\n      -1\nnote\n  9\n", 1, m_pzModel))
        << readtest::ErrorText();
    EXPECT_TRUE(LinkedTo(4, m_pzModel).empty());
}

TEST_F(AttributeReadTest, AHiddenAttributeIsReadAndDropped)
{
    // Type 32 is hidden; the attribute after it relates to it and finds
    // nothing, and the group still succeeds.
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read("       1      32       1       1\n     100\n      -1\nhidden\n"
                      "       2       5       1       0\n    1000\n       1\n  9\n",
                      2, m_pzBody))
        << readtest::ErrorText();
    // The dropped attribute must not exist at all, while the one after it does. This also shows
    // that its data line was read past, or the second head line would not have been found.
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_NE(0, ax_CheckAttrIdInOwner(1, m_pzBody, &pzAttr));
    EXPECT_TRUE(LinkedTo(2, m_pzBody).empty());
}

// Attribute 1 names attribute 2 with code 1000 before the record of 2 has been read. Linking while
// reading would find nothing; linking after the whole group finds it.
TEST_F(AttributeReadTest, AnAttributeMayRelateToOneLaterInTheGroup)
{
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read("       1       5       1       0\n    1000\n       2\n"
                      "       2       5       1       0\n     100\n      -1\n  9\n",
                      2, m_pzBody))
        << readtest::ErrorText();
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ax_CheckAttrIdInOwner(2, m_pzBody, &pzSecond));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzSecond}), LinkedTo(1, m_pzBody));
}

// Type 148 takes its two entries as one pair: face 600 and edge 300 together pick the loop of that
// face which runs along that edge. The edge is taken from the loop's second UV curve, so the
// expected loop is known beforehand.
TEST_F(AttributeReadTest, TheLoopFormTakesAFaceAndAnEdge)
{
    AX_ELEMENT* pzLoop = axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP)[0];
    AX_ELEMENT* pzUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)[1];
    const int32_t iEdge = IdOf(vuq::st_RecordHandle(axtest::BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge()));
    KelRecordText z;
    z.Format("       1     148       2       0\n     600     300\n" AX_RECORD_I8 AX_RECORD_I8 "\n  9\n",
             IdOf(m_zCube.vFace[0]), iEdge);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(z.Text(), 1, m_pzBody)) << readtest::ErrorText();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzLoop}), LinkedTo(1, m_pzBody)) << "the edge is not linked on its own";
}

// The same pair of face and edge under type 104 picks the UV curve instead of the loop. The second
// record shows that a pair whose search finds nothing is no error: the group returns 0 and the
// attribute stays without links.
TEST_F(AttributeReadTest, TheUvCurveFormAndAShellFormThatFindsNothing)
{
    AX_ELEMENT* pzUvc = axtest::BrepListOf(axtest::BrepListOf(m_zCube.vFace[1], AX_LIST_FACE_LOOP)[0],
                                           AX_LIST_LOOP_UVC)[0];
    const int32_t iEdge = IdOf(vuq::st_RecordHandle(axtest::BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge()));
    KelRecordText z;
    z.Format("       1     104       2       0\n     600     300\n" AX_RECORD_I8 AX_RECORD_I8 "\n",
             IdOf(m_zCube.vFace[1]), iEdge);
    // Volume 9 does not exist.
    z.Format("       2     174       2       0\n     700     600\n       9       1\n  9\n");
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read(z.Text(), 2, m_pzBody)) << readtest::ErrorText();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzUvc}), LinkedTo(1, m_pzBody));
    EXPECT_TRUE(LinkedTo(2, m_pzBody).empty());
}

// The head announces one entry, so the record is complete as a record and is read with 0, yet type
// 104 needs a second entry to form its pair. The face entry must not be linked alone.
TEST_F(AttributeReadTest, APairCutShortByTheRecordLinksNothing)
{
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read("       1     104       1       0\n     600\n       1\n  9\n", 1, m_pzBody))
        << readtest::ErrorText();
    EXPECT_TRUE(LinkedTo(1, m_pzBody).empty());
}

// The first data line ends in a carriage return and a newline, and both must go. The second is 300
// bytes long, so it would come back cut or split if lines were read through a short buffer.
TEST_F(AttributeReadTest, TextLinesLoseTheirLineEndsAndKeepEveryOtherByte)
{
    const std::string strLong(300, 'x');
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, Read("       1       5       1       2\n     100\n      -1\nnote\r\n" + strLong + "\n  9\n", 1,
                      m_pzBody))
        << readtest::ErrorText();
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CheckAttrIdInOwner(1, m_pzBody, &pzAttr));
    char* ac = nullptr;
    ASSERT_EQ(0, ax_GetAttrData(pzAttr, 0, &ac));
    EXPECT_STREQ("note", ac);
    void* p = ac;
    // Each string from ax_GetAttrData is freed by the caller, so ac is released before it is used
    // for the next item.
    ax_free(&p);
    ASSERT_EQ(0, ax_GetAttrData(pzAttr, 1, &ac));
    EXPECT_EQ(strLong, std::string(ac)) << "a data item longer than 80 bytes";
    p = ac;
    ax_free(&p);
}

// The connection mode is a setting outside the group read, so ax_insatr has to restore it. The
// test compares with the value found before the read and does not assume what the default is.
TEST_F(AttributeReadTest, LinkAlwaysIsSetForTheLinksAndPutBack)
{
    int bBefore = -1;
    ASSERT_EQ(0, ax_IsLegacyAttributeConnectionMode(&bBefore));
    QrvErrorLogScope zLog;
    KelRecordText z;
    z.Format("       1       5       1       0\n     600\n" AX_RECORD_I8 "\n  9\n", IdOf(m_zCube.vFace[0]));
    ASSERT_EQ(0, Read(z.Text(), 1, m_pzModel, 1)) << readtest::ErrorText();
    int bAfter = -1;
    ASSERT_EQ(0, ax_IsLegacyAttributeConnectionMode(&bAfter));
    EXPECT_EQ(bBefore, bAfter);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[0]}), LinkedTo(1, m_pzModel));
}

// Writes the body with its attributes, reads the block and writes it again; the two texts must
// agree. One attribute is linked to a face and the other, with four data items, to nothing.
TEST_F(AttributeReadTest, AttributesOfABodyBlockReadBackToTheSameBytes)
{
    ax_SwitchWriteAttribute(1);
    AX_ELEMENT* pzAttr = NewAttribute(m_pzBody, 5, {std::string(120, 'd'), "short"});
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[3], pzAttr));
    // A property whose line is longer than the classic 255-byte buffer.
    vuq::KelElementCast::GetQox3Attribute(pzAttr)->AddQox2Property("LONG", std::string(400, 'p').c_str(), 0);
    NewAttribute(m_pzBody, 7, {"a", "b", "c", "d"});
    TypeCubeEdgesAsLines();
    std::string strFirst, strSecond;
    BlockRoundTrip(m_pzBody, &strFirst, &strSecond, "cube_attributes");
    EXPECT_EQ(strFirst, strSecond);
    // Equal texts alone would also result if the writer cut the item the same way both times, so
    // the 120 bytes are looked for in the first text together with their line end.
    EXPECT_NE(std::string::npos, strFirst.find(std::string(120, 'd') + "\n")) << "written whole";
}

// One refused group: the text, the record count passed with it and the code ax_insatr must return.
// acName becomes part of the test's name, so it has to be unique and made of letters and digits.
struct BadAttributeCase {
    const char* acName;
    const char* acText;
    int nCount;
    int iCode;
};

// Takes the cube body and Read from AttributeReadTest and adds the parameter, so the refused
// groups run in the same setting as the accepted ones.
class BadAttributeTest : public AttributeReadTest, public ::testing::WithParamInterface<BadAttributeCase> {};

TEST_P(BadAttributeTest, IsRefusedWithItsCode)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(GetParam().iCode, Read(GetParam().acText, GetParam().nCount, m_pzBody)) << readtest::ErrorText();
}

// Code 2 covers faults inside a record, such as nine codes where the head says ten, or two where
// it says one. Code 9 is a group whose records are good but are followed by another line than the
// closing one. Code 1 is a record count, here 100000 against four bytes of text, refused before a
// record is read.
INSTANTIATE_TEST_SUITE_P(
    Records, BadAttributeTest,
    ::testing::Values(
        // Ten entries: the code line must hold all ten.
        BadAttributeCase{"ACodeLineShort",
                         "       1       5      10       0\n"
                         "     100     100     100     100     100     100     100     100     100\n"
                         "      -1      -1      -1      -1      -1      -1      -1      -1      -1      -1\n  9\n",
                         1, 2},
        BadAttributeCase{"ACodeLineLong",
                         "       1       5       1       0\n     100     100\n      -1\n  9\n", 1, 2},
        BadAttributeCase{"AHeadOfThreeNumbers", "       1       5       1\n  9\n", 1, 2},
        BadAttributeCase{"TextLinesCut", "       1       5       1       3\n     100\n      -1\nonly one\n", 1, 2},
        BadAttributeCase{"CountsBeyondTheFile", "       1       5 9999999 9999999\n  9\n", 1, 2},
        BadAttributeCase{"NoGroupEnd", "       1       5       1       0\n     100\n      -1\n     200       0\n", 1, 9},
        BadAttributeCase{"RecordCountBeyondTheFile", "  9\n", 100000, 1}),
    [](const ::testing::TestParamInfo<BadAttributeCase>& z) { return std::string(z.param.acName); });

} // namespace
