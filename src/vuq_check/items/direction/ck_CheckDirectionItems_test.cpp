/*
 * Exercises the two direction checks on small bodies built in memory: cubes, and triangles that
 * meet at one edge. Inconsistency is made by turning a face's use with ax_SetTFaceDirection or by
 * choosing the sense in which a face runs along the shared edge. Results are read back from the
 * records on the body, from the log text and from the printed notes that the fixture collects.
 */
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/ck_DirectionErrorRecords.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "nurbs/zb/er_stack.h"

#include <string>
#include <vector>

namespace {

// Adds capture of printed lines to the common fixture, so that a test can look for a note that
// leaves no entry in m_zLog.
class DirectionItemsTest : public cktest::CheckItemFixture {
protected:
    void SetUp() override
    {
        CheckItemFixture::SetUp();
        // The previous callback and its user pointer are saved before they are replaced, as
        // TearDown has to put both back.
        erGetCallback(&m_pOldUser, &m_pfOld);
        erSetCallback(this, Collect);
    }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, so it is taken out before the fixture goes
        // away; a later print would otherwise write into a dead object.
        erSetCallback(m_pOldUser, m_pfOld);
        CheckItemFixture::TearDown();
    }
    static void Collect(void* pUser, const char* acLine)
    {
        // Appending a null pointer to a std::string is undefined, so a null line counts as empty
        // text.
        static_cast<DirectionItemsTest*>(pUser)->m_sPrinted += acLine != nullptr ? acLine : "";
    }
    // The edges of the records of 151, in record order.
    std::vector<AX_ELEMENT*> FaceDirEdges()
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzAttr : Records(AX_CHECK_FACE_DIR)) {
            AX_ELEMENT* pzEdge = nullptr;
            EXPECT_EQ(0, ck_GetErrorInfoFaceDir(pzAttr, &pzEdge));
            v.push_back(pzEdge);
        }
        return v;
    }
    // A record of 170 on the element, made by hand: the check has no setter.
    AX_ELEMENT* EdgeDirRecord(AX_ELEMENT* pzElement)
    {
        int iMax = 0;
        AX_ELEMENT* pzAttr = nullptr;
        // One above the body's largest attribute id gives an id that is not yet taken there.
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, AX_CHECK_EDGE_DIR, m_pzBody, &pzAttr));
        EXPECT_EQ(0, ax_AttachAttribute(pzElement, pzAttr));
        return pzAttr;
    }

    std::string m_sPrinted;
    void* m_pOldUser = nullptr;
    ER_PRINT_CALLBACK m_pfOld = nullptr;
};

// A closed cube is consistent everywhere; 170 finds nothing either.
TEST_F(DirectionItemsTest, CleanCubeRecordsNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    EXPECT_EQ(0, ck_CheckFaceDirInBody(m_pzBody));
    EXPECT_EQ(0, ck_CheckEdgeDirInBody(m_pzBody));
    EXPECT_TRUE(Records(AX_CHECK_FACE_DIR).empty());
    EXPECT_TRUE(Records(AX_CHECK_EDGE_DIR).empty());
    EXPECT_EQ(0, m_zLog.Count());
}

// The top face used the wrong way round in the shell disagrees with its
// four neighbours: each of its edges is recorded once, and a second run
// leaves the recorded edges alone.
TEST_F(DirectionItemsTest, FaceTurnedInShellRecordsItsEdges)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    // The turn is made on the face's use in the shell, not on the face itself, so the senses of
    // its edges stay as built.
    ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace.at(1), -1));  // the top
    EXPECT_EQ(0, ck_CheckFaceDirInBody(m_pzBody));
    // Edges 4 to 7 of the cube bound the top face; their ids are one higher, which gives 5 to 8 in
    // the log below.
    const std::vector<AX_ELEMENT*> vExpected(z.vEdge.begin() + 4, z.vEdge.begin() + 8);
    EXPECT_EQ(vExpected, FaceDirEdges());
    EXPECT_EQ("   Edge ID[5]\n   Edge ID[6]\n   Edge ID[7]\n   Edge ID[8]\n", Log(AX_CHECK_FACE_DIR));

    EXPECT_EQ(0, ck_CheckFaceDirInBody(m_pzBody));
    // Still four edges and not eight: a recorded edge is passed over on the second run.
    EXPECT_EQ(vExpected, FaceDirEdges());
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckFaceDir(z.vEdge.at(4), &bFound));
    // The flag tells whether this call made a record, so it is 0 even though edge 4 already
    // carries one. Edge 0 below gives 0 for another reason: it does not touch the turned face.
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckFaceDir(z.vEdge.at(0), &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, m_zLog.Count());
}

// Two faces that share an edge, each used once: their senses along the
// edge decide, read against the directions of the faces' uses.
TEST_F(DirectionItemsTest, TwoFacesAtAnEdge)
{
    struct Case {
        const char* acName;
        int iSecondSense;      // the second face's use of the shared edge
        int iSecondDirection;  // the direction of the second face's use
        bool bRecorded;
    };
    // The first face has sense 1 and direction 1. The edge is consistent when sense times
    // direction of the second face is -1: (-1)(1) and (1)(-1) pass, while (1)(1) and (-1)(-1) are
    // recorded.
    const Case aCase[] = {
        {"opposite senses, same use", -1, 1, false},
        {"same sense, same use", 1, 1, true},
        {"same sense, second face turned", 1, -1, false},
        {"opposite senses, second face turned", -1, -1, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A new body for each case keeps the record of an earlier case out of FaceDirEdges.
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({0, 1, 0});
        AX_ELEMENT* v4 = b.AddVertex({0, -1, 0});
        AX_ELEMENT* e12 = b.AddLineEdge(v1, v2);
        AX_ELEMENT* e23 = b.AddLineEdge(v2, v3);
        AX_ELEMENT* e31 = b.AddLineEdge(v3, v1);
        AX_ELEMENT* e24 = b.AddLineEdge(v2, v4);
        AX_ELEMENT* e41 = b.AddLineEdge(v4, v1);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        b.AddPlanarFace(pShell, {{e12, 1}, {e23, 1}, {e31, 1}});
        // Both branches bound the same triangle v1, v2, v4 and differ in the way round. With -1
        // the loop runs v2, v1, v4 and back to v2, otherwise v1, v2, v4 and back to v1, so each
        // closes.
        if (c.iSecondSense < 0)
            b.AddPlanarFace(pShell, {{e12, -1}, {e41, -1}, {e24, -1}});
        else
            b.AddPlanarFace(pShell, {{e12, 1}, {e24, 1}, {e41, 1}});
        // Index 1 is the second face's use, which exists only once that face has been added.
        ASSERT_EQ(0, ax_SetTFaceDirection(b.Handles().vTFace.at(1), c.iSecondDirection));
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckFaceDir(e12, &bFound));
        EXPECT_EQ(c.bRecorded ? 1 : 0, bFound);
        EXPECT_EQ(c.bRecorded ? std::vector<AX_ELEMENT*>{e12} : std::vector<AX_ELEMENT*>{}, FaceDirEdges());
        EXPECT_EQ(0, m_zLog.Count());
    }
}

// Free edges (one UV curve) and a non-manifold edge (three) are passed, and
// so is an edge of a face used twice, with a note of code 0.
TEST_F(DirectionItemsTest, EdgesWithoutAVerdictPass)
{
    {
        SCOPED_TRACE("open box");
        axtest::BrepBodyBuilder b = Builder();
        // Without the top, its four edges belong to one side face each and so have a single UV
        // curve.
        axtest::AddCube(b, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
        EXPECT_EQ(0, ck_CheckFaceDirInBody(m_pzBody));
        EXPECT_TRUE(Records(AX_CHECK_FACE_DIR).empty());
    }
    {
        SCOPED_TRACE("three faces at an edge");
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        AX_ELEMENT* v1 = b.AddVertex({0, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({1, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({0, 1, 0});
        AX_ELEMENT* v4 = b.AddVertex({0, -1, 0});
        AX_ELEMENT* v5 = b.AddVertex({0, 0, 1});
        AX_ELEMENT* e12 = b.AddLineEdge(v1, v2);
        AX_ELEMENT* e23 = b.AddLineEdge(v2, v3);
        AX_ELEMENT* e31 = b.AddLineEdge(v3, v1);
        AX_ELEMENT* e24 = b.AddLineEdge(v2, v4);
        AX_ELEMENT* e41 = b.AddLineEdge(v4, v1);
        AX_ELEMENT* e25 = b.AddLineEdge(v2, v5);
        AX_ELEMENT* e51 = b.AddLineEdge(v5, v1);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        // All three faces run along e12 in the same sense, which for two faces would be recorded;
        // the edge passes because it has three UV curves, not because the senses agree.
        b.AddPlanarFace(pShell, {{e12, 1}, {e23, 1}, {e31, 1}});
        b.AddPlanarFace(pShell, {{e12, 1}, {e24, 1}, {e41, 1}});
        b.AddPlanarFace(pShell, {{e12, 1}, {e25, 1}, {e51, 1}});
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckFaceDir(e12, &bFound));
        EXPECT_EQ(0, bFound);
        EXPECT_TRUE(Records(AX_CHECK_FACE_DIR).empty());
    }
    EXPECT_EQ(0, m_zLog.Count());
    {
        SCOPED_TRACE("a face used twice");
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        const axtest::BrepHandles z = axtest::AddCube(b);
        // The turned top would make edge 4 fail, as in the test above. The second use added next,
        // in another shell, is what leaves the question open.
        ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace.at(1), -1));
        b.AddTFace(z.vFace.at(1), b.AddShell(b.AddVolume()));
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckFaceDir(z.vEdge.at(4), &bFound));
        EXPECT_EQ(0, bFound);
        EXPECT_TRUE(Records(AX_CHECK_FACE_DIR).empty());
        EXPECT_NE(std::string::npos, m_sPrinted.find("can not check consistency of direction"));
        EXPECT_EQ(0, m_zLog.Count());  // printed and cleared
    }
}

// 170 records nothing, whatever the edge; its writer prints the records a
// model brings along and refuses others.
TEST_F(DirectionItemsTest, EdgeDirRecordsNothingAndLogsWhatItFinds)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace.at(1), -1));
    for (AX_ELEMENT* pzEdge : z.vEdge) {
        // Starting from -1 shows that the check itself wrote the 0; an edge that is not to be
        // checked would leave the value alone.
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckEdgeDir(pzEdge, &bFound));
        EXPECT_EQ(0, bFound);
    }
    EXPECT_EQ(0, ck_CheckEdgeDirInBody(m_pzBody));
    EXPECT_TRUE(Records(AX_CHECK_EDGE_DIR).empty());

    EdgeDirRecord(z.vEdge.at(2));
    // The log is taken while the only record of 170 sits on an edge; the next one is put on a
    // face, which the writer refuses.
    EXPECT_EQ("   Edge ID[3]\n", Log(AX_CHECK_EDGE_DIR));
    AX_ELEMENT* pzOnFace = EdgeDirRecord(z.vFace.at(0));
    FILE* pz = std::tmpfile();
    EXPECT_EQ(11, ck_WriteLogEdgeDir(pzOnFace, pz));
    // The stream is tested before the record is read, so a null stream gives 1 even with a record
    // that would give 11.
    EXPECT_EQ(1, ck_WriteLogEdgeDir(pzOnFace, nullptr));
    EXPECT_EQ(1, ck_WriteLogFaceDir(pzOnFace, nullptr));
    EXPECT_EQ(11, ck_WriteLogFaceDir(pzOnFace, pz));  // a record of another check
    std::fclose(pz);
    EXPECT_LT(0, m_zLog.Count());
}

// The driver runs both items through their slots.
TEST_F(DirectionItemsTest, SlotsAreBound)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    ASSERT_EQ(0, ax_SetTFaceDirection(z.vTFace.at(1), -1));
    // Both items are switched on before the driver runs, so the missing records of 170 below come
    // from the check and not from its being left out.
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_DIR, 1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_EDGE_DIR, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ(std::vector<AX_ELEMENT*>(z.vEdge.begin() + 4, z.vEdge.begin() + 8), FaceDirEdges());
    EXPECT_TRUE(Records(AX_CHECK_EDGE_DIR).empty());

    CK_CHECK_FUNC_NONE pf = nullptr;
    EXPECT_EQ(0, ck_GetCheckFuncWithThresholdNone(AX_CHECK_FACE_DIR, &pf));
    // Comparing addresses ties each slot to its own function; a swap of the two items would
    // otherwise show only in the records.
    EXPECT_EQ(&ck_CheckFaceDirInBody, pf);
    EXPECT_EQ(0, ck_GetCheckFuncWithThresholdNone(AX_CHECK_EDGE_DIR, &pf));
    EXPECT_EQ(&ck_CheckEdgeDirInBody, pf);
    CK_WRITE_LOG_FUNC pfLog = nullptr;
    EXPECT_EQ(0, ck_GetFuncToWriteLog(AX_CHECK_FACE_DIR, &pfLog));
    EXPECT_EQ(&ck_WriteLogFaceDir, pfLog);
    EXPECT_EQ(0, ck_GetFuncToWriteLog(AX_CHECK_EDGE_DIR, &pfLog));
    EXPECT_EQ(&ck_WriteLogEdgeDir, pfLog);
}

} // namespace
