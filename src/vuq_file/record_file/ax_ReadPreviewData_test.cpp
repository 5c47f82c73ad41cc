// Reading preview blocks: the body's preview mesh from its point, facet and
// face sub-records, a mesh that is there already kept, and the blocks
// refused.
#include "vuq_file/record_file/ax_ReadPreviewData.h"

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <gtest/gtest.h>

namespace {

using readtest::RecordReadFixture;

const char* const s_acPoints = "       1       2\n"
                               "       4\n"
                               "       1   0.00000000000000E+00   0.00000000000000E+00   0.00000000000000E+00\n"
                               "       2   1.00000000000000E+00   0.00000000000000E+00   0.00000000000000E+00\n"
                               "       3   1.00000000000000E+00   1.00000000000000E+00   0.00000000000000E+00\n"
                               "       4   0.00000000000000E+00   1.00000000000000E+00   0.00000000000000E+00\n";

// Two triangles of the square; the second with a loop of no vertex.
const char* const s_acFacets = "       2       4\n"
                               "       2\n"
                               "       1       1       5       1       1       0       7\n"
                               "       1       3\n"
                               "       1       2       3\n"
                               "       2       2       0       1       1       0      -1\n"
                               "       1       3\n"
                               "       1       3       4\n"
                               "       2       0\n"
                               "\n";

// Kind 6, with two faces. Face 1 announces two polygons and a line with their numbers 1 and 2
// follows; face 2 announces none and has no list line at all, unlike the empty loop in the facets,
// which keeps a blank line.
const char* const s_acFaces = "       3       6\n"
                              "       2\n"
                              "       1       2\n"
                              "       1       2\n"
                              "       2       0\n";

// Gives each test its own body, read before the test starts, and the two helpers the tests share:
// Read feeds a block to that body, Mesh looks at what the body holds afterwards.
class PreviewReadTest : public RecordReadFixture {
protected:
    void SetUp() override
    {
        // This override hides the base fixture's set-up, so it has to be called here, and before
        // ReadBody uses the fixture.
        RecordReadFixture::SetUp();
        m_pzBody = ReadBody();
    }
    // Returns the code of ax_ReadPreviewData for strSub with the closing line added. nCount is
    // passed separately because the block's head line, which would carry it, is not part of the
    // text. bSkip is 0 here, so a block is read past only because the body has a mesh.
    int Read(const std::string& strSub, int nCount, bool* pbAll = nullptr)
    {
        const std::string str = strSub + "  9\n";
        // The fuzz target reads the count from the line before the block.
        const std::string strSeed = std::to_string(nCount) + "\n" + str;
        QrvWriteFuzzSeed("record_reader", SeedName("preview"), uint8_t{4}, strSeed.data(),
                         strSeed.size());
        return ReadGroupText(str, [&](FILE* p) { return ax_ReadPreviewData(m_pzBody, 0, p, nCount); }, pbAll);
    }
    // Null when the body has no mesh, and also when its polygon set is of another class. A failed
    // lookup is noted with EXPECT, since ASSERT cannot be used in a function that returns a value.
    const mox::KxmMeshNPolygonSet* Mesh() const
    {
        mox::KxmPolygonVolume* pz = nullptr;
        EXPECT_EQ(0, ax_GetBodyMeshN(m_pzBody, &pz));
        return pz == nullptr ? nullptr : dynamic_cast<const mox::KxmMeshNPolygonSet*>(pz->GetPolygonSet());
    }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(PreviewReadTest, PointsFacetsAndFacesMakeTheBodysMesh)
{
    QrvErrorLogScope zLog;
    bool bAll = false;
    ASSERT_EQ(0, Read(std::string(s_acPoints) + s_acFacets + s_acFaces, 3, &bAll)) << readtest::ErrorText();
    EXPECT_TRUE(bAll) << "a face of no polygon reads no line; a loop of no vertex reads one";
    const mox::KxmMeshNPolygonSet* pzSet = Mesh();
    // ASSERT ends the test here, before a null set would be dereferenced below.
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(4, pzSet->GetVertexCount());
    EXPECT_EQ(2, pzSet->GetPolygonCount());
    // The face without polygons still counts as a face.
    EXPECT_EQ(2, pzSet->GetFaceCount());
    // Points are numbered from 1: number 3 is the corner (1, 1, 0). Counting from 0 would give (0,
    // 1, 0), which the check of p[0] would catch.
    const mox::KxmPolygonSetPoint p = pzSet->GetVertexCoord(3);
    EXPECT_EQ(1.0, p[0]);
    EXPECT_EQ(1.0, p[1]);
}

// The body starts with a mesh of one point, and the block brings four points and two polygons.
// Still one vertex and no polygon afterwards shows that nothing was merged or replaced, while bAll
// shows that the lines were consumed all the same.
TEST_F(PreviewReadTest, AMeshTheBodyHasIsKeptAndTheBlockReadPast)
{
    const double adPoint[3] = {5, 5, 5};
    static const int iNone = 0;
    ASSERT_EQ(0, ax_SetMeshNFaceWithInnerLoopForBody(m_pzBody, nullptr, 1, adPoint, nullptr, nullptr, 0, &iNone,
                                                     &iNone, &iNone, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr));
    bool bAll = false;
    ASSERT_EQ(0, Read(std::string(s_acPoints) + s_acFacets, 2, &bAll));
    EXPECT_TRUE(bAll);
    EXPECT_EQ(1, Mesh()->GetVertexCount());
    EXPECT_EQ(0, Mesh()->GetPolygonCount());
}

// Kinds 1, 0, 3 and 5 are accepted but have no lines after their heads, so four heads in a row are
// a complete block and no mesh comes of it. Kind 7, among the refused blocks below, is the
// contrast.
TEST_F(PreviewReadTest, SubRecordsWithoutBodiesAreTheirHeadsAlone)
{
    ASSERT_EQ(0, Read("       1       1\n       2       0\n       3       3\n       4       5\n", 4));
    EXPECT_EQ(nullptr, Mesh());
}

// strText again lacks the closing line; iCode is the code of the whole block, not the finer one of
// the sub-record reader.
struct BadPreviewCase {
    const char* acName;
    std::string strText;
    int nCount;
    int iCode;
};

class BadPreviewTest : public PreviewReadTest, public ::testing::WithParamInterface<BadPreviewCase> {};

TEST_P(BadPreviewTest, IsRefusedWithItsCode)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(GetParam().iCode, Read(GetParam().strText, GetParam().nCount)) << readtest::ErrorText();
}

// The code tells which sub-record failed: 22 points, 24 facets, 25 faces. Point numbers 9 and 0
// both fall outside 1 to 4, and polygon number 5 outside 1 to 2. PointsCut promises four points
// and has one, so the closing line turns up where point 2 is due. In the last case the count of 1
// is used up by the points, and the facet head stands where the closing line must be, hence 51.
// GoogleTest needs each name to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BadPreviewTest,
    ::testing::Values(
        BadPreviewCase{"FacetsBeforePoints", s_acFacets, 1, 24},
        BadPreviewCase{"UnknownKind", "       1       7\n", 1, 29},
        BadPreviewCase{"APointNumberBeyondThePoints",
                       std::string(s_acPoints) + "       2       4\n       1\n"
                                                 "       1       1       5       1       1       0       7\n"
                                                 "       1       3\n       1       2       9\n",
                       2, 24},
        BadPreviewCase{"APointNumberOfZero",
                       std::string(s_acPoints) + "       2       4\n       1\n"
                                                 "       1       1       5       1       1       0       7\n"
                                                 "       1       3\n       0       2       3\n",
                       2, 24},
        BadPreviewCase{"APolygonNumberBeyondThePolygons",
                       std::string(s_acPoints) + s_acFacets + "       3       6\n       1\n       1       1\n       5\n",
                       3, 25},
        BadPreviewCase{"PointsCut", "       1       2\n       4\n       1   0.0 0.0 0.0\n", 1, 22},
        BadPreviewCase{"APointCountBeyondTheFile", "       1       2\n 9999999\n", 1, 22},
        BadPreviewCase{"MoreSubRecordsThanTheHead", std::string(s_acPoints) + "       2       5\n", 1, 51}),
    [](const ::testing::TestParamInfo<BadPreviewCase>& z) { return std::string(z.param.acName); });

TEST_F(PreviewReadTest, APointPreviewReadsBackToTheSameBytes)
{
    ax_SetSwitch(AX_SW_WRITE_PREVIEW_DATA, 1);
    _AX_BODY* pzCube = NewCubeBody();
    TypeCubeEdgesAsLines();
    // The second point has three different coordinates, so that exchanged axes can show in the
    // text.
    const double adPoint[6] = {0, 0, 0, 1, 2, 3};
    static const int iNone = 0;
    ASSERT_EQ(0, ax_SetMeshNFaceWithInnerLoopForBody(pzCube, nullptr, 2, adPoint, nullptr, nullptr, 0, &iNone, &iNone,
                                                     &iNone, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr));
    std::string strFirst, strSecond;
    BlockRoundTrip(pzCube, &strFirst, &strSecond, "cube_preview");
    // Without this check the test would also pass if the preview block were absent from both
    // texts.
    EXPECT_NE(std::string::npos, strFirst.find("     105       2\n"));
    EXPECT_EQ(strFirst, strSecond);
}

} // namespace
