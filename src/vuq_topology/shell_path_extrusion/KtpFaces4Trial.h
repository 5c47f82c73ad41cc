// A face-changing operation run on copies of the faces, so that it can fail
// or be rejected without touching the model. SetTargetFaces copies the
// faces (no face use, with their non-assembly attributes); the subclass
// changes the copies in ModifyGeometry and may refuse the result in
// CheckResult; only then UpdateResult puts whatever the copies became into
// the originals' shells, stitches it to the neighbours through the
// originals' boundary edges and deletes the originals. Otherwise the
// destructor deletes what the copies became.
//
// Faces and boundary edges are followed through the operation by
// one-element temporary groups (one per original face, copy, original
// boundary edge and copied boundary edge): whatever carries a copy's group
// afterwards is that copy's result, however the subclass changed it.
//
// From SetTargetFaces to the destructor the model's merge-shell flag of
// edge stitching is 2; the destructor sets the value found before again.
#ifndef KTP_FACES_4_TRIAL_H
#define KTP_FACES_4_TRIAL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/list_types/KevAutoRestoreValue.h"

#include "mox_utility/base/KxuNonCopyable.h"

#include <map>
#include <memory>
#include <vector>

class KtpFaces4Trial : public KxuNonCopyable {
public:
    // Raises "ax_InitMappingArray" when the mapping array cannot be made.
    KtpFaces4Trial();
    // Never throws; failures are logged ("failed in destructor").
    ~KtpFaces4Trial() override;

    // Copies the n faces ("nFace > 0") into the current body and records
    // the pairs of groups, and those of the face set's boundary edges that
    // bound faces outside it. Logs under its name and raises on failure; what
    // was recorded by then goes with the destructor.
    void SetTargetFaces(int nFace, AX_ELEMENT* const* apzFace);
    // Finds the copy of a face, edge or vertex by its original.
    AX_MAPPING_ARRAY* GetMappingArray() const { return m_pMappingArray.Get(); }

    // ModifyGeometry, then, when it and CheckResult agree, UpdateResult. 0
    // when it ran to the end, whether or not the result was taken over; 99
    // after an exception (logged; passes of UpdateResult done stay done).
    int DoAllProcess();
    // True after DoAllProcess took a result over.
    bool HasResult() const { return m_bResult; }

    // The faces that carry the copies' (originals') groups, pair by pair in
    // the order of the originals' groups. Raise "ax_GetAttrAllElements".
    void CollectNewFace(std::vector<AX_ELEMENT*>& vecFace) const;
    void CollectOrgFace(std::vector<AX_ELEMENT*>& vecFace) const;

protected:
    // The operation on the copies; true when it produced a result.
    virtual bool ModifyGeometry() = 0;
    // Whether the result may replace the originals.
    virtual bool CheckResult() { return true; }

    // The new faces take face uses in the shells of their originals (with
    // the original face use's direction) and the originals' attributes,
    // their boundary edges are stitched to the originals', they leave their
    // groups, and the originals are deleted (an original that cannot be is
    // reported). Every list is read first; a failure before the new faces
    // leave their groups takes their face uses back. Raises on failure.
    void UpdateResult();

private:
    using GroupMap = std::map<AX_ELEMENT*, AX_ELEMENT*, KelCompareIdElementPtr>;

    void CollectFaces(bool bNew, std::vector<AX_ELEMENT*>& vecFace) const;

    // Original's group -> copy's group.
    GroupMap m_mapFacePair;
    KelAutoMappingArrayPtr m_pMappingArray;
    GroupMap m_mapEdgePair;
    bool m_bResult = false;
    // Holds the merge-shell flag at 2 from SetTargetFaces on.
    std::unique_ptr<vuq::KevAutoRestoreFlagToMergeShellInStitchEdges> m_pMergeShellFlag;
};

#endif
