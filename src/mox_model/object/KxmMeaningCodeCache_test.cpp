#include "mox_model/object/KxmMeaningCodeCache.h"

#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

using mox::CODE_CATEGORY_PROPERTY;
using mox::CODE_CATEGORY_RELATION;
using mox::KxmMeaningCodeCache;
using mox::KxmSingleton;

namespace {

const char* const g_aacTolKey[] = {"$OrgCoincTol", "$Gap", "$Uv3dGap"};

int32_t CodeOf(int32_t eCategory, const char* acKey)
{
    return KxmSingleton::GetInstance()->PrepareMeaningCodeForMoxInternalUse(
        eCategory, KxuString(acKey, KxuString::GetCurrentCharSetMode()));
}

} // namespace

TEST(KxmMeaningCodeCache, PositionsGiveTheSingletonsCodesOfTheirKeys)
{
    KxmMeaningCodeCache cache;
    cache.Init(CODE_CATEGORY_PROPERTY, 3, g_aacTolKey);
    KxmMeaningCodeCache other;
    other.Init(CODE_CATEGORY_PROPERTY, 1, g_aacTolKey + 2);
    // The singleton lives while a cache holds it, so the codes compared are of one table.
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t iCode = cache.PrepareMeaningCode(i);
        EXPECT_GT(iCode, 0);
        EXPECT_EQ(iCode, CodeOf(CODE_CATEGORY_PROPERTY, g_aacTolKey[i])) << g_aacTolKey[i];
        EXPECT_EQ(cache.PrepareMeaningCode(i), iCode);
    }
    EXPECT_NE(cache.PrepareMeaningCode(0), cache.PrepareMeaningCode(1));
    EXPECT_EQ(other.PrepareMeaningCode(0), cache.PrepareMeaningCode(2));

    // Re-initialised with other keys in the other category, positions ask again.
    cache.Init(CODE_CATEGORY_RELATION, 2, g_aacTolKey + 1);
    EXPECT_EQ(cache.PrepareMeaningCode(0), CodeOf(CODE_CATEGORY_RELATION, "$Gap"));
    EXPECT_EQ(cache.PrepareMeaningCode(1), CodeOf(CODE_CATEGORY_RELATION, "$Uv3dGap"));
}

TEST(KxmMeaningCodeCache, MisuseFailsWithTheCheckedCondition)
{
    mox::KxmTestErrorStack log;
    KxmMeaningCodeCache cache;
    // Before Init nothing can be prepared.
    EXPECT_THROW(cache.PrepareMeaningCode(0), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxuRuntimeError", "!m_pzSingleton.IsNull()"));
    EXPECT_TRUE(log.Has("KxmMeaningCodeCache::PrepareMeaningCode", ""));

    log.Clear();
    EXPECT_THROW(cache.Init(CODE_CATEGORY_PROPERTY, -1, g_aacTolKey), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxuRuntimeError", "0 <= nKey"));
    EXPECT_TRUE(log.Has("KxmMeaningCodeCache::Init", ""));
    EXPECT_THROW(cache.PrepareMeaningCode(0), KxuRuntimeError);

    log.Clear();
    cache.Init(CODE_CATEGORY_PROPERTY, 0, nullptr);
    EXPECT_THROW(cache.PrepareMeaningCode(0), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxuRuntimeError", "invalid vector<T> subscript"));

    cache.Init(CODE_CATEGORY_PROPERTY, 2, g_aacTolKey);
    EXPECT_THROW(cache.PrepareMeaningCode(2), KxuRuntimeError);
    EXPECT_THROW(cache.PrepareMeaningCode(-1), KxuRuntimeError);
    const int32_t iCode = cache.PrepareMeaningCode(1);
    // A failed Init leaves the cache as it was.
    EXPECT_THROW(cache.Init(CODE_CATEGORY_PROPERTY, -3, g_aacTolKey), KxuRuntimeError);
    EXPECT_EQ(cache.PrepareMeaningCode(1), iCode);

    // The category is checked by the singleton at the first preparation, every time.
    log.Clear();
    cache.Init(2, 1, g_aacTolKey);
    EXPECT_THROW(cache.PrepareMeaningCode(0), KxuRuntimeError);
    EXPECT_TRUE(log.Has("KxuRuntimeError", "0 <= eCategory && eCategory < CODE_CATEGORY_ENUM_COUNT"));
    EXPECT_TRUE(log.Has("KxmSingleton::PrepareMeaningCodeForMoxInternalUse", ""));
    EXPECT_THROW(cache.PrepareMeaningCode(0), KxuRuntimeError);
}
