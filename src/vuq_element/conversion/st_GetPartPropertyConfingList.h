// The part-property configuration table: the fifteen system attribute names
// of the part properties with their format-3 property keys, whether the
// model's own component takes them and whether they keep line breaks.
#ifndef ST_GET_PART_PROPERTY_CONFING_LIST_H
#define ST_GET_PART_PROPERTY_CONFING_LIST_H

#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"

#include <vector>

// Clears the vector and fills it with the rows in table order.
void st_GetPartPropertyConfingList(std::vector<KelPartPropertyConfing>* pvecRow);

#endif
