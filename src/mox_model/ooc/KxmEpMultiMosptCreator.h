// Fills the empty octree of a point cloud from a point reader: all points
// are read into resident chunks of 65,536 while their cube is computed, then
// routed down the octree, a leaf being split once its pending buffer holds
// more than 10,000 points; finally every node is rebuilt.
#ifndef KXM_EP_MULTI_MOSPT_CREATOR_H
#define KXM_EP_MULTI_MOSPT_CREATOR_H

#include <cstdint>
#include <vector>

namespace mox {

class KxmEpMosptNodeExPointData;
class KxmEpOutOfCoreManagerKeyOwner;
class KxmEpPointReader;
class KxmPointCloud;

class KxmEpMultiMosptCreator {
public:
    static constexpr uint32_t CHUNK_POINT_COUNT = 65536;

    KxmEpMultiMosptCreator();
    KxmEpMultiMosptCreator(const KxmEpMultiMosptCreator&) = delete;
    KxmEpMultiMosptCreator& operator=(const KxmEpMultiMosptCreator&) = delete;
    virtual ~KxmEpMultiMosptCreator();

    // The cloud must have no nodes; on failure it may hold a partial tree.
    bool Create(KxmEpPointReader* pzReader, KxmPointCloud* pzCloud);
    bool ReadPoints();
    bool InsertPoints();

    uint64_t GetPointCount() const { return m_nPointCount; }
    const float* GetBox() const { return m_afBox; }

private:
    void DeleteChunks();
    void ResetBox();

    KxmEpPointReader* m_pzReader;
    KxmPointCloud* m_pzCloud;
    bool m_bHasNormals;
    bool m_bHasColours;
    uint64_t m_nPointCount;
    std::vector<KxmEpMosptNodeExPointData*> m_vpzChunks;
    float m_afBox[6];
    KxmEpOutOfCoreManagerKeyOwner* m_pzKeyOwner;
};

} // namespace mox

#endif
