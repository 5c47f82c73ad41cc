// The one way topology operations build new B-rep elements in the current
// body: vertices, edges, trimmed surfaces, faces, loops, trimming loops and
// shells. Every element gets the id one above the largest of its kind in
// the body and the factory's display defaults (or a prototype's). After
// each creation a virtual hook runs, so that a derived factory can record
// or post-process what was made.
//
// Failures throw: a failed kernel call as KxuRuntimeErrorWithMsg naming the
// callee, a broken precondition as KxuRuntimeError with the expression.
// Each public operation logs what passes through it under its own name.
// Nothing is undone: elements made before a failing step stay in the body.
#ifndef KEL_BREP_FACTORY_H
#define KEL_BREP_FACTORY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_utility/base/KxuNonCopyable.h"

#include <cstdint>

namespace vuq {

class KelBrepFactory : public KxuNonCopyable {
public:
    // The integers are the display values by the index under which the
    // element accessors read and write them (0 is the layer).
    struct PointDisplayAttribute {
        int32_t iLayer;
        int32_t iDisplay;
        int32_t iPick;
        int32_t iSymbol;
        AX_MATERIAL_COLOR zColor;
    };
    struct CurveDisplayAttribute {
        int32_t iLayer;
        int32_t iDisplay;
        int32_t iPick;
        int32_t iLineType;
        int32_t iLineWidth;
        AX_MATERIAL_COLOR zColor;
    };
    struct SurfaceDisplayAttribute {
        int32_t iLayer;
        int32_t iDisplay;
        int32_t iPick;
        int32_t iLineType;
        AX_MATERIAL_COLOR zColor;
    };
    struct FaceDisplayAttribute {
        int32_t iLayer;
        int32_t iDisplay;
        int32_t iPick;
        int32_t iFont;
        AX_MATERIAL_COLOR zColor;
    };

    // Vertex 0, 1, 1, 0; edge 0, 1, 1, 1, 2; surface 0, 0, 1, 3 (a surface
    // under a face is not displayed itself); face 0, 1, 1, 3; all with the
    // default material colour.
    KelBrepFactory();
    ~KelBrepFactory() override = default;

    // The point is three doubles in model units.
    AX_ELEMENT* CreateVertex(const double adPoint[3], void* pContext);
    // The new edge's curve is a copy of the record; either vertex may be
    // null (a null side, or one already set, stays as it is).
    AX_ELEMENT* CreateEdge(NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, void* pContext);
    // Missing vertices are made at the curve's terminals, the start first.
    AX_ELEMENT* CreateEdgeAndVertex(const double adTol[3], NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                                    void* pContext);
    // The surface stays the caller's; the prototype (may be null) lends the
    // display values of its surface.
    AX_ELEMENT* CreateTSurfaceWithPrototype(const NF_SURFACE* pzSurface, AX_ELEMENT* pzPrototypeTSur,
                                            void* pContext);
    // A trimmed surface that no face uses: its surface is displayed.
    AX_ELEMENT* CreateIsoTSurface(const NF_SURFACE* pzSurface, void* pContext);
    // A face of no shell on the trimmed surface; the prototype (may be
    // null) lends its display values.
    AX_ELEMENT* CreateFaceWithPrototype(AX_ELEMENT* pzTSur, AX_ELEMENT* pzPrototypeFace, void* pContext);
    // A loop of the face (may be null: a loop of no face).
    AX_ELEMENT* CreateLoop(AX_ELEMENT* pzFace, void* pContext);
    // A shell (open/closed flag 1) of the owner, which must be given.
    AX_ELEMENT* CreateShell(AX_ELEMENT* pzOwner, void* pContext);
    // A loop of the face with one UV curve per edge, in order, without 2D
    // geometry; aiBoundary may be null (every flag -1).
    AX_ELEMENT* CreateTrimLoop(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, const int* aiDirection,
                               const int* aiBoundary, void* pContext);
    // Trimmed surface, face and trimming loop in that order; the prototype
    // face lends its display values and those of its surface.
    AX_ELEMENT* CreateTrimmedFaceWithPrototype(const NF_SURFACE* pzSurface, int nEdge, AX_ELEMENT* const* apzEdge,
                                               const int* aiDirection, const int* aiBoundary,
                                               AX_ELEMENT* pzPrototypeFace, void* pContext);

    void SetDefaultFaceDisplayAttributeByFace(AX_ELEMENT* pzFace);
    // The face defaults, then the surface defaults from the face's surface.
    void SetDefaultFaceSurfaceDisplayAttributeByFace(AX_ELEMENT* pzFace);
    // Gives an edge made elsewhere the look of the record (values 0 to 4,
    // then the material colour, on the edge's curve).
    static void SetEdgeDisplayAttribute(AX_ELEMENT* pzEdge, const CurveDisplayAttribute& zAttribute);

    PointDisplayAttribute m_zVertexDefaults;
    CurveDisplayAttribute m_zEdgeDefaults;
    SurfaceDisplayAttribute m_zSurfaceDefaults;
    FaceDisplayAttribute m_zFaceDefaults;

protected:
    // The hooks: nothing here, except that an isolated trimmed surface's
    // surface gets display 1.
    virtual void OnPostCreateVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzPrototype, void* pContext);
    virtual void OnPostCreateEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzPrototype, void* pContext);
    virtual void OnPostCreateTSurface(AX_ELEMENT* pzTSur, AX_ELEMENT* pzPrototype, void* pContext);
    virtual void OnPostCreateLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzPrototype, void* pContext);
    virtual void OnPostCreateFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzPrototype, void* pContext);
    virtual void OnPostCreateShell(AX_ELEMENT* pzShell, AX_ELEMENT* pzPrototype, void* pContext);
    virtual void OnPostCreateIsoTSurface(AX_ELEMENT* pzTSur, void* pContext);
};

} // namespace vuq

#endif
