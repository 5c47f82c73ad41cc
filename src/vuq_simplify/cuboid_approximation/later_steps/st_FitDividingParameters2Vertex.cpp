#include "vuq_simplify/cuboid_approximation/later_steps/st_FitDividingParameters2Vertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_FitDividingParameters2Vertex(double, AX_ELEMENT*, int, std::vector<double>*, bool)
{
    return AX_NOT_AVAILABLE("st_FitDividingParameters2Vertex");
}
