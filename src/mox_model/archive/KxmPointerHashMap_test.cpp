// The archive's pointer tables against an ordered map as reference: the
// same answers after every addition and replacement, through many
// enlargements, for keys that share their low bits and for the null key.
#include "mox_model/archive/KxmPointerHashMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace mox {
namespace {

const void* Key(uintptr_t n)
{
    return reinterpret_cast<const void*>(n);
}

TEST(KxmPointerHashMapTest, AnswersAsAnOrderedMapDoes)
{
    struct Case {
        const char* acName;
        // Keys drawn from [0, nRange) times nStride.
        uintptr_t nRange;
        uintptr_t nStride;
        int nSteps;
    };
    const Case aCases[] = {
        {"aligned objects", 20000, 16, 30000},
        {"few keys replaced often", 40, 64, 5000},
        {"keys one page apart", 5000, 4096, 8000},
        {"neighbouring bytes", 3000, 1, 6000},
    };
    for (const Case& z : aCases) {
        SCOPED_TRACE(z.acName);
        std::mt19937_64 zRandom(12345);
        KxmPointerHashMap<uint64_t> zMap;
        std::map<const void*, uint64_t> mapReference;
        for (int i = 0; i < z.nSteps; ++i) {
            // Key 0 is the null pointer.
            const void* pKey = Key((zRandom() % z.nRange) * z.nStride);
            const uint64_t nValue = zRandom();
            zMap.Set(pKey, nValue);
            mapReference[pKey] = nValue;
            const void* pProbe = Key((zRandom() % z.nRange) * z.nStride + (i % 3 == 0 ? 1 : 0));
            const auto it = mapReference.find(pProbe);
            const uint64_t* pn = zMap.Find(pProbe);
            ASSERT_EQ(it != mapReference.end(), pn != nullptr) << i;
            if (pn != nullptr) {
                ASSERT_EQ(it->second, *pn) << i;
            }
        }
        EXPECT_EQ(mapReference.size(), zMap.Size());
        for (const auto& zEntry : mapReference) {
            const uint64_t* pn = zMap.Find(zEntry.first);
            ASSERT_NE(nullptr, pn);
            EXPECT_EQ(zEntry.second, *pn);
        }
    }
}

// Tables of an archive after another, smaller, alike and larger, each
// against the reference: found keys, their values, and misses beside them.
TEST(KxmPointerHashMapTest, TablesAfterALargeOneAnswerAsTheReference)
{
    for (const size_t nKeys : {60000u, 3000u, 2049u, 200000u, 10u}) {
        SCOPED_TRACE(nKeys);
        KxmPointerHashMap<uint64_t> zMap;
        std::map<const void*, uint64_t> mapReference;
        std::mt19937_64 zRandom(nKeys);
        for (size_t i = 0; i < nKeys; ++i) {
            const void* pKey = Key((zRandom() % (4 * nKeys)) * 16);
            zMap.Set(pKey, i);
            mapReference[pKey] = i;
        }
        ASSERT_EQ(mapReference.size(), zMap.Size());
        for (const auto& zEntry : mapReference) {
            const uint64_t* pn = zMap.Find(zEntry.first);
            ASSERT_NE(nullptr, pn);
            ASSERT_EQ(zEntry.second, *pn);
            ASSERT_EQ(mapReference.count(Key(reinterpret_cast<uintptr_t>(zEntry.first) + 8)) != 0,
                      zMap.Contains(Key(reinterpret_cast<uintptr_t>(zEntry.first) + 8)));
        }
    }
}

TEST(KxmPointerHashMapTest, AnEmptyMapFindsNothingNotEvenNull)
{
    KxmPointerHashMap<bool> zMap;
    EXPECT_TRUE(zMap.IsEmpty());
    EXPECT_FALSE(zMap.Contains(nullptr));
    EXPECT_FALSE(zMap.Contains(Key(64)));
    zMap.Set(nullptr, true);
    EXPECT_TRUE(zMap.Contains(nullptr));
    EXPECT_FALSE(zMap.Contains(Key(64)));
    EXPECT_EQ(1u, zMap.Size());
}

} // namespace
} // namespace mox
