// The annotation functions of the format-3 interface. An annotation is a
// format-3 attribute (its handle is the attribute's object header); every
// datum of it is an element property of that attribute under a key such
// as "$loc/o".
//
// Conventions of every function here:
// - Results (KelAnnResult): 0 success, also when a property is absent; 1 a
//   block to hand out could not be allocated; 9 q3_IsAnnotation failed in a
//   kind check; 10 the annotation is of the wrong kind or no annotation, or
//   a removal failed; 20 a referenced annotation of the wrong kind; 99 a
//   failed argument check (a null argument, an index out of range, a handle
//   that designates no live attribute) or an exception.
// - Getters clear the found flag pbOK after their checks and set it only
//   when the property exists; outputs are written only then, and a length
//   output is 0 whenever the found flag is 0. Texts and arrays handed out
//   come from ax_calloc and are freed by the caller with ax_free.
// - Reading a property marks its unread warning records (status 1) as read
//   (2), unless the annotation carries the warning lock.
// - Indexed stems take iIndex (or iRow, iCol) after the value; padded keys
//   accept 0 .. 10^w - 1.
#ifndef KEL_ANNOTATION_H
#define KEL_ANNOTATION_H

#include "vuq_element/annotation/KelAnnotationStem.h"
#include "vuq_element/annotation/KelAnnotationTypes.h"

#include <cstdint>

namespace mox {
class KxmAttribute;
class KxmElement;
class KxmElementOwner;
} // namespace mox

// ---- Kind tests ----
// pzAn may be null (no annotation); peType may be null. The kind is read
// from "$ann/typeof"; no hook.
int q3_IsAnnotation(_AX_ATTRIBUTE* pzAn, KelAnType* peType, int32_t* pbYES);
// q3_IsAnn<Kind>: *pbYES 1 when pzAn is an annotation of that kind. 1 when
// q3_IsAnnotation failed.
#define KEL_ANN_KIND(Name, ENUM_NAME, iCode) int q3_IsAnn##Name(_AX_ATTRIBUTE* pzAn, int32_t* pbYES);
#include "vuq_element/annotation/KelAnnotationKinds.def"
// *pbYES 1 for 1 <= eType <= 99 (element) / eType >= 100 (composite); 1
// for a null pbYES ("NULL input").
int q3_IsAnTypeElement(int32_t eType, int32_t* pbYES);
int q3_IsAnTypeComposite(int32_t eType, int32_t* pbYES);

// ---- Warning lock ("$ann/warning-lock", a nesting counter) ----
// While locked, warning records are neither written nor marked as read. A
// null annotation does nothing. An unlock at a counter of 1 or less
// removes the lock; without a lock it does nothing.
int q3_LockAnnotationWarning(_AX_ATTRIBUTE* pzAn);
int q3_UnlockAnnotationWarning(_AX_ATTRIBUTE* pzAn);

// ---- Owner and relations ----
// The attribute's owner, not counted for the caller. No kind check.
int q3_GetAnnotationOwner(_AX_ATTRIBUTE* pzAttr, mox::KxmElementOwner** ppzOwner);
// The model elements related under "$ann/relelm", as legacy handles (only
// the elements that have one) or as format-3 elements, in stored order.
int q3_GetAnnRelElem(_AX_ATTRIBUTE* pzAn, AX_ELEMENT*** ppuElm, int32_t* pnLength, int32_t* pbOK);
int q3_GetAnnRelElem3(_AX_ATTRIBUTE* pzAn, mox::KxmElement*** pppzElem3, int32_t* pnLength, int32_t* pbOK);
// The elements related to the annotation and to its element annotations
// (one level), each once at its first position.
int q3_GetAnnAllRelElem(_AX_ATTRIBUTE* pzAn, AX_ELEMENT*** ppuElm, int32_t* pnLength, int32_t* pbOK);
int q3_GetAnnAllRelElem3(_AX_ATTRIBUTE* pzAn, mox::KxmElement*** pppzElem3, int32_t* pnLength, int32_t* pbOK);
// Adds relations under "$ann/relelm" after those present (never twice).
// Every entry is checked before the first relation is made.
int q3_SetAnnRelElem(_AX_ATTRIBUTE* pzAn, AX_ELEMENT* const* puElm, int32_t iNum);
int q3_SetAnnRelElem3(_AX_ATTRIBUTE* pzAn, mox::KxmElement* const* ppzElem3, int32_t iNum);
int q3_RemoveAnnRelElem(_AX_ATTRIBUTE* pzAn);
// The annotations stacked with this one ("$ann/stack").
int q3_GetAnnStack(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** ppuAn, int32_t* pnLength, int32_t* pbOK);
int q3_GetAnnStack3(_AX_ATTRIBUTE* pzAn, mox::KxmAttribute*** pppzAttr3, int32_t* pnLength, int32_t* pbOK);
int q3_SetAnnStack(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* const* ppzAn, int32_t iNum);
int q3_SetAnnStack3(_AX_ATTRIBUTE* pzAn, mox::KxmAttribute* const* ppzAttr3, int32_t iNum);
int q3_RemoveAnnStack(_AX_ATTRIBUTE* pzAn);
// The parent annotations ("$ann/parents"). 9 q3_IsAnnotation failed; 10 no
// annotation or a negative kind.
int q3_GetAnnParents(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** pppzWanted, int32_t* piNum, int32_t* pbOK);

// ---- Common properties: the irregular members ----
// The colour "$ann/color/rgba", RGBA; 1 (found 0) for a stored colour of
// another kind. The setter clamps each value into [0, 1] and shares equal
// colours through the model session.
int q3_GetAnnColor(_AX_ATTRIBUTE* pzAn, double* pdR, double* pdG, double* pdB, double* pdA, int32_t* pbOK);
int q3_SetAnnColor(_AX_ATTRIBUTE* pzAn, double dR, double dG, double dB, double dA);
// "$ann/parallel-on-screen-flag"; a note without it reports its own
// "$note/parallel-on-screen-flag".
int q3_GetAnnParaOnScreen(_AX_ATTRIBUTE* pzAn, int32_t* pVal, int32_t* pbOK);
// Raw polyline rows "<base>/<row>" (2-D: x, y pairs; 3-D: x, y, z
// triples), counted under "<base>/n". Reading a row calls no hook. The
// appenders write the next row and raise the count.
int q3_GetAnnRaw2DPolyline(_AX_ATTRIBUTE* pzAn, double** ppdValue, int32_t* pnLength, int32_t iRow, int32_t* pbOK);
int q3_GetAnnRaw3DPolyline(_AX_ATTRIBUTE* pzAn, double** ppdValue, int32_t* pnLength, int32_t iRow, int32_t* pbOK);
int q3_AddAnnRaw2DPolyline(_AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t nValue);
int q3_AddAnnRaw3DPolyline(_AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t nValue);
// The annotation's own warning record, under "$ann".
int q3_GetAnnWarning(_AX_ATTRIBUTE* pzAn, int32_t eFrom, int32_t* piStat, char** ppcMsg, int32_t* pbOK);
int q3_SetAnnWarning(_AX_ATTRIBUTE* pzAn, int32_t eFrom, int32_t iStat, const char* pcMsg);
// The annotation standard recorded on a component element: no cast, no
// hook, no warnings. The removers give 99 when the removal failed.
int q3_GetComponentAnnStandardType(mox::KxmElement* pzComp, int32_t* peType, int32_t* pbOK);
int q3_GetComponentAnnStandardSubType(mox::KxmElement* pzComp, int32_t* peType, int32_t* pbOK);
int q3_SetComponentAnnStandardType(mox::KxmElement* pzComp, int32_t eType);
int q3_SetComponentAnnStandardSubType(mox::KxmElement* pzComp, int32_t eType);
int q3_RemoveComponentAnnStandardType(mox::KxmElement* pzComp);
int q3_RemoveComponentAnnStandardSubType(mox::KxmElement* pzComp);

// ---- The regular accessors of every stem table ----
#define KEL_ANN_STEM_CHECKED KEL_ANN_DECLARE_STEM
#include "vuq_element/annotation/KelAnnotationStems_Relation.def"
#include "vuq_element/annotation/KelAnnotationStems_Common.def"
#include "vuq_element/annotation/KelAnnotationStems_Locator.def"
#include "vuq_element/annotation/KelAnnotationStems_Note.def"
#include "vuq_element/annotation/KelAnnotationStems_Leader.def"
#include "vuq_element/annotation/KelAnnotationStems_Text.def"
#include "vuq_element/annotation/KelAnnotationStems_Gdt.def"
#include "vuq_element/annotation/KelAnnotationStems_DataCell.def"
#include "vuq_element/annotation/KelAnnotationStems_Dimension.def"
#include "vuq_element/annotation/KelAnnotationStems_DatumTarget.def"
#include "vuq_element/annotation/KelAnnotationStems_StructuredValue.def"
#include "vuq_element/annotation/KelAnnotationStems_Table.def"
#include "vuq_element/annotation/KelAnnotationStems_Balloon.def"
#include "vuq_element/annotation/KelAnnotationStems_SpotWeld.def"
#include "vuq_element/annotation/KelAnnotationStems_Roughness.def"
#include "vuq_element/annotation/KelAnnotationStems_LineWeld.def"
#include "vuq_element/annotation/KelAnnotationStems_FreeSymbol.def"
#undef KEL_ANN_STEM_CHECKED

// ---- The irregular accessors of the families ----
#include "vuq_element/annotation/KelAnnotationBalloon.h"
#include "vuq_element/annotation/KelAnnotationCreate.h"
#include "vuq_element/annotation/KelAnnotationDataCell.h"
#include "vuq_element/annotation/KelAnnotationDimension.h"
#include "vuq_element/annotation/KelAnnotationGdt.h"
#include "vuq_element/annotation/KelAnnotationTable.h"

#endif
