/*
 * Steps from a work uv-curve to the next one on the same edge and returns the face of that
 * partner; a failed step is raised inside the guard under its own code.
 */
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

int ax_GetRelatedFaceFromWorkUvc(AX_ELEMENT* pzWork, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzPartner)
{
    return KTP_STEP_GUARD("ax_GetRelatedFaceFromWorkUvc", [&] {
        if (ppzFace == nullptr || pzWork == nullptr)
            KTP_RAISE(2, "Internal error");
        *ppzFace = nullptr;
        if (ppzPartner != nullptr)
            *ppzPartner = nullptr;
        AX_ELEMENT* pzPartner = nullptr;
        if (ax_GetUvcNextInEdge(pzWork, &pzPartner) != 0)
            KTP_RAISE(11, "ax_GetUvcNextInEdge");
        // A uv-curve alone on its edge shows up as a null next or as its own next, so both count
        // as no partner.
        if (pzPartner == nullptr || pzPartner == pzWork)
            KTP_RAISE(-1, "Internal error");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzPartner, &pzFace) != 0)
            KTP_RAISE(13, "ax_GetUvcFace");
        *ppzFace = pzFace;
        // Set only after the face lookup, so a failure with 13 leaves both outputs null.
        if (ppzPartner != nullptr)
            *ppzPartner = pzPartner;
        return 0;
    });
}
