/*
 * Orders items by falling extent, both measured along pzA's axis, so a sorted list must hold items
 * of one axis.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ComparePlaneExtent.h"

bool st_ComparePlaneExtent(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB)
{
    const int e = pzA->m_eAxis;
    const double dA = pzA->m_aadOrgBndBox[1][e] - pzA->m_aadOrgBndBox[0][e];
    return dA > pzB->m_aadOrgBndBox[1][e] - pzB->m_aadOrgBndBox[0][e];
}
