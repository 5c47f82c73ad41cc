// Bodies that face merging changed go through the neutral file: the cube
// whose front top edge was three edges and is one again, and the cube whose
// top strips were merged, are written, read into a model of their own with
// the same counts and vertices, and written again to the same bytes.
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFaces.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "file-package/QvFilePackageExtractor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class FaceMergeNeutralFileTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    }
    degentest::TiledTopBox Box(const std::vector<degentest::TopTile>& vTile)
    {
        m_pzCube = ReadBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzCube));
        axtest::BrepBodyBuilder b(m_pzCube);
        degentest::TiledTopBox z = degentest::AddTiledTopBox(b, vTile);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzCube));
        // Typed as a read types them.
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzCube, AX_LIST_BODY_EDGE))
            ac_SetNbcType(axtest::BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve()->GetGeometryPtr(), NW_TYPE_LINE);
        return z;
    }
    // Written, read into a second model and written from there: the same
    // counts, vertices and bytes.
    void ExpectRoundTrip()
    {
        SetVersionSwitches(2, 7);
        int iRc = -1;
        std::string strPath;
        const std::string strFirst = WriteQoxFile(&iRc, &strPath);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        const std::array<int, 7> aiCounts = axtest::BodyCounts(m_pzCube);
        const std::vector<std::array<double, 3>> vPoints = axtest::VertexPoints(m_pzCube);
        EnterSecondModel();
        {
            QrvErrorLogScope zLog;
            ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        }
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vBody.size());
        _AX_BODY* pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
        EXPECT_EQ(aiCounts, axtest::BodyCounts(pzRead));
        EXPECT_EQ(vPoints, axtest::VertexPoints(pzRead));
        SetVersionSwitches(2, 7);
        const std::string strSecond = WriteQoxFile(&iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        EXPECT_EQ(strFirst, strSecond);
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        LeaveSecondModel();
    }
    _AX_BODY* m_pzCube = nullptr;
};

TEST_F(FaceMergeNeutralFileTest, SimplifiedChainRoundTrips)
{
    Box({{{{0, 0}, {1.0 / 3, 0}, {2.0 / 3, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    std::vector<AX_ELEMENT*> vChain;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(m_pzCube, AX_LIST_BODY_EDGE)) {
        AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]));
        bool bOn = true;
        for (AX_ELEMENT* pVertex : apVertex) {
            double ad[3] = {0, 0, 0};
            ASSERT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
            bOn = bOn && std::fabs(ad[1]) < 1e-12 && std::fabs(ad[2] - 1.0) < 1e-12;
        }
        if (bOn)
            vChain.push_back(pEdge);
    }
    ASSERT_EQ(3u, vChain.size());
    ASSERT_EQ(0, sp_SimplifyEdgesOnSameFaces(3, vChain.data(), 0.01, -1.0));
    EXPECT_EQ(12u, axtest::BrepListOf(m_pzCube, AX_LIST_BODY_EDGE).size());
    ExpectRoundTrip();
}

TEST_F(FaceMergeNeutralFileTest, MergedStripsRoundTrip)
{
    const degentest::TiledTopBox z =
        Box({{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}}, {{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}, {}}});
    geotest::SurfacePtr pzTop = geotest::Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pzAttr = nullptr;
    {
        QrvErrorLogScope zLog;
        const int iRc = sp_CreateMergeableFaces(2, z.vTile.data(), pzTop.get(), &pzAttr);
        if (iRc == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "the mergeable-faces attribute is not built in this tree";
        ASSERT_EQ(0, iRc);
    }
    ASSERT_EQ(0, sp_MergeMergeableFaces(pzAttr));
    EXPECT_EQ(6u, axtest::BrepListOf(m_pzCube, AX_LIST_BODY_FACE).size());
    ExpectRoundTrip();
}

// The face ids and the raw records of a mergeable-faces attribute, as the
// reader gives them back.
struct MergeableRecords {
    std::vector<int> vFaceId;
    std::vector<std::string> vRecord;
    bool operator==(const MergeableRecords& z) const { return vFaceId == z.vFaceId && vRecord == z.vRecord; }
};

MergeableRecords ReadMergeable(AX_ELEMENT* pzAttr)
{
    MergeableRecords z;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, &nFace, &apzFace, &pzSurface)) << readtest::ErrorText();
    for (int i = 0; i < nFace; ++i)
        z.vFaceId.push_back(axtest::BrepIdOf(apzFace[i]));
    void* pv = apzFace;
    ax_free(&pv);
    EXPECT_NE(nullptr, pzSurface);
    nfFreNbf(&pzSurface);
    int nData = 0;
    EXPECT_EQ(0, ax_GetAttrDataLen(pzAttr, &nData));
    for (int i = 0; i < nData; ++i) {
        char ac[AX_ATTR_RECORD_LENGTH + 1] = {};
        EXPECT_EQ(0, ax_GetAttrData2(pzAttr, i, AX_ATTR_RECORD_LENGTH, ac));
        z.vRecord.emplace_back(ac, AX_ATTR_RECORD_LENGTH);
    }
    return z;
}

// The members of a package by id.
std::map<std::string, std::string> PackageMembers(const std::string& strPath)
{
    std::map<std::string, std::string> map;
    QvFilePackageExtractorOption zOption;
    QvFilePackageExtractor zExtractor(strPath.c_str());
    EXPECT_EQ(0, zExtractor.Open(&zOption));
    for (size_t i = 0; i < zExtractor.GetFileInfoNum(); ++i) {
        const std::string strId = zExtractor.GetFileId(i);
        std::string strBytes(static_cast<size_t>(zExtractor.GetExtractedSize(strId.c_str())), '\0');
        EXPECT_EQ(0, zExtractor.ExtractFileToBuffer(strId.c_str(), &strBytes[0], strBytes.size())) << strId;
        map[strId] = strBytes;
    }
    return map;
}

std::vector<AX_ELEMENT*> MergeableOf(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, sp_GetAllMergeableFacesInBody(pzBody, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The attribute over the two top strips, not merged, written with the
// body and read into a model of its own. A package carries the attribute
// with its faces and its binary records; an old text file has no form for
// the records and leaves the attribute out. Either way the body comes back
// whole.
class MergeableFacesAttrFileTest : public FaceMergeNeutralFileTest {
protected:
    void SetUp() override
    {
        FaceMergeNeutralFileTest::SetUp();
        ax_GetSwitch(AX_SW_WRITE_ATTRIBUTE, &m_iWriteAttribute);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, 1);
        const degentest::TiledTopBox z =
            Box({{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}}, {{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}, {}}});
        // Named as a read names it, so that the read model writes the same
        // package again.
        for (AX_ELEMENT* pzVolume : axtest::BrepListOf(m_pzCube, AX_LIST_BODY_VOLUME))
            ASSERT_EQ(0, ax_SetVolName(pzVolume, "Volume1"));
        geotest::SurfacePtr pzTop = geotest::Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, sp_CreateMergeableFaces(2, z.vTile.data(), pzTop.get(), &m_pzAttr)) << readtest::ErrorText();
        m_zWritten = ReadMergeable(m_pzAttr);
        ASSERT_EQ(2u, m_zWritten.vFaceId.size());
        ASSERT_EQ(0, ax_GetAttrDataLen(m_pzAttr, &m_nData));
    }
    void TearDown() override
    {
        SetVersionSwitches(0, 0);
        ax_SetSwitch(AX_SW_WRITE_ATTRIBUTE, m_iWriteAttribute);
        FaceMergeNeutralFileTest::TearDown();
    }
    // Writes the file, checks whether the written model still holds its
    // attribute, and reads the file into the second model: the body read.
    AX_ELEMENT* WriteAndRead(int iMajor, int iMinor, bool bKept)
    {
        SetVersionSwitches(iMajor, iMinor);
        const std::array<int, 7> aiCounts = axtest::BodyCounts(m_pzCube);
        int iRc = -1;
        std::string strPath;
        const std::string strBytes = WriteQoxFile(&iRc, &strPath);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        m_strWrittenPath = strPath;
        QrvWriteFuzzSeed(iMajor == 0 ? "package_extractor" : "neutral_file",
                         "mergeable_faces_attr_" + std::to_string(iMajor), strBytes);
        const std::vector<AX_ELEMENT*> vKept = MergeableOf(m_pzCube);
        EXPECT_EQ(bKept ? 1u : 0u, vKept.size());
        if (bKept && vKept.size() == 1) {
            EXPECT_EQ(m_zWritten, ReadMergeable(vKept[0]));
        }
        EnterSecondModel();
        {
            QrvErrorLogScope zLog;
            EXPECT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        }
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
        EXPECT_EQ(1u, vBody.size());
        if (vBody.size() != 1)
            return nullptr;
        _AX_BODY* pzRead = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(vBody[0]));
        EXPECT_EQ(aiCounts, axtest::BodyCounts(pzRead));
        return vBody[0];
    }
    AX_ELEMENT* m_pzAttr = nullptr;
    MergeableRecords m_zWritten;
    std::string m_strWrittenPath;
    int m_nData = 0;
    int m_iWriteAttribute = 0;
};

// The package gives back the same faces and records, the read model writes
// the same package again, and merging by the attribute read back works as
// on the body never written.
TEST_F(MergeableFacesAttrFileTest, APackageKeepsTheFacesAndTheRecords)
{
    AX_ELEMENT* pzRead = WriteAndRead(0, 0, true);
    ASSERT_NE(nullptr, pzRead);
    const std::vector<AX_ELEMENT*> vAttr = MergeableOf(pzRead);
    ASSERT_EQ(1u, vAttr.size());
    std::vector<int> vFaceId;
    for (AX_ELEMENT* pz : axtest::BrepListOf(pzRead, AX_LIST_BODY_FACE)) {
        AX_ELEMENT* pzRelated = nullptr;
        ASSERT_EQ(0, sp_GetRelatedMergeableFacesAttr(pz, &pzRelated));
        if (pzRelated != nullptr)
            vFaceId.push_back(axtest::BrepIdOf(pz));
    }
    EXPECT_EQ(m_zWritten.vFaceId, vFaceId);
    EXPECT_EQ(m_zWritten, ReadMergeable(vAttr[0]));
    int iRc = -1;
    std::string strAgain;
    WriteQoxFile(&iRc, &strAgain);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    _AX_BODY* pzReadBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzRead));
    ASSERT_EQ(0, sp_MergeMergeableFaces(vAttr[0])) << readtest::ErrorText();
    EXPECT_EQ(6u, axtest::BrepListOf(pzRead, AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(MergeableOf(pzRead).empty());
    EXPECT_TRUE(axtest::CheckClosedShell(pzReadBody));
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    LeaveSecondModel();

    // The package the read model wrote, read and written once more: the
    // same document, and the same faces and records in the B-rep member.
    EnterSecondModel();
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ReadQoxFile(strAgain)) << readtest::ErrorText();
    }
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size());
    const std::vector<AX_ELEMENT*> vAgain = MergeableOf(vBody[0]);
    ASSERT_EQ(1u, vAgain.size());
    EXPECT_EQ(m_zWritten, ReadMergeable(vAgain[0]));
    std::string strThird;
    WriteQoxFile(&iRc, &strThird);
    EXPECT_EQ(0, iRc) << readtest::ErrorText();
    const std::map<std::string, std::string> mapAgain = PackageMembers(strAgain);
    const std::map<std::string, std::string> mapThird = PackageMembers(strThird);
    ASSERT_EQ(1u, mapAgain.count("data.xml"));
    ASSERT_EQ(1u, mapThird.count("data.xml"));
    EXPECT_EQ(mapAgain.at("data.xml"), mapThird.at("data.xml"));
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
}

// Old files carry no attributes of types 501 to 526: the writer deletes
// the attribute before writing, so neither model holds it afterwards.
class MergeableFacesAttrTextFileTest : public MergeableFacesAttrFileTest,
                                       public ::testing::WithParamInterface<std::array<int, 2>> {};

TEST_P(MergeableFacesAttrTextFileTest, AnOldTextFileLeavesTheAttributeOut)
{
    AX_ELEMENT* pzRead = WriteAndRead(GetParam()[0], GetParam()[1], false);
    ASSERT_NE(nullptr, pzRead);
    EXPECT_TRUE(MergeableOf(pzRead).empty());
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
}

INSTANTIATE_TEST_SUITE_P(Versions, MergeableFacesAttrTextFileTest,
                         ::testing::Values(std::array<int, 2>{1, 0}, std::array<int, 2>{2, 7}));

} // namespace
