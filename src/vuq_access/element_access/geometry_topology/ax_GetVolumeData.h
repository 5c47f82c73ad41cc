// Getters of a volume: its shells, body and neighbours, display data and
// tolerances kept as properties, its group attributes and the compound
// legacy getter.
//
// Results: 0; 99 when an exception reached the function (a null volume or
// output, "NULL pointer"; a failed check; a failing callee under its name).
// The coded getters give 1 for a null volume and 2 for a null output; the
// list getters pass on the codes of the list functions.
#ifndef AX_GET_VOLUME_DATA_H
#define AX_GET_VOLUME_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>

// Shells (list 7): an array of ax_calloc, or null for the count only.
int ax_GetVolAllShell(AX_ELEMENT* pzVolume, int* pnShell, AX_ELEMENT*** pppzShell);
int ax_GetVolFirstShell(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzShell);
// The body and the neighbours in its volume list (14).
int ax_GetVolBody(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzBody);
int ax_GetVolNextInBody(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzNext);
int ax_GetVolPrevInBody(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzPrev);
// "$MinCurveLen" and "$CoincTol"; -1.0 when absent.
int ax_GetVolCrvMinLen(AX_ELEMENT* pzVolume, double* pdLength);
int ax_GetVolPointCoinc(AX_ELEMENT* pzVolume, double* pdTolerance);
// Kind 0 layer (0 for 256 or more taken as unsigned, so also for none), 1
// display, 2 pick (1 when absent), 3 legacy transparency (0 without colour),
// 4 legacy colour id (-1 without colour), 5 to 7 always 0; another kind
// "Invalid index".
int ax_GetVolDispAttr(AX_ELEMENT* pzVolume, int iKind, int* piValue);
// Dummy 0 or 1; 1 "NULL pointer", 2 "NULL pointer", 3 "Index is out of
// range".
int ax_GetVolDummy(AX_ELEMENT* pzVolume, int iIndex, int* piValue);
// -1 when absent.
int ax_GetVolLayer(AX_ELEMENT* pzVolume, int* piLayer);
// "$LayerText" and "$Material" as copies of ax_calloc (the caller frees them
// with ax_free); -1 and *ppacText untouched when absent.
int ax_GetVolLayerText(AX_ELEMENT* pzVolume, char** ppacText);
int ax_GetVolumeMaterial(AX_ELEMENT* pzVolume, char** ppacText);
// The colour property copied whole, its RGB part and its alpha; *pbOk 0 when
// absent.
int ax_GetVolMaterialColor(AX_ELEMENT* pzVolume, AX_MATERIAL_COLOR* pzColor, int* pbOk);
int ax_GetVolMaterialColorRgb(AX_ELEMENT* pzVolume, double adValue[3], int* pbOk);
int ax_GetVolOpacity(AX_ELEMENT* pzVolume, double* pdValue, int* pbOk);
// The name: *piLength its byte length (when asked), the name cut at a
// character boundary into the buffer (when given with a size not 0). A
// volume without name fails "bFound" (99).
int ax_GetVolName2(AX_ELEMENT* pzVolume, int nBuffer, int* piLength, char* acBuffer);
// The same into a buffer of 80 bytes.
int ax_GetVolName(AX_ELEMENT* pzVolume, char* acBuffer);
// The state of the first shell (1 closed, 0 open, -1 unknown); -1 without
// shell. 1, 2 "NULL pointer"; the codes of ax_GetVolFirstShell and
// ax_GetShellOpenClose passed on.
int ax_GetVolOpenClose(AX_ELEMENT* pzVolume, int* piState);
// The group attributes (type 3) among the volume's attribute uses, in list
// order; the array (ax_calloc, null without groups) only when asked. 1
// "ax_GetAllElement", 2 "ax_calloc", 3 "ax_GetAtuAttribute", 4
// "ax_GetAttrType".
int ax_GetVolumeAllGroup(AX_ELEMENT* pzVolume, int* pnGroup, AX_ELEMENT*** pppzGroup);
// Id, body, previous and next volume, tolerances (point coincidence, minimum
// curve length), first shell, the low bytes of layer, display and pick (only
// when acAttributes is given) and the name into 80 bytes, in this order; the
// first failure gives 99 with the outputs filled so far.
int ax_gtvldt(AX_ELEMENT* pzVolume, int32_t* piId, AX_ELEMENT** ppzBody, AX_ELEMENT** ppzPrev,
              AX_ELEMENT** ppzNext, double adTolerance[2], AX_ELEMENT** ppzFirstShell, unsigned char* acAttributes,
              char* acName);

#endif
