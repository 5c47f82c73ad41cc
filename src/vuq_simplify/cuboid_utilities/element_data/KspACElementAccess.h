// How the accessors of the approximation data reach the element that
// carries a handle's properties, and the typed reads and writes they share.
#ifndef KSP_AC_ELEMENT_ACCESS_H
#define KSP_AC_ELEMENT_ACCESS_H

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace KspACAccess {

// Face path: the object-model element of a B-rep face; null when the face
// has no object element (also for a null handle).
mox::KxmSmartPtr<mox::KxmElement> FaceElement(AX_ELEMENT* pzFace);
// Attribute path: the format-3 attribute of an S-brep element, a group or
// an attribute; raises "q3_GetAttributeQox3Attribute" when there is none.
mox::KxmSmartPtr<mox::KxmElement> AttrElement(AX_ELEMENT* pzAttr);

// Positions move with a transformation, vectors turn.
void SetPosition(mox::KxmElement& z, const char* acKey, const double ad[3]);
void SetVector(mox::KxmElement& z, const char* acKey, const double ad[3]);
void SetPair(mox::KxmElement& z, const char* acKey, const double ad[2]);
bool GetTriple(const mox::KxmElement& z, const char* acKey, double ad[3]);
bool GetPair(const mox::KxmElement& z, const char* acKey, double ad[2]);
bool GetInt(const mox::KxmElement& z, const char* acKey, int* pi);
void SetInt(mox::KxmElement& z, const char* acKey, int i);
bool GetDouble(const mox::KxmElement& z, const char* acKey, double* pd);
void SetDouble(mox::KxmElement& z, const char* acKey, double d);
// Removing an absent key is harmless.
void Remove(mox::KxmElement& z, const char* acKey);
// A mark is set only when it is stored as exactly 1.
bool IsMarked(const mox::KxmElement& z, const char* acKey);

// Plane data on one element: 0 or the getter codes of the header.
void SetPlane(mox::KxmElement& z, const double adPnt[3], const double aadBox[6], int eAxis, int iSign);
int GetPlane(const mox::KxmElement& z, double adPnt[3], double aadBox[6], int* peAxis, int* piSign);
void ClearPlane(mox::KxmElement& z);

// The faces of an S-face; raises "ax_GetSFaceAllFace" when they cannot be
// read.
std::vector<AX_ELEMENT*> SFaceFaces(AX_ELEMENT* pzSFace);

} // namespace KspACAccess

#endif
