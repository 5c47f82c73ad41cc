// The dump of one face of the trimming-edge container: the face and its
// directed edges alone in the written file (read back into a second model),
// the edges listed by id, both files replaced whole, and the caller's model
// the same afterwards, down to the bytes of its own neutral file, whether
// the dump succeeded or not.
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;
using vuq::KtpTrimmingEdgeContainer;

class TrimmingEdgeDumpTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        // A product the package writer accepts.
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        m_pzBody = ReadBody();
        {
            axtest::BrepBodyBuilder zBuilder(m_pzBody);
            m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, 2.0);
            m_pzCut = zBuilder.AddLineEdge(zBuilder.AddVertex({0.5, 1, 0}), zBuilder.AddVertex({1.5, 1, 0}));
            m_pzLoose = zBuilder.AddLineEdge(zBuilder.AddVertex({5, 5, 5}), zBuilder.AddVertex({6, 5, 5}));
        }
        m_zBodyCube = m_zCube;
        TypeCubeEdgesAsLines();
        m_pzOther = ReadBody();
        {
            axtest::BrepBodyBuilder zBuilder(m_pzOther);
            m_zCube = axtest::AddCube(zBuilder, {10, 0, 0}, 1.0);
        }
        TypeCubeEdgesAsLines();
        m_zCube = m_zBodyCube;
        m_pzFace = m_zCube.vFace[0];
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzOther));
        // What writing the model changes once has happened before the first
        // picture.
        SetVersionSwitches(2, 7);
        int iRc = -1;
        WriteQoxFile(&iRc);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
    }

    void TearDown() override
    {
        LeaveSecondModel();
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        NeutralFileFixture::TearDown();
    }

    // What the dump must leave as it found it; the model's file in the
    // text version, whose bytes every write of one model repeats.
    struct ModelState {
        std::string strQox;
        std::vector<AX_ELEMENT*> vBody;
        std::vector<std::array<int, 7>> vCounts;
        _AX_BODY* pzCurrent = nullptr;
        bool operator==(const ModelState& o) const
        {
            return strQox == o.strQox && vBody == o.vBody && vCounts == o.vCounts && pzCurrent == o.pzCurrent;
        }
    };
    ModelState Picture()
    {
        ModelState z;
        z.vBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY);
        for (AX_ELEMENT* p : z.vBody)
            z.vCounts.push_back(axtest::BodyCounts(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p))));
        ax_GetCurrentBody(&z.pzCurrent);
        SetVersionSwitches(2, 7);
        int iRc = -1;
        z.strQox = WriteQoxFile(&iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        return z;
    }

    // The bodies of a written file: their list counts and sorted vertex
    // points.
    struct Written {
        std::vector<std::array<int, 7>> vCounts;
        std::vector<std::vector<std::array<double, 3>>> vPoints;
    };
    Written ReadBack(const std::string& strPath)
    {
        Written z;
        EnterSecondModel();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        for (AX_ELEMENT* p : BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY)) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
            z.vCounts.push_back(axtest::BodyCounts(pzBody));
            z.vPoints.push_back(axtest::VertexPoints(pzBody));
        }
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        LeaveSecondModel();
        return z;
    }

    static std::vector<AX_ELEMENT*> FaceEdges(AX_ELEMENT* pzFace)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzLoop : BrepListOf(pzFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                v.push_back(pzEdge);
            }
        return v;
    }
    // The distinct points of the edges' ends, sorted.
    static std::vector<std::array<double, 3>> EndPoints(const std::vector<AX_ELEMENT*>& vzEdge)
    {
        std::set<std::array<double, 3>> set;
        for (AX_ELEMENT* pzEdge : vzEdge) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
            for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
                const double* ad = axtest::BrepObjectOf<mox::KxmBrepVertex>(pzVertex)->GetPoint()->GetCoord();
                set.insert({ad[0], ad[1], ad[2]});
            }
        }
        return std::vector<std::array<double, 3>>(set.begin(), set.end());
    }

    // The cut edge along the face and one of its own edges against it.
    void Fill(KtpTrimmingEdgeContainer* pz)
    {
        pz->AddEdge(m_pzFace, m_pzCut, false);
        pz->AddEdge(m_pzFace, m_zCube.vEdge[0], true);
        pz->AddEdge(m_zCube.vFace[1], m_pzLoose, false);
    }
    std::string ExpectedEdgeText() const
    {
        return " " + std::to_string(axtest::BrepIdOf(m_pzCut)) + "  1\n " +
               std::to_string(axtest::BrepIdOf(m_zCube.vEdge[0])) + "  -1\n";
    }

    _AX_BODY* m_pzBody = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    axtest::BrepHandles m_zBodyCube;
    AX_ELEMENT* m_pzFace = nullptr;
    AX_ELEMENT* m_pzCut = nullptr;
    AX_ELEMENT* m_pzLoose = nullptr;
};

// The face with its own edges and the cut edge is the only face of the
// file, the edge list names the caller's edges; the loose edge of the body
// and the other body stay out, and the current body (the other one) stays
// current. Text and package versions alike; the earlier files of a dump
// are replaced, not added to.
TEST_F(TrimmingEdgeDumpTest, TheFaceAloneIsWrittenAndTheModelStays)
{
    ASSERT_TRUE(m_zDir.Ok());
    std::vector<AX_ELEMENT*> vzEdge = FaceEdges(m_pzFace);
    ASSERT_EQ(4u, vzEdge.size());
    ASSERT_NE(vzEdge.end(), std::find(vzEdge.begin(), vzEdge.end(), m_zCube.vEdge[0]));
    vzEdge.push_back(m_pzCut);
    const std::vector<std::array<double, 3>> vExpectedPoint = EndPoints(vzEdge);
    ASSERT_EQ(6u, vExpectedPoint.size());
    const std::string strDir = m_zDir.File("dump");
    std::filesystem::create_directory(strDir);
    const std::string strQox = strDir + "/trim_face.qox";
    const std::string strText = strDir + "/trim_edges.txt";
    QrvTestDir::WriteAll(strText, " 999  1\n");
    const struct {
        const char* acName;
        int iMajor, iMinor;
    } azCase[] = {{"text", 2, 7}, {"package", 3, 4}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const ModelState zBefore = Picture();
        SetVersionSwitches(c.iMajor, c.iMinor);
        KtpTrimmingEdgeContainer z;
        Fill(&z);
        {
            QrvErrorLogScope zLog;
            EXPECT_NO_THROW(z.DumpFace(m_pzFace, strDir.c_str())) << readtest::ErrorText();
        }
        EXPECT_TRUE(zBefore == Picture()) << "the caller's model";
        EXPECT_EQ(ExpectedEdgeText(), QrvTestDir::Read(strText));
        const Written zFile = ReadBack(strQox);
        ASSERT_EQ(1u, zFile.vCounts.size());
        // 6 vertices, 5 edges, one face with its trimmed surface and loop;
        // the cube's shell and volume stay with it.
        EXPECT_EQ((std::array<int, 7>{6, 5, 1, 1, 1, 1, 1}), zFile.vCounts[0]);
        EXPECT_EQ(vExpectedPoint, zFile.vPoints[0]);
    }
    int nLeft = 0;
    for (const auto& zEntry : std::filesystem::directory_iterator(strDir)) {
        (void)zEntry;
        ++nLeft;
    }
    EXPECT_EQ(2, nLeft) << "no temporary file stays";
}

// Without a directory the files go to the working directory.
TEST_F(TrimmingEdgeDumpTest, WithoutADirectoryTheWorkingDirectoryIsUsed)
{
    SetVersionSwitches(2, 7);
    const std::string strDir = m_zDir.File("cwd");
    std::filesystem::create_directory(strDir);
    const std::filesystem::path zSaved = std::filesystem::current_path();
    std::filesystem::current_path(strDir);
    KtpTrimmingEdgeContainer z;
    Fill(&z);
    {
        QrvErrorLogScope zLog;
        EXPECT_NO_THROW(z.DumpFace(m_pzFace, nullptr)) << readtest::ErrorText();
        EXPECT_NO_THROW(z.DumpFace(m_pzFace, "")) << readtest::ErrorText();
    }
    std::filesystem::current_path(zSaved);
    EXPECT_EQ(ExpectedEdgeText(), QrvTestDir::Read(strDir + "/trim_edges.txt"));
    const Written zFile = ReadBack(strDir + "/trim_face.qox");
    ASSERT_EQ(1u, zFile.vCounts.size());
    EXPECT_EQ(1, zFile.vCounts[0][4]);
}

// A face without entries is written with its own edges and an empty list.
TEST_F(TrimmingEdgeDumpTest, AFaceWithoutEntries)
{
    SetVersionSwitches(2, 7);
    KtpTrimmingEdgeContainer z;
    Fill(&z);
    const std::string strDir = m_zDir.File("plain");
    std::filesystem::create_directory(strDir);
    {
        QrvErrorLogScope zLog;
        EXPECT_NO_THROW(z.DumpFace(m_zCube.vFace[2], strDir.c_str())) << readtest::ErrorText();
    }
    EXPECT_EQ("", QrvTestDir::Read(strDir + "/trim_edges.txt"));
    const Written zFile = ReadBack(strDir + "/trim_face.qox");
    ASSERT_EQ(1u, zFile.vCounts.size());
    EXPECT_EQ((std::array<int, 7>{4, 4, 1, 1, 1, 1, 1}), zFile.vCounts[0]);
    EXPECT_EQ(EndPoints(FaceEdges(m_zCube.vFace[2])), zFile.vPoints[0]);
}

// A file that cannot be made, or an edge list that cannot take its place,
// fails the dump with a record; the model is as it was and no partial or
// temporary file stays.
TEST_F(TrimmingEdgeDumpTest, AFailedWriteFailsTheDumpAndKeepsTheModel)
{
    SetVersionSwitches(2, 7);
    const std::string strMissing = m_zDir.File("no-such-directory");
    const std::string strBlocked = m_zDir.File("blocked");
    std::filesystem::create_directories(strBlocked + "/trim_edges.txt");
    const struct {
        const char* acName;
        std::string strDir;
        const char* acMessage;
        bool bQoxWritten;
    } azCase[] = {
        {"NoDirectory", strMissing, "ax_WriteBodyDataToQOX", false},
        {"EdgeFileCannotTakeItsPlace", strBlocked, "the edge file cannot be written", true},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const ModelState zBefore = Picture();
        KtpTrimmingEdgeContainer z;
        Fill(&z);
        {
            QrvErrorLogScope zLog;
            EXPECT_THROW(z.DumpFace(m_pzFace, c.strDir.c_str()), KxuException);
            EXPECT_TRUE(QrvErrorLogScope::Has("KtpTrimmingEdgeContainer::DumpFace", c.acMessage))
                << readtest::ErrorText();
        }
        EXPECT_TRUE(zBefore == Picture()) << "the caller's model";
        EXPECT_EQ(c.bQoxWritten, std::filesystem::exists(c.strDir + "/trim_face.qox"));
        if (std::filesystem::is_directory(c.strDir)) {
            EXPECT_TRUE(std::filesystem::is_directory(c.strDir + "/trim_edges.txt"));
            EXPECT_TRUE(std::filesystem::is_empty(c.strDir + "/trim_edges.txt"));
        }
    }
    int nLeft = 0;
    for (const auto& zEntry : std::filesystem::directory_iterator(strBlocked)) {
        (void)zEntry;
        ++nLeft;
    }
    EXPECT_EQ(2, nLeft) << "no temporary file stays";
}

// The body writer takes no assembly structure: in a model with an
// assembly the dump is refused before anything is written.
TEST_F(TrimmingEdgeDumpTest, AModelWithAnAssemblyIsRefused)
{
    SetVersionSwitches(2, 7);
    AX_ELEMENT* pzTop = nullptr;
    AX_ELEMENT* pzInstance = nullptr;
    const double adPlacement[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 10};
    {
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, "Top", &pzTop));
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, m_pzBody, "Placed", adPlacement, &pzInstance));
        ASSERT_EQ(0, ax_AttachAssemblyInstance(pzTop, pzInstance)) << readtest::ErrorText();
    }
    const ModelState zBefore = Picture();
    KtpTrimmingEdgeContainer z;
    Fill(&z);
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(z.DumpFace(m_pzFace, m_zDir.Path().c_str()), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "assembly data is not supported new")) << readtest::ErrorText();
    }
    EXPECT_TRUE(zBefore == Picture()) << "the caller's model";
    EXPECT_FALSE(std::filesystem::exists(m_zDir.File("trim_face.qox")));
    EXPECT_FALSE(std::filesystem::exists(m_zDir.File("trim_edges.txt")));
}

TEST_F(TrimmingEdgeDumpTest, ANullFaceIsRefused)
{
    KtpTrimmingEdgeContainer z;
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.DumpFace(nullptr, m_zDir.Path().c_str()), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "pzFace != 0")) << readtest::ErrorText();
    EXPECT_FALSE(std::filesystem::exists(m_zDir.File("trim_face.qox")));
}

} // namespace
