// Grouping of the entries of an angle map (angle in [0, 2 pi) -> value)
// into runs around the circle whose neighbouring angles lie no more than a
// gap apart. The run that wraps across angle 0 is one group, starting with
// its entries below 2 pi.
#ifndef AX_MAKE_GROUP_BY_RADIAN_H
#define AX_MAKE_GROUP_BY_RADIAN_H

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <iterator>
#include <vector>

// The groups (positions in the map, in ascending angle within a group
// except that a wrapping group starts with its largest angles) replace
// *pvvitGroupedValue; an empty map gives none. A failure is logged and
// raised again.
template <class Map>
void Ax_MakeGroupByRadian(double dGap, Map& zMap, std::vector<std::vector<typename Map::iterator>>* pvvitGroupedValue)
{
    KXU_GUARD("Ax_MakeGroupByRadian", [&] {
        KXU_ASSERT(pvvitGroupedValue != 0);
        using It = typename Map::iterator;
        pvvitGroupedValue->clear();
        if (zMap.empty())
            return;
        std::vector<std::vector<It>> vvGroup;
        const It itLast = std::prev(zMap.end());
        // The walk starts from the largest entry, one turn back, so that
        // a run through angle 0 stays together.
        std::vector<It> vCurrent{itLast};
        double dRunning = itLast->first - 2.0 * M_PI;
        for (It it = zMap.begin(); it != zMap.end(); ++it) {
            if (it->first - dRunning > dGap) {
                vvGroup.push_back(vCurrent);
                vCurrent.clear();
            }
            vCurrent.push_back(it);
            dRunning = it->first;
        }
        vvGroup.push_back(vCurrent);
        // The largest entry came in twice.
        vvGroup.back().pop_back();
        if (vvGroup.size() > 1) {
            vvGroup.back().insert(vvGroup.back().end(), vvGroup.front().begin(), vvGroup.front().end());
            vvGroup.front().clear();
        }
        for (auto& v : vvGroup)
            if (!v.empty())
                pvvitGroupedValue->push_back(v);
    });
}

#endif
