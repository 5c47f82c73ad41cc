// Exact duplicates among a cleaner's copies, on coincident factory-built
// squares of one shell: removed, kept or painted by the merge option, told
// apart by the direction of their originals.
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Cleaner = KtpFacesDuplicateCleaner;
using duptest::Point3;

const double kMeshTol[2] = {0.05, 15.0};
const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};
// The unit square counter-clockwise about +z, and the same square run
// clockwise on a plane of normal -z.
const std::vector<Point3> kUp = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<Point3> kDown = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

enum class Dir { UP, DOWN };

std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

class ExactCleanTest : public duptest::DuplicateFaceFixture {
protected:
    void TearDown() override
    {
        m_zMeshes.Release();
        DuplicateFaceFixture::TearDown();
    }
    // A square of the shell at the unit square with its own vertices and
    // edges, facing up or down.
    AX_ELEMENT* Square(Dir e)
    {
        m_vFactory.push_back(std::make_unique<duptest::FactoryFaces>(m_pShell));
        return e == Dir::UP ? m_vFactory.back()->Face(kO, kX, kY, kUp) : m_vFactory.back()->Face(kO, kY, kX, kDown);
    }
    std::unique_ptr<Cleaner> Make(const std::vector<AX_ELEMENT*>& vOrg, bool bCleanOrgFace, bool bCheckDirection,
                                  int fMergeOption, AX_ELEMENT* pzPriority = nullptr,
                                  const AX_MATERIAL_COLOR* pDup = nullptr, const AX_MATERIAL_COLOR* pOther = nullptr)
    {
        auto p = std::make_unique<Cleaner>(0.01, kMeshTol, bCleanOrgFace, bCheckDirection, false, nullptr, vOrg,
                                           Cleaner::ElementSet(), Cleaner::FacePairs(), pzPriority, fMergeOption,
                                           pDup, pOther);
        for (AX_ELEMENT* pFace : p->CollectNewFace())
            m_zMeshes.Hold(pFace);
        return p;
    }
    // The originals of the new faces, in new-face order.
    static std::vector<AX_ELEMENT*> OriginalsOfNewFaces(const Cleaner& c)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* p : c.CollectNewFace())
            v.push_back(c.GetOriginalFace(p));
        return v;
    }
    static std::set<AX_ELEMENT*> EdgeSet(AX_ELEMENT* pFace)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &ap));
        const std::vector<AX_ELEMENT*> v = Take(n, ap);
        return std::set<AX_ELEMENT*>(v.begin(), v.end());
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }
    // A colour's first value, -1 without colour.
    static double Red(AX_ELEMENT* pFace)
    {
        AX_MATERIAL_COLOR z{};
        int bOk = 0;
        EXPECT_EQ(0, ax_GetFaceMaterialColor(pFace, &z, &bOk));
        return bOk != 0 ? z.adValue[0] : -1.0;
    }

    meshtest::FaceMeshReleaser m_zMeshes;
    std::vector<std::unique_ptr<duptest::FactoryFaces>> m_vFactory;
};

// Copies of two coincident squares facing away from each other, by merge
// option (the originals are cleaned, so the option holds and the direction
// is checked).
TEST_F(ExactCleanTest, OppositeDuplicatesByMergeOption)
{
    const struct {
        const char* acName;
        int fMergeOption;
        size_t nFaceLeft;
        size_t nEntry;  // new-face entries: a face once per copy it stands for
        int nRemoved;
    } aCase[] = {
        {"removed", Cleaner::REMOVE_DUPLICATE_FACE, 0, 0, 2},
        // The survivor takes over the other copy's group.
        {"one kept", Cleaner::KEEP_ONE_OF_OPPOSITE_FACES, 1, 2, 1},
        {"painted", Cleaner::PAINT_DUPLICATE_FACE, 2, 2, 2},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<AX_ELEMENT*> vOrg = {Square(Dir::UP), Square(Dir::DOWN)};
        const size_t nFace = Count(AX_LIST_BODY_FACE);
        std::unique_ptr<Cleaner> p = Make(vOrg, true, true, c.fMergeOption);
        bool bProcessed = false;
        p->CleanFacesDuplicateExactly(bProcessed);
        EXPECT_TRUE(bProcessed);
        EXPECT_EQ(c.nRemoved, p->GetRemovedFaceCount());
        const std::vector<AX_ELEMENT*> vNew = p->CollectNewFace();
        ASSERT_EQ(c.nEntry, vNew.size());
        EXPECT_EQ(nFace + c.nFaceLeft, Count(AX_LIST_BODY_FACE));
        if (c.nEntry == 2 && c.nFaceLeft == 1) {
            EXPECT_EQ(vNew[0], vNew[1]);
        }
        Cleaner::ElementSet setSameDir;
        p->GetAllDupFaceWithSameDirSet(setSameDir);
        EXPECT_TRUE(setSameDir.empty());
        p.reset();
        // The unprocessed cleaner leaves the originals alone.
        EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
        for (AX_ELEMENT* pFace : vOrg) {
            EXPECT_EQ(0, ax_dlfcal(0, pFace));
        }
    }
}

// Under option 2 the duplicated faces take one colour and the other faces
// of the same copies the other; a face of an untouched copy keeps none.
TEST_F(ExactCleanTest, PaintedDuplicatesAndTheRestOfTheirCopies)
{
    duptest::FactoryFaces f(m_pShell);
    const std::vector<AX_ELEMENT*> vOrg = {Square(Dir::UP), Square(Dir::DOWN),
                                           f.Face(kO, kX, kY, {{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}})};
    AX_MATERIAL_COLOR zDup{}, zOther{};
    zDup.nType = zOther.nType = mox::MATERIAL_COLOR_RGB;
    zDup.adValue[0] = 0.75;
    zOther.adValue[0] = 0.25;
    std::unique_ptr<Cleaner> p = Make(vOrg, true, true, Cleaner::PAINT_DUPLICATE_FACE, nullptr, &zDup, &zOther);
    const std::vector<AX_ELEMENT*> vNew = p->CollectNewFace();
    ASSERT_EQ(3u, vNew.size());
    // A further face of the first copy, as a division of it would leave.
    duptest::FactoryFaces g(nullptr);
    AX_ELEMENT* pSplit = g.Face(kO, kX, kY, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    int nGroup = 0;
    AX_ELEMENT** apGroup = nullptr;
    Ax_GetTempElementGroup(vNew[0], &nGroup, &apGroup);
    const std::vector<AX_ELEMENT*> vGroup = Take(nGroup, apGroup);
    ASSERT_EQ(1u, vGroup.size());
    ASSERT_EQ(0, ax_AttachAttribute(pSplit, vGroup[0]));
    m_zMeshes.Hold(pSplit);

    bool bProcessed = false;
    p->CleanFacesDuplicateExactly(bProcessed);
    EXPECT_TRUE(bProcessed);
    EXPECT_EQ(2, p->GetRemovedFaceCount());
    EXPECT_EQ(0.75, Red(vNew[0]));
    EXPECT_EQ(0.75, Red(vNew[1]));
    EXPECT_EQ(0.25, Red(pSplit));
    EXPECT_EQ(-1.0, Red(vNew[2]));
}

// Coincident copies whose originals face the same way stay; their group is
// kept only while more than one of them survives.
TEST_F(ExactCleanTest, SameDirectionDuplicatesFormAGroup)
{
    const struct {
        const char* acName;
        std::vector<Dir> vDir;
        size_t nLeft;
        int nRemoved;
        size_t nGroup;
    } aCase[] = {
        {"two facing up", {Dir::UP, Dir::UP}, 2, 0, 1},
        // The first pairs off with the one facing down; both go.
        {"and one facing down", {Dir::UP, Dir::UP, Dir::DOWN}, 1, 2, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vOrg;
        for (Dir e : c.vDir)
            vOrg.push_back(Square(e));
        std::unique_ptr<Cleaner> p = Make(vOrg, true, true, Cleaner::REMOVE_DUPLICATE_FACE);
        const std::vector<AX_ELEMENT*> vNew = p->CollectNewFace();
        bool bProcessed = false;
        p->CleanFacesDuplicateExactly(bProcessed);
        EXPECT_TRUE(bProcessed);
        EXPECT_EQ(c.nRemoved, p->GetRemovedFaceCount());
        ASSERT_EQ(c.nLeft, p->CollectNewFace().size());
        Cleaner::ElementSet setSameDir;
        p->GetAllDupFaceWithSameDirSet(setSameDir);
        ASSERT_EQ(c.nGroup, setSameDir.size());
        if (c.nGroup == 1) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            ASSERT_EQ(0, ax_GetAttrAllElements(*setSameDir.begin(), &n, &ap));
            EXPECT_EQ(vNew, Take(n, ap));
            // The group is the caller's now.
            AX_ELEMENT* pGroup = *setSameDir.begin();
            EXPECT_EQ(0, ax_delatr(&pGroup));
        }
        p.reset();
        for (AX_ELEMENT* pFace : vOrg) {
            EXPECT_EQ(0, ax_dlfcal(0, pFace));
        }
    }
}

// Without the direction check one face of a pair goes: the second, or the
// first when it carries the priority attribute. Originals that are not to
// be cleaned force option 0.
TEST_F(ExactCleanTest, WithoutDirectionOneOfAPairGoes)
{
    for (bool bPriority : {false, true}) {
        SCOPED_TRACE(bPriority ? "priority on the first" : "no priority");
        const std::vector<AX_ELEMENT*> vOrg = {Square(Dir::UP), Square(Dir::DOWN)};
        // The copy of a face carries the face's attributes.
        AX_ELEMENT* pPriority = nullptr;
        if (bPriority) {
            ASSERT_EQ(0, ax_CreateTempElementGroup(1, &vOrg[0], &pPriority));
        }
        std::unique_ptr<Cleaner> p = Make(vOrg, false, false, Cleaner::PAINT_DUPLICATE_FACE, pPriority);
        bool bProcessed = false;
        p->CleanFacesDuplicateExactly(bProcessed);
        EXPECT_TRUE(bProcessed);
        EXPECT_EQ(1, p->GetRemovedFaceCount());
        EXPECT_EQ((std::vector<AX_ELEMENT*>{vOrg[bPriority ? 1 : 0]}), OriginalsOfNewFaces(*p));
        p.reset();
        if (pPriority != nullptr) {
            EXPECT_EQ(0, ax_delatr(&pPriority));
        }
        for (AX_ELEMENT* pFace : vOrg) {
            EXPECT_EQ(0, ax_dlfcal(0, pFace));
        }
    }
}

// Extraction keeps the first copy of each duplicate pair and deletes every
// other new face; the originals stay either way.
TEST_F(ExactCleanTest, ExtractionKeepsTheFirstOfEachPair)
{
    duptest::FactoryFaces f(m_pShell);
    const struct {
        const char* acName;
        bool bDuplicate;
        bool bProcessed;
        size_t nKept;
    } aCase[] = {
        {"a pair", true, true, 1},
        {"no pair", false, false, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<AX_ELEMENT*> vOrg = {
            Square(Dir::UP), c.bDuplicate ? Square(Dir::DOWN)
                                          : f.Face(kO, kX, kY, {{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}})};
        const size_t nFace = Count(AX_LIST_BODY_FACE);
        std::unique_ptr<Cleaner> p = Make(vOrg, false, false, Cleaner::EXTRACT_PARTLY_DUPLICATE_FACE);
        bool bProcessed = !c.bProcessed;
        p->CleanFacesDuplicateExactly(bProcessed);
        EXPECT_EQ(c.bProcessed, bProcessed);
        Cleaner::ElementSet setKept;
        p->ExtractPartlyDupFace(setKept);
        ASSERT_EQ(c.nKept, setKept.size());
        if (c.nKept == 1) {
            EXPECT_EQ(vOrg[0], p->GetOriginalFace(*setKept.begin()));
        }
        EXPECT_EQ(nFace + c.nKept, Count(AX_LIST_BODY_FACE));
        p.reset();
        // The extracted copy is the caller's.
        for (AX_ELEMENT* pFace : setKept) {
            EXPECT_EQ(0, ax_dlfcal(0, pFace));
        }
        for (AX_ELEMENT* pFace : vOrg) {
            EXPECT_EQ(0, ax_dlfcal(0, pFace));
        }
    }
}

// Coincident squares with edges of their own come to share all four;
// stitched again, nothing is left to stitch. The model tolerances are as
// before.
TEST_F(ExactCleanTest, StitchingJoinsTheEdgesOnlyOneFaceHas)
{
    AX_ELEMENT* pA = Square(Dir::UP);
    AX_ELEMENT* pB = Square(Dir::DOWN);
    const size_t nEdge = Count(AX_LIST_BODY_EDGE);
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 0, &dTol0));
    ASSERT_EQ(0, Cleaner::Stitch2Faces(0.01, pA, pB));
    EXPECT_EQ(nEdge - 4, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(EdgeSet(pA), EdgeSet(pB));
    ASSERT_EQ(0, Cleaner::Stitch2Faces(0.01, pA, pB));
    EXPECT_EQ(nEdge - 4, Count(AX_LIST_BODY_EDGE));
    double dAfter = 0.0;
    ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, 0, &dAfter));
    EXPECT_EQ(dTol0, dAfter);
}

} // namespace
