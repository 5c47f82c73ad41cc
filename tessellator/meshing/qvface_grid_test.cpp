// The face's uv points, rectangles and the grid built from them: indices
// handed out, geometric growth, sorting without repeats, grid nodes and
// rectangles in grid terms, the errors of a cover that does not fit, and
// the classes of rectangles against a face with a hole.
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvloop.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace QvTess;

// Runs f and gives the code it threw, or -1 when it threw none. Zero cannot stand for success
// here, because QV_ERR_INTERNAL is itself 0.
int32_t ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (_eTessError e) {
        return e;
    }
    return -1;
}

TEST(QvFaceUvPoints, AddHandsOutConsecutiveIndicesAfterTheStore)
{
    CQvFace zFace;
    // Ten stored points make the next index differ from zero, so an index counted from the start
    // of the new batch would show.
    std::vector<QvUvPair> vzTen(10, QvUvPair{0.5, 0.5});
    const std::vector<int32_t> viBody(10, 7);
    zFace.AddUvPnt(10, vzTen.data(), viBody.data(), nullptr);
    const QvUvPair azThree[3] = {{0, 0}, {1, 0}, {1, 1}};
    int32_t ai[3] = {-5, -5, -5};
    zFace.AddUvPnt(3, azThree, nullptr, ai);
    EXPECT_EQ((std::vector<int32_t>{10, 11, 12}), std::vector<int32_t>(ai, ai + 3));
    EXPECT_EQ(13, zFace.m_nUvPoints);
    EXPECT_EQ(7, zFace.m_uvXyzIndex[9]);
    // Points added without body indices are marked -1.
    EXPECT_EQ(-1, zFace.m_uvXyzIndex[12]);
    EXPECT_EQ(1.0, zFace.m_uvPoints[12][1]);
    // A negative count is refused before the store is touched, so the count below is still 13.
    EXPECT_EQ(0, ErrorOf([&] { zFace.AddUvPnt(-1, azThree, nullptr, ai); }));
    EXPECT_EQ(13, zFace.m_nUvPoints);
}

TEST(QvFaceRectangles, GrowByAFifthAndAtLeastFourKeepingTheirRecords)
{
    CQvFace zFace;
    std::vector<int32_t> viCapacity;
    for (int k = 0; k < 60; ++k) {
        // The class cycles through 2, 3 and 4, so a record lost or shifted while the array is
        // copied shows up in the check below.
        zFace.AddRectangle(k, 0, k + 1, 1, 2 + k % 3);
        // Notes each capacity once, when it first appears. The last step is needed because 55
        // places are too few for 60 rectangles.
        if (viCapacity.empty() || viCapacity.back() != zFace.m_nRectCapacity)
            viCapacity.push_back(zFace.m_nRectCapacity);
    }
    // 4, then +4 while a fifth is below 4, then +floor(capacity / 5).
    EXPECT_EQ((std::vector<int32_t>{4, 8, 12, 16, 20, 24, 28, 33, 39, 46, 55, 66}), viCapacity);
    ASSERT_EQ(60, zFace.m_nRects);
    for (int k = 0; k < 60; ++k) {
        EXPECT_EQ(k, zFace.m_pRects[k].dU0);
        EXPECT_EQ(2 + k % 3, zFace.m_pRects[k].iClass);
    }
}

TEST(QvFaceUvPoints, SortCompressSortsTheAddedPointsAndDropsRepeats)
{
    CQvFace zFace;
    const QvUvPair azKept[2] = {{9, 9}, {9, 9}};  // before the first index: untouched
    const int32_t aiKept[2] = {4, 5};
    // These two are equal and greater than all that follow, so a sort or merge reaching below the
    // first index would move or drop them.
    zFace.AddUvPnt(2, azKept, aiKept, nullptr);
    const QvUvPair az[7] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 1}, {0, 1}, {0.5, 0}};
    zFace.AddUvPnt(7, az, nullptr, nullptr);
    zFace.SortCompressUvPnt(2);
    const std::vector<QvUvPair> vzExpected = {{9, 9}, {9, 9}, {0, 0}, {0, 1}, {0.5, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(vzExpected, zFace.m_uvPoints);
    // Seven points were added, with (1, 1) and (0, 1) twice; five remain, and the two kept ones
    // make 7 again.
    EXPECT_EQ(7, zFace.m_nUvPoints);
    EXPECT_EQ((std::vector<int32_t>{4, 5, -1, -1, -1, -1, -1}), zFace.m_uvXyzIndex);
    // The first point must not carry a body point yet.
    EXPECT_EQ(0, ErrorOf([&] { zFace.SortCompressUvPnt(1); }));
    // Index 7 equals the count, so there is no point to start from.
    EXPECT_EQ(0, ErrorOf([&] { zFace.SortCompressUvPnt(7); }));
}

// Builds a cover by hand in the way a subdivision would, on the range 0 to 2 in both directions.
class QvFaceGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the range is set, as it resets the whole structure.
        InitGridParamSets(&m_zSets, m_zPool.Get());
        m_zSets.dULow = m_zSets.dVLow = 0.0;
        m_zSets.dUHigh = m_zSets.dVHigh = 2.0;
    }
    // A rectangle as the subdivision leaves it: corners, grid values, class.
    void Rect(double u0, double v0, double u1, double v1, int32_t iClass)
    {
        // Each rectangle brings all four corners, so neighbours add shared ones again and leave it
        // to AllocUvGrid to merge them.
        const QvUvPair az[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        m_zFace.AddUvPnt(4, az, nullptr, nullptr);
        for (const double u : {u0, u1})
            InsertGridParam(&m_zSets, 1, u, m_zPool.Get());
        for (const double v : {v0, v1})
            InsertGridParam(&m_zSets, 2, v, m_zPool.Get());
        m_zFace.AddRectangle(u0, v0, u1, v1, iClass);
    }
    int32_t Node(int32_t i, int32_t j) const { return m_zFace.m_ppUvGrid[i][j]; }
    // Searches by exact equality and gives -1 for no point, the same mark an empty grid node
    // carries, so the two can be compared directly.
    int32_t PointAt(double u, double v) const
    {
        for (int32_t k = 0; k < m_zFace.m_nUvPoints; ++k)
            if (m_zFace.m_uvPoints[k] == QvUvPair{u, v})
                return k;
        return -1;
    }

    // The tables of m_zSets are allocated from this pool, so it has to last as long as they are
    // used.
    EvScopedPool m_zPool;
    GridParamSets m_zSets{};
    CQvFace m_zFace;
};

// Two diagonal cells of a 3 x 3 lattice: shared corner once, two lattice
// nodes that no rectangle reaches, patches in grid terms sorted by corner.
TEST_F(QvFaceGridTest, LatticeNodesAndPatchesInGridTerms)
{
    // Added in reverse order on purpose: the patch at (0, 0) must still come out first.
    Rect(1, 1, 2, 2, QV_RECT_CROSSED);
    Rect(0, 0, 1, 1, QV_RECT_INSIDE);
    m_zFace.AllocUvGrid(m_zSets, 0);
    ASSERT_EQ(3, m_zFace.m_nGridU);
    ASSERT_EQ(3, m_zFace.m_nGridV);
    EXPECT_EQ(7, m_zFace.m_nUvPoints);  // (1, 1) once
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Of the nine nodes, (2, 0) and (0, 2) are corners of neither rectangle.
            const bool bReached = !((i == 2 && j == 0) || (i == 0 && j == 2));
            EXPECT_EQ(bReached ? PointAt(i, j) : -1, Node(i, j)) << i << ", " << j;
        }
    ASSERT_EQ(2, m_zFace.m_nPatches);
    const UvPatch& z0 = m_zFace.m_pPatches[0];
    const UvPatch& z1 = m_zFace.m_pPatches[1];
    EXPECT_EQ(PointAt(0, 0), z0.iFirstPnt);
    EXPECT_EQ(1, z0.iRow);
    EXPECT_EQ(1, z0.iCol);
    EXPECT_EQ(QV_RECT_INSIDE, z0.iClass);
    EXPECT_EQ(PointAt(1, 1), z1.iFirstPnt);
    EXPECT_EQ(2, z1.iRow);
    EXPECT_EQ(2, z1.iCol);
    EXPECT_EQ(QV_RECT_CROSSED, z1.iClass);
    // The rectangles are gone into the patches.
    EXPECT_EQ(nullptr, m_zFace.m_pRects.get());
    EXPECT_EQ(0, m_zFace.m_nRects);
    // Ends the use of the grid and the patches but not of the points.
    m_zFace.OnEndTessellation();
    EXPECT_EQ(nullptr, m_zFace.m_ppUvGrid);
    EXPECT_EQ(0, m_zFace.m_nGridU);
    EXPECT_EQ(nullptr, m_zFace.m_pPatches.get());
    EXPECT_EQ(7, m_zFace.m_nUvPoints);  // kept for the retrieval
}

TEST_F(QvFaceGridTest, OnePatchHoldingTheWholeFaceGivesATwoByTwoGrid)
{
    Rect(0, 0, 2, 2, QV_RECT_HOLDS_LOOP);
    m_zFace.AllocUvGrid(m_zSets, 0);
    // Only 0 and 2 were inserted in each direction, which gives two rows and two columns.
    EXPECT_EQ(2, m_zFace.m_nGridU);
    EXPECT_EQ(2, m_zFace.m_nGridV);
    ASSERT_EQ(1, m_zFace.m_nPatches);
    EXPECT_EQ(QV_RECT_HOLDS_LOOP, m_zFace.m_pPatches[0].iClass);
}

TEST_F(QvFaceGridTest, ACoverThatDoesNotFitFailsTheFace)
{
    // Fewer than four points.
    const QvUvPair az[3] = {{0, 0}, {2, 0}, {2, 2}};
    m_zFace.AddUvPnt(3, az, nullptr, nullptr);
    EXPECT_EQ(QV_ERR_GRID_POINTS, ErrorOf([&] { m_zFace.AllocUvGrid(m_zSets, 0); }));

    // A rectangle whose far corner is not a uv point.
    CQvFace zOther;
    // The point (1, 1) brings the number to four, so the count is accepted and the missing corner
    // (2, 2) is what fails.
    const QvUvPair azCorners[4] = {{0, 0}, {2, 0}, {0, 2}, {1, 1}};
    zOther.AddUvPnt(4, azCorners, nullptr, nullptr);
    for (const double d : {0.0, 2.0}) {
        InsertGridParam(&m_zSets, 1, d, m_zPool.Get());
        InsertGridParam(&m_zSets, 2, d, m_zPool.Get());
    }
    zOther.AddRectangle(0, 0, 2, 2, QV_RECT_INSIDE);
    EXPECT_EQ(QV_ERR_GRID_CORNER, ErrorOf([&] { zOther.AllocUvGrid(m_zSets, 0); }));
    // The failed call had already handed its grid to the face, and the cleanup has to release it
    // along with the points.
    zOther.CleanUp(true);
    EXPECT_EQ(nullptr, zOther.m_ppUvGrid);
    EXPECT_EQ(0, zOther.m_nUvPoints);
}

TEST_F(QvFaceGridTest, AGridValueOutsideTheRangeIsRefused)
{
    EXPECT_EQ(QV_ERR_UV_UPDATE, ErrorOf([&] { InsertGridParam(&m_zSets, 1, 2.5, m_zPool.Get()); }));
    // The refused value leaves the set empty.
    EXPECT_EQ(-1, m_zSets.nULast);
    InsertGridParam(&m_zSets, 2, 1.0, m_zPool.Get());
    InsertGridParam(&m_zSets, 2, 1.0, m_zPool.Get());
    // The last index is 0 for a single value, so the repeat was not counted.
    EXPECT_EQ(0, m_zSets.nVLast);  // one value
}

}  // namespace

namespace {

// Rectangles against the loops of the plate [0, 3]^2 with the hole
// [1, 2]^2, whose uv square [0, 1]^2 puts the hole at [1/3, 2/3]^2.
class QvFaceClassifyTest : public shapetest::ElementShapesFixture {
protected:
    void TearDown() override
    {
        // The run was built on the fixture's body, so it is released before the base class tears
        // that down. The body slot is cleared as well, so that it does not keep pointing to the
        // released run.
        m_pzRun.reset();
        BodySlot() = nullptr;
        shapetest::ElementShapesFixture::TearDown();
    }
    std::unique_ptr<CQvBody> m_pzRun;
};

TEST_F(QvFaceClassifyTest, HolesDecideInsideTheOuterLoop)
{
    BuildPlateWithHole();
    m_pzRun = std::make_unique<CQvBody>(reinterpret_cast<AX_ELEMENT*>(m_pzBody), nullptr, nullptr);
    const QvTessOption zOpt{};
    const QvTessCrit zCrit{0.01, 15.0, 0.01, -1.0};
    // The rectangles are classified against the loops this run leaves in the face.
    m_pzRun->Tessellate(&zOpt, &zCrit);
    ASSERT_EQ(1, m_pzRun->m_nFaces);
    CQvFace& zFace = m_pzRun->m_pFaces[0];
    // The outer loop and one hole. With a single hole, a mixed class can arise only when the outer
    // loop is crossed too.
    ASSERT_EQ(2, zFace.m_nLoops);
    struct Case {
        const char* acName;
        // In the argument order of ClassifyRect, both u values before both v values.
        double u0, u1, v0, v1;
        int32_t iClass;
    } aCases[] = {
        {"far away", 2, 3, 2, 3, QV_RECT_OUTSIDE},
        {"inside the hole", 0.4, 0.6, 0.4, 0.6, QV_RECT_OUTSIDE},
        {"inside the face", 0.05, 0.3, 0.05, 0.3, QV_RECT_INSIDE},
        {"across the hole's boundary", 0.2, 0.5, 0.2, 0.5, QV_RECT_CROSSED},
        {"around the hole", 0.05, 0.95, 0.05, 0.95, QV_RECT_HOLDS_LOOP},
        {"around the whole face", -1, 2, -1, 2, QV_RECT_HOLDS_LOOP},
        {"across the outer loop around the hole", -0.5, 0.9, -0.5, 0.9, QV_RECT_MIXED},
        {"across the outer loop only", -0.5, 0.2, -0.5, 0.2, QV_RECT_CROSSED},
    };
    // For example, -0.5 to 0.9 both ways crosses the outer loop at 0 and encloses the hole from
    // 1/3 to 2/3, hence mixed; ending at 0.2 it does not reach the hole and stays crossed.
    for (const Case& c : aCases)
        EXPECT_EQ(c.iClass, zFace.ClassifyRect(c.u0, c.u1, c.v0, c.v1)) << c.acName;
}

}  // namespace
