// Groups that a model comparison makes: corresponding elements, elements
// with attribute differences, polygon data with measured distances and
// corresponding PMI. Each is a group attribute (made as type 3, then given
// its group type) with a group number and, for a failed correspondence, a
// failure code; face groups can carry a feature type and two values.
#ifndef AX_HANDLE_COMP_ELEMENT_GROUP_H
#define AX_HANDLE_COMP_ELEMENT_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// The group in the owner (a body or the model). A negative id takes the
// owner's next free attribute id; a null name gives "Group<id>"; the failure
// code is optional. 0; 1 the owner's type; 2 a body without comp rep; 3 no
// session; 4 "not supported owner type"; else the codes of
// ax_CreateCompElementGroup2; 99 (a group type outside the four, no owner).
int ax_CreateCompElementGroup(int iId, int iGroupType, const int* piFailCode, int iGroupNumber, AX_ELEMENT* pzOwner,
                              int nElement, AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzGroup);
// The owner as an object-model element owner: a B-rep comp rep (the group
// goes into its body), a polygon representation (into the comp rep) or the
// model's own component (into the current model). 0; 1 the members have not
// exactly one owner; 2 it is not the given owner, or the group could not be
// made; 3 no body, or the type could not be set; 4 no model, or no
// object-model attribute; 5 "not supported owner"; 99.
int ax_CreateCompElementGroup2(int iId, int iGroupType, const int* piFailCode, int iGroupNumber,
                               const mox::KxmSmartPtr<mox::KxmElement>& pzOwner, int nElement,
                               AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzGroup);
// Every output may be null; the failure code and the group number are -1
// when absent; the member arrays (one type byte and one handle per member)
// are new arrays freed with ax_free; the name buffer takes the group's name
// (at most nName - 1 characters). 0; 1 the type; 2 setting the type for
// reading; 3 the name; 4 the members; 99 (not a comparison group).
int ax_GetCompElementGroupData(AX_ELEMENT* pzGroup, int* piFailCode, int* piGroupNumber, int nName, char* acName,
                               int* pnMember, char** pacType, AX_ELEMENT*** papzMember);
// The feature of a face group; the reader gives -1 and two zeros for what
// is absent. 0; 99.
int ax_SetFaceGroupFeatureData(AX_ELEMENT* pzGroup, int iFeatureType, const double adValue[2]);
int ax_GetFaceGroupFeatureData(AX_ELEMENT* pzGroup, int* piFeatureType, double adValue[2]);

#endif
