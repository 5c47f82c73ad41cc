/*
 * Adds up lengths and weights as operations for std::accumulate. The S-loop sum fetches the loop's
 * ST-edges and folds the ST-edge sum over them, each step under its own guard, so a failure costs
 * only the element it occurs in.
 */
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_CalcSTEdgeLength.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_utility/ax_Memory.h"

#include <numeric>

namespace vuq {

// The folds never fail towards their caller: a failure is logged under
// the accumulator's name and the sum goes on unchanged.
double st_AddSTEdgeLength(double dSum, AX_ELEMENT* pzSTEdge)
{
    return KXU_GUARD_RC("st_AddSTEdgeLength", dSum, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dLength = 0.0;
        if (ax_CalcSTEdgeLength(adTol, pzSTEdge, &dLength) != 0)
            AX_RAISE("ax_CalcSTEdgeLength");
        return dSum + dLength;
    });
}

double st_AddSLoopLength(double dSum, AX_ELEMENT* pzSLoop)
{
    return KXU_GUARD_RC("st_AddSLoopLength", dSum, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetSLoopAllSTEdge(pzSLoop, &n, &apz);
        // Declared before the return code is checked, so the array is released on every way out,
        // including the raise.
        struct Release {
            AX_ELEMENT*** ppapz;
            ~Release()
            {
                void* pv = *ppapz;
                ax_free(&pv);
            }
        } zRelease{&apz};
        if (iRc != 0)
            AX_RAISE("ax_GetSLoopAllSTEdge");
        if (n <= 0 || apz == nullptr)
            return dSum;
        // The inner fold starts at 0 and is added afterwards. An unreadable ST-edge drops only its
        // own length; the loop's others still count.
        return dSum + std::accumulate(apz, apz + n, 0.0, st_AddSTEdgeLength);
    });
}

double st_AddSamplePointWeight(double dSum, const ST_SAMPLE_POINT& zPoint) { return dSum + zPoint.m_dWeight; }

} // namespace vuq
