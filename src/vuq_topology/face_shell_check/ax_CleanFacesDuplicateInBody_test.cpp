// Duplicate-face cleaning of whole bodies built face by face with the B-rep
// factory: boxes that share a face, a sheet lying on a solid, coincident
// sheets; bodies with nothing to clean keep their archive; the box
// properties made on the way are gone afterwards.
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInBody.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_topology/face_shell_check/KtpFaceAndShellMMBoxPropertyRemover.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "testing/ErrorLogScope.h"

#include "mox_assembly/KxmBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using duptest::Point3;

const double kTol = 0.01;
const double kMeshTol[2] = {0.05, 15.0};
const double kTolArea = 1e-4;

// The flags of one cleaning.
struct Flags {
    int bInShell = 1;
    int bBetweenShells = 1;
    int bSameDirection = 1;
    int bSolid = 1;
    int bSheet = 1;
    int bSheetWithSolid = 1;
};

class CleanBodyTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
        m_zCallBack.Set(AX_MODIFY_KIND_FACE, HoldFace, &m_zMeshes);
    }
    void TearDown() override
    {
        m_zCallBack.Clear();
        m_zMeshes.Release();
        meshtest::ReleaseMeshes(m_pzModel);
        ElementShapesFixture::TearDown();
    }

    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    AX_ELEMENT* NewShell(int iState)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        vuq::KelBrepFactory f;
        AX_ELEMENT* pShell = f.CreateShell(b.AddVolume(), nullptr);
        EXPECT_EQ(0, ax_SetShellOpenClose(pShell, iState));
        return pShell;
    }

    // The closed box [lo, hi] with outward faces, of its own vertices and
    // edges, in a shell of its own volume.
    AX_ELEMENT* Box(const Point3& lo, const Point3& hi)
    {
        AX_ELEMENT* pShell = NewShell(1);
        duptest::FactoryFaces f(pShell);
        const double x = hi[0] - lo[0], y = hi[1] - lo[1], z = hi[2] - lo[2];
        f.Rectangle(lo, {0, y, 0}, {x, 0, 0});                    // bottom, -z
        f.Rectangle({lo[0], lo[1], hi[2]}, {x, 0, 0}, {0, y, 0}); // top, +z
        f.Rectangle(lo, {x, 0, 0}, {0, 0, z});                    // front, -y
        f.Rectangle({lo[0], hi[1], lo[2]}, {0, 0, z}, {x, 0, 0}); // back, +y
        f.Rectangle(lo, {0, 0, z}, {0, y, 0});                    // left, -x
        f.Rectangle({hi[0], lo[1], lo[2]}, {0, y, 0}, {0, 0, z}); // right, +x
        return pShell;
    }

    // One rectangle o + u du + v dv facing du x dv, in an open shell of its
    // own volume.
    AX_ELEMENT* Sheet(const Point3& o, const Point3& du, const Point3& dv)
    {
        AX_ELEMENT* pShell = NewShell(0);
        duptest::FactoryFaces f(pShell);
        f.Rectangle(o, du, dv);
        return pShell;
    }

    int Clean(const Flags& z, int* pnRemoved)
    {
        return ax_CleanFacesDuplicateInBody2(Body(), kTol, kMeshTol, kTolArea, z.bInShell, z.bBetweenShells,
                                             z.bSameDirection, z.bSolid, z.bSheet, z.bSheetWithSolid, 0, 0, 0,
                                             nullptr, nullptr, nullptr, pnRemoved, nullptr);
    }

    axtest::BrepArchiveBytes Archive()
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }

    std::vector<AX_ELEMENT*> Shells() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_SHELL); }
    size_t FaceCount() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size(); }

    // The face count of every shell that has faces, in shell order.
    std::vector<int> FacesPerShell() const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pShell : Shells()) {
            int n = 0;
            EXPECT_EQ(0, ax_GetShellAllFace(pShell, &n, nullptr));
            if (n > 0)
                v.push_back(n);
        }
        return v;
    }
    // Whether every shell with faces is closed by its topology.
    bool AllShellsClosed() const
    {
        for (AX_ELEMENT* pShell : Shells()) {
            int n = 0, bClosed = 0;
            EXPECT_EQ(0, ax_GetShellAllFace(pShell, &n, nullptr));
            EXPECT_EQ(0, ax_IsClosedShellFromTopology(pShell, &bClosed));
            if (n > 0 && bClosed != 1)
                return false;
        }
        return true;
    }
    // Edges bounding one face only.
    int FreeEdgeCount() const
    {
        int n = 0;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nUvc = 0;
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &nUvc));
            n += nUvc == 1 ? 1 : 0;
        }
        return n;
    }
    // Faces and shells that still carry a min-max box.
    int BoxedElementCount() const
    {
        int n = 0;
        double aad[2][3];
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            n += ax_GetFaceMinMaxBoxProperty(pFace, aad) == 0 ? 1 : 0;
        for (AX_ELEMENT* pShell : Shells())
            n += ax_GetShellMinMaxBoxProperty(pShell, aad) == 0 ? 1 : 0;
        return n;
    }

    // Every face an operation edits or makes is held, so that its mesh is
    // freed even when the face is deleted afterwards.
    static int HoldFace(AX_ELEMENT* pFace, void* pData)
    {
        static_cast<meshtest::FaceMeshReleaser*>(pData)->Hold(pFace);
        return 0;
    }
    void HoldAllFaces()
    {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            m_zMeshes.Hold(pFace);
    }

    meshtest::FaceMeshReleaser m_zMeshes;
    vuq::KacElementModifyCallBack m_zCallBack;
};

// Stderr of one cleaning at debug level 6.
std::string CleanAtLevel6(const std::function<int()>& fClean, int* piRc)
{
    const int iWas = ax_GetDebugLevel();
    ax_SetDebugLevelOnly(6);
    testing::internal::CaptureStderr();
    *piRc = fClean();
    std::string str = testing::internal::GetCapturedStderr();
    ax_SetDebugLevelOnly(iWas);
    return str;
}

bool Has(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

// Nothing overlaps: the body is as it was, to the byte, and no face counts
// as removed. The first run on a body fresh from the factory may leave
// what a prepared body has: refined vertices (those of status 0) and the
// vertex-surface gaps that face boxes keep; bodies of one shell, or of
// sheets only, whose vertices count as refined already are kept from the
// start. The pass of sheets against solids makes and deletes a temporary
// group, which advances the body's id counter: it is off where a solid and
// a sheet meet here.
TEST_F(CleanBodyTest, CleanBodyKeepsItsArchive)
{
    Flags zNoSheetWithSolid;
    zNoSheetWithSolid.bSheetWithSolid = 0;
    const struct {
        const char* acName;
        std::function<void()> fBuild;
        bool bKeptAtOnce;
        Flags zFlags;
    } aCase[] = {
        {"one box", [this] { Box({0, 0, 0}, {1, 1, 1}); }, true, Flags()},
        {"two sheets side by side",
         [this] {
             Sheet({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
             Sheet({2, 0, 0}, {1, 0, 0}, {0, 1, 0});
         },
         true, Flags()},
        {"two boxes apart",
         [this] {
             Box({0, 0, 0}, {1, 1, 1});
             Box({3, 0, 0}, {4, 1, 1});
         },
         false, Flags()},
        {"two boxes sharing an edge",
         [this] {
             Box({0, 0, 0}, {1, 1, 1});
             Box({1, 1, 0}, {2, 2, 1});
         },
         false, Flags()},
        {"a box and a sheet apart",
         [this] {
             Box({0, 0, 0}, {1, 1, 1});
             Sheet({0, 0, 2}, {1, 0, 0}, {0, 1, 0});
         },
         false, zNoSheetWithSolid},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        c.fBuild();
        HoldAllFaces();
        const size_t nFace = FaceCount();
        int nRemoved = -1;
        if (c.bKeptAtOnce) {
            for (AX_ELEMENT* pVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX))
                ASSERT_EQ(0, ax_SetVertexStatus(pVertex, 1));
        } else {
            ASSERT_EQ(0, Clean(c.zFlags, &nRemoved));
            EXPECT_EQ(0, nRemoved);
            EXPECT_EQ(nFace, FaceCount());
        }
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, Clean(c.zFlags, &nRemoved));
        EXPECT_EQ(0, nRemoved);
        EXPECT_EQ(vBefore, Archive());
        EXPECT_EQ(0, BoxedElementCount());
    }
}

// Refused arguments leave the body untouched: cleaning inside shells with
// the caller's interference pairs, the pairs without their groups, no body.
TEST_F(CleanBodyTest, RefusedArgumentsLeaveTheBody)
{
    AX_ELEMENT* pShellA = Box({0, 0, 0}, {1, 1, 1});
    AX_ELEMENT* pShellB = Box({1, 0, 0}, {2, 1, 1});
    HoldAllFaces();
    const int aaiPair[1][2] = {{0, 1}};
    AX_ELEMENT* pGroupA = nullptr;
    AX_ELEMENT* pGroupB = nullptr;
    int nA = 0, nB = 0;
    AX_ELEMENT** apA = nullptr;
    AX_ELEMENT** apB = nullptr;
    ASSERT_EQ(0, ax_GetShellAllFace(pShellA, &nA, &apA));
    ASSERT_EQ(0, ax_GetShellAllFace(pShellB, &nB, &apB));
    ASSERT_EQ(0, ax_CreateTempElementGroup(nA, apA, &pGroupA));
    ASSERT_EQ(0, ax_CreateTempElementGroup(nB, apB, &pGroupB));
    void* pv = apA;
    ax_free(&pv);
    pv = apB;
    ax_free(&pv);
    const std::map<int, AX_ELEMENT*> mapGroup = {{0, pGroupA}, {1, pGroupB}};
    const std::set<int> setClosed = {0, 1};
    const axtest::BrepArchiveBytes vBefore = Archive();

    const struct {
        const char* acName;
        AX_ELEMENT* pBody;
        int bInShell;
        const int (*aaiPair)[2];
        const std::map<int, AX_ELEMENT*>* pmapGroup;
        const std::set<int>* psetClosed;
    } aCase[] = {
        {"inside shells with given pairs", Body(), 1, aaiPair, &mapGroup, &setClosed},
        {"pairs without groups", Body(), 0, aaiPair, nullptr, &setClosed},
        {"groups without pairs", Body(), 0, nullptr, &mapGroup, nullptr},
        {"no body", nullptr, 0, nullptr, nullptr, nullptr},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        int nRemoved = -1;
        EXPECT_EQ(99, ax_CleanFacesDuplicateInBody2(c.pBody, kTol, kMeshTol, kTolArea, c.bInShell, 1, 1, 1, 1, 1, 0,
                                                    0, 1, c.aaiPair, c.pmapGroup, c.psetClosed, &nRemoved, nullptr));
        EXPECT_EQ(vBefore, Archive());
    }
}

// At debug level 6 each comparison is announced: every solid by itself
// (index in id order), pairs of solids only when they interfere, a sheet by
// itself only with more than one face, iso faces only with more than one.
TEST_F(CleanBodyTest, AnnouncesWhatItCompares)
{
    Box({0, 0, 0}, {1, 1, 1});
    Box({3, 0, 0}, {4, 1, 1});
    Sheet({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
    HoldAllFaces();
    int iRc = -1;
    int nRemoved = -1;
    Flags z;
    z.bSheetWithSolid = 0;
    const std::string str = CleanAtLevel6([&] { return Clean(z, &nRemoved); }, &iRc);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(0, nRemoved);
    EXPECT_TRUE(Has(str, "(Solid : 0)\n")) << str;
    EXPECT_TRUE(Has(str, "(Solid : 1)\n")) << str;
    EXPECT_FALSE(Has(str, "(Solid : 0 and 1)")) << str;
    EXPECT_FALSE(Has(str, "(Sheet 2)")) << str;
    EXPECT_FALSE(Has(str, "(Iso Face)")) << str;
    EXPECT_FALSE(Has(str, "All Sheet and Solid")) << str;

    // Only the solids' turn, only inside shells.
    z = Flags();
    z.bBetweenShells = 0;
    z.bSheet = 0;
    const std::string strInside = CleanAtLevel6([&] { return Clean(z, &nRemoved); }, &iRc);
    EXPECT_EQ(0, iRc);
    EXPECT_TRUE(Has(strInside, "(Solid : 0)\n")) << strInside;
    EXPECT_FALSE(Has(strInside, " and ")) << strInside;
    EXPECT_FALSE(Has(strInside, "Sheet")) << strInside;
}

// The boxes the interference test keeps on faces and shells, and one that
// was there before, are gone when the cleaning returns; the guard alone
// does the same, and without a body nothing.
TEST_F(CleanBodyTest, BoxPropertiesGoneAfterwards)
{
    AX_ELEMENT* pShell = Box({0, 0, 0}, {1, 1, 1});
    Box({3, 0, 0}, {4, 1, 1});
    HoldAllFaces();
    const double aadBox[2][3] = {{0, 0, 0}, {1, 1, 1}};
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(pShell, aadBox));
    ASSERT_EQ(1, BoxedElementCount());
    int nRemoved = -1;
    EXPECT_EQ(0, Clean(Flags(), &nRemoved));
    EXPECT_EQ(0, BoxedElementCount());

    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(vFace.at(0), aadBox));
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(pShell, aadBox));
    { KtpFaceAndShellMMBoxPropertyRemover zNone; }
    EXPECT_EQ(2, BoxedElementCount());
    { KtpFaceAndShellMMBoxPropertyRemover zRemover(Body()); }
    EXPECT_EQ(0, BoxedElementCount());
}

// With the caller's decision the boxes are the caller's: they stay.
TEST_F(CleanBodyTest, GivenInterferenceKeepsTheCallersBoxes)
{
    AX_ELEMENT* pShellA = Box({0, 0, 0}, {1, 1, 1});
    Box({3, 0, 0}, {4, 1, 1});
    HoldAllFaces();
    const double aadBox[2][3] = {{0, 0, 0}, {1, 1, 1}};
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(pShellA, aadBox));
    const std::map<int, AX_ELEMENT*> mapGroup;
    const std::set<int> setClosed = {0, 1};
    const int aaiPair[1][2] = {{0, 1}};
    int nRemoved = -1;
    // No pair: nothing is looked up.
    EXPECT_EQ(0, ax_CleanFacesDuplicateInBody2(Body(), kTol, kMeshTol, kTolArea, 0, 1, 1, 1, 1, 1, 0, 0, 0, aaiPair,
                                               &mapGroup, &setClosed, &nRemoved, nullptr));
    EXPECT_EQ(0, nRemoved);
    EXPECT_EQ(1, BoxedElementCount());
}

// Solids that touch or coincide become one closed solid without free
// edges. Two boxes sharing a face: the two coincident faces, which face
// away from each other, both go and the other ten faces remain. Boxes
// sharing half a face: the common half goes from both faces at x = 1, the
// other halves stay (12 - 2 + 2 faces), and the faces beside the cut meet
// at T-junctions that the stitching breaks. Two coincident boxes: every
// face has a duplicate facing the same way; of each pair one face stays,
// six in all.
TEST_F(CleanBodyTest, SolidsMeetingBecomeOneClosedSolid)
{
    const struct {
        const char* acName;
        Point3 lo, hi; // the second box; the first is the unit cube at the origin
        int nRemoved;
        int nFace;
    } aCase[] = {
        {"sharing a face", {1, 0, 0}, {2, 1, 1}, 2, 10},
        {"sharing half a face", {1, 0.5, 0}, {2, 1.5, 1}, 2, 12},
        {"coincident", {0, 0, 0}, {1, 1, 1}, 6, 6},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        Box({0, 0, 0}, {1, 1, 1});
        Box(c.lo, c.hi);
        HoldAllFaces();
        int nRemoved = -1;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, Clean(Flags(), &nRemoved));
        EXPECT_EQ(c.nRemoved, nRemoved);
        EXPECT_EQ(std::vector<int>{c.nFace}, FacesPerShell());
        EXPECT_EQ(static_cast<size_t>(c.nFace), FaceCount());
        EXPECT_TRUE(AllShellsClosed());
        EXPECT_EQ(0, FreeEdgeCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, BoxedElementCount());
    }
}

// A sheet lying on a solid's top face gives way to the solid: the sheet's
// face goes, the solid keeps its six faces, closed.
TEST_F(CleanBodyTest, SheetOnASolidGoes)
{
    Box({0, 0, 0}, {1, 1, 1});
    Sheet({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    HoldAllFaces();
    int nRemoved = -1;
    ASSERT_EQ(0, Clean(Flags(), &nRemoved));
    EXPECT_EQ(1, nRemoved);
    EXPECT_EQ(std::vector<int>{6}, FacesPerShell());
    EXPECT_TRUE(AllShellsClosed());
    EXPECT_EQ(0, FreeEdgeCount());

    // Without the sheets-with-solids pass the sheet stays.
    m_pzBody = NewBody();
    Box({0, 0, 0}, {1, 1, 1});
    Sheet({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    HoldAllFaces();
    Flags z;
    z.bSheetWithSolid = 0;
    ASSERT_EQ(0, Clean(z, &nRemoved));
    EXPECT_EQ(0, nRemoved);
    EXPECT_EQ(7u, FaceCount());
}

// Coincident sheets, facing the same way or not: one face of the two
// stays. Sheets overlapping in part: the common part is kept once, each
// sheet keeps the rest.
TEST_F(CleanBodyTest, CoincidentSheetsKeepOneFace)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;  // the second sheet; the first is the unit square at z = 0 facing +z
        int nRemoved;
        size_t nFace;
        int nFreeEdge;
    } aCase[] = {
        {"same direction", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 1, 4},
        {"opposite directions", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1, 1, 4},
        // [0, 0.5], [0.5, 1] once, [1, 1.5]; the outline of the union has
        // three pieces along each long side.
        {"overlapping in part", {0.5, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 3, 8},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewBody();
        Sheet({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        Sheet(c.o, c.du, c.dv);
        HoldAllFaces();
        int nRemoved = -1;
        ASSERT_EQ(0, Clean(Flags(), &nRemoved));
        EXPECT_EQ(c.nRemoved, nRemoved);
        EXPECT_EQ(c.nFace, FaceCount());
        EXPECT_EQ(c.nFreeEdge, FreeEdgeCount());
    }
}

} // namespace
