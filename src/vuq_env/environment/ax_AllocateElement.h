// Creation and release of every element kind of the function interface.
// Allocation links nothing, numbers nothing (ids start at 0) and locks no
// object-model element, except the assembly instance; callers do that.
// Every function returns 0 on success and 99 when an exception reached it.
#ifndef AX_ALLOCATE_ELEMENT_H
#define AX_ALLOCATE_ELEMENT_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepPoint;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepUVGeom;
class KxmBrepVertex;
class KxmBrepVolume;
} // namespace mox

// ---- Object-model kinds: a new object of the class in the current model's
// session; the smart pointer's old element is released first. ----
int ax_AllocatePoint(mox::KxmSmartPtr<mox::KxmBrepPoint>* ppzOut);
int ax_AllocateCurve(mox::KxmSmartPtr<mox::KxmBrepCurve>* ppzOut);
int ax_AllocateVertex(mox::KxmSmartPtr<mox::KxmBrepVertex>* ppzOut);
int ax_AllocateVtxEdg(mox::KxmSmartPtr<mox::KxmBrepTVertex>* ppzOut);
int ax_AllocateEdge(mox::KxmSmartPtr<mox::KxmBrepEdge>* ppzOut);
int ax_AllocateUVGeom(mox::KxmSmartPtr<mox::KxmBrepUVGeom>* ppzOut);
int ax_AllocateUVCrv(mox::KxmSmartPtr<mox::KxmBrepTEdge>* ppzOut);
int ax_AllocateLoop(mox::KxmSmartPtr<mox::KxmBrepLoop>* ppzOut);
int ax_AllocateFace(mox::KxmSmartPtr<mox::KxmBrepFace>* ppzOut);
int ax_AllocateTFace(mox::KxmSmartPtr<mox::KxmBrepTFace>* ppzOut);
int ax_AllocateShell(mox::KxmSmartPtr<mox::KxmBrepShell>* ppzOut);
int ax_AllocateVolume(mox::KxmSmartPtr<mox::KxmBrepVolume>* ppzOut);
int ax_AllocateSurface(mox::KxmSmartPtr<mox::KxmBrepSurface>* ppzOut);
int ax_AllocateTSur(mox::KxmSmartPtr<mox::KxmBrepTSurface>* ppzOut);
// A locked KxmAsmInst (type code 17); *ppzOut is its object header.
int ax_AllocateInstance(AX_ELEMENT** ppzOut);

// ---- Plain records ----
// 1 for a null out; the ax_calloc result when no memory came back.
int ax_AllocateModel(_AX_MODEL** ppzOut);
int ax_FreeModel(_AX_MODEL** ppzModel);
// ax_AllocateBody2 with no KxmBody.
int ax_AllocateBody(_AX_BODY** ppzOut);
// With a KxmBody the record is tied to it and no object is made. 2 "Failed
// to allocate QOX3 entity.", 3 "Failed to allocate KxmBody."; a failure
// frees the half-built record.
int ax_AllocateBody2(const mox::KxmSmartPtr<mox::KxmBody>& pzBody, _AX_BODY** ppzOut);
// Releases the record's hold on its KxmBody; the KxmBody goes with its
// last reference.
int ax_FreeBody(_AX_BODY** ppzBody);
int ax_AllocateAssembly(_AX_ASSEMBLY** ppzOut);
int ax_AllocateAssembly2(const mox::KxmSmartPtr<mox::KxmAssembly>& pzAssembly, _AX_ASSEMBLY** ppzOut);
int ax_FreeAssembly(_AX_ASSEMBLY** ppzAssembly);
int ax_AllocateHistory(_AX_HISTORY** ppzOut);
// Deletes the history's format-3 element from the object model.
int ax_FreeHistory(_AX_HISTORY** ppzHistory);
int ax_AllocatePrimitive(_AX_PRIMITIVE** ppzOut);

// Zero-filled primitive data; 1 for a null out.
int ax_AllocatePrmClose(_AX_PRM_CLOSE** ppzOut);
int ax_AllocatePrmCone(_AX_PRM_CONE** ppzOut);
int ax_AllocatePrmCuboid(_AX_PRM_CUBOID** ppzOut);
int ax_AllocatePrmCylinder(_AX_PRM_CYLINDER** ppzOut);
int ax_AllocatePrmDitto(_AX_PRM_DITTO** ppzOut);
int ax_AllocatePrmDraft(_AX_PRM_DRAFT** ppzOut);
int ax_AllocatePrmFace(_AX_PRM_FACE** ppzOut);
int ax_AllocatePrmFillet(_AX_PRM_FILLET** ppzOut);
int ax_AllocatePrimitiveGeneral(_AX_PRIMITIVE_GENERAL** ppzOut);
int ax_AllocatePrmMacro(_AX_PRM_MACRO** ppzOut);
int ax_AllocatePrmOffset(_AX_PRM_OFFSET** ppzOut);
int ax_AllocatePrmPipe(_AX_PRM_PIPE** ppzOut);
int ax_AllocatePrmPlane(_AX_PRM_PLANE** ppzOut);
int ax_AllocatePrmPrism(_AX_PRM_PRISM** ppzOut);
int ax_AllocatePrmProject(_AX_PRM_PROJECT** ppzOut);
int ax_AllocatePrmPyramid(_AX_PRM_PYRAMID** ppzOut);
int ax_AllocatePrmSphere(_AX_PRM_SPHERE** ppzOut);
int ax_AllocatePrmSweep(_AX_PRM_SWEEP** ppzOut);
int ax_AllocatePrmTorus(_AX_PRM_TORUS** ppzOut);
int ax_AllocatePrmUnknown(_AX_PRM_UNKNOWN** ppzOut);
int ax_AllocatePrmVase(_AX_PRM_VASE** ppzOut);
int ax_AllocatePrmVolume(_AX_PRM_VOLUME** ppzOut);

// Id 0 and type code 14 on a new attribute's handle (its object header).
int ax_InitializeAttribute(AX_ELEMENT* pzAttribute);

// ---- Release of the object-model kinds: drop the caller's lock and clear
// the handle; 0 for a null handle (99 for a null instance handle). ----
int ax_FreeEdge(AX_ELEMENT** ppzEdge);
int ax_FreeFace(AX_ELEMENT** ppzFace);
int ax_FreeLoop(AX_ELEMENT** ppzLoop);
int ax_FreeShell(AX_ELEMENT** ppzShell);
int ax_FreeTFace(AX_ELEMENT** ppzTFace);
int ax_FreeTSur(AX_ELEMENT** ppzTSur);
int ax_FreeUVCrv(AX_ELEMENT** ppzUvc);
int ax_FreeVertex(AX_ELEMENT** ppzVertex);
int ax_FreeVolume(AX_ELEMENT** ppzVolume);
int ax_FreeVtxEdg(AX_ELEMENT** ppzVtxEdg);
int ax_FreeInstance(AX_ELEMENT** ppzInstance);
// Deletes the attribute use and each of its two relation hooks that holds
// no relation any more.
int ax_FreeAttrUse(AX_ELEMENT** ppzAtu);

#endif
