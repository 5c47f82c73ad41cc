// One node of a point cloud's octree. A leaf owns a leaf point set and
// forwards point, attribute and query operations to it; an inner node owns
// no set and, once built, holds a level-of-detail subsample of its 8
// children as its own representative points. Every node keeps its cube
// (centre, half size) and a bounding sphere that grows with inserted points.
//
// Failures call the out-of-core failure hook and return false, null or 255.
#ifndef KXM_EP_MOSPT_NODE_H
#define KXM_EP_MOSPT_NODE_H

#include "mox_model/ooc/KxmEpMosptLevel.h"
#include "mox_model/ooc/KxmEpMosptNodeExPointData.h"
#include "mox_model/ooc/KxmEpMosptPointVisitor.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace mox {

class KxmArchive;
class KxmEpMospt;
struct KxmEpNearestSet;
struct KxmEpNearestTwo;
struct KxmEpPointAttributeSet;

class KxmEpMosptNode {
public:
    // Around the set's cell box; takes the set over. A null set gives a node
    // of size 0 (after the failure hook).
    KxmEpMosptNode(int32_t iParent, KxmEpMospt* pzSet, int32_t nKey);
    // A leaf with a new set over the box.
    KxmEpMosptNode(int32_t iParent, bool bHasNormals, bool bHasColours, const float* afBox, int32_t nKey);
    KxmEpMosptNode(const KxmEpMosptNode&) = delete;
    KxmEpMosptNode& operator=(const KxmEpMosptNode&) = delete;
    virtual ~KxmEpMosptNode();

    virtual bool IsValid();
    virtual bool IsEqual(KxmEpMosptNode& other);

    // The set's points go to 8 new leaves (this node's index as parent), in
    // octant order; this node becomes an unbuilt inner node.
    bool Split(int32_t iThis, KxmEpMosptNode** apzChildren);
    // Representative points from the six coarsest levels of each child.
    bool BuildFromChildren(KxmEpMosptNode* const* apzChildren, bool bHasNormals, bool bHasColours);
    // Commits the grown radius; a leaf rebuilds its set.
    bool Rebuild();
    bool HasPoints() const;
    bool IsLeaf() const { return m_pzSet != nullptr; }
    bool GetBox(float* afBox) const;
    bool GetLevelTable(KxmEpMosptLevel* azLevels) const;
    // Widens the grown radius to the point; a leaf then adds the point, and
    // *pbFlag tells whether its data cube grew (inner nodes: true).
    bool InsertPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour,
                     const KxmEpPointAttributeSet* pzValues, bool* pbFlag);
    bool GetPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours);
    bool VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor);
    uint32_t GetPointCount() const;
    void ReleaseSourceIndices();
    bool SetPointSet(KxmEpMospt* pzSet);
    KxmEpMospt* GetPointSet() const { return m_pzSet; }

    const float* GetCentre() const { return m_afCentre; }
    float GetHalfSize() const { return m_fHalfSize; }
    float GetRadius() const { return m_fRadius; }
    float GetGrownRadius() const { return m_fGrownRadius; }
    int32_t GetParentIndex() const { return m_iParent; }
    int32_t GetFirstChildIndex() const { return m_iFirstChild; }
    void SetFirstChildIndex(int32_t i) { m_iFirstChild = i; }
    int32_t GetKey() const { return m_nKey; }
    bool HasOwnPoints() const { return m_bHasOwnPoints; }
    // The representative points (inner nodes).
    KxmEpMosptNodeExPointData& GetOwnPoints() { return m_zOwnPoints; }

    // Forwarded to the set; inner nodes answer as noted.
    bool AddPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour, bool* pbFull,
                  const uint64_t* pnSourceIndex);
    bool SetPointAttributes(uint64_t iRow, const KxmEpPointAttributeSet* pzValues);
    bool FindInRadius(const float* afPoint, float fRadius, std::vector<uint32_t>& vnResult);
    bool AppendInRadius(const float* afPoint, float fRadius, uint64_t g0, std::vector<uint64_t>& vnResult);
    bool FindNearestPoints(const float* afPoint, uint32_t nMin, uint32_t nMax, float fRadius, float fMaxRadius,
                           std::vector<uint32_t>& vnResult, float* pfRadius);
    bool FindNearestPoint(const float* afPoint, float fRadius, float fMaxRadius, uint32_t* piPoint, float* pfRadius);
    bool NearestTwoInRadius(const float* afPoint, float fRadius, float fBound2, uint32_t* pnFound, float* afDistance2,
                            uint32_t* aiPoint);
    bool OfferNearestTwo(const float* afPoint, uint64_t g0, KxmEpNearestTwo& zBest);
    bool OfferNearestSet(const float* afPoint, uint64_t g0, KxmEpNearestSet& zBest);
    bool SortInGridOrder(uint32_t* aiPoint, size_t nCount);
    bool MarkPointRemoved(uint32_t iPoint);
    float* GetCoordinates();
    float* GetNormals();
    float* GetNormalsForWrite();
    unsigned char* GetColours();
    unsigned char* GetColoursForWrite();
    uint32_t* GetFlags();
    uint32_t* GetFlagsForWrite();
    uint64_t* GetSourceIndices();
    const uint8_t* GetTypedAttributeValue(uint64_t iRow, uint32_t iColumn);
    const uint8_t* GetRawAttributeValue(uint64_t iRow, uint32_t iColumn);
    bool GetTypedAttributeSize(uint32_t iColumn, int32_t* pnSize);
    bool GetRawAttributeSize(uint32_t iColumn, int32_t* pnSize);
    bool GetTypedAttributeType(uint32_t iColumn, int32_t* piType);
    uint8_t GetTypedAttributeCode(uint64_t iRow, uint32_t iColumn);
    uint8_t GetRawAttributeCode(uint64_t iRow, uint32_t iColumn);
    bool SetTypedAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue);
    bool SetRawAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue);
    bool SetTypedAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode);
    bool SetRawAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode);
    // Column management has nothing to do on inner nodes: true.
    bool AddTypedAttribute(uint32_t iColumn, int32_t iType);
    bool AddRawAttribute(uint32_t iColumn, int32_t nSize);
    bool RemoveTypedAttribute(uint32_t iColumn);
    bool RemoveRawAttribute(uint32_t iColumn);
    bool ClearRawAttribute(uint32_t iColumn);

    friend KxmArchive& operator<<(KxmArchive& ar, KxmEpMosptNode& zNode);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmEpMosptNode& zNode);

private:
    void SetCube(const float* afBox);

    KxmEpMospt* m_pzSet;
    float m_afCentre[3];
    float m_fHalfSize;
    float m_fRadius;
    float m_fGrownRadius;
    int32_t m_iParent;
    int32_t m_iFirstChild;
    int32_t m_nKey;
    bool m_bHasOwnPoints;
    KxmEpMosptNodeExPointData m_zOwnPoints;
    KxmEpMosptLevel m_azLevels[KXM_EP_MOSPT_LEVEL_COUNT];
};

// The archive record of one node: its set when it has one, cube, sphere,
// indices and representative points. Reading checks every count against the
// bytes that remain.
KxmArchive& operator<<(KxmArchive& ar, KxmEpMosptNode& zNode);
KxmArchive& operator>>(KxmArchive& ar, KxmEpMosptNode& zNode);

} // namespace mox

#endif
