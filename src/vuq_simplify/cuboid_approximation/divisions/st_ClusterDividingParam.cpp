/*
 * Merges sorted dividing positions into cluster means in one pass from the smallest to the
 * largest.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_ClusterDividingParam.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <cmath>

namespace {
const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
}

int st_ClusterDividingParam(std::set<double>* psetPos, double dStep, std::vector<double>* pvMean)
{
    return KxuLogReturn("st_ClusterDividingParam", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(psetPos != nullptr && pvMean != nullptr);
        bool bOpen = false;
        double dFirst = 0.0, dSum = 0.0;
        int n = 0;
        for (const double d : *psetPos) {
            if (bOpen) {
                // With a step of 1, the positions 0, 0.8 and 1.6 join with mean 0.8; 2.2 would
                // lift it to 1.15, so 0.8 is written and 2.2 opens a new cluster.
                const double dMean = (dSum + d) / (n + 1);
                if (dMean - dFirst <= dStep && d - dMean <= dStep) {
                    dSum += d;
                    ++n;
                    continue;
                }
                pvMean->push_back(dSum / n);
            }
            bOpen = true;
            dFirst = dSum = d;
            n = 1;
        }
        // Writes the last cluster; empty input adds nothing.
        if (bOpen)
            pvMean->push_back(dSum / n);
        psetPos->clear();
        return 0;
    });
}
