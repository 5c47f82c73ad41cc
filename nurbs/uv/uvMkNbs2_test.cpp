// The curve of a whole table by parts: where the table is cut, which
// builder makes each part, and what a failing part reports.
#include "nurbs/uv/uvMkNbs2.h"

#include "nurbs/uv/UvInterpTestSupport.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uvMkCvOO.h"
#include "nurbs/uv/uv_SetOption.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace uvinterptest;

// Keeps the nbsflg setting found before each test and puts it back afterwards, since the tests
// change it and it outlives a single call.
class UvMkNbs2Test : public UvTest {
protected:
    void SetUp() override
    {
        UvTest::SetUp();
        m_iNbsFlg = uvGetNbsFlg();
    }
    void TearDown() override
    {
        uvSetNbsFlg(m_iNbsFlg);
        UvTest::TearDown();
    }
    SurfacePtr m_pzPlane = SquarePlane(1.0);
    // The 3D line under the points: (0.05 + 0.01 t, 0.5 + 0.004 t, 0).
    CurvePtr m_pzLine = MakeCurve(2, {{0.05, 0.5, 0, 1}, {1.05, 0.9, 0, 1}}, {0, 0, 100, 100});

private:
    int m_iNbsFlg = 0;
};

// Points on the line at t = s = index; entries and exits of middle pole
// parts marked by their kinds (the first MIDDLE of a pair enters).
TablePtr Table(const NF_SURFACE* pzSurface, const NW_CURVE* pzLine, const std::vector<int32_t>& viKind)
{
    // Taking t and s from the index keeps the parameters increasing by 1, and u and v follow the
    // line exactly, so the points and the 3D curve agree.
    std::vector<Pt> v;
    for (size_t i = 0; i < viKind.size(); ++i) {
        const double t = static_cast<double>(i);
        v.push_back({t, t, 0.05 + 0.01 * t, 0.5 + 0.004 * t, viKind[i]});
    }
    TablePtr pz = MakeTable(pzSurface, v, pzLine);
    // The middle points alternate between entry and exit in table order, whatever lies between
    // them. The marks are set after MakeTable because the point list carries the kind but not the
    // pole fields.
    bool bEnter = true;
    for (size_t i = 0; i < viKind.size(); ++i) {
        UV_PASS_POINT* p = uvPassPoint(pz.get(), static_cast<int32_t>(i));
        if (viKind[i] == UV_PART_MIDDLE) {
            p->poleentry = bEnter ? UV_ENTRY_ENTER : UV_ENTRY_LEAVE;
            p->poleside = UV_SIDE_VLOW;
            bEnter = !bEnter;
        }
    }
    return pz;
}

// The count is asserted first because the loops below index both curves by the count of the first.
// A failed ASSERT leaves this helper, not the calling test.
void ExpectSameCurve(const NW_CURVE* a, const NW_CURVE* b, const std::string& acWhat)
{
    ASSERT_EQ(a->ncpnt, b->ncpnt) << acWhat;
    for (int32_t i = 0; i < a->ncpnt; ++i) {
        EXPECT_DOUBLE_EQ(Cpt(a, i)[0], Cpt(b, i)[0]) << acWhat << " point " << i;
        EXPECT_DOUBLE_EQ(Cpt(a, i)[1], Cpt(b, i)[1]) << acWhat << " point " << i;
    }
    // A curve has as many knots as control points plus its order.
    for (int32_t i = 0; i < a->ncpnt + a->mord; ++i)
        EXPECT_DOUBLE_EQ(a->knot[i], b->knot[i]) << acWhat << " knot " << i;
}

// Part builder of the expected cut: 'S', 'E', 'X' (start to end), 'O', 'M'.
struct Cut {
    char builder;
    int32_t ibgn, iend;
};

// Builds the reference by calling the part builders directly with the cuts written in the test and
// joining the results. The comparison therefore checks the cutting and the choice of builder, not
// the shape that a builder produces.
CurvePtr Expected(const UV_PASS_TABLE* pzTable, const std::vector<Cut>& vCut, int32_t nbsflg)
{
    std::vector<CurvePtr> v;
    std::vector<NW_CURVE*> vpz;
    for (const Cut& c : vCut) {
        NW_CURVE* pz = nullptr;
        switch (c.builder) {
        case 'S': EXPECT_EQ(0, uvMkCvSS(pzTable, c.ibgn, c.iend, &pz)); break;
        case 'E': EXPECT_EQ(0, uvMkCvEE(pzTable, c.ibgn, c.iend, &pz)); break;
        case 'X': EXPECT_EQ(0, uvMkCvSE(pzTable, c.ibgn, c.iend, &pz)); break;
        case 'M': EXPECT_EQ(0, uvMkCvMM(pzTable, c.ibgn, c.iend, &pz)); break;
        default: EXPECT_EQ(0, uvMkCvOO(pzTable, c.ibgn, c.iend, nbsflg, &pz)); break;
        }
        // v owns the part curves until the join is done; vpz holds the same pointers in the form
        // uvConcat takes.
        v.emplace_back(pz);
        vpz.push_back(pz);
    }
    NW_CURVE* pzJoined = nullptr;
    EXPECT_EQ(0, uvConcat(static_cast<int32_t>(vpz.size()), vpz.data(), &pzJoined));
    return CurvePtr(pzJoined);
}

// Compares the result with hand-written cuts for tables with no, one and two pole parts.
TEST_F(UvMkNbs2Test, TheTableIsCutAtItsPoleParts)
{
    const int32_t S = UV_PART_START, M = UV_PART_MIDDLE, E = UV_PART_END;
    struct Case {
        const char* name;
        std::vector<int32_t> viKind;
        std::vector<Cut> vCut;
    };
    // In the case with two middle parts the entries are 2 and 7 and the exits 4 and 8. The second
    // pair has no point between its ends, so its part covers just two points.
    const Case aCase[] = {
        {"four ordinary points", {0, 0, 0, 0}, {{'O', 0, 3}}},
        {"start pole", {S, -1, 0, 0, 0}, {{'S', 0, 4}}},
        {"end pole", {0, 0, 0, -3, E}, {{'E', 0, 4}}},
        {"start to end", {S, -1, 0, 0, -3, E}, {{'X', 0, 5}}},
        {"start, middle, end", {S, -1, 0, 0, M, -2, M, 0, 0, -3, E}, {{'S', 0, 4}, {'M', 4, 6}, {'E', 6, 10}}},
        {"two middle parts",
         {0, 0, M, -2, M, 0, 0, M, M, 0, 0},
         {{'O', 0, 2}, {'M', 2, 4}, {'O', 4, 7}, {'M', 7, 8}, {'O', 8, 10}}},
        {"three middle points count as one part", {0, 0, M, -2, M, 0, 0, 0}, {{'O', 0, 2}, {'M', 2, 4}, {'O', 4, 7}}},
    };
    // Both settings of the flag are run, and the reference gets the flag as an argument, so a
    // table builder that did not pass it on to the ordinary parts could show up.
    for (int32_t nbsflg : {0, 1}) {
        ASSERT_EQ(0, uvSetNbsFlg(nbsflg));
        for (const Case& c : aCase) {
            TablePtr pzTable = Table(m_pzPlane.get(), m_pzLine.get(), c.viKind);
            NW_CURVE* pzOut = nullptr;
            ASSERT_EQ(0, uvMkNbs2(pzTable.get(), &pzOut)) << c.name;
            CurvePtr pz(pzOut);
            CurvePtr pzRef = Expected(pzTable.get(), c.vCut, nbsflg);
            ExpectSameCurve(pz.get(), pzRef.get(), c.name);
            EXPECT_EQ(0, ErrorCount()) << c.name;
        }
    }
}

// Each table is shaped so that a chosen part fails, and the code has to name the kind of table and
// the place of the part.
TEST_F(UvMkNbs2Test, AFailingPartReportsItsPlace)
{
    const int32_t S = UV_PART_START, M = UV_PART_MIDDLE, E = UV_PART_END;
    struct Case {
        const char* name;
        std::vector<int32_t> viKind;
        int code;
        const char* comment;
    };
    // The expected numbers are base plus offset: 3 + 3 = 6 for the end part, 7 + 3 = 10 for the
    // final ordinary part, 13 + 0 for the first part and 17 + 1 = 18 for the pole part. That pole
    // part fails because an ordinary point follows its entry at once, which leaves it the single
    // point 2.
    const Case aCase[] = {
        {"too few points", {0, 0, 0}, UV_MKNBS2_RC_COUNT, "no. of pass.pnts < 4."},
        // A middle point after the last middle part reaches the end builder.
        {"end part, start and end", {S, 0, M, M, 0, M, E}, 6, "err in uvMkCvEE()."},
        {"final ordinary part, start only", {S, 0, M, M, 0, M, 0}, 10, "err in uvMkCvOO()."},
        {"first ordinary part, end only", {0, -2, M, M, 0, E}, 13, "err in uvMkCvOO()."},
        {"middle part, neither", {0, 0, M, 0, M, 0}, 18, "err in uvMkCvMM()."},
        {"whole table, start only", {S, 0, 2, 0}, UV_MKNBS2_RC_SS, "err in uvMkCvSS()."},
        {"whole table, start and end", {S, 0, -2, E}, UV_MKNBS2_RC_SE, "err in uvMkCvSE()."},
        {"no point closes the pole part", {0, 0, M, -2, M}, UV_MKNBS2_RC_INDEX, "point index out of range ?"},
    };
    for (const Case& c : aCase) {
        // The stack is emptied for each case so that the top entry belongs to the call under test.
        erClear();
        TablePtr pzTable = Table(m_pzPlane.get(), m_pzLine.get(), c.viKind);
        NW_CURVE* pzOut = nullptr;
        EXPECT_EQ(c.code, uvMkNbs2(pzTable.get(), &pzOut)) << c.name;
        EXPECT_EQ(nullptr, pzOut);
        // The builder may leave entries of its own, but the top one must come from uvMkNbs2.
        EXPECT_EQ("uvMkNbs2", TopError().name) << c.name;
        EXPECT_EQ(c.comment, TopError().comment) << c.name;
    }
    erClear();
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(UV_MKNBS2_RC_INPUT, uvMkNbs2(nullptr, &pzOut));
}

// M pole parts give 2 M + 1 parts: a first one, M poles, M - 1 between them and a final one. The
// count is odd, so 49 and 51 are the nearest values around the limit of 50.
TEST_F(UvMkNbs2Test, AtMostFiftyParts)
{
    // 25 middle pole parts give 51 parts, 24 give 49.
    for (int nPole : {24, 25}) {
        // Each added group is an entry, an exit and one ordinary point, the shortest pattern that
        // lets the pole part close at its exit.
        std::vector<int32_t> viKind = {0};
        for (int p = 0; p < nPole; ++p)
            viKind.insert(viKind.end(), {UV_PART_MIDDLE, UV_PART_MIDDLE, 0});
        TablePtr pzTable = Table(m_pzPlane.get(), m_pzLine.get(), viKind);
        erClear();
        NW_CURVE* pzOut = nullptr;
        const int iRc = uvMkNbs2(pzTable.get(), &pzOut);
        // Takes ownership in both runs; in the refused one the pointer is null.
        CurvePtr pz(pzOut);
        if (nPole == 24) {
            EXPECT_EQ(0, iRc);
        } else {
            EXPECT_EQ(UV_MKNBS2_RC_MAXSEG, iRc);
            EXPECT_EQ("no. of segments > UV_CRV_MAXSEG.", TopError().comment);
            EXPECT_EQ(nullptr, pzOut);
        }
    }
}

} // namespace
