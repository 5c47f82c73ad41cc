// Instance paths of the legacy assembly model: an attribute (type 28) of a
// top assembly attached to the instances from that assembly down to one
// occurrence, in path order, that keeps the display settings and colour
// of that occurrence. Two paths are the same when owner and members agree
// position by position.
#ifndef AX_HANDLE_INSTANCE_PATH_H
#define AX_HANDLE_INSTANCE_PATH_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/scope/KxmMaterialColor.h"

enum : int { AX_ATTR_INSTANCE_PATH = 28 };

// The name of the display property and the key of the colour property.
inline constexpr const char* AX_PATH_DISP_ATTR = "PATH_DISP_ATTR";
inline constexpr const char* AX_PATH_COLOR_KEY = "$Color";

// The identical path when there is one, else a new one (id below 0: the
// owner's largest attribute id plus one). 0; 1 the largest id; 3 creation;
// 6 attaching to a member (the attribute stays); 10 no owner or count below
// 1 ("Invalid input for instance-path"); 11 the member's attributes; 12 the
// comparison.
int ax_CreateInstancePath(int iId, AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember,
                          AX_ELEMENT** ppzPath);

// Each out may be null; the members are a new array (ax_free). 0; 11 type
// not read; 12 "this is not an instance path attribute"; 21 owner not read;
// 22 "Owner must be assembly"; 31 members not read; 32 a member's type not
// read; 33 "all the members should be instance".
int ax_GetInstancePathAllInfo(AX_ELEMENT* pzPath, AX_ELEMENT** ppzOwner, int* pnMember, AX_ELEMENT*** papzMember);

// *pbIdentical 1 or 0. 0; 11 the path cannot be read.
int ax_IsIdenticalInstancePath(AX_ELEMENT* pzPath, AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember,
                               int* pbIdentical);

// The display settings of the path of the members (each value out may be
// null); without a path or its display property *pbFound is 0 and the
// settings are not written. "$Color" overrides colour id and
// transparency. 0; 1 null found; 10 no owner or count below 1; 11, 12 the
// path search; 21 the properties; 31 the display property does not scan.
// Colour conversion failures raise.
int ax_GetInstancePathDispAttr(AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember, int* pbFound,
                               int* piLayer, int* piDisplay, int* piColorId, int* piTransparency, int* piPick);
// Finds or makes the path, writes "$Color" from colour id and transparency
// and adds the display property. 0; 1 path not made; 2 property not added.
// Colour failures raise.
int ax_SetInstancePathDispAttr(AX_ELEMENT* pzOwner, int nMember, AX_ELEMENT** apzMember, int iLayer, int iDisplay,
                               int iColorId, int iTransparency, int iPick);

// The colour of the path from "$Color", else from the display property.
// 0; 99.
int ax_GetInstancePathMaterialColor(AX_ELEMENT* pzPath, mox::MogMaterialColor* pzColor, int* pbExists);
int ax_GetInstancePathMaterialColorRgb(AX_ELEMENT* pzPath, double* pdRed, double* pdGreen, double* pdBlue,
                                       int* pbExists);
int ax_GetInstancePathOpacity(AX_ELEMENT* pzPath, double* pdOpacity, int* pbExists);
// "$Color" and the colour fields of the display property together. 0; 99.
int ax_SetInstancePathMaterialColor(AX_ELEMENT* pzPath, const mox::MogMaterialColor* pzColor);
int ax_RemoveInstancePathMaterialColor(AX_ELEMENT* pzPath);

#endif
