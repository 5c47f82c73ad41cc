// The face's side of the triangulation without loops: grid queries, the
// cone test, recovering and cleaning the triangulation's output, the
// triangle buffer and the editing of saved triangles.
#include "tessellator/meshing/qvface.h"

#include "tessellator/meshing/QvTriangulateTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using namespace QvTess;

// Lets a test lay out a grid and its patches by hand on a face without loops. MakeGrid has to come
// before SetPatches, because it replaces the face.
class QvFaceTriangulateTest : public qvtritest::FaceFixture {
protected:
    void TearDown() override
    {
        // The grid rows are the test's own.
        m_pFace->m_ppUvGrid = nullptr;
        m_pFace->m_nGridU = 0;
        m_pFace->m_nGridV = 0;
        FaceFixture::TearDown();
    }
    // A grid of r x c nodes over [0, r-1] x [0, c-1]; node (i, j) is face
    // point i * c + j, or -1 where vbMissing says so.
    void MakeGrid(int32_t r, int32_t c, const std::set<std::pair<int, int>>& sMissing)
    {
        // Starting from a fresh face makes the point numbers begin at 0, which is what lets node
        // (i, j) be point i * c + j.
        m_pFace = std::make_unique<CQvFace>();
        std::vector<QvUvPair> vUv;
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < c; ++j)
                vUv.push_back({static_cast<double>(i), static_cast<double>(j)});
        AddUv(vUv);
        // The rows point into this one array, so it must keep its size once they are set.
        m_aiGrid.assign(static_cast<size_t>(r * c), -1);
        m_apRows.resize(static_cast<size_t>(r));
        for (int i = 0; i < r; ++i) {
            m_apRows[static_cast<size_t>(i)] = &m_aiGrid[static_cast<size_t>(i * c)];
            for (int j = 0; j < c; ++j)
                if (sMissing.count({i, j}) == 0)
                    m_aiGrid[static_cast<size_t>(i * c + j)] = i * c + j;
        }
        m_pFace->m_ppUvGrid = m_apRows.data();
        m_pFace->m_nGridU = r;
        m_pFace->m_nGridV = c;
    }
    // List the patches by ascending first node, as the lookup by binary search expects.
    void SetPatches(const std::vector<UvPatch>& v)
    {
        m_pFace->m_pPatches.reset(new UvPatch[v.size()]);
        for (size_t i = 0; i < v.size(); ++i)
            m_pFace->m_pPatches[i] = v[i];
        m_pFace->m_nPatches = static_cast<int32_t>(v.size());
    }

    std::vector<int32_t> m_aiGrid;
    std::vector<int32_t*> m_apRows;
};

TEST_F(QvFaceTriangulateTest, PatchOutlinesWalkTheBorderOnceRoundSkippingMissingNodes)
{
    // With four columns, the missing nodes are 1 and 5; node 1 is on the border of the first patch
    // and node 5 in its middle.
    MakeGrid(3, 4, {{0, 1}, {1, 1}});
    // A 2 x 2 cell patch at node 0, a one-cell patch at node 2, an empty one
    // at node 6.
    SetPatches({{0, 2, 2, QV_RECT_CROSSED}, {2, 1, 3, QV_RECT_INSIDE}, {6, 2, 3, 0}});
    // Room for 2 * (3 + 4) = 14 entries, which is the limit for this grid.
    std::vector<int32_t> aiOut(2 * (3 + 4), -7);
    int32_t iClass = -1, nCount = -1;
    ASSERT_NE(nullptr, m_pFace->GetRectPatch(0, 0, iClass, nCount, aiOut.data()));
    EXPECT_EQ(QV_RECT_CROSSED, iClass);
    // Down the first column come 0, 4, 8, along the last row 9, 10, up again 6, 2. The way back
    // would visit node 1, which is missing, so the outline ends there.
    EXPECT_EQ((std::vector<int32_t>{0, 4, 8, 9, 10, 6, 2}), std::vector<int32_t>(aiOut.begin(), aiOut.begin() + nCount));
    m_pFace->GetRectPatch(0, 2, iClass, nCount, aiOut.data());
    EXPECT_EQ(QV_RECT_INSIDE, iClass);
    // The cell from (0, 2) to (1, 3) has all four nodes, and the walk back along its first row has
    // none left to add.
    EXPECT_EQ((std::vector<int32_t>{2, 6, 7, 3}), std::vector<int32_t>(aiOut.begin(), aiOut.begin() + nCount));
    // Class 0, no patch at the node, no node.
    EXPECT_NE(nullptr, m_pFace->GetRectPatch(1, 2, iClass, nCount, aiOut.data()));
    EXPECT_EQ(0, iClass);
    EXPECT_EQ(0, nCount);
    // Node 10 exists but starts no patch, while (1, 1) below has no node at all. Both give null.
    EXPECT_EQ(nullptr, m_pFace->GetRectPatch(2, 2, iClass, nCount, aiOut.data()));
    EXPECT_EQ(0, iClass);
    EXPECT_EQ(nullptr, m_pFace->GetRectPatch(1, 1, iClass, nCount, aiOut.data()));
    int32_t iRow = -1, iCol = -1;
    // The row and column handed back are those of the opposite corner, (1, 3), not of the first
    // node.
    EXPECT_EQ(&m_pFace->m_pPatches[1], m_pFace->GetRect(2, iRow, iCol, iClass));
    EXPECT_EQ(1, iRow);
    EXPECT_EQ(3, iCol);
    // 5 falls between the first nodes 2 and 6, so the search narrows to nothing and the class from
    // the call before is cleared.
    EXPECT_EQ(nullptr, m_pFace->GetRect(5, iRow, iCol, iClass));
    EXPECT_EQ(0, iClass);
}

TEST_F(QvFaceTriangulateTest, ThePatchCornerMustExist)
{
    // Only the patch's opposite corner (2, 2) is missing. Other missing border nodes are skipped,
    // but without this one the outline can't be closed, so the call must fail.
    MakeGrid(3, 3, {{2, 2}});
    SetPatches({{0, 2, 2, QV_RECT_CROSSED}});
    std::vector<int32_t> aiOut(12);
    int32_t iClass = 0, nCount = 0;
    QrvErrorLogScope zLog;
    EXPECT_THROW(m_pFace->GetRectPatch(0, 0, iClass, nCount, aiOut.data()), _eTessError);
}

TEST_F(QvFaceTriangulateTest, TheConeTestAtAPolygonCorner)
{
    // Corner 0 of the unit square; 4 repeats it, 5 and 6 are directions.
    const double aadUv[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, -1}, {1, 1e-6}};
    // The answer is false for an outer corner as soon as two of the three cross products are at
    // most the tolerance. For target (-1, -1) these are next with target, about -0.71, and prev
    // with next, -1. In the last row prev has no direction, which makes two of the products 0.
    struct Row {
        const char* name;
        int32_t prev, next, target;
        bool bInner;
        bool bResult;
    } rows[] = {
        {"the diagonal of an outer corner", 3, 1, 2, false, true},
        {"behind the corner", 3, 1, 5, false, false},
        {"along a side within 1e-5: not inside", 3, 1, 6, false, false},
        {"a hole's corner runs the other way", 1, 3, 2, true, true},
        {"a zero-length side counts as no direction", 4, 1, 2, false, false},
    };
    // The row along a side relies on the rounding of directions: target (1, 1e-6) becomes (1, 0),
    // with a cross product of 0. Unrounded, 1e-6 would exceed the tolerance of 1e-9 and count as
    // inside.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.bResult, CQvFace::InCone(7, aadUv, 0, row.prev, row.next, row.target, row.bInner, 1e-9));
    }
    QrvErrorLogScope zLog;
    // With seven points the last valid index is 6, so target 7 is refused before anything is read.
    EXPECT_THROW(CQvFace::InCone(7, aadUv, 0, 3, 1, 7, false, 1e-9), _eTessError);
}

TEST_F(QvFaceTriangulateTest, RecoveredVerticesMapToFacePointsAndNewOnesAreAdded)
{
    AddUv({{0, 0}, {1, 0}, {1, 1}});
    // Different scales for u and v, so that swapped factors would give wrong coordinates.
    m_pFace->m_dUvScaleU = 2.0;
    m_pFace->m_dUvScaleV = 4.0;
    // The first vertex sits at (0, 0) yet carries attribute 2. It must map to face point 2, which
    // shows that a known index decides and not the position.
    double adPoints[] = {0, 0, 2, 0, 2, 4, 1, 2};
    double adAttr[] = {2, 0, 1, -1};
    triangulateio zOut;
    CQvFace::InitDelaunay(zOut);
    zOut.pointlist = adPoints;
    zOut.pointattributelist = adAttr;
    zOut.numberofpoints = 4;
    // -9 is no result the recovery gives here, so an entry left unwritten would be noticed.
    int32_t aiMap[4] = {-9, -9, -9, -9};
    m_pFace->RecoverDelaunay(zOut, aiMap);
    EXPECT_EQ(2, aiMap[0]);
    EXPECT_EQ(0, aiMap[1]);
    EXPECT_EQ(1, aiMap[2]);
    ASSERT_EQ(3, aiMap[3]);
    // The vertex without a face point was at (1, 2) in scaled uv: 1 / 2 = 0.5 and 2 / 4 = 0.5.
    EXPECT_EQ(0.5, m_pFace->m_uvPoints[3][0]);
    EXPECT_EQ(0.5, m_pFace->m_uvPoints[3][1]);
    // A recovered point starts without a 3D point.
    EXPECT_EQ(-1, m_pFace->m_uvXyzIndex[3]);
}

TEST_F(QvFaceTriangulateTest, TrianglesThatRepeatAFacePointAreDropped)
{
    int aiTri[] = {0, 1, 2, 1, 2, 3, 2, 3, 4, 0, 2, 4};
    // Vertices 1 and 3 both stand for face point 11. Triangle (1, 2, 3) becomes 11, 12, 11 and has
    // no area on the face, while the other three keep distinct points.
    const int32_t aiMap[] = {10, 11, 12, 11, 13};
    triangulateio zOut;
    CQvFace::InitDelaunay(zOut);
    zOut.trianglelist = aiTri;
    zOut.numberoftriangles = 4;
    zOut.numberofpoints = 5;
    m_pFace->RemoveDegenTriangles(aiMap, zOut);
    ASSERT_EQ(3, zOut.numberoftriangles);
    // The list is closed up in place and in order. Its entries are still vertex numbers; the map
    // is only used to compare them.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 2, 3, 4, 0, 2, 4}), std::vector<int>(aiTri, aiTri + 9));
    // Vertex numbers run from 0 to 4 here, so 5 lies beyond the map and must be reported before it
    // is looked up.
    aiTri[4] = 5;
    QrvErrorLogScope zLog;
    try {
        m_pFace->RemoveDegenTriangles(aiMap, zOut);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_UV_INDEX, e);
    }
}

TEST_F(QvFaceTriangulateTest, TheBufferGrowsInLargeStepsAndBoundaryCornersAreRegistered)
{
    AddUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    // Points 0, 1 and 2 are registered as boundary points and point 3 is not, which is the
    // difference checked further down.
    for (int i = 0; i < 3; ++i)
        m_pBody->UpdateBndPntMap(m_pFace->m_uvXyzIndex[static_cast<size_t>(i)], 1);
    // Three triangles are already there, so the two new ones must follow as numbers 3 and 4.
    QvTriangleList vTri(3, QvTriangle{7, 7, 7});
    const int aiCorners[] = {0, 1, 2, 0, 2, 3};
    const int32_t aiMap[] = {0, 1, 2, 3};
    m_pFace->AddTessPoly(3, 2, aiCorners, 4, aiMap, vTri);
    ASSERT_EQ(5u, vTri.size());
    // The buffer grows by at least 5000 beyond the 3 it held, so that many small additions don't
    // each move the triangles.
    EXPECT_GE(vTri.capacity(), 5003u);
    EXPECT_EQ((QvTriangle{0, 2, 3}), vTri[4]);
    for (int32_t p = 0; p < 4; ++p)
        EXPECT_EQ(p < 3, m_pBody->IsPntUsed(TessPointRef{m_pFace.get(), p, -1})) << p;
    // Goes in as the room in aiFound and comes back as the number of triangles found.
    int32_t nTri = 4, aiFound[4] = {-1, -1, -1, -1};
    m_pBody->GetTriNdx(TessPointRef{m_pFace.get(), 2, -1}, nTri, aiFound);
    EXPECT_EQ(2, nTri);
    // Compared as a set, since the order in which the triangles come back is of no concern. Both
    // contain point 2.
    EXPECT_EQ((std::set<int32_t>{3, 4}), (std::set<int32_t>{aiFound[0], aiFound[1]}));
    QrvErrorLogScope zLog;
    // Four points are announced, so corner 4 is one past the last.
    const int aiBad[] = {0, 1, 4};
    EXPECT_THROW(m_pFace->AddTessPoly(3, 1, aiBad, 4, aiMap, vTri), _eTessError);
}

// Two saved triangles to split and edit. Their shared diagonal runs between points 1 and 2, and
// points 5 and 6 let a test name the same edge by other face points.
class QvFaceEditTest : public qvtritest::FaceFixture {
protected:
    // Unit square 0 1 3 2 split by the diagonal 1-2, both triangles
    // counter-clockwise; 4 the centre; 5 and 6 repeat 1 and 2 in 3D.
    void SetUp() override
    {
        FaceFixture::SetUp();
        AddUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5, 0.5}}, true);
        // These two get no 3D points of their own; they are given those of 1 and 2 next.
        AddUv({{1, 0}, {0, 1}});
        m_pFace->m_uvXyzIndex[5] = m_pFace->m_uvXyzIndex[1];
        m_pFace->m_uvXyzIndex[6] = m_pFace->m_uvXyzIndex[2];
        const int32_t aiTris[2][3] = {{0, 1, 2}, {2, 1, 3}};
        int32_t aiIndex[2] = {-1, -1};
        m_pFace->AddTessPoly(2, aiTris, aiIndex);
        // The later tests name the triangles by these numbers, so the set-up stops if they come
        // out differently.
        ASSERT_EQ(0, aiIndex[0]);
        ASSERT_EQ(1, aiIndex[1]);
    }
    double Area(const QvTriangle& t) const
    {
        const QvUvPair& a = m_pFace->m_uvPoints[static_cast<size_t>(t[0])];
        const QvUvPair& b = m_pFace->m_uvPoints[static_cast<size_t>(t[1])];
        const QvUvPair& c = m_pFace->m_uvPoints[static_cast<size_t>(t[2])];
        return 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    void ExpectSplitAtTheCentre()
    {
        // Deleted triangles keep their places in the list, so the two old ones are followed by the
        // four new ones at 2 to 5.
        ASSERT_EQ(6, m_pFace->m_nTris);
        for (int t = 0; t < 2; ++t)
            for (int k = 0; k < 3; ++k)
                EXPECT_LE(m_pFace->m_pTris[static_cast<size_t>(t)][k], 0) << "old triangle " << t << " deleted";
        double dArea = 0.0;
        for (int t = 2; t < 6; ++t) {
            const QvTriangle& z = m_pFace->m_pTris[static_cast<size_t>(t)];
            EXPECT_GT(Area(z), 0.0) << "triangle " << t << " keeps the orientation";
            EXPECT_TRUE(z[0] == 4 || z[1] == 4 || z[2] == 4);
            dArea += Area(z);
        }
        // The four pieces, 0.25 each, have to fill the unit square again; a piece made twice or
        // left out changes the sum.
        EXPECT_DOUBLE_EQ(1.0, dArea);
    }
};

TEST_F(QvFaceEditTest, SplittingASharedEdgeMakesFourTrianglesOrientedLikeTheirOwn)
{
    // Both triangles have the edge from 1 to 2 as a side. Each is replaced by two, which join the
    // centre to its halves.
    m_pFace->SplitTri(1, 2, TessPointRef{m_pFace.get(), 4, m_pFace->m_uvXyzIndex[4]});
    ExpectSplitAtTheCentre();
    // A second split of the same edge finds nothing left to split.
    m_pFace->SplitTri(1, 2, TessPointRef{m_pFace.get(), 4, m_pFace->m_uvXyzIndex[4]});
    EXPECT_EQ(6, m_pFace->m_nTris);
}

TEST_F(QvFaceEditTest, AnEdgeOfOtherFacePointsOnTheSame3dPointsIsFound)
{
    // No triangle has 5 or 6 as a corner. Registering both triangles at these points makes them
    // candidates, and the side is then matched through the shared 3D points.
    for (int32_t t = 0; t < 2; ++t) {
        m_pBody->AddPntTriMap(TessPointRef{m_pFace.get(), 5, -1}, t);
        m_pBody->AddPntTriMap(TessPointRef{m_pFace.get(), 6, -1}, t);
    }
    m_pFace->SplitTri(5, 6, TessPointRef{m_pFace.get(), 4, m_pFace->m_uvXyzIndex[4]});
    ExpectSplitAtTheCentre();
}

TEST_F(QvFaceEditTest, AnEdgeNoSideMatchesFails)
{
    // Triangle 0 is registered at points 3 and 4 although it has neither as a corner. It becomes a
    // candidate for the edge, but none of its sides fits.
    m_pBody->AddPntTriMap(TessPointRef{m_pFace.get(), 4, -1}, 0);
    m_pBody->AddPntTriMap(TessPointRef{m_pFace.get(), 3, -1}, 0);
    QrvErrorLogScope zLog;
    try {
        m_pFace->SplitTri(3, 4, TessPointRef{m_pFace.get(), 4, -1});
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        // A candidate without a matching side means the records disagree, which is an error,
        // unlike a second split of the same edge, which simply changes nothing.
        EXPECT_EQ(QV_ERR_INTERNAL, e);
    }
}

TEST_F(QvFaceEditTest, ReplacingAPointMovesItsBodyPointAndOptionallyTheCorner)
{
    const int32_t i3d = m_pFace->m_uvXyzIndex[3];
    // With the flag false the triangle keeps its corner 2, and only the 3D point behind face point
    // 2 changes.
    m_pFace->ReplaceTriPnt(1, 2, TessPointRef{m_pFace.get(), 6, i3d}, false);
    EXPECT_EQ((QvTriangle{2, 1, 3}), m_pFace->m_pTris[1]);
    EXPECT_EQ(i3d, m_pFace->m_uvXyzIndex[2]);
    m_pFace->ReplaceTriPnt(1, 2, TessPointRef{m_pFace.get(), 6, i3d}, true);
    EXPECT_EQ((QvTriangle{6, 1, 3}), m_pFace->m_pTris[1]);
    // Given a separate triangle, the call edits that one and not the saved triangle 0, which has
    // no corner 4. The corner at place 1 changes from 4 to 5.
    int32_t aiOther[1][3] = {{0, 4, 3}};
    m_pFace->ReplaceTriPnt(0, 4, TessPointRef{m_pFace.get(), 5, 77}, true, aiOther);
    EXPECT_EQ(5, aiOther[0][1]);
    EXPECT_EQ(77, m_pFace->m_uvXyzIndex[4]);
    // Triangle 0 has corners 0, 1 and 2. Asking to replace 3 throws nothing and leaves them as
    // they are.
    m_pFace->ReplaceTriPnt(0, 3, TessPointRef{m_pFace.get(), 5, 78}, true);  // not a corner
    EXPECT_EQ((QvTriangle{0, 1, 2}), m_pFace->m_pTris[0]);
}

}  // namespace
