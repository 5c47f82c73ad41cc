// Face-set cleaning on bodies of boxes and sheets: overlaps between the
// sets are cut out and the duplicates removed, leaving closed solids
// without free edges; a clean set is left byte for byte; same-direction
// groups that share faces are merged.
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateInFaces.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/CleanFacesDuplicateTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/factory/ax_IsClosedShell.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using cleantest::kMeshTol;
using cleantest::kTol;
using Cleaner = KtpFacesDuplicateCleaner;
using wftest::Point;
using wftest::TempGroupsIn;

const std::vector<Point> kBottomUp = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<Point> kTopUp = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

std::vector<AX_ELEMENT*> ElementsOf(AX_ELEMENT* pzGroup)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetAttrAllElements(pzGroup, &n, &ap));
    return wftest::Take(n, ap);
}

class FaceSetCleaningTest : public cleantest::CleaningFixture {
protected:
    // Cleans the first set against the second with the solid settings
    // (originals cleaned, directions checked) or the sheet settings.
    int Clean(std::vector<AX_ELEMENT*> v0, std::vector<AX_ELEMENT*> v1, bool bSolid, int* pnRemoved,
              AX_ELEMENT* pzPriority = nullptr)
    {
        return st_CleanFacesDuplicateInFaces(static_cast<int>(v0.size()), v0.data(), static_cast<int>(v1.size()),
                                             v1.data(), v1.empty() ? 1 : 2, kTol, kMeshTol, -1.0, bSolid, bSolid,
                                             false, 1, pzPriority, Cleaner::REMOVE_DUPLICATE_FACE, nullptr, nullptr,
                                             pnRemoved, nullptr, nullptr, nullptr);
    }
};

TEST_F(FaceSetCleaningTest, BoxFixtureIsAClosedShell)
{
    Box({0, 0, 0}, {1, 2, 3});
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    int bClosed = 0;
    ASSERT_EQ(0, ax_IsClosedShellFromTopology(Shells().at(0), &bClosed));
    EXPECT_EQ(1, bClosed);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
}

// A face whose first corners are collinear, reaching past its first
// edge's length along u: its plane still covers it, so it meshes whole,
// and the two half-squares lying on it pair with it, with and without
// the confirmation by boundary edges.
TEST_F(FaceSetCleaningTest, HalvesOnASixCornerFacePairWithIt)
{
    wftest::QuadBuilder q(m_pzBody);
    AX_ELEMENT* pShell = q.Shell();
    std::vector<AX_ELEMENT*> v = {
        q.Face(pShell, {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5, 1, 0}, {0, 1, 0}}),
        q.Face(pShell, {{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}),
        q.Face(pShell, {{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5, 1, 0}}),
    };
    Hold(v);
    double dArea = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(kMeshTol, v[0], &dArea));
    EXPECT_NEAR(1.0, dArea, 1e-9);
    for (int bBoundary : {0, 1}) {
        SCOPED_TRACE(bBoundary);
        int nPair = -1;
        AX_ELEMENT** apzPair = nullptr;
        double* adArea = nullptr;
        ASSERT_EQ(0, ax_CheckFacesDuplicatePartlyInFaceArray(3, v.data(), kTol, -1.0, 1, kMeshTol, bBoundary, 1, 0,
                                                             &nPair, &apzPair, &adArea));
        ASSERT_EQ(2, nPair);
        EXPECT_EQ(v[0], apzPair[0]);
        EXPECT_EQ(v[1], apzPair[1]);
        EXPECT_EQ(v[0], apzPair[2]);
        EXPECT_EQ(v[2], apzPair[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(0.5, adArea[i], 1e-9);
        void* pv = apzPair;
        ax_free(&pv);
        pv = adArea;
        ax_free(&pv);
    }
}

enum class Scene { BOXES_SHARING_A_FACE, BOXES_SHARING_HALF_A_FACE, COINCIDENT_SHEETS, SHEET_ON_SOLID };

struct SetCase {
    const char* acName;
    Scene eScene;
    int nRemoved;
    int nFace;       // faces of the body afterwards, counted by hand
    int nFreeEdge;   // edges with one use afterwards; -1 not judged
};

class FaceSetCases : public FaceSetCleaningTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(FaceSetCases, OverlapsAreCutOutAndDuplicatesRemoved)
{
    const SetCase& c = GetParam();
    std::vector<AX_ELEMENT*> v0, v1;
    AX_ELEMENT* pzPriority = nullptr;
    bool bSolid = true;
    switch (c.eScene) {
    case Scene::BOXES_SHARING_A_FACE:
        v0 = Box({0, 0, 0}, {1, 1, 1});
        v1 = Box({1, 0, 0}, {1, 1, 1});
        break;
    case Scene::BOXES_SHARING_HALF_A_FACE:
        v0 = Box({0, 0, 0}, {1, 1, 1});
        v1 = Box({1, 0.5, 0}, {1, 1, 1});
        break;
    case Scene::COINCIDENT_SHEETS:
        v0 = {Sheet(kBottomUp)};
        v1 = {Sheet(kBottomUp)};
        bSolid = false;
        break;
    case Scene::SHEET_ON_SOLID:
        v0 = {Sheet(kTopUp)};
        v1 = Box({0, 0, 0}, {1, 1, 1});
        bSolid = false;
        ASSERT_EQ(0, ax_CreateTempElementGroup(1, v0.data(), &pzPriority));
        break;
    }
    int nRemoved = -1;
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, Clean(v0, v1, bSolid, &nRemoved, pzPriority));
    EXPECT_EQ(c.nRemoved, nRemoved);
    EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
    if (c.nFreeEdge >= 0) {
        EXPECT_EQ(c.nFreeEdge, FreeEdges());
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, c.nFreeEdge == 0));
    }
    if (pzPriority != nullptr) {
        EXPECT_EQ(0, ax_delatr(&pzPriority));
    }
    // The cleaning's own groups are all gone.
    EXPECT_EQ(0, TempGroupsIn(m_pzBody));
}

const SetCase kSetCases[] = {
    // The two faces at x = 1 face away from each other and both go; the
    // boxes' side faces meet along the four edges that bounded them.
    {"TwoBoxesSharingAFace", Scene::BOXES_SHARING_A_FACE, 2, 10, 0},
    // The faces at x = 1 overlap on y in [0.5, 1]: the common half goes
    // from both, the other halves stay. The side faces then meet their
    // neighbours at T-junctions, which the stitching closes by breaking
    // the longer edges.
    {"TwoBoxesSharingHalfAFace", Scene::BOXES_SHARING_HALF_A_FACE, 2, 12, 0},
    // Sheets keep one of two coincident faces.
    {"CoincidentSheets", Scene::COINCIDENT_SHEETS, 1, 1, 4},
    // The sheet's face carries the priority: it goes, the box stays whole.
    {"SheetOnSolid", Scene::SHEET_ON_SOLID, 1, 6, 0},
};

INSTANTIATE_TEST_SUITE_P(Scenes, FaceSetCases, ::testing::ValuesIn(kSetCases),
                         [](const ::testing::TestParamInfo<SetCase>& i) { return std::string(i.param.acName); });

TEST_F(FaceSetCleaningTest, ACleanSetKeepsItsArchive)
{
    std::vector<AX_ELEMENT*> vFace = Box({0, 0, 0}, {1, 1, 1});
    const std::vector<AX_ELEMENT*> vOther = Box({3, 0, 0}, {1, 1, 1});
    vFace.insert(vFace.end(), vOther.begin(), vOther.end());
    AX_ELEMENT* pzKept = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(2, vFace.data(), &pzKept));
    const axtest::BrepArchiveBytes zBefore = Archive();
    Cleaner::ElementSet setSameDir = {pzKept};
    KtpTempElementGroupAutoRemover zRemover;
    int nRemoved = -1;
    EXPECT_EQ(0, st_CleanFacesDuplicateInFaces(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, 1, kTol,
                                               kMeshTol, -1.0, true, true, false, 1, nullptr,
                                               Cleaner::REMOVE_DUPLICATE_FACE, nullptr, nullptr, &nRemoved, nullptr,
                                               &setSameDir, &zRemover));
    EXPECT_EQ(0, nRemoved);
    EXPECT_EQ(Cleaner::ElementSet({pzKept}), setSameDir);
    EXPECT_EQ(zBefore, Archive());
    EXPECT_EQ(0, ax_delatr(&pzKept));
}

TEST_F(FaceSetCleaningTest, RefusedArgumentsChangeNothing)
{
    std::vector<AX_ELEMENT*> v0 = Box({0, 0, 0}, {1, 1, 1});
    std::vector<AX_ELEMENT*> v1 = Box({1, 0, 0}, {1, 1, 1});
    const axtest::BrepArchiveBytes zBefore = Archive();
    Cleaner::ElementSet setSameDir, setExtracted;
    KtpTempElementGroupAutoRemover zRemover;
    const struct {
        const char* acName;
        Cleaner::ElementSet* psetSameDir;
        KtpTempElementGroupAutoRemover* pzRemover;
        Cleaner::ElementSet* psetExtracted;
        const char* acRaised;
    } aCase[] = {
        {"record without remover", &setSameDir, nullptr, nullptr, "input error"},
        {"remover without record", nullptr, &zRemover, nullptr, "input error"},
        {"extraction under merge option 0", nullptr, nullptr, &setExtracted,
         "fMergeOption == KtpFacesDuplicateCleaner::EXTRACT_PARTLY_DUPLICATE_FACE"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        int nRemoved = -1;
        EXPECT_EQ(99, st_CleanFacesDuplicateInFaces(6, v0.data(), 6, v1.data(), 2, kTol, kMeshTol, -1.0, true, true,
                                                    false, 1, nullptr, Cleaner::REMOVE_DUPLICATE_FACE, nullptr,
                                                    nullptr, &nRemoved, c.psetExtracted, c.psetSameDir, c.pzRemover));
        EXPECT_TRUE(zLog.Has(nullptr, c.acRaised));
        EXPECT_TRUE(zLog.HasName("st_CleanFacesDuplicateInFaces"));
        EXPECT_EQ(zBefore, Archive());
    }
}

// {f0, f1} and {f1, f2} share f1 and become one group; {f3, f4} stays a
// group of its own (made anew); the old groups are deleted and no longer
// held by the remover.
TEST_F(FaceSetCleaningTest, SameDirectionGroupsSharingFacesAreMerged)
{
    const std::vector<AX_ELEMENT*> f = Box({0, 0, 0}, {1, 1, 1});
    KtpTempElementGroupAutoRemover zRemover;
    Cleaner::ElementSet setGroup;
    for (const std::vector<AX_ELEMENT*>& v : {std::vector<AX_ELEMENT*>{f[0], f[1]}, {f[1], f[2]}, {f[3], f[4]}}) {
        AX_ELEMENT* pzGroup = nullptr;
        ASSERT_EQ(0, ax_CreateTempElementGroup(2, v.data(), &pzGroup));
        setGroup.insert(pzGroup);
        zRemover.Insert(pzGroup);
    }
    ASSERT_EQ(3, TempGroupsIn(m_pzBody));
    ASSERT_EQ(0, st_UpdateAttrOfDupFaceWithSameDir(setGroup, &zRemover));
    EXPECT_TRUE(zRemover.GetGroups().empty());
    ASSERT_EQ(2u, setGroup.size());
    EXPECT_EQ(2, TempGroupsIn(m_pzBody));
    std::vector<std::vector<AX_ELEMENT*>> vvFace;
    for (AX_ELEMENT* pzGroup : setGroup) {
        std::vector<AX_ELEMENT*> v = ElementsOf(pzGroup);
        std::sort(v.begin(), v.end(), KelCompareIdElementPtr());
        vvFace.push_back(v);
    }
    std::sort(vvFace.begin(), vvFace.end(),
              [](const std::vector<AX_ELEMENT*>& a, const std::vector<AX_ELEMENT*>& b) { return a.size() > b.size(); });
    EXPECT_EQ((std::vector<AX_ELEMENT*>{f[0], f[1], f[2]}), vvFace[0]);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{f[3], f[4]}), vvFace[1]);
    for (AX_ELEMENT* pzGroup : setGroup)
        zRemover.Insert(pzGroup);
    zRemover.Free();
    EXPECT_EQ(0, TempGroupsIn(m_pzBody));
}

} // namespace
