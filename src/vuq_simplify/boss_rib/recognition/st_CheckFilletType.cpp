/*
 * Classifies one face as a fillet and holds the filter that the chamfer check uses too. The
 * recognition fills two side runs and two end edges, and the filter keeps the kind only if the
 * given edge, when there is one, lies on a side of the face.
 */
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceCondition.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

// The side runs of a fillet or chamfer (ax_calloc arrays), freed on every
// way out.
struct st_SideRuns {
    st_SideRuns() = default;
    st_SideRuns(const st_SideRuns&) = delete;
    st_SideRuns& operator=(const st_SideRuns&) = delete;
    // Only the two run arrays are freed; apzEnd is a plain member array whose elements are not
    // owned here.
    ~st_SideRuns()
    {
        for (AX_ELEMENT** ap : apzRun) {
            void* pv = ap;
            ax_free(&pv);
        }
    }
    int anRun[2] = {0, 0};
    AX_ELEMENT** apzRun[2] = {nullptr, nullptr};
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
};

} // namespace

int st_FilterFilletOrChamferKind(int iKind, AX_ELEMENT* pzEdge, const int anRun[2], AX_ELEMENT* const* const apzRun[2],
                                 AX_ELEMENT* const apzEnd[2], std::vector<AX_ELEMENT*>* pvEdges,
                                 st_EdgeSet* pzOtherSide)
{
    if (iKind == 0)
        return 0;
    // Without an edge the side test is skipped and pzOtherSide stays untouched.
    if (pzEdge != nullptr && !st_IsSideEdgeOfFilletOrChamfer(pzEdge, anRun, apzRun, pzOtherSide))
        return 0;
    // End edges are appended to what the vector already holds, and only for an accepted face; a
    // missing end is skipped.
    if (pvEdges != nullptr)
        for (int k = 0; k < 2; ++k)
            if (apzEnd[k] != nullptr)
                pvEdges->push_back(apzEnd[k]);
    return iKind;
}

int st_CheckFilletType(const double adTol[3], double dFilletTol, double dAngleTol, double dFilletParam,
                       AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double* pdRadius, std::vector<AX_ELEMENT*>* pvEdges,
                       st_EdgeSet* pzOtherSide)
{
    return KXU_GUARD("st_CheckFilletType", [&]() -> int {
        KXU_CHECK(pzFace != 0);
        // Zero or a negative tolerance asks for the default: 0 with an adTol[2] of 0.01 works with
        // 0.01.
        if (dFilletTol <= 0.0)
            dFilletTol = adTol[2];
        ST_BOSS_CALL("ax_stfcpu", ax_stfcpu(pzFace));
        st_SideRuns z;
        double dMinRadius = 0.0, dMaxRadius = 0.0;
        int iKind = 0;
        ST_BOSS_CALL("sp_CheckFilletFaceCondition6",
                     sp_CheckFilletFaceCondition6(adTol, dFilletTol, dFilletParam, dAngleTol, 2.0, -1.0, pzFace, -1,
                                                  0, 0, 0, 0, nullptr, &dMinRadius, &dMaxRadius, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, &z.anRun[0], &z.apzRun[0],
                                                  nullptr, &z.anRun[1], &z.apzRun[1], nullptr, z.apzEnd, &iKind,
                                                  nullptr));
        // The smallest radius is handed out, so a fillet running from 2 to 3 gives 2. It is
        // written even when 0 is returned, so the kind has to be tested first.
        if (pdRadius != nullptr)
            *pdRadius = dMinRadius;
        return st_FilterFilletOrChamferKind(iKind, pzEdge, z.anRun, z.apzRun, z.apzEnd, pvEdges, pzOtherSide);
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
