/*
 * Asks the chamfer recognition about one face and reduces its answer to 1 or 0. The side runs and
 * end edges it reports go through the filter shared with the fillet check, which can still turn
 * the face down because of pzEdge.
 */
#include "vuq_simplify/boss_rib/recognition/st_CheckChamferType.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"

#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

namespace vuq_private_sp_CheckBoss_cpp {

int st_CheckChamferType(const double adTol[3], double dParam, AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge,
                        std::vector<AX_ELEMENT*>* pvEdges, int* piConvexity)
{
    static const char* const acName = "st_CheckChamferType";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pzFace != 0);
        ST_BOSS_CALL("ax_stfcpu", ax_stfcpu(pzFace));
        const double adWidth[2] = {dParam, dParam}, adAngle[2] = {-1.0, -1.0}, adLength[2] = {-1.0, dParam};
        int iDir = 0, bFlag = 0, bFound = 0, iConvexity = 0;
        double adW[2] = {0, 0}, adA[4] = {0, 0, 0, 0}, adL[4] = {0, 0, 0, 0};
        int anRun[2] = {0, 0};
        AX_ELEMENT** apzRun[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        // Holds the address of the array, not its values, so it frees whatever the call below
        // stores there. It must be declared after apzRun to be destroyed before it.
        struct Runs {
            AX_ELEMENT*** p;
            ~Runs()
            {
                for (int k = 0; k < 2; ++k) {
                    void* pv = p[k];
                    ax_free(&pv);
                }
            }
        } zFree{apzRun};
        const int iRc = sp_CheckChamferFaceCondition2(adTol, 0, 0, adWidth, adAngle, adLength, pzFace, -1, &iDir,
                                                      &bFlag, adW, adA, adL, &anRun[0], &apzRun[0], &anRun[1],
                                                      &apzRun[1], apzEnd, &iConvexity, &bFound);
        // A failing recognition only warns and counts as no chamfer, leaving the outputs
        // unchanged.
        if (iRc != 0) {
            ax_Warn(acName, iRc, "sp_CheckChamferFaceCondition2");
            return 0;
        }
        // Written before the result is known, so the convexity means something only when 1 is
        // returned.
        if (piConvexity != nullptr)
            *piConvexity = iConvexity;
        return st_FilterFilletOrChamferKind(bFound ? 1 : 0, pzEdge, anRun, apzRun, apzEnd, pvEdges, nullptr);
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
