// A binary space partition of the plane. A tree describes a region as the
// union of the cells of its inside leaves; it is built from the oriented
// edges of counter-clockwise polygons, whose interior lies behind (on the
// negative side of) every edge's line. Trees are united, intersected,
// condensed, queried for points, segments and rays, and dumped as text.
//
// One tree stays on one thread. The two leaves are shared by every tree of
// the process and never change.
#ifndef K_BSP_TREE2_H
#define K_BSP_TREE2_H

#include "vuq_mesh/bsp_tree/KBspNodeType.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace vuq {

// adNormal . p - dD is the signed distance of p; adNormal is a unit vector.
struct KBspLine2 {
    double adNormal[2];
    double dD;
};

struct KBspSegment2 {
    double adStart[2];
    double adEnd[2];
    // The segment lies on a splitting line chosen already during a build.
    bool bUsed;
    // Carried along; -1 in segments made from a line.
    int32_t iEdgeId;
};

struct KBspNode2 {
    int32_t eType;
    KBspLine2 zLine;
    // The part of the line inside the node's cell, once computed.
    double adSegment[2][2];
    bool bHasSegment;
    KBspNode2* pFront;
    KBspNode2* pBack;
};

// One step of a path from a root: the cell lies on the named side of pLine.
struct KBspPathStep {
    const KBspLine2* pLine;
    bool bFront;
};

// The two leaves every planar tree shares (made once, never deleted).
KBspNode2* KBspOutsideLeaf();
KBspNode2* KBspInsideLeaf();
inline bool KBspIsLeaf(const KBspNode2* p) { return p != nullptr && p->eType != KBSP_NODE_TYPE_PARTITION; }

// The line of a segment (the direction turned clockwise, so a counter-
// clockwise polygon's edges face out); false for a segment under 1e-12.
bool KBspSegmentLine(const KBspSegment2& zSegment, KBspLine2* pzLine);

// Splits a segment by a line into the pieces in front and behind, which meet
// at the crossing; both are copies of the segment unless its ends lie
// strictly on opposite sides. Returns the side code of the end point.
int ms_SplitSegment2D(double dTol, const KBspSegment2& zSegment, const KBspLine2& zLine, KBspSegment2* pzFront,
                      KBspSegment2* pzBack);

// A stack whose first 64 entries need no heap memory.
template <class T>
class PartitionStack {
public:
    void push(const T& z)
    {
        if (nCount < INLINE)
            aInline[nCount] = z;
        else
            aOverflow.push_back(z);
        ++nCount;
    }
    T& top();
    void pop();
    size_t size() const { return static_cast<size_t>(nCount); }
    bool empty() const { return nCount == 0; }

private:
    enum { INLINE = 64 };
    T aInline[INLINE] = {};
    std::vector<T> aOverflow;
    int32_t nCount = 0;
};

// Free partition nodes, chained through pBack, last in first out.
class KBspNode2Allocator {
public:
    KBspNode2Allocator() = default;
    KBspNode2Allocator(const KBspNode2Allocator&) = delete;
    KBspNode2Allocator& operator=(const KBspNode2Allocator&) = delete;
    virtual ~KBspNode2Allocator();

    KBspNode2* NewNode(const KBspLine2& zLine, KBspNode2* pFront, KBspNode2* pBack);
    KBspNode2* NewNode(const KBspLine2& zLine, const KBspSegment2& zSegment, KBspNode2* pFront, KBspNode2* pBack);
    // Caches every partition node of the subtree (leaves are skipped) and
    // nulls the slot.
    void DeleteNode(KBspNode2** ppzNode);
    void ClearCache();
    size_t CacheSize() const;

private:
    KBspNode2* Take();
    KBspNode2* m_pCache = nullptr;
};

class KBspTree2 {
public:
    // dTol <= 0 takes 1e-4.
    KBspTree2(bool bOption, double dTol);
    KBspTree2(const KBspTree2&) = delete;
    KBspTree2& operator=(const KBspTree2&) = delete;
    virtual ~KBspTree2();

    double GetTol() const { return m_dTol; }
    const KBspNode2* GetRoot() const { return m_pRoot; }
    KBspNode2* GetRoot() { return m_pRoot; }
    KBspNode2Allocator& GetAllocator() { return m_zNodeAllocator; }
    bool GetOption() const { return m_bOption; }
    const double* GetBoxMin() const { return m_adBoxMin; }
    const double* GetBoxMax() const { return m_adBoxMax; }
    void ExtendBox(const double adPoint[2]);

    // Building (the tree is expected empty; an old root is dropped).
    void BuildBspTree(std::vector<KBspSegment2>& vzSegment, bool bFirstLine);
    KBspNode2* BuildBspNodeRec(int eSide, std::vector<KBspSegment2>& vzSegment, int iDepth, bool bFirstLine);
    static bool PickSplittingLine(double dTol, const std::vector<KBspSegment2>& vzSegment, KBspLine2* pzLine,
                                  bool bFirstLine);
    void InsertSegment(const KBspSegment2& zSegment);
    void InsertSegmentRec(KBspNode2* pNode, const KBspSegment2& zSegment, int iDepth);

    // Cell geometry.
    KBspSegment2 GetLineSegment(const KBspLine2& zLine) const;
    KBspSegment2 ClipSegmentByPath(const KBspSegment2& zSegment, const KBspPathStep* pzStepBegin,
                                   const KBspPathStep* pzStepEnd, bool* pbDisappeared) const;
    bool GetNodeSegment(KBspNode2* pNode, const std::vector<KBspPathStep>& vzPath, KBspSegment2* pzOut) const;
    bool GetPartitionSegment(const KBspNode2* pNode, const std::vector<KBspPathStep>& vzPath, size_t nFixed,
                             KBspSegment2* pzOut) const;

    // Partition. The results are new nodes of this tree or shared leaves.
    void PartitionTree(const KBspLine2& zLine, KBspTree2& zFront, KBspTree2& zBack);
    void PartitionNodeWithoutRecursion(const KBspNode2* pNode, const KBspSegment2& zSplitter, KBspNode2** ppFront,
                                       KBspNode2** ppBack, std::vector<KBspPathStep>& vzPath, size_t nFixed);

    // Booleans and upkeep. An empty tree is the empty region.
    void Union(const KBspTree2& zOther);
    void UnionNodeNoRec(KBspNode2* pNode, const KBspNode2* pOther, std::vector<KBspPathStep>& vzPath,
                        KBspNode2** ppSlot);
    void Intersection(const KBspTree2& zOther);
    KBspNode2* IntersectionNode(KBspNode2* pNode, const KBspNode2* pOther, std::vector<KBspPathStep>& vzPath);
    void Condense();
    KBspNode2* CondenseRec(KBspNode2* pNode);
    KBspNode2* CopyNodeRec(const KBspNode2* pNode, bool bKeepSegment);
    void GetBoundarySegments(std::vector<KBspSegment2>& vzOut);
    void Rebuild();

    // Queries: -1 inside, 1 outside, 0 on the boundary.
    int ClassifyPoint(double dTol, const double adPoint[2], double* pdDistance) const;
    void ClassifySegment(double dTol, const double adStart[2], const double adEnd[2], bool* pbIn, bool* pbOut,
                         bool* pbOn) const;
    void ClassifySegmentRec(double dTol, const KBspNode2* pNode, const double adOrigin[2], const double adDir[2],
                            double dTMin, double dTMax, bool* pbIn, bool* pbOut, bool* pbOn) const;
    bool RayIntersect(const double adOrigin[2], const double adDir[2], double dTMin, double dTMax,
                      double* pdT) const;

    // Text dump. The writers return false when the file cannot be written.
    bool WriteBspTree(const char* acPath) const;
    static void WriteBspNode(std::ostream& os, const KBspNode2* pNode);
    static void WriteBspLine(std::ostream& os, const KBspLine2& zLine);
    static void WriteBspPolygon(std::ostream& os, const KBspSegment2& zSegment);
    void ReadBspTree(const char* acPath);
    KBspNode2* ReadBspNode(const char* acLine, std::istream& is);
    static void ReadBspPolygon(const char* acLine, KBspSegment2* pzOut);
    bool PrintStatistics(const char* acPath) const;
    bool PrintPathToPoint(const char* acPath, const double adPoint[2]) const;
    static void PrintSegment(std::ostream& os, const KBspSegment2& zSegment);
    // Every partition segment (computed and cached on the way) as a line
    // edge of the current body, or of a new one, written to a neutral file
    // and deleted again; logged, never thrown.
    void DebugBspTreeInQox(const char* acPath, bool bWithVertices);
    // The cells of the inside leaves as polygons at z = 0 (a cell of two
    // sides or fewer gives none), written as OBJ text.
    void WriteInsidePolygons(const char* acPath) const;
    using Xy = std::array<double, 2>;
    std::vector<std::vector<Xy>> GetInsideCells() const;

private:
    enum MergeKind { MERGE_UNION, MERGE_INTERSECTION };
    void MergeNodeNoRec(MergeKind eKind, KBspNode2* pNode, const KBspNode2* pOther,
                        std::vector<KBspPathStep>& vzPath, KBspNode2** ppSlot);
    void ExtendBoxBy(const KBspTree2& zOther);
    void CollectBoundary(std::vector<KBspSegment2>& vzOut, bool bTrimmed);
    void TrimToBoundary(std::vector<KBspSegment2>& vzChord) const;
    void ClassifySegmentDepth(double dTol, const KBspNode2* pNode, const double adOrigin[2], const double adDir[2],
                              double dTMin, double dTMax, bool* pbIn, bool* pbOut, bool* pbOn, int iDepth) const;

    double m_dTol;
    KBspNode2* m_pRoot;
    double m_adBoxMin[2];
    double m_adBoxMax[2];
    bool m_bOption;
    KBspNode2Allocator m_zNodeAllocator;
};

template <class T>
T& PartitionStack<T>::top()
{
    if (nCount == 0) {
        KxuRuntimeError e("!empty()", __FILE__, __LINE__);
        KxuErrorLog::ErrorPush("PartitionStack::top", e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        throw e;
    }
    return nCount <= INLINE ? aInline[nCount - 1] : aOverflow.back();
}

template <class T>
void PartitionStack<T>::pop()
{
    if (nCount == 0) {
        KxuRuntimeError e("!empty()", __FILE__, __LINE__);
        KxuErrorLog::ErrorPush("PartitionStack::pop", e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        throw e;
    }
    if (nCount > INLINE)
        aOverflow.pop_back();
    --nCount;
}

} // namespace vuq

#endif
