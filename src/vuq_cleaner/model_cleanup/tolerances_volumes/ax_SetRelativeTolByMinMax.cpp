#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetRelativeTolByMinMax.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_SetRelativeTol.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int ax_SetRelativeTolByMinMax(int nBox, const double (*aadBox)[6])
{
    static const char* const acName = "ax_SetRelativeTolByMinMax";
    double dDiagonal = 0.0;
    for (int i = 0; aadBox != nullptr && i < nBox; ++i) {
        const double dx = aadBox[i][3] - aadBox[i][0];
        const double dy = aadBox[i][4] - aadBox[i][1];
        const double dz = aadBox[i][5] - aadBox[i][2];
        dDiagonal = std::max(dDiagonal, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    double dScale = 0.0;
    ax_GetRelativeTolScale(ax_GetModel(), &dScale);
    if (st_SetRelativeTol(dDiagonal * dScale) != 0)
        return ax_Fail(acName, 1, "st_SetRelativeTol");
    return 0;
}
