// The graph of a face's triangulation: points and segments, merging,
// breaking, crossings, classification and the input record, on hand-made
// faces without loops.
#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/QvTriangulateTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace QvTess;
using qvtritest::kTolCoinc;
using qvtritest::kTolZero;

// Adds one lookup to the shared face fixture. The face, its body and the helper that appends uv
// points come from the base, and each test builds its own TriangulateIoCreator on that face.
class QvTriangulateIoTest : public qvtritest::FaceFixture {
protected:
    // Tells whether the point's own segment list names the segment. iPoint is the creator's index
    // of the point, which can differ from its face index, and it must not be negative.
    static bool Lists(const TriangulateIoCreator& z, int32_t iPoint, int32_t iSegment)
    {
        for (int32_t s : z.PointSegments()[static_cast<size_t>(iPoint)])
            if (s == iSegment)
                return true;
        return false;
    }
};

TEST_F(QvTriangulateIoTest, PointsAreAddedOnceAndTheMapGrowsWithTheFace)
{
    // Face points 0 to 2. The creator numbers points in the order they are added, so face point 2,
    // added first below, becomes creator point 0.
    AddUv({{0, 0}, {1, 0}, {1, 1}});
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    zCreator.Reserve(4, 4);
    EXPECT_EQ(0, zCreator.AddPoint(2, QV_CPT_INSIDE));
    // A second add of the same face point returns the first index and keeps the first status;
    // BOUNDARY does not overwrite INSIDE.
    EXPECT_EQ(0, zCreator.AddPoint(2, QV_CPT_BOUNDARY));
    EXPECT_EQ(QV_CPT_INSIDE, zCreator.Points()[0].status);
    // A face point made after the creator: the map grows.
    const int32_t iLate = AddUv({{0.5, 0.25}});
    EXPECT_EQ(1, zCreator.AddPoint(iLate, QV_CPT_ON_BOUNDARY));
    EXPECT_EQ(0.25, zCreator.Points()[1].v);
    EXPECT_EQ(iLate, zCreator.Points()[1].facePoint);
    {
        QrvErrorLogScope zLog;
        // iLate is 3, the last face point, so 4 is one past the end and must be refused rather
        // than grow the map.
        EXPECT_THROW(zCreator.AddPoint(iLate + 1, 0), _eTessError);
    }
    TessPoint zTp;
    // The segment belongs to loop 2, so the loop lists grow to three and the first two stay empty.
    // The address of zTp serves only as a key for the lookup below.
    const int32_t s = zCreator.AddSegment(0, 1, 2, &zTp, QV_CSG_BOUNDARY);
    EXPECT_TRUE(Lists(zCreator, 0, s) && Lists(zCreator, 1, s));
    ASSERT_EQ(3u, zCreator.LoopSegments().size());
    EXPECT_EQ(std::vector<int32_t>{s}, zCreator.LoopSegments()[2]);
    EXPECT_EQ(&zCreator.Segments()[0], zCreator.FindRelatedSegment(2, &zTp));
    // The lookup needs loop and key together: the same key under loop 1 finds nothing.
    EXPECT_EQ(nullptr, zCreator.FindRelatedSegment(1, &zTp));
    EXPECT_FALSE(zCreator.CheckPatchSegmentExist());
    // A segment with -1 in place of a loop number is a patch segment; until now there was only the
    // boundary segment of loop 2.
    zCreator.AddSegment(1, 0, -1, nullptr, QV_CSG_CROSSED);
    EXPECT_TRUE(zCreator.CheckPatchSegmentExist());
}

TEST_F(QvTriangulateIoTest, LengthsAndParameterTolerances)
{
    // Point 0 to point 1 is a 3-4-5 triangle, so length 5; point 1 to point 2 has length 1.
    AddUv({{0, 0}, {3, 4}, {3, 5}});
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    for (int i = 0; i < 3; ++i)
        zCreator.AddPoint(i, QV_CPT_BOUNDARY);
    // Without segments the start value comes back, the largest length whose square still fits in a
    // double. Callers must expect this huge number, not zero.
    EXPECT_EQ(std::sqrt(std::numeric_limits<double>::max()), zCreator.CalcMinSegmentLength(false));
    const int32_t a = zCreator.AddSegment(0, 1, 0, nullptr, QV_CSG_BOUNDARY);
    zCreator.AddSegment(1, 2, -1, nullptr, QV_CSG_INSIDE);
    // The lengths are 5 and 1. The short one is an inside segment, and it counts with the flag
    // either way.
    EXPECT_DOUBLE_EQ(1.0, zCreator.CalcMinSegmentLength(false));
    EXPECT_DOUBLE_EQ(1.0, zCreator.CalcMinSegmentLength(true));
    zCreator.AddSegment(0, 2, -1, nullptr, QV_CSG_DEAD);
    const CreatorSegment& zA = zCreator.Segments()[static_cast<size_t>(a)];
    // A distance becomes a parameter tolerance by dividing by the length: 1.0 / 5 = 0.2.
    EXPECT_DOUBLE_EQ(0.2, zCreator.CalcSegmentParamTol(1.0, zA));
    // 6.0 / 5 would be 1.2, but the tolerance is capped at 1, the whole segment.
    EXPECT_EQ(1.0, zCreator.CalcSegmentParamTol(6.0, zA));
    QrvErrorLogScope zLog;
    // For a dead segment the given tolerance comes back undivided, 0.5 and not 0.5 / sqrt(34).
    EXPECT_EQ(0.5, zCreator.CalcSegmentParamTol(0.5, zCreator.Segments()[2]));
}

TEST_F(QvTriangulateIoTest, OfEqualSegmentsTheBoundaryThenTheCrossedOneSurvives)
{
    AddUv({{0, 0}, {1, 0}, {2, 0}});
    struct Row {
        const char* name;
        // Kinds of the equal segments in the order they are added; the position is also the
        // segment's index in the creator.
        std::vector<int32_t> kinds;
        int32_t iAlive;  // kind of the survivor
    } rows[] = {
        {"inside, crossed, boundary", {QV_CSG_INSIDE, QV_CSG_CROSSED, QV_CSG_BOUNDARY}, QV_CSG_BOUNDARY},
        {"boundary, inside, crossed", {QV_CSG_BOUNDARY, QV_CSG_INSIDE, QV_CSG_CROSSED}, QV_CSG_BOUNDARY},
        {"crossed, inside", {QV_CSG_CROSSED, QV_CSG_INSIDE}, QV_CSG_CROSSED},
        {"inside, crossed", {QV_CSG_INSIDE, QV_CSG_CROSSED}, QV_CSG_CROSSED},
        {"inside, inside", {QV_CSG_INSIDE, QV_CSG_INSIDE}, QV_CSG_INSIDE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new creator for each row, since the removal marks segments dead and would disturb the
        // next row.
        TriangulateIoCreator zCreator(m_pFace.get(), false);
        for (int i = 0; i < 3; ++i)
            zCreator.AddPoint(i, QV_CPT_BOUNDARY);
        // The direction alternates: even k runs 0 to 1, odd k runs 1 to 0. Segments therefore
        // count as equal by their pair of ends, whichever way they run.
        for (size_t k = 0; k < row.kinds.size(); ++k)
            zCreator.AddSegment(k % 2 == 0 ? 0 : 1, k % 2 == 0 ? 1 : 0, -1, nullptr, row.kinds[k]);
        zCreator.AddSegment(1, 2, -1, nullptr, QV_CSG_INSIDE);  // another pair stays
        zCreator.AddSegment(2, 2, -1, nullptr, QV_CSG_INSIDE);  // degenerate
        // Removed segments stay in the array with kind DEAD, so the indices used below remain
        // valid.
        zCreator.RemoveDuplicatedSegment();
        // Exactly one of the equal segments may live, and it must have the strongest kind present.
        // For "inside, inside" it doesn't matter which one it is.
        int nAlive = 0;
        for (size_t k = 0; k < row.kinds.size(); ++k) {
            if (zCreator.Segments()[k].kind != QV_CSG_DEAD) {
                ++nAlive;
                EXPECT_EQ(row.iAlive, zCreator.Segments()[k].kind);
            }
        }
        EXPECT_EQ(1, nAlive);
        // These two follow the row's own segments: index size() is the segment 1 to 2, index
        // size() + 1 the degenerate 2 to 2, which dies although it has no duplicate.
        EXPECT_EQ(QV_CSG_INSIDE, zCreator.Segments()[row.kinds.size()].kind);
        EXPECT_EQ(QV_CSG_DEAD, zCreator.Segments()[row.kinds.size() + 1].kind);
    }
}

TEST_F(QvTriangulateIoTest, ASegmentWhoseEndsMeetDiesAndLeavesBothLists)
{
    AddUv({{0, 0}, {1, 0}, {2, 0}});
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    for (int i = 0; i < 3; ++i)
        zCreator.AddPoint(i, QV_CPT_INSIDE);
    const int32_t s = zCreator.AddSegment(0, 1, -1, nullptr, QV_CSG_INSIDE);
    // False replaces the end, true the start. The segment becomes 0 to 2 and has to move from the
    // list of point 1 to that of point 2.
    zCreator.ReplaceSegmentTerminal(s, false, 2);
    EXPECT_EQ(2, zCreator.Segments()[0].end);
    EXPECT_FALSE(Lists(zCreator, 1, s));
    EXPECT_TRUE(Lists(zCreator, 2, s));
    // Now both ends would be point 2. The segment dies, and no list may keep an entry for it, not
    // even that of point 2, which gained it one step earlier.
    zCreator.ReplaceSegmentTerminal(s, true, 2);
    EXPECT_EQ(QV_CSG_DEAD, zCreator.Segments()[0].kind);
    EXPECT_FALSE(Lists(zCreator, 0, s));
    EXPECT_FALSE(Lists(zCreator, 2, s));
}

TEST_F(QvTriangulateIoTest, NearPointsMergeByStatusAndVertexRank)
{
    // The wide tolerance, a hundred times the tight one. Boundary points merge within it, two
    // vertices only within the tight one, and a pair with a grid point within the merge distance.
    const double big = 100.0 * kTolZero;
    struct Row {
        const char* name;
        // Statuses as plain numbers: by the row names 0 is a boundary point, 1 and 2 are grid
        // points and 3 is a point where a segment was broken.
        int32_t sLo, sHi;         // statuses of points 0 and 1
        int32_t typeLo, typeHi;   // body point types (2: none)
        double dGap;              // uv distance between them
        double dMerge;            // merge distance
        int32_t iSurvivor;        // -1: no merge
    } rows[] = {
        {"two boundary points within big: lo survives", 0, 0, 2, 2, 0.5 * big, 0.0, 0},
        {"beyond big: apart", 0, 0, 2, 2, 2.0 * big, 0.0, -1},
        {"a vertex survives", 0, 0, 2, 0, 0.5 * big, 0.0, 1},
        {"two vertices within big but not t1: apart", 0, 0, 0, 0, 0.5 * big, 0.0, -1},
        {"two vertices within t1: hi survives", 0, 0, 0, 0, 0.5 * kTolZero, 0.0, 1},
        {"a grid point never outlives a boundary point", 1, 0, 2, 2, 0.001, 0.002, 1},
        {"boundary and grid only within the merge distance", 0, 1, 2, 2, 0.003, 0.002, -1},
        {"broken-at over grid", 1, 3, 2, 2, 0.001, 0.002, 1},
        {"two grid points: lo", 2, 1, 2, 2, 0.001, 0.002, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_pFace = std::make_unique<CQvFace>();
        // Points 0 and 1 differ only in u, so dGap is their whole distance. The third point is far
        // from both and gives each a segment to lose or keep.
        AddUv({{0.3, 0.4}, {0.3 + row.dGap, 0.4}, {5, 5}}, true);
        // The rank is stored with the body point, not the face point, hence the step through
        // m_uvXyzIndex.
        if (row.typeLo != 2)
            m_pBody->UpdateBndPntMap(m_pFace->m_uvXyzIndex[0], row.typeLo);
        if (row.typeHi != 2)
            m_pBody->UpdateBndPntMap(m_pFace->m_uvXyzIndex[1], row.typeHi);
        TriangulateIoCreator zCreator(m_pFace.get(), false);
        zCreator.AddPoint(0, row.sLo);
        zCreator.AddPoint(1, row.sHi);
        zCreator.AddPoint(2, QV_CPT_INSIDE);
        const int32_t s0 = zCreator.AddSegment(0, 2, -1, nullptr, QV_CSG_INSIDE);
        const int32_t s1 = zCreator.AddSegment(1, 2, -1, nullptr, QV_CSG_INSIDE);
        // Row four as an example: the gap is 50 times kTolZero, within big, but both points are
        // vertices and need one times kTolZero, so they stay apart.
        zCreator.MergePoints(kTolZero, big, row.dMerge, kTolCoinc);
        // Without a merge both points must live, and there is no loser for the checks below.
        if (row.iSurvivor < 0) {
            EXPECT_NE(QV_CPT_DEAD, zCreator.Points()[0].status);
            EXPECT_NE(QV_CPT_DEAD, zCreator.Points()[1].status);
            continue;
        }
        // The pair is points 0 and 1, so the other one is 1 minus the survivor.
        const int32_t iLoser = 1 - row.iSurvivor;
        EXPECT_EQ(QV_CPT_DEAD, zCreator.Points()[static_cast<size_t>(iLoser)].status);
        EXPECT_NE(QV_CPT_DEAD, zCreator.Points()[static_cast<size_t>(row.iSurvivor)].status);
        // The loser's segment now starts at the survivor; the 3D points
        // (closer than the coincidence tolerance) became one.
        const int32_t sMoved = iLoser == 0 ? s0 : s1;
        EXPECT_EQ(row.iSurvivor, zCreator.Segments()[static_cast<size_t>(sMoved)].start);
        // The dead point keeps its place in the array but has no segments left.
        EXPECT_TRUE(zCreator.PointSegments()[static_cast<size_t>(iLoser)].empty());
        // The body points are compared by what GetPntNdx returns for them, as that is where a
        // merge shows.
        EXPECT_EQ(m_pBody->GetPntNdx(m_pFace->m_uvXyzIndex[0]), m_pBody->GetPntNdx(m_pFace->m_uvXyzIndex[1]));
    }
}

TEST_F(QvTriangulateIoTest, ThreeDPointsMergeOnlyWithinTheCoincidenceTolerance)
{
    // Both uv points are the same, so only the 3D distance, twice the coincidence tolerance, keeps
    // anything apart.
    AddUv({{0, 0}, {0, 0}});
    const int32_t a = m_pBody->AddPoint(EvPoint3{0, 0, 0});
    const int32_t b = m_pBody->AddPoint(EvPoint3{0, 0, 2 * kTolCoinc});
    m_pFace->m_uvXyzIndex[0] = a;
    m_pFace->m_uvXyzIndex[1] = b;
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    zCreator.AddPoint(0, QV_CPT_BOUNDARY);
    zCreator.AddPoint(1, QV_CPT_BOUNDARY);
    // The first index is the point that goes, the second the one that stays. The uv points become
    // one even though their body points must not.
    zCreator.MergeTwoPoints(kTolCoinc, 1, 0);
    EXPECT_EQ(QV_CPT_DEAD, zCreator.Points()[1].status);
    EXPECT_NE(m_pBody->GetPntNdx(a), m_pBody->GetPntNdx(b));
}

TEST_F(QvTriangulateIoTest, PatchOutlinesBreakAtBoundaryPointsUnlessPrecise)
{
    const double big = 100.0 * kTolZero;
    for (const bool bPrecise : {false, true}) {
        SCOPED_TRACE(bPrecise ? "precise" : "not precise");
        m_pFace = std::make_unique<CQvFace>();
        // Boundary point 1 lies on the patch segment 2-4, boundary point 3
        // just beyond its end (it projects onto the end).
        AddUv({{3, 1}, {1, 0.5 * big}, {0, 0}, {2 + 0.3 * big, 0}, {2, 0}, {3, -1}});
        // The patch segment runs from (0, 0) to (2, 0). Point 1 sits at its middle, half of big
        // above it and so within reach; point 3 is 0.3 of big past its end.
        TriangulateIoCreator zCreator(m_pFace.get(), bPrecise);
        for (int i = 0; i < 6; ++i)
            zCreator.AddPoint(i, i == 2 || i == 4 ? QV_CPT_INSIDE : QV_CPT_BOUNDARY);
        zCreator.AddSegment(0, 1, 0, nullptr, QV_CSG_BOUNDARY);
        const int32_t m = zCreator.AddSegment(2, 4, -1, nullptr, QV_CSG_CROSSED);
        zCreator.AddSegment(5, 0, 0, nullptr, QV_CSG_BOUNDARY);
        zCreator.AddSegment(3, 5, 0, nullptr, QV_CSG_BOUNDARY);
        zCreator.BreakSegmentAtVertex(kTolZero, big, bPrecise);
        const std::vector<CreatorSegment>& a = zCreator.Segments();
        if (bPrecise) {
            // The precise creator leaves the patch segment whole, and the count stays at the four
            // added.
            EXPECT_EQ(4u, a.size());
            EXPECT_EQ(4, a[static_cast<size_t>(m)].end);
        } else {
            ASSERT_EQ(5u, a.size());
            // The broken segment keeps its index for the first half, 2 to 1; the second half, 1 to
            // 4, is appended as index 4 and inherits kind and patch number. Point 3 causes no
            // further break.
            EXPECT_EQ(1, a[static_cast<size_t>(m)].end);
            EXPECT_EQ(1, a[4].start);
            EXPECT_EQ(4, a[4].end);
            EXPECT_EQ(QV_CSG_CROSSED, a[4].kind);
            EXPECT_EQ(-1, a[4].patch);
            EXPECT_EQ(QV_CPT_BOUNDARY, zCreator.Points()[1].status);
        }
    }
}

TEST_F(QvTriangulateIoTest, CrossingsOfPatchAndBoundarySegments)
{
    const double big = 100.0 * kTolZero;
    struct Row {
        const char* name;
        std::vector<QvUvPair> uv;  // patch start, end, boundary start, end
        size_t nCrossings;
        double dPatch, dLoop;
        bool bAtPatchEnd, bAtLoopEnd;
    } rows[] = {
        {"a plain crossing", {{0, 0}, {4, 4}, {0, 1}, {4, 1}}, 1, 0.25, 0.25, false, false},
        {"a patch corner on the boundary", {{1, 1}, {1, 3}, {0, 1}, {4, 1}}, 1, 0.0, 0.25, true, false},
        {"a boundary point on the patch edge", {{0, 0}, {0, 4}, {0, 1}, {4, 1}}, 1, 0.25, 0.0, false, true},
        {"meeting at an end of both: none", {{0, 1}, {0, 4}, {0, 1}, {4, 1}}, 0, 0, 0, false, false},
        {"apart", {{0, 2}, {4, 2}, {0, 1}, {4, 1}}, 0, 0, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_pFace = std::make_unique<CQvFace>();
        AddUv(row.uv);
        TriangulateIoCreator zCreator(m_pFace.get(), true);
        for (int i = 0; i < 4; ++i)
            zCreator.AddPoint(i, i < 2 ? QV_CPT_INSIDE : QV_CPT_BOUNDARY);
        zCreator.AddSegment(0, 1, -1, nullptr, QV_CSG_CROSSED);
        zCreator.AddSegment(2, 3, 0, nullptr, QV_CSG_BOUNDARY);
        // Starts with three stale entries, so the size check also proves that the call empties the
        // list before filling it.
        std::vector<SegmentCrossing> a(3);
        zCreator.CalcIntersection(kTolZero, big, a);
        ASSERT_EQ(row.nCrossings, a.size());
        if (a.empty())
            continue;
        // In the first row the diagonal from (0, 0) to (4, 4) meets the line v = 1 at (1, 1), a
        // quarter along both segments.
        EXPECT_NEAR(row.dPatch, a[0].patchParam, 1e-12);
        EXPECT_NEAR(row.dLoop, a[0].loopParam, 1e-12);
        EXPECT_EQ(row.bAtPatchEnd, a[0].atPatchEnd);
        EXPECT_EQ(row.bAtLoopEnd, a[0].atLoopEnd);
        // At an end of the boundary segment the crossing names that existing point, 2 here.
        // Otherwise it is -1, also where a patch corner lies on the boundary.
        EXPECT_EQ(row.bAtLoopEnd ? 2 : -1, a[0].point);
        EXPECT_EQ(0, a[0].loop);
        // The boundary runs along v = 1 in each row.
        EXPECT_NEAR(1.0, a[0].v, 1e-12);
    }
}

TEST_F(QvTriangulateIoTest, ADeadSegmentIsInvalidInputForTheCrossingTest)
{
    AddUv({{0, 0}, {1, 1}});
    TriangulateIoCreator zCreator(m_pFace.get(), true);
    zCreator.AddPoint(0, 1);
    zCreator.AddPoint(1, 1);
    zCreator.AddSegment(0, 1, -1, nullptr, QV_CSG_DEAD);
    zCreator.AddSegment(0, 1, 0, nullptr, QV_CSG_BOUNDARY);
    // The outputs start with values no crossing test would leave, so the checks prove that they
    // are reset even when the call fails.
    int32_t n = 7;
    std::vector<double> adParams{1}, adPoints{1};
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, zCreator.CalcSegmentIntersection(kTolZero, 1e-4, zCreator.Segments()[0], zCreator.Segments()[1], n,
                                                  adParams, adPoints));
    EXPECT_EQ(0, n);
    EXPECT_TRUE(adParams.empty());
}

TEST_F(QvTriangulateIoTest, PatchSegmentsAreClassifiedByTheirEnds)
{
    struct Row {
        const char* name;
        int32_t sa, sb;
        int32_t iKind;
    } rows[] = {
        {"inside to outside", QV_CPT_INSIDE, QV_CPT_OUTSIDE, QV_CSG_DEAD},
        {"dead end", QV_CPT_DEAD, QV_CPT_INSIDE, QV_CSG_DEAD},
        {"outside end", QV_CPT_ON_BOUNDARY, QV_CPT_OUTSIDE, QV_CSG_OUTSIDE},
        // Precise: the midpoint decides; a face without loops has no area.
        {"inside both", QV_CPT_INSIDE, QV_CPT_INSIDE, QV_CSG_OUTSIDE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_pFace = std::make_unique<CQvFace>();
        AddUv({{0, 0}, {1, 1}});
        TriangulateIoCreator zCreator(m_pFace.get(), true);
        zCreator.AddPoint(0, row.sa);
        zCreator.AddPoint(1, row.sb);
        zCreator.AddSegment(0, 1, -1, nullptr, QV_CSG_CROSSED);
        // Shares both points with the patch segment but is a boundary segment, whose kind the
        // update must leave alone whatever the statuses of its ends.
        zCreator.AddSegment(0, 1, 0, nullptr, QV_CSG_BOUNDARY);
        zCreator.UpdateAllSegmentStatus();
        EXPECT_EQ(row.iKind, zCreator.Segments()[0].kind);
        EXPECT_EQ(QV_CSG_BOUNDARY, zCreator.Segments()[1].kind);
    }
}

TEST_F(QvTriangulateIoTest, TheInputRecordLeavesOutsideAndDeadPointsAndTriangulates)
{
    // A 2 x 1 rectangle in uv, scaled to a square; a point outside with a
    // segment to it, and a dead point.
    AddUv({{0, 0}, {2, 0}, {2, 1}, {0, 1}, {5, 5}, {1, 0.5}, {1, 0.25}});
    // u is halved and v kept: corner (2, 1) goes to (1, 1) and the inner point (1, 0.5) to (0.5,
    // 0.5).
    m_pFace->m_dUvScaleU = 0.5;
    m_pFace->m_dUvScaleV = 1.0;
    TriangulateIoCreator zCreator(m_pFace.get(), false);
    for (int i = 0; i < 4; ++i)
        zCreator.AddPoint(i, QV_CPT_BOUNDARY);
    zCreator.AddPoint(4, QV_CPT_OUTSIDE);
    zCreator.AddPoint(5, QV_CPT_INSIDE);
    zCreator.AddPoint(6, QV_CPT_DEAD);
    for (int i = 0; i < 4; ++i)
        zCreator.AddSegment(i, (i + 1) % 4, 0, nullptr, QV_CSG_BOUNDARY);
    // None of these three may reach the record: the first ends at an outside point, the second at
    // a dead one, the third is itself of kind OUTSIDE.
    zCreator.AddSegment(5, 4, -1, nullptr, QV_CSG_INSIDE);
    zCreator.AddSegment(5, 6, -1, nullptr, QV_CSG_INSIDE);
    zCreator.AddSegment(0, 2, -1, nullptr, QV_CSG_OUTSIDE);
    triangulateio zIn, zOut;
    CQvFace::InitDelaunay(zIn);
    CQvFace::InitDelaunay(zOut);
    zCreator.CreateTriangulateIo(zIn);
    // Seven points less the outside and the dead one; of seven segments the four sides remain.
    ASSERT_EQ(5, zIn.numberofpoints);
    EXPECT_EQ(4, zIn.numberofsegments);
    EXPECT_EQ(0, zIn.numberofholes);
    EXPECT_EQ(nullptr, zIn.holelist);
    EXPECT_EQ(1, zIn.numberofpointattributes);
    const double adExpect[] = {0, 0, 1, 0, 1, 1, 0, 1, 0.5, 0.5};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(adExpect[i], zIn.pointlist[i]);
    // Each point's attribute is its face index, so a triangulation vertex can be traced back. The
    // last record point, number 4, is face point 5, because 4 was left out.
    const double adFacePoint[] = {0, 1, 2, 3, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(adFacePoint[i], zIn.pointattributelist[i]);
    CQvDelaunay zDelaunay;
    // Triangle's switches: p takes the segments as constraints, z counts from zero, P writes no
    // segments and Q keeps it quiet.
    zDelaunay.Triangulate("pzPQ", zIn, zOut);
    EXPECT_EQ(4, zOut.numberoftriangles);  // the inner point joined to each side
    EXPECT_EQ(5, zOut.numberofpoints);
    CQvFace::FreeDelaunay(zOut);
    CQvFace::FreeDelaunay(zIn);
    // Freeing clears the pointers but leaves the attribute count as it was.
    EXPECT_EQ(nullptr, zIn.pointlist);
    EXPECT_EQ(1, zIn.numberofpointattributes);
}

}  // namespace
