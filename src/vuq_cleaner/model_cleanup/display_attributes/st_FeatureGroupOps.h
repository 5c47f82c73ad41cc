// What the feature-group completion and the single-element preparation
// share: the feature of its own kind for one element, and copies of a
// group with other children.
#ifndef ST_FEATURE_GROUP_OPS_H
#define ST_FEATURE_GROUP_OPS_H

#include "hdr/ax_ElementRecord.h"

#include <string>
#include <vector>

// Feature types.
enum : int {
    ST_FG_INVALID_0 = 0,
    ST_FG_INVALID_MINUS = -1,
    ST_FG_PARENT_1 = 1,
    ST_FG_COLLECT = 2,
    ST_FG_INVALID_10 = 10,
    ST_FG_STRUCTURE_11 = 11,
    ST_FG_SOLID = 12,
    ST_FG_SKIN = 13,
    ST_FG_WIRE = 14,
    ST_FG_POINT = 15,
    ST_FG_PLANE = 16,
    ST_FG_SOLID_PARENT = 20,
};

// The feature groups the element belongs to.
int st_ParentFeatureGroups(AX_ELEMENT* pzElement, std::vector<AX_ELEMENT*>* pv);
// A point, wire, plane or solid-or-skin feature for a vertex, edge, trimmed
// surface or volume of the body (cType 0, 2, 4, 9) that belongs to none;
// other kinds are left. 0; 20 the parents; 30 adding the feature.
int st_CompleteGeometryFeatureForElement(AX_ELEMENT* pzBody, char cType, AX_ELEMENT* pzElement);
// The wire feature of a half or infinite line attribute (type 40, 41).
// 0; 99 another type ("Invalid Type for infinite line attribute") or a
// failure.
int st_AddWireFeatureForAttr(AX_ELEMENT* pzBody, AX_ELEMENT* pzLine);
// The eight display fields and the four material colours that are set on
// pzFrom written to pzTo. 0; 1 a field or colour could not be written.
int st_CopyAttributeFromOriginalFeature(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo);
// A group of the feature's type and name on its owner with the children
// and the feature's display attributes; deleted again when anything
// fails. 0 with *ppzNew; else the failing step's code.
int st_CopyFeatureGroup(AX_ELEMENT* pzFeature, std::vector<AX_ELEMENT*> vChild, AX_ELEMENT** ppzNew);
// The group's type and name (empty for none). 0 or the getter's code.
int st_FeatureTypeAndName(AX_ELEMENT* pzGroup, int* piType, std::string* pstrName, bool* pbNamed);

#endif
