// The two end points of an iso-parameter line of a surface with the first
// derivatives there: direction 0 holds u at the value and takes v at the
// start and the end of its range, direction 1 holds v and takes u.
#ifndef ST_ISOPARA_TERMINALS_H
#define ST_ISOPARA_TERMINALS_H

#include "nurbs/zb/zb_types.h"

struct StIsoparaTerminal {
    double adPoint[3];
    double adSu[3];
    double adSv[3];
};

// Logs as "st_GetTerminalPointOfIsopara". 0; direction 0 11, 12 the start
// or end of the v range; direction 1 13, 14 those of the u range; 15 any
// other direction; 21, 22 evaluation at the start or the end.
int st_GetIsoparaTerminals(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double t, StIsoparaTerminal az[2]);

#endif
