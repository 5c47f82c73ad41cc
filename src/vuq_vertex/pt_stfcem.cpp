/*
 * Fills the rows of a vertex's face table with what the point computation starts from: surface,
 * parameters, nearest point, gap and seam flags. For each face pt_stfcem takes the (u, v) and gap
 * that ax_GetVertexSurfGap finds, or projects the vertex point when it finds none, and then lets
 * st_CheckSeam look for seam curves at the vertex. The caller allocates the table and sets its row
 * count beforehand. A failure stops at the current row, leaving earlier rows filled and dOldMax
 * unset.
 */
#include "vuq_vertex/pt_stfcem.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_uv/ax_CheckIfCurveIsSeam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"

namespace {

// Frees an ax_calloc'd element array on every path.
struct st_ElementArray {
    // Owns the array once a collecting call has filled apz. It must not be copied, as both copies
    // would free the same array.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ~st_ElementArray()
    {
        // ax_free takes the address of a void pointer, hence the copy. Being in the destructor, it
        // also runs when a throw leaves the scope.
        void* pv = apz;
        ax_free(&pv);
    }
};

int st_Push(int iCode, const char* acText)
{
    erPush("pt_stfcem", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

} // namespace

// Seam flags of the face at the vertex: set from the boundary flags of the
// face's seam uv-curves among the vertex's edges, to the closed state of
// the other direction (the convention the point computation reads).
static int st_CheckSeam(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, int32_t* piSeamU,
                        int32_t* piSeamV)
{
    static const char* const acName = "st_CheckSeam";
    try {
        if (piSeamU == nullptr)
            throw KxuRuntimeError("pbSeamU", __FILE__, __LINE__);
        if (piSeamV == nullptr)
            throw KxuRuntimeError("pbSeamV", __FILE__, __LINE__);
        *piSeamU = 0;
        *piSeamV = 0;
        double adTol[3] = {0.0, 0.0, 0.0}, dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            throw KxuRuntimeError("ax_GetTol", __FILE__, __LINE__);
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
            throw KxuRuntimeError("ax_GetModelTolerance", __FILE__, __LINE__);
        int iClosedU = 0, iClosedV = 0;
        // When the check fails, the surface is treated as open in both directions: a warning is
        // logged, both flags stay 0 and the function succeeds.
        if (const int iRc = gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iClosedU, &iClosedV)) {
            ax_Warn(acName, iRc, "gm_CheckNbfOpnCls");
            iClosedU = iClosedV = 0;
        }
        const bool bClosedU = iClosedU == 1 || iClosedU == 2;
        const bool bClosedV = iClosedV == 1 || iClosedV == 2;
        // Without a closed direction there can be no seam, so the walk over the edges is skipped.
        if (!bClosedU && !bClosedV)
            return 0;
        st_ElementArray zEdges;
        if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &zEdges.n, &zEdges.apz) != 0)
            throw KxuRuntimeError("ax_CollectAllNonDegenEdgesAroundVertex", __FILE__, __LINE__);
        for (int i = 0; i < zEdges.n; ++i) {
            // Declared inside the loop so that each edge's list is freed before the next one is
            // fetched.
            st_ElementArray zUvcs;
            if (ax_GetEdgeAllUvc(zEdges.apz[i], &zUvcs.n, &zUvcs.apz) != 0)
                throw KxuRuntimeError("ax_GetEdgeAllUvc", __FILE__, __LINE__);
            for (int j = 0; j < zUvcs.n; ++j) {
                AX_ELEMENT* pzUvcFace = nullptr;
                if (ax_GetUvcFace(zUvcs.apz[j], &pzUvcFace) != 0)
                    throw KxuRuntimeError("ax_GetUvcFace", __FILE__, __LINE__);
                // An edge's uv-curves belong to all the faces it borders; those of other faces say
                // nothing about this surface.
                if (pzUvcFace != pzFace)
                    continue;
                int bSeam = 0;
                // A failed seam test counts as no seam and does not stop the row.
                if (ax_CheckIfCurveIsSeam(zUvcs.apz[j], 0, 0, &bSeam) != 0)
                    bSeam = 0;
                if (!bSeam)
                    continue;
                int iBnd = 0;
                if (ax_GetUvcBndFlag(zUvcs.apz[j], &iBnd) != 0)
                    throw KxuRuntimeError("ax_GetUvcBndFlag", __FILE__, __LINE__);
                // The flag receives the closed state itself, so it stays 0 if that direction is
                // open, even for a seam curve. Further curves of the same group store the same
                // value again, so the order of the edges does not matter. On a surface closed both
                // ways, one curve from each group sets both flags, and pt_ptfcmf2 then holds the
                // point at the corner (u0, v0).
                switch (iBnd) {
                case 1: case 2: case 5: case 11: case 12: *piSeamU = iClosedV; break;
                case 3: case 4: case 6: case 13: case 14: *piSeamV = iClosedU; break;
                default: break;
                }
            }
        }
        return 0;
    } catch (const KxuException& e) {
        return ax_Fail(acName, 99, e.GetMessage());
    } catch (...) {
        return ax_Fail(acName, 99, "exception");
    }
}

// apzFace must hold at least as many faces as the table has rows, in the order the rows are to
// have.
int pt_stfcem(AX_ELEMENT* pzVertex, AX_ELEMENT* const* apzFace, PT_FACE_TABLE* pzTable)
{
    if (pzVertex == nullptr)
        return st_Push(1, "no input vertex ?");
    if (pzTable == nullptr || apzFace == nullptr)
        return st_Push(2, "no input face table ?");
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        return st_Push(3, "Error in ax_GetVertexGeometry().");
    double dMax = 0.0;
    for (int i = 0; i < pzTable->n; ++i) {
        PT_FACE_ROW& zRow = pzTable->azRow[i];
        zRow.pzFace = apzFace[i];
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(zRow.pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return st_Push(4, "Error in ax_GetFaceTSur().");
        if (ax_GetTSurSurface(pzTSur, &zRow.pzSurface) != 0 || zRow.pzSurface == nullptr)
            return st_Push(5, "Error in ax_GetTSurSurface().");
        NF_SURFACE* pzNurbs = nullptr;
        if (ax_GetSurfGeometryPtr(zRow.pzSurface, &pzNurbs) != 0 || pzNurbs == nullptr)
            return st_Push(6, "Error in ax_GetSurfGeometryPtr().");
        // As in pt_ptfc1f, a failed preparation is only a warning.
        if (const int iRc = ac_PrepareNbfPolynomial(pzNurbs))
            ax_Warn("pt_stfcem", iRc, "ac_PrepareNbfPolynomial");
        int bFound = 0;
        double dGap = 0.0, adUv[2] = {0.0, 0.0};
        if (ax_GetVertexSurfGap(pzVertex, zRow.pzFace, &bFound, &dGap, adUv) != 0)
            return st_Push(21, "Error in ax_GetVertexSurfGap().");
        // The gap is taken over as given, not measured again; only the surface point at its (u, v)
        // has to be evaluated.
        if (bFound) {
            zRow.u = adUv[0];
            zRow.v = adUv[1];
            zRow.dOldGap = dGap;
            if (nfSfVect(pzNurbs, zRow.u, zRow.v, 0, zRow.adNear, nullptr, nullptr) != 0)
                return st_Push(22, "Error in nfSfVect().");
        } else {
            // ax_stptos supplies the starting guess and gm_SfPrp1 refines it, filling the nearest
            // point, (u, v) and gap in one call.
            double u = 0.0, v = 0.0;
            if (ax_stptos(pzNurbs, adPoint, nullptr, &u, &v, nullptr) != 0)
                return st_Push(9, "Error in ax_stptos().");
            if (gm_SfPrp1(pzNurbs, adPoint, u, v, zRow.adNear, &zRow.u, &zRow.v, &zRow.dOldGap, nullptr) != 0)
                return st_Push(10, "Error in gm_SfPrp1().");
        }
        // The new parameters start equal to the old ones, so they hold usable values before a new
        // point is computed.
        zRow.uNew = zRow.u;
        zRow.vNew = zRow.v;
        if (st_CheckSeam(pzVertex, zRow.pzFace, pzNurbs, &zRow.iSeamU, &zRow.iSeamV) != 0)
            return st_Push(11, "Error in st_CheckSeam().");
        if (zRow.dOldGap > dMax)
            dMax = zRow.dOldGap;
    }
    // Written only after the last row has succeeded; a table without rows gets 0.
    pzTable->dOldMax = dMax;
    return 0;
}
