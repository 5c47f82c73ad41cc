// Orderings the steps of the cuboid approximation hand to their sorts. Each
// is a strict "comes before" test; callers use stable sorts so that equal
// elements keep their order.
#ifndef KSP_AC_ORDERINGS_H
#define KSP_AC_ORDERINGS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_approximation/records/KspACSharedRecords.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vuq {

// The sort data of one step plane: its index in its axis list, the
// positions of its two neighbouring S-face planes along their common axis
// and their regions (u min, v min, u max, v max).
struct ST_PLANE_SORT_DATA {
    uint64_t m_nIndex = 0;
    double m_dPos1 = 0.0;
    double m_dPos2 = 0.0;
    double m_adRegion1[4] = {0, 0, 0, 0};
    double m_adRegion2[4] = {0, 0, 0, 0};
};

// Step planes whose S-edges are connected, with the range of their first and
// second neighbour positions; m_bAscending when the step rises from the
// first neighbour to the second.
struct ST_SEDGE_GROUP {
    std::vector<ST_PLANE_SORT_DATA> m_vecData;
    double m_dMinPos1 = 0.0;
    double m_dMaxPos1 = 0.0;
    double m_dMinPos2 = 0.0;
    double m_dMaxPos2 = 0.0;
    bool m_bAscending = false;
};

} // namespace vuq

// A (handle, value) entry of the sorts by length or value.
using ST_HANDLE_VALUE = std::pair<AX_ELEMENT*, double>;

// The original-face box of a reaches farther along a's axis than b's along
// the same axis.
bool st_IsLongerOrgRangeAlongAxis(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);
// a carries more total weight.
bool st_IsHeavierClass(const vuq::ST_PLANE_CALC_DATA& zA, const vuq::ST_PLANE_CALC_DATA& zB);
// a is longer.
bool st_IsLongerEntry(const ST_HANDLE_VALUE& zA, const ST_HANDLE_VALUE& zB);
// a's key is smaller; the key is chosen by a's step direction.
bool st_IsLowerOnMainCoordinate(const vuq::ST_SEDGE_GROUP& zA, const vuq::ST_SEDGE_GROUP& zB);
// a's key is larger; the same key as st_IsLowerOnMainCoordinate.
bool st_IsHigherOnMainCoordinate(const vuq::ST_SEDGE_GROUP& zA, const vuq::ST_SEDGE_GROUP& zB);
// a's value is smaller.
bool st_IsSmallerEntry(const ST_HANDLE_VALUE& zA, const ST_HANDLE_VALUE& zB);
// a's value is larger.
bool st_IsLargerEntry(const ST_HANDLE_VALUE& zA, const ST_HANDLE_VALUE& zB);
bool st_IsSmallerValue(double dA, double dB);
// a's position (its plane point on its axis) is smaller.
bool st_IsLowerPlane(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB);

#endif
