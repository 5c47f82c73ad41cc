// Dividing positions that lie close together taken as one, and values
// rounded to a step.
#ifndef ST_CLUSTER_DIVIDING_PARAM_H
#define ST_CLUSTER_DIVIDING_PARAM_H

#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"

#include <set>
#include <vector>

// The cluster means of the positions in increasing order into *pvMean
// (appended). A cluster keeps its first value and its running mean; a value
// joins it unless the new mean would lie more than dStep above the first
// value or the value more than dStep above the new mean. The positions are
// consumed (emptied). 0; 99 for null arguments (logged).
int st_ClusterDividingParam(std::set<double>* psetPos, double dStep, std::vector<double>* pvMean);

#endif
