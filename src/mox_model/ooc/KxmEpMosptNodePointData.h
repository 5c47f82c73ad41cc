// The ordered points of one leaf point set of a point tree, as a swappable
// payload. Owners use the vectors directly: Activate before reading them,
// SetModified after changing them.
#ifndef KXM_EP_MOSPT_NODE_POINT_DATA_H
#define KXM_EP_MOSPT_NODE_POINT_DATA_H

#include "mox_model/ooc/KxmEpMosptPointVisitor.h"
#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMosptNodePointData : public KxmEpOutOfCoreData {
public:
    explicit KxmEpMosptNodePointData(int32_t nKey);
    ~KxmEpMosptNodePointData() override;

    // Record: counts F, K, N, B (8 bytes each), then the flags, coordinates,
    // normals and colours.
    bool OnLoad() override;
    bool OnSave() override;
    bool OnRelease() override;
    // 5% headroom: a leaf set is rewritten rarely.
    uint64_t OnGetReservedSize(uint64_t nSize) override;

    // The first nCount points, without making the payload resident: from
    // memory when it is there, else from the stored record.
    bool VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor);
    // Pass a normal buffer exactly when the set has normals, a colour buffer
    // exactly when it has colours.
    bool CopyPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours);

    uint32_t GetStoredPointCount() const { return m_nStoredPointCount; }

    // Per point; bit 0 marks the point for removal at the next rebuild.
    std::vector<uint32_t> m_vnFlags;
    std::vector<float> m_vfCoords;
    std::vector<float> m_vfNormals;
    std::vector<unsigned char> m_vbyColours;

private:
    uint32_t m_nStoredPointCount;
};

} // namespace mox

#endif
