// The element groups of a body block: renumbering, the UV and UV3D curves
// of the curve group and the face records that refer to them, empty
// volumes, ditto histories, working attributes, and a failing record that
// fails its group.
#include "vuq_file/record_file/ax_WriteBodyData.h"

#include "vuq_file/record_file/RecordFileTestSupport.h"

#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/brep/KxmBrepUVGeom.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using rectest::Capture;
using rectest::Lines;

// Lets each test write a body into a captured FILE and compare the result line by line. The
// expected strings are whole lines with their padding, so a changed column width fails a test just
// as a wrong number does.
class BodyDataTest : public rectest::RecordFileFixture {
protected:
    // The return code comes back through piRc. The tests preset it to -1, so a code that was never
    // delivered cannot pass for the 0 of success.
    static std::vector<std::string> Write(_AX_BODY* pzBody, AX_WRITE_COUNT* pzCount, int* piRc = nullptr)
    {
        return Lines(Capture([&](FILE* f) { return ax_WriteBodyData(pzBody, f, pzCount); }, piRc));
    }
    // Looks for the line anywhere in the block. It suits lines whose position depends on how many
    // lines the earlier groups take; fixed positions are checked by index instead.
    static bool Has(const std::vector<std::string>& v, const char* acLine)
    {
        return std::find(v.begin(), v.end(), acLine) != v.end();
    }
};

TEST_F(BodyDataTest, ElementsAreRenumberedInListOrder)
{
    _AX_BODY* pzBody = NewCubeBody();
    // The ids 7, 9 and 12 have gaps on purpose. Only a writer that numbers by list position gives
    // these three vertices 1, 2 and 3, as the loop below expects.
    ASSERT_EQ(0, ax_setidx(m_zCube.vVertex[0], 7));
    ASSERT_EQ(0, ax_setidx(m_zCube.vVertex[1], 9));
    ASSERT_EQ(0, ax_setidx(m_zCube.vVertex[2], 12));
    AX_WRITE_COUNT zCount{};
    int iRc = -1;
    const std::vector<std::string> v = Write(pzBody, &zCount, &iRc);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(8, zCount.nPoint);
    EXPECT_EQ(12, zCount.nEdgeCurve);
    EXPECT_EQ(0, zCount.nUvCurve) << "switch 44 off";
    EXPECT_EQ(6, zCount.nSurface);
    EXPECT_EQ(6, zCount.nFace);
    EXPECT_EQ(1, zCount.nVolume);
    EXPECT_EQ("     200       8", v[0]);
    EXPECT_EQ("       3     201       0       1       1       0      -1", v[5]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(i + 1, axtest::BrepIdOf(m_zCube.vVertex[i])) << "the written id stays";
    EXPECT_TRUE(Has(v, "     300      12"));
    EXPECT_EQ("  99", v.back());
}

TEST_F(BodyDataTest, UvAndUv3dCurvesFollowTheEdgeCurves)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Plane);
    // One UV curve gets a 3D curve of its own.
    AX_ELEMENT* pzEdge = axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)[0];
    AX_ELEMENT* pzUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)[0];
    // A straight line from (0, 0, 0.5) to (2, 0, 0.5): two points of four numbers each, the last
    // being the weight 1, over the knots 0 0 1 1.
    const double adPoint[8] = {0, 0, 0.5, 1, 2, 0, 0.5, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adPoint, adKnot, 3, 0, &pz3D));
    axtest::BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetUVGeom()->Set3DCurveForVuqInternalUse(pz3D);

    // Both switches are needed: the first brings the four UV curves into the group, the second the
    // one UV3D curve.
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
    ax_SetSwitch(AX_SW_UV3D_WRITE_SWITCH, 1);
    AX_WRITE_COUNT zCount{};
    int iRc = -1;
    std::vector<std::string> v = Write(pzBody, &zCount, &iRc);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(4, zCount.nEdgeCurve);
    EXPECT_EQ(4, zCount.nUvCurve);
    EXPECT_EQ(1, zCount.nUv3dCurve);
    EXPECT_TRUE(Has(v, "     300       9")) << "4 edges, 4 UV curves, 1 UV3D curve";
    // The face: UV level 2, the UV ids 5 to 8 and the UV3D ids (9, or -1
    // where the UV geometry has no 3D curve).
    const auto itFace = std::find(v.begin(), v.end(), "     601       1");
    // The face's other lines are reached by offset from this iterator, so the search must have
    // succeeded before itFace[2], itFace[6] and itFace[7] are read.
    ASSERT_NE(itFace, v.end());
    EXPECT_EQ("       1       4       1       1       1       2       1", itFace[2]);
    // The three kinds of curve share one id sequence in the group: edges 1 to 4, UV curves 5 to 8
    // and the UV3D curve 9.
    EXPECT_EQ("       5       6       7       8", itFace[6]);
    EXPECT_EQ("       9      -1      -1      -1", itFace[7]);

    // At version 2.4 there are no UV3D curves.
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 2, 4, 0, 0));
    // The same body is written again with the switches still on and with zCount still holding 1
    // UV3D curve. The 0 expected below therefore also shows that the counts are set anew by each
    // write.
    v = Write(pzBody, &zCount, &iRc);
    ASSERT_EQ(0, iRc);
    EXPECT_TRUE(Has(v, "     300       8"));
    EXPECT_EQ(0, zCount.nUv3dCurve);
}

TEST_F(BodyDataTest, EmptyVolumesAndDittoHistoriesStayOut)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Cone);
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT* pzEmpty = nullptr;
    // This volume gets no face, so it must show neither in the count nor in the group head: the
    // expected 1 is the cone's own volume.
    ASSERT_EQ(0, ax_addvol3(pzBody, 2, 0, 1, 1, zColor, 0.01, 0.001, "Empty", &pzEmpty));
    // Index 3 marks a history of its own and index 0 in the next call a ditto one. The kept record
    // must still say 3; numbering by position, as for points, would have made it 1.
    _AX_HISTORY* pzOwn = AddHistory(pzBody, 3);
    AddHistory(pzBody, 0);
    pzOwn->iHistoryType = 1;
    AX_WRITE_COUNT zCount{};
    int iRc = -1;
    const std::vector<std::string> v = Write(pzBody, &zCount, &iRc);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(1, zCount.nVolume);
    EXPECT_TRUE(Has(v, "     700       1"));
    EXPECT_EQ(1, zCount.nHistory);
    EXPECT_TRUE(Has(v, "     900       1"));
    EXPECT_TRUE(Has(v, "       3       1       0       0")) << "the history keeps its own index";
}

TEST_F(BodyDataTest, VersionOneNumbersOverAllBodies)
{
    NewCubeBody();
    _AX_BODY* pzSecond = NewPatchBody(rectest::PatchKind::Plane);
    ASSERT_EQ(0, ax_SetModelOutputNutFileVer(m_pzModel, 1, 0, 0, 0));
    int nPoint = 0;
    int iRc = -1;
    const std::vector<std::string> v = Lines(Capture([&](FILE* f) { return ax_WriteAllPoints(f, &nPoint); }, &iRc));
    ASSERT_EQ(0, iRc);
    // The cube has 8 vertices and the plane patch 4. One counter runs over both bodies, so the
    // patch starts at id 9 and the total is 12.
    EXPECT_EQ(12, nPoint);
    EXPECT_EQ("     200      12", v[0]);
    EXPECT_EQ(9, axtest::BrepIdOf(axtest::BrepListOf(pzSecond, AX_LIST_BODY_VERTEX)[0]))
        << "the second body's points continue the first's";
    int nEdge = 0;
    int nUvc = 0;
    const std::vector<std::string> vCurve =
        Lines(Capture([&](FILE* f) { return ax_WriteAllCurves(f, &nEdge, &nUvc); }, &iRc));
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(16, nEdge);
    // The relation group takes its number of edges from the caller, so the curves must be written
    // first. Their nEdge, 12 + 4 = 16, then appears in the relation head.
    const std::vector<std::string> vRelation =
        Lines(Capture([&](FILE* f) { return ax_WriteAllRelation(nEdge, f); }, &iRc));
    ASSERT_EQ(0, iRc);
    EXPECT_EQ("     500      16", vRelation[0]);
}

TEST_F(BodyDataTest, AFailingRecordFailsItsGroup)
{
    _AX_BODY* pzBody = NewPatchBody(rectest::PatchKind::Cylinder);
    // A surface without geometry makes the cylinder's record fail.
    const std::vector<AX_ELEMENT*> vTSur = axtest::BrepListOf(pzBody, AX_LIST_BODY_TSUR);
    ASSERT_FALSE(vTSur.empty());
    // Only the geometry is taken away; the surface element stays in the body's list. It is
    // therefore still counted for the head, and the failure comes only when its record is written.
    axtest::BrepObjectOf<mox::KxmBrepTSurface>(vTSur[0])->GetSurface()->SetSurfaceForVuqInternalUse(nullptr);
    AX_WRITE_COUNT zCount{};
    int iRc = -1;
    const std::vector<std::string> v = Write(pzBody, &zCount, &iRc);
    EXPECT_EQ(23, iRc) << "the surface group";
    ASSERT_FALSE(v.empty());
    // The head of group 400 is the last line in the file: the failed group is neither closed nor
    // followed by another one.
    EXPECT_EQ("     400       1", v.back()) << "no record is skipped after the head";
}

// Working attributes are cleaned before the attribute group: a vertex-surface
// gap mark (a binary record) and a text one are neither written nor kept,
// the note is both. The pipe's relation to its path stays, so that the body
// written again gives the same block.
TEST_F(BodyDataTest, WorkingAttributesStayOutAndPrimitivesKeepTheirElements)
{
    vuq::ax_RegisterKacQox2ElementClass(m_pzSession->GetObjectFamily()->GetRuntimeClassTable());
    _AX_BODY* pzBody = NewCubeBody();
    // ax_addpip is given no body, so the cube is made the current body first. The relation is then
    // found in the cube's attribute list.
    ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
    _AX_PRIMITIVE* pzPipe = nullptr;
    ASSERT_EQ(0, ax_addpip(0, 1, m_zCube.vLoop[2], 0.25, nullptr, &pzPipe));
    const std::vector<AX_ELEMENT*> vRelation = axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE);
    ASSERT_EQ(1u, vRelation.size());
    const double adUv[2] = {0.25, 0.5};
    ASSERT_EQ(0, ax_MarkVtxSurfGap(m_zCube.vVertex[0], m_zCube.vFace[0], 0.001, adUv, nullptr));
    // The two attributes made here differ in type and text. The type 1000045 is cleaned away as a
    // working attribute, while the type 5 below stays with the body.
    NewAttribute(pzBody, 1000045, {"a self-intersection level"});
    AX_ELEMENT* pzNote = NewAttribute(pzBody, 5, {"the note"});
    ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
    AX_WRITE_COUNT zCount{};
    int iRc = -1;
    const std::vector<std::string> v = Write(pzBody, &zCount, &iRc);
    ASSERT_EQ(0, iRc);
    // What remains is the pipe's relation and the note; the gap mark and the self-intersection
    // text are gone.
    EXPECT_EQ(2, zCount.nAttribute);
    EXPECT_TRUE(Has(v, "the note"));
    EXPECT_FALSE(Has(v, "a self-intersection level"));
    // Compares pointers, so the kept attributes must be the very same elements in their old order,
    // not copies.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vRelation[0], pzNote}), axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE));
    // Writing changes the body, since it stores new ids and removes attributes. A second write
    // must still give identical lines, which fails if the first one cut the pipe off from its
    // path.
    EXPECT_EQ(v, Write(pzBody, &zCount, &iRc)) << "the pipe still writes its path";
    EXPECT_EQ(0, iRc);
    int fEmpty = 0;
    // The pipe is taken out of the body's list before it is freed, so that the list does not go on
    // pointing to a deleted element.
    ax_RemoveFromList(pzPipe, AX_LIST_BODY_PRIMITIVE, &fEmpty);
    EXPECT_EQ(0, ax_FreePrimitive(&pzPipe));
}

} // namespace
