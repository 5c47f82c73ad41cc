// A binary space partition tree over the planar convex polygons of
// tessellated faces. The polygons live in a pool the tree owns; nodes hold
// pool indices. A partition node carries the plane of one chosen polygon,
// the polygons lying in that plane and a front and a back subtree; a leaf
// lies on the front (outside) or the back (inside) of its parent's plane.
// One tree stays on one thread.
#ifndef K_BSP_TREE_H
#define K_BSP_TREE_H

#include "vuq_mesh/bsp_tree/KBspNodeType.h"
#include "vuq_mesh/planar_bsp/KBspTree2.h"
#include "vuq_mesh/polygon/KPolygon.h"

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vuq {

class KBspPolygonPool;
class KBspPolygonFace;

class KBspNode3 {
public:
    virtual ~KBspNode3() = default; // the polygon list only, never the children

    int32_t eType = KBSP_NODE_TYPE_PARTITION;
    KBspNode3* pFront = nullptr;
    KBspNode3* pBack = nullptr;
    std::vector<int32_t> aiPolygon;
    KBspPlane plane{};
};

struct KBspBuildOption {
    bool bByVolume = false;
    double adTolMesh[2] = {0, 0};
    int32_t bFirstPlane = 0;
    int32_t bSortByArea = 0;
};

// Counters of WriteStatistics: nodes, partition nodes, leaves, polygons,
// (unused), polygons by vertex count 1..9, greatest depth.
using KBspStatistics = int32_t[15];

class KBspTree;

// The projection plane of a visibility query and the union of the
// projections drawn so far.
struct KBspViewContext {
    // D is normalised; dTol2D <= 0 keeps 0.005.
    KBspViewContext(const double adViewDir[3], double dTolRegion, double dTolPlanar);
    double adDir[3];
    double adAxisU[3];
    double adAxisV[3];
    double dTol2D;
    KBspTree2 region;
};

struct KBspVisibleNode {
    const KBspTree* pzTree;
    const KBspNode3* pzNode;
    bool bNotEdgeOn;
};

struct KBspVisibleQuery {
    std::vector<KBspVisibleNode> aNode;
    std::vector<int32_t> aiVisible;
    std::vector<int32_t> aiRoughVisible;
    double dTolParallel = 1e-6;
    double adDir[3] = {0, 0, 1};
    double dTolRegion = 1e-6;
    double dTol2D = 0;
    bool bFrontOnly = false;
    const std::set<int32_t>* pForceFaceId = nullptr;
    const std::set<int32_t>* pSkipFaceId = nullptr;
    const std::set<int32_t>* pFrontForceFaceId = nullptr;
};

// Convexity of an edge between forced faces, once per query.
using KBspEdgeCache = std::map<AX_ELEMENT*, bool>;

class KBspTree {
public:
    // dTol > 0 is the tree's tolerance, else 1e-4.
    explicit KBspTree(double dTol);
    KBspTree(const KBspTree&) = delete;
    KBspTree& operator=(const KBspTree&) = delete;
    virtual ~KBspTree();

    // --- building ---
    // Over the whole tessellated body holding the element.
    bool BuildBspTree(AX_ELEMENT* pzElement, const KBspBuildOption& zOption);
    // Over a list of faces (or, with bByVolume, the volume of the first).
    // false, tree untouched, for an empty list or a first face without a
    // face use in the volume mode.
    bool BuildBspTreePB(const std::vector<AX_ELEMENT*>& vpzFace, const KBspBuildOption& zOption,
                        bool bPreProcess = true, bool bProgress = false, const int aiProgressRange[2] = nullptr,
                        bool bAttachMesh = false);
    // Over every polygon now in the pool, with an explicit stack; lists of
    // more than 16 polygons may also be cut across a coordinate axis where
    // that cuts no polygon, those of more than 64 where that scores better
    // than the polygons' planes. The
    // old tree is freed first; an interrupt frees the partial tree, leaves
    // the root null and answers false.
    bool BuildBspTreePB(bool bFirstPlane, bool bSortByArea, bool bProgress = false,
                        const int aiProgressRange[2] = nullptr);
    // The same by recursion, depth-capped at 5000; false for any failure,
    // the tree then unchanged.
    bool BuildBspTreePBRec(bool bFirstPlane, bool bProgress, const int aiProgressRange[2]);

    struct ProgressRecord {
        bool bProgress = false;
        int iFrom = -1;
        int iTo = -1;
        int nTotal = 0;
    };
    KBspNode3* BuildBspNodeRec(int eSide, const std::vector<int32_t>& aiPolygon, int iDepth, bool bFirstPlane,
                               const ProgressRecord& zProgress);
    bool PickSplittingPlane(double dTol, const std::vector<int32_t>& aiPolygon, KBspPlane* pPlane,
                            int* piSelectedIdx, bool bFirstPlane);
    void ClassifyPolygonToPlane(const std::vector<int32_t>& aiPolygon, const KBspPlane& zPlane, int iSelectedIdx,
                                std::vector<int32_t>& aiFront, std::vector<int32_t>& aiBack,
                                std::vector<int32_t>& aiCoplanar);
    void SortPolygonByArea(std::vector<int32_t>& aiPolygon);
    void StoreSliverFace(const std::vector<AX_ELEMENT*>& vpzFace);
    bool IsSliverFace(AX_ELEMENT* pzFace) const;
    int32_t GetPolygonFaceId(int iPolygon) const;
    int ExtractPolygon(int iPolygon, KPolygon* pzPolygon) const;

    // Fill an empty pool from a face list, from the body of an element, or
    // from a volume (the pool's own tessellations).
    static void Tessellate(KBspPolygonPool& zPool, const std::vector<AX_ELEMENT*>& vpzFace,
                           const double adTolMesh[2], double dTol, bool bPreProcess, bool bAttachMesh);
    static void Tessellate(KBspPolygonPool& zPool, AX_ELEMENT* pzElement, bool bByVolume, const double adTolMesh[2],
                           double dTol, bool bAttachMesh);
    static void Tessellate(KBspPolygonPool& zPool, AX_ELEMENT* pzVolume, const double adTolMesh[2], double dTol,
                           bool bPreProcess, bool bAttachMesh);

    // --- point and ray queries ---
    // -1 inside, 1 outside, 0 on the boundary.
    int PointInSolid(double dTol, const double adPoint[3]) const;
    int PointInSolid(double dTol, const double adPoint[3], const KBspNode3* pzNode, bool* pbAmbiguous) const;
    // The first polygon met between t0 and t1 along P + t D. The rays take
    // model tolerance 1 from the tree (GetUnderflowTolerance), not from the
    // current model.
    bool RayIntersect(const double adP[3], const double adD[3], double dT0, double dT1, double* pdT,
                      AX_ELEMENT** ppzFace = nullptr, bool* pbFromFront = nullptr) const;
    bool RayIntersectNodeNonRec(const KBspNode3* pzNode, const double adA[3], const double adB[3], double adHit[3],
                                AX_ELEMENT** ppzFace, bool* pbFromFront) const;
    // The same by recursion; deeper than 10000 raises.
    bool RayIntersectNodeRec(const KBspNode3* pzNode, const double adA[3], const double adB[3], double adHit[3],
                             AX_ELEMENT** ppzFace, bool* pbFromFront, int iDepth) const;
    void IntersectLineAndBspTree(double dTol, const double adP[3], const double adD[3], double dTMin, double dTMax,
                                 std::set<double>& setT) const;
    void CalcLineSegIntersection(double dTol, const double adP[3], const double adD[3], double dTMin, double dTMax,
                                 bool* pbInside, double* pdInside, bool* pbOutside, double* pdOutside) const;
    bool IsLineSegIntersectOutside(double dTol, const double adP[3], const double adD[3], double dTMin,
                                   double dTMax, double* pdT) const;
    bool IsLineSegIntersectOtherSide(int eSide, const double adP[3], const double adD[3], double dT0, double dT1,
                                     double* pdT) const;
    bool RayIntersectSolid(const double adP[3], const double adD[3], double dT0, double dT1, double* pdT) const;

    // --- visibility along a direction D (pointing toward the viewer) ---
    // Faces are named by their element id; an id the pool does not hold
    // answers 0, no triangle or not visible, and is logged.
    bool IsTriVisible(const double aadVertex[3][3], const double aadNormal[3][3], const double adDir[3],
                      double dOffset) const;
    bool IsPolygonVisibleRough(int32_t iPolygon, const double adDir[3], double dOffset, bool bAnyOrientation) const;
    bool IsPolygonVisibleRough(const std::vector<KPoint3>& vPoint, const double adDir[3], double dOffset,
                               bool bAnyOrientation) const;
    bool IsFaceVisible(int32_t iFaceId, double dOffset, const double adDir[3], bool bOneWay) const;
    bool IsFaceUpside(int32_t iFaceId, double dAngleTol, const double adDir[3]) const;
    bool IsFaceParallel(int32_t iFaceId, double dAngleTol, const double adDir[3]) const;
    void GetUpsideFaceId(double dAngleTol, const double adDir[3], std::set<int32_t>& setFaceId) const;
    void GetStraightFaceId(double dAngleTol, double dOffset, double dOffsetType1, const KBspViewContext& zContext,
                           bool bSplit, std::set<int32_t>& setParallel, std::set<int32_t>& setVisible,
                           std::set<int32_t>& setHidden) const;
    void GetSliverFaceId(std::set<int32_t>& setFaceId) const;
    // Region method; false without a tree or when interrupted.
    bool GetVisiblePolygonSetPB(KBspVisibleQuery& zQuery, bool bProgress = false,
                                const int aiProgressRange[2] = nullptr) const;
    void GetVisibleSideFrontToBack(const KBspNode3* pzNode, KBspVisibleQuery& zQuery) const;
    void PushbackVisibleNode(const KBspNode3* pzNode, KBspVisibleQuery& zQuery) const;
    void GetVisiblePolygonSetInNode(KBspViewContext& zContext, bool bFrontOnly, const std::set<int32_t>* pForceFaceId,
                                    const std::set<int32_t>* pSkipFaceId, const std::set<int32_t>* pFrontForceFaceId,
                                    const KBspVisibleNode& zEntry, std::vector<int32_t>& aiVisible,
                                    std::vector<int32_t>& aiRoughVisible, KBspEdgeCache& mapEdgeCache) const;
    void ClassifyVisiblePolygon(int iSequence, int32_t iPolygon, KBspViewContext& zContext, bool bBackFacing,
                                const std::set<int32_t>* pForceFaceId, std::vector<int32_t>& aiVisible,
                                std::vector<int32_t>& aiRoughVisible, std::vector<int32_t>& aiScratch,
                                KBspEdgeCache& mapEdgeCache) const;
    void ClassifyParallelPolygon(int32_t iPolygon, const KBspViewContext& zContext, std::vector<int32_t>& aiList,
                                 bool* pbVisible = nullptr) const;
    void CheckPolygonVisible(int32_t iFaceId, int32_t iPolygon, const KBspViewContext& zContext,
                             const std::vector<KPoint2>& vProjected, double dHeight, bool bEdgeCheck,
                             const std::vector<int32_t>& aiReleasedEdgeId, int* piVisible, int* piOn,
                             int* piHidden) const;
    bool CheckPolygonHidden(const KBspViewContext& zContext, const std::vector<KPoint2>& vProjected) const;
    bool HasPolygonVisiblePart(const KBspViewContext& zContext, const std::vector<KPoint2>& vProjected) const;

    // Face mesh data of the pool by face id. Without a tessellation (or for
    // an unknown id) the counts are 0, a triangle is three -1 and a polygon
    // an empty list; vertices and normals then raise.
    int32_t GetFaceTriangleCount(int32_t iFaceId) const;
    std::array<int32_t, 3> GetFaceTriangle(int32_t iFaceId, int32_t iTriangle) const;
    const KPoint3& GetFaceVertex(int32_t iFaceId, int32_t iVertex) const;
    const KPoint3& GetFaceVertexNormal(int32_t iFaceId, int32_t iVertex) const;
    std::vector<int32_t> GetFacePolygonVertexIndex(int32_t iFaceId, int32_t iPolygon) const;
    int32_t GetFaceVertexCount(int32_t iFaceId) const;
    int32_t GetFacePolygonCount(int32_t iFaceId) const;

    // --- dump, reading and statistics ---
    // The whole tree as text; false when the file cannot be written.
    bool WriteBspTree(const std::string& strPath) const;
    void WriteBspNode(std::ostream& zOut, const KBspNode3* pzNode) const;
    void WriteBspPolygon(std::ostream& zOut, int iPolygon) const;
    static void WriteBspPolygon(std::ostream& zOut, const KPolygon& zPolygon);
    // Into an empty tree; raises on malformed text.
    void ReadBspTree(const std::string& strPath);
    KBspNode3* ReadBspNode(const std::string& strLine, std::istream& zIn);
    static KPolygon* ReadBspPolygon(const std::string& strLine);
    bool WriteStatistics(const std::string& strPath) const;
    void CollectStatistics(KBspStatistics aiStat, const KBspNode3* pzNode, int iDepth) const;
    void CollectPolygonIndex(std::set<int32_t>& setIndex) const;
    void PrintPolygonList(const std::vector<int32_t>* paiPolygon) const;
    // The listed pool polygons as an OBJ file, or with bEdges as a neutral
    // debug file of their side edges.
    void WritePolygonSet(const std::vector<int32_t>& aiPolygon, const std::string& strPath, bool bEdges = false) const;

    // --- accessors ---
    double GetTolerance() const { return m_dTol; }
    double GetUnderflowTolerance() const { return m_dUnderflowTol; }
    KBspNode3* GetRoot() const { return m_pRoot; }
    KBspPolygonPool* GetPolygonPool() const { return m_pPolygonData; }
    bool GetStoreSliverFace() const { return m_bStoreSliverFace; }
    void SetStoreSliverFace(bool b) { m_bStoreSliverFace = b; }
    bool GetExactPolygonTest() const { return m_bExactPolygonTest; }
    void SetExactPolygonTest(bool b) { m_bExactPolygonTest = b; }
    const std::set<int32_t>& GetSliverFaceIds() const { return m_aiSliverFaceId; }

private:
    struct BuildCache;
    // PickSplittingPlane, ClassifyPolygonToPlane and SortPolygonByArea over
    // the build's copy of the pool; bAxisPlanes lets the iterative build
    // also split long lists across an axis.
    bool PickPlane(BuildCache& zCache, double dTol, const int32_t* aiPolygon, size_t n, KBspPlane* pPlane,
                   int* piSelectedIdx, bool bFirstPlane, bool bAxisPlanes);
    bool PickAxisPlane(BuildCache& zCache, double dTol, const int32_t* aiPolygon, size_t n, KBspPlane* pPlane,
                       double* pdScore);
    size_t Distribute(BuildCache& zCache, const int32_t* aiPolygon, size_t n, const KBspPlane& zPlane,
                      int iSelectedIdx, bool bKeptSides, int32_t* aiBack, std::vector<int32_t>& aiFront,
                      std::vector<int32_t>& aiCoplanar);
    // Splits straddling polygon p, its pieces to the front list and to
    // aiBack from nBack on; returns the new back length.
    size_t SplitStraddling(BuildCache& zCache, int32_t p, const KBspPlane& zPlane, int32_t* aiBack, size_t nBack,
                           std::vector<int32_t>& aiFront);
    void DistributeToLists(BuildCache& zCache, const std::vector<int32_t>& aiPolygon, const KBspPlane& zPlane,
                           int iSelectedIdx, bool bKeptSides, std::vector<int32_t>& aiFront,
                           std::vector<int32_t>& aiBack, std::vector<int32_t>& aiCoplanar);
    void SortByArea(const BuildCache& zCache, std::vector<int32_t>& aiPolygon) const;
    KBspNode3* BuildNodeRec(BuildCache& zCache, int eSide, const std::vector<int32_t>& aiPolygon, int iDepth,
                            bool bFirstPlane, const ProgressRecord& zProgress);
    // A node of the tree's blocks.
    KBspNode3* NewNode(int32_t eType);
    // Takes the underflow tolerance of the current model, or a new model's.
    void KeepUnderflowTolerance();
    void FreeNodes();
    void ReplacePool();
    bool BuildFromPool(bool bFirstPlane, bool bSortByArea, bool bProgress, const int aiProgressRange[2]);
    // The pool face of an exact id; null (logged under acName) for none.
    const KBspPolygonFace* FindPoolFace(const char* acName, int32_t iFaceId) const;

    double m_dTol;
    KBspNode3* m_pRoot = nullptr;
    KBspPolygonPool* m_pPolygonData = nullptr;
    bool m_bStoreSliverFace = true;
    std::set<int32_t> m_aiSliverFaceId;
    bool m_bExactPolygonTest = false;
    // The underflow tolerance (model tolerance 1 of the ray queries) of the
    // model current when the tree was built or read, so that the queries
    // need no current model.
    double m_dUnderflowTol;
    // The iterative build makes its nodes in blocks that the tree frees
    // together (m_bNodesInBlocks); other nodes are freed one by one.
    std::vector<std::unique_ptr<KBspNode3[]>> m_vpzNodeBlock;
    size_t m_nNodeFree = 0;
    bool m_bNodesInBlocks = false;
};

} // namespace vuq

#endif
