/*
 * Chooses how to break a trimmed surface by counting its faces. With faces the work and the
 * outputs are those of ax_BreakTSur; without, a grid of pieces is allocated here and filled by
 * ax_BreakIsolateTSur. Both outputs are reset before the other arguments are checked.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur.h"
#include "vuq_topology/volume_cut/face_set/ax_BreakIsolateTSur.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

int ax_BreakTSur2(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int* pnOut,
                  AX_ELEMENT*** pppzOut)
{
    static const char* const acName = "ax_BreakTSur2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pppzOut != nullptr)
            *pppzOut = nullptr;
        if (pnOut == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnOut = 0;
        if (nU < 0 || nV < 0 || (nU > 0 && adU == nullptr) || (nV > 0 && adV == nullptr))
            return ax_Fail(acName, 1, "Invalid argument");
        int nFace = 0;
        if (pzTSur == nullptr || ax_GetTSurAllFace(pzTSur, &nFace, nullptr) != 0)
            return ax_Fail(acName, 1, "ax_GetTSurAllFace");
        if (nFace < 0)
            return 0;
        if (nFace > 0) {
            if (ax_BreakTSur(pzTSur, nU, adU, nV, adV, pnOut, pppzOut) != 0)
                return ax_Fail(acName, 11, "ax_BreakTSur");
            return 0;
        }
        // Counted in size_t so that large counts cannot wrap in int before the check below. Two u
        // values and one v value give 3 x 2 = 6 pieces.
        const size_t nPiece = (static_cast<size_t>(nU) + 1) * (static_cast<size_t>(nV) + 1);
        if (nPiece > static_cast<size_t>(INT32_MAX))
            return ax_Fail(acName, 21, "ax_calloc");
        void* pv = nullptr;
        if (ax_calloc(nPiece, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 21, "ax_calloc");
        // The array is needed even when the caller wants only the count, because the cut writes
        // its pieces into it.
        AX_ELEMENT** apzPiece = static_cast<AX_ELEMENT**>(pv);
        const int iRc = ax_BreakIsolateTSur(pzTSur, nU, adU, nV, adV, apzPiece);
        if (iRc == 0) {
            *pnOut = static_cast<int>(nPiece);
            if (pppzOut != nullptr) {
                *pppzOut = apzPiece;
                return 0;
            }
        }
        // Reached after a failure, and after a success whose list nobody asked for; in the second
        // case the count stays set.
        ax_free(&pv);
        return iRc == 0 ? 0 : ax_Fail(acName, 22, "ax_BreakIsolateTSur");
    });
}
