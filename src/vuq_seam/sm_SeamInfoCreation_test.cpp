/*
 * Tests the preparation of seam records: which pieces are refused for closing on a face vertex,
 * where seam ends lie, how long seams are, and which later seams meet a given end. Apart from the
 * face check, the tests wrap curves in records, append them to a list and fill in the terminal
 * points before asking for lengths or links. A curve passes to its record on release, and
 * freeSeamInfoList then frees list, records and curves together.
 */
#include "vuq_seam/sm_CalcSeamInfo.h"
#include "vuq_seam/sm_SetSeamTerminalPoint.h"
#include "vuq_seam/sp_CheckSeamTerminals.h"

#include "vuq_seam/SeamTestSupport.h"

#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {
class SeamInfoCreation : public seamtest::SeamFaceFixture {};
}

TEST_F(SeamInfoCreation, PiecesClosingOnAFaceVertexAreInvalid)
{
    // The band's circles close on their vertices at angle 0.
    AX_ELEMENT* pFace = BuildCircleBand(0.0);
    struct Case {
        const char* acName;
        geotest::CurvePtr pzPiece;
        int bInvalid;
    };
    // What counts is the closing point: the full circle from 0 starts and ends at (kR, 0, 0), a
    // vertex of the band, while the one from pi closes at (-kR, 0, 0). The line touches two
    // vertices but is open, so it stays valid.
    Case aCase[] = {
        {"circle closing on the bottom vertex", geotest::Arc({0, 0, 0}, kR, 0, 2 * M_PI, 4), 1},
        {"circle closing away from the vertices", geotest::Arc({0, 0, 0}, kR, M_PI, 3 * M_PI, 4), 0},
        {"open piece from vertex to vertex", geotest::Line({kR, 0, 0}, {kR, 0, 1}), 0},
    };
    for (Case& c : aCase) {
        int bInvalid = -1;
        ASSERT_EQ(0, sp_CheckSeamTerminals(m_adTol, pFace, c.pzPiece.get(), &bInvalid)) << c.acName;
        EXPECT_EQ(c.bInvalid, bInvalid) << c.acName;
    }
    // The log scope is opened before the bad call so that the message of the refusal can be looked
    // up in it.
    QrvErrorLogScope log;
    EXPECT_EQ(100, sp_CheckSeamTerminals(m_adTol, pFace, aCase[0].pzPiece.get(), nullptr));
    EXPECT_TRUE(log.Has("sp_CheckSeamTerminals", "invalid input (pbInvalid)"));
}

TEST_F(SeamInfoCreation, TerminalPointsOfEverySeam)
{
    SM_SEAM_INFO_LIST* pzList = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzList));
    const std::array<double, 3> aEnds[2][2] = {{{kR, 0, 0}, {kR, 0, 1}}, {{0, 0, 0.5}, {-3, 4, 0.5}}};
    for (const auto& e : aEnds) {
        SM_SEAM_INFO* p = nullptr;
        ASSERT_EQ(0, sm_AllocSeamInfo(&p));
        // Releasing the pointer hands the curve to the record; keeping it in the smart pointer as
        // well would free it twice.
        p->pzCurve = geotest::Line(e[0], e[1]).release();
        ASSERT_EQ(0, sm_AppendSeamInfo(pzList, p));
    }
    ASSERT_EQ(0, sm_SetSeamTerminalPoint(m_adTol, pzList));
    int i = 0;
    for (const SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext, ++i)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(aEnds[i][0][k], p->adStartPoint[k], 1e-12);
            EXPECT_NEAR(aEnds[i][1][k], p->adEndPoint[k], 1e-12);
        }
    EXPECT_EQ(0, freeSeamInfoList(&pzList));
}

TEST_F(SeamInfoCreation, SeamEndsMeetingAnEnd)
{
    // Seam 0 from A to B, seam 1 from B to C, seam 2 a closed circle at
    // height 5, seam 3 a speck at B.
    const std::array<double, 3> A{0, 0, 0}, B{1, 0, 0}, C{1, 1, 0};
    SM_SEAM_INFO_LIST* pzList = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzList));
    std::vector<SM_SEAM_INFO*> ap;
    // ap keeps the records by creation index, so the cases below can name seams by number while
    // the list owns them.
    auto add = [&](geotest::CurvePtr pzCurve) {
        SM_SEAM_INFO* p = nullptr;
        EXPECT_EQ(0, sm_AllocSeamInfo(&p));
        p->pzCurve = pzCurve.release();
        EXPECT_EQ(0, sm_AppendSeamInfo(pzList, p));
        ap.push_back(p);
    };
    add(geotest::Line(A, B));
    add(geotest::Line(B, C));
    add(geotest::Arc({0, 0, 5}, kR, 0, 2 * M_PI, 4));
    add(geotest::Line(B, {1 + 1e-8, 0, 0}));
    ASSERT_EQ(0, sm_SetSeamTerminalPoint(m_adTol, pzList));
    // Lengths and links are asked for after the terminal points have been set on the whole list.
    ASSERT_EQ(0, sp_SetCurveLength(m_adTol, pzList));
    EXPECT_NEAR(1.0, ap[0]->dLength, 1e-6);
    // Measured along points through the circle: a little short of 2 pi r.
    EXPECT_LE(ap[2]->dLength, 2 * M_PI * kR + 1e-9);
    // The lower bound limits how coarse the sampling may be: ten equal chords give about 0.984 of
    // the circumference and pass, nine give about 0.9798 and fail.
    EXPECT_GT(ap[2]->dLength, 0.98 * 2 * M_PI * kR);

    struct Case {
        const char* acName;
        int iSeam;
        int iEnd;
        std::vector<std::pair<int, int>> aExpected;  // seam, kind
    };
    const Case aCase[] = {
        // B: the start of seam 1 and the speck once, by its nearer end.
        {"end of seam 0 at B", 0, SM_LINK_END, {{1, SM_LINK_START}, {3, SM_LINK_START}}},
        {"start of seam 0 at A", 0, SM_LINK_START, {}},
        {"a closed piece meets its own end", 2, SM_LINK_START, {{2, SM_LINK_END}}},
        // Only seams after the asking one are searched.
        {"start of seam 1 at B", 1, SM_LINK_START, {{3, SM_LINK_START}}},
    };
    for (const Case& c : aCase) {
        int n = -1;
        SM_SEAM_CANDIDATE* a = nullptr;
        ASSERT_EQ(0, sp_SearchConnectedSeamInfo(m_adTol, c.iEnd, ap[c.iSeam], &n, &a)) << c.acName;
        // A wrong count must stop the test here, because the loop below indexes both the result
        // and the expected pairs up to n. The pairs are compared in order, so candidates have to
        // come in list order.
        ASSERT_EQ(static_cast<int>(c.aExpected.size()), n) << c.acName;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(ap[c.aExpected[i].first], a[i].pzSeam) << c.acName;
            EXPECT_EQ(c.aExpected[i].second, a[i].iKind) << c.acName;
        }
        // The candidate array belongs to the caller and is released in every pass; the records it
        // points to stay with the list.
        ax_free(reinterpret_cast<void**>(&a));
    }
    // An end with a vertex already is connected.
    ap[0]->pzEndVertex = ap[0]->pzStartVertex = reinterpret_cast<AX_ELEMENT*>(ap[0]);
    int n = -1;
    SM_SEAM_CANDIDATE* a = nullptr;
    ASSERT_EQ(0, sp_SearchConnectedSeamInfo(m_adTol, SM_LINK_END, ap[0], &n, &a));
    EXPECT_EQ(0, n);
    // The pointers are cleared before the list is freed because they hold the address of a seam
    // record, not of an element.
    ap[0]->pzEndVertex = ap[0]->pzStartVertex = nullptr;
    EXPECT_EQ(0, freeSeamInfoList(&pzList));
}
