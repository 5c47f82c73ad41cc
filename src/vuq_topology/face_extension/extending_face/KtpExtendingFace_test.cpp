// The trim-info attribute and the extending face on the unit cube: the
// attribute's id and lists, the direction mapping of trimming edges, the
// edges' use as seen from the edge, and the extending face's state and
// refusals.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ax_HandleExtendFaceTrimInfoAttr.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using axtest::BrepIdOf;
using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

// Holds an edge id rather than a pointer, so an expected list can be written as plain numbers. On
// the cube an edge's id is its index plus one: Edge(0) has id 1.
struct DirectedId {
    int32_t iEdge;
    int iDir;
    bool operator==(const DirectedId& o) const { return iEdge == o.iEdge && iDir == o.iDir; }
};

// Keeps the order of the input, so comparing the result also checks the order in which the edges
// were read back.
std::vector<DirectedId> IdsOf(const std::vector<KtpDirectedEdge>& vz)
{
    std::vector<DirectedId> v;
    for (const KtpDirectedEdge& z : vz)
        v.push_back({BrepIdOf(z.GetEdge()), z.m_iDirection});
    return v;
}

// The message of what the call throws, empty when it does not.
template <class F>
std::string ThrownText(F&& f)
{
    // Only KxuException is turned into text. Another exception type passes through and fails the
    // test. An empty result therefore means that nothing was thrown, provided the message itself
    // is not empty.
    try {
        f();
    } catch (KxuException& e) {
        return e.GetMessage();
    }
    return std::string();
}

// Every test works on the fixture's cube, and Face and Edge take indices into its lists, not ids.
class TrimInfoAttrTest : public axtest::RepairStepCubeFixture {
protected:
    // Checked access through at() makes a wrong index throw; a negative one becomes a huge size_t
    // and throws as well.
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i)); }
    // Uses EXPECT and not ASSERT because the fatal form returns without a value, which a function
    // with a result cannot do. After a failure the caller may get null.
    AX_ELEMENT* NewAttr()
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateExtendFaceTrimInfoAttr(Face(0), &pzAttr));
        EXPECT_NE(pzAttr, nullptr);
        return pzAttr;
    }
};

TEST_F(TrimInfoAttrTest, NewAttributeTakesTheNextIdAndHoldsNothing)
{
    // The highest id is read before anything is created, so the expected ids follow from the body
    // instead of being fixed numbers.
    int iMax = -1;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    AX_ELEMENT* pzAttr = NewAttr();
    EXPECT_EQ(BrepIdOf(pzAttr), iMax + 1);
    AX_ELEMENT* pzSecond = NewAttr();
    EXPECT_EQ(BrepIdOf(pzSecond), iMax + 2);

    // Earlier contents of the callers' vectors are replaced.
    std::vector<KtpDirectedEdge> vzTrim{KtpDirectedEdge(Edge(0), 1)};
    // Both vectors go in filled, so that finding them empty afterwards proves they were cleared
    // and not merely left alone.
    std::vector<AX_ELEMENT*> vpzSSI{Edge(1)};
    EXPECT_EQ(0, ax_GetExtendFaceTrimInfoData(pzAttr, &vzTrim, &vpzSSI));
    EXPECT_TRUE(vzTrim.empty());
    EXPECT_TRUE(vpzSSI.empty());
    // Either output may be null when the caller does not want it; here neither list is asked for.
    EXPECT_EQ(0, ax_GetExtendFaceTrimInfoData(pzAttr, nullptr, nullptr));
    EXPECT_EQ(0, ax_ClearExtendFaceTrimInfoSSIEdges(pzAttr));  // never had any
    for (AX_ELEMENT* pzEdge : m_zCube.vEdge)
        EXPECT_FALSE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(pzEdge));
}

TEST_F(TrimInfoAttrTest, TrimmingEdgesReadBackForwardFirstAndAreReplaced)
{
    AX_ELEMENT* pzAttr = NewAttr();
    // Stored entries use edge indices, read ones use ids. In the first case indices 0, 1, 2 with
    // directions 1, -1, 1 come back as ids 1 and 3 (along), then id 2 (against). Within each group
    // the stored order is kept.
    const struct {
        const char* acName;
        std::vector<std::pair<int, int>> vStored;  // edge index, direction
        std::vector<DirectedId> vRead;             // by edge id
    } aCase[] = {
        {"along, against, along", {{0, 1}, {1, -1}, {2, 1}}, {{1, 1}, {3, 1}, {2, -1}}},
        {"any direction but 1 is against", {{4, 1}, {5, -1}, {6, 0}}, {{5, 1}, {6, -1}, {7, -1}}},
        {"empty removes all", {}, {}},
    };
    // One attribute serves all the cases, so each pass also shows that the edges of the pass
    // before are gone. The last case starts from three stored edges and must end with none.
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<KtpDirectedEdge> vz;
        for (const auto& z : c.vStored)
            vz.emplace_back(Edge(z.first), z.second);
        EXPECT_EQ(0, ax_SetExtendFaceTrimInfoTrimEdges(pzAttr, vz));
        std::vector<KtpDirectedEdge> vzRead;
        EXPECT_EQ(0, ax_GetExtendFaceTrimInfoData(pzAttr, &vzRead, nullptr));
        EXPECT_EQ(IdsOf(vzRead), c.vRead);
    }
}

TEST_F(TrimInfoAttrTest, SsiAndTrimmingEdgesMakeAnEdgeUsed)
{
    AX_ELEMENT* pzAttr = NewAttr();
    // Adding an empty list succeeds and leaves no trace in the list read back below.
    EXPECT_EQ(0, ax_AddExtendFaceTrimInfoSSIEdges(pzAttr, {}));
    EXPECT_EQ(0, ax_AddExtendFaceTrimInfoSSIEdges(pzAttr, {Edge(3), Edge(0)}));
    EXPECT_EQ(0, ax_AddExtendFaceTrimInfoSSIEdges(pzAttr, {Edge(7)}));
    std::vector<AX_ELEMENT*> vpzSSI;
    EXPECT_EQ(0, ax_GetExtendFaceTrimInfoData(pzAttr, nullptr, &vpzSSI));
    // Successive calls append, and the order of adding is kept: 3, 0, then 7, not sorted by index.
    EXPECT_EQ(vpzSSI, (std::vector<AX_ELEMENT*>{Edge(3), Edge(0), Edge(7)}));
    EXPECT_EQ(0, ax_SetExtendFaceTrimInfoTrimEdges(pzAttr, {KtpDirectedEdge(Edge(5), -1)}));

    // The attribute is found from the edges it relates, and from no other.
    EXPECT_EQ(axtest::MarksOf(Edge(3), AX_ATTR_EXTEND_FACE_TRIM_INFO), std::vector<AX_ELEMENT*>{pzAttr});
    // Edges 0, 3 and 7 count as used through the SSI list, edge 5 through the trimming list.
    for (int i : {0, 3, 5, 7})
        EXPECT_TRUE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(Edge(i))) << i;
    EXPECT_FALSE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(Edge(1)));

    // Cleared SSI edges no longer count; the trimming edge still does.
    EXPECT_EQ(0, ax_ClearExtendFaceTrimInfoSSIEdges(pzAttr));
    EXPECT_EQ(0, ax_GetExtendFaceTrimInfoData(pzAttr, nullptr, &vpzSSI));
    EXPECT_TRUE(vpzSSI.empty());
    for (int i : {0, 3, 7})
        EXPECT_FALSE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(Edge(i))) << i;
    EXPECT_TRUE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(Edge(5)));
}

TEST_F(TrimInfoAttrTest, RefusalsAreLoggedUnderTheFunctionsName)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CreateExtendFaceTrimInfoAttr(Face(0), nullptr));
    EXPECT_TRUE(zLog.Has("ax_CreateExtendFaceTrimInfoAttr", "ppzAttr"));
    // A face is put in the output first, so the null found after the refused call shows that the
    // output is reset on failure.
    AX_ELEMENT* pzAttr = Face(0);
    EXPECT_EQ(99, ax_CreateExtendFaceTrimInfoAttr(nullptr, &pzAttr));
    EXPECT_EQ(pzAttr, nullptr);
    EXPECT_TRUE(zLog.Has("ax_CreateExtendFaceTrimInfoAttr", "ax_GetElementBody"));

    // A face is no attribute.
    std::vector<AX_ELEMENT*> vpz;
    // Each accessor checks the type of the element it is given and returns 99 for a face, even
    // when the edge list is empty.
    EXPECT_EQ(99, ax_GetExtendFaceTrimInfoData(Face(0), nullptr, &vpz));
    EXPECT_EQ(99, ax_AddExtendFaceTrimInfoSSIEdges(Face(0), {Edge(0)}));
    EXPECT_EQ(99, ax_ClearExtendFaceTrimInfoSSIEdges(Face(0)));
    EXPECT_EQ(99, ax_SetExtendFaceTrimInfoTrimEdges(Face(0), {}));
    EXPECT_TRUE(zLog.Has("ax_SetExtendFaceTrimInfoTrimEdges", ""));
    // A null edge is simply answered with false, while the functions above refuse with a code.
    EXPECT_FALSE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(nullptr));
}

TEST_F(TrimInfoAttrTest, ExtendingFaceStartsEmptyAndKeepsItsRun)
{
    int iMax = -1;
    // Constructing the face creates its attribute at once, which is why the highest id is read
    // before that.
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMax));
    KtpExtendingFace zFace(Face(2));
    EXPECT_EQ(zFace.GetFace(), Face(2));
    EXPECT_EQ(BrepIdOf(zFace.GetTrimInfoAttr()), iMax + 1);
    EXPECT_EQ(zFace.GetTrimStatus(), KtpExtendingFace::TRIM_STATUS_UNDETERMINED);
    EXPECT_FALSE(zFace.GetTryCurveFlag());
    EXPECT_EQ(zFace.GetIntTryPos(0), nullptr);
    EXPECT_EQ(zFace.GetIntTryPos(1), nullptr);
    std::vector<AX_ELEMENT*> vpzSSI{Edge(0)};
    zFace.GetSSIEdges(&vpzSSI);
    EXPECT_TRUE(vpzSSI.empty());
    std::vector<KtpDirectedEdge> vzTrim;
    zFace.GetTrimEdges(&vzTrim);
    EXPECT_TRUE(vzTrim.empty());
    int nEdge = -1;
    // The count is delivered twice, as the return value and through the pointer.
    EXPECT_EQ(0, zFace.GetEdges(&nEdge));
    EXPECT_EQ(nEdge, 0);
    EXPECT_EQ(zFace.GetStartVertex(), nullptr);

    // The front face's loop v1 v2 v6 v5 from edge 0 along, then edge 9.
    zFace.AddEdge(KtpDirectedEdge(Edge(0), 1));
    // Edge 0 runs from v1 to v2 and edge 9 from v2 to v6, so the run starts at vVertex[0] and ends
    // at vVertex[5].
    zFace.AddEdge(KtpDirectedEdge(Edge(9), 1));
    AX_ELEMENT** apzEdge = nullptr;
    int32_t* aiDir = nullptr;
    // GetEdges allocates both arrays and the caller must release them with ax_free.
    EXPECT_EQ(2, zFace.GetEdges(&nEdge, &apzEdge, &aiDir));
    ASSERT_NE(apzEdge, nullptr);
    ASSERT_NE(aiDir, nullptr);
    EXPECT_EQ(apzEdge[0], Edge(0));
    EXPECT_EQ(apzEdge[1], Edge(9));
    EXPECT_EQ(aiDir[0], 1);
    EXPECT_EQ(aiDir[1], 1);
    // ax_free takes the address of a void pointer, so each typed array is passed through pv.
    void* pv = apzEdge;
    ax_free(&pv);
    pv = aiDir;
    ax_free(&pv);
    // Only the count when no array is asked for.
    EXPECT_EQ(2, zFace.GetEdges(&nEdge, nullptr, nullptr));
    EXPECT_EQ(zFace.GetStartEdge(), KtpDirectedEdge(Edge(0), 1));
    EXPECT_EQ(zFace.GetEndEdge(), KtpDirectedEdge(Edge(9), 1));
    EXPECT_EQ(zFace.GetStartVertex(), m_zCube.vVertex[0]);
    EXPECT_EQ(zFace.GetEndVertex(), m_zCube.vVertex[5]);

    // Setting a try position clears the try-curve flag.
    zFace.SetTryCurveFlag(true);
    // Even a null position clears the flag, so the flag has to be set after the position.
    zFace.SetIntTryPos(1, nullptr);
    EXPECT_FALSE(zFace.GetTryCurveFlag());

    // A copy shares the attribute.
    KtpExtendingFace zCopy = zFace;
    // Edges added through the copy are seen through the original, and the trimming edges set on
    // the original are seen through the copy.
    zCopy.AddSSIEdges({Edge(4)});
    zFace.GetSSIEdges(&vpzSSI);
    EXPECT_EQ(vpzSSI, std::vector<AX_ELEMENT*>{Edge(4)});
    zFace.SetTrimEdges({KtpDirectedEdge(Edge(0), 1), KtpDirectedEdge(Edge(4), -1)});
    zCopy.GetTrimEdges(&vzTrim);
    EXPECT_EQ(IdsOf(vzTrim), (std::vector<DirectedId>{{1, 1}, {5, -1}}));
    zFace.ClearSSIEdges();
    zCopy.GetSSIEdges(&vpzSSI);
    EXPECT_TRUE(vpzSSI.empty());

    // Deleting the attribute also cuts its relation to the edges, so neither the trimming edge 0
    // nor the former SSI edge 4 leads to it any more.
    zFace.DeleteTrimInfoAttr();
    EXPECT_EQ(zFace.GetTrimInfoAttr(), nullptr);
    EXPECT_FALSE(ax_IsEdgeUsedAsTrimEdgeInExtendFace(Edge(0)));
    EXPECT_TRUE(axtest::MarksOf(Edge(4), AX_ATTR_EXTEND_FACE_TRIM_INFO).empty());
    zFace.DeleteTrimInfoAttr();  // nothing left to delete
}

TEST_F(TrimInfoAttrTest, ExtendingFaceRefusesBadIndicesAndEmptyRuns)
{
    QrvErrorLogScope zLog;
    KtpExtendingFace zFace(Face(0));
    // The message is the text of the failed condition itself. The indices 2 and -1 lie just
    // outside the two allowed values.
    EXPECT_EQ(ThrownText([&] { zFace.GetIntTryPos(2); }), "i == 0 || i == 1");
    EXPECT_EQ(ThrownText([&] { zFace.SetIntTryPos(-1, nullptr); }), "i == 0 || i == 1");
    EXPECT_TRUE(zLog.Has("KtpExtendingFace::SetIntTryPos", "i == 0 || i == 1"));
    EXPECT_EQ(ThrownText([&] { zFace.GetStartEdge(); }), "nEdge > 0");
    EXPECT_EQ(ThrownText([&] { zFace.GetEndEdge(); }), "nEdge > 0");
    EXPECT_EQ(ThrownText([&] { zFace.GetEdges(nullptr); }), "pnEdge != 0");
    // The constructor throws when the attribute cannot be created, and its message names the call
    // that failed.
    EXPECT_EQ(ThrownText([&] { KtpExtendingFace zBad(nullptr); }), "ax_CreateExtendFaceTrimInfoAttr");
    EXPECT_TRUE(zLog.Has("KtpExtendingFace::KtpExtendingFace", "ax_CreateExtendFaceTrimInfoAttr"));
}

TEST_F(TrimInfoAttrTest, DumpsWriteTheirFilesInTheWorkingDirectory)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    char acOld[4096];
    ASSERT_NE(getcwd(acOld, sizeof acOld), nullptr);
    // The dumps use fixed relative names, so the working directory is moved to the test directory
    // before they run.
    ASSERT_EQ(0, chdir(zDir.Path().c_str()));
    KtpExtendingFace zFace(Face(0));
    zFace.AddSSIEdges({Edge(0), Edge(1)});
    zFace.SetTrimEdges({KtpDirectedEdge(Edge(2), -1)});
    zFace.DumpSSIEdges();
    zFace.DumpTrimEdges();
    struct stat zStat;
    // The names are relative here too, so both files must be looked up before the old directory is
    // restored.
    EXPECT_EQ(0, stat("SSIEdges.qox", &zStat));
    EXPECT_GT(zStat.st_size, 0);
    EXPECT_EQ(0, stat("TrimEdges.qox", &zStat));
    EXPECT_GT(zStat.st_size, 0);
    // The working directory belongs to the whole process, and later tests would otherwise run in
    // the wrong place. The checks since the change are EXPECTs, so their failures still reach this
    // line.
    ASSERT_EQ(0, chdir(acOld));
}

} // namespace
