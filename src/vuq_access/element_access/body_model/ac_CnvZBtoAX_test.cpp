// The code conversions by hand-worked tables: every code each member knows,
// a code it does not know (output left alone, a record or none) and a null
// output.
#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Converter = int (*)(int, int*);

struct ConverterCase {
    const char* acName;
    Converter pf;
    std::vector<std::pair<int, int>> vKnown;
    int iUnknown;
    bool bUnknownRecord;
    bool bNullRecord;
};

const ConverterCase s_aCase[] = {
    {"ac_CnvTypZBtoAX", ac_CnvTypZBtoAX, {{0, 1}, {2, 1}, {-1, 1}, {1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 7, true,
     true},
    {"ac_CnvSrfTypZBtoAX",
     ac_CnvSrfTypZBtoAX,
     {{0, 1}, {9, 1}, {-1, 1}, {1, 2}, {8, 2}, {2, 4}, {3, 5}, {4, 3}, {5, 6}, {6, 7}, {7, 8}},
     10,
     true,
     true},
    {"ac_CnvClsZBtoAX", ac_CnvClsZBtoAX, {{0, 0}, {1, 1}, {2, 2}, {-1, -1}}, 3, true, true},
    {"ac_CnvPlnZBtoAX", ac_CnvPlnZBtoAX, {{0, 0}, {-1, 0}, {1, 1}}, 2, true, false},
    {"ac_CnvPolZBtoAX", ac_CnvPolZBtoAX, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1}}, 4, true, true},
    {"ac_CnvRatZBtoAX", ac_CnvRatZBtoAX, {{0, 0}, {1, 1}, {-1, 1}}, 2, true, true},
    {"ac_CnvRotDirZBtoAX", ac_CnvRotDirZBtoAX, {{0, 1}, {1, 2}, {-1, -1}}, 3, false, false},
    {"ac_CnvRotDirAXtoZB", ac_CnvRotDirAXtoZB, {{1, 0}, {2, 1}, {-1, -1}}, 3, false, false},
};

TEST(CodeConversionTest, EveryMemberByItsTable)
{
    for (const ConverterCase& c : s_aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        for (const auto& [iFrom, iTo] : c.vKnown) {
            int iOut = -99;
            EXPECT_EQ(0, c.pf(iFrom, &iOut)) << iFrom;
            EXPECT_EQ(iTo, iOut) << iFrom;
        }
        EXPECT_EQ(0, QrvErrorLogScope::Count());

        int iOut = -99;
        EXPECT_EQ(2, c.pf(c.iUnknown, &iOut));
        EXPECT_EQ(-99, iOut) << "an unknown code leaves the output alone";
        EXPECT_EQ(c.bUnknownRecord ? 1 : 0, QrvErrorLogScope::Count());
        if (c.bUnknownRecord) {
            EXPECT_TRUE(QrvErrorLogScope::HasName(c.acName));
            EXPECT_EQ(2u, QrvErrorLogScope::Top().iCode);
        }
        QrvErrorLogScope::Clear();

        EXPECT_EQ(1, c.pf(c.vKnown[0].first, nullptr));
        EXPECT_EQ(1, c.pf(c.iUnknown, nullptr)) << "a null output whatever the code";
        EXPECT_EQ(c.bNullRecord ? 2 : 0, QrvErrorLogScope::Count());
        if (c.bNullRecord) {
            EXPECT_TRUE(QrvErrorLogScope::Has(c.acName, "NULL pointer"));
        }
    }
}

TEST(CodeConversionTest, RotationDirectionRoundTrips)
{
    for (int iCode : {0, 1, -1}) {
        int iAx = 0, iBack = 5;
        ASSERT_EQ(0, ac_CnvRotDirZBtoAX(iCode, &iAx));
        ASSERT_EQ(0, ac_CnvRotDirAXtoZB(iAx, &iBack));
        EXPECT_EQ(iCode, iBack);
    }
}

} // namespace
