// Edge curves and trimmed surfaces whose type names an analytic form but
// which carry none get it computed from their NURBS data.
#ifndef AX_PREPARE_ANALYTIC_DATA_H
#define AX_PREPARE_ANALYTIC_DATA_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include <cstdint>

// Mode (switch PREPARE_ANALYTIC_DATA): 0 skips; 2 makes an element whose
// form cannot be computed general; any other value gives it back its type.
enum : int { AX_PREPARE_ANALYTIC_SKIP = 0, AX_PREPARE_ANALYTIC_GENERAL = 2 };

// Every loaded body of the current model: 0, or the walk's own code.
int ax_PrepareAnalyticDataAll(int iMode);
// Edges, then trimmed surfaces (error mode 0). Always 0.
int ax_PrepareAnalyticDataInBody(AX_ELEMENT* pzBody, int iMode);
// lMode: the address of an int holding the mode. 1 null data; 11 curve; 12
// degenerate flag; 20 geometry; 21 type; 22 tolerances; 30, 31 type reset.
int st_PrepareCurveAnalyticInEdge(AX_ELEMENT* pzEdge, int64_t lMode);
// The calculation tolerances tightened to the original coincidence
// tolerance. 1 null data; 11 tolerances; 12 geometry; 10 type; 13 original
// coincidence tolerance; 30, 31 type reset.
int st_PrepareSurfaceAnalyticInTSur(AX_ELEMENT* pzTSur, int64_t lMode);

// Switch PREPARE_ANALYTIC_DATA.
int Exec_PrepareAnalyticData(const HealStepTarget& zTarget);

#endif
