// The plane record of a plane or an infinite plane: an infinite plane is
// read through its own record and met as a plane bounded far beyond any
// model.
#ifndef INT_PLANE_RECORD_OF_H
#define INT_PLANE_RECORD_OF_H

#include "nurbs/zb/zb_forms.h"

// iType NF_TYPE_PLANE or NF_TYPE_INFINITE_PLANE with its form record.
// 0; 1 any other type or an unreadable record (*pzPlane then undefined).
int int_PlaneRecordOf(int iType, const void* pForm, NF_PLANE* pzPlane);

#endif
