#include "vuq_utility/KutLibInfo.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

TEST(KutLibInfoUtil, SchemaIsTheCurrentOneWhateverTheVersion)
{
    mox::KxmLibInfoTable zTable;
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
