/*
 * Copies volumes, shells and faces of a boundary model, optionally moved by a 4x4 matrix. The
 * entry points share one frame, which checks the input, sets up the copy context and starts a
 * descent from volume through shell, trimmed face, face, loop and uv-curve to edge and vertex. The
 * context carries the matrix, the new parent and a mapping array from originals to copies, so an
 * edge between two faces is copied once and stays shared. Functions for element data copy and
 * transform geometry; the skeleton functions below them create an element under a fresh id and
 * copy its properties. Parents and geometry must exist before what refers to them.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyMesh.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/element_access/geometry_topology/st_ShellOpenClose.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <algorithm>
#include <string>

using mox::KxmSmartPtr;
using vuq::st_BrepOf;
using vuq::st_HandleOf;

namespace {

// The code given to the guard for an exception. It lies above the literal step numbers passed to
// ax_Fail here, so it can be told from an ordinary failed step.
enum : int { AX_COPY_RC_EXCEPTION = 99 };

// Records that go on every way out.
struct st_CurveCopy {
    // The struct owns the record. Don't copy the struct: the implicit copy would hold the same
    // pointer and both destructors would free it.
    NW_CURVE* p = nullptr;
    ~st_CurveCopy() { nwFreNbs(&p); }
};
// The same holder for a surface record, with the same rule of a single owner.
struct st_SurfaceCopy {
    NF_SURFACE* p = nullptr;
    ~st_SurfaceCopy() { nfFreNbf(&p); }
};

// Property transformation never stops a copy.
void st_TransformProperties(const char* acName, AX_ELEMENT* pzElement, const double* adMatrix)
{
    // A null matrix means the copy stays in place, and then there is nothing to transform. A
    // failure is only logged, so callers need no result from here.
    if (adMatrix != nullptr && ax_TransformElementProperties(pzElement, adMatrix) != 0)
        ax_Warn(acName, 0, "ax_TransformElementProperties");
}

// The next id of a kind in the current body.
int st_NextId(int (*pfnMax)(int*), int* piId)
{
    // One above the largest id in use: a largest id of 7 gives 8, and a maximum of 0 or below
    // gives 1. Nothing is reserved, so each caller creates its element straight after asking; two
    // requests without a creation between them could get the same id.
    int iMax = 0;
    const int iRc = pfnMax(&iMax);
    if (iRc != 0)
        return iRc;
    *piId = std::max(iMax, 0) + 1;
    return 0;
}

// The creators ask for a colour. The original's properties are copied onto the new element in a
// later step.
AX_MATERIAL_COLOR st_DefaultColor()
{
    AX_MATERIAL_COLOR zColor{};
    ax_GetDefaultMaterialColor(&zColor);
    return zColor;
}

// The properties of the geometry holders (curves, surfaces, points), which
// have no handle of an element kind of their own.
template <class T>
void st_CopyHolderProperties(const KxmSmartPtr<T>& pzFrom, const KxmSmartPtr<T>& pzTo)
{
    // Null on either side is passed over, and so is a holder that original and copy share, which
    // would otherwise be copied onto itself.
    if (!pzFrom.IsNull() && !pzTo.IsNull() && pzFrom.Get() != pzTo.Get())
        pzTo->CopyPropertiesFrom(KxmSmartPtr<mox::KxmElement>(pzFrom));
}

// A null matrix and a matrix whose handedness can't be determined both count as not mirroring, so
// directions stay as they are in doubt.
bool st_IsMirroring(const double* adMatrix)
{
    int iType = AX_SYSTEM_RIGHT_HANDED;
    return adMatrix != nullptr && ax_GetSystemHandednessType(adMatrix, &iType) == 0 &&
           iType == AX_SYSTEM_LEFT_HANDED;
}

// The copy of the original's mesh (transformed with the element), or
// null: without a mesh, and after a failed copy, which is logged and does
// not stop the element's copy.
void* st_CopyMeshOf(const char* acName, void* pMesh, const double* adMatrix)
{
    if (pMesh == nullptr)
        return nullptr;
    void* pCopy = nullptr;
    // The flag and the matrix go together: 1 with a matrix, 0 without one.
    if (ax_CopyMesh(pMesh, adMatrix != nullptr ? 1 : 0, adMatrix, &pCopy) != 0) {
        ax_Warn(acName, 0, "ax_CopyMesh");
        // The element's copy goes on and may still succeed, so the errors of the mesh attempt must
        // not stay on the stack.
        erClear();
        return nullptr;
    }
    return pCopy;
}

int st_CopyFace(AX_ELEMENT* pzFace, int bOrgSurface, int bVertexStatus, AX_COPY_CONTEXT* pzContext, int* pbCopied);

// ---- Loops and uv-curves ----

int st_CopyUvc(AX_ELEMENT* pzUvc, AX_COPY_CONTEXT* pzContext)
{
    // Copies one uv-curve into the new loop given as pzParent. The edge comes first, since the
    // uv-curve is created on it; through the mapping array the second face at an edge gets the
    // copy made for the first. The array is required here because the surface copy is also found
    // through it.
    static const char* const acName = "st_CopyUvc";
    if (pzContext == nullptr || pzContext->pzMapping == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    KxmSmartPtr<mox::KxmBrepTEdge> pzOrg = st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (pzOrg.IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = st_HandleOf(pzOrg->GetEdge());
    if (pzEdge == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcEdge");
    // A context of its own keeps the edge's result apart from the uv-curve's, which is written to
    // pzContext at the end.
    AX_COPY_CONTEXT zEdge;
    zEdge.adMatrix = pzContext->adMatrix;
    zEdge.pzMapping = pzContext->pzMapping;
    int bCopied = 0;
    // At this depth iFlag holds the vertex status flag, not the mesh flag. The 0 asks for copied
    // vertices, so original ones are used only where the mapping array names them.
    int iRc = ax_CopyEdgeData(pzEdge, 0, pzContext->iFlag, &zEdge, &bCopied);
    if (iRc != 0)
        return ax_Fail(acName, 5, "ax_CopyEdgeData");
    // An edge found in the mapping array is not new: its attributes were dealt with when it was
    // copied, or it is the original standing for itself. Copying them again for the second
    // uv-curve would repeat the work on the same edge.
    if (bCopied && ax_CopyNonAssemblyAttribute(pzEdge, zEdge.pzResult) != 0)
        return ax_Fail(acName, 6, "ax_CopyNonAssemblyAttribute");

    // A face copied on its original surface has no copy of it.
    AX_ELEMENT* pzTSurCopy = pzContext->pzMapping->Find(AX_MAPPING_ARRAY::TSUR, st_HandleOf(pzOrg->GetTSurface()));

    // The direction along the edge is taken over unchanged, even under a mirroring matrix. The
    // turn is made once, at the trimmed face.
    AX_ELEMENT* pzNew = nullptr;
    if (ax_adduv2(pzTSurCopy, zEdge.pzResult, nullptr, pzOrg->GetDirectionForVuqInternalUse(),
                  pzOrg->GetBoundaryForVuqInternalUse(), 0, 0, 0, nullptr, nullptr, &pzNew) != 0)
        return ax_Fail(acName, 13, "st_CopyUvcSkeleton");
    // The new uv-curve belongs to no loop until ax_atlpuv2 below, and is looked up with
    // st_BrepAnyOf like the curves and surfaces that have no owner yet.
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepAnyOf<mox::KxmBrepTEdge>(pzNew);
    pz->SetSeamForVuqInternalUse(pzOrg->GetSeamForVuqInternalUse());

    // The uv geometry is handed over without the matrix: it lies in the parameter plane of the
    // surface, not in space. With status 0 or no record the copy gets no uv geometry, which is not
    // an error.
    const KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzOrg->GetUVGeom();
    const int iStatus = pzOrg->GetGeometryStatusForVuqInternalUse();
    if (iStatus != 0 && !pzGeom.IsNull() && pzGeom->GetGeometryPtr() != nullptr) {
        if (ax_AttachUvcGeometry(pzNew, pzGeom->GetGeometryPtr(), iStatus) != 0)
            return ax_Fail(acName, 22, "ax_AttachUvcGeometry");
        // A transformed copy has another length.
        const KxmSmartPtr<mox::KxmBrepUVGeom> pzNewGeom = pz->GetUVGeom();
        // A length type of 0 means there is no stored length to take over.
        if (pzContext->adMatrix == nullptr && pzGeom->Get3DLengthTypeForVuqInternalUse() != 0 && !pzNewGeom.IsNull())
            pzNewGeom->Set3DLengthForVuqInternalUse(pzGeom->Get3DLengthTypeForVuqInternalUse(),
                                                    pzGeom->Get3DLengthForVuqInternalUse());
    }
    // The uv-curve joins the loop once its edge, surface, seam and geometry are set. As the loop
    // is walked in list order, the uv-curves are attached in the order of the original.
    if ((iRc = ax_atlpuv2(pzContext->pzParent, pzNew)) != 0)
        return ax_Fail(acName, 31, "ax_atlpuv2");
    if (ax_CopyElementProperties(pzUvc, pzNew) != 0)
        return ax_Fail(acName, 32, "ax_CopyElementProperties");
    st_TransformProperties(acName, pzNew, pzContext->adMatrix);
    pzContext->pzResult = pzNew;
    return 0;
}

int st_CopyLoop(AX_ELEMENT* pzLoop, AX_COPY_CONTEXT* pzContext)
{
    // Creates the new loop under the face in pzParent and then copies its uv-curves into it. The
    // loop has to exist first, because each uv-curve is attached to it as its last geometric step.
    static const char* const acName = "st_CopyLoop";
    if (pzContext == nullptr || pzContext->pzMapping == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iId = 0;
    AX_ELEMENT* pzNew = nullptr;
    // The id is taken and used in one expression; a failure of either step is reported under the
    // same number.
    if (st_NextId(ax_mxlpid2, &iId) != 0 || ax_addlop2(pzContext->pzParent, iId, &pzNew) != 0)
        return ax_Fail(acName, 2, "st_CreateLoopSkeleton");
    if (ax_CopyElementProperties(pzLoop, pzNew) != 0)
        return ax_Fail(acName, 3, "ax_CopyElementProperties");
    st_TransformProperties(acName, pzNew, pzContext->adMatrix);
    st_ElementArray zUvc;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, zUvc.Count(), zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // iFlag passes through unchanged and still means the vertex status; the parent changes from
    // the face to the new loop.
    AX_COPY_CONTEXT zUvcContext;
    zUvcContext.adMatrix = pzContext->adMatrix;
    zUvcContext.pzParent = pzNew;
    zUvcContext.pzMapping = pzContext->pzMapping;
    zUvcContext.iFlag = pzContext->iFlag;
    // The first uv-curve that fails ends the loop's copy, since a loop with a gap would not bound
    // a face.
    for (int i = 0; i < zUvc.Size(); ++i)
        if (st_CopyUvc(zUvc[i], &zUvcContext) != 0)
            return ax_Fail(acName, 11, "st_CopyUvc");
    pzContext->pzResult = pzNew;
    return 0;
}

// ---- Faces, trimmed faces, shells, volumes ----

int st_CopyFace(AX_ELEMENT* pzFace, int bOrgSurface, int bVertexStatus, AX_COPY_CONTEXT* pzContext, int* pbCopied)
{
    // Copies a face with its surface, loops and mesh, or returns the copy the mapping array
    // already has. In this context iFlag asks for the mesh, while the vertex status comes as its
    // own argument. pbCopied tells the caller whether the face is new and its attributes still
    // have to be copied.
    static const char* const acName = "st_CopyFace";
    if (pbCopied == nullptr || pzContext == nullptr || pzContext->pzMapping == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbCopied = 0;
    KxmSmartPtr<mox::KxmBrepFace> pzOrg = st_BrepOf<mox::KxmBrepFace>(pzFace);
    if (pzOrg.IsNull())
        return ax_Fail(acName, 5, "ax_getidx");
    // pbCopied stays 0 here, so the caller doesn't copy the attributes a second time onto a face
    // that is already finished.
    if (AX_ELEMENT* pzMapped = pzContext->pzMapping->Find(AX_MAPPING_ARRAY::FACE, pzFace)) {
        pzContext->pzResult = pzMapped;
        return 0;
    }
    AX_ELEMENT* pzTSur = st_HandleOf(pzOrg->GetTSurface());
    if (pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");

    // With bOrgSurface equal to 1 the new face lies on the original's surface; with any other
    // value the pointer is replaced by a copy below.
    AX_ELEMENT* pzTSurNew = pzTSur;
    // The surface has to be copied before the loops: st_CopyUvc looks for it in the mapping array,
    // where ax_CopyTSurData enters it.
    if (bOrgSurface != 1) {
        AX_COPY_CONTEXT zTSur;
        zTSur.adMatrix = pzContext->adMatrix;
        zTSur.pzMapping = pzContext->pzMapping;
        int bTSurCopied = 0;
        if (ax_CopyTSurData(pzTSur, pzContext->iFlag, &zTSur, &bTSurCopied) != 0)
            return ax_Fail(acName, 13, "ax_CopyTSurData");
        pzTSurNew = zTSur.pzResult;
        // Two faces may lie on one surface. The first one copies it and its attributes, the second
        // gets it from the mapping array with bTSurCopied at 0.
        if (bTSurCopied && ax_CopyNonAssemblyAttribute(pzTSur, pzTSurNew) != 0)
            return ax_Fail(acName, 14, "ax_CopyNonAssemblyAttribute");
    }

    // The face is created without loops; they need it as their parent and follow further down.
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyFaceSkeleton(pzFace, pzTSurNew, &pzNew) != 0)
        return ax_Fail(acName, 21, "ax_CopyFaceSkeleton");
    st_TransformProperties(acName, pzNew, pzContext->adMatrix);
    KxmSmartPtr<mox::KxmBrepFace> pz = st_BrepOf<mox::KxmBrepFace>(pzNew);
    // The skeleton is created with fixed arguments, so the two status values have to be carried
    // over by hand.
    pz->SetTrimStatusForVuqInternalUse(pzOrg->GetTrimStatusForVuqInternalUse());
    pz->SetCreateStatusForVuqInternalUse(pzOrg->GetCreateStatusForVuqInternalUse());

    st_ElementArray zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, zLoop.Count(), zLoop.Out()) != 0)
        return ax_Fail(acName, 41, "ax_GetAllElement");
    // From here down iFlag changes its meaning: it was the mesh flag for the face and becomes the
    // vertex status for loops and uv-curves. Copying *pzContext instead would pass the mesh flag
    // on as the vertex status.
    AX_COPY_CONTEXT zLoopContext;
    zLoopContext.adMatrix = pzContext->adMatrix;
    zLoopContext.pzParent = pzNew;
    zLoopContext.pzMapping = pzContext->pzMapping;
    zLoopContext.iFlag = bVertexStatus;
    for (int i = 0; i < zLoop.Size(); ++i)
        if (st_CopyLoop(zLoop[i], &zLoopContext) != 0)
            return ax_Fail(acName, 41, "st_CopyLoop");
    // The new face has no mesh of its own yet: the copy is simply its.
    if (pzContext->iFlag != 0)
        pz->SetMeshDataForVuqInternalUse(
            st_CopyMeshOf(acName, pzOrg->GetMeshDataForVuqInternalUse(), pzContext->adMatrix));

    pzContext->pzResult = pzNew;
    *pbCopied = 1;
    // Entered last, when loops and mesh are in place. A face whose loops failed is therefore not
    // found later as a finished copy.
    pzContext->pzMapping->Insert(AX_MAPPING_ARRAY::FACE, pzFace, pzNew);
    return 0;
}

int st_CopyTFace(AX_ELEMENT* pzTFace, AX_COPY_CONTEXT* pzContext)
{
    // Copies one use of a face in a shell; pzParent is the new shell. The face behind it is copied
    // or found first, and the new trimmed face then refers to it with the original's direction,
    // turned if the matrix mirrors.
    static const char* const acName = "st_CopyTFace";
    if (pzContext == nullptr || pzContext->pzMapping == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    KxmSmartPtr<mox::KxmBrepTFace> pzOrg = st_BrepOf<mox::KxmBrepTFace>(pzTFace);
    AX_ELEMENT* pzFace = pzOrg.IsNull() ? nullptr : st_HandleOf(pzOrg->GetFace());
    if (pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetTFaceFace");
    // Takes over the matrix, the mapping array and the mesh flag. Parent and result are cleared
    // because they belong to the trimmed face.
    AX_COPY_CONTEXT zFace = *pzContext;
    zFace.pzParent = nullptr;
    zFace.pzResult = nullptr;
    int bCopied = 0;
    // On the way down from a shell the surface is copied and the vertex status is kept. A face
    // entry through st_CopyEntry passes 0 for the status instead.
    if (st_CopyFace(pzFace, 0, 1, &zFace, &bCopied) != 0)
        return ax_Fail(acName, 3, "st_CopyFace");
    // A wall between two shells has two trimmed faces on one face. The first use copies the face
    // and its attributes; the second finds it with bCopied at 0, so the copied shells share the
    // wall as the originals do.
    if (bCopied && ax_CopyNonAssemblyAttribute(pzFace, zFace.pzResult) != 0)
        return ax_Fail(acName, 4, "ax_CopyNonAssemblyAttribute");
    // A mirrored surface points the other way: the use turns with it.
    int iDirection = pzOrg->GetDirectionForVuqInternalUse();
    // Under a mirroring matrix 1 becomes -1 and -1 becomes 1, so the two uses of a shared face
    // stay opposite to each other. Any other value is kept as it is.
    if (st_IsMirroring(pzContext->adMatrix) && (iDirection == 1 || iDirection == -1))
        iDirection = -iDirection;
    AX_ELEMENT* pzNew = nullptr;
    if (ax_addtfc(zFace.pzResult, pzContext->pzParent, iDirection, &pzNew) != 0)
        return ax_Fail(acName, 5, "ax_addtfc");
    if (ax_CopyElementProperties(pzTFace, pzNew) != 0)
        return ax_Fail(acName, 6, "ax_CopyElementProperties");
    st_TransformProperties(acName, pzNew, pzContext->adMatrix);
    pzContext->pzResult = pzNew;
    return 0;
}

int st_CopyShell(AX_ELEMENT* pzShell, AX_COPY_CONTEXT* pzContext)
{
    // Creates the new shell under pzParent and copies its trimmed faces into it. Shells are
    // neither looked up nor entered in the mapping array: copying one shell twice with the same
    // array gives two shells that share their copied faces.
    static const char* const acName = "st_CopyShell";
    if (pzContext == nullptr || pzContext->pzMapping == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyShellSkeleton(pzShell, pzContext->pzParent, &pzNew) != 0)
        return ax_Fail(acName, 2, "ax_CopyShellSkeleton");
    st_TransformProperties(acName, pzNew, pzContext->adMatrix);
    st_ElementArray zTFace;
    if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, zTFace.Count(), zTFace.Out()) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // The context is reused for the trimmed faces with the new shell as parent; matrix, mapping
    // array and mesh flag stay the same.
    AX_COPY_CONTEXT zTFaceContext = *pzContext;
    zTFaceContext.pzParent = pzNew;
    for (int i = 0; i < zTFace.Size(); ++i) {
        // Cleared for each round, so the result of the previous trimmed face can't be taken for
        // this one's.
        zTFaceContext.pzResult = nullptr;
        if (st_CopyTFace(zTFace[i], &zTFaceContext) != 0)
            return ax_Fail(acName, 2, "st_CopyTFace");
    }
    pzContext->pzResult = pzNew;
    return 0;
}

int st_CopyVolume(AX_ELEMENT* pzVolume, AX_COPY_CONTEXT* pzContext)
{
    // Copies a volume into the current body, or returns its mapped copy. The volume is created
    // first and then handed to its shells as their parent.
    static const char* const acName = "st_CopyVolume";
    if (pzContext == nullptr || pzContext->pzMapping == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Checked before the lookup, so a handle that is no volume fails here even when a mapping
    // array is at hand.
    if (st_BrepOf<mox::KxmBrepVolume>(pzVolume).IsNull())
        return ax_Fail(acName, 11, "ax_getidx");
    if (AX_ELEMENT* pzMapped = pzContext->pzMapping->Find(AX_MAPPING_ARRAY::VOLUME, pzVolume)) {
        pzContext->pzResult = pzMapped;
        return 0;
    }
    // The copy goes into the current body, whichever body the original belongs to. The new ids are
    // counted in the current body too, so the two have to agree.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 12, "ax_GetCurrentBody");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyVolumeSkeleton(pzVolume, pzBody, &pzNew) != 0)
        return ax_Fail(acName, 13, "ax_CopyVolumeSkeleton");
    st_TransformProperties(acName, pzNew, pzContext->adMatrix);
    pzContext->pzMapping->Insert(AX_MAPPING_ARRAY::VOLUME, pzVolume, pzNew);
    st_ElementArray zShell;
    if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, zShell.Count(), zShell.Out()) != 0)
        return ax_Fail(acName, 14, "ax_GetAllElement");
    // Carries matrix, mapping array and mesh flag down. Because the shells share one array, faces,
    // edges and vertices common to two shells are copied once.
    AX_COPY_CONTEXT zShellContext = *pzContext;
    zShellContext.pzParent = pzNew;
    for (int i = 0; i < zShell.Size(); ++i) {
        zShellContext.pzResult = nullptr;
        if (st_CopyShell(zShell[i], &zShellContext) != 0)
            return ax_Fail(acName, 14, "st_CopyShell");
    }
    pzContext->pzResult = pzNew;
    return 0;
}

// The face's own edges and vertices stand for themselves.
int st_InitMappingArrayByOrgElmInFace(AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping)
{
    // Enters each edge of the face and its end vertices as their own copies. ax_CopyEdgeData then
    // finds the edge and returns the original with pbCopied at 0, so the new face is bounded by
    // the very edges of the old one. This has to run before st_CopyFace.
    static const char* const acName = "st_InitMappingArrayByOrgElmInFace";
    st_ElementArray zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, zLoop.Count(), zLoop.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (int i = 0; i < zLoop.Size(); ++i) {
        st_ElementArray zUvc;
        if (ax_GetAllElement(zLoop[i], AX_LIST_LOOP_UVC, zUvc.Count(), zUvc.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetAllElement");
        for (int j = 0; j < zUvc.Size(); ++j) {
            KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_BrepOf<mox::KxmBrepTEdge>(zUvc[j]);
            KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc.IsNull() ? nullptr : pzUvc->GetEdge();
            // A uv-curve without an edge fails the whole setup, as st_CopyUvc couldn't copy it
            // either.
            if (pzEdge.IsNull())
                return ax_Fail(acName, 3, "st_InitUvcByOrg");
            // The same pair can come up again, since a vertex ends one edge and starts the next
            // and a seam edge has two uv-curves. Repeating it is harmless in meaning, because the
            // element stands for itself each time.
            pzMapping->Insert(AX_MAPPING_ARRAY::EDGE, st_HandleOf(pzEdge), st_HandleOf(pzEdge));
            // The vertices matter when the array is used on: an edge outside this face that
            // touches one of them is then copied onto the original vertex. An edge without a start
            // or end vertex is simply passed over.
            for (const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex : {pzEdge->GetStartVertex(), pzEdge->GetEndVertex()})
                if (!pzVertex.IsNull())
                    pzMapping->Insert(AX_MAPPING_ARRAY::VERTEX, st_HandleOf(pzVertex), st_HandleOf(pzVertex));
        }
    }
    return 0;
}

// The kind selects the type check, the mapping lookup and the copy function in the frame below.
enum EntryKind { ENTRY_VOLUME, ENTRY_FACE, ENTRY_SHELL };

// The common frame of the three entry points.
int st_CopyEntry(const char* acName, EntryKind eKind, AX_ELEMENT* pzOriginal, int iTransform, const double* adMatrix,
                 int bOrgEdge, int bOrgSurface, int bCopyMesh, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNew)
{
    // The lambda runs inside the guard, and returns inside it leave the lambda, not the enclosing
    // function directly. Arguments are captured by reference, which lets pzMapping be replaced
    // below.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        // The original edges and surface stay where they are, so a face moved by a matrix couldn't
        // lie on them. For the other kinds both flags arrive as 0.
        if (eKind == ENTRY_FACE && iTransform == 1 && (bOrgEdge == 1 || bOrgSurface == 1))
            return ax_Fail(acName, 1, "Cannot use original edge or surface when transform matrix is applied");
        // The handle must be of the kind the entry point expects; a face passed to ax_CopyVolume2
        // ends here before anything is created.
        const bool bValid = eKind == ENTRY_VOLUME ? !st_BrepOf<mox::KxmBrepVolume>(pzOriginal).IsNull()
                            : eKind == ENTRY_FACE ? !st_BrepOf<mox::KxmBrepFace>(pzOriginal).IsNull()
                                                  : !st_BrepOf<mox::KxmBrepShell>(pzOriginal).IsNull();
        if (!bValid)
            return ax_Fail(acName, 2, "ax_getidx");
        // A copy already in the array is returned before the matrix is looked at. One array must
        // therefore serve one transformation only: a second call with another matrix would get the
        // element placed by the first. Shells are left out because the array has no entries for
        // them.
        if (pzMapping != nullptr && eKind != ENTRY_SHELL) {
            AX_ELEMENT* pzMapped = pzMapping->Find(eKind == ENTRY_VOLUME ? AX_MAPPING_ARRAY::VOLUME
                                                                          : AX_MAPPING_ARRAY::FACE,
                                                   pzOriginal);
            if (pzMapped != nullptr) {
                if (ppzNew != nullptr)
                    *ppzNew = pzMapped;
                return 0;
            }
        }
        // Declared outside the branch so that the array lives until the copy is finished. It is
        // set up only when the caller brings none; the copy functions below need one.
        KelAutoMappingArrayPtr zOwn;
        if (pzMapping == nullptr) {
            if (zOwn.Init() != 0)
                return ax_Fail(acName, 11, "ax_InitMappingArray");
            pzMapping = zOwn.Get();
        }
        // Sixteen values, row by row, as ax_CopyVertexData reads them. The array has to live as
        // long as zContext, which points to it.
        double adCopy[16];
        AX_COPY_CONTEXT zContext;
        // With any other value of iTransform a matrix passed in is ignored and the copy stays in
        // place. With 1 a matrix is required.
        if (iTransform == 1) {
            if (adMatrix == nullptr)
                return ax_Fail(acName, 3, "NULL matrix");
            std::copy(adMatrix, adMatrix + 16, adCopy);
            zContext.adMatrix = adCopy;
        }
        zContext.pzMapping = pzMapping;
        // For volumes and faces iFlag starts as the mesh flag; a shell entry copies no meshes.
        zContext.iFlag = eKind == ENTRY_SHELL ? 0 : bCopyMesh;
        // Fills the array that st_CopyFace will look in, and that may be the caller's own: the
        // original edges and vertices then stay in it after the call.
        if (eKind == ENTRY_FACE && bOrgEdge == 1 && st_InitMappingArrayByOrgElmInFace(pzOriginal, pzMapping) != 0)
            return ax_Fail(acName, 12, "st_InitMappingArrayByOrgElmInFace");
        // Set by st_CopyFace alone. Volume and shell copies have no such output.
        int bCopied = 0;
        const int iRc = eKind == ENTRY_VOLUME ? st_CopyVolume(pzOriginal, &zContext)
                        : eKind == ENTRY_FACE ? st_CopyFace(pzOriginal, bOrgSurface, 0, &zContext, &bCopied)
                                              : st_CopyShell(pzOriginal, &zContext);
        if (iRc != 0)
            return ax_Fail(acName, 13, "copy");
        // ppzNew is optional and is written only after success; on failure the caller's pointer
        // keeps its value.
        if (ppzNew != nullptr && zContext.pzResult != nullptr)
            *ppzNew = zContext.pzResult;
        return 0;
    });
}

} // namespace

// ---- Entry points ----------------------------------------------------------

int ax_CopyVolume2(AX_ELEMENT* pzVolume, int iTransform, const double* adMatrix, int bCopyMesh,
                   AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNew)
{
    // The two flags for original edges and surfaces apply to faces only, so they are passed as 0.
    return st_CopyEntry("ax_CopyVolume2", ENTRY_VOLUME, pzVolume, iTransform, adMatrix, 0, 0, bCopyMesh, pzMapping,
                        ppzNew);
}

// The variant without meshes. A caller that copies several volumes with a common boundary passes
// the same mapping array each time to keep the boundary shared.
int ax_CopyVolume(AX_ELEMENT* pzVolume, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                  AX_ELEMENT** ppzNew)
{
    return ax_CopyVolume2(pzVolume, iTransform, adMatrix, 0, pzMapping, ppzNew);
}

// With bOrgEdge at 1 the new face shares the edges of the old one, with bOrgSurface at 1 its
// surface. Either choice is refused when iTransform is 1.
int ax_CopyFace2(AX_ELEMENT* pzFace, int iTransform, const double* adMatrix, int bOrgEdge, int bOrgSurface,
                 int bCopyMesh, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNew)
{
    return st_CopyEntry("ax_CopyFace2", ENTRY_FACE, pzFace, iTransform, adMatrix, bOrgEdge, bOrgSurface, bCopyMesh,
                        pzMapping, ppzNew);
}

// The variant with a copied surface and without meshes; original edges can still be asked for.
int ax_CopyFace(AX_ELEMENT* pzFace, int iTransform, const double* adMatrix, int bOrgEdge, AX_MAPPING_ARRAY* pzMapping,
                AX_ELEMENT** ppzNew)
{
    return ax_CopyFace2(pzFace, iTransform, adMatrix, bOrgEdge, 0, 0, pzMapping, ppzNew);
}

int ax_CopyShell(AX_ELEMENT* pzShell, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                 AX_ELEMENT** ppzNew)
{
    // No parent volume is set in the context, so the new shell is created without one from here.
    return st_CopyEntry("ax_CopyShell", ENTRY_SHELL, pzShell, iTransform, adMatrix, 0, 0, 0, pzMapping, ppzNew);
}

// ---- Element data ----------------------------------------------------------

int ax_CopyEdgeData(AX_ELEMENT* pzEdge, int bOrgVertex, int bVertexStatus, AX_COPY_CONTEXT* pzContext, int* pbCopied)
{
    // Copies an edge from the inside out: curve record, curve element, edge, then the end
    // vertices. Unlike the loop and face functions it works without a mapping array, but then
    // neighbouring edges copied by separate calls don't share their common vertex.
    static const char* const acName = "ax_CopyEdgeData";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        if (pzContext == nullptr || pbCopied == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbCopied = 0;
        KxmSmartPtr<mox::KxmBrepEdge> pzOrg = st_BrepOf<mox::KxmBrepEdge>(pzEdge);
        if (pzOrg.IsNull())
            return ax_Fail(acName, 1, "ax_getidx");
        AX_MAPPING_ARRAY* pzMapping = pzContext->pzMapping;
        // A mapped edge returns with pbCopied at 0, which tells the caller to leave its attributes
        // alone.
        if (pzMapping != nullptr) {
            if (AX_ELEMENT* pzMapped = pzMapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge)) {
                pzContext->pzResult = pzMapped;
                return 0;
            }
        }
        const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzOrg->GetCurve();
        if (pzCurve.IsNull() || pzCurve->GetGeometryPtr() == nullptr)
            return ax_Fail(acName, 2, "ax_GetEdgeCurve");
        // A private copy of the record, because the matrix is applied in place and the original
        // curve must not move.
        st_CurveCopy zNurbs;
        if (nwCpyNbs(pzCurve->GetGeometryPtr(), &zNurbs.p) != 0)
            return ax_Fail(acName, 3, "ax_CopyCurveGeometry");
        const double* adMatrix = pzContext->adMatrix;
        if (adMatrix != nullptr) {
            double adTol[3] = {0.0, 0.0, 0.0};
            if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
                return ax_Fail(acName, 4, "ax_GetTol");
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            // The matrix changes the curve in the record itself. What was derived from the old
            // shape is treated only afterwards: the polynomial data is freed, the analytic data
            // updated and the flags checked. Doing any of this before the matrix would leave data
            // of the old position.
            if (nwMtxNbs(&zTol, adMatrix, zNurbs.p) != 0)
                return ax_Fail(acName, 5, "nwMtxNbs");
            if (ac_FreeNbcPol(zNurbs.p) != 0)
                return ax_Fail(acName, 6, "ac_FreeNbcPol");
            if (ac_UpdateNbcAnalytic(zNurbs.p, nullptr) != 0)
                return ax_Fail(acName, 7, "ac_UpdateNbcAnalytic");
            if (gm_CheckNbcFlagAll(adTol, adTol[2], zNurbs.p) != 0)
                return ax_Fail(acName, 8, "gm_CheckNbcFlagAll");
        }
        AX_ELEMENT* pzCurveNew = nullptr;
        if (ax_CopyCurveSkeleton(st_HandleOf(pzCurve), pzCurve->GetDegenerateForVuqInternalUse(), zNurbs.p,
                                 &pzCurveNew) != 0)
            return ax_Fail(acName, 9, "ax_CopyCurveSkeleton");
        KxmSmartPtr<mox::KxmBrepCurve> pzNewCurve = vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzCurveNew);
        // A matrix may scale the curve, so a stored length is taken over only for a copy in place.
        // Type 0 means that there is none.
        if (adMatrix == nullptr && pzCurve->GetLengthTypeForVuqInternalUse() != 0)
            pzNewCurve->SetLengthForVuqInternalUse(pzCurve->GetLengthTypeForVuqInternalUse(),
                                                   pzCurve->GetLengthForVuqInternalUse());
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CopyEdgeSkeleton(pzEdge, pzCurveNew, &pzNew) != 0) {
            // No edge took the curve: it goes.
            ax_UnlockElement(pzNewCurve);
            return ax_Fail(acName, 21, "ax_CopyEdgeSkeleton");
        }
        KxmSmartPtr<mox::KxmBrepEdge> pz = st_BrepOf<mox::KxmBrepEdge>(pzNew);
        pz->SetApproximationForVuqInternalUse(pzOrg->GetApproximationForVuqInternalUse());
        st_TransformProperties(acName, pzNew, adMatrix);
        pzContext->pzResult = pzNew;
        *pbCopied = 1;
        // From here on the edge is found by the next uv-curve that uses it. ax_CopyUvc's
        // counterpart on the other face then gets this edge instead of a second one.
        if (pzMapping != nullptr)
            pzMapping->Insert(AX_MAPPING_ARRAY::EDGE, pzEdge, pzNew);

        // Starts with the original ends. They stay in use when original vertices are asked for,
        // and are otherwise replaced one by one by their copies.
        AX_ELEMENT* apzEnd[2] = {st_HandleOf(pzOrg->GetStartVertex()), st_HandleOf(pzOrg->GetEndVertex())};
        // Original vertices can serve only an edge that stays in place; with a matrix they are
        // copied even when bOrgVertex is 1, as the moved curve no longer ends at them.
        if (!(bOrgVertex == 1 && adMatrix == nullptr)) {
            // A closed edge ends where it starts: without a mapping array
            // the end would get a second copy of the one vertex.
            const bool bClosed = apzEnd[0] != nullptr && apzEnd[0] == apzEnd[1];
            // bClosed is settled before the loop because the first round overwrites apzEnd[0]. For
            // a circle with vertex V at both ends, round 0 turns the array into V' and V;
            // comparing only then would miss the closed edge. Round 1 takes V' over from
            // apzEnd[0].
            for (int k = 0; k < 2; ++k) {
                // An end without a vertex stays null and is passed on like that.
                if (apzEnd[k] == nullptr)
                    continue;
                if (k == 1 && bClosed) {
                    apzEnd[1] = apzEnd[0];
                    continue;
                }
                // With a mapping array a vertex already copied for a neighbouring edge is found
                // there, which keeps the edges joined at their corners.
                AX_COPY_CONTEXT zVertex;
                zVertex.adMatrix = adMatrix;
                zVertex.pzParent = pzNew;
                zVertex.pzMapping = pzMapping;
                int bVertexCopied = 0;
                if (ax_CopyVertexData(apzEnd[k], bVertexStatus, &zVertex, &bVertexCopied) != 0)
                    return ax_Fail(acName, k == 0 ? 34 : 36, "ax_CopyVertexData");
                apzEnd[k] = zVertex.pzResult;
            }
        }
        // Both ends are attached in one call, after the copies exist, so the edge gets its start
        // and end together.
        if (ax_AttachVertexToEdge(pzNew, apzEnd[0], apzEnd[1]) != 0)
            return ax_Fail(acName, 37, "ax_AttachVertexToEdge");
        return 0;
    });
}

int ax_CopyTSurData(AX_ELEMENT* pzTSur, int bCopyMesh, AX_COPY_CONTEXT* pzContext, int* pbCopied)
{
    // Copies a surface record, transforms it and creates the surface with its holder. The
    // attributes are not copied here; the caller does that when pbCopied is 1.
    static const char* const acName = "ax_CopyTSurData";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        if (pzContext == nullptr || pbCopied == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbCopied = 0;
        KxmSmartPtr<mox::KxmBrepTSurface> pzOrg = st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        if (pzOrg.IsNull())
            return ax_Fail(acName, 1, "ax_getidx");
        // Faces on a common surface get one copy between them, and pbCopied stays 0 for the later
        // ones.
        if (pzContext->pzMapping != nullptr) {
            if (AX_ELEMENT* pzMapped = pzContext->pzMapping->Find(AX_MAPPING_ARRAY::TSUR, pzTSur)) {
                pzContext->pzResult = pzMapped;
                return 0;
            }
        }
        const KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzOrg->GetSurface();
        // Works on its own record, so the original's surface isn't touched when the matrix is
        // applied in place.
        st_SurfaceCopy zNurbs;
        if (pzSurface.IsNull() || pzSurface->GetGeometryPtr() == nullptr ||
            nfCpyNbf(pzSurface->GetGeometryPtr(), &zNurbs.p) != 0)
            return ax_Fail(acName, 2, "ax_CopyTSurGeometry");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, 3, "ax_GetTol");
        if (pzContext->adMatrix != nullptr) {
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            if (nfMtxNbf(&zTol, pzContext->adMatrix, zNurbs.p) != 0)
                return ax_Fail(acName, 4, "nfMtxNbf");
            // The additional data belongs to the surface before the matrix and is dropped after
            // it, so that none of it describes the old position.
            if (ac_FreeNbfAdditionals(zNurbs.p) != 0)
                return ax_Fail(acName, 5, "ac_FreeNbfAdditionals");
        }
        AX_ELEMENT* pzNew = nullptr;
        // zNurbs keeps the record and frees it when the function is left; the callee gets it as
        // const and takes no ownership from here.
        if (ax_CopyTSurAndSurfaceSkeleton(pzTSur, zNurbs.p, &pzNew) != 0)
            return ax_Fail(acName, 6, "ax_CopyTSurAndSurfaceSkeleton");
        st_TransformProperties(acName, pzNew, pzContext->adMatrix);
        // Only a mesh that was asked for is copied. If its copy fails, the surface gets null as
        // mesh and stays valid without one.
        if (bCopyMesh != 0)
            st_BrepOf<mox::KxmBrepTSurface>(pzNew)->SetMeshDataForVuqInternalUse(
                st_CopyMeshOf(acName, pzOrg->GetMeshDataForVuqInternalUse(), pzContext->adMatrix));
        pzContext->pzResult = pzNew;
        *pbCopied = 1;
        // Entered after geometry and properties are done. st_CopyUvc relies on this entry to find
        // the surface for the new uv-curve.
        if (pzContext->pzMapping != nullptr)
            pzContext->pzMapping->Insert(AX_MAPPING_ARRAY::TSUR, pzTSur, pzNew);
        return 0;
    });
}

int ax_CopyVertexData(AX_ELEMENT* pzVertex, int bVertexStatus, AX_COPY_CONTEXT* pzContext, int* pbCopied)
{
    // Copies a vertex with its point, moved by the matrix if there is one. In contrast to edges,
    // surfaces and faces, the attributes are copied right here, so callers need not look at
    // pbCopied.
    static const char* const acName = "ax_CopyVertexData";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        if (pzContext == nullptr || pbCopied == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbCopied = 0;
        KxmSmartPtr<mox::KxmBrepVertex> pzOrg = st_BrepOf<mox::KxmBrepVertex>(pzVertex);
        if (pzOrg.IsNull())
            return ax_Fail(acName, 1, "ax_getidx");
        // This lookup is what keeps a corner common: three edges meeting in it ask for the same
        // vertex and get one copy.
        if (pzContext->pzMapping != nullptr) {
            if (AX_ELEMENT* pzMapped = pzContext->pzMapping->Find(AX_MAPPING_ARRAY::VERTEX, pzVertex)) {
                pzContext->pzResult = pzMapped;
                return 0;
            }
        }
        const KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzOrg->GetPoint();
        if (pzPoint.IsNull())
            return ax_Fail(acName, 2, "ax_GetVertexPoint");
        const double* adOrg = pzPoint->GetCoord();
        // The starting values are the result when there is no matrix.
        double adPoint[3] = {adOrg[0], adOrg[1], adOrg[2]};
        if (const double* m = pzContext->adMatrix) {
            double dTol = 0.0;
            if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
                return ax_Fail(acName, 4, "ax_GetModelTolerance");
            double adH[4];
            // The matrix is stored row by row and multiplies the point as a column with 1 as
            // fourth value. With the unit matrix and m[3] set to 10, the point (1, 2, 3) gives
            // (11, 2, 3, 1), hence a shift of 10 in x.
            for (int r = 0; r < 4; ++r)
                adH[r] = m[4 * r] * adOrg[0] + m[4 * r + 1] * adOrg[1] + m[4 * r + 2] * adOrg[2] + m[4 * r + 3];
            // Checked before the division below. A unit matrix with m[15] at 0.5 turns (1, 2, 3)
            // into (1, 2, 3, 0.5) and, divided, into (2, 4, 6). A fourth value below the
            // tolerance, negative ones included for a tolerance of 0 or more, would give a huge or
            // flipped point and is refused.
            if (adH[3] < dTol)
                return ax_Fail(acName, 4, "Illegal transformation or data");
            for (int k = 0; k < 3; ++k)
                adPoint[k] = adH[k] / adH[3];
        }
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CopyVertexAndPointSkeleton(pzVertex, adPoint, &pzNew) != 0)
            return ax_Fail(acName, 5, "ax_CopyVertexAndPointSkeleton");
        st_TransformProperties(acName, pzNew, pzContext->adMatrix);
        // The status is taken over on request only: copies made through trimmed faces ask for it,
        // a face entry does not.
        if (bVertexStatus != 0)
            st_BrepOf<mox::KxmBrepVertex>(pzNew)->SetStatusForVuqInternalUse(pzOrg->GetStatusForVuqInternalUse());
        if (ax_CopyNonAssemblyAttribute(pzVertex, pzNew) != 0)
            return ax_Fail(acName, 13, "ax_CopyNonAssemblyAttribute");
        pzContext->pzResult = pzNew;
        *pbCopied = 1;
        // Entered last, so a vertex whose attributes could not be copied is not handed to the next
        // edge.
        if (pzContext->pzMapping != nullptr)
            pzContext->pzMapping->Insert(AX_MAPPING_ARRAY::VERTEX, pzVertex, pzNew);
        return 0;
    });
}

// ---- Skeleton copies -------------------------------------------------------

int ax_CopyVolumeSkeleton(AX_ELEMENT* pzVolume, AX_ELEMENT* pzBody, AX_ELEMENT** ppzNew)
{
    // Creates an empty volume in the given body, with tolerances, name and properties of the
    // original. Shells are added by the caller. ppzNew is required here, whereas the other
    // skeleton functions accept null for it.
    static const char* const acName = "ax_CopyVolumeSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepVolume> pzOrg = st_BrepOf<mox::KxmBrepVolume>(pzVolume);
        if (ppzNew == nullptr || pzOrg.IsNull())
            return ax_Fail(acName, 1, "NULL pointer");
        // The value -1 goes to the creator unchanged when the volume has no such property. The
        // unit is a divisor below, and the negated comparison refuses zero, negative values and
        // NaN alike.
        double dCoincTol = -1.0, dMinCurveLen = -1.0, dUnit = 1.0;
        std::string strName;
        if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0 || !(dUnit > 0.0))
            return ax_Fail(acName, 31, "ax_GetVolTolCoinc");
        // Read back in model units; the creator scales them again.
        if (pzOrg->GetFloatingPointProperty("$CoincTol", &dCoincTol) && dCoincTol > 0.0)
            dCoincTol /= dUnit;
        // With a unit of 0.001 and a stored length of 0.00002 the creator gets 0.02 and scales it
        // back to 0.00002. Without the division the unit would be applied twice. Values of 0 or
        // below are passed on unscaled.
        if (pzOrg->GetFloatingPointProperty("$MinCurveLen", &dMinCurveLen) && dMinCurveLen > 0.0)
            dMinCurveLen /= dUnit;
        // The result is not checked: a volume without a name is copied all the same.
        pzOrg->GetTextProperty("$Name", &strName);
        int iId = 0;
        if (st_NextId(ax_mxvlid2, &iId) != 0)
            return ax_Fail(acName, 41, "ax_mxvlid2");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_addvol3(pzBody, iId, 0, 1, 1, st_DefaultColor(), dCoincTol, dMinCurveLen, strName.c_str(), &pzNew) != 0 ||
            pzNew == nullptr)
            return ax_Fail(acName, 42, "ax_addvol3");
        // The volume already exists in the body at this point, so it is deleted again when its
        // properties can't be copied.
        if (ax_CopyElementProperties(pzVolume, pzNew) != 0) {
            ax_delvlm(pzNew);
            return ax_Fail(acName, 43, "ax_CopyElementProperties");
        }
        *ppzNew = pzNew;
        return 0;
    });
}

int ax_CopyShellSkeleton(AX_ELEMENT* pzShell, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzNew)
{
    // Creates a shell without faces under pzVolume, which is passed on unchecked. The original
    // supplies the open or closed state and the properties.
    static const char* const acName = "ax_CopyShellSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepShell> pzOrg = st_BrepOf<mox::KxmBrepShell>(pzShell);
        if (pzOrg.IsNull())
            return ax_Fail(acName, 1, "ax_GetShellOpenClose");
        int iId = 0;
        if (st_NextId(ax_mxshid2, &iId) != 0)
            return ax_Fail(acName, 3, "ax_mxshid2");
        AX_ELEMENT* pzNew = nullptr;
        // The stored state is converted to the form the interface uses before the creator gets it.
        if (ax_addshl2(pzVolume, iId, st_shell::InterfaceOpenClose(pzOrg->GetOpenCloseForVuqInternalUse()), &pzNew) != 0)
            return ax_Fail(acName, 4, "ax_addshl2");
        if (ax_CopyElementProperties(pzShell, pzNew) != 0)
            return ax_Fail(acName, 5, "ax_CopyElementProperties");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}

int ax_CopyFaceSkeleton(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNew)
{
    // Creates a face on pzTSur, which may be the original's surface or a copy of it. Loops, status
    // values and mesh are the caller's task, as st_CopyFace shows.
    static const char* const acName = "ax_CopyFaceSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        if (st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return ax_Fail(acName, 1, "pzFaceOrg == NULL");
        int iId = 0;
        if (st_NextId(ax_mxfcid2, &iId) != 0)
            return ax_Fail(acName, 2, "ax_mxfcid2");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_addfac3(nullptr, pzTSur, iId, 1, 0, 1, 1, 0, st_DefaultColor(), &pzNew) != 0)
            return ax_Fail(acName, 14, "ax_addfac3");
        if (ax_CopyElementProperties(pzFace, pzNew) != 0)
            return ax_Fail(acName, 15, "ax_CopyElementProperties");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}

// The variant for callers that need the original and the copy in one body. The new id is counted
// in the current body, so a face from another body is refused instead of being copied across.
int ax_CopyFaceSkeletonInBody(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int bCopyAttribute, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CopyFaceSkeletonInBody";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "pzFaceOrg == NULL");
    _AX_BODY* pzCurrent = nullptr;
    int iRc = ax_GetCurrentBody(&pzCurrent);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetCurrentBody");
    _AX_BODY* pzBody = nullptr;
    // Only a positive code is a failure here. With any other code the comparison below decides,
    // and a body left at null doesn't match a current one.
    if ((iRc = ax_GetElementBody(pzFace, &pzBody)) > 0)
        return ax_Fail(acName, iRc, "ax_GetElementBody");
    if (pzBody != pzCurrent)
        return ax_Fail(acName, 3, "pzFaceOrg isn't in the current body.");
    AX_ELEMENT* pzNew = nullptr;
    if ((iRc = ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNew)) != 0)
        return ax_Fail(acName, iRc, "ax_CopyFaceSkeleton");
    // The code of a failed step is passed on as it came, unlike the fixed step numbers used
    // elsewhere.
    if (bCopyAttribute && (iRc = ax_CopyNonAssemblyAttribute(pzFace, pzNew)) != 0)
        return ax_Fail(acName, iRc, "ax_CopyNonAssemblyAttribute");
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

int ax_CopyTSurAndSurfaceSkeleton(AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzNew)
{
    // Creates two elements: the surface from the record, then the TSurface on it. Until the second
    // exists nothing owns the first, so the failure paths in between have to release it.
    static const char* const acName = "ax_CopyTSurAndSurfaceSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        if (st_BrepOf<mox::KxmBrepTSurface>(pzTSur).IsNull())
            return ax_Fail(acName, 1, "pzTSurOrg == NULL");
        if (pzSurface == nullptr)
            return ax_Fail(acName, 2, "pzNbfNew == NULL");
        const KxmSmartPtr<mox::KxmBrepSurface> pzSurfOrg = st_BrepOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface();
        if (pzSurfOrg.IsNull())
            return ax_Fail(acName, 5, "pzSurfOrg == NULL");
        AX_ELEMENT* pzSurfNew = nullptr;
        if (ax_CreateSurface2(0, 1, 1, st_DefaultColor(), 0, pzSurface, &pzSurfNew) != 0)
            return ax_Fail(acName, 21, "ax_CreateSurface2");
        // The surface element's own properties (layer text among them).
        st_CopyHolderProperties(pzSurfOrg, vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurfNew));
        int iId = 0;
        // No TSurface has been created yet, so the new surface is certainly without an owner and
        // is unlocked.
        if (st_NextId(ax_mxtsid2, &iId) != 0) {
            ax_UnlockElement(vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurfNew));
            return ax_Fail(acName, 31, "ax_mxtsid2");
        }
        AX_ELEMENT* pzNew = nullptr;
        if (ax_cretsr(iId, pzSurfNew, &pzNew) != 0) {
            KxmSmartPtr<mox::KxmBrepSurface> pzLeft = vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurfNew);
            // The creator may have linked the surface before it failed. It is unlocked only while
            // no TSurface refers to it; otherwise it would be released under its owner.
            if (!pzLeft.IsNull() && pzLeft->GetTSurface().IsNull())
                ax_UnlockElement(pzLeft);
            return ax_Fail(acName, 32, "ax_cretsr");
        }
        if (ax_CopyElementProperties(pzTSur, pzNew) != 0)
            return ax_Fail(acName, 33, "ax_CopyElementProperties");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}

int ax_CopyEdgeSkeleton(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCurve, AX_ELEMENT** ppzNew)
{
    // Creates an edge on pzCurve without vertices; ax_CopyEdgeData attaches them later. On failure
    // the curve is not released here, that is left to the caller who made it.
    static const char* const acName = "ax_CopyEdgeSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        if (st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull())
            return ax_Fail(acName, 1, "pzEdgeOrg == NULL");
        if (pzCurve == nullptr)
            return ax_Fail(acName, 2, "pzCurveNew == NULL");
        int iId = 0;
        if (st_NextId(ax_mxegid2, &iId) != 0)
            return ax_Fail(acName, 7, "ax_mxegid2");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_creedg(iId, pzCurve, &pzNew) != 0)
            return ax_Fail(acName, 8, "ax_creedg");
        if (ax_CopyElementProperties(pzEdge, pzNew) != 0)
            return ax_Fail(acName, 9, "ax_CopyElementProperties");
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}

int ax_CopyCurveSkeleton(AX_ELEMENT* pzCurve, int iDegenerate, const NW_CURVE* pzNurbs, AX_ELEMENT** ppzNew)
{
    // Creates a curve element from pzNurbs; pzCurve supplies only the properties. The new curve
    // has no edge yet, so whoever receives it must give it to one or unlock it.
    static const char* const acName = "ax_CopyCurveSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        // A curve deleted from its model gives no skeleton, even while its
        // object is still held.
        if (vuq::st_BrepOf<mox::KxmBrepCurve>(pzCurve).IsNull())
            return ax_Fail(acName, 1, "pzCurveOrg == NULL");
        if (pzNurbs == nullptr)
            return ax_Fail(acName, 2, "pzNbcNew == NULL");
        // The creator may normalise the record's knots: it works on a copy.
        st_CurveCopy zCopy;
        if (nwCpyNbs(pzNurbs, &zCopy.p) != 0)
            return ax_Fail(acName, 21, "nwCpyNbs");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CreateCurve2(0, 1, 1, st_DefaultColor(), 0, 0, iDegenerate, zCopy.p, &pzNew) != 0)
            return ax_Fail(acName, 21, "ax_CreateCurve2");
        st_CopyHolderProperties(vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzCurve),
                                vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzNew));
        // A curve that isn't handed out could never be given to an edge, so it is unlocked at
        // once.
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        else
            ax_UnlockElement(vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzNew));
        return 0;
    });
}

int ax_CopyVertexAndPointSkeleton(AX_ELEMENT* pzVertex, const double adPoint[3], AX_ELEMENT** ppzNew)
{
    // Creates a vertex and its point at adPoint. The coordinates are taken as final:
    // ax_CopyVertexData has applied the matrix by then.
    static const char* const acName = "ax_CopyVertexAndPointSkeleton";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COPY_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepVertex> pzOrg = st_BrepOf<mox::KxmBrepVertex>(pzVertex);
        if (pzOrg.IsNull())
            return ax_Fail(acName, 1, "pzVertexOrg == NULL");
        if (adPoint == nullptr)
            return ax_Fail(acName, 2, "adCodNew == NULL");
        // Checked before anything is created, since the properties of this point are read after
        // the new vertex exists.
        if (pzOrg->GetPoint().IsNull())
            return ax_Fail(acName, 11, "ax_GetVertexPoint");
        int iId = 0;
        if (st_NextId(ax_mxvxid2, &iId) != 0)
            return ax_Fail(acName, 21, "ax_mxvxid2");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_AddVertex2(iId, 0, 1, 1, 0, st_DefaultColor(), adPoint, &pzNew) != 0)
            return ax_Fail(acName, 22, "ax_AddVertex2");
        if (ax_CopyElementProperties(pzVertex, pzNew) != 0)
            return ax_Fail(acName, 23, "ax_CopyElementProperties");
        // The point element's own properties.
        st_CopyHolderProperties(pzOrg->GetPoint(), st_BrepOf<mox::KxmBrepVertex>(pzNew)->GetPoint());
        if (ppzNew != nullptr)
            *ppzNew = pzNew;
        return 0;
    });
}
