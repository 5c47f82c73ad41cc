/*
 * Gathers each SFace's own faces and the fringe faces around it into one ordered set, then appends
 * that set to the caller's vector. A failure on one SFace is reported and cleared and the loop
 * goes on, so a return of 0 can come with a partial list.
 */
#include "vuq_simplify/hole_recognition/sp_GetFaceAndFringesFromSFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_GetFaceAndFringesFromSFace(const st_ElementIdSet& setSFace, std::vector<AX_ELEMENT*>* pvParentFaces)
{
    static const char* const acName = "sp_GetFaceAndFringesFromSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvParentFaces != 0);
        st_ElementIdSet setFace;
        for (AX_ELEMENT* pzSFace : setSFace) {
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, zFace.Out(), nullptr);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_GetSFaceAllFace", __FILE__, __LINE__);
            else
                for (int i = 0; i < nFace && zFace.Get() != nullptr; ++i)
                    setFace.insert(zFace[static_cast<size_t>(i)]);
            // Tried even when the face query above failed, as the two sources do not depend on
            // each other.
            const int iFringeRc = st_AddFringeFacesAroundSFace2Set(pzSFace, &setFace);
            if (iFringeRc != 0)
                ax_ErrorClear(acName, iFringeRc, "st_AddFringeFacesAroundSFace2Set", __FILE__, __LINE__);
        }
        // Duplicates are dropped only within this call; a face the vector already held is appended
        // again.
        pvParentFaces->insert(pvParentFaces->end(), setFace.begin(), setFace.end());
        return 0;
    });
}
