/*
 * Creates the S-elements of a shell: SFaces from ordinary faces, SEdges and SVertices from faces
 * with fillet attributes, sharp SEdges along the remaining loop edges, and the SVertices at fillet
 * SEdge ends. The functions that take a TFace receive their shared data as an integer holding a
 * pointer to KsbSbrepCreateData, with the body and the list of loop records.
 * st_CreateSFaceFromTFace fills that list, and st_CreateSharpSEdgeOnSLoop searches it for the loop
 * across an edge, so SFaces and fillet elements have to exist before sharp SEdges are made. A new
 * element sits in a holder that deletes it again until its creator releases it. Apart from
 * st_GetEdgeTerminalParam, which throws, the public functions report through return codes.
 */
#include "vuq_sbrep/st_ShellSbrepCreate.h"

#include "vuq_sbrep/ax_CreateSFaceOnOverlappedFillets.h"
#include "vuq_sbrep/ax_DefineSEdge.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_MergeMergeableSVertices.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SEdgeSequence.h"
#include "vuq_sbrep/st_ShellSbrepChecks.h"
#include "vuq_sbrep/st_ShellSbrepTerminal.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

#include "nurbs/ac/ac_curve.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace {

// The boundary loops of a region as edges: sizes and one block per loop.
class st_EdgeLoops {
public:
    st_EdgeLoops() = default;
    // Two copies would free the same blocks twice, so the class cannot be copied.
    st_EdgeLoops(const st_EdgeLoops&) = delete;
    st_EdgeLoops& operator=(const st_EdgeLoops&) = delete;
    ~st_EdgeLoops()
    {
        // The blocks of the single loops go before the table that holds their addresses. The null
        // test covers a count that was set without a table.
        for (int i = 0; m_apzLoop != nullptr && i < m_nLoop; ++i) {
            void* pv = m_apzLoop[i];
            ax_free(&pv);
        }
        void* pv = m_apzLoop;
        ax_free(&pv);
        pv = m_anSize;
        ax_free(&pv);
    }
    // Open to the outside because the C call fills the members through their addresses.
    int m_nLoop = 0;
    int* m_anSize = nullptr;
    AX_ELEMENT*** m_apzLoop = nullptr;
};

// The region's loops as ax_DefineSFaceRegion hands them out.
class st_RegionLoops {
public:
    st_RegionLoops() = default;
    st_RegionLoops(const st_RegionLoops&) = delete;
    st_RegionLoops& operator=(const st_RegionLoops&) = delete;
    ~st_RegionLoops()
    {
        // Each table is tested on its own inside the loop, so a result in which only one of the
        // two was set up is still freed.
        for (int i = 0; i < m_nLoop; ++i) {
            void* pv = m_aapzUvc != nullptr ? m_aapzUvc[i] : nullptr;
            ax_free(&pv);
            pv = m_aaeDir != nullptr ? m_aaeDir[i] : nullptr;
            ax_free(&pv);
        }
        void* pv = m_aapzUvc;
        ax_free(&pv);
        pv = m_aaeDir;
        ax_free(&pv);
        pv = m_anSize;
        ax_free(&pv);
    }
    // The tables run in parallel: index i in each of them belongs to loop i.
    int m_nLoop = 0;
    int* m_anSize = nullptr;
    AX_ELEMENT*** m_aapzUvc = nullptr;
    int** m_aaeDir = nullptr;
};

// Until released, a new S-element goes again when the creator fails.
class st_NewSElement {
public:
    enum Kind { SFACE, SEDGE, SVERTEX };
    // Pass Out() to the call that creates the element, work on Get(), and call Release() once the
    // element is complete. Leaving the function before that removes the element from the model.
    st_NewSElement(const char* acName, Kind eKind) : m_acName(acName), m_eKind(eKind) {}
    st_NewSElement(const st_NewSElement&) = delete;
    st_NewSElement& operator=(const st_NewSElement&) = delete;
    ~st_NewSElement()
    {
        // Either nothing was created or the element was released, so there is nothing to undo.
        if (m_pz == nullptr)
            return;
        // SVERTEX is the last branch and catches whatever is neither SFACE nor SEDGE, so a further
        // kind needs a branch of its own here.
        const int iRc = m_eKind == SFACE  ? ax_DeleteSFace(0, 1, &m_pz)
                        : m_eKind == SEDGE ? ax_DeleteSEdge(0, 0, 0, 0, &m_pz)
                                           : ax_DeleteSVertex(0, &m_pz);
        // A destructor has no return code and must not throw while another exception is passing
        // through, so a failed undo is only reported.
        if (iRc != 0)
            ax_ErrorClear(m_acName, iRc, "undo of a new s-element", __FILE__, __LINE__);
    }
    AX_ELEMENT** Out() { return &m_pz; }
    AX_ELEMENT* Get() const { return m_pz; }
    // Gives up ownership and makes the destructor a no-op. The result may be ignored where the
    // element already hangs in the model.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* pz = m_pz;
        m_pz = nullptr;
        return pz;
    }

private:
    const char* m_acName;
    Kind m_eKind;
    AX_ELEMENT* m_pz = nullptr;
};

// The model's angle tolerance in degrees.
enum : int { ST_TOL_INDEX_ANGLE = 3 };
constexpr double st_dPi = 3.14159265358979323846;
// An SFace between two overlapped fillets could not be made.
constexpr int ST_RC_OVERLAP_FAILED = 1;

// Casts through intptr_t so that the integer has pointer width before it becomes an address. The
// result refers to the caller's struct, which has to outlive the work. The body is checked here
// but the loop list is not, so a function that needs the list has to check it itself.
const KsbSbrepCreateData& st_Data(int64_t lData)
{
    const KsbSbrepCreateData* pzData = reinterpret_cast<const KsbSbrepCreateData*>(static_cast<intptr_t>(lData));
    KXU_CHECK(0 != pzData);
    KXU_CHECK(0 != pzData->pzBody);
    return *pzData;
}

// The one face of a fillet corner.
AX_ELEMENT* st_CornerFace(AX_ELEMENT* pzCorner)
{
    int eType = 0;
    AX_SBREP_CALL("ax_GetAttrType", ax_GetAttrType(pzCorner, &eType));
    KXU_CHECK(eType == SP_ATTR_TYPE_FILLET_CORNER);
    st_SbrepBlock<AX_ELEMENT*> zElement;
    AX_SBREP_CALL("ax_GetAttrAllElements", ax_GetAttrAllElements(pzCorner, zElement.Count(), zElement.Out()));
    // Makes the access to element 0 valid, and refuses a corner of several faces rather than using
    // just its first.
    KXU_CHECK(zElement.Size() == 1);
    return zElement[0];
}

// Answers null when the element has no SVertex. If there are several, the first stands for all.
AX_ELEMENT* st_FirstSVertex(AX_ELEMENT* pzElement)
{
    st_SbrepBlock<AX_ELEMENT*> zSVertex;
    AX_SBREP_CALL("ax_GetElementAllSVertex", ax_GetElementAllSVertex(pzElement, zSVertex.Count(), zSVertex.Out()));
    return zSVertex.Size() > 0 ? zSVertex[0] : nullptr;
}

AX_ELEMENT* st_SVertexBody(AX_ELEMENT* pzSVertex)
{
    AX_ELEMENT* pzBody = nullptr;
    AX_SBREP_CALL("ax_GetSVertexBody", ax_GetSVertexBody(pzSVertex, &pzBody));
    return pzBody;
}

// Whether every common edge of the two faces that is not degenerate is
// within the angle tolerance and curvature-continuous, and one such is there.
bool st_IsSmoothAcross(const double adTol[3], double dAngleTolDegree, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
{
    st_SbrepBlock<AX_ELEMENT*> zEdge;
    AX_SBREP_CALL("ax_GetFaceFaceCommonEdges", ax_GetFaceFaceCommonEdges(pzFace0, pzFace1, zEdge.Count(), zEdge.Out()));
    // Turns true only at an edge that passes both tests, so two faces without a common edge, or
    // with skipped edges only, do not count as smooth.
    bool bSmooth = false;
    for (int i = 0; i < zEdge.Size(); ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        AX_SBREP_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(zEdge[i], &pzCurve));
        int iDegen = 0;
        AX_SBREP_CALL("ax_GetCurveDegenFlag", ax_GetCurveDegenFlag(pzCurve, &iDegen));
        if (iDegen == 1)
            continue;
        // A negative value marks an angle that was not measured. Such an edge is passed over and
        // speaks neither for nor against smoothness.
        double dMaxAngle = -1.0;
        if (ax_CheckAngleBetweenSurfaces2(adTol, -1.0, zEdge[i], nullptr, nullptr, nullptr, &dMaxAngle, nullptr,
                                          nullptr) != 0 ||
            dMaxAngle < 0.0)
            continue;
        // The measured angle is in radians and the tolerance in degrees: a tolerance of 1 degree
        // is compared as about 0.01745. One edge beyond it settles the answer for the whole pair.
        if (dMaxAngle > dAngleTolDegree * st_dPi / 180.0)
            return false;
        double dMaxDiff = 0.0;
        AX_SBREP_CALL("ax_CheckG2BetweenFaces",
                      ax_CheckG2BetweenFaces(adTol, dAngleTolDegree, zEdge[i], nullptr, nullptr, nullptr, &dMaxDiff));
        // The negated form also rejects a value that is not a number, for which a plain "greater
        // or equal" would be false. With adTol[1] at 0.001 the limit is 1.999.
        if (!(dMaxDiff < 2.0 - adTol[1]))
            return false;
        bSmooth = true;
    }
    return bSmooth;
}

// The uv-curves are copied into a vector because the block lives only in this function, and the
// caller later reverses and swaps the lists.
std::vector<AX_ELEMENT*> st_UvcsBetween(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    st_SbrepBlock<AX_ELEMENT*> zUvc;
    AX_SBREP_CALL("ax_GetAllUvcBetween2Uvc2", ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 1, zUvc.Count(), zUvc.Out()));
    return std::vector<AX_ELEMENT*>(zUvc.Get(), zUvc.Get() + zUvc.Size());
}

// A stored flag of 0 means "not settled": the loop decides.
int st_UvcSense(AX_ELEMENT* pzUvc)
{
    int eSense = 0;
    AX_SBREP_CALL("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzUvc, &eSense));
    if (eSense == 0)
        AX_SBREP_CALL("ax_getdir", ax_getdir(pzUvc, &eSense));
    // Holds for the stored flag and for the fallback alike, so callers can rely on one of two
    // values and compare with 1 only.
    KXU_CHECK(eSense == 1 || eSense == -1);
    return eSense;
}

// Works as a filter: the given SVertex comes back if its geometry type fits, otherwise null.
AX_ELEMENT* st_SVertexOfType(AX_ELEMENT* pzSVertex, int eWanted)
{
    int eType = AX_SGEOM_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eType));
    return eType == eWanted ? pzSVertex : nullptr;
}

int st_CountSFaces(AX_ELEMENT* pzElement)
{
    st_SbrepBlock<AX_ELEMENT*> zSFace;
    AX_SBREP_CALL("ax_GetElementAllSFace", ax_GetElementAllSFace(pzElement, zSFace.Count(), zSFace.Out()));
    return zSFace.Size();
}

} // namespace

// Grows a region of faces from this face, fetches the region's boundary, turns each boundary loop
// into a record of directed uv-curves, and creates one SLoop per record under the new SFace. A
// region can cover several faces, so the TFaces of the others later find an SFace on their face
// and return at once.
int st_CreateSFaceFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CreateSFaceFromTFace";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzTFace);
        const KsbSbrepCreateData* pzData = reinterpret_cast<const KsbSbrepCreateData*>(static_cast<intptr_t>(lData));
        KXU_CHECK(0 != pzData);
        KXU_CHECK(0 != pzData->pzBody);
        KsbInchostSLoopList* plpzInchostSLoop = pzData->plpzInchostSLoop;
        KXU_CHECK(0 != plpzInchostSLoop);

        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        if (st_CountSFaces(pzFace) > 0)
            return AX_SBREP_RC_OK;
        int bIsFillet = 0;
        AX_SBREP_CALL("ax_IsFilletRelatedFace", ax_IsFilletRelatedFace(pzFace, &bIsFillet));
        // Success with nothing made: fillet faces are turned into SEdges and SVertices by other
        // functions here.
        if (bIsFillet != 0)
            return AX_SBREP_RC_OK;

        AX_ELEMENT* pzShell = nullptr;
        AX_SBREP_CALL("ax_GetTFaceShell", ax_GetTFaceShell(pzTFace, &pzShell));
        int eDir = 0;
        AX_SBREP_CALL("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &eDir));
        st_NewSElement zSFace(acName, st_NewSElement::SFACE);
        AX_SBREP_CALL("ax_CreateEmptySFace", ax_CreateEmptySFace(pzData->pzBody, zSFace.Out()));

        st_RegionLoops zRegion;
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_DefineSFaceRegion",
                      ax_DefineSFaceRegion(pzFace, eDir, pzShell, &zRegion.m_nLoop, &zRegion.m_anSize,
                                           &zRegion.m_aapzUvc, &zRegion.m_aaeDir, zFace.Count(), zFace.Out()));
        if (zFace.Size() == 0) {
            zSFace.Release();
            return AX_SBREP_RC_OK;
        }
        // A region without any boundary loop is allowed, as with a closed surface. If there are
        // loops, all three tables are read below and have to be present.
        KXU_CHECK(zRegion.m_nLoop == 0 || (zRegion.m_anSize != nullptr && zRegion.m_aapzUvc != nullptr &&
                                            zRegion.m_aaeDir != nullptr));

        st_EdgeLoops zEdgeLoop;
        // The boundary is fetched again, now as edges over all faces of the region. These loops
        // are the ones that become records; the uv-curve loops in zRegion only serve to find the
        // direction.
        AX_SBREP_CALL("ax_GetBoundayLoopsOfConnectedFaces",
                      ax_GetBoundayLoopsOfConnectedFaces(zFace.Size(), zFace.Get(), &zEdgeLoop.m_nLoop,
                                                         &zEdgeLoop.m_anSize, &zEdgeLoop.m_apzLoop));
        st_ElementIdSet setRegionFace(zFace.Get(), zFace.Get() + zFace.Size());

        std::vector<vuq::KsbInchostSLoopPtr> vRecord;
        for (int i = 0; i < zEdgeLoop.m_nLoop; ++i) {
            // Declared inside the loop, so each boundary loop gets a temporary loop of its own
            // that ends with the round.
            KelAutoTempElement zTempLoop;
            AX_SBREP_CALL("ax_CreateTemporaryLoop",
                          ax_CreateTemporaryLoop(zEdgeLoop.m_anSize[i], zEdgeLoop.m_apzLoop[i],
                                                 zTempLoop.GetAddress(), nullptr));
            bool bSame = true;
            // bSame tells whether the temporary loop runs the way the region's loops do. The next
            // call needs it to give the uv-curves their directions.
            AX_SBREP_CALL("st_IsSameDirAsSeedFace",
                          st_IsSameDirAsSeedFace(zTempLoop.Get(), setRegionFace, zRegion.m_nLoop, zRegion.m_anSize,
                                                 zRegion.m_aapzUvc, zRegion.m_aaeDir, &bSame));
            st_SbrepBlock<AX_ELEMENT*> zUvc;
            int* aeUvcDir = nullptr;
            const int iRc = st_GetUvcArrayWithDirection(zTempLoop.Get(), setRegionFace, bSame, zUvc.Count(),
                                                        zUvc.Out(), &aeUvcDir);
            // The directions are handed to a block before the return code is looked at, so they
            // have an owner on the failure path too.
            st_SbrepBlock<int> zDir;
            *zDir.Out() = aeUvcDir;
            if (iRc != 0)
                AX_RAISE("st_GetUvcArrayWithDirection");
            vuq::KsbInchostSLoopPtr zRecord;
            zRecord.m_vpzUvc.assign(zUvc.Get(), zUvc.Get() + zUvc.Size());
            // A null direction array is accepted only for an empty loop, where the assign below
            // copies nothing.
            if (zUvc.Size() > 0)
                KXU_CHECK(0 != aeUvcDir);
            zRecord.m_veUvcDir.assign(aeUvcDir, aeUvcDir + zUvc.Size());
            vRecord.push_back(std::move(zRecord));
        }
        // Runs after all records are complete. The SLoop stored in a record is what
        // st_CreateSharpSEdgeOnSLoop later compares with the SLoops of an SFace.
        for (vuq::KsbInchostSLoopPtr& zRecord : vRecord)
            AX_SBREP_CALL("ax_CreateEmptySLoop", ax_CreateEmptySLoop(zSFace.Get(), &zRecord.m_pzSLoop));

        // The faces of a region need not have the same direction in the shell, so each one is
        // asked for its own, in the order of zFace.
        std::vector<int> veFaceDir(static_cast<size_t>(zFace.Size()), 0);
        for (int i = 0; i < zFace.Size(); ++i)
            AX_SBREP_CALL("st_GetFaceDirectionInShell",
                          st_GetFaceDirectionInShell(zFace[i], pzShell, &veFaceDir[static_cast<size_t>(i)]));
        AX_SBREP_CALL("ax_UpdateSFaceBrep",
                      ax_UpdateSFaceBrep(zSFace.Get(), zFace.Size(), zFace.Get(), veFaceDir.data()));
        // The records go in only once nothing can fail any more, so a failed
        // run leaves the list as it found it.
        for (vuq::KsbInchostSLoopPtr& zRecord : vRecord)
            plpzInchostSLoop->push_back(std::move(zRecord));
        zSFace.Release();
        return AX_SBREP_RC_OK;
    });
}

// Makes an SVertex located at one vertex. If giving it the vertex fails, the holder deletes the
// empty SVertex again.
int st_CreateSVertexFromVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzVertex, AX_ELEMENT** ppzSVertex)
{
    static const char* const acName = "st_CreateSVertexFromVertex";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzVertex);
        st_NewSElement zSVertex(acName, st_NewSElement::SVERTEX);
        AX_SBREP_CALL("ax_CreateEmptySVertex", ax_CreateEmptySVertex(pzBody, zSVertex.Out()));
        AX_SBREP_CALL("ax_UpdateSVertexBrepByVertex", ax_UpdateSVertexBrepByVertex(zSVertex.Get(), pzVertex));
        AX_ELEMENT* pzSVertex = zSVertex.Release();
        // A caller that does not need the result may pass null; the SVertex stays in the body all
        // the same.
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return AX_SBREP_RC_OK;
    });
}

// Starts from one edge and lets ax_DefineSharpSEdgeRegion decide which edges belong to the SEdge,
// so the result can cover more than pzEdge. azRecord and apzUvc hold nSide entries each, and entry
// i of both describes the same side: one side at a free edge, two where another loop lies across.
// Here ppzSEdge is required.
int st_CreateSharpSEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzEdge, int nSide, const vuq::KsbInchostSLoopPtr* azRecord,
                        AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzSEdge)
{
    static const char* const acName = "st_CreateSharpSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzEdge);
        KXU_CHECK(0 != ppzSEdge);
        KXU_CHECK(nSide == 1 || nSide == 2);
        KXU_CHECK(0 != azRecord);
        KXU_CHECK(0 != apzUvc);
        st_NewSElement zSEdge(acName, st_NewSElement::SEDGE);
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_SHARP, zSEdge.Out()));
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        st_SbrepBlock<int> zDir;
        AX_SBREP_CALL("ax_DefineSharpSEdgeRegion",
                      ax_DefineSharpSEdgeRegion(pzEdge, nSide, azRecord, apzUvc, zEdge.Count(), zEdge.Out(),
                                                zDir.Out()));
        // Without any edge the SEdge would have no geometry. Failing here leaves it in the holder,
        // which removes it.
        KXU_CHECK(zEdge.Size() > 0);
        KXU_CHECK(0 != zDir.Get());
        AX_SBREP_CALL("ax_UpdateSEdgeBrepByEdge",
                      ax_UpdateSEdgeBrepByEdge(zSEdge.Get(), zEdge.Size(), zEdge.Get(), zDir.Get()));
        *ppzSEdge = zSEdge.Release();
        return AX_SBREP_RC_OK;
    });
}

// Walks the uv-curves of one loop and makes a sharp SEdge wherever the edge is still unclaimed. An
// SEdge may take in several edges at once: if the one started at the first of four uv-curves also
// covers the second's edge, the second is skipped and the walk goes on with the third.
int st_CreateSharpSEdgeOnSLoop(const vuq::KsbInchostSLoopPtr& zThis, const KsbInchostSLoopList& lpzInchostSLoop,
                               AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CreateSharpSEdgeOnSLoop";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        bool bUnmatched = false;
        for (AX_ELEMENT* pzUvc : zThis.m_vpzUvc) {
            int iDegen = 0;
            AX_SBREP_CALL("ax_GetUvcCurveDegenFlag", ax_GetUvcCurveDegenFlag(pzUvc, &iDegen));
            // Degenerate uv-curves are left out before their edge is asked for; no sharp SEdge can
            // run along them.
            if (iDegen == 1)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            // The edge is already part of an S-element. This also stops it from being done a
            // second time when the loop on its other side is walked.
            if (st_IsElementRelatedToSVertex(pzEdge) || st_IsElementRelatedToSEdge(pzEdge))
                continue;
            AX_ELEMENT* pzPartner = nullptr;
            AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
            AX_ELEMENT* pzSEdge = nullptr;
            // Getting the same uv-curve back, or none, means that the edge has no second side. The
            // SEdge is then defined from this record alone.
            if (pzPartner == pzUvc || pzPartner == nullptr) {
                AX_SBREP_CALL("st_CreateSharpSEdge", st_CreateSharpSEdge(pzBody, pzEdge, 1, &zThis, &pzUvc, &pzSEdge));
                continue;
            }
            AX_ELEMENT* pzFace = nullptr;
            AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzPartner, &pzFace));
            // A fillet or fillet corner on the other side: the connection
            // steps take care of it.
            if (st_IsElementRelatedToSEdge(pzFace) || st_IsElementRelatedToSVertex(pzFace))
                continue;
            st_SbrepBlock<AX_ELEMENT*> zSFace;
            AX_SBREP_CALL("ax_GetElementAllSFace", ax_GetElementAllSFace(pzFace, zSFace.Count(), zSFace.Out()));
            // The partner face has to lie in exactly one SFace, otherwise it is unclear whose
            // loops to search. This ends the walk at once, and the SEdges made so far stay.
            if (zSFace.Size() != 1)
                return AX_SBREP_RC_NOT_FOUND;
            st_SbrepBlock<AX_ELEMENT*> zSLoop;
            AX_SBREP_CALL("ax_GetSFaceAllSLoop", ax_GetSFaceAllSLoop(zSFace[0], zSLoop.Count(), zSLoop.Out()));
            const vuq::KsbInchostSLoopPtr* pzFound = nullptr;
            // A record counts only if its SLoop belongs to the SFace across the edge and its list
            // contains the partner uv-curve. The first test keeps out records of other SFaces, the
            // second picks the right one among several loops of the same SFace.
            for (const vuq::KsbInchostSLoopPtr& zRecord : lpzInchostSLoop) {
                const bool bOwnSLoop =
                    std::find(zSLoop.Get(), zSLoop.Get() + zSLoop.Size(), zRecord.m_pzSLoop) != zSLoop.Get() + zSLoop.Size();
                if (bOwnSLoop &&
                    std::find(zRecord.m_vpzUvc.begin(), zRecord.m_vpzUvc.end(), pzPartner) != zRecord.m_vpzUvc.end()) {
                    pzFound = &zRecord;
                    break;
                }
            }
            if (pzFound == nullptr) {
                // Reported and passed over; the caller still learns of it.
                ax_ErrorPush(acName, 0, "No loop pair for sharp sedge.", __FILE__, __LINE__);
                bUnmatched = true;
                continue;
            }
            // The callee expects the records side by side in one array, so both are copied. Index
            // 0 is this loop and index 1 the one across, in the same order as the seed uv-curves.
            const vuq::KsbInchostSLoopPtr azRecord[2] = {zThis, *pzFound};
            AX_ELEMENT* const apzSeed[2] = {pzUvc, pzPartner};
            AX_SBREP_CALL("st_CreateSharpSEdge", st_CreateSharpSEdge(pzBody, pzEdge, 2, azRecord, apzSeed, &pzSEdge));
        }
        // Uv-curves without a loop pair do not stop the walk, so the failure is told only after
        // the others have been handled.
        return bUnmatched ? AX_SBREP_RC_NOT_FOUND : AX_SBREP_RC_OK;
    });
}

// Finds the body through the given element and makes the SEdge there. No SVertex is set at its
// ends, so that is left to a later connecting step.
int st_CreateDegenerateSEdge(AX_ELEMENT* pzElement, AX_ELEMENT** ppzSEdge)
{
    static const char* const acName = "st_CreateDegenerateSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzElement);
        KXU_CHECK(0 != ppzSEdge);
        _AX_BODY* pzBody = nullptr;
        AX_SBREP_CALL("ax_GetElementBody", ax_GetElementBody(pzElement, &pzBody));
        KXU_CHECK(0 != pzBody);
        st_NewSElement zSEdge(acName, st_NewSElement::SEDGE);
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_DEGENERATE, zSEdge.Out()));
        AX_SBREP_CALL("ax_UpdateSEdgeDegenerated", ax_UpdateSEdgeDegenerated(zSEdge.Get()));
        *ppzSEdge = zSEdge.Release();
        return AX_SBREP_RC_OK;
    });
}

// Makes an SVertex that covers the one face of the corner, with the face's direction given by the
// caller.
int st_CreateFilletCornerSVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzCorner, int eFaceDir, AX_ELEMENT** ppzSVertex)
{
    static const char* const acName = "st_CreateFilletCornerSVertex";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzCorner);
        // Comes before the creation, so a corner attribute that does not qualify fails with
        // nothing to undo.
        AX_ELEMENT* pzFace = st_CornerFace(pzCorner);
        st_NewSElement zSVertex(acName, st_NewSElement::SVERTEX);
        AX_SBREP_CALL("ax_CreateEmptySVertex", ax_CreateEmptySVertex(pzBody, zSVertex.Out()));
        AX_SBREP_CALL("ax_UpdateSVertexBrepByFace", ax_UpdateSVertexBrepByFace(zSVertex.Get(), 1, &pzFace, &eFaceDir));
        AX_ELEMENT* pzSVertex = zSVertex.Release();
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return AX_SBREP_RC_OK;
    });
}

// Joins the corner's SVertex with those of neighbouring faces across smooth edges. The result is
// carried along: with V here and V1 and V2 next door, V and V1 give M, and then M is merged with
// V2.
int st_MergeFilletCornerToNeighborFilletCornerSVertex(AX_ELEMENT* pzCorner)
{
    static const char* const acName = "st_MergeFilletCornerToNeighborFilletCornerSVertex";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzCorner);
        double adTol[3] = {0.0, 0.0, 0.0};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        double dAngleTol = 0.0;
        AX_SBREP_CALL("ax_GetTolByIndex", ax_GetTolByIndex(ST_TOL_INDEX_ANGLE, &dAngleTol));
        AX_ELEMENT* pzFace = st_CornerFace(pzCorner);
        AX_ELEMENT* pzSVertex = st_FirstSVertex(pzFace);
        // Without an SVertex on the face there is nothing to merge, and that is no error.
        if (pzSVertex == nullptr)
            return AX_SBREP_RC_OK;
        st_SbrepBlock<AX_ELEMENT*> zNeighbor;
        AX_SBREP_CALL("ax_GetFaceAllConnectedFaces",
                      ax_GetFaceAllConnectedFaces(pzFace, zNeighbor.Count(), zNeighbor.Out()));
        for (int i = 0; i < zNeighbor.Size(); ++i) {
            AX_ELEMENT* pzOther = st_FirstSVertex(zNeighbor[i]);
            // Skips neighbours without an SVertex, those that already share the current one, which
            // can happen after an earlier merge in this loop, and those in another body.
            if (pzOther == nullptr || pzOther == pzSVertex || st_SVertexBody(pzSVertex) != st_SVertexBody(pzOther))
                continue;
            if (!st_IsSmoothAcross(adTol, dAngleTol, pzFace, zNeighbor[i]))
                continue;
            AX_ELEMENT* pzMerged = nullptr;
            AX_SBREP_CALL("ax_MergeMergeableTwoFilletSVertices",
                          ax_MergeMergeableTwoFilletSVertices(pzSVertex, pzOther, &pzMerged));
            KXU_CHECK(0 != pzMerged);
            // The next round has to merge into the result, not into the SVertex this loop started
            // with.
            pzSVertex = pzMerged;
        }
        return AX_SBREP_RC_OK;
    });
}

// Gives a fillet corner face its SVertex and merges it with neighbours right away. Since each new
// corner looks at those that exist already, the later one of two neighbouring corners does the
// merge, in whatever order the TFaces come.
int st_CreateSVertexFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CreateSVertexFromTFace";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzTFace);
        const KsbSbrepCreateData& zData = st_Data(lData);
        int eDir = 0;
        AX_SBREP_CALL("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &eDir));
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        AX_ELEMENT* pzCorner = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletCornerAttr", sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner));
        if (pzCorner == nullptr)
            return AX_SBREP_RC_OK;
        int bForSVertex = 0;
        AX_SBREP_CALL("sp_IsFilletCornerForSVertex", sp_IsFilletCornerForSVertex(pzCorner, &bForSVertex));
        // A corner attribute alone is not enough, it also has to be marked for an SVertex. A face
        // that already has one is left alone, which makes a repeated call harmless.
        if (bForSVertex == 0 || st_IsElementRelatedToSVertex(pzFace))
            return AX_SBREP_RC_OK;
        AX_SBREP_CALL("st_CreateFilletCornerSVertex",
                      st_CreateFilletCornerSVertex(zData.pzBody, pzCorner, eDir, nullptr));
        // Has to follow the creation, because the merge looks up the SVertex on the corner's face.
        AX_SBREP_CALL("st_MergeFilletCornerToNeighborFilletCornerSVertex",
                      st_MergeFilletCornerToNeighborFilletCornerSVertex(pzCorner));
        return AX_SBREP_RC_OK;
    });
}

// Makes an SFace between this fillet's SEdge and the fillet SEdge beside it, on each of the two
// sides where there is one. The fillet SEdges have to exist already; a face without one is passed
// over as success.
int st_CreateSFaceOnOverlappedFilletsFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CreateSFaceOnOverlappedFilletsFromTFace";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzTFace);
        const KsbSbrepCreateData& zData = st_Data(lData);
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        AX_ELEMENT* pzFillet = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzFillet));
        // The lambda has no declared return type, so all its returns must have the same one.
        // ST_RC_OVERLAP_FAILED is an int, hence the casts on the others.
        if (pzFillet == nullptr)
            return static_cast<int>(AX_SBREP_RC_OK);
        st_SbrepBlock<AX_ELEMENT*> zSEdge;
        AX_SBREP_CALL("ax_GetElementAllSEdge", ax_GetElementAllSEdge(pzFace, zSEdge.Count(), zSEdge.Out()));
        if (zSEdge.Size() == 0)
            return static_cast<int>(AX_SBREP_RC_OK);
        // With several SEdges on one face it would be unclear which one's neighbours to ask for.
        if (zSEdge.Size() > 1)
            return static_cast<int>(AX_SBREP_RC_NOT_FOUND);
        for (int iSide = 0; iSide < 2; ++iSide) {
            AX_ELEMENT* pzNeighbor = nullptr;
            AX_SBREP_CALL("st_GetFilletSEdgeNeighborSideFilletSEdge",
                          vuq::st_GetFilletSEdgeNeighborSideFilletSEdge(zSEdge[0], iSide, &pzNeighbor));
            if (pzNeighbor == nullptr)
                continue;
            int bSame = 0;
            AX_SBREP_CALL("st_CheckTwoSEdgeParentSameDegeneratedSFace",
                          st_CheckTwoSEdgeParentSameDegeneratedSFace(zSEdge[0], pzNeighbor, &bSame));
            // The pair already has its SFace, for instance because the other fillet was handled
            // earlier. Each pair is seen from both fillets, so without this test it would get a
            // second one.
            if (bSame != 0)
                continue;
            AX_ELEMENT* pzSFace = nullptr;
            const int iRc = ax_CreateSFaceOnOverlappedFilletSEdges(zData.pzBody, zSEdge[0], pzNeighbor, &pzSFace);
            // Only positive codes are pushed to the error list, while any code other than 0 ends
            // the function. If side 0 fails, side 1 is not tried.
            if (iRc > 0)
                ax_ErrorPush(acName, iRc, "ax_CreateSFaceOnOverlappedFilletSEdges", __FILE__, __LINE__);
            if (iRc != 0)
                return ST_RC_OVERLAP_FAILED;
        }
        return static_cast<int>(AX_SBREP_RC_OK);
    });
}

// Gives the curve parameter where the uv-curve starts or ends on the edge. With a curve from 0 to
// 5 and sense 1 the start is 0 and the end 5; with sense -1 the start is 5 and the end 0. Any
// sense other than 1 is taken as reversed.
double st_GetEdgeTerminalParam(AX_ELEMENT* pzEdge, int eSense, bool bAtUvcStart)
{
    try {
        KXU_CHECK(0 != pzEdge);
        NW_CURVE* pzCurve = nullptr;
        AX_SBREP_CALL("ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        KXU_CHECK(0 != pzCurve);
        double dParam = 0.0;
        if (bAtUvcStart == (eSense == 1))
            AX_SBREP_CALL("ac_GetNbcStartParam", ac_GetNbcStartParam(pzCurve, &dParam));
        else
            AX_SBREP_CALL("ac_GetNbcEndParam", ac_GetNbcEndParam(pzCurve, &dParam));
        return dParam;
    } catch (const std::exception& e) {
        // The return value is a plain parameter with no room for an error code, so the error is
        // recorded and thrown on. Callers have to run under a guard that catches it.
        ax_ErrorPush("st_GetEdgeTerminalParam", AX_SBREP_RC_FAILED, e.what(), __FILE__, __LINE__);
        throw;
    }
}

// Makes the SVertex for one end of a fillet SEdge. It lies on the edges that bound the fillet
// there, or on a vertex if no such edge is left. Connecting it to the SEdge is up to the caller.
int st_CreateFilletSEdgeTerminalSVertex(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzSVertex)
{
    static const char* const acName = "st_CreateFilletSEdgeTerminalSVertex";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzSEdge);
        AX_ELEMENT* pzBody = nullptr;
        AX_SBREP_CALL("ax_GetSEdgeBody", ax_GetSEdgeBody(pzSEdge, &pzBody));
        KXU_CHECK(0 != pzBody);
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        st_SbrepBlock<AX_ELEMENT*> zVertex;
        AX_SBREP_CALL("st_GetFilletSEdgeTerminalElement",
                      st_GetFilletSEdgeTerminalElement(pzSEdge, eEnd, nullptr, zUvc.Count(), zUvc.Out(), nullptr,
                                                       nullptr, zVertex.Count(), zVertex.Out()));
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> veSense;
        std::vector<AX_ELEMENT*> vFirstUvc;
        for (int i = 0; i < zUvc.Size(); ++i) {
            int iDegen = 0;
            AX_SBREP_CALL("ax_GetUvcCurveDegenFlag", ax_GetUvcCurveDegenFlag(zUvc[i], &iDegen));
            // A degenerate uv-curve adds no edge. If all of them are of that kind, the list stays
            // empty and the vertex is used instead.
            if (iDegen == 1)
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(zUvc[i], &pzEdge));
            vEdge.push_back(pzEdge);
            // Kept in step with vEdge, as the update call reads both by the same index.
            veSense.push_back(st_UvcSense(zUvc[i]));
        }
        st_NewSElement zSVertex(acName, st_NewSElement::SVERTEX);
        AX_SBREP_CALL("ax_CreateEmptySVertex", ax_CreateEmptySVertex(pzBody, zSVertex.Out()));
        if (!vEdge.empty()) {
            const double dStart = st_GetEdgeTerminalParam(vEdge[0], veSense[0], true);
            const double dEnd = st_GetEdgeTerminalParam(vEdge[0], veSense[0], false);
            AX_SBREP_CALL("ax_UpdateSVertexBrepByEdge",
                          ax_UpdateSVertexBrepByEdge(zSVertex.Get(), static_cast<int>(vEdge.size()), vEdge.data(),
                                                     veSense.data(), dStart, dEnd));
        } else {
            // The end has shrunk to a point, so the query has to have delivered at least one
            // vertex. Only the first is used.
            KXU_CHECK(zVertex.Size() > 0);
            AX_SBREP_CALL("ax_UpdateSVertexBrepByVertex", ax_UpdateSVertexBrepByVertex(zSVertex.Get(), zVertex[0]));
        }
        AX_ELEMENT* pzSVertex = zSVertex.Release();
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return AX_SBREP_RC_OK;
    });
}

// Settles the SVertex at one end of a fillet SEdge in order of preference: corner SVertices, which
// lie on a face, then a suitable SVertex on an edge, and last a new one. The choice is then stored
// as the SEdge's end.
int st_ConstructFilletSEdgeTerminalRelation(AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT** ppzSVertex)
{
    static const char* const acName = "st_ConstructFilletSEdgeTerminalRelation";
    // Two unsuitable edge SVertices at one end.
    static const int ST_RC_AMBIGUOUS_END = 1;
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(eEnd == AX_CON_START || eEnd == AX_CON_END);
        st_SbrepBlock<AX_ELEMENT*> zCandidate;
        AX_SBREP_CALL("st_SearchSEdgeNeighborSVertex",
                      st_SearchSEdgeNeighborSVertex(pzSEdge, eEnd, zCandidate.Count(), zCandidate.Out()));
        std::vector<AX_ELEMENT*> vCorner;
        // The same SVertex may be listed more than once. Keeping each only once prevents a merge
        // of an SVertex with itself below.
        for (int i = 0; i < zCandidate.Size(); ++i)
            if (st_SVertexOfType(zCandidate[i], AX_SGEOM_TYPE_FACE) != nullptr &&
                std::find(vCorner.begin(), vCorner.end(), zCandidate[i]) == vCorner.end())
                vCorner.push_back(zCandidate[i]);
        AX_ELEMENT* pzSVertex = nullptr;
        AX_ELEMENT* pzUnsuitable = nullptr;
        if (!vCorner.empty()) {
            pzSVertex = vCorner[0];
            // Several corners at one end become a single SVertex, merged one after the other: C0
            // with C1 gives M, then M with C2. A lone corner is taken as it is.
            for (size_t i = 1; i < vCorner.size(); ++i) {
                AX_ELEMENT* pzMerged = nullptr;
                AX_SBREP_CALL("ax_MergeMergeableTwoFilletSVertices",
                              ax_MergeMergeableTwoFilletSVertices(pzSVertex, vCorner[i], &pzMerged));
                KXU_CHECK(0 != pzMerged);
                pzSVertex = pzMerged;
            }
        } else {
            // Stops at the first suitable SVertex. An unsuitable one noted before it then plays no
            // part, since it is looked at only when a new SVertex has to be made.
            for (int i = 0; i < zCandidate.Size() && pzSVertex == nullptr; ++i) {
                if (st_SVertexOfType(zCandidate[i], AX_SGEOM_TYPE_EDGE) == nullptr)
                    continue;
                bool bSuitable = false;
                AX_SBREP_CALL("st_IsSVertexSuitableForSEdgeTerminal",
                              st_IsSVertexSuitableForSEdgeTerminal(zCandidate[i], pzSEdge, eEnd, &bSuitable));
                if (bSuitable) {
                    pzSVertex = zCandidate[i];
                } else if (pzUnsuitable == nullptr) {
                    pzUnsuitable = zCandidate[i];
                } else {
                    ax_ErrorPush(acName, 0, "internal error", __FILE__, __LINE__);
                    // A second unsuitable SVertex before any suitable one ends the function with
                    // 1. Nothing has been created by then and the end stays as it was.
                    return ST_RC_AMBIGUOUS_END;
                }
            }
        }
        // Filled only if an SVertex is made here. For one that was found, the holder stays empty
        // and neither its destructor nor Release() touches that SVertex.
        st_NewSElement zNew(acName, st_NewSElement::SVERTEX);
        if (pzSVertex == nullptr) {
            AX_SBREP_CALL("st_CreateFilletSEdgeTerminalSVertex",
                          st_CreateFilletSEdgeTerminalSVertex(pzSEdge, eEnd, zNew.Out()));
            pzSVertex = zNew.Get();
            if (pzUnsuitable != nullptr) {
                AX_ELEMENT* pzBody = st_SVertexBody(pzSVertex);
                // The new SVertex and the unsuitable one lie at the same end, so a degenerate
                // SEdge links them. This is done only if both are in the same body.
                if (pzBody != nullptr && pzBody == st_SVertexBody(pzUnsuitable)) {
                    AX_ELEMENT* pzDegen = nullptr;
                    AX_SBREP_CALL("ax_InsertDegenSEdgeBetweenSVertices",
                                  ax_InsertDegenSEdgeBetweenSVertices(pzBody, pzSVertex, pzUnsuitable, &pzDegen));
                }
            }
        }
        // The new SVertex is released only after this call, so it is removed again if it cannot be
        // set as the end.
        AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge, eEnd, pzSVertex));
        zNew.Release();
        if (ppzSVertex != nullptr)
            *ppzSVertex = pzSVertex;
        return static_cast<int>(AX_SBREP_RC_OK);
    });
}

int st_GetFilletSEdgeTrimCurvesReversed(const std::vector<AX_ELEMENT*> avIn[4], std::vector<AX_ELEMENT*> avOut[4])
{
    return AX_SBREP_GUARD("st_GetFilletSEdgeTrimCurvesReversed", [&] {
        KXU_CHECK(0 != avIn);
        KXU_CHECK(0 != avOut);
        // Forward and against side swap; the terminals keep their ends.
        static const int aiFrom[4] = {1, 0, 2, 3};
        // Collected in local lists first because avIn and avOut may be the same array, as in
        // st_CreateFilletFaceSEdge. Writing slot 0 directly would destroy the list that slot 1
        // still has to read.
        std::vector<AX_ELEMENT*> av[4];
        // Each list is also turned back to front. With a, b on the forward side, c, d on the
        // other, and terminals e and f, g the result is d, c, then b, a, then e, then g, f.
        for (int i = 0; i < 4; ++i)
            av[i].assign(avIn[aiFrom[i]].rbegin(), avIn[aiFrom[i]].rend());
        for (int i = 0; i < 4; ++i)
            avOut[i].swap(av[i]);
        return AX_SBREP_RC_OK;
    });
}

// Cuts the loop of the fillet face into four lists of uv-curves: two long sides from the fillet
// attribute in av[0] and av[1], and the stretches between them, the two terminals, in av[2] and
// av[3].
int st_CreateFilletFaceSEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzFilletFace, int eFaceDir, AX_ELEMENT** ppzSEdge)
{
    static const char* const acName = "st_CreateFilletFaceSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzFilletFace);
        KXU_CHECK(eFaceDir == 1 || eFaceDir == -1);
        AX_ELEMENT* pzFace = nullptr;
        int anG1Part[2] = {0, 0};
        st_SbrepBlock<AX_ELEMENT*> azPart[2];
        AX_SBREP_CALL("sp_GetInfoFilletFaceAttr",
                      sp_GetInfoFilletFaceAttr2(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, &anG1Part[0], azPart[0].Out(), &anG1Part[1], azPart[1].Out(),
                                                nullptr, nullptr));
        KXU_CHECK(0 != pzFace);
        // Each side has to be one unbroken part. A fillet whose side falls into several pieces is
        // refused here, since only one first and one last uv-curve are read per side.
        KXU_CHECK(anG1Part[0] == 1);
        KXU_CHECK(anG1Part[1] == 1);
        // Each part is its first and its last uv-curve.
        KXU_CHECK(0 != azPart[0].Get());
        KXU_CHECK(0 != azPart[1].Get());
        AX_ELEMENT* const apzFirst[2] = {azPart[0][0], azPart[1][0]};
        AX_ELEMENT* const apzLast[2] = {azPart[0][1], azPart[1][1]};
        std::vector<AX_ELEMENT*> av[4];
        for (int k = 0; k < 2; ++k)
            av[k] = st_UvcsBetween(apzFirst[k], apzLast[k]);
        // Terminal j lies between the last uv-curve of the other side and the first of side j. In
        // a loop u0 to u3 with sides u0 and u2, terminal 0 is u3, after u2 and before u0, and
        // terminal 1 is u1.
        for (int j = 0; j < 2; ++j) {
            AX_ELEMENT* pzNext = nullptr;
            AX_SBREP_CALL("ax_GetNonDegenUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(apzLast[1 - j], &pzNext));
            // The sides follow each other directly, so the fillet has no uv-curve of its own at
            // this end and the list stays empty. Without this skip the walk from pzNext to pzPrev
            // would run round the loop instead.
            if (pzNext == apzFirst[j])
                continue;
            AX_ELEMENT* pzPrev = nullptr;
            AX_SBREP_CALL("ax_GetNonDegenUvcPrevInLoop", ax_GetNonDegenUvcPrevInLoop(apzFirst[j], &pzPrev));
            if (pzPrev == apzLast[1 - j])
                continue;
            av[2 + j] = st_UvcsBetween(pzNext, pzPrev);
        }
        st_NewSElement zSEdge(acName, st_NewSElement::SEDGE);
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_FILLET, zSEdge.Out()));
        // With the face reversed, the sides change places and the lists run backwards, so that
        // they agree with the direction stored along with the face.
        if (eFaceDir == -1)
            AX_SBREP_CALL("st_GetFilletSEdgeTrimCurvesReversed", st_GetFilletSEdgeTrimCurvesReversed(av, av));
        AX_SBREP_CALL("ax_UpdateSEdgeBrepByFaceWithTrimmingUvc",
                      ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(
                          zSEdge.Get(), 1, &pzFace, &eFaceDir, static_cast<int>(av[0].size()), av[0].data(),
                          static_cast<int>(av[1].size()), av[1].data(), static_cast<int>(av[2].size()), av[2].data(),
                          static_cast<int>(av[3].size()), av[3].data()));
        AX_ELEMENT* pzSEdge = zSEdge.Release();
        // A null ppzSEdge is allowed; the SEdge then stays in the body without being handed out.
        if (ppzSEdge != nullptr)
            *ppzSEdge = pzSEdge;
        return AX_SBREP_RC_OK;
    });
}

// Turns a fillet face into an SEdge and gives it an SVertex at both ends. Corner SVertices that
// exist by now can be picked up as ends; where no usable one is found, the end gets a new SVertex
// of its own.
int st_CreateSEdgeFromTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_CreateSEdgeFromTFace";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzTFace);
        const KsbSbrepCreateData& zData = st_Data(lData);
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        AX_ELEMENT* pzFillet = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzFillet));
        // Only faces with a fillet attribute count, and one that already belongs to an SEdge is
        // not done again.
        if (pzFillet == nullptr || st_IsElementRelatedToSEdge(pzFace))
            return AX_SBREP_RC_OK;
        int eDir = 0;
        AX_SBREP_CALL("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &eDir));
        AX_ELEMENT* pzSEdge = nullptr;
        AX_SBREP_CALL("st_CreateFilletFaceSEdge", st_CreateFilletFaceSEdge(zData.pzBody, pzFillet, eDir, &pzSEdge));
        // Both ends are tried even if the first one fails. A failure is only reported: the SEdge
        // is kept with that end left open, and the function still returns success.
        for (const int eEnd : {AX_CON_START, AX_CON_END}) {
            const int iRc = st_ConstructFilletSEdgeTerminalRelation(pzSEdge, eEnd, nullptr);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_ConstructFilletSEdgeTerminalRelation", __FILE__, __LINE__);
        }
        return AX_SBREP_RC_OK;
    });
}
