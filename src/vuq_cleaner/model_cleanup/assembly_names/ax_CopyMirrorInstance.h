// Mirrored version-2 instances replaced by instances of mirrored copies of
// their content: afterwards every instance matrix under a settled parent is
// right-handed; an assembly or body shown both plainly and mirrored is
// split into the plain one and a mirrored copy.
#ifndef AX_COPY_MIRROR_INSTANCE_H
#define AX_COPY_MIRROR_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <map>

namespace mox {
class KxmElementOwner;
}

// Assembly id -> how its content is shown: 0 not settled, 1 plain, -1
// mirrored.
using AssemblyFlagMap = std::map<int32_t, int>;

// 0, also for a model with primitives (nothing changed, warning "Validate
// Matrix for CSG model --- not supported"); an assembly with no body below
// keeps its mirrored instance, which is reported with a warning. 11
// "st_CheckPrimitive"; 12 "st_CheckMirrorExist"; 21 "ax_GetAllAssembly";
// 25 "ax_getidx" or "invalid Assembly ID"; 26 "duplicate Assembly ID"; 31
// "ax_GetAllGroup"; 32 "st_CheckAsmOrBody"; 41
// "ax_OrientClosedShellsInModel"; 99 an exception.
int ax_CopyMirrorInstance();

// Settles a body (10) or an assembly (16), parents first, rewriting the
// matrices of the instances that show it. 0; 3 "invalid type"; 5, 6 the
// id; 7 "cyclic assembly structure"; 11 to 15 and 21 to 23 the instances
// and parents; 31 to 34 a parent's id and flag; 41 st_ModifyMatrix; 42,
// 43 the mirrored body; 51 removing the body; 70 to 73 the mirrored
// assembly copy.
int st_CheckAsmOrBody(int iType, AX_ELEMENT* pzElement, AssemblyFlagMap* pzMap);
// The instance's matrix rewritten for its parent's flag; *piType 1 when
// its content is shown plainly, -1 mirrored. 0; 1 "NULL pointer"; 21, 32
// reading, 31, 33 writing the matrix; 22 its handedness.
int st_ModifyMatrix(AX_ELEMENT* pzInstance, int iParentFlag, int* piType);
// The properties of every element of the owner's child scope by S, and its
// PMI offsets inverted. Throws "ax_GetModelTolerance", "q3_InvertOffsetOfPmi".
void st_MirrorAttributeOwner(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, const double* adMirror);

#endif
