/*
 * Reduces the sample points of one class to an axis-aligned box and writes it back into the same
 * record. An empty class also returns 0, so the return code does not show whether the box was
 * written.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_CalcBoundingBox4OneClass.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <algorithm>

int st_CalcBoundingBox4OneClass(vuq::ST_PLANE_CALC_DATA* pzClass)
{
    return KXU_GUARD_RC("st_CalcBoundingBox4OneClass", 99, [&] {
        AX_CHECK(pzClass != nullptr);
        if (pzClass->m_vecPoint.empty())
            return 0;
        double adMin[3], adMax[3];
        // Starting from a real point rather than from zero keeps the origin out of the box.
        for (int k = 0; k < 3; ++k)
            adMin[k] = adMax[k] = pzClass->m_vecPoint.front().m_adPnt[k];
        for (const vuq::ST_SAMPLE_POINT& z : pzClass->m_vecPoint)
            for (int k = 0; k < 3; ++k) {
                adMin[k] = std::min(adMin[k], z.m_adPnt[k]);
                adMax[k] = std::max(adMax[k], z.m_adPnt[k]);
            }
        for (int k = 0; k < 3; ++k) {
            // For x running from 1 to 4 the centre is 2.5 and the half extent 4 - 2.5 = 1.5.
            pzClass->m_adBox[k] = (adMin[k] + adMax[k]) / 2.0;
            pzClass->m_adBox[k + 3] = adMax[k] - pzClass->m_adBox[k];
        }
        return 0;
    });
}
