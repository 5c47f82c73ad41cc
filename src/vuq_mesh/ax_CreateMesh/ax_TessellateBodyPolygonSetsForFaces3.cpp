/*
 * Tessellates a chosen set of faces of one body and hands the caller per-face points, normals,
 * UVs, point ids, vertex elements and triangles. The long overload does the work: it checks that
 * the faces share a body, runs the tessellator with those faces as its map, then copies or hands
 * over what the caller asked for. Two local holders, FaceSets and st_Extra, own the tessellator's
 * arrays throughout, so an early return or a throw releases whatever was not handed out. The short
 * overload fills in defaults and forwards.
 */
#include "vuq_mesh/ax_CreateMesh/ax_TessellateBodyPolygonSets.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"
#include "vuq_mesh/ax_CreateMesh/st_OutArrays.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using vuqmesh::Block;
using vuqmesh::BlockArray;
using vuqmesh::CopyOut;

constexpr int AX_RC_INTERNAL = 99;

// What the tessellator hands back beyond the face sets.
struct st_Extra {
    // The id arrays are freed with the count they were allocated for: nFace for the face ids,
    // nEdge for the edge ids. Both counts must therefore still match the arrays when the holder
    // dies. apzEdge is not freed here, because the function passes it to a Block right after the
    // tessellator call.
    ~st_Extra()
    {
        for (int*** ppp : {&aaiPointId, &aaiEdgeId}) {
            void** pp = reinterpret_cast<void**>(*ppp);
            ax_FreePointerArray(ppp == &aaiPointId ? nFace : nEdge, &pp);
        }
        for (void* p : {static_cast<void*>(apzVertex), static_cast<void*>(anEdgePoint),
                        static_cast<void*>(adEdgePoint), static_cast<void*>(aiEdgeIndex)})
            ax_free(&p);
    }
    // Largest body point id named by a face point or a polyline point, plus one.
    int IdCount(const int* anPoint) const
    {
        // Starting at -1 makes the result 0 when no id is found. With face ids 0, 1, 3, 2 and
        // polyline ids 3, 7 the maximum is 7 and the count 8.
        int iMax = -1;
        for (int i = 0; i < nFace && aaiPointId != nullptr && anPoint != nullptr; ++i)
            for (int k = 0; k < anPoint[i] && aaiPointId[i] != nullptr; ++k)
                iMax = std::max(iMax, aaiPointId[i][k]);
        for (int e = 0; e < nEdge && aaiEdgeId != nullptr && anEdgePoint != nullptr; ++e)
            for (int k = 0; k < anEdgePoint[e] && aaiEdgeId[e] != nullptr; ++k)
                iMax = std::max(iMax, aaiEdgeId[e][k]);
        return iMax + 1;
    }
    int nFace = 0;
    int** aaiPointId = nullptr;
    // Exclusive upper bound for indexing apzVertex; it stays 0 until IdCount has run.
    int nPointId = 0;
    AX_ELEMENT** apzVertex = nullptr;
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    double* adEdgePoint = nullptr;
    int* anEdgePoint = nullptr;
    int* aiEdgeIndex = nullptr;
    int** aaiEdgeId = nullptr;
};

} // namespace

int ax_TessellateBodyPolygonSetsForFaces3(double dDist, double dAngle, double dThird, double dFourth, int iBodyFlag,
                                          int bOption5, int bPrecise, int nFace, AX_ELEMENT* const* apzFace,
                                          int* piNumFace, AX_ELEMENT*** papzFace, int** paiNumVertex,
                                          double*** paaadPoint, double*** paaadNormal, double*** paaadUv,
                                          int*** paaiPointId, AX_ELEMENT**** paapzVertexElement, int** paiNumTri,
                                          int*** paaaiTri)
{
    static const char* const acName = "ax_TessellateBodyPolygonSetsForFaces3";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // An empty request succeeds before any pointer is looked at, so apzFace may be null here
        // and the outputs keep their old values.
        if (nFace <= 0)
            return 0;
        if (apzFace == nullptr)
            throw KxuRuntimeError("apzFace", __FILE__, __LINE__);
        _AX_BODY* pzBody = nullptr;
        // The first face fixes the body and each later one is compared with it. For faces of
        // bodies A, A, B the third one throws, before the tessellator is called.
        for (int i = 0; i < nFace; ++i) {
            _AX_BODY* pz = nullptr;
            if (ax_GetElementBody(apzFace[i], &pz) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
            if (i == 0)
                pzBody = pz;
            else if (pz != pzBody)
                throw KxuRuntimeErrorWithMsg("Input faces do not belongs to the same body", __FILE__, __LINE__);
        }
        // Faces that all give a null body pass the comparison above, since null equals null, so
        // this case needs its own check.
        if (pzBody == nullptr)
            throw KxuRuntimeError("pzBody != 0", __FILE__, __LINE__);

        // Any non-zero iBodyFlag counts as set here, whereas the whole-body entries in
        // st_MeshTessellation.cpp accept only the value 1.
        const QvTessOption zOptions = vuqmesh::MakeOptions(iBodyFlag, bOption5, 0, bPrecise, 1);
        const QvTessCrit zCrit = {dDist, dAngle, dThird, dFourth};
        const QvTessCritList vCrit = {zCrit};
        QvTessCritMap mFace;
        // The faces are keys, so one that is listed twice in the input still has a single entry.
        for (int i = 0; i < nFace; ++i)
            mFace[apzFace[i]] = 0;
        vuqmesh::FaceSets z;
        st_Extra x;
        const int iRc = QvTessellateBodyPolygonSets2(
            pzBody, &zOptions, &zCrit, &vCrit, &mFace, &z.nFace, &z.apzFace, &z.anPoint, &z.aadPoint, &z.aadNormal,
            &z.aadUv, &x.aaiPointId, &x.apzVertex, &z.anTri, &z.aaiTri, 0, &x.nEdge, &x.apzEdge, &x.adEdgePoint,
            &x.anEdgePoint, &x.aiEdgeIndex, &x.aaiEdgeId);
        // Taken over before the return code is tested, so that the edge array already has an owner
        // if the next check throws.
        Block<AX_ELEMENT*> zEdge(x.apzEdge);
        // st_Extra needs the face count both to free its id arrays and to walk them in IdCount, so
        // it is set before the throw below as well.
        x.nFace = z.nFace;
        if (iRc != 0)
            throw KxuRuntimeErrorWithMsg("QvTessellateBodyPolygonSets2", __FILE__, __LINE__);
        // The vertex handles have one entry per body point; the ids the
        // faces and polylines name bound the part of it that is read.
        x.nPointId = x.IdCount(z.anPoint);

        // Without a place for the face count nothing is handed out, but the tessellation has run
        // and its failure would have been raised above.
        if (piNumFace == nullptr)
            return 0;
        const size_t n = static_cast<size_t>(z.nFace);
        // paiNumVertex switches the whole vertex group: if it is null, points, normals, UVs, ids
        // and vertex elements are not written even when asked for.
        if (paiNumVertex != nullptr) {
            // Any edge whose polyline holds a point id stands for it; the
            // first in the tessellator's order is taken.
            std::map<int, AX_ELEMENT*> mEdgeAt;
            // emplace leaves an existing key alone. If edge 0 holds ids 4, 5 and edge 1 holds 5,
            // 6, id 5 stays with edge 0.
            for (int e = 0; e < x.nEdge; ++e)
                for (int k = 0; k < x.anEdgePoint[e]; ++k)
                    mEdgeAt.emplace(x.aaiEdgeId[e][k], x.apzEdge[e]);
            BlockArray<double> zPoint(n), zNormal(n), zUv(n);
            BlockArray<int> zId(n);
            BlockArray<AX_ELEMENT*> zElement(n);
            for (size_t i = 0; i < n; ++i) {
                const size_t m = static_cast<size_t>(z.anPoint[i]);
                // A face with 4 vertices takes 12 doubles for its points, 12 for its normals and 8
                // for its UVs.
                if (paaadPoint != nullptr)
                    zPoint.Set(i, CopyOut(z.aadPoint[i], 3 * m));
                if (paaadNormal != nullptr)
                    zNormal.Set(i, CopyOut(z.aadNormal[i], 3 * m));
                if (paaadUv != nullptr)
                    zUv.Set(i, CopyOut(z.aadUv[i], 2 * m));
                if (paaiPointId != nullptr)
                    zId.Set(i, CopyOut(x.aaiPointId[i], m));
                if (paapzVertexElement != nullptr) {
                    std::vector<AX_ELEMENT*> v;
                    for (size_t k = 0; k < m; ++k) {
                        const int iId = x.aaiPointId[i][k];
                        // The face itself is the fallback. A vertex at the point's id wins over an
                        // edge through that id, and an edge wins over the face, so no entry is
                        // left without an element.
                        AX_ELEMENT* pz = z.apzFace[i];
                        // The range test comes first because iId indexes apzVertex directly.
                        if (iId >= 0 && iId < x.nPointId && x.apzVertex[iId] != nullptr) {
                            pz = x.apzVertex[iId];
                        } else {
                            const auto it = mEdgeAt.find(iId);
                            if (iId >= 0 && it != mEdgeAt.end())
                                pz = it->second;
                        }
                        v.push_back(pz);
                    }
                    zElement.Set(i, CopyOut(v));
                }
            }
            // Handed out only after the loop has finished, so a throw while copying a face leaves
            // these outputs unwritten.
            vuqmesh::HandOut(paaadPoint, zPoint);
            vuqmesh::HandOut(paaadNormal, zNormal);
            vuqmesh::HandOut(paaadUv, zUv);
            vuqmesh::HandOut(paaiPointId, zId);
            vuqmesh::HandOut(paapzVertexElement, zElement);
            *paiNumVertex = z.anPoint;
            // The count array goes to the caller as it is, without a copy. Clearing the member
            // keeps the destructor of z from freeing it too.
            z.anPoint = nullptr;
        }
        if (paiNumTri != nullptr) {
            if (paaaiTri != nullptr) {
                BlockArray<int> zTri(n);
                // The triangle counts size these copies (2 triangles give 6 indices), so anTri
                // must be read before it is given away below.
                for (size_t i = 0; i < n; ++i)
                    zTri.Set(i, CopyOut(z.aaiTri[i], 3 * static_cast<size_t>(z.anTri[i])));
                vuqmesh::HandOut(paaaiTri, zTri);
            }
            *paiNumTri = z.anTri;
            z.anTri = nullptr;
        }
        // If the face list is not wanted it stays in z and is freed there. z.nFace keeps its value
        // in either case, as the destructor still needs it for the inner arrays.
        if (papzFace != nullptr) {
            *papzFace = z.apzFace;
            z.apzFace = nullptr;
        }
        *piNumFace = z.nFace;
        return 0;
    });
}

// Passes -1.0 as the fourth criterion and asks for neither point ids nor vertex elements.
int ax_TessellateBodyPolygonSetsForFaces3(double dDist, double dAngle, double dThird, int iBodyFlag, int bOption5,
                                          int nFace, AX_ELEMENT* const* apzFace, int* piNumFace,
                                          AX_ELEMENT*** papzFace, int** paiNumVertex, double*** paaadPoint,
                                          double*** paaadNormal, double*** paaadUv, int** paiNumTri,
                                          int*** paaaiTri)
{
    // The environment is read on the first call only; a later change of the variable has no effect
    // on this overload.
    static const bool s_bPrecise = vuqmesh::EnvPrecise();
    return ax_TessellateBodyPolygonSetsForFaces3(dDist, dAngle, dThird, -1.0, iBodyFlag, bOption5,
                                                 s_bPrecise ? 1 : 0, nFace, apzFace, piNumFace, papzFace,
                                                 paiNumVertex, paaadPoint, paaadNormal, paaadUv, nullptr, nullptr,
                                                 paiNumTri, paaaiTri);
}
