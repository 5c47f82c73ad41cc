// A growing point buffer of a point tree as a swappable payload: the pending
// points of a leaf set, the representative points of an inner node, or one
// chunk of the tree creator. Owners use the vectors directly: Activate
// before reading them, SetModified after changing them.
#ifndef KXM_EP_MOSPT_NODE_EX_POINT_DATA_H
#define KXM_EP_MOSPT_NODE_EX_POINT_DATA_H

#include "mox_model/ooc/KxmEpMosptPointVisitor.h"
#include "mox_model/ooc/KxmEpOutOfCoreData.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMosptNodeExPointData : public KxmEpOutOfCoreData {
public:
    explicit KxmEpMosptNodeExPointData(int32_t nKey);
    ~KxmEpMosptNodeExPointData() override;

    // Record: counts K, N, B, S (8 bytes each), then the coordinates,
    // normals, colours and source indices.
    bool OnLoad() override;
    bool OnSave() override;
    bool OnRelease() override;
    // Twice the record: the buffer grows between saves.
    uint64_t OnGetReservedSize(uint64_t nSize) override;

    // The first nCount points, without making the payload resident.
    bool VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor);
    // Pass a normal buffer exactly when the buffer has normals, a colour
    // buffer exactly when it has colours.
    bool CopyPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours);

    uint32_t GetStoredPointCount() const { return m_nStoredPointCount; }

    std::vector<float> m_vfCoords;
    std::vector<float> m_vfNormals;
    std::vector<unsigned char> m_vbyColours;
    // The index each point had in the source it was read from.
    std::vector<uint64_t> m_vnSourceIndices;

private:
    uint32_t m_nStoredPointCount;
};

} // namespace mox

#endif
