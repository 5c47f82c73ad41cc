// The work body of the S-brep construction of one shell: a trial body that
// holds copies of the shell's faces. Every copied face, edge and vertex
// carries the id of its original as its identification (a decimal text),
// so that the S-brep built on the copies can be brought back: the S-brep
// attributes of the work body are copied into the original body and their
// references re-pointed from the copies to the originals (faces, edges,
// vertices and the uv-curves of their loops, matched on edge, face,
// direction and boundary flag).
//
// Before that, a sharp SEdge or an SVertex held by an edge that has no
// original, or that a note relates to other elements, becomes copies of
// the 3D curves of its edges; so does a trim record of a fillet SEdge on
// such an edge or on a face a note relates to others. A uv-curve on a
// piece of an edge broken by the construction stands for the original
// uv-curve between the same two original vertices, and an STEdge over such
// pieces lists it once. Another reference without original is not carried
// over. At debug level 4 or more the display settings of the work edges'
// curves (the region test's colours) go onto the original edges' curves.
//
// Order: construct; Initialize; CopyTargetFaces; build the S-brep on the
// work body; RestoreResultSbrep; Terminate (the destructor of the base
// terminates a body still initialized). The class operations log a failure
// under their qualified name and rethrow it.
//
// Single-threaded: the work body is a body of the current model.
#ifndef KSB_BODY_4_SBREP_CONSTRUCTION_H
#define KSB_BODY_4_SBREP_CONSTRUCTION_H

#include "vuq_element/trial_body/KelBody4Trial.h"

#include <cstdint>

namespace vuq {

class KsbBody4SbrepConstruction : public KelBody4Trial {
public:
    KsbBody4SbrepConstruction() = default;

    // Those of the base, inside this class's error frame; their codes are
    // passed on.
    int Initialize() override;
    int Terminate() override;
    // Copies the faces into the work body and marks every copy with its
    // original's id; remembers the largest edge id of the work body. 0 or
    // an exception.
    int CopyTargetFaces(const FaceSet& faces);
    // Copies every S-brep attribute of the work body into the original
    // body, its references re-pointed to the originals. When an attribute
    // or its references cannot be copied, every copy made so far is deleted
    // again and the failure raised: the original body is left without S-brep
    // attributes from this run. 0 or an exception.
    virtual int RestoreResultSbrep();

    // The largest edge id of the work body right after the copy; edges
    // above it were made by the construction.
    int32_t GetMaxCopiedEdgeId() const { return m_iMaxCopiedEdgeId; }

private:
    int32_t m_iMaxCopiedEdgeId = 0;
};

} // namespace vuq

// The id that an identification text names: a decimal number of 32 bits,
// optionally negative, and nothing else (no sign "+", no blanks, no trailing
// text). 0 and the id; 99 for any other text or a null argument.
int st_ParseIdText(const char* acText, int32_t* piId);
// The id an element's identification names. 0 and the id; -1 when the
// element has none; 99 when it cannot be read or is no id ("unknown
// format").
int st_GetIdAttribute(AX_ELEMENT* pzElement, int32_t* piId);

#endif
