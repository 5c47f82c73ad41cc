/*
 * Decides whether a set of boss faces hangs together and is not pierced along the axis. The faces
 * are first sorted into connected groups, and the single group allowed is then passed on to get
 * its boundary loops. Each loop is judged by its edges: whether it touches the bottom, which faces
 * its edges carry and how near they come to the axis.
 */
#include "vuq_simplify/boss_rib/recognition/st_CheckBossTopology.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

// Arrays of arrays handed out by the topology services, freed on every
// way out.
struct st_Groups {
    // Copying is ruled out because two owners would free the same arrays twice.
    st_Groups() = default;
    st_Groups(const st_Groups&) = delete;
    st_Groups& operator=(const st_Groups&) = delete;
    ~st_Groups()
    {
        // The inner arrays go first, as their addresses are held in the outer one.
        for (int i = 0; i < n && aapz != nullptr; ++i) {
            void* pv = aapz[i];
            ax_free(&pv);
        }
        void* pv = aapz;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
    int n = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
};

// Copies the faces into a vector so that the service's array can be freed here; a null array or a
// count of zero gives an empty vector.
std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ST_BOSS_CALL("ax_GetEdgeAllFace", ax_GetEdgeAllFace(pzEdge, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

bool st_CheckBossTopology(const double adTol[3], double dTolA, double dTolB, const st_AxisData* pzAxis,
                          const st_FaceSet& zBossFaces, const st_FaceSet& zHoleFaces, const st_EdgeSet& zBottomEdges)
{
    return KXU_GUARD("st_CheckBossTopology", [&]() -> bool {
        KXU_CHECK(pzAxis != nullptr);
        std::vector<AX_ELEMENT*> vFaces(zBossFaces.begin(), zBossFaces.end());
        st_Groups zGroups;
        ST_BOSS_CALL("ax_ClassifyFacesIntoConnectedFaces",
                     ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vFaces.size()), vFaces.data(), &zGroups.n,
                                                        &zGroups.anSize, &zGroups.aapz));
        // Zero groups fail here as well, so index 0 below is valid.
        if (zGroups.n != 1)
            return false;
        st_Groups zLoops;
        ST_BOSS_CALL("ax_GetBoundayLoopsOfConnectedFaces",
                     ax_GetBoundayLoopsOfConnectedFaces(zGroups.anSize[0], zGroups.aapz[0], &zLoops.n,
                                                        &zLoops.anSize, &zLoops.aapz));
        const st_IsNearEdgeFromAxis zNear(adTol, dTolA + dTolB, *pzAxis);
        for (int i = 0; i < zLoops.n; ++i) {
            bool bOnBottom = false, bAllHole = true, bNear = false;
            for (int k = 0; k < zLoops.anSize[i]; ++k) {
                AX_ELEMENT* pzEdge = zLoops.aapz[i][k];
                bOnBottom = bOnBottom || zBottomEdges.count(pzEdge) != 0;
                // All faces of the edge count, the boss face itself included, so one face outside
                // zHoleFaces clears the flag for the whole loop.
                for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge))
                    bAllHole = bAllHole && zHoleFaces.count(pzFace) != 0;
                bNear = bNear || zNear(nullptr, pzEdge);
            }
            // All three must hold for a loop to reject the boss. With tolerances 0.1 and 0.2, a
            // hole loop off the bottom with an edge 0.25 from the axis does; the same loop sharing
            // one edge with the bottom does not.
            if (!bOnBottom && bAllHole && bNear)
                return false;
        }
        return true;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
