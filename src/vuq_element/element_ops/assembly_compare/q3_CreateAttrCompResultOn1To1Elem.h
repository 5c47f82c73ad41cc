// Writers of the attribute comparison results kept on pairs of
// corresponding elements; the readers are in
// q3_GetAttrCompResultOn1To1ElemData.h, which names the properties.
#ifndef Q3_CREATE_ATTR_COMP_RESULT_ON_1TO1_ELEM_H
#define Q3_CREATE_ATTR_COMP_RESULT_ON_1TO1_ELEM_H

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
class KxmElement;
class KxmElementOwner;
} // namespace mox

// A new attribute of the kind in the owner, with the correspondence id
// (above 0), the 1-to-1 element type and element, the result type, the side
// flag when set and the values of the result type. 0 with the attribute;
// 10 no attribute made; 20 "not supported result type"; 99 (id, owner,
// element or output missing). On failure no attribute stays and *ppzAttr is
// null.
int q3_CreateAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                      const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                      KRK_COMP_ATTR_RESULT zResult, mox::KxmSmartPtr<mox::KxmAttribute>* ppzAttr);
int q3_CreateAsmLevelAttrCompResultOn1To1Elem(int iCorreId, int iTargetType,
                                              const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                              const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                              KRK_COMP_ATTR_RESULT zResult,
                                              mox::KxmSmartPtr<mox::KxmAttribute>* ppzAttr);
int q3_CreatePmiAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                         const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                         KRK_COMP_ATTR_RESULT zResult, mox::KxmSmartPtr<mox::KxmAttribute>* ppzAttr);
int q3_CreateCameraAttrCompResultOn1To1Elem(int iCorreId, int iTargetType,
                                            const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                            const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                            KRK_COMP_ATTR_RESULT zResult, mox::KxmSmartPtr<mox::KxmAttribute>* ppzAttr);
int q3_CreateUDFAttrCompResultOn1To1Elem(int iCorreId, int iTargetType, const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                         const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                         KRK_COMP_ATTR_RESULT zResult, mox::KxmSmartPtr<mox::KxmAttribute>* ppzAttr);
// Then the caller's number and the points: 3 values for element type 5, 9
// for 3, 6 otherwise. A failure there leaves the attribute (99).
int q3_CreatePolygonAttrCompResultOn1To1Elem(int iCorreId, int iTargetType,
                                             const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                             const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                             KRK_COMP_ATTR_RESULT zResult, int nNumber, const double adPoint[9],
                                             mox::KxmSmartPtr<mox::KxmAttribute>* ppzAttr);

#endif
