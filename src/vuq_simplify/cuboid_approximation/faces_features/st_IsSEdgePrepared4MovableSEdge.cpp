/*
 * Reads the B-rep elements behind an S-edge, edges for a sharp one and faces for a fillet, and
 * looks for one of them in the prepared set.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSEdgePrepared4MovableSEdge.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_sbrep/ax_HandleSEdge.h"

namespace {
enum : int { ST_SEDGE_SHARP = 0, ST_SEDGE_FILLET = 1 };
}

bool st_IsSEdgePrepared4MovableSEdge(AX_ELEMENT* pzSEdge, const ST_ELEMENT_ID_SET& setPrepared)
{
    return KXU_GUARD_RC("st_IsSEdgePrepared4MovableSEdge", false, [&] {
        int eType = -1;
        if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        // Stays empty for an S-edge of a third type, so the loop below finds nothing and the
        // answer is false.
        std::vector<AX_ELEMENT*> vElement;
        if (eType == ST_SEDGE_SHARP) {
            int* aiDir = nullptr;
            vElement = kspac::ReadElements("ax_GetSEdgeAllEdge", [&](int* pn, AX_ELEMENT*** pa) {
                return ax_GetSEdgeAllEdge(pzSEdge, pn, pa, &aiDir, nullptr, nullptr);
            });
            // ax_free takes the address of a void pointer, hence the copy; aiDir keeps its old
            // value and must not be used afterwards.
            void* pv = aiDir;
            ax_free(&pv);
        } else if (eType == ST_SEDGE_FILLET) {
            int* aiDir = nullptr;
            vElement = kspac::ReadElements("ax_GetSEdgeAllFace", [&](int* pn, AX_ELEMENT*** pa) {
                return ax_GetSEdgeAllFace(pzSEdge, pn, pa, &aiDir, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
            });
            void* pv = aiDir;
            ax_free(&pv);
        }
        for (AX_ELEMENT* pz : vElement)
            if (setPrepared.count(pz) != 0)
                return true;
        return false;
    });
}
