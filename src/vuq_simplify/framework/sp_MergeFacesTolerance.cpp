#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

namespace {

// Not set yet: read from the current model.
bool s_bSet = false;
double s_dTolerance = 0.0;

}  // namespace

double sp_GetMergeFacesTolerance()
{
    if (s_bSet)
        return s_dTolerance;
    double d = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &d) != 0)
        return 0.0;
    return d;
}

int sp_SetMergeFacesTolerance(double dValue)
{
    s_dTolerance = dValue;
    s_bSet = true;
    return 0;
}
