/*
 * Exercises the meaning-code table through the single process-wide instance, so its state outlives
 * a test whenever something else still holds a reference. Tests that need fixed numbers therefore
 * skip unless their own reference is the only one, and the others measure against a code they have
 * just obtained. The later part sends relation keys through an archive: one helper turns a writing
 * callback into bytes, another feeds bytes to a reading callback, and altered bytes must be
 * refused.
 */
#include "mox_model/archive/KxmSingleton.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using mox::CODE_CATEGORY_PROPERTY;
using mox::CODE_CATEGORY_RELATION;
using mox::KxmSingleton;
using mox::KxmSingletonPtr;

namespace {

KxuString Utf8(const char* ac)
{
    return KxuString(ac, KXU_CHARSET_UTF8);
}

} // namespace

TEST(KxmSingleton, CodesCountUpFromOnePerCategoryAndRepeatForTheSameKey)
{
    KxmSingletonPtr pz = KxmSingleton::GetInstance();
    // The last release destroys the table, so a count of 1 here means this very call created the
    // instance and both numberings are still empty.
    if (pz->GetRefCount() != 1) {
        GTEST_SKIP() << "the singleton is held elsewhere, codes do not start afresh";
    }
    // Made fresh when no one else holds it: codes start at 1.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("$Color")), 1);
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("$Layer")), 2);
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("$Color")), 1);
    // The categories are independent.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, Utf8("$Layer")), 1);
    // The reverse of the property order: "$Color" is 1 there and 2 here, which one numbering
    // shared by both categories could not give.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, Utf8("$Color")), 2);
    EXPECT_EQ(pz->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, 2).GetUTF8String(), "$Layer");
    EXPECT_EQ(pz->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, 2).GetUTF8String(), "$Color");

    // A made code has an empty key and no map entry: the next prepared key follows it.
    EXPECT_EQ(pz->MakeNewMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY), 3);
    EXPECT_EQ(pz->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, 3).GetUTF8String(), "");
    // Code 3 reads back as an empty key, yet preparing looks only in the map, where "" has no
    // entry; so "" gets code 4 instead of finding 3.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("")), 4);
}

TEST(KxmSingleton, KeysWithEqualUtf8FormShareOneCodeAndKeepTheFirstForm)
{
    KxmSingletonPtr pz = KxmSingleton::GetInstance();
    // "\xE9" in the ANSI code page (Windows-1252) is U+00E9, UTF-8 "\xC3\xA9".
    const KxuString strAcp("caf\xE9", KXU_CHARSET_ACP);
    const KxuString strUtf8("caf\xC3\xA9", KXU_CHARSET_UTF8);
    // The map is keyed by the UTF-8 text, so the rest only makes sense if both strings convert to
    // the same one; where the ANSI code page maps the byte to another character, the test stops
    // here.
    ASSERT_EQ(strAcp.GetUTF8String(), strUtf8.GetUTF8String());
    const int32_t iCode = pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, strAcp);
    // Found in the map, so the call returns before touching the stored key: what is read back
    // below is the string of the first call.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, strUtf8), iCode);
    const KxuString strKey = pz->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, iCode);
    EXPECT_EQ(strKey.GetAcpString(), "caf\xE9");
    EXPECT_EQ(strKey.GetUTF8String(), "caf\xC3\xA9");
}

TEST(KxmSingleton, BadCategoriesAndCodesAreRejectedWithoutChange)
{
    mox::KxmTestErrorStack log;
    KxmSingletonPtr pz = KxmSingleton::GetInstance();
    // The last code made so far, whichever test made the others.
    const int32_t iLast = pz->MakeNewMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY);
    const char* const acCategory = "0 <= eCategory && eCategory < CODE_CATEGORY_ENUM_COUNT";
    // The nearest values outside the valid range 0 to 1. The category is checked before it indexes
    // either table, so a refused call leaves both as they were.
    for (int32_t eCategory : {-1, 2}) {
        // Without clearing, entries left by the pass for -1 could satisfy the checks of the pass
        // for 2.
        log.Clear();
        EXPECT_THROW(pz->PrepareMeaningCodeForMoxInternalUse(eCategory, Utf8("$X")), KxuRuntimeError);
        EXPECT_TRUE(log.Has("KxmSingleton::PrepareMeaningCodeForMoxInternalUse", ""));
        EXPECT_THROW(pz->MakeNewMeaningCodeForMoxInternalUse(eCategory), KxuRuntimeError);
        EXPECT_TRUE(log.Has("KxmSingleton::MakeNewMeaningCodeForMoxInternalUse", ""));
        EXPECT_THROW(pz->GetKeyFromMeaningCodeForMoxInternalUse(eCategory, 1), KxuRuntimeError);
        EXPECT_TRUE(log.Has("KxmSingleton::GetKeyFromMeaningCodeForMoxInternalUse", ""));
        EXPECT_TRUE(log.Has("KxuRuntimeError", acCategory));
    }
    // A made code equals the table's size, so valid codes run from 1 to iLast: with iLast 5, codes
    // 0, -1 and 6 are refused.
    for (int32_t iCode : {0, -1, iLast + 1}) {
        log.Clear();
        EXPECT_THROW(pz->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, iCode), KxuRuntimeError)
            << iCode;
        EXPECT_TRUE(log.Has("KxuRuntimeError",
                            "0 < iCode && iCode <= (int32_t)m_zMeaningCodeToPropertyKey[eCategory].size()"));
    }
    // Gets iLast + 1 only if none of the refused calls added an entry. The key must be new to the
    // table; no other test here prepares it.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("$Next")), iLast + 1);
}

TEST(KxmSingleton, LastReleaseDestroysAndTheNextInstanceStartsEmpty)
{
    // The temporary reference is released as soon as the condition is evaluated; if it was the
    // only one, the instance is already gone and the block below makes another.
    if (KxmSingleton::GetInstance()->GetRefCount() != 1) {
        GTEST_SKIP() << "the singleton is held elsewhere";
    }
    {
        KxmSingletonPtr pz = KxmSingleton::GetInstance();
        KxmSingletonPtr pzCopy = pz;
        EXPECT_EQ(pz.Get(), KxmSingleton::GetInstance().Get());
        // Counts pz and pzCopy; the temporary taken for the comparison above has been released by
        // now.
        EXPECT_EQ(pz->GetRefCount(), 2);
        pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, Utf8("$A"));
        pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, Utf8("$B"));
    }
    KxmSingletonPtr pz = KxmSingleton::GetInstance();
    EXPECT_EQ(pz->GetRefCount(), 1);
    // "$B" had code 2 in the destroyed table; 1 shows that nothing was carried over.
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, Utf8("$B")), 1);
}

TEST(KxmSingleton, MultiThreadModeKeepsOneHolderReference)
{
    KxmSingletonPtr pz = KxmSingleton::GetInstance();
    const int32_t iHeld = pz->GetRefCount();
    KxmSingleton::SetMultiThreadMode(true);
    // A call that does not change the mode returns at once, so the holder takes one reference, not
    // two. The counts below also need the mode to be off when the test starts.
    KxmSingleton::SetMultiThreadMode(true);
    EXPECT_TRUE(KxmSingleton::IsMultiThreadMode());
    EXPECT_EQ(pz->GetRefCount(), iHeld + 1);
    // Making a new code enters the lock a second time from the same thread, which only works
    // because the mutex is recursive.
    const int32_t iCode = pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("$Locked"));
    EXPECT_EQ(pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8("$Locked")), iCode);
    KxmSingleton::SetMultiThreadMode(false);
    KxmSingleton::SetMultiThreadMode(false);
    EXPECT_FALSE(KxmSingleton::IsMultiThreadMode());
    EXPECT_EQ(pz->GetRefCount(), iHeld);
}

TEST(KxmSingleton, ThreadsInMultiThreadModeAgreeOnEveryCode)
{
    // Must come before the threads start: the tables are locked only while the mode is on, and
    // unlocked insertions from several threads would be a data race.
    KxmSingleton::SetMultiThreadMode(true);
    KxmSingletonPtr pz = KxmSingleton::GetInstance();
    const int nThread = 4;
    const int nKey = 200;
    std::vector<std::vector<int32_t>> vecCodes(nThread, std::vector<int32_t>(nKey));
    std::vector<std::thread> vecThread;
    for (int t = 0; t < nThread; ++t) {
        // The index t is copied because the loop goes on changing it; everything else is captured
        // by reference and outlives the joins below. Each thread writes only its own row of
        // vecCodes, so the results need no lock.
        vecThread.emplace_back([&, t] {
            // Each thread walks the keys in its own order.
            for (int i = 0; i < nKey; ++i) {
                // Even threads begin with key 0, odd ones with key 199, so different threads can
                // be the first to ask for a key.
                const int k = (t % 2 == 0) ? i : nKey - 1 - i;
                const std::string strKey = "$Threaded" + std::to_string(k);
                vecCodes[t][k] = pz->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, Utf8(strKey.c_str()));
            }
        });
    }
    for (std::thread& th : vecThread) {
        th.join();
    }
    // Only after the joins, as it also turns the locking off. The holder's reference goes too, but
    // pz keeps the table alive for the checks below.
    KxmSingleton::SetMultiThreadMode(false);
    for (int t = 1; t < nThread; ++t) {
        // Which key gets which number depends on scheduling, so the rows are compared with each
        // other and not with fixed codes.
        EXPECT_EQ(vecCodes[t], vecCodes[0]) << t;
    }
    // One code per key, each leading back to its key.
    for (int k = 0; k < nKey; ++k) {
        EXPECT_EQ(pz->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_PROPERTY, vecCodes[0][k]).GetUTF8String(),
                  "$Threaded" + std::to_string(k));
    }
}

namespace {

using mox::KxmArchive;
using mox::KxmDocArchiveMapper;
using mox::KxmLibInfoTable;
using mox::KxmModelSessionPtr;
using mox::KxuMemFile;

KxmModelSessionPtr NewSession()
{
    mox::KxmRuntimeClassTablePtr pzTable(new mox::KxmRuntimeClassTable);
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    return mox::KxmModelSession::CreateModel(pzTable);
}

// Bytes of a head-carrying archive whose body fnBody writes.
std::vector<uint8_t> StoreWith(const KxmModelSessionPtr& pzSession, const std::function<void(KxmArchive&)>& fnBody)
{
    KxuMemFile zFile(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE, &zMapper, pzSession->GetObjectFamily(), 2, KxmLibInfoTable());
        fnBody(ar);
        ar.Close();
    }
    // The archive is closed and destroyed before the length is taken, so the vector receives the
    // finished stream.
    std::vector<uint8_t> v(static_cast<size_t>(zFile.OnGetLength()));
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    if (!v.empty())
        zFile.OnRead(v.data(), v.size());
    return v;
}

// Whatever the callback or the archive throws passes through to the caller; the refusal checks
// below depend on that.
void LoadWith(const KxmModelSessionPtr& pzSession, const std::vector<uint8_t>& v,
              const std::function<void(KxmArchive&)>& fnBody)
{
    KxuMemFile zFile(1024, nullptr);
    if (!v.empty())
        zFile.OnWrite(v.data(), v.size());
    // Writing left the position at the end; the archive has to read from the start.
    zFile.OnSeek(0, mox::KxuFile::FROM_BEGIN);
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, pzSession->GetObjectFamily(), 2, KxmLibInfoTable());
    fnBody(ar);
}

} // namespace

TEST(KxmSingleton, RelationKeysTravelWithTheirArchiveIndicesAndMismatchesAreRefused)
{
    KxmModelSessionPtr pzSession = NewSession();
    const int32_t iCode = pzSession->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, Utf8("$ArchivedKey"));
    const std::vector<uint8_t> v = StoreWith(pzSession, [&](KxmArchive& ar) { pzSession->SerializeSingletons(ar); });
    // Read into another session of the process: every index read agrees
    // with the one the reading archive gives the key's code.
    KxmModelSessionPtr pzRead = NewSession();
    LoadWith(pzRead, v, [&](KxmArchive& ar) { pzRead->SerializeSingletons(ar); });
    EXPECT_EQ(pzRead->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, iCode).GetUTF8String(),
              "$ArchivedKey");

    // An entry whose index is not the one this archive gives its code.
    const std::vector<uint8_t> vBad = StoreWith(pzSession, [&](KxmArchive& ar) {
        // The layout StoreMeaningCodes writes: a count of 1, then the index 7 and the key.
        ar.WriteCompactUInt32(1);
        ar.WriteCompactUInt32(7);
        ar << Utf8("$ArchivedKey");
    });
    // The failing assertion sits in LoadMeaningCodes, which has no guard of its own, so the error
    // is expected under the name of the session method that calls it.
    EXPECT_TRUE(mox::FailsWith([&] { LoadWith(pzRead, vBad, [&](KxmArchive& ar) { pzRead->SerializeSingletons(ar); }); },
                               "KxmModelSession::SerializeSingletons", "iCodeIndex == ar.MapMeaningCode(iCode)"));
    // A count far beyond the bytes is refused before any key is read.
    const std::vector<uint8_t> vHuge = StoreWith(pzSession, [&](KxmArchive& ar) { ar.WriteCompactUInt32(0x7FFFFFFF); });
    // Each entry takes at least 2 bytes, so a count of 0x7FFFFFFF calls for 4294967294 bytes,
    // while nothing follows the count here.
    EXPECT_THROW(LoadWith(pzRead, vHuge, [&](KxmArchive& ar) { pzRead->SerializeSingletons(ar); }),
                 KxuException);
}
