// Creation of the topological elements of the current body: uv-curves on
// edges, loops, faces on trimmed surfaces, trimmed faces (the use of a face
// in a shell), shells and volumes; the 2D and 3D geometry of a uv-curve; and
// the registration of elements built in the object model directly (read
// from a serialized comp rep) as elements of the current body.
//
// Three layers: the id form (ax_adduvc, ax_addlop, ax_addfac, ax_addshl,
// ax_addvol, ax_atlpuv) looks the owners up by id, as the record readers
// hold them, and passes an owner that is not found (or an id of 0 or
// below) on as null; the handle form takes handles and a legacy colour id;
// the material form (ax_addfac3, ax_addvol3) takes the colour itself.
//
// An element joins the body's list first and takes its id afterwards
// (joining numbers it from the comp rep's counter); an id of 0 or below is
// stored as 0, which means no id. An element made without owner (a
// uv-curve always, a loop without face, a trimmed face without shell, a
// shell without volume) stays locked until a list takes it. Display values
// and colours are stored as the element's properties ("$Layer", "$Display",
// "$Pick", "$LineType", "$Color"); a negative layer stores none, the
// default colour without transparency stores none. When a step after the
// allocation fails, the element stays in the lists it joined.
#ifndef AX_ADD_TOPOLOGY_H
#define AX_ADD_TOPOLOGY_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace mox {
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepShell;
class KxmBrepTSurface;
class KxmBrepVolume;
} // namespace mox

// ---- Uv-curves ----

// A uv-curve of the edge on the trimmed surface (may be null), in no loop.
// Its 2D curve comes from the geometry edge's curve (which is deleted
// afterwards) when one is given, else from the points (point type 2: u, v;
// 3: u, v, w; 4: u, v, z, w, z dropped) when nPoint is at least 1; with
// neither it has no geometry (status 0). A refused 2D curve leaves nothing
// behind. 0; 1 null edge or output ("NULL pointer"); 3 the allocation; 4
// the 2D curve from points (unknown point type included); 5 the curve of
// the geometry edge or its deletion; 7 joining the edge; 99.
int ax_adduv2(AX_ELEMENT* pzTSur, AX_ELEMENT* pzEdge, AX_ELEMENT* pzGeomEdge, int iDirection, int iBoundary,
              int iPointType, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
              AX_ELEMENT** ppzUvc);
// The id form; a geometry edge is looked up for an id of 1 or more. 0; 1
// the edge is not found; 2 ax_adduv2 failed.
int ax_adduvc(int iTSurId, int iEdgeId, int iGeomEdgeId, int iDirection, int iBoundary, int iPointType,
              int iOrder, int nPoint, const double* adKnot, const double* adPoint, AX_ELEMENT** ppzUvc);
// A copy of the 2D curve becomes the uv-curve's: an existing uv geometry
// gets it in place of its old one (its 3D curve stays, and the uv-curve's
// uv-to-3D gap is measured anew), otherwise a new one is attached; then the
// geometry status. The caller keeps its curve. 0; 1 null or wrong-kind
// uv-curve or null curve ("NULL pointer"); 2 the copy; 99.
int ax_AttachUvcGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, int iGeomStatus);
// A copy of the 3D curve becomes the 3D curve of the uv-curve's geometry.
// Mode 0 needs the 2D curve there already; 1 computes a missing 2D curve,
// 2 computes it anew: the parameter curve of the 3D curve on the trimmed
// surface. 0; 1 null input ("NULL input"); 11 the uv geometry cannot be
// read; 99 "no UV2D geometry" in mode 0 (nothing changed); 21 the trimmed
// surface; 22 its surface; 23 the parameter curve; 24 attaching it; 32 no
// uv geometry afterwards ("internal error"); 33 the 3D curve not stored.
int ax_AttachUv3dGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pz3D, int iMode);
// Appends the uv-curve to the loop (ax_PushBackUvc). 0; 1 null or
// wrong-kind handles; the code of ax_PushBackUvc.
int ax_atlpuv2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc);
// The loop by id (ax_SearchLoopById); its code when not found.
int ax_atlpuv(int iLoopId, AX_ELEMENT* pzUvc);

// ---- Loops ----

// A loop of the current body (type -1), appended to the face when one is
// given. 0; 1 no current body; 2 null output ("NULL pointer") or a handle
// of no face; 3 the allocation; the list's or table's code; 99.
int ax_addlop2(AX_ELEMENT* pzFace, int iId, AX_ELEMENT** ppzLoop);
// The face by id (ax_cmoxid).
int ax_addlop(int iFaceId, int iId, AX_ELEMENT** ppzLoop);

// ---- Faces and trimmed faces ----

// A face of the current body on the trimmed surface (trim status 0,
// create status 1, modify number 1), with its trimmed face in the shell
// when a shell is given; layer, display, pick, line type and colour stored.
// 0; 1 "No Body"; 2 "No TSur"; 3 "NULL pointer"; 11 allocation; 13 the
// body's list; 14 a display value refused (negative display, pick or line
// type); 21 the trimmed surface's list; 22 ax_addtfc (or a handle of no
// shell); 23 the id table; 99. From the body's list on the output holds
// the face, also when a later step fails.
int ax_addfac3(AX_ELEMENT* pzShell, AX_ELEMENT* pzTSur, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
               int iLineType, AX_MATERIAL_COLOR zColor, AX_ELEMENT** ppzFace);
// With a legacy colour id. 11 the colour id not converted; 12 ax_addfac3
// failed.
int ax_addfac2(AX_ELEMENT* pzShell, AX_ELEMENT* pzTSur, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
               int iLineType, int iColorId, AX_ELEMENT** ppzFace);
// The shell (ax_SearchShellById) and the trimmed surface
// (ax_SearchTSurById) by id; the code of ax_addfac2.
int ax_addfac(int iShellId, int iTSurId, int iId, int iDirection, int iLayer, int iDisplay, int iPick,
              int iLineType, int iColorId, AX_ELEMENT** ppzFace);
// A trimmed face of the face with the direction, in the shell when one is
// given. The output (may be null) is written also after a failure (null
// when nothing was made). A new first use against the surface normal drops
// the face's mesh, which faced the other way. 0; 1 null or wrong-kind face;
// 2 the allocation; the list's code; 31 the mesh.
int ax_addtfc(AX_ELEMENT* pzFace, AX_ELEMENT* pzShell, int iDirection, AX_ELEMENT** ppzTFace);

// ---- Shells and volumes ----

// A shell of the current body (an existing shell of the id is used
// instead), in the volume when one is given. 0; 1 no current body or null
// output; 2 the id table; 3 the allocation; the list's code; 99.
int ax_addshl2(AX_ELEMENT* pzVolume, int iId, int iOpenClose, AX_ELEMENT** ppzShell);
// The volume by id (ax_ckvlid).
int ax_addshl(int iVolumeId, int iId, int iOpenClose, AX_ELEMENT** ppzShell);
// A volume of the body. When the current body has a volume of the id
// already, 0 with that volume as output and nothing else. The tolerances are
// in model units and multiplied by the model unit when above 0; the name
// may be null. Layer, display, pick and colour are stored. 0; 2 "NULL
// Body"; 3 null output; 11 allocation; 21 the body's list; 31 tolerances
// and name; 32 a display value refused; 41 the id table; 99.
int ax_addvol3(AX_ELEMENT* pzBody, int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor,
               double dCoincTol, double dMinCurveLen, const char* acName, AX_ELEMENT** ppzVolume);
// With a legacy colour id. 11 the colour id not converted; 12 ax_addvol3
// failed.
int ax_addvol2(AX_ELEMENT* pzBody, int iId, int iLayer, int iDisplay, int iPick, int iColorId, double dCoincTol,
               double dMinCurveLen, const char* acName, AX_ELEMENT** ppzVolume);
// The body by id (ax_ckbdid); the code of ax_addvol2.
int ax_addvol(int iBodyId, int iId, int iLayer, int iDisplay, int iPick, int iColorId, double dCoincTol,
              double dMinCurveLen, const char* acName, AX_ELEMENT** ppzVolume);

// ---- Elements built in the object model ----
// The element's version-2 id is set (0 for 0 or below) and it is entered
// in the current body's id table; its lists are those of the object model.

// Also resets the face's modify number and counts one modification. 0; 1
// "No Body" (or a null face); 8 the id table; 99.
int ax_AdaptFaceToVuq(const mox::KxmSmartPtr<mox::KxmBrepFace>& pzFace, int iId);
// 0; 2 the id table (no current body or a null shell included); 99.
int ax_AdaptShellToVuq(const mox::KxmSmartPtr<mox::KxmBrepShell>& pzShell, int iId);
// Nothing and 0 when the current body has a volume of the id already. 0;
// 41 the id table (no current body or a null volume included); 99.
int ax_AdaptVolumeToVuq(const mox::KxmSmartPtr<mox::KxmBrepVolume>& pzVolume, int iId);
// 0; 1 no current body or a null element; the table's code; 99.
int ax_AdaptTSurfaceToVuq(const mox::KxmSmartPtr<mox::KxmBrepTSurface>& pzTSur, int iId);
int ax_InitLoopForSerialize(const mox::KxmSmartPtr<mox::KxmBrepLoop>& pzLoop, int iId);

#endif
