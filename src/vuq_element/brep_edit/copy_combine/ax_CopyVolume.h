// Copying B-rep elements of the version-2 interface: a volume with its
// shells, trimmed faces, faces, loops, uv-curves, edges, vertices and
// trimmed surfaces, or a single face or shell with what lies below it,
// optionally transformed by a 4 x 4 matrix (row order; (x, y, z) maps to
// (X / W, Y / W, Z / W) with (X, Y, Z, W) = M (x, y, z, 1)).
//
// Copies are made in the current body, whichever body the originals
// belong to. A mapping array (ax_MappingArray.h) lets several calls share
// elements: an original found in it is not copied again, its copy is used.
// New elements take the largest id of their kind in the current body plus
// one; trimmed faces and uv-curves get none. The element's properties
// (display attributes, colour and layer text among them) come along and
// are transformed with it.
//
// The skeleton copies make one new element of a kind from an original and
// geometry already made.
//
// Every step returns at its first failure with its own code, logging the
// inner code; what was created before a failure stays in the current body
// and in the mapping array (only a volume of a failed volume skeleton is
// deleted again). Property transformation and mesh copies (of faces and
// trimmed surfaces, with the copy-mesh flag) that fail are logged and do
// not stop the copy; the new element then has no mesh.
#ifndef AX_COPY_VOLUME_H
#define AX_COPY_VOLUME_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct AX_MAPPING_ARRAY;

// What each copy step receives and hands down.
struct AX_COPY_CONTEXT {
    // The transform, null for none.
    const double* adMatrix = nullptr;
    // The new element under which this step creates (the new volume for
    // shells, the new shell for trimmed faces, the new face for loops, the
    // new loop for uv-curves, the new edge for vertices), null where none.
    AX_ELEMENT* pzParent = nullptr;
    // Set by the step to the new (or mapped) element.
    AX_ELEMENT* pzResult = nullptr;
    AX_MAPPING_ARRAY* pzMapping = nullptr;
    // At face level the copy-mesh flag; at loop and uv-curve level the
    // vertex-status flag.
    int iFlag = 0;
};

// ---- Entry points ----
// With iTransform 1 the matrix is applied (a null matrix is then refused
// with 3). The mapping array and the output may be null. 0; 1 (faces) a
// transform together with original edges or surface ("Cannot use original
// edge or surface when transform matrix is applied"), nothing made; 2 the
// id; 3 the matrix; 11 the own mapping array; 12 registering the original
// edges; 13 the copy.
int ax_CopyVolume2(AX_ELEMENT* pzVolume, int iTransform, const double* adMatrix, int bCopyMesh,
                   AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNew);
int ax_CopyVolume(AX_ELEMENT* pzVolume, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                  AX_ELEMENT** ppzNew);
// With bOrgEdge 1 the copy uses the face's own edges and vertices, with
// bOrgSurface 1 its trimmed surface (new uv-curves then lie on no trimmed
// surface unless the mapping array holds a copy of it).
int ax_CopyFace2(AX_ELEMENT* pzFace, int iTransform, const double* adMatrix, int bOrgEdge, int bOrgSurface,
                 int bCopyMesh, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT** ppzNew);
int ax_CopyFace(AX_ELEMENT* pzFace, int iTransform, const double* adMatrix, int bOrgEdge, AX_MAPPING_ARRAY* pzMapping,
                AX_ELEMENT** ppzNew);
// The new shell belongs to no volume.
int ax_CopyShell(AX_ELEMENT* pzShell, int iTransform, const double* adMatrix, AX_MAPPING_ARRAY* pzMapping,
                 AX_ELEMENT** ppzNew);

// ---- Element data (a context without mapping array neither looks up nor
// registers; *pbCopied 1 when a new element was made) ----
// With bOrgVertex 1 and no matrix the new edge takes the original
// vertices. 0; 1 null arguments or the id; 2 the curve; 3 its copy; 4 to 8
// the transform of the curve; 9 the curve skeleton; 21 the edge skeleton;
// 31, 32 the vertices; 34, 36 their copies; 37 attaching them.
int ax_CopyEdgeData(AX_ELEMENT* pzEdge, int bOrgVertex, int bVertexStatus, AX_COPY_CONTEXT* pzContext,
                    int* pbCopied);
// 0; 1 null arguments or the id; 2 the surface copy; 3 the tolerances; 4, 5
// the transform; 6 the skeleton.
int ax_CopyTSurData(AX_ELEMENT* pzTSur, int bCopyMesh, AX_COPY_CONTEXT* pzContext, int* pbCopied);
// 0; 1 null arguments or the id; 2 the point; 4 "Illegal transformation or
// data" (the weight below model tolerance 1); 5 the skeleton; 13 the
// attributes.
int ax_CopyVertexData(AX_ELEMENT* pzVertex, int bVertexStatus, AX_COPY_CONTEXT* pzContext, int* pbCopied);

// ---- Skeleton copies ----
// A volume of the body with the original's tolerances and name. 1 "NULL
// pointer"; 31, 32, 33 tolerance, length, name; 41 the id; 42 the creator;
// 43 the properties (the volume is deleted again).
int ax_CopyVolumeSkeleton(AX_ELEMENT* pzVolume, AX_ELEMENT* pzBody, AX_ELEMENT** ppzNew);
// A shell in the volume (may be null) with the original's open/closed
// state. 1 the state; 3 the id; 4 the creator; 5 the properties.
int ax_CopyShellSkeleton(AX_ELEMENT* pzShell, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzNew);
// A face on the trimmed surface in no shell. 1 "pzFaceOrg == NULL"; 2 the
// id; 14 the creator; 15 the properties.
int ax_CopyFaceSkeleton(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, AX_ELEMENT** ppzNew);
// The same for a face of the current body only ("pzFaceOrg isn't in the
// current body.", 3; a null face 1), with its attributes when
// bCopyAttribute is set.
int ax_CopyFaceSkeletonInBody(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, int bCopyAttribute, AX_ELEMENT** ppzNew);
// A surface element with (a copy of) the surface and a trimmed surface over
// it. 1 "pzTSurOrg == NULL"; 2 "pzNbfNew == NULL"; 21 the surface; 31 the
// id; 32 the trimmed surface; 33 the properties.
int ax_CopyTSurAndSurfaceSkeleton(AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzNew);
// An edge of the current body on the curve element. 1 "pzEdgeOrg == NULL";
// 2 "pzCurveNew == NULL"; 7 the id; 8 the creator; 9 the properties.
int ax_CopyEdgeSkeleton(AX_ELEMENT* pzEdge, AX_ELEMENT* pzCurve, AX_ELEMENT** ppzNew);
// A curve element with (a copy of) the curve. 1 "pzCurveOrg == NULL" (also
// for a deleted original); 2
// "pzNbcNew == NULL"; 21 the creator.
int ax_CopyCurveSkeleton(AX_ELEMENT* pzCurve, int iDegenerate, const NW_CURVE* pzNurbs, AX_ELEMENT** ppzNew);
// A vertex of the current body at the point. 1 "pzVertexOrg == NULL"; 2
// "adCodNew == NULL"; 21 the id; 22 the creator; 23 the properties.
int ax_CopyVertexAndPointSkeleton(AX_ELEMENT* pzVertex, const double adPoint[3], AX_ELEMENT** ppzNew);

#endif
