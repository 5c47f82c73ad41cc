// Feature groups: attributes of type 50 that gather the elements of one
// design feature under a type number, a name and display settings. The
// members are the elements the attribute is attached to (vertices, edges,
// trimmed surfaces, faces, volumes and other groups), so the groups of an
// owner form a forest.
//
// The display settings live twice: as the legacy rows "FE_DISP_GEN",
// "FE_DISP_FILL", "FE_DISP_CRV" and "FE_DISP_PNT" of "%8ld" fields (-1 not
// set), and for the colour fields as material colours under
// "$FeatureGroup/$CrvColor", "$FeatureGroup/$FillColor",
// "$FeatureGroup/$FillCrvColor" and "$FeatureGroup/$PntColor". Readers
// prefer the material colour, writers write both.
//
// Arrays and texts handed out come from ax_calloc; the caller frees them
// with ax_free.
#ifndef AX_HANDLE_FEATURE_GROUP_H
#define AX_HANDLE_FEATURE_GROUP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/element_ops/assembly_compare/ax_GetFeatureGroupName.h"

#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {
class KxmElement;
class KxmElementOwner;
class KxmObject;
} // namespace mox

enum : int { AX_ATTR_FEATURE_GROUP = 50 };

// ---- Creation and structure ----

// A group in the owner (body, model or assembly) attached to the children
// in array order, with "FE_TYPE", "FE_NAME" (the empty text for a null
// name) and the four display rows at -1. An id below 0 takes the owner's
// largest attribute id plus 1. 0; 1 null children with a count ("Invalid
// child elements"); 2 largest id; 3 creation; 11 attaching a child (the
// group is deleted again); 21, 22, 23, 31, 32 a property could not be
// written ("FE_TYPE", "FE_NAME" without and with a name, "FE_DISP_GEN",
// another row): the group stays, attached, and is handed out. ppzGroup may
// be null.
int ax_CreateFeatureGroup(int iId, AX_ELEMENT* pzOwner, int iType, int nChild, AX_ELEMENT** apzChild,
                          const char* acName, AX_ELEMENT** ppzGroup);
// The members in use order and their type codes; members of other kinds
// are reported ("Invalid element type for group member") and left out.
// Either array may be null. 0; 1 null count ("NULL output"); 2 counting
// the uses; 3, 4 allocation; 5 the uses could not be read.
int ax_GetFeatureGroupChildren(AX_ELEMENT* pzGroup, int* pnChild, char** pacType, AX_ELEMENT*** papzChild);
// The groups of the owner that belong to no other group, in the owner's
// order. 0; 99.
int ax_GetAllTopFeatureGroup(AX_ELEMENT* pzOwner, int* pnGroup, AX_ELEMENT*** papzGroup);
// The groups the element belongs to (ax_GetElmRelatedAttribute's codes).
int ax_GetElementParentFeatureGroup(AX_ELEMENT* pzElement, int* pnGroup, AX_ELEMENT*** papzGroup);

// The same on object-model owners and elements; groups come back as legacy
// handles. 0; 99.
int q3_CreateFeatureGroup(mox::KxmElementOwner* pzOwner, int iType, int nChild, mox::KxmObject** apzChild,
                          const char* acName, AX_ELEMENT** ppzGroup);
int q3_GetAllTopFeatureGroup(mox::KxmElementOwner* pzOwner, int* pnGroup, AX_ELEMENT*** papzGroup);
int q3_GetElementParentFeatureGroup(mox::KxmElement* pzElement, int* pnGroup, AX_ELEMENT*** papzGroup);
// The members as object-model elements, in relation order.
int q3_GetFeatureGroupChildren(AX_ELEMENT* pzGroup, int* pnChild, mox::KxmElement*** papzChild);

// ---- Name, type and texts ----

// ax_GetFeatureGroupName: vuq_element/ax_GetFeatureGroupName.h.
// 0; 1 null output ("NULL output"); 11 reading; 12 not exactly one value
// ("Invalid number of properties set"); 13 a value that is no integer
// ("Invalid data set").
int ax_GetFeatureGroupType(AX_ELEMENT* pzGroup, int* piType);
// 0; 99 (not a group: "invalid type").
int ax_SetFeatureGroupName(AX_ELEMENT* pzGroup, const char* acName);
// The getters give -1 with the output unchanged when the text is absent;
// a null text removes it. 0; 99.
int ax_GetFeatureGroupLayerText(AX_ELEMENT* pzGroup, char** pacText);
int ax_SetFeatureGroupLayerText(AX_ELEMENT* pzGroup, const char* acText);
int ax_GetFeatureGroupUserDefinedTypeName(AX_ELEMENT* pzGroup, char** pacText);
int ax_SetFeatureGroupUserDefinedTypeName(AX_ELEMENT* pzGroup, const char* acText);

// ---- Display fields ----

// The general row (3 fields), without colours. 0; 1 null output ("NULL
// output"); 2 index outside the row ("Invalid index"); 11 reading; 13 the
// row does not read as its integers ("Invalid data set"); a row held more
// than once reads -1. The setter: 12 the row is held more than once; 13,
// 14, 15 adding a missing row; 31 writing.
int ax_GetFeatureGroupGeneralDispAttr(AX_ELEMENT* pzGroup, int iIndex, int* piValue);
int ax_SetFeatureGroupGeneralDispAttr(AX_ELEMENT* pzGroup, int iIndex, int iValue);
// Curve row (3 fields; 2 the colour id), fill row (5; 0 the colour id, 1
// the transparency in percent, 4 the colour id of the boundary curves),
// point row (2; 1 the colour id). A colour field reads from its material
// colour when there is one; writing a colour field sets or removes the
// material colour too. 0; 99.
int ax_GetFeatureGroupCrvDispAttr(AX_ELEMENT* pzGroup, int iIndex, int* piValue);
int ax_SetFeatureGroupCrvDispAttr(AX_ELEMENT* pzGroup, int iIndex, int iValue);
int ax_GetFeatureGroupFillDispAttr(AX_ELEMENT* pzGroup, int iIndex, int* piValue);
int ax_SetFeatureGroupFillDispAttr(AX_ELEMENT* pzGroup, int iIndex, int iValue);
int ax_GetFeatureGroupPntDispAttr(AX_ELEMENT* pzGroup, int iIndex, int* piValue);
int ax_SetFeatureGroupPntDispAttr(AX_ELEMENT* pzGroup, int iIndex, int iValue);

// ---- Colours, one family per slot: curve, fill, fill curve, point ----

// *pbFound 0 when neither the material colour nor the colour field is
// set. Setting writes the material colour and the colour field (the fill
// also its transparency); removing clears both. 0; 99.
int ax_GetFeatureGroupCrvMaterialColor(AX_ELEMENT* pzGroup, mox::MogMaterialColor* pzColor, int* pbFound);
int ax_SetFeatureGroupCrvMaterialColor(AX_ELEMENT* pzGroup, const mox::MogMaterialColor* pzColor);
int ax_GetFeatureGroupCrvMaterialColorRgb(AX_ELEMENT* pzGroup, double adRgb[3], int* pbFound);
int ax_RemoveFeatureGroupCrvMaterialColor(AX_ELEMENT* pzGroup);
int ax_GetFeatureGroupFillMaterialColor(AX_ELEMENT* pzGroup, mox::MogMaterialColor* pzColor, int* pbFound);
int ax_SetFeatureGroupFillMaterialColor(AX_ELEMENT* pzGroup, const mox::MogMaterialColor* pzColor);
int ax_GetFeatureGroupFillMaterialColorRgb(AX_ELEMENT* pzGroup, double adRgb[3], int* pbFound);
int ax_RemoveFeatureGroupFillMaterialColor(AX_ELEMENT* pzGroup);
int ax_GetFeatureGroupFillCrvMaterialColor(AX_ELEMENT* pzGroup, mox::MogMaterialColor* pzColor, int* pbFound);
int ax_SetFeatureGroupFillCrvMaterialColor(AX_ELEMENT* pzGroup, const mox::MogMaterialColor* pzColor);
int ax_GetFeatureGroupFillCrvMaterialColorRgb(AX_ELEMENT* pzGroup, double adRgb[3], int* pbFound);
int ax_RemoveFeatureGroupFillCrvMaterialColor(AX_ELEMENT* pzGroup);
int ax_GetFeatureGroupPntMaterialColor(AX_ELEMENT* pzGroup, mox::MogMaterialColor* pzColor, int* pbFound);
int ax_SetFeatureGroupPntMaterialColor(AX_ELEMENT* pzGroup, const mox::MogMaterialColor* pzColor);
int ax_GetFeatureGroupPntMaterialColorRgb(AX_ELEMENT* pzGroup, double adRgb[3], int* pbFound);
int ax_RemoveFeatureGroupPntMaterialColor(AX_ELEMENT* pzGroup);
// The fill colour's alpha, else (100 - transparency) / 100; *pbFound 0
// when neither is set. 0; 99.
int ax_GetFeatureGroupFillOpacity(AX_ELEMENT* pzGroup, double* pdOpacity, int* pbFound);

#endif
