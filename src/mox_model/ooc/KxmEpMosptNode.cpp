/*
 * Implements an octree node whose state hangs on m_pzSet: with a set it is a leaf and passes calls
 * on, without one it is an inner node that answers from m_zOwnPoints and m_azLevels. Split turns a
 * leaf into an inner node by handing its points to eight new leaves, and BuildFromChildren later
 * gathers a coarse sample back from them, so building runs from the leaves up. InsertPoint widens
 * only the grown radius; Rebuild makes it the radius that GetBox uses on inner nodes. Nodes refer
 * to parent and children by index and own only their set.
 */
#include "mox_model/ooc/KxmEpMosptNode.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMospt.h"
#include "mox_model/ooc/KxmEpMosptLodOrder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace mox {

namespace {

// Half a cube's diagonal divided by half its edge; it turns a half size into the radius of the
// sphere through the corners.
const float SQRT3 = std::sqrt(3.0f);

// Gathers rather than scatters: point i of the result is point vnOrder[i] of the input, nWidth
// elements each. With width 3 and order 2, 0, 1, elements 6 to 8 come first, then 0 to 2, then 3
// to 5. An empty input stays empty, so absent normals or colours stay absent.
template <class T>
std::vector<T> Permuted(const std::vector<T>& vec, const std::vector<uint32_t>& vnOrder, size_t nWidth)
{
    std::vector<T> vecNew;
    if (vec.empty())
        return vecNew;
    vecNew.resize(vnOrder.size() * nWidth);
    for (size_t i = 0; i < vnOrder.size(); ++i)
        std::copy_n(vec.begin() + static_cast<std::ptrdiff_t>(vnOrder[i] * nWidth), nWidth,
                    vecNew.begin() + static_cast<std::ptrdiff_t>(i * nWidth));
    return vecNew;
}

} // namespace

KxmEpMosptNode::KxmEpMosptNode(int32_t iParent, KxmEpMospt* pzSet, int32_t nKey)
    : m_pzSet(pzSet), m_iParent(iParent), m_iFirstChild(-1), m_nKey(nKey), m_bHasOwnPoints(false),
      m_zOwnPoints(nKey)
{
    // A constructor cannot return false, so the node is given defined zero sizes and left as an
    // inner node without points.
    if (pzSet == nullptr) {
        MogCallEpErrorHook();
        std::fill_n(m_afCentre, 3, 0.0f);
        m_fHalfSize = m_fRadius = m_fGrownRadius = 0.0f;
        return;
    }
    float afBox[6];
    pzSet->GetBox(afBox);
    SetCube(afBox);
}

KxmEpMosptNode::KxmEpMosptNode(int32_t iParent, bool bHasNormals, bool bHasColours, const float* afBox, int32_t nKey)
    : m_pzSet(new KxmEpMospt(bHasNormals, bHasColours, afBox, nKey)), m_iParent(iParent), m_iFirstChild(-1),
      m_nKey(nKey), m_bHasOwnPoints(false), m_zOwnPoints(nKey)
{
    float afCube[6];
    // The cube is read back from the set, not taken from afBox, so that node and set agree on the
    // box.
    m_pzSet->GetBox(afCube);
    SetCube(afCube);
}

KxmEpMosptNode::~KxmEpMosptNode()
{
    delete m_pzSet;
}

// The half size comes from the x extent alone, so the box must be a cube. From (0, 0, 0) to (2, 2,
// 2) the centre is (1, 1, 1), the half size 1 and both radii about 1.732.
void KxmEpMosptNode::SetCube(const float* afBox)
{
    for (int a = 0; a < 3; ++a)
        m_afCentre[a] = 0.5f * (afBox[a] + afBox[a + 3]);
    m_fHalfSize = 0.5f * (afBox[3] - afBox[0]);
    m_fRadius = m_fGrownRadius = m_fHalfSize * SQRT3;
}

// The caller must store the index of the first child through SetFirstChildIndex and call
// BuildFromChildren once the children have points; neither happens here.
bool KxmEpMosptNode::Split(int32_t iThis, KxmEpMosptNode** apzChildren)
{
    if (m_pzSet == nullptr || apzChildren == nullptr)
        return MogEpFail();
    // Starting from null lets the failure path delete all eight entries even when only some were
    // filled.
    KxmEpMospt* apzSets[8] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    if (!m_pzSet->SplitIntoOctants(apzSets)) {
        // The node keeps its set; the partial octants are ours to drop.
        for (KxmEpMospt* pz : apzSets)
            delete pz;
        return MogEpFail();
    }
    // Each child takes over its octant's set and will delete it. The old set goes only after this,
    // and clearing m_pzSet is what makes this node an inner one.
    for (int k = 0; k < 8; ++k)
        apzChildren[k] = new KxmEpMosptNode(iThis, apzSets[k], m_nKey);
    delete m_pzSet;
    m_pzSet = nullptr;
    return true;
}

// A leaf returns true untouched, so the call can be made on any node. For an inner node all eight
// children must exist and have points in the sense of HasPoints, which makes the order bottom-up.
bool KxmEpMosptNode::BuildFromChildren(KxmEpMosptNode* const* apzChildren, bool bHasNormals, bool bHasColours)
{
    if (m_pzSet != nullptr)
        return true;
    if (apzChildren == nullptr)
        return MogEpFail();
    // Cleared first, and set again only at the very end, so a failure in between leaves a node
    // that reports no points.
    m_bHasOwnPoints = false;
    for (KxmEpMosptLevel& z : m_azLevels)
        z = KxmEpMosptLevel();
    uint32_t anCount[8];
    size_t nTotal = 0;
    for (int k = 0; k < 8; ++k) {
        KxmEpMosptNode* pz = apzChildren[k];
        KxmEpMosptLevel azChild[KXM_EP_MOSPT_LEVEL_COUNT];
        if (pz == nullptr || !pz->HasPoints() || !pz->GetLevelTable(azChild))
            return MogEpFail();
        // Level ends are cumulative, so entry 5 counts the points of the first six levels
        // together. A child with ends 1, 9, 60, 200, 500, 900, 1500 gives its first 900 points and
        // leaves out the finest 600.
        anCount[k] = azChild[5].nEnd;
        nTotal += anCount[k];
    }
    std::vector<float> vfCoords(3 * nTotal);
    std::vector<float> vfNormals(bHasNormals ? 3 * nTotal : 0);
    std::vector<unsigned char> vbyColours(bHasColours ? 4 * nTotal : 0);
    size_t nAt = 0;
    for (int k = 0; k < 8; ++k) {
        // With no points at all the vectors are empty and data() may be null, so an empty child is
        // not asked to copy.
        if (anCount[k] == 0)
            continue;
        if (!apzChildren[k]->GetPoints(anCount[k], vfCoords.data() + 3 * nAt,
                                       bHasNormals ? vfNormals.data() + 3 * nAt : nullptr,
                                       bHasColours ? vbyColours.data() + 4 * nAt : nullptr))
            return MogEpFail();
        nAt += anCount[k];
    }
    // Without a set this is the box around the committed sphere, so call Rebuild first if inserted
    // points should widen it. For a half size of 1 the box reaches 1.732 from the centre, and the
    // coarsest level radius becomes 1.732 * 1.732, about 3.
    float afBox[6];
    GetBox(afBox);
    std::vector<uint32_t> vnOrder;
    KxmEpMosptLevel azLevels[KXM_EP_MOSPT_LEVEL_COUNT];
    if (!MogEpMosptLodOrder(afBox, vfCoords.data(), static_cast<uint32_t>(nTotal), vnOrder, azLevels))
        return MogEpFail();
    // Must succeed before the arrays are accessed directly; IsValid keeps the same order.
    if (!m_zOwnPoints.Activate())
        return MogEpFail();
    m_zOwnPoints.m_vfCoords = Permuted(vfCoords, vnOrder, 3);
    m_zOwnPoints.m_vfNormals = Permuted(vfNormals, vnOrder, 3);
    m_zOwnPoints.m_vbyColours = Permuted(vbyColours, vnOrder, 4);
    // No source indices are gathered from the children, so old ones would not match the new
    // points. SetModified follows because plain writes to the arrays do not report themselves.
    m_zOwnPoints.m_vnSourceIndices.clear();
    m_zOwnPoints.SetModified();
    std::copy_n(azLevels, KXM_EP_MOSPT_LEVEL_COUNT, m_azLevels);
    m_bHasOwnPoints = true;
    return true;
}

// The radius is committed even if the set then fails to rebuild. On an inner node the
// representative points stay as they are; BuildFromChildren renews them.
bool KxmEpMosptNode::Rebuild()
{
    m_fRadius = m_fGrownRadius;
    return m_pzSet == nullptr || m_pzSet->Rebuild();
}

// Tells whether the node can answer, not whether it holds a point: a leaf with an empty set counts
// too, so empty octants do not stop BuildFromChildren.
bool KxmEpMosptNode::HasPoints() const
{
    return m_pzSet != nullptr || m_bHasOwnPoints;
}

bool KxmEpMosptNode::GetBox(float* afBox) const
{
    if (afBox == nullptr)
        return MogEpFail();
    if (m_pzSet != nullptr)
        return m_pzSet->GetBox(afBox);
    // An inner node answers with the box around its sphere, which is larger than its octree cube
    // by a factor of at least about 1.732 after SetCube.
    for (int a = 0; a < 3; ++a) {
        afBox[a] = m_afCentre[a] - m_fRadius;
        afBox[a + 3] = m_afCentre[a] + m_fRadius;
    }
    return true;
}

// An inner node that is not built also returns true with its current table, so ask HasPoints
// first, as BuildFromChildren does.
bool KxmEpMosptNode::GetLevelTable(KxmEpMosptLevel* azLevels) const
{
    if (azLevels == nullptr)
        return MogEpFail();
    if (m_pzSet != nullptr)
        return m_pzSet->GetLevelTable(azLevels);
    std::copy_n(m_azLevels, KXM_EP_MOSPT_LEVEL_COUNT, azLevels);
    return true;
}

bool KxmEpMosptNode::InsertPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour,
                                 const KxmEpPointAttributeSet* pzValues, bool* pbFlag)
{
    if (afPoint == nullptr || pbFlag == nullptr)
        return MogEpFail();
    *pbFlag = true;
    // With radius 1.732, a point at distance 2 raises the grown radius to 2 while m_fRadius waits
    // for Rebuild. A NaN distance fails the comparison and changes nothing. The widening comes
    // before the set's insert and stays if that fails.
    const float dx = afPoint[0] - m_afCentre[0], dy = afPoint[1] - m_afCentre[1], dz = afPoint[2] - m_afCentre[2];
    const float fDist = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (fDist > m_fGrownRadius)
        m_fGrownRadius = std::max(fDist, m_fRadius);
    if (m_pzSet != nullptr)
        return m_pzSet->InsertPoint(afPoint, afNormal, abColour, pzValues, pbFlag);
    return true;
}

// Points lie in level order, so asking for the nEnd of a level yields the whole sample down to
// that level. An inner node that is not built returns false without calling the failure hook; a
// count beyond the last level end does call it.
bool KxmEpMosptNode::GetPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours)
{
    if (m_pzSet != nullptr)
        return m_pzSet->GetPoints(nCount, afCoords, afNormals, abColours);
    if (!m_bHasOwnPoints)
        return false;
    if (nCount > m_azLevels[KXM_EP_MOSPT_LEVEL_COUNT - 1].nEnd)
        return MogEpFail();
    return m_zOwnPoints.CopyPoints(nCount, afCoords, afNormals, abColours);
}

// Has the same cases and count limit as GetPoints; on a built inner node a null visitor fails as
// well.
bool KxmEpMosptNode::VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor)
{
    if (m_pzSet != nullptr)
        return m_pzSet->VisitPoints(nCount, nUser, pfnVisitor);
    if (!m_bHasOwnPoints)
        return false;
    if (nCount > m_azLevels[KXM_EP_MOSPT_LEVEL_COUNT - 1].nEnd || pfnVisitor == nullptr)
        return MogEpFail();
    return m_zOwnPoints.VisitPoints(nCount, nUser, pfnVisitor);
}

// Representative points are not counted, so a sum over a tree's nodes adds up leaf points only.
uint32_t KxmEpMosptNode::GetPointCount() const
{
    return m_pzSet != nullptr ? m_pzSet->GetPointCount() : 0;
}

void KxmEpMosptNode::ReleaseSourceIndices()
{
    if (m_pzSet != nullptr)
        m_pzSet->ReleaseSourceIndices();
}

// The node deletes the set later, but on failure it stays the caller's. Refusing a second set
// keeps the first from leaking. Cube, radii and representative points are not adjusted, and
// IsValid rejects a node with both a set and own points.
bool KxmEpMosptNode::SetPointSet(KxmEpMospt* pzSet)
{
    if (m_pzSet != nullptr)
        return MogEpFail();
    m_pzSet = pzSet;
    return true;
}

bool KxmEpMosptNode::IsValid()
{
    if (m_pzSet != nullptr && !m_pzSet->IsValid())
        return MogEpFail();
    // The committed radius may exceed the grown one by up to 0.001, which leaves room for
    // rounding.
    if (m_fHalfSize < 0.0f || m_fRadius < 0.0f || m_fRadius - m_fGrownRadius > 0.001f)
        return MogEpFail();
    // A first child at 1 to 8 is impossible below the root; a root that was
    // never split keeps -1, a split root has its children at 1.
    const uint32_t nFirst = static_cast<uint32_t>(m_iFirstChild);
    // The cast turns -1 into 4294967295, so an unsplit node below the root passes while 0 to 8
    // fail; 9 is the first index after the root's children.
    if (m_iParent >= 0 ? nFirst <= 8 : (m_iFirstChild != -1 && m_iFirstChild != 1))
        return MogEpFail();
    if (!m_zOwnPoints.Activate())
        return MogEpFail();
    const KxmEpMosptNodeExPointData& z = m_zOwnPoints;
    if (!m_bHasOwnPoints)
        return (z.m_vfCoords.empty() && z.m_vfNormals.empty() && z.m_vbyColours.empty()) || MogEpFail();
    // Colours take 4 bytes and coordinates 3 floats per point, so the sizes are cross-multiplied:
    // for 10 points, 40 * 3 equals 30 * 4.
    if (m_pzSet != nullptr || (!z.m_vfNormals.empty() && z.m_vfNormals.size() != z.m_vfCoords.size()) ||
        (!z.m_vbyColours.empty() && z.m_vbyColours.size() * 3 != z.m_vfCoords.size() * 4))
        return MogEpFail();
    // From coarse to fine the radii may not grow and the cumulative ends may not shrink; equal
    // neighbours are allowed, as when a level adds no point.
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k) {
        if (m_azLevels[k].fRadius < 0.0f)
            return MogEpFail();
        if (k > 0 && (m_azLevels[k].fRadius > m_azLevels[k - 1].fRadius || m_azLevels[k].nEnd < m_azLevels[k - 1].nEnd))
            return MogEpFail();
    }
    // Widened before multiplying, since three times a 32-bit count can exceed 32 bits.
    return size_t(m_azLevels[KXM_EP_MOSPT_LEVEL_COUNT - 1].nEnd) * 3 == z.m_vfCoords.size() || MogEpFail();
}

// The grown radius, key, level table and representative points are not compared, so inner nodes
// that differ only there are equal. The first test also ensures that both sets exist before one is
// dereferenced.
bool KxmEpMosptNode::IsEqual(KxmEpMosptNode& other)
{
    if ((m_pzSet == nullptr) != (other.m_pzSet == nullptr))
        return MogEpFail();
    if (m_pzSet != nullptr && !m_pzSet->IsEqual(*other.m_pzSet))
        return MogEpFail();
    for (int a = 0; a < 3; ++a)
        if (!(m_afCentre[a] == other.m_afCentre[a]))
            return MogEpFail();
    if (!(m_fHalfSize == other.m_fHalfSize) || !(m_fRadius == other.m_fRadius) || m_iParent != other.m_iParent ||
        m_iFirstChild != other.m_iFirstChild)
        return MogEpFail();
    return true;
}

// --- forwarding --------------------------------------------------------------

#define KXM_FORWARD(call, none) \
    if (m_pzSet != nullptr)     \
        return m_pzSet->call;   \
    MogCallEpErrorHook();       \
    return none;

// Unlike KXM_FORWARD, an inner node does not call the failure hook. Both macros return on every
// path, so nothing may follow them in a body, and the arguments are evaluated only when there is a
// set.
#define KXM_FORWARD_QUIET(call) \
    if (m_pzSet != nullptr)     \
        return m_pzSet->call;   \
    return true;

// Unlike InsertPoint, this does not widen the grown radius, so a point outside the sphere goes
// unnoticed by the node.
bool KxmEpMosptNode::AddPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour, bool* pbFull,
                              const uint64_t* pnSourceIndex)
{
    KXM_FORWARD(AddPoint(afPoint, afNormal, abColour, pbFull, pnSourceIndex, nullptr), false)
}
bool KxmEpMosptNode::SetPointAttributes(uint64_t iRow, const KxmEpPointAttributeSet* pzValues)
{
    KXM_FORWARD(SetPointAttributes(iRow, pzValues), false)
}
bool KxmEpMosptNode::FindInRadius(const float* afPoint, float fRadius, std::vector<uint32_t>& vnResult)
{
    KXM_FORWARD(FindInRadius(afPoint, fRadius, vnResult), false)
}
bool KxmEpMosptNode::AppendInRadius(const float* afPoint, float fRadius, uint64_t g0, std::vector<uint64_t>& vnResult)
{
    KXM_FORWARD(AppendInRadius(afPoint, fRadius, g0, vnResult), false)
}
bool KxmEpMosptNode::FindNearestPoints(const float* afPoint, uint32_t nMin, uint32_t nMax, float fRadius,
                                       float fMaxRadius, std::vector<uint32_t>& vnResult, float* pfRadius)
{
    KXM_FORWARD(FindNearestPoints(afPoint, nMin, nMax, fRadius, fMaxRadius, vnResult, pfRadius), false)
}
bool KxmEpMosptNode::FindNearestPoint(const float* afPoint, float fRadius, float fMaxRadius, uint32_t* piPoint,
                                      float* pfRadius)
{
    KXM_FORWARD(FindNearestPoint(afPoint, fRadius, fMaxRadius, piPoint, pfRadius), false)
}
bool KxmEpMosptNode::NearestTwoInRadius(const float* afPoint, float fRadius, float fBound2, uint32_t* pnFound,
                                        float* afDistance2, uint32_t* aiPoint)
{
    KXM_FORWARD(NearestTwoInRadius(afPoint, fRadius, fBound2, pnFound, afDistance2, aiPoint), false)
}
bool KxmEpMosptNode::OfferNearestTwo(const float* afPoint, uint64_t g0, KxmEpNearestTwo& zBest)
{
    KXM_FORWARD(OfferNearestTwo(afPoint, g0, zBest), false)
}
bool KxmEpMosptNode::OfferNearestSet(const float* afPoint, uint64_t g0, KxmEpNearestSet& zBest)
{
    KXM_FORWARD(OfferNearestSet(afPoint, g0, zBest), false)
}
bool KxmEpMosptNode::SortInGridOrder(uint32_t* aiPoint, size_t nCount)
{
    KXM_FORWARD(SortInGridOrder(aiPoint, nCount), false)
}
bool KxmEpMosptNode::MarkPointRemoved(uint32_t iPoint) { KXM_FORWARD(MarkPointRemoved(iPoint), false) }
// On an inner node this and the array getters below give null even when it is built; its points
// are reached through GetOwnPoints, GetPoints or VisitPoints.
float* KxmEpMosptNode::GetCoordinates() { KXM_FORWARD(GetCoordinates(), nullptr) }
float* KxmEpMosptNode::GetNormals() { KXM_FORWARD(GetNormals(), nullptr) }
float* KxmEpMosptNode::GetNormalsForWrite() { KXM_FORWARD(GetNormalsForWrite(), nullptr) }
unsigned char* KxmEpMosptNode::GetColours() { KXM_FORWARD(GetColours(), nullptr) }
unsigned char* KxmEpMosptNode::GetColoursForWrite() { KXM_FORWARD(GetColoursForWrite(), nullptr) }
uint32_t* KxmEpMosptNode::GetFlags() { KXM_FORWARD(GetFlags(), nullptr) }
uint32_t* KxmEpMosptNode::GetFlagsForWrite() { KXM_FORWARD(GetFlagsForWrite(), nullptr) }
uint64_t* KxmEpMosptNode::GetSourceIndices() { KXM_FORWARD(GetSourceIndices(), nullptr) }
const uint8_t* KxmEpMosptNode::GetTypedAttributeValue(uint64_t iRow, uint32_t iColumn)
{
    KXM_FORWARD(GetTypedAttributeValue(iRow, iColumn), nullptr)
}
const uint8_t* KxmEpMosptNode::GetRawAttributeValue(uint64_t iRow, uint32_t iColumn)
{
    KXM_FORWARD(GetRawAttributeValue(iRow, iColumn), nullptr)
}
bool KxmEpMosptNode::GetTypedAttributeSize(uint32_t iColumn, int32_t* pnSize)
{
    KXM_FORWARD(GetTypedAttributeSize(iColumn, pnSize), false)
}
bool KxmEpMosptNode::GetRawAttributeSize(uint32_t iColumn, int32_t* pnSize)
{
    KXM_FORWARD(GetRawAttributeSize(iColumn, pnSize), false)
}
bool KxmEpMosptNode::GetTypedAttributeType(uint32_t iColumn, int32_t* piType)
{
    KXM_FORWARD(GetTypedAttributeType(iColumn, piType), false)
}
// The return type has no separate error value, so 255 stands for no answer; ask IsLeaf first where
// that matters.
uint8_t KxmEpMosptNode::GetTypedAttributeCode(uint64_t iRow, uint32_t iColumn)
{
    KXM_FORWARD(GetTypedAttributeCode(iRow, iColumn), 255)
}
uint8_t KxmEpMosptNode::GetRawAttributeCode(uint64_t iRow, uint32_t iColumn)
{
    KXM_FORWARD(GetRawAttributeCode(iRow, iColumn), 255)
}
bool KxmEpMosptNode::SetTypedAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue)
{
    KXM_FORWARD(SetTypedAttributeValue(iRow, iColumn, pValue), false)
}
bool KxmEpMosptNode::SetRawAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue)
{
    KXM_FORWARD(SetRawAttributeValue(iRow, iColumn, pValue), false)
}
bool KxmEpMosptNode::SetTypedAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode)
{
    KXM_FORWARD(SetTypedAttributeCode(iRow, iColumn, iCode), false)
}
bool KxmEpMosptNode::SetRawAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode)
{
    KXM_FORWARD(SetRawAttributeCode(iRow, iColumn, iCode), false)
}
// As inner nodes answer true, a column change applied to all nodes of a tree can fail only at a
// leaf's set.
bool KxmEpMosptNode::AddTypedAttribute(uint32_t iColumn, int32_t iType) { KXM_FORWARD_QUIET(AddTypedAttribute(iColumn, iType)) }
bool KxmEpMosptNode::AddRawAttribute(uint32_t iColumn, int32_t nSize) { KXM_FORWARD_QUIET(AddRawAttribute(iColumn, nSize)) }
bool KxmEpMosptNode::RemoveTypedAttribute(uint32_t iColumn) { KXM_FORWARD_QUIET(RemoveTypedAttribute(iColumn)) }
bool KxmEpMosptNode::RemoveRawAttribute(uint32_t iColumn) { KXM_FORWARD_QUIET(RemoveRawAttribute(iColumn)) }
bool KxmEpMosptNode::ClearRawAttribute(uint32_t iColumn) { KXM_FORWARD_QUIET(ClearRawAttribute(iColumn)) }

#undef KXM_FORWARD
#undef KXM_FORWARD_QUIET

} // namespace mox
