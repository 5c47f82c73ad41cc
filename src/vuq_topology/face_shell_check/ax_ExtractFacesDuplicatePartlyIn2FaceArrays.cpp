/*
 * Extracts the partly duplicate parts between two face arrays by passing the arguments on to
 * st_CleanFacesDuplicateInFaces in its EXTRACT_PARTLY_DUPLICATE_FACE mode and translating its
 * return code.
 */
#include "vuq_topology/face_shell_check/ax_ExtractFacesDuplicatePartlyIn2FaceArrays.h"

#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateInFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "mox_utility/base/KxuGuard.h"

int ax_ExtractFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1,
                                                AX_ELEMENT** apzFace1, double dTol, const double adTolMesh[2],
                                                double dTolArea, int bBoundary,
                                                KtpFacesDuplicateCleaner::ElementSet* psetExtractedFace)
{
    return KXU_GUARD_RC("ax_ExtractFacesDuplicatePartlyIn2FaceArrays", 99, [&] {
        // The set is the only way the result gets out, so a null one is refused before any work
        // starts.
        AX_CHECK(psetExtractedFace != nullptr);
        const int iRc = st_CleanFacesDuplicateInFaces(
            nFace0, apzFace0, nFace1, apzFace1, 2, dTol, adTolMesh, dTolArea, false, false, false, bBoundary, nullptr,
            KtpFacesDuplicateCleaner::EXTRACT_PARTLY_DUPLICATE_FACE, nullptr, nullptr, nullptr, psetExtractedFace,
            nullptr, nullptr);
        // An interrupt is returned as a plain code without raising, so callers can tell it from a
        // failure, which ends as 99.
        if (iRc == 33)
            return 33;
        if (iRc != 0)
            AX_RAISE("st_CleanFacesDuplicateInFaces");
        return 0;
    });
}
