/*
 * Runs a tessellation over a set of faces and owns what the faces share: edges, vertex points,
 * tolerances and criteria. Each constructor goes through InitForInternalUseOnly, which puts the
 * body in the process-wide slot, reads the model's tolerances and builds the edges, then the
 * faces, then the vertex list. Tessellate then gives the vertices their points, meshes the faces
 * one by one and stitches the seams, containing most failures within the face concerned. The two
 * GetTessCrit lookups answer which criteria hold for a face, or for an edge shared by several
 * faces.
 */
#include "tessellator/meshing/qvbody.h"

#include "tessellator/meshing/qvedge.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvuvedge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace QvTess {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A handle list from the kernel or our own, freed on every way out.
struct st_HandleList {
    AX_ELEMENT** ppz = nullptr;
    int n = 0;
    st_HandleList() = default;
    st_HandleList(const st_HandleList&) = delete;
    st_HandleList& operator=(const st_HandleList&) = delete;
    ~st_HandleList()
    {
        void* pv = ppz;
        ax_free(&pv);
    }
};

// Ordering by id makes the order of edges, faces and vertices independent of how the kernel
// collected them. The guard also keeps a null list with count 0 away from the sort.
void st_SortById(AX_ELEMENT** ppz, int n)
{
    if (n > 1)
        std::stable_sort(ppz, ppz + n, KelCompareIdElementPtr());
}

// The smaller of two maximum lengths where a value of 0 or less is no limit.
double st_MinLength(double a, double b)
{
    // Lengths 0 and 5 give 5, and 3 and 5 give 3. With neither a limit, 0 and -1 give -1, which
    // still reads as no limit.
    if (a <= 0.0)
        return b;
    if (b <= 0.0)
        return a;
    return std::min(a, b);
}

}  // namespace

void CQvBody::AxFree::operator()(AX_ELEMENT** ppzArray) const
{
    void* pv = ppzArray;
    ax_free(&pv);
}

// With a null target the body has no faces, and Tessellate returns at once. The destructor does
// not run for a constructor that throws, so here and in the other constructors the catch block
// releases edges and faces itself, before the members they may reach are destroyed.
CQvBody::CQvBody()
{
    try {
        InitForInternalUseOnly(nullptr, nullptr, nullptr, nullptr, nullptr);
    } catch (...) {
        ReleaseTarget();
        PassOn("CQvBody::CQvBody", __FILE__, __LINE__);
    }
}

// The list and the map are kept by pointer, so they have to outlive the criteria lookups of the
// run.
CQvBody::CQvBody(AX_ELEMENT* pzBody, const QvTessCritList* pvCritList, const QvTessCritMap* pzCritMap)
{
    try {
        InitForInternalUseOnly(pzCritMap, pvCritList, pzBody, nullptr, nullptr);
    } catch (...) {
        ReleaseTarget();
        PassOn("CQvBody::CQvBody", __FILE__, __LINE__);
    }
}

CQvBody::CQvBody(VolumeTarget, AX_ELEMENT* pzVolume, const QvTessCritList* pvCritList,
                 const QvTessCritMap* pzCritMap)
{
    try {
        InitForInternalUseOnly(pzCritMap, pvCritList, nullptr, pzVolume, nullptr);
    } catch (...) {
        ReleaseTarget();
        PassOn("CQvBody::CQvBody", __FILE__, __LINE__);
    }
}

// A body for one kernel face. The internal mode changes what GetTessCrit answers for an edge; a
// face still gets the default criteria, as there is no map.
CQvBody::CQvBody(AX_ELEMENT* pzFace, bool bInternalMode) : m_bInternalMode(bInternalMode)
{
    try {
        InitForInternalUseOnly(nullptr, nullptr, nullptr, nullptr, pzFace);
    } catch (...) {
        ReleaseTarget();
        PassOn("CQvBody::CQvBody", __FILE__, __LINE__);
    }
}

// Shared by the destructor and the failing constructors. A second call finds null pointers and
// does nothing; exceptions end here because the function is noexcept.
void CQvBody::ReleaseTarget() noexcept
{
    // Edges first, then the faces, while the point store and maps they may
    // reach through the slot still stand.
    try {
        m_pEdges.reset();
        m_nEdges = 0;
        m_pFaces.reset();
        m_nFaces = 0;
    } catch (...) {
        Absorb("CQvBody::~CQvBody", __FILE__, __LINE__);
    }
}

CQvBody::~CQvBody()
{
    try {
        ReleaseTarget();
        m_pPnts.reset();
        m_ppVertices.reset();
        m_uvcEdgeMap.clear();
        m_pntTriMap.clear();
        m_bndPntMap.clear();
        m_pDelaunay.reset();
    } catch (...) {
        Absorb("CQvBody::~CQvBody", __FILE__, __LINE__);
    }
}

void CQvBody::InitForInternalUseOnly(const QvTessCritMap* pzCritMap, const QvTessCritList* pvCritList,
                                     AX_ELEMENT* pzBody, AX_ELEMENT* pzVolume, AX_ELEMENT* pzFace)
{
    try {
        // Comes before any edge or face is made, since their initialisation may look for the body
        // through the slot.
        BodySlot() = this;
        m_bSkipStitch = true;
        m_pCritList = pvCritList;
        m_pCritMap = pzCritMap;

        double dAngle = 0.0;
        if (ax_GetTolByIndex(0, &m_dTolCoinc) != 0 || ax_GetTolByIndex(1, &m_dTolZero) != 0 ||
            ax_GetTolByIndex(3, &dAngle) != 0)
            throw QV_ERR_KERNEL;
        // Turns the angle into 1 - cos, which is 0 for equal directions and grows with the angle:
        // 60 degrees give 0.5.
        m_dAngleMeasure = 1.0 - std::cos(dAngle * kPi / 180.0);
        // A hundredth of the coincidence tolerance, but at least 1e-6: 0.01 gives 1e-4, while 1e-5
        // would give 1e-7 and is raised to 1e-6. The negated test also replaces a NaN. Tessellate
        // may lower m_dTolCoinc later; this value and the next do not follow it.
        m_dTolProject = m_dTolCoinc / 100.0;
        if (!(m_dTolProject > 1e-6))
            m_dTolProject = 1e-6;
        m_dTolInvert = m_dTolCoinc / 1000.0;
        if (!(m_dTolInvert > 1e-7))
            m_dTolInvert = 1e-7;
        m_dTolIter = 1e-9;

        SetTessellationTargetForInternalUseOnly(pzCritMap, pvCritList, pzBody, pzVolume, pzFace);
        if (m_nFaces >= 1)
            m_pDelaunay = std::make_unique<CQvDelaunay>();
    } catch (...) {
        PassOn("CQvBody::InitForInternalUseOnly", __FILE__, __LINE__);
    }
}

// Takes the faces from the first source that is not null, in the order map, body, volume, face.
// The edges, vertices and their order follow from that face list.
void CQvBody::SetTessellationTargetForInternalUseOnly(const QvTessCritMap* pzCritMap,
                                                      const QvTessCritList* /*pvCritList*/, AX_ELEMENT* pzBody,
                                                      AX_ELEMENT* pzVolume, AX_ELEMENT* pzFace)
{
    try {
        st_HandleList zFaces;
        // A map decides alone, even when it is empty: the result is then no faces, and the body or
        // volume is not asked.
        if (pzCritMap != nullptr) {
            if (!pzCritMap->empty()) {
                void* pv = nullptr;
                // Allocated with ax_calloc because the handle list frees its array with ax_free,
                // whichever branch filled it.
                if (ax_calloc(pzCritMap->size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    throw QV_ERR_MEMORY;
                zFaces.ppz = static_cast<AX_ELEMENT**>(pv);
                for (const auto& zEntry : *pzCritMap)
                    zFaces.ppz[zFaces.n++] = zEntry.first;
            }
        } else if (pzBody != nullptr) {
            if (ax_GetAllFaceInBody(pzBody, &zFaces.n, &zFaces.ppz) != 0)
                throw QV_ERR_KERNEL;
        } else if (pzVolume != nullptr) {
            if (ax_CollectAllFaceInVolume(pzVolume, &zFaces.n, &zFaces.ppz) != 0)
                throw QV_ERR_KERNEL;
        } else if (pzFace != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(1, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                throw QV_ERR_MEMORY;
            zFaces.ppz = static_cast<AX_ELEMENT**>(pv);
            zFaces.ppz[0] = pzFace;
            zFaces.n = 1;
        }
        // An empty target is no error. The body stays without edges, faces and vertices.
        if (zFaces.n < 1 || zFaces.ppz == nullptr) {
            m_nFaces = 0;
            return;
        }

        m_uvcEdgeMap.clear();
        st_HandleList zEdges;
        if (ax_CollectAllEdgeInFaces(zFaces.n, zFaces.ppz, &zEdges.n, &zEdges.ppz) != 0)
            throw QV_ERR_KERNEL;
        if (zEdges.n > 0 && zEdges.ppz != nullptr) {
            st_SortById(zEdges.ppz, zEdges.n);
            // Edges are initialised before the faces. The array is made at its full size, so
            // pointers to its elements, such as those in m_uvcEdgeMap, stay valid as long as the
            // array does.
            m_pEdges.reset(new CQvEdge[static_cast<size_t>(zEdges.n)]);
            m_nEdges = zEdges.n;
            for (int i = 0; i < zEdges.n; ++i)
                m_pEdges[static_cast<size_t>(i)].Init(zEdges.ppz[i]);
        }

        st_SortById(zFaces.ppz, zFaces.n);
        m_pFaces.reset(new CQvFace[static_cast<size_t>(zFaces.n)]);
        m_nFaces = zFaces.n;
        for (int i = 0; i < zFaces.n; ++i)
            m_pFaces[static_cast<size_t>(i)].Init(zFaces.ppz[i]);

        // The map serves the building of edges and faces. From here on GetEdge answers null until
        // SetUvcEdge enters something anew.
        m_uvcEdgeMap.clear();
        AX_ELEMENT** ppzVertex = nullptr;
        int nVertex = 0;
        if (ax_CollectVerticesFromEdges(zEdges.n, zEdges.ppz, &nVertex, &ppzVertex) != 0) {
            // Takes over whatever the failed call may have handed out, so that it is freed with
            // the body.
            m_ppVertices.reset(ppzVertex);
            throw QV_ERR_KERNEL;
        }
        m_ppVertices.reset(ppzVertex);
        // An edge end without vertex is listed as null: it has no point.
        AX_ELEMENT** const ppzEnd = ppzVertex == nullptr ? nullptr : ppzVertex + nVertex;
        // Moves the vertices to the front and counts them: v1, null, v2 becomes v1, v2 with count
        // 2. Entries behind the count are leftovers and must not be read. A null list gives 0.
        m_nVertices = static_cast<int32_t>(std::remove(ppzVertex, ppzEnd, nullptr) - ppzVertex);
        st_SortById(m_ppVertices.get(), m_nVertices);
    } catch (...) {
        PassOn("CQvBody::SetTessellationTargetForInternalUseOnly", __FILE__, __LINE__);
    }
}

// A body without faces returns before the arguments are checked. Otherwise options and criteria
// are required. A face that fails is emptied and marked, and the run goes on; lack of memory or a
// cancel ends it.
void CQvBody::Tessellate(const QvTessOption* pzOption, const QvTessCrit* pzCrit)
{
    try {
        if (m_nFaces < 1)
            return;
        if (m_pDelaunay == nullptr || pzOption == nullptr || pzCrit == nullptr)
            throw QV_ERR_INTERNAL;
        m_defaultCrit = *pzCrit;
        if (!ValidCrit(m_defaultCrit))
            throw QV_ERR_CRITERIA;
        // The per-face criteria are used as they stand: an index outside
        // the list or an entry out of range refuses the run up front.
        if (m_pCritMap != nullptr && m_pCritList != nullptr) {
            for (const auto& zEntry : *m_pCritMap) {
                if (zEntry.second < 0 || static_cast<size_t>(zEntry.second) >= m_pCritList->size())
                    throw QV_ERR_CRITERIA;
                if (!ValidCrit((*m_pCritList)[static_cast<size_t>(zEntry.second)]))
                    throw QV_ERR_CRITERIA;
            }
        }
        // Holds the coincidence tolerance to a third of the default chord height: a height of
        // 0.015 lowers 0.01 to 0.005. It is never raised again here, so a later run on this body
        // starts from the lowered value.
        if (m_dTolCoinc > m_defaultCrit.dChordHeight / 3.0)
            m_dTolCoinc = m_defaultCrit.dChordHeight / 3.0;

        // Vertex points exist before any face is meshed, so faces meeting at a vertex can find one
        // common index in m_vertexMap.
        for (int32_t i = 0; i < m_nVertices; ++i) {
            AX_ELEMENT* pzVertex = m_ppVertices[static_cast<size_t>(i)];
            double adXyz[3] = {0.0, 0.0, 0.0};
            if (ax_GetVertexGeometry(pzVertex, adXyz) != 0)
                throw QV_ERR_KERNEL;
            m_vertexMap[pzVertex] = AddPoint(EvPoint3{adXyz[0], adXyz[1], adXyz[2]});
        }

        QvTriangleList vTri;
        int32_t nDone = 0;
        // Free-form faces first, analytic ones second.
        for (int iPass = 0; iPass < 2 && nDone < m_nFaces; ++iPass) {
            for (int32_t i = 0; i < m_nFaces && nDone < m_nFaces; ++i) {
                CQvFace& zFace = m_pFaces[static_cast<size_t>(i)];
                const bool bFreeForm = zFace.m_nSurfaceType == -1 || zFace.m_nSurfaceType == 0;
                // Each face passes this test in exactly one of the two passes, so nDone counts up
                // to m_nFaces without gaps or repeats.
                if (bFreeForm != (iPass == 0))
                    continue;
                ++nDone;
                try {
                    zFace.Tessellate(pzOption, true, vTri);
                } catch (_eTessError e) {
                    // These two concern the whole run, not this face, and go on to the outer
                    // handler.
                    if (e == QV_ERR_MEMORY || e == QV_ERR_CANCELLED)
                        throw;
                    ax_ErrorClear("CQvBody::Tessellate", e, "QvTess Error.", __FILE__, __LINE__);
                    zFace.CleanUp(true);
                    zFace.m_nStatus = ResultOf(e);
                } catch (const std::bad_alloc&) {
                    // Without this clause the catch-all below would book lack of memory as a
                    // failure of this one face.
                    throw;
                } catch (...) {
                    zFace.CleanUp(true);
                    zFace.m_nStatus = QV_RESULT_FAILED;
                }
                vTri.clear();
                // Also empties a face that ended without an error but has no triangles. A face
                // that failed above can come through here too, so CleanUp must bear a second call.
                if (zFace.m_nTris < 1)
                    zFace.CleanUp(true);
                // Called for failed faces as well. The throw lies outside the inner try, so a
                // cancel is not taken for an error of the face.
                if (pzOption->pfnProgress != nullptr && pzOption->pfnProgress(nDone, m_nFaces))
                    throw QV_ERR_CANCELLED;
            }
        }
        // Clearing keeps the capacity for the next face; the swap with an empty list gives the
        // memory back before the stitching.
        QvTriangleList().swap(vTri);

        for (int32_t i = 0; i < m_nFaces; ++i)
            m_pFaces[static_cast<size_t>(i)].RemoveUnwantedPointFromLoopPoly();
        // A stitching error other than lack of memory leaves the face's mesh and status as they
        // are, and the next face follows.
        for (int32_t i = 0; i < m_nFaces; ++i) {
            try {
                m_pFaces[static_cast<size_t>(i)].StitchSeamRuns(pzOption);
            } catch (_eTessError e) {
                if (e == QV_ERR_MEMORY)
                    throw;
                ax_ErrorClear("CQvBody::Tessellate", e, "QvTess Error.", __FILE__, __LINE__);
            }
        }
        // Initialisation sets this flag, so the edges are stitched only if it was cleared after
        // construction.
        if (m_bSkipStitch)
            return;
        for (int32_t i = 0; i < m_nEdges; ++i) {
            try {
                m_pEdges[static_cast<size_t>(i)].Stitch(pzOption);
            } catch (_eTessError e) {
                if (e == QV_ERR_MEMORY)
                    throw;
                ax_ErrorClear("CQvBody::Tessellate", e, "QvTess Error.", __FILE__, __LINE__);
            }
        }
    } catch (...) {
        PassOn("CQvBody::Tessellate", __FILE__, __LINE__);
    }
}

// Looks the face up by its kernel element. A null face, one not in the map, or a missing map or
// list gets the default criteria. The index is checked here too, as a call need not follow the
// checks in Tessellate.
void CQvBody::GetTessCrit(CQvFace* pzFace, QvTessCrit* pzOut)
{
    try {
        if (pzOut == nullptr)
            throw QV_ERR_INTERNAL;
        if (pzFace != nullptr && m_pCritMap != nullptr && m_pCritList != nullptr) {
            const auto it = m_pCritMap->find(pzFace->m_pzFace);
            if (it != m_pCritMap->end()) {
                if (it->second < 0 || static_cast<size_t>(it->second) >= m_pCritList->size())
                    throw QV_ERR_CRITERIA;
                *pzOut = (*m_pCritList)[static_cast<size_t>(it->second)];
                return;
            }
        }
        *pzOut = m_defaultCrit;
    } catch (...) {
        PassOn("CQvBody::GetTessCrit", __FILE__, __LINE__);
    }
}

// An edge gets the strictest value of each criterion among the faces that use it, so that one
// polyline can satisfy them all.
void CQvBody::GetTessCrit(CQvEdge* pzEdge, QvTessCrit* pzOut)
{
    try {
        if (pzOut == nullptr)
            throw QV_ERR_INTERNAL;
        if (m_bInternalMode) {
            *pzOut = m_defaultCrit;
            // The tenth is taken only if it is at least 0.01: 0.5 becomes 0.05, but 0.05 would
            // become 0.005 and stays as it is.
            const double dChord = pzOut->dChordHeight / 10.0;
            if (!(dChord < 0.01))
                pzOut->dChordHeight = dChord;
            // Likewise with a bound of 3 degrees: 15 becomes 10, while 4 would become about 2.7
            // and stays 4.
            const double dAngle = pzOut->dAngle / 1.5;
            if (!(dAngle < 3.0))
                pzOut->dAngle = dAngle;
            return;
        }
        if (pzEdge == nullptr) {
            *pzOut = m_defaultCrit;
            return;
        }
        // Remains -1 when no use of the edge has a face, a value ValidCrit refuses. The other
        // fields then keep what the caller had in them.
        pzOut->dChordHeight = -1.0;
        bool bFirst = true;
        for (CQvUvEdge* pzUse : pzEdge->GetUvEdges()) {
            CQvFace* pzFace = pzUse->GetFace();
            if (pzFace == nullptr)
                continue;
            QvTessCrit zCrit{};
            GetTessCrit(pzFace, &zCrit);
            // The first face's criteria are copied whole; taking minima against the -1 above would
            // let it win.
            if (bFirst) {
                *pzOut = zCrit;
                bFirst = false;
                continue;
            }
            // The minima are taken field by field: 15 degrees with 0.01 and 10 degrees with 0.02
            // give 10 degrees with 0.01, a pair neither face asked for.
            pzOut->dAngle = std::min(pzOut->dAngle, zCrit.dAngle);
            pzOut->dChordHeight = std::min(pzOut->dChordHeight, zCrit.dChordHeight);
            pzOut->dThird = std::min(pzOut->dThird, zCrit.dThird);
            // No limit (0 or less) must not win over a face's real limit.
            pzOut->dMaxLength = st_MinLength(pzOut->dMaxLength, zCrit.dMaxLength);
        }
    } catch (...) {
        PassOn("CQvBody::GetTessCrit", __FILE__, __LINE__);
    }
}

// A NaN in either field fails, since its comparisons are false. The third value and the maximum
// length are not checked.
bool CQvBody::ValidCrit(const QvTessCrit& zCrit)
{
    return zCrit.dChordHeight > 0.0 && zCrit.dAngle > 0.0 && zCrit.dAngle <= 90.0;
}

// Errors without a result of their own, such as bad criteria or an internal error, become the
// general failure.
int32_t CQvBody::ResultOf(int32_t iError)
{
    switch (iError) {
    case QV_ERR_MEMORY:
        return QV_RESULT_MEMORY;
    case QV_ERR_KERNEL:
        return QV_RESULT_KERNEL;
    case QV_ERR_CANCELLED:
        return QV_RESULT_CANCELLED;
    default:
        return QV_RESULT_FAILED;
    }
}

// Uses find, so asking for an unknown uv-curve gives null and adds no entry.
CQvEdge* CQvBody::GetEdge(AX_ELEMENT* pzUvc) const
{
    const auto it = m_uvcEdgeMap.find(pzUvc);
    return it == m_uvcEdgeMap.end() ? nullptr : it->second;
}

// A second call for the same uv-curve replaces the edge entered before. The map does not own the
// edge.
void CQvBody::SetUvcEdge(AX_ELEMENT* pzUvc, CQvEdge* pzEdge)
{
    try {
        m_uvcEdgeMap[pzUvc] = pzEdge;
    } catch (...) {
        PassOn("CQvBody::SetUvcEdge", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
