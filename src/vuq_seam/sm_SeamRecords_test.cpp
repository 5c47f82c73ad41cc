/*
 * Tests the two kinds of doubly linked record lists, seam infos and intersect infos: initial
 * values, refusal codes, insertion, removal and joining. Small helpers build records and curves,
 * walk the forward links and check that backward links, last pointer and count agree with them.
 * Ownership runs through all the tests: a record belongs to the test until a list accepts it and
 * again once it is pulled with an out-parameter. Whoever owns it at the end has to free it.
 */
#include "vuq_seam/sm_IntersectInfo.h"
#include "vuq_seam/sm_SeamInfo.h"

#include "nurbs/zb/zb_construct.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The caller owns the record until it goes into a list. A failed allocation is reported by EXPECT,
// which does not stop the helper, so dParam is then written through a null pointer and the test
// run ends there.
SM_INTERSECT_INFO* NewInfo(double dParam)
{
    SM_INTERSECT_INFO* p = nullptr;
    EXPECT_EQ(0, sm_AllocIntersectInfo(&p));
    p->dParam = dParam;
    return p;
}

// Follows pzNext alone, so it proves the order but says nothing of pzPrev, pzLast or nCount;
// ExpectConsistent covers those.
std::vector<SM_INTERSECT_INFO*> Forward(const SM_INTERSECT_INFO_LIST* pzList)
{
    std::vector<SM_INTERSECT_INFO*> a;
    for (SM_INTERSECT_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        a.push_back(p);
    return a;
}

// The backward links mirror the forward ones and the count matches.
template <class List> void ExpectConsistent(const List* pzList)
{
    // Works for both list types, since they share the member names used here. The first record
    // must have a null pzPrev, and an empty list passes only with a null pzLast and a count of 0.
    int n = 0;
    auto* pPrev = decltype(pzList->pzFirst){nullptr};
    for (auto* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
        EXPECT_EQ(pPrev, p->pzPrev);
        pPrev = p;
        ++n;
    }
    EXPECT_EQ(pPrev, pzList->pzLast);
    EXPECT_EQ(n, pzList->nCount);
}

// A straight line from (0, 0, 0) to (1, 0, 0): two control points of four values, the last being
// the weight 1, and order 2, which needs 2 + 2 = 4 knots. The caller owns the curve until it is
// stored in a record.
NW_CURVE* MakeLine()
{
    const double adCpnt[] = {0, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pz));
    return pz;
}

} // namespace

TEST(SeamRecords, NewRecordsHoldTheirInitialValues)
{
    // The pointer has to be null before the call, because the allocator refuses an occupied one
    // with 20.
    SM_SEAM_INFO* pzSeam = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfo(&pzSeam));
    EXPECT_EQ(nullptr, pzSeam->pzCurve);
    EXPECT_EQ(-1.0, pzSeam->dStartParam);
    EXPECT_EQ(-1.0, pzSeam->dEndParam);
    EXPECT_EQ(-1, pzSeam->iForwardBoundaryFlag);
    EXPECT_EQ(-1, pzSeam->iBackwardBoundaryFlag);
    EXPECT_EQ(0, pzSeam->iFinishFlag);
    EXPECT_EQ(0.0, pzSeam->dLength);
    // A plain free is enough here because pzCurve is still null; a record with a curve has to go
    // through its list to release both.
    free(pzSeam);

    SM_INTERSECT_INFO* pzInfo = nullptr;
    ASSERT_EQ(0, sm_AllocIntersectInfo(&pzInfo));
    EXPECT_EQ(-1.0, pzInfo->dParam);
    for (double d : pzInfo->adPoint)
        EXPECT_EQ(-1.0, d);
    EXPECT_EQ(SM_CONNECT_UNKNOWN, pzInfo->iTypeBefore);
    EXPECT_EQ(SM_CONNECT_UNKNOWN, pzInfo->iTypeAfter);
    EXPECT_EQ(SM_KIND_UNSET, pzInfo->iKind);
    EXPECT_EQ(SM_SIDE_UNKNOWN, pzInfo->iSideBefore);
    EXPECT_EQ(SM_SIDE_UNKNOWN, pzInfo->iSideAfter);
    free(pzInfo);

    SM_INTERSECT_INFO_LIST* pzList = nullptr;
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_V, &pzList));
    EXPECT_EQ(SM_ISO_V, pzList->iDirection);
    EXPECT_EQ(0, pzList->nCount);
    // The list is passed by address so that the call can clear the caller's pointer, which the
    // next check confirms.
    EXPECT_EQ(0, sm_FreeIntersectInfoList(&pzList));
    EXPECT_EQ(nullptr, pzList);
}

TEST(SeamRecords, BadArgumentsAreRefusedWithTheirCodes)
{
    QrvErrorLogScope log;
    SM_SEAM_INFO* pzSeam = nullptr;
    SM_SEAM_INFO_LIST* pzSeamList = nullptr;
    SM_INTERSECT_INFO* pzInfo = nullptr;
    SM_INTERSECT_INFO_LIST* pzList = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfo(&pzSeam));
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzSeamList));
    ASSERT_EQ(0, sm_AllocIntersectInfo(&pzInfo));
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_U, &pzList));

    struct Case {
        const char* acName;
        int iExpected;
        int iGot;
    };
    // These two records are valid but in no list, so the pull calls get past the null checks and
    // fail on membership.
    SM_SEAM_INFO* pzOutsider = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfo(&pzOutsider));
    SM_INTERSECT_INFO* pzStray = NewInfo(0.3);
    // The calls run while this array is being built, in the order written, so the log scope and
    // all records must exist beforehand. The loop after it merely compares stored codes. A pull of
    // a record that is not in the list gives 20 for seams but 100 for intersect infos.
    const Case aCase[] = {
        {"seam info: null out", 10, sm_AllocSeamInfo(nullptr)},
        {"seam info: out not null", 20, sm_AllocSeamInfo(&pzSeam)},
        {"seam list: null out", 10, sm_AllocSeamInfoList(nullptr)},
        {"seam list: out not null", 20, sm_AllocSeamInfoList(&pzSeamList)},
        {"seam append: null list", 10, sm_AppendSeamInfo(nullptr, pzSeam)},
        {"seam append: null info", 10, sm_AppendSeamInfo(pzSeamList, nullptr)},
        {"seam list append: null other", 10, sm_AppendSeamInfoList(pzSeamList, nullptr)},
        {"seam pull: not in the list", 20, sm_PullSeamInfo(pzSeamList, pzOutsider, nullptr)},
        {"intersect info: null out", 10, sm_AllocIntersectInfo(nullptr)},
        {"intersect info: out not null", 20, sm_AllocIntersectInfo(&pzInfo)},
        {"intersect list: null out", 10, allocIntersectInfoList(0, nullptr)},
        {"intersect list: out not null", 20, allocIntersectInfoList(0, &pzList)},
        {"intersect insert: null list", 10, sm_InsertIntersectInfo(nullptr, pzInfo)},
        {"intersect insert: null info", 10, sm_InsertIntersectInfo(pzList, nullptr)},
        {"intersect pull: not in the list", 100, sm_PullIntersectInfo(pzList, pzStray, nullptr)},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iExpected, c.iGot) << c.acName;
    EXPECT_TRUE(log.Has("sm_AllocSeamInfo", "argument is invalid !"));
    // The refused records are still whole: the list is empty and untouched.
    EXPECT_EQ(0, pzSeamList->nCount);
    // Refused calls must leave the lists empty; otherwise the records freed below would be freed
    // again with their list.
    EXPECT_EQ(0, pzList->nCount);

    free(pzOutsider);
    free(pzStray);
    free(pzSeam);
    free(pzInfo);
    EXPECT_EQ(0, freeSeamInfoList(&pzSeamList));
    EXPECT_EQ(0, sm_FreeIntersectInfoList(&pzList));
}

TEST(SeamRecords, InsertKeepsParameterOrderAndEqualParametersInInsertionOrder)
{
    SmIntersectInfoListHolder list;
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_U, list.Out()));
    SM_INTERSECT_INFO* apInfo[] = {NewInfo(0.5), NewInfo(0.2), NewInfo(0.9), NewInfo(0.2)};
    for (SM_INTERSECT_INFO* p : apInfo)
        ASSERT_EQ(0, sm_InsertIntersectInfo(list.Get(), p));
    // Traced by parameter: 0.5 comes first, 0.2 goes before it, 0.9 to the end, and the second 0.2
    // lands behind the first 0.2 and before 0.5. The order is therefore apInfo 1, 3, 0, 2.
    const std::vector<SM_INTERSECT_INFO*> aExpected = {apInfo[1], apInfo[3], apInfo[0], apInfo[2]};
    EXPECT_EQ(aExpected, Forward(list.Get()));
    ExpectConsistent(list.Get());
}

TEST(SeamRecords, PullingTheOnlyRecordEmptiesTheList)
{
    SmIntersectInfoListHolder list;
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_U, list.Out()));
    SM_INTERSECT_INFO* p = NewInfo(0.4);
    ASSERT_EQ(0, sm_AppendIntersectInfo(list.Get(), p));
    SM_INTERSECT_INFO* pOut = nullptr;
    ASSERT_EQ(0, sm_PullIntersectInfo(list.Get(), p, &pOut));
    // The pulled record comes back as the same block, not a copy, and now belongs to the test,
    // which frees it below.
    EXPECT_EQ(p, pOut);
    EXPECT_EQ(nullptr, list.Get()->pzFirst);
    EXPECT_EQ(nullptr, list.Get()->pzLast);
    EXPECT_EQ(0, list.Get()->nCount);
    free(pOut);

    SM_SEAM_INFO_LIST* pzSeams = nullptr;
    SM_SEAM_INFO* pzSeam = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzSeams));
    ASSERT_EQ(0, sm_AllocSeamInfo(&pzSeam));
    pzSeam->pzCurve = MakeLine();
    ASSERT_EQ(0, sm_AppendSeamInfo(pzSeams, pzSeam));
    // Without an out-parameter the record and its curve are freed.
    ASSERT_EQ(0, sm_PullSeamInfo(pzSeams, pzSeam, nullptr));
    // Removing the sole record has to clear both end pointers; a stale one would lead the next
    // append or the final free into released memory.
    EXPECT_EQ(nullptr, pzSeams->pzFirst);
    EXPECT_EQ(nullptr, pzSeams->pzLast);
    EXPECT_EQ(0, pzSeams->nCount);
    EXPECT_EQ(0, freeSeamInfoList(&pzSeams));
}

TEST(SeamRecords, PullingFromTheMiddleRelinksTheNeighbours)
{
    SmIntersectInfoListHolder list;
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_U, list.Out()));
    SM_INTERSECT_INFO* apInfo[] = {NewInfo(0.1), NewInfo(0.2), NewInfo(0.3)};
    for (SM_INTERSECT_INFO* p : apInfo)
        ASSERT_EQ(0, sm_AppendIntersectInfo(list.Get(), p));
    ASSERT_EQ(0, sm_PullIntersectInfo(list.Get(), apInfo[1], nullptr));
    const std::vector<SM_INTERSECT_INFO*> aExpected = {apInfo[0], apInfo[2]};
    EXPECT_EQ(aExpected, Forward(list.Get()));
    // Forward shows that 0.1 now leads to 0.3; this checks the other direction, that 0.3 points
    // back to 0.1, and that the count fell to 2.
    ExpectConsistent(list.Get());
}

TEST(SeamRecords, AppendingListsMovesEveryRecord)
{
    SM_SEAM_INFO_LIST* pzA = nullptr;
    SM_SEAM_INFO_LIST* pzB = nullptr;
    SM_SEAM_INFO_LIST* pzEmpty = nullptr;
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzA));
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzB));
    ASSERT_EQ(0, sm_AllocSeamInfoList(&pzEmpty));
    SM_SEAM_INFO* ap[4] = {};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(0, sm_AllocSeamInfo(&ap[i]));
        ap[i]->pzCurve = MakeLine();
        // Records 0 and 1 go to pzA, 2 and 3 to pzB, so the joined list must read 0, 1, 2, 3.
        ASSERT_EQ(0, sm_AppendSeamInfo(i < 2 ? pzA : pzB, ap[i]));
    }
    // Appending an empty list changes nothing.
    EXPECT_EQ(0, sm_AppendSeamInfoList(pzA, pzEmpty));
    EXPECT_EQ(2, pzA->nCount);
    ExpectConsistent(pzA);

    EXPECT_EQ(0, sm_AppendSeamInfoList(pzA, pzB));
    EXPECT_EQ(4, pzA->nCount);
    // The source must let go of its records completely: if both lists still reached them, freeing
    // the lists would free each record twice.
    EXPECT_EQ(0, pzB->nCount);
    EXPECT_EQ(nullptr, pzB->pzFirst);
    EXPECT_EQ(nullptr, pzB->pzLast);
    int i = 0;
    for (SM_SEAM_INFO* p = pzA->pzFirst; p != nullptr; p = p->pzNext, ++i)
        EXPECT_EQ(ap[i], p);
    ExpectConsistent(pzA);

    // An empty list appended with records takes them whole.
    EXPECT_EQ(0, sm_AppendSeamInfoList(pzEmpty, pzA));
    // With an empty target there is no last record to link to, so pzFirst has to be taken over as
    // well as pzLast.
    EXPECT_EQ(4, pzEmpty->nCount);
    ExpectConsistent(pzEmpty);

    // pzA and pzB hold no records any more, but their list blocks still exist and need their own
    // free. The four records and curves go with pzEmpty.
    EXPECT_EQ(0, freeSeamInfoList(&pzA));
    EXPECT_EQ(0, freeSeamInfoList(&pzB));
    EXPECT_EQ(0, freeSeamInfoList(&pzEmpty));
    EXPECT_EQ(nullptr, pzEmpty);
    // A null address is accepted too, not just a null list behind a valid address.
    EXPECT_EQ(0, freeSeamInfoList(nullptr));
}

TEST(SeamRecords, AppendingIntersectListsKeepsTheOrderOfBoth)
{
    SmIntersectInfoListHolder a, b;
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_U, a.Out()));
    ASSERT_EQ(0, allocIntersectInfoList(SM_ISO_U, b.Out()));
    SM_INTERSECT_INFO* ap[] = {NewInfo(0.7), NewInfo(0.1), NewInfo(0.2)};
    ASSERT_EQ(0, sm_AppendIntersectInfo(a.Get(), ap[0]));
    ASSERT_EQ(0, sm_AppendIntersectInfo(b.Get(), ap[1]));
    ASSERT_EQ(0, sm_AppendIntersectInfo(b.Get(), ap[2]));
    ASSERT_EQ(0, appendIntersectInfoList(a.Get(), b.Get()));
    // Appending does not sort: 0.7 stays ahead of 0.1 and 0.2, unlike sm_InsertIntersectInfo,
    // which would place it last.
    const std::vector<SM_INTERSECT_INFO*> aExpected = {ap[0], ap[1], ap[2]};
    EXPECT_EQ(aExpected, Forward(a.Get()));
    ExpectConsistent(a.Get());
    EXPECT_EQ(0, b.Get()->nCount);
}
