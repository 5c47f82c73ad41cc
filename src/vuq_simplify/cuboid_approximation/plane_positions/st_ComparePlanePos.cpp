/*
 * Orders items by rising position, each read on its own axis; equal positions compare false both
 * ways.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_ComparePlanePos.h"

bool st_ComparePlanePos(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB)
{
    return pzA->m_adPnt[pzA->m_eAxis] < pzB->m_adPnt[pzB->m_eAxis];
}
