// The point-cloud implementation of a multi-point: any number of points
// with float coordinates and optional normals and colours, held in an
// octree of KxmEpMosptNode objects (root at 0, the 8 children of a split
// node consecutive) whose leaves own the swappable point payload. Running
// point counts per node give every point a global index in node order.
//
// Failures call the out-of-core failure hook and return false or null;
// only the archive read throws.
#ifndef KXM_POINT_CLOUD_H
#define KXM_POINT_CLOUD_H

#include "mox_model/ooc/KxmEpMosptPointVisitor.h"
#include "mox_model/ooc/KxmEpPointCursor.h"
#include "mox_model/polygon/KxmMultiPointImpl.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;
class KxmEpMosptNode;
struct KxmEpNearestSet;
struct KxmEpNearestTwo;
class KxmEpOutOfCoreManagerKeyOwner;
class KxmEpPointReader;
class KxmEpPointVisitor;
struct KxmEpPointAttributeSet;

class KxmPointCloud : public KxmMultiPointImpl {
public:
    // One named column: in use when its index equals its position; a removed
    // entry has index -1 and an empty name.
    struct ColumnEntry {
        std::string strName;
        int32_t iIndex = -1;
    };

    // The process-wide switch that gives new clouds a resident limit of 100
    // payload objects; off by default.
    static void SetOutOfCoreSwitch(bool bOn);
    static bool GetOutOfCoreSwitch();

    KxmPointCloud();
    ~KxmPointCloud() override;

    // KxmMultiPointImpl
    uint64_t GetAllPoint(uint64_t nCapacity, double* adPoints) const override;
    void AddPoint(const double* adPoint) override;
    void ReservePoint(uint64_t /*nCount*/) override {}
    // This cloud moved in place for a small move without normals, else a new
    // cloud; null on failure, and then this cloud is as it was.
    KxmMultiPointImpl* Transform(double dTol, const double* adMatrix) override;
    KxmMultiPointImpl* CreateClone() const override;
    uint32_t GetRequiredIndexSizeForVuqInternalUse() const override;
    virtual bool IsSameAs(KxmPointCloud& other);

    // Structure.
    bool CreateFromReader(KxmEpPointReader* pzReader);
    // afBox: min x y z, max x y z.
    bool CreateRootNode(bool bHasNormals, bool bHasColours, const float* afBox);
    bool SplitNode(int32_t iNode);
    void DeleteAllNodes();
    KxmEpMosptNode* GetNode(int32_t iNode) const;
    int32_t GetNodeCount() const { return static_cast<int32_t>(m_vpzNodes.size()); }
    uint64_t GetPointCount() const;
    bool HasNormal() const;
    bool HasColor() const;
    bool GetBoundingBox(float* afMin, float* afMax) const;
    bool RebuildPointCounts();
    // Merges pending points and drops removed ones, then renumbers.
    bool Update();
    bool UpdateAllNodes();
    bool UpdateSubtree(int32_t iNode);
    void ClearSourceIndices();
    int32_t GetKey() const;

    // Cursors.
    bool GetRootCursor(KxmEpPointCursor* pzCursor);
    bool IsLeaf(KxmEpPointCursor& zCursor) const;
    bool GetChildCursors(KxmEpPointCursor& zCursor, KxmEpPointCursor* azChildren) const;
    bool GetNodeCenter(KxmEpPointCursor& zCursor, float* afCentre) const;
    bool GetNodeRadius(KxmEpPointCursor& zCursor, float* pfRadius) const;

    // Global index and point access.
    bool FindLeafOfPoint(uint64_t g, KxmEpPointCursor* pzCursor, uint32_t* piLocal);
    bool GetGlobalIndex(const KxmEpPointCursor& zCursor, uint32_t iLocal, uint64_t* pg) const;
    bool GetPoint(uint64_t g, float* afPoint);
    bool GetPointNormal(uint64_t g, float* afNormal);
    bool GetPointColor(uint64_t g, unsigned char* abColour);
    bool GetPointSourceIndex(uint64_t g, uint64_t* pnSource);
    bool SetPointNormal(uint64_t g, const float* afNormal);
    bool SetPointColor(uint64_t g, const unsigned char* abColour);
    bool GetPointFlag(uint64_t g, uint32_t iBit);
    bool SetPointFlag(uint64_t g, uint32_t iBit, bool bOn);
    bool RemovePoint(uint64_t g);

    // Editing; Update makes the changes visible.
    bool InsertPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour,
                     const KxmEpPointAttributeSet* pzValues);
    bool AddPointsToLeaf(KxmEpPointCursor& zLeaf, uint32_t nCount, const float* afPoints, const float* afNormals,
                         const unsigned char* abColours, const KxmEpPointAttributeSet* const* apzValues);
    // Fails with the cloud as it was.
    bool MovePoint(uint64_t g, const float* afPoint);

    // Queries over the octree; a per-cloud cache remembers the last
    // containing leaf and sizes the next results.
    bool GetFirstLeafCursor(KxmEpPointCursor* pzCursor);
    void MoveToNextLeaf(KxmEpPointCursor& zCursor);
    bool IsEnd(KxmEpPointCursor& zCursor) const { return !IsLeaf(zCursor); }
    // The leaf whose cell holds the point strictly inside, and the distance
    // to the nearest cell face; false without the hook when there is none.
    bool FindContainingLeaf(const float* afPoint, KxmEpPointCursor* pzCursor, float* pfDistance);
    bool IsNearestLeaf(KxmEpPointCursor& zCursor, const float* afPoint, bool* pbNearest);
    bool SearchLeafInRadius(KxmEpPointCursor& zLeaf, const float* afPoint, float fRadius,
                            std::vector<uint32_t>& vnLocal);
    bool CollectLeavesInRadius(const float* afPoint, float fRadius, std::vector<KxmEpPointCursor>& vzLeaves);
    // Global indices of the points within fRadius, leaf by leaf.
    bool FindPointsInRadius(const float* afPoint, float fRadius, std::vector<uint64_t>& vnResult,
                            bool bSkipShortcut = false);
    // At least nCount and at most nMax indices: all within the final radius,
    // or exactly the nCount nearest in ascending distance.
    bool FindNearestPoints(const float* afPoint, uint32_t nCount, uint32_t nMax, std::vector<uint64_t>& vnResult);
    // True when no point outside the list lies nearer to afPoint than the
    // farthest listed one; both distances are handed out.
    bool IsNearestSet(const float* afPoint, const std::vector<uint64_t>& vnIndices, float* pfFarthest,
                      float* pfNearest);
    bool Visit(KxmEpPointVisitor* pzVisitor);
    bool VisitConst(KxmEpPointVisitor* pzVisitor);
    bool VisitTree(KxmEpPointVisitor* pzVisitor);
    virtual bool CheckValidity();
    // The stored flag, or (bRecompute) whether some cell is not the octant
    // of its parent's cube; a recomputed answer is not stored.
    bool IsIrregular(bool* pbFlag, bool bRecompute);

    // Levels of detail: the number of leading points of the node that give
    // a spacing of fSpacing (0xFFFFFFFF for none).
    uint32_t GetLevelPointCount(KxmEpPointCursor& zCursor, float fSpacing);
    bool IsDetailSufficient(KxmEpPointCursor& zCursor, float fSpacing);
    // The first nCount points of any node, handed to the callback in place.
    bool ProcessNodePoints(KxmEpPointCursor& zCursor, uint32_t nCount, uint64_t nUser,
                           KxmEpMosptPointVisitor pfnCallback);
    // Copies of a leaf's first nCount points; normals and colours must be
    // given exactly when the cloud has them.
    bool GetLeadingPoints(KxmEpPointCursor& zCursor, uint32_t nCount, float* afCoords, float* afNormals,
                          unsigned char* abColours);
    // Plane-fit normals from the 5 nearest points, turned towards afDirection.
    bool EstimateNormals(const float* afDirection);

    static KxmPointCloud* CreateCloneWithTransform(KxmPointCloud* pzSource, double dTol, const double* adMatrix);

    // Named per-point columns: typed attributes (archived) and untyped work
    // data (not archived; removed slots are parked for reuse by size).
    bool AddAttribute(const std::string& strName, int32_t iType, uint32_t* piIndex);
    bool RemoveAttribute(uint32_t iIndex);
    bool FindAttribute(const std::string& strName, uint32_t* piIndex) const;
    bool GetAttributeType(uint32_t iIndex, int32_t* piType) const;
    bool AddWorkData(const std::string& strName, int32_t nSize, uint32_t* piIndex);
    bool RemoveWorkData(uint32_t iIndex);
    bool FindWorkData(const std::string& strName, uint32_t* piIndex) const;
    bool GetWorkDataSize(uint32_t iIndex, int32_t* pnSize) const;
    static std::string MakeWorkDataCacheName(int32_t nSize);
    const uint8_t* GetAttributeValue(uint64_t g, uint32_t iColumn);
    const uint8_t* GetWorkDataValue(uint64_t g, uint32_t iColumn);
    bool SetAttributeValue(uint64_t g, uint32_t iColumn, const void* pValue);
    bool SetWorkDataValue(uint64_t g, uint32_t iColumn, const void* pValue);
    // The 7-bit state of a value, 255 when the point has none.
    uint8_t GetAttributeState(uint64_t g, uint32_t iColumn);
    uint8_t GetWorkDataState(uint64_t g, uint32_t iColumn);
    bool SetAttributeState(uint64_t g, uint32_t iColumn, int32_t iState);
    bool SetWorkDataState(uint64_t g, uint32_t iColumn, int32_t iState);

    // Value sets: one entry per column, a later call for the same column
    // overwrites the earlier one. A state of 255 is no state, a null value
    // no value.
    static bool SetAttributeEntry(KxmEpPointAttributeSet& zSet, uint32_t iColumn, uint8_t nState, const void* pValue);
    static bool SetWorkDataEntry(KxmEpPointAttributeSet& zSet, uint32_t iColumn, uint8_t nState, const void* pValue);
    // The values of row iLocal of the leaf for every column position of the
    // tables of zTables; the copied bytes live in vvBuffers, which must
    // outlive the set.
    static bool CollectPointValues(const KxmPointCloud& zTables, KxmEpMosptNode& zLeaf, uint32_t iLocal,
                                   KxmEpPointAttributeSet& zSet, std::deque<std::vector<uint8_t>>& vvBuffers);
    // Gives point g the values of its source point in zSource; the tables
    // map a source column to this cloud's column (negative: not copied).
    bool CopyPointValuesFromSource(uint64_t g, KxmPointCloud& zSource, const std::vector<int64_t>& viAttributeMap,
                                   const std::vector<int64_t>& viWorkDataMap);

    const std::vector<ColumnEntry>& GetAttributeTable() const { return m_vzAttributes; }
    const std::vector<ColumnEntry>& GetWorkDataTable() const { return m_vzWorkData; }
    bool IsIrregular() const { return m_bIrregular; }
    int32_t GetBusyCount() const { return m_nBusy; }

    friend KxmArchive& operator<<(KxmArchive& ar, const KxmPointCloud& zCloud);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmPointCloud& zCloud);

private:
    // FindNearestPoints (1, 1).
    bool FindNearestPoint(const float* afPoint, std::vector<uint64_t>& vnResult);
    // Offers every point of the tree that may change zBest's answer for
    // afPoint, leaving out the leaf iOffered (-1: none), which is known to
    // hold none.
    bool OfferNearestTwoInTree(const float* afPoint, KxmEpNearestTwo& zBest, int32_t iOffered);
    bool OfferNearestSetInTree(const float* afPoint, KxmEpNearestSet& zBest, int32_t iOffered);
    template <class T>
    bool OfferNearestInTree(const float* afPoint, T& zBest, int32_t iOffered);
    // Puts global point numbers in the order a radius search over the tree
    // lists them: leaf by leaf as CollectLeavesInRadius visits the leaves,
    // each leaf's in its grid order.
    bool SortInSearchOrder(uint64_t* agPoint, size_t nCount);
    KxmEpMosptNode* CursorNode(KxmEpPointCursor& zCursor) const;
    bool FindLeafByDescent(const float* afPoint, KxmEpPointCursor* pzLeaf);
    // The leaf set and local index of a merged point.
    bool LocatePoint(uint64_t g, KxmEpMosptNode** ppzLeaf, uint32_t* piLocal);
    uint64_t CopyAllPoints(uint64_t nCapacity, double* adPoints);
    void TakeContentsOf(KxmPointCloud& other);
    // Forgets the cached containing leaf: the nodes it named are gone.
    void DropQueryCache() const;
    KxmEpMosptNode* FirstLeaf() const;
    bool ReportLeafPoints(KxmEpPointVisitor& zVisitor, KxmEpPointCursor& zLeaf, bool bTest);

    std::vector<KxmEpMosptNode*> m_vpzNodes;
    bool m_bHasNormals;
    bool m_bHasColours;
    std::vector<ColumnEntry> m_vzAttributes;
    std::vector<ColumnEntry> m_vzWorkData;
    std::vector<uint64_t> m_vnCounts;
    int32_t m_iLastNode;
    int32_t m_nBusy;
    KxmEpOutOfCoreManagerKeyOwner* m_pzKeyOwner;
    bool m_bOutOfCore;
    bool m_bReuseWorkDataSlots;
    bool m_bIrregular;
};

// Nodes, flags, attribute entries and the irregular flag; work data and
// counts are not carried. Reading a busy cloud throws an archive exception.
KxmArchive& operator<<(KxmArchive& ar, const KxmPointCloud& zCloud);
KxmArchive& operator>>(KxmArchive& ar, KxmPointCloud& zCloud);

} // namespace mox

#endif
