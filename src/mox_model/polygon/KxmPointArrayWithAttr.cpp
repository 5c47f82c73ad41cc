/*
 * Keeps points with optional colour, intensity and normal, each in a vector of its own that runs
 * parallel to the points. Three flags say which attributes are present, and AddPointWithAttr
 * appends only to those, so entry i of each present attribute belongs to point i. The flags are
 * set by the constructor and changed by loading or by SwapPointVec_OnlyForSerialize. Points and
 * normals share the copy, transform and archive functions of the plain point array.
 */
#include "mox_model/polygon/KxmPointArrayWithAttr.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogTransform.h"
#include "mox_model/polygon/KxmCheckedVector.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstring>

namespace mox {

namespace {

int64_t Index(uint64_t i)
{
    // Beyond int64 is beyond every array: the checked access refuses it.
    return i > static_cast<uint64_t>(INT64_MAX) ? -1 : static_cast<int64_t>(i);
}

// Frees the storage as well as the elements, which clear() would not do.
template <class T>
void Release(std::vector<T>& v)
{
    std::vector<T>().swap(v);
}

} // namespace

KxmPointArrayWithAttr::KxmPointArrayWithAttr(bool bHasColor, bool bHasIntensity, bool bHasNormal)
    : m_bHasColor(bHasColor ? 1 : 0), m_bHasIntensity(bHasIntensity ? 1 : 0), m_bHasNormal(bHasNormal ? 1 : 0)
{
}

KxmPointArrayWithAttr::~KxmPointArrayWithAttr() = default;

uint64_t KxmPointArrayWithAttr::GetAllPoint(uint64_t nMax, double* adXyz) const
{
    return KXU_GUARD("KxmPointArrayWithAttr::GetAllPoint", [&] { return MogCopyPointVec(m_vPoint, nMax, adXyz); });
}

// Supplies black, full intensity 1.0 and a zero normal, so the attribute vectors stay as long as
// the points even when the caller has only a position. Values for absent attributes are ignored.
void KxmPointArrayWithAttr::AddPoint(const double* adXyz)
{
    KXU_GUARD("KxmPointArrayWithAttr::AddPoint", [&] {
        const uint8_t aucColor[3] = {0, 0, 0};
        const double adNormal[3] = {0.0, 0.0, 0.0};
        AddPointWithAttr(adXyz, aucColor, 1.0f, adNormal);
    });
}

// The pointers are checked before the first append, so a refused call leaves all the vectors
// unchanged. aucColor and adNormal may be null when their attribute is absent.
void KxmPointArrayWithAttr::AddPointWithAttr(const double* adXyz, const uint8_t* aucColor, float fIntensity,
                                             const double* adNormal)
{
    KXU_GUARD("KxmPointArrayWithAttr::AddPointWithAttr", [&] {
        KXU_ASSERT(adXyz != NULL);
        if (m_bHasColor)
            KXU_ASSERT(aucColor != NULL);
        if (m_bHasNormal)
            KXU_ASSERT(adNormal != NULL);
        m_vPoint.push_back(KxmPointArrayPoint{adXyz[0], adXyz[1], adXyz[2]});
        // Colours are stored flat, three bytes a point; the other vectors take one entry a point.
        if (m_bHasColor)
            m_vColor.insert(m_vColor.end(), aucColor, aucColor + 3);
        if (m_bHasIntensity)
            m_vIntensity.push_back(fIntensity);
        if (m_bHasNormal)
            m_vNormal.push_back(KxmPointArrayPoint{adNormal[0], adNormal[1], adNormal[2]});
    });
}

void KxmPointArrayWithAttr::ReservePoint(uint64_t n)
{
    KXU_GUARD("KxmPointArrayWithAttr::ReservePoint", [&] {
        if (m_vPoint.capacity() < n)
            m_vPoint.reserve(n);
        // The colour vector counts bytes, hence three times the number of points: 100 points need
        // 300.
        if (m_bHasColor && m_vColor.capacity() < 3 * n)
            m_vColor.reserve(3 * n);
        if (m_bHasIntensity && m_vIntensity.capacity() < n)
            m_vIntensity.reserve(n);
        if (m_bHasNormal && m_vNormal.capacity() < n)
            m_vNormal.reserve(n);
    });
}

KxmMultiPointImpl* KxmPointArrayWithAttr::Transform(double dZeroTol, const double* adTransform)
{
    return KXU_GUARD("KxmPointArrayWithAttr::Transform", [&]() -> KxmMultiPointImpl* {
        KXU_ASSERT(adTransform != NULL);
        MogTransformPointVec(dZeroTol, adTransform, m_vPoint);
        if (m_bHasNormal) {
            for (KxmPointArrayPoint& n : m_vNormal) {
                const KxmPointArrayPoint zOld = n;
                // A normal is a direction and not a position, so it does not go through the
                // transform used for the points. Colour and intensity are unaffected.
                MogTransformDirection(dZeroTol, adTransform, zOld.data(), n.data());
            }
        }
        return this;
    });
}

KxmMultiPointImpl* KxmPointArrayWithAttr::CreateClone() const
{
    return KXU_GUARD("KxmPointArrayWithAttr::CreateClone", [&]() -> KxmMultiPointImpl* {
        // The flags go through the constructor and the vectors are copied after it, so the clone
        // has the same attributes and shares no storage.
        KxmPointArrayWithAttr* pCopy = new KxmPointArrayWithAttr(m_bHasColor, m_bHasIntensity, m_bHasNormal);
        pCopy->m_vPoint = m_vPoint;
        pCopy->m_vColor = m_vColor;
        pCopy->m_vIntensity = m_vIntensity;
        pCopy->m_vNormal = m_vNormal;
        return pCopy;
    });
}

// Depends on the number of points alone; attributes use the same index and add nothing.
uint32_t KxmPointArrayWithAttr::GetRequiredIndexSizeForVuqInternalUse() const
{
    return MogBitLength(m_vPoint.size());
}

KxmPointArrayPoint KxmPointArrayWithAttr::GetPoint(uint64_t i) const
{
    return KXU_GUARD("KxmPointArrayWithAttr::GetPoint", [&] { return MogCheckedAt(m_vPoint, Index(i)); });
}

// Without normals the vector is empty, so the checked access refuses any index. GetIntensity
// behaves the same way.
KxmPointArrayPoint KxmPointArrayWithAttr::GetNormal(uint64_t i) const
{
    return KXU_GUARD("KxmPointArrayWithAttr::GetNormal", [&] { return MogCheckedAt(m_vNormal, Index(i)); });
}

float KxmPointArrayWithAttr::GetIntensity(uint64_t i) const
{
    return KXU_GUARD("KxmPointArrayWithAttr::GetIntensity", [&] { return MogCheckedAt(m_vIntensity, Index(i)); });
}

void KxmPointArrayWithAttr::GetColor(uint64_t i, uint8_t* aucColor) const
{
    KXU_GUARD("KxmPointArrayWithAttr::GetColor", [&] {
        KXU_ASSERT(aucColor != NULL);
        // Point i owns bytes 3 * i to 3 * i + 2. With two points there are 6 bytes: i = 1 reads
        // bytes 3 to 5, while i = 2 asks for byte 8 and is refused. An index too large to be
        // multiplied becomes -1.
        const int64_t k = Index(i) < 0 || i > static_cast<uint64_t>(INT64_MAX / 3) ? -1 : 3 * Index(i);
        // The last byte first: one check covers all three.
        aucColor[2] = MogCheckedAt(m_vColor, k < 0 ? -1 : k + 2);
        aucColor[0] = m_vColor[static_cast<size_t>(k)];
        aucColor[1] = m_vColor[static_cast<size_t>(k + 1)];
    });
}

// The flags are kept, so points added afterwards still record the same attributes.
void KxmPointArrayWithAttr::ClearAll()
{
    Release(m_vPoint);
    Release(m_vColor);
    Release(m_vIntensity);
    Release(m_vNormal);
}

// Exchanges the points, so the caller's vector ends up with the previous ones. The incoming points
// bring no attributes; the flags are therefore cleared and the old attribute vectors dropped, as
// their entries would belong to other points.
void KxmPointArrayWithAttr::SwapPointVec_OnlyForSerialize(KxmPointArrayPointVec& vPoint)
{
    m_vPoint.swap(vPoint);
    m_bHasColor = m_bHasIntensity = m_bHasNormal = 0;
    Release(m_vColor);
    Release(m_vIntensity);
    Release(m_vNormal);
}

// Writes points, three flag bytes, colours, intensities and normals, each vector with its own
// count. An absent attribute still writes a count of zero, so the layout does not depend on the
// flags.
KxmArchive& operator<<(KxmArchive& ar, const KxmPointArrayWithAttr& zArray)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPointArrayWithAttr& zArray)", [&]() -> KxmArchive& {
        MogWritePointVec(ar, zArray.m_vPoint);
        ar << static_cast<uint8_t>(zArray.m_bHasColor ? 1 : 0);
        ar << static_cast<uint8_t>(zArray.m_bHasIntensity ? 1 : 0);
        ar << static_cast<uint8_t>(zArray.m_bHasNormal ? 1 : 0);
        KXU_ASSERT(zArray.m_vColor.size() <= UINT32_MAX && zArray.m_vIntensity.size() <= UINT32_MAX);
        // This is a count of bytes and not of points: two coloured points write 6.
        ar.WriteCompactUInt32(static_cast<uint32_t>(zArray.m_vColor.size()));
        for (uint8_t by : zArray.m_vColor)
            ar << by;
        ar.WriteCompactUInt32(static_cast<uint32_t>(zArray.m_vIntensity.size()));
        for (float f : zArray.m_vIntensity) {
            uint32_t u = 0;
            // Takes the bit pattern of the float so that it can be written byte by byte in the
            // order the archive asks for. For 1.0f, 0x3F800000, little-endian gives 00 00 80 3F
            // and big-endian gives 3F 80 00 00.
            std::memcpy(&u, &f, 4);
            for (int b = 0; b < 4; ++b) {
                const int iShift = ar.IsWriteLittleEndian() ? 8 * b : 8 * (3 - b);
                ar << static_cast<uint8_t>(u >> iShift);
            }
        }
        MogWritePointVec(ar, zArray.m_vNormal);
        return ar;
    });
}

// Mirrors operator<< step by step; a change to the order or width of a field has to be made in
// both.
KxmArchive& operator>>(KxmArchive& ar, KxmPointArrayWithAttr& zArray)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPointArrayWithAttr& zArray)", [&]() -> KxmArchive& {
        MogReadPointVec(ar, zArray.m_vPoint);
        uint8_t aby[3] = {0, 0, 0};
        ar >> aby[0] >> aby[1] >> aby[2];
        // Any non-zero byte counts as present and is stored as 1.
        zArray.m_bHasColor = aby[0] != 0 ? 1 : 0;
        zArray.m_bHasIntensity = aby[1] != 0 ? 1 : 0;
        zArray.m_bHasNormal = aby[2] != 0 ? 1 : 0;
        const uint32_t nColor = ar.ReadCompactUInt32();
        ar.CheckRemaining(nColor, 1);
        zArray.m_vColor.resize(nColor);
        for (uint8_t& by : zArray.m_vColor)
            ar >> by;
        const uint32_t nIntensity = ar.ReadCompactUInt32();
        // Each intensity takes four bytes, so the count is checked against that size before the
        // vector is resized.
        ar.CheckRemaining(nIntensity, 4);
        zArray.m_vIntensity.resize(nIntensity);
        for (float& f : zArray.m_vIntensity) {
            uint32_t u = 0;
            for (int b = 0; b < 4; ++b) {
                uint8_t by = 0;
                ar >> by;
                // Follows the byte order of the archive being read, which puts each byte back at
                // the shift it was written from.
                const int iShift = ar.IsReadLittleEndian() ? 8 * b : 8 * (3 - b);
                u |= static_cast<uint32_t>(by) << iShift;
            }
            std::memcpy(&f, &u, 4);
        }
        MogReadPointVec(ar, zArray.m_vNormal);
        return ar;
    });
}

} // namespace mox
