/*
 * Extends the surface under the face towards the given faces by handing the reference edges,
 * distance and modes to a single shell extension call, whose return code is passed on.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

int KtpExtendingFace::ExtendSurfaceToFaces(int nFace, AX_ELEMENT* const* apzFace, double dDist, bool bMode,
                                           bool bRetrim) const
{
    return KXU_GUARD_RC("ExtendingFace::ExtendSurfaceToFaces", 99, [&] {
        std::vector<AX_ELEMENT*> vpzEdge;
        GetRefEdgesToExtend(&vpzEdge);
        // bMode overrides the sign of dDist. Without it, a distance of -1.0 gives 0, while 0.0 and
        // above give 1.
        const int bAllDirection = bMode ? 1 : (dDist >= 0.0 ? 1 : 0);
        const int iExtendMode = bMode ? 3 : 1;
        return ax_ExtendSurfaceToShell(m_pzFace, static_cast<int>(vpzEdge.size()),
                                       vpzEdge.empty() ? nullptr : vpzEdge.data(), nFace, apzFace, dDist,
                                       bAllDirection, iExtendMode, bRetrim ? 1 : 0);
    });
}

} // namespace vuq
