// The 102 group and the attribute records: numbering and order of bodies,
// assemblies and instances, golden text, data items written whole, and a
// record that cannot be one line per item refused.
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rectest::Capture;
using rectest::Lines;

// The translation stands in the last column here, while the instance record prints four lines of
// three numbers with the translation as the last line. A test that reads 10, 20, 30 back must
// therefore look at the fourth matrix line, not at a column.
const double s_aadMove[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}, {0, 0, 0, 1}};

// Name lines in the golden text are padded with blanks to 80 characters, so "cube" is followed by
// 76 blanks and an empty name is 80 blanks. The argument must not be longer than 80 characters,
// because 80 - str.size() is unsigned and would wrap.
std::string Name80(const std::string& str)
{
    return str + std::string(80 - str.size(), ' ');
}

class AttributeRecordTest : public rectest::RecordFileFixture {};

TEST_F(AttributeRecordTest, AssemblyGroupGoldenText)
{
    _AX_BODY* pzCube = NewCubeBody();
    NewPatchBody(rectest::PatchKind::Plane);
    SetBodyName(pzCube, "cube");
    // The 7 given here must not show up in the file: the group numbers its records itself, and
    // this assembly ends as 5, after two bodies and two instances.
    _AX_ASSEMBLY* pzTop = AddAssembly(7);
    SetAssemblyName(pzTop, "top");
    NewInstance(pzTop, pzCube, s_aadMove, "first");
    NewInstance(pzTop, pzCube, s_aadMove, "second");
    int nBody = 0, nAssembly = 0, nInstance = 0;
    int iRc = -1;
    const std::string str = Capture(
        [&](FILE* f) { return ax_WriteAllAssemblies(f, &nBody, &nAssembly, &nInstance); }, &iRc);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(2, nBody);
    EXPECT_EQ(1, nAssembly);
    EXPECT_EQ(2, nInstance);
    const std::string strMatrix = "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00\n"
                                  "   0.0000000000000000E+00   1.0000000000000000E+00   0.0000000000000000E+00\n"
                                  "   0.0000000000000000E+00   0.0000000000000000E+00   1.0000000000000000E+00\n"
                                  "   1.0000000000000000E+01   2.0000000000000000E+01   3.0000000000000000E+01\n";
    // The head announces five records: bodies 1 and 2, instances 3 and 4, assembly 5. An instance
    // names the placed element first (1, the cube), and the assembly gives its instance count 2
    // and then the numbers 3 and 4, which are already written at that point.
    EXPECT_EQ("     102       5\n"
              "       1       0\n       0\n" + Name80("cube") + "\n" +
              "       2       0\n       0\n" + Name80("") + "\n" +
              "       3       2\n       1      -1       1       0\n" + Name80("first") + "\n" + strMatrix +
              "       4       2\n       1      -1       1       0\n" + Name80("second") + "\n" + strMatrix +
              "       5       1\n       2\n" + Name80("top") + "\n" + "       3       4\n" + "  9\n",
              str);
    int32_t iId = 0;
    ax_getidx(pzTop, &iId);
    EXPECT_EQ(5, iId) << "the written number stays the assembly's id";
}

TEST_F(AttributeRecordTest, TranslationsInTheOriginalUnit)
{
    _AX_BODY* pzCube = NewCubeBody();
    _AX_ASSEMBLY* pzTop = AddAssembly(1);
    NewInstance(pzTop, pzCube, s_aadMove, "moved");
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 10.0));
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    const std::vector<std::string> v = Lines(Capture([](FILE* f) { return ax_WriteAllAssemblies(f, nullptr, nullptr, nullptr); }));
    // Sixteen lines are the head, 3 for the body, 7 for the instance, 4 for the assembly and the
    // group end. The instance starts at v[4], so its translation is v[10]; 10, 20, 30 divided by
    // the unit 10.0 gives 1, 2, 3.
    ASSERT_EQ(16u, v.size());
    EXPECT_EQ("   1.0000000000000000E+00   2.0000000000000000E+00   3.0000000000000000E+00", v[10]);
}

TEST_F(AttributeRecordTest, ASharedSubAssemblyIsWrittenOnceBeforeItsFirstUse)
{
    _AX_BODY* pzCube = NewCubeBody();
    _AX_ASSEMBLY* pzFirst = AddAssembly(1);
    _AX_ASSEMBLY* pzSecond = AddAssembly(2);
    _AX_ASSEMBLY* pzSub = AddAssembly(3);
    NewInstance(pzSub, pzCube, s_aadMove, "part");
    NewInstance(pzFirst, pzSub, s_aadMove, "in first");
    NewInstance(pzSecond, pzSub, s_aadMove, "in second");
    int nAssembly = 0;
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_WriteAllAssemblies(f, nullptr, &nAssembly, nullptr); }));
    EXPECT_EQ(3, nAssembly);
    // body 1; sub's instance 2, sub 3; first's instance 4, first 5; second's
    // instance 6 (placing 3), second 7.
    ASSERT_EQ("     102       7", v[0]);
    int32_t aiId[3] = {0, 0, 0};
    ax_getidx(pzSub, &aiId[0]);
    ax_getidx(pzFirst, &aiId[1]);
    ax_getidx(pzSecond, &aiId[2]);
    EXPECT_EQ(3, aiId[0]);
    EXPECT_EQ(5, aiId[1]);
    EXPECT_EQ(7, aiId[2]);
    // Counted from the end: one line for the group end, four for the second top, then the seven
    // lines of its instance. The instance therefore starts at size - 12, and its second line,
    // which names the placed element, is at size - 11.
    EXPECT_EQ("       3      -1       1       0", v[v.size() - 11]) << "the second top's instance places 3";
}

TEST_F(AttributeRecordTest, AttributeGoldenTextWithALongDataItem)
{
    NewCubeBody();
    // 100 characters is longer than the 80 of a name line, so a writer that treated data items
    // like names would fail the comparison below.
    const std::string strLong(100, 'd');
    NewAttribute(m_pzModel, 5, {"hello", strLong});
    int nAttr = 0;
    int iRc = -1;
    const std::string str = Capture([&](FILE* f) { return ax_WriteAllAttributes(m_pzModel, f, &nAttr); }, &iRc);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1, nAttr);
    EXPECT_EQ("     103       1\n"
              "       1       5       1       2\n"
              "     100\n"
              "      -1\n"
              "hello\n" +
                  strLong + "\n  9\n",
              str)
        << "the data item is written whole, not cut to 80 bytes";
    // The same attribute is written again under output version 1, where only the group code in the
    // head is looked at: 1000 instead of 103.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    EXPECT_EQ("    1000       1", Lines(Capture([&](FILE* f) { return ax_WriteAllAttributes(m_pzModel, f, nullptr); }))[0]);
}

TEST_F(AttributeRecordTest, ADataItemWithALineBreakIsRefused)
{
    NewCubeBody();
    AX_ELEMENT* pzAttr = NewAttribute(m_pzModel, 5, {"one\ntwo"});
    int iRc = -1;
    // The captured text is empty because the refusal comes before the write, so no partial record
    // reaches the file.
    EXPECT_EQ("", Capture([&](FILE* f) { return ax_wrtatr(f, 1, pzAttr); }, &iRc));
    EXPECT_EQ(AX_ATTR_RC_LINE_BREAK, iRc);
    EXPECT_EQ(22, [&] {
        int i = 0;
        Capture([&](FILE* f) { return ax_WriteAllAttributes(m_pzModel, f, nullptr); }, &i);
        return i;
    }()) << "the group fails instead of holding fewer records than announced";
}

TEST_F(AttributeRecordTest, RelatedElementsAndTheBodyItself)
{
    _AX_BODY* pzBody = NewCubeBody();
    AX_ELEMENT* pzFaceAttr = NewAttribute(m_pzModel, 5, {});
    ASSERT_EQ(0, ax_ForceToAttachAttribute(m_zCube.vFace[2], pzFaceAttr));
    std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtatr(f, 4, pzFaceAttr); }));
    ASSERT_EQ(3u, v.size());
    // The head holds the id, the type, the number of element lists and the number of data items.
    // Here one list follows, with its code 600 and the face's number 3, and no data line, which
    // makes three lines.
    EXPECT_EQ("       4       5       1       0", v[0]);
    EXPECT_EQ("     600", v[1]);
    EXPECT_EQ("       3", v[2]);

    // An attribute of the body related to the body: its top-level
    // elements, here the volume.
    AX_ELEMENT* pzBodyAttr = NewAttribute(pzBody, 5, {"x"});
    ASSERT_EQ(0, ax_ForceToAttachAttribute(pzBody, pzBodyAttr));
    v = Lines(Capture([&](FILE* f) { return ax_wrtatr(f, 1, pzBodyAttr); }));
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ("       1       5       1       1", v[0]);
    EXPECT_EQ("     700", v[1]);
    EXPECT_EQ("       1", v[2]);

    // Without related elements, type 3 has no lists at all.
    AX_ELEMENT* pzPlain = NewAttribute(m_pzModel, 3, {"y"});
    v = Lines(Capture([&](FILE* f) { return ax_wrtatr(f, 2, pzPlain); }));
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ("       2       3       0       1", v[0]);
}

} // namespace
