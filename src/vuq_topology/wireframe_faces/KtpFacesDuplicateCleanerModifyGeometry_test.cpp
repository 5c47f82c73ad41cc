// The cleaner's copies reshaped: united into one wire frame and divided
// along each other's boundaries, so that the overlapping regions become
// faces of their own sharing their boundary edges; the originals untouched.
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/wireframe_faces/WireframeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Cleaner = KtpFacesDuplicateCleaner;
using wftest::BrepListOf;

const double kMeshTol[2] = {0.1, 15.0};

// The run's first step on its own.
class GeometryStep : public Cleaner {
public:
    using Cleaner::Cleaner;
    using Cleaner::ModifyGeometry;
};

class CleanerModifyGeometryTest : public wftest::WireframeFixture {
protected:
    void TearDown() override
    {
        m_zMeshes.Release();
        meshtest::ReleaseMeshes(m_pzModel);
        WireframeFixture::TearDown();
    }
    // Squares of z = 0 of one shell, sharing the vertices and edges of
    // their common corners and sides.
    AX_ELEMENT* Square(wftest::QuadBuilder& q, double x, double y, double d)
    {
        if (m_pShell == nullptr)
            m_pShell = q.Shell();
        return q.Square(m_pShell, x, y, d);
    }
    // A square of the shell with vertices and edges of its own.
    AX_ELEMENT* LoneSquare(wftest::QuadBuilder& q, double x, double y, double d)
    {
        axtest::BrepBodyBuilder& b = q.Builder();
        const wftest::Point ap[4] = {{x, y, 0}, {x + d, y, 0}, {x + d, y + d, 0}, {x, y + d, 0}};
        AX_ELEMENT* apVertex[4];
        for (int i = 0; i < 4; ++i)
            apVertex[i] = b.AddVertex(ap[i]);
        std::vector<axtest::BrepEdgeUse> vUse;
        for (int i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(apVertex[i], apVertex[(i + 1) % 4]), 1});
        return b.AddPlanarFace(m_pShell, vUse);
    }
    // Skipping the exact cleaning, so that the step is all that runs.
    std::unique_ptr<GeometryStep> Make(int fMergeOption = 0, AX_ELEMENT* pzPriority = nullptr)
    {
        return std::make_unique<GeometryStep>(0.01, kMeshTol, true, true, true, nullptr, m_vOrg, Cleaner::ElementSet(),
                                              Cleaner::FacePairs{{m_vOrg[0], m_vOrg[1]}}, pzPriority,
                                              fMergeOption, nullptr, nullptr);
    }
    // Measured faces are meshed; the copies among them go with the cleaner.
    double Area(AX_ELEMENT* pzFace)
    {
        m_zMeshes.Hold(pzFace);
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(kMeshTol, pzFace, &d));
        return d;
    }
    static std::set<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
    {
        std::set<AX_ELEMENT*> s;
        for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                s.insert(pEdge);
            }
        return s;
    }
    // Per original face, the areas of the new faces made from its copy,
    // ascending.
    std::vector<std::vector<double>> AreasByOriginal(const Cleaner& c, const std::vector<AX_ELEMENT*>& vOrg)
    {
        std::vector<std::vector<double>> vv(vOrg.size());
        for (AX_ELEMENT* pNew : c.CollectNewFace()) {
            const auto it = std::find(vOrg.begin(), vOrg.end(), c.GetOriginalFace(pNew));
            EXPECT_NE(vOrg.end(), it);
            if (it != vOrg.end())
                vv[static_cast<size_t>(it - vOrg.begin())].push_back(Area(pNew));
        }
        for (auto& v : vv)
            std::sort(v.begin(), v.end());
        return vv;
    }

    meshtest::FaceMeshReleaser m_zMeshes;
    AX_ELEMENT* m_pShell = nullptr;
    std::vector<AX_ELEMENT*> m_vOrg;
};

// Squares of side 2 overlapping in the unit square [1, 2]^2: each copy is
// cut into that unit square and an L of area 3, and the two unit squares
// are bounded by the same four edges. Coincident squares: the copies end
// up on the same four edges and nothing is cut.
TEST_F(CleanerModifyGeometryTest, OverlappingCopiesAreCutAlongEachOther)
{
    const struct {
        const char* acName;
        double x1, y1;
        std::vector<double> vArea;
    } azCase[] = {
        {"OverlapInACorner", 1, 1, {1, 3}},
        {"Coincident", 0, 0, {4}},
        {"OverlapInAHalf", 1, 0, {2, 2}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = AddBody(static_cast<int>(&c - azCase) + 2);
        m_pShell = nullptr;
        wftest::QuadBuilder q(m_pzBody);
        m_vOrg = {Square(q, 0, 0, 2), LoneSquare(q, c.x1, c.y1, 2)};
        const int nOrgEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
        {
            std::unique_ptr<GeometryStep> pzCleaner = Make();
            pzCleaner->ModifyGeometry();
            EXPECT_TRUE(pzCleaner->IsProcessed());
            const std::vector<std::vector<double>> vvArea = AreasByOriginal(*pzCleaner, m_vOrg);
            for (const auto& v : vvArea) {
                ASSERT_EQ(c.vArea.size(), v.size());
                for (size_t i = 0; i < v.size(); ++i)
                    EXPECT_NEAR(c.vArea[i], v[i], 1e-3) << i;
            }
            // The pieces of equal area from both copies lie on one region:
            // the same edges.
            std::vector<AX_ELEMENT*> vOverlap;
            for (AX_ELEMENT* pNew : pzCleaner->CollectNewFace())
                if (std::fabs(Area(pNew) - c.vArea[0]) < 1e-3)
                    vOverlap.push_back(pNew);
            ASSERT_EQ(c.x1 == 1 && c.y1 == 0 ? 4u : 2u, vOverlap.size());
            if (vOverlap.size() == 2) {
                EXPECT_EQ(EdgesOf(vOverlap[0]), EdgesOf(vOverlap[1]));
            }
            for (AX_ELEMENT* p : m_vOrg)
                EXPECT_NEAR(4.0, Area(p), 1e-6);
        }
        // Unprocessed by a driver, the copies go with the cleaner; the
        // originals keep their edges.
        EXPECT_EQ(m_vOrg, BrepListOf(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(nOrgEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    }
}

// Painting duplicates needs the faces to remove first.
TEST_F(CleanerModifyGeometryTest, PaintingWithoutAPriorityAttributeFails)
{
    wftest::QuadBuilder q(m_pzBody);
    m_vOrg = {Square(q, 0, 0, 1), Square(q, 1, 0, 1)};
    std::unique_ptr<GeometryStep> pzCleaner = Make(Cleaner::PAINT_DUPLICATE_FACE);
    QrvErrorLogScope zLog;
    EXPECT_THROW(pzCleaner->ModifyGeometry(), KxuException);
    EXPECT_TRUE(zLog.Raised("m_pzAttrToRemovePriority"));
    EXPECT_FALSE(pzCleaner->IsProcessed());
}

// Of two coincident squares the second is to be removed first: its edges
// (blue), which the uniting keeps, merge with the first's (red) and the
// merged edges are red.
TEST_F(CleanerModifyGeometryTest, MergedEdgesKeepTheColourOfTheEdgesThatStay)
{
    wftest::QuadBuilder q(m_pzBody);
    m_vOrg = {Square(q, 0, 0, 1), LoneSquare(q, 0, 0, 1)};
    AX_MATERIAL_COLOR zRed{}, zBlue{};
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(2, &zRed));
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(5, &zBlue));
    for (size_t i = 0; i < 2; ++i)
        for (AX_ELEMENT* pEdge : EdgesOf(m_vOrg[i])) {
            AX_ELEMENT* pCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
            ASSERT_EQ(0, ax_SetCurveMaterialColor(pCurve, i == 1 ? &zBlue : &zRed));
        }
    int iRed = -1, iBlue = -1;
    ASSERT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(zRed, &iRed));
    ASSERT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(zBlue, &iBlue));
    ASSERT_NE(iRed, iBlue);
    AX_ELEMENT* pPriority = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(1, &m_vOrg[1], &pPriority));
    std::unique_ptr<GeometryStep> pzCleaner = Make(Cleaner::PAINT_DUPLICATE_FACE, pPriority);
    pzCleaner->ModifyGeometry();
    const std::vector<AX_ELEMENT*> vNew = pzCleaner->CollectNewFace();
    ASSERT_EQ(2u, vNew.size());
    const std::set<AX_ELEMENT*> setEdge = EdgesOf(vNew[0]);
    ASSERT_EQ(EdgesOf(vNew[1]), setEdge);
    ASSERT_EQ(4u, setEdge.size());
    for (AX_ELEMENT* pEdge : setEdge) {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        AX_MATERIAL_COLOR zColor{};
        int bColor = 0;
        ASSERT_EQ(0, ax_GetCurveMaterialColor(pCurve, &zColor, &bColor));
        ASSERT_EQ(1, bColor);
        int iId = -1;
        EXPECT_EQ(0, ax_ConvertMaterialColorToQox2ColorId(zColor, &iId));
        EXPECT_EQ(iRed, iId);
    }
    // The groups made for the colours are gone again.
    for (AX_ELEMENT* pEdge : setEdge) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Ax_GetTempElementGroup(pEdge, &n, &apz);
        void* pv = apz;
        ax_free(&pv);
        EXPECT_EQ(0, n);
    }
    ax_delatr(&pPriority);
}

// At debug level 6 the step says once whether it has a result and writes
// nothing; at 7 it writes the copies before, during and after, each file
// announced.
TEST_F(CleanerModifyGeometryTest, DebugLevelsReportTheRun)
{
    for (int iLevel : {6, 7}) {
        SCOPED_TRACE(iLevel);
        m_pzBody = AddBody(iLevel);
        m_pShell = nullptr;
        wftest::QuadBuilder q(m_pzBody);
        m_vOrg = {Square(q, 0, 0, 1), Square(q, 1, 0, 1)};
        std::unique_ptr<GeometryStep> pzCleaner = Make();
        QrvTestDir zDir;
        ASSERT_TRUE(zDir.Ok());
        const std::filesystem::path zWasAt = std::filesystem::current_path();
        std::filesystem::current_path(zDir.Path());
        const int iWas = ax_GetDebugLevel();
        ax_SetDebugLevelOnly(iLevel);
        testing::internal::CaptureStderr();
        pzCleaner->ModifyGeometry();
        const std::string strErr = testing::internal::GetCapturedStderr();
        ax_SetDebugLevelOnly(iWas);
        std::filesystem::current_path(zWasAt);
        EXPECT_TRUE(pzCleaner->IsProcessed());

        std::vector<std::string> vFile;
        for (const auto& e : std::filesystem::directory_iterator(zDir.Path()))
            vFile.push_back(e.path().filename().string());
        std::sort(vFile.begin(), vFile.end());
        if (iLevel == 6) {
            EXPECT_EQ("      processed\n", strErr);
            EXPECT_TRUE(vFile.empty());
            continue;
        }
        ASSERT_EQ(3u, vFile.size());
        const std::string strStem = vFile[0].substr(0, vFile[0].size() - std::string("0.qox").size());
        EXPECT_EQ(0u, strStem.find("MergeDuplicateFaces_"));
        EXPECT_EQ((std::vector<std::string>{strStem + "0.qox", strStem + "1.qox", strStem + "2.qox"}), vFile);
        for (const std::string& str : vFile)
            EXPECT_NE(std::string::npos, strErr.find("      QOX : " + str + "\n")) << str;
    }
}

} // namespace
