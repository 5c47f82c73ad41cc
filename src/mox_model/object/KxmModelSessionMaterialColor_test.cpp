/*
 * Exercises a session's material colours and its in-memory attached files. Colour instances belong
 * to the process, while a session gives an instance its own id, counting from 1, when it is first
 * asked for it. The round trip writes one session's colours to a memory file through an archive
 * and reads them into a second session, comparing bytes, pointer indexes and ids. A memory file
 * has one position shared by reading and writing, so it must be rewound between the two. Failing
 * calls are followed by a check that the session registered or stored nothing.
 */
#include "mox_model/object/KxmModelSession.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmVersion.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace mox;

namespace {

using Bytes = std::vector<uint8_t>;

KxmModelSessionPtr NewSession()
{
    return QrvNewMoxSession();
}

// The caller owns the returned file, which is rewound so that the first read starts at byte 0. An
// empty string skips the write and gives a file of length 0.
std::unique_ptr<KxuMemFile> MemFileOf(const std::string& strBytes)
{
    auto pzFile = std::make_unique<KxuMemFile>(1024, nullptr);
    if (!strBytes.empty()) {
        pzFile->OnWrite(strBytes.data(), strBytes.size());
    }
    pzFile->OnSeek(0, KxuFile::FROM_BEGIN);
    return pzFile;
}

// Reads the whole file whatever its current position. The position is moved by this, so a caller
// that wants to read the file again has to seek to the start first.
Bytes BytesOf(KxuMemFile& f)
{
    Bytes v(static_cast<size_t>(f.OnGetLength()));
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    if (!v.empty()) {
        f.OnRead(v.data(), v.size());
    }
    return v;
}

// Runs fn on a memento archive with a mapper over the session's family.
void WithArchive(KxuMemFile& f, uint32_t nMode, KxmModelSession& zSession, const std::function<void(KxmArchive&)>& fn)
{
    // The mapper is declared before the archive that points to it, so it is destroyed after it.
    // Pointer indexes live in this archive, which is why callers query them inside fn and not
    // after the return.
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&f, nMode | KxmArchive::MODE_MEMENTO, &zMapper, zSession.GetObjectFamily(), 0, KxmLibInfoTable());
    ar.SetCompactMode(true);
    fn(ar);
    ar.Close();
}

} // namespace

TEST(KxmModelSessionMaterialColorTest, InstancesAreSharedAndRegisteredInOrder)
{
    KxmModelSessionPtr pzSession = NewSession();
    KxmModelSessionPtr pzOther = NewSession();
    KxmMaterialColor* pRed = pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
    KxmMaterialColor* pHalf = pzSession->GetMaterialColorInstanceForAlpha(0.5);
    // Ids start at 1, which leaves 0 free to mean that the session has not registered the
    // instance.
    EXPECT_EQ(1, pzSession->GetMaterialColorId(pRed));
    EXPECT_EQ(2, pzSession->GetMaterialColorId(pHalf));
    // Asking again registers nothing new.
    EXPECT_EQ(pRed, pzSession->GetMaterialColorInstanceByText("1:1 0 0 "));
    // With a null vector the call only returns the count.
    EXPECT_EQ(2u, pzSession->GetAllMaterialColorInstance(nullptr));

    // The instance is process-wide; each session numbers its own.
    EXPECT_EQ(pHalf, pzOther->GetMaterialColorInstanceForAlpha(0.5));
    EXPECT_EQ(1, pzOther->GetMaterialColorId(pHalf));
    EXPECT_EQ(0, pzOther->GetMaterialColorId(pRed));

    // A value of a kind the session does not accept gives null instead of throwing, and takes no
    // id: the count stays at 2.
    MogMaterialColor zUnknown{};
    zUnknown.nType = 6;
    EXPECT_EQ(nullptr, pzSession->GetMaterialColorInstanceFor(zUnknown));
    EXPECT_EQ(2u, pzSession->GetAllMaterialColorInstance(nullptr));

    {
        KxmTestErrorStack zLog;
        // Alpha must lie within 0 to 1, both ends included. 1.5 throws, and the count checked
        // after this block shows that no instance was registered before the throw.
        EXPECT_THROW(pzSession->GetMaterialColorInstanceForAlpha(1.5), KxuRuntimeError);
        EXPECT_TRUE(KxmTestErrorStack::Has(nullptr, "0 <= dAlpha && dAlpha <= 1.0"));
        EXPECT_TRUE(KxmTestErrorStack::Has("KxmModelSession::GetMaterialColorInstanceForAlpha", ""));
    }
    EXPECT_EQ(2u, pzSession->GetAllMaterialColorInstance(nullptr));

    // Red and half hold ids 1 and 2, so the strength colour takes 3, the material RGBA colour 4
    // and the plain RGBA colour 5. The last id therefore proves that all three were registered as
    // separate instances.
    double adStrength[9] = {1, 1, 1, 1, 1, 1, 0, 0, 10};
    double adRgba[17] = {};
    KxmMaterialColor* pStrength = pzSession->GetMaterialColorInstanceForMaterialStrength(adStrength);
    KxmMaterialColor* pMat = pzSession->GetMaterialColorInstanceForMaterialRGBA(adRgba);
    KxmMaterialColor* pRgba = pzSession->GetMaterialColorInstanceForRGBA(0, 0, 0, 0);
    EXPECT_EQ(5, pzSession->GetMaterialColorId(pRgba));
    EXPECT_EQ(MATERIAL_COLOR_MAT_STRENGTH, pStrength->GetValue().nType);
    EXPECT_EQ(MATERIAL_COLOR_MAT_RGBA, pMat->GetValue().nType);
}

TEST(KxmModelSessionMaterialColorTest, AllInstancesByHashKeyThenId)
{
    KxmModelSessionPtr pzSession = NewSession();
    // Ids follow the order of these calls: alpha 1, green 2, red 3, black 4. Sorting by key first
    // puts black (0) in front and alpha (4) last, and green comes before red because they share
    // key 1 and 2 is less than 3.
    KxmMaterialColor* pAlpha = pzSession->GetMaterialColorInstanceForAlpha(0);  // key 4
    KxmMaterialColor* pGreen = pzSession->GetMaterialColorInstanceForRGB(0, 1, 0);  // key 1
    KxmMaterialColor* pRed = pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);    // key 1, later id
    KxmMaterialColor* pBlack = pzSession->GetMaterialColorInstanceForRGB(0, 0, 0);  // key 0
    // The two null entries must be gone afterwards: the call replaces the vector's contents and
    // does not append to them.
    std::vector<KxmMaterialColor*> vec{nullptr, nullptr};
    EXPECT_EQ(4u, pzSession->GetAllMaterialColorInstance(&vec));
    EXPECT_EQ((std::vector<KxmMaterialColor*>{pBlack, pGreen, pRed, pAlpha}), vec);
}

TEST(KxmModelSessionMaterialColorTest, SerializeMaterialColorsRoundTrip)
{
    KxmModelSessionPtr pzWriter = NewSession();
    KxmMaterialColor* pRed = pzWriter->GetMaterialColorInstanceForRGB(1, 0, 0);
    KxmMaterialColor* pHalf = pzWriter->GetMaterialColorInstanceForAlpha(0.5);

    KxuMemFile f(1024, nullptr);
    std::vector<uint64_t> vecIndex;
    WithArchive(f, KxmArchive::MODE_STORE, *pzWriter, [&](KxmArchive& ar) {
        pzWriter->SerializeMaterialColors(ar);
        // Taken while the archive is still open. Entry 0 is always the index of red and entry 1
        // that of half, whichever of them was written first.
        vecIndex = {ar.GetVoidPointerIndex(pRed), ar.GetVoidPointerIndex(pHalf)};
    });
    EXPECT_NE(0u, vecIndex[0]);
    EXPECT_NE(0u, vecIndex[1]);
    EXPECT_NE(vecIndex[0], vecIndex[1]);

    // The count, then each colour in its archive form, in registry order.
    Bytes vExpected{2};
    // The colours are written in order of address, not of id, so either may come first from run to
    // run. std::less is used because a plain < on pointers to unrelated objects has no guaranteed
    // order.
    const std::vector<KxmMaterialColor*> vecOrder =
        std::less<const void*>()(pRed, pHalf) ? std::vector<KxmMaterialColor*>{pRed, pHalf}
                                              : std::vector<KxmMaterialColor*>{pHalf, pRed};
    for (KxmMaterialColor* p : vecOrder) {
        KxuMemFile g(1024, nullptr);
        {
            // Each colour is written alone to a fresh archive, so the expected bytes hold the
            // value and no pointer bookkeeping. Compact mode has to match the setting in
            // WithArchive, or the two encodings could not be compared.
            KxmArchive ar(&g, KxmArchive::MODE_STORE, 4096);
            ar.SetCompactMode(true);
            KxmMaterialColor(p->GetValue()).Serialize(ar);
            ar.Close();
        }
        const Bytes v = BytesOf(g);
        vExpected.insert(vExpected.end(), v.begin(), v.end());
    }
    const Bytes v = BytesOf(f);
    EXPECT_EQ(vExpected, v);

    KxmModelSessionPtr pzReader = NewSession();
    // BytesOf has moved the position, so without this seek the reader would not start at the
    // count.
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    WithArchive(f, KxmArchive::MODE_LOAD, *pzReader, [&](KxmArchive& ar) {
        pzReader->SerializeMaterialColors(ar);
        // The n-th colour read takes the index of the n-th written.
        EXPECT_EQ(vecOrder[0], ar.GetVoidPointerFromIndex(vecIndex[vecOrder[0] == pRed ? 0 : 1]));
        // Comparing addresses across two sessions works because equal colours share one instance
        // in the process. The conditional turns the position in writing order back into the red or
        // half slot of vecIndex.
        EXPECT_EQ(vecOrder[1], ar.GetVoidPointerFromIndex(vecIndex[vecOrder[1] == pRed ? 0 : 1]));
    });
    EXPECT_EQ(2u, pzReader->GetAllMaterialColorInstance(nullptr));
    // The reader numbers colours as it reads them. If half has the lower address it gets id 1
    // here, although it was 2 in the writer.
    EXPECT_EQ(1, pzReader->GetMaterialColorId(vecOrder[0]));
    EXPECT_EQ(2, pzReader->GetMaterialColorId(vecOrder[1]));
}

TEST(KxmModelSessionMaterialColorTest, ReadingRejectsCountsBeyondTheDataAndUnknownKinds)
{
    KxmModelSessionPtr pzReader = NewSession();
    const Bytes aInputs[] = {
        Bytes{0xFE, 0xFF, 0xFF, 0x0F, 1},  // a huge count, little data
        Bytes{1, 9},                       // a kind no writer writes
        Bytes{1, 1, 0, 0},                 // an RGB value cut short
    };
    // One reader takes all three inputs, so the single count at the end shows that none of the
    // failed reads left a colour behind.
    for (const Bytes& v : aInputs) {
        KxuMemFile f(1024, nullptr);
        f.OnWrite(v.data(), v.size());
        f.OnSeek(0, KxuFile::FROM_BEGIN);
        EXPECT_ANY_THROW(
            WithArchive(f, KxmArchive::MODE_LOAD, *pzReader, [&](KxmArchive& ar) { pzReader->SerializeMaterialColors(ar); }));
    }
    EXPECT_EQ(0u, pzReader->GetAllMaterialColorInstance(nullptr));
}

TEST(KxmModelSessionAttachedFileTest, ModelFilesKeptInMemory)
{
    KxmModelSessionPtr pzSession = NewSession();
    EXPECT_TRUE(pzSession->IsModelAttachedFileEmpty());
    // The source file is a temporary that is destroyed at the end of this statement. Reading the
    // text back further down shows that the session does not depend on it.
    pzSession->AddModelAttachedFile("readme.txt", MemFileOf("model notes").get());
    EXPECT_FALSE(pzSession->IsModelAttachedFileEmpty());
    EXPECT_TRUE(pzSession->IsAttachedFileId("readme.txt"));
    EXPECT_FALSE(pzSession->IsAttachedFileId("other"));

    KxuMemFile zOut(1024, nullptr);
    EXPECT_FALSE(pzSession->GetModelAttachedFile("other", &zOut));
    // A failed lookup returns false and leaves the destination without a byte.
    EXPECT_EQ(0, zOut.OnGetLength());
    EXPECT_TRUE(pzSession->GetModelAttachedFile("readme.txt", &zOut));
    const Bytes v = BytesOf(zOut);
    EXPECT_EQ(std::string("model notes"), std::string(v.begin(), v.end()));

    std::vector<KxuString> vecId;
    pzSession->CollectAllAttachedFileId(&vecId);
    ASSERT_EQ(1u, vecId.size());
    EXPECT_TRUE(vecId[0] == "readme.txt");

    KxmTestErrorStack zLog;
    EXPECT_THROW(pzSession->AddModelAttachedFile("x", nullptr), KxuRuntimeError);
    EXPECT_TRUE(KxmTestErrorStack::Has(nullptr, "pzSource != NULL"));
    EXPECT_TRUE(KxmTestErrorStack::Has("KxmModelSession::AddModelAttachedFile", ""));
    EXPECT_THROW(pzSession->GetModelAttachedFile("x", nullptr), KxuRuntimeError);
    EXPECT_TRUE(KxmTestErrorStack::Has(nullptr, "pzDestination != NULL"));
    EXPECT_TRUE(KxmTestErrorStack::Has("KxmModelSession::GetModelAttachedFile", ""));
    // An id containing a tab is refused by the map beneath the session, so the log entry checked
    // next carries the map's method name.
    EXPECT_THROW(pzSession->AddModelAttachedFile("bad\tid", MemFileOf("x").get()), KxuRuntimeError);
    EXPECT_TRUE(KxmTestErrorStack::Has("KxmAttachedFileMap::AddAttachedFile", ""));
    // The id "x" was used in an add without a source and in a get without a destination. Neither
    // may leave an entry.
    EXPECT_FALSE(pzSession->IsAttachedFileId("x"));
}
