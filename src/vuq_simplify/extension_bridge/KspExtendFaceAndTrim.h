// Extension of the faces along edges that are not free, to a set of shell
// faces, as a local modification: the faces are extended on twins and the
// result is merged back (with the neighbours when the merge is asked for).
#ifndef KSP_EXTEND_FACE_AND_TRIM_H
#define KSP_EXTEND_FACE_AND_TRIM_H

#include "vuq_simplify/face_merge/KspLocalModificationWithResultMergence.h"

#include <vector>

class KspExtendFaceAndTrim : public KspLocalModificationWithResultMergence {
public:
    // apzFace: per edge the face that carries it and is extended. The
    // arrays are copied; null arrays count as empty.
    KspExtendFaceAndTrim(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace, int nShellFace,
                         AX_ELEMENT* const* apzShellFace, double dExtendDistance, int fModifyTargetFace,
                         int fAddFFIEdgeToExtendingFace, int fOpenEndAtFreeEdge, int fExtendAllDirection, int fMerge);
    ~KspExtendFaceAndTrim() override;

    // Throws "sp_ExtendFaceToShell3" when the extension fails.
    void ModifyGeometry() override;

    // 1 when no extending face met a shell face in the run.
    int GetNoIntersection() const { return m_iNoIntersection; }

private:
    std::vector<AX_ELEMENT*> m_vpzEdge;
    std::vector<AX_ELEMENT*> m_vpzFace;
    std::vector<AX_ELEMENT*> m_vpzShellFace;
    double m_dExtendDistance;
    int m_fModifyTargetFace;
    int m_fAddFFIEdgeToExtendingFace;
    int m_fOpenEndAtFreeEdge;
    int m_fExtendAllDirection;
    int m_iNoIntersection = 0;
};

#endif
