// Reading the point group (200) and the curve group (300) of a neutral
// record file into vertices and edges of the current body, and the curve
// body readers that the surface records use for their profiles too.
//
// A group reader is called after its head line with the head's count; it
// reads the records and the group's closing line. Record k of a group is
// entered in the reading lookup table of its kind (ax_rednut.h), where the
// later groups find id k. Every reader takes a skip flag first: when it is
// not 0 the records are read past and nothing is built.
//
// A count the rest of the file cannot hold is refused before it sizes
// anything; a line that is missing or does not hold its numbers fails the
// reader where it stands (the caller gives the file up).
#ifndef AX_INSEDG_H
#define AX_INSEDG_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdio>

// nCount point records and the closing line. 0; 1 a missing or bad line
// (also a closing line that is no group end); 2 the colour conversion; 3 a
// count the file cannot hold; the code of ax_GetModelInputNutFileVer or of
// ax_addvtx.
int ax_insvtx(int bSkip, FILE* pzFile, int nCount);

// Up to nCount curve records and the closing line; a group end before the
// last record ends the group early (with success, the end line read once).
// *pnUvc and *pnUv3d (either may be null) the 301 records of type code 8
// and 10. 0; 3 a count the file cannot hold; 4 the closing line missing or
// no group end; the code of ap_Read1Curve.
int ax_insedg(int bSkip, FILE* pzFile, int nCount, int* pnUvc, int* pnUv3d);
int ax_insedg(int bSkip, FILE* pzFile, int nCount);

// One curve record. 0 (with the edge, null when skipping); -1 the line is
// the group end; 1 a missing head line or an unknown code; 2 the input
// version; 3 the colour; 11, 12 the body or the edge of a 301 record; 13
// the body of a 302 record missing or bad; 14 its edge; 15, 16 a 303
// record; 17, 18 a 304 record.
int ap_Read1Curve(int bSkip, FILE* pzFile, AX_ELEMENT** ppzEdge);

// The edge of a read curve: the colour id converted (11), then
// ax_AddEdgeOpt with the codes of the record, unit scaling and the model's
// analytic mode (12). The curve is the caller's.
int ap_addedg(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
              int iTypeCode, int iClosed, int iPlanar, int iRational, int iOrder, int nCount, int nCoord,
              const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);

// The curve bodies, from the line after the head. The curve handed out
// (null when skipping) is the caller's (nwFreNbs). A missing or bad line
// gives 1 ("fgets"); a failing builder its own code.
//
// NURBS body: type line, knots, control points as the writer lays them
// out. 5 an order or count the file cannot hold; 5001 the allocation.
int ax_rednbs(int bSkip, FILE* pzFile, const double adTol[3], int* piType, int* piRational, int* piOrder,
              int* pnCount, NW_CURVE** ppzCurve);
// Line body: start and end point. 1 also for a line shorter than the
// second tolerance ("Too short line"; the curve is built all the same,
// without its line form).
int ax_redlin(int bSkip, FILE* pzFile, const double adTol[3], NW_CURVE** ppzCurve);
// Circle body; the angles handed out in radians. A closed code of -1 comes
// back 1 when the arc closes within the second tolerance, else 0.
int ax_redcir(int bSkip, FILE* pzFile, const double adTol[3], int* piClosed, double adCentre[3], double adU[3],
              double adV[3], double* pdRadius, double* pdStart, double* pdEnd, NW_CURVE** ppzCurve);
// Ellipse body; a closed ellipse is built in two halves.
int ax_redell(int bSkip, FILE* pzFile, const double adTol[3], int* piClosed, double adCentre[3], double adU[3],
              double adV[3], double* pdRadius1, double* pdRadius2, double* pdStart, double* pdEnd,
              NW_CURVE** ppzCurve);

// Degrees: a range above 360 is cut to one turn from the start, then whole
// turns are taken off both ends (from the end when it is above 360, from
// the start when it is below 0).
void st_NormalizeAngleRange(double dStart, double dEnd, double* pdStart, double* pdEnd);

#endif
