/*
 * Comparators for sorting planes, S-edge groups and (handle, value) entries. All use a strict
 * comparison, so equal elements compare false both ways, as the standard sorts require. The two
 * group orderings share st_KeyOfGroups, which picks the compared coordinate anew for each pair.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"

#include <cmath>

namespace {

// The coordinate groups are compared by: the bound that differs more
// between the two groups, chosen by the first group's step direction.
void st_KeyOfGroups(const vuq::ST_SEDGE_GROUP& zA, const vuq::ST_SEDGE_GROUP& zB, double* pdA, double* pdB)
{
    // For a rising step the candidates are the group's top (m_dMaxPos2) and bottom (m_dMinPos1),
    // for a falling one m_dMaxPos1 and m_dMinPos2. Rising groups with tops 10 and 4 and bottoms 0
    // and 1 differ by 6 and 1, so 10 and 4 are compared. Equal differences take the bottom.
    if (zA.m_bAscending) {
        if (std::abs(zA.m_dMaxPos2 - zB.m_dMaxPos2) > std::abs(zA.m_dMinPos1 - zB.m_dMinPos1)) {
            *pdA = zA.m_dMaxPos2;
            *pdB = zB.m_dMaxPos2;
        } else {
            *pdA = zA.m_dMinPos1;
            *pdB = zB.m_dMinPos1;
        }
    } else if (std::abs(zA.m_dMaxPos1 - zB.m_dMaxPos1) > std::abs(zA.m_dMinPos2 - zB.m_dMinPos2)) {
        *pdA = zA.m_dMaxPos1;
        *pdB = zB.m_dMaxPos1;
    } else {
        *pdA = zA.m_dMinPos2;
        *pdB = zB.m_dMinPos2;
    }
}

double st_OrgExtent(const vuq::ST_PLANE_VALIDATION_DATA* pz, int eAxis)
{
    return pz->m_aadOrgBndBox[1][eAxis] - pz->m_aadOrgBndBox[0][eAxis];
}

} // namespace

bool st_IsLongerOrgRangeAlongAxis(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB)
{
    // Both extents run along pzA's axis, so swapping the arguments measures the same coordinate
    // only when the items share an axis.
    return st_OrgExtent(pzA, pzA->m_eAxis) > st_OrgExtent(pzB, pzA->m_eAxis);
}

bool st_IsHeavierClass(const vuq::ST_PLANE_CALC_DATA& zA, const vuq::ST_PLANE_CALC_DATA& zB)
{
    return zA.m_dValue > zB.m_dValue;
}

bool st_IsLongerEntry(const ST_HANDLE_VALUE& zA, const ST_HANDLE_VALUE& zB) { return zA.second > zB.second; }

bool st_IsLowerOnMainCoordinate(const vuq::ST_SEDGE_GROUP& zA, const vuq::ST_SEDGE_GROUP& zB)
{
    double dA = 0.0;
    double dB = 0.0;
    st_KeyOfGroups(zA, zB, &dA, &dB);
    return dA < dB;
}

bool st_IsHigherOnMainCoordinate(const vuq::ST_SEDGE_GROUP& zA, const vuq::ST_SEDGE_GROUP& zB)
{
    double dA = 0.0;
    double dB = 0.0;
    st_KeyOfGroups(zA, zB, &dA, &dB);
    return dA > dB;
}

bool st_IsSmallerEntry(const ST_HANDLE_VALUE& zA, const ST_HANDLE_VALUE& zB) { return zA.second < zB.second; }

bool st_IsLargerEntry(const ST_HANDLE_VALUE& zA, const ST_HANDLE_VALUE& zB) { return zA.second > zB.second; }

bool st_IsSmallerValue(double dA, double dB) { return dA < dB; }

bool st_IsLowerPlane(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB)
{
    // Each point is read on its own item's axis.
    return pzA->m_adPnt[pzA->m_eAxis] < pzB->m_adPnt[pzB->m_eAxis];
}
