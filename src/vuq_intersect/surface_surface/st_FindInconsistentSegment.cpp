/*
 * Sweeps the two sides of a split line in one pass: segment starts from both lists become events
 * sorted by parameter, and the loop tracks the current segment on each side. Between successive
 * events neither side changes, so one class comparison settles the whole interval.
 */
#include "vuq_intersect/surface_surface/st_FindInconsistentSegment.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <tuple>

namespace vuq {

namespace {

struct Event {
    double m_dParam;
    int m_iSide; // 0 upper, 1 lower
    int32_t m_iSegment; // -1: the end of the side's last segment
};

bool st_IsClassified(int32_t eClass)
{
    return eClass >= 0 && eClass <= 3;
}

} // namespace

void st_FindInconsistentSegment(double dTol, const std::vector<KitSsi2BoundarySegment>& vzUpper,
                                const std::vector<KitSsi2BoundarySegment>& vzLower,
                                std::vector<KitSsi2InconsistentSegment>* pvzOut)
{
    static const char* const acName = "st_FindInconsistentSegment";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(pvzOut != NULL);
        const std::vector<KitSsi2BoundarySegment>* apvzSide[2] = {&vzUpper, &vzLower};
        std::vector<Event> vzEvent;
        for (int iSide = 0; iSide < 2; ++iSide) {
            const std::vector<KitSsi2BoundarySegment>& vz = *apvzSide[iSide];
            // A segment lasts until the next start on its side, so m_dEnd is read for the last one
            // alone; each list must cover its stretch without gaps.
            for (size_t i = 0; i < vz.size(); ++i)
                vzEvent.push_back(Event{vz[i].m_dStart, iSide, static_cast<int32_t>(i)});
            if (!vz.empty())
                vzEvent.push_back(Event{vz.back().m_dEnd, iSide, -1});
        }
        std::sort(vzEvent.begin(), vzEvent.end(), [](const Event& a, const Event& b) {
            return std::tie(a.m_dParam, a.m_iSide, a.m_iSegment) < std::tie(b.m_dParam, b.m_iSide, b.m_iSegment);
        });

        int32_t aiCurrent[2] = {-1, -1};
        bool bInconsistent = false;
        double dPrev = 0.0;
        for (const Event& zEvent : vzEvent) {
            // Must run before aiCurrent changes, since it closes the interval behind the event.
            // With upper class 1 on [0, 1] and lower class 1 on [0, 0.4], then 2 on [0.4, 1], the
            // event at 1 appends {0, 1, 0.4, 1}. dTol applies to each such piece separately.
            if (bInconsistent && zEvent.m_dParam - dPrev > dTol)
                pvzOut->push_back(KitSsi2InconsistentSegment{aiCurrent[0], aiCurrent[1], dPrev, zEvent.m_dParam});
            aiCurrent[zEvent.m_iSide] = zEvent.m_iSegment;
            bInconsistent = false;
            if (aiCurrent[0] >= 0 && aiCurrent[1] >= 0) {
                const int32_t eUpper = vzUpper[static_cast<size_t>(aiCurrent[0])].m_eClass;
                const int32_t eLower = vzLower[static_cast<size_t>(aiCurrent[1])].m_eClass;
                bInconsistent = eUpper != eLower && st_IsClassified(eUpper) && st_IsClassified(eLower);
            }
            dPrev = zEvent.m_dParam;
        }
    });
}

} // namespace vuq
