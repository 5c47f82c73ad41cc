// Duplicate-face cleaning of faces, of one shell and of two shells, and the
// extraction, on boxes and sheets: the shells that remain are closed and
// without free edges, with the faces counted by hand; clean input keeps its
// archive; refused arguments change nothing.
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInShell.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/CleanFacesDuplicateTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInFaces.h"
#include "vuq_topology/face_shell_check/ax_ExtractFacesDuplicatePartlyIn2FaceArrays.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_IsClosedShell.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using cleantest::kMeshTol;
using cleantest::kTol;
using Cleaner = KtpFacesDuplicateCleaner;
using wftest::Point;
using wftest::TempGroupsIn;

const std::vector<Point> kTopUp = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

class ShellCleaningTest : public cleantest::CleaningFixture {
protected:
    // The shells that still have faces.
    std::vector<AX_ELEMENT*> FilledShells() const
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pShell : Shells())
            if (!FacesOf(pShell).empty())
                v.push_back(pShell);
        return v;
    }
    static bool IsClosed(AX_ELEMENT* pShell)
    {
        int bClosed = 0;
        EXPECT_EQ(0, ax_IsClosedShellFromTopology(pShell, &bClosed));
        return bClosed == 1;
    }
    // Edges used by faces of more than one shell.
    int EdgesSharedByShells() const
    {
        int n = 0;
        for (AX_ELEMENT* pEdge : wftest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            std::set<AX_ELEMENT*> setShell;
            for (AX_ELEMENT* pUvc : wftest::BrepListOf(pEdge, AX_LIST_EDGE_UVC)) {
                AX_ELEMENT* pLoop = nullptr;
                AX_ELEMENT* pFace = nullptr;
                EXPECT_EQ(0, ax_GetUvcLoop(pUvc, &pLoop));
                EXPECT_EQ(0, ax_GetLoopFace(pLoop, &pFace));
                setShell.insert(ShellOf(pFace));
            }
            if (setShell.size() > 1)
                ++n;
        }
        return n;
    }
};

// Two boxes touching along x = 1: the touching faces go, the two shells
// become one closed shell of the ten faces left.
TEST_F(ShellCleaningTest, TwoBoxesSharingAFaceBecomeOneSolid)
{
    Box({0, 0, 0}, {1, 1, 1});
    Box({1, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> vShell = Shells();
    ASSERT_EQ(2u, vShell.size());
    int nRemoved = -1;
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CleanFacesDuplicateIn2Shells(vShell.data(), kTol, kMeshTol, -1.0, nullptr,
                                                 Cleaner::REMOVE_DUPLICATE_FACE, nullptr, nullptr, &nRemoved));
    EXPECT_EQ(2, nRemoved);
    EXPECT_EQ(10, Count(AX_LIST_BODY_FACE));
    const std::vector<AX_ELEMENT*> vLeft = FilledShells();
    ASSERT_EQ(1u, vLeft.size());
    EXPECT_EQ(10u, FacesOf(vLeft[0]).size());
    EXPECT_TRUE(IsClosed(vLeft[0]));
    EXPECT_EQ(0, FreeEdges());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// The same boxes handed over as one face set, or as one shell holding both:
// the same ten faces without free edges.
TEST_F(ShellCleaningTest, FacesAreCleanedAmongThemselves)
{
    std::vector<AX_ELEMENT*> vFace = Box({0, 0, 0}, {1, 1, 1});
    const std::vector<AX_ELEMENT*> vOther = Box({1, 0, 0}, {1, 1, 1});
    vFace.insert(vFace.end(), vOther.begin(), vOther.end());
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CleanFacesDuplicateInFaces(static_cast<int>(vFace.size()), vFace.data(), kTol, kMeshTol, -1.0,
                                               0, 1, nullptr));
    EXPECT_EQ(10, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, FreeEdges());
    // The face group went with the call.
    EXPECT_EQ(0, TempGroupsIn(m_pzBody));
}

TEST_F(ShellCleaningTest, OneShellIsCleanedInside)
{
    Box({0, 0, 0}, {1, 1, 1});
    AX_ELEMENT* pShell = Shells().at(0);
    Box({1, 0, 0}, {1, 1, 1}, pShell);
    int nRemoved = -1;
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CleanFacesDuplicateInShell(pShell, kTol, kMeshTol, -1.0, 1, nullptr, &nRemoved));
    EXPECT_EQ(2, nRemoved);
    EXPECT_EQ(10, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, FreeEdges());
    ASSERT_EQ(1u, FilledShells().size());
    EXPECT_TRUE(IsClosed(FilledShells()[0]));
}

// A box alone keeps its elements and their curves through both forms. The
// first run refines the factory's unrefined vertices (keeping their
// vertex-surface gaps); from then on the archive stays byte for byte.
TEST_F(ShellCleaningTest, ACleanShellKeepsItsElements)
{
    Box({0, 0, 0}, {1, 2, 3});
    AX_ELEMENT* pShell = Shells().at(0);
    const cleantest::BodyElements zBefore = Elements();
    int nRemoved = -1;
    EXPECT_EQ(0, ax_CleanFacesDuplicateInShell(pShell, kTol, kMeshTol, -1.0, 1, nullptr, &nRemoved));
    EXPECT_EQ(0, nRemoved);
    EXPECT_EQ(zBefore, Elements());
    const axtest::BrepArchiveBytes vPrepared = Archive();
    EXPECT_EQ(0, ax_CleanFacesDuplicateInShell(pShell, kTol, kMeshTol, -1.0, 1, nullptr, &nRemoved));
    EXPECT_EQ(vPrepared, Archive());
    std::vector<AX_ELEMENT*> vFace = FacesOf(pShell);
    EXPECT_EQ(0, ax_CleanFacesDuplicateInFaces(6, vFace.data(), kTol, kMeshTol, -1.0, 0, 1, nullptr));
    EXPECT_EQ(zBefore, Elements());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A sheet lying on the top of a box: only one of the two shells is closed,
// so the asked merge option 1 is taken as 0; one of the coincident faces
// goes and the shells join into one closed solid of six faces.
TEST_F(ShellCleaningTest, SheetOnASolidIsCleanedWithOptionZero)
{
    Sheet(kTopUp);
    Box({0, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> vShell = Shells();
    int nRemoved = -1;
    EXPECT_EQ(0, ax_CleanFacesDuplicateIn2Shells(vShell.data(), kTol, kMeshTol, -1.0, nullptr,
                                                 Cleaner::KEEP_ONE_OF_OPPOSITE_FACES, nullptr, nullptr, &nRemoved));
    EXPECT_EQ(1, nRemoved);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    const std::vector<AX_ELEMENT*> vLeft = FilledShells();
    ASSERT_EQ(1u, vLeft.size());
    EXPECT_TRUE(IsClosed(vLeft[0]));
    EXPECT_EQ(0, FreeEdges());
}

// Painting two closed boxes: the faces stay, the shells stay apart and
// share no edge afterwards.
TEST_F(ShellCleaningTest, PaintedShellsShareNothing)
{
    Box({0, 0, 0}, {1, 1, 1});
    const std::vector<AX_ELEMENT*> vB = Box({1, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> vShell = Shells();
    AX_ELEMENT* pzPriority = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(6, vB.data(), &pzPriority));
    int nRemoved = -1;
    EXPECT_EQ(0, ax_CleanFacesDuplicateIn2Shells(vShell.data(), kTol, kMeshTol, -1.0, pzPriority,
                                                 Cleaner::PAINT_DUPLICATE_FACE, nullptr, nullptr, &nRemoved));
    EXPECT_EQ(2u, FilledShells().size());
    EXPECT_EQ(0, EdgesSharedByShells());
    EXPECT_EQ(0, FreeEdges());
    EXPECT_EQ(0, ax_delatr(&pzPriority));
}

TEST_F(ShellCleaningTest, RefusedArgumentsChangeNothing)
{
    Box({0, 0, 0}, {1, 1, 1});
    const std::vector<AX_ELEMENT*> vB = Box({1, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> vShell = Shells();
    const axtest::BrepArchiveBytes zBefore = Archive();
    const struct {
        const char* acName;
        int fMergeOption;
        const char* acRaised;
    } aCase[] = {
        {"merge option 3", Cleaner::EXTRACT_PARTLY_DUPLICATE_FACE, "0 <= fMergeOption && fMergeOption <= 2"},
        {"painting without priority", Cleaner::PAINT_DUPLICATE_FACE, "pzAttrToRemovePriority"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        int nRemoved = -1;
        EXPECT_EQ(99, ax_CleanFacesDuplicateIn2Shells(vShell.data(), kTol, kMeshTol, -1.0, nullptr, c.fMergeOption,
                                                      nullptr, nullptr, &nRemoved));
        EXPECT_TRUE(zLog.Raised(c.acRaised));
        EXPECT_TRUE(zLog.HasName("ax_CleanFacesDuplicateIn2Shells"));
        EXPECT_EQ(0, nRemoved);
        EXPECT_EQ(zBefore, Archive());
    }
    // A shell without faces is nothing to do.
    wftest::QuadBuilder q(m_pzBody);
    AX_ELEMENT* pEmpty = q.Shell();
    int nRemoved = -1;
    EXPECT_EQ(0, ax_CleanFacesDuplicateInShell(pEmpty, kTol, kMeshTol, -1.0, 1, nullptr, &nRemoved));
    EXPECT_EQ(0, nRemoved);
}

// The overlap of two boxes' touching faces comes out as one new face of
// area 1; the boxes keep their faces.
TEST_F(ShellCleaningTest, ExtractionHandsOutTheOverlap)
{
    std::vector<AX_ELEMENT*> vA = Box({0, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> vB = Box({1, 0, 0}, {1, 1, 1});
    Cleaner::ElementSet setExtracted;
    EXPECT_EQ(0, ax_ExtractFacesDuplicatePartlyIn2FaceArrays(6, vA.data(), 6, vB.data(), kTol, kMeshTol, -1.0, 1,
                                                             &setExtracted));
    ASSERT_EQ(1u, setExtracted.size());
    AX_ELEMENT* pFace = *setExtracted.begin();
    Hold({pFace});
    double dArea = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(kMeshTol, pFace, &dArea));
    EXPECT_NEAR(1.0, dArea, 1e-6);
    EXPECT_EQ(13, Count(AX_LIST_BODY_FACE));
    ASSERT_EQ(0, ax_dlfcal(0, pFace));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(0, TempGroupsIn(m_pzBody));
}

} // namespace
