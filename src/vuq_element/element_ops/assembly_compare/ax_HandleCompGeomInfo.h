// The attributes that a model comparison stores in the current model, and
// the comparison options. The attribute types of the comparison family come
// from one table (vuq::AX_COMP_ATTR_KINDS), each with where it is created;
// the names live in namespace vuq, beside the comparison log's own older
// list of the same codes, which is to give way to this one.
//
// The options are text properties of the current model's option attribute
// (a legacy attribute of type 400 owned by the model; at most one exists):
// keys of at most 20 characters, values of at most 256; numbers are stored
// as text ("%8ld", "%25.16E") and read back in the "C" locale.
#ifndef AX_HANDLE_COMP_GEOM_INFO_H
#define AX_HANDLE_COMP_GEOM_INFO_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
class KxmElement;
class KxmElementOwner;
class KxmImportedElementBase;
} // namespace mox

namespace vuq {

enum AX_COMP_ATTR_TYPE : int {
    AX_COMP_GEOM_OPTION = 400,
    AX_COMP_EDGE_DISTANCE = 401,
    AX_COMP_FACE_DISTANCE = 402,
    AX_COMP_ELEM_GROUP = 403,
    AX_COMP_CONT_RESULT_ON_EDGE = 404,
    AX_COMP_VERTEX_DISTANCE = 406,
    AX_COMP_ELEM_ATTR_GROUP = 407,
    AX_COMP_ELEM_POLY_DIST_GROUP = 408,
    AX_COMP_ATTR_RESULT_ON_1TO1_ELEM = 409,
    AX_COMP_POLYGON_ATTR_RESULT = 410,
    AX_COMP_ASM_LEVEL_ATTR_RESULT = 411,
    AX_COMP_PMI_CORRE_GROUP = 412,
    AX_COMP_PMI_ATTR_RESULT = 413,
    AX_COMP_UV_WARNING = 414,
    AX_COMP_CAMERA_ATTR_RESULT = 416,
    AX_COMP_UDF_ATTR_RESULT = 417,
    AX_COMP_EDGE_DISTANCE_TARGET = 418,
};

// Where an attribute of a kind is created.
enum AX_COMP_ATTR_PLACE : int {
    AX_COMP_PLACE_MODEL_LEGACY,     // the current model, legacy attribute
    AX_COMP_PLACE_MODEL_COMPONENT,  // the model's own component
    AX_COMP_PLACE_GROUP_OWNER,      // a body, a polygon representation or the model
    AX_COMP_PLACE_ELEMENT_OWNER,    // the element owner of the element spoken of
    AX_COMP_PLACE_CALLER_OWNER,     // the owner the caller gives
};

struct AX_COMP_ATTR_KIND {
    AX_COMP_ATTR_TYPE eType;
    const char* acName;
    AX_COMP_ATTR_PLACE ePlace;
};

extern const AX_COMP_ATTR_KIND AX_COMP_ATTR_KINDS[];
extern const int AX_COMP_ATTR_KIND_NUM;
// The row of a type, or null for a type outside the family.
const AX_COMP_ATTR_KIND* ax_FindCompAttrKind(int iAttrType);

} // namespace vuq

// Result codes of the option functions.
enum : int {
    AX_COMP_OPT_RC_NO_ENVIRONMENT = -1,
    AX_COMP_OPT_RC_NO_KEYWORD = -2,
    AX_COMP_OPT_RC_NULL = 1,
    AX_COMP_OPT_RC_READ_PROPERTIES = 11,
    AX_COMP_OPT_RC_INVALID_NUMBER = 20,
    AX_COMP_OPT_RC_INTERNAL = 99,
};
enum : int { AX_COMP_OPTION_VALUE_MAX = 256 };

// *pbFound 1 and the value (when acValue is not null; the buffer holds at
// least 257 bytes, a longer value is cut to 256 characters) when the option
// exists, else 0. 0; 1 null flag or the attributes cannot be listed; 11 the
// properties cannot be read; -1 more than one option attribute; 99.
int ax_GetCompGeomOption(const char* acName, int* pbFound, char* acValue);
// The option as one number: 0; -2 no such option; 20 not one number; else
// the non-zero result of ax_GetCompGeomOption.
int ax_GetCompGeomOptionDouble(const char* acName, double* pdValue);
// Adds or replaces the option. The attribute is renewed on a replacement:
// the new one, with every option in its old order, is complete before the
// old one goes, so a failure loses nothing. 0; 1 listing; 11, 12 creating
// the first attribute, adding its option; 20 more than one option
// attribute; 21 reading; 31 a value above 256 characters; 41 deleting the
// old attribute; 42, 43 creating the new one, adding an option to it; 51
// adding a new option; 99.
int ax_SetCompGeomOption(const char* acName, const char* acValue);
int ax_SetCompGeomOptionLong(const char* acName, int32_t iValue);
int ax_SetCompGeomOptionDouble(const char* acName, double dValue);

// ---- How a comparison attribute reaches the elements it speaks of ----
// The element an assembly element (attribute type 29) refers to; null for
// another handle or when it cannot be read.
AX_ELEMENT* st_GetRelElem(AX_ELEMENT* pzAttr);
// The handle of an object-model edge or face; null for anything else.
AX_ELEMENT* st_GetElementFromMoxElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
// The attribute's "$RelElem" entries as handles, one per entry (null where
// an entry resolves to nothing); the array from ax_calloc when asked for
// (none for no entry). 0; 99.
int st_GetAttrAllElement(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* pnElement, AX_ELEMENT*** pppzElement);
// The element owner of a related element (an imported element's through
// its alias, an assembly element's the comp rep of its referred element's
// body); null when there is none. Throws on failure.
mox::KxmSmartPtr<mox::KxmElementOwner> st_GetElementOwenrFromElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);
mox::KxmSmartPtr<mox::KxmElementOwner>
st_GetElementOwenrFromImportedElementBase(const mox::KxmSmartPtr<mox::KxmImportedElementBase>& pzImported);
// The bodies of the attribute's related elements, one per entry that leads
// to a body (a body twice for two of its elements); the array from
// ax_calloc (none without a body). 0; 99.
int st_GetBodyOfRelatedElement(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody);
// The same for the three result kinds that name bodies. 0; 99.
int ax_GetEdgeDistanceAttrRelatedBodies(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody);
int ax_GetFaceDistanceAttrRelatedBodies(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody);
int ax_GetContCompResultOnEdgeRelatedBodies(AX_ELEMENT* pzAttr, int* pnBody, _AX_BODY*** pppzBody);

#endif
