// Quick-feature attributes: wire cuts (519), EPin holes (520), bolt holes
// (521) and cooling holes (522) on the faces of a feature, and the opening
// direction of a body's volumes.
#ifndef QF_HANDLE_FH_ATTR_H
#define QF_HANDLE_FH_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    QF_ATTR_TYPE_WIRE_CUT = 519,
    QF_ATTR_TYPE_EPIN_HOLE = 520,
    QF_ATTR_TYPE_BOLT_HOLE = 521,
    QF_ATTR_TYPE_COOLING_HOLE = 522,
};

// Create: the faces attached in the order given, under their common body
// with the next attribute id; *ppzAttr (may be null) the new attribute.
// Bolt and EPin holes also keep the diameters and the axis start and end.
// 0, or 99 ("No element or Given elements are not in a common body" and
// the failing callee). A failed creation leaves no attribute behind.
int qf_CreateBoltHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dMinDiameter, double dMaxDiameter,
                          const double aadTerminalOfAxis[2][3], AX_ELEMENT** ppzAttr);
int qf_CreateEPinHoleAttr(int nFace, AX_ELEMENT* const* apzFace, double dMinDiameter, double dMaxDiameter,
                          const double aadTerminalOfAxis[2][3], AX_ELEMENT** ppzAttr);
int qf_CreateCoolingHoleAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);
int qf_CreateWireCutAttr(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT** ppzAttr);

// Read: *pnFace (required) the number of faces, *papzFace (may be null;
// ax_calloc, the caller frees it) the faces; a null value output is not
// read. 0, or 99 ("wrong attribute type!", a missing value).
int qf_GetBoltHoleData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, double* pdMinDiameter,
                       double* pdMaxDiameter, double aadTerminalOfAxis[2][3]);
int qf_GetEPinHoleData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, double* pdMinDiameter,
                       double* pdMaxDiameter, double aadTerminalOfAxis[2][3]);
int qf_GetCoolingHoleData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int qf_GetWireCutData(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);

// Find: 0 when exactly one attribute of the kind is attached to the element
// (*ppzAttr, may be null), -1 when none or several are, 99 on failure.
int qf_GetRelatedBoltHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int qf_GetRelatedEPinHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int qf_GetRelatedCoolingHoleAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);
int qf_GetRelatedWireCutAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);

// List: ax_GetAllAttributeTypeOwner with the kind's type; its code.
int qf_GetBodyAllBoltHole(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr);
int qf_GetBodyAllEPinHole(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr);
int qf_GetBodyAllCoolingHole(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr);
int qf_GetBodyAllWireCut(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr);

// The opening direction of a volume ("$QF_VolOpeningDir", (0, 0, 1) when
// absent), handed out as a unit vector. 0, or 99 (also for a handle that
// is no volume, adDir untouched).
int qf_GetVolumeOpeningDir(AX_ELEMENT* pzVolume, double adDir[3]);
// Stores the direction as given, replacing the old one. 99 for a vector
// too short to give a direction and for a handle that is no volume.
int qf_SetVolumeOpeningDir(AX_ELEMENT* pzVolume, const double adDir[3]);
// The direction of the one volume that holds the face; -1 when it lies in
// none or in several (adDir untouched); 99 on failure.
int qf_GetFaceRelatedOpeningDir(AX_ELEMENT* pzFace, double adDir[3]);
// The direction of the S-face's first face; -1 when it has none.
int st_GetSFaceRelatedOpeningDir(AX_ELEMENT* pzSFace, double adDir[3]);

#endif
