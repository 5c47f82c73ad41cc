// A plain growable array of points (0-based, in insertion order), one of
// the implementations of a multi-point.
#ifndef KXM_POINT_ARRAY_H
#define KXM_POINT_ARRAY_H

#include "mox_model/polygon/KxmMultiPointImpl.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;

typedef std::array<double, 3> KxmPointArrayPoint;
typedef std::vector<KxmPointArrayPoint> KxmPointArrayPointVec;

class KxmPointArray : public KxmMultiPointImpl {
public:
    KxmPointArray();
    ~KxmPointArray() override;

    uint64_t GetAllPoint(uint64_t nMax, double* adXyz) const override;
    void AddPoint(const double* adXyz) override;
    void ReservePoint(uint64_t n) override;
    // In place; returns this array.
    KxmMultiPointImpl* Transform(double dZeroTol, const double* adTransform) override;
    KxmMultiPointImpl* CreateClone() const override;
    uint32_t GetRequiredIndexSizeForVuqInternalUse() const override;

    // Empties the array and releases its storage.
    void ClearAll();
    const KxmPointArrayPointVec& GetPointVec() const { return m_vPoint; }
    KxmPointArrayPointVec& GetPointVecForMoxInternalUse() { return m_vPoint; }

private:
    KxmPointArrayPointVec m_vPoint;
};

// Copies the first min(nMax, size) points into adXyz, three doubles a point;
// returns the number of points.
uint64_t MogCopyPointVec(const KxmPointArrayPointVec& vPoint, uint64_t nMax, double* adXyz);
// Transforms every point as a position, in place.
void MogTransformPointVec(double dZeroTol, const double* adTransform, KxmPointArrayPointVec& vPoint);

// A compact 32-bit count, then three doubles a point.
void MogWritePointVec(KxmArchive& ar, const KxmPointArrayPointVec& vPoint);
void MogReadPointVec(KxmArchive& ar, KxmPointArrayPointVec& vPoint);

KxmArchive& operator<<(KxmArchive& ar, const KxmPointArray& zArray);
KxmArchive& operator>>(KxmArchive& ar, KxmPointArray& zArray);

} // namespace mox

#endif
