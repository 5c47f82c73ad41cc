/*
 * Holds points in an octree whose nodes sit in one flat table, with the root at index 0 and the
 * eight children of a split node side by side. A running count per node turns a global point index
 * into a leaf and a local index; the per-point getters and setters share this step through
 * LocatePoint. Inserting, moving and removing points leave those counts alone, so Update has to
 * follow before global indices fit the nodes again; AddPoint does this itself. Cloning and
 * transforming read a cloud through a point reader and build a new tree from it.
 */
#include "mox_model/ooc/KxmPointCloud.h"

#include "mox_model/archive/MogTransform.h"
#include "mox_model/ooc/KxmEpAPointReader.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptNode.h"
#include "mox_model/ooc/KxmEpMultiMosptCreator.h"
#include "mox_model/ooc/KxmEpOutOfCoreManager.h"
#include "mox_model/ooc/KxmEpOutOfCoreManagerKeyOwner.h"
#include "mox_model/ooc/KxmEpPointAttributeSet.h"
#include "mox_model/ooc/KxmEpPointCloudPointReader.h"
#include "mox_model/ooc/KxmPointCloudQueryCache.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

namespace mox {

namespace {

bool g_bOutOfCoreSwitch = false;

} // namespace

void KxmPointCloud::SetOutOfCoreSwitch(bool bOn)
{
    g_bOutOfCoreSwitch = bOn;
}

bool KxmPointCloud::GetOutOfCoreSwitch()
{
    return g_bOutOfCoreSwitch;
}

// The switch is read at construction, so changing it later does not affect clouds that already
// exist.
KxmPointCloud::KxmPointCloud()
    : m_bHasNormals(false), m_bHasColours(false), m_iLastNode(0), m_nBusy(0),
      m_pzKeyOwner(new KxmEpOutOfCoreManagerKeyOwner(KxmEpOutOfCoreManager::AllocateKey(g_bOutOfCoreSwitch ? 100 : -1))),
      m_bOutOfCore(g_bOutOfCoreSwitch), m_bReuseWorkDataSlots(true), m_bIrregular(false)
{
}

// The nodes were made with this cloud's key, so the key is marked as closing before they are
// deleted, and its owner is deleted after them.
KxmPointCloud::~KxmPointCloud()
{
    if (m_pzKeyOwner != nullptr && m_pzKeyOwner->GetKey() != 0)
        KxmEpOutOfCoreManager::MarkClosing(GetKey());
    DeleteAllNodes();
    delete m_pzKeyOwner;
    MogEraseCloudQueryCache(this);
}

int32_t KxmPointCloud::GetKey() const
{
    return m_pzKeyOwner != nullptr ? static_cast<int32_t>(m_pzKeyOwner->GetKey()) : 0;
}

// --- structure ----------------------------------------------------------------

bool KxmPointCloud::CreateFromReader(KxmEpPointReader* pzReader)
{
    // Building needs a cloud without nodes that is not busy; it does not replace existing
    // contents.
    if (m_nBusy != 0 || pzReader == nullptr || !m_vpzNodes.empty())
        return MogEpFail();
    bool bOk;
    {
        KxmEpMultiMosptCreator zCreator;
        bOk = zCreator.Create(pzReader, this);
    }
    if (!bOk) {
        DeleteAllNodes();
        // DeleteAllNodes leaves the running counts alone. GetPointCount reads nothing else, so
        // they are cleared here to make a failed build report 0 points.
        m_vnCounts.clear();
        return MogEpFail();
    }
    return RebuildPointCounts();
}

bool KxmPointCloud::CreateRootNode(bool bHasNormals, bool bHasColours, const float* afBox)
{
    if (!m_vpzNodes.empty() || afBox == nullptr)
        return MogEpFail();
    m_bHasNormals = bHasNormals;
    m_bHasColours = bHasColours;
    // The parent index -1 marks the root and ends the upward walk in AddPointsToLeaf.
    m_vpzNodes.push_back(new KxmEpMosptNode(-1, bHasNormals, bHasColours, afBox, GetKey()));
    return true;
}

bool KxmPointCloud::SplitNode(int32_t iNode)
{
    KxmEpMosptNode* pzNode = GetNode(iNode);
    KxmEpMosptNode* apzChildren[8];
    if (pzNode == nullptr || !pzNode->Split(iNode, apzChildren))
        return MogEpFail();
    DropQueryCache();
    // The table size before the insert is the index of the first child. With 9 nodes in the table,
    // the children of the split node get indices 9 to 16. Other methods count on these eight being
    // contiguous and in this order.
    pzNode->SetFirstChildIndex(static_cast<int32_t>(m_vpzNodes.size()));
    m_vpzNodes.insert(m_vpzNodes.end(), apzChildren, apzChildren + 8);
    return true;
}

void KxmPointCloud::DeleteAllNodes()
{
    for (KxmEpMosptNode* pz : m_vpzNodes)
        delete pz;
    m_vpzNodes.clear();
    m_bHasNormals = m_bHasColours = false;
    m_iLastNode = 0;
    DropQueryCache();
}

KxmEpMosptNode* KxmPointCloud::GetNode(int32_t iNode) const
{
    // A negative index means no node and gives null quietly, while an index past the end is
    // reported as a failure.
    if (iNode < 0)
        return nullptr;
    if (static_cast<size_t>(iNode) >= m_vpzNodes.size())
        return MogEpFail(), nullptr;
    return m_vpzNodes[static_cast<size_t>(iNode)];
}

uint64_t KxmPointCloud::GetPointCount() const
{
    return m_vnCounts.empty() ? 0 : m_vnCounts.back();
}

// A cloud without nodes goes through MogEpFail and answers true, so the result means something
// only once a root exists.
bool KxmPointCloud::HasNormal() const
{
    if (m_vpzNodes.empty())
        return MogEpFail(), true;
    return m_bHasNormals;
}

bool KxmPointCloud::HasColor() const
{
    if (m_vpzNodes.empty())
        return MogEpFail(), true;
    return m_bHasColours;
}

bool KxmPointCloud::GetBoundingBox(float* afMin, float* afMax) const
{
    if (afMin == nullptr || afMax == nullptr)
        return MogEpFail();
    // The box starts inverted, so an empty cloud returns false with a box that the first min/max
    // merge replaces.
    for (int a = 0; a < 3; ++a) {
        afMin[a] = FLT_MAX;
        afMax[a] = -FLT_MAX;
    }
    if (m_vpzNodes.empty())
        return false;
    const KxmEpMosptNode& zRoot = *m_vpzNodes[0];
    for (int a = 0; a < 3; ++a) {
        // The box is the cube around the root node, not a tight fit to the points: a centre
        // coordinate of 10 and a radius of 3 give 7 to 13 on that axis.
        afMin[a] = zRoot.GetCentre()[a] - zRoot.GetRadius();
        afMax[a] = zRoot.GetCentre()[a] + zRoot.GetRadius();
    }
    return true;
}

// Entry i becomes the number of points in nodes 0 to i, so nodes with 0, 3, 0 and 4 points give 0,
// 3, 3, 7. The list is built aside and swapped in at the end, so an overflow leaves the old counts
// in place.
bool KxmPointCloud::RebuildPointCounts()
{
    std::vector<uint64_t> vnCounts;
    vnCounts.reserve(m_vpzNodes.size());
    uint64_t nSum = 0;
    for (KxmEpMosptNode* pz : m_vpzNodes) {
        const uint64_t n = pz->GetPointCount();
        // An unsigned sum wraps on overflow and then comes out smaller than before.
        if (nSum + n < nSum)
            return MogEpFail();
        nSum += n;
        vnCounts.push_back(nSum);
    }
    m_vnCounts.swap(vnCounts);
    m_iLastNode = 0;
    return true;
}

// Brings nodes and running counts back in step after edits. A leaf that gained a point shifts the
// global indices of points in later nodes, so indices obtained earlier should be looked up again.
bool KxmPointCloud::Update()
{
    if (m_nBusy != 0)
        return MogEpFail();
    if (m_vpzNodes.empty())
        return true;
    return (UpdateAllNodes() && RebuildPointCounts()) || MogEpFail();
}

// Rebuilds the nodes one by one first, then refreshes the inner nodes from the root's subtree,
// since a parent is built from its children's finished data.
bool KxmPointCloud::UpdateAllNodes()
{
    for (KxmEpMosptNode* pz : m_vpzNodes)
        if (!pz->Rebuild())
            return MogEpFail();
    return m_vpzNodes.empty() || UpdateSubtree(0);
}

bool KxmPointCloud::UpdateSubtree(int32_t iNode)
{
    KxmEpMosptNode* pzNode = GetNode(iNode);
    if (pzNode == nullptr)
        return MogEpFail();
    if (pzNode->IsLeaf())
        return true;
    const int32_t iFirst = pzNode->GetFirstChildIndex();
    // The whole block of eight must lie inside the table, because BuildFromChildren gets a bare
    // pointer to its first entry.
    if (iFirst < 0 || static_cast<size_t>(iFirst) + 8 > m_vpzNodes.size())
        return MogEpFail();
    // Children are finished before their parent, so changes in the leaves reach the root in one
    // pass.
    for (int32_t k = 0; k < 8; ++k)
        if (!UpdateSubtree(iFirst + k))
            return false;
    return pzNode->BuildFromChildren(&m_vpzNodes[static_cast<size_t>(iFirst)], m_bHasNormals, m_bHasColours) ||
           MogEpFail();
}

void KxmPointCloud::ClearSourceIndices()
{
    for (KxmEpMosptNode* pz : m_vpzNodes)
        pz->ReleaseSourceIndices();
}

// --- cursors ------------------------------------------------------------------

KxmEpMosptNode* KxmPointCloud::CursorNode(KxmEpPointCursor& zCursor) const
{
    // A cursor may carry just an index; the node pointer is looked up on first use and kept in the
    // cursor. Splitting leaves that pointer good, as the table holds pointers, but a cursor must
    // not be used after its node is deleted.
    if (zCursor.pzNode == nullptr && zCursor.iNode >= 0 && static_cast<size_t>(zCursor.iNode) < m_vpzNodes.size())
        zCursor.pzNode = m_vpzNodes[static_cast<size_t>(zCursor.iNode)];
    return zCursor.pzNode;
}

bool KxmPointCloud::GetRootCursor(KxmEpPointCursor* pzCursor)
{
    if (pzCursor == nullptr || m_vpzNodes.empty())
        return MogEpFail();
    *pzCursor = KxmEpPointCursor{this, 0, nullptr};
    return true;
}

bool KxmPointCloud::IsLeaf(KxmEpPointCursor& zCursor) const
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    return pz != nullptr && pz->IsLeaf();
}

bool KxmPointCloud::GetChildCursors(KxmEpPointCursor& zCursor, KxmEpPointCursor* azChildren) const
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    if (pz == nullptr || azChildren == nullptr || pz->IsLeaf() || pz->GetFirstChildIndex() < 0)
        return MogEpFail();
    // The child cursors get a null node pointer, which CursorNode fills in when they are first
    // used.
    for (int32_t k = 0; k < 8; ++k)
        azChildren[k] = KxmEpPointCursor{const_cast<KxmPointCloud*>(this), pz->GetFirstChildIndex() + k, nullptr};
    return true;
}

bool KxmPointCloud::GetNodeCenter(KxmEpPointCursor& zCursor, float* afCentre) const
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    if (pz == nullptr || afCentre == nullptr)
        return MogEpFail();
    std::copy_n(pz->GetCentre(), 3, afCentre);
    return true;
}

bool KxmPointCloud::GetNodeRadius(KxmEpPointCursor& zCursor, float* pfRadius) const
{
    KxmEpMosptNode* pz = CursorNode(zCursor);
    if (pz == nullptr || pfRadius == nullptr)
        return MogEpFail();
    *pfRadius = pz->GetRadius();
    return true;
}

// --- global index and point access --------------------------------------------

bool KxmPointCloud::FindLeafOfPoint(uint64_t g, KxmEpPointCursor* pzCursor, uint32_t* piLocal)
{
    if (pzCursor == nullptr || piLocal == nullptr)
        return MogEpFail();
    // The node of the last lookup is tried first, which makes runs of neighbouring indices cheap.
    // If it does not hold g, a binary search picks another node and the loop checks that one. As
    // m_iLastNode changes, even a read of a point modifies the cloud.
    for (;;) {
        const size_t i = static_cast<size_t>(m_iLastNode);
        if (m_iLastNode >= 0 && i < m_vnCounts.size() && i < m_vpzNodes.size()) {
            // A node holds the indices from the previous running count up to, but not including,
            // its own. With counts 0, 3, 3, 7, index 3 falls in node 3 at local index 0, and index
            // 2 falls in node 1 at local index 2. Nodes that add no points are passed over.
            const uint64_t nBefore = i == 0 ? 0 : m_vnCounts[i - 1];
            if (nBefore <= g && g < m_vnCounts[i]) {
                *pzCursor = KxmEpPointCursor{this, m_iLastNode, m_vpzNodes[i]};
                *piLocal = static_cast<uint32_t>(g - nBefore);
                return true;
            }
        }
        if (m_vnCounts.empty() || g >= m_vnCounts.back())
            return MogEpFail();
        // The first node whose running count exceeds g.
        const size_t nFound = static_cast<size_t>(
            std::upper_bound(m_vnCounts.begin(), m_vnCounts.end(), g) - m_vnCounts.begin());
        // The check above has just rejected this node, so finding it again would loop forever.
        if (static_cast<int32_t>(nFound) == m_iLastNode)
            return MogEpFail();
        m_iLastNode = static_cast<int32_t>(nFound);
    }
}

// The inverse of FindLeafOfPoint: with counts 0, 3, 3, 7, node 3 and local index 2 give 5. The
// local index is not checked against the node, and failures return false without MogEpFail.
bool KxmPointCloud::GetGlobalIndex(const KxmEpPointCursor& zCursor, uint32_t iLocal, uint64_t* pg) const
{
    if (pg == nullptr || zCursor.iNode < 0 || static_cast<size_t>(zCursor.iNode) >= m_vnCounts.size())
        return false;
    *pg = (zCursor.iNode == 0 ? 0 : m_vnCounts[static_cast<size_t>(zCursor.iNode) - 1]) + iLocal;
    return true;
}

bool KxmPointCloud::LocatePoint(uint64_t g, KxmEpMosptNode** ppzLeaf, uint32_t* piLocal)
{
    KxmEpPointCursor zCursor;
    if (!FindLeafOfPoint(g, &zCursor, piLocal))
        return false;
    KxmEpMosptNode* pz = CursorNode(zCursor);
    // The running counts may be older than the nodes, so the result is checked against the leaf
    // itself before a caller indexes its arrays.
    if (pz == nullptr || !pz->IsLeaf() || *piLocal >= pz->GetPointCount())
        return MogEpFail();
    *ppzLeaf = pz;
    return true;
}

bool KxmPointCloud::GetPoint(uint64_t g, float* afPoint)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (afPoint == nullptr || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    const float* af = pz->GetCoordinates();
    if (af == nullptr)
        return MogEpFail();
    // Coordinates are packed three to a point, so local index 2 starts at float 6. The cast to
    // size_t keeps the product from wrapping in 32 bits.
    std::copy_n(af + 3 * size_t(i), 3, afPoint);
    return true;
}

bool KxmPointCloud::GetPointNormal(uint64_t g, float* afNormal)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (afNormal == nullptr || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    const float* af = pz->GetNormals();
    if (af == nullptr)
        return MogEpFail();
    std::copy_n(af + 3 * size_t(i), 3, afNormal);
    return true;
}

bool KxmPointCloud::GetPointColor(uint64_t g, unsigned char* abColour)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (abColour == nullptr || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    const unsigned char* ab = pz->GetColours();
    if (ab == nullptr)
        return MogEpFail();
    // Colours take four bytes to a point, so local index 2 starts at byte 8.
    std::copy_n(ab + 4 * size_t(i), 4, abColour);
    return true;
}

bool KxmPointCloud::GetPointSourceIndex(uint64_t g, uint64_t* pnSource)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (pnSource == nullptr || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    // The index column can be shorter than the point list, for instance after ClearSourceIndices,
    // so its length is checked before it is read.
    if (pz->GetPointSet()->GetSourceIndexCount() <= i)
        return MogEpFail();
    const uint64_t* an = pz->GetSourceIndices();
    if (an == nullptr)
        return MogEpFail();
    *pnSource = an[i];
    return true;
}

bool KxmPointCloud::SetPointNormal(uint64_t g, const float* afNormal)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (afNormal == nullptr || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    // This changes the leaf's own array; inner nodes pick up data from their children when Update
    // runs.
    float* af = pz->GetNormalsForWrite();
    if (af == nullptr)
        return MogEpFail();
    std::copy_n(afNormal, 3, af + 3 * size_t(i));
    return true;
}

bool KxmPointCloud::SetPointColor(uint64_t g, const unsigned char* abColour)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (abColour == nullptr || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    unsigned char* ab = pz->GetColoursForWrite();
    if (ab == nullptr)
        return MogEpFail();
    std::copy_n(abColour, 4, ab + 4 * size_t(i));
    return true;
}

bool KxmPointCloud::GetPointFlag(uint64_t g, uint32_t iBit)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    // Bit 0 is kept from callers because it marks a removed point, as the undo step in MovePoint
    // shows. A false result can mean a clear bit or a failure.
    if (iBit < 1 || iBit > 31 || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    const uint32_t* an = pz->GetFlags();
    return an != nullptr ? ((an[i] >> iBit) & 1u) != 0 : MogEpFail();
}

bool KxmPointCloud::SetPointFlag(uint64_t g, uint32_t iBit, bool bOn)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (iBit < 1 || iBit > 31 || !LocatePoint(g, &pz, &i))
        return MogEpFail();
    uint32_t* an = pz->GetFlagsForWrite();
    if (an == nullptr)
        return MogEpFail();
    an[i] |= 1u << iBit;
    if (!bOn)
        an[i] &= ~(1u << iBit);
    return true;
}

// The point is marked in its leaf and the running counts stay as they are, so global indices hold
// until the next Update.
bool KxmPointCloud::RemovePoint(uint64_t g)
{
    KxmEpMosptNode* pz = nullptr;
    uint32_t i = 0;
    if (!LocatePoint(g, &pz, &i))
        return MogEpFail();
    return pz->MarkPointRemoved(i) || MogEpFail();
}

uint64_t KxmPointCloud::GetAllPoint(uint64_t nCapacity, double* adPoints) const
{
    // Reading brings leaves back into memory: logically const.
    return const_cast<KxmPointCloud*>(this)->CopyAllPoints(nCapacity, adPoints);
}

uint64_t KxmPointCloud::CopyAllPoints(uint64_t nCapacity, double* adPoints)
{
    const uint64_t nCount = GetPointCount();
    // A null array asks for the count, so that a caller can size a buffer of three doubles per
    // point.
    if (adPoints == nullptr)
        return nCount;
    const uint64_t nWanted = std::min(nCount, nCapacity);
    uint64_t g = 0;
    for (size_t iNode = 0; iNode < m_vpzNodes.size() && g < nWanted; ++iNode) {
        KxmEpMosptNode* pz = m_vpzNodes[iNode];
        // The copy stops at the end of the node or at the capacity, whichever comes first. With
        // leaves ending at 3 and 7 and a capacity of 5, the first gives 3 points and the second
        // gives 2.
        const uint64_t nEnd = std::min<uint64_t>(m_vnCounts[iNode], nWanted);
        if (!pz->IsLeaf() || g >= nEnd)
            continue;
        const float* af = pz->GetCoordinates();
        for (uint64_t k = 0; g < nEnd; ++g, ++k)
            for (int a = 0; a < 3; ++a) {
                // A leaf whose coordinates cannot be had is written as zeros, which keeps later
                // points at their own global index.
                if (af == nullptr)
                    adPoints[3 * g + a] = 0.0;
                else
                    adPoints[3 * g + a] = af[3 * k + a];
            }
        if (af == nullptr)
            MogCallEpErrorHook();
    }
    // The full count is returned even when the capacity cut the copy short, so a caller can tell
    // that points are left over.
    return nCount;
}

// Counts the binary digits of the point count: 0 points give 0, 7 give 3 and 8 give 4.
uint32_t KxmPointCloud::GetRequiredIndexSizeForVuqInternalUse() const
{
    uint32_t nBits = 0;
    for (uint64_t n = GetPointCount(); n != 0; n >>= 1)
        ++nBits;
    return nBits;
}

// --- editing ------------------------------------------------------------------

void KxmPointCloud::AddPoint(const double* adPoint)
{
    if (adPoint == nullptr) {
        MogCallEpErrorHook();
        return;
    }
    const float afPoint[3] = {static_cast<float>(adPoint[0]), static_cast<float>(adPoint[1]),
                              static_cast<float>(adPoint[2])};
    // An empty cloud has no tree to insert into, so one is built from a reader over this one
    // point. That path takes the running counts itself and needs no Update.
    if (m_vpzNodes.empty()) {
        KxmEpAPointReader zReader(afPoint);
        if (!CreateFromReader(&zReader))
            MogCallEpErrorHook();
        return;
    }
    // The caller supplies no normal or colour, so fixed values fill those columns where the cloud
    // has them.
    const float afNormal[3] = {0.0f, 0.0f, 1.0f};
    const unsigned char abColour[4] = {0, 0, 0, 0};
    if (!InsertPoint(afPoint, afNormal, abColour, nullptr) || !Update())
        MogCallEpErrorHook();
}

bool KxmPointCloud::FindLeafByDescent(const float* afPoint, KxmEpPointCursor* pzLeaf)
{
    KxmEpPointCursor zCursor;
    if (!GetRootCursor(&zCursor))
        return false;
    bool bFound = false;
    float fBest = 0.0f;
    // Each inner node pushes one child, so the walk follows a single path and the stack holds at
    // most one cursor.
    std::vector<KxmEpPointCursor> vStack(1, zCursor);
    while (!vStack.empty()) {
        KxmEpPointCursor z = vStack.back();
        vStack.pop_back();
        float afC[3];
        if (!GetNodeCenter(z, afC))
            return false;
        if (IsLeaf(z)) {
            const float dx = afPoint[0] - afC[0], dy = afPoint[1] - afC[1], dz = afPoint[2] - afC[2];
            const float f = dx * dx + dy * dy + dz * dz;
            if (!bFound || f < fBest) {
                *pzLeaf = z;
                fBest = f;
                bFound = true;
            }
            continue;
        }
        KxmEpPointCursor azChildren[8];
        if (!GetChildCursors(z, azChildren))
            return false;
        // The child number takes 4 for x, 2 for y and 1 for z when the point lies above the
        // centre. A point (5, 1, 9) against a centre (4, 4, 4) gives 4 + 0 + 1 = child 5. A
        // coordinate equal to the centre goes to the lower side.
        vStack.push_back(azChildren[(afPoint[0] > afC[0] ? 4 : 0) + (afPoint[1] > afC[1] ? 2 : 0) +
                                    (afPoint[2] > afC[2] ? 1 : 0)]);
    }
    return bFound || MogEpFail();
}

bool KxmPointCloud::InsertPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour,
                                const KxmEpPointAttributeSet* pzValues)
{
    if (afPoint == nullptr || (m_bHasNormals && afNormal == nullptr) || (m_bHasColours && abColour == nullptr) ||
        m_vpzNodes.empty())
        return MogEpFail();
    KxmEpPointCursor zLeaf;
    if (!FindLeafByDescent(afPoint, &zLeaf))
        return MogEpFail();
    // AddPointsToLeaf needs an array of value sets, but its entries may be null, so a missing set
    // is passed as an array holding one null.
    const KxmEpPointAttributeSet* apzValues[1] = {pzValues};
    return AddPointsToLeaf(zLeaf, 1, afPoint, afNormal, abColour, apzValues);
}

bool KxmPointCloud::AddPointsToLeaf(KxmEpPointCursor& zLeaf, uint32_t nCount, const float* afPoints,
                                    const float* afNormals, const unsigned char* abColours,
                                    const KxmEpPointAttributeSet* const* apzValues)
{
    if (nCount == 0)
        return true;
    if (afPoints == nullptr || (m_bHasNormals && afNormals == nullptr) || (m_bHasColours && abColours == nullptr) ||
        apzValues == nullptr || !IsLeaf(zLeaf))
        return MogEpFail();
    // The path runs from the leaf up to the root, so the leaf takes each point first.
    std::vector<KxmEpMosptNode*> vPath;
    for (int32_t i = zLeaf.iNode; i >= 0;) {
        KxmEpMosptNode* pz = GetNode(i);
        // A parent index that does not lead up to the root is a broken tree.
        if (pz == nullptr || vPath.size() > m_vpzNodes.size())
            return MogEpFail();
        vPath.push_back(pz);
        i = pz->GetParentIndex();
    }
    for (uint32_t k = 0; k < nCount; ++k) {
        for (KxmEpMosptNode* pz : vPath) {
            bool bFlag = false;
            if (!pz->InsertPoint(afPoints + 3 * size_t(k), m_bHasNormals ? afNormals + 3 * size_t(k) : nullptr,
                                 m_bHasColours ? abColours + 4 * size_t(k) : nullptr,
                                 pz->IsLeaf() ? apzValues[k] : nullptr, &bFlag))
                return MogEpFail();
            // The flag says whether the node above must see the point too; once it stays false,
            // the rest of the path is skipped. A failure part-way does not take back points
            // already inserted.
            if (!bFlag)
                break;
        }
    }
    return true;
}

bool KxmPointCloud::MovePoint(uint64_t g, const float* afPoint)
{
    KxmEpMosptNode* pzOld = nullptr;
    uint32_t iLocal = 0;
    if (afPoint == nullptr || !LocatePoint(g, &pzOld, &iLocal))
        return MogEpFail();
    // The point's values, normal and colour are gathered before the leaf is changed. A deque does
    // not move its elements when it grows at an end, so pointers to earlier buffers stay good.
    KxmEpPointAttributeSet zValues;
    std::deque<std::vector<uint8_t>> vvBuffers;
    if (!CollectPointValues(*this, *pzOld, iLocal, zValues, vvBuffers))
        return MogEpFail();
    float afNormal[3] = {0.0f, 0.0f, 1.0f};
    unsigned char abColour[4] = {0, 0, 0, 0};
    if ((m_bHasNormals && !GetPointNormal(g, afNormal)) || (m_bHasColours && !GetPointColor(g, abColour)))
        return MogEpFail();
    // The destination is found before the point is marked, so that a
    // failure leaves the cloud as it was.
    KxmEpPointCursor zLeaf;
    // A target strictly inside the old leaf's cube stays in that leaf. With a centre of 10 and a
    // half size of 2, a coordinate of 11.9 is inside and 12 is not, so 12 goes through the descent
    // from the root.
    bool bInside = true;
    for (int a = 0; a < 3; ++a)
        bInside = bInside && std::fabs(afPoint[a] - pzOld->GetCentre()[a]) < pzOld->GetHalfSize();
    if (bInside) {
        FindLeafOfPoint(g, &zLeaf, &iLocal);
    } else if (!FindLeafByDescent(afPoint, &zLeaf)) {
        return MogEpFail();
    }
    // A move is a removal plus an insertion, so the point becomes a new entry and the old one
    // stays marked. The caller has to run Update before using global indices again.
    if (!RemovePoint(g))
        return MogEpFail();
    const KxmEpPointAttributeSet* apzValues[1] = {&zValues};
    if (!AddPointsToLeaf(zLeaf, 1, afPoint, afNormal, abColour, apzValues)) {
        // The insertion failed, so the removed mark in bit 0 is cleared and the old point counts
        // as present again.
        uint32_t* anFlags = pzOld->GetFlagsForWrite();
        if (anFlags != nullptr)
            anFlags[iLocal] &= ~1u;
        return MogEpFail();
    }
    return true;
}

// --- clones and transforms ----------------------------------------------------

KxmPointCloud* KxmPointCloud::CreateCloneWithTransform(KxmPointCloud* pzSource, double dTol, const double* adMatrix)
{
    if (pzSource == nullptr)
        return MogEpFail(), nullptr;
    KxmEpPointCloudPointReader zReader(pzSource, dTol, adMatrix);
    // The smart pointer frees the half-built clone on each early return; on success the caller
    // takes ownership.
    std::unique_ptr<KxmPointCloud> pzNew(new KxmPointCloud());
    if (!pzNew->CreateFromReader(&zReader))
        return MogEpFail(), nullptr;
    // The source's columns are made anew, in table order, and every point
    // takes its values from its source point.
    std::vector<int64_t> viAttributeMap(pzSource->m_vzAttributes.size(), -1);
    std::vector<int64_t> viWorkDataMap(pzSource->m_vzWorkData.size(), -1);
    bool bAny = false;
    for (size_t c = 0; c < pzSource->m_vzAttributes.size(); ++c) {
        const ColumnEntry& z = pzSource->m_vzAttributes[c];
        // An entry counts as in use when its index equals its own position. Others are skipped and
        // keep -1 in the map, so if the source uses columns 0 and 2 and the new ones come out as 0
        // and 1, the map reads 0, -1, 1.
        if (z.iIndex != static_cast<int32_t>(c))
            continue;
        int32_t iType = 9;
        uint32_t iNew = 0;
        if (!pzSource->GetAttributeType(static_cast<uint32_t>(c), &iType) ||
            !pzNew->AddAttribute(z.strName, iType, &iNew))
            return MogEpFail(), nullptr;
        viAttributeMap[c] = iNew;
        bAny = true;
    }
    for (size_t c = 0; c < pzSource->m_vzWorkData.size(); ++c) {
        const ColumnEntry& z = pzSource->m_vzWorkData[c];
        if (z.iIndex != static_cast<int32_t>(c))
            continue;
        int32_t nSize = 0;
        uint32_t iNew = 0;
        if (!pzSource->GetWorkDataSize(static_cast<uint32_t>(c), &nSize) ||
            !pzNew->AddWorkData(z.strName, nSize, &iNew))
            return MogEpFail(), nullptr;
        viWorkDataMap[c] = iNew;
        bAny = true;
    }
    // Without columns to carry over, the pass over the points is skipped.
    const uint64_t nCount = bAny ? pzNew->GetPointCount() : 0;
    for (uint64_t g = 0; g < nCount; ++g)
        if (!pzNew->CopyPointValuesFromSource(g, *pzSource, viAttributeMap, viWorkDataMap))
            return MogEpFail(), nullptr;
    // The source indices are released after the last point has its values; from here
    // GetPointSourceIndex fails on the clone.
    pzNew->ClearSourceIndices();
    return pzNew.release();
}

KxmMultiPointImpl* KxmPointCloud::CreateClone() const
{
    return CreateCloneWithTransform(const_cast<KxmPointCloud*>(this), 1e-12, nullptr);
}

// Contents are exchanged rather than moved, so the other cloud ends up with the old nodes and
// their key and frees both when it is destroyed. The busy count and m_bIrregular are not
// exchanged; Transform sets the latter beforehand.
void KxmPointCloud::TakeContentsOf(KxmPointCloud& other)
{
    // The nodes carry the other cloud's key: the key owner goes with them.
    std::swap(m_vpzNodes, other.m_vpzNodes);
    std::swap(m_bHasNormals, other.m_bHasNormals);
    std::swap(m_bHasColours, other.m_bHasColours);
    std::swap(m_vzAttributes, other.m_vzAttributes);
    std::swap(m_vzWorkData, other.m_vzWorkData);
    std::swap(m_vnCounts, other.m_vnCounts);
    std::swap(m_pzKeyOwner, other.m_pzKeyOwner);
    std::swap(m_bOutOfCore, other.m_bOutOfCore);
    // The remembered node and the query caches belong to the trees before the exchange, so both
    // sides reset them.
    m_iLastNode = 0;
    other.m_iLastNode = 0;
    DropQueryCache();
    other.DropQueryCache();
}

// The result is either this cloud or a new one that the caller owns, so callers must compare the
// pointers. A new one leaves this cloud unchanged. An empty cloud returns itself before the matrix
// is looked at.
KxmMultiPointImpl* KxmPointCloud::Transform(double dTol, const double* adMatrix)
{
    if (GetPointCount() == 0)
        return this;
    if (adMatrix == nullptr)
        return MogEpFail(), nullptr;
    // A cloud with normals is cloned however small the move is.
    if (m_bHasNormals)
        return CreateCloneWithTransform(this, dTol, adMatrix);
    float afMin[3], afMax[3];
    if (!GetBoundingBox(afMin, afMax))
        return MogEpFail(), nullptr;
    double dDiag2 = 0.0;
    for (int a = 0; a < 3; ++a)
        dDiag2 += (double(afMax[a]) - afMin[a]) * (double(afMax[a]) - afMin[a]);
    double dMaxDist = 0.0;
    for (int k = 0; k < 8; ++k) {
        // The bits of k choose the corner: k = 5 takes the largest x, the smallest y and the
        // largest z.
        const double adCorner[3] = {(k & 4) ? afMax[0] : afMin[0], (k & 2) ? afMax[1] : afMin[1],
                                    (k & 1) ? afMax[2] : afMin[2]};
        double adNew[3];
        MogTransformCoord(dTol, adMatrix, adCorner, adNew);
        double adExcess[3];
        int nOutside = 0;
        for (int a = 0; a < 3; ++a) {
            // The excess is how far the moved corner sticks out of the old box on an axis, and 0
            // when it stays within. A turn that maps the box onto itself therefore counts as no
            // move.
            adExcess[a] = std::max({0.0, afMin[a] - adNew[a], adNew[a] - afMax[a]});
            nOutside += adExcess[a] > 0.0 ? 1 : 0;
        }
        double dDist = 0.0;
        // With one axis outside, the distance is that excess, and the square root is not needed.
        // Excesses of 3, 4 and 0 take the other branch and give 5.
        if (nOutside == 1)
            dDist = std::max({adExcess[0], adExcess[1], adExcess[2]});
        else
            dDist = std::sqrt(adExcess[0] * adExcess[0] + adExcess[1] * adExcess[1] + adExcess[2] * adExcess[2]);
        dMaxDist = std::max(dMaxDist, dDist);
    }
    // The limit is one hundredth of the box diagonal. A cube of side 10 has a diagonal of about
    // 17.32 and a limit of about 0.173, so a shift of 0.1 along x keeps this cloud and a shift of
    // 1 makes a new one.
    if (dMaxDist > 0.01 * std::sqrt(dDiag2))
        return CreateCloneWithTransform(this, dTol, adMatrix);
    // A small move keeps this cloud. It is built aside and taken over whole,
    // so that a failure part-way leaves this cloud as it was.
    std::unique_ptr<KxmPointCloud> pzMoved(CreateCloneWithTransform(this, dTol, adMatrix));
    if (pzMoved == nullptr || m_nBusy != 0)
        return MogEpFail(), nullptr;
    pzMoved->m_bIrregular = m_bIrregular;
    TakeContentsOf(*pzMoved);
    return this;
}

// Nodes are compared by position in the table, so equal points in differently split trees count as
// different. For attributes, the names and indices are compared here; the work data table is left
// out. A difference is reported through MogEpFail.
bool KxmPointCloud::IsSameAs(KxmPointCloud& other)
{
    if (m_vpzNodes.size() != other.m_vpzNodes.size())
        return MogEpFail();
    for (size_t i = 0; i < m_vpzNodes.size(); ++i)
        if (!m_vpzNodes[i]->IsEqual(*other.m_vpzNodes[i]))
            return MogEpFail();
    if (m_vzAttributes.size() != other.m_vzAttributes.size() || m_bIrregular != other.m_bIrregular)
        return MogEpFail();
    for (size_t i = 0; i < m_vzAttributes.size(); ++i)
        if (m_vzAttributes[i].strName != other.m_vzAttributes[i].strName ||
            m_vzAttributes[i].iIndex != other.m_vzAttributes[i].iIndex)
            return MogEpFail();
    return true;
}

} // namespace mox
