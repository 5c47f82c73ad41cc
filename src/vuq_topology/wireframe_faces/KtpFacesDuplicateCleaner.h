// The cleaner of one group of faces of a body that overlap each other
// wholly or in part. It never edits the given (original) faces while it
// works: the constructor copies them, and every face and every boundary
// edge is tracked through a one-element temporary group that stays with the
// element and the pieces later edits make of it. A copy group goes with
// each copy (and every new face made from it), an original group with each
// original face; boundary edges of the originals and their copies get an
// edge group each.
//
// Driver's order: construct, DoAllProcess, then on success read the
// removed-face count and the same-direction duplicate groups (and, for
// EXTRACT_PARTLY_DUPLICATE_FACE, the extracted copies); destroy. A cleaner
// that did not produce a result discards its copies when it goes (unless it
// extracts), so the body keeps exactly its original faces; with
// bCleanOrgFace their vertices are then split by loops and tangent curves
// joined.
//
// For its whole life the model's merge-shell flag of edge stitching is 2.
// Sets and maps of groups and faces are ordered by element id.
#ifndef KTP_FACES_DUPLICATE_CLEANER_H
#define KTP_FACES_DUPLICATE_CLEANER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/list_types/KevAutoRestoreValue.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_utility/base/KxuNonCopyable.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class KtpFacesDuplicateCleaner : public KxuNonCopyable {
public:
    // Merge options.
    enum : int {
        REMOVE_DUPLICATE_FACE = 0,
        KEEP_ONE_OF_OPPOSITE_FACES = 1,
        PAINT_DUPLICATE_FACE = 2,
        // Of each pair of duplicate copies keep one, delete the others and
        // leave the kept copies for the caller; the originals stay.
        EXTRACT_PARTLY_DUPLICATE_FACE = 3,
    };

    using ElementSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;
    using ElementMap = std::map<AX_ELEMENT*, AX_ELEMENT*, KelCompareIdElementPtr>;
    using FacePairs = std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;

    // vecOrgFace must hold a face ("nFace > 0"). psetGivenDupFaceWithSameDir
    // may be null. The colour records, when given, must outlive the
    // cleaner. bCleanOrgFace forces bCheckDirection; a merge option other
    // than 3 becomes 0 when the originals are not to be cleaned. Failures
    // are logged under the constructor's name and raised; what the
    // constructor made by then is taken away again.
    KtpFacesDuplicateCleaner(double dTol, const double adMeshTol[2], bool bCleanOrgFace, bool bCheckDirection,
                             bool bSkipExactClean, const ElementSet* psetGivenDupFaceWithSameDir,
                             const std::vector<AX_ELEMENT*>& vecOrgFace, const ElementSet& setLimitedFace,
                             const FacePairs& vecPairFace, AX_ELEMENT* pzAttrToRemovePriority, int fMergeOption,
                             const AX_MATERIAL_COLOR* pColorOfDupFace, const AX_MATERIAL_COLOR* pColorOfOtherPart);
    // Never throws; failures inside are logged ("failed in destructor").
    ~KtpFacesDuplicateCleaner() override;

    // The cleaning run: the geometry step and, unless extracting, the
    // result put in place of the originals. 0; 99 after an exception (the
    // copies then go with the cleaner).
    int DoAllProcess();

    // The given same-direction groups, then those this run found.
    void GetAllDupFaceWithSameDirSet(ElementSet& setGroup) const;
    // Merge option 3 only ("m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE"):
    // every face that carries a copy group.
    void ExtractPartlyDupFace(ElementSet& setFace) const;

    // The new faces: per copy group in key order, the faces that carry it;
    // with bLimited only the groups of the restricted originals.
    void CollectNewFaceImpl(std::vector<AX_ELEMENT*>& vecFace, bool bLimited) const;
    std::vector<AX_ELEMENT*> CollectNewFace() const;
    // The original faces, in the order of the copy groups.
    void CollectOrgFace(std::vector<AX_ELEMENT*>& vecFace) const;
    // The original face of a new face; null when the face carries no copy
    // group or its original group is not carried by exactly one face.
    AX_ELEMENT* GetOriginalFace(AX_ELEMENT* pzFace) const;
    // The original (copy) edge groups the edge carries, in the edge's order.
    // The count is required ("pnAttr != 0"); the array (optional) is the
    // caller's, freed with ax_free.
    void GetOrgEdgeAttribute(AX_ELEMENT* pzEdge, int* pnAttr, AX_ELEMENT*** ppzAttr) const;
    void GetNewEdgeAttribute(AX_ELEMENT* pzEdge, int* pnAttr, AX_ELEMENT*** ppzAttr) const;

    // Tidies the originals that stay: their vertices split by the loops that
    // meet there, tangent-continuous curves joined. 0; 99.
    int CleanOrgFaces();

    // Element-modify callbacks; the user data is a std::set<int32_t> of ids.
    // A face gives its id; a vertex the ids of its edges; an edge those of
    // its vertices' edges, or (with the vertexless form) its own id when it
    // has no vertex. 0; 99.
    static int FaceModifyCB(AX_ELEMENT* pzFace, void* psetModifiedFaceIdentifiers);
    static int VertexModifyCB(AX_ELEMENT* pzVertex, void* psetModifiedEdgeIdentifiers);
    static int EdgeModifyCB(AX_ELEMENT* pzEdge, void* psetModifiedEdgeIdentifiers);
    static int EdgeModifyCBWithVertexlessEdge(AX_ELEMENT* pzEdge, void* psetModifiedEdgeIdentifiers);

    // The exact duplicates among the new faces, dealt with by the merge
    // option: removed after their free edges were stitched to each other
    // (0), one of two kept with the other's groups (1), painted (2), or,
    // of each pair, the first kept and every other new face deleted (3).
    // Duplicates whose originals face the same way stay and form a
    // same-direction group. bProcessed becomes true when the run changed or
    // marked anything the caller must keep. Failures are logged and raised.
    void CleanFacesDuplicateExactly(bool& bProcessed);
    // Stitches the edges that lie on only one of the two faces, with model
    // tolerances 0, 5 and 6 at dTol meanwhile. 0; 99.
    static int Stitch2Faces(double dTol, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2);
    // The bridge edges (an edge used twice by one loop) of a face removed. A
    // failed removal is logged and counts as done, except under an interrupt:
    // then 1. 99 after an exception.
    static int RemoveBridgeInFace(AX_ELEMENT* pzFace);
    // The same for each face still found by id in the faces' common body; 33
    // when one failed under an interrupt; 99.
    static int RemoveBridgeInFaces(int nFace, AX_ELEMENT* const* apzFace);

    int GetRemovedFaceCount() const { return m_nRemovedFace; }
    bool IsProcessed() const { return m_bProcessed; }

private:
    // The one-element group of a face, cached by face id; null (logged) when
    // the id cannot be read.
    static AX_ELEMENT* st_GetTempFaceGroup(AX_ELEMENT* pzFace, std::map<int32_t, AX_ELEMENT*>& mapFaceIdToAttr);
    static int st_EdgeModifyCBImpl(AX_ELEMENT* pzEdge, bool bKeepVertexless, void* psetModifiedEdgeIdentifiers);

    void Build(const ElementSet* psetGivenDupFaceWithSameDir, const std::vector<AX_ELEMENT*>& vecOrgFace,
               const ElementSet& setLimitedFace, const FacePairs& vecPairFace);
    void GetEdgeAttribute(AX_ELEMENT* pzEdge, bool bOrg, int* pnAttr, AX_ELEMENT*** ppzAttr) const;
    // The destructor's undo: copies deleted (not for merge option 3), the
    // originals tidied when they stay, the groups deleted.
    void Discard();
    // Whether the originals of two duplicate new faces face the same way.
    bool IsSameDirection(const double adTol[3], AX_ELEMENT* pzFaceR, AX_ELEMENT* pzFaceS) const;
    void ReportSameDirection(AX_ELEMENT* pzFaceR, AX_ELEMENT* pzFaceS) const;

protected:
    // The first step of the run: the copies' edges united into one wire
    // frame, bridges removed, each copy divided along the edges of the
    // copies it overlaps, curve ends fitted and short edges and slivers
    // removed, then the exact duplicates cleaned. Sets the processed flag
    // when the run has a result to keep; raises on failure.
    void ModifyGeometry();
    // When processed: the new faces put into the shells of their originals
    // and stitched to the edges that bounded them, then the originals
    // deleted, copy group by copy group. Replacing the originals under merge
    // option 0, ValidateSolid may cancel first. Face uses added before a
    // failure are taken away again. Raises on failure.
    void UpdateResult();
    // The new faces checked edge by edge, the edge configurations that
    // duplicate removal leaves repaired; the result cancelled (processed
    // false, no face removed) where an edge would become free or
    // non-manifold or a new boundary edge strays from its original.
    void ValidateSolid();

    // The run's steps use these too.
    double m_dTol;
    double m_adMeshTol[2];
    bool m_bCleanOrgFace;
    bool m_bCheckDirection;
    bool m_bSkipExactClean;
    ElementMap m_mapNewToOrgFaceAttr;
    std::map<int32_t, AX_ELEMENT*> m_mapFaceIdToAttr;
    ElementSet m_setLimitedNewFaceAttr;
    KelAutoMappingArrayPtr m_pMappingArray;
    ElementMap m_mapOrgToNewEdgeAttr;
    ElementSet m_setDupFaceWithSameDirAttr;
    ElementSet m_setGivenDupFaceWithSameDirAttr;
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> m_vecPairFaceAttr;
    bool m_bProcessed = false;
    int m_nRemovedFace = 0;
    AX_ELEMENT* m_pzAttrToRemovePriority;
    int m_fMergeOption;
    const AX_MATERIAL_COLOR* m_pColorOfDupFace;
    const AX_MATERIAL_COLOR* m_pColorOfOtherPart;
    vuq::KevAutoRestoreFlagToMergeShellInStitchEdges m_zMergeShellFlag;
};

#endif
