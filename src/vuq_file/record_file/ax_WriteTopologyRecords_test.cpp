// Point, relation, face, volume and history records: golden text, the
// version forms, and the flags that decide which lists follow.
#include "vuq_file/record_file/ax_WriteTopologyRecords.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rectest::Capture;
using rectest::Lines;

// The fixture base supplies the model, the cube body and the current ids; the tests compare whole
// record texts caught by Capture, so a changed field width or order shows up at once.
class TopologyRecordTest : public rectest::RecordFileFixture {
protected:
    // Goes from the vertex element to the handle of its point, because ax_wrtpnt takes the point
    // element and not the vertex.
    static AX_ELEMENT* PointOf(AX_ELEMENT* pzVertex)
    {
        return axtest::BrepHandleOf(axtest::BrepObjectOf<mox::KxmBrepVertex>(pzVertex)->GetPoint());
    }
};

// Writes the same point twice. Between the two writes the original unit, switch 43 and the output
// version all change, so the second text differs in the layer field as well as in the coordinates.
TEST_F(TopologyRecordTest, PointGoldenTextScaledByTheOriginalUnit)
{
    NewRecordBody();
    const double ad[3] = {8.0, 0.0, 2.0};
    AX_ELEMENT* pzVertex = nullptr;
    // The vertex is added with 5, but the record begins with 3: the first field is the id passed
    // to ax_wrtpnt.
    ASSERT_EQ(0, ax_AddVertex(5, 0, 1, 1, 0, -1, ad, &pzVertex));
    int iRc = -1;
    EXPECT_EQ("       3     201       0       1       1       0      -1\n"
              "   8.0000000000000000E+00   0.0000000000000000E+00   2.0000000000000000E+00\n",
              Capture([&](FILE* f) { return ax_wrtpnt(f, 3, PointOf(pzVertex)); }, &iRc));
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(0, ax_SetModelOrgUnit(m_pzModel, 4.0));
    // The unit of 4.0 has an effect on the record only together with this switch: 8 / 4 gives 2
    // and 2 / 4 gives 0.5.
    ax_SetSwitch(AX_SW_RESERVE_ORG_UNIT, 1);
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 3, 4, 0, 0));
    EXPECT_EQ("       3     201      -1       1       1       0      -1\n"
              "   2.0000000000000000E+00   0.0000000000000000E+00   5.0000000000000000E-01\n",
              Capture([&](FILE* f) { return ax_wrtpnt(f, 3, PointOf(pzVertex)); }))
        << "divided by 4; the layer -1 from 3.1";
    // Scaling must work on a copy of the coordinates; dividing in place would leave 2.0 here and
    // shrink the model at each output.
    const double* adStored = axtest::BrepObjectOf<mox::KxmBrepVertex>(pzVertex)->GetPoint()->GetCoord();
    EXPECT_EQ(8.0, adStored[0]) << "the model's point stays";
}

// Covers the short form with three fields, a missing end vertex, and the version-1 form with its
// lists.
TEST_F(TopologyRecordTest, RelationsOfBothVersions)
{
    NewCubeBody();
    AX_ELEMENT* pzEdge = m_zCube.vEdge[0];
    EXPECT_EQ("       1       1       2\n", Capture([&](FILE* f) { return ax_wrtrel(f, pzEdge); }));

    // An edge without end vertex.
    const double ad[3] = {5.0, 5.0, 5.0};
    AX_ELEMENT* pzVertex = nullptr;
    ASSERT_EQ(0, ax_AddVertex(20, 0, 1, 1, 0, -1, ad, &pzVertex));
    // Two points of four values, the last one a weight of 1, with four knots for order 2: a
    // straight edge from (5, 5, 5) to (6, 5, 5), starting at the vertex.
    const double adPoint[8] = {5, 5, 5, 1, 6, 5, 5, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    AX_ELEMENT* pzOpen = nullptr;
    ASSERT_EQ(0, ax_CreateEdge2(30, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, 2, 2, adKnot, adPoint, nullptr, &pzOpen));
    // Only the first vertex is given, so the third field of the relation has to be -1.
    ASSERT_EQ(0, ax_AttachVertexToEdge(pzOpen, pzVertex, nullptr));
    // The edge was created with 30 and the vertex with 20. The new numbers 13 and 9 prove that the
    // record takes the current ids, not the ones from creation.
    ASSERT_EQ(0, ax_setidx(pzOpen, 13));
    ASSERT_EQ(0, ax_setidx(pzVertex, 9));
    EXPECT_EQ("      13       9      -1\n", Capture([&](FILE* f) { return ax_wrtrel(f, pzOpen); }));

    // Version 1: the trimmed surfaces of the edge's uv-curves and their
    // boundary flags; with switch 44 their ids too.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    EXPECT_EQ("       1       1       2       2       1       0\n"
              "       1       3\n"
              "       3       1\n",
              Capture([&](FILE* f) { return ax_wrtrel(f, pzEdge); }));
    // The switch turns the last head field from 0 to 1 and adds one line. That line holds 0 0
    // because this test gives the UV curves no ids.
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
    EXPECT_EQ("       1       1       2       2       1       1\n"
              "       1       3\n"
              "       3       1\n"
              "       0       0\n",
              Capture([&](FILE* f) { return ax_wrtrel(f, pzEdge); }));
}

// Checks one cube face in three forms: plain version 2, version 2 with UV ids, and version 1.
// Field 2 of the second line is the number of edges, field 3 the number of loops.
TEST_F(TopologyRecordTest, FaceGoldenText)
{
    NewCubeBody();
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    int iRc = -1;
    EXPECT_EQ("       1       0       1       1       0      -1       0\n"
              "       1       4       1       1       1       0       1\n"
              "       4\n"
              "       1\n"
              "      -4      -3      -2      -1\n"
              "       1       4       2       3\n",
              Capture([&](FILE* f) { return ax_wrtfac(f, 1, pzFace); }, &iRc));
    ASSERT_EQ(0, iRc);
    // With switch 44 the ids of the uv-curves follow the edge ids.
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
    // Counting from 21 keeps the UV ids apart from the edge ids 1 to 4, so a list written in the
    // wrong place cannot pass by chance.
    int32_t iId = 20;
    for (AX_ELEMENT* pzUvc : axtest::BrepListOf(m_zCube.vLoop[0], AX_LIST_LOOP_UVC))
        ASSERT_EQ(0, ax_setidx(pzUvc, ++iId));
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtfac(f, 1, pzFace); }));
    // Six lines before and one more for the UV ids. The size is asserted first because the lines
    // are then read by index.
    ASSERT_EQ(7u, v.size());
    EXPECT_EQ("       1       4       1       1       1       1       1", v[1]) << "UV level 1";
    EXPECT_EQ("      21      22      23      24", v[5]);
    // Version 1: six fields, four, the counts and the signed edges.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    // Switch 44 is still on here, yet the version-1 face has no UV list and ends with the signed
    // edges.
    EXPECT_EQ("       1       0       1       1       0      -1\n"
              "       1       4       1       1\n"
              "       4\n"
              "      -4      -3      -2      -1\n",
              Capture([&](FILE* f) { return ax_wrtfac(f, 1, pzFace); }));
}

// A loop without edges that stands for a vertex may be written only from 2.4 on; an older output
// version has to leave it out of the count and of the lists.
TEST_F(TopologyRecordTest, VertexLoopsFromVersionTwoPointFour)
{
    NewCubeBody();
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_addlop2(pzFace, 99, &pzLoop));
    // The new loop has no edges. Type 2 is what makes it a vertex loop, and it shows as the second
    // entry of the type line.
    axtest::BrepObjectOf<mox::KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(2);
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 4, 0, 0));
    std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_wrtfac(f, 1, pzFace); }));
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ("       1       4       2       1       1       0       1", v[1]);
    EXPECT_EQ("       4       0", v[2]);
    EXPECT_EQ("       1       2", v[3]) << "an outer loop and a vertex loop";
    // The model is unchanged and only the version drops. The record still has six lines, since
    // leaving out the loop shortens the lists without removing a line.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 3, 0, 0));
    v = Lines(Capture([&](FILE* f) { return ax_wrtfac(f, 1, pzFace); }));
    ASSERT_EQ(6u, v.size());
    EXPECT_EQ("       1       4       1       1       1       0       1", v[1]) << "before 2.4: one loop";
    EXPECT_EQ("       1", v[3]);
}

// The sixth field of the first line is the closed state and the empty third line is the name. The
// last line lists the six faces of the cube.
TEST_F(TopologyRecordTest, VolumeGoldenTextAndClosedState)
{
    NewCubeBody();
    AX_ELEMENT* pzVolume = m_zCube.vVolume[0];
    int iRc = -1;
    EXPECT_EQ("       1       0       1       1      -1       1       0\n"
              "    -1.00000E+00    -1.00000E+00\n"
              "\n"
              "       6       1       1\n"
              "       6\n"
              "       1       2       3       4       5       6\n",
              Capture([&](FILE* f) { return ax_wrtvol(f, 1, pzVolume); }, &iRc));
    ASSERT_EQ(0, iRc);
    mox::KxmSmartPtr<mox::KxmBrepShell> pzShell = axtest::BrepObjectOf<mox::KxmBrepShell>(m_zCube.vShell[0]);
    struct Case {
        int32_t iState;
        const char* acFirst;
    };
    // The shell keeps 1 for open (0 closed).
    for (const Case& z : {Case{1, "       1       0       1       1      -1       0       0"},
                          Case{-1, "       1       0       1       1      -1      -1       0"}}) {
        // The record turns the shell's value round: 0 in the shell is written as 1, 1 as 0, while
        // -1 stays -1.
        pzShell->SetOpenCloseForVuqInternalUse(z.iState);
        EXPECT_EQ(z.acFirst, Lines(Capture([&](FILE* f) { return ax_wrtvol(f, 1, pzVolume); }))[0]) << z.iState;
    }
    // From 3.1 the name line is a fixed text.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 3, 1, 0, 0));
    EXPECT_EQ("This record is not used now. (since QOX Ver.3.1)",
              Lines(Capture([&](FILE* f) { return ax_wrtvol(f, 1, pzVolume); }))[2]);
}

// The sign tells the reader which kind of element an operand is: history 4 becomes -4 and
// primitive 7 stays 7.
TEST_F(TopologyRecordTest, HistoriesNegateHistoryOperands)
{
    _AX_BODY* pzBody = NewCubeBody();
    _AX_HISTORY* pzFirst = AddHistory(pzBody, 4);
    _AX_HISTORY* pzSecond = AddHistory(pzBody, 5);
    _AX_PRIMITIVE* pzPrimitive = AddPrimitive(pzBody, 7);
    pzSecond->iHistoryType = 3;
    pzSecond->apzOperand[0] = pzFirst;
    pzSecond->apzOperand[1] = pzPrimitive;
    EXPECT_EQ("       5       3      -4       7\n", Capture([&](FILE* f) { return ax_wrthst(f, 5, pzSecond); }));
    // The first history was given neither a type nor operands, so all three fields after its index
    // are 0.
    EXPECT_EQ("       4       0       0       0\n", Capture([&](FILE* f) { return ax_wrthst(f, 4, pzFirst); }));
}

} // namespace
