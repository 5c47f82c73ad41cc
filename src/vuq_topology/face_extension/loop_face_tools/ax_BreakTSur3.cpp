/*
 * Breaks each face of a trimmed surface in turn and collects the trimmed surfaces of the resulting
 * pieces. The faces are listed once at the start, and each is directed, broken and followed to its
 * pieces' surfaces before the next is touched. The list is handed to the caller only after the
 * last face has succeeded, so a failure leaves the outputs at null and 0 although earlier faces
 * are already broken.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur3.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <vector>

namespace {

// Covers refused arguments as well as the exceptions that the guard turns into a return code.
constexpr int AX_RC_INTERNAL = 99;
constexpr int AX_RC_BREAK_FACE = 11;

} // namespace

int ax_BreakTSur3(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV, int iOption, int* pnOut,
                  AX_ELEMENT*** pppzOut)
{
    static const char* const acName = "ax_BreakTSur3";
    // Done outside the guarded part, so the outputs are defined on every failure.
    if (pnOut != nullptr)
        *pnOut = 0;
    if (pppzOut != nullptr)
        *pppzOut = nullptr;
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (nU < 0 || nV < 0 || (nU > 0 && adU == nullptr) || (nV > 0 && adV == nullptr))
            return ax_Fail(acName, AX_RC_INTERNAL, "Invalid argument");
        int nFace = 0;
        st_CollectedElementArray zFaces;
        if (pzTSur == nullptr || ax_GetTSurAllFace(pzTSur, &nFace, &zFaces.ap) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTSurAllFace", __FILE__, __LINE__);
        // The faces as they were: breaking one adds its pieces to the lists.
        const std::vector<AX_ELEMENT*> vFace(zFaces.ap, zFaces.ap + (zFaces.ap != nullptr ? nFace : 0));
        std::vector<AX_ELEMENT*> vOut;
        for (AX_ELEMENT* pzFace : vFace) {
            // A failure here is only a warning; the face is still broken with its loops as they
            // are.
            if (ax_AdjustLoopDirection(pzFace, AX_LOOPDIR_RESET_TFACE, nullptr) != 0)
                ax_Warn(acName, 0, "ax_AdjustLoopDirection");
            // All at once with its pieces trimmed, as ax_BreakFace4 does it;
            // called directly so that a face that no line crosses is told
            // from a failure: it stays whole and is its own piece.
            int nPiece = 0, bCannot = 0;
            st_CollectedElementArray zPieces;
            int32_t nKeep = 0;
            // The depth of the error stack is noted so that an uncrossed face can drop just the
            // records of its own attempt, while those from before the call stay.
            erGetNum(&nKeep);
            if (ax_BreakFaceAtMultipleParamsAtATime2(pzFace, 1, 0, iOption, nU, adU, nV, adV, &bCannot, &nPiece,
                                                     &zPieces.ap) != 0) {
                // A nonzero code alone does not mean failure: bCannot marks a face that cannot be
                // cut by these lines, and only without it is the run abandoned.
                if (!bCannot)
                    return ax_Fail(acName, AX_RC_BREAK_FACE, "ax_BreakFace4");
                erClearTo(nKeep);
                AX_ELEMENT* pzOwn = nullptr;
                if (ax_GetFaceTSur(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
                    throw KxuRuntimeErrorWithMsg("ax_GetFaceTSur", __FILE__, __LINE__);
                vOut.push_back(pzOwn);
                continue;
            }
            for (int i = 0; i < nPiece && zPieces.ap != nullptr; ++i) {
                AX_ELEMENT* pzPieceTSur = nullptr;
                // A piece without a trimmed surface would leave a gap in the output, so it ends
                // the whole call with the internal code.
                if (zPieces.ap[i] == nullptr || ax_GetFaceTSur(zPieces.ap[i], &pzPieceTSur) != 0 ||
                    pzPieceTSur == nullptr)
                    throw KxuRuntimeErrorWithMsg("ax_GetFaceTSur", __FILE__, __LINE__);
                vOut.push_back(pzPieceTSur);
            }
        }
        // With no faces the list stays null and the count 0, and the call still succeeds.
        if (pppzOut != nullptr && !vOut.empty()) {
            KutAutoPtr<AX_ELEMENT*> zList(vOut.size());
            std::copy(vOut.begin(), vOut.end(), zList.Get());
            *pppzOut = zList.Detach();
        }
        if (pnOut != nullptr)
            *pnOut = static_cast<int>(vOut.size());
        return 0;
    });
}
