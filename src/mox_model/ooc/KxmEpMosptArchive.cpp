// The archive records of leaf point sets and octree nodes. Every count read
// is checked against the bytes that remain and against the counts it must
// agree with before it sizes anything.
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptNode.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpMosptArchiveIo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace mox {

// The code turns point sets and tree nodes into a flat sequence of fields and back, with small
// helpers for floats, arrays and level tables under the stream operators. A node record holds its
// set's record inside it, so the node operators call the set operators. No field carries a tag, so
// a writer and its reader must keep the same field order and change together. Readers fill local
// arrays and swap them into the payloads after the checks; a mismatch ends in an archive
// exception.
void MogEpWriteFloat(KxmArchive& ar, float f)
{
    uint32_t n = 0;
    std::memcpy(&n, &f, 4);
    uint8_t ab[4];
    // Shifting the value rather than copying its memory makes the result independent of the
    // machine's byte order. 1.0f has the bits 0x3F800000: little endian gives 00 00 80 3F, big
    // endian puts byte i at 3 - i and gives 3F 80 00 00.
    for (int i = 0; i < 4; ++i)
        ab[ar.IsWriteLittleEndian() ? i : 3 - i] = static_cast<uint8_t>(n >> (8 * i));
    ar.Write(ab, 4);
}

float MogEpReadFloat(KxmArchive& ar)
{
    uint8_t ab[4];
    ar.CheckRemaining(1, 4);
    if (ar.Read(ab, 4) != 4)
        MogThrowArchiveException(KxmArchiveException::endOfFile, ar.GetFilePath());
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<uint32_t>(ab[ar.IsReadLittleEndian() ? i : 3 - i]) << (8 * i);
    float f;
    std::memcpy(&f, &n, 4);
    return f;
}

void MogEpWriteFloats(KxmArchive& ar, const std::vector<float>& vf)
{
    ar.WriteCompactSize(vf.size());
    for (float f : vf)
        MogEpWriteFloat(ar, f);
}

// One read for the whole array: the count is checked against what remains
// before anything is sized, and the bytes are turned around only when the
// archive's order is not the machine's.
void MogEpReadFloats(KxmArchive& ar, std::vector<float>& vf)
{
    static_assert(sizeof(float) == sizeof(uint32_t), "4-byte floats");
    const uint64_t n = ar.ReadCompactSize();
    ar.CheckRemaining(n, 4);
    // The array is local until the final swap, so an exception from a short read leaves vf with
    // its old contents.
    std::vector<float> vfNew(static_cast<size_t>(n));
    // A count of zero skips the read, since data() of an empty vector may be null.
    if (n != 0 && ar.Read(vfNew.data(), n * 4) != n * 4)
        MogThrowArchiveException(KxmArchiveException::endOfFile, ar.GetFilePath());
    const bool bHostLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    if (ar.IsReadLittleEndian() != bHostLittleEndian) {
        for (float& f : vfNew) {
            uint32_t u = 0;
            std::memcpy(&u, &f, 4);
            u = __builtin_bswap32(u);
            std::memcpy(&f, &u, 4);
        }
    }
    vf.swap(vfNew);
}

void MogEpWriteBytes(KxmArchive& ar, const std::vector<unsigned char>& vb)
{
    ar.WriteCompactSize(vb.size());
    if (!vb.empty())
        ar.Write(vb.data(), vb.size());
}

void MogEpReadBytes(KxmArchive& ar, std::vector<unsigned char>& vb)
{
    const uint64_t n = ar.ReadCompactSize();
    ar.CheckRemaining(n, 1);
    std::vector<unsigned char> vbNew(static_cast<size_t>(n));
    if (n != 0 && ar.Read(vbNew.data(), n) != n)
        MogThrowArchiveException(KxmArchiveException::endOfFile, ar.GetFilePath());
    vb.swap(vbNew);
}

void MogEpWriteLevels(KxmArchive& ar, const KxmEpMosptLevel* az)
{
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k) {
        MogEpWriteFloat(ar, az[k].fRadius);
        ar.WriteCompactUInt32(az[k].nEnd);
    }
}

void MogEpReadLevels(KxmArchive& ar, KxmEpMosptLevel* az, uint64_t nPoints)
{
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k) {
        az[k].fRadius = MogEpReadFloat(ar);
        // With 10 points, ends 1, 5, 4 are refused at the third level because they fall, and 1, 12
        // at the second because 12 passes the point count.
        az[k].nEnd = ar.ReadCompactUInt32();
        // The ends bound every prefix read later: they must fit the points.
        if ((k > 0 && az[k].nEnd < az[k - 1].nEnd) || az[k].nEnd > nPoints)
            MogEpThrowBadRecord(ar);
    }
    // KxmEpMospt::GetPointCount returns this last end, so a smaller one would hide stored points.
    if (az[KXM_EP_MOSPT_LEVEL_COUNT - 1].nEnd != nPoints)
        MogEpThrowBadRecord(ar);
}

void MogEpThrowBadRecord(KxmArchive& ar)
{
    MogThrowArchiveException(KxmArchiveException::generic, ar.GetFilePath());
}

namespace {

bool ReadFlag(KxmArchive& ar)
{
    // A flag is a whole compact integer; anything but 0 or 1 is taken as a damaged record, not as
    // true.
    const uint32_t n = ar.ReadCompactUInt32();
    if (n > 1)
        MogEpThrowBadRecord(ar);
    return n != 0;
}

// A node index, written sign-extended to 64 bits: read whole, so that a
// value beyond 32 bits is refused rather than cut to another index.
int32_t ReadNodeIndex(KxmArchive& ar)
{
    // An index of -1 is stored as 64 one bits and comes back as -1 through the signed cast. The
    // stored value 4294967295 stays positive here and is refused, where a 32-bit cut would have
    // made it -1 too.
    const int64_t i = static_cast<int64_t>(ar.ReadCompactSize());
    if (i < INT32_MIN || i > INT32_MAX)
        MogEpThrowBadRecord(ar);
    return static_cast<int32_t>(i);
}

// Turns a failed activation into an exception, so code after the call can use the payload's arrays
// without a test of its own.
void ActivateOrThrow(KxmArchive& ar, KxmEpOutOfCoreData& z)
{
    if (!z.Activate())
        MogEpThrowBadRecord(ar);
}

} // namespace

KxmArchive& operator<<(KxmArchive& ar, KxmEpMospt& zSet)
{
    for (float f : zSet.m_afCellBox)
        MogEpWriteFloat(ar, f);
    ActivateOrThrow(ar, zSet.m_zPoints);
    const KxmEpMosptNodePointData& z = zSet.m_zPoints;
    // Just the number of flags goes out, not their values; the reader checks the coordinates
    // against it and sets every flag to 0.
    ar.WriteCompactSize(z.m_vnFlags.size());
    MogEpWriteFloats(ar, z.m_vfCoords);
    MogEpWriteFloats(ar, z.m_vfNormals);
    MogEpWriteBytes(ar, z.m_vbyColours);
    MogEpWriteLevels(ar, zSet.m_azLevels);
    const KxmEpAdditionalData* pzTyped = zSet.m_zTyped.GetData();
    if (pzTyped == nullptr)
        MogEpThrowBadRecord(ar);
    std::vector<uint8_t> vBytes;
    pzTyped->Write(vBytes);
    MogEpWriteBytes(ar, vBytes);
    ar.WriteCompactUInt32(zSet.m_bHasNormals ? 1 : 0);
    ar.WriteCompactUInt32(zSet.m_bHasColours ? 1 : 0);
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, KxmEpMospt& zSet)
{
    float afBox[6];
    for (float& f : afBox)
        f = MogEpReadFloat(ar);
    const uint64_t nFlags = ar.ReadCompactSize();
    std::vector<float> vfCoords, vfNormals;
    std::vector<unsigned char> vbyColours;
    MogEpReadFloats(ar, vfCoords);
    // The flags are not stored: their count must match the points.
    if (vfCoords.size() != 3 * nFlags || nFlags > UINT32_MAX)
        MogEpThrowBadRecord(ar);
    MogEpReadFloats(ar, vfNormals);
    MogEpReadBytes(ar, vbyColours);
    // Normals and colours may be absent, but when present they must cover every point: 3 floats
    // and 4 bytes each, so 2 points take 6 floats and 8 bytes.
    if ((!vfNormals.empty() && vfNormals.size() != vfCoords.size()) ||
        (!vbyColours.empty() && vbyColours.size() != 4 * nFlags))
        MogEpThrowBadRecord(ar);
    KxmEpMosptLevel azLevels[KXM_EP_MOSPT_LEVEL_COUNT];
    MogEpReadLevels(ar, azLevels, nFlags);
    std::vector<unsigned char> vBytes;
    MogEpReadBytes(ar, vBytes);
    KxmEpAdditionalData zTyped;
    if (!zTyped.Read(vBytes.data(), vBytes.size()))
        MogEpThrowBadRecord(ar);
    const bool bHasNormals = ReadFlag(ar);
    const bool bHasColours = ReadFlag(ar);
    // The arrays must agree with the flags: normals without the flag, or the flag without normals,
    // are refused, and likewise for colours. An empty set has empty arrays whatever its flags say,
    // so it is exempt.
    if (nFlags > 0 && (vfNormals.empty() == bHasNormals || vbyColours.empty() == bHasColours))
        MogEpThrowBadRecord(ar);

    // Up to here the record went into locals, so one that fails a check above leaves zSet
    // unchanged. Keep new checks on the record before this line.
    std::memcpy(zSet.m_afCellBox, afBox, sizeof(afBox));
    // The data cube is not in the record, so it restarts as the cell box.
    std::memcpy(zSet.m_afDataCube, afBox, sizeof(afBox));
    std::copy_n(azLevels, KXM_EP_MOSPT_LEVEL_COUNT, zSet.m_azLevels);
    zSet.m_bHasNormals = bHasNormals;
    zSet.m_bHasColours = bHasColours;
    ActivateOrThrow(ar, zSet.m_zPoints);
    zSet.m_zPoints.m_vnFlags.assign(static_cast<size_t>(nFlags), 0);
    zSet.m_zPoints.m_vfCoords.swap(vfCoords);
    zSet.m_zPoints.m_vfNormals.swap(vfNormals);
    zSet.m_zPoints.m_vbyColours.swap(vbyColours);
    zSet.m_zPoints.SetModified();
    KxmEpAdditionalData* pzTyped = zSet.m_zTyped.GetDataForWrite();
    if (pzTyped == nullptr)
        MogEpThrowBadRecord(ar);
    *pzTyped = std::move(zTyped);
    // Raw attributes are not stored either; a new store under the set's own key replaces those of
    // the previous contents.
    zSet.m_pzRaw.reset(new KxmEpOutOfCoreAdditionalData(zSet.m_nKey));
    ActivateOrThrow(ar, zSet.m_zPending);
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    // Pending points belong to the old contents and must not be merged into the new ones by a
    // later rebuild.
    std::vector<float>().swap(zSet.m_zPending.m_vfCoords);
    std::vector<float>().swap(zSet.m_zPending.m_vfNormals);
    std::vector<unsigned char>().swap(zSet.m_zPending.m_vbyColours);
    std::vector<uint64_t>().swap(zSet.m_zPending.m_vnSourceIndices);
    zSet.m_zPending.SetModified();
    ActivateOrThrow(ar, zSet.m_zSearch);
    // The old grid indexes points that are gone. With the block starts empty, GridReady fails for
    // either grid size, so PrepareRadiusSearch goes on to BuildCellBlocks at the next query.
    std::vector<uint32_t>().swap(zSet.m_zSearch.m_vnPointIndices);
    std::vector<uint32_t>().swap(zSet.m_zSearch.m_vnCellEnds);
    std::vector<float>().swap(zSet.m_zSearch.m_vfPlanes);
    std::vector<KxmEpMosptNodeSearchData::CellBlock>().swap(zSet.m_zSearch.m_vzCellBlocks);
    std::vector<uint32_t>().swap(zSet.m_zSearch.m_vnCellBlockStarts);
    zSet.m_zSearch.SetModified();
    zSet.m_bCoarseGrid = false;
    return ar;
}

KxmArchive& operator<<(KxmArchive& ar, KxmEpMosptNode& zNode)
{
    // The flag tells the reader whether a set record comes next or the node's centre follows
    // directly.
    ar.WriteCompactUInt32(zNode.m_pzSet != nullptr ? 1 : 0);
    if (zNode.m_pzSet != nullptr)
        ar << *zNode.m_pzSet;
    for (float f : zNode.m_afCentre)
        MogEpWriteFloat(ar, f);
    MogEpWriteFloat(ar, zNode.m_fHalfSize);
    MogEpWriteFloat(ar, zNode.m_fRadius);
    ar.WriteCompactSize(static_cast<uint64_t>(static_cast<int64_t>(zNode.m_iParent)));
    ar.WriteCompactSize(static_cast<uint64_t>(static_cast<int64_t>(zNode.m_iFirstChild)));
    ar.WriteCompactUInt32(zNode.m_bHasOwnPoints ? 1 : 0);
    ActivateOrThrow(ar, zNode.m_zOwnPoints);
    MogEpWriteFloats(ar, zNode.m_zOwnPoints.m_vfCoords);
    MogEpWriteFloats(ar, zNode.m_zOwnPoints.m_vfNormals);
    MogEpWriteBytes(ar, zNode.m_zOwnPoints.m_vbyColours);
    MogEpWriteLevels(ar, zNode.m_azLevels);
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, KxmEpMosptNode& zNode)
{
    // The pointer is cleared straight after the delete, so an exception further down cannot leave
    // the node pointing at a freed set.
    delete zNode.m_pzSet;
    zNode.m_pzSet = nullptr;
    if (ReadFlag(ar)) {
        // The constructor arguments are placeholders, except for the key; the record overwrites
        // box and flags. The unique_ptr frees the set if reading throws, and the node takes
        // ownership once the set is complete.
        std::unique_ptr<KxmEpMospt> pzSet(new KxmEpMospt(false, false, nullptr, zNode.m_nKey));
        ar >> *pzSet;
        zNode.m_pzSet = pzSet.release();
    }
    for (float& f : zNode.m_afCentre)
        f = MogEpReadFloat(ar);
    zNode.m_fHalfSize = MogEpReadFloat(ar);
    zNode.m_fRadius = MogEpReadFloat(ar);
    // The grown radius is not stored and starts again from the radius just read.
    zNode.m_fGrownRadius = zNode.m_fRadius;
    zNode.m_iParent = ReadNodeIndex(ar);
    zNode.m_iFirstChild = ReadNodeIndex(ar);
    const bool bOwn = ReadFlag(ar);
    std::vector<float> vfCoords, vfNormals;
    std::vector<unsigned char> vbyColours;
    MogEpReadFloats(ar, vfCoords);
    MogEpReadFloats(ar, vfNormals);
    MogEpReadBytes(ar, vbyColours);
    // The colour test compares 4 bytes with 3 floats per point without dividing: 2 points have 8
    // bytes and 6 floats, and 3 * 8 = 4 * 6. A node may not have both a set and own points, and
    // coordinates without the own-points flag are refused.
    if (vfCoords.size() % 3 != 0 || (!vfNormals.empty() && vfNormals.size() != vfCoords.size()) ||
        (!vbyColours.empty() && 3 * vbyColours.size() != 4 * vfCoords.size()) ||
        (!bOwn && !vfCoords.empty()) || (bOwn && zNode.m_pzSet != nullptr))
        MogEpThrowBadRecord(ar);
    // Without own points the count is 0, so every level end must be 0 as well.
    MogEpReadLevels(ar, zNode.m_azLevels, vfCoords.size() / 3);
    zNode.m_bHasOwnPoints = bOwn;
    ActivateOrThrow(ar, zNode.m_zOwnPoints);
    zNode.m_zOwnPoints.m_vfCoords.swap(vfCoords);
    zNode.m_zOwnPoints.m_vfNormals.swap(vfNormals);
    zNode.m_zOwnPoints.m_vbyColours.swap(vbyColours);
    zNode.m_zOwnPoints.SetModified();
    return ar;
}

} // namespace mox
