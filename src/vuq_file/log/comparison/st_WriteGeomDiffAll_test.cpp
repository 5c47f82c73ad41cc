// The geometric distance differences of the comparison log, and the
// distance attributes they are read from.
#include "vuq_file/log/comparison/st_WriteGeomDiffAll.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetEdgeDistanceAttrInfo.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetIgnorableEdgeFunc.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An index that ax_getidx leaves unset shows up as "-1" in the expected text, so a failed lookup
// ends in a mismatch and not in a random number.
std::string Id(const void* p)
{
    int32_t i = -1;
    ax_getidx(p, &i);
    return std::to_string(i);
}

// The registered function takes no context argument, so the one object it has to report is handed
// over in this global.
mox::KxmObject* g_pzIgnorable = nullptr;

// Compares by identity: just the object in g_pzIgnorable is reported ignorable, and with a null
// global no real object is.
int TestIgnorable(mox::KxmObject* pz, int* pbIgnorable)
{
    *pbIgnorable = pz == g_pzIgnorable ? 1 : 0;
    return 0;
}

// Tests attach distance attributes to the source and target cubes, collect them with Owned or All,
// pass them to a writer and compare the log body with text built by Entity.
class RkdGeomDiffTest : public rkdtest::RkdModelFixture {
protected:
    // The registered functions and the global outlive the fixture object, so they are cleared
    // here; a later test would otherwise still run with TestIgnorable.
    void TearDown() override
    {
        q3_SetGetIgnorableEdgeFunc(nullptr);
        q3_SetGetIgnorableFaceFunc(nullptr);
        g_pzIgnorable = nullptr;
        rkdtest::RkdModelFixture::TearDown();
    }
    // The attributes of the type owned by the model, in their order.
    std::vector<AX_ELEMENT*> Owned(int iType) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(m_pzModel), iType, &n, &apz));
        // A null array gives an empty vector, whatever count came with it.
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        // Null entries are dropped, so the size checks in the tests count real attributes.
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
        return v;
    }
    // Looks up by type alone, without an owner, and unlike Owned keeps null entries in the result.
    std::vector<AX_ELEMENT*> All(int iType) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeType(iType, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
        return v;
    }
    // A measured edge distance: one sample per distance, the edge parameter
    // 0.25 + 0.25 i, the counterpart's 0.5.
    void MeasuredEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzOther, const std::vector<double>& adDist, int iGroup,
                      int bTarget = 0)
    {
        std::vector<double> adPlace, adDir;
        // A sample takes two place numbers, the edge's parameter and the counterpart's, and three
        // direction numbers. Distances {0.125, 0.5} give the places {0.25, 0.5, 0.5, 0.5}, so the
        // second sample lies at edge parameter 0.5.
        for (size_t i = 0; i < adDist.size(); ++i) {
            adPlace.insert(adPlace.end(), {0.25 + 0.25 * static_cast<double>(i), 0.5});
            adDir.insert(adDir.end(), {0.0, 0.0, 1.0});
        }
        // Kind 3 is the kind with a counterpart and distances. A failed ASSERT leaves just this
        // helper; the calling test runs on and then fails at its own count of attributes.
        ASSERT_EQ(0, ax_SetEdgeDistanceAttr(pzEdge, pzOther, 3, static_cast<int>(adDist.size()), adPlace.data(),
                                            adDir.data(), adDist.data(), iGroup, bTarget));
    }
    // Builds the closed element exactly as the writers print it, with param left out altogether
    // when strParam is empty, as for vertices.
    std::string Entity(const char* acType, _AX_BODY* pzBody, AX_ELEMENT* pz, const std::string& strParam) const
    {
        return "<VuqEntity entityType=\"" + std::string(acType) + "\" bodyVuqId=\"" + Id(pzBody) + "\" vuqId=\"" +
               Id(pz) + "\"" + (strParam.empty() ? "" : " param=\"" + strParam + "\"") + " />\n";
    }
    QrvErrorLogScope m_zErrors;
    // The test framework builds a new fixture object for each test, so a mode set in one test does
    // not carry over into the next.
    AX_RKD_LOG_SETTING m_zSetting{};
};

TEST_F(RkdGeomDiffTest, DistanceAttributesReadBackWhatWasStored)
{
    const double adPlace[3] = {0.1, 0.2, 0.3};
    // Kind 2 has one place number per sample and neither counterpart, directions nor distances.
    ASSERT_EQ(0, ax_SetEdgeDistanceAttr(m_zSource.vEdge[0], nullptr, 2, 3, adPlace, nullptr, nullptr, 7, 0));
    const double adUv[4] = {0.5, 0.5, 0.25, 0.75};
    const double adDir[6] = {0, 0, 1, 1, 0, 0};
    const double adDist[2] = {0.125, 0.5};
    ASSERT_EQ(0, ax_SetFaceDistanceAttr(m_zSource.vFace[0], nullptr, 4, 2, adUv, adDir, adDist, 8));
    // Differs from the accepted call above just in naming a counterpart, which kind 2 refuses with
    // 20.
    EXPECT_EQ(20, ax_SetEdgeDistanceAttr(m_zSource.vEdge[0], m_zTarget.vEdge[0], 2, 3, adPlace, nullptr, nullptr, 7, 0));
    // The reverse case: kind 3 without a counterpart is refused with 30.
    EXPECT_EQ(30, ax_SetEdgeDistanceAttr(m_zSource.vEdge[0], nullptr, 3, 1, adPlace, adDir, adDist, 7, 0));
    EXPECT_EQ(10, ax_SetFaceDistanceAttr(m_zSource.vFace[0], nullptr, 5, 1, adUv, nullptr, nullptr, 7));

    const std::vector<AX_ELEMENT*> apzEdge = Owned(AX_COMP_EDGE_DIST_ATTR);
    // One attribute, although three edge calls were made: the two refused ones must leave nothing
    // behind on the model.
    ASSERT_EQ(1u, apzEdge.size());
    AX_ELEMENT* pzElem = nullptr;
    // Preset to a real edge, so that the null expected below proves that the getter writes this
    // output even when there is no counterpart.
    AX_ELEMENT* pzOther = m_zTarget.vEdge[0];
    int iKind = 0, nPlace = 0, iGroup = 0;
    double *pdPlace = nullptr, *pdDir = nullptr, *pdDist = nullptr;
    ASSERT_EQ(0, ax_GetEdgeDistanceAttrInfo(apzEdge[0], &pzElem, &pzOther, &iKind, &nPlace, &pdPlace, &pdDir, &pdDist,
                                            &iGroup));
    EXPECT_EQ(m_zSource.vEdge[0], pzElem);
    EXPECT_EQ(nullptr, pzOther);
    EXPECT_EQ(2, iKind);
    EXPECT_EQ(3, nPlace);
    EXPECT_EQ(7, iGroup);
    ASSERT_NE(nullptr, pdPlace);
    EXPECT_EQ(0.3, pdPlace[2]);
    EXPECT_EQ(nullptr, pdDir);
    EXPECT_EQ(nullptr, pdDist);
    // The arrays handed out belong to the caller. Only the places were returned here; directions
    // and distances came back null.
    ax_free(reinterpret_cast<void**>(&pdPlace));

    const std::vector<AX_ELEMENT*> apzFace = Owned(AX_COMP_FACE_DIST_ATTR);
    ASSERT_EQ(1u, apzFace.size());
    ASSERT_EQ(0, ax_GetFaceDistanceAttrInfo(apzFace[0], &pzElem, &pzOther, &iKind, &nPlace, &pdPlace, &pdDir, &pdDist,
                                            &iGroup));
    EXPECT_EQ(4, iKind);
    EXPECT_EQ(2, nPlace);
    ASSERT_NE(nullptr, pdDist);
    EXPECT_EQ(0.5, pdDist[1]);
    // Index 3 is the first component of the second sample's direction (1, 0, 0), so this also
    // checks the step of three numbers per sample.
    EXPECT_EQ(1.0, pdDir[3]);
    for (double** pp : {&pdPlace, &pdDir, &pdDist})
        ax_free(reinterpret_cast<void**>(pp));

    // Vertices: a distance below -0.5 reads back as out of range.
    ASSERT_EQ(0, ax_SetVertexDistanceAttr(m_zSource.vVertex[0], 1, 0.5, 1));
    // Both calls pass 0.5, but kind 1 does not keep it: the loop below expects -1.0 for vertex 0
    // and 0.5 for vertex 1.
    ASSERT_EQ(0, ax_SetVertexDistanceAttr(m_zSource.vVertex[1], 2, 0.5, 1));
    // Each attribute is matched through the vertex it names, so the test does not depend on the
    // order in which they are listed.
    for (AX_ELEMENT* pz : All(AX_COMP_VERTEX_DIST_ATTR)) {
        AX_ELEMENT* pzVertex = nullptr;
        double d = 0.0;
        ASSERT_EQ(0, ax_GetVertexDistanceAttr(pz, &pzVertex, &iKind, &d, &iGroup));
        EXPECT_EQ(pzVertex == m_zSource.vVertex[0] ? 1 : 2, iKind);
        EXPECT_EQ(pzVertex == m_zSource.vVertex[0] ? -1.0 : 0.5, d);
    }
}

TEST_F(RkdGeomDiffTest, VerticesWriteTheirDistanceOrOutOfRangeAndAlwaysTheirGroup)
{
    // The limit is -0.5, not zero: -0.4 is still printed as a number, while kind 1 gives
    // "outOfRange" even with a distance of 0.0.
    struct Case {
        int iKind;
        double dDist;
        const char* acDist;
    } const az[] = {{1, 0.0, "outOfRange"}, {2, -0.4, "-0.400000"}, {2, 0.25, "0.250000"}};
    // All three go on the same vertex, with the index as group. Vertices are not merged as edges
    // are, so three elements and a count of 3 are expected.
    for (size_t i = 0; i < 3; ++i)
        ASSERT_EQ(0, ax_SetVertexDistanceAttr(m_zSource.vVertex[6], az[i].iKind, az[i].dDist, static_cast<int>(i)));
    std::vector<AX_ELEMENT*> apz = All(AX_COMP_VERTEX_DIST_ATTR);
    ASSERT_EQ(3u, apz.size());
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteVertexDiffAll(3, apz.data()));
    const std::string str = zLog.Body();
    // Vertex 6 of the source cube is (1, 1, 1).
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NE(std::string::npos,
                  str.find("<DiffVertex dist=\"" + std::string(az[i].acDist) + "\" diffGroup=\"" + std::to_string(i) +
                           "\" >\n<SourceLocalPoint x=\"1.000000\" y=\"1.000000\" z=\"1.000000\" />\n" +
                           Entity("Vertex", m_pzSourceBody, m_zSource.vVertex[6], "") + "</DiffVertex>\n"))
            << az[i].acDist << "\n" << str;
    EXPECT_NE(std::string::npos, str.find("<DiffVertexNum number=\"3\" />\n"));
    // The check of the XML runs just where the tool is installed; elsewhere the test passes on the
    // text comparisons alone.
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST_F(RkdGeomDiffTest, AnEdgeIsWrittenOnceWithItsFarthestAttribute)
{
    // Edge 0: equal largest distances, the first wins. Edge 1: a measured
    // and then an out-of-range attribute, the out-of-range one wins.
    MeasuredEdge(m_zSource.vEdge[0], m_zTarget.vEdge[0], {0.125, 0.5}, 1);
    // Same distance as the best sample of the first attribute, but another counterpart and group,
    // so the output shows which of the two was chosen.
    MeasuredEdge(m_zSource.vEdge[0], m_zTarget.vEdge[1], {0.5}, 2);
    MeasuredEdge(m_zSource.vEdge[1], m_zTarget.vEdge[1], {0.75}, 3);
    const double dFar = 0.5;
    // Out of range has to beat the measured 0.75, so group 4 and no counterpart entity are
    // expected for edge 1.
    ASSERT_EQ(0, ax_SetEdgeDistanceAttr(m_zSource.vEdge[1], nullptr, 2, 1, &dFar, nullptr, nullptr, 4, 0));
    std::vector<AX_ELEMENT*> apz = Owned(AX_COMP_EDGE_DIST_ATTR);
    ASSERT_EQ(4u, apz.size());

    // With bAssembly the expected tags carry diffGroup; the two-sided test leaves it off and its
    // tags have none.
    m_zSetting.bAssembly = 1;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    int nCarried = 0;
    EXPECT_EQ(0, st_WriteEdgeDiffAll(4, apz.data(), m_zSetting, 0, 1, &nCarried));
    // Edge 0 runs from (0, 0, 0) to (1, 0, 0), edge 1 from there to (1, 1, 0).
    EXPECT_EQ("<DiffEdge dist=\"0.500000\" diffGroup=\"1\" >\n" +
                  Entity("Edge", m_pzSourceBody, m_zSource.vEdge[0], "0.500000") +
                  Entity("Edge", m_pzTargetBody, m_zTarget.vEdge[0], "0.500000") +
                  "<SourceLocalPoint x=\"0.500000\" y=\"0.000000\" z=\"0.000000\" />\n</DiffEdge>\n"
                  "<DiffEdge dist=\"outOfRange\" diffGroup=\"4\" >\n" +
                  Entity("Edge", m_pzSourceBody, m_zSource.vEdge[1], "0.500000") +
                  "<SourceLocalPoint x=\"1.000000\" y=\"0.500000\" z=\"0.000000\" />\n</DiffEdge>\n"
                  "<DiffEdgeNum number=\"2\" />\n",
              zLog.Body());
}

// The source call only hands its count on, and the target call adds its own and writes the total.
TEST_F(RkdGeomDiffTest, TwoSidedEdgesShareOneCountAndIgnorableOnlyCountsItsSide)
{
    MeasuredEdge(m_zSource.vEdge[0], m_zTarget.vEdge[0], {0.5}, 1, 0);
    MeasuredEdge(m_zSource.vEdge[1], m_zTarget.vEdge[1], {0.5}, 1, 0);
    // The last argument marks a target-side distance, which is stored under
    // AX_COMP_EDGE_DIST2_ATTR and so collected separately below.
    MeasuredEdge(m_zTarget.vEdge[2], m_zSource.vEdge[2], {0.5}, 1, 1);
    std::vector<AX_ELEMENT*> apzSource = Owned(AX_COMP_EDGE_DIST_ATTR);
    std::vector<AX_ELEMENT*> apzTarget = Owned(AX_COMP_EDGE_DIST2_ATTR);
    ASSERT_EQ(2u, apzSource.size());
    ASSERT_EQ(1u, apzTarget.size());
    m_zSetting.iCompareMode = AX_RKD_MODE_IGNORABLE;
    q3_SetGetIgnorableEdgeFunc(TestIgnorable);
    // TestIgnorable receives the model object, not the element handle, so the object behind the
    // handle is what has to be marked.
    g_pzIgnorable = reinterpret_cast<mox::KxmObjectHeader*>(m_zSource.vEdge[0])->GetObject();

    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    int nCarried = 0;
    EXPECT_EQ(0, st_WriteEdgeDiffAll(2, apzSource.data(), m_zSetting, 0, 0, &nCarried));
    EXPECT_EQ(2, nCarried);
    // Two edges carried over plus one of this call give number 3. The ignorable edge belongs to
    // the source call and only its total is carried, so ignorable is 0 here.
    EXPECT_EQ(0, st_WriteEdgeDiffAll(1, apzTarget.data(), m_zSetting, 1, 1, &nCarried));
    const std::string str = zLog.Body();
    EXPECT_EQ(str.find("<DiffEdgeNum "), str.rfind("<DiffEdgeNum ")) << str; // only the target call counts
    EXPECT_NE(std::string::npos, str.find("<DiffEdge dist=\"0.500000\" ignorable=\"1\" >\n"));
    EXPECT_NE(std::string::npos, str.find("<TargetLocalPoint "));
    // Found at the body's length minus its own length, so the count must be the very last thing
    // written.
    EXPECT_EQ(str.size() - std::string("<DiffEdgeNum number=\"3\" ignorable=\"0\" />\n").size(),
              str.find("<DiffEdgeNum number=\"3\" ignorable=\"0\" />\n"))
        << str;
}

TEST_F(RkdGeomDiffTest, FacesWriteTheFarthestSampleOrEverySampleInTheCadIdMode)
{
    // The source top face is the plane (u, v, 1).
    const double adUv[8] = {0.5, 0.25, 0.1, 0.2, 0.75, 0.5, 0.3, 0.4};
    // The directions have lengths 2 and 4 on purpose. The expected target point is z = 1 + 1.5 *
    // (-1) = -0.5, which needs the direction scaled to unit length; unscaled it would be 1 - 1.5 *
    // 4 = -5.
    const double adDir[6] = {0, 0, 2, 0, 0, -4};
    const double adDist[2] = {0.5, 1.5};
    // Kind 3 takes four place numbers per sample, the source u, v and then the target u, v: the
    // sample with distance 1.5 pairs (0.75, 0.5) with (0.3, 0.4).
    ASSERT_EQ(0, ax_SetFaceDistanceAttr(m_zSource.vFace[1], m_zTarget.vFace[1], 3, 2, adUv, adDir, adDist, 5));
    // A second attribute on the same face, with a nearer sample. By default it adds no element; in
    // the CAD-id mode it adds one.
    ASSERT_EQ(0, ax_SetFaceDistanceAttr(m_zSource.vFace[1], m_zTarget.vFace[1], 3, 1, adUv, adDir, adDist, 6));
    const double adFar[2] = {0.5, 0.5};
    ASSERT_EQ(0, ax_SetFaceDistanceAttr(m_zSource.vFace[0], nullptr, 2, 1, adFar, nullptr, nullptr, 7));
    std::vector<AX_ELEMENT*> apz = Owned(AX_COMP_FACE_DIST_ATTR);
    ASSERT_EQ(3u, apz.size());

    {
        rkdtest::RkdLog zLog;
        ASSERT_TRUE(zLog.Ok());
        EXPECT_EQ(0, st_WriteFaceDiffAll(3, apz.data(), m_zSetting));
        const std::string str = zLog.Body();
        EXPECT_EQ(0u, str.find("<DiffFace dist=\"1.500000\" >\n" +
                               Entity("Face", m_pzSourceBody, m_zSource.vFace[1], "0.750000, 0.500000") +
                               Entity("Face", m_pzTargetBody, m_zTarget.vFace[1], "0.300000, 0.400000") +
                               "<SourceLocalPoint x=\"0.750000\" y=\"0.500000\" z=\"1.000000\" />\n"
                               "<TargetLocalPoint x=\"0.750000\" y=\"0.500000\" z=\"-0.500000\" />\n</DiffFace>\n"))
            << str;
        // The out-of-range face: no target point.
        const size_t nFar = str.find("<DiffFace dist=\"outOfRange\" >\n");
        ASSERT_NE(std::string::npos, nFar) << str;
        // The search starts at the out-of-range face, which is the last one written, so a target
        // point of the top face is not picked up.
        EXPECT_EQ(std::string::npos, str.find("TargetLocalPoint", nFar));
        EXPECT_NE(std::string::npos, str.find("<DiffFaceNum number=\"2\" />\n"));
        if (rkdtest::HasXmlLint()) {
            EXPECT_EQ(0, zLog.Lint());
        }
    }
    m_zSetting.iCompareMode = AX_RKD_MODE_CAD_ID_FACE;
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    EXPECT_EQ(0, st_WriteFaceDiffAll(3, apz.data(), m_zSetting));
    const std::string str = zLog.Body();
    size_t nDiff = 0;
    // The blank after the name keeps "DiffFaceNum" out of the count.
    for (size_t n = str.find("<DiffFace "); n != std::string::npos; n = str.find("<DiffFace ", n + 1))
        ++nDiff;
    EXPECT_EQ(4u, nDiff) << str; // two and one samples of the top face, one of the bottom face
    EXPECT_NE(std::string::npos, str.find("<VuqEntity bodyCadId=\"\" faceCadId=\"\" />\n"));
    // The number counts distinct faces, not elements, so it stays 2 although four "DiffFace" were
    // written.
    EXPECT_NE(std::string::npos, str.find("<DiffFaceNum number=\"2\" />\n"));
}

} // namespace
