// Creation of the topological elements of the current body: uv-curves on
// edges, loops, faces on trimmed surfaces, trimmed faces (the use of a face
// in a shell), shells and volumes, and the attachment of 2D geometry to a
// uv-curve. An element joins the body's list first and takes its id
// afterwards (joining numbers it from the comp rep's counter); an id of 0
// or below is stored as 0. An element made without owner (a uv-curve
// always, a loop without face, a trimmed face without shell, a shell
// without volume) stays locked until a list takes it.
//
// Display attributes and colours are taken but not stored here: the
// elements keep them as properties, which the copies carry over whole.
#ifndef AX_ADD_TOPOLOGY_H
#define AX_ADD_TOPOLOGY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

// A uv-curve of the edge on the trimmed surface (may be null), in no loop.
// Its 2D curve comes from the geometry edge's curve (which is deleted
// afterwards) when one is given, else from the points (point type 2: u, v;
// 3: u, v, w; 4: u, v, z, w) when nPoint is at least 1; with neither it has
// no geometry (status 0). 0; 1 null edge or output ("NULL pointer"); 3 the
// allocation; 4 the 2D curve from points (unknown point type included); 5
// the curve of the geometry edge; 7 joining the edge; 99.
int ax_adduv2(AX_ELEMENT* pzTSur, AX_ELEMENT* pzEdge, AX_ELEMENT* pzGeomEdge, int iDirection, int iBoundary,
              int iPointType, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
              AX_ELEMENT** ppzUvc);
// A copy of the 2D curve becomes the uv-curve's: an existing uv geometry
// gets it in place of its old one (and the uv-curve's uv-to-3D gap mark
// goes), otherwise a new one is attached; then the geometry status. The
// caller keeps its curve. 0; 1 null or wrong-kind uv-curve or null curve
// ("NULL pointer"); 2 the copy; 99.
int ax_AttachUvcGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, int iGeomStatus);
// Appends the uv-curve to the loop. 0; 1 null or wrong-kind handles; the
// list's code.
int ax_atlpuv2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc);

// A loop of the current body (type -1), appended to the face when one is
// given. 0; 1 no current body; 2 null output ("NULL pointer"); 3 the
// allocation; the list's or table's code.
int ax_addlop2(AX_ELEMENT* pzFace, int iId, AX_ELEMENT** ppzLoop);
// A face of the current body on the trimmed surface (trim status 0, create
// status 1, modification counter 1), with its trimmed face in the shell
// when a shell is given. 0; 1 "No Body"; 2 "No TSur"; 3 "NULL pointer"; 11
// allocation; 13 the body's list; 21 the trimmed surface's list; 22
// ax_addtfc; 23 the id table; 99. The face stays in the body when a step
// after it joined fails (the output holds it then).
int ax_addfac3(AX_ELEMENT* pzShell, AX_ELEMENT* pzTSur, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
               int iLineType, AX_MATERIAL_COLOR zColor, AX_ELEMENT** ppzFace);
// A trimmed face of the face with the direction, in the shell when one is
// given. The output (may be null) is written also after a failure (null
// when nothing was made). 0; 1 null or wrong-kind face; 2 the allocation;
// the list's code.
int ax_addtfc(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int iDirection, AX_ELEMENT** ppzTFace);
// A shell of the current body (an existing shell of the id is used
// instead), in the volume when one is given. 0; 1 no current body or null
// output; 2 the id table; 3 the allocation; the list's code; 99.
int ax_addshl2(AX_ELEMENT* pzVolume, int iId, int iOpenClose, AX_ELEMENT** ppzShell);
// A volume of the body. When the current body has a volume of the id
// already, 0 and nothing else (the output untouched). The tolerances are
// in model units and multiplied by the model unit when above 0; the name
// may be null. 0; 2 "NULL Body"; 3 null output; 11 allocation; 21 the
// body's list; 31 tolerances and name; 41 the id table; 99.
int ax_addvol3(AX_ELEMENT* pzBody, int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor,
               double dCoincTol, double dMinCurveLen, const char* acName, AX_ELEMENT** ppzVolume);

#endif
