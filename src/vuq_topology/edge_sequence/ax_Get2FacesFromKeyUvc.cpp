/*
 * Looks across the two edges that meet at the start of a key uv-curve. It steps back once in the
 * loop to get the uv-curve before the key, then st_PartnerFace goes from each of the two to the
 * next uv-curve on its edge and reads that one's face.
 */
#include "vuq_topology/edge_sequence/ax_Get2FacesFromKeyUvc.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

namespace {

AX_ELEMENT* st_PartnerFace(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0 || pzPartner == nullptr)
        KTP_RAISE(12, "ax_GetUvcNextInEdge");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFace) != 0)
        KTP_RAISE(13, "ax_GetUvcFace");
    return pzFace;
}

} // namespace

int ax_Get2FacesFromKeyUvc(AX_ELEMENT* pzKey, AX_ELEMENT* apzFace[2])
{
    return KTP_STEP_GUARD("ax_Get2FacesFromKeyUvc", [&] {
        if (pzKey == nullptr || apzFace == nullptr)
            KTP_RAISE(1, "NULL pointer");
        apzFace[0] = apzFace[1] = nullptr;
        AX_ELEMENT* pzPrev = nullptr;
        if (ax_GetUvcPrevInLoop(pzKey, &pzPrev) != 0 || pzPrev == nullptr)
            KTP_RAISE(11, "ax_GetUvcPrevInLoop");
        AX_ELEMENT* pzBefore = st_PartnerFace(pzPrev);
        AX_ELEMENT* pzAfter = st_PartnerFace(pzKey);
        // Stored only after both lookups succeed, so a raise in the second cannot leave the pair
        // half filled.
        apzFace[0] = pzBefore;
        apzFace[1] = pzAfter;
        return 0;
    });
}
