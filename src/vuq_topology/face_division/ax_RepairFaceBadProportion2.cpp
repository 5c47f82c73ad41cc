/*
 * Divides the trimmed surface under a face when its aspect is bad and gathers the faces lying on
 * the resulting pieces. The recursion supplies a status and the pieces, and these decide whether
 * the list holds the pieces' faces, the input face alone or nothing. The list grows in a local
 * vector and reaches the caller only at the end, so a failure on the way leaves both outputs
 * cleared, though divisions already made stay in the model.
 */
#include "vuq_topology/face_division/ax_RepairFaceBadProportion2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_topology/face_division/st_RepairTSurBadProportionRecursive.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

int ax_RepairFaceBadAspect2(AX_ELEMENT* pzFace, double dLimit, int bKnotGate, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "ax_RepairFaceBadAspect2";
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (pzFace == nullptr || ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 12, "ax_GetFaceTSur");
        int iStatus = 0;
        int nPiece = 0;
        st_CollectedElementArray zPieces;
        // Only positive codes are failures. A negative one such as ST_BAD_PROPORTION_NOT_TO_DIVIDE
        // passes on, and its nonzero iStatus without pieces leaves the list empty.
        if (st_RepairTSurBadAspectRecursive(pzTSur, dLimit, bKnotGate, &iStatus, &nPiece, &zPieces.ap,
                                            ST_BAD_PROPORTION_MAX_DEPTH) > 0)
            return ax_Fail(acName, 21, "st_RepairTSurBadAspectRecursive");
        std::vector<AX_ELEMENT*> vFace;
        // A plate 29 long and 1 wide with limit 10 arrives here as three pieces, giving three
        // faces.
        if (iStatus != 0 && nPiece > 0 && zPieces.ap != nullptr) {
            for (int i = 0; i < nPiece; ++i) {
                int nOn = 0;
                st_CollectedElementArray zOn;
                if (ax_GetTSurAllFace(zPieces.ap[i], &nOn, &zOn.ap) != 0)
                    return ax_Fail(acName, 31, "ax_GetTSurAllFace");
                if (nOn <= 0 || zOn.ap == nullptr) {
                    // A cut can leave a piece that no face uses; it is deleted so that no bare
                    // surface stays behind.
                    if (ax_deltsr(zPieces.ap[i]) != 0)
                        return ax_Fail(acName, 32, "ax_deltsr");
                    continue;
                }
                // Every face of a piece: a piece's trimmed surface may
                // carry more than one.
                for (int j = 0; j < nOn; ++j)
                    if (std::find(vFace.begin(), vFace.end(), zOn.ap[j]) == vFace.end())
                        vFace.push_back(zOn.ap[j]);
            }
        } else if (iStatus == 0) {
            // Good as it is: the face is what there is. A surface left
            // alone for another reason (gated, not to be divided, given up)
            // hands out nothing, so callers can tell the two apart.
            vFace.push_back(pzFace);
        }
        // An empty list allocates nothing: the caller sees a null array and a count of 0.
        if (pppzFace != nullptr && !vFace.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 41, "ax_calloc");
            std::copy(vFace.begin(), vFace.end(), static_cast<AX_ELEMENT**>(pv));
            *pppzFace = static_cast<AX_ELEMENT**>(pv);
        }
        // Set after the allocation, so a failed one never leaves a count without its array.
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(vFace.size());
        return 0;
    });
}
