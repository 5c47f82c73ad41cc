// Creation and copy of annotations, and whether a composite annotation is
// complete. Results as in KelAnnotation.h, with the codes named below.
#ifndef KEL_ANNOTATION_CREATE_H
#define KEL_ANNOTATION_CREATE_H

#include "vuq_element/annotation/KelAnnotationTypes.h"

#include <cstdint>

namespace mox {
class KxmElementOwner;
}

// A new annotation of the kind (any code is stored) in the format-3
// owner: attribute type 30001, "$ann/typeof", "$ann/qox-version" "3.0" and
// the current model's original CAD id under "$ann/orgcad". 6 the attribute
// type could not be set; 10 the CAD id could not be read; 40 it could not
// be written; 99 a null argument or an exception. On any failure the new
// attribute is deleted again and *ppzAttr is null.
int q3_CreateAnnotation3(KelAnType eType, mox::KxmElementOwner* pzOwner3, _AX_ATTRIBUTE** ppzAttr);
// The same under a legacy owner: a body, the model or an assembly. 5 the
// owner holds no format-3 attributes; 10 the creation failed.
int q3_CreateAnnotation(KelAnType eType, AX_ELEMENT* puOwner, _AX_ATTRIBUTE** ppzAttr);
// A copy in the owner with every value property of the source (warning
// records and lock included) and the source's element relations, related
// to the very same elements in the same order. Relations in which the
// source is the related side are not copied. 99 on failure, with nothing
// left of the copy and *ppzAttrCopy null.
int q3_CopyOneAnnotationAndRelations(_AX_ATTRIBUTE* pzAttr, mox::KxmElementOwner* pzOwner3,
                                     _AX_ATTRIBUTE** ppzAttrCopy);
// *pbOK 1 when pzAn (may be null) is a composite annotation with all its
// kind needs: a datum needs its reference plane. 99 a null pbOK ("NULL
// input") or a failed read. Marks the warnings of the kind and plane read.
int q3_IsCompletedCompositeAnnotation(_AX_ATTRIBUTE* pzAn, int32_t* pbOK);

#endif
