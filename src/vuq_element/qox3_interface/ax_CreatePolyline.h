// PMI polylines: attributes of type 25 with the line geometry of an
// annotation. Value entry 0: polyline type (-1 or more), layer (0 to 255),
// visible flag (0 or 1), pickable flag (0 or 1), colour id (-1 or more)
// ("%8ld" each). Properties, cut into lines of 80 and read back filled to
// 80: "2D_FRAME" (origin, unit u-vector, unit v-vector), and point blocks
// under "2D_POLYLN" and "3D_POLYLN" (repeatable).
//
// A point block is a run of lines of exactly 80 characters: a header line
// with the block's header integer ("%8ld"), then one line per point, two or
// three reals ("%25.16E") filled with blanks. A block of n points is
// 80 (n + 1) characters long; readers take the point count from the length.
#ifndef AX_CREATE_POLYLINE_H
#define AX_CREATE_POLYLINE_H

#include "hdr/ax_ElementRecord.h"

// In the body the related elements share, else in the current model (also
// for the model as only element). 0; 2 common body unknown; 11
// ax_CreatePolyline2 failed.
int ax_CreatePolyline(int iId, int nElement, AX_ELEMENT** apzElement, int iType, int iLayer, int iVisible,
                      int iPickable, int iColor, AX_ELEMENT** ppzPolyline);
// Checked in this order before anything is made: 1 "Invalid layer No.", 2
// "Invalid disp flg", 3 "Invalid pick flg", 4 "Invalid color No.", 5 "NULL
// related element", 1 "Invalid Type". Then 11 no free id, 21 creation, 31
// relating, 41 value entry; a failure after the creation deletes the
// polyline. Without ppzPolyline the new polyline is deleted again and the
// result is 0.
int ax_CreatePolyline2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, int iType, int iLayer,
                       int iVisible, int iPickable, int iColor, AX_ELEMENT** ppzPolyline);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddPolylineProperty(AX_ELEMENT* pzPolyline, const char* acKey, const char* acText);
// "2D_FRAME", both vectors made unit with model tolerance 1; all required.
// 0; 1 "NULL input"; 2 tolerance unreadable; 11 "zero u-vector"; 12 "zero
// v-vector"; 21 not added. A refused vector adds nothing.
int ax_AddPolyline2DFrame(AX_ELEMENT* pzPolyline, const double* adOrigin, const double* adU, const double* adV);
// A block of nPoint (at least 1) points, pairs or triples. 0; 1 "NULL
// input"; 11 allocation; 21 not added.
int ax_AddPolyline2DPoly(AX_ELEMENT* pzPolyline, int iHeader, int nPoint, const double* adPoints);
int ax_AddPolyline3DPoly(AX_ELEMENT* pzPolyline, int iHeader, int nPoint, const double* adPoints);

int ax_GetPolylineAllProperty(AX_ELEMENT* pzPolyline, int* pnCount, char*** pppKey, char*** pppText);
// The first "2D_FRAME"; the outputs asked for get its values, or origin
// (0, 0, 0), u (1, 0, 0) and v (0, 1, 0) without one. The flag is
// required. 0; 1; 11; 21 a text that does not parse (outputs untouched).
int ax_GetPolyline2DFrame(AX_ELEMENT* pzPolyline, int* pbFound, double* adOrigin, double* adU, double* adV);
// Every block of the key in order: the count (required) and, when asked
// for, the header integers and point counts (ax_free) and the point arrays
// (ax_FreePointerArray with the count). After a failure nothing is handed
// out. 0; 1; 11; 20, 21, 22 allocation; 30 "invalid number of points"; 31
// allocation of a block's points; 40 header, 41 point that does not parse.
int ax_GetPolyline2DPoly(AX_ELEMENT* pzPolyline, int* pnBlock, int** ppiHeader, int** ppnPoint, double*** pppdPoints);
int ax_GetPolyline3DPoly(AX_ELEMENT* pzPolyline, int* pnBlock, int** ppiHeader, int** ppnPoint, double*** pppdPoints);

#endif
