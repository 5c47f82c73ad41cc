/*
 * Reads the first points of a swapped-out point record without loading the whole of it, and
 * supplies the count and size arithmetic for that. MogMosptVisitStoredPoints has CheckPointHeader
 * turn the header counts into section offsets, then hands the visitor pointers into the direct
 * data or, if that cannot be used, into temporary buffers. MogMosptCopyStoredPoints works out the
 * offsets from the point count and the buffers passed, and reads straight into them. Both refuse
 * requests through MogEpFail.
 */
#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <cstddef>
#include <vector>

namespace mox {

namespace {

constexpr uint64_t POINT_HEADER_SIZE = 32;

// Where the prefix sections of a checked record lie.
struct StoredLayout {
    uint64_t nCoordOffset = 0;
    uint64_t nNormalOffset = 0;
    uint64_t nColourOffset = 0;
    bool bNormals = false;
    bool bColours = false;
};

// The counts must give the stored size and fit the point count of the last
// save, and the caller may not ask for more points than that.
bool CheckPointHeader(const unsigned char* pbHeader, uint64_t nStoredSize, bool bHasFlags, uint32_t nStoredPoints,
                      uint32_t nCount, StoredLayout* pzLayout)
{
    uint64_t an[4];
    for (int i = 0; i < 4; ++i)
        an[i] = MogMosptGetCount(pbHeader + 8 * i);
    // With flags the four counts are flags, coordinates, normals and colours; without them the
    // list starts at the coordinates and the source count comes last. The kind a layout lacks is
    // set to 0, so one size check serves both.
    const uint64_t nFlags = bHasFlags ? an[0] : 0;
    const uint64_t nCoords = bHasFlags ? an[1] : an[0];
    const uint64_t nNormals = bHasFlags ? an[2] : an[1];
    const uint64_t nColours = bHasFlags ? an[3] : an[2];
    const uint64_t nSources = bHasFlags ? 0 : an[3];
    if (!MogMosptSectionsMatch(nStoredSize, POINT_HEADER_SIZE,
                               {{nFlags, 4}, {nCoords, 4}, {nNormals, 4}, {nColours, 1}, {nSources, 8}}))
        return false;
    // Widened to 64 bits so that 3 * p and 4 * p cannot wrap. For 10 points only 30 coordinates, 0
    // or 30 normals and 0 or 40 colour bytes pass.
    const uint64_t p = nStoredPoints;
    if ((bHasFlags && nFlags != p) || nCoords != 3 * p || (nNormals != 0 && nNormals != 3 * p) ||
        (nColours != 0 && nColours != 4 * p) || nCount > p)
        return false;
    // Ten points with flags, normals and colours give the offsets 72, 192 and 312. An absent
    // section takes no bytes, so the next one starts at the same offset.
    pzLayout->nCoordOffset = POINT_HEADER_SIZE + 4 * nFlags;
    pzLayout->nNormalOffset = pzLayout->nCoordOffset + 4 * nCoords;
    pzLayout->nColourOffset = pzLayout->nNormalOffset + 4 * nNormals;
    pzLayout->bNormals = nNormals != 0;
    pzLayout->bColours = nColours != 0;
    return true;
}

bool IsFloatAligned(const unsigned char* pb)
{
    return reinterpret_cast<uintptr_t>(pb) % alignof(float) == 0;
}

} // namespace

void MogMosptPutCount(unsigned char* pb, uint64_t n)
{
    for (int i = 0; i < 8; ++i)
        pb[i] = static_cast<unsigned char>(n >> (8 * i));
}

uint64_t MogMosptGetCount(const unsigned char* pb)
{
    uint64_t n = 0;
    // Starts at the last byte, the most significant one, so the result does not depend on the
    // machine's byte order.
    for (int i = 8; i-- > 0;)
        n = (n << 8) | pb[i];
    return n;
}

bool MogMosptSectionsMatch(uint64_t nSize, uint64_t nHeader,
                           std::initializer_list<std::pair<uint64_t, uint64_t>> listCountWidth)
{
    if (nHeader > nSize)
        return false;
    uint64_t nRest = nSize - nHeader;
    for (const auto& zSection : listCountWidth) {
        // Dividing instead of multiplying keeps a huge count from wrapping: with 8 bytes left and
        // a width of 4, more than 2 values are refused. The widths must not be 0.
        if (zSection.first > nRest / zSection.second)
            return false;
        nRest -= zSection.first * zSection.second;
    }
    return nRest == 0;
}

bool MogMosptVisitStoredPoints(KxmEpOutOfCoreData& zData, bool bHasFlags, uint32_t nStoredPoints, uint32_t nCount,
                               uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor)
{
    const uint64_t nStoredSize = zData.GetStoredSize();
    if (pfnVisitor == nullptr || nStoredSize == 0)
        return MogEpFail();
    StoredLayout zLayout;
    void* pDirect = nullptr;
    uint64_t nLength = 0;
    if (zData.GetDirectData(true, &pDirect, &nLength)) {
        const unsigned char* pb = static_cast<const unsigned char*>(pDirect);
        const bool bValid = nStoredSize >= POINT_HEADER_SIZE && nStoredSize <= nLength &&
                            CheckPointHeader(pb, nStoredSize, bHasFlags, nStoredPoints, nCount, &zLayout);
        // Entries start at any byte of the swap file, so a record's floats
        // may sit where no float may be read; such a record is copied.
        const bool bUsable =
            bValid && IsFloatAligned(pb + zLayout.nCoordOffset) && IsFloatAligned(pb + zLayout.nNormalOffset);
        bool bResult = false;
        if (bUsable)
            bResult = pfnVisitor(nUser, nCount, reinterpret_cast<const float*>(pb + zLayout.nCoordOffset),
                                 zLayout.bNormals ? reinterpret_cast<const float*>(pb + zLayout.nNormalOffset)
                                                  : nullptr,
                                 zLayout.bColours ? pb + zLayout.nColourOffset : nullptr);
        // The visitor's pointers lead into the direct data, so it is released only after the call,
        // with the visitor's answer kept in bResult meanwhile.
        zData.ReleaseDirectData();
        if (bUsable)
            return bResult;
        // A bad header is final here, while a valid but misaligned record goes on to the copying
        // path below.
        if (!bValid)
            return MogEpFail();
    }

    unsigned char abHeader[POINT_HEADER_SIZE];
    const uint64_t nHeaderOffset = 0;
    const uint64_t nHeaderSize = POINT_HEADER_SIZE;
    void* const pHeader = abHeader;
    if (!zData.ReadDataPartially(1, &nHeaderOffset, &nHeaderSize, &pHeader) ||
        !CheckPointHeader(abHeader, nStoredSize, bHasFlags, nStoredPoints, nCount, &zLayout))
        return MogEpFail();
    std::vector<float> vecCoords(3 * static_cast<size_t>(nCount));
    std::vector<float> vecNormals(zLayout.bNormals ? 3 * static_cast<size_t>(nCount) : 0);
    std::vector<unsigned char> vecColours(zLayout.bColours ? 4 * static_cast<size_t>(nCount) : 0);
    // The ranges are packed without gaps and only the first nRanges entries are read: with colours
    // but no normals, the colours overwrite slot 1.
    uint64_t anOffsets[3] = {zLayout.nCoordOffset, zLayout.nNormalOffset, zLayout.nColourOffset};
    uint64_t anSizes[3] = {12 * uint64_t(nCount), 0, 0};
    void* apBuffers[3] = {vecCoords.data(), nullptr, nullptr};
    uint64_t nRanges = 1;
    if (zLayout.bNormals) {
        anOffsets[nRanges] = zLayout.nNormalOffset;
        anSizes[nRanges] = 12 * uint64_t(nCount);
        apBuffers[nRanges++] = vecNormals.data();
    }
    if (zLayout.bColours) {
        anOffsets[nRanges] = zLayout.nColourOffset;
        anSizes[nRanges] = 4 * uint64_t(nCount);
        apBuffers[nRanges++] = vecColours.data();
    }
    if (!zData.ReadDataPartially(nRanges, anOffsets, anSizes, apBuffers))
        return MogEpFail();
    return pfnVisitor(nUser, nCount, vecCoords.data(), zLayout.bNormals ? vecNormals.data() : nullptr,
                      zLayout.bColours ? vecColours.data() : nullptr);
}

bool MogMosptCopyStoredPoints(KxmEpOutOfCoreData& zData, bool bHasFlags, uint32_t nStoredPoints, uint32_t nCount,
                              float* afCoords, float* afNormals, unsigned char* abColours)
{
    // The caller names the stored sections by the buffers it passes; each
    // requested section follows the previous one by 12 bytes per point.
    if (afCoords == nullptr || nCount > nStoredPoints)
        return MogEpFail();
    const uint64_t p = nStoredPoints;
    uint64_t nOffset = POINT_HEADER_SIZE + (bHasFlags ? 4 * p : 0);
    uint64_t anOffsets[3] = {nOffset, 0, 0};
    uint64_t anSizes[3] = {12 * uint64_t(nCount), 0, 0};
    void* apBuffers[3] = {afCoords, nullptr, nullptr};
    uint64_t nRanges = 1;
    // Steps over all stored points, not just nCount, since the sections are stored at full length:
    // with flags, 10 stored points and nCount 3, the coordinates are 36 bytes at 72 and the
    // normals start at 192.
    nOffset += 12 * p;
    if (afNormals != nullptr) {
        anOffsets[nRanges] = nOffset;
        anSizes[nRanges] = 12 * uint64_t(nCount);
        apBuffers[nRanges++] = afNormals;
        nOffset += 12 * p;
    }
    if (abColours != nullptr) {
        anOffsets[nRanges] = nOffset;
        anSizes[nRanges] = 4 * uint64_t(nCount);
        apBuffers[nRanges++] = abColours;
    }
    if (!zData.ReadDataPartially(nRanges, anOffsets, anSizes, apBuffers))
        return MogEpFail();
    return true;
}

} // namespace mox
