/*
 * Judges whether a shell is only a leftover and deletes it if it is. The tests run in a fixed
 * order: no face use, the status check when asked for, then either the duplicate test for two
 * faces or the narrow-region test for any other number. The latter can come back here, so a
 * per-thread counter, held by a scope object, bounds the recursion. Failures are thrown inside the
 * guard and reach the caller as a return code.
 */
#include "vuq_topology/wireframe_faces/ax_RemoveSmallShell.h"

#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_topology/face_shell_check/ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep.h"
#include "vuq_topology/wireframe_faces/ax_Check2FaceDuplicateExactly.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

#define ST_THROW(callee) throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__)

namespace {

// Nested small-shell tests on this thread.
thread_local int t_nDepth = 0;

} // namespace

KtpSmallShellDepthScope::KtpSmallShellDepthScope()
{
    ++t_nDepth;
}

KtpSmallShellDepthScope::~KtpSmallShellDepthScope()
{
    --t_nDepth;
}

int KtpSmallShellDepthScope::Depth()
{
    return t_nDepth;
}

int ax_IsSmallShell(double dTol, const double adTolMesh[2], AX_ELEMENT* pzShell, int bCheckStatus, int fClosedRegion,
                    int* pbSmallShell)
{
    return KXU_GUARD_RC("ax_IsSmallShell", 99, [&] {
        KXU_ASSERT(pbSmallShell != 0);
        *pbSmallShell = 0;
        // Entered before the first test, so the outermost call already runs at depth 1. With the
        // limit of 8, the ninth nested call skips the narrow-region test and leaves the answer at
        // 0.
        KtpSmallShellDepthScope zDepth;
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetShellFirstTFace(pzShell, &pzTFace) != 0)
            ST_THROW("ax_GetShellFirstTFace");
        if (pzTFace == nullptr) {
            *pbSmallShell = 1;
            return 0;
        }
        if (bCheckStatus) {
            int iStatus = 0;
            if (ax_CheckShellStatus(pzShell, 0, 1, &iStatus) != 0)
                ST_THROW("ax_CheckShellStatus");
            if (iStatus == -1) {
                *pbSmallShell = 1;
                return 0;
            }
        }
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetShellAllFace(pzShell, &nFace, &apzFace) != 0)
            ST_THROW("ax_GetShellAllFace");
        std::vector<AX_ELEMENT*> vpzFace;
        if (apzFace != nullptr)
            vpzFace.assign(apzFace, apzFace + nFace);
        // The face array is released as soon as it is copied, so a throw from the tests below
        // cannot leak it.
        void* pv = apzFace;
        ax_free(&pv);

        // Two faces are judged by the duplicate test alone: a pair that does not coincide is
        // answered 0 without asking the narrow-region test.
        if (vpzFace.size() == 2) {
            int bDuplicate = 0;
            if (ax_Check2FaceDuplicateExactly(dTol, adTolMesh, vpzFace[0], vpzFace[1], &bDuplicate) != 0)
                ST_THROW("ax_Check2FaceDuplicateExactly");
            *pbSmallShell = bDuplicate ? 1 : 0;
        } else if (KtpSmallShellDepthScope::Depth() <= AX_SMALL_SHELL_MAX_DEPTH) {
            // The narrow-region test cleans a copy of the faces and tests the
            // shells that leaves: the recursion ends at the depth limit.
            int fNarrow = 0;
            if (ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(nFace, vpzFace.data(), dTol, adTolMesh,
                                                                         fClosedRegion, &fNarrow) != 0)
                ST_THROW("ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep");
            *pbSmallShell = fNarrow == 1 ? 1 : 0;
        }
        return 0;
    });
}

int ax_RemoveSmallShell(double dTol, const double adTolMesh[2], int fClosedRegion, AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("ax_RemoveSmallShell", 99, [&] {
        KXU_ASSERT(pzShell != 0);
        int bSmall = 0;
        // A failed test throws before the removal, so a shell is deleted only on a complete
        // answer.
        if (ax_IsSmallShell(dTol, adTolMesh, pzShell, 1, fClosedRegion, &bSmall) != 0)
            ST_THROW("ax_IsSmallShell");
        if (bSmall) {
            AX_ELEMENT* pzGone = pzShell;
            if (ax_RemoveShell(&pzGone) != 0)
                ST_THROW("ax_RemoveShell");
        }
        return 0;
    });
}
