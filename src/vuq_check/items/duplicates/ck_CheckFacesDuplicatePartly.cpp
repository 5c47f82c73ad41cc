/*
 * Turns overlaps found by the mesh search into error records, either for all face pairs of a body
 * or for one given pair. Both entries hand the search the same mesh settings. Neither looks for a
 * record made before, so a second call on the same faces asks for another one.
 */
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartly.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const double g_adMeshTol[2] = {0.1, 5.0};

} // namespace

int ck_CheckFacesDuplicatePartlyInBody(AX_ELEMENT* pzBody, const double adThreshold[2])
{
    static const char* const acName = "ck_CheckFacesDuplicatePartlyInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzBody == nullptr || adThreshold == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        int nPair = 0;
        KutAxBlock<AX_ELEMENT*> zPair;
        KutAxBlock<double> zArea;
        if (ax_CheckFacesDuplicatePartlyInBody(pzBody, adThreshold[0], adThreshold[1], g_adMeshTol, &nPair,
                                               zPair.Out(), zArea.Out()) != 0)
            return ax_Fail(acName, 2, "ax_CheckFacesDuplicatePartlyInBody");
        // The search may hand back no blocks at all, so both are tested before they are indexed. A
        // record that fails ends the loop and leaves the later pairs unrecorded.
        for (int k = 0; k < nPair && zPair.Get() != nullptr && zArea.Get() != nullptr; ++k) {
            // Each pair takes two neighbouring entries in both blocks, face and area at the same
            // index: pair 1 reads entries 2 and 3. The index is widened before doubling so that a
            // large count cannot overflow an int.
            const size_t i = 2 * static_cast<size_t>(k);
            if (ck_SetErrorFacesDuplicatePartly(zPair[i], zPair[i + 1], zArea[i], zArea[i + 1], nullptr) != 0)
                return ax_Fail(acName, 3, "ck_SetErrorFacesDuplicatePartly");
        }
        return 0;
    });
}

int ck_CheckFacesDuplicatePartly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, const double adThreshold[2],
                                 int* pbFound)
{
    static const char* const acName = "ck_CheckFacesDuplicatePartly";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFaceA == nullptr || pzFaceB == nullptr || adThreshold == nullptr || pbFound == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        *pbFound = 0;
        int bDuplicate = 0;
        double dAreaA = 0.0, dAreaB = 0.0;
        if (ax_CheckFacesDuplicatePartly(pzFaceA, pzFaceB, adThreshold[0], adThreshold[1], g_adMeshTol,
                                         &bDuplicate, &dAreaA, &dAreaB) != 0)
            return ax_Fail(acName, 2, "ax_CheckFacesDuplicatePartly");
        // No overlap is a normal result: 0 is returned and *pbFound keeps the 0 set above.
        if (bDuplicate == 0)
            return 0;
        if (ck_SetErrorFacesDuplicatePartly(pzFaceA, pzFaceB, dAreaA, dAreaB, nullptr) != 0)
            return ax_Fail(acName, 3, "ck_SetErrorFacesDuplicatePartly");
        *pbFound = 1;
        return 0;
    });
}
