// A point array with optional per-point colours (three bytes red, green,
// blue), intensities (32-bit floats) and normals. The flags are fixed at
// construction; every array of a set flag has one entry per point.
#ifndef KXM_POINT_ARRAY_WITH_ATTR_H
#define KXM_POINT_ARRAY_WITH_ATTR_H

#include "mox_model/polygon/KxmPointArray.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;

class KxmPointArrayWithAttr : public KxmMultiPointImpl {
public:
    KxmPointArrayWithAttr(bool bHasColor, bool bHasIntensity, bool bHasNormal);
    ~KxmPointArrayWithAttr() override;

    uint64_t GetAllPoint(uint64_t nMax, double* adXyz) const override;
    // Appends default attributes: colour (0, 0, 0), intensity 1, normal 0.
    void AddPoint(const double* adXyz) override;
    void ReservePoint(uint64_t n) override;
    // Points in place; normals as directions (fails for one that becomes
    // shorter than the tolerance). Returns this array.
    KxmMultiPointImpl* Transform(double dZeroTol, const double* adTransform) override;
    KxmMultiPointImpl* CreateClone() const override;
    uint32_t GetRequiredIndexSizeForVuqInternalUse() const override;

    // The values of unset kinds are ignored.
    void AddPointWithAttr(const double* adXyz, const uint8_t* aucColor, float fIntensity, const double* adNormal);
    KxmPointArrayPoint GetPoint(uint64_t i) const;
    KxmPointArrayPoint GetNormal(uint64_t i) const;
    float GetIntensity(uint64_t i) const;
    void GetColor(uint64_t i, uint8_t* aucColor) const;
    uint64_t GetSize() const { return m_vPoint.size(); }
    bool HasColor() const { return m_bHasColor; }
    bool HasIntensity() const { return m_bHasIntensity; }
    bool HasNormal() const { return m_bHasNormal; }

    // Empties every array and releases its storage; the flags stay.
    void ClearAll();
    // Exchanges the points with vPoint and drops every attribute (flags
    // too). Only the loading paths of the multi-point use it.
    void SwapPointVec_OnlyForSerialize(KxmPointArrayPointVec& vPoint);

    friend KxmArchive& operator<<(KxmArchive& ar, const KxmPointArrayWithAttr& zArray);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmPointArrayWithAttr& zArray);

private:
    KxmPointArrayPointVec m_vPoint;
    uint8_t m_bHasColor;
    uint8_t m_bHasIntensity;
    uint8_t m_bHasNormal;
    std::vector<uint8_t> m_vColor;
    std::vector<float> m_vIntensity;
    KxmPointArrayPointVec m_vNormal;
};

KxmArchive& operator<<(KxmArchive& ar, const KxmPointArrayWithAttr& zArray);
KxmArchive& operator>>(KxmArchive& ar, KxmPointArrayWithAttr& zArray);

} // namespace mox

#endif
