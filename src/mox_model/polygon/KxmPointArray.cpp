/*
 * Keeps points in one vector and implements the multi-point operations on it. The work sits in
 * free functions that take a point vector (copy, transform, write, read), and the class methods
 * and stream operators are thin wrappers around them. The attributed point array uses the same
 * functions for its points and normals, so a change to them affects both classes and the stored
 * form of both.
 */
#include "mox_model/polygon/KxmPointArray.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/MogTransform.h"
#include "mox_model/polygon/KxmCheckedVector.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace mox {

KxmPointArray::KxmPointArray() = default;

KxmPointArray::~KxmPointArray() = default;

uint64_t KxmPointArray::GetAllPoint(uint64_t nMax, double* adXyz) const
{
    return KXU_GUARD("KxmPointArray::GetAllPoint", [&] { return MogCopyPointVec(m_vPoint, nMax, adXyz); });
}

// Reads three doubles from adXyz, so the caller must supply at least that many.
void KxmPointArray::AddPoint(const double* adXyz)
{
    KXU_GUARD("KxmPointArray::AddPoint", [&] {
        KXU_ASSERT(adXyz != NULL);
        m_vPoint.push_back(KxmPointArrayPoint{adXyz[0], adXyz[1], adXyz[2]});
    });
}

// n is the total capacity wanted, not the number of points still to come; a smaller value than the
// present capacity changes nothing.
void KxmPointArray::ReservePoint(uint64_t n)
{
    KXU_GUARD("KxmPointArray::ReservePoint", [&] {
        if (m_vPoint.capacity() < n)
            m_vPoint.reserve(n);
    });
}

KxmMultiPointImpl* KxmPointArray::Transform(double dZeroTol, const double* adTransform)
{
    return KXU_GUARD("KxmPointArray::Transform", [&]() -> KxmMultiPointImpl* {
        KXU_ASSERT(adTransform != NULL);
        MogTransformPointVec(dZeroTol, adTransform, m_vPoint);
        return this;
    });
}

// Returns a new heap object with its own copy of the points. Nothing here keeps hold of it, so it
// passes to the caller.
KxmMultiPointImpl* KxmPointArray::CreateClone() const
{
    return KXU_GUARD("KxmPointArray::CreateClone", [&]() -> KxmMultiPointImpl* {
        KxmPointArray* pCopy = new KxmPointArray;
        pCopy->m_vPoint = m_vPoint;
        return pCopy;
    });
}

uint32_t KxmPointArray::GetRequiredIndexSizeForVuqInternalUse() const
{
    return MogBitLength(m_vPoint.size());
}

void KxmPointArray::ClearAll()
{
    // clear() would keep the capacity; swapping hands the storage to a temporary, which frees it
    // at the end of the statement.
    KxmPointArrayPointVec().swap(m_vPoint);
}

// Point i goes to adXyz[3 * i] and the two doubles after it. With 5 points and nMax 2, six doubles
// are written and 5 is returned. A null buffer is accepted when nothing is to be copied, so nMax 0
// asks for the count.
uint64_t MogCopyPointVec(const KxmPointArrayPointVec& vPoint, uint64_t nMax, double* adXyz)
{
    const uint64_t n = vPoint.size();
    const uint64_t nCopy = std::min(nMax, n);
    KXU_ASSERT(nCopy == 0 || adXyz != NULL);
    for (uint64_t i = 0; i < nCopy; ++i)
        std::copy(vPoint[i].begin(), vPoint[i].end(), adXyz + 3 * i);
    return n;
}

void MogTransformPointVec(double dZeroTol, const double* adTransform, KxmPointArrayPointVec& vPoint)
{
    for (KxmPointArrayPoint& p : vPoint) {
        // The transform writes into the point it reads from, so it works from a copy of the old
        // values.
        const KxmPointArrayPoint zOld = p;
        MogTransformCoord(dZeroTol, adTransform, zOld.data(), p.data());
    }
}

void MogWritePointVec(KxmArchive& ar, const KxmPointArrayPointVec& vPoint)
{
    // Keeps the cast below from cutting the count, which would leave a reader out of step with the
    // points that follow.
    KXU_ASSERT(vPoint.size() <= UINT32_MAX);
    ar.WriteCompactUInt32(static_cast<uint32_t>(vPoint.size()));
    for (const KxmPointArrayPoint& p : vPoint)
        ar << p[0] << p[1] << p[2];
}

void MogReadPointVec(KxmArchive& ar, KxmPointArrayPointVec& vPoint)
{
    const uint32_t n = ar.ReadCompactUInt32();
    // The count must fit the bytes that remain before it sizes the array.
    ar.CheckRemaining(n, 3 * sizeof(double));
    // Existing contents are replaced: the vector grows or shrinks to n and every remaining point
    // is overwritten.
    vPoint.resize(n);
    for (KxmPointArrayPoint& p : vPoint)
        ar >> p[0] >> p[1] >> p[2];
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPointArray& zArray)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPointArray& zArray)", [&]() -> KxmArchive& {
        MogWritePointVec(ar, zArray.GetPointVec());
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmPointArray& zArray)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPointArray& zArray)", [&]() -> KxmArchive& {
        MogReadPointVec(ar, zArray.GetPointVecForMoxInternalUse());
        return ar;
    });
}

} // namespace mox
