/*
 * Checks the grouping step from axis x downwards and its refusal of bad arguments. Points differ
 * only in x, so a run found there passes through y and z unsplit and receives its number on the
 * last axis.
 */
#include "vuq_utility/st_SetGroup.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Groups of points given as x coordinates only (y = z = 0).
std::vector<int> GroupAlongX(double dTol, const std::vector<double>& vX, int* pnGroup)
{
    std::vector<double> vPoint;
    for (double x : vX) {
        vPoint.push_back(x);
        vPoint.push_back(0.0);
        vPoint.push_back(0.0);
    }
    // The records point into vPoint, so they are made only once it has stopped growing; a
    // reallocation would leave them dangling.
    std::vector<ST_GROUP_RECORD> vRecord;
    for (size_t i = 0; i < vX.size(); ++i)
        vRecord.push_back(ST_GROUP_RECORD{&vPoint[3 * i], static_cast<int>(i)});
    // Ungrouped entries are not written, so 0 means no group; numbering starts at 1.
    std::vector<int> vGroup(vX.size(), 0);
    *pnGroup = 0;
    EXPECT_EQ(st_SetGroup(0, dTol, static_cast<int>(vX.size()), vRecord.data(), vGroup.data(), pnGroup), 0);
    return vGroup;
}

TEST(SetGroup, RunsChainRecordsCloserThanTheTolerance)
{
    struct Case {
        std::vector<double> vX;
        std::vector<int> vGroup;
        int nGroup;
    };
    // With tolerance 1, 1.7 starts a new run after 0.6 because it reaches 1.6, and a run of one
    // gets no number. In the last case the sorted pairs 0, 0.5 and 5, 5.5 become groups 1 and 2.
    const Case azCase[] = {
        {{0.0, 0.6, 1.2, 1.8}, {1, 1, 1, 1}, 1},   // each within tol of the previous
        {{0.0, 0.6, 1.7}, {1, 1, 0}, 1},
        {{1.7, 0.0, 0.6}, {0, 1, 1}, 1},           // the order of the input does not matter
        {{3.0, 3.0}, {1, 1}, 1},
        {{0.0, 1.0}, {0, 0}, 0},                   // exactly tol apart: a new run
        {{0.0, 5.0, 0.5, 5.5, 9.0}, {1, 2, 1, 2, 0}, 2},
    };
    for (const Case& c : azCase) {
        int nGroup = -1;
        EXPECT_EQ(GroupAlongX(1.0, c.vX, &nGroup), c.vGroup);
        EXPECT_EQ(nGroup, c.nGroup);
    }
}

TEST(SetGroup, RefusesBadArguments)
{
    QrvErrorLogScope zLog;
    double adPoint[3] = {0, 0, 0};
    ST_GROUP_RECORD azRecord[1] = {{adPoint, 0}};
    int aiGroup[1] = {0};
    int nCounter = 0;
    // A count of 1 would otherwise return 0 at once, so this shows the arguments are checked
    // before the count.
    EXPECT_EQ(st_SetGroup(3, 1.0, 1, azRecord, aiGroup, &nCounter), 2);
    EXPECT_TRUE(zLog.Has("st_SetGroup", "invalid sorting mode"));
    EXPECT_EQ(st_SetGroup(-1, 1.0, 1, azRecord, aiGroup, &nCounter), 2);
    EXPECT_EQ(st_SetGroup(0, 1.0, 1, nullptr, aiGroup, &nCounter), 1);
    EXPECT_EQ(st_SetGroup(0, 1.0, 1, azRecord, nullptr, &nCounter), 1);
    EXPECT_EQ(st_SetGroup(0, 1.0, 1, azRecord, aiGroup, nullptr), 1);
    EXPECT_TRUE(zLog.Has("st_SetGroup", "NULL pointer"));
}

} // namespace
