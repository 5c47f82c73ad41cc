/*
 * Fills an empty point cloud octree from a point reader in two passes. Create drops what an
 * earlier run left, then runs ReadPoints, InsertPoints and the cloud's UpdateAllNodes, and stops
 * at the first step that fails. ReadPoints copies the points into chunks and grows m_afBox, which
 * it finally widens to a cube. InsertPoints makes the root from that cube and the two attribute
 * flags and routes the chunks' points to leaves, so it needs ReadPoints to have run first. The
 * chunks stay in memory until the next Create or the destructor.
 */
#include "mox_model/ooc/KxmEpMultiMosptCreator.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMosptNode.h"
#include "mox_model/ooc/KxmEpMosptNodeExPointData.h"
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"
#include "mox_model/ooc/KxmEpPointReader.h"
#include "mox_model/ooc/KxmPointCloud.h"

#include <algorithm>
#include <cfloat>

namespace mox {

KxmEpMultiMosptCreator::KxmEpMultiMosptCreator()
    : m_pzReader(nullptr), m_pzCloud(nullptr), m_bHasNormals(false), m_bHasColours(false), m_nPointCount(0),
      m_pzKeyOwner(new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(-1)))
{
    ResetBox();
}

KxmEpMultiMosptCreator::~KxmEpMultiMosptCreator()
{
    // The key is marked closing before the chunks built with it are deleted, and its owner goes
    // last because the key is read from it here.
    KxmEpOutOfCoreManager::MarkClosing(static_cast<int32_t>(m_pzKeyOwner->GetKey()));
    DeleteChunks();
    delete m_pzKeyOwner;
}

void KxmEpMultiMosptCreator::DeleteChunks()
{
    for (KxmEpMosptNodeExPointData* pz : m_vpzChunks)
        delete pz;
    m_vpzChunks.clear();
}

void KxmEpMultiMosptCreator::ResetBox()
{
    // The box starts inverted so that the first point replaces both ends: x = 5 turns
    // FLT_MAX..-FLT_MAX into 5..5.
    for (int a = 0; a < 3; ++a) {
        m_afBox[a] = FLT_MAX;
        m_afBox[a + 3] = -FLT_MAX;
    }
}

bool KxmEpMultiMosptCreator::Create(KxmEpPointReader* pzReader, KxmPointCloud* pzCloud)
{
    if (pzReader == nullptr || pzCloud == nullptr)
        return MogEpFail();
    m_pzReader = pzReader;
    m_pzCloud = pzCloud;
    // The old state is dropped before the cloud is checked, so a call refused for a cloud with
    // nodes also clears the count, the chunks and the box.
    m_nPointCount = 0;
    m_bHasNormals = m_bHasColours = false;
    DeleteChunks();
    ResetBox();
    if (pzCloud->GetNodeCount() != 0)
        return MogEpFail();
    if (!ReadPoints() || !InsertPoints() || !pzCloud->UpdateAllNodes())
        return MogEpFail();
    return true;
}

bool KxmEpMultiMosptCreator::ReadPoints()
{
    if (m_pzReader == nullptr)
        return MogEpFail();
    m_bHasNormals = m_pzReader->HasNormal();
    m_bHasColours = m_pzReader->HasColor();
    const int64_t nTotal = m_pzReader->GetPointCount();
    // A told count only shapes the reserve; it is capped like an unknown one.
    const uint64_t nChunks = nTotal >= 0 ? static_cast<uint64_t>(nTotal) / CHUNK_POINT_COUNT + 1 : CHUNK_POINT_COUNT;
    // A told count of 200,000 reserves 200000 / 65536 + 1 = 4 pointers; a negative count means
    // unknown and reserves 65,536.
    m_vpzChunks.reserve(static_cast<size_t>(std::min<uint64_t>(nChunks, CHUNK_POINT_COUNT)));
    m_nPointCount = 0;
    uint32_t nRequest = CHUNK_POINT_COUNT;
    const int32_t nKey = static_cast<int32_t>(m_pzKeyOwner->GetKey());
    KxmEpMosptNodeExPointData* pzChunk = nullptr;
    uint32_t nDelivered = 0;
    for (;;) {
        // The reader writes back how many it delivered: never let it ask for
        // more than a chunk holds.
        nRequest = std::min(std::max<uint32_t>(nRequest, 1), CHUNK_POINT_COUNT);
        pzChunk = new KxmEpMosptNodeExPointData(nKey);
        // Stored at once, so that DeleteChunks frees the chunk even if a check further down leaves
        // the method.
        m_vpzChunks.push_back(pzChunk);
        pzChunk->m_vfCoords.resize(3 * size_t(CHUNK_POINT_COUNT));
        pzChunk->m_vnSourceIndices.resize(CHUNK_POINT_COUNT);
        if (m_bHasNormals)
            pzChunk->m_vfNormals.resize(3 * size_t(CHUNK_POINT_COUNT));
        if (m_bHasColours)
            pzChunk->m_vbyColours.resize(4 * size_t(CHUNK_POINT_COUNT));
        pzChunk->SetModified();
        nDelivered = nRequest;
        unsigned char bEnd = 0;
        if (!m_pzReader->ReadPoints(&nDelivered, pzChunk->m_vfCoords.data(),
                                    m_bHasNormals ? pzChunk->m_vfNormals.data() : nullptr,
                                    m_bHasColours ? pzChunk->m_vbyColours.data() : nullptr,
                                    pzChunk->m_vnSourceIndices.data(), &bEnd))
            return MogEpFail();
        if (nDelivered > nRequest)
            return MogEpFail();
        // InsertPoints takes a chunk's point count from the size of m_vfCoords, so this array is
        // cut in every round, while the others are cut for the last chunk only.
        if (3 * size_t(nDelivered) != pzChunk->m_vfCoords.size())
            pzChunk->m_vfCoords.resize(3 * size_t(nDelivered));
        const float* af = pzChunk->m_vfCoords.data();
        for (uint32_t i = 0; i < nDelivered; ++i)
            for (int a = 0; a < 3; ++a) {
                // The box value is the first argument, so a NaN coordinate compares false and
                // leaves the box as it was.
                m_afBox[a] = std::min(m_afBox[a], af[3 * size_t(i) + a]);
                m_afBox[a + 3] = std::max(m_afBox[a + 3], af[3 * size_t(i) + a]);
            }
        m_nPointCount += nDelivered;
        if (bEnd != 0)
            break;
        // A reader that delivers nothing and never ends would loop forever.
        if (nDelivered == 0)
            return MogEpFail();
        // Requests can only shrink: after a round that delivered 1,000 points, later chunks hold
        // at most 1,000 each.
        nRequest = nDelivered;
    }
    // pzChunk and nDelivered still describe the last round, which may have delivered no points at
    // all.
    pzChunk->m_vfCoords.resize(3 * size_t(nDelivered));
    if (m_bHasNormals)
        pzChunk->m_vfNormals.resize(3 * size_t(nDelivered));
    if (m_bHasColours)
        pzChunk->m_vbyColours.resize(4 * size_t(nDelivered));
    pzChunk->m_vnSourceIndices.resize(nDelivered);

    const bool bReaderBox = m_pzReader->GetBoundingBox(m_afBox);
    if (bReaderBox)
        for (int a = 0; a < 3; ++a) {
            m_afBox[a] = std::min(m_afBox[a], FLT_MAX);
            m_afBox[a + 3] = std::max(m_afBox[a + 3], -FLT_MAX);
        }
    // A reader without points is accepted if it supplies a box; with neither there is nothing to
    // build a root from.
    if (m_nPointCount == 0 && !bReaderBox)
        return MogEpFail();
    float afC[3];
    // Starting at 0 matters for a box that is still inverted: its centre is 0 and both differences
    // are negative, so it becomes a point at the origin.
    float fHalf = 0.0f;
    for (int a = 0; a < 3; ++a) {
        afC[a] = 0.5f * (m_afBox[a] + m_afBox[a + 3]);
        fHalf = std::max({fHalf, afC[a] - m_afBox[a], m_afBox[a + 3] - afC[a]});
    }
    // The longest axis sets the size of the cube. A box of 0..4, 0..2, 0..1 has centre (2, 1, 0.5)
    // and half size 2, giving 0..4, -1..3, -1.5..2.5.
    for (int a = 0; a < 3; ++a) {
        m_afBox[a] = afC[a] - fHalf;
        m_afBox[a + 3] = afC[a] + fHalf;
    }
    return true;
}

bool KxmEpMultiMosptCreator::InsertPoints()
{
    if (m_pzCloud == nullptr || m_pzReader == nullptr || !m_pzCloud->CreateRootNode(m_bHasNormals, m_bHasColours, m_afBox))
        return MogEpFail();
    // Every point goes to its leaf in reading order. The points are handed
    // over leaf by leaf, each leaf's points still in reading order: a leaf
    // sees exactly the sequence it would see point by point (its region's
    // points in reading order), so the tree is the same, but each leaf's
    // buffer is brought in once per round instead of once per point when
    // the cloud's payload can be swapped. After a split the rest of the
    // leaf's points go round again, to its children.
    struct Routed {
        int32_t iLeaf;
        uint32_t nBudget;
        // Chunk number times 65,536 plus the index in the chunk: 65,540 is point 4 of chunk 1.
        // Chunks that are not full leave gaps in the numbering.
        uint64_t nPoint;
    };
    for (KxmEpMosptNodeExPointData* pzChunk : m_vpzChunks)
        if (!pzChunk->Activate())
            return MogEpFail();
    const uint64_t nChunkSize = CHUNK_POINT_COUNT;
    std::vector<uint64_t> vnTodo;
    vnTodo.reserve(static_cast<size_t>(m_nPointCount));
    for (size_t c = 0; c < m_vpzChunks.size(); ++c)
        for (uint64_t j = 0; j < m_vpzChunks[c]->m_vfCoords.size() / 3; ++j)
            vnTodo.push_back(c * nChunkSize + j);
    std::vector<Routed> vRouted;
    // The first point of each leaf group is added before that leaf can split, so the list gets
    // shorter every round and the loop ends.
    while (!vnTodo.empty()) {
        vRouted.clear();
        vRouted.reserve(vnTodo.size());
        for (uint64_t nPoint : vnTodo) {
            const KxmEpMosptNodeExPointData& zChunk = *m_vpzChunks[static_cast<size_t>(nPoint / nChunkSize)];
            const float* afPoint = zChunk.m_vfCoords.data() + 3 * (nPoint % nChunkSize);
            int32_t iNode = 0;
            KxmEpMosptNode* pzNode = m_pzCloud->GetNode(0);
            // Divided by 8 at each step down, the budget reaches 1 at depth 10, since 2^30 = 8^10;
            // a walk that would go deeper fails.
            uint32_t nBudget = 1u << 30;
            while (pzNode != nullptr && !pzNode->IsLeaf()) {
                if (pzNode->GetFirstChildIndex() < 0)
                    return MogEpFail();
                const float* afC = pzNode->GetCentre();
                // Bits for x, y and z pick the child, and a coordinate equal to the centre goes to
                // the lower side. Point (3, 1, 5) against centre (2, 2, 2) with first child 9
                // gives 9 + 4 + 0 + 1 = 14.
                iNode = pzNode->GetFirstChildIndex() + (afPoint[0] > afC[0] ? 4 : 0) + (afPoint[1] > afC[1] ? 2 : 0) +
                        (afPoint[2] > afC[2] ? 1 : 0);
                pzNode = m_pzCloud->GetNode(iNode);
                if (nBudget < 8)
                    return MogEpFail();
                nBudget /= 8;
            }
            if (pzNode == nullptr)
                return MogEpFail();
            vRouted.push_back(Routed{iNode, nBudget, nPoint});
        }
        // A stable bucket pass by leaf: every leaf's points stay in order.
        std::vector<size_t> vnStart(static_cast<size_t>(m_pzCloud->GetNodeCount()) + 1, 0);
        // Counts are stored one place up, so that the running sum leaves each leaf's first slot at
        // its own index. Leaves 2, 0, 2 of three nodes count as 0, 1, 0, 2 and sum to 0, 1, 1, 3:
        // leaf 0 gets slot 0, leaf 2 gets slots 1 and 2.
        for (const Routed& z : vRouted)
            ++vnStart[static_cast<size_t>(z.iLeaf) + 1];
        for (size_t i = 1; i < vnStart.size(); ++i)
            vnStart[i] += vnStart[i - 1];
        std::vector<Routed> vSorted(vRouted.size());
        for (const Routed& z : vRouted)
            vSorted[vnStart[static_cast<size_t>(z.iLeaf)]++] = z;
        vRouted.swap(vSorted);
        std::vector<uint64_t> vnAgain;
        for (size_t k = 0; k < vRouted.size();) {
            const int32_t iLeaf = vRouted[k].iLeaf;
            KxmEpMosptNode* pzLeaf = m_pzCloud->GetNode(iLeaf);
            bool bSplit = false;
            for (; k < vRouted.size() && vRouted[k].iLeaf == iLeaf; ++k) {
                const uint64_t nPoint = vRouted[k].nPoint;
                // After a split pzLeaf is no longer a leaf, so it is not touched again and the
                // rest of its group waits for the next round.
                if (bSplit) {
                    vnAgain.push_back(nPoint);
                    continue;
                }
                KxmEpMosptNodeExPointData& zChunk = *m_vpzChunks[static_cast<size_t>(nPoint / nChunkSize)];
                const size_t j = static_cast<size_t>(nPoint % nChunkSize);
                bool bFull = false;
                const bool bSource = m_pzReader->HasSourceIndex(static_cast<uint32_t>(j));
                if (!pzLeaf->AddPoint(zChunk.m_vfCoords.data() + 3 * j,
                                      m_bHasNormals ? zChunk.m_vfNormals.data() + 3 * j : nullptr,
                                      m_bHasColours ? zChunk.m_vbyColours.data() + 4 * j : nullptr, &bFull,
                                      bSource ? zChunk.m_vnSourceIndices.data() + j : nullptr))
                    return MogEpFail();
                // At budget 1 a full leaf is kept and goes on taking points, which bounds the
                // depth when many points coincide.
                if (bFull && vRouted[k].nBudget != 1) {
                    if (!m_pzCloud->SplitNode(iLeaf))
                        return MogEpFail();
                    bSplit = true;
                }
            }
        }
        // No sort needed: each split leaf's rest is in order, and the rests
        // of different leaves never meet in one leaf again.
        vnTodo.swap(vnAgain);
    }
    return true;
}

} // namespace mox
