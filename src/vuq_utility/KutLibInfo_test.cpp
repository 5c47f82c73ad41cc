/*
 * Checks the library identity, the library table for each range of file versions, the kernel
 * version and the text of the banner. The failure cases open a QrvErrorLogScope before the call
 * and then look in it for both the failed condition and the name of the guarded function. The
 * banner is written to a temporary file and read back line by line.
 */
#include "vuq_utility/KutLibInfo.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

TEST(KutLibInfoUtil, SchemaIsTheCurrentOneWhateverTheVersion)
{
    mox::KxmLibInfoTable zTable;
    // Version 7 differs from the library's own version 1, which shows that the number is not
    // consulted.
    zTable["VUQ"] = 7;
    EXPECT_EQ(0x80000014u, KutLibInfoUtil::GetSchemaFromLibInfoTable(zTable));
    zTable["VUQ"] = 1;
    zTable["MOX"] = 2;
    EXPECT_EQ(0x80000014u, KutLibInfoUtil::GetSchemaFromLibInfoTable(zTable));
}

TEST(KutLibInfoUtil, MissingEntryIsLoggedAndThrown)
{
    QrvErrorLogScope zLog;
    mox::KxmLibInfoTable zTable;
    zTable["MOX"] = 2;
    EXPECT_THROW(KutLibInfoUtil::GetSchemaFromLibInfoTable(zTable), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("cit != zLibInfoTable.end()"));
    EXPECT_TRUE(zLog.HasName("KutLibInfoUtil::GetSchemaFromLibInfoTable"));
}

TEST(KutLibInfoUtil, LibraryTableByFileVersion)
{
    const mox::KxmLibInfoTable zOld{{"MOX", 1}, {"VUQ", 1}};
    const mox::KxmLibInfoTable zNew{{"MOX", 2}, {"VUQ", 1}};
    EXPECT_EQ(zOld, KutLibInfoUtil::GetLibInfoTableForQox(KutVersionInfo(3, 3, 0, 0)));
    EXPECT_EQ(zNew, KutLibInfoUtil::GetLibInfoTableForQox(KutVersionInfo(3, 3, 0, 1)));
    EXPECT_EQ(zNew, KutLibInfoUtil::GetLibInfoTableForQox(GetLatestQoxVersion()));
    // The table's own schema answers round-trip.
    EXPECT_EQ(GetVuqSchema(), KutLibInfoUtil::GetSchemaFromLibInfoTable(zNew));

    QrvErrorLogScope zLog;
    EXPECT_THROW(KutLibInfoUtil::GetLibInfoTableForQox(KutVersionInfo(3, 2, 9, 9)), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("KutVersionInfo(3, 3) <= zFileVersion"));
    EXPECT_TRUE(zLog.HasName("KutLibInfoUtil::GetLibInfoTableForQox"));
}

TEST(KutLibInfoUtil, IdentityAndVersions)
{
    EXPECT_STREQ("VUQ", GetVuqLibraryName());
    EXPECT_EQ(1, GetVuqLibraryVersion());
    EXPECT_EQ(0x80000014u, GetVuqSchema());
    EXPECT_EQ(KutVersionInfo(3, 4, 0, 0), GetLatestQoxVersion());
    EXPECT_EQ(KutVersionInfo(3, 4, 0, 0), KutVersionInfo("3.4"));
    EXPECT_EQ(KutVersionInfo(3, 0, 0, 0), KutVersionInfo("3"));

    int a[4] = {-7, -7, -7, -7};
    EXPECT_EQ(0, ax_GetKernelVersion(&a[0], &a[1], &a[2], &a[3]));
    EXPECT_EQ(19, a[0]);
    EXPECT_EQ(0, a[1]);
    EXPECT_EQ(1, a[2]);
    EXPECT_EQ(0, a[3]);
    EXPECT_EQ(0, ax_GetKernelVersion(nullptr, &a[1], nullptr, nullptr));
}

TEST(KutLibInfoUtil, BannerLayout)
{
    FILE* p = std::tmpfile();
    ASSERT_NE(nullptr, p);
    ax_PrintVersionBanner(p);
    // A stream open for update must be repositioned between writing and reading.
    std::rewind(p);
    std::vector<std::string> vecLine;
    char ac[256];
    while (std::fgets(ac, sizeof(ac), p) != nullptr)
        vecLine.emplace_back(ac);
    std::fclose(p);
    // Four lines of frame and title, the version line and the build line.
    ASSERT_EQ(6u, vecLine.size());
    const std::string strRule = "@(#)" + std::string(53, '*') + "\n";
    EXPECT_EQ(strRule, vecLine[0]);
    EXPECT_EQ(strRule, vecLine[3]);
    for (int i = 1; i <= 2; ++i) {
        // The title lines must be as long as the rule, 4 + 53 + 1 = 58 characters, for the right
        // edge of the frame to line up.
        ASSERT_EQ(strRule.size(), vecLine[i].size()) << vecLine[i];
        EXPECT_EQ("@(#)*", vecLine[i].substr(0, 5));
        EXPECT_EQ("*\n", vecLine[i].substr(vecLine[i].size() - 2));
    }
    // Numbers are padded to two places, hence \"19. 0. 1. 0\".
    EXPECT_EQ("@(#)         Version 19. 0. 1. 0 \n", vecLine[4]);
    // Thirteen blanks and the nine characters of \"Built on \" make 22; the date and time after
    // them change with the build and are not compared.
    EXPECT_EQ(std::string(13, ' ') + "Built on ", vecLine[5].substr(0, 22));
    EXPECT_NE(std::string::npos, vecLine[5].find(" at "));
}
