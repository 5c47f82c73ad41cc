/*
 * Compares vertices by their feet on a surface by really moving them there for a while: each
 * position is saved, the vertex is moved to its foot, the ordinary 3D merge runs over the whole
 * set, and the survivors are moved back. PositionKeeper holds the saved coordinates and restores
 * them in its destructor, so a raise in the middle of the loop also undoes the moves made so far.
 * A position must therefore be kept before its point is changed.
 */
#include "vuq_topology/wireframe_faces/ax_MergeIdenticalVerticesIn2D.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

#include <array>
#include <cstdint>
#include <map>

namespace {

const char* const NAME = "ax_MergeIdenticalVerticesIn2D";

// The coordinates each vertex had on entry, put back on every way out onto
// the vertices that still exist.
class PositionKeeper {
public:
    PositionKeeper() = default;
    PositionKeeper(const PositionKeeper&) = delete;
    PositionKeeper& operator=(const PositionKeeper&) = delete;
    ~PositionKeeper() { Restore(); }

    // emplace leaves an existing entry alone. A vertex listed twice thus keeps the coordinates
    // read first, not the foot it was moved to on its first turn.
    void Keep(int32_t iId, const double adXyz[3]) { m_zPosition.emplace(iId, std::array<double, 3>{adXyz[0], adXyz[1], adXyz[2]}); }

    void Restore()
    {
        for (const auto& z : m_zPosition) {
            AX_ELEMENT* pzVertex = nullptr;
            // A vertex merged away is no longer found by its id. That is expected here, so the
            // error of the lookup is cleared.
            if (ax_ckvxid(z.first, &pzVertex) != 0 || pzVertex == nullptr) {
                erClear();
                continue;
            }
            AX_ELEMENT* pzPoint = nullptr;
            // A failure only warns: the other vertices still get their places back, and a
            // destructor must not throw.
            if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr ||
                ax_SetPointGeometry(pzPoint, z.second.data()) != 0)
                ax_Warn(NAME, 0, "ax_SetPointGeometry");
        }
        // Emptying the map makes the destructor's call do nothing after an explicit Restore.
        m_zPosition.clear();
    }

private:
    // Keyed by id rather than pointer, because the merge may delete the vertex behind a pointer.
    std::map<int32_t, std::array<double, 3>> m_zPosition;
};

} // namespace

int ax_MergeIdenticalVerticesIn2D(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex,
                                  NF_SURFACE* pzSurface)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(nVertex >= 0 && (nVertex == 0 || apzVertex != nullptr));
        AX_CHECK(pzSurface != nullptr);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        PositionKeeper zKeeper;
        for (int i = 0; i < nVertex; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzVertex[i], &iId) != 0)
                AX_RAISE("ax_getidx");
            AX_ELEMENT* pzPoint = nullptr;
            if (ax_GetVertexPoint(apzVertex[i], &pzPoint) != 0 || pzPoint == nullptr)
                AX_RAISE("ax_GetVertexPoint");
            double adXyz[3];
            if (ax_GetPointGeometry(pzPoint, adXyz) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            zKeeper.Keep(iId, adXyz);
            double adFoot[3], dU = 0.0, dV = 0.0, dDist = 0.0;
            int iStatus = 0;
            const int iRc = nfSfPrp0(pzSurface, adXyz, adFoot, &dU, &dV, &dDist, &iStatus);
            // Only a positive code stops the call; after a negative one the error stack is cleared
            // and the foot and distance are used.
            if (iRc > 0)
                AX_RAISE("nfSfPrp0");
            if (iRc < 0)
                erClear();
            if (dDist > adTol[0] && ax_SetPointGeometry(pzPoint, adFoot) != 0)
                AX_RAISE("ax_SetPointGeometry");
        }
        const int iMerge = ax_MergeIdenticalVertices2(dTolerance, nVertex, apzVertex, 0, 0);
        // The merge's code is returned, not raised, so Restore below runs after a failed merge
        // too.
        if (iMerge != 0)
            ax_ErrorPush(NAME, iMerge, "ax_MergeIdenticalVertices2", __FILE__, __LINE__);
        zKeeper.Restore();
        return iMerge;
    });
}
