/*
 * Clears whichever outputs it is given, then answers a face count of zero or less with success and
 * a positive one with AX_NOT_AVAILABLE; a caller who passes the attribute array pointer must pass
 * the count pointer too.
 */
#include "vuq_simplify/face_merge/sp_CheckAllMergeableFaceAroundFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuGuard.h"

int sp_CheckAllMergeableFaceAroundFaces(double, double, int nFace, AX_ELEMENT* const*, int* piNumRecognizedAttr,
                                        AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "sp_CheckAllMergeableFaceAroundFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (papzAttr != nullptr) {
            AX_CHECK(piNumRecognizedAttr != 0);
            *papzAttr = nullptr;
        }
        if (piNumRecognizedAttr != nullptr)
            *piNumRecognizedAttr = 0;
        if (nFace <= 0)
            return 0;
        return AX_NOT_AVAILABLE(acName);
    });
}
