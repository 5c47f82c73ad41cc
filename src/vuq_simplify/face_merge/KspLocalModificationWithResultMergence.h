// The frame of a local modification whose result is merged back into the
// body: every face the change touches is first copied into a twin in the
// same body, the change works on the twins, and afterwards each original
// is rebuilt from itself and what became of its twin and merged with its
// mergeable neighbours. A derived class supplies only the change.
#ifndef KSP_LOCAL_MODIFICATION_WITH_RESULT_MERGENCE_H
#define KSP_LOCAL_MODIFICATION_WITH_RESULT_MERGENCE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"

#include <cstdint>
#include <map>

class KspLocalModificationWithResultMergence {
public:
    // Throws "ax_InitMappingArray" when the mapping array cannot be made.
    KspLocalModificationWithResultMergence();
    KspLocalModificationWithResultMergence(const KspLocalModificationWithResultMergence&) = delete;
    KspLocalModificationWithResultMergence& operator=(const KspLocalModificationWithResultMergence&) = delete;
    // Deletes the faces the element groups still hold (the twins after a
    // failed change) and the groups' registry.
    virtual ~KspLocalModificationWithResultMergence();

    // The change; reports failure by throwing.
    virtual void ModifyGeometry() = 0;

    // The merge of the rebuilt faces with their mergeable neighbours; on
    // after construction.
    void SetMergeAroundResult(bool bMerge) { m_bMergeAroundResult = bMerge; }
    bool GetMergeAroundResult() const { return m_bMergeAroundResult; }

    // ModifyGeometry, then MergeResult. 0; 99 when either throws (logged).
    int DoAllProcess();

    // For ModifyGeometry: registers the face (copies it into its twin) when
    // the merge is off, or when the edge has more than one face and the face
    // is not registered yet, and answers the twin's copy of the edge, or the
    // edge itself when no twin copied it. Throws on failure.
    AX_ELEMENT* GetCorrespondingEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace);

    // The merge-back phase. Throws on failure.
    void MergeResult();

    // A registered face with its element group (the twin and, after the
    // change, what became of it).
    struct Entry {
        AX_ELEMENT* pzFace;
        AX_ELEMENT* pzGroup;
    };
    // Keyed by the face's id as it was at registration, so the walk goes by
    // id and needs no live handle to order the entries.
    using Registry = std::map<int32_t, Entry>;
    const Registry& GetRegistry() const { return m_mRegistry; }
    AX_MAPPING_ARRAY* GetMappingArray() const { return m_zMapping.Get(); }

private:
    void RebuildFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzGroup, const double adTol[3], double dAngle);

    Registry m_mRegistry;
    KelAutoMappingArrayPtr m_zMapping;
    bool m_bMergeAroundResult = true;
};

#endif
