// The mesh of a face as the duplicate-face tests read it, and its two boxes.
// Private to the face and shell checks.
#ifndef ST_FACE_MESH_BOXES_H
#define ST_FACE_MESH_BOXES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/vm/vm_obb.h"
#include "vuq_utility/ax_Memory.h"

struct AX_MESH;

// An array handed out by ax_calloc, freed with the holder.
template <class T>
struct st_AxArray {
    int n = 0;
    T* p = nullptr;
    st_AxArray() = default;
    st_AxArray(const st_AxArray&) = delete;
    st_AxArray& operator=(const st_AxArray&) = delete;
    ~st_AxArray() { Free(); }
    void Free()
    {
        void* pv = p;
        ax_free(&pv);
        p = nullptr;
        n = 0;
    }
    T* begin() const { return p; }
    T* end() const { return p != nullptr ? p + n : p; }
};

// The face's mesh when it has a triangle and more than 2 points, else null.
// 0; 1 null face or output; 2 ax_GetFaceMesh; 3 ax_GetMeshNumPoly; 4
// ax_GetMeshNumPnt.
int st_GetFaceNonEmptyMesh(AX_ELEMENT* pzFace, AX_MESH** ppzMesh);
// The axis box (minimum, then maximum corner) of the mesh points widened
// by dTol on every side. 0; 99 a failed point read.
int st_GetFaceMeshAABB(double dTol, const AX_MESH* pzMesh, double adBox[6]);
// The oriented box of the mesh points enlarged by dTol. 0; 99 a mesh of 2
// points or fewer ("required more than 3 points") or a failed read or box.
int st_GetFaceMeshOBB(double dTol, const AX_MESH* pzMesh, VM_OBB* pzBox);

#endif
