// The edit level of the triangle storage: edit scopes with their section
// hold and dirty-element caches, the list forms of adjacency and their
// normalisation, external-reference slots, the choice and splitting of the
// section that receives a new element, and the primitive editing operations
// with their change record. No operation throws on bad input.
#ifndef KXM_EP_MULTI_TRIANGLE_BASE_WITH_PRIMITIVE_OPERATION_H
#define KXM_EP_MULTI_TRIANGLE_BASE_WITH_PRIMITIVE_OPERATION_H

#include "mox_model/ooc/KxmEpMultiTriangleBaseWithPrimitiveAccess.h"
#include "mox_model/ooc/KxmEpScratchMemory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace mox {

class KxmEpSection;

// Elements touched by an edit, per section, in 64 buckets of local index.
class KxmEpDirtyElementCache {
public:
    KxmEpDirtyElementCache();
    void MarkDirty(int64_t iSection, uint16_t iLocal);
    // All: every bucket empties; else the two recent sections of each
    // bucket stay.
    void Reset(bool bAll);
    int32_t GetCount() const { return m_nCount; }

    struct Bucket {
        int64_t aiRecent[2];
        std::vector<uint16_t>* apvRecent[2];
        std::map<int64_t, std::vector<uint16_t>> mapSection;
    };
    Bucket m_aBucket[64];

private:
    int32_t m_nCount;
};

// The triangles of a fresh creation, grouped by the section that receives
// them: group s runs from viGroupStart[s] to viGroupStart[s + 1] (one entry
// per section and one more). Corners are vertex numbers counted section by
// section in local order (local vertex l of section s is number l - 1 plus
// the primaries of the sections before s). A group built in one pass gives
// its j-th triangle local index j of its section. vnCorner, when not empty,
// holds the number of corners of each vertex (released once read).
struct KxmEpBulkTriangles {
    std::vector<int64_t> viGroupStart;
    KxmEpScratchVector<int32_t> viCorner;
    std::vector<int32_t> vnCorner;
    // Optional, 6 per section: the bounds (min x y z, max x y z) of the
    // vertex records its rows hold, taken in row order as the box scan
    // takes them. With them a build of every section forms the boxes.
    std::vector<float> vfVertexBound;
};

class KxmEpMultiTriangleBaseWithPrimitiveOperation : public KxmEpMultiTriangleBaseWithPrimitiveAccess {
public:
    enum : int32_t { SectionElementLimit = 29500 };

    KxmEpMultiTriangleBaseWithPrimitiveOperation();
    ~KxmEpMultiTriangleBaseWithPrimitiveOperation() override;

    // Redistributes the elements of split section iSection into its two new
    // sections.
    virtual bool OnSectionsAdded(int64_t iSection, int64_t iFirst, int64_t iSecond) = 0;
    virtual bool IsEqualToPrimitiveOperation(const KxmEpMultiSection& other) const { return IsEqualTo(other); }

    // ---- editing (each inside an edit scope; false after the hook) ----
    bool AddVertex(const float* afPoint, int64_t* piVertex);
    bool AddTriangle(const int64_t* aiVertex, int64_t* piTriangle);
    bool DeleteTriangle(int64_t iTriangle);
    bool DeleteVertex(int64_t iVertex);
    bool FlipTriangle(int64_t iTriangle);
    bool SetVertexPosition(const float* afPoint, int64_t iVertex);
    // The creator's fast way to the result of adding each group's triangles
    // with AddTriangle in one edit scope per section, under the creator's
    // hold and bulk-loading flag: the same records, references, cursors and
    // external tables, built from sides paired once. The storage must hold
    // only its primary vertices. Builds the leading sections and stops
    // before the first that needs the general path (a split, a partial
    // normalisation, a degenerate triangle; none at all with a change
    // record), leaving the storage as AddTriangle would have left it there;
    // the number of sections built. Each built section's rows are sized to
    // what it takes.
    int64_t BulkAddTriangles(KxmEpBulkTriangles& zInput);

    // ---- change record ----
    bool StartChangeRecord(int32_t nLimit);
    // True when the record was still recording; the sets get its contents.
    bool StopChangeRecord(std::set<int64_t>* psetVertex, std::set<int64_t>* psetEdge, std::set<int64_t>* psetTriangle);
    void InvalidateChangeRecord();
    // Invalidates the record and prepares every section for writing; the
    // number of sections.
    int64_t PrepareForTransform();
    bool IsRecordingChanges() const { return m_zRecord.bRecording; }

    bool DeleteVertexRecord(int64_t iSection, int64_t iLocal);
    bool DeleteEdgeRecord(int64_t iSection, int64_t iLocal);
    bool DeleteTriangleRecord(int64_t iSection, int64_t iLocal);

    // ---- scopes, holds and normalisation ----
    void AcquireSectionHold();
    void ReleaseSectionHold();
    int32_t GetEditScopeDepth() const { return m_nScopeDepth; }
    int32_t GetSectionHoldCount() const { return m_nHoldCount; }
    bool NormaliseAdjacency(bool bAll);
    bool CountVertexFan(int64_t iVertex, int64_t iStartEdge, int32_t* pnEdge, bool* pbNonManifold) const;
    KxmEpDirtyElementCache* GetDirtyCache(int iCache);
    // Frees the caches while no scope is open (made again on demand).
    void FreeDirtyCaches();

    // ---- external slots and section placement ----
    // The slot number s (the reference is -s); 0 when the table is full.
    uint16_t AllocateExternalSlot(KxmEpSection* pzSection, int64_t iId);
    void FreeExternalSlot(KxmEpSection* pzSection, int32_t iSlot);
    bool GetSectionWithRoom(const float* afPoint, int64_t iStart, int64_t* piSection);
    // Splits a leaf into two new sections; the same as SplitLeafSection.
    bool SplitSection(int64_t iSection);
    bool SplitLeafSection(int64_t iSection);
    bool HasRoom(const KxmEpSection& zSection) const;

protected:
    friend class KxmEpMultiTriangleEditScope;

    // Called before an edit that adds, removes or moves primitives and so
    // changes primitive order; numbering kept above this level is dropped.
    virtual void OnPrimitiveOrderChange() {}

    void ResetChangeRecord();
    void RecordChange(int iKind, int64_t iId);
    // List forms.
    bool MakeVertexListForm(const KxmEpPrimitiveRef& zVertex);
    void MakeEdgeListForm(const KxmEpPrimitiveRef& zEdge);
    bool SetEdgeSingleTriangle(const KxmEpPrimitiveRef& zEdge, int64_t iTriangle);
    bool EncodeReference(KxmEpSection* pzSection, int64_t iSection, int64_t iId, int16_t* piRef);
    void FreeReference(KxmEpSection* pzSection, int16_t iRef);
    bool AddEdgeToVertexList(const KxmEpPrimitiveRef& zVertex, int64_t iEdge);
    bool RemoveEdgeFromVertexList(const KxmEpPrimitiveRef& zVertex, int64_t iEdge);
    bool AddTriangleToEdgeList(const KxmEpPrimitiveRef& zEdge, int64_t iTriangle);
    bool RemoveTriangleFromEdgeList(const KxmEpPrimitiveRef& zEdge, int64_t iTriangle);
    bool SetVertexEdgeField(const KxmEpPrimitiveRef& zVertex, int64_t iValue);
    bool HasSingleTriangle(const KxmEpPrimitiveRef& zEdge) const;
    // The local index of the master's copy in a section, made when missing;
    // KXM_EP_SLOT_FULL on failure.
    uint16_t GetOrCreateVertexCopy(const KxmEpPrimitiveRef& zMaster, int64_t iSection);
    // Writes a position to one vertex record.
    void WritePosition(KxmEpSection* pzSection, uint16_t iLocal, const float* afPoint);
    // Finishes the edit of every changed section.
    void FinishSections();

private:
    bool AddTriangleFull(const KxmEpPrimitiveRef (&azMaster)[3], int64_t t, const KxmEpPrimitiveRef& zTriangle);
    bool AddTriangleFast(const KxmEpPrimitiveRef (&azMaster)[3], int64_t t, const KxmEpPrimitiveRef& zTriangle);
    bool FinishTriangle(const KxmEpPrimitiveRef (&azMaster)[3], const int64_t (&aiSide)[3],
                        const KxmEpPrimitiveRef& zTriangle);
    bool CreateSideEdge(int64_t iSection, int64_t iSmaller, int64_t iLarger, int64_t t, int64_t* piEdge);
    bool DeleteTriangleImpl(int64_t iTriangle);
    void RecordStar(int64_t iVertex, int64_t iExceptTriangle);
    bool NormaliseEdge(const KxmEpPrimitiveRef& zEdge);
    bool NormaliseVertex(const KxmEpPrimitiveRef& zVertex);
    bool FindLeaf(const float* afPoint, int64_t iStart, int64_t* piLeaf) const;

    struct ChangeRecord {
        bool bRecording = false;
        bool bInvalidated = false;
        int32_t nLimit = 0;
        int32_t nCount = 0;
        std::set<int64_t> aset[3];
    };

    std::unique_ptr<KxmEpDirtyElementCache> m_apzCache[2];
    int32_t m_nScopeDepth;
    int32_t m_nHoldCount;
    ChangeRecord m_zRecord;
};

// Opens an edit of a multi-triangle for its life; the outermost scope
// normalises the adjacency when it closes.
class KxmEpMultiTriangleEditScope {
public:
    explicit KxmEpMultiTriangleEditScope(KxmEpMultiTriangleBaseWithPrimitiveOperation* pzStorage);
    KxmEpMultiTriangleEditScope(const KxmEpMultiTriangleEditScope&) = delete;
    KxmEpMultiTriangleEditScope& operator=(const KxmEpMultiTriangleEditScope&) = delete;
    ~KxmEpMultiTriangleEditScope();

private:
    KxmEpMultiTriangleBaseWithPrimitiveOperation* m_pzStorage;
    bool m_bHolds;
};

} // namespace mox

#endif
