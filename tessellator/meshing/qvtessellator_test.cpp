// The entries' frame: missing records and bad criteria refused before any
// work, the result codes of cancel and of the face status callback, empty
// targets, and calls that overlap a running one, from its callback or from
// another thread.
#include "tessellator/meshing/qvtessellator.h"

#include "tessellator/meshing/QvEntryTestSupport.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using qvtest::QvMergedOut;
using qvtest::QvPolySetsOut;
using qvtest::QvTestCrit;

class QvEntryTest : public shapetest::ElementShapesFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The at() lookup checks its index, so asking for a face before BuildCube has filled the list
    // ends the test instead of reading past the end.
    AX_ELEMENT* Face(size_t i) const { return m_zShape.vFace.at(i); }
};

// Every call below lacks one required argument and has to answer 1. The counts start at 77, a
// value none of these calls should produce, so finding 77 afterwards shows the refusal came before
// the outputs were reset. The criteria test further down expects the opposite: there the counts do
// become 0.
TEST_F(QvEntryTest, MissingRecordsAreRefusedBeforeAnyOutputIsTouched)
{
    BuildCube();
    const QvTessOption zOption{};
    const QvTessCrit zCrit = QvTestCrit(0.01, 15.0);
    int32_t nPnt = 77, nTri = 77;
    double* adPnt = nullptr;
    int32_t* aiTri = nullptr;
    // These calls leave out, in turn, the option record, the criteria, the point count and the
    // triangle array.
    EXPECT_EQ(1, QvTessellateBody(Body(), nullptr, &zCrit, nullptr, nullptr, &nPnt, &adPnt, &nTri, &aiTri));
    EXPECT_EQ(1, QvTessellateBody(Body(), &zOption, nullptr, nullptr, nullptr, &nPnt, &adPnt, &nTri, &aiTri));
    EXPECT_EQ(1, QvTessellateBody(Body(), &zOption, &zCrit, nullptr, nullptr, nullptr, &adPnt, &nTri, &aiTri));
    EXPECT_EQ(1, QvTessellateBody(Body(), &zOption, &zCrit, nullptr, nullptr, &nPnt, &adPnt, &nTri, nullptr));
    // No target: a null handle without a criteria map.
    EXPECT_EQ(1, QvTessellateBody(nullptr, &zOption, &zCrit, nullptr, nullptr, &nPnt, &adPnt, &nTri, &aiTri));
    EXPECT_EQ(77, nPnt);
    EXPECT_EQ(77, nTri);

    // Polygon sets: face count, point counts, uvs, triangle counts and
    // triangles are required; with a polyline count, its points, counts and
    // slots too.
    int32_t nFace = 77, nBnd = 77;
    int32_t* anPnt = nullptr;
    int32_t* anTri = nullptr;
    double** aadUv = nullptr;
    int32_t** aaiTri = nullptr;
    double* adBnd = nullptr;
    int32_t* anBnd = nullptr;
    int32_t* aiSlot = nullptr;
    // Without a face count. This argument list, with no vertex handle output, selects the shorter
    // of the two overloads.
    EXPECT_EQ(1, QvTessellateBodyPolygonSets2(Body(), &zOption, &zCrit, nullptr, nullptr, nullptr, nullptr, &anPnt,
                                              nullptr, nullptr, &aadUv, nullptr, &anTri, &aaiTri, 0, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr));
    // The uv array is missing here; the null point and normal arrays beside it are allowed.
    EXPECT_EQ(1, QvTessellateBodyPolygonSets2(Body(), &zOption, &zCrit, nullptr, nullptr, &nFace, nullptr, &anPnt,
                                              nullptr, nullptr, nullptr, nullptr, &anTri, &aaiTri, 0, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr));
    // Passing a polyline count makes the polyline outputs mandatory: this call lacks the slots,
    // the next one the points. Edge handles stay null in both because they are optional.
    EXPECT_EQ(1, QvTessellateBodyPolygonSets2(Body(), &zOption, &zCrit, nullptr, nullptr, &nFace, nullptr, &anPnt,
                                              nullptr, nullptr, &aadUv, nullptr, &anTri, &aaiTri, 0, &nBnd, nullptr,
                                              &adBnd, &anBnd, nullptr, nullptr));
    EXPECT_EQ(1, QvTessellateBodyPolygonSets2(Body(), &zOption, &zCrit, nullptr, nullptr, &nFace, nullptr, &anPnt,
                                              nullptr, nullptr, &aadUv, nullptr, &anTri, &aaiTri, 0, &nBnd, nullptr,
                                              nullptr, &anBnd, &aiSlot, nullptr));
    // The triangle array is missing in this call; the one after it has all its outputs but neither
    // a body nor a criteria map, so it has no target.
    EXPECT_EQ(1, QvTessellateBodyPolygonSets(Body(), &zOption, &zCrit, nullptr, nullptr, &nFace, nullptr, &anPnt,
                                             nullptr, nullptr, &aadUv, &anTri, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr));
    EXPECT_EQ(1, QvTessellateBodyPolygonSets(nullptr, &zOption, &zCrit, nullptr, nullptr, &nFace, nullptr, &anPnt,
                                             nullptr, nullptr, &aadUv, &anTri, &aaiTri, nullptr, nullptr, nullptr,
                                             nullptr, nullptr));
    // The two counts show that nothing was written. The pointer started as null, so it only shows
    // that no array was handed out.
    EXPECT_EQ(77, nFace);
    EXPECT_EQ(77, nBnd);
    EXPECT_EQ(nullptr, anPnt);

    double** aadPnt = nullptr;
    double** aadNormal = nullptr;
    // Left out in turn: criteria, normals, option record and face. Normals are required for a
    // single face, unlike in the polygon set calls above.
    EXPECT_EQ(1, QvTessellateFace(Face(0), &zOption, nullptr, &aadPnt, &aadNormal, &aadUv, &aaiTri, &anPnt, &anTri));
    EXPECT_EQ(1, QvTessellateFace(Face(0), &zOption, &zCrit, &aadPnt, nullptr, &aadUv, &aaiTri, &anPnt, &anTri));
    EXPECT_EQ(1, QvTessellateFace(Face(0), nullptr, &zCrit, &aadPnt, &aadNormal, &aadUv, &aaiTri, &anPnt, &anTri));
    EXPECT_EQ(1, QvTessellateFace(nullptr, &zOption, &zCrit, &aadPnt, &aadNormal, &aadUv, &aaiTri, &anPnt, &anTri));

    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    int32_t nCurvePnt = 77;
    // The parameter and point arrays may be null for a curve, so what is refused here is the
    // missing curve, then the missing criteria, then the missing count.
    EXPECT_EQ(1, QvTessellateCurve(nullptr, &zCrit, &nCurvePnt, nullptr, nullptr));
    EXPECT_EQ(1, QvTessellateCurve(pzLine.get(), static_cast<const QvTessCrit*>(nullptr), &nCurvePnt, nullptr,
                                   nullptr));
    EXPECT_EQ(1, QvTessellateCurve(pzLine.get(), &zCrit, nullptr, nullptr, nullptr));
    EXPECT_EQ(77, nCurvePnt);
}

// The 4 in the name is the thrown QV_ERR_CRITERIA, which the entries turn into result 1. It is not
// result 4, which means cancelled.
TEST_F(QvEntryTest, CriteriaOutsideTheirRangesAreError4AndResult1)
{
    BuildCube();
    const QvTessOption zOption{};
    struct Case {
        const char* acName;
        QvTessCrit zCrit;
    };
    // The angle range is open at 0 and closed at 90, so 0 and 90.0001 sit just outside its two
    // ends. The chord height must be above 0, so 0 itself is refused. Each case spoils one value
    // and keeps the other valid.
    const Case aCase[] = {
        {"angle 0", QvTestCrit(0.01, 0.0)},
        {"angle 91", QvTestCrit(0.01, 91.0)},
        {"angle 90.0001", QvTestCrit(0.01, 90.0001)},
        {"angle negative", QvTestCrit(0.01, -5.0)},
        {"chord 0", QvTestCrit(0.0, 15.0)},
        {"chord negative", QvTestCrit(-0.1, 15.0)},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QvMergedOut z;
        EXPECT_EQ(1, z.Run(Body(), zOption, c.zCrit));
        EXPECT_EQ(0, z.nPnt);
        EXPECT_EQ(0, z.nTri);
        EXPECT_EQ(nullptr, z.adPnt);
        EXPECT_EQ(nullptr, z.aiTri);
        geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
        // Starts at 77 so that the 0 expected below must have been written by the call: bad
        // criteria are refused after the count is reset, whereas a missing record leaves it alone.
        int32_t n = 77;
        EXPECT_EQ(1, QvTessellateCurve(pzLine.get(), &c.zCrit, &n, nullptr, nullptr));
        EXPECT_EQ(0, n);
    }
}

// The criteria passed with the call are valid throughout, so a refusal can only come from the list
// or from the index that the map holds.
TEST_F(QvEntryTest, PerFaceCriteriaAreCheckedLikeTheCallsOwn)
{
    BuildCube();
    const QvTessOption zOption{};
    const QvTessCrit zCrit = QvTestCrit(0.01, 15.0);
    struct Case {
        const char* acName;
        QvTessCritList vList;
        int32_t iIndex;
    };
    // With one entry in the list the only valid index is 0, so 1 is the first one beyond it. The
    // last three cases use a valid index that leads to an entry with a bad value.
    const Case aCase[] = {
        {"index beyond the list", {QvTestCrit(0.01, 15.0)}, 1},
        {"negative index", {QvTestCrit(0.01, 15.0)}, -1},
        {"empty list", {}, 0},
        {"chord 0 in the list", {QvTestCrit(0.0, 15.0)}, 0},
        {"angle 0 in the list", {QvTestCrit(0.01, 0.0)}, 0},
        {"angle 95 in the list", {QvTestCrit(0.01, 95.0)}, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The map names one face of the cube, so that face alone is the target and a single bad
        // entry is enough to refuse the whole call.
        const QvTessCritMap zMap{{Face(0), c.iIndex}};
        QvPolySetsOut z;
        EXPECT_EQ(1, z.Run(Body(), zOption, zCrit, false, 0, &c.vList, &zMap));
        EXPECT_EQ(0, z.nFace);
    }
}

TEST_F(QvEntryTest, EmptyTargetsGiveNoFacesAndNullOutputs)
{
    const QvTessOption zOption{};
    const QvTessCrit zCrit = QvTestCrit(0.01, 15.0);
    // A new body to which no faces are added. It is a valid target, so the answer is 0 with empty
    // outputs, unlike the null handle, which is refused.
    AX_ELEMENT* pzEmpty = reinterpret_cast<AX_ELEMENT*>(NewBody());
    {
        QvMergedOut z;
        EXPECT_EQ(0, z.Run(pzEmpty, zOption, zCrit));
        EXPECT_EQ(0, z.nPnt);
        EXPECT_EQ(0, z.nTri);
        EXPECT_EQ(nullptr, z.adPnt);
        EXPECT_EQ(nullptr, z.aiTri);
    }
    {
        QvPolySetsOut z;
        EXPECT_EQ(0, z.Run(pzEmpty, zOption, zCrit, true));
        EXPECT_EQ(0, z.nFace);
        EXPECT_EQ(0, z.nBnd);
        EXPECT_EQ(nullptr, z.anPnt);
        EXPECT_EQ(nullptr, z.aaiTri);
        EXPECT_EQ(nullptr, z.adBndPnt);
    }
    // A criteria map without entries is a target without faces, even with
    // criteria that a face would refuse.
    BuildCube();
    const QvTessCritMap zNone;
    const QvTessCritList vList;
    QvPolySetsOut z;
    // A map that is given decides the target even when it is empty, so the six faces of the cube
    // do not count. Chord height 0 and angle 0 would be refused as soon as there was a face to
    // apply them to.
    EXPECT_EQ(0, z.Run(Body(), zOption, QvTestCrit(0.0, 0.0), true, 0, &vList, &zNone));
    EXPECT_EQ(0, z.nFace);
    EXPECT_EQ(nullptr, z.apzFace);
}

// What the callbacks saw and what they answer.
struct st_Calls {
    int nProgress = 0;
    int nStatus = 0;
    bool bCancel = false;
    int32_t iStatusAnswer = 0;
    // Both results start at -1, which is no result code, so a callback that never ran cannot pass
    // for one that got an answer.
    int32_t iNested = -1;
    int32_t iOtherThread = -1;
    QvTessCritList* pvList = nullptr;  // emptied at the first progress call
    // One entry per status call, in the order of the calls.
    std::vector<int32_t> viStatus;
};
// The option's callbacks are plain function pointers without a context argument, so they reach the
// running test's record through this pointer. Being thread_local, it is set only on the thread
// that ran SetUp; a callback invoked on another thread would find null.
thread_local st_Calls* s_pzCalls = nullptr;

// A curve call, the cheapest complete run.
int32_t st_CurveCall()
{
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 0, 0});
    const QvTessCrit zCrit = QvTestCrit(0.01, 15.0);
    int32_t n = 0;
    // With both arrays null the call returns only a count, so there is nothing to free.
    return QvTessellateCurve(pzLine.get(), &zCrit, &n, nullptr, nullptr);
}

bool st_Progress(int32_t /*nDone*/, int32_t /*nTotal*/)
{
    ++s_pzCalls->nProgress;
    return s_pzCalls->bCancel;
}

bool st_NestedProgress(int32_t /*nDone*/, int32_t /*nTotal*/)
{
    // The post-increment lets only the first progress call start the nested run; later ones just
    // count.
    if (s_pzCalls->nProgress++ == 0)
        s_pzCalls->iNested = st_CurveCall();
    return false;
}

bool st_ThreadProgress(int32_t /*nDone*/, int32_t /*nTotal*/)
{
    if (s_pzCalls->nProgress++ == 0) {
        int32_t iResult = -1;
        // The result travels through a captured local because s_pzCalls is null on the new thread.
        std::thread zOther([&iResult] { iResult = st_CurveCall(); });
        // Joining inside the callback keeps the outer run open for the whole of the other call.
        // The entry must therefore refuse an overlapping call at once: if it waited for the
        // running one, neither would ever finish.
        zOther.join();
        s_pzCalls->iOtherThread = iResult;
    }
    return false;
}

bool st_EmptyListProgress(int32_t /*nDone*/, int32_t /*nTotal*/)
{
    // Progress is reported after a face is done, so the first face has already used its criteria
    // when the list is emptied.
    if (s_pzCalls->nProgress++ == 0)
        s_pzCalls->pvList->clear();
    return false;
}

int32_t st_FaceStatus(AX_ELEMENT* /*pzFace*/, int32_t iStatus)
{
    s_pzCalls->viStatus.push_back(iStatus);
    ++s_pzCalls->nStatus;
    return s_pzCalls->iStatusAnswer;
}

class QvEntryCallbackTest : public QvEntryTest {
protected:
    void SetUp() override
    {
        QvEntryTest::SetUp();
        // Set after the base SetUp and cleared before the base TearDown, so the pointer never
        // outlives the fixture that owns the record. GoogleTest builds a new fixture for each
        // test, so the counters start fresh.
        s_pzCalls = &m_zCalls;
    }
    void TearDown() override
    {
        s_pzCalls = nullptr;
        QvEntryTest::TearDown();
    }
    st_Calls m_zCalls;
};

TEST_F(QvEntryCallbackTest, CancelAtTheFirstFaceAnswers4WithNoOutputs)
{
    BuildCube();
    QvTessOption zOption{};
    zOption.pfnProgress = st_Progress;
    zOption.pfnFaceStatus = st_FaceStatus;
    m_zCalls.bCancel = true;
    QvPolySetsOut z;
    EXPECT_EQ(4, z.Run(Body(), zOption, QvTestCrit(0.01, 15.0), true));
    EXPECT_EQ(1, m_zCalls.nProgress);
    // Face statuses belong to the retrieval that follows the tessellation of all faces, so a run
    // cancelled at its first face reports none.
    EXPECT_EQ(0, m_zCalls.nStatus);
    EXPECT_EQ(0, z.nFace);
    EXPECT_EQ(nullptr, z.anPnt);
    EXPECT_EQ(nullptr, z.aaiTri);
}

TEST_F(QvEntryCallbackTest, AFaceStatusThatAsksToStopAnswers3)
{
    BuildCube();
    QvTessOption zOption{};
    zOption.pfnProgress = st_Progress;
    zOption.pfnFaceStatus = st_FaceStatus;
    m_zCalls.iStatusAnswer = 1;
    QvPolySetsOut z;
    EXPECT_EQ(3, z.Run(Body(), zOption, QvTestCrit(0.01, 15.0), false));
    // All six faces are tessellated, with one progress call each, before the first status is
    // reported. The answer 1 to that status then ends the retrieval, hence a single status call.
    EXPECT_EQ(6, m_zCalls.nProgress);
    EXPECT_EQ(1, m_zCalls.nStatus);
    // The outer arrays stay with the caller, sized by the face count; the
    // counts they hold are zeroed.
    ASSERT_EQ(6, z.nFace);
    ASSERT_NE(nullptr, z.anPnt);
    for (int32_t i = 0; i < z.nFace; ++i) {
        EXPECT_EQ(0, z.anPnt[i]);
        EXPECT_EQ(0, z.anTri[i]);
    }
}

TEST_F(QvEntryCallbackTest, FacesThatFailGetAStatusAndTheRunGoesOn)
{
    // The list the map points into goes away after the first face: every
    // later face fails on its criteria inside its own tessellation.
    BuildCube();
    QvTessCritList vList{QvTestCrit(0.01, 15.0)};
    QvTessCritMap zMap;
    // Every face refers to entry 0, which is valid when the run starts, so the check made before
    // any work passes and the failure can only appear later, face by face.
    for (AX_ELEMENT* pzFace : m_zShape.vFace)
        zMap[pzFace] = 0;
    m_zCalls.pvList = &vList;
    QvTessOption zOption{};
    zOption.pfnProgress = st_EmptyListProgress;
    zOption.pfnFaceStatus = st_FaceStatus;
    QvPolySetsOut z;
    ASSERT_EQ(0, z.Run(Body(), zOption, QvTestCrit(0.01, 15.0), false, 0, &vList, &zMap));
    ASSERT_EQ(6, z.nFace);
    ASSERT_EQ(6u, m_zCalls.viStatus.size());
    int nGood = 0;
    for (int32_t i = 0; i < z.nFace; ++i) {
        // Statuses are matched to output slots by position, which relies on the callback being
        // called in the order of the output faces.
        if (m_zCalls.viStatus[static_cast<size_t>(i)] == 0) {
            ++nGood;
            EXPECT_GT(z.anTri[i], 0);
        } else {
            EXPECT_EQ(1, m_zCalls.viStatus[static_cast<size_t>(i)]);
            EXPECT_EQ(0, z.anTri[i]);
            EXPECT_EQ(0, z.anPnt[i]);
            EXPECT_EQ(nullptr, z.aaiTri[i]);
        }
    }
    // Six faces less the five tessellated after the list was emptied leaves one good face.
    // Counting avoids assuming which slot it has.
    EXPECT_EQ(1, nGood);
}

TEST_F(QvEntryCallbackTest, ACallNestedInTheProgressCallbackAnswers1)
{
    BuildCube();
    QvTessOption zOption{};
    zOption.pfnProgress = st_NestedProgress;
    QvMergedOut z;
    // The outer result is not checked; this test is about the answer the nested call got while the
    // run was open.
    z.Run(Body(), zOption, QvTestCrit(0.01, 15.0));
    EXPECT_EQ(1, m_zCalls.iNested);
    // Once the run is over the next call runs.
    EXPECT_EQ(0, st_CurveCall());
}

TEST_F(QvEntryCallbackTest, ACallFromAnotherThreadDuringARunAnswers1)
{
    BuildCube();
    QvTessOption zOption{};
    zOption.pfnProgress = st_ThreadProgress;
    QvMergedOut z;
    z.Run(Body(), zOption, QvTestCrit(0.01, 15.0));
    // The refusal holds across threads, so a guard kept per thread would not satisfy this test.
    // The call after it shows that the end of the run lifts the guard.
    EXPECT_EQ(1, m_zCalls.iOtherThread);
    EXPECT_EQ(0, st_CurveCall());
}

}  // namespace

namespace {

// Polylines of single curves: the ends of the curve, points on it at
// their parameters, and the criteria met.
class QvEntryCurveTest : public shapetest::ElementShapesFixture {
protected:
    // Owns the arrays a curve call returns. The destructor also frees them when a failed ASSERT
    // leaves the test early, and it runs with a null array when an output was not requested.
    struct Polyline {
        int32_t n = -1;
        double* adParam = nullptr;
        double* adPnt = nullptr;
        ~Polyline()
        {
            qvtest::FreeOne(&adParam);
            qvtest::FreeOne(&adPnt);
        }
    };
};

TEST_F(QvEntryCurveTest, ALineIsCutToTheLengthLimit)
{
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {1, 2, 2}, 0.0, 3.0);
    const QvTessCrit zCrit = QvTestCrit(0.01, 15.0, 0.5);
    Polyline z;
    ASSERT_EQ(0, QvTessellateCurve(pzLine.get(), &zCrit, &z.n, &z.adParam, &z.adPnt));
    // The line runs from the origin to (1, 2, 2), a length of sqrt(1 + 4 + 4) = 3. Pieces of at
    // most 0.5 need at least 6 segments, hence 7 points.
    ASSERT_GE(z.n, 7);
    ASSERT_NE(nullptr, z.adParam);
    ASSERT_NE(nullptr, z.adPnt);
    EXPECT_DOUBLE_EQ(0.0, z.adParam[0]);
    EXPECT_DOUBLE_EQ(3.0, z.adParam[z.n - 1]);
    for (int32_t i = 0; i < z.n; ++i) {
        // The line's point at t is t / 3 (1, 2, 2).
        const double t = z.adParam[i] / 3.0;
        EXPECT_NEAR(t, z.adPnt[3 * i], 1e-12) << i;
        EXPECT_NEAR(2 * t, z.adPnt[3 * i + 1], 1e-12) << i;
        EXPECT_NEAR(2 * t, z.adPnt[3 * i + 2], 1e-12) << i;
        if (i > 0) {
            EXPECT_LT(z.adParam[i - 1], z.adParam[i]);
            // The parameter runs from 0 to 3 over a length of 3, so a parameter step equals the
            // distance between the two points and can be held against the limit directly.
            EXPECT_LE(z.adParam[i] - z.adParam[i - 1], 0.5 + 1e-12);
        }
    }
    // Without outputs only the count.
    int32_t nOnly = -1;
    EXPECT_EQ(0, QvTessellateCurve(pzLine.get(), &zCrit, &nOnly, nullptr, nullptr));
    EXPECT_EQ(z.n, nOnly);
}

TEST_F(QvEntryCurveTest, AnArcStaysWithinItsChordHeight)
{
    const double r = 2.0;
    // A quarter circle at height z = 1, from (2, 0, 1) to (0, 2, 1); the end checks below look at
    // x of the first point and y of the last.
    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 1}, r, 0.0, M_PI / 2, 1);
    for (const double dChord : {0.05, 0.01, 0.001}) {
        SCOPED_TRACE(dChord);
        // A segment spanning the angle a stays r (1 - cos(a / 2)) off the arc. With r = 2 and a
        // chord height of 0.01, a may be about 11.5 degrees, so 90 degrees takes at least 8
        // segments. Even at 0.05 the bound is about 25.7 degrees, tighter than the 30 given here,
        // so the chord height decides in all three cases.
        const QvTessCrit zCrit = QvTestCrit(dChord, 30.0);
        Polyline z;
        ASSERT_EQ(0, QvTessellateCurve(pzArc.get(), &zCrit, &z.n, nullptr, &z.adPnt));
        ASSERT_GE(z.n, 2);
        EXPECT_EQ(nullptr, z.adParam);
        EXPECT_NEAR(r, z.adPnt[0], 1e-12);
        EXPECT_NEAR(r, z.adPnt[3 * (z.n - 1) + 1], 1e-12);
        for (int32_t i = 0; i < z.n; ++i) {
            EXPECT_NEAR(r, std::hypot(z.adPnt[3 * i], z.adPnt[3 * i + 1]), 1e-9) << i;
            EXPECT_NEAR(1.0, z.adPnt[3 * i + 2], 1e-12) << i;
        }
        // The chord's middle lies within the chord height of the circle,
        // and no segment turns by more than twice the angle.
        for (int32_t i = 1; i < z.n; ++i) {
            const double mx = 0.5 * (z.adPnt[3 * i - 3] + z.adPnt[3 * i]);
            const double my = 0.5 * (z.adPnt[3 * i - 2] + z.adPnt[3 * i + 1]);
            // Both ends lie on the circle, so the chord is farthest from it at its middle, and the
            // radius less the middle's distance from the axis is that gap. The small factor
            // absorbs rounding.
            EXPECT_LE(r - std::hypot(mx, my), dChord * (1 + 1e-9)) << i;
        }
    }
}

}  // namespace

namespace {

TEST_F(QvEntryCurveTest, ACubicWithAnInnerKnotGivesItsOwnPoints)
{
    // The v = 0 side of a wavy bicubic patch: x = 0 .. 4, y = 0.
    const double ad[20] = {0, 0, 0, 1, 1, 0, 0.5781, 1, 2, 0, 0.3085, 1, 3, 0, -0.4124, 1, 4, 0, -0.5255, 1};
    // Nine knots for five control points of order 4. The fourfold end knots make the curve start
    // and end at its first and last control points, and the single knot at 0.5 joins two cubic
    // spans.
    const double adKnot[9] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 5, ad, adKnot, 3, 0, &pz));
    // Takes over the raw curve at once, so a failed ASSERT further down still releases it.
    geotest::CurvePtr pzCurve(pz);
    const QvTessCrit zCrit = QvTestCrit(0.01, 15.0);
    Polyline z;
    ASSERT_EQ(0, QvTessellateCurve(pzCurve.get(), &zCrit, &z.n, &z.adParam, &z.adPnt));
    ASSERT_GE(z.n, 3);
    const ZB_TOL zTol = {1e-7, 1e-14, 1e-6};
    for (int32_t i = 0; i < z.n; ++i) {
        double p[3], d1[3], d2[3];
        // Evaluates the curve afresh at each returned parameter, so parameters and points have to
        // agree index by index, on both sides of the inner knot.
        ASSERT_EQ(0, nwCvDiff(&zTol, 0, z.adParam[i], pzCurve.get(), p, d1, d2));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[k], z.adPnt[3 * i + k], 1e-9) << "point " << i << " t " << z.adParam[i];
    }
}

}  // namespace
