// Readers of the attribute comparison results that a model comparison
// keeps on pairs of corresponding elements: the common properties
// ("$rkd-attr-comp-result-corre-id", "$rkd-attr-comp-1to1-elem-type",
// "$rkd-attr-comp-result-type", "$rkd-attr-comp-1to1-elem",
// "$rkd-attr-comp-is-source") and the value properties of the result type
// ("$rkd-attr-comp-result-" and a suffix).
#ifndef Q3_GET_ATTR_COMP_RESULT_ON_1TO1_ELEM_DATA_H
#define Q3_GET_ATTR_COMP_RESULT_ON_1TO1_ELEM_DATA_H

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
class KxmElement;
} // namespace mox

// Every output may be null; with a null record only the common properties
// are read. A value the comparison did not store clears the record's valid
// flag. 0; 10 not the reader's attribute type ("invalid attribute"); 15, 20,
// 30, 40 correspondence id, element type, result type, element missing; 60
// not one element; 70-340 a value property missing or of the wrong length;
// 1000 unsupported result type (137-149 among them); 99.
int q3_GetAttrCompResultOn1To1ElemData(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                       int* piTargetType, mox::KxmSmartPtr<mox::KxmElement>* ppzElem,
                                       KRK_COMP_ATTR_RESULT* pzResult);
int q3_GetAsmLevelAttrCompResultOn1To1ElemData(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                               int* piTargetType, mox::KxmSmartPtr<mox::KxmElement>* ppzElem,
                                               KRK_COMP_ATTR_RESULT* pzResult);
int q3_GetPmiAttrCompResultOn1To1ElemData(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                          int* piTargetType, mox::KxmSmartPtr<mox::KxmElement>* ppzElem,
                                          KRK_COMP_ATTR_RESULT* pzResult);
int q3_GetCameraAttrCompResultOn1To1ElemData(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                             int* piTargetType, mox::KxmSmartPtr<mox::KxmElement>* ppzElem,
                                             KRK_COMP_ATTR_RESULT* pzResult);
int q3_GetUDFAttrCompResultOn1To1ElemData(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                          int* piTargetType, mox::KxmSmartPtr<mox::KxmElement>* ppzElem,
                                          KRK_COMP_ATTR_RESULT* pzResult);
// A polygon colour result (type 410): also the number of differing items
// ("$rkd-attr-comp-poly-result-num") and the points that locate the
// difference ("$rkd-attr-comp-poly-result-pnt": one point for a
// multi-point element, 5; three for a multi-triangle, 3; two otherwise),
// into the first 3, 6 or 9 values of adPoint (required; the rest of it is
// left as it was). *pnDiff is -1 until read. 1 no number; 2 no points; 3 a
// length that does not fit the element type; else the codes of the other
// readers.
int q3_GetPolygonAttrCompResultOn1To1ElemData(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int* piCorreId,
                                              int* piTargetType, mox::KxmSmartPtr<mox::KxmElement>* ppzElem,
                                              KRK_COMP_ATTR_RESULT* pzResult, int* pnDiff, double adPoint[9]);

#endif
