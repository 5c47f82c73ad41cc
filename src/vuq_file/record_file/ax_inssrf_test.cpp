// Reading the relation, volume, history and primitive groups: what each
// builds from golden records, and the records refused instead of being
// read in part.
#include "vuq_file/record_file/ax_inssrf.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"

#include <gtest/gtest.h>

namespace {

using readtest::MemoryFile;
using readtest::ReadOutcome;
using readtest::RecordReadFixture;

const char* const s_acBodyHeader = "     104\n       1\n"
                                   "     1.00000E+00     1.00000E+00     1.00000E-02     1.00000E-03     1.00000E-04\n"
                                   "  9\n  99\n";

// Two points, two lines between them, two planes and two faces, one on
// each, bounded by nothing.
const char* const s_acTwoFaces = "     200       2\n"
                                 "       1     201       0       1       1       0      -1\n   0 0 0\n"
                                 "       2     201       0       1       1       0      -1\n   1 0 0\n  9\n"
                                 "     300       2\n"
                                 "       1     302       0       0       0       1       1       0      -1       0\n"
                                 "   0 0 0\n   1 0 0\n"
                                 "       2     302       0       0       0       1       1       0      -1       0\n"
                                 "   1 0 0\n   0 0 0\n  9\n"
                                 "     400       2\n"
                                 "       1     402       0       1       1       0      -1\n   0 0 0\n   1 0 0\n   0 1 0\n"
                                 "       2     402       0       1       1       0      -1\n   0 0 1\n   1 0 0\n   0 1 0\n"
                                 "  9\n";

const char* const s_acFaces = "     601       2\n"
                              "       1       0       1       1       0      -1\n"
                              "       1       0       1       0       0       0       0\n       0\n"
                              "       2       0       1       1       0      -1\n"
                              "       2       0       1       0       0       0       0\n       0\n"
                              "  9\n";

class GroupReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        RecordReadFixture::SetUp();
        ax_SetModelInputNutFileVer(m_pzModel, 2, 7, 0, 0);
        m_pzRead = ReadBody();
    }
    ReadOutcome ReadBlock(const std::string& strGroups)
    {
        const std::string str = s_acBodyHeader + strGroups + "  99\n";
        MemoryFile zFile(str);
        return readtest::ReadBodyBlock(zFile.File(), m_pzRead);
    }
    std::vector<AX_ELEMENT*> List(AX_ELEMENT* p, int iList) { return axtest::BrepListOf(p, iList); }
    static int32_t IdOf(AX_ELEMENT* p)
    {
        int32_t i = 0;
        ax_getidx(p, &i);
        return i;
    }

    _AX_BODY* m_pzRead = nullptr;
};

TEST_F(GroupReadTest, VersionTwoRelationsLinkTheVertices)
{
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(std::string(s_acTwoFaces) + "     501       2\n       1       1       2\n"
                                                               "       2       0       1\n  9\n");
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vEdge = List(m_pzRead, AX_LIST_BODY_EDGE);
    ASSERT_EQ(2u, vEdge.size());
    EXPECT_FALSE(axtest::BrepObjectOf<mox::KxmBrepEdge>(vEdge[0])->GetStartVertex().IsNull());
    EXPECT_TRUE(axtest::BrepObjectOf<mox::KxmBrepEdge>(vEdge[1])->GetStartVertex().IsNull())
        << "a vertex id of 0 links nothing";
}

TEST_F(GroupReadTest, VersionOneRelationsMakeUvCurvesAndMarkSeams)
{
    ax_SetModelInputNutFileVer(m_pzModel, 1, 0, 0, 0);
    ax_SetSwitch(AX_SW_NO_PRT_BND_CHK_ORG, 1);
    // Edge 1 twice on surface 1 (a seam), edge 2 once on each surface; no
    // start vertex for edge 2.
    const ReadOutcome z = ReadBlock(std::string(s_acTwoFaces) +
                                    "     500       2\n"
                                    "       1       1       2       2       1       0\n"
                                    "       1       1\n       1       5\n"
                                    "       2       0       1       2       0       0\n"
                                    "       1       2\n"
                                    "  9\n");
    ax_SetSwitch(AX_SW_NO_PRT_BND_CHK_ORG, 0);
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vEdge = List(m_pzRead, AX_LIST_BODY_EDGE);
    const std::vector<AX_ELEMENT*> vSeam = List(vEdge[0], AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vSeam.size());
    EXPECT_EQ(1, IdOf(vSeam[0]));
    EXPECT_EQ(1, IdOf(vSeam[1]));
    EXPECT_EQ(11, axtest::BrepObjectOf<mox::KxmBrepTEdge>(vSeam[0])->GetBoundaryForVuqInternalUse())
        << "switch 51 moves flags 1 to 4 up by 10";
    EXPECT_EQ(5, axtest::BrepObjectOf<mox::KxmBrepTEdge>(vSeam[1])->GetBoundaryForVuqInternalUse());
    const std::vector<AX_ELEMENT*> vOther = List(vEdge[1], AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vOther.size());
    EXPECT_EQ(0, IdOf(vOther[0])) << "on two surfaces: no seam";
}

TEST_F(GroupReadTest, AVolumeHoldsItsFaceUsesInShells)
{
    QrvErrorLogScope zLog;
    // Two shells of one face use each; line 4 of two numbers gives
    // directions from the signs.
    const ReadOutcome z = ReadBlock(std::string(s_acTwoFaces) + s_acFaces +
                                    "     700       1\n"
                                    "       1       0       1       1      -1       0      30\n"
                                    "     2.00000E-02     1.00000E-03\n"
                                    "Volume one\n"
                                    "       2       2\n"
                                    "       1       1\n"
                                    "       1      -2\n"
                                    "  9\n");
    ASSERT_TRUE(z.Ok()) << z.strStep << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vVolume = List(m_pzRead, AX_LIST_BODY_VOLUME);
    ASSERT_EQ(1u, vVolume.size());
    std::string strName;
    EXPECT_TRUE(vuq::st_RecordTextProperty(vVolume[0], "$Name", &strName));
    EXPECT_EQ("Volume one", strName);
    EXPECT_DOUBLE_EQ(0.02, vuq::st_RecordRealProperty(vVolume[0], "$CoincTol", 0.0));
    const std::vector<AX_ELEMENT*> vShell = List(vVolume[0], AX_LIST_VOLUME_SHELL);
    ASSERT_EQ(2u, vShell.size());
    const std::vector<AX_ELEMENT*> vUse = List(vShell[1], AX_LIST_SHELL_TFACE);
    ASSERT_EQ(1u, vUse.size());
    EXPECT_EQ(-1, axtest::BrepObjectOf<mox::KxmBrepTFace>(vUse[0])->GetDirectionForVuqInternalUse());
    vuq::KelRecordDisplay zDisplay;
    ASSERT_EQ(0, vuq::st_ReadRecordDisplay(vVolume[0], vuq::ST_STYLE_LINE_TYPE, &zDisplay));
    EXPECT_EQ(30, zDisplay.iTransparency);
}

struct BadGroupCase {
    const char* acName;
    const char* acGroup;
    const char* acStep;
    int iCode;
};

class BadGroupTest : public GroupReadTest, public ::testing::WithParamInterface<BadGroupCase> {};

TEST_P(BadGroupTest, IsRefusedWithItsCode)
{
    QrvErrorLogScope zLog;
    const ReadOutcome z = ReadBlock(std::string(s_acTwoFaces) + s_acFaces + GetParam().acGroup);
    EXPECT_EQ(GetParam().acStep, z.strStep);
    EXPECT_EQ(GetParam().iCode, z.iRc) << readtest::ErrorText();
}

INSTANTIATE_TEST_SUITE_P(
    Records, BadGroupTest,
    ::testing::Values(
        BadGroupCase{"ShellSizesBeyondTheUses",
                     "     700       1\n       1       0       1       1      -1       0       0\n"
                     "   0.0 0.0\nV\n       1       1       1\n       3\n       1\n  9\n",
                     "ax_insvol", 1},
        BadGroupCase{"VolumeCut", "     700       1\n       1       0       1       1      -1       0       0\n", "ax_insvol",
                     1},
        BadGroupCase{"RelationWithoutItsNumbers", "     501       1\n       1\n  9\n", "ax_insrel2", 1},
        BadGroupCase{"RelationGroupWithoutItsEnd", "     501       1\n       1       1       2\n", "ax_insrel2", 4},
        // Ending the primitive group at an unknown kind would leave its
        // lines unread.
        BadGroupCase{"UnknownPrimitiveKind", "     800       2\n       1\n     850      -1\n       2\n     899       0\n  9\n",
                     "ax_insprm", 4},
        // A body cut short leaves lines of its record unread.
        BadGroupCase{"PrimitiveBodyCut", "     800       1\n       1\n     805       0\n   1.0 2.0 3.0\n  9\n",
                     "ax_insprm", 6},
        BadGroupCase{"HistoryWithoutItsNumbers", "     900       1\n       1       1\n  9\n", "ax_inshst", 1},
        BadGroupCase{"HistoryCountBeyondTheFile", "     900 9999999\n  9\n", "ax_inshst", 1}),
    [](const ::testing::TestParamInfo<BadGroupCase>& z) { return std::string(z.param.acName); });

TEST_F(GroupReadTest, EmptyPrimitiveAndHistoryGroupsAreRead)
{
    EXPECT_EQ(0, ReadGroupText("  9\n", [](FILE* p) { return ax_insprm(p, 0); }));
    EXPECT_EQ(0, ReadGroupText("  9\n", [](FILE* p) { return ax_inshst(p, 0); }));
}

} // namespace
