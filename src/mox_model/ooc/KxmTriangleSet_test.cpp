/*
 * Exercises triangle sets that belong to no volume: queries, refused builds, the visitor walk,
 * cloning and transforming, archive forms, data columns and the vertex map. MakeFan supplies the
 * small set most checks work on, and RecordingVisitor writes what a walk reports into a text log
 * that can be compared or counted. Ids are mostly asked from the set, because a built set numbers
 * vertices and triangles by section and not in the order they were added. Expected failures are
 * counted through the error hook, whose counter is set back between groups of checks.
 */
#include "mox_model/ooc/KxmTriangleSet.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/ooc/KxmMultiTriangleVertexMap.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mox {
namespace {

// A fan of n triangles around vertex 0, built through the creator.
std::unique_ptr<KxmTriangleSet> MakeFan(int n)
{
    KxmEpMultiTriangleCreator zCreator(false, -1, -1);
    int64_t iVertex = -1;
    zCreator.AddVertex(0, 0, 0, &iVertex);
    // The hub is vertex 0 at the origin and the rim vertices 1 to n + 1 lie at (k,1), so a fan of
    // 2 has 4 vertices.
    for (int k = 0; k <= n; ++k)
        zCreator.AddVertex(float(k), 1.0f, 0.0f, &iVertex);
    // These are the creator's indices, counted from 0 in the order of adding. Triangle k joins the
    // hub with rim vertices k + 1 and k + 2, so neighbours share one edge.
    for (int k = 0; k < n; ++k)
        zCreator.AddTriangle(0, k + 1, k + 2, nullptr);
    std::unique_ptr<KxmTriangleSet> p(new KxmTriangleSet(1));
    EXPECT_TRUE(zCreator.Build(p.get(), nullptr, nullptr));
    EXPECT_TRUE(p->FinishBuild());
    return p;
}

// Records what the traversal reports.
class RecordingVisitor : public KxmEpMultiTrianglePrimitiveVisitor {
public:
    // The answer steers the walk: 1 takes the contents of a box untested, 0 has each primitive
    // tested, and -1 leaves the box out.
    int TestBox(const float*) override { return m_iBox; }
    int TestVertex(const float* af) override { return af[0] < m_fLimit ? 1 : 0; }
    // Only the x of the triangle's second corner decides, which is enough to tell the fan's
    // triangles apart.
    int TestTriangle(const float*, const float* af1, const float*) override { return af1[0] < m_fLimit ? 1 : 0; }
    // The letter in the log tells which callback ran: lower case for an id alone, upper case for a
    // call that brings vertices or points along.
    int OnVertexId(int64_t i) override { return Note("v" + std::to_string(i)); }
    int OnVertex(int64_t i, const float*) override { return Note("V" + std::to_string(i)); }
    int OnTriangleId(int64_t i) override { return Note("t" + std::to_string(i)); }
    int OnTriangle(int64_t i, const int64_t*, const float*, const float*, const float*) override
    {
        return Note("T" + std::to_string(i));
    }
    int OnTrianglePoints(int64_t i, const float*, const float*, const float*) override
    {
        return Note("P" + std::to_string(i));
    }
    int Note(const std::string& str)
    {
        m_strLog += str + " ";
        // Non-zero stops the walk. The limit counts characters of the log, not entries.
        return m_strLog.size() > m_nStopAfter ? 1 : 0;
    }
    int m_iBox = 1;
    float m_fLimit = 100.0f;
    size_t m_nStopAfter = 1000;
    std::string m_strLog;
};

} // namespace

TEST(KxmTriangleSetTest, AnswersAsAPolygonSetOfTriangles)
{
    std::unique_ptr<KxmTriangleSet> p = MakeFan(2);
    EXPECT_EQ(KXM_POLYGON_SET_TYPE_TRIANGULATED, p->GetDataType());
    std::vector<int64_t> vTriangle(2), vVertex(4);
    ASSERT_EQ(2, p->GetAllPolygonIndex(2, vTriangle.data()));
    ASSERT_EQ(4, p->GetAllVertexIndex(4, vVertex.data()));
    // Only the first three are copied when there is room for three.
    int64_t aiVertex[3] = {0, 0, 0};
    ASSERT_EQ(4, p->GetAllVertexIndex(3, aiVertex));
    EXPECT_TRUE(std::equal(aiVertex, aiVertex + 3, vVertex.begin()));
    // Local vertex 0 of a section is never used.
    for (int64_t v : vVertex)
        EXPECT_NE(0, v % 32768);
    // The start value -1 makes sure that the loop index 0 was really written.
    int64_t iLoop = -1;
    EXPECT_EQ(1, p->GetAllLoopIndexInPolygon(vTriangle[0], 1, &iLoop));
    EXPECT_EQ(0, iLoop);
    // Each polygon's t-vertices are vertices of the set at the fan's points.
    std::multiset<double> setX;
    for (int64_t t : vTriangle) {
        int64_t aiT[3];
        ASSERT_EQ(3, p->GetAllTVertexIndexInLoop(t, 0, 3, aiT));
        for (int64_t v : aiT) {
            EXPECT_EQ(1, std::count(vVertex.begin(), vVertex.end(), p->GetTVertexVertexIndex(t, 0, v)));
            setX.insert(p->GetVertexCoord(v)[0] + 10.0 * p->GetVertexCoord(v)[1]);
        }
    }
    // x + 10y turns each point into one number: the hub gives 0 and the rim gives 10, 11 and 12.
    // The triangles are 0, 10, 11 and 0, 11, 12, so the hub and the middle rim point appear twice.
    EXPECT_EQ((std::multiset<double>{0, 0, 10, 11, 11, 12}), setX);
    EXPECT_EQ(0, p->GetAllPolygonGroupIndex(0, nullptr));

    // Each failed read reports through the hook.
    QrvTriangleHookCounter zHook;
    int64_t aiT[3];
    EXPECT_EQ(0, p->GetAllTVertexIndexInLoop(7, 0, 3, aiT));
    // One failed read may report more than once on its way, so only a count above zero is asked
    // for here.
    EXPECT_LT(0, QrvTriangleHookCalls());
    QrvTriangleHookCalls() = 0;
    // A failed coordinate read still returns a point, which is zero, so the caller learns of the
    // failure only through the hook.
    EXPECT_EQ(0.0, p->GetVertexCoord(99)[0]);
    EXPECT_LT(0, QrvTriangleHookCalls());
    QrvTriangleHookCalls() = 0;
    EXPECT_EQ(0, p->GetAllPolygonIndexInPolygonGroup(1, 0, nullptr));
    EXPECT_EQ(1, QrvTriangleHookCalls());
}

TEST(KxmTriangleSetTest, CreatorRefusesBadInputThroughTheHook)
{
    QrvTriangleHookCounter zHook;
    KxmEpMultiTriangleCreator zEmpty(false, -1, -1);
    KxmTriangleSet zSet(1);
    EXPECT_FALSE(zEmpty.Build(&zSet, nullptr, nullptr));
    EXPECT_FALSE(zSet.IsBuilt());
    KxmEpMultiTriangleCreator zBad(false, 5, 5);
    zBad.AddVertex(0, 0, 0, nullptr);
    // The cast makes the shift 64 bits wide. An index this large is refused on the spot.
    EXPECT_FALSE(zBad.AddTriangle(0, 0, int64_t(1) << 40, nullptr));
    // Index 3 names no vertex, since only vertex 0 was added; Build has to refuse the whole input
    // for it.
    zBad.AddTriangle(0, 0, 3, nullptr);
    EXPECT_FALSE(zBad.Build(&zSet, nullptr, nullptr));
    std::unique_ptr<KxmTriangleSet> pBuilt = MakeFan(1);
    KxmEpMultiTriangleCreator zGood(false, -1, -1);
    zGood.AddVertex(0, 0, 0, nullptr);
    // A set can be built only once, so even a creator with valid input is turned away by one that
    // is already built.
    EXPECT_FALSE(zGood.Build(pBuilt.get(), nullptr, nullptr));
    EXPECT_EQ(4, QrvTriangleHookCalls());
}

TEST(KxmTriangleSetTest, TraversalReportsWhatTheFlagsChoose)
{
    std::unique_ptr<KxmTriangleSet> p = MakeFan(2);
    std::vector<int64_t> vTriangle(2), vVertex(4);
    p->GetAllPolygonIndex(2, vTriangle.data());
    p->GetAllVertexIndex(4, vVertex.data());
    auto fnLog = [](const char* ac, const std::vector<int64_t>& v) {
        std::string str;
        for (int64_t i : v)
            str += ac + std::to_string(i) + " ";
        return str;
    };
    struct Case {
        bool bVertex, bVertexCoord, bTriangle, bTriangleVertex, bTriangleCoord;
        int iBox;
        std::string strLog;
    };
    // The flags choose the callback. Vertices come as v, or as V with coordinates; triangles come
    // as t, as T with vertex ids, or as P once coordinates are wanted too. The last row asks for
    // both kinds but leaves the box out, so its log stays empty.
    const Case aCase[] = {
        {true, false, false, false, false, 1, fnLog("v", vVertex)},
        {true, true, false, false, false, 1, fnLog("V", vVertex)},
        {false, false, true, true, true, 1, fnLog("P", vTriangle)},
        {false, false, true, true, false, 1, fnLog("T", vTriangle)},
        {false, false, true, false, false, 1, fnLog("t", vTriangle)},
        {true, false, true, false, false, -1, ""},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.strLog);
        RecordingVisitor zVisitor;
        zVisitor.m_bVisitVertex = c.bVertex;
        zVisitor.m_bVertexWithCoord = c.bVertexCoord;
        zVisitor.m_bVisitTriangle = c.bTriangle;
        zVisitor.m_bTriangleWithVertex = c.bTriangleVertex;
        zVisitor.m_bTriangleWithCoord = c.bTriangleCoord;
        zVisitor.m_iBox = c.iBox;
        // Leaving out a box with -1 is no failure, so the walk answers true for the last case too.
        EXPECT_TRUE(static_cast<const KxmTriangleSet&>(*p).Visit(&zVisitor));
        // Sections come one by one: vertices then triangles of each.
        std::vector<std::string> vGot, vWant;
        std::istringstream zGot(zVisitor.m_strLog), zWant(c.strLog);
        for (std::string str; zGot >> str;)
            vGot.push_back(str);
        for (std::string str; zWant >> str;)
            vWant.push_back(str);
        // Sorting both sides makes the check independent of the order in which the sections are
        // walked.
        std::sort(vGot.begin(), vGot.end());
        std::sort(vWant.begin(), vWant.end());
        EXPECT_EQ(vWant, vGot);
        // The walk must take its pointer out of the visitor at the end, or a visitor that outlives
        // the set would keep a stale one.
        EXPECT_EQ(nullptr, zVisitor.m_pMultiTriangle);
    }
    // A box to be tested hands each primitive to the tests: only x < 0.5.
    RecordingVisitor zTest;
    zTest.m_bVisitVertex = true;
    zTest.m_iBox = 0;
    zTest.m_fLimit = 0.5f;
    EXPECT_TRUE(p->Visit(&zTest));
    int nLeft = 0;
    for (int64_t v : vVertex)
        nLeft += p->GetVertexCoord(v)[0] < 0.5 ? 1 : 0;
    // Each log entry ends in one blank, so counting blanks counts entries. The hub and the first
    // rim point have x = 0, the others 1 and 2, so two entries pass the limit of 0.5.
    EXPECT_EQ(static_cast<size_t>(nLeft), static_cast<size_t>(std::count(zTest.m_strLog.begin(), zTest.m_strLog.end(), ' ')));
    // A visit that answers non-zero stops the walk, which fails.
    RecordingVisitor zStop;
    zStop.m_bVisitVertex = true;
    // An entry has at least three characters, for example a letter, one digit and a blank, so the
    // log exceeds 3 by the second entry at the latest.
    zStop.m_nStopAfter = 3;
    EXPECT_FALSE(p->Visit(&zStop));
    EXPECT_LT(std::count(zStop.m_strLog.begin(), zStop.m_strLog.end(), ' '), 4);
}

TEST(KxmTriangleSetTest, CloneAndTransform)
{
    std::unique_ptr<KxmTriangleSet> p = MakeFan(3);
    std::unique_ptr<KxmTriangleSet> pClone(p->CreateClone());
    ASSERT_NE(nullptr, pClone);
    EXPECT_TRUE(pClone->IsEqualTo(*p));
    EXPECT_EQ(nullptr, pClone->GetPolygonVolume());
    EXPECT_TRUE(pClone->GetSectionElements().empty());
    ASSERT_EQ(p->GetSectionCount(), pClone->GetSectionCount());
    // The clone must own separate sections that name it as their storage; a shared one would let a
    // change or deletion in one set reach the other.
    for (int64_t i = 0; i < pClone->GetSectionCount(); ++i) {
        ASSERT_NE(nullptr, pClone->GetSection(i));
        EXPECT_NE(p->GetSection(i), pClone->GetSection(i));
        EXPECT_EQ(pClone.get(), pClone->GetSection(i)->m_pMultiSection);
        EXPECT_FALSE(pClone->GetSection(i)->m_bAttached);
    }
    // An id is the section number times 32768 plus the local index. As 32768 is 2 to the 15th, the
    // local part adds 15 bits to those of the section.
    EXPECT_EQ(static_cast<uint32_t>(p->m_nSectionBits) + 15u, p->GetRequiredIndexSize());

    struct Case {
        const char* acName;
        double adMatrix[16];
        double adScale[3];
        double adMove[3];
    };
    // The matrices are stored row by row, with the move at places 3, 7 and 11. The translation
    // takes the hub to (1,2,3), and the quarter turn maps (x,y) to (-y,x), so (2,1) goes to
    // (-1,2).
    const Case aCase[] = {
        {"translation", {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}, {1, 1, 1}, {1, 2, 3}},
        {"scaling", {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}, {2, 2, 2}, {0, 0, 0}},
        {"quarter turn", {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1}, {0, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::unique_ptr<KxmTriangleSet> pMoved(p->CreateClone());
        pMoved->Transform(0.0, c.adMatrix);
        std::vector<int64_t> vVertex(5);
        ASSERT_EQ(5, pMoved->GetAllVertexIndex(5, vVertex.data()));
        for (int64_t v : vVertex) {
            const KxmPolygonSetPoint q = pMoved->GetVertexCoord(v);
            const KxmPolygonSetPoint o = p->GetVertexCoord(v);
            double adWant[3];
            // The expected point is worked out from the untouched original, so the check does not
            // lean on Transform itself.
            for (int r = 0; r < 3; ++r)
                adWant[r] = c.adMatrix[4 * r] * o[0] + c.adMatrix[4 * r + 1] * o[1] + c.adMatrix[4 * r + 2] * o[2] +
                            c.adMatrix[4 * r + 3];
            for (int r = 0; r < 3; ++r)
                EXPECT_NEAR(adWant[r], q[r], 1e-6);
        }
        EXPECT_FALSE(pMoved->IsEqualTo(*p));
        // The boxes follow the points: the nearest vertex to a moved point
        // is found again.
        const KxmPolygonSetPoint q = pMoved->GetVertexCoord(vVertex[1]);
        const float afPoint[3] = {float(q[0]), float(q[1]), float(q[2])};
        float fDistance = -1.0f;
        int64_t iFound = -1;
        ASSERT_TRUE(pMoved->FindNearestVertex(afPoint, &fDistance, &iFound));
        // No two fan points coincide, so the nearest vertex is unique and its id can be compared
        // directly.
        EXPECT_EQ(vVertex[1], iFound);
    }
}

TEST(KxmTriangleSetTest, FileFormReadsBackEqualAndWritesTheSameBytes)
{
    std::unique_ptr<KxmTriangleSet> p = MakeFan(3);
    const test::Bytes v = test::Store(true, [&](KxmArchive& ar) { p->Serialize(ar, true); });
    QrvWriteFuzzSeed("triangle_set", "triangle_set.bin", 1, v.data(), v.size());
    KxmTriangleSet zBack(1);
    test::Load(v, true, [&](KxmArchive& ar) { zBack.Serialize(ar, true); });
    EXPECT_TRUE(zBack.IsEqualTo(*p));
    EXPECT_EQ(p->GetAllPolygonIndex(0, nullptr), zBack.GetAllPolygonIndex(0, nullptr));
    EXPECT_EQ(v, test::Store(true, [&](KxmArchive& ar) { zBack.Serialize(ar, true); }));

    // The form without contents leaves the sections to their elements.
    const test::Bytes vBare = test::Store(true, [&](KxmArchive& ar) { p->Serialize(ar, false); });
    EXPECT_LT(vBare.size(), v.size());
    KxmTriangleSet zBare(1);
    test::Load(vBare, true, [&](KxmArchive& ar) { zBare.Serialize(ar, false); });
    // Without contents only the number of sections can be compared, as their triangles and
    // vertices are not in this form.
    EXPECT_EQ(p->GetSectionCount(), zBare.GetSectionCount());

    // Every cut of the form is refused by the archive, never read past.
    for (size_t n = 0; n < v.size(); n += 1 + v.size() / 60) {
        SCOPED_TRACE(n);
        // The step of 1 + size / 60 keeps the number of cuts at 60 or fewer. A form of 600 bytes
        // is cut at 0, 11, 22 and so on, and the full length is never tried, since that would
        // load.
        const test::Bytes vCut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        KxmTriangleSet zCut(1);
        EXPECT_THROW(test::Load(vCut, true, [&](KxmArchive& ar) { zCut.Serialize(ar, true); }), KxuException);
    }
}

TEST(KxmTriangleSetTest, PolygonDataKeysAreTheArchivedColumns)
{
    std::unique_ptr<KxmTriangleSet> p = MakeFan(2);
    int32_t iColumn = -1;
    // The leading 2 puts the column on triangles, so the polygon lookup finds the name while the
    // vertex lookup does not.
    ASSERT_TRUE(p->AddAttributeColumn(2, "Colour", 7, &iColumn));
    ASSERT_GE(iColumn, 0);
    int32_t iKey = -1, nSize = 0;
    EXPECT_FALSE(p->GetPolygonDataKey("Other", &iKey, &nSize));
    EXPECT_FALSE(p->GetVertexDataKey("Colour", &iKey, &nSize));
    ASSERT_TRUE(p->GetPolygonDataKey("Colour", &iKey, &nSize));
    EXPECT_EQ(iColumn, iKey);
    // The size is in bytes: 12 is three floats of 4 bytes, which is what afColour provides and
    // afBack takes.
    EXPECT_EQ(12, nSize);

    const int64_t iTriangle = p->FirstTriangle();
    const float afColour[3] = {0.25f, 0.5f, 1.0f};
    ASSERT_TRUE(p->SetAttributeValue(2, iTriangle, iColumn, afColour));
    float afBack[3] = {0, 0, 0};
    ASSERT_TRUE(p->GetPolygonData(iTriangle, iKey, afBack));
    EXPECT_EQ(0, std::memcmp(afColour, afBack, sizeof(afBack)));
    QrvTriangleHookCounter zHook;
    // The second triangle never received a colour, so reading it fails instead of giving zeros.
    // This and the null buffer account for the two hook calls.
    EXPECT_FALSE(p->GetPolygonData(p->NextTriangle(iTriangle), iKey, afBack));
    EXPECT_FALSE(p->GetPolygonData(iTriangle, iKey, nullptr));
    EXPECT_EQ(2, QrvTriangleHookCalls());
}

TEST(KxmTriangleSetTest, VertexMapKeepsValuesOfKnownVertices)
{
    std::unique_ptr<KxmTriangleSet> p = MakeFan(1);
    KxmMultiTriangleVertexMap zMap(p.get(), 0, 8);
    const int64_t iVertex = p->FirstVertex();
    EXPECT_TRUE(zMap.Set(iVertex, 42));
    EXPECT_EQ(42, zMap.Get(iVertex));
    QrvTriangleHookCounter zHook;
    // Id 0 is the local vertex 0 that no section uses, and the end index lies past the last id, so
    // neither can be set. The next vertex is real but has no value yet, which Get answers with -1
    // and a hook call.
    EXPECT_FALSE(zMap.Set(0, 1));
    EXPECT_FALSE(zMap.Set(p->GetEndIndex(), 1));
    EXPECT_EQ(-1, zMap.Get(p->NextVertex(iVertex)));
    EXPECT_EQ(3, QrvTriangleHookCalls());
}

} // namespace mox
