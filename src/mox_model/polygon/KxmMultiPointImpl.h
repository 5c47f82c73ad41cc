// The point set behind a multi-point: a plain point array, a point array
// with attributes or a point cloud. The multi-point owns exactly one and
// deletes it through this interface.
#ifndef KXM_MULTI_POINT_IMPL_H
#define KXM_MULTI_POINT_IMPL_H

#include <cstdint>

namespace mox {

class KxmMultiPointImpl {
public:
    virtual ~KxmMultiPointImpl() = default;
    // Copies the first min(nMax, count) points (x, y, z each) and returns
    // the count; with nMax 0 the array may be null.
    virtual uint64_t GetAllPoint(uint64_t nMax, double* adXyz) const = 0;
    virtual void AddPoint(const double* adXyz) = 0;
    virtual void ReservePoint(uint64_t n) = 0;
    // The implementation to use afterwards: this one, a new one that
    // replaces it, or null on failure.
    virtual KxmMultiPointImpl* Transform(double dZeroTol, const double* adTransform) = 0;
    // A new copy owned by the caller, or null.
    virtual KxmMultiPointImpl* CreateClone() const = 0;
    // Bits of the point count.
    virtual uint32_t GetRequiredIndexSizeForVuqInternalUse() const = 0;
};

} // namespace mox

#endif
