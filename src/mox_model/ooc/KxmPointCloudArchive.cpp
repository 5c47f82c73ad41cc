// The archive record of a point cloud.
#include "mox_model/ooc/KxmPointCloud.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpMosptArchiveIo.h"
#include "mox_model/ooc/KxmEpMosptNode.h"

#include <memory>

namespace mox {

// Writes and reads a cloud as one flat sequence: the nodes with their count, the normal and colour
// flags, the attribute table, then the irregular flag. The reader has to take the fields in
// exactly the order the writer puts them out. It fills the target in place, checks node links and
// table entries on the way, and rebuilds the point counts from the loaded nodes. On an exception
// it empties nodes, attributes and counts before passing it on.
KxmArchive& operator<<(KxmArchive& ar, const KxmPointCloud& zCloud)
{
    ar.WriteCompactSize(zCloud.m_vpzNodes.size());
    for (KxmEpMosptNode* pz : zCloud.m_vpzNodes)
        ar << *pz;
    ar.WriteCompactUInt32(zCloud.m_bHasNormals ? 1 : 0);
    ar.WriteCompactUInt32(zCloud.m_bHasColours ? 1 : 0);
    ar.WriteCompactSize(zCloud.m_vzAttributes.size());
    for (const KxmPointCloud::ColumnEntry& z : zCloud.m_vzAttributes) {
        ar.WriteString(z.strName);
        // A free slot's -1 goes out as 4294967295 and the reader's cast turns it back into -1, so
        // freed positions survive and later columns keep their numbers.
        ar.WriteCompactUInt32(static_cast<uint32_t>(z.iIndex));
    }
    ar.WriteCompactUInt32(zCloud.m_bIrregular ? 1 : 0);
    return ar;
}

KxmArchive& operator>>(KxmArchive& ar, KxmPointCloud& zCloud)
{
    // Tested before anything is deleted, so a busy cloud keeps its contents when this throws.
    if (zCloud.m_nBusy != 0)
        MogThrowArchiveException(KxmArchiveException::generic, std::string());
    zCloud.DeleteAllNodes();
    zCloud.m_vnCounts.clear();
    // A node record is at least its flag, five floats, two indices, the own
    // flag, three counts and the level table: 43 bytes.
    const uint64_t nNodes = ar.ReadCompactSize();
    ar.CheckRemaining(nNodes, 43);
    if (nNodes > static_cast<uint64_t>(INT32_MAX))
        MogEpThrowBadRecord(ar);
    try {
        // With the room reserved, the push_back below cannot throw after release() has given up
        // ownership, which would leak the node.
        zCloud.m_vpzNodes.reserve(static_cast<size_t>(nNodes));
        for (uint64_t i = 0; i < nNodes; ++i) {
            std::unique_ptr<KxmEpMosptNode> pzNode(new KxmEpMosptNode(-1, false, false, nullptr, zCloud.GetKey()));
            ar >> *pzNode;
            zCloud.m_vpzNodes.push_back(pzNode.release());
        }
        // The walks follow these links: children come after their parent,
        // in range and pointing back, so that no walk can loop or overrun.
        for (size_t i = 0; i < zCloud.m_vpzNodes.size(); ++i) {
            const KxmEpMosptNode& z = *zCloud.m_vpzNodes[i];
            const int32_t iFirst = z.GetFirstChildIndex();
            // Node 0 and no other may lack a parent, and a leaf must carry -1 as its first child.
            if ((i == 0) != (z.GetParentIndex() < 0) || (z.IsLeaf() && iFirst != -1))
                MogEpThrowBadRecord(ar);
            if (z.GetParentIndex() >= 0 && static_cast<size_t>(z.GetParentIndex()) >= i)
                MogEpThrowBadRecord(ar);
            if (z.IsLeaf())
                continue;
            // The first test also rules out a negative iFirst before the cast. A root split with
            // first child 1 needs 1 + 8 = 9 nodes.
            if (iFirst <= static_cast<int32_t>(i) || static_cast<uint64_t>(iFirst) + 8 > nNodes)
                MogEpThrowBadRecord(ar);
            for (int32_t k = 0; k < 8; ++k)
                if (zCloud.m_vpzNodes.size() > static_cast<size_t>(iFirst + k) &&
                    zCloud.m_vpzNodes[static_cast<size_t>(iFirst + k)]->GetParentIndex() != static_cast<int32_t>(i))
                    MogEpThrowBadRecord(ar);
        }
        zCloud.m_bHasNormals = ar.ReadCompactUInt32() != 0;
        zCloud.m_bHasColours = ar.ReadCompactUInt32() != 0;
        zCloud.m_vzAttributes.clear();
        const uint64_t nEntries = ar.ReadCompactSize();
        ar.CheckRemaining(nEntries, 2);
        for (uint64_t i = 0; i < nEntries; ++i) {
            KxmPointCloud::ColumnEntry z;
            ar.ReadString(z.strName);
            z.iIndex = static_cast<int32_t>(ar.ReadCompactUInt32());
            // At position 2, for example, just the indices 2 and -1 pass.
            if (z.iIndex != -1 && static_cast<uint64_t>(z.iIndex) != i)
                MogEpThrowBadRecord(ar);
            zCloud.m_vzAttributes.push_back(z);
        }
        zCloud.m_vzWorkData.clear();
        zCloud.DropQueryCache();
        if (!zCloud.RebuildPointCounts())
            MogThrowArchiveException(KxmArchiveException::generic, std::string());
        zCloud.m_iLastNode = 0;
        zCloud.m_bIrregular = ar.ReadCompactUInt32() != 0;
    } catch (...) {
        // A record that breaks off leaves an empty cloud, not half a tree.
        zCloud.DeleteAllNodes();
        zCloud.m_vzAttributes.clear();
        zCloud.m_vnCounts.clear();
        throw;
    }
    return ar;
}

} // namespace mox
