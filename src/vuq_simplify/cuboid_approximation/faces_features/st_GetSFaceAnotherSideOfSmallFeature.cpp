/*
 * Narrows the S-faces connected to one S-face to those outside an excluded set whose stored plane
 * has the wanted axis, and hands back the survivor only if there is no second one.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_GetSFaceAnotherSideOfSmallFeature.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_sbrep/ax_HandleSFace.h"

int st_GetSFaceAnotherSideOfSmallFeature(AX_ELEMENT*, const ST_ELEMENT_ID_SET& setExcluded, int eAxis,
                                         AX_ELEMENT* pzSFace, AX_ELEMENT** ppzOther)
{
    return KXU_GUARD_RC("st_GetSFaceAnotherSideOfSmallFeature", 99, [&] {
        // The alias gives the check its wording: a null output is logged as ppzAnotherSideCurr,
        // the text the test looks for.
        AX_ELEMENT** const ppzAnotherSideCurr = ppzOther;
        AX_CHECK(ppzAnotherSideCurr != nullptr);
        *ppzOther = nullptr;
        const std::vector<AX_ELEMENT*> vConnected =
            kspac::ReadElements("ax_GetSFaceAllConnectedSFaces", [&](int* pn, AX_ELEMENT*** pa) {
                return ax_GetSFaceAllConnectedSFaces(pzSFace, pn, pa);
            });
        AX_ELEMENT* pzFound = nullptr;
        for (AX_ELEMENT* pzCandidate : vConnected) {
            if (setExcluded.count(pzCandidate) != 0)
                continue;
            double adPnt[3] = {0, 0, 0}, adBox[6] = {0, 0, 0, 0, 0, 0};
            int eOwn = -1, iSign = 0;
            if (st_GetSFacePlaneData(pzCandidate, adPnt, adBox, &eOwn, &iSign) != 0)
                AX_RAISE("GetSFacePlaneData");
            if (eOwn != eAxis)
                continue;
            // The same S-face listed twice counts once. A second, different one ends the search
            // with *ppzOther still null, because the result is written only after the loop.
            if (pzFound == nullptr)
                pzFound = pzCandidate;
            else if (pzCandidate != pzFound)
                return -1;
        }
        *ppzOther = pzFound;
        return 0;
    });
}
