// The trial work body of the removal of steps, general steps and grooves,
// the iso-edge deleter that keeps face-group borders, and the front of the
// copy of a face set into a trial body.
//
// The bits of the removal check mode of the attribute type being removed
// choose what is stored about the copies and what the result must pass:
//   1  free edges                 2  acutely connected edges
//   4  intersecting loops         8  self-intersecting loops
//   16 acutely connected faces (stored only)
//   32 self-intersecting loops, then self-intersecting shells
// The self-intersecting loops are stored and checked once when 8 and 32
// are both set.
#ifndef KSP_BODY_4_TRYING_STEP_REMOVAL_H
#define KSP_BODY_4_TRYING_STEP_REMOVAL_H

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"

#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"

class KspBody4TryingStepRemoval : public KspBody4TryingSimplification {
public:
    KspBody4TryingStepRemoval() = default;
    ~KspBody4TryingStepRemoval() override;

    void SetAttributeType(int iAttrType) { attributeType = iAttrType; }
    int GetAttributeType() const { return attributeType; }

    // The checks the mode selects, in their fixed order; false with the bit
    // of the first that rejects, false with reason 0 when a check fails.
    // *reason may be null. Logs and passes exceptions.
    bool IsAcceptableInternalShape(int* reason) override;
    using KspBody4TryingSimplification::IsAcceptableInternalShape;
    // The stores the mode selects. 0; 10 free edges; 11 acute edges; 12
    // intersecting loops; 13 self-intersecting loops; 14 acute faces; 15
    // self-intersecting shells. Logs and passes exceptions.
    int StoreOptionalInfo(AX_MAPPING_ARRAY* mapping) override;
    // Deletes the isolated edges of the work body that mark no face-group
    // border (an edge whose mark cannot be read is kept), then copies the
    // result back. 0; 11 the isolated edges; 12 the copy back; 99.
    int UpdateResult();
    using KspBody4TryingSimplification::UpdateResult;

private:
    int attributeType = 0;
};

// Copies the faces [first, last) of a face set, with the faces around them
// on request, into the trial body. The result of KelBody4Trial's copy;
// *ppzMapping (may be null) its mapping array, freed by the caller.
template <class It>
int CopyTargetFaces(KelBody4Trial* pzTrial, It first, It last, bool bWithSurroundingFaces,
                    AX_MAPPING_ARRAY** ppzMapping)
{
    KelBody4Trial::FaceSet setFace(first, last);
    return pzTrial->CopyTargetFaces(setFace, bWithSurroundingFaces, ppzMapping);
}

// Deletes the isolated edges made since construction, except those that
// mark the border of a face group. An edge whose mark cannot be read is
// kept: it may be a border the caller needs.
class KspAutoIsoEdgeExcept4BorderDeleterPolicy : public KtpAutoUnknownIsoEdgeDeleterPolicy {
public:
    bool OnIsTargetElement(AX_ELEMENT* pzEdge) override;
};
using KspAutoIsoEdgeExcept4BorderDeleter = KtpAutoNewElementDeleter<KspAutoIsoEdgeExcept4BorderDeleterPolicy>;

// 1 when the edge is to be deleted: it carries no face-group-border mark.
// 0 for a border edge, and when the mark cannot be read (logged under
// acCaller).
int st_IsIsoEdgeToBeDeleted(AX_ELEMENT* pzEdge, const char* acCaller);

// The copies of general steps and grooves in a work body come without the
// element lists that name their faces: each list of the original is given
// to its copy with the faces' copies (a face without copy is left out).
// Steps have their faces attached and need nothing. 0; 99.
int st_MapStepLikeAttrFacesToCopies(_AX_BODY* pzOriginalBody, int iAttrType, const AX_MAPPING_ARRAY& zMapping);

#endif
